// Public-expense programmes: the care-insurance list by reference date and its
// lookups, and the medical-insurance versions saved, listed by month and sorted.

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Seeds the care-insurance master with raw inserts and saves medical programmes through the record
// class, then reads both back through their list views. The two listed() overloads turn a loaded
// view into one short string, so an expected list, its order included, is a single literal. SetUp
// puts only the care rows in place; tests on the medical side start from what they save
// themselves. The suite is instantiated over the test engines, so the same expectations must hold
// on each of them.
class PublicExpenseTest : public zxtest::OnEngines<MastersHost> {
protected:
    // The base SetUp may skip the test, and a skip there only returns from the base function.
    // Without the IsSkipped check the inserts below would still run on a host that may not be
    // ready.
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        // Programme 10 in two versions (the first ended the day before the second
        // began), programme 12 in one, programme 51 ended in 2020.
        host.run(QStringLiteral(
            "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, "
            "優先順位, 公費給付率, 上限管理有無, 公費略称) values "
            "(10, to_date('2000/04/01','yyyy/mm/dd'), to_date('2018/03/31','yyyy/mm/dd'), '感染症旧', '10', 1, 100, '1', '感旧')"));
        host.run(QStringLiteral(
            "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, "
            "優先順位, 公費給付率, 上限管理有無, 公費略称) values "
            "(10, to_date('2018/04/01','yyyy/mm/dd'), null, '感染症', '10', 1, 100, '2', '感')"));
        host.run(QStringLiteral(
            "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, "
            "優先順位, 公費給付率) values (12, to_date('2000/04/01','yyyy/mm/dd'), null, '生活保護', '12', 9, 100)"));
        host.run(QStringLiteral(
            "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, "
            "優先順位, 公費給付率) values (51, to_date('2000/04/01','yyyy/mm/dd'), to_date('2020/03/31','yyyy/mm/dd'), "
            "'特定疾患', '51', 2, 100)"));
    }

    // Gives entries such as "10:感染症" joined by commas in list order. An empty view gives an empty
    // string, which is what the 1999 case expects.
    static QString listed(const TZBKohiMListView& view)
    {
        QStringList entries;
        for (int index = 0; index < view.KohiMList->Count(); ++index)
            entries << view.KohiM(index)->KohiCD->Text() + QLatin1Char(':') + view.KohiM(index)->KohiMeisyo->Text();
        return entries.join(QLatin1Char(','));
    }

    // Writes id and start year, because two versions of one programme share the id: "1/2010" and
    // "1/2024" tell them apart.
    static QString listed(const TZLIryoKouhiListView& view)
    {
        QStringList entries;
        for (int index = 0; index < view.KouhiList->Count(); ++index) {
            const TZLIryoKouhiM& kouhi = *view.Kouhi(index);
            entries << QStringLiteral("%1/%2").arg(kouhi.KouhiFutanID->Number()).arg(rtl::toQDate(kouhi.TekiyouDate->FrDate()->Date()).year());
        }
        return entries.join(QLatin1Char(','));
    }

    // A medical programme version; law number and priority chosen to sort differently.
    void saveMedical(int id, TDateTime from, TDateTime to, int law, int kouhiNo, int priority)
    {
        TZLIryoKouhiM kouhi;
        kouhi.KouhiFutanID->SetNumber(id);
        kouhi.TekiyouDate->FrDate()->SetDate(from);
        // Zero stands for no end: the end date is left unset and the version stays open.
        if (to != 0)
            kouhi.TekiyouDate->ToDate()->SetDate(to);
        kouhi.Meisyou->SetText(QStringLiteral("医療公費%1").arg(id));
        kouhi.HoubetuNo->SetNumber(law);
        kouhi.KouhiNo->SetNumber(kouhiNo);
        kouhi.YusenJyuni->SetNumber(priority);
        // A failed ASSERT leaves only this helper. The calling test goes on, and its list
        // comparison then fails as well.
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    }
};

