/*
 * Tests the help viewer. readGuide accepts a file only when its bytes read as text or HTML, and
 * showFile shows a "Help is not available" text when they do not. QtDialogs::showHelp opens one
 * HelpViewer as a child of the main window, placed beside it by placement::besideWindow, and a
 * second call reuses that viewer. The viewer can be closed from the keyboard.
 */
#include "widgets/dialogs.h"
#include "widgets/helpviewer.h"
#include "widgets/placement.h"
#include "widgets/qtdialogs.h"

#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct GuideCase {
    const char* name;
    QByteArray bytes;
    bool isGuide;
};

// Each case is written to a temporary file. HTML may declare its own code page, and plain text
// with tabs, CR/LF and a form feed counts as a guide. Undeclared non-UTF-8 bytes, binary data and
// other control characters do not.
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

// A declined file must make the viewer show the unavailable text. An accepted one must decode so
// that its text contains é.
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

// Both an empty path and a path that cannot exist give no guide.
TEST(ReadGuide, AMissingFileIsNoGuide) {
    EXPECT_FALSE(HelpViewer::readGuide({}));
    EXPECT_FALSE(HelpViewer::readGuide(QStringLiteral("/proc/no/brimola.hlp")));
}

// The viewer sits right of the window with their tops aligned, at exactly the spot that
// besideWindow computes. The second showHelp adds no second viewer.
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
    EXPECT_EQ(viewer->frameGeometry(),
              placement::besideWindow(window.frameGeometry(), viewer->frameGeometry().size(),
                                      window.screen()->availableGeometry()));
    dialogs.showHelp({});
    EXPECT_EQ(window.findChildren<HelpViewer*>().size(), 1);
    viewer->close();
}

// With no room for its full width on either side, the guide opens narrower on a side that has a
// readable width, rather than over the window.
TEST(HelpWindow, OpensNarrowerBesideTheWindowWhereASideHasAReadableWidth) {
    QWidget window;
    const QRect screen = window.screen()->availableGeometry();
    // The window leaves 420 pixels free on the left and less than 100 on the right. The viewer
    // therefore goes left, from the screen edge up to the window, at least ReadableWidth wide but
    // narrower than 640.
    window.setGeometry(screen.left() + 420, screen.top() + 50, screen.width() - 520, 200);
    window.show();
    QtDialogs dialogs(&window);
    // The callback gives the rectangle the viewer must not cover.
    dialogs.setHelpKeepsClear([&window] { return window.frameGeometry(); });
    dialogs.showHelp({});
    HelpViewer* viewer = window.findChild<HelpViewer*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->frameGeometry().right() + 1, window.frameGeometry().left());
    EXPECT_EQ(viewer->frameGeometry().left(), screen.left());
    EXPECT_GE(viewer->width(), HelpViewer::ReadableWidth);
    EXPECT_LT(viewer->width(), 640);
    viewer->close();
}

TEST(HelpWindow, EscapeAndCtrlWCloseIt) {
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        QWidget window;
        window.show();
        QtDialogs dialogs(&window);
        dialogs.showHelp({});
        const QPointer<HelpViewer> viewer = window.findChild<HelpViewer*>();
        ASSERT_TRUE(viewer);
        // Either key must close the viewer. The QPointer becomes null if closing also deleted it.
        QTest::keyClick(viewer, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(!viewer || !viewer->isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

} // namespace
