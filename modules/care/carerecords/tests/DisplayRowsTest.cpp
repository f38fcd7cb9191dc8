// The display rows of the record grids: residents and items against the day's records
// with their branch rows, the sort orders, the real-time rows and the hour and timed
// columns of the real-time view.

#include "modules/care/carerecords/DisplayRows.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One resident for the lists. The two orders are ranks for sorting; the IDs of room group and room
// are made from them when the list is filled.
struct Resident {
    const char* id;
    const char* kana;
    int roomGroupOrder; // 0: none
    int roomOrder;      // 0: none
};

// A, B, C, D: A and D share their reading; B has no room; C's room group ranks first.
const Resident kResidents[] = {
    {"A", "アオキ ハナ", 2, 1}, {"B", "イトウ ジロウ", 0, 0}, {"C", "ウエダ サブロウ", 1, 3}, {"D", "アオキ ハナ", 2, 1}};

// Adds the residents in the order asked for, not in that of the table, so a test can start from an
// unsorted list. An ID that is not in the table adds nothing.
void fillResidents(TZBRiyoRirekiView& view, std::initializer_list<const char*> order = {"A", "B", "C", "D"})
{
    for (const char* id : order) {
        for (const Resident& resident : kResidents) {
            if (QString::fromUtf8(resident.id) != QString::fromUtf8(id))
                continue;
            auto* line = static_cast<TZBRiyoRireki*>(view.RiyoRirekiList()->ZXAdd());
            line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromUtf8(resident.id));
            line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaKanaName(QString::fromUtf8(resident.kana));
            // For rank 0 the fields are left untouched instead of being set to 0. A resident
            // without a room is thus one with empty fields, which the sort has to put last.
            if (resident.roomGroupOrder != 0) {
                // The ID is ten times the rank, and for rooms a hundred times, so a test would
                // notice an ID used in place of a rank. C, with ranks 1 and 3, gets room group 10
                // and room 300.
                line->RoomGroupID()->SetNumber(resident.roomGroupOrder * 10);
                line->Juni_RoomGroupID()->SetNumber(resident.roomGroupOrder);
            }
            if (resident.roomOrder != 0) {
                line->RoomID()->SetNumber(resident.roomOrder * 100);
                line->Juni_RoomID()->SetNumber(resident.roomOrder);
            }
        }
    }
}

// The part of a care record that differs between the cases. Group, project, staff member and date
// are the same for all and are set when the list is filled.
struct Record {
    const char* resident;
    int item;
    int id;
    const char* time; // hhmm, "" none
};

// Adds the records in the order given, which matters because the branch rows are numbered in that
// order. The fixed keys, group 1, project 10 and staff member 7, are read back from the display
// rows by a later test.
void fillRecords(TZBCareKirokuView& view, const std::vector<Record>& records)
{
    for (const Record& spec : records) {
        auto* record = static_cast<TZBCareKiroku*>(view.CareKirokuList()->ZXAdd());
        record->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record->ZXOpenKey()->ZXUserID()->SetNumber(7);
        record->KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        record->KirokuID()->SetNumber(spec.id);
        record->Riyosya()->SetRiyosyaID(QString::fromUtf8(spec.resident));
        record->CKKomokuID()->SetNumber(spec.item);
        // An empty text leaves the record without a time, which is not the same as midnight.
        record->KirokuTime()->SetTime(QString::fromUtf8(spec.time));
    }
}

// "resident:branch:record" per row, the record "-" when none.
QString rowsOf(const TZBDispCKRiyosyaView& view)
{
    QStringList rows;
    for (int index = 0; index < view.DispCKRiyosyaList()->Count(); ++index) {
        const TZBDispRiyosya& row = *view.Row(index);
        // Uses the form of the ID meant for display, which gives "A" as written in the table. The
        // stored form is longer and would not match the expected texts.
        rows << QStringLiteral("%1:%2:%3")
                    .arg(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D())
                    .arg(row.EdaNo()->Number())
                    .arg(row.KirokuID()->IsNull() ? QStringLiteral("-") : QString::number(row.KirokuID()->Number()));
    }
    return rows.join(QLatin1Char(' '));
}

