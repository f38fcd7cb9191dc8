// The environment settings: the installation's row, the staff member's row and the
// organisation's row resolve in that order with their defaults, the settings file
// supplies the idle-timer values, a save rewrites every table inside the caller's
// transaction and hands the usage-slip methods to the calculation masters, and the
// whole object travels as XML.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/host/HostCoreServices.h"

#include "platform/rtl/DateTime.h"

#include "platform/testing/FaultInjector.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the settings object against a fresh database of the tested engine, with real core services
// installed in place of whatever was there before. Tests put rows in the BASIC tables or values in
// the settings file, load through loaded, change fields and write back through saveInTransaction,
// then read the tables with scalar or load a second object. Rows and file values must be in place
// before the load, because defaults are filled in and the idle timer is started at that point. The
// base fixture skips the test when the engine is not available.
class KankyoSetTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        // The replaced services are kept so that TearDown can put them back. This comes after the
        // skip check, so a skipped test has installed nothing.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
    }
    // GoogleTest calls TearDown for a skipped test too. Without the check on the host, such a test
    // would install the null previousServices. The restore has to happen here, before the services
    // member is destroyed with the fixture.
    void TearDown() override
    {
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // Returns an object with its key set but nothing loaded. A code of 0 leaves that part of the
    // key unset, which is how a test gets settings without a staff member.
    static std::unique_ptr<TZXKankyoSet> settingsFor(int staff, int organisation)
    {
        auto settings = std::make_unique<TZXKankyoSet>();
        if (staff != 0)
            settings->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(staff);
        if (organisation != 0)
            settings->ZXOpenKey()->ZXKikanID()->SetNumber(organisation);
        return settings;
    }
    // A failed load is recorded without stopping the test, and the object is returned either way,
    // so callers can dereference the result.
    static std::unique_ptr<TZXKankyoSet> loaded(int staff, int organisation)
    {
        auto settings = settingsFor(staff, organisation);
        EXPECT_TRUE(settings->LoadFromDB());
        return settings;
    }
    // Mirrors a save cycle through the ZXS builder. EndTransaction is called on success and on
    // failure alike and settles the outcome from the builder's error state, so SaveToDB must leave
    // that error set when it fails after writing. The error is therefore checked before
    // EndTransaction.
    bool saveInTransaction(TZXKankyoSet& settings)
    {
        ZXS().StartTransaction();
        const bool saved = settings.SaveToDB();
        // A save refused before it wrote anything (the record guard's read or check,
        // shown to the user) leaves nothing to roll back.
        if (!saved && !ZXS().Error() && host.messages().messages().empty())
            ADD_FAILURE() << "a failed save must leave the builder's error set for the rollback";
        ZXS().EndTransaction();
        return saved;
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }

    // Installed by address in SetUp, so it has to live as long as the test body runs and be
    // uninstalled before the fixture goes away.
    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

// No row exists for the installation, for staff 501 or for organisation 12, so each value checked
// here is a default. Loading also has a side effect: a missing value in the settings file is
// written there with its default.
TEST_P(KankyoSetTest, EmptyTablesGiveTheDefaultsAndFillTheSettingsFile)
{
    const auto settings = loaded(501, 12);
    EXPECT_FALSE(settings->IsEtcMenuDisp->Value());
    EXPECT_FALSE(settings->YogoSystemSiyoKbn->Value());
    EXPECT_TRUE(settings->UseRemoSupport->Value());
    EXPECT_EQ(settings->RiyosyaIDAutoRange->Number(), 14);
    EXPECT_EQ(settings->RiyosyaSeikyuCyokaCalcKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(settings->BeppyoGendoGaiDispKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(settings->PrintDouiGengo->Text(), QStringLiteral("#"));
    EXPECT_EQ(settings->RiyosyaSiharaiHohoDefault->Number(), 1);
    EXPECT_TRUE(settings->NewKyufuKanriStartMonth->IsNull());

    const TZXKankyoSyokuinSet& staff = *settings->KankyoSyokuinSet;
    // "9" in the staff switch means that the installation's switch decides. That one is false by
    // default, so GetYogoSystemSiyoKbn answers false below.
    EXPECT_EQ(staff.YogoSystemSiyoKbn->Text(), QStringLiteral("9"));
    EXPECT_EQ(staff.HaikeiStyle->Text(), QStringLiteral("2"));
    EXPECT_EQ(staff.InsatuColorKbn->Number(), 1);
    EXPECT_TRUE(staff.MasterYomikomiKijunDate->IsNull());
    EXPECT_FALSE(settings->GetYogoSystemSiyoKbn());

    const TZXKankyoKikanSet& office = *settings->KankyoKikanSet;
    EXPECT_TRUE(office.Keikakusyo2FirstRow->Value());
    EXPECT_FALSE(office.SanteiFukaPrint->Value());
    EXPECT_EQ(office.SisetuMeisaiSyutokusaki->Text(), QStringLiteral("3"));
    EXPECT_EQ(office.TokuteiMeisaiSyutokusaki->Text(), QStringLiteral("2"));
    EXPECT_EQ(office.TeikyohyoAtenaKeisyo->Text(), QStringLiteral("　御中"));
    EXPECT_EQ(office.RiyohyoMeisaiType->Text(), QStringLiteral("1"));
    EXPECT_EQ(office.DouiDispKbn->Text(), QStringLiteral("1"));

    EXPECT_EQ(settings->KeepAliveTime->Text(), QStringLiteral("0"));
    EXPECT_EQ(settings->IdleFormPosition->Text(), QStringLiteral("1"));
    // The fallback "?" would come back if the key were missing, so reading "1" proves that the
    // load wrote the default into the file.
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("Network"), QStringLiteral("IdleFormPosition"), QStringLiteral("?")), QStringLiteral("1"));
}

// The timer follows KeepAliveTime in milliseconds: 60000 from the settings file at load, 30000
// after a save, and stopped after saving "0". The save applies the new time by itself, with no
// reload between.
TEST_P(KankyoSetTest, LoadingStartsTheHostsIdleTimerAndSavingRestartsItWithTheSavedTime)
{
    TFuncParam& context = host.context();
    context.SetIdleForm(std::make_unique<QWidget>());
    // Must be written before the load, which reads the time and starts the timer with it. The
    // assertion after it makes sure the timer was not already running.
    ZXR().ZXIniWrite(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("60000"));
    ASSERT_FALSE(context.boIdleActive);

    const auto settings = loaded(501, 12);
    EXPECT_TRUE(context.boIdleActive);
    EXPECT_TRUE(context.clIdleTimer->isActive());
    EXPECT_EQ(context.clIdleTimer->interval(), 60000);

    settings->KeepAliveTime->SetText(QStringLiteral("30000"));
    ASSERT_TRUE(saveInTransaction(*settings));
    EXPECT_TRUE(context.clIdleTimer->isActive());
    EXPECT_EQ(context.clIdleTimer->interval(), 30000);

    settings->KeepAliveTime->SetText(QStringLiteral("0"));
    ASSERT_TRUE(saveInTransaction(*settings));
    EXPECT_FALSE(context.boIdleActive);
    EXPECT_FALSE(context.clIdleTimer->isActive());
}

TEST_P(KankyoSetTest, InstallationStaffAndOrganisationRowsResolveInThatOrder)
{
    // Switches are stored as '2' for on and '1' for off, so the first column loads as true and the
    // remote support column as false. Months are stored as numbers: 202104 becomes 1 April 2021.
    // The month 202204 stands beside a null switch and must be ignored, and the null number range
    // must fall back to 14.
    host.run(QStringLiteral("insert into BASIC.M環境設定 (養護システム使用区分, USE_REMOTESUPPORT, 福用明細記載方法, "
                            "新給付管理方法, 新給付管理開始月, 終了算定開始有無, 終了算定開始月, ＩＤ採番範囲, 月加算展開方法) "
                            "values ('2', '1', '3', '2', 202104, null, 202204, null, '2')"));
    // Staff 501 has a switch of its own, '1', which beats the installation's '2'. The row names no
    // print colour, so that value has to come from the settings file.
    host.run(QStringLiteral("insert into BASIC.M環境設定職員別 (職員ＣＤ, 養護システム使用区分, 背景スタイル, 性別表示区分, "
                            "マスタ読込基準日) values (501, '1', '5', '2', to_date('2024/04/01', 'yyyy/mm/dd'))"));
    // Staff 502 is the opposite case: '9' hands the switch back to the installation, while the
    // stored colour 3 wins over the 2 in the settings file.
    host.run(QStringLiteral("insert into BASIC.M環境設定職員別 (職員ＣＤ, 養護システム使用区分, 印刷色区分) values (502, '9', 3)"));
    // Leaves out the source column for 特定 details, so that one default ("2") is seen next to
    // stored values in the same row.
    host.run(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 月定額表示区分, 算定不可印刷有無, "
                            "計画書２先頭行出力, 提供票宛名敬称, 施設明細取得先) values (12, '2', '1', '1', '様', '1')"));
    ZXR().ZXIniWrite(QStringLiteral("ReportSet"), QStringLiteral("ColorMode"), QStringLiteral("2"));

    // Installation: every staff member and organisation sees the same row.
    const auto first = loaded(501, 12);
    EXPECT_TRUE(first->YogoSystemSiyoKbn->Value());
    EXPECT_FALSE(first->UseRemoSupport->Value());
    EXPECT_EQ(first->RiyohyoFukusiMeisai->Text(), QStringLiteral("3"));
    EXPECT_EQ(first->TukiKasanTenkaiHoho->Text(), QStringLiteral("2"));
    EXPECT_EQ(first->RiyosyaIDAutoRange->Number(), 14);
    EXPECT_EQ(first->NewKyufuKanriStartMonth->Date(), rtl::encodeDate(2021, 4, 1));
    EXPECT_FALSE(first->NewKyufuKanriStartMonth->IsNull());
    EXPECT_FALSE(first->IsStartMonth_ForceJikanHandanKbn->Value());
    EXPECT_TRUE(first->StartMonth_ForceJikanHandanKbn->IsNull()) << "a month is read only under its switch";

    // Staff: the staff member's own switch overrides the installation's unless "9".
    EXPECT_FALSE(first->GetYogoSystemSiyoKbn());
    // The row holds '5', yet the loaded style is "2", the same value as the default for an empty
    // table. A stored style is not passed through unchanged.
    EXPECT_EQ(first->KankyoSyokuinSet->HaikeiStyle->Text(), QStringLiteral("2"));
    EXPECT_EQ(first->KankyoSyokuinSet->SeibetuDispKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(first->KankyoSyokuinSet->InsatuColorKbn->Number(), 2) << "taken from the settings file";
    EXPECT_EQ(first->KankyoSyokuinSet->MasterYomikomiKijunDate->Date(), rtl::encodeDate(2024, 4, 1));
    // Organisation 15 has no row, so this object also serves below to show the organisation
    // defaults beside the stored values of organisation 12.
    const auto second = loaded(502, 15);
    EXPECT_TRUE(second->GetYogoSystemSiyoKbn());
    EXPECT_EQ(second->KankyoSyokuinSet->InsatuColorKbn->Number(), 3);
    EXPECT_TRUE(loaded(503, 15)->GetYogoSystemSiyoKbn()) << "no row: the installation's switch";

    // Organisation: its own row, or the defaults of an organisation without one.
    const TZXKankyoKikanSet& office = *first->KankyoKikanSet;
    EXPECT_TRUE(office.TukiTeigakuDispKbn->Value());
    EXPECT_FALSE(office.SanteiFukaPrint->Value());
    EXPECT_FALSE(office.Keikakusyo2FirstRow->Value());
    EXPECT_EQ(office.TeikyohyoAtenaKeisyo->Text(), QStringLiteral("様"));
    EXPECT_EQ(office.SisetuMeisaiSyutokusaki->Text(), QStringLiteral("1"));
    EXPECT_EQ(office.TokuteiMeisaiSyutokusaki->Text(), QStringLiteral("2"));
    EXPECT_TRUE(second->KankyoKikanSet->Keikakusyo2FirstRow->Value());
    EXPECT_EQ(second->KankyoKikanSet->TeikyohyoAtenaKeisyo->Text(), QStringLiteral("　御中"));
}

// Follows one set of changes through a save, the stored columns, the calculation masters, a second
// load and an XML round trip. The save runs twice, so the row counts tell a rewrite from an
// append.
TEST_P(KankyoSetTest, SaveRewritesEveryTableLoadsBackAndTravelsAsXml)
{
    TMasterInfo master;
    TMasterLoader loader;
    loader.MasterInfo = &master;
    // The context holds plain pointers to these local objects. They give the save a master to hand
    // its methods to, and the pointer is cleared again before the locals go out of scope.
    host.context().clMasterLoader = &loader;

    auto settings = loaded(501, 12);
    settings->IsEtcMenuDisp->SetValue(true);
    settings->RiyohyoFukusiMeisai->SetText(QStringLiteral("4"));
    // Deliberately not a number. The text is stored as it is, but the master receives the default
    // 2 for it, whereas the "4" above arrives as 4.
    settings->AddKyotakuKanriSido->SetText(QStringLiteral("x"));
    settings->BeppyoGendoGaiDispKbn->SetText(QStringLiteral("2"));
    settings->IsNewHomonRihaSantei->SetValue(true);
    settings->NewHomonRihaSanteiStartMonth->SetDate(rtl::encodeDate(2021, 4, 1));
    // A month counts only under its switch. This one is set with the switch off and must be stored
    // as null, while the month two lines above has its switch on and must be stored as 202104.
    settings->IsStartMonth_ForceJikanHandanKbn->SetValue(false);
    settings->StartMonth_ForceJikanHandanKbn->SetDate(rtl::encodeDate(2022, 4, 1));
    settings->KeepAliveTime->SetText(QStringLiteral("60000"));
    settings->KankyoSyokuinSet->YogoSystemSiyoKbn->SetText(QStringLiteral("2"));
    settings->KankyoKikanSet->DouiBun1->SetText(QStringLiteral("上記の計画に同意します。"));
    settings->KankyoKikanSet->SisetuTorikomiStartDate->SetDate(rtl::encodeDate(2024, 6, 1));
    // Two properties that differ in the form name, so the count and the order after a reload can
    // be checked. The module and organisation lists each go into a single column as
    // comma-separated text.
    for (const char* form : {"frmKHA00100", "frmKHB00200"}) {
        auto* property = static_cast<TZXCompoProperty*>(settings->CompoPropertyList->ZXAdd());
        property->ModuleNames->SetCommaText(u"claimbuild,claimissue");
        property->FormName->SetText(QString::fromLatin1(form));
        property->FormKbn->SetText(QStringLiteral("1"));
        property->PosTop->SetNumber(8);
        property->PosLeft->SetNumber(16);
        property->Caption->SetText(QStringLiteral("利用者"));
        property->ServiceKikanIDs->SetCommaText(u"12,15");
    }
    ASSERT_TRUE(saveInTransaction(*settings));
    // Saving again replaces the rows instead of adding to them.
    ASSERT_TRUE(saveInTransaction(*settings));

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M環境設定")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.Mコンポプロパティ")), QStringLiteral("2"));
    // The expected text reads: menu switch on as '2', the other switch off as null and not '1',
    // its month dropped, and the month under the active switch kept. The nvl calls turn nulls into
    // visible text.
    EXPECT_EQ(scalar(QStringLiteral("select ETC_MENU_DISP || '/' || nvl(終了算定開始有無, 'null') || '/' || "
                                    "nvl(to_char(終了算定開始月), 'null') || '/' || 訪問リハ算定開始月 from BASIC.M環境設定")),
              QStringLiteral("2/null/null/202104"));
    EXPECT_EQ(scalar(QStringLiteral("select サービス機関IDS || '/' || \"TOP\" || '/' || \"LEFT\" from BASIC.Mコンポプロパティ "
                                    "where フォーム名 = 'frmKHA00100'")),
              QStringLiteral("12,15/8/16"));
    EXPECT_EQ(scalar(QStringLiteral("select 養護システム使用区分 from BASIC.M環境設定職員別 where 職員ＣＤ = 501")),
              QStringLiteral("2"));
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("?")), QStringLiteral("60000"));
    // The masters calculate with the new usage-slip methods; a text that is no number
    // gives the method's default.
    EXPECT_EQ(master.FukuyoMeisai, 4);
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    EXPECT_EQ(master.BeppyoGendogai, 2);
    host.context().clMasterLoader = nullptr;

    // A new object, so what follows comes from the tables and the settings file and not from
    // fields still held by the saved one.
    const auto reread = loaded(501, 12);
    EXPECT_TRUE(reread->IsEtcMenuDisp->Value());
    EXPECT_FALSE(reread->IsStartMonth_ForceJikanHandanKbn->Value());
    EXPECT_EQ(reread->NewHomonRihaSanteiStartMonth->Date(), rtl::encodeDate(2021, 4, 1));
    EXPECT_TRUE(reread->GetYogoSystemSiyoKbn());
    EXPECT_EQ(reread->KankyoKikanSet->DouiBun1->Text(), QStringLiteral("上記の計画に同意します。"));
    EXPECT_EQ(reread->KankyoKikanSet->SisetuTorikomiStartDate->Date(), rtl::encodeDate(2024, 6, 1));
    ASSERT_EQ(reread->CompoPropertyList->Count(), 2);
    // Index 1 is the second form because the list is loaded in order of its names, and frmKHA00100
    // sorts before frmKHB00200.
    EXPECT_EQ(reread->CompoProperty(1)->FormName->Text(), QStringLiteral("frmKHB00200"));
    EXPECT_EQ(reread->CompoProperty(1)->ModuleNames->CommaText(), QStringLiteral("claimbuild,claimissue"));
    EXPECT_EQ(reread->CompoProperty(1)->PosLeft->Number(), 16);

    // The whole settings object as XML and back.
    const QString xml = reread->SaveToXMLText();
    // Equal XML texts alone would also result if a field were left out on both sides, so single
    // values from the main object, its staff and organisation parts and the list are checked as
    // well.
    TZXKankyoSet copy;
    copy.LoadFromXMLText(xml);
    EXPECT_EQ(copy.SaveToXMLText(), xml);
    EXPECT_EQ(copy.NewHomonRihaSanteiStartMonth->Date(), rtl::encodeDate(2021, 4, 1));
    EXPECT_EQ(copy.KankyoKikanSet->DouiBun1->Text(), QStringLiteral("上記の計画に同意します。"));
    EXPECT_EQ(copy.KankyoSyokuinSet->YogoSystemSiyoKbn->Text(), QStringLiteral("2"));
    ASSERT_EQ(copy.CompoPropertyList->Count(), 2);
    EXPECT_EQ(copy.CompoProperty(0)->ServiceKikanIDs->CommaText(), QStringLiteral("12,15"));
}

