/*
 * Writes the SQL that loads home-help visits and completes the loaded lines in memory, largely
 * through hooks of schedules::MonthView. AddSelectSQL of the helper and provision-list views
 * composes the visit statement in a StatementText, which collects text and parameter binders until
 * it is applied to a query. LoadOwnLines then adds lines generated from the recipient's settings
 * and attaches helpers to entries already in the list, and FinishLoad brings in charges and sorts.
 * The steps share the line list, the open key and the calculation unit, so the visits must be
 * loaded before helpers are matched. The helper view reprices its entries after the base load and
 * then divides the lists.
 */
#include "plans/homehelp/HomeHelpMonth.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

using schedules::guarded;
using schedules::integerOf;
using schedules::kReadFailed;
using schedules::StatementText;
using schedules::textNumber;
using schedules::textOf;

// Each view is registered with the class it extends. TZPGekkanViewR names TZPGekkanView here,
// although the template RecipientMonthView stands between the two.
ZX_REGISTER_CLASS(TZPGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZPGekkanViewR, TZPGekkanView)
ZX_REGISTER_CLASS(TZPGekkanViewH, TZPGekkanView)
ZX_REGISTER_CLASS(TZPGekkanViewT, TZPGekkanView)

namespace {

const QString kVisitTable = QStringLiteral("helper.G月間スケジュール");
const QString kItemTable = QStringLiteral("helper.G月間ＳＣＨ算定項目");
const QString kHelperTable = QStringLiteral("helper.G月間ＳＣＨ担当者");

// Must stay below the three table names: objects of one file are initialised in the order they are
// defined, and this one is built from them.
const schedules::VisitTables kTables{kVisitTable, kItemTable, kHelperTable, QStringLiteral("居宅サービス機関ＣＤ")};

// A null date becomes day zero, so callers can pass the result to month functions without a null
// test of their own.
TDateTime dateOf(const TZXDate* date)
{
    return date->IsNull() ? TDateTime(0) : date->Date();
}

QString trimmedText(const db::Query& query, const QString& column)
{
    return textOf(query, column).trimmed();
}

int monthKey(TDateTime date)
{
    return rtl::toMonthKey(date);
}

} // namespace

// ---- Base view ------------------------------------------------------------------------------

TZPGekkanView::TZPGekkanView(TObject* AOwner) : schedules::MonthView(AOwner, kTables, TZXDataClass::Of<TZPGekkanTime>())
{
    // KeyInsert takes over the object through the unique_ptr and hands back a plain pointer, so
    // the F fields of the views refer to conditions they don't own and must not delete.
    FOption = KeyInsert(std::make_unique<TZXBoolean>());
    InsertFilterKeys(FJigyosyoCD, FSigenCD);
    FJissekiOnly = KeyInsert(std::make_unique<TZXBoolean>());
    FHelperBetu = KeyInsert(std::make_unique<TZXBoolean>());
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FKikanList = KeyInsert(std::make_unique<TStringList>());
    FNoRyokin = KeyInsert(std::make_unique<TZXBoolean>());
    FYoteigaiToJisseki = KeyInsert(std::make_unique<TZXBoolean>());
}

// Changes the class the list creates its lines from; lines already in the list keep the class they
// were made with. AddMonthlyLine and Entry cast to TZPGekkanTime, so a class set here has to
// derive from it.
void TZPGekkanView::UseKoutuhiLines()
{
    Lines()->SetZXDataClass(TZXDataClass::Of<TZPGekkanTimeK>());
}

// Called from the constructor of the provision-list view. In the other views the field stays null,
// so CRiyoJokyo() must be tested there before use.
void TZPGekkanView::CreateRiyoJokyo()
{
    FRiyoJokyo = KeyInsert(std::make_unique<TZXText>());
}

TZPGekkanTime* TZPGekkanView::Entry(int Index) const
{
    return zx::zx_cast<TZPGekkanTime>(Lines()->Items(Index));
}

