// Presses calculator keys and conversions and prints the display after each one, as JSON lines.
#include "calculator.h"
#include "conversion.h"
#include "keynames.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Action = std::function<void(Calculator&)>;

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> keys(argv + 1, argv + argc);
    if (keys.empty())
        for (std::string k; std::cin >> k;)
            keys.push_back(k);

    std::vector<Action> actions;
    for (const std::string& key : keys) {
        Action action = calculatorKeyAction(key);
        if (!action) action = conversionKeyAction(key);
        if (!action) {
            std::cerr << "calckeys: unknown key " << key << '\n';
            return 2;
        }
        actions.push_back(std::move(action));
    }

    Calculator calculator;
    calculator.resetRegisters();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string error = "null";
        try {
            actions[i](calculator);
        } catch (const std::exception& e) {
            error = jsonString(e.what());
        }
        std::cout << "{\"key\":" << jsonString(keys[i])
                  << ",\"display\":" << jsonString(calculator.displayText())
                  << ",\"memory\":" << jsonString(calculator.memoryText()) << ",\"error\":" << error
                  << "}\n";
    }
    return 0;
}
