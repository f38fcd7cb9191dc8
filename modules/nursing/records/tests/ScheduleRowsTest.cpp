// The station's schedule rows of a day, a range or a month, read as schedule entries with
// their claimed items and patterns, and the candidate records II made from the planned
// rows, tied to their rows.

#include "modules/nursing/records/ZKGekkanViewRs.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"

#include <gtest/gtest.h>

namespace {

using namespace recordstest;

// Checks how planned and unplanned visits stored in the database come back as schedule rows, and
// how the planned ones turn into nursing records that carry a link to their row. SetUp fills a
// small master and inserts visits of two May days. A view then gets that master and a key without
// a recipient, loads, and its rows are joined into one text, so that content and order are
// compared together. The last test leaves the view without a master and lends it one through the
// host context, which must be withdrawn before the loader on the stack is gone.
class ScheduleRowsTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skip inside the base SetUp returns from that call only, so it has to be asked for
        // here; otherwise the inserts below would still run in a skipped test.
        if (IsSkipped())
            return;
        // Resource 130 (benefit class "1"): kind 50 claimed per visit, 60 per month, 70
        // per period; resource 140 (class "8"): kind 110 per visit.
        for (const auto& [sigen, benefit] : {std::pair{130, "1"}, std::pair{140, "8"}}) {
            auto resource = std::make_unique<TSigen>();
            resource->SigenCD = sigen;
            resource->HokenKyufuKbn = QString::fromUtf8(benefit);
            // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
            // The vector keeps the object alive while the master points to it.
            master.TukiSigenList.push_back(resource.get());
            resources.push_back(std::move(resource));
        }
        // The claim unit decides the pattern kind expected later: unit "1" gives pattern 2, unit
        // "3" pattern 1 and unit "2" pattern 3.
        for (const auto& [sigen, kind, unit] :
             {std::tuple{130, 50, "1"}, std::tuple{130, 60, "3"}, std::tuple{130, 70, "2"}, std::tuple{140, 110, "1"}}) {
            auto row = std::make_unique<TSigenSyu>();
            row->SigenCD = sigen;
            row->SyuruiCD = kind;
            row->SanteiTani = QString::fromUtf8(unit);
            master.TukiSigenSyuList.push_back(row.get());
            kinds.push_back(std::move(row));
        }
        // The 7th: two rows of one start told apart by their branch, a monthly and a
        // period row, a row at the class-8 organisation, and an unplanned visit; a row
        // of the 8th.
        plan("0000000042", 7, 130, 50, 1000, 0, 500, "1", "'0'");
        // The last argument varies the insurance class: '0', null and the empty text are all
        // expected back as 1, while '2' stays 2.
        plan("0000000042", 7, 130, 50, 1000, 1, 500, "2", "null");
        plan("0000000043", 7, 130, 60, 1100, 0, 500, "1", "'2'");
        plan("0000000043", 7, 130, 70, 1200, 0, 500, "3", "''");
        plan("0000000043", 7, 140, 110, 900, 0, 501, "1", "'1'");
        plan("0000000042", 8, 130, 50, 1000, 0, 500, "1", "'1'");
        // Data kind "1" is a planned item and "2" an actual one, so this row reads as 5/8. The
        // item with branch 1 must reach the second row of the same start and not this one.
        item("0000000042", 7, 130, 50, 1000, 0, "1", 5);
        item("0000000042", 7, 130, 50, 1000, 0, "2", 8);
        item("0000000042", 7, 130, 50, 1000, 1, "1", 6);
        item("0000000099", 7, 130, 50, 1000, 0, "1", 4);  // no row of its own
        // An unplanned visit lives in a table of its own, has no status column here and gives
        // actual times only, 13:00 to 14:00.
        host.run(QStringLiteral("insert into KANGO.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間, 実施終了時間, 実施開始時間枝番) values ('0000000042', 500, "
                                "to_date('2024/05/07','yyyy/mm/dd'), 130, 50, 1300, 1400, 0)"));
        // The item of the unplanned visit must appear on the actual side, as "/9", since there is
        // no plan it could belong to.
        host.run(QStringLiteral("insert into KANGO.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間枝番, 実施開始時間, 実施算定項目ＣＤ) values ('0000000042', "
                                "to_date('2024/05/07','yyyy/mm/dd'), 130, 50, 0, 1300, 9)"));
    }

    // Inserts one planned row of May 2024 together with its actual times. Times are numbers of
    // hours and minutes, so start + 100 is an hour later: 1000 gives 10:00-11:00 planned and
    // 10:05-11:05 actual. The insurance argument is raw SQL, so the caller writes the quotes or
    // null; the status is quoted here.
    void plan(const char* recipient, int day, int sigen, int kind, int start, int branch, int kikan, const char* status,
              const char* insurance)
    {
        // Each arg call fills the lowest place marker left, at every spot where it occurs, so the
        // calls must follow the numbering. The day is padded to two digits, 7 becoming 07.
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "終了時間, サービス機関ＣＤ, 実施状況, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, "
                                "実施社会資源種類ＣＤ, 適用開始日, 適用終了日, 事業所ＣＤ) values ('%1', to_date('2024/05/%2','yyyy/mm/dd'), "
                                "%3, %4, %5, %6, %5 + 100, %7, '%8', %9, to_date('2024/05/%2','yyyy/mm/dd'), %5 + 5, %5 + 105, "
                                "%4, to_date('2024/05/01','yyyy/mm/dd'), to_date('2024/05/31','yyyy/mm/dd'), 900)")
                     .arg(QString::fromUtf8(recipient))
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(sigen)
                     .arg(kind)
                     .arg(start)
                     .arg(branch)
                     .arg(kikan)
                     .arg(QString::fromUtf8(status), QString::fromUtf8(insurance)));
    }

    // Inserts a claimed item under the key of a planned row: recipient, day, resource, kind, start
    // and branch. No planned row is needed for it, which lets a test add an item without a row.
    void item(const char* recipient, int day, int sigen, int kind, int start, int branch, const char* dataKind, int code)
    {
        host.run(QStringLiteral("insert into KANGO.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                "開始時間枝番, データ区分, 算定項目ＣＤ) values ('%1', to_date('2024/05/%2','yyyy/mm/dd'), %3, %4, %5, "
                                "%6, '%7', %8)")
                     .arg(QString::fromUtf8(recipient))
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(sigen)
                     .arg(kind)
                     .arg(start)
                     .arg(branch)
                     .arg(QString::fromUtf8(dataKind))
                     .arg(code));
    }

    // Sets the key the tests load by: month May 2024, day the 7th and no recipient. With the
    // recipient cleared, rows of both 0000000042 and 0000000043 are read.
    void keyed(TZXBasic& object) const
    {
        keyOf(*object.ZXOpenKey(), QString(), 0);
        object.ZXOpenKey()->ZXRiyosyaID()->Clear();
        object.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        object.ZXOpenKey()->ZXDate()->SetDate(ymd(2024, 5, 7));
    }

    // Holds plain pointers into the two vectors below, which own the objects, so an entry must not
    // leave its vector while a view still uses the master.
    TMasterInfo master;
    std::vector<std::unique_ptr<TSigen>> resources;
    std::vector<std::unique_ptr<TSigenSyu>> kinds;
};

