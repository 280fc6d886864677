// How long a typed key takes in the Scratchpad's editor (offscreen platform), from the key event
// to the event loop idle again, the editor's relayout and repaint included:
// - at the top and at the end of big notes, once the editor has laid out the whole note;
// - at the start, in the middle and at the end of a paragraph of 1,000,000 characters;
// medians of 25 keys; and
// - Ctrl+End and a key typed while a formatted note of 40,000 paragraphs is loading, which
//   takes in the rest of the note first (one run);
// - a line of 20 MB pasted, and a key after it;
// - keys typed while the recovery copy of a note of 1 and 10 MB is written, the first copy (every
//   paragraph) and the next (the one changed), beside keys with no copy being written, and the
//   longest turn of the event loop meanwhile.
//
//   typing_bench [MB...]     default: 0 1 10 (0: an empty note)
#include "rtf/rtf.h"
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/recovery.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace {

QString generate(qsizetype chars) {
    static const char* words[] = {"allotment", "beans", "compost", "frost", "garden", "harvest"};
    QString text;
    text.reserve(chars + 100);
    for (qsizetype word = 0; text.size() < chars; ++word) {
        text += QLatin1String(words[word % 6]);
        text += word % 80 == 79 ? QChar(QChar::ParagraphSeparator) : QChar(u' ');
    }
    return text;
}

// A key, from its event to the event loop idle with the key on screen; in ms.
double keyMs(QWidget& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
             const QString& text = QStringLiteral("x")) {
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&editor, &release);
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

double medianKeyMs(NotesEdit& editor, int position) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    editor.setTextCursor(cursor);
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < 25; ++i)
        times.push_back(keyMs(editor, Qt::Key_X));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianKeyMs(NotesEdit& editor, QTextCursor::MoveOperation where) {
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(where);
    return medianKeyMs(editor, cursor.position());
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// An editor as the Scratchpad's, showing notes.
void show(NotesEdit& editor, QTextDocument* notes) {
    editor.resize(500, 100);
    editor.show();
    editor.setFocus();
    editor.setNotes(notes);
    QApplication::processEvents();
}

void longParagraph() {
    QString text = generate(1'000'000).replace(QChar(QChar::ParagraphSeparator), u' ');
    text.truncate(1'000'000);
    NotesEdit editor;
    auto* notes = new QTextDocument(&editor);
    QTextCursor(notes).insertText(text);
    show(editor, notes);
    const double start = medianKeyMs(editor, 0);
    const double middle = medianKeyMs(editor, 500'000);
    const double end = medianKeyMs(editor, QTextCursor::End);
    // Idle with the caret in it, blinking.
    const double before = cpuSeconds();
    QTimer::singleShot(3000, &editor, [] { QApplication::exit(); });
    QApplication::exec();
    const double idle = (cpuSeconds() - before) / 3;
    std::printf("a paragraph of 1,000,000 characters: a key at its start %7.2f ms, in the middle "
                "%7.2f ms, at the end %7.2f ms; idle with the caret in it: %.1f%% of a CPU\n",
                start, middle, end, idle * 100);
    std::fflush(stdout);
}

// A note of 40,000 paragraphs in several faces, sizes and colours, about 6 MB of RTF.
QByteArray formattedNote() {
    QTextDocument note;
    QTextCursor cursor(&note);
    QTextCharFormat bold, italic, red, big;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    red.setForeground(QColor(Qt::red));
    big.setFontPointSize(14);
    const QTextCharFormat plain;
    for (int i = 0; i < 40'000; ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.insertText(QStringLiteral("Paragraph %1 of the notes: ").arg(i), bold);
        cursor.insertText(QStringLiteral("some words in italics, "), italic);
        cursor.insertText(QStringLiteral("a few in red "), red);
        cursor.insertText(QStringLiteral("and bigger, "), big);
        cursor.insertText(QStringLiteral("then the rest of the line in the plain face."), plain);
    }
    return rtf::writeRtf(note);
}

void keyWhileLoading() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.rtf"));
    const QByteArray rtf = formattedNote();
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size()) return;
    out.close();
    NotesEdit editor;
    show(editor, editor.document());
    ScriptedDialogs dialogs;
    ScratchpadDocument document(editor, dialogs, {});
    QElapsedTimer clock;
    clock.start();
    document.load(file);
    const double shown = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    const bool loading = editor.isLoading();
    const double toEnd = keyMs(editor, Qt::Key_End, Qt::ControlModifier, {});
    const double key = keyMs(editor, Qt::Key_X);
    std::printf("a note of 40,000 paragraphs (%.1f MB): shown %.0f ms; while it loads%s, Ctrl+End "
                "%.0f ms, then a key %.2f ms\n",
                rtf.size() / 1e6, shown, loading ? "" : " (NOT LOADING)", toEnd, key);
    std::fflush(stdout);
}

