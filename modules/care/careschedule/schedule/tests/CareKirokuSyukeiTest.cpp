// The care-performance aggregation over the care records: a month by day, twelve months
// by month from any month, items narrowed by ID, only marked entries of list items, and
// the counts of persons only for items recorded per resident.

#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include <QDate>

#include <gtest/gtest.h>

namespace careschedule::testing {

// Unit 1 of group 1. Classifications 排泄 (first) and 入浴. Items: 1 排泄 (a choice with
// entries 1 and 2 marked, 3 not), 3 メモ (a text item), 4 巡視 (the choice of item 1,
// recorded for a room group: subject 2), all of 排泄; 2 入浴 (a multiple choice, entry 1
// marked) of 入浴.
class AggregationWorld : public zxtest::HostOnEngine {
protected:
    explicit AggregationWorld(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 1, '排泄', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 2, '入浴', 2)"));
        general(10, 11, {{1, "2"}, {2, "2"}, {3, "1"}});
        general(20, 1, {{1, "2"}});
        general(30, 12, {{1, "2"}});
        item(1, QStringLiteral("排泄"), 1, 10, 1);
        item(3, QStringLiteral("メモ"), 1, 20, 2);
        item(4, QStringLiteral("巡視"), 1, 10, 3);
        item(2, QStringLiteral("入浴"), 2, 30, 1);
    }

    void general(int id, int component, std::initializer_list<std::pair<int, const char*>> entries)
    {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID) values (%1, 'G%1', %2)")
                     .arg(id)
                     .arg(component));
        for (const auto& [entry, marked] : entries)
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 集計対象) "
                                    "values (%1, %2, 'E%2', '%3')")
                         .arg(id)
                         .arg(entry)
                         .arg(QString::fromLatin1(marked)));
    }

    void item(int id, const QString& name, int bunrui, int general, int order)
    {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, ケア記録分類ID, 順位) "
                                "values (1, 1, %1, %2, '%3', %4, %5)")
                     .arg(id)
                     .arg(general)
                     .arg(name)
                     .arg(bunrui)
                     .arg(order));
    }

    void record(const QDate& date, int item, const char* value, const char* resident = "1", int subject = 1, int unit = 1)
    {
        ++lastRecord;
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, ケア記録項目ID, "
                                "記録値TEXT, 主体ID) values (1, %1, 7, TO_DATE('%2', 'YYYY/MM/DD'), %3, '%4', %5, '%6', %7)")
                     .arg(unit)
                     .arg(date.toString(QStringLiteral("yyyy/MM/dd")))
                     .arg(lastRecord)
                     .arg(QString::fromLatin1(resident).leftJustified(15, QLatin1Char('*')))
                     .arg(item)
                     .arg(QString::fromLatin1(value))
                     .arg(subject));
    }

    bool load(TZBCareKirokuSyukeiView& view, const QDate& month, const char* kbn, const QStringList& items = {})
    {
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        view.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::fromQDate(month));
        view.CDateRangeKbn()->SetText(QString::fromLatin1(kbn));
        view.CKirokuKomokuIDList()->SetStrings(items);
        return view.LoadFromDB();
    }

    // "class/item days/real/total", then the filled slots as "slot:value".
    static std::string render(const TZBCareKirokuSyukei& row)
    {
        QString text = row.CKBunruiName()->Text() + QLatin1Char('/') + row.CKKomokuName()->Text() + QLatin1Char(' ') +
                       row.DayCount()->GetNumberText() + QLatin1Char('/') + row.RealCount()->GetNumberText() +
                       QLatin1Char('/') + row.TotalCount()->GetNumberText();
        const std::pair<const char*, const TStringList*> lists[] = {
            {"d", row.DayCountList()}, {"r", row.RealCountList()}, {"t", row.TotalCountList()}};
        for (const auto& [name, list] : lists) {
            for (int slot = 0; slot < list->Count(); ++slot) {
                if (!(*list)[slot].isEmpty())
                    text += QStringLiteral(" %1%2:%3").arg(QString::fromLatin1(name)).arg(slot).arg((*list)[slot]);
            }
        }
        return text.toStdString();
    }

    int lastRecord = 0;
};

