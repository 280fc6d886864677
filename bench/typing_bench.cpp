// How long a typed key takes in the Scratchpad's editor (offscreen platform) at the top and at
// the end of big notes, once the editor has laid out the whole note: from the key event to the
// event loop idle again, the editor's relayout and repaint included. Medians of 25 keys.
//
//   typing_bench [MB...]     default: 0 1 10 (0: an empty note)
#include "rtf/rtf.h"
#include "scratchpad/noteslayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

double medianKeyMs(QTextEdit& editor, QTextCursor::MoveOperation where) {
    editor.moveCursor(where);
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < 25; ++i) {
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, {}, QStringLiteral("x"));
        QApplication::sendEvent(&editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, {}, QStringLiteral("x"));
        QApplication::sendEvent(&editor, &release);
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
        QTextEdit editor;
        editor.resize(500, 100);
        editor.show();
        editor.setFocus();
        auto* notes = new QTextDocument(&editor);
        rtf::readRtf(rtf, *notes);
        useNotesLayout(*notes);
        editor.setDocument(notes);
        // The whole note laid out, as it is a while after a load.
        editor.moveCursor(QTextCursor::End);
        static_cast<NotesLayout*>(notes->documentLayout())->layOutAll();
        QApplication::processEvents();
        const double top = medianKeyMs(editor, QTextCursor::Start);
        const double end = medianKeyMs(editor, QTextCursor::End);
        std::printf("%5.1f MB: a key at the top %7.2f ms, at the end %7.2f ms\n", mb, top, end);
        std::fflush(stdout);
    }
    return 0;
}
