/*
 * Tests the program's dialog layer. guarded and guard run a handler and turn any exception it
 * throws into an error report through a Dialogs object, and Dialogs::of finds the Dialogs attached
 * to an object or its ancestors. Static helpers map message box flags to a default answer and to a
 * least-change answer. ScriptedDialogs records calls without showing anything and serves the guard
 * tests. The QtDialogs tests show real Qt dialogs modally and drive them from a zero-delay QTimer
 * callback, which runs inside the modal event loop, inspects the active modal widget and then
 * clicks, rejects or closes it so the blocking call returns.
 */
#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/finddialog.h"
#include "widgets/fontdialog.h"
#include "widgets/printsetupdialog.h"
#include "widgets/qtdialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// One handler run under guarded. completes is the value guarded must return, and reports is the
// exact list of error texts ScriptedDialogs must record, in order.
struct GuardCase {
    const char* name;
    std::function<void()> handler;
    bool completes;
    QStringList reports;
};

// Keeps the test names readable in listings.
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

// A full stop is always appended to the reported message, even after one already there: "Stop." is
// reported as "Stop..". A thrown int, which is not an exception class, is reported as "Unknown
// error.".
const GuardCase GuardCases[] = {
    {"NoError", [] {}, true, {}},
    {"AppError",
     [] { throw AppError("Floating point overflow"); },
     false,
     {"Floating point overflow."}},
    {"AnyStdException",
     [] { throw std::out_of_range("Index out of range"); },
     false,
     {"Index out of range."}},
    {"MessageAlreadyEndingInDot", [] { throw AppError("Stop."); }, false, {"Stop.."}},
    {"NotAnException", [] { throw 42; }, false, {"Unknown error."}},
};

class Guard : public testing::TestWithParam<GuardCase> {};

// NoError records no calls, so the loop below checks nothing for it. Every other case must have
// used the program's caption and an OK box with the error icon.
TEST_P(Guard, ShowsTheErrorReport) {
    const GuardCase& c = GetParam();
    ScriptedDialogs dialogs;
    EXPECT_EQ(guarded(dialogs, c.handler), c.completes);
    EXPECT_EQ(dialogs.errorReports(), c.reports);
    for (const DialogCall& call : dialogs.calls()) {
        EXPECT_EQ(call.caption, "Zarvel Converter");
        EXPECT_EQ(call.flags, Dialogs::MB_OK | Dialogs::MB_ICONERROR);
    }
}

// The lambda builds test names from the case names, e.g.
// Handlers/Guard.ShowsTheErrorReport/AppError.
INSTANTIATE_TEST_SUITE_P(Handlers, Guard, testing::ValuesIn(GuardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// guarded rolls nothing back. The step before the throw stays done, and the step after it never
// runs.
TEST(Guard, WhatRanBeforeTheErrorStaysDone) {
    ScriptedDialogs dialogs;
    QStringList steps;
    guarded(dialogs, [&] {
        steps << "first";
        throw AppError("Floating point overflow");
        steps << "second";
    });
    EXPECT_EQ(steps, QStringList{"first"});
}

// guard wraps a callable as a slot that takes the same arguments. The toggled handler still gets
// its bool, and the triggered handler's throw becomes an error report instead of escaping the
// signal emission.
TEST(Guard, WrapsConnectedHandlers) {
    ScriptedDialogs dialogs;
    QAction action;
    action.setCheckable(true);
    QList<bool> toggles;
    QObject::connect(&action, &QAction::toggled, &action,
                     guard(dialogs, [&](bool on) { toggles << on; }));
    QObject::connect(&action, &QAction::triggered, &action,
                     guard(dialogs, [] { throw AppError("Cannot open file /x.rtf"); }));
    // Triggering a checkable action checks it, which emits toggled(true) before triggered, so both
    // wrapped slots run.
    action.trigger();
    EXPECT_EQ(toggles, QList<bool>{true});
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Cannot open file /x.rtf."});
}

// With a null Dialogs there is nowhere to report to, yet guarded still returns false instead of
// letting the exception out.
TEST(Guard, WithoutDialogsTheErrorStillStops) {
    EXPECT_FALSE(guarded(nullptr, [] { throw AppError("lost"); }));
}

// Attaching to the window serves the window and every object below it, as button, box, window
// shows. An unrelated object and a null pointer both give null.
TEST(Dialogs, FoundThroughTheParentChain) {
    ScriptedDialogs dialogs;
    QObject window;
    QObject box(&window);
    QObject button(&box);
    QObject stray;
    Dialogs::attach(&window, &dialogs);
    EXPECT_EQ(Dialogs::of(&button), &dialogs);
    EXPECT_EQ(Dialogs::of(&window), &dialogs);
    EXPECT_EQ(Dialogs::of(&stray), nullptr);
    EXPECT_EQ(Dialogs::of(nullptr), nullptr);
}

// flags combines a button set, an optional icon and an optional MB_DEFBUTTONn. answer is the ID
// that defaultAnswer must give.
struct DefaultCase {
    unsigned flags;
    int answer;
};

// Keeps the test names readable in listings.
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << "flags 0x" << std::hex << c.flags;
}

class MessageBoxDefault : public testing::TestWithParam<DefaultCase> {};

TEST_P(MessageBoxDefault, IsTheDefaultButton) {
    EXPECT_EQ(Dialogs::defaultAnswer(GetParam().flags), GetParam().answer);
}

// MB_DEFBUTTONn picks the nth button of the set, and an icon flag does not change the choice. A
// number beyond the set falls back to the first button, so MB_YESNO with MB_DEFBUTTON3 gives
// IDYES.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxDefault,
    testing::Values(
        DefaultCase{Dialogs::MB_OK, Dialogs::IDOK},
        DefaultCase{Dialogs::MB_OKCANCEL | Dialogs::MB_DEFBUTTON2, Dialogs::IDCANCEL},
        DefaultCase{Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION, Dialogs::IDYES},
        DefaultCase{Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON3, Dialogs::IDCANCEL},
        DefaultCase{Dialogs::MB_YESNO | Dialogs::MB_DEFBUTTON2, Dialogs::IDNO},
        DefaultCase{Dialogs::MB_YESNO | Dialogs::MB_DEFBUTTON3, Dialogs::IDYES},
        DefaultCase{Dialogs::MB_ABORTRETRYIGNORE, Dialogs::IDABORT},
        DefaultCase{Dialogs::MB_RETRYCANCEL | Dialogs::MB_DEFBUTTON2, Dialogs::IDCANCEL}));

