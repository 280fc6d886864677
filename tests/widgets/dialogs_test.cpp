#include "common/apperror.h"
#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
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

const GuardCase guardCases[] = {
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

INSTANTIATE_TEST_SUITE_P(Handlers, Guard, testing::ValuesIn(guardCases),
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

TEST_P(MessageBoxDefault, AnswersTheDefaultButtonUnscripted) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(dialogs.messageBox("Save changes to a.rtf ?", "Scratchpad", GetParam().flags),
              GetParam().answer);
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

TEST(ScriptedDialogs, AnswersInOrderThenDefaults) {
    ScriptedDialogs dialogs;
    dialogs.script(Dialogs::MessageBoxKind, Dialogs::IDNO);
    dialogs.script(Dialogs::MessageBoxKind, Dialogs::IDCANCEL);
    const unsigned flags = Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION;
    EXPECT_EQ(dialogs.messageBox("Save changes to a.rtf ?", "Scratchpad", flags), Dialogs::IDNO);
    dialogs.errorReport("In between");
    EXPECT_EQ(dialogs.messageBox("Save changes to b.rtf ?", "Scratchpad", flags),
              Dialogs::IDCANCEL);
    EXPECT_EQ(dialogs.messageBox("Save changes to c.rtf ?", "Scratchpad", flags), Dialogs::IDYES);
    ASSERT_EQ(dialogs.calls().size(), 4u);
    const DialogCall& first = dialogs.calls()[0];
    EXPECT_EQ(first.kind, Dialogs::MessageBoxKind);
    EXPECT_EQ(first.text, "Save changes to a.rtf ?");
    EXPECT_EQ(first.caption, "Scratchpad");
    EXPECT_EQ(first.flags, flags);
    EXPECT_EQ(first.answer.toInt(), Dialogs::IDNO);
    EXPECT_EQ(dialogs.calls()[1].kind, Dialogs::ErrorReportKind);
    dialogs.clear();
    EXPECT_TRUE(dialogs.calls().empty());
}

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

} // namespace
