#pragma once

#include "calculator/calculator.h"
#include "common/apperror.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a key prints on the calculation tape. sign is the key as the tape prints it ("+",
// "sqrt", "M+", "In->Cm"); it must outlive the key's run.
struct TapeKey {
    enum Kind {
        Entry,       // a digit, the point, Back, CE, a paste: prints nothing; it makes the
                     // number the next line prints
        Operator,    // + - * /: "NUMBER SIGN"; right after another operator it only replaces
                     // that one's sign, as the calculator replaces the pending operator
        Equals,      // =: as an operator, then the display on a line of its own
        Function,    // +/-, sqrt, 1/x, %, M+, M-, Mx, M/, a conversion: "NUMBER SIGN", then the
                     // display on a line of its own
        Store,       // MS: "NUMBER MS"
        Recall,      // MR: "NUMBER MR", the number recalled
        MemoryClear, // MC: "MC"
        Clear,       // Clear: a blank line, once, between calculations
    };
    Kind kind;
    std::string_view sign;
};

// The calculation tape: the calculator's keys and results as a printing calculator prints them,
// one line each, the newest last, the last MaxLines kept. Every number on it is a text the
// display showed: the number a key took (the one typed, or the one shown when none was typed;
// an empty display prints the sign alone) and the display after a key that shows a result. A
// key that raised an error prints its line and then the error's message with its ".".
class Tape {
public:
    static constexpr std::size_t MaxLines = 1000;
    // The longest line a tape file may hold, in bytes: the program's lines are under 60.
    static constexpr std::size_t MaxLineBytes = 128;
    // The first line of a tape file.
    static constexpr std::string_view FileHeader = "zarvel calculation tape 1\n";
    // The largest tape file that is read: MaxLines of the longest lines.
    static constexpr std::size_t MaxFileBytes = FileHeader.size() + MaxLines * (MaxLineBytes + 1);

    // How the tape changed, as its watcher is told: a line added at the end, the last line
    // changed (line holds each), or every line replaced (read them again). When a line added
    // passes MaxLines, the first one has gone.
    enum class Change { Appended, LastChanged, Reset };
    using Watcher = std::function<void(Change change, const std::string& line)>;

    const std::deque<std::string>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    // Every line followed by a line feed.
    std::string text() const;

    // Runs operation, key's work on calculator, and prints what key prints. An AppError that
    // operation throws is printed and thrown on.
    template <class F> void run(Calculator& calculator, const TapeKey& key, F&& operation);

    // Tears the whole tape off: no line is left.
    void clear();
    // Puts lines kept from an earlier start above those printed since; the last MaxLines of
    // all are kept.
    void restore(std::vector<std::string> lines);
    // Told of every change from now on; an empty watcher is told nothing.
    void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

    // The tape as its file holds it: FileHeader, then each line followed by a line feed.
    std::string fileText() const;
    // The lines of a tape file (its last MaxLines), or nothing when text is not one: another
    // first line, a last line without its line feed, or a line longer than MaxLineBytes, not
    // UTF-8 or holding a control character.
    static std::optional<std::vector<std::string>> parseFile(std::string_view text);

private:
    // What the tape notes of the calculator before a key: the number it may print.
    struct Before {
        TapeKey key;
        std::string shown; // the display's text (not kept for an Entry key)
        bool typed;        // a number was typed (or pasted, recalled, cleared to 0)
    };
    static Before before(const TapeKey& key, const Calculator& calculator);
    void after(const Before& before, const Calculator& calculator);
    void failed(const Before& before, std::string_view message);
    // The key's own line; shownAfter: the display once the key has run (what MR recalled).
    void printKey(const Before& before, std::string_view shownAfter);
    void append(std::string line);
    void changeLast(std::string line);

    std::deque<std::string> lines_;
    // The last line is an operator's whose sign the next operator replaces when no number was
    // typed between them; pendingNumber_ is the number it printed.
    bool operatorPending_ = false;
    std::string pendingNumber_;
    Watcher watcher_;
};

template <class F> void Tape::run(Calculator& calculator, const TapeKey& key, F&& operation) {
    const Before noted = before(key, calculator);
    try {
        std::invoke(std::forward<F>(operation), calculator);
    } catch (const AppError& error) {
        failed(noted, error.what());
        throw;
    }
    after(noted, calculator);
}
