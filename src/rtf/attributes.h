#pragma once

#include <QString>
#include <cstdint>

class QTextBlock;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

// The conventions of rtf.h as functions, so that every reader of a format agrees with the codec.
namespace rtf {

enum class Pitch { Default, Fixed, Variable };                        // \fprq0, 1, 2
enum class Family { Nil, Roman, Swiss, Modern, Script, Decor, Tech }; // \fnil ... \ftech
enum class Align : std::uint8_t { Left, Center, Right, Justify };     // \ql, \qc, \qr, \qj
// Each alignment's name where the tools write them (the dump of a document, padkeys' lines).
inline constexpr const char* AlignNames[] = {"left", "center", "right", "justify"};

// 1638 pt, the largest size word processors offer, in the half points of \fs.
constexpr int MaxHalfPoints = 3276;
// The nearest size RTF can state, in half points.
int halfPoints(double points);

bool isBold(const QTextCharFormat& f);
bool isUnderlined(const QTextCharFormat& f);
bool hasAutomaticColor(const QTextCharFormat& f);
// The face a format names, as files state it.
QString faceName(const QTextCharFormat& f);
// Names face for f, shown in the family shown (face itself where the machine has it, else the
// family standing in for it): fontFamilies holds shown, and the name goes into a property of
// our own that faceName reads.
void setFace(QTextCharFormat& f, const QString& face, const QString& shown);
Pitch pitch(const QTextCharFormat& f);
void setPitch(QTextCharFormat& f, Pitch p);
Family family(const QTextCharFormat& f);
void setFamily(QTextCharFormat& f, Family fam);
bool isBullet(const QTextBlock& block);
Align alignment(const QTextBlockFormat& f);
void setAlignment(QTextBlockFormat& f, Align a);
// The face of text that names none: the document's default font, or the Scratchpad's
// "Times New Roman" when no application font is known.
QString defaultFace(const QTextDocument& doc);
// The size of text that states none, in points.
double defaultPointSize(const QTextDocument& doc);

struct DocumentDefaults {
    QString face;
    double pointSize;
};
DocumentDefaults documentDefaults(const QTextDocument& doc);

// A character format as the codec sees it: only what RTF carries, defaults filled in. The
// writer and the JSON form both start from this, so they cannot disagree about a run.
struct RunAttributes {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    double pointSize = 12;
    int rgb = -1; // -1: automatic colour
    QString face;
    Pitch pitch = Pitch::Default;
    Family family = Family::Nil;
};
RunAttributes runAttributes(const QTextCharFormat& f, const DocumentDefaults& defaults);

} // namespace rtf
