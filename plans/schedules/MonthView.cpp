/*
 * Loads the visits of a month or date range, divides them into lists, and saves or deletes them
 * for a recipient. FLines owns the entries and the other four lists refer to them. LoadFromDB
 * reads visits, attaches their items, spreads per-period entries and then lets the view add its
 * own lines; ReloadRecipient divides the result. A load for one recipient can also keep what it
 * saw in FLoaded: the largest SEQ, the office and the charge rows. A save or delete of the same
 * scope uses that instead of asking the server, and it is dropped once the stored rows change.
 */
#include "plans/schedules/MonthView.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "plans/schedules/PendingRows.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>

namespace schedules {

namespace {

// With owning true the list is linked to its items; the lists made with false hold references to
// entries that belong to another list.
std::unique_ptr<TCarecalcHknTimeList> newList(TZXObject* owner, bool owning, TZXDataClass itemClass)
{
    auto list = std::make_unique<TCarecalcHknTimeList>(owner, itemClass);
    list->SetItemLinked(owning);
    return list;
}

TDateTime dateOf(const TZXDate* date)
{
    return date->IsNull() ? TDateTime(0) : date->Date();
}

QString trimmedText(const db::Query& query, const QString& column)
{
    return textOf(query, column).trimmed();
}

qint64 dayKey(TDateTime date)
{
    return qint64(std::llround(date));
}

} // namespace

size_t qHash(const MonthView::EntryKey& Key, size_t Seed)
{
    return qHashMulti(Seed, Key.kikan, Key.recipient, Key.seq, Key.date, Key.branch);
}

MonthView::MonthView(TObject* AOwner, const VisitTables& Tables, TZXDataClass ItemClass)
    : TZXBasic(AOwner), FTables(Tables)
{
    FLines = newList(this, true, ItemClass);
    FYoteiList = newList(this, false, ItemClass);
    FJissekiList = newList(this, false, ItemClass);
    FYoteigaiList = newList(this, false, ItemClass);
    FRyokinList = newList(this, false, ItemClass);
}

// Empties the lists while they all still exist, so that no referring list is left holding entries
// that have been freed.
MonthView::~MonthView()
{
    ClearLists();
}

// Creates the office and resource filter keys, hands them to the key set and gives the view the
// same pointers. It has to run before a load or save, since CurrentScope and Charges read both
// keys.
void MonthView::InsertFilterKeys(TZXNumber*& Office, TZXNumber*& Sigen)
{
    Office = KeyInsert(std::make_unique<TZXNumber>());
    Sigen = KeyInsert(std::make_unique<TZXNumber>());
    FOffice = Office;
    FSigen = Sigen;
}

void MonthView::ClearLists()
{
    // The sub-lists only refer to the entries the whole list owns.
    for (TCarecalcHknTimeList* list : {FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->Clear();
    FLines->Clear();
}

// Passes the calculation unit to all five lists, as the sub-lists do their own totals in
// DivideLists.
void MonthView::SetCalcUnit(TCarecalcUnit* Value)
{
    FCalcUnit = Value;
    for (TCarecalcHknTimeList* list :
         {FLines.get(), FYoteiList.get(), FJissekiList.get(), FYoteigaiList.get(), FRyokinList.get()})
        list->SetCalcUnit(Value);
}

// First day of the scope: the start of the date range, or the first of the key's month. A month
// key of 15 February 2024 gives 1 February here and 29 February in PeriodTo.
TDateTime MonthView::PeriodFrom() const
{
    if (IsDateRange())
        return dateOf(ZXOpenKey()->ZXDateRange()->FrDate());
    return rtl::firstDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

TDateTime MonthView::PeriodTo() const
{
    if (IsDateRange())
        return dateOf(ZXOpenKey()->ZXDateRange()->ToDate());
    return rtl::lastDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

// Begins with a comma, so it must directly follow the visit or item table with its alias A.
// AddFilterConditions needs the table C that this adds.
void MonthView::AddFilterTable(StatementText& Statement) const
{
    if (HasFilter())
        Statement.add(QStringLiteral(",BASIC.サービス機関 C "));
}

// The period is worked out now and bound by value, so a later change of the key does not alter a
// statement already built. LeadingAnd is false where the text before it already ends with an and.
void MonthView::AddPeriodCondition(StatementText& Statement, bool LeadingAnd) const
{
    Statement.add((LeadingAnd ? QStringLiteral(" and ") : QString()) + QStringLiteral(" A.日付 between :FrDate and :ToDate "));
    const TDateTime from = PeriodFrom();
    const TDateTime to = PeriodTo();
    Statement.bind([from, to](db::Query& q) {
        q.parameter(QStringLiteral("FrDate")).setDateTime(from);
        q.parameter(QStringLiteral("ToDate")).setDateTime(to);
    });
}

void MonthView::AddOfficeAndSigen(StatementText& Statement) const
{
    addOfficeAndResource(Statement, *FOffice, *FSigen);
}

void MonthView::AddFilterConditions(StatementText& Statement, bool LeadingAnd) const
{
    Statement.add((LeadingAnd ? QStringLiteral(" and ") : QString()) + QStringLiteral(" A.") + FTables.kikanColumn
                  + QStringLiteral(" = C.サービス機関ＣＤ "));
    AddOfficeAndSigen(Statement);
}

// Adds nothing when the view covers more than one recipient, which leaves the rows of all
// recipients in the scope.
void MonthView::AddRecipientCondition(StatementText& Statement) const
{
    if (!IsOneRecipient())
        return;
    Statement.add(QStringLiteral(" and A.ＩＤ番号 = :OneRecipient "));
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("OneRecipient")).setText(recipient); });
}

// Default for views without a branch number: -1 makes IndexEntry file the entry under its plain
// key alone.
int MonthView::ReadViewColumns(VisitEntry&, const db::Query&)
{
    return -1;
}

bool MonthView::IsNotSaved(const VisitEntry&) const
{
    return false;
}

// Files an entry for the rows that are read after the visits and belong to it. The plain key, with
// branch -1, keeps the first entry; a branch of 0 or more adds a second key. Two rows of SEQ 3
// with branches 0 and 1 thus give three keys, and the plain one leads to the row read first.
void MonthView::IndexEntry(VisitEntry* Entry, int Branch)
{
    EntryKey key{Entry->GetKikanCD(), Entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), Entry->ZXTimeSEQ()->Number(),
                 dayKey(Entry->EntryDate()), -1};
    if (!FIndex.contains(key))
        FIndex.insert(key, Entry);
    if (Branch >= 0) {
        key.branch = Branch;
        FIndex.insert(key, Entry);
    }
}

// Builds the key in the same way as IndexEntry, trimming the recipient and rounding the date, or
// nothing would match. Gives null when the visit is not in the index, for instance because the
// load passed over a visit that was not performed.
VisitEntry* MonthView::FindEntry(const db::Query& Row, bool ByBranch) const
{
    const EntryKey key{integerOf(Row, FTables.kikanColumn, 0), trimmedText(Row, QStringLiteral("ＩＤ番号")),
                       integerOf(Row, QStringLiteral("SEQ"), 0), dayKey(Row.field(QStringLiteral("日付")).asDateTime()),
                       ByBranch ? integerOf(Row, QStringLiteral("枝番"), 0) : -1};
    return FIndex.value(key, nullptr);
}

// Compares what was asked for, not what was found: the row count, largest SEQ and charges are
// results of the load and are left out.
bool MonthView::LoadedScope::sameScope(const LoadedScope& Other) const
{
    return recipient == Other.recipient && kikan == Other.kikan && office == Other.office && filter == Other.filter
           && filterOffice == Other.filterOffice && filterSigen == Other.filterSigen && from == Other.from
           && to == Other.to;
}

MonthView::LoadedScope MonthView::CurrentScope() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    LoadedScope scope;
    scope.recipient = key.ZXRiyosyaID()->RiyosyaID();
    scope.kikan = key.ZXKikanID()->KikanID();
    scope.office = key.ZXKikanID()->JigyosyoCD();
    scope.filter = HasFilter();
    // An unset filter key becomes -1, so it differs from a filter on the number 0.
    scope.filterOffice = FOffice->IsNull() ? -1 : FOffice->Number();
    scope.filterSigen = FSigen->IsNull() ? -1 : FSigen->Number();
    scope.from = dayKey(PeriodFrom());
    scope.to = dayKey(PeriodTo());
    return scope;
}

