/*
 * Stores, loads, deletes and counts the case notes of a care unit, and keeps the lists of
 * classifications they are filed under. A note is one row identified by unit, project, user,
 * recording day and a number within that day, with its states and transfer targets in tables of
 * their own. Views read many notes at once under optional conditions and hand child rows to the
 * loaded note with the same key. Most statements are built on one shared query, so each result is
 * read to its end before the next statement starts. Saving replaces stored rows instead of
 * updating them, and a real delete also leaves a log row.
 */
#include "modules/care/common/ZBCaseKiroku.h"

#include "modules/care/common/RecordRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/system/UnyoProjectStamp.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <optional>

using zx::publish;

ZX_REGISTER_CLASS(TZBCaseKiroku, TZXTimeData, publish(QStringLiteral("_KirokuDate"), &TZBCaseKiroku::KirokuDate),
                  publish(QStringLiteral("_KirokuID"), &TZBCaseKiroku::KirokuID),
                  publish(QStringLiteral("_Naiyo"), &TZBCaseKiroku::Naiyo),
                  publish(QStringLiteral("_StateList"), &TZBCaseKiroku::StateList))
ZX_REGISTER_CLASS(TZBCaseKirokuView, TZXBasic,
                  publish(QStringLiteral("_CaseKirokuList"), &TZBCaseKirokuView::CaseKirokuList))
ZX_REGISTER_CLASS(TZBCaseGyomuBunrui, TZXBasic,
                  publish(QStringLiteral("_GyomuBunruiID"), &TZBCaseGyomuBunrui::GyomuBunruiID),
                  publish(QStringLiteral("_GyomuBunruiName"), &TZBCaseGyomuBunrui::GyomuBunruiName))
ZX_REGISTER_CLASS(TZBCaseSonotaBunrui, TZXBasic, publish(QStringLiteral("_BunruiKbnID"), &TZBCaseSonotaBunrui::BunruiKbnID),
                  publish(QStringLiteral("_SonotaBunruiID"), &TZBCaseSonotaBunrui::SonotaBunruiID),
                  publish(QStringLiteral("_SonotaBunruiName"), &TZBCaseSonotaBunrui::SonotaBunruiName))
ZX_REGISTER_CLASS(TZBCaseKirokuEnv, TZXProgramEnv,
                  publish(QStringLiteral("_HokaBunrui1_KomokuName"), &TZBCaseKirokuEnv::HokaBunrui1_KomokuName),
                  publish(QStringLiteral("_CaseGyomuBunruiList"), &TZBCaseKirokuEnv::CaseGyomuBunruiList),
                  publish(QStringLiteral("_CaseSonotaBunruiList"), &TZBCaseKirokuEnv::CaseSonotaBunruiList))
ZX_REGISTER_CLASS(TZBCaseKirokuKanri, TZXBasic)
ZX_REGISTER_CLASS(TZBCaseKirokuKanriView, TZXBasic)
ZX_REGISTER_CLASS(TZBCaseKirokuBunrui, TZXBasic,
                  publish(QStringLiteral("_CaseKirokuBunruiID"), &TZBCaseKirokuBunrui::CaseKirokuBunruiID),
                  publish(QStringLiteral("_CaseKirokuBunruiName"), &TZBCaseKirokuBunrui::CaseKirokuBunruiName))
ZX_REGISTER_CLASS(TZBCaseKirokuBunruiView, TZXBasic,
                  publish(QStringLiteral("_CaseKirokuBunruiList"), &TZBCaseKirokuBunruiView::CaseKirokuBunruiList))

namespace {

const QString kCaseTable = QStringLiteral("GROUPWARE.RCケース記録");
const QString kCaseStateTable = QStringLiteral("GROUPWARE.RCケース記録状態");
// Deleted notes, under the same five key columns as the note itself plus the time of deletion;
// SaveDeleteLog is the writer.
const QString kCaseLogTable = QStringLiteral("GROUPWARE.RCケース記録_T");
// Stored form of the individual-transfer flag: "2" is true and "1" is false. ReadRow and SaveToDB
// have to agree on the pair.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");

} // namespace

// Day and number are registered as keys, the rest as members. The unit, project, user, resident
// and target dates are not fields of this class: they live in the record's open key, and the start
// time in the time range.
TZBCaseKiroku::TZBCaseKiroku(TObject* AOwner) : TZXTimeData(AOwner)
{
    FKirokuDate = KeyInsert(std::make_unique<TZXDate>());
    FKirokuID = KeyInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FKirokuID, atSaving);
    // The callback captures this, so it reads the recording day the note holds when the number is
    // asked for, not the one at construction.
    FKirokuID->OnGetNewNumber = [this] { return ZXGetNewNumber(); };
    FTorokuKbn = MemberInsert(std::make_unique<TZXNumber>());
    FTaisyoSpanKbn = MemberInsert(std::make_unique<TZXNumber>());
    FNaiyo = MemberInsert(std::make_unique<TZXText>());
    FKirokusyaID = MemberInsert(std::make_unique<TZXSyokuinID>());
    FTransKobetu = MemberInsert(std::make_unique<TZXBoolean>());
    FStateList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXState>()));
    FFrTransInfo = MemberInsert(std::make_unique<TZXFrTransInfo>(this));
    FUpdateInfoEx = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
    FRoleID = MemberInsert(std::make_unique<TZXNumber>());
    FGyomuBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FBunruiKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FSonotaBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FMobileID = MemberInsert(std::make_unique<TZXText>());
    FWarningLevelID = MemberInsert(std::make_unique<TZXNumber>());
}

TZBCaseKiroku::~TZBCaseKiroku() = default;

