#pragma once

// Care-insurance schedule entries that price themselves through the calculation library:
// one line of a recipient's monthly schedule at one service organisation, the planned visit
// and, for the entry with actuals, the performed visit and its status. Every copy or change
// recomputes the entry's calculation items; a list of entries totals them for the month.
//
// What a calculation reads lives in one TCarecalcUnit per module: the calculation master,
// the query it is narrowed with, the calculation recipient, the item and content masters
// and the office's own charges. An entry reaches its unit through the list that owns it (or
// one set on the entry itself); an entry without a unit has no items.

#include "framework/core/ZXTimeData.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include <memory>
#include <vector>

namespace carecalc {
class RecipientMonthBatch;
class RecipientMonthMasters;
class SigenTankaMonths;
} // namespace carecalc

class TFuncParam;
class TMasterInfo;
class TRiyosyaInfo;
class TTimeData;
class TCarecalcHknTime;
class TCarecalcUnit;

namespace db {
class Query;
}

namespace schedules {
class PerDiemMonthRows;
}

// ---- Calculation items ----------------------------------------------------------------------

// One computed item of a line: a service code the library priced, an office charge, or the
// error item of a line that could not be priced.
class TCarecalcHokenSantei : public TZXBasic {
    ZX_CLASS(TCarecalcHokenSantei)
public:
    explicit TCarecalcHokenSantei(TObject* AOwner = nullptr);

    QString ServiceCode;  // kind (2) and item (4); empty for an error item
    QString ServiceName;
    int Tanni = 0;        // units of the service line
    int Tanni2 = 0;       // units per provision, what the totals multiply
    int GendoKanriGai = 0;  // 1 = outside the benefit-limit management
    int Kasan = 0;        // 1 = an addition
    int TimeGokei = 0;    // minutes summed by the monthly totals

    TZXNumber* SigenCD() const { return FSigenCD; }
    TZXNumber* RiyoRyokinCD() const { return FRiyoRyokinCD; }      // null for insurance items
    TZXNumber* RiyoRyokinSort() const { return FRiyoRyokinSort; }  // position in the charge list, from 1
    TZXText* SanteiTanni() const { return FSanteiTanni; }          // the charge's calculation unit
    TZXText* HokenKbn() const { return FHokenKbn; }
    TZXNumber* Kaisu() const { return FKaisu; }
    TZXNumber* Kingaku() const { return FKingaku; }
    TZXDateRange* HiwariKikan() const { return FHiwariKikan; }

    // The two texts empty, the five numbers 0, then the members.
    void Clear() override;
    void Assign(const TZXObject* Source) override;

    // "kind･item".
    QString GetDispCode() const;
    // True for an empty code or an item part "9998".
    bool IsCodeError() const;

private:
    TZXNumber* FSigenCD;
    TZXNumber* FRiyoRyokinCD;
    TZXNumber* FRiyoRyokinSort;
    TZXText* FSanteiTanni;
    TZXText* FHokenKbn;
    TZXNumber* FKaisu;
    TZXNumber* FKingaku;
    TZXDateRange* FHiwariKikan;
};

class TCarecalcHokenSanteiList : public TZXList {
    ZX_CLASS(TCarecalcHokenSanteiList)
public:
    explicit TCarecalcHokenSanteiList(TZXObject* AOwner = nullptr);

    TCarecalcHokenSantei* Item(int Index) const;
    TCarecalcHokenSantei* GetFirst() const;
    TCarecalcHokenSantei* AddItem();
    // Items whose charge code, as text, equals the text.
    int CountRiyoRyokin(const QString& RiyoRyokinCD) const;
};

// One service of the month: its units, count, total units and minutes.
class TCarecalcHokenSanteiSyukei : public TZXBasic {
    ZX_CLASS(TCarecalcHokenSanteiSyukei)
public:
    explicit TCarecalcHokenSanteiSyukei(TObject* AOwner = nullptr);

