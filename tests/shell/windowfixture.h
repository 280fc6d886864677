#pragma once

#include "windowdriver.h"
#include "zarvelf.h"

#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

// A shown main window with scripted dialogs, started in a fresh temporary directory.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
        form = std::make_unique<TForm1>(dialogs);
        form->show();
        form->activateWindow();
        QApplication::processEvents();
        driver = std::make_unique<WindowDriver>(*form);
    }

    void TearDown() override {
        driver.reset();
        form.reset();
        QDir::setCurrent(previousDir);
    }

    // Presses space-separated keys, letting the timers tick after each one.
    void keys(const std::string& sequence, bool elapse = true) {
        std::istringstream in(sequence);
        for (std::string key; in >> key;) {
            driver->press(key);
            if (elapse) driver->elapse();
        }
    }

    QString displayText() const { return form->display->text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    QTemporaryDir workDir;
    QString previousDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<WindowDriver> driver;
};
