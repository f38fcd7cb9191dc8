#include "platform/testing/QtPrinters.h"
#include "updater/Routine.h"
#include "updater/tests/UpdateRunFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using updater::TRunOutcome;
using updater::test::readFile;
using updater::test::UpdateRunFixture;

const QString ApplyQuestion = QStringLiteral("パッチを適用しますか？\r\n\r\n※お客様のBuild番号は 62 です。");

QStringList okLog(int scripts)
{
    QStringList log{QStringLiteral("■パッチの適用を開始します。")};
    for (int index = 1; index <= scripts; ++index)
        log << QStringLiteral("SQL%1は正常に適用されました。 OK").arg(index);
    return log << QStringLiteral("DLLは正常に適用されました。 OK") << QStringLiteral("■パッチは正常に適用されました。");
}

// ---- the revision on a fresh database ------------------------------------------------

class RevisionTest : public UpdateRunFixture {
protected:
    void SetUp() override
    {
        UpdateRunFixture::SetUp();
        // Data the revision converts: a certification valid across the change,
        // a recipient's addition that is replaced, a plan line of April, the
        // old regional class and external-use limit, and the server's row.
        execute({QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
                                " 有効期間開始, 有効期間終了, 訪問通所限度基準額) values ('T000001', 3, to_date('2020/10/01'), 2, 5,"
                                " to_date('2020/10/01'), to_date('2022/09/30'), 26931)"),
                 QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
                                " 有効期間開始, 有効期間終了) values ('T000002', 1, to_date('2019/04/01'), 1, 3,"
                                " to_date('2019/04/01'), to_date('2021/03/31'))"),
                 QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号) values"
                                " ('T000001', to_date('2020/10/01'), 131016, '0012345678')"),
                 QStringLiteral("insert into BASIC.M区分支給限度基準額 (要介護状態区分ＣＤ, 適用開始日, 区分支給限度目安) values"
                                " (5, to_date('2021/04/01'), 27048)"),
                 QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日)"
                                " values ('T000001', 15, 1, 9001, to_date('2020/04/01'))"),
                 QStringLiteral("insert into CAREPLAN.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                " 開始時間枝番, データ区分, 算定項目ＣＤ) values ('T000001', to_date('2021/04/05'), 15, 1, 900, 1, '1', 9001)"),
                 QStringLiteral("insert into CAREPLAN.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                " 開始時間枝番, データ区分, 算定項目ＣＤ) values ('T000001', to_date('2021/03/29'), 15, 1, 900, 1, '1', 9001)"),
                 QStringLiteral("insert into BASIC.M市町村別地域区分 (市町村ＣＤ, 適用開始日, 地域区分ＣＤ) values (131016, to_date('2015/04/01'), 1)"),
                 QStringLiteral("insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 上限単位数) values (3, to_date('2019/10/01'), 16355)"),
                 QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバーGUID, 介護マスタ読込日) values ('{S}', to_date('2021/03/01'))")});
    }
};

