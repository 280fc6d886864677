#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPrinter>
#include <QtGlobal>

namespace {

const char* const DialogsProperty = "_zarvel_dialogs";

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

void Dialogs::choosePdfFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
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

namespace {

std::optional<QString> fileAnswer(const QVariant& answer, const QString& suffix = {}) {
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    return Dialogs::withDefaultSuffix(answer.toString(), suffix);
}

} // namespace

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

bool ScriptedDialogs::printSetup(QPrinter& printer) {
    const QVariant chosen = answer({PrintSetupKind, {}, QStringLiteral("Print Setup"), 0, {}}, {});
    if (chosen.typeId() != QMetaType::QString) return false;
    choosePdfFile(printer, chosen.toString());
    return true;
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

Dialogs* dialogsOf(const QObject* object) {
    return Dialogs::of(object);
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