// Takes the highest number stored for the same unit, project, user and day and adds one: a day
// whose highest number is 4 gives 5. The recording day has to be set first, as numbers start again
// each day.
int TZBCaseKiroku::ZXGetNewNumber()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kCaseTable);
    sql.AddField(QStringLiteral("Max(記録ID) as 最大記録ID"));
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("ユーザーID"), ZXOpenKey()->ZXUserID());
    sql.AddWhereEqual(QStringLiteral("記録日"), FKirokuDate);
    sql.Run();
    if (sql.Error())
        return -1; // no number: a failed read is not an empty day
    // A result without rows starts the day at 1.
    const int next = sql.GetEOF() ? 1 : sql.LoadInteger(QStringLiteral("最大記録ID")) + 1;
    sql.Fin();
    return next;
}

// Copies the current row of an open result into this note, for the single load, the view and the
// check of the stored row alike. Unit, project and user are not read here; the caller sets them. A
// column added to the table belongs here, in RowVersion and in the insert of SaveToDB, since a
// save writes the row anew and keeps only what it writes.
void TZBCaseKiroku::ReadRow(TZXSQL& ASql)
{
    TZXOpenKey& key = *ZXOpenKey();
    ASql.LoadClass(QStringLiteral("記録日"), FKirokuDate);
    ASql.LoadClass(QStringLiteral("記録ID"), FKirokuID);
    ASql.LoadClass(QStringLiteral("対象日"), key.ZXDate());
    ASql.LoadClass(QStringLiteral("対象期間開始"), key.ZXDateRange()->FrDate());
    ASql.LoadClass(QStringLiteral("対象期間終了"), key.ZXDateRange()->ToDate());
    ASql.LoadClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    ASql.LoadClass(QStringLiteral("開始時間"), ZXTimeRange()->FrTime());
    ASql.LoadClass(QStringLiteral("登録区分"), FTorokuKbn);
    ASql.LoadClass(QStringLiteral("対象範囲区分"), FTaisyoSpanKbn);
    ASql.LoadClass(QStringLiteral("内容"), FNaiyo);
    ASql.LoadClass(QStringLiteral("記録者ID"), FKirokusyaID);
    ASql.LoadBoolean(QStringLiteral("転送先個別指定"), FTransKobetu, kYes);
    ASql.LoadUpdateInfoEx(FUpdateInfoEx);
    ASql.LoadClass(QStringLiteral("役割ID"), FRoleID);
    ASql.LoadClass(QStringLiteral("業務分類ID"), FGyomuBunruiID);
    ASql.LoadClass(QStringLiteral("分類区分ID"), FBunruiKbnID);
    ASql.LoadClass(QStringLiteral("その他分類ID"), FSonotaBunruiID);
    // Blanks around the stored ID are dropped here, before the version text below is built from
    // it.
    FMobileID->SetText(ASql.LoadString(QStringLiteral("端末認証ID")).trimmed());
    ASql.LoadClass(QStringLiteral("警告レベルID"), FWarningLevelID);
    // Has to stay last: the version text is made of the members as just loaded, so a field read
    // after this line would enter it with its old value.
    FRowGuard.Read(RowVersion());
}

// The row guard is not among the registered members, so its state is carried over by hand; a copy
// then still knows which stored row it was read from. A source of another type, or the note
// itself, leaves the guard as it is.
void TZBCaseKiroku::Assign(const TZXObject* Source)
{
    TZXTimeData::Assign(Source);
    if (const auto* note = zx::zx_cast<TZBCaseKiroku>(Source); note != nullptr && note != this)
        FRowGuard.CarryFrom(note->FRowGuard);
}

// The five key parts as one text. The separator is a control character not expected in the values,
// so that parts 1 and 23 do not give the same text as 12 and 3.
QString TZBCaseKiroku::RowKey() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    return QStringList{key.ZXUnyoGroupID()->ValueText(), key.ZXUnyoProjectID()->ValueText(), key.ZXUserID()->ValueText(),
                       FKirokuDate->ValueText(), FKirokuID->ValueText()}
        .join(QLatin1Char('\x1f'));
}

// The note's row outside its key, as one text; two reads of an unchanged row give equal texts. The
// creation and update stamps are part of it, so a change of stamps alone makes a difference.
// States and transfer targets sit in other tables and are not covered.
QString TZBCaseKiroku::RowVersion() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    const TZXFieldType* const stored[] = {key.ZXDate(),
                                          key.ZXDateRange()->FrDate(),
                                          key.ZXDateRange()->ToDate(),
                                          key.ZXRiyosyaID(),
                                          ZXTimeRange()->FrTime(),
                                          FTorokuKbn,
                                          FTaisyoSpanKbn,
                                          FNaiyo,
                                          FKirokusyaID,
                                          FTransKobetu,
                                          FUpdateInfoEx->SakuseiDateTime(),
                                          FUpdateInfoEx->SakuseisyaID(),
                                          FUpdateInfoEx->KosinDateTime(),
                                          FUpdateInfoEx->KosinsyaID(),
                                          FRoleID,
                                          FGyomuBunruiID,
                                          FBunruiKbnID,
                                          FSonotaBunruiID,
                                          FMobileID,
                                          FWarningLevelID};
    QStringList pieces;
    for (const TZXFieldType* field : stored)
        pieces << field->ValueText();
    return pieces.join(QLatin1Char('\x1f'));
}

// Reads the row as the database holds it now, through a statement object of its own rather than
// the shared query, and passes on the wish for a lock. This note's members stay untouched.
bool TZBCaseKiroku::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kCaseTable);
    carerows::addKeyWhere(sql, *ZXOpenKey(), FKirokuDate, FKirokuID);
    return carerows::readStoredVersion(sql, ALock, AVersion, [](TZXSQL& row) {
        // The stored row goes through the same ReadRow and RowVersion as a loaded note, so the two
        // texts differ only where the values do. A text built in any other way could differ for an
        // unchanged row.
        TZBCaseKiroku stored;
        stored.ReadRow(row);
        return stored.RowVersion();
    });
}

