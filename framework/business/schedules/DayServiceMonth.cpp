/*
 * Loads, totals, saves and deletes a period of day-service visits through the one query object of
 * the calculation unit. A load reads the visit rows picked by the derived view's select, attaches
 * item and case-record rows to them in memory by recipient, SEQ and date, then adds the charge
 * lines. The main list creates the entries; the plan, actual, unplanned and charge lists refer to
 * those same entries and are therefore cleared before it. A save writes the visits here and hands
 * the charge lines to MonthCharges. The calculation unit must be set before a load or save.
 */
#include "framework/business/schedules/DayServiceMonth.h"

#include "framework/business/schedules/MonthCharges.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::StatementText;

ZX_REGISTER_CLASS(TZDGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZDGekkanViewR, TZDGekkanView)
ZX_REGISTER_CLASS(TZDGekkanViewT, TZDGekkanView)

namespace {

// These names label the guarded reads and are also joined into the DELETE text of the recipient
// view, so they must stay exact schema-qualified table names.
const QString kVisitTable = QStringLiteral("DAY.G月間スケジュール");
const QString kItemTable = QStringLiteral("DAY.G月間ＳＣＨ算定項目");
const QString kContentTable = QStringLiteral("DAY.Cケース記録内容");

bool isCharge(const TCarecalcHknTime* entry)
{
    return schedules::MonthCharges::isCharge(*entry);
}

// The flag goes to SetItemLinked: true for the main list, which creates its entries with ZXAdd,
// and false for the four lists that are filled by AddRef with entries of the main one.
std::unique_ptr<TCarecalcHknTimeList> newList(TZXObject* owner, bool owning)
{
    auto list = std::make_unique<TCarecalcHknTimeList>(owner, TZXDataClass::Of<TZDGekkanTime>());
    list->SetItemLinked(owning);
    return list;
}

// A null date becomes 0 here, so callers that need to tell "no date" from a real one must test
// IsNull themselves, as LoadFromDB does for the month.
TDateTime dateOf(const TZXDate* date)
{
    return date->IsNull() ? TDateTime(0) : date->Date();
}

// A null column gives an empty string, so status comparisons on it simply fail. Trimming matters
// for the recipient ID: the index key and the later lookups are both built from trimmed text, and
// padding on one side would make them miss.
QString trimmedText(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QString() : field.asText().trimmed();
}

} // namespace

// ---- Base view ------------------------------------------------------------------------------

TZDGekkanView::TZDGekkanView(TObject* AOwner) : TZXBasic(AOwner)
{
    // KeyInsert takes over each object; the members keep plain pointers to what it holds and must
    // not delete them.
    FRyokinJogai = KeyInsert(std::make_unique<TZXBoolean>());
    FYoteigaiJisseki = KeyInsert(std::make_unique<TZXBoolean>());
    FJissiNomi = KeyInsert(std::make_unique<TZXBoolean>());
    FJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FGekkanTimeList = newList(this, true);
    FYoteiList = newList(this, false);
    FJissekiList = newList(this, false);
    FYoteigaiList = newList(this, false);
    FRyokinList = newList(this, false);
}

