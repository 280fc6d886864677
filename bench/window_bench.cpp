// Starts the main window (offscreen platform) with a huge or hostile note as the remembered
// document, a huge settings file, or a hostile paste, and reports how long until the window is
// shown, how long until a key typed into the Scratchpad is in the document (after the paste,
// for a paste), how long until all of the note is, then how long a key and a repaint of the
// notes take once everything is in, and the peak memory, beside an empty start.
//
//   window_bench [CASE...]            default: every case; each runs in a process of its own
//   window_bench --run HOW FILE       one start: HOW is "note" (FILE remembered, "" for
//                                     none), "settings" (FILE is the settings file) or
//                                     "paste" (FILE's bytes pasted: HTML for *.html)
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "shell/application.h"
#include "shell/zarvelf.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

struct Case {
    const char* name;
    const char* file;
    std::function<void(QFile&)> write;
    const char* how = "note";
};

void writeRepeated(QFile& out, const QByteArray& piece, qint64 times) {
    QByteArray chunk;
    const qint64 perChunk = std::max<qint64>(1, (1 << 20) / piece.size());
    for (qint64 i = 0; i < perChunk; ++i)
        chunk += piece;
    for (qint64 done = 0; done < times; done += perChunk)
        out.write(done + perChunk <= times ? chunk : piece.repeated(int(times - done)));
}

void writeFaces(QFile& out, int faces) {
    out.write("{\\rtf1\\ansi{\\fonttbl");
    for (int i = 0; i < faces; ++i)
        out.write(QStringLiteral("{\\f%1\\fswiss Face Number %1;}").arg(i).toLatin1());
    out.write("}\n");
    for (int i = 0; i < faces; ++i)
        out.write(QStringLiteral("{\\f%1 x}").arg(i).toLatin1());
    out.write("}");
}

void writeParagraph(QFile& out, qint64 bytes) {
    out.write("{\\rtf1\\ansi ");
    writeRepeated(out, "allotment beans compost frost garden ", bytes / 37);
    out.write("}");
}

// One paragraph of runs, each in a face or a colour of its own.
void writeRuns(QFile& out, int runs, bool faces) {
    out.write(faces ? "{\\rtf1\\ansi{\\fonttbl" : "{\\rtf1\\ansi{\\colortbl;");
    QByteArray table;
    for (int i = 0; i < runs; ++i) {
        table += faces ? QStringLiteral("{\\f%1\\fswiss Face %1;}").arg(i).toLatin1()
                       : QStringLiteral("\\red%1\\green%2\\blue%3;")
                             .arg(i & 255)
                             .arg((i >> 8) & 255)
                             .arg((i >> 16) & 255)
                             .toLatin1();
        if (table.size() > (1 << 20)) out.write(std::exchange(table, {}));
    }
    out.write(table + "}\n");
    table.clear();
    for (int i = 0; i < runs; ++i) {
        table +=
            QString::fromLatin1(faces ? "{\\f%1 ab}" : "{\\cf%1 ab}").arg(i + !faces).toLatin1();
        if (table.size() > (1 << 20)) out.write(std::exchange(table, {}));
    }
    out.write(table + "}");
}

void writeNested(QFile& out, const char* open, const char* close, int depth) {
    out.write("<html><body>");
    writeRepeated(out, open, depth);
    out.write("deep");
    writeRepeated(out, close, depth);
    out.write("</body></html>");
}

