#pragma once

// The operation unit a care-record list prints for: its project (rooms, room groups and
// report entries), its operation type and whether the type shows residents' rooms, from
// the host's registries or, when no host menu is there, registries the list reads once;
// and the residents of the unit over a period, read afresh from the usage history.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>
#include <vector>

class TZBRiyoRireki;
class TZBRiyoRirekiView;
class TZXOpenKey;
class TZXUnyoGroupCtrl;
class TZXUnyoProject;
class TZXUnyoRoomGroup;
class TZXUnyoTypeCtrl;

namespace carereport {

class ListUnit {
public:
    ListUnit();
    ~ListUnit();
    ListUnit(const ListUnit&) = delete;
    ListUnit& operator=(const ListUnit&) = delete;

    // Finds the project of the key's group and project, and the operation type: the given
    // one (the data object's), or the project's when none is given.
    void Load(const TZXOpenKey& AKey, int AUnyoTypeID = -1);

    const TZXUnyoProject* Project() const { return FProject; }
    int UnyoTypeID() const { return FUnyoTypeID; }
    // The type manages rooms: the numbering column shows each resident's room.
    bool RoomDisplay() const { return FRoomDisplay; }
    // Rooms order the residents: room display with the sort code "2".
    bool SortsByRoom(const QString& ASortCode) const { return FRoomDisplay && ASortCode == QLatin1String("2"); }

    // The residents who use the unit at some time from AFrom to ATo (no narrowing to a
    // day's attendance), of the room group when one is given, in the list order of the
    // sort code.
    std::unique_ptr<TZBRiyoRirekiView> Residents(rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                                 const TZXUnyoRoomGroup* ARoomGroup, const QString& ASortCode) const;

private:
    TZXUnyoGroupCtrl* Groups(int AUnyoGroupID);
    TZXUnyoTypeCtrl* Types();

    std::unique_ptr<TZXUnyoGroupCtrl> FOwnGroups;
    std::unique_ptr<TZXUnyoTypeCtrl> FOwnTypes;
    TZXUnyoGroupCtrl* FGroups = nullptr;
    TZXUnyoTypeCtrl* FTypes = nullptr;
    const TZXUnyoProject* FProject = nullptr;
    int FUnyoGroupID = -1;
    int FUnyoProjectID = -1;
    int FUnyoTypeID = -1;
    bool FRoomDisplay = false;
};

// The residents in the lists' order: with ByRoom by room-group order, then room order
// (a resident without either after every one with it), then by reading and ID; otherwise
// by reading and ID.
void sortResidents(std::vector<TZBRiyoRireki*>& ALines, bool AByRoom);

} // namespace carereport
