// libFuzzer target for the RTF reader. Besides crashes, hangs and leaks it checks what the
// writer promises: 7-bit output that reads back as RTF and writes back to the same bytes.
#include "rtf/rtf.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    rtf::readRtf(input, doc);
    const QByteArray once = rtf::writeRtf(doc);
    for (const char c : once) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::fputs("writer produced a byte above 0x7F\n", stderr);
            std::abort();
        }
    }
    QTextDocument again;
    if (rtf::readRtf(once, again).plainFallback) {
        std::fputs("writer output is not read as RTF\n", stderr);
        std::abort();
    }
    const QByteArray twice = rtf::writeRtf(again);
    if (twice != once) {
        std::fprintf(stderr, "second write differs:\n--- first\n%s\n--- second\n%s\n",
                     once.constData(), twice.constData());
        std::abort();
    }
    return 0;
}
