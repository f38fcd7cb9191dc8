// What the recipient pays on a claim, worked out by hand: the share by the benefit
// ratio, the high-cost ceilings and their notes, and the shares under the first and
// second public expense, with and without a ceiling.

#include "modules/nursing/claims/ClaimAmounts.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace claimstest;
using nursingclaims::ClaimShare;
using nursingclaims::KogakuClass;

// Ties move away from zero on both sides, so 330.5 becomes 331 and -330.5 becomes -331. Adding
// half the denominator whatever the sign and then dividing would give (-33050 + 50) / 100 = -330,
// which is why the negative rows stand beside the positive ones.
TEST(ClaimArithmeticTest, RoundingIsHalfAwayFromZero)
{
    const struct {
        qint64 numerator, denominator, rounded;
    } cases[] = {{330, 1, 330}, {33049, 100, 330}, {33050, 100, 331}, {-33050, 100, -331},
                 {-33049, 100, -330}, {5, 10, 1}, {4, 10, 0}, {0, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nursingclaims::roundHalfAway(c.numerator, c.denominator), c.rounded) << c.numerator;

    // A share is held in hundredths of a yen: 100550 is 1,005.50 yen and rounds up to 1,006, while
    // 1,005.49 rounds down. RoundedTens applies the same tie rule one digit higher, so 80,435 goes
    // to 80,440 and 80,434 to 80,430.
    EXPECT_EQ(ClaimShare::ofHundredths(100550).RoundedYen(), 1006);
    EXPECT_EQ(ClaimShare::ofHundredths(100549).RoundedYen(), 1005);
    EXPECT_EQ(ClaimShare::ofYen(80435).RoundedTens(), 80440);
    EXPECT_EQ(ClaimShare::ofYen(80434).RoundedTens(), 80430);
}

// benefitTenths turns the class into the tenths the insurance pays, and shareByRatio leaves the
// recipient the rest. Class 4 gives 7 tenths, so the recipient pays 3 tenths of 100,000 = 30,000
// yen, written here as 3,000,000 hundredths. Class 5 takes its tenths from the second argument: 6
// paid, 4 tenths left.
TEST(ClaimArithmeticTest, TheShareFollowsTheBenefitRatioClass)
{
    // An expected 0 and an expected nullopt are different results: class 1 is a known ratio with
    // nothing left to pay, while classes 0 and 7 have no ratio at all.
    const struct {
        int kbn, other;
        qint64 total;
        std::optional<qint64> shareHundredths;
    } cases[] = {
        {1, 0, 100000, 0},          {2, 0, 100000, 1000000}, {3, 0, 100000, 2000000}, {6, 0, 100000, 2000000},
        {4, 0, 100000, 3000000},    {5, 6, 100000, 4000000}, {4, 0, 1005, 30150},     {0, 0, 100000, std::nullopt},
        {7, 0, 100000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kbn);
        const auto tenths = nursingclaims::benefitTenths(c.kbn, c.other);
        // This has to be an ASSERT, because the comparison below reads the expected share whenever
        // tenths holds a value; going on after a mismatch would dereference an empty optional.
        ASSERT_EQ(tenths.has_value(), c.shareHundredths.has_value());
        if (tenths) {
            EXPECT_EQ(nursingclaims::shareByRatio(c.total, *tenths).Hundredths(), *c.shareHundredths);
        }
    }
    // The fraction has to survive until rounding: 3 tenths of 1,005 is 301.5 yen, kept as 30150
    // hundredths.
    EXPECT_FALSE(nursingclaims::shareByRatio(1005, 7).IsWholeYen()) << "301.5 yen: the share has a fraction";
}

// Class and service month choose the row, and the total matters where the ceiling grows with the
// cost. For age class 1, income 1 in 201501: 252,600 + (1,000,000 - 842,000) / 100 = 254,180. For
// income 2 in 201604: 167,400 + (600,000 - 558,000) / 100 = 167,820.
TEST(ClaimArithmeticTest, CeilingsFollowTheClassificationTables)
{
    // Neighbouring months pin the dates on which the tables change. Age class 1 has different rows
    // in 201412 and 201501; age class 2 changes between 201707 and 201708 and again between 201807
    // and 201808. The total of 842,000 in the income 7 row sits exactly on the threshold, so
    // nothing is added to 252,600. Combinations without a row give 0 and an empty note.
    const struct {
        int age, income;
        bool many;
        int month;
        qint64 total, ceiling;
        const char* note;
    } cases[] = {
        {1, 3, false, 201501, 300000, 80430, "28区ウ"},
        {1, 3, true, 201501, 300000, 44400, "28区ウ"},
        {1, 1, false, 201501, 1000000, 254180, "26区ア"},
        {1, 2, false, 201604, 600000, 167820, "27区イ"},
        {1, 4, false, 202004, 900000, 57600, "29区エ"},
        {1, 5, true, 202004, 900000, 24600, "30区オ"},
        {1, 6, false, 202004, 900000, 0, ""},
        {1, 1, false, 201412, 600000, 151000, "17上位"},
        {1, 2, false, 201412, 300000, 80430, "18一般"},
        {1, 3, false, 201412, 300000, 35400, "19低所"},
        {1, 4, false, 201412, 300000, 0, ""},
        {2, 1, false, 201707, 300000, 44400, ""},
        {2, 1, false, 201708, 300000, 57600, ""},
        {2, 1, false, 201808, 300000, 0, ""},
        {2, 2, false, 201707, 300000, 12000, ""},
        {2, 2, false, 201807, 300000, 14000, ""},
        {2, 2, false, 201808, 300000, 18000, ""},
        {2, 3, false, 201808, 300000, 8000, ""},
        {2, 5, false, 201808, 300000, 80430, ""},
        {2, 5, false, 201807, 300000, 0, ""},
        {2, 6, true, 201808, 300000, 93000, ""},
        {2, 7, false, 201808, 842000, 252600, ""},
        {3, 1, false, 201808, 300000, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("age %1 income %2 month %3").arg(c.age).arg(c.income).arg(c.month).toStdString());
        const KogakuClass kogaku{c.age, c.income, c.many};
        EXPECT_EQ(nursingclaims::kogakuCeiling(kogaku, c.month, c.total), c.ceiling);
        EXPECT_EQ(nursingclaims::kogakuIncomeNote(kogaku, c.month), QString::fromUtf8(c.note));
    }
    // The remark is a different text from the income note: the two age class 2 incomes here get a
    // remark, while age class 1, whose incomes have notes in the table above, gets none.
    EXPECT_EQ(nursingclaims::kogakuBiko({2, 3, false}), QStringLiteral("低所得Ⅱ"));
    EXPECT_EQ(nursingclaims::kogakuBiko({2, 4, false}), QStringLiteral("低所得Ⅰ"));
    EXPECT_EQ(nursingclaims::kogakuBiko({1, 3, false}), QString());

    // An empty text takes the note without a separator, a filled one takes it after CR LF, and a
    // text that already holds the note comes back unchanged. The last case is what allows a claim
    // to be computed again without its notes piling up.
    EXPECT_EQ(nursingclaims::appendNoteOnce(QString(), QStringLiteral("28区ウ")), QStringLiteral("28区ウ"));
    EXPECT_EQ(nursingclaims::appendNoteOnce(QStringLiteral("01"), QStringLiteral("28区ウ")), QStringLiteral("01\r\n28区ウ"));
    EXPECT_EQ(nursingclaims::appendNoteOnce(QStringLiteral("01\r\n28区ウ"), QStringLiteral("28区ウ")),
              QStringLiteral("01\r\n28区ウ"));
}

// The claims of the fixture: recipient 42 in service month 201604 (from 201501 on).
class ClaimAmountsTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the lines below would go on against a host that was not set up.
        if (IsSkipped())
            return;
        addRecipient(nursingtest::kRecipient, QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"),
                     QStringLiteral("ﾊﾅｺ"));
        // The claim is made in May 2016 for the service month April 2016, the month that kogaku()
        // and kohi() compute.
        keyOf(claim, 201605, 10, nursingtest::kRecipient, 201604);
    }

    // Stores a ceiling classification that applies from 1 January 2016 with no end set, so it
    // covers the April claim. The ASSERT inside leaves only this helper, not the test that called
    // it.
    void addKogaku(int age, int income, bool many)
    {
        TZLKogakuRyoyohi kogaku;
        // The counter gives each stored record an event number of its own. Certificates draw from
        // the same counter, so a classification and a certificate in one test do not share a key.
        nursingtest::NursingHost::eventKeyOf(*kogaku.ZXOpenKey(), ++events);
        kogaku.TekiyoKikan->FrDate()->SetDate(ymd(2016, 1, 1));
        kogaku.NenreiKbnID->SetNumber(age);
        kogaku.SyotokuKbnID->SetNumber(income);
        kogaku.TasukaiGaitoUmu->SetValue(many);
        ASSERT_TRUE(inTransaction([&] { return kogaku.SaveToDB(); }));
    }

    // The placeholders are numbered by the order of the arg calls, not by their place in the
    // statement: %2 is the rate and %3 the priority, yet the priority comes first among the
    // values. Swapping the two calls would silently exchange them.
    void addProgramme(int id, int rate, int priority)
    {
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 優先順位, "
                                "公費負担率) values (%1, to_date('2000/01/01','yyyy/mm/dd'), '公費%1', %3, %2)")
                     .arg(id)
                     .arg(rate)
                     .arg(priority));
    }

    // A certificate of the programme for April 2016, with its own share when given.
    void addCertificate(int programme, std::optional<int> own = std::nullopt)
    {
        // Only the start of the period is set. Without an own share the field stays untouched
        // instead of becoming 0, so the cases can tell a missing own share from one of nothing.
        TZLIryoRiyosyaKouhi kouhi;
        nursingtest::NursingHost::eventKeyOf(*kouhi.ZXOpenKey(), ++events);
        kouhi.KouhiFutanID->SetNumber(programme);
        kouhi.TekiyoKikan->FrDate()->SetDate(ymd(2016, 4, 1));
        if (own)
            kouhi.KohiJikofutan->SetNumber(*own);
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    }

    // Lowers the share the claim already holds to the ceiling for April 2016 and saves the claim.
    // Set the share first, and call this before kohi(), which starts from the share left here.
    bool kogaku() { return inTransaction([&] { return claim.CalcKogakuRyoyohi(ymd(2016, 4, 1), ymd(2016, 4, 30)); }); }
    // Splits the claim's current share over the public expenses valid in April 2016 and saves the
    // result. It can run without kogaku(), in which case no ceiling has been applied.
    bool kohi() { return inTransaction([&] { return claim.CalcKohiFutanGaku(ymd(2016, 4, 1), ymd(2016, 4, 30)); }); }

    TZLRyoyohiSeikyuKanri claim;
    int events = 0;
};

