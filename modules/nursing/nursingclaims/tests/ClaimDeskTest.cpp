// The claim desk's commands on the database of each engine: adding a month's claims
// once, as one unit of work; re-importing a claim whose insurance record is gone;
// deleting late claims and re-claims with their sources; claiming deferred and
// returned claims again; and which statement writers a claim's month takes.

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/StatementOutput.h"
#include "modules/nursing/nursingclaims/tests/ClaimTestData.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"

#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace claimstest;
using namespace nursingclaims;

// Runs the claim desk against real tables and judges it by what is stored afterwards. Tests lay
// down visits, insurance records or claims through the fixture's helpers, call AddMonth, Reimport,
// Reclaim or Delete, and then read the rows again. The desk is given a small build function that
// takes over the insurance and saves, so no prices are involved. Most expectations are written as
// one status text per claim, which shows the claim's own state and its link to the claim that
// replaced it.
constexpr int kOffice = 10;
const QString kA = QStringLiteral("0000000001");
const QString kB = QStringLiteral("0000000002");

class ClaimDeskTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        // A skip in the base set-up does not leave this function by itself, so the recipients must
        // not be inserted after it.
        if (IsSkipped())
            return;
        addRecipient(kA, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"), QStringLiteral("ﾊｼﾞﾒ"));
        addRecipient(kB, QStringLiteral("井上"), QStringLiteral("二"), QStringLiteral("ｲﾉｳｴ"), QStringLiteral("ﾂｷﾞ"));
    }

    // A done medical-insurance visit of the recipient in April 2024 at the office.
    void visit(const QString& recipient, int day, int resource = 4910)
    {
        // The second placeholder occurs twice and arg() fills both: day 3 gives the date
        // 2024/04/03 and the branch number 03 of the start time. Visits on different days
        // therefore differ in both.
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 実施状況) values ('%1', "
                                "to_date('2024/04/%2','yyyy/mm/dd'), %4, 1, 900, %2, 7, %3, '8', '2')")
                     .arg(recipient)
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(kOffice)
                     .arg(resource));
    }

    // A medical-insurance record of the recipient from the date.
    void insurance(const QString& recipient, int eventID, rtl::TDateTime from, int number)
    {
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), eventID, recipient);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        // The event date and the start of the validity period are the same day, and no end is set.
        // Claims find the record by event number and event date, so a test that links a claim must
        // use this same date.
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(from);
        hoken.TekiyoKikan->FrDate()->SetDate(from);
        hoken.HokensyaNum->SetNumber(number);
        hoken.HokenSyurui1->SetText(QStringLiteral("1"));
        hoken.HokenSyurui2->SetText(QStringLiteral("1"));
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // without the record.
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    }

    // The build stands in for the claim core's: the record's insurance, then a save.
    TClaimDesk desk{[](TZLRyoyohiSeikyuKanri& claim, const TZLIryoHokenJyoho& record) {
        // Takes the insurer data and the record's number and date into the claim. The return value
        // of the save is what the desk gets as the outcome of the build.
        claim.TakeIryoHoken(record, record.ZXOpenKey()->ZXEventID()->Number(), record.ZXOpenKey()->ZXEventDate()->Date());
        return claim.SaveToDB();
    }};

    void listOf(TZLRyoyohiSeikyuKanriView& list, int claimMonth = 202405)
    {
        // Only the claim month and office are set; the service month is left to the desk, which is
        // expected to take the month before.
        list.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(claimMonth));
        list.CJigyosyoID->SetNumber(kOffice);
    }

    // A stored claim; its status fields as given.
    std::unique_ptr<TZLRyoyohiSeikyuKanri> stored(const QString& recipient, int claimMonth, int kind, int result,
                                                  const QString& billing = QString())
    {
        auto made = std::make_unique<TZLRyoyohiSeikyuKanri>();
        TZLRyoyohiSeikyuKanri& claim = *made;
        // The service month is found by subtracting 1 from the number, so 202405 gives 202404.
        // That works from February to December; 202401 would give 202400, which is no month.
        keyOf(claim, claimMonth, kOffice, recipient, claimMonth - 1);
        claim.SeikyuKbn->SetNumber(kind);
        // A result of 0 leaves the field null instead of storing a zero, and status() then shows
        // an empty place between the slashes.
        if (result != 0)
            claim.SeikyuKekka->SetNumber(result);
        claim.RiyosyaSeikyuUmu->SetText(billing);
        claim.HokensyaNo->SetText(QStringLiteral("01234567"));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
        return made;
    }

    std::unique_ptr<TZLRyoyohiSeikyuKanri> reloaded(const TZLRyoyohiSeikyuKanri& claim)
    {
        auto made = std::make_unique<TZLRyoyohiSeikyuKanri>();
        TZLRyoyohiSeikyuKanri& fresh = *made;
        // Only the fields that identify the claim are carried over; all else comes from the
        // database. Changes that were made in memory and not saved thus cannot make a check pass.
        fresh.OpenKeyAssign(claim.ZXOpenKey());
        fresh.TaisyoNentuki->Assign(claim.TaisyoNentuki);
        fresh.JigyosyoID->Assign(claim.JigyosyoID);
        fresh.SeikyuNo->Assign(claim.SeikyuNo);
        EXPECT_TRUE(fresh.LoadFromDB());
        return made;
    }

    // "kind/result/billing/link month/link number" of a claim.
    static QString status(const TZLRyoyohiSeikyuKanri& claim)
    {
        // A null link month is written as 0 and a null link number as nothing. "1/1/2/202405/1" is
        // a claim of kind 1 with result 1 and billing 2, claimed again in May 2024 under number 1,
        // and "1/1/2/0/" is the same claim without its link.
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(claim.SeikyuKbn->Text(), claim.SeikyuKekka->Text(), claim.RiyosyaSeikyuUmu->Text())
            .arg(claim.SaiSeikyuSaki_SeikyuNentuki->IsNull() ? 0 : claim.SaiSeikyuSaki_SeikyuNentuki->AsYYYYMM())
            .arg(claim.SaiSeikyuSaki_SeikyuNo->Text());
    }
};

