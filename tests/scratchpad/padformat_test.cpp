// The formatting tools and the font dialog on the window: a table of scripted cases,
// each a list of steps as a user makes them and of what must then show, and a round trip of
// every attribute the tools and the font dialog set through Save and Open.
#include "tests/shell/windowfixture.h"
#include "tools/padkeys/steps.h"

#include "rtf/attributes.h"
#include "scratchpad/format.h"
#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <functional>
#include <map>
#include <vector>

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One scripted case. Its steps run one at a time, in order, through PadFormatTest::run, so each
// step sees the window exactly as the steps before it left it.
struct Case {
    // Must be unique and use only letters, digits and underscores, because
    // INSTANTIATE_TEST_SUITE_P uses it unchanged as the generated test's name.
    const char* name;
    // Steps, as padkeys names them, and checks:
    //   type TEXT | caret N | select START LEN | key SEQ | click NAME | color NAME | size TEXT |
    //   sizekey KEY | updown up|down (a click on the arrow) | font FACE SIZE FLAGS #rrggbb |
    //   font cancel (the next font dialog, then Ctrl+N opens it) | load RTF | undo | redo |
    //   expect tools DOWN-BUTTONS SIZE | expect char N FORMAT | expect typing FORMAT |
    //   expect para N ALIGN [bullet] | expect text TEXT | expect display TEXT |
    //   expect modified yes|no | expect popup X Y | expect no popup
    // FORMAT: the flags that are on, the size, "auto" or the colour, the face.
    std::vector<const char*> steps;
};