// What the load saw, or null when there was none or the key, filter or period has changed since.
// The pointer refers into FLoaded and ends with it.
const MonthView::LoadedScope* MonthView::Loaded() const
{
    if (!FLoaded || !FLoaded->sameScope(CurrentScope()))
        return nullptr;
    return &*FLoaded;
}

std::optional<int> MonthView::KnownOffice() const
{
    // Only rows the load saw vouch for the office: without any, or with rows of another
    // office in the period, the statements name the organisation alone as they always did.
    const LoadedScope* loaded = Loaded();
    if (!FTables.officeKeyed || loaded == nullptr || loaded->filter || loaded->rows == 0 || !loaded->rowsOfKeyOffice)
        return std::nullopt;
    // During a save the entries count too: one moved to another office would be written there, so
    // the office of the loaded rows no longer describes them all.
    if (FSaving && !FEntriesOfKeyOffice)
        return std::nullopt;
    return loaded->office;
}

// Takes the largest SEQ from the load when the scope is unchanged and asks the server otherwise.
// False means that the number is unknown, and Seq must not be used then.
bool MonthView::StoredMaxSEQ(int& Seq)
{
    if (const LoadedScope* loaded = Loaded()) {
        Seq = loaded->maxSeq;
        return true;
    }
    return ReadMaxSEQ(Seq);
}