TEST_P(ClaimDeskTest, AddingAMonthClaimsEachInsuranceRecordOnceAndASecondRunAddsNobody)
{
    visit(kA, 3);
    visit(kB, 4);
    insurance(kA, 20, ymd(2024, 1, 1), 1234);
    // The second record starts inside April, so this recipient has two records in the month and,
    // with the other recipient's one, three claims are due.
    insurance(kA, 21, ymd(2024, 4, 16), 39123456);
    insurance(kB, 22, ymd(2024, 1, 1), 6543);

    TZLRyoyohiSeikyuKanriView list;
    listOf(list);
    QStringList labels;
    ASSERT_TRUE(inTransaction([&] { return desk.AddMonth(list, [&](const QString& text) { labels << text; }); }));
    // Three claims are made but two labels are shown: progress is reported per recipient, not per
    // insurance record.
    EXPECT_EQ(labels, (QStringList{"相川 一様のデータ処理を行っています", "井上 二様のデータ処理を行っています"}));
    EXPECT_EQ(list.CTaisyonentuki->AsYYYYMM(), 202404) << "the month before the claim month";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("3"))
        << "two records of the month give two claims";
    // The number 1234 is stored as text filled up to eight digits. As text, 00001234 is also the
    // smallest of the three insurer numbers.
    EXPECT_EQ(host.scalar(QStringLiteral("select min(保険者番号) from ") + kBasicTable), QStringLiteral("00001234"));

    TZLRyoyohiSeikyuKanriView again;
    listOf(again);
    // The stored claims are loaded into the list before the second run, and no target is left
    // over. The empty function also shows that the desk runs without a progress callback.
    ASSERT_TRUE(inTransaction([&] { return again.LoadFromDB() && desk.AddMonth(again, {}); }));
    EXPECT_EQ(again.RyoyohiSeikyuKanriTaisyosyaList->Count(), 0);
    EXPECT_EQ(rows(kBasicTable), 3);
}

