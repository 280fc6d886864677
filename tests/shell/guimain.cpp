// Main of the GUI tests: one application on the offscreen platform, timers driven by hand,
// and every test in a fresh temporary directory.
#include "shell/application.h"

#include "widgets/timer.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
