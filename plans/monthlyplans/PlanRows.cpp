/*
 * Moves monthly plan rows, their item rows and charge lines between the database and the line
 * lists. A PlanScope from scopeOf carries recipient, office and period; addScope turns it into
 * conditions for the selects and deletes, so loading and removing pick rows by the same rules.
 * StatementText gathers SQL together with its bindings, which take effect when open or execute
 * applies them. PlanRowWriter batches inserts and keeps the values, which StoredPlanRows compares
 * with the fields read earlier to tell whether writing would change anything.
 */
#include "plans/monthlyplans/PlanRows.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "plans/schedules/HomeCareSchedule.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <stdexcept>

using schedules::StatementText;
using schedules::textNumber;

namespace monthlyplans {

QString currentBenefitKind(const TCarecalcUnit &Unit)
{
    return pGetHokenKyufuKbn(Unit.Master(), Unit.SigenCD());
}

// A missing pointer and a null date both give 0, the value PlanRowWriter::add treats as "no date"
// for the actual date.
TDateTime dateOf(const TZXDate *Date)
{
    return Date == nullptr || Date->IsNull() ? TDateTime(0) : Date->Date();
}

int hhmm(const TZXTime *Time, int Fallback)
{
    return Time == nullptr || Time->IsNull() ? Fallback : textNumber(Time->Time(), Fallback);
}

// The query is closed on failure too, so one query object can run several statements in a row, as
// deletePlanRows does.
bool execute(db::Query &Query, const StatementText &Statement)
{
    Statement.applyTo(Query);
    const bool done = zx::DBExecSQL(Query);
    Query.close();
    return done;
}

// On success the query stays open on its result; the caller reads the rows and closes it, as
// loadChargeLines does.
bool open(db::Query &Query, const StatementText &Statement)
{
    Statement.applyTo(Query);
    return zx::DBOpenSQL(Query);
}


namespace {

// The order is a contract with PlanRowWriter::add, which pushes its values by position: 18 of
// them, or 22 with the home care columns. A column added here needs its value at the same place
// there.
QStringList planColumns(bool withHomeCareColumns)
{
    QStringList columns = {
        QStringLiteral("ＩＤ番号"),         QStringLiteral("サービス機関ＣＤ"),   QStringLiteral("日付"),
        QStringLiteral("実施状況"),         QStringLiteral("社会資源ＣＤ"),       QStringLiteral("社会資源種類ＣＤ"),
        QStringLiteral("開始時間"),         QStringLiteral("終了時間"),           QStringLiteral("実施社会資源種類ＣＤ"),
        QStringLiteral("実施開始時間"),     QStringLiteral("実施終了時間"),       QStringLiteral("開始時間枝番"),
        QStringLiteral("事業所ＣＤ"),       QStringLiteral("実施日付"),           QStringLiteral("給付区分"),
        QStringLiteral("保険対象区分"),     QStringLiteral("実施保険対象区分"),   QStringLiteral("保険給付区分")};
    if (withHomeCareColumns)
        columns << QStringLiteral("しきい値") << QStringLiteral("実施しきい値") << QStringLiteral("適用開始日")
                << QStringLiteral("適用終了日");
    return columns;
}

// Same contract as planColumns: the nine values of an item row in PlanRowWriter::add follow this
// order.
const QStringList kItemColumns = {QStringLiteral("ＩＤ番号"),     QStringLiteral("日付"),
                                  QStringLiteral("社会資源ＣＤ"), QStringLiteral("社会資源種類ＣＤ"),
                                  QStringLiteral("データ区分"),   QStringLiteral("開始時間"),
                                  QStringLiteral("算定項目ＣＤ"), QStringLiteral("金額"),
                                  QStringLiteral("開始時間枝番")};

} // namespace

const QStringList &PlanRowWriter::rowColumns() const
{
    return FRows.columns();
}

const QStringList &PlanRowWriter::itemColumns() const
{
    return FItems.columns();
}

// The column set is fixed for the writer's lifetime, because all rows of a batch share one column
// list.
PlanRowWriter::PlanRowWriter(const QString &Schema, bool WithHomeCareColumns)
    : FWithHomeCareColumns(WithHomeCareColumns),
      FRows(Schema + QStringLiteral(".月間利用計画"), planColumns(WithHomeCareColumns)),
      FItems(Schema + QStringLiteral(".月間利用計画算定項目"), kItemColumns)
{
}

// Queues one plan row and one item row per calculation code; the database is not touched before
// write().
void PlanRowWriter::add(const PlanRow &Row)
{
    // Checked before anything is queued, so a refused row leaves both batches as they were.
    // Without it, 18 values could meet 22 columns or the reverse.
    if (Row.WithHomeCareColumns != FWithHomeCareColumns)
        throw std::invalid_argument("a plan row of the other kind");
    using db::Value;
    // The values in the columns' order, bound as the parameters of a statement bind them (an
    // empty text is null).
    const auto text = [](const QString &value) { return value.isEmpty() ? Value() : Value::text(value); };
    // A range whose value text holds nothing but commas is stored as two nulls. Otherwise both
    // ends are written as integers, with 0 as the fallback for a time that gives no number, so one
    // end is never null alone.
    const auto range = [](const TZXTimeRange &times) {
        if (times.GetValueText().remove(QLatin1Char(',')).isEmpty())
            return std::pair<Value, Value>();
        return std::pair(Value::integer(textNumber(times.FrTime()->Time(), 0)),
                         Value::integer(textNumber(times.ToTime()->Time(), 0)));
    };
    const auto minutes = [](const TZXTime *time) {
        return time == nullptr || time->IsNull() ? Value() : Value::integer(time->ValueMin());
    };
    const auto date = [](const TZXDate *day) { return day->IsNull() ? Value() : Value::dateTime(day->Date()); };
    const auto [from, to] = range(*Row.Range);
    const auto [actualFrom, actualTo] = range(*Row.ActualRange);
    std::vector<Value> row{text(Row.Recipient),
                           Value::integer(Row.KikanCD),
                           Value::dateTime(Row.Date),
                           text(Row.Status),
                           Value::integer(Row.SigenCD),
                           Value::integer(Row.Kind),
                           from,
                           to,
                           Value::integer(Row.ActualKind),
                           actualFrom,
                           actualTo,
                           Value::integer(Row.EdaNO),
                           Value::integer(Row.JigyosyoCD),
                           Row.ActualDate == 0 ? Value() : Value::dateTime(Row.ActualDate),
                           text(Row.KyufuKbn),
                           text(Row.HokenKbn),
                           text(Row.JisiHokenKbn),
                           text(Row.BenefitKind)};
    // Tekiyo must point to a range when this flag is set, whereas Seikatu and SeikatuJ may be null
    // pointers and are then written as null.
    if (Row.WithHomeCareColumns) {
        row.push_back(minutes(Row.Seikatu));
        row.push_back(minutes(Row.SeikatuJ));
        row.push_back(date(Row.Tekiyo->FrDate()));
        row.push_back(date(Row.Tekiyo->ToDate()));
    }
    // The copy kept for StoredPlanRows::sameAs has to be taken before the move below, after which
    // the vector's content can't be relied on.
    FRowValues.push_back(row);
    FRows.addValues(std::move(row));

    // Item rows repeat the planned start, not the actual one, because deletePlanRows and sameAs
    // find the items of a plan row by 開始時間 among other keys.
    const int start = hhmm(Row.Range->FrTime(), 0);
    // One item row arises per code: a data kind with two codes and another with one give three
    // rows, and a kind without codes gives none. The amount is written as 0 each time.
    for (const auto &[dataKbn, codes] : Row.Items) {
        for (const QString &code : codes) {
            std::vector<Value> item{text(Row.Recipient),        Value::dateTime(Row.Date),
                                    Value::integer(Row.SigenCD), Value::integer(Row.Kind),
                                    text(dataKbn),               Value::integer(start),
                                    Value::integer(textNumber(code, 0)), Value::integer(0),
                                    Value::integer(Row.EdaNO)};
            FItemValues.push_back(item);
            FItems.addValues(std::move(item));
        }
    }
}

// Plan rows go first, and the items are not tried if they fail. Nothing is rolled back here, so
// keeping both inserts together is up to the caller's transaction.
bool PlanRowWriter::write(db::Query &Query) const
{
    return FRows.insert(Query) && FItems.insert(Query);
}

// Takes the writer's kind from the row itself, so the kind check in add() can't throw here.
bool insertPlanRow(db::Query &Query, const QString &Schema, const PlanRow &Row)
{
    PlanRowWriter writer(Schema, Row.WithHomeCareColumns);
    writer.add(Row);
    return writer.write(Query);
}

// Appends conditions that each begin with "and", so the statement must already have a where clause
// and must call its table A. Joined tells whether the statement itself lists BASIC.サービス機関 as C;
// SigenOfOrganisation chooses whether the resource is compared on the office (C) or on the row
// (A).
void addScope(StatementText &Statement, const PlanScope &Scope, const QString &DateColumn, bool Joined,
              bool SigenOfOrganisation)
{
    Statement.add(QStringLiteral(" and A.ＩＤ番号 = :RiyosyaID and A.") + DateColumn +
                  QStringLiteral(" between :FrDate and :ToDate "));
    // The bindings run later, when the statement is applied, so they capture a copy and don't
    // depend on the caller's scope still existing.
    const PlanScope scope = Scope;
    Statement.bind([scope](db::Query &q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(scope.Recipient);
        q.parameter(QStringLiteral("FrDate")).setDateTime(scope.From);
        q.parameter(QStringLiteral("ToDate")).setDateTime(scope.To);
    });
    // Without a filter the row's own office code is enough: C is not referred to, and the business
    // office and resource conditions below are passed over.
    if (!Scope.Filtered()) {
        Statement.add(QStringLiteral(" and A.サービス機関ＣＤ = :KikanCD "));
        Statement.bind(
            [scope](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(scope.KikanCD); });
        return;
    }
    // A statement on one table (a delete) reaches the office through a subquery.
    Statement.add(Joined
                      ? QStringLiteral(" and A.サービス機関ＣＤ = C.サービス機関ＣＤ ")
                      : QStringLiteral(
                            " and A.サービス機関ＣＤ in (select C.サービス機関ＣＤ from BASIC.サービス機関 C "
                            "where C.サービス機関ＣＤ is not null "));
    // Condition and binding are added together, so the optional is known to hold a value when the
    // binding dereferences it.
    if (Scope.JigyosyoCD) {
        Statement.add(QStringLiteral(" and C.事業所ＣＤ = :事業所ＣＤ "));
        Statement.bind([scope](db::Query &q) {
            q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(*scope.JigyosyoCD);
        });
    }
    const auto addSigen = [&](const QString &alias) {
        if (!Scope.SigenCD)
            return;
        Statement.add(QStringLiteral(" and ") + alias + QStringLiteral(".社会資源ＣＤ = :社会資源ＣＤ "));
        Statement.bind([scope](db::Query &q) {
            q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(*scope.SigenCD);
        });
    };
    // In the unjoined form the subquery's bracket is still open here. A condition on C must come
    // before it closes, since C is known only inside; one on A follows after it. A delete filtered
    // by resource on the row thus ends in "... is not null ) and A.社会資源ＣＤ = :社会資源ＣＤ".
    if (SigenOfOrganisation)
        addSigen(QStringLiteral("C"));
    if (!Joined)
        Statement.add(QStringLiteral(") "));
    if (!SigenOfOrganisation)
        addSigen(QStringLiteral("A"));
}

// Both number pointers must be valid; a null number leaves its filter unset, which is different
// from filtering by 0.
PlanScope scopeOf(const TZXBasic &View, int KikanKbn, const TZXNumber *JigyosyoCD, const TZXNumber *SigenCD)
{
    const TZXOpenKey &key = *View.ZXOpenKey();
    PlanScope scope;
    scope.Recipient = key.ZXRiyosyaID()->RiyosyaID();
    scope.KikanCD = key.ZXKikanID()->KikanID();
    if (!JigyosyoCD->IsNull())
        scope.JigyosyoCD = JigyosyoCD->Number();
    if (!SigenCD->IsNull())
        scope.SigenCD = SigenCD->Number();
    // Kind 2 takes the date range of the key as it stands; other kinds widen the month date to its
    // whole month, so 15 February 2024 gives 1 to 29 February.
    if (KikanKbn == 2) {
        scope.From = dateOf(key.ZXDateRange()->FrDate());
        scope.To = dateOf(key.ZXDateRange()->ToDate());
    } else {
        scope.From = rtl::firstDayOfMonth(dateOf(key.ZXMonthDate()));
        scope.To = rtl::lastDayOfMonth(dateOf(key.ZXMonthDate()));
    }
    return scope;
}

void addPlanSelect(StatementText &Statement, const QString &Schema, const PlanScope &Scope,
                   const QString &BenefitKind)
{
    // C is listed under the same Filtered() test that addScope uses. If the two differed, the
    // conditions would name an unlisted table, or C would be joined without a condition and
    // multiply the rows.
    Statement.add(
        QStringLiteral("select A.*, B.氏名姓, B.氏名名 from %1.月間利用計画 A, BASIC.要介護者マスタ B")
            .arg(Schema) +
        (Scope.Filtered() ? QStringLiteral(", BASIC.サービス機関 C") : QString()) +
        QStringLiteral(" where A.ＩＤ番号 = B.ＩＤ番号 and A.保険給付区分 = :保険給付区分 "));
    Statement.bind(
        [BenefitKind](db::Query &q) { q.parameter(QStringLiteral("保険給付区分")).setText(BenefitKind); });
    addScope(Statement, Scope, QStringLiteral("日付"), true);
    Statement.add(QStringLiteral(" order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間"));
}

namespace {

// The charge rows of the scope: organisation, recipient and period.
void chargeScope(StatementText &statement, const PlanScope &scope)
{
    // Merely opens the where clause, as the conditions of addScope start with "and".
    statement.add(QStringLiteral(" where A.ＩＤ番号 is not null "));
    // The rows saveChargeLines writes have no resource column, so a resource filter has to be
    // applied to the office, hence the last argument.
    addScope(statement, scope, QStringLiteral("日付"), false, true);
}

} // namespace

// The query must stand on a row that has the name columns addPlanSelect joins in. 実施状況, 保険給付区分 and
// the home care columns are not carried into the line here.
void readPlanRow(const db::Query &Query, const TZXBasic &View, TCarecalcHknTimeJ &Line)
{
    using schedules::integerOf;
    using schedules::numberText;
    using schedules::textOf;
    // Comes first so that the office, resource and recipient set from the row below are the ones
    // the line's key ends up with.
    Line.OpenKeyAssign(View.ZXOpenKey());
    TZXKikanID *kikan = Line.ZXOpenKey()->ZXKikanID();
    kikan->SetKikanID(integerOf(Query, QStringLiteral("サービス機関ＣＤ"), 0));
    kikan->SetSigenCD(integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0));
    kikan->SetJigyosyoCD(integerOf(Query, QStringLiteral("事業所ＣＤ"), 0));
    TZXRiyosyaID *recipient = Line.ZXOpenKey()->ZXRiyosyaID();
    recipient->SetRiyosyaID(textOf(Query, QStringLiteral("ＩＤ番号")).trimmed());
    recipient->SetRiyosyaName(textOf(Query, QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                              textOf(Query, QStringLiteral("氏名名")).trimmed());
    // Assigned only after both the id and the name are set on the key, so the line's own recipient
    // receives both.
    Line.RiyosyaID()->Assign(recipient);
    Line.KaigoNaiyoKbn()->SetText(numberText(Query, QStringLiteral("社会資源種類ＣＤ")));
    Line.KaigoNaiyoKbnJ()->SetText(numberText(Query, QStringLiteral("実施社会資源種類ＣＤ")));
    Line.ZXTimePattern()->PatternKbn = 2;
    Line.ZXTimePattern()->BaseDate()->SetDate(Query.field(QStringLiteral("日付")).asDateTime());
    schedules::readRange(Query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *Line.ZXTimeRange());
    schedules::readRange(Query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
                         *Line.ZXTimeRangeJ());
    schedules::readNumber(Query, QStringLiteral("開始時間枝番"), Line.StartTimeEdaNO());
    schedules::readDate(Query, QStringLiteral("実施日付"), Line.ZXTimePatternJ()->BaseDate());
    Line.KyufuKbn()->SetText(textOf(Query, QStringLiteral("給付区分")));
    Line.HokenKbn()->SetText(textOf(Query, QStringLiteral("保険対象区分")));
    Line.JisiHokenKbn()->SetText(textOf(Query, QStringLiteral("実施保険対象区分")));
}

// Charges share the list with service lines and are told apart by this kind alone. addChargeLine
// sets it, saveChargeLines writes only such lines, and the month's summary leaves them out.
bool isChargeLine(const TCarecalcHknTimeJ &Line)
{
    return Line.KaigoNaiyoKbn()->Text() == QLatin1String("999");
}

namespace {

// Keeps null apart from 0, so a charge without a quantity or amount isn't turned into one of zero.
std::optional<qint64> integerIn(const recipients::Row &Row, const QString &Column)
{
    const db::Field field = Row.field(Column);
    return field.isNull() ? std::nullopt : std::optional<qint64>(field.asInteger());
}

// The charge line of a charge row, appended to the list.
void addChargeLine(const recipients::Row &Row, const TZXBasic &View, TCarecalcHknTimeList &List,
                   schedules::MonthCharges::Rows *Read)
{
    const std::optional<qint64> code = integerIn(Row, QStringLiteral("算定項目ＣＤ"));
    const std::optional<qint64> count = integerIn(Row, QStringLiteral("数量"));
    const std::optional<qint64> amount = integerIn(Row, QStringLiteral("金額"));
    auto *line = zx::zx_cast<TCarecalcHknTimeJ>(List.ZXAdd());
    line->OpenKeyAssign(View.ZXOpenKey());
    line->ZXOpenKey()->ZXKikanID()->SetKikanID(int(integerIn(Row, QStringLiteral("サービス機関ＣＤ")).value_or(0)));
    line->ZXTimePattern()->PatternKbn = 2;
    line->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
    line->ZXTimePattern()->BaseDate()->SetDate(Row.field(QStringLiteral("日付")).asDateTime());
    line->SanteiKomokuSelList()->SetStrings({code ? QString::number(*code) : QString()});
    if (count)
        line->Suryo()->SetNumber(static_cast<qint32>(*count));
    else
        line->Suryo()->Clear();
    line->ServiceStatus()->SetText(QStringLiteral("2"));
    line->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
    line->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
    if (amount)
        line->Kingaku()->SetNumber(static_cast<qint32>(*amount));
    else
        line->Kingaku()->Clear();
    // Follows the planned values set above, since it takes the planned side over to the actual
    // side.
    line->YoteiToJisseki();
    // Records the values as the line now holds them rather than the raw row, because
    // LoadedCharges::unchanged later compares with rows taken from the lines. A null quantity
    // stays distinct from 0.
    if (Read != nullptr) {
        const auto optional = [](const TZXNumber *number) {
            return number->IsNull() ? std::nullopt : std::optional<int>(number->Number());
        };
        Read->push_back({line->GetKikanCD(), line->EntryDate(), int(code.value_or(0)), optional(line->Suryo()),
                         optional(line->Kingaku())});
    }
}

} // namespace

// Appends to the list without clearing it. If the query can't be opened, both the list and Read
// stay untouched.
bool loadChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope, const TZXBasic &View,
                     TCarecalcHknTimeList &List, schedules::MonthCharges::Rows *Read)
{
    StatementText select;
    select.add(QStringLiteral("select A.* from ") + Table + QStringLiteral(" A"));
    chargeScope(select, Scope);
    select.add(QStringLiteral(" order by A.日付, A.算定項目ＣＤ"));
    if (!open(Query, select))
        return false;
    for (; !Query.eof(); Query.next())
        addChargeLine(Query, View, List, Read);
    Query.close();
    // Puts the record into one order independent of the query's, since unchanged() compares with
    // ==, where order counts.
    if (Read != nullptr)
        std::sort(Read->begin(), Read->end());
    return true;
}

