#pragma once

#include "common/apperror.h"

#include <string>
#include <utility>

// Runs a command that must fail; returns the message it failed with, or "no error".
template <class F> std::string failureOf(F&& command) {
    try {
        std::forward<F>(command)();
    } catch (const AppError& e) {
        return e.what();
    }
    return "no error";
}
