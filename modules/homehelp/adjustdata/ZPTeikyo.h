#pragma once

// The operation groups of a home-help office: a numbered unit of the business with its
// period, served regions, service items, non-insurance charges, standard care modules,
// work shifts, full-time staff, holidays and the service organisations that belong to it;
// and the list of groups through which the screens find the group that serves an
// organisation on a date.

#include "plans/homehelp/HomeHelpCodes.h"
#include "framework/business/providers/ZBSyokuin.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXTimeData.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>

// The system code an operation group's row carries: the home-help module family ("ZP")
// writes and reads 50, every other family 60.
int UnyoGroupSystemCD(const QString& AModuleFamily);
// The family of this module.
inline const QString kHomeHelpModuleFamily = QStringLiteral("ZP");

// One provided service item of the group (named apart from the helper's service item of
// the home-help library, which the same process loads).
class TZPTeikyoJService : public TZXData {
    ZX_CLASS(TZPTeikyoJService)
public:
    explicit TZPTeikyoJService(TObject* AOwner = nullptr);
    TZXText* const ServiceKomokuCD = MemberInsert(std::make_unique<TZXText>());
};

// One non-insurance charge; an empty limit count means unlimited.
class TZPKaigoGai : public TZXData {
    ZX_CLASS(TZPKaigoGai)
public:
    explicit TZPKaigoGai(TObject* AOwner = nullptr);
    TZXAutoNumber* const RiyoRyokinCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const RiyoRyokinName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KeisanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const RiyoRyokin = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const TyosyuTani = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const GendoKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const Mugen = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const BunruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Memo = MemberInsert(std::make_unique<TZXText>());
};

// One step of a standard care module.
class TZPKaigoModuleTejyun : public TZXData {
    ZX_CLASS(TZPKaigoModuleTejyun)
public:
    explicit TZPKaigoModuleTejyun(TObject* AOwner = nullptr);
    TZXText* const ServiceKomokuCD = MemberInsert(std::make_unique<TZXText>());
    TZXTime* const SyoyoJikan = MemberInsert(std::make_unique<TZXTime>());
    TZXBoolean* const Helper = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Honnin = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Kazoku = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const JissiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryuijiko = MemberInsert(std::make_unique<TZXText>());
};

// A standard care module with its steps in order.
class TZPKaigoModule : public TZXBasic {
    ZX_CLASS(TZPKaigoModule)
public:
    // Whether the owner's weekly schedule has an entry of the module code.
    using TModuleInUseEvent = std::function<bool(int AKaigoModuleCD)>;

    explicit TZPKaigoModule(TObject* AOwner = nullptr);
    TZXAutoNumber* KaigoModuleCD() const { return FKaigoModuleCD; }
    TZXText* const HyojyunKaigoModuleCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaigoModuleName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EnjoNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXTime* const SyoyoJikan = MemberInsert(std::make_unique<TZXTime>());
    TZXList* KaigoModuleTejyunList() const { return FKaigoModuleTejyunList; }
    TZPKaigoModuleTejyun* Tejyun(int AIndex) const;

    // Given by the object that owns the module list and holds the weekly schedule.
    TModuleInUseEvent OnModuleInUse;
    // Refused, with a warning, while the weekly schedule uses the module.
    bool DeleteCheck() override;

private:
    TZXAutoNumber* FKaigoModuleCD;
    TZXList* FKaigoModuleTejyunList;
};

// A full-time staff member of a group, with the staff master's data.
class TZPJyugyosyaSyokuin : public TZBSyokuin {
    ZX_CLASS(TZPJyugyosyaSyokuin)
public:
    explicit TZPJyugyosyaSyokuin(TObject* AOwner = nullptr);
    TZXText* const AssingSyokuinCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyokusyuName = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const KinmuJikan = MemberInsert(std::make_unique<TZXFloat>());
    // One weekday character per entry.
    TStringList* const KinmuYobi = MemberInsert(std::make_unique<TStringList>());
    TZXText* const SikakuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KinmuKeitaiCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());

    // The base load, then the group's first staff row and that staff member's master.
    bool LoadFromDB() override;
    // The current row of a staff select, without the staff master.
    void ReadRow(class TZXSQL& ASql);
};

// One operation group.
class TZPTeikyo : public TZXBasic {
    ZX_CLASS(TZPTeikyo)
public:
    explicit TZPTeikyo(TObject* AOwner = nullptr);

