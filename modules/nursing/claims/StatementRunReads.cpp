/*
 * Loads offices and the public-expense list on first request and answers later requests from
 * memory. The destructor is defined here, where both held types are complete, because unique_ptr
 * needs that to delete them.
 */
#include "modules/nursing/claims/StatementRunReads.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"

namespace nursingclaims {

StatementRunReads::StatementRunReads() = default;
StatementRunReads::~StatementRunReads() = default;

const TZBJigyosyoM& StatementRunReads::Office(int ACode)
{
    // Indexing adds an empty slot for a new code, and the reference lets the load below fill that
    // slot in place.
    std::unique_ptr<TZBJigyosyoM>& office = FOffices[ACode];
    if (!office) {
        office = std::make_unique<TZBJigyosyoM>();
        office->JigyosyoCD->SetNumber(ACode);
        office->LoadFromDB();
    }
    return *office;
}

const TZLIryoKouhiListView& StatementRunReads::NewestKouhi()
{
    if (!FNewestKouhi) {
        FNewestKouhi = std::make_unique<TZLIryoKouhiListView>();
        FNewestKouhi->LoadFromDB();
    }
    return *FNewestKouhi;
}

} // namespace nursingclaims
