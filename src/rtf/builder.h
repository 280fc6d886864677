#pragma once

#include "rtf/parsed.h"

class QTextDocument;

namespace rtf::detail {

// Replaces the content of doc in one edit block, with undo off meanwhile.
void build(const ParsedDocument& parsed, QTextDocument& doc);

} // namespace rtf::detail
