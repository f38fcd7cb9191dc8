#pragma once

// What care records and case records share in their tables: the five key columns
// (operation group, business unit and user of the open key, record date and record ID)
// and the transfer-target rows of GROUPWARE.RC転送先 read into a record's transfer info.

#include "framework/core/ZXData.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/UnyoProjectStamp.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class TZXDate;
class TZXFrTransInfo;
class TZXHanyoKomoku;
class TZXHanyoKomokuListNaiyo;
class TZXKirokuKomokuValue;
class TZXNumber;
class TObject;
class TZXOpenKey;
class TZXSQL;
class TZXUpdateInfoEx;

class TZXRecordGuard;

namespace carerows {

// The record's key as bound conditions (the columns prefixed by the alias).
void addKeyWhere(TZXSQL& ASql, const TZXOpenKey& AKey, const TZXDate* ADate, const TZXNumber* AID,
                 const QString& AAlias = QString());
// The record's key as the first columns of an insert.
void saveKey(TZXSQL& ASql, const TZXOpenKey& AKey, const TZXDate* ADate, const TZXNumber* AID);

// The record's state rows of ATable (by its key) appended to AStates in state order;
// false after a failed statement.
bool loadStates(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                const TZXNumber* AID, TZXList& AStates);
// The record's state rows written into ATable after its key; false after a failed statement.
bool insertStates(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                  const TZXNumber* AID, const TZXList& AStates);
// Deletes the record's rows from each table in order; false after a failed statement, the
// tables after it left alone.
bool deleteKeyRows(std::initializer_list<QString> ATables, const TZXOpenKey& AKey, const TZXDate* ADate,
                   const TZXNumber* AID);
// Whether ATable holds a row under the record's key; none after a failed statement.
std::optional<bool> holdsKeyRow(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                                const TZXNumber* AID);

// The stamps of a record saved at ANow by the open key's user: the creation one when the
// record is new or has none, the update one always.
void stampSaved(TZXUpdateInfoEx& AInfo, bool ANew, const TZXOpenKey& AKey, rtl::TDateTime ANow);
// The creation and update stamps as the next columns of an insert.
void saveStamps(TZXSQL& ASql, const TZXUpdateInfoEx& AInfo);
// Saves a record's transfer targets, each stamped as updated at ANow.
bool saveTransfers(TZXFrTransInfo& AInfo, rtl::TDateTime ANow);

// The ID of a new record of the open key's operation group, dated ADate, in ATable: the
// group's daily number, taken past the largest ID the table already holds for the group's
// day, so that a numbering left behind the stored rows never hands out a stored record's
// key. 0 after a failed statement (reported).
int newRecordID(const QString& ATable, const TZXOpenKey& AKey, const TZXDate& ADate);

// A row of GROUPWARE.RC転送先 appended to the transfer info of the record whose open
// key is given: its source takes the row's source columns, a new target the rest.
void readTransferRow(TZXSQL& ARow, TZXFrTransInfo& AInfo, const TZXOpenKey& ARecordKey);

// The list entry a record counts under when tallied: the first entry marked for
// tallying that the value chose (among the chosen IDs of a multiple choice, else the
// value's text); none when it chose no marked entry.
const TZXHanyoKomokuListNaiyo* countedEntry(const TZXHanyoKomoku& AItem, const TZXKirokuKomokuValue& AValue);

// Deletes from each table, in order, the rows of the operation group (none: every group)
// and business unit (none: every unit of the group), narrowed by one more column when
// AColumn is given; false after a failed statement, the tables after it left alone.
bool deleteUnitRows(std::initializer_list<QString> ATables, const TObject* AGroup, const TObject* AProject,
                    const QString& AColumn = QString(), const TObject* AValue = nullptr);

// The guard of a settings list saved whole (its unit's rows deleted and written again):
// the rows of each table that deleteUnitRows with the same arguments deletes, the first
// table's the main ones. Given at the load, as the unit is the one loaded.
std::unique_ptr<TZXRecordGuard> unitGuard(std::initializer_list<QString> ATables, const TObject* AGroup,
                                          const TObject* AProject);

// Runs the select of a record's stored row that ASql holds (locked "for update" until
// the transaction ends when ALock), and gives the version AVersionOf reads from the row;
// none when the row is gone. False after a failed statement.
bool readStoredVersion(TZXLockingSQL& ASql, bool ALock, std::optional<QString>& AVersion,
                       const std::function<QString(TZXSQL&)>& AVersionOf);

// One more than the largest AColumn of the rows of ATable that AWhere narrows, 1 when
// there is none; 0 after a failed statement (reported).
int nextInTable(const QString& ATable, const QString& AColumn, const std::function<void(TZXSQL&)>& AWhere);

// The entry of a settings list whose open key names the operation group and business
// unit and whose number member holds AID; none when no entry does.
template <class Item, class Number>
Item* findInUnit(const TZXList& AList, int AGroupID, int AProjectID, Number* (Item::*ANumber)() const, int AID)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto* item = zx::zx_cast<Item>(AList.Items(index));
        if (ZXNumberOf(item->ZXOpenKey()->ZXUnyoGroupID()) == AGroupID &&
            ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) == AProjectID && ZXNumberOf((item->*ANumber)()) == AID)
            return item;
    }
    return nullptr;
}

// The unit of a settings list as bound conditions on the columns of alias a: the
// operation group (none: every group) and, within it, the business unit (none: every
// unit of the group).
void addUnitWhere(TZXSQL& ASql, const TObject* AGroup, const TObject* AProject);

// Announces a change of a settings list to the workstations running the business unit
// (by default the open key's) by stamping the unit's update time of that list at the server's time;
// false when the time could not be read or the stamp failed.
bool stampUnit(int AGroupID, int AProjectID, textgrid::ProjectStampMember AMember);
inline bool stampUnit(const TZXOpenKey& AKey, textgrid::ProjectStampMember AMember)
{
    return stampUnit(ZXNumberOf(AKey.ZXUnyoGroupID()), ZXNumberOf(AKey.ZXUnyoProjectID()), AMember);
}

// A tally sum as shown: rounded half away from zero to two decimals, then written with
// one decimal the same way (3.75 gives "3.8").
QString tallyText(double ASum);

} // namespace carerows
