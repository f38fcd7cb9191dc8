// The monthly creation and the range summary on the demonstration database (made by the
// installation's tool from schema/ with its seeds): the created month is stored as the month's
// plan; each month's recipient, masters and calculation come from the tables through the
// caller's query.

#include "calc/MasterCache.h"
#include "calc/ServiceUnits.h"
#include "calc/WeeklyExpansion.h"
#include "calc/tests/MasterFixture.h"
#include "calc/tests/TestSupport.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using calctest::day;

class ExpansionOnDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(db::EngineKind::SQLite);
        creationError = demo->creationError();
        if (!creationError.isEmpty())
            return;
        database = &demo->database();
    }

    static void TearDownTestSuite()
    {
        database = nullptr;
        demo.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(creationError.isEmpty()) << qPrintable(creationError);
        query = std::make_unique<db::Query>(*database);
        second = std::make_unique<db::Query>(*database);
        ASSERT_TRUE(fGetMasterInfo(*query, *second, master));
    }

    // A one-hour visit of agency 101 (身体介護) on the date, and the units the unit calculation
    // gives it on its own in the date's month.
    int addVisit(rtl::TDateTime date)
    {
        lines.push_back(calctest::makeLine(110, 10, 101, date, "09:00", "10:00"));
        auto alone = calctest::makeLine(110, 10, 101, date, "09:00", "10:00");
        master.SetTaisyoMonth(date);
        TRiyosyaInfo recipient;
        TOwnedList<TTokuchiService> ignored;
        EXPECT_TRUE(fCalcTensu(recipient, master, *alone, ignored));
        return alone->Tensu;
    }

    static inline std::unique_ptr<calctest::DemonstrationDatabase> demo;
    static inline db::Database* database = nullptr;
    static inline QString creationError;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> second;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    TMasterInfo master;
    TOwnedList<TTimeData> lines;
    TOwnedList<TMonthSyukei> result;
};

// A weekly plan of one visit of agency 101 on the weekday, 09:00 to 10:00.
TOwnedList<TTimeData> weeklyVisit(int weekday)
{
    TOwnedList<TTimeData> weeklyLines;
    weeklyLines.push_back(calctest::makeLine(110, 10, 101, 0, "09:00", "10:00"));
    weeklyLines.front()->Pattern.PatternKbn = 1;
    weeklyLines.front()->Pattern.WeekDay = weekday;
    return weeklyLines;
}

TEST_F(ExpansionOnDatabase, TheMonthlyCreationStoresThePeriodsLinesAsTheMonthsPlan)
{
    TRiyosyaInfo recipient;
    THostFuncParam context;
    TOwnedList<TTimeData> monthlyLines;
    const auto create = [&](int weekday) {
        master.SetTaisyoMonth(day(2024, 6, 1));
        return fCreateGekkanProcess(*query, *second, 110, 101, QStringLiteral("0000001********"), recipient, master,
                                    0, day(2024, 6, 1), day(2024, 6, 30), 2, {1, 2, 3, 4, 5}, weeklyVisit(weekday),
                                    monthlyLines, 1, context);
    };
    const auto storedDays = [&] {
        db::Query stored(*database);
        stored.setSql(QStringLiteral("select 日付, 開始時間, 終了時間 from HOMECARE.月間利用計画 where ＩＤ番号 = :ID"
                                     " and 社会資源ＣＤ = 110 order by 日付"));
        stored.parameter(QStringLiteral("ID")).setText(QStringLiteral("0000001********"));
        stored.open();
        std::vector<int> days;
        for (; !stored.eof(); stored.next()) {
            days.push_back(rtl::toDayKey(stored.field(0).asDateTime()));
            EXPECT_EQ(stored.field(1).asInteger(), 900);
            EXPECT_EQ(stored.field(2).asInteger(), 1000);
        }
        return days;
    };

    ASSERT_TRUE(create(1));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(monthlyLines.size(), 4u);
    EXPECT_EQ(storedDays(), (std::vector<int>{20240603, 20240610, 20240617, 20240624}));  // Mondays

    // Created again from a Wednesday plan, the month holds the Wednesdays only.
    ASSERT_TRUE(create(3));
    EXPECT_EQ(storedDays(), (std::vector<int>{20240605, 20240612, 20240619, 20240626}));
}

TEST_F(ExpansionOnDatabase, EachMonthTakesItsOwnCertificationAndLines)
{
    // Recipient 0000002: 要介護１ (16765 units) until 2024-06-14, 要介護３ (27048) from the 15th;
    // June's limit is the higher one.
    const int mayUnits = addVisit(day(2024, 5, 13));
    const int juneUnits = addVisit(day(2024, 6, 3));
    ASSERT_GT(mayUnits, 0);

    ASSERT_TRUE(fGetRangeSyukei(*query, 0, QStringLiteral("0000002********"), day(2024, 5, 20), day(2024, 6, 5),
                                master, 0, lines, result, 110));

    ASSERT_EQ(result.size(), 6u);
    EXPECT_EQ(result[0]->TukiDate, day(2024, 5, 1));
    EXPECT_EQ(result[0]->Kind, 1);
    EXPECT_EQ(result[0]->Gendo, 16765);
    EXPECT_EQ(result[3]->TukiDate, day(2024, 6, 1));
    EXPECT_EQ(result[3]->Gendo, 27048);
    EXPECT_EQ(result[1]->Kind, 2);
    EXPECT_EQ(result[2]->Kind, 3);
    EXPECT_TRUE(messages.messages().empty());
    // Every line went through the unit calculation of its own month.
    EXPECT_EQ(lines[0]->Tensu, mayUnits);
    EXPECT_EQ(lines[1]->Tensu, juneUnits);
    for (const auto& line : lines)
        EXPECT_EQ(line->SyukeiTaisyo, 1);
}

TEST_F(ExpansionOnDatabase, ARecipientWithoutCertificationGivesFalse)
{
    addVisit(day(2024, 6, 3));
    EXPECT_FALSE(fGetRangeSyukei(*query, 0, QStringLiteral("0000099********"), day(2024, 6, 1), day(2024, 6, 30),
                                 master, 0, lines, result, 110));
    EXPECT_TRUE(result.empty());
}

} // namespace
