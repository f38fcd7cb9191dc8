/*
 * Keeps the quarterly usage records: loads, saves, deletes and counts them, and builds them from
 * plan and result lines. A set holds one record per recipient, and a record holds its days and its
 * registration. Loading the set fills in recipients and counts, while a record's own load brings
 * its days. The import runs in a fixed order: load the item codes, collect the recipients, attach
 * their days, store them, then reload the set. Database work goes through the statement object
 * from ZXS(), so each query is read out before the next one begins.
 */
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

using zx::publish;

ZX_REGISTER_CLASS(TZORiyosyaTourokuInfo, TZXBasic)
ZX_REGISTER_CLASS(TZORiyoSougeiData, TZXTimeData)
ZX_REGISTER_CLASS(TZORiyoJisseki, TZXBasic,
                  publish(QStringLiteral("_RiyoSougeiDataList"), &TZORiyoJisseki::RiyoSougeiDataList))
ZX_REGISTER_CLASS(TZOJissekiKakuninhyo, TZXBasic,
                  publish(QStringLiteral("_RiyoJissekiList"), &TZOJissekiKakuninhyo::RiyoJissekiList))

namespace {

const QString kDayTable = QStringLiteral("OPTIONS.ＳＳ利用実績");
const QString kTourokuTable = QStringLiteral("OPTIONS.ＳＳ利用者登録情報");
// Values of 送迎利用有無. Some queries below repeat the 2 as literal text, so a change here has to reach
// them too.
const QString kTransport = QStringLiteral("2");
const QString kNoTransport = QStringLiteral("1");

// The key of a quarter's rows, as bound values.
struct QuarterKey {
    TZXNumber office;
    TZXText programme;
    TZXNumber year;
    TZXNumber quarter;
    TZXRiyosyaID recipient;

    // Holds its own values, so the key doesn't follow later changes of the record or set it was
    // made from. The recipient stays unset here; RecordKey fills it.
    QuarterKey(const TZXNumber& AOffice, const TZXText& AProgramme, const TZXNumber& AYear, const TZXText& AQuarter)
    {
        office.Assign(&AOffice);
        programme.Assign(&AProgramme);
        year.Assign(&AYear);
        bool ok = false;
        const int number = AQuarter.Text().toInt(&ok);
        // The quarter is a text in the records and a number in the key. Text that isn't a number
        // leaves it unset instead of turning it into 0.
        if (ok)
            quarter.SetNumber(number);
    }

    // The office, programme, year and quarter, the recipient too when ARecipient.
    void AddWhere(TZXSQL& sql, const QString& prefix, bool ARecipient) const
    {
        // The prefix is a table alias with its dot, such as A., and goes to the columns, not to
        // the parameter names. The statement receives the addresses of the fields, so callers keep
        // the key in scope until Run.
        sql.AddWhere(prefix + QStringLiteral("事業所ＣＤ = :KOffice"), QStringLiteral("KOffice"), &office);
        sql.AddWhere(prefix + QStringLiteral("事業区分 = :KProgramme"), QStringLiteral("KProgramme"), &programme);
        sql.AddWhere(prefix + QStringLiteral("年 = :KYear"), QStringLiteral("KYear"), &year);
        sql.AddWhere(prefix + QStringLiteral("四半期区分 = :KQuarter"), QStringLiteral("KQuarter"), &quarter);
        // Pass true with a RecordKey; a plain QuarterKey has no recipient to compare with.
        if (ARecipient)
            sql.AddWhere(prefix + QStringLiteral("ＩＤ番号 = :KRecipient"), QStringLiteral("KRecipient"), &recipient);
    }

    // Saves the recipient as well, so it needs a RecordKey.
    void Save(TZXSQL& sql) const
    {
        sql.SaveClass(QStringLiteral("事業所ＣＤ"), &office);
        sql.SaveClass(QStringLiteral("事業区分"), &programme);
        sql.SaveClass(QStringLiteral("年"), &year);
        sql.SaveClass(QStringLiteral("四半期区分"), &quarter);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), &recipient);
    }
};

// The key of a record's rows, its recipient included.
struct RecordKey : QuarterKey {
    explicit RecordKey(const TZORiyoJisseki& ARecord)
        : QuarterKey(*ARecord.JigyosyoCD(), *ARecord.JigyoKbn(), *ARecord.Nendo(), *ARecord.SihankiKbn())
    {
        recipient.Assign(ARecord.ZXOpenKey()->ZXRiyosyaID());
    }
};

// The trimmed family and given names joined by a blank.
QString joinedName(const TZXSQL& sql, const QString& family, const QString& given)
{
    // Each part is trimmed by itself, so padding in the columns leaves no gap between the names.
    // The blank is added even when one part is empty.
    return sql.LoadString(family).trimmed() + QLatin1Char(' ') + sql.LoadString(given).trimmed();
}

