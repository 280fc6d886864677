// Drives the Scratchpad of the main window with the steps of a script read from standard input
// and prints, after each step, what the Scratchpad shows as one JSON line.
#include "common/inifile.h"
#include "rtf/attributes.h"
#include "scratchpad/document.h"
#include "scratchpad/format.h"
#include "shell/application.h"
#include "shell/zarvelf.h"
#include "tests/support/scripteddialogs.h"
#include "tools/padkeys/script.h"
#include "tools/windowdriver/windowdriver.h"
#include "widgets/finddialog.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <iostream>
#include <optional>
#include <string>

namespace {

using namespace padscript;

struct Session {
    TForm1& form;
    WindowDriver& driver;
    ScriptedDialogs& dialogs;
    QString startDir;
    // Where the dialogs' calls of the current step begin.
    std::size_t shownFrom = 0;
};

// Runs a step with its TEXT; returns false, having done nothing, when TEXT does not fit it.
using StepFunction = bool (*)(Session&, const QString& text);

struct Control {
    const char* name;
    QWidget* (*widget)(TForm1&);
};

const Control Clickable[] = {
    {"boldbut", [](TForm1& f) -> QWidget* { return f.boldbut; }},
    {"italicbut", [](TForm1& f) -> QWidget* { return f.italicbut; }},
    {"underlinebut", [](TForm1& f) -> QWidget* { return f.underlinebut; }},
    {"bulletbut", [](TForm1& f) -> QWidget* { return f.bulletbut; }},
    {"leftjusbut", [](TForm1& f) -> QWidget* { return f.leftjusbut; }},
    {"centjusbut", [](TForm1& f) -> QWidget* { return f.centjusbut; }},
    {"rightjusbut", [](TForm1& f) -> QWidget* { return f.rightjusbut; }},
    {"colorbut", [](TForm1& f) -> QWidget* { return f.colorbut; }},
};

// Anchor and caret clamped to the text; the editor is told only of a real move, so that it
// reports a selection change only then.
void setSelection(Session& s, qint64 anchor, qint64 position) {
    QTextEdit* editor = s.form.editor;
    const qint64 end = editor->document()->characterCount() - 1;
    QTextCursor cursor = editor->textCursor();
    anchor = std::min(anchor, end);
    position = std::min(position, end);
    if (cursor.anchor() == anchor && cursor.position() == position) return;
    cursor.setPosition(int(anchor));
    cursor.setPosition(int(position), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

bool typeStep(Session& s, const QString& text) {
    s.driver.focusByClick(s.form.editor);
    s.driver.typeText(unescape(text));
    return true;
}

bool caretStep(Session& s, const QString& text) {
    const std::optional<int> offset = parseCount(text);
    if (!offset) return false;
    setSelection(s, *offset, *offset);
    return true;
}

bool selectStep(Session& s, const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != 2) return false;
    const std::optional<int> start = parseCount(words[0]), length = parseCount(words[1]);
    if (!start || !length) return false;
    setSelection(s, *start, qint64(*start) + *length);
    return true;
}

bool keyStep(Session& s, const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
    s.driver.typeKey(sequence[0]);
    return true;
}

bool menuStep(Session& s, const QString& text) {
    QAction* item = s.driver.menuItem(text.toStdString());
    if (!item) return false;
    s.driver.choose(item);
    return true;
}

bool clickStep(Session& s, const QString& text) {
    for (const Control& control : Clickable) {
        if (text != QLatin1String(control.name)) continue;
        s.driver.click(control.widget(s.form));
        return true;
    }
    return false;
}

bool colorStep(Session& s, const QString& text) {
    for (QAction* item : s.form.colorpop->actions()) {
        if (item->text() != text) continue;
        s.driver.choose(item);
        return true;
    }
    return false;
}

bool sizeStep(Session& s, const QString& text) {
    QLineEdit* box = s.form.fontsize;
    s.driver.focusByClick(box);
    box->selectAll();
    s.driver.typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    s.driver.typeText(unescape(text));
    return true;
}

bool sizekeyStep(Session& s, const QString& text) {
    const Qt::Key key = text == QLatin1String("Up")       ? Qt::Key_Up
                        : text == QLatin1String("Down")   ? Qt::Key_Down
                        : text == QLatin1String("Return") ? Qt::Key_Return
                                                          : Qt::Key_unknown;
    if (key == Qt::Key_unknown) return false;
    s.driver.focusByClick(s.form.fontsize);
    s.driver.typeKey(QKeyCombination(key));
    return true;
}

// The find and replace dialogs' controls, reachable only while their dialog is open.
template <class Widget> using DialogControl = Widget* (*)(TForm1&);

template <class Widget> Widget* openControl(Session& s, DialogControl<Widget> control) {
    Widget* widget = control(s.form);
    return widget->window()->isVisible() ? widget : nullptr;
}

bool fieldStep(Session& s, const QString& text, DialogControl<QLineEdit> control) {
    QLineEdit* field = openControl(s, control);
    if (!field) return false;
    field->activateWindow();
    s.driver.focusByClick(field);
    field->selectAll();
    s.driver.typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    s.driver.typeText(unescape(text));
    return true;
}

bool tickStep(Session& s, const QString& text, DialogControl<QCheckBox> control) {
    QCheckBox* box = openControl(s, control);
    const bool on = text == QLatin1String("on");
    if (!box || (!on && text != QLatin1String("off"))) return false;
    if (box->isChecked() != on) s.driver.click(box);
    return true;
}

template <class Button>
bool pressStep(Session& s, const QString& text, DialogControl<Button> control) {
    Button* button = openControl(s, control);
    if (!button || !text.isEmpty()) return false;
    s.driver.click(button);
    return true;
}

#define PADKEYS_FIELD(form, member) [](TForm1& f) { return f.form->member; }
const struct {
    const char* name;
    StepFunction run;
} DialogSteps[] = {
    {"find.text",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(finddlg, findEdit));
     }},
    {"replace.text",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(replacedlg, findEdit));
     }},
    {"replace.with",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(replacedlg, replaceEdit));
     }},
    {"find.case",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(finddlg, matchCase));
     }},
    {"find.word",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(finddlg, wholeWord));
     }},
    {"replace.case",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(replacedlg, matchCase));
     }},
    {"replace.word",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(replacedlg, wholeWord));
     }},
    {"find.up",
     [](Session& s, const QString& t) {
         return pressStep<QRadioButton>(s, t, PADKEYS_FIELD(finddlg, up));
     }},
    {"find.down",
     [](Session& s, const QString& t) {
         return pressStep<QRadioButton>(s, t, PADKEYS_FIELD(finddlg, down));
     }},
    {"find.next",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t, PADKEYS_FIELD(finddlg, findNextButton));
     }},
    {"replace.next",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t, PADKEYS_FIELD(replacedlg, findNextButton));
     }},
    {"replace.one",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t, PADKEYS_FIELD(replacedlg, replaceButton));
     }},
    {"replace.all",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t, PADKEYS_FIELD(replacedlg, replaceAllButton));
     }},
};
#undef PADKEYS_FIELD

