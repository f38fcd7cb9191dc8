/*
 * Loads, saves and deletes a service organisation together with its dependent rows: change history
 * with facility items and their weekdays, holidays, service times and standard organisations. A
 * load reads the organisation row first and then the satellites table by table, handing each row
 * to the object that a find callback returns, so the same readers serve one organisation or a
 * whole office. A save works the other way with inserts alone, from the organisation row down to
 * the weekday rows, after the base class step has succeeded. The statements share the query
 * obtained from recipients::hostQuery, so each result set is closed before the next statement
 * runs. The link between the levels is the organisation code, then the history number, then the
 * facility category.
 */
#include "framework/business/providers/ZBSvcKikanM.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

// Each publish call ties a text name to a member pointer; renaming the C++ member alone leaves the
// published name as it was.
ZX_REGISTER_CLASS(TZBSvcTaiseiSetubi, TZXBasic)
ZX_REGISTER_CLASS(TZBSvcKikanIdoInfo, TZBIdoRireki)
ZX_REGISTER_CLASS(TZBSvcKikanHoliday, TZXData)
ZX_REGISTER_CLASS(TZBSvcKikanTeikyoTime, TZXData)
ZX_REGISTER_CLASS(TZBSvcKikanHyojunKikan, TZXData)
ZX_REGISTER_CLASS(TZBSvcKikanM, TZXCorporation, zx::publish(QStringLiteral("_SvcKikanCD"), &TZBSvcKikanM::SvcKikanCD),
                  zx::publish(QStringLiteral("_SigenCD"), &TZBSvcKikanM::SigenCD),
                  zx::publish(QStringLiteral("_JigyosyoCD"), &TZBSvcKikanM::JigyosyoCD),
                  zx::publish(QStringLiteral("_SvcKikanIdoInfoList"), &TZBSvcKikanM::SvcKikanIdoInfoList),
                  zx::publish(QStringLiteral("_SvcKikanHolidayList"), &TZBSvcKikanM::SvcKikanHolidayList),
                  zx::publish(QStringLiteral("_SvcKikanTeikyoTimeList"), &TZBSvcKikanM::SvcKikanTeikyoTimeList),
                  zx::publish(QStringLiteral("_SvcKikanHyojunKikanList"), &TZBSvcKikanM::SvcKikanHyojunKikanList))

