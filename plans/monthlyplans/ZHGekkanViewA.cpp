/*
 * Loads, totals, saves and deletes one recipient's home-care usage plan for the period,
 * organisation and optional office and resource given by the view's key. A load gathers planned
 * lines, unplanned actuals and charge lines in one list, then sorts references to them into four
 * lists for the totals. It takes rows the record guard has already read where it can and selects
 * the rest. It also keeps a record of the stored rows, so that a save can leave alone what it
 * would only write again. The calculation unit supplies the query and the master, so it must be
 * set before a load, save or delete.
 */
#include "plans/monthlyplans/ZHGekkanViewA.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/SpecialTreatment.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>

using monthlyplans::dateOf;
using monthlyplans::hhmm;
using monthlyplans::isChargeLine;
using schedules::integerOf;
using schedules::numberText;
using schedules::StatementText;
using schedules::textOf;

ZX_REGISTER_CLASS(TZHGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZHGekkanViewR, TZHGekkanView)

namespace {

// The guard, the statements and the lookups in FSeenRows and FNoneStored share these constants.
// The lookups compare the text exactly, case included, so a table spelled differently in one place
// would not be found among the rows the guard saw.
const QString kChargeTable = QStringLiteral("homecare.月間利用計画料金");
const QString kPlanItemTable = QStringLiteral("HOMECARE.月間利用計画算定項目");
const QString kUnplannedTable = QStringLiteral("HOMECARE.計画外実績");
const QString kUnplannedItemTable = QStringLiteral("HOMECARE.計画外実績算定項目");

// A missing branch becomes -1 and so stays apart from branch 0, both in item keys and when period
// lines are compared at a save.
int branchOf(const TCarecalcHknTime *line)
{
    return line->StartTimeEdaNO()->IsNull() ? -1 : line->StartTimeEdaNO()->Number();
}

// What an item row is matched to its line by.
QString itemKey(const QString &recipient, TDateTime day, int sigen, const QString &kind, int start,
                int branch)
{
    // The day is rounded to a whole day number, so a line and its item row agree only if neither
    // carries an afternoon time. Recipient R1, day 45000, resource 12, kind 11, start 930 and
    // branch 0 give "R1|45000|12|11|930|0".
    return QStringList{recipient, QString::number(day, 'f', 0), QString::number(sigen),
                       kind,      QString::number(start),       QString::number(branch)}
        .join(QLatin1Char('|'));
}

// The column holds a count of minutes, not an hhmm figure as in readTimeIn. A null leaves the time
// untouched, so a new line keeps its initial state.
void readMinutes(const recipients::Row &row, const QString &column, TZXTime *time)
{
    const db::Field field = row.field(column);
    if (!field.isNull())
        time->SetValueMin(static_cast<int>(field.asInteger()));
}

// A row's column as the statement helpers read a query's.
QString textIn(const recipients::Row &row, const QString &column)
{
    const db::Field field = row.field(column);
    return field.isNull() ? QString() : field.asText();
}

// Null gives an empty text, which stays distinct from a stored 0. Numbers come out without
// padding, so they compare equal to other codes written the same way.
QString numberIn(const recipients::Row &row, const QString &column)
{
    const db::Field field = row.field(column);
    return field.isNull() ? QString() : QString::number(field.asInteger());
}

// The caller picks the value for null, and with it whether a null can match anything: -2 keeps an
// item row away from every line key, -1 lets it meet a line without a start.
int integerIn(const recipients::Row &row, const QString &column, int nullValue)
{
    const db::Field field = row.field(column);
    return field.isNull() ? nullValue : static_cast<int>(field.asInteger());
}

// A row of the resource.
auto ofResource(int sigen)
{
    return [sigen](const recipients::Row &row) {
        const db::Field field = row.field(QStringLiteral("社会資源ＣＤ"));
        return !field.isNull() && field.asInteger() == sigen;
    };
}

// Rows in the order of the integer columns (none of them null), as "order by" puts them.
auto byIntegers(QStringList columns)
{
    // The column names are moved into the returned function because it is used after this call has
    // ended. Rows equal in all the columns compare as equivalent, which leaves their order to the
    // stable sort.
    return [columns = std::move(columns)](const recipients::Row &a, const recipients::Row &b) {
        for (const QString &column : columns) {
            const qint64 left = a.field(column).asInteger();
            const qint64 right = b.field(column).asInteger();
            if (left != right)
                return left < right;
        }
        return false;
    };
}

// A time column as its hhmm; a null leaves the time as it is.
void readTimeIn(const recipients::Row &row, const QString &column, TZXTime &time)
{
    const db::Field field = row.field(column);
    if (!field.isNull())
        time.SetTime(QString::number(field.asInteger()));
}

// A null clears the number.
void readNumberIn(const recipients::Row &row, const QString &column, TZXNumber &number)
{
    const db::Field field = row.field(column);
    if (field.isNull())
        number.Clear();
    else
        number.SetNumber(static_cast<qint32>(field.asInteger()));
}

// Builds an empty list whose new elements are TZHGekkanTime, which is what lets Line and NewLine
// cast them.
std::unique_ptr<TCarecalcHknTimeList> lineList(TZXObject *owner)
{
    return std::make_unique<TCarecalcHknTimeList>(owner, TZXDataClass::Of<TZHGekkanTime>());
}

} // namespace

// Only FGekkanTimeList is given this view as owner, and it is the list that creates the lines. The
// other four get no owner because CalcSyukei fills them with references to those same lines.
TZHGekkanView::TZHGekkanView(TObject *AOwner) : TZXBasic(AOwner)
{
    FCIsNoRyokin = KeyInsert(std::make_unique<TZXBoolean>());
    FCKeikakugaiToJisseki = KeyInsert(std::make_unique<TZXBoolean>());
    FCSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FCJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FGekkanTimeList = lineList(this);
    FTokuteiSinryoGekkan = std::make_unique<TZOTokuteiSinryoGekkan>();
    FYoteiList = lineList(nullptr);
    FJissekiList = lineList(nullptr);
    FKeikakugaiList = lineList(nullptr);
    FRyokinList = lineList(nullptr);
}