// Presses a button of the message box the next event loop turn shows; records what it saw.
struct BoxSeen {
    // Filled from the live box by pressWhenShown. If the callback never ran, the fields keep these
    // empty defaults.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Must be called before the blocking messageBox call. That call's modal loop then runs the queued
// timer once the box is the active modal widget.
void pressWhenShown(QMessageBox::StandardButton press, BoxSeen& seen) {
    QTimer::singleShot(0, qApp, [press, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << box->standardButton(b);
        // Sorted so the comparison does not depend on the order in which the style lays the
        // buttons out.
        std::sort(seen.buttons.begin(), seen.buttons.end());
        seen.defaultButton = box->standardButton(box->defaultButton());
        // The click closes the box and makes messageBox return. press must be one of the box's
        // buttons, because QMessageBox::button gives null for any other.
        box->button(press)->click();
    });
}

// MB_YESNOCANCEL becomes Yes, No and Cancel, MB_ICONQUESTION becomes the Question icon, and
// MB_DEFBUTTON2 makes No the default. Pressing No maps back to IDNO.
TEST(QtDialogs, MessageBoxMapsFlagsAndAnswer) {
    QtDialogs dialogs;
    BoxSeen seen;
    pressWhenShown(QMessageBox::No, seen);
    const int answer = dialogs.messageBox("Save changes to <a>.rtf ?", "Scratchpad",
                                          Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION |
                                              Dialogs::MB_DEFBUTTON2);
    EXPECT_EQ(answer, Dialogs::IDNO);
    EXPECT_EQ(seen.title, "Scratchpad");
    EXPECT_EQ(seen.text, "Save changes to <a>.rtf ?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                                QMessageBox::Cancel}));
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
}

// errorReport shows a Critical box with only OK and the program's caption, and adds a full stop to
// the message.
TEST(QtDialogs, ErrorReportIsAStopBoxWithOk) {
    QWidget window;
    QtDialogs dialogs(&window);
    BoxSeen seen;
    pressWhenShown(QMessageBox::Ok, seen);
    dialogs.errorReport("Floating point overflow");
    EXPECT_EQ(seen.title, "Zarvel Converter");
    EXPECT_EQ(seen.text, "Floating point overflow.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

// The program asked to end (a signal): the question open closes unanswered, as Cancel, the
// dialogs that it opens after that and every later one answer at once without showing; nested
// ones close innermost first. Nothing is left on screen.
TEST(QtDialogs, EndClosesTheOpenDialogsAndShowsNoMore) {
    QWidget window;
    QtDialogs dialogs(&window);
    std::vector<int> answers;
    std::vector<int> nestedAnswers;
    // Runs inside the outer question's modal loop. It opens a second box over the first and, one
    // turn later, asks for the end while that inner box is the active one.
    QTimer::singleShot(0, qApp, [&] {
        // A second box over the first, as a report during a question.
        QTimer::singleShot(0, qApp, [&] {
            // An ASSERT leaves only this lambda, so without a modal box end is never called.
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            // end closes the inner box first, which answers IDNO, the least-change answer for
            // MB_YESNO, and then the outer box, which answers IDCANCEL.
            dialogs.end();
        });
        nestedAnswers.push_back(dialogs.messageBox("Overwrite it?", "Zarvel Converter",
                                                   Dialogs::MB_YESNO | Dialogs::MB_DEFBUTTON1));
        // Asked once the end was asked for: no box at all.
        FontDialog font(&window);
        // A dialog opened after end returns Rejected from execModal without being shown.
        nestedAnswers.push_back(dialogs.execModal(font));
    });
    answers.push_back(dialogs.messageBox("Save changes to a.rtf ?", "Scratchpad",
                                         Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON1));
    EXPECT_TRUE(dialogs.ending());
    EXPECT_EQ(nestedAnswers, (std::vector<int>{Dialogs::IDNO, QDialog::Rejected}));
    EXPECT_EQ(answers, std::vector<int>{Dialogs::IDCANCEL});

    bool shown = false;
    // If any later box were shown, its modal loop would run this timer while the box is up.
    // Otherwise the timer runs at processEvents below and finds no modal widget.
    QTimer::singleShot(0, qApp, [&] { shown = QApplication::activeModalWidget() != nullptr; });
    // Once ending, every message box returns its least-change answer at once: IDCANCEL here, and
    // IDOK for a box with only OK.
    EXPECT_EQ(dialogs.messageBox("Recover them?", "Zarvel Converter",
                                 Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON1),
              Dialogs::IDCANCEL);
    EXPECT_EQ(dialogs.messageBox("Search Unsuccessful.", "Result of FindText", Dialogs::MB_OK),
              Dialogs::IDOK);
    dialogs.errorReport("Unable to write to /x/brimola.ini: Not a regular file");
    // The file, font and print set-up calls all give no choice.
    EXPECT_FALSE(dialogs.openFileName({"Open", "All files (*)", {}, {}}));
    EXPECT_FALSE(dialogs.chooseFont({}));
    QPrinter printer;
    EXPECT_FALSE(dialogs.printSetup(printer));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The class name in the failure message identifies any top-level widget, other than the test's
    // own window, that was left visible.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top != &window) << top->metaObject()->className();
}

TEST(Dialogs, LeastChangeIsCancelNoAbortIgnoreOrOk) {
    EXPECT_EQ(Dialogs::leastChange(Dialogs::MB_YESNOCANCEL), Dialogs::IDCANCEL);
    EXPECT_EQ(Dialogs::leastChange(Dialogs::MB_YESNO | Dialogs::MB_DEFBUTTON1), Dialogs::IDNO);
    EXPECT_EQ(Dialogs::leastChange(Dialogs::MB_ABORTRETRYIGNORE), Dialogs::IDABORT);
    EXPECT_EQ(Dialogs::leastChange(Dialogs::MB_RETRYCANCEL), Dialogs::IDCANCEL);
    EXPECT_EQ(Dialogs::leastChange(Dialogs::MB_OK), Dialogs::IDOK);
}

// Filters separated by ";;" are offered one by one; the save dialog adds the default suffix.
TEST(QtDialogs, FileDialogsOfferEachFilterOfTheList) {
    // mode picks which QtDialogs call is made. offered and suffix are the filter list and default
    // suffix the shown dialog must hold.
    const struct {
        QFileDialog::AcceptMode mode;
        QString filter;
        QStringList offered;
        QString suffix;
    } cases[] = {
        {QFileDialog::AcceptOpen,
         "Rich text files (*.rtf);;All files (*)",
         {"Rich text files (*.rtf)", "All files (*)"},
         ""},
        {QFileDialog::AcceptSave, "Rich text files (*.rtf)", {"Rich text files (*.rtf)"}, "rtf"},
    };
    for (const auto& c : cases) {
        QtDialogs dialogs;
        QStringList offered;
        QString suffix;
        // Reads the shown dialog's filters and suffix, then rejects it so the call returns no
        // name.
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog shown";
                // Any other modal widget is closed so that its loop ends and the test can go on.
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            offered = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        // Both modes send the same request with "rtf" as its last field. Only the save dialog ends
        // up with it as its default suffix.
        const FileDialogRequest request{"Title", c.filter, {}, "rtf"};
        const std::optional<QString> chosen = c.mode == QFileDialog::AcceptOpen
                                                  ? dialogs.openFileName(request)
                                                  : dialogs.saveFileName(request);
        EXPECT_FALSE(chosen) << c.filter.toStdString();
        EXPECT_EQ(offered, c.offered) << c.filter.toStdString();
        EXPECT_EQ(suffix, c.suffix) << c.filter.toStdString();
    }
}

// Qt's file dialog, as shown: every column wide enough for its widest text in this locale (a
// size in KiB, a file type, a date) and the dialog wide enough for every column, within its
// screen.
TEST(QtDialogs, FileDialogsShowTheirColumnsWhole) {
    const QLocale locale = QLocale::system();
    // Samples for columns 1 to 3 in order, each formatted by this locale or the MIME database, so
    // that widest[column - 1] matches its column.
    const QString widest[] = {
        locale.formattedDataSize(qint64(1023.99 * 1024 * 1024)),
        QMimeDatabase().mimeTypeForName("text/plain").comment(),
        locale.toString(QDateTime(QDate(2028, 12, 28), QTime(22, 58, 58)), QLocale::ShortFormat),
    };
    for (const bool open : {true, false}) {
        QtDialogs dialogs;
        bool shown = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog shown";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            shown = true;
            // Looked up by its object name in Qt's widget-based dialog. An ASSERT here ends only
            // this callback, and then shown stays true but the dialog is not rejected.
            auto* view = dialog->findChild<QTreeView*>("treeView");
            ASSERT_TRUE(view);
            const QHeaderView* header = view->header();
            const QFontMetrics metrics(view->font());
            int sections = 0;
            // Column 0 has no sample. Each other section must exceed its sample's text width by
            // more than 4 pixels, and all sections together must fit the viewport.
            for (int column = 0; column < header->count(); ++column) {
                sections += header->sectionSize(column);
                if (column == 0) continue;
                EXPECT_GT(header->sectionSize(column),
                          metrics.horizontalAdvance(widest[column - 1]) + 4)
                    << widest[column - 1].toStdString();
            }
            EXPECT_LE(sections, view->viewport()->width()) << "open " << open;
            // Widened within the screen's width.
            const QRect screen = dialog->screen()->availableGeometry(),
                        frame = dialog->frameGeometry();
            EXPECT_GE(frame.left(), screen.left()) << frame.left();
            EXPECT_LE(frame.right(), screen.right()) << frame.right();
            dialog->reject();
        });
        const FileDialogRequest request{"Title", "Rich text files (*.rtf)", {}, "rtf"};
        EXPECT_FALSE(open ? dialogs.openFileName(request) : dialogs.saveFileName(request));
        EXPECT_TRUE(shown);
    }
}

// Acts on the Print Setup dialog when the next event loop turn shows it.
void onPrintSetup(std::function<void(PrintSetupDialog&)> act) {
    // act is captured by value, so a temporary function object stays alive until the timer fires
    // inside the dialog's modal loop.
    QTimer::singleShot(0, qApp, [act] {
        auto* dialog = qobject_cast<PrintSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no print set-up dialog shown";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        act(*dialog);
    });
}

TEST(QtDialogs, PrintSetupConfirmsAPrinterPaperAndOrientation) {
    QPrinter printer(QPrinter::HighResolution);
    QtDialogs dialogs;
    QString title;
    QStringList buttons;
    bool pdfListed = false, okWithoutFile = true;
    // Picks the PDF entry and checks that OK is disabled while the file name is empty. It then
    // sets a file, A5 and landscape, and confirms.
    onPrintSetup([&](PrintSetupDialog& dialog) {
        title = dialog.windowTitle();
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        pdfListed = dialog.printerBox->findText(PrintSetupDialog::pdfEntry()) >= 0;
        dialog.printerBox->setCurrentIndex(
            dialog.printerBox->findText(PrintSetupDialog::pdfEntry()));
        dialog.fileEdit->clear();
        okWithoutFile = dialog.okButton->isEnabled();
        dialog.fileEdit->setText("/tmp/chosen.pdf");
        // The paper list carries QPageSize ids as item data, so findData locates A5 by its id.
        dialog.paperBox->setCurrentIndex(
            dialog.paperBox->findData(QVariant::fromValue(QPageSize::A5)));
        dialog.landscape->setChecked(true);
        dialog.okButton->click();
    });
    // OK makes printSetup return true and write the dialog's choices into the printer.
    EXPECT_TRUE(dialogs.printSetup(printer));
    EXPECT_EQ(title, "Print Setup");
    // It confirms a choice: its button does not say Print.
    EXPECT_TRUE(buttons.contains("OK"));
    EXPECT_FALSE(buttons.contains("&Print"));
    EXPECT_TRUE(pdfListed);
    EXPECT_FALSE(okWithoutFile);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/chosen.pdf");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(QtDialogs, PrintSetupOffersOnlyWhatPrintHonours) {
    // Print always prints the whole document once over the whole printable area: a page range,
    // copies or margins there would do nothing.
    PrintSetupDialog dialog;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/shown.pdf");
    dialog.setFrom(printer);
    dialog.show();
    // QSpinBox and QAbstractSpinBox are both checked. The second also covers double and date-time
    // spin boxes.
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QAbstractSpinBox*>().isEmpty());
    EXPECT_EQ(dialog.printerBox->currentText(), PrintSetupDialog::pdfEntry());
    EXPECT_EQ(dialog.fileEdit->text(), "/tmp/shown.pdf");
    EXPECT_GE(dialog.paperBox->count(), 4);
    // Every control shown; the dialog no larger than they need.
    for (QWidget* control :
         std::initializer_list<QWidget*>{dialog.printerBox, dialog.fileEdit, dialog.paperBox,
                                         dialog.portrait, dialog.landscape, dialog.okButton})
        EXPECT_TRUE(control->isVisible());
    // A size equal to sizeHint means the shown dialog was not stretched beyond what its layout
    // asks for.
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
}

TEST(QtDialogs, CancellingPrintSetupKeepsThePrinter) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/kept.pdf");
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout layout = printer.pageLayout();
    QtDialogs dialogs;
    // Changes file, paper and orientation in the dialog, then rejects it. None of these changes
    // may reach the printer.
    onPrintSetup([](PrintSetupDialog& dialog) {
        dialog.fileEdit->setText("/tmp/other.pdf");
        dialog.paperBox->setCurrentIndex(
            dialog.paperBox->findData(QVariant::fromValue(QPageSize::Letter)));
        dialog.portrait->setChecked(true);
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.printSetup(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/kept.pdf");
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(layout));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // A printer without a file stays one.
    QPrinter none(QPrinter::HighResolution);
    // The second half rests on a fresh printer being in PDF format with no file name, so an ASSERT
    // stops the test if it is not.
    ASSERT_EQ(none.outputFormat(), QPrinter::PdfFormat);
    onPrintSetup([](PrintSetupDialog& dialog) {
        dialog.fileEdit->setText("/tmp/picked.pdf");
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.printSetup(none));
    EXPECT_EQ(none.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(none.outputFileName(), "");
}

// Each message box and dialog of the program is wide enough for its whole title on a desktop's
// frame, as the window manager draws it.
TEST(QtDialogs, EveryDialogIsWideEnoughForItsTitle) {
    FontDialog font;
    PrintSetupDialog printSetup;
    TFindDialog find(nullptr);
    TReplaceDialog replace(nullptr);
    const auto unsuccessful = QtDialogs::makeMessageBox(
        "Search Unsuccessful.", "Result of FindText", Dialogs::MB_OK, nullptr);
    const auto error = QtDialogs::makeMessageBox("Floating point overflow.", "Zarvel Converter",
                                                 Dialogs::MB_OK | Dialogs::MB_ICONERROR, nullptr);
    const auto question = QtDialogs::makeMessageBox(
        "Save changes to untitled.rtf ?", "Confirmation", Dialogs::MB_YESNOCANCEL, nullptr);
    // Only the font and print set-up dialogs go through fitTitle here. The find and replace
    // dialogs and the message boxes are checked as they are built.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&font, &printSetup})
        fitTitle(*dialog);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{unsuccessful.get(), error.get(), question.get(), &font,
                                         &printSetup, &find, &replace}) {
        dialog->show();
        const QString title = dialog->windowTitle();
        // titleWidth is the width a frame needs to show the whole title.
        EXPECT_GE(dialog->width(), titleWidth(title)) << title.toStdString();
        dialog->close();
    }
    // The room for the frame's icon and buttons comes on top of the title's text in bold.
    QFont bold = QApplication::font();
    bold.setBold(true);
    // More than 100 pixels beyond the bold text shows that titleWidth counts the frame's own
    // controls.
    EXPECT_GT(titleWidth("Result of FindText"),
              QFontMetrics(bold).horizontalAdvance("Result of FindText") + 100);
}

} // namespace
