/*
 * Converts file names between raw bytes and text so that any byte sequence survives the round
 * trip: fileNameString decodes valid UTF-8 normally and turns each other byte into a lone
 * surrogate, and encode turns those surrogates back into their bytes. fileNameBytes adds a folder
 * lookup for parts that hold U+FFFD. storedFileName and fileNameFromStored wrap and unwrap names
 * as percent-encoded file URLs, built on the same pair, and absoluteFileName joins the decoded
 * current folder.
 */
#include "common/filename.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr char16_t EscapeBase = 0xDC00;
const QString UrlPrefix = QStringLiteral("file://");

// A low surrogate after a high one is half of a real pair, not an escaped byte; a lone U+DC80
// stands for byte 0x80.
bool isEscapedByte(const QChar* at, const QChar* begin) {
    const char16_t c = at->unicode();
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF &&
           (at == begin || !QChar::isHighSurrogate(at[-1].unicode()));
}

// The length of the valid UTF-8 sequence at bytes, or 0.
int validSequence(const unsigned char* bytes, qsizetype left) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    int length = 0;
    char32_t least = 0, code = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length) return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values beyond U+10FFFF and
    // surrogates, so their bytes are escaped one by one.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

QByteArray encode(QStringView name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    QString run;
    // Ordinary characters are converted as a run, so a surrogate pair stays together when turned
    // to UTF-8.
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (const QChar& c : name) {
        if (isEscapedByte(&c, name.data())) {
            flush();
            // U+DCFF gives back byte 0xFF.
            bytes += char(c.unicode() - EscapeBase);
        } else {
            run += c;
        }
    }
    flush();
    return bytes;
}

// The entry of folder that Qt decodes to part, when there is exactly one.
std::optional<QByteArray> entryDecodedAs(const QByteArray& folder, QStringView part) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.isEmpty() ? "." : folder.constData()),
                                            ::closedir);
    if (!dir) return std::nullopt;
    std::optional<QByteArray> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        // fromUtf8 puts U+FFFD for bad bytes, as the part itself was decoded, so the two compare
        // alike.
        if (QString::fromUtf8(name) != part) continue;
        // Two entries that decode alike cannot be told apart; the part is then encoded as written.
        if (found) return std::nullopt;
        found = name;
    }
    return found;
}

} // namespace

QString fileNameString(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = validSequence(data + i, bytes.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        // For "a\xFFb": at i = 1 "a" is added, then U+DCFF, and runStart becomes 2; "b" is added
        // after the loop.
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        name += QChar(char16_t(EscapeBase + data[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, bytes.size() - runStart);
    return name;
}

QByteArray fileNameBytes(const QString& name) {
    if (!name.contains(QChar::ReplacementCharacter)) return encode(name);
    // Part by part, so that each looked-up part is found in the folder it is in.
    QByteArray path;
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) path += '/';
        const QString& part = parts[i];
        std::optional<QByteArray> found;
        if (part.contains(QChar::ReplacementCharacter)) found = entryDecodedAs(path, part);
        path += found ? *found : encode(part);
    }
    return path;
}

QString absoluteFileName(const QString& name) {
    if (name.startsWith(u'/')) return QDir::cleanPath(name);
    std::unique_ptr<char, void (*)(void*)> folder(::getcwd(nullptr, 0), ::free);
    // When getcwd fails, Qt's own current path is used.
    if (!folder) return QDir::cleanPath(QDir::currentPath() + u'/' + name);
    return QDir::cleanPath(fileNameString(folder.get()) + u'/' + name);
}

QString storedFileName(const QString& name) {
    bool plain = true;
    for (const QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || isEscapedByte(&c, name.constData()))
            plain = false;
    if (plain && !name.startsWith(UrlPrefix)) return name;
    return UrlPrefix + QString::fromLatin1(encode(name).toPercentEncoding("/"));
}

QString fileNameFromStored(const QString& stored) {
    if (!stored.startsWith(UrlPrefix)) return stored;
    return fileNameString(QByteArray::fromPercentEncoding(stored.mid(UrlPrefix.size()).toLatin1()));
}