TZHGekkanView::~TZHGekkanView()
{
    // The reference lists are emptied before the list that made the lines, so none of them still
    // refers to a line that list has let go. LoadFromDB keeps the same order.
    for (auto *list : {FYoteiList.get(), FJissekiList.get(), FKeikakugaiList.get(), FRyokinList.get()})
        list->Clear();
    FGekkanTimeList->Clear();
}

TZHGekkanTime *TZHGekkanView::Line(int Index) const
{
    return zx::zx_cast<TZHGekkanTime>(FGekkanTimeList->Items(Index));
}

// The five lists get the unit itself, the special treatment only the address of its query. The
// unit must therefore outlive its use here or be replaced by null first.
void TZHGekkanView::SetCalcUnit(TCarecalcUnit *Value)
{
    for (auto *list : {FGekkanTimeList.get(), FYoteiList.get(), FJissekiList.get(), FKeikakugaiList.get(),
                       FRyokinList.get()})
        list->SetCalcUnit(Value);
    FTokuteiSinryoGekkan->SetQuery(Value == nullptr ? nullptr : &Value->Query());
}

TDateTime TZHGekkanView::PeriodFrom() const
{
    return Scope().From;
}

TDateTime TZHGekkanView::PeriodTo() const
{
    return Scope().To;
}

// Worked out afresh from the current key at each call. The scope may thus differ between load and
// save, which is why the load stores its own scope for the save to compare.
monthlyplans::PlanScope TZHGekkanView::Scope() const
{
    return monthlyplans::scopeOf(*this, CKikanKbn, FCJigyosyoCD, FCSigenCD);
}

// Dereferences the calculation unit without a test, so callers check first that one is set.
QString TZHGekkanView::BenefitKind() const
{
    return monthlyplans::currentBenefitKind(*CalcUnit());
}

TZHGekkanTime *TZHGekkanView::NewLine()
{
    return zx::zx_cast<TZHGekkanTime>(FGekkanTimeList->ZXAdd());
}