// With staff code 0 the key has no staff member. The row of 501 must survive untouched: "1/2"
// means one row, still with its '2'. The organisation part has a key and is saved as usual.
TEST_P(KankyoSetTest, WithoutAStaffCodeNoStaffRowIsWrittenOrDeleted)
{
    host.run(QStringLiteral("insert into BASIC.M環境設定職員別 (職員ＣＤ, 性別表示区分) values (501, '2')"));
    auto settings = loaded(0, 12);
    ASSERT_TRUE(saveInTransaction(*settings));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || max(性別表示区分) from BASIC.M環境設定職員別")),
              QStringLiteral("1/2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M環境設定S事業別")), QStringLiteral("1"));
}

// The component table is dropped after the load, which still needs it, so that the save fails on a
// missing table. "1/3" then means that the installation's row is still there with method 3, not
// the 4 that was to be saved.
TEST_P(KankyoSetTest, AFailedSaveIsRolledBackWhole)
{
    host.run(QStringLiteral("insert into BASIC.M環境設定 (福用明細記載方法) values ('3')"));
    auto settings = loaded(501, 12);
    settings->RiyohyoFukusiMeisai->SetText(QStringLiteral("4"));
    host.run(QStringLiteral("drop table BASIC.Mコンポプロパティ"));

    EXPECT_FALSE(saveInTransaction(*settings));
    // EndTransaction has to close the transaction after a failed save too, or later statements
    // would run inside it.
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || max(福用明細記載方法) from BASIC.M環境設定")),
              QStringLiteral("1/3"));
    EXPECT_FALSE(host.messages().messages().empty());
}

