#pragma once

#include "tests/support/scripteddialogs.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The Scratchpad script's lines and the JSON lines that answer them, free of the window.
namespace padscript {

// A step: its name, and its TEXT, the rest of the line after the one blank that follows the
// name, blanks at both ends kept.
struct StepLine {
    QString name;
    QString text;
};

// The step of a line; nothing for a blank line or one starting with "#".
std::optional<StepLine> splitStep(const QString& line);
// TEXT as typed: "\n" Enter, "\t" a tab, "\\" a backslash; any other backslash stays.
QString unescape(const QString& text);
// A whole number from 0 up, nothing else.
std::optional<int> parseCount(const QString& word);

// What a queued answer gives the dialog that takes it; the script names its kinds as
// answerName() does.
using Answer = DialogAnswer;

// The answer an "answer" step's TEXT names, or nothing when it is malformed.
std::optional<Answer> parseAnswer(const QString& text);

std::string jsonString(const QString& s);
// Integer form when whole.
std::string jsonNumber(double value);
inline std::string jsonBool(bool value) {
    return value ? "true" : "false";
}
std::string jsonArray(const std::vector<std::string>& values);

// One JSON object, its keys in the order they are added; values are JSON already.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string value);
    std::string text() const;

private:
    std::vector<std::pair<std::string, std::string>> members_;
};

} // namespace padscript
