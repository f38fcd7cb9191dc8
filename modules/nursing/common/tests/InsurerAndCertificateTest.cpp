// The medical insurer master, the recipients' public-expense certificates, their
// high-cost classifications and other stations' visit days: numbering, lookups,
// orders and periods, saves and deletes atomic.

#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"
#include "modules/nursing/common/ZLTaRiyoJisseki.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

class InsurerTest : public zxtest::OnEngines<NursingHost> {
protected:
    // An id of 0 leaves HokensyaID unset, as for an insurer that has yet to be numbered.
    bool saveInsurer(int id, int number, const QString& name = QStringLiteral("保険者"))
    {
        TZLIryoHokensya hokensya;
        if (id != 0)
            hokensya.HokensyaID->SetNumber(id);
        hokensya.HokensyaCD->SetNumber(number);
        hokensya.HokensyaName->SetText(name);
        return inTransaction([&] { return hokensya.SaveToDB(); });
    }
};

TEST_P(InsurerTest, ANewInsurerIsNumberedAfterTheLargestIDButTheReservedOne)
{
    int next = 0;
    ASSERT_TRUE(TZLIryoHokensya::NextHokensyaID(next));
    EXPECT_EQ(next, 1) << "an empty master";
    // With the reserved row stored, the plain maximum would be ReservedID. The next number must
    // still follow 2.
    for (int id : {1, 2, TZLIryoHokensya::ReservedID})
        ASSERT_TRUE(saveInsurer(id, 1130000 + id));

    TZLIryoHokensya hokensya;
    // The quotes in the name check that text with apostrophes reaches the database and comes back
    // unchanged.
    hokensya.HokensyaName->SetText(QStringLiteral("全国健康保険協会'東京'"));
    hokensya.HokensyaCD->SetNumber(1130012);
    hokensya.RSHokensyaCD->SetNumber(39131015);
    hokensya.RSHokensyaName->SetText(QStringLiteral("東京都後期高齢者医療広域連合"));
    hokensya.IsSyakaiHknSyukei->SetValue(true);
    // The lambda opens its own transaction, so each run of it is a complete attempt to save. The
    // same object is used throughout, and the ID must be 3 afterwards: failed attempts may not use
    // up numbers.
    const int failures =
        db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return hokensya.SaveToDB(); }); });
    EXPECT_GE(failures, 2);
    EXPECT_EQ(hokensya.HokensyaID->Number(), 3);
    // The flag is stored as 2 for true and 1 for false, not as 1 and 0. The second save below
    // shows the other value.
    EXPECT_EQ(host.scalar(QStringLiteral("select 社会保険集計対象 from BASIC.M医療保険者マスタ where 保険者ID = 3")),
              QStringLiteral("2"));

    TZLIryoHokensya loaded;
    loaded.HokensyaID->SetNumber(3);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.HokensyaName->Text(), QStringLiteral("全国健康保険協会'東京'"));
    EXPECT_EQ(loaded.RSHokensyaCD->Number(), 39131015);
    EXPECT_EQ(loaded.RSHokensyaName->Text(), QStringLiteral("東京都後期高齢者医療広域連合"));
    EXPECT_TRUE(loaded.IsSyakaiHknSyukei->Value());
    // The automatic code is the master's ID, 3, and not the insurer number 1130012.
    EXPECT_EQ(loaded.AutoSetCode(), QStringLiteral("3"));
    EXPECT_EQ(loaded.AutoSetName(), QStringLiteral("全国健康保険協会'東京'"));

    // Saved again the row is replaced; deleted it is gone.
    loaded.IsSyakaiHknSyukei->SetValue(false);
    // The loaded object keeps ID 3, so this save replaces its row instead of numbering a new one.
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select 社会保険集計対象 from BASIC.M医療保険者マスタ where 保険者ID = 3")),
              QStringLiteral("1"));
    // Four rows are 1, 2, the reserved one and 3. A fifth would mean that a failed attempt left a
    // row behind or that the second save added one.
    EXPECT_EQ(count(QStringLiteral("BASIC.M医療保険者マスタ")), 4);
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("BASIC.M医療保険者マスタ")), 3);
}

