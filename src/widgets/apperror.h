#pragma once

#include <stdexcept>
#include <string>

// The error a handler throws to abandon itself; the guard shows its message in the error
// report. Any other std::exception is reported the same way.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