// Writes this note's key into the source side of its transfers, which is how the transfer rows are
// found again. Day and number must be known by then, so it runs just before each load, save and
// delete of the transfers.
void TZBCaseKiroku::PrepareTransSource()
{
    TZXFrTrans* source = FFrTransInfo->FrTrans();
    // Source kind 2 marks transfers that start from a case note; the view's query for transfer
    // rows filters on the same 2.
    source->KirokuKbn()->SetNumber(2);
    FFrTransInfo->OpenKeyAssign(ZXOpenKey());
    source->OpenKeyAssign(ZXOpenKey());
    source->KirokuDate()->Assign(FKirokuDate);
    source->KirokuID()->Assign(FKirokuID);
}

// Loads the row, then its states, then its transfers, and stops at the first failure. Members
// filled before the failure stay filled, so a note whose load returned false is not to be used.
bool TZBCaseKiroku::LoadFromDB()
{
    if (!TZXTimeData::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kCaseTable);
    carerows::addKeyWhere(sql, *ZXOpenKey(), FKirokuDate, FKirokuID);
    sql.Run();
    if (sql.Error())
        return false;
    // A key without a row is no error: the note's members keep their values and the load goes on
    // to the states and transfers.
    if (!sql.GetEOF())
        ReadRow(sql);
    // The states are read through the same statement object, so this result is closed first.
    sql.Fin();

    if (!carerows::loadStates(sql, kCaseStateTable, *ZXOpenKey(), FKirokuDate, FKirokuID, *FStateList))
        return false;
    PrepareTransSource();
    if (!FFrTransInfo->LoadFromDB())
        return false;
    // Set once more after the load, so that the source names this note whatever the load has put
    // there.
    PrepareTransSource();
    return true;
}

// The order matters: the key is completed first, the base class's save runs before the insert, and
// the child rows follow the note's row. Each step returns false on failure and nothing in this
// method rolls back, so rows already written are for the caller's transaction to undo.
bool TZBCaseKiroku::SaveToDB()
{
    // A note without a day is filed under today. This comes before the numbering, which counts
    // within the day.
    if (FKirokuDate->IsNull())
        FKirokuDate->SetDate(rtl::today());
    // A number the note already has is kept, so a changed note goes back under its old key. Only a
    // note without one gets a new number, and zero or less means none could be had: the save ends
    // before anything is written.
    if (FKirokuID->IsNull()) {
        const int number = carerows::newRecordID(kCaseTable, *ZXOpenKey(), *FKirokuDate);
        if (number <= 0)
            return false;
        FKirokuID->SetNumber(number);
    }
    // Only now are day and number final, and the transfers saved at the end need both.
    PrepareTransSource();
    if (!TZXTimeData::SaveToDB())
        return false;
    // A database that fails to tell its time fails the save, as any other statement.
    const std::optional<TDateTime> now = textgrid::serverTime();
    if (!now)
        return false;
    // Whether the data is new has to be told here, as the stamps of creation differ from those of
    // a later change. The time is the database's, so clocks of different workstations do not mix.
    carerows::stampSaved(*FUpdateInfoEx, DataStatus() == dsNewData, *ZXOpenKey(), *now);

    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kCaseTable);
    carerows::saveKey(sql, key, FKirokuDate, FKirokuID);
    sql.SaveClass(QStringLiteral("対象日"), key.ZXDate());
    sql.SaveClass(QStringLiteral("対象期間開始"), key.ZXDateRange()->FrDate());
    sql.SaveClass(QStringLiteral("対象期間終了"), key.ZXDateRange()->ToDate());
    sql.SaveClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("開始時間"), ZXTimeRange()->FrTime());
    sql.SaveClass(QStringLiteral("登録区分"), FTorokuKbn);
    sql.SaveClass(QStringLiteral("対象範囲区分"), FTaisyoSpanKbn);
    sql.SaveClass(QStringLiteral("内容"), FNaiyo);
    sql.SaveClass(QStringLiteral("記録者ID"), FKirokusyaID);
    // False is written as "1" and true as "2", the reverse of the argument order in which the flag
    // is read.
    sql.SaveBoolean(QStringLiteral("転送先個別指定"), FTransKobetu, kNo, kYes);
    carerows::saveStamps(sql, *FUpdateInfoEx);
    sql.SaveClass(QStringLiteral("役割ID"), FRoleID);
    sql.SaveClass(QStringLiteral("業務分類ID"), FGyomuBunruiID);
    sql.SaveClass(QStringLiteral("分類区分ID"), FBunruiKbnID);
    sql.SaveClass(QStringLiteral("その他分類ID"), FSonotaBunruiID);
    sql.SaveClass(QStringLiteral("端末認証ID"), FMobileID);
    sql.SaveClass(QStringLiteral("警告レベルID"), FWarningLevelID);
    sql.Run();
    if (sql.Error())
        return false;
    // The states go first, and if they fail the transfers are not tried. The transfers get the
    // same time as the note's own stamps.
    return carerows::insertStates(sql, kCaseStateTable, key, FKirokuDate, FKirokuID, *FStateList) &&
           carerows::saveTransfers(*FFrTransInfo, *now);
}

