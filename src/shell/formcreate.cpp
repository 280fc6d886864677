// What the window does once, after it is built and before it is first shown.
#include "shell/zarvelf.h"

#include "scratchpad/document.h"
#include "scratchpad/padform.h"
#include "shell/inifile.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// A window the window system never shows gets its notes after this long.
constexpr int ExposeWaitMs = 1000;

// Loads the remembered notes once the window is on screen and painted: at once for a window
// that is already shown or will not be, else at the next turn of the event loop after the
// window system shows it (its expose paints the window first).
void restoreWhenShown(TForm1& form, const QString& file) {
    auto done = std::make_shared<bool>(false);
    auto load = [&form, file, done] {
        if (*done) return;
        *done = true;
        guarded(form.dialogs(), [&] {
            form.document->load(file);
            showDocumentCaption(form);
        });
    };
    QWindow* window = form.windowHandle();
    if (!form.isVisible() || !window || window->isExposed()) return load();
    installEventHook(window, [&form, window, load, done](QEvent* event) {
        if (event->type() == QEvent::Expose && window->isExposed() && !*done)
            QMetaObject::invokeMethod(&form, load, Qt::QueuedConnection);
        return false;
    });
    QTimer::singleShot(ExposeWaitMs, &form, load);
}

} // namespace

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
    // Read once the window is on screen, so that a big note does not hold it back; no input
    // can come before it. The caption and the name change only when the load succeeds; a
    // failure is reported as before.
    QMetaObject::invokeMethod(
        this, [this, remembered] { restoreWhenShown(*this, remembered); }, Qt::QueuedConnection);
}
