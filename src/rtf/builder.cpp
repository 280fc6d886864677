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

QTextCharFormat toCharFormat(const RunFormat& f, const Face* face, const QString& family,
                             bool keyed) {
    QTextCharFormat c;
    c.setFontWeight((f.flags & RunFormat::Bold) ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.flags & RunFormat::Italic);
    c.setFontUnderline(f.flags & RunFormat::Underline);
    c.setFontStrikeOut(f.flags & RunFormat::Strike);
    c.setFontPointSize(f.halfPoints / 2.0);
    if (f.rgb >= 0) c.setForeground(QColor(QRgb(f.rgb)));
    if (face) {
        const QString name = face->name.trimmed();
        // A face shown in a stand-in keeps its name in a property. So does every face of a
        // file with many, past the first: QTextDocument finds a format by a hash that ignores
        // the face list, so formats differing only in their face would share one bucket and
        // make building quadratic in the number of faces.
        if (!name.isEmpty()) {
            if (family != name || keyed)
                setFace(c, name, family);
            else
                c.setFontFamilies(QStringList{name});
        }
        setPitch(c, face->pitch);
        setFamily(c, face->family);
    }
    return c;
}

} // namespace

// The family a face is shown in, decided when a format first uses it: the face where installed;
// else what the font matching chooses for it (the start-up substitutions, the system's aliases
// and fallbacks), for the first faces; else the default family of the face's kind. Without a
// GUI application there are no fonts to ask, and each face is shown by its name.
const Builder::Shown& Builder::shown(std::size_t index) {
    if (shown_.size() < faces_.size()) shown_.resize(faces_.size());
    if (shown_[index]) return *shown_[index];
    Shown* shown = &shown_[index].emplace();
    shown->keyed = facesUsed_++ >= FacesBeforeKey;
    const Face& face = faces_[index];
    const QString name = face.name.trimmed();
    const bool fonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (fonts && !installed_) {
        installed_.emplace();
        for (const QString& family : QFontDatabase::families())
            installed_->insert(family.toCaseFolded());
    }
    if (name.isEmpty()) {
    } else if (!fonts || installed_->contains(name.toCaseFolded())) {
        shown->family = name;
    } else if (const auto it = standIns_.constFind(name); it != standIns_.cend()) {
        shown->family = *it;
    } else {
        QTextCharFormat kind;
        setFamily(kind, face.family);
        const int hint = kind.hasProperty(QTextFormat::FontStyleHint) ? kind.fontStyleHint() : -1;
        const auto standIn = [&] {
            QFont font(name);
            if (hint >= 0) font.setStyleHint(QFont::StyleHint(hint));
            return font;
        };
        if (standIns_.size() < MatchedStandIns) {
            shown->family = QFontInfo(standIn()).family();
            standIns_.insert(name, shown->family);
        } else {
            auto it = byKind_.constFind(hint);
            if (it == byKind_.cend()) it = byKind_.insert(hint, standIn().defaultFamily());
            shown->family = *it;
        }
    }
    return *shown;
}

Builder::Builder(std::unique_ptr<Parse> parse, QTextDocument& doc)
    : parse_(std::move(parse)), doc_(&doc), cursor_(&doc), undo_(doc.isUndoRedoEnabled()) {
    doc.setUndoRedoEnabled(false);
    doc.clear();
    piece_.read = 0;
    listFormat_.setStyle(QTextListFormat::ListDisc);
    listFormat_.setIndent(1);
}

Builder::~Builder() = default;

const QTextCharFormat& Builder::format(int id) const {
    static const QTextCharFormat none;
    return id < 0 ? none : formats_[std::size_t(id)];
}

Builder::Took Builder::takePiece(Parse::Clock::time_point until) {
    do {
        if (!parse_->ready(until)) return Took::Waiting;
        readBefore_ = piece_.read;
        std::optional<ParsedDocument> next = parse_->next();
        if (!next) return Took::End;
        piece_ = std::move(*next);
        for (Face& face : piece_.faces)
            faces_.push_back(std::move(face));
        for (const RunFormat& f : piece_.formats) {
            if (f.face < 0) {
                formats_.push_back(toCharFormat(f, nullptr, {}, false));
                continue;
            }
            const Shown& s = shown(std::size_t(f.face));
            formats_.push_back(toCharFormat(f, &faces_[std::size_t(f.face)], s.family, s.keyed));
        }
        pieceParagraphs_ = piece_.paragraphs.size();
        pieceBuilt_ = 0;
        runAt_ = 0;
    } while (piece_.paragraphs.empty());
    return Took::Piece;
}

bool Builder::step(std::size_t paragraphs, Parse::Clock::time_point until) {
    if (done()) return true;
    if (!doc_) {
        finish();
        return true;
    }
    // Whatever was typed in between, the next paragraph goes at the end.
    cursor_.movePosition(QTextCursor::End);
    bool more = true;
    {
        // Closed also when the parse or an insertion runs out of memory.
        struct EditBlock {
            QTextCursor& cursor;
            explicit EditBlock(QTextCursor& c) : cursor(c) { cursor.beginEditBlock(); }
            ~EditBlock() { cursor.endEditBlock(); }
        } block(cursor_);
        for (std::size_t built = 0; built < paragraphs; ++built) {
            if (piece_.paragraphs.empty()) {
                const Took took = takePiece(until);
                more = took != Took::End;
                if (took != Took::Piece) break;
            }
            buildParagraph();
        }
        // Done as soon as the last paragraph is in.
        if (more && piece_.paragraphs.empty()) more = takePiece(until) != Took::End;
    }
    if (!more) finish();
    return done();
}

void Builder::buildParagraph() {
    std::deque<Run>& runs = piece_.runs;
    const Paragraph p = piece_.paragraphs.front();
    piece_.paragraphs.pop_front();
    ++pieceBuilt_;
    QTextBlockFormat bf;
    setAlignment(bf, p.align);
    if (first_) {
        cursor_.setBlockFormat(bf);
        cursor_.setBlockCharFormat(format(p.markFormat));
        first_ = false;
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
            if (take < runEnd - at) take = paragraphBreak(piece_.text.constData() + at, take);
            cursor_.insertText(QString::fromRawData(piece_.text.constData() + at, take),
                               format(r.format));
            at += take;
            inParagraph = at < runEnd ? LongestParagraph : inParagraph + take;
        }
    }
    if (p.bullet) {
        if (list_ && list_->count() < LongestList)
            list_->add(cursor_.block());
        else
            list_ = cursor_.createList(listFormat_);
    } else {
        list_ = nullptr;
    }
}

double Builder::progress() const {
    if (finished_) return 1;
    double built = readBefore_;
    if (pieceBuilt_ < pieceParagraphs_)
        built += (piece_.read - readBefore_) * double(pieceBuilt_) / double(pieceParagraphs_);
    else if (parse_)
        // Waiting for the parse, as far as it has read.
        built = std::max(piece_.read, parse_->read());
    progressed_ = std::max(progressed_, built);
    return progressed_;
}

void Builder::finish() {
    finished_ = true;
    if (doc_) doc_->setUndoRedoEnabled(undo_);
    // What the document holds from now on is its own.
    piece_ = {};
    parse_.reset();
}

void build(std::unique_ptr<Parse> parse, QTextDocument& doc) {
    Builder(std::move(parse), doc).step(std::numeric_limits<std::size_t>::max());
}

} // namespace rtf::detail