// Does the work of loadChargeLines for rows already fetched. No scope is applied, so the caller
// must pass only rows that belong to the period and office wanted.
void takeChargeLines(const std::vector<recipients::Row> &Rows, const TZXBasic &View, TCarecalcHknTimeList &List,
                     schedules::MonthCharges::Rows *Read)
{
    for (const recipients::Row &row : Rows)
        addChargeLine(row, View, List, Read);
    if (Read != nullptr)
        std::sort(Read->begin(), Read->end());
}

// Hands out the object's own emptied row list, to be passed as Read to loadChargeLines or
// takeChargeLines. The pointer stays owned by this object and must not outlive it.
schedules::MonthCharges::Rows *LoadedCharges::startLoad(const PlanScope &Scope)
{
    FScope = Scope;
    FRows.clear();
    return &FRows;
}

// False before the first startLoad. The scope must match as well as the rows, so equal charges
// under another office or month count as changed, as does an amount edited from 500 to 600.
bool LoadedCharges::unchanged(const PlanScope &Scope, const TCarecalcHknTimeList &List) const
{
    return FScope && *FScope == Scope && FRows == schedules::MonthCharges::rowsOf(List, Scope.KikanCD);
}

// Only inserts: to replace a period, deleteChargeLines has to run first with the same scope, or
// the old rows remain beside the new ones. Lines without a calculation code entry are left out.
bool saveChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope,
                     const TCarecalcHknTimeList &List)
{
    RowBatch rows(Table, {QStringLiteral("ＩＤ番号"), QStringLiteral("サービス機関ＣＤ"), QStringLiteral("日付"),
                          QStringLiteral("算定項目ＣＤ"), QStringLiteral("数量"), QStringLiteral("金額")});
    for (int i = 0; i < List.Count(); ++i) {
        const auto *line = zx::zx_cast<TCarecalcHknTimeJ>(List.Items(i));
        if (line == nullptr || !isChargeLine(*line) || line->SanteiKomokuSelList()->Count() == 0)
            continue;
        // The recipient and office come from the scope, not from the line. The line is captured as
        // a pointer, so the list must stay unchanged until the insert below has bound its values;
        // the suffix keeps the parameters of different rows apart.
        rows.add([Recipient = Scope.Recipient, KikanCD = Scope.KikanCD, line](db::Query &q, const QString &s) {
            q.parameter(QStringLiteral("ＩＤ番号") + s).setText(Recipient);
            q.parameter(QStringLiteral("サービス機関ＣＤ") + s).setInteger(KikanCD);
            q.parameter(QStringLiteral("日付") + s).setDateTime(line->EntryDate());
            // Only the first entry of the code list is stored.
            q.parameter(QStringLiteral("算定項目ＣＤ") + s)
                .setInteger(textNumber(line->SanteiKomokuSelList()->Strings().value(0), 0));
            schedules::bindNumber(q, QStringLiteral("数量") + s, line->Suryo());
            schedules::bindNumber(q, QStringLiteral("金額") + s, line->Kingaku());
        });
    }
    return rows.insert(Query);
}