// The order of residents comes from the resident list and the order of branches from the records.
// With records C 1, A 2, C 3 the rows are A with 2, then C with 1 and, as branch 2, C with 3. A
// resident without a record still gets branch 1, and a record of someone not in the list gets no
// row.
TEST(DispCKRiyosyaView, BuildsARowPerResidentAndABranchRowPerFurtherRecord)
{
    const struct {
        const char* name;
        std::vector<Record> records;
        const char* expected;
    } cases[] = {
        {"no record", {}, "A:1:- B:1:- C:1:- D:1:-"},
        {"three records of one resident", {{"A", 1, 5, "0800"}, {"A", 1, 6, ""}, {"A", 1, 9, "1200"}},
         "A:1:5 A:2:6 A:3:9 B:1:- C:1:- D:1:-"},
        {"records of two residents interleaved", {{"C", 1, 1, ""}, {"A", 1, 2, ""}, {"C", 1, 3, ""}},
         "A:1:2 B:1:- C:1:1 C:2:3 D:1:-"},
        {"a resident not in the day's list", {{"X", 1, 4, ""}, {"B", 1, 8, ""}}, "A:1:- B:1:8 C:1:- D:1:-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBRiyoRirekiView residents;
        fillResidents(residents);
        TZBCareKirokuView records;
        fillRecords(records, c.records);
        TZBDispCKRiyosyaView view;
        view.BuildRows(*residents.RiyoRirekiList(), *records.CareKirokuList());
        EXPECT_EQ(rowsOf(view), QString::fromUtf8(c.expected));
        // A rebuild starts from nothing.
        view.BuildRows(*residents.RiyoRirekiList(), *records.CareKirokuList());
        // Building again on the same view must give the same rows; if the old ones were kept, each
        // resident would appear twice.
        EXPECT_EQ(rowsOf(view), QString::fromUtf8(c.expected));
    }
}

TEST(DispCKRiyosyaView, ARowCarriesTheKeysOfItsRecordAndBranchRowsAreFoundByNumber)
{
    TZBRiyoRirekiView residents;
    fillResidents(residents);
    TZBCareKirokuView records;
    fillRecords(records, {{"A", 1, 5, "0830"}, {"A", 1, 6, ""}});
    TZBDispCKRiyosyaView view;
    view.BuildRows(*residents.RiyoRirekiList(), *records.CareKirokuList());
    // Taken from the list so that it is the ID in its stored form, which is what the searches
    // below compare with.
    const QString a = residents.Line(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();

    // Delivers the resident's row with branch 1. Its keys, date and time come from record 5, while
    // the name and the room rank come from the resident's line.
    const TZBDispRiyosya* first = view.FindFirst(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ZXOpenKey()->ZXUserID()->Number(), 7);
    EXPECT_EQ(first->ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
    EXPECT_EQ(first->KirokuDate()->Date(), rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(first->KirokuTime()->Text(), QStringLiteral("08:30"));
    EXPECT_EQ(first->Juni_RoomGroupID()->Number(), 2);
    EXPECT_EQ(first->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("アオキ ハナ"));
    ASSERT_NE(view.FindRow(a, 2), nullptr);
    EXPECT_TRUE(view.FindRow(a, 2)->KirokuTime()->IsNull());
    // A branch number beyond the last has no row and gives null, so callers have to check before
    // using the result.
    EXPECT_EQ(view.FindRow(a, 3), nullptr);
    EXPECT_EQ(view.LastBranchRow(a), view.FindRow(a, 2));
    EXPECT_EQ(view.MaxEdaNo(a), 2);
    EXPECT_EQ(view.CountRows(a), 2);
    // For a resident without rows the highest branch number and the count are both 0, not an
    // error.
    EXPECT_EQ(view.MaxEdaNo(QStringLiteral("X")), 0);
    EXPECT_EQ(view.CountRows(QStringLiteral("X")), 0);
    // The ID is compared as stored: the unpadded form finds nothing.
    EXPECT_EQ(view.FindFirst(QStringLiteral("A")), nullptr);

    // A new line for the resident opens after its last with no record.
    TZBDispRiyosya* added = view.AddBranchRow(*first, 2, a, 9, 20);
    // The call is given the resident's first row, yet the new one becomes branch 3, after the
    // last. Group 2, staff member 9 and project 20 are passed in and differ from the records' 1, 7
    // and 10, so keys copied from the given row would be noticed.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(rowsOf(view), QStringLiteral("A:1:5 A:2:6 A:3:- B:1:- C:1:- D:1:-"));
    EXPECT_EQ(added->ZXOpenKey()->ZXUnyoGroupID()->Number(), 2);
    EXPECT_EQ(added->ZXOpenKey()->ZXUnyoProjectID()->Number(), 20);
    EXPECT_EQ(added->ZXOpenKey()->ZXUserID()->Number(), 9);
    // The date stays empty until there is a record, so a row's date must not be read without a
    // check.
    EXPECT_TRUE(added->KirokuDate()->IsNull());
    // A resident who has no row yet can't be given a branch row; the result is null.
    EXPECT_EQ(view.AddBranchRow(*first, 1, QStringLiteral("X"), 1, 1), nullptr);
}

// By reading, A and D are equal, and A comes first although D was listed before it. By room, C
// leads with room group 1, A and D follow with 2, and B comes last although an empty rank read as
// 0 would put it first. In both orders A's two rows stay together in branch order.
TEST(DispCKRiyosyaView, SortsByKanaOrByRoomWithResidentsWithoutRoomLast)
{
    const struct {
        int mode;
        const char* expected;
    } cases[] = {
        {0, "A:1:2 A:2:3 D:1:- B:1:- C:1:-"},
        {1, "C:1:- A:1:2 A:2:3 D:1:- B:1:-"},
        {2, "D:1:- C:1:- A:1:2 A:2:3 B:1:-"}, // any other mode keeps the built order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TZBRiyoRirekiView residents;
        // Listed out of order on purpose: from a list already in the order of the readings, a sort
        // that did nothing could pass mode 0.
        fillResidents(residents, {"D", "C", "A", "B"});
        TZBCareKirokuView records;
        fillRecords(records, {{"A", 1, 2, ""}, {"A", 1, 3, ""}});
        TZBDispCKRiyosyaView view;
        view.BuildRows(*residents.RiyoRirekiList(), *records.CareKirokuList());
        view.SortRows(c.mode);
        EXPECT_EQ(rowsOf(view), QString::fromUtf8(c.expected));
    }
}

// Items 1 to 3 of unit 1/10 with an item of unit 1/11 between them.
void fillItems(TZBCareKirokuM& master)
{
    // Pairs of project and item ID, in master order. The ID 1 occurs in both projects, so an item
    // can only be told apart by project and ID together.
    const std::pair<int, int> items[] = {{10, 3}, {11, 1}, {10, 1}, {10, 2}};
    for (const auto& [project, id] : items) {
        auto* item = static_cast<TZBCKKomoku*>(master.CKKomokuList()->ZXAdd());
        item->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        item->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        item->CKKomokuID()->SetNumber(id);
        item->CKKomokuName()->SetText(QStringLiteral("項目%1").arg(id));
    }
}

// "item:position:branch:record" per row.
QString itemRowsOf(const TZBDispCKKomokuView& view)
{
    QStringList rows;
    for (int index = 0; index < view.DispCKKomokuList()->Count(); ++index) {
        const TZBDispCKKomoku& row = *view.Row(index);
        rows << QStringLiteral("%1:%2:%3:%4")
                    .arg(row.CKKomokuID()->Number())
                    .arg(row.Juni_CKKomokuID()->Number())
                    .arg(row.EdaNo()->Number())
                    .arg(row.KirokuID()->IsNull() ? QStringLiteral("-") : QString::number(row.KirokuID()->Number()));
    }
    return rows.join(QLatin1Char(' '));
}

// Follows the rows of one unit through building, searching, adding and sorting, on the same view.
TEST(DispCKKomokuView, BuildsTheUnitsItemsInMasterPositionWithBranchRowsAndSortsThem)
{
    TZBCareKirokuM master;
    fillItems(master);
    TZBCareKirokuView records;
    // The record for item 9 belongs to no item of the master and must not produce a row.
    fillRecords(records, {{"A", 2, 4, "0900"}, {"A", 3, 1, ""}, {"A", 2, 2, "0700"}, {"A", 9, 3, ""}});
    TZBDispCKKomokuView view;
    // The view's own key says which unit's items are wanted, so it is set before the rows are
    // built.
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    // Item 3 takes record 1 and item 1 has none. Item 2 has two, numbered as they come in the
    // list: record 4 of 09:00 is branch 1 and record 2 of 07:00 is branch 2. Building doesn't look
    // at the times; that is left to the sort.
    view.BuildRows(*master.CKKomokuList(), *records.CareKirokuList());
    // The item of unit 11 has no row but keeps its position 2.
    EXPECT_EQ(itemRowsOf(view), QStringLiteral("3:1:1:1 1:3:1:- 2:4:1:4 2:4:2:2"));
    EXPECT_EQ(view.Row(0)->CKKomokuName()->Text(), QStringLiteral("項目3"));
    EXPECT_EQ(view.MaxEdaNo(2), 2);
    EXPECT_EQ(view.CountRows(2), 2);
    // Checked first because the next line reads through the pointer.
    ASSERT_NE(view.FindRow(2, 2), nullptr);
    EXPECT_EQ(view.FindRow(2, 2)->KirokuTime()->Text(), QStringLiteral("07:00"));

    // Within an item the earlier time first, a row without time after the timed ones.
    TZBDispCKKomoku* added = view.AddBranchRow(*view.FindRow(2, 1), 1, 2, 7, 10);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->KirokuTime()->IsNull());
    // Puts the new row on the same day as the others, so that its missing time alone decides where
    // it goes.
    added->KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    // Sorting moves the rows but leaves their branch numbers alone. Afterwards branch 2 of 07:00
    // stands before branch 1 of 09:00, so the branch number doesn't tell a row's place within its
    // item.
    view.SortRows();
    EXPECT_EQ(itemRowsOf(view), QStringLiteral("3:1:1:1 1:3:1:- 2:4:2:2 2:4:1:4 2:4:3:-"));
}

TEST(CKTaisyosyaKomokuView, EveryResidentAgainstEveryItemOfThePattern)
{
    // This view holds the residents itself, so it is filled like a plain resident list and only
    // the items are passed when the rows are built.
    TZBCKTaisyosyaKomokuView view;
    fillResidents(view, {"C", "B", "A"});
    TZBCareKirokuM pattern;
    fillItems(pattern);
    // The higher index goes first. Were index 1 removed before it, the last item would have moved
    // to index 2 and index 3 would no longer exist.
    pattern.CKKomokuList()->Delete(3);
    pattern.CKKomokuList()->Delete(1); // items 3 and 1

    // Stands in for the function of the same name within this test. It writes resident, item and
    // position, with "#" and the display number only on rows that have one: "C3/1#1" is resident
    // C, item 3, position 1, number 1.
    const auto rowsOf = [&view] {
        QStringList rows;
        for (int index = 0; index < view.CKTaisyosyaKomokuList()->Count(); ++index) {
            const TZBCKTaisyosyaKomoku& row = *view.Row(index);
            rows << QStringLiteral("%1%2/%3%4")
                        .arg(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D())
                        .arg(row.CKKomoku()->CKKomokuID()->Number())
                        .arg(row.Juni_CKKomoku()->Number())
                        .arg(row.DispNO()->IsNull() ? QString() : QStringLiteral("#%1").arg(row.DispNO()->Number()));
        }
        return rows.join(QLatin1Char(' '));
    };
    // The positions are counted in the shortened pattern, so items 3 and 1 have 1 and 2. The
    // display number counts residents, C, B, A as listed, and is set only on a resident's first
    // row.
    view.BuildRows(false, *pattern.CKKomokuList());
    EXPECT_EQ(rowsOf(), QStringLiteral("C3/1#1 C1/2 B3/1#2 B1/2 A3/1#3 A1/2"));
    EXPECT_EQ(view.Row(0)->Juni_RoomGroupID()->Number(), 1);
    EXPECT_EQ(view.Row(0)->RoomID()->Number(), 300);
    // The rows change places but keep their display numbers: A now leads with #3, not #1. Whoever
    // needs numbers in the sorted order can't take them from this field after a sort.
    view.SortRows(0);
    EXPECT_EQ(rowsOf(), QStringLiteral("A3/1#3 A1/2 B3/1#2 B1/2 C3/1#1 C1/2"));
    view.SortRows(1);
    EXPECT_EQ(rowsOf(), QStringLiteral("C3/1#1 C1/2 A3/1#3 A1/2 B3/1#2 B1/2"));
    ASSERT_NE(view.FindRiyosya(view.Line(1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()), nullptr);
    // The row found is the resident's first, that of item 3 at the head of the pattern.
    EXPECT_EQ(view.FindRiyosya(view.Line(1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID())->CKKomoku()->CKKomokuID()->Number(),
              3);

    // An empty pattern leaves no rows.
    TZBCareKirokuM empty;
    // Built on the view that still has its six rows, so the old ones must be dropped even when no
    // new ones follow. The residents in the same view must survive it, as the next build starts
    // from them.
    view.BuildRows(false, *empty.CKKomokuList());
    EXPECT_EQ(view.CKTaisyosyaKomokuList()->Count(), 0);
    EXPECT_EQ(view.RiyoRirekiList()->Count(), 3);
}

// ---- the columns of the real-time view ------------------------------------------------------

rtl::TDateTime at(int day, int hour, int minute)
{
    // A date and a time of day are added to make one moment. The days used in the tests are all in
    // April 2024.
    return rtl::encodeDate(2024, 4, day) + rtl::encodeTime(hour, minute, 0);
}

// "dd hh:nn-hh:nn" per column, timed columns marked "*".
QString columnsOf(const TZBDipTimeListView& view)
{
    QStringList columns;
    for (int index = 0; index < view.DipTimeList()->Count(); ++index) {
        const TZBDipTime& column = *view.Column(index);
        // The day is that of the column's start; the end is given by its time alone, to the
        // minute.
        columns << rtl::formatDateTime(u"dd hh:nn", column.DateTimeRange()->From()->GetDateTime()) +
                       QLatin1Char('-') + rtl::formatDateTime(u"hh:nn", column.DateTimeRange()->To()->GetDateTime()) +
                       (column.IsTimeSet()->Value() ? QStringLiteral("*") : QString());
    }
    return columns.join(QLatin1Char(' '));
}

// The minutes are dropped before the hours are added, so 10:59 less ten hours is 00:00 and not
// 00:59. 01:30 less four hours goes back to 21:00 of the day before, and 23:10 plus two goes on to
// 01:00 of the day after.
TEST(DipTimeListView, HourAlignedCarriesOneDayEitherWay)
{
    const struct {
        int hours;
        rtl::TDateTime from;
        rtl::TDateTime expected;
    } cases[] = {
        {0, at(10, 10, 25), at(10, 10, 0)},  {-4, at(10, 1, 30), at(9, 21, 0)}, {2, at(10, 23, 10), at(11, 1, 0)},
        {-10, at(10, 10, 59), at(10, 0, 0)}, {13, at(10, 10, 0), at(10, 23, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        // Compared as text down to the minute, which is as fine as the columns need it.
        EXPECT_EQ(rtl::formatDateTime(u"yyyy/mm/dd hh:nn", carerecords::hourAligned(c.hours, c.from)),
                  rtl::formatDateTime(u"yyyy/mm/dd hh:nn", c.expected));
    }
}

// Both ends of the span count, so from -4 to 2 there are seven columns, with the reference hour as
// the fifth. A column ends at minute 59 and doesn't share a minute with the next one.
TEST(DipTimeListView, BuildsAnHourlyColumnPerHourAroundTheReference)
{
    const struct {
        const char* name;
        rtl::TDateTime reference;
        int from;
        int to;
        const char* expected;
    } cases[] = {
        {"four before, two after", at(10, 10, 25), -4, 2,
         "10 06:00-06:59 10 07:00-07:59 10 08:00-08:59 10 09:00-09:59 10 10:00-10:59 10 11:00-11:59 10 12:00-12:59"},
        {"over midnight", at(10, 1, 5), -2, 1, "09 23:00-23:59 10 00:00-00:59 10 01:00-01:59 10 02:00-02:59"},
        {"the reference hour alone", at(10, 0, 0), 0, 0, "10 00:00-00:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBDipTimeListView view;
        // The reference moment and the two hour counts are the whole input of the build and must
        // be set before it.
        view.KijunDateTime()->SetDateTime(c.reference);
        view.FrCnt()->SetNumber(c.from);
        view.ToCnt()->SetNumber(c.to);
        view.BuildColumns();
        EXPECT_EQ(columnsOf(view), QString::fromUtf8(c.expected));
        // The range of the whole display must agree with the columns: it starts where the first
        // one starts and ends where the last one ends.
        EXPECT_EQ(view.DispDateTimeRange()->From()->GetDateTime(), view.Column(0)->DateTimeRange()->From()->GetDateTime());
        EXPECT_EQ(view.DispDateTimeRange()->To()->GetDateTime(),
                  view.Column(view.DipTimeList()->Count() - 1)->DateTimeRange()->To()->GetDateTime());
    }
}

// The first time of an hour turns that hour's column into a timed one starting at the time, and
// the column before it is stretched to the minute before. So 10:10 gives 09:00-10:09 and
// 10:10-10:59. A second time, 10:40, adds a column and cuts the first at 10:39. A time on the full
// hour, such as 9:00, moves no border, and a text that is no time is passed over.
TEST(DipTimeListView, RecordTimesTakeTheirHoursColumnThenAddColumnsAfterIt)
{
    const struct {
        const char* name;
        QStringList times;
        const char* expected;
    } cases[] = {
        {"none", {}, "10 09:00-09:59 10 10:00-10:59 10 11:00-11:59"},
        {"one time", {QStringLiteral("2024/04/10 10:10")}, "10 09:00-10:09 10 10:10-10:59* 10 11:00-11:59"},
        {"two times of one hour",
         {QStringLiteral("2024/04/10 10:10"), QStringLiteral("2024/04/10 10:40")},
         "10 09:00-10:09 10 10:10-10:39* 10 10:40-10:59* 10 11:00-11:59"},
        {"times of two hours and a text that is no time",
         {QStringLiteral("2024/04/10 9:00"), QStringLiteral("kein"), QStringLiteral("2024/04/10 11:30")},
         "10 09:00-09:59* 10 10:00-11:29 10 11:30-11:59*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBDipTimeListView view;
        view.KijunDateTime()->SetDateTime(at(10, 10, 25));
        view.FrCnt()->SetNumber(-1);
        view.ToCnt()->SetNumber(1);
        view.BuildColumnsWithTimes(c.times);
        EXPECT_EQ(columnsOf(view), QString::fromUtf8(c.expected));
    }

    TZBDipTimeListView view;
    view.KijunDateTime()->SetDateTime(at(10, 10, 25));
    view.FrCnt()->SetNumber(-1);
    view.ToCnt()->SetNumber(1);
    view.BuildColumnsWithTimes({QStringLiteral("2024/04/10 10:10")});
    // Only the hour is compared, not the day: the moments asked for lie on the 3rd, the columns on
    // the 10th. A timed column is not returned, so the answer is null once a time has taken the
    // hour.
    EXPECT_EQ(view.FindHourColumn(at(3, 10, 45)), nullptr); // the hour's plain column is taken
    ASSERT_NE(view.FindHourColumn(at(3, 11, 45)), nullptr);
    EXPECT_EQ(view.FindHourColumn(at(3, 11, 45)), view.Column(2));
    // Timed columns are matched by their full start, day included, so the same time on the 11th
    // finds nothing.
    EXPECT_EQ(view.FindTimedColumn(at(10, 10, 10)), view.Column(1));
    EXPECT_EQ(view.FindTimedColumn(at(11, 10, 10)), nullptr);
}

TEST(DipTimeListView, AnAddedTimeTakesItsPlaceAmongTheTimedColumnsOfItsHour)
{
    TZBDipTimeListView view;
    view.KijunDateTime()->SetDateTime(at(10, 10, 25));
    view.FrCnt()->SetNumber(-1);
    view.ToCnt()->SetNumber(1);
    view.BuildColumns();
    // The steps work on one view, one after the other, so each expected text contains the times
    // added before it and the order of the steps matters.
    const struct {
        rtl::TDateTime time;
        const char* expected;
    } steps[] = {
        {at(10, 10, 10), "10 09:00-10:09 10 10:10-10:59* 10 11:00-11:59"},
        {at(10, 10, 40), "10 09:00-10:09 10 10:10-10:39* 10 10:40-10:59* 10 11:00-11:59"},
        {at(10, 10, 5), "10 09:00-10:04 10 10:05-10:09* 10 10:10-10:39* 10 10:40-10:59* 10 11:00-11:59"},
        {at(10, 11, 50), "10 09:00-10:04 10 10:05-10:09* 10 10:10-10:39* 10 10:40-11:49* 10 11:50-11:59*"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(rtl::formatDateTime(u"hh:nn", step.time).toStdString());
        // The first time turns the hour's plain column into a timed one, as in the build. 10:05,
        // added third, goes in front of 10:10, ends at 10:09 and cuts the nine o'clock column back
        // to 10:04. 11:50 takes the plain column of its own hour, so the 10:40 column now runs on
        // to 11:49.
        const TZBDipTime* column = view.AddTimedColumn(step.time);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->DateTimeRange()->From()->GetDateTime(), step.time);
        EXPECT_EQ(columnsOf(view), QString::fromUtf8(step.expected));
    }
}

TEST(DipTime, ShowsItsStartInTwoForms)
{
    TZBDipTime column;
    column.DateTimeRange()->From()->SetDateTime(at(9, 7, 5));
    // Kind 1 gives month, day and time, kind 2 the time alone. Other kinds give an empty text.
    const std::pair<int, const char*> kinds[] = {{1, "04/09 07:05"}, {2, "07:05"}, {0, ""}, {3, ""}};
    for (const auto& [kind, expected] : kinds) {
        // Starts with some text in it, so that an unknown kind is seen to clear the variable and
        // not merely to leave it as it was.
        QString text = QStringLiteral("before");
        column.GetDispDateTime(kind, text);
        EXPECT_EQ(text, QString::fromUtf8(expected)) << kind;
    }
}

} // namespace