TEST_P(ClaimAmountsTest, TheHighCostCeilingCutsALargerShareAndNotesTheIncomeOnce)
{
    // With age class 1, income 3 and a total of 300,000 the ceiling is 80,430 and the note is
    // 28区ウ, the same row the classification table test checks.
    addKogaku(1, 3, false);
    claim.GokeiHokenSeikyuKingaku->SetNumber(300000);
    claim.Tokki->SetText(QStringLiteral("01"));

    // A share of 90,000 is above C = 80,100 + round(33,000 / 100) = 80,430.
    claim.SetFutanShare(ClaimShare::ofYen(90000));
    // The cut shows in four places that must agree: the applied flag, the insurance share, the
    // share that later steps work from, and the note added after the existing 01.
    ASSERT_TRUE(kogaku());
    EXPECT_TRUE(claim.KogakuApplied());
    EXPECT_EQ(claim.GokeiHokenFutanKingaku->Number(), 80430);
    EXPECT_EQ(claim.FutanShare(), ClaimShare::ofYen(80430));
    EXPECT_EQ(claim.Tokki->Text(), QStringLiteral("01\r\n28区ウ"));
    // Read from the table instead of the object, which shows that the calculation itself saves the
    // claim.
    EXPECT_EQ(host.scalar(QStringLiteral("select 合計保険負担金額 from ") + kBasicTable), QStringLiteral("80430"));

    // Built again: the note is not repeated, and the claim is still one row.
    claim.SetFutanShare(ClaimShare::ofYen(90000));
    // The share was put back to 90,000, so the ceiling cuts again, this time with the note already
    // in the text.
    ASSERT_TRUE(kogaku());
    EXPECT_EQ(claim.Tokki->Text(), QStringLiteral("01\r\n28区ウ"));
    EXPECT_EQ(rows(kBasicTable), 1);

    // A share of 80,000 stays, with no insurance share and no note.
    claim.Tokki->SetText(QStringLiteral("01"));
    // The claim still carries the 80,430 and the applied flag of the run before. Both must be
    // cleared when the share stays under the ceiling, or a later step would take the claim for a
    // capped one.
    claim.SetFutanShare(ClaimShare::ofYen(80000));
    ASSERT_TRUE(kogaku());
    EXPECT_FALSE(claim.KogakuApplied());
    EXPECT_TRUE(claim.GokeiHokenFutanKingaku->IsNull());
    EXPECT_EQ(claim.FutanShare(), ClaimShare::ofYen(80000));
    EXPECT_EQ(claim.Tokki->Text(), QStringLiteral("01"));
}

