#pragma once

#include "widgets/dialogs.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFileDialog;
class QDialog;
class QMessageBox;

// The width a window needs for its whole title on a desktop's frame: the title in a bold face
// of at least 11 points (the title fonts of the common window managers are no larger), and
// room for the frame's icon and buttons. Qt's message box leaves only 50 pixels for them.
int titleWidth(const QString& title);
// Makes window, before it is shown, at least titleWidth(its title) wide: a window of a fixed
// size keeps its height, a message box grows its layout.
void fitTitle(QWidget& window);

// The real dialogs: Qt message boxes, application modal, over parentWindow.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parentWindow = nullptr) : parent_(parentWindow) {}
    void setParentWindow(QWidget* parentWindow) { parent_ = parentWindow; }
    // The part of the screen the help window leaves clear even over the parent window (the
    // notes), asked each time the help window is placed.
    void setHelpKeepsClear(std::function<QRect()> area) { helpKeepsClear_ = std::move(area); }

    // Closes the dialogs open now, unconfirmed; none is shown from now on.
    void end() override;
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    // The box messageBox shows, made but not shown.
    static std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& caption,
                                                       unsigned flags, QWidget* parent);
    int execModal(QDialog& dialog) override;
    void showHelp(const QString& path) override;
    bool printSetup(QPrinter& printer) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& font) override;

    // Gives the columns of Qt's own file dialog (not a desktop's native one) the widths their
    // texts need (a size in KiB, a file type, a date in the user's format), and widens the
    // dialog for them as it is shown, as far as its screen has the room.
    static void fitFileColumns(QFileDialog& dialog);

private:
    // Runs dialog modally, for end() to close; Rejected without showing it once ending.
    int run(QDialog& dialog);
    std::optional<QString> runFileDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
    QPointer<QWidget> help_;
    std::function<QRect()> helpKeepsClear_;
    std::vector<QPointer<QDialog>> open_; // the dialogs running, innermost last
};
