// The page loop without a window: documents printed on a PDF file printer and read back with
// poppler; no printer at all; outputs that cannot be written.
#include "scratchpad/printing.h"
#include "tests/scratchpad/pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PrintingTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A PDF file printer as Print Setup leaves it: Qt's own default margins included.
    void toFile(const QString& name) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(name));
    }

    // Paragraphs "Paragraph 1 ..." to "Paragraph count ...", typed into an editor's document
    // as the Scratchpad holds them (the editor's own font, in pixels).
    void numbered(int count) {
        QTextCursor cursor(editor.document());
        for (int i = 1; i <= count; ++i) {
            if (i > 1) cursor.insertBlock();
            cursor.insertText(
                QStringLiteral("Paragraph %1 of the notes, long enough to be a line").arg(i));
        }
    }

    std::string failure(const QString& title = QStringLiteral("untitled.rtf")) {
        try {
            printDocument(*editor.document(), printer, title);
        } catch (const PrintError& e) {
            return e.what();
        }
        return "no error";
    }

    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    QTextEdit editor;
};

TEST_F(PrintingTest, ALongDocumentFillsPageAfterPageInOrder) {
    numbered(300);
    toFile("long.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");

    std::vector<pdf::Page> sizes;
    const std::vector<pdf::Word> words = pdf::words(path("long.pdf"), &sizes);
    const int pages = int(sizes.size());
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pdf::pages(path("long.pdf")), pages);

    // The paragraphs follow each other without a gap, over the pages in order.
    int expected = 1;
    std::vector<int> firstOnPage(pages + 1, 0), lastOnPage(pages + 1, 0);
    std::vector<double> bottom(pages + 1, 0);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const pdf::Word& w = words[i];
        bottom[w.page] = std::max(bottom[w.page], w.yMax);
        if (w.text != "Paragraph") continue;
        ASSERT_EQ(words[i + 1].text.toInt(), expected) << "on page " << w.page;
        if (!firstOnPage[w.page]) firstOnPage[w.page] = expected;
        lastOnPage[w.page] = expected;
        ++expected;
    }
    EXPECT_EQ(expected, 301);
    const double line = words[0].height();
    for (int page = 1; page <= pages; ++page) {
        ASSERT_GT(firstOnPage[page], 0) << "page " << page << " is empty";
        if (page > 1) {
            EXPECT_EQ(firstOnPage[page], lastOnPage[page - 1] + 1);
        }
        // Every page but the last is filled to less than a line above the paper's end.
        if (page < pages) {
            EXPECT_GT(bottom[page], sizes[page - 1].height - 1.5 * line);
        }
    }
    // Each paragraph is one whole line, never split across pages.
    for (const QString& text : pdf::pageTexts(path("long.pdf")))
        for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(l.endsWith(QLatin1String("to be a line"))) << l.toStdString();
}

TEST_F(PrintingTest, TheJobIsTitledAndTheFileIsAPdf) {
    numbered(1);
    toFile("title.pdf");
    printDocument(*editor.document(), printer, "/home/me/notes/shopping list.rtf");
    EXPECT_EQ(pdf::info(path("title.pdf"), "Title"), "/home/me/notes/shopping list.rtf");
    EXPECT_EQ(pdf::pages(path("title.pdf")), 1);
}

TEST_F(PrintingTest, TextStartsAtTheTopLeftOfThePrintableArea) {
    numbered(2);
    // Margins in the printer's page layout (Qt's own default, or any) are not the printer's
    // unprintable edges: the notes still start at the corner.
    printer.setPageMargins(QMarginsF(20, 30, 20, 30), QPageLayout::Millimeter);
    printer.setDocName("earlier");
    toFile("corner.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");
    const std::vector<pdf::Word> words = pdf::words(path("corner.pdf"));
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].text, "Paragraph");
    EXPECT_LT(words[0].xMin, 1.0);
    EXPECT_LT(words[0].yMin, 1.0);
    EXPECT_GT(words[0].yMin, -1.0);
    // The printer's settings are as they were; the job's title was the job's.
    EXPECT_EQ(pdf::info(path("corner.pdf"), "Title"), "untitled.rtf");
    EXPECT_EQ(printer.docName(), "earlier");
    EXPECT_FALSE(printer.fullPage());
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 30, 20, 30));
}

