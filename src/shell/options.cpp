// The Options menu and Exit.
#include "shell/zarvelf.h"

#include "calculator/calcpanel.h"
#include "common/inifile.h"
#include "conversion/convpanel.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/about.h"
#include "shell/helpdirs.h"
#include "widgets/dialogs.h"
#include "widgets/helpviewer.h"
#include "widgets/hints.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void TForm1::calcfocusClick(QObject*) {
    calcfocus->setChecked(true);
    edfocus->setChecked(false);
    calculator_->focusReturn();
}

void TForm1::edfocusClick(QObject*) {
    calcfocus->setChecked(false);
    edfocus->setChecked(true);
    scratchpad_->focusEditor();
}

void TForm1::showhintsClick(QObject*) {
    showhints->setChecked(!showhints->isChecked());
    const bool shown = showhints->isChecked();
    conversions_->showHints(shown);
    scratchpad_->showHints(shown);
    calculator_->showHints(shown);

    IniFile settings(settingsPath());
    settings.writeBool(settingskeys::Section, settingskeys::ShowHints, shown);
}

void TForm1::showtapeClick(QObject*) {
    showtape->setChecked(!showtape->isChecked());
    const bool shown = showtape->isChecked();
    calculator_->showTape(shown);

    IniFile settings(settingsPath());
    settings.writeBool(settingskeys::Section, settingskeys::ShowTape, shown);
}

QStringList helpDirectories(const QString& programDir) {
    // ZARVEL_DATA_FROM_BIN: the data folder relative to the program's, as installed.
    return {QDir::currentPath(), programDir,
            QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(ZARVEL_DATA_FROM_BIN)))};
}

void TForm1::Help1Click(QObject*) {
    HelpFile = HelpViewer::GuideFileName;
    QString found;
    for (const QString& dir : helpDirectories(QCoreApplication::applicationDirPath())) {
        const QFileInfo candidate(QDir(dir), HelpFile);
        // A file that is no guide (an old binary help file) counts as missing.
        if (candidate.isFile() && HelpViewer::readGuide(candidate.absoluteFilePath())) {
            found = candidate.absoluteFilePath();
            break;
        }
    }
    dialogs().showHelp(found);
}

void TForm1::About1Click(QObject*) {
    TAboutBox box(this);
    dialogs().execModal(box);
}

void TForm1::exiteClick(QObject*) {
    close();
}
