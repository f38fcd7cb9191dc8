// The host context: session switching, system rows, module and sub-session names, the
// key filled from the context, and the data types' services on it.

#include "TestHost.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXModuleLoad.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/os/InstallationHome.h"
#include "platform/rtl/DateTime.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test gets a host of its own. The context is a reference into that host, so the host has to
// be declared first.
class FuncParamTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    TFuncParam& context = host.context();
};

TEST_F(FuncParamTest, StartSessionMakesTheHostsSessionCurrentUntilEndSession)
{
    // A module's own session is current before the call, so the checks after endSession can tell
    // restoring the earlier session from merely clearing it.
    db::SessionList moduleSessions;
    db::Session& moduleSession = moduleSessions.addSession(QStringLiteral("SUB1"));
    SetCurrentSessions(&moduleSessions, &moduleSession);

    context.StartSession();
    EXPECT_EQ(CurrentSessions(), context.clSessions);
    EXPECT_EQ(CurrentSession(), context.clSession);
    EXPECT_EQ(CurrentSession()->findDatabase(context.reDBConnectInfo.stBDE_DATABASENAME), &host.database());
    context.endSession();
    EXPECT_EQ(CurrentSessions(), &moduleSessions);
    EXPECT_EQ(CurrentSession(), &moduleSession);
    // The session list is local to this test, so the current pointers are cleared before it is
    // destroyed.
    SetCurrentSessions(nullptr, nullptr);
}

TEST_F(FuncParamTest, SystemUseTestsTheRowOfTheSystemTable)
{
    host.loadSchema(QStringLiteral("BASIC"));
    // Only the pair 30 and 1 exists. Asking for 30 and 2 must fail, which shows that the sequence
    // number takes part in the test and not the system code alone.
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (30, 1)"));
    EXPECT_TRUE(context.IsSystemUse(&host.query(), 30, 1));
    EXPECT_FALSE(context.IsSystemUse(&host.query(), 30, 2));
    // The caller's query is only borrowed: it is closed again after the check, even when no row
    // was found.
    EXPECT_FALSE(host.query().isActive());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(FuncParamTest, SystemUseIsFalseAfterTheMessageWhenTheTableCannotBeRead)
{
    // The table name is one that does not exist, so the read itself fails. That gives the same
    // false as a missing row, but with exactly one message, where a missing row gives none.
    context.stSystemTable = QStringLiteral("無い表");
    EXPECT_FALSE(context.IsSystemUse(&host.query(), 30, 1));
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("データベースエラーです。")));
}

TEST_F(FuncParamTest, ModuleAndSubSessionNames)
{
    context.stModulePath = QStringLiteral("/opt/tessivane/modules/claimissue.dll");
    EXPECT_EQ(context.GetModuleName(), QStringLiteral("claimissue"));
    // Only the last suffix is removed and the front of the name stays: libclaim.lists.so becomes
    // libclaim.lists.
    context.stModulePath = QStringLiteral("/opt/tessivane/modules/libclaim.lists.so");
    EXPECT_EQ(context.GetModuleName(), QStringLiteral("libclaim.lists"));

    // The sub-session name is built from the counter, so the expected names hold only when
    // counting starts at 0: one increment gives SUB1, the next SUB2.
    ASSERT_EQ(context.inSubSessionCount, 0);
    context.IncSubSessionCount();
    EXPECT_EQ(context.GetSubSessionName(), QStringLiteral("SUB1"));
    context.IncSubSessionCount();
    EXPECT_EQ(context.GetSubSessionName(), QStringLiteral("SUB2"));

    context.stTitle = QStringLiteral("請求書発行");
    context.stSavedTitle = QStringLiteral("メニュー");
    context.RestoreCurrentText();
    EXPECT_EQ(context.stTitle, QStringLiteral("メニュー"));
}

