#include "scratchpad/editing.h"

#include "rtf/rtf.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

EditState editState(const QTextEdit& editor) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return {
        .canPaste = data && data->hasText(),
        .hasSelection = editor.textCursor().hasSelection(),
        .canUndo = editor.document()->isUndoAvailable(),
    };
}

void deleteSelection(QTextEdit& editor) {
    editor.textCursor().removeSelectedText();
}

bool breakLongLines(QString& text) {
    // The characters that end a paragraph in a plain-text paste.
    const auto ends = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
    };
    QString out;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype copied = 0, lineStart = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !ends(data[i])) {
            if (i - lineStart < rtf::LongestParagraph) continue;
            // This line is too long: end a piece of it and go on after it.
            const qsizetype piece = rtf::paragraphBreak(data + lineStart, i - lineStart);
            if (out.isEmpty()) out.reserve(size + size / rtf::LongestParagraph + 1);
            out.append(data + copied, lineStart + piece - copied);
            out.append(u'\n');
            copied = lineStart = lineStart + piece;
            continue;
        }
        lineStart = i + 1;
    }
    if (copied == 0) return false;
    out.append(data + copied, size - copied);
    text = std::move(out);
    return true;
}

void NotesEdit::insertFromMimeData(const QMimeData* source) {
    // Rich text and Markdown take Qt's own way in; plain text is all the rest takes.
    const bool rich =
        source &&
        ((acceptRichText() &&
          (source->hasHtml() || source->hasFormat(QStringLiteral("application/x-qrichtext")))) ||
         source->formats().value(0) == QStringLiteral("text/markdown"));
    if (!source || rich || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // The text is fetched once: from another program, each fetch is a transfer.
    QMimeData plain;
    QString text = source->text();
    breakLongLines(text);
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}
