// What the writer promises other programs: 7-bit RTF with font and colour tables, \pard and
// \par around every paragraph, explicit on/off words, \'hh for Windows-1252, \uN? beyond it,
// bullets in the \pn form. And what it promises the Scratchpad: nothing lost on reading back.
#include "expect.h"
#include "rtf/attributes.h"
#include "rtf/incremental.h"
#include "rtf/json.h"
#include "rtf/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QDeadlineTimer>
#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include <functional>

namespace {

QTextCharFormat plain(double size = 12) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{"Liberation Serif"});
    f.setFontPointSize(size);
    return f;
}

// Five paragraphs: mixed formatting and scripts (centred), two bullets, an empty bold 20 pt
// paragraph, and explicit black beside automatic colour with characters RTF escapes.
void buildSample(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText("Hello ", plain());
    QTextCharFormat bold = plain(14);
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(255, 0, 0));
    c.insertText("bold", bold);
    QTextCharFormat italic = plain();
    italic.setFontItalic(true);
    italic.setFontFamilies(QStringList{"Liberation Mono"});
    rtf::setPitch(italic, rtf::Pitch::Fixed);
    rtf::setFamily(italic, rtf::Family::Modern);
    c.insertText(QString::fromUtf8(" κόσμε \U0001F600\t") + QChar(QChar::LineSeparator) +
                     QString::fromUtf8("é€ 日本"),
                 italic);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    c.insertBlock(left, plain());
    c.insertText("one", plain());
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    QTextList* list = c.createList(lf);
    c.insertBlock(left, plain());
    c.insertText("two", plain());
    list->add(c.block());

    QTextCharFormat mark = plain(20);
    mark.setFontWeight(QFont::Bold);
    c.insertBlock(left, mark);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right, plain());
    QTextCharFormat black = plain();
    black.setForeground(QColor(0, 0, 0));
    c.insertText("{black}", black);
    QTextCharFormat under = plain();
    under.setFontUnderline(true);
    under.setFontStrikeOut(true);
    c.insertText(" auto \\", under);
}

TEST(Writer, OutputIsSevenBitRtfWithTablesAndEscapes) {
    QTextDocument doc;
    buildSample(doc);
    const QByteArray rtf = rtf::writeRtf(doc);
    for (const char ch : rtf)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fmodern\\fprq1\\fcharset0 Liberation Mono;")) << rtf.toStdString();
    // The first colour entry is empty: \cf0 is automatic, black is an entry of its own.
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\u954?")) << "Greek as \\uN?";
    EXPECT_TRUE(rtf.contains("\\u26085?\\u26412?")) << "CJK as \\uN?";
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?")) << "astral as a signed surrogate pair";
    EXPECT_TRUE(rtf.contains("\\'e9\\'80")) << "Windows-1252 as \\'hh";
    EXPECT_TRUE(rtf.contains("\\tab")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\line")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\{black\\}")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(" auto \\\\")) << rtf.toStdString();
    EXPECT_TRUE(
        rtf.contains("\\pard\\qc\\b0\\i0\\ulnone\\strike0\\f1\\dbch\\af1\\loch\\fs24\\cf0 Hello "
                     "\\b\\fs28\\cf1 bold"))
        << "every attribute at the paragraph start, changes after";
    EXPECT_TRUE(rtf.contains("\\b0\\i\\f2\\dbch\\af2\\loch\\fs24\\cf0"))
        << "explicit off words, sizes in half points";
    EXPECT_TRUE(rtf.contains("\\ul\\strike")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\pard\\qc")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\pard\\qr")) << rtf.toStdString();
    // Bullets in the \pn form with the glyph in {\pntext}.
    EXPECT_EQ(rtf.count("{\\pntext\\f1\\'95\\tab}{\\*\\pn\\pnlvlblt"), 2) << rtf.toStdString();
    // Every paragraph opens with \pard and ends with \par.
    const QString text = QString::fromLatin1(rtf);
    EXPECT_EQ(text.count(QRegularExpression("\\\\pard(?![a-z])")), doc.blockCount());
    EXPECT_EQ(text.count(QRegularExpression("\\\\par(?![a-z])")), doc.blockCount());
    EXPECT_TRUE(rtf.endsWith("\\par\r\n}"));
}