// Loads the 7th and compares all six rows at once. The planned ones come by start time and then
// branch, 9:00 first and the two of 10:00 as branch 0 and 1; the unplanned visit closes the list.
TEST_P(ScheduleRowsTest, TheDaysRowsComeWithTheirPatternsClassesAndItems)
{
    TZKGekkanViewRs rows;
    rows.SetMaster(&master);
    keyed(rows);
    ASSERT_TRUE(rows.LoadFromDB());
    QStringList read;
    for (int index = 0; index < rows.Rows->Count(); ++index) {
        // The planned pattern is asked for only on planned rows, so the unplanned one shows 0. It
        // also has no planned kind, hence "/50", and reports status 4 although its insert names no
        // status.
        const TZKGekkanTime& row = *rows.Row(index);
        // recipient, status, pattern kind, kind/actual kind, branch, insurance, items/actual items
        read << QStringList({row.RiyosyaID()->Text().left(10), row.ServiceStatus()->Text(),
                             QString::number(row.IsUnplanned() ? 0 : row.ZXTimePattern()->PatternKbn),
                             row.KaigoNaiyoKbn()->Text() + QLatin1Char('/') + row.KaigoNaiyoKbnJ()->Text(),
                             row.StartTimeEdaNO()->Text(), row.HokenKbn()->Text(),
                             row.SanteiKomokuSelList()->CommaText() + QLatin1Char('/') + row.SanteiKomokuSelListJ()->CommaText()})
                    .join(QLatin1Char(' '));
    }
    EXPECT_EQ(read.join(QLatin1Char('\n')), QStringLiteral("0000000043 1 2 110/110 0 1 /\n"
                                                           "0000000042 1 2 50/50 0 1 5/8\n"
                                                           "0000000042 2 2 50/50 1 1 6/\n"
                                                           "0000000043 1 1 60/60 0 2 /\n"
                                                           "0000000043 3 3 70/70 0 1 /\n"
                                                           "0000000042 4 0 /50 0 1 /9"));
    // The row of kind 60, planned at 1100. Its actual range comes from the separate actual
    // columns, five minutes later, and the office code 900 from the plan row.
    const TZKGekkanTime& monthly = *rows.Row(3);
    EXPECT_EQ(monthly.ZXTimeRange()->GetShortText(), QStringLiteral("11:00-12:00"));
    EXPECT_EQ(monthly.ZXTimeRangeJ()->GetShortText(), QStringLiteral("11:05-12:05"));
    EXPECT_EQ(monthly.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("青木 太郎"));
    EXPECT_EQ(monthly.ZXOpenKey()->ZXKikanID()->JigyosyoCD(), 900);
    // The pattern of a period row runs over the row's own application dates, here the whole of
    // May.
    const TZKGekkanTime& period = *rows.Row(4);
    EXPECT_EQ(period.ZXTimePattern()->Period()->FrDate()->Date(), ymd(2024, 5, 1));
    EXPECT_EQ(period.ZXTimePattern()->Period()->ToDate()->Date(), ymd(2024, 5, 31));
    // Without a plan, the actual pattern carries the day and the actual range the times.
    const TZKGekkanTime& unplanned = *rows.Row(5);
    EXPECT_EQ(unplanned.ZXTimePatternJ()->BaseDate()->Date(), ymd(2024, 5, 7));
    EXPECT_EQ(unplanned.ZXTimeRangeJ()->GetShortText(), QStringLiteral("13:00-14:00"));

    // The whole month reads the 8th's row too; an organisation filter keeps its plan rows
    // and every unplanned one.
    TZKGekkanViewRs month;
    month.SetMaster(&master);
    keyed(month);
    month.PeriodMode = TZKGekkanViewRs::pmMonth;
    ASSERT_TRUE(month.LoadFromDB());
    // Five planned rows of the 7th, one of the 8th and the unplanned visit make 7.
    EXPECT_EQ(month.Rows->Count(), 7);
    TZKGekkanViewRs filtered;
    filtered.SetMaster(&master);
    keyed(filtered);
    // Only the plan row of resource 140 is at organisation 501. The unplanned visit belongs to 500
    // and must still come through, which gives the 2 rows.
    filtered.SvcKikanFilter->Add(QStringLiteral("501"));
    ASSERT_TRUE(filtered.LoadFromDB());
    ASSERT_EQ(filtered.Rows->Count(), 2);
    EXPECT_EQ(filtered.Row(0)->ZXOpenKey()->ZXKikanID()->Number(), kKikan140);
    EXPECT_TRUE(filtered.Row(1)->IsUnplanned());
}