namespace {

using namespace providers;

// This table name is also written out in the constructor's record guard, NewSvcKikanCD, scopeSql,
// the select of LoadFromDB and the office select of the standard organisations, so a rename has to
// reach those literals too.
const QString kKikanTable = QStringLiteral("BASIC.サービス機関");
const QString kIdoTable = QStringLiteral("BASIC.MSVC機関異動履歴");
const QString kSetubiTable = QStringLiteral("BASIC.MSVC機関体制設備");
const QString kYobiTable = QStringLiteral("BASIC.MSVC機関体制設備曜日");
const QString kHolidayTable = QStringLiteral("BASIC.サービス機関休日");
const QString kTeikyoTable = QStringLiteral("BASIC.サービス提供時間");
const QString kHyojunTable = QStringLiteral("BASIC.標準サービス事業者");
const QString kSyozokuTable = QStringLiteral("BASIC.職員所属");

// A time of day stored as the integer hhmm.
void readHhmm(const db::Query& query, const QString& column, TZXTime& time)
{
    // Null and 0 must stay apart: null clears the time, while 0 is padded to "0000". The padding
    // to four digits restores the leading zero an integer loses, so 930 becomes "0930" and 5
    // becomes "0005".
    const db::Field field = query.field(column);
    if (field.isNull())
        time.Clear();
    else
        time.SetTime(QStringLiteral("%1").arg(field.asInteger(), 4, 10, QLatin1Char('0')));
}

// The counterpart of readHhmm. An unset time goes out as null and not as 0, because 0 would be
// read back as "0000", a set time.
void bindHhmm(RowInsert& insert, const QString& column, const TZXTime& time)
{
    if (time.IsNull())
        insert.null(column);
    else
        insert.integer(column, time.Value());
}

// The integer weekday codes of the list; texts that are no number are left out.
QList<qint64> weekdayCodes(const TStringList& list)
{
    // Blanks around a number are tolerated, and order and duplicates are kept: the texts "1", "
    // 3", "x" and an empty one give 1 and 3, while "2" listed twice gives two weekday rows.
    QList<qint64> codes;
    for (const QString& text : list.Strings()) {
        bool ok = false;
        const qint64 code = text.trimmed().toLongLong(&ok);
        if (ok)
            codes << code;
    }
    return codes;
}

// The item row and one weekday row per weekday of one facility item.
bool insertTaiseiSetubi(db::Query& query, int kikanCD, int rirekiNO, const TZXDateRange& period,
                        rtl::TDateTime startDate, const TZBSvcTaiseiSetubi& item)
{
    RowInsert insert(kSetubiTable);
    insert.integer(QStringLiteral("サービス機関ＣＤ"), kikanCD)
        .integer(QStringLiteral("異動履歴ＮＯ"), rirekiNO)
        .number(QStringLiteral("体制設備区分ＣＤ"), *item.TaiseiSetubiKbnCD)
        .number(QStringLiteral("体制設備ＣＤ"), *item.TaiseiSetubiCD);
    // A start of 0 means that there is none and is stored as null. It is passed apart from the
    // period because the organisation's save takes it from facilityStartDate, whereas the end date
    // comes straight from the period.
    if (startDate == 0)
        insert.null(QStringLiteral("適用開始日"));
    else
        insert.dateTime(QStringLiteral("適用開始日"), startDate);
    // The item row goes in before its weekday rows, and the first failing insert ends the work.
    // Rows inserted before the failure are not taken back here.
    if (!insert.date(QStringLiteral("適用終了日"), *period.ToDate()).execute(query))
        return false;
    // A weekday row carries the organisation, history number and category but not the facility
    // code 体制設備ＣＤ. Weekdays can therefore be assigned to the right item on loading only if a
    // history entry holds one item per category.
    for (const qint64 weekday : weekdayCodes(*item.YobiList)) {
        RowInsert day(kYobiTable);
        day.integer(QStringLiteral("サービス機関ＣＤ"), kikanCD)
            .integer(QStringLiteral("異動履歴ＮＯ"), rirekiNO)
            .number(QStringLiteral("体制設備区分ＣＤ"), *item.TaiseiSetubiKbnCD)
            .integer(QStringLiteral("曜日ＣＤ"), weekday);
        if (startDate == 0)
            day.null(QStringLiteral("適用開始日"));
        else
            day.dateTime(QStringLiteral("適用開始日"), startDate);
        if (!day.execute(query))
            return false;
    }
    return true;
}

bool deleteByCode(db::Query& query, const QString& table, const QString& column, int code)
{
    // Identifiers cannot be bound as parameters, so table and column are put into the text and
    // must come from constants in the code; only the code value is bound.
    return Statement(QStringLiteral("delete from %1 where %2 = :Code").arg(table, column))
        .integer(QStringLiteral("Code"), code)
        .execute(query);
}

// The from-list addition, condition and leading order term of a satellite query.
struct ScopeSql {
    // The text starts with its own comma, as the order term ends with one, so that both can be
    // empty and still be pasted into a select without further punctuation.
    QString tables;
    QString condition;
    QString order;
};

ScopeSql scopeSql(SatelliteScope scope, const QString& column)
{
    // For a single organisation the condition on the satellite's own column is enough. No order
    // term is needed, since the rows share one organisation code.
    if (scope == SatelliteScope::Organisation)
        return {QString(), QStringLiteral("a.%1 = :Code").arg(column), QString()};
    // An office is reached by joining the organisation table as k, because the satellite rows know
    // only their organisation. Ordering by that code first keeps the rows of one organisation
    // together.
    return {QStringLiteral(", BASIC.サービス機関 k"),
            QStringLiteral("a.%1 = k.サービス機関ＣＤ and k.事業所ＣＤ = :Code").arg(column),
            QStringLiteral("a.%1, ").arg(column)};
}

// Runs one satellite select of the scope and hands each row with its organisation.
bool eachSatelliteRow(db::Query& query, SatelliteScope scope, int code, const QString& table, const QString& order,
                      const std::function<TZBSvcKikanM*(int)>& find,
                      const std::function<void(const db::Query&, TZBSvcKikanM&)>& read)
{
    // For an office and the holiday table the select becomes: select a.* from BASIC.サービス機関休日 a,
    // BASIC.サービス機関 k where a.サービス機関ＣＤ = k.サービス機関ＣＤ and k.事業所ＣＤ = :Code order by a.サービス機関ＣＤ, a.日付.
    // The alias a is fixed, so the order text given by the caller has to use it.
    const ScopeSql sql = scopeSql(scope, QStringLiteral("サービス機関ＣＤ"));
    if (!Statement(QStringLiteral("select a.* from %1 a%2 where %3 order by %4%5")
                       .arg(table, sql.tables, sql.condition, sql.order, order))
             .integer(QStringLiteral("Code"), code)
             .open(query))
        return false;
    // A row for which find returns null is skipped without an error. The read callback works on
    // the open cursor, so it must not run another statement on the same query.
    for (; !query.eof(); query.next()) {
        if (TZBSvcKikanM* kikan = find(static_cast<int>(query.field(QStringLiteral("サービス機関ＣＤ")).asInteger())))
            read(query, *kikan);
    }
    query.close();
    return true;
}

} // namespace

// ---- TZBSvcTaiseiSetubi

