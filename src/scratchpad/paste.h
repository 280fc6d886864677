#pragma once

#include <QString>
#include <QStringView>

// Ends every line of text longer than rtf::LongestParagraph with a line feed where a file's
// paragraph would be broken; returns whether there was one.
bool breakLongLines(QString& text);

// Pasted HTML whose elements nest deeper than this comes in as its plain text: Qt's HTML import
// takes time that grows with the depth at every level, a minute for 100,000 nested <div>s.
inline constexpr int DeepestPastedHtml = 256;

// How deep the elements of html nest, counted by a scan of its tags (no parse) and only as far as
// one past limit. Elements that need no end tag (<p>, <li>, table cells and rows) and those that
// have none (<br>, <img>) do not count.
int htmlDepth(QStringView html, int limit);

// The text of html without its tags, for a paste too deep to import: the text between tags with
// the usual character references replaced; <br>, and the end of a block element, end a line.
QString htmlText(QStringView html);