// Loads the same day through the record view. Each of the five planned rows must give one record
// whose link fields repeat the row's resource, kind, start, actual kind and branch, so that the
// row can be found again.
TEST_P(ScheduleRowsTest, PlannedRowsBecomeCandidateRecordsTiedToTheirRows)
{
    TZLKangoKiroku2View view;
    view.SetMaster(&master);
    keyed(view);
    view.CKijyunDate->SetDate(ymd(2024, 5, 7));
    ASSERT_TRUE(view.LoadGekkan());
    QStringList made;
    for (int index = 0; index < view.KangoKiroku2List->Count(); ++index) {
        const TZLKangoKiroku2& r = *view.Kiroku2(index);
        // A candidate has no event number yet, which tells it from a record already stored.
        EXPECT_TRUE(r.ZXOpenKey()->ZXEventID()->IsNull());
        EXPECT_EQ(r.HomonDate->Date(), ymd(2024, 5, 7));
        // recipient, status, format, organisation, link
        made << QStringList({r.ZXOpenKey()->ZXRiyosyaID()->Text().left(10), r.ServiceStatus->Text(), r.SyosikiKbn->Text(),
                             r.KikanID->Text(),
                             QStringList({r.Gekkan_SigenID->Text(), r.Gekkan_SigenSyuruiID->Text(), r.Gekkan_StartTime->Text(),
                                          r.Gekkan_JissiSigenSyuruiID->Text(), r.Gekkan_StartTimeEdaNO->Text()})
                                 .join(QLatin1Char(',')),
                             r.HomonTimeRangeY->GetShortText(), r.HomonTimeRange->GetShortText()})
                    .join(QLatin1Char(' '));
    }
    // The format follows the benefit class of the resource: class "8" of resource 140 gives format
    // 2, class "1" of resource 130 gives format 1. The two time ranges are the planned and the
    // actual one.
    EXPECT_EQ(made.join(QLatin1Char('\n')),
              QStringLiteral("0000000043 1 2 501 140,110,09:00,110,0 9:00-10:00 9:05-10:05\n"
                             "0000000042 1 1 500 130,50,10:00,50,0 10:00-11:00 10:05-11:05\n"
                             "0000000042 2 1 500 130,50,10:00,50,1 10:00-11:00 10:05-11:05\n"
                             "0000000043 1 1 500 130,60,11:00,60,0 11:00-12:00 11:05-12:05\n"
                             "0000000043 3 1 500 130,70,12:00,70,0 12:00-13:00 12:05-13:05"))
        << "the unplanned visit is read but never made a record";
    // The plan row's claimed items stay with the schedule: the record's are chosen on it.
    for (int index = 0; index < view.KangoKiroku2List->Count(); ++index)
        EXPECT_EQ(view.Kiroku2(index)->SanteiKomokuList->Count(), 0) << index;

    // The lookup goes by the planned start and the branch. 1005 is the actual start of the row and
    // must not match, nor must branch 2, which no row has.
    const struct {
        int branch;
        const char* start;
        bool exists;
    } lookups[] = {{1, "1000", true}, {0, "1000", true}, {2, "1000", false}, {1, "1005", false}};
    for (const auto& l : lookups) {
        SCOPED_TRACE(std::to_string(l.branch) + l.start);
        EXPECT_EQ(view.ExistsGekkan(nursingtest::kRecipient, ymd(2024, 5, 7), 130, 50, QString::fromUtf8(l.start), 50, l.branch),
                  l.exists);
    }
    // The same resource, kind, start and branch for another recipient finds nothing, so the
    // recipient is part of the match.
    EXPECT_FALSE(view.ExistsGekkan(kRecipient2, ymd(2024, 5, 7), 130, 50, QStringLiteral("1000"), 50, 0));

    // The key's range with mode 2 reaches the 8th.
    TZLKangoKiroku2View range;
    range.SetMaster(&master);
    keyed(range);
    // The key still carries the 7th as its day. The single record of the 8th shows that in this
    // mode the range counts and the day does not.
    range.ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(ymd(2024, 5, 8));
    range.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(ymd(2024, 5, 9));
    ASSERT_TRUE(range.LoadGekkanEx(TZKGekkanViewRs::pmDateRange));
    ASSERT_EQ(range.KangoKiroku2List->Count(), 1);
    EXPECT_EQ(range.Kiroku2(0)->HomonDate->Date(), ymd(2024, 5, 8));
}

