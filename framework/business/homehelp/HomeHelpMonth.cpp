/*
 * Loads the home-help visits of a month or date range into one list of entries, completes them
 * with billing items, helpers, monthly lines and charges, and saves them again. The base view runs
 * these steps, while the recipient, helper and provision-list views supply the select and the work
 * that follows the load. The later reads find their visit through an index of keys that exists
 * only during the load. One query object, borrowed from the calculation unit, serves the steps in
 * turn, so SetCalcUnit must come first and each read closes the query before the next. The
 * planned, actual, unplanned and charge lists only refer to entries of the main list.
 */
#include "framework/business/homehelp/HomeHelpMonth.h"

#include "framework/business/schedules/MonthCharges.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::StatementText;
using schedules::textNumber;
using schedules::textOf;

ZX_REGISTER_CLASS(TZPGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZPGekkanViewR, TZPGekkanView)
ZX_REGISTER_CLASS(TZPGekkanViewH, TZPGekkanView)
ZX_REGISTER_CLASS(TZPGekkanViewT, TZPGekkanView)

namespace {

// Rows of the three tables belong together by organisation, recipient, SEQ and date; helper rows
// also have a branch number. A visit must therefore be removed from all three, as the recipient
// view's DeleteDB does.
const QString kVisitTable = QStringLiteral("helper.G月間スケジュール");
const QString kItemTable = QStringLiteral("helper.G月間ＳＣＨ算定項目");
const QString kHelperTable = QStringLiteral("helper.G月間ＳＣＨ担当者");

// Charges stand in the same list as visits. SaveToDB and SetSyukeiLists use this to keep the two
// apart; the entry must not be null.
bool isCharge(const TCarecalcHknTime* entry)
{
    return schedules::MonthCharges::isCharge(*entry);
}

// With owning false the list only points at entries that belong to another list.
std::unique_ptr<TCarecalcHknTimeList> newList(TZXObject* owner, bool owning, TZXDataClass itemClass)
{
    auto list = std::make_unique<TCarecalcHknTimeList>(owner, itemClass);
    list->SetItemLinked(owning);
    return list;
}

// A date that is not set becomes 0, so callers can calculate with the result without testing for
// null first.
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

TZPGekkanView::TZPGekkanView(TObject* AOwner) : TZXBasic(AOwner)
{
    FOption = KeyInsert(std::make_unique<TZXBoolean>());
    FJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FJissekiOnly = KeyInsert(std::make_unique<TZXBoolean>());
    FHelperBetu = KeyInsert(std::make_unique<TZXBoolean>());
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FKikanList = KeyInsert(std::make_unique<TStringList>());
    FNoRyokin = KeyInsert(std::make_unique<TZXBoolean>());
    FYoteigaiToJisseki = KeyInsert(std::make_unique<TZXBoolean>());
    // LoadFromDB casts what the list creates to TZPGekkanTime, so a class set here or later by a
    // derived view has to descend from it. Only the main list is built as owning.
    const TZXDataClass items = TZXDataClass::Of<TZPGekkanTime>();
    FGekkanList = newList(this, true, items);
    FYoteiList = newList(this, false, items);
    FJissekiList = newList(this, false, items);
    FYoteigaiList = newList(this, false, items);
    FRyokinList = newList(this, false, items);
}

TZPGekkanView::~TZPGekkanView()
{
    ClearLists();
}

// Changes the class of entries the list will create from now on. Call it before LoadFromDB, as
// entries already in the list keep their type.
void TZPGekkanView::UseKoutuhiLines()
{
    FGekkanList->SetZXDataClass(TZXDataClass::Of<TZPGekkanTimeK>());
}

void TZPGekkanView::ClearLists()
{
    // The referring lists are emptied before the main list, so that none of them is left pointing
    // at an entry that has been freed.
    for (TCarecalcHknTimeList* list : {FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->Clear();
    FGekkanList->Clear();
}

// The base constructor does not create this key. The provision list calls this in its own
// constructor, before its select reads CRiyoJokyo.
void TZPGekkanView::CreateRiyoJokyo()
{
    FRiyoJokyo = KeyInsert(std::make_unique<TZXText>());
}

// The view and its five lists must share one unit. Until it is set, LoadFromDB, ReadMaxSEQ and
// SaveToDB return false.
void TZPGekkanView::SetCalcUnit(TCarecalcUnit* Value)
{
    FCalcUnit = Value;
    for (TCarecalcHknTimeList* list :
         {FGekkanList.get(), FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->SetCalcUnit(Value);
}

TZPGekkanTime* TZPGekkanView::Entry(int Index) const
{
    return zx::zx_cast<TZPGekkanTime>(FGekkanList->Items(Index));
}

// Mode 2 takes the date range of the key; any other mode takes the whole month around the key's
// month date. 15 March 2024 gives 1 to 31 March.
TDateTime TZPGekkanView::PeriodFrom() const
{
    if (KikanMode == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->FrDate());
    return rtl::firstDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

TDateTime TZPGekkanView::PeriodTo() const
{
    if (KikanMode == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->ToDate());
    return rtl::lastDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

// Adds the conditions shared by the visit, item and helper statements. The main table must have
// the alias A and, when HasFilter() holds, the from clause must name BASIC.サービス機関 as C. Pass true
// for LeadingAnd when a condition already stands before this one, and false right after "where" or
// "and". Each parameter is bound next to the text that names it, so the two stay in step.
void TZPGekkanView::AddCommonWhere(bool LeadingAnd, StatementText& Statement) const
{
    Statement.add((LeadingAnd ? QStringLiteral(" and ") : QString()) + QStringLiteral(" A.日付 between :FrDate and :ToDate "));
    const TDateTime from = PeriodFrom();
    const TDateTime to = PeriodTo();
    // The binding runs later, when the statement is applied to a query. It therefore captures
    // copies of the values and not references to these locals.
    Statement.bind([from, to](db::Query& q) {
        q.parameter(QStringLiteral("FrDate")).setDateTime(from);
        q.parameter(QStringLiteral("ToDate")).setDateTime(to);
    });
    // An office or resource filter takes the place of the key's organisation; the two conditions
    // are not combined.
    if (HasFilter()) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = C.サービス機関ＣＤ "));
        if (!FJigyosyoCD->IsNull()) {
            Statement.add(QStringLiteral(" and C.事業所ＣＤ = :事業所ＣＤ "));
            const int office = FJigyosyoCD->Number();
            Statement.bind([office](db::Query& q) { q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(office); });
        }
        if (!FSigenCD->IsNull()) {
            Statement.add(QStringLiteral(" and C.社会資源ＣＤ = :社会資源ＣＤ "));
            const int sigen = FSigenCD->Number();
            Statement.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen); });
        }
    } else if (!ZXOpenKey()->ZXKikanID()->IsNull()) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = :KikanCD "));
        const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
        Statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    }
    if (FKikanList->Count() > 0) {
        // Written as numbers, so no text of the list reaches the statement.
        QStringList codes;
        for (const QString& code : FKikanList->Strings())
            codes << QString::number(textNumber(code.trimmed(), -1));
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ in (") + codes.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
}

// Builds the text that links an item or helper row to its visit. Organisation 12, recipient A1,
// SEQ 3 on 1 April 2024 gives "12|A1|3|45383|-1", where -1 means no particular branch. The
// separators keep 1 and 23 from reading like 12 and 3.
QString TZPGekkanView::EntryKey(int Kikan, const QString& RiyosyaID, int Seq, TDateTime Date, int EdaNo)
{
    return QString::number(Kikan) + QLatin1Char('|') + RiyosyaID + QLatin1Char('|') + QString::number(Seq)
           + QLatin1Char('|') + QString::number(Date, 'f', 0) + QLatin1Char('|') + QString::number(EdaNo);
}

// Registers an entry under the key without branch, where the first one wins, and also under its
// own branch if it has one. A visit read as branches 0 and 1 gives three keys: the one without
// branch and branch 0 lead to the first entry, branch 1 to the second. Lookups without a branch
// therefore reach the first entry.
void TZPGekkanView::IndexEntry(TZPGekkanTime* Entry, int EdaNo)
{
    const QString recipient = Entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int kikan = Entry->GetKikanCD();
    const int seq = Entry->ZXTimeSEQ()->Number();
    const TDateTime date = Entry->EntryDate();
    const QString first = EntryKey(kikan, recipient, seq, date, -1);
    if (!FIndex.contains(first))
        FIndex.insert(first, Entry);
    if (EdaNo >= 0)
        FIndex.insert(EntryKey(kikan, recipient, seq, date, EdaNo), Entry);
}

// Returns null when the row's visit is not in the list, for instance because the load filtered it
// out. Callers skip such rows.
TZPGekkanTime* TZPGekkanView::FindEntry(const db::Query& Row, bool ByBranch) const
{
    return FIndex.value(EntryKey(integerOf(Row, QStringLiteral("居宅サービス機関ＣＤ"), 0), textOf(Row, QStringLiteral("ＩＤ番号")),
                                 integerOf(Row, QStringLiteral("SEQ"), 0), Row.field(QStringLiteral("日付")).asDateTime(),
                                 ByBranch ? integerOf(Row, QStringLiteral("枝番"), 0) : -1),
                        nullptr);
}

// The order of the steps matters: visits are read and indexed, items attached, period lines
// spread, monthly lines added, helpers attached, charges loaded, and the result sorted. A failing
// step returns false and can leave the list partly filled.
bool TZPGekkanView::LoadFromDB()
{
    // The index holds plain pointers into the main list, so it is emptied before ClearLists frees
    // the entries.
    FIndex.clear();
    ClearLists();
    if (!TZXBasic::LoadFromDB() || FCalcUnit == nullptr)
        return false;
    // The provision list needs a group.
    if (IsProvisionList() && FUnyoGroupCD->IsNull())
        return true;
    if (!FSigenCD->IsNull())
        ZXOpenKey()->ZXKikanID()->SetSigenCD(FSigenCD->Number());
    // With no month in the key, as can happen for a date range, the masters are narrowed to the
    // month in which the period begins.
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->IsNull() ? PeriodFrom() : ZXOpenKey()->ZXMonthDate()->Date();
    if (!FCalcUnit->NarrowMaster(month))
        return false;

    db::Query& query = FCalcUnit->Query();
    StatementText select;
    // The derived view refuses when its main criterion is missing, such as an empty recipient or
    // helper. The load then fails instead of reading everybody's visits.
    if (!AddSelectSQL(select))
        return false;
    // The branch column is in the select only for the helper view with this option on, so it must
    // not be read in any other case.
    const bool byBranch = FHelperBetu->Value() && IsHelperView();
    const bool loaded = guarded(kReadFailed, kVisitTable, [&] {
        select.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            const QString status = trimmedText(query, QStringLiteral("実施状況"));
            // Rows with a status other than 2 or 4 are left out here and so never reach the index.
            // Their item and helper rows later find no entry and are dropped too.
            if (FJissekiOnly->Value() && status != QLatin1String("2") && status != QLatin1String("4"))
                continue;
            auto* entry = zx::zx_cast<TZPGekkanTime>(FGekkanList->ZXAdd());
            // The view's key is copied first and the row's organisation and recipient are then
            // written over it. The other way round, a list covering several recipients would show
            // the view's key on each entry.
            entry->OpenKeyAssign(ZXOpenKey());
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            kikan->SetKikanID(integerOf(query, QStringLiteral("居宅サービス機関ＣＤ"), 0));
            kikan->SetSigenCD(integerOf(query, QStringLiteral("社会資源ＣＤ"), 0));
            TZXRiyosyaID* recipient = entry->ZXOpenKey()->ZXRiyosyaID();
            recipient->SetRiyosyaID(trimmedText(query, QStringLiteral("ＩＤ番号")));
            recipient->SetRiyosyaName(trimmedText(query, QStringLiteral("氏名姓")) + QLatin1Char(' ')
                                      + trimmedText(query, QStringLiteral("氏名名")));
            entry->RiyosyaID()->Assign(recipient);
            entry->ReadVisitRow(query);
            int eda = -1;
            if (byBranch) {
                eda = integerOf(query, QStringLiteral("枝番"), 0);
                // The cast relies on the helper view having set TZPGekkanTimeH as the entry class
                // in its constructor.
                zx::zx_cast<TZPGekkanTimeH>(entry)->V_HelperEdaNO()->SetNumber(eda);
            }
            // On request a visit of status 4 is turned into one of status 2 in memory. Its stored
            // row keeps status 4 until the view is saved.
            if (FYoteigaiToJisseki->Value() && status == QLatin1String("4")) {
                entry->ZXTimePatternJ()->BaseDate()->SetDate(entry->EntryDate());
                entry->ServiceStatus()->SetText(QStringLiteral("2"));
                entry->JissekiToYotei();
            }
            // Filling the fields must not count as an edit. SaveToDB gives a new SEQ to entries
            // marked dsNewData, and a visit just read has to keep its own.
            entry->DataStatusClear();
            // Comes after ReadVisitRow, because the key is made from the SEQ and date which that
            // call fills in.
            IndexEntry(entry, eda);
        }
        query.close();
    });
    if (!loaded || !LoadItems(query))
        return false;
    // By now the entries have their billing items. The monthly lines are added afterwards, so this
    // step does not see them.
    schedules::spreadPeriodLines(FCalcUnit->Master(), *FGekkanList);
    if (!AddMonthlyLines(query) || !LoadHelpers(query))
        return false;
    // Items and helpers were the last to use the index. Dropping it here leaves no pointers behind
    // when the list changes later.
    FIndex.clear();
    if (!FNoRyokin->Value() && !Charges().load(query, *ZXOpenKey(), *FGekkanList))
        return false;
    // The split by helper and the provision list keep the order of their select. Otherwise sorting
    // moves the lines appended after the read to their places.
    if (!FHelperBetu->Value() && !IsProvisionList())
        FGekkanList->Sort();
    return true;
}

// The statement is limited by period and organisation but not by recipient, so it can return items
// of visits that are not listed. FindEntry sorts those out.
bool TZPGekkanView::LoadItems(db::Query& Query)
{
    StatementText items;
    items.add(HasFilter() ? QStringLiteral("select A.* from helper.G月間ＳＣＨ算定項目 A, BASIC.サービス機関 C where")
                          : QStringLiteral("select A.* from helper.G月間ＳＣＨ算定項目 A where"));
    AddCommonWhere(false, items);
    items.add(QStringLiteral("order by A.算定項目ＣＤ "));
    return guarded(kReadFailed, kItemTable, [&] {
        items.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZPGekkanTime* entry = FindEntry(Query, false);
            if (entry == nullptr)
                continue;
            // Data side 1 belongs to the plan; any other value goes to the item list of the actual
            // visit.
            const bool plan = trimmedText(Query, QStringLiteral("データ区分")) == QLatin1String("1");
            TCarecalcHknTime::AddSelected(plan ? *entry->SanteiKomokuSelList() : *entry->SanteiKomokuSelListJ(),
                                          QString::number(integerOf(Query, QStringLiteral("算定項目ＣＤ"), 0)));
        }
        Query.close();
    });
}

// Collects the organisations of the helper view's group. For other views, or without a group, the
// list stays empty and the result is true; AddMonthlyLines takes an empty list as no restriction.
bool TZPGekkanView::GroupOrganisations(db::Query& Query, QList<int>& Codes)
{
    if (!IsHelperView() || FUnyoGroupCD->IsNull())
        return true;
    const int group = FUnyoGroupCD->Number();
    return guarded(kReadFailed, QStringLiteral("HELPER.S所属サービス事業"), [&] {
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

// Creates an entry that has no visit row, running from 0000 to 2400 on the given date. The main
// list owns it and the returned pointer is for completing it. It is not indexed, so LoadHelpers
// attaches no helper to it.
TZPGekkanTime* TZPGekkanView::AddMonthlyLine(const TSeikyuInfo& Setting, TDateTime Date, const QString& Kind)
{
    auto* line = zx::zx_cast<TZPGekkanTime>(FGekkanList->ZXAdd());
    line->ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    line->ZXOpenKey()->ZXMonthDate()->Assign(ZXOpenKey()->ZXMonthDate());
    line->ZXOpenKey()->ZXKikanID()->SetKikanID(Setting.KikanCD);
    line->ZXOpenKey()->ZXKikanID()->SetSigenCD(Setting.SigenCD);
    line->RiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    // Zero dates mean no part period. AddMonthlyLines replaces them when the item is charged by
    // the day.
    line->HiwariKikan()->FrDate()->SetDate(0);
    line->HiwariKikan()->ToDate()->SetDate(0);
    line->ZXTimePattern()->PatternKbn = 2;
    line->ZXTimePattern()->BaseDate()->SetDate(Date);
    line->KaigoNaiyoKbn()->SetText(Kind);
    line->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
    line->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
    TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelList(), QString::number(Setting.SanteiKomokuCD));
    // With status 2 the line is taken into both the planned and the actual list by SetSyukeiLists.
    line->ServiceStatus()->SetText(QStringLiteral("2"));
    return line;
}

// Derives lines from the recipient's billing settings instead of from stored visits. A month that
// fails the first check gets no lines, and that counts as success.
bool TZPGekkanView::AddMonthlyLines(db::Query& Query)
{
    if (!fChkSinTeikyo201204(monthKey(dateOf(ZXOpenKey()->ZXMonthDate()))))
        return true;
    const TDateTime periodFrom = PeriodFrom();
    const TDateTime periodTo = PeriodTo();
    QList<int> groupKikan;
    if (!GroupOrganisations(Query, groupKikan))
        return false;
    const TMasterInfo& master = FCalcUnit->Master();
    const TRiyosyaInfo& recipient = FCalcUnit->Riyosya().Old();
    const TZXKikanID* keyKikan = ZXOpenKey()->ZXKikanID();
    for (const auto& setting : recipient.SeikyuInfoList) {
        // A setting counts only if it is of kind 2, names an organisation and overlaps the period.
        // The end date is ignored when the setting is marked open.
        if (setting->SanteiKbn != 2 || setting->TekiyoStart > periodTo
            || (!setting->TekiyoOpen && setting->TekiyoEnd < periodFrom) || setting->KikanCD <= 0)
            continue;
        const TKikan* kikan = master.FindKikan(setting->KikanCD);
        if (kikan == nullptr)
            continue;
        // This check and the following ones apply the view's choice of office, resource and
        // organisation in memory, because these lines do not come from a select that
        // AddCommonWhere could narrow.
        if ((!FJigyosyoCD->IsNull() && FJigyosyoCD->Number() != kikan->JigyosyoCD)
            || (!FSigenCD->IsNull() && FSigenCD->Number() != kikan->SigenCD))
            continue;
        if (!keyKikan->IsNull() && keyKikan->KikanID() != 0 && keyKikan->KikanID() != setting->KikanCD)
            continue;
        if (FKikanList->Count() > 0 && !FKikanList->Strings().contains(QString::number(kikan->KikanCD)))
            continue;
        if (!groupKikan.isEmpty() && !groupKikan.contains(kikan->KikanCD))
            continue;
        const TKasan* item = master.FindSanteiKomoku(kikan->JigyosyoCD, setting->SigenCD, setting->SanteiKomokuCD);
        if (item == nullptr)
            continue;
        // The setting is cut to the period. One running from 10 April to 20 May gives 10 to 30
        // April in the April view.
        const TDateTime from = std::max(setting->TekiyoStart, periodFrom);
        const TDateTime to = setting->TekiyoOpen ? periodTo : std::min(setting->TekiyoEnd, periodTo);
        // Method 3 gives one line for the whole stretch, dated on its first day. Method 4 gives
        // one line for each day.
        if (item->SigenSanteiHoho == 3) {
            TZPGekkanTime* line = AddMonthlyLine(*setting, from, QStringLiteral("5"));
            if (item->HiwariUmu) {
                TStringList& codes = *line->SanteiKomokuSelList();
                // An item that can be charged by the day gets one of two extra codes. Only with
                // 3140 does the line also carry the dates of the stretch; with 3145 they stay
                // zero.
                if (recipient.IsHiwari(setting->SigenCD, setting->KikanCD, from, setting->SanteiKomokuCD)) {
                    TCarecalcHknTime::AddSelected(codes, QStringLiteral("3140"));
                    line->HiwariKikan()->FrDate()->SetDate(from);
                    line->HiwariKikan()->ToDate()->SetDate(to);
                } else {
                    TCarecalcHknTime::AddSelected(codes, QStringLiteral("3145"));
                }
            }
            // Comes after the extra codes, since up to here only the plan's item list has been
            // filled. A code added later would miss this step.
            line->YoteiToJisseki();
        } else if (item->SigenSanteiHoho == 4) {
            const int code = setting->SanteiKomokuCD;
            // The item code decides the kind of service: 3370 gives 200, 1835 and 82 give 40, and
            // anything else gives 30.
            const QString kind = code == 3370                ? QStringLiteral("200")
                                 : (code == 1835 || code == 82) ? QStringLiteral("40")
                                                                : QStringLiteral("30");
            // Both ends are included: 28 to 30 April makes three lines.
            for (TDateTime day = from; day <= to; day += 1)
                AddMonthlyLine(*setting, day, kind)->YoteiToJisseki();
        }
    }
    return true;
}

// Like the items, the helpers are read for the period without regard to the recipient, and rows
// without a listed visit are skipped.
bool TZPGekkanView::LoadHelpers(db::Query& Query)
{
    StatementText helpers;
    helpers.add(QStringLiteral("select A.*, B.ヘルパーＩＤ, B.姓, B.名, B.資格ＣＤ from helper.G月間ＳＣＨ担当者 A, helper.Hヘルパー B ")
                + (HasFilter() ? QStringLiteral(", BASIC.サービス機関 C where") : QStringLiteral("where")));
    // The group condition comes first, so the common conditions need a leading "and" here. In the
    // other branch they open the where clause.
    if (IsHelperView() && !FUnyoGroupCD->IsNull()) {
        helpers.add(QStringLiteral(" A.運用グループＣＤ = :運用グループＣＤ "));
        const int group = FUnyoGroupCD->Number();
        helpers.bind([group](db::Query& q) { q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group); });
        AddCommonWhere(true, helpers);
    } else {
        AddCommonWhere(false, helpers);
    }
    helpers.add(QStringLiteral("and A.運用グループＣＤ = B.運用グループＣＤ "));
    helpers.add(QStringLiteral("and A.ヘルパーＣＤ = B.ヘルパーＣＤ "));
    // Helpers are attached in the order they are read, so this sets their order within a visit.
    helpers.add(QStringLiteral("order by A.順位 "));
    const bool byBranch = FHelperBetu->Value() && IsHelperView();
    return guarded(kReadFailed, kHelperTable, [&] {
        helpers.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            // When the view is split by helper, the branch number leads each helper to their own
            // entry. Otherwise the helpers of a visit gather on its single entry.
            TZPGekkanTime* entry = FindEntry(Query, byBranch);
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

// Built afresh from the present key, filter and period at each call. Load, save and remove
// therefore address the same charges only while that selection stays unchanged.
schedules::MonthCharges TZPGekkanView::Charges() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    return schedules::MonthCharges({key.ZXRiyosyaID()->RiyosyaID(), key.ZXKikanID()->KikanID(), HasFilter(),
                                    FJigyosyoCD->Number(), FSigenCD->Number(), PeriodFrom(), PeriodTo()});
}

// Gives 0 when no visit is stored and 1 when the read fails. The two cannot be told apart reliably
// by the caller, so SaveToDB uses ReadMaxSEQ.
int TZPGekkanView::GetMaxSEQ()
{
    int max = 0;
    return ReadMaxSEQ(max) ? max : 1;
}

bool TZPGekkanView::ReadMaxSEQ(int& Seq)
{
    if (FCalcUnit == nullptr)
        return false;
    StatementText max;
    max.add(HasFilter() ? QStringLiteral("select MAX(A.SEQ) as 最大値 from helper.G月間スケジュール A, BASIC.サービス機関 C")
                        : QStringLiteral("select MAX(A.SEQ) as 最大値 from helper.G月間スケジュール A"));
    max.add(QStringLiteral("where"));
    AddCommonWhere(false, max);
    max.add(QStringLiteral("and A.ＩＤ番号 = :ID "));
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    max.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(recipient); });
    db::Query& query = FCalcUnit->Query();
    return guarded(kReadFailed, kVisitTable, [&] {
        max.applyTo(query);
        query.open();
        // MAX over no rows still returns one row, holding null, which becomes 0 here. The first
        // number given out is then 1.
        Seq = query.eof() ? 0 : integerOf(query, QStringLiteral("最大値"), 0);
        query.close();
    });
}

// Must run inside the caller's transaction, because a failure part way returns false with earlier
// rows already written. Charges are written last, by MonthCharges and not by the entries.
bool TZPGekkanView::SaveToDB()
{
    if (FCalcUnit == nullptr)
        return false;
    // New lines are numbered after the largest stored SEQ; one that cannot be read stops the
    // save rather than numbering from a guess.
    int next = 0;
    // Has to come before the base save, since the recipient view's rows are deleted by the time
    // the entries are written and MAX would then miss them. With 7 as the largest stored SEQ, new
    // lines get 8, 9 and so on, clear of the numbers that loaded entries keep.
    if (!IsProvisionList() && !ReadMaxSEQ(next))
        return false;
    ++next;
    if (!TZXBasic::SaveToDB())
        return false;
    const TMasterInfo& master = FCalcUnit->Master();
    std::vector<const TZPGekkanTime*> periodLines;
    // The recipient view has just deleted its period: its entries are only written.
    const bool deleted = !IsProvisionList() && !IsHelperView();
    for (int i = 0; i < FGekkanList->Count(); ++i) {
        TZPGekkanTime* entry = Entry(i);
        if (isCharge(entry))
            continue;
        const int kind = TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn());
        // In months that pass the check, entries whose calculation unit is 2 or 3 are not stored.
        // AddMonthlyLines creates its lines anew at each load under the same check.
        if (fChkSinTeikyo201204(monthKey(entry->EntryDate()))) {
            const QString unit = master.GetSanteiTani(entry->GetSigenCD(), kind);
            if (unit == QLatin1String("2") || unit == QLatin1String("3"))
                continue;
        }
        // A line that covers a period can stand in the list on many days but is stored once. The
        // first is written, and later ones that agree in period, resource, kind, organisation and
        // start branch are passed over. A line repeated on 30 days leaves one row.
        if (master.IsSanteiTani1(entry->GetSigenCD(), kind)) {
            const auto same = [entry](const TZPGekkanTime* written) {
                return written->TekiyoKikan()->GetValueText() == entry->TekiyoKikan()->GetValueText()
                       && written->GetSigenCD() == entry->GetSigenCD()
                       && written->KaigoNaiyoKbn()->Text() == entry->KaigoNaiyoKbn()->Text()
                       && written->GetKikanCD() == entry->GetKikanCD()
                       && written->StartTimeEdaNO()->GetValueText() == entry->StartTimeEdaNO()->GetValueText();
            };
            if (std::any_of(periodLines.begin(), periodLines.end(), same))
                continue;
            periodLines.push_back(entry);
        }
        // Numbers are given out after the skips above, so an entry that is not stored uses none.
        // Loaded entries keep their SEQ.
        if (!IsProvisionList() && entry->DataStatus() == dsNewData)
            entry->ZXTimeSEQ()->SetNumber(next++);
        if (!(deleted ? entry->SaveAfterDelete() : entry->SaveToDB()))
            return false;
    }
    // Reached only when no entry has failed. The lines are no longer new, so another save does not
    // number them again.
    FGekkanList->DataStatusClear();
    // A failing charge insert fails the save too: the caller's transaction then keeps the
    // charges the delete removed.
    if (!FNoRyokin->Value() && deleted && !Charges().save(FCalcUnit->Query(), *FGekkanList))
        return false;
    return true;
}

// Sorts the entries into the four partial lists and totals each. Call it again after changing
// entries, as the lists and totals do not follow by themselves.
void TZPGekkanView::SetSyukeiLists()
{
    const QString kind = FGekkanList->SyukeiKbn()->Text();
    const bool countsUnplanned =
        FCalcUnit != nullptr && FCalcUnit->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
    const auto status = [](const TZPGekkanTime* entry) { return entry->ServiceStatus()->Text(); };
    struct Sub {
        TCarecalcHknTimeList* list;
        std::function<bool(const TZPGekkanTime*)> takes;
        bool actual;
    };
    // An entry may be in more than one list. Status 2 counts as planned and as actual; status 4 is
    // unplanned, and also actual in months where the master says so; any other status is planned
    // only. Charges go to their own list and to no other.
    const Sub subs[] = {
        {FYoteiList.get(), [&](const TZPGekkanTime* e) { return !isCharge(e) && status(e) != QLatin1String("4"); }, false},
        {FYoteigaiList.get(), [&](const TZPGekkanTime* e) { return !isCharge(e) && status(e) == QLatin1String("4"); }, true},
        {FJissekiList.get(),
         [&](const TZPGekkanTime* e) {
             const QString s = status(e);
             return !isCharge(e) && (s == QLatin1String("2") || (countsUnplanned && s == QLatin1String("4")));
         },
         true},
        {FRyokinList.get(), [&](const TZPGekkanTime* e) { return isCharge(e); }, false},
    };
    for (const Sub& sub : subs) {
        sub.list->SyukeiKbn()->SetText(kind);
        sub.list->Clear();
        for (int i = 0; i < FGekkanList->Count(); ++i) {
            TZPGekkanTime* entry = Entry(i);
            if (sub.takes(entry))
                sub.list->AddRef(entry);
        }
        // Totals are worked out once the list is complete and has taken over the main list's kind
        // of total.
        sub.list->CalcSyukei(sub.actual);
    }
}

// ---- Recipient view -------------------------------------------------------------------------

TZPGekkanViewR::TZPGekkanViewR(TObject* AOwner) : TZPGekkanView(AOwner) {}

// Without a recipient no statement is built and the load fails. The text ends in "and" before the
// common conditions, which is why they are added without a leading one.
bool TZPGekkanViewR::AddSelectSQL(StatementText& Statement)
{
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    if (recipient.isEmpty())
        return false;
    Statement.add(QStringLiteral("select A.*, B.氏名姓, B.氏名名 from helper.G月間スケジュール A, BASIC.要介護者マスタ B "));
    if (HasFilter())
        Statement.add(QStringLiteral(",BASIC.サービス機関 C "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    Statement.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and "));
    Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    AddCommonWhere(false, Statement);
    Statement.add(QStringLiteral("order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間, A.SEQ "));
    return true;
}

// The recipient's data is loaded before the totals, so that SetSyukeiLists runs with the data of
// the person shown.
bool TZPGekkanViewR::LoadFromDB()
{
    if (!TZPGekkanView::LoadFromDB())
        return false;
    if (!CalcUnit()->LoadRiyosyaInfo(*ZXOpenKey(), QStringLiteral("HELPER")))
        return false;
    SetSyukeiLists();
    return true;
}

// Deletes the recipient's visits, items and helpers for the selection, then the charges. It stops
// at the first failure, so the caller's transaction has to undo what was already removed.
bool TZPGekkanViewR::DeleteDB()
{
    if (!TZPGekkanView::DeleteDB() || CalcUnit() == nullptr)
        return false;
    db::Query& query = CalcUnit()->Query();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    for (const QString& table : {kVisitTable, kItemTable, kHelperTable}) {
        StatementText del;
        del.add(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" A"));
        del.add(QStringLiteral("WHERE"));
        del.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and"));
        del.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
        if (HasFilter()) {
            // A delete names one table: the office and resource become a subquery.
            del.add(QStringLiteral(" A.居宅サービス機関ＣＤ in (select C.サービス機関ＣＤ from BASIC.サービス機関 C where 1 = 1"));
            if (!CJigyosyoCD()->IsNull()) {
                del.add(QStringLiteral(" and C.事業所ＣＤ = :事業所ＣＤ"));
                const int office = CJigyosyoCD()->Number();
                del.bind([office](db::Query& q) { q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(office); });
            }
            if (!CSigenCD()->IsNull()) {
                del.add(QStringLiteral(" and C.社会資源ＣＤ = :社会資源ＣＤ"));
                const int sigen = CSigenCD()->Number();
                del.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen); });
            }
            del.add(QStringLiteral(") and A.日付 between :FrDate and :ToDate"));
            const TDateTime from = PeriodFrom();
            const TDateTime to = PeriodTo();
            del.bind([from, to](db::Query& q) {
                q.parameter(QStringLiteral("FrDate")).setDateTime(from);
                q.parameter(QStringLiteral("ToDate")).setDateTime(to);
            });
        } else {
            // Without a filter the common conditions refer to no table but A, so they fit a delete
            // as they are.
            AddCommonWhere(false, del);
        }
        if (!guarded(kDeleteFailed, table, [&] {
                del.applyTo(query);
                query.execute();
            }))
            return false;
    }
    // When charges are switched off they are neither loaded nor saved, so they must not be deleted
    // either, or they would be lost.
    if (!CNoRyokin()->Value() && !Charges().remove(CalcUnit()->Query()))
        return false;
    return true;
}

