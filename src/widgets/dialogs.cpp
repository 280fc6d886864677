#include "widgets/dialogs.h"

#include "widgets/fontdialog.h"
#include "widgets/helpviewer.h"

#include <QDialog>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QtGlobal>

namespace {

const char* const DialogsProperty = "_zarvel_dialogs";

QMessageBox::StandardButton standardButtonOf(int answer) {
    switch (answer) {
    case Dialogs::IDOK:
        return QMessageBox::Ok;
    case Dialogs::IDCANCEL:
        return QMessageBox::Cancel;
    case Dialogs::IDABORT:
        return QMessageBox::Abort;
    case Dialogs::IDRETRY:
        return QMessageBox::Retry;
    case Dialogs::IDIGNORE:
        return QMessageBox::Ignore;
    case Dialogs::IDYES:
        return QMessageBox::Yes;
    case Dialogs::IDNO:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(unsigned flags) {
    switch (flags & Dialogs::MB_ICONMASK) {
    case Dialogs::MB_ICONERROR:
        return QMessageBox::Critical;
    case Dialogs::MB_ICONQUESTION:
        return QMessageBox::Question;
    case Dialogs::MB_ICONWARNING:
        return QMessageBox::Warning;
    case Dialogs::MB_ICONINFORMATION:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void Dialogs::errorReport(const QString& message) {
    messageBox(errorReportText(message), title(), MB_OK | MB_ICONERROR);
}

std::vector<int> Dialogs::answersOf(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    }
    return {IDOK};
}

QString Dialogs::withDefaultSuffix(const QString& path, const QString& suffix) {
    const QString name = path.section(QLatin1Char('/'), -1);
    if (suffix.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + suffix;
}

int Dialogs::defaultAnswer(unsigned flags) {
    const std::vector<int> answers = answersOf(flags);
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < answers.size() ? answers[index] : answers.front();
}

void Dialogs::attach(QObject* owner, Dialogs* dialogs) {
    owner->setProperty(DialogsProperty, QVariant::fromValue(static_cast<void*>(dialogs)));
}

Dialogs* Dialogs::of(const QObject* object) {
    for (; object; object = object->parent()) {
        const QVariant value = object->property(DialogsProperty);
        if (value.isValid()) return static_cast<Dialogs*>(value.value<void*>());
    }
    return nullptr;
}

int QtDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    QMessageBox box(iconOf(flags), caption, text, QMessageBox::NoButton, parent_);
    // A message such as "Cannot open file <a>.rtf" must show as written.
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = answersOf(flags);
    for (int answer : answers)
        box.addButton(standardButtonOf(answer));
    box.setDefaultButton(standardButtonOf(defaultAnswer(flags)));
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (int answer : answers)
        if (standardButtonOf(answer) == pressed) return answer;
    return IDCANCEL;
}

int QtDialogs::execModal(QDialog& dialog) {
    return dialog.exec();
}

void QtDialogs::showHelp(const QString& path) {
    // One help window for the program's whole run, brought forward on each request.
    auto* viewer = qobject_cast<HelpViewer*>(help_.data());
    if (!viewer) {
        viewer = new HelpViewer(parent_);
        help_ = viewer;
        // Beside the main window, so that the guide can be read while the window is used.
        if (parent_ && parent_->screen()) {
            const QSize decoration = parent_->frameGeometry().size() - parent_->size();
            const QRect frame =
                HelpViewer::besideWindow(parent_->frameGeometry(), viewer->size() + decoration,
                                         parent_->screen()->availableGeometry());
            viewer->resize(frame.size() - decoration);
            viewer->move(frame.topLeft());
        }
    }
    viewer->showFile(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // A typed name need not exist yet, also when opening: the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

std::optional<QString> fileAnswer(const QVariant& answer, const QString& suffix = {}) {
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    return Dialogs::withDefaultSuffix(answer.toString(), suffix);
}

} // namespace

std::optional<QString> QtDialogs::openFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& font) {
    FontDialog dialog(parent_);
    dialog.setChoice(font);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

void ScriptedDialogs::errorReport(const QString& message) {
    answer({ErrorReportKind, errorReportText(message), title(), MB_OK | MB_ICONERROR, {}}, IDOK);
}

int ScriptedDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    return answer({MessageBoxKind, text, caption, flags, {}}, defaultAnswer(flags)).toInt();
}

int ScriptedDialogs::execModal(QDialog& dialog) {
    return answer({ModalKind, {}, dialog.windowTitle(), 0, {}}, int(QDialog::Accepted)).toInt();
}

void ScriptedDialogs::showHelp(const QString& path) {
    answer({HelpKind, path, {}, 0, {}}, {});
}

std::optional<QString> ScriptedDialogs::openFileName(const FileDialogRequest& request) {
    return fileAnswer(answer({OpenKind, request.fileName, request.title, 0, {}}, {}));
}

std::optional<QString> ScriptedDialogs::saveFileName(const FileDialogRequest& request) {
    return fileAnswer(answer({SaveKind, request.fileName, request.title, 0, {}}, {}),
                      request.defaultSuffix);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& font) {
    const QVariant chosen = answer({FontKind, font.face, QStringLiteral("Font"), 0, {}}, {});
    if (chosen.metaType() != QMetaType::fromType<FontChoice>()) return std::nullopt;
    return chosen.value<FontChoice>();
}

QStringList ScriptedDialogs::errorReports() const {
    QStringList texts;
    for (const DialogCall& call : calls_)
        if (call.kind == ErrorReportKind) texts << call.text;
    return texts;
}

void ScriptedDialogs::clear() {
    answers_.clear();
    calls_.clear();
}

QVariant ScriptedDialogs::answer(DialogCall call, const QVariant& fallback) {
    std::deque<QVariant>& queue = answers_[call.kind];
    if (queue.empty()) {
        call.answer = fallback;
    } else {
        call.answer = queue.front();
        queue.pop_front();
    }
    calls_.push_back(call);
    return call.answer;
}

void reportHandlerError(Dialogs* dialogs, std::exception_ptr error) noexcept {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (!dialogs) {
        qCritical("Unreported handler error (no Dialogs attached): %s", qUtf8Printable(message));
        return;
    }
    try {
        dialogs->errorReport(message);
    } catch (...) {
        qCritical("The error report failed for: %s", qUtf8Printable(message));
    }
}