TZBSvcTaiseiSetubi::TZBSvcTaiseiSetubi(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBSvcTaiseiSetubi::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The organisation code and the history number are taken from the open key, not from the item,
    // so the key has to point at the owning history entry before an item is deleted or saved on
    // its own.
    const TZXOpenKey& key = *ZXOpenKey();
    // Both tables share the three key columns, so one statement text serves them. The facility
    // code is not part of the condition: whatever is stored for the category under this history
    // entry goes, along with its weekdays.
    for (const QString& table : {kSetubiTable, kYobiTable}) {
        if (!Statement(QStringLiteral("delete from %1 where サービス機関ＣＤ = :KikanCD and 異動履歴ＮＯ = :RirekiNO "
                                      "and 体制設備区分ＣＤ = :KbnCD")
                           .arg(table))
                 .number(QStringLiteral("KikanCD"), *key.ZXKikanID())
                 .number(QStringLiteral("RirekiNO"), *key.ZXRirekiNO())
                 .number(QStringLiteral("KbnCD"), *TaiseiSetubiKbnCD)
                 .execute(*query))
            return false;
    }
    return true;
}

bool TZBSvcTaiseiSetubi::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    const TZXOpenKey& key = *ZXOpenKey();
    // Without both numbers the rows could not be tied to a history entry, so the save fails here
    // before anything of the item is inserted.
    if (query == nullptr || key.ZXKikanID()->IsNull() || key.ZXRirekiNO()->IsNull())
        return false;
    const TZXDate& start = *key.ZXDateRange()->FrDate();
    // An open start is turned into 0, which insertTaiseiSetubi stores as null. Unlike the
    // organisation's save, this path uses the start of the key's range as it stands and does not
    // call facilityStartDate.
    return insertTaiseiSetubi(*query, key.ZXKikanID()->Number(), key.ZXRirekiNO()->Number(), *key.ZXDateRange(),
                              start.IsNull() ? rtl::TDateTime(0) : start.Date(), *this);
}

// ---- The satellite classes

TZBSvcKikanIdoInfo::TZBSvcKikanIdoInfo(TObject* AOwner) : TZBIdoRireki(AOwner) {}

TZBSvcTaiseiSetubi* TZBSvcKikanIdoInfo::TaiseiSetubi(int Index) const
{
    return zx::zx_cast<TZBSvcTaiseiSetubi>(SvcTaiseiSetubiList->Items(Index));
}

TZBSvcKikanHoliday::TZBSvcKikanHoliday(TObject* AOwner) : TZXData(AOwner) {}
TZBSvcKikanTeikyoTime::TZBSvcKikanTeikyoTime(TObject* AOwner) : TZXData(AOwner) {}
TZBSvcKikanHyojunKikan::TZBSvcKikanHyojunKikan(TObject* AOwner) : TZXData(AOwner) {}

// ---- TZBSvcKikanM

TZBSvcKikanM::TZBSvcKikanM(TObject* AOwner) : TZXCorporation(AOwner)
{
    SvcKikanCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    // The hook supplies the next code when the field asks for a new number, and atSaving ties that
    // numbering to the save. SaveToDB relies on it: a code that is still null after the base class
    // step makes the save fail.
    SvcKikanCD->OnGetNewNumber = [this] { return NewSvcKikanCD(); };
    AutoNumberInsert(SvcKikanCD, atSaving);
    // The organisation row carries no update stamps: a save compares it as stored with
    // what was loaded.
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.サービス機関"), {{QStringLiteral("サービス機関ＣＤ"), [this] { return SvcKikanCD; }}}}));
}

TZBSvcKikanIdoInfo* TZBSvcKikanM::IdoInfo(int Index) const
{
    return zx::zx_cast<TZBSvcKikanIdoInfo>(SvcKikanIdoInfoList->Items(Index));
}

TZBSvcKikanHoliday* TZBSvcKikanM::Holiday(int Index) const
{
    return zx::zx_cast<TZBSvcKikanHoliday>(SvcKikanHolidayList->Items(Index));
}

TZBSvcKikanTeikyoTime* TZBSvcKikanM::TeikyoTime(int Index) const
{
    return zx::zx_cast<TZBSvcKikanTeikyoTime>(SvcKikanTeikyoTimeList->Items(Index));
}

TZBSvcKikanHyojunKikan* TZBSvcKikanM::HyojunKikan(int Index) const
{
    return zx::zx_cast<TZBSvcKikanHyojunKikan>(SvcKikanHyojunKikanList->Items(Index));
}

int TZBSvcKikanM::NewSvcKikanCD() const
{
    return providers::nextCode(QStringLiteral("BASIC.サービス機関"), QStringLiteral("サービス機関ＣＤ"), kReservedKikanCD);
}

void TZBSvcKikanM::ChainIdoPeriods()
{
    chainIdoPeriods(*SvcKikanIdoInfoList);
}

