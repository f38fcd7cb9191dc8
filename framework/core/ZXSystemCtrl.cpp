/*
 * Coordinates workstations that share one database: it warns when two open the same recipient's
 * task, draws numbers without duplicates, and decides whether a record's entry period has closed.
 * Locks and numbers rest on one pattern, a control row held with "select ... for update" until the
 * transaction ends, so that the next taker waits and then reads the finished state. The number
 * methods commit nothing, and their caller must store the number within the same transaction. The
 * recipient lock opens a transaction of its own unless one is already running.
 */
#include "framework/core/ZXSystemCtrl.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

ZX_REGISTER_CLASS(TZXServerInfo, TZXBasic)
ZX_REGISTER_CLASS(TZXGyomuLock, TZXBasic)
ZX_REGISTER_CLASS(TZXSystemCtrl, TZXBasic)

namespace {

// A lock rule whose 有効 column holds any other text, or none, is passed over by IsKirokuClosedAt.
const QString kYes = QStringLiteral("2");
// A date written as the number yyyymmdd, the form AsYYYYMMDD() gives. It stands in when the server
// row has no load date.
constexpr int kDefaultCareMasterDate = 20000401;

template <class T>
T* insert(TZXData& owner)
{
    // The owner takes over the object. The returned pointer is just for access and must not be
    // deleted.
    return owner.MemberInsert(std::make_unique<T>());
}

// A session of the host program that may hold a lock: the host names its sessions; an
// unnamed session or one still named "OPEN" never counts.
QString liveSession(const QString& alias)
{
    // The alias "b" turns TYPE into b.TYPE for the join in TakeRecipientLock; the empty alias
    // leaves the bare column names for findOwnSession.
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("(%1TYPE = 'USER') and (%1CLIENT_IDENTIFIER is not null) and (%1CLIENT_IDENTIFIER <> 'OPEN')")
        .arg(prefix);
}

// The client process up to its first ":" (the whole text without one).
QString clientProcess(const QString& column)
{
    // For '1234:5678' instr gives 5 and substr takes the first 4 characters, '1234'. For '1234'
    // instr gives 0, and decode returns the text unchanged.
    return QStringLiteral("decode(instr(%1, ':'), 0, %1, substr(%1, 1, instr(%1, ':')-1))").arg(column);
}

// Seconds since the epoch of TDateTime, rounded: compares date-times without the
// rounding noise of fractions of a day.
qint64 wholeSeconds(TDateTime value)
{
    // A day has 86400 seconds, so 0.5 becomes 43200. Two values for the same second that differ in
    // their last binary digits come out equal.
    return std::llround(value * 86400.0);
}

// A transaction of its own on the connection: kept by Commit(), rolled back when it goes
// without (a failed statement, an exception), so that a failed step leaves nothing of
// the work behind. Inside a transaction the caller already holds it starts and ends
// nothing: the work belongs to that transaction.
class OwnTransaction {
public:
    explicit OwnTransaction(db::Database& database) : m_database(database)
    {
        // m_started stays false when the caller's transaction is joined, and both Commit() and the
        // destructor go by it. It is set after startTransaction(), so a start that throws leaves
        // nothing marked as begun.
        if (!m_database.inTransaction()) {
            m_database.startTransaction();
            m_started = true;
        }
    }
    ~OwnTransaction()
    {
        if (!m_started)
            return;
        // A destructor may run while another exception is under way, and an exception leaving it
        // would end the program; hence the catch.
        try {
            if (m_database.inTransaction())
                m_database.rollback();
        } catch (const db::DatabaseError&) {
            // The connection is gone, and its transaction with it.
        }
    }
    OwnTransaction(const OwnTransaction&) = delete;
    OwnTransaction& operator=(const OwnTransaction&) = delete;

    // False when the commit failed; the work is rolled back then.
    bool Commit()
    {
        // Success here just means that nothing stands in the way: the work becomes permanent when
        // the caller commits its own transaction.
        if (!m_started)
            return true;
        // Cleared before the commit, so the destructor does not try to roll back a transaction
        // that has already been dealt with here.
        m_started = false;
        try {
            m_database.commit();
            return true;
        } catch (const db::DatabaseError&) {
            m_database.rollback();
            return false;
        }
    }

private:
    // Held by reference: the database object must outlive the transaction object.
    db::Database& m_database;
    bool m_started = false;
};

// The own session's SID and SERIAL# (0 and 0 when the view does not list it, which
// makes a row that no live session matches); ReadFailed when the view could not be read.
struct OwnSession {
    int Sid = 0;
    int Serial = 0;
    bool ReadFailed = false;
};

// Finds the session by what the client knows about itself, its process number and machine name.
// The same two facts later tell TakeRecipientLock whether a lock's holder is this workstation.
// When several sessions fit, the first row is used.
OwnSession findOwnSession(const TZXSystemConnection& connection, const TZXWorkstation& workstation)
{
    // The builder is given plain pointers to these values. Declared before it, they are destroyed
    // after it.
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("SYS.V_$SESSION"));
    sql.AddWhereString(liveSession(QString()));
    sql.AddWhere(clientProcess(QStringLiteral("PROCESS")) + QStringLiteral(" = to_char(:PID)"), QStringLiteral("PID"),
                 values.Number(static_cast<int>(workstation.ProcessID)));
    // Both sides are put in upper case, so the spelling of the machine name does not matter.
    sql.AddWhere(QStringLiteral("UPPER(MACHINE) = :MACHINE"), QStringLiteral("MACHINE"),
                 values.Text(workstation.Machine.toUpper()));
    sql.Run();
    OwnSession own;
    own.ReadFailed = sql.Error();
    // Without a row the two numbers stay 0, which the caller must tell apart from ReadFailed.
    if (!sql.Error() && !sql.GetEOF()) {
        own.Sid = sql.LoadInteger(QStringLiteral("SID"));
        own.Serial = sql.LoadInteger(QStringLiteral("SERIAL#"));
    }
    sql.Fin();
    return own;
}

