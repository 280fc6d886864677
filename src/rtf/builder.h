#pragma once

#include "rtf/parsed.h"
#include "rtf/rtf.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

#include <cstddef>
#include <vector>

class QTextDocument;
class QTextList;

namespace rtf::detail {

// Builds a parsed document into a QTextDocument, all at once or a number of paragraphs at a
// time, each step one edit block at the end of the document. Making it clears the document and
// turns undo off; the last step turns undo back to what it was.
class Builder {
public:
    Builder(ParsedDocument parsed, QTextDocument& doc);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Adds up to this many more paragraphs; returns whether the document is complete.
    bool step(std::size_t paragraphs);
    bool done() const { return finished_; }
    // The share of the file's text built so far, from 0 to 1.
    double progress() const;

private:
    const QTextCharFormat& format(int id) const;
    void finish();

    ParsedDocument parsed_;
    QPointer<QTextDocument> doc_;
    QTextCursor cursor_;
    bool undo_;
    std::size_t total_;   // paragraphs in the file
    qsizetype textTotal_; // characters in the file
    qsizetype textBuilt_ = 0;
    bool finished_ = false;
    std::vector<QTextCharFormat> formats_;
    QTextListFormat listFormat_;
    QPointer<QTextList> list_;
    std::size_t next_ = 0;  // the next paragraph to build, the first in parsed_.paragraphs
    std::size_t runAt_ = 0; // its first run, the first in parsed_.runs
};

// Reads RTF, or plain text when data is not RTF (result says which).
ParsedDocument parse(const QByteArray& data, ReadResult& result);

// Replaces the content of doc in one edit block, with undo off meanwhile.
void build(ParsedDocument parsed, QTextDocument& doc);

} // namespace rtf::detail
