#pragma once

#include <QTextBrowser>

// The program's help window: a browser over one HTML help file. A file that cannot be found
// or read is no error; the window says so itself.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    void showFile(const QString& path);
};