// Locks the row of BASIC.ＺＸ汎用排他制御 until the transaction ends, making it when
// the installation has none; false when the lock could not be taken.
bool lockControlRow(const TZXSystemConnection& connection, int row)
{
    // Each row number is a lock of its own: taking a recipient lock does not wait for someone who
    // holds the numbering row.
    TZXBoundValues values;
    TZXLockingSQL sql;
    return sql.LockRow(connection, QStringLiteral("BASIC.ＺＸ汎用排他制御"),
                       {{QStringLiteral("排他制御ＮＯ"), values.Number(row)}});
}

// The conditions naming one lock row: operation group, project, task and recipient.
void addLockRowKey(TZXSQL& sql, TZXBoundValues& values, const QString& prefix, int group, int project, int task,
                   const QString& recipient)
{
    // The prefix goes before the column but not into the bind name: "a." gives "a.運用事業ID =
    // :運用事業ID". The joined select and the plain deletes can therefore share this key.
    const auto equal = [&](const QString& column, const TObject* value) {
        sql.AddWhere(prefix + column + QStringLiteral(" = :") + column, column, value);
    };
    equal(QStringLiteral("運用グループID"), values.Number(group));
    equal(QStringLiteral("運用事業ID"), values.Number(project));
    equal(QStringLiteral("運用業務ID"), values.Number(task));
    equal(QStringLiteral("利用者ID"), values.Text(recipient));
}

} // namespace

// TZXSystemConnection, TZXWorkstation

TZXSystemConnection TZXSystemConnection::Resolved() const
{
    // A connection with just one of its two parts set is replaced as a whole, so that database and
    // query never come from different sources. Without a host both parts are null, and callers
    // have to test for that.
    if (Database != nullptr && Query != nullptr)
        return *this;
    if (gFuncParam == nullptr)
        return {};
    return {gFuncParam->clDatabase, gFuncParam->clQuery1};
}

TZXWorkstation TZXWorkstation::OfThisProcess()
{
    const db::SessionIdentity identity = db::SessionIdentity::ofThisProcess();
    return {identity.processId, identity.machine};
}

// TZXLockingSQL, TZXBoundValues

void TZXLockingSQL::IniOn(const TZXSystemConnection& AConnection, TRunMode ARunMode)
{
    // Resolved anew for each statement, so an object without a connection of its own follows the
    // one the host has at that moment.
    const TZXSystemConnection connection = AConnection.Resolved();
    SetDataBase(connection.Database);
    Ini(connection.Query, ARunMode);
}

// The result tells whether the statement worked, AFound whether there was a row. True with AFound
// false means that nothing is locked, since a row that does not exist cannot be held; LockRow
// deals with that case.
bool TZXLockingSQL::SelectForUpdate(const TZXSystemConnection& AConnection, const QString& ATable,
                                    const std::vector<std::pair<QString, const TObject*>>& AKey, bool& AFound)
{
    IniOn(AConnection, rmSelect);
    AddTable(ATable);
    for (const auto& [column, value] : AKey)
        AddWhere(column + QStringLiteral(" = :") + column, column, value);
    SetLockClause(QStringLiteral("for update"));
    Run();
    // Error and end of data are both read before Fin() ends the statement.
    AFound = !Error() && !GetEOF();
    const bool failed = Error();
    Fin();
    return !failed;
}

bool TZXLockingSQL::LockRow(const TZXSystemConnection& AConnection, const QString& ATable,
                            const std::vector<std::pair<QString, const TObject*>>& AKey)
{
    // Tries the lock, makes the row if it is absent, and tries again. If two workstations both
    // find no row, both insert; the second one's insert fails on the key, and its second select
    // then waits for and locks the first one's row.
    bool found = false;
    if (!SelectForUpdate(AConnection, ATable, AKey, found))
        return false;
    if (found)
        return true;
    IniOn(AConnection, rmInsert);
    AddTable(ATable);
    for (const auto& [column, value] : AKey)
        SaveClass(column, value);
    // A duplicate key here is another first taker's row: the select below locks it.
    RunSilent();
    // Kept now because the next select reuses this builder. The failed insert matters just if the
    // row still cannot be found afterwards.
    const bool insertFailed = Error();
    const QString insertError = ErrorMsg();
    if (!SelectForUpdate(AConnection, ATable, AKey, found))
        return false;
    // Shows the database's text if the insert failed, otherwise the table's name, as there is no
    // error text to give.
    if (!found)
        ZXR().MError(QStringLiteral("データベースエラーです。\n") + (insertFailed ? insertError : ATable));
    return found;
}

