// Reading and writing a large generated document with the RTF codec, against Qt's own HTML
// import and export of the same document. Each step runs in a child process forked after the
// inputs exist, so that its peak memory is its own: once, but for the read and the floor, which
// take turns for five rounds and report their medians.
//
//   rtf_bench [MB...]            default: 1 10
//   rtf_bench --save FILE MB     writes the generated document as RTF, to check it elsewhere
//   rtf_bench --stress [MB]      reads and writes hostile inputs of MB (default 1) each
#include "rtf/rtf.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long rssKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Words, formatting and paragraph shapes from a fixed pseudo-random sequence.
void generate(QTextDocument& doc, qsizetype targetChars) {
    static const char* words[] = {"allotment", "beans",  "compost", "dig",     "early",
                                  "frost",     "garden", "harvest", "irises",  "june",
                                  "kale",      "leeks",  "mulch",   "netting", "onions",
                                  "peas",      "café",   "naïve",   "κήπος",   "огород"};
    static const char* faces[] = {"Liberation Serif", "Liberation Sans", "Liberation Mono"};
    static const QColor colours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255),
                                     QColor(0, 0, 0)};
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                           Qt::AlignRight, Qt::AlignJustify};
    unsigned seed = 12345;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    c.beginEditBlock();
    QTextList* list = nullptr;
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    bool first = true;
    while (doc.characterCount() < targetChars) {
        QTextBlockFormat bf;
        const bool bullet = next(6) == 0;
        bf.setAlignment(bullet ? Qt::AlignLeft : aligns[next(5)]);
        if (!first)
            c.insertBlock(bf);
        else
            c.setBlockFormat(bf);
        first = false;
        const unsigned runs = 1 + next(8);
        for (unsigned r = 0; r < runs; ++r) {
            QTextCharFormat f;
            f.setFontFamilies(QStringList{faces[next(3)]});
            f.setFontPointSize(8 + 2 * next(8));
            f.setFontWeight(next(4) == 0 ? QFont::Bold : QFont::Normal);
            f.setFontItalic(next(5) == 0);
            f.setFontUnderline(next(7) == 0);
            f.setFontStrikeOut(next(11) == 0);
            if (next(3) == 0) f.setForeground(colours[next(4)]);
            QString text;
            const unsigned n = 3 + next(12);
            for (unsigned w = 0; w < n; ++w) {
                text += QString::fromUtf8(words[next(20)]);
                text += next(9) == 0 ? QStringLiteral("\t") : QStringLiteral(" ");
            }
            c.insertText(text, f);
        }
        if (bullet) {
            if (list)
                list->add(c.block());
            else
                list = c.createList(lf);
        } else {
            list = nullptr;
        }
    }
    c.endEditBlock();
}

// The document as the reader hands it to Qt: paragraphs of whole runs.
struct Paragraph {
    QTextBlockFormat format;
    QList<QPair<QString, QTextCharFormat>> runs;
};

QList<Paragraph> paragraphsOf(const QTextDocument& doc) {
    QList<Paragraph> paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        Paragraph p{block.blockFormat(), {}};
        // A list belongs to its document; the floor leaves lists out.
        p.format.clearProperty(QTextFormat::ObjectIndex);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            p.runs.append({it.fragment().text(), it.fragment().charFormat()});
        paragraphs.append(p);
    }
    return paragraphs;
}

// The floor of any reader: building the same paragraphs and runs with a cursor, no parsing.
qsizetype build(const QList<Paragraph>& paragraphs) {
    QTextDocument d;
    d.setUndoRedoEnabled(false);
    QTextCursor c(&d);
    c.beginEditBlock();
    bool first = true;
    for (const Paragraph& p : paragraphs) {
        if (first)
            c.setBlockFormat(p.format);
        else
            c.insertBlock(p.format);
        first = false;
        for (const auto& [text, format] : p.runs)
            c.insertText(text, format);
    }
    c.endEditBlock();
    return d.characterCount();
}

struct Result {
    double ms = 0;
    double threadMs = 0; // the processor time of the thread that ran the step (the GUI thread)
    long peakKb = 0;     // highest resident size during the step
    long extraKb = 0;    // above what the process held when the step began
    qsizetype outSize = 0;
};

// Runs step in a child and brings back its time and memory.
template <typename Step> Result measure(Step step) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r;
        const long before = rssKb();
        QElapsedTimer t;
        t.start();
        const double threadBefore = threadMs();
        r.outSize = step();
        r.ms = double(t.nsecsElapsed()) / 1e6;
        r.threadMs = threadMs() - threadBefore;
        r.peakKb = peakKb();
        r.extraKb = r.peakKb - before;
        if (write(fds[1], &r, sizeof r) != sizeof r) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    Result r;
    if (read(fds[0], &r, sizeof r) != sizeof r) std::fprintf(stderr, "step failed\n");
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return r;
}

constexpr int Rounds = 5;

// The round of median time (or of another figure).
Result median(std::vector<Result> rounds, double Result::*by = &Result::ms) {
    std::sort(rounds.begin(), rounds.end(),
              [by](const Result& a, const Result& b) { return a.*by < b.*by; });
    return rounds[rounds.size() / 2];
}

// Peak is the whole process (document and inputs included); "+" is what the step added.
void report(const char* what, const Result& r, const Result& qt) {
    std::printf("  %-10s %9.1f ms  peak %7.1f MB (+%7.1f MB)   vs Qt HTML: time x%.2f, added "
                "memory x%.2f\n",
                what, r.ms, r.peakKb / 1024.0, r.extraKb / 1024.0, r.ms / qt.ms,
                double(r.extraKb) / double(std::max(qt.extraKb, 1L)));
}