// The conditions refer to alias A, so a statement that calls this must give that alias to a table
// with the organisation code column. LeadingAnd is false when the text so far ends in "where" or
// "and", since a second "and" would break the SQL.
void TZPGekkanView::AddCommonWhere(bool LeadingAnd, StatementText& Statement) const
{
    AddPeriodCondition(Statement, LeadingAnd);
    // The office and resource filter takes precedence: the key's organisation is added to the
    // statement only when there is no filter.
    if (HasFilter()) {
        AddFilterConditions(Statement, true);
    } else if (!ZXOpenKey()->ZXKikanID()->IsNull()) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = :KikanCD "));
        const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
        // The binder runs later, when the statement is applied to a query, so it captures the
        // number by value and not a reference to the key.
        Statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    }
    // An empty list must add nothing, because "in ()" is not valid SQL. The texts "12" and " 7 "
    // give in (12,7); a text that is no number becomes -1 and keeps its place in the list.
    if (FKikanList->Count() > 0) {
        // Written as numbers, so no text of the list reaches the statement.
        QStringList codes;
        for (const QString& code : FKikanList->Strings())
            codes << QString::number(textNumber(code.trimmed(), -1));
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ in (") + codes.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
}

// Gives the branch number that tells apart several entries of one visit when the view shows one
// entry per helper line, or -1 when entries are not split that way.
int TZPGekkanView::ReadViewColumns(schedules::VisitEntry& Entry, const db::Query& Row)
{
    if (!ByBranch())
        return -1;
    const int branch = integerOf(Row, QStringLiteral("枝番"), 0);
    // The cast relies on the list creating TZPGekkanTimeH lines, which the helper view's
    // constructor arranges; ByBranch is true in no other kind of view.
    static_cast<TZPGekkanTimeH&>(Entry).V_HelperEdaNO()->SetNumber(branch);
    return branch;
}

bool TZPGekkanView::LoadOwnLines(db::Query& Query)
{
    // Stops at the first failure: when the monthly lines cannot be made, the helper statement is
    // not run and the load fails.
    return AddMonthlyLines(Query) && LoadHelpers(Query);
}

bool TZPGekkanView::FinishLoad(db::Query& Query)
{
    if (!ChargesExcluded() && !Charges().load(Query, *ZXOpenKey(), *Lines()))
        return false;
    // Generated lines are added after the visit rows were read, so the list is sorted to put them
    // in place. With CHelperBetu set, or in the provision list, the sort is skipped and the order
    // given by the SQL stays.
    if (!FHelperBetu->Value() && !IsProvisionList())
        Lines()->Sort();
    return true;
}

// Decides by the entry's own date and by the unit the master gives for its resource code and
// content kind. Entries dated before April 2012 are not held back; later ones are when the unit is
// "2" or "3", so saving does not store lines that the next load would generate again.
bool TZPGekkanView::IsNotSaved(const schedules::VisitEntry& Entry) const
{
    if (!fChkSinTeikyo201204(monthKey(Entry.EntryDate())))
        return false;
    const QString unit = CalcUnit()->Master().GetSanteiTani(Entry.GetSigenCD(), TCarecalcHknTime::KindNumber(Entry.KaigoNaiyoKbn()));
    return unit == QLatin1String("2") || unit == QLatin1String("3");
}

bool TZPGekkanView::GroupOrganisations(db::Query& Query, QList<int>& Codes)
{
    // Returning true with Codes untouched means no restriction, and the caller reads an empty list
    // that way. A group with no rows in the table therefore restricts nothing either.
    if (!IsHelperView() || FUnyoGroupCD->IsNull())
        return true;
    const int group = FUnyoGroupCD->Number();
    return guarded(kReadFailed, QStringLiteral("HELPER.S所属サービス事業"), [&] {
        // The query object is shared by the steps of the load, so the earlier result is closed and
        // its text cleared before new text is added.
        Query.close();
        Query.clearSql();
        Query.addSql(QStringLiteral("select 居宅サービス機関ＣＤ from HELPER.S所属サービス事業 where 運用グループＣＤ = :P1"));
        Query.parameter(QStringLiteral("P1")).setInteger(group);
        Query.open();
        for (; !Query.eof(); Query.next())
            Codes.append(integerOf(Query, QStringLiteral("居宅サービス機関ＣＤ"), 0));
        Query.close();
    });
}

// Adds one generated line for a setting. The line's own key takes recipient and month from the
// view but organisation and resource from the setting, because one load can cover settings of
// several organisations.
TZPGekkanTime* TZPGekkanView::AddMonthlyLine(const TSeikyuInfo& Setting, TDateTime Date, const QString& Kind)
{
    auto* line = zx::zx_cast<TZPGekkanTime>(Lines()->ZXAdd());
    line->ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    line->ZXOpenKey()->ZXMonthDate()->Assign(ZXOpenKey()->ZXMonthDate());
    line->ZXOpenKey()->ZXKikanID()->SetKikanID(Setting.KikanCD);
    line->ZXOpenKey()->ZXKikanID()->SetSigenCD(Setting.SigenCD);
    line->RiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    // The period starts out empty; AddMonthlyLines fills it for an item that IsHiwari confirms.
    line->HiwariKikan()->FrDate()->SetDate(0);
    line->HiwariKikan()->ToDate()->SetDate(0);
    line->ZXTimePattern()->PatternKbn = 2;
    line->ZXTimePattern()->BaseDate()->SetDate(Date);
    line->KaigoNaiyoKbn()->SetText(Kind);
    // A generated line has no visit time, so it spans the whole day.
    line->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
    line->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
    TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelList(), QString::number(Setting.SanteiKomokuCD));
    // Status "2" marks the line as done, the same value the provision list searches for as done
    // visits.
    line->ServiceStatus()->SetText(QStringLiteral("2"));
    return line;
}