TZDGekkanView::~TZDGekkanView()
{
    // The referring lists let go of the entries before the main list, which holds the entries
    // themselves, is emptied.
    for (TCarecalcHknTimeList* list : {FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->Clear();
    FGekkanTimeList->Clear();
}

// The unit is kept as a plain pointer and not owned, so it has to outlive its use here. All five
// lists receive it, because the totals are calculated by the lists and not by the view.
void TZDGekkanView::SetCalcUnit(TCarecalcUnit* Value)
{
    FCalcUnit = Value;
    for (TCarecalcHknTimeList* list :
         {FGekkanTimeList.get(), FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->SetCalcUnit(Value);
}

TZDGekkanTime* TZDGekkanView::Entry(int Index) const
{
    return zx::zx_cast<TZDGekkanTime>(FGekkanTimeList->Items(Index));
}

// Any period kind other than 2 counts as the month. With a month date of 15 May the period runs
// from 1 May to 31 May; with kind 2 the two ends of the key's date range are taken as they are.
TDateTime TZDGekkanView::PeriodFrom() const
{
    if (KikanKbn == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->FrDate());
    return rtl::firstDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

TDateTime TZDGekkanView::PeriodTo() const
{
    if (KikanKbn == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->ToDate());
    return rtl::lastDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

// Adds conditions without a leading "and", so the caller must already have written "where" or
// "and". The statement must use the alias A for the table read and, when HasFilter() is true, must
// also list BASIC.サービス機関 as C. Without a filter the organisation comes from the open key; with
// one, the office or resource picks the organisations through C and the key's organisation is not
// looked at.
void TZDGekkanView::SetWhereKikan(StatementText& Statement)
{
    if (!HasFilter()) {
        Statement.add(QStringLiteral(" A.サービス機関ＣＤ = :KikanCD "));
        const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
        Statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    } else {
        Statement.add(QStringLiteral("     A.サービス機関ＣＤ = C.サービス機関ＣＤ "));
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
    }
    // Both ends are included, so visits on the last day of the period belong to it.
    Statement.add(QStringLiteral(" and A.日付 between :FrDate and :ToDate "));
    // The dates are taken now and captured by value, so a later change of the key does not alter a
    // statement already built.
    const TDateTime from = PeriodFrom();
    const TDateTime to = PeriodTo();
    Statement.bind([from, to](db::Query& q) {
        q.parameter(QStringLiteral("FrDate")).setDateTime(from);
        q.parameter(QStringLiteral("ToDate")).setDateTime(to);
    });
}

// The date is written as a whole number without decimals: recipient A1, SEQ 3 and day 45000 give
// "A1|3|45000". The separators keep SEQ 1 with day 23 apart from SEQ 12 with day 3.
QString TZDGekkanView::EntryKey(const QString& RiyosyaID, int Seq, TDateTime Date)
{
    return RiyosyaID + QLatin1Char('|') + QString::number(Seq) + QLatin1Char('|') + QString::number(Date, 'f', 0);
}

void TZDGekkanView::IndexEntry(TZDGekkanTime* Entry)
{
    const QString key = EntryKey(Entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), Entry->ZXTimeSEQ()->Number(),
                                 Entry->EntryDate());
    // The first entry of a key wins, which matches the scan in FindGekkanTime that returns the
    // first hit in list order.
    if (!FIndex.contains(key))
        FIndex.insert(key, Entry);
}

TZDGekkanTime* TZDGekkanView::FindGekkanTime(const QString& RiyosyaID, int Seq, TDateTime Date) const
{
    // While a load is matching rows the index answers, and a miss there is final. After a
    // completed load the index is empty and the list is scanned instead, so entries added or
    // renumbered since then are found too.
    if (!FIndex.isEmpty())
        return FIndex.value(EntryKey(RiyosyaID, Seq, Date), nullptr);
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZDGekkanTime* entry = Entry(i);
        if (entry->ZXTimeSEQ()->Number() == Seq && entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == RiyosyaID
            && entry->EntryDate() == Date)
            return entry;
    }
    return nullptr;
}

bool TZDGekkanView::LoadFromDB()
{
    // The index holds bare pointers to entries of the main list, so it is emptied before those
    // entries go.
    FIndex.clear();
    for (TCarecalcHknTimeList* list : {FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->Clear();
    FGekkanTimeList->Clear();
    if (!TZXBasic::LoadFromDB() || FCalcUnit == nullptr)
        return false;
    // The resource filter is copied into the open key before the master is narrowed, so from here
    // on the key carries the filtered resource.
    if (!FSigenCD->IsNull())
        ZXOpenKey()->ZXKikanID()->SetSigenCD(FSigenCD->Number());
    // With a date range the key may have no month date; the master is then narrowed for the first
    // day of the period.
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->IsNull() ? PeriodFrom() : ZXOpenKey()->ZXMonthDate()->Date();
    if (!FCalcUnit->NarrowMaster(month))
        return false;

    // This one query object is reused for visits, items, contents and charges, which is why each
    // step closes it before the next one opens it.
    db::Query& query = FCalcUnit->Query();
    StatementText select;
    if (!SetSelectSQL(select))
        return false;
    const TMasterInfo& master = FCalcUnit->Master();
    const bool loaded = guarded(kReadFailed, kVisitTable, [&] {
        select.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            const QString status = trimmedText(query, QStringLiteral("実施状況"));
            // With the "done only" condition, rows of status other than "2" or "4" are dropped
            // here and not in the SQL. Their items and contents are still read later, but find no
            // entry and are skipped.
            if (FJissiNomi->Value() && status != QLatin1String("2") && status != QLatin1String("4"))
                continue;
            auto* entry = zx::zx_cast<TZDGekkanTime>(FGekkanTimeList->ZXAdd());
            entry->OpenKeyAssign(ZXOpenKey());
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            // The entry starts from the view's key, then takes its own organisation, resource and
            // office from the row, because an office or resource filter can bring in visits of
            // several organisations.
            kikan->SetKikanID(integerOf(query, QStringLiteral("サービス機関ＣＤ"), 0));
            kikan->SetSigenCD(integerOf(query, QStringLiteral("社会資源ＣＤ"), 0));
            kikan->SetJigyosyoCD(integerOf(query, QStringLiteral("事業所ＣＤ"), 0));
            TZXRiyosyaID* recipient = entry->ZXOpenKey()->ZXRiyosyaID();
            recipient->SetRiyosyaID(trimmedText(query, QStringLiteral("ＩＤ番号")));
            recipient->SetRiyosyaName(trimmedText(query, QStringLiteral("氏名姓")) + QLatin1Char(' ')
                                      + trimmedText(query, QStringLiteral("氏名名")));
            // Copied only after ID and name are set, so the entry's own recipient field gets both.
            entry->RiyosyaID()->Assign(recipient);
            entry->ReadVisitRow(query);
            entry->ZXTimePattern()->PatternKbn =
                master.IsSanteiTani1(kikan->SigenCD(), TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn())) ? 1 : 2;
            // An unplanned actual is turned into a done visit: its actual pattern gets the entry's
            // date, its status goes from "4" to "2", and the actual side is carried over to the
            // plan. MakeSyukeiList then counts it as plan and actual, no longer as unplanned. The
            // test uses the status read from the row.
            if (FYoteigaiJisseki->Value() && status == QLatin1String("4")) {
                entry->ZXTimePatternJ()->BaseDate()->SetDate(entry->EntryDate());
                entry->ServiceStatus()->SetText(QStringLiteral("2"));
                entry->JissekiToYotei();
            }
            // The assignments above are loading, not editing. SaveToDB gives a new SEQ to entries
            // marked dsNewData, so a loaded visit must lose its mark to keep its stored number.
            entry->DataStatusClear();
            IndexEntry(entry);
        }
        query.close();
    });
    if (!loaded || !LoadItems(query))
        return false;
    schedules::spreadPeriodLines(FCalcUnit->Master(), *FGekkanTimeList);
    if (!LoadContents(query))
        return false;
    // Matching is finished. The sort, later edits and new SEQ numbers would not be followed by the
    // index, so lookups go back to scanning the list.
    FIndex.clear();
    // The search view keeps the order its select asked for.
    if (!IsSearchView())
        FGekkanTimeList->Sort();
    // Charges come last, after the index is gone and the visits are sorted, so item and content
    // rows are not matched against charge lines.
    if (!FRyokinJogai->Value() && !Charges().load(query, *ZXOpenKey(), *FGekkanTimeList))
        return false;
    return true;
}

// The statement is limited by organisation and period but not by recipient, so in the recipient
// view it also returns items of other people; those find no entry and are passed over.
bool TZDGekkanView::LoadItems(db::Query& Query)
{
    StatementText items;
    items.add(QStringLiteral("select A.* from DAY.G月間ＳＣＨ算定項目 A "));
    if (HasFilter())
        items.add(QStringLiteral(",BASIC.サービス機関 C "));
    items.add(QStringLiteral("where "));
    SetWhereKikan(items);
    items.add(QStringLiteral("order by A.算定項目ＣＤ "));
    return guarded(kReadFailed, kItemTable, [&] {
        items.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZDGekkanTime* entry =
                FindGekkanTime(trimmedText(Query, QStringLiteral("ＩＤ番号")), integerOf(Query, QStringLiteral("SEQ"), 0),
                               Query.field(QStringLiteral("日付")).asDateTime());
            if (entry == nullptr)
                continue;
            const QString code = QString::number(integerOf(Query, QStringLiteral("算定項目ＣＤ"), 0));
            // "1" marks an item of the plan side; any other value, a null included, goes to the
            // actual side.
            const bool plan = trimmedText(Query, QStringLiteral("データ区分")) == QLatin1String("1");
            TCarecalcHknTime::AddSelected(plan ? *entry->SanteiKomokuSelList() : *entry->SanteiKomokuSelListJ(), code);
        }
        Query.close();
    });
}

bool TZDGekkanView::LoadContents(db::Query& Query)
{
    StatementText contents;
    contents.add(QStringLiteral("select A.*, B.入力モード from "));
    contents.add(QStringLiteral("DAY.Cケース記録内容 A, DAY.M記録項目マスタ B, DAY.M各種コード D "));
    if (HasFilter())
        contents.add(QStringLiteral(",BASIC.サービス機関 C "));
    // The office comes from the open key, even when an office filter is set, while the resource
    // used for the record master comes from the calculation unit.
    contents.add(QStringLiteral("where A.事業所ＣＤ = :Jigyosyo and "));
    const int office = ZXOpenKey()->ZXKikanID()->JigyosyoCD();
    contents.bind([office](db::Query& q) { q.parameter(QStringLiteral("Jigyosyo")).setInteger(office); });
    SetWhereKikan(contents);
    contents.add(QStringLiteral("and A.事業所ＣＤ = B.事業所ＣＤ and B.社会資源ＣＤ = :SigenCD "));
    const int sigen = FCalcUnit->SigenCD();
    contents.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("SigenCD")).setInteger(sigen); });
    contents.add(QStringLiteral("and A.記録項目ＣＤ = B.記録項目ＣＤ "));
    // The (+) marks make D optional, so a content whose class has no code row is still returned.
    // The fixed code kind needs the mark as well, or the condition would drop exactly those rows.
    contents.add(QStringLiteral("and B.事業所ＣＤ = D.事業所ＣＤ(+) and B.社会資源ＣＤ = D.社会資源ＣＤ(+) "));
    contents.add(QStringLiteral("and B.記録分類ＣＤ = D.コード(+) and D.コード種別(+) = '0060' "));
    // Contents are added to an entry in the order read, so this order is the one the entry sees. A
    // class without a rank counts as 999 and follows those ranked lower than that.
    contents.add(QStringLiteral("order by A.ＩＤ番号, A.日付, A.SEQ, NVL(D.順位, 999), B.順位 "));
    return guarded(kReadFailed, kContentTable, [&] {
        contents.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZDGekkanTime* entry =
                FindGekkanTime(trimmedText(Query, QStringLiteral("ＩＤ番号")), integerOf(Query, QStringLiteral("SEQ"), 0),
                               Query.field(QStringLiteral("日付")).asDateTime());
            if (entry != nullptr)
                entry->AddKirokuRow(Query);
        }
        Query.close();
    });
}

