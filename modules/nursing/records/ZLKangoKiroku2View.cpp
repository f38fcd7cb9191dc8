/*
 * Loads home-visit records into lists of TZLKangoKiroku2, in one class for a whole operation
 * project and in another for the history of one recipient, and counts a month's visits by day. In
 * both classes LoadFromDB first fills the list from one joined statement; follow-up statements
 * then look up the listed records and attach items, values, certifications and claim settings, so
 * the list must exist before they run. The project class can also fill its list with candidates
 * from the monthly schedule. Daily counts are collected in SyukeiCntList, which the person and
 * visit statements share.
 */
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "modules/nursing/records/RecordStatements.h"
#include "modules/nursing/records/ZKGekkanViewRs.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXUnyoGroup.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"

#include <QDate>

#include <map>
#include <vector>

ZX_REGISTER_CLASS(TZLKangoKiroku2SyukeiCnt, TZXTimeData)
ZX_REGISTER_CLASS(TZLKangoKiroku2View, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoKiroku2Rireki, TZXBasic)

using namespace nursingrecords;

namespace {

// These names serve as statement tables throughout, but CountPersons spells three of them out
// again inside its subselect, so a change here has to be made there too.
const QString kEvents = QStringLiteral("GROUPWARE.REイベント記録");
const QString kRecords = QStringLiteral("KANGO.HK訪問看護記録書2");
const QString kRecipients = QStringLiteral("BASIC.要介護者マスタ");
const QString kStaff = QStringLiteral("BASIC.職員マスタ");

// Turns the sort code into an ORDER BY text. The aliases are those of the project list statement
// (a events, b recipients, c records, d main visitor), so the text fits no statement that uses the
// letters differently.
QString orderOf(const QString& AOrder)
{
    static const std::map<QString, QString> orders = {
        {QStringLiteral("1"), QStringLiteral("b.氏名姓カナ || b.氏名名カナ, a.利用者ID,  a.対象日時, c.保険給付区分, c.終了時間")},
        {QStringLiteral("2"), QStringLiteral("a.対象日時, b.氏名姓カナ || b.氏名名カナ, a.利用者ID, c.保険給付区分, c.終了時間")},
        {QStringLiteral("3"), QStringLiteral("c.保険給付区分, b.氏名姓カナ||b.氏名名カナ, a.利用者ID, a.対象日時, c.終了時間")},
        {QStringLiteral("4"),
         QStringLiteral("d.職員姓カナ||d.職員名カナ, a.対象日時, b.氏名姓カナ||b.氏名名カナ, a.利用者ID, c.保険給付区分, c.終了時間")},
        {QStringLiteral("5"),
         QStringLiteral("c.訪問日, c.予定開始時間, b.氏名姓カナ || b.氏名名カナ, a.利用者ID, c.保険給付区分, c.予定終了時間")},
        {QStringLiteral("6"), QStringLiteral("a.更新日時 desc,b.氏名姓カナ||b.氏名名カナ,a.利用者ID")},
    };
    const auto found = orders.find(AOrder);
    // An empty or unknown code is no error: it sorts by 対象日時 with the newest first.
    return found != orders.end() ? found->second
                                 : QStringLiteral("a.対象日時 DESC, b.氏名姓カナ || b.氏名名カナ, a.利用者ID, c.保険給付区分, c.終了時間");
}

// A staff number of -1 means "nobody chosen", just like null, so neither may become a filter;
// otherwise the search would look for visits by staff -1.
bool isStaffSet(const TZXSyokuinID& AStaff)
{
    return !AStaff.IsNull() && AStaff.Number() != -1;
}

// A TDateTime counts days from 1899-12-30, and the cast drops the time of day. Day 45000 is
// 2023-03-15, so the result is 44986, which is 2023-03-01.
TDateTime firstOfMonth(TDateTime ADate)
{
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(ADate));
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(date.year(), date.month(), 1)));
}

// Takes the length of the month from the calendar, leap years included: 45000 (2023-03-15) gives
// 45016, which is 2023-03-31. The result is midnight at the start of that day, so it suits
// comparisons with whole dates.
TDateTime lastOfMonth(TDateTime ADate)
{
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(ADate));
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(date.year(), date.month(), date.daysInMonth())));
}

// The event's recipient with the names of the master.
void readRecipient(TZXLockingSQL& ASql, TZLKangoKiroku2& ARecord)
{
    TZXRiyosyaID& recipient = *ARecord.ZXOpenKey()->ZXRiyosyaID();
    recipient.SetText(ASql.LoadString(QStringLiteral("利用者ID")));
    // Family and given name are joined by one space, which stays even if one of the two is empty.
    recipient.SetRiyosyaName(ASql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                             ASql.LoadString(QStringLiteral("氏名名")));
}

// Fills the record's key from the current row. The statement has to select 利用者ID, both name
// columns, 対象日時, イベント日 and イベントID. The event date and ID set here are what findByEvent later
// compares, so this has to run before any follow-up load.
void readEvent(TZXLockingSQL& ASql, TZLKangoKiroku2& ARecord)
{
    TZXOpenKey& key = *ARecord.ZXOpenKey();
    readRecipient(ASql, ARecord);
    ASql.LoadClass(QStringLiteral("対象日時"), key.ZXDateTime());
    ASql.LoadClass(QStringLiteral("イベント日"), key.ZXEventDate());
    ASql.LoadClass(QStringLiteral("イベントID"), key.ZXEventID());
}

// Turns the stored -1 for "no visitor" into null, so that later code can test IsNull alone. It has
// to run after the columns are read, or the row would bring the -1 back.
void forgetNoVisitor(TZXSyokuinID& AStaff)
{
    if (!AStaff.IsNull() && AStaff.Number() == -1)
        AStaff.Clear();
}

// Searches the list from the front and returns the first match, or null if there is none. A
// negative group matches any group, while 0 is compared like a real one. The list keeps ownership
// of the returned record.
TZLKangoKiroku2* findByEvent(const TZXList& AList, int AGroup, TDateTime AEventDate, int AEventID)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto* record = zx::zx_cast<TZLKangoKiroku2>(AList.Items(index));
        const TZXOpenKey& key = *record->ZXOpenKey();
        if ((AGroup < 0 || key.ZXUnyoGroupID()->Number() == AGroup) && key.ZXEventDate()->Date() == AEventDate &&
            key.ZXEventID()->Number() == AEventID)
            return record;
    }
    return nullptr;
}

// The record tables of a list (events a, recipients b, records c, and the main and second
// visitor d and e); the statement adds its own after them.
void addRecordTables(TZXLockingSQL& ASql)
{
    ASql.AddTable(kEvents, QStringLiteral("a"));
    ASql.AddTable(kRecipients, QStringLiteral("b"));
    ASql.AddTable(kRecords, QStringLiteral("c"));
    ASql.AddTable(kStaff, QStringLiteral("d"));
    ASql.AddTable(kStaff, QStringLiteral("e"));
}