    TZXNumber* SigenCD() const { return FSigenCD; }
    TZXText* SyuruiCode() const { return FSyuruiCode; }
    TZXText* KomokuCode() const { return FKomokuCode; }
    TZXText* ServiceName() const { return FServiceName; }
    TZXFloat* Tanni() const { return FTanni; }
    TZXNumber* Kaisu() const { return FKaisu; }
    TZXNumber* TanniGokei() const { return FTanniGokei; }
    TZXBoolean* KasanUmu() const { return FKasanUmu; }
    TZXBoolean* GendoKanriGaiUmu() const { return FGendoKanriGaiUmu; }
    TZXNumber* TimeGokei() const { return FTimeGokei; }
    TZXNumber* RiyoRyokinCD() const { return FRiyoRyokinCD; }
    TZXText* SanteiTanni() const { return FSanteiTanni; }
    TZXNumber* RiyoRyokinSort() const { return FRiyoRyokinSort; }
    TZXText* HokenKbn() const { return FHokenKbn; }
    TZXDateRange* HiwariKikan() const { return FHiwariKikan; }

    QString GetServiceCode() const { return FSyuruiCode->Text() + FKomokuCode->Text(); }
    // True for an item part "9998" or empty.
    bool GetIsCodeError() const;

private:
    TZXNumber* FSigenCD;
    TZXText* FSyuruiCode;
    TZXText* FKomokuCode;
    TZXText* FServiceName;
    TZXFloat* FTanni;
    TZXNumber* FKaisu;
    TZXNumber* FTanniGokei;
    TZXBoolean* FKasanUmu;
    TZXBoolean* FGendoKanriGaiUmu;
    TZXNumber* FTimeGokei;
    TZXNumber* FRiyoRyokinCD;
    TZXText* FSanteiTanni;
    TZXNumber* FRiyoRyokinSort;
    TZXText* FHokenKbn;
    TZXDateRange* FHiwariKikan;
};

// ---- Office charges -------------------------------------------------------------------------

// One of the office's own charges (利用料金): a unit price in hundredths of a yen.
struct TCarecalcCharge {
    int CD = 0;
    QString Name;
    QString SanteiTani;          // "1" per line, "2" once per line, "3" once a month
    qint64 Tanka = 0;            // hundredths of a yen
    int TankaHyojiketaKbn = 0;   // decimals the unit price is shown with
    QString HasusyoriKbn;        // "1" truncate, "2" round up, other values half up
    TDateTime TekiyoStart = 0;
    TDateTime TekiyoEnd = 0;     // 0 open-ended
};

// An office calculation item (9000 and above) tied to a charge for a period.
struct TCarecalcChargeItem {
    int SanteiKomokuCD = 0;
    int RiyoRyokinCD = 0;
    TDateTime TekiyoStart = 0;
    TDateTime TekiyoEnd = 0;
};

// The office's charge settings and charges, in their list order.
class TCarecalcCharges {
public:
    std::vector<TCarecalcChargeItem> Items;
    std::vector<TCarecalcCharge> Charges;

    const TCarecalcChargeItem* FindSanteiKoumoku(int SanteiKomokuCD, TDateTime Date) const;
    // The charge of the code valid at the date, and its position in the list.
    const TCarecalcCharge* FindRiyoRyokinAt(int CD, TDateTime Date, int* Position = nullptr) const;
    const TCarecalcCharge* FindRiyoRyokin(int CD) const;
};

// ---- The calculation recipient --------------------------------------------------------------

class TZXRiyosya : public TZXPerson {
    ZX_CLASS(TZXRiyosya)
public:
    explicit TZXRiyosya(TObject* AOwner = nullptr);
    ~TZXRiyosya() override;

    // The recipient record every calculation reads.
    TRiyosyaInfo& Old() const { return *FOld; }
    // Replaces the record by a fresh one.
    void ResetOld();

    // The unit whose recipient this is: a copy into it reloads the record for the copied key.
    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }
    // Copies the members and the key, then reloads the record (no schema's per-diem days).
    void Assign(const TZXObject* Source) override;
    // Loads nothing: the record comes with a copy or a reload.
    bool LoadFromDB() override { return true; }

private:
    std::unique_ptr<TRiyosyaInfo> FOld;
    TCarecalcUnit* FCalcUnit = nullptr;
};

// ---- The calculation unit of a module -------------------------------------------------------

