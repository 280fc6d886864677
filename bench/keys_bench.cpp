// Presses calculator keys and conversions on the main window (offscreen platform) as calckeys
// does, and reports the median time per key with the calculation tape's window hidden and
// shown, in alternate rounds. Against an older build, time calckeys over the same keys.
//
//   keys_bench [ROUNDS [KEYS]]     default: 9 rounds of 20,000 keys each way
#include "calculator/calcpanel.h"
#include "shell/application.h"
#include "shell/zarvelf.h"
#include "tests/support/scripteddialogs.h"
#include "tools/windowdriver/windowdriver.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Typing, chained operators, a result, functions, memory, a conversion and Clear: every kind of
// line the tape prints, and keys that print none.
const std::vector<std::string> Cycle = {"1", "2",    "+",   "3",  "4",      "*", "5",
                                        "=", "sqrt", "MS",  "M+", "incm:R", "/", "7",
                                        "=", "+/-",  "1/x", "%",  "Clear",  "6", "."};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Microseconds per key over count keys of the cycle.
double timeKeys(WindowDriver& driver, int count) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        driver.press(Cycle[std::size_t(i) % Cycle.size()]);
        driver.elapse();
    }
    return double(clock.nsecsElapsed()) / 1000.0 / count;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    Application app(qtArgc, argv);
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) return 1;
    prepareApplication(app);
    TTimer::setManualClock(true);

    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    WindowDriver::start(form);
    WindowDriver driver(form);
    QAction* showTape = driver.menuItem("showtape");
    // A first round that nobody counts, so that both series start warm.
    timeKeys(driver, count / 10);

    std::vector<double> hidden, shown;
    for (int round = 0; round < rounds; ++round) {
        hidden.push_back(timeKeys(driver, count));
        showTape->trigger();
        shown.push_back(timeKeys(driver, count));
        showTape->trigger();
    }
    std::printf("per key, median of %d rounds of %d keys: tape hidden %.1f us, shown %.1f us "
                "(ratio %.2f)\n",
                rounds, count, median(hidden), median(shown),
                median(hidden) > 0 ? median(shown) / median(hidden) : 0);
    return dialogs.errorReports().isEmpty() ? 0 : 1;
}
