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

#include "framework/business/schedules/DayServiceSchedule.h"

#include <QHash>

namespace schedules {
class MonthCharges;
class StatementText;
}

class TZDGekkanView : public TZXBasic {
    ZX_CLASS(TZDGekkanView)
public:
    explicit TZDGekkanView(TObject* AOwner = nullptr);
    ~TZDGekkanView() override;

    TZXBoolean* CRyokinJogai() const { return FRyokinJogai; }        // charges neither loaded nor saved
    TZXNumber* CJigyosyoCD() const { return FJigyosyoCD; }           // office filter
    TZXNumber* CSigenCD() const { return FSigenCD; }                 // resource filter
    TZXBoolean* CJissiNomi() const { return FJissiNomi; }            // only done and unplanned actuals
    TZXBoolean* CYoteigaiJisseki() const { return FYoteigaiJisseki; }  // unplanned actuals as done visits
    int KikanKbn = 1;  // 1 the month of the key's month date, 2 the key's date range

    TCarecalcHknTimeList* GekkanTimeList() const { return FGekkanTimeList.get(); }
    TCarecalcHknTimeList* YoteiList() const { return FYoteiList.get(); }
    TCarecalcHknTimeList* JissekiList() const { return FJissekiList.get(); }
    TCarecalcHknTimeList* YoteigaiList() const { return FYoteigaiList.get(); }
    TCarecalcHknTimeList* RyokinList() const { return FRyokinList.get(); }
    TZDGekkanTime* Entry(int Index) const;

    TCarecalcUnit* CalcUnit() const { return FCalcUnit; }
    void SetCalcUnit(TCarecalcUnit* Value);

    bool LoadFromDB() override;
    bool SaveToDB() override;

    // The first entry of the recipient (stored form), SEQ and plan date; none when none.
    TZDGekkanTime* FindGekkanTime(const QString& RiyosyaID, int Seq, TDateTime Date) const;
    // The largest stored SEQ of the recipient in the view's period; 0 when none, 1 when it
    // cannot be read.
    int GetMaxSEQ();
    // The same, false (after the message) when it cannot be read.
    bool ReadMaxSEQ(int& Seq);
    // Builds the plan, unplanned, actual and charge lists and their totals.
    void MakeSyukeiList();

    // The first and last day of the view's period.
    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

protected:
    // The select of the visit rows; false when there is nothing to load.
    virtual bool SetSelectSQL(schedules::StatementText& Statement) = 0;
    // The organisation (or office and resource) and period conditions, bound.
    virtual void SetWhereKikan(schedules::StatementText& Statement);
    bool HasFilter() const { return !FJigyosyoCD->IsNull() || !FSigenCD->IsNull(); }
    virtual bool IsSearchView() const { return false; }
    // The charge rows of the view's recipient, organisation (or office and resource) and period.
    schedules::MonthCharges Charges() const;

private:
    bool LoadItems(db::Query& Query);
    bool LoadContents(db::Query& Query);
    void IndexEntry(TZDGekkanTime* Entry);
    static QString EntryKey(const QString& RiyosyaID, int Seq, TDateTime Date);

    TZXBoolean* FRyokinJogai;
    TZXBoolean* FYoteigaiJisseki;
    TZXBoolean* FJissiNomi;
    TZXNumber* FJigyosyoCD;
    TZXNumber* FSigenCD;
    std::unique_ptr<TCarecalcHknTimeList> FGekkanTimeList;
    std::unique_ptr<TCarecalcHknTimeList> FYoteiList;
    std::unique_ptr<TCarecalcHknTimeList> FJissekiList;
    std::unique_ptr<TCarecalcHknTimeList> FYoteigaiList;
    std::unique_ptr<TCarecalcHknTimeList> FRyokinList;
    TCarecalcUnit* FCalcUnit = nullptr;
    // The entries by recipient, SEQ and date while a load matches rows to them.
    QHash<QString, TZDGekkanTime*> FIndex;
};

// One recipient's month (or date range) at one organisation.
class TZDGekkanViewR : public TZDGekkanView {
    ZX_CLASS(TZDGekkanViewR)
public:
    explicit TZDGekkanViewR(TObject* AOwner = nullptr);

    // The base load, then the calculation recipient reloaded for the key and the totals.
    bool LoadFromDB() override;
    // Deletes the recipient's rows of the period (and its charges unless excluded).
    bool DeleteDB() override;

protected:
    bool SetSelectSQL(schedules::StatementText& Statement) override;
};

// Every recipient's visits matching the conditions; saved without deleting first.
class TZDGekkanViewT : public TZDGekkanView {
    ZX_CLASS(TZDGekkanViewT)
public:
    explicit TZDGekkanViewT(TObject* AOwner = nullptr);
    ~TZDGekkanViewT() override;

    // Empty any; "9" done or unplanned actuals; otherwise that exact status.
    TZXText* CJissiJokyo() const { return FJissiJokyo; }
    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }  // one recipient; empty all
    TZXDate* CTeikyoDate() const { return FTeikyoDate; }     // one provision date; null any

protected:
    bool SetSelectSQL(schedules::StatementText& Statement) override;
    bool IsSearchView() const override { return true; }

private:
    TZXText* FJissiJokyo;
    TZXRiyosyaID* FRiyosyaID;
    TZXDate* FTeikyoDate;
};
