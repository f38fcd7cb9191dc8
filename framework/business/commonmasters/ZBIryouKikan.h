#pragma once

// The medical institutions (hospitals and clinics) that care records refer to, each
// with its departments and each department's attending physicians. An institution is
// named by its classification together with its number; departments are numbered
// within an institution and physicians within a department.
//
// Physicians are held in one of two ways, chosen by the load mode: per department
// (the departments' own lists), or institution-wide in mode "2" (one list, each
// physician carrying its department). A save writes the physicians of the mode's lists
// only.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"

class TZBSyujiiM : public TZXPerson {
    ZX_CLASS(TZBSyujiiM)
public:
    // In the institution-wide list a new physician takes one more than the highest
    // code of that list's physicians of the same department; in a department's list
    // one more than the highest of that list.
    explicit TZBSyujiiM(TObject* AOwner = nullptr);

    TZXAutoNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The physician's department, set by the institution-wide load.
    TZXNumber* const SinryoKamokuCD = KeyInsert(std::make_unique<TZXNumber>());
};

class TZBSinryouKamokuM : public TZXBasic {
    ZX_CLASS(TZBSinryouKamokuM)
public:
    // Numbered when created: one more than the highest code of its list.
    explicit TZBSinryouKamokuM(TObject* AOwner = nullptr);

    // The first physician of the department's list with the code; none when none.
    TZBSyujiiM* FindSyujii(int ASyujiiCD) const;
    TZBSyujiiM* Syujii(int Index) const;

    TZXAutoNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SinryoKamoku = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SyujiiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyujiiM>()));
};

class TZBIryouKikanM : public TZXBasic {
    ZX_CLASS(TZBIryouKikanM)
public:
    // A new institution takes one more than the highest number of its classification.
    explicit TZBIryouKikanM(TObject* AOwner = nullptr);

    // False, after a warning naming where, while a care record still refers to the
    // institution.
    bool DeleteCheck() override;
    // The institution, its departments and their physicians; a missing institution row
    // is no error.
    bool LoadFromDB() override;
    // Numbers what is new, then replaces the institution's rows in all three tables.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZBSinryouKamokuM* FindSinryoKamoku(int ASinryoKamokuCD) const;
    // In mode "2" from the institution-wide list, otherwise through the department.
    TZBSyujiiM* FindSyujii(int ASinryoKamokuCD, int ASyujiiCD) const;
    TZBSinryouKamokuM* SinryoKamoku(int Index) const;
    TZBSyujiiM* Syujii(int Index) const;
    // Whether the physicians are held institution-wide.
    bool InstitutionWide() const;

    TZXText* const IryouKikanBunrui = KeyInsert(std::make_unique<TZXText>());
    TZXAutoNumber* const IryouKikanCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const IryouKikanKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryouKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXYubin* const Yubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const Address = MemberInsert(std::make_unique<TZXAddress>());
    TZXTel* const Tel1 = MemberInsert(std::make_unique<TZXTel>());
    TZXTel* const Tel2 = MemberInsert(std::make_unique<TZXTel>());
    TZXTel* const FAX = MemberInsert(std::make_unique<TZXTel>());
    TZXText* const TiikiCD = MemberInsert(std::make_unique<TZXText>());
    // The area's name; loaded, not saved.
    TZXText* const Meisyou = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SinryoKamokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSinryouKamokuM>()));
    // "2": physicians institution-wide; anything else: per department.
    TZXText* const CLoadType = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SyujiiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyujiiM>()));
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const AtesakiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BushoName = MemberInsert(std::make_unique<TZXText>());
};

class TZBIryouKikanListView : public TZXBasic {
    ZX_CLASS(TZBIryouKikanListView)
public:
    explicit TZBIryouKikanListView(TObject* AOwner = nullptr);

    // The institutions of the conditions that are set (names and readings by their
    // beginning), by classification and reading; without departments.
    bool LoadFromDB() override;
    // The first listed institution of that number, whatever its classification.
    TZBIryouKikanM* FindIryouKikan(int AIryouKikanCD) const;
    TZBIryouKikanM* IryouKikan(int Index) const;

    TZXText* const CIryouKikanBunrui = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CIryouKikanKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CIryouKikanName = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTiikiCD = KeyInsert(std::make_unique<TZXText>());
    TZXList* const IryouKikanList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBIryouKikanM>()));
};