// One row guards the draws of NextNumber and NextNumbers for all tables, so these wait for each
// other even when their tables differ. TakeNumber has its own row per group and kind instead.
bool TZXLockingSQL::LockNumbering(const TZXSystemConnection& AConnection)
{
    TZXBoundValues values;
    TZXLockingSQL sql;
    return sql.LockRow(AConnection, QStringLiteral("BASIC.ＺＸ汎用排他制御"),
                       {{QStringLiteral("排他制御ＮＯ"), values.Number(crNumbering)}});
}

int TZXLockingSQL::NextNumber(const TZXSystemConnection& AConnection, const QString& ATable, const QString& AColumn,
                              const std::function<void(TZXSQL&)>& AWhere)
{
    // The lock has to come before the maximum is read. In the other order two takers could read
    // the same maximum and draw the same number.
    if (!LockNumbering(AConnection))
        return 0;
    IniOn(AConnection, rmSelect);
    AddTable(ATable);
    // The maximum of no rows is null, which nvl turns into 0, so the first number is 1; a maximum
    // of 41 gives 42.
    AddField(QStringLiteral("nvl(max(%1), 0) + 1 NEXTNO").arg(AColumn));
    if (AWhere)
        AWhere(*this);
    Run();
    // 0 stands for a failure, as drawn numbers start at 1. The number is not noted anywhere: until
    // a row carrying it is stored, the next read gives the same one again.
    const int next = Error() || GetEOF() ? 0 : LoadInteger(QStringLiteral("NEXTNO"));
    Fin();
    return next;
}

bool TZXLockingSQL::NextNumbers(const TZXSystemConnection& AConnection, const QString& ATable, const QString& AColumn,
                                const QString& AGroupColumn, const QStringList& AGroups, std::map<QString, int>& ANext)
{
    // Without groups there is nothing to lock, and the "in" list below would have no entries.
    if (AGroups.isEmpty())
        return true;
    if (!LockNumbering(AConnection))
        return false;
    TZXBoundValues values;
    IniOn(AConnection, rmSelect);
    AddTable(ATable);
    AddField(AGroupColumn + QStringLiteral(" GROUPKEY"));
    AddField(QStringLiteral("nvl(max(%1), 0) + 1 NEXTNO").arg(AColumn));
    QStringList names;
    for (int index = 0; index < AGroups.size(); ++index) {
        // The groups are bound, not written into the text. Two of them give "in (:GROUP0,
        // :GROUP1)", with each value added under the matching name.
        const QString name = QStringLiteral("GROUP%1").arg(index);
        AddWhereParam(name, values.Text(AGroups[index]));
        names << QLatin1Char(':') + name;
    }
    AddWhereString(AGroupColumn + QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    AddGroupBy(AGroupColumn);
    Run();
    if (Error())
        return false;
    std::map<QString, int> next;
    // A grouped select returns no row for a group without stored numbers, so each one starts at 1
    // and the rows found replace that.
    for (const QString& group : AGroups)
        next[group] = 1;
    for (; !GetEOF(); Next()) {
        // A group the engine matched under another spelling would keep the 1 of a group
        // without rows: nothing is drawn then.
        const auto group = next.find(LoadString(QStringLiteral("GROUPKEY")));
        if (group == next.end()) {
            Fin();
            ZXR().MError(QStringLiteral("データベースエラーです。\n") + ATable);
            return false;
        }
        group->second = LoadInteger(QStringLiteral("NEXTNO"));
    }
    Fin();
    // The caller's map is touched only here, after the whole read has succeeded; a failure leaves
    // it as it was.
    for (auto& [group, number] : next)
        ANext[group] = number;
    return true;
}

TZXDrawnNumbers::TZXDrawnNumbers(QString ATable, QString AColumn, QString AGroupColumn)
    : FTable(std::move(ATable)), FColumn(std::move(AColumn)), FGroupColumn(std::move(AGroupColumn))
{
}

// Asks just for groups not yet known, and for each of them once. A known group keeps its counter,
// because numbers already handed out may not be stored yet and a new read would give them again.
bool TZXDrawnNumbers::ReadAhead(const TZXSystemConnection& AConnection, const QStringList& AGroups)
{
    QStringList unread;
    for (const QString& group : AGroups)
        if (!Knows(group) && !unread.contains(group))
            unread << group;
    TZXLockingSQL sql;
    return sql.NextNumbers(AConnection, FTable, FColumn, FGroupColumn, unread, FNext);
}

// Reads a group's first number from the database and counts on in memory. With a stored maximum of
// 7 the first call returns 8 and keeps 9 for the next. The counters hold good only as long as the
// transaction that took the numbering lock: after it, others may draw the same numbers.
int TZXDrawnNumbers::Next(const TZXSystemConnection& AConnection, const QString& AGroup)
{
    auto known = FNext.find(AGroup);
    if (known == FNext.end()) {
        TZXText group;
        group.SetText(AGroup);
        TZXLockingSQL sql;
        const int drawn = sql.NextNumber(AConnection, FTable, FColumn,
                                         [&](TZXSQL& ASql) { ASql.AddWhereEqual(FGroupColumn, &group); });
        // A failed draw is not remembered, so the next call for this group reads again.
        if (drawn <= 0)
            return 0;
        known = FNext.emplace(AGroup, drawn).first;
    }
    return known->second++;
}

// Each value is an object of its own on the heap, so the pointer stays valid while more values are
// added. It ends with this container, which must therefore outlive the statements that use it.
const TZXNumber* TZXBoundValues::Number(int AValue)
{
    auto value = std::make_unique<TZXNumber>();
    value->SetNumber(AValue);
    FValues.push_back(std::move(value));
    return static_cast<const TZXNumber*>(FValues.back().get());
}

const TZXText* TZXBoundValues::Text(const QString& AValue)
{
    auto value = std::make_unique<TZXText>();
    value->SetText(AValue);
    FValues.push_back(std::move(value));
    return static_cast<const TZXText*>(FValues.back().get());
}

const TZXDate* TZXBoundValues::Date(TDateTime AValue)
{
    auto value = std::make_unique<TZXDate>();
    value->SetDate(AValue);
    FValues.push_back(std::move(value));
    return static_cast<const TZXDate*>(FValues.back().get());
}

// TZXServerInfo

TZXServerInfo::TZXServerInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    FJiServerGUID = insert<TZXText>(*this);
    FJiServerName = insert<TZXText>(*this);
    FEndUserName = insert<TZXText>(*this);
    FPassword = insert<TZXText>(*this);
    FMSServerSitei = insert<TZXNumber>(*this);
    FMSServerName = insert<TZXText>(*this);
    FMSAliasName = insert<TZXText>(*this);
    FMSShareAddress = insert<TZXText>(*this);
    FMSSharePort = insert<TZXNumber>(*this);
    FMSShareServiceName = insert<TZXText>(*this);
    FPrintColorKbn = insert<TZXNumber>(*this);
    FOldMenuStart = insert<TZXText>(*this);
    FRiyosyaDupCheck = insert<TZXText>(*this);
    FJigyosyoDupCheck = insert<TZXText>(*this);
    FRiyosyaIDEdit = insert<TZXText>(*this);
    FRiyosyaIDLength = insert<TZXNumber>(*this);
    FNetSearchURL = insert<TZXText>(*this);
    FNetAccess = insert<TZXText>(*this);
    FFontAdjust = insert<TZXText>(*this);
    FLineAdjust = insert<TZXText>(*this);
    FBackupDisabled = insert<TZXBoolean>(*this);
    FExcelExcludeErrorMsg = insert<TZXText>(*this);
    FNetBrowserKbn = insert<TZXText>(*this);
    FEndActionKbn = insert<TZXText>(*this);
    FSoyobakoURL = insert<TZXText>(*this);
    FOracleVersion = insert<TZXText>(*this);
    FCareMasterLoadDate = insert<TZXNumber>(*this);
    FLockLevel = insert<TZXText>(*this);
}

