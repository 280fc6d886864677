/*
 * Holds the parts of Dialogs that are the same on screen and in scripts: the answers each
 * message-box flag value offers, the default and least-changing answer, the save dialog's suffix
 * rule, and the error report that handlers' failures end in. attach stores the Dialogs pointer as
 * a dynamic property on an owner, and of finds it by climbing parent links from any object beneath
 * it. reportHandlerError turns a caught exception into a translated message and hands it to that
 * Dialogs' errorReport. Once end() was called, errorReport writes the message to the log instead
 * of showing a box.
 */
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>

namespace {

// attach stores the pointer under this property name and of looks it up by the same name.
const char* const DialogsProperty = "_zarvel_dialogs";

} // namespace

void Dialogs::errorReport(const QString& message) {
    // While ending no box may be shown, so the report goes to the log with its final period.
    if (ending()) {
        qWarning("%s", qUtf8Printable(errorReportText(message)));
        return;
    }
    messageBox(errorReportText(message), title(), MB_OK | MB_ICONERROR);
}

std::vector<int> Dialogs::answersOf(unsigned flags) {
    // Only the low four bits choose the button set; icon and default-button bits are masked off,
    // and an unknown set gets a lone OK.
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

int Dialogs::leastChange(unsigned flags) {
    const std::vector<int> offered = answersOf(flags);
    // Checked in this order of preference: MB_YESNOCANCEL offers Yes, No and Cancel and gets
    // Cancel, MB_YESNO gets No, MB_RETRYCANCEL gets Cancel.
    for (int id : {IDCANCEL, IDNO, IDABORT, IDIGNORE, IDOK})
        if (std::find(offered.begin(), offered.end(), id) != offered.end()) return id;
    return offered.front();
}

QString Dialogs::withDefaultSuffix(const QString& path, const QString& suffix) {
    // The text after the last '/'. A dot anywhere in it counts as an extension, and a path ending
    // in '/' has an empty name and comes back unchanged.
    const QString name = path.section(QLatin1Char('/'), -1);
    if (suffix.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + suffix;
}

int Dialogs::defaultAnswer(unsigned flags) {
    const std::vector<int> answers = answersOf(flags);
    // MB_DEFBUTTON2 (0x100) shifts to index 1, so MB_YESNO | MB_DEFBUTTON2 gives IDNO;
    // MB_DEFBUTTON3 on MB_YESNO is out of range and gives IDYES.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < answers.size() ? answers[index] : answers.front();
}

void Dialogs::choosePdfFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void Dialogs::attach(QObject* owner, Dialogs* dialogs) {
    // Stored as an untyped pointer that the property does not own; the caller keeps the Dialogs
    // alive.
    owner->setProperty(DialogsProperty, QVariant::fromValue(static_cast<void*>(dialogs)));
}

Dialogs* Dialogs::of(const QObject* object) {
    // Starts at object itself, so the owner and every descendant find the nearest attached
    // Dialogs.
    for (; object; object = object->parent()) {
        const QVariant value = object->property(DialogsProperty);
        if (value.isValid()) return static_cast<Dialogs*>(value.value<void*>());
    }
    return nullptr;
}

QString Dialogs::title() const {
    return title_.isEmpty() ? QCoreApplication::translate("Dialogs", "Zarvel Converter") : title_;
}

Dialogs* dialogsOf(const QObject* object) {
    return Dialogs::of(object);
}

void reportHandlerError(Dialogs* dialogs, std::exception_ptr error) noexcept {
    QString message;
    try {
        // Rethrowing is how the exception_ptr's type is examined, so that std::exception messages
        // can be told apart from anything else thrown.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // A message the engines made without Qt is translated here; any other is the same text
        // again, as no translation has it for its source.
        message = QCoreApplication::translate("AppError", e.what());
    } catch (...) {
        message = QCoreApplication::translate("AppError", "Unknown error");
    }
    // Without a Dialogs the message only reaches the log.
    if (!dialogs) {
        qCritical("Unreported handler error (no Dialogs attached): %s", qUtf8Printable(message));
        return;
    }
    // The function is noexcept, so a failure inside the report itself is caught and logged rather
    // than let out.
    try {
        dialogs->errorReport(message);
    } catch (...) {
        qCritical("The error report failed for: %s", qUtf8Printable(message));
    }
}