bool TZPGekkanView::AddMonthlyLines(db::Query& Query)
{
    // An earlier month has no such lines, which is a normal outcome, so the load goes on.
    if (!fChkSinTeikyo201204(monthKey(dateOf(ZXOpenKey()->ZXMonthDate()))))
        return true;
    const TDateTime periodFrom = PeriodFrom();
    const TDateTime periodTo = PeriodTo();
    QList<int> groupKikan;
    if (!GroupOrganisations(Query, groupKikan))
        return false;
    const TMasterInfo& master = CalcUnit()->Master();
    const TRiyosyaInfo& recipient = CalcUnit()->Riyosya().Old();
    const TZXKikanID* keyKikan = ZXOpenKey()->ZXKikanID();
    for (const auto& setting : recipient.SeikyuInfoList) {
        // Keeps settings of kind 2 with a real organisation whose validity overlaps the period.
        // For a period of 1 to 30 April, a setting from 10 April with no end stays, while one that
        // ended on 31 March is dropped. TekiyoEnd is looked at only when TekiyoOpen is false.
        if (setting->SanteiKbn != 2 || setting->TekiyoStart > periodTo
            || (!setting->TekiyoOpen && setting->TekiyoEnd < periodFrom) || setting->KikanCD <= 0)
            continue;
        const TKikan* kikan = master.FindKikan(setting->KikanCD);
        if (kikan == nullptr)
            continue;
        // These tests repeat in memory what the visit statement asks in SQL, because settings come
        // from the recipient record and not from a query. A null condition lets any value pass.
        if ((!FJigyosyoCD->IsNull() && FJigyosyoCD->Number() != kikan->JigyosyoCD)
            || (!FSigenCD->IsNull() && FSigenCD->Number() != kikan->SigenCD))
            continue;
        // An organisation number of 0 in the key counts as no choice, just like a null key.
        if (!keyKikan->IsNull() && keyKikan->KikanID() != 0 && keyKikan->KikanID() != setting->KikanCD)
            continue;
        if (FKikanList->Count() > 0 && !FKikanList->Strings().contains(QString::number(kikan->KikanCD)))
            continue;
        if (!groupKikan.isEmpty() && !groupKikan.contains(kikan->KikanCD))
            continue;
        // The item decides how many lines are made, so a setting whose item the master lacks gives
        // none.
        const TKasan* item = master.FindSanteiKomoku(kikan->JigyosyoCD, setting->SigenCD, setting->SanteiKomokuCD);
        if (item == nullptr)
            continue;
        // Cuts the validity to the loaded period. With a period of 1 to 30 April, an open setting
        // from 10 April gives 10 to 30 April.
        const TDateTime from = std::max(setting->TekiyoStart, periodFrom);
        const TDateTime to = setting->TekiyoOpen ? periodTo : std::min(setting->TekiyoEnd, periodTo);
        // Method 3 gives a single line dated on the first valid day, method 4 one line per valid
        // day, any other method nothing. For 10 to 12 April that is one line or three.
        if (item->SigenSanteiHoho == 3) {
            TZPGekkanTime* line = AddMonthlyLine(*setting, from, QStringLiteral("5"));
            if (item->HiwariUmu) {
                // A reference to the line's own list, so codes added below go straight into the
                // line. An item with HiwariUmu gets exactly one of the two codes, and the period
                // only along with "3140".
                TStringList& codes = *line->SanteiKomokuSelList();
                if (recipient.IsHiwari(setting->SigenCD, setting->KikanCD, from, setting->SanteiKomokuCD)) {
                    TCarecalcHknTime::AddSelected(codes, QStringLiteral("3140"));
                    line->HiwariKikan()->FrDate()->SetDate(from);
                    line->HiwariKikan()->ToDate()->SetDate(to);
                } else {
                    TCarecalcHknTime::AddSelected(codes, QStringLiteral("3145"));
                }
            }
            // Comes after the codes and the period are set, so that the actual side is made from a
            // complete plan side.
            line->YoteiToJisseki();
        } else if (item->SigenSanteiHoho == 4) {
            const int code = setting->SanteiKomokuCD;
            // The kind depends on the item alone, so it is settled once for all days of the loop.
            const QString kind = code == 3370                ? QStringLiteral("200")
                                 : (code == 1835 || code == 82) ? QStringLiteral("40")
                                                                : QStringLiteral("30");
            // Both ends are included, so a setting valid on a single day still gives one line.
            for (TDateTime day = from; day <= to; day += 1)
                AddMonthlyLine(*setting, day, kind)->YoteiToJisseki();
        }
    }
    return true;
}