// withSex needs a query that selected 性別. The set's load does; the import's recipient query
// doesn't and passes false.
void readRecipient(const TZXSQL& sql, TZXRiyosyaID& recipient, bool withSex)
{
    recipient.SetRiyosyaID(sql.LoadString(QStringLiteral("ＩＤ番号")));
    recipient.SetRiyosyaName(joinedName(sql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
    recipient.SetRiyosyaKanaName(joinedName(sql, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
    if (withSex)
        recipient.SetSeibetu(sql.LoadString(QStringLiteral("性別")));
}

// Gives the first and last day of a quarter in a fiscal year that starts in April. Quarter 3 of
// 2023 is 1 October to 31 December 2023, quarter 4 is 1 January to 31 March 2024. The quarter has
// to be exactly 1 to 4, without blanks around it, while the year may carry some. On false, from
// and to are left as they were.
bool quarterRange(const QString& quarter, const QString& nendo, rtl::TDateTime& from, rtl::TDateTime& to)
{
    bool ok = false;
    const int year = nendo.trimmed().toInt(&ok);
    if (!ok)
        return false;
    int firstMonth = 0;
    int calendarYear = year;
    if (quarter == QLatin1String("1"))
        firstMonth = 4;
    else if (quarter == QLatin1String("2"))
        firstMonth = 7;
    else if (quarter == QLatin1String("3"))
        firstMonth = 10;
    else if (quarter == QLatin1String("4")) {
        firstMonth = 1;
        calendarYear = year + 1;
    } else
        return false;
    from = rtl::encodeDate(calendarYear, firstMonth, 1);
    // firstMonth is at most 10, so adding 2 can't pass December.
    to = rtl::lastDayOfMonth(rtl::encodeDate(calendarYear, firstMonth + 2, 1));
    return true;
}

// An unset year becomes an empty text, which quarterRange refuses, instead of the year 0.
QString nendoText(const TZXNumber& nendo)
{
    return nendo.IsNull() ? QString() : QString::number(nendo.Number());
}

// Codes bound as the parameters of an in-list, named after the prefix.
struct KindList {
    // Each code is allocated by itself, so its address stays the same while the vector grows;
    // AddWhere hands these addresses to the statement.
    std::vector<std::unique_ptr<TZXNumber>> codes;
    // Two lists in one statement need different prefixes, or both would call their first parameter
    // by the same name.
    QString prefix;

    explicit KindList(const QStringList& texts, const QString& APrefix = QStringLiteral("Kind")) : prefix(APrefix)
    {
        for (const QString& text : texts) {
            auto code = std::make_unique<TZXNumber>();
            code->SetNumber(text.toInt());
            codes.push_back(std::move(code));
        }
    }

    // Two codes give "column in (:Kind1, :Kind2)". An empty list would give "in ()", which isn't
    // valid SQL, so callers test for emptiness first.
    void AddWhere(TZXSQL& sql, const QString& column) const
    {
        QStringList names;
        for (std::size_t index = 0; index < codes.size(); ++index) {
            const QString name = prefix + QString::number(index + 1);
            names << QLatin1Char(':') + name;
            sql.AddWhereParam(name, codes[index].get());
        }
        sql.AddWhereString(column + QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
};

// The calculation items of the quarter's plan lines: (recipient, date, social resource,
// kind, start time, item) of every line that carries an item.
using ItemKey = std::tuple<QString, rtl::TDateTime, int, int, QString, int>;

} // namespace

// An invalid quarter or year leaves ARange untouched and reports nothing. A caller can tell by
// passing a fresh range and testing its start date for null.
void GetSihankiKikan(const QString& ASihankiKbn, const QString& ANendo, TZXDateRange& ARange)
{
    rtl::TDateTime from = 0;
    rtl::TDateTime to = 0;
    if (!quarterRange(ASihankiKbn, ANendo, from, to))
        return;
    ARange.FrDate()->SetDate(from);
    ARange.ToDate()->SetDate(to);
}

// Clears its results first, so a failure shows as two empty texts. Quarter 1 of 2023 gives
// 2023/04/01 and 2023/06/30.
void GetSihankiKikanText(const QString& ASihankiKbn, const QString& ANendo, QString& AFrom, QString& ATo)
{
    rtl::TDateTime from = 0;
    rtl::TDateTime to = 0;
    AFrom.clear();
    ATo.clear();
    if (!quarterRange(ASihankiKbn, ANendo, from, to))
        return;
    AFrom = rtl::formatDateTime(u"yyyy/mm/dd", from);
    ATo = rtl::formatDateTime(u"yyyy/mm/dd", to);
}

// January to March fall through to 4. The fiscal year isn't returned: 10 February 2024 gives 4,
// which belongs to fiscal year 2023, so a caller that needs the year has to work it out.
int GetSihankiKbn(rtl::TDateTime ADate)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::decodeDate(ADate, year, month, day);
    if (month >= 4 && month <= 6)
        return 1;
    if (month >= 7 && month <= 9)
        return 2;
    if (month >= 10)
        return 3;
    return 4;
}

// True from 2014 on, and so also for the years that IsH27Youshiki covers. Where the two forms
// differ, test the later one first.
bool IsH26Youshiki(int ANendo)
{
    return ANendo > 2013;
}

bool IsH27Youshiki(int ANendo)
{
    return ANendo > 2014;
}

// MemberInsert takes over the new objects, and the F pointers merely refer to them, so they must
// not be deleted here. The other constructors below work the same way, with KeyInsert too.
TZORiyosyaTourokuInfo::TZORiyosyaTourokuInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    FTourokusyouHakkoku = MemberInsert(std::make_unique<TZXText>());
    FTourokusyouNo = MemberInsert(std::make_unique<TZXText>());
    FHokenryo = MemberInsert(std::make_unique<TZXText>());
    FTourokuDate = MemberInsert(std::make_unique<TZXDate>());
}

TZORiyoSougeiData::TZORiyoSougeiData(TObject* AOwner) : TZXTimeData(AOwner)
{
    FSougeiRiyoUmu = MemberInsert(std::make_unique<TZXText>());
    FServiceRiyoKbn = MemberInsert(std::make_unique<TZXText>());
    FSanteiKoumokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoryoryoSanteiKoumokuCD = MemberInsert(std::make_unique<TZXNumber>());
}

// A day gets a row when it has a service kind or transport. One with transport 1 and no service
// kind carries nothing to keep.
bool TZORiyoSougeiData::IsStored() const
{
    return !FServiceRiyoKbn->Text().isEmpty() || FSougeiRiyoUmu->Text() == kTransport;
}

TZORiyoJisseki::TZORiyoJisseki(TObject* AOwner) : TZXBasic(AOwner)
{
    FJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FJigyoKbn = KeyInsert(std::make_unique<TZXText>());
    FNendo = KeyInsert(std::make_unique<TZXNumber>());
    FSihankiKbn = KeyInsert(std::make_unique<TZXText>());
    FRiyoSougeiDataList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZORiyoSougeiData>()));
    FRiyosyaTourokuInfo = KeyInsert(std::make_unique<TZORiyosyaTourokuInfo>(this));
    FKaigoRiyoTani1 = MemberInsert(std::make_unique<TZXNumber>());
    FKaigoRiyoTani2 = MemberInsert(std::make_unique<TZXNumber>());
    FKaigoRiyoTani3 = MemberInsert(std::make_unique<TZXNumber>());
    FCCalMonth1 = KeyInsert(std::make_unique<TZXDate>());
    FCCalMonth2 = KeyInsert(std::make_unique<TZXDate>());
    FCCalMonth3 = KeyInsert(std::make_unique<TZXDate>());
    FV_RiyoNissu = KeyInsert(std::make_unique<TZXNumber>());
    FV_SougeiKensu = KeyInsert(std::make_unique<TZXNumber>());
    FV_MarkOutput = KeyInsert(std::make_unique<TZXBoolean>());
    // The recipient's registration row of the quarter (one per record) and its days.
    auto quarter = std::make_shared<TZXNumber>();
    // Both tables have the same five key columns, so one function describes either. The getters
    // read the record's values when they are called, not those at construction.
    const auto rowsOf = [this, quarter](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("事業所ＣＤ"), [this] { return FJigyosyoCD; }},
                               {QStringLiteral("事業区分"), [this] { return FJigyoKbn; }},
                               {QStringLiteral("年"), [this] { return FNendo; }},
                               {QStringLiteral("四半期区分"),
                                [this, quarter] {
                                    // The record holds its quarter as text, so a number is made
                                    // from it at each call. It is copied into the shared object
                                    // because the local key is gone after the return; the shared
                                    // pointer keeps the number alive as long as a getter refers to
                                    // it.
                                    const RecordKey key(*this);
                                    quarter->Assign(&key.quarter);
                                    return quarter.get();
                                }},
                               {QStringLiteral("ＩＤ番号"), [this] { return ZXOpenKey()->ZXRiyosyaID(); }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(rowsOf(kTourokuTable), {rowsOf(kDayTable)}));
}

TZORiyoSougeiData* TZORiyoJisseki::RiyoSougeiData(int AIndex) const
{
    return zx::zx_cast<TZORiyoSougeiData>(FRiyoSougeiDataList->Items(AIndex));
}

void TZORiyoJisseki::GetSihankiKikan(TZXDateRange& ARange) const
{
    ::GetSihankiKikan(FSihankiKbn->Text(), nendoText(*FNendo), ARange);
}

// Loads the days and then the registration row. Finding no days or no registration isn't an error:
// the list gets no entries, the fields keep their values, and the result is still true.
bool TZORiyoJisseki::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Made before the loop, which loads 事業区分 into FJigyoKbn again; the second query thus uses the
    // same key as the first.
    const RecordKey key(*this);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kDayTable);
    key.AddWhere(sql, QString(), true);
    // GetMonthKensu depends on this order to count a date once.
    sql.AddOrderBy(QStringLiteral("日付"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* day = zx::zx_cast<TZORiyoSougeiData>(FRiyoSougeiDataList->ZXAdd());
        sql.LoadClass(QStringLiteral("日付"), day->ZXTimePattern()->BaseDate());
        sql.LoadClass(QStringLiteral("サービス利用区分"), day->ServiceRiyoKbn());
        sql.LoadClass(QStringLiteral("送迎利用有無"), day->SougeiRiyoUmu());
        sql.LoadClass(QStringLiteral("事業区分"), FJigyoKbn);
    }
    sql.Fin();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTourokuTable);
    key.AddWhere(sql, QString(), true);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("登録証発行区"), FRiyosyaTourokuInfo->TourokusyouHakkoku());
        sql.LoadClass(QStringLiteral("登録証番号"), FRiyosyaTourokuInfo->TourokusyouNo());
        sql.LoadClass(QStringLiteral("保険料"), FRiyosyaTourokuInfo->Hokenryo());
        sql.LoadClass(QStringLiteral("登録日"), FRiyosyaTourokuInfo->TourokuDate());
        sql.LoadClass(QStringLiteral("介護保険利用単位数１"), FKaigoRiyoTani1);
        sql.LoadClass(QStringLiteral("介護保険利用単位数２"), FKaigoRiyoTani2);
        sql.LoadClass(QStringLiteral("介護保険利用単位数３"), FKaigoRiyoTani3);
    }
    sql.Fin();
    return true;
}

