// The notes' layout: lines where Qt's own document layout puts them, edits that lay out only
// what they touched, big notes shown without laying out the rest.
#include "scratchpad/bignotes.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

NotesLayout& notesLayout(QTextDocument& document) {
    return *static_cast<NotesLayout*>(document.documentLayout());
}

// A note of everything the Scratchpad shows: sizes, faces, alignments, bullets, empty and
// wrapped paragraphs, a line break inside a paragraph, a paragraph with margins as a paste
// brings them.
void writeSampleNote(QTextDocument& document) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(8);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    QTextCharFormat big;
    big.setFontPointSize(20);
    QTextCharFormat mono;
    mono.setFontFamilies({QStringLiteral("Liberation Mono")});
    cursor.insertText(QStringLiteral("A title "));
    cursor.insertText(QStringLiteral("in a big size"), big);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("allotment beans compost frost garden harvest ").repeated(6));
    cursor.insertText(QStringLiteral("typed"), mono);
    for (Qt::Alignment alignment : {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify}) {
        QTextBlockFormat aligned;
        aligned.setAlignment(alignment);
        cursor.insertBlock(aligned);
        cursor.insertText(QStringLiteral("frost garden harvest ").repeated(5));
    }
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("first bullet"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second bullet, long enough to wrap: ").repeated(4));
    QTextBlockFormat spaced;
    spaced.setTopMargin(12);
    spaced.setBottomMargin(7);
    spaced.setLeftMargin(15);
    spaced.setTextIndent(9);
    cursor.insertBlock(spaced);
    cursor.setBlockFormat(spaced);
    cursor.insertText(QStringLiteral("one line") + QChar(QChar::LineSeparator) +
                      QStringLiteral("and the next, from a paste"));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("the end"));
}

struct LinePlace {
    int block, start, length;
    double x, y, height;
};

std::vector<LinePlace> linesOf(QTextDocument& document) {
    std::vector<LinePlace> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->documentSize();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (auto* notes = dynamic_cast<NotesLayout*>(layout)) {
            for (const NotesLayout::Line& line : notes->lines(block))
                lines.push_back({block.blockNumber(), line.start, line.length, line.rect.x(),
                                 line.rect.y(), line.rect.height()});
            continue;
        }
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout* text = block.layout();
        // Qt's layout keeps the block's place in its QTextLayout; this one in the rectangle.
        const QPointF origin =
            dynamic_cast<NotesLayout*>(layout) ? rect.topLeft() : text->position();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.push_back({block.blockNumber(), line.textStart(), line.textLength(),
                             origin.x() + line.x(), origin.y() + line.y(), line.height()});
        }
    }
    return lines;
}

// A note laid out before the editor takes it (as a load does) is drawn whole once shown, not
// only where it changes later: the editor's page size is the same, so nothing is laid out
// again, but what the editor showed before must go.
TEST(NotesLayoutTest, AsksForAWholeRepaintWhenAViewTakesTheNote) {
    QTextEdit view;
    view.resize(400, 200);
    view.show();
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("a loaded note"));
    useNotesLayout(document);
    document.setPageSize(view.document()->pageSize());
    QList<QRectF> updates;
    QObject::connect(document.documentLayout(), &QAbstractTextDocumentLayout::update,
                     [&](const QRectF& rect) { updates.append(rect); });
    view.setDocument(&document);
    const QRectF shown(QPointF(0, 0), view.viewport()->size());
    EXPECT_TRUE(std::any_of(updates.begin(), updates.end(),
                            [&](const QRectF& rect) { return rect.contains(shown); }));
    view.setDocument(nullptr);
}

// Every line where expected has it, x and y within tolerance.
void expectSameLines(const std::vector<LinePlace>& actual, const std::vector<LinePlace>& expected,
                     double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].block, expected[i].block);
        EXPECT_EQ(actual[i].start, expected[i].start);
        EXPECT_EQ(actual[i].length, expected[i].length);
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance);
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance);
        EXPECT_DOUBLE_EQ(actual[i].height, expected[i].height);
    }
}

// A copy of document in the notes' layout at width, laid out whole.
std::unique_ptr<QTextDocument> laidOutCopy(const QTextDocument& document, qreal width) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    useNotesLayout(*copy);
    copy->setPageSize(QSizeF(width, -1));
    notesLayout(*copy).layOutAll();
    return copy;
}

