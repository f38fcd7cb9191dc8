#pragma once

// The select steps and lookups shared by the loads of a project, of a group and of the
// controller, and by the operation-type registry. Internal to those units.

#include "framework/core/ZXUnyoGroup.h"

#include <functional>

class TZXSQL;

namespace zx::unyo {

// Runs the select being built on the source: silently for a loading thread. False when
// it failed.
bool RunSelect(const TZXUnyoSource& ASource);

// The rows a facility step reads: of one project (both IDs given), of one group (group
// only) or of every group (neither). Bulk steps read the group and project columns of
// each row and resolve the project through AResolve.
struct FacilityScope {
    const TZXNumber* GroupID = nullptr;
    const TZXNumber* ProjectID = nullptr;
    bool Bulk = false;
};

using ProjectResolver = std::function<TZXUnyoProject*(TZXSQL& ASql)>;

// The eight facility steps: rooms, room groups, floors, room calculation settings and
// their target rooms, meal kinds, meal calculation settings, capacity details.
bool LoadFacilities(const TZXUnyoSource& ASource, const FacilityScope& AScope, const ProjectResolver& AResolve);

// Adds "<alias>運用グループID = :運用グループID" (and the project) for the scope's IDs.
void AddScopeConditions(TZXSQL& ASql, const QString& AAliasPrefix, const TZXNumber* AGroupID,
                        const TZXNumber* AProjectID);

// The item of the list whose ID (the number member AKey gives) is AID; null when none.
template <class T, class Key>
T* FindByID(const TZXList* AList, int AID, Key AKey)
{
    for (int index = 0; index < AList->Count(); ++index) {
        auto* item = static_cast<T*>(AList->Items(index));
        const TZXNumber* number = (item->*AKey)();
        if (!number->IsNull() && number->Number() == AID)
            return item;
    }
    return nullptr;
}

} // namespace zx::unyo