// Googletest finds this overload by argument-dependent lookup, since it is in the same namespace
// as Case. A failing case is therefore printed by its name rather than as the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The edge cases of the tools, and what they do with mixed selections and sizes out of range.
// The editor's untouched text is 8 points (11 pixels), automatic colour, Times New Roman; the
// box shows "10" until the first selection change.
const Case Cases[] = {
    {"BoldWithNothingSelectedFormatsTheTextTypedNext",
     {"type ab", "expect tools left 8", "click boldbut", "expect tools bold left 8",
      "expect typing bold 8 auto Times New Roman", "type cd", "expect text abcd",
      "expect char 1 8 auto Times New Roman", "expect char 2 bold 8 auto Times New Roman",
      "expect char 3 bold 8 auto Times New Roman", "caret 1", "expect tools left 8"}},
    {"BoldItalicUnderlineToggleTheirOwnFlagOnTheSelection",
     {"type abcd", "select 1 2", "click boldbut", "click italicbut", "click underlinebut",
      "expect char 1 bold italic underline 8 auto Times New Roman",
      "expect char 0 8 auto Times New Roman", "expect char 3 8 auto Times New Roman", "caret 0",
      "select 1 2", "expect tools bold italic underline left 8", "click italicbut",
      "expect char 2 bold underline 8 auto Times New Roman", "expect modified yes"}},
    {"BoldKeepsTheItalicsOfAPartlyItalicSelection",
     {"type abcd", "select 0 2", "click italicbut", "select 0 4", "expect tools left 8",
      "click boldbut", "expect char 0 bold italic 8 auto Times New Roman",
      "expect char 1 bold italic 8 auto Times New Roman",
      "expect char 2 bold 8 auto Times New Roman", "expect char 3 bold 8 auto Times New Roman"}},
    {"ButtonsShowDownOnlyWhenTheWholeSelectionHasTheFlag",
     {"type abcd", "select 0 3", "click boldbut", "click underlinebut", "select 0 4",
      "expect tools left 8", "select 1 2", "expect tools bold underline left 8", "select 2 2",
      "expect tools left 8"}},
    {"AlignmentButtonsReleaseOneAnother",
     {"type ab\\ncd",
      "caret 1",
      "expect tools left 8",
      "click rightjusbut",
      "expect tools right 8",
      "expect para 0 right",
      "expect para 1 left",
      "click centjusbut",
      "expect tools center 8",
      "expect para 0 center",
      "select 1 3",
      "click leftjusbut",
      "expect para 0 left",
      "expect para 1 left",
      "select 0 4",
      "click rightjusbut",
      "expect para 0 right",
      "expect para 1 right",
      "caret 4",
      "expect tools right 8"}},
    {"TheAlignmentButtonAlreadyDownRaisesItAndCentres",
     {"type ab", "expect tools left 8", "click leftjusbut", "expect tools 8",
      "expect para 0 center", "caret 1", "expect tools center 8"}},
    {"AnAlignmentNotOfTheThreeLeavesTheButtons",
     {"load {\\rtf1 {\\qr right\\par}{\\qj justified\\par}}", "caret 2", "expect tools right 12",
      "expect para 1 justify", "caret 8", "expect tools right 12", "click rightjusbut",
      "expect para 1 center"}},
    {"BulletsOnAndOffForTheParagraphsTheSelectionTouches",
     {"type one\\ntwo\\nthree",
      "select 1 5",
      "click bulletbut",
      "expect para 0 left bullet",
      "expect para 1 left bullet",
      "expect para 2 left",
      "expect text one\ntwo\nthree",
      "caret 9",
      "expect tools left 8",
      "caret 5",
      "expect tools bullet left 8",
      "select 0 9",
      "expect tools bullet left 8",
      "click bulletbut",
      "expect tools left 8",
      "expect para 0 left",
      "expect para 1 left",
      "expect para 2 left",
      "click bulletbut",
      "expect tools bullet left 8",
      "expect para 0 left bullet",
      "expect para 1 left bullet",
      "expect para 2 left bullet",
      "undo",
      "expect para 2 left",
      "expect para 0 left",
      "undo",
      "expect para 0 left bullet",
      "expect para 1 left bullet",
      "expect para 2 left",
      "expect text one\ntwo\nthree"}},
    {"ColourButtonOpensThePopUpBesideThePanel",
     {"type ab", "click colorbut", "expect popup 223 282", "color Red", "expect no popup"}},
    {"EachColourSetsItsFixedRgb",
     {"type abcdef", "select 0 1", "color Red", "select 1 1", "color Green", "select 2 1",
      "color Lime", "select 3 1", "color Blue", "select 4 1", "color Black", "select 5 1",
      "color White", "expect char 0 8 #ff0000 Times New Roman",
      "expect char 1 8 #008000 Times New Roman", "expect char 2 8 #00ff00 Times New Roman",
      "expect char 3 8 #0000ff Times New Roman", "expect char 4 8 #000000 Times New Roman",
      "expect char 5 8 #ffffff Times New Roman"}},
    {"ColourWithNothingSelectedColoursTheTextTypedNext",
     {"type a", "color Blue", "type b", "expect char 0 8 auto Times New Roman",
      "expect char 1 8 #0000ff Times New Roman"}},
    {"TypingDigitsIntoTheEmptiedBoxAppliesEachNumber",
     {"type ab", "select 0 2", "size 1", "expect char 0 1 auto Times New Roman",
      "expect tools left 1", "size 12", "expect char 0 12 auto Times New Roman",
      "expect char 1 12 auto Times New Roman", "expect tools left 12"}},
    {"ALetterOrNothingInTheBoxKeepsTheSize",
     {"type ab", "select 0 2", "size x", "expect char 0 8 auto Times New Roman",
      "expect tools left x", "size -4", "expect char 0 8 auto Times New Roman", "size 0",
      "expect char 0 8 auto Times New Roman"}},
    {"SizesAboveTheLargestGiveTheLargest",
     {"type ab", "select 0 2", "size 5000", "expect char 0 1638 auto Times New Roman",
      "size 99999999999999999999", "expect char 1 1638 auto Times New Roman", "caret 0",
      "select 0 2", "expect tools left 1638"}},
    {"TheNumberIsReadUpToTheFirstOtherCharacter",
     {"type ab", "select 0 2", "size  +14pt", "expect char 0 14 auto Times New Roman"}},
    {"EnterInTheEmptiedBoxPutsTenBack",
     {"type ab", "select 0 2", "size ", "sizekey Return", "expect tools left 10",
      "expect char 0 10 auto Times New Roman", "expect text ab", "expect display 0"}},
    {"EnterWithFourteenInTheBoxChangesNothing",
     {"type ab", "select 0 2", "size 14", "sizekey Return", "expect tools left 14",
      "expect char 0 14 auto Times New Roman", "expect text ab", "expect display 0"}},
    {"EnterInTheBoxNeitherPressesEqualsNorReachesTheEditor",
     {"key 7", "expect display 7", "key +", "key 2", "size 12", "sizekey Return",
      "expect display 2", "expect text "}},
    {"UpAndDownKeysStepTheBoxWithinZeroToHundred",
     {"type ab", "select 0 2", "size 99", "sizekey Up", "expect tools left 100",
      "expect char 0 100 auto Times New Roman", "sizekey Up", "expect tools left 100", "size 2",
      "sizekey Down", "expect tools left 1", "expect char 0 1 auto Times New Roman", "sizekey Down",
      "expect tools left 0", "expect char 0 1 auto Times New Roman", "sizekey Down",
      "expect tools left 0"}},
    {"TheUpDownArrowsStepTheBox",
     {"type ab", "select 0 2", "updown up", "expect tools left 9",
      "expect char 0 9 auto Times New Roman", "updown down", "updown down", "expect tools left 7",
      "expect char 1 7 auto Times New Roman"}},
    {"ASizeAboveHundredCanBeTypedButTheArrowsStopAtHundred",
     {"type ab", "select 0 2", "size 150", "expect char 0 150 auto Times New Roman", "caret 0",
      "select 0 2", "expect tools left 150", "sizekey Up", "expect tools left 100",
      "expect char 0 100 auto Times New Roman"}},
    {"TheCaretInTextOfAnotherSizeShowsThatSize",
     {"type ab", "select 1 1", "size 20", "caret 2", "expect tools left 20", "caret 1",
      "expect tools left 8"}},
    {"ShowingASelectionsSizeNeverAppliesIt",
     {"load {\\rtf1 \\fs16 a{\\fs40 b}\\par}", "expect modified no", "select 1 1",
      "expect tools left 20", "select 0 2", "expect tools left 8",
      "expect char 1 20 auto Times New Roman", "expect modified no", "select 1 1",
      "expect tools left 20", "expect char 0 8 auto Times New Roman", "expect modified no"}},
    {"SettingTheToolsRunsNoHandler",
     {"load {\\rtf1 \\qc{\\b\\i\\ul\\fs28 x}\\par}", "expect tools bold italic underline center 14",
      "caret 1", "expect tools bold italic underline center 14", "expect modified no"}},
    {"WhatTheFontDialogSetsShowsOnTheToolsAtOnce",
     {"type ab", "select 0 2", "font Times New Roman 8 bold #000000", "expect tools bold left 8",
      "expect char 0 bold 8 #000000 Times New Roman", "caret 1", "select 0 2",
      "expect tools bold left 8", "font Liberation Sans 14 underline #000000",
      "expect tools underline left 14", "font Times New Roman 12 italic+underline #000000",
      "expect tools italic underline left 12", "font cancel",
      "expect tools italic underline left 12",
      "expect char 1 italic underline 12 #000000 Times New Roman"}},
    {"TheFontDialogSetsFaceStyleSizeEffectsAndColour",
     {"type abc", "select 1 1", "font Liberation Mono 10.5 italic+underline+strikeout #123456",
      "expect char 1 italic underline strikeout 10.5 #123456 Liberation Mono",
      "expect char 0 8 auto Times New Roman", "expect char 2 8 auto Times New Roman", "caret 2",
      "expect tools italic underline left 11"}},
    {"TheFontDialogWithNothingSelectedFormatsTheTextTypedNext",
     {"type a", "font Liberation Sans 16 bold #ff0000", "expect tools bold left 16", "type b",
      "expect char 0 8 auto Times New Roman", "expect char 1 bold 16 #ff0000 Liberation Sans"}},
    {"ACancelledFontDialogChangesNothing",
     {"type ab", "select 0 2", "font cancel", "expect char 0 8 auto Times New Roman",
      "expect tools left 8"}},
    {"TheFontDialogRoundsToHalfPointsAndKeepsTheRange",
     {"type abc", "select 0 1", "font Times New Roman 10.3 - #000000", "select 1 1",
      "font Times New Roman 0.2 - #000000", "select 2 1", "font Times New Roman 4000 - #000000",
      "expect char 0 10.5 #000000 Times New Roman", "expect char 1 1 #000000 Times New Roman",
      "expect char 2 1638 #000000 Times New Roman"}},
    // Undo and Redo, from the menu and from the keys, leave the tools showing the format at the
    // caret, each format change taken back and made again.
    {"UndoAndRedoOfBoldShowInTheTools",
     {"type ab", "select 0 2", "click boldbut", "expect tools bold left 8", "undo",
      "expect tools left 8", "redo", "expect tools bold left 8", "key Ctrl+Z",
      "expect tools left 8", "expect char 0 8 auto Times New Roman"}},
    {"UndoAndRedoOfItalicShowInTheTools",
     {"type ab", "select 0 2", "click italicbut", "expect tools italic left 8", "undo",
      "expect tools left 8", "redo", "expect tools italic left 8", "key Ctrl+Z",
      "expect tools left 8"}},
    {"UndoAndRedoOfUnderlineShowInTheTools",
     {"type ab", "select 0 2", "click underlinebut", "expect tools underline left 8", "undo",
      "expect tools left 8", "redo", "expect tools underline left 8", "key Ctrl+Z",
      "expect tools left 8"}},
    {"UndoAndRedoOfATypedSizeShowInTheTools",
     {"type ab", "select 0 2", "size 1638", "sizekey Return", "expect tools left 1638", "undo",
      "undo", "expect tools left 16", "expect char 0 16 auto Times New Roman", "redo",
      "expect tools left 163", "redo", "expect tools left 1638", "key Ctrl+Z",
      "expect tools left 163"}},
    {"UndoAndRedoOfAColourShowInTheTools",
     {"type ab", "select 0 2", "click boldbut", "color Red", "undo", "expect tools bold left 8",
      "expect char 0 bold 8 auto Times New Roman", "redo", "expect tools bold left 8",
      "expect char 0 bold 8 #ff0000 Times New Roman", "undo", "undo", "expect tools left 8"}},
    {"UndoAndRedoOfAnAlignmentShowInTheTools",
     {"type ab", "caret 1", "click rightjusbut", "expect tools right 8", "undo",
      "expect tools left 8", "redo", "expect tools right 8", "key Ctrl+Z", "expect tools left 8"}},
    {"UndoAndRedoOfBulletsShowInTheTools",
     {"type ab", "caret 1", "click bulletbut", "expect tools bullet left 8", "undo",
      "expect tools left 8", "redo", "expect tools bullet left 8", "key Ctrl+Z",
      "expect tools left 8"}},
    {"BlackIsTheFixedBlackNotTheAutomaticColour",
     {"type ab", "select 0 1", "color Black", "expect char 0 8 #000000 Times New Roman",
      "expect char 1 8 auto Times New Roman"}},
};

