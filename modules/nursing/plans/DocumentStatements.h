#pragma once

// The statement pieces a recipient's monthly documents (plans, letters, separate
// reports) share: the connection, names read from the joined masters, the project
// rule, the month column and the lookup of the latest document.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class TZXBasic;
class TZXDate;
class TZXDateRange;
class TZXRecordGuard;
class TZXNumber;
class TZXSyokuinID;

namespace db {
class DatabaseError;
}

namespace nursingplans {

TZXSystemConnection connection();

// Inserts a row of a document's table as movements::insertRow does; where the database of
// the connection holds the inserts of its transaction back (db::WriteBehind), the row is
// held with the same values instead and written with the others. False (shown) when the
// statement failed.
bool insertDocumentRow(const QString& ATable, const movements::Columns& AColumns);

// A failed statement of the database shown as the statement builder shows one.
void showDatabaseError(const db::DatabaseError& AError);

// Trim(surname) + " " + Trim(given name) of the current row.
QString trimmedName(const TZXSQL& ASql, const QString& ASurname, const QString& AGivenName);

// The recipient and history number of the key on the table of alias A.
void addKeyConditions(TZXSQL& ASql, const TZXOpenKey& AKey);

// The recipient and history number of the key as the row columns a document is saved
// and deleted under.
movements::Columns keyColumns(const TZXOpenKey& AKey);

// The select of a table's documents (alias A) with the names of their author (B) and
// recipient (C) joined.
void startDocumentSelect(TZXLockingSQL& ASql, const QString& ATable);

// Documents without a project and those of the key's project, when the key names one.
void addProjectCondition(TZXSQL& ASql, const TZXOpenKey& AKey);

// The first day of the month of a yyyymm value; cleared for a value that is none.
void setMonthFromKey(TZXDate& AMonth, int AYYYYMM);

// The staff member's display name from the joined columns when the code is set.
void readStaffName(const TZXSQL& ASql, TZXSyokuinID& AStaff, const QString& ASurname, const QString& AGivenName);

// Clears the key's history number, then sets it to the first 履歴ＮＯ of the recipient's
// rows of the table under the caller's conditions, newest month and number first. False
// when the statement failed.
bool selectLatestRirekiNO(const QString& ATable, TZXOpenKey& AKey, const std::function<void(TZXSQL&)>& AConditions);

// The next history number of the key's recipient in the table; 0 or less when it could not
// be drawn.
int nextRirekiNO(const QString& ATable, const TZXOpenKey& AKey);

// The document loaded as its recipient's latest row of the table up to the month (yyyymm)
// among the documents of its key's project, with a history number no higher than ALimit
// when ALimit > 0. False when a statement failed.
bool loadLatestUpTo(TZXBasic& ADocument, const QString& ATable, int AMonth, int ALimit);

// The document loaded as its recipient's latest row of the table in the group's project.
bool loadLatestOfProject(TZXBasic& ADocument, const QString& ATable, int AGroup, int AProject);

// A list view's month range on 対象年月 of alias A: each end that is set.
void addMonthRange(TZXSQL& ASql, TZXBoundValues& AValues, const TZXDateRange& ARange);

// The document of the list with the history number; none when no document has it.
template <class TDocument>
TDocument* findByRirekiNO(const TZXList& AList, int ARirekiNO)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto* document = zx::zx_cast<TDocument>(AList.Items(index));
        const TZXAutoNumber& number = *document->ZXOpenKey()->ZXRirekiNO();
        if (!number.IsNull() && number.Number() == ARirekiNO)
            return document;
    }
    return nullptr;
}

// The latest care-need certification whose validity overlaps the month of the key into
// ANinteiNo (cleared when none or without a month). False when the lookup failed.
bool loadNinteiNo(const TZXOpenKey& AKey, TZXNumber& ANinteiNo);
// loadNinteiNo for many recipients of the month at once: the certification number of each
// that has one into ANinteiNos (one read). False when the read failed.
bool loadNinteiNos(rtl::TDateTime AMonth, const QStringList& ARecipients, std::map<QString, int>& ANinteiNos);

// The guard of a document: its rows in the table and the further tables, each under the
// recipient and history number of its key (the tables have no update stamps).
std::unique_ptr<TZXRecordGuard> documentGuard(const TZXBasic& ADocument, const QString& ATable,
                                              const QStringList& AOtherTables = {});

} // namespace nursingplans
