#pragma once

// One recipient's home-care (or visit-nursing) usage plan of a month or a date range: the
// plan lines with their performed side, the unplanned actuals, the welfare-equipment rentals
// of the month, the allocation priorities of the organisations (plan and actuals) and
// whether the month is kept outside benefit management. Loaded from the schema HOMECARE, or
// KANGO for visit nursing (LoadFromKango); saved back as a whole: the period's rows are
// deleted and every entry written again. Transactions belong to the caller.

#include "framework/core/ZXRecordGuard.h"
#include "plans/schedules/HomeCareSchedule.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>

namespace schedules {
class StatementText;
}

// An organisation at one rank of the allocation priority: its open key's organisation.
class TZKWarifuriYusen : public TZXBasic {
    ZX_CLASS(TZKWarifuriYusen)
public:
    explicit TZKWarifuriYusen(TObject* AOwner = nullptr);
};

// The units of one period of the month: within the limit, outside it and over it (plan _Y
// and actual _J each), and unplanned. The screens that show a month fill and read them.
class TZKKikanBetuSyukei : public TZXBasic {
    ZX_CLASS(TZKKikanBetuSyukei)
public:
    explicit TZKKikanBetuSyukei(TObject* AOwner = nullptr);

    TZXNumber* const GendoNai_Y = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GendoNai_J = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GendoGai_Y = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GendoGai_J = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Cyoka_Y = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Cyoka_J = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const YoteiGai = MemberInsert(std::make_unique<TZXNumber>());
};

// A display row of a month screen. The view only carries it: the screens that fill rows
// give the values their meaning; every value is cleared and copied with the row.
class TRowData : public TZXData {
    ZX_CLASS(TRowData)
public:
    explicit TRowData(TObject* AOwner = nullptr);

    TZXText* const Text1 = MemberInsert(std::make_unique<TZXText>());
    TZXTimeRange* const TimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    TZXText* const Text2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text4 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text5 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text6 = MemberInsert(std::make_unique<TZXText>());
    TZXKikanID* const KikanID = MemberInsert(std::make_unique<TZXKikanID>());
    TZXText* const Text7 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text8 = MemberInsert(std::make_unique<TZXText>());
    TZXTime* const Time = MemberInsert(std::make_unique<TZXTime>());
    TZXNumber* const Number1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Number2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Text9 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text10 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text11 = MemberInsert(std::make_unique<TZXText>());
    TStringList* const Strings = MemberInsert(std::make_unique<TStringList>());
};

class TZKGekkanViewR : public TZXBasic {
    ZX_CLASS(TZKGekkanViewR)
public:
    explicit TZKGekkanViewR(TObject* AOwner = nullptr);
    ~TZKGekkanViewR() override;