TEST_F(RevisionTest, AFreshDatabaseTakesEveryScriptTheMarkersAndTheLibrary)
{
    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));

    const int scripts = items.ScriptCount();
    EXPECT_EQ(display.log, okLog(scripts));
    EXPECT_EQ(messageTexts(), (QStringList{ApplyQuestion, QStringLiteral("パッチは正常に適用されました。")}));
    EXPECT_EQ(display.scripts, qMakePair(scripts, scripts));
    ASSERT_EQ(int(display.statements.size()), scripts);
    for (int index = 0; index < scripts; ++index)
        EXPECT_EQ(display.statements[index].first, display.statements[index].second) << "every statement of SQL" << index + 1;
    EXPECT_EQ(display.running, (std::vector<bool>{true, false}));

    // Every marker of the revision, beside the previous revision's.
    EXPECT_EQ(rows(QStringLiteral("select SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO from BASIC.UPDATEBROCK"
                                  " order by SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO")),
              (QStringList{QStringLiteral("10|1|65|1"), QStringLiteral("10|1|65|2"), QStringLiteral("10|1|65|3"),
                           QStringLiteral("10|1|66|5"), QStringLiteral("10|1|66|7"), QStringLiteral("10|1|66|9"),
                           QStringLiteral("10|1|66|19"), QStringLiteral("30|1|42|1"), QStringLiteral("100|1|39|1"),
                           QStringLiteral("999|1|78|10"), QStringLiteral("999|1|78|11")}));

    // New master rows, a new column with its values, conversions of existing rows.
    EXPECT_EQ(rows(QStringLiteral("select 市町村ＣＤ, to_char(適用開始日, 'yyyy/mm/dd'), to_char(適用終了日, 'yyyy/mm/dd'), 地域区分ＣＤ"
                                  " from BASIC.M市町村別地域区分 where 市町村ＣＤ = 131016 order by 適用開始日")),
              (QStringList{QStringLiteral("131016|2015/04/01|2021/03/31|1"), QStringLiteral("131016|2021/04/01|<null>|1")}));
    EXPECT_EQ(rows(QStringLiteral("select 連携コード from BASIC.社会資源種類マスタ where 連携コード is not null order by 連携コード")),
              (QStringList{QStringLiteral("DS21"), QStringLiteral("HH21")}));
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, ＳＥＱＮＯ, to_char(交付年月日, 'yyyy/mm/dd'), 申請種別ＣＤ, 二次要介護区分ＣＤ,"
                                  " to_char(訪問通所適用期間自, 'yyyy/mm/dd'), 訪問通所限度基準額 from BASIC.要介護認定情報履歴"
                                  " where ＩＤ番号 like 'T%' order by ＩＤ番号, ＳＥＱＮＯ")),
              (QStringList{QStringLiteral("T000001|3|2020/10/01|2|5|<null>|26931"),
                           QStringLiteral("T000001|4|2021/04/01|6|5|2021/04/01|27048"),
                           QStringLiteral("T000002|1|2019/04/01|1|3|<null>|<null>")}));
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, to_char(交付年月日, 'yyyy/mm/dd'), 被保険者番号 from BASIC.介護保険証"
                                  " where ＩＤ番号 like 'T%' order by 交付年月日")),
              (QStringList{QStringLiteral("T000001|2020/10/01|0012345678"), QStringLiteral("T000001|2021/04/01|0012345678")}));
    EXPECT_EQ(rows(QStringLiteral("select 算定項目ID, to_char(適用開始日, 'yyyy/mm/dd'), to_char(適用終了日, 'yyyy/mm/dd')"
                                  " from BASIC.RK利用者算定情報 where 利用者ID like 'T%' order by 適用開始日")),
              (QStringList{QStringLiteral("9001|2020/04/01|2021/03/31"), QStringLiteral("9101|2021/04/01|<null>")}));
    EXPECT_EQ(rows(QStringLiteral("select to_char(日付, 'mm/dd'), 算定項目ＣＤ from CAREPLAN.月間利用計画算定項目"
                                  " where ＩＤ番号 like 'T%' order by 日付")),
              (QStringList{QStringLiteral("03/29|9001"), QStringLiteral("04/05|9101")}));
    EXPECT_EQ(rows(QStringLiteral("select 要介護状態区分ＣＤ, to_char(適用開始日, 'yyyy/mm/dd'), to_char(適用終了日, 'yyyy/mm/dd'),"
                                  " 上限単位数 from BASIC.M外部利用型上限数 where 要介護状態区分ＣＤ = 3 order by 適用開始日")),
              (QStringList{QStringLiteral("3|2019/10/01|2021/03/31|16355"), QStringLiteral("3|2021/04/01|<null>|16765")}));
    EXPECT_EQ(rows(QStringLiteral("select to_char(介護マスタ読込日, 'yyyy/mm/dd') from GROUPWARE.SCサーバー情報")),
              QStringList{QStringLiteral("2019/10/01")});
    // The new certification got its event record; the temporary key columns are gone.
    EXPECT_EQ(rows(QStringLiteral("select 利用者ID, to_char(対象日, 'yyyy/mm/dd'), イベントID from GROUPWARE.REイベント記録"
                                  " where 利用者ID like 'T%'")),
              QStringList{QStringLiteral("T000001|2021/04/01|1")});
    EXPECT_EQ(rows(QStringLiteral("select 最終番号 from GROUPWARE.SC運用採番管理 where 運用グループID = 0 and 管理区分 = 1")),
              QStringList{QStringLiteral("1")});
    EXPECT_THROW(rows(QStringLiteral("select KEYイベントID from BASIC.要介護認定情報履歴")), db::DatabaseError);

    // The library of build 62 is installed; the old one waits in the dated backup.
    EXPECT_EQ(readFile(libraryPath()), QByteArray("new library 62"));
    EXPECT_EQ(readFile(backupPath()), QByteArray("old library"));
}

