#pragma once

// The knobs of big notes, each with the measurement that chose it (this 2-core machine,
// typing_bench and window_bench).

#include "rtf/rtf.h"

#include <QtGlobal>

#include <cstddef>

namespace bignotes {

// The load (NotesEdit::load). Every file of up to this many paragraphs is in the editor before
// it is shown: a few milliseconds.
inline constexpr std::size_t ShownAtOnce = 5000;
// ... but the load waits at most this long for the file's parse to read them. A file whose first
// paragraph runs to hundreds of megabytes is then shown empty and loading, and the window answers
// while the parse reads on (a 2 GB paragraph takes some 20 s).
inline constexpr qint64 FirstReadNs = 1'000'000'000;
// Each later step appends paragraphs in batches of this many for about StepNs, then lets the
// editor take keys and paint.
inline constexpr std::size_t Batch = 256;
inline constexpr qint64 StepNs = 8'000'000;
// Taking in the rest at once (the first edit, Save, Find): after QuietNs the caption shows how
// far it is and the window is painted again, every PaintNs. The rest of a note of 40,000
// formatted paragraphs (8.6 MB of RTF) takes 0.3-0.5 s.
inline constexpr qint64 QuietNs = 150'000'000;
inline constexpr qint64 PaintNs = 60'000'000;

// A paste of plain text (NotesEdit). Past this many characters it goes in in steps of PasteStep,
// telling of its progress in the caption and painting the window after QuietNs, every PaintNs:
// Qt takes some 15 ms a megabyte, so a paste of 60 MB holds the window for about a second.
inline constexpr qsizetype PastedAtOnce = 4 << 20;
inline constexpr qsizetype PasteStep = 1 << 20;

// The layout (NotesLayout). An edit of up to this many paragraphs is laid out at once; a bigger
// one (a paste, Replace All) is estimated and laid out when shown or in the background.
inline constexpr int LaidOutAtOnce = 64;
// ... and of up to this many characters: twenty pasted paragraphs of a million characters each,
// laid out at once, held the window for seven seconds.
inline constexpr int LaidOutCharacters = 1 << 16;
// The background layout gives back the event loop after this long.
inline constexpr qint64 BackgroundSliceNs = 4'000'000;
// Notes of more paragraphs are laid out only as they come into view: laid out whole, each
// paragraph keeps some 320 bytes of layout.
inline constexpr int BackgroundParagraphs = 200'000;
// Longer paragraphs, some 15 ms of layout and up to a quarter of a second each, are left to be
// laid out as they come into view: in the background they would hold up every key.
inline constexpr int BackgroundLongest = 1 << 16;
// A paragraph longer than this is laid out in pieces of its lines, each its own QTextLayout:
// Qt lays out a paragraph whole at every edit of it (a million characters: 0.2 s a key), and
// works out its characters' properties again for every caret place it is asked about (0.1 s at
// every blink of a caret in it). With pieces of PieceChars a key there takes 15-30 ms. Each
// piece is laid out with PieceLookAhead characters of the text after it, so that its last line
// breaks as the whole paragraph's would.
inline constexpr int PiecedLongest = BackgroundLongest;
inline constexpr int PieceChars = 8192;
inline constexpr int PieceLookAhead = 4096;
// ... and of up to this many runs of one format, the look-ahead of up to half as many. A
// paragraph of more than two pieces' runs is laid out in pieces whatever its length, and only
// as it is shown: Qt itemizes a layout in time quadratic in its runs (a paragraph of 65,536
// runs in pieces of 8,192 characters: 45 ms a piece; of 512 runs: 3-5 ms).
inline constexpr int PieceRuns = 512;
// A piece of more runs than this keeps its itemized and shaped text between paints: Qt would
// work it out again at every paint and caret blink.
inline constexpr int UncachedRuns = 64;

// The notes hold no paragraph longer than this (a file's or a paste's is broken): see rtf.h.
inline constexpr qsizetype LongestParagraph = rtf::LongestParagraph;

} // namespace bignotes
