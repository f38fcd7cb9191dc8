/*
 * Sets up a small care unit in the test database and gives tests the steps to fill it, run the
 * aggregation and compare its rows as text. SetUp stores the fixed masters through general and
 * item. A test then adds its own care records with record, calls load to put the search conditions
 * into a view and read it, and checks each resulting row with render. Records must be stored
 * before load, because the view reads the database at that moment. The record counter is the only
 * state the helpers share.
 */
#pragma once

// A unit with classified list items and their care records, for the aggregation and the
// performance lists.

#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include <QDate>

#include <initializer_list>
#include <string>
#include <utility>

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
        // A skip raised in the base set-up only ends that function, so without this return the
        // inserts would still run.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名) values (1, '本館')"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名) values (1, 1, '特養')"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 1, '排泄', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 2, '入浴', 2)"));
        // Items refer to these choices by ID, and items 1 and 4 share choice 10, so changing its
        // marks changes the counts of both.
        general(10, 11, {{1, "2"}, {2, "2"}, {3, "1"}});
        general(20, 1, {{1, "2"}});
        general(30, 12, {{1, "2"}});
        item(1, QStringLiteral("排泄"), 1, 10, 1);
        item(3, QStringLiteral("メモ"), 1, 20, 2);
        item(4, QStringLiteral("巡視"), 1, 10, 3);
        item(2, QStringLiteral("入浴"), 2, 30, 1);
    }

    // The ID also makes the names: general(10, ...) stores G10 with entries E1, E2 and E3. A mark
    // of "2" makes an entry count, "1" leaves it out.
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

    // The order is a position within the classification, so 排泄 and 入浴 both start at 1. The name
    // goes into the SQL as it is and must hold no quote or percent placeholder.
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
        // A fresh ID for each record lets a test store the same item, day and resident twice and
        // have both counted.
        ++lastRecord;
        // The resident ID is filled up with asterisks to 15 characters: "1" becomes 1 and 14
        // asterisks, and the empty ID of a room-group record becomes 15 asterisks.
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

    // Kind "1" gives one month by day, whichever day of it is passed; "2" gives twelve months
    // starting with the given one. An empty item list does not narrow the items.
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
        // A count without a value leaves its place empty, as in "排泄/巡視 1// t2:1".
        QString text = row.CKBunruiName()->Text() + QLatin1Char('/') + row.CKKomokuName()->Text() + QLatin1Char(' ') +
                       row.DayCount()->GetNumberText() + QLatin1Char('/') + row.RealCount()->GetNumberText() +
                       QLatin1Char('/') + row.TotalCount()->GetNumberText();
        const std::pair<const char*, const TStringList*> lists[] = {
            {"d", row.DayCountList()}, {"r", row.RealCountList()}, {"t", row.TotalCountList()}};
        for (const auto& [name, list] : lists) {
            // Slots count from 0, so by day t14 is the 15th, and by month from October d6 is
            // April.
            for (int slot = 0; slot < list->Count(); ++slot) {
                if (!(*list)[slot].isEmpty())
                    text += QStringLiteral(" %1%2:%3").arg(QString::fromLatin1(name)).arg(slot).arg((*list)[slot]);
            }
        }
        return text.toStdString();
    }

    int lastRecord = 0;
};

} // namespace careschedule::testing
