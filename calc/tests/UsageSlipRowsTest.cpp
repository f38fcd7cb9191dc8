// The rows of the service usage slip: which service codes of a line become rows, how visits
// of the same service are counted per day on one row, the names and times a row shows, the
// slip's order (times, additions under their base rows, untimed rows last, rows outside
// insurance after the insured ones) and the print orders.

#include "calc/MonthlyCalculation.h"
#include "calc/UsageSlipRows.h"
#include "calc/tests/SummaryTestMaster.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

namespace {

using calctest::june;

// Reduces rows to their codes in list order, so one comparison with a literal list checks count,
// order and content together. Repeated codes stay in, which matters where 116100 stands under two
// base rows.
QStringList codesOf(const TOwnedList<TServiceTeikyoItem>& rows)
{
    QStringList codes;
    for (const auto& row : rows)
        codes << row->ServiceCD;
    return codes;
}

// Googletest builds a new fixture for each test, so masters, lines and rows start fresh and a test
// may change the masters freely. The usual path is addLine, then addAll to turn lines into rows,
// then a sort or direct checks.
class UsageSlipRows : public ::testing::Test {
protected:
    UsageSlipRows()
    {
        // A welfare-equipment resource (150) with an agency of office 2.
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = 150;
        sigen->TekiyoStart = rtl::encodeDate(2000, 4, 1);
        sigen->ServiceSyuruiCode = QStringLiteral("17");
        sigen->ServiceKbnCD = 1;
        masters.master.SigenList.push_back(std::move(sigen));
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 50;
        kikan->JigyosyoCD = 2;
        // Ties the agency to the resource added above: both carry 150, and the equipment tests use
        // the pair 150 and 50.
        kikan->SigenCD = 150;
        kikan->KikanName = QStringLiteral("rental agency");
        kikan->JigyosyoName = QStringLiteral("B office");
        // The two names differ on purpose: with "1" here the rows must show "rental agency", and a
        // row showing "B office" would reveal the wrong choice.
        kikan->InsatuMeisyoKbn = QStringLiteral("1");
        masters.master.KikanList.push_back(std::move(kikan));
        masters.master.SetTaisyoMonth(june(1));
    }

    // A calculated line with the given service codes (the first is the base code).
    TTimeData& addLine(int day, int sigenCD, int kikanCD, const char* start, const char* end,
                       std::initializer_list<const char*> codes)
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = june(day);
        line->SigenCD = sigenCD;
        line->KikanCD = kikanCD;
        line->SyukeiTaisyo = 1;
        // Times must be written as five characters with two-digit hours: "09:30" gives "09" from
        // the first two and "30" from position 3. A form such as "9:30" would be cut in the wrong
        // places.
        line->StartHour = QString::fromLatin1(start).left(2);
        line->StartMin = QString::fromLatin1(start).mid(3, 2);
        line->EndHour = QString::fromLatin1(end).left(2);
        line->EndMin = QString::fromLatin1(end).mid(3, 2);
        // An empty code list is allowed and leaves the line without services; the keep-times test
        // relies on that and fills them in later.
        for (const char* code : codes) {
            auto service = std::make_unique<TService>();
            service->ServiceCode = QString::fromLatin1(code);
            service->ServiceName = QStringLiteral("name ") + QString::fromLatin1(code);
            service->Tanni = 100;
            line->ServiceList.push_back(std::move(service));
        }
        lines.push_back(std::move(line));
        // The local pointer is empty after the move, so the reference is taken from the list. It
        // refers to the owned object itself and stays valid while further lines are added.
        return *lines.back();
    }

    // Feeds the lines in the order they were added, so changes to a line or to the masters have to
    // come before this call. The result of each call is dropped; a test that needs it calls
    // fAddServiceList2 itself.
    void addAll()
    {
        for (const auto& line : lines)
            fAddServiceList2(*line, masters.master, rows);
    }

    calctest::SummaryMaster masters;
    TOwnedList<TTimeData> lines;
    TOwnedList<TServiceTeikyoItem> rows;
};

