#pragma once

#include <stdexcept>
#include <string>

// The one family of errors that end a handler: what() is the message the user sees, in UTF-8,
// without the full stop that the error report adds. Each area derives its own kind
// (FloatingPointOverflow, IniError, rtf::Error) so that callers and tests can tell them apart;
// the window's guard reports them all alike.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
