/*
 * Checks where the help guide is looked for and which file names are tried: helpDirectories gives
 * the current directory, then the program's directory, then a share folder beside it.
 */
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
    // From prefix/bin the share folder is prefix/share/zarvel, one level above bin.
    EXPECT_EQ(dirs[2], prefix.filePath("share/zarvel"));
}

TEST(HelpDirectories, TheGuideInTheWindowsLanguageComesFirst) {
    EXPECT_EQ(guideNames(QString()), QStringList{"brimola.hlp"});
    EXPECT_EQ(guideNames(QStringLiteral("de")), (QStringList{"brimola_de.hlp", "brimola.hlp"}));
    // A language with a region falls back through its bare language, then the name without a
    // language.
    EXPECT_EQ(guideNames(QStringLiteral("pt_BR")),
              (QStringList{"brimola_pt_BR.hlp", "brimola_pt.hlp", "brimola.hlp"}));
}

} // namespace
