#pragma once

#include <QString>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

// The conventions of rtf.h as functions, so that every reader of a format agrees with the codec.
namespace rtf {

enum class Pitch { Default, Fixed, Variable };                        // \fprq0, 1, 2
enum class Family { Nil, Roman, Swiss, Modern, Script, Decor, Tech }; // \fnil ... \ftech

bool isBold(const QTextCharFormat& f);
bool isUnderlined(const QTextCharFormat& f);
bool hasAutomaticColor(const QTextCharFormat& f);
QString faceName(const QTextCharFormat& f);
Pitch pitch(const QTextCharFormat& f);
void setPitch(QTextCharFormat& f, Pitch p);
Family family(const QTextCharFormat& f);
void setFamily(QTextCharFormat& f, Family fam);
bool isBullet(const QTextBlock& block);
// The face of text that names none: the document's default font, or the Scratchpad's
// "Times New Roman" when no application font is known.
QString defaultFace(const QTextDocument& doc);
// The size of text that states none, in points.
double defaultPointSize(const QTextDocument& doc);

} // namespace rtf