TEST_P(ClaimDeskTest, ARecipientVisitedUnderTwoResourcesIsClaimedOncePerInsuranceRecord)
{
    // The month's targets name the recipient once per resource; the claims must not.
    visit(kA, 3);
    // The same recipient on another day under a second resource, which gives a second row among
    // the month's targets.
    visit(kA, 5, 4911);
    insurance(kA, 20, ymd(2024, 1, 1), 1234);

    TZLRyoyohiSeikyuKanriView list;
    listOf(list);
    QStringList labels;
    ASSERT_TRUE(inTransaction([&] { return desk.AddMonth(list, [&](const QString& text) { labels << text; }); }));
    EXPECT_EQ(list.RyoyohiSeikyuKanriTaisyosyaList->Count(), 2) << "the list itself keeps both rows";
    // One label for two target rows shows that the desk itself drops the repeated recipient.
    EXPECT_EQ(labels, QStringList{QStringLiteral("相川 一様のデータ処理を行っています")});
    EXPECT_EQ(rows(kBasicTable), 1);
}

TEST_P(ClaimDeskTest, AddingAMonthIsOneUnitOfWork)
{
    visit(kA, 3);
    visit(kB, 4);
    insurance(kA, 20, ymd(2024, 1, 1), 1234);
    insurance(kB, 22, ymd(2024, 1, 1), 6543);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        // The list is built inside the function, so each attempt starts with an empty one and
        // keeps nothing from an attempt that failed.
        TZLRyoyohiSeikyuKanriView list;
        listOf(list);
        return inTransaction([&] { return desk.AddMonth(list, {}); });
    });
    EXPECT_GT(failures, 6) << "reads and both claims' saves each fail the run";
    // Both claims are there after the last attempt, so the run does succeed once nothing fails it.
    EXPECT_EQ(rows(kBasicTable), 2);
}

TEST_P(ClaimDeskTest, AClaimWithoutItsInsuranceRecordIsPassedOverOrStopsTheRunAsTheUserSays)
{
    insurance(kA, 20, ymd(2024, 1, 1), 1234);
    const auto held = stored(kA, 202405, 1, 0);
    TZLRyoyohiSeikyuKanri& claim = *held;
    claim.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("相川 一"));
    // No record 99 exists, since only number 20 was stored above. The change is made in memory,
    // which is enough because Reimport works on the object it is given.
    claim.IryoHknEventID->SetNumber(99);
    claim.IryoHknEventDate->SetDate(ymd(2024, 1, 1));
    QString asked;
    // Answering yes to the question skips this claim and lets a run go on with the next; answering
    // no, below, ends the run.
    EXPECT_EQ(desk.Reimport(claim, [&](const QString& text) { asked = text; return true; }), RowResult::Passed);
    // The service month in the text is April 2024, one month before the claim month 202405, and
    // the insurer number is the one that stored() writes.
    EXPECT_EQ(asked, QStringLiteral("当該利用者は医療保険情報と関連付いてない為\r\n再取込処理を行えません。\r\n"
                                    "このまま処理を続行しますか？\r\n\r\n<対象データ>\r\n  【利用者名】    相川 一\r\n"
                                    "  【提供年月】    令06.04\r\n  【保険者番号】  01234567\r\n"));
    EXPECT_EQ(desk.Reimport(claim, [](const QString&) { return false; }), RowResult::Stop);

    claim.IryoHknEventID->SetNumber(20);
    // Cleared so that the number checked at the end can only have come from the insurance record.
    claim.HokensyaNo->Clear();
    ASSERT_EQ(desk.Reimport(claim, [&](const QString&) { ADD_FAILURE() << "the record is there"; return false; }),
              RowResult::Done);
    EXPECT_EQ(reloaded(claim)->HokensyaNo->Text(), QStringLiteral("00001234"));
}