TEST(Writer, ReadingBackKeepsEverything) {
    QTextDocument doc;
    buildSample(doc);
    QTextDocument back;
    rtf::readRtf(rtf::writeRtf(doc), back);
    const QStringList lost = differences(documentJson(back), documentJson(doc));
    EXPECT_TRUE(lost.isEmpty()) << lost.join("\n").toStdString();
    ASSERT_EQ(back.blockCount(), 5);

    const QTextBlock bullet1 = back.findBlockByNumber(1), bullet2 = back.findBlockByNumber(2);
    ASSERT_NE(bullet1.textList(), nullptr);
    EXPECT_EQ(bullet1.textList(), bullet2.textList()) << "one list per run of bullets";
    EXPECT_EQ(bullet1.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(back.findBlockByNumber(3).textList(), nullptr);

    // The empty paragraph keeps its character format for what is typed there next.
    const QTextCharFormat mark = back.findBlockByNumber(3).charFormat();
    EXPECT_TRUE(rtf::isBold(mark));
    EXPECT_EQ(mark.fontPointSize(), 20);

    // Explicit black and automatic colour stay apart.
    const QTextBlock last = back.findBlockByNumber(4);
    auto it = last.begin();
    const QTextCharFormat black = it.fragment().charFormat();
    EXPECT_FALSE(rtf::hasAutomaticColor(black));
    EXPECT_EQ(black.foreground().color(), QColor(0, 0, 0));
    ++it;
    EXPECT_TRUE(rtf::hasAutomaticColor(it.fragment().charFormat()));

    // Face, pitch and family survive.
    QTextBlock::iterator f = back.begin().begin();
    ++f;
    ++f;
    const QTextCharFormat italic = f.fragment().charFormat();
    EXPECT_EQ(rtf::faceName(italic), "Liberation Mono");
    EXPECT_EQ(rtf::pitch(italic), rtf::Pitch::Fixed);
    EXPECT_EQ(rtf::family(italic), rtf::Family::Modern);
}

// Every character of Windows-1252 beyond ASCII goes out as its byte; a C1 control, which only
// an unassigned byte would give, as \uN.
TEST(Writer, Windows1252CharactersAsBytes) {
    QString text = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    QByteArray expected =
        "\\'80\\'82\\'83\\'84\\'85\\'86\\'87\\'88\\'89\\'8a\\'8b\\'8c\\'8e\\'91\\'92"
        "\\'93\\'94\\'95\\'96\\'97\\'98\\'99\\'9a\\'9b\\'9c\\'9e\\'9f";
    for (char16_t c = 0xA0; c <= 0xFF; ++c) {
        text += QChar(c);
        expected += "\\'" + QByteArray::number(c, 16);
    }
    for (const char16_t c : {0x80, 0x81, 0x9F}) {
        text += QChar(c);
        expected += "\\u" + QByteArray::number(c) + "?";
    }
    QTextDocument doc;
    QTextCursor(&doc).insertText(text);
    const QByteArray rtf = rtf::writeRtf(doc);
    EXPECT_TRUE(QByteArray(rtf).replace("\r\n", "").contains(expected)) << rtf.toStdString();
    QTextDocument back;
    rtf::readRtf(rtf, back);
    EXPECT_EQ(back.firstBlock().text(), text);
}

TEST(Writer, NumberedListKeepsItsNumbersAsText) {
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("first");
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDecimal);
    QTextList* list = c.createList(lf);
    c.insertBlock();
    c.insertText("second");
    list->add(c.block());
    const QByteArray rtf = rtf::writeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\pnlvlbody")) << rtf.toStdString();
    QTextDocument back;
    rtf::readRtf(rtf, back);
    EXPECT_EQ(back.toPlainText(), "1.\tfirst\n2.\tsecond");
}