namespace {

// Inserts without looking for an existing row of that date; a caller that wants to keep stored
// days has to check first. The key has to carry the recipient.
bool insertDay(const QuarterKey& key, const TZORiyoSougeiData& day)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kDayTable);
    key.Save(sql);
    sql.SaveClass(QStringLiteral("日付"), day.ZXTimePattern()->GetDate());
    sql.SaveClass(QStringLiteral("サービス利用区分"), day.ServiceRiyoKbn());
    sql.SaveClass(QStringLiteral("送迎利用有無"), day.SougeiRiyoUmu());
    sql.Run();
    return !sql.Error();
}

// The recipient is part of the condition, so the key has to be a RecordKey. It removes one
// recipient's rows of one quarter and leaves the others of the quarter alone.
bool deleteRows(const QuarterKey& key, const QString& table)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(table);
    key.AddWhere(sql, QString(), true);
    sql.Run();
    return !sql.Error();
}

} // namespace

// The statements here only insert, so earlier rows of the same key have to be gone by the time
// they run. The registration row is written even when no day is stored. The first failure ends the
// method, and nothing is undone here.
bool TZORiyoJisseki::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const RecordKey key(*this);
    for (int index = 0; index < FRiyoSougeiDataList->Count(); ++index) {
        const TZORiyoSougeiData& day = *RiyoSougeiData(index);
        if (day.IsStored() && !insertDay(key, day))
            return false;
    }
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kTourokuTable);
    key.Save(sql);
    sql.SaveClass(QStringLiteral("登録証発行区"), FRiyosyaTourokuInfo->TourokusyouHakkoku());
    sql.SaveClass(QStringLiteral("登録証番号"), FRiyosyaTourokuInfo->TourokusyouNo());
    sql.SaveClass(QStringLiteral("保険料"), FRiyosyaTourokuInfo->Hokenryo());
    sql.SaveClass(QStringLiteral("登録日"), FRiyosyaTourokuInfo->TourokuDate());
    sql.SaveClass(QStringLiteral("介護保険利用単位数１"), FKaigoRiyoTani1);
    sql.SaveClass(QStringLiteral("介護保険利用単位数２"), FKaigoRiyoTani2);
    sql.SaveClass(QStringLiteral("介護保険利用単位数３"), FKaigoRiyoTani3);
    sql.Run();
    return !sql.Error();
}