bool TZXServerInfo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(FConnection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SCサーバー情報"));
    sql.Run();
    // A row that could not be read is not a row of empty settings (the lock off).
    if (sql.Error())
        return false;
    // An empty table is not an error: the method still returns true, and none of the settings
    // below are filled. One row is read, whatever the table holds.
    if (!sql.GetEOF()) {
        const auto text = [&sql](const char* column, TZXText* value) {
            sql.LoadClass(QString::fromUtf8(column), value);
        };
        // For settings where an absent value counts as "1"; the other texts keep their null.
        const auto textOrOne = [&sql](const char* column, TZXText* value) {
            sql.LoadClass(QString::fromUtf8(column), value);
            if (value->IsNull())
                value->SetText(QStringLiteral("1"));
        };
        text("自サーバーGUID", FJiServerGUID);
        text("自サーバー名", FJiServerName);
        text("エンドユーザ名", FEndUserName);
        text("パスワード", FPassword);
        sql.LoadClass(QStringLiteral("MSサーバー指定"), FMSServerSitei);
        text("MSサーバー名", FMSServerName);
        text("MSエリアス名", FMSAliasName);
        text("MS共有アドレス", FMSShareAddress);
        sql.LoadClass(QStringLiteral("MS共有ポート番号"), FMSSharePort);
        text("MS共有サービス名", FMSShareServiceName);
        sql.LoadClass(QStringLiteral("印刷色区分"), FPrintColorKbn);
        text("旧メニュー起動", FOldMenuStart);
        textOrOne("利用者重複チェック", FRiyosyaDupCheck);
        textOrOne("事業所重複チェック", FJigyosyoDupCheck);
        text("利用者ID編集", FRiyosyaIDEdit);
        sql.LoadClass(QStringLiteral("利用者ID桁数"), FRiyosyaIDLength);
        text("ネット検索URL", FNetSearchURL);
        text("ネットアクセス", FNetAccess);
        text("フォント調整", FFontAdjust);
        text("罫線調整", FLineAdjust);
        sql.LoadBoolean(QStringLiteral("バックアップ無効"), FBackupDisabled, kYes);
        text("Excel除外エラーMsg", FExcelExcludeErrorMsg);
        text("ネットブラウザ区分", FNetBrowserKbn);
        textOrOne("ZX終了時動作区分", FEndActionKbn);
        text("そよ箱連携URL", FSoyobakoURL);
        text("OracleVersion", FOracleVersion);
        // Read as text first, just to see whether the column is empty. Otherwise the date is
        // stored as a number: 1 April 2024 becomes 20240401.
        const QString masterDate = sql.LoadString(QStringLiteral("介護マスタ読込日"));
        if (masterDate.isEmpty()) {
            FCareMasterLoadDate->SetNumber(kDefaultCareMasterDate);
        } else {
            TZXDate date;
            date.SetDate(sql.LoadDateTime(QStringLiteral("介護マスタ読込日")));
            FCareMasterLoadDate->SetNumber(date.AsYYYYMMDD());
        }
        // While this is null, LockRiyosyaGyomu and UnlockRiyosyaGyomu return before they touch the
        // database.
        text("排他制御レベル", FLockLevel);
    }
    sql.Fin();
    return true;
}

