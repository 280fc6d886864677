#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

class QDeadlineTimer;
class QTextDocument;

namespace rtf {

// Writes a document that goes on changing, again and again, as writeRtf does once: each
// paragraph's RTF is kept and made again only when the paragraph changed, so that writing a big
// document after an edit costs about the edited paragraphs, and the work can be cut into slices
// between which the user goes on typing. Knows nothing of the document's signals: its owner
// passes on every contentsChange.
class IncrementalWriter {
public:
    explicit IncrementalWriter(const QTextDocument& doc);
    ~IncrementalWriter();
    IncrementalWriter(const IncrementalWriter&) = delete;
    IncrementalWriter& operator=(const IncrementalWriter&) = delete;

    // QTextDocument::contentsChange, the document being as the change left it. (Qt tells of
    // changes only to a document that has a layout.)
    void contentsChange(int position, int removed, int added);
    // Writes the paragraphs changed since they were last written, until deadline; returns
    // whether the whole document is written (and parts() may be taken).
    bool writeSome(const QDeadlineTimer& deadline);
    // The file, in parts to be joined: the header with the tables, each paragraph, the end.
    // As the document is at the last writeSome that returned true, if nothing changed since.
    QList<QByteArray> parts() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The parts joined into one file.
QByteArray joined(const QList<QByteArray>& parts);

} // namespace rtf
