#pragma once

// Runs a space-separated key sequence through the engine, with the key names calckeys uses.
#include "calculator/calculator.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

// "0".."9", ".", "+", "-", "*", "/", "=", "%", "+/-", "sqrt", "1/x", "Back", "CE", "Clear",
// "MC", "MR", "MS", "M+", "M-", "Mx", "M/", and "paste:TEXT"; an unknown name gives an empty
// function.
inline std::function<void(Calculator&)> calculatorKeyAction(std::string_view name) {
    using Action = std::function<void(Calculator&)>;
    static const auto actions = [] {
        std::map<std::string, Action, std::less<>> m;
        for (char d = '0'; d <= '9'; ++d)
            m[std::string(1, d)] = [d](Calculator& c) { c.EnterDigit(d); };
        m["."] = &Calculator::EnterPoint;
        for (char op : std::string_view("+-*/="))
            m[std::string(1, op)] = [op](Calculator& c) { c.EnterOperator(op); };
        m["%"] = &Calculator::Percent;
        m["+/-"] = &Calculator::Negate;
        m["sqrt"] = &Calculator::SquareRoot;
        m["1/x"] = &Calculator::Reciprocal;
        m["Back"] = &Calculator::Back;
        m["CE"] = &Calculator::ClearEntry;
        m["Clear"] = &Calculator::Clear;
        m["MC"] = &Calculator::MemoryClear;
        m["MR"] = &Calculator::MemoryRecall;
        m["MS"] = &Calculator::MemoryStore;
        m["M+"] = &Calculator::MemoryAdd;
        m["M-"] = &Calculator::MemorySubtract;
        m["Mx"] = &Calculator::MemoryMultiply;
        m["M/"] = &Calculator::MemoryDivide;
        return m;
    }();
    if (name.starts_with("paste:"))
        return [text = std::string(name.substr(6))](Calculator& c) { c.Paste(text); };
    if (auto it = actions.find(name); it != actions.end()) return it->second;
    return {};
}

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
