#pragma once

// The visit-nursing plan of one recipient and month: the plan with its problems and
// solutions, and the monthly report to the attending physician stored with it. Plan and
// report share one row of KANGO.訪問看護計画書; the problems and the report's visit days
// have a table each. A plan is saved by deleting every row of its recipient and history
// number and inserting them again, inside the caller's transaction; a new plan takes the
// recipient's highest history number plus one (no plan row can have it yet). Where the
// caller's database holds inserts back (db::WriteBehind), the rows are held.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "modules/nursing/plans/ZLHoumonDateBase.h"

#include <map>
#include <memory>
#include <vector>

class TZLKangoKeikakusyoListView;
class TZXLockingSQL;

// One visit day of a report. Layouts before 3 keep one kind per day in HoumonKbn,
// later ones any number of kinds in HoumonKbnList.
class TZLHoumonDate : public TZLHoumonDateBase {
    ZX_CLASS(TZLHoumonDate)
public:
    using TZLHoumonDateBase::TZLHoumonDateBase;

    // The mark, caption and short name of a visit kind "1" to "8"; empty for any
    // other text.
    static QString GetKbnMark(const QString& AKbn);
    static QString GetKbnCaption(const QString& AKbn);
    static QString GetKbnShortName(const QString& AKbn);

    TStringList* const HoumonKbnList = MemberInsert(std::make_unique<TStringList>());
};

// The report stored with a plan. It has no save or delete of its own: the plan's save
// and delete write and remove its columns and visit days.
class TZLKangoHokokusyo : public TZXBasic {
    ZX_CLASS(TZLKangoHokokusyo)
public:
    explicit TZLKangoHokokusyo(TObject* AOwner = nullptr);

    // The report columns of the plan row and the visit days of the open key: the day
    // strings of the plan month and the month before become one visit day per day of
    // those months, and every visit-day row adds its kind to the day of its date (a
    // day of its own for a date outside both months). True also without a row.
    bool LoadFromDB() override;

    // Adds one visit day per day of the month of AMonth, each with its character of
    // the day string as its kind ("0" days included).
    void SetHoumonKbnText(const QString& AText, TDateTime AMonth);
    // The 31-character day string of the month of AMonth: "0" for a day without visit
    // day or whose kind is empty, otherwise the first such day's kind.
    QString GetHoumonKbnText(TDateTime AMonth) const;

    TZLHoumonDate* HoumonDate(int AIndex) const;
    // The first visit day of that date, or none.
    TZLHoumonDate* FindHoumonDate(const TZXDate& ADate) const;
    TZLHoumonDate* FindHoumonDateByValue(TDateTime ADate) const;

    TZXBoolean* const HokokusyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const SakuseisyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXText* const ByojyoKeika = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KangoRihaNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KateiKaigoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXTimeList* const HoumonDateList =
        MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZLHoumonDate>()));
    TZXText* const EiseiZairyoName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoHindo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoSiyoryo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoHenkoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoHenkoNaiyo = MemberInsert(std::make_unique<TZXText>());
    // "1" none, "2" used.
    TZXText* const EiseiZairyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const OtherTantosya = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSaki = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const JyohoTeikyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const SakuseisyaSikakuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXSyokuinID* const SakuseisyaCD2 = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const SakuseisyaSikakuID2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GafHanteiAtai = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const GafHanteiDate = MemberInsert(std::make_unique<TZXDate>());
};

// One problem line of a plan, numbered within its plan's list.
class TZLMondaiten : public TZXBasic {
    ZX_CLASS(TZLMondaiten)
public:
    explicit TZLMondaiten(TObject* AOwner = nullptr);

    TZXAutoNumber* const MondaiNo = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const Hiduke = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Mondaiten = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Kaiketusaku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Hyoka = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DateKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const Kikan = MemberInsert(std::make_unique<TZXDateRange>());
};

// The plan. Its open key gives the recipient, history number, plan month and the
// operation group and project.
class TZLKangoKeikakusyo : public TZXBasic {
    ZX_CLASS(TZLKangoKeikakusyo)
public:
    explicit TZLKangoKeikakusyo(TObject* AOwner = nullptr);

    // The plan row with the names of its recipient and authors, its problems in their
    // order and its report. A missing row is no failure: everything stays cleared.
    bool LoadFromDB() override;
    // Adds the plan's problem rows in their order: what an entry of a list view read with
    // whole rows lacks of the plan (besides the report's visit-day rows). False when the
    // read failed.
    bool LoadProblems();
    // Takes a new history number when it has none, deletes the plan's rows (under a
    // number it has just drawn no plan row can have it: the problems and visit days
    // are deleted where one read finds any) and
    // inserts the plan row, its problems and the report's visit days; false at the
    // first failed statement (the caller rolls back).
    bool SaveToDB() override;
    // The rows of the plan's recipient and history number in the three tables.
    bool DeleteDB() override;

    TZLMondaiten* Mondaiten(int AIndex) const;
    // The layout version as a number; 0 for a text that is not one.
    int YosikiNo() const;

    // The template file of the plan, of the plan with its consent section and of the
    // report, chosen by the form kind, the layout version and the hygiene flag (the
    // plan's for the plan, the report's for the report); empty for a form kind other
    // than "1", "2" and "3".
    QString GetTemplateFileName() const;
    QString GetDouiTemplateFileName() const;
    QString GetHokokusyoTemplateFileName() const;

