#pragma once

#include "widgets/dialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

// The font dialog of the Scratchpad: face, style, size, the effects strike-out, underline and
// colour, and a sample line in the font chosen so far. Qt's QFontDialog has no colour, so this
// one is built from Qt's font choosers. No size limits beyond what RTF can hold (1 to 1638
// points, in half points); the face may also be typed, as a face that is not installed keeps
// its name in the document.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setChoice(const FontChoice& font);
    // What the controls show; an empty face or a size that is not a number keep what
    // setChoice gave.
    FontChoice choice() const;

    // The colours the colour box offers after "Automatic", in its order.
    struct NamedColour {
        const char* name;
        QRgb rgb;
    };
    static const NamedColour NamedColours[16];

    // The controls, reachable for tests.
    QFontComboBox* faceBox;
    QComboBox* styleBox; // Regular, Italic, Bold, Bold Italic
    QComboBox* sizeBox;  // editable
    QCheckBox* strikeOutBox;
    QCheckBox* underlineBox;
    QComboBox* colourBox; // item data: the QColor, invalid for "Automatic"; the last item
                          // "Custom..." opens the colour chooser
    QLabel* sample;
    QPushButton* okButton;

private:
    void fillSizes();
    void selectColour(const QColor& colour);
    void colourChosen(int index);
    void showSample();

    FontChoice start_;
    int colourIndex_ = 0; // the colour shown before "Custom..." was chosen
};
