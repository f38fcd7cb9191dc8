#pragma once

// The quarterly results report to the municipality: for the record set's office,
// programme and quarter, the days of stay at each rate and the transports of each month
// (as stored), and the amount the municipality owes, written into the report's
// word-processor template through its bookmarks.

#include "framework/forms/reports/ZXWordRep.h"

#include <QString>

#include <optional>

class TZBJigyosyoListView;
class TZOJissekiKakuninhyo;

// The template's file name for the programme ("1" or "2") and fiscal year; empty for
// another programme.
QString JissekiHoukokuTemplateName(const QString& AJigyoKbn, int ANendo);

// The amounts the municipality pays for a programme, per day at the basic and the welfare
// rate and per transport (0 when the programme pays none).
struct JissekiHoukokuTanka {
    int basic = 0;
    int welfare = 0;
    int transport = 0;
};
// The programme's standard amounts, for an office whose calculation-item master sets none.
JissekiHoukokuTanka JissekiHoukokuTankaOf(const QString& AJigyoKbn);
// The amounts of the record set's office, programme and quarter: the prices of the office's
// calculation-item entry that applies to the quarter (the latest start), each price the
// entry leaves empty, or every price without an entry, at the standard amount. None after
// a database error.
std::optional<JissekiHoukokuTanka> JissekiHoukokuTankaOf(const TZOJissekiKakuninhyo& ASet);

// What the municipality owes for a month: nothing when there is no day of stay (the
// transports of such a month are counted but not paid).
qint64 JissekiHoukokuAmount(const JissekiHoukokuTanka& ATanka, int ABasicDays, int AWelfareDays, int ASougei);

class TZOJissekiHoukokuWordRep : public TWordRep {
public:
    // AOffices is the module's office list; it must outlive the report.
    explicit TZOJissekiHoukokuWordRep(const TZBJigyosyoListView& AOffices);

    // ATarget is the record set (TZOJissekiKakuninhyo). An office that is not listed
    // leaves the template's texts; a count that cannot be read stops the filling
    // before any amount is written.
    void WriteData(TObject* ATarget) override;

private:
    void WriteHeader(const TZOJissekiKakuninhyo& ASet, const QString& AOfficeName);
    bool WriteMonths(const TZOJissekiKakuninhyo& ASet);

    const TZBJigyosyoListView& FOffices;
};