schedules::MonthCharges TZDGekkanView::Charges() const
{
    // Built anew on each call from the current key and filters, so a save or delete uses the key
    // as it stands then, not as it was at load time.
    const TZXOpenKey& key = *ZXOpenKey();
    return schedules::MonthCharges({key.ZXRiyosyaID()->RiyosyaID(), key.ZXKikanID()->KikanID(), HasFilter(),
                                    FJigyosyoCD->Number(), FSigenCD->Number(), PeriodFrom(), PeriodTo()});
}

int TZDGekkanView::GetMaxSEQ()
{
    int max = 0;
    return ReadMaxSEQ(max) ? max : 1;
}

bool TZDGekkanView::ReadMaxSEQ(int& Seq)
{
    if (FCalcUnit == nullptr)
        return false;
    StatementText max;
    max.add(QStringLiteral("select MAX(A.SEQ) as 最大値 from DAY.G月間スケジュール A"));
    if (HasFilter())
        max.add(QStringLiteral(",BASIC.サービス機関 C "));
    max.add(QStringLiteral("where"));
    SetWhereKikan(max);
    max.add(QStringLiteral("and A.ＩＤ番号 = :ID "));
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    max.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(recipient); });
    db::Query& query = FCalcUnit->Query();
    return guarded(kReadFailed, kVisitTable, [&] {
        max.applyTo(query);
        query.open();
        // MAX over no rows yields a null, which is read as 0, so the first new visit gets SEQ 1.
        Seq = query.eof() ? 0 : integerOf(query, QStringLiteral("最大値"), 0);
        query.close();
    });
}