// Days go first; when their deletion fails, the registration row is left alone, because the second
// call isn't reached.
bool TZORiyoJisseki::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const RecordKey key(*this);
    return deleteRows(key, kDayTable) && deleteRows(key, kTourokuTable);
}

// Counts dates, not entries: stays entered on the 3rd, the 3rd again and the 5th give 2. The first
// entry of a date decides for it. Repeats are found by comparing with the date counted before, so
// the list has to be in date order. ADate may be any day of the month.
void TZORiyoJisseki::GetMonthKensu(rtl::TDateTime ADate, int& AServiceDays, int& ASougeiDays) const
{
    AServiceDays = 0;
    ASougeiDays = 0;
    const rtl::TDateTime first = rtl::firstDayOfMonth(ADate);
    const rtl::TDateTime last = rtl::lastDayOfMonth(ADate);
    // A start value far before real days, so that the first entry isn't taken for a repeat.
    rtl::TDateTime previous = rtl::encodeDate(1900, 1, 1);
    for (int index = 0; index < FRiyoSougeiDataList->Count(); ++index) {
        const TZORiyoSougeiData& day = *RiyoSougeiData(index);
        const rtl::TDateTime date = day.EntryDate();
        if (date < first || date > last || date == previous)
            continue;
        previous = date;
        // The two tests are independent: one date can raise both counts, or neither.
        if (!day.ServiceRiyoKbn()->Text().isEmpty())
            ++AServiceDays;
        if (day.SougeiRiyoUmu()->Text() == kTransport)
            ++ASougeiDays;
    }
}

TZOJissekiKakuninhyo::TZOJissekiKakuninhyo(TObject* AOwner) : TZXBasic(AOwner)
{
    FCJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FCJigyoKbn = KeyInsert(std::make_unique<TZXText>());
    FCNendo = KeyInsert(std::make_unique<TZXNumber>());
    FCSihankiKbn = KeyInsert(std::make_unique<TZXText>());
    // Limits an import to one recipient and also switches it from adding days to replacing them;
    // when empty, the import covers all recipients.
    FCSelImportRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    FRiyoJissekiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZORiyoJisseki>()));
    FV_DummyTimeList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZORiyoSougeiData>()));
}

TZORiyoJisseki* TZOJissekiKakuninhyo::RiyoJisseki(int AIndex) const
{
    return zx::zx_cast<TZORiyoJisseki>(FRiyoJissekiList->Items(AIndex));
}

void TZOJissekiKakuninhyo::GetSihankiKikan(TZXDateRange& ARange) const
{
    ::GetSihankiKikan(FCSihankiKbn->Text(), nendoText(*FCNendo), ARange);
}

// The wanted ID goes through TZXRiyosyaID first, so both sides of the comparison have the form
// which that class gives an ID. The list keeps the record returned; null means there is none.
TZORiyoJisseki* TZOJissekiKakuninhyo::FindRiyoJisseki(const QString& ARiyosyaID) const
{
    TZXRiyosyaID wanted;
    wanted.SetRiyosyaID(ARiyosyaID);
    for (int index = 0; index < FRiyoJissekiList->Count(); ++index) {
        TZORiyoJisseki* record = RiyoJisseki(index);
        if (record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == wanted.RiyosyaID())
            return record;
    }
    return nullptr;
}

