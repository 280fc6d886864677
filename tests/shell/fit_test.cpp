// Texts shown in the window's fixed-size controls show whole, measured with the fonts the
// controls really use on this machine.
#include "tests/shell/windowfixture.h"

#include "widgets/speedbutton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The width a text takes in a font: its advance or its ink, whichever is wider.
int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

// The width a button's caption may use: its style's contents rectangle less one pixel of air
// on each side, so that no caption touches the bevel.
int captionRoom(const QWidget* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
           2;
}

std::string describe(const QWidget* control, const QString& text, int width, int room) {
    return (control->objectName() + " \"" + text + "\" " + QFontInfo(control->font()).family() +
            " " + QString::number(QFontInfo(control->font()).pixelSize()) +
            "px: " + QString::number(width) + " in " + QString::number(room))
        .toStdString();
}

void expectFits(const QWidget* control, const QString& text, int room) {
    const int width = textWidth(control->font(), text);
    EXPECT_LE(width, room) << describe(control, text, width, room);
}

class FitTest : public WindowTest {
protected:
    // The display text after typing keys, and that text stored with MS.
    QString typeAndStore(const std::string& sequence) {
        keys("Clear " + sequence + " MS");
        EXPECT_EQ(control<QLabel>("memlabel")->text(), displayText());
        return displayText();
    }
};

TEST_F(FitTest, TheLongestDisplayTextsShowWhole) {
    const std::string typed = "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3";
    const QString texts[] = {
        typeAndStore(typed),
        typeAndStore(typed + " ."),
        typeAndStore("paste:1234567890123456789012345678901234567890 ."),
        QStringLiteral("-12345678901234567890123."),
        QStringLiteral("-1.234568e+38"),
    };
    EXPECT_EQ(texts[1].size(), 24);
    EXPECT_EQ(texts[2].size(), 30);
    for (const QString& text : texts)
        expectFits(control<QLabel>("display"), text,
                   control<QLabel>("display")->contentsRect().width());
}

TEST_F(FitTest, TheMemoryLabelShowsTheStoredTextWholeInTheWindowFont) {
    const QString stored = typeAndStore("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 .");
    EXPECT_EQ(stored, "12345678901234567890123.");
    const QFontInfo label(control<QLabel>("memlabel")->font()), window(form->font()),
        title(control<QGroupBox>("GroupBox1")->font());
    EXPECT_EQ(label.family(), window.family());
    EXPECT_EQ(label.pixelSize(), 11);
    EXPECT_EQ(label.family(), title.family());
    EXPECT_EQ(label.pixelSize(), title.pixelSize());
    expectFits(control<QLabel>("memlabel"), stored,
               control<QLabel>("memlabel")->contentsRect().width());

    // A pasted number is longer than any typed one; it too shows whole.
    const QString pasted = typeAndStore("paste:12345678901234567890123456789 .");
    expectFits(control<QLabel>("memlabel"), pasted,
               control<QLabel>("memlabel")->contentsRect().width());
    keys("MC");
    EXPECT_EQ(QFontInfo(control<QLabel>("memlabel")->font()).family(), window.family());
}

TEST_F(FitTest, EveryCaptionFitsItsControl) {
    int buttons = 0;
    // The window's own controls, not those of the find and replace windows.
    const auto onWindow = [this](const QWidget* control) {
        return control->window() == form.get();
    };
    for (const TSpeedButton* button : form->centralWidget()->findChildren<TSpeedButton*>()) {
        if (button->caption().isEmpty()) continue;
        expectFits(button, button->caption(), captionRoom(button));
        ++buttons;
    }
    for (const QPushButton* button : form->centralWidget()->findChildren<QPushButton*>()) {
        if (button->text().isEmpty() || !onWindow(button)) continue;
        expectFits(button, button->text(), captionRoom(button));
        ++buttons;
    }
    EXPECT_EQ(buttons, 17 + 13 + 21 + 3); // calculator speed and push keys, conversions, B I U

    // Group box titles start 8 pixels in from the frame's left end.
    for (const QGroupBox* box : form->centralWidget()->findChildren<QGroupBox*>())
        if (onWindow(box)) expectFits(box, box->title(), box->width() - 16);
    expectFits(control<QLabel>("Label1"), control<QLabel>("Label1")->text(),
               control<QLabel>("Label1")->width());
}

} // namespace
