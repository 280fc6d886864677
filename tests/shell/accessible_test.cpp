// The window as assistive technology sees it, through Qt's accessibility interfaces.
#include "tests/shell/windowfixture.h"
#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Returns the interface Qt's accessibility framework has for the object, or null when it has none.
// The other interfaces used here (action, text, value) are reached through it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Goes from the object's accessible interface to its action interface. A null at either step gives
// null, so a caller can assert on the one pointer it gets back.
QAccessibleActionInterface* actions(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->actionInterface() : nullptr;
}

// Every visible control below iface that has neither a name nor a real role, as "Class
// objectName role" lines. Plain containers (a bare QWidget or QFrame holding other controls)
// are walked through.
void collectUnnamed(QAccessibleInterface* iface, QStringList& unnamed) {
    // Walks the children by index and recurses depth first, so controls nested in group boxes and
    // panels are reached. An invisible child is skipped together with everything below it, because
    // the recursion comes after the visibility check.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible) continue;
        QObject* object = child->object();
        // A child with no backing QObject gets an empty class name. It is then no container, so it
        // is checked for a name and a role.
        const QString className = object ? object->metaObject()->className() : QString();
        // Matches the exact runtime class name. A subclass of QWidget or QFrame is therefore no
        // container and must carry its own name and role.
        const bool container =
            className == QLatin1String("QWidget") || className == QLatin1String("QFrame") ||
            className == QLatin1String("QScrollBar") || className == QLatin1String("QMenuBar");
        if (!container) {
            const QAccessible::Role role = child->role();
            // A control fails if its trimmed name is empty or its role is Client or NoRole. A
            // named control that reports Client still fails. The report line gives the role as a
            // number.
            if (child->text(QAccessible::Name).trimmed().isEmpty() || role == QAccessible::Client ||
                role == QAccessible::NoRole)
                unnamed << QStringLiteral("%1 %2 role %3")
                               .arg(className, object ? object->objectName() : QString())
                               .arg(int(role));
        }
        // Nothing inside a QTextEdit is walked, so its inner parts need no names. The QTextEdit
        // itself is still checked above.
        if (className != QLatin1String("QTextEdit")) collectUnnamed(child, unnamed);
    }
}

} // namespace