// Padded to eight digits the numbers are 00138016, 00999999, 01130012, 06139014 and 39131015,
// which gives the IDs 2,4,3,5,1. Sorting the unpadded text would put 1130012 before 138016 and
// give 3,2,1,5,4.
TEST_P(InsurerTest, NumbersAreSortedAndFoundAsEightDigitsWithLeadingZeros)
{
    // Six-digit numbers (stored without their two leading zeros) and eight-digit ones.
    ASSERT_TRUE(saveInsurer(1, 39131015, QStringLiteral("後期高齢者")));
    ASSERT_TRUE(saveInsurer(2, 138016, QStringLiteral("国保")));
    ASSERT_TRUE(saveInsurer(3, 1130012, QStringLiteral("協会けんぽ")));
    ASSERT_TRUE(saveInsurer(4, 999999, QStringLiteral("国保２")));
    ASSERT_TRUE(saveInsurer(5, 6139014, QStringLiteral("組合")));

    TZLIryoHokensyaListView view;
    ASSERT_TRUE(view.LoadFromDB());
    QStringList order;
    for (int index = 0; index < view.IryoHokensyaList->Count(); ++index)
        order << view.Hokensya(index)->HokensyaID->Text();
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("2,4,3,5,1"));

    // A number is found with or without its leading zeros, but only as a whole: 13801 is the
    // beginning of 138016 and finds nothing. A null id marks a search that must fail.
    const struct {
        const char* search;
        const char* id;
    } cases[] = {
        {"00138016", "2"}, {"138016", "2"}, {"01130012", "3"}, {"1130012", "3"},
        {"39131015", "1"}, {"00999999", "4"}, {"00000001", nullptr}, {"13801", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        const TZLIryoHokensya* found = view.FindByHokensyaNum(QString::fromUtf8(c.search));
        if (c.id == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->HokensyaID->Text(), QString::fromUtf8(c.id));
        }
    }
    // This lookup takes the master's ID as text, so "5" is the insurer saved with ID 5, whatever
    // its number.
    ASSERT_NE(view.FindByHokensyaID(QStringLiteral("5")), nullptr);
    EXPECT_EQ(view.FindByHokensyaID(QStringLiteral("5"))->HokensyaName->Text(), QStringLiteral("組合"));
    EXPECT_EQ(view.FindByHokensyaID(QStringLiteral("6")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, InsurerTest, db::testing::testEngines(), db::testing::engineTestName);

// The certificates refer to a programme in the master table, whose rank decides one of the list
// orders. SetUp stores two programmes, certificate() builds unsaved certificates for them, and
// listed() reads them back through the view as a string of event IDs.
class PublicExpenseTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        // Programme 12 ranks before programme 54 in the master; programme 99 is unknown.
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 優先順位) "
                                "values (12, to_date('2000/01/01','yyyy/mm/dd'), '生活保護', 1)"));
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 優先順位) "
                                "values (54, to_date('2000/01/01','yyyy/mm/dd'), '難病', 2)"));
    }

    // The certificate is returned unsaved, and the caller chooses the transaction. All share the
    // event date 2024-04-01 and the same certificate numbers, so they differ only in event ID,
    // programme and period. A `to` of 0 leaves the end open.
    std::unique_ptr<TZLIryoRiyosyaKouhi> certificate(int eventID, int programme, TDateTime from, TDateTime to)
    {
        auto kouhi = std::make_unique<TZLIryoRiyosyaKouhi>();
        eventKeyOf(*kouhi->ZXOpenKey(), eventID);
        kouhi->KouhiFutanID->SetNumber(programme);
        kouhi->TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            kouhi->TekiyoKikan->ToDate()->SetDate(to);
        kouhi->KohiJyukyusyaNum->SetText(QStringLiteral("1234567"));
        kouhi->KohiFutansyaNum->SetText(QStringLiteral("54136015"));
        return kouhi;
    }

    // Dates of 0 leave their condition unset, so listed(0, 0, 0) filters by nothing but the key.
    // An empty order text asks for the default order.
    QString listed(TDateTime day, TDateTime from, TDateTime to, const QString& order = QString())
    {
        TZLIryoRiyosyaKouhiView view;
        keyOf(*view.ZXOpenKey());
        if (day != 0)
            view.CKijyunDate->SetDate(day);
        if (from != 0)
            view.CKijyunDateRange->FrDate()->SetDate(from);
        if (to != 0)
            view.CKijyunDateRange->ToDate()->SetDate(to);
        view.COrder->SetText(order);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.IryoRiyosyaKouhiList->Count(); ++index)
            ids << view.Kouhi(index)->ZXOpenKey()->ZXEventID()->Text();
        return ids.join(QLatin1Char(','));
    }
};

