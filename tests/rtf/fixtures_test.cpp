// Every shared fixture reads to its expected result and survives a write and a second read;
// the inputs the fuzzer found (tests/data/rtf) must read and survive the same round trip.
#include "expect.h"
#include "rtf/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> inputFiles() {
    std::vector<std::string> files;
    for (const char* dir : {ZARVEL_FIXTURES_DIR "/rtf", RTF_FOUND_DIR}) {
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& fi : entries)
            if (!fi.fileName().endsWith(".json") && !fi.fileName().endsWith(".md"))
                files.push_back(fi.absoluteFilePath().toStdString());
    }
    return files;
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = QFileInfo(QString::fromStdString(info.param)).fileName().toStdString();
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class RtfFile : public testing::TestWithParam<std::string> {};

TEST_P(RtfFile, ReadsAsExpectedAndSurvivesRoundTrip) {
    const QString path = QString::fromStdString(GetParam());
    QTextDocument doc;
    const rtf::ReadResult result = rtf::readRtf(readFile(path), doc);
    const QJsonObject read = documentJson(doc, result.plainFallback);

    const QByteArray expectedJson = readFile(path + ".expected.json");
    const QJsonObject expected = parseJson(expectedJson);
    if (!expectedJson.isEmpty()) {
        const QStringList diffs = differences(read, expected);
        EXPECT_TRUE(diffs.isEmpty()) << "read: " << diffs.join("\n").toStdString();
    }

    const QByteArray written = rtf::writeRtf(doc);
    QTextDocument back;
    EXPECT_FALSE(rtf::readRtf(written, back).plainFallback);
    const QJsonObject again = documentJson(back);
    if (!expectedJson.isEmpty()) {
        const QStringList diffs = differences(again, expected, false);
        EXPECT_TRUE(diffs.isEmpty()) << "written and read back: " << diffs.join("\n").toStdString();
    }
    // The first read gives every unit all attributes, so this checks all of them.
    const QStringList lost = differences(again, read, false);
    EXPECT_TRUE(lost.isEmpty()) << "changed by the round trip: " << lost.join("\n").toStdString();

    // What the writer wrote, it writes again byte for byte: nothing drifts with each save.
    EXPECT_EQ(rtf::writeRtf(back), written);
    for (const char c : written)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

INSTANTIATE_TEST_SUITE_P(Files, RtfFile, testing::ValuesIn(inputFiles()), caseName);

} // namespace
