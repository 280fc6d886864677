// Main of the GUI tests: one application on the offscreen platform, timers driven by hand,
// and every test in a fresh temporary directory.
#include "shell/application.h"

#include "widgets/timer.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test prints on the machine's printers: the print system is out of reach, as on a
    // machine without one, and a printer made in a test is a PDF printer without a file.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    // The offscreen platform warns about every window it cannot size; nothing to act on.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints"))) previous(type, context, text);
        });
    Application app(argc, argv);
    prepareApplication(app);
    TTimer::setManualClock(true);
    return RUN_ALL_TESTS();
}