// Serves two purposes, told apart by the delete mode: removing a note for good, and clearing the
// old rows when a save replaces them. The guard's check comes first, so a refused check leaves
// every row in place.
bool TZBCaseKiroku::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite() || !TZXTimeData::DeleteDB())
        return false;
    if (!carerows::deleteKeyRows({kCaseTable, kCaseStateTable}, *ZXOpenKey(), FKirokuDate, FKirokuID))
        return false;
    // The key is set again because the note may be deleted without having been loaded or saved
    // through this object.
    PrepareTransSource();
    if (!FFrTransInfo->DeleteDB())
        return false;
    // In delete-insert mode the note lives on under the same key, so no log row is written. Any
    // other mode is a real deletion and succeeds only if the log does.
    return DeleteMode() == zdmDeleteInsert || SaveDeleteLog(*this);
}

// Writes the log row from the values the record holds in memory; when DeleteDB calls it, the
// stored row is already gone, so it could not be read again.
bool TZBCaseKiroku::SaveDeleteLog(TZBCaseKiroku& ARecord)
{
    // Without a number the note was never stored, so there is nothing to log and that counts as
    // success.
    if (ARecord.KirokuID()->IsNull())
        return true;
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    TZXSQL& sql = ZXS();
    const std::optional<bool> written =
        carerows::holdsKeyRow(sql, kCaseLogTable, key, ARecord.KirokuDate(), ARecord.KirokuID());
    // An empty optional means the lookup itself failed, which is not the same as finding no row.
    if (!written)
        return false;
    // The key is already logged. No second row is added, and the first one keeps its deletion
    // time.
    if (*written)
        return true;
    const std::optional<TDateTime> now = textgrid::serverTime();
    if (!now)
        return false;
    TZXDateTime deleted;
    deleted.SetDate2(*now);
    // The log takes fewer columns than the note: the target period, the target span kind, the
    // individual-transfer flag and the role are left out.
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kCaseLogTable);
    carerows::saveKey(sql, key, ARecord.KirokuDate(), ARecord.KirokuID());
    sql.SaveClass(QStringLiteral("削除日時"), &deleted);
    sql.SaveClass(QStringLiteral("対象日"), key.ZXDate());
    sql.SaveClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("登録区分"), ARecord.TorokuKbn());
    sql.SaveClass(QStringLiteral("開始時間"), ARecord.ZXTimeRange()->FrTime());
    sql.SaveClass(QStringLiteral("内容"), ARecord.Naiyo());
    sql.SaveClass(QStringLiteral("記録者ID"), ARecord.KirokusyaID());
    carerows::saveStamps(sql, *ARecord.UpdateInfoEx());
    sql.SaveClass(QStringLiteral("業務分類ID"), ARecord.GyomuBunruiID());
    sql.SaveClass(QStringLiteral("分類区分ID"), ARecord.BunruiKbnID());
    sql.SaveClass(QStringLiteral("その他分類ID"), ARecord.SonotaBunruiID());
    sql.SaveClass(QStringLiteral("端末認証ID"), ARecord.MobileID());
    sql.SaveClass(QStringLiteral("警告レベルID"), ARecord.WarningLevelID());
    sql.Run();
    return !sql.Error();
}

// Finds the room group the note's resident belongs to on the given day. Unit group and project
// come from the arguments, not from the record, whose key gives the resident alone. True with an
// empty text means no room was found; false means the read failed.
bool TZBCaseKiroku::GetRoomGroupID(const TZBCaseKiroku& ARecord, int AUnyoGroupID, int AUnyoProjectID, QString& AText,
                                   TDateTime ADate)
{
    AText.clear();
    TZXNumber group;
    group.SetNumber(AUnyoGroupID);
    TZXNumber project;
    project.SetNumber(AUnyoProjectID);
    TZXDate day;
    day.SetDate(ADate);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("c.居室グループID"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.RI異動居室"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室情報"), QStringLiteral("c"));
    for (const char* join : {"a.運用グループID = b.運用ID", "a.イベント日 = b.イベント日", "a.イベントID = b.イベントID",
                             "a.運用グループID = c.運用グループID", "a.運用事業ID = c.運用事業ID", "b.居室ID = c.居室ID"})
        sql.AddWhereString(QString::fromUtf8(join));
    sql.AddWhere(QStringLiteral("a.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), &group);
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), &project);
    sql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), ARecord.ZXOpenKey()->ZXRiyosyaID());
    // The one day is passed as both ends of the range, which asks for the stays that include it.
    sql.AddWhereDateRange2(QStringLiteral("b.開始日"), QStringLiteral("b.終了日"), &day, &day);
    // Only the first row is used, so the order decides between overlapping stays: for the 7th, a
    // stay from the 5th wins over one from the 1st.
    sql.AddOrderBy(QStringLiteral("b.開始日 desc, b.終了日 desc, b.イベント日 desc, b.イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        AText = sql.LoadString(QStringLiteral("居室グループID"));
    sql.Fin();
    return true;
}

// --- TZBCaseKirokuView -------------------------------------------------------------------

TZBCaseKirokuView::TZBCaseKirokuView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Fields beginning with FC are what the caller sets before loading. An empty value or a false
    // flag adds no restriction; the sort order is a text, compared with "2", "3" and "4" when
    // loading.
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCTorokuKbn = KeyInsert(std::make_unique<TZXNumber>());
    FCRiyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FCIsRiyosyaSitei = KeyInsert(std::make_unique<TZXBoolean>());
    FCRiyosyaNullLoad = KeyInsert(std::make_unique<TZXBoolean>());
    FCTaisyoDate = KeyInsert(std::make_unique<TZXDate>());
    FCTaisyoDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCSortjun = KeyInsert(std::make_unique<TZXText>());
    FCaseKirokuList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZBCaseKiroku>()));
    FCGyomuBunruiID = KeyInsert(std::make_unique<TZXNumber>());
    FCBunruiKbnID = KeyInsert(std::make_unique<TZXNumber>());
    FCSonotaBunruiID = KeyInsert(std::make_unique<TZXNumber>());
    FCGyomuBunruiIDNullLoad = KeyInsert(std::make_unique<TZXBoolean>());
}

