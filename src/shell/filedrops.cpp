// A file dropped anywhere on the window opens in the Scratchpad.
#include "shell/zarvelf.h"

#include "scratchpad/scratchpadpane.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// The local files a drag carries; empty when it carries anything else (text, a web address).
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files.append(url.toLocalFile());
    }
    return files;
}

// A drag of local files over a control of the window: one file is taken as a copy (a move would
// let the file manager delete it), several are refused. Returns whether the event was about
// files; any other drag is left to the control. open: what a dropped file's path is given to.
bool fileDragEvent(QEvent* event, const std::function<void(const QString&)>& open) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QStringList files = localFiles(drag->mimeData());
    if (files.isEmpty()) return false;
    if (files.size() != 1 || !(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) open(QFileInfo(files.front()).absoluteFilePath());
    return true;
}

} // namespace

// Makes the whole window a place to drop a file on: one local file dropped on any of its controls
// opens as File > Open opens it (NoteSource::Dropped), once the drop is over. A drag of other
// things (text, an address on the web) stays with the control under it: text dropped on the
// editor is inserted. Called once every control is built.
void TForm1::acceptFileDrops() {
    // Opened after the drop has ended: the question about unsaved notes must not hold up the
    // program the file came from.
    const auto open = [this](const QString& path) {
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                guarded(dialogs_, [&] { scratchpad_->openNote(NoteSource::Dropped, path); });
            },
            Qt::QueuedConnection);
    };
    // Controls that take no drops pass a drag on to the window; those that take text (the
    // editor, the size box) see files first here.
    setAcceptDrops(true);
    QList<QWidget*> targets = findChildren<QWidget*>();
    targets.append(this);
    for (QWidget* target : targets)
        if (target->acceptDrops() && target->window() == this)
            installEventHook(target, [open](QEvent* event) { return fileDragEvent(event, open); });
}
