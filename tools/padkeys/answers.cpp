/*
 * Answers every dialog of a scripted run from the queue filled by queue(). Each dialog method
 * names itself and lists the answer kinds it can use, then calls take. take pops the next answer,
 * or records the first failure, and from then on gives nothing, so every later dialog acts as
 * cancelled. Message boxes and error reports are also recorded for the step's report until
 * clearShown(). Paths in answers are resolved against startDir_.
 */
#include "tools/padkeys/answers.h"

#include <QDialog>

#include <algorithm>

using AnswerKind = padscript::Answer::Kind;

void PadDialogs::clearShown() {
    messages_.clear();
    errors_.clear();
}

void PadDialogs::errorReport(const QString& message) {
    errors_ << message;
}

int PadDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    messages_.push_back({caption, text});
    const std::vector<int> offered = answersOf(flags);
    // A box offering only OK consumes no answer, so scripts need not answer plain messages.
    if (offered == std::vector<int>{IDOK}) return IDOK;
    const auto offers = [&offered](int id) {
        return std::find(offered.begin(), offered.end(), id) != offered.end();
    };
    // The button each answer presses here, 0 for none; "yes" is also the OK of OK/Cancel.
    const auto button = [&offers](AnswerKind kind) {
        switch (kind) {
        case AnswerKind::Yes:
            return offers(IDYES) ? IDYES : offers(IDOK) ? IDOK : 0;
        case AnswerKind::No:
            return offers(IDNO) ? IDNO : 0;
        case AnswerKind::Cancel:
            return offers(IDCANCEL) ? IDCANCEL : 0;
        default:
            return 0;
        }
    };
    // Only answers that press an offered button are acceptable. With a Yes/No box, fitting is
    // {Yes, No}, so a queued "cancel" records a failure.
    std::vector<AnswerKind> fitting;
    for (AnswerKind kind : {AnswerKind::Yes, AnswerKind::No, AnswerKind::Cancel})
        if (button(kind)) fitting.push_back(kind);
    const std::optional<Answer> answer =
        take(QStringLiteral("the question box \"%1\"").arg(text), fitting);
    // take gave nothing, so a failure was recorded. The box still needs a button, so it falls back
    // to the least changing one: Yes/No/Cancel gives Cancel, and Abort/Retry/Ignore gives Abort.
    if (answer) return button(answer->kind);
    // The answer that changes least, never Retry: a handler may ask again on Retry.
    for (int id : {IDCANCEL, IDNO, IDABORT, IDIGNORE, IDOK})
        if (offers(id)) return id;
    // Reached only when none of the listed buttons is offered.
    return offered.front();
}

int PadDialogs::execModal(QDialog& dialog) {
    // The dialog is never shown. Whether the answer was "cancel" or the take failed, the result is
    // Rejected.
    take(QStringLiteral("the dialog \"%1\"").arg(dialog.windowTitle()), {AnswerKind::Cancel});
    return QDialog::Rejected;
}

bool PadDialogs::printSetup(QPrinter& printer) {
    const std::optional<Answer> answer = take(QStringLiteral("the Print Setup dialog"),
                                              {AnswerKind::PrintSetup, AnswerKind::Cancel});
    // A failed take counts as Cancel.
    if (!answer || answer->kind == AnswerKind::Cancel) return false;
    choosePdfFile(printer, resolve(answer->path));
    return true;
}

std::optional<QString> PadDialogs::openFileName(const FileDialogRequest& request) {
    const std::optional<Answer> answer = take(QStringLiteral("the %1 dialog").arg(request.title),
                                              {AnswerKind::Open, AnswerKind::Cancel});
    if (!answer || answer->kind == AnswerKind::Cancel) return std::nullopt;
    return resolve(answer->path);
}

std::optional<QString> PadDialogs::saveFileName(const FileDialogRequest& request) {
    const std::optional<Answer> answer = take(QStringLiteral("the %1 dialog").arg(request.title),
                                              {AnswerKind::Save, AnswerKind::Cancel});
    if (!answer || answer->kind == AnswerKind::Cancel) return std::nullopt;
    // "answer save" with no path keeps the file name the request proposes. The default suffix is
    // then added to the resolved path.
    const QString chosen = answer->path.isEmpty() ? request.fileName : answer->path;
    return withDefaultSuffix(resolve(chosen), request.defaultSuffix);
}

// The current font is ignored, because the answer replaces every field.
std::optional<FontChoice> PadDialogs::chooseFont(const FontChoice&) {
    const std::optional<Answer> answer =
        take(QStringLiteral("the Font dialog"), {AnswerKind::Font, AnswerKind::Cancel});
    if (!answer || answer->kind == AnswerKind::Cancel) return std::nullopt;
    return FontChoice{answer->face,      answer->size,      answer->bold,  answer->italic,
                      answer->underline, answer->strikeout, answer->colour};
}

std::optional<PadDialogs::Answer> PadDialogs::take(const QString& what,
                                                   const std::vector<AnswerKind>& kinds) {
    // Once a failure is recorded nothing more is consumed, so failure() keeps the first cause.
    if (failure_) return std::nullopt;
    if (answers_.empty()) {
        failure_ = QStringLiteral("%1 opened with no answer queued").arg(what);
        return std::nullopt;
    }
    // The answer is popped even when its kind does not fit.
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (std::find(kinds.begin(), kinds.end(), answer.kind) == kinds.end()) {
        failure_ = QStringLiteral("%1 opened and the next answer is %2")
                       .arg(what, padscript::kindName(answer.kind));
        return std::nullopt;
    }
    return answer;
}

QString PadDialogs::resolve(const QString& path) const {
    // Absolute paths are used as given. cleanPath folds "..", so with startDir /tmp/x, "../a.rtf"
    // becomes /tmp/a.rtf.
    return QDir::cleanPath(startDir_.absoluteFilePath(path));
}