bool TZPGekkanView::LoadHelpers(db::Query& Query)
{
    StatementText helpers;
    // A holds the helper rows of the visits, B the helper's name and qualification. The inner join
    // leaves out a row whose helper is not in B. Table C is listed only with a filter, whose
    // conditions are then added by AddCommonWhere.
    helpers.add(QStringLiteral("select A.*, B.ヘルパーＩＤ, B.姓, B.名, B.資格ＣＤ from helper.G月間ＳＣＨ担当者 A, helper.Hヘルパー B ")
                + (HasFilter() ? QStringLiteral(", BASIC.サービス機関 C where") : QStringLiteral("where")));
    // Only the helper view limits the rows to its group; the other views show the helpers of any
    // group on a visit. The selected helper is not a condition here, so colleagues of the same
    // group on a visit are read as well.
    if (IsHelperView() && !FUnyoGroupCD->IsNull()) {
        helpers.add(QStringLiteral(" A.運用グループＣＤ = :運用グループＣＤ "));
        const int group = FUnyoGroupCD->Number();
        helpers.bind([group](db::Query& q) { q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group); });
        AddCommonWhere(true, helpers);
    } else {
        AddCommonWhere(false, helpers);
    }
    AddRecipientCondition(helpers);
    helpers.add(QStringLiteral("and A.運用グループＣＤ = B.運用グループＣＤ "));
    helpers.add(QStringLiteral("and A.ヘルパーＣＤ = B.ヘルパーＣＤ "));
    // Rows are added to their entries as they are read, so this order becomes the order of helpers
    // within each visit.
    helpers.add(QStringLiteral("order by A.順位 "));
    const bool byBranch = ByBranch();
    return guarded(kReadFailed, kHelperTable, [&] {
        helpers.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            auto* entry = static_cast<TZPGekkanTime*>(FindEntry(Query, byBranch));
            // Conditions special to a view, such as area or date, are not repeated in this
            // statement, so it can return helpers of visits that were not loaded; those rows are
            // passed over.
            if (entry == nullptr)
                continue;
            TZPHelperAssign* line = entry->AddHelperRow(Query);
            line->HelperID()->SetText(textOf(Query, QStringLiteral("ヘルパーＩＤ")));
            line->PersonName()->SetSei(trimmedText(Query, QStringLiteral("姓")));
            line->PersonName()->SetMei(trimmedText(Query, QStringLiteral("名")));
            line->SikakuCD()->SetText(schedules::numberText(Query, QStringLiteral("資格ＣＤ")));
        }
        Query.close();
    });
}

