#pragma once

// The statement builder of the exclusive-control objects: the framework's builder with
// a locking clause, and its setup on a given connection.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXSql.h"

#include <algorithm>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct TZXSystemConnection;

// The rows of BASIC.ＺＸ汎用排他制御 and what each serializes (held "for update" until
// the transaction that locked it ends).
enum TZXControlRow : int {
    crLogWriter = 2,         // the writers of the access log
    crRecipientLock = 3,     // the takers and releasers of recipient-business locks
    crNumbering = 4,         // numbering by the largest number in use plus one
};

class TZXLockingSQL : public TZXSQL {
public:
    // Starts a statement on the connection's query, with its database for the
    // transactions.
    void IniOn(const TZXSystemConnection& AConnection, TRunMode ARunMode);
    // The clause written as the last line of the next select ("for update", ...);
    // emptied by the next IniOn.
    void SetLockClause(const QString& AClause) { SetForUpdate(AClause); }

    // Locks the row of ATable that the key columns name ("for update") until the
    // transaction ends, inserting the row first when it is missing, so that a lock
    // holds from the first use on, whatever rows an installation has. Two first
    // takers at once: the second's insert meets the first's row (on the server it
    // waits for the first transaction to end), its failure is ignored, and it then
    // locks that row. False, with the failure shown, when the row can be neither
    // found nor made.
    bool LockRow(const TZXSystemConnection& AConnection, const QString& ATable,
                 const std::vector<std::pair<QString, const TObject*>>& AKey);

    // One more than the largest AColumn of the rows of ATable that AWhere selects (all
    // without one), 1 when there is none, taken under the numbering row's lock
    // (crNumbering), which the caller's transaction holds until it ends: two saves
    // that number at once take their numbers one after the other, and the second
    // sees the first's. 0 on a failure (shown). Call it inside the save's transaction.
    int NextNumber(const TZXSystemConnection& AConnection, const QString& ATable, const QString& AColumn,
                   const std::function<void(TZXSQL&)>& AWhere = {});
    // NextNumber for many groups at once: for each of AGroups, one more than the largest
    // AColumn of the rows of ATable whose AGroupColumn is that group, 1 for a group without
    // rows, into ANext; one lock of the numbering row and one read for them all. False on a
    // failure (shown), ANext then untouched.
    bool NextNumbers(const TZXSystemConnection& AConnection, const QString& ATable, const QString& AColumn,
                     const QString& AGroupColumn, const QStringList& AGroups, std::map<QString, int>& ANext);
    // The numbering row's lock alone, for numbering code that reads the largest
    // number itself: false on a failure (shown).
    static bool LockNumbering(const TZXSystemConnection& AConnection);

private:
    // Selects the row "for update": false on a failure (shown), AFound whether it is there.
    bool SelectForUpdate(const TZXSystemConnection& AConnection, const QString& ATable,
                         const std::vector<std::pair<QString, const TObject*>>& AKey, bool& AFound);
};

// The numbers a run of many saves draws in its one transaction, each group's one after the
// other (a group: the rows of a table that one column's value picks, as a recipient's rows):
// read ahead for many groups at once, under the numbering row's lock, and then counted on.
// What was read stays right while the transaction holds the lock (no other numberer reads
// before it ends) and inserts a group's rows only under the numbers drawn here. Whatever
// undoes part of the transaction (a savepoint taken back, which gives up the lock taken after
// it) must Forget what was read; a transaction's numbers never serve another one.
class TZXDrawnNumbers {
public:
    TZXDrawnNumbers(QString ATable, QString AColumn, QString AGroupColumn);

    // Reads the next numbers of the groups not read yet (one lock and one read); false on a
    // failure (shown), nothing read then.
    bool ReadAhead(const TZXSystemConnection& AConnection, const QStringList& AGroups);
    bool Knows(const QString& AGroup) const { return FNext.count(AGroup) != 0; }
    // The group's next number, counted on from what was read; drawn with NextNumber for a
    // group not read ahead. 0 on a failure (shown).
    int Next(const TZXSystemConnection& AConnection, const QString& AGroup);
    // What was read is read again when it is needed next.
    void Forget() { FNext.clear(); }

private:
    const QString FTable;
    const QString FColumn;
    const QString FGroupColumn;
    std::map<QString, int> FNext;
};

// Values bound to the statements of one call; each lives as long as the holder.
class TZXBoundValues {
public:
    const TZXNumber* Number(int AValue);
    const TZXText* Text(const QString& AValue);
    const TZXDate* Date(TDateTime AValue);

private:
    std::vector<std::unique_ptr<TObject>> FValues;
};

namespace zx {

// One more than the largest number the items of the list carry in the member that
// ANumber gives (null numbers ignored); 1 for none.
template <class Item, class Number>
int nextNumberAmong(const TZXList& AList, Number* (Item::*ANumber)() const)
{
    int max = 0;
    for (int index = 0; index < AList.Count(); ++index) {
        const TZXNumber* value = (static_cast<const Item*>(AList.Items(index))->*ANumber)();
        if (!value->IsNull())
            max = std::max(max, value->Number());
    }
    return max + 1;
}

} // namespace zx
