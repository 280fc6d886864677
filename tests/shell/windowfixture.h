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

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

// The main window with scripted dialogs, started in a fresh temporary directory: at once, or,
// for the tests that put files there first, when the test calls start().
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(bool startAtSetUp = true) : startAtSetUp_(startAtSetUp) {}

    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
        if (startAtSetUp_) start();
    }

    // A dialog that found no fitting answer fails the test.
    void TearDown() override {
        driver.reset();
        form.reset();
        QDir::setCurrent(previousDir);
        EXPECT_FALSE(dialogs.failure()) << dialogs.failure().value_or("").toStdString();
    }

    TForm1& start() {
        driver.reset();
        form.reset();
        form = std::make_unique<TForm1>(dialogs);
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
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<WindowDriver> driver;

private:
    bool startAtSetUp_;
};
