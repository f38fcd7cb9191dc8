/*
 * Loads, expands, saves and deletes care schedules: patterns, one-time or repeating, sit in one
 * table and the occurrences changed or recorded on a day in a second, which can link to a care
 * record. The controller's load fills the pattern list first, because both ways on from there need
 * it: counting the stored occurrences per pattern, or expanding the patterns into the occurrence
 * list, where stored rows then replace the generated lines they came from. A save removes the
 * stored row and inserts it anew under the same key, after a check against the row version kept
 * from the load. Most statements run through ZXS() on the same query object, so a loop over rows
 * finishes before the next statement begins.
 */
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <set>

using zx::publish;

// The strings are the published member names, with a leading underscore that the accessors lack,
// so renaming an accessor leaves the published name as it is. The occurrence's care record is a
// member of its class but is not among the published ones.
ZX_REGISTER_CLASS(TZXCareSchedulePattern, TZXCustomSchedulePattern)
ZX_REGISTER_CLASS(TZXCareScheduleExec, TZXCustomSchedulePattern,
                  publish(QStringLiteral("_ScheduleDate"), &TZXCareScheduleExec::ScheduleDate),
                  publish(QStringLiteral("_ScheduleID"), &TZXCareScheduleExec::ScheduleID),
                  publish(QStringLiteral("_DeleteFlg"), &TZXCareScheduleExec::DeleteFlg),
                  publish(QStringLiteral("_LinkUserID"), &TZXCareScheduleExec::LinkUserID),
                  publish(QStringLiteral("_LinkKirokuDate"), &TZXCareScheduleExec::LinkKirokuDate),
                  publish(QStringLiteral("_LinkKirokuID"), &TZXCareScheduleExec::LinkKirokuID))
ZX_REGISTER_CLASS(TZXCareScheduleCtrl, TZXBasic, publish(QStringLiteral("_CDateRange"), &TZXCareScheduleCtrl::CDateRange),
                  publish(QStringLiteral("_CDate"), &TZXCareScheduleCtrl::CDate),
                  publish(QStringLiteral("_CIsEditCount"), &TZXCareScheduleCtrl::CIsEditCount),
                  publish(QStringLiteral("_CRiyosyaID"), &TZXCareScheduleCtrl::CRiyosyaID),
                  publish(QStringLiteral("_CIsRiyosyaList"), &TZXCareScheduleCtrl::CIsRiyosyaList),
                  publish(QStringLiteral("_CFloor"), &TZXCareScheduleCtrl::CFloor),
                  publish(QStringLiteral("_CRoomGroupID"), &TZXCareScheduleCtrl::CRoomGroupID),
                  publish(QStringLiteral("_CSortKbn"), &TZXCareScheduleCtrl::CSortKbn),
                  publish(QStringLiteral("_CRoleID"), &TZXCareScheduleCtrl::CRoleID),
                  publish(QStringLiteral("_CIdoKbn"), &TZXCareScheduleCtrl::CIdoKbn),
                  publish(QStringLiteral("_PatternList"), &TZXCareScheduleCtrl::PatternList),
                  publish(QStringLiteral("_ExecList"), &TZXCareScheduleCtrl::ExecList))

namespace {

// One row per pattern, keyed by group, unit, pattern date and pattern ID.
const QString kPatternTable = QStringLiteral("GROUPWARE.CSJスケジュールPT");
// Stored occurrences, keyed by the pattern's four key columns plus schedule date and schedule ID,
// so one pattern can have many rows here.
const QString kExecTable = QStringLiteral("GROUPWARE.CSJスケジュールEDIT");
// Flags are stored as the texts "2" for yes and "1" for no. The statements below that spell out
// 削除フラグ = '1' or 繰返有無 = '1' therefore mean "not deleted" and "not repeating", and have to change
// together with these constants.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");

// Numbering kinds of the operation group's numbering.
constexpr int kPatternNumbering = 2;
constexpr int kExecNumbering = 3;
// A room without a position sorts after every room that has one.
constexpr int kNoPosition = 9999999;

// A date written by the program itself (never outside input) as a literal.
QString dateLiteral(TDateTime day)
{
    // Only a formatted date reaches the quotes, which is why this text may be put into a statement
    // unbound. 5 March 2024 becomes TO_DATE('2024/03/05', 'YYYY/MM/DD'), that is midnight of the
    // day; a time of day in the argument is dropped by the conversion to a QDate.
    return QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")));
}

// The blank is put in whatever the parts hold, so two empty parts give a text of one blank and not
// an empty one.
QString joinedName(const QString& family, const QString& given)
{
    return family + QLatin1Char(' ') + given;
}

void setDateTime(TZXDateTime& target, const TZXDate& date, const TZXTime& time)
{
    // Clearing first keeps a former date from surviving when the new date is null. The time is
    // taken over even then, so a row with a time but no date yields a value with just the time
    // set.
    target.Clear();
    if (!date.IsNull())
        target.SetDate(date.Date());
    target.Time()->Assign(&time);
}

// The pattern key columns bound for the alias.
void addPatternKey(TZXSQL& sql, const TZXCustomSchedulePattern& pattern, const QString& alias = QString())
{
    // Without an alias the columns stay bare, for statements on a single table. With alias "E"
    // they read E.運用グループID and so on, which a join needs because the tables share these column
    // names.
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    sql.AddWhere(prefix + QStringLiteral("運用グループID = :PGroup"), QStringLiteral("PGroup"),
                 pattern.ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhere(prefix + QStringLiteral("運用事業ID = :PUnit"), QStringLiteral("PUnit"),
                 pattern.ZXOpenKey()->ZXUnyoProjectID());
    // Date and ID belong together: numbers are drawn for a day, so the ID alone does not identify
    // a pattern.
    sql.AddWhere(prefix + QStringLiteral("パターン日 = :PDate"), QStringLiteral("PDate"), pattern.PatternDate());
    sql.AddWhere(prefix + QStringLiteral("パターンID = :PID"), QStringLiteral("PID"), pattern.PatternID());
}

// On the pattern table this removes the one row of the key; on the occurrence table it removes all
// occurrences of the pattern, since the schedule date and ID are not part of the condition.
// Finding no row to delete is not an SQL error, so the result is still true.
bool deleteRowsOfPattern(const TZXCustomSchedulePattern& pattern, const QString& table)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(table);
    addPatternKey(sql, pattern);
    sql.Run();
    return !sql.Error();
}

// The resident's names of the running row into the key.
void loadNames(const TZXSQL& sql, TZXRiyosyaID& resident)
{
    // Each calling query has to select the four name columns under exactly these names. They come
    // from an outer-joined master table, so they can be empty for a resident without a row there.
    resident.SetRiyosyaName(joinedName(sql.LoadString(QStringLiteral("氏名姓")), sql.LoadString(QStringLiteral("氏名名"))));
    resident.SetRiyosyaKanaName(
        joinedName(sql.LoadString(QStringLiteral("氏名姓カナ")), sql.LoadString(QStringLiteral("氏名名カナ"))));
}

void copyRoom(const TZXCustomSchedulePattern& from, TZXCustomSchedulePattern& to)
{
    // Room, use category and absence status are read once per resident by LoadResidents. Further
    // patterns and occurrences of the same resident get them from here, as their own queries do
    // not select them. The resident's key and names are not copied and have to be set separately.
    to.RoomID()->Assign(from.RoomID());
    to.RoomName()->Assign(from.RoomName());
    to.RoomJuni()->Assign(from.RoomJuni());
    to.RoomGroupID()->Assign(from.RoomGroupID());
    to.RoomGroupName()->Assign(from.RoomGroupName());
    to.RoomGroupJuni()->Assign(from.RoomGroupJuni());
    to.RiyoKbnID()->Assign(from.RiyoKbnID());
    to.RiyoKbnName()->Assign(from.RiyoKbnName());
    to.IdoStatus()->Assign(from.IdoStatus());
}

// The repeat rule of a repeating pattern's row (its columns named with APrefix), with the
// period and times, made the time pattern's working fields.
void readRepeatRule(TZXSQL& sql, const QString& prefix, TZXCustomSchedulePattern& entry)
{
    TZXTimePattern& timePattern = *entry.ZXTimePattern();
    // The prefix is empty for the pattern's own query and "P_" for the query of stored
    // occurrences, where the pattern's columns are selected under aliases. A column added here
    // needs its P_ alias in LoadStoredExecs as well.
    const auto column = [&prefix](const char* name) { return prefix + QString::fromUtf8(name); };
    sql.LoadClass(column("繰返タイミング"), timePattern.EntryKbn());
    sql.LoadClass(column("繰返曜日S"), timePattern.EntryWeekDays());
    sql.LoadClass(column("繰返指定週"), timePattern.EntryNthWeek());
    sql.LoadClass(column("繰返指定日"), timePattern.EntryDayOfMonth());
    // The kind has to be loaded before this point, because two columns change their meaning with
    // it: 繰返間隔 counts days for kind 8 and weeks for kind 9, and 繰返指定曜日 is the weekday of the week
    // interval for kind 9 but of the numbered week otherwise. SaveToDB of the pattern writes them
    // by the same split.
    const int kind = timePattern.EntryKbn()->TextToNumber(0);
    if (kind == 8)
        sql.LoadClass(column("繰返間隔"), timePattern.EntryDayInterval());
    if (kind == 9) {
        sql.LoadClass(column("繰返間隔"), timePattern.EntryWeekInterval());
        sql.LoadClass(column("繰返指定曜日"), timePattern.EntryWeekIntervalDay());
    } else {
        sql.LoadClass(column("繰返指定曜日"), timePattern.EntryNthWeekDay());
    }
    sql.LoadClass(column("適用開始日"), timePattern.EntryStartDate());
    sql.LoadClass(column("適用終了日"), timePattern.EntryEndDate());
    sql.LoadClass(column("適用開始時刻"), entry.ZXTimeRange()->FrTime());
    sql.LoadClass(column("適用終了時刻"), entry.ZXTimeRange()->ToTime());
    // Comes after the loads because it turns the entry fields into the working fields, and before
    // the correction below because that one changes the result. The correction touches only Sitei:
    // EntryNthWeek stays 9, so a later save writes back the value that was stored.
    timePattern.ApplyEntryMembers();
    // The entry screens store "最終" as week 9; the expansion knows the last week as 99.
    if (timePattern.PatternKbn == 6 && timePattern.Sitei == 9)
        timePattern.Sitei = 99;
}

bool sameResident(const TZXOpenKey& a, const TZXOpenKey& b)
{
    // Group and unit count as well as the resident's ID, so the same ID under another unit is a
    // different resident. The user ID in the key is ignored.
    return ZXNumberOf(a.ZXUnyoGroupID()) == ZXNumberOf(b.ZXUnyoGroupID()) &&
           ZXNumberOf(a.ZXUnyoProjectID()) == ZXNumberOf(b.ZXUnyoProjectID()) &&
           a.ZXRiyosyaID()->RiyosyaID() == b.ZXRiyosyaID()->RiyosyaID();
}

// Set times before empty ones, then by value.
int compareTimes(const TZXTime& a, const TZXTime& b)
{
    // With 9:00 and an empty time the result is -1, the other way round it is 1. Two empty times
    // are equal, so that the caller goes on to its next criterion.
    if (a.IsNull() != b.IsNull())
        return a.IsNull() ? 1 : -1;
    if (a.IsNull())
        return 0;
    // Only the sign of the difference matters to the sort.
    return a.Value() - b.Value();
}

int compareTexts(const QString& a, const QString& b)
{
    // Compares by character codes and not by the rules of a locale, so names in kana follow their
    // code order.
    return QString::compare(a, b, Qt::CaseSensitive);
}

// The stored columns of a pattern row and of an occurrence row (beyond their keys), as
// the schedule's load selects them whole: what a listed copy's save holds against.
const QStringList kPatternVersionColumns = {
    QStringLiteral("スケジュール名"), QStringLiteral("利用者ID"),     QStringLiteral("繰返有無"),
    QStringLiteral("適用開始日"),     QStringLiteral("適用終了日"),   QStringLiteral("適用開始時刻"),
    QStringLiteral("適用終了時刻"),   QStringLiteral("繰返タイミング"), QStringLiteral("繰返曜日S"),
    QStringLiteral("繰返指定週"),     QStringLiteral("繰返指定曜日"), QStringLiteral("繰返指定日"),
    QStringLiteral("繰返間隔"),       QStringLiteral("連携ケア記録項目ID"), QStringLiteral("備考"),
    QStringLiteral("背景色"),         QStringLiteral("文字色"),       QStringLiteral("作成日時"),
    QStringLiteral("作成者ID"),       QStringLiteral("更新日時"),     QStringLiteral("更新者ID")};
// RowRead reads these columns by name from the current row, so a select whose rows are passed to
// it must deliver all of them. Of the care record only the three link columns are included, not
// its contents.
const QStringList kExecVersionColumns = {
    QStringLiteral("開始日"),       QStringLiteral("開始時刻"),   QStringLiteral("終了日"),
    QStringLiteral("終了時刻"),     QStringLiteral("自動展開日"), QStringLiteral("削除フラグ"),
    QStringLiteral("スケジュール名"), QStringLiteral("背景色"),   QStringLiteral("文字色"),
    QStringLiteral("備考"),         QStringLiteral("連携ユーザーID"), QStringLiteral("連携記録日"),
    QStringLiteral("連携記録ID"),   QStringLiteral("作成日時"),   QStringLiteral("作成者ID"),
    QStringLiteral("更新日時"),     QStringLiteral("更新者ID")};

QString patternRowKey(const TZXCustomSchedulePattern& pattern)
{
    // The unit separator character keeps the parts apart: ID 1 followed by 23 and ID 12 followed
    // by 3 would otherwise give the same text.
    return QStringList{pattern.ZXOpenKey()->ZXUnyoGroupID()->ValueText(), pattern.ZXOpenKey()->ZXUnyoProjectID()->ValueText(),
                       pattern.PatternDate()->ValueText(), pattern.PatternID()->ValueText()}
        .join(QLatin1Char('\x1f'));
}

// The version of the stored row of the table that the key restricter selects (locked
// when asked); none when none is stored.
bool readStoredRow(const QString& table, const QStringList& columns, const std::function<void(TZXSQL&)>& key, bool lock,
                   std::optional<QString>& version)
{
    // Callers have to tell three outcomes apart: false when the row could not be read, true with
    // no version when no row is stored under the key, and true with a text when there is one.
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr)
        return false;
    // A query of its own keeps the shared query of ZXS() free, so the version can be read without
    // disturbing a statement prepared or running there.
    db::Query query(*database);
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{database, &query}, rmSelect);
    sql.AddTable(table);
    key(sql);
    // The lock lasts until the transaction ends. Taken inside the transaction that goes on to
    // delete and insert, it keeps the version just compared from changing in between.
    if (lock)
        sql.SetLockClause(QStringLiteral("for update"));
    sql.Run();
    if (sql.Error())
        return false;
    // Emptied only after the statement has succeeded, so on failure the caller's value stays
    // untouched and on success an old value cannot pass for a stored row.
    version.reset();
    if (!sql.GetEOF())
        version = TZXListedRowGuard::VersionOfColumns(sql, columns);
    sql.Fin();
    return true;
}