// Starts by dropping everything an earlier load left, so a failure never leaves old entries or an
// old scope behind. When CanLoad says no, the result is true with empty lists. FLoading collects
// the new scope and becomes FLoaded only after the last step has succeeded.
bool MonthView::LoadFromDB()
{
    FNarrowedTo.reset();
    FLoaded.reset();
    FIndex.clear();
    ClearLists();
    if (!TZXBasic::LoadFromDB() || FCalcUnit == nullptr)
        return false;
    if (!CanLoad())
        return true;
    if (!FSigen->IsNull())
        ZXOpenKey()->ZXKikanID()->SetSigenCD(FSigen->Number());
    // A view with a date range may have no month key; the first day of its period then chooses the
    // month for the master.
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->IsNull() ? PeriodFrom() : ZXOpenKey()->ZXMonthDate()->Date();
    if (!FCalcUnit->NarrowMaster(month))
        return false;
    FNarrowedTo = month;

    db::Query& query = FCalcUnit->Query();
    StatementText select;
    if (!AddSelectSQL(select))
        return false;
    const bool onlyActuals = OnlyActuals();
    const bool unplannedAsDone = UnplannedAsDone();
    // The recipient's select reads every stored visit row of the scope the save replaces:
    // what it sees of them spares the save its own reads.
    FLoading.reset();
    if (KeepsLoadedScope() && IsOneRecipient())
        FLoading = CurrentScope();
    LoadedScope* scope = FLoading ? &*FLoading : nullptr;
    const bool loaded = guarded(kReadFailed, FTables.visit, [&] {
        select.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            // Counted before the status test below, so that the largest SEQ includes visits this
            // view leaves out. Otherwise a new entry could be given the number of a stored visit
            // that was not shown.
            if (scope) {
                ++scope->rows;
                scope->maxSeq = std::max(scope->maxSeq, integerOf(query, QStringLiteral("SEQ"), 0));
                if (FTables.officeKeyed && integerOf(query, QStringLiteral("事業所ＣＤ"), 0) != scope->office)
                    scope->rowsOfKeyOffice = false;
            }
            const QString status = trimmedText(query, QStringLiteral("実施状況"));
            if (onlyActuals && status != QLatin1String("2") && status != QLatin1String("4"))
                continue;
            auto* entry = dynamic_cast<VisitEntry*>(FLines->ZXAdd());
            // The view's key is the starting point; organisation, resource, office and recipient
            // are then overwritten from the row, since one load can cover several of them.
            entry->OpenKeyAssign(ZXOpenKey());
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            kikan->SetKikanID(integerOf(query, FTables.kikanColumn, 0));
            kikan->SetSigenCD(integerOf(query, QStringLiteral("社会資源ＣＤ"), 0));
            if (FTables.officeKeyed)
                kikan->SetJigyosyoCD(integerOf(query, QStringLiteral("事業所ＣＤ"), 0));
            TZXRiyosyaID* recipient = entry->ZXOpenKey()->ZXRiyosyaID();
            recipient->SetRiyosyaID(trimmedText(query, QStringLiteral("ＩＤ番号")));
            recipient->SetRiyosyaName(trimmedText(query, QStringLiteral("氏名姓")) + QLatin1Char(' ')
                                      + trimmedText(query, QStringLiteral("氏名名")));
            entry->RiyosyaID()->Assign(recipient);
            entry->ReadVisitRow(query);
            const int branch = ReadViewColumns(*entry, query);
            // Shows an unplanned visit as a planned one that was done. It tests the status read
            // from the row, and the performed date is set before the actual side is copied to the
            // plan side.
            if (unplannedAsDone && status == QLatin1String("4")) {
                entry->ZXTimePatternJ()->BaseDate()->SetDate(entry->EntryDate());
                entry->ServiceStatus()->SetText(QStringLiteral("2"));
                entry->JissekiToYotei();
            }
            // Marks the entry as unchanged after all its values are set. SaveToDB gives a new SEQ
            // to entries marked as new, so a loaded visit keeps its number.
            entry->DataStatusClear();
            IndexEntry(entry, branch);
        }
        query.close();
    });
    // Items are attached through the index, so they come after the visits.
    if (!loaded || !LoadItems(query)) {
        FLoading.reset();
        return false;
    }
    // Runs once the items are attached, so the daily copies are made from complete entries. The
    // copies are not entered in the index; rows read by LoadOwnLines find the original entry.
    spreadPeriodLines(FCalcUnit->Master(), *FLines);
    if (!LoadOwnLines(query)) {
        FLoading.reset();
        return false;
    }
    // The index holds bare pointers to entries and is needed only while rows are being matched, so
    // it is emptied before FinishLoad can change the lists.
    FIndex.clear();
    const bool finished = FinishLoad(query);
    if (finished)
        FLoaded = std::move(FLoading);
    FLoading.reset();
    return finished;
}