// Adds one record for each recipient that has day rows in the quarter; a recipient with a
// registration row alone doesn't appear. The records get their key, name and two counts, but no
// days.
bool TZOJissekiKakuninhyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || FCJigyosyoCD->IsNull())
        return false;
    const QuarterKey key(*FCJigyosyoCD, *FCJigyoKbn, *FCNendo, *FCSihankiKbn);
    TZXDateRange quarter;
    GetSihankiKikan(quarter);

    // The counts of each recipient's days of the quarter: with a stay, with transport.
    std::map<QString, std::pair<int, int>> counts;
    TZXSQL& sql = ZXS();
    // The first pass counts the rows with a service kind, the second those with transport. A
    // recipient with 5 stay rows and 3 transport rows ends up as the pair (5, 3).
    for (const bool transport : {false, true}) {
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(kDayTable);
        sql.AddField(QStringLiteral("ＩＤ番号"));
        sql.AddField(QStringLiteral("count(*) as 件数"));
        key.AddWhere(sql, QString(), false);
        // Giving the one date column as both start and end treats each row as a period of one day.
        sql.AddWhereDateRange2(QStringLiteral("日付"), QStringLiteral("日付"), quarter.FrDate(), quarter.ToDate());
        sql.AddWhereString(transport ? QStringLiteral("送迎利用有無 = '2'")
                                     : QStringLiteral("サービス利用区分 is not null"));
        sql.AddGroupBy(QStringLiteral("ＩＤ番号"));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            // The map creates (0, 0) for a recipient first met in the second pass, so transport
            // without a stay leaves the stay count at 0.
            auto& count = counts[sql.LoadString(QStringLiteral("ＩＤ番号"))];
            (transport ? count.second : count.first) = sql.LoadInteger(QStringLiteral("件数"));
        }
        sql.Fin();
    }

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kDayTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    // The columns are selected and grouped alike, which folds the many day rows of a recipient
    // into one.
    for (const char* field : {"A.ＩＤ番号", "B.氏名姓", "B.氏名名", "B.氏名姓カナ", "B.氏名名カナ", "B.性別"}) {
        sql.AddField(QString::fromUtf8(field));
        sql.AddGroupBy(QString::fromUtf8(field));
    }
    sql.AddField(QStringLiteral("rtrim(B.氏名姓カナ) || rtrim(B.氏名名カナ) as カナ順"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    key.AddWhere(sql, QStringLiteral("A."), false);
    // Kana order comes first, and the ID settles the order of recipients whose names read the
    // same.
    sql.AddOrderBy(QStringLiteral("カナ順"));
    sql.AddOrderBy(QStringLiteral("A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* record = zx::zx_cast<TZORiyoJisseki>(FRiyoJissekiList->ZXAdd());
        readRecipient(sql, *record->ZXOpenKey()->ZXRiyosyaID(), true);
        record->JigyosyoCD()->Assign(FCJigyosyoCD);
        record->JigyoKbn()->Assign(FCJigyoKbn);
        record->Nendo()->Assign(FCNendo);
        record->SihankiKbn()->Assign(FCSihankiKbn);
        // A recipient found in neither pass gets zeros.
        const auto count = counts.find(sql.LoadString(QStringLiteral("ＩＤ番号")));
        record->V_RiyoNissu()->SetNumber(count == counts.end() ? 0 : count->second.first);
        record->V_SougeiKensu()->SetNumber(count == counts.end() ? 0 : count->second.second);
    }
    sql.Fin();
    return true;
}

// Counts the rows of one month of the quarter that meet ACondition. AMonth is the place in the
// quarter, 1 to 3, not the calendar month: in quarter 3 the value 2 means November. Invalid input
// gives 0 and a failed query -1, so test for a negative result before adding counts up.
int TZOJissekiKakuninhyo::CountRows(const QString& AMonth, const QString& ACondition) const
{
    TZXDateRange quarter;
    GetSihankiKikan(quarter);
    bool ok = false;
    const int month = AMonth.toInt(&ok);
    if (quarter.FrDate()->IsNull() || !ok || month < 1 || month > 3)
        return 0;
    TZXDate from;
    from.SetDate(rtl::incMonth(quarter.FrDate()->Date(), month - 1));
    TZXDate to;
    to.SetDate(rtl::lastDayOfMonth(from.Date()));
    const QuarterKey key(*FCJigyosyoCD, *FCJigyoKbn, *FCNendo, *FCSihankiKbn);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kDayTable);
    sql.AddField(QStringLiteral("count(*) as 件数"));
    key.AddWhere(sql, QString(), false);
    sql.AddWhereDateRange2(QStringLiteral("日付"), QStringLiteral("日付"), &from, &to);
    // ACondition goes in as SQL text, not as a bound value, so callers build it from fixed parts.
    sql.AddWhereString(ACondition);
    sql.Run();
    if (sql.Error())
        return -1;
    const int count = sql.GetEOF() ? 0 : sql.LoadInteger(QStringLiteral("件数"));
    sql.Fin();
    return count;
}

int TZOJissekiKakuninhyo::GetServiceRiyoKensu(const QString& AMonth, const QString& AServiceKbn) const
{
    // The code is pasted into the condition, so anything but the two known codes ends here with 0.
    if (AServiceKbn != QLatin1String("1") && AServiceKbn != QLatin1String("2"))
        return 0;
    return CountRows(AMonth, QStringLiteral("サービス利用区分 = '") + AServiceKbn + QLatin1Char('\''));
}

int TZOJissekiKakuninhyo::GetSougeiKensu(const QString& AMonth) const
{
    return CountRows(AMonth, QStringLiteral("送迎利用有無 = '2'"));
}

// Adds a record for each recipient who has matching lines and isn't in the list yet. Planned lines
// name their office themselves and count when 実施状況 is 2. Unplanned lines have no such test and
// reach the office through the table of service institutions, which takes alias B and moves the
// recipient master to alias C.
bool TZOJissekiKakuninhyo::ImportRecipients(bool AUnplanned, const QString& APlanTable, rtl::TDateTime AFrom,
                                            rtl::TDateTime ATo, const QStringList& AKinds)
{
    const KindList kinds(AKinds);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(APlanTable, QStringLiteral("A"));
    QStringList fields{QStringLiteral("A.ＩＤ番号"), QStringLiteral("A.サービス機関ＣＤ"), QStringLiteral("A.社会資源ＣＤ"),
                       QStringLiteral("A.社会資源種類ＣＤ")};
    if (AUnplanned) {
        sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("B"));
        sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("C"));
        fields << QStringLiteral("B.事業所ＣＤ");
        for (const char* name : {"C.氏名姓", "C.氏名名", "C.氏名姓カナ", "C.氏名名カナ"})
            fields << QString::fromUtf8(name);
        sql.AddWhereString(QStringLiteral("A.サービス機関ＣＤ = B.サービス機関ＣＤ"));
        sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = B.社会資源ＣＤ"));
        sql.AddWhere(QStringLiteral("B.事業所ＣＤ = :Office"), QStringLiteral("Office"), FCJigyosyoCD);
        sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = C.ＩＤ番号"));
    } else {
        sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
        fields << QStringLiteral("A.事業所ＣＤ");
        for (const char* name : {"B.氏名姓", "B.氏名名", "B.氏名姓カナ", "B.氏名名カナ"})
            fields << QString::fromUtf8(name);
        sql.AddWhere(QStringLiteral("A.事業所ＣＤ = :Office"), QStringLiteral("Office"), FCJigyosyoCD);
        sql.AddWhereString(QStringLiteral("A.実施状況 = '2'"));
        sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    }
    // Grouping leaves one row per combination of these columns. A recipient with two institutions
    // or kinds still gives two rows, which the check in the read loop reduces to one record.
    for (const QString& field : fields) {
        sql.AddField(field);
        sql.AddGroupBy(field);
    }
    const QString names = AUnplanned ? QStringLiteral("C.") : QStringLiteral("B.");
    sql.AddField(QStringLiteral("rtrim(%1氏名姓カナ) || rtrim(%1氏名名カナ) as カナ順").arg(names));
    // ImportDays repeats the conditions on resource, kind, office and date. Keep them equal, or a
    // recipient could get a record without days, and lines could find no record.
    sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ in (320, 1320)"));
    kinds.AddWhere(sql, QStringLiteral("A.社会資源種類ＣＤ"));
    sql.AddWhereDateBetween(AUnplanned ? QStringLiteral("A.実施日付") : QStringLiteral("A.日付"), AFrom, ATo);
    TZXRiyosyaID chosen;
    chosen.SetRiyosyaID(FCSelImportRiyosyaID->Text());
    if (!chosen.IsNull())
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :Chosen"), QStringLiteral("Chosen"), &chosen);
    sql.AddOrderBy(QStringLiteral("カナ順"));
    sql.AddOrderBy(QStringLiteral("A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString id = sql.LoadString(QStringLiteral("ＩＤ番号"));
        // The first row wins: its office, resource and institution codes go into the record's key.
        // The check also keeps the pass over unplanned lines from adding a recipient whom the
        // planned ones already brought.
        if (FindRiyoJisseki(id) != nullptr)
            continue;
        auto* record = zx::zx_cast<TZORiyoJisseki>(FRiyoJissekiList->ZXAdd());
        readRecipient(sql, *record->ZXOpenKey()->ZXRiyosyaID(), false);
        TZXKikanID& kikan = *record->ZXOpenKey()->ZXKikanID();
        kikan.SetJigyosyoCD(sql.LoadInteger(QStringLiteral("事業所ＣＤ")));
        kikan.SetSigenCD(sql.LoadInteger(QStringLiteral("社会資源ＣＤ")));
        kikan.SetKikanID(sql.LoadInteger(QStringLiteral("サービス機関ＣＤ")));
        record->JigyosyoCD()->Assign(FCJigyosyoCD);
        record->JigyoKbn()->Assign(FCJigyoKbn);
        record->Nendo()->Assign(FCNendo);
        record->SihankiKbn()->Assign(FCSihankiKbn);
    }
    sql.Fin();
    return true;
}

