#pragma once

// A nursing station's care-cost claim: what it bills one medical insurer (or public
// expense) for one recipient, insurance and service month, with its visit days and
// its detail lines. A claim is keyed by the claim month and the recipient of its open
// key, its office and its number; it is stored in three KANGO tables (the claim row,
// one row per visit day, one row per detail line), and every save rewrites all three
// for the key. Saves and deletes open no transaction: they are one unit of work of
// the caller's.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXTimeData.h"

#include "modules/nursing/claims/ClaimAmounts.h"
#include "modules/nursing/claims/ClaimVisitCodes.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TCarecalcUnit;
class TClaimStationRecords;
class TZBSvcKikanM;
class TZLIdoHomonInfo;
class TZLHKSijisyo;
class TZLIdoHomonJyokyo;
class TZLIdoJyohoTeikyo;
class TZLIdoRiyoSyusyobyo;
class TZLTaRiyoJissekiView;
class TZLTaSvcRiyo;
class TZLIryoHokenJyoho;
class TZLIryoKouhiListView;
class TZLIryoRiyosyaKouhiView;
class TZLHKSijisyoView;
class TZLKangoGekkanViewR;
class TZXUnyoGroupCtrl;

// One visit day of a claim: the day is the entry's date. The older layout keeps one
// mark character per day; the newer keeps the IDs of the visit marks of the day.
class TZLHoumonDateInfo : public TZXTimeData {
    ZX_CLASS(TZLHoumonDateInfo)
public:
    explicit TZLHoumonDateInfo(TObject* AOwner = nullptr);

    TDateTime HoumonDate() const { return EntryDate(); }
    void SetHoumonDate(TDateTime ADate);

    TZXText* const HoumonKbn = MemberInsert(std::make_unique<TZXText>());
    // Visit-mark IDs as decimal texts, in the order they were given; at most seven
    // are stored.
    TStringList* const HoumonKbnList = MemberInsert(std::make_unique<TStringList>());
};

// One detail line of a claim: a service item with its unit price, count and amount.
class TZLRyoyohiMeisai : public TZXBasic {
    ZX_CLASS(TZLRyoyohiMeisai)
public:
    explicit TZLRyoyohiMeisai(TObject* AOwner = nullptr);

    TZXAutoNumber* const MeisaiNum = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const TaisyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const ServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKomokuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Tanka = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Nissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KohiFutanKingaku1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KohiFutanKingaku2 = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLRyoyohiSeikyuKanri : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuKanri)
