// Every fixture reads to its expected result and survives a write and a second read: the shared
// fixtures (ZARVEL_FIXTURES_DIR/rtf, outside the repository) and the project's own files in
// tests/data/rtf, so a clone without the shared folder still reads real writers' files. The inputs
// the fuzzer found (also in tests/data/rtf) have no expected document and only make the round trip.
#include "expect.h"
#include "rtf/builder.h"
#include "rtf/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString SharedDir = QStringLiteral(ZARVEL_FIXTURES_DIR "/rtf");
const QString OwnDir = QStringLiteral(RTF_FOUND_DIR);

// A fuzzer's finding is whatever bytes it made: nobody can state what the document holds, so
// these inputs are named for it and only have to survive. Every other file needs an expectation.
const QString FuzzInputPrefix = QStringLiteral("fuzz_");

QStringList rtfFiles(const QString& dir) {
    return QDir(dir).entryList(QStringList{"*.rtf"}, QDir::Files, QDir::Name);
}

std::vector<std::string> inputFiles(const QString& dir) {
    std::vector<std::string> files;
    for (const QString& name : rtfFiles(dir))
        files.push_back(QDir(dir).filePath(name).toStdString());
    return files;
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = QFileInfo(QString::fromStdString(info.param)).fileName().toStdString();
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// ctest runs each case by name from a list made when the program was built. A case whose file has
// gone since then matches nothing, and a run of nothing would pass: it fails instead.
class NothingRunFails : public testing::EmptyTestEventListener {
    void OnTestIterationEnd(const testing::UnitTest& unit, int) override {
        if (unit.test_to_run_count() > 0) return;
        std::fflush(stdout);
        std::fputs("no test matches the filter: a file was removed or renamed since the build "
                   "(rebuild to list the cases again)\n",
                   stderr);
        std::_Exit(1);
    }
};
[[maybe_unused]] const bool NothingRunFailsInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new NothingRunFails);
    return true;
}();

// Every paragraph's formats, list and runs, each run's text and format: what two builds of one
// file must agree on to the last property.
struct Structure {
    QList<QTextFormat> formats;
    QStringList texts;
    QList<int> lists; // the paragraph's list, numbered in order of first appearance; -1: none
    bool operator==(const Structure&) const = default;
};

Structure structureOf(const QTextDocument& doc) {
    Structure s;
    QList<const QTextList*> lists;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::ObjectIndex); // the list's number in its document
        s.formats << format << block.charFormat();
        const QTextList* list = block.textList();
        if (list && !lists.contains(list)) lists << list;
        s.lists << (list ? int(lists.indexOf(list)) : -1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            s.formats << it.fragment().charFormat();
            s.texts << it.fragment().text();
        }
        s.texts << QStringLiteral("\u2029");
    }
    return s;
}

bool onCi() {
    const QString ci = qEnvironmentVariable("CI").toLower();
    return ci == "true" || ci == "1";
}

// The shared files' cases vanish with their folder; this test stays to say so, and on CI a
// missing folder is a failure, not a smaller suite.
TEST(SharedFixtures, FolderHoldsEveryListedFile) {
    const QStringList present = rtfFiles(SharedDir);
    if (present.isEmpty()) {
        const std::string why =
            "no shared RTF fixtures in " + SharedDir.toStdString() +
            " (configure with -DZARVEL_FIXTURES_DIR=... to point at them); only tests/data/rtf "
            "was read";
        if (onCi()) FAIL() << why << "; on CI (CI=true) they are required";
        GTEST_SKIP() << why;
    }
    // Files leaving the folder must not shrink the suite unnoticed: the manifest's table names
    // every fixture.
    const QString manifest = QString::fromUtf8(readFile(SharedDir + "/MANIFEST.md"));
    ASSERT_FALSE(manifest.isEmpty()) << "no MANIFEST.md in " << SharedDir.toStdString();
    static const QRegularExpression row("^\\| `([^`]+\\.rtf)` \\|",
                                        QRegularExpression::MultilineOption);
    QStringList listed;
    for (const QRegularExpressionMatch& m : row.globalMatch(manifest))
        listed << m.captured(1);
    EXPECT_FALSE(listed.isEmpty()) << "MANIFEST.md lists no files";
    for (const QString& name : listed)
        EXPECT_TRUE(present.contains(name)) << name.toStdString() << " is listed but missing";
}