// The steps depend on each other: the guard is set before the guarded read, plan lines come before
// their items, and all lines come before charges and totals. A false return can leave the lists
// partly filled.
bool TZHGekkanView::LoadFromDB()
{
    for (auto *list : {FYoteiList.get(), FJissekiList.get(), FKeikakugaiList.get(), FRyokinList.get()})
        list->Clear();
    FGekkanTimeList->Clear();
    ForgetLoadedCharges();
    // A loaded view holds the rows it read against other workstations' saves; one built
    // without a load (a program's replacement of the period) replaces them as before.
    SetRecordGuard(ScopeGuard());
    if (!LoadGuarded() || CalcUnit() == nullptr || ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
        return false;
    // The view's resource condition is copied into the key because both item reads and the record
    // of unplanned rows take the resource from the key, not from the condition.
    if (!FCSigenCD->IsNull())
        ZXOpenKey()->ZXKikanID()->SetSigenCD(FCSigenCD->Number());
    // The lines are priced for this recipient in the master of the month.
    if (!CalcUnit()->LoadRiyosyaInfo(*ZXOpenKey(), QStringLiteral("HOMECARE")))
        return false;
    db::Query &query = CalcUnit()->Query();
    // The record must exist before the reads, which add each stored row to it as they go. After a
    // failed read it is dropped, so a later save cannot take a partial record for the stored
    // state.
    FLoadedPlan.emplace();
    if (!LoadPlanLines(query) || !LoadPlanItems(query)) {
        FLoadedPlan.reset();
        return false;
    }
    // The recipient's name as the plan lines' read joined it, when it read a line.
    const std::optional<QString> recipientName =
        FGekkanTimeList->Count() > 0 ? std::optional<QString>(Line(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName())
                                     : std::nullopt;
    SpreadPeriodLines();
    // Scope, scheme and resource are stored with the rows because the comparison at a save means
    // something only for the same three.
    FLoadedUnplanned.emplace();
    FLoadedUnplanned->scope = Scope();
    FLoadedUnplanned->benefitKind = BenefitKind();
    FLoadedUnplanned->sigen = ZXOpenKey()->ZXKikanID()->SigenCD();
    if (!LoadUnplanned(query, recipientName) || !LoadUnplannedItems(query)) {
        FLoadedUnplanned.reset();
        return false;
    }
    // Both sides of the later comparison go through Finish, so the order in which rows were read
    // or lines stand in the list makes no difference.
    FLoadedUnplanned->rows.Finish();
    // Items of another resource's rows are not read: those rows are written again. Without a
    // row read the recipient may be missing from the recipients' table both selects join:
    // every row is written again then too.
    if (!FLoadedUnplanned->rows.AllOfResource(FLoadedUnplanned->sigen))
        FLoadedUnplanned.reset();
    // With the unplanned record gone, -1 stands in for the resource. A plan record on its own has
    // no use in a save, since FPlanUnchanged needs both records.
    if (!FLoadedPlan->allOfResource(FLoadedUnplanned ? FLoadedUnplanned->sigen : -1))
        FLoadedPlan.reset();
    if (FLoadedPlan && FLoadedUnplanned && FLoadedPlan->empty() && FLoadedUnplanned->rows.Empty()) {
        FLoadedPlan.reset();
        FLoadedUnplanned.reset();
    }
    // Done once all planned and unplanned lines are in the list, and before the totals. SaveToDB
    // repeats it for the lines it writes, as they may have been changed in between.
    for (int i = 0; i < FGekkanTimeList->Count(); ++i)
        Line(i)->JissekiAdjust();
    if (!FCIsNoRyokin->Value()) {
        const monthlyplans::PlanScope scope = Scope();
        // `read` points into FLoadedCharges and collects the stored charge rows for the comparison
        // at a save. If nothing is stored it stays as startLoad left it; if the select fails the
        // record is forgotten.
        schedules::MonthCharges::Rows *read = FLoadedCharges.startLoad(scope);
        // Without an office or resource condition the organisation's rows are the key's.
        const SeenRows *seen = scope.Filtered() ? nullptr : Seen(kChargeTable);
        // There are three ways to the charges: the rows the guard saw, nothing at all when the
        // guard found the table empty for this recipient and period, and otherwise a select.
        if (seen != nullptr) {
            const auto ofOrganisation = [kikan = scope.KikanCD](const recipients::Row &row) {
                const db::Field field = row.field(QStringLiteral("サービス機関ＣＤ"));
                return !field.isNull() && field.asInteger() == kikan;
            };
            const auto byDayAndItem = [](const recipients::Row &a, const recipients::Row &b) {
                const double left = a.field(QStringLiteral("日付")).asDateTime();
                const double right = b.field(QStringLiteral("日付")).asDateTime();
                if (left != right)
                    return left < right;
                return a.field(QStringLiteral("算定項目ＣＤ")).asInteger() < b.field(QStringLiteral("算定項目ＣＤ")).asInteger();
            };
            std::vector<recipients::Row> rows;
            for (const std::vector<db::Field> *fields : seen->Of(scope, QStringLiteral("日付"), ofOrganisation, byDayAndItem))
                rows.push_back(seen->RowOf(*fields));
            monthlyplans::takeChargeLines(rows, *this, *FGekkanTimeList, read);
        } else if (!NoneStored(kChargeTable) &&
                   !monthlyplans::loadChargeLines(query, kChargeTable, scope, *this, *FGekkanTimeList, read)) {
            FLoadedCharges.forget();
            return false;
        }
    }
    // The charge lines must already be in the list, as CalcSyukei sorts them into a list of their
    // own.
    CalcSyukei();
    FTokuteiSinryoGekkan->OpenKeyAssign(ZXOpenKey());
    // Only if the guard found no row in each of the treatment's tables is the treatment told that
    // nothing is stored, and then just for this organisation, recipient and month. One table with
    // rows is enough for it to be loaded without that hint.
    const std::vector<TZXGuardedRows> treatment = TZOTokuteiSinryoGekkan::GuardedRowsOf(*this);
    if (std::all_of(treatment.begin(), treatment.end(),
                    [this](const TZXGuardedRows &rows) { return NoneStored(rows.Table); }))
        FTokuteiSinryoGekkan->SetNoneStored(ZXOpenKey()->ZXKikanID()->KikanID(),
                                            ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(),
                                            rtl::toMonthKey(ZXOpenKey()->ZXMonthDate()->Date()));
    return FTokuteiSinryoGekkan->LoadFromDB();
}

// Runs the base load and listens to the rows its guard reads. Both notes are cleared first, so
// without a guard, for a read-only copy or on another connection nothing is known of the tables
// and the later reads go to the database.
bool TZHGekkanView::LoadGuarded()
{
    FNoneStored.clear();
    FSeenRows.clear();
    TZXRecordGuard *guard = RecordGuard();
    if (guard == nullptr)
        return TZXBasic::LoadFromDB();
    // `seen` notes each table that gave at least one row, while `kept` holds the rows of four
    // tables only. The plan table is not among them because LoadPlanLines runs its select in any
    // case.
    QSet<QString> seen;
    std::map<QString, SeenRows> kept{
        {kPlanItemTable, {}}, {kUnplannedTable, {}}, {kUnplannedItemTable, {}}, {kChargeTable, {}}};
    guard->SetRowSeen([&seen, &kept](const QString &table, const db::Query &query, int from, int to) {
        seen.insert(table);
        if (const auto found = kept.find(table); found != kept.end())
            found->second.Keep(query, from, to);
    });
    // The callback refers to the local `seen` and `kept`, so it must be taken off the guard on
    // every way out. Declared after them, this guard is destroyed first, while both still exist.
    const auto unset = qScopeGuard([guard] { guard->SetRowSeen({}); });
    if (!TZXBasic::LoadFromDB())
        return false;
    // A read-only copy notes no version: its guard read nothing. The guard reads on the
    // host's connection: rows it saw are those the unit's query would read only when that is
    // the query's too (another connection's transaction sees other rows).
    const bool sameConnection = gFuncParam != nullptr && CalcUnit() != nullptr &&
                                gFuncParam->clDatabase == CalcUnit()->Query().database();
    if (!ReadOnlyCopy() && sameConnection) {
        const QStringList tables = guard->Tables();
        for (const QString &table : tables) {
            if (!seen.contains(table))
                FNoneStored << table;
        }
        // A table the guard covers is entered even with no rows kept. Seen then gives an empty set
        // rather than null, and the loaders finish without a select. The rows are moved out, as
        // `kept` is not used again.
        for (auto &[table, rows] : kept) {
            if (tables.contains(table))
                FSeenRows.emplace(table, std::move(rows));
        }
    }
    return true;
}

// The pointer leads into FSeenRows and holds until the next LoadGuarded clears the map. Null means
// the rows are not known here, not that there are none.
const TZHGekkanView::SeenRows *TZHGekkanView::Seen(const QString &Table) const
{
    const auto found = FSeenRows.find(Table);
    return found == FSeenRows.end() ? nullptr : &found->second;
}

// From is the table's first column in the guard's query and To is one past its last. The stored
// fields are numbered from 0, so with From 3 and To 6 query columns 3, 4 and 5 become 0, 1 and 2.
// The name map comes from the first row, so every later call must bring the same columns in the
// same order.
void TZHGekkanView::SeenRows::Keep(const db::Query &Query, int From, int To)
{
    if (columns.isEmpty()) {
        const QStringList names = Query.fieldNames();
        // Running backwards lets an earlier column overwrite a later one of the same name. With
        // names X, Y, X in columns 3 to 5, X is first entered as 2 and finally as 0.
        for (int column = To - 1; column >= From; --column)
            columns.insert(recipients::Row::folded(names[column]), column - From); // the first of a name wins
    }
    std::vector<db::Field> fields;
    fields.reserve(std::size_t(To - From));
    for (int column = From; column < To; ++column)
        fields.push_back(Query.field(column));
    rows.push_back(std::move(fields));
}

std::vector<const std::vector<db::Field> *> TZHGekkanView::SeenRows::Of(const monthlyplans::PlanScope &Scope,
                                                                        const QString &DateColumn, const RowTest &Also,
                                                                        const RowOrder &Before) const
{
    // What the select of the scope's rows would give, in its order.
    std::vector<const std::vector<db::Field> *> chosen;
    // The period counts with both ends, like the select's "between", and a null recipient or day
    // drops the row as it would in SQL. The result points into `rows`, so it is valid only while
    // this object keeps them unchanged.
    for (const std::vector<db::Field> &fields : rows) {
        const recipients::Row row(fields, columns);
        const db::Field recipient = row.field(QStringLiteral("ＩＤ番号"));
        const db::Field day = row.field(DateColumn);
        if (recipient.isNull() || recipient.asText() != Scope.Recipient || day.isNull() ||
            day.asDateTime() < Scope.From || day.asDateTime() > Scope.To || !Also(row))
            continue;
        chosen.push_back(&fields);
    }
    // Rows that `Before` does not tell apart stay in the order the guard read them.
    std::stable_sort(chosen.begin(), chosen.end(), [&](const std::vector<db::Field> *a, const std::vector<db::Field> *b) {
        return Before(RowOf(*a), RowOf(*b));
    });
    return chosen;
}

// Fails without touching the list if no select can be made, as for an empty recipient. `Query` is
// closed at the end because the next reads use the same one.
bool TZHGekkanView::LoadPlanLines(db::Query &Query)
{
    StatementText select;
    if (!MakeSelectSQL(select) || !monthlyplans::open(Query, select))
        return false;
    const TMasterInfo &master = CalcUnit()->Master();
    for (; !Query.eof(); Query.next()) {
        // The two name columns are named here because they come from the joined recipients' table
        // and are no part of the stored plan row.
        if (FLoadedPlan)
            FLoadedPlan->addStored(Query, {QStringLiteral("氏名姓"), QStringLiteral("氏名名")});
        TZHGekkanTime *line = NewLine();
        monthlyplans::readPlanRow(Query, *this, *line);
        const int kind = TCarecalcHknTime::KindNumber(line->KaigoNaiyoKbn());
        // Set after readPlanRow, since the choice needs the line's resource and kind.
        // SpreadPeriodLines gives its copies pattern 1 as well.
        line->ZXTimePattern()->PatternKbn = master.IsSanteiTani1(line->GetSigenCD(), kind) ? 1 : 2;
        line->ServiceStatus()->SetText(textOf(Query, QStringLiteral("実施状況")));
        readMinutes(Query, QStringLiteral("しきい値"), line->SeikatuTime());
        readMinutes(Query, QStringLiteral("実施しきい値"), line->SeikatuTimeJ());
        schedules::readDate(Query, QStringLiteral("適用開始日"), line->TekiyoKikan()->FrDate());
        schedules::readDate(Query, QStringLiteral("適用終了日"), line->TekiyoKikan()->ToDate());
    }
    Query.close();
    return true;
}

// Attaches item codes to the plan lines through a key of recipient, day, resource, kind, start and
// branch. It relies on the list holding just the plan lines in their stored form.
bool TZHGekkanView::LoadPlanItems(db::Query &Query)
{
    QHash<QString, TZHGekkanTime *> lines;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZHGekkanTime *line = Line(i);
        const QString key =
            itemKey(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), line->EntryDate(), line->GetSigenCD(),
                    line->KaigoNaiyoKbn()->Text(), hhmm(line->ZXTimeRange()->FrTime(), -1), branchOf(line));
        // If two lines share a key, the first in the list gets the items and the second none.
        if (!lines.contains(key))
            lines.insert(key, line);
    }
    const auto take = [&](const recipients::Row &row) {
        // A null start or branch turns into -2, while a line's missing value is -1, so such a row
        // finds no line even where the line lacks the same value.
        const QString key = itemKey(textIn(row, QStringLiteral("ＩＤ番号")).trimmed(),
                                    row.field(QStringLiteral("日付")).asDateTime(),
                                    integerIn(row, QStringLiteral("社会資源ＣＤ"), 0),
                                    numberIn(row, QStringLiteral("社会資源種類ＣＤ")),
                                    integerIn(row, QStringLiteral("開始時間"), -2),
                                    integerIn(row, QStringLiteral("開始時間枝番"), -2));
        TZHGekkanTime *line = lines.value(key, nullptr);
        if (line == nullptr)
            return;
        const QString code = numberIn(row, QStringLiteral("算定項目ＣＤ"));
        // Items of the actual side are also stored under the plan day and start, so one key serves
        // both and only this column decides which list takes the code.
        const bool plan = textIn(row, QStringLiteral("データ区分")) == QLatin1String("1");
        TCarecalcHknTime::AddSelected(plan ? *line->SanteiKomokuSelList() : *line->SanteiKomokuSelListJ(), code);
    };
    const auto scope = Scope();
    const int sigen = ZXOpenKey()->ZXKikanID()->SigenCD();
    if (const SeenRows *seen = Seen(kPlanItemTable)) {
        for (const std::vector<db::Field> *fields :
             seen->Of(scope, QStringLiteral("日付"), ofResource(sigen), byIntegers({QStringLiteral("算定項目ＣＤ")}))) {
            // Recorded before the match is tried, so a row that belongs to no line still counts as
            // stored when a save compares.
            if (FLoadedPlan)
                FLoadedPlan->addStoredItem(*fields);
            take(seen->RowOf(*fields));
        }
        return true;
    }
    if (NoneStored(kPlanItemTable))
        return true;
    // Only the recipient's rows can match one of the lines.
    StatementText select;
    select.add(QStringLiteral("select A.* from ") + kPlanItemTable +
               QStringLiteral(" A where A.社会資源ＣＤ = :SigenCD "
                              "and A.ＩＤ番号 = :RiyosyaID and A.日付 between :FrDate and :ToDate order by A.算定項目ＣＤ"));
    // The values are captured by copy, so the binding does not depend on these locals.
    select.bind([scope, sigen](db::Query &q) {
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("RiyosyaID")).setText(scope.Recipient);
        q.parameter(QStringLiteral("FrDate")).setDateTime(scope.From);
        q.parameter(QStringLiteral("ToDate")).setDateTime(scope.To);
    });
    if (!monthlyplans::open(Query, select))
        return false;
    for (; !Query.eof(); Query.next()) {
        if (FLoadedPlan)
            FLoadedPlan->addStoredItem(Query);
        take(Query);
    }
    Query.close();
    return true;
}