// Adds the charge lines to FLines. While a scope is being collected it also keeps the rows, sorted
// as rowsOf sorts them, because SaveToDB compares the two vectors element by element.
bool MonthView::LoadCharges(db::Query& Query)
{
    MonthCharges::Rows read;
    if (!Charges().load(Query, *ZXOpenKey(), *FLines, &read))
        return false;
    if (FLoading) {
        std::sort(read.begin(), read.end());
        FLoading->charges = std::move(read);
        FLoading->chargesRead = true;
    }
    return true;
}

// Reads the items of the whole scope in one statement and gives each to its visit. Items whose
// visit was not loaded are passed over.
bool MonthView::LoadItems(db::Query& Query)
{
    StatementText items;
    items.add(QStringLiteral("select A.* from ") + FTables.items + QStringLiteral(" A "));
    AddFilterTable(items);
    items.add(QStringLiteral("where "));
    AddScope(items);
    AddRecipientCondition(items);
    items.add(QStringLiteral("order by A.算定項目ＣＤ "));
    return guarded(kReadFailed, FTables.items, [&] {
        items.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            if (VisitEntry* entry = FindEntry(Query, false))
                entry->AddItemRow(Query);
        }
        Query.close();
    });
}

MonthCharges MonthView::Charges() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    // The values are given by position and must follow the order of the fields in Scope.
    return MonthCharges({key.ZXRiyosyaID()->RiyosyaID(), key.ZXKikanID()->KikanID(), HasFilter(), FOffice->Number(),
                         FSigen->Number(), PeriodFrom(), PeriodTo()});
}

// A failed read gives 1 here. SaveToDB goes through StoredMaxSEQ instead, which reports the
// failure.
int MonthView::GetMaxSEQ()
{
    int max = 0;
    return ReadMaxSEQ(max) ? max : 1;
}

bool MonthView::ReadMaxSEQ(int& Seq)
{
    if (FCalcUnit == nullptr)
        return false;
    StatementText max;
    max.add(QStringLiteral("select MAX(A.SEQ) as 最大値 from ") + FTables.visit + QStringLiteral(" A "));
    AddFilterTable(max);
    max.add(QStringLiteral("where "));
    AddScope(max);
    max.add(QStringLiteral("and A.ＩＤ番号 = :ID "));
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    max.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(recipient); });
    db::Query& query = FCalcUnit->Query();
    return guarded(kReadFailed, FTables.visit, [&] {
        max.applyTo(query);
        query.open();
        // MAX over no rows yields a null, which is read as 0, so the first entry saved for a
        // recipient without visits gets SEQ 1.
        Seq = query.eof() ? 0 : integerOf(query, QStringLiteral("最大値"), 0);
        query.close();
    });
}

