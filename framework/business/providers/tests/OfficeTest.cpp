// Offices: an office with its history, regional category and service organisations
// saved and loaded as one unit, the regional category in force on a date at the
// history's boundaries, loading by office number, and removing an organisation.

#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/tests/ProvidersFixture.h"

#include "framework/business/providers/ZBJigyosyaM.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace providerstest;

// fill() builds an unsaved office in memory and save() stores it; most tests then load a second
// object and compare. List positions differ between the two: fill() adds the home-visit
// organisation first, but a loaded office lists the care-management one first, because its display
// priority is 1 against 2.
class OfficeTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    // An office with two history periods (regional categories 3 and 5), a home-visit
    // organisation with three declaration periods, holidays and provision times, and a
    // care-management organisation that uses the home-visit one as its standard.
    static void fill(TZBJigyosyoM& office)
    {
        office.CorpName()->SetText(QStringLiteral("さくら介護センター"));
        office.CorpNameKana()->SetText(QStringLiteral("ｻｸﾗｶｲｺﾞｾﾝﾀｰ"));
        office.JigyosyoNum->SetText(QStringLiteral("1370100011"));
        office.JigyosyaCD->SetNumber(4);
        office.JiTaKbn->SetText(QStringLiteral("1"));
        office.Yubin()->SetYubinText(QStringLiteral("100-0001"));
        office.Tel()->SetTelText(QStringLiteral("03-1234-5678"));
        office.Address()->SetAddress1(QStringLiteral("千代田区千代田１"));
        office.SoyobakoLink->SetValue(true);
        // The quote in the password would break a statement that had the text spliced in, so the
        // value has to come back unchanged.
        office.SoyobakoPassword->SetText(QStringLiteral("p@ss'word"));
        // The leading zeros are lost if this code ever passes through a number.
        office.OldJigyoInfo->ItakuCD->SetText(QStringLiteral("0012345678"));
        office.OldJigyoInfo->AccountType->SetText(QStringLiteral("1"));
        const struct {
            TDateTime from;
            int tiki;
        } periods[] = {{ymd(2019, 10, 1), 3}, {ymd(2021, 4, 1), 5}};
        // Only start dates are given. The end of a period follows from the start of the next one,
        // and the tests check the derived dates.
        for (const auto& p : periods) {
            auto* entry = zx::zx_cast<TZBJigyosyoIdoInfo>(office.JigyosyoIdoInfoList->ZXAdd());
            entry->TekiyoKikan->FrDate()->SetDate(p.from);
            entry->TikiKbn->SetNumber(p.tiki);
            // Deliberately not the office's number, so that the loaded entry shows which of the
            // two was stored.
            entry->JigyosyoNum->SetText(QStringLiteral("old number"));
        }

        auto* visit = zx::zx_cast<TZBSvcKikanM>(office.SvcKikanList->ZXAdd());
        visit->SigenCD->SetNumber(110);
        visit->CorpName()->SetText(QStringLiteral("さくら訪問介護"));
        visit->SisetuToKbnCD->SetNumber(2);
        visit->JininHaitiKbnCD->SetNumber(7);
        // WaribikiUmu is not set along with the rate; the loaded organisation is expected to have
        // it true all the same.
        visit->WaribikiRitu->SetNumber(5);
        visit->DispYusenJyuni->SetNumber(2);
        visit->IsLinkDataExec->SetValue(true);
        const TDateTime starts[] = {ymd(2021, 4, 1), ymd(2022, 10, 1), ymd(2023, 4, 1)};
        for (const TDateTime start : starts) {
            auto* entry = zx::zx_cast<TZBSvcKikanIdoInfo>(visit->SvcKikanIdoInfoList->ZXAdd());
            entry->TekiyoKikan->FrDate()->SetDate(start);
            // Differs from the organisation's own kind, 2, so that the test can tell which of the
            // two values is kept.
            entry->SisetuToKbnCD->SetNumber(9);
            auto* item = zx::zx_cast<TZBSvcTaiseiSetubi>(entry->SvcTaiseiSetubiList->ZXAdd());
            item->TaiseiSetubiKbnCD->SetNumber(21);
            item->TaiseiSetubiCD->SetNumber(2);
            // The "x" is there to be dropped: two weekdays for each of the three periods reach the
            // database, six rows in all.
            item->YobiList->SetStrings({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("3")});
        }
        auto* holiday = zx::zx_cast<TZBSvcKikanHoliday>(visit->SvcKikanHolidayList->ZXAdd());
        holiday->HolidayDate->SetDate(ymd(2024, 1, 1));
        holiday->HolidayName->SetText(QStringLiteral("元日"));
        holiday->SyukujituFlag->SetText(QStringLiteral("1"));
        holiday->TeikyoUmu->SetText(QStringLiteral("1"));
        auto* time = zx::zx_cast<TZBSvcKikanTeikyoTime>(visit->SvcKikanTeikyoTimeList->ZXAdd());
        time->YobiCD->SetNumber(2);
        time->TeikyoTime->FrTime()->SetTime(QStringLiteral("0830"));
        time->TeikyoTime->ToTime()->SetTime(QStringLiteral("1730"));

        auto* support = zx::zx_cast<TZBSvcKikanM>(office.SvcKikanList->ZXAdd());
        support->SigenCD->SetNumber(600);
        support->CorpName()->SetText(QStringLiteral("さくら居宅介護支援"));
        support->DispYusenJyuni->SetNumber(1);
    }

    // Runs SaveToDB() through the fixture's transaction helper and hands back its result, which
    // the tests read as saved or refused.
    bool save(TZBJigyosyoM& office) { return inTransaction([&] { return office.SaveToDB(); }); }
};