// First no control anywhere below the window may lack a name or a role, and each offender is
// printed on its own line. Then the listed controls must carry exactly these names and roles.
TEST_F(WindowTest, EveryControlHasANameAndARole) {
    QStringList unnamed;
    collectUnnamed(accessible(form.get()), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();

    struct Expected {
        QObject* control;
        const char* name;
        QAccessible::Role role;
    };
    // The bold button's name is its caption "B", and its word is checked as the description below.
    // The up-down and its line edit share the name "Font size" but differ in role.
    const Expected expected[] = {
        {control<QLabel>("display"), "Display", QAccessible::StaticText},
        {control<QLabel>("memlabel"), "Memory contents", QAccessible::StaticText},
        {editor(), "Scratchpad", QAccessible::EditableText},
        {control<TSpeedButton>("bulletbut"), "Bullets", QAccessible::Button},
        {control<TSpeedButton>("leftjusbut"), "Left Justify", QAccessible::Button},
        {control<TSpeedButton>("boldbut"), "B", QAccessible::Button},
        {control<TSpeedButton>("incm"), "In<->Cm", QAccessible::Button},
        {control<TUpDown>("fontupdn"), "Font size", QAccessible::SpinBox},
        {control<QLineEdit>("fontsize"), "Font size", QAccessible::EditableText},
    };
    for (const Expected& e : expected) {
        QAccessibleInterface* iface = accessible(e.control);
        // ASSERT ends the test at the first control without an interface, so the lines after it
        // never dereference null.
        ASSERT_NE(iface, nullptr) << e.name;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
        EXPECT_EQ(iface->role(), e.role) << e.name;
    }
    EXPECT_EQ(accessible(control<TSpeedButton>("boldbut"))->text(QAccessible::Description),
              QStringLiteral("Bold"));
}

// Keys whose captions are symbols are described in words; the memory keys by their hints.
TEST_F(WindowTest, SymbolKeysAreDescribedInWords) {
    // Lists both push buttons and speed buttons, since the calculator's keys are of both classes.
    const struct {
        QWidget* key;
        const char* description;
    } keys[] = {
        {control<TSpeedButton>("plus"), "Add"},
        {control<TSpeedButton>("minus"), "Subtract"},
        {control<TSpeedButton>("mult"), "Multiply"},
        {control<TSpeedButton>("divide"), "Divide"},
        {control<TSpeedButton>("percent"), "Percent"},
        {control<TSpeedButton>("dot"), "Decimal point"},
        {control<QPushButton>("equal"), "Equals"},
        {control<QPushButton>("+/-"), "Sign change"},
        {control<QPushButton>("sqrt"), "Square root"},
        {control<QPushButton>("1/x"), "Reciprocal"},
        {control<QPushButton>("CE"), "Clear entry"},
        {control<QPushButton>("M/"), "Divide Display by Memory"},
        {control<QPushButton>("Mx"), "Multiply Memory and Display"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(accessible(k.key)->text(QAccessible::Description), k.description)
            << k.description;
    // Every key of the calculator whose name is not a word or a digit has a description.
    QList<QWidget*> calculatorKeys;
    // Only direct children of the calculator panel that are push buttons or speed buttons count. A
    // key nested deeper would not be collected.
    for (QWidget* key : form->calculator().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QPushButton*>(key) || qobject_cast<TSpeedButton*>(key))
            calculatorKeys << key;
    // Pins the set of keys, so the description check below cannot silently cover fewer of them.
    ASSERT_EQ(calculatorKeys.size(), 30);
    for (QWidget* key : calculatorKeys) {
        const QString name = accessible(key)->text(QAccessible::Name);
        // A name of letters only counts as a word, so "sqrt" and "CE" are exempt while "1/x" and
        // "+/-" are not. An empty name is also all letters and is skipped.
        const bool word =
            std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
        // Only a single digit is exempt: "7" is skipped, but a two-character name such as "00"
        // would need a description.
        const bool digit = name.size() == 1 && name[0].isDigit();
        if (word || digit) continue;
        EXPECT_FALSE(accessible(key)->text(QAccessible::Description).isEmpty())
            << name.toStdString();
    }
}

// Menu items are named by their captions; their keys are their key bindings.
TEST_F(WindowTest, MenuItemsAreNamedWithoutTheirKeys) {
    // Each entry is the item's name, a space, and its key bindings joined by commas. "Copy Ctrl+C"
    // therefore matches only if the name has no shortcut text and the binding is exactly that.
    QStringList names;
    for (QMenu* menu : {control<QMenu>("File1"), control<QMenu>("Edit1"),
                        control<QMenu>("EditEditor1"), control<QMenu>("Options1")}) {
        QAccessibleInterface* iface = accessible(menu);
        // The accessible children must match the menu's actions one for one, or the index walk
        // could misread items.
        ASSERT_EQ(iface->childCount(), menu->actions().size());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            const QString name = item->text(QAccessible::Name);
            // A tab in a name would mean that the shortcut text after it was left in the name.
            EXPECT_FALSE(name.contains(u'\t')) << name.toStdString();
            // The key binding a screen reader gets: the press action's, else the accelerator.
            QStringList keys = item->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction());
            // Falls back to the accelerator text when the press action has no bindings. If that is
            // empty too, the entry ends in a bare space.
            if (keys.isEmpty()) keys << item->text(QAccessible::Accelerator);
            names << name + u' ' + keys.join(u',');
        }
    }
    // Only these entries must be present; the other items are not checked.
    for (const char* expected : {"Open... Ctrl+O", "Save As... Alt+A", "Print Ctrl+P", "Delete Del",
                                 "Copy Ctrl+C", "Find Next F3", "Help F1"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(expected)))
            << expected << " in " << names.join(" | ").toStdString();
}

// After Clear, 4 and 2, the display's whole text is read from 0 to characterCount and must be
// "42". Its name stays "Display" whatever it shows.
TEST_F(WindowTest, ReadoutsShowTheirContentAsText) {
    keys("Clear 4 2");
    QAccessibleTextInterface* text = accessible(control<QLabel>("display"))->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("42"));
    EXPECT_EQ(accessible(control<QLabel>("display"))->text(QAccessible::Name),
              QStringLiteral("Display"));
}

