#pragma once

// A day-service month loaded in one pass: the visit rows of a period, their items and
// case-record contents (one statement each, matched to their entries in memory), and the
// recipient's monthly plan charges as charge lines of content kind "999". Saving writes
// every entry again. Two views share the work: the recipient view (one recipient at one
// organisation, with the totals of its plan and actual sides) and the search view (every
// recipient's visits that match its conditions, for an office's day).
//
// The caller sets the calculation unit, the open key (recipient, organisation with its
// resource and office codes, month or date range), the period kind and the filters, then
// loads; transactions belong to the caller.

#include "plans/schedules/DayServiceSchedule.h"
#include "plans/schedules/MonthView.h"

class TZDGekkanView : public schedules::MonthView {
    ZX_CLASS(TZDGekkanView)
public:
    explicit TZDGekkanView(TObject* AOwner = nullptr);

    TZXBoolean* CRyokinJogai() const { return FRyokinJogai; }        // charges neither loaded nor saved
    TZXNumber* CJigyosyoCD() const { return FJigyosyoCD; }           // office filter
    TZXNumber* CSigenCD() const { return FSigenCD; }                 // resource filter
    TZXBoolean* CJissiNomi() const { return FJissiNomi; }            // only done and unplanned actuals
    TZXBoolean* CYoteigaiJisseki() const { return FYoteigaiJisseki; }  // unplanned actuals as done visits
    int KikanKbn = 1;  // 1 the month of the key's month date, 2 the key's date range

    TCarecalcHknTimeList* GekkanTimeList() const { return Lines(); }
    TZDGekkanTime* Entry(int Index) const;

    // The first entry of the recipient (stored form), SEQ and plan date; none when none.
    TZDGekkanTime* FindGekkanTime(const QString& RiyosyaID, int Seq, TDateTime Date) const;
    // Builds the plan, unplanned, actual and charge lists and their totals.
    void MakeSyukeiList();

protected:
    // The organisation (or office and resource) and period conditions, bound.
    void AddScope(schedules::StatementText& Statement) const override;
    QString RecipientSchema() const override { return QStringLiteral("DAY"); }
    bool CancelledIsActual() const override { return true; }
    bool IsDateRange() const override { return KikanKbn == 2; }
    bool ChargesExcluded() const override { return FRyokinJogai->Value(); }
    bool OnlyActuals() const override { return FJissiNomi->Value(); }
    bool UnplannedAsDone() const override { return FYoteigaiJisseki->Value(); }
    int ReadViewColumns(schedules::VisitEntry& Entry, const db::Query& Row) override;
    // The case-record contents of the loaded visits.
    bool LoadOwnLines(db::Query& Query) override;
    bool FinishLoad(db::Query& Query) override;
    // The case-record main rows of the period's visits take their visits' stamps, in one go.
    bool WritePeriodRows(db::Query& Query) override;
    virtual bool IsSearchView() const { return false; }
    bool NumbersNewEntries() const override { return !IsSearchView(); }
    bool ReplacesPeriod() const override { return !IsSearchView(); }
    bool KeepsLoadedScope() const override { return !IsSearchView(); }

private:
    TZXBoolean* FRyokinJogai;
    TZXBoolean* FYoteigaiJisseki;
    TZXBoolean* FJissiNomi;
    TZXNumber* FJigyosyoCD;
    TZXNumber* FSigenCD;
};

// One recipient's month (or date range) at one organisation.
class TZDGekkanViewR : public schedules::RecipientMonthView<TZDGekkanView> {
    ZX_CLASS(TZDGekkanViewR)
public:
    explicit TZDGekkanViewR(TObject* AOwner = nullptr);
};

// Every recipient's visits matching the conditions; saved without deleting first.
class TZDGekkanViewT : public TZDGekkanView {
    ZX_CLASS(TZDGekkanViewT)
public:
    explicit TZDGekkanViewT(TObject* AOwner = nullptr);
    ~TZDGekkanViewT() override;

    TZXText* CTikiCD() const { return FTikiCD; }            // the recipients' area; empty any
    // With CRirekiKbn "1": the usage history's kinds; empty any. Without it they are not read.
    TZXText* CRiyoKbnCD() const { return FRiyoKbnCD; }
    TZXText* CKensakuKbnCD() const { return FKensakuKbnCD; }
    // "1": only recipients whose usage history has the organisation in the month.
    TZXText* CRirekiKbn() const { return FRirekiKbn; }
    // Empty any; "9" done or unplanned actuals; otherwise that exact status.
    TZXText* CJissiJokyo() const { return FJissiJokyo; }
    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }  // one recipient; empty all
    TZXDate* CTeikyoDate() const { return FTeikyoDate; }     // one provision date; null any

protected:
    bool AddSelectSQL(schedules::StatementText& Statement) override;
    bool IsSearchView() const override { return true; }

private:
    TZXText* FTikiCD;
    TZXText* FRiyoKbnCD;
    TZXText* FKensakuKbnCD;
    TZXText* FRirekiKbn;
    TZXText* FJissiJokyo;
    TZXRiyosyaID* FRiyosyaID;
    TZXDate* FTeikyoDate;
};
