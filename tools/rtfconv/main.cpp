// rtfconv dump FILE       prints the document read from FILE as JSON (the fixtures' form)
// rtfconv resave IN OUT   reads IN and writes it to OUT with the RTF writer
#include "rtf/json.h"
#include "rtf/rtf.h"

#include <QTextDocument>
#include <cstdio>
#include <exception>

namespace {

int usage() {
    std::fputs("usage: rtfconv dump FILE\n       rtfconv resave IN OUT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const QByteArray command = argv[1];
    try {
        if (command == "dump" && argc == 3) {
            QTextDocument doc;
            const rtf::ReadResult result = rtf::loadDocument(QString::fromLocal8Bit(argv[2]), doc);
            const QByteArray json = rtf::toJson(doc, result.plainFallback);
            std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (command == "resave" && argc == 4) {
            QTextDocument doc;
            rtf::loadDocument(QString::fromLocal8Bit(argv[2]), doc);
            rtf::saveDocument(QString::fromLocal8Bit(argv[3]), doc);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rtfconv: %s\n", e.what());
        return 1;
    }
    return usage();
}
