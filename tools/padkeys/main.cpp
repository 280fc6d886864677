// Drives the Scratchpad of the main window with the steps of a script read from standard input
// and prints, after each step, what the Scratchpad shows as one JSON line.
#include "common/inifile.h"
#include "rtf/attributes.h"
#include "scratchpad/document.h"
#include "scratchpad/format.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/application.h"
#include "shell/zarvelf.h"
#include "tests/support/scripteddialogs.h"
#include "tools/padkeys/script.h"
#include "tools/padkeys/steps.h"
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

// Everything a step needs. The referenced objects all live in main's frame and outlive the step
// loop.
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

// The answer is only queued: it waits for the next dialog to open, so it must come before the step
// that opens that dialog.
bool answerStep(Session& s, const QString& text) {
    const std::optional<Answer> answer = parseAnswer(text);
    if (!answer) return false;
    s.dialogs.queue(*answer);
    return true;
}

// "quit" takes no text, so "quit now" is BadText. After closing, the report's "open" field reads
// false.
bool quitStep(Session& s, const QString& text) {
    if (!text.isEmpty()) return false;
    s.form.close();
    return true;
}

// The steps of the tool's own; the window's are padscript::runWindowStep's.
const struct {
    const char* name;
    StepFunction run;
} OwnSteps[] = {
    {"answer", answerStep},
    {"quit", quitStep},
};

// The tool's own names are checked first. Any other name goes to runWindowStep, whose result,
// Unknown included, is passed back unchanged.
StepResult runStep(Session& s, const QString& name, const QString& text) {
    for (const auto& step : OwnSteps)
        if (name == QLatin1String(step.name))
            return step.run(s, text) ? StepResult::Done : StepResult::BadText;
    return runWindowStep(s.form, s.driver, name, text);
}

std::string remembered(const Session& s) {
    // No value read from the file can hold a line break, so this default marks a missing key.
    const QString missing = QStringLiteral("\n");
    const QString value =
        IniFile(QDir(s.startDir).filePath(TForm1::SettingsFileName))
            .readString(settingskeys::Section, settingskeys::DocumentName, missing);
    // The settings file is read again at every step, so a document name saved by this step shows
    // at once. An absent key gives null, not a string.
    return value == missing ? "null" : jsonString(value);
}

// Reports the pressed state of each toolbar button under the short name on the left, plus the font
// size box's text as "size".
std::string tools(const Session& s) {
    JsonObject tools;
    const std::pair<const char*, const char*> buttons[] = {
        {"bold", "boldbut"},      {"italic", "italicbut"}, {"underline", "underlinebut"},
        {"bullet", "bulletbut"},  {"left", "leftjusbut"},  {"center", "centjusbut"},
        {"right", "rightjusbut"},
    };
    for (const auto& [name, button] : buttons)
        tools.add(name, jsonBool(s.driver.control<TSpeedButton>(button)->down()));
    // add returns the same object, so "size" is appended after the seven buttons.
    return tools.add("size", jsonString(s.driver.control<QLineEdit>("fontsize")->text())).text();
}

// Indexes AlignNames by the enum's value, so the table's order must follow rtf::Align.
QString alignmentName(rtf::Align align) {
    return QString::fromLatin1(rtf::AlignNames[int(align)]);
}