// ---- Helper view ----------------------------------------------------------------------------

TZPGekkanViewH::TZPGekkanViewH(TObject* AOwner) : TZPGekkanView(AOwner)
{
    // Entries need the branch number of the helper, which the base load writes through a cast to
    // this class.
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
    if (FHelperCD->Text().isEmpty())
        return false;
    // Split by helper, a visit gives one row for each matching assignment, told apart by the
    // branch. Otherwise "distinct" folds those rows into one: a visit with two assignments of this
    // helper gives two entries in the first case and one in the second.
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
    const int group = CUnyoGroupCD()->IsNull() ? -1 : CUnyoGroupCD()->Number();
    const int helper = textNumber(FHelperCD->Text(), -1);
    Statement.bind([group, helper](db::Query& q) {
        // A missing group is bound as null. In SQL a comparison with null is not true, so the list
        // comes back empty instead of showing every group.
        if (group < 0)
            q.parameter(QStringLiteral("運用グループＣＤ")).setNull();
        else
            q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group);
        q.parameter(QStringLiteral("HelperCD")).setInteger(helper);
    });
    // With a data side set, only assignments of that side count; left empty, both do.
    if (!FDataKbn->Text().isEmpty()) {
        Statement.add(QStringLiteral(" and c.データ区分 = :DataKbn "));
        const QString side = FDataKbn->Text();
        Statement.bind([side](db::Query& q) { q.parameter(QStringLiteral("DataKbn")).setText(side); });
    }
    // The helper's rank can only be used for sorting in the first form, since a distinct select
    // orders only by columns it returns.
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
        // The list may cover several recipients, but the unit holds one at a time. The first
        // entry's recipient stands in for all of them.
        if (!CalcUnit()->LoadRiyosyaInfo(*Entry(0)->ZXOpenKey(), QStringLiteral("HELPER")))
            return false;
        // Each care level of the loaded recipient is set to one value, in memory only, before the
        // entries are calculated. The results then do not depend on the level of whoever comes
        // first.
        for (const auto& level : CalcUnit()->Riyosya().Old().YokaigoList)
            level->YokaigoKbnCD = 7;
        for (int i = 0; i < GekkanList()->Count(); ++i)
            Entry(i)->CalcTensu();
    }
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