TEST_F(RevisionTest, ASecondRunChangesNothingAndKeepsTheFirstBackupOfTheDay)
{
    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    const QStringList afterFirst = updater::test::dumpDatabase(databasePath);

    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), afterFirst);
    const int scripts = items.ScriptCount();
    // Marked scripts stop at their marker, the others at their first duplicate row or
    // existing column: each script says it was skipped as applied before, and its
    // statement bar ends full.
    QStringList skipped{QStringLiteral("■パッチの適用を開始します。")};
    for (int index = 1; index <= scripts; ++index)
        skipped << QStringLiteral("SQL%1は適用済みのためスキップしました。 -").arg(index);
    skipped << QStringLiteral("DLLは正常に適用されました。 OK") << QStringLiteral("■パッチは正常に適用されました。");
    EXPECT_EQ(display.log, skipped);
    ASSERT_EQ(int(display.statements.size()), scripts);
    for (int index = 0; index < scripts; ++index)
        EXPECT_EQ(display.statements[index].first, display.statements[index].second) << "SQL" << index + 1;
    EXPECT_EQ(readFile(libraryPath()), QByteArray("new library 62"));
    EXPECT_EQ(readFile(backupPath()), QByteArray("old library"));
}

TEST_F(RevisionTest, AFailingStatementRollsBackEveryScriptAndLeavesTheOldLibrary)
{
    setRegistry(admin::LoginKey, QString::fromLatin1(admin::LoginPasswordValue), QStringLiteral("Secret-4711"));
    const int scripts = items.ScriptCount();
    const QString failing = QStringLiteral("update BASIC.算定項目マスタ set 存在しない列 = 1");
    items.setScript(scripts, QStringLiteral("insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 66, 19)\n/\n")
                                 + failing + QStringLiteral("\n/\n"));
    const QStringList before = updater::test::dumpDatabase(databasePath);

    EXPECT_EQ(apply(), TRunOutcome::RolledBack);
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
    EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
    EXPECT_FALSE(QFileInfo::exists(backupPath()));

    QStringList expectedLog = okLog(scripts - 1).mid(0, scripts);
    expectedLog << QStringLiteral("SQL%1は正常に適用できませんでした。 ×").arg(scripts);
    EXPECT_EQ(display.log, expectedLog);
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Warning);
    EXPECT_EQ(messages.lastMessage().text.left(messages.lastMessage().text.indexOf(QStringLiteral("ORA-00904")) + 9),
              QStringLiteral("正常にパッチが適用できませんでした。\r\nお手数をお掛けしますがヘルプデスクまでご連絡をお願い致します。\r\n\r\n"
                             "【SQL文】\r\n")
                  + failing + QStringLiteral("\r\n\r\n\r\n【エラー番号】\r\nORA-00904"));
    for (const QString& text : messageTexts())
        EXPECT_FALSE(text.contains(QStringLiteral("Secret-4711")));
    EXPECT_EQ(display.running, (std::vector<bool>{true, false}));
}

TEST_F(RevisionTest, ALibraryThatCannotBeReplacedRollsBackTheScripts)
{
    // Something that is not a file stands where the library goes.
    QFile::remove(libraryPath());
    QDir().mkpath(libraryPath());
    const QStringList before = updater::test::dumpDatabase(databasePath);

    EXPECT_EQ(apply(), TRunOutcome::RolledBack);
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
    EXPECT_EQ(display.log.last(), QStringLiteral("DLL1は正常に適用できませんでした。 ×"));
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("下記ファイルがコピーできませんでした\r\n")));
    EXPECT_TRUE(messages.lastMessage().text.contains(libraryPath()));
}