TEST_P(OfficeTest, AnOfficeWithItsHistoryCategoryAndOrganisationsIsSavedAndLoadedAsOneUnit)
{
    TZBJigyosyoM office;
    fill(office);
    // The office is left saved by this call, as the code read below shows. The lower bound on the
    // returned count keeps the check from passing when it has hardly exercised the save.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(office); });
    EXPECT_GT(failures, 40) << "numbering, deletions and inserts of the office and both organisations";
    ASSERT_EQ(office.JigyosyoCD->Number(), 1) << "the first office of an empty table";
    // The standard organisation is set once the codes are known, and saved again.
    auto* standard = zx::zx_cast<TZBSvcKikanHyojunKikan>(office.SvcKikan(1)->SvcKikanHyojunKikanList->ZXAdd());
    standard->SigenCD->SetNumber(110);
    // This office still has the order fill() built, so index 0 is the home-visit organisation and
    // index 1 the care-management one. In the loaded copy below they are the other way round.
    standard->SvcKikanCD->SetNumber(office.SvcKikan(0)->SvcKikanCD->Number());
    ASSERT_TRUE(save(office));

    TZBJigyosyoM loaded;
    // Only the key is set, so whatever is compared below must have come from the database.
    loaded.JigyosyoCD->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.CorpName()->Text(), QStringLiteral("さくら介護センター"));
    EXPECT_EQ(loaded.JigyosyoNum->Text(), QStringLiteral("1370100011"));
    EXPECT_EQ(loaded.Tel()->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(loaded.Yubin()->GetYubinText(), QStringLiteral("100-0001"));
    EXPECT_TRUE(loaded.SoyobakoLink->Value());
    EXPECT_EQ(loaded.SoyobakoPassword->Text(), QStringLiteral("p@ss'word"));
    EXPECT_EQ(loaded.OldJigyoInfo->ItakuCD->Text(), QStringLiteral("0012345678"));
    EXPECT_EQ(loaded.OldJigyoInfo->AccountType->Text(), QStringLiteral("1"));

    ASSERT_EQ(loaded.JigyosyoIdoInfoList->Count(), 2);
    EXPECT_EQ(loaded.IdoInfo(0)->IdoRirekiNO->Number(), 1);
    // The second period starts on 2021/04/01, so the first ends on 2021/03/31.
    EXPECT_EQ(loaded.IdoInfo(0)->TekiyoKikan->ToDate()->Date(), ymd(2021, 3, 31)) << "ends the day before the next";
    EXPECT_TRUE(loaded.IdoInfo(1)->TekiyoKikan->ToDate()->IsNull()) << "the last period is open";
    EXPECT_EQ(loaded.IdoInfo(0)->TikiKbn->Number(), 3);
    EXPECT_EQ(loaded.IdoInfo(1)->TikiKbn->Number(), 5);
    EXPECT_EQ(loaded.IdoInfo(1)->JigyosyoNum->Text(), QStringLiteral("1370100011")) << "the office's number";
    // Read straight from the table, because the period and its category row start on different
    // days: fill() gave the period 2019/10/01, yet the category row is stored from 2000/04/01.
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(適用開始日, 'yyyy/mm/dd') from BASIC.M事業所体制設備 "
                                         "where 異動履歴ＮＯ = 1 and 体制設備区分ＣＤ = 10")),
              QStringLiteral("2000/04/01"))
        << "the first period's category covers everything before the second";

    // National resources first within one display priority; the care-management
    // organisation has the higher priority.
    ASSERT_EQ(loaded.SvcKikanList->Count(), 2);
    // These references point into loaded, which must stay alive and keep its list unchanged while
    // they are used.
    const TZBSvcKikanM& support = *loaded.SvcKikan(0);
    const TZBSvcKikanM& visit = *loaded.SvcKikan(1);
    EXPECT_EQ(support.SigenCD->Number(), 600);
    EXPECT_EQ(visit.SigenCD->Number(), 110);
    EXPECT_EQ(visit.JigyosyoCD->Number(), 1) << "new organisations take the office's code";
    // fill() sets neither the service type nor the insurance system; the load takes them from
    // social resource 110.
    EXPECT_EQ(visit.SyuruiCD->Text(), QStringLiteral("11"));
    EXPECT_EQ(visit.V_SeidoKbn->Text(), QStringLiteral("1"));
    EXPECT_TRUE(visit.WaribikiUmu->Value());
    EXPECT_EQ(visit.WaribikiRitu->Number(), 5);
    EXPECT_TRUE(visit.IsLinkDataExec->Value());
    EXPECT_FALSE(visit.RiyohyoIsNotTimeDisp->Value());
    ASSERT_EQ(visit.SvcKikanIdoInfoList->Count(), 3);
    // The starts 2021/04/01, 2022/10/01 and 2023/04/01 give the ends 2022/09/30 and 2023/03/31,
    // and the last period has none.
    EXPECT_EQ(visit.IdoInfo(0)->TekiyoKikan->ToDate()->Date(), ymd(2022, 9, 30));
    EXPECT_EQ(visit.IdoInfo(1)->TekiyoKikan->ToDate()->Date(), ymd(2023, 3, 31));
    EXPECT_TRUE(visit.IdoInfo(2)->TekiyoKikan->ToDate()->IsNull());
    EXPECT_EQ(visit.IdoInfo(2)->SisetuToKbnCD->Number(), 2) << "the organisation's kind, not the entry's";
    ASSERT_EQ(visit.IdoInfo(1)->SvcTaiseiSetubiList->Count(), 1);
    EXPECT_EQ(visit.IdoInfo(1)->TaiseiSetubi(0)->TaiseiSetubiCD->Number(), 2);
    EXPECT_EQ(visit.IdoInfo(1)->TaiseiSetubi(0)->YobiList->Strings(), QStringList({"1", "3"}))
        << "a weekday that is no number is skipped";
    // The earliest period begins on 2021/04/01, but its facility item is stored from 2000/04/01,
    // just like the office's first category.
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(min(適用開始日), 'yyyy/mm/dd') from BASIC.MSVC機関体制設備")),
              QStringLiteral("2000/04/01"));
    ASSERT_EQ(visit.SvcKikanHolidayList->Count(), 1);
    EXPECT_EQ(visit.Holiday(0)->HolidayDate->Date(), ymd(2024, 1, 1));
    EXPECT_EQ(visit.Holiday(0)->HolidayName->Text(), QStringLiteral("元日"));
    ASSERT_EQ(visit.SvcKikanTeikyoTimeList->Count(), 1);
    // The times were set as "0830" and "1730"; GetText() puts in the colons and the dash.
    EXPECT_EQ(visit.TeikyoTime(0)->TeikyoTime->GetText(), QStringLiteral("08:30-17:30"));
    ASSERT_EQ(support.SvcKikanHyojunKikanList->Count(), 1);
    EXPECT_EQ(support.HyojunKikan(0)->SvcKikanCD->Number(), visit.SvcKikanCD->Number());
    // Only the resource code and the organisation code were set on the entry, so the name is
    // looked up by the load.
    EXPECT_EQ(support.HyojunKikan(0)->SigenName->Text(), QStringLiteral("訪問介護"));
    // One row for each of the two organisations, written by the save itself, since fill() adds no
    // affiliation. The second save must not add them again.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属 where 職員所属ＣＤ = 9999999")), 2)
        << "every organisation has the administrative affiliation";

    // The organisation loads by itself as well.
    TZBSvcKikanM alone;
    alone.SvcKikanCD->SetNumber(visit.SvcKikanCD->Number());
    ASSERT_TRUE(alone.LoadFromDB());
    EXPECT_EQ(alone.CorpName()->Text(), QStringLiteral("さくら訪問介護"));
    EXPECT_EQ(alone.SvcKikanIdoInfoList->Count(), 3);
    // The arguments are the history number and the item category. Period 3 has an item of category
    // 21, with the two weekdays left after "x"; for category 22 the result is a null pointer.
    EXPECT_EQ(alone.FindTaiseiSetubi(3, 21)->YobiList->Count(), 2);
    EXPECT_EQ(alone.FindTaiseiSetubi(3, 22), nullptr);
}