// No classification is stored here, so no ceiling applies. CalcFutanGaku sets the share by the
// ratio, and the high-cost step leaves it alone except for class 6: its ratio gives 20,000 of
// 100,000, which that step lowers to a tenth, 10,000.
TEST_P(ClaimAmountsTest, TheShareByRatioThenTenPercentWithoutAClassification)
{
    const struct {
        int kbn;
        qint64 share;
    } cases[] = {{3, 20000}, {1, 0}, {4, 30000}, {6, 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kbn);
        claim.GokeiHokenSeikyuKingaku->SetNumber(100000);
        claim.KyufuWariaiKbn->SetNumber(c.kbn);
        claim.CalcFutanGaku();
        ASSERT_TRUE(kogaku());
        EXPECT_FALSE(claim.KogakuApplied());
        EXPECT_EQ(claim.FutanShare(), ClaimShare::ofYen(c.share));
    }
}

// The order of the two reductions matters. The ratio share of 10,000 exceeds 8,000, so the ceiling
// counts as applied; then a tenth of the 50,000 total, 5,000, is smaller than the ceiling and
// becomes the amount. The flag stays true although the final figure is not the ceiling.
TEST_P(ClaimAmountsTest, AnAgeClassTwoCeilingSetsTheRemarkAndTheTenPercentClassTakesTheSmaller)
{
    addKogaku(2, 3, false);
    claim.GokeiHokenSeikyuKingaku->SetNumber(50000);
    claim.KyufuWariaiKbn->SetNumber(6);
    claim.CalcFutanGaku();  // 10,000 above the ceiling of 8,000
    ASSERT_TRUE(kogaku());
    EXPECT_TRUE(claim.KogakuApplied());
    EXPECT_EQ(claim.GokeiHokenFutanKingaku->Number(), 5000) << "a tenth of 50,000 is below the ceiling";
    // For this class the text goes into the remark field and not into the notes, so the notes stay
    // null.
    EXPECT_EQ(claim.Gokei_Biko->Text(), QStringLiteral("低所得Ⅱ"));
    EXPECT_TRUE(claim.Tokki->IsNull());
}

