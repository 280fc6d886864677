// What the window does once, after it is built and before it is first shown.
#include "shell/zarvelf.h"

#include "scratchpad/document.h"
#include "scratchpad/padform.h"
#include "shell/inifile.h"
#include "widgets/dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTextEdit>

void TForm1::FormCreate(QObject*) {
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::WindowText));
    editor->setPalette(palette);
    editor->setTextColor(palette.color(QPalette::Text));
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
    // Read at the first turn of the event loop, once the window is on screen, so that a big
    // note does not hold the window back; no input can come before it. The caption and the
    // name change only when the load succeeds; a failure is reported as before.
    QMetaObject::invokeMethod(
        this,
        [this, remembered] {
            guarded(dialogs_, [&] {
                document->load(remembered);
                showDocumentCaption(*this);
            });
        },
        Qt::QueuedConnection);
}
