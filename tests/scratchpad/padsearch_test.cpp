// Find, Find Next and Replace on the window: the dialogs' buttons pressed directly, the
// "Search Unsuccessful." message through the scripted dialogs.
#include "tests/shell/windowfixture.h"

#include "widgets/finddialog.h"
#include "widgets/placement.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace {

class PadSearchTest : public WindowTest {
public:
    // Sets the text and then puts the caret at 0 with nothing selected, so each search starts from
    // the beginning of the document.
    void text(const QString& text) {
        editor()->setPlainText(text);
        select(0, 0);
    }
    // The anchor goes at start and the caret at start + length. For example, select(3, 2) on "ab
    // ab ab" selects the second "ab", which spans positions 3 to 5.
    void select(int start, int length) {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }
    // Clicking first makes the keys reach the editor as a user's typing would. Unlike
    // setPlainText, the text then goes through the editor's own key handling.
    void typed(const QString& text) {
        driver->focusByClick(editor());
        driver->typeText(text);
    }
    TFindDialog& findDialog() {
        driver->choose(control<QAction>("finde"));
        return *control<TFindDialog>("finddlg");
    }
    // The options callback runs after the find text is set and before Find Next is pressed, so a
    // case can change the check boxes for just that search.
    void find(const QString& what, std::function<void(TFindDialog&)> options = {}) {
        TFindDialog& dialog = findDialog();
        dialog.findEdit->setText(what);
        if (options) options(dialog);
        dialog.findNextButton->click();
    }
    // No button is pressed here. The caller chooses Replace, Replace All or Find Next on the
    // returned dialog.
    TReplaceDialog& replaceDialog(const QString& what, const QString& with = {}) {
        driver->choose(control<QAction>("replacee"));
        TReplaceDialog& dialog = *control<TReplaceDialog>("replacedlg");
        dialog.findEdit->setText(what);
        dialog.replaceEdit->setText(with);
        return dialog;
    }
    void findNext() { driver->typeKey(Qt::Key_F3); }
    void undo() { driver->choose(control<QAction>("undoe")); }
    // Moves the focus to the "equal" key, so a case can see whether a search moves the focus to
    // the editor.
    void focusCalculator() { control<QPushButton>("equal")->setFocus(); }
    // Every recorded dialog call must be the not-found message. Any other dialog during a case
    // fails the test, not just changes the count.
    int unsuccessful() const {
        int count = 0;
        for (const DialogCall& call : dialogs.calls()) {
            EXPECT_EQ(call.text, "Search Unsuccessful.");
            EXPECT_EQ(call.caption, "Result of FindText");
            EXPECT_EQ(call.flags, Dialogs::MB_OK);
            ++count;
        }
        return count;
    }
};

// A case's expected end state: the text, the selection's start and length, and the number of
// not-found messages. When editorFocused is unset, the focus is not checked.
struct SearchCase {
    const char* name;
    std::function<void(PadSearchTest&)> steps;
    QString text;
    int selStart, selLength;
    int unsuccessful = 0;
    std::optional<bool> editorFocused = std::nullopt;
};

// The find dialog starts with Whole word and Match case ticked, as findStartsWithWholeWordAndCase
// shows.
void untick(TFindDialog& d) {
    d.wholeWord->setChecked(false);
    d.matchCase->setChecked(false);
}

