#include "scratchpad/document.h"

#include "rtf/rtf.h"
#include "scratchpad/editing.h"
#include "scratchpad/noteslayout.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// What a load builds before the editor shows the file: every file of up to this many
// paragraphs loads at once, as in a few milliseconds.
constexpr std::size_t shownAtOnce = 5000;
// Each later step appends paragraphs in batches of this many for about this long, then lets
// the editor take keys and paint.
constexpr std::size_t batch = 256;
constexpr qint64 stepNs = 8'000'000;
// Taking in the rest at once (the first edit, Save, Find): after this long the caption shows
// how far it is and the window is painted again, every paintNs. The rest of a note of 40,000
// formatted paragraphs (8.6 MB of RTF) takes 0.4-0.5 s here (typing_bench).
constexpr qint64 quietNs = 150'000'000;
constexpr qint64 paintNs = 60'000'000;

// Calls back for the editor's events that change the notes or ask for their end, before the
// editor sees them.
class EditGate : public QObject {
public:
    EditGate(QTextEdit& editor, std::function<void()> beforeEdit)
        : beforeEdit_(std::move(beforeEdit)) {
        editor.installEventFilter(this);
        editor.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (asksForWholeNote(*event)) beforeEdit_();
        return false;
    }

private:
    std::function<void()> beforeEdit_;
};

} // namespace

ScratchpadDocument::ScratchpadDocument(QTextEdit& editor, Dialogs& dialogs, RememberName remember,
                                       CaptionChanged captionChanged)
    : editor_(editor), dialogs_(dialogs), remember_(std::move(remember)),
      captionChanged_(std::move(captionChanged)), loadTimer_(std::make_unique<QTimer>()) {
    QObject::connect(loadTimer_.get(), &QTimer::timeout,
                     [this] { guarded(&dialogs_, [this] { append(stepNs); }); });
    editGate_ = std::make_unique<EditGate>(editor_, [this] {
        if (loading_) guarded(&dialogs_, [this] { finishLoading(); });
    });
    // The scroll bar at its bottom shows the end: the real one.
    QObject::connect(editor_.verticalScrollBar(), &QScrollBar::valueChanged, loadTimer_.get(),
                     [this](int value) {
                         if (loading_ && value > 0 &&
                             value == editor_.verticalScrollBar()->maximum())
                             guarded(&dialogs_, [this] { finishLoading(); });
                     });
}

ScratchpadDocument::~ScratchpadDocument() = default;

bool ScratchpadDocument::isModified() const {
    return editor_.document()->isModified();
}

QString ScratchpadDocument::caption() const {
    if (!loading_) return caption_;
    return caption_ + QStringLiteral(" (loading %1%)").arg(shownPercent_);
}

void ScratchpadDocument::showCaption() {
    const int percent = loading_ ? std::min(99, int(loading_->progress() * 100)) : -1;
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    if (captionChanged_) captionChanged_();
}

void ScratchpadDocument::load(const QString& path) {
    // Built detached and handed over: far faster than filling the shown document, and a failed
    // load leaves the editor as it was.
    auto document = std::make_unique<QTextDocument>(&editor_);
    document->setDefaultFont(editor_.document()->defaultFont());
    auto loading = std::make_unique<rtf::DocumentLoad>(path, *document);
    loading->step(shownAtOnce);
    NotesLayout* layout = useNotesLayout(*document, &editor_);
    if (!loading->done()) layout->holdBackgroundLayout(true);
    // Laid out once, at the editor's width, when the editor first asks where the caret is.
    document->setPageSize(editor_.document()->pageSize());
    endLoading();
    // The editor deletes only the document it made itself; the ones loaded here are its
    // children and would otherwise pile up, one per load.
    const QPointer<QTextDocument> previous = editor_.document();
    editor_.setDocument(document.release());
    if (previous && previous->parent() == &editor_) delete previous;
    editor_.moveCursor(QTextCursor::Start);
    // The view shows the top of the new note, wherever it was in the last one.
    editor_.verticalScrollBar()->setValue(0);
    editor_.horizontalScrollBar()->setValue(0);
    editor_.document()->setModified(false);
    DocumentName = path;
    onDisk_ = {path, loading->identity()};
    caption_ = CaptionPrefix + DocumentName;
    if (!loading->done()) {
        loading_ = std::move(loading);
        changedWhileLoading_ = false;
        userEdits_ = QObject::connect(editor_.document(), &QTextDocument::contentsChange,
                                      loadTimer_.get(), [this] {
                                          if (!appending_) changedWhileLoading_ = true;
                                      });
        loadTimer_->start(0);
    }
    showCaption();
}

