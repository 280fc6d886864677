// The scripted dialogs: one queue taken in strict order, the record of the calls, what an empty
// queue gives, and the failure of a dialog without a fitting answer.
#include "tests/support/scripteddialogs.h"

#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// All three answer kinds Yes, No and Cancel have a button in this box, so any of them fits.
const unsigned Question = Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION;

// Aggregate order: title, filter, proposed file name, default suffix; "rtf" is the suffix
// saveFileName appends to names lacking one.
FileDialogRequest request(const QString& title, const QString& fileName = {}) {
    return {title, QStringLiteral("Rich text files (*.rtf)"), fileName, QStringLiteral("rtf")};
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryCall) {
    ScriptedDialogs dialogs;
    // Three answers for the three answering calls; the error report between them takes none, so
    // the Open answer still reaches the Open dialog.
    dialogs.queue({DialogAnswer::no(), DialogAnswer::open("/notes/b.rtf"), DialogAnswer::cancel()});
    EXPECT_EQ(dialogs.messageBox("Save changes to a.rtf ?", "Scratchpad", Question), Dialogs::IDNO);
    dialogs.errorReport("In between");
    EXPECT_EQ(dialogs.openFileName(request("Open", "a.rtf")), "/notes/b.rtf");
    // MB_YESNOCANCEL offers Cancel, so the queued cancel presses IDCANCEL instead of failing.
    EXPECT_EQ(dialogs.messageBox("Save changes to b.rtf ?", "Scratchpad", Question),
              Dialogs::IDCANCEL);
    EXPECT_FALSE(dialogs.failure());

    // Two message boxes, the error report and the Open dialog, logged in call order.
    ASSERT_EQ(dialogs.calls().size(), 4u);
    const DialogCall& first = dialogs.calls()[0];
    EXPECT_EQ(first.kind, Dialogs::Kind::MessageBox);
    EXPECT_EQ(first.text, "Save changes to a.rtf ?");
    EXPECT_EQ(first.caption, "Scratchpad");
    EXPECT_EQ(first.flags, Question);
    EXPECT_EQ(first.answer.toInt(), Dialogs::IDNO);
    EXPECT_EQ(dialogs.calls()[1].kind, Dialogs::Kind::ErrorReport);
    EXPECT_EQ(dialogs.calls()[1].caption, "Zarvel Converter");
    // errorReport appends the final ".", seen here through errorReports().
    EXPECT_EQ(dialogs.errorReports(), QStringList{"In between."});
    const DialogCall& open = dialogs.calls()[2];
    EXPECT_EQ(open.kind, Dialogs::Kind::Open);
    EXPECT_EQ(open.text, "a.rtf");
    EXPECT_EQ(open.caption, "Open");
    // With no start folder the recorded path is the answer exactly as queued.
    EXPECT_EQ(open.answer.toString(), "/notes/b.rtf");

    dialogs.clear();
    // clear() drops the log too, not only the remaining answers.
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST(ScriptedDialogs, AnEmptyQueueAnswersDefaultsUnlessMadeToFail) {
    ScriptedDialogs dialogs;
    QDialog about;
    about.setWindowTitle("About");
    QPrinter printer;
    const FontChoice start{"Times New Roman", 8, false, false, false, false, QColor()};
    // Empty queue in Defaults mode: MB_DEFBUTTON2 makes No the default here, while plain
    // Yes/No/Cancel defaults to Yes on the next line.
    EXPECT_EQ(dialogs.messageBox("Overwrite?", "Confirmation",
                                 Dialogs::MB_YESNO | Dialogs::MB_DEFBUTTON2),
              Dialogs::IDNO);
    EXPECT_EQ(dialogs.messageBox("Save changes?", "Confirmation", Question), Dialogs::IDYES);
    // The program's own dialog defaults to Accepted, whereas the file, font and print setup
    // dialogs below default to cancelled.
    EXPECT_EQ(dialogs.execModal(about), QDialog::Accepted);
    EXPECT_FALSE(dialogs.openFileName(request("Open")));
    EXPECT_FALSE(dialogs.saveFileName(request("Save As", "untitled.rtf")));
    EXPECT_FALSE(dialogs.chooseFont(start));
    EXPECT_FALSE(dialogs.printSetup(printer));
    EXPECT_FALSE(dialogs.failure());
    // Seven calls logged, one per dialog, although none took an answer.
    EXPECT_EQ(dialogs.calls().size(), 7u);

    // Fail mode: the first dialog meeting an empty queue records the failure.
    ScriptedDialogs strict(ScriptedDialogs::WhenEmpty::Fail);
    EXPECT_FALSE(strict.chooseFont(start));
    EXPECT_EQ(strict.failure(), "the Font dialog opened with no answer queued");
    // Every dialog after the failure is cancelled, even with an answer queued.
    strict.queue(DialogAnswer::yes());
    // failure_ is already set, so take() returns at once and the queued yes is never taken: the
    // question falls back to Cancel and the modal dialog to Rejected.
    EXPECT_EQ(strict.messageBox("Save changes?", "Confirmation", Question), Dialogs::IDCANCEL);
    EXPECT_EQ(strict.execModal(about), QDialog::Rejected);
    // Only the first failure is kept; the later dialogs do not overwrite it.
    EXPECT_EQ(strict.failure(), "the Font dialog opened with no answer queued");
    // A failure outlives clear().
    strict.clear();
    EXPECT_TRUE(strict.failure());

    ScriptedDialogs question(ScriptedDialogs::WhenEmpty::Fail);
    question.messageBox("Save changes to untitled.rtf ?", "Confirmation", Question);
    // A question box is named by its text in quotes.
    EXPECT_EQ(question.failure(),
              "the question box \"Save changes to untitled.rtf ?\" opened with no answer queued");
}

TEST(ScriptedDialogs, AnAnswerOfTheWrongKindFailsAndCancelsWhatFollows) {
    ScriptedDialogs dialogs;
    // Both answers are file answers, so the question box that opens first cannot use either.
    dialogs.queue({DialogAnswer::open("/notes/a.rtf"), DialogAnswer::save("/notes/b.rtf")});
    // The question takes the Open answer meant for the dialog after it: Cancel, what changes
    // least, and the Save As dialog finds nothing fitting either.
    EXPECT_EQ(dialogs.messageBox("Save changes?", "Confirmation", Question), Dialogs::IDCANCEL);
    EXPECT_EQ(dialogs.failure(), "the question box \"Save changes?\" opened and the next answer "
                                 "is open");
    // The failure stops take() before the queue, so the Save answer stays queued and the dialog
    // gives nothing.
    EXPECT_FALSE(dialogs.saveFileName(request("Save As", "untitled.rtf")));
    // No answer, no default: Abort of Abort/Retry/Ignore, No of Yes/No.
    EXPECT_EQ(dialogs.messageBox("Disk error", "Error", Dialogs::MB_ABORTRETRYIGNORE),
              Dialogs::IDABORT);
    // With a failure set, Yes/No presses No instead of its Yes default.
    EXPECT_EQ(dialogs.messageBox("Overwrite?", "Confirmation", Dialogs::MB_YESNO), Dialogs::IDNO);

    // Each entry opens one other dialog on a fresh instance whose only answer is yes, a kind none
    // of these dialogs accept.
    const struct {
        const char* failure;
        std::function<void(ScriptedDialogs&)> open;
    } others[] = {
        {"the dialog \"About\" opened and the next answer is yes",
         [](ScriptedDialogs& d) {
             QDialog about;
             about.setWindowTitle("About");
             EXPECT_EQ(d.execModal(about), QDialog::Rejected);
         }},
        {"the Open dialog opened and the next answer is yes",
         [](ScriptedDialogs& d) { EXPECT_FALSE(d.openFileName(request("Open"))); }},
        {"the Print Setup dialog opened and the next answer is yes",
         [](ScriptedDialogs& d) {
             QPrinter printer;
             EXPECT_FALSE(d.printSetup(printer));
         }},
        {"the Font dialog opened and the next answer is yes",
         [](ScriptedDialogs& d) { EXPECT_FALSE(d.chooseFont({})); }},
    };
    for (const auto& other : others) {
        // A fresh instance per entry, since only the first failure is recorded and it would hide
        // the message expected next.
        ScriptedDialogs answeredYes;
        answeredYes.queue(DialogAnswer::yes());
        other.open(answeredYes);
        EXPECT_EQ(answeredYes.failure(), other.failure);
    }
}

TEST(ScriptedDialogs, OkOnlyBoxesTakeNoAnswerAndYesIsTheOkOfOkCancel) {
    // Fail mode proves that these calls take nothing: had any of them consulted the queue, the yes
    // would be consumed early or an empty queue would fail.
    ScriptedDialogs dialogs(ScriptedDialogs::WhenEmpty::Fail);
    dialogs.queue(DialogAnswer::yes());
    EXPECT_EQ(dialogs.messageBox("Search Unsuccessful.", "Result of FindText", Dialogs::MB_OK),
              Dialogs::IDOK);
    dialogs.errorReport("Floating point overflow");
    dialogs.showHelp("/usr/share/doc/brimola.hlp");
    // The queued yes is taken here and presses IDOK, since OK/Cancel has no Yes button.
    EXPECT_EQ(dialogs.messageBox("Replace all?", "Confirmation", Dialogs::MB_OKCANCEL),
              Dialogs::IDOK);
    dialogs.queue(DialogAnswer::cancel());
    EXPECT_EQ(dialogs.messageBox("Replace all?", "Confirmation", Dialogs::MB_OKCANCEL),
              Dialogs::IDCANCEL);
    // Queue empty in Fail mode, yet no failure: the OK-only box never consults it.
    EXPECT_EQ(dialogs.messageBox("Done.", "Confirmation", Dialogs::MB_OK), Dialogs::IDOK);
    EXPECT_FALSE(dialogs.failure());
    // Six calls: two OK boxes, the error report, help and two OK/Cancel boxes.
    ASSERT_EQ(dialogs.calls().size(), 6u);
    EXPECT_EQ(dialogs.calls()[2].kind, Dialogs::Kind::Help);
    EXPECT_EQ(dialogs.calls()[2].text, "/usr/share/doc/brimola.hlp");
}

TEST(ScriptedDialogs, FileFontAndPrintSetupAnswers) {
    ScriptedDialogs dialogs;
    const FontChoice font{"Liberation Serif", 20, true, false, false, false, QColor(1, 2, 3)};
    const FontChoice start{"Times New Roman", 8, false, false, false, false, QColor()};
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/notes/before.pdf");
    // Seven answers taken in order by the seven calls below: font, two cancels, print setup,
    // cancel, two saves.
    dialogs.queue({DialogAnswer::font(font), DialogAnswer::cancel(), DialogAnswer::cancel(),
                   DialogAnswer::printSetup("/notes/out"), DialogAnswer::cancel(),
                   DialogAnswer::save("/notes/list"), DialogAnswer::save()});
    EXPECT_EQ(dialogs.chooseFont(start), font);
    EXPECT_FALSE(dialogs.chooseFont(start));
    EXPECT_FALSE(dialogs.printSetup(printer));
    // The cancelled print setup leaves the printer's earlier output file in place.
    EXPECT_EQ(printer.outputFileName(), "/notes/before.pdf");
    // A name without ".pdf" is a PDF file all the same.
    EXPECT_TRUE(dialogs.printSetup(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/notes/out");
    // The third cancel closes the first Save As unconfirmed.
    EXPECT_FALSE(dialogs.saveFileName(request("Save As", "untitled.rtf")));
    // The save dialog adds the filter's extension; an empty answer confirms the proposed name.
    EXPECT_EQ(dialogs.saveFileName(request("Save As", "untitled.rtf")), "/notes/list.rtf");
    // An empty save answer confirms the proposed "/notes/kept", which also gains the suffix.
    EXPECT_EQ(dialogs.saveFileName(request("Save As", "/notes/kept")), "/notes/kept.rtf");
    EXPECT_FALSE(dialogs.failure());

    // One logged call per answer, including the cancelled ones.
    ASSERT_EQ(dialogs.calls().size(), 7u);
    EXPECT_EQ(dialogs.calls()[0].kind, Dialogs::Kind::Font);
    EXPECT_EQ(dialogs.calls()[0].caption, "Font");
    EXPECT_EQ(dialogs.calls()[0].text, "Times New Roman");
    EXPECT_EQ(dialogs.calls()[0].answer.value<FontChoice>(), font);
    EXPECT_EQ(dialogs.calls()[3].kind, Dialogs::Kind::PrintSetup);
    EXPECT_EQ(dialogs.calls()[3].caption, "Print Setup");
    // A file dialog's text is the proposed name, not the chosen one.
    EXPECT_EQ(dialogs.calls()[5].text, "untitled.rtf");
    EXPECT_EQ(dialogs.calls()[5].caption, "Save As");
}

TEST(ScriptedDialogs, RelativePathsAreTakenFromTheStartFolder) {
    ScriptedDialogs dialogs(ScriptedDialogs::WhenEmpty::Fail, "/start/here");
    QPrinter printer;
    dialogs.queue({DialogAnswer::open("notes.rtf"), DialogAnswer::save("../sub/./list"),
                   DialogAnswer::save(), DialogAnswer::open("/elsewhere/a.rtf"),
                   DialogAnswer::printSetup("out.pdf")});
    EXPECT_EQ(dialogs.openFileName(request("Open")), "/start/here/notes.rtf");
    // "../sub/./list" against "/start/here" cleans to "/start/sub/list", then gains ".rtf".
    EXPECT_EQ(dialogs.saveFileName(request("Save As")), "/start/sub/list.rtf");
    // The empty answer takes the proposed "untitled.rtf", which already ends in the suffix and is
    // resolved against the start folder like any other relative name.
    EXPECT_EQ(dialogs.saveFileName(request("Save As", "untitled.rtf")), "/start/here/untitled.rtf");
    // An absolute answer ignores the start folder.
    EXPECT_EQ(dialogs.openFileName(request("Open")), "/elsewhere/a.rtf");
    EXPECT_TRUE(dialogs.printSetup(printer));
    // The print setup path is resolved the same way before the printer gets it.
    EXPECT_EQ(printer.outputFileName(), "/start/here/out.pdf");
    EXPECT_FALSE(dialogs.failure());

    // Without a start folder a path stays as given.
    ScriptedDialogs asGiven;
    asGiven.queue({DialogAnswer::open("notes.rtf"), DialogAnswer::save()});
    EXPECT_EQ(asGiven.openFileName(request("Open")), "notes.rtf");
    // Without a start folder the relative proposed name is returned unchanged, and its existing
    // ".rtf" is not doubled.
    EXPECT_EQ(asGiven.saveFileName(request("Save As", "untitled.rtf")), "untitled.rtf");
}

} // namespace