TEST_P(OfficeTest, AnOrganisationTakenOffTheListGoesWithItsRowsButOtherAffiliationsStay)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    // The code is noted before the organisation leaves the list, because the queries below still
    // need it.
    const int visitCode = office.SvcKikan(0)->SvcKikanCD->Number();
    host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (12, %1)").arg(visitCode));

    // This changes only the list in memory. The rows go with the next save, which deletes the
    // stored organisations that the list no longer has.
    office.SvcKikanList->Delete(0);
    ASSERT_TRUE(save(office));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関 where サービス機関ＣＤ = %1").arg(visitCode)), 0);
    // The whole table can be counted because only the home-visit organisation was given history
    // entries; the same goes for the holidays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.MSVC機関異動履歴")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関休日")), 0);
    // The organisation had two affiliations, the administrative one written by the save and number
    // 12 inserted above. One row left means that the save removed its own and kept the other.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属 where サービス機関ＣＤ = %1").arg(visitCode)), 1)
        << "the staff member's affiliation stays";
    // The two periods of the office's own history are not touched by the removal.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.M事業所異動履歴")), 2);
}

// The fee calculation reads the office's special-area and regional classes and the
// organisation's jurisdiction mark, printed-name class and municipality; the billing
// modules' organisation writes the municipal benefit rate and the service business code.
// None of them is edited here, and a save of the office or of one organisation keeps them.
TEST_P(OfficeTest, ASaveKeepsTheOfficeAndOrganisationColumnsOtherScreensWrite)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    const int code = office.JigyosyoCD->Number();
    const int visitCode = office.SvcKikan(0)->SvcKikanCD->Number();
    // The columns are written by SQL, past the classes, and the copies saved below are loaded
    // afterwards. A save that wrote the whole row from its fields, or deleted and inserted it
    // again, would lose these values.
    host.run(QStringLiteral("update BASIC.事業所マスタ set 特別地域区分 = '1', 地域区分 = 3 where 事業所ＣＤ = %1").arg(code));
    host.run(QStringLiteral("update BASIC.サービス機関 set 管轄外 = '2', 印刷名称区分 = '1', 市町村ＣＤ = 131016, "
                            "市町村給付率 = 90, サービス事業ＣＤ = 'A1' where サービス機関ＣＤ = %1")
                 .arg(visitCode));
    // The columns are joined into one text so that a single scalar shows them all; the same query
    // serves after each save.
    const QString officeColumns =
        QStringLiteral("select 特別地域区分 || ',' || 地域区分 from BASIC.事業所マスタ where 事業所ＣＤ = %1").arg(code);
    const QString kikanColumns = QStringLiteral("select 管轄外 || ',' || 印刷名称区分 || ',' || 市町村ＣＤ || ',' || 市町村給付率 "
                                                "|| ',' || サービス事業ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = %1")
                                     .arg(visitCode);

    TZBJigyosyoM loaded;
    loaded.JigyosyoCD->SetNumber(code);
    ASSERT_TRUE(loaded.LoadFromDB());
    // A real change to the office, so that its save has something to write. Its organisations are
    // saved along with it, which is why both column texts are checked.
    loaded.CorpName()->SetText(QStringLiteral("さくら介護センター本店"));
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host.scalar(officeColumns), QStringLiteral("1,3"));
    EXPECT_EQ(host.scalar(kikanColumns), QStringLiteral("2,1,131016,90,A1"));

    // An organisation can also be saved without its office, and that path has to keep the same
    // columns.
    TZBSvcKikanM alone;
    alone.SvcKikanCD->SetNumber(visitCode);
    ASSERT_TRUE(alone.LoadFromDB());
    ASSERT_TRUE(inTransaction([&] { return alone.SaveToDB(); }));
    EXPECT_EQ(host.scalar(kikanColumns), QStringLiteral("2,1,131016,90,A1"));
}

