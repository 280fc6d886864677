// Replace All over a document of about 5 MB in an editor on screen (offscreen platform, the
// Scratchpad's layout), beside the time to load the same document from RTF into that editor.
// Replace All is timed twice: the edit alone (search and one edit block, on a document no
// editor shows) and as the user waits for it in the editor, until the event loop is idle with
// the caret behind the last replacement shown. "Then to the end" is the time to show the end of
// the loaded document. Each figure is the median of five rounds, the steps of a round taken in
// turn, so that a machine busy with other work slows all of them alike.
//
//   search_bench [OCCURRENCES...]   default: 10000 100000
#include "rtf/rtf.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr qsizetype DocumentChars = 5'000'000;

// Words in paragraphs of about 600 characters, with occurrences of "zq" spread evenly.
QString generate(qsizetype occurrences) {
    static const char* words[] = {"allotment", "beans", "compost", "frost", "garden", "harvest"};
    QString text;
    text.reserve(DocumentChars + 100);
    const qsizetype every = std::max<qsizetype>(1, DocumentChars / 8 / occurrences);
    for (qsizetype word = 0, placed = 0; text.size() < DocumentChars; ++word) {
        if (placed < occurrences && word % every == 0) {
            text += QLatin1String("zq");
            ++placed;
        } else {
            text += QLatin1String(words[word % 6]);
        }
        text += word % 80 == 79 ? QChar(QChar::ParagraphSeparator) : QChar(u' ');
    }
    return text;
}

struct Round {
    double loadMs, endMs, editMs, replaceMs;
    qsizetype replaced;
};

Round round(const QByteArray& rtf) {
    QTextEdit editor;
    editor.resize(500, 100);
    editor.show();
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    auto* loaded = new QTextDocument(&editor);
    rtf::readRtf(rtf, *loaded);
    useNotesLayout(*loaded);
    editor.setDocument(loaded);
    QApplication::processEvents();
    const double loadMs = clock.nsecsElapsed() / 1e6;

    // What the editor then costs to show the end of the notes, where Replace All leaves the
    // caret.
    clock.restart();
    editor.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const double endMs = clock.nsecsElapsed() / 1e6;
    editor.moveCursor(QTextCursor::Start);
    QApplication::processEvents();

    QTextDocument unshown;
    rtf::readRtf(rtf, unshown);
    clock.restart();
    replaceInDocument(unshown, u"zq", QStringLiteral("qz!"), 0, {}, ReplaceCount::All);
    const double editMs = clock.nsecsElapsed() / 1e6;

    clock.restart();
    const qsizetype caret = replaceInDocument(*editor.document(), u"zq", QStringLiteral("qz!"), 0,
                                              {}, ReplaceCount::All);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(int(caret));
    editor.setTextCursor(cursor);
    QApplication::processEvents();
    const double replaceMs = clock.nsecsElapsed() / 1e6;
    const qsizetype replaced = editor.document()->toRawText().count(QLatin1String("qz!"));

    return {loadMs, endMs, editMs, replaceMs, replaced};
}

void run(qsizetype occurrences) {
    QTextDocument source;
    QTextCursor(&source).insertText(generate(occurrences));
    const QByteArray rtf = rtf::writeRtf(source);
    constexpr int Rounds = 5;
    std::vector<Round> rounds;
    for (int i = 0; i < Rounds; ++i)
        rounds.push_back(round(rtf));
    const auto median = [&rounds](double Round::*field) {
        std::vector<double> values;
        for (const Round& r : rounds)
            values.push_back(r.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double load = median(&Round::loadMs), replace = median(&Round::replaceMs);
    std::printf("%8lld occurrences in %.1f MB: load %7.1f ms, then to the end %7.1f ms; Replace "
                "All: the edit %7.1f ms, in the editor %7.1f ms (%lld replaced), x%.2f the load\n",
                static_cast<long long>(occurrences), rtf.size() / 1e6, load, median(&Round::endMs),
                median(&Round::editMs), replace, static_cast<long long>(rounds.front().replaced),
                replace / load);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (argc < 2) {
        run(10'000);
        run(100'000);
    }
    for (int i = 1; i < argc; ++i)
        run(std::atoll(argv[i]));
    return 0;
}
