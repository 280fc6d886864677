#pragma once

#include "rtf/attributes.h"
#include "widgets/dialogs.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextEdit;

// The Scratchpad's character and paragraph formatting, kept in the document the way
// rtf/rtf.h says, so that whatever the tools set survives a save and a re-open.
namespace format {

// The formatting at a selection as the tools read it: the character attributes of the
// selection (SelAttributes) and the paragraph attributes of its first paragraph (Paragraph).
struct ToolState {
    // Set only when every character of the selection has the flag; with nothing selected, the
    // flags of the text typed next at the caret.
    bool bold = false, italic = false, underline = false, strikeOut = false;
    // These of the selection's first character (the rich-text control reports one value also
    // for a mixed selection), the document's defaults where the text states none.
    double pointSize = 12;
    QColor colour; // invalid: the automatic text colour
    QString face;
    rtf::Pitch pitch = rtf::Pitch::Default;
    rtf::Family family = rtf::Family::Nil;
    bool bullet = false;
    rtf::Align align = rtf::Align::Left;
};

ToolState readToolState(const QTextCursor& cursor);

// Merges modifier into the editor's selection, or, with nothing selected, into the format of
// the text typed next at the caret. Every character tool and the font dialog go through here;
// a modifier holds only what its tool changes, so the rest of each character stays as it was.
void mergeFormat(QTextEdit& editor, const QTextCharFormat& modifier);

enum class Flag { Bold, Italic, Underline, StrikeOut };
QTextCharFormat flagFormat(Flag flag, bool on);
// The largest size RTF holds, in points.
constexpr int MaximumSize = rtf::MaxHalfPoints / 2;
// Nothing for a size below 1 (the format stays as it is); a size above MaximumSize gives that.
std::optional<QTextCharFormat> sizeFormat(int points);
// A fixed colour (black included: never the automatic colour); an invalid colour gives the
// automatic colour.
QTextCharFormat colourFormat(const QColor& colour);

// The size box's number: leading blanks skipped, an optional sign, then decimal digits up to
// the first other character; 0 without digits; saturated at the ends of int.
int sizeBoxNumber(QStringView text);
// What the size box shows for a size: the whole points nearest to it.
QString sizeText(double points);

// The font dialog's starting font for the selection.
FontChoice fontChoice(const ToolState& state);
// The whole font the dialog chose, for the selection that read as before: face, style, size
// (1 to MaximumSize, in half points) and colour; pitch and family follow a changed face.
QTextCharFormat fontFormat(const FontChoice& font, const ToolState& before);

// Bullets on or off for every paragraph the cursor's selection touches, as one undo step.
void setBullets(const QTextCursor& cursor, bool on);
void setAlignment(const QTextCursor& cursor, rtf::Align align);

// Where the colour button opens the colour pop-up: right of the button, at the panel's top,
// measured from the window's outer top-left corner (the panel's own left, the frame, title and
// menu bar not added).
QPoint colourPopupPoint(const QRect& windowFrame, const QRect& buttonInPanel, int panelTop);

} // namespace format