const Case Cases[] = {
    {"empty start", nullptr, nullptr},
    {"10,000 faces", "faces10k.rtf", [](QFile& f) { writeFaces(f, 10'000); }},
    {"100,000 faces", "faces100k.rtf", [](QFile& f) { writeFaces(f, 100'000); }},
    {"1,000,000 empty paragraphs", "pars1m.rtf",
     [](QFile& f) {
         f.write("{\\rtf1\\ansi ");
         writeRepeated(f, "\\par ", 1'000'000);
         f.write("}");
     }},
    {"2,500,000 empty paragraphs", "pars2500k.rtf",
     [](QFile& f) {
         f.write("{\\rtf1\\ansi ");
         writeRepeated(f, "\\par ", 2'500'000);
         f.write("}");
     }},
    {"10,000,000 lines of plain text", "lines.txt",
     [](QFile& f) { writeRepeated(f, "\n", 10'000'000); }},
    {"one paragraph of 20 MB", "para20.rtf", [](QFile& f) { writeParagraph(f, 20'000'000); }},
    {"one paragraph of 200 MB", "para200.rtf", [](QFile& f) { writeParagraph(f, 200'000'000); }},
    {"1,000,000 runs, own faces", "runfaces.rtf", [](QFile& f) { writeRuns(f, 1'000'000, true); }},
    {"1,000,000 runs, own colours", "runcolours.rtf",
     [](QFile& f) { writeRuns(f, 1'000'000, false); }},
    {"2 GB of NULs", "zeros2g.rtf", [](QFile& f) { f.resize(2'000'000'000); }},
    {"settings file of 204 MB", "brimola204.ini",
     [](QFile& f) {
         f.write("[Defaults]\nShowHints=0\n");
         writeRepeated(f, "Filler=0123456789012345678901234567890123456789\n", 4'250'000);
     },
     "settings"},
    {"paste: 100,000 nested divs", "divs.html",
     [](QFile& f) { writeNested(f, "<div>", "</div>", 100'000); }, "paste"},
    {"paste: 20,000 nested lists", "lists.html",
     [](QFile& f) { writeNested(f, "<ul><li>", "</li></ul>", 20'000); }, "paste"},
    {"paste: one line of 20 MB", "line20.txt",
     [](QFile& f) { writeRepeated(f, "allotment beans compost frost garden ", 20'000'000 / 37); },
     "paste"},
    {"paste: one line of 60 MB", "line60.txt",
     [](QFile& f) { writeRepeated(f, "allotment beans compost frost garden ", 60'000'000 / 37); },
     "paste"},
};

// The editor, driven from outside as keys and paints reach it.
NotesEdit* editorOf(const TForm1& form) {
    return form.findChild<NotesEdit*>(QStringLiteral("editor"));
}

void typeKey(TForm1& form, const QElapsedTimer& clock) {
    const qsizetype before = editorOf(form)->document()->characterCount();
    QCoreApplication::postEvent(
        editorOf(form), new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, {}, QStringLiteral("z")));
    QCoreApplication::postEvent(
        editorOf(form), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Z, {}, QStringLiteral("z")));
    while (editorOf(form)->document()->characterCount() == before && clock.elapsed() < 600'000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// One start, in this process, in a fresh working folder.
int runOnce(int argc, char** argv, const char* how, const QString& file) {
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    const bool paste = std::strcmp(how, "paste") == 0;
    if (std::strcmp(how, "settings") == 0) {
        if (!QFile::copy(file, QStringLiteral("brimola.ini"))) return 1;
    } else if (!file.isEmpty() && !paste) {
        QFile ini(QStringLiteral("brimola.ini"));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Defaults]\nShowHints=0\nFileName=" + file.toUtf8() + "\n");
    }
    QElapsedTimer clock;
    clock.start();
    ScriptedDialogs dialogs;
    Application app(argc, argv);
    app.setDialogs(&dialogs);
    prepareApplication(app);
    TForm1 form(dialogs);
    form.show();
    QApplication::processEvents();
    const double shownMs = clock.nsecsElapsed() / 1e6;

    editorOf(form)->setFocus();
    if (paste) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return 1;
        auto* data = new QMimeData;
        // HTML as a browser copies it: with its text beside it.
        if (file.endsWith(QLatin1String(".html"))) {
            data->setHtml(QString::fromUtf8(in.readAll()));
            data->setText(QStringLiteral("deep"));
        } else {
            data->setText(QString::fromUtf8(in.readAll()));
        }
        QGuiApplication::clipboard()->setMimeData(data);
        clock.restart();
        QCoreApplication::postEvent(
            editorOf(form), new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
    }
    typeKey(form, clock);
    const double keyMs = clock.nsecsElapsed() / 1e6;
    // A big note goes on loading after it is shown: until all of it is in.
    while (editorOf(form)->isLoading() && clock.elapsed() < 600'000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double wholeMs = clock.nsecsElapsed() / 1e6;
    // Once it is all in: the slowest of a few keys, and of a few repaints (a caret blink repaints
    // its part of the notes; this is the whole view).
    QElapsedTimer settled;
    double laterKeyMs = 0;
    for (int i = 0; i < qEnvironmentVariableIntValue("BENCH_KEYS") + 5; ++i) {
        settled.restart();
        typeKey(form, settled);
        laterKeyMs = std::max(laterKeyMs, settled.nsecsElapsed() / 1e6);
    }
    double paintMs = 0;
    for (int i = 0; i < 5; ++i) {
        settled.restart();
        editorOf(form)->viewport()->repaint();
        paintMs = std::max(paintMs, settled.nsecsElapsed() / 1e6);
    }
    std::printf("%.1f %.1f %.1f %.1f %.1f %lld %d\n", shownMs, keyMs, wholeMs, laterKeyMs, paintMs,
                static_cast<long long>(editorOf(form)->document()->characterCount()),
                int(dialogs.calls().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) {
        int qtArgc = 1;
        return runOnce(qtArgc, argv, argv[2], QString::fromLocal8Bit(argv[3]));
    }

    const QString folder = QDir::temp().filePath(QStringLiteral("zarvel-window-bench"));
    QDir().mkpath(folder);
    for (const Case& c : Cases) {
        if (argc > 1 && std::find_if(argv + 1, argv + argc, [&](const char* a) {
                            return std::strstr(c.name, a) != nullptr;
                        }) == argv + argc)
            continue;
        QString file;
        if (c.file) {
            file = QDir(folder).filePath(QString::fromLatin1(c.file));
            if (!QFile::exists(file)) {
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly)) return 1;
                c.write(out);
            }
        }
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            const std::string path = file.toStdString();
            ::execl(argv[0], argv[0], "--run", c.how, path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        std::string output;
        char buffer[256];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, std::size_t(n));
        ::close(pipeEnds[0]);
        int status = 0;
        struct rusage usage;
        ::wait4(child, &status, 0, &usage);
        double shownMs = 0, keyMs = 0, wholeMs = 0, laterKeyMs = 0, paintMs = 0;
        long long characters = 0;
        int dialogCount = 0;
        const bool ok =
            std::sscanf(output.c_str(), "%lf %lf %lf %lf %lf %lld %d", &shownMs, &keyMs, &wholeMs,
                        &laterKeyMs, &paintMs, &characters, &dialogCount) == 7;
        const double fileMb = file.isEmpty() ? 0 : QFileInfo(file).size() / 1e6;
        if (!ok) {
            std::printf("%-32s %7.1f MB: failed (status %d)\n", c.name, fileMb, status);
            continue;
        }
        std::printf("%-32s %7.1f MB: window %8.1f ms, key in %8.1f ms, whole in %8.1f ms, "
                    "then key %6.1f ms, paint %6.1f ms, peak %7.1f MB, %lld characters%s\n",
                    c.name, fileMb, shownMs, keyMs, wholeMs, laterKeyMs, paintMs,
                    usage.ru_maxrss / 1024.0, characters,
                    dialogCount ? ", an error was shown" : "");
        std::fflush(stdout);
    }
    return 0;
}
