#pragma once

// The short-term goals of the recipients' care plans that are followed up by
// achievement records, and the achievement records written for them, for a base date
// or a date range and optionally one recipient. The operation type chooses the plan
// store: the day-service plan (types 90 and 100) or the facility care plan (type 30);
// other types load and save nothing.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <QStringList>

// One achievement row. Its open key tells where it belongs: for day service the plan's
// event (ZXEventDate, ZXEventID), for facility plans the organisation, recipient and
// plan history number (ZXKikanID, ZXRiyosyaID, ZXRirekiNO).
class TZBPlanAchieveRecDeta : public TZXBasic {
    ZX_CLASS(TZBPlanAchieveRecDeta)
public:
    explicit TZBPlanAchieveRecDeta(TObject* AOwner = nullptr);

    TZXNumber* const KadaiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const RecDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const AchieveID = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
};

// One goal, keyed like the achievement rows and by its recipient.
class TZBPlanMokuhyo : public TZXBasic {
    ZX_CLASS(TZBPlanMokuhyo)
public:
    explicit TZBPlanMokuhyo(TObject* AOwner = nullptr);

    TZXNumber* const KeikakuNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KadaiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const V_Kadai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_TankiMokuhyo = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const V_TankiMokuhyoDateRange = MemberInsert(std::make_unique<TZXDateRange>());
};

class TZBPlanAchieveRec : public TZXBasic {
    ZX_CLASS(TZBPlanAchieveRec)
public:
    explicit TZBPlanAchieveRec(TObject* AOwner = nullptr);

    // The achievement rows and the goals of the date rules and the recipient.
    bool LoadFromDB() override;
    // Inserts the achievement rows after the delete of the rows the load reads, so that
    // the dates loaded are replaced by the list.
    bool SaveToDB() override;
    // The recipient's achievement rows of the dates the load reads (the base date, the
    // range, or both); nothing (and true) without a date rule or a recipient; false for an
    // operation type without plan store.
    bool DeleteDB() override;

    // The achievement row of the goal on the date; none when none.
    TZBPlanAchieveRecDeta* FindDetail(int AEventID, int AKikanID, TDateTime ARecDate, int AKadaiID, int ARirekiNO,
                                      const QString& ARiyosyaID, TDateTime AEventDate) const;
    TZBPlanAchieveRecDeta* Detail(int AIndex) const;
    TZBPlanMokuhyo* Mokuhyo(int AIndex) const;

    TZXDate* const CKijunDate = KeyInsert(std::make_unique<TZXDate>());
    // Used when at least one end is set.
    TZXDateRange* const CKijunDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    // The recipient as stored (padded); empty for every recipient.
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CUnyoTypeID = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const PlanAchieveRecDetaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBPlanAchieveRecDeta>()));
    TZXList* const V_PlanMokuhyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBPlanMokuhyo>()));

private:
    // The guard of the plan store the operation type chooses (see TZXRecordGuard): the
    // recipient's rows of the dates loaded; none for a type without plan store.
    void ChooseGuard();
    // Whether a base date or a range end is set: a save then replaces those dates' rows.
    bool ReplacesDates() const;
    bool IsDayService() const;
    bool IsFacility() const;
    // The organisations the operation business serves; false when they could not be read.
    bool ReadOrganisations(QStringList& ACodes) const;
    bool LoadDayService();
    bool LoadFacility();

    int FGuardedType = -1;
    // The organisations the facility rows of the guard belong to, read by the load and
    // the save.
    QStringList FGuardedOrganisations;
};