TEST_F(PrintingTest, ThePrintableAreaIsThePaperLessTheDevicesEdges) {
    toFile("area.pdf");
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // A PDF file has no unprintable edge: the whole sheet, at the printer's resolution.
    const QRect area = printableArea(printer);
    EXPECT_EQ(area.topLeft(), QPoint(0, 0));
    EXPECT_EQ(area.size(), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    EXPECT_NEAR(area.width(), 595 / 72.0 * 1200, 1); // A4 in Qt is 595 x 842 points
}

TEST_F(PrintingTest, TheOrientationChosenIsUsed) {
    numbered(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    toFile("landscape.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");
    EXPECT_TRUE(pdf::info(path("landscape.pdf"), "Page size").startsWith("842 x 595"));
}

TEST_F(PrintingTest, SizesPrintAsTheyAreShown) {
    // The editor's own font is 11 pixels: 8.25 points on paper, as on a 96 dpi screen; a
    // point size is that many points, not rounded to a screen's pixels (10 pt is 13.33 of
    // them); a run in pixels (pasted HTML) is pixels of the same screen.
    editor.setFont([] {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(11);
        return font;
    }());
    QTextCursor cursor(editor.document());
    cursor.insertText(QStringLiteral("Small"));
    for (const double points : {10.0, 20.0, 40.0}) {
        cursor.insertBlock();
        QTextCharFormat format;
        format.setFontPointSize(points);
        cursor.insertText(QStringLiteral("Size%1").arg(points), format);
    }
    cursor.insertBlock();
    QTextCharFormat pixels;
    pixels.setProperty(QTextFormat::FontPixelSize, 16);
    cursor.insertText(QStringLiteral("Pixels16"), pixels);
    toFile("sizes.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");
    const std::vector<pdf::Word> words = pdf::words(path("sizes.pdf"));
    ASSERT_EQ(words.size(), 5u);
    // pdftotext's box is the face's ascent plus descent: the same multiple of every size.
    const double ratio = words[1].height() / 10;
    EXPECT_GT(ratio, 1.0);
    EXPECT_LT(ratio, 1.3);
    const double points[] = {8.25, 10, 20, 40, 12};
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_NEAR(words[i].height() / points[i], ratio, 0.005) << words[i].text.toStdString();
}

TEST_F(PrintingTest, AWordLongerThanTheLineIsPrintedWhole) {
    QTextCursor(editor.document()).insertText(QString(1500, QLatin1Char('x')) + " end");
    toFile("word.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");
    const QString text = pdf::pageTexts(path("word.pdf")).join(QString());
    EXPECT_EQ(text.count(QLatin1Char('x')), 1500);
    EXPECT_TRUE(text.contains("end"));
}

TEST_F(PrintingTest, ALineTallerThanThePageHasAPageOfItsOwnFromItsTop) {
    // The largest size the tools take: a line of it is twice as tall as the paper.
    QTextCursor cursor(editor.document());
    cursor.insertText(QStringLiteral("Before"));
    cursor.insertBlock();
    QTextCharFormat huge;
    huge.setFontPointSize(1638);
    cursor.insertText(QStringLiteral("X"), huge);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("After"), QTextCharFormat());
    toFile("tall.pdf");
    printDocument(*editor.document(), printer, "untitled.rtf");

    // Three pages: the tall line has the second to itself. Its character's base line is below
    // that page's end, so pdftotext, which leaves such characters out, finds nothing there; the
    // page's picture shows the character from near its top down to its end, where it is cut.
    EXPECT_EQ(pdf::pageTexts(path("tall.pdf")), (QStringList{"Before", "", "After"}));
    for (const pdf::Word& w : pdf::words(path("tall.pdf")))
        EXPECT_NEAR(w.yMin, 0, 1) << w.text.toStdString() << " starts its page";
    const QImage page = pdf::pageImage(path("tall.pdf"), 2);
    ASSERT_FALSE(page.isNull());
    int firstInked = -1, lastInked = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                if (firstInked < 0) firstInked = y;
                lastInked = y;
                break;
            }
    // The line's top is the page's: the X begins inside its upper half, below the white of its
    // line above the capital (nothing of it cut at the top) and runs down to the page's end.
    EXPECT_GT(firstInked, 0);
    EXPECT_LT(firstInked, page.height() / 2);
    EXPECT_EQ(lastInked, page.height() - 1);
}