TZBCaseKiroku* TZBCaseKirokuView::CaseKiroku(int AIndex) const
{
    return zx::zx_cast<TZBCaseKiroku>(FCaseKirokuList->Items(AIndex));
}

// Adds the caller's conditions to a statement in which the note table has the alias a. With
// AForRecords false, used for the child tables, the classification conditions are left out, so
// those results may hold rows of notes that were not loaded. They must not become narrower than
// the conditions for the notes, or loaded notes would miss states or transfers.
void TZBCaseKirokuView::AddConditions(TZXSQL& ASql, bool AForRecords) const
{
    ASql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
    if (!FCUnyoProjectID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用事業ID = :CUnyoProjectID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID);
    if (!FCTorokuKbn->IsNull())
        ASql.AddWhere(QStringLiteral("a.登録区分 = :CTorokuKbn"), QStringLiteral("CTorokuKbn"), FCTorokuKbn);
    // A required resident that is empty matches nothing (a bound empty text never equals).
    if (!FCRiyosya->IsNull() || (AForRecords && FCIsRiyosyaSitei->Value()))
        ASql.AddWhere(QStringLiteral("a.利用者ID = :CRiyosya"), QStringLiteral("CRiyosya"), FCRiyosya);
    if (FCRiyosyaNullLoad->Value())
        ASql.AddWhereString(QStringLiteral("a.利用者ID is null"));
    if (!FCTaisyoDate->IsNull())
        ASql.AddWhere(QStringLiteral("a.対象日 = :CTaisyoDate"), QStringLiteral("CTaisyoDate"), FCTaisyoDate);
    // One end is enough to apply the range. A note has a single target day, so the same column
    // stands for both start and end.
    if (!FCTaisyoDateRange->FrDate()->IsNull() || !FCTaisyoDateRange->ToDate()->IsNull())
        ASql.AddWhereDateRange2(QStringLiteral("a.対象日"), QStringLiteral("a.対象日"), FCTaisyoDateRange->FrDate(),
                                FCTaisyoDateRange->ToDate());
    if (!AForRecords)
        return;
    if (!FCGyomuBunruiID->IsNull())
        ASql.AddWhere(QStringLiteral("a.業務分類ID = :CGyomuBunruiID"), QStringLiteral("CGyomuBunruiID"), FCGyomuBunruiID);
    if (FCGyomuBunruiIDNullLoad->Value())
        ASql.AddWhereString(QStringLiteral("a.業務分類ID is null"));
    // The other-classification ID counts only together with its kind, since IDs are numbered
    // within a kind: ID 3 can exist under kind 1 and under kind 2. Given without a kind, it is
    // ignored.
    if (!FCBunruiKbnID->IsNull()) {
        ASql.AddWhere(QStringLiteral("a.分類区分ID = :CBunruiKbnID"), QStringLiteral("CBunruiKbnID"), FCBunruiKbnID);
        if (!FCSonotaBunruiID->IsNull())
            ASql.AddWhere(QStringLiteral("a.その他分類ID = :CSonotaBunruiID"), QStringLiteral("CSonotaBunruiID"),
                          FCSonotaBunruiID);
    }
}

