/*
 * Loads and saves one fixed month through either of two stores and picks the store from the global
 * host context. The configuration store works on an object that stays in memory, while the staff
 * store keeps just a staff number and reads the record afresh on each call. The staff store
 * reports an unreadable record as a null month on load and as false on save.
 */
#include "framework/forms/edits/ZXFixedMonthStores.h"

#include "framework/business/providers/ZBSyokuin.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

// The stored staff member; none when there is no such row (saving one would create
// it) or it cannot be read.
std::unique_ptr<TZBSyokuin> loadedStaff(int ASyokuinCD)
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !recipients::Statement(QStringLiteral("select count(*) from BASIC.職員マスタ where 職員ＣＤ = :SyokuinCD"))
             .integer(QStringLiteral("SyokuinCD"), ASyokuinCD)
             .open(*query))
        return nullptr;
    // A count gives a row even for an unknown number, so its value decides, not the presence of a
    // row.
    const bool stored = !query->eof() && query->field(0).asInteger() > 0;
    query->close();
    if (!stored)
        return nullptr;
    auto staff = std::make_unique<TZBSyokuin>();
    staff->CSyokuinCD->SetNumber(ASyokuinCD);
    if (!staff->LoadFromDB())
        return nullptr;
    return staff;
}

} // namespace

void TZXUserConfigMonthStore::Load(TZXDate& AFixedMonth)
{
    AFixedMonth.Assign(FConfig.FixedDate());
}

bool TZXUserConfigMonthStore::Save(const TZXDate& AFixedMonth)
{
    // The configuration lives on in memory for the session: a month that was not
    // stored must not stay in it.
    TZXDate previous;
    // Copied by value first: FixedDate() points at the live object that the next line overwrites.
    previous.Assign(FConfig.FixedDate());
    FConfig.FixedDate()->Assign(&AFixedMonth);
    if (FConfig.SaveToDB())
        return true;
    FConfig.FixedDate()->Assign(&previous);
    return false;
}

void TZXStaffMonthStore::Load(TZXDate& AFixedMonth)
{
    // Set before the read, so a failed one cannot leave the caller's earlier month in place.
    AFixedMonth.SetIsNull(true);
    if (const auto staff = loadedStaff(FSyokuinCD))
        AFixedMonth.Assign(staff->SetteiNengetu);
}

bool TZXStaffMonthStore::Save(const TZXDate& AFixedMonth)
{
    const auto staff = loadedStaff(FSyokuinCD);
    if (!staff)
        return false;
    staff->SetteiNengetu->Assign(&AFixedMonth);
    return staff->SaveToDB();
}

std::unique_ptr<TZXFixedMonthStore> ZXHostFixedMonthStore()
{
    if (gFuncParam == nullptr)
        return nullptr;
    // With a non-zero kind, a missing menu, user or configuration gives no store; it does not fall
    // back to the staff record.
    if (gFuncParam->inSystemKind != 0) {
        TZXUser* user = gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
        if (user == nullptr || user->UserConfig() == nullptr)
            return nullptr;
        // The store refers to the user's configuration and must not outlive it.
        return std::make_unique<TZXUserConfigMonthStore>(*user->UserConfig());
    }
    return std::make_unique<TZXStaffMonthStore>(gFuncParam->inSyokuinCD);
}
