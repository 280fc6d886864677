// What the window does once, after it is built and before it is first shown.
#include "shell/zarvelf.h"

#include "calculator/calcpanel.h"
#include "common/filename.h"
#include "common/inifile.h"
#include "scratchpad/scratchpadpane.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"

#include <QAction>
#include <QDir>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// A window the window system never shows runs its waiting steps after this long.
constexpr int ExposeWaitMs = 1000;

} // namespace

void TForm1::whenShown(std::function<void()> step) {
    shownSteps_.push_back(std::move(step));
    if (shownSteps_.size() == 1)
        QMetaObject::invokeMethod(
            this, [this] { waitUntilShown(); }, Qt::QueuedConnection);
}

// The steps run at once for a window already on screen or not shown at all; else at the turn
// of the event loop after the window system shows it, whose expose paints the window first.
void TForm1::waitUntilShown() {
    QWindow* window = windowHandle();
    if (!isVisible() || !window || window->isExposed()) return runShownSteps();
    installEventHook(window, [this, window](QEvent* event) {
        if (event->type() == QEvent::Expose && window->isExposed() && !shownSteps_.empty())
            QMetaObject::invokeMethod(
                this, [this] { runShownSteps(); }, Qt::QueuedConnection);
        return false;
    });
    QTimer::singleShot(ExposeWaitMs, this, [this] { runShownSteps(); });
}

void TForm1::runShownSteps() {
    const std::vector<std::function<void()>> steps = std::exchange(shownSteps_, {});
    for (const std::function<void()>& step : steps) {
        // The program is ending: nothing more is opened.
        if (dialogs_.ending()) return;
        guarded(dialogs_, step);
    }
}

void TForm1::FormCreate(QObject*) {
    calculator_->resetRegisters();

    // Captured once: the settings file stays here even when a file dialog later changes the
    // current directory.
    WorkDir = QDir::currentPath();
    if (!WorkDir.endsWith(QLatin1Char('/'))) WorkDir += QLatin1Char('/');

    const IniFile settings(settingsPath());
    const bool shown = settings.readBool(settingskeys::Section, settingskeys::ShowHints, false);
    showhints->setChecked(!shown);
    showhintsClick(showhints);
    // Read only: the key is written when the user changes it, so a file without it stays so.
    const bool onTop = settings.readBool(settingskeys::Section, settingskeys::StayOnTop, false);
    stayontop->setChecked(onTop);
    keepOnTop(onTop);
    // Only read: the key is written when the user shows or hides the tape. The window opens
    // beside the main window once that is on screen.
    const bool tape = settings.readBool(settingskeys::Section, settingskeys::ShowTape, false);
    showtape->setChecked(tape);
    const QString remembered =
        fileNameFromStored(settings.readString(settingskeys::Section, settingskeys::DocumentName,
                                               ScratchpadDocument::DefaultDocumentName));
    // Read once the window is on screen, so that a big note does not hold it back; no input
    // can come before it. The caption and the name change only when the load succeeds; a
    // failure is reported as before. The tools then show the notes' formatting.
    whenShown([this, remembered] { scratchpad_->restoreNotes(remembered); });
    if (tape) whenShown([this] { calculator_->showTape(showtape->isChecked()); });
}