TEST(NotesLayoutTest, PutsEveryLineWhereQtsLayoutDoes) {
    for (const qreal width : {420.0, 160.0}) {
        SCOPED_TRACE(width);
        QTextDocument qts;
        writeSampleNote(qts);
        qts.setPageSize(QSizeF(width, -1));
        const std::unique_ptr<QTextDocument> ours = laidOutCopy(qts, width);

        expectSameLines(linesOf(*ours), linesOf(qts), 0.5);
        EXPECT_NEAR(ours->documentLayout()->documentSize().height(),
                    qts.documentLayout()->documentSize().height(), 0.5);
    }
}

TEST(NotesLayoutTest, FindsThePositionUnderEveryCaretPlace) {
    QTextDocument document;
    writeSampleNote(document);
    useNotesLayout(document);
    document.setPageSize(QSizeF(300, -1));
    NotesLayout& layout = notesLayout(document);
    layout.layOutAll();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout.blockBoundingRect(block);
        const QTextLayout* text = block.layout();
        for (int at = 0; at < block.length(); ++at) {
            const QTextLine line = text->lineForTextPosition(at);
            // The last place of a wrapped line is also the first of the next: ask for the
            // later one, as a click just right of it would.
            if (at == line.textStart() + line.textLength() && at != block.length() - 1) continue;
            const QPointF point(rect.x() + line.cursorToX(at),
                                rect.y() + line.y() + line.height() / 2);
            EXPECT_EQ(layout.hitTest(point, Qt::FuzzyHit), block.position() + at)
                << "block " << block.blockNumber() << " at " << at;
        }
    }
    // Around the text, as Qt's layout answers.
    QTextDocument qts;
    writeSampleNote(qts);
    qts.setPageSize(QSizeF(300, -1));
    const QSizeF size = qts.documentLayout()->documentSize();
    for (const QPointF point :
         {QPointF(5, size.height() + 50), QPointF(290, size.height() - 2), QPointF(-20, -20),
          QPointF(150, 1), QPointF(299, 40), QPointF(1, 40)})
        for (const Qt::HitTestAccuracy accuracy : {Qt::FuzzyHit, Qt::ExactHit})
            EXPECT_EQ(layout.hitTest(point, accuracy),
                      qts.documentLayout()->hitTest(point, accuracy))
                << point.x() << "," << point.y() << " exact " << (accuracy == Qt::ExactHit);
}

QString paragraphs(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i) text += QChar(QChar::ParagraphSeparator);
        text += QStringLiteral("paragraph %1 of the note").arg(i);
    }
    return text;
}

