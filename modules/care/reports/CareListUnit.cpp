/*
 * Settles which group and type registries a list works with, then reads the unit's residents
 * through them. Load has to come first: it stores the registries, project, type and room setting
 * that Residents passes to a fresh view and sorts by. Registries are borrowed from the host menu
 * where usable and otherwise loaded and owned here. sortResidents uses none of this state and
 * orders a vector the caller has filled.
 */
#include "modules/care/reports/CareListUnit.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/ShiftJis.h"

#include <algorithm>

namespace carereport {

ListUnit::ListUnit() = default;

ListUnit::~ListUnit() = default;

TZXUnyoGroupCtrl* ListUnit::Groups(int AUnyoGroupID)
{
    if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr) {
        TZXUnyoGroupCtrl* host = gFuncParam->clMenu->UnyoGroupCtrl();
        // The host's registry is taken only when it knows this group; otherwise the project lookup
        // in Load would find nothing in it.
        if (host != nullptr && host->FindUnyoGroup(AUnyoGroupID) != nullptr)
            return host;
    }
    if (!FOwnGroups) {
        FOwnGroups = std::make_unique<TZXUnyoGroupCtrl>();
        FOwnGroups->DetailGroupIDs()->Add(QString::number(AUnyoGroupID));
        FOwnGroups->LoadFromDB();
    }
    return FOwnGroups.get();
}

TZXUnyoTypeCtrl* ListUnit::Types()
{
    // A host registry without types counts as absent, since a lookup in it could not succeed.
    if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
        if (TZXUnyoTypeCtrl* host = gFuncParam->clMenu->UnyoTypeCtrl(); host != nullptr && host->UnyoTypeList()->Count() > 0)
            return host;
    if (!FOwnTypes) {
        FOwnTypes = std::make_unique<TZXUnyoTypeCtrl>();
        FOwnTypes->LoadFromDB();
    }
    return FOwnTypes.get();
}

void ListUnit::Load(const TZXOpenKey& AKey, int AUnyoTypeID)
{
    FUnyoGroupID = AKey.ZXUnyoGroupID()->Number();
    FUnyoProjectID = AKey.ZXUnyoProjectID()->Number();
    FGroups = Groups(FUnyoGroupID);
    FTypes = Types();
    FProject = FGroups->FindUnyoProject(FUnyoGroupID, FUnyoProjectID);
    // A given type of 0 or more wins, then the project's type, then -1 for none: with -1 given and
    // a project of type 3, the result is 3.
    FUnyoTypeID = AUnyoTypeID >= 0 ? AUnyoTypeID
                  : FProject != nullptr && !FProject->UnyoTypeID()->IsNull() ? FProject->UnyoTypeID()->Number()
                                                                            : -1;
    // The room display follows the project's own type.
    const int projectType =
        FProject != nullptr && !FProject->UnyoTypeID()->IsNull() ? FProject->UnyoTypeID()->Number() : FUnyoTypeID;
    // With type 5 given and a project of type 3, Residents narrows to 5 while the room display
    // follows 3. No type found means no room display.
    const TZXUnyoType* type = projectType >= 0 ? FTypes->FindUnyoType(projectType) : nullptr;
    FRoomDisplay = type != nullptr && type->IsRoomManagement()->Value();
}

std::unique_ptr<TZBRiyoRirekiView> ListUnit::Residents(rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                                       const TZXUnyoRoomGroup* ARoomGroup, const QString& ASortCode) const
{
    auto view = std::make_unique<TZBRiyoRirekiView>();
    view->SetQuery(gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr);
    view->SetControls(FTypes, FGroups);
    view->CUnyoGroupID()->SetNumber(FUnyoGroupID);
    view->CUnyoProjectID()->SetNumber(FUnyoProjectID);
    // With no type known the condition stays unset, instead of asking for type -1.
    if (FUnyoTypeID >= 0)
        view->CUnyoTypeID()->SetNumber(FUnyoTypeID);
    view->CTekiyoDate()->FrDate()->SetDate(AFrom);
    view->CTekiyoDate()->ToDate()->SetDate(ATo);
    if (ARoomGroup != nullptr)
        view->CRoomGroupList()->Add(ARoomGroup->RoomGroupID()->GetNumberText());
    // Everyone of the period, not only those expected on one day.
    view->CIsDayAll()->SetValue(true);
    view->LoadFromDB();
    view->SortRiyoRireki(SortsByRoom(ASortCode) ? 1 : 0);
    return view;
}

void sortResidents(std::vector<TZBRiyoRireki*>& ALines, bool AByRoom)
{
    // Texts compare as the system's byte strings, as the usage-history view sorts them.
    const auto bytes = [](const QString& AText) { return rtl::toCp932(AText).bytes; };
    // A missing order becomes 9999999, which puts the resident behind the smaller, real orders.
    const auto order = [](const TZXNumber* AOrder) { return AOrder->IsNull() ? 9999999 : AOrder->Number(); };
    // Stable, so residents equal in all keys keep the order they came in.
    std::stable_sort(ALines.begin(), ALines.end(), [&](const TZBRiyoRireki* a, const TZBRiyoRireki* b) {
        if (AByRoom) {
            if (order(a->Juni_RoomGroupID()) != order(b->Juni_RoomGroupID()))
                return order(a->Juni_RoomGroupID()) < order(b->Juni_RoomGroupID());
            if (order(a->Juni_RoomID()) != order(b->Juni_RoomID()))
                return order(a->Juni_RoomID()) < order(b->Juni_RoomID());
        }
        const TZXRiyosyaID& first = *a->ZXOpenKey()->ZXRiyosyaID();
        const TZXRiyosyaID& second = *b->ZXOpenKey()->ZXRiyosyaID();
        // The reading decides and the ID breaks ties. IDs compare as text, so "10" comes before
        // "9".
        return std::make_pair(bytes(first.RiyosyaKanaName()), bytes(first.RiyosyaID()))
               < std::make_pair(bytes(second.RiyosyaKanaName()), bytes(second.RiyosyaID()));
    });
}

} // namespace carereport