// The settings screen's save and delete under the fault injector: a failure at any
// statement leaves every settings table as it was and is reported.
TEST_P(KankyoSetTest, SettingsAreSavedAndDeletedAllOrNothing)
{
    auto settings = loaded(501, 12);
    settings->RiyohyoFukusiMeisai->SetText(QStringLiteral("4"));
    settings->KankyoSyokuinSet->YogoSystemSiyoKbn->SetText(QStringLiteral("2"));
    settings->KankyoKikanSet->DouiBun1->SetText(QStringLiteral("上記の計画に同意します。"));
    for (const char* form : {"frmKHA00100", "frmKHB00200"}) {
        auto* property = static_cast<TZXCompoProperty*>(settings->CompoPropertyList->ZXAdd());
        property->ModuleNames->SetCommaText(u"claimbuild");
        property->FormName->SetText(QString::fromLatin1(form));
        property->FormKbn->SetText(QStringLiteral("1"));
        property->Caption->SetText(QStringLiteral("利用者"));
    }
    // Works on the database directly, not through saveInTransaction, whose own check on the
    // builder's error would add to the outcome of the injected failures. It also serves the
    // delete, which that helper does not cover.
    const auto inTransaction = [&](const std::function<bool()>& work) {
        return db::testing::inTransaction(host.database(), work);
    };
    // The order matters, since the units share one database and one settings object: the first
    // save meets empty tables, the second replaces the rows of the first, and the delete needs
    // rows to remove. failuresAtLeast is a lower bound on the count that expectAtomic returns, so
    // a run in which hardly any statement was made to fail does not pass.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXKankyoSet::SaveToDB, new", [&] { return inTransaction([&] { return settings->SaveToDB(); }); }, 5},
        {"TZXKankyoSet::SaveToDB, rewritten", [&] { return inTransaction([&] { return settings->SaveToDB(); }); }, 5},
        {"TZXKankyoSet::DeleteDB", [&] { return inTransaction([&] { return settings->DeleteDB(); }); }, 2},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // Two properties and a staff row were saved before, so zero rows show that the delete did go
    // through in the end and was not merely rolled back each time.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.Mコンポプロパティ")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.M環境設定職員別")), QStringLiteral("0"));
}

