#pragma once

// What a user is responsible for: the operation projects (narrowed to room groups)
// and the roles held in each, and the user's confirmation stamp. The user object
// loads and saves them with its own rows.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include <QString>

// One responsibility range: an operation project of an operation group.
class TZXTantoRange : public TZXBasic {
    ZX_CLASS(TZXTantoRange)
public:
    // Created inside the user's range list, the range takes the next ID there (from 1).
    explicit TZXTantoRange(TObject* AOwner = nullptr);

    TZXAutoNumber* TantoRangeID() const { return FTantoRangeID; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    // A single room group as stored by older versions; read, never written.
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    // The room groups the range is limited to, as decimal IDs.
    TStringList* RoomGroupIDS() const { return FRoomGroupIDS; }
    // The project's operation type; read with the range, not stored with it.
    TZXNumber* V_UnyoTypeID() const { return FV_UnyoTypeID; }
    // The user's role IDs in this group and project as decimal text, no duplicates.
    TStringList* RoleList() const { return FRoleList; }

    // Adds the role ID unless the list holds it already.
    void AddRole(int ARoleID);

private:
    TZXAutoNumber* FTantoRangeID;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FRoomGroupID;
    TStringList* FRoomGroupIDS;
    TZXNumber* FV_UnyoTypeID;
    TStringList* FRoleList;
};

// One role of a user in an operation project.
class TZXUserRole : public TZXBasic {
    ZX_CLASS(TZXUserRole)
public:
    explicit TZXUserRole(TObject* AOwner = nullptr);

    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* RoleID() const { return FRoleID; }

private:
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FRoleID;
};

// The picture printed where the user confirms a document: a bitmap or a JPEG image.
class TZXUserStamp : public TZXImageData {
    ZX_CLASS(TZXUserStamp)
public:
    // Its picture takes no seal larger than kMaxSealSize pixels: a larger one is
    // refused from its header, before it is decoded.
    explicit TZXUserStamp(TObject* AOwner = nullptr);
    static constexpr int kMaxSealSize = 2000;

    // The stored image kind: 1 for bitmap data (beginning "BM" in either case), 2 for
    // anything else.
    int StoredImageKind() const;
};