public:
    // The insurer ID that stands for "no insurer" (a public expense billed alone).
    static constexpr int NoHokensyaID = 999999;

    explicit TZLRyoyohiSeikyuKanri(TObject* AOwner = nullptr);
    ~TZLRyoyohiSeikyuKanri() override;

    // The claim of the key with its visit days and detail lines; true also when there
    // is none (the claim then stays cleared). False when a statement failed.
    bool LoadFromDB() override;
    // Numbers a claim without a number, deletes the key's rows (a claim numbered so has
    // no claim row to delete) and writes the claim,
    // its visit days (newer layout) and its detail lines (numbering the unnumbered).
    // False at the first failing statement, after which nothing more runs.
    bool SaveToDB() override;
    // How a save writes the visit days and the detail lines: each table's rows together, a
    // statement for up to some tens of rows (a month of claims costs a few statements a
    // claim, not one a row), or one statement a row. Both write the same rows.
    enum class TRowWrites { Together, EachRow };
    void SetRowWrites(TRowWrites AWrites) { FRowWrites = AWrites; }
    // While it lives, the steps that save the claim when called alone (the imports, the
    // shares) leave their save to Finish(): a build of many steps writes the claim once.
    // Left without Finish() (a step failed), nothing more is saved. The claim's build
    // (ImportSeikyu) holds its saves so. With saves made at each step (SetSaves) it holds
    // none; both store the same rows.
    class TSavesHeld {
    public:
        explicit TSavesHeld(TZLRyoyohiSeikyuKanri& AClaim);
        ~TSavesHeld();
        TSavesHeld(const TSavesHeld&) = delete;
        TSavesHeld& operator=(const TSavesHeld&) = delete;
        // The one save, when a step asked for one; true when none did.
        bool Finish();

    private:
        TZLRyoyohiSeikyuKanri& FClaim;
        bool FHeld;
    };
    enum class TSaves { Held, EachStep };
    void SetSaves(TSaves ASaves) { FSaves = ASaves; }
    // Deletes the claim row, the visit-day rows and the detail rows of the key; false
    // at the first failing statement.
    bool DeleteDB() override;

    // The recipient's largest claim number of the claim month and office plus one, 1
    // when there is none; 0 when the number could not be read.
    int GetNewSeikyuNo();

    // The days 1 to 31 of the service month, each the mark of the first visit day on
    // that day ("0" for none or an empty mark).
    QString GetHoumonDateText() const;
    // One visit day for every day of the service month, its mark the text's character
    // at that position (empty when the text is shorter).
    void SetHoumonDateText(const QString& AText);

    TZLHoumonDateInfo* HoumonDate(int AIndex) const;
    TZLHoumonDateInfo* TaHoumonDate(int AIndex) const;
    TZLRyoyohiMeisai* Meisai(int AIndex) const;
    // The visit day of exactly that date; none when there is none.
    TZLHoumonDateInfo* FindHoumonDate(TDateTime ADate) const;
    TZLHoumonDateInfo* FindTaHoumonDate(TDateTime ADate) const;
    // The detail line whose trimmed kind code followed by its trimmed item code is the
    // trimmed code; none when there is none.
    TZLRyoyohiMeisai* FindMeisai(const QString& ACode) const;
    // The visit day of the date, made (and added) when there is none.
    TZLHoumonDateInfo* HoumonDateOf(TDateTime ADate);

    // What a search for a claim came to: found and loaded, no such claim, or a failed
    // statement (reported), which says nothing about the claim.
    enum class TFindResult { Loaded, NotFound, Failed };

    // Finds the claim that billed the given claim again (month yyyymm, office,
    // recipient, number), takes its key and loads it.
    TFindResult LoadBySaiSeikyuSaki(int ASeikyuNentuki, int AJigyosyoID, const QString& ARiyosyaID, int ASeikyuNo);

    // The statement template of a service month yyyymm, and that of the Fukuoka
    // multi-sheet statement.
    static QString GetMeisaisyoTemplate(int ATaisyoNentuki);
    static QString GetMeisaisyoTemplateFukuoka(int ATaisyoNentuki);

    // --- Amounts -------------------------------------------------------------------
    // The recipient's share by the benefit ratio of the total.
    void CalcFutanGaku();
    // The high-cost ceiling of the recipient's classification for the period; saves.
    bool CalcKogakuRyoyohi(TDateTime AFrom, TDateTime ATo);
    // The shares under the first and second public expense; saves.
    bool CalcKohiFutanGaku(TDateTime AFrom, TDateTime ATo);
    // The working share as the steps left it, in hundredths of a yen.
    const nursingclaims::ClaimShare& FutanShare() const { return FShare; }
    void SetFutanShare(const nursingclaims::ClaimShare& AShare) { FShare = AShare; }
    // Whether the high-cost ceiling was applied.
    bool KogakuApplied() const { return FKogakuApplied; }
    // Whether the second public expense does not lower the share.
    bool Kohi2Unneeded() const { return FKohi2Unneeded; }
    void SetKohi2Unneeded(bool AValue) { FKohi2Unneeded = AValue; }

    // --- Filling from the recipient's records ----------------------------------------
    // The insurance of the medical-insurance record (the insurer number as eight
    // digits with leading zeros) and the record's event key.
    void TakeIryoHoken(const TZLIryoHokenJyoho& AJyoho, int AEventID, TDateTime AEventDate);
    // The prefecture and station code of the office's visit-nursing organisation.
    void TakeStation(const TZBSvcKikanM& AKikan);
    // The first and second listed certificates as the first and second public expense;
    // a public expense without a listed certificate is cleared.
    void TakeKohi(const TZLIryoRiyosyaKouhiView& ACertificates);

    // The instruction document (of a list in view order) whose main diseases the claim
    // takes: the first of kind 1, 2 or 4 whose instruction or drip-injection period
    // overlaps the period, else the first of those kinds; none when there is none.
    static const TZLHKSijisyo* ChooseSyusyobyoSijisyo(const TZXList& ASijisyoList, TDateTime AFrom, TDateTime ATo);
    // The state and the devices of the visit-status disease record; the main diseases
    // from the loaded document when the recipient has instruction documents (nothing
    // when none of them is of kind 1, 2 or 4), from the record when none.
    void TakeSyobyo(const TZLIdoRiyoSyusyobyo& ASyobyo, bool AWithSijisyo, const TZLHKSijisyo* ASijisyo);
    // The ordinary, special and (from 201404) psychiatric instruction periods of the
    // documents, in list order.
    void TakeSijiKikan(const TZXList& ASijisyoList);
    // The start of the visits and, when they ended within the service month, their end
    // and the death details.
    void TakeHomon(const TZLIdoHomonJyokyo& AHomon);

    // Note 8 (from 201604): the other station's emergency visits on the days of the
    // recipient's emergency visits (care-content class 140 or 150) within the period,
    // found among the other stations of the visit-status record and their recorded
    // days, and the day of the last basic visit before the first of them; the days go
    // to TaHoumonDateInfoList. A missing or mismatched record is warned about and
    // leaves the days out; the build goes on. Before 201604 nothing changes.
    void TakeDoituKinkyu(const TZXList& ALines, TDateTime AFrom, TDateTime ATo, const TZLTaSvcRiyo& ATaService,
                         const TZLTaRiyoJissekiView& AJisseki);

    // The month (yyyymm) of the recipient's latest done visit before the date that
    // charged the information provision (calculation item 95) at one of the nursing
    // project's organisations, planned or unplanned; -1 when there is none. False when
    // the visits could not be read.
    bool GetPrevJyohoTeikyoMonth(TDateTime ADate, int& AMonth);

    // The information provision of the visit-status record: the latest report to the
    // physician (the first plan's report date, when there is a plan), the summary and
    // the municipality, from 201804 the school and institution, from 202004 the
    // school's state and count and, for a school, the month of the previous charge
    // before the period. False when that month could not be read.
    bool TakeJyohoTeikyo(const TZLIdoJyohoTeikyo& AJyoho, const TZXDate* AHokokuDate, TDateTime AFrom);

    // Notes 9 and 10 (from 201804): the day of the first discharge-support visit (care
    // content 120, or an addition-only line selecting item 2300) and of the first visit
    // selecting the cooperation item 93, in list order.
    void TakeTaiinRenkei(const TZXList& ALines);

    // --- Visit days and detail lines from the month's actuals ------------------------
    // The visit days of the period from the month's actual lines (TCarecalcHknTimeJ
    // with their priced items, in list order): the marks of the newer layout or the
    // codes of the older, mark 2 (or the special codes) on the days of the special
    // instruction periods, the actual days per payer (within the certificates'
    // periods; none for a missing certificate), from 201404 the same-building days and
    // from 202004 mark 8 on the other station's emergency days (TaHoumonDateInfoList).
    void BuildHoumonDates(const TZXList& ALines, TDateTime AFrom, TDateTime ATo,
                          const std::vector<nursingclaims::DayPeriod>& ATokubetuSiji,
                          const std::optional<nursingclaims::DayPeriod>& AKohi1,
                          const std::optional<nursingclaims::DayPeriod>& AKohi2);
    // The detail lines and the totals from the month's summary items
    // (TCarecalcHokenSanteiSyukei, in order); an item of code 9998 gives no line. A total
    // of a payer the claim does not bill (the insurance of a public expense alone, a
    // public expense without a code or without an amount) is cleared.
    void BuildMeisai(const TZXList& ASyukeiList);

    // --- Building a claim from the recipient's records ------------------------------
    // The whole build of the claim (its key set by the caller) for one medical-insurance
    // record (event ID and date) and its part of the service month: the office's
    // visit-nursing organisation (resource 4910), the project serving it and its task
    // of kind 11, the insurance and records, the visit days, the detail lines, the
    // amounts and the check of the second insurance kind. Each step saves the claim as
    // one unit of work of the caller's transaction. False, with ImportError() naming
    // why, when the office has no such organisation, no project serves it or the
    // project has no such task (nothing saved then), or when a statement failed.
    bool ImportSeikyu(int AEventID, TDateTime AEventDate, TDateTime AFrom, TDateTime ATo);
    // The insurance, the station, the public expenses, the diseases and instruction
    // periods, the visits, the physician, the information provision, the other
    // stations (notes 1 and 2), note 8, care insurance (note 5) and the GAF score
    // (note 10); saves. Nothing without the nursing operation project.
    bool ImportKihonInfo(int AEventID, TDateTime AEventDate, TDateTime AFrom, TDateTime ATo);
    // The visit days of the period from the month's actual visits; saves. Nothing
    // without the nursing operation project.
    bool ImportHoumonDate(TDateTime AFrom, TDateTime ATo);
    // The detail lines and totals from the month's summary items and notes 9 and 10;
    // saves.
    bool ImportMeisai(TDateTime AFrom, TDateTime ATo);
    // The recipient's visit-status record of the kind ("HOMON", "SYUJII", "JYOHO",
    // "SYOBYO" or "TASERVICE") whose period of that kind overlaps the period: the first
    // one loaded into AInfo, which stays empty when there is none. False when the read
    // failed.
    bool LoadIdoHomonInfo(const QString& AKind, TDateTime AFrom, TDateTime ATo, TZLIdoHomonInfo& AInfo);
    // Why the last build stopped; empty when it did not.
    const QString& ImportError() const { return FImportError; }
    // The calculation unit the month's visits are priced with (not owned).
    void SetCalcUnit(TCarecalcUnit* AUnit) { FCalcUnit = AUnit; }
    // The station's records the claims of a run share (not owned); none: the build reads
    // its own.
    void SetStationRecords(TClaimStationRecords* ARecords) { FStationRecords = ARecords; }
    int UnyoGyomuID() const { return FUnyoGyomuID; }

    // --- Checks ------------------------------------------------------------------------
    // Checks the second insurance kind against the public expenses: interactive, true
    // when the claim may have changed and is to be saved again; not interactive, true
    // (after a warning) when they disagree, false when they agree.
    bool CheckHokenSyurui2(bool AInteractive);
    // Whether the first, the second or either public expense is billed on the
    // insurer's side (social insurance only).
    bool IsKohiSeikyusaki();
    bool IsKohi1Seikyusaki();
    bool IsKohi2Seikyusaki();
    // Removes the second public expense from the claim and its detail lines.
    void ClearKohi2();
    // The nursing records' operation group and project (the first project of kind 10
    // of the host's operation groups); false when there is none.
    bool GetKangoUnyoID();

    // The nursing records' operation group and project (kept by GetKangoUnyoID) and the
    // office's visit-nursing organisation.
    int SvcKikanID() const { return FSvcKikanID; }
    void SetSvcKikanID(int AID) { FSvcKikanID = AID; }
    int KangoUnyoGroupID() const { return FUnyoGroupID; }
    int KangoUnyoProjectID() const { return FUnyoProjectID; }

    // --- Members, in their stored order --------------------------------------------
    TZXDate* const TaisyoNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXDate* const OLDTaisyoNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const JigyosyoID = KeyInsert(std::make_unique<TZXNumber>());
    TZXAutoNumber* const SeikyuNo = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const HokensyaNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KigoBango = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HonninKazokuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KyufuWariaiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokaKyufuWariai = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KohiFutanCD1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiFutanCD2 = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const KohiStartDate1 = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const KohiStartDate2 = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const SyokumuRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Tokki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinsinJyotai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyusyobyoNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KijyunKokujiSippeiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JinkoKokyukiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const KikanKanyuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyokusoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDateRange* const SijiKikan1 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const SijiKikan2 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const TokubetuSijiKikan1 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const TokubetuSijiKikan2 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const HomonDate = MemberInsert(std::make_unique<TZXDateRange>());
    TZXTime* const HomonSyuryoTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const HomonSyuryoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokaSyuryoNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SiboDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTime* const SiboTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const SiboBasyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiboHokaBasyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryoKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyujiiName = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SyujiiTyokkinHokokuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const JyohoTeikyoGaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSityosonName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JituNissu_Hoken = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JituNissu_Kohi1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JituNissu_Kohi2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GokeiHokenSeikyuKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GokeiHokenFutanKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GokeiKohiSeikyuKingaku1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GokeiKohiSeikyuKingaku2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GokeiFutanKingakuWariai = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const GengakuTaniKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const MenjyoYuyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const GengakuMenjyoValue = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Gokei_Kohi1FutanKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Gokei_Kohi2FutanKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Gokei_Biko = MemberInsert(std::make_unique<TZXText>());
    TZXTimeList* const HoumonDateInfoList = MemberInsert(
        std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZLHoumonDateInfo>()));
    TZXBoolean* const Tokki1_Hoka_Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki1_Hoka_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Tokki2_Hoka_Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki2_Hoka_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Tokki3_JyuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Tokki4_TokutiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki4_TokutiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Tokki5_KaigoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Tokki6_SienUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Tokki7_DoitubiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki7_DoitubiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Todofuken = MemberInsert(std::make_unique<TZXText>());
    TZXText* const StationCd = MemberInsert(std::make_unique<TZXText>());
    TZXList* const RyoyohiMeisaiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiMeisai>()));
    TZXDate* const IryoHknEventDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const IryoHknEventID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokensyaID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_SortIndex = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SeikyuKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SeikyuKekka = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const SaiSeikyuSaki_SeikyuNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const SaiSeikyuSaki_JigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SaiSeikyuSaki_SeikyuNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RiyosyaSeikyuUmu = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const SeisinSijiKikan1 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const SeisinSijiKikan2 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const SeisinTokubetuSijiKikan1 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const SeisinTokubetuSijiKikan2 = MemberInsert(std::make_unique<TZXDateRange>());
    TZXBoolean* const HomonAdressKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HomonAddress = MemberInsert(std::make_unique<TZXText>());
    // "2" visit-day rows (new claims); any other value the 31-character text.
    TZXText* const HomonDateSetKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CyojyusyojiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyunCyojyusyojiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const Tokki8_DoituKinkyuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki8_DoituKinkyuNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiGakkouName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiIryoKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Tokki9_TaiinSienUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki9_TaiinSienNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Tokki10_RenkeiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Tokki10_RenkeiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TStringList* const GaitoSippeiCodeList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const KigoBangoEda = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GakkouJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const GakkouTenKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const Tokki10_GAFUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const Tokki10_GAFTensu = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const Tokki10_GAFHanteiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const PrevJyohoTeikyoSanteiDate = MemberInsert(std::make_unique<TZXDate>());

    // The other station's visit days of the month (same-day emergency visits), not
    // stored.
    TZXTimeList* const TaHoumonDateInfoList = MemberInsert(
        std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZLHoumonDateInfo>()));

