#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CareKirokuMonthList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include <QDate>

#include <gtest/gtest.h>

// The residents and the numbering column of the period and year lists: who stays in the
// unit during the period (from the usage history, not from the screen's rows), and the
// rooms shown and ordered when the unit's type keeps rooms.

namespace {

using namespace caretest;

// One list of the two: its form, report, base day, and where its rows and columns lie.
struct MatrixList {
    const char* name;
    const QMetaObject* form;
    int report;
    int headerHeight;
    int nameLeft;
    int itemLeft;
};

const MatrixList kPeriod{"period", &TfrmRepCareKirokuKikanList::staticMetaObject, 17, 100, 39, 111};
const MatrixList kYear{"year", &TfrmRepCareKirokuMonthList::staticMetaObject, 41, 80, 39, 125};

// The column headings begin 56 pixels under the top margin.
constexpr int kHeadingTop = 56;

double rowsTop(const MatrixList& AList)
{
    return (10.0 + AList.headerHeight * 25.4 / 96.0) * 72.0 / 25.4 - 1;
}

class CareKirokuMatrixListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    // 画面のみ ("9") has a meal on 12 June and a row in the screen's view, but no stay.
    void SetUp() override
    {
        CareListWorld::SetUp();
        if (IsSkipped())
            return;
        addResident(QStringLiteral("9"), QStringLiteral("画面のみ"), QStringLiteral("ﾏ"));
        addRecord(99, ymd(2024, 6, 12), QStringLiteral("9"), 1, 800, QString(), QStringLiteral("全量"));
    }

    // The display environment of the list's report: item 1 with every value numbered.
    void printEveryMeal(const MatrixList& AList)
    {
        TZXReportDispEnv env;
        env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(AList.report);
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(1);
        print->SyukeiJyoken()->SetNumber(4);
        host.database().startTransaction();
        ASSERT_TRUE(env.SaveToDB());
        host.database().commit();
    }

    // Prints the list for 15 June 2024 with the sort code and room group; the screen's
    // view holds 画面のみ's row.
    std::vector<Page> printList(const MatrixList& AList, const QString& ASortCode, TZXUnyoRoomGroup* ARoomGroup,
                                const QString& AName)
    {
        view = screenView(ymd(2024, 6, 15), AList.report);
        auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("9**************"));
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("画面のみ"));
        printer.ParamStrings = {ASortCode, QString()};
        printer.ParamList.clear();
        if (ARoomGroup != nullptr)
            printer.ParamList.push_back(ARoomGroup);
        return print(*AList.form, *view, QStringLiteral("matrix-%1-%2").arg(QLatin1String(AList.name), AName));
    }

    static QStringList names(const MatrixList& AList, const Page& APage)
    {
        return column(APage, AList.nameLeft, AList.itemLeft, rowsTop(AList));
    }
    static QStringList numbers(const MatrixList& AList, const Page& APage)
    {
        return column(APage, 0, AList.nameLeft, rowsTop(AList));
    }
    static QStringList numberHeading(const MatrixList& AList, const Page& APage)
    {
        QStringList words;
        for (const Word& word : APage)
            if (word.yMin > pointsOfPixel(kHeadingTop) - 1 && word.yMin < rowsTop(AList)
                && word.xMin < pointsOfPixel(AList.nameLeft))
                words << word.text;
        return words;
    }

    std::unique_ptr<TZBRiyoRirekiView> view;
};

