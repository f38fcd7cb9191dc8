// The monthly co-payment ceiling of a public-expense programme: stored with its
// itemised payments, the remaining amount given to the claim engine, and found by
// the keys of a claim line.

#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// Checks the monthly co-payment ceiling from the plain subtraction up to the database. The first
// suite needs no database and covers the remaining amount alone. The next one builds June 2024
// records for recipient R1 with ceiling(), saves them in a transaction, and checks item order,
// atomic saving, deletion and the search by claim keys. The last suite fills the programme masters
// with periods around June and compares the list for a month with an expected text.
struct RemainingCase {
    const char* name;
    int ceiling;  // -1: none
    int elsewhere;  // -1: none
    int remaining;  // -1: none
};

class RemainingAmountTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingAmountTest, CeilingLessPaymentsElsewhereNeverBelowZero)
{
    const RemainingCase& c = GetParam();
    TZBJikofutanKanri record;
    // A negative number leaves the field unset, which is not the same as an amount of 0: without a
    // ceiling there is no remaining amount, whereas a ceiling of 0 would leave 0.
    if (c.ceiling >= 0)
        record.JikofutanJyogenGaku->SetNumber(c.ceiling);
    if (c.elsewhere >= 0)
        record.SonotaJikofutanGaku->SetNumber(c.elsewhere);
    // The result is an optional, and -1 stands for an empty one. It cannot be mistaken for an
    // amount because overuse stops at 0: 10000 less 12000 gives 0, not -2000.
    EXPECT_EQ(record.GetZangaku().value_or(-1), c.remaining);
}

INSTANTIATE_TEST_SUITE_P(Amounts, RemainingAmountTest,
                         ::testing::Values(RemainingCase{"PartlyUsed", 10000, 3700, 6300},
                                           RemainingCase{"ExactlyUsed", 10000, 10000, 0},
                                           RemainingCase{"OverUsed", 10000, 12000, 0},
                                           RemainingCase{"NothingElsewhere", 5000, -1, 5000},
                                           RemainingCase{"NoCeiling", -1, 3000, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

class CoPaymentCeilingTest : public zxtest::OnEngines<RecipientHost> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        if (IsSkipped())
            return;
        // Both organisations get the same office number, so a claim line's office number alone
        // does not tell their records apart.
        host.run(QStringLiteral("update BASIC.サービス機関 set 事業所ＣＤ = 1310000001 where サービス機関ＣＤ in (1, 2)"));
        host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス種類コード = '11' where 社会資源ＣＤ = 110"));
        host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス種類コード = '43' where 社会資源ＣＤ = 430"));
        host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 法別番号) "
                                "values (21, to_date('2024/01/01', 'yyyy/mm/dd'), null, '21')"));
        // Programme 12 ends on 31 May 2024, before the June month of the records, so a claim line
        // in June must not find it even when a record is stored.
        host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 法別番号) "
                                "values (12, to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2024/05/31', 'yyyy/mm/dd'), '12')"));
    }

    // Builds a record without storing it. Month, recipient, organisation and programme identify
    // it; the limit and the amount paid elsewhere are its contents, so a caller that only wants to
    // load may pass 0 for both.
    static std::unique_ptr<TZBJikofutanKanri> ceiling(int kikan, int kohi, int limit, int elsewhere)
    {
        auto record = std::make_unique<TZBJikofutanKanri>();
        record->ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 6, 1));
        record->ZXOpenKey()->ZXKikanID()->SetNumber(kikan);
        record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        record->CKohiID->SetNumber(kohi);
        record->JikofutanJyogenGaku->SetNumber(limit);
        record->SonotaJikofutanGaku->SetNumber(elsewhere);
        record->JikofutanMeisaiUmu->SetText(QStringLiteral("2"));
        return record;
    }
};