// Runs up to three statements: the notes with their names, then the states, then the transfers.
// For 200 notes that is still three statements, where loading the children note by note would take
// 401.
bool TZBCaseKirokuView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FCaseKirokuList->Clear();
    // The list is already emptied, so the caller gets a successful load without notes.
    if (FCIsRiyosyaSitei->Value() && FCRiyosya->IsNull())
        return true; // a resident is required and none is given
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.*, b.氏名姓, b.氏名名, c.職員姓, c.職員名"));
    sql.AddTable(kCaseTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("c"));
    // Outer joins, marked by (+) on the master's side: a note without a resident, or whose
    // recorder is missing from the staff master, is still listed.
    sql.AddWhereString(QStringLiteral("a.利用者ID = b.ＩＤ番号(+)"));
    sql.AddWhereString(QStringLiteral("a.記録者ID = c.職員ＣＤ(+)"));
    AddConditions(sql, true);
    // "2" is newest first, "3" by the resident's name reading, "4" newest first with an empty
    // start time counted as zero; any other text gives oldest first. The difference between "2"
    // and "4" is the notes without a start time: Oracle puts nulls first in descending order, so
    // "2" shows them at the top of their day and "4" at the end.
    const QString sort = FCSortjun->Text();
    if (sort == QLatin1String("2"))
        sql.AddOrderBy(QStringLiteral("a.対象日 desc, a.開始時間 desc, a.終了時間 desc, b.氏名姓カナ, b.氏名名カナ, a.利用者ID"));
    else if (sort == QLatin1String("3"))
        sql.AddOrderBy(QStringLiteral("b.氏名姓カナ, b.氏名名カナ, a.利用者ID, a.対象日, a.開始時間, a.終了時間"));
    else if (sort == QLatin1String("4"))
        sql.AddOrderBy(QStringLiteral("a.対象日 desc, nvl(a.開始時間, 0000) desc, a.終了時間 desc, b.氏名姓カナ, b.氏名名カナ, "
                                      "a.利用者ID"));
    else
        sql.AddOrderBy(QStringLiteral("a.対象日, a.開始時間, a.終了時間, b.氏名姓カナ, b.氏名名カナ, a.利用者ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* record = zx::zx_cast<TZBCaseKiroku>(FCaseKirokuList->ZXAdd());
        // The view's key is only the starting point. Project and user are then taken from the row,
        // because the view may span several of both and FindKiroku tells notes apart by them.
        // Assigning the key after the row was read would overwrite the row's values.
        record->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("運用ID"), record->ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("運用事業ID"), record->ZXOpenKey()->ZXUnyoProjectID());
        sql.LoadClass(QStringLiteral("ユーザーID"), record->ZXOpenKey()->ZXUserID());
        record->ReadRow(sql);
        // The parts are joined by one blank, so a note with neither part has a name of just that
        // blank.
        record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                                         sql.LoadString(QStringLiteral("氏名名")));
        record->KirokusyaID()->SetSyokuinName(sql.LoadString(QStringLiteral("職員姓")).trimmed() + QLatin1Char(' ') +
                                              sql.LoadString(QStringLiteral("職員名")).trimmed());
    }
    // Closed here because the child queries below reuse the same statement object.
    sql.Fin();
    // Without notes there is nothing to attach states or transfers to.
    if (FCaseKirokuList->Count() == 0)
        return true;

    // Reads the rows of one child table that belong to notes matching the conditions and hands
    // each to eachRow. The shared statement is still open during that call, so eachRow may read
    // from it but must not start another one on it.
    const auto joined = [&](const QString& table, const QStringList& joins, const QString& orderBy,
                            const std::function<void(TZXSQL&)>& eachRow) {
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddField(QStringLiteral("b.*"));
        sql.AddTable(kCaseTable, QStringLiteral("a"));
        sql.AddTable(table, QStringLiteral("b"));
        for (const QString& join : joins)
            sql.AddWhereString(join);
        AddConditions(sql, false);
        sql.AddOrderBy(orderBy);
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            eachRow(sql);
        sql.Fin();
        return true;
    };
    // Common front of both orders: rows of one note come together, and the child column added
    // behind it fixes their order within the note's list.
    const QString order = QStringLiteral("a.運用事業ID, a.ユーザーID, a.記録日, a.記録ID, ");
    if (!joined(kCaseStateTable,
                {QStringLiteral("a.運用ID = b.運用ID"), QStringLiteral("a.運用事業ID = b.運用事業ID"),
                 QStringLiteral("a.ユーザーID = b.ユーザーID"), QStringLiteral("a.記録日 = b.記録日"),
                 QStringLiteral("a.記録ID = b.記録ID")},
                order + QStringLiteral("b.状態ID"), [this](TZXSQL& row) {
                    TZBCaseKiroku* record = FindKiroku(row.LoadInteger(QStringLiteral("運用事業ID")),
                                                       row.LoadInteger(QStringLiteral("ユーザーID")),
                                                       row.LoadInteger(QStringLiteral("記録ID")),
                                                       row.LoadDateTime(QStringLiteral("記録日")));
                    // Null for a row whose note is not in the list, which the wider conditions of
                    // the child query allow; the row is skipped.
                    if (record != nullptr)
                        row.LoadClass(QStringLiteral("状態ID"),
                                      zx::zx_cast<TZXState>(record->StateList()->ZXAdd())->StateID());
                }))
        return false;
    // The transfer table names the note by its source columns, so join and lookup use those.
    // Source kind 2 keeps out transfers of other record kinds that happen to have the same key
    // numbers.
    return joined(QStringLiteral("GROUPWARE.RC転送先"),
                  {QStringLiteral("a.運用ID = b.転送元運用ID"), QStringLiteral("a.運用事業ID = b.転送元運用事業ID"),
                   QStringLiteral("a.ユーザーID = b.転送元ユーザーID"), QStringLiteral("a.記録日 = b.転送元記録日"),
                   QStringLiteral("a.記録ID = b.転送元記録ID"), QStringLiteral("b.転送元記録区分 = 2")},
                  order + QStringLiteral("b.転送先キー"), [this](TZXSQL& row) {
                      TZBCaseKiroku* record = FindKiroku(row.LoadInteger(QStringLiteral("転送元運用事業ID")),
                                                         row.LoadInteger(QStringLiteral("転送元ユーザーID")),
                                                         row.LoadInteger(QStringLiteral("転送元記録ID")),
                                                         row.LoadDateTime(QStringLiteral("転送元記録日")));
                      if (record != nullptr)
                          carerows::readTransferRow(row, *record->FrTransInfo(), *record->ZXOpenKey());
                  });
}

// Searches the loaded notes one by one for the key of a child row; null if there is none. The
// number alone is not enough, as it starts again for each project, user and day. The unit is not
// compared, because the view reads a single one.
TZBCaseKiroku* TZBCaseKirokuView::FindKiroku(int AUnyoProjectID, int AUserID, int AKirokuID,
                                             TDateTime AKirokuDate) const
{
    for (int index = 0; index < FCaseKirokuList->Count(); ++index) {
        TZBCaseKiroku* record = CaseKiroku(index);
        if (ZXNumberOf(record->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            ZXNumberOf(record->ZXOpenKey()->ZXUserID()) == AUserID && ZXNumberOf(record->KirokuID()) == AKirokuID &&
            std::floor(record->KirokuDate()->Date()) == std::floor(AKirokuDate))
            return record;
    }
    return nullptr;
}

// --- TZBCaseKirokuKanriView --------------------------------------------------------------

TZBCaseKirokuKanri::TZBCaseKirokuKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    // The classification is filled when counting by classification; when counting by resident, the
    // resident is in the entry's open key instead.
    FCnt = MemberInsert(std::make_unique<TZXNumber>());
    FGyomuBunruiID = MemberInsert(std::make_unique<TZXNumber>());
}

TZBCaseKirokuKanriView::TZBCaseKirokuKanriView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCTorokuKbn = KeyInsert(std::make_unique<TZXNumber>());
    FCRiyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FCRiyosyaNullLoad = KeyInsert(std::make_unique<TZXBoolean>());
    FCTaisyoDate = KeyInsert(std::make_unique<TZXDate>());
    FCTaisyoDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCCountType = KeyInsert(std::make_unique<TZXNumber>());
    FCGyomuBunruiID = KeyInsert(std::make_unique<TZXNumber>());
    FCaseKirokuKanriList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCaseKirokuKanri>()));
}