TEST_F(PrintingTest, TheDocumentIsNotChanged) {
    numbered(120);
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" typed"));
    editor.document()->setModified(false);
    QTextDocument& doc = *editor.document();
    const QString html = doc.toHtml();
    const QSizeF pageSize = doc.pageSize();
    const int revision = doc.revision();
    const QPaintDevice* device = doc.documentLayout()->paintDevice();
    const qreal margin = doc.documentMargin();
    const QTextOption::WrapMode wrap = doc.defaultTextOption().wrapMode();
    const int pageCount = doc.pageCount();

    toFile("same.pdf");
    printDocument(doc, printer, "untitled.rtf");
    EXPECT_GE(pdf::pages(path("same.pdf")), 2);
    EXPECT_EQ(doc.toHtml(), html);
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.isUndoAvailable());
    EXPECT_EQ(doc.revision(), revision);
    EXPECT_EQ(doc.pageSize(), pageSize);
    EXPECT_EQ(doc.pageCount(), pageCount);
    EXPECT_EQ(doc.documentLayout()->paintDevice(), device);
    EXPECT_EQ(doc.documentMargin(), margin);
    EXPECT_EQ(doc.defaultTextOption().wrapMode(), wrap);
    EXPECT_FALSE(doc.useDesignMetrics());
}

TEST_F(PrintingTest, NoPrinterIsAnErrorAndWritesNothing) {
    // The tests run with the print system out of reach (CUPS_SERVER, see main): a printer made
    // now is what Qt makes where no printer is installed, a PDF printer without a file.
    QPrinter none(QPrinter::HighResolution);
    ASSERT_EQ(none.outputFormat(), QPrinter::PdfFormat);
    ASSERT_TRUE(none.outputFileName().isEmpty());
    numbered(3);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    try {
        printDocument(*editor.document(), none, "untitled.rtf");
        ADD_FAILURE() << "printed without a printer";
    } catch (const PrintError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), noPrinterMessage());
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(PrintingTest, AnOutputThatCannotBeWrittenIsAnError) {
    numbered(1);
    toFile("missing/out.pdf");
    EXPECT_EQ(failure(), ("Cannot create file " + path("missing/out.pdf")).toStdString());

    // Only a regular file is replaced: a folder and a FIFO stay, and nothing blocks.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    toFile("folder.pdf");
    EXPECT_EQ(failure(), ("Cannot create file " + path("folder.pdf")).toStdString());
    EXPECT_TRUE(QFileInfo(path("folder.pdf")).isDir());
    ASSERT_EQ(mkfifo(path("fifo.pdf").toLocal8Bit().constData(), 0600), 0);
    toFile("fifo.pdf");
    EXPECT_EQ(failure(), ("Cannot create file " + path("fifo.pdf")).toStdString());
    struct stat st {};
    ASSERT_EQ(stat(path("fifo.pdf").toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(entries(), (QStringList{"fifo.pdf", "folder.pdf"}));
}

TEST_F(PrintingTest, AnExistingFileIsReplaced) {
    numbered(1);
    toFile("again.pdf");
    printDocument(*editor.document(), printer, "first.rtf");
    printDocument(*editor.document(), printer, "second.rtf");
    EXPECT_EQ(pdf::info(path("again.pdf"), "Title"), "second.rtf");
}

} // namespace
