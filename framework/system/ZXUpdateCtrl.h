#pragma once

// When this workstation last took over a change of master data, per kind, operation
// group and project, compared with the change times the screens that edit master data
// write to the update-time table. The calculation masters are reloaded when the table
// holds a later change than the one taken over; the entries live as long as their
// controller, so a fresh controller reloads at its first check when any change row
// exists. The statements run on the host context's fifth shared query.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TFuncParam;

// One kind of master data of a group and project (the open key's operation group and
// project), with the change time taken over last.
class TZXUpdateTime : public TZXBasic {
    ZX_CLASS(TZXUpdateTime)
public:
    explicit TZXUpdateTime(TObject* AOwner = nullptr);

    TZXNumber* Kind() const { return FKind; }
    TZXDateTime2* UpdateTime() const { return FUpdateTime; }

private:
    TZXNumber* FKind;
    TZXDateTime2* FUpdateTime;
};

class TZXUpdateCtrl : public TZXBasic {
    ZX_CLASS(TZXUpdateCtrl)
public:
    // The kind of the calculation masters, for the whole installation (group and
    // project -1).
    static constexpr int kMasterKind = 0;

    explicit TZXUpdateCtrl(TObject* AOwner = nullptr);

    // TZXUpdateTime entries.
    TZXList* List() const { return FList; }

    TZXUpdateTime* FindUpdateTime(int AKind, int AUnyoGroupID, int AUnyoProjectID) const;
    // True when the table has a change row for the kind, group and project that was
    // not taken over yet (no entry, or an entry earlier than the row).
    bool IsUpdated(int AKind, int AUnyoGroupID, int AUnyoProjectID);
    // Takes the table's change time over (the server's time when there is no row).
    void SetUpdateTime(int AKind, int AUnyoGroupID, int AUnyoProjectID);

    // Reloads the host's calculation masters (with its fourth and fifth shared
    // queries) when they changed since the last check, under the loading window.
    // True when they were reloaded.
    bool CheckMasterUpdate(TFuncParam& AContext);

private:
    // The table's change time of the kind, group and project; false without a row.
    bool ReadChangeTime(int AKind, int AUnyoGroupID, int AUnyoProjectID, TDateTime& AChangeTime);

    TZXList* FList;
};