std::string format(const ScratchpadPane& pane) {
    const format::ToolState state = pane.formatAtCaret();
    // An invalid colour at the caret stands for the automatic colour. Replacing it keeps "color" a
    // "#rrggbb" string in every report.
    const QColor colour = state.colour.isValid() ? state.colour : pane.automaticColour();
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

// Builds one JSON line for a step: the step as typed, the pane's text, selection, modified state,
// caption and document, the remembered name, the dialogs shown, focus, window state, tools and
// caret format.
std::string report(const Session& s, const QString& line) {
    const TForm1& f = s.form;
    const ScratchpadPane& pane = f.scratchpad();
    const ScratchpadPane::Selection selection = pane.selection();
    std::vector<std::string> messages, errors;
    const std::vector<DialogCall>& calls = s.dialogs.calls();
    // Only dialog calls made since shownFrom count, that is, those made during this step. main
    // moves shownFrom on after each report.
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
    // focus is null both when nothing has focus and when the focused widget has no object name.
    const QWidget* focused = QApplication::focusWidget();
    return JsonObject()
        .add("step", jsonString(line))
        .add("text", jsonString(pane.notes().toPlainText()))
        .add("selStart", std::to_string(selection.start()))
        .add("selLength", std::to_string(selection.end() - selection.start()))
        .add("modified", jsonBool(pane.notes().isModified()))
        .add("caption", jsonString(pane.caption()))
        .add("document", jsonString(pane.notesDocument().DocumentName))
        .add("remembered", remembered(s))
        .add("messages", jsonArray(messages))
        .add("errors", jsonArray(errors))
        .add("focus", focused && !focused->objectName().isEmpty()
                          ? jsonString(focused->objectName())
                          : "null")
        .add("open", jsonBool(f.isVisible()))
        .add("tools", tools(s))
        .add("format", format(pane))
        .text();
}

// Line breaks become spaces so the message stays on one stderr line. The status is returned for
// main to return.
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
    // The only accepted arguments are "--dir DIR". Anything else prints the usage and gives status
    // 2.
    if (args.size() == 2 && args[0] == "--dir") {
        dirArg = QString::fromLocal8Bit(args[1].c_str());
    } else if (!args.empty()) {
        return stop(QStringLiteral("usage: padkeys [--dir DIR] < STEPS"), 2);
    }

    // Uses the offscreen platform unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the JSON lines are the tool's output; the platform's chatter is dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toLocal8Bit().constData() << '\n';
    });

    // The window keeps its settings in the current directory at start-up.
    std::optional<QTemporaryDir> temporary;
    QString startDir;
    // A given directory is created if needed and kept afterwards. Otherwise a temporary directory
    // is used, and it is removed when temporary is destroyed as main returns.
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
    // Makes startDir absolute. With "--dir out", resolving the relative "out" again from inside it
    // would mean out/out.
    startDir = QDir::currentPath();

    // The dialogs outlive the application object, which may report to them until its end. A
    // dialog that finds no answer queued ends the run.
    ScriptedDialogs dialogs(ScriptedDialogs::WhenEmpty::Fail, startDir);
    // Qt sees only the program name. qtArgc must outlive app, which is why it is a named local.
    int qtArgc = 1;
    Application app(qtArgc, argv);
    app.setDialogs(&dialogs);
    prepareApplication(app);
    // Timers run on the manual clock, which driver.elapse() advances after each step, so output
    // does not depend on real time.
    TTimer::setManualClock(true);

    TForm1 form(dialogs);
    WindowDriver::start(form);
    // Start-up may already open a dialog. With no answer queued, that fails the run with status 2
    // before any step.
    if (dialogs.failure()) return stop(*dialogs.failure(), 2);
    WindowDriver driver(form);
    // shownFrom starts past the calls made during start-up, so they are not reported with the
    // first step.
    Session session{form, driver, dialogs, startDir, dialogs.calls().size()};

    for (std::string input; std::getline(std::cin, input);) {
        QString line = QString::fromStdString(input);
        // Accepts scripts with CRLF line ends.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const std::optional<StepLine> step = splitStep(line);
        // Blank lines and '#' comment lines run nothing and print no report.
        if (!step) continue;
        switch (runStep(session, step->name, step->text)) {
        case StepResult::Unknown:
            return stop(QStringLiteral("unknown step: %1").arg(line), 2);
        case StepResult::BadText:
            return stop(QStringLiteral("bad step: %1").arg(line), 2);
        case StepResult::Done:
            break;
        }
        // Posted events are handled before the report so it shows their effect. The failure check
        // comes after, since those events may open dialogs.
        QApplication::processEvents();
        if (dialogs.failure()) return stop(*dialogs.failure(), 2);
        std::cout << report(session, line) << std::endl;
        session.shownFrom = dialogs.calls().size();
        // Steps come from a person: the window's timers tick in between.
        driver.elapse();
    }
    return 0;
}