// What keeps big notes fast: showing one lays out what is shown, and an edit lays out the
// paragraph it changed, whatever follows it.
TEST(NotesLayoutTest, LaysOutOnlyWhatIsShownOrEdited) {
    QTextDocument document;
    QTextCursor(&document).insertText(paragraphs(300'000));
    useNotesLayout(document);
    document.setPageSize(QSizeF(400, -1));
    NotesLayout& layout = notesLayout(document);
    EXPECT_EQ(layout.blocksLaidOut(), 0);
    const qreal estimated = layout.documentSize().height();
    EXPECT_GT(estimated, 300'000 * 10);

    QImage screen(400, 300, QImage::Format_ARGB32);
    QPainter painter(&screen);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, 400, 300);
    layout.draw(&painter, context);
    EXPECT_GT(layout.blocksLaidOut(), 10);
    EXPECT_LT(layout.blocksLaidOut(), 40);

    const QTextBlock last = document.lastBlock();
    const qreal lastTop = layout.blockBoundingRect(last).top();
    const qint64 before = layout.blocksLaidOut();
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("A new first line") + QChar(QChar::ParagraphSeparator));
    // The paragraph typed into and the new one; the one below them only has its lines moved.
    EXPECT_LE(layout.blocksLaidOut() - before, 2);
    const qreal lineHeight = layout.blockBoundingRect(document.firstBlock()).height();
    EXPECT_NEAR(layout.blockBoundingRect(document.lastBlock()).top(), lastTop + lineHeight, 0.3);

    // A paragraph far down, asked for, is laid out alone and found where the heights say.
    const QTextBlock middle = document.findBlockByNumber(150'000);
    const QRectF rect = layout.blockBoundingRect(middle);
    EXPECT_EQ(layout.hitTest(rect.center(), Qt::FuzzyHit) - middle.position() >= 0, true);
    EXPECT_LT(layout.hitTest(rect.center(), Qt::FuzzyHit), middle.position() + middle.length());
}

// A paragraph that fills the view is the only one laid out to show it and to type into it:
// the one below is not, however long.
TEST(NotesLayoutTest, LaysOutNothingBelowAParagraphThatFillsTheView) {
    QTextDocument document;
    const QString words = QStringLiteral("allotment beans compost frost garden ").repeated(400);
    QTextCursor(&document).insertText(words + QChar(QChar::ParagraphSeparator) + words);
    useNotesLayout(document);
    document.setPageSize(QSizeF(400, -1));
    NotesLayout& layout = notesLayout(document);
    QImage screen(400, 300, QImage::Format_ARGB32);
    QPainter painter(&screen);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, 400, 300);
    layout.draw(&painter, context);
    EXPECT_GT(layout.blockBoundingRect(document.firstBlock()).height(), 300);
    EXPECT_EQ(layout.blocksLaidOut(), 1);
    QTextCursor(&document).insertText(QStringLiteral("typed "));
    layout.draw(&painter, context);
    EXPECT_EQ(layout.blocksLaidOut(), 2);
}

// An edit that changes the space between two paragraphs moves the lines of the one below it
// without laying it out again; the note ends up as a fresh layout of it would be.
TEST(NotesLayoutTest, MovesTheParagraphBelowAnEditToItsNewPlace) {
    using Edit = void (*)(QTextCursor&);
    const struct {
        const char* name;
        Edit edit;
    } edits[] = {
        {"a bottom margin grows",
         [](QTextCursor& c) {
             QTextBlockFormat f;
             f.setBottomMargin(30);
             c.mergeBlockFormat(f);
         }},
        {"a bottom margin goes",
         [](QTextCursor& c) {
             c.movePosition(QTextCursor::NextBlock);
             QTextBlockFormat f;
             f.setBottomMargin(0);
             c.mergeBlockFormat(f);
         }},
        {"a fixed line height",
         [](QTextCursor& c) {
             QTextBlockFormat f;
             f.setLineHeight(30, QTextBlockFormat::FixedHeight);
             f.setBottomMargin(4);
             c.mergeBlockFormat(f);
         }},
        {"typing", [](QTextCursor& c) { c.insertText(QStringLiteral("typed ").repeated(30)); }},
        {"a break joined",
         [](QTextCursor& c) {
             c.movePosition(QTextCursor::EndOfBlock);
             c.deleteChar();
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        QTextDocument ours;
        writeSampleNote(ours);
        useNotesLayout(ours);
        ours.setPageSize(QSizeF(300, -1));
        notesLayout(ours).layOutAll();
        // In the paragraph above the one with margins.
        QTextBlock spaced = ours.begin();
        while (spaced.blockFormat().topMargin() == 0)
            spaced = spaced.next();
        QTextCursor cursor(spaced.previous());
        e.edit(cursor);

        const std::unique_ptr<QTextDocument> fresh = laidOutCopy(ours, 300);
        expectSameLines(linesOf(ours), linesOf(*fresh), 0);
        EXPECT_DOUBLE_EQ(notesLayout(ours).documentSize().height(),
                         notesLayout(*fresh).documentSize().height());
    }
}

// A paragraph of a few hundred thousand characters in several formats, between two short ones.
void writeLongParagraph(QTextDocument& document, int words) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(8);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before"));
    cursor.insertBlock();
    QTextCharFormat big, bold;
    big.setFontPointSize(17);
    bold.setFontWeight(QFont::Bold);
    static const char* const said[] = {"allotment", "beans", "compost", "frost", "garden"};
    // The text at once, then the formats: typed word by word, Qt would look over the growing
    // paragraph for every word.
    QString text;
    std::vector<std::pair<int, int>> formatted; // word starts and lengths
    for (int i = 0; i < words; ++i) {
        if (i % 13 == 0) formatted.emplace_back(text.size(), int(std::strlen(said[i % 5])));
        text += QString::fromLatin1(said[i % 5]) + u' ';
    }
    const int start = cursor.position();
    cursor.insertText(text);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("after"));
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        cursor.setPosition(start + formatted[i].first);
        cursor.setPosition(cursor.position() + formatted[i].second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(i % 8 == 0 ? big : bold);
    }
}

// A very long paragraph is laid out in pieces whose lines are the lines Qt makes of it whole;
// an edit lays out again what it touched, and the paragraph ends up as a fresh layout of it
// would be, whatever piece the edit fell in.
TEST(NotesLayoutTest, LaysOutAVeryLongParagraphInPiecesAsQtWould) {
    QTextDocument qts;
    writeLongParagraph(qts, 30'000);
    ASSERT_GT(qts.findBlockByNumber(1).length(), 100'000);
    qts.setPageSize(QSizeF(400, -1));
    const std::unique_ptr<QTextDocument> ours = laidOutCopy(qts, 400);
    expectSameLines(linesOf(*ours), linesOf(qts), 0.5);
    EXPECT_NEAR(ours->documentLayout()->documentSize().height(),
                qts.documentLayout()->documentSize().height(), 0.5);

    using Edit = void (*)(QTextCursor&);
    const struct {
        const char* name;
        int at; // in the long paragraph
        Edit edit;
    } edits[] = {
        {"a key at its start", 0, [](QTextCursor& c) { c.insertText(QStringLiteral("x")); }},
        {"a key in the middle", 90'000, [](QTextCursor& c) { c.insertText(QStringLiteral("x")); }},
        {"a key at its end", -1, [](QTextCursor& c) { c.insertText(QStringLiteral("x")); }},
        {"a word joined to the next", 8'190,
         [](QTextCursor& c) {
             c.setPosition(c.position() + 8, QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"a long paste", 50'000,
         [](QTextCursor& c) { c.insertText(QStringLiteral("pasted words ").repeated(3000)); }},
        {"a cut of many pieces", 20'000,
         [](QTextCursor& c) {
             c.setPosition(c.position() + 40'000, QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"a format over a stretch", 30'000,
         [](QTextCursor& c) {
             c.setPosition(c.position() + 5'000, QTextCursor::KeepAnchor);
             QTextCharFormat big;
             big.setFontPointSize(30);
             c.mergeCharFormat(big);
         }},
        {"a line break", 60'000,
         [](QTextCursor& c) { c.insertText(QString(QChar::LineSeparator)); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        const QTextBlock block = ours->findBlockByNumber(1);
        QTextCursor cursor(ours.get());
        cursor.setPosition(block.position() + (e.at < 0 ? block.length() - 1 : e.at));
        const qint64 laidOut = notesLayout(*ours).blocksLaidOut();
        e.edit(cursor);
        EXPECT_LE(notesLayout(*ours).blocksLaidOut(), laidOut + 2) << "the paragraph and the next";
        const std::unique_ptr<QTextDocument> fresh = laidOutCopy(*ours, 400);
        expectSameLines(linesOf(*ours), linesOf(*fresh), 0);
        EXPECT_DOUBLE_EQ(notesLayout(*ours).documentSize().height(),
                         notesLayout(*fresh).documentSize().height());
    }
}

// A paragraph of many runs is laid out in pieces whatever its length (Qt's own itemizing is
// quadratic in the runs), with Qt's lines, and an edit lays out only the pieces around it.
TEST(NotesLayoutTest, LaysOutAParagraphOfManyRunsInPiecesAsQtWould) {
    QTextDocument qts;
    QTextCursor cursor(&qts);
    cursor.insertText(QStringLiteral("before"));
    cursor.insertBlock();
    QTextCharFormat plain;
    for (int i = 0; i < 1500; ++i) {
        QTextCharFormat own;
        own.setForeground(QColor::fromRgb(QRgb(i * 2654435761u)));
        if (i % 7 == 0) own.setFontPointSize(14);
        cursor.insertText(i % 11 ? QStringLiteral("frost") : QStringLiteral("compost"), own);
        cursor.insertText(QStringLiteral(" "), plain);
    }
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("after"));
    const int paragraph = qts.findBlockByNumber(1).position();
    ASSERT_LT(qts.findBlockByNumber(1).length(), bignotes::PiecedLongest);
    qts.setPageSize(QSizeF(400, -1));
    const std::unique_ptr<QTextDocument> ours = laidOutCopy(qts, 400);
    EXPECT_TRUE(notesLayout(*ours).isPiecedAt(paragraph + 10));
    EXPECT_GT(notesLayout(*ours).piecesLaidOut(), 2);
    expectSameLines(linesOf(*ours), linesOf(qts), 0.5);

    QTextCursor key(ours.get());
    key.setPosition(paragraph + 5'000);
    const qint64 pieces = notesLayout(*ours).piecesLaidOut();
    key.insertText(QStringLiteral("x"));
    EXPECT_LE(notesLayout(*ours).piecesLaidOut(), pieces + 3);
    const std::unique_ptr<QTextDocument> fresh = laidOutCopy(*ours, 400);
    expectSameLines(linesOf(*ours), linesOf(*fresh), 0);
}

// In one endless word, whose lines break anywhere, a key moves every line after it: the pieces
// after the edit end where the old ones start, so a key lays out the pieces around it and not
// the rest of the paragraph, and every character is still on a line.
TEST(NotesLayoutTest, AKeyInAnEndlessWordLaysOutOnlyThePiecesAroundIt) {
    QTextDocument document;
    useNotesLayout(document);
    document.setPageSize(QSizeF(300, -1));
    QTextCursor cursor(&document);
    cursor.insertText(QString(300'000, u'w'));
    notesLayout(document).layOutAll();
    for (const int at : {0, 150'000}) {
        SCOPED_TRACE(at);
        cursor.setPosition(at);
        const qint64 pieces = notesLayout(document).piecesLaidOut();
        cursor.insertText(QStringLiteral("x"));
        EXPECT_LE(notesLayout(document).piecesLaidOut(), pieces + 4);
        int next = 0;
        for (const NotesLayout::Line& line : notesLayout(document).lines(document.firstBlock())) {
            EXPECT_EQ(line.start, next);
            EXPECT_LE(line.rect.width(), 300);
            next = line.start + line.length;
        }
        EXPECT_EQ(next, document.firstBlock().length() - 1);
    }
}

// The caret's places in a very long paragraph: drawn where a click finds them again, and the
// moves by lines, along them and by characters reach every line and land where expected.
TEST(NotesLayoutTest, MovesTheCaretThroughAVeryLongParagraph) {
    QTextDocument document;
    writeLongParagraph(document, 20'000);
    useNotesLayout(document);
    document.setPageSize(QSizeF(400, -1));
    NotesLayout& layout = notesLayout(document);
    const QTextBlock block = document.findBlockByNumber(1);
    const std::vector<NotesLayout::Line> lines = layout.lines(block);
    ASSERT_GT(lines.size(), 500u);
    for (std::size_t i = 0; i < lines.size(); i += 37) {
        SCOPED_TRACE(i);
        const NotesLayout::Line& line = lines[i];
        for (const int at : {line.start, line.start + line.length / 2}) {
            const int position = block.position() + at;
            const QRectF caret = layout.caretRect(position);
            EXPECT_NEAR(caret.top(), line.rect.top(), 0.01);
            EXPECT_EQ(layout.hitTest(caret.center(), Qt::FuzzyHit), position);
        }
        const int start = block.position() + line.start;
        EXPECT_EQ(layout.lineEdge(start + 3, false), start);
        const int end = layout.lineEdge(start + 3, true);
        EXPECT_GE(end, start + line.length - 1);
        EXPECT_LE(end, start + line.length);
        EXPECT_EQ(layout.characterStep(start, 1), start + 1);
        EXPECT_EQ(layout.characterStep(start + 1, -1), start);
        if (i + 1 < lines.size()) {
            EXPECT_EQ(layout.lineMove(start, 1, layout.caretRect(start).x()),
                      block.position() + lines[i + 1].start);
        }
        if (i > 0) {
            EXPECT_EQ(layout.lineMove(start, -1, layout.caretRect(start).x()),
                      block.position() + lines[i - 1].start);
        }
    }
    // From the paragraph above into its first line and from its last line into the one below.
    EXPECT_EQ(layout.lineMove(0, 1, 0), block.position());
    EXPECT_EQ(layout.lineMove(block.position(), -1, 0), 0);
    const int lastLine = block.position() + lines.back().start;
    EXPECT_EQ(layout.lineMove(lastLine, 1, 0), block.next().position());
    EXPECT_EQ(layout.lineMove(block.next().position(), -1, 0), lastLine);
}

// In the editor, keys in a very long paragraph act at the caret as it is drawn, and the caret
// stays in view: typing, Enter, Backspace and Delete, and the moves by lines, pages, line ends
// and characters.
TEST(NotesLayoutTest, KeysInAVeryLongParagraphActAtTheCaretInView) {
    NotesEdit editor;
    editor.resize(400, 200);
    editor.show();
    auto* document = new QTextDocument(&editor);
    writeLongParagraph(*document, 20'000);
    editor.setNotes(document);
    QCoreApplication::processEvents();
    QTextCursor caret(document);
    caret.setPosition(document->findBlockByNumber(1).position() + 50'000);
    editor.setTextCursor(caret);
    QString expected = document->toPlainText();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } keys[] = {
        {"typing", Qt::Key_A, {}, "a"},
        {"a line down", Qt::Key_Down, {}, {}},
        {"typing", Qt::Key_B, {}, "b"},
        {"a page down", Qt::Key_PageDown, {}, {}},
        {"the line's end", Qt::Key_End, {}, {}},
        {"typing", Qt::Key_C, {}, "c"},
        {"the line's start", Qt::Key_Home, {}, {}},
        {"Backspace", Qt::Key_Backspace, {}, {}},
        {"Delete", Qt::Key_Delete, {}, {}},
        {"a line up", Qt::Key_Up, {}, {}},
        {"a page up", Qt::Key_PageUp, {}, {}},
        {"left", Qt::Key_Left, {}, {}},
        {"Enter", Qt::Key_Return, {}, "\r"},
        {"right", Qt::Key_Right, {}, {}},
        {"the end", Qt::Key_End, Qt::ControlModifier, {}},
        {"typing", Qt::Key_D, {}, "d"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        const int at = editor.textCursor().position();
        const int lineStart = notesLayout(*document).lineEdge(at, false);
        QTest::keyClick(&editor, k.key, k.modifiers);
        QCoreApplication::processEvents();
        const int now = editor.textCursor().position();
        if (k.key == Qt::Key_Backspace)
            expected.remove(at - 1, 1);
        else if (k.key == Qt::Key_Delete)
            expected.remove(at, 1);
        else if (k.key == Qt::Key_Return)
            expected.insert(at, u'\n');
        else if (!k.text.isEmpty())
            expected.insert(at, k.text);
        EXPECT_EQ(document->toPlainText(), expected);
        if (k.key == Qt::Key_Down || k.key == Qt::Key_PageDown) {
            EXPECT_GT(now, at);
        }
        if (k.key == Qt::Key_Up || k.key == Qt::Key_PageUp) {
            EXPECT_LT(now, at);
        }
        if (k.key == Qt::Key_Home) {
            EXPECT_EQ(now, lineStart);
        }
        const QRect shown = editor.caretRect();
        EXPECT_TRUE(editor.viewport()->rect().contains(shown));
        // What is drawn there is where a click puts the caret.
        EXPECT_EQ(editor.cursorForPosition(shown.center()).position(), now);
    }
}

// Replace All and other edits over the whole note lay out what they changed a slice at a time
// while the event loop is idle, not all at once.
TEST(NotesLayoutTest, LeavesABigEditToTheBackgroundLayout) {
    QTextDocument document;
    useNotesLayout(document);
    document.setPageSize(QSizeF(400, -1));
    NotesLayout& layout = notesLayout(document);
    QTextCursor(&document).insertText(paragraphs(20'000));
    EXPECT_LE(layout.blocksLaidOut(), 65);
    EXPECT_TRUE(layout.layingOut());
    for (int turn = 0; turn < 100'000 && layout.layingOut(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(layout.layingOut());
    EXPECT_GE(layout.blocksLaidOut(), 20'000);
    QTextDocument reference;
    QTextCursor(&reference).insertText(paragraphs(20'000));
    reference.setPageSize(QSizeF(400, -1));
    EXPECT_NEAR(layout.documentSize().height(), reference.documentLayout()->documentSize().height(),
                1);
}

// So do a few paragraphs of many characters (a pasted line of megabytes, broken into paragraphs
// of the longest length): only what is shown is laid out, not the whole paste at once.
TEST(NotesLayoutTest, LeavesAPasteOfFewLongParagraphsToBeShown) {
    QTextDocument document;
    useNotesLayout(document);
    document.setPageSize(QSizeF(400, -1));
    NotesLayout& layout = notesLayout(document);
    const QString longOne = QStringLiteral("allotment beans compost frost garden ").repeated(3000);
    const qint64 before = layout.blocksLaidOut();
    QTextCursor(&document).insertText(longOne + QChar(QChar::ParagraphSeparator) + longOne +
                                      QChar(QChar::ParagraphSeparator) + longOne);
    EXPECT_LE(layout.blocksLaidOut(), before + 1) << "at most the first, at the top of a view";
}

// A paragraph too long to lay out within a slice, or of too many runs, waits to be shown: in the
// background it would hold up every key for as long as its layout takes.
TEST(NotesLayoutTest, LeavesAVeryLongParagraphToBeShown) {
    for (const bool manyRuns : {false, true}) {
        SCOPED_TRACE(manyRuns ? "many runs" : "long");
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(paragraphs(100) + QChar(QChar::ParagraphSeparator));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        if (manyRuns) {
            for (int i = 0; i < 2 * bignotes::PieceRuns + 10; ++i)
                cursor.insertText(QStringLiteral("frost "), i % 2 ? bold : QTextCharFormat());
        } else {
            cursor.insertText(
                QStringLiteral("allotment beans compost frost garden ").repeated(2000));
        }
        const QString waiting = cursor.block().text();
        cursor.insertText(QChar(QChar::ParagraphSeparator) + paragraphs(100));
        // Laid out from here on: what the background does.
        useNotesLayout(document);
        document.setPageSize(QSizeF(400, -1));
        NotesLayout& layout = notesLayout(document);
        for (int turn = 0; turn < 100'000 && layout.layingOut(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(layout.layingOut());
        EXPECT_EQ(layout.blocksLaidOut(), document.blockCount() - 1);
        const QTextBlock block = document.findBlockByNumber(100);
        ASSERT_EQ(block.text(), waiting);
        EXPECT_GT(layout.blockBoundingRect(block).height(), 20);
        EXPECT_EQ(layout.blocksLaidOut(), document.blockCount());
    }
}

// Idle with the caret in a very long paragraph, the editor lays out nothing and has no work
// waiting: painting it, blinking its caret and asking where the caret is use what is laid out.
TEST(NotesLayoutTest, AnIdleCaretInAVeryLongParagraphCostsNothing) {
    NotesEdit editor;
    editor.resize(400, 200);
    editor.show();
    auto* document = new QTextDocument(&editor);
    const QString longOne = QStringLiteral("allotment beans compost frost garden ").repeated(5000);
    QTextCursor(document).insertText(paragraphs(10) + QChar(QChar::ParagraphSeparator) + longOne);
    editor.setNotes(document);
    NotesLayout& layout = notesLayout(*document);
    editor.setFocus();
    QCoreApplication::processEvents();
    QTextCursor caret(document);
    caret.setPosition(document->lastBlock().position() + longOne.size() / 2);
    editor.setTextCursor(caret);
    for (int turn = 0; turn < 100'000 && layout.layingOut(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_FALSE(layout.layingOut());
    const qint64 laidOut = layout.blocksLaidOut();
    const QRect where = editor.caretRect();
    EXPECT_TRUE(editor.viewport()->rect().contains(where));
    for (int blink = 0; blink < 4; ++blink) {
        editor.viewport()->repaint();
        EXPECT_EQ(editor.caretRect(), where);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(layout.blocksLaidOut(), laidOut);
    EXPECT_FALSE(layout.layingOut());
}

} // namespace

namespace {

// A word longer than any line makes its paragraph wrap anywhere (Qt's word wrap would look for
// the word's end again for every line, quadratic in its length); other paragraphs wrap at
// words.
TEST(NotesLayoutTest, WrapsAParagraphWithAnEndlessWordAnywhere) {
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("short words ").repeated(200) +
                                      QChar(QChar::ParagraphSeparator) +
                                      QStringLiteral("x").repeated(1001) + QStringLiteral(" y"));
    useNotesLayout(document);
    document.setPageSize(QSizeF(200, -1));
    notesLayout(document).layOutAll();
    EXPECT_EQ(document.firstBlock().layout()->textOption().wrapMode(),
              QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(document.lastBlock().layout()->textOption().wrapMode(), QTextOption::WrapAnywhere);
    QString joined;
    const QTextLayout* layout = document.lastBlock().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        joined += document.lastBlock().text().mid(layout->lineAt(i).textStart(),
                                                  layout->lineAt(i).textLength());
    EXPECT_EQ(joined, document.lastBlock().text());
}

} // namespace

namespace {

// Paragraphs above the view laid out after it moved there (the background layout, after
// Ctrl+End) change height; the view goes on showing the same text.
TEST(NotesLayoutTest, KeepsTheViewOnItsTextWhileTheParagraphsAboveAreLaidOut) {
    NotesEdit editor;
    editor.resize(400, 200);
    editor.show();
    auto* document = new QTextDocument(&editor);
    // Paragraphs of many lengths, so that their estimates are wrong both ways.
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("paragraph %1 ").arg(i) + QStringLiteral("word ").repeated(i % 37) +
                QChar(QChar::ParagraphSeparator);
    QTextCursor(document).insertText(text);
    editor.setNotes(document);
    editor.moveCursor(QTextCursor::End);
    NotesLayout& layout = notesLayout(*document);
    ASSERT_TRUE(layout.layingOut());
    const auto positionAtTop = [&] {
        return editor.cursorForPosition(QPoint(5, 5)).block().blockNumber();
    };
    const int atTop = positionAtTop();
    EXPECT_GT(atTop, 4900);
    for (int turn = 0; turn < 100'000 && layout.layingOut(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(layout.layingOut());
    EXPECT_NEAR(positionAtTop(), atTop, 1);
}

// After an edit too big to lay out at once, the caret is in view as soon as the editor is idle,
// and stays there while the background layout goes on.
TEST(NotesLayoutTest, KeepsTheCaretInViewAfterABigEdit) {
    NotesEdit editor;
    editor.resize(400, 200);
    editor.show();
    auto* document = new QTextDocument(&editor);
    QTextCursor(document).insertText(QStringLiteral("A short note.\nIts second line."));
    editor.setNotes(document);
    NotesLayout& layout = notesLayout(*document);
    QString lines;
    for (int i = 0; i < 50'000; ++i)
        lines += QStringLiteral("pasted line %1 ").arg(i) +
                 QStringLiteral("word ").repeated(i % 23) + u'\n';
    const auto caretInView = [&] {
        const QRect caret = editor.cursorRect();
        return editor.viewport()->rect().contains(caret);
    };
    const auto settle = [&](bool all) {
        QCoreApplication::processEvents();
        for (int turn = 0; all && turn < 100'000 && layout.layingOut(); ++turn)
            QCoreApplication::processEvents();
    };
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a big paste at the end",
         [&] {
             editor.moveCursor(QTextCursor::End);
             QGuiApplication::clipboard()->setText(lines);
             editor.paste();
         }},
        {"Undo of it", [&] { editor.undo(); }},
        {"Redo of it", [&] { editor.redo(); }},
        {"a replacement of every line far above",
         [&] {
             editor.moveCursor(QTextCursor::Start);
             QTextCursor all(document);
             all.select(QTextCursor::Document);
             all.insertText(lines + lines);
             QTextCursor caret(document);
             caret.setPosition(lines.size() + 7);
             editor.setTextCursor(caret);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        settle(false);
        EXPECT_TRUE(caretInView()) << "idle";
        settle(true);
        EXPECT_TRUE(caretInView()) << "laid out";
    }
}

} // namespace

namespace {

// A table, which only a paste brings: its cells' paragraphs are laid out one under another and
// found again, and the paragraphs after it follow below.
TEST(NotesLayoutTest, ShowsAPastedTableCellByCell) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before"));
    cursor.insertHtml(QStringLiteral("<table><tr><td>one</td><td>two</td></tr>"
                                     "<tr><td>three</td><td>four</td></tr></table>"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("after"));
    useNotesLayout(document);
    document.setPageSize(QSizeF(300, -1));
    NotesLayout& layout = notesLayout(document);
    layout.layOutAll();
    qreal previousTop = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout.blockBoundingRect(block);
        EXPECT_GT(rect.top(), previousTop) << block.blockNumber();
        previousTop = rect.top();
        EXPECT_EQ(layout.hitTest(QPointF(rect.left() + 1, rect.center().y()), Qt::FuzzyHit),
                  block.position())
            << block.blockNumber();
    }
    QImage screen(300, 200, QImage::Format_ARGB32);
    QPainter painter(&screen);
    layout.draw(&painter, {});
    EXPECT_NE(layout.frameBoundingRect(document.rootFrame()->childFrames().value(0)), QRectF());
}

} // namespace

namespace {

// A pasted image takes its own size, or the size its format asks for, on its line.
TEST(NotesLayoutTest, GivesAPastedImageItsSize) {
    QTextDocument document;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::red);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture")), image);
    QTextCursor cursor(&document);
    cursor.insertImage(QStringLiteral("picture"));
    cursor.insertBlock();
    QTextImageFormat half;
    half.setName(QStringLiteral("picture"));
    half.setWidth(20);
    cursor.insertImage(half);
    useNotesLayout(document);
    document.setPageSize(QSizeF(300, -1));
    notesLayout(document).layOutAll();
    const QTextLine own = document.firstBlock().layout()->lineAt(0);
    EXPECT_DOUBLE_EQ(own.naturalTextWidth(), 40);
    EXPECT_GE(own.height(), 30);
    const QTextLine scaled = document.lastBlock().layout()->lineAt(0);
    EXPECT_DOUBLE_EQ(scaled.naturalTextWidth(), 20);
    EXPECT_GE(scaled.height(), 15);
    EXPECT_LT(scaled.height(), 30);
}

} // namespace