// The visitors' names and the joins of the record tables.
void addVisitorNames(TZXLockingSQL& ASql)
{
    // d and e are the same staff table joined twice, so their name columns need separate result
    // names for the main and the second visitor.
    ASql.AddField(QStringLiteral("d.職員姓 主職員姓,d.職員名 主職員名,e.職員姓 従職員姓,e.職員名 従職員名"));
    // This is an inner join: an event whose recipient is missing from the master does not appear
    // in the list.
    ASql.AddWhereString(QStringLiteral("a.利用者ID = b.ＩＤ番号"));
    // The (+) is Oracle's outer join. A record without a main or second visitor, or with one
    // unknown to the staff master, still comes back with empty names.
    ASql.AddWhereString(QStringLiteral("c.主訪問者ID = d.職員ＣＤ(+)"));
    ASql.AddWhereString(QStringLiteral("c.従訪問者ID = e.職員ＣＤ(+)"));
}

} // namespace

// ---- Counts

TZLKangoKiroku2SyukeiCnt::TZLKangoKiroku2SyukeiCnt(TObject* AOwner) : TZXTimeData(AOwner)
{
    // These four take part in sums, so they start at zero instead of null: a day with visits but
    // no first-time recipient then adds 0 to the running total of persons.
    for (TZXNumber* count : {KaisuCnt, JituNinzuCnt, RuikeiKaisuCnt, RuikeiJituNinzuCnt})
        count->SetNumber(0);
}

TDateTime TZLKangoKiroku2SyukeiCnt::Date() const
{
    return ZXTimePattern()->BaseDate()->Date();
}

void TZLKangoKiroku2SyukeiCnt::SetDate(TDateTime ADate)
{
    ZXTimePattern()->PatternKbn = 2;
    ZXTimePattern()->BaseDate()->SetDate(ADate);
}

// ---- List view

