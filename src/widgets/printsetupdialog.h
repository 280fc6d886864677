#pragma once

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

// Print Setup: what Print honours and nothing more. The printer (the system's printers and
// "Print to File (PDF)" with its file name), the paper and its orientation. Print always prints
// the whole document once, so there is no page range, no copies and no margins to set.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSetupDialog(QWidget* parent = nullptr);

    // The printer's choice shown in the controls.
    void setFrom(const QPrinter& printer);
    // The controls' choice made the printer's.
    void applyTo(QPrinter& printer) const;

    // The printer list's last entry: the PDF file printer.
    // The entry of the PDF file printer, in the user's language.
    static QString pdfEntry() { return tr("Print to File (PDF)"); }

    QComboBox* printerBox;
    QLineEdit* fileEdit;
    QPushButton* browseButton;
    QComboBox* paperBox; // item data: the QPageSize::PageSizeId
    QRadioButton *portrait, *landscape;
    QPushButton* okButton;

private:
    bool pdfChosen() const;
    // The papers the chosen printer takes, keeping the one chosen when it is among them.
    void fillPapers(QPageSize::PageSizeId keep);
    void printerChosen();
    void browse();
    void enableOk();
};