// Columns the rows leave null are read as absent, not as 0: the defaults fill them,
// and a number that has none stays null when it is written back.
TEST_P(KankyoSetTest, NullColumnsAreAbsentValuesNotZeros)
{
    // The rows exist here and single columns are null, unlike the test with empty tables. Defaults
    // must therefore be applied column by column: the null number range gives 14, not 0.
    host.run(QStringLiteral("insert into BASIC.M環境設定 (ETC_MENU_DISP, ＩＤ採番範囲, 利用者支払方法初期値, 看護資格自動算定方法) "
                            "values ('2', null, null, null)"));
    // Both columns have a fallback outside a fixed number: the null colour takes the 2 from the
    // settings file, and the null switch reads as "9", leaving the choice to the installation.
    host.run(QStringLiteral("insert into BASIC.M環境設定職員別 (職員ＣＤ, 印刷色区分, 養護システム使用区分) values (501, null, null)"));
    host.run(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 同意文FONTSIZE, 利用票明細タイプ) values (12, null, null)"));
    ZXR().ZXIniWrite(QStringLiteral("ReportSet"), QStringLiteral("ColorMode"), QStringLiteral("2"));

    auto settings = loaded(501, 12);
    EXPECT_EQ(settings->RiyosyaIDAutoRange->Number(), 14);
    EXPECT_EQ(settings->RiyosyaSiharaiHohoDefault->Number(), 1);
    EXPECT_EQ(settings->KangoSikakuAutoSanteiHoho->Text(), QStringLiteral("1"));
    EXPECT_EQ(settings->KankyoSyokuinSet->InsatuColorKbn->Number(), 2);
    EXPECT_EQ(settings->KankyoSyokuinSet->YogoSystemSiyoKbn->Text(), QStringLiteral("9"));
    EXPECT_TRUE(settings->KankyoKikanSet->DouiBunFontSize->IsNull());
    EXPECT_EQ(settings->KankyoKikanSet->RiyohyoMeisaiType->Text(), QStringLiteral("1"));

    // The font size has no default. Had the load turned null into 0, this save would store 0, so
    // the column and a fresh load are both checked for null.
    ASSERT_TRUE(saveInTransaction(*settings));
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(同意文FONTSIZE), 'null') from BASIC.M環境設定S事業別 "
                                    "where サービス機関ＣＤ = 12")),
              QStringLiteral("null"));
    EXPECT_TRUE(loaded(501, 12)->KankyoKikanSet->DouiBunFontSize->IsNull());
}

