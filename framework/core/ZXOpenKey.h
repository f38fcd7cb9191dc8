#pragma once

// The open key: every identifier by which a business object may be selected. Each data
// object and list owns one; a screen fills it before loading, and lists hand theirs to
// the items they create. Numbers inside a key have no owner and are never numbered
// automatically. The identifiers live inside the key itself (one allocation a key, not
// one per identifier): a month's load makes a key for every line and every list. The
// few that large loads leave untouched (the staff member, the environment version,
// the benefit kind) are made when first reached, which keeps a key below the size the
// allocator serves from its lists of small blocks: a larger block made for every record
// makes it sweep all the small blocks freed so far on every allocation.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOnDemand.h"

#include <array>
#include <cstddef>

class TZXOpenKey : public TZXFieldType {
    ZX_CLASS(TZXOpenKey)
public:
    TZXOpenKey();
    ~TZXOpenKey() override;

    void Clear() override;
    // Every member from the source key's member of the same name.
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXRiyosyaID* ZXRiyosyaID() const { return &FZXRiyosyaID; }
    TZXSyokuinID* ZXSyokuinID() const { return FZXSyokuinID.get(); }
    TZXKikanID* ZXKikanID() const { return &FZXKikanID; }
    TZXAutoNumber* ZXRirekiNO() const { return &FZXRirekiNO; }
    TZXDate* ZXMonthDate() const { return &FZXMonthDate; }
    TZXDateRange* ZXDateRange() const { return &FZXDateRange; }
    TZXDate* ZXEventDate() const { return &FZXEventDate; }
    TZXAutoNumber* ZXEventID() const { return &FZXEventID; }
    TZXDate* ZXDate() const { return &FZXDate; }
    TZXDateTime* ZXDateTime() const { return &FZXDateTime; }
    TZXSubjectID* ZXSubjectID() const { return &FZXSubjectID; }
    TZXUserID* ZXUserID() const { return &FZXUserID; }
    TZXUnyoTypeID* ZXUnyoTypeID() const { return &FZXUnyoTypeID; }
    TZXProgramID* ZXProgramID() const { return &FZXProgramID; }
    TZXUnyoGroupID* ZXUnyoGroupID() const { return &FZXUnyoGroupID; }
    TZXUnyoProjectID* ZXUnyoProjectID() const { return &FZXUnyoProjectID; }
    TZXUnyoGyomuID* ZXUnyoGyomuID() const { return &FZXUnyoGyomuID; }
    TZXUnyoReportID* ZXUnyoReportID() const { return &FZXUnyoReportID; }
    TZXTimeSpanID* ZXTimeSpanID() const { return &FZXTimeSpanID; }
    TZXAutoNumber* ZXEnvVersion() const { return FZXEnvVersion.get(); }
    TZXText* ZXKyufuKbn() const { return FZXKyufuKbn.get(); }

private:
    // Mutable: a key's users fill its identifiers through the accessors of a const key.
    mutable TZXRiyosyaID FZXRiyosyaID;
    mutable TZXKikanID FZXKikanID;
    mutable TZXAutoNumber FZXRirekiNO;
    mutable TZXDate FZXMonthDate;
    mutable TZXDateRange FZXDateRange;
    mutable TZXDate FZXEventDate;
    mutable TZXAutoNumber FZXEventID;
    mutable TZXDate FZXDate;
    mutable TZXDateTime FZXDateTime;
    mutable TZXSubjectID FZXSubjectID;
    mutable TZXUserID FZXUserID;
    mutable TZXUnyoTypeID FZXUnyoTypeID;
    mutable TZXProgramID FZXProgramID;
    mutable TZXUnyoGroupID FZXUnyoGroupID;
    mutable TZXUnyoProjectID FZXUnyoProjectID;
    mutable TZXUnyoGyomuID FZXUnyoGyomuID;
    mutable TZXUnyoReportID FZXUnyoReportID;
    mutable TZXTimeSpanID FZXTimeSpanID;
    // Made when first reached; one never made holds what a new one holds.
    TZXOnDemand<TZXSyokuinID> FZXSyokuinID;
    TZXOnDemand<TZXAutoNumber> FZXEnvVersion;
    TZXOnDemand<TZXText> FZXKyufuKbn;

    static constexpr std::size_t kMemberCount = 18;
    // Every member held in the key itself in declaration order, for clearing and copying.
    std::array<TZXFieldType*, kMemberCount> members() const;
};
