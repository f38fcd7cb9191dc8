#pragma once

// A home-help month (or period) loaded in one pass: the visit rows with their items and
// helpers in charge (one statement each, matched to their entries in memory), completed by
// the daily lines of period contents and the recipient's monthly plan charges (content kind
// "999"), then divided into plan, actual, unplanned and charge lists with their totals.
// Three kinds share the work: the recipient view (one recipient at an organisation), the
// helper view (the visits of one helper of an operation group) and the provision-list view
// (an operation group's visits filtered by area, use, helper, status, date and recipient).
//
// The caller sets the calculation unit, the open key (recipient, organisation with its
// resource and office codes, month or date range) and the conditions, then loads; the
// transactions belong to the caller.

#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/schedules/MonthView.h"

class TSeikyuInfo;

class TZPGekkanView : public schedules::MonthView {
    ZX_CLASS(TZPGekkanView)
public:
    explicit TZPGekkanView(TObject* AOwner = nullptr);

    TZXBoolean* COption() const { return FOption; }
    TZXNumber* CJigyosyoCD() const { return FJigyosyoCD; }
    TZXNumber* CSigenCD() const { return FSigenCD; }
    TZXBoolean* CJissekiOnly() const { return FJissekiOnly; }
    TZXText* CRiyoJokyo() const { return FRiyoJokyo; }  // provision-list view only; else none
    TZXBoolean* CHelperBetu() const { return FHelperBetu; }
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    TStringList* CKikanList() const { return FKikanList; }
    TZXBoolean* CNoRyokin() const { return FNoRyokin; }
    TZXBoolean* CYoteigaiToJisseki() const { return FYoteigaiToJisseki; }
    int KikanMode = 1;  // 1 the month of the key's month date, 2 the key's date range

    TCarecalcHknTimeList* GekkanList() const { return Lines(); }
    TZPGekkanTime* Entry(int Index) const;

    // Entries made from here on carry the transport cost of their helper lines (the claim
    // and charge side); set before loading.
    void UseKoutuhiLines();

    // The plan, unplanned, actual and charge lists and their totals.
    void SetSyukeiLists();

protected:
    // The period and organisation conditions every statement shares, bound.
    void AddCommonWhere(bool LeadingAnd, schedules::StatementText& Statement) const;
    void AddScope(schedules::StatementText& Statement) const override { AddCommonWhere(false, Statement); }
    QString RecipientSchema() const override { return QStringLiteral("HELPER"); }
    bool CancelledIsActual() const override { return false; }
    bool IsDateRange() const override { return KikanMode == 2; }
    bool ChargesExcluded() const override { return FNoRyokin->Value(); }
    bool OnlyActuals() const override { return FJissekiOnly->Value(); }
    bool UnplannedAsDone() const override { return FYoteigaiToJisseki->Value(); }
    // The provision list needs a group.
    bool CanLoad() const override { return !(IsProvisionList() && FUnyoGroupCD->IsNull()); }
    int ReadViewColumns(schedules::VisitEntry& Entry, const db::Query& Row) override;
    // The monthly additions of the recipient, then the helpers of the loaded visits.
    bool LoadOwnLines(db::Query& Query) override;
    bool FinishLoad(db::Query& Query) override;
    bool NumbersNewEntries() const override { return !IsProvisionList(); }
    bool ReplacesPeriod() const override { return !IsProvisionList() && !IsHelperView(); }
    bool SavesCharges() const override { return !ChargesExcluded() && ReplacesPeriod(); }
    // The monthly additions: made again from the recipient's settings at every load.
    bool IsNotSaved(const schedules::VisitEntry& Entry) const override;
    virtual bool IsHelperView() const { return false; }
    virtual bool IsProvisionList() const { return false; }
    void CreateRiyoJokyo();

private:
    // The monthly additions the recipient is registered for (from April 2012): one line per
    // month or per day by the item's calculation method.
    bool AddMonthlyLines(db::Query& Query);
    // The organisations of the operation group (helper view only); empty: any.
    bool GroupOrganisations(db::Query& Query, QList<int>& Codes);
    TZPGekkanTime* AddMonthlyLine(const TSeikyuInfo& Setting, TDateTime Date, const QString& Kind);
    bool LoadHelpers(db::Query& Query);
    bool ByBranch() const { return FHelperBetu->Value() && IsHelperView(); }

    TZXBoolean* FOption;
    TZXNumber* FJigyosyoCD;
    TZXNumber* FSigenCD;
    TZXBoolean* FJissekiOnly;
    TZXText* FRiyoJokyo = nullptr;
    TZXBoolean* FHelperBetu;
    TZXNumber* FUnyoGroupCD;
    TStringList* FKikanList;
    TZXBoolean* FNoRyokin;
    TZXBoolean* FYoteigaiToJisseki;
};

// One recipient's month at one organisation (or the organisations of an office or resource).
class TZPGekkanViewR : public schedules::RecipientMonthView<TZPGekkanView> {
    ZX_CLASS(TZPGekkanViewR)
public:
    explicit TZPGekkanViewR(TObject* AOwner = nullptr);
};

// The visits of one helper of an operation group, one entry per visit or per helper line;
// every entry priced with the recipient record of the first entry at care level code 7.
class TZPGekkanViewH : public TZPGekkanView {
    ZX_CLASS(TZPGekkanViewH)
public:
    explicit TZPGekkanViewH(TObject* AOwner = nullptr);
    TZXText* CHelperCD() const { return FHelperCD; }
    TZXText* CDataKbn() const { return FDataKbn; }  // "1" plan lines, "2" actual lines, empty both
    TZPGekkanTimeH* EntryH(int Index) const;
    bool LoadFromDB() override;

protected:
    bool AddSelectSQL(schedules::StatementText& Statement) override;
    bool IsHelperView() const override { return true; }

private:
    TZXText* FHelperCD;
    TZXText* FDataKbn;
};

// An operation group's visits matching the conditions; saved without deleting first.
class TZPGekkanViewT : public TZPGekkanView {
    ZX_CLASS(TZPGekkanViewT)
public:
    explicit TZPGekkanViewT(TObject* AOwner = nullptr);
    TZXText* CTikiCD() const { return FTikiCD; }
    TZXText* CRiyoKbnCD() const { return FRiyoKbnCD; }
    TZXText* CKensakuKbnCD() const { return FKensakuKbnCD; }
    TZXText* CJissiJokyo() const { return FJissiJokyo; }  // "1".."4", "9" done or unplanned; empty any
    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }
    TZXText* CHelperCD() const { return FHelperCD; }
    TZXDate* CTeikyoDate() const { return FTeikyoDate; }

protected:
    bool AddSelectSQL(schedules::StatementText& Statement) override;
    bool IsProvisionList() const override { return true; }

private:
    TZXText* FTikiCD;
    TZXText* FRiyoKbnCD;
    TZXText* FKensakuKbnCD;
    TZXText* FJissiJokyo;
    TZXRiyosyaID* FRiyosyaID;
    TZXText* FHelperCD;
    TZXDate* FTeikyoDate;
};