TZBCaseKirokuKanri* TZBCaseKirokuKanriView::Kanri(int AIndex) const
{
    return zx::zx_cast<TZBCaseKirokuKanri>(FCaseKirokuKanriList->Items(AIndex));
}

// Lets the database count the notes that match the conditions, one list entry per group. Groups
// without notes do not appear, so a missing entry stands for zero.
bool TZBCaseKirokuKanriView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FCaseKirokuKanriList->Clear();
    const bool perBunrui = ZXNumberOf(FCCountType) == 2;
    // The same column is selected, grouped by and read back. Notes with no value in it form a
    // group of their own.
    const QString column = perBunrui ? QStringLiteral("業務分類ID") : QStringLiteral("利用者ID");
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("count(*) as 件数, ") + column);
    sql.AddTable(kCaseTable);
    sql.AddWhere(QStringLiteral("運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
    if (!FCUnyoProjectID->IsNull())
        sql.AddWhere(QStringLiteral("運用事業ID = :CUnyoProjectID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID);
    if (!FCTorokuKbn->IsNull())
        sql.AddWhere(QStringLiteral("登録区分 = :CTorokuKbn"), QStringLiteral("CTorokuKbn"), FCTorokuKbn);
    if (!FCRiyosya->IsNull())
        sql.AddWhere(QStringLiteral("利用者ID = :CRiyosya"), QStringLiteral("CRiyosya"), FCRiyosya);
    if (FCRiyosyaNullLoad->Value())
        sql.AddWhereString(QStringLiteral("利用者ID is null"));
    if (!FCTaisyoDate->IsNull())
        sql.AddWhere(QStringLiteral("対象日 = :CTaisyoDate"), QStringLiteral("CTaisyoDate"), FCTaisyoDate);
    if (!FCTaisyoDateRange->FrDate()->IsNull() || !FCTaisyoDateRange->ToDate()->IsNull())
        sql.AddWhereDateRange2(QStringLiteral("対象日"), QStringLiteral("対象日"), FCTaisyoDateRange->FrDate(),
                               FCTaisyoDateRange->ToDate());
    if (!FCGyomuBunruiID->IsNull())
        sql.AddWhere(QStringLiteral("業務分類ID = :CGyomuBunruiID"), QStringLiteral("CGyomuBunruiID"), FCGyomuBunruiID);
    sql.AddGroupBy(column);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBCaseKirokuKanri* count = zx::zx_cast<TZBCaseKirokuKanri>(FCaseKirokuKanriList->ZXAdd());
        // Comes before the resident is loaded, so that the row's resident replaces the one in the
        // view's key.
        count->OpenKeyAssign(ZXOpenKey());
        if (perBunrui)
            sql.LoadClass(column, count->GyomuBunruiID());
        else
            sql.LoadClass(column, count->ZXOpenKey()->ZXRiyosyaID());
        sql.LoadClass(QStringLiteral("件数"), count->Cnt());
    }
    sql.Fin();
    return true;
}

// Useful after a count by resident. After a count by classification each entry still carries the
// resident of the view's own key, so the result says nothing about the resident asked for. Null
// means no entry.
TZBCaseKirokuKanri* TZBCaseKirokuKanriView::FindRiyosya(const QString& ARiyosyaID) const
{
    // The given ID is put through the same type as the entries' IDs, so both sides are compared in
    // the form that type gives them.
    TZXRiyosyaID padded;
    padded.SetRiyosyaID(ARiyosyaID);
    for (int index = 0; index < FCaseKirokuKanriList->Count(); ++index) {
        if (Kanri(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == padded.RiyosyaID())
            return Kanri(index);
    }
    return nullptr;
}

// --- TZBCaseKirokuBunruiView -------------------------------------------------------------

namespace {

const QString kSonotaBunruiTable = QStringLiteral("GROUPWARE.RCその他特記分類");

} // namespace

TZBCaseKirokuBunrui::TZBCaseKirokuBunrui(TObject* AOwner) : TZXBasic(AOwner)
{
    FCaseKirokuBunruiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FCaseKirokuBunruiID->SetListAutoSetType(laCode);
    // Numbered on creation, unlike a note, which gets its number on saving. When a stored entry is
    // loaded, the stored ID then replaces this one.
    AutoNumberInsert(FCaseKirokuBunruiID, atCreating);
    FCaseKirokuBunruiName = MemberInsert(std::make_unique<TZXText>());
    FCaseKirokuBunruiName->SetListAutoSetType(laName);
}

// The guard covers all rows of the unit and project rather than a single one, because the list is
// saved as a whole. Its key columns are given as functions, so they follow the open key as it
// stands when the guard asks, not as it was at construction.
TZBCaseKirokuBunruiView::TZBCaseKirokuBunruiView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCaseKirokuBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCaseKirokuBunrui>()));
    // The unit's classifications, saved whole.
    SetRecordGuard(TZXRecordGuard::Compared(
        {kSonotaBunruiTable,
         {{QStringLiteral("運用ID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
          {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }}}}));
}

TZBCaseKirokuBunrui* TZBCaseKirokuBunruiView::Bunrui(int AIndex) const
{
    return zx::zx_cast<TZBCaseKirokuBunrui>(FCaseKirokuBunruiList->Items(AIndex));
}

bool TZBCaseKirokuBunruiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FCaseKirokuBunruiList->Clear();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kSonotaBunruiTable);
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    // The rank column is not kept in the entries; it lives on as their position in the list.
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBCaseKirokuBunrui* entry = zx::zx_cast<TZBCaseKirokuBunrui>(FCaseKirokuBunruiList->ZXAdd());
        entry->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("その他特記分類ID"), entry->CaseKirokuBunruiID());
        sql.LoadClass(QStringLiteral("その他特記分類名"), entry->CaseKirokuBunruiName());
    }
    sql.Fin();
    return true;
}