// With a rate, the result is the smallest of the share, the rate's part of the claimed amount and
// the certificate's own share: min(30,000, 10,000, 6,000) = 6,000. With rate 0 the rate sets no
// limit of its own: the own share decides, and without one the recipient pays 0.
TEST_P(ClaimAmountsTest, PublicExpenseSharesFollowRateOwnShareAndLimit)
{
    addProgramme(12, 10, 1);
    addProgramme(54, 0, 2);
    addProgramme(80, 0, 3);
    const struct {
        const char* what;
        int programme;
        std::optional<int> own;
        qint64 claimed, share, expected;
    } cases[] = {
        {"rate 10 % of 100,000", 12, std::nullopt, 100000, 30000, 10000},
        {"rate 10 % above the share", 12, std::nullopt, 100000, 8000, 8000},
        {"rate 10 % with a lower own share", 12, 6000, 100000, 30000, 6000},
        {"rate 0 and own share 0", 54, 0, 100000, 30000, 0},
        {"rate 0 and own share 2,500", 54, 2500, 100000, 30000, 2500},
        {"rate 0 without own share", 54, std::nullopt, 100000, 30000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The certificates and their event records go before each case, so exactly one certificate
        // is valid. One left over would compete for the place of first public expense or fill the
        // second.
        host.run(QStringLiteral("delete from BASIC.RI医療公費"));
        host.run(QStringLiteral("delete from GROUPWARE.REイベント記録"));
        addCertificate(c.programme, c.own);
        claim.GokeiKohiSeikyuKingaku1->SetNumber(static_cast<int>(c.claimed));
        // Each case starts from its own share, not from what the previous case left in the claim.
        claim.SetFutanShare(ClaimShare::ofYen(c.share));
        ASSERT_TRUE(kohi());
        EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), c.expected);
        // With a single certificate the second amount must stay null, not 0, and nothing can be
        // reported as unneeded.
        EXPECT_TRUE(claim.Gokei_Kohi2FutanKingaku->IsNull());
        EXPECT_FALSE(claim.Kohi2Unneeded());
    }
    // The last case ends at 0, and the column holds that 0 instead of a null: a computed share of
    // nothing is stored as such.
    EXPECT_EQ(host.scalar(QStringLiteral("select 合計公費１負担金額 from ") + kBasicTable), QStringLiteral("0"));
}

