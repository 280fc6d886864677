#pragma once

#include "widgets/dialogs.h"

#include <QPointer>
#include <QWidget>

// The real dialogs: Qt message boxes, application modal, over parentWindow.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parentWindow = nullptr) : parent_(parentWindow) {}
    void setParentWindow(QWidget* parentWindow) { parent_ = parentWindow; }

    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    int execModal(QDialog& dialog) override;
    void showHelp(const QString& path) override;
    bool printSetup(QPrinter& printer) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& font) override;

private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> help_;
};