// An expected document that says less than it seems to must not pass as a weaker check: each of
// these is refused, and comparing against it is a difference whatever was read.
struct BadExpectation {
    const char* name;
    const char* json;
    const char* error;
};
const BadExpectation BadExpectations[] = {
    {"NotJson", R"({"paragraphs":[)", "not JSON: "},
    {"NotAnObject", "[]", "not JSON: not an object"},
    {"NothingToCompare", R"({"plain_fallback":false})", "nothing would be compared"},
    {"MisspeltFrom", R"({"paragraphs":[{"text":"ab","runs":[{"form":0,"to":2,"bold":true}]}]})",
     "run 0: no from"},
    {"EmptyRun", R"({"paragraphs":[{"text":"ab","runs":[{"from":1,"to":1,"bold":true}]}]})",
     "[1, 1) is not a range"},
    {"RunBeyondText", R"({"paragraphs":[{"text":"ab","runs":[{"from":0,"to":3}]}]})",
     "[0, 3) is not a range within the 2 units"},
    {"NegativeFrom", R"({"paragraphs":[{"text":"ab","runs":[{"from":-1,"to":1}]}]})",
     "from -1 is not a whole number"},
    {"NoText", R"({"paragraphs":[{"txt":"ab"}]})", "paragraph 0: no text"},
    {"UnknownAttribute",
     R"({"paragraphs":[{"text":"ab","runs":[{"from":0,"to":2,"colour":"#ff0000"}]}]})",
     R"(unknown key "colour")"},
    {"BoldAsString", R"({"paragraphs":[{"text":"ab","runs":[{"from":0,"to":2,"bold":"yes"}]}]})",
     R"(bold "yes" is not true or false)"},
    {"ColourName", R"({"paragraphs":[{"text":"ab","runs":[{"from":0,"to":2,"color":"red"}]}]})",
     R"(color "red" is not "#rrggbb")"},
    {"UnknownAlign", R"({"paragraphs":[{"text":"ab","align":"middle"}]})", "align \"middle\""},
    {"MustContainNumbers", R"({"must_contain":[1]})", "must_contain [1] is not an array"},
};

class ExpectedDocument : public testing::TestWithParam<BadExpectation> {};

TEST_P(ExpectedDocument, IsRefused) {
    const QJsonObject expected = parseJson(GetParam().json);
    const QString errors = expectationErrors(expected).join("\n");
    EXPECT_TRUE(errors.contains(GetParam().error)) << errors.toStdString();
    const QJsonObject anything = parseJson(R"({"paragraphs":[{"text":"ab"}]})");
    EXPECT_FALSE(differences(anything, expected).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ExpectedDocument, testing::ValuesIn(BadExpectations),
                         [](const testing::TestParamInfo<BadExpectation>& info) {
                             return std::string(info.param.name);
                         });

class RtfFile : public testing::TestWithParam<std::string> {};

TEST_P(RtfFile, ReadsAsExpectedAndSurvivesRoundTrip) {
    const QString path = QString::fromStdString(GetParam());
    const bool fuzzInput = QFileInfo(path).fileName().startsWith(FuzzInputPrefix);
    const QString expectedPath = path + ".expected.json";
    QJsonObject expected;
    if (fuzzInput) {
        ASSERT_FALSE(QFileInfo::exists(expectedPath))
            << "a fuzz_ input's expected document would be ignored; rename the input";
    } else {
        ASSERT_TRUE(QFileInfo::exists(expectedPath))
            << "no " << expectedPath.toStdString()
            << " (only inputs named fuzz_... may go without an expected document)";
        expected = parseJson(readFile(expectedPath));
        const QStringList invalid = expectationErrors(expected);
        ASSERT_TRUE(invalid.isEmpty()) << expectedPath.toStdString() << ":\n"
                                       << invalid.join("\n").toStdString();
    }

    QTextDocument doc;
    const rtf::ReadResult result = rtf::readRtf(readFile(path), doc);
    const QJsonObject read = documentJson(doc, result.plainFallback);
    if (!fuzzInput) {
        const QStringList diffs = differences(read, expected);
        EXPECT_TRUE(diffs.isEmpty()) << "read: " << diffs.join("\n").toStdString();
    }

    // Parsed on a worker a paragraph at a time, each handed over as soon as it is read, it is
    // the same as parsed whole on this thread before a paragraph is built.
    QTextDocument worker, oneThread;
    using rtf::detail::Parse;
    rtf::detail::build(std::make_unique<Parse>(readFile(path), Parse::On::Worker, 1), worker);
    rtf::detail::build(std::make_unique<Parse>(readFile(path), Parse::On::Caller), oneThread);
    EXPECT_TRUE(structureOf(worker) == structureOf(oneThread));
    EXPECT_TRUE(structureOf(doc) == structureOf(oneThread));

    // Built a paragraph at a time, as a big note is while it is shown, it is the same.
    QTextDocument stepped;
    rtf::DocumentLoad load(path, stepped);
    EXPECT_TRUE(load.done() || !stepped.isUndoRedoEnabled());
    while (!load.step(1)) {
    }
    EXPECT_TRUE(stepped.isUndoRedoEnabled());
    const QStringList steps =
        differences(documentJson(stepped, load.result().plainFallback), read, false);
    EXPECT_TRUE(steps.isEmpty()) << "built in steps: " << steps.join("\n").toStdString();

    const QByteArray written = rtf::writeRtf(doc);
    QTextDocument back;
    EXPECT_FALSE(rtf::readRtf(written, back).plainFallback);
    const QJsonObject again = documentJson(back);
    if (!fuzzInput) {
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

// Own files keep the suite from being empty, so its cases are listed even without the shared
// folder (an instantiation without values would vanish from the list).
INSTANTIATE_TEST_SUITE_P(Shared, RtfFile, testing::ValuesIn(inputFiles(SharedDir)), caseName);
INSTANTIATE_TEST_SUITE_P(Own, RtfFile, testing::ValuesIn(inputFiles(OwnDir)), caseName);

} // namespace