// Takes the largest SEQ and compares the charges first, then runs the base save, then writes the
// entries, the view's own rows and the charges. Any failure ends the save with false and leaves
// the rows already written to the caller's transaction. On every way out after the guard is set,
// the loaded scope is forgotten.
bool MonthView::SaveToDB()
{
    if (FCalcUnit == nullptr)
        return false;
    // New entries are numbered after the largest stored SEQ; one that cannot be read stops
    // the save rather than numbering from a guess.
    // What the load read holds until this save has changed the stored rows.
    const auto forget = qScopeGuard([this] {
        FSaving = false;
        FChargesUnchanged = false;
        FLoaded.reset();
    });
    FSaving = true;
    const LoadedScope* loaded = Loaded();
    // True when the charge rows the load read equal those the list would write now.
    // DeleteRecipientPeriod and the write at the end of this method both go by this flag, so the
    // rows are either left alone or deleted and written, never just one of the two.
    FChargesUnchanged = SavesCharges() && !ChargesExcluded() && loaded != nullptr && loaded->chargesRead
                        && loaded->charges == Charges().rowsOf(*FLines);
    // Checks that the entries still belong to the office of the load. KnownOffice needs this
    // before it lets the statements of this save name the office.
    FEntriesOfKeyOffice = FLoaded.has_value();
    for (int i = 0; FEntriesOfKeyOffice && i < FLines->Count(); ++i) {
        const auto* entry = dynamic_cast<const VisitEntry*>(FLines->Items(i));
        FEntriesOfKeyOffice = entry == nullptr || entry->ZXOpenKey()->ZXKikanID()->JigyosyoCD() == FLoaded->office;
    }
    const bool numbers = NumbersNewEntries();
    int next = 0;
    if (numbers && !StoredMaxSEQ(next))
        return false;
    // With a largest stored SEQ of 7 the new entries get 8, 9 and so on.
    ++next;
    if (!TZXBasic::SaveToDB())
        return false;
    const TMasterInfo& master = FCalcUnit->Master();
    const bool replaced = ReplacesPeriod();
    // The rows of the entries of a replaced period, written together after the last entry.
    PendingRows pending;
    std::vector<const VisitEntry*> periodLines;
    for (int i = 0; i < FLines->Count(); ++i) {
        auto* entry = dynamic_cast<VisitEntry*>(FLines->Items(i));
        if (entry == nullptr || MonthCharges::isCharge(*entry) || IsNotSaved(*entry))
            continue;
        // A per-period entry stands for the further days of its period: written once.
        if (master.IsSanteiTani1(entry->GetSigenCD(), TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn()))) {
            // Entries count as one when period, resource, care kind, organisation and start-time
            // branch agree; the first in the list is written.
            const auto same = [entry](const VisitEntry* written) {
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
        // Comes after the tests that pass over an entry, so an entry that is not written uses up
        // no number.
        if (numbers && entry->DataStatus() == dsNewData)
            entry->ZXTimeSEQ()->SetNumber(next++);
        // In a replaced period the entry puts its rows into pending and they are written after the
        // loop; otherwise it saves itself at once.
        if (!(replaced ? entry->SaveAfterDelete(pending) : entry->SaveToDB()))
            return false;
    }
    if (replaced && !(pending.write(FCalcUnit->Query()) && WritePeriodRows(FCalcUnit->Query())))
        return false;
    FLines->DataStatusClear();
    // A failing charge insert fails the save too: the caller's transaction then keeps the
    // charges the delete removed.
    if (SavesCharges() && !FChargesUnchanged && !Charges().save(FCalcUnit->Query(), *FLines))
        return false;
    return true;
}

// Selects the recipient's visits with the name columns that LoadFromDB reads. Without a recipient
// it adds nothing and gives false. SEQ comes last in the order, so visits with the same times keep
// a fixed sequence.
bool MonthView::AddRecipientSelect(StatementText& Statement) const
{
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    if (recipient.isEmpty())
        return false;
    Statement.add(QStringLiteral("select A.*, B.氏名姓, B.氏名名 from ") + FTables.visit
                  + QStringLiteral(" A, BASIC.要介護者マスタ B "));
    AddFilterTable(Statement);
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    Statement.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and "));
    Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    AddScope(Statement);
    Statement.add(QStringLiteral("order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間, A.SEQ "));
    return true;
}

// Tells the calculation unit whether the last load already narrowed the master to the key's month.
// The note is used up here, so a second call without a load in between passes false. The lists are
// divided only after the recipient's information has been read. The calculation unit must be set.
bool MonthView::ReloadRecipient()
{
    const TZXDate* month = ZXOpenKey()->ZXMonthDate();
    const bool narrowed = FNarrowedTo && !month->IsNull() && *FNarrowedTo == month->Date();
    FNarrowedTo.reset();
    if (!FCalcUnit->LoadRiyosyaInfo(*ZXOpenKey(), RecipientSchema(), narrowed))
        return false;
    DivideLists();
    return true;
}

// Completes the where clause of a statement on a single table with the alias A. Each part added
// here ends with an and, which the scope or period condition at the end closes.
void MonthView::AddRecipientPeriodCondition(StatementText& Statement) const
{
    // The office leads the keys of the office-keyed tables: named, the server finds the rows
    // by the key instead of scanning.
    if (const std::optional<int> office = KnownOffice()) {
        Statement.add(QStringLiteral(" A.事業所ＣＤ = :RowsOffice and"));
        Statement.bind([office = *office](db::Query& q) { q.parameter(QStringLiteral("RowsOffice")).setInteger(office); });
    }
    Statement.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and"));
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    if (!HasFilter()) {
        AddScope(Statement);
        return;
    }
    // A statement on one table: the office and resource become a subquery.
    Statement.add(QStringLiteral(" A.") + FTables.kikanColumn
                  + QStringLiteral(" in (select C.サービス機関ＣＤ from BASIC.サービス機関 C where 1 = 1"));
    AddOfficeAndSigen(Statement);
    Statement.add(QStringLiteral(") and"));
    AddPeriodCondition(Statement, false);
}

// Builds the guard over the stored rows of the recipient and period: the visits, with items, lines
// and, unless excluded, charges as further tables. The functions given to it read this view's key
// when called, so the guard must not be used after the view is gone.
std::unique_ptr<TZXRecordGuard> MonthView::PeriodGuard()
{
    // A view read outside a host's session (a batch that only reads the month on its own
    // connection) has no host database to hold the rows by, and no screen to save it.
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return nullptr;
    const auto recipient = [this] { return static_cast<const TObject*>(ZXOpenKey()->ZXRiyosyaID()); };
    // A period inside the one held at creation still gives the whole original period. If the guard
    // was made for 1 to 31 May, a key moved to 10 to 12 May still gives 1 to 31 May, while June
    // gives June.
    const auto period = [this, loaded = std::pair{PeriodFrom(), PeriodTo()}] {
        const std::pair now{PeriodFrom(), PeriodTo()};
        if (now.first >= loaded.first && now.second <= loaded.second)
            return loaded;
        return now;
    };
    const auto rows = [&](const QString& table) {
        return TZXGuardedRows{table, {{QStringLiteral("ＩＤ番号"), recipient}}, {{QStringLiteral("日付"), period}}};
    };
    std::vector<TZXGuardedRows> others{rows(FTables.items), rows(FTables.lines)};
    if (!ChargesExcluded())
        others.push_back(rows(MonthCharges::kTable));
    return TZXRecordGuard::Compared(rows(FTables.visit), std::move(others));
}

// Called after the pending rows are written, for views that have more rows of their own to store;
// there are none by default.
bool MonthView::WritePeriodRows(db::Query&)
{
    return true;
}

// Deletes the visits, items and lines of the recipient's period and then the charges. It stops at
// the first failure and leaves the rows already deleted to the caller's transaction.
bool MonthView::DeleteRecipientPeriod()
{
    if (FCalcUnit == nullptr)
        return false;
    db::Query& query = FCalcUnit->Query();
    // A view loaded with its performed visits only (done, or performed without a plan) saw
    // no others: it deletes those visits and their rows and leaves the planned ones as
    // they are stored. Their rows go first, while their visits still name them.
    const bool onlyActuals = OnlyActuals();
    const QString performed = QStringLiteral(" in ('2', '4')");
    const QStringList tables = onlyActuals ? QStringList{FTables.items, FTables.lines, FTables.visit}
                                           : QStringList{FTables.visit, FTables.items, FTables.lines};
    for (const QString& table : tables) {
        StatementText del;
        del.add(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" A"));
        del.add(QStringLiteral("WHERE"));
        AddRecipientPeriodCondition(del);
        if (onlyActuals && table == FTables.visit) {
            del.add(QStringLiteral(" and A.実施状況") + performed);
        } else if (onlyActuals) {
            // The item and line tables are limited through their visit: a row goes only if a
            // performed visit with the same organisation, recipient, date and SEQ, and office
            // where the table is keyed by it, is still stored.
            const QString& kikan = FTables.kikanColumn;
            del.add(QStringLiteral(" and exists (select V.SEQ from ") + FTables.visit + QStringLiteral(" V where ")
                    + (FTables.officeKeyed ? QStringLiteral("V.事業所ＣＤ = A.事業所ＣＤ and ") : QString())
                    + QStringLiteral("V.") + kikan + QStringLiteral(" = A.") + kikan
                    + QStringLiteral(" and V.ＩＤ番号 = A.ＩＤ番号 and V.日付 = A.日付 and V.SEQ = A.SEQ and V.実施状況")
                    + performed + QStringLiteral(")"));
        }
        if (!guarded(kDeleteFailed, table, [&] {
                del.applyTo(query);
                query.execute();
            }))
            return false;
    }
    // Outside a save the stored rows no longer match what the load saw. This waits until the loop
    // is done because KnownOffice uses the loaded scope for each table's statement. During a save,
    // SaveToDB forgets it at its end.
    if (!FSaving)
        FLoaded.reset();
    // Charge rows the save would write again as they are stay as they are.
    return ChargesExcluded() || (FSaving && FChargesUnchanged) || Charges().remove(query);
}

