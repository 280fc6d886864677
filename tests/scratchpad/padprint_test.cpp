// Print and Print Setup on the window: the menu items and Ctrl+P, the printer kept between
// commands, the job's title, the selection, the error report without a printer.
#include "tests/scratchpad/pdf.h"
#include "tests/shell/windowfixture.h"

#include "scratchpad/document.h"
#include "scratchpad/printing.h"

#include <QAction>
#include <QGroupBox>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

const DialogAnswer Cancel = DialogAnswer::cancel();

class PadPrintTest : public WindowTest {
protected:
    QString path(const QString& name) const { return workDir.filePath(name); }
    void type(const QString& text) {
        editor()->setFocus();
        editor()->textCursor().insertText(text);
    }
    void printSetup(const DialogAnswer& answer) {
        dialogs.queue(answer);
        driver->choose(control<QAction>("PrintSetup1"));
    }
    // Print Setup confirmed with the PDF file printer writing to file.
    void printSetup(const QString& file) { printSetup(DialogAnswer::printSetup(file)); }
    void ctrlP() { driver->typeKey(Qt::Key_P, {}, Qt::ControlModifier); }
    // What was printed to files in the start-up folder (the settings file lives there too).
    std::string printed() const {
        return QDir(workDir.path())
            .entryList({QStringLiteral("*.pdf")}, QDir::AllEntries | QDir::System)
            .join(QLatin1Char(' '))
            .toStdString();
    }
    std::size_t callsOf(Dialogs::Kind kind) const {
        std::size_t count = 0;
        for (const DialogCall& call : dialogs.calls())
            count += call.kind == kind;
        return count;
    }
};

TEST_F(PadPrintTest, PrintSetupChoosesThePrinterThatPrintUses) {
    type("Alpha\nBeta");
    // Print Setup prints nothing.
    printSetup(path("out.pdf"));
    ASSERT_EQ(callsOf(Dialogs::Kind::PrintSetup), 1u);
    EXPECT_EQ(dialogs.calls().back().caption, "Print Setup");
    EXPECT_FALSE(QFileInfo::exists(path("out.pdf")));

    // Ctrl+P prints at once, without a dialog, under the untitled name.
    const std::size_t calls = dialogs.calls().size();
    ctrlP();
    EXPECT_EQ(dialogs.calls().size(), calls);
    EXPECT_EQ(pdf::text(path("out.pdf")), "Alpha\nBeta");
    EXPECT_EQ(pdf::info(path("out.pdf"), "Title"), "untitled.rtf");

    // The File menu's item prints again on the same printer.
    QFile::remove(path("out.pdf"));
    driver->choose(control<QAction>("printe"));
    EXPECT_TRUE(QFileInfo::exists(path("out.pdf")));
    EXPECT_TRUE(dialogs.errorReports().isEmpty());
}

TEST_F(PadPrintTest, CancellingPrintSetupKeepsThePrinter) {
    type("Kept");
    printSetup(path("first.pdf"));
    printSetup(Cancel);
    ctrlP();
    EXPECT_TRUE(QFileInfo::exists(path("first.pdf")));
    // Confirming another one moves later prints there.
    printSetup(path("second.pdf"));
    ctrlP();
    EXPECT_TRUE(QFileInfo::exists(path("second.pdf")));
    EXPECT_EQ(printed(), "first.pdf second.pdf");
}

TEST_F(PadPrintTest, TheWholeDocumentPrintsWhateverIsSelected) {
    type("One two three\nfour five");
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    editor()->document()->setModified(false);
    const bool undo = editor()->document()->isUndoAvailable();
    printSetup(path("all.pdf"));
    ctrlP();
    EXPECT_EQ(pdf::text(path("all.pdf")), "One two three\nfour five");
    // The editor is as it was: selection, text, clean, undo.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 4);
    EXPECT_EQ(editor()->textCursor().selectionEnd(), 7);
    EXPECT_EQ(editor()->toPlainText(), "One two three\nfour five");
    EXPECT_FALSE(editor()->document()->isModified());
    EXPECT_EQ(editor()->document()->isUndoAvailable(), undo);
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
}

TEST_F(PadPrintTest, ANamedDocumentIsPrintedUnderItsName) {
    const QString notes = path("notes.rtf");
    writeFile(notes, "{\\rtf1 Shopping list}");
    dialogs.queue(DialogAnswer::open(notes));
    driver->choose(control<QAction>("opene"));
    ASSERT_EQ(form->scratchpad().notesDocument().DocumentName, notes);
    printSetup(path("named.pdf"));
    ctrlP();
    EXPECT_EQ(pdf::info(path("named.pdf"), "Title"), notes);
    EXPECT_EQ(pdf::text(path("named.pdf")), "Shopping list");
}

TEST_F(PadPrintTest, WithoutAPrinterPrintReportsAnErrorAndWritesNothing) {
    type("Nowhere to go");
    ctrlP();
    EXPECT_EQ(dialogs.errorReports(), QStringList{noPrinterMessage() + "."});
    driver->choose(control<QAction>("printe"));
    EXPECT_EQ(dialogs.errorReports().size(), 2);
    EXPECT_EQ(printed(), "");
    // A cancelled Print Setup chooses nothing either.
    printSetup(Cancel);
    ctrlP();
    EXPECT_EQ(dialogs.errorReports().size(), 3);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(editor()->toPlainText(), "Nowhere to go");
}

TEST_F(PadPrintTest, AFileThatCannotBeWrittenIsReported) {
    type("x");
    printSetup(path("missing/out.pdf"));
    ctrlP();
    EXPECT_EQ(dialogs.errorReports(),
              QStringList{"Cannot create file " + path("missing/out.pdf") + "."});
}

} // namespace
