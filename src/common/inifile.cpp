#include "common/inifile.h"

#include "common/filesave.h"
#include "common/regularfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QStringDecoder>
#include <QThread>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// How old a lock must be to count as left behind (a lock whose process has gone is taken over
// at once), and how often a waiting write looks again.
constexpr int LockStaleMs = 10000;
constexpr int LockPollMs = 2;

std::chrono::milliseconds lockWait{2000};

// Waits for the lock in short steps, so that a write squeezed between another instance's
// writes gets its turn soon (QLockFile's own wait doubles its pauses). After the wait the
// write goes ahead without it.
void waitForLock(QLockFile& lock) {
    QDeadlineTimer deadline(lockWait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return;
        QThread::msleep(LockPollMs);
    }
}

// One line of the file as bytes, so that lines the program does not change can be written back
// exactly as they were.
struct Line {
    QByteArray text; // without its line end
    QByteArray end;  // "\n", "\r\n", or empty for a last line that has none
};

enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name;
    QString value;
};

// Where a key stands in the file, as line indexes; -1 where there is none.
struct Location {
    int section = -1;
    int entry = -1;
    int lastOfSection = -1; // the last non-blank line of the section, its header included
};

std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back({bytes.mid(start), {}});
            break;
        }
        const qsizetype textEnd =
            newline > start && bytes.at(newline - 1) == '\r' ? newline - 1 : newline;
        lines.push_back(
            {bytes.mid(start, textEnd - start), bytes.mid(textEnd, newline + 1 - textEnd)});
        start = newline + 1;
    }
    return lines;
}

QByteArray joinLines(const std::vector<Line>& lines) {
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.text + line.end;
    return bytes;
}

// Files written on Windows are in its ANSI code page; files written here are UTF-8. Deciding per
// line lets a UTF-8 line written here sit in a Windows-1252 file and still read back right.
QString decodeLine(const QByteArray& raw) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    if (!utf8.hasError()) return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid()) return ansi.decode(raw);
    return QString::fromLatin1(raw);
}

QString unquoted(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

ParsedLine parseLine(const QByteArray& raw) {
    const QString text = decodeLine(raw).trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        return {
            LineKind::Section, (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed(), {}};
    }
    if (text.startsWith(u';')) return {};
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0) return {};
    return {LineKind::Entry, text.left(equals).trimmed(), unquoted(text.mid(equals + 1).trimmed())};
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Location locate(const std::vector<Line>& lines, QStringView section, QStringView key,
                QString* value = nullptr) {
    Location where;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const ParsedLine line = parseLine(lines[i].text);
        if (line.kind == LineKind::Section) {
            // Only the first section of the name counts, as with the Windows profile functions.
            if (where.section >= 0) break;
            if (sameName(line.name, section)) where.section = where.lastOfSection = i;
            continue;
        }
        if (where.section < 0) continue;
        if (line.kind == LineKind::Entry && sameName(line.name, key)) {
            where.entry = i;
            if (value) *value = line.value;
            break;
        }
        if (!decodeLine(lines[i].text).trimmed().isEmpty()) where.lastOfSection = i;
    }
    return where;
}

// The settings are read only as far as their first mebibyte: the keys the program writes are at
// the top, and a file grown to hundreds of megabytes would hold the window back for seconds. A
// longer file reads as its lines within that first mebibyte, and a write keeps just those.
constexpr qint64 LargestSettings = 1 << 20;

FileContents readSettings(const QString& path) {
    FileContents file = readRegularFile(path, LargestSettings);
    if (file.truncated) file.bytes.truncate(file.bytes.lastIndexOf('\n') + 1);
    return file;
}

std::optional<QString> lookup(const QString& path, QStringView section, QStringView key) {
    const FileContents file = readSettings(path);
    if (file.state != FileRead::Read) return std::nullopt;
    QString value;
    if (locate(splitLines(file.bytes), section, key, &value).entry < 0) return std::nullopt;
    return value;
}

IniError unableToWrite(const QString& path) {
    return IniError(
        QCoreApplication::translate("IniFile", "Unable to write to %1").arg(path).toStdString());
}

