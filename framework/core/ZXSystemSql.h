#pragma once

// The statement builder of the exclusive-control objects: the framework's builder with
// a locking clause, and its setup on a given connection.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXSql.h"

#include <algorithm>
#include <functional>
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
    // The numbering row's lock alone, for numbering code that reads the largest
    // number itself: false on a failure (shown).
    static bool LockNumbering(const TZXSystemConnection& AConnection);

private:
    // Selects the row "for update": false on a failure (shown), AFound whether it is there.
    bool SelectForUpdate(const TZXSystemConnection& AConnection, const QString& ATable,
                         const std::vector<std::pair<QString, const TObject*>>& AKey, bool& AFound);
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