// ---- the gate -------------------------------------------------------------------------

class GateTest : public UpdateRunFixture {
protected:
    // Nothing was started: no question, no log, nothing changed.
    void expectRefused(const QString& warning)
    {
        const QStringList before = updater::test::dumpDatabase(databasePath);
        EXPECT_EQ(apply(), TRunOutcome::Refused);
        EXPECT_FALSE(asked);
        EXPECT_EQ(messageTexts(), QStringList{warning});
        EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Warning);
        EXPECT_TRUE(display.log.isEmpty());
        EXPECT_TRUE(display.running.empty());
        EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
        EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
    }

    const QString versionWarning =
        QStringLiteral("本パッチを適用できないバージョンです。\r\nB59及び令和元年10月改定パッチ適用の状態にしていただく必要がございます。\r\n"
                       "お手数をお掛けしますが、ヘルプデスクまでご連絡をお願い致します。");
};

TEST_F(GateTest, ADatabaseWithoutThePreviousPatchIsRefused)
{
    execute({QStringLiteral("delete from BASIC.UPDATEBROCK")});
    expectRefused(versionWarning);
}

TEST_F(GateTest, ABuildBelow59IsRefused)
{
    execute({QStringLiteral("update BASIC.ＺＸリリース情報 set BUILDNUMBER = 58")});
    expectRefused(versionWarning);
}

TEST_F(GateTest, ADatabaseWithoutReleaseRowReadsAsBuildZero)
{
    execute({QStringLiteral("delete from BASIC.ＺＸリリース情報")});
    expectRefused(versionWarning);
}

TEST_F(GateTest, ABuildTheRevisionHasNoLibraryForIsRefusedBeforeAnythingChanges)
{
    execute({QStringLiteral("update BASIC.ＺＸリリース情報 set BUILDNUMBER = 63")});
    items.remove(QStringLiteral("DLL_63"));
    expectRefused(QStringLiteral("お客様のBuild番号（63）に対応する計算ライブラリが本パッチに含まれていません。\r\n"
                                 "お手数をお掛けしますが、ヘルプデスクまでご連絡をお願い致します。"));
}

TEST_F(GateTest, AnUnknownConnectionIsRefused)
{
    installConfig(updater::test::configWithAliases({{QStringLiteral("OTHER"), QStringLiteral("OTHERDB")}}));
    const QStringList before = updater::test::dumpDatabase(databasePath);
    EXPECT_EQ(apply(), TRunOutcome::Refused);
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("データベースへの接続に失敗しました。"), QStringLiteral("接続先が不明です。")}));
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
}

