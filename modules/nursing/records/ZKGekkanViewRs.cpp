/*
 * Reads the planned visits and the unplanned results of a period into one list of rows and then
 * adds the calculation items to them. LoadFromDB works out the period, brings the host's master to
 * the right month and runs four loads in turn. The item loads search the rows already in the list,
 * so each has to come after the load of its rows. Planned rows are found by their planned day and
 * start, unplanned ones by the performed day and start. A failing statement ends the sequence and
 * leaves the rows read so far in the list.
 */
#include "modules/nursing/records/ZKGekkanViewRs.h"

#include "modules/nursing/records/RecordStatements.h"

#include "calc/MasterLoaders.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"

#include <QDate>

ZX_REGISTER_CLASS(TZKGekkanViewRs, TZXBasic)

using namespace nursingrecords;

namespace {

// Pattern kinds of a planned row.
constexpr quint8 kPerMonth = 1;
// Also the kind that setSingleDate gives to a performed date.
constexpr quint8 kPerDate = 2;
constexpr quint8 kPerPeriod = 3;

// A TDateTime counts days from 30 December 1899 with the time of day as the fraction, which the
// cast cuts off: 45383.5 gives 1 April 2024.
QDate qdateOf(TDateTime ADate)
{
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(ADate));
}

// The reverse of qdateOf, giving a whole number and so midnight of the day.
TDateTime dateOf(const QDate& ADate)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(ADate));
}

// "2" stays, anything else (empty included) is "1".
QString insuranceClass(const QString& AText)
{
    return AText == QLatin1String("2") ? AText : QStringLiteral("1");
}

// Going through the integer gives a code one spelling, so "05" and "5" both become "5". The item
// loads compare these codes as text with those of the rows and would miss a match otherwise. An
// empty column stays empty instead of turning into "0".
QString numberText(TZXLockingSQL& ASql, const QString& AColumn)
{
    const QString text = ASql.LoadString(AColumn);
    return text.isEmpty() ? QString() : QString::number(ASql.LoadInteger(AColumn));
}

// Keeps an empty column apart from a stored 0 by giving it a value of the caller's choice.
int integerOr(TZXLockingSQL& ASql, const QString& AColumn, int ANull)
{
    return ASql.LoadString(AColumn).isEmpty() ? ANull : ASql.LoadInteger(AColumn);
}

// An empty column leaves the time as the new row had it, so that a missing time is not turned into
// a time of 0.
void readTime(TZXLockingSQL& ASql, const QString& AColumn, TZXTime& ATime)
{
    if (!ASql.LoadString(AColumn).isEmpty())
        ASql.LoadClass(AColumn, &ATime);
}

// The screen's key is copied first and its recipient then replaced by the one of the record; the
// other way round the copy would overwrite the recipient. The row's own RiyosyaID is filled as
// well, since that is the one the item loads compare.
void readRecipient(TZXLockingSQL& ASql, TZKGekkanTime& ARow, const TZXOpenKey& AKey)
{
    ARow.OpenKeyAssign(&AKey);
    TZXRiyosyaID& recipient = *ARow.ZXOpenKey()->ZXRiyosyaID();
    recipient.SetText(ASql.LoadString(QStringLiteral("ＩＤ番号")));
    recipient.SetRiyosyaName(ASql.LoadString(QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                             ASql.LoadString(QStringLiteral("氏名名")).trimmed());
    ARow.RiyosyaID()->Assign(&recipient);
}

void setSingleDate(TZXTimePattern& APattern, TDateTime ADate)
{
    APattern.PatternKbn = kPerDate;
    APattern.BaseDate()->SetDate(ADate);
}

} // namespace

TZKGekkanViewRs::TZKGekkanViewRs(TObject* AOwner) : TZXBasic(AOwner) {}

TZKGekkanTime* TZKGekkanViewRs::Row(int AIndex) const
{
    return zx::zx_cast<TZKGekkanTime>(Rows->Items(AIndex));
}

// A master set on this object comes before the host's. The result can be null, and the loads then
// do without it.
const TMasterInfo* TZKGekkanViewRs::Master() const
{
    if (FMaster != nullptr)
        return FMaster;
    return nursingrecords::hostMaster();
}