// Attaches one day entry for each plan line whose recipient has a record. The first query gathers
// the calculation items in a set, the second reads the lines and looks their items up there.
// ImportRecipients has to run before it, since a line without a record is skipped, and FCodes has
// to be loaded.
bool TZOJissekiKakuninhyo::ImportDays(const QString& APlanTable, const QString& AItemTable, bool AUnplanned,
                                      rtl::TDateTime AFrom, rtl::TDateTime ATo, const QStringList& AKinds)
{
    // Planned and unplanned tables name these three columns differently; the rest of the method
    // works with the names chosen here.
    const QString dateColumn = AUnplanned ? QStringLiteral("実施日付") : QStringLiteral("日付");
    const QString startColumn = AUnplanned ? QStringLiteral("実施開始時間") : QStringLiteral("開始時間");
    const QString itemColumn = AUnplanned ? QStringLiteral("実施算定項目ＣＤ") : QStringLiteral("算定項目ＣＤ");
    const QString programme = FCJigyoKbn->Text();
    TZXRiyosyaID chosen;
    chosen.SetRiyosyaID(FCSelImportRiyosyaID->Text());

    // The items the entry names, per side; a side's items that are not set are not looked for.
    QStringList wantedItems;
    // Items of both sides are collected, because one query serves the lines of either.
    for (const int side : {kSigenCDKaigo, kSigenCDYobou}) {
        QString riyo;
        QString sougei;
        FCodes.GetSanteiKoumokuCD(side, programme, riyo, sougei);
        for (const QString& item : {riyo, sougei}) {
            if (!item.isEmpty())
                wantedItems << item;
        }
    }

    TZXSQL& sql = ZXS();
    std::set<ItemKey> items;
    // With no item set the query is left out, as an empty in-list isn't valid SQL. The set then
    // stays empty, and the lines get service kind 2 and no transport.
    if (!wantedItems.isEmpty()) {
        const KindList kinds(AKinds);
        const KindList itemCodes(wantedItems, QStringLiteral("Item"));
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(AItemTable);
        for (const QString& field : {QStringLiteral("ＩＤ番号"), dateColumn, QStringLiteral("社会資源ＣＤ"),
                                     QStringLiteral("社会資源種類ＣＤ"), startColumn, itemColumn})
            sql.AddField(field);
        if (!AUnplanned)
            sql.AddWhereString(QStringLiteral("データ区分 = '2'"));
        sql.AddWhereString(QStringLiteral("社会資源ＣＤ in (320, 1320)"));
        kinds.AddWhere(sql, QStringLiteral("社会資源種類ＣＤ"));
        itemCodes.AddWhere(sql, itemColumn);
        sql.AddWhereDateBetween(dateColumn, AFrom, ATo);
        if (!chosen.IsNull())
            sql.AddWhere(QStringLiteral("ＩＤ番号 = :Chosen"), QStringLiteral("Chosen"), &chosen);
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            // What matters is whether a line carries an item, so repeated rows may fall together
            // in the set.
            items.emplace(sql.LoadString(QStringLiteral("ＩＤ番号")), sql.LoadDateTime(dateColumn),
                          sql.LoadInteger(QStringLiteral("社会資源ＣＤ")), sql.LoadInteger(QStringLiteral("社会資源種類ＣＤ")),
                          sql.LoadString(startColumn), sql.LoadInteger(itemColumn));
        }
        sql.Fin();
    }

    const KindList kinds(AKinds);
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(APlanTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.*"));
    if (AUnplanned) {
        sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("B"));
        sql.AddWhereString(QStringLiteral("A.サービス機関ＣＤ = B.サービス機関ＣＤ"));
        sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = B.社会資源ＣＤ"));
        sql.AddWhere(QStringLiteral("B.事業所ＣＤ = :Office"), QStringLiteral("Office"), FCJigyosyoCD);
    } else {
        sql.AddWhere(QStringLiteral("A.事業所ＣＤ = :Office"), QStringLiteral("Office"), FCJigyosyoCD);
        sql.AddWhereString(QStringLiteral("A.実施状況 = '2'"));
    }
    sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ in (320, 1320)"));
    kinds.AddWhere(sql, QStringLiteral("A.社会資源種類ＣＤ"));
    sql.AddWhereDateBetween(QStringLiteral("A.") + dateColumn, AFrom, ATo);
    if (!chosen.IsNull())
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :Chosen"), QStringLiteral("Chosen"), &chosen);
    // Sorted by date within a recipient, so one pass appends its days in date order. A later pass
    // over unplanned lines appends its own after them.
    sql.AddOrderBy(QStringLiteral("A.ＩＤ番号"));
    sql.AddOrderBy(QStringLiteral("A.") + dateColumn);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString id = sql.LoadString(QStringLiteral("ＩＤ番号"));
        TZORiyoJisseki* record = FindRiyoJisseki(id);
        if (record == nullptr)
            continue;
        const rtl::TDateTime date = sql.LoadDateTime(dateColumn);
        const int sigen = sql.LoadInteger(QStringLiteral("社会資源ＣＤ"));
        const int kind = sql.LoadInteger(QStringLiteral("社会資源種類ＣＤ"));
        // Part of the item key and compared as text; it keeps two lines of one date and kind
        // apart.
        const QString start = sql.LoadString(startColumn);
        auto* day = zx::zx_cast<TZORiyoSougeiData>(record->RiyoSougeiDataList()->ZXAdd());
        day->OpenKeyAssign(ZXOpenKey());
        day->ZXTimePattern()->BaseDate()->SetDate(date);

        QString riyo;
        QString sougei;
        // The items depend on the line's own resource code, so they are asked for again on each
        // line.
        FCodes.GetSanteiKoumokuCD(sigen, programme, riyo, sougei);
        // The code found on the line for an item of the entry; empty when the line lacks it.
        const auto found = [&](const QString& item, TZXNumber& code) {
            if (!item.isEmpty() && items.count(ItemKey{id, date, sigen, kind, start, item.toInt()}) > 0)
                code.SetNumber(item.toInt());
        };
        // The transport item goes to SanteiKoumokuCD, the other to RiyoryoryoSanteiKoumokuCD; a
        // code that isn't found stays unset.
        found(sougei, *day->SanteiKoumokuCD());
        found(riyo, *day->RiyoryoryoSanteiKoumokuCD());
        const QString lineSougei = day->SanteiKoumokuCD()->IsNull() ? QString() : QString::number(day->SanteiKoumokuCD()->Number());
        const QString lineRiyo = day->RiyoryoryoSanteiKoumokuCD()->IsNull()
                                     ? QString()
                                     : QString::number(day->RiyoryoryoSanteiKoumokuCD()->Number());
        // An item the entry leaves unset matches nothing, not the line's missing code.
        const bool transport = programme == QLatin1String("1") && !sougei.isEmpty() && lineSougei == sougei;
        // Take programme 1 with riyo 100 and sougei 200. A line carrying only 200 gets transport 2
        // and service kind 2; a line carrying only 100 gets transport 1 and service kind 1. The
        // service kind is set either way, so an imported day always counts as a stay.
        const bool basicRate = !riyo.isEmpty() && lineRiyo == riyo;
        day->SougeiRiyoUmu()->SetText(transport ? kTransport : kNoTransport);
        day->ServiceRiyoKbn()->SetText(basicRate ? QStringLiteral("1") : QStringLiteral("2"));
    }
    sql.Fin();
    return true;
}