const SearchCase Cases[] = {
    {"dialogFindsTheSelectedOccurrenceAgain",
     [](PadSearchTest& t) {
         t.text("ab ab ab");
         t.select(3, 2);
         t.find("ab");
     },
     "ab ab ab", 3, 2, 0, true},
    {"findNextMovesOn",
     [](PadSearchTest& t) {
         t.text("ab ab ab");
         t.find("ab");
         t.select(3, 2);
         t.findNext();
     },
     "ab ab ab", 6, 2},
    {"neverWraps",
     [](PadSearchTest& t) {
         // From position 3 there is no "ab" ahead. Since the search does not wrap to the start,
         // the selection stays at 3,1 and one message is shown.
         t.text("ab cd");
         t.select(3, 1);
         t.find("ab");
     },
     "ab cd", 3, 1, 1, true},
    {"findStartsWithWholeWordAndCase",
     [](PadSearchTest& t) {
         // With both options on, "Ab" fails Match case and "cab" fails Whole word, so the match is
         // the "ab" at 7.
         t.text("Ab cab ab");
         t.find("ab");
     },
     "Ab cab ab", 7, 2},
    {"replaceStartsWithoutThem",
     [](PadSearchTest& t) {
         // Without the options, "Ab", the "ab" inside "cab" and the last "ab" all become "x". That
         // gives "x cx x", with the caret after the last replacement at 6.
         t.text("Ab cab ab");
         t.replaceDialog("ab", "x").replaceAllButton->click();
     },
     "x cx x", 6, 0, 0, true},
    {"upStillSearchesForward",
     [](PadSearchTest& t) {
         t.text("ab ab");
         t.select(1, 0);
         t.find("ab", [](TFindDialog& d) { d.up->setChecked(true); });
     },
     "ab ab", 3, 2},
    {"findNextTakesOverTheReplaceDialogsText",
     [](PadSearchTest& t) {
         // The replace dialog's Find Next records "ab". F3 then skips both "AB" and "Ab" under the
         // find dialog's Match case and lands on 8.
         t.text("AB x Ab ab");
         t.replaceDialog("ab").findNextButton->click();
         t.findNext(); // with the find dialog's Match case
     },
     "AB x Ab ab", 8, 2},
    {"replaceTakesTheFirstOccurrenceFromTheSelection",
     [](PadSearchTest& t) {
         t.text("ab cd ab ab");
         t.select(3, 2);
         t.replaceDialog("ab", "x").replaceButton->click();
     },
     "ab cd x ab", 7, 0, 0, true},
    {"replaceAllFromTheSelectionStart",
     [](PadSearchTest& t) {
         // The selection starts at 2, so the "a" at 0 is left alone. Only the "a" at 4 becomes
         // "c", and the caret ends right after it, at 5.
         t.text("a b a b");
         t.select(2, 3);
         t.replaceDialog("a", "c").replaceAllButton->click();
     },
     "a b c b", 5, 0},
    {"letterDoubled",
     [](PadSearchTest& t) {
         // Each search resumes after the inserted "aa", so the new letters are never matched
         // again. "aaa" becomes six letters, with the caret at 6.
         t.text("aaa");
         t.replaceDialog("a", "aa").replaceAllButton->click();
     },
     "aaaaaa", 6, 0},
    {"emptyReplaceTextDeletes",
     [](PadSearchTest& t) {
         // The caret at 1 keeps the first "a". The other two are deleted, giving "a--" with the
         // caret at 3.
         t.text("a-a-a");
         t.select(1, 0);
         t.replaceDialog("a", "").replaceAllButton->click();
     },
     "a--", 3, 0},
    {"replacementsOutsideUndo",
     [](PadSearchTest& t) {
         // Ending at "one three" shows that the two undos remove the "!" and touch neither the
         // replacement nor the typing before it.
         t.text("");
         t.typed("one two");
         t.select(0, 0);
         t.replaceDialog("two", "three").replaceButton->click();
         t.typed("!");
         t.undo();
         t.undo();
     },
     "one three", 9, 0},
    {"replaceNotFoundLeavesTheFocus",
     [](PadSearchTest& t) {
         // A replace that finds nothing leaves the focus on the calculator key, as editorFocused
         // false checks.
         t.text("ab");
         t.focusCalculator();
         t.replaceDialog("cd", "x").replaceAllButton->click();
     },
     "ab", 0, 0, 1, false},
    {"findNotFoundFocusesTheEditor",
     [](PadSearchTest& t) {
         t.text("ab");
         t.focusCalculator();
         t.find("cd");
     },
     "ab", 0, 0, 1, true},
    {"emptyFindTextFindsNothing",
     [](PadSearchTest& t) {
         // F3 and Replace All with empty text each show the message once, so the count is 2.
         t.text("ab");
         t.findNext();
         t.replaceDialog("").replaceAllButton->click();
     },
     "ab", 0, 0, 2},
    {"wholeWordsAtParagraphEdges",
     [](PadSearchTest& t) {
         // Match case is off, so "AB" matches "ab" at the start and end of paragraphs. "cab" still
         // fails Whole word.
         t.text("ab\ncab\nab ab");
         TReplaceDialog& d = t.replaceDialog("AB", "x");
         d.wholeWord->setChecked(true);
         d.replaceAllButton->click();
     },
     "x\ncab\nx x", 9, 0},
    {"caseAtTheDocumentsEnds",
     [](PadSearchTest& t) {
         // Match case stays on, so "AB" skips the "ab" at 3 and finds the "AB" that ends the
         // document, at 6.
         t.text("Ab ab AB");
         t.select(1, 0);
         t.find("AB", [](TFindDialog& d) { d.wholeWord->setChecked(false); });
     },
     "Ab ab AB", 6, 2},
    {"caseIgnoredWhenUnticked",
     [](PadSearchTest& t) {
         t.text("xAB");
         t.find("ab", untick);
     },
     "xAB", 1, 2},
};