TEST_P(ClaimDeskTest, DeletingALateClaimOrReClaimGivesItsSourceItsStateBack)
{
    struct Case {
        int sourceResult;
        int newKind;
        const char* sourceAfter;
    };
    // In the first case the source is stored without a result and gets 2 when claimed again, so
    // deleting the new claim empties it: "1//2/0/". In the second the source was already deferred
    // with result 1, which stays, and just the link goes: "1/1/2/0/".
    for (const Case& c : {Case{2, 3, "1//2/0/"}, Case{1, 2, "1/1/2/0/"}}) {
        SCOPED_TRACE(c.newKind);
        // Each case counts rows, so it has to start from an empty claim table.
        host.run(QStringLiteral("delete from ") + kBasicTable);
        const auto held = stored(kA, 202404, 1, c.sourceResult == 1 ? 1 : 0, QStringLiteral("2"));
        TZLRyoyohiSeikyuKanri& source = *held;
        TZLRyoyohiSeikyuKanriView list;
        listOf(list);
        ASSERT_EQ(desk.Reclaim(list, source, false, {}), RowResult::Done);
        ASSERT_EQ(list.RyoyohiSeikyuKanriList->Count(), 1);
        TZLRyoyohiSeikyuKanri& again = *list.Seikyu(0);
        EXPECT_EQ(again.SeikyuKbn->Number(), c.newKind);
        EXPECT_EQ(reloaded(source)->SaiSeikyuSaki_SeikyuNo->Number(), again.SeikyuNo->Number());

        // The source, claimed again, cannot go; the new claim can, and frees it.
        const auto linked = reloaded(source);
        // The source is read again first because its link was written by Reclaim; a linked claim
        // is passed over and both rows stay.
        EXPECT_EQ(desk.Delete(*linked), RowResult::Passed);
        EXPECT_EQ(rows(kBasicTable), 2);
        const auto victim = reloaded(again);
        // Deleting the new claim and freeing its source are two changes that must succeed or fail
        // together, or a source could keep a link to a claim that is gone.
        const int failures = db::testing::expectAtomic(
            host.database(), [&] { return inTransaction([&] { return desk.Delete(*victim) == RowResult::Done; }); });
        EXPECT_GT(failures, 2);
        EXPECT_EQ(rows(kBasicTable), 1);
        EXPECT_EQ(status(*reloaded(source)), QString::fromLatin1(c.sourceAfter));
    }
}