// Component properties come in the database's order of module, screen and component
// names, a property without a component name after the named ones, so that one made
// for every edit of a screen is applied last on every engine.
TEST_P(KankyoSetTest, ComponentPropertiesWithoutAComponentNameComeLast)
{
    // Inserted before the named component on purpose, so that insertion order cannot produce the
    // expected result by chance.
    host.run(QStringLiteral("insert into BASIC.Mコンポプロパティ (モジュール名, フォーム名, コンポーネント名, フォーム区分) "
                            "values ('claimbuild', 'frmA', null, '1')"));
    host.run(QStringLiteral("insert into BASIC.Mコンポプロパティ (モジュール名, フォーム名, コンポーネント名, フォーム区分) "
                            "values ('claimbuild', 'frmA', 'edtName', '1')"));
    host.run(QStringLiteral("insert into BASIC.Mコンポプロパティ (モジュール名, フォーム名, コンポーネント名, フォーム区分) "
                            "values ('claimbuild', null, 'edtAge', '1')"));
    const auto settings = loaded(501, 12);
    ASSERT_EQ(settings->CompoPropertyList->Count(), 3);
    QStringList order;
    for (int index = 0; index < 3; ++index)
        order << settings->CompoProperty(index)->FormName->Text() + QLatin1Char('/') +
                     settings->CompoProperty(index)->ComponentName->Text();
    // A missing name sorts last at both levels: frmA/edtName comes before frmA without a
    // component, and the property without a form name follows both, although it has a component
    // name.
    EXPECT_EQ(order, (QStringList{QStringLiteral("frmA/edtName"), QStringLiteral("frmA/"), QStringLiteral("/edtAge")}));
}

