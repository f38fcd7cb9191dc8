#include "platform/testing/QtPrinters.h"
#include "updater/tests/UpdateRunFixture.h"

#include <gtest/gtest.h>

// The runner's rules on scripts of the test's own: which failures skip the
// rest of a script, which are ignored, which abandon the whole revision.

namespace {

using updater::TRunOutcome;
using updater::test::UpdateRunFixture;

class SkipRulesTest : public UpdateRunFixture {
protected:
    void SetUp() override
    {
        UpdateRunFixture::SetUp();
        // Only the scripts written here.
        for (int index = 1; index <= embedded.ScriptCount(); ++index)
            items.remove(updater::TRevisionItems::ScriptName(index));
        execute({QStringLiteral("CREATE TABLE BASIC.試験表 (番号 NUMBER(5) NOT NULL, 名称 VARCHAR2(20 CHAR),"
                                " CONSTRAINT BASIC_試験表_PK PRIMARY KEY (番号))")});
    }

    QStringList numbers() { return rows(QStringLiteral("select 番号 from BASIC.試験表 order by 番号")); }

    static QString insert(int number) { return QStringLiteral("insert into BASIC.試験表 (番号) values (%1)\n/\n").arg(number); }
};

TEST_F(SkipRulesTest, EachFailureCodeHasItsRule)
{
    // 942: ignored, the script goes on.
    items.setScript(1, insert(1) + QStringLiteral("update BASIC.存在しない表 set 列 = 1\n/\n") + insert(2));
    // 1: the rest of the script is skipped, the next script runs.
    items.setScript(2, insert(3) + insert(3) + insert(4));
    // 1430: the same.
    items.setScript(3, QStringLiteral("alter table BASIC.試験表 add (備考 VARCHAR2(10))\n/\n"
                                      "alter table BASIC.試験表 add (備考 VARCHAR2(10))\n/\n")
                           + insert(5));
    // 955: the same.
    items.setScript(4, QStringLiteral("CREATE TABLE BASIC.試験表 (番号 NUMBER(5))\n/\n") + insert(6));
    items.setScript(5, insert(7));

    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("7")}));
    // Each script's line says what the rules left out; a script whose first statement
    // found its work done was applied before.
    EXPECT_EQ(display.log.mid(1, 5),
              (QStringList{QStringLiteral("SQL1は正常に適用されました（1文をスキップしました）。 OK"),
                           QStringLiteral("SQL2は正常に適用されました（残りの文は適用済みのためスキップしました）。 OK"),
                           QStringLiteral("SQL3は正常に適用されました（残りの文は適用済みのためスキップしました）。 OK"),
                           QStringLiteral("SQL4は適用済みのためスキップしました。 -"),
                           QStringLiteral("SQL5は正常に適用されました。 OK")}));
    // The statement bar ends full for every script, a skipped rest included.
    EXPECT_EQ(display.statements[1], qMakePair(3, 3));
    EXPECT_EQ(display.statements[0], qMakePair(3, 3));
    // The column added by the first statement of script 3 is there, with characters as its unit.
    EXPECT_EQ(rows(QStringLiteral("select count(備考) from BASIC.試験表")), QStringList{QStringLiteral("0")});
}

TEST_F(SkipRulesTest, AnyOtherFailureRollsBackEveryScriptAlreadyReported)
{
    items.setScript(1, insert(1));
    items.setScript(2, insert(2) + QStringLiteral("update BASIC.試験表 set 無い列 = 3\n/\n") + insert(4));
    items.setScript(3, insert(5));
    EXPECT_EQ(apply(), TRunOutcome::RolledBack);
    EXPECT_TRUE(numbers().isEmpty());
    EXPECT_EQ(display.log, (QStringList{QStringLiteral("■パッチの適用を開始します。"), QStringLiteral("SQL1は正常に適用されました。 OK"),
                                        QStringLiteral("SQL2は正常に適用できませんでした。 ×")}));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00904")));
}

TEST_F(SkipRulesTest, ScriptSyntaxDroppedLinesTerminatorsAndTrailingText)
{
    items.setScript(1, QStringLiteral("/* 見出し：この行は送られない\n"
                                      "insert into BASIC.試験表 (番号, 名称)\n"
                                      "/* values (99, '送られない')\n"
                                      "-- 注記の行は文の一部\n"
                                      "values (1, 'a:b & c')\n"
                                      "   /   \n"
                                      "insert into BASIC.試験表 (番号) values (2)\n"
                                      "//\n"
                                      "/\n"
                                      "insert into BASIC.試験表 (番号) values (3)\n"));
    ASSERT_EQ(apply(), TRunOutcome::RolledBack);
    // "//" is no terminator: it went into the second statement, which failed.
    EXPECT_TRUE(numbers().isEmpty());

    items.setScript(1, QStringLiteral("/* 見出し：この行は送られない\n"
                                      "insert into BASIC.試験表 (番号, 名称)\n"
                                      "/* values (99, '送られない')\n"
                                      "-- 注記の行は文の一部\n"
                                      "values (1, 'a:b & c')\n"
                                      "   /   \n"
                                      "insert into BASIC.試験表 (番号) values (2)\n"
                                      "/\n"
                                      "insert into BASIC.試験表 (番号) values (3)\n"));
    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    EXPECT_EQ(rows(QStringLiteral("select 番号 || ':' || nvl(名称, '-') from BASIC.試験表 order by 番号")),
              (QStringList{QStringLiteral("1:a:b & c"), QStringLiteral("2:-")}));
}

TEST_F(SkipRulesTest, AStatementThatIsOnlyBlankLinesEndsTheRun)
{
    items.setScript(1, insert(1) + QStringLiteral("\n   \n/\n") + insert(2));
    EXPECT_EQ(apply(), TRunOutcome::RolledBack);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("実行するSQLがありません。"));
    EXPECT_TRUE(numbers().isEmpty());
}

TEST_F(SkipRulesTest, AStatementIsSentAsWrittenWithoutParameters)
{
    items.setScript(1, insert(1) + QStringLiteral("insert into BASIC.試験表 (番号) values (:番号)\n/\n"));
    EXPECT_EQ(apply(), TRunOutcome::RolledBack);
    EXPECT_TRUE(numbers().isEmpty());
}

TEST_F(SkipRulesTest, TheFirstMissingNumberEndsTheScripts)
{
    items.setScript(1, insert(1));
    items.setScript(3, insert(3));
    ASSERT_EQ(apply(), TRunOutcome::Applied);
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(display.scripts, qMakePair(1, 1));
}

TEST_F(SkipRulesTest, ARevisionWithoutScriptsStillInstallsTheLibrary)
{
    ASSERT_EQ(apply(), TRunOutcome::Applied);
    EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("new library 62"));
    EXPECT_EQ(updater::test::readFile(backupPath()), QByteArray("old library"));
}

TEST_F(SkipRulesTest, WithoutAnInstalledLibraryTheNewOneIsInstalledAndNothingIsBackedUp)
{
    QFile::remove(libraryPath());
    items.setScript(1, insert(1));
    ASSERT_EQ(apply(), TRunOutcome::Applied);
    EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("new library 62"));
    EXPECT_FALSE(QFileInfo::exists(backupPath()));
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1")});
}

} // namespace