// A management row for the station, recipient, programme and month replaces the certificate's own
// share as the limit. The test walks through its forms: a remaining amount, payments listed line
// by line, a row of another station, and a row without values.
TEST_P(ClaimAmountsTest, AManagedCeilingLimitsTheShareByWhatIsLeftOrByTheStationsOwnPayments)
{
    addProgramme(12, 10, 1);
    addCertificate(12, 1000);  // the certificate's own share does not count when managed
    claim.SetSvcKikanID(7);
    host.run(QStringLiteral("insert into BASIC.RI公費負担上限管理 (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID, "
                            "自己負担上限額, 他自己負担合計額, 明細管理有無) values (201604, 7, '%1', 12, 8000, 3000, '1')")
                 .arg(nursingtest::kRecipient));
    // The 10 % rate on this 100,000 gives R = 10,000, which still limits a managed share.
    claim.GokeiKohiSeikyuKingaku1->SetNumber(100000);
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 5000) << "min(30,000, R 10,000, 8,000 - 3,000)";

    // Own payments taken from the lines: the station's own lines up to the ceiling.
    host.run(QStringLiteral("update BASIC.RI公費負担上限管理 set 明細管理有無 = '3'"));
    for (const auto& [seq, own, amount] : {std::tuple{1, "1", 2000}, {2, "2", 9000}, {3, "1", 4000}, {4, "1", 4000}})
        host.run(QStringLiteral("insert into BASIC.RI公費負担上限明細 (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID, SEQNO, "
                                "自己負担額, 順位, 自他区分) values (201604, 7, '%1', 12, %2, %3, %2, '%4')")
                     .arg(nursingtest::kRecipient)
                     .arg(seq)
                     .arg(amount)
                     .arg(QString::fromLatin1(own)));
    // The share is set again before each run so that every form of management starts from the same
    // 30,000.
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 8000) << "2,000 + 4,000 + 4,000 held at the ceiling of 8,000";

    // Another station's management row is not this one's.
    claim.SetSvcKikanID(8);
    // Only the claim's station changes. The row stored for station 7 no longer matches, so the
    // certificate's 1,000 applies again.
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 1000) << "not managed: the certificate's own share";

    // A management row that holds no value yet is a management all the same: without a
    // remaining ceiling the share is held by R alone, not by the certificate's own share.
    host.run(QStringLiteral("delete from BASIC.RI公費負担上限明細"));
    // The row stays while its values become null. What counts is that the row exists: reading the
    // empty ceiling as unmanaged would give 1,000, and reading it as 0 would give 0.
    host.run(QStringLiteral("update BASIC.RI公費負担上限管理 set 自己負担上限額 = null, 他自己負担合計額 = null, "
                            "明細管理有無 = null"));
    claim.SetSvcKikanID(7);
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 10000) << "managed without a ceiling: min(30,000, R 10,000)";
}