// A line of 20 MB pasted (broken into paragraphs of the longest length), until the event loop is
// idle with the caret behind it shown, and a key after it.
void bigPaste() {
    QString line = generate(20'000'000).replace(QChar(QChar::ParagraphSeparator), u' ');
    NotesEdit editor;
    show(editor, editor.document());
    QGuiApplication::clipboard()->setText(line);
    line.clear();
    QElapsedTimer clock;
    clock.start();
    editor.paste();
    QApplication::processEvents();
    const double pasted = clock.nsecsElapsed() / 1e6;
    const double key = keyMs(editor, Qt::Key_X);
    std::printf("a line of 20 MB pasted: %.0f ms, then a key %.2f ms\n", pasted, key);
    std::fflush(stdout);
}

struct KeyTimes {
    double median = 0, longest = 0, longestTurn = 0;
    int keys = 0;
};

KeyTimes summary(std::vector<double> times, double longestTurn) {
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), longestTurn, int(times.size())};
}

// Keys at the end of the note, one every few milliseconds, until the copy is on disk (or 25
// keys when none is being written); the event loop's longest turn between them.
KeyTimes keysUntilWritten(NotesEdit& editor, RecoveryCopy* recovery) {
    std::vector<double> times;
    double longestTurn = 0;
    while (recovery ? recovery->writing() : times.size() < 25) {
        times.push_back(keyMs(editor, Qt::Key_X));
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents();
        longestTurn = std::max(longestTurn, turn.nsecsElapsed() / 1e6);
    }
    return summary(times, longestTurn);
}

void keysWhileCopying(double mb) {
    QTemporaryDir dir;
    QTextDocument source;
    QTextCursor(&source).insertText(generate(qsizetype(mb * 1e6)));
    NotesEdit editor;
    auto* notes = new QTextDocument(&editor);
    rtf::readRtf(rtf::writeRtf(source), *notes);
    show(editor, notes);
    editor.moveCursor(QTextCursor::End);
    static_cast<NotesLayout*>(notes->documentLayout())->layOutAll();
    QApplication::processEvents();
    ScriptedDialogs dialogs;
    RecoveryCopy recovery(editor, dialogs, dir.filePath(QStringLiteral("recovery")), [] {
        return recovery::Record{
            QStringLiteral("untitled.rtf"), {}, QDateTime::currentDateTimeUtc(), std::nullopt};
    });
    const KeyTimes none = keysUntilWritten(editor, nullptr);
    QElapsedTimer clock;
    clock.start();
    recovery.startWrite();
    const KeyTimes first = keysUntilWritten(editor, &recovery);
    const double firstMs = clock.nsecsElapsed() / 1e6;
    keyMs(editor, Qt::Key_X);
    clock.restart();
    recovery.startWrite();
    const KeyTimes next = keysUntilWritten(editor, &recovery);
    const double nextMs = clock.nsecsElapsed() / 1e6;
    std::printf("%5.1f MB, recovery copy: keys with none written: median %.2f ms, longest %.2f "
                "ms; while the first is written (%.0f ms, %d keys): median %.2f ms, longest "
                "%.2f ms, longest event-loop turn %.2f ms; the next (%.0f ms, %d keys): median "
                "%.2f ms, longest %.2f ms\n",
                mb, none.median, none.longest, firstMs, first.keys, first.median, first.longest,
                first.longestTurn, nextMs, next.keys, next.median, next.longest);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::vector<double> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atof(argv[i]));
    if (sizes.empty()) sizes = {0, 1, 10};

    for (const double mb : sizes) {
        QTextDocument source;
        if (mb > 0) QTextCursor(&source).insertText(generate(qsizetype(mb * 1e6)));
        const QByteArray rtf = rtf::writeRtf(source);
        NotesEdit editor;
        auto* notes = new QTextDocument(&editor);
        rtf::readRtf(rtf, *notes);
        show(editor, notes);
        // The whole note laid out, as it is a while after a load.
        editor.moveCursor(QTextCursor::End);
        static_cast<NotesLayout*>(notes->documentLayout())->layOutAll();
        QApplication::processEvents();
        const double top = medianKeyMs(editor, QTextCursor::Start);
        const double end = medianKeyMs(editor, QTextCursor::End);
        std::printf("%5.1f MB: a key at the top %7.2f ms, at the end %7.2f ms\n", mb, top, end);
        std::fflush(stdout);
    }
    longParagraph();
    keyWhileLoading();
    bigPaste();
    for (const double mb : sizes)
        if (mb > 0) keysWhileCopying(mb);
    return 0;
}
