// A user's settings are kept as one XML document per user and come back as they were;
// a user of an older version without a document gets the older settings row with the
// last graph turned into a role's display settings; a last menu category that is gone
// is forgotten by the user's next save; deleting a user keeps the settings document.

#include "SystemTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Runs the settings tests once for each database engine handed in as the test parameter. A test
// typically fills a user in memory, writes it with fTransSaveToDB and reads it back through a
// second TZXUser, so the compared values have passed through the database. The user and its
// UserConfig are saved by separate calls but loaded together by the user's LoadFromDB. Direct SQL
// through host plants rows and inspects stored ones. The layout test near the end works on XML
// text alone and does without the fixture.
class UserConfigTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // The host comes first because it is what knows whether the engine can be used; skipping
        // here in SetUp also keeps the test body from running.
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // Builds the user in memory only, so 180 gives the name "u180" and no row exists until the
    // test saves it.
    std::unique_ptr<TZXUser> newUser(int userID)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        user->UserName()->SetText(QStringLiteral("u%1").arg(userID));
        return user;
    }

    // Only the ID is set before loading, so a value seen afterwards cannot be left over from the
    // object that was saved. A failed load is recorded without ending the test, and the user is
    // still returned.
    std::unique_ptr<TZXUser> loadUser(int userID)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        EXPECT_TRUE(user->LoadFromDB());
        return user;
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(UserConfigTest, TheSettingsComeBackFromTheirDocument)
{
    auto user = newUser(180);
    // A reference into the user, not a copy: the user must outlive it, and it still holds the
    // values written here when they are compared after the load.
    TZXUserConfig& config = *user->UserConfig();
    config.LastUnyoGroupID()->SetNumber(3);
    config.LastRiyosyaQuickViewSelRiyosyaID()->SetText(QStringLiteral("0000000042"));
    config.LastRiyosyaQuickViewNotStayOnTop()->SetValue(true);
    config.FixedDate()->SetDate(rtl::encodeDate(2026, 4, 1));
    config.CheckDateTimeUPDATE()->SetDateTime(rtl::encodeDate(2026, 5, 2) + rtl::encodeTime(13, 45, 30, 0));
    config.KanriSyokuinList()->SetCommaText(u"7,9");
    auto* role = static_cast<TZXUserConfigRoleCK*>(config.RoleCKList()->ZXAdd());
    role->UnyoGroupID()->SetNumber(1);
    role->UnyoProjectID()->SetNumber(2);
    role->GraphKomokuIDS()->SetCommaText(u"4,8");
    auto* panel = static_cast<TZXControlDeployment*>(config.MyTopDeployment()->ControlDeploymentList()->ZXAdd());
    panel->Name()->SetText(QStringLiteral("掲示板"));
    panel->Size()->SetNumber(240);
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    // The screens save the settings by themselves; the user's save leaves them.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SUユーザー設定XML")), QStringLiteral("0"));
    ASSERT_TRUE(fTransSaveToDB(&config));

    const QString document =
        host->scalar(QStringLiteral("select XMLデータ from GROUPWARE.SUユーザー設定XML where ユーザーID = 180"));
    EXPECT_TRUE(document.contains(QStringLiteral("<UserConfig ClassName=\"TZXUserConfig\""))) << document.left(200).toStdString();

    const auto loaded = loadUser(180);
    const TZXUserConfig& back = *loaded->UserConfig();
    EXPECT_EQ(back.LastUnyoGroupID()->Number(), 3);
    EXPECT_EQ(back.LastRiyosyaQuickViewSelRiyosyaID()->Text(), QStringLiteral("0000000042"));
    EXPECT_TRUE(back.LastRiyosyaQuickViewNotStayOnTop()->Value());
    EXPECT_EQ(back.FixedDate()->Date(), rtl::encodeDate(2026, 4, 1));
    // An exact comparison with no tolerance, so the time 13:45:30 must survive the document to the
    // second.
    EXPECT_EQ(back.CheckDateTimeUPDATE()->DateTime(), config.CheckDateTimeUPDATE()->DateTime());
    EXPECT_EQ(back.KanriSyokuinList()->Strings(), QStringList({"7", "9"}));
    const TZXUserConfigRoleCK* found = back.FindRoleCK(1, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GraphKomokuIDS()->Strings(), QStringList({"4", "8"}));
    // The pair is ordered: the role was stored for group 1 and project 2, so a lookup with the
    // numbers swapped must find nothing.
    EXPECT_EQ(back.FindRoleCK(2, 1), nullptr);
    ASSERT_EQ(back.MyTopDeployment()->ControlDeploymentList()->Count(), 1);
    // This setting was never assigned, and it must come back as null rather than as 0.
    EXPECT_TRUE(back.LastMenuCategoryID()->IsNull());
}