// Fills the sub-lists from FLines and totals each one. The lists overlap: a visit with status 2 is
// in both the plan and the actual list, and one with status 4 is in the unplanned list and, in a
// month the master counts, also in the actual list. Status 3 stays in the plan list and joins the
// actuals only where the view treats it so. Charge lines go to the charge list alone.
void MonthView::DivideLists()
{
    const bool cancelledIsActual = CancelledIsActual();
    const QString kind = FLines->SyukeiKbn()->Text();
    const bool countsUnplanned =
        FCalcUnit != nullptr && FCalcUnit->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
    const auto status = [](const TCarecalcHknTimeJ* entry) { return entry->ServiceStatus()->Text(); };
    const auto charge = [](const TCarecalcHknTimeJ* entry) { return MonthCharges::isCharge(*entry); };
    struct Sub {
        TCarecalcHknTimeList* list;
        std::function<bool(const TCarecalcHknTimeJ*)> takes;
        bool actual;
    };
    const Sub subs[] = {
        {FYoteiList.get(), [&](const TCarecalcHknTimeJ* e) { return !charge(e) && status(e) != QLatin1String("4"); },
         false},
        {FYoteigaiList.get(), [&](const TCarecalcHknTimeJ* e) { return !charge(e) && status(e) == QLatin1String("4"); },
         true},
        {FJissekiList.get(),
         [&](const TCarecalcHknTimeJ* e) {
             const QString s = status(e);
             return !charge(e)
                    && (s == QLatin1String("2") || (cancelledIsActual && s == QLatin1String("3"))
                        || (countsUnplanned && s == QLatin1String("4")));
         },
         true},
        {FRyokinList.get(), [&](const TCarecalcHknTimeJ* e) { return charge(e); }, false},
    };
    // Each list gets the totalling kind of FLines and is emptied before it is filled, so repeated
    // calls do not add entries twice. The totals come last and are taken from the actual or the
    // plan side as the table above says.
    for (const Sub& sub : subs) {
        sub.list->SyukeiKbn()->SetText(kind);
        sub.list->Clear();
        for (int i = 0; i < FLines->Count(); ++i) {
            auto* entry = zx::zx_cast<TCarecalcHknTimeJ>(FLines->Items(i));
            if (entry != nullptr && sub.takes(entry))
                sub.list->AddRef(entry);
        }
        sub.list->CalcSyukei(sub.actual);
    }
}

} // namespace schedules
