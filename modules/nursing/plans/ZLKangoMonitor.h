#pragma once

// The state of a month's documents for the recipients of an office: the main screen's
// list. Each row is one recipient using the office in the month with the care-need
// level of the month, the latest plan of the month with its evaluation and report, and
// the latest information-provision letter. The list also carries the parameters the
// batch dialogs fill and the batch run reads. It only reads.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

#include <memory>

class TZXOpenKey;

// One recipient of the list.
class TZLKangoMonitor : public TZXBasic {
    ZX_CLASS(TZLKangoMonitor)
public:
    explicit TZLKangoMonitor(TObject* AOwner = nullptr);

    // Reads the plan and letter fields of this recipient again, for the month of the
    // list that owns the row; false when a read failed.
    bool RefreshStatus();
    // Clears the plan, report, evaluation, letter, physician, certification number and
    // GAF fields.
    void ClearStatus();

    TZXPersonName* const PersonName = MemberInsert(std::make_unique<TZXPersonName>());
    TZXText* const SeibetuCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const NinteiSEQNO_M = MemberInsert(std::make_unique<TZXNumber>());
    // -1: judged independent.
    TZXNumber* const NinteiSEQNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const YokaigoKubunCD = MemberInsert(std::make_unique<TZXText>());
    // An earlier, different level of the same month; empty when none.
    TZXText* const YokaigoKubunCD_P = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const NinteiYukoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KeikakuSakuseiRirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KeikakuSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KeikakuSakuseisyaName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HoukokuSakuseiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const HoukokuSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HoukokuSakuseisyaName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JyohoTeikyoSakuseiRirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const JyohoTeikyoSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const JyohoTeikyoSakuseisyaName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSaki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HyokaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const HyokaSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HyokaSakuseisyaName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GafHanteiAtai = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const GafHanteiDate = MemberInsert(std::make_unique<TZXDate>());
};

// The parameters of one batch operation; never stored.
class TZLParamSet : public TZXData {
    ZX_CLASS(TZLParamSet)
public:
    explicit TZLParamSet(TObject* AOwner = nullptr);

    // "1" create, "2" change, "3" delete.
    TZXText* const SyoriKbn = MemberInsert(std::make_unique<TZXText>());
    // "0" plan with report, "1" plan, "2" report, "3" letter, "4" plan evaluation.
    TZXText* const TorikomiSyurui = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsSakuseiDate = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const IsSakuseisya = MemberInsert(std::make_unique<TZXBoolean>());
    TZXSyokuinID* const Sakuseisya = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXBoolean* const IsMondaiDate = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const MondaiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const IsSyosikiKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsDoui = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const DouiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const DouiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const IsHokokusyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HokokusyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsGekkanTorikomi = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const IsNinteiTorikomi = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const IsYosikiKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const YosikiKbn = MemberInsert(std::make_unique<TZXText>());
    // "1" nursing records II, "2" monthly schedule.
    TZXText* const JissekiGetKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const JissekiDateRange = MemberInsert(std::make_unique<TZXDateRange>());
    TZXBoolean* const IsCopyHokokusyo = MemberInsert(std::make_unique<TZXBoolean>());
    // "1" copied unchanged, "2" set from the month's situation.
    TZXText* const SyosikiCopyKbn = MemberInsert(std::make_unique<TZXText>());
    // "1" every history of the previous month, "2" only the latest.
    TZXText* const CopyKbn = MemberInsert(std::make_unique<TZXText>());
};

// The list. Its open key gives the office's service organisation (with the office code),
// the service month, the staff member and the operation group and project.
class TZLKangoMonitorListView : public TZXBasic {
    ZX_CLASS(TZLKangoMonitorListView)
public:
    explicit TZLKangoMonitorListView(TObject* AOwner = nullptr);

    // The recipients using the office in the month within the filters, in kana order,
    // with their levels, plans and letters; false when a read failed.
    bool LoadFromDB() override;

    TZLKangoMonitor* Monitor(int AIndex) const;
    // The row of that recipient ID, or none.
    TZLKangoMonitor* FindRiyosya(const QString& ARiyosyaID) const;

    TZXKikanID* const CKikanID = KeyInsert(std::make_unique<TZXKikanID>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    // 0: recipients without a certification in the month.
    TZXNumber* const CNinteiKbn = KeyInsert(std::make_unique<TZXNumber>());
    TZLParamSet* const CParamSet = KeyInsert(std::make_unique<TZLParamSet>(this));
    // Months of visit records to look back; empty: no filter.
    TZXText* const CJissekiKikanKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJissekiSyokuinID = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const KangoMonitorList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoMonitor>()));

private:
    bool LoadRecipients();
    bool LoadLevels();
    void ApplyLevelFilter();
};

// The key of a document of the row's recipient in the desk's month: the row's recipient,
// operation group and project, the desk's service organisation and the first day of its
// month.
void pRowDocumentKey(TZXOpenKey& AKey, const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk);
