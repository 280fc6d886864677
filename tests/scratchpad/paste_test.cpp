// Pasted text: long lines broken as a file's long paragraphs are, a big paste in steps, and HTML
// that would make the editor open files or take minutes to import.
#include "rtf/rtf.h"
#include "scratchpad/bignotes.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/paste.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A plain-text line longer than the notes' longest paragraph is broken as a file's is: after
// the last space before the limit, or at it; nothing is lost and shorter lines stay whole.
TEST(LongLines, AreBrokenAsAFilesLongParagraphs) {
    constexpr qsizetype longest = rtf::LongestParagraph;
    const QString words = QStringLiteral("garden ").repeated(longest / 7 + 10);
    const QString letters(2 * longest + 5, u'x');
    const struct {
        const char* name;
        QString text;
        QList<qsizetype> lines;
    } cases[] = {
        {"short lines", QStringLiteral("one\ntwo\r\nthree"), {3, 3, 0, 5}},
        {"exactly the longest", QString(longest, u'y') + u'\n' + u'z', {longest, 1}},
        {"words", words, {longest / 7 * 7, words.size() - longest / 7 * 7}},
        {"no space", letters, {longest, longest, 5}},
        {"after a short line",
         QStringLiteral("top") + QChar(QChar::ParagraphSeparator) + letters,
         {3, longest, longest, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        const bool broken = breakLongLines(text);
        EXPECT_EQ(broken, text != c.text);
        QList<qsizetype> lines;
        for (const QStringView line : QStringView(text).tokenize(QChar(u'\n'), Qt::KeepEmptyParts))
            for (const QStringView part : line.tokenize(QChar(u'\r'), Qt::KeepEmptyParts))
                for (const QStringView p : part.tokenize(QChar(QChar::ParagraphSeparator)))
                    lines.append(p.size());
        EXPECT_EQ(lines, c.lines);
        if (text != c.text) {
            QString joined = text;
            joined.remove(u'\n');
            QString original = c.text;
            original.remove(u'\n');
            EXPECT_EQ(joined, original);
        }
    }
}

TEST(LongLines, APastedOneComesInAsParagraphsOfTheLongest) {
    NotesEdit editor;
    const QString letters(2 * rtf::LongestParagraph + 5, u'x');
    QGuiApplication::clipboard()->setText(QStringLiteral("start ") + letters);
    editor.paste();
    QTextDocument* doc = editor.document();
    ASSERT_EQ(doc->blockCount(), 3);
    EXPECT_EQ(doc->firstBlock().text(),
              QStringLiteral("start ") + letters.left(rtf::LongestParagraph - 6));
    QString joined;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        joined += b.text();
    EXPECT_EQ(joined, QStringLiteral("start ") + letters);
    // A paste of ordinary text is Qt's, undone in one step.
    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    editor.moveCursor(QTextCursor::End);
    editor.paste();
    EXPECT_TRUE(doc->toPlainText().endsWith(QStringLiteral("xone\ntwo")));
    EXPECT_EQ(doc->blockCount(), 4);
    doc->undo();
    EXPECT_EQ(doc->blockCount(), 3);
}

// A paste too big to go in at once goes in in steps: the notes end up as one insertion of it
// would leave them (a line end of two characters and a surrogate pair on a step's edge
// included), in the current format, and one undo takes all of it back.
TEST(LongLines, ABigPasteGoesInInStepsAsOneEdit) {
    const qsizetype step = bignotes::PasteStep;
    QString text = (QString(99, u'x') + u'\n').repeated(bignotes::PastedAtOnce / 100 + 1000);
    text[step - 1] = u'\r';
    text[step] = u'\n';
    text[2 * step - 1] = QChar(0xD83C);
    text[2 * step] = QChar(0xDF31);
    ASSERT_GT(text.size(), bignotes::PastedAtOnce);

    NotesEdit editor;
    editor.setPlainText(QStringLiteral("before after"));
    QTextCursor caret = editor.textCursor();
    caret.setPosition(7);
    editor.setTextCursor(caret);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    editor.setCurrentCharFormat(bold);
    QGuiApplication::clipboard()->setText(text);
    int edits = 0;
    QObject::connect(editor.document(), &QTextDocument::contentsChange, [&edits] { ++edits; });
    editor.paste();
    EXPECT_GE(edits, 4) << "in steps";

    QTextEdit reference;
    reference.setPlainText(QStringLiteral("before after"));
    reference.setTextCursor(caret = QTextCursor(reference.document()));
    caret.setPosition(7);
    reference.setTextCursor(caret);
    reference.insertPlainText(text);
    QTextDocument* doc = editor.document();
    EXPECT_TRUE(doc->toPlainText() == reference.toPlainText());
    EXPECT_EQ(doc->blockCount(), reference.document()->blockCount());
    EXPECT_EQ(editor.textCursor().position(), reference.textCursor().position());
    EXPECT_EQ(QTextCursor(doc->findBlockByNumber(5000)).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(editor.pastedPercent(), -1);
    doc->undo();
    EXPECT_EQ(doc->toPlainText(), QStringLiteral("before after"));
}

// A paste of a line many times the longest paragraph goes in in steps, each within a paragraph
// or two: the steps are estimated and what is shown is laid out, not every step's text; the
// editor lays out an edit at once again afterwards.
TEST(LongLines, ABigPasteLaysOutOnlyWhatIsShown) {
    const qsizetype length = 6 * bignotes::LongestParagraph;
    NotesEdit editor;
    editor.resize(400, 300);
    NotesLayout* layout = qobject_cast<NotesLayout*>(editor.document()->documentLayout());
    ASSERT_NE(layout, nullptr);
    QGuiApplication::clipboard()->setText(QString(length, u'x'));
    const qint64 before = layout->piecesLaidOut();
    editor.paste();
    QCoreApplication::processEvents();
    ASSERT_EQ(editor.document()->characterCount(), length + 6);
    // The paragraph the caret ends in is laid out to show it (128 pieces); laying out each
    // step's text took 1,900.
    EXPECT_LE(layout->piecesLaidOut() - before,
              2 * bignotes::LongestParagraph / bignotes::PieceChars);

    const qint64 pasted = layout->piecesLaidOut();
    QTest::keyClick(&editor, Qt::Key_A);
    EXPECT_GT(layout->piecesLaidOut(), pasted) << "a key is laid out at once";
}

// Pasted or dropped HTML names files for its images and style sheets; none is ever opened. A
// FIFO stands for each: opening it would block until a writer comes, so a watcher opens its other
// end whenever a reader waits there (which also lets a faulty paste go on) and tells of it. An
// image carried in the HTML itself (a data: address) still comes in.
TEST(HostilePastes, HtmlNeverOpensTheFilesItNames) {
    QTemporaryDir dir;
    const QByteArray image = dir.filePath("image.png").toLocal8Bit();
    const QByteArray sheet = dir.filePath("style.css").toLocal8Bit();
    for (const QByteArray& fifo : {image, sheet})
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done = false;
    std::atomic<int> opened = 0;
    std::thread watcher([&] {
        while (!done) {
            for (const QByteArray& fifo : {image, sheet}) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++opened;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    red.save(&buffer, "PNG");
    const QString html =
        QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body>"
                       "<p>before <img src=\"%2\"> <img src=\"file://%2\"> "
                       "<img src=\"data:image/png;base64,%3\"> after</p></body></html>")
            .arg(QString::fromLocal8Bit(sheet), QString::fromLocal8Bit(image),
                 QString::fromLatin1(png.toBase64()));
    NotesEdit editor;
    editor.resize(400, 200);
    for (const bool drop : {false, true}) {
        QMimeData data;
        data.setHtml(html);
        if (drop) {
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(editor.viewport(), &event);
        } else {
            auto* copy = new QMimeData;
            copy->setHtml(html);
            QGuiApplication::clipboard()->setMimeData(copy);
            editor.paste();
        }
        editor.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    done = true;
    watcher.join();
    EXPECT_EQ(opened, 0) << "a named file was opened";
    EXPECT_TRUE(editor.toPlainText().contains(QStringLiteral("before")));
    const QVariant kept = editor.document()->resource(
        QTextDocument::ImageResource,
        QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())));
    EXPECT_EQ(kept.value<QImage>().pixelColor(0, 0), QColor(Qt::red))
        << "an image inside the HTML comes in";
}

// Every way pasted or dropped rich text can name a file or an address, tried on files of the
// test's own: FIFOs (a reader that opens one is seen by a watcher that opens its other end, which
// also lets a faulty paste go on), a regular file watched for opens and reads (as /etc/passwd
// would be), links to /dev/zero (a read would never end), and an address on this machine where
// a listening socket tells of any connection. The paste comes as HTML, as Qt's rich text, as
// Markdown with HTML inside it, and dropped; the notes are then laid out, painted and written
// as RTF, as a save would. Nothing is opened, read or connected to, and nothing waits.
TEST(HostilePastes, NothingNamedIsOpenedReadOrConnected) {
    QTemporaryDir dir;
    std::vector<QByteArray> fifos;
    for (const char* name : {"img.png", "img-url.png", "sheet.css", "import.css", "background.png",
                             "table.png", "css-url.png", "md.png", "md-sheet.css"}) {
        fifos.push_back(dir.filePath(name).toLocal8Bit());
        ASSERT_EQ(::mkfifo(fifos.back().constData(), 0600), 0);
    }
    const auto fifo = [&](int i) { return QString::fromLocal8Bit(fifos[size_t(i)]); };
    // A regular file that stands for /etc/passwd, watched for any open or read.
    const QByteArray secret = dir.filePath("passwd").toLocal8Bit();
    {
        QFile file(QString::fromLocal8Bit(secret));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root:x:0:0:root:/root:/bin/bash\n");
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, secret.constData(), IN_OPEN | IN_ACCESS), 0);
    const QString zero = dir.filePath("zero.png");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // An address on this machine that counts connections.
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 16), 0);
    ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString http = QStringLiteral("http://127.0.0.1:%1").arg(ntohs(address.sin_port));

    std::atomic<bool> done = false;
    std::atomic<int> opened = 0;
    std::thread watcher([&] {
        while (!done) {
            for (const QByteArray& name : fifos) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++opened;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    const QString html =
        QStringLiteral(
            "<html><head><link rel=\"stylesheet\" href=\"%3\">"
            "<link rel=\"stylesheet\" href=\"%11/sheet.css\">"
            "<style>@import url(%4); @import url(%11/import.css);"
            " p { background-image: url(%7) }</style></head>"
            "<body background=\"%5\"><p>before <img src=\"%1\"> <img src=\"file://%2\"> "
            "<img src=\"/etc/passwd\"> <img src=\"%8\"> <img src=\"%9\"> <img src=\"/dev/zero\">"
            " <img src=\"%11/image.png\"> <img src=\"%10\" width=\"10\" height=\"10\">"
            " <span style=\"background-image: url(%7)\">styled</span></p>"
            "<table background=\"%6\"><tr><td background=\"%11/cell.png\">cell</td></tr></table>"
            "<p style=\"background: url('%11/p.png')\">after</p></body></html>")
            .arg(fifo(0), fifo(1), fifo(2), fifo(3), fifo(4), fifo(5), fifo(6),
                 QString::fromLocal8Bit(secret), zero, fifo(7), http);
    const QString markdown =
        QStringLiteral("# Title\n\n![image](%1) ![zero](%2) ![web](%3/md.png)\n\n"
                       "Markdown with <link rel=\"stylesheet\" href=\"%4\"/> and <img src=\"%5\"/>"
                       " inline <span style=\"background-image: url(%1)\">html</span>\n\n"
                       "<div style=\"background-image: url(%1)\"><img src=\"%2\"> a block</div>\n")
            .arg(fifo(7), zero, http, fifo(8), QString::fromLocal8Bit(secret));

    NotesEdit editor;
    editor.resize(400, 300);
    editor.show();
    const auto pasted = [&](QMimeData* data) {
        QGuiApplication::clipboard()->setMimeData(data);
        editor.paste();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"HTML",
         [&] {
             auto* data = new QMimeData;
             data->setHtml(html);
             pasted(data);
         }},
        {"Qt's rich text",
         [&] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("application/x-qrichtext"), html.toUtf8());
             pasted(data);
         }},
        {"Markdown",
         [&] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("text/markdown"), markdown.toUtf8());
             data->setText(markdown);
             pasted(data);
         }},
        {"a drop of HTML",
         [&] {
             QMimeData data;
             data.setHtml(html);
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(editor.viewport(), &enter);
             QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(editor.viewport(), &move);
             QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(editor.viewport(), &event);
         }},
    };
    for (const auto& [name, paste] : ways) {
        SCOPED_TRACE(name);
        QElapsedTimer clock;
        clock.start();
        paste();
        editor.viewport()->repaint();
        QCoreApplication::processEvents();
        static_cast<void>(rtf::writeRtf(*editor.document()));
        EXPECT_LT(clock.elapsed(), 20000) << "nothing waits";
    }
    done = true;
    watcher.join();
    EXPECT_EQ(opened, 0) << "a named FIFO was opened";
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the regular file was opened or read";
    ::close(watch);
    const int connection = ::accept(server, nullptr, nullptr);
    EXPECT_LT(connection, 0) << "the address was connected to";
    if (connection >= 0) ::close(connection);
    ::close(server);
    // Every way took its text in.
    EXPECT_EQ(editor.toPlainText().count(QStringLiteral("before")), 3);
    EXPECT_TRUE(editor.toPlainText().contains(QStringLiteral("inline")));
}