// The second public expense works on what the first one left. The first lowers 30,000 to 10,000,
// and the second is then min(10,000, own share). When its own share does not lower that amount, it
// brings the recipient nothing and is flagged as unneeded.
TEST_P(ClaimAmountsTest, ASecondPublicExpenseAboveTheRemainingShareIsNotNeeded)
{
    addProgramme(12, 10, 1);
    addProgramme(54, 0, 2);
    addCertificate(12);
    addCertificate(54, 5000);
    claim.GokeiKohiSeikyuKingaku1->SetNumber(100000);
    claim.GokeiKohiSeikyuKingaku2->SetNumber(100000);
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 10000);
    EXPECT_EQ(claim.Gokei_Kohi2FutanKingaku->Number(), 5000);
    EXPECT_FALSE(claim.Kohi2Unneeded()) << "the limit 5,000 lowers the share of 10,000";

    // Only the second certificate changes, from 5,000 to 20,000. The first still gives 10,000, so
    // the flag turns on the second limit alone.
    host.run(QStringLiteral("update BASIC.RI医療公費 set 利用者本人負担額 = 20000 where 公費負担医療等ID = 54"));
    claim.SetFutanShare(ClaimShare::ofYen(30000));
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi2FutanKingaku->Number(), 10000);
    EXPECT_TRUE(claim.Kohi2Unneeded()) << "the limit 20,000 is above the share of 10,000";

    // The check then proposes dropping the second public expense.
    claim.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    // The check compares the kinds with the public expenses in use. Kind 3 stands for two of them,
    // in line with the two codes set here, and the unneeded flag from the run above makes the
    // second one superfluous.
    claim.HokenSyurui1->SetText(QStringLiteral("1"));
    claim.HokenSyurui2->SetText(QStringLiteral("3"));
    claim.KohiFutanCD1->SetText(QStringLiteral("12"));
    claim.KohiFutanCD2->SetText(QStringLiteral("54"));
    // The answer has to be queued before the call, because the check asks its question while it
    // runs.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    EXPECT_TRUE(claim.CheckHokenSyurui2(true));
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("山田 花子様の保険種類２と公費の設定に誤りがあります。")));
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("  3併 ⇒ 2併")));
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("※第2公費は適用不要な為削除されます")));
    // After Yes the kind, the second code and the second amount change together. Leaving any of
    // them would have the claim still name an expense that its kind no longer counts.
    EXPECT_EQ(claim.HokenSyurui2->Text(), QStringLiteral("2"));
    EXPECT_TRUE(claim.KohiFutanCD2->IsNull());
    EXPECT_TRUE(claim.Gokei_Kohi2FutanKingaku->IsNull());
    EXPECT_FALSE(claim.CheckHokenSyurui2(false)) << "the kinds agree now";
}

// The ceiling first brings 90,000 down to 80,430. That is below the certificate's own 80,435, so
// the first public expense gets 80,430.
TEST_P(ClaimAmountsTest, AfterACeilingPublicExpenseSharesAreWholeTens)
{
    addKogaku(1, 3, false);
    addProgramme(54, 0, 2);
    addCertificate(54, 80435);
    claim.GokeiHokenSeikyuKingaku->SetNumber(300000);
    claim.GokeiKohiSeikyuKingaku1->SetNumber(300000);
    claim.SetFutanShare(ClaimShare::ofYen(90000));
    ASSERT_TRUE(kogaku());
    ASSERT_TRUE(claim.KogakuApplied());
    ASSERT_TRUE(kohi());
    EXPECT_EQ(claim.Gokei_Kohi1FutanKingaku->Number(), 80430);

    // Without the ceiling the same own share stays to the yen.
    TZLRyoyohiSeikyuKanri plain;
    // A second claim object is used because the first one keeps its applied flag. This one never
    // went through the high-cost step, so its share is 90,000 and the own share of 80,435 is the
    // lower figure.
    keyOf(plain, 201605, 10, nursingtest::kRecipient, 201604);
    plain.GokeiKohiSeikyuKingaku1->SetNumber(300000);
    plain.SetFutanShare(ClaimShare::ofYen(90000));
    // Spelled out because kohi() works on the fixture's own claim.
    ASSERT_TRUE(inTransaction([&] { return plain.CalcKohiFutanGaku(ymd(2016, 4, 1), ymd(2016, 4, 30)); }));
    EXPECT_EQ(plain.Gokei_Kohi1FutanKingaku->Number(), 80435);
}

TEST_P(ClaimAmountsTest, WithoutANursingProjectNothingIsComputedOrSaved)
{
    // With this type the project no longer counts as a nursing one. Both calculations still return
    // true, so a caller cannot tell from the result that nothing was computed.
    project->UnyoTypeID()->SetNumber(60);
    addProgramme(12, 10, 1);
    claim.GokeiHokenSeikyuKingaku->SetNumber(300000);
    // The 1 is put there to be seen disappearing: the amount is cleared even when the calculation
    // then stops, while the share itself stays at 90,000.
    claim.GokeiHokenFutanKingaku->SetNumber(1);
    claim.SetFutanShare(ClaimShare::ofYen(90000));
    ASSERT_TRUE(kogaku());
    ASSERT_TRUE(kohi());
    EXPECT_TRUE(claim.GokeiHokenFutanKingaku->IsNull());
    EXPECT_TRUE(claim.Gokei_Kohi1FutanKingaku->IsNull());
    EXPECT_EQ(claim.FutanShare(), ClaimShare::ofYen(90000));
    EXPECT_EQ(rows(kBasicTable), 0);
}