// TZXGyomuLock

TZXGyomuLock::TZXGyomuLock(TObject* AOwner) : TZXBasic(AOwner)
{
    FLockBaseTime = insert<TZXDateTime>(*this);
    FLockID = insert<TZXAutoNumber>(*this);
    AutoNumberInsert(FLockID, atSaving);
    FFUnyoGroupID = insert<TZXNumber>(*this);
    FFUnyoProjectID = insert<TZXNumber>(*this);
    FFUnyoGyomuID = insert<TZXNumber>(*this);
    FTUnyoGroupID = insert<TZXNumber>(*this);
    FTUnyoProjectID = insert<TZXNumber>(*this);
    FTUnyoGyomuID = insert<TZXNumber>(*this);
    FLockTime = insert<TZXTime>(*this);
    FLockCondition = insert<TZXNumber>(*this);
    FGraceTime = insert<TZXTime>(*this);
    FEnabled = insert<TZXText>(*this);
    FUpdateInfoEx = insert<TZXUpdateInfoEx>(*this);
}

// Sets the base to the first lock time at or after the record. With a lock time of 17:00, a record
// of 10 May at 09:00 gets 10 May 17:00 (1700 >= 900), while one at 18:00 gets 11 May 17:00.
void TZXGyomuLock::SetLockBaseTime(TDateTime ARecordDate, const TZXTime& ARecordTime)
{
    // Times are compared as hhmm numbers. A record without a time counts as the last minute of its
    // day, so its base falls on the next day unless the lock time is 23:59 itself.
    const int recordTime = ARecordTime.IsNull() ? 2359 : ARecordTime.Value();
    const int lockTime = FLockTime->IsNull() ? 0 : FLockTime->Value();
    // Drops any time of day in the record date, as the lock time is added to a whole day below.
    const TDateTime day = std::floor(ARecordDate);
    const TDateTime baseDay = lockTime >= recordTime ? day : day + 1;
    FLockBaseTime->SetDateTime(baseDay + FLockTime->ValueMin() / 1440.0);
}

TDateTime TZXGyomuLock::Deadline() const
{
    const TDateTime base = FLockBaseTime->DateTime();
    // Reckoned in whole minutes, so that adding fractions of a day cannot shift the result by a
    // second. A base of 17:00 and a grace of 30 minutes give 17:30.
    const qint64 baseMinutes = wholeSeconds(base) / 60;
    return (baseMinutes + FGraceTime->ValueMin()) / 1440.0;
}

// TZXSystemCtrl

TZXSystemCtrl::TZXSystemCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FLoginSessionList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass()));
    FProcessID = insert<TZXNumber>(*this);
    FGyomuLockList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXGyomuLock>()));
    FServerInfo = MemberInsert(std::make_unique<TZXServerInfo>(this));
    // Comes last because SetWorkstation writes to FProcessID, which has to exist by then.
    SetWorkstation(TZXWorkstation::OfThisProcess());
}

void TZXSystemCtrl::SetConnection(const TZXSystemConnection& AConnection)
{
    FConnection = AConnection;
    // The server information reads through a connection of its own, so it must be told too, or it
    // would go on reading from the former one.
    FServerInfo->SetConnection(AConnection);
}

void TZXSystemCtrl::SetWorkstation(const TZXWorkstation& AWorkstation)
{
    FWorkstation = AWorkstation;
    FProcessID->SetNumber(static_cast<qint32>(AWorkstation.ProcessID));
}

// True means that the lock was recorded or that there was nothing to lock. False covers the rest:
// another workstation holds it, this one already does, or the database failed. Just the case of
// another holder shows the access warning.
bool TZXSystemCtrl::LockRiyosyaGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AUserID,
                                     const QString& ARiyosyaID)
{
    // With the lock switched off or no recipient chosen, the screen goes on as if the lock had
    // been granted.
    if (FServerInfo->LockLevel()->IsNull() || ARiyosyaID.isEmpty())
        return true;
    const TZXSystemConnection connection = FConnection.Resolved();
    if (connection.Database == nullptr)
        return true;
    // The lock only warns: a connection that cannot even start the transaction records
    // nothing and keeps the screen going.
    try {
        return TakeRecipientLock(connection, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, AUserID, ARiyosyaID);
    } catch (const db::DatabaseError&) {
        return false;
    }
}