TZBSvcKikanIdoInfo* TZBSvcKikanM::FindIdoInfo(int ARirekiNO) const
{
    return zx::zx_cast<TZBSvcKikanIdoInfo>(findIdoRireki(*SvcKikanIdoInfoList, ARirekiNO));
}

TZBSvcTaiseiSetubi* TZBSvcKikanM::FindTaiseiSetubi(int ARirekiNO, int ATaiseiSetubiKbnCD) const
{
    // An unknown history number gives a null entry, which ends the loop before its first pass and
    // yields null. Items without a category are passed over, and of several items with the same
    // category the first one wins.
    const TZBSvcKikanIdoInfo* entry = FindIdoInfo(ARirekiNO);
    for (int index = 0; entry != nullptr && index < entry->SvcTaiseiSetubiList->Count(); ++index) {
        TZBSvcTaiseiSetubi* item = entry->TaiseiSetubi(index);
        if (!item->TaiseiSetubiKbnCD->IsNull() && item->TaiseiSetubiKbnCD->Number() == ATaiseiSetubiKbnCD)
            return item;
    }
    return nullptr;
}

bool TZBSvcKikanM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Without a code there is nothing to look up, and the load succeeds with no row read.
    if (SvcKikanCD->IsNull())
        return true;
    const int code = SvcKikanCD->Number();
    // An organisation whose social resource is gone from the master is read all the same,
    // without a service type: a save of it replaces its row.
    if (!Statement(QStringLiteral("select a.*, b.サービス種類ＣＤ as SYURUI_CD from BASIC.サービス機関 a, "
                                  "BASIC.社会資源マスタ b where a.社会資源ＣＤ = b.社会資源ＣＤ(+) and a.サービス機関ＣＤ = :Code"))
             .integer(QStringLiteral("Code"), code)
             .open(*query))
        return false;
    // The end-of-rows state has to be kept before the query is closed, since it decides below
    // whether satellites are read. The close in turn must come before the satellite selects, which
    // reuse the query.
    const bool found = !query->eof();
    if (found)
        readSvcKikanRow(*query, *this);
    query->close();
    // A code without a row is also a success, so a caller cannot take a true result as proof that
    // the organisation exists.
    if (!found)
        return true;
    // With one organisation in scope the callback only confirms that a row belongs to this object;
    // a row with another code would be skipped.
    return loadSvcKikanSatellites(*query, SatelliteScope::Organisation, code,
                                  [this](int kikanCD) { return kikanCD == SvcKikanCD->Number() ? this : nullptr; });
}

bool TZBSvcKikanM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || SvcKikanCD->IsNull())
        return false;
    const int code = SvcKikanCD->Number();
    // These tables hold the organisation's code under the same column name. The history, facility
    // and weekday rows are removed directly by that code, without going through the loaded
    // entries, so stored rows that are not in memory go as well.
    for (const QString& table : {kKikanTable, kIdoTable, kSetubiTable, kYobiTable, kHolidayTable, kTeikyoTable}) {
        if (!deleteByCode(*query, table, QStringLiteral("サービス機関ＣＤ"), code))
            return false;
    }
    // Standard organisations are removed where this organisation is the supporting one; rows in
    // which others name it as their standard organisation are left alone. Of the staff assignments
    // only the kAdminStaffCD row goes, which is the one SaveToDB writes.
    return deleteByCode(*query, kHyojunTable, QStringLiteral("支援事業者ＣＤ"), code) &&
           Statement(QStringLiteral("delete from BASIC.職員所属 where サービス機関ＣＤ = :Code and 職員所属ＣＤ = :Admin"))
               .integer(QStringLiteral("Code"), code)
               .integer(QStringLiteral("Admin"), kAdminStaffCD)
               .execute(*query);
}