bool deleteChargeLines(db::Query &Query, const QString &Table, const PlanScope &Scope)
{
    StatementText remove;
    remove.add(QStringLiteral("delete from ") + Table + QStringLiteral(" A"));
    chargeScope(remove, Scope);
    return execute(Query, remove);
}

// Item rows must go before plan rows: they are found through the plan rows, so once those were
// deleted the exists test would match nothing and the items would stay behind. An empty
// BenefitKind removes the rows of every benefit kind.
bool deletePlanRows(db::Query &Query, const QString &Schema, const PlanScope &Scope,
                    const QString &BenefitKind)
{
    // The item rows of the plan rows in scope, matched as the load matches them.
    StatementText items;
    // The bracket of the exists query is left open so that addScope and the benefit condition
    // restrict the plan rows A inside it.
    items.add(QStringLiteral(
                  "delete from %1.月間利用計画算定項目 I where exists (select 1 from %1.月間利用計画 A "
                  "where A.ＩＤ番号 = I.ＩＤ番号 and A.日付 = I.日付 and A.社会資源ＣＤ = I.社会資源ＣＤ "
                  "and A.社会資源種類ＣＤ = I.社会資源種類ＣＤ and A.開始時間 = I.開始時間 "
                  "and A.開始時間枝番 = I.開始時間枝番 ")
                  .arg(Schema));
    addScope(items, Scope, QStringLiteral("日付"), false);
    if (!BenefitKind.isEmpty()) {
        // Has to stand inside the open bracket, as item rows have no 保険給付区分 column of their own.
        items.add(QStringLiteral(" and A.保険給付区分 = :保険給付区分 "));
        items.bind([BenefitKind](db::Query &q) {
            q.parameter(QStringLiteral("保険給付区分")).setText(BenefitKind);
        });
    }
    // Closes the exists query. The parameter :RiyosyaID is the one addScope has already bound, so
    // no further binding is added.
    items.add(QStringLiteral(") and I.ＩＤ番号 = :RiyosyaID"));
    if (!execute(Query, items))
        return false;

    StatementText rows;
    rows.add(QStringLiteral("delete from %1.月間利用計画 A where A.ＩＤ番号 is not null ").arg(Schema));
    addScope(rows, Scope, QStringLiteral("日付"), false);
    // Repeats the benefit condition of the item delete; if the two differed, plan rows could lose
    // their items or items their plan row.
    if (!BenefitKind.isEmpty()) {
        rows.add(QStringLiteral(" and A.保険給付区分 = :保険給付区分 "));
        rows.bind([BenefitKind](db::Query &q) {
            q.parameter(QStringLiteral("保険給付区分")).setText(BenefitKind);
        });
    }
    return execute(Query, rows);
}


