// What the window does once, after it is built and before it is first shown.
#include "shell/zarvelf.h"

#include "scratchpad/document.h"
#include "scratchpad/padform.h"
#include "shell/inifile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTextEdit>

void TForm1::FormCreate(QObject*) {
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::WindowText));
    // The automatic text colour: typed text states none (rtf.h).
    editor->setPalette(palette);
    showDocumentCaption(*this);
    calculator.resetRegisters();

    // Captured once: the settings file stays here even when a file dialog later changes the
    // current directory.
    WorkDir = QDir::currentPath();
    if (!WorkDir.endsWith(QLatin1Char('/'))) WorkDir += QLatin1Char('/');

    const bool shown = IniFile(settingsPath()).readBool(u"Defaults", u"ShowHints", false);
    showhints->setChecked(!shown);
    showhintsClick(showhints);
    const QString remembered =
        IniFile(settingsPath())
            .readString(u"Defaults", u"FileName", ScratchpadDocument::DefaultDocumentName);
    if (!QFileInfo(remembered).isFile()) return;
    document->load(remembered);
    showDocumentCaption(*this);
    editorSelectionChange(editor);
}
