#pragma once

// One recipient's home-care (or visit-nursing) usage plan of a month or a date range: the
// plan lines with their performed side, the unplanned actuals, the welfare-equipment rentals
// of the month, the allocation priorities of the organisations (plan and actuals) and
// whether the month is kept outside benefit management. Loaded from the schema HOMECARE, or
// KANGO for visit nursing (LoadFromKango); saved back as a whole: the period's rows are
// deleted and every entry written again. Transactions belong to the caller.

#include "framework/business/schedules/HomeCareSchedule.h"

#include <QHash>

namespace schedules {
class StatementText;
}

// An organisation at one rank of the allocation priority: its open key's organisation.
class TZKWarifuriYusen : public TZXBasic {
    ZX_CLASS(TZKWarifuriYusen)
public:
    explicit TZKWarifuriYusen(TObject* AOwner = nullptr);
};

class TZKGekkanViewR : public TZXBasic {
    ZX_CLASS(TZKGekkanViewR)
public:
    explicit TZKGekkanViewR(TObject* AOwner = nullptr);
    ~TZKGekkanViewR() override;

    TZXNumber* CJigyosyoCD() const { return FJigyosyoCD; }        // office filter
    TZXNumber* CSigenCD() const { return FSigenCD; }              // resource filter
    int CKikanMode = 1;  // 1 the month of the key's month date, 2 the key's date range
    TZXText* CHokenKyufuKbn() const { return FHokenKyufuKbn; }    // benefit-class filter
    TZXNumber* CKikanCD() const { return FKikanCD; }              // organisation filter
    TZXBoolean* CYoteiGaiJisseki() const { return FYoteiGaiJisseki; }  // unplanned actuals as done visits
    TStringList* CKikanCDList() const { return FKikanCDList; }    // organisations filter
    TStringList* CKyufuKanriGaiList() const { return FKyufuKanriGaiList; }  // organisations of the flag
    QString SchemaName = QStringLiteral("HOMECARE");

    TCarecalcHknTimeList* GekkanTimeList() const { return FGekkanTimeList.get(); }
    TZKGekkanTime* Entry(int Index) const;
    TZXList* WarifuriYusenList() const { return FWarifuriYusenList.get(); }
    TZXList* WarifuriYusenJissekiList() const { return FWarifuriYusenJissekiList.get(); }
    TZXBoolean* KyufuKanriGai() const { return FKyufuKanriGai; }
    // Appends an organisation at the next rank of a priority list.
    static void AddYusen(TZXList& List, int KikanCD);

    TCarecalcUnit* CalcUnit() const { return FGekkanTimeList->CalcUnit(); }
    void SetCalcUnit(TCarecalcUnit* Value) { FGekkanTimeList->SetCalcUnit(Value); }

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // The load from the visit-nursing schema; the schema name is kept as it was.
    bool LoadFromKango();

    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

private:
    // The recipient and period on the table of alias A with its date column.
    void AddPeriod(schedules::StatementText& Statement, const QString& DateColumn) const;
    // The recipient, period and filter conditions on a line table of alias A with its date
    // column (with the organisation table C joined when WithOrganisation).
    void AddConditions(schedules::StatementText& Statement, const QString& DateColumn, bool WithOrganisation) const;
    // The recipient, period and resource on an item table, which has no organisation or
    // benefit kind: the other filters reach the items through the lines they belong to.
    void AddItemConditions(schedules::StatementText& Statement, const QString& DateColumn) const;
    QString FromTables(const QString& Table) const;
    bool LoadPlanLines(db::Query& Query);
    bool LoadPlanItems(db::Query& Query);
    bool LoadUnplanned(db::Query& Query);
    bool LoadUnplannedItems(db::Query& Query);
    bool LoadRentals(db::Query& Query);
    bool LoadYusen(db::Query& Query, const QString& Table, TZXList& List);
    bool LoadKyufuKanriGai(db::Query& Query);
    // The short-stay days of the month from the usage history, less the days away in
    // hospital or overnight, with the month's care-plan items and the facility additions.
    void FillShortStayDays(db::Query& Query);
    bool SaveYusen(db::Query& Query, const QString& Table, const TZXList& List);
    bool SaveKyufuKanriGai(db::Query& Query);
    bool DeleteMonthRows(db::Query& Query, const QString& Table, const QString& Condition,
                         const std::function<void(db::Query&)>& Bind);
    // The organisation codes of the flag's statements.
    QList<int> KyufuKanriGaiOrganisations() const;
    TZKGekkanTime* NewEntry();

    TZXNumber* FJigyosyoCD;
    TZXNumber* FSigenCD;
    TZXText* FHokenKyufuKbn;
    TZXNumber* FKikanCD;
    TZXBoolean* FYoteiGaiJisseki;
    TStringList* FKikanCDList;
    TStringList* FKyufuKanriGaiList;
    TZXBoolean* FKyufuKanriGai;
    std::unique_ptr<TCarecalcHknTimeList> FGekkanTimeList;
    std::unique_ptr<TZXList> FWarifuriYusenList;
    std::unique_ptr<TZXList> FWarifuriYusenJissekiList;
};
