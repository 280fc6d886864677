/*
 * A modal dialog of a printer list ending with the PDF entry, a file name row, a paper list and
 * orientation buttons. setFrom loads a QPrinter's settings into the controls, and applyTo writes
 * them back; the caller runs setFrom before showing the dialog and applyTo after it is accepted.
 * printerChosen runs on every change of printer. It refills the papers, enables the file row only
 * for the PDF entry, and enables OK except when the PDF entry has a blank file name. Each paper
 * item carries its QPageSize id as data, which applyTo reads back.
 */
#include "widgets/printsetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The papers offered for the PDF file, and for a printer that names none.
constexpr QPageSize::PageSizeId CommonPapers[] = {
    QPageSize::A3,     QPageSize::A4,    QPageSize::A5,        QPageSize::B5,
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid,
};

} // namespace

PrintSetupDialog::PrintSetupDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Print Setup"));
    setModal(true);

    printerBox = new QComboBox(this);
    printerBox->setObjectName(QStringLiteral("printer"));
    printerBox->addItems(QPrinterInfo::availablePrinterNames());
    // The PDF entry is always last; pdfChosen depends on it. With no system printers it is the
    // only entry.
    printerBox->addItem(pdfEntry());

    fileEdit = new QLineEdit(this);
    fileEdit->setObjectName(QStringLiteral("file"));
    fileEdit->setMinimumWidth(240);
    browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    paperBox = new QComboBox(this);
    paperBox->setObjectName(QStringLiteral("paper"));
    portrait = new QRadioButton(tr("P&ortrait"), this);
    portrait->setObjectName(QStringLiteral("portrait"));
    landscape = new QRadioButton(tr("&Landscape"), this);
    landscape->setObjectName(QStringLiteral("landscape"));
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    orientation->addStretch();

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setText(tr("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Printer:"), printerBox);
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(fileEdit);
    form->addRow(fileLabel, fileRow);
    form->addRow(tr("P&aper:"), paperBox);
    form->addRow(tr("Orientation:"), orientation);
    form->addRow(buttons);
    // The dialog keeps the layout's size and cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before the first fill, so every later index change, including setFrom's, refills
    // the papers.
    connect(printerBox, &QComboBox::currentIndexChanged, this, &PrintSetupDialog::printerChosen);
    connect(fileEdit, &QLineEdit::textChanged, this, &PrintSetupDialog::enableOk);
    connect(browseButton, &QPushButton::clicked, this, &PrintSetupDialog::browse);
    portrait->setChecked(true);
    // paperBox is still empty here, so printerChosen fills it keeping A4.
    printerChosen();
}

bool PrintSetupDialog::pdfChosen() const {
    return printerBox->currentIndex() == printerBox->count() - 1;
}

void PrintSetupDialog::setFrom(const QPrinter& printer) {
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    // A PDF printer, or a printer name not in the list, selects the PDF entry.
    const int index = pdf ? -1 : printerBox->findText(printer.printerName());
    printerBox->setCurrentIndex(index >= 0 ? index : printerBox->count() - 1);
    fileEdit->setText(pdf ? printer.outputFileName() : QString());
    // Filled with the printer's paper first, because printerChosen keeps whichever paper is
    // current and so keeps this one.
    fillPapers(printer.pageLayout().pageSize().id());
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)
        ->setChecked(true);
    printerChosen();
}

void PrintSetupDialog::applyTo(QPrinter& printer) const {
    if (pdfChosen()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileEdit->text());
    } else {
        // An empty file name turns the printer back into a system printer.
        printer.setOutputFileName({});
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(printerBox->currentText());
    }
    // fillPapers always leaves at least the common papers listed, so the current item always
    // carries an id.
    printer.setPageSize(QPageSize(paperBox->currentData().value<QPageSize::PageSizeId>()));
    printer.setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
}

void PrintSetupDialog::fillPapers(QPageSize::PageSizeId keep) {
    QList<QPageSize::PageSizeId> ids;
    // The PDF entry takes the common papers.
    if (!pdfChosen())
        for (const QPageSize& size :
             QPrinterInfo::printerInfo(printerBox->currentText()).supportedPageSizes())
            if (size.id() != QPageSize::Custom && !ids.contains(size.id())) ids.append(size.id());
    // A printer that reports no sizes gets the common papers.
    if (ids.isEmpty())
        ids = QList<QPageSize::PageSizeId>(std::begin(CommonPapers), std::end(CommonPapers));
    // The paper to keep stays offered even where the printer does not list it; Custom is never
    // added.
    if (keep != QPageSize::Custom && !ids.contains(keep)) ids.append(keep);
    // paperBox emits no signals while it is emptied and refilled, nor for the final
    // setCurrentIndex.
    const QSignalBlocker quiet(paperBox);
    paperBox->clear();
    for (QPageSize::PageSizeId id : ids)
        paperBox->addItem(QPageSize::name(id), QVariant::fromValue(id));
    const int index = paperBox->findData(QVariant::fromValue(keep));
    // Where keep is absent (Custom not listed), findData gives -1 and the first paper is chosen.
    paperBox->setCurrentIndex(std::max(index, 0));
}

void PrintSetupDialog::printerChosen() {
    const QVariant paper = paperBox->currentData();
    // The data is invalid only while the list is empty, which happens only on the constructor's
    // call, so A4 is kept then.
    fillPapers(paper.isValid() ? paper.value<QPageSize::PageSizeId>() : QPageSize::A4);
    fileEdit->setEnabled(pdfChosen());
    browseButton->setEnabled(pdfChosen());
    enableOk();
}

void PrintSetupDialog::browse() {
    const QString file = QFileDialog::getSaveFileName(this, tr("Print to File"), fileEdit->text(),
                                                      tr("PDF files (*.pdf)"));
    // A cancelled file dialog returns an empty name, which leaves the typed name as it was.
    if (!file.isEmpty()) fileEdit->setText(file);
}

void PrintSetupDialog::enableOk() {
    // A name of spaces alone counts as blank.
    okButton->setEnabled(!pdfChosen() || !fileEdit->text().trimmed().isEmpty());
}