    TZXDate* const CPrevMonthDate = KeyInsert(std::make_unique<TZXDate>());
    // "1" the visit records, "2" the monthly schedule.
    TZXText* const CJissekiGetKbn = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const CJissekiDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    // "1" care insurance, "2" medical insurance, "3" medical psychiatric.
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const SakuseisyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const NinteiNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RihaMokuhyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const DouiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const DouiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXList* const MondaitenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLMondaiten>()));
    TZLKangoHokokusyo* const ZLKangoHokokusyo = MemberInsert(std::make_unique<TZLKangoHokokusyo>(this));
    // The layout version: "2" and up the newer layouts, anything else the earliest.
    TZXText* const YosikiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const HyokaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const HyokaSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const HyokaSakuseisyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    // "1" none, "2" used.
    TZXText* const EiseiZairyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoSyotiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoSyurui = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiseiZairyoHituyoryo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const OtherTantosya = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SakuseisyaSikakuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXSyokuinID* const SakuseisyaCD2 = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const SakuseisyaSikakuID2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const HoumonYoteiMemo = MemberInsert(std::make_unique<TZXText>());

    // Set (by what draws the history number for a save) when the problem and visit-day
    // tables are known to hold no row of the recipient under the number drawn: the save
    // then does not look for rows to remove there. Cleared when the save ends.
    bool NoChildRowsUnderNewNumber = false;

private:
    friend class TZLKangoKeikakusyoListView;

    // Clears the report and reads the plan (of a row whose recipient the master has) and
    // the report (of a stored row) from the current row of a select of the plan table
    // with the names joined as the load joins them. False when the report's clearing
    // failed.
    bool ReadRow(TZXLockingSQL& ASql, bool AStored, bool ARecipient);

    // While a save draws the history number.
    bool FDrawsNumber = false;
};

// A recipient's plans, newest month first, as the main screen lists them and the entry
// screen searches them. Entries carry the plan row's list columns only: no problems,
// visit days, hygiene materials or report texts.
class TZLKangoKeikakusyoListView : public TZXBasic {
    ZX_CLASS(TZLKangoKeikakusyoListView)
public:
    explicit TZLKangoKeikakusyoListView(TObject* AOwner = nullptr);

    // The plans of the open key's recipient, of its month when set, within the month
    // range and report condition, and (with group and project set) those without a
    // project and those of this project.
    bool LoadFromDB() override;

    TZLKangoKeikakusyo* Keikakusyo(int AIndex) const;
    // The first plan of the list with that history number, or none.
    TZLKangoKeikakusyo* FindByRirekiNO(int ARirekiNO) const;

    // "2" with report, "1" without; empty: any.
    TZXText* const CHokokusyoUmu = KeyInsert(std::make_unique<TZXText>());
    // 2: by month, report date and history number; anything else by month and number.
    TZXNumber* const COrder = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const CTaisyoTukiRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const KangoKeikakusyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoKeikakusyo>()));
    // Set: each entry is its row whole, plan and report, as the plan's load reads it,
    // without the problems (LoadProblems) and the report's visit-day rows; for a copy of
    // the plans, which takes no visit days.
    bool WholeRows = false;
    // The plans of these recipients, in place of the open key's one (a run reading the
    // month of many recipients at once), each with its recipient in its key; none: the
    // key's recipient.
    void SetRecipients(const QStringList& ARecipients) { FRecipients = ARecipients; }

private:
    QStringList FRecipients;
};

// The recipient's highest history number plus one (1 for the first plan); 0 when the
// lookup failed (shown).
int fGetNewKeikakuRirekiNO(TZLKangoKeikakusyo& APlan);
// The largest history number of each recipient's rows in the problem and visit-day tables
// (one read for them all) into ALargest; a recipient without rows there is left out. False
// when the read failed.
bool fLoadLargestChildRirekiNOs(const QStringList& ARecipients, std::map<QString, int>& ALargest);
// The problems of the plans (each under its key's recipient and history number, none of
// them read yet) read at once, into each plan's list in the order LoadProblems gives. False
// when the read failed.
bool pLoadProblemsOf(const std::vector<TZLKangoKeikakusyo*>& APlans);

// Loads the recipient's latest plan of AMonth (yyyymm) or before, of no project or of
// the key's project, with a history number of at most ALimit when ALimit > 0. Without
// such a plan the history number is null and the plan loads empty.
bool fLoadLatestKeikakusyo(TZLKangoKeikakusyo& APlan, int AMonth, int ALimit);
// Loads the recipient's latest plan of that operation group and project.
bool fLoadLatestKeikakusyoByProject(TZLKangoKeikakusyo& APlan, int AGroup, int AProject);

// Copies the report of the recipient's previous plan with a report (of the plan's group
// and project) into the plan's report: for a new plan the newest one of its month or
// before, otherwise the newest one of an earlier month or of the same month with a lower
// history number. Each of the four report texts is taken where the earlier one is not
// empty; the hygiene flag always, and the hygiene texts where it is "2". AFound tells
// whether there was one. False when a read failed.
bool pCopyPrevHokokusyo(TZLKangoKeikakusyo& APlan, bool& AFound);

// Sets NinteiNo to the latest care-need certification whose validity overlaps the plan
// month; null when there is none. False when the lookup failed.
bool pSetKeikakuNinteiNo(TZLKangoKeikakusyo& APlan);

// The form kind the recipient's usage of the plan month and project gives: "2" when the
// period that ends last is a home-visit nursing status period, "1" otherwise (a care
// movement wins on equal ends; no period: "1"). False when the lookup failed.
bool fGetSyosikiKbn(TZLKangoKeikakusyo& APlan, QString& AKind);