// Runs one Case against the window the WindowTest base provides. run hands each step to padkeys
// first and handles the rest itself. Each "expect" step goes to expect, which turns the window's
// state into a string using describe, charAt, tools or paragraph. That string is compared with the
// rest of the script line, so the script's wording must match these renderings word for word.
class PadFormatTest : public WindowTest, public testing::WithParamInterface<Case> {
protected:
    // Every load step writes to the same file here, so a later load overwrites an earlier one.
    QString path(const QString& name) const { return workDir.filePath(name); }

    // Renders a character format as the scripts write it: the flags that are on, in the fixed
    // order bold, italic, underline, strikeout; then the size; then the colour; then the face. For
    // example, a bold run with the defaults gives "bold 8 auto Times New Roman". The face comes
    // last, so a face name containing spaces still compares whole.
    static QString describe(const QTextCharFormat& f, const QTextDocument& doc) {
        // The attributes are resolved against the document's defaults through the codec. The test
        // therefore checks what a save would record, not the raw QTextCharFormat.
        const rtf::RunAttributes a = rtf::runAttributes(f, rtf::documentDefaults(doc));
        QStringList words;
        // Only flags that are on add a word. A run with no flags starts straight at the size, as
        // in "8 auto Times New Roman".
        for (auto [on, name] : {std::pair{a.bold, "bold"},
                                {a.italic, "italic"},
                                {a.underline, "underline"},
                                {a.strike, "strikeout"}})
            if (on) words << QString::fromLatin1(name);
        // QString::number gives "10.5" for half points and "8" for whole ones. A negative rgb
        // stands for the automatic colour, shown as "auto". Any other value is shown as QColor's
        // lowercase #rrggbb, for example #ff0000.
        words << QString::number(a.pointSize)
              << (a.rgb < 0 ? QStringLiteral("auto") : QColor(QRgb(a.rgb)).name()) << a.face;
        return words.join(u' ');
    }
    // The character at offset n.
    QString charAt(int n) const {
        // A cursor on the document itself, so reading a format never moves the editor's own caret
        // or selection.
        QTextCursor cursor(editor()->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so offset n
        // is read from position n + 1. charAt(0) therefore reads the first character.
        cursor.setPosition(n + 1);
        return describe(cursor.charFormat(), *editor()->document());
    }
    // Renders the tool panel as the pressed buttons, in a fixed order, followed by the size box's
    // text. With nothing down the result is just the size, which is why one script checks "expect
    // tools 8".
    QString tools() const {
        QStringList down;
        const std::pair<const char*, TSpeedButton*> buttons[] = {
            {"bold", control<TSpeedButton>("boldbut")},
            {"italic", control<TSpeedButton>("italicbut")},
            {"underline", control<TSpeedButton>("underlinebut")},
            {"bullet", control<TSpeedButton>("bulletbut")},
            {"left", control<TSpeedButton>("leftjusbut")},
            {"center", control<TSpeedButton>("centjusbut")},
            {"right", control<TSpeedButton>("rightjusbut")}};
        for (const auto& [name, button] : buttons)
            if (button->down()) down << QString::fromLatin1(name);
        // The box text is appended verbatim. After "size x" the tools read "left x", whatever size
        // is actually applied.
        return (down << control<QLineEdit>("fontsize")->text()).join(u' ');
    }
    // Renders paragraph n as its alignment name, plus " bullet" when the codec counts it as a
    // bulleted paragraph.
    QString paragraph(int n) const {
        const QTextBlock block = editor()->document()->findBlockByNumber(n);
        // Indexed by the integer that rtf::alignment returns, so the order of these names must
        // follow that enumeration.
        static const char* const names[] = {"left", "center", "right", "justify"};
        QString text = QString::fromLatin1(names[int(rtf::alignment(block.blockFormat()))]);
        if (rtf::isBullet(block)) text += QStringLiteral(" bullet");
        return text;
    }
    // Turns the two characters backslash and n into a newline. Scripts can then write a multi-line
    // expected text inside one step string.
    static QString unescape(QString text) { return text.replace(QStringLiteral("\\n"), "\n"); }

    // Interprets one step. The name is the first space-separated word, and the rest is everything
    // after the first space, kept verbatim. For example, "size  +14pt" gives the name "size" and
    // the rest " +14pt", keeping its leading space, while "size " gives an empty rest.
    void run(const QString& line) {
        SCOPED_TRACE(line.toStdString());
        const QString name = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        // Splitting on single spaces keeps empty words where spaces repeat. The font step only
        // counts words from the end, so a face name containing spaces does not disturb it.
        const QStringList words = rest.split(u' ');
        // The steps a user takes on the window are padkeys' own; the rest are the test's.
        const padscript::StepResult windowStep =
            padscript::runWindowStep(*form, *driver, name, rest);
        // A step padkeys recognises but cannot read fails here. The ASSERT only leaves run, and
        // the TEST_P loop still runs the following steps.
        ASSERT_NE(windowStep, padscript::StepResult::BadText);
        // Done means padkeys has already performed the step on the window. Any other result falls
        // through to the test's own steps below.
        if (windowStep == padscript::StepResult::Done) {
        } else if (name == u"updown") {
            // The press and release land at x 7, with y 5 for the upper arrow and y 18 for the
            // lower one, in the control's own coordinates.
            const QPoint arrow(7, rest == u"up" ? 5 : 18);
            driver->mousePress(control<TUpDown>("fontupdn"), Qt::LeftButton, arrow);
            driver->mouseRelease(control<TUpDown>("fontupdn"), Qt::LeftButton, arrow);
        } else if (name == u"font") {
            // Either branch only queues the dialog's answer. The dialog is opened afterwards with
            // Ctrl+N, so the answer must already be waiting when it appears.
            if (rest == u"cancel") {
                dialogs.queue(DialogAnswer::cancel());
            } else {
                FontChoice font;
                // Reads the line from its end: the colour is last, the flags come before it, and
                // the size before that; everything earlier is the face. For example, "Liberation
                // Mono 10.5 italic+underline #123456" gives the face "Liberation Mono" and the
                // size 10.5.
                font.face = rest.section(u' ', 0, -4);
                font.pointSize = words[words.size() - 3].toDouble();
                const QString flags = words[words.size() - 2];
                // The flags are matched as substrings of one word joined by plus signs. A "-"
                // contains none of them, so every flag is off.
                font.bold = flags.contains(u"bold");
                font.italic = flags.contains(u"italic");
                font.underline = flags.contains(u"underline");
                font.strikeOut = flags.contains(u"strikeout");
                font.colour = QColor::fromString(words.last());
                dialogs.queue(DialogAnswer::font(font));
            }
            // The dialog only counts as reached if a call was recorded and the last recorded call
            // was the font dialog. A key taken by another control would fail here rather than
            // leave the queued answer unused.
            driver->typeKey(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
            ASSERT_FALSE(dialogs.calls().empty());
            EXPECT_EQ(dialogs.calls().back().kind, Dialogs::Kind::Font);
        } else if (name == u"load") {
            // The RTF text goes to disk as Latin-1 and is opened through the window's Open action.
            // This way the document is read the way a user's file would be, with the modified flag
            // that Open leaves behind.
            writeFile(path("load.rtf"), rest.toLatin1());
            dialogs.queue(DialogAnswer::open(path("load.rtf")));
            control<QAction>("opene")->trigger();
        } else if (name == u"undo") {
            // Undo goes through the menu item. The "key Ctrl+Z" steps cover the editor's own undo
            // key.
            driver->choose(control<QAction>("undoe"));
        } else if (name == u"redo") {
            // The editor's own key: the menu has no Redo.
            driver->focusByClick(editor());
            // Uses the first key sequence the platform binds to Redo, and the first key
            // combination within it. The click before it makes sure the editor has focus and
            // receives the key.
            driver->typeKey(QKeySequence::keyBindings(QKeySequence::Redo).value(0)[0]);
        } else if (name == u"expect") {
            // The first word picks the check, and the remainder of the line is its value. In
            // "expect no popup" the check is "no" and its value, "popup", is never read.
            expect(words[0], rest.section(u' ', 1));
        } else {
            FAIL() << "unknown step";
        }
        // Lets queued events run, such as tool updates that follow a selection change. The next
        // step then sees the settled state.
        QApplication::processEvents();
    }

    // The value is split once more: first is its leading word and after is the rest. For "char 1
    // bold 8 auto Times New Roman", first is "1" and after is "bold 8 auto Times New Roman".
    void expect(const QString& what, const QString& value) {
        const QString first = value.section(u' ', 0, 0), after = value.section(u' ', 1);
        if (what == u"tools") {
            EXPECT_EQ(tools(), value);
        } else if (what == u"char") {
            EXPECT_EQ(charAt(first.toInt()), after);
        } else if (what == u"typing") {
            EXPECT_EQ(describe(editor()->currentCharFormat(), *editor()->document()), value);
        } else if (what == u"para") {
            EXPECT_EQ(paragraph(first.toInt()), after);
        } else if (what == u"text") {
            // "expect text " has an empty value, so it requires an empty editor.
            EXPECT_EQ(editor()->toPlainText(), unescape(value));
        } else if (what == u"display") {
            EXPECT_EQ(control<QLabel>("display")->text(), value);
        } else if (what == u"modified") {
            // Only "yes" means modified; any other word expects the document to be unmodified.
            EXPECT_EQ(editor()->document()->isModified(), value == u"yes");
        } else if (what == u"popup") {
            EXPECT_TRUE(control<QMenu>("colorpop")->isVisible());
            // The scripted point is an offset from the top-left of the window's frame. For
            // example, "popup 223 282" expects the menu 223 pixels right of and 282 pixels below
            // that corner.
            const QPoint expected =
                QPoint(first.toInt(), after.toInt()) + form->frameGeometry().topLeft();
            EXPECT_EQ(control<QMenu>("colorpop")->pos(), expected);
        } else if (what == u"no") {
            EXPECT_FALSE(control<QMenu>("colorpop")->isVisible());
        } else {
            ADD_FAILURE() << "unknown check " << what.toStdString();
        }
    }
};

// Each step runs whether or not an earlier one failed. Afterwards any error the window reported
// through the scripted dialogs fails the case, with every report joined into the message.
TEST_P(PadFormatTest, Steps) {
    for (const char* step : GetParam().steps)
        run(QString::fromUtf8(step));
    EXPECT_TRUE(dialogs.errorReports().isEmpty()) << dialogs.errorReports().join(' ').toStdString();
}

// Names each generated test after its Case, so Cases can be told apart in the output and run one
// at a time with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, PadFormatTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

using PadFormatWindowTest = WindowTest;

// At start-up the box and the arrows both show 10, while the document's default size is 8. The
// tools only begin to follow the text on the first selection change.
TEST_F(PadFormatWindowTest, AtStartUpTheButtonsAreUpAndTheBoxShowsTen) {
    for (TSpeedButton* b :
         {control<TSpeedButton>("boldbut"), control<TSpeedButton>("italicbut"),
          control<TSpeedButton>("underlinebut"), control<TSpeedButton>("bulletbut"),
          control<TSpeedButton>("leftjusbut"), control<TSpeedButton>("centjusbut"),
          control<TSpeedButton>("rightjusbut")})
        EXPECT_FALSE(b->down());
    EXPECT_EQ(control<QLineEdit>("fontsize")->text(), "10");
    EXPECT_EQ(control<TUpDown>("fontupdn")->position(), 10);
    EXPECT_EQ(rtf::defaultPointSize(*editor()->document()), 8);
}

TEST_F(PadFormatWindowTest, NotesRestoredAtStartUpShowTheirFormatAtTheCaret) {
    // Written before start(), so the window finds the notes already on disk when it starts. \fs36
    // is in half points, so the text is 18 points and the box is expected to show 18.
    writeFile(workDir.filePath("untitled.rtf"), "{\\rtf1 \\qr{\\i\\fs36 big} text\\par}");
    start();
    EXPECT_EQ(editor()->toPlainText(), "big text");
    EXPECT_TRUE(control<TSpeedButton>("italicbut")->down());
    EXPECT_TRUE(control<TSpeedButton>("rightjusbut")->down());
    EXPECT_EQ(control<QLineEdit>("fontsize")->text(), "18");
    // Restoring the notes must not count as an edit.
    EXPECT_FALSE(editor()->document()->isModified());
}

TEST_F(PadFormatWindowTest, ARightClickOpensTheColoursAtTheMouse) {
    // With a right click the menu opens at the mouse point, mapped to global coordinates. A
    // scripted left click instead places it at a fixed offset from the window's frame.
    const QPoint at(5, 7);
    driver->mousePress(control<QPushButton>("colorbut"), Qt::RightButton, at);
    driver->mouseRelease(control<QPushButton>("colorbut"), Qt::RightButton, at);
    QApplication::processEvents();
    EXPECT_TRUE(control<QMenu>("colorpop")->isVisible());
    EXPECT_EQ(control<QMenu>("colorpop")->pos(), control<QPushButton>("colorbut")->mapToGlobal(at));
    // Hides the menu so it does not stay open once the test has finished.
    control<QMenu>("colorpop")->hide();
}

TEST_F(PadFormatWindowTest, TheFontDialogStartsOnTheSelectionsFont) {
    // The font table makes f0 Liberation Mono, and colour table entry 1 is pure blue. \fs21 is
    // half points, so the size is 10.5. The run is bold, underlined, struck and coloured with cf1.
    writeFile(workDir.filePath("f.rtf"),
              "{\\rtf1{\\fonttbl{\\f0\\fmodern\\fprq1 Liberation Mono;}}"
              "{\\colortbl;\\red0\\green0\\blue255;}\\f0\\fs21\\b\\ul\\strike\\cf1 mono\\par}");
    dialogs.queue(DialogAnswer::open(workDir.filePath("f.rtf")));
    control<QAction>("opene")->trigger();
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(1);
    // Selects characters 1 to 3 inside "mono", so the font is read from a selection rather than
    // from a caret.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    // The scripted dialogs record the face the dialog starts on.
    dialogs.queue(DialogAnswer::cancel());
    control<QAction>("fonte")->trigger();
    ASSERT_EQ(dialogs.calls().back().kind, Dialogs::Kind::Font);
    EXPECT_EQ(dialogs.calls().back().text, "Liberation Mono");
    // Cancelling leaves the selection as it was. readToolState therefore reads the same characters
    // that the dialog started from.
    const FontChoice start = format::fontChoice(format::readToolState(editor()->textCursor()));
    const FontChoice expected{"Liberation Mono", 10.5, true, false, true, true, QColor(0, 0, 255)};
    EXPECT_EQ(start, expected);
}

// Every attribute the tools and the font dialog set, on its own word, saved and read back.
TEST_F(PadFormatWindowTest, EveryAttributeSurvivesSaveAndOpen) {
    // Anchors at start and extends over length characters, making a real selection for the tools
    // to act on.
    auto selectWord = [&](int start, int length) {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    };
    driver->focusByClick(editor());
    // One line of words, one word per character attribute, followed by a paragraph for each
    // alignment, two bullet paragraphs and a plain one. The word "auto" is never formatted.
    driver->typeText("bold italic under struck sized red green lime blue black white face auto\n"
                     "left\ncentre\nright\nbullet one\nbullet two\nplain");
    // The text is captured once. Formatting changes no characters, so these offsets stay valid for
    // every selection made below.
    const QString text = editor()->toPlainText();
    auto word = [&](const char* w) {
        // indexOf finds the first occurrence, so each word must first appear where it is meant to
        // be formatted.
        const int at = int(text.indexOf(QString::fromLatin1(w)));
        EXPECT_GE(at, 0) << w;
        selectWord(at, int(qstrlen(w)));
    };
    // Queues the answer before the menu action opens the dialog, so the dialog finds it.
    auto font = [&](FontChoice choice) {
        dialogs.queue(DialogAnswer::font(choice));
        control<QAction>("fonte")->trigger();
    };
    word("bold");
    driver->click(control<TSpeedButton>("boldbut"));
    word("italic");
    driver->click(control<TSpeedButton>("italicbut"));
    word("under");
    driver->click(control<TSpeedButton>("underlinebut"));
    word("struck");
    // Strikeout has no button, so it is set through the dialog with the editor's default face and
    // size. The QColor() colour is expected to leave the automatic colour: the snapshot checks
    // "struck ... rgb-1".
    font({"Times New Roman", 8, false, false, false, true, QColor()});
    word("sized");
    // The text is set directly rather than typed. The snapshot still expects 31pt, so the box must
    // apply a size on a text change alone.
    control<QLineEdit>("fontsize")->setText(QStringLiteral("31"));
    const std::pair<const char*, QAction*> colours[] = {
        {"red", control<QAction>("Red1")},     {"green", control<QAction>("Green1")},
        {"lime", control<QAction>("Lime1")},   {"blue", control<QAction>("Blue1")},
        {"black", control<QAction>("Black1")}, {"white", control<QAction>("White1")}};
    // Each colour item is chosen from the menu after its own word is selected, so every word
    // carries exactly one fixed colour.
    for (const auto& [w, item] : colours) {
        word(w);
        driver->choose(item);
    }
    word("face");
    // Sets every dialog attribute at once on one word, with a half-point size and a colour that is
    // none of the menu colours.
    font({"Liberation Mono", 13.5, true, true, true, true, QColor(0x12, 0x34, 0x56)});
    word("centre");
    driver->click(control<TSpeedButton>("centjusbut"));
    word("right");
    driver->click(control<TSpeedButton>("rightjusbut"));
    word("left");
    // Clicking left while it is already down would centre the paragraph. Setting right first makes
    // the following left click align it left.
    driver->click(control<TSpeedButton>("rightjusbut"));
    driver->click(control<TSpeedButton>("leftjusbut"));
    // 15 characters are "bullet one", the newline and "bull". The selection reaches into the next
    // paragraph, so both bullet paragraphs get bullets.
    selectWord(int(text.indexOf("bullet one")), 15);
    driver->click(control<TSpeedButton>("bulletbut"));
    EXPECT_TRUE(dialogs.errorReports().isEmpty());

    // What each paragraph and each run of like characters holds, as the codec sees it.
    auto snapshot = [](const QTextDocument& doc) {
        // Renders the document as the codec sees it: one "para" line per block, followed by one
        // line for each run of characters with the same attributes.
        QStringList lines;
        const rtf::DocumentDefaults defaults = rtf::documentDefaults(doc);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            // The alignment is written as its integer and the bullet flag as 0 or 1. For example,
            // the two bullet paragraphs both read "para 0 bullet=1".
            lines << QStringLiteral("para %1 bullet=%2")
                         .arg(int(rtf::alignment(b.blockFormat())))
                         .arg(rtf::isBullet(b));
            QString text, attributes;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const rtf::RunAttributes a =
                    rtf::runAttributes(it.fragment().charFormat(), defaults);
                const QString next = QStringLiteral(" b%1 i%2 u%3 s%4 %5pt rgb%6 %7 pitch%8")
                                         .arg(a.bold)
                                         .arg(a.italic)
                                         .arg(a.underline)
                                         .arg(a.strike)
                                         .arg(a.pointSize)
                                         .arg(a.rgb)
                                         .arg(a.face)
                                         .arg(int(a.pitch));
                // Neighbouring fragments with the same rendered attributes are merged. How Qt
                // splits text into fragments may differ after the round trip, but only attribute
                // changes start a new line.
                if (next != attributes && !text.isEmpty()) {
                    lines << text + attributes;
                    text.clear();
                }
                text += it.fragment().text();
                attributes = next;
            }
            // Writes out the last run of the block, which no attribute change closes.
            if (!text.isEmpty()) lines << text + attributes;
        }
        return lines;
    };
    const QStringList before = snapshot(*editor()->document());
    // These are checked as substrings of the whole snapshot before saving, so a round trip of
    // unset attributes cannot pass unnoticed. rgb16711680 is 0xff0000 and rgb1193046 is 0x123456
    // (18×65536 + 52×256 + 86). The trailing space after rgb0 makes that value exactly zero.
    for (const char* expected :
         {"bold b1 i0 u0 s0 8pt rgb-1 Times New Roman", "italic b0 i1 u0 s0 8pt rgb-1",
          "under b0 i0 u1 s0 8pt rgb-1", "struck b0 i0 u0 s1 8pt rgb-1", "sized b0 i0 u0 s0 31pt",
          "red b0 i0 u0 s0 8pt rgb16711680", "black b0 i0 u0 s0 8pt rgb0 ",
          "white b0 i0 u0 s0 8pt rgb16777215", "face b1 i1 u1 s1 13.5pt rgb1193046 Liberation Mono",
          "para 1 bullet=0", "para 2 bullet=0", "para 0 bullet=1"})
        EXPECT_TRUE(before.join('\n').contains(QString::fromLatin1(expected))) << expected;

    // Save writes the file, and Close empties the editor before the same file is opened again. The
    // snapshots taken before and after must then match line for line.
    dialogs.queue(DialogAnswer::save(workDir.filePath("all.rtf")));
    control<QAction>("savee")->trigger();
    control<QAction>("closee")->trigger();
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    dialogs.queue(DialogAnswer::open(workDir.filePath("all.rtf")));
    control<QAction>("opene")->trigger();
    // Compares the whole snapshot, so a run that gains or loses any attribute, alignment or bullet
    // in the file shows up here.
    EXPECT_EQ(snapshot(*editor()->document()).join('\n'), before.join('\n'));
    EXPECT_TRUE(dialogs.errorReports().isEmpty());
}

} // namespace
