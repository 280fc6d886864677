/*
 * Reads padkeys script lines and writes JSON text by hand. splitStep separates a step's name from
 * its text at the first blank. parseAnswer turns answer text into an Answer with its path or font,
 * and parseCount and unescape read step arguments. jsonString escapes a string. JsonObject and
 * jsonArray join values that are already JSON text, in the order they were added.
 */
#include "tools/padkeys/script.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>

namespace padscript {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The first word of text and what follows the one blank after it.
std::pair<QString, QString> firstWord(const QString& text) {
    // Only the single blank after the word is dropped, so "a  b" gives "a" and " b".
    qsizetype end = 0;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    return {text.left(end), end < text.size() ? text.mid(end + 1) : QString()};
}

// parseAnswer tries the kinds in this order, matching each one's answerName.
const Answer::Kind Kinds[] = {
    Answer::Kind::Open,   Answer::Kind::Save, Answer::Kind::Yes,        Answer::Kind::No,
    Answer::Kind::Cancel, Answer::Kind::Font, Answer::Kind::PrintSetup,
};

// "-" means no flags. Otherwise words are joined by '+', as in "bold+italic". An unknown word
// fails, and the caller then drops the whole answer. Flags are only ever set, so repeats are
// harmless.
bool parseFontFlags(const QString& flags, FontChoice& font) {
    if (flags == QLatin1String("-")) return true;
    const struct {
        const char* name;
        bool FontChoice::*flag;
    } known[] = {{"bold", &FontChoice::bold},
                 {"italic", &FontChoice::italic},
                 {"underline", &FontChoice::underline},
                 {"strikeout", &FontChoice::strikeOut}};
    for (const QString& word : flags.split(QLatin1Char('+'))) {
        bool found = false;
        for (const auto& k : known) {
            if (word != QLatin1String(k.name)) continue;
            font.*k.flag = true;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

// The text is FACE SIZE FLAGS #RRGGBB, and the face is everything before the last three words.
// "Times New Roman 12 bold #000000" gives face "Times New Roman", size 12 and bold.
std::optional<Answer> parseFont(const QString& words, Answer answer) {
    const QStringList parts = words.split(QLatin1Char(' '));
    if (parts.size() < 4) return std::nullopt;
    FontChoice& font = answer.fontChoice;
    font.face = words.section(QLatin1Char(' '), 0, -4);
    bool ok = false;
    font.pointSize = parts.at(parts.size() - 3).toDouble(&ok);
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString& colour = parts.last();
    // The !(x > 0) form also rejects a NaN size, along with zero and negatives.
    if (font.face.isEmpty() || !ok || !(font.pointSize > 0) ||
        !parseFontFlags(parts.at(parts.size() - 2), font) || !rgb.match(colour).hasMatch())
        return std::nullopt;
    font.colour = QColor::fromString(colour);
    return answer;
}

} // namespace

std::optional<StepLine> splitStep(const QString& line) {
    // A comment line needs '#' as its very first character. With leading blanks the line is split
    // as a step.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) return std::nullopt;
    auto [name, text] = firstWord(line);
    return StepLine{name, text};
}

QString unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && next == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
        } else {
            out += c;
            continue;
        }
        // Skips the escape's second character.
        ++i;
    }
    return out;
}

// The regular expression rejects signs and blanks such as "+3" or " 3". toInt's ok rejects
// overflow such as "99999999999".
std::optional<int> parseCount(const QString& word) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!digits.match(word).hasMatch() || !ok) return std::nullopt;
    return value;
}

std::optional<Answer> parseAnswer(const QString& text) {
    const auto [name, rest] = firstWord(text);
    for (const Answer::Kind kind : Kinds) {
        if (name != answerName(kind)) continue;
        Answer answer{kind, {}, {}};
        switch (kind) {
        case Answer::Kind::Yes:
        case Answer::Kind::No:
        case Answer::Kind::Cancel:
            // yes, no and cancel take no text, so "yes please" fails.
            if (text != name) return std::nullopt;
            return answer;
        case Answer::Kind::Save:
            // The path may be empty, which keeps the file name the save dialog proposes.
            answer.path = rest;
            return answer;
        case Answer::Kind::Open:
        case Answer::Kind::PrintSetup:
            if (rest.isEmpty()) return std::nullopt;
            answer.path = rest;
            return answer;
        case Answer::Kind::Font:
            return parseFont(rest, answer);
        }
    }
    return std::nullopt;
}

std::string jsonString(const QString& s) {
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\b':
            out += QLatin1String("\\b");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            // The line and paragraph separators would end a line for some readers.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    // toStdString encodes as UTF-8.
    return out.toStdString();
}

// Up to 15 significant digits with no trailing zeros: 12 prints as "12" and 10.5 as "10.5".
std::string jsonNumber(double value) {
    return QString::number(value, 'g', 15).toStdString();
}

std::string jsonArray(const std::vector<std::string>& values) {
    std::string out = "[";
    for (const std::string& value : values)
        out += (out.size() > 1 ? "," : "") + value;
    return out + "]";
}

JsonObject& JsonObject::add(std::string_view key, std::string value) {
    // Keys are not merged, so adding a key twice writes it twice.
    members_.emplace_back(std::string(key), std::move(value));
    return *this;
}

std::string JsonObject::text() const {
    std::string out = "{";
    for (const auto& [key, value] : members_)
        out += (out.size() > 1 ? "," : "") + jsonString(QString::fromStdString(key)) + ":" + value;
    return out + "}";
}

} // namespace padscript
