#include "rtf/builder.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace rtf::detail {

namespace {

// Adding a block to a QTextList touches every block already in it, so a run of bullets is
// split into lists of this many; a disc bullet looks the same in either.
constexpr int maxListItems = 256;

// QTextDocument finds a format by a hash that ignores the face list, so formats that differ only
// in their face share one bucket and every insert compares against all of them: quadratic in
// the number of faces. Past a handful of faces the name also goes into a property of our own
// that the hash does see. Nothing reads it; the writer ignores it.
constexpr int faceKeyProperty = QTextFormat::UserProperty + 0x7274;
constexpr std::size_t facesBeforeKey = 32;

QTextCharFormat toCharFormat(const RunFormat& f, const std::vector<Face>& faces, bool faceKey) {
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
        if (!name.isEmpty()) c.setFontFamilies(QStringList{name});
        if (faceKey) c.setProperty(faceKeyProperty, name);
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
    for (const RunFormat& f : parsed.formats)
        formats.push_back(toCharFormat(f, parsed.faces, faces > facesBeforeKey));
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
        for (; runAt < std::size_t(p.runEnd); ++runAt) {
            const Run& r = runs[runAt];
            const int end = runAt + 1 < std::size_t(p.runEnd) ? runs[runAt + 1].start : p.textEnd;
            cursor.insertText(
                QString::fromRawData(parsed.text.constData() + r.start, end - r.start),
                format(r.format));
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
