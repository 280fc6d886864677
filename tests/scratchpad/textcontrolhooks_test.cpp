// The hooks into the text control of Qt's editor: found on the Qt the program is built with,
// taking the editor's requests over, and a Qt without them told of rather than passed in silence.
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/textcontrolhooks.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The warnings given while an object lives.
class Warnings {
public:
    Warnings() : previous_(qInstallMessageHandler(keep)) { kept().clear(); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    // Those that tell of hooks.
    QStringList ofHooks() const { return kept().filter(QStringLiteral("hook")); }

private:
    static QStringList& kept() {
        static QStringList warnings;
        return warnings;
    }
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) kept().append(message);
    }
    QtMessageHandler previous_;
};

void fill(QTextEdit& editor) {
    editor.resize(300, 120);
    editor.show();
    editor.setPlainText(QStringLiteral("a line of the note\n").repeated(300));
    QCoreApplication::processEvents();
    QTextCursor end = editor.textCursor();
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    editor.verticalScrollBar()->setValue(0);
}

// On this Qt, every hook is found: asked to show its caret, the editor no longer scrolls itself
// but tells the hooks where the caret is, and each repaint it asks for comes to them too.
TEST(TextControlHooks, TakeTheRequestsOfQtsEditorOver) {
    QTextEdit qts;
    fill(qts);
    qts.ensureCursorVisible();
    ASSERT_GT(qts.verticalScrollBar()->value(), 0) << "Qt's own editor scrolls to its caret";

    QTextEdit editor;
    QList<QRectF> shown, updated;
    const Warnings warnings;
    const auto* hooks = new TextControlHooks(
        editor, [&](const QRectF& rect) { shown.append(rect); },
        [&](const QRectF& rect) { updated.append(rect); });
    EXPECT_EQ(hooks->parent(), &editor);
    EXPECT_TRUE(hooks->hooked());
    EXPECT_TRUE(warnings.ofHooks().isEmpty()) << warnings.ofHooks().join('\n').toStdString();

    fill(editor);
    EXPECT_FALSE(updated.isEmpty()) << "the new text is repainted";
    shown.clear();
    editor.ensureCursorVisible();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0) << "the editor's own handler is gone";
    EXPECT_GT(shown[0].top(), editor.viewport()->height()) << "the caret is at the end";
    EXPECT_NEAR(shown[0].center().y(), editor.cursorRect().center().y(), 1);

    updated.clear();
    editor.textCursor().insertText(QStringLiteral("typed"));
    EXPECT_FALSE(updated.isEmpty());
}

// The Scratchpad's editor has every hook, and its own handler takes the request: the caret in the
// middle of a paragraph laid out in pieces, whose lines Qt's editor cannot see, is scrolled into
// view where it is drawn (Qt's own handler would take the paragraph's top for it).
TEST(TextControlHooks, BringTheCaretOfTheNotesIntoViewWhereItIsDrawn) {
    NotesEdit editor;
    editor.resize(400, 200);
    editor.show();
    const auto* hooks = editor.findChild<TextControlHooks*>();
    ASSERT_NE(hooks, nullptr);
    EXPECT_TRUE(hooks->hooked());

    auto* notes = new QTextDocument(&editor);
    const QString longOne = QStringLiteral("allotment beans compost frost garden ").repeated(5000);
    QTextCursor(notes).insertText(QStringLiteral("a short paragraph") +
                                  QChar(QChar::ParagraphSeparator) + longOne);
    editor.setNotes(notes);
    QCoreApplication::processEvents();
    const auto* layout = qobject_cast<const NotesLayout*>(notes->documentLayout());
    ASSERT_NE(layout, nullptr);
    const int middle = notes->lastBlock().position() + longOne.size() / 2;
    ASSERT_TRUE(layout->isPiecedAt(middle));

    QTextCursor caret(notes);
    caret.setPosition(middle);
    editor.setTextCursor(caret);
    editor.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(editor.viewport()->rect().intersects(editor.caretRect())) << "out of view";
    editor.ensureCursorVisible();
    EXPECT_GT(editor.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(editor.viewport()->rect().contains(editor.caretRect()));
}

// Stand-ins for a Qt whose text control lacks a signal.
class ControlWithoutUpdates : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void visibilityRequest(const QRectF& rect);
};

// A Qt without the hooks leaves the editor as it is, says so once, and hooked() says what the
// test of the real editor checks. What is found is still hooked.
TEST(TextControlHooks, AreToldMissingOnceAndHookWhatIsThere) {
    struct Case {
        const char* name;
        std::function<void(QWidget&)> make; // gives the editor its control, if any
        const char* missing;
    };
    const Case cases[] = {
        {"no text control", [](QWidget&) {}, "text control"},
        {"a control without updateRequest",
         [](QWidget& editor) { new ControlWithoutUpdates(&editor); }, "updateRequest(QRectF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget editor;
        c.make(editor);
        auto* control = editor.findChild<ControlWithoutUpdates*>();
        QList<QRectF> shown;
        const Warnings warnings;
        const TextControlHooks hooks(
            editor, [&](const QRectF& rect) { shown.append(rect); }, [](const QRectF&) {});
        EXPECT_FALSE(hooks.hooked());
        ASSERT_EQ(warnings.ofHooks().size(), 1);
        EXPECT_TRUE(warnings.ofHooks()[0].contains(QLatin1String(c.missing)))
            << warnings.ofHooks()[0].toStdString();
        if (control) {
            emit control->visibilityRequest(QRectF(1, 2, 3, 4));
            EXPECT_EQ(shown, QList<QRectF>{QRectF(1, 2, 3, 4)});
        }
    }
}

} // namespace

#include "textcontrolhooks_test.moc"
