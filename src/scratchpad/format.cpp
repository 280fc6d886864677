/*
 * Reads the formatting the tools show at a selection and builds the formats the tools merge back
 * in. readToolState walks the selected fragments: the first one supplies size, colour, face, pitch
 * and family through rtf::runAttributes, and later ones can only clear flags. Its paragraph state
 * comes from the selection's first block. Each format builder returns a QTextCharFormat holding
 * only the properties its tool changes, so a merge keeps everything else. setBullets and
 * setAlignment change the blocks the cursor touches.
 */
#include "scratchpad/format.h"

#include "rtf/rtf.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <climits>
#include <cmath>

namespace format {

namespace {

// Flags are ANDed, so once a flag is cleared it stays cleared: bold, bold, then plain fragments
// give bold false.
void readFlags(ToolState& state, const QTextCharFormat& f) {
    state.bold = state.bold && rtf::isBold(f);
    state.italic = state.italic && f.fontItalic();
    state.underline = state.underline && rtf::isUnderlined(f);
    state.strikeOut = state.strikeOut && f.fontStrikeOut();
}

// Overwrites every field it reads. A non-positive size falls back to the document default, and a
// negative rgb gives an invalid colour, which stands for the automatic colour.
void readFirst(ToolState& state, const QTextCharFormat& f, const rtf::DocumentDefaults& defaults) {
    const rtf::RunAttributes a = rtf::runAttributes(f, defaults);
    state.pointSize = a.pointSize > 0 ? a.pointSize : defaults.pointSize;
    state.colour = a.rgb < 0 ? QColor() : QColor(QRgb(a.rgb));
    state.face = a.face;
    state.pitch = a.pitch;
    state.family = a.family;
    state.bold = a.bold;
    state.italic = a.italic;
    state.underline = a.underline;
    state.strikeOut = a.strike;
}

} // namespace

ToolState readToolState(const QTextCursor& cursor) {
    ToolState state;
    const QTextDocument* doc = cursor.document();
    if (!doc) return state;
    const rtf::DocumentDefaults defaults = rtf::documentDefaults(*doc);
    // With nothing selected, start equals end, so the fragment walk is skipped.
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    bool found = false;
    // Only the flags need more than the first character, and only while one of them is set.
    const auto anyFlag = [&state] {
        return state.bold || state.italic || state.underline || state.strikeOut;
    };
    if (start < end) {
        // Fragments, not characters: a select-all of a long text stays quick.
        for (QTextBlock block = doc->findBlock(start);
             block.isValid() && block.position() < end && (!found || anyFlag());
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd() && (!found || anyFlag()); ++it) {
                const QTextFragment fragment = it.fragment();
                // A fragment ending exactly at start is outside the selection: position 0 with
                // length 5 and start 5 gives 5 <= 5, so it is skipped.
                if (fragment.position() + fragment.length() <= start) continue;
                // This break leaves only the current block; the outer loop's position < end test
                // stops at later blocks.
                if (fragment.position() >= end) break;
                const QTextCharFormat f = fragment.charFormat();
                if (!found) {
                    readFirst(state, f, defaults);
                    found = true;
                } else {
                    readFlags(state, f);
                }
            }
        }
    }
    // Nothing selected, or only paragraph marks: the format of the text typed next.
    if (!found) readFirst(state, cursor.charFormat(), defaults);
    // selectionStart is the lower end even for a backward selection, so this is always the topmost
    // paragraph.
    const QTextBlock first = doc->findBlock(start);
    state.bullet = rtf::isBullet(first);
    state.align = rtf::alignment(first.blockFormat());
    return state;
}

void mergeFormat(QTextEdit& editor, const QTextCharFormat& modifier) {
    editor.mergeCurrentCharFormat(modifier);
}

QTextCharFormat flagFormat(Flag flag, bool on) {
    QTextCharFormat f;
    switch (flag) {
    case Flag::Bold:
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case Flag::Italic:
        f.setFontItalic(on);
        break;
    case Flag::Underline:
        f.setFontUnderline(on);
        break;
    case Flag::StrikeOut:
        f.setFontStrikeOut(on);
        break;
    }
    return f;
}

// For example, 0 gives nullopt and 5000 gives MaximumSize.
std::optional<QTextCharFormat> sizeFormat(int points) {
    if (points < 1) return std::nullopt;
    QTextCharFormat f;
    f.setFontPointSize(std::min(points, MaximumSize));
    return f;
}