// In its own transaction on the host connection when asked; otherwise in the caller's.
bool runOwned(bool own, const std::function<bool()>& work)
{
    // With own set to false a failure is merely returned: the caller, whose transaction is
    // running, has to act on the false result itself.
    return own ? zxrecords::RunInTransaction(work) : work();
}

} // namespace

// --- TZXCareSchedulePattern --------------------------------------------------------------

TZXCareSchedulePattern::TZXCareSchedulePattern(TObject* AOwner) : TZXCustomSchedulePattern(AOwner) {}

void TZXCareSchedulePattern::Assign(const TZXObject* Source)
{
    // The guard's version is taken over only from another object of this class. A copy of a listed
    // pattern can then be edited and saved and is still checked against the row as it was loaded.
    // Assigning from a different class leaves the guard as it is.
    TZXCustomSchedulePattern::Assign(Source);
    if (const auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(Source); pattern != nullptr && pattern != this)
        FRowGuard.CarryFrom(pattern->FRowGuard);
}

void TZXCareSchedulePattern::RowRead(const TZXSQL& ASql)
{
    // To be called while the query still stands on this pattern's row, because the version is
    // computed from the columns of the current row.
    FRowGuard.Read(TZXListedRowGuard::VersionOfColumns(ASql, kPatternVersionColumns));
}

QString TZXCareSchedulePattern::RowKey() const
{
    return patternRowKey(*this);
}

bool TZXCareSchedulePattern::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    // Uses the same column list as RowRead. The two versions are compared with each other, so
    // different lists or a different order would make an unchanged row look changed.
    return readStoredRow(kPatternTable, kPatternVersionColumns, [this](TZXSQL& sql) { addPatternKey(sql, *this); }, ALock,
                         AVersion);
}

bool TZXCareSchedulePattern::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite() || !TZXCustomSchedulePattern::DeleteDB())
        return false;
    // Only the pattern's own row goes here; its occurrences stay, because the save passes through
    // this method too and must not lose them. fDeletePatternWithEdits removes them in addition.
    return deleteRowsOfPattern(*this, kPatternTable);
}

bool TZXCareSchedulePattern::SaveToDB()
{
    // A pattern without an ID is new and gets its key here. An existing one keeps its key, which
    // is what leaves its stored occurrences attached to it.
    if (PatternID()->IsNull()) {
        // The day is read once and used for both the numbering and the pattern date, so the two
        // agree even when the save runs across midnight. It is the day the pattern was created,
        // not the day it applies to.
        const TDateTime today = rtl::today();
        TZXSystemCtrl numbering;
        const int number = numbering.fGetUnyoSaibanNo(kPatternNumbering, ZXNumberOf(ZXOpenKey()->ZXUnyoGroupID()), today);
        // Checked before the key is set, so a failed numbering leaves the entry without an ID and
        // it still counts as new.
        if (number <= 0)
            return false;
        PatternDate()->SetDate(today);
        PatternID()->SetNumber(number);
    }
    // The delete of the stored row happens inside the base save, so the statement below can be a
    // plain insert. It also needs the key, which is why the numbering comes before it.
    if (!TZXCustomSchedulePattern::SaveToDB())
        return false;
    const TZXTimePattern& timePattern = *ZXTimePattern();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kPatternTable);
    sql.SaveClass(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("パターン日"), PatternDate());
    sql.SaveClass(QStringLiteral("パターンID"), PatternID());
    sql.SaveClass(QStringLiteral("スケジュール名"), ScheduleItemName());
    sql.SaveClass(QStringLiteral("利用者ID"), ZXOpenKey()->ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("繰返有無"), RepeatKbn());
    TZXDate fromDate, toDate;
    // Both sorts of pattern share the same four period columns. For a repeating one they hold the
    // first and last day of validity and the daily time range; for a one-time one they hold the
    // start and end of the single event.
    if (IsRepeat()) {
        sql.SaveClass(QStringLiteral("適用開始日"), timePattern.EntryStartDate());
        sql.SaveClass(QStringLiteral("適用終了日"), timePattern.EntryEndDate());
        sql.SaveClass(QStringLiteral("適用開始時刻"), ZXTimeRange()->FrTime());
        sql.SaveClass(QStringLiteral("適用終了時刻"), ZXTimeRange()->ToTime());
        sql.SaveClass(QStringLiteral("繰返タイミング"), timePattern.EntryKbn());
        const int kind = timePattern.EntryKbn()->TextToNumber(0);
        // Each kind writes only the columns it uses, and the rest are left out of the insert, so
        // changing the kind drops the values of the former one. An interval of two weeks, for
        // example, writes 2 to 繰返間隔 and its weekday to 繰返指定曜日, and nothing to 繰返指定週.
        switch (kind) {
        case 5:
            // The chosen weekdays go into one column as a comma-separated text: the entries 2 and
            // 4 are stored as "2,4".
            sql.SaveString(QStringLiteral("繰返曜日S"), timePattern.EntryWeekDays()->Strings().join(QLatin1Char(',')));
            break;
        case 6:
            sql.SaveClass(QStringLiteral("繰返指定週"), timePattern.EntryNthWeek());
            sql.SaveClass(QStringLiteral("繰返指定曜日"), timePattern.EntryNthWeekDay());
            break;
        case 7:
            sql.SaveClass(QStringLiteral("繰返指定日"), timePattern.EntryDayOfMonth());
            break;
        case 8:
            sql.SaveClass(QStringLiteral("繰返間隔"), timePattern.EntryDayInterval());
            break;
        case 9:
            sql.SaveClass(QStringLiteral("繰返間隔"), timePattern.EntryWeekInterval());
            sql.SaveClass(QStringLiteral("繰返指定曜日"), timePattern.EntryWeekIntervalDay());
            break;
        // The remaining kinds need no column beyond the kind itself, the period and the times.
        default:
            break;
        }
    } else {
        // An end that is not set leaves its date null, and null is what the column then gets.
        const TZXDateTimeRange& period = *DateTimePeriod();
        if (!period.From()->IsNull())
            fromDate.SetDate(period.From()->DateOnly());
        if (!period.To()->IsNull())
            toDate.SetDate(period.To()->DateOnly());
        sql.SaveClass(QStringLiteral("適用開始日"), &fromDate);
        sql.SaveClass(QStringLiteral("適用終了日"), &toDate);
        sql.SaveClass(QStringLiteral("適用開始時刻"), period.From()->Time());
        sql.SaveClass(QStringLiteral("適用終了時刻"), period.To()->Time());
    }
    sql.SaveClass(QStringLiteral("連携ケア記録項目ID"), LinkCKKomokuID());
    sql.SaveClass(QStringLiteral("備考"), Note());
    sql.SaveInteger(QStringLiteral("背景色"), static_cast<int>(BGColor()->Color()));
    sql.SaveInteger(QStringLiteral("文字色"), static_cast<int>(FontColor()->Color()));
    sql.SaveUpdateInfoEx(UpdateInfo(), this, ZXNumberOf(ZXOpenKey()->ZXUserID()));
    sql.Run();
    return !sql.Error();
}

