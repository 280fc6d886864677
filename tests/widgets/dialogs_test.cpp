#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/qtdialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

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

INSTANTIATE_TEST_SUITE_P(Handlers, Guard, testing::ValuesIn(GuardCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST(Guard, WrapsConnectedHandlers) {
    ScriptedDialogs dialogs;
    QAction action;
    action.setCheckable(true);
    QList<bool> toggles;
    QObject::connect(&action, &QAction::toggled, &action,
                     guard(dialogs, [&](bool on) { toggles << on; }));
    QObject::connect(&action, &QAction::triggered, &action,
                     guard(dialogs, [] { throw AppError("Cannot open file /x.rtf"); }));
    action.trigger();
    EXPECT_EQ(toggles, QList<bool>{true});
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Cannot open file /x.rtf."});
}

TEST(Guard, WithoutDialogsTheErrorStillStops) {
    EXPECT_FALSE(guarded(nullptr, [] { throw AppError("lost"); }));
}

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
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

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
        std::sort(seen.buttons.begin(), seen.buttons.end());
        seen.defaultButton = box->standardButton(box->defaultButton());
        box->button(press)->click();
    });
}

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

// Filters separated by ";;" are offered one by one; the save dialog adds the default suffix.
TEST(QtDialogs, FileDialogsOfferEachFilterOfTheList) {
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
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog shown";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            offered = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        const FileDialogRequest request{"Title", c.filter, {}, "rtf"};
        const std::optional<QString> chosen = c.mode == QFileDialog::AcceptOpen
                                                  ? dialogs.openFileName(request)
                                                  : dialogs.saveFileName(request);
        EXPECT_FALSE(chosen) << c.filter.toStdString();
        EXPECT_EQ(offered, c.offered) << c.filter.toStdString();
        EXPECT_EQ(suffix, c.suffix) << c.filter.toStdString();
    }
}

// Acts on Qt's print dialog when the next event loop turn shows it.
void onPrintDialog(std::function<void(QPrintDialog&)> act) {
    QTimer::singleShot(0, qApp, [act] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no print dialog shown";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        act(*dialog);
    });
}

TEST(QtDialogs, PrintSetupIsQtsPrintDialogConfirmingAChoice) {
    QPrinter printer(QPrinter::HighResolution);
    QtDialogs dialogs;
    QString title;
    QStringList buttons;
    bool pdfListed = false;
    onPrintDialog([&](QPrintDialog& dialog) {
        title = dialog.windowTitle();
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        auto* list = dialog.findChild<QComboBox*>("printers");
        auto* file = dialog.findChild<QLineEdit*>("filename");
        if (!list || !file) return dialog.reject();
        pdfListed = list->findText("Print to File (PDF)") >= 0;
        list->setCurrentIndex(list->findText("Print to File (PDF)"));
        file->setText("/tmp/chosen.pdf");
        dialog.accept();
    });
    EXPECT_TRUE(dialogs.printSetup(printer));
    EXPECT_EQ(title, "Print Setup");
    // It confirms a choice: its button does not say Print.
    EXPECT_TRUE(buttons.contains("OK"));
    EXPECT_FALSE(buttons.contains("&Print"));
    EXPECT_TRUE(pdfListed);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/chosen.pdf");
}

TEST(QtDialogs, PrintSetupOffersPaperAndOrientationButNoMargins) {
    // Print always uses the whole printable area: margins there would do nothing.
    QPrinter printer(QPrinter::HighResolution);
    QtDialogs dialogs;
    bool marginsShown = true, orientationShown = false, paperShown = false;
    onPrintDialog([&](QPrintDialog& dialog) {
        auto* properties = dialog.findChild<QPushButton*>("properties");
        if (!properties) return dialog.reject();
        QTimer::singleShot(0, qApp, [&] {
            QWidget* page = QApplication::activeModalWidget();
            if (!page || page == &dialog) return dialog.reject();
            const auto shown = [page](const char* name) {
                QWidget* field = page->findChild<QWidget*>(name);
                return field && field->isVisibleTo(page);
            };
            marginsShown = shown("topMargin") || shown("leftMargin");
            orientationShown = shown("landscape");
            paperShown = shown("pageSizeCombo");
            page->close();
            dialog.reject();
        });
        properties->click();
    });
    EXPECT_FALSE(dialogs.printSetup(printer));
    EXPECT_FALSE(marginsShown);
    EXPECT_TRUE(orientationShown);
    EXPECT_TRUE(paperShown);
}

TEST(QtDialogs, CancellingPrintSetupPutsThePrinterBack) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/kept.pdf");
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCopyCount(2);
    const QPageLayout layout = printer.pageLayout();
    QtDialogs dialogs;
    onPrintDialog([&printer](QPrintDialog& dialog) {
        // What Qt's dialog does at once when another entry of its list is picked (measured
        // with a CUPS printer: it becomes a PDF printer without a file), and more.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setCopyCount(1);
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.printSetup(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/kept.pdf");
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(layout));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.copyCount(), 2);

    // A printer without a file stays one (an empty name must not make it a system printer).
    QPrinter none(QPrinter::HighResolution);
    ASSERT_EQ(none.outputFormat(), QPrinter::PdfFormat);
    onPrintDialog([&none](QPrintDialog& dialog) {
        none.setOutputFileName("/tmp/picked.pdf");
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.printSetup(none));
    EXPECT_EQ(none.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(none.outputFileName(), "");
}

} // namespace