TEST_F(FuncParamTest, ShowParamFillsTheKeyFromTheContext)
{
    host.loadSchema(QStringLiteral("BASIC"));
    // Two rows have to be followed to fill the office part of the key: service office 5 names
    // office 20, and the row of office 20 names operator 300. The context itself supplies only the
    // 5.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業者ＣＤ) values (20, 300)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) "
                            "values (5, 'ひまわり訪問介護', 110, 20)"));
    context.stRiyosyaID = QStringLiteral("0000123********");
    context.stRiyosyaName = QStringLiteral("髙橋 一郎");
    context.inSyokuinCD = 501;
    context.stSyokuinName = QStringLiteral("佐藤 花子");
    context.inKikanCD = 5;
    context.inUnyoGroupID = 3;
    context.inUnyoProjectID = 4;
    context.inRirekiNO = 2;
    // The user number 10 expected in the key comes from this sign-in, which lasts until the end of
    // the test. The staff code 501 is the same as the one set on the context above.
    const testhost::SignedIn signedIn(host, 10, 501);

    TZXOpenKey key;
    // Today is read once, so that the month date and both ends of the range are compared with the
    // same day.
    const rtl::TDateTime today = rtl::today();
    context.SetShowParam(&key);
    EXPECT_EQ(key.ZXRiyosyaID()->Text(), QStringLiteral("0000123********"));
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaName(), QStringLiteral("髙橋 一郎"));
    EXPECT_EQ(key.ZXSyokuinID()->SyokuinID(), 501);
    EXPECT_EQ(key.ZXSyokuinID()->SyokuinName(), QStringLiteral("佐藤 花子"));
    EXPECT_EQ(key.ZXKikanID()->KikanID(), 5);
    EXPECT_EQ(key.ZXKikanID()->KikanName(), QStringLiteral("ひまわり訪問介護"));
    EXPECT_EQ(key.ZXKikanID()->JigyosyaCD(), 300);
    EXPECT_EQ(key.ZXKikanID()->JigyosyoCD(), 20);
    EXPECT_EQ(key.ZXKikanID()->SigenCD(), 110);
    EXPECT_EQ(key.ZXMonthDate()->Date(), today);
    EXPECT_EQ(key.ZXDateRange()->FrDate()->Date(), zx::firstDayOfMonth(today));
    // The range ends on the last day of the month, computed as the first of the next month less
    // one day. For a day in February 2024 that is 1 March minus 1, which is 29 February.
    EXPECT_EQ(key.ZXDateRange()->ToDate()->Date(), zx::addMonths(zx::firstDayOfMonth(today), 1) - 1);
    EXPECT_EQ(key.ZXUnyoGroupID()->Number(), 3);
    EXPECT_EQ(key.ZXUnyoProjectID()->Number(), 4);
    EXPECT_EQ(key.ZXRirekiNO()->Number(), 2);
    EXPECT_EQ(key.ZXUserID()->Number(), 10);

    context.SetShowParam(nullptr); // nothing to fill
}

TEST_F(FuncParamTest, OfficeInfoLeavesTheIdWhenTheTablesCannotBeRead)
{
    TZXKikanID id;
    id.SetKikanID(5);
    id.SetKikanName(QStringLiteral("前の名前"));
    // No schema is loaded in this test, so the read fails. One message is shown and the name set
    // before the call stays, instead of being blanked.
    context.GetOfficeInfo(&id);
    EXPECT_EQ(id.KikanName(), QStringLiteral("前の名前"));
    EXPECT_EQ(host.messages().messages().size(), 1u);

    // Without a query the call gives up silently: the message count is still the 1 left by the
    // failed read above.
    context.clQuery1 = nullptr;
    context.GetOfficeInfo(&id);
    EXPECT_EQ(host.messages().messages().size(), 1u);
}

TEST_F(FuncParamTest, CloseDBRollsBackAndClosesTheSharedQueries)
{
    // The table is created before the transaction starts and the row is inserted inside it, so
    // after the rollback the table can still be counted and holds 0 rows.
    host.run(QStringLiteral("create table TEST.表 (ID number(5))"));
    host.database().startTransaction();
    host.run(QStringLiteral("insert into TEST.表 values (1)"));
    context.clQuery2->setSql(QStringLiteral("select * from TEST.表"));
    // The query is left open on purpose, so that its closing by ZXCloseDB can be observed.
    context.clQuery2->open();
    context.ZXCloseDB();
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_FALSE(context.clQuery2->isActive());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.表")), QStringLiteral("0"));
}