bool answerStep(Session& s, const QString& text) {
    const std::optional<Answer> answer = parseAnswer(text);
    if (!answer) return false;
    s.dialogs.queue(*answer);
    return true;
}

bool quitStep(Session& s, const QString& text) {
    if (!text.isEmpty()) return false;
    s.form.close();
    return true;
}

const struct {
    const char* name;
    StepFunction run;
} Steps[] = {
    {"type", typeStep},       {"caret", caretStep},   {"select", selectStep}, {"key", keyStep},
    {"menu", menuStep},       {"click", clickStep},   {"color", colorStep},   {"size", sizeStep},
    {"sizekey", sizekeyStep}, {"answer", answerStep}, {"quit", quitStep},
};

StepFunction findStep(const QString& name) {
    for (const auto& step : Steps)
        if (name == QLatin1String(step.name)) return step.run;
    for (const auto& step : DialogSteps)
        if (name == QLatin1String(step.name)) return step.run;
    return nullptr;
}

std::string remembered(const Session& s) {
    // No value read from the file can hold a line break, so this default marks a missing key.
    const QString missing = QStringLiteral("\n");
    const QString value =
        IniFile(QDir(s.startDir).filePath(TForm1::SettingsFileName))
            .readString(settingskeys::Section, settingskeys::DocumentName, missing);
    return value == missing ? "null" : jsonString(value);
}

std::string tools(const TForm1& f) {
    JsonObject tools;
    const std::pair<const char*, TSpeedButton*> buttons[] = {
        {"bold", f.boldbut},      {"italic", f.italicbut}, {"underline", f.underlinebut},
        {"bullet", f.bulletbut},  {"left", f.leftjusbut},  {"center", f.centjusbut},
        {"right", f.rightjusbut},
    };
    for (const auto& [name, button] : buttons)
        tools.add(name, jsonBool(button->down()));
    return tools.add("size", jsonString(f.fontsize->text())).text();
}

QString alignmentName(rtf::Align align) {
    return QString::fromLatin1(rtf::AlignNames[int(align)]);
}

