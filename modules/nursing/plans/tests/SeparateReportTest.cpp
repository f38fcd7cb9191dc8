// The reports kept in a table of their own: numbering apart from the plans, the month of
// the visits that may be null, the day string, atomic saves and deletes and the one-month
// list.

#include "modules/nursing/plans/ZLKangoHokokusyo.h"
#include "modules/nursing/plans/tests/DocumentModelFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;
using hokokusyo::TZLHoumonDate;
using hokokusyo::TZLKangoHokokusyo;
using hokokusyo::TZLKangoHokokusyoListView;

// Runs the report model against its own table on each test engine. Saving, loading by history
// number and reading single columns come from the base fixture, which is told the table's name.
class SeparateReportTest : public DocumentModelTest<TZLKangoHokokusyo> {
protected:
    SeparateReportTest() : DocumentModelTest(QStringLiteral("KANGO.訪問看護報告書")) {}

    // Builds an unsaved report without a history number, which saving assigns. The month of the
    // visits stays unset, so a test that needs visits sets it itself. The apostrophe in the course
    // text checks that quotes survive the SQL.
    static std::unique_ptr<TZLKangoHokokusyo> report(int year, int month)
    {
        auto r = std::make_unique<TZLKangoHokokusyo>();
        r->ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        r->ZXOpenKey()->ZXMonthDate()->SetDate(ymd(year, month, 1));
        r->SyosikiKbn->SetText(QStringLiteral("2"));
        r->SakuseiDate->SetDate(ymd(year, month, 28));
        r->SakuseisyaCD->SetNumber(7);
        r->KeikakuRirekiNO->SetNumber(5);
        r->ByojyoKeika->SetText(QStringLiteral("安定'"));
        r->Jyusyo->SetText(QStringLiteral("東京都"));
        return r;
    }

    // Appends a visit day; an empty kind makes a day that is listed but has no visit to show in
    // the day string.
    static void addDay(TZLKangoHokokusyo& r, TDateTime date, const QString& kind)
    {
        auto& day = *zx::zx_cast<TZLHoumonDate>(r.HoumonDateList->ZXAdd());
        day.SetHoumonDate(date);
        day.HoumonKbn->SetText(kind);
    }

};

TEST_P(SeparateReportTest, AReportWithoutVisitMonthStoresNullAndIsNumberedApartFromThePlans)
{
    // A plan numbered 5 for the same person and month: were the numbering shared, the first report
    // would get 6 and not 1.
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月) values ('0000000042', 5, 202404)"));
    auto first = report(2024, 4);
    ASSERT_TRUE(save(*first));
    EXPECT_EQ(first->ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護報告書 where 訪問年月 is null")),
              QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("対象年月")), QStringLiteral("202404"));
    EXPECT_EQ(column(QStringLiteral("計画書履歴ＮＯ")), QStringLiteral("5"));

    // The names checked below were never set on the saved report, so they must come from the load,
    // looked up by the person's ID and the staff code 7.
    auto back = loaded(1);
    EXPECT_TRUE(back->HoumonNentuki->IsNull());
    EXPECT_EQ(back->HoumonDateList->Count(), 0);
    EXPECT_EQ(back->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(back->SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(back->ByojyoKeika->Text(), QStringLiteral("安定'"));
    EXPECT_EQ(back->Jyusyo->Text(), QStringLiteral("東京都"));
    EXPECT_EQ(back->KeikakuRirekiNO->Number(), 5);
    EXPECT_EQ(back->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2024, 4, 1));

    ASSERT_TRUE(save(*report(2024, 4)));
    EXPECT_EQ(column(QStringLiteral("履歴ＮＯ"), 2), QStringLiteral("2"));
}

