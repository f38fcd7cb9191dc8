#pragma once

// A recipient's exceptional per-diem days of a month (the schema's 月間例外日割日: the kind,
// automatic or by hand, and one digit a day), read one recipient at a time or, for a run over
// a month's recipients, for all of them ahead in one statement per few hundred. The DAY and
// HELPER schemas keep them per organisation, the others per recipient and month only.

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace schedules {

struct PerDiemDays {
    QString kind;  // empty when none is stored
    QString days;  // 31 zeros when none is stored

    bool operator==(const PerDiemDays& Other) const = default;
};

// Whether the schema keeps its per-diem days per organisation.
bool perDiemByOrganisation(const QString& Schema);

// The recipient's days of the month (yyyymm) at the organisation, on the caller's query (left
// closed). A database error is thrown as it comes.
PerDiemDays readPerDiemDays(db::Query& Query, const QString& Schema, const QString& RiyosyaID, int YearMonth,
                            int KikanID);

// The days of many recipients of one schema, month and organisation (the organisation is
// ignored where the schema does not keep it), read together.
class PerDiemMonthRows {
public:
    PerDiemMonthRows(QString Schema, int YearMonth, int KikanID);

    // The most recipients one statement binds.
    static constexpr int RecipientsPerStatement = 500;

    // Reads the days of these recipients (stored form) in place of an earlier read; false
    // (after the message, nothing read) when a statement fails.
    bool read(db::Query& Query, const QStringList& RiyosyaIDs);
    // The recipient's days when the last read covered it for this schema, month and
    // organisation; nullptr otherwise (the caller reads them itself).
    const PerDiemDays* find(const QString& Schema, int YearMonth, int KikanID, const QString& RiyosyaID) const;

private:
    const QString FSchema;
    const int FYearMonth;
    const int FKikanID;
    QHash<QString, PerDiemDays> FDays;
};

} // namespace schedules
