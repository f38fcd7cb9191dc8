/*
 * Saves, deletes and compares the service lines of a monthly schedule, each of which is either
 * planned or unplanned. A save turns the line into row data held by a writer, which then runs the
 * inserts in one go, so several lines can share one writer. Unplanned lines go to a table of their
 * own with a second table for their calculation items; planned lines go through the plan rows,
 * which carry plan and actual values together. A delete rebuilds the key from the line with the
 * same conversions as the insert, so both sides must change together. The last part collects
 * unplanned rows, from the database or from lines, in one common form that can be sorted and
 * compared.
 */
#include "plans/monthlyplans/ZHGekkanTimeA.h"

#include "plans/monthlyplans/PlanRows.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

#include <algorithm>

using monthlyplans::dateOf;
using monthlyplans::execute;
using monthlyplans::hhmm;
using schedules::StatementText;
using schedules::textNumber;

ZX_REGISTER_CLASS(TZHGekkanTime, TCarecalcHknTimeJ)

namespace {

const QString kSchema = QStringLiteral("HOMECARE");

// A missing branch counts as 0, the value the deletes look for: on the unplanned tables through
// NVL(実施開始時間枝番, 0), on the plan tables by plain equality.
int branchOf(const TCarecalcHknTime &line)
{
    return line.StartTimeEdaNO()->IsNull() ? 0 : line.StartTimeEdaNO()->Number();
}

QString recipientOf(const TZXBasic &line)
{
    return line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

// Keeps a missing start as null instead of letting it fall to 0. The unplanned delete depends on
// this, as it reads a null start as -1.
void bindStart(db::Query &q, const QString &name, const TZXTime *time)
{
    if (time->IsNull())
        q.parameter(name).setNull();
    else
        q.parameter(name).setInteger(hhmm(time, 0));
}

} // namespace

TZHGekkanTime::TZHGekkanTime(TObject *AOwner) : TCarecalcHknTimeJ(AOwner) {}

// Goes straight to TZXBasic, so any loading done by TCarecalcHknTimeJ itself does not run for this
// class.
bool TZHGekkanTime::LoadFromDB()
{
    return TZXBasic::LoadFromDB();
}

// The insert runs only once the base save has succeeded.
bool TZHGekkanTime::SaveToDB()
{
    return TZXBasic::SaveToDB() && InsertDB();
}

bool TZHGekkanTime::InsertDB()
{
    TZHGekkanWriter writer;
    // The order matters: AddTo gives false when there is no calculation unit, so CalcUnit() is not
    // dereferenced in that case. The line is this object, so it outlives the writer that refers to
    // it.
    return AddTo(writer) && writer.Write(CalcUnit()->Query());
}

bool TZHGekkanTime::AddTo(TZHGekkanWriter &Writer)
{
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    // Must come before Add, which reads the line's values as they stand at that moment.
    JissekiAdjust();
    Writer.Add(*this, monthlyplans::currentBenefitKind(*unit));
    return true;
}

// The column names listed here are also the parameter names that the binders in Add fill, each
// followed by the suffix passed to the binder. A column added here needs a matching bind there,
// and the reverse.
TZHGekkanWriter::TZHGekkanWriter()
    : FPlanRows(kSchema, true),
      FUnplanned(QStringLiteral("HOMECARE.計画外実績"),
                 {QStringLiteral("ＩＤ番号"), QStringLiteral("サービス機関ＣＤ"), QStringLiteral("実施日付"),
                  QStringLiteral("社会資源ＣＤ"), QStringLiteral("社会資源種類ＣＤ"), QStringLiteral("実施開始時間"),
                  QStringLiteral("実施終了時間"), QStringLiteral("実施開始時間枝番"), QStringLiteral("実施しきい値"),
                  QStringLiteral("保険給付区分")}),
      FUnplannedItems(QStringLiteral("HOMECARE.計画外実績算定項目"),
                      {QStringLiteral("ＩＤ番号"), QStringLiteral("実施日付"), QStringLiteral("社会資源ＣＤ"),
                       QStringLiteral("社会資源種類ＣＤ"), QStringLiteral("実施開始時間"),
                       QStringLiteral("実施算定項目ＣＤ"), QStringLiteral("実施開始時間枝番")})
{
}

void TZHGekkanWriter::Add(const TZHGekkanTime &Line, const QString &BenefitKind)
{
    // The binders below keep this pointer, not a copy of the line, and can run only when Write
    // supplies a query. The line must therefore stay alive and unchanged until Write has returned.
    const TZHGekkanTime *line = &Line;
    if (Line.IsUnplanned()) {
        const QString recipient = recipientOf(Line);
        const TDateTime day = dateOf(Line.ZXTimePatternJ()->GetDate());
        // The fallback of 10 has to be the same here, in DeleteDB and in AddLine; otherwise a line
        // without a usable kind would be stored under one key and looked up under another.
        const int kind = textNumber(Line.KaigoNaiyoKbnJ()->Text(), 10);
        const int sigen = Line.GetSigenCD();
        const int kikan = Line.GetKikanCD();
        FUnplanned.add([=](db::Query &q, const QString &s) {
            q.parameter(QStringLiteral("ＩＤ番号") + s).setText(recipient);
            q.parameter(QStringLiteral("サービス機関ＣＤ") + s).setInteger(kikan);
            q.parameter(QStringLiteral("実施日付") + s).setDateTime(day);
            q.parameter(QStringLiteral("社会資源ＣＤ") + s).setInteger(sigen);
            q.parameter(QStringLiteral("社会資源種類ＣＤ") + s).setInteger(kind);
            schedules::bindRange(q, QStringLiteral("実施開始時間") + s, QStringLiteral("実施終了時間") + s,
                                 *line->ZXTimeRangeJ());
            schedules::bindNumber(q, QStringLiteral("実施開始時間枝番") + s, line->StartTimeEdaNO());
            // No actual minutes is stored as null, which keeps it apart from a stored 0.
            if (line->SeikatuTimeJ()->IsNull())
                q.parameter(QStringLiteral("実施しきい値") + s).setNull();
            else
                q.parameter(QStringLiteral("実施しきい値") + s).setInteger(line->SeikatuTimeJ()->ValueMin());
            q.parameter(QStringLiteral("保険給付区分") + s).setText(BenefitKind);
        });
        // One item row per selected code, all with the key of the line: two codes give two rows
        // that differ only in 実施算定項目ＣＤ. An empty selection adds none.
        for (const QString &code : Line.SanteiKomokuSelListJ()->Strings()) {
            const int itemCode = textNumber(code, 0);
            FUnplannedItems.add([=](db::Query &q, const QString &s) {
                q.parameter(QStringLiteral("ＩＤ番号") + s).setText(recipient);
                q.parameter(QStringLiteral("実施日付") + s).setDateTime(day);
                q.parameter(QStringLiteral("社会資源ＣＤ") + s).setInteger(sigen);
                q.parameter(QStringLiteral("社会資源種類ＣＤ") + s).setInteger(kind);
                bindStart(q, QStringLiteral("実施開始時間") + s, line->ZXTimeRangeJ()->FrTime());
                q.parameter(QStringLiteral("実施算定項目ＣＤ") + s).setInteger(itemCode);
                schedules::bindNumber(q, QStringLiteral("実施開始時間枝番") + s, line->StartTimeEdaNO());
            });
        }
        // An unplanned line has no plan row, so nothing below applies to it.
        return;
    }

    // A planned line keeps both sides in one row: the plan's date, kind and range, and beside them
    // the actual ones from the members ending in J.
    monthlyplans::PlanRow row;
    row.Recipient = recipientOf(Line);
    row.KikanCD = Line.GetKikanCD();
    row.JigyosyoCD = Line.ZXOpenKey()->ZXKikanID()->JigyosyoCD();
    row.Date = Line.EntryDate();
    row.Status = Line.ServiceStatus()->Text();
    row.SigenCD = Line.GetSigenCD();
    row.Kind = textNumber(Line.KaigoNaiyoKbn()->Text(), 10);
    row.Range = Line.ZXTimeRange();
    row.ActualKind = textNumber(Line.KaigoNaiyoKbnJ()->Text(), 10);
    row.ActualRange = Line.ZXTimeRangeJ();
    row.ActualDate = dateOf(Line.ZXTimePatternJ()->GetDate());
    row.EdaNO = branchOf(Line);
    row.KyufuKbn = Line.KyufuKbn()->Text();
    row.HokenKbn = Line.HokenKbn()->Text();
    row.JisiHokenKbn = Line.JisiHokenKbn()->Text();
    row.BenefitKind = BenefitKind;
    row.WithHomeCareColumns = true;
    row.Seikatu = Line.SeikatuTime();
    row.SeikatuJ = Line.SeikatuTimeJ();
    row.Tekiyo = Line.TekiyoKikan();
    // Items under "1" are the planned selection, those under "2" the actual one.
    row.Items = {{QStringLiteral("1"), Line.SanteiKomokuSelList()->Strings()},
                 {QStringLiteral("2"), Line.SanteiKomokuSelListJ()->Strings()}};
    FPlanRows.add(row);
}

// Without WithPlanRows only the unplanned rows and their items are written. The first failure
// skips the remaining inserts, so items are not tried when their parent rows failed.
bool TZHGekkanWriter::Write(db::Query &Query, bool WithPlanRows) const
{
    return (!WithPlanRows || FPlanRows.write(Query)) && FUnplanned.insert(Query) && FUnplannedItems.insert(Query);
}

bool TZHGekkanTime::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query &query = unit->Query();
    const QString recipient = recipientOf(*this);
    const int sigen = GetSigenCD();
    const int kikan = GetKikanCD();
    const int branch = branchOf(*this);

