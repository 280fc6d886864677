// The formatting rules without the window: the size box's number, the sizes, what the tools
// read from a selection, bullets and alignment, and every attribute through the RTF codec.
#include "scratchpad/format.h"

#include "rtf/rtf.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <climits>

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    int number;
};

const NumberCase NumberCases[] = {
    {"Empty", "", 0},
    {"Digits", "12", 12},
    {"LeadingBlanks", " \t 12", 12},
    {"Plus", "+7", 7},
    {"Minus", "-3", -3},
    {"StopsAtTheFirstOtherCharacter", "1a2", 1},
    {"LetterFirst", "x12", 0},
    {"SignAlone", "-", 0},
    {"BlankBetweenSignAndDigits", "- 5", 0},
    {"TrailingBlank", "14 ", 14},
    {"SaturatesUp", "99999999999999999999", INT_MAX},
    {"SaturatesDown", "-99999999999999999999", INT_MIN},
    {"IntMax", "2147483647", INT_MAX},
    {"IntMin", "-2147483648", INT_MIN},
    {"NotAsciiDigits", "\xd9\xa3", 0}, // ARABIC-INDIC DIGIT THREE
};

class SizeBoxNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(SizeBoxNumber, ReadsTheBoxAsTheSizeBoxDoes) {
    EXPECT_EQ(format::sizeBoxNumber(QString::fromUtf8(GetParam().text)), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Format, SizeBoxNumber, testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// sizeFormat gives no format for sizes below 1 and caps the rest at 1638, the largest size the
// codec keeps: 1639 and INT_MAX both come out as 1638. sizeText rounds half up, so 10.5 shows as
// "11".
TEST(Format, SizesBelowOneAreIgnoredAndTheLargestIsRtfs) {
    EXPECT_FALSE(format::sizeFormat(0));
    EXPECT_FALSE(format::sizeFormat(-5));
    EXPECT_FALSE(format::sizeFormat(INT_MIN));
    EXPECT_EQ(format::sizeFormat(1)->fontPointSize(), 1);
    EXPECT_EQ(format::sizeFormat(1638)->fontPointSize(), 1638);
    EXPECT_EQ(format::sizeFormat(1639)->fontPointSize(), 1638);
    EXPECT_EQ(format::sizeFormat(INT_MAX)->fontPointSize(), 1638);
    EXPECT_EQ(format::sizeText(10.5), "11");
    EXPECT_EQ(format::sizeText(8), "8");
}

// The expected point is the window's left plus the button's left and width (100 + 198 + 25 = 323),
// and the window's top plus the third argument (50 + 282 = 332). No frame or panel offset is
// added.
TEST(Format, ColourPopUpPointAddsNeitherFrameNorPanelLeft) {
    EXPECT_EQ(format::colourPopupPoint(QRect(100, 50, 520, 480), QRect(198, 6, 25, 25), 282),
              QPoint(100 + 198 + 25, 50 + 282));
}

// The editor gets an 8-point Times New Roman font, so text with no format of its own reads back as
// that face and size.
class FormatDocument : public testing::Test {
protected:
    FormatDocument() {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSize(8);
        editor.setFont(font);
    }
    // The anchor is set first and the position is then moved with KeepAnchor. The position may
    // come before the anchor, as in select(3, 1), which gives a backwards selection.
    void select(int anchor, int position) {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }
    format::ToolState read() const { return format::readToolState(editor.textCursor()); }
    // charFormat reports the format of the character before the cursor, so the cursor goes to n +
    // 1 to read character n.
    QTextCharFormat at(int n) const {
        QTextCursor cursor(editor.document());
        cursor.setPosition(n + 1);
        return cursor.charFormat();
    }
    QTextEdit editor;
};

// An invalid colour in the state means no colour was set, so the text keeps the automatic colour.
TEST_F(FormatDocument, UntouchedTextReadsAsTheEditorsFont) {
    const format::ToolState state = read();
    EXPECT_EQ(state.pointSize, 8);
    EXPECT_EQ(state.face, "Times New Roman");
    EXPECT_FALSE(state.colour.isValid());
    EXPECT_FALSE(state.bold || state.italic || state.underline || state.strikeOut);
    EXPECT_FALSE(state.bullet);
    EXPECT_EQ(state.align, rtf::Align::Left);
}

// Trace: "bc" gets strike-out and size 20, and "a" gets red. Over "abc", strike-out is false
// because 'a' lacks it, while the size 8 and the red both come from 'a'. Over the backwards
// selection of "bc", the first character is 'b', so the state reads strike-out, size 20 and no
// colour.
TEST_F(FormatDocument, FlagsNeedTheWholeSelectionTheRestComesFromTheFirstCharacter) {
    editor.setPlainText(QStringLiteral("abcd"));
    select(1, 3);
    format::mergeFormat(editor, format::flagFormat(format::Flag::StrikeOut, true));
    format::mergeFormat(editor, *format::sizeFormat(20));
    select(0, 1);
    format::mergeFormat(editor, format::colourFormat(Qt::red));
    select(0, 3);
    format::ToolState state = read();
    EXPECT_FALSE(state.strikeOut);
    EXPECT_EQ(state.pointSize, 8);
    EXPECT_EQ(state.colour, QColor(Qt::red));
    select(3, 1);
    state = read();
    EXPECT_TRUE(state.strikeOut);
    EXPECT_EQ(state.pointSize, 20);
    EXPECT_FALSE(state.colour.isValid());
}

// Italic and underline go on "ab", then bold on all four characters. Each check shows that merging
// one flag leaves the flags already set on that character untouched, including when underline is
// turned off again.
TEST_F(FormatDocument, AFlagChangesOnlyItself) {
    editor.setPlainText(QStringLiteral("abcd"));
    select(0, 2);
    format::mergeFormat(editor, format::flagFormat(format::Flag::Italic, true));
    format::mergeFormat(editor, format::flagFormat(format::Flag::Underline, true));
    select(0, 4);
    format::mergeFormat(editor, format::flagFormat(format::Flag::Bold, true));
    EXPECT_TRUE(at(0).fontItalic());
    EXPECT_TRUE(rtf::isUnderlined(at(1)));
    EXPECT_FALSE(at(2).fontItalic());
    EXPECT_TRUE(rtf::isBold(at(3)));
    format::mergeFormat(editor, format::flagFormat(format::Flag::Underline, false));
    EXPECT_FALSE(rtf::isUnderlined(at(0)));
    EXPECT_TRUE(at(0).fontItalic());
    EXPECT_TRUE(rtf::isBold(at(0)));
}

// Positions 1 to 3 cover only the paragraph mark after "a" and the empty paragraph's mark, with no
// character in between. The reading falls back to the typing format, which is the editor's 8
// points.
TEST_F(FormatDocument, ASelectionOfParagraphMarksReadsTheTypingFormat) {
    editor.setPlainText(QStringLiteral("a\n\nb"));
    select(1, 3);
    EXPECT_EQ(read().pointSize, 8);
}

// Turning bullets on takes every paragraph the selection touches and puts them into one shared
// list. Turning them off over the whole note removes the list and the indent. Each of the two
// undos reverts exactly one setBullets call, which shows each call is a single undo step.
TEST_F(FormatDocument, BulletsAreOneUndoStepAndLeaveNoIndentBehind) {
    editor.setPlainText(QStringLiteral("one\ntwo\nthree\nfour"));
    select(5, 9); // "wo" to "th": paragraphs two and three
    format::setBullets(editor.textCursor(), true);
    const QTextDocument& doc = *editor.document();
    EXPECT_FALSE(rtf::isBullet(doc.findBlockByNumber(0)));
    EXPECT_TRUE(rtf::isBullet(doc.findBlockByNumber(1)));
    EXPECT_TRUE(rtf::isBullet(doc.findBlockByNumber(2)));
    EXPECT_FALSE(rtf::isBullet(doc.findBlockByNumber(3)));
    EXPECT_EQ(doc.findBlockByNumber(1).textList(), doc.findBlockByNumber(2).textList());
    EXPECT_TRUE(read().bullet);
    // 18 is the end of "one\ntwo\nthree\nfour" (3+1+3+1+5+1+4), so all four paragraphs are
    // selected.
    select(0, 18);
    format::setBullets(editor.textCursor(), false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(doc.findBlockByNumber(i).textList()) << i;
        EXPECT_EQ(doc.findBlockByNumber(i).blockFormat().indent(), 0) << i;
    }
    editor.undo();
    EXPECT_TRUE(rtf::isBullet(doc.findBlockByNumber(1)));
    EXPECT_TRUE(rtf::isBullet(doc.findBlockByNumber(2)));
    editor.undo();
    EXPECT_FALSE(rtf::isBullet(doc.findBlockByNumber(1)));
    EXPECT_EQ(editor.toPlainText(), "one\ntwo\nthree\nfour");
}

// All 600 paragraphs are bulleted in one call. No list may hold more than 256 entries, so at least
// three lists result.
TEST_F(FormatDocument, ManyNewBulletsGoIntoListsOfAtMost256) {
    QStringList lines;
    for (int i = 0; i < 600; ++i)
        lines << QString::number(i);
    editor.setPlainText(lines.join('\n'));
    editor.selectAll();
    format::setBullets(editor.textCursor(), true);
    int bullets = 0;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        bullets += rtf::isBullet(b);
        ASSERT_TRUE(b.textList());
        EXPECT_LE(b.textList()->count(), 256);
    }
    EXPECT_EQ(bullets, 600);
}

// The dialog's first choice mirrors the untouched state: face, size 8, all four flags off and an
// invalid colour. Applying that choice unchanged leaves the pitch at default and the colour
// automatic. Only a changed face is given a pitch, fixed for the mono face here.
TEST_F(FormatDocument, FontDialogGivesPitchToAChangedFaceOnly) {
    editor.setPlainText(QStringLiteral("ab"));
    select(0, 2);
    format::ToolState before = read();
    FontChoice font = format::fontChoice(before);
    EXPECT_EQ(font, (FontChoice{"Times New Roman", 8, false, false, false, false, QColor()}));
    format::mergeFormat(editor, format::fontFormat(font, before));
    EXPECT_EQ(rtf::pitch(at(0)), rtf::Pitch::Default);
    EXPECT_TRUE(rtf::hasAutomaticColor(at(0)));
    font.face = QStringLiteral("Liberation Mono");
    format::mergeFormat(editor, format::fontFormat(font, before));
    EXPECT_EQ(rtf::pitch(at(1)), rtf::Pitch::Fixed);
    EXPECT_EQ(rtf::faceName(at(1)), "Liberation Mono");
}

// Every attribute the tools and the font dialog set, written and read back equal.
TEST_F(FormatDocument, EveryAttributeSurvivesTheCodec) {
    // Each word on the first line is one letter followed by a space, so word(n) selects character
    // 2n. The lines after it become blocks 1 to 5: left, centre, right and the two "dot"
    // paragraphs.
    editor.setPlainText(QStringLiteral("b i u s z r g l k w f a\nleft\ncentre\nright\ndot\ndot"));
    const QTextDocument& doc = *editor.document();
    auto word = [&](int n) { select(2 * n, 2 * n + 1); };
    word(0);
    format::mergeFormat(editor, format::flagFormat(format::Flag::Bold, true));
    word(1);
    format::mergeFormat(editor, format::flagFormat(format::Flag::Italic, true));
    word(2);
    format::mergeFormat(editor, format::flagFormat(format::Flag::Underline, true));
    word(3);
    format::mergeFormat(editor, format::flagFormat(format::Flag::StrikeOut, true));
    word(4);
    // 5000 exceeds the cap, so character 8 (word 4) is checked at the end for 1638.
    format::mergeFormat(editor, *format::sizeFormat(5000));
    // These colours go on characters 10, 12, 14 and 16, so black lands on character 14, the one
    // later checked for rgb 0.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        word(5 + i);
        format::mergeFormat(editor, format::colourFormat(QColor(colours[i])));
    }
    // Word 10 is character 20. It gets every flag, a fractional size and a near-black colour, all
    // through the font dialog's path.
    word(10);
    format::mergeFormat(
        editor, format::fontFormat(
                    {"Liberation Mono", 10.5, true, true, true, true, QColor(1, 2, 3)}, read()));
    QTextCursor cursor(editor.document()->findBlockByNumber(2));
    format::setAlignment(cursor, rtf::Align::Center);
    format::setAlignment(QTextCursor(editor.document()->findBlockByNumber(3)), rtf::Align::Right);
    // characterCount includes the final paragraph separator, so subtracting 1 ends the selection
    // at the last character, covering both "dot" blocks.
    select(editor.document()->findBlockByNumber(4).position(), doc.characterCount() - 1);
    format::setBullets(editor.textCursor(), true);