bool TZBSvcKikanM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || SvcKikanCD->IsNull())
        return false;
    const int code = SvcKikanCD->Number();
    // From here on the method only inserts. Rows still stored under the same code would not be
    // updated but would collide with the new ones or stay beside them, so they have to be gone by
    // now.
    RowInsert row(kKikanTable);
    row.integer(QStringLiteral("サービス機関ＣＤ"), code)
        .number(QStringLiteral("社会資源ＣＤ"), *SigenCD)
        .text(QStringLiteral("サービス機関名"), CorpName()->Text())
        .text(QStringLiteral("サービス機関名カナ"), CorpNameKana()->Text())
        .text(QStringLiteral("機関名印刷用"), KikanNamePrint->Text())
        .number(QStringLiteral("事業所ＣＤ"), *JigyosyoCD)
        .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin()))
        .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*Tel()))
        .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*Fax()))
        .text(QStringLiteral("代表者"), Daihyo()->Text())
        .text(QStringLiteral("住所１"), Address()->Address1())
        .text(QStringLiteral("住所２"), Address()->Address2())
        .number(QStringLiteral("割引率"), *WaribikiRitu)
        .text(QStringLiteral("生保指定有無"), SeihoSiteiUmu->Text())
        .number(QStringLiteral("以上未満区分"), *IjyoMimanKbn)
        .text(QStringLiteral("高額減免適用順位"), KoGakuGenmenJyuni->Text())
        .text(QStringLiteral("提供時間評価区分"), TeikyoTimeHyokaKbn->Text())
        .number(QStringLiteral("定員数"), *Teiinsu);
    // The account columns go through accountFields, the same mapping readSvcKikanRow uses, which
    // keeps the written and the read columns in step.
    writeAccount(row, accountFields(*OldJigyoInfo));
    row.number(QStringLiteral("施設等区分ＣＤ"), *SisetuToKbnCD)
        .number(QStringLiteral("人員配置区分ＣＤ"), *JininHaitiKbnCD)
        .date(QStringLiteral("WAMNET取込年月日"), *WamNetTorikomiDate)
        .date(QStringLiteral("WAMNET異動年月日"), *WamNetIdoDate)
        .text(QStringLiteral("WAMNET取込事業所番号"), WamNetJigyosyoNo->Text())
        .date(QStringLiteral("事業開始日"), *JigyoStartDate)
        .text(QStringLiteral("都道府県番号"), HK_Todofuken->Text())
        .text(QStringLiteral("ステーションコード"), HK_StationCd->Text())
        .text(QStringLiteral("ステーション名"), HK_StationName->Text())
        .text(QStringLiteral("サービス機関略称"), KikanNameRyaku->Text())
        .text(QStringLiteral("利用票時間非表示有無"), recipients::yesNo(RiyohyoIsNotTimeDisp->Value()))
        .text(QStringLiteral("他システム連動有無"), recipients::yesNo(IsLinkDataExec->Value()))
        .number(QStringLiteral("表示優先順位"), *DispYusenJyuni)
        .text(QStringLiteral("管轄外"), KeptKankatugai->Text())
        .text(QStringLiteral("印刷名称区分"), KeptPrintNameKbn->Text())
        .number(QStringLiteral("市町村ＣＤ"), *KeptSityosonCD)
        .number(QStringLiteral("市町村給付率"), *KeptSiKyuRitu)
        .text(QStringLiteral("サービス事業ＣＤ"), KeptSvJigyoCD->Text());
    if (!row.execute(*query))
        return false;

    // This has to run before the loop, because the history rows and the end dates of the facility
    // items are written from the periods as it leaves them.
    ChainIdoPeriods();
    for (int index = 0; index < SvcKikanIdoInfoList->Count(); ++index) {
        TZBSvcKikanIdoInfo& entry = *IdoInfo(index);
        // The number is settled before any insert of the entry, as the history row and its
        // facility and weekday rows all carry it as their link. An entry that is still without a
        // number makes the whole save fail.
        const int rirekiNO = entry.IdoRirekiNO->ZXGetAndSetNewNumber();
        if (entry.IdoRirekiNO->IsNull())
            return false;
        RowInsert history(kIdoTable);
        history.integer(QStringLiteral("サービス機関ＣＤ"), code)
            .integer(QStringLiteral("異動履歴ＮＯ"), rirekiNO)
            .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan)
            .number(QStringLiteral("施設等区分ＣＤ"), *SisetuToKbnCD)
            .number(QStringLiteral("人員配置区分ＣＤ"), *JininHaitiKbnCD)
            .text(QStringLiteral("異動事由ＣＤ"), entry.IdoJiyuCD->Text())
            .text(QStringLiteral("備考"), entry.Biko->Text());
        if (!history.execute(*query))
            return false;
        // The start is worked out once per entry and shared by its items, so they are stored with
        // the same start date. The position is passed along with the entry, which makes the order
        // of the list matter.
        const rtl::TDateTime start = facilityStartDate(entry, index);
        for (int item = 0; item < entry.SvcTaiseiSetubiList->Count(); ++item) {
            if (!insertTaiseiSetubi(*query, code, rirekiNO, *entry.TekiyoKikan, start, *entry.TaiseiSetubi(item)))
                return false;
        }
    }
    for (int index = 0; index < SvcKikanHolidayList->Count(); ++index) {
        const TZBSvcKikanHoliday& holiday = *Holiday(index);
        if (!RowInsert(kHolidayTable)
                 .integer(QStringLiteral("サービス機関ＣＤ"), code)
                 .date(QStringLiteral("日付"), *holiday.HolidayDate)
                 .text(QStringLiteral("名称"), holiday.HolidayName->Text())
                 .convertedInteger(QStringLiteral("祝日フラグ"), holiday.SyukujituFlag->Text())
                 .text(QStringLiteral("サービス提供有無"), holiday.TeikyoUmu->Text())
                 .execute(*query))
            return false;
    }
    for (int index = 0; index < SvcKikanTeikyoTimeList->Count(); ++index) {
        const TZBSvcKikanTeikyoTime& time = *TeikyoTime(index);
        RowInsert insert(kTeikyoTable);
        insert.integer(QStringLiteral("サービス機関ＣＤ"), code).number(QStringLiteral("曜日ＣＤ"), *time.YobiCD);
        // Start and end are bound separately, so a service time with only one of them set is
        // stored with null in the other column.
        bindHhmm(insert, QStringLiteral("開始時間"), *time.TeikyoTime->FrTime());
        bindHhmm(insert, QStringLiteral("終了時間"), *time.TeikyoTime->ToTime());
        if (!insert.execute(*query))
            return false;
    }
    // Here the code being saved goes into 支援事業者ＣＤ, while サービス機関ＣＤ holds the organisation named as
    // the standard one. The resource name and service type of an entry are not written; the office
    // load fetches them from the resource master.
    for (int index = 0; index < SvcKikanHyojunKikanList->Count(); ++index) {
        const TZBSvcKikanHyojunKikan& standard = *HyojunKikan(index);
        if (!RowInsert(kHyojunTable)
                 .integer(QStringLiteral("支援事業者ＣＤ"), code)
                 .number(QStringLiteral("社会資源ＣＤ"), *standard.SigenCD)
                 .number(QStringLiteral("サービス機関ＣＤ"), *standard.SvcKikanCD)
                 .execute(*query))
            return false;
    }
    // The save ends by recording the kAdminStaffCD assignment. DeleteDB removes exactly this row,
    // so a delete followed by a save leaves one such row and does not touch other staff.
    return RowInsert(kSyozokuTable)
        .integer(QStringLiteral("サービス機関ＣＤ"), code)
        .integer(QStringLiteral("職員所属ＣＤ"), kAdminStaffCD)
        .execute(*query);
}

