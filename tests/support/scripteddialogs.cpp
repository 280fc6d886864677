/*
 * Answers every dialog from one queue of DialogAnswer values and logs each call. Each override
 * builds a short name for itself and asks take() for the next answer among the kinds it accepts.
 * It then turns that answer into what its caller expects: a button id, a resolved path, a font or
 * a QDialog code. It appends one DialogCall through record(). The queue answers_, the log calls_
 * and the first failure_ are shared by all of them. Once failure_ is set or ending() holds, take()
 * gives nothing, so every later dialog falls back to cancel or the least change.
 */
#include "tests/support/scripteddialogs.h"

#include <QDialog>
#include <QDir>

#include <algorithm>
#include <ostream>

using AnswerKind = DialogAnswer::Kind;

namespace {

// The captions recorded for the two dialogs that have no caption of their own; the tests compare
// calls()[n].caption against these texts.
const QString PrintSetupCaption = QStringLiteral("Print Setup");
const QString FontCaption = QStringLiteral("Font");

} // namespace

// Used in the failure message "... and the next answer is open"; a value outside the enum gives an
// empty name.
QString answerName(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Open:
        return QStringLiteral("open");
    case AnswerKind::Save:
        return QStringLiteral("save");
    case AnswerKind::Yes:
        return QStringLiteral("yes");
    case AnswerKind::No:
        return QStringLiteral("no");
    case AnswerKind::Cancel:
        return QStringLiteral("cancel");
    case AnswerKind::Font:
        return QStringLiteral("font");
    case AnswerKind::PrintSetup:
        return QStringLiteral("printsetup");
    }
    return {};
}

// Takes no answer, so the queue is untouched even under WhenEmpty::Fail; the call is always
// recorded as pressing IDOK, with the text completed by errorReportText ("In between" becomes "In
// between." in the tests).
void ScriptedDialogs::errorReport(const QString& message) {
    record(Dialogs::Kind::ErrorReport, errorReportText(message), title(), MB_OK | MB_ICONERROR,
           IDOK);
}

// Maps each answer kind to a button the flags offer: for MB_OKCANCEL, Yes presses IDOK and No has
// no button, so only Yes and Cancel fit and a queued No fails the box.
int ScriptedDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    const std::vector<int> offered = answersOf(flags);
    const auto offers = [&offered](int id) {
        return std::find(offered.begin(), offered.end(), id) != offered.end();
    };
    // The button each answer presses here, 0 for none.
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
    int pressed = 0;
    // An OK-only box takes nothing, so it can open between other dialogs without consuming the
    // answer meant for the next one.
    if (offered == std::vector<int>{IDOK}) {
        pressed = IDOK;
    } else if (answersDefault()) {
        // Empty queue in Defaults mode: the flags' default button, e.g. IDNO for MB_YESNO |
        // MB_DEFBUTTON2 and IDYES for plain Yes/No/Cancel.
        pressed = defaultAnswer(flags);
    } else {
        // Only kinds with a button here are passed to take(), so an answer the box cannot press
        // becomes a failure rather than a silent 0.
        std::vector<AnswerKind> fitting;
        for (AnswerKind kind : {AnswerKind::Yes, AnswerKind::No, AnswerKind::Cancel})
            if (button(kind)) fitting.push_back(kind);
        if (const std::optional<DialogAnswer> answer =
                take(QStringLiteral("the question box \"%1\"").arg(text), fitting)) {
            pressed = button(answer->kind);
        } else {
            // Reached on an empty queue in Fail mode, a wrong kind, an earlier failure or
            // ending(); the tests show Cancel for Yes/No/Cancel, No for Yes/No and Abort for
            // Abort/Retry/Ignore.
            pressed = leastChange(flags);
        }
    }
    // Recorded after the choice, so the call's answer is the id actually returned.
    record(Dialogs::Kind::MessageBox, text, caption, flags, pressed);
    return pressed;
}

// With nothing to answer, the program's own dialog is Accepted as Enter would. Otherwise it takes
// one answer, and only Cancel fits. The result is Rejected whatever take() gave: a queued Cancel
// rejects it, and any other kind records a failure and rejects it too.
int ScriptedDialogs::execModal(QDialog& dialog) {
    int result = QDialog::Accepted;
    if (!answersDefault()) {
        take(QStringLiteral("the dialog \"%1\"").arg(dialog.windowTitle()), {AnswerKind::Cancel});
        result = QDialog::Rejected;
    }
    record(Dialogs::Kind::Modal, {}, dialog.windowTitle(), 0, result);
    return result;
}

// Takes no answer; the help path is the recorded text, and the answer stays null.
void ScriptedDialogs::showHelp(const QString& path) {
    record(Dialogs::Kind::Help, path, {}, 0, {});
}

// Only a PrintSetup answer confirms. Its path is resolved and handed to choosePdfFile, which the
// tests show sets PDF output to that name even without ".pdf". On cancel or failure the printer is
// left as it was.
bool ScriptedDialogs::printSetup(QPrinter& printer) {
    const std::optional<DialogAnswer> answer = take(QStringLiteral("the Print Setup dialog"),
                                                    {AnswerKind::PrintSetup, AnswerKind::Cancel});
    const bool confirmed = answer && answer->kind == AnswerKind::PrintSetup;
    const QString path = confirmed ? resolve(answer->path) : QString();
    if (confirmed) choosePdfFile(printer, path);
    record(Dialogs::Kind::PrintSetup, {}, PrintSetupCaption, 0, confirmed ? path : QVariant());
    return confirmed;
}

