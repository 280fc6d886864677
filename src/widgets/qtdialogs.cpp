// The program's dialogs on screen: Qt's message boxes, file, font and print dialogs.
#include "widgets/qtdialogs.h"

#include "widgets/fontdialog.h"
#include "widgets/helpviewer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QtGlobal>

namespace {

QMessageBox::StandardButton standardButtonOf(int answer) {
    switch (answer) {
    case Dialogs::IDOK:
        return QMessageBox::Ok;
    case Dialogs::IDCANCEL:
        return QMessageBox::Cancel;
    case Dialogs::IDABORT:
        return QMessageBox::Abort;
    case Dialogs::IDRETRY:
        return QMessageBox::Retry;
    case Dialogs::IDIGNORE:
        return QMessageBox::Ignore;
    case Dialogs::IDYES:
        return QMessageBox::Yes;
    case Dialogs::IDNO:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(unsigned flags) {
    switch (flags & Dialogs::MB_ICONMASK) {
    case Dialogs::MB_ICONERROR:
        return QMessageBox::Critical;
    case Dialogs::MB_ICONQUESTION:
        return QMessageBox::Question;
    case Dialogs::MB_ICONWARNING:
        return QMessageBox::Warning;
    case Dialogs::MB_ICONINFORMATION:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int QtDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    QMessageBox box(iconOf(flags), caption, text, QMessageBox::NoButton, parent_);
    // A message such as "Cannot open file <a>.rtf" must show as written.
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = answersOf(flags);
    for (int answer : answers)
        box.addButton(standardButtonOf(answer));
    box.setDefaultButton(standardButtonOf(defaultAnswer(flags)));
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (int answer : answers)
        if (standardButtonOf(answer) == pressed) return answer;
    return IDCANCEL;
}

int QtDialogs::execModal(QDialog& dialog) {
    return dialog.exec();
}

void QtDialogs::showHelp(const QString& path) {
    // One help window for the program's whole run, brought forward on each request.
    auto* viewer = qobject_cast<HelpViewer*>(help_.data());
    if (!viewer) {
        viewer = new HelpViewer(parent_);
        help_ = viewer;
        // Beside the main window, so that the guide can be read while the window is used.
        if (parent_ && parent_->screen()) {
            const QSize decoration = parent_->frameGeometry().size() - parent_->size();
            const QRect frame =
                HelpViewer::besideWindow(parent_->frameGeometry(), viewer->size() + decoration,
                                         parent_->screen()->availableGeometry());
            viewer->resize(frame.size() - decoration);
            viewer->move(frame.topLeft());
        }
    }
    viewer->showFile(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

namespace {

// What the print dialog may change on its printer. Qt's dialog switches the printer as soon as
// another entry of its list is picked (measured: picking "Print to File (PDF)" and cancelling
// left a CUPS printer turned into a PDF printer without a file); these are put back then.
class PrinterSettings {
public:
    explicit PrinterSettings(const QPrinter& printer)
        : format_(printer.outputFormat()), name_(printer.printerName()),
          file_(printer.outputFileName()), layout_(printer.pageLayout()),
          copies_(printer.copyCount()), collate_(printer.collateCopies()),
          duplex_(printer.duplex()), colour_(printer.colorMode()), order_(printer.pageOrder()) {}

    void restore(QPrinter& printer) const {
        if (format_ == QPrinter::NativeFormat) {
            printer.setOutputFileName(file_);
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(name_);
        } else {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // Not setOutputFileName: an empty name would switch the printer to NativeFormat.
            printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, file_);
        }
        printer.setPageLayout(layout_);
        printer.setCopyCount(copies_);
        printer.setCollateCopies(collate_);
        printer.setDuplex(duplex_);
        printer.setColorMode(colour_);
        printer.setPageOrder(order_);
    }

private:
    QPrinter::OutputFormat format_;
    QString name_, file_;
    QPageLayout layout_;
    int copies_;
    bool collate_;
    QPrinter::DuplexMode duplex_;
    QPrinter::ColorMode colour_;
    QPrinter::PageOrder order_;
};

// Hides the margin fields of the page set-up that the print dialog's Properties button shows,
// while that dialog runs: Print lays the notes out over the printer's whole printable area,
// whatever margins they would hold. Found by Qt's object names; without them nothing is hidden.
class HidePageMargins : public QObject {
public:
    explicit HidePageMargins(QDialog& dialog) : dialog_(dialog) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(object);
        if (!window->isWindow() || !isInside(window)) return false;
        if (auto* margin = window->findChild<QWidget*>(QStringLiteral("topMargin")))
            if (auto* box = qobject_cast<QGroupBox*>(margin->parentWidget())) box->hide();
        return false;
    }

private:
    bool isInside(const QObject* object) const {
        for (; object; object = object->parent())
            if (object == &dialog_) return true;
        return false;
    }

    QDialog& dialog_;
};

} // namespace

bool QtDialogs::printSetup(QPrinter& printer) {
    // Qt's print dialog, the one that lists the CUPS printers and the PDF file printer, shown
    // as a set-up dialog: it confirms a choice and prints nothing, and offers no page range or
    // selection, since Print always prints the whole document.
    const PrinterSettings before(printer);
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    HidePageMargins hideMargins(dialog);
    if (dialog.exec() == QDialog::Accepted) return true;
    before.restore(printer);
    return false;
}

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // A typed name need not exist yet, also when opening: the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

} // namespace

std::optional<QString> QtDialogs::openFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& font) {
    FontDialog dialog(parent_);
    dialog.setChoice(font);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}