class Aggregation : public zxtest::OnEngines<AggregationWorld> {};

TEST_P(Aggregation, MonthByDayCountsMarkedListEntriesOnly)
{
    record(QDate(2024, 4, 1), 1, "1");
    record(QDate(2024, 4, 1), 1, "1");
    record(QDate(2024, 4, 15), 1, "1");
    record(QDate(2024, 4, 2), 1, "2", "2");
    record(QDate(2024, 4, 30), 1, "3", "2");   // an entry not marked
    record(QDate(2024, 4, 2), 3, "1");         // not a list item
    record(QDate(2024, 4, 3), 4, "1", "", 2);  // for a room group
    record(QDate(2024, 4, 5), 2, "1");
    record(QDate(2024, 5, 1), 2, "1");         // next month
    record(QDate(2024, 4, 1), 1, "1", "1", 1, 2); // another unit

    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2024, 4, 20), "1"));
    EXPECT_EQ(view.PeriodFrom(), rtl::fromQDate(QDate(2024, 4, 1)));
    EXPECT_EQ(view.PeriodTo(), rtl::fromQDate(QDate(2024, 4, 30)));
    ASSERT_EQ(view.CareKirokuSyukeiList()->Count(), 4);
    // Two marked entries of one item: two rows, the day values all on the first.
    EXPECT_EQ(render(*view.Syukei(0)), "排泄/排泄 2/1/3 t0:2 t1:1 t14:1");
    EXPECT_EQ(render(*view.Syukei(1)), "排泄/排泄 1/1/1");
    EXPECT_EQ(render(*view.Syukei(2)), "排泄/巡視 1// t2:1");
    EXPECT_EQ(render(*view.Syukei(3)), "入浴/入浴 1/1/1 t4:1");
    for (int index = 0; index < view.CareKirokuSyukeiList()->Count(); ++index) {
        EXPECT_EQ(view.Syukei(index)->TotalCountList()->Count(), 31);
        EXPECT_TRUE((*view.Syukei(index)->TotalCountList())[30].isEmpty()); // April has no 31st
    }
    EXPECT_EQ(view.GetKomokuSyukei(1), view.Syukei(0));
    EXPECT_EQ(view.GetKomokuSyukei(3), nullptr);
}

TEST_P(Aggregation, YearFromOctoberByMonthForTheChosenItems)
{
    record(QDate(2023, 10, 20), 2, "1", "2");
    record(QDate(2024, 4, 5), 2, "1");
    record(QDate(2024, 4, 6), 2, "1", "2");
    record(QDate(2024, 9, 30), 2, "1");
    record(QDate(2024, 10, 1), 2, "1");          // after the twelfth month
    record(QDate(2023, 9, 30), 2, "1");          // before the first
    record(QDate(2024, 1, 1), 4, "1", "", 2);
    record(QDate(2024, 1, 2), 4, "1", "", 2);
    record(QDate(2024, 4, 3), 4, "1", "", 2);
    record(QDate(2024, 4, 3), 1, "1");           // not among the chosen items

    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2023, 10, 1), "2", {QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(view.PeriodTo(), rtl::fromQDate(QDate(2024, 9, 30)));
    ASSERT_EQ(view.CareKirokuSyukeiList()->Count(), 2);
    EXPECT_EQ(render(*view.Syukei(0)), "排泄/巡視 3// d3:2 d6:1");
    EXPECT_EQ(render(*view.Syukei(1)), "入浴/入浴 4/2/4 d0:1 d6:2 d11:1 r0:1 r6:2 r11:1 t0:1 t6:2 t11:1");
    EXPECT_EQ(view.Syukei(1)->DayCountList()->Count(), 12);
}

TEST_P(Aggregation, NothingRecordedGivesNoRows)
{
    record(QDate(2024, 4, 2), 3, "1");
    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2024, 4, 1), "1"));
    EXPECT_EQ(view.CareKirokuSyukeiList()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, Aggregation, db::testing::testEngines(), db::testing::engineTestName);

} // namespace careschedule::testing
