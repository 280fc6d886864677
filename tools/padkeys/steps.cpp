/*
 * Carries out the Scratchpad script steps that act on the window by looking the step's name up in
 * a fixed table and calling its function with the step's TEXT. A step function that refuses TEXT
 * does so before it presses or types anything, so runWindowStep can report BadText knowing the
 * window is untouched, and a name with no row gives Unknown. Editor and field steps take the
 * keyboard focus as a click would, then send keys through the WindowDriver; caret and select
 * instead set the scratchpad's selection directly. Find and replace steps first check that their
 * window is shown.
 */
#include "tools/padkeys/steps.h"

#include "scratchpad/scratchpadpane.h"
#include "shell/zarvelf.h"
#include "tools/padkeys/script.h"
#include "tools/windowdriver/windowdriver.h"
#include "widgets/finddialog.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <climits>
#include <optional>

namespace padscript {

namespace {

// Only references to the form and driver passed into runWindowStep, so a Session lives no longer
// than that call.
struct Session {
    TForm1& form;
    WindowDriver& driver;
};

// Runs a step with its TEXT; returns false, having done nothing, when TEXT does not fit it.
using StepFunction = bool (*)(Session&, const QString& text);

// The controls a click step names.
const char* const Clickable[] = {"boldbut",    "italicbut",  "underlinebut", "bulletbut",
                                 "leftjusbut", "centjusbut", "rightjusbut",  "colorbut"};

// Anchor and caret clamped to the text: an offset past the end is the end.
void setSelection(Session& s, qint64 anchor, qint64 position) {
    // Both ends go through qint64 because selectStep adds START and LEN: "select 2000000000
    // 2000000000" gives 4000000000, which is clamped to INT_MAX rather than overflowing int.
    s.form.scratchpad().select(int(std::min<qint64>(anchor, INT_MAX)),
                               int(std::min<qint64>(position, INT_MAX)));
}

// Never refuses TEXT; the editor is focused first because typed keys go to whichever control holds
// the focus.
bool typeStep(Session& s, const QString& text) {
    s.driver.focusByClick(s.driver.control("editor"));
    s.driver.typeText(unescape(text));
    return true;
}

// TEXT must be a count alone; anchor and caret at the same offset leave nothing selected.
bool caretStep(Session& s, const QString& text) {
    const std::optional<int> offset = parseCount(text);
    if (!offset) return false;
    setSelection(s, *offset, *offset);
    return true;
}

// Split on single blanks, so "1  2" yields three words, the middle one empty, and is refused.
// "select 3 4" sets anchor 3 and caret 7.
bool selectStep(Session& s, const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != 2) return false;
    const std::optional<int> start = parseCount(words[0]), length = parseCount(words[1]);
    if (!start || !length) return false;
    setSelection(s, *start, qint64(*start) + *length);
    return true;
}

// PortableText reads names such as "Ctrl+S"; a sequence of several chords, such as "Ctrl+K,
// Ctrl+D", or an empty or unreadable TEXT is refused.
bool keyStep(Session& s, const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
    s.driver.typeKey(sequence[0]);
    return true;
}

// menuItem gives nullptr for an empty name or one no action of the form bears.
bool menuStep(Session& s, const QString& text) {
    QAction* item = s.driver.menuItem(text.toStdString());
    if (!item) return false;
    s.driver.choose(item);
    return true;
}

// Only the names in Clickable are accepted, so no other control can be clicked by this step even
// if it exists.
bool clickStep(Session& s, const QString& text) {
    for (const char* name : Clickable) {
        if (text != QLatin1String(name)) continue;
        s.driver.click(s.driver.control(text));
        return true;
    }
    return false;
}

// Matched on the pop-up action's displayed text, not an object name; looking up "colorpop" throws
// when the form has no such menu.
bool colorStep(Session& s, const QString& text) {
    for (QAction* item : s.driver.control<QMenu>("colorpop")->actions()) {
        if (item->text() != text) continue;
        s.driver.choose(item);
        return true;
    }
    return false;
}

// Selecting all then Backspace empties the box so the typed TEXT replaces it; TEXT is never
// refused, and an empty TEXT leaves the box empty.
bool sizeStep(Session& s, const QString& text) {
    auto* box = s.driver.control<QLineEdit>("fontsize");
    s.driver.focusByClick(box);
    box->selectAll();
    s.driver.typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    s.driver.typeText(unescape(text));
    return true;
}

// Only "Up", "Down" and "Return" are accepted, compared case for case.
bool sizekeyStep(Session& s, const QString& text) {
    const Qt::Key key = text == QLatin1String("Up")       ? Qt::Key_Up
                        : text == QLatin1String("Down")   ? Qt::Key_Down
                        : text == QLatin1String("Return") ? Qt::Key_Return
                                                          : Qt::Key_unknown;
    if (key == Qt::Key_unknown) return false;
    s.driver.focusByClick(s.driver.control("fontsize"));
    s.driver.typeKey(QKeyCombination(key));
    return true;
}

// The find and replace windows' controls, reachable only while their window is open.
template <class Widget> using DialogControl = Widget* (*)(Session&);

// The control is always looked up, so a missing dialog object throws; a null result means only
// that its window is hidden.
template <class Widget> Widget* openControl(Session& s, DialogControl<Widget> control) {
    Widget* widget = control(s);
    return widget->window()->isVisible() ? widget : nullptr;
}

// Clears the field the same way sizeStep clears the size box, but refuses when the field's window
// is not shown.
bool fieldStep(Session& s, const QString& text, DialogControl<QLineEdit> control) {
    QLineEdit* field = openControl(s, control);
    if (!field) return false;
    field->activateWindow();
    s.driver.focusByClick(field);
    field->selectAll();
    s.driver.typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    s.driver.typeText(unescape(text));
    return true;
}

// A click happens only when the box differs from the asked state, so "on" for a box already ticked
// does nothing yet still counts as done.
bool tickStep(Session& s, const QString& text, DialogControl<QCheckBox> control) {
    QCheckBox* box = openControl(s, control);
    const bool on = text == QLatin1String("on");
    if (!box || (!on && text != QLatin1String("off"))) return false;
    if (box->isChecked() != on) s.driver.click(box);
    return true;
}

// These steps take no TEXT; any text at all is refused.
template <class Button>
bool pressStep(Session& s, const QString& text, DialogControl<Button> control) {
    Button* button = openControl(s, control);
    if (!button || !text.isEmpty()) return false;
    s.driver.click(button);
    return true;
}

// Builds a captureless lambda that converts to DialogControl; #dialog makes the object name,
// finddlg giving "finddlg".
#define PADKEYS_FIELD(dialog, type, member)                                                        \
    [](Session& s) { return s.driver.control<type>(QStringLiteral(#dialog))->member; }
// Searched in order and the first matching name wins, so each name must appear once to be
// reachable.
const struct {
    const char* name;
    StepFunction run;
} Steps[] = {
    {"type", typeStep},
    {"caret", caretStep},
    {"select", selectStep},
    {"key", keyStep},
    {"menu", menuStep},
    {"click", clickStep},
    {"color", colorStep},
    {"size", sizeStep},
    {"sizekey", sizekeyStep},
    {"find.text",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(finddlg, TFindDialog, findEdit));
     }},
    {"replace.text",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(replacedlg, TReplaceDialog, findEdit));
     }},
    {"replace.with",
     [](Session& s, const QString& t) {
         return fieldStep(s, t, PADKEYS_FIELD(replacedlg, TReplaceDialog, replaceEdit));
     }},
    {"find.case",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(finddlg, TFindDialog, matchCase));
     }},
    {"find.word",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(finddlg, TFindDialog, wholeWord));
     }},
    {"replace.case",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(replacedlg, TReplaceDialog, matchCase));
     }},
    {"replace.word",
     [](Session& s, const QString& t) {
         return tickStep(s, t, PADKEYS_FIELD(replacedlg, TReplaceDialog, wholeWord));
     }},
    {"find.up",
     [](Session& s, const QString& t) {
         return pressStep<QRadioButton>(s, t, PADKEYS_FIELD(finddlg, TFindDialog, up));
     }},
    {"find.down",
     [](Session& s, const QString& t) {
         return pressStep<QRadioButton>(s, t, PADKEYS_FIELD(finddlg, TFindDialog, down));
     }},
    {"find.next",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t, PADKEYS_FIELD(finddlg, TFindDialog, findNextButton));
     }},
    {"replace.next",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t,
                                       PADKEYS_FIELD(replacedlg, TReplaceDialog, findNextButton));
     }},
    {"replace.one",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t,
                                       PADKEYS_FIELD(replacedlg, TReplaceDialog, replaceButton));
     }},
    {"replace.all",
     [](Session& s, const QString& t) {
         return pressStep<QPushButton>(s, t,
                                       PADKEYS_FIELD(replacedlg, TReplaceDialog, replaceAllButton));
     }},
};
#undef PADKEYS_FIELD

} // namespace

StepResult runWindowStep(TForm1& form, WindowDriver& driver, const QString& name,
                         const QString& text) {
    Session session{form, driver};
    for (const auto& step : Steps)
        if (name == QLatin1String(step.name))
            return step.run(session, text) ? StepResult::Done : StepResult::BadText;
    return StepResult::Unknown;
}

} // namespace padscript