class TCarecalcUnit {
public:
    // Query: the shared query every statement of the schedule objects runs on; Master: the
    // calculation master; SigenCD: the module's current social-resource code. Saved rows
    // are stamped with the host context's signed-in staff member.
    TCarecalcUnit(db::Query& Query, TMasterInfo& Master, int SigenCD = 0);
    ~TCarecalcUnit();
    TCarecalcUnit(const TCarecalcUnit&) = delete;
    TCarecalcUnit& operator=(const TCarecalcUnit&) = delete;

    db::Query& Query() const { return FQuery; }
    TMasterInfo& Master() const { return FMaster; }
    int SigenCD() const { return FSigenCD; }
    void SetSigenCD(int Value) { FSigenCD = Value; }
    TZXRiyosya& Riyosya() const { return *FRiyosya; }
    TCarecalcNaiyoKbnM& NaiyoKbnM() const { return *FNaiyoKbnM; }
    TZXSanteiKomokuM& SanteiKomokuM() const { return *FSanteiKomokuM; }
    TCarecalcMasterSource MasterSource() const { return {&FMaster, &FQuery}; }

    // The host context, for the office settings some loads consult; none outside a host.
    TFuncParam* HostContext() const { return FHostContext; }
    void SetHostContext(TFuncParam* Value) { FHostContext = Value; }

    // The office's own charges; none when the office has no charge settings.
    const TCarecalcCharges* Charges() const { return FCharges; }
    void SetCharges(const TCarecalcCharges* Value) { FCharges = Value; }

    // The rows a run read ahead for its month's recipients: a reload takes the recipient's
    // record from them when they hold it. None by default; the caller keeps them while set.
    void SetRecipientRows(const carecalc::RecipientMonthBatch* Value) { FRecipientRows = Value; }
    // The master rows the reloads of one month share, read once for the month. None by
    // default (each reload reads its own); the caller keeps them while set.
    void SetMonthMasters(carecalc::RecipientMonthMasters* Value) { FMonthMasters = Value; }
    // The unit prices of the months a run narrows the master to, read once a month for all
    // its narrowings. None by default (each narrowing reads its month's prices); the caller
    // keeps them while set.
    void SetPriceMonths(carecalc::SigenTankaMonths* Value) { FPriceMonths = Value; }
    // The exceptional per-diem days a run read ahead for its month's recipients: a reload
    // takes the recipient's days from them when they hold them. None by default; the caller
    // keeps them while set.
    void SetPerDiemRows(const schedules::PerDiemMonthRows* Value) { FPerDiemRows = Value; }

    // Reloads the calculation recipient for the open key (recipient, organisation, month):
    // the recipient record through the calculation library, then, with a schema and from
    // April 2012 on, the recipient's exceptional per-diem days of that schema's month, and
    // narrows the master to the month. False when the recipient could not be loaded or a
    // statement failed. `MasterNarrowed`: the caller has just narrowed the master to the key's
    // month date (and nothing has changed it since), so it is not narrowed again.
    bool LoadRiyosyaInfo(const TZXOpenKey& Key, const QString& Schema, bool MasterNarrowed = false);
    // The master narrowed to the month of the date; false after a database error.
    bool NarrowMaster(TDateTime Date);

private:
    db::Query& FQuery;
    TMasterInfo& FMaster;
    int FSigenCD;
    std::unique_ptr<TZXRiyosya> FRiyosya;
    std::unique_ptr<TCarecalcNaiyoKbnM> FNaiyoKbnM;
    std::unique_ptr<TZXSanteiKomokuM> FSanteiKomokuM;
    const TCarecalcCharges* FCharges = nullptr;
    TFuncParam* FHostContext = nullptr;
    const carecalc::RecipientMonthBatch* FRecipientRows = nullptr;
    carecalc::RecipientMonthMasters* FMonthMasters = nullptr;
    carecalc::SigenTankaMonths* FPriceMonths = nullptr;
    const schedules::PerDiemMonthRows* FPerDiemRows = nullptr;
};

// ---- Schedule entries -----------------------------------------------------------------------

