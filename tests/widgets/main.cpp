// Main of the Qt tests without a window (widgets, Scratchpad): one application on the
// offscreen platform, working in a throwaway folder.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test prints on the machine's printers: the print system is out of reach, as on a
    // machine without one, and a printer made in a test is a PDF printer without a file.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Nothing here should write files; if something does, it lands in a throwaway folder.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) return 1;
    return RUN_ALL_TESTS();
}