// Acts on the host's master and query through gFuncParam, so the change of month reaches beyond
// this object even though the method is const. A master set on this object is left alone.
void TZKGekkanViewRs::NarrowHostMaster(TDateTime AMonth) const
{
    // The patterns, offices and benefit classes are those of the master's month views,
    // which must be of the month the rows are read for.
    if (FMaster != nullptr || gFuncParam == nullptr || gFuncParam->clMasterLoader == nullptr ||
        gFuncParam->clMasterLoader->MasterInfo == nullptr || gFuncParam->clQuery1 == nullptr || AMonth <= 0)
        return;
    fGetSigenTukiSanteiList(*gFuncParam->clQuery1, *gFuncParam->clMasterLoader->MasterInfo, AMonth);
}

// Both ends are included, as the statements use "between". In month mode a key date of 15 February
// 2024 gives 1 to 29 February; a mode other than month or range gives the single day of the key,
// with both ends equal.
void TZKGekkanViewRs::Period(TDateTime& AFrom, TDateTime& ATo) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    switch (PeriodMode) {
    case pmMonth: {
        const QDate month = qdateOf(key.ZXMonthDate()->Date());
        AFrom = dateOf(QDate(month.year(), month.month(), 1));
        ATo = dateOf(QDate(month.year(), month.month(), month.daysInMonth()));
        break;
    }
    case pmDateRange:
        AFrom = key.ZXDateRange()->FrDate()->Date();
        ATo = key.ZXDateRange()->ToDate()->Date();
        break;
    default:
        AFrom = key.ZXDate()->Date();
        ATo = AFrom;
        break;
    }
}

bool TZKGekkanViewRs::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TDateTime from = 0;
    TDateTime to = 0;
    Period(from, to);
    // The key's month decides, and the first day of the period stands in when the key has none.
    // This has to come before the loads, which ask the master about the rows.
    NarrowHostMaster(ZXOpenKey()->ZXMonthDate()->IsNull() ? from : ZXOpenKey()->ZXMonthDate()->Date());
    return LoadPlanRows(from, to) && LoadPlanItems(from, to) && LoadUnplannedRows(from, to) &&
           LoadUnplannedItems(from, to);
}