// One call of AppliesTo with its expected answer. The name becomes part of the test's name, so
// GoogleTest accepts just letters, digits and underscores in it, and it must be unique.
struct AppliesCase {
    const char* name;
    const char* module;
    const char* form;
    int kikan;
    int syokuin;
    bool applies;
};

// Needs no database, since AppliesTo is tried on a property filled in memory, so these cases run
// once and not per engine.
class CompoPropertyMatchTest : public ::testing::TestWithParam<AppliesCase> {};

// The property names two modules, one form and two organisations. Its staff list stays empty and
// so restricts nobody, which is why staff code 7 matches in the cases that apply.
TEST_P(CompoPropertyMatchTest, AppliesOnlyWhereEveryConditionHolds)
{
    TZXCompoProperty property;
    property.ModuleNames->SetCommaText(u"claimbuild,claimissue");
    property.FormName->SetText(QStringLiteral("frmKHA00100"));
    property.FormKbn->SetText(QStringLiteral("1"));
    property.ServiceKikanIDs->SetCommaText(u"12,15");
    const AppliesCase& c = GetParam();
    EXPECT_EQ(property.AppliesTo(QString::fromLatin1(c.module), QString::fromLatin1(c.form), c.kikan, c.syokuin),
              c.applies);
}

// Each refused case departs from a matching one in a single condition. Organisations 5 and 1 are
// digits of the listed 15 and 12: a search within the text "12,15" would find them, so the codes
// have to be compared whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompoPropertyMatchTest,
    ::testing::Values(AppliesCase{"ListedModuleFormAndOrganisation", "claimissue", "frmKHA00100", 15, 7, true},
                      AppliesCase{"SecondListedOrganisation", "claimbuild", "frmKHA00100", 12, 7, true},
                      AppliesCase{"OrganisationNotListed", "claimbuild", "frmKHA00100", 1, 7, false},
                      AppliesCase{"OrganisationPartOfAListedCode", "claimbuild", "frmKHA00100", 5, 7, false},
                      AppliesCase{"ModuleNotListed", "chargebilling", "frmKHA00100", 12, 7, false},
                      AppliesCase{"OtherScreen", "claimbuild", "frmKHA00200", 12, 7, false}),
    [](const ::testing::TestParamInfo<AppliesCase>& info) { return std::string(info.param.name); });

// Starts from a property that applies to organisation 99 and staff 42 because its form name and
// both code lists are empty, then adds one restriction at a time.
TEST(CompoPropertyMatch, EmptyListsAndFormNameApplyEverywhereButOnlyForFormKind1)
{
    TZXCompoProperty property;
    property.ModuleNames->SetCommaText(u"claimbuild");
    property.FormKbn->SetText(QStringLiteral("1"));
    EXPECT_TRUE(property.AppliesTo(QStringLiteral("claimbuild"), QStringLiteral("frmAny"), 99, 42));
    property.SyokuinIDs->SetCommaText(u"41");
    EXPECT_FALSE(property.AppliesTo(QStringLiteral("claimbuild"), QStringLiteral("frmAny"), 99, 42));
    // Lifts the staff restriction again, so that the refusal below can come from the form kind "2"
    // alone.
    property.SyokuinIDs->Clear();
    property.FormKbn->SetText(QStringLiteral("2"));
    EXPECT_FALSE(property.AppliesTo(QStringLiteral("claimbuild"), QStringLiteral("frmAny"), 99, 42));
}

// Runs the database tests once per engine. The match tests above are outside this and have no
// engine parameter.
INSTANTIATE_TEST_SUITE_P(Engines, KankyoSetTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