// The proposed file name is recorded as the text and the resolved choice as the answer; a cancel
// records a null answer and returns nothing.
std::optional<QString> ScriptedDialogs::openFileName(const FileDialogRequest& request) {
    const std::optional<DialogAnswer> answer = take(
        QStringLiteral("the %1 dialog").arg(request.title), {AnswerKind::Open, AnswerKind::Cancel});
    std::optional<QString> chosen;
    if (answer && answer->kind == AnswerKind::Open) chosen = resolve(answer->path);
    record(Dialogs::Kind::Open, request.fileName, request.title, 0, chosen ? *chosen : QVariant());
    // record() builds the call with an empty filter, so the filter is set afterwards on the entry
    // just pushed.
    calls_.back().filter = request.filter;
    return chosen;
}

// An empty Save answer confirms request.fileName. The name is then resolved and given the default
// suffix, e.g. "/notes/list" with suffix "rtf" becomes "/notes/list.rtf".
std::optional<QString> ScriptedDialogs::saveFileName(const FileDialogRequest& request) {
    const std::optional<DialogAnswer> answer = take(
        QStringLiteral("the %1 dialog").arg(request.title), {AnswerKind::Save, AnswerKind::Cancel});
    std::optional<QString> chosen;
    if (answer && answer->kind == AnswerKind::Save) {
        const QString name = answer->path.isEmpty() ? request.fileName : answer->path;
        chosen = withDefaultSuffix(resolve(name), request.defaultSuffix);
    }
    record(Dialogs::Kind::Save, request.fileName, request.title, 0, chosen ? *chosen : QVariant());
    calls_.back().filter = request.filter;
    return chosen;
}

// The starting face is recorded as the text, and the chosen FontChoice is wrapped with
// QVariant::fromValue so calls() can return it through value<FontChoice>().
std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& font) {
    const std::optional<DialogAnswer> answer =
        take(QStringLiteral("the Font dialog"), {AnswerKind::Font, AnswerKind::Cancel});
    std::optional<FontChoice> chosen;
    if (answer && answer->kind == AnswerKind::Font) chosen = answer->fontChoice;
    record(Dialogs::Kind::Font, font.face, FontCaption, 0,
           chosen ? QVariant::fromValue(*chosen) : QVariant());
    return chosen;
}

QStringList ScriptedDialogs::errorReports() const {
    QStringList texts;
    for (const DialogCall& call : calls_)
        if (call.kind == Dialogs::Kind::ErrorReport) texts << call.text;
    return texts;
}

// failure_ is deliberately left set, so a test that clears between steps still sees the first
// failure.
void ScriptedDialogs::clear() {
    answers_.clear();
    calls_.clear();
}

bool ScriptedDialogs::answersDefault() const {
    return !failure_ && !ending() && answers_.empty() && whenEmpty_ == WhenEmpty::Defaults;
}

// The checks run in order. First, failure or ending gives nothing. Next, an empty queue gives
// nothing, failing only in Fail mode. Last, the front answer is popped before its kind is checked,
// so a wrong answer is consumed, while the answers behind it stay queued. failure_ is written only
// by the first failing dialog, since every later call returns early.
std::optional<DialogAnswer> ScriptedDialogs::take(const QString& what,
                                                  const std::vector<AnswerKind>& kinds) {
    // Nobody answers once the program is ending: every dialog is cancelled, as on screen.
    if (failure_ || ending()) return std::nullopt;
    if (answers_.empty()) {
        if (whenEmpty_ == WhenEmpty::Fail)
            failure_ = QStringLiteral("%1 opened with no answer queued").arg(what);
        return std::nullopt;
    }
    const DialogAnswer answer = answers_.front();
    answers_.pop_front();
    if (std::find(kinds.begin(), kinds.end(), answer.kind) == kinds.end()) {
        failure_ = QStringLiteral("%1 opened and the next answer is %2")
                       .arg(what, answerName(answer.kind));
        return std::nullopt;
    }
    return answer;
}

// absoluteFilePath leaves absolute paths alone and cleanPath folds "." and "..": "/start/here"
// with "../sub/./list" gives "/start/sub/list".
QString ScriptedDialogs::resolve(const QString& path) const {
    if (startDir_.isEmpty()) return path;
    return QDir::cleanPath(QDir(startDir_).absoluteFilePath(path));
}

void ScriptedDialogs::record(Dialogs::Kind kind, const QString& text, const QString& caption,
                             unsigned flags, const QVariant& answer) {
    // filter starts empty; only the file dialogs fill it in after this call.
    calls_.push_back({kind, text, caption, flags, answer, {}});
}

std::ostream& operator<<(std::ostream& os, Dialogs::Kind kind) {
    switch (kind) {
    case Dialogs::Kind::ErrorReport:
        return os << "error report";
    case Dialogs::Kind::MessageBox:
        return os << "message box";
    case Dialogs::Kind::Modal:
        return os << "modal dialog";
    case Dialogs::Kind::Help:
        return os << "help";
    case Dialogs::Kind::Open:
        return os << "open";
    case Dialogs::Kind::Save:
        return os << "save";
    case Dialogs::Kind::Font:
        return os << "font";
    case Dialogs::Kind::PrintSetup:
        return os << "print setup";
    }
    // A value outside the enum prints as its number instead of nothing.
    return os << "kind " << int(kind);
}