// A code held as text for an integer column that is no number is refused with the
// conversion told, rather than stored as 0; the stored office stays as it was.
TEST_P(OfficeTest, ACodeThatIsNoNumberEndsTheSaveInsteadOfBeingStoredAsZero)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    const int code = office.JigyosyoCD->Number();
    // The home-visit organisation, which has the holiday (listed after the support one).
    const auto visit = [](TZBJigyosyoM& o) -> TZBSvcKikanM& {
        // Searched by resource and not by position, since the loaded order is not the one fill()
        // used.
        for (int index = 0; index < o.SvcKikanList->Count(); ++index) {
            if (o.SvcKikan(index)->SigenCD->Number() == 110)
                return *o.SvcKikan(index);
        }
        // Reached only if no organisation has resource 110. The holiday count asserted in the loop
        // then fails for the support organisation, which has no holidays.
        return *o.SvcKikan(0);
    };
    // One case each for the office, an organisation and a holiday inside it, so the refusal is
    // checked at each depth of the save. The full-width "１" looks like a digit but must be refused
    // like the other texts.
    const struct {
        const char* name;
        std::function<void(TZBJigyosyoM&)> spoil;
    } cases[] = {
        {"the office's account type", [](TZBJigyosyoM& o) { o.OldJigyoInfo->AccountType->SetText(QStringLiteral("普通")); }},
        {"an organisation's account type",
         [&](TZBJigyosyoM& o) { visit(o).OldJigyoInfo->AccountType->SetText(QStringLiteral("１")); }},
        {"a holiday's holiday flag",
         [&](TZBJigyosyoM& o) { visit(o).Holiday(0)->SyukujituFlag->SetText(QStringLiteral("x")); }},
    };
    // Taken once, before the loop: as no case may change the database, each one can be compared
    // with the same state.
    const QStringList before = db::testing::databaseSnapshot(host.database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads its own copy, so that a value spoiled earlier cannot cause the refusal.
        TZBJigyosyoM loaded;
        loaded.JigyosyoCD->SetNumber(code);
        ASSERT_TRUE(loaded.LoadFromDB());
        ASSERT_EQ(visit(loaded).SvcKikanHolidayList->Count(), 1);
        c.spoil(loaded);
        // Emptied so that the last message checked below can only come from this case's save.
        host.messages().clear();
        EXPECT_FALSE(save(loaded));
        // The refusal may come after other rows of the office have been written, so the whole
        // database is compared and not just the spoiled column.
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("有効な整数値ではありません")));
    }
}

