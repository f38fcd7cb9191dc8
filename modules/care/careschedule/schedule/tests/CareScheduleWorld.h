#pragma once

// A small care unit for the schedule tests: operation group 1, unit 1 with two room
// groups (東 on floor 1, 西 on floor 2) and six residents, record items 1 入浴 and 2 排泄
// (role 1 records 入浴 only), and the repeating and one-off patterns of a Wednesday,
// 10 April 2024 (day()):
//
//   resident  name (kana)   room           patterns
//   1         山田 (ﾔﾏﾀﾞ)   東101 (1st)    weekly Wed 09:00-09:30 入浴; Mon+Wed 14:00-14:30 排泄;
//                                          weekly Wed 22:00-06:00 排泄
//   2         伊藤 (ｲﾄｳ)    東102 (2nd)    monthly on the 10th 10:00-10:15 排泄, that day's
//                                          occurrence stored as 10:30-10:45 with a care record
//                                          ("普通", recorder 100, state 3, transferred to
//                                          unit 2's business 3); one-off on the day
//                                          15:00-15:30 入浴
//   3         上田 (ｳｴﾀﾞ)   西201          week 9 (最終) Friday 11:00 入浴; week 99 Friday 11:30 入浴
//   4         青木 (ｱｵｷ)    東102          weekly Wed 13:00 no item, that day's occurrence
//                                          stored as deleted
//   5         岡田 (ｵｶﾀﾞ)   東101          in hospital from the 9th to the 11th; weekly Wed 08:00 入浴
//   6         加藤 (ｶﾄｳ)    西201          away from the 9th to the 11th

#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QString>

namespace careschedule::testing {

class CareScheduleWorld : public zxtest::HostOnEngine {
protected:
    explicit CareScheduleWorld(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override;

    static QDate dayQ() { return QDate(2024, 4, 10); }
    static rtl::TDateTime day() { return rtl::fromQDate(dayQ()); }
    static QString sqlDate(const QDate& date);
    static QString residentID(int resident);

    void addResident(int resident, const QString& name, const QString& kana, int room);
    void addStay(int resident, const QDate& from);
    void addRoom(int resident, int room);
    void addHospitalStay(int resident, const QDate& from, const QDate& to);
    void addAwayStay(int resident, const QDate& from, const QDate& to);
    // A repeating pattern: kind, its kind columns as a text of "column = value" pairs
    // already quoted, times and item (0 none).
    void addRepeat(int id, int resident, int kind, const QString& kindColumns, int from, int to, int item);
    void addOneOff(int id, int resident, const QDate& date, int from, int to, int item);
    void addStoredExec(int pattern, int scheduleID, const QDate& expand, int from, int to, bool deleted,
                       int kirokuID = 0);
    void addCareRecord(int kirokuID, int resident, const QDate& date, int item, const QString& text, int recorder);

    // Rows of a select as lines, columns joined by "|".
    QStringList rows(const QString& sql);

private:
    int lastEvent = 0;
};

} // namespace careschedule::testing