namespace {

// Whether the stored value is the value a statement binds.
bool sameValue(const db::Field &stored, const db::Value &value)
{
    using Kind = db::Value::Kind;
    // Null equals only null: a stored 0 or empty text against a null value counts as a difference.
    if (value.isNull() || stored.isNull())
        return value.isNull() && stored.isNull();
    switch (value.kind()) {
    case Kind::Integer:
        // Read as a floating number so that a fraction isn't cut off: a stored 930 equals 930,
        // while 930.5 does not.
        return stored.asFloat() == double(value.integerValue());
    case Kind::Float:
        return stored.asFloat() == value.floatValue();
    case Kind::Text:
        return stored.asText() == value.textValue();
    case Kind::DateTime:
        return stored.asDateTime() == value.dateTimeValue();
    default:
        // A kind not handled above counts as different, so the rows are reported as changed rather
        // than wrongly as equal.
        return false;
    }
}

} // namespace

// Joined names the columns of the select that don't belong to the table, such as 氏名姓 and 氏名名. If
// they were kept, sameRows would meet filled columns the writer doesn't write and report a
// difference.
void StoredPlanRows::addStored(const db::Query &Row, const QStringList &Joined)
{
    std::vector<db::Field> fields;
    for (const QString &name : Row.fieldNames()) {
        if (!Joined.contains(name, Qt::CaseInsensitive))
            fields.push_back(Row.field(name));
    }
    FRows.push_back(std::move(fields));
}