bool TZDGekkanView::SaveToDB()
{
    if (FCalcUnit == nullptr)
        return false;
    // New entries are numbered after the largest stored SEQ; one that cannot be read stops
    // the save rather than numbering from a guess.
    int next = 0;
    // Read before the base save, because the recipient view's rows are deleted by the time the
    // entries are written and the maximum would then be lost. With a largest SEQ of 7, two new
    // entries get 8 and 9.
    if (!IsSearchView() && !ReadMaxSEQ(next))
        return false;
    ++next;
    if (!TZXBasic::SaveToDB())
        return false;
    const TMasterInfo& master = FCalcUnit->Master();
    std::vector<const TZDGekkanTime*> periodLines;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZDGekkanTime* entry = Entry(i);
        if (isCharge(entry))
            continue;
        // For these kinds several entries can stand for one period line. Only the first with the
        // same contract period, resource, kind, organisation and start-time branch number is
        // written; three equal entries give one saved row. The skip comes before numbering, so a
        // skipped entry uses up no SEQ.
        if (master.IsSanteiTani1(entry->GetSigenCD(), TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn()))) {
            const auto same = [entry](const TZDGekkanTime* written) {
                return written->TekiyoKikan()->GetValueText() == entry->TekiyoKikan()->GetValueText()
                       && written->GetSigenCD() == entry->GetSigenCD()
                       && written->KaigoNaiyoKbn()->Text() == entry->KaigoNaiyoKbn()->Text()
                       && written->GetKikanCD() == entry->GetKikanCD()
                       && written->StartTimeEdaNO()->Number() == entry->StartTimeEdaNO()->Number();
            };
            if (std::any_of(periodLines.begin(), periodLines.end(), same))
                continue;
            periodLines.push_back(entry);
        }
        if (!IsSearchView() && entry->DataStatus() == dsNewData)
            entry->ZXTimeSEQ()->SetNumber(next++);
        // The recipient view has just deleted its period: its entries are only written.
        if (!(IsSearchView() ? entry->SaveToDB() : entry->SaveAfterDelete()))
            return false;
    }
    // Once all are written the entries no longer count as new, so a second save does not number
    // them again.
    FGekkanTimeList->DataStatusClear();
    if (!FRyokinJogai->Value() && !Charges().save(FCalcUnit->Query(), *FGekkanTimeList))
        return false;
    return true;
}

