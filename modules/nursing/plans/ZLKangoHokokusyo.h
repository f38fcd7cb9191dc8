#pragma once

// Visit-nursing reports kept in a table of their own, KANGO.訪問看護報告書, one row per
// report, tied to a plan only through the plan's history number. These are not the
// reports stored with the plans (ZLKangoKeikakusyo.h) that the screens, batch work and
// writers handle: the classes share their names and live in a namespace of their own.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "modules/nursing/plans/ZLHoumonDateBase.h"

#include <memory>

namespace hokokusyo {

// One visit day of a separate report with its visit kind.
class TZLHoumonDate : public TZLHoumonDateBase {
    ZX_CLASS(TZLHoumonDate)
public:
    using TZLHoumonDateBase::TZLHoumonDateBase;
};

class TZLKangoHokokusyo : public TZXBasic {
    ZX_CLASS(TZLKangoHokokusyo)
public:
    explicit TZLKangoHokokusyo(TObject* AOwner = nullptr);

    // The report of the key's recipient and history number with the names of its
    // recipient and author and its visit days in the month of the visits. True also
    // without a row.
    bool LoadFromDB() override;
    // Takes a new history number when it has none, deletes the report's row and inserts
    // it; false when a statement failed (the caller rolls back).
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Adds one visit day per day of the month of HoumonNentuki, the day's character of
    // the day string as its kind; nothing without a month of the visits.
    void SetHoumonKbnText(const QString& AText);
    // The 31-character day string: "0" for a day of the month no visit day falls on,
    // otherwise the kind of the first visit day on that day of any month ("0" when
    // empty).
    QString GetHoumonKbnText() const;

    TZLHoumonDate* HoumonDate(int AIndex) const;

    // "1" care insurance, "2" medical insurance, "3" medical psychiatric.
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const SakuseisyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const NinteiNo = MemberInsert(std::make_unique<TZXNumber>());
    // The history number of the plan the report belongs to.
    TZXNumber* const KeikakuRirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    // The month of the visits (its first day); null allowed.
    TZXDate* const HoumonNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const ByojyoKeika = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KangoRihaNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KateiKaigoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const TokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Jyusyo = MemberInsert(std::make_unique<TZXText>());
    TZXTimeList* const HoumonDateList =
        MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZLHoumonDate>()));
};

// A recipient's separate reports of the key's month, newest first. Entries carry no
// address and no visit days. Without a month in the key nothing is listed.
class TZLKangoHokokusyoListView : public TZXBasic {
    ZX_CLASS(TZLKangoHokokusyoListView)
public:
    explicit TZLKangoHokokusyoListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZLKangoHokokusyo* Hokokusyo(int AIndex) const;

    TZXList* const KangoHokokusyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoHokokusyo>()));
};

// The recipient's highest separate-report number plus one (1 for the first report); 0
// when the lookup failed.
int fGetNewHokokusyoRirekiNO(TZLKangoHokokusyo& AReport);

} // namespace hokokusyo