// The string has one character for each day from 1 to 31, the kind or 0, and ignores the month.
// Two entries share the 5th: the January one, ahead in both list and date, wins with 3 over the
// February one with 1. The 10th has no kind and stays 0.
TEST_P(SeparateReportTest, TheDayStringTakesTheFirstVisitDayOfEachDayOfAnyMonth)
{
    auto r = report(2024, 2);
    r->HoumonNentuki->SetDate(ymd(2024, 2, 1));
    addDay(*r, ymd(2024, 1, 5), QStringLiteral("3"));
    addDay(*r, ymd(2024, 2, 5), QStringLiteral("1"));
    addDay(*r, ymd(2024, 2, 29), QStringLiteral("2"));
    addDay(*r, ymd(2024, 3, 31), QStringLiteral("4"));
    addDay(*r, ymd(2024, 2, 10), QString());
    // Split after the 29th, so that the second part is the 30th and 31st; the 4 comes from the
    // 31st of March.
    const QString expected = QStringLiteral("00003000000000000000000000002" "04");
    ASSERT_EQ(expected.size(), 31);
    EXPECT_EQ(r->GetHoumonKbnText(), expected);
    ASSERT_TRUE(save(*r));
    EXPECT_EQ(column(QStringLiteral("訪問区分")), expected);
    EXPECT_EQ(column(QStringLiteral("訪問年月")), QStringLiteral("202402"));

    // Read back into the month of the visits: 29 days of February, nothing beyond.
    auto back = loaded(1);
    EXPECT_EQ(back->HoumonNentuki->Date(), ymd(2024, 2, 1));
    // Loading makes an entry for every day of the month, visit or not, so the index is the day
    // less one. The string keeps no months, so January's 3 comes back as a visit of 5 February,
    // and the 4 of the 31st is dropped.
    ASSERT_EQ(back->HoumonDateList->Count(), 29);
    EXPECT_EQ(back->HoumonDate(4)->HoumonDate(), ymd(2024, 2, 5));
    EXPECT_EQ(back->HoumonDate(4)->HoumonKbn->Text(), QStringLiteral("3"));
    EXPECT_EQ(back->HoumonDate(28)->HoumonKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(back->GetHoumonKbnText(), QStringLiteral("00003000000000000000000000002" "00"));
}

TEST_P(SeparateReportTest, ASaveAndADeleteFailingAtAnyStatementLeaveTheTableAsItWas)
{
    ASSERT_TRUE(save(*report(2024, 4)));
    // A loaded report keeps its number, so saving it replaces row 1 instead of adding one; the
    // count of 0 after the delete below confirms that.
    auto changed = loaded(1);
    changed->TokkiJiko->SetText(QStringLiteral("変更後"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return changed->SaveToDB(); }); }),
              2);
    // The new text is in the table afterwards, so the save has also gone through in full once the
    // failures were over.
    EXPECT_EQ(column(QStringLiteral("特記事項")), QStringLiteral("変更後"));
    auto doomed = loaded(1);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return doomed->DeleteDB(); }); }),
              1);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護報告書")), 0);
}

TEST_P(SeparateReportTest, TheListIsOfOneMonthNewestFirstWithoutAddressOrDays)
{
    // The three saves are numbered 1, 2 and 3 across the months, so April holds 1 and 3 with May's
    // 2 between them.
    auto april = report(2024, 4);
    april->HoumonNentuki->SetDate(ymd(2024, 4, 1));
    addDay(*april, ymd(2024, 4, 2), QStringLiteral("1"));
    ASSERT_TRUE(save(*april));
    ASSERT_TRUE(save(*report(2024, 5)));
    ASSERT_TRUE(save(*report(2024, 4)));

    TZLKangoHokokusyoListView view;
    view.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    // Without a month the load succeeds but lists nothing, rather than the reports of all months.
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.KangoHokokusyoList->Count(), 0);

    view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 4, 1));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.KangoHokokusyoList->Count(), 2);
    EXPECT_EQ(view.Hokokusyo(0)->ZXOpenKey()->ZXRirekiNO()->Number(), 3);
    // This is the first April report, saved with an address and a visit day. Both being empty here
    // shows that the list leaves them out, while the month of the visits is still read.
    const TZLKangoHokokusyo& entry = *view.Hokokusyo(1);
    EXPECT_EQ(entry.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    EXPECT_EQ(entry.HoumonNentuki->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(entry.ByojyoKeika->Text(), QStringLiteral("安定'"));
    EXPECT_EQ(entry.SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_TRUE(entry.Jyusyo->Text().isEmpty());
    EXPECT_EQ(entry.HoumonDateList->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SeparateReportTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