bool TZBSvcKikanM::DeleteCheck()
{
    if (!TZXCorporation::DeleteCheck())
        return false;
    // Without a code no stored record can refer to the organisation, so the usage test is left out
    // and the delete is allowed.
    if (SvcKikanCD->IsNull())
        return true;
    return masterNotInUse(QStringLiteral("サービス機関"), SvcKikanCD->Number());
}

namespace providers {

// Reads the current row and does not move the query, so the caller must already stand on a row.
// The columns mirror the insert in SaveToDB: one added to the table has to be added in both
// places, or a save that replaces the row loses its value.
void readSvcKikanRow(const db::Query& query, TZBSvcKikanM& kikan)
{
    using recipients::readDate;
    using recipients::readNumber;
    using recipients::readText;
    readNumber(query, QStringLiteral("サービス機関ＣＤ"), *kikan.SvcKikanCD);
    readNumber(query, QStringLiteral("社会資源ＣＤ"), *kikan.SigenCD);
    // SYURUI_CD is no column of the organisation table but an alias from the join with the
    // resource master, so each select passed in here has to supply it. It is not written back by a
    // save.
    kikan.SyuruiCD->SetText(query.field(QStringLiteral("SYURUI_CD")).asText());
    readText(query, QStringLiteral("サービス機関名"), *kikan.CorpName());
    readText(query, QStringLiteral("サービス機関名カナ"), *kikan.CorpNameKana());
    readText(query, QStringLiteral("機関名印刷用"), *kikan.KikanNamePrint);
    readNumber(query, QStringLiteral("事業所ＣＤ"), *kikan.JigyosyoCD);
    recipients::readYubin(query, QStringLiteral("郵便番号"), *kikan.Yubin());
    recipients::readTel(query, QStringLiteral("ＴＥＬ"), *kikan.Tel());
    recipients::readTel(query, QStringLiteral("ＦＡＸ"), *kikan.Fax());
    readText(query, QStringLiteral("代表者"), *kikan.Daihyo());
    kikan.Address()->SetAddress1(query.field(QStringLiteral("住所１")).asText());
    kikan.Address()->SetAddress2(query.field(QStringLiteral("住所２")).asText());
    readNumber(query, QStringLiteral("割引率"), *kikan.WaribikiRitu);
    // The flag has no column of its own and is derived from whether a rate is stored: null gives
    // false, while 10 and even 0 give true. A save writes only the rate, so the flag alone does
    // not survive a reload.
    kikan.WaribikiUmu->SetValue(!query.field(QStringLiteral("割引率")).isNull());
    readText(query, QStringLiteral("生保指定有無"), *kikan.SeihoSiteiUmu);
    readNumber(query, QStringLiteral("以上未満区分"), *kikan.IjyoMimanKbn);
    readText(query, QStringLiteral("高額減免適用順位"), *kikan.KoGakuGenmenJyuni);
    readText(query, QStringLiteral("提供時間評価区分"), *kikan.TeikyoTimeHyokaKbn);
    readNumber(query, QStringLiteral("定員数"), *kikan.Teiinsu);
    readAccount(query, accountFields(*kikan.OldJigyoInfo));
    readNumber(query, QStringLiteral("施設等区分ＣＤ"), *kikan.SisetuToKbnCD);
    readNumber(query, QStringLiteral("人員配置区分ＣＤ"), *kikan.JininHaitiKbnCD);
    readDate(query, QStringLiteral("WAMNET取込年月日"), *kikan.WamNetTorikomiDate);
    readDate(query, QStringLiteral("WAMNET異動年月日"), *kikan.WamNetIdoDate);
    readText(query, QStringLiteral("WAMNET取込事業所番号"), *kikan.WamNetJigyosyoNo);
    readDate(query, QStringLiteral("事業開始日"), *kikan.JigyoStartDate);
    readText(query, QStringLiteral("都道府県番号"), *kikan.HK_Todofuken);
    readText(query, QStringLiteral("ステーションコード"), *kikan.HK_StationCd);
    readText(query, QStringLiteral("ステーション名"), *kikan.HK_StationName);
    readText(query, QStringLiteral("サービス機関略称"), *kikan.KikanNameRyaku);
    // Turned back from the yes/no text that SaveToDB writes through recipients::yesNo.
    kikan.RiyohyoIsNotTimeDisp->SetValue(flagOf(query, QStringLiteral("利用票時間非表示有無")));
    kikan.IsLinkDataExec->SetValue(flagOf(query, QStringLiteral("他システム連動有無")));
    readNumber(query, QStringLiteral("表示優先順位"), *kikan.DispYusenJyuni);
    // The fields whose names start with Kept are carried from here to the insert in SaveToDB, so
    // that replacing the row preserves these columns.
    readText(query, QStringLiteral("管轄外"), *kikan.KeptKankatugai);
    readText(query, QStringLiteral("印刷名称区分"), *kikan.KeptPrintNameKbn);
    readNumber(query, QStringLiteral("市町村ＣＤ"), *kikan.KeptSityosonCD);
    readNumber(query, QStringLiteral("市町村給付率"), *kikan.KeptSiKyuRitu);
    readText(query, QStringLiteral("サービス事業ＣＤ"), *kikan.KeptSvJigyoCD);
}

bool loadSvcKikanSatellites(db::Query& query, SatelliteScope scope, int code,
                            const std::function<TZBSvcKikanM*(int)>& find)
{
    using recipients::readNumber;
    using recipients::readText;
    // The readers append to the lists and nothing here empties them, so an organisation that
    // already holds its satellites would end up with double entries.
    const auto history = [](const db::Query& row, TZBSvcKikanM& kikan) {
        auto* entry = zx::zx_cast<TZBSvcKikanIdoInfo>(kikan.SvcKikanIdoInfoList->ZXAdd());
        readNumber(row, QStringLiteral("異動履歴ＮＯ"), *entry->IdoRirekiNO);
        recipients::readRange(row, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry->TekiyoKikan);
        readNumber(row, QStringLiteral("施設等区分ＣＤ"), *entry->SisetuToKbnCD);
        readNumber(row, QStringLiteral("人員配置区分ＣＤ"), *entry->JininHaitiKbnCD);
        readText(row, QStringLiteral("異動事由ＣＤ"), *entry->IdoJiyuCD);
        readText(row, QStringLiteral("備考"), *entry->Biko);
    };
    const auto item = [](const db::Query& row, TZBSvcKikanM& kikan) {
        // The item belongs to the entry with the same history number, which must have been read
        // before. An item whose history row is missing is dropped, and so is not written by a
        // later save.
        TZBSvcKikanIdoInfo* entry =
            kikan.FindIdoInfo(static_cast<int>(row.field(QStringLiteral("異動履歴ＮＯ")).asInteger()));
        if (entry == nullptr)
            return;
        auto* setubi = zx::zx_cast<TZBSvcTaiseiSetubi>(entry->SvcTaiseiSetubiList->ZXAdd());
        readNumber(row, QStringLiteral("体制設備区分ＣＤ"), *setubi->TaiseiSetubiKbnCD);
        readNumber(row, QStringLiteral("体制設備ＣＤ"), *setubi->TaiseiSetubiCD);
    };
    const auto weekday = [](const db::Query& row, TZBSvcKikanM& kikan) {
        // The owner is found by history number and category: a row with history 2, category 5 and
        // weekday 3 adds "3" to the first item of category 5 under entry 2. With no such item the
        // weekday is dropped.
        TZBSvcTaiseiSetubi* setubi =
            kikan.FindTaiseiSetubi(static_cast<int>(row.field(QStringLiteral("異動履歴ＮＯ")).asInteger()),
                                   static_cast<int>(row.field(QStringLiteral("体制設備区分ＣＤ")).asInteger()));
        if (setubi != nullptr)
            setubi->YobiList->Add(QString::number(row.field(QStringLiteral("曜日ＣＤ")).asInteger()));
    };
    const auto holiday = [](const db::Query& row, TZBSvcKikanM& kikan) {
        auto* day = zx::zx_cast<TZBSvcKikanHoliday>(kikan.SvcKikanHolidayList->ZXAdd());
        recipients::readDate(row, QStringLiteral("日付"), *day->HolidayDate);
        readText(row, QStringLiteral("名称"), *day->HolidayName);
        // The flag is a number in the table but a text in the object; SaveToDB converts it back
        // with convertedInteger.
        day->SyukujituFlag->SetText(numberText(row, QStringLiteral("祝日フラグ")));
        readText(row, QStringLiteral("サービス提供有無"), *day->TeikyoUmu);
    };
    const auto teikyo = [](const db::Query& row, TZBSvcKikanM& kikan) {
        auto* time = zx::zx_cast<TZBSvcKikanTeikyoTime>(kikan.SvcKikanTeikyoTimeList->ZXAdd());
        readNumber(row, QStringLiteral("曜日ＣＤ"), *time->YobiCD);
        readHhmm(row, QStringLiteral("開始時間"), *time->TeikyoTime->FrTime());
        readHhmm(row, QStringLiteral("終了時間"), *time->TeikyoTime->ToTime());
    };
    // The order of the first three selects is binding: items look up their history entry and
    // weekdays look up their item, so reading a child table earlier would silently lose its rows.
    // Holidays and service times hang on the organisation itself and could come in any order. The
    // first failing select ends the chain, leaving what was read so far in the lists.
    if (!eachSatelliteRow(query, scope, code, kIdoTable, QStringLiteral("a.適用開始日"), find, history) ||
        !eachSatelliteRow(query, scope, code, kSetubiTable, QStringLiteral("a.異動履歴ＮＯ, a.体制設備区分ＣＤ"), find,
                          item) ||
        !eachSatelliteRow(query, scope, code, kYobiTable,
                          QStringLiteral("a.異動履歴ＮＯ, a.体制設備区分ＣＤ, a.曜日ＣＤ"), find, weekday) ||
        !eachSatelliteRow(query, scope, code, kHolidayTable, QStringLiteral("a.日付"), find, holiday) ||
        !eachSatelliteRow(query, scope, code, kTeikyoTable, QStringLiteral("a.曜日ＣＤ, a.開始時間"), find, teikyo))
        return false;

    // The standard organisations are keyed by the support organisation; the office's
    // reading also names each social resource.
    const bool office = scope == SatelliteScope::Office;
    // eachSatelliteRow cannot be used here, since it matches on サービス機関ＣＤ, which in this table
    // names the standard organisation and not the owner. The outer join (+) keeps an entry whose
    // resource is gone from the master; its name and service type then come back null.
    const QString sql = office ? QStringLiteral("select a.支援事業者ＣＤ, a.社会資源ＣＤ, a.サービス機関ＣＤ, c.社会資源名, "
                                                "c.サービス種類コード from BASIC.標準サービス事業者 a, BASIC.サービス機関 b, "
                                                "BASIC.社会資源マスタ c where a.支援事業者ＣＤ = b.サービス機関ＣＤ and "
                                                "b.事業所ＣＤ = :Code and a.社会資源ＣＤ = c.社会資源ＣＤ(+) "
                                                "order by a.支援事業者ＣＤ, b.社会資源ＣＤ, a.社会資源ＣＤ")
                               : QStringLiteral("select a.支援事業者ＣＤ, a.社会資源ＣＤ, a.サービス機関ＣＤ from "
                                                "BASIC.標準サービス事業者 a where a.支援事業者ＣＤ = :Code order by a.社会資源ＣＤ");
    if (!Statement(sql).integer(QStringLiteral("Code"), code).open(query))
        return false;
    for (; !query.eof(); query.next()) {
        TZBSvcKikanM* kikan = find(static_cast<int>(query.field(QStringLiteral("支援事業者ＣＤ")).asInteger()));
        // As with the other satellites, a row whose owner the caller does not know is passed over.
        if (kikan == nullptr)
            continue;
        auto* standard = zx::zx_cast<TZBSvcKikanHyojunKikan>(kikan->SvcKikanHyojunKikanList->ZXAdd());
        readNumber(query, QStringLiteral("社会資源ＣＤ"), *standard->SigenCD);
        readNumber(query, QStringLiteral("サービス機関ＣＤ"), *standard->SvcKikanCD);
        // Only the office select contains these two columns, so they must not be read in the other
        // scope, where the resource name and service type of an entry are left unset.
        if (office) {
            readText(query, QStringLiteral("社会資源名"), *standard->SigenName);
            readText(query, QStringLiteral("サービス種類コード"), *standard->SyuruiCD);
        }
    }
    query.close();
    return true;
}

} // namespace providers