// Keeps every column, so the query should select from the item table alone.
void StoredPlanRows::addStoredItem(const db::Query &Row)
{
    std::vector<db::Field> fields;
    for (const QString &name : Row.fieldNames())
        fields.push_back(Row.field(name));
    FItems.push_back(std::move(fields));
}

// True when no rows are stored; a row whose resource is null or missing makes it false.
bool StoredPlanRows::allOfResource(int SigenCD) const
{
    return std::all_of(FRows.begin(), FRows.end(), [&](const std::vector<db::Field> &row) {
        const db::Field *sigen = fieldOf(row, QStringLiteral("社会資源ＣＤ"));
        return sigen != nullptr && !sigen->isNull() && sigen->asInteger() == SigenCD;
    });
}

// The pointer leads into the given row and holds only as long as that row is neither changed nor
// destroyed; it is null when there is no such column.
const db::Field *StoredPlanRows::fieldOf(const std::vector<db::Field> &Row, const QString &Column)
{
    for (const db::Field &field : Row) {
        if (field.name().compare(Column, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// Compares without regard to order but with regard to number. Each stored row can be matched once,
// so stored A, A against written A, B fails at B. As the sizes are equal, finding a partner for
// every written row also leaves no stored row over.
bool StoredPlanRows::sameRows(const std::vector<std::vector<db::Field>> &Stored,
                              const std::vector<std::vector<db::Value>> &Written, const QStringList &Columns)
{
    if (Stored.size() != Written.size())
        return false;
    std::vector<bool> matched(Stored.size(), false);
    for (const std::vector<db::Value> &row : Written) {
        bool found = false;
        for (std::size_t i = 0; i < Stored.size() && !found; ++i) {
            if (matched[i])
                continue;
            bool same = true;
            // Every stored column: those the statement writes hold its values, the others null.
            for (const db::Field &field : Stored[i]) {
                // Searches from the end, so -1 means that the writer doesn't write this column.
                qsizetype column = Columns.size() - 1;
                while (column >= 0 && Columns[column].compare(field.name(), Qt::CaseInsensitive) != 0)
                    --column;
                // With a writer lacking the home care columns, a stored しきい値 of 90 therefore makes
                // the row differ, while a null one doesn't.
                same = column < 0 ? field.isNull() : sameValue(field, row[std::size_t(column)]);
                if (!same)
                    break;
            }
            if (same)
                matched[i] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

// Tells whether deleting the stored rows and writing the queued ones would leave the same content.
// Both sides must be complete before the call: all stored rows and items added, and all plan rows
// queued.
bool StoredPlanRows::sameAs(const PlanRowWriter &Writer) const
{
    // The item rows the delete of a month removes: those of a stored row (recipient, day,
    // resource, kind, start and branch alike).
    const QStringList keys{QStringLiteral("ＩＤ番号"), QStringLiteral("日付"), QStringLiteral("社会資源ＣＤ"),
                           QStringLiteral("社会資源種類ＣＤ"), QStringLiteral("開始時間"), QStringLiteral("開始時間枝番")};
    std::vector<std::vector<db::Field>> items;
    for (const std::vector<db::Field> &item : FItems) {
        const bool ofARow = std::any_of(FRows.begin(), FRows.end(), [&](const std::vector<db::Field> &row) {
            return std::all_of(keys.begin(), keys.end(), [&](const QString &key) {
                const db::Field *a = fieldOf(row, key);
                const db::Field *b = fieldOf(item, key);
                // A null key never matches, just as "=" in the SQL of the delete doesn't match
                // nulls.
                return a != nullptr && b != nullptr && !a->isNull() && !b->isNull() && a->asText() == b->asText();
            });
        });
        // Items without a plan row are ignored, since the delete would leave them in place and
        // they would otherwise count as a difference.
        if (ofARow)
            items.push_back(item);
    }
    return sameRows(FRows, Writer.rowValues(), Writer.rowColumns()) &&
           sameRows(items, Writer.itemValues(), Writer.itemColumns());
}

} // namespace monthlyplans
