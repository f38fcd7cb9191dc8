#pragma once

// The open key: every identifier by which a business object may be selected. Each data
// object and list owns one; a screen fills it before loading, and lists hand theirs to
// the items they create. Numbers inside a key have no owner and are never numbered
// automatically.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"

#include <memory>

class TZXOpenKey : public TZXFieldType {
    ZX_CLASS(TZXOpenKey)
public:
    TZXOpenKey();
    ~TZXOpenKey() override;

    void Clear() override;
    // Every member from the source key's member of the same name.
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXRiyosyaID* ZXRiyosyaID() const { return FZXRiyosyaID.get(); }
    TZXSyokuinID* ZXSyokuinID() const { return FZXSyokuinID.get(); }
    TZXKikanID* ZXKikanID() const { return FZXKikanID.get(); }
    TZXAutoNumber* ZXRirekiNO() const { return FZXRirekiNO.get(); }
    TZXDate* ZXMonthDate() const { return FZXMonthDate.get(); }
    TZXDateRange* ZXDateRange() const { return FZXDateRange.get(); }
    TZXDate* ZXEventDate() const { return FZXEventDate.get(); }
    TZXAutoNumber* ZXEventID() const { return FZXEventID.get(); }
    TZXDate* ZXDate() const { return FZXDate.get(); }
    TZXDateTime* ZXDateTime() const { return FZXDateTime.get(); }
    TZXSubjectID* ZXSubjectID() const { return FZXSubjectID.get(); }
    TZXUserID* ZXUserID() const { return FZXUserID.get(); }
    TZXUnyoTypeID* ZXUnyoTypeID() const { return FZXUnyoTypeID.get(); }
    TZXProgramID* ZXProgramID() const { return FZXProgramID.get(); }
    TZXUnyoGroupID* ZXUnyoGroupID() const { return FZXUnyoGroupID.get(); }
    TZXUnyoProjectID* ZXUnyoProjectID() const { return FZXUnyoProjectID.get(); }
    TZXUnyoGyomuID* ZXUnyoGyomuID() const { return FZXUnyoGyomuID.get(); }
    TZXUnyoReportID* ZXUnyoReportID() const { return FZXUnyoReportID.get(); }
    TZXTimeSpanID* ZXTimeSpanID() const { return FZXTimeSpanID.get(); }
    TZXAutoNumber* ZXEnvVersion() const { return FZXEnvVersion.get(); }
    TZXText* ZXKyufuKbn() const { return FZXKyufuKbn.get(); }

private:
    std::unique_ptr<TZXRiyosyaID> FZXRiyosyaID;
    std::unique_ptr<TZXSyokuinID> FZXSyokuinID;
    std::unique_ptr<TZXKikanID> FZXKikanID;
    std::unique_ptr<TZXAutoNumber> FZXRirekiNO;
    std::unique_ptr<TZXDate> FZXMonthDate;
    std::unique_ptr<TZXDateRange> FZXDateRange;
    std::unique_ptr<TZXDate> FZXEventDate;
    std::unique_ptr<TZXAutoNumber> FZXEventID;
    std::unique_ptr<TZXDate> FZXDate;
    std::unique_ptr<TZXDateTime> FZXDateTime;
    std::unique_ptr<TZXSubjectID> FZXSubjectID;
    std::unique_ptr<TZXUserID> FZXUserID;
    std::unique_ptr<TZXUnyoTypeID> FZXUnyoTypeID;
    std::unique_ptr<TZXProgramID> FZXProgramID;
    std::unique_ptr<TZXUnyoGroupID> FZXUnyoGroupID;
    std::unique_ptr<TZXUnyoProjectID> FZXUnyoProjectID;
    std::unique_ptr<TZXUnyoGyomuID> FZXUnyoGyomuID;
    std::unique_ptr<TZXUnyoReportID> FZXUnyoReportID;
    std::unique_ptr<TZXTimeSpanID> FZXTimeSpanID;
    std::unique_ptr<TZXAutoNumber> FZXEnvVersion;
    std::unique_ptr<TZXText> FZXKyufuKbn;

    // Every member in declaration order, for clearing and copying.
    std::vector<TZXFieldType*> members() const;
};
