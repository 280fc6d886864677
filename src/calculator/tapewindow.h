#pragma once

#include "calculator/tape.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The calculation tape's window, of its own beside the main window: the tape's lines as
// read-only text that can be selected and copied (a screen reader reads it line by line), the
// newest at the bottom and kept in view, and the buttons "Copy All", "Send to Scratchpad" and
// "Clear Tape", whose clicks the calculator panel handles. Escape and Ctrl+W close it, as the
// close box does. A modeless dialog, which screen readers announce as a window of its own.
class TapeWindow : public QDialog {
    Q_OBJECT
public:
    explicit TapeWindow(QWidget* parent);

    // Shows every line of tape.
    void showLines(const Tape& tape);
    // Follows one change of tape (Tape::Watcher) while the window is shown.
    void follow(Tape::Change change, const std::string& line, const Tape& tape);

    QPushButton* copyAllButton() const { return copyAll_; }
    QPushButton* sendButton() const { return send_; }
    QPushButton* clearButton() const { return clear_; }

signals:
    // The user closed the window (close box, Escape, Ctrl+W).
    void closedByUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepNewestInView();

    QPlainTextEdit* lines_;
    QPushButton *copyAll_, *send_, *clear_;
};