TZLKangoKiroku2View::TZLKangoKiroku2View(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoKiroku2View::~TZLKangoKiroku2View() = default;

TZLKangoKiroku2* TZLKangoKiroku2View::Kiroku2(int AIndex) const
{
    return zx::zx_cast<TZLKangoKiroku2>(KangoKiroku2List->Items(AIndex));
}

// Needs the group as well as the event date and ID, and returns null for an event that is not
// listed. The follow-up loads rely on that null to drop surplus rows.
TZLKangoKiroku2* TZLKangoKiroku2View::FindKiroku2(int AUnyoGroupID, TDateTime AEventDate, int AEventID) const
{
    return findByEvent(*KangoKiroku2List, AUnyoGroupID, AEventDate, AEventID);
}

// The last day of the registration window: the chosen date, or today if none is set.
TDateTime TZLKangoKiroku2View::BaseDate() const
{
    return CKijyunDate->IsNull() ? rtl::today() : CKijyunDate->Date();
}

// Adds the filters shared by the list statement and its follow-ups. AEvent and ARows give the
// aliases of the event and record tables, as these differ between the statements. AEventDay is the
// SQL expression tested against the registration window. AWithNames may be true only if the
// statement also has b, d, e and g in the meaning of the list statement.
void TZLKangoKiroku2View::AddConditions(TZXLockingSQL& ASql, BoundValues& AValues, const QString& AEvent,
                                        const QString& ARows, const QString& AEventDay, bool AWithNames) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    const QString a = AEvent + QLatin1Char('.');
    const QString c = ARows + QLatin1Char('.');
    ASql.AddWhere(a + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    ASql.AddWhere(a + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    // Ties each event to its record row; without this join the two tables would multiply.
    joinEventKey(ASql, AEvent, ARows);
    // The benefit and kana filters need the master tables, which the follow-up statements lack.
    // Those statements therefore may return rows of records that are not listed, and their callers
    // skip such rows.
    if (AWithNames && !CKyufuKbn->IsNull())
        ASql.AddWhere(QStringLiteral("g.保険給付区分 = :KyufuKbn"), QStringLiteral("KyufuKbn"), CKyufuKbn);
    if (!CRiyosyaID->IsNull())
        ASql.AddWhere(a + QStringLiteral("利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
    // Finds the person as either main or second visitor, using one bound value in both places. The
    // outer brackets keep the "or" from loosening the other conditions.
    if (isStaffSet(*CHomonsyaID))
        ASql.AddWhere(QStringLiteral("((%1主訪問者ID = :HomonsyaID) or (%1従訪問者ID = :HomonsyaID))").arg(c),
                      QStringLiteral("HomonsyaID"), CHomonsyaID);
    if (isStaffSet(*CMainHomonsyaID))
        ASql.AddWhere(c + QStringLiteral("主訪問者ID = :MainHomonsyaID"), QStringLiteral("MainHomonsyaID"), CMainHomonsyaID);
    if (!CSvcKikanID->IsNull())
        ASql.AddWhere(c + QStringLiteral("サービス機関ID = :SvcKikanID"), QStringLiteral("SvcKikanID"), CSvcKikanID);
    if (AWithNames && !CRiyosyaKana->IsNull()) {
        // A prefix search over family and given kana written together, so ヤマダタ finds ヤマダ タロウ. The
        // text is bound as a value, not written into the SQL.
        AValues.text(ASql, QStringLiteral("RiyosyaKana"), CRiyosyaKana->Text() + QLatin1Char('%'));
        ASql.AddWhereString(QStringLiteral("b.氏名姓カナ || b.氏名名カナ like :RiyosyaKana"));
    }
    if (AWithNames && !CSyokuinKana->IsNull()) {
        AValues.text(ASql, QStringLiteral("SyokuinKana"), CSyokuinKana->Text() + QLatin1Char('%'));
        ASql.AddWhereString(QStringLiteral("((d.職員姓カナ || d.職員名カナ like :SyokuinKana) or "
                                           "(e.職員姓カナ || e.職員名カナ like :SyokuinKana))"));
    }
    bool ok = false;
    // Text that is not a number, zero and negative numbers all mean no window.
    const int days = CRegistDateKbn->Text().toInt(&ok);
    if (ok && days > 0) {
        // The window includes both ends, hence the minus one: 7 days up to day 45000 run from
        // 44994 to 45000, and 1 day is the base date alone.
        AValues.date(ASql, QStringLiteral("RegistFrom"), BaseDate() - (days - 1));
        AValues.date(ASql, QStringLiteral("RegistTo"), BaseDate());
        ASql.AddWhereString(AEventDay + QStringLiteral(" between :RegistFrom and :RegistTo"));
    }
    if (!CKijyunDate->IsNull())
        ASql.AddWhere(c + QStringLiteral("訪問日 = :KijyunDate"), QStringLiteral("KijyunDate"), CKijyunDate);
    if (!CHomonDateRange->FrDate()->IsNull())
        ASql.AddWhere(c + QStringLiteral("訪問日 >= :HomonFrDate"), QStringLiteral("HomonFrDate"), CHomonDateRange->FrDate());
    if (!CHomonDateRange->ToDate()->IsNull())
        ASql.AddWhere(c + QStringLiteral("訪問日 <= :HomonToDate"), QStringLiteral("HomonToDate"), CHomonDateRange->ToDate());
}

// Returns false at the first step that fails, and records read up to then stay in the list. The
// optional steps run only when their flag is set, and each works on the records this statement has
// listed.
bool TZLKangoKiroku2View::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    addRecordTables(sql);
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("f"));
    sql.AddTable(QStringLiteral("BASIC.社会資源マスタ"), QStringLiteral("g"));
    sql.AddField(QStringLiteral("a.利用者ID,a.対象日時,a.イベント日,a.イベントID,b.氏名名,b.氏名姓,c.*"));
    addVisitorNames(sql);
    sql.AddField(QStringLiteral("f.社会資源ＣＤ,g.保険給付区分 給付区分"));
    // Inner joins here and on the next line: a record whose service organisation or social
    // resource has no master row is not listed.
    sql.AddWhereString(QStringLiteral("c.サービス機関ID = f.サービス機関ＣＤ"));
    sql.AddWhereString(QStringLiteral("f.社会資源ＣＤ = g.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("c.訪問日 is not null"));
    AddConditions(sql, values, QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("c.訪問日"), true);
    sql.AddOrderBy(orderOf(COrder->Text()));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZLKangoKiroku2>(KangoKiroku2List->ZXAdd());
        // Gives the record the view's key first; readEvent then replaces the recipient and event
        // parts. The group that FindKiroku2 compares comes from this call.
        record.OpenKeyAssign(&key);
        readEvent(sql, record);
        record.ReadListColumns(sql);
        forgetNoVisitor(*record.MainHomonsyaID);
        forgetNoVisitor(*record.SubHomonsyaID);
        // The key's organisation is taken from the record itself, since the key copied from the
        // view does not describe this particular visit.
        record.ZXOpenKey()->ZXKikanID()->Assign(record.KikanID);
    }
    sql.Fin();
    // Loads each record in full through its own LoadFromDB, one after the other, so the cost grows
    // with the length of the list. The first failure ends the whole load.
    if (CIsLoadXML->Value())
        for (int index = 0; index < KangoKiroku2List->Count(); ++index)
            if (!Kiroku2(index)->LoadFromDB())
                return false;
    if (CIsLoadSanteiList->Value() && !LoadSanteiList())
        return false;
    if (CIsLoadSanteiInfo->Value() && !LoadSanteiInfo())
        return false;
    if (CIsLoadKangoNaiyo->Value() && !LoadKangoNaiyo())
        return false;
    return true;
}

// Collects the records of one recipient, who may have several visits in the list. The pointers
// belong to the list and are valid only as long as it keeps the records. An unknown recipient
// gives an empty vector.
std::vector<TZLKangoKiroku2*> TZLKangoKiroku2View::RecordsOf(const QString& ARiyosyaID) const
{
    std::vector<TZLKangoKiroku2*> found;
    for (int index = 0; index < KangoKiroku2List->Count(); ++index)
        if (TZLKangoKiroku2* record = Kiroku2(index); record->ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID)
            found.push_back(record);
    return found;
}

// Clears what an earlier call left before loading again, because the claim settings are appended
// and would otherwise double. Clearing also empties the certification of a recipient for whom no
// row comes back this time.
bool TZLKangoKiroku2View::LoadSanteiInfo()
{
    for (int index = 0; index < KangoKiroku2List->Count(); ++index) {
        TZLKangoKiroku2& record = *Kiroku2(index);
        record.V_NinteiDateRange->Clear();
        record.V_YokaigoKbn->Clear();
        record.V_SeikyuInfoList->Clear();
    }
    V_AutoJyokenSanteiList->Clear();
    // The three loads run in this order and stop at the first failure, leaving the later parts
    // empty.
    return LoadNintei() && LoadSeikyuInfo() && LoadAutoJyokenSantei();
}

// Gives each listed record the certification of its recipient. With a base date, only
// certifications valid on that day are considered; without one, the highest ＳＥＱＮＯ wins whatever
// its period. Without a recipient filter it reads all recipients, and RecordsOf passes over those
// not listed.
bool TZLKangoKiroku2View::LoadNintei()
{
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.要介護認定情報VIEW"), QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.ＩＤ番号,a.ＳＥＱＮＯ,a.有効期間開始,a.有効期間終了,a.二次要介護区分ＣＤ"));
    if (!CRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("a.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
    if (!CKijyunDate->IsNull()) {
        sql.AddWhere(QStringLiteral("a.実質有効開始日 <= :NinteiFrom"), QStringLiteral("NinteiFrom"), CKijyunDate);
        sql.AddWhere(QStringLiteral("a.有効期間終了 >= :NinteiTo"), QStringLiteral("NinteiTo"), CKijyunDate);
    }
    // The first row of a recipient is its latest certification.
    sql.AddOrderBy(QStringLiteral("a.ＩＤ番号, a.ＳＥＱＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    QString previous;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        // Relies on the sort order. For rows R1/3, R1/2, R2/1 the records of R1 get number 3, the
        // row with 2 is skipped, and R2 gets 1. Sorted otherwise, an older row could win or
        // overwrite.
        if (recipient == previous)
            continue;
        previous = recipient;
        for (TZLKangoKiroku2* record : RecordsOf(recipient)) {
            sql.LoadClass(QStringLiteral("有効期間開始"), record->V_NinteiDateRange->FrDate());
            sql.LoadClass(QStringLiteral("有効期間終了"), record->V_NinteiDateRange->ToDate());
            sql.LoadClass(QStringLiteral("二次要介護区分ＣＤ"), record->V_YokaigoKbn);
        }
    }
    sql.Fin();
    return true;
}

namespace {

// The item master's attributes a claim setting carries: the per-day judgement, the
// calculation method with its day limits and the resource kinds (its own kind, unless
// -1, then those of its list).
void readMasterAttributes(TZXLockingSQL& ASql, TZBRiyosyaSantei& ASantei)
{
    // The column holds a code, and '2' alone counts as yes; an empty value gives false.
    ASantei.V_HiwariHandanUmu->SetValue(ASql.LoadString(QStringLiteral("日割判断有無")) == QLatin1String("2"));
    ASql.LoadClass(QStringLiteral("算定方法"), ASantei.V_SanteiHoho);
    ASql.LoadClass(QStringLiteral("算定下限日数"), ASantei.V_SanteiMinNissu);
    ASql.LoadClass(QStringLiteral("算定上限日数"), ASantei.V_SanteiMaxNissu);
    QStringList kinds;
    const QString kind = ASql.LoadString(QStringLiteral("社会資源種類ＣＤ")).trimmed();
    if (!kind.isEmpty() && kind != QLatin1String("-1"))
        kinds << kind;
    TStringList listed;
    listed.SetCommaText(ASql.LoadString(QStringLiteral("社会資源種類リスト")));
    // Blank entries are dropped but repeats are kept: own kind 13 with the list "13,63" gives 13,
    // 13, 63, and own kind -1 with the same list gives 13, 63.
    for (const QString& entry : listed.Strings())
        if (!entry.trimmed().isEmpty())
            kinds << entry.trimmed();
    ASantei.V_SigenSyuruiList->SetStrings(kinds);
}

// Whether the application period of the alias holds the date.
void addInForce(TZXLockingSQL& ASql, const QString& AAlias, const QString& AName, TZXDate* ADate)
{
    // The bound names are built from AName, so that two periods can be tested in one statement:
    // alias a with Setting gives :SettingFrom and :SettingTo, alias b with Item gives :ItemFrom
    // and :ItemTo. Reusing a name would make them clash.
    ASql.AddWhere(QStringLiteral("%1.適用開始日 <= :%2From").arg(AAlias, AName), AName + QStringLiteral("From"), ADate);
    // The last day still counts as in force, and a missing end date means the period is open.
    ASql.AddWhere(QStringLiteral("(%1.適用終了日 >= :%2To or %1.適用終了日 is null)").arg(AAlias, AName),
                  AName + QStringLiteral("To"), ADate);
}

} // namespace

// Attaches the claim settings of each recipient, together with attributes of the item master, to
// that recipient's records. Each record gets its own setting objects: one setting for a recipient
// with three visits is added three times.
bool TZLKangoKiroku2View::LoadSeikyuInfo()
{
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.RK利用者算定情報"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.社会資源算定項目Ｍ"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("BASIC.社会資源マスタ"), QStringLiteral("c"));
    sql.AddField(QStringLiteral("a.*,b.算定方法,b.算定下限日数,b.算定上限日数,b.月間展開方法,b.社会資源種類ＣＤ,"
                                "b.社会資源種類リスト,b.日割判断有無"));
    sql.AddWhereString(QStringLiteral("a.社会資源ID = b.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("a.算定項目ID = b.算定項目ＣＤ"));
    // In SQL a null is not "different from 8" either, so items without a 基本サービス減算区分 are left out
    // as well.
    sql.AddWhereString(QStringLiteral("b.基本サービス減算区分 <> '8'"));
    sql.AddWhereString(QStringLiteral("a.社会資源ID = c.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("c.サービス分類区分 = '030'"));
    if (!CRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
    if (!CKijyunDate->IsNull()) {
        // The recipient's setting and the master item have separate periods, and both must hold
        // the base date. Without a base date neither is tested.
        addInForce(sql, QStringLiteral("a"), QStringLiteral("Setting"), CKijyunDate);
        addInForce(sql, QStringLiteral("b"), QStringLiteral("Item"), CKijyunDate);
    }
    // This order decides the order within V_SeikyuInfoList, as rows are appended as they come.
    // Within a resource, higher サービス機関ID values precede lower ones.
    sql.AddOrderBy(QStringLiteral("a.利用者ID, a.社会資源ID, a.サービス機関ID desc, a.算定項目ID, a.適用開始日"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        for (TZLKangoKiroku2* record : RecordsOf(sql.LoadString(QStringLiteral("利用者ID")))) {
            // The inner loop reads the same row again for each record; sql.Next() moves on only
            // after all of the recipient's records have their copy.
            auto& santei = *zx::zx_cast<TZBRiyosyaSantei>(record->V_SeikyuInfoList->ZXAdd());
            santei.OpenKeyAssign(record->ZXOpenKey());
            sql.LoadClass(QStringLiteral("社会資源ID"), santei.SigenID);
            sql.LoadClass(QStringLiteral("サービス機関ID"), santei.SvcKikanID);
            sql.LoadClass(QStringLiteral("算定項目ID"), santei.SanteiID);
            sql.LoadClass(QStringLiteral("適用開始日"), santei.TekiyoDateRange->FrDate());
            sql.LoadClass(QStringLiteral("適用終了日"), santei.TekiyoDateRange->ToDate());
            sql.LoadClass(QStringLiteral("算定区分"), santei.SanteiKbn);
            sql.LoadClass(QStringLiteral("システム区分"), santei.SystemKbn);
            sql.LoadClass(QStringLiteral("起算日"), santei.KisanDate);
            sql.LoadClass(QStringLiteral("使用区分"), santei.SiyoKbn);
            santei.NotSanteiTukiKasan->SetValue(sql.LoadString(QStringLiteral("月加算算定不可")) == QLatin1String("2"));
            sql.LoadClass(QStringLiteral("月間展開方法"), santei.V_GekkanTenkaiHoho);
            readMasterAttributes(sql, santei);
        }
    sql.Fin();
    return true;
}

// Loads master items with 算定区分 4 as settings of the view itself. They depend on no recipient, so
// they are kept once in V_AutoJyokenSanteiList and not on each record.
bool TZLKangoKiroku2View::LoadAutoJyokenSantei()
{
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.社会資源算定項目Ｍ"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.社会資源マスタ"), QStringLiteral("c"));
    sql.AddField(QStringLiteral("a.*"));
    sql.AddWhereString(QStringLiteral("a.算定区分 = 4"));
    sql.AddWhereString(QStringLiteral("a.社会資源ＣＤ = c.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("c.サービス分類区分 = '030'"));
    if (!CKijyunDate->IsNull())
        addInForce(sql, QStringLiteral("a"), QStringLiteral("Item"), CKijyunDate);
    sql.AddOrderBy(QStringLiteral("a.社会資源ＣＤ, a.算定項目ＣＤ, a.適用開始日"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& santei = *zx::zx_cast<TZBRiyosyaSantei>(V_AutoJyokenSanteiList->ZXAdd());
        // There is no record to take a key from, so the setting gets the view's key.
        santei.OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), santei.SigenID);
        // The item master has no column for these setting fields, so fixed values fill them: -1
        // here for the organisation, and the system and use codes below.
        santei.SvcKikanID->SetNumber(-1);
        sql.LoadClass(QStringLiteral("算定項目ＣＤ"), santei.SanteiID);
        sql.LoadClass(QStringLiteral("適用開始日"), santei.TekiyoDateRange->FrDate());
        sql.LoadClass(QStringLiteral("適用終了日"), santei.TekiyoDateRange->ToDate());
        sql.LoadClass(QStringLiteral("算定区分"), santei.SanteiKbn);
        santei.SystemKbn->SetNumber(1);
        santei.SiyoKbn->SetText(QStringLiteral("2"));
        // Copies the start date loaded just above, so it has to stay after that load.
        santei.V_TekiyoFrDate->Assign(santei.TekiyoDateRange->FrDate());
        sql.LoadClass(QStringLiteral("基本サービス減算区分"), santei.V_GenzanKbn);
        readMasterAttributes(sql, santei);
    }
    sql.Fin();
    return true;
}

// Attaches the calculation items to the listed records. Here d is the item table and not the main
// visitor, which is why the conditions are added without names.
bool TZLKangoKiroku2View::LoadSanteiList()
{
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kEvents, QStringLiteral("a"));
    sql.AddTable(kRecords, QStringLiteral("c"));
    sql.AddTable(QStringLiteral("KANGO.HK記録書2算定項目"), QStringLiteral("d"));
    sql.AddField(QStringLiteral("a.運用グループID,a.イベント日,a.イベントID,d.算定項目ＣＤ"));
    joinEventKey(sql, QStringLiteral("c"), QStringLiteral("d"));
    // The window tests the day of the event's 対象日時, with the time cut off by trunc; the list
    // statement tests the visit date instead.
    AddConditions(sql, values, QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("trunc(a.対象日時)"), false);
    sql.AddOrderBy(QStringLiteral("a.利用者ID, a.対象日時, d.算定項目ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    // Rows arrive by item code within an event, so the record receives its items in that order. A
    // row whose record the name or benefit filters kept out of the list finds nothing and is
    // passed over.
    for (; !sql.GetEOF(); sql.Next())
        if (TZLKangoKiroku2* record =
                FindKiroku2(sql.LoadInteger(QStringLiteral("運用グループID")), sql.LoadDateTime(QStringLiteral("イベント日")),
                            sql.LoadInteger(QStringLiteral("イベントID"))))
            record->AddSanteiKomoku(QString::number(sql.LoadInteger(QStringLiteral("算定項目ＣＤ"))));
    sql.Fin();
    return true;
}

// Attaches the recorded care values to the listed records and shows each as the name of its list
// entry. In this statement b is the event and e the record row, unlike in the other loads.
bool TZLKangoKiroku2View::LoadKangoNaiyo()
{
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("KANGO.HK記録書2記録値"), QStringLiteral("a"));
    sql.AddTable(kEvents, QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("d"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目リスト内容"), QStringLiteral("f"));
    sql.AddTable(kRecords, QStringLiteral("e"));
    sql.AddField(QStringLiteral("a.*,b.利用者ID,b.対象日時,d.記録数区分 項目記録数区分,d.コンポーネントID,d.小数点桁数,f.汎用項目リスト名"));
    joinEventKey(sql, QStringLiteral("a"), QStringLiteral("e"));
    sql.AddWhereString(QStringLiteral("b.運用グループID = c.運用ID"));
    sql.AddWhereString(QStringLiteral("b.運用事業ID = c.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.ケア記録項目ID = c.ケア記録項目ID"));
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = d.汎用項目ID"));
    // The list entry is matched by item and by value together, so an equal list ID under another
    // item cannot supply the name.
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = f.汎用項目ID"));
    // The stored value is text and the list ID is converted to match it. A value that is not the
    // ID of an entry of its item has no partner and is left out of the result.
    sql.AddWhereString(QStringLiteral("a.記録値TEXT = to_char(f.汎用項目リストID)"));
    AddConditions(sql, values, QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("trunc(b.対象日時)"), false);
    if (!CKirokuKbn->IsNull())
        sql.AddWhere(QStringLiteral("a.記録区分 = :KirokuKbn"), QStringLiteral("KirokuKbn"), CKirokuKbn);
    sql.AddOrderBy(QStringLiteral("b.利用者ID, b.対象日時, a.記録区分, a.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZLKangoKiroku2* record = FindKiroku2(sql.LoadInteger(QStringLiteral("運用グループID")),
                                              sql.LoadDateTime(QStringLiteral("イベント日")),
                                              sql.LoadInteger(QStringLiteral("イベントID")));
        if (record == nullptr)
            continue;
        record->ReadValueRow(sql);
        // This choice has to agree with the list ReadValueRow puts the value in: '2' goes to
        // JissiKangoNaiyoList, anything else to KanjyaJyotaiList.
        TZXList& list = sql.LoadString(QStringLiteral("記録区分")) == QLatin1String("2")
                            ? static_cast<TZXList&>(*record->JissiKangoNaiyoList)
                            : static_cast<TZXList&>(*record->KanjyaJyotaiList);
        // Takes the last entry as the one ReadValueRow has just appended. If that method put new
        // values elsewhere in the list, the name would land on the wrong value.
        auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(list.Items(list.Count() - 1));
        value->V_Value->SetText(sql.LoadString(QStringLiteral("汎用項目リスト名")));
    }
    sql.Fin();
    return true;
}

// ---- Counts of the month

TZLKangoKiroku2SyukeiCnt* TZLKangoKiroku2View::FindSyukeiCnt(TDateTime ADate) const
{
    for (int index = 0; index < SyukeiCntList->Count(); ++index) {
        auto* count = zx::zx_cast<TZLKangoKiroku2SyukeiCnt>(SyukeiCntList->Items(index));
        // Compares the day numbers exactly, so ADate has to be a whole date without a time.
        if (count->Date() == ADate)
            return count;
    }
    return nullptr;
}

// Finds the day's count or appends a new one, which lets the person and visit statements add to
// the same object. New days go to the end, so the list may be out of date order until it is
// sorted.
TZLKangoKiroku2SyukeiCnt& TZLKangoKiroku2View::SyukeiCntOf(TDateTime ADate)
{
    if (TZLKangoKiroku2SyukeiCnt* found = FindSyukeiCnt(ADate))
        return *found;
    auto& count = *zx::zx_cast<TZLKangoKiroku2SyukeiCnt>(SyukeiCntList->ZXAdd());
    count.SetDate(ADate);
    return count;
}

// Builds the daily counts for the month of the key's date; any day of the month will do. Mode 1
// counts by status, modes 2 and 3 count persons and visits with running totals. Any other mode
// leaves the list empty and still succeeds.
bool TZLKangoKiroku2View::LoadSyukeiCnt()
{
    SyukeiCntList->Clear();
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->Date();
    const TDateTime from = firstOfMonth(month);
    const TDateTime to = lastOfMonth(month);
    const QString mode = CDispCalender->Text();
    if (mode == QLatin1String("1"))
        return CountStatuses(from, to);
    if (mode != QLatin1String("2") && mode != QLatin1String("3"))
        return true;
    // Mode 2 counts visits with status 1, 2 or 3, mode 3 those with 2 or 4.
    const QString statuses = mode == QLatin1String("2") ? QStringLiteral("('1','2','3')") : QStringLiteral("('2','4')");
    if (!CountPersons(from, to, statuses) || !CountVisits(from, to, statuses))
        return false;
    // CountVisits may append days that CountPersons did not find. First visits on days 3 and 10
    // and visits on 3, 5 and 10 leave the order 3, 10, 5, which would spoil the running totals.
    SyukeiCntList->SortItems([](const TObject* A, const TObject* B) {
        return static_cast<const TZLKangoKiroku2SyukeiCnt*>(A)->Date() < static_cast<const TZLKangoKiroku2SyukeiCnt*>(B)->Date();
    });
    int visits = 0;
    int persons = 0;
    for (int index = 0; index < SyukeiCntList->Count(); ++index) {
        auto* count = zx::zx_cast<TZLKangoKiroku2SyukeiCnt>(SyukeiCntList->Items(index));
        // With 2, 1 and 4 visits on three days the totals are 2, 3 and 7; with 1, 0 and 2 new
        // persons they are 1, 1 and 3. The person total is a true head count because CountPersons
        // enters each recipient on one day only.
        visits += count->KaisuCnt->Number();
        persons += count->JituNinzuCnt->Number();
        count->RuikeiKaisuCnt->SetNumber(visits);
        count->RuikeiJituNinzuCnt->SetNumber(persons);
    }
    return true;
}

namespace {

// The month's records of the key's group and business: a the record, b the event, c the
// recipient.
void monthTables(TZXLockingSQL& ASql, BoundValues& AValues, const TZXOpenKey& AKey, TDateTime AFrom, TDateTime ATo,
                 const QString& ASuffix)
{
    ASql.AddTable(kRecords, QStringLiteral("a"));
    ASql.AddTable(kEvents, QStringLiteral("b"));
    ASql.AddTable(kRecipients, QStringLiteral("c"));
    joinEventKey(ASql, QStringLiteral("b"), QStringLiteral("a"));
    ASql.AddWhereString(QStringLiteral("b.利用者ID = c.ＩＤ番号"));
    // The suffix becomes part of each bound name and of the matching condition below; the two must
    // stay the same, or a name in the SQL has no value.
    AValues.number(ASql, QStringLiteral("MonthGroup") + ASuffix, AKey.ZXUnyoGroupID()->Number());
    AValues.number(ASql, QStringLiteral("MonthProject") + ASuffix, AKey.ZXUnyoProjectID()->Number());
    AValues.date(ASql, QStringLiteral("MonthFrom") + ASuffix, AFrom);
    AValues.date(ASql, QStringLiteral("MonthTo") + ASuffix, ATo);
    // Both ends of the range are included. Records without a visit date fail the test and are not
    // counted.
    ASql.AddWhereString(QStringLiteral("a.運用グループID = :MonthGroup%1 and b.運用事業ID = :MonthProject%1 and "
                                       "a.訪問日 between :MonthFrom%1 and :MonthTo%1")
                            .arg(ASuffix));
}

} // namespace

// Counts each day's visits by status in a single statement. As it is already sorted by date,
// LoadSyukeiCnt returns without sorting, and running totals are not formed.
bool TZLKangoKiroku2View::CountStatuses(TDateTime AFrom, TDateTime ATo)
{
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    monthTables(sql, values, *ZXOpenKey(), AFrom, ATo, QString());
    sql.AddField(QStringLiteral("a.訪問日"));
    // decode gives null for the rows to leave out, and count skips nulls. A day with statuses 1,
    // 2, 2, 3, 4 gives 4 planned, 1 cancelled, 2 done and 1 unplanned, so done and cancelled
    // visits are part of the planned figure too.
    sql.AddField(QStringLiteral("count(decode(a.実施状況,'4',null,a.訪問日)) 予定回数"));
    sql.AddField(QStringLiteral("count(decode(a.実施状況,'3',a.訪問日,null)) キャンセル回数"));
    sql.AddField(QStringLiteral("count(decode(a.実施状況,'2',a.訪問日,null)) 実績回数"));
    sql.AddField(QStringLiteral("count(decode(a.実施状況,'4',a.訪問日,null)) 予定外回数"));
    return CountByDay(sql, [](TZXLockingSQL& ARow, TZLKangoKiroku2SyukeiCnt& ACount) {
        ARow.LoadClass(QStringLiteral("予定回数"), ACount.YoteiCnt);
        ARow.LoadClass(QStringLiteral("キャンセル回数"), ACount.CancelCnt);
        ARow.LoadClass(QStringLiteral("実績回数"), ACount.JissekiCnt);
        ARow.LoadClass(QStringLiteral("予定外回数"), ACount.YoteiGaiCnt);
    });
}

bool TZLKangoKiroku2View::CountPersons(TDateTime AFrom, TDateTime ATo, const QString& AStatuses)
{
    // Each recipient counts once, on the first visit date of the month.
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    const TZXOpenKey& key = *ZXOpenKey();
    values.number(sql, QStringLiteral("FirstGroup"), key.ZXUnyoGroupID()->Number());
    values.number(sql, QStringLiteral("FirstProject"), key.ZXUnyoProjectID()->Number());
    values.date(sql, QStringLiteral("FirstFrom"), AFrom);
    values.date(sql, QStringLiteral("FirstTo"), ATo);
    // The status test lies inside the subselect, so the first date is the first visit with a
    // wanted status. In mode 2, a recipient with status 4 on day 3 and status 2 on day 5 counts on
    // day 5. AStatuses goes into the SQL text as it stands, so it must be one of the fixed lists
    // from LoadSyukeiCnt.
    sql.AddTable(QStringLiteral("(select b.利用者ID, min(a.訪問日) 訪問日 from KANGO.HK訪問看護記録書2 a, "
                                "GROUPWARE.REイベント記録 b, BASIC.要介護者マスタ c where a.運用グループID = b.運用グループID "
                                "and a.イベント日 = b.イベント日 and a.イベントID = b.イベントID and b.利用者ID = c.ＩＤ番号 and "
                                "a.運用グループID = :FirstGroup and b.運用事業ID = :FirstProject and a.訪問日 between "
                                ":FirstFrom and :FirstTo and a.実施状況 in ") +
                     AStatuses + QStringLiteral(" group by b.利用者ID)"),
                 QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.訪問日,count(distinct a.利用者ID) 実人数"));
    sql.AddWhereString(QStringLiteral("a.訪問日 is not null"));
    return CountByDay(sql, [](TZXLockingSQL& ARow, TZLKangoKiroku2SyukeiCnt& ACount) {
        ACount.JituNinzuCnt->SetNumber(ACount.JituNinzuCnt->Number() + ARow.LoadInteger(QStringLiteral("実人数")));
    });
}

// Counts each visit, not each person, so a recipient visited twice on a day adds 2. It uses the
// same statuses as CountPersons, which keeps the two figures comparable.
bool TZLKangoKiroku2View::CountVisits(TDateTime AFrom, TDateTime ATo, const QString& AStatuses)
{
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    monthTables(sql, values, *ZXOpenKey(), AFrom, ATo, QString());
    sql.AddField(QStringLiteral("a.訪問日,count(a.訪問日) 回数"));
    sql.AddWhereString(QStringLiteral(" a.実施状況 in ") + AStatuses);
    return CountByDay(sql, [](TZXLockingSQL& ARow, TZLKangoKiroku2SyukeiCnt& ACount) {
        ACount.KaisuCnt->SetNumber(ACount.KaisuCnt->Number() + ARow.LoadInteger(QStringLiteral("回数")));
    });
}

// Completes and runs a statement the caller has prepared: alias a has to offer 訪問日, and the caller
// adds the counted columns and passes a function that stores them. Days without rows get no count
// object, so FindSyukeiCnt returns null for them.
bool TZLKangoKiroku2View::CountByDay(TZXLockingSQL& ASql,
                                     const std::function<void(TZXLockingSQL&, TZLKangoKiroku2SyukeiCnt&)>& ARead)
{
    ASql.AddGroupBy(QStringLiteral("a.訪問日"));
    ASql.AddOrderBy(QStringLiteral("a.訪問日"));
    ASql.Run();
    if (ASql.Error())
        return false;
    for (; !ASql.GetEOF(); ASql.Next())
        ARead(ASql, SyukeiCntOf(ASql.LoadDateTime(QStringLiteral("訪問日"))));
    ASql.Fin();
    return true;
}

// ---- History

TZLKangoKiroku2Rireki::TZLKangoKiroku2Rireki(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoKiroku2* TZLKangoKiroku2Rireki::Rireki(int AIndex) const
{
    return zx::zx_cast<TZLKangoKiroku2>(Kiroku2RirekiList->Items(AIndex));
}

// The group is left open with -1, since the statement has already limited the history to the group
// of the key.
TZLKangoKiroku2* TZLKangoKiroku2Rireki::FindRireki(TDateTime AEventDate, int AEventID) const
{
    return findByEvent(*Kiroku2RirekiList, -1, AEventDate, AEventID);
}

// Adds the filters common to both history statements, which therefore must use a for the events
// and c for the records. AFrom belongs to the caller because the statement is given its address
// and runs after this method has returned.
void TZLKangoKiroku2Rireki::AddConditions(TZXLockingSQL& ASql, TZXDate& AFrom) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    ASql.AddWhere(QStringLiteral("a.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    ASql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    ASql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    joinEventKey(ASql, QStringLiteral("a"), QStringLiteral("c"));
    ASql.AddWhereString(QStringLiteral("c.訪問日 is not null"));
    if (!CHomonDateRange->FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("c.訪問日 >= :HomonFrDate"), QStringLiteral("HomonFrDate"), CHomonDateRange->FrDate());
    if (!CHomonDateRange->ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("c.訪問日 <= :HomonToDate"), QStringLiteral("HomonToDate"), CHomonDateRange->ToDate());
    bool ok = false;
    const int days = CRegistDateKbn->Text().toInt(&ok);
    if (ok && days > 0) {
        TDateTime base = CKijyunDate->IsNull() ? rtl::today() : CKijyunDate->Date();
        // For 30 days and base day 45000 the history starts at 44971. Unlike the project list
        // there is no upper end, so visits planned after the base date stay in.
        const TDateTime from = base - (days - 1);
        AFrom.SetDate(from > base ? base : from);
        ASql.AddWhere(QStringLiteral("c.訪問日 >= :RegistFrom"), QStringLiteral("RegistFrom"), &AFrom);
    }
}

// Loads the visits of the key's recipient. The calculation items are always loaded here, and have
// to be in place before records are repeated.
bool TZLKangoKiroku2Rireki::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXDate from;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    addRecordTables(sql);
    // Group and project are tested inside the subselect. Tested outside, they would undo the outer
    // join and drop every visit that has no row in this table.
    sql.AddTable(QStringLiteral("(select * from KANGO.HK職員別訪問記録 where 運用グループID = :StaffGroupID and "
                                "運用事業ID = :StaffProjectID)"),
                 QStringLiteral("f"));
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("g"));
    sql.AddField(QStringLiteral("a.利用者ID,a.対象日時,a.イベント日,a.イベントID,a.バージョン番号,b.氏名名,b.氏名姓,c.*"));
    addVisitorNames(sql);
    sql.AddField(QStringLiteral("f.承認区分,g.社会資源ＣＤ"));
    // These two values belong to the names inside the subselect, so they are bound without adding
    // a condition to the outer statement.
    sql.AddWhereParam(QStringLiteral("StaffGroupID"), key.ZXUnyoGroupID());
    sql.AddWhereParam(QStringLiteral("StaffProjectID"), key.ZXUnyoProjectID());
    sql.AddWhereString(QStringLiteral("c.主訪問者ID = f.職員ID(+)"));
    sql.AddWhereString(QStringLiteral("c.訪問日 = f.日付(+)"));
    // An outer join, unlike in the project list: a visit whose organisation is not in the master
    // stays in the history.
    sql.AddWhereString(QStringLiteral("c.サービス機関ID = g.サービス機関ＣＤ(+)"));
    AddConditions(sql, from);
    // Code 1 sorts by visit date and start time, oldest first; anything else shows the newest
    // event first.
    sql.AddOrderBy(COrder->Text() == QLatin1String("1") ? QStringLiteral("c.訪問日, c.開始時間, c.終了時間")
                                                        : QStringLiteral("a.対象日時 DESC, c.終了時間"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZLKangoKiroku2>(Kiroku2RirekiList->ZXAdd());
        record.OpenKeyAssign(&key);
        readEvent(sql, record);
        record.ReadListColumns(sql, false);
        forgetNoVisitor(*record.MainHomonsyaID);
        forgetNoVisitor(*record.SubHomonsyaID);
        sql.LoadClass(QStringLiteral("承認区分"), record.V_SyoninKbn);
        sql.LoadClass(QStringLiteral("バージョン番号"), record.ZXOpenKey()->ZXEnvVersion());
    }
    sql.Fin();
    // Has to come before the repetition: FindRireki returns the first match only, so items loaded
    // later would reach the original and not its copies.
    if (!LoadSanteiItems())
        return false;
    if (CSanteiCntAdd->Value())
        RepeatCountedUnits();
    return true;
}

// Attaches calculation items to the history with the same conditions as the list statement, so
// that its rows belong to the records just loaded. A row that still finds no record is passed
// over.
bool TZLKangoKiroku2Rireki::LoadSanteiItems()
{
    TZXDate from;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kEvents, QStringLiteral("a"));
    sql.AddTable(kRecords, QStringLiteral("c"));
    sql.AddTable(QStringLiteral("KANGO.HK記録書2算定項目"), QStringLiteral("h"));
    sql.AddField(QStringLiteral("a.イベント日,a.イベントID,h.算定項目ＣＤ"));
    joinEventKey(sql, QStringLiteral("c"), QStringLiteral("h"));
    AddConditions(sql, from);
    sql.AddOrderBy(QStringLiteral("a.対象日時, h.算定項目ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        if (TZLKangoKiroku2* record =
                FindRireki(sql.LoadDateTime(QStringLiteral("イベント日")), sql.LoadInteger(QStringLiteral("イベントID"))))
            record->AddSanteiKomoku(QString::number(sql.LoadInteger(QStringLiteral("算定項目ＣＤ"))));
    sql.Fin();
    return true;
}

// Lists a visit once for each unit it counts for. A visit with a unit count of 3 gets two copies
// directly after it, one with 1 or less gets none.
void TZLKangoKiroku2Rireki::RepeatCountedUnits()
{
    // Runs from the end, because the copies go in behind the current record. Going forward, the
    // loop would meet the copies and repeat them again.
    for (int index = Kiroku2RirekiList->Count() - 1; index >= 0; --index) {
        TZLKangoKiroku2* record = Rireki(index);
        // The time is set before the unit count is read, and before Assign, so that the copies
        // start from the updated record.
        record->SetKaigoHknTime();
        for (int copy = 1; copy < record->UnitCount(); ++copy) {
            auto& repeated = *zx::zx_cast<TZLKangoKiroku2>(Kiroku2RirekiList->ZXInsert(index + 1));
            repeated.Assign(record);
        }
    }
}

// ---- Candidate records from the monthly schedule

namespace {

// The organisations of the key's operation project; none without a host, a project or
// a list.
QStringList projectOrganisations(const TZXOpenKey& AKey)
{
    if (gFuncParam == nullptr)
        return {};
    const TZXUnyoGroupCtrl* groups = nullptr;
    // Fetching the groups may throw. The error ends here with an empty list, so a candidate load
    // goes on without codes to filter by.
    try {
        groups = gFuncParam->UnyoGroupCtrl();
    } catch (const zx::Error&) {
        return {};  // the operation groups did not load: the host showed why
    }
    const TZXUnyoProject* project =
        groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                          : nullptr;
    if (project == nullptr)
        return {};
    QStringList codes;
    // Codes are trimmed and blank lines skipped, so " 101 " becomes "101".
    for (const QString& line : project->KikanList()->Strings())
        if (!line.trimmed().isEmpty())
            codes << line.trimmed();
    return codes;
}

} // namespace

// Loads by date with the base date alone. The result is true whatever the load returned;
// LoadGekkanEx passes the outcome on.
bool TZLKangoKiroku2View::LoadGekkan()
{
    LoadGekkanRows(TZKGekkanViewRs::pmDate, false);
    return true;
}

// Lets the caller choose the period mode and adds the date range of the view's key to the search.
bool TZLKangoKiroku2View::LoadGekkanEx(int AMode)
{
    return LoadGekkanRows(AMode, true);
}

// Appends one candidate record for each planned row of the monthly schedule. The list is not
// cleared, so the candidates join whatever it already holds.
bool TZLKangoKiroku2View::LoadGekkanRows(int AMode, bool AWithRange)
{
    TZKGekkanViewRs rows;
    rows.PeriodMode = AMode;
    rows.SetMaster(FMaster);
    const TZXOpenKey& key = *ZXOpenKey();
    rows.OpenKeyAssign(&key);
    rows.SvcKikanFilter->SetStrings(projectOrganisations(key));
    // Set after OpenKeyAssign, which would otherwise put the view's own key over the base date.
    rows.ZXOpenKey()->ZXDate()->Assign(CKijyunDate);
    if (AWithRange)
        rows.ZXOpenKey()->ZXDateRange()->Assign(key.ZXDateRange());
    // The result is kept until the end: rows that did arrive are still turned into records when
    // the load reports failure.
    const bool loaded = rows.LoadFromDB();
    // Uses the view's own master if there is one, else that of the host. Both may be missing; the
    // format is then derived from an empty benefit code.
    const TMasterInfo* master = FMaster != nullptr ? FMaster : nursingrecords::hostMaster();
    for (int index = 0; index < rows.Rows->Count(); ++index) {
        const TZKGekkanTime& row = *rows.Row(index);
        if (row.IsUnplanned())
            continue;
        auto& record = *zx::zx_cast<TZLKangoKiroku2>(KangoKiroku2List->ZXAdd());
        record.OpenKeyAssign(&key);
        // A candidate has no event yet, so the event date and ID that came with the view's key are
        // removed. Left in place, they would make the candidate look like an existing event to
        // FindKiroku2.
        record.ZXOpenKey()->ZXEventDate()->Clear();
        record.ZXOpenKey()->ZXEventID()->Clear();
        record.ZXOpenKey()->ZXRiyosyaID()->Assign(row.ZXOpenKey()->ZXRiyosyaID());
        const int kind = TCarecalcHknTime::KindNumber(row.KaigoNaiyoKbn());
        QString format;
        TZLKangoKiroku2::GetSyosikiKbn(master != nullptr ? master->GetHokenKyufuKbn(row.GetSigenCD()) : QString(), kind,
                                       format);
        record.SyosikiKbn->SetText(format);
        record.HomonDate->SetDate(row.ZXTimePattern()->BaseDate()->Date());
        record.ServiceStatus->Assign(row.ServiceStatus());
        record.KikanID->Assign(row.ZXOpenKey()->ZXKikanID());
        record.KaigoNaiyoKbn->SetNumberText(row.KaigoNaiyoKbn()->Text());
        // The row's ZXTimeRange goes to HomonTimeRangeY and its ZXTimeRangeJ to HomonTimeRange;
        // swapping them would exchange the two times of the visit.
        record.HomonTimeRangeY->Assign(row.ZXTimeRange());
        record.HomonTimeRange->Assign(row.ZXTimeRangeJ());
        // The Gekkan_ fields keep what identifies the schedule row. ExistsGekkan compares them, so
        // a new identifying field has to be added in both places.
        record.Gekkan_SigenID->SetNumber(row.GetSigenCD());
        record.Gekkan_SigenSyuruiID->SetNumberText(row.KaigoNaiyoKbn()->Text());
        record.Gekkan_StartTime->Assign(row.ZXTimeRange()->FrTime());
        record.Gekkan_JissiSigenSyuruiID->SetNumberText(row.KaigoNaiyoKbnJ()->Text());
        record.Gekkan_StartTimeEdaNO->Assign(row.StartTimeEdaNO());
    }
    return loaded;
}

// Tells whether a schedule row is already in the list. Recipient, date, resource, both kinds,
// start time and branch number all have to match, so two rows that differ only in the branch
// number count as different.
bool TZLKangoKiroku2View::ExistsGekkan(const QString& ARiyosyaID, TDateTime ADate, int ASigenID, int ASigenSyuruiID,
                                       const QString& AStartTime, int AJissiSigenSyuruiID, int AEdaNO) const
{
    // The text is converted once so that the start times are compared as values and not by their
    // spelling.
    TZXTime start;
    start.SetTime(AStartTime);
    for (int index = 0; index < KangoKiroku2List->Count(); ++index) {
        const TZLKangoKiroku2& r = *Kiroku2(index);
        if (r.ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID && r.HomonDate->Date() == ADate &&
            r.Gekkan_SigenID->Number() == ASigenID && r.Gekkan_SigenSyuruiID->Number() == ASigenSyuruiID &&
            r.Gekkan_StartTime->Value() == start.Value() && r.Gekkan_JissiSigenSyuruiID->Number() == AJissiSigenSyuruiID &&
            r.Gekkan_StartTimeEdaNO->Number() == AEdaNO)
            return true;
    }
    return false;
}