TEST_P(PublicExpenseTest, TheCareListShowsTheNewestVersionsOrThoseInForceOnTheDate)
{
    // No reference date is set here, so programme 51 is listed although it ended in 2020, and
    // programme 10 shows its 2018 version.
    TZBKohiMListView view;
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(listed(view), QStringLiteral("10:感染症,12:生活保護,51:特定疾患")) << "newest version of each, by law number";
    const TZBKohiM* kohi = view.FindKohiM(QStringLiteral("10"));
    ASSERT_NE(kohi, nullptr);
    // The flag column holds '2' in the version from 2018 and '1' in the older one; '2' reads as
    // true.
    EXPECT_TRUE(kohi->JyogenKanriUm->Value());
    EXPECT_EQ(kohi->KohiRyaku->Text(), QStringLiteral("感"));
    EXPECT_EQ(kohi->KohiKyufuritu->Number(), 100);
    EXPECT_TRUE(kohi->TekiyoKikan->ToDate()->IsNull());
    EXPECT_EQ(view.FindKohiM(QStringLiteral("11")), nullptr);
    // Both the law number and the name have to match. Comparing pointers shows that the two
    // lookups return the same entry of the list, not a copy.
    EXPECT_EQ(view.FindHobetuNum(QStringLiteral("12"), QStringLiteral("生活保護")), view.FindKohiM(QStringLiteral("12")));
    EXPECT_EQ(view.FindHobetuNum(QStringLiteral("12"), QStringLiteral("感染症")), nullptr);

    // The days sit on both sides of each change. Both ends of a period count as in force, so 31
    // March 2018 still shows the old version and 1 April the new one. In 1999 nothing had begun.
    const struct {
        TDateTime day;
        const char* expected;
    } cases[] = {
        {ymd(2018, 3, 31), "10:感染症旧,12:生活保護,51:特定疾患"},
        {ymd(2018, 4, 1), "10:感染症,12:生活保護,51:特定疾患"},
        {ymd(2020, 3, 31), "10:感染症,12:生活保護,51:特定疾患"},
        // The version that ended the day before is not listed.
        {ymd(2020, 4, 1), "10:感染症,12:生活保護"},
        {ymd(1999, 1, 1), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.day).toString(Qt::ISODate).toStdString());
        // A fresh view for each day, so no entry or date of an earlier case can affect the next.
        TZBKohiMListView onDay;
        onDay.CKijyunBi->SetDate(c.day);
        ASSERT_TRUE(onDay.LoadFromDB());
        EXPECT_EQ(listed(onDay), QString::fromUtf8(c.expected));
    }
}

TEST_P(PublicExpenseTest, AMedicalProgrammeIsSavedAndReadBackWithItsFlags)
{
    TZLIryoKouhiM kouhi;
    kouhi.KouhiFutanID->SetNumber(28);
    kouhi.TekiyouDate->FrDate()->SetDate(ymd(2024, 4, 1));
    kouhi.Meisyou->SetText(QStringLiteral("難病医療"));
    kouhi.Futanritu->SetNumber(80);
    kouhi.HoubetuNo->SetNumber(54);
    kouhi.KohiFutanNO->SetText(QStringLiteral("54136015"));
    kouhi.JyogenKanriUm->SetValue(true);
    kouhi.RyoyohiSeikyuHokensyaNum->SetNumber(12345678);
    // The save is run with injected database failures and must leave nothing half written. The
    // count pins the steps listed in the message below, so a change in how many steps a save takes
    // has to be matched here.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return kouhi.SaveToDB(); }); });
    EXPECT_EQ(failures, 6) << "the deletion and the row; the guard's claim of the new key and its reads before and at the commit";
    // The three columns are read as one text. The leading 2 is the flag set above, and the 1 after
    // it is the co-payment flag that was left unset.
    EXPECT_EQ(host.scalar(QStringLiteral("select 上限管理有無 || 本人負担額有無 || 療養費請求先区分 from BASIC.M医療公費")),
              QStringLiteral("211"));

    // Id and start date form the key. Both must be set before loading, since the id alone could
    // name several versions.
    TZLIryoKouhiM loaded;
    loaded.KouhiFutanID->SetNumber(28);
    loaded.TekiyouDate->FrDate()->SetDate(ymd(2024, 4, 1));
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.Meisyou->Text(), QStringLiteral("難病医療"));
    EXPECT_TRUE(loaded.JyogenKanriUm->Value());
    EXPECT_FALSE(loaded.HonninFutanUmu->Value());
    EXPECT_EQ(loaded.Futanritu->Number(), 80);
    EXPECT_EQ(loaded.KohiFutanNO->Text(), QStringLiteral("54136015"));
    EXPECT_EQ(loaded.RyoyohiSeikyuHokensyaNum->Number(), 12345678);
    EXPECT_TRUE(loaded.TekiyouDate->ToDate()->IsNull());

    // Deletes through the record that was loaded, so this also shows that a loaded record still
    // carries the key its row is found by.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M医療公費")), QStringLiteral("0"));
}