bool TZXSystemCtrl::TakeRecipientLock(const TZXSystemConnection& connection, int AUnyoGroupID, int AUnyoProjectID,
                                      int AUnyoGyomuID, int AUserID, const QString& ARiyosyaID)
{
    // Spans the check, the delete and the insert. Each early return below leaves without Commit(),
    // and the destructor then rolls back and so frees the control row.
    OwnTransaction transaction(*connection.Database);
    // Must come before the search for a holder. Otherwise two workstations could both find none
    // and both record themselves.
    if (!lockControlRow(connection, crRecipientLock))
        return false;

    struct Holder {
        QString Process;
        QString Machine;
        TDateTime AccessTime = 0;
        QString Name;
    };
    std::optional<Holder> holder;
    {
        TZXBoundValues values;
        TZXLockingSQL sql;
        sql.IniOn(connection, rmSelect);
        sql.AddField(clientProcess(QStringLiteral("b.PROCESS")) + QStringLiteral(" PROCESS"));
        sql.AddField(QStringLiteral("UPPER(b.MACHINE) MACHINE"));
        sql.AddField(QStringLiteral("a.アクセス日時"));
        sql.AddField(QStringLiteral("c.名前"));
        sql.AddTable(QStringLiteral("GROUPWARE.SC利用者業務排他"), QStringLiteral("a"));
        sql.AddTable(QStringLiteral("SYS.V_$SESSION"), QStringLiteral("b"));
        sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("c"));
        addLockRowKey(sql, values, QStringLiteral("a."), AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, ARiyosyaID);
        // Joining to the live sessions is what makes a lock end with its session: a row left by a
        // crashed client finds no partner and counts as free. Oracle reuses a SID, so the serial
        // number has to match as well.
        sql.AddWhereString(QStringLiteral("a.ORA_SID = b.SID and a.ORA_SERIAL# = b.SERIAL#"));
        sql.AddWhereString(liveSession(QStringLiteral("b")));
        sql.AddWhereString(QStringLiteral("a.ユーザーID = c.ユーザーID"));
        sql.Run();
        if (sql.Error()) {
            sql.Fin();
            return false;
        }
        if (!sql.GetEOF())
            holder = Holder{sql.LoadString(QStringLiteral("PROCESS")), sql.LoadString(QStringLiteral("MACHINE")),
                            sql.LoadDateTime(QStringLiteral("アクセス日時")), sql.LoadString(QStringLiteral("名前"))};
        sql.Fin();
    }

    // No live session holds the lock. The row is then written for this session, replacing whatever
    // an ended one left.
    if (!holder) {
        const OwnSession own = findOwnSession(connection, FWorkstation);
        if (own.ReadFailed)
            return false;
        TZXBoundValues values;
        TZXLockingSQL sql;
        // Deletes by key alone, whichever session the row names. The control row is still held, so
        // no other taker can have put a fresh row there since the select.
        sql.IniOn(connection, rmDelete);
        sql.AddTable(QStringLiteral("GROUPWARE.SC利用者業務排他"));
        addLockRowKey(sql, values, QString(), AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, ARiyosyaID);
        sql.Run();
        if (sql.Error())
            return false;
        sql.IniOn(connection, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SC利用者業務排他"));
        sql.SaveInteger(QStringLiteral("運用グループID"), AUnyoGroupID);
        sql.SaveInteger(QStringLiteral("運用事業ID"), AUnyoProjectID);
        sql.SaveInteger(QStringLiteral("運用業務ID"), AUnyoGyomuID);
        sql.SaveString(QStringLiteral("利用者ID"), ARiyosyaID);
        sql.SaveInteger(QStringLiteral("ユーザーID"), AUserID);
        // The server's clock, so the time shown in another workstation's warning does not depend
        // on this computer's clock.
        sql.SaveSysDateTime(QStringLiteral("アクセス日時"));
        sql.SaveInteger(QStringLiteral("ORA_SID"), own.Sid);
        sql.SaveInteger(QStringLiteral("ORA_SERIAL#"), own.Serial);
        sql.Run();
        // The commit makes the row visible to the others and frees the control row. Inside a
        // transaction of the caller both wait for the caller's own commit.
        return !sql.Error() && transaction.Commit();
    }

    // The holder is this very process on this machine, for example through a second screen on the
    // same recipient. That needs no warning, but no new lock was recorded either.
    if (holder->Process == QString::number(FWorkstation.ProcessID) && holder->Machine == FWorkstation.Machine.toUpper())
        return false;

    const QStringList lines{
        holder->Name + QStringLiteral("さんが選択された利用者の当該運用業務にアクセス中です。"),
        QString(),
        QStringLiteral("コンピュータ名: ") + holder->Machine,
        QStringLiteral("アクセス日時: ") + ZXR().DFormatString(holder->AccessTime, QStringLiteral("yyyy/mm/dd hh:nn:ss")),
        QString(),
        QStringLiteral("※警告メッセージのみの表示となります。"),
        QStringLiteral("※本画面はロックされず編集が可能であるため、ご注意ください。"),
    };
    ZXR().MWarning(lines.join(QLatin1Char('\n')));
    return false;
}

void TZXSystemCtrl::UnlockRiyosyaGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int /*AUserID*/,
                                       const QString& ARiyosyaID)
{
    // The same tests as in LockRiyosyaGyomu: where that recorded nothing, there is nothing to
    // release.
    if (FServerInfo->LockLevel()->IsNull() || ARiyosyaID.isEmpty())
        return;
    const TZXSystemConnection connection = FConnection.Resolved();
    if (connection.Database == nullptr)
        return;
    try {
        ReleaseRecipientLock(connection, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, ARiyosyaID);
    } catch (const db::DatabaseError&) {
        // Nothing was released; the row goes stale with its session.
    }
}