// Writes one imported record: a registration row if the quarter has none, then the days. An
// existing registration row isn't changed, not even with AReplace, so what was entered there
// survives a new import.
bool TZOJissekiKakuninhyo::StoreImported(TZORiyoJisseki& ARecord, bool AReplace)
{
    const RecordKey key(ARecord);
    TZXSQL& sql = ZXS();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTourokuTable);
    sql.AddField(QStringLiteral("count(*) as 件数"));
    key.AddWhere(sql, QString(), true);
    sql.Run();
    if (sql.Error())
        return false;
    // A count query returns a row even when nothing matches, so the number itself is tested.
    const bool registered = !sql.GetEOF() && sql.LoadInteger(QStringLiteral("件数")) > 0;
    sql.Fin();
    if (!registered) {
        // The card and premium stage of the recipient's latest quarter; not its date or units.
        TZXText ward;
        TZXText number;
        TZXText premium;
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(kTourokuTable);
        // Year and quarter are left out, because the search runs across quarters; key.AddWhere
        // would tie it to this one.
        sql.AddWhere(QStringLiteral("事業所ＣＤ = :KOffice"), QStringLiteral("KOffice"), &key.office);
        sql.AddWhere(QStringLiteral("事業区分 = :KProgramme"), QStringLiteral("KProgramme"), &key.programme);
        sql.AddWhere(QStringLiteral("ＩＤ番号 = :KRecipient"), QStringLiteral("KRecipient"), &key.recipient);
        // Newest first, and just the first row is read: of 2022 quarter 4 and 2023 quarter 1 the
        // latter is taken. If the recipient has no row at all, one with three unset values is
        // inserted all the same.
        sql.AddOrderBy(QStringLiteral("年 desc"));
        sql.AddOrderBy(QStringLiteral("四半期区分 desc"));
        sql.Run();
        if (sql.Error())
            return false;
        if (!sql.GetEOF()) {
            sql.LoadClass(QStringLiteral("登録証発行区"), &ward);
            sql.LoadClass(QStringLiteral("登録証番号"), &number);
            sql.LoadClass(QStringLiteral("保険料"), &premium);
        }
        sql.Fin();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kTourokuTable);
        key.Save(sql);
        sql.SaveClass(QStringLiteral("登録証発行区"), &ward);
        sql.SaveClass(QStringLiteral("登録証番号"), &number);
        sql.SaveClass(QStringLiteral("保険料"), &premium);
        sql.Run();
        if (sql.Error())
            return false;
    }

    // Removing the recipient's days of the quarter first makes dates that are no longer among the
    // lines disappear.
    if (AReplace && !deleteRows(key, kDayTable))
        return false;
    for (int index = 0; index < ARecord.RiyoSougeiDataList()->Count(); ++index) {
        const TZORiyoSougeiData& day = *ARecord.RiyoSougeiData(index);
        // Without AReplace a date that has a row keeps it, whatever the import found. The query
        // runs anew for each entry, so a second line on one date meets the row just inserted and
        // is skipped as well.
        if (!AReplace) {
            TZXDate date;
            date.SetDate(day.EntryDate());
            sql.Ini(gFuncParam->clQuery1, rmSelect);
            sql.AddTable(kDayTable);
            sql.AddField(QStringLiteral("count(*) as 件数"));
            key.AddWhere(sql, QString(), true);
            sql.AddWhere(QStringLiteral("日付 = :KDate"), QStringLiteral("KDate"), &date);
            sql.Run();
            if (sql.Error())
                return false;
            const bool stored = !sql.GetEOF() && sql.LoadInteger(QStringLiteral("件数")) > 0;
            sql.Fin();
            if (stored)
                continue;
        }
        // IsStored needn't be asked, as ImportDays gives each day a service kind.
        if (!insertDay(key, day))
            return false;
    }
    return true;
}