TEST(HostilePastes, HtmlDepthCountsOnlyElementsThatNest) {
    const struct {
        const char* html;
        int depth;
    } cases[] = {
        {"plain", 0},
        {"<b>a</b><i>b</i>", 1},
        {"<div><div><span>x</span></div></div>", 3},
        {"<p>one<p>two<p>three", 0},
        {"<ul><li>a<li>b<ul><li>c</ul></ul>", 2},
        {"a<br>b<br/>c<img src=x>", 0},
        {"<!-- <div><div> --><div/>", 0},
        {"<style>div > p {}</style><b>x</b>", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlDepth(QString::fromLatin1(c.html), 100), c.depth) << c.html;
    const QString deep = QStringLiteral("<div>").repeated(100'000);
    EXPECT_EQ(htmlDepth(deep, DeepestPastedHtml), DeepestPastedHtml + 1) << "stops past the limit";
}

// HTML nested deeper than Qt's import can take in a moment comes in as its plain text: the
// clipboard's own when it carries one, else the text between the tags.
TEST(HostilePastes, TooDeepHtmlComesInAsItsText) {
    QString nested;
    for (int i = 0; i < 20'000; ++i)
        nested += QStringLiteral("<ul><li>item %1").arg(i);
    nested += QStringLiteral("<li>last &amp; deepest");
    const QString divs = QStringLiteral("<div>").repeated(100'000) + QStringLiteral("inside ") +
                         QStringLiteral("<b>bold</b>") + QStringLiteral("</div>").repeated(100'000);
    NotesEdit editor;
    const auto paste = [&](const QString& html, const QString& text) {
        editor.clear();
        auto* data = new QMimeData;
        data->setHtml(html);
        if (!text.isNull()) data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        editor.paste();
        return editor.toPlainText();
    };
    EXPECT_EQ(paste(divs, {}), QStringLiteral("inside bold"));
    EXPECT_EQ(paste(divs, QStringLiteral("the clipboard's text")),
              QStringLiteral("the clipboard's text"));
    const QString items = paste(nested, {});
    EXPECT_TRUE(items.startsWith(QStringLiteral("item 0\nitem 1\n")))
        << items.left(40).toStdString();
    EXPECT_TRUE(items.endsWith(QStringLiteral("item 19999\nlast & deepest")));
    // Ordinary HTML still comes in with its formatting.
    EXPECT_EQ(paste(QStringLiteral("<p><b>bold</b> text</p>"), {}), QStringLiteral("bold text"));
    QTextCursor bold(editor.document());
    bold.setPosition(1);
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
}

} // namespace