TEST_P(PublicExpenseTest, ACertificateIsSavedWithItsEventAndReadBack)
{
    auto kouhi = certificate(1, 54, ymd(2024, 4, 1), ymd(2025, 3, 31));
    // The test never sets KohiJikofutanUmu on this object, yet the loaded one must have it true:
    // it follows from the share being present.
    kouhi->KohiJikofutan->SetNumber(2500);
    kouhi->JikofutanJyogenGaku->SetNumber(10000);
    kouhi->Biko->SetText(QStringLiteral("更新'予定'"));
    const int failures =
        db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return kouhi->SaveToDB(); }); });
    EXPECT_GE(failures, 2);

    TZLIryoRiyosyaKouhi loaded;
    // Only the key is taken over, so the values checked below must come from the database.
    loaded.OpenKeyAssign(kouhi->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.KouhiFutanID->Number(), 54);
    EXPECT_EQ(loaded.KohiJyukyusyaNum->Text(), QStringLiteral("1234567"));
    EXPECT_EQ(loaded.KohiFutansyaNum->Text(), QStringLiteral("54136015"));
    EXPECT_EQ(loaded.KohiJikofutan->Number(), 2500);
    EXPECT_TRUE(loaded.KohiJikofutanUmu->Value());
    EXPECT_EQ(loaded.JikofutanJyogenGaku->Number(), 10000);
    EXPECT_EQ(loaded.Biko->Text(), QStringLiteral("更新'予定'"));
    EXPECT_EQ(loaded.TekiyoKikan->ToDate()->Date(), ymd(2025, 3, 31));
    EXPECT_EQ(loaded.ZXOpenKey()->ZXDateRange()->FrDate()->Date(), ymd(2024, 4, 1)) << "the event's period";

    // An empty own share loads as "not set", not as a share of 0.
    loaded.KohiJikofutan->Clear();
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    TZLIryoRiyosyaKouhi again;
    again.OpenKeyAssign(kouhi->ZXOpenKey());
    // The flag is set to true first, so that false after the load shows that the load wrote it and
    // did not merely leave a default.
    again.KohiJikofutanUmu->SetValue(true);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_TRUE(again.KohiJikofutan->IsNull());
    EXPECT_FALSE(again.KohiJikofutanUmu->Value());
    EXPECT_EQ(count(QStringLiteral("BASIC.RI医療公費")), 1);

    // A certificate consists of its own row and an event row. The delete must remove both or
    // neither, hence the two counts afterwards.
    const int deleteFailures =
        db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return again.DeleteDB(); }); });
    EXPECT_GE(deleteFailures, 2);
    EXPECT_EQ(count(QStringLiteral("BASIC.RI医療公費")), 0);
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.REイベント記録")), 0);
}