void TZXSystemCtrl::ReleaseRecipientLock(const TZXSystemConnection& connection, int AUnyoGroupID,
                                         int AUnyoProjectID, int AUnyoGyomuID, const QString& ARiyosyaID)
{
    OwnTransaction transaction(*connection.Database);
    // Takes the same control row as the locking side, so a release cannot fall between another
    // workstation's check and its insert.
    if (!lockControlRow(connection, crRecipientLock))
        return;
    const OwnSession own = findOwnSession(connection, FWorkstation);
    if (own.ReadFailed)
        return;
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection, rmDelete);
    sql.AddTable(QStringLiteral("GROUPWARE.SC利用者業務排他"));
    addLockRowKey(sql, values, QString(), AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, ARiyosyaID);
    // The session's two numbers narrow the delete to a lock this session recorded. If another
    // workstation holds the recipient, no row fits and its lock stays.
    sql.AddWhere(QStringLiteral("ORA_SID = :ORA_SID"), QStringLiteral("ORA_SID"), values.Number(own.Sid));
    sql.AddWhere(QStringLiteral("ORA_SERIAL# = :ORA_SERIAL"), QStringLiteral("ORA_SERIAL"), values.Number(own.Serial));
    sql.Run();
    if (!sql.Error())
        transaction.Commit();
}

int TZXSystemCtrl::fGetUnyoSaibanNo(int AKind, int AUnyoGroupID, TDateTime ADate)
{
    return TakeNumber(AKind, AUnyoGroupID, ADate, nullptr);
}

int TZXSystemCtrl::fGetUnyoSaibanNo(int AKind, int AUnyoGroupID, TDateTime ADate, const TZXNumberedRows& ARows)
{
    return TakeNumber(AKind, AUnyoGroupID, ADate, &ARows);
}

int TZXSystemCtrl::fGetEventNo(int AUnyoGroupID, TDateTime ADate)
{
    // With these rows given, a new event number lies above those already stored for the group on
    // that day, even if the counter row lags behind. Built once, on the first call.
    static const TZXNumberedRows events{QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("運用グループID"),
                                        QStringLiteral("イベント日"), QStringLiteral("イベントID")};
    return TakeNumber(0, AUnyoGroupID, ADate, &events);
}

