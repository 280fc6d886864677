/*
 * Builds the modeless find and replace dialogs from one set of controls made in buildCommon, which
 * each constructor then lays out in its own way. The dialogs do no searching: a button press
 * records which button it was in pressed_ and calls OnFind or OnReplace, and that handler reads
 * FindText, ReplaceText and Options back. Options joins the pressed bit with the direction and
 * check boxes. Closing only hides the dialog, so texts and options remain for the next Execute.
 */
#include "widgets/finddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The longest text either field takes, as the platform's dialogs allowed.
constexpr int MaxTextLength = 255;

// A named single-line field limited to MaxTextLength characters.
QLineEdit* textField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(MaxTextLength);
    field->setMinimumWidth(180);
    return field;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Find"));
    buildCommon();
    // Only the find layout has direction buttons; the replace constructor leaves up and down null,
    // and Options and setOptions test for that.
    up = new QRadioButton(tr("&Up"));
    down = new QRadioButton(tr("&Down"));
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
    auto* direction = new QGroupBox(tr("Direction"));
    auto* directions = new QHBoxLayout(direction);
    directions->addWidget(up);
    directions->addWidget(down);

    auto* options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(wholeWord, 0, Qt::AlignLeft);
    options->addWidget(matchCase, 0, Qt::AlignLeft);
    auto* lower = new QHBoxLayout;
    lower->addLayout(options);
    lower->addWidget(direction);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Fi&nd what:")), 0, 0);
    // The label just added at (0, 0) is fetched back to make findEdit its mnemonic target, so
    // Alt+N focuses the field.
    static_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->setBuddy(findEdit);
    grid->addWidget(findEdit, 0, 1);
    grid->addLayout(lower, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNextButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Starts searching down with whole word and match case ticked; no button bit is set, so
    // pressed_ is 0.
    setOptions(frDown | frWholeWord | frMatchCase);
}

TFindDialog::TFindDialog(QWidget* parent, ReplaceLayout) : QDialog(parent) {
    buildCommon();
    up = down = nullptr;
}

void TFindDialog::buildCommon() {
    setModal(false);
    findEdit = textField(this, "findtext");
    wholeWord = new QCheckBox(tr("Match &whole word only"), this);
    wholeWord->setObjectName(QStringLiteral("wholeword"));
    matchCase = new QCheckBox(tr("Match &case"), this);
    matchCase->setObjectName(QStringLiteral("matchcase"));
    findNextButton = button(this, tr("&Find Next"), "findnext");
    findNextButton->setDefault(true);
    cancelButton = button(this, tr("Cancel"), "cancel");
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // frFindNext is recorded before OnFind runs, so the handler sees it in Options().
    connect(findNextButton, &QPushButton::clicked, this, [this] { press(frFindNext, OnFind); });
}

void TFindDialog::Execute() {
    // Only a dialog that was hidden has its text selected and focused; one already open keeps the
    // user's caret and is just raised.
    if (!isVisible()) {
        findEdit->selectAll();
        findEdit->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void TFindDialog::CloseDialog() {
    hide();
}

void TFindDialog::hideEvent(QHideEvent* event) {
    // A window manager gives the owner back the activation when its dialog goes; the
    // offscreen platform does not, and the keyboard focus would be nowhere.
    QDialog::hideEvent(event);
    const QWidget* active = QApplication::activeWindow();
    // Activation goes back to the owner only when no window, or this hidden dialog itself, is
    // active, so a window the user moved to keeps it.
    if (QWidget* owner = parentWidget(); owner && (!active || active == this))
        owner->activateWindow();
}

QString TFindDialog::FindText() const {
    return findEdit->text();
}

void TFindDialog::setFindText(const QString& text) {
    findEdit->setText(text);
}

unsigned TFindDialog::Options() const {
    unsigned options = pressed_;
    // With no direction buttons, as in the replace dialog, frDown is always set.
    if (!up || down->isChecked()) options |= frDown;
    if (wholeWord->isChecked()) options |= frWholeWord;
    if (matchCase->isChecked()) options |= frMatchCase;
    return options;
}

void TFindDialog::setOptions(unsigned options) {
    // Ticks one of the two radio buttons; they share a group box, so the other unticks.
    if (up) (options & frDown ? down : up)->setChecked(true);
    wholeWord->setChecked(options & frWholeWord);
    matchCase->setChecked(options & frMatchCase);
    // Only the button bits are kept here: setOptions(frDown | frReplace) leaves pressed_ at
    // frReplace.
    pressed_ = options & (frFindNext | frReplace | frReplaceAll);
}

void TFindDialog::press(unsigned button, const std::function<void(QObject*)>& handler) {
    pressed_ = button;
    // A handler left unset is allowed; the press is still recorded.
    if (handler) handler(this);
}

TReplaceDialog::TReplaceDialog(QWidget* parent) : TFindDialog(parent, ReplaceLayout{}) {
    setWindowTitle(tr("Replace"));
    replaceEdit = textField(this, "replacetext");
    replaceButton = button(this, tr("&Replace"), "replace");
    replaceAllButton = button(this, tr("Replace &All"), "replaceall");

    auto* grid = new QGridLayout(this);
    auto* findLabel = new QLabel(tr("Fi&nd what:"));
    findLabel->setBuddy(findEdit);
    auto* replaceLabel = new QLabel(tr("Re&place with:"));
    replaceLabel->setBuddy(replaceEdit);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findEdit, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceEdit, 1, 1);
    grid->setRowMinimumHeight(2, 12);
    // A box only as wide as its caption: a click beside the caption does not tick it.
    grid->addWidget(wholeWord, 3, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(matchCase, 4, 0, 1, 2, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findNextButton, replaceButton, replaceAllButton, cancelButton})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 5, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(findEdit, replaceEdit);

    // Both boxes start unticked; frDown has no button to set here.
    setOptions(frDown);
    // Replace and Replace All both run OnReplace; the handler tells them apart by frReplace or
    // frReplaceAll in Options().
    connect(replaceButton, &QPushButton::clicked, this, [this] { press(frReplace, OnReplace); });
    connect(replaceAllButton, &QPushButton::clicked, this,
            [this] { press(frReplaceAll, OnReplace); });
}

QString TReplaceDialog::ReplaceText() const {
    return replaceEdit->text();
}

void TReplaceDialog::setReplaceText(const QString& text) {
    replaceEdit->setText(text);
}