// --- TZXCareScheduleExec -----------------------------------------------------------------

TZXCareScheduleExec::TZXCareScheduleExec(TObject* AOwner) : TZXCustomSchedulePattern(AOwner)
{
    // Ownership goes to the base class with the unique_ptr; the pointers kept here only give
    // access and must not be deleted.
    FScheduleDate = MemberInsert(std::make_unique<TZXDate>());
    FScheduleID = MemberInsert(std::make_unique<TZXNumber>());
    FDeleteFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FLinkUserID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkKirokuDate = MemberInsert(std::make_unique<TZXDate>());
    FLinkKirokuID = MemberInsert(std::make_unique<TZXNumber>());
    FCareKiroku = MemberInsert(std::make_unique<TZBCareKiroku>(this));
}

TZXCareScheduleExec::~TZXCareScheduleExec() = default;

// Although const, this rewrites the record's four stored-form fields from its edited value.
// SaveToDB relies on the answer to decide whether a care record is written at all.
bool TZXCareScheduleExec::IsCareKirokuEmpty() const
{
    // The stored form decides: a value of an item whose kind is unknown stores nothing.
    FCareKiroku->ValueToDBValue();
    const bool noValue = FCareKiroku->ValueDBText()->IsNull() && FCareKiroku->ValueDBNum()->IsNull() &&
                         FCareKiroku->ValueDBText2()->IsNull() && FCareKiroku->ValueDBNum2()->IsNull();
    // A remark, a recorder or a single state is enough to keep a record that has no value.
    return noValue && FCareKiroku->Tokki()->IsNull() && FCareKiroku->KirokusyaID()->IsNull() &&
           FCareKiroku->StateList()->Count() == 0;
}

void TZXCareScheduleExec::Assign(const TZXObject* Source)
{
    TZXCustomSchedulePattern::Assign(Source);
    // A plain pattern as source, as in LoadStoredExecs, fails this cast: the pattern's version
    // belongs to another row and must not be used to check the occurrence.
    if (const auto* exec = zx::zx_cast<TZXCareScheduleExec>(Source); exec != nullptr && exec != this)
        FRowGuard.CarryFrom(exec->FRowGuard);
}

void TZXCareScheduleExec::RowRead(const TZXSQL& ASql)
{
    FRowGuard.Read(TZXListedRowGuard::VersionOfColumns(ASql, kExecVersionColumns));
}

QString TZXCareScheduleExec::RowKey() const
{
    // The schedule date and ID are appended because several occurrences share the pattern's part
    // of the key.
    return patternRowKey(*this) + QLatin1Char('\x1f') + FScheduleDate->ValueText() + QLatin1Char('\x1f') +
           FScheduleID->ValueText();
}

bool TZXCareScheduleExec::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    // Selects by the full key of the occurrence. The pattern key alone would match all stored
    // occurrences of the pattern, and the version would be that of whichever came first.
    return readStoredRow(kExecTable, kExecVersionColumns,
                         [this](TZXSQL& sql) {
                             addPatternKey(sql, *this);
                             sql.AddWhereEqual(QStringLiteral("スケジュール日"), FScheduleDate);
                             sql.AddWhereEqual(QStringLiteral("スケジュールID"), FScheduleID);
                         },
                         ALock, AVersion);
}

bool TZXCareScheduleExec::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite() || !TZXCustomSchedulePattern::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kExecTable);
    addPatternKey(sql, *this);
    sql.AddWhereEqual(QStringLiteral("スケジュール日"), FScheduleDate);
    sql.AddWhereEqual(QStringLiteral("スケジュールID"), FScheduleID);
    sql.Run();
    if (sql.Error())
        return false;
    // No record ID means that no care record was stored for this occurrence, so there is nothing
    // more to delete.
    if (FCareKiroku->KirokuID()->IsNull())
        return true;
    // The record is deleted under the key it holds at this moment, namely user, date and record ID
    // as loaded. That is why SaveToDB changes these fields only after the base save has been
    // through here.
    return FCareKiroku->DeleteDB();
}

bool TZXCareScheduleExec::SaveToDB()
{
    // A line that was only generated from its pattern has no schedule ID. Its first save gives it
    // one and so turns it into a stored occurrence.
    if (FScheduleID->IsNull()) {
        const TDateTime today = rtl::today();
        TZXSystemCtrl numbering;
        const int number = numbering.fGetUnyoSaibanNo(kExecNumbering, ZXNumberOf(ZXOpenKey()->ZXUnyoGroupID()), today);
        if (number <= 0)
            return false;
        // The schedule date is part of the key and means the day of numbering. The day the
        // occurrence stands on is the start date, which may be moved without changing the key.
        FScheduleDate->SetDate(today);
        FScheduleID->SetNumber(number);
    }
    // The stored record goes first, under the key it was stored with; only then does the
    // record take the occurrence's date and time.
    if (!TZXCustomSchedulePattern::SaveToDB())
        return false;

    const TZXDateTimeRange& period = *DateTimePeriod();
    // A missing start gives 0, the empty date value, which is then also what the record's date is
    // compared with.
    const TDateTime startDate = period.From()->IsNull() ? 0 : period.From()->DateOnly();
    TZBCareKiroku& record = *FCareKiroku;
    // This puts the schedule's user into the record's key. The next step sets back the user the
    // record was stored under, so that editing by somebody else does not move the record to
    // another user's key.
    record.OpenKeyAssign(ZXOpenKey());
    if (!FLinkUserID->IsNull())
        record.ZXOpenKey()->ZXUserID()->Assign(FLinkUserID);
    // Must be decided before the record date is overwritten below. A record with number 3 on 10
    // May that moves to 11 May may not keep the 3, as 11 May can have a record 3 of its own.
    if (!record.KirokuDate()->IsNull() && record.KirokuDate()->Date() != startDate)
        record.KirokuID()->SetIsNull(true); // record numbers count per date: a moved record takes a new one
    record.KirokuDate()->SetDate(startDate);
    record.SubjectID()->SetNumber(1);
    record.Riyosya()->Assign(ZXOpenKey()->ZXRiyosyaID());
    record.CKKomokuID()->Assign(LinkCKKomokuID());
    record.KomokuID()->Assign(LinkCKKomokuID());
    record.TaisyoSpanKbn()->SetNumber(1);
    record.KirokuTime()->Assign(period.From()->Time());

    // A line without an item, or with everything cleared, keeps no care record. The stored one was
    // already deleted in the base save, so it only remains to empty the record ID and the three
    // links; otherwise the row would point to a record that no longer exists.
    if (LinkCKKomokuID()->IsNull() || IsCareKirokuEmpty()) {
        record.KirokuID()->SetIsNull(true);
        FLinkUserID->SetIsNull(true);
        FLinkKirokuDate->SetIsNull(true);
        FLinkKirokuID->SetIsNull(true);
    } else {
        // The record is saved before the occurrence row because that row stores the record's key.
        if (!record.SaveToDB())
            return false;
        // The links are read back from the record and not set beforehand, since the record ID was
        // emptied above for a moved record and only the save can supply the new one.
        FLinkUserID->Assign(record.ZXOpenKey()->ZXUserID());
        FLinkKirokuDate->Assign(record.KirokuDate());
        FLinkKirokuID->Assign(record.KirokuID());
    }

    // The expansion date ties a stored row to the generated line it replaces. A one-time entry
    // moves as a whole, so the date follows its start. A repeating one keeps its date: the line
    // generated for 10 May and moved to 11 May still has 10 May here, and LoadStoredExecs then
    // drops the generated line of the 10th.
    if (!IsRepeat())
        ExpandDate()->SetDate(startDate);
    TZXDate fromDate, toDate;
    if (!period.From()->IsNull())
        fromDate.SetDate(period.From()->DateOnly());
    if (!period.To()->IsNull())
        toDate.SetDate(period.To()->DateOnly());
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kExecTable);
    sql.SaveClass(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("パターン日"), PatternDate());
    sql.SaveClass(QStringLiteral("パターンID"), PatternID());
    sql.SaveClass(QStringLiteral("スケジュール日"), FScheduleDate);
    sql.SaveClass(QStringLiteral("スケジュールID"), FScheduleID);
    sql.SaveClass(QStringLiteral("開始日"), &fromDate);
    sql.SaveClass(QStringLiteral("開始時刻"), period.From()->Time());
    sql.SaveClass(QStringLiteral("終了日"), &toDate);
    sql.SaveClass(QStringLiteral("終了時刻"), period.To()->Time());
    sql.SaveClass(QStringLiteral("自動展開日"), ExpandDate());
    // A deleted occurrence is kept as a row with the flag "2". The row has to exist, because it is
    // what stops the pattern from generating the line again for that day.
    sql.SaveBoolean(QStringLiteral("削除フラグ"), FDeleteFlg, kNo, kYes);
    sql.SaveUpdateInfoEx(UpdateInfo(), this, ZXNumberOf(ZXOpenKey()->ZXUserID()));
    // Name, colours and note are stored with the occurrence itself, so they can differ from those
    // of the pattern.
    sql.SaveClass(QStringLiteral("スケジュール名"), ScheduleItemName());
    sql.SaveInteger(QStringLiteral("背景色"), static_cast<int>(BGColor()->Color()));
    sql.SaveInteger(QStringLiteral("文字色"), static_cast<int>(FontColor()->Color()));
    sql.SaveClass(QStringLiteral("備考"), Note());
    sql.SaveClass(QStringLiteral("連携ユーザーID"), FLinkUserID);
    sql.SaveClass(QStringLiteral("連携記録日"), FLinkKirokuDate);
    sql.SaveClass(QStringLiteral("連携記録ID"), FLinkKirokuID);
    sql.Run();
    if (sql.Error())
        return false;
    // A repeating pattern applies to other days too, so changing one occurrence must not alter it.
    // For a one-time pattern the occurrence is the whole event, and the pattern row has to follow
    // it.
    if (IsRepeat())
        return true;

    // Moves the one-time pattern along: if its period stayed on the old day, loading the new day
    // would no longer find the pattern. The condition on 繰返有無 leaves a row alone that is stored as
    // repeating; the update then changes nothing and reports no error.
    sql.Ini(gFuncParam->clQuery1, rmUpdate);
    sql.AddTable(kPatternTable);
    sql.SaveClass(QStringLiteral("適用開始日"), &fromDate);
    sql.SaveClass(QStringLiteral("適用開始時刻"), period.From()->Time());
    sql.SaveClass(QStringLiteral("適用終了日"), &toDate);
    sql.SaveClass(QStringLiteral("適用終了時刻"), period.To()->Time());
    sql.SaveClass(QStringLiteral("連携ケア記録項目ID"), LinkCKKomokuID());
    addPatternKey(sql, *this);
    sql.AddWhereString(QStringLiteral("繰返有無 = '1'"));
    sql.Run();
    return !sql.Error();
}

// --- TZXCareScheduleCtrl -----------------------------------------------------------------