int TZXSystemCtrl::TakeNumber(int AKind, int AUnyoGroupID, TDateTime ADate, const TZXNumberedRows* ARows)
{
    // Kinds 0 to 3 are stored as 1 to 4. Anything else, such as -1 or 7, goes to 0, so all those
    // kinds share one counter.
    const int kanriKbn = AKind >= 0 && AKind <= 3 ? AKind + 1 : 0;
    const TZXSystemConnection connection = FConnection.Resolved();
    TZXBoundValues values;
    const TZXNumber* group = values.Number(AUnyoGroupID);
    const TZXNumber* kbn = values.Number(kanriKbn);
    const TZXDate* day = values.Date(ADate);
    // The read and the update of the counter must name the same row, so both take this part of the
    // key from here; each adds the date itself.
    const auto groupAndKind = [&](TZXSQL& sql) {
        sql.AddWhere(QStringLiteral("運用グループID = :運用グループID"), QStringLiteral("運用グループID"), group);
        sql.AddWhere(QStringLiteral("管理区分 = :管理区分"), QStringLiteral("管理区分"), kbn);
    };

    // The group's exclusive-control row serializes the takers of one numbering; it is
    // made on first use, so the numbers are sound from the first one on.
    TZXLockingSQL sql;
    // Held until the caller's transaction ends, as nothing in this method commits. Without a
    // transaction around the call, the steps below would not be kept apart from another taker's.
    if (!sql.LockRow(connection, QStringLiteral("GROUPWARE.SC運用排他管理"),
                     {{QStringLiteral("運用グループID"), group}, {QStringLiteral("管理区分"), kbn}}))
        return 0;

    sql.IniOn(connection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SC運用採番管理"));
    sql.AddField(QStringLiteral("最終番号"));
    groupAndKind(sql);
    sql.AddWhere(QStringLiteral("日付 = :日付"), QStringLiteral("日付"), day);
    sql.Run();
    if (sql.Error())
        return 0;
    const bool exists = !sql.GetEOF();
    // The counter is kept per group, kind and day: a last number of 7 gives 8, and the first draw
    // of a day finds no row and gives 1.
    int number = exists ? sql.LoadInteger(QStringLiteral("最終番号")) + 1 : 1;
    sql.Fin();

    // Read under the group's lock, which every taker of this numbering waits for: the
    // largest stored number stays as read until this one is saved.
    if (ARows != nullptr) {
        sql.IniOn(connection, rmSelect);
        sql.AddTable(ARows->Table);
        sql.AddField(QStringLiteral("Max(%1) as 最大番号").arg(ARows->NumberColumn));
        sql.AddWhere(ARows->GroupColumn + QStringLiteral(" = :運用グループID"), QStringLiteral("運用グループID"), group);
        sql.AddWhere(ARows->DateColumn + QStringLiteral(" = :日付"), QStringLiteral("日付"), day);
        sql.Run();
        if (sql.Error())
            return 0;
        const int largest = sql.GetEOF() ? 0 : sql.LoadInteger(QStringLiteral("最大番号"));
        sql.Fin();
        // Takes the higher of the two sources. If the counter offers 5 but 9 is already stored in
        // the rows, the result is 10, and the counter jumps ahead with it.
        number = std::max(number, largest + 1);
    }

    // What the select found still holds here, since other takers of this group and kind are
    // waiting on the lock. A row seen is updated, and an absent one can be inserted without
    // meeting another's.
    if (exists) {
        sql.IniOn(connection, rmUpdate);
        sql.AddTable(QStringLiteral("GROUPWARE.SC運用採番管理"));
        sql.SaveInteger(QStringLiteral("最終番号"), number);
        groupAndKind(sql);
        sql.AddWhere(QStringLiteral("日付 = :日付"), QStringLiteral("日付"), day);
    } else {
        sql.IniOn(connection, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.SC運用採番管理"));
        sql.SaveClass(QStringLiteral("管理区分"), kbn);
        sql.SaveClass(QStringLiteral("運用グループID"), group);
        sql.SaveInteger(QStringLiteral("最終番号"), number);
        sql.SaveClass(QStringLiteral("日付"), day);
    }
    sql.Run();
    // 0 is the failure value; numbers start at 1. A number whose counter could not be saved is not
    // handed out, as the next taker would get it too.
    return sql.Error() ? 0 : number;
}

bool TZXSystemCtrl::LoadGyomuLockList()
{
    // Cleared before the select, so a failed read leaves an empty list and not the rules of an
    // earlier load.
    FGyomuLockList->Clear();
    TZXLockingSQL sql;
    sql.IniOn(FConnection, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SC業務間ロック"));
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* rule = static_cast<TZXGyomuLock*>(FGyomuLockList->ZXAdd());
        sql.LoadClass(QStringLiteral("ロックID"), rule->LockID());
        sql.LoadClass(QStringLiteral("F運用グループID"), rule->FUnyoGroupID());
        sql.LoadClass(QStringLiteral("F運用事業ID"), rule->FUnyoProjectID());
        sql.LoadClass(QStringLiteral("F運用業務ID"), rule->FUnyoGyomuID());
        sql.LoadClass(QStringLiteral("T運用グループID"), rule->TUnyoGroupID());
        sql.LoadClass(QStringLiteral("T運用事業ID"), rule->TUnyoProjectID());
        sql.LoadClass(QStringLiteral("T運用業務ID"), rule->TUnyoGyomuID());
        sql.LoadClass(QStringLiteral("ロック時間"), rule->LockTime());
        sql.LoadClass(QStringLiteral("ロック条件"), rule->LockCondition());
        sql.LoadClass(QStringLiteral("猶予時間"), rule->GraceTime());
        sql.LoadClass(QStringLiteral("有効"), rule->Enabled());
        sql.LoadUpdateInfoEx(rule->UpdateInfoEx());
    }
    sql.Fin();
    return true;
}

bool TZXSystemCtrl::fChkKirokuSimekiri(int ATUnyoGroupID, int ATUnyoProjectID, int ATUnyoGyomuID,
                                       const QString& /*AText*/, int AFUnyoGroupID, int AFUnyoProjectID,
                                       const TZXDate& ARecordDate, const TZXTime& ARecordTime)
{
    LoadGyomuLockList();
    const TZXSystemConnection connection = FConnection.Resolved();
    // The time comes from the server, so a wrong clock on the workstation does not move the
    // deadline. -1 marks a time that could not be asked for, which IsKirokuClosedAt answers with
    // "not closed".
    const TDateTime now = connection.Query != nullptr ? ZXR().ORAGetSystemDate(*connection.Query) : -1;
    return IsKirokuClosedAt(ATUnyoGroupID, ATUnyoProjectID, ATUnyoGyomuID, AFUnyoGroupID, AFUnyoProjectID,
                            ARecordDate, ARecordTime, now);
}

// Decides from the loaded rules and the time passed in, without touching the database. The rules
// must therefore be loaded first: an empty list closes nothing.
bool TZXSystemCtrl::IsKirokuClosedAt(int ATUnyoGroupID, int ATUnyoProjectID, int ATUnyoGyomuID, int AFUnyoGroupID,
                                     int AFUnyoProjectID, const TZXDate& ARecordDate, const TZXTime& ARecordTime,
                                     TDateTime ANow) const
{
    if (ANow < 0)
        return false;
    // A null in a rule matches no value, not even 0, so it does not act as a wildcard.
    const auto is = [](const TZXNumber* number, int value) { return !number->IsNull() && number->Number() == value; };
    const qint64 now = wholeSeconds(ANow);
    for (int index = 0; index < FGyomuLockList->Count(); ++index) {
        auto* rule = static_cast<TZXGyomuLock*>(FGyomuLockList->Items(index));
        // A rule counts only if both ends fit, the target down to its task and the source down to
        // its project, and if it is switched on with lock condition 1.
        if (!is(rule->TUnyoGroupID(), ATUnyoGroupID) || !is(rule->TUnyoProjectID(), ATUnyoProjectID) ||
            !is(rule->TUnyoGyomuID(), ATUnyoGyomuID) || !is(rule->FUnyoGroupID(), AFUnyoGroupID) ||
            !is(rule->FUnyoProjectID(), AFUnyoProjectID) || rule->Enabled()->Text() != kYes ||
            !is(rule->LockCondition(), 1))
            continue;
        // Writes into the rule even though this method is const. The base time depends on the
        // record being asked about, so what an earlier check left there is overwritten before use.
        rule->SetLockBaseTime(ARecordDate.Date(), ARecordTime);
        // The lock time itself has not passed yet, so this rule cannot close the record; a later
        // rule still may.
        if (wholeSeconds(rule->LockBaseTime()->DateTime()) >= now)
            continue;
        // Past the lock time the grace period still counts, and its last second is open. For a
        // record at 09:00, a lock time of 17:00 and 30 minutes of grace, 17:30:00 is open and
        // 17:30:01 is closed. One such rule is enough.
        if (now > wholeSeconds(rule->Deadline()))
            return true;
    }
    return false;
}