// An organisation whose social resource was removed from the master still belongs to
// its office: the office's load reads it, so that the save does not delete it.
TEST_P(OfficeTest, AnOrganisationOfAResourceGoneFromTheMasterSurvivesTheOfficesSave)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    const int code = office.JigyosyoCD->Number();
    // Inserted by SQL after the first save, so that organisation 70 reaches the object only
    // through the load.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                            "values (70, 7001, %1, '配食')").arg(code));
    host.run(QStringLiteral("insert into BASIC.サービス機関休日 (サービス機関ＣＤ, 日付, 名称) "
                            "values (70, to_date('2024/01/02', 'yyyy/mm/dd'), '休業')"));

    TZBJigyosyoM loaded;
    loaded.JigyosyoCD->SetNumber(code);
    ASSERT_TRUE(loaded.LoadFromDB());
    // If the load required a matching resource row, organisation 70 would be absent from the list,
    // and the save would delete it like one taken off on purpose.
    ASSERT_NE(loaded.FindSvcKikan(70), nullptr);
    EXPECT_EQ(loaded.FindSvcKikan(70)->CorpName()->Text(), QStringLiteral("配食"));
    // The service type comes from the resource, so it is null here, while the organisation's own
    // name is read as usual.
    EXPECT_TRUE(loaded.FindSvcKikan(70)->SyuruiCD->IsNull());
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host.scalar(QStringLiteral("select サービス機関名 || ',' || 社会資源ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = 70")),
              QStringLiteral("配食,7001"));
    // The holiday shows that the organisation's dependent rows survive the save too, not just its
    // main row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関休日 where サービス機関ＣＤ = 70")), 1);

    // Loading the organisation by itself has to cope with the missing resource as well.
    TZBSvcKikanM alone;
    alone.SvcKikanCD->SetNumber(70);
    ASSERT_TRUE(alone.LoadFromDB());
    EXPECT_EQ(alone.CorpName()->Text(), QStringLiteral("配食"));
    EXPECT_EQ(alone.SvcKikanHolidayList->Count(), 1);
}

// The regional category of a period is its item of category 10, whatever other
// categories the period's rows hold.
TEST_P(OfficeTest, ThePeriodsRegionalCategoryIsItsItemOfCategoryTen)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    const int code = office.JigyosyoCD->Number();
    // Period 2 now has two rows, category 10 with item 5 and category 20 with item 1. A load that
    // took the period's row without looking at the category could show 1 as the regional category.
    host.run(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日) "
                            "values (%1, 2, 20, 1, to_date('2021/04/01', 'yyyy/mm/dd'))").arg(code));
    TZBJigyosyoM loaded;
    loaded.JigyosyoCD->SetNumber(code);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_NE(loaded.FindIdoInfo(2), nullptr);
    EXPECT_EQ(loaded.FindIdoInfo(2)->TikiKbn->Number(), 5);
    EXPECT_EQ(loaded.FindIdoInfo(1)->TikiKbn->Number(), 3);
}

