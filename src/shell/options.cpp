// The Options menu and Exit.
#include "shell/zarvelf.h"

#include "calculator/calcpanel.h"
#include "common/inifile.h"
#include "conversion/convpanel.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/about.h"
#include "shell/helpdirs.h"
#include "shell/translations.h"
#include "widgets/dialogs.h"
#include "widgets/helpviewer.h"
#include "widgets/hints.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWindow>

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

void TForm1::stayontopClick(QObject*) {
    stayontop->setChecked(!stayontop->isChecked());
    keepOnTop(stayontop->isChecked());
    IniFile settings(settingsPath());
    settings.writeBool(settingskeys::Section, settingskeys::StayOnTop, stayontop->isChecked());
}

void TForm1::keepOnTop(bool on) {
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // QWidget::setWindowFlags would make the window anew, hidden; the window system can take the
    // hint on the shown window.
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) window->setFlags(flags);
}

QStringList helpDirectories(const QString& programDir) {
    // ZARVEL_DATA_FROM_BIN: the data folder relative to the program's, as installed.
    return {QDir::currentPath(), programDir,
            QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(ZARVEL_DATA_FROM_BIN)))};
}

QStringList guideNames(const QString& language) {
    const QString guide = HelpViewer::GuideFileName;
    const QString stem = QFileInfo(guide).completeBaseName(), suffix = QFileInfo(guide).suffix();
    QStringList names;
    // pt_BR, then pt: a regional guide first, then the language's.
    for (QString code = language; !code.isEmpty(); code = code.section(u'_', 0, -2))
        names << QStringLiteral("%1_%2.%3").arg(stem, code, suffix);
    return names << guide;
}

void TForm1::Help1Click(QObject*) {
    HelpFile = HelpViewer::GuideFileName;
    QString found;
    // The guide in the language the window speaks, where there is one; else the English one.
    for (const QString& name : guideNames(Translations::loaded())) {
        for (const QString& dir : helpDirectories(QCoreApplication::applicationDirPath())) {
            const QFileInfo candidate(QDir(dir), name);
            // A file that is no guide (an old binary help file) counts as missing.
            if (candidate.isFile() && HelpViewer::readGuide(candidate.absoluteFilePath())) {
                found = candidate.absoluteFilePath();
                HelpFile = name;
                break;
            }
        }
        if (!found.isEmpty()) break;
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