TEST_F(FuncParamTest, OracleVersionComesFromTheInstallFile)
{
    // The version is read when a context is constructed, so each check builds a temporary one.
    // Before the test has written the install file the value is 0.
    EXPECT_EQ(TFuncParam().inOracleVersion, 0);
    const QString path = os::installationFile(QStringLiteral("ZXInstall.inf"));
    // Each call replaces the whole file. The QFile is closed when the lambda returns, so the text
    // is on disk before the next context reads it.
    const auto write = [&](const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("[Install]\r\nORAVER=11\r\n");
    EXPECT_EQ(TFuncParam().inOracleVersion, 11);
    // A value that is not a number gives 0, the same as no setting.
    write("[Install]\r\nORAVER=x\r\n");
    EXPECT_EQ(TFuncParam().inOracleVersion, 0);
    // The file lies in the installation folder, outside this fixture, so it is removed to keep
    // contexts built by later tests from reading it.
    QFile::remove(path);
}

// Adds installed core services to the host. The guard is declared after the services, so it is
// destroyed first and the services are no longer installed when they go. The host of the base
// class outlives both.
class HostCoreServicesTest : public FuncParamTest {
protected:
    HostCoreServices services;
    const zx::ScopedCoreServices installed{services};
};

TEST_F(HostCoreServicesTest, IdentifiersReadTheirMastersThroughTheHostQuery)
{
    host.loadSchema(QStringLiteral("BASIC"));
    // The stored family name ends in a space, yet the expected full name has just one space
    // between its parts. The recipient below has no such trailing space and is expected to read
    // the same way.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 性別, 資格ID) "
                            "values (501, '佐藤 ', '花子', '2', 7)"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000123********', '髙橋', '一郎')"));
    // Two certification periods follow each other: the first runs to 2024/03/31 with care level
    // code 21, the second starts on 2024/04/01 with code 23 and has no end date.
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了, "
                            "二次要介護区分ＣＤ) values ('0000123********', 1, to_date('2023/04/01'), to_date('2024/03/31'), 21)"));
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了, "
                            "二次要介護区分ＣＤ) values ('0000123********', 2, to_date('2024/04/01'), null, 23)"));

    TZXSyokuinID staff;
    staff.SetSyokuinID(501);
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(staff.SyokuinName(), QStringLiteral("佐藤 花子"));
    EXPECT_EQ(staff.SikakuID(), QStringLiteral("7"));

    TZXRiyosyaID recipient;
    recipient.SetRiyosyaID(QStringLiteral("0000123"));
    // The date chooses the period: 15 January 2024 lies in the first one and gives 21.
    ASSERT_TRUE(recipient.LoadFromDB2(rtl::encodeDate(2024, 1, 15)));
    EXPECT_EQ(recipient.RiyosyaName(), QStringLiteral("髙橋 一郎"));
    EXPECT_EQ(recipient.YokaigoKbnID(), 21);
    // The same object is loaded again for 15 January 2025. The period with the null end counts as
    // still running, and its 23 replaces the earlier 21.
    ASSERT_TRUE(recipient.LoadFromDB2(rtl::encodeDate(2025, 1, 15)));
    EXPECT_EQ(recipient.YokaigoKbnID(), 23);
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_F(HostCoreServicesTest, FailedReadIsShownAndReportedAsFalse)
{
    // The staff table does not exist here, since no schema is loaded. The failure reaches the user
    // as one message and the caller as false, not as an exception.
    TZXSyokuinID staff;
    staff.SetSyokuinID(501);
    EXPECT_FALSE(staff.LoadFromDB());
    EXPECT_EQ(host.messages().messages().size(), 1u);
}

TEST_F(HostCoreServicesTest, StaffAndWarningsComeFromTheContext)
{
    EXPECT_EQ(services.loginStaffCode(), 501);
    services.showWarning(QStringLiteral("クラスの型が一致しません"));
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Warning);
    EXPECT_EQ(host.messages().lastMessage().caption, QStringLiteral("Tessivane"));

    // The services look up the global context at each call, so taking it away takes effect at
    // once: the staff code becomes -1 and a load fails. The pointer is put back before the fixture
    // is torn down.
    TFuncParam* current = gFuncParam;
    gFuncParam = nullptr;
    EXPECT_EQ(services.loginStaffCode(), -1);
    TZXSyokuinID staff;
    staff.SetSyokuinID(501);
    EXPECT_FALSE(staff.LoadFromDB());
    gFuncParam = current;
}

