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
#include <limits>

namespace rtf {

qsizetype paragraphBreak(const QChar* text, qsizetype length) {
    // A space this near the end of a piece of a long paragraph ends the piece.
    constexpr qsizetype spaceLookBack = 1 << 12;
    for (qsizetype i = length - 1; i >= 0 && i >= length - spaceLookBack; --i)
        if (text[i] == u' ') return i + 1;
    return length;
}

} // namespace rtf

namespace rtf::detail {

namespace {

// How many faces the machine lacks are shown as the font matching would show them; past that a
// file names faces by the thousand, and each more face stands in by the default family of its
// kind, so that it costs no font of its own.
constexpr int MatchedStandIns = 64;
// Past this many faces each one's name goes into the property (see toCharFormat).
constexpr std::size_t FacesBeforeKey = 32;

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
    QHash<int, QString> byKind;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const QString name = faces[i].name.trimmed();
        if (!used[i] || name.isEmpty()) continue;
        if (!fonts || installed.contains(name.toCaseFolded())) {
            shown[i] = name;
        } else if (const auto it = known.constFind(name); it != known.cend()) {
            shown[i] = *it;
        } else {
            QTextCharFormat kind;
            setFamily(kind, faces[i].family);
            const int hint =
                kind.hasProperty(QTextFormat::FontStyleHint) ? kind.fontStyleHint() : -1;
            const auto standIn = [&] {
                QFont font(name);
                if (hint >= 0) font.setStyleHint(QFont::StyleHint(hint));
                return font;
            };
            if (known.size() < MatchedStandIns) {
                shown[i] = QFontInfo(standIn()).family();
                known.insert(name, shown[i]);
            } else {
                auto it = byKind.constFind(hint);
                if (it == byKind.cend()) it = byKind.insert(hint, standIn().defaultFamily());
                shown[i] = *it;
            }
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

Builder::Builder(ParsedDocument parsed, QTextDocument& doc)
    : parsed_(std::move(parsed)), doc_(&doc), cursor_(&doc), undo_(doc.isUndoRedoEnabled()),
      total_(parsed_.paragraphs.size()), textTotal_(parsed_.text.size()) {
    doc.setUndoRedoEnabled(false);
    doc.clear();
    formats_.reserve(parsed_.formats.size());
    std::vector<bool> faceUsed(parsed_.faces.size());
    std::size_t faces = 0;
    for (const RunFormat& f : parsed_.formats)
        if (f.face >= 0 && !faceUsed[std::size_t(f.face)]) {
            faceUsed[std::size_t(f.face)] = true;
            ++faces;
        }
    const std::vector<QString> shown = shownFamilies(parsed_.faces, faceUsed);
    for (const RunFormat& f : parsed_.formats)
        formats_.push_back(toCharFormat(f, parsed_.faces, shown, faces > FacesBeforeKey));
    listFormat_.setStyle(QTextListFormat::ListDisc);
    listFormat_.setIndent(1);
    if (parsed_.paragraphs.empty()) finish();
}

Builder::~Builder() = default;

const QTextCharFormat& Builder::format(int id) const {
    static const QTextCharFormat none;
    return id < 0 ? none : formats_[std::size_t(id)];
}

bool Builder::step(std::size_t paragraphs) {
    if (done()) return true;
    if (!doc_) {
        finish();
        return true;
    }
    // Whatever was typed in between, the next paragraph goes at the end.
    cursor_.movePosition(QTextCursor::End);
    cursor_.beginEditBlock();
    std::deque<Run>& runs = parsed_.runs;
    const std::size_t end = std::min(total_, next_ + std::min(paragraphs, total_));
    for (; next_ < end; ++next_) {
        const Paragraph p = parsed_.paragraphs.front();
        parsed_.paragraphs.pop_front();
        QTextBlockFormat bf;
        setAlignment(bf, p.align);
        if (next_ == 0) {
            cursor_.setBlockFormat(bf);
            cursor_.setBlockCharFormat(format(p.markFormat));
        } else {
            cursor_.insertBlock(bf, format(p.markFormat));
        }
        qsizetype inParagraph = 0, runsInParagraph = 0;
        for (; runAt_ < std::size_t(p.runEnd); ++runAt_) {
            const Run r = runs.front();
            runs.pop_front();
            const qsizetype runEnd =
                runAt_ + 1 < std::size_t(p.runEnd) ? runs.front().start : p.textEnd;
            for (qsizetype at = r.start; at < runEnd; ++runsInParagraph) {
                if (inParagraph == LongestParagraph || runsInParagraph == MostRuns) {
                    cursor_.insertBlock(bf, format(p.markFormat));
                    inParagraph = runsInParagraph = 0;
                }
                qsizetype take = std::min(runEnd - at, LongestParagraph - inParagraph);
                if (take < runEnd - at) take = paragraphBreak(parsed_.text.constData() + at, take);
                cursor_.insertText(QString::fromRawData(parsed_.text.constData() + at, take),
                                   format(r.format));
                at += take;
                inParagraph = at < runEnd ? LongestParagraph : inParagraph + take;
            }
        }
        textBuilt_ = p.textEnd;
        if (p.bullet) {
            if (list_ && list_->count() < LongestList)
                list_->add(cursor_.block());
            else
                list_ = cursor_.createList(listFormat_);
        } else {
            list_ = nullptr;
        }
    }
    cursor_.endEditBlock();
    if (next_ == total_) finish();
    return done();
}

double Builder::progress() const {
    if (finished_ || textTotal_ == 0) return finished_ ? 1 : double(next_) / double(total_);
    return double(textBuilt_) / double(textTotal_);
}

void Builder::finish() {
    next_ = total_;
    finished_ = true;
    if (doc_) doc_->setUndoRedoEnabled(undo_);
    // What the document holds from now on is its own.
    parsed_ = {};
}

void build(ParsedDocument parsed, QTextDocument& doc) {
    Builder(std::move(parsed), doc).step(std::numeric_limits<std::size_t>::max());
}

} // namespace rtf::detail
