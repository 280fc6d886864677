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

    // The narrowest the guide is opened at beside the main window, where it still reads well
    // (its columns of text wrap at a line of about 50 characters).
    static constexpr int ReadableWidth = 360;

    void showFile(const QString& path);

    // The text of the help file at path, or nothing when it cannot be read or is not text:
    // UTF-8, or HTML in the encoding it declares, without control characters but white space.
    // An old binary help file of the same name is no guide.
    static std::optional<QString> readGuide(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
