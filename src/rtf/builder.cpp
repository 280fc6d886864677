#include "rtf/builder.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace rtf::detail {

namespace {

// Adding a block to a QTextList touches every block already in it, so a run of bullets is
// split into lists of this many; a disc bullet looks the same in either.
constexpr int maxListItems = 256;

// Qt lays out a paragraph whole, at every edit of it: about a second a million characters,
// and past a hundred million its text engine overflows. A longer paragraph is broken into
// paragraphs of at most this many characters, after a space where there is one near the end.
constexpr qsizetype longestParagraph = 1 << 20;
constexpr qsizetype spaceLookBack = 1 << 12;

// How many faces the machine lacks are shown as the font matching would show them; past that a
// file names faces by the thousand, and each more face stands in by the default family of its
// kind, so that it costs no font of its own.
constexpr int matchedStandIns = 64;
// Past this many faces each one's name goes into the property (see toCharFormat).
constexpr std::size_t facesBeforeKey = 32;

// The family each used face is shown in: the face where installed; else what the font matching
// chooses for it (the start-up substitutions, the system's aliases and fallbacks), for the first
// faces; else the default family of the face's kind. Without a GUI application there are no
// fonts to ask, and each face is shown by its name.
std::vector<QString> shownFamilies(const std::vector<Face>& faces, const std::vector<bool>& used) {
    std::vector<QString> shown(faces.size());
    const bool fonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QSet<QString> installed;
    if (fonts)
        for (const QString& family : QFontDatabase::families())
            installed.insert(family.toCaseFolded());
    QHash<QString, QString> known;
    int matched = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const QString name = faces[i].name.trimmed();
        if (!used[i] || name.isEmpty()) continue;
        if (!fonts || installed.contains(name.toCaseFolded())) {
            shown[i] = name;
        } else if (const auto it = known.constFind(name); it != known.cend()) {
            shown[i] = *it;
        } else {
            QFont font(name);
            QTextCharFormat kind;
            setFamily(kind, faces[i].family);
            if (kind.hasProperty(QTextFormat::FontStyleHint))
                font.setStyleHint(QFont::StyleHint(kind.fontStyleHint()));
            shown[i] =
                matched++ < matchedStandIns ? QFontInfo(font).family() : font.defaultFamily();
            known.insert(name, shown[i]);
        }
    }
    return shown;
}

QTextCharFormat toCharFormat(const RunFormat& f, const std::vector<Face>& faces,
                             const std::vector<QString>& shown, bool manyFaces) {
    QTextCharFormat c;
    c.setFontWeight((f.flags & RunFormat::Bold) ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.flags & RunFormat::Italic);
    c.setFontUnderline(f.flags & RunFormat::Underline);
    c.setFontStrikeOut(f.flags & RunFormat::Strike);
    c.setFontPointSize(f.halfPoints / 2.0);
    if (f.rgb >= 0) c.setForeground(QColor(QRgb(f.rgb)));
    if (f.face >= 0) {
        const Face& face = faces[std::size_t(f.face)];
        const QString name = face.name.trimmed();
        // A face shown in a stand-in keeps its name in a property. So does every face of a
        // file with many: QTextDocument finds a format by a hash that ignores the face list, so
        // formats differing only in their face would share one bucket and make building
        // quadratic in the number of faces.
        const QString& family = shown[std::size_t(f.face)];
        if (!name.isEmpty()) {
            if (family != name || manyFaces)
                setFace(c, name, family);
            else
                c.setFontFamilies(QStringList{name});
        }
        setPitch(c, face.pitch);
        setFamily(c, face.family);
    }
    return c;
}

} // namespace

void build(const ParsedDocument& parsed, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    std::vector<QTextCharFormat> formats;
    formats.reserve(parsed.formats.size());
    std::vector<bool> faceUsed(parsed.faces.size());
    std::size_t faces = 0;
    for (const RunFormat& f : parsed.formats)
        if (f.face >= 0 && !faceUsed[std::size_t(f.face)]) {
            faceUsed[std::size_t(f.face)] = true;
            ++faces;
        }
    const std::vector<QString> shown = shownFamilies(parsed.faces, faceUsed);
    for (const RunFormat& f : parsed.formats)
        formats.push_back(toCharFormat(f, parsed.faces, shown, faces > facesBeforeKey));
    const QTextCharFormat none;
    auto format = [&](int id) -> const QTextCharFormat& {
        return id < 0 ? none : formats[std::size_t(id)];
    };

    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    QTextListFormat listFormat;
    listFormat.setStyle(QTextListFormat::ListDisc);
    listFormat.setIndent(1);
    std::size_t runAt = 0;
    const std::vector<Run>& runs = parsed.runs;
    for (std::size_t i = 0; i < parsed.paragraphs.size(); ++i) {
        const Paragraph& p = parsed.paragraphs[i];
        QTextBlockFormat bf;
        setAlignment(bf, p.align);
        if (i == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(format(p.markFormat));
        } else {
            cursor.insertBlock(bf, format(p.markFormat));
        }
        qsizetype inParagraph = 0;
        for (; runAt < std::size_t(p.runEnd); ++runAt) {
            const Run& r = runs[runAt];
            const qsizetype end =
                runAt + 1 < std::size_t(p.runEnd) ? runs[runAt + 1].start : p.textEnd;
            for (qsizetype at = r.start; at < end;) {
                if (inParagraph == longestParagraph) {
                    cursor.insertBlock(bf, format(p.markFormat));
                    inParagraph = 0;
                }
                qsizetype take = std::min(end - at, longestParagraph - inParagraph);
                if (take < end - at) {
                    const QChar* text = parsed.text.constData();
                    for (qsizetype i = at + take - 1; i >= at && i >= at + take - spaceLookBack;
                         --i)
                        if (text[i] == u' ') {
                            take = i + 1 - at;
                            break;
                        }
                }
                cursor.insertText(QString::fromRawData(parsed.text.constData() + at, take),
                                  format(r.format));
                at += take;
                inParagraph = at < end ? longestParagraph : inParagraph + take;
            }
        }
        if (p.bullet) {
            if (list && list->count() < maxListItems)
                list->add(cursor.block());
            else
                list = cursor.createList(listFormat);
        } else {
            list = nullptr;
        }
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

} // namespace rtf::detail
