/*
 * Implements a modal font dialog: face, style, size, effects, colour and a live sample. setChoice
 * loads a FontChoice into the controls and remembers it in start_, and choice reads the controls
 * back over start_, keeping the starting face or size where the box holds an empty face or a size
 * out of range. Each control's change calls showSample, which also enables OK only for an
 * acceptable size and a non-empty face. The colour box lists Automatic, sixteen named colours, an
 * optional "Custom" row for a colour found in no row, and a last "Custom..." row that opens a
 * colour picker.
 */
#include "widgets/fontdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The point-size range that both the size box's validator and choice() accept.
constexpr double MinimumSize = 1;
constexpr double MaximumSize = 1638;

// Style box rows: bit 0 italic, bit 1 bold.
const char* const StyleNames[] = {
    QT_TRANSLATE_NOOP("FontDialog", "Regular"), QT_TRANSLATE_NOOP("FontDialog", "Italic"),
    QT_TRANSLATE_NOOP("FontDialog", "Bold"), QT_TRANSLATE_NOOP("FontDialog", "Bold Italic")};

// A 24 x 12 icon of the colour in a black frame; an invalid colour (Automatic) is an empty frame
// crossed by a diagonal.
QIcon swatch(const QColor& colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(colour.isValid() ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter.drawRect(0, 0, 23, 11);
    if (!colour.isValid()) painter.drawLine(0, 11, 23, 0);
    return QIcon(pixmap);
}

} // namespace

