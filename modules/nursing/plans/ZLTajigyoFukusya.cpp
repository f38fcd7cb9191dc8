/*
 * Both public functions run one template that prepares the copy in memory, then saves it in its
 * own transaction; only keepPartsOnKey differs between plans and letters. Failures while saving
 * return false, but an exception from the preparation or from startTransaction reaches the caller.
 */
#include "modules/nursing/plans/ZLTajigyoFukusya.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"

namespace {

// The report stored with a plan reads the plan's key.
void keepPartsOnKey(TZLKangoKeikakusyo& APlan)
{
    APlan.ZLKangoHokokusyo->OpenKeyAssign(APlan.ZXOpenKey());
}

void keepPartsOnKey(TZLKangoJyohoteikyo&) {}

template <class TDocument>
bool storeCopy(db::Database& ADatabase, TDocument& ACopy, const TDocument& ASource, const TZLKangoMonitor& ARow,
               const TZXOpenKey& ADesk)
{
    // Comes first, so that the key, group and project set below replace whatever the source brings
    // in.
    ACopy.Assign(&ASource);
    TZXOpenKey& key = *ACopy.ZXOpenKey();
    pRowDocumentKey(key, ARow, ADesk);
    key.ZXRirekiNO()->Clear();
    ACopy.UnyoGroupID->Assign(ADesk.ZXUnyoGroupID());
    ACopy.UnyoProjectID->Assign(ADesk.ZXUnyoProjectID());
    keepPartsOnKey(ACopy);
    ADatabase.startTransaction();
    try {
        if (!ACopy.SaveToDB()) {
            ADatabase.rollback();
            // A number drawn during the save was rolled back with it, so ACopy must not keep it as
            // if stored.
            key.ZXRirekiNO()->Clear();
            return false;
        }
        ADatabase.commit();
        return true;
    } catch (...) {
        // The exception may come from commit or the rollback above, with the transaction already
        // closed.
        if (ADatabase.inTransaction())
            ADatabase.rollback();
        key.ZXRirekiNO()->Clear();
        return false;
    }
}

} // namespace

bool pFukusyaKeikakusyo(db::Database& ADatabase, TZLKangoKeikakusyo& ACopy, const TZLKangoKeikakusyo& ASource,
                        const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk)
{
    return storeCopy(ADatabase, ACopy, ASource, ARow, ADesk);
}

bool pFukusyaJyohoteikyo(db::Database& ADatabase, TZLKangoJyohoteikyo& ACopy, const TZLKangoJyohoteikyo& ASource,
                         const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk)
{
    return storeCopy(ADatabase, ACopy, ASource, ARow, ADesk);
}
