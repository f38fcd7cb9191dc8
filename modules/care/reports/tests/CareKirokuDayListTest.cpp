#include "modules/care/reports/CareKirokuDayList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace caretest;

// The portrait list's item columns, report pixels.
constexpr int kEdges[] = {131, 204, 278, 352, 425, 498, 571, 644, 717};
constexpr int kNameLeft = 37;
// The rows begin below the page header (110 pixels under the top margin), in points.
const double kRowsTop = (10.0 + 110 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

class CareKirokuDayListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    void SetUp() override
    {
        CareListWorld::SetUp();
        if (IsSkipped())
            return;
        day = ymd(2024, 4, 1);
    }

    // The display environment of report 16 with the print items (item, mode).
    void printItems(std::initializer_list<std::pair<int, int>> items)
    {
        TZXReportDispEnv env;
        env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(16);
        for (const auto& [item, mode] : items) {
            auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
            print->KomokuID()->SetNumber(item);
            print->SyukeiJyoken()->SetNumber(mode);
        }
        host.database().startTransaction();
        ASSERT_TRUE(env.SaveToDB());
        host.database().commit();
    }

    // The care-record screen's residents of the day: 山田 (room 東101 of group 1) and 鈴木
    // (西201 of group 2), with the rooms' places in the project's lists.
    std::unique_ptr<TZBRiyoRirekiView> residents()
    {
        auto view = std::make_unique<TZBRiyoRirekiView>();
        view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        view->ZXOpenKey()->ZXUnyoReportID()->SetNumber(16);
        view->CKijunDate()->SetDate(day);
        const struct {
            const char* id;
            const char* name;
            const char* kana;
            int roomGroup;
            const char* room;
            int roomOrder;
        } lines[] = {{"2**************", "鈴木 花子", "ｽｽﾞｷ ﾊﾅｺ", 2, "西201", 3},
                     {"1**************", "山田 太郎", "ﾔﾏﾀﾞ ﾀﾛｳ", 1, "東101", 2}};
        for (const auto& entry : lines) {
            auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
            TZXRiyosyaID& id = *line->ZXOpenKey()->ZXRiyosyaID();
            id.SetRiyosyaID(QString::fromUtf8(entry.id));
            id.SetRiyosyaName(QString::fromUtf8(entry.name));
            id.SetRiyosyaKanaName(QString::fromUtf8(entry.kana));
            line->RoomGroupID()->SetNumber(entry.roomGroup);
            line->Juni_RoomGroupID()->SetNumber(entry.roomGroup);
            line->RoomName()->SetText(QString::fromUtf8(entry.room));
            line->Juni_RoomID()->SetNumber(entry.roomOrder);
        }
        return view;
    }

    std::vector<Page> printList(const QMetaObject& form, const QStringList& texts, const QString& name)
    {
        view = residents();
        printer.ParamStrings = texts;
        return print(form, *view, name);
    }

    // The words of item column k (1-based) below the headings.
    static QStringList cell(const Page& page, int k)
    {
        return column(page, kEdges[k - 1], kEdges[k], kRowsTop);
    }
    // The headings of item column k.
    static QStringList heading(const Page& page, int k)
    {
        QStringList words;
        for (const Word& word : page)
            if (word.yMin < kRowsTop && word.yMin > 40 && word.xMin >= pointsOfPixel(kEdges[k - 1]) - 0.5
                && word.xMin < pointsOfPixel(kEdges[k]))
                words << word.text;
        return words;
    }

    rtl::TDateTime day = 0;
    std::unique_ptr<TZBRiyoRirekiView> view;
};