TEST_P(CoPaymentCeilingTest, ItemsAreStoredInListOrderAndLoadBackSo)
{
    auto record = ceiling(2, 21, 15000, 4000);
    // The amount also gives the day: 3000 falls on 30 June and both 500s on 5 June. The last two
    // items are therefore alike, and only their sequence numbers distinguish them.
    for (const int amount : {3000, 500, 500}) {
        auto* item = zx::zx_cast<TZBJikofutanMeisai>(record->JikofutanMeisaiList->ZXAdd());
        item->FutanDate->SetDate(ymd(2024, 6, amount / 100));
        item->KikanName->SetText(QStringLiteral("他事業所 %1").arg(amount));
        item->HiyoGaku->SetNumber(amount * 10);
        item->JikofutanGaku->SetNumber(amount);
        item->JiTaKbn->SetText(QStringLiteral("2"));
    }
    // The list becomes 500, 3000, 500 with the item added last in front. The order is stored as a
    // rank of its own, so rank 1 carries sequence number 3 below.
    record->JikofutanMeisaiList->Move(2, 0);
    record->KohiTaisyoGai->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    // The mark set before the save is cleared by it, so callers cannot rely on it afterwards.
    EXPECT_FALSE(record->KohiTaisyoGai->Value());
    EXPECT_EQ(host.scalar(QStringLiteral("select SEQNO from BASIC.RI公費負担上限明細 where 順位 = 1")), QStringLiteral("3"));

    // Created with zero amounts, so the equal description and the 15000 - 4000 = 11000 remaining
    // can only come from the load.
    auto again = ceiling(2, 21, 0, 0);
    ASSERT_TRUE(again->LoadFromDB());
    EXPECT_EQ(describe(again.get()), describe(record.get()));
    EXPECT_EQ(again->GetZangaku().value_or(-1), 11000);

    EXPECT_TRUE(again->Exists());

    ASSERT_TRUE(inTransaction([&] { return again->DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.RI公費負担上限明細")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.RI公費負担上限管理")), QStringLiteral("0"));
    // Loading a key that has no row still succeeds; Exists() is what tells a stored ceiling from
    // an absent one.
    ASSERT_TRUE(again->LoadFromDB());
    EXPECT_FALSE(again->Exists()) << "no management row of the key is stored any more";
}

TEST_P(CoPaymentCeilingTest, AFailedSaveLeavesTheStoredCeiling)
{
    auto record = ceiling(2, 21, 15000, 4000);
    // One item is stored first, so the save under test has existing rows to delete and a state to
    // fall back to.
    record->JikofutanMeisaiList->ZXAdd();
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    record->JikofutanJyogenGaku->SetNumber(9000);
    record->JikofutanMeisaiList->ZXAdd();
    const int failures = db::testing::expectAtomic(
        host.database(), [&] { return inTransaction([&] { return record->SaveToDB(); }); });
    // Two deletes, one ceiling and two items make five statements, and two tables read twice make
    // four more: 5 + 4 = 9. A change to the statements of the save, or to the number of items
    // here, changes this count.
    EXPECT_EQ(failures, 9) << "two deletes, the ceiling and two items; the guard's reads of the two tables before and "
                              "at the commit";
}

TEST_P(CoPaymentCeilingTest, ClaimLineFindsTheRecordWithTheMostPaidElsewhere)
{
    // The third record has the largest amount paid elsewhere, 9999, but belongs to programme 12,
    // so it must not win the search for programme 21.
    const std::unique_ptr<TZBJikofutanKanri> records[] = {ceiling(1, 21, 20000, 1000), ceiling(2, 21, 15000, 9000),
                                                          ceiling(2, 12, 5000, 9999)};
    for (const auto& record : records)
        ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));

    TZBJikofutanKanri found;
    // The claim line carries a day, 20 June, while the records are kept under 1 June; the search
    // goes by the month.
    ASSERT_TRUE(found.LoadByClaimKeys(QStringLiteral("21"), 1310000001, QStringLiteral("R1"), QStringLiteral("11"),
                                      ymd(2024, 6, 20)));
    EXPECT_EQ(found.ZXOpenKey()->ZXKikanID()->Number(), 2);
    // 15000 less 9000; the record of organisation 1 would have given 20000 - 1000 = 19000.
    EXPECT_EQ(found.GetZangaku().value_or(-1), 6000);

    // Programme 12 ended before June; another service type or month finds nothing.
    EXPECT_FALSE(found.LoadByClaimKeys(QStringLiteral("12"), 1310000001, QStringLiteral("R1"), QStringLiteral("11"),
                                       ymd(2024, 6, 20)));
    EXPECT_FALSE(found.LoadByClaimKeys(QStringLiteral("21"), 1310000001, QStringLiteral("R1"), QStringLiteral("15"),
                                       ymd(2024, 6, 20)));
    EXPECT_FALSE(found.LoadByClaimKeys(QStringLiteral("21"), 1310000001, QStringLiteral("R1"), QStringLiteral("11"),
                                       ymd(2024, 7, 1)));
}