TEST_P(UserConfigTest, AnOlderSettingsRowIsReadWhileNoDocumentExists)
{
    host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID) values (181)"));
    // No document row is planted for user 181, which is what sends the load to this older row. The
    // list '3,5' is expected twice below, as the role's graph items and as its displayed check
    // items.
    host->run(QStringLiteral(
        "insert into GROUPWARE.SUユーザー設定 (ユーザーID, 最終運用グループID, 最終運用事業ID, 最終役割ID, 最終グラフ項目IDS, "
        "マイトップ配置情報) values (181, 1, 2, 6, '3,5', '<MyTopDeployment ClassName=\"TZXMyTopDeployment\"><OpenKey/>"
        "<ControlDeploymentList><ControlDeployment><Name>予定</Name><Size Value=\"120\"/></ControlDeployment>"
        "</ControlDeploymentList></MyTopDeployment>')"));
    const auto user = loadUser(181);
    const TZXUserConfig& config = *user->UserConfig();
    EXPECT_EQ(config.LastUnyoProjectID()->Number(), 2);
    ASSERT_EQ(config.RoleCKList()->Count(), 1);
    const TZXUserConfigRoleCK* role = config.FindRoleCK(1, 2);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->RoleID()->Number(), 6);
    EXPECT_EQ(role->DispCKRangeKbn()->Text(), QStringLiteral("1"));
    EXPECT_EQ(role->DispCKKomokuIDS()->Strings(), QStringList({"3", "5"}));
    EXPECT_EQ(role->GraphKomokuIDS()->Strings(), QStringList({"3", "5"}));
    // The insert above names no column for this setting or the next, so both ones are defaults and
    // not planted data.
    EXPECT_EQ(config.BBSDispType()->Number(), 1);
    EXPECT_EQ(config.HelperNissiSakuseiKbn()->Number(), 1);
    ASSERT_EQ(config.MyTopDeployment()->ControlDeploymentList()->Count(), 1);
    const auto* panel = static_cast<TZXControlDeployment*>(config.MyTopDeployment()->ControlDeploymentList()->Items(0));
    EXPECT_EQ(panel->Name()->Text(), QStringLiteral("予定"));
    EXPECT_EQ(panel->Size()->Number(), 120);

    // Once a document exists, the older row is no longer read.
    ASSERT_TRUE(fTransSaveToDB(user->UserConfig()));
    // Makes the two sources disagree: the document holds project 2, the older row now 9. Loading 2
    // shows which one was read.
    host->run(QStringLiteral("update GROUPWARE.SUユーザー設定 set 最終運用事業ID = 9 where ユーザーID = 181"));
    EXPECT_EQ(loadUser(181)->UserConfig()->LastUnyoProjectID()->Number(), 2);
}

TEST_P(UserConfigTest, AGoneLastCategoryIsForgottenAndADeleteKeepsTheDocument)
{
    auto user = newUser(182);
    auto* category = static_cast<TZXUserMenuCategory*>(user->UserMenuCategoryCtrl()->MenuCategoryList()->ZXAdd());
    category->MenuCategoryName()->SetText(QStringLiteral("施設"));
    user->UserConfig()->LastMenuCategoryID()->SetNumber(1);
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    ASSERT_TRUE(fTransSaveToDB(user->UserConfig()));
    EXPECT_EQ(loadUser(182)->UserConfig()->LastMenuCategoryID()->Number(), 1) << "the category exists";

    auto loaded = loadUser(182);
    // Category 5 does not exist. Saving the settings alone stores the 5 and loading returns it
    // unchanged; only the save of the user afterwards clears it, also in the stored settings.
    loaded->UserConfig()->LastMenuCategoryID()->SetNumber(5);
    ASSERT_TRUE(fTransSaveToDB(loaded->UserConfig()));
    EXPECT_EQ(loadUser(182)->UserConfig()->LastMenuCategoryID()->Number(), 5);
    ASSERT_TRUE(fTransSaveToDB(loaded.get()));
    EXPECT_TRUE(loadUser(182)->UserConfig()->LastMenuCategoryID()->IsNull());

    // DeleteDB is called inside a transaction that the test opens and commits itself.
    host->database().startTransaction();
    ASSERT_TRUE(loaded->DeleteDB());
    host->database().commit();
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SUユーザー設定XML where ユーザーID = 182")),
              QStringLiteral("1"));
}