bool TZOJissekiKakuninhyo::ImportRiyoJisseki(int& ACount)
{
    ACount = 0;
    // Calls the base load directly: the set's own LoadFromDB would put the recipients already
    // stored into the list, and they would then be counted and stored as if imported.
    if (!TZXBasic::LoadFromDB() || FCJigyosyoCD->IsNull())
        return false;
    rtl::TDateTime from = 0;
    rtl::TDateTime to = 0;
    if (!quarterRange(FCSihankiKbn->Text(), nendoText(*FCNendo), from, to))
        return false;
    // Has to come before SigenSyuruiList and ImportDays, which take their kinds and items from
    // FCodes.
    if (!FCodes.Load(FCJigyosyoCD->Number(), from, to))
        return false;

    const QStringList kinds = FCodes.SigenSyuruiList(FCJigyoKbn->Text());
    // Without kinds there is nothing to look for, and the in-lists can't be built either. The
    // method still goes on to reload the set.
    if (!kinds.isEmpty()) {
        // The system kind picks the schema. Unplanned results are read from HOMECARE alone, so
        // with CAREPLAN both unplanned steps are left out.
        const bool carePlan = gFuncParam->inSystemKind != 0;
        const QString schema = carePlan ? QStringLiteral("CAREPLAN.") : QStringLiteral("HOMECARE.");
        if (!ImportRecipients(false, schema + QStringLiteral("月間利用計画"), from, to, kinds))
            return false;
        if (!carePlan && !ImportRecipients(true, QStringLiteral("HOMECARE.計画外実績"), from, to, kinds))
            return false;
        if (!ImportDays(schema + QStringLiteral("月間利用計画"), schema + QStringLiteral("月間利用計画算定項目"), false, from,
                        to, kinds))
            return false;
        if (!carePlan
            && !ImportDays(QStringLiteral("HOMECARE.計画外実績"), QStringLiteral("HOMECARE.計画外実績算定項目"), true, from,
                           to, kinds))
            return false;
    }

    // For a chosen recipient the stored days are replaced; an import of all recipients just adds
    // the dates that are missing.
    const bool replace = !FCSelImportRiyosyaID->Text().isEmpty();
    for (int index = 0; index < FRiyoJissekiList->Count(); ++index) {
        if (!StoreImported(*RiyoJisseki(index), replace))
            return false;
    }
    // Taken before the reload, which fills the list from the stored days and so may bring in
    // recipients this import didn't touch. Recipients whose dates were all stored already are
    // counted too.
    ACount = FRiyoJissekiList->Count();
    return LoadFromDB();
}