// The programmes valid in a month: the public-expense master narrowed by ceiling
// management and by a covered social resource, or the medical master for kind "8".
struct ProgrammeCase {
    const char* name;
    const char* kind;
    // Keeps only programmes whose ceiling-management column is '2'; in June that leaves 51 and
    // drops 21, which has '1'.
    bool ceilingOnly;
    int resource;  // 0: any
    TDateTime month;
    const char* expected;  // ids with their law numbers and short names
};

class ProgrammeListTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, ProgrammeCase>> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        if (IsSkipped())
            return;
        // Ends on 31 May; open; begins on 30 June; begins in July.
        for (const char* row : {"12, to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2024/05/31', 'yyyy/mm/dd'), '12', '生保', '2'",
                                "21, to_date('2024/01/01', 'yyyy/mm/dd'), null, '21', '精神', '1'",
                                "51, to_date('2024/06/30', 'yyyy/mm/dd'), null, '51', '特疾', '2'",
                                "54, to_date('2024/07/01', 'yyyy/mm/dd'), null, '54', '難病', '2'"})
            host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 法別番号, 公費略称, "
                                    "上限管理有無) values (%1)")
                         .arg(QString::fromUtf8(row)));
        // Programme 51 covers resource 110 from June; 21 covered it until May.
        host.run(QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日) "
                                "values (51, 110, 0, to_date('2024/06/01', 'yyyy/mm/dd'))"));
        // The coverage ends in May although programme 21 itself is open-ended, so the resource
        // filter has to test the coverage period separately from the programme's own.
        host.run(QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日, 適用終了日) "
                                "values (21, 110, 0, to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2024/05/31', 'yyyy/mm/dd'))"));
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 法別番号, 公費略称) "
                                "values (101, to_date('2024/01/01', 'yyyy/mm/dd'), 19, '医療')"));
    }
};

TEST_P(ProgrammeListTest, ListsTheProgrammesValidInTheMonth)
{
    const ProgrammeCase& c = std::get<1>(GetParam());
    TZBKohiListView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(c.month);
    view.CHokenKyufuKbn->SetText(QString::fromLatin1(c.kind));
    view.CJyogenKanriUmu->SetValue(c.ceilingOnly);
    // With 0 the filter stays unset instead of searching for a resource numbered 0.
    if (c.resource != 0)
        view.CSigenCD->SetNumber(c.resource);
    ASSERT_TRUE(view.LoadFromDB());
    QStringList listed;
    for (int index = 0; index < view.KohiList->Count(); ++index) {
        const jogengaku::TZBKohi& programme = *view.Kohi(index);
        listed << QStringLiteral("%1:%2:%3").arg(programme.KohiID->Number()).arg(programme.HobetuNO->Text(),
                                                                                 programme.RyakuName->Text());
    }
    EXPECT_EQ(listed.join(QLatin1Char(',')).toStdString(), std::string(c.expected));
}

// A programme counts if its period touches the month, whatever day is asked for: on 15 June, 51 is
// listed although it begins on 30 June, and on 15 May, 12 is listed because it ends on the 31st.
// Programme 54 begins on 1 July and appears in no case. The expected text also fixes the order,
// here by ascending id.
const ProgrammeCase programmeCases[] = {
    {"May", "1", false, 0, ymd(2024, 5, 15), "12:12:生保,21:21:精神"},
    {"June", "1", false, 0, ymd(2024, 6, 15), "21:21:精神,51:51:特疾"},
    {"JuneWithCeilingManagement", "1", true, 0, ymd(2024, 6, 1), "51:51:特疾"},
    {"JuneCoveringTheResource", "1", false, 110, ymd(2024, 6, 1), "51:51:特疾"},
    {"MayCoveringTheResource", "1", false, 110, ymd(2024, 5, 31), "21:21:精神"},
    {"MedicalMasterIgnoresResourceAndCeiling", "8", true, 110, ymd(2024, 6, 1), "101:19:医療"},
};

INSTANTIATE_TEST_SUITE_P(Programmes, ProgrammeListTest, db::testing::casesOnEngines(::testing::ValuesIn(programmeCases)),
                         db::testing::engineAndCaseName<ProgrammeCase>([](const auto& info) { return info.param.name; }));

INSTANTIATE_TEST_SUITE_P(Engines, CoPaymentCeilingTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
