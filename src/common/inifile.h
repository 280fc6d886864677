#pragma once

#include "common/apperror.h"

#include <QString>
#include <QStringView>
#include <chrono>
#include <optional>

// The program's settings in brimola.ini: one section, three keys (names match without regard to
// case; these are the spellings written).
namespace settingskeys {
// The settings file's name, in the folder the program starts in.
inline constexpr QStringView FileName = u"brimola.ini";
inline constexpr QStringView Section = u"Defaults";
inline constexpr QStringView ShowHints = u"ShowHints";
inline constexpr QStringView DocumentName = u"Filename";
inline constexpr QStringView ShowTape = u"ShowTape";
inline constexpr QStringView StayOnTop = u"StayOnTop";
} // namespace settingskeys

// Raised when the settings file cannot be written; the message names the file.
class IniError : public AppError {
public:
    using AppError::AppError;
};

// A small INI settings file that reads and writes like the Windows profile functions, so a file
// written there reads back the same here and the other way round.
//
// Every call goes to the file by name and nothing is cached: a read sees what the file holds at
// that moment, a write changes the file at once (one that would leave its bytes as they are writes
// nothing). Reads never fail: a missing or unreadable file, section or key gives the default.
// Writes go through saveFile (common/filesave.h), so a failed write leaves the old file as it
// was; it throws IniError with the message "Unable to write to " followed by the path and, where
// the system refused, ": " and its reason.
//
// Format accepted:
// - lines end in LF or CRLF; a UTF-8 byte order mark at the start is ignored;
// - "[name]" opens a section; "key=value" is an entry; lines starting with ";" are comments;
//   any other line is kept but means nothing; entries before the first section belong to none;
// - section and key names match without regard to case; the first matching section and the
//   first matching key in it are the ones used;
// - blanks around names, around "=" and around values are dropped, then one pair of matching
//   double or single quotes around a value;
// - each line is read as UTF-8 when it is valid UTF-8, else as Windows-1252.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    QString readString(QStringView section, QStringView key, const QString& defaultValue) const;

    // A present value that is not a whole number (see parseInteger), the empty one included,
    // reads as 0, not as the default: the default stands only for a missing key.
    int readInteger(QStringView section, QStringView key, int defaultValue) const;

    bool readBool(QStringView section, QStringView key, bool defaultValue) const {
        return readInteger(section, key, defaultValue ? 1 : 0) != 0;
    }

    // Replaces the value of the key in place, keeping the file's spelling of the key and the
    // blanks around "=", or adds "key=value" after the last non-blank line of the section, or
    // appends the section with the key at the end of the file. Every other line keeps its bytes
    // and its line end; new lines take the line end of the file's first line (LF for a new file).
    // A value that reading would change (blanks at either end, surrounding quotes) is written in
    // double quotes so that it reads back as given. A value holding a line break cannot be
    // stored and throws IniError without touching the file, as do names that the format cannot
    // hold. An existing file that cannot be read is not replaced: the write throws.
    void writeString(QStringView section, QStringView key, const QString& value);

    void writeBool(QStringView section, QStringView key, bool value) {
        writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A whole number as a settings file holds one: decimal with an optional "+" or "-", or
    // hexadecimal after "0x", "0X" or "$" (up to 0xFFFFFFFF, taken as a 32-bit pattern, so
    // "$FFFFFFFF" is -1). Nothing else is accepted: no blanks inside, no trailing characters,
    // no decimal value outside the range of int.
    static std::optional<int> parseInteger(QStringView text);

    // Writes take a lock beside the file (its name with ".lock" added) for their read, change
    // and replace, so that two instances never undo each other's keys. A write waits this long
    // (2 s unless set) for another one's lock, then goes ahead without it.
    static void setLockWait(std::chrono::milliseconds wait);

private:
    QString path_;
};