// A settings document that cannot be read (cut short, or no XML at all) leaves the
// settings cleared and the load answering false, with the reason shown; it never
// escapes from the user's load, and the user that did not load whole is not saved.
TEST_P(UserConfigTest, AnUnreadableDocumentFailsTheLoadWithoutThrowing)
{
    // The first text breaks off after a complete LastUnyoGroupID of 3, so settings kept from a
    // partial read would show up as that 3 in the null check below.
    const QString documents[] = {
        QStringLiteral("<UserConfig ClassName=\"TZXUserConfig\"><LastUnyoGroupID Value=\"3\"/><LastUnyo"),
        QStringLiteral("no document at all"),
    };
    for (const QString& document : documents) {
        // Both passes share one database and the ID 183, so the rows of the earlier pass have to
        // go first.
        host->run(QStringLiteral("delete from GROUPWARE.SUユーザー設定XML"));
        host->run(QStringLiteral("delete from GROUPWARE.SUユーザー"));
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名) values (183, 'u183')"));
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー設定XML (ユーザーID, XMLデータ) values (183, '%1')")
                      .arg(document));
        TZXUser user;
        user.UserID()->SetNumber(183);
        // Starts as true so that a load which throws before assigning also fails the check for
        // false.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = user.LoadFromDB()) << document.toStdString();
        EXPECT_FALSE(loaded) << document.toStdString();
        EXPECT_TRUE(user.UserConfig()->LastUnyoGroupID()->IsNull());
        EXPECT_FALSE(fTransSaveToDB(&user)) << document.toStdString();
        // The refused save must leave the stored text exactly as planted, not replace it with
        // cleared settings.
        EXPECT_EQ(host->scalar(QStringLiteral("select XMLデータ from GROUPWARE.SUユーザー設定XML where ユーザーID = 183")),
                  document);
    }
}

TEST(MyTopDeploymentXml, ALayoutDocumentNeverCarriesAnOpenKey)
{
    TZXMyTopDeployment layout;
    // Gives the layout a key worth writing, so its absence from the text is not merely due to an
    // empty key.
    layout.ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(77);
    auto* panel = static_cast<TZXControlDeployment*>(layout.ControlDeploymentList()->ZXAdd());
    panel->Name()->SetText(QStringLiteral("掲示板"));
    panel->Size()->SetNumber(240);
    const QString written = layout.SaveToXMLText();
    // Upper-casing first makes the search find the name in any letter case.
    EXPECT_FALSE(written.toUpper().contains(QStringLiteral("OPENKEY"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("掲示板")));

    // Read back, and from a document with an open key of its own: the layout's key stays.
    const QString foreign = QStringLiteral(
        "<MyTopDeployment ClassName=\"TZXMyTopDeployment\"><OpenKey><SyokuinID Value=\"5\"/></OpenKey>"
        "<ControlDeploymentList><ControlDeployment><Name>予定</Name><Size Value=\"120\"/></ControlDeployment>"
        "</ControlDeploymentList></MyTopDeployment>");
    for (const QString& document : {written, foreign}) {
        TZXMyTopDeployment back;
        // 9 differs from the 77 of the written layout and the 5 in the foreign document, so a key
        // taken from either would be noticed.
        back.ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(9);
        back.LoadFromXMLText(document);
        EXPECT_EQ(back.ZXOpenKey()->ZXSyokuinID()->SyokuinID(), 9);
        // The panel shows that the document really was read, and that the key did not stay 9 just
        // because loading did nothing.
        ASSERT_EQ(back.ControlDeploymentList()->Count(), 1);
        const auto* read = static_cast<TZXControlDeployment*>(back.ControlDeploymentList()->Items(0));
        EXPECT_EQ(read->Size()->Number(), document == written ? 240 : 120);
    }
}

// Repeats the fixture's tests for each engine; the layout test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, UserConfigTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
