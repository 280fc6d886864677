#include "widgets/dialogs.h"
#include "widgets/helpviewer.h"
#include "widgets/qtdialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct GuideCase {
    const char* name;
    QByteArray bytes;
    bool isGuide;
};

const GuideCase GuideCases[] = {
    {"Utf8Html", "<h1>Guide</h1><p>Caf\xc3\xa9 \xe2\x86\x92 notes</p>\n", true},
    {"Utf8PlainTextWithTabs", "Caf\xc3\xa9:\tEnter\r\nEscape\f\n", true},
    {"HtmlDeclaringItsCodePage",
     "<html><head><meta charset=\"windows-1252\"></head><body>Caf\xe9</body></html>", true},
    {"Latin1WithoutDeclaration", "Caf\xe9 au lait", false},
    {"OldBinaryHelpFile", QByteArray("?_\x03\x00\x1a\x01\x00\x00\xff\xff\xff\xff", 12), false},
    {"TextWithControlCharacters", "Guide\x01\x02\x1b[0m", false},
};

class ReadGuide : public testing::TestWithParam<GuideCase> {};

TEST_P(ReadGuide, TakesTextAndHtmlOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("brimola.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();
    EXPECT_EQ(HelpViewer::readGuide(path).has_value(), GetParam().isGuide);

    HelpViewer viewer;
    viewer.showFile(path);
    EXPECT_EQ(viewer.toPlainText().contains("Help is not available"), !GetParam().isGuide);
    if (GetParam().isGuide) {
        EXPECT_TRUE(viewer.toPlainText().contains(u'\u00e9'));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadGuide, testing::ValuesIn(GuideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadGuide, AMissingFileIsNoGuide) {
    EXPECT_FALSE(HelpViewer::readGuide({}));
    EXPECT_FALSE(HelpViewer::readGuide(QStringLiteral("/proc/no/brimola.hlp")));
}

TEST(HelpWindow, GoesBesideTheOwnerWhereTheScreenHasRoom) {
    const QRect wide(0, 0, 1920, 1080), small(0, 0, 1024, 768);
    const struct {
        const char* name;
        QRect owner, screen, expected;
    } cases[] = {
        {"right", {400, 200, 520, 470}, wide, {920, 200, 640, 560}},
        {"left when the right is short", {1000, 200, 520, 470}, wide, {360, 200, 640, 560}},
        {"screen's right edge otherwise", {318, 149, 506, 470}, small, {384, 149, 640, 560}},
        {"raised to stay on the screen", {400, 900, 520, 470}, wide, {920, 520, 640, 560}},
        {"no larger than the screen", {100, 100, 500, 400}, {0, 0, 600, 500}, {0, 0, 600, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpViewer::besideWindow(c.owner, {640, 560}, c.screen), c.expected) << c.name;
}

TEST(HelpWindow, OpensBesideTheMainWindowAndStaysOne) {
    QWidget window;
    window.setGeometry(10, 50, 120, 100);
    window.show();
    QtDialogs dialogs(&window);
    dialogs.showHelp({});
    const auto viewers = window.findChildren<HelpViewer*>();
    ASSERT_EQ(viewers.size(), 1);
    HelpViewer* viewer = viewers.front();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_GT(viewer->frameGeometry().left(), window.frameGeometry().right());
    EXPECT_EQ(viewer->frameGeometry().top(), window.frameGeometry().top());
    dialogs.showHelp({});
    EXPECT_EQ(window.findChildren<HelpViewer*>().size(), 1);
    viewer->close();
}

} // namespace