// Covers a view that was given no master and has to use the one of the host, whose month lists
// stand at April when the load begins.
TEST_P(ScheduleRowsTest, TheHostsMasterIsNarrowedToTheMonthOfTheRowsBeforeTheyAreRead)
{
    // The host's master holds the resources and kinds of the fixture in force in May
    // only; its month views were built for April, where none of them is.
    TMasterInfo hostMaster;
    for (const TSigen* resource : master.TukiSigenList) {
        // The host's master owns its entries, so copies are handed over; the fixture's vectors
        // keep the originals.
        auto copy = std::make_unique<TSigen>(*resource);
        copy->TekiyoStart = ymd(2024, 5, 1);
        copy->TekiyoEnd = ymd(2024, 5, 31);
        hostMaster.SigenList.push_back(std::move(copy));
    }
    for (const TSigenSyu* kind : master.TukiSigenSyuList) {
        auto copy = std::make_unique<TSigenSyu>(*kind);
        copy->TekiyoStart = ymd(2024, 5, 1);
        copy->TekiyoEnd = ymd(2024, 5, 31);
        hostMaster.SigenSyuList.push_back(std::move(copy));
    }
    hostMaster.SetTaisyoMonth(ymd(2024, 4, 1));
    // Makes sure the month list really starts out empty, so that the patterns checked below can
    // only come from a switch to May.
    ASSERT_TRUE(hostMaster.TukiSigenSyuList.empty());
    TMasterLoader loader;
    loader.MasterInfo = &hostMaster;
    host.context().clMasterLoader = &loader;

    // Without a master of its own the view takes the host's, of May: the monthly row's
    // pattern is the month's, the records' format classes come from the benefit classes.
    TZKGekkanViewRs rows;
    keyed(rows);
    // The result is kept instead of asserted here: a failing ASSERT would leave the test with the
    // context still pointing to the loader on this stack.
    const bool loaded = rows.LoadFromDB();
    TZLKangoKiroku2View view;
    keyed(view);
    view.CKijyunDate->SetDate(ymd(2024, 5, 7));
    view.LoadGekkan();
    // Withdrawn before the first assertion that can end the test.
    host.context().clMasterLoader = nullptr;
    ASSERT_TRUE(loaded);
    ASSERT_EQ(rows.Rows->Count(), 6);
    EXPECT_EQ(rows.Row(3)->KaigoNaiyoKbn()->Text(), QStringLiteral("60"));
    // Patterns 1 and 3 depend on the claim units "3" and "2" of the kinds, so they show that the
    // May entries were found.
    EXPECT_EQ(rows.Row(3)->ZXTimePattern()->PatternKbn, 1);
    EXPECT_EQ(rows.Row(4)->ZXTimePattern()->PatternKbn, 3);
    QStringList formats;
    for (int index = 0; index < view.KangoKiroku2List->Count(); ++index)
        formats << view.Kiroku2(index)->SyosikiKbn->Text();
    // The leading 2 is the record of resource 140, whose row starts earliest; the other four
    // belong to resource 130.
    EXPECT_EQ(formats.join(QLatin1Char(',')), QStringLiteral("2,1,1,1,1"));
}

// Runs every TEST_P above once for each engine that testEngines returns, with the engine in the
// test name.
INSTANTIATE_TEST_SUITE_P(Engines, ScheduleRowsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