// Turns a stored line that covers a period into one line per day. For a period from the 1st to the
// 3rd the line itself moves to the 1st and two copies are made for the 2nd and 3rd. If the end
// lies before the start, only the line itself remains, on the start day.
void TZHGekkanView::SpreadPeriodLines()
{
    const TMasterInfo &master = CalcUnit()->Master();
    // NewLine appends, so counting down never reaches a copy. Counting up to a growing Count()
    // would spread the copies again.
    for (int i = FGekkanTimeList->Count() - 1; i >= 0; --i) {
        TZHGekkanTime *line = Line(i);
        if (!master.IsSanteiTani3(line->GetSigenCD(), TCarecalcHknTime::KindNumber(line->KaigoNaiyoKbn())))
            continue;
        const TZXDateRange *period = line->TekiyoKikan();
        if (period->FrDate()->IsNull() || period->ToDate()->IsNull())
            continue;
        const TDateTime first = period->FrDate()->Date();
        line->ZXTimePattern()->BaseDate()->SetDate(first);
        for (TDateTime day = first + 1; day <= period->ToDate()->Date(); day += 1) {
            TZHGekkanTime *copy = NewLine();
            copy->Assign(line);
            copy->ZXTimePattern()->PatternKbn = 1;
            // Assign brought over the original's dates and times, so the copy's plan and actual
            // dates are both set to its own day and its actual time range to the planned one. The
            // original keeps the actual times it was read with.
            copy->ZXTimePattern()->BaseDate()->SetDate(day);
            copy->ZXTimePatternJ()->BaseDate()->SetDate(day);
            copy->YoteiToJisseki();
            copy->ZXTimeRangeJ()->Assign(copy->ZXTimeRange());
        }
    }
}