TEST_F(UsageSlipRows, ALineWithoutServiceCodesAddsNothing)
{
    // Built by hand and passed directly, because the return value is part of what is checked here.
    TTimeData line;
    line.Date = june(3);
    line.SigenCD = 110;
    EXPECT_FALSE(fAddServiceList2(line, masters.master, rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(UsageSlipRows, AServiceCodeHiddenFromTheSlipAddsNoRow)
{
    TTimeData& line = addLine(3, 110, 10, "09:00", "10:00", {"111111", "116100", "113333"});
    // Index 1 is the middle code, 116100. Hiding that one shows that the codes after a hidden one
    // still get their rows.
    line.ServiceList[1]->HyojiKbn = QStringLiteral("1");
    addAll();
    // The assertion ends the test on a mismatch, so the indexed reads below never go past the end
    // of the list.
    ASSERT_EQ(codesOf(rows), (QStringList{"111111", "113333"}));
    // Both rows come from the line whose first code is 111111.
    EXPECT_EQ(rows[0]->KihonServiceCD, QStringLiteral("111111"));
    EXPECT_EQ(rows[1]->KihonServiceCD, QStringLiteral("111111"));
}

TEST_F(UsageSlipRows, VisitsOfTheSameServiceAndTimesAreCountedPerDayOnOneRow)
{
    addLine(3, 110, 10, "09:00", "10:00", {"111111"});
    addLine(10, 110, 10, "09:00", "10:00", {"111111"});
    addLine(10, 110, 10, "09:00", "10:00", {"111111"});
    // Another time slot and another agency are rows of their own.
    addLine(10, 110, 10, "14:00", "15:00", {"111111"});
    addLine(10, 110, 20, "09:00", "10:00", {"111111"});
    addAll();

    // Five lines give three rows: the first three lines share agency, code and times and collapse
    // into one, while the 14:00 line and the agency 20 line each stand alone.
    ASSERT_EQ(rows.size(), 3u);
    const TServiceTeikyoItem& row = *rows[0];
    EXPECT_EQ(row.StartTime, QStringLiteral("09:00"));
    EXPECT_EQ(row.EndTime, QStringLiteral("10:00"));
    // Days is indexed by the day of the month and holds the count as text. One visit on the 3rd
    // gives "1", two on the 10th give "2", and a day without visits stays empty, not "0".
    EXPECT_EQ(row.Days[3], QStringLiteral("1"));
    EXPECT_EQ(row.Days[10], QStringLiteral("2"));
    EXPECT_TRUE(row.Days[4].isEmpty());
    EXPECT_EQ(row.JigyosyoNo, QStringLiteral("1370000001"));
    // Agency 10 prints under its office name (print class not 1).
    EXPECT_EQ(row.KikanName, QStringLiteral("agency 10"));
    EXPECT_EQ(rows[1]->StartTime, QStringLiteral("14:00"));
    EXPECT_EQ(rows[1]->Days[10], QStringLiteral("1"));
    EXPECT_EQ(rows[2]->KikanCD, 20);
    EXPECT_EQ(rows[2]->Days[10], QStringLiteral("1"));
}

TEST_F(UsageSlipRows, AnEquipmentLineAddsARowWithoutTimesOrDayCounts)
{
    addLine(1, 150, 50, "00:00", "00:00", {"171001"});
    addAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->StartTime.isEmpty());
    EXPECT_TRUE(rows[0]->EndTime.isEmpty());
    // Runs from 1 because the index is the day of the month; the streamed day names the entry that
    // fails.
    for (int day = 1; day <= 31; ++day)
        EXPECT_TRUE(rows[0]->Days[day].isEmpty()) << day;
    // Print class 1: the agency's own name.
    EXPECT_EQ(rows[0]->KikanName, QStringLiteral("rental agency"));
}

TEST_F(UsageSlipRows, AShortStayDayOutsideInsuranceIsMarkedAndShownWithoutTimes)
{
    TTimeData& line = addLine(5, 320, 30, "00:00", "24:00", {"211111"});
    // Set before addAll, and the only difference from the next line apart from the date. That
    // alone keeps the two days on separate rows, the marked one with the prefix before its name.
    line.HokenTaisyo = 2;
    addLine(6, 320, 30, "00:00", "24:00", {"211111"});
    addAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ServiceName, QStringLiteral("30日超name 211111"));
    EXPECT_EQ(rows[0]->HokenTaisyoKbn, 2);
    EXPECT_TRUE(rows[0]->StartTime.isEmpty());
    EXPECT_EQ(rows[1]->ServiceName, QStringLiteral("name 211111"));
    EXPECT_EQ(rows[1]->Days[6], QStringLiteral("1"));
}

struct NameCase {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    // Value 1 keeps the plain name, 2 appends the summary in brackets, 3 appends the remark in
    // brackets, and 4 puts the remark in place of the name.
    int setting;
    const char* tekiyo;
    const char* biko;
    const char* expected;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase; without it a failing case would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// The base fixture already derives from Test, so only the parameter interface is added; inheriting
// TestWithParam as well would bring in Test twice.
class EquipmentDetailSetting : public UsageSlipRows,
                               public ::testing::WithParamInterface<NameCase> {
};

TEST_P(EquipmentDetailSetting, ChangesTheRowName)
{
    const NameCase& c = GetParam();
    masters.master.FukuyoMeisai = c.setting;
    TTimeData& line = addLine(1, 150, 50, "00:00", "00:00", {"171001"});
    line.Tekiyo = QString::fromUtf8(c.tekiyo);
    line.Biko = QString::fromUtf8(c.biko);
    addAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->ServiceName, QString::fromUtf8(c.expected));
}

// Most cases fill both texts, so picking the wrong one shows up in the name. The two cases with an
// empty text show the fallback: no empty brackets for setting 2, and no blank name for setting 4.
INSTANTIATE_TEST_SUITE_P(
    Names, EquipmentDetailSetting,
    ::testing::Values(NameCase{"PlainName", 1, "summary", "remark", "name 171001"},
                      NameCase{"WithSummary", 2, "summary", "remark", "name 171001(summary)"},
                      NameCase{"EmptySummary", 2, "", "remark", "name 171001"},
                      NameCase{"WithRemark", 3, "summary", "remark", "name 171001(remark)"},
                      NameCase{"RemarkReplaces", 4, "summary", "remark", "remark"},
                      NameCase{"EmptyRemarkKeepsName", 4, "summary", "", "name 171001"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// ---- The slip's order --------------------------------------------------------------------

TEST_F(UsageSlipRows, TheSlipListsTimedRowsByTimeWithEachAdditionUnderItsBaseRow)
{
    addLine(3, 110, 10, "14:00", "15:00", {"111111", "116100"});
    addLine(4, 110, 10, "09:00", "10:00", {"112222", "116100"});
    addLine(5, 110, 20, "09:00", "09:30", {"113333"});
    addLine(5, 320, 30, "00:00", "24:00", {"211111"});
    addLine(1, 150, 50, "00:00", "00:00", {"171001"});
    addAll();
    // Two rows from each of the first two lines and one from each of the other three: 2 + 2 + 1 +
    // 1 + 1 = 7. The addition 116100 gets two rows because its base codes and times differ.
    ASSERT_EQ(rows.size(), 7u);

    TOwnedList<TServiceTeikyoItem> target;
    ASSERT_TRUE(fRiyoHyoSort(rows, target, masters.master));
    // The sort moves the rows into target and leaves the source empty, so everything after it must
    // read target.
    EXPECT_TRUE(rows.empty());
    // 09:00-09:30 before 09:00-10:00 before 14:00-15:00; each addition follows its base
    // row; then equipment; then the untimed short stay.
    ASSERT_EQ(codesOf(target), (QStringList{"113333", "112222", "116100", "111111", "116100",
                                            "171001", "211111"}));
    // Both additions have the same code; the base code is what shows which visit each one belongs
    // to.
    EXPECT_EQ(target[2]->KihonServiceCD, QStringLiteral("112222"));
    EXPECT_EQ(target[4]->KihonServiceCD, QStringLiteral("111111"));
    // Addition rows lose their times; base rows keep them.
    EXPECT_TRUE(target[2]->StartTime.isEmpty());
    EXPECT_TRUE(target[4]->EndTime.isEmpty());
    EXPECT_EQ(target[1]->StartTime, QStringLiteral("09:00"));
    // The day counts survive the sort and confirm the pairing: the 14:00 visit was on the 3rd, the
    // 09:00 visit on the 4th.
    EXPECT_EQ(target[4]->Days[3], QStringLiteral("1"));
    EXPECT_EQ(target[2]->Days[4], QStringLiteral("1"));
}

TEST_F(UsageSlipRows, RowsOutsideInsuranceFollowAllInsuredRowsWhateverTheirTimes)
{
    TTimeData& early = addLine(3, 110, 10, "07:00", "08:00", {"111111"});
    // By time alone this 07:00 row would lead the slip. Marked 2, it comes after the 12:00 and
    // 18:00 rows.
    early.HokenTaisyo = 2;
    addLine(3, 110, 10, "18:00", "19:00", {"112222"});
    addLine(3, 110, 20, "12:00", "13:00", {"113333"});
    addAll();
    TOwnedList<TServiceTeikyoItem> target;
    ASSERT_TRUE(fRiyoHyoSort(rows, target, masters.master));
    EXPECT_EQ(codesOf(target), (QStringList{"113333", "112222", "111111"}));
    EXPECT_EQ(target[2]->HokenTaisyoKbn, 2);
}

TEST_F(UsageSlipRows, UntimedRowsGoLastByOfficeAndCodeAndRowsWithoutCodeAreDropped)
{
    // Entered with the higher code first, and both stays use agency 30, so only the code can bring
    // 211111 ahead of 212222.
    addLine(7, 320, 30, "00:00", "24:00", {"212222"});
    addLine(8, 320, 30, "00:00", "24:00", {"211111"});
    addLine(3, 110, 10, "09:00", "10:00", {"111111"});
    addAll();
    // This row has no service code. Its 08:00 start would put it first if it were kept, so its
    // absence is easy to see, and the sort still returns true.
    auto blank = std::make_unique<TServiceTeikyoItem>();
    blank->SigenCD = 110;
    blank->StartTime = QStringLiteral("08:00");
    blank->EndTime = QStringLiteral("09:00");
    rows.push_back(std::move(blank));
    TOwnedList<TServiceTeikyoItem> target;
    ASSERT_TRUE(fRiyoHyoSort(rows, target, masters.master));
    EXPECT_EQ(codesOf(target), (QStringList{"111111", "211111", "212222"}));
}

TEST_F(UsageSlipRows, TheKeepTimesCalculationLeavesAdditionRowsTheirTimes)
{
    // The monthly calculation with the slip linked in: the stand-in unit calculation gives
    // every line a base code and an addition.
    calctest::SummaryMaster m;
    TRiyosyaInfo recipient;
    recipient.KijyunDate = june(1);
    recipient.YokaigoList.push_back(std::make_unique<TYokaigoInfo>());
    recipient.YokaigoList.front()->HomonTusyoGendo = 10000;
    TSanteiLinks links;
    links.CalcTensu = [](TRiyosyaInfo&, TMasterInfo&, TTimeData& line,
                         TOwnedList<TTokuchiService>&) {
        // Both calculations below run over the same lines, so the services of the first run have
        // to go; otherwise the second would append to them and the line would hold four.
        line.ServiceList.clear();
        for (const char* code : {"111111", "116100"}) {
            auto service = std::make_unique<TService>();
            service->ServiceCode = QString::fromLatin1(code);
            service->ServiceName = QString::fromLatin1(code);
            service->Tanni = 100;
            service->Tanni2 = 100;
            line.ServiceList.push_back(std::move(service));
        }
        return true;
    };
    // The calculation reaches the slip functions through these links, so this test covers the
    // whole path from line to sorted slip.
    links.Syukei.AddServiceRows = fAddServiceList2;
    links.Syukei.SortServiceRows = fRiyoHyoSort;
    addLine(3, 110, 10, "09:00", "10:00", {});

    TSyukeiInfo kept;
    ASSERT_TRUE(fCalcSantei_NoClearTime(recipient, m.master, &kept, lines, june(1), links));
    ASSERT_EQ(codesOf(kept.ServiceList), (QStringList{"111111", "116100"}));
    EXPECT_EQ(kept.ServiceList[1]->StartTime, QStringLiteral("09:00"));
    EXPECT_EQ(kept.ServiceList[1]->EndTime, QStringLiteral("10:00"));

    TSyukeiInfo cleared;
    // Same lines and links as before, with a summary of its own. The only difference is the entry
    // point, so the addition's missing times come from fCalcSantei; the base row keeps 09:00.
    ASSERT_TRUE(fCalcSantei(recipient, m.master, &cleared, lines, june(1), links));
    ASSERT_EQ(cleared.ServiceList.size(), 2u);
    EXPECT_TRUE(cleared.ServiceList[1]->StartTime.isEmpty());
    EXPECT_EQ(cleared.ServiceList[0]->StartTime, QStringLiteral("09:00"));
}

// ---- Print orders ------------------------------------------------------------------------

std::unique_ptr<TServiceTeikyoItem> printRow(const char* code, const char* base,
                                             const char* office, const char* start,
                                             const char* end, int sigenCD)
{
    // A base row is given its own code as base, an addition the code of its visit. Empty strings
    // for start and end make an untimed row.
    auto row = std::make_unique<TServiceTeikyoItem>();
    row->ServiceCD = QString::fromLatin1(code);
    row->KihonServiceCD = QString::fromLatin1(base);
    row->JigyosyoNo = QString::fromLatin1(office);
    row->StartTime = QString::fromLatin1(start);
    row->EndTime = QString::fromLatin1(end);
    row->SigenCD = sigenCD;
    row->ServiceName = QString::fromLatin1(code);
    return row;
}

class PrintOrder : public UsageSlipRows {
protected:
    PrintOrder()
    {
        // A short stay (kind 21: always "9999"), an addition row without times that takes
        // the keys of the row before it, and two timed visits of two offices.
        rows.push_back(printRow("211111", "211111", "1370000003", "", "", 320));
        // Has to stay directly before 116100, which has no times and takes its sort keys from the
        // preceding row, here a start of 14:00.
        rows.push_back(printRow("111111", "111111", "1370000002", "14:00", "15:00", 110));
        rows.push_back(printRow("116100", "111111", "1370000002", "", "", 110));
        // Same times and the same leading "11" as the next row, so in the default order only the
        // office number separates the two.
        rows.push_back(printRow("112222", "112222", "1370000001", "09:00", "10:00", 110));
        rows.push_back(printRow("113333", "113333", "1370000002", "09:00", "10:00", 110));
    }
};

TEST_F(PrintOrder, TheDefaultOrderIsByTimeThenKindThenOfficeWithBaseRowsFirst)
{
    // Sorts the list in place, unlike fRiyoHyoSort, which fills a second list. The two 09:00 rows
    // come first by office, then 14:00 with its addition.
    pNewRiyoHyoSort(1, rows, masters.master);
    EXPECT_EQ(codesOf(rows), (QStringList{"112222", "113333", "111111", "116100", "211111"}));
    // The addition took the sort keys of its base row.
    EXPECT_EQ(rows[3]->SortStart, QStringLiteral("14:00"));
    // Compared as text, "9999" is greater than every clock time, which puts the short stay at the
    // end.
    EXPECT_EQ(rows[4]->SortStart, QStringLiteral("9999"));
}

TEST_F(PrintOrder, ModeTwoOrdersTimedRowsByOfficeAndPutsUntimedRowsLast)
{
    // Within office 2 the code outranks the time here: 111111 at 14:00 comes before 113333 at
    // 09:00.
    pNewRiyoHyoSort(2, rows, masters.master);
    // Office 1 first, then office 2: the same kind, so base rows (by code) before the
    // addition 116100; the times decide only at the end.
    EXPECT_EQ(codesOf(rows), (QStringList{"112222", "111111", "113333", "116100", "211111"}));
}

TEST_F(PrintOrder, ModeThreeGroupsTheResourcesFirst)
{
    // Resource 420 belongs to group 8, after every ordinary resource (group 0) and short
    // stays (group 3); within an office the times come before kinds and codes.
    rows.push_back(printRow("311111", "311111", "1370000001", "08:00", "09:00", 420));
    // The added row has the earliest time and the lowest office number, yet its group sends it to
    // the end. In office 2, 113333 at 09:00 now precedes 111111 at 14:00, the reverse of mode two.
    pNewRiyoHyoSort(3, rows, masters.master);
    EXPECT_EQ(codesOf(rows),
              (QStringList{"112222", "113333", "111111", "116100", "211111", "311111"}));
}

} // namespace
