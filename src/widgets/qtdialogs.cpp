// The program's dialogs on screen: Qt's message boxes, file, font and print dialogs.
#include "widgets/qtdialogs.h"

#include "widgets/eventhook.h"
#include "widgets/fontdialog.h"
#include "widgets/helpviewer.h"
#include "widgets/placement.h"
#include "widgets/printsetupdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrinter>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeView>
#include <QtGlobal>

#include <algorithm>
#include <vector>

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

int titleWidth(const QString& title) {
    // The frame's icon and its minimise, maximise and close buttons, with their gaps.
    constexpr int FrameButtons = 136;
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() < 11) font.setPointSizeF(11);
    return QFontMetrics(font).horizontalAdvance(title) + FrameButtons;
}

void fitTitle(QWidget& window) {
    const int width = titleWidth(window.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        // The box sets its own fixed size from its layout's minimum at each showing.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    if (window.minimumWidth() == window.maximumWidth()) {
        if (window.width() < width) window.setFixedWidth(width);
        return;
    }
    window.setMinimumWidth(std::max(window.minimumWidth(), width));
}

std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(const QString& text, const QString& caption,
                                                       unsigned flags, QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(iconOf(flags), caption, text, QMessageBox::NoButton, parent);
    // A message such as "Cannot open file <a>.rtf" must show as written.
    box->setTextFormat(Qt::PlainText);
    for (int answer : answersOf(flags))
        box->addButton(standardButtonOf(answer));
    box->setDefaultButton(standardButtonOf(defaultAnswer(flags)));
    fitTitle(*box);
    return box;
}

void QtDialogs::end() {
    Dialogs::end();
    // Innermost first: each returns to the one that opened it.
    const std::vector<QPointer<QDialog>> open = open_;
    for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog)
        if (*dialog) (*dialog)->done(QDialog::Rejected);
}

int QtDialogs::run(QDialog& dialog) {
    if (ending()) return QDialog::Rejected;
    open_.emplace_back(&dialog);
    const int result = dialog.exec();
    open_.pop_back();
    return ending() ? int(QDialog::Rejected) : result;
}

int QtDialogs::messageBox(const QString& text, const QString& caption, unsigned flags) {
    if (ending()) return leastChange(flags);
    const std::unique_ptr<QMessageBox> box = makeMessageBox(text, caption, flags, parent_);
    run(*box);
    if (ending()) return leastChange(flags);
    const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
    for (int answer : answersOf(flags))
        if (standardButtonOf(answer) == pressed) return answer;
    return IDCANCEL;
}

int QtDialogs::execModal(QDialog& dialog) {
    fitTitle(dialog);
    return run(dialog);
}

void QtDialogs::showHelp(const QString& path) {
    if (ending()) return;
    // One help window for the program's whole run, brought forward on each request.
    auto* viewer = qobject_cast<HelpViewer*>(help_.data());
    if (!viewer) {
        viewer = new HelpViewer(parent_);
        help_ = viewer;
        // Beside the main window, so that the guide can be read while the window is used.
        if (parent_ && parent_->screen()) {
            const QSize frameSize = placement::frameSize(*viewer, *parent_);
            const int decoration = frameSize.width() - viewer->width();
            const QRect frame = placement::guideBeside(
                parent_->window()->frameGeometry(), helpKeepsClear_ ? helpKeepsClear_() : QRect(),
                frameSize, HelpViewer::ReadableWidth + decoration,
                parent_->screen()->availableGeometry());
            placement::moveFrame(*viewer, frame, *parent_);
        }
    }
    viewer->showFile(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

bool QtDialogs::printSetup(QPrinter& printer) {
    if (ending()) return false;
    PrintSetupDialog dialog(parent_);
    dialog.setFrom(printer);
    fitTitle(dialog);
    if (run(dialog) != QDialog::Accepted) return false;
    dialog.applyTo(printer);
    return true;
}

namespace {

// The texts the file dialog's Size, Type and Date Modified columns show at their widest in the
// user's locale, as QFileSystemModel makes them.
std::vector<QStringList> widestColumnTexts() {
    const QLocale locale = QLocale::system();
    QStringList sizes, types, dates;
    for (qint64 unit = 1; unit <= (qint64(1) << 40); unit *= 1024)
        sizes << locale.formattedDataSize(qint64(1023.99 * double(unit)));
    const QMimeDatabase mime;
    for (const char* name : {"application/rtf", "text/rtf", "text/plain", "inode/directory",
                             "application/octet-stream"})
        types << mime.mimeTypeForName(QString::fromLatin1(name)).comment();
    for (const QTime time : {QTime(10, 58, 58), QTime(22, 58, 58)})
        dates << locale.toString(QDateTime(QDate(2028, 12, 28), time), QLocale::ShortFormat);
    return {sizes, types, dates};
}

} // namespace

void QtDialogs::fitFileColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    const QFontMetrics metrics(view->font());
    // The item view's text margin on each side, and a pixel of air.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 2);
    const std::vector<QStringList> columns = widestColumnTexts();
    for (int column = 1; column <= int(columns.size()) && column < header->count(); ++column) {
        // The column's title, with the header's margins and the sort mark.
        const QStyle* style = header->style();
        int width = header->fontMetrics().horizontalAdvance(
                        header->model()->headerData(column, Qt::Horizontal).toString()) +
                    2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                    style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        for (const QString& text : columns[std::size_t(column - 1)])
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        if (header->sectionSize(column) < width) header->resizeSection(column, width);
    }
    // Laid out as it is shown: the view's width is known then.
    installEventHook(&dialog, [&dialog, view, header](QEvent* event) {
        if (event->type() != QEvent::Show) return false;
        int sections = 0;
        for (int column = 0; column < header->count(); ++column)
            if (!header->isSectionHidden(column)) sections += header->sectionSize(column);
        const int missing = sections - view->viewport()->width();
        if (missing <= 0) return false;
        const QRect screen = dialog.screen()->availableGeometry();
        const int decoration = dialog.frameGeometry().width() - dialog.width();
        const int width = std::min(dialog.width() + missing, screen.width() - decoration);
        // Only resized: the dialog's own show, which follows, places it over its parent and on
        // the screen.
        if (width > dialog.width()) dialog.resize(width, dialog.height());
        return false;
    });
}

std::optional<QString> QtDialogs::runFileDialog(const FileDialogRequest& request, bool save) {
    if (ending()) return std::nullopt;
    const QFileDialog::AcceptMode mode = save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    QFileDialog dialog(parent_, request.title);
    dialog.setAcceptMode(mode);
    // A typed name need not exist yet, also when opening: the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    QtDialogs::fitFileColumns(dialog);
    if (run(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

std::optional<QString> QtDialogs::openFileName(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& font) {
    if (ending()) return std::nullopt;
    FontDialog dialog(parent_);
    dialog.setChoice(font);
    fitTitle(dialog);
    if (run(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}
