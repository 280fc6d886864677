#pragma once

#include <stdexcept>
#include <string>

// Marks a text for translation without making the plain engines depend on Qt: Qt's own macro
// where Qt is there, else the same no-op. A message marked in the "AppError" context is shown
// translated by the error report (reportHandlerError).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The one family of errors that end a handler: what() is the message the user sees, in UTF-8,
// without the full stop that the error report adds. Each area derives its own kind
// (FloatingPointOverflow, IniError, rtf::Error) so that callers and tests can tell them apart;
// the window's guard reports them all alike. A message made without Qt (the engines) is marked
// with QT_TRANSLATE_NOOP("AppError", ...) and translated when it is shown; the others are made
// in the user's language.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
