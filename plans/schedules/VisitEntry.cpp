/*
 * Loads, numbers, saves and deletes one visit of a recipient, stored as rows in three tables
 * (visit, items, lines) under one key of organisation, date, recipient and SEQ. The table names
 * and the organisation column come from the VisitTables given at construction, so the same
 * statements serve several sets of tables. Load, delete and numbering share the calculation unit's
 * single query, so each statement closes it before building its own text. Both ways of saving fill
 * an empty SEQ first, then adjust the actuals, then write the rows.
 */
#include "plans/schedules/VisitEntry.h"

#include "plans/schedules/PendingRows.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUpdateInfo.h"
#include "platform/db/Query.h"

namespace schedules {

namespace {

// Starts with the equals sign because the caller puts the organisation column's name in front; the
// trailing space lets an "order by" follow directly.
const QString kKeyLines = QStringLiteral(" = :KikanCD and 日付 = :Date and ＩＤ番号 = :IDNum and SEQ = :SEQ ");

TDateTime stampOf(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? TDateTime(0) : field.asDateTime();
}

} // namespace

VisitEntry::VisitEntry(TObject* AOwner, const VisitTables& Tables) : TCarecalcHknTimeJ(nullptr), FTables(Tables)
{
    // The SEQ is numbered when first saved, from the stored rows. Made inside its list, the
    // base would number it from the list's lines first, reading every line of the month
    // for each line added; the entry joins its owner only once the base is made.
    SetOwner(AOwner);
    // An owner that is not a list gives null here, and the SEQ is then left without an owner list.
    if (auto* list = zx::zx_cast<TZXList>(AOwner))
        ZXTimeSEQ()->SetOwnerList(list);
    ZXTimeSEQ()->Clear();
    ZXTimeSEQ()->SetZXAutoTiming(atSaving);
    ZXTimeSEQ()->OnGetNewNumber = [this] { return GetNewSEQ(); };
}

VisitEntry::~VisitEntry() = default;

// Binds the four parameters named in kKeyLines, so the statement text must already be in the
// query. The recipient comes from the open key, not from the entry: the key must still be the
// visit's own recipient when this runs.
void VisitEntry::SetKeyParams(db::Query& Query) const
{
    Query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
    Query.parameter(QStringLiteral("Date")).setDateTime(PlanDate());
    Query.parameter(QStringLiteral("IDNum")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    bindNumber(Query, QStringLiteral("SEQ"), ZXTimeSEQ());
}

void VisitEntry::ReadCommonVisitColumns(const db::Query& Query, TZXUpdateInfo& Stamps)
{
    readNumber(Query, QStringLiteral("SEQ"), ZXTimeSEQ());
    KaigoNaiyoKbn()->SetText(numberText(Query, QStringLiteral("社会資源種類ＣＤ")));
    KaigoNaiyoKbnJ()->SetText(numberText(Query, QStringLiteral("実施社会資源種類ＣＤ")));
    ZXTimePattern()->PatternKbn = 2;
    const db::Field date = Query.field(QStringLiteral("日付"));
    // A null date leaves the base date as it was, which during a load is the key date LoadFromDB
    // put back.
    if (!date.isNull())
        ZXTimePattern()->BaseDate()->SetDate(date.asDateTime());
    readRange(Query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *ZXTimeRange());
    readRange(Query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"), *ZXTimeRangeJ());
    ServiceStatus()->SetText(textOf(Query, QStringLiteral("実施状況")).trimmed());
    Stamps.SetSakuseiDateTime(stampOf(Query, QStringLiteral("作成日時")));
    Stamps.SetKosinDateTime(stampOf(Query, QStringLiteral("更新日時")));
    Stamps.SetSakuseisyaCD(integerOf(Query, QStringLiteral("作成者ＣＤ"), -1));
    Stamps.SetKosinsyaCD(integerOf(Query, QStringLiteral("更新者ＣＤ"), -1));
    readNumber(Query, QStringLiteral("開始時間枝番"), StartTimeEdaNO());
    readDate(Query, QStringLiteral("適用開始日"), TekiyoKikan()->FrDate());
    readDate(Query, QStringLiteral("適用終了日"), TekiyoKikan()->ToDate());
}

// "1" puts the code in the planned list, any other value in the actual list; ForEachItem writes
// the same split back as "1" and "2".
void VisitEntry::AddItemRow(const db::Query& Query)
{
    const bool plan = textOf(Query, QStringLiteral("データ区分")).trimmed() == QLatin1String("1");
    AddSelected(plan ? *SanteiKomokuSelList() : *SanteiKomokuSelListJ(), numberText(Query, QStringLiteral("算定項目ＣＤ")));
}

bool VisitEntry::LoadFromDB()
{
    // The base load clears every member; the entry's date and SEQ are its key here.
    const TDateTime date = PlanDate();
    TZXNumber seq;
    seq.Assign(ZXTimeSEQ());
    if (!TZXBasic::LoadFromDB())
        return false;
    if (date != 0)
        ZXTimePattern()->BaseDate()->SetDate(date);
    ZXTimeSEQ()->Assign(&seq);
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query& query = unit->Query();
    // The row callback reads from the same query that is being stepped through, so it must not run
    // a statement of its own on it. A visit without rows is no failure: the callback is just not
    // called.
    const auto select = [&](const QString& table, const QString& order, const std::function<void()>& perRow) {
        return guarded(kReadFailed, table, [&] {
            query.close();
            query.clearSql();
            query.addSql(QStringLiteral("select * from ") + table + QStringLiteral(" where "));
            query.addSql(FTables.kikanColumn + kKeyLines + order);
            SetKeyParams(query);
            query.open();
            for (; !query.eof(); query.next())
                perRow();
            query.close();
        });
    };
    // Stops at the first read that fails. Item codes are added to the selection lists, not
    // replaced, so this relies on the base load having emptied them.
    return select(FTables.visit, QString(), [&] { ReadVisitRow(query); })
           && select(FTables.items, QStringLiteral("order by 算定項目ＣＤ "), [&] { AddItemRow(query); })
           && LoadLines(query);
}

bool VisitEntry::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query& query = unit->Query();
    for (const QString& table : {FTables.visit, FTables.items, FTables.lines}) {
        const bool ok = guarded(kDeleteFailed, table, [&] {
            query.close();
            query.clearSql();
            query.addSql(QStringLiteral("delete from ") + table + QStringLiteral(" where "));
            // The office condition and its parameter hang on the same flag and must change
            // together.
            if (FTables.officeKeyed)
                query.addSql(QStringLiteral("事業所ＣＤ = :Office and "));
            query.addSql(FTables.kikanColumn + kKeyLines);
            if (FTables.officeKeyed)
                query.parameter(QStringLiteral("Office")).setInteger(ZXOpenKey()->ZXKikanID()->JigyosyoCD());
            SetKeyParams(query);
            query.execute();
        });
        // Rows of the tables already handled stay deleted when a later one fails; undoing them is
        // left to the caller's transaction.
        if (!ok)
            return false;
    }
    return true;
}

// The numbering callback cannot report a failure and falls back to 1, which is why both saves call
// NumberEmptySeq before any automatic numbering.
int VisitEntry::GetNewSEQ()
{
    int next = 1;
    return ReadNewSEQ(next) ? next : 1;
}

bool VisitEntry::ReadNewSEQ(int& Seq)
{
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query& query = unit->Query();
    return guarded(kReadFailed, FTables.visit, [&] {
        query.close();
        query.clearSql();
        query.addSql(QStringLiteral("select max(SEQ) as 最大値 from ") + FTables.visit + QStringLiteral(" where "));
        query.addSql(FTables.kikanColumn + QStringLiteral(" = :KikanCD and 日付 = :Date and ＩＤ番号 = :IDNum "));
        query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
        query.parameter(QStringLiteral("Date")).setDateTime(PlanDate());
        query.parameter(QStringLiteral("IDNum")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        query.open();
        // With SEQ 1 to 3 stored the next is 4; with none stored the maximum is null, read as 0,
        // giving 1. Once the highest row is deleted, its number is given out again.
        Seq = (query.eof() ? 0 : integerOf(query, QStringLiteral("最大値"), 0)) + 1;
        query.close();
    });
}

bool VisitEntry::NumberEmptySeq()
{
    // A SEQ that cannot be read must not fall back to a number that may be taken.
    if (!ZXTimeSEQ()->IsNull())
        return true;
    int next = 0;
    if (!ReadNewSEQ(next))
        return false;
    ZXTimeSEQ()->SetNumber(next);
    return true;
}

bool VisitEntry::SaveToDB()
{
    if (!NumberEmptySeq() || !TZXBasic::SaveToDB())
        return false;
    JissekiAdjust();
    return InsertRows(false);
}

// Does not go through the base save, so it runs the save-time numbering itself.
bool VisitEntry::SaveAfterDelete(PendingRows& Pending)
{
    // An empty SEQ is numbered from the stored rows: those gathered so far must be there.
    if (ZXTimeSEQ()->IsNull() && !Pending.write(CalcUnit()->Query()))
        return false;
    if (!NumberEmptySeq())
        return false;
    AutoNumberRun(atSaving);
    JissekiAdjust();
    return AddRows(Pending) || InsertRows(true);
}

// Gathers nothing by default, so SaveAfterDelete inserts directly. An override that returns false
// must have added no rows, or they would be written twice.
bool VisitEntry::AddRows(PendingRows&)
{
    return false;
}

void VisitEntry::ForEachItem(const std::function<void(const QString&, const QString&)>& Item) const
{
    const std::pair<const TStringList*, QString> sides[] = {{SanteiKomokuSelList(), QStringLiteral("1")},
                                                           {SanteiKomokuSelListJ(), QStringLiteral("2")}};
    for (const auto& [codes, dataKbn] : sides) {
        for (const QString& code : codes->Strings())
            Item(code, dataKbn);
    }
}

void VisitEntry::AddItemRows(PendingRows& Rows, const QStringList& KeyColumns,
                             const std::function<void(db::Query&, const QString&)>& BindKey) const
{
    db::RowBatch& items = Rows.table(FTables.items, KeyColumns + QStringList{QStringLiteral("データ区分"),
                                                                             QStringLiteral("算定項目ＣＤ")});
    ForEachItem([&](const QString& code, const QString& dataKbn) {
        // The binder can run after this method has returned, so it holds copies of its values; the
        // suffix keeps the parameters of different rows apart.
        items.add([BindKey, dataKbn, number = textNumber(code, 0)](db::Query& Query, const QString& Suffix) {
            BindKey(Query, Suffix);
            Query.parameter(QStringLiteral("データ区分") + Suffix).setText(dataKbn);
            Query.parameter(QStringLiteral("算定項目ＣＤ") + Suffix).setInteger(number);
        });
    });
}

// KeyColumns and KeyValues must each end with a comma, as the two item columns are appended
// straight after them.
bool VisitEntry::InsertItems(db::Query& Query, const QString& KeyColumns, const QString& KeyValues,
                             const std::function<void()>& BindKey) const
{
    bool written = true;
    ForEachItem([&](const QString& code, const QString& dataKbn) {
        // After one failed insert the remaining codes are still visited, but nothing more is
        // written.
        written = written && guarded(kWriteFailed, FTables.items, [&] {
            Query.close();
            Query.clearSql();
            Query.addSql(QStringLiteral("insert into ") + FTables.items + QStringLiteral(" (") + KeyColumns
                         + QStringLiteral("データ区分, 算定項目ＣＤ)"));
            Query.addSql(QStringLiteral("values (") + KeyValues + QStringLiteral(":DataKbn, :SanteiKomokuCD)"));
            BindKey();
            Query.parameter(QStringLiteral("DataKbn")).setText(dataKbn);
            Query.parameter(QStringLiteral("SanteiKomokuCD")).setInteger(textNumber(code, 0));
            Query.execute();
        });
    });
    return written;
}

void VisitEntry::CalcTensu()
{
    // The base calculation must see the actual date already aligned.
    AlignActualDate();
    TCarecalcHknTimeJ::CalcTensu();
}

} // namespace schedules