TEST_P(PublicExpenseTest, CertificatesAreListedByDayPeriodAndOrder)
{
    // 1: programme 54 from 2023/4 to 2024/3; 2: programme 54 from 2024/4 without an end;
    // 3: programme 12 from 2024/1 to 2024/12; 4: an unknown programme.
    ASSERT_TRUE(inTransaction([&] { return certificate(1, 54, ymd(2023, 4, 1), ymd(2024, 3, 31))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return certificate(2, 54, ymd(2024, 4, 1), 0)->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return certificate(3, 12, ymd(2024, 1, 1), ymd(2024, 12, 31))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return certificate(4, 99, ymd(2024, 1, 1), 0)->SaveToDB(); }));

    // By default the newest start comes first: 2024/4, 2024/1, 2023/4 gives 2,3,1. Order "2" puts
    // the programme's rank first, so 3 (programme 12) precedes 2 and 1 (both 54, newest first).
    // Certificate 4 is missing everywhere because programme 99 is not in the master. The last day
    // of a period counts: on 2024/3/31 certificate 1 is still listed. In the last case the day
    // alone would give 2,3 and the period alone 1; both apply, so nothing remains.
    const struct {
        TDateTime day, from, to;
        const char* order;
        const char* expected;
    } cases[] = {
        {0, 0, 0, "", "2,3,1"},
        {0, 0, 0, "2", "3,2,1"},
        {ymd(2024, 3, 31), 0, 0, "", "3,1"},
        {ymd(2024, 4, 1), 0, 0, "", "2,3"},
        // Without an end, valid on every day from its start.
        {ymd(2060, 1, 1), 0, 0, "", "2"},
        {ymd(2024, 4, 1), 0, 0, "2", "3,2"},
        {0, ymd(2023, 1, 1), ymd(2023, 12, 31), "", "1"},
        {ymd(2024, 6, 1), ymd(2023, 1, 1), ymd(2023, 12, 31), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " order " + c.order);
        EXPECT_EQ(listed(c.day, c.from, c.to, QString::fromUtf8(c.order)), QString::fromUtf8(c.expected));
    }

    TZLIryoRiyosyaKouhiView view;
    keyOf(*view.ZXOpenKey());
    ASSERT_TRUE(view.LoadFromDB());
    // FindKouhi matches the exact start of a certificate, not a day within it. Certificate 2 is
    // valid on 2024/4/2 but is not found by that day. Programme 12 starts on 2024/1/1, so 2024/4/1
    // gives null although that is its event date.
    ASSERT_NE(view.FindKouhi(54, ymd(2024, 4, 1)), nullptr);
    EXPECT_EQ(view.FindKouhi(54, ymd(2024, 4, 1))->ZXOpenKey()->ZXEventID()->Number(), 2);
    EXPECT_EQ(view.FindKouhi(54, ymd(2024, 4, 2)), nullptr);
    EXPECT_EQ(view.FindKouhi(54, ymd(2024, 3, 31)), nullptr);
    EXPECT_EQ(view.FindKouhi(12, ymd(2024, 4, 1)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, PublicExpenseTest, db::testing::testEngines(), db::testing::engineTestName);

// Two kinds of records that can overlap share this fixture. For the high-cost classes, saveClass()
// stores a version and classes() lists the income classes in the view's order; the visit days at
// other stations are built within their own test.
class HighCostAndOtherVisitsTest : public zxtest::OnEngines<NursingHost> {
protected:
    // The event date is part of the record's identity: the same event ID with another date is
    // stored as another version. The flag TasukaiGaitoUmu is true only for income class 3, which
    // lets a loaded record be recognised.
    bool saveClass(int eventID, TDateTime eventDate, TDateTime from, TDateTime to, int income)
    {
        TZLKogakuRyoyohi kogaku;
        eventKeyOf(*kogaku.ZXOpenKey(), eventID);
        // This must follow eventKeyOf(), which sets the event date to 2024-04-01.
        kogaku.ZXOpenKey()->ZXEventDate()->SetDate(eventDate);
        kogaku.TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            kogaku.TekiyoKikan->ToDate()->SetDate(to);
        kogaku.NenreiKbnID->SetNumber(2);
        kogaku.SyotokuKbnID->SetNumber(income);
        kogaku.TasukaiGaitoUmu->SetValue(income == 3);
        return inTransaction([&] { return kogaku.SaveToDB(); });
    }

    // The result depends on the order of the view. A bound of 0 is left unset, so classes(0, 0)
    // lists every period of the recipient.
    QString classes(TDateTime from, TDateTime to)
    {
        TZLKogakuRyoyohiView view;
        keyOf(*view.ZXOpenKey());
        if (from != 0)
            view.CTekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            view.CTekiyoKikan->ToDate()->SetDate(to);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList incomes;
        for (int index = 0; index < view.KogakuRyoyohiList->Count(); ++index)
            incomes << view.Kogaku(index)->SyotokuKbnID->Text();
        return incomes.join(QLatin1Char(','));
    }
};

TEST_P(HighCostAndOtherVisitsTest, OverlappingClassesComeNewestStartFirstThenNewestEvent)
{
    // Income classes 1 to 4 tell the versions apart.
    ASSERT_TRUE(saveClass(1, ymd(2024, 4, 1), ymd(2024, 1, 1), ymd(2024, 6, 30), 1));
    ASSERT_TRUE(saveClass(2, ymd(2024, 4, 1), ymd(2024, 5, 1), 0, 2));
    // This is a second version of event 1. It starts on the same day as event 2 but has the later
    // event date, so it comes first although its event ID is smaller.
    ASSERT_TRUE(saveClass(1, ymd(2024, 5, 2), ymd(2024, 5, 1), 0, 3));
    ASSERT_TRUE(saveClass(3, ymd(2024, 4, 1), ymd(2023, 1, 1), ymd(2023, 12, 31), 4));

    // In July class 1 is gone, since it ended on 30 June, while the open-ended 2 and 3 stay.
    // Without a period the starts 2024/5, 2024/5, 2024/1 and 2023/1 give 3,2,1,4.
    const struct {
        TDateTime from, to;
        const char* expected;
    } cases[] = {
        {ymd(2024, 5, 1), ymd(2024, 5, 31), "3,2,1"},
        {ymd(2024, 7, 1), ymd(2024, 7, 31), "3,2"},
        {ymd(2023, 6, 1), ymd(2023, 6, 30), "4"},
        {0, 0, "3,2,1,4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(classes(c.from, c.to), QString::fromUtf8(c.expected));
    }

    TZLKogakuRyoyohiView view;
    keyOf(*view.ZXOpenKey());
    ASSERT_TRUE(view.LoadFromDB());
    TZLKogakuRyoyohi loaded;
    // The first entry is income class 3, the one with the flag set and without an end.
    loaded.OpenKeyAssign(view.Kogaku(0)->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_TRUE(loaded.TasukaiGaitoUmu->Value());
    EXPECT_EQ(loaded.NenreiKbnID->Number(), 2);
    EXPECT_TRUE(loaded.TekiyoKikan->ToDate()->IsNull());
    const int failures =
        db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded.DeleteDB(); }); });
    EXPECT_GE(failures, 2);
    // Only the version of 2 May is deleted. Income class 1, which has the same event ID but the
    // event date 1 April, must remain.
    EXPECT_EQ(classes(0, 0), QStringLiteral("2,1,4"));
}

