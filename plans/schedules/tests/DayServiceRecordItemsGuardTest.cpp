// The day-service record items of an office, loaded and saved back whole by their
// settings screen, hold against the other workstations: two workstations save and delete
// copies of one stored set of items and choices (see GuardedRecordCases.h).

#include "plans/schedules/DayServiceRecordItems.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

// The items of office 1 and resource 300 with a calculation unit of their own on the
// current host's connection, as a module's screen holds them.
class TestItems : public TZDKirokuKomokuListView {
public:
    TestItems() : m_query(*gFuncParam->clDatabase), m_unit(m_query, m_master, 300)
    {
        SetCalcUnit(&m_unit);
        ZXOpenKey()->ZXKikanID()->SetKikanID(102);
        ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(1);
    }

private:
    db::Query m_query;
    TMasterInfo m_master;
    TCarecalcUnit m_unit;
};

const zxtest::GuardedRecordCase kItems{
    "DayServiceRecordItems",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("DAY"));
        TestItems items;
        for (const auto& [name, mode] : {std::pair{"回数", "1"}, std::pair{"食事量", "3"}}) {
            auto* item = zx::zx_cast<TZDKirokuKomoku>(items.KirokuKomokuList()->ZXAdd());
            item->KirokuKomokuName()->SetText(QString::fromUtf8(name));
            item->KirokuBunruiCD()->SetText(QStringLiteral("A"));
            item->NyuryokuMode()->SetText(QString::fromUtf8(mode));
        }
        auto* choice = zx::zx_cast<TZDListKomoku>(items.Item(1)->ListKomokuList()->ZXAdd());
        choice->ListName()->SetText(QStringLiteral("全量"));
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return items.SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(std::make_unique<TestItems>()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& items = static_cast<TestItems&>(ARecord);
        const int count = items.KirokuKomokuList()->Count();
        if (AVariant == 1 && count > 1 && items.Item(1)->ListKomokuList()->Count() > 0)
            items.Item(1)->ListKomoku(0)->ListName()->SetText(QStringLiteral("半量"));
        else if (count > 0)
            items.Item(0)->KirokuKomokuName()->SetText(QStringLiteral("項目%1").arg(AVariant));
    },
    {QStringLiteral("DAY.M記録項目マスタ"), QStringLiteral("DAY.Mリスト項目マスタ")},
};

const zxtest::GuardedRecordCase kCases[] = {kItems};

using RecordItemsGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(RecordItemsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, RecordItemsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
