/*
 * Stores one staff member's day through shared statement helpers and builds a day's staff list in
 * stages. A record maps itself to columns once, in rowKey and rowColumns, and loading, saving,
 * deleting and the record guard work from those lists. For the list view, the staff query creates
 * the records; the later queries add none and fill in those found by staff or user ID, so the
 * staff query has to come first. The cut to managed staff comes last, when the records are filled.
 */
#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "modules/nursing/records/RecordStatements.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

ZX_REGISTER_CLASS(TZLSyokuinHomonKiroku, TZXBasic)
ZX_REGISTER_CLASS(TZLSyokuinHomonKirokuListView, TZXBasic)

using namespace nursingrecords;

namespace {

// Used by the single-row statements, the record guard, the approval lookup and the day query
// alike.
const QString kTable = QStringLiteral("KANGO.HK職員別訪問記録");
constexpr int kNeverListed = 9999999;
const QString kManagedStaffOnly = QStringLiteral("3");

// Pairs the key columns with the record's own field objects, not with copies of their values.
// Group and business come from the open key, staff and day from the record.
movements::KeyColumns rowKey(const TZLSyokuinHomonKiroku& ARecord)
{
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    return {{QStringLiteral("運用グループID"), key.ZXUnyoGroupID()},
            {QStringLiteral("運用事業ID"), key.ZXUnyoProjectID()},
            {QStringLiteral("職員ID"), ARecord.SyokuinID},
            {QStringLiteral("日付"), ARecord.HomonDate}};
}

// The same pairs are written by SaveToDB and filled by LoadFromDB and LoadDayRows, so a column
// added here takes part in all three. The V_ members are not stored in this table.
movements::Columns rowColumns(const TZLSyokuinHomonKiroku& ARecord)
{
    return {{QStringLiteral("備考"), ARecord.Biko},
            {QStringLiteral("承認区分"), ARecord.SyoninKbn},
            {QStringLiteral("承認前区分"), ARecord.SyoninMaeKbn}};
}

// Binds the fixed parameter names UnyoGroupID and UnyoProjectID, so a statement takes it for one
// alias, and both columns must belong to that alias's table.
void addBusiness(TZXLockingSQL& ASql, const TZXOpenKey& AKey, const QString& AAlias)
{
    ASql.AddWhere(AAlias + QStringLiteral(".運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                  AKey.ZXUnyoGroupID());
    ASql.AddWhere(AAlias + QStringLiteral(".運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                  AKey.ZXUnyoProjectID());
}

// The managed staff of the logged-in user; none outside a host.
QStringList managedStaff()
{
    // With any link of this chain absent the list is empty, and KeepManagedStaff then leaves no
    // staff at all.
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return {};
    return gFuncParam->clMenu->User()->UserConfig()->KanriSyokuinList()->Strings();
}

} // namespace

// The member initialisers have run before this body, so rowKey can already reach SyokuinID and
// HomonDate.
TZLSyokuinHomonKiroku::TZLSyokuinHomonKiroku(TObject* AOwner) : TZXBasic(AOwner)
{
    // The row has no update stamps: it is compared as stored.
    TZXGuardedRows rows{kTable, {}};
    const movements::KeyColumns key = rowKey(*this);
    // The guard gets a lookup per key column, not a field fixed here: rowKey is built anew at each
    // call. The lookups hold this, so they are valid as long as the record lives.
    for (std::size_t index = 0; index < key.size(); ++index)
        rows.Key.emplace_back(key[index].name, [this, index] { return rowKey(*this)[index].field; });
    SetRecordGuard(TZXRecordGuard::Compared(std::move(rows)));
}

// The base class goes first; if it fails, the row is not read and the result is false.
bool TZLSyokuinHomonKiroku::LoadFromDB()
{
    return TZXBasic::LoadFromDB() && movements::selectRow(kTable, rowKey(*this), rowColumns(*this));
}

bool TZLSyokuinHomonKiroku::SaveToDB()
{
    return TZXBasic::SaveToDB() && movements::insertRow(kTable, rowKey(*this) + rowColumns(*this));
}

bool TZLSyokuinHomonKiroku::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(kTable, rowKey(*this));
}

TZLSyokuinHomonKirokuListView::TZLSyokuinHomonKirokuListView(TObject* AOwner) : TZXBasic(AOwner)
{
    CKijyunDate->SetCurDate();
}

TZLSyokuinHomonKiroku* TZLSyokuinHomonKirokuListView::Kiroku(int AIndex) const
{
    return zx::zx_cast<TZLSyokuinHomonKiroku>(SyokuinHomonKirokuList->Items(AIndex));
}

// Returns the first match in list order. A null staff ID is passed over explicitly, so whatever
// Number() gives for it cannot match an ID asked for.
TZLSyokuinHomonKiroku* TZLSyokuinHomonKirokuListView::FindSyokuin(int ASyokuinID) const
{
    for (int index = 0; index < SyokuinHomonKirokuList->Count(); ++index)
        if (Kiroku(index)->SyokuinID->Number() == ASyokuinID && !Kiroku(index)->SyokuinID->IsNull())
            return Kiroku(index);
    return nullptr;
}

// Matches the user ID in the record's own key, which LoadStaff sets from the user table; it is not
// the staff ID.
TZLSyokuinHomonKiroku* TZLSyokuinHomonKirokuListView::FindByUser(int AUserID) const
{
    for (int index = 0; index < SyokuinHomonKirokuList->Count(); ++index)
        if (Kiroku(index)->ZXOpenKey()->ZXUserID()->Number() == AUserID)
            return Kiroku(index);
    return nullptr;
}

bool TZLSyokuinHomonKirokuListView::GetSyoninKbn(const TZXBasic& AKeyOwner, int ASyokuinID, TDateTime ADate,
                                                 QString& AText)
{
    // Cleared before anything can fail, so both the error return and a day without a row leave the
    // text empty.
    AText.clear();
    TZXDate date;
    // The conditions take field objects, so the plain arguments are wrapped in locals that live
    // until the statement has run.
    date.SetDate(ADate);
    TZXNumber staff;
    staff.SetNumber(ASyokuinID);
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kTable, QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.承認区分"));
    addBusiness(sql, *AKeyOwner.ZXOpenKey(), QStringLiteral("a"));
    sql.AddWhere(QStringLiteral("a.日付 = :HomonDate"), QStringLiteral("HomonDate"), &date);
    sql.AddWhere(QStringLiteral("a.職員ID = :SyokuinID"), QStringLiteral("SyokuinID"), &staff);
    sql.Run();
    if (sql.Error())
        return false;
    // No row is still a success. The empty text differs from the list, where a staff member
    // without a row shows state "1".
    if (!sql.GetEOF())
        AText = sql.LoadString(QStringLiteral("承認区分"));
    sql.Fin();
    return true;
}

bool TZLSyokuinHomonKirokuListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Evaluated left to right and stopped at the first failure. LoadStaff must be first: the
    // others look up its records and would find nothing in an empty list.
    if (!LoadStaff() || !LoadDayRows() || !LoadCounts() || !LoadLoginState())
        return false;
    if (CSyoninKbn->Text() == kManagedStaffOnly)
        KeepManagedStaff();
    return true;
}

bool TZLSyokuinHomonKirokuListView::LoadStaff()
{
    const TZXOpenKey& key = *ZXOpenKey();
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.SU担当範囲"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("c"));
    sql.AddField(QStringLiteral("a.ユーザーID,c.職員ＣＤ,c.職員姓,c.職員名,c.性別"));
    sql.AddWhereString(QStringLiteral("a.ユーザーID = b.ユーザーID"));
    addBusiness(sql, key, QStringLiteral("b"));
    sql.AddWhereString(QStringLiteral("a.職員ID = c.職員ＣＤ"));
    // The retirement day itself still counts: a person retired on 10 May is listed for a base date
    // of 10 May and not for 11 May.
    sql.AddWhere(QStringLiteral("(c.退職有無 = '無' or ((c.退職有無 = '有') and (:KijyunDate <= c.退職日付)))"),
                 QStringLiteral("KijyunDate"), CKijyunDate);
    sql.AddWhereString(QStringLiteral("c.職員ＣＤ <> ") + QString::number(kNeverListed));
    // An empty selection means no restriction, not an empty result.
    if (CSyokuinList->Count() > 0)
        sql.AddWhereString(QStringLiteral("c.職員ＣＤ in ") +
                           values.numbers(sql, QStringLiteral("Syokuin"), numbersOf(CSyokuinList->Strings())));
    // Sort kind "2" orders by staff number first; any other value, empty included, orders by kana
    // name first.
    sql.AddOrderBy(CSortKbn->Text() == QLatin1String("2") ? QStringLiteral("c.職員番号,c.職員ＣＤ,c.職員姓カナ||c.職員名カナ")
                                                         : QStringLiteral("c.職員姓カナ||c.職員名カナ,c.職員番号,c.職員ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZLSyokuinHomonKiroku>(SyokuinHomonKirokuList->ZXAdd());
        // The view's key is taken over first and the user ID replaced afterwards, so the record
        // ends with its own user, which FindByUser relies on.
        record.OpenKeyAssign(&key);
        record.HomonDate->Assign(CKijyunDate);
        sql.LoadClass(QStringLiteral("職員ＣＤ"), record.SyokuinID);
        record.SyokuinID->SetSyokuinName(sql.LoadString(QStringLiteral("職員姓")) + QLatin1Char(' ') +
                                         sql.LoadString(QStringLiteral("職員名")));
        sql.LoadClass(QStringLiteral("ユーザーID"), record.ZXOpenKey()->ZXUserID());
        sql.LoadClass(QStringLiteral("性別"), record.V_SyokuinSeibetuCD);
        // The default for a day without a row; LoadDayRows overwrites it where one exists.
        record.SyoninKbn->SetText(TZLSyokuinHomonKiroku::SyoninMi);
    }
    sql.Fin();
    return true;
}

// One query fetches the whole business day instead of one per staff member. Rows of people
// LoadStaff did not list are skipped.
bool TZLSyokuinHomonKirokuListView::LoadDayRows()
{
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kTable, QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.*"));
    addBusiness(sql, *ZXOpenKey(), QStringLiteral("a"));
    sql.AddWhere(QStringLiteral("a.日付 = :KijyunDate"), QStringLiteral("KijyunDate"), CKijyunDate);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        if (TZLSyokuinHomonKiroku* record = FindSyokuin(sql.LoadInteger(QStringLiteral("職員ID"))))
            movements::readColumns(sql, rowColumns(*record));
    sql.Fin();
    return true;
}

bool TZLSyokuinHomonKirokuListView::LoadCounts()
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("KANGO.HK訪問看護記録書2"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.主訪問者ID"));
    // Status 1, 2 and 3 all count as planned, so done and cancelled visits are included. One visit
    // of each status 1 to 4 gives planned 3, done 1, cancelled 1, unplanned 1.
    sql.AddField(QStringLiteral("sum(case when a.実施状況 in ('1','2','3') then 1 else 0 end) 予定回数"));
    sql.AddField(QStringLiteral("sum(case when a.実施状況 in ('2') then 1 else 0 end) 実施回数"));
    sql.AddField(QStringLiteral("sum(case when a.実施状況 in ('3') then 1 else 0 end) ｷｬﾝｾﾙ回数"));
    sql.AddField(QStringLiteral("sum(case when a.実施状況 in ('4') then 1 else 0 end) 予定外回数"));
    joinEventKey(sql, QStringLiteral("b"), QStringLiteral("a"));
    // The group is checked on the record and the business on the joined event, so addBusiness,
    // which takes both from one alias, does not fit here.
    sql.AddWhere(QStringLiteral("a.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("a.訪問日 = :KijyunDate"), QStringLiteral("KijyunDate"), CKijyunDate);
    sql.AddWhere(QStringLiteral("b.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    sql.AddGroupBy(QStringLiteral("a.主訪問者ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZLSyokuinHomonKiroku* record = FindSyokuin(sql.LoadInteger(QStringLiteral("主訪問者ID")));
        // A main visitor outside the staff list is ignored; listed staff without visits get no
        // counts set here.
        if (record == nullptr)
            continue;
        sql.LoadClass(QStringLiteral("予定回数"), record->V_YoteiCnt);
        sql.LoadClass(QStringLiteral("実施回数"), record->V_JissiCnt);
        sql.LoadClass(QStringLiteral("ｷｬﾝｾﾙ回数"), record->V_CancelCnt);
        sql.LoadClass(QStringLiteral("予定外回数"), record->V_YoteGaiCnt);
    }
    sql.Fin();
    return true;
}

bool TZLSyokuinHomonKirokuListView::LoadLoginState()
{
    // Everyone starts as not logged in, so the entries below need only mark those who are.
    for (int index = 0; index < SyokuinHomonKirokuList->Count(); ++index)
        Kiroku(index)->V_LoginStatus->SetText(QStringLiteral("1"));
    for (const TZLLoginEntry& entry : FLoginEntries) {
        // The first entry that is not live ends the walk: with 101 live, 102 not live and 103
        // live, only 101 is marked.
        if (!entry.Live)
            break;
        if (TZLSyokuinHomonKiroku* record = FindByUser(entry.UserID))
            record->V_LoginStatus->SetText(QStringLiteral("2"));
    }
    // Reads the logout times of all users without a condition; FindByUser drops those not in the
    // list.
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー設定XML"));
    sql.AddField(QStringLiteral("ユーザーID,最終ログアウト日時"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        if (TZLSyokuinHomonKiroku* record = FindByUser(sql.LoadInteger(QStringLiteral("ユーザーID"))))
            sql.LoadClass(QStringLiteral("最終ログアウト日時"), record->V_LogoutTime);
    sql.Fin();
    return true;
}

// Walks the managed staff and moves each match out of the list, which gives the result that order.
// Managed 5, 3 over a list of 3, 5, 8 leaves 5, 3.
void TZLSyokuinHomonKirokuListView::KeepManagedStaff()
{
    std::vector<std::unique_ptr<TObject>> kept;
    for (const int staff : numbersOf(managedStaff())) {
        for (int index = 0; index < SyokuinHomonKirokuList->Count(); ++index) {
            if (Kiroku(index)->SyokuinID->Number() != staff)
                continue;
            // Extract hands over ownership, so the Clear below does not destroy the kept records.
            // The search stops here because the list has just shrunk; an ID named twice finds
            // nothing the second time.
            kept.push_back(SyokuinHomonKirokuList->Extract(index));
            break;
        }
    }
    SyokuinHomonKirokuList->Clear();
    for (auto& record : kept)
        SyokuinHomonKirokuList->Add(std::move(record));
}
