#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless find dialog. It keeps its texts and options while it is closed, so that each
// time it is shown again it holds what it held; OnFind runs when Find Next is pressed.
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    // The option bits keep the values of the Win32 FINDREPLACE flags, so handler code reads as
    // it was designed.
    enum : unsigned {
        frDown = 0x1,
        frWholeWord = 0x2,
        frMatchCase = 0x4,
        frFindNext = 0x8, // the last button pressed
        frReplace = 0x10,
        frReplaceAll = 0x20,
    };

    explicit TFindDialog(QWidget* parent);

    // Shows the dialog, or brings it to the front when it is open already.
    void Execute();
    void CloseDialog();

    QString FindText() const;
    void setFindText(const QString& text);
    unsigned Options() const;
    void setOptions(unsigned options);

    std::function<void(QObject* sender)> OnFind;

    QLineEdit* findEdit;
    QCheckBox *wholeWord, *matchCase;
    QRadioButton *up, *down; // kept for the look; searches always run forward
    QPushButton *findNextButton, *cancelButton;

protected:
    void hideEvent(QHideEvent* event) override;

    // For the replace dialog, which lays out the same controls and more.
    struct ReplaceLayout {};
    TFindDialog(QWidget* parent, ReplaceLayout);
    void press(unsigned button, const std::function<void(QObject*)>& handler);

    unsigned pressed_ = 0;

private:
    void buildCommon();
};

// The modeless replace dialog: Find Next runs OnFind, Replace and Replace All run OnReplace
// with frReplace or frReplaceAll in Options().
class TReplaceDialog : public TFindDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget* parent);

    QString ReplaceText() const;
    void setReplaceText(const QString& text);

    std::function<void(QObject* sender)> OnReplace;

    QLineEdit* replaceEdit;
    QPushButton *replaceButton, *replaceAllButton;
};