TEST_P(CareKirokuMatrixListTest, TheResidentsAreThoseWhoStayInTheUnitDuringThePeriod)
{
    // Everyone has a meal recorded on 12 June, whether staying then or not.
    const struct {
        const char* id;
        const char* name;
        const char* kana;
        QDate from;
        QDate to;
    } stays[] = {
        {"1", "前年退所", "ｱ", QDate(2023, 4, 1), QDate(2023, 12, 31)},
        {"2", "五月退所", "ｲ", QDate(2024, 4, 1), QDate(2024, 5, 20)},
        {"3", "六月入所", "ｳ", QDate(2024, 6, 10), QDate()},
        {"4", "通年", "ｴ", QDate(2023, 1, 1), QDate(2025, 3, 31)},
    };
    int record = 0;
    for (const auto& stay : stays) {
        addResident(QLatin1String(stay.id), QString::fromUtf8(stay.name), QString::fromUtf8(stay.kana));
        addStay(QLatin1String(stay.id), stay.from, stay.to);
        addRecord(++record, ymd(2024, 6, 12), QLatin1String(stay.id), 1, 800, QString(), QStringLiteral("全量"));
    }
    const struct {
        const MatrixList* list;
        QStringList residents;
    } cases[] = {
        // June: the one who came in on the 10th and the one staying all along.
        {&kPeriod, {QStringLiteral("六月入所"), QStringLiteral("通年"), QStringLiteral("合計")}},
        // 2024: also the one who left in May.
        {&kYear, {QStringLiteral("五月退所"), QStringLiteral("六月入所"), QStringLiteral("通年")}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.list->name);
        printEveryMeal(*entry.list);
        const std::vector<Page> pages = printList(*entry.list, QString(), nullptr, QStringLiteral("stays"));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(names(*entry.list, pages[0]), entry.residents);
        EXPECT_EQ(numberHeading(*entry.list, pages[0]), QStringList{QStringLiteral("NO")});
        EXPECT_EQ(numbers(*entry.list, pages[0]).mid(0, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }
}

TEST_P(CareKirokuMatrixListTest, WithoutAnyoneStayingNothingIsPrinted)
{
    addResident(QStringLiteral("1"), QStringLiteral("前年退所"), QStringLiteral("ｱ"));
    addStay(QStringLiteral("1"), QDate(2023, 4, 1), QDate(2023, 12, 31));
    addRecord(1, ymd(2024, 6, 12), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    for (const MatrixList* list : {&kPeriod, &kYear}) {
        SCOPED_TRACE(list->name);
        printEveryMeal(*list);
        EXPECT_TRUE(printList(*list, QString(), nullptr, QStringLiteral("nobody")).empty());
    }
}

class CareKirokuMatrixRoomsTest : public CareKirokuMatrixListTest {
protected:
    void SetUp() override
    {
        CareKirokuMatrixListTest::SetUp();
        if (IsSkipped())
            return;
        useRooms();
        // Rooms in the project's order 東102, 東101 (group 東), 西201 (group 西); 小野 has none.
        const struct {
            const char* id;
            const char* name;
            const char* kana;
            int room;
        } residents[] = {{"1", "阿部", "ｱﾍﾞ", 11}, {"2", "伊藤", "ｲﾄｳ", 21}, {"3", "上田", "ｳｴﾀﾞ", 12},
                         {"4", "江藤", "ｴﾄｳ", 12},  {"5", "小野", "ｵﾉ", 0}};
        int record = 0;
        for (const auto& resident : residents) {
            addResident(QLatin1String(resident.id), QString::fromUtf8(resident.name), QString::fromUtf8(resident.kana));
            addStay(QLatin1String(resident.id), QDate(2024, 1, 1), QDate());
            if (resident.room != 0)
                addRoomStay(QLatin1String(resident.id), resident.room, QDate(2024, 1, 1), QDate());
            addRecord(++record, ymd(2024, 6, 12), QLatin1String(resident.id), 1, 800, QString(), QStringLiteral("全量"));
        }
        east.RoomGroupID()->SetNumber(1);
        east.RoomGroupName()->SetText(QStringLiteral("東"));
    }

    TZXUnyoRoomGroup east;
};

TEST_P(CareKirokuMatrixRoomsTest, TheRoomStandsInTheNumberColumnOnceForResidentsSharingIt)
{
    const struct {
        const char* sortCode;
        bool eastOnly;
        QStringList residents;
        QStringList rooms;
    } cases[] = {
        // By reading: 上田 and 江藤 share 東102, printed once.
        {"", false,
         {QStringLiteral("阿部"), QStringLiteral("伊藤"), QStringLiteral("上田"), QStringLiteral("江藤"), QStringLiteral("小野")},
         {QStringLiteral("東101"), QStringLiteral("西201"), QStringLiteral("東102")}},
        // Sort code 2: room group, then room order; the roomless last.
        {"2", false,
         {QStringLiteral("上田"), QStringLiteral("江藤"), QStringLiteral("阿部"), QStringLiteral("伊藤"), QStringLiteral("小野")},
         {QStringLiteral("東102"), QStringLiteral("東101"), QStringLiteral("西201")}},
        // The room group 東 only.
        {"2", true, {QStringLiteral("上田"), QStringLiteral("江藤"), QStringLiteral("阿部")},
         {QStringLiteral("東102"), QStringLiteral("東101")}},
    };
    for (const MatrixList* list : {&kPeriod, &kYear}) {
        printEveryMeal(*list);
        for (const auto& entry : cases) {
            SCOPED_TRACE(QStringLiteral("%1 sort '%2'%3")
                             .arg(QLatin1String(list->name), QLatin1String(entry.sortCode),
                                  entry.eastOnly ? QStringLiteral(" 東") : QString())
                             .toStdString());
            const std::vector<Page> pages = printList(*list, QLatin1String(entry.sortCode), entry.eastOnly ? &east : nullptr,
                                                      QStringLiteral("rooms%1%2").arg(QLatin1String(entry.sortCode)).arg(entry.eastOnly));
            ASSERT_EQ(pages.size(), 1u);
            QStringList residents = names(*list, pages[0]);
            residents.removeAll(QStringLiteral("合計"));
            EXPECT_EQ(residents, entry.residents);
            EXPECT_EQ(numbers(*list, pages[0]), entry.rooms);
            EXPECT_EQ(numberHeading(*list, pages[0]), QStringList{QStringLiteral("居室")});
            EXPECT_EQ(has(pages[0], QStringLiteral("グループ:")), entry.eastOnly);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuMatrixListTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuMatrixRoomsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