    // The read-back document gets the same default font, so runs that inherit it compare equal to
    // the original's.
    QTextDocument back;
    back.setDefaultFont(doc.defaultFont());
    rtf::readRtf(rtf::writeRtf(doc), back);
    ASSERT_EQ(back.toPlainText(), doc.toPlainText());
    const rtf::DocumentDefaults defaults = rtf::documentDefaults(doc);
    // n + 1 < characterCount stops before the final separator. Both cursors sit after character n,
    // so each reads that character's own format.
    for (int n = 0; n + 1 < doc.characterCount(); ++n) {
        // QTextCursor needs a non-const document pointer, and doc is held by const reference.
        QTextCursor a(const_cast<QTextDocument*>(&doc)), b(&back);
        a.setPosition(n + 1);
        b.setPosition(n + 1);
        // Both sides are resolved against the original document's defaults, so an attribute left
        // to inherit compares the same on both.
        const rtf::RunAttributes x = rtf::runAttributes(a.charFormat(), defaults);
        const rtf::RunAttributes y = rtf::runAttributes(b.charFormat(), defaults);
        EXPECT_EQ(
            std::tie(x.bold, x.italic, x.underline, x.strike, x.pointSize, x.rgb, x.face, x.pitch),
            std::tie(y.bold, y.italic, y.underline, y.strike, y.pointSize, y.rgb, y.face, y.pitch))
            << "character " << n;
    }
    for (int i = 0; i < doc.blockCount(); ++i) {
        EXPECT_EQ(rtf::alignment(doc.findBlockByNumber(i).blockFormat()),
                  rtf::alignment(back.findBlockByNumber(i).blockFormat()));
        EXPECT_EQ(rtf::isBullet(doc.findBlockByNumber(i)),
                  rtf::isBullet(back.findBlockByNumber(i)));
    }
    EXPECT_EQ(rtf::runAttributes(at(8), defaults).pointSize, 1638);
    EXPECT_EQ(rtf::runAttributes(at(14), defaults).rgb, 0) << "black stays a fixed colour";
    // Character 22 is 'a', which was never formatted; rgb -1 marks the automatic colour.
    EXPECT_EQ(rtf::runAttributes(at(22), defaults).rgb, -1) << "untouched text stays automatic";
    EXPECT_TRUE(rtf::isBullet(back.findBlockByNumber(5)));
}

} // namespace