IniError unableToWrite(const QString& path, const QString& reason) {
    return IniError(QCoreApplication::translate("IniFile", "Unable to write to %1: %2")
                        .arg(path, reason)
                        .toStdString());
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool holdsLineBreak(QStringView text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// Blanks at either end and a pair of surrounding quotes are taken off on reading, so a value
// that has them is written in quotes to come back unchanged.
QByteArray encodeValue(const QString& value) {
    if (value.trimmed() != value || unquoted(value) != value)
        return QString(u'"' + value + u'"').toUtf8();
    return value.toUtf8();
}

// Keeps the key as the file spells it and the blanks after "=", so that only the value changes.
QByteArray replaceValue(const QByteArray& raw, const QByteArray& value) {
    const qsizetype equals = raw.indexOf('=');
    qsizetype valueStart = equals + 1;
    while (valueStart < raw.size() && (raw.at(valueStart) == ' ' || raw.at(valueStart) == '\t'))
        ++valueStart;
    if (valueStart == raw.size()) valueStart = equals + 1;
    return raw.left(valueStart) + value;
}

QByteArray lineEndOf(const std::vector<Line>& lines) {
    for (const Line& line : lines)
        if (!line.end.isEmpty()) return line.end;
    return QByteArrayLiteral("\n");
}

void checkNames(QStringView section, QStringView key) {
    const bool sectionOk = !section.isEmpty() && section.trimmed() == section &&
                           !section.contains(u']') && !holdsLineBreak(section);
    const bool keyOk = !key.isEmpty() && key.trimmed() == key && !key.contains(u'=') &&
                       !key.startsWith(u'[') && !key.startsWith(u';') && !holdsLineBreak(key);
    if (!sectionOk || !keyOk)
        throw IniError(QCoreApplication::translate(
                           "IniFile", "A settings file cannot hold this section or key name")
                           .toStdString());
}

void save(const QString& path, const QByteArray& bytes) {
    const SaveResult saved = saveFile(path, bytes);
    if (saved.failure) throw unableToWrite(path, saved.failure->reason);
}

} // namespace

QString IniFile::readString(QStringView section, QStringView key,
                            const QString& defaultValue) const {
    return lookup(path_, section, key).value_or(defaultValue);
}

int IniFile::readInteger(QStringView section, QStringView key, int defaultValue) const {
    const std::optional<QString> value = lookup(path_, section, key);
    if (!value) return defaultValue;
    return parseInteger(*value).value_or(0);
}

void IniFile::writeString(QStringView section, QStringView key, const QString& value) {
    checkNames(section, key);
    if (holdsLineBreak(value)) throw unableToWrite(path_);

    // The file as it is to be, from what it holds now, or nothing when it holds that already.
    const auto written = [&]() -> std::optional<QByteArray> {
        const FileContents file = readSettings(path_);
        // Writing over a file whose contents could not be read would lose them.
        if (file.state != FileRead::Read && file.state != FileRead::Missing)
            throw unableToWrite(path_, file.reason);

        std::vector<Line> lines = splitLines(file.bytes);
        const QByteArray lineEnd = lineEndOf(lines);
        const QByteArray entry = key.toUtf8() + '=' + encodeValue(value);
        const Location where = locate(lines, section, key);

        if (where.entry >= 0) {
            lines[where.entry].text = replaceValue(lines[where.entry].text, encodeValue(value));
        } else if (where.section >= 0) {
            Line& last = lines[where.lastOfSection];
            if (last.end.isEmpty()) last.end = lineEnd;
            lines.insert(lines.begin() + where.lastOfSection + 1, Line{entry, lineEnd});
        } else {
            if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = lineEnd;
            lines.push_back({'[' + section.toUtf8() + ']', lineEnd});
            lines.push_back({entry, lineEnd});
        }
        // Writing what the file already holds would only cost a synced write.
        QByteArray bytes = joinLines(lines);
        if (file.state == FileRead::Read && !file.truncated && bytes == file.bytes)
            return std::nullopt;
        return bytes;
    };
    // A file that holds the value already is left alone without taking the lock, which costs
    // milliseconds at every start: whatever another instance is writing meanwhile wins, as it
    // would over a write of this.
    if (!written()) return;

    // Another instance writing at the same time would otherwise rewrite the file from what it
    // read before this write and so undo it. A lock left by a crash is taken over after
    // the stale time; one held too long is ignored rather than losing this write.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(LockStaleMs);
    waitForLock(lock);
    if (const std::optional<QByteArray> bytes = written()) save(path_, *bytes);
}

void IniFile::setLockWait(std::chrono::milliseconds wait) {
    lockWait = wait;
}

std::optional<int> IniFile::parseInteger(QStringView text) {
    bool hex = false;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        text = text.mid(2);
        hex = true;
    } else if (text.startsWith(u'$')) {
        text = text.mid(1);
        hex = true;
    }
    if (hex) {
        // toUInt would accept blanks and a sign; only hexadecimal digits may follow the prefix.
        for (QChar c : text)
            if (!isHexDigit(c)) return std::nullopt;
        bool ok = false;
        const uint value = text.toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        return static_cast<int>(value);
    }
    QStringView digits = text;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) digits = digits.mid(1);
    if (digits.isEmpty()) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}
