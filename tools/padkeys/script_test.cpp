/*
 * Checks the script helpers apart from any window: how a line splits into a step name and its
 * TEXT, how TEXT is unescaped, which answer lines parse into which dialog answers, and how JSON
 * strings, numbers, arrays and objects are written. Each table of cases pairs an input with its
 * expected result, and every failure message carries that input so the failing case can be told
 * apart.
 */
#include "tools/padkeys/script.h"

#include <gtest/gtest.h>

namespace {

using namespace padscript;

// Only the single blank after the name is dropped: "type  two  " keeps " two  ", its second
// leading blank and both trailing blanks included, and "type " gives empty TEXT.
TEST(PadScript, SplitsAStepAfterItsNameKeepingTheBlanksOfItsText) {
    const struct {
        const char* line;
        std::optional<std::pair<const char*, const char*>> step;
    } cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"# type x", std::nullopt},
        {"quit", std::pair{"quit", ""}},
        {"type ", std::pair{"type", ""}},
        {"type  two  ", std::pair{"type", " two  "}},
        {"select 1 2", std::pair{"select", "1 2"}},
    };
    for (const auto& c : cases) {
        const std::optional<StepLine> step = splitStep(QString::fromUtf8(c.line));
        ASSERT_EQ(step.has_value(), c.step.has_value()) << c.line;
        if (!step) continue;
        EXPECT_EQ(step->name, QString::fromUtf8(c.step->first)) << c.line;
        EXPECT_EQ(step->text, QString::fromUtf8(c.step->second)) << c.line;
    }
    // In the raw string, \n and \t become Enter and a tab, \\n gives a backslash then the letter n
    // rather than Enter, and \x and the lone trailing backslash stay as typed.
    EXPECT_EQ(unescape(QStringLiteral(R"(a\nb\tc\\n\x\)")), QStringLiteral("a\nb\tc\\n\\x\\"));
}

TEST(PadScript, ReadsAnswersAndRefusesMalformedOnes) {
    using Kind = Answer::Kind;
    // The face may hold blanks; it is followed by the size, the styles joined by "+", and a
    // #rrggbb colour.
    const std::optional<Answer> font =
        parseAnswer(QStringLiteral("font Times New Roman 10.5 bold+strikeout #00ff80"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->kind, Kind::Font);
    const FontChoice& choice = font->fontChoice;
    EXPECT_EQ(choice.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(choice.pointSize, 10.5);
    EXPECT_TRUE(choice.bold && choice.strikeOut && !choice.italic && !choice.underline);
    EXPECT_EQ(choice.colour, QColor(0, 0xff, 0x80));

    // A "-" in a font answer's style place stands for no style at all.
    const struct {
        const char* text;
        Kind kind;
        const char* path;
    } good[] = {
        {"open my notes.rtf", Kind::Open, "my notes.rtf"},
        {"save", Kind::Save, ""},
        {"save sub/a", Kind::Save, "sub/a"},
        {"yes", Kind::Yes, ""},
        {"no", Kind::No, ""},
        {"cancel", Kind::Cancel, ""},
        {"printsetup out.pdf", Kind::PrintSetup, "out.pdf"},
        {"font Arial 12 - #000000", Kind::Font, ""},
    };
    for (const auto& c : good) {
        const std::optional<Answer> answer = parseAnswer(QString::fromUtf8(c.text));
        ASSERT_TRUE(answer) << c.text;
        EXPECT_EQ(answer->kind, c.kind) << c.text;
        EXPECT_EQ(answer->path, QString::fromUtf8(c.path)) << c.text;
    }
    // Refused: words after yes, open or printsetup with no path, a font without a face, size 0, an
    // unknown style, an empty style after "+", a colour given by name.
    for (const char* bad : {"", "maybe", "yes please", "open", "printsetup", "font 12 - #000000",
                            "font Arial 0 - #000000", "font Arial 12 heavy #000000",
                            "font Arial 12 bold+ #000000", "font Arial 12 - red"})
        EXPECT_FALSE(parseAnswer(QString::fromUtf8(bad))) << bad;
}

TEST(PadScript, WritesJsonStringsAndNumbers) {
    EXPECT_EQ(jsonString(QStringLiteral("a\"b\\c\nd\te\x01\u00e9")),
              "\"a\\\"b\\\\c\\nd\\te\\u0001\u00e9\"");
    EXPECT_EQ(jsonNumber(10), "10");
    EXPECT_EQ(jsonNumber(8.25), "8.25");
    EXPECT_EQ(jsonArray({}), "[]");
    // Keys keep the order they were added, "b" before "a", and values go in as given, unquoted.
    EXPECT_EQ(JsonObject().add("b", "1").add("a", jsonArray({"2", "3"})).text(),
              "{\"b\":1,\"a\":[2,3]}");
}

} // namespace
