/*
 * Maps key names to calls on a Calculator through a table that is built on the first call and
 * kept. Digits and operators capture their character in a lambda, and the other keys are member
 * function pointers that std::function calls on the Calculator passed. Names starting with
 * "paste:" are checked before the table.
 */
#include "keynames.h"

#include "calculator.h"

#include <map>
#include <string>

std::function<void(Calculator&)> calculatorKeyAction(std::string_view name) {
    using Action = std::function<void(Calculator&)>;
    static const auto actions = [] {
        // std::less<> lets find take the string_view without building a std::string.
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
