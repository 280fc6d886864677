#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtf {

// The document as the shared fixtures' .expected.json files describe one: every paragraph with
// align, bullet, text and its runs (offsets in UTF-16 units; automatic colour as "#000000";
// the size in whole points), laid out as those files are (one-space indent, UTF-8).
QByteArray toJson(const QTextDocument& doc, bool plainFallback);

} // namespace rtf