    // Flags, texts and numbers the callers keep with the view: no operation of the view
    // reads them. The C ones are key members (kept by a load, reset by ClearAll), the
    // numbers are content (reset by a load); all are copied by Assign.
    TZXBoolean* CFlag1() const { return FFlag1; }
    TZXBoolean* CFlag2() const { return FFlag2; }
    TZXText* CText1() const { return FText1; }
    TZXText* CText2() const { return FText2; }
    TZXNumber* Suti1() const { return FSuti[0]; }
    TZXNumber* Suti2() const { return FSuti[1]; }
    TZXNumber* Suti3() const { return FSuti[2]; }
    TZXNumber* Suti4() const { return FSuti[3]; }
    TZXNumber* Suti5() const { return FSuti[4]; }
    TZXNumber* Suti6() const { return FSuti[5]; }
    TZXNumber* Suti7() const { return FSuti[6]; }
    TZXNumber* Suti8() const { return FSuti[7]; }
    TZXNumber* Suti9() const { return FSuti[8]; }
    // The display rows (TRowData) and the per-period totals (TZKKikanBetuSyukei) of the
    // screens that show the month; the view's own operations leave them empty.
    TZXList* RowDataList() const { return FRowDataList; }
    TZXList* KikanBetuSyukeiList() const { return FKikanBetuSyukeiList; }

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
    // A view that is only read (a build that prices the month and never writes it): its
    // load notes no version of the rows against other workstations' saves, which would
    // cost a read of every table of the period, and its save and delete are refused.
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool ReadOnly() const { return FReadOnly; }
    // A read-only view may read the lines of several recipients at once (a run's read
    // ahead): the listed recipients stand in for the key's one in every statement, each
    // line keeping its own recipient. Empty: the key's recipient.
    void SetRecipients(const QStringList& Value) { FRecipients = Value; }
    // The load from the visit-nursing schema; the schema name is kept as it was.
    bool LoadFromKango();

    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

protected:
    // Whether a load, save and delete take in the rest of the month beside the plan and
    // actual lines with their items: the rentals, the actual side aligned to each line's
    // status, the allocation priorities, the flag outside benefit management and the
    // short-stay days. A view that keeps the lines only answers false.
    virtual bool KeepsWholeMonth() const { return true; }
    // Conditions added to every statement on a line table of alias A (the selects of the
    // lines and the deletes of the lines and their items), after the view's own filters.
    virtual void AddLineRestriction(schedules::StatementText& /*Statement*/) const {}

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
    // Reads the month's lines of a table with their recipients' names, making an entry
    // of each and handing it to ARead while the query stands on its row.
    bool LoadLines(db::Query& Query, const QString& ATable, const QString& ADateColumn, const QString& AOrder,
                   const std::function<void(TZKGekkanTime*)>& ARead);
    bool LoadPlanItems(db::Query& Query);
    bool LoadUnplanned(db::Query& Query);
    bool LoadUnplannedItems(db::Query& Query);
    // The columns of an items table: its date, start time and branch, which with the
    // recipient, resource and kind key a row to its entry, and its item code.
    struct ItemColumns {
        QString Table;
        QString Date;
        QString Start;
        QString EdaNO;
        QString Code;
    };
    // Reads the items table's rows of the month onto the entries of AIndex by their key,
    // handing each match and its item code to AAdd.
    bool LoadItems(db::Query& Query, const ItemColumns& AColumns, const QHash<QString, TZKGekkanTime*>& AIndex,
                   const std::function<void(TZKGekkanTime&, const QString&, const db::Query&)>& AAdd);
    bool LoadRentals(db::Query& Query);
    bool LoadYusen(db::Query& Query, const QString& Table, TZXList& List);
    bool LoadKyufuKanriGai(db::Query& Query);
    // The short-stay days of the month from the usage history, less the days away in
    // hospital or overnight, with the month's care-plan items and the facility additions.
    void FillShortStayDays(db::Query& Query);
    bool SaveYusen(db::Query& Query, const QString& Table, const TZXList& List);
    bool SaveKyufuKanriGai(db::Query& Query);
    // The rows of the view's period and month, as DeleteDB deletes them.
    bool DeleteStoredRows();
    bool DeleteMonthRows(db::Query& Query, const QString& Table, const QString& Condition,
                         const std::function<void(db::Query&)>& Bind);
    // The organisation codes of the flag's statements.
    QList<int> KyufuKanriGaiOrganisations() const;
    TZKGekkanTime* NewEntry();
    // What a loaded view's save and delete are held by against other workstations (see
    // TZXRecordGuard): the stored rows of the key's recipient in the period of the schema's
    // plan lines, unplanned actuals and their items, and, for a view of the whole month, the
    // month's rentals, allocation priorities and the flag outside benefit management, at
    // any organisation; a period narrowed after the load is still held by the loaded one.
    // None when there is no host database (a batch reading on its own connection).
    std::unique_ptr<TZXRecordGuard> MonthGuard();

    TZXBoolean* FFlag1;
    TZXBoolean* FFlag2;
    TZXText* FText1;
    TZXText* FText2;
    std::array<TZXNumber*, 9> FSuti{};
    TZXList* FRowDataList;
    TZXList* FKikanBetuSyukeiList;
    TZXNumber* FJigyosyoCD;
    bool FReadOnly = false;
    QStringList FRecipients;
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
    // The key's month as the month tables store it, for the guard: 年月 as text and as a
    // number, 管理年 and 管理月.
    std::unique_ptr<TZXText> FGuardYmText = std::make_unique<TZXText>();
    std::unique_ptr<TZXNumber> FGuardYm = std::make_unique<TZXNumber>();
    std::unique_ptr<TZXNumber> FGuardYear = std::make_unique<TZXNumber>();
    std::unique_ptr<TZXNumber> FGuardMonth = std::make_unique<TZXNumber>();
};