// A source that cannot be read is no missing source: the deletion of its re-claim fails
// and the source keeps its link.
TEST_P(ClaimDeskTest, ASourceThatCannotBeReadFailsTheRestoreAndChangesNothing)
{
    const auto held = stored(kA, 202404, 1, 2, QStringLiteral("2"));
    TZLRyoyohiSeikyuKanriView list;
    listOf(list);
    ASSERT_EQ(desk.Reclaim(list, *held, false, {}), RowResult::Done);
    ASSERT_EQ(list.RyoyohiSeikyuKanriList->Count(), 1);
    const auto again = reloaded(*list.Seikyu(0));
    const QString before = status(*reloaded(*held));
    {
        // The fault lasts for this block only. It has to end before the source is read again
        // below, or the check itself could be hit by it.
        db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_EQ(restoreSource(*again), SourceResult::Failed);
        // Without this, a restore that failed for some other reason would look the same as one
        // stopped by the fault.
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(status(*reloaded(*held)), before);
    EXPECT_EQ(reloaded(*held)->SaiSeikyuSaki_SeikyuNo->Number(), again->SeikyuNo->Number());
}

TEST_P(ClaimDeskTest, ALateClaimWhoseSourceIsGoneStopsTheRun)
{
    // Kind 3 is a late claim and needs a source, but none was stored. The claim of kind 1 below
    // has no source to give back and is deleted normally.
    const auto orphan = stored(kA, 202405, 3, 0);
    EXPECT_EQ(desk.Delete(*orphan), RowResult::Stop);
    const auto normal = stored(kB, 202405, 1, 0);
    EXPECT_EQ(desk.Delete(*normal), RowResult::Done);
}

TEST_P(ClaimDeskTest, ClaimingAgainReversesADeferredClaimsBillingAndReturnsAnyOther)
{
    struct Case {
        int result;
        const char* billing;
        const char* newStatus;
        const char* sourceStatus;
    };
    // A deferred claim (result 1) gives a claim of kind 2 with the billing turned round, 2 to 1
    // and 1 to 2, and keeps its own result. With result 0 or 2 the new claim is of kind 3 without
    // billing, and the source ends with result 2. The source is linked to 202405, number 1, in all
    // four cases.
    for (const Case& c : {Case{1, "2", "2//1/0/", "1/1/2/202405/1"}, Case{1, "1", "2//2/0/", "1/1/1/202405/1"},
                          Case{0, "", "3///0/", "1/2//202405/1"}, Case{2, "", "3///0/", "1/2//202405/1"}}) {
        SCOPED_TRACE(c.newStatus);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        const auto held = stored(kA, 202404, 1, c.result, QString::fromLatin1(c.billing));
        TZLRyoyohiSeikyuKanri& source = *held;
        TZLRyoyohiSeikyuKanriView list;
        listOf(list);
        ASSERT_EQ(desk.Reclaim(list, source, false, {}), RowResult::Done);
        const auto freshHeld = reloaded(*list.Seikyu(0));
        const TZLRyoyohiSeikyuKanri& fresh = *freshHeld;
        EXPECT_EQ(status(fresh), QString::fromLatin1(c.newStatus));
        EXPECT_EQ(fresh.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405);
        // The source was claimed in 202404 for 202403. Claiming again moves the claim month to the
        // list's 202405 and leaves the service month alone.
        EXPECT_EQ(fresh.TaisyoNentuki->AsYYYYMM(), 202403) << "the source's service month";
        EXPECT_EQ(status(*reloaded(source)), QString::fromLatin1(c.sourceStatus));
    }
}

TEST_P(ClaimDeskTest, ClaimingAgainWithReimportNeedsTheInsuranceRecord)
{
    const auto held = stored(kA, 202404, 1, 0);
    TZLRyoyohiSeikyuKanri& source = *held;
    // No insurance record is stored in this test, so event 77 cannot be found. The number is saved
    // because the new claim has to meet the same gap whether it is copied or read.
    source.IryoHknEventID->SetNumber(77);
    ASSERT_TRUE(inTransaction([&] { return source.SaveToDB(); }));
    TZLRyoyohiSeikyuKanriView list;
    listOf(list);
    int asked = 0;
    EXPECT_EQ(desk.Reclaim(list, source, true, [&](const QString&) { ++asked; return true; }), RowResult::Passed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rows(kBasicTable), 1) << "nothing saved";
    // Even after the user chose to go on, the source has no result, so it can still be claimed
    // again later.
    EXPECT_TRUE(reloaded(source)->SeikyuKekka->IsNull());
}

TEST_P(ClaimDeskTest, TheStatementWriterFollowsTheServiceMonthAndTheCopyReceiptComesFromApril2012)
{
    TZLIryoKouhiM kouhi;
    // Stores a public-expense master entry that asks for a separate copy receipt. The claims
    // marked separately below refer to it through their first public-expense code.
    nclaimstest::fillSeparateKouhi(kouhi);
    ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    struct Case {
        int month;
        bool separately;
        StatementLayout layout;
        std::vector<QString> templates;
    };
    // The pairs sit on both sides of a change. March 2012 gives one sheet even with the separate
    // code, April 2012 gives two. March 2020 still has the H24 layout but already the H30
    // templates, and April 2020 changes both layout and template.
    const Case cases[] = {
        {201203, true, StatementLayout::Base, {"訪問看護療養費明細書.zxt"}},
        {201204, false, StatementLayout::H24, {"訪問看護療養費明細書_H24.zxt"}},
        {201204, true, StatementLayout::H24, {"訪問看護療養費明細書_H24.zxt", "訪問看護療養費明細書_H24_福岡_複レ.zxt"}},
        {202003, true, StatementLayout::H24, {"訪問看護療養費明細書_H30.zxt", "訪問看護療養費明細書_H30_福岡_複レ.zxt"}},
        {202004, false, StatementLayout::R02, {"訪問看護療養費明細書_R02.zxt"}},
        {202004, true, StatementLayout::R02, {"訪問看護療養費明細書_R02.zxt", "訪問看護療養費明細書_R02_福岡_複レ.zxt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(monthOf(c.month));
        claim.HokenSyurui1->SetText(QStringLiteral("1"));
        if (c.separately)
            claim.KohiFutanCD1->SetText(QStringLiteral("12"));
        const std::vector<StatementSheet> sheets = statementSheets(claim, true);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(sheets.size(), c.templates.size());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(sheets[i].Layout, c.layout);
            EXPECT_EQ(sheets[i].Template, c.templates[i]);
            // The statement comes first with print kind 1 and the copy receipt follows with 2, so
            // the order of the sheets matters as well as their number.
            EXPECT_EQ(sheets[i].PrintKbn, i == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        }
        EXPECT_EQ(statementSheets(claim, false).size(), 1U) << "no copy receipt when the caller wants none";
    }
}

// Value-parameterised tests do not run until they are instantiated; here each one runs once per
// configured engine.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimDeskTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