// RecipientName is the name the plan lines' read found, or empty if it read none. Without it the
// rows the guard saw cannot be used, as they hold no name.
bool TZHGekkanView::LoadUnplanned(db::Query &Query, const std::optional<QString> &RecipientName)
{
    if (NoneStored(kUnplannedTable))
        return true;
    const monthlyplans::PlanScope scope = Scope();
    const QString benefitKind = BenefitKind();
    const bool asDone = FCKeikakugaiToJisseki->Value();
    const auto take = [&](const recipients::Row &row, const QString &name) {
        // Recorded as stored, before the line is built and perhaps turned into a done one. A save
        // thus compares with the database and not with the lines' later state.
        if (FLoadedUnplanned)
            FLoadedUnplanned->rows.AddStored(row);
        TZHGekkanTime *line = NewLine();
        line->OpenKeyAssign(ZXOpenKey());
        TZXKikanID *kikan = line->ZXOpenKey()->ZXKikanID();
        kikan->SetKikanID(integerIn(row, QStringLiteral("サービス機関ＣＤ"), 0));
        kikan->SetSigenCD(integerIn(row, QStringLiteral("社会資源ＣＤ"), 0));
        TZXRiyosyaID *recipient = line->ZXOpenKey()->ZXRiyosyaID();
        recipient->SetRiyosyaID(textIn(row, QStringLiteral("ＩＤ番号")).trimmed());
        recipient->SetRiyosyaName(name);
        line->RiyosyaID()->Assign(recipient);
        line->KaigoNaiyoKbnJ()->SetText(numberIn(row, QStringLiteral("社会資源種類ＣＤ")));
        line->ZXTimePatternJ()->PatternKbn = 2;
        line->ZXTimePatternJ()->BaseDate()->SetDate(row.field(QStringLiteral("実施日付")).asDateTime());
        readTimeIn(row, QStringLiteral("実施開始時間"), *line->ZXTimeRangeJ()->FrTime());
        readTimeIn(row, QStringLiteral("実施終了時間"), *line->ZXTimeRangeJ()->ToTime());
        // Kept so that a save writes the row back as it was.
        readMinutes(row, QStringLiteral("実施しきい値"), line->SeikatuTimeJ());
        readNumberIn(row, QStringLiteral("実施開始時間枝番"), *line->StartTimeEdaNO());
        line->ServiceStatus()->SetText(QStringLiteral("4"));
        // With status "2" IsUnplanned no longer holds, so a save puts the line among the plan
        // rows. Its stored unplanned row is then missing from the rows to write, the comparison
        // fails, and the old row is not mistaken for unchanged.
        if (asDone) {
            line->ServiceStatus()->SetText(QStringLiteral("2"));
            line->JissekiToYotei();
        }
    };
    // The select joins the recipients' table for the name: the plan lines' read, which joins
    // it too, told it (a row of the recipient was read there).
    const SeenRows *seen = scope.Filtered() || !RecipientName ? nullptr : Seen(kUnplannedTable);
    if (seen != nullptr) {
        // The guard reads by recipient and period alone, so scheme and organisation, which the
        // select would test, are tested here. A null in either drops the row.
        const auto ofSchemeAndOrganisation = [&](const recipients::Row &row) {
            const db::Field benefit = row.field(QStringLiteral("保険給付区分"));
            const db::Field kikan = row.field(QStringLiteral("サービス機関ＣＤ"));
            return !benefit.isNull() && benefit.asText() == benefitKind && !kikan.isNull() &&
                   kikan.asInteger() == scope.KikanCD;
        };
        // Day, start and end, nulls last as the select puts them.
        const auto byDayAndTimes = [](const recipients::Row &a, const recipients::Row &b) {
            const double leftDay = a.field(QStringLiteral("実施日付")).asDateTime();
            const double rightDay = b.field(QStringLiteral("実施日付")).asDateTime();
            if (leftDay != rightDay)
                return leftDay < rightDay;
            for (const QString &column : {QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間")}) {
                const db::Field left = a.field(column);
                const db::Field right = b.field(column);
                // If just one side is null, the side with a value comes first. If both are null,
                // this column decides nothing and the next one is compared.
                if (left.isNull() != right.isNull())
                    return right.isNull();
                if (!left.isNull() && left.asInteger() != right.asInteger())
                    return left.asInteger() < right.asInteger();
            }
            return false;
        };
        for (const std::vector<db::Field> *fields :
             seen->Of(scope, QStringLiteral("実施日付"), ofSchemeAndOrganisation, byDayAndTimes))
            take(seen->RowOf(*fields), *RecipientName);
        return true;
    }
    StatementText select;
    select.add(
        QStringLiteral("select A.*, B.氏名姓, B.氏名名 from ") + kUnplannedTable + QStringLiteral(" A, BASIC.要介護者マスタ B") +
        (scope.Filtered() ? QStringLiteral(", BASIC.サービス機関 C") : QString()) +
        QStringLiteral(" where A.ＩＤ番号 = B.ＩＤ番号 and A.保険給付区分 = :保険給付区分 "));
    select.bind(
        [benefitKind](db::Query &q) { q.parameter(QStringLiteral("保険給付区分")).setText(benefitKind); });
    monthlyplans::addScope(select, scope, QStringLiteral("実施日付"), true);
    select.add(QStringLiteral(" order by A.実施日付, A.実施開始時間, A.実施終了時間"));
    if (!monthlyplans::open(Query, select))
        return false;
    for (; !Query.eof(); Query.next())
        take(Query, textIn(Query, QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                        textIn(Query, QStringLiteral("氏名名")).trimmed());
    Query.close();
    return true;
}

// Works like LoadPlanItems, but matches on the actual day, kind and start. It must follow
// LoadUnplanned, which creates the lines and sets the status looked for here.
bool TZHGekkanView::LoadUnplannedItems(db::Query &Query)
{
    // Follows the status LoadUnplanned gave the lines: "2" when unplanned actuals are taken over
    // as done, otherwise "4".
    const QString status = FCKeikakugaiToJisseki->Value() ? QStringLiteral("2") : QStringLiteral("4");
    QHash<QString, TZHGekkanTime *> lines;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZHGekkanTime *line = Line(i);
        if (line->ServiceStatus()->Text() != status)
            continue;
        // The branch is a fixed 0 on both sides, so it plays no part in the match. A missing start
        // is -1 on both sides, so unlike plan items a row without a start can find a line without
        // one.
        const QString key = itemKey(
            line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), dateOf(line->ZXTimePatternJ()->GetDate()),
            line->GetSigenCD(), line->KaigoNaiyoKbnJ()->Text(), hhmm(line->ZXTimeRangeJ()->FrTime(), -1), 0);
        if (!lines.contains(key))
            lines.insert(key, line);
    }
    const auto take = [&](const recipients::Row &row) {
        if (FLoadedUnplanned)
            FLoadedUnplanned->rows.AddStoredItem(row);
        const QString key = itemKey(textIn(row, QStringLiteral("ＩＤ番号")).trimmed(),
                                    row.field(QStringLiteral("実施日付")).asDateTime(),
                                    integerIn(row, QStringLiteral("社会資源ＣＤ"), 0),
                                    numberIn(row, QStringLiteral("社会資源種類ＣＤ")),
                                    integerIn(row, QStringLiteral("実施開始時間"), -1), 0);
        TZHGekkanTime *line = lines.value(key, nullptr);
        if (line == nullptr)
            return;
        const QString code = numberIn(row, QStringLiteral("実施算定項目ＣＤ"));
        // These rows have no plan or actual mark, so each code goes to both sides of the line.
        TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelList(), code);
        TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelListJ(), code);
    };
    const auto scope = Scope();
    const int sigen = ZXOpenKey()->ZXKikanID()->SigenCD();
    if (const SeenRows *seen = Seen(kUnplannedItemTable)) {
        for (const std::vector<db::Field> *fields : seen->Of(scope, QStringLiteral("実施日付"), ofResource(sigen),
                                                             byIntegers({QStringLiteral("実施算定項目ＣＤ")})))
            take(seen->RowOf(*fields));
        return true;
    }
    if (NoneStored(kUnplannedItemTable))
        return true;
    StatementText select;
    select.add(QStringLiteral("select A.* from ") + kUnplannedItemTable +
               QStringLiteral(" A where A.社会資源ＣＤ = :SigenCD "
                              "and A.ＩＤ番号 = :RiyosyaID and A.実施日付 between :FrDate and :ToDate "
                              "order by A.実施算定項目ＣＤ"));
    select.bind([scope, sigen](db::Query &q) {
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("RiyosyaID")).setText(scope.Recipient);
        q.parameter(QStringLiteral("FrDate")).setDateTime(scope.From);
        q.parameter(QStringLiteral("ToDate")).setDateTime(scope.To);
    });
    if (!monthlyplans::open(Query, select))
        return false;
    for (; !Query.eof(); Query.next())
        take(Query);
    Query.close();
    return true;
}