QTextCharFormat colourFormat(const QColor& colour) {
    QTextCharFormat f;
    // An empty brush is the automatic colour to the codec (rtf.h) and to Qt's painting; a
    // merge cannot remove the property, but it can set that.
    f.setForeground(colour.isValid() ? QBrush(colour) : QBrush());
    return f;
}

// Examples: " -12pt" gives -12, "abc" gives 0, and "99999999999" gives INT_MAX.
int sizeBoxNumber(QStringView text) {
    qsizetype i = 0;
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    while (i < text.size() && blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long value = 0;
    // The negative limit is one greater than INT_MAX, so negating it gives INT_MIN exactly. value
    // stays below about 2.2e9, so value * 10 cannot overflow long long.
    const long long limit = negative ? -(long long)INT_MIN : INT_MAX;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(limit, value * 10 + (text[i].unicode() - u'0'));
    return int(negative ? -value : value);
}

QString sizeText(double points) {
    // lround rounds halves away from zero: 10.5 shows as "11".
    return QString::number(std::lround(points));
}

FontChoice fontChoice(const ToolState& state) {
    return {state.face,      state.pointSize, state.bold,  state.italic,
            state.underline, state.strikeOut, state.colour};
}

QTextCharFormat fontFormat(const FontChoice& font, const ToolState& before) {
    QTextCharFormat f = colourFormat(font.colour);
    // The face by its name, shown as the font matching shows it.
    rtf::setFace(f, font.face, font.face);
    // Pitch is only set when the face changed and the font database knows it; an unknown face gets
    // no pitch property.
    if (font.face != before.face) {
        // The pitch and family of the face that was there would misdescribe the new one.
        if (QFontDatabase::families().contains(font.face))
            rtf::setPitch(f, QFontDatabase::isFixedPitch(font.face) ? rtf::Pitch::Fixed
                                                                    : rtf::Pitch::Variable);
        f.setFontStyleHint(QFont::AnyStyle);
    }
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    f.setFontUnderline(font.underline);
    f.setFontStrikeOut(font.strikeOut);
    // Half points are what RTF keeps.
    const double size = std::clamp(font.pointSize, 1.0, double(MaximumSize));
    // For example, 10.3 becomes 20.6, then 21, then 10.5; 0.2 is clamped to 1 first.
    f.setFontPointSize(std::round(size * 2) / 2);
    return f;
}

void setBullets(const QTextCursor& cursor, bool on) {
    QTextDocument* doc = cursor.document();
    if (!doc) return;
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    QTextListFormat disc;
    disc.setStyle(QTextListFormat::ListDisc);
    disc.setIndent(1);
    QTextCursor edit(doc);
    edit.beginEditBlock();
    QTextList* list = nullptr;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // Turning bullets on, consecutive unbulleted blocks join one list until it holds
        // rtf::LongestList blocks, and then a new list starts. A block that needs no change resets
        // list, so the next block starts a fresh list.
        if (on && !rtf::isBullet(block)) {
            if (list && list->count() < rtf::LongestList)
                list->add(block);
            else
                list = QTextCursor(block).createList(disc);
        } else if (!on && block.textList()) {
            // QTextList::remove would move the list's indent into the paragraph.
            QTextBlockFormat plain = block.blockFormat();
            // An object index of -1 detaches the block from its list and keeps its other block
            // properties.
            plain.setObjectIndex(-1);
            QTextCursor(block).setBlockFormat(plain);
        } else {
            list = nullptr;
        }
        // The loop stops after the block holding selectionEnd, or at the document's end if that
        // comes first.
        if (block == last) break;
    }
    edit.endEditBlock();
}

void setAlignment(const QTextCursor& cursor, rtf::Align align) {
    QTextBlockFormat f;
    rtf::setAlignment(f, align);
    // A copy is needed because the parameter is const. The merge covers every block the selection
    // touches.
    QTextCursor(cursor).mergeBlockFormat(f);
}

QPoint colourPopupPoint(const QRect& windowFrame, const QRect& buttonInPanel, int panelTop) {
    // For example, frame (100, 50), a button at left 20 with width 30, and panelTop 40 give (150,
    // 90).
    return {windowFrame.left() + buttonInPanel.left() + buttonInPanel.width(),
            windowFrame.top() + panelTop};
}

} // namespace format