TEST(Writer, TextWithoutSizeTakesTheEditorsPixelFont) {
    QTextDocument doc;
    QFont editorFont("Times New Roman");
    editorFont.setPixelSize(16);
    doc.setDefaultFont(editorFont);
    QTextCursor(&doc).insertText("typed");
    EXPECT_TRUE(rtf::writeRtf(doc).contains("\\f0\\dbch\\af0\\loch\\fs24\\cf0 typed"))
        << "16 px at 96 dpi is 12 pt, in the default face f0";
}

// Whatever the writer wrote reads back to a document it writes byte for byte the same.
// The first row is what the fuzzer found: a paragraph mark coloured unlike the paragraph's
// text put its colour into the table although no text used it.
TEST(Writer, SecondWriteIsIdentical) {
    const char* inputs[] = {
        R"({\rtf1{\colortbl;\red1\green0\blue0;\red2\green0\blue0;}\cf2{\cf1 a}\par})",
        R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}\f1{\f0 a}\par\f0\par})",
        "plain text\nwith lines\n",
        "",
    };
    for (const char* input : inputs) {
        QTextDocument first;
        rtf::readRtf(input, first);
        const QByteArray once = rtf::writeRtf(first);
        QTextDocument second;
        rtf::readRtf(once, second);
        EXPECT_EQ(rtf::writeRtf(second), once) << input;
    }
}

TEST(Writer, EmptyDocumentWritesOneEmptyParagraph) {
    QTextDocument doc;
    const QByteArray rtf = rtf::writeRtf(doc);
    EXPECT_EQ(rtf.count("\\par\r\n"), 1);
    QTextDocument back;
    rtf::readRtf(rtf, back);
    EXPECT_EQ(back.blockCount(), 1);
    EXPECT_TRUE(back.toPlainText().isEmpty());
}

TEST(Writer, LongLinesAreBrokenWithoutChangingText) {
    QTextDocument doc;
    QTextCursor c(&doc);
    const QString words = QString("word ").repeated(400) + QString::fromUtf8("é").repeated(300);
    c.insertText(words);
    const QByteArray rtf = rtf::writeRtf(doc);
    for (const QByteArray& line : rtf.split('\n'))
        EXPECT_LE(line.size(), 260);
    QTextDocument back;
    rtf::readRtf(rtf, back);
    EXPECT_EQ(back.toPlainText(), words);
}

} // namespace

namespace {

// rtfconv dump prints this; it must be laid out exactly as the fixtures' expected files are.
TEST(Json, LaidOutAsTheFixtures) {
    QTextDocument doc;
    rtf::readRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\qc a\tab"\b b\par\par})", doc);
    const QByteArray expected = R"({
 "paragraphs": [
  {
   "align": "center",
   "bullet": false,
   "text": "a\t\"b",
   "runs": [
    {
     "from": 0,
     "to": 3,
     "bold": false,
     "italic": false,
     "underline": false,
     "strike": false,
     "size": 12,
     "color": "#000000",
     "font": "Arial"
    },
    {
     "from": 3,
     "to": 4,
     "bold": true,
     "italic": false,
     "underline": false,
     "strike": false,
     "size": 12,
     "color": "#000000",
     "font": "Arial"
    }
   ]
  },
  {
   "align": "center",
   "bullet": false,
   "text": "",
   "runs": []
  }
 ],
 "plain_fallback": false
}
)";
    EXPECT_EQ(rtf::toJson(doc, false).toStdString(), expected.toStdString());
}

} // namespace

