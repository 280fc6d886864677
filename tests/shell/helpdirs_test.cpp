#include "shell/helpdirs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(HelpDirectories, AnInstalledProgramFindsItsGuideUnderItsOwnPrefix) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath("bin");
    const QStringList dirs = helpDirectories(bin);
    ASSERT_EQ(dirs.size(), 3);
    EXPECT_EQ(dirs[0], QDir::currentPath());
    EXPECT_EQ(dirs[1], bin);
    EXPECT_EQ(dirs[2], prefix.filePath("share/zarvel"));
}

} // namespace
