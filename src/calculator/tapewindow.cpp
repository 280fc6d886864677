#include "calculator/tapewindow.h"

#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Wide enough for a line of the longest display text and conversion, tall enough for a long
// calculation.
constexpr int Width = 300;
constexpr int Height = 400;

} // namespace

TapeWindow::TapeWindow(QWidget* parent) : QDialog(parent) {
    // It does not take the keyboard from the calculator when it opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The main window's face and colours, as for the program's other windows' controls.
    setAttribute(Qt::WA_WindowPropagation);
    setObjectName(QStringLiteral("tapewindow"));
    setWindowTitle(tr("Calculation Tape"));
    setAccessibleName(windowTitle());

    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("tapelines"));
    lines_->setAccessibleName(tr("Calculation tape"));
    lines_->setReadOnly(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines_->setFont(layout::faceFont("Terminal", 13));
    // The text is the tape's; nothing is ever undone in it.
    lines_->document()->setUndoRedoEnabled(false);
    lines_->setMaximumBlockCount(int(Tape::MaxLines));

    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    copyAll_ = button("tapecopy", QT_TR_NOOP("&Copy All"));
    send_ = button("tapesend", QT_TR_NOOP("&Send to Scratchpad"));
    clear_ = button("tapeclear", QT_TR_NOOP("C&lear Tape"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {copyAll_, send_, clear_})
        buttons->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lines_);
    column->addLayout(buttons);
    resize(std::max(Width, sizeHint().width()), Height);
    // Escape, Ctrl+W and the close box end the dialog; hiding it from the menu does not.
    connect(this, &QDialog::finished, this, &TapeWindow::closedByUser);
}

void TapeWindow::showLines(const Tape& tape) {
    QString text;
    for (const std::string& line : tape.lines()) {
        if (&line != &tape.lines().front()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    lines_->setPlainText(text);
    keepNewestInView();
}

void TapeWindow::follow(Tape::Change change, const std::string& line, const Tape& tape) {
    switch (change) {
    case Tape::Change::Appended:
        // The first line goes into the empty text's one paragraph; the editor drops the first
        // paragraph beyond Tape::MaxLines, as the tape drops its first line.
        if (tape.lines().size() == 1)
            lines_->setPlainText(QString::fromStdString(line));
        else
            lines_->appendPlainText(QString::fromStdString(line));
        break;
    case Tape::Change::LastChanged: {
        QTextCursor last(lines_->document()->lastBlock());
        last.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        last.insertText(QString::fromStdString(line));
        break;
    }
    case Tape::Change::Reset:
        showLines(tape);
        return;
    }
    keepNewestInView();
}

void TapeWindow::keepNewestInView() {
    QScrollBar* bar = lines_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void TapeWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the dialog's own.
    if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_W)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