// The TEST_P cases run only through this line, once for each engine that testEngines() returns.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimAmountsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

class PrevJyohoTeikyoTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    // Stores one planned visit and its charged item for a day in 2024. State 2 is a visit carried
    // out, state 1 one that was not. The planned date is also written as the date of performance.
    void planLine(const QString& recipient, int m, int d, int organisation, const char* state, int item)
    {
        const QString date = QStringLiteral("to_date('2024/%1/%2','yyyy/mm/dd')").arg(m).arg(d);
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "サービス機関ＣＤ, 保険給付区分, 実施日付, 実施状況) values ('%1', %2, 4910, 1, 900, 1, %3, '8', %2, '%4')")
                     .arg(recipient, date)
                     .arg(organisation)
                     .arg(QString::fromLatin1(state)));
        // The item row has to repeat the resource, kind, start time and branch of the visit row
        // above, or the two do not join. This insert names no columns, so its values depend on the
        // order of the table's columns.
        host.run(QStringLiteral("insert into KANGO.月間利用計画算定項目 values ('%1', %2, 4910, 1, 900, 1, '1', %3, 0)")
                     .arg(recipient, date)
                     .arg(item));
    }

    // Stores a visit done outside the plan, for the fixture's recipient only. It has no state to
    // set.
    void unplanned(int m, int d, int organisation, int item)
    {
        const QString date = QStringLiteral("to_date('2024/%1/%2','yyyy/mm/dd')").arg(m).arg(d);
        host.run(QStringLiteral("insert into KANGO.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間, 実施開始時間枝番, 保険給付区分) values ('%1', %2, %3, 4910, 1, 1000, 1, '8')")
                     .arg(nursingtest::kRecipient)
                     .arg(organisation)
                     .arg(date));
        // This table's list puts the branch before the start time, the reverse of the insert
        // above, hence 1, 1000 here and 1000, 1 there.
        host.run(QStringLiteral("insert into KANGO.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間枝番, 実施開始時間, 実施算定項目ＣＤ) values ('%1', %2, 4910, 1, 1, 1000, %3)")
                     .arg(nursingtest::kRecipient, date)
                     .arg(item));
    }
};

// Three lines qualify: the unplanned visits of 20 February and 10 April and the planned one of 10
// March. Each other line fails on just one point, its state, organisation, item or recipient, and
// all of those fall in April, so counting one wrongly would change an expected month.
TEST_P(PrevJyohoTeikyoTest, TheLatestInformationChargeBeforeTheDateGivesItsMonth)
{
    project->KikanList()->SetStrings({QStringLiteral("7")});
    const QString r = nursingtest::kRecipient;
    planLine(r, 3, 10, 7, "2", 95);
    planLine(r, 4, 5, 7, "1", 95);   // not done
    planLine(r, 4, 6, 8, "2", 95);   // another organisation
    planLine(r, 4, 7, 7, "2", 93);   // another item
    planLine(QStringLiteral("0000000077"), 4, 8, 7, "2", 95);
    unplanned(2, 20, 7, 95);
    unplanned(4, 10, 7, 95);
    unplanned(4, 12, 8, 95);

    TZLRyoyohiSeikyuKanri claim;
    claim.ZXOpenKey()->ZXRiyosyaID()->SetText(r);
    // The date itself is excluded. Asked for 10 April, the search skips the visit of that day and
    // finds 10 March, hence 202403; asked for 20 February, it finds nothing and gives -1.
    const struct {
        int m, d, month;
    } cases[] = {{4, 30, 202404}, {4, 10, 202403}, {3, 10, 202402}, {2, 20, -1}};
    for (const auto& c : cases) {
        int month = 0;
        // Finding nothing is not a failure: the call returns true and reports -1. The month starts
        // at 0 so that a call which leaves it alone is noticed.
        ASSERT_TRUE(claim.GetPrevJyohoTeikyoMonth(ymd(2024, c.m, c.d), month));
        EXPECT_EQ(month, c.month) << c.m << "/" << c.d;
    }

    // Without organisations in the project, or without the project, nothing is found.
    project->KikanList()->SetStrings({});
    int month = 0;
    ASSERT_TRUE(claim.GetPrevJyohoTeikyoMonth(ymd(2024, 4, 30), month));
    EXPECT_EQ(month, -1);
    // The organisation is put back first, so that the project's type is the only thing left to
    // stop the search.
    project->KikanList()->SetStrings({QStringLiteral("7")});
    project->UnyoTypeID()->SetNumber(60);
    ASSERT_TRUE(claim.GetPrevJyohoTeikyoMonth(ymd(2024, 4, 30), month));
    EXPECT_EQ(month, -1);
}