namespace {

QByteArray incrementalRtf(rtf::IncrementalWriter& writer) {
    // Slices that end at once: each writes at least a few paragraphs, and the writer picks up
    // where the last one stopped.
    while (!writer.writeSome(QDeadlineTimer(0))) {
    }
    return rtf::joined(writer.parts());
}

QByteArray normalised(const QByteArray& rtf) {
    QTextDocument back;
    rtf::readRtf(rtf, back);
    return rtf::writeRtf(back);
}

// A layout that lays out nothing, for a document without an application to measure fonts.
class NoLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

struct Edit {
    const char* name;
    std::function<void(QTextDocument&)> apply;
};

} // namespace

// The writer that keeps each paragraph's RTF writes, after any edit, what writing the whole
// document afresh writes: byte for byte before any edit, and the same document (its tables may
// keep a face no longer used, in another order) after each edit of a table, each checked after
// the edits before it.
TEST(IncrementalWriter, WritesWhatAFreshWriteWritesAfterEveryEdit) {
    QTextDocument doc;
    buildSample(doc);
    for (int i = 0; i < 40; ++i)
        QTextCursor(&doc).insertText(QStringLiteral("line %1\n").arg(i), plain());
    // Qt tells of changes only to a document that has a layout, as every shown one has.
    doc.setDocumentLayout(new NoLayout(&doc));
    rtf::IncrementalWriter writer(doc);
    QObject::connect(&doc, &QTextDocument::contentsChange,
                     [&writer](int p, int r, int a) { writer.contentsChange(p, r, a); });
    EXPECT_EQ(incrementalRtf(writer), rtf::writeRtf(doc));

    const auto at = [](QTextDocument& d, int position) {
        QTextCursor c(&d);
        c.setPosition(position);
        return c;
    };
    const auto select = [](QTextDocument& d, int from, int to) {
        QTextCursor c(&d);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    };
    const Edit edits[] = {
        {"typing in the middle", [&](QTextDocument& d) { at(d, 100).insertText("typed"); }},
        {"a paragraph split", [&](QTextDocument& d) { at(d, 120).insertBlock(); }},
        {"paragraphs joined", [&](QTextDocument& d) { select(d, 50, 200).removeSelectedText(); }},
        {"paragraphs pasted", [&](QTextDocument& d) { at(d, 10).insertText("a\nb\nc\nd"); }},
        {"a new face and colour",
         [&](QTextDocument& d) {
             QTextCharFormat f = plain(9);
             f.setFontFamilies(QStringList{"DejaVu Sans"});
             f.setForeground(QColor(0, 128, 0));
             select(d, 30, 90).mergeCharFormat(f);
         }},
        {"an alignment",
         [&](QTextDocument& d) {
             QTextBlockFormat b;
             b.setAlignment(Qt::AlignRight);
             at(d, 150).mergeBlockFormat(b);
         }},
        {"a bullet made",
         [&](QTextDocument& d) {
             QTextListFormat lf;
             lf.setStyle(QTextListFormat::ListDisc);
             select(d, 160, 200).createList(lf);
         }},
        {"a numbered item added before others",
         [&](QTextDocument& d) {
             QTextListFormat lf;
             lf.setStyle(QTextListFormat::ListDecimal);
             QTextCursor c = select(d, 220, 260);
             QTextList* list = c.createList(lf);
             QTextCursor first = at(d, 220);
             first.movePosition(QTextCursor::StartOfBlock);
             first.insertBlock();
             list->add(first.block());
         }},
        {"the end deleted",
         [&](QTextDocument& d) { select(d, 300, d.characterCount() - 1).removeSelectedText(); }},
        {"undo", [](QTextDocument& d) { d.undo(); }},
        {"everything bold",
         [&](QTextDocument& d) {
             QTextCharFormat f;
             f.setFontWeight(QFont::Bold);
             select(d, 0, d.characterCount() - 1).mergeCharFormat(f);
         }},
        {"everything deleted",
         [&](QTextDocument& d) { select(d, 0, d.characterCount() - 1).removeSelectedText(); }},
    };
    for (const Edit& edit : edits) {
        edit.apply(doc);
        EXPECT_EQ(normalised(incrementalRtf(writer)), normalised(rtf::writeRtf(doc))) << edit.name;
    }
}
