#pragma once

// Record forwarding: the destinations to which one care or case record has been
// forwarded (GROUPWARE.RC転送先). The source record's open key gives its operation
// group, project and user; each destination's open key gives where it went.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"

// The source record.
class TZXFrTrans : public TZXBasic {
    ZX_CLASS(TZXFrTrans)
public:
    explicit TZXFrTrans(TObject* AOwner = nullptr);
    TZXNumber* KirokuKbn() const { return FKirokuKbn; }
    TZXDate* KirokuDate() const { return FKirokuDate; }
    TZXNumber* KirokuID() const { return FKirokuID; }

private:
    TZXNumber* FKirokuKbn;
    TZXDate* FKirokuDate;
    TZXNumber* FKirokuID;
};

// One destination.
class TZXToTrans : public TZXBasic {
    ZX_CLASS(TZXToTrans)
public:
    explicit TZXToTrans(TObject* AOwner = nullptr);
    TZXAutoNumber* TransKey() const { return FTransKey; }  // within its source
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    TZXNumber* SEQ() const { return FSEQ; }
    TZXNumber* GyomuKbnID() const { return FGyomuKbnID; }
    TZXDateTime* FrUpdateDate() const { return FFrUpdateDate; }  // the source's update time

private:
    TZXAutoNumber* FTransKey;
    TZXNumber* FRoomGroupID;
    TZXNumber* FSEQ;
    TZXNumber* FGyomuKbnID;
    TZXDateTime* FFrUpdateDate;
};

class TZXFrTransInfo : public TZXBasic {
    ZX_CLASS(TZXFrTransInfo)
public:
    explicit TZXFrTransInfo(TObject* AOwner = nullptr);

    TZXFrTrans* FrTrans() const { return FFrTrans; }
    TZXList* ToTransList() const { return FToTransList; }
    TZXToTrans* ToTrans(int Index) const;

    // 1 + the largest destination key of the list, 1 for an empty list.
    int NewTransKey() const;
    // Whether a destination goes to that group, project and business and, unless the
    // kind text is empty, that business kind.
    bool FindToTrans(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, const QString& AGyomuKbnID) const;

    bool LoadFromDB() override;
    // Replaces the source's destinations; destinations without a key are numbered on.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXFrTrans* FFrTrans;
    TZXList* FToTransList;
};