TEST_P(OfficeTest, AnOfficeNumberSharedByTwoOfficesLoadsTheOneWithTheHigherCode)
{
    // Both rows hold the number without leading zeros, in the six digits it is searched by below.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (3, '旧', '123456')"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (8, '新', '123456')"));
    TZBJigyosyoM office;
    // The office is looked up by this search field; its key is left empty and filled by the load.
    office.CJigyosyoNum->SetText(QStringLiteral("123456"));
    ASSERT_TRUE(office.LoadFromDB());
    EXPECT_EQ(office.JigyosyoCD->Number(), 8);
    EXPECT_EQ(office.CorpName()->Text(), QStringLiteral("新"));
    EXPECT_EQ(office.JigyosyoNum->Text(), QStringLiteral("0000123456")) << "held with leading zeros";

    TZBJigyosyoM missing;
    missing.JigyosyoCD->SetNumber(99);
    // The load returns true although office 99 does not exist, so callers must look at the fields,
    // not at the result, to learn whether a row was found.
    ASSERT_TRUE(missing.LoadFromDB()) << "no row is no failure";
    EXPECT_TRUE(missing.CorpName()->IsNull());
    EXPECT_EQ(missing.JigyosyoCD->Number(), 99) << "the key stays";
}

TEST_P(OfficeTest, OrganisationCodesSkipTheReservedCode)
{
    // With codes 5 and 9999 stored, the highest code plus one would be 10000. The expected 6
    // follows the highest code other than 9999; the free codes below 5 are not used.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (5, 110)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (9999, 110)"));
    TZBSvcKikanM kikan;
    kikan.SigenCD->SetNumber(110);
    ASSERT_TRUE(inTransaction([&] { return kikan.SaveToDB(); }));
    EXPECT_EQ(kikan.SvcKikanCD->Number(), 6);
}

