// Names from outside (database rows, files) never lead out of the folder they name
// something in.

#include "platform/os/ContainedPath.h"

#include <gtest/gtest.h>

namespace {

// Dots are refused only as a whole name: "a..b" and ".hidden" pass, "." and ".." do not. A colon
// is refused after a single letter, as in "C:" or "a:b", while "note:1.txt" passes.
TEST(ContainedPathTest, APlainNameIsOneNameWithoutSeparatorsOrDots)
{
    for (const char* name : {"VisitSend.so", "記録.xml", "a..b", ".hidden", "{0F1E2D3C-4B5A}", "note:1.txt", "x y"})
        EXPECT_TRUE(os::isPlainName(QString::fromUtf8(name))) << name;
    for (const char* name : {"", ".", "..", "../escaped.txt", "sub/file", "sub\\file", "/etc/passwd", "\\share",
                             "C:", "c:evil.dll", "a:b", "a\nb", "a\tb"})
        EXPECT_FALSE(os::isPlainName(QString::fromUtf8(name))) << name;
}

TEST(ContainedPathTest, AFolderIsARelativePathOfPlainNames)
{
    // The empty folder is accepted and stands for the root itself, as the pathBelow test shows.
    for (const char* folder : {"", "helpers", "パッケージ外/{0F1E2D3C-4B5A}", "a/b/c"})
        EXPECT_TRUE(os::isRelativeFolder(QString::fromUtf8(folder))) << folder;
    // Paths are refused, not tidied up: "a/./b" would stay inside and still fails, and "a//b" and
    // "a/" fail for the empty name they contain.
    for (const char* folder : {"/", "/srv/programs", "パッケージ外/../../victim", "..", "a/./b", "a//b", "a/",
                               "a\\..\\b", "C:/programs"})
        EXPECT_FALSE(os::isRelativeFolder(QString::fromUtf8(folder))) << folder;
}

TEST(ContainedPathTest, AnArchiveEntryUnpacksBelowItsFolder)
{
    // Unlike a folder, an entry may end in one slash, as "lib/" does; an empty name in the middle,
    // as in "lib//x", is still refused.
    for (const char* entry : {"carecalc.so", "lib/", "lib/carecalc.so"})
        EXPECT_TRUE(os::isArchiveEntryName(QString::fromUtf8(entry))) << entry;
    for (const char* entry : {"", "/", "../x", "lib/../../x", "/etc/cron.d/x", "lib\\..\\x", "lib//x"})
        EXPECT_FALSE(os::isArchiveEntryName(QString::fromUtf8(entry))) << entry;
}

TEST(ContainedPathTest, APathIsBuiltBelowTheRootOrNotAtAll)
{
    // The root's trailing slash must not be doubled in the result.
    EXPECT_EQ(os::pathBelow(QStringLiteral("/opt/tv/"), QStringLiteral("helpers"), QStringLiteral("h.so")),
              QStringLiteral("/opt/tv/helpers/h.so"));
    EXPECT_EQ(os::pathBelow(QStringLiteral("/opt/tv"), QString(), QStringLiteral("h.so")), QStringLiteral("/opt/tv/h.so"));
    // An empty root gives a relative path; a leading slash here would point at the file system's
    // root.
    EXPECT_EQ(os::pathBelow(QString(), QStringLiteral("helpers"), QStringLiteral("h.so")), QStringLiteral("helpers/h.so"));
    EXPECT_FALSE(os::pathBelow(QStringLiteral("/opt/tv"), QString(), QStringLiteral("../../../escaped.txt")));
    EXPECT_FALSE(os::pathBelow(QStringLiteral("/opt/tv"), QStringLiteral("../x"), QStringLiteral("h.so")));
    // An absolute folder neither replaces the root nor is joined to it; there is no result at all.
    EXPECT_FALSE(os::pathBelow(QStringLiteral("/opt/tv"), QStringLiteral("/tmp"), QStringLiteral("h.so")));
}

} // namespace
