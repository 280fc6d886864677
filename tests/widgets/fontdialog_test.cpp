// The font dialog: what it starts on comes back unchanged, each control changes its part of the
// font, the sample follows, sizes outside RTF's range cannot be confirmed; and the dialog seam
// on screen.
#include "widgets/fontdialog.h"
#include "widgets/qtdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include <gtest/gtest.h>

// Prints face, size, any set effects, and the colour name or "auto" for an invalid colour, so a
// failed FontChoice comparison reads plainly. It is defined at file scope rather than in the
// anonymous namespace.
inline void PrintTo(const FontChoice& f, std::ostream* os) {
    *os << f.face.toStdString() << ' ' << f.pointSize << (f.bold ? " bold" : "")
        << (f.italic ? " italic" : "") << (f.underline ? " underline" : "")
        << (f.strikeOut ? " strikeout" : "") << ' '
        << (f.colour.isValid() ? f.colour.name().toStdString() : "auto");
}

namespace {

// name becomes the test's suffix. font is set on the dialog and must come back equal.
struct StartCase {
    const char* name;
    FontChoice font;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// Covers the limits the dialog must keep: sizes of 1 and 1638 points, a half-point size, a colour
// outside the named list, and a face that is not installed.
const StartCase StartCases[] = {
    {"UntouchedText", {"Times New Roman", 8, false, false, false, false, QColor()}},
    {"EveryEffect", {"Liberation Sans", 12, true, true, true, true, QColor(255, 0, 0)}},
    {"HalfPoints", {"Liberation Mono", 10.5, false, true, false, false, QColor(0, 128, 0)}},
    {"ColourNotInTheList",
     {"Liberation Serif", 1638, true, false, false, true, QColor(0x12, 0x34, 0x56)}},
    {"FaceNotInstalled", {"No Such Face Anywhere", 1, false, false, true, false, QColor(0, 0, 0)}},
};

class FontDialogStart : public testing::TestWithParam<StartCase> {};

// setChoice followed by choice must round-trip exactly. The sample label must take the size and
// effects, and OK must stay enabled.
TEST_P(FontDialogStart, ComesBackUnchanged) {
    FontDialog dialog;
    dialog.setChoice(GetParam().font);
    EXPECT_EQ(dialog.choice(), GetParam().font);
    EXPECT_TRUE(dialog.okButton->isEnabled());
    const QFont sample = dialog.sample->font();
    EXPECT_EQ(sample.pointSizeF(), GetParam().font.pointSize);
    EXPECT_EQ(sample.bold(), GetParam().font.bold);
    EXPECT_EQ(sample.underline(), GetParam().font.underline);
    EXPECT_EQ(sample.strikeOut(), GetParam().font.strikeOut);
}

INSTANTIATE_TEST_SUITE_P(FontDialog, FontDialogStart, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each control changes only its own field. The "Bold Italic" style sets both bold and italic, the
// size is typed as text, and "Navy" becomes 0,0,128.
TEST(FontDialog, EachControlChangesItsPart) {
    FontDialog dialog;
    dialog.setChoice({"Times New Roman", 8, false, false, false, false, QColor()});
    EXPECT_EQ(dialog.windowTitle(), "Font");
    EXPECT_EQ(dialog.colourBox->currentText(), "Automatic");
    dialog.faceBox->setCurrentFont(QFont(QStringLiteral("Liberation Mono")));
    dialog.styleBox->setCurrentIndex(dialog.styleBox->findText("Bold Italic"));
    dialog.sizeBox->setEditText(QStringLiteral("14"));
    dialog.underlineBox->setChecked(true);
    dialog.strikeOutBox->setChecked(true);
    dialog.colourBox->setCurrentIndex(dialog.colourBox->findText("Navy"));
    const FontChoice expected{"Liberation Mono", 14, true, true, true, true, QColor(0, 0, 128)};
    EXPECT_EQ(dialog.choice(), expected);
    EXPECT_EQ(dialog.sample->font().family(), "Liberation Mono");
    EXPECT_EQ(dialog.sample->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Row 0, Automatic, yields an invalid QColor, which stands for no explicit colour.
    dialog.colourBox->setCurrentIndex(0);
    EXPECT_FALSE(dialog.choice().colour.isValid()) << "Automatic";
}

// The list holds Automatic, sixteen named colours and "Custom...", 18 rows in all. A colour not
// among them adds a single "Custom" row, giving 19, and a further such colour reuses that row.
TEST(FontDialog, OffersTheSixteenColoursAndAutomatic) {
    FontDialog dialog;
    dialog.setChoice({"Times New Roman", 8, false, false, false, false, QColor(0, 255, 0)});
    EXPECT_EQ(dialog.colourBox->currentText(), "Lime");
    EXPECT_EQ(dialog.colourBox->itemText(0), "Automatic");
    EXPECT_EQ(dialog.colourBox->itemText(dialog.colourBox->count() - 1), "Custom...");
    EXPECT_EQ(dialog.colourBox->count(), 18);
    dialog.setChoice({"Times New Roman", 8, false, false, false, false, QColor(1, 2, 3)});
    EXPECT_EQ(dialog.colourBox->currentText(), "Custom");
    EXPECT_EQ(dialog.colourBox->count(), 19);
    dialog.setChoice({"Times New Roman", 8, false, false, false, false, QColor(4, 5, 6)});
    EXPECT_EQ(dialog.colourBox->count(), 19) << "one custom row, reused";
    EXPECT_EQ(dialog.choice().colour, QColor(4, 5, 6));
}

// With the popup open, each row's delegate size hint, including room for the colour swatch, must
// fit within the list's viewport width.
TEST(FontDialog, TheColourListShowsEveryNameWhole) {
    FontDialog dialog;
    dialog.show();
    QComboBox* box = dialog.colourBox;
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    // Drawn as a list's items (a menu's current item is bold and was cut to "Aut...tic"), each
    // as wide as it needs at most.
    EXPECT_TRUE(qobject_cast<QStyledItemDelegate*>(box->itemDelegate()));
    for (int row = 0; row < box->count(); ++row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.decorationSize = box->iconSize();
        option.features |= QStyleOptionViewItem::HasDecoration;
        const QModelIndex index = box->model()->index(row, 0);
        EXPECT_LE(list->itemDelegate()->sizeHint(option, index).width(), list->viewport()->width())
            << box->itemText(row).toStdString();
    }
    box->hidePopup();
}

// OK is enabled only for sizes from 1 to 1638. For a rejected size, choice() gives the size from
// setChoice, 8, and not the 10.5 typed before it. A blank face likewise keeps the face that was
// set.
TEST(FontDialog, ASizeRtfCannotHoldCannotBeConfirmed) {
    FontDialog dialog;
    dialog.setChoice({"Times New Roman", 8, false, false, false, false, QColor()});
    const std::pair<const char*, bool> sizes[] = {{"1", true},   {"1638", true},  {"10.5", true},
                                                  {"0", false},  {"1639", false}, {"", false},
                                                  {"-2", false}, {"72", true}};
    for (const auto& [text, acceptable] : sizes) {
        dialog.sizeBox->setEditText(QString::fromLatin1(text));
        EXPECT_EQ(dialog.okButton->isEnabled(), acceptable) << text;
        if (!acceptable) {
            EXPECT_EQ(dialog.choice().pointSize, 8) << text;
        }
    }
    dialog.faceBox->setEditText(QStringLiteral("  "));
    EXPECT_FALSE(dialog.okButton->isEnabled()) << "no face";
    EXPECT_EQ(dialog.choice().face, "Times New Roman");
}

// chooseFont opens the dialog modally on the given font and returns the dialog's choice on OK.
// Closing the dialog instead returns no value.
TEST(FontDialogSeam, QtDialogsShowsTheDialogModally) {
    QtDialogs dialogs;
    bool shown = false;
    QTimer::singleShot(0, qApp, [&shown] {
        auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = true;
        EXPECT_EQ(dialog->faceBox->currentText(), "Liberation Sans");
        dialog->strikeOutBox->setChecked(true);
        dialog->okButton->click();
    });
    const std::optional<FontChoice> chosen =
        dialogs.chooseFont({"Liberation Sans", 9, false, false, false, false, QColor()});
    EXPECT_TRUE(shown);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (FontChoice{"Liberation Sans", 9, false, false, false, true, QColor()}));

    QTimer::singleShot(0, qApp, [] {
        if (auto* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    EXPECT_FALSE(dialogs.chooseFont({"Liberation Sans", 9, false, false, false, false, QColor()}));
}

} // namespace