// An entry may land in more than one list: status "2" goes to plan and actual, "3" likewise, "4"
// to unplanned and, in a month the master reports through IsTaisyoMonth, to actual as well. Charge
// lines go to the charge list alone. Without a calculation unit that month test counts as false.
void TZDGekkanView::MakeSyukeiList()
{
    const QString kind = FGekkanTimeList->SyukeiKbn()->Text();
    const bool switchMonth =
        FCalcUnit != nullptr && FCalcUnit->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
    struct Sub {
        TCarecalcHknTimeList* list;
        std::function<bool(const TZDGekkanTime*)> takes;
        bool actual;
    };
    const auto status = [](const TZDGekkanTime* entry) { return entry->ServiceStatus()->Text(); };
    const Sub subs[] = {
        {FYoteiList.get(), [&](const TZDGekkanTime* e) { return !isCharge(e) && status(e) != QLatin1String("4"); }, false},
        {FYoteigaiList.get(), [&](const TZDGekkanTime* e) { return !isCharge(e) && status(e) == QLatin1String("4"); }, true},
        {FJissekiList.get(),
         [&](const TZDGekkanTime* e) {
             const QString s = status(e);
             return !isCharge(e)
                    && (s == QLatin1String("2") || s == QLatin1String("3") || (switchMonth && s == QLatin1String("4")));
         },
         true},
        {FRyokinList.get(), [&](const TZDGekkanTime* e) { return isCharge(e); }, false},
    };
    for (const Sub& sub : subs) {
        sub.list->SyukeiKbn()->SetText(kind);
        // Emptied first, so that a repeated call does not add the same entries twice.
        sub.list->Clear();
        for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
            TZDGekkanTime* entry = Entry(i);
            if (sub.takes(entry))
                sub.list->AddRef(entry);
        }
        sub.list->CalcSyukei(sub.actual);
    }
}

// ---- Recipient view -------------------------------------------------------------------------

TZDGekkanViewR::TZDGekkanViewR(TObject* AOwner) : TZDGekkanView(AOwner) {}

