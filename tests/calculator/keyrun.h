#pragma once

// Runs a space-separated key sequence through the engine, as the tools name the keys.
#include "calculator.h"
#include "keynames.h"

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

// Returns the message of the last key that raised an error, or "" when none did.
inline std::string
runKeys(Calculator& calc, const std::string& keys,
        const std::function<std::function<void(Calculator&)>(std::string_view)>& extra = nullptr) {
    std::istringstream in(keys);
    std::string lastError;
    for (std::string key; in >> key;) {
        auto action = calculatorKeyAction(key);
        if (!action && extra) action = extra(key);
        if (!action) throw std::invalid_argument("unknown key " + key);
        try {
            action(calc);
        } catch (const FloatingPointOverflow& e) {
            lastError = e.what();
        }
    }
    return lastError;
}

inline std::string repeatKey(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += key + " ";
    return s;
}