// The residents in hospital and those staying away on the day.
struct TZXCareScheduleCtrl::Absences {
    // Resident IDs, filled by LoadAbsences and read by LoadResidents. A resident found in both
    // sets is marked as in hospital.
    QSet<QString> inHospital;
    QSet<QString> away;
};

TZXCareScheduleCtrl::TZXCareScheduleCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    // The conditions of the load are inserted as keys, the two result lists further down as
    // members. A null resident, floor, room group or role sets no restriction.
    FCDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCDate = KeyInsert(std::make_unique<TZXDate>());
    FCIsEditCount = KeyInsert(std::make_unique<TZXBoolean>());
    FCRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FCIsRiyosyaList = KeyInsert(std::make_unique<TZXBoolean>());
    FCFloor = KeyInsert(std::make_unique<TZXNumber>());
    FCRoomGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FCSortKbn = KeyInsert(std::make_unique<TZXNumber>());
    FCRoleID = KeyInsert(std::make_unique<TZXNumber>());
    FCIdoKbn = KeyInsert(std::make_unique<TZXText>());
    // Each list is told which class to create, so a newly added entry is already a pattern or an
    // occurrence. The casts in Pattern and Exec depend on this.
    FPatternList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZXCareSchedulePattern>()));
    FExecList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZXCareScheduleExec>()));
}

TZXCareScheduleCtrl::~TZXCareScheduleCtrl() = default;

TZXCareSchedulePattern* TZXCareScheduleCtrl::Pattern(int AIndex) const
{
    // Callers here use the result without a null check, which holds as long as the list contains
    // just the class it was set up with.
    return zx::zx_cast<TZXCareSchedulePattern>(FPatternList->Items(AIndex));
}

TZXCareScheduleExec* TZXCareScheduleCtrl::Exec(int AIndex) const
{
    return zx::zx_cast<TZXCareScheduleExec>(FExecList->Items(AIndex));
}

TZXCareSchedulePattern* TZXCareScheduleCtrl::GetPattern(int APatternID, TDateTime APatternDate) const
{
    for (int index = 0; index < FPatternList->Count(); ++index) {
        TZXCareSchedulePattern* pattern = Pattern(index);
        // Entries that only stand for a resident have no pattern ID and are passed over; the null
        // check has to come before the number is read.
        if (!pattern->PatternID()->IsNull() && pattern->PatternID()->Number() == APatternID &&
            pattern->PatternDate()->IsEqualDate(APatternDate))
            return pattern;
    }
    return nullptr;
}

TZXCareScheduleExec* TZXCareScheduleCtrl::GetExec(int APatternID, TDateTime APatternDate) const
{
    // Returns the first match in list order. Over a longer period a pattern can have several
    // occurrences, so the result stands for the pattern and not for a certain day.
    for (int index = 0; index < FExecList->Count(); ++index) {
        TZXCareScheduleExec* exec = Exec(index);
        if (!exec->PatternID()->IsNull() && exec->PatternID()->Number() == APatternID &&
            exec->PatternDate()->IsEqualDate(APatternDate))
            return exec;
    }
    return nullptr;
}

TZXCareScheduleExec* TZXCareScheduleCtrl::GetRiyosyaExec(int AUnyoGroupID, int AUnyoProjectID,
                                                         const QString& ARiyosyaID) const
{
    // Runs from the end, so a resident with several lines gets the last one. An empty line added
    // for a resident without occurrences is found as well.
    for (int index = FExecList->Count() - 1; index >= 0; --index) {
        TZXCareScheduleExec* exec = Exec(index);
        const TZXOpenKey& key = *exec->ZXOpenKey();
        if (ZXNumberOf(key.ZXUnyoGroupID()) == AUnyoGroupID && ZXNumberOf(key.ZXUnyoProjectID()) == AUnyoProjectID &&
            key.ZXRiyosyaID()->RiyosyaID() == ARiyosyaID)
            return exec;
    }
    return nullptr;
}

int TZXCareScheduleCtrl::LastEntryOf(const TZXOpenKey& AKey) const
{
    // Gives the position and not the entry, because LoadPatterns inserts behind it; -1 means that
    // the resident is not listed. Inserting there keeps the entries of one resident next to each
    // other.
    for (int index = FPatternList->Count() - 1; index >= 0; --index) {
        if (sameResident(*Pattern(index)->ZXOpenKey(), AKey))
            return index;
    }
    return -1;
}

bool TZXCareScheduleCtrl::HasExecOf(const TZXOpenKey& AKey) const
{
    for (int index = 0; index < FExecList->Count(); ++index) {
        if (sameResident(*Exec(index)->ZXOpenKey(), AKey))
            return true;
    }
    return false;
}

bool TZXCareScheduleCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Both lists are emptied at the start, so loading again does not double the entries. When a
    // later step fails, they can be left partly filled and the false result is what counts.
    FPatternList->Clear();
    FExecList->Clear();
    // Residents come before patterns: LoadPatterns fills the entries made here and skips the
    // patterns of residents without one.
    if (FCIsRiyosyaList->Value()) {
        Absences absent;
        if (!LoadAbsences(absent) || !LoadResidents(absent))
            return false;
    }
    if (!LoadPatterns())
        return false;
    // Counting is an alternative to expanding: in this case the occurrence list stays empty.
    if (FCIsEditCount->Value())
        return LoadEditCounts();
    return Generate();
}