// Sorts the lines into the four lists by status and totals each list. It may be called again after
// changes, as the lists are emptied first and the lines themselves stay in FGekkanTimeList.
void TZHGekkanView::CalcSyukei()
{
    TCarecalcUnit *unit = CalcUnit();
    // Unplanned actuals count as done only if the master says so for the key's month; without a
    // calculation unit they do not.
    const bool unplannedAreDone =
        unit != nullptr && unit->Master().IsTaisyoMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
    for (auto *list : {FYoteiList.get(), FJissekiList.get(), FKeikakugaiList.get(), FRyokinList.get()}) {
        list->Clear();
        list->SyukeiKbn()->Assign(FGekkanTimeList->SyukeiKbn());
    }
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZHGekkanTime *line = Line(i);
        const QString status = line->ServiceStatus()->Text();
        // A charge line goes to the charge list alone. Of the others, status "2" lands in planned
        // and done, "4" in unplanned and, when the month allows, also in done, and any other
        // status in planned only.
        if (isChargeLine(*line)) {
            FRyokinList->AddRef(line);
            continue;
        }
        if (status != QLatin1String("4"))
            FYoteiList->AddRef(line);
        if (status == QLatin1String("4"))
            FKeikakugaiList->AddRef(line);
        if (status == QLatin1String("2") || (status == QLatin1String("4") && unplannedAreDone))
            FJissekiList->AddRef(line);
    }
    // The flag is true for the two lists of actual visits and false for planned lines and charges.
    FYoteiList->CalcSyukei(false);
    FKeikakugaiList->CalcSyukei(true);
    FJissekiList->CalcSyukei(true);
    FRyokinList->CalcSyukei(false);
}

