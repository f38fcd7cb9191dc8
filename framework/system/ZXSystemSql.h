#pragma once

// The statement builder of the exclusive-control objects: the framework's builder with
// a locking clause, and its setup on a given connection.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXSql.h"

#include <algorithm>
#include <memory>
#include <vector>

struct TZXSystemConnection;

class TZXLockingSQL : public TZXSQL {
public:
    // Starts a statement on the connection's query, with its database for the
    // transactions.
    void IniOn(const TZXSystemConnection& AConnection, TRunMode ARunMode);
    // The clause written as the last line of the next select ("for update", ...);
    // emptied by the next IniOn.
    void SetLockClause(const QString& AClause) { SetForUpdate(AClause); }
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
