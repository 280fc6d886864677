// The Options menu and Exit.
#include "shell/zarvelf.h"

#include "common/inifile.h"
#include "shell/about.h"
#include "shell/helpdirs.h"
#include "widgets/dialogs.h"
#include "widgets/helpviewer.h"
#include "widgets/hints.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

void TForm1::calcfocusClick(QObject*) {
    calcfocus->setChecked(true);
    edfocus->setChecked(false);
    equal->setFocus();
}

void TForm1::edfocusClick(QObject*) {
    calcfocus->setChecked(false);
    edfocus->setChecked(true);
    editor->setFocus();
}

namespace {

// Exit ends the File menu, after the Scratchpad's items.
const TForm1::MenuItem ShellMenuItems[] = {
    {&TForm1::File1, &TForm1::exite, "E&xit", {}, &TForm1::exiteClick},
    {&TForm1::Options1, &TForm1::calcfocus, "&Calculator", {}, &TForm1::calcfocusClick, true},
    {&TForm1::Options1, &TForm1::edfocus, "&Scratchpad", {}, &TForm1::edfocusClick, true},
    {&TForm1::Options1, &TForm1::showhints, "Show H&ints", {}, &TForm1::showhintsClick, true},
    {&TForm1::Options1, &TForm1::Help1, "&Help", Qt::Key_F1, &TForm1::Help1Click},
    {&TForm1::Options1, &TForm1::About1, "&About...", {}, &TForm1::About1Click},
};

} // namespace

void TForm1::buildOptions() {
    addMenuItems(ShellMenuItems);
}

void TForm1::showhintsClick(QObject*) {
    showhints->setChecked(!showhints->isChecked());
    const bool shown = showhints->isChecked();
    for (QWidget* container : {static_cast<QWidget*>(grplinear), static_cast<QWidget*>(grparea),
                               static_cast<QWidget*>(grpvolume), static_cast<QWidget*>(grpweight),
                               static_cast<QWidget*>(grpfluids), static_cast<QWidget*>(grppower),
                               static_cast<QWidget*>(editpanel)}) {
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            setHintShown(control, shown);
    }
    for (QWidget* key : {mc, mr, ms, mplus, mminus, mmult, mdivide})
        setHintShown(key, shown);

    IniFile settings(settingsPath());
    settings.writeBool(settingskeys::Section, settingskeys::ShowHints, shown);
}

QStringList helpDirectories(const QString& programDir) {
    // ZARVEL_DATA_FROM_BIN: the data folder relative to the program's, as installed.
    return {QDir::currentPath(), programDir,
            QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(ZARVEL_DATA_FROM_BIN)))};
}

void TForm1::Help1Click(QObject*) {
    HelpFile = QStringLiteral("brimola.hlp");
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
