#pragma once

#include "rtf/attributes.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

namespace rtf::detail {

struct Face {
    QString name;
    Pitch pitch = Pitch::Default;
    Family family = Family::Nil;
};

// What one character run is shown with, after font and colour numbers were looked up.
struct RunFormat {
    enum Flag : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };
    std::uint8_t flags = 0;
    int halfPoints = 24;
    int rgb = -1;  // -1: automatic
    int face = -1; // index into faces, -1: none
    bool operator==(const RunFormat&) const = default;
};

struct Run {
    int start;  // in text
    int format; // index into formats, -1: the editor's own
};

struct Paragraph {
    int textEnd;
    int runEnd;
    int markFormat; // the character format at the paragraph mark
    Align align;
    bool bullet;
};

// A piece of a document as read, before it becomes a QTextDocument: its paragraphs' text in
// one string, runs and paragraphs as ends and offsets into it (counted from the piece's start),
// and the formats and faces first met in it, each once: their numbers go on from the pieces
// before. Runs and paragraphs are queues: building takes them from the front and gives their
// memory back as it goes, so a note of millions of paragraphs is not held twice.
struct ParsedDocument {
    QString text;
    std::deque<Run> runs;
    std::deque<Paragraph> paragraphs;
    std::vector<RunFormat> formats;
    std::vector<Face> faces;
    double read = 1; // the share of the input read by the end of the piece
};

} // namespace rtf::detail