    // Numbered on save: one above the highest code other than the shared 9999.
    TZXAutoNumber* CUnyoGroupCD() const { return FCUnyoGroupCD; }
    TZXText* const UnyoGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const UnyoGroupRyakuName = MemberInsert(std::make_unique<TZXText>());
    // An empty end is open.
    TZXDateRange* const UnyoDateRange = MemberInsert(std::make_unique<TZXDateRange>());
    // "2" in operation.
    TZXText* const UnyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TikiCD = MemberInsert(std::make_unique<TZXText>());
    TZXList* JServiceList() const { return FJServiceList; }
    TZXList* KaigoGaiList() const { return FKaigoGaiList; }
    TZXList* KaigoModuleList() const { return FKaigoModuleList; }
    TStringList* const TikiList = MemberInsert(std::make_unique<TStringList>());
    TZXList* KinmuShiftList() const { return FKinmuShiftList; }
    TZXFloat* const SouKinmuJikan = MemberInsert(std::make_unique<TZXFloat>());
    TZXList* JyugyosyaList() const { return FJyugyosyaList; }
    TZXText* const UnitMinKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TimeHasuSyori = MemberInsert(std::make_unique<TZXText>());
    TZXTimeList* HoliDayList() const { return FHoliDayList; }
    // The codes, as decimal texts, of the organisations belonging to the group.
    TStringList* const UnyoJigyoList = MemberInsert(std::make_unique<TStringList>());

    // The family whose system code the row is written with.
    QString ModuleFamily = kHomeHelpModuleFamily;

    TZPKaigoModule* KaigoModule(int AIndex) const;
    TZPKaigoGai* KaigoGai(int AIndex) const;
    TZPKinmuShift* KinmuShift(int AIndex) const;
    TZPJyugyosyaSyokuin* Jyugyosya(int AIndex) const;

    bool LoadFromDB() override;
    // Deletes the group's rows, then writes them again; stops at the first failing insert.
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Refused, with the warning of the first table that still uses the group.
    bool DeleteCheck() override;

    int fGetNewUnyoGroupCD() const;
    // The main row's columns of the current row of a select.
    void ReadMainRow(class TZXSQL& ASql);

private:
    TZXAutoNumber* FCUnyoGroupCD;
    TZXList* FJServiceList;
    TZXList* FKaigoGaiList;
    TZXList* FKaigoModuleList;
    TZXList* FKinmuShiftList;
    TZXList* FJyugyosyaList;
    TZXTimeList* FHoliDayList;
};

// The module of the group with that code; none when it has none.
TZPKaigoModule* FindKaigoModule(const TZPTeikyo& ATeikyo, int AKaigoModuleCD);
// Whether an organisation of the group occurs in the comma-separated list.
bool fIsUnyoJigyoInList(const TZPTeikyo& ATeikyo, const QString& AList);

// The operation groups of the filters, by code; each item with its code, names, period,
// in-operation flag and belonging organisations only.
class TZPUnyoGroupListView : public TZXBasic {
    ZX_CLASS(TZPUnyoGroupListView)
public:
    explicit TZPUnyoGroupListView(TObject* AOwner = nullptr);
    // Only groups this organisation belongs to.
    TZXNumber* const CKikanCD = KeyInsert(std::make_unique<TZXNumber>());
    // Only groups with this in-operation flag.
    TZXText* const CUnyoUmu = KeyInsert(std::make_unique<TZXText>());
    // Only groups whose period overlaps this date's month.
    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    QString ModuleFamily = kHomeHelpModuleFamily;
    TZXList* UnyoGroupList() const { return FUnyoGroupList; }
    TZPTeikyo* UnyoGroup(int AIndex) const;

    bool LoadFromDB() override;

    TZPTeikyo* FindUnyoGroup(int AUnyoGroupCD) const;
    QString GetRyakuName(int AUnyoGroupCD) const;
    // The first group in list order that is in operation, has the organisation and whose
    // period holds the date.
    TZPTeikyo* FindKikanUnyoGroup(int AKikanCD, rtl::TDateTime ADate) const;
    QString GetKikanUnyoGroupCD(int AKikanCD, rtl::TDateTime ADate) const;
    bool ExistsKikanUnyoGroup(int AKikanCD, rtl::TDateTime ADate) const;

private:
    TZXList* FUnyoGroupList;
};
