#pragma once

#include "calculator/calcpanel.h"
#include "conversion/convpanel.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/zarvelf.h"
#include "tests/support/scripteddialogs.h"
#include "tools/windowdriver/windowdriver.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>

// The main window with scripted dialogs, started in a fresh temporary directory: at once, or,
// for the tests that put files there first, when the test calls start(). The directory's
// "state" folder stands for $XDG_STATE_HOME, so that nothing the program keeps for the user
// (the tape's file, recovery copies) goes anywhere else.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(bool startAtSetUp = true) : startAtSetUp_(startAtSetUp) {}

    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
        previousStateHome = qEnvironmentVariableIsSet("XDG_STATE_HOME")
                                ? std::optional(qgetenv("XDG_STATE_HOME"))
                                : std::nullopt;
        qputenv("XDG_STATE_HOME", workDir.filePath(QStringLiteral("state")).toLocal8Bit());
        if (startAtSetUp_) start();
    }

    // A dialog that found no fitting answer fails the test.
    void TearDown() override {
        driver.reset();
        form.reset();
        QDir::setCurrent(previousDir);
        if (previousStateHome)
            qputenv("XDG_STATE_HOME", *previousStateHome);
        else
            qunsetenv("XDG_STATE_HOME");
        EXPECT_FALSE(dialogs.failure()) << dialogs.failure().value_or("").toStdString();
    }

    // beforeShown runs on the new window before it is shown, as the program's main does
    // (keepTape, keepRecoveryCopies).
    TForm1& start(const std::function<void(TForm1&)>& beforeShown = {}) {
        driver.reset();
        form.reset();
        form = std::make_unique<TForm1>(dialogs);
        if (beforeShown) beforeShown(*form);
        WindowDriver::start(*form);
        driver = std::make_unique<WindowDriver>(*form);
        return *form;
    }

    // Presses space-separated keys, letting the timers tick after each one.
    void keys(const std::string& sequence, bool elapse = true) {
        std::istringstream in(sequence);
        for (std::string key; in >> key;) {
            driver->press(key);
            if (elapse) driver->elapse();
        }
    }

    // A control of the window by its name (WindowDriver::control), and the Scratchpad's editor:
    // the tests look at the window and drive it from outside, as a user does.
    template <class T = QWidget> T* control(const QString& name) const {
        return WindowDriver::controlOf<T>(*form, name);
    }
    QTextEdit* editor() const { return control<QTextEdit>(QStringLiteral("editor")); }

    QString displayText() const { return control<QLabel>("display")->text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString settingsFile() const { return QDir::current().filePath(QStringLiteral("brimola.ini")); }

    QTemporaryDir workDir;
    QString previousDir;
    std::optional<QByteArray> previousStateHome;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<WindowDriver> driver;

private:
    bool startAtSetUp_;
};