// The sixteen colours of the Windows font dialog, under its names.
const FontDialog::NamedColour FontDialog::NamedColours[16] = {
    {QT_TRANSLATE_NOOP("FontDialog", "Black"), qRgb(0, 0, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), qRgb(128, 0, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Green"), qRgb(0, 128, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Olive"), qRgb(128, 128, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Navy"), qRgb(0, 0, 128)},
    {QT_TRANSLATE_NOOP("FontDialog", "Purple"), qRgb(128, 0, 128)},
    {QT_TRANSLATE_NOOP("FontDialog", "Teal"), qRgb(0, 128, 128)},
    {QT_TRANSLATE_NOOP("FontDialog", "Gray"), qRgb(128, 128, 128)},
    {QT_TRANSLATE_NOOP("FontDialog", "Silver"), qRgb(192, 192, 192)},
    {QT_TRANSLATE_NOOP("FontDialog", "Red"), qRgb(255, 0, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Lime"), qRgb(0, 255, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), qRgb(255, 255, 0)},
    {QT_TRANSLATE_NOOP("FontDialog", "Blue"), qRgb(0, 0, 255)},
    {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), qRgb(255, 0, 255)},
    {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), qRgb(0, 255, 255)},
    {QT_TRANSLATE_NOOP("FontDialog", "White"), qRgb(255, 255, 255)},
};

FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Font"));
    // A dialog frame with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    faceBox = new QFontComboBox(this);
    faceBox->setObjectName(QStringLiteral("face"));
    // A face that is not installed keeps its name rather than the name of its stand-in.
    faceBox->setInsertPolicy(QComboBox::NoInsert);
    styleBox = new QComboBox(this);
    styleBox->setObjectName(QStringLiteral("style"));
    // Rows follow StyleNames, so a row index holds italic in bit 0 and bold in bit 1: Bold Italic
    // is row 3.
    for (const char* name : StyleNames)
        styleBox->addItem(tr(name));
    sizeBox = new QComboBox(this);
    sizeBox->setObjectName(QStringLiteral("size"));
    // Editable so that sizes outside the face's list can be typed; NoInsert keeps typed values out
    // of the list.
    sizeBox->setEditable(true);
    sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Accepts one decimal between MinimumSize and MaximumSize; standard notation refuses exponent
    // forms such as 1e2.
    auto* validator = new QDoubleValidator(MinimumSize, MaximumSize, 1, sizeBox);
    validator->setNotation(QDoubleValidator::StandardNotation);
    sizeBox->setValidator(validator);

    strikeOutBox = new QCheckBox(tr("Stri&keout"), this);
    strikeOutBox->setObjectName(QStringLiteral("strikeout"));
    underlineBox = new QCheckBox(tr("&Underline"), this);
    underlineBox->setObjectName(QStringLiteral("underline"));
    colourBox = new QComboBox(this);
    colourBox->setObjectName(QStringLiteral("colour"));
    // Row 0 carries an invalid QColor, which choice() returns as the automatic colour.
    colourBox->addItem(swatch({}), tr("Automatic"), QColor());
    for (const NamedColour& c : NamedColours)
        colourBox->addItem(swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));
    // The last row carries no colour; colourChosen opens the picker when the user activates it.
    colourBox->addItem(tr("Custom..."));
    colourBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Items drawn as a list's, not as a menu's: the menu style draws the current item in bold
    // within the width of the box, which cut "Automatic" to "Aut...tic".
    colourBox->setItemDelegate(new QStyledItemDelegate(colourBox));

    sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    sample->setObjectName(QStringLiteral("sample"));
    sample->setAlignment(Qt::AlignCenter);
    sample->setFixedSize(220, 64);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    // Kept so that showSample can disable OK while the input cannot be used.
    okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QGridLayout(effects);
    effectsLayout->addWidget(strikeOutBox, 0, 0, 1, 2);
    effectsLayout->addWidget(underlineBox, 1, 0, 1, 2);
    auto* colourLabel = new QLabel(tr("&Color:"), effects);
    colourLabel->setBuddy(colourBox);
    effectsLayout->addWidget(colourLabel, 2, 0);
    effectsLayout->addWidget(colourBox, 2, 1);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample, 0, Qt::AlignCenter);

    auto* grid = new QGridLayout(this);
    // QT_TR_NOOP marks the captions for translation; tr translates them when the labels are made.
    const std::pair<const char*, QWidget*> columns[] = {{QT_TR_NOOP("&Font:"), faceBox},
                                                        {QT_TR_NOOP("Font st&yle:"), styleBox},
                                                        {QT_TR_NOOP("&Size:"), sizeBox}};
    for (int column = 0; column < 3; ++column) {
        auto* label = new QLabel(tr(columns[column].first), this);
        label->setBuddy(columns[column].second);
        grid->addWidget(label, 0, column);
        grid->addWidget(columns[column].second, 1, column);
    }
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    grid->addWidget(buttons, 0, 3, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    // As the platform's font dialog: one size, no maximising.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // A new face changes which sizes are listed; fillSizes keeps the size text already typed.
    connect(faceBox, &QComboBox::currentTextChanged, this, [this] {
        fillSizes();
        showSample();
    });
    connect(styleBox, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);
    connect(sizeBox, &QComboBox::currentTextChanged, this, &FontDialog::showSample);
    connect(strikeOutBox, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(underlineBox, &QCheckBox::toggled, this, &FontDialog::showSample);
    // activated fires only on a user's choice, so index changes made by selectColour do not reopen
    // the picker, while currentIndexChanged redraws the sample in both cases.
    connect(colourBox, &QComboBox::activated, this, &FontDialog::colourChosen);
    connect(colourBox, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);

    // start_ still holds FontChoice's member defaults here, so the dialog opens on those until
    // setChoice is called.
    fillSizes();
    setChoice(start_);
}

void FontDialog::setChoice(const FontChoice& font) {
    // Remembered so that choice() can fall back on it for an empty face or an unusable size.
    start_ = font;
    faceBox->setCurrentFont(QFont(font.face));
    // The edit text is set as well, so a face that is not installed still shows its own name.
    faceBox->setEditText(font.face);
    // Bold and italic together select row 3, Bold Italic.
    styleBox->setCurrentIndex((font.bold ? 2 : 0) + (font.italic ? 1 : 0));
    // Written in the dialog's locale, which choice() parses in too: 10.5 shows as "10,5" where the
    // comma is the decimal mark.
    sizeBox->setEditText(locale().toString(font.pointSize));
    strikeOutBox->setChecked(font.strikeOut);
    underlineBox->setChecked(font.underline);
    selectColour(font.colour);
    showSample();
}

FontChoice FontDialog::choice() const {
    FontChoice font = start_;
    const QString face = faceBox->currentText().trimmed();
    if (!face.isEmpty()) font.face = face;
    font.italic = styleBox->currentIndex() & 1;
    font.bold = styleBox->currentIndex() & 2;
    bool ok = false;
    const double size = locale().toDouble(sizeBox->currentText().trimmed(), &ok);
    // Text that does not parse or lies outside 1 to 1638 keeps start_'s size: "0" or "2000" leaves
    // the starting size.
    if (ok && size >= MinimumSize && size <= MaximumSize) font.pointSize = size;
    font.strikeOut = strikeOutBox->isChecked();
    font.underline = underlineBox->isChecked();
    // Automatic and the "Custom..." row hold no valid colour, so both read back as an invalid
    // colour.
    font.colour = colourBox->currentData().value<QColor>();
    return font;
}

void FontDialog::fillSizes() {
    const QString text = sizeBox->currentText();
    // The sizes the face offers; a face with none listed gets the standard sizes.
    QList<int> sizes = QFontDatabase::pointSizes(faceBox->currentText());
    if (sizes.isEmpty()) sizes = QFontDatabase::standardSizes();
    // Signals are blocked so that clearing and refilling does not redraw the sample with an empty
    // size; the saved text is put back afterwards.
    const QSignalBlocker quiet(sizeBox);
    sizeBox->clear();
    for (int size : sizes)
        sizeBox->addItem(QString::number(size));
    sizeBox->setEditText(text);
}

// The colour's row, or a row of its own before "Custom..." for a colour not in the list.
void FontDialog::selectColour(const QColor& colour) {
    // The index of the last row, "Custom...".
    const int custom = colourBox->count() - 1;
    int index = colourBox->findData(colour);
    // An invalid colour always selects row 0, Automatic.
    if (!colour.isValid()) index = 0;
    // A colour found in no row gets the "Custom" row, inserted before "Custom..." the first time
    // and overwritten on each later custom colour.
    if (index < 0 || index == custom) {
        if (colourBox->itemText(custom - 1) != tr("Custom")) {
            colourBox->insertItem(custom, tr("Custom"));
            index = custom;
        } else {
            index = custom - 1;
        }
        colourBox->setItemData(index, colour);
        colourBox->setItemIcon(index, swatch(colour));
    }
    colourBox->setCurrentIndex(index);
    colourIndex_ = index;
}

void FontDialog::colourChosen(int index) {
    // Any row but the last is a plain choice, remembered so that a cancelled picker can return to
    // it.
    if (index != colourBox->count() - 1) {
        colourIndex_ = index;
        return;
    }
    const QColor previous = colourBox->itemData(colourIndex_).value<QColor>();
    // The picker starts on the colour chosen last, or on black when that is Automatic.
    const QColor colour =
        QColorDialog::getColor(previous.isValid() ? previous : Qt::black, this, tr("Color"));
    // An invalid result means the picker was cancelled, and the box goes back to the row it was on
    // instead of staying on "Custom...".
    if (colour.isValid())
        selectColour(colour);
    else
        colourBox->setCurrentIndex(colourIndex_);
}

void FontDialog::showSample() {
    okButton->setEnabled(sizeBox->lineEdit()->hasAcceptableInput() &&
                         !faceBox->currentText().trimmed().isEmpty());
    // The sample shows just what choice() would return, its fallbacks to start_ included.
    const FontChoice font = choice();
    QFont shown(font.face);
    shown.setPointSizeF(font.pointSize);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    shown.setStrikeOut(font.strikeOut);
    sample->setFont(shown);
    QPalette palette = sample->palette();
    // Automatic is shown in the dialog's own text colour.
    palette.setColor(QPalette::WindowText,
                     font.colour.isValid() ? font.colour : this->palette().color(QPalette::Text));
    sample->setPalette(palette);
}
