/*
 * Gives screen readers accessible interfaces for the program's own controls. Speed buttons appear
 * as buttons with press, toggle and right-press actions. Up-down controls appear as spin boxes
 * with a value interface. Labels marked as readouts appear as static text with a read-only text
 * interface, and widgets marked as panes appear as groupings. A factory, installed once, chooses
 * the interface by class name or by the dynamic properties that markReadout and markPane set.
 * setReadoutText, announceChecked and announceValue send change events only while accessibility is
 * active.
 */
#include "widgets/accessible.h"

#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// These are dynamic property names; a true value under either one selects the readout or the pane
// interface in the factory.
const char* const ReadoutProperty = "_zarvel_readout";
const char* const PaneProperty = "_zarvel_pane";

// The caption as read aloud: "&&" is an ampersand, a single "&" only marks the access key.
QString withoutAccessKey(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The ampersand is skipped and the next character kept, so "&&" yields one ampersand and
        // "&Save" yields "Save"; a lone trailing ampersand is kept as it is.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

// Reports a TSpeedButton as a button that is never focusable, with its pressed or checked state
// and its press actions.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        if (button()->isToggle()) {
            // Qt's AT-SPI bridge gives every button the push-button role; a checkable one
            // reports both states a screen reader reads out for a toggle.
            state.checkable = true;
            state.checked = button()->down();
            state.pressed = button()->down();
        } else {
            // A button that is not a toggle reads as pressed only while it is sunken.
            state.pressed = button()->isSunken();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        // The name falls back from the accessible name to the caption without its access-key
        // marks, then to the tool tip, so a button without a caption still has a name.
        case QAccessible::Name: {
            QString name = widget()->accessibleName();
            if (name.isEmpty()) name = withoutAccessKey(button()->caption());
            if (name.isEmpty()) name = widget()->toolTip();
            return name;
        }
        case QAccessible::Description: {
            const QString description = widget()->accessibleDescription();
            return description.isEmpty() ? widget()->toolTip() : description;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        // The first action is toggle or press, depending on the button's kind; the button's
        // right-press action, when it has one, comes second under its own name.
        QStringList names{button()->isToggle() ? toggleAction() : pressAction()};
        if (!button()->rightPressAction().isEmpty()) names << button()->rightPressAction();
        return names;
    }

    QString localizedActionName(const QString& name) const override {
        // The right-press name is returned untranslated; only the standard action names go through
        // Qt's localisation.
        return name == button()->rightPressAction() ? name
                                                    : QAccessibleWidget::localizedActionName(name);
    }

    void doAction(const QString& name) override {
        // Both standard actions act as a left click and the right-press name as a right click; the
        // empty check stops an empty name from matching a button that has no right-press action.
        if (name == pressAction() || name == toggleAction())
            button()->pressAs(Qt::LeftButton);
        else if (!name.isEmpty() && name == button()->rightPressAction())
            button()->pressAs(Qt::RightButton);
    }

    // No key bindings are reported for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TSpeedButton* button() const { return static_cast<TSpeedButton*>(widget()); }
};

// Presents a TUpDown as a spin box whose value is its position, with increase and decrease actions
// bound to the Up and Down keys.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The value interface is this same object, so the cast returns this.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(upDown()->position());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& name) override {
        // A disabled control ignores both actions.
        if (!widget()->isEnabled()) return;
        if (name == increaseAction()) upDown()->step(1);
        if (name == decreaseAction()) upDown()->step(-1);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction()) return {QStringLiteral("Up")};
        if (name == decreaseAction()) return {QStringLiteral("Down")};
        return {};
    }

    QVariant currentValue() const override { return upDown()->position(); }
    // Lands on the value with one step, as if an arrow had been pressed there.
    void setCurrentValue(const QVariant& value) override {
        if (!widget()->isEnabled()) return;
        // With a range of 0..10 at position 3, a request for 15 is clamped to 10; the position is
        // set to 9, and one step of +1 then lands on 10.
        const int target = std::clamp(value.toInt(), upDown()->minimum(), upDown()->maximum());
        const int direction = target > upDown()->position() ? 1 : -1;
        if (target == upDown()->position()) return;
        upDown()->setPosition(target - direction);
        upDown()->step(direction);
    }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TUpDown* upDown() const { return static_cast<TUpDown*>(widget()); }
};

// A label with a fixed name; its text is what it shows, read through the text interface.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The label is exposed with the static-text role, and its fixed name comes from the accessible
    // name that markReadout sets.
    explicit ReadoutAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // The value and the text interface both read the label's current text each time, so
        // nothing is cached.
        if (t == QAccessible::Value) return content();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        // Offsets index the label's text, and mid clips an end that lies beyond it.
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    // The readout is read-only with no caret: there is never a selection, the cursor stays at 0,
    // and the setters do nothing.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString content() const { return static_cast<QLabel*>(widget())->text(); }
};

// Returns null for anything it does not recognise, which leaves the widget to Qt's default
// interfaces.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("TSpeedButton"))
        return new SpeedButtonAccessible(static_cast<TSpeedButton*>(object));
    if (className == QLatin1String("TUpDown"))
        return new UpDownAccessible(static_cast<TUpDown*>(object));
    // A label becomes a readout only when it is marked; a pane can be any kind of widget.
    if (className == QLatin1String("QLabel") && object->property(ReadoutProperty).toBool())
        return new ReadoutAccessible(static_cast<QLabel*>(object));
    if (object->property(PaneProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void registerAccessibleControls() {
    // The static's initializer runs once, so the factory is installed a single time however often
    // this is called.
    static const bool registered = (QAccessible::installFactory(accessibleControl), true);
    Q_UNUSED(registered);
}

void markReadout(QLabel* label, const QString& name) {
    registerAccessibleControls();
    // The property must be set before the label's interface is next created; an interface already
    // made as a plain label, recognised by having no text interface, is dropped below.
    label->setProperty(ReadoutProperty, true);
    // Setting the label's text may already have made it the plain label's interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && !made->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    label->setAccessibleName(name);
}

void markPane(QWidget* pane, const QString& name) {
    registerAccessibleControls();
    // Unlike a readout, an interface made before this mark is not replaced, so a pane needs
    // marking before it is first queried.
    pane->setProperty(PaneProperty, true);
    pane->setAccessibleName(name);
}

void setReadoutText(QLabel* label, const QString& text) {
    const QString old = label->text();
    // Setting the same text again sends no event.
    if (old == text) return;
    label->setText(text);
    if (!QAccessible::isActive()) return;
    // The event carries the old and the new text from offset 0, so the whole replacement can be
    // announced.
    QAccessibleTextUpdateEvent event(label, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

void announceChecked(QObject* control) {
    if (!QAccessible::isActive()) return;
    // Only the checked flag is marked as changed; the new value is read from the control's
    // interface.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void announceValue(QObject* control, int value) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}
