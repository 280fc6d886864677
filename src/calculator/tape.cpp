/*
 * Turns each key the calculator runs into lines of a printing-calculator tape, and checks tape
 * files read back. run notes the display before the key; after then prints the key's line, plus
 * the result line for = and functions, while failed prints the key's line and the error message.
 * operatorPending_ and pendingNumber_ link consecutive operators so that the second only rewrites
 * the sign on the last line. Every change goes through append, changeLast, clear or restore, which
 * keep at most MaxLines and tell the watcher.
 */
#include "calculator/tape.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A number with the sign of the key that took it; an empty display prints the sign alone.
std::string keyLine(std::string_view number, std::string_view sign) {
    std::string line;
    line.reserve(number.size() + 1 + sign.size());
    line += number;
    // No space for an empty display, so it prints "+" rather than " +".
    if (!line.empty()) line += ' ';
    line += sign;
    return line;
}

// Whether line is text a tape may hold: UTF-8 (no overlong forms, no surrogates) without
// control characters.
bool isTapeText(std::string_view line) {
    // The smallest code point each sequence length may encode; a smaller one is an overlong form.
    // The index is the length, so entries 0 and 1 go unused.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            // Rejects C0 controls, including tab and line feed, as well as DEL.
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t length;
        char32_t code;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            // A continuation byte, or any byte from 0xF8 up, cannot start a sequence.
            return false;
        }
        // A sequence cut short by the end of the line is rejected.
        if (line.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char trail = static_cast<unsigned char>(line[i + k]);
            if ((trail & 0xC0) != 0x80) return false;
            code = (code << 6) | (trail & 0x3F);
        }
        // code < 0xA0 rejects the C1 controls 0x80 to 0x9F written in two bytes.
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            code < 0xA0)
            return false;
        i += length;
    }
    return true;
}

} // namespace

std::string Tape::text() const {
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

Tape::Before Tape::before(const TapeKey& key, const Calculator& calculator) {
    // Typing is most of the keys: nothing of the display is kept for it.
    if (key.kind == TapeKey::Entry) return {key, {}, false};
    // typed is true while the display holds a number being entered rather than a result.
    return {key, calculator.displayText(), !calculator.NewEntry};
}

void Tape::printKey(const Before& before, std::string_view shownAfter) {
    // The flag is cleared for every key and is set again only by an operator or kept by an Entry
    // key, so any other key between two operators makes the second print its own line.
    const bool pending = std::exchange(operatorPending_, false);
    const std::string_view sign = before.key.sign;
    switch (before.key.kind) {
    case TapeKey::Entry:
        // The number typed is printed by the key that takes it; an operator waiting for it
        // still may have its sign replaced.
        operatorPending_ = pending;
        return;
    case TapeKey::Operator:
    case TapeKey::Equals:
        // Example: 5 + followed by * with nothing typed turns the line "5 +" into "5 *", and
        // pendingNumber_ supplies the 5.
        if (!before.typed && pending) {
            changeLast(keyLine(pendingNumber_, sign));
        } else {
            pendingNumber_ = before.shown;
            append(keyLine(before.shown, sign));
        }
        // Equals ends the chain: an operator after = prints a new line.
        operatorPending_ = before.key.kind == TapeKey::Operator;
        return;
    case TapeKey::Function:
    case TapeKey::Store:
        append(keyLine(before.shown, sign));
        return;
    case TapeKey::Recall:
        append(keyLine(shownAfter, sign));
        return;
    case TapeKey::MemoryClear:
        append(std::string(sign));
        return;
    case TapeKey::Clear:
        // Only one blank line: a second Clear, or a Clear on an empty tape, prints nothing.
        if (!lines_.empty() && !lines_.back().empty()) append({});
        return;
    }
}

void Tape::after(const Before& before, const Calculator& calculator) {
    printKey(before, calculator.displayText());
    // The result follows the key's line: 2 + 3 = prints "2 +", "3 =", then "5".
    if (before.key.kind == TapeKey::Equals || before.key.kind == TapeKey::Function)
        append(calculator.displayText());
}

void Tape::failed(const Before& before, std::string_view message) {
    // A key that fails shows nothing new: the recalled number is no result (MR cannot fail).
    printKey(before, {});
    // A failed operator does not stay pending, so the next operator prints its own line below the
    // message.
    operatorPending_ = false;
    std::string line(message);
    line += '.';
    append(std::move(line));
}

void Tape::append(std::string line) {
    lines_.push_back(std::move(line));
    // The oldest line goes once the tape passes MaxLines.
    if (lines_.size() > MaxLines) lines_.pop_front();
    if (watcher_) watcher_(Change::Appended, lines_.back());
}

void Tape::changeLast(std::string line) {
    lines_.back() = std::move(line);
    if (watcher_) watcher_(Change::LastChanged, lines_.back());
}

void Tape::clear() {
    lines_.clear();
    operatorPending_ = false;
    if (watcher_) watcher_(Change::Reset, {});
}

void Tape::restore(std::vector<std::string> lines) {
    // Restored lines may only fill the room that the lines printed since start leave, keeping the
    // newest. Example: with 990 printed and 50 restored, the last 10 restored are kept.
    const std::size_t room = MaxLines - std::min(MaxLines, lines_.size());
    const std::size_t kept = std::min(room, lines.size());
    lines_.insert(lines_.begin(), std::make_move_iterator(lines.end() - std::ptrdiff_t(kept)),
                  std::make_move_iterator(lines.end()));
    if (watcher_) watcher_(Change::Reset, {});
}

std::string Tape::fileText() const {
    return std::string(FileHeader) + text();
}

std::optional<std::vector<std::string>> Tape::parseFile(std::string_view text) {
    if (!text.starts_with(FileHeader)) return std::nullopt;
    text.remove_prefix(FileHeader.size());
    // Requiring the final line feed rejects a file whose last line may be cut short; an empty body
    // is an empty tape.
    if (!text.empty() && text.back() != '\n') return std::nullopt;
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.size() > MaxLineBytes || !isTapeText(line)) return std::nullopt;
        lines.emplace_back(line);
        // end is never npos here, because the text ends with a line feed.
        text.remove_prefix(end + 1);
    }
    // Keeps only the newest MaxLines.
    if (lines.size() > MaxLines) lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(MaxLines));
    return lines;
}
