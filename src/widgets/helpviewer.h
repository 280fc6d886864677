#pragma once

#include <QTextBrowser>

#include <optional>

// The program's help window: a browser over one HTML help file. A file that cannot be found
// or read is no error; the window says so itself. Escape and Ctrl+W close it.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // The name of the user guide, wherever it is looked for.
    static inline const QString GuideFileName = QStringLiteral("brimola.hlp");

    void showFile(const QString& path);

    // The text of the help file at path, or nothing when it cannot be read or is not text:
    // UTF-8, or HTML in the encoding it declares, without control characters but white space.
    // An old binary help file of the same name is no guide.
    static std::optional<QString> readGuide(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