class SearchCases : public PadSearchTest, public testing::WithParamInterface<SearchCase> {};

// After each case's steps, both dialogs must be hidden. A button that searches or replaces
// therefore closes the dialog it was pressed in.
TEST_P(SearchCases, EndAsExpected) {
    const SearchCase& c = GetParam();
    c.steps(*this);
    EXPECT_EQ(editor()->toPlainText(), c.text);
    const QTextCursor cursor = editor()->textCursor();
    EXPECT_EQ(cursor.selectionStart(), c.selStart);
    EXPECT_EQ(cursor.selectionEnd() - cursor.selectionStart(), c.selLength);
    EXPECT_EQ(unsuccessful(), c.unsuccessful);
    if (c.editorFocused) {
        EXPECT_EQ(focused() == editor(), *c.editorFocused);
    }
    EXPECT_FALSE(control<TFindDialog>("finddlg")->isVisible());
    EXPECT_FALSE(control<TReplaceDialog>("replacedlg")->isVisible());
}

// Each test is named by the case's name field, so those names must be unique and usable as test
// names.
INSTANTIATE_TEST_SUITE_P(Search, SearchCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadSearchTest, DialogsKeepTheirTextsAndOptionsWhileTheEditorStaysUsable) {
    text("one two");
    TFindDialog& find = findDialog();
    TReplaceDialog& replace = replaceDialog("two", "three");
    EXPECT_TRUE(find.isVisible());
    EXPECT_TRUE(replace.isVisible());
    EXPECT_EQ(find.findEdit->maxLength(), 255);
    EXPECT_EQ(replace.replaceEdit->maxLength(), 255);
    EXPECT_TRUE(find.findNextButton->isDefault());
    typed("new ");
    EXPECT_EQ(editor()->toPlainText(), "new one two");

    // Escape only hides the dialog, and choosing Find again shows the same one. Its text stays
    // "one", and its options keep Down and Whole word without the cleared Match case.
    find.findEdit->setText("one");
    find.matchCase->setChecked(false);
    QTest::keyClick(&find, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());
    findDialog();
    EXPECT_TRUE(find.isVisible());
    EXPECT_EQ(find.FindText(), "one");
    EXPECT_EQ(find.Options(), TFindDialog::frDown | TFindDialog::frWholeWord);

    // Replace All hides the replace dialog, and reopening it shows both texts unchanged.
    replace.replaceAllButton->click();
    EXPECT_EQ(editor()->toPlainText(), "new one three");
    EXPECT_FALSE(replace.isVisible());
    driver->choose(control<QAction>("replacee"));
    EXPECT_EQ(replace.FindText(), "two");
    EXPECT_EQ(replace.ReplaceText(), "three");
}

TEST_F(PadSearchTest, TheDialogsOpenClearOfTheCalculatorAndTheNotes) {
    const auto onScreen = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint()), w->size());
    };
    const QRect screen = form->screen()->availableGeometry();
    // The window at the screen's top left leaves room below it; at its bottom right, none
    // below or on its right.
    for (const QPoint corner :
         {screen.topLeft(), screen.bottomRight() - QPoint(form->frameGeometry().width(),
                                                          form->frameGeometry().height())}) {
        // Moves the window to two corners: first the screen's top left, then a point chosen so the
        // window's frame ends at the screen's bottom right.
        form->move(corner);
        for (QAction* command : {control<QAction>("finde"), control<QAction>("replacee")}) {
            driver->choose(command);
            // The cast gives both branches of the conditional the same type, QDialog*.
            QDialog* dialog = command == control<QAction>("finde")
                                  ? static_cast<QDialog*>(control<TFindDialog>("finddlg"))
                                  : control<TReplaceDialog>("replacedlg");
            ASSERT_TRUE(dialog->isVisible());
            const QRect notes = onScreen(control<QGroupBox>("edgroup"));
            // The calculator's area is the display label joined with GroupBox1. A dialog must
            // overlap neither this area nor the notes.
            const QRect calculator = onScreen(control<QLabel>("display"))
                                         .united(onScreen(control<QGroupBox>("GroupBox1")));
            // The expected position comes from placement::besideNotes itself. The two checks after
            // it confirm that this position really clears both areas.
            EXPECT_EQ(dialog->frameGeometry(),
                      placement::besideNotes(form->frameGeometry(), notes, calculator,
                                             dialog->frameGeometry().size(), screen));
            EXPECT_FALSE(dialog->frameGeometry().intersects(notes));
            EXPECT_FALSE(dialog->frameGeometry().intersects(calculator));
            // Closing the dialog lets the next command and corner open it anew.
            dialog->close();
        }
    }
}

} // namespace