    // A line removes its own rows only: its day, resource, kind, start time and branch
    // single it out among the lines of the day.
    if (IsUnplanned()) {
        const TDateTime day = dateOf(ZXTimePatternJ()->GetDate());
        const int kind = textNumber(KaigoNaiyoKbnJ()->Text(), 10);
        // The fallback of -1 pairs with NVL(実施開始時間, -1) in both statements: a line without a start
        // finds the row whose start is null, and not one stored with 0.
        const int start = hhmm(ZXTimeRangeJ()->FrTime(), -1);
        const auto bindKey = [=](db::Query &q) {
            q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
            q.parameter(QStringLiteral("Date")).setDateTime(day);
            q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
            q.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
            q.parameter(QStringLiteral("StartTime")).setInteger(start);
            q.parameter(QStringLiteral("EdaNO")).setInteger(branch);
        };
        // The item table has no organisation column, so its delete does without KikanCD; the
        // shared binder leaves that parameter out and only the row statement adds it.
        StatementText items;
        items.add(QStringLiteral(
            "delete from HOMECARE.計画外実績算定項目 where ＩＤ番号 = :RiyosyaID and 実施日付 = :Date "
            "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
            "and NVL(実施開始時間, -1) = :StartTime and NVL(実施開始時間枝番, 0) = :EdaNO"));
        items.bind(bindKey);
        StatementText row;
        row.add(QStringLiteral(
            "delete from HOMECARE.計画外実績 where ＩＤ番号 = :RiyosyaID and サービス機関ＣＤ = :KikanCD "
            "and 実施日付 = :Date and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
            "and NVL(実施開始時間, -1) = :StartTime and NVL(実施開始時間枝番, 0) = :EdaNO"));
        row.bind(bindKey);
        row.bind([kikan](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
        // Items go first, and if their delete fails the parent row is left in place.
        return execute(query, items) && execute(query, row);
    }

    const TDateTime day = EntryDate();
    const int kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    // Here the fallback is 0 and the statements compare without NVL, unlike the unplanned branch:
    // a planned line without a start or branch is looked up under 0.
    const int start = hhmm(ZXTimeRange()->FrTime(), 0);
    const auto bindKey = [=](db::Query &q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
        q.parameter(QStringLiteral("Date")).setDateTime(day);
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
        q.parameter(QStringLiteral("StartTime")).setInteger(start);
        q.parameter(QStringLiteral("EdaNO")).setInteger(branch);
    };
    StatementText items;
    items.add(QStringLiteral(
        "delete from HOMECARE.月間利用計画算定項目 where ＩＤ番号 = :RiyosyaID and 日付 = :Date "
        "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD and 開始時間 = :StartTime "
        "and 開始時間枝番 = :EdaNO"));
    items.bind(bindKey);
    StatementText row;
    row.add(QStringLiteral(
        "delete from HOMECARE.月間利用計画 where ＩＤ番号 = :RiyosyaID and サービス機関ＣＤ = :KikanCD "
        "and 日付 = :Date and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
        "and 開始時間 = :StartTime and 開始時間枝番 = :EdaNO"));
    row.bind(bindKey);
    row.bind([kikan](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    // The organisation is again bound for the parent row only, and a failed item delete stops
    // before it.
    return execute(query, items) && execute(query, row);
}

namespace {

// Null comes back as no value, so a column that was never filled does not compare equal to a
// stored 0.
std::optional<qint64> storedNumber(const recipients::Row &row, const QString &column)
{
    const db::Field field = row.field(column);
    return field.isNull() ? std::nullopt : std::optional<qint64>(field.asInteger());
}

} // namespace

// The order of the values is the tuple order that AddLine must repeat and that Finish and
// AllOfResource address by index. A null recipient becomes an empty text; the other nullable
// columns keep null as no value.
void TZHUnplannedRows::AddStored(const recipients::Row &Row)
{
    const db::Field benefit = Row.field(QStringLiteral("保険給付区分"));
    const db::Field recipient = Row.field(QStringLiteral("ＩＤ番号"));
    FRows.emplace_back(recipient.isNull() ? QString() : recipient.asText(), storedNumber(Row, QStringLiteral("サービス機関ＣＤ")),
                       Row.field(QStringLiteral("実施日付")).asDateTime(), storedNumber(Row, QStringLiteral("社会資源ＣＤ")),
                       storedNumber(Row, QStringLiteral("社会資源種類ＣＤ")), storedNumber(Row, QStringLiteral("実施開始時間")),
                       storedNumber(Row, QStringLiteral("実施終了時間")), storedNumber(Row, QStringLiteral("実施開始時間枝番")),
                       storedNumber(Row, QStringLiteral("実施しきい値")),
                       benefit.isNull() ? std::nullopt : std::optional<QString>(benefit.asText()),
                       storedNumber(Row, QStringLiteral("取込状態")), storedNumber(Row, QStringLiteral("取込連番")),
                       storedNumber(Row, QStringLiteral("計算順番")));
}

void TZHUnplannedRows::AddStoredItem(const recipients::Row &Row)
{
    const db::Field amount = Row.field(QStringLiteral("金額"));
    const db::Field recipient = Row.field(QStringLiteral("ＩＤ番号"));
    FItems.emplace_back(recipient.isNull() ? QString() : recipient.asText(), Row.field(QStringLiteral("実施日付")).asDateTime(),
                        storedNumber(Row, QStringLiteral("社会資源ＣＤ")), storedNumber(Row, QStringLiteral("社会資源種類ＣＤ")),
                        storedNumber(Row, QStringLiteral("実施開始時間枝番")), storedNumber(Row, QStringLiteral("実施開始時間")),
                        storedNumber(Row, QStringLiteral("実施算定項目ＣＤ")),
                        amount.isNull() ? std::nullopt : std::optional<double>(amount.asFloat()));
}

// Takes the line as it stands: it neither tests IsUnplanned nor calls JissekiAdjust as AddTo does,
// so the caller picks the lines and has them adjusted beforehand.
void TZHUnplannedRows::AddLine(const TZHGekkanTime &Line, const QString &BenefitKind)
{
    // The values TZHGekkanWriter::Add binds, as they are stored.
    const auto number = [](const TZXNumber *value) {
        return value->IsNull() ? std::nullopt : std::optional<qint64>(value->Number());
    };
    const QString recipient = recipientOf(Line);
    const TDateTime day = dateOf(Line.ZXTimePatternJ()->GetDate());
    const qint64 kind = textNumber(Line.KaigoNaiyoKbnJ()->Text(), 10);
    const qint64 sigen = Line.GetSigenCD();
    const TZXTimeRange *range = Line.ZXTimeRangeJ();
    // A range whose text is empty or holds nothing but commas counts as not set, and both ends
    // become null. Otherwise each end is converted on its own, with 0 as the fallback.
    const bool noRange = range->GetValueText().remove(QLatin1Char(',')).isEmpty();
    const Number from = noRange ? std::nullopt : Number(textNumber(range->FrTime()->Time(), 0));
    const Number to = noRange ? std::nullopt : Number(textNumber(range->ToTime()->Time(), 0));
    const Number minutes = Line.SeikatuTimeJ()->IsNull() ? std::nullopt : Number(Line.SeikatuTimeJ()->ValueMin());
    // The three empty values at the end stand for 取込状態, 取込連番 and 計算順番, which the writer's insert
    // does not name. The amount of an item is left empty below for the same reason.
    FRows.emplace_back(recipient, Number(Line.GetKikanCD()), day, sigen, kind, from, to, number(Line.StartTimeEdaNO()),
                       minutes, BenefitKind, std::nullopt, std::nullopt, std::nullopt);
    // Tests the start time alone, as bindStart does for the item rows, while the parent row's two
    // times depend on the range as a whole.
    const Number start = range->FrTime()->IsNull() ? std::nullopt : Number(hhmm(range->FrTime(), 0));
    for (const QString &code : Line.SanteiKomokuSelListJ()->Strings())
        FItems.emplace_back(recipient, day, sigen, kind, number(Line.StartTimeEdaNO()), start, textNumber(code, 0),
                            std::nullopt);
}

// Call after all rows and items have been added: an item is dropped when no row collected so far
// matches it, and rows added later would not be in order.
void TZHUnplannedRows::Finish()
{
    // The indexes differ because an item has no organisation: item 1, 2 and 3 (day, resource,
    // kind) face row 2, 3 and 4, and the start is 5 in both. The branch is not compared. Two
    // missing starts match each other, but a missing start does not match 0.
    const auto matches = [this](const Item &item) {
        return std::any_of(FRows.begin(), FRows.end(), [&](const Row &row) {
            return std::get<0>(row) == std::get<0>(item) && std::get<2>(row) == std::get<1>(item)
                   && std::get<3>(row) == std::get<2>(item) && std::get<4>(row) == std::get<3>(item)
                   && std::get<5>(row).value_or(-1) == std::get<5>(item).value_or(-1);
        });
    };
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [&](const Item &item) { return !matches(item); }),
                 FItems.end());
    // Sorting makes the result independent of the order of adding, so two collections with the
    // same content hold equal sequences. Missing values come before present ones, and duplicates
    // are kept.
    std::sort(FRows.begin(), FRows.end());
    std::sort(FItems.begin(), FItems.end());
}

// True as well when there are no rows at all. A row without a resource makes it false, and the
// items are not looked at.
bool TZHUnplannedRows::AllOfResource(int SigenCD) const
{
    return std::all_of(FRows.begin(), FRows.end(), [SigenCD](const Row &row) { return std::get<3>(row) == SigenCD; });
}