INSTANTIATE_TEST_SUITE_P(Engines, PrevJyohoTeikyoTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// Reuses the line helpers under a suite name of its own. The tests of the base suite are not
// inherited, and the new name needs its own instantiation below.
class JyohoTeikyoTest : public PrevJyohoTeikyoTest {};

// The same information record is taken three times, and only the claim's service month differs.
// The school name is absent for 201803 and present for 201804; the school's state and the previous
// charge are still absent then and present for 202404.
TEST_P(JyohoTeikyoTest, InformationProvisionIsTakenByServiceMonth)
{
    project->KikanList()->SetStrings({QStringLiteral("7")});
    planLine(nursingtest::kRecipient, 3, 10, 7, "2", 95);
    TZLIdoJyohoTeikyo jyoho;
    jyoho.TeikyoGaiyo->SetText(QStringLiteral("概要"));
    jyoho.TeikyosakiName->SetText(QStringLiteral("福岡市"));
    jyoho.JyohoTeikyoSakiGakkouName->SetText(QStringLiteral("第一小学校"));
    jyoho.JyohoTeikyoSakiIryoKikanName->SetText(QStringLiteral("病院"));
    jyoho.GakkouJyokyo->SetText(QStringLiteral("1"));
    jyoho.GakkouTenKaisu->SetNumber(2);
    TZXDate report;
    report.SetDate(ymd(2024, 4, 3));
    const struct {
        int month;
        bool school, state, previous;
    } cases[] = {{201803, false, false, false}, {201804, true, false, false}, {202404, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        TZLRyoyohiSeikyuKanri claim;
        claim.ZXOpenKey()->ZXRiyosyaID()->SetText(nursingtest::kRecipient);
        claim.TaisyoNentuki->SetDate(monthOf(c.month));
        // The date passed is 1 April 2024 in all three cases, so the charge of 10 March lies
        // before it each time. That the earlier months show no previous charge therefore comes
        // from the service month, not from a search without a result.
        ASSERT_TRUE(claim.TakeJyohoTeikyo(jyoho, &report, ymd(2024, 4, 1)));
        EXPECT_EQ(claim.SyujiiTyokkinHokokuDate->Date(), ymd(2024, 4, 3));
        EXPECT_EQ(claim.JyohoTeikyoSityosonName->Text(), QStringLiteral("福岡市"));
        EXPECT_EQ(claim.JyohoTeikyoSakiGakkouName->IsNull(), !c.school);
        EXPECT_EQ(claim.GakkouTenKaisu->IsNull(), !c.state);
        EXPECT_EQ(claim.PrevJyohoTeikyoSanteiDate->IsNull(), !c.previous);
        if (c.previous) {
            EXPECT_EQ(claim.PrevJyohoTeikyoSanteiDate->AsYYYYMM(), 202403);
        }
    }

    // Without a plan the report date stays; without a school no previous month is read.
    jyoho.JyohoTeikyoSakiGakkouName->Clear();
    TZLRyoyohiSeikyuKanri claim;
    claim.ZXOpenKey()->ZXRiyosyaID()->SetText(nursingtest::kRecipient);
    claim.TaisyoNentuki->SetDate(monthOf(202404));
    claim.SyujiiTyokkinHokokuDate->SetDate(ymd(2024, 1, 1));
    // The null report stands for a recipient without a plan, and the date set beforehand must
    // survive it. The charge of 10 March is still stored, so the empty previous month comes from
    // the missing school name alone.
    ASSERT_TRUE(claim.TakeJyohoTeikyo(jyoho, nullptr, ymd(2024, 4, 1)));
    EXPECT_EQ(claim.SyujiiTyokkinHokokuDate->Date(), ymd(2024, 1, 1));
    EXPECT_TRUE(claim.PrevJyohoTeikyoSanteiDate->IsNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, JyohoTeikyoTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
