#pragma once

#include <QString>

class QTextEdit;

// The Scratchpad's document: the file the editor's text belongs to, and the caption that names
// it. Knows the editor and nothing else of the window; the window shows caption() on the
// editor's group box after every command.
class ScratchpadDocument {
public:
    // The name that marks the document untitled, compared exactly.
    static inline const QString DefaultDocumentName = QStringLiteral("untitled.rtf");
    static inline const QString CaptionPrefix = QStringLiteral("Editor:");

    explicit ScratchpadDocument(QTextEdit& editor) : editor_(editor) {}

    // The path of the document file: the target of Save, the name in the close question and
    // the title of a print job.
    QString DocumentName = DefaultDocumentName;

    bool isUntitled() const { return DocumentName == DefaultDocumentName; }
    // What the editor's group box shows: "Editor:", followed by the name once the document was
    // loaded or saved under it.
    const QString& caption() const { return caption_; }

    // Replaces the editor's document by the file at path: RTF, or plain text when the file is
    // not RTF; caret at the start, not modified, named path, caption naming it. Throws
    // rtf::Error with the load's message; the editor, the name and the caption then stay as
    // they were, so a later Save cannot write the old text over the file that failed to load.
    void load(const QString& path);

private:
    QTextEdit& editor_;
    QString caption_ = CaptionPrefix;
};
