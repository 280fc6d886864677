// Presses calculator keys and conversions on the main window and prints, after each key, the
// display, the memory label and the error report the key raised, as JSON lines; the step
// "tape" prints the calculation tape's lines instead.
#include "calculator/calcpanel.h"
#include "shell/application.h"
#include "shell/zarvelf.h"
#include "tools/windowdriver/windowdriver.h"

#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Among the keys, the step that prints the tape.
constexpr std::string_view TapeStep = "tape";

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> keys(argv + 1, argv + argc);
    if (keys.empty())
        for (std::string k; std::cin >> k;)
            keys.push_back(k);
    for (const std::string& key : keys) {
        if (key != TapeStep && !WindowDriver::isKnown(key)) {
            std::cerr << "calckeys: unknown key " << key << '\n';
            return 2;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the JSON lines are the tool's output; the platform's chatter is dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toLocal8Bit().constData() << '\n';
    });
    int qtArgc = 1;
    Application app(qtArgc, argv);
    // The window keeps its settings in the current directory; the tool leaves the user's alone.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        std::cerr << "calckeys: cannot create a working directory\n";
        return 1;
    }
    prepareApplication(app);
    TTimer::setManualClock(true);

    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    WindowDriver::start(form);
    dialogs.clear();
    WindowDriver driver(form);
    const QLabel* display = driver.control<QLabel>("display");
    const QLabel* memory = driver.control<QLabel>("memlabel");

    for (const std::string& key : keys) {
        if (key == TapeStep) {
            std::cout << "{\"key\":" << jsonString(key) << ",\"tape\":[";
            const char* separator = "";
            for (const std::string& line : form.calculator().tape().lines()) {
                std::cout << separator << jsonString(line);
                separator = ",";
            }
            std::cout << "]}\n";
            continue;
        }
        const std::size_t reportsBefore = dialogs.errorReports().size();
        driver.press(key);
        const QStringList reports = dialogs.errorReports();
        std::string error = "null";
        if (std::size_t(reports.size()) > reportsBefore) {
            QString message = reports.back();
            if (message.endsWith(QLatin1Char('.'))) message.chop(1);
            error = jsonString(message.toStdString());
        }
        std::cout << "{\"key\":" << jsonString(key)
                  << ",\"display\":" << jsonString(display->text().toStdString())
                  << ",\"memory\":" << jsonString(memory->text().toStdString())
                  << ",\"error\":" << error << "}\n";
        // Keys come from a person: the key feedback and conversion timers tick in between.
        driver.elapse();
    }
    return 0;
}