// First settles what is unchanged and collects the rows in memory, then runs the base save, and
// only then writes. The comparisons must come before the base save because the delete that opens a
// save asks which stored rows to keep.
bool TZHGekkanView::SaveToDB()
{
    if (CalcUnit() == nullptr)
        return false;
    // What the load read holds until this save has changed the stored rows.
    const auto forget = qScopeGuard([this] {
        // Runs on every return, failures included. The flags hold for this one save, so a later
        // delete does not keep rows on the strength of an old comparison.
        FChargesUnchanged = false;
        FUnplannedUnchanged = false;
        FPlanUnchanged = false;
        ForgetLoadedCharges();
    });
    // With charges switched off this stays false, yet nothing is lost: the delete and the write
    // below both skip the charges then.
    FChargesUnchanged = !FCIsNoRyokin->Value() && FLoadedCharges.unchanged(Scope(), *FGekkanTimeList);
    const TMasterInfo &master = CalcUnit()->Master();
    // A period line spread over its days at the load is one stored row.
    std::vector<const TZHGekkanTime *> periodLines;
    std::vector<TZHGekkanTime *> written;
    // The day is left out, since the days of one spread line differ in just that. The branch is
    // compared with null as -1, so null and 0 are different lines.
    const auto samePeriodLine = [](const TZHGekkanTime *a, const TZHGekkanTime *b) {
        return a->TekiyoKikan()->GetValueText() == b->TekiyoKikan()->GetValueText() &&
               a->GetSigenCD() == b->GetSigenCD() &&
               a->KaigoNaiyoKbn()->Text() == b->KaigoNaiyoKbn()->Text() &&
               a->GetKikanCD() == b->GetKikanCD() && branchOf(a) == branchOf(b);
    };
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZHGekkanTime *line = Line(i);
        if (isChargeLine(*line))
            continue;
        if (master.IsSanteiTani1(line->GetSigenCD(), TCarecalcHknTime::KindNumber(line->KaigoNaiyoKbn()))) {
            // The first match in the list is kept. A line spread over the 1st to the 3rd stands
            // before its copies, so the line of the 1st is written and the other two are passed
            // over.
            if (std::any_of(periodLines.begin(), periodLines.end(),
                            [&](const TZHGekkanTime *written) { return samePeriodLine(written, line); }))
                continue;
            periodLines.push_back(line);
        }
        // Its actual side in line with its status, as the writer is given it.
        line->JissekiAdjust();
        written.push_back(line);
    }
    const QString benefitKind = BenefitKind();
    // If the key or the scheme has changed since the load, the record describes other rows and
    // FUnplannedUnchanged stays false, so everything is written.
    if (FLoadedUnplanned && FLoadedUnplanned->scope == Scope() && FLoadedUnplanned->benefitKind == benefitKind &&
        FLoadedUnplanned->sigen == ZXOpenKey()->ZXKikanID()->SigenCD()) {
        TZHUnplannedRows rows;
        for (const TZHGekkanTime *line : written) {
            if (line->IsUnplanned())
                rows.AddLine(*line, benefitKind);
        }
        rows.Finish();
        FUnplannedUnchanged = rows == FLoadedUnplanned->rows;
    }
    TZHGekkanWriter writer;
    for (TZHGekkanTime *line : written) {
        // Leaving the lines out here is what keeps unchanged unplanned rows from being inserted a
        // second time beside the stored ones.
        if (FUnplannedUnchanged && line->IsUnplanned())
            continue;
        // A failure here returns before the base save, so no stored row has been touched by then.
        if (!line->AddTo(writer))
            return false;
    }
    // The loaded plan record has no scope of its own and borrows the one of the unplanned record,
    // hence the need for both. The comparison uses the rows the writer would insert, so it can
    // only be made once every line has been added.
    FPlanUnchanged = FLoadedPlan && FLoadedUnplanned && FLoadedUnplanned->scope == Scope() &&
                     FLoadedUnplanned->benefitKind == benefitKind &&
                     FLoadedUnplanned->sigen == ZXOpenKey()->ZXKikanID()->SigenCD() &&
                     FLoadedPlan->sameAs(writer.PlanRows());
    if (!TZXBasic::SaveToDB())
        return false;
    // Unchanged plan rows are in the writer and have to be held back by this flag, whereas
    // unchanged unplanned rows were never added.
    if (!writer.Write(CalcUnit()->Query(), !FPlanUnchanged))
        return false;
    if (!FCIsNoRyokin->Value() && !FChargesUnchanged &&
        !monthlyplans::saveChargeLines(CalcUnit()->Query(), kChargeTable, Scope(), *FGekkanTimeList))
        return false;
    // Saved every time, whatever the other comparisons gave, and its result becomes the result of
    // the save.
    FTokuteiSinryoGekkan->OpenKeyAssign(ZXOpenKey());
    return FTokuteiSinryoGekkan->SaveToDB();
}