// Removes every classification of the unit and project, whatever the list in memory holds.
bool TZBCaseKirokuBunruiView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kSonotaBunruiTable);
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.Run();
    return !sql.Error();
}

// The loop only inserts, so the old rows have to be gone before it starts. It stops at the first
// failure, with the earlier entries already inserted.
bool TZBCaseKirokuBunruiView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FCaseKirokuBunruiList->Count(); ++index) {
        const TZBCaseKirokuBunrui* entry = Bunrui(index);
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kSonotaBunruiTable);
        sql.SaveClass(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("その他特記分類ID"), entry->CaseKirokuBunruiID());
        sql.SaveClass(QStringLiteral("その他特記分類名"), entry->CaseKirokuBunruiName());
        // The rank is the position counted from 1, so moving an entry in the list changes its rank
        // at the next save.
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// --- TZBCaseKirokuEnv --------------------------------------------------------------------

TZBCaseGyomuBunrui::TZBCaseGyomuBunrui(TObject* AOwner) : TZXBasic(AOwner)
{
    // An automatic number without a registered moment of numbering: a new entry stays without an
    // ID until TZBCaseKirokuEnv::SaveToDB gives it one.
    FGyomuBunruiID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FGyomuBunruiID->SetListAutoSetType(laCode);
    FGyomuBunruiName = MemberInsert(std::make_unique<TZXText>());
    FGyomuBunruiName->SetListAutoSetType(laName);
}

TZBCaseSonotaBunrui::TZBCaseSonotaBunrui(TObject* AOwner) : TZXBasic(AOwner)
{
    // Kind and ID together identify an entry, as the ID is counted separately within each kind.
    FBunruiKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FSonotaBunruiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FSonotaBunruiID->SetListAutoSetType(laCode);
    FSonotaBunruiName = MemberInsert(std::make_unique<TZXText>());
    FSonotaBunruiName->SetListAutoSetType(laName);
}

TZBCaseKirokuEnv::TZBCaseKirokuEnv(TObject* AOwner) : TZXProgramEnv(AOwner)
{
    FHokaBunrui1_KomokuName = MemberInsert(std::make_unique<TZXText>());
    FCaseGyomuBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCaseGyomuBunrui>()));
    FCaseSonotaBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCaseSonotaBunrui>()));
}

TZBCaseGyomuBunrui* TZBCaseKirokuEnv::FindGyomuBunrui(int AID) const
{
    for (int index = 0; index < FCaseGyomuBunruiList->Count(); ++index) {
        auto* entry = zx::zx_cast<TZBCaseGyomuBunrui>(FCaseGyomuBunruiList->Items(index));
        if (ZXNumberOf(entry->GyomuBunruiID()) == AID)
            return entry;
    }
    return nullptr;
}

// Both values are needed, since the same ID can occur under several kinds. Null when the pair is
// not in the list.
TZBCaseSonotaBunrui* TZBCaseKirokuEnv::FindSonotaBunrui(int ABunruiKbnID, int AID) const
{
    for (int index = 0; index < FCaseSonotaBunruiList->Count(); ++index) {
        auto* entry = zx::zx_cast<TZBCaseSonotaBunrui>(FCaseSonotaBunruiList->Items(index));
        if (ZXNumberOf(entry->BunruiKbnID()) == ABunruiKbnID && ZXNumberOf(entry->SonotaBunruiID()) == AID)
            return entry;
    }
    return nullptr;
}

// Gives every entry without an ID its number before the base class stores the settings. IDs
// already set are left alone, as stored notes refer to their classification by them.
bool TZBCaseKirokuEnv::SaveToDB()
{
    // One entry at a time: a number just given is in the list when the next entry asks, so two new
    // entries do not get the same one.
    for (int index = 0; index < FCaseGyomuBunruiList->Count(); ++index) {
        auto* entry = zx::zx_cast<TZBCaseGyomuBunrui>(FCaseGyomuBunruiList->Items(index));
        if (entry->GyomuBunruiID()->IsNull())
            entry->GyomuBunruiID()->SetNumber(
                zx::nextNumberAmong(*FCaseGyomuBunruiList, &TZBCaseGyomuBunrui::GyomuBunruiID));
    }
    for (int index = 0; index < FCaseSonotaBunruiList->Count(); ++index) {
        auto* entry = zx::zx_cast<TZBCaseSonotaBunrui>(FCaseSonotaBunruiList->Items(index));
        if (!entry->SonotaBunruiID()->IsNull())
            continue;
        // Starts at 0, so the first entry of a kind gets 1. With IDs 1 and 2 under kind 1 and ID 1
        // under kind 2, two new entries of kind 1 become 3 and 4, and a new one of kind 2 becomes
        // 2.
        int largest = 0;
        for (int other = 0; other < FCaseSonotaBunruiList->Count(); ++other) {
            const auto* sibling = zx::zx_cast<TZBCaseSonotaBunrui>(FCaseSonotaBunruiList->Items(other));
            // Entries still without an ID, the current one among them, are passed over.
            if (ZXNumberOf(sibling->BunruiKbnID()) == ZXNumberOf(entry->BunruiKbnID()) && !sibling->SonotaBunruiID()->IsNull())
                largest = std::max(largest, sibling->SonotaBunruiID()->Number());
        }
        entry->SonotaBunruiID()->SetNumber(largest + 1);
    }
    // Has to come last, or the new IDs would be missing from what is stored.
    return TZXProgramEnv::SaveToDB();
}