// A press action on a key must act as a click does. The display is read only after
// driver->elapse(), as with clicks.
TEST_F(WindowTest, PressActionsDoWhatTheMouseDoes) {
    keys("Clear");
    EXPECT_FALSE(accessible(control<TSpeedButton>("seven"))->state().checkable)
        << "a calculator key is no toggle";
    actions(control<TSpeedButton>("seven"))->doAction(QAccessibleActionInterface::pressAction());
    driver->elapse();
    EXPECT_EQ(displayText(), "7");

    struct Case {
        QString action;
        const char* display;
    };
    // Both actions start from 1. The press action gives 0.3937008, which is 1 divided by 2.54, and
    // "Convert to SI" gives 2.54, which is 1 times 2.54.
    const Case cases[] = {{QAccessibleActionInterface::pressAction(), "0.3937008"},
                          {QStringLiteral("Convert to SI"), "2.54"}};
    QAccessibleActionInterface* convert = actions(control<TSpeedButton>("incm"));
    ASSERT_NE(convert, nullptr);
    // The button offers exactly these two actions in this order. An added or reordered action
    // fails here.
    EXPECT_EQ(convert->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(), "Convert to SI"}));
    for (const Case& c : cases) {
        keys("Clear 1");
        convert->doAction(c.action);
        EXPECT_EQ(displayText(), c.display) << c.action.toStdString();
        // After either action, focus moves to the equals key. Once time has elapsed, the button no
        // longer shows as down.
        EXPECT_EQ(focused(), control<QPushButton>("equal")) << c.action.toStdString();
        driver->elapse();
        EXPECT_FALSE(control<TSpeedButton>("incm")->down());
    }
    EXPECT_FALSE(accessible(control<TSpeedButton>("incm"))->state().checkable)
        << "a conversion button is no toggle";
}

// A group button is checkable, and checked follows down. A click sets checked and pressed
// together, and the toggle action clears both.
TEST_F(WindowTest, AGroupButtonIsAToggleCheckedWhileDown) {
    QAccessibleInterface* bold = accessible(control<TSpeedButton>("boldbut"));
    EXPECT_TRUE(bold->state().checkable);
    EXPECT_FALSE(bold->state().checked);
    driver->click(control<TSpeedButton>("boldbut"));
    EXPECT_TRUE(bold->state().checked);
    EXPECT_TRUE(bold->state().pressed);
    bold->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(bold->state().checked);
    EXPECT_FALSE(control<TSpeedButton>("boldbut")->down());

    // Alignment buttons release one another.
    actions(control<TSpeedButton>("centjusbut"))
        ->doAction(QAccessibleActionInterface::toggleAction());
    // Toggling right justify after centre must release centre; only the final states of the two
    // are checked.
    actions(control<TSpeedButton>("rightjusbut"))
        ->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(accessible(control<TSpeedButton>("centjusbut"))->state().checked);
    EXPECT_TRUE(accessible(control<TSpeedButton>("rightjusbut"))->state().checked);
}

// The up-down starts at 10 within 0 to 100. One increase gives 11 and then two decreases give 9,
// and each step shows in the font size edit. Setting the value to the maximum, 100, through the
// value interface shows there too.
TEST_F(WindowTest, TheUpDownIsASpinBoxSteppedByItsActions) {
    QAccessibleInterface* upDown = accessible(control<TUpDown>("fontupdn"));
    QAccessibleValueInterface* value = upDown->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 10);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    upDown->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(control<TUpDown>("fontupdn")->position(), 11);
    EXPECT_EQ(control<QLineEdit>("fontsize")->text(), "11");
    upDown->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    upDown->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(value->currentValue().toInt(), 9);
    value->setCurrentValue(100);
    EXPECT_EQ(control<QLineEdit>("fontsize")->text(), "100");
}