TZHGekkanViewR::TZHGekkanViewR(TObject *AOwner) : TZHGekkanView(AOwner) {}

// Describes the rows a save must find as the load read them. The conditions are functions that
// read the view's key when called, so the guard must not outlive the view.
std::unique_ptr<TZXRecordGuard> TZHGekkanViewR::ScopeGuard()
{
    const auto recipient = [this] { return static_cast<const TObject *>(ZXOpenKey()->ZXRiyosyaID()); };
    // A period narrowed after the load is still held by the rows the load read.
    const auto period = [this, loaded = std::pair{Scope().From, Scope().To}] {
        // `loaded` is fixed when the guard is made. After loading the 1st to the 30th, a narrowing
        // to the 10th to the 20th still holds the whole month, while a period reaching outside it
        // is taken as it now stands.
        const monthlyplans::PlanScope scope = Scope();
        if (scope.From >= loaded.first && scope.To <= loaded.second)
            return loaded;
        return std::pair{scope.From, scope.To};
    };
    // Recipient and period are the only conditions, so the guard covers all schemes, organisations
    // and resources. The loaders that reuse its rows have to apply the narrower tests themselves.
    const auto rows = [&](const QString &table, const QString &dateColumn) {
        return TZXGuardedRows{table, {{QStringLiteral("ＩＤ番号"), recipient}}, {{dateColumn, period}}};
    };
    std::vector<TZXGuardedRows> others{rows(kPlanItemTable, QStringLiteral("日付")),
                                       rows(kUnplannedTable, QStringLiteral("実施日付")),
                                       rows(kUnplannedItemTable, QStringLiteral("実施日付")),
                                       rows(kChargeTable, QStringLiteral("日付"))};
    // Every save writes the month's special treatments as well.
    for (TZXGuardedRows& month : TZOTokuteiSinryoGekkan::GuardedRowsOf(*this))
        others.push_back(std::move(month));
    // A month is loaded and saved for each of an office's recipients: every table in one read.
    return TZXRecordGuard::ComparedInOne(rows(QStringLiteral("HOMECARE.月間利用計画"), QStringLiteral("日付")),
                                         std::move(others));
}

// Refuses an empty recipient, which makes LoadPlanLines fail instead of reading with an open
// condition.
bool TZHGekkanViewR::MakeSelectSQL(StatementText &Statement)
{
    const monthlyplans::PlanScope scope = Scope();
    if (scope.Recipient.isEmpty())
        return false;
    monthlyplans::addPlanSelect(Statement, QStringLiteral("HOMECARE"), scope, BenefitKind());
    return true;
}

// Serves both as a delete of its own and as the first step of a save. In a save, the KeepsStored
// tests leave in place the groups of rows that SaveToDB found unchanged and will not insert again.
bool TZHGekkanViewR::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || CalcUnit() == nullptr || ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
        return false;
    db::Query &query = CalcUnit()->Query();
    const monthlyplans::PlanScope scope = Scope();
    if (!KeepsStoredPlan() && !monthlyplans::deletePlanRows(query, QStringLiteral("HOMECARE"), scope, BenefitKind()))
        return false;

    // The unplanned actuals of the scheme, their item rows first.
    const QString benefitKind = BenefitKind();
    StatementText items;
    // The items carry no scheme, so they are found through their parent row. NVL turns a null
    // start into -1 on both sides, because in SQL null never equals null and such items would be
    // left behind.
    items.add(QStringLiteral(
        "delete from HOMECARE.計画外実績算定項目 I where I.ＩＤ番号 = :RiyosyaID and exists (select 1 "
        "from HOMECARE.計画外実績 A where A.ＩＤ番号 = I.ＩＤ番号 and A.実施日付 = I.実施日付 "
        "and A.社会資源ＣＤ = I.社会資源ＣＤ and A.社会資源種類ＣＤ = I.社会資源種類ＣＤ "
        "and NVL(A.実施開始時間, -1) = NVL(I.実施開始時間, -1) and A.保険給付区分 = :保険給付区分 "));
    items.bind(
        [benefitKind](db::Query &q) { q.parameter(QStringLiteral("保険給付区分")).setText(benefitKind); });
    // The scope's conditions belong inside the subselect, on the parent row, so the bracket is
    // closed only after they have been added.
    monthlyplans::addScope(items, scope, QStringLiteral("実施日付"), false);
    items.add(QStringLiteral(")"));
    StatementText rows;
    rows.add(QStringLiteral("delete from HOMECARE.計画外実績 A where A.保険給付区分 = :保険給付区分 "));
    rows.bind(
        [benefitKind](db::Query &q) { q.parameter(QStringLiteral("保険給付区分")).setText(benefitKind); });
    monthlyplans::addScope(rows, scope, QStringLiteral("実施日付"), false);
    // The order matters: once the parent rows are gone, the exists condition finds nothing and the
    // items would remain. If the first statement fails, the second is not run.
    if (!KeepsStoredUnplanned() && !(monthlyplans::execute(query, items) && monthlyplans::execute(query, rows)))
        return false;

    if (!CIsNoRyokin()->Value() && !KeepsStoredCharges() &&
        !monthlyplans::deleteChargeLines(query, kChargeTable, scope))
        return false;
    // The delete that opens a save leaves the special treatment to the save, which replaces it.
    if (DeleteMode() == zdmDeleteInsert)
        return true;
    // Reached only by a delete that does not open a save. The stored charges are no longer those
    // the load read, so their record must not make a later save skip writing them.
    ForgetLoadedCharges();
    TokuteiSinryoGekkan()->OpenKeyAssign(ZXOpenKey());
    if (!TokuteiSinryoGekkan()->DeleteDB())
        return false;
    // The rows this copy deleted itself (the special treatment's too) are no other
    // workstation's change: a save of the copy after its own delete writes the period
    // again.
    TZXRecordGuard *guard = RecordGuard();
    return guard == nullptr || guard->Loaded();
}