bool TZXCareScheduleCtrl::LoadAbsences(Absences& AAbsent)
{
    if (FCDate->IsNull())
        return true; // without a day nobody is away
    const QString day = dateLiteral(FCDate->Date());
    // Hospital stays and stays away are found by the same query and differ only in the values of
    // this table: the history table, the join to it, the column names of the period and the set to
    // fill.
    const struct {
        const char* history;
        int gyomuKbn;
        const char* join;
        const char* period;
        QSet<QString>* into;
    } kinds[] = {
        {"BASIC.R利用者入退院履歴", 3, "I.入退院SEQNO = H.SEQNO", "H.入院日 < %1 and (H.退院日 is null or H.退院日 > %1)",
         &AAbsent.inHospital},
        {"BASIC.R利用者外泊外出履歴", 5, "I.外泊サービス機関ID = H.サービス機関ＣＤ and I.外泊SEQNO = H.SEQNO",
         "H.外泊外出日 < %1 and (H.帰所日 is null or H.帰所日 > %1)", &AAbsent.away},
    };
    TZXSQL& sql = ZXS();
    for (const auto& kind : kinds) {
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        // A resident can have several matching events, and one row per resident is enough.
        sql.SetIsDistinct(true);
        sql.AddField(QStringLiteral("E.利用者ID"));
        sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("E"));
        sql.AddTable(QStringLiteral("BASIC.RI異動"), QStringLiteral("I"));
        sql.AddTable(QString::fromUtf8(kind.history), QStringLiteral("H"));
        sql.AddWhereString(QStringLiteral("E.業務区分ID = %1").arg(kind.gyomuKbn));
        sql.AddWhere(QStringLiteral("E.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                     ZXOpenKey()->ZXUnyoGroupID());
        sql.AddWhere(QStringLiteral("E.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                     ZXOpenKey()->ZXUnyoProjectID());
        sql.AddWhereString(QStringLiteral("E.運用グループID = I.運用ID and E.イベント日 = I.イベント日 and E.イベントID = I.イベントID"));
        sql.AddWhereString(QStringLiteral("E.利用者ID = H.ＩＤ番号 and ") + QString::fromUtf8(kind.join));
        // Both comparisons are strict, so the days of leaving and of coming back count as present.
        // With an admission on the 10th and a discharge on the 15th the resident is absent from
        // the 11th to the 14th. A stay without an end date goes on. The day's text replaces %1 at
        // both places.
        sql.AddWhereString(QString::fromUtf8(kind.period).arg(day));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            kind.into->insert(sql.LoadString(QStringLiteral("利用者ID")));
        sql.Fin();
    }
    return true;
}

bool TZXCareScheduleCtrl::LoadResidents(const Absences& AAbsent)
{
    // The day is applied inside this subquery and not in the outer conditions. Rooms are
    // outer-joined, and a plain condition on their dates outside would drop the residents who have
    // no room on that day.
    QString rooms = QStringLiteral("(select * from GROUPWARE.RI異動居室VIEW");
    if (!FCDate->IsNull()) {
        const QString day = dateLiteral(FCDate->Date());
        rooms += QStringLiteral(" where 開始日 <= %1 and (終了日 is null or 終了日 >= %1)").arg(day);
    }
    rooms += QLatin1Char(')');
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("A.利用者ID, A.利用区分ID, A.利用区分略称, M.氏名姓, M.氏名名, M.氏名姓カナ, M.氏名名カナ"));
    sql.AddField(QStringLiteral("R.居室グループID, R.居室グループ名, R.居室ID, R.居室名, R.居室順位, R.居室グループ順位"));
    sql.AddTable(QStringLiteral("GROUPWARE.RI異動VIEW"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("M"));
    sql.AddTable(rooms, QStringLiteral("R"));
    sql.AddWhereString(QStringLiteral("A.業務区分ID = 1"));
    sql.AddWhere(QStringLiteral("A.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                 ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("A.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                 ZXOpenKey()->ZXUnyoProjectID());
    // The (+) joins keep a resident who has no master row or no room; the columns in question are
    // then empty.
    sql.AddWhereString(QStringLiteral("A.利用者ID = M.ＩＤ番号 (+)"));
    sql.AddWhereString(QStringLiteral("A.運用グループID = R.運用グループID (+) and A.運用事業ID = R.運用事業ID (+) "
                                      "and A.利用者ID = R.利用者ID (+)"));
    if (!FCRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("A.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), FCRiyosyaID);
    // Here the first and the last day belong to the stay, and an open start or end sets no limit.
    if (!FCDate->IsNull()) {
        const QString day = dateLiteral(FCDate->Date());
        sql.AddWhereString(QStringLiteral("(A.開始年月日 is null or A.開始年月日 <= %1) and (A.終了年月日 is null or A.終了年月日 >= %1)")
                               .arg(day));
    }
    // Floor and room group are compared without an outer join, so setting either of them leaves
    // out the residents without a room.
    if (!FCFloor->IsNull())
        sql.AddWhere(QStringLiteral("R.フロア数 = :Floor"), QStringLiteral("Floor"), FCFloor);
    if (!FCRoomGroupID->IsNull())
        sql.AddWhere(QStringLiteral("R.居室グループID = :RoomGroupID"), QStringLiteral("RoomGroupID"), FCRoomGroupID);
    // Trailing blanks are cut from both parts, so padding in the stored names has no influence on
    // the order.
    const QString kana = QStringLiteral("rtrim(M.氏名姓カナ) || rtrim(M.氏名名カナ)");
    // The resident ID is the last criterion in each of the orders, which settles the place of
    // residents with the same name. SortExecList chooses its criteria by the same numbers, so the
    // two lists have to be changed together.
    switch (ZXNumberOf(FCSortKbn)) {
    case 2:
        sql.AddOrderBy(QStringLiteral("A.利用者ID"));
        break;
    case 3:
        sql.AddOrderBy(QStringLiteral("R.居室グループ順位, R.居室順位, ") + kana + QStringLiteral(", A.利用者ID"));
        break;
    default:
        sql.AddOrderBy(kana + QStringLiteral(", A.利用者ID"));
        break;
    }
    sql.Run();
    if (sql.Error())
        return false;
    const bool listAbsent = FCIdoKbn->Text() == kYes;
    // The stay and room joins can return a resident more than once. The insert reports whether the
    // ID is new, so the first row in sort order decides which room and use category are shown.
    std::set<QString> listed;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString resident = sql.LoadString(QStringLiteral("利用者ID"));
        const bool inHospital = AAbsent.inHospital.contains(resident);
        const bool away = AAbsent.away.contains(resident);
        if ((!listAbsent && (inHospital || away)) || !listed.insert(resident).second)
            continue; // left out, or a second stay or room of a resident already listed
        // The entry has no pattern ID yet. LoadPatterns puts the resident's first pattern into it;
        // without a pattern it stays as it is and still shows the resident.
        auto* entry = zx::zx_cast<TZXCareSchedulePattern>(FPatternList->ZXAdd());
        entry->OpenKeyAssign(ZXOpenKey());
        entry->ZXOpenKey()->ZXRiyosyaID()->SetText(resident);
        loadNames(sql, *entry->ZXOpenKey()->ZXRiyosyaID());
        sql.LoadClass(QStringLiteral("居室ID"), entry->RoomID());
        sql.LoadClass(QStringLiteral("居室名"), entry->RoomName());
        sql.LoadClass(QStringLiteral("居室順位"), entry->RoomJuni());
        sql.LoadClass(QStringLiteral("居室グループID"), entry->RoomGroupID());
        sql.LoadClass(QStringLiteral("居室グループ名"), entry->RoomGroupName());
        sql.LoadClass(QStringLiteral("居室グループ順位"), entry->RoomGroupJuni());
        sql.LoadClass(QStringLiteral("利用区分ID"), entry->RiyoKbnID());
        sql.LoadClass(QStringLiteral("利用区分略称"), entry->RiyoKbnName());
        // Tested first, so hospital wins over being away when both apply. Somebody who is present
        // gets no status at all.
        if (inHospital)
            entry->IdoStatus()->SetText(QStringLiteral("1"));
        else if (away)
            entry->IdoStatus()->SetText(QStringLiteral("2"));
    }
    sql.Fin();
    return true;
}

void TZXCareScheduleCtrl::AddPatternConditions(TZXSQL& ASql, const QString& AAlias, bool ADayOnPeriod) const
{
    const QString p = AAlias + QLatin1Char('.');
    ASql.AddWhere(p + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                  ZXOpenKey()->ZXUnyoGroupID());
    ASql.AddWhere(p + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                  ZXOpenKey()->ZXUnyoProjectID());
    if (!FCRiyosyaID->IsNull())
        ASql.AddWhere(p + QStringLiteral("利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), FCRiyosyaID);
    // False is for queries on stored occurrences, which are limited by their own dates instead: an
    // occurrence may have been moved out of its pattern's period and must still be found. When a
    // period and a day are both set, the pattern has to meet both.
    if (ADayOnPeriod) {
        ASql.AddWhereDateRange2(p + QStringLiteral("適用開始日"), p + QStringLiteral("適用終了日"),
                                FCDateRange->FrDate(), FCDateRange->ToDate());
        if (!FCDate->IsNull())
            ASql.AddWhereDateRange2(p + QStringLiteral("適用開始日"), p + QStringLiteral("適用終了日"), FCDate, FCDate);
    }
    // With a role, only patterns whose item is assigned to that role pass, and so do patterns
    // without an item. Each %1 in the text becomes the alias with its dot, for example "P.".
    if (!FCRoleID->IsNull()) {
        ASql.AddWhereParam(QStringLiteral("RoleID"), FCRoleID);
        ASql.AddWhereString(QStringLiteral("(%1連携ケア記録項目ID is null or exists (select r.役割ID from GROUPWARE.UG役割ケア記録項目 r "
                                           "where r.運用グループID = %1運用グループID and r.運用事業ID = %1運用事業ID "
                                           "and r.ケア記録項目ID = %1連携ケア記録項目ID and r.役割ID = :RoleID))")
                                .arg(p));
    }
}

bool TZXCareScheduleCtrl::LoadPatterns()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // P.* has to stay whole, because RowRead takes its version columns from this row. The
    // component ID of the linked item comes through two outer joins, so it is empty for a pattern
    // without an item.
    sql.AddField(QStringLiteral("P.*, K.名称 項目名称, H.コンポーネントID, M.氏名姓, M.氏名名, M.氏名姓カナ, M.氏名名カナ"));
    sql.AddTable(kPatternTable, QStringLiteral("P"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("K"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("H"));
    sql.AddWhereString(QStringLiteral("K.汎用項目ID = H.汎用項目ID (+)"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("M"));
    sql.AddWhereString(QStringLiteral("P.運用グループID = K.運用ID (+) and P.運用事業ID = K.運用事業ID (+) "
                                      "and P.連携ケア記録項目ID = K.ケア記録項目ID (+)"));
    sql.AddWhereString(QStringLiteral("P.利用者ID = M.ＩＤ番号 (+)"));
    AddPatternConditions(sql, QStringLiteral("P"), true);
    sql.AddOrderBy(QStringLiteral("P.適用開始日, P.適用終了日, P.連携ケア記録項目ID, P.パターン日, P.パターンID"));
    sql.Run();
    if (sql.Error())
        return false;
    // Item ID to input component, collected again with each load. PrepareGeneratedRecord looks up
    // here which sort of value a generated line can take, so the patterns have to be loaded before
    // the expansion.
    FItemComponents.clear();
    const bool byResident = FCIsRiyosyaList->Value();
    for (; !sql.GetEOF(); sql.Next()) {
        if (!sql.LoadString(QStringLiteral("コンポーネントID")).isEmpty())
            FItemComponents[sql.LoadInteger(QStringLiteral("連携ケア記録項目ID"))] =
                sql.LoadInteger(QStringLiteral("コンポーネントID"));
        TZXOpenKey rowKey;
        rowKey.Assign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("利用者ID"), rowKey.ZXRiyosyaID());
        TZXCareSchedulePattern* entry = nullptr;
        if (byResident) {
            // Suppose residents A and B are listed at 0 and 1, and A has two patterns. The first
            // finds A's entry without a pattern ID and fills it. The second finds none, is
            // inserted at 1 behind A's last entry, and B moves to 2.
            const int last = LastEntryOf(rowKey);
            if (last < 0)
                continue; // a resident who is not listed
            for (int index = 0; index <= last && entry == nullptr; ++index) {
                TZXCareSchedulePattern* candidate = Pattern(index);
                if (sameResident(*candidate->ZXOpenKey(), rowKey) && candidate->PatternID()->IsNull())
                    entry = candidate;
            }
            if (entry == nullptr) {
                entry = zx::zx_cast<TZXCareSchedulePattern>(FPatternList->ZXInsert(last + 1));
                // The inserted entry lies behind position last, so that index still refers to the
                // resident's former entry.
                copyRoom(*Pattern(last), *entry);
            }
        } else {
            entry = zx::zx_cast<TZXCareSchedulePattern>(FPatternList->ZXAdd());
        }
        // This sets the controller's own key, including its resident, which is why the resident of
        // the row is assigned again further down.
        entry->OpenKeyAssign(ZXOpenKey());
        // Loaded ahead of the rest because IsRepeat depends on it and decides how the period
        // columns are read.
        sql.LoadClass(QStringLiteral("繰返有無"), entry->RepeatKbn());
        if (entry->IsRepeat()) {
            readRepeatRule(sql, QString(), *entry);
        } else {
            // Kind 10 marks a single event. Generate leaves the date and times of such entries
            // alone, as they are already complete here.
            entry->ZXTimePattern()->PatternKbn = 10;
            TZXDate from, to;
            TZXTime fromTime, toTime;
            sql.LoadClass(QStringLiteral("適用開始日"), &from);
            sql.LoadClass(QStringLiteral("適用終了日"), &to);
            sql.LoadClass(QStringLiteral("適用開始時刻"), &fromTime);
            sql.LoadClass(QStringLiteral("適用終了時刻"), &toTime);
            setDateTime(*entry->DateTimePeriod()->From(), from, fromTime);
            setDateTime(*entry->DateTimePeriod()->To(), to, toTime);
            // The start day doubles as the expansion date, just as the occurrence's save writes
            // it, so a stored occurrence of a one-time pattern can be matched with its generated
            // line.
            entry->ExpandDate()->Assign(&from);
        }
        sql.LoadClass(QStringLiteral("パターン日"), entry->PatternDate());
        sql.LoadClass(QStringLiteral("パターンID"), entry->PatternID());
        sql.LoadClass(QStringLiteral("スケジュール名"), entry->ScheduleItemName());
        TZXRiyosyaID& resident = *entry->ZXOpenKey()->ZXRiyosyaID();
        resident.Assign(rowKey.ZXRiyosyaID());
        loadNames(sql, resident);
        sql.LoadClass(QStringLiteral("連携ケア記録項目ID"), entry->LinkCKKomokuID());
        sql.LoadClass(QStringLiteral("項目名称"), entry->CKKomokuName());
        sql.LoadClass(QStringLiteral("備考"), entry->Note());
        // An empty column leaves the entry's colour as it was created; reading it as a number
        // without this test would set a colour nobody chose.
        if (!sql.LoadString(QStringLiteral("背景色")).isEmpty())
            entry->BGColor()->SetColor(static_cast<TColor>(sql.LoadInteger(QStringLiteral("背景色"))));
        if (!sql.LoadString(QStringLiteral("文字色")).isEmpty())
            entry->FontColor()->SetColor(static_cast<TColor>(sql.LoadInteger(QStringLiteral("文字色"))));
        sql.LoadUpdateInfoEx(entry->UpdateInfo());
        entry->RowRead(sql);
    }
    sql.Fin();
    return true;
}

bool TZXCareScheduleCtrl::LoadEditCounts()
{
    // The query below joins patterns with their occurrences and returns no row for a pattern that
    // has none, so zero is set beforehand. Entries that only stand for a resident keep an empty
    // count.
    for (int index = 0; index < FPatternList->Count(); ++index) {
        if (!Pattern(index)->PatternID()->IsNull())
            Pattern(index)->EditCount()->SetNumber(0);
    }
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("P.パターン日, P.パターンID, count(E.パターンID) 件数"));
    sql.AddTable(kPatternTable, QStringLiteral("P"));
    sql.AddTable(kExecTable, QStringLiteral("E"));
    sql.AddWhereString(QStringLiteral("P.運用グループID = E.運用グループID and P.運用事業ID = E.運用事業ID "
                                      "and P.パターン日 = E.パターン日 and P.パターンID = E.パターンID and E.削除フラグ = '1'"));
    // The same conditions as in LoadPatterns, so the counts refer to the patterns that were
    // loaded. The count covers all stored occurrences of a pattern that are not deleted, not just
    // those in the chosen period.
    AddPatternConditions(sql, QStringLiteral("P"), true);
    sql.AddGroupBy(QStringLiteral("P.パターン日, P.パターンID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // A pattern can be missing from the list when its resident was left out there; its count
        // is then dropped.
        if (TZXCareSchedulePattern* pattern = GetPattern(sql.LoadInteger(QStringLiteral("パターンID")),
                                                         sql.LoadDateTime(QStringLiteral("パターン日"))))
            pattern->EditCount()->SetNumber(sql.LoadInteger(QStringLiteral("件数")));
    }
    sql.Fin();
    return true;
}

void TZXCareScheduleCtrl::AddStoredConditions(TZXSQL& ASql) const
{
    // Shared by the loading of occurrences, states and transfers, so all three see the same rows.
    // The statement must have the occurrence table as E and the pattern table as P.
    AddPatternConditions(ASql, QStringLiteral("P"), false);
    ASql.AddWhereString(QStringLiteral("E.運用グループID = P.運用グループID and E.運用事業ID = P.運用事業ID "
                                       "and E.パターン日 = P.パターン日 and E.パターンID = P.パターンID"));
    ASql.AddWhereDateRange2(QStringLiteral("E.開始日"), QStringLiteral("E.終了日"), FCDateRange->FrDate(),
                            FCDateRange->ToDate());
    if (!FCDate->IsNull())
        ASql.AddWhereDateRange2(QStringLiteral("E.開始日"), QStringLiteral("E.終了日"), FCDate, FCDate);
}

bool TZXCareScheduleCtrl::Generate()
{
    TDateTime from = 0, to = 0;
    const TZXDateRange& range = *FCDateRange;
    // The period goes first, then the single day, then today. With only a start of 10 May the
    // lines are generated for 10 May alone, although the day condition may hold another date.
    if (!range.FrDate()->IsNull() || !range.ToDate()->IsNull()) {
        // A period with one end open is taken as that one day.
        from = range.FrDate()->IsNull() ? range.ToDate()->Date() : range.FrDate()->Date();
        to = range.ToDate()->IsNull() ? range.FrDate()->Date() : range.ToDate()->Date();
    } else if (!FCDate->IsNull()) {
        from = to = FCDate->Date();
    } else {
        from = to = rtl::today();
    }
    // The expansion creates the occurrences in the second list and calls the function to fill each
    // of them from its pattern. The open key is assigned in a step of its own, so that the line
    // belongs to the pattern's resident.
    pTimePatternExpand(
        *FPatternList,
        [](const TZXTimeData* src, TZXTimeData* dst) {
            dst->Assign(src);
            dst->OpenKeyAssign(src->ZXOpenKey());
        },
        from, to, *FExecList);
    for (int index = 0; index < FExecList->Count(); ++index) {
        TZXCareScheduleExec& exec = *Exec(index);
        const TZXTimePattern& timePattern = *exec.ZXTimePattern();
        if (timePattern.PatternKbn == 10)
            continue;
        // The expansion leaves the generated day in the time pattern. Combined with the daily time
        // range it gives start and end: 10 May with 9:00 to 9:30 becomes 10 May 9:00 to 10 May
        // 9:30. The day is also kept as expansion date for matching with stored rows.
        const TDateTime date = timePattern.GetDate()->Date();
        exec.ExpandDate()->SetDate(date);
        setDateTime(*exec.DateTimePeriod()->From(), *exec.ExpandDate(), *exec.ZXTimeRange()->FrTime());
        setDateTime(*exec.DateTimePeriod()->To(), *exec.ExpandDate(), *exec.ZXTimeRange()->ToTime());
    }
    for (int index = 0; index < FExecList->Count(); ++index)
        PrepareGeneratedRecord(*Exec(index));
    // The order is fixed: stored rows replace generated lines and so come after the expansion, and
    // states and transfers look for the stored occurrences and so come after those.
    if (!LoadStoredExecs() || !LoadStates() || !LoadTransfers())
        return false;
    // Deleted occurrences are removed only now, because they first had to displace their generated
    // lines. Running backwards keeps the indexes still to be visited unchanged by a deletion.
    for (int index = FExecList->Count() - 1; index >= 0; --index) {
        if (Exec(index)->DeleteFlg()->Value())
            FExecList->Delete(index);
    }
    if (FCIsRiyosyaList->Value()) {
        // A resident with several patterns has several entries here but gets a single empty line
        // at most, since the check already finds the line added for an earlier entry.
        for (int index = 0; index < FPatternList->Count(); ++index) {
            const TZXCareSchedulePattern& entry = *Pattern(index);
            if (HasExecOf(*entry.ZXOpenKey()))
                continue;
            auto* empty = zx::zx_cast<TZXCareScheduleExec>(FExecList->ZXAdd());
            empty->OpenKeyAssign(entry.ZXOpenKey());
            copyRoom(entry, *empty);
        }
        SortExecList();
    }
    return true;
}

// A generated occurrence's care record is a new record of the pattern's item, typed by
// the item's input component, so that a value can be recorded on the line.
void TZXCareScheduleCtrl::PrepareGeneratedRecord(TZXCareScheduleExec& AExec) const
{
    TZBCareKiroku& record = *AExec.CareKiroku();
    record.OpenKeyAssign(AExec.ZXOpenKey());
    record.Riyosya()->Assign(AExec.ZXOpenKey()->ZXRiyosyaID());
    record.SubjectID()->SetNumber(1);
    record.CKKomokuID()->Assign(AExec.LinkCKKomokuID());
    record.KomokuID()->Assign(AExec.LinkCKKomokuID());
    record.KirokusuKbn()->SetNumber(1);
    // For an item without a known component the type is not set, and a value entered on such a
    // line is not stored.
    if (const auto found = FItemComponents.find(ZXNumberOf(AExec.LinkCKKomokuID())); found != FItemComponents.end())
        record.SetClassTypeName(found->second);
    // Marks the record as not yet stored; LoadStoredExecs sets the opposite for a record it has
    // found.
    record.IsNewData()->SetValue(true);
}

bool TZXCareScheduleCtrl::LoadStoredExecs()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // E.* delivers the version columns for RowRead under their plain names. Columns of the record
    // and the pattern with the same names are therefore selected under a 記録_ or P_ alias, since an
    // equal name would make it unclear which value is read.
    sql.AddField(QStringLiteral("E.*, P.利用者ID, M.氏名姓, M.氏名名, M.氏名姓カナ, M.氏名名カナ"));
    sql.AddField(QStringLiteral("K.記録ID 記録_記録ID, K.記録数区分, K.記録値TEXT, K.記録値NUM, K.記録値TEXT2, K.記録値NUM2, "
                                "K.特記事項, K.記録者ID, K.ケア記録項目ID 記録_項目ID, K.転送先個別指定, "
                                "K.作成日時 記録_作成日時, K.作成者ID 記録_作成者ID, K.更新日時 記録_更新日時, K.更新者ID 記録_更新者ID"));
    sql.AddField(QStringLiteral("S.職員姓, S.職員名, H.コンポーネントID, H.小数点桁数"));
    // The pattern's own fields, for a row whose pattern was not loaded for the day.
    sql.AddField(QStringLiteral("P.繰返有無 P_繰返有無, P.スケジュール名 P_スケジュール名, "
                                "P.連携ケア記録項目ID P_連携ケア記録項目ID, C.名称 P_項目名称, "
                                "P.繰返タイミング P_繰返タイミング, P.繰返曜日S P_繰返曜日S, P.繰返指定週 P_繰返指定週, "
                                "P.繰返指定日 P_繰返指定日, P.繰返間隔 P_繰返間隔, P.繰返指定曜日 P_繰返指定曜日, "
                                "P.適用開始日 P_適用開始日, P.適用終了日 P_適用終了日, "
                                "P.適用開始時刻 P_適用開始時刻, P.適用終了時刻 P_適用終了時刻"));
    sql.AddTable(kExecTable, QStringLiteral("E"));
    sql.AddTable(kPatternTable, QStringLiteral("P"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"), QStringLiteral("K"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("S"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("C"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("H"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("M"));
    AddStoredConditions(sql);
    // Outer joins, because an occurrence may have no care record; its line is still needed for its
    // times, its note or its delete flag.
    sql.AddWhereString(QStringLiteral("E.運用グループID = K.運用ID (+) and E.運用事業ID = K.運用事業ID (+) "
                                      "and E.連携ユーザーID = K.ユーザーID (+) and E.連携記録日 = K.記録日 (+) "
                                      "and E.連携記録ID = K.記録ID (+)"));
    sql.AddWhereString(QStringLiteral("K.記録者ID = S.職員ＣＤ (+)"));
    sql.AddWhereString(QStringLiteral("P.運用グループID = C.運用ID (+) and P.運用事業ID = C.運用事業ID (+) "
                                      "and P.連携ケア記録項目ID = C.ケア記録項目ID (+)"));
    sql.AddWhereString(QStringLiteral("C.汎用項目ID = H.汎用項目ID (+)"));
    sql.AddWhereString(QStringLiteral("P.利用者ID = M.ＩＤ番号 (+)"));
    sql.AddOrderBy(QStringLiteral("E.開始日, E.開始時刻, E.パターン日, E.パターンID, E.スケジュール日, E.スケジュールID"));
    sql.Run();
    if (sql.Error())
        return false;
    const bool byResident = FCIsRiyosyaList->Value();
    for (; !sql.GetEOF(); sql.Next()) {
        const int patternID = sql.LoadInteger(QStringLiteral("パターンID"));
        const TDateTime patternDate = sql.LoadDateTime(QStringLiteral("パターン日"));
        TZXDate expandDate;
        sql.LoadClass(QStringLiteral("自動展開日"), &expandDate);
        // The generated occurrence that this row replaces.
        for (int index = 0; index < FExecList->Count(); ++index) {
            // A line is replaced when it has no schedule ID, comes from the same pattern and was
            // generated for the day in 自動展開日. The start date is not compared, as it may have been
            // moved. One line at most goes per stored row, and deleted rows displace theirs too.
            const TZXCareScheduleExec& generated = *Exec(index);
            if (generated.ScheduleID()->IsNull() && !generated.PatternID()->IsNull() &&
                generated.PatternID()->Number() == patternID && generated.PatternDate()->IsEqualDate(patternDate) &&
                !expandDate.IsNull() && generated.ExpandDate()->IsEqualDate(expandDate.Date())) {
                FExecList->Delete(index);
                break;
            }
        }
        TZXOpenKey rowKey;
        rowKey.Assign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("利用者ID"), rowKey.ZXRiyosyaID());
        // In the resident list, rows of residents who are not listed are skipped. The position is
        // kept to copy the room from when the pattern itself is not in the list.
        const int residentEntry = byResident ? LastEntryOf(rowKey) : -1;
        if (byResident && residentEntry < 0)
            continue;
        auto* exec = zx::zx_cast<TZXCareScheduleExec>(FExecList->ZXAdd());
        exec->OpenKeyAssign(ZXOpenKey());
        if (const TZXCareSchedulePattern* pattern = GetPattern(patternID, patternDate)) {
            // The pattern supplies name, item, rule and room first, and the row's own values are
            // loaded over them afterwards. The key loads below must not move ahead of this.
            exec->Assign(pattern);
            exec->OpenKeyAssign(pattern->ZXOpenKey());
        } else {
            // A recorded line whose pattern does not stand on the day (its period was ended
            // before it) stays a line of its pattern's item: without the item a later save
            // of the line would delete its care record.
            sql.LoadClass(QStringLiteral("P_繰返有無"), exec->RepeatKbn());
            sql.LoadClass(QStringLiteral("P_スケジュール名"), exec->ScheduleItemName());
            sql.LoadClass(QStringLiteral("P_連携ケア記録項目ID"), exec->LinkCKKomokuID());
            sql.LoadClass(QStringLiteral("P_項目名称"), exec->CKKomokuName());
            // The repeat flag loaded above also steers a later save: taken for a one-time entry,
            // the line would get its start as expansion date and would no longer match its
            // generated day.
            if (exec->IsRepeat())
                readRepeatRule(sql, QStringLiteral("P_"), *exec);
            if (residentEntry >= 0)
                copyRoom(*Pattern(residentEntry), *exec);
        }
        sql.LoadClass(QStringLiteral("パターン日"), exec->PatternDate());
        sql.LoadClass(QStringLiteral("パターンID"), exec->PatternID());
        sql.LoadClass(QStringLiteral("スケジュール日"), exec->ScheduleDate());
        sql.LoadClass(QStringLiteral("スケジュールID"), exec->ScheduleID());
        TZXDate startDate, endDate;
        TZXTime startTime, endTime;
        sql.LoadClass(QStringLiteral("開始日"), &startDate);
        sql.LoadClass(QStringLiteral("開始時刻"), &startTime);
        sql.LoadClass(QStringLiteral("終了日"), &endDate);
        sql.LoadClass(QStringLiteral("終了時刻"), &endTime);
        setDateTime(*exec->DateTimePeriod()->From(), startDate, startTime);
        setDateTime(*exec->DateTimePeriod()->To(), endDate, endTime);
        exec->ExpandDate()->Assign(&expandDate);
        if (!sql.LoadString(QStringLiteral("背景色")).isEmpty())
            exec->BGColor()->SetColor(static_cast<TColor>(sql.LoadInteger(QStringLiteral("背景色"))));
        if (!sql.LoadString(QStringLiteral("文字色")).isEmpty())
            exec->FontColor()->SetColor(static_cast<TColor>(sql.LoadInteger(QStringLiteral("文字色"))));
        sql.LoadClass(QStringLiteral("備考"), exec->Note());
        // The flag is loaded like the other values, and lines that have it set remain in the list
        // until Generate removes them.
        sql.LoadBoolean(QStringLiteral("削除フラグ"), exec->DeleteFlg(), kYes);
        sql.LoadUpdateInfoEx(exec->UpdateInfo());
        exec->RowRead(sql);
        // The entry's own date is the day it stands on.
        exec->ZXTimePattern()->GetDate()->Assign(&startDate);
        sql.LoadClass(QStringLiteral("連携ユーザーID"), exec->LinkUserID());
        sql.LoadClass(QStringLiteral("連携記録日"), exec->LinkKirokuDate());
        sql.LoadClass(QStringLiteral("連携記録ID"), exec->LinkKirokuID());
        TZXRiyosyaID& resident = *exec->ZXOpenKey()->ZXRiyosyaID();
        resident.Assign(rowKey.ZXRiyosyaID());
        loadNames(sql, resident);

        TZBCareKiroku& record = *exec->CareKiroku();
        record.OpenKeyAssign(exec->ZXOpenKey());
        record.Riyosya()->Assign(&resident);
        record.SubjectID()->SetNumber(1);
        // Has to come before DBValueToValue, as the component decides how the stored columns are
        // turned into a value.
        if (!sql.LoadString(QStringLiteral("コンポーネントID")).isEmpty())
            record.SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
        record.CKKomokuID()->Assign(exec->LinkCKKomokuID());
        record.KomokuID()->Assign(exec->LinkCKKomokuID());
        // Tests the record that was found and not the link. A link whose record no longer exists
        // thus gives an empty new record.
        if (!sql.LoadString(QStringLiteral("記録_記録ID")).isEmpty()) {
            // The record takes the key it was stored under, including its user, so that a later
            // save or delete reaches that very row.
            record.ZXOpenKey()->ZXUserID()->Assign(exec->LinkUserID());
            record.KirokuDate()->Assign(exec->LinkKirokuDate());
            record.KirokuID()->Assign(exec->LinkKirokuID());
            sql.LoadClass(QStringLiteral("記録数区分"), record.KirokusuKbn());
            sql.LoadClass(QStringLiteral("記録値TEXT"), record.ValueDBText());
            sql.LoadClass(QStringLiteral("記録値NUM"), record.ValueDBNum());
            sql.LoadClass(QStringLiteral("記録値TEXT2"), record.ValueDBText2());
            sql.LoadClass(QStringLiteral("記録値NUM2"), record.ValueDBNum2());
            record.DBValueToValue();
            sql.LoadClass(QStringLiteral("特記事項"), record.Tokki());
            sql.LoadClass(QStringLiteral("記録者ID"), record.KirokusyaID());
            if (!record.KirokusyaID()->IsNull())
                record.KirokusyaID()->SetSyokuinName(
                    joinedName(sql.LoadString(QStringLiteral("職員姓")), sql.LoadString(QStringLiteral("職員名"))));
            // Replaces the pattern's item set above with the one the record was made for; the two
            // differ when the pattern's item was changed afterwards.
            sql.LoadClass(QStringLiteral("記録_項目ID"), record.CKKomokuID());
            sql.LoadBoolean(QStringLiteral("転送先個別指定"), record.TransKobetu(), kYes);
            sql.LoadClass(QStringLiteral("記録_作成日時"), record.UpdateInfoEx()->SakuseiDateTime());
            sql.LoadClass(QStringLiteral("記録_作成者ID"), record.UpdateInfoEx()->SakuseisyaID());
            sql.LoadClass(QStringLiteral("記録_更新日時"), record.UpdateInfoEx()->KosinDateTime());
            sql.LoadClass(QStringLiteral("記録_更新者ID"), record.UpdateInfoEx()->KosinsyaID());
            record.IsNewData()->SetValue(false);
        } else {
            record.IsNewData()->SetValue(true);
        }
    }
    sql.Fin();
    return true;
}

namespace {

// The stored occurrence of the list with that schedule key.
TZXCareScheduleExec* storedExec(const TZXCareScheduleCtrl& ctrl, TDateTime scheduleDate, int scheduleID)
{
    for (int index = 0; index < ctrl.ExecList()->Count(); ++index) {
        TZXCareScheduleExec* exec = ctrl.Exec(index);
        // Generated lines have no schedule ID and are skipped. Date and number together identify
        // the row, so the pattern key is not compared.
        if (!exec->ScheduleID()->IsNull() && exec->ScheduleID()->Number() == scheduleID &&
            exec->ScheduleDate()->IsEqualDate(scheduleDate))
            return exec;
    }
    return nullptr;
}

} // namespace

// States and transfers belong to the stored occurrence whose care record they are of:
// they are matched by the occurrence's own key, so that several stored occurrences of
// one pattern in a period each keep their own.
bool TZXCareScheduleCtrl::ForEachLinkedRow(const QString& ATable, const QString& AFields, const QString& ALink,
                                           const QString& AOrder,
                                           const std::function<void(TZXSQL&, TZXCareScheduleExec&)>& ARow)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // The schedule key is added to the caller's fields because the rows are matched by it below.
    sql.AddField(AFields + QStringLiteral(", E.スケジュール日, E.スケジュールID"));
    sql.AddTable(ATable, QStringLiteral("L"));
    sql.AddTable(kExecTable, QStringLiteral("E"));
    sql.AddTable(kPatternTable, QStringLiteral("P"));
    sql.AddWhereString(ALink);
    AddStoredConditions(sql);
    sql.AddOrderBy(QStringLiteral("E.パターン日, E.パターンID, ") + AOrder);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // Rows of occurrences that are not in the list, such as those of residents left out, are
        // passed over. The callback runs while the result is still being read on the shared query,
        // so it must not start another statement there.
        if (TZXCareScheduleExec* exec = storedExec(*this, sql.LoadDateTime(QStringLiteral("スケジュール日")),
                                                   sql.LoadInteger(QStringLiteral("スケジュールID"))))
            ARow(sql, *exec);
    }
    sql.Fin();
    return true;
}

bool TZXCareScheduleCtrl::LoadStates()
{
    const bool loaded = ForEachLinkedRow(
        QStringLiteral("GROUPWARE.RCケア記録状態"), QStringLiteral("L.状態ID"),
        QStringLiteral("L.運用ID = E.運用グループID and L.運用事業ID = E.運用事業ID and L.ユーザーID = E.連携ユーザーID "
                       "and L.記録日 = E.連携記録日 and L.記録ID = E.連携記録ID"),
        QStringLiteral("L.状態ID"), [](TZXSQL& ARowSql, TZXCareScheduleExec& AExec) {
            auto* state = zx::zx_cast<TZXState>(AExec.CareKiroku()->StateList()->ZXAdd());
            ARowSql.LoadClass(QStringLiteral("状態ID"), state->StateID());
        });
    if (!loaded)
        return false;
    // Done for all lines, generated ones included, and only after the last state has been added,
    // because the edit fields are filled from the complete record.
    for (int index = 0; index < FExecList->Count(); ++index)
        Exec(index)->CareKiroku()->CopyToEditMember();
    return true;
}

bool TZXCareScheduleCtrl::LoadTransfers()
{
    return ForEachLinkedRow(
        QStringLiteral("GROUPWARE.RC転送先"), QStringLiteral("L.*"),
        QStringLiteral("L.転送元記録区分 = 1 and L.転送元運用ID = E.運用グループID and L.転送元運用事業ID = E.運用事業ID "
                       "and L.転送元ユーザーID = E.連携ユーザーID and L.転送元記録日 = E.連携記録日 "
                       "and L.転送元記録ID = E.連携記録ID"),
        QStringLiteral("L.転送先キー"), [](TZXSQL& ARowSql, TZXCareScheduleExec& AExec) {
            // The callback only reads the current row into the transfer info of the record it
            // belongs to.
            TZBCareKiroku& record = *AExec.CareKiroku();
            carerows::readTransferRow(ARowSql, *record.FrTransInfo(), *record.ZXOpenKey());
        });
}

void TZXCareScheduleCtrl::SortExecList()
{
    const int sortKbn = ZXNumberOf(FCSortKbn);
    // A missing position counts as 9999999, so a resident in room position 3 comes before one
    // without a room.
    const auto positionOf = [](const TZXNumber* position) { return position->IsNull() ? kNoPosition : position->Number(); };
    FExecList->SortItems([sortKbn, positionOf](const TObject* a, const TObject* b) {
        const auto& x = *zx::zx_cast<const TZXCareScheduleExec>(a);
        const auto& y = *zx::zx_cast<const TZXCareScheduleExec>(b);
        const TZXRiyosyaID& xr = *x.ZXOpenKey()->ZXRiyosyaID();
        const TZXRiyosyaID& yr = *y.ZXOpenKey()->ZXRiyosyaID();
        int order = 0;
        // By ID there is nothing more to compare for the resident. In the other cases each
        // criterion is used only while the ones before it are equal: room group and room for 3,
        // then the kana name, then the ID.
        if (sortKbn == 2) {
            order = compareTexts(xr.RiyosyaID(), yr.RiyosyaID());
        } else {
            if (sortKbn == 3) {
                order = positionOf(x.RoomGroupJuni()) - positionOf(y.RoomGroupJuni());
                if (order == 0)
                    order = positionOf(x.RoomJuni()) - positionOf(y.RoomJuni());
            }
            if (order == 0)
                order = compareTexts(xr.RiyosyaKanaName(), yr.RiyosyaKanaName());
            if (order == 0)
                order = compareTexts(xr.RiyosyaID(), yr.RiyosyaID());
        }
        // Within one resident the time of day decides, first of the start and then of the end. The
        // date is not compared.
        if (order == 0)
            order = compareTimes(*x.DateTimePeriod()->From()->Time(), *y.DateTimePeriod()->From()->Time());
        if (order == 0)
            order = compareTimes(*x.DateTimePeriod()->To()->Time(), *y.DateTimePeriod()->To()->Time());
        // Equal lines must give false, as a sort needs a strict order.
        return order < 0;
    });
}

bool TZXCareScheduleCtrl::AddOneTimePattern(int AUnyoGroupID, int AUnyoProjectID, const QString& ARiyosyaID)
{
    TZXOpenKey wanted;
    wanted.ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    wanted.ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    wanted.ZXRiyosyaID()->SetText(ARiyosyaID);
    // The resident has to be listed already, because the key of the new pattern is taken from the
    // resident's last entry. Otherwise nothing is created.
    const int last = LastEntryOf(wanted);
    if (last < 0)
        return false;
    // The object belongs to this function and is not added to the list. It is gone after the save,
    // and the new pattern shows up with the next load.
    std::unique_ptr<TZXData> created = FPatternList->ZXCreateObject();
    auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(created.get());
    const TZXOpenKey& from = *Pattern(last)->ZXOpenKey();
    pattern->ZXOpenKey()->ZXUnyoGroupID()->Assign(from.ZXUnyoGroupID());
    pattern->ZXOpenKey()->ZXUnyoProjectID()->Assign(from.ZXUnyoProjectID());
    pattern->ZXOpenKey()->ZXRiyosyaID()->Assign(from.ZXRiyosyaID());
    pattern->ZXOpenKey()->ZXUserID()->Assign(from.ZXUserID());
    pattern->ZXTimePattern()->PatternKbn = 10;
    // The day condition becomes both start and end, so it has to be set before the call. The times
    // stay empty.
    pattern->DateTimePeriod()->From()->SetDate(FCDate->Date());
    pattern->DateTimePeriod()->To()->SetDate(FCDate->Date());
    pattern->RepeatKbn()->SetText(kNo);
    return zxrecords::RunInTransaction([pattern] { return pattern->SaveToDB(); });
}

// --- Pattern and occurrence operations ---------------------------------------------------

bool fPatternHasEdit(const TZXCustomSchedulePattern& APattern)
{
    // The question concerns repeating patterns only; a one-time pattern is answered without a
    // query.
    if (!APattern.IsRepeat())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("count(*) 件数"));
    sql.AddTable(kExecTable);
    addPatternKey(sql, APattern);
    sql.AddWhereString(QStringLiteral("削除フラグ = '1'"));
    // Only occurrences within the period in the pattern's entry fields count, so an entry whose
    // period was changed on the screen is tested against the changed period.
    sql.AddWhereDateRange2(QStringLiteral("開始日"), QStringLiteral("終了日"), APattern.ZXTimePattern()->EntryStartDate(),
                           APattern.ZXTimePattern()->EntryEndDate());
    sql.Run();
    if (sql.Error())
        return true; // unread: treated as having stored occurrences, so nothing is changed on a guess
    const bool found = !sql.GetEOF() && sql.LoadInteger(QStringLiteral("件数")) > 0;
    sql.Fin();
    return found;
}

bool pDeletePattern(const TZXCustomSchedulePattern& APattern, bool AOwnTransaction)
{
    return runOwned(AOwnTransaction, [&APattern] {
        // Deletes directly by key, without the version check of DeleteDB. The second delete runs
        // only if the first succeeded. Linked care records are not removed; fPatternHasKiroku
        // tells whether there are some.
        return deleteRowsOfPattern(APattern, kPatternTable) && deleteRowsOfPattern(APattern, kExecTable);
    });
}

bool fDeletePatternWithEdits(TZXCareSchedulePattern& APattern)
{
    return zxrecords::RunInTransaction(
        [&APattern] { return APattern.DeleteDB() && deleteRowsOfPattern(APattern, kExecTable); });
}

bool fPatternHasKiroku(const TZXCustomSchedulePattern& APattern)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("count(*) 件数"));
    sql.AddTable(kExecTable, QStringLiteral("E"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"), QStringLiteral("K"));
    addPatternKey(sql, APattern, QStringLiteral("E"));
    // A missing flag counts as not deleted; without nvl the comparison with null would leave such
    // rows out.
    sql.AddWhereString(QStringLiteral("nvl(E.削除フラグ, '1') <> '2'"));
    // An inner join, so an occurrence counts only if its linked record really exists.
    sql.AddWhereString(QStringLiteral("E.運用グループID = K.運用ID and E.運用事業ID = K.運用事業ID and E.連携ユーザーID = K.ユーザーID "
                                      "and E.連携記録日 = K.記録日 and E.連携記録ID = K.記録ID"));
    sql.Run();
    if (sql.Error())
        return true; // unread: treated as recorded, so nothing is deleted on a guess
    const bool found = !sql.GetEOF() && sql.LoadInteger(QStringLiteral("件数")) > 0;
    sql.Fin();
    return found;
}

bool fDeleteExecKiroku(TZXCareScheduleExec& AExec, bool AOwnTransaction)
{
    if (AExec.CareKiroku()->KirokuID()->IsNull())
        return true;
    // Removes the record alone; the row of the occurrence is not written here.
    return runOwned(AOwnTransaction, [&AExec] { return AExec.CareKiroku()->DeleteDB(); });
}

bool pDeleteExec(TZXCareScheduleExec& AExec)
{
    const bool wasDeleted = AExec.DeleteFlg()->Value();
    // The occurrence is saved with the flag and not removed, because without its row the pattern
    // would generate the line again. This also works for a line that was only generated: the save
    // gives it a key first.
    AExec.DeleteFlg()->SetValue(true);
    if (zxrecords::RunInTransaction([&AExec] { return AExec.SaveToDB(); }))
        return true;
    // Puts the former flag back after a failed save, so the listed line does not look deleted
    // while the stored row is unchanged.
    AExec.DeleteFlg()->SetValue(wasDeleted);
    return false;
}

std::optional<QString> pGetPatternCKKomokuIDs(int AUnyoGroupID, int AUnyoProjectID, const QStringList& AKomokuIDs,
                                              TDateTime AFrom, TDateTime ATo)
{
    TZXNumber group, unit;
    group.SetNumber(AUnyoGroupID);
    unit.SetNumber(AUnyoProjectID);
    TZXDate from, to;
    // 0 stands for an open end, and the date is then left null.
    if (AFrom != 0)
        from.SetDate(AFrom);
    if (ATo != 0)
        to.SetDate(ATo);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.SetIsDistinct(true);
    sql.AddField(QStringLiteral("連携ケア記録項目ID"));
    sql.AddTable(kPatternTable);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), &group);
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), &unit);
    sql.AddWhereString(QStringLiteral("連携ケア記録項目ID is not null"));
    QStringList ids;
    for (const QString& id : AKomokuIDs) {
        bool ok = false;
        // From " 12 ", "x" and "7" the list 12,7 is made; entries that are not numbers are
        // dropped.
        const int number = id.trimmed().toInt(&ok);
        if (ok)
            ids << QString::number(number); // only numbers reach the statement
    }
    // With no usable ID the restriction falls away and the items of all patterns in the period are
    // returned.
    if (!ids.isEmpty())
        sql.AddWhereString(QStringLiteral("連携ケア記録項目ID in (%1)").arg(ids.join(QLatin1Char(','))));
    sql.AddWhereDateRange2(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), &from, &to);
    sql.AddOrderBy(QStringLiteral("連携ケア記録項目ID"));
    sql.Run();
    // No value means that the query failed, while an empty text means that no pattern was found.
    // Callers must keep the two apart.
    if (sql.Error())
        return std::nullopt;
    QStringList found;
    for (; !sql.GetEOF(); sql.Next())
        found << QString::number(sql.LoadInteger(QStringLiteral("連携ケア記録項目ID")));
    sql.Fin();
    return found.join(QLatin1Char(','));
}