// A schedule entry with plan values.
class TCarecalcHknTime : public TZXTimeData {
    ZX_CLASS(TCarecalcHknTime)
public:
    explicit TCarecalcHknTime(TObject* AOwner = nullptr);
    ~TCarecalcHknTime() override;

    TZXRiyosyaID* RiyosyaID() const { return FRiyosyaID; }
    TCarecalcHokenSanteiList* KaigoHokenSanteiList() const { return FKaigoHokenSanteiList; }
    TZXText* KaigoNaiyoKbn() const { return FKaigoNaiyoKbn; }  // "999": not priced by kind
    TStringList* SanteiKomokuSelList() const { return FSanteiKomokuSelList; }  // kept sorted
    TZXNumber* StartTimeEdaNO() const { return FStartTimeEdaNO; }
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }
    TZXText* KyufuKbn() const { return FKyufuKbn; }
    TZXText* HokenKbn() const { return FHokenKbn; }        // "3" not priced, "2" over thirty days
    TZXText* JisiHokenKbn() const { return FJisiHokenKbn; }
    TZXNumber* Suryo() const { return FSuryo; }
    TZXNumber* Kingaku() const { return FKingaku; }
    TZXTime* SeikatuTime() const { return FSeikatuTime; }
    TZXDateRange* HiwariKikan() const { return FHiwariKikan; }
    TZXNumber* KihonSanteiKbn() const { return FKihonSanteiKbn; }  // 2: keep only additions

    // The unit set on the entry, else the one of the list that owns it; none when neither.
    TCarecalcUnit* CalcUnit() const;
    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }

    // Copies every member, then recomputes the items.
    void Assign(const TZXObject* Source) override;
    // No overlap for kinds not calculated per visit and for the 150 group; else the base test.
    bool IsOverlap(const TZXTimeData* Other) const override;
    // Recomputes the plan items.
    virtual void CalcTensu();

    // A schedule line for the library from the plan members.
    void MakeYoteiTimeData(TTimeData& Line) const;
    // The selected items become the item master's default items for the line.
    void SetDefaultSanteiKomoku();

    // The organisation's resource code (from the open key).
    int GetSigenCD() const;
    int GetKikanCD() const;
    // The content kind as a number, -1 when it is none.
    static int KindNumber(const TZXText* Kind);
    // Adds a code to a selected-item list, keeping it sorted and without duplicates.
    static void AddSelected(TStringList& List, const QString& Code);

protected:
    // Prices one side: the items of the line go into the list. ActualSide selects the
    // "30日超" class of the actual side and the actual pattern date for the charges.
    void PriceLine(TTimeData& Line, TCarecalcHokenSanteiList& Items, const QString& OverThirtyKbn,
                   TDateTime ChargeDate, bool ActualSide);
    void FillTimeData(TTimeData& Line, const TZXTimePattern& Pattern, const TZXTimeRange& Range,
                      const TZXText& Kind, const TStringList& Items, const TZXTime& Seikatu,
                      const TZXText& Hoken) const;
    void DefaultItems(TStringList& List, const TZXText& Kind, TDateTime Date) const;

private:
    TZXRiyosyaID* FRiyosyaID;
    TCarecalcHokenSanteiList* FKaigoHokenSanteiList;
    TZXText* FKaigoNaiyoKbn;
    TStringList* FSanteiKomokuSelList;
    TZXNumber* FStartTimeEdaNO;
    TZXDateRange* FTekiyoKikan;
    TZXText* FKyufuKbn;
    TZXText* FHokenKbn;
    TZXText* FJisiHokenKbn;
    TZXNumber* FSuryo;
    TZXNumber* FKingaku;
    TZXTime* FSeikatuTime;
    TZXDateRange* FHiwariKikan;
    TZXNumber* FKihonSanteiKbn;
    TCarecalcUnit* FCalcUnit = nullptr;
};

// A schedule entry with plan, actual and service status.
class TCarecalcHknTimeJ : public TCarecalcHknTime {
    ZX_CLASS(TCarecalcHknTimeJ)
public:
    explicit TCarecalcHknTimeJ(TObject* AOwner = nullptr);
    ~TCarecalcHknTimeJ() override;