TEST_P(HighCostAndOtherVisitsTest, OtherStationsDaysAreNumberedAndFoundByDay)
{
    TZLTaRiyoJissekiView view;
    keyOf(*view.ZXOpenKey());
    const struct {
        TDateTime day;
        int organisation;
    } days[] = {{ymd(2024, 5, 10), 7001}, {ymd(2024, 5, 3), 7001}, {ymd(2024, 5, 10), 7002}, {ymd(2024, 6, 1), 7001}};
    // The rows get no number here; saving gives them 1 to 4 in the order of this list. The days
    // are deliberately out of order, so that number and date sort differently.
    for (const auto& d : days) {
        auto& jisseki = *zx::zx_cast<TZLTaRiyoJisseki>(view.TaRiyoJissekiList->ZXAdd());
        jisseki.OpenKeyAssign(view.ZXOpenKey());
        jisseki.RiyoDate->SetDate(d.day);
        jisseki.TaKikanID->SetNumber(d.organisation);
    }
    // All four rows are saved in one transaction, and the first failed save ends it with false.
    // Later rows must be numbered after earlier ones that are not yet committed.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] {
            for (int index = 0; index < view.TaRiyoJissekiList->Count(); ++index)
                if (!view.Jisseki(index)->SaveToDB())
                    return false;
            return true;
        });
    });
    EXPECT_GE(failures, 4);
    // Another recipient's day is not listed.
    host.run(QStringLiteral("insert into KANGO.TJ他利用実績 (利用者ID, SEQNO, 日付, サービス機関ID) "
                            "values ('0000000043', 1, to_date('2024/05/10','yyyy/mm/dd'), 7003)"));

    TZLTaRiyoJissekiView all;
    keyOf(*all.ZXOpenKey());
    ASSERT_TRUE(all.LoadFromDB());
    QStringList listed;
    for (int index = 0; index < all.TaRiyoJissekiList->Count(); ++index)
        listed << all.Jisseki(index)->SEQNO->Text();
    // Newest day first, and within a day the larger number: 4 is 1 June, 3 and 1 are 10 May, 2 is
    // 3 May. Numbers without a gap also show that failed attempts left none taken.
    EXPECT_EQ(listed.join(QLatin1Char(',')), QStringLiteral("4,3,1,2"));
    ASSERT_NE(all.FindByDate(ymd(2024, 5, 10)), nullptr);
    EXPECT_EQ(all.FindByDate(ymd(2024, 5, 10))->TaKikanID->Number(), 7002) << "the later-numbered row of the day";
    EXPECT_EQ(all.FindByDate(ymd(2024, 5, 11)), nullptr);

    TZLTaRiyoJissekiView may;
    keyOf(*may.ZXOpenKey());
    may.CDateRange->FrDate()->SetDate(ymd(2024, 5, 1));
    may.CDateRange->ToDate()->SetDate(ymd(2024, 5, 31));
    ASSERT_TRUE(may.LoadFromDB());
    // Two rows on 10 May and one on 3 May; the row of 1 June lies outside the range.
    EXPECT_EQ(may.TaRiyoJissekiList->Count(), 3);

    // Index 1 is the row numbered 3. The recipient keeps three rows, and with the other
    // recipient's row the table holds four.
    ASSERT_TRUE(inTransaction([&] { return all.Jisseki(1)->DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.TJ他利用実績 where 利用者ID = '0000000042'")),
              QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("KANGO.TJ他利用実績")), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, HighCostAndOtherVisitsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