bool pCheckNotDispCKKomoku(TZBCareKirokuM& AMaster, int AUnyoGroupID, int AUnyoProjectID, TDateTime AFrom,
                           TDateTime ATo)
{
    QStringList hidden;
    for (int index = 0; index < AMaster.CKKomokuList()->Count(); ++index) {
        TZBCKKomoku& item = *AMaster.CKKomoku(index);
        // Reset for all items of the master before anything can fail, so after an error no item
        // remains marked from an earlier check.
        item.V_IsNotDisp()->SetValue(false);
        if (item.NotDispFlg()->Value() && ZXNumberOf(item.ZXOpenKey()->ZXUnyoGroupID()) == AUnyoGroupID &&
            ZXNumberOf(item.ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID)
            hidden << item.CKKomokuID()->GetNumberText();
    }
    if (hidden.isEmpty())
        return true;
    // Only the items flagged as not to be displayed are asked for. The list is not empty here,
    // which matters because an empty one would ask for all items.
    const std::optional<QString> patterned = pGetPatternCKKomokuIDs(AUnyoGroupID, AUnyoProjectID, hidden, AFrom, ATo);
    if (!patterned)
        return false;
    const std::optional<QString> recorded =
        TZBCareKirokuView::GetKirokuKomokuIDList(AUnyoGroupID, AUnyoProjectID, AFrom, ATo, hidden);
    if (!recorded)
        return false;
    // An item counts as used when a pattern or a care record of the period has it. With items 5
    // and 8 flagged, a pattern for 5 and no records, only 8 is marked in the last loop, and 5
    // stays visible.
    QSet<QString> used;
    for (const QString& id : patterned->split(QLatin1Char(','), Qt::SkipEmptyParts))
        used.insert(id);
    for (const QString& id : recorded->split(QLatin1Char(','), Qt::SkipEmptyParts))
        used.insert(id.trimmed());
    for (int index = 0; index < AMaster.CKKomokuList()->Count(); ++index) {
        TZBCKKomoku& item = *AMaster.CKKomoku(index);
        if (item.NotDispFlg()->Value() && ZXNumberOf(item.ZXOpenKey()->ZXUnyoGroupID()) == AUnyoGroupID &&
            ZXNumberOf(item.ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            !used.contains(item.CKKomokuID()->GetNumberText()))
            item.V_IsNotDisp()->SetValue(true);
    }
    return true;
}
