#pragma once

// The statement pieces the batch-print lists share besides those of the recipients'
// documents (connection, names, project rule): the latest history of each recipient's
// document of a month, the recipient's visits over the last months and the office's
// usage in a month. Every value from the open key or the
// conditions is bound as a parameter.

#include "modules/nursing/plans/DocumentStatements.h"

#include "framework/core/ZXSystemSql.h"

#include <QString>

class TZXBoolean;
class TZXNumber;
class TZXOpenKey;
class TZXText;

namespace nursingbatchprint {

using nursingplans::addProjectCondition;
using nursingplans::connection;
using nursingplans::trimmedName;

// The month of the key as yyyymm, and the month before it.
int keyMonth(const TZXOpenKey& AKey);
int previousMonth(int AYYYYMM);

// What narrows the latest-history table besides the month.
struct LatestFilter {
    // "1" plans, "2" reports; empty for letters.
    QString DataKbn;
    // Letters: the addressee kind and the beginning of its name, when set.
    const TZXText* TeikyosakiKbn = nullptr;
    const TZXText* TeikyosakiName = nullptr;
    bool OrderById = false;
};

// Adds the table of each recipient's latest history of the month AYYYYMM under the
// alias AAlias, joined to A. ASuffix keeps the parameter names of two uses apart.
void addLatestHistory(TZXSQL& ASql, TZXBoundValues& AValues, const QString& ATable, int AYYYYMM,
                      const TZXOpenKey& AKey, const LatestFilter& AFilter, const QString& AAlias);

// The recipient must have a nursing record II visit from the first day of the month n
// months before the key's month (n = AKikanKbn) to the last day of the key's month, by
// the staff member AStaff when set. Nothing when AKikanKbn is empty.
void addVisitCondition(TZXSQL& ASql, TZXBoundValues& AValues, const TZXOpenKey& AKey, const TZXText& AKikanKbn,
                       const TZXNumber& AStaff, const QString& ARecordAlias = QStringLiteral("c"));

// The recipient used a service institution of the key's office in the month AYYYYMM.
void addUsageCondition(TZXSQL& ASql, TZXBoundValues& AValues, const TZXOpenKey& AKey, int AYYYYMM);

} // namespace nursingbatchprint