TEST_P(PublicExpenseTest, TheMedicalListIsReadByMonthAndSorted)
{
    // The values make each order different: by id 1, 2, 3; by law number (10, 20, 30) 2, 3, 1; by
    // priority (1, 3, 4) 2, 1, 3. The programme numbers 100, 200 and 900 would give 3, 1, 2, which
    // no case expects, so sorting by the wrong column shows up.
    saveMedical(1, ymd(2010, 4, 1), ymd(2024, 3, 31), 30, 200, 3);
    saveMedical(1, ymd(2024, 4, 1), 0, 30, 200, 3);
    saveMedical(2, ymd(2010, 4, 1), 0, 10, 900, 1);
    saveMedical(3, ymd(2024, 4, 2), 0, 20, 100, 4);

    // Without a month only the newest version of programme 1 is listed. An empty sort code gives
    // the same order as "1".
    const struct {
        const char* sort;
        bool byMonth;
        TDateTime month;
        const char* expected;
    } cases[] = {
        {"1", false, 0, "1/2024,2/2010,3/2024"},
        {"", false, 0, "1/2024,2/2010,3/2024"},
        {"2", false, 0, "2/2010,3/2024,1/2024"},
        {"3", false, 0, "2/2010,1/2024,3/2024"},
        // March 2024: the first version of 1 ends on its last day; 3 has not begun.
        {"1", true, ymd(2024, 3, 15), "1/2010,2/2010"},
        // April 2024: only the second version of 1; 3 begins on the 2nd.
        {"1", true, ymd(2024, 4, 20), "1/2024,2/2010,3/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sort) + (c.byMonth ? " by month" : ""));
        TZLIryoKouhiListView view;
        view.CSort->SetText(QString::fromUtf8(c.sort));
        view.CSiteiTukiChk->SetValue(c.byMonth);
        if (c.byMonth)
            view.CSiteiTuki->SetDate(c.month);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(listed(view), QString::fromUtf8(c.expected));
        if (c.byMonth) {
            // Loading moves the chosen date: 15 March becomes the 31st and 20 April the 30th. That
            // agrees with programme 3, which begins on 2 April, being listed for April.
            EXPECT_EQ(rtl::toQDate(view.CSiteiTuki->Date()).day(), rtl::toQDate(c.month).daysInMonth())
                << "left on the month's last day";
        }
    }
    TZLIryoKouhiListView view;
    ASSERT_TRUE(view.LoadFromDB());
    // The lookup takes the id as text although the field is a number. An id that was not saved
    // gives null.
    ASSERT_NE(view.FindKouhiFutanID(QStringLiteral("3")), nullptr);
    EXPECT_EQ(view.FindKouhiFutanID(QStringLiteral("3"))->HoubetuNo->Number(), 20);
    EXPECT_EQ(view.FindKouhiFutanID(QStringLiteral("4")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, PublicExpenseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
