// Record closing by the inter-business lock rules: a record closes at the rule's time
// of day on its own day (or the next day when it was written after that time; 23:59
// without a time), and stays open for the grace time after that. Only active rules of
// condition 1 for the task and the writing group and project count.

#include "SystemTestSupport.h"

#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

// Has to stay above kCases, whose entries are computed from it through at(): within one file such
// constants are initialised in the order they are written.
const TDateTime kDay = rtl::encodeDate(2024, 4, 10);

// A TDateTime counts days, with the time of day as the fraction, so whole days are simply added:
// at(1, 19, 30) is 11 April 2024, 19:30.
TDateTime at(int dayOffset, int hour, int minute, int second = 0)
{
    return kDay + dayOffset + rtl::encodeTime(hour, minute, second);
}

// Times are HHMM strings. A record of 0900 under lock time 1800 and grace 0130 is last open at
// 19:30 on its day; one of 2000 was written after 18:00 and so gets until 19:30 on the next.
struct ClosingCase {
    const char* name;
    const char* lockTime;
    const char* graceTime;
    const char* recordTime;  // "" for a record without a time
    TDateTime lastOpen;      // the last moment the record is open
};

// Each case: open at its last open moment, closed one second later.
const ClosingCase kCases[] = {
    {"MorningRecordClosesAfterTheGraceOnItsDay", "1800", "0130", "0900", at(0, 19, 30)},
    {"EveningRecordClosesTheNextDay", "1800", "0130", "2000", at(1, 19, 30)},
    {"RecordWithoutTimeCountsAsLateEvening", "1800", "0130", "", at(1, 19, 30)},
    {"GraceCarriesIntoTheNextDay", "2300", "0200", "1000", at(1, 1, 0)},
    {"WithoutGraceTheClosingTimeItself", "1800", "0000", "0900", at(0, 18, 0)},
    {"RecordAtTheClosingTimeClosesThatDay", "1800", "0000", "1800", at(0, 18, 0)},
    {"GraceMinutesCarryIntoAnHour", "1845", "0030", "0900", at(0, 19, 15)},
};

class RecordClosingTest : public ::testing::TestWithParam<ClosingCase> {
protected:
    void SetUp() override
    {
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    // The defaults make a rule that counts: active, condition 1, for the task closedAt() asks
    // about. A test spoils one of them at a time. The order serves as both the ID and the rank, so
    // it must differ between rules.
    void addRule(int order, const QString& lockTime, const QString& graceTime, const QString& enabled = QStringLiteral("2"),
                 int condition = 1, int toTask = 30)
    {
        // The times are stored as numbers, so "0130" becomes 130 and "0000" becomes 0; the leading
        // zeros are gone when the rules are read back.
        host.run(QStringLiteral("insert into GROUPWARE.SC業務間ロック (ロックID, F運用グループID, F運用事業ID, F運用業務ID, "
                                "T運用グループID, T運用事業ID, T運用業務ID, ロック時間, ロック条件, 猶予時間, 有効, 順位) "
                                "values (%1, 1, 2, 99, 10, 20, %2, %3, %4, %5, '%6', %1)")
                     .arg(order)
                     .arg(toTask)
                     .arg(lockTime.toInt())
                     .arg(condition)
                     .arg(graceTime.toInt())
                     .arg(enabled));
    }

    // The rules are loaded again on each call, so those added since the last one count. The
    // current time is passed in, which lets a test stand exactly on a deadline.
    bool closedAt(const QString& recordTime, TDateTime now)
    {
        ctrl.LoadGyomuLockList();
        TZXDate date;
        date.SetDate(kDay);
        TZXTime time;
        time.SetTime(recordTime);
        return ctrl.IsKirokuClosedAt(10, 20, 30, 1, 2, date, time, now);
    }

    testhost::TestHost host;
    TZXSystemCtrl ctrl;
};

TEST_P(RecordClosingTest, ClosesOneSecondAfterTheDeadline)
{
    const ClosingCase& c = GetParam();
    addRule(1, QString::fromLatin1(c.lockTime), QString::fromLatin1(c.graceTime));
    // The smallest step in this test, so a deadline that is off by a second, or that excludes its
    // own last moment, is noticed.
    const TDateTime oneSecond = rtl::encodeTime(0, 0, 1);
    EXPECT_FALSE(closedAt(QString::fromLatin1(c.recordTime), c.lastOpen));
    EXPECT_TRUE(closedAt(QString::fromLatin1(c.recordTime), c.lastOpen + oneSecond));
    EXPECT_FALSE(closedAt(QString::fromLatin1(c.recordTime), at(0, 0, 0))) << "open before its day's closing time";
}

// gtest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boundaries, RecordClosingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// A class of its own keeps these tests from running once per case. They have no parameter and must
// not call GetParam().
class RecordClosingRuleTest : public RecordClosingTest {};

TEST_F(RecordClosingRuleTest, InactiveRulesOtherConditionsAndOtherTasksCloseNothing)
{
    // Each of the three rules misses in one point only: not active, condition 2, or task 31. Any
    // of them, if counted, would have closed the record long before the thirtieth day.
    addRule(1, QStringLiteral("0100"), QStringLiteral("0000"), QStringLiteral("1"));
    addRule(2, QStringLiteral("0100"), QStringLiteral("0000"), QStringLiteral("2"), 2);
    addRule(3, QStringLiteral("0100"), QStringLiteral("0000"), QStringLiteral("2"), 1, 31);
    EXPECT_FALSE(closedAt(QStringLiteral("0000"), at(30, 0, 0)));
    // The same times in a rule that does count close the record, so the result before was not due
    // to the date or the times.
    addRule(4, QStringLiteral("0100"), QStringLiteral("0000"));
    EXPECT_TRUE(closedAt(QStringLiteral("0000"), at(30, 0, 0)));
}

TEST_F(RecordClosingRuleTest, AnUnreadableServerTimeClosesNothing)
{
    addRule(1, QStringLiteral("0100"), QStringLiteral("0000"));
    // The rule would close this record at 01:00 on its day, so only the time of -1 keeps it open.
    EXPECT_FALSE(closedAt(QStringLiteral("0000"), -1));
}

TEST_F(RecordClosingRuleTest, TheCheckReadsTheRulesAndTheServersTime)
{
    addRule(1, QStringLiteral("1800"), QStringLiteral("0130"));
    TZXDate longAgo;
    longAgo.SetDate(kDay);
    TZXDate farAhead;
    farAhead.SetDate(rtl::today() + 3650);
    const TZXTime noTime;
    // Nothing is loaded beforehand and no time is passed: the check fetches both itself. The two
    // dates lie so far from today that the real clock cannot change the answers.
    EXPECT_TRUE(ctrl.fChkKirokuSimekiri(10, 20, 30, QString(), 1, 2, longAgo, noTime));
    EXPECT_FALSE(ctrl.fChkKirokuSimekiri(10, 20, 30, QString(), 1, 2, farAhead, noTime));
    // Still one rule after two checks, so repeated checks do not pile up copies in the list.
    EXPECT_EQ(ctrl.GyomuLockList()->Count(), 1);
}

} // namespace