TEST_F(GateTest, AnErrorInTheGateQueriesShowsTheStatementAndTheCode)
{
    execute({QStringLiteral("drop table BASIC.ＺＸリリース情報")});
    EXPECT_EQ(apply(), TRunOutcome::Refused);
    ASSERT_EQ(messages.messages().size(), 1u);
    const QString text = messages.lastMessage().text;
    EXPECT_TRUE(text.contains(QStringLiteral("【SQL文】\r\nselect BUILDNUMBER from BASIC.ＺＸリリース情報\r\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("【エラー番号】\r\nORA-00942")));
}

TEST_F(GateTest, AnsweringNoChangesNothing)
{
    const QStringList before = updater::test::dumpDatabase(databasePath);
    EXPECT_EQ(apply(ui::MessageAnswer::No), TRunOutcome::Refused);
    EXPECT_TRUE(asked);
    EXPECT_EQ(messageTexts(), QStringList{ApplyQuestion});
    EXPECT_EQ(messages.messages().front().kind, ui::MessageKind::Information);
    EXPECT_TRUE(display.running.empty());
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
    EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
}

// ---- each build its own library -------------------------------------------------------

class BuildArchiveTest : public UpdateRunFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BuildArchiveTest, TheDatabaseBuildSelectsItsArchive)
{
    for (const char* build : {"59", "60", "61", "62", "61_1"})
        items.set(QStringLiteral("DLL_") + QString::fromLatin1(build),
                  updater::test::zipWith(updater::CalculationLibraryFileName(), QByteArray("library of ") + build));
    execute({QStringLiteral("update BASIC.ＺＸリリース情報 set BUILDNUMBER = %1").arg(GetParam())});
    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts().join(QStringLiteral("\n---\n")));
    EXPECT_EQ(readFile(libraryPath()), QByteArray("library of ") + QByteArray::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildArchiveTest, ::testing::Values(59, 60, 61, 62),
                         [](const ::testing::TestParamInfo<int>& info) { return "Build" + std::to_string(info.param); });

class ArchiveTest : public UpdateRunFixture {};

TEST_F(ArchiveTest, ADamagedArchiveIsReportedBeforeAnythingChanges)
{
    items.set(QStringLiteral("DLL_62"), "this is no zip archive");
    const QStringList before = updater::test::dumpDatabase(databasePath);
    EXPECT_EQ(apply(), TRunOutcome::Refused);
    EXPECT_EQ(display.log, (QStringList{QStringLiteral("■パッチの適用を開始します。"), QStringLiteral("DLL1は正常に適用できませんでした。 ×")}));
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
    EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
}

TEST_F(ArchiveTest, AnArchiveWithoutTheLibraryIsReportedBeforeAnythingChanges)
{
    items.set(QStringLiteral("DLL_62"), updater::test::zipWith(QStringLiteral("readme.txt"), "no library here"));
    EXPECT_EQ(apply(), TRunOutcome::Refused);
    EXPECT_TRUE(messages.lastMessage().text.contains(updater::CalculationLibraryFileName()));
    EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
}

// An archive whose entry is not the library file in the work folder is refused
// before anything changes, and nothing is written outside the work folder.
class ArchiveEntryTest : public UpdateRunFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArchiveEntryTest, IsRefusedBeforeAnythingChanges)
{
    const QString entry = QString::fromUtf8(GetParam()).arg(updater::CalculationLibraryFileName());
    items.set(QStringLiteral("DLL_62"), updater::test::zipWith(entry, "new library 62"));
    const QStringList before = updater::test::dumpDatabase(databasePath);
    // The run's temporary folder of its own, so that what other test programs write into
    // the shared one meanwhile is not taken for what the run left behind.
    QTemporaryDir temporaryFolder;
    ASSERT_TRUE(temporaryFolder.isValid());
    const QByteArray sharedFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
    struct RestoreTemporaryFolder {
        QByteArray folder;
        ~RestoreTemporaryFolder() { folder.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", folder); }
    } restore{sharedFolder};
    ASSERT_EQ(QDir(updater::OSGetTempDir()).canonicalPath(), QDir(temporaryFolder.path()).canonicalPath());
    const QStringList temporary = QDir(updater::OSGetTempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_EQ(apply(), TRunOutcome::Refused);
    EXPECT_EQ(display.log, (QStringList{QStringLiteral("■パッチの適用を開始します。"), QStringLiteral("DLL1は正常に適用できませんでした。 ×")}));
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_EQ(updater::test::dumpDatabase(databasePath), before);
    EXPECT_EQ(readFile(libraryPath()), QByteArray("old library"));
    EXPECT_EQ(QDir(updater::OSGetTempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), temporary);
    EXPECT_FALSE(QFileInfo::exists(installRoot + QStringLiteral("20210401")));
}

std::string archiveEntryCaseName(const ::testing::TestParamInfo<const char*>& info)
{
    static const char* const names[] = {"AboveTheFolder", "AboveThroughASubfolder", "Absolute",
                                        "AFolderInPlaceOfTheLibrary", "AFolderHoldingAFile"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Entries, ArchiveEntryTest,
                         ::testing::Values("../%1", "sub/../../%1", "/%1", "%1/", "%1/inner"), archiveEntryCaseName);

} // namespace