TEST_P(OfficeTest, AFacilityItemIsSavedAndDeletedOnItsOwnByItsOpenKey)
{
    TZBJigyosyoM office;
    fill(office);
    ASSERT_TRUE(save(office));
    const int kikanCD = office.SvcKikan(0)->SvcKikanCD->Number();

    // The item stands alone, outside any organisation's list, so its open key has to supply what a
    // parent would: the organisation, the history number and the period.
    TZBSvcTaiseiSetubi item;
    item.ZXOpenKey()->ZXKikanID()->SetKikanID(kikanCD);
    item.ZXOpenKey()->ZXRirekiNO()->SetNumber(2);
    item.ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(ymd(2022, 10, 1));
    item.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(ymd(2023, 3, 31));
    item.TaiseiSetubiKbnCD->SetNumber(21);
    // fill() stored 2 for this category, so a 4 in the table shows that the row was replaced.
    item.TaiseiSetubiCD->SetNumber(4);
    // The empty text is no number and is skipped like the "x" in fill(), which leaves weekday 5
    // alone.
    item.YobiList->SetStrings({QStringLiteral("5"), QStringLiteral("")});
    ASSERT_TRUE(inTransaction([&] { return item.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select 体制設備ＣＤ || ',' || to_char(適用終了日, 'yyyy/mm/dd') from "
                                         "BASIC.MSVC機関体制設備 where 異動履歴ＮＯ = 2")),
              QStringLiteral("4,2023/03/31"))
        << "the item replaced, with the period of the open key";
    // A count of 1 also shows that the old weekdays 1 and 3 of this period were removed and not
    // added to.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || ',' || max(曜日ＣＤ) from BASIC.MSVC機関体制設備曜日 "
                                         "where 異動履歴ＮＯ = 2")),
              QStringLiteral("1,5"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.MSVC機関体制設備")), 3) << "the other periods stay";

    // The deletion finds its rows by the same open key, still set from the save.
    ASSERT_TRUE(inTransaction([&] { return item.DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.MSVC機関体制設備 where 異動履歴ＮＯ = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.MSVC機関体制設備曜日 where 異動履歴ＮＯ = 2")), 0);
    // Periods 1 and 3 keep their two weekdays each.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.MSVC機関体制設備曜日")), 4);
}

TEST_P(OfficeTest, AnOfficeLoadsWithTheSameStatementsWhateverItsNumberOfOrganisations)
{
    // Saves an office with the given number of organisations, each with one period and one holiday
    // so that the dependent reads have rows to find, and returns the number of statements that
    // loading it takes.
    const auto statementsToLoad = [this](int organisations) {
        TZBJigyosyoM office;
        office.CorpName()->SetText(QStringLiteral("さくら"));
        for (int index = 0; index < organisations; ++index) {
            auto* kikan = zx::zx_cast<TZBSvcKikanM>(office.SvcKikanList->ZXAdd());
            kikan->SigenCD->SetNumber(110);
            zx::zx_cast<TZBSvcKikanIdoInfo>(kikan->SvcKikanIdoInfoList->ZXAdd())->TekiyoKikan->FrDate()->SetDate(
                ymd(2024, 4, 1));
            zx::zx_cast<TZBSvcKikanHoliday>(kikan->SvcKikanHolidayList->ZXAdd())->HolidayDate->SetDate(ymd(2024, 5, 3));
        }
        EXPECT_TRUE(save(office));
        TZBJigyosyoM loaded;
        loaded.JigyosyoCD->SetNumber(office.JigyosyoCD->Number());
        // Created after the save, so that only the statements of the load are counted.
        const db::testing::FaultInjector counter(host.database(), 1000000);
        EXPECT_TRUE(loaded.LoadFromDB());
        EXPECT_EQ(loaded.SvcKikanList->Count(), organisations);
        return counter.statementsSeen();
    };
    // The office's stored version (noted for its save), the office, its history and
    // category, its organisations and six satellite reads.
    EXPECT_EQ(statementsToLoad(1), 11);
    // Reading dependent rows separately for each organisation would push this count above that for
    // one organisation. A new read in the load changes both expected numbers alike.
    EXPECT_EQ(statementsToLoad(4), 11);
}

TEST_P(OfficeTest, AMissingOrganisationLoadsClearedWithItsKeyKept)
{
    TZBSvcKikanM kikan;
    kikan.SvcKikanCD->SetNumber(42);
    // The name and the holiday entry are leftovers that the load must clear even though it finds
    // no row; otherwise a reused object would show another organisation's data under code 42.
    kikan.CorpName()->SetText(QStringLiteral("前の値"));
    kikan.SvcKikanHolidayList->ZXAdd();
    ASSERT_TRUE(kikan.LoadFromDB());
    EXPECT_TRUE(kikan.CorpName()->IsNull());
    EXPECT_EQ(kikan.SvcKikanHolidayList->Count(), 0);
    EXPECT_EQ(kikan.SvcKikanCD->Number(), 42);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeTest, db::testing::testEngines(), db::testing::engineTestName);

// ---- The regional category in force on a reference date

struct TikiCase {
    // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
    // accepts there.
    const char* name;
    int year, month, day;
    int tiki; // 0: none in force
    // The history number of the period that supplies the category; not compared when tiki is 0.
    int rirekiNO;
};

// The parameter pairs an engine with a case; the test reads the case as element 1 of the tuple.
class RegionalCategoryTest : public zxtest::OnEngines<ProvidersHost, std::tuple<db::EngineKind, TikiCase>> {};

TEST_P(RegionalCategoryTest, TheOfficeListShowsTheCategoryInForceOnTheReferenceDate)
{
    const TikiCase& c = std::get<1>(GetParam());
    TZBJigyosyoM office;
    office.CorpName()->SetText(QStringLiteral("さくら"));
    const TDateTime starts[] = {ymd(2019, 10, 1), ymd(2021, 4, 1)};
    // Period 1 gets category 3 from 2019/10/01 and period 2 gets category 5 from 2021/04/01; the
    // save numbers them in this order.
    for (int index = 0; index < 2; ++index) {
        auto* entry = zx::zx_cast<TZBJigyosyoIdoInfo>(office.JigyosyoIdoInfoList->ZXAdd());
        entry->TekiyoKikan->FrDate()->SetDate(starts[index]);
        entry->TikiKbn->SetNumber(index == 0 ? 3 : 5);
    }
    ASSERT_TRUE(inTransaction([&] { return office.SaveToDB(); }));

    TZBJigyosyoMListView view;
    view.CKijunDate->SetDate(ymd(c.year, c.month, c.day));
    ASSERT_TRUE(view.LoadFromDB());
    // The office is listed even when no category is in force, so the reference date must not act
    // as a filter on offices.
    ASSERT_EQ(view.JigyosyoList->Count(), 1);
    const TZBJigyosyoM& listed = *view.Jigyosyo(0);
    if (c.tiki == 0) {
        EXPECT_TRUE(listed.V_TikiKbn->IsNull());
        // Without a category in force there is no history number to compare.
        return;
    }
    EXPECT_EQ(listed.V_TikiKbn->Number(), c.tiki);
    EXPECT_EQ(listed.V_TikiKbn_IdoRirekiNO->Number(), c.rirekiNO);
}

// The dates lie on both sides of each change. On 2000/03/31 nothing is in force, and from
// 2000/04/01 category 3 applies, because the first category row is stored from that day and not
// from the period's own start in 2019. The change to 5 falls between 2021/03/31 and 2021/04/01,
// and the last period has no end, so 2035 still gives 5.
const TikiCase tikiCases[] = {
    {"BeforeTheFirstRowsStart", 2000, 3, 31, 0, 0}, {"OnTheFirstRowsStart", 2000, 4, 1, 3, 1},
    {"OnTheFirstPeriodsOwnStart", 2019, 10, 1, 3, 1}, {"OnTheFirstPeriodsLastDay", 2021, 3, 31, 3, 1},
    {"OnTheSecondPeriodsFirstDay", 2021, 4, 1, 5, 2}, {"LongAfterInTheOpenPeriod", 2035, 12, 31, 5, 2},
};

INSTANTIATE_TEST_SUITE_P(Dates, RegionalCategoryTest, db::testing::casesOnEngines(::testing::ValuesIn(tikiCases)),
                         db::testing::engineAndCaseName<TikiCase>([](const ::testing::TestParamInfo<TikiCase>& info) {
                             return info.param.name;
                         }));


// Offices and organisations loaded twice: the copy saved after the other copy's save is
// refused with the message and leaves that save's change in place.
struct StaleCase {
    const char* name;
    const char* seed;
    // Makes a new object with only its key set. The test calls it twice to get two independent
    // copies, and the common base type lets one test body serve all three classes.
    std::function<std::unique_ptr<TZXCorporation>()> copy;
    // A query that returns the stored name, used to see whose change is in the database.
    const char* storedName;
};

class StaleCopyTest : public zxtest::OnEngines<ProvidersHost, std::tuple<db::EngineKind, StaleCase>> {};

TEST_P(StaleCopyTest, TheLaterSaveOfAStaleCopyIsRefused)
{
    const StaleCase& c = std::get<1>(GetParam());
    host.run(QString::fromUtf8(c.seed));
    const std::unique_ptr<TZXCorporation> first = c.copy();
    const std::unique_ptr<TZXCorporation> second = c.copy();
    ASSERT_TRUE(first->LoadFromDB());
    // Both copies are loaded before either is saved, so they start from the same stored version.
    ASSERT_TRUE(second->LoadFromDB());
    first->CorpName()->SetText(QStringLiteral("新しい名前"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    // The second copy changes another field than the first, and is refused all the same: it still
    // holds the old name, which its save could write over the new one.
    second->CorpNameKana()->SetText(QStringLiteral("ｶﾅ"));
    EXPECT_FALSE(inTransaction([&] { return second->SaveToDB(); }));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(host.scalar(QString::fromUtf8(c.storedName)), QStringLiteral("新しい名前"));

    // The copy that saved saves again.
    first->CorpNameKana()->SetText(QStringLiteral("ｼﾝ"));
    // A successful save has to bring the copy's noted version up to date; otherwise the copy would
    // be refused here because of its own earlier save.
    EXPECT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
}

// The office row has an update time while the other two are inserted without one, so the check
// must also notice a change to a row whose time was null when it was loaded. The organisation is
// saved here by itself, without its office.
const StaleCase kStaleCases[] = {
    {"Office",
     "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 更新日時, 更新者ＣＤ) "
     "values (7, '旧名', to_date('2024/01/05', 'YYYY/MM/DD'), 1)",
     [] {
         auto office = std::make_unique<TZBJigyosyoM>();
         office->JigyosyoCD->SetNumber(7);
         return std::unique_ptr<TZXCorporation>(std::move(office));
     },
     "select 事業所名 from BASIC.事業所マスタ where 事業所ＣＤ = 7"},
    {"Provider",
     "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名) values (7, '旧名')",
     [] {
         auto provider = std::make_unique<TZBJigyosyaM>();
         provider->JigyosyaCD->SetNumber(7);
         return std::unique_ptr<TZXCorporation>(std::move(provider));
     },
     "select 事業者名 from BASIC.事業者マスタ where 事業者ＣＤ = 7"},
    {"Organisation",
     "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) values (7, 110, 1, '旧名')",
     [] {
         auto kikan = std::make_unique<TZBSvcKikanM>();
         kikan->SvcKikanCD->SetNumber(7);
         return std::unique_ptr<TZXCorporation>(std::move(kikan));
     },
     "select サービス機関名 from BASIC.サービス機関 where サービス機関ＣＤ = 7"},
};

INSTANTIATE_TEST_SUITE_P(Engines, StaleCopyTest, db::testing::casesOnEngines(::testing::ValuesIn(kStaleCases)),
                         db::testing::engineAndCaseName<StaleCase>(
                             [](const ::testing::TestParamInfo<StaleCase>& info) { return info.param.name; }));

} // namespace