// Inputs that stress one mechanism each; every one must stay about linear in its size.
QList<QPair<const char*, QByteArray>> stressInputs(qsizetype size) {
    auto repeat = [size](const QByteArray& unit) {
        return "{\\rtf1 " + unit.repeated(std::max<qsizetype>(1, size / unit.size())) + "}";
    };
    auto numbered = [size](const char* head, const char* pattern, const char* tail) {
        QByteArray table = head, body;
        const int n = int(size / 32);
        for (int i = 0; i < n; ++i)
            table += QByteArray(pattern).replace("%", QByteArray::number(i));
        body = table + tail;
        for (int i = 0; i < n; ++i)
            body += "\\f" + QByteArray::number(i) + "\\cf" + QByteArray::number(i) + " x";
        return "{\\rtf1 " + body + "}";
    };
    return {
        {"paragraphs", repeat("a\\par ")},
        {"empty paragraphs", repeat("\\par ")},
        {"runs", repeat("{\\b a}{\\i b}")},
        {"alternating lists", repeat("{\\*\\pn\\pnlvlblt}a\\par\\pard b\\par ")},
        {"one long list", repeat("{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt}a\\par ")},
        {"repeated tables",
         repeat("{\\*\\listtable{\\list{\\listlevel\\levelnfc23}\\listid1}}{\\listoverridetable{"
                "\\listoverride\\listid1\\ls1}}\\ls1 a\\par ")},
        {"nesting", repeat("{")},
        {"skipped nesting", "{\\rtf1{\\*\\x" + QByteArray(size, '{') + "}"},
        {"unicode", repeat("\\u233?")},
        {"hex bytes", repeat("\\'e9")},
        {"double-byte", "{\\rtf1\\ansicpg932 " + QByteArray(size, '\x95') + "}"},
        {"faces", numbered("{\\fonttbl", "{\\f% F%;}", "}")},
        {"colours", numbered("{\\colortbl;", "\\red%\\green1\\blue2;", "}")},
        {"lists",
         numbered("{\\*\\listtable",
                  "{\\list{\\listlevel\\levelnfc23}\\listid%}{\\listoverride\\listid%\\ls%}", "}")},
    };
}

void stress(double mb) {
    for (const auto& [name, input] : stressInputs(qsizetype(mb * 1024 * 1024))) {
        QElapsedTimer t;
        t.start();
        QTextDocument doc;
        rtf::readRtf(input, doc);
        const double readMs = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        const QByteArray out = rtf::writeRtf(doc);
        const double writeMs = double(t.nsecsElapsed()) / 1e6;
        std::printf("  %-18s in %6.2f MB  read %8.1f ms  write %8.1f ms (%.2f MB)  %d paragraphs\n",
                    name, input.size() / 1048576.0, readMs, writeMs, out.size() / 1048576.0,
                    doc.blockCount());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--save") {
        QTextDocument doc;
        generate(doc, qsizetype(std::atof(argv[3]) * 1024 * 1024));
        rtf::saveDocument(QString::fromLocal8Bit(argv[2]), doc);
        return 0;
    }
    if (argc >= 2 && QByteArray(argv[1]) == "--stress") {
        stress(argc >= 3 ? std::atof(argv[2]) : 1);
        return 0;
    }
    // The program has its font database loaded long before a read (the window needs it), and
    // the reader asks it which faces are installed: load it here, before the steps fork.
    QFontDatabase::families();
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << std::atoi(argv[i]);
    if (sizes.isEmpty()) sizes = {1, 10};

    for (const int mb : sizes) {
        QTextDocument doc;
        generate(doc, qsizetype(mb) * 1024 * 1024);
        const QByteArray rtfBytes = rtf::writeRtf(doc);
        const QString html = doc.toHtml();
        std::printf("%d MB of text: %d characters, %d paragraphs; RTF %.2f MB, HTML %.2f MB\n", mb,
                    doc.characterCount(), doc.blockCount(), rtfBytes.size() / 1048576.0,
                    html.toUtf8().size() / 1048576.0);

        const Result writeRtf = measure([&] { return rtf::writeRtf(doc).size(); });
        const Result toHtml = measure([&] { return doc.toHtml().size(); });
        // The read against its floor, in interleaved rounds: the medians' ratio holds on a
        // machine that other work slows down now and then.
        const QList<Paragraph> paragraphs = paragraphsOf(doc);
        std::vector<Result> reads, floors;
        for (int round = 0; round < Rounds; ++round) {
            reads.push_back(measure([&] {
                QTextDocument d;
                rtf::readRtf(rtfBytes, d);
                return qsizetype(d.characterCount());
            }));
            floors.push_back(measure([&] { return build(paragraphs); }));
        }
        const Result readRtf = median(reads), floor = median(floors);
        const Result setHtml = measure([&] {
            QTextDocument d;
            d.setUndoRedoEnabled(false);
            d.setHtml(html);
            return qsizetype(d.characterCount());
        });
        report("write RTF", writeRtf, toHtml);
        report("toHtml", toHtml, toHtml);
        report("read RTF", readRtf, setHtml);
        report("floor", floor, setHtml);
        // The reader parses on a second thread: on a machine whose other work takes the
        // second core, the time the GUI thread is busy tells what it costs there.
        std::printf("  read RTF / floor: x%.2f; the GUI thread's processor time: x%.2f (medians "
                    "of %d interleaved rounds)\n",
                    readRtf.ms / floor.ms,
                    median(reads, &Result::threadMs).threadMs /
                        median(floors, &Result::threadMs).threadMs,
                    Rounds);
        report("setHtml", setHtml, setHtml);
        std::fflush(stdout);
    }
    return 0;
}
