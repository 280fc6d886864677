#pragma once

#include <QColor>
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

// What a queued answer gives the dialog that takes it.
struct Answer {
    enum class Kind { Open, Save, Yes, No, Cancel, Font, PrintSetup };
    Kind kind;
    // Open, PrintSetup: the chosen path as written; Save: the same, empty to confirm the
    // proposed name.
    QString path;
    // Font only.
    QString face;
    double size = 0;
    bool bold = false, italic = false, underline = false, strikeout = false;
    QColor colour;
};

// The answer an "answer" step's TEXT names, or nothing when it is malformed.
std::optional<Answer> parseAnswer(const QString& text);
// The answer's kind as the script names it.
QString kindName(Answer::Kind kind);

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