bool TZDGekkanViewR::SetSelectSQL(StatementText& Statement)
{
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // Without a recipient the load ends with false before any visit is read, though the lists have
    // already been emptied.
    if (recipient.isEmpty())
        return false;
    Statement.add(QStringLiteral("select A.*, B.氏名姓, B.氏名名 from DAY.G月間スケジュール A, BASIC.要介護者マスタ B "));
    if (HasFilter())
        Statement.add(QStringLiteral(",BASIC.サービス機関 C "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    Statement.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and "));
    Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    SetWhereKikan(Statement);
    Statement.add(QStringLiteral("order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間, A.SEQ "));
    return true;
}

bool TZDGekkanViewR::LoadFromDB()
{
    if (!TZDGekkanView::LoadFromDB())
        return false;
    // The recipient's data must be in the calculation unit before the totals, since the lists
    // calculate with that same unit.
    if (!CalcUnit()->LoadRiyosyaInfo(*ZXOpenKey(), QStringLiteral("DAY")))
        return false;
    MakeSyukeiList();
    return true;
}

bool TZDGekkanViewR::DeleteDB()
{
    if (!TZDGekkanView::DeleteDB() || CalcUnit() == nullptr)
        return false;
    db::Query& query = CalcUnit()->Query();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // The three tables share one set of conditions. If one delete fails, the earlier ones have
    // already run, so the caller has to roll back its transaction.
    for (const QString& table : {kVisitTable, kItemTable, kContentTable}) {
        StatementText del;
        del.add(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" A"));
        del.add(QStringLiteral("WHERE"));
        del.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and"));
        del.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
        if (HasFilter()) {
            // A delete names one table: the office and resource become a subquery.
            del.add(QStringLiteral(" A.サービス機関ＣＤ in (select C.サービス機関ＣＤ from BASIC.サービス機関 C where 1 = 1"));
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
            SetWhereKikan(del);
        }
        if (!guarded(kDeleteFailed, table, [&] {
                del.applyTo(query);
                query.execute();
            }))
            return false;
    }
    if (!CRyokinJogai()->Value() && !Charges().remove(CalcUnit()->Query()))
        return false;
    return true;
}

// ---- Search view ----------------------------------------------------------------------------

TZDGekkanViewT::TZDGekkanViewT(TObject* AOwner) : TZDGekkanView(AOwner)
{
    FJissiJokyo = KeyInsert(std::make_unique<TZXText>());
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FTeikyoDate = KeyInsert(std::make_unique<TZXDate>());
    FTeikyoDate->SetCurDate();
    // The null mark is set after the date, so the view starts without a date condition.
    FTeikyoDate->SetIsNull(true);
}

TZDGekkanViewT::~TZDGekkanViewT() = default;

bool TZDGekkanViewT::SetSelectSQL(StatementText& Statement)
{
    // The reading the rows are ordered by is selected too: a distinct select orders only by
    // what it selects.
    Statement.add(QStringLiteral("select distinct A.*, B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ, "
                                 "B.氏名姓カナ || B.氏名名カナ as 氏名カナ "
                                 "from DAY.G月間スケジュール A, BASIC.要介護者マスタ B "));
    if (HasFilter())
        Statement.add(QStringLiteral(",BASIC.サービス機関 C "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    // The period always applies; status, date and recipient narrow it further. A provision date
    // outside the period therefore finds nothing.
    SetWhereKikan(Statement);
    const QString status = FJissiJokyo->Text();
    if (status == QLatin1String("9")) {
        Statement.add(QStringLiteral("and ((A.実施状況 = '2') or (A.実施状況 = '4')) "));
    } else if (!status.isEmpty()) {
        Statement.add(QStringLiteral("and A.実施状況 = :CJissiJokyo "));
        Statement.bind([status](db::Query& q) { q.parameter(QStringLiteral("CJissiJokyo")).setText(status); });
    }
    if (!FTeikyoDate->IsNull()) {
        Statement.add(QStringLiteral("and A.日付 = :CTeikyoDate "));
        const TDateTime date = FTeikyoDate->Date();
        Statement.bind([date](db::Query& q) { q.parameter(QStringLiteral("CTeikyoDate")).setDateTime(date); });
    }
    const QString recipient = FRiyosyaID->RiyosyaID();
    if (!recipient.isEmpty()) {
        Statement.add(QStringLiteral("and A.ＩＤ番号 = :RiyosyaID "));
        Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    }
    // When the rows shown are done or unplanned actuals they are ordered by actual times,
    // otherwise by planned ones: status "2" sorts by 実施開始時間, an empty status by 開始時間 unless the
    // "done only" condition is set.
    const bool byActual = CJissiNomi()->Value() || status == QLatin1String("2") || status == QLatin1String("4")
                          || status == QLatin1String("9");
    Statement.add(byActual ? QStringLiteral("order by A.日付, 氏名カナ, A.ＩＤ番号, A.実施開始時間, A.実施終了時間, A.SEQ ")
                           : QStringLiteral("order by A.日付, 氏名カナ, A.ＩＤ番号, A.開始時間, A.終了時間, A.SEQ "));
    return true;
}