// The join with the recipient master supplies the names and also leaves out plan records whose
// recipient is not in it.
bool TZKGekkanViewRs::LoadPlanRows(TDateTime AFrom, TDateTime ATo)
{
    const TMasterInfo* master = Master();
    // Declared before the statement and therefore destroyed after it, so the bound values are
    // there for as long as the statement is.
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(SchemaName + QStringLiteral(".月間利用計画"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*,B.氏名姓,B.氏名名"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    values.date(sql, QStringLiteral("FrDate"), AFrom);
    values.date(sql, QStringLiteral("ToDate"), ATo);
    sql.AddWhereString(QStringLiteral("A.日付 between :FrDate and :ToDate"));
    // An empty filter sets no condition and lets every service office through. A filter whose
    // texts are all no numbers is different: it becomes "in (null)" and selects nothing.
    if (SvcKikanFilter->Count() > 0)
        sql.AddWhereString(QStringLiteral("A.サービス機関ＣＤ in ") +
                           values.numbers(sql, QStringLiteral("Kikan"), numbersOf(SvcKikanFilter->Strings())));
    sql.AddOrderBy(QStringLiteral("A.日付, A.開始時間, A.開始時間枝番, A.終了時間, B.氏名姓カナ, B.氏名名カナ, A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    for (; !sql.GetEOF(); sql.Next()) {
        auto& row = *zx::zx_cast<TZKGekkanTime>(Rows->ZXAdd());
        readRecipient(sql, row, key);
        TZXKikanID& kikan = *row.ZXOpenKey()->ZXKikanID();
        kikan.SetKikanID(sql.LoadInteger(QStringLiteral("サービス機関ＣＤ")));
        kikan.SetJigyosyoCD(integerOr(sql, QStringLiteral("事業所ＣＤ"), -1));
        const int sigen = sql.LoadInteger(QStringLiteral("社会資源ＣＤ"));
        kikan.SetSigenCD(sigen);
        row.KaigoNaiyoKbn()->SetText(numberText(sql, QStringLiteral("社会資源種類ＣＤ")));
        row.KaigoNaiyoKbnJ()->SetText(numberText(sql, QStringLiteral("実施社会資源種類ＣＤ")));
        const TDateTime day = sql.LoadDateTime(QStringLiteral("日付"));
        // Taken from the field set just above, so KaigoNaiyoKbn has to be filled before this line.
        const int kind = TCarecalcHknTime::KindNumber(row.KaigoNaiyoKbn());
        // A period pattern is a narrower case of the month pattern: the second question is asked
        // only when the first is answered yes. Without a master both are false and the row counts
        // as planned per date.
        const bool perMonth = master != nullptr && master->IsSanteiTani1(sigen, kind);
        const bool perPeriod = perMonth && master->IsSanteiTani2(sigen, kind);
        TZXTimePattern& pattern = *row.ZXTimePattern();
        pattern.BaseDate()->SetDate(day);
        pattern.PatternKbn = perPeriod ? kPerPeriod : perMonth ? kPerMonth : kPerDate;
        if (perPeriod) {
            sql.LoadClass(QStringLiteral("適用開始日"), pattern.Period()->FrDate());
            sql.LoadClass(QStringLiteral("適用終了日"), pattern.Period()->ToDate());
        }
        readTime(sql, QStringLiteral("開始時間"), *row.ZXTimeRange()->FrTime());
        readTime(sql, QStringLiteral("終了時間"), *row.ZXTimeRange()->ToTime());
        // Without a performed date the performed pattern is left untouched.
        if (!sql.LoadString(QStringLiteral("実施日付")).isEmpty())
            setSingleDate(*row.ZXTimePatternJ(), sql.LoadDateTime(QStringLiteral("実施日付")));
        readTime(sql, QStringLiteral("実施開始時間"), *row.ZXTimeRangeJ()->FrTime());
        readTime(sql, QStringLiteral("実施終了時間"), *row.ZXTimeRangeJ()->ToTime());
        sql.LoadClass(QStringLiteral("実施状況"), row.ServiceStatus());
        sql.LoadClass(QStringLiteral("開始時間枝番"), row.StartTimeEdaNO());
        sql.LoadClass(QStringLiteral("給付区分"), row.KyufuKbn());
        row.HokenKbn()->SetText(insuranceClass(sql.LoadString(QStringLiteral("保険対象区分"))));
        row.JisiHokenKbn()->SetText(insuranceClass(sql.LoadString(QStringLiteral("実施保険対象区分"))));
        // An empty threshold is skipped, so that a missing value is not stored as 0; the performed
        // threshold is treated the same way.
        if (!sql.LoadString(QStringLiteral("しきい値")).isEmpty())
            row.SeikatuTime()->SetValueMin(sql.LoadInteger(QStringLiteral("しきい値")));
        if (!sql.LoadString(QStringLiteral("実施しきい値")).isEmpty())
            row.SeikatuTimeJ()->SetValueMin(sql.LoadInteger(QStringLiteral("実施しきい値")));
        if (!sql.LoadString(QStringLiteral("取込状態")).isEmpty())
            sql.LoadClass(QStringLiteral("取込状態"), row.KihonSanteiKbn());
        // Filled for every planned row, whereas the period inside the pattern is set just for rows
        // planned per period.
        sql.LoadClass(QStringLiteral("適用開始日"), row.TekiyoKikan()->FrDate());
        sql.LoadClass(QStringLiteral("適用終了日"), row.TekiyoKikan()->ToDate());
    }
    sql.Fin();
    return true;
}

// The caller passes in the value holder because it goes on reading the statement after this method
// returns, and the values must last that long. Table, date column and order become part of the SQL
// text unbound, so they have to be fixed names as in both callers. Records are narrowed by date
// alone.
bool TZKGekkanViewRs::SelectItems(TZXLockingSQL& ASql, BoundValues& AValues, const QString& ATable,
                                  const QString& ADateColumn, const QString& AOrder, TDateTime AFrom, TDateTime ATo) const
{
    start(ASql, rmSelect);
    ASql.AddTable(SchemaName + QLatin1Char('.') + ATable, QStringLiteral("A"));
    ASql.AddField(QStringLiteral("A.*"));
    AValues.date(ASql, QStringLiteral("FrDate"), AFrom);
    AValues.date(ASql, QStringLiteral("ToDate"), ATo);
    ASql.AddWhereString(QStringLiteral(" A.") + ADateColumn + QStringLiteral(" between :FrDate and :ToDate "));
    ASql.AddOrderBy(AOrder);
    ASql.Run();
    return !ASql.Error();
}

// Gives the first row in list order that passes the test, or null. The list is walked again for
// each item read.
TZKGekkanTime* TZKGekkanViewRs::FindRow(const std::function<bool(TZKGekkanTime&)>& ATest) const
{
    for (int index = 0; index < Rows->Count(); ++index)
        if (ATest(*Row(index)))
            return Row(index);
    return nullptr;
}

// An item names its row by recipient, day, resource, kind, start time and branch number. The
// branch number tells apart rows that agree in the other five.
bool TZKGekkanViewRs::LoadPlanItems(TDateTime AFrom, TDateTime ATo)
{
    BoundValues values;
    TZXLockingSQL sql;
    if (!SelectItems(sql, values, QStringLiteral("月間利用計画算定項目"), QStringLiteral("日付"),
                     QStringLiteral("A.日付, A.開始時間, A.開始時間枝番, A.ＩＤ番号,  A.算定項目ＣＤ"), AFrom, ATo))
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        const TDateTime day = sql.LoadDateTime(QStringLiteral("日付"));
        const int sigen = sql.LoadInteger(QStringLiteral("社会資源ＣＤ"));
        const QString kind = numberText(sql, QStringLiteral("社会資源種類ＣＤ"));
        const int start = sql.LoadInteger(QStringLiteral("開始時間"));
        const int branch = sql.LoadInteger(QStringLiteral("開始時間枝番"));
        TZKGekkanTime* row = FindRow([&](TZKGekkanTime& ARow) {
            return !ARow.IsUnplanned() && ARow.RiyosyaID()->Text() == recipient &&
                   ARow.ZXTimePattern()->BaseDate()->Date() == day && ARow.GetSigenCD() == sigen &&
                   ARow.KaigoNaiyoKbn()->Text() == kind && ARow.ZXTimeRange()->FrTime()->Value() == start &&
                   ARow.StartTimeEdaNO()->Number() == branch;
        });
        // Happens in normal use: the rows may have been narrowed by SvcKikanFilter, while the
        // items are read for the whole period.
        if (row == nullptr)
            continue;
        const QString code = numberText(sql, QStringLiteral("算定項目ＣＤ"));
        // "1" puts the code into the planned selection, any other value into the performed one. A
        // single row can therefore receive items in both lists.
        TCarecalcHknTime::AddSelected(sql.LoadString(QStringLiteral("データ区分")) == QLatin1String("1")
                                          ? *row->SanteiKomokuSelList()
                                          : *row->SanteiKomokuSelListJ(),
                                      code);
    }
    sql.Fin();
    return true;
}

// Fills the performed side of the new rows: kind, date, times and threshold. The planned date and
// times are not set, which is why the matching of items for these rows uses the performed fields.
bool TZKGekkanViewRs::LoadUnplannedRows(TDateTime AFrom, TDateTime ATo)
{
    const TMasterInfo* master = Master();
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(SchemaName + QStringLiteral(".計画外実績"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*,B.氏名姓,B.氏名名"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    values.date(sql, QStringLiteral("FrDate"), AFrom);
    values.date(sql, QStringLiteral("ToDate"), ATo);
    sql.AddWhereString(QStringLiteral(" A.実施日付 between :FrDate and :ToDate "));
    sql.AddOrderBy(QStringLiteral("A.実施日付, A.実施開始時間, A.実施終了時間, B.氏名姓カナ, B.氏名名カナ, A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    for (; !sql.GetEOF(); sql.Next()) {
        auto& row = *zx::zx_cast<TZKGekkanTime>(Rows->ZXAdd());
        readRecipient(sql, row, key);
        TZXKikanID& kikan = *row.ZXOpenKey()->ZXKikanID();
        const int kikanCD = sql.LoadInteger(QStringLiteral("サービス機関ＣＤ"));
        kikan.SetKikanID(kikanCD);
        // The office number comes from the master by way of the service office here, while a
        // planned row reads it from its own column. Without a master it is -1, the value a planned
        // row gets for an empty column.
        kikan.SetJigyosyoCD(master != nullptr ? master->GetJigyosyoCD(kikanCD) : -1);
        kikan.SetSigenCD(sql.LoadInteger(QStringLiteral("社会資源ＣＤ")));
        row.KaigoNaiyoKbnJ()->SetText(numberText(sql, QStringLiteral("社会資源種類ＣＤ")));
        setSingleDate(*row.ZXTimePatternJ(), sql.LoadDateTime(QStringLiteral("実施日付")));
        readTime(sql, QStringLiteral("実施開始時間"), *row.ZXTimeRangeJ()->FrTime());
        readTime(sql, QStringLiteral("実施終了時間"), *row.ZXTimeRangeJ()->ToTime());
        // The status and the two insurance classes are fixed for unplanned rows and not read from
        // the record.
        row.ServiceStatus()->SetText(QStringLiteral("4"));
        // Goes into the same field as a planned row's branch number, though it belongs to the
        // performed start; LoadUnplannedItems compares it.
        sql.LoadClass(QStringLiteral("実施開始時間枝番"), row.StartTimeEdaNO());
        row.HokenKbn()->SetText(QStringLiteral("1"));
        row.JisiHokenKbn()->SetText(QStringLiteral("1"));
        if (!sql.LoadString(QStringLiteral("実施しきい値")).isEmpty())
            row.SeikatuTimeJ()->SetValueMin(sql.LoadInteger(QStringLiteral("実施しきい値")));
    }
    sql.Fin();
    return true;
}

// Does for unplanned rows what LoadPlanItems does for planned ones, but start time and branch
// number may be missing here. A missing value becomes -1 on the item's side and on the row's side,
// so an item without a start finds the row without one and not a row starting at 0.
bool TZKGekkanViewRs::LoadUnplannedItems(TDateTime AFrom, TDateTime ATo)
{
    BoundValues values;
    TZXLockingSQL sql;
    if (!SelectItems(sql, values, QStringLiteral("計画外実績算定項目"), QStringLiteral("実施日付"),
                     QStringLiteral("A.実施日付, A.実施開始時間, A.ＩＤ番号, A.実施算定項目ＣＤ"), AFrom, ATo))
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        const TDateTime day = sql.LoadDateTime(QStringLiteral("実施日付"));
        const int sigen = sql.LoadInteger(QStringLiteral("社会資源ＣＤ"));
        const QString kind = numberText(sql, QStringLiteral("社会資源種類ＣＤ"));
        const int start = integerOr(sql, QStringLiteral("実施開始時間"), -1);
        const int branch = integerOr(sql, QStringLiteral("実施開始時間枝番"), -1);
        TZKGekkanTime* row = FindRow([&](TZKGekkanTime& ARow) {
            const TZXTime& rowStart = *ARow.ZXTimeRangeJ()->FrTime();
            return ARow.IsUnplanned() && ARow.RiyosyaID()->Text() == recipient &&
                   ARow.ZXTimePatternJ()->BaseDate()->Date() == day && ARow.GetSigenCD() == sigen &&
                   ARow.KaigoNaiyoKbnJ()->Text() == kind && (rowStart.IsNull() ? -1 : rowStart.Value()) == start &&
                   (ARow.StartTimeEdaNO()->IsNull() ? -1 : ARow.StartTimeEdaNO()->Number()) == branch;
        });
        // An item without a row is passed over. The codes go to the performed selection without a
        // look at a data class, as these rows have no planned side.
        if (row != nullptr)
            TCarecalcHknTime::AddSelected(*row->SanteiKomokuSelListJ(), numberText(sql, QStringLiteral("実施算定項目ＣＤ")));
    }
    sql.Fin();
    return true;
}
