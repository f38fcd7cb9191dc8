#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXData.h"

#include <gtest/gtest.h>

namespace {

using namespace caretest;

// Column boundaries of the list, report pixels.
constexpr int kTime = 75;
constexpr int kNaiyo = 137;
constexpr int kKirokusya = 631;
// The rows begin below the page header (120 pixels under the top margin), in points.
const double kRowsTop = (10.0 + 120 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

QString shortDate(rtl::TDateTime day)
{
    TZXDate date;
    date.SetDate(day);
    return date.WarekiShortString();
}

class CareAndCaseKirokuListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    // The list of resident 1 over April 2024, as the care-record screen asks for it.
    std::vector<Page> printList(const QString& kind, const QString& name, const QString& sort = QStringLiteral("3"))
    {
        period.FrDate()->SetDate(ymd(2024, 4, 1));
        period.ToDate()->SetDate(ymd(2024, 4, 30));
        printer.ParamStrings = {kind, QStringLiteral("1**************"), sort, QString(), QString()};
        printer.ParamList = {nullptr, &period, nullptr};
        data = target();
        return print(TfrmRepCareAndCaseKirokuList::staticMetaObject, *data, name);
    }

    // The page's words in the date (time, content) column below the headings.
    static QStringList dates(const Page& page) { return column(page, 0, kTime, kRowsTop); }
    static QStringList times(const Page& page) { return column(page, kTime, kNaiyo, kRowsTop); }
    static QStringList contents(const Page& page) { return column(page, kNaiyo, kKirokusya, kRowsTop); }

    TZXDateRange period;
    std::unique_ptr<TZXBasic> data;
};

TEST_P(CareAndCaseKirokuListTest, HeaderTitleAndRowsOfOneResident)
{
    addRecord(1, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, ymd(2024, 4, 1), QStringLiteral("1"), 3, 800, QStringLiteral("少量"), QStringLiteral("普通"));
    addRecord(3, ymd(2024, 4, 1), QStringLiteral("1"), 1, 1200, QString(), QStringLiteral("半量"));
    addRecord(4, ymd(2024, 4, 2), QStringLiteral("1"), 1, 1200, QString(), QStringLiteral("全量"));
    addRecord(5, ymd(2024, 4, 2), QStringLiteral("2"), 1, 1200, QString(), QStringLiteral("全量"));
    const std::vector<Page> pages = printList(QStringLiteral("21"), QStringLiteral("care-and-case-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    // The project's report entry names the list; the project and the resident head it.
    EXPECT_TRUE(has(page, QStringLiteral("ケア記録（個人）")));
    EXPECT_TRUE(has(page, QStringLiteral("特養さくら")));
    EXPECT_TRUE(has(page, QStringLiteral("対象期間:")));
    EXPECT_TRUE(has(page, QStringLiteral("利用者名:")));
    EXPECT_TRUE(has(page, QStringLiteral("様")));
    for (const char* heading : {"日付", "時間", "内容", "記録者"})
        EXPECT_TRUE(has(page, QString::fromUtf8(heading))) << heading;
    // The second record of the same date and time prints neither; a new time prints
    // its time only; a new date both.
    EXPECT_EQ(dates(page), (QStringList{shortDate(ymd(2024, 4, 1)), shortDate(ymd(2024, 4, 2))}));
    EXPECT_EQ(times(page), (QStringList{QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:00")}));
    // Content: the item and, for a record with notes, the notes on a line of their own.
    const QStringList content = contents(page);
    EXPECT_EQ(content.count(QStringLiteral("食事:")), 3);
    EXPECT_EQ(content.count(QStringLiteral("特記事項:")), 1);
    EXPECT_TRUE(content.contains(QStringLiteral("少量")));
    // The values as the item master words them.
    EXPECT_EQ(content.count(QStringLiteral("全量")), 2);
    EXPECT_TRUE(content.contains(QStringLiteral("普通")));
    // 鈴木's record is not listed.
    EXPECT_FALSE(has(page, QStringLiteral("鈴木")));
}

TEST_P(CareAndCaseKirokuListTest, SpecialNotesOnlyAndNoRows)
{
    addRecord(1, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    addRecord(2, ymd(2024, 4, 3), QStringLiteral("1"), 3, 900, QStringLiteral("少量"), QStringLiteral("普通"));
    // A case record is listed whatever the report kind.
    host.run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                            "利用者ID, 開始時間, 内容, 登録区分) values (1, 1, 7, TO_DATE('2024/04/05', 'YYYY/MM/DD'), 9, "
                            "TO_DATE('2024/04/05', 'YYYY/MM/DD'), '1**************', 1000, '面会あり', 2)"));
    const std::vector<Page> notes = printList(QStringLiteral("22"), QStringLiteral("care-and-case-list-notes"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(dates(notes[0]), (QStringList{shortDate(ymd(2024, 4, 3)), shortDate(ymd(2024, 4, 5))}));
    EXPECT_TRUE(contents(notes[0]).contains(QStringLiteral("面会あり")));

    // A month without records prints nothing.
    printer.ParamStrings = {QStringLiteral("21"), QStringLiteral("2**************"), QStringLiteral("3")};
    printer.ParamList = {nullptr, &period, nullptr};
    auto other = target();
    EXPECT_TRUE(print(TfrmRepCareAndCaseKirokuList::staticMetaObject, *other, QStringLiteral("care-and-case-list-empty"))
                    .empty());
}

TEST_P(CareAndCaseKirokuListTest, WithoutAReportEntryTheTitleIsTheCaseRecordTitle)
{
    addRecord(1, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800, QString(), QStringLiteral("全量"));
    period.FrDate()->SetDate(ymd(2024, 4, 1));
    period.ToDate()->SetDate(ymd(2024, 4, 30));
    TZXDate day;
    day.SetDate(ymd(2024, 4, 1));
    printer.ParamStrings = {QStringLiteral("21"), QStringLiteral("1**************"), QStringLiteral("3")};
    printer.ParamList = {nullptr, &period, &day};
    auto other = target(99);
    const std::vector<Page> pages = print(TfrmRepCareAndCaseKirokuList::staticMetaObject, *other,
                                          QStringLiteral("care-and-case-list-day"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], QStringLiteral("ケース記録")));
    EXPECT_TRUE(has(pages[0], QStringLiteral("対象日:")));
    EXPECT_FALSE(has(pages[0], QStringLiteral("対象期間:")));
}

TEST_P(CareAndCaseKirokuListTest, ANewPageRepeatsTheDateAndTimeOfItsFirstRow)
{
    // 45 records of one day, two to a time: 37 rows fill the first page.
    for (int id = 1; id <= 45; ++id)
        addRecord(id, ymd(2024, 4, 1), QStringLiteral("1"), 1, 800 + id / 2, QString(), QStringLiteral("全量"));
    const std::vector<Page> pages = printList(QStringLiteral("21"), QStringLiteral("care-and-case-list-pages"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(dates(pages[0]), QStringList{shortDate(ymd(2024, 4, 1))});
    EXPECT_EQ(dates(pages[1]), QStringList{shortDate(ymd(2024, 4, 1))});
    // Row 37 (08:18, with row 36) ends page 1; row 38 (08:19) opens page 2, row 39
    // shares its time.
    EXPECT_EQ(column(pages[0], 0, kNaiyo, kRowsTop).count(QStringLiteral("食事:")), 0);
    EXPECT_EQ(times(pages[0]).size(), 19);
    EXPECT_EQ(times(pages[1]).front(), QStringLiteral("08:19"));
    EXPECT_EQ(times(pages[1]).size(), 4);
    EXPECT_EQ(contents(pages[0]).count(QStringLiteral("食事:")), 37);
    EXPECT_EQ(contents(pages[1]).count(QStringLiteral("食事:")), 8);
}

INSTANTIATE_TEST_SUITE_P(Engines, CareAndCaseKirokuListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