// The saves of a call are stamped with whoever is signed in to its host context: the
// menu object's current user and the context's staff member; -1 when nobody is.
TEST_F(HostCoreServicesTest, SavesAreStampedWithWhoIsSignedInToTheContext)
{
    EXPECT_EQ(zx::stampUserID(), -1) << "no menu object";
    TTessivaneAppEx menu;
    context.clMenu = &menu;
    EXPECT_EQ(zx::stampUserID(), -1) << "no current user";
    // Having a user object is not enough. Until its ID has a number, the login still counts as
    // nobody and gives -1.
    menu.SetUser(std::make_unique<TZXUser>());
    EXPECT_EQ(context.LoginUserID(), -1) << "a user without ID";
    menu.User()->UserID()->SetNumber(12);
    EXPECT_EQ(context.LoginUserID(), 12);
    EXPECT_EQ(zx::stampUserID(), 12);
    EXPECT_EQ(zx::stampStaffCode(), 501);
    // The menu is detached before the scoped sign-in below, so the 44 cannot come from it and the
    // context is back to having nobody signed in.
    context.clMenu = nullptr;
    {
        // The sign-in holds for this block only. On leaving it the user falls back to -1 and the
        // staff code to the context's earlier 501.
        const testhost::SignedIn signedIn(host, 44, 610);
        EXPECT_EQ(zx::stampUserID(), 44);
        EXPECT_EQ(zx::stampStaffCode(), 610);
    }
    EXPECT_EQ(zx::stampUserID(), -1);
    EXPECT_EQ(zx::stampStaffCode(), 501);

    TFuncParam* current = gFuncParam;
    gFuncParam = nullptr;
    EXPECT_EQ(zx::stampUserID(), -1);
    EXPECT_EQ(zx::stampStaffCode(), -1);
    gFuncParam = current;
}

// The host's context hands the settings the calculation reads to the host's master
// object (the other calls of its link are the menu's, tested with the signed-in user).
TEST_F(FuncParamTest, TheEnvironmentSettingsGoToTheHostsMasterObject)
{
    // The context reaches the master object through the loader. Both are locals, so the context's
    // pointer to the loader is cleared at the end of the test.
    TMasterInfo master;
    TMasterLoader loader;
    loader.MasterInfo = &master;
    context.clMasterLoader = &loader;
    TZXKankyoSet settings;
    // The texts 2, 1 and 2 are each the opposite of the defaults 1, 2 and 1 checked further down,
    // so a setting that was not passed on would show in both rounds.
    settings.RiyohyoFukusiMeisai->SetText(QStringLiteral("2"));
    settings.AddKyotakuKanriSido->SetText(QStringLiteral("1"));
    settings.BeppyoGendoGaiDispKbn->SetText(QStringLiteral("2"));
    context.ApplyKankyoSetToMasters(settings);
    EXPECT_EQ(master.FukuyoMeisai, 2);
    EXPECT_EQ(master.KyotakuRyoyoKisai, 1);
    EXPECT_EQ(master.BeppyoGendogai, 2);
    // Texts that are no numbers give the defaults.
    settings.RiyohyoFukusiMeisai->SetText(QString());
    settings.AddKyotakuKanriSido->SetText(QString());
    settings.BeppyoGendoGaiDispKbn->SetText(QString());
    context.ApplyKankyoSetToMasters(settings);
    EXPECT_EQ(master.FukuyoMeisai, 1);
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    EXPECT_EQ(master.BeppyoGendogai, 1);
    context.clMasterLoader = nullptr;
}

// A module's data types read their rows through the host once the module is loaded,
// without anyone installing services; services installed before stay.
TEST_F(FuncParamTest, ALoadedModuleReadsItsDataTypesThroughTheHost)
{
    // Removes any installed services and keeps the previous ones, so that the module load starts
    // with none and the earlier state can be restored at the end.
    zx::CoreServices* const before = zx::installCoreServices(nullptr);
    ZXModuleLoad();
    EXPECT_EQ(zx::coreServices().loginStaffCode(), context.inSyokuinCD);
    // The staff code is changed after the load and the new value is seen at once: the services
    // read the live context and keep no copy.
    context.inSyokuinCD = 777;
    EXPECT_EQ(zx::coreServices().loginStaffCode(), 777);

    HostCoreServices own;
    // With services already present, a further module load must leave them alone, which is checked
    // by address. They are local, so the earlier ones are put back before the test returns.
    zx::installCoreServices(&own);
    ZXModuleLoad();
    EXPECT_EQ(&zx::coreServices(), &own);
    zx::installCoreServices(before);
}

} // namespace