// Opens the protected division step to callers that have changed or repriced entries, as the
// helper view does at the end of its load.
void TZPGekkanView::SetSyukeiLists()
{
    DivideLists();
}

// ---- Recipient view -------------------------------------------------------------------------

TZPGekkanViewR::TZPGekkanViewR(TObject* AOwner) : RecipientMonthView(AOwner) {}

// ---- Helper view ----------------------------------------------------------------------------

TZPGekkanViewH::TZPGekkanViewH(TObject* AOwner) : TZPGekkanView(AOwner)
{
    // Replaces the line class set by the base constructor before anything is loaded, because
    // entries split by helper line store their branch number in a TZPGekkanTimeH.
    GekkanList()->SetZXDataClass(TZXDataClass::Of<TZPGekkanTimeH>());
    FHelperCD = KeyInsert(std::make_unique<TZXText>());
    FDataKbn = KeyInsert(std::make_unique<TZXText>());
}

TZPGekkanTimeH* TZPGekkanViewH::EntryH(int Index) const
{
    return zx::zx_cast<TZPGekkanTimeH>(GekkanList()->Items(Index));
}

bool TZPGekkanViewH::AddSelectSQL(StatementText& Statement)
{
    // Without a helper there is no statement to run, and false tells the caller so.
    if (FHelperCD->Text().isEmpty())
        return false;
    // With CHelperBetu the branch is selected and each helper line gives its own row; otherwise
    // distinct folds them together. A helper with a plan line and an actual line on one visit
    // gives two rows in the first form and one in the second, unless CDataKbn picks a side.
    Statement.add(CHelperBetu()->Value()
                      ? QStringLiteral("select A.*, B.氏名姓, B.氏名名, c.枝番 from helper.G月間スケジュール A, BASIC.要介護者マスタ B, ")
                      : QStringLiteral("select distinct A.*, B.氏名姓, B.氏名名 from helper.G月間スケジュール A, BASIC.要介護者マスタ B, "));
    Statement.add(QStringLiteral("helper.G月間ＳＣＨ担当者 c "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    AddCommonWhere(false, Statement);
    Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = c.居宅サービス機関ＣＤ "));
    Statement.add(QStringLiteral(" and A.ＩＤ番号 = c.ＩＤ番号 "));
    Statement.add(QStringLiteral(" and A.日付 = c.日付 "));
    Statement.add(QStringLiteral(" and A.SEQ = c.SEQ "));
    Statement.add(QStringLiteral(" and c.運用グループＣＤ = :運用グループＣＤ "));
    Statement.add(QStringLiteral(" and c.ヘルパーＣＤ = :HelperCD "));
    // A missing group is carried as -1 and bound as null. A comparison with null is not true in
    // SQL, so the statement then finds no visits instead of those of every group.
    const int group = CUnyoGroupCD()->IsNull() ? -1 : CUnyoGroupCD()->Number();
    const int helper = textNumber(FHelperCD->Text(), -1);
    Statement.bind([group, helper](db::Query& q) {
        if (group < 0)
            q.parameter(QStringLiteral("運用グループＣＤ")).setNull();
        else
            q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group);
        q.parameter(QStringLiteral("HelperCD")).setInteger(helper);
    });
    if (!FDataKbn->Text().isEmpty()) {
        Statement.add(QStringLiteral(" and c.データ区分 = :DataKbn "));
        const QString side = FDataKbn->Text();
        Statement.bind([side](db::Query& q) { q.parameter(QStringLiteral("DataKbn")).setText(side); });
    }
    // The rank c.順位 can serve as a sort column in the first form only, since the distinct form
    // does not select it. The first form sorts by actual times, the second by planned times.
    Statement.add(CHelperBetu()->Value()
                      ? QStringLiteral("order by A.日付, A.実施開始時間, A.実施終了時間, c.順位, A.ＩＤ番号, A.SEQ ")
                      : QStringLiteral("order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間, A.ＩＤ番号, A.SEQ "));
    return true;
}

bool TZPGekkanViewH::LoadFromDB()
{
    if (!TZPGekkanView::LoadFromDB())
        return false;
    if (GekkanList()->Count() > 0) {
        // The first entry's key stands for the whole list, so an empty list must skip this block.
        if (!CalcUnit()->LoadRiyosyaInfo(*Entry(0)->ZXOpenKey(), QStringLiteral("HELPER")))
            return false;
        // Overwrites the level in the record held by the calculation unit, not in a copy, so later
        // calculations on that record see 7 as well. It has to happen before CalcTensu, which
        // prices the entries.
        for (const auto& level : CalcUnit()->Riyosya().Old().YokaigoList)
            level->YokaigoKbnCD = 7;
        for (int i = 0; i < GekkanList()->Count(); ++i)
            Entry(i)->CalcTensu();
    }
    // Runs after the repricing so that the lists and totals rest on the new figures, and for an
    // empty list too.
    SetSyukeiLists();
    return true;
}

// ---- Provision-list view --------------------------------------------------------------------

TZPGekkanViewT::TZPGekkanViewT(TObject* AOwner) : TZPGekkanView(AOwner)
{
    CreateRiyoJokyo();
    FTikiCD = KeyInsert(std::make_unique<TZXText>());
    FRiyoKbnCD = KeyInsert(std::make_unique<TZXText>());
    FKensakuKbnCD = KeyInsert(std::make_unique<TZXText>());
    FJissiJokyo = KeyInsert(std::make_unique<TZXText>());
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FHelperCD = KeyInsert(std::make_unique<TZXText>());
    FTeikyoDate = KeyInsert(std::make_unique<TZXDate>());
}

bool TZPGekkanViewT::AddSelectSQL(StatementText& Statement)
{
    // The two flags decide which tables are joined, and the same flags must guard the conditions
    // on c and d further down, or the SQL would name an alias that is not there.
    const bool byHelper = !FHelperCD->Text().isEmpty();
    const bool inUse = CRiyoJokyo()->Text() == QLatin1String("1");
    // The reading the rows are ordered by is selected too: a distinct select orders only by
    // what it selects.
    Statement.add(QStringLiteral("select distinct A.*, B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ, "
                                 "B.氏名姓カナ || B.氏名名カナ as 氏名カナ "
                                 "from helper.G月間スケジュール A, BASIC.要介護者マスタ B "));
    if (byHelper)
        Statement.add(QStringLiteral(", helper.G月間ＳＣＨ担当者 c "));
    if (inUse)
        Statement.add(QStringLiteral(", basic.利用履歴 d "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    AddCommonWhere(false, Statement);
    if (!FTikiCD->Text().isEmpty()) {
        Statement.add(QStringLiteral(" and B.地域ＣＤ = :地域ＣＤ "));
        const int area = textNumber(FTikiCD->Text(), -1);
        Statement.bind([area](db::Query& q) { q.parameter(QStringLiteral("地域ＣＤ")).setInteger(area); });
    }
    // A use history counts when it touches the month of the key's month date: for April it starts
    // by the 30th and ends on the 1st or later, or has no end. The use and search classes are
    // columns of d, so they have an effect only inside this block.
    if (inUse) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = d.サービス機関ＣＤ "));
        Statement.add(QStringLiteral(" and A.ＩＤ番号 = d.ＩＤ番号 "));
        Statement.add(QStringLiteral(" and d.開始年月日 <= :月末日 "));
        Statement.add(QStringLiteral(" and ((d.終了年月日 >= :月初日) or (d.終了年月日 is null)) "));
        const TDateTime month = dateOf(ZXOpenKey()->ZXMonthDate());
        Statement.bind([month](db::Query& q) {
            q.parameter(QStringLiteral("月初日")).setDateTime(rtl::firstDayOfMonth(month));
            q.parameter(QStringLiteral("月末日")).setDateTime(rtl::lastDayOfMonth(month));
        });
        if (!FRiyoKbnCD->Text().isEmpty()) {
            Statement.add(QStringLiteral(" and d.利用区分ＣＤ = :利用区分ＣＤ "));
            const int kind = textNumber(FRiyoKbnCD->Text(), -1);
            Statement.bind([kind](db::Query& q) { q.parameter(QStringLiteral("利用区分ＣＤ")).setInteger(kind); });
        }
        if (!FKensakuKbnCD->Text().isEmpty()) {
            Statement.add(QStringLiteral(" and d.検索区分ＣＤ = :検索区分ＣＤ "));
            const int kind = textNumber(FKensakuKbnCD->Text(), -1);
            Statement.bind([kind](db::Query& q) { q.parameter(QStringLiteral("検索区分ＣＤ")).setInteger(kind); });
        }
    }
    if (byHelper) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = c.居宅サービス機関ＣＤ "));
        Statement.add(QStringLiteral(" and A.ＩＤ番号 = c.ＩＤ番号 "));
        Statement.add(QStringLiteral(" and A.日付 = c.日付 "));
        Statement.add(QStringLiteral(" and A.SEQ = c.SEQ "));
        Statement.add(QStringLiteral(" and c.ヘルパーＣＤ = :HelperCD "));
        Statement.add(QStringLiteral(" and c.運用グループＣＤ = :運用グループＣＤ "));
        const int helper = textNumber(FHelperCD->Text(), -1);
        // Read without a null test because CanLoad refuses the provision list when no group is
        // set.
        const int group = CUnyoGroupCD()->Number();
        Statement.bind([helper, group](db::Query& q) {
            q.parameter(QStringLiteral("HelperCD")).setInteger(helper);
            q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group);
        });
    }
    const QString status = FJissiJokyo->Text();
    if (!status.isEmpty()) {
        // The calculation unit may be absent here; status "2" then means exactly "2".
        const bool countsUnplanned =
            CalcUnit() != nullptr && CalcUnit()->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
        // "9" finds done and unplanned visits in any month, and "2" does the same in months for
        // which IsTaisyoMonth holds. Another status, such as "1", is compared as it stands.
        if (status == QLatin1String("9") || (status == QLatin1String("2") && countsUnplanned)) {
            Statement.add(QStringLiteral("and ((A.実施状況 = '2') or (A.実施状況 = '4')) "));
        } else {
            Statement.add(QStringLiteral("and A.実施状況 = :CJissiJokyo "));
            Statement.bind([status](db::Query& q) { q.parameter(QStringLiteral("CJissiJokyo")).setText(status); });
        }
    }
    if (!FTeikyoDate->IsNull()) {
        Statement.add(QStringLiteral("and A.日付 = :CTeikyoDate "));
        const TDateTime date = FTeikyoDate->Date();
        Statement.bind([date](db::Query& q) { q.parameter(QStringLiteral("CTeikyoDate")).setDateTime(date); });
    }
    if (!FRiyosyaID->RiyosyaID().isEmpty()) {
        Statement.add(QStringLiteral("and A.ＩＤ番号 = :RiyosyaID "));
        const QString recipient = FRiyosyaID->RiyosyaID();
        Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    }
    // Lists of done or unplanned visits follow the actual start time, others the planned one.
    // Reading, recipient number and SEQ then settle the order of visits that start together.
    const bool actualOrder = CJissekiOnly()->Value() || status == QLatin1String("2") || status == QLatin1String("4")
                             || status == QLatin1String("9");
    Statement.add(actualOrder
                      ? QStringLiteral("order by A.日付, A.実施開始時間, B.氏名姓カナ || B.氏名名カナ, A.ＩＤ番号, A.SEQ ")
                      : QStringLiteral("order by A.日付, A.開始時間, B.氏名姓カナ || B.氏名名カナ, A.ＩＤ番号, A.SEQ "));
    return true;
}