private:
    // The recipient's month of medical-insurance lines of the period from the host's
    // project, priced and summed; null when the read failed. Within a build (while a
    // TSavesHeld lives) the steps of one period share one read, which the build's end
    // lets go: the lines are the plans and actuals, which no step writes.
    const TZLKangoGekkanViewR* PricedMonth(TDateTime AFrom, TDateTime ATo);
    // The recipient's instruction documents of the period (the host's project), shared by
    // the steps of a build in the same way; null when the read failed.
    const TZLHKSijisyoView* Documents(TDateTime AFrom, TDateTime ATo);
    // Whether a line of the list is an emergency visit (care content 140 or 150) within
    // the period: note 8 has nothing to say of a period without one.
    static bool HasEmergencyVisit(const TZXList& ALines, TDateTime AFrom, TDateTime ATo);
    // The host context's operation groups; none when they are not at hand.
    static const TZXUnyoGroupCtrl* HostGroups();
    // The service month's public-expense master list, loaded once per claim (or once per
    // run, by the station's records).
    const TZLIryoKouhiListView& KouhiList();
    // The recipient's certificates the view names, from the station's records when they
    // were read ahead; false when the read failed.
    bool LoadCertificates(TZLIryoRiyosyaKouhiView& ACertificates) const;
    bool IsKohiNSeikyusaki(const TZXText& ACode);

    int FSvcKikanID = 0;
    int FUnyoGroupID = 0;
    int FUnyoProjectID = 0;
    int FUnyoGyomuID = 0;
    TCarecalcUnit* FCalcUnit = nullptr;
    TClaimStationRecords* FStationRecords = nullptr;
    QString FImportError;
    std::unique_ptr<TZLIryoKouhiListView> FKouhiList;
    const TZLIryoKouhiListView* FSharedKouhiList = nullptr;
    nursingclaims::ClaimShare FShare;
    bool FKogakuApplied = false;
    bool FKohi2Unneeded = false;
    // Set when the number a save asked for could not be read.
    bool FNumberingFailed = false;
    // The public-expense master could not be read for this claim (see KouhiList).
    bool FKouhiListFailed = false;
    // Set while a save that numbers the claim deletes the rows of its new key.
    bool FNumberedBySave = false;
    // The claim month of the key as the guard reads it.
    TZXNumber FGuardMonth;
    TRowWrites FRowWrites = TRowWrites::Together;
    std::unique_ptr<TZLKangoGekkanViewR> FPricedMonth;
    std::pair<TDateTime, TDateTime> FPricedPeriod;
    std::unique_ptr<TZLHKSijisyoView> FDocuments;
    std::pair<TDateTime, TDateTime> FDocumentsPeriod;
    // A step's save: made now, or left to the TSavesHeld that holds the saves.
    bool SaveStep();
    TSaves FSaves = TSaves::Held;
    bool FSavesHeld = false;
    bool FSaveAsked = false;
    // The TSavesHeld alive, and whether a step saved the claim within the outermost.
    int FBuilds = 0;
    bool FSavedInBuild = false;
};