std::string format(const TForm1& f) {
    const QTextEdit& editor = *f.editor;
    const format::ToolState state = format::readToolState(editor.textCursor());
    const QColor colour =
        state.colour.isValid() ? state.colour : editor.palette().color(QPalette::Text);
    return JsonObject()
        .add("bold", jsonBool(state.bold))
        .add("italic", jsonBool(state.italic))
        .add("underline", jsonBool(state.underline))
        .add("strikeout", jsonBool(state.strikeOut))
        .add("size", jsonNumber(state.pointSize))
        .add("color", jsonString(colour.name(QColor::HexRgb)))
        .add("face", jsonString(state.face))
        .add("bullet", jsonBool(state.bullet))
        .add("align", jsonString(alignmentName(state.align)))
        .text();
}

std::string report(const Session& s, const QString& line) {
    const TForm1& f = s.form;
    const QTextCursor cursor = f.editor->textCursor();
    std::vector<std::string> messages, errors;
    const std::vector<DialogCall>& calls = s.dialogs.calls();
    for (std::size_t i = s.shownFrom; i < calls.size(); ++i) {
        const DialogCall& call = calls[i];
        if (call.kind == Dialogs::Kind::MessageBox) {
            messages.push_back(JsonObject()
                                   .add("caption", jsonString(call.caption))
                                   .add("text", jsonString(call.text))
                                   .text());
        } else if (call.kind == Dialogs::Kind::ErrorReport) {
            // The message as raised, without the "." the report adds.
            errors.push_back(jsonString(call.text.chopped(1)));
        }
    }
    const QWidget* focused = QApplication::focusWidget();
    return JsonObject()
        .add("step", jsonString(line))
        .add("text", jsonString(f.editor->toPlainText()))
        .add("selStart", std::to_string(cursor.selectionStart()))
        .add("selLength", std::to_string(cursor.selectionEnd() - cursor.selectionStart()))
        .add("modified", jsonBool(f.editor->document()->isModified()))
        .add("caption", jsonString(f.edgroup->title()))
        .add("document", jsonString(f.document->DocumentName))
        .add("remembered", remembered(s))
        .add("messages", jsonArray(messages))
        .add("errors", jsonArray(errors))
        .add("focus", focused && !focused->objectName().isEmpty()
                          ? jsonString(focused->objectName())
                          : "null")
        .add("open", jsonBool(f.isVisible()))
        .add("tools", tools(f))
        .add("format", format(f))
        .text();
}

int stop(const QString& message, int status) {
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::cerr << "padkeys: " << line.toStdString() << std::endl;
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<QString> dirArg;
    if (args.size() == 2 && args[0] == "--dir") {
        dirArg = QString::fromLocal8Bit(args[1].c_str());
    } else if (!args.empty()) {
        return stop(QStringLiteral("usage: padkeys [--dir DIR] < STEPS"), 2);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the JSON lines are the tool's output; the platform's chatter is dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toLocal8Bit().constData() << '\n';
    });

    // The window keeps its settings in the current directory at start-up.
    std::optional<QTemporaryDir> temporary;
    QString startDir;
    if (dirArg) {
        startDir = *dirArg;
        if (!QDir().mkpath(startDir))
            return stop(QStringLiteral("cannot create the directory %1").arg(startDir), 1);
    } else {
        temporary.emplace();
        if (!temporary->isValid())
            return stop(QStringLiteral("cannot create a temporary directory"), 1);
        startDir = temporary->path();
    }
    if (!QDir::setCurrent(startDir))
        return stop(QStringLiteral("cannot change to the directory %1").arg(startDir), 1);
    startDir = QDir::currentPath();

    // The dialogs outlive the application object, which may report to them until its end. A
    // dialog that finds no answer queued ends the run.
    ScriptedDialogs dialogs(ScriptedDialogs::WhenEmpty::Fail, startDir);
    int qtArgc = 1;
    Application app(qtArgc, argv);
    app.setDialogs(&dialogs);
    prepareApplication(app);
    TTimer::setManualClock(true);

    TForm1 form(dialogs);
    WindowDriver::start(form);
    if (dialogs.failure()) return stop(*dialogs.failure(), 2);
    WindowDriver driver(form);
    Session session{form, driver, dialogs, startDir, dialogs.calls().size()};

    for (std::string input; std::getline(std::cin, input);) {
        QString line = QString::fromStdString(input);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const std::optional<StepLine> step = splitStep(line);
        if (!step) continue;
        const StepFunction run = findStep(step->name);
        if (!run) return stop(QStringLiteral("unknown step: %1").arg(line), 2);
        if (!run(session, step->text)) return stop(QStringLiteral("bad step: %1").arg(line), 2);
        QApplication::processEvents();
        if (dialogs.failure()) return stop(*dialogs.failure(), 2);
        std::cout << report(session, line) << std::endl;
        session.shownFrom = dialogs.calls().size();
        // Steps come from a person: the window's timers tick in between.
        driver.elapse();
    }
    return 0;
}