void ScratchpadDocument::finishLoading() {
    // Asked from within a step (the view told of the note's new size): the step goes on.
    if (appending_) return;
    QElapsedTimer clock;
    clock.start();
    while (loading_) {
        append(paintNs);
        if (loading_ && clock.nsecsElapsed() > quietNs) {
            // Long enough to be noticed: say how far it is and paint; keys and clicks wait.
            showCaption();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

QTextEdit& ScratchpadDocument::whole() {
    finishLoading();
    return editor_;
}

void ScratchpadDocument::append(qint64 nanoseconds) {
    // A step of the timer's may come while taking in the rest paints the window.
    if (!loading_ || appending_) return;
    appending_ = true;
    // Added after the end, the paragraphs would carry along a caret or a selection's end that
    // sits there; they stay where the user put them.
    const QTextCursor before = editor_.textCursor();
    const int anchor = before.anchor(), position = before.position();
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    try {
        do
            done = loading_->step(batch);
        while (!done && clock.nsecsElapsed() < nanoseconds);
    } catch (...) {
        appending_ = false;
        abandonLoad();
        throw;
    }
    const QTextCursor after = editor_.textCursor();
    if (after.anchor() != anchor || after.position() != position) {
        QScrollBar* bar = editor_.verticalScrollBar();
        const int top = bar->value();
        QTextCursor back = after;
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        editor_.setTextCursor(back);
        bar->setValue(top);
    }
    appending_ = false;
    editor_.document()->setModified(changedWhileLoading_);
    if (done)
        endLoading();
    else
        showCaption();
}

void ScratchpadDocument::abandonLoad() {
    // The editor holds only part of the file: untitled and changed, it is never saved over the
    // whole file, and closing asks about it.
    endLoading();
    DocumentName = DefaultDocumentName;
    caption_ = CaptionPrefix;
    onDisk_.reset();
    editor_.document()->setModified(true);
    if (captionChanged_) captionChanged_();
}

void ScratchpadDocument::endLoading() {
    if (!loading_) return;
    loadTimer_->stop();
    QObject::disconnect(userEdits_);
    loading_.reset();
    if (auto* layout = qobject_cast<NotesLayout*>(editor_.document()->documentLayout()))
        layout->holdBackgroundLayout(false);
    showCaption();
}

bool ScratchpadDocument::open(const std::optional<QString>& chosen) {
    if (isModified()) {
        const int answer = askToSave();
        if (answer == Dialogs::IDCANCEL) return false;
        if (answer == Dialogs::IDYES && !save()) return false;
    }
    const std::optional<QString> path =
        chosen ? chosen : dialogs_.openFileName({QStringLiteral("Open"), Filter, lastOpened_, {}});
    if (!path) return false;
    lastOpened_ = *path;
    load(*path);
    return true;
}

bool ScratchpadDocument::save() {
    if (isUntitled()) return saveAs();
    return write(true);
}

bool ScratchpadDocument::saveAs() {
    const std::optional<QString> path =
        dialogs_.saveFileName({QStringLiteral("Save As"), Filter, DocumentName, Extension});
    if (!path) return false;
    DocumentName = *path;
    // Written under the chosen name even should it read "untitled.rtf": the user chose it. The
    // save dialog has already asked about a file that is there.
    return write(false);
}

bool ScratchpadDocument::write(bool askIfChangedOnDisk) {
    finishLoading();
    if (askIfChangedOnDisk && changedOnDisk() && askToOverwrite() != Dialogs::IDYES) return false;
    const FileIdentity written = rtf::saveDocument(DocumentName, *editor_.document());
    onDisk_ = {DocumentName, written};
    editor_.document()->setModified(false);
    remember_(DocumentName);
    caption_ = CaptionPrefix + DocumentName;
    return true;
}

bool ScratchpadDocument::changedOnDisk() const {
    // A file that has gone is only written again: nothing of another program's is lost.
    if (!onDisk_ || onDisk_->path != DocumentName) return false;
    const std::optional<FileIdentity> now = identityOf(DocumentName);
    return now && *now != onDisk_->identity;
}

void ScratchpadDocument::close() {
    if (!save()) return;
    endLoading();
    editor_.clear();
    DocumentName = DefaultDocumentName;
    editor_.document()->setModified(false);
    caption_ = CaptionPrefix;
    remember_(QString());
}

bool ScratchpadDocument::closeQuery() {
    if (!isModified()) return true;
    switch (askToSave()) {
    case Dialogs::IDCANCEL:
        return false;
    case Dialogs::IDNO:
        return true;
    default:
        return save();
    }
}

int ScratchpadDocument::askToOverwrite() const {
    // No is the default: Yes loses what the other program wrote.
    return dialogs_.messageBox(
        QStringLiteral("%1 has been changed by another program. Overwrite it?").arg(DocumentName),
        QStringLiteral("Confirmation"),
        Dialogs::MB_YESNO | Dialogs::MB_ICONWARNING | Dialogs::MB_DEFBUTTON2);
}

int ScratchpadDocument::askToSave() const {
    return dialogs_.messageBox(QStringLiteral("Save changes to %1 ?").arg(DocumentName),
                               QStringLiteral("Confirmation"),
                               Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON1);
}