// Starts from all visits of the period and adds a table or condition only for criteria that are
// filled in. The joins to assignments and usage records can repeat a visit, and "distinct" removes
// the repeats.
bool TZPGekkanViewT::AddSelectSQL(StatementText& Statement)
{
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
    if (inUse) {
        Statement.add(QStringLiteral(" and A.居宅サービス機関ＣＤ = d.サービス機関ＣＤ "));
        Statement.add(QStringLiteral(" and A.ＩＤ番号 = d.ＩＤ番号 "));
        // A usage record counts if it overlaps the key's month: it begins by the last day and ends
        // on or after the first, or has no end. One from 20 March to 5 April counts for both
        // months.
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
        // No test for null is needed, because LoadFromDB returns before asking for the select when
        // the provision list has no group.
        const int group = CUnyoGroupCD()->Number();
        Statement.bind([helper, group](db::Query& q) {
            q.parameter(QStringLiteral("HelperCD")).setInteger(helper);
            q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group);
        });
    }
    const QString status = FJissiJokyo->Text();
    if (!status.isEmpty()) {
        const bool countsUnplanned =
            CalcUnit() != nullptr && CalcUnit()->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
        // Status 9 asks for 2 and 4 together. In months where unplanned visits count as actual,
        // asking for 2 brings in 4 as well, in line with the actual list in SetSyukeiLists.
        if (status == QLatin1String("9") || (status == QLatin1String("2") && countsUnplanned)) {
            Statement.add(QStringLiteral("and ((A.実施状況 = '2') or (A.実施状況 = '4')) "));
        } else {
            Statement.add(QStringLiteral("and A.実施状況 = :CJissiJokyo "));
            Statement.bind([status](db::Query& q) { q.parameter(QStringLiteral("CJissiJokyo")).setText(status); });
        }
    }
    // Narrows to a single day on top of the period condition, so a day outside the period finds
    // nothing.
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
    // Lists of visits with status 2 or 4 are ordered by actual start time, all others by planned
    // start time.
    const bool actualOrder = CJissekiOnly()->Value() || status == QLatin1String("2") || status == QLatin1String("4")
                             || status == QLatin1String("9");
    Statement.add(actualOrder
                      ? QStringLiteral("order by A.日付, A.実施開始時間, B.氏名姓カナ || B.氏名名カナ, A.ＩＤ番号, A.SEQ ")
                      : QStringLiteral("order by A.日付, A.開始時間, B.氏名姓カナ || B.氏名名カナ, A.ＩＤ番号, A.SEQ "));
    return true;
}