    TZXText* ServiceStatus() const { return FServiceStatus; }  // "1".."4"
    TZXTimePattern* ZXTimePatternJ() const { return FTimePatternJ; }
    TZXTimeRange* ZXTimeRangeJ() const { return FTimeRangeJ; }
    TZXText* KaigoNaiyoKbnJ() const { return FKaigoNaiyoKbnJ; }
    TStringList* SanteiKomokuSelListJ() const { return FSanteiKomokuSelListJ; }
    TCarecalcHokenSanteiList* KaigoHokenSanteiListJ() const { return FKaigoHokenSanteiListJ; }
    TZXTime* SeikatuTimeJ() const { return FSeikatuTimeJ; }

    // The base clear, then status "1".
    void Clear() override;
    // Plan items, then (unless cancelled or the actual range is in error) actual items.
    void CalcTensu() override;

    virtual void JissekiAdjust();
    virtual QString GetChangeText();
    virtual bool IsNoChange();
    virtual void YoteiToJisseki();
    virtual void JissekiToYotei();

    void MakeJissekiTimeData(TTimeData& Line) const;
    // A new line with the plan and, for a done visit, the actual columns; the caller owns it.
    std::unique_ptr<TTimeData> MakeTimeData() const;
    void SetDefaultSanteiKomokuJ();

    int fGetServiceStatus() const;
    void pSetServiceStatus(int Value);
    void SetYotei();
    void SetJisseki();
    void SetCancel();
    void MarkDone();
    void MarkCancelled();
    // "○" done unchanged, "△" done with changes, "×" cancelled, "外" unplanned.
    QString GetStatusMark();

protected:
    QString StatusText() const { return FServiceStatus->Text(); }
    void CopyPlanToActual();
    void CopyActualToPlan();

private:
    TZXTimePattern* FTimePatternJ;
    TZXTimeRange* FTimeRangeJ;
    TZXText* FKaigoNaiyoKbnJ;
    TStringList* FSanteiKomokuSelListJ;
    TCarecalcHokenSanteiList* FKaigoHokenSanteiListJ;
    TZXText* FServiceStatus;
    TZXTime* FSeikatuTimeJ;
};

// The list of entries with its month's summaries and totals.
class TCarecalcHknTimeList : public TZXTimeList {
    ZX_CLASS(TCarecalcHknTimeList)
public:
    explicit TCarecalcHknTimeList(TZXObject* AOwner = nullptr,
                                  TZXDataClass AZXDataClass = TZXDataClass::Of<TCarecalcHknTime>());
    ~TCarecalcHknTimeList() override;

    TCarecalcHknTime* Entry(int Index) const;

    TZXNumber* TanniTotal() const { return FTanniTotal.get(); }
    TZXNumber* ErrorTanniTotal() const { return FErrorTanniTotal.get(); }
    TZXNumber* TimeTotal() const { return FTimeTotal.get(); }
    TZXList* SyukeiList() const { return FSyukeiList.get(); }
    TCarecalcHokenSanteiSyukei* Syukei(int Index) const;
    bool SyukeiFlag = false;
    TZXText* SyukeiKbn() const { return FSyukeiKbn.get(); }  // "2": leave out items outside the limit

    TCarecalcUnit* CalcUnit() const { return FCalcUnit; }
    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }

    void RecalcAll();
    // Whether an entry is drawn on the lines of a type: 1 kinds of care-content class "1", 2
    // those of class "2" (by the unit's content master), 3 and 4 every entry; an entry of
    // kind "999" never is.
    bool LineFilterByType(const TCarecalcHknTime* Entry, int LineType) const;
    // Rebuilds the summaries and totals from the plan items, or the actual items.
    void CalcSyukei(bool Actual);
    int CountSyukeiRiyoRyokin(const QString& RiyoRyokinCD) const;

private:
    std::unique_ptr<TZXNumber> FTanniTotal;
    std::unique_ptr<TZXNumber> FErrorTanniTotal;
    std::unique_ptr<TZXNumber> FTimeTotal;
    std::unique_ptr<TZXList> FSyukeiList;
    std::unique_ptr<TZXText> FSyukeiKbn;
    TCarecalcUnit* FCalcUnit = nullptr;
};