TEST_P(CareKirokuDayListTest, EachModeFillsItsColumn)
{
    addRecord(1, day, QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, day, QStringLiteral("1"), 1, 1200, QString(), QStringLiteral("半量"));
    addRecord(3, day, QStringLiteral("1"), 1, 1800, QString(), QStringLiteral("少量"));
    addRecord(4, day, QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    addRecord(5, day, QStringLiteral("1"), 2, 1500, QString(), QString(), QStringLiteral("37.2"));
    addRecord(6, day, QStringLiteral("1"), 3, 900, QString(), QStringLiteral("普通"));
    addRecord(7, day, QStringLiteral("1"), 3, 1900, QString(), QStringLiteral("普通"));
    addRecord(8, day, QStringLiteral("2"), 1, 1200, QString(), QStringLiteral("全量"));
    addRecord(9, day, QStringLiteral("2"), 2, 1000, QString(), QString(), QStringLiteral("36.8"));
    // Another day's record does not count.
    addRecord(10, ymd(2024, 4, 2), QStringLiteral("1"), 3, 900, QString(), QStringLiteral("普通"));
    // Item 9 is missing from the master: a blank column that does not end the walk.
    printItems({{1, 4}, {2, 1}, {3, 3}, {9, 1}, {2, 2}, {2, 5}});
    const std::vector<Page> pages =
        printList(TfrmRepCareKirokuList::staticMetaObject, {QString(), QString()}, QStringLiteral("day-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("記録日:")));
    EXPECT_FALSE(has(page, QStringLiteral("グループ:")));
    EXPECT_TRUE(has(page, QStringLiteral("NO")));
    // Residents by reading: 鈴木 (ｽｽﾞｷ) before 山田 (ﾔﾏﾀﾞ), numbered 1 and 2.
    EXPECT_EQ(column(page, kNameLeft, kEdges[0], kRowsTop),
              (QStringList{QStringLiteral("鈴木"), QStringLiteral("花子"), QStringLiteral("山田"), QStringLiteral("太郎")}));
    EXPECT_EQ(column(page, 0, kNameLeft, kRowsTop), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Headings: the item and its mode's label.
    EXPECT_EQ(heading(page, 1), QStringList{QStringLiteral("食事")});
    EXPECT_EQ(heading(page, 2), (QStringList{QStringLiteral("体温"), QStringLiteral("【最終記録値】")}));
    EXPECT_EQ(heading(page, 3), QStringList{QStringLiteral("排泄")});
    EXPECT_TRUE(heading(page, 4).isEmpty());
    EXPECT_EQ(heading(page, 5), (QStringList{QStringLiteral("体温"), QStringLiteral("【合計】")}));
    EXPECT_EQ(heading(page, 6), (QStringList{QStringLiteral("体温"), QStringLiteral("【最初記録値】")}));
    // Mode 4: 鈴木's single value without its number, 山田's numbered from the day's first
    // record (8:00 全量, 12:00 半量, 18:00 少量).
    EXPECT_EQ(cell(page, 1), (QStringList{QStringLiteral("全量"), QStringLiteral("①全量"), QStringLiteral("②半量"),
                                          QStringLiteral("③少量")}));
    EXPECT_EQ(cell(page, 2), (QStringList{QStringLiteral("36.8"), QStringLiteral("℃"), QStringLiteral("37.2"),
                                          QStringLiteral("℃")}));
    EXPECT_EQ(cell(page, 3), QStringList{QStringLiteral("2回")});
    EXPECT_TRUE(cell(page, 4).isEmpty());
    EXPECT_EQ(cell(page, 5), (QStringList{QStringLiteral("36.8℃"), QStringLiteral("73.7℃")}));
    EXPECT_EQ(cell(page, 6), (QStringList{QStringLiteral("36.8"), QStringLiteral("℃"), QStringLiteral("36.5"),
                                          QStringLiteral("℃")}));
}

TEST_P(CareKirokuDayListTest, ItemFilterRoomGroupAndItemsWithoutRecords)
{
    addRecord(1, day, QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, day, QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    addRecord(3, day, QStringLiteral("1"), 2, 900, QString(), QString(), QStringLiteral("36.9"));
    addRecord(4, day, QStringLiteral("2"), 2, 900, QString(), QString(), QStringLiteral("36.9"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
                            "values (1, 1, 1, '東棟', 1)"));
    // 排泄 has no records on the day: it takes no column. The filter keeps 体温 only, so
    // the first column counts (mode 3) though a 食事 item in mode 4 stands before it.
    printItems({{3, 1}, {1, 4}, {2, 3}});
    const std::vector<Page> pages = printList(TfrmRepCareKirokuList::staticMetaObject,
                                              {QStringLiteral("1"), QString(), QStringLiteral("2")},
                                              QStringLiteral("day-list-filtered"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("グループ:")));
    EXPECT_TRUE(has(page, QStringLiteral("東棟")));
    EXPECT_EQ(column(page, kNameLeft, kEdges[0], kRowsTop), (QStringList{QStringLiteral("山田"), QStringLiteral("太郎")}));
    EXPECT_EQ(heading(page, 1), QStringList{QStringLiteral("体温")});
    EXPECT_EQ(cell(page, 1), QStringList{QStringLiteral("2回")});
    EXPECT_TRUE(heading(page, 2).isEmpty());

    // Nothing left to print: no item passes the filter.
    EXPECT_TRUE(printList(TfrmRepCareKirokuList::staticMetaObject, {QString(), QString(), QStringLiteral("8")},
                          QStringLiteral("day-list-none"))
                    .empty());
}

TEST_P(CareKirokuDayListTest, ManyValuesGoOnInPlainNumbersAndColumnsStopAtTheirCount)
{
    for (int id = 1; id <= 22; ++id)
        addRecord(id, day, QStringLiteral("1"), 1, 600 + id * 10, QString(), QStringLiteral("量%1").arg(id));
    addRecord(30, day, QStringLiteral("1"), 2, 700, QString(), QString(), QStringLiteral("36.5"));
    // Fourteen usable print items: the landscape list takes 12, the portrait one 8.
    printItems({{1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 5},
                {2, 1}});
    const std::vector<Page> portrait =
        printList(TfrmRepCareKirokuList::staticMetaObject, {QString(), QString()}, QStringLiteral("day-list-many"));
    ASSERT_EQ(portrait.size(), 1u);
    const QStringList values = cell(portrait[0], 1);
    // Numbered from the earliest (量1 at 6:10): up to ⑳, then "21", "量21", "22", "量22".
    ASSERT_EQ(values.size(), 24);
    EXPECT_EQ(values[0], QStringLiteral("①量1"));
    EXPECT_EQ(values[19], QStringLiteral("⑳量20"));
    EXPECT_EQ(values[20], QStringLiteral("21"));
    EXPECT_EQ(values[21], QStringLiteral("量21"));
    EXPECT_EQ(values[23], QStringLiteral("量22"));
    EXPECT_EQ(cell(portrait[0], 8), QStringList{QStringLiteral("1回")});

    const std::vector<Page> landscape = printList(TfrmRepCareKirokuListYoko::staticMetaObject, {QString(), QString()},
                                                  QStringLiteral("day-list-landscape"));
    ASSERT_EQ(landscape.size(), 1u);
    int headed = 0;
    for (const char* mode : {"【最終記録値】", "【合計】", "【最初記録値】"})
        for (const Word& word : landscape[0])
            headed += word.text == QString::fromUtf8(mode) ? 1 : 0;
    // Of items 2 to 12, the modes 1, 2 and 5 carry a label: 8 of the 11.
    EXPECT_EQ(headed, 8);
}

TEST_P(CareKirokuDayListTest, AUnitKeepingRoomsShowsEachResidentsRoomAndSortsByRoomOnCode2)
{
    useRooms();
    addRecord(1, day, QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, day, QStringLiteral("2"), 1, 800, QString(), QStringLiteral("半量"));
    printItems({{1, 1}});
    const struct {
        const QMetaObject* form;
        const char* sortCode;
        QStringList names;
        QStringList rooms;
    } cases[] = {
        {&TfrmRepCareKirokuList::staticMetaObject, "",
         {QStringLiteral("鈴木"), QStringLiteral("花子"), QStringLiteral("山田"), QStringLiteral("太郎")},
         {QStringLiteral("西201"), QStringLiteral("東101")}},
        {&TfrmRepCareKirokuList::staticMetaObject, "2",
         {QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("鈴木"), QStringLiteral("花子")},
         {QStringLiteral("東101"), QStringLiteral("西201")}},
        {&TfrmRepCareKirokuListYoko::staticMetaObject, "2",
         {QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("鈴木"), QStringLiteral("花子")},
         {QStringLiteral("東101"), QStringLiteral("西201")}},
    };
    int run = 0;
    for (const auto& entry : cases) {
        SCOPED_TRACE(run);
        const std::vector<Page> pages = printList(*entry.form, {QString(), QLatin1String(entry.sortCode)},
                                                  QStringLiteral("day-list-rooms%1").arg(++run));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(has(pages[0], QStringLiteral("居室")));
        EXPECT_FALSE(has(pages[0], QStringLiteral("NO")));
        const int nameLeft = entry.form == &TfrmRepCareKirokuList::staticMetaObject ? kNameLeft : 38;
        const int itemsLeft = entry.form == &TfrmRepCareKirokuList::staticMetaObject ? kEdges[0] : 168;
        EXPECT_EQ(column(pages[0], nameLeft, itemsLeft, kRowsTop), entry.names);
        EXPECT_EQ(column(pages[0], 0, nameLeft, kRowsTop), entry.rooms);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuDayListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
