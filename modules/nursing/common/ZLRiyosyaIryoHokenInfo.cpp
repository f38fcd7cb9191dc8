/*
 * Keeps a recipient's insurance records for one month as copies in RiyosyaIryoHokenList, with
 * their periods cut to fit that month. LoadForMonth empties and refills the list on each call,
 * reading through a local view. FindByEvent runs that load first and then searches the copies, so
 * it also replaces whatever an earlier load had listed.
 */
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZLRiyosyaIryoHokenInfo, TZXBasic)

TZLRiyosyaIryoHokenInfo::TZLRiyosyaIryoHokenInfo(TObject* AOwner) : TZXBasic(AOwner) {}

TZLIryoHokenJyoho* TZLRiyosyaIryoHokenInfo::Jyoho(int AIndex) const
{
    return zx::zx_cast<TZLIryoHokenJyoho>(RiyosyaIryoHokenList->Items(AIndex));
}

// A missing host context and a failed load both come back as null, so LoadForMonth treats them
// alike.
const TZXUnyoGroupCtrl* TZLRiyosyaIryoHokenInfo::Groups()
{
    try {
        return gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        return nullptr;  // the operation groups did not load: the host showed why
    }
}

bool TZLRiyosyaIryoHokenInfo::LoadForMonth(rtl::TDateTime AFirstDay, rtl::TDateTime ALastDay)
{
    RiyosyaIryoHokenList->Clear();
    const TZXUnyoGroupCtrl* groups = Groups();
    int groupID = 0;
    int projectID = 0;
    if (groups == nullptr || !groups->FindType10Project(groupID, projectID))
        return true;

    TZLIryoHokenJyohoListView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    key.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    key.ZXUnyoGroupID()->SetNumber(groupID);
    key.ZXUnyoProjectID()->SetNumber(projectID);
    view.CTekiyoKikan->FrDate()->SetDate(AFirstDay);
    view.CTekiyoKikan->ToDate()->SetDate(ALastDay);
    if (!view.LoadFromDB())
        return false;

    // Newest first: each older record ends the day before the newer one starts.
    rtl::TDateTime newerStart = 0;
    // For April, a record open from 16 April and an older one from 1 February become 16 to 30
    // April and 1 to 15 April.
    for (int index = 0; index < view.IryoHokenJyohoList->Count(); ++index) {
        const TZLIryoHokenJyoho& record = *view.Jyoho(index);
        auto& copy = *zx::zx_cast<TZLIryoHokenJyoho>(RiyosyaIryoHokenList->ZXAdd());
        // The view ends with this call, so the cut is made on a copy the list keeps.
        copy.Assign(&record);
        const TZXDate& recordStart = *record.TekiyoKikan->FrDate();
        const TZXDate& recordEnd = *record.TekiyoKikan->ToDate();
        // A missing or earlier start counts as the first day, which also lets the loop stop below.
        const rtl::TDateTime start = recordStart.IsNull() ? AFirstDay : std::max(recordStart.Date(), AFirstDay);
        rtl::TDateTime end = ALastDay;
        if (index > 0)
            end = newerStart - 1;
        else if (!recordEnd.IsNull() && recordEnd.Date() <= ALastDay)
            end = recordEnd.Date();
        copy.TekiyoKikan->FrDate()->SetDate(start);
        copy.TekiyoKikan->ToDate()->SetDate(end);
        newerStart = start;
        // Anything older would end before the month begins.
        if (start <= AFirstDay)
            break;
    }
    return true;
}

TZLIryoHokenJyoho* TZLRiyosyaIryoHokenInfo::FindByEvent(int AEventID, rtl::TDateTime AEventDate,
                                                        rtl::TDateTime AFirstDay, rtl::TDateTime ALastDay)
{
    if (!LoadForMonth(AFirstDay, ALastDay))
        return nullptr;
    for (int index = 0; index < RiyosyaIryoHokenList->Count(); ++index) {
        TZLIryoHokenJyoho* copy = Jyoho(index);
        const TZXOpenKey& key = *copy->ZXOpenKey();
        // Date and number must both match; a record lacking either is passed over.
        if (!key.ZXEventDate()->IsNull() && key.ZXEventDate()->Date() == AEventDate && !key.ZXEventID()->IsNull() &&
            key.ZXEventID()->Number() == AEventID)
            return copy;
    }
    return nullptr;
}
