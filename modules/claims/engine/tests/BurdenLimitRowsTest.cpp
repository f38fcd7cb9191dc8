// The burden limits of special residents read once for a statement's days: each day answered
// as the one-day lookup answers it, with one statement; on both engines.

#include "ClaimStorageFixture.h"

#include "modules/claims/engine/BurdenLimitRows.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimStorageTest;

const QString kKey = QStringLiteral("0000007********");

// The limits as one text, "-" without any.
QString limitsText(const std::optional<TTokunyuGendogaku>& limits)
{
    if (!limits)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(limits->Syokuhi)
        .arg(limits->UnitKositu)
        .arg(limits->UnitJunKositu)
        .arg(limits->JuraiFukusi)
        .arg(limits->JuraiIryo)
        .arg(limits->Tasyositu);
}

class BurdenLimitRowsTest : public ClaimStorageTest {
protected:
    void SetUp() override
    {
        ClaimStorageTest::SetUp();
        if (IsSkipped())
            return;
        // Three periods: up to March 2012, the first half of April 2012, then from the 20th
        // open; another recipient's row covers every day.
        for (const char* values :
             {"'0000007********', to_date('2011/10/01', 'yyyy/mm/dd'), to_date('2012/03/31', 'yyyy/mm/dd'), 300, 820, 1310, 490, 420, 820, 320",
              "'0000007********', to_date('2012/04/01', 'yyyy/mm/dd'), to_date('2012/04/15', 'yyyy/mm/dd'), 390, 830, 1320, 500, 430, 830, 330",
              "'0000007********', to_date('2012/04/20', 'yyyy/mm/dd'), null, 650, 840, 1330, 510, 440, 840, 340",
              "'0000008********', to_date('2000/01/01', 'yyyy/mm/dd'), null, 1, 2, 3, 4, 5, 6, 7"})
            exec(QStringLiteral("insert into BASIC.特入介護サービス費等 (ＩＤ番号, 適用年月日, 有効期限, 食費負担限度額, ユニット型個室,"
                                " ユ個室201204, ユニット型準個室, 従来型個室福祉, 従来型個室医療, 多床室) values (")
                 + QString::fromUtf8(values) + QStringLiteral(")"));
    }
};

TEST_P(BurdenLimitRowsTest, EachDayIsAnsweredAsTheOneDayLookupAnswersIt)
{
    const rtl::TDateTime days[] = {
        rtl::encodeDate(2011, 9, 30),  rtl::encodeDate(2011, 10, 1), rtl::encodeDate(2012, 3, 31),
        rtl::encodeDate(2012, 4, 1),   rtl::encodeDate(2012, 4, 15), rtl::encodeDate(2012, 4, 16),
        rtl::encodeDate(2012, 4, 19),  rtl::encodeDate(2012, 4, 20), rtl::encodeDate(2030, 1, 1),
    };
    int statements = 0;
    TBurdenLimitRows rows;
    QStringList once;
    database().setStatementHook([&](const QString&) { ++statements; });
    for (const rtl::TDateTime day : days)
        once << limitsText(rows.On(query, kKey, day));
    database().setStatementHook({});
    EXPECT_EQ(statements, 1);

    QStringList daily;
    for (const rtl::TDateTime day : days) {
        TTokunyuGendogaku limits;
        daily << (LoadTokunyuGendogaku(query, kKey, day, limits) ? limitsText(limits) : QStringLiteral("-"));
    }
    EXPECT_EQ(once, daily);
    // Worked out from the rows: the unit-type private room from its 2012-04 column in April.
    EXPECT_EQ(once, (QStringList{QStringLiteral("-"), QStringLiteral("300 820 490 420 820 320"),
                                 QStringLiteral("300 820 490 420 820 320"), QStringLiteral("390 1320 500 430 830 330"),
                                 QStringLiteral("390 1320 500 430 830 330"), QStringLiteral("-"), QStringLiteral("-"),
                                 QStringLiteral("650 1330 510 440 840 340"), QStringLiteral("650 1330 510 440 840 340")}));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(BurdenLimitRowsTest, AFailedReadIsToldOnceAndGivesNoLimits)
{
    TBurdenLimitRows rows;
    QStringList answers;
    {
        db::testing::FaultInjector fault(database(), 1);
        for (int day = 1; day <= 3; ++day)
            answers << limitsText(rows.On(query, kKey, rtl::encodeDate(2012, 4, day)));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(answers, (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("特入介護サービス費等"))) << qPrintable(shownTexts().front());
}

// A run reads the rows of every recipient with its first statement that asks: the statements
// of three recipients (one without rows) cost one read, each answered as alone.
TEST_P(BurdenLimitRowsTest, ARunReadsEveryRecipientsRowsOnceAndAnswersAsAStatementAlone)
{
    const QString keys[] = {kKey, QStringLiteral("0000008********"), QStringLiteral("0000009********")};
    const rtl::TDateTime days[] = {rtl::encodeDate(2011, 9, 30), rtl::encodeDate(2012, 3, 31),
                                   rtl::encodeDate(2012, 4, 16), rtl::encodeDate(2012, 4, 20)};
    const auto answers = [&](TBurdenLimitRows& rows, const QString& key) {
        QStringList texts;
        for (const rtl::TDateTime day : days)
            texts << limitsText(rows.On(query, key, day));
        return texts;
    };
    TClaimRunContext run;
    int statements = 0;
    std::vector<QStringList> inRun;
    database().setStatementHook([&](const QString&) { ++statements; });
    for (const QString& key : keys) {
        TBurdenLimitRows rows(&run);
        inRun.push_back(answers(rows, key));
    }
    database().setStatementHook({});
    EXPECT_EQ(statements, 1);
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        SCOPED_TRACE(keys[k].toStdString());
        TBurdenLimitRows alone;
        EXPECT_EQ(inRun[k], answers(alone, keys[k]));
    }
    EXPECT_EQ(inRun[1].front(), QStringLiteral("1 2 4 5 6 7"));
    EXPECT_EQ(inRun[2], QStringList(std::size(days), QStringLiteral("-")));
    EXPECT_TRUE(messages.messages().empty());
}

// A run's read that failed is told, answers no limits for that statement and is not kept:
// the next statement reads again.
TEST_P(BurdenLimitRowsTest, ARunsFailedReadIsNotKept)
{
    TClaimRunContext run;
    const rtl::TDateTime day = rtl::encodeDate(2012, 4, 20);
    {
        db::testing::FaultInjector fault(database(), 1);
        TBurdenLimitRows first(&run);
        EXPECT_EQ(limitsText(first.On(query, kKey, day)), QStringLiteral("-"));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(messages.messages().size(), 1u);
    TBurdenLimitRows next(&run);
    EXPECT_EQ(limitsText(next.On(query, kKey, day)), QStringLiteral("650 1330 510 440 840 340"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BurdenLimitRowsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
