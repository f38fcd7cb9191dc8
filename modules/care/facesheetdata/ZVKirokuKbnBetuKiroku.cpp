/*
 * Loads, saves and deletes versions of a resident's item values, and fills a new version from its
 * predecessor or from another record. A version is spread over its event, one history row and one
 * row for each value, all found by the same event key. Saving and deleting also reach into the
 * version held by PrevEventRec, whose end date SetPrevTekiyoEnd moves, so that record must be
 * loaded beforehand for the periods to join up. Prefilling and accepting change only the list in
 * memory; a later SaveToDB stores the result. The view lists versions by key and change date
 * alone.
 */
#include "modules/care/facesheetdata/ZVKirokuKbnBetuKiroku.h"

#include "modules/care/facesheetdata/DetailRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXSyubetuEnv.h"

#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZVKirokuKbnBetuKirokuValue, TZXKirokuKomokuValue)
ZX_REGISTER_CLASS(TZVKirokuKbnBetuKiroku, TZXEventRec)
ZX_REGISTER_CLASS(TZVKirokuKbnBetuKirokuView, TZXBasic)

namespace {

const QString kHistoryTable = QStringLiteral("BASIC.RK記録履歴");
const QString kValueTable = QStringLiteral("BASIC.RK区分別記録");
const QString kEventTable = QStringLiteral("GROUPWARE.REイベント記録");

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// The three key columns of the RK tables, equal to the event's key.
void addEventKey(TZXSQL& ASql, const TZXOpenKey& AKey, const QString& AAlias = QString())
{
    // Alias "a" gives "a.運用ID = :運用ID", and no alias gives the bare column. The value query joins
    // a second table and therefore passes one.
    const QString prefix = AAlias.isEmpty() ? QString() : AAlias + QLatin1Char('.');
    ASql.AddWhere(prefix + QStringLiteral("運用ID = :運用ID"), QStringLiteral("運用ID"), AKey.ZXUnyoGroupID());
    ASql.AddWhere(prefix + QStringLiteral("イベント日 = :イベント日"), QStringLiteral("イベント日"), AKey.ZXEventDate());
    ASql.AddWhere(prefix + QStringLiteral("イベントID = :イベントID"), QStringLiteral("イベントID"), AKey.ZXEventID());
}

void saveEventKey(TZXSQL& ASql, const TZXOpenKey& AKey)
{
    // These must stay the same three columns that addEventKey compares, or rows written here would
    // not be found again by load, update or delete.
    ASql.SaveClass(QStringLiteral("運用ID"), AKey.ZXUnyoGroupID());
    ASql.SaveClass(QStringLiteral("イベント日"), AKey.ZXEventDate());
    ASql.SaveClass(QStringLiteral("イベントID"), AKey.ZXEventID());
}

} // namespace

TZVKirokuKbnBetuKirokuValue::TZVKirokuKbnBetuKirokuValue(TObject* AOwner) : TZXKirokuKomokuValue(AOwner)
{
    FTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FTokki = MemberInsert(std::make_unique<TZXText>());
}

TZVKirokuKbnBetuKiroku::TZVKirokuKbnBetuKiroku(TObject* AOwner) : TZXEventRec(AOwner)
{
    FIdoDate = KeyInsert(std::make_unique<TZXDate>());
    FValueList = MemberInsert(
        std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZVKirokuKbnBetuKirokuValue>()));
    GuardByEvent({detailrows::eventRows(*this, kHistoryTable), detailrows::eventRows(*this, kValueTable)});
}

TZVKirokuKbnBetuKirokuValue* TZVKirokuKbnBetuKiroku::Value(int AIndex) const
{
    return zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(FValueList->Items(AIndex));
}

TZVKirokuKbnBetuKirokuValue* TZVKirokuKbnBetuKiroku::GetKirokuValue(int AKomokuID) const
{
    // The search runs in list order and the first match wins. A value without an item ID is passed
    // over rather than compared.
    for (int index = 0; index < FValueList->Count(); ++index) {
        TZVKirokuKbnBetuKirokuValue* value = Value(index);
        if (!value->KomokuID()->IsNull() && value->KomokuID()->Number() == AKomokuID)
            return value;
    }
    return nullptr;
}

bool TZVKirokuKbnBetuKiroku::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kHistoryTable);
    addEventKey(sql, key);
    sql.Run();
    if (sql.Error())
        return false;
    // A missing history row is no error; the values are still loaded.
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("異動日"), FIdoDate);
    sql.Fin();

    sql.IniOn(host(), rmSelect);
    sql.AddField(QStringLiteral("a.*, c.コンポーネントID, c.小数点桁数"));
    sql.AddTable(kValueTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("c"));
    addEventKey(sql, key, QStringLiteral("a"));
    // This is an inner join, so a value row whose general-purpose item has no entry in
    // GROUPWARE.MK汎用項目 is not loaded.
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = a.汎用項目ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(FValueList->ZXAdd());
        sql.LoadClass(QStringLiteral("項目ID"), value.KomokuID());
        sql.LoadClass(QStringLiteral("汎用項目ID"), value.KirokuKomokuCD());
        sql.LoadClass(QStringLiteral("適用開始日"), value.TekiyoKikan()->FrDate());
        sql.LoadClass(QStringLiteral("適用終了日"), value.TekiyoKikan()->ToDate());
        // The component ID sets the value's type, which has to be known before DBValueToValue
        // converts the stored columns at the end of the loop.
        value.SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
        const QString places = sql.LoadString(QStringLiteral("小数点桁数"));
        // An empty or negative number of places leaves the precision as it was; "2" sets it to 2.
        if (!places.isEmpty() && places.toInt() >= 0)
            value.ValueDBNum()->SetPrecision(places.toInt());
        sql.LoadClass(QStringLiteral("記録値TEXT"), value.ValueDBText());
        sql.LoadClass(QStringLiteral("記録値NUM"), value.ValueDBNum());
        sql.LoadClass(QStringLiteral("記録数区分"), value.KirokusuKbn());
        sql.LoadClass(QStringLiteral("記録値TEXT2"), value.ValueDBText2());
        sql.LoadClass(QStringLiteral("記録値NUM2"), value.ValueDBNum2());
        sql.LoadClass(QStringLiteral("特記事項"), value.Tokki());
        // The conversion comes last because it works from the stored text and number columns
        // loaded above.
        value.DBValueToValue();
    }
    sql.Fin();
    return true;
}

bool TZVKirokuKbnBetuKiroku::SaveToDB()
{
    TZXOpenKey& key = *ZXOpenKey();
    // The change date must reach the event's key before the inherited save, which writes the event
    // with its period.
    key.ZXDateRange()->FrDate()->Assign(FIdoDate);
    if (!TZXEventRec::SaveToDB())
        return false;

    TZXLockingSQL sql;
    // History and value rows are only ever inserted here, never updated. This relies on the event
    // save having removed the rows of an earlier save under the same key.
    sql.IniOn(host(), rmInsert);
    sql.AddTable(kHistoryTable);
    saveEventKey(sql, key);
    sql.SaveClass(QStringLiteral("異動日"), FIdoDate);
    sql.Run();
    if (sql.Error())
        return false;

    for (int index = 0; index < FValueList->Count(); ++index) {
        TZVKirokuKbnBetuKirokuValue& value = *Value(index);
        // The version's change date replaces whatever start the value had, so values copied from a
        // predecessor or another record need no correction of their start before saving.
        value.TekiyoKikan()->FrDate()->Assign(FIdoDate);
        // The columns below are saved from the database-side members, so an edited value has to be
        // converted into them first.
        value.ValueToDBValue();
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kValueTable);
        saveEventKey(sql, key);
        sql.SaveClass(QStringLiteral("項目ID"), value.KomokuID());
        sql.SaveClass(QStringLiteral("汎用項目ID"), value.KirokuKomokuCD());
        sql.SaveClass(QStringLiteral("適用開始日"), value.TekiyoKikan()->FrDate());
        sql.SaveClass(QStringLiteral("適用終了日"), value.TekiyoKikan()->ToDate());
        sql.SaveClass(QStringLiteral("記録値TEXT"), value.ValueDBText());
        sql.SaveClass(QStringLiteral("記録値NUM"), value.ValueDBNum());
        sql.SaveClass(QStringLiteral("記録数区分"), value.KirokusuKbn());
        sql.SaveClass(QStringLiteral("記録値TEXT2"), value.ValueDBText2());
        sql.SaveClass(QStringLiteral("記録値NUM2"), value.ValueDBNum2());
        sql.SaveClass(QStringLiteral("特記事項"), value.Tokki());
        sql.Run();
        if (sql.Error())
            return false;
    }

    TZXDate end;
    // The previous version ends the day before this one starts: a change date of 10 May gives 9
    // May. Without a change date the end stays null, which leaves the previous version open.
    if (!FIdoDate->IsNull())
        end.SetDate(FIdoDate->Date() - 1);
    return SetPrevTekiyoEnd(end);
}

bool TZVKirokuKbnBetuKiroku::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    // A null date reopens the predecessor. When there is none the call succeeds, and the deletion
    // goes on with this version's own rows.
    if (!SetPrevTekiyoEnd(TZXDate{}))
        return false;
    // Both tables carry the same event key, so one loop clears the history row and all value rows.
    for (const QString& table : {kHistoryTable, kValueTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        addEventKey(sql, *ZXOpenKey());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZVKirokuKbnBetuKiroku::SetPrevTekiyoEnd(const TZXDate& ADate)
{
    const TZXEventRec* previous = PrevEventRec();
    if (previous == nullptr)
        return true;
    // The key is the predecessor's; using this record's own key would put the end date on the
    // version being saved or deleted.
    const TZXOpenKey& key = *previous->ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(host(), rmUpdate);
    sql.AddTable(kEventTable);
    sql.SaveClass(QStringLiteral("対象期間E"), &ADate);
    // The event table names its group column 運用グループID where the RK tables use 運用ID, so addEventKey
    // does not fit here.
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.AddWhereEqual(QStringLiteral("イベントID"), key.ZXEventID());
    sql.Run();
    if (sql.Error())
        return false;

    // The end is repeated on the predecessor's value rows, which carry their own period and must
    // agree with the event's.
    sql.IniOn(host(), rmUpdate);
    sql.AddTable(kValueTable);
    sql.SaveClass(QStringLiteral("適用終了日"), &ADate);
    addEventKey(sql, key);
    sql.Run();
    return !sql.Error();
}

bool TZVKirokuKbnBetuKiroku::PrefillFromPrevious(int ASyubetuID)
{
    const auto* previous = zx::zx_cast<TZVKirokuKbnBetuKiroku>(PrevEventRec());
    if (previous == nullptr || previous->FValueList->Count() == 0)
        return false;
    FValueList->AssignList(previous->FValueList);
    const TZXSyubetuEnv* settings = ItemSettings();
    // The list is walked from the end because Delete shifts the later entries down. With three
    // values and the middle one dropped, the indexes 2, 1, 0 still visit each value once, while
    // counting upwards would skip the third.
    for (int index = FValueList->Count() - 1; index >= 0; --index) {
        TZVKirokuKbnBetuKirokuValue& value = *Value(index);
        value.TekiyoKikan()->ToDate()->SetIsNull(true);
        // Without settings no item can be checked, so the copy stays with the general-purpose item
        // it had in the predecessor.
        if (settings == nullptr)
            continue;
        const TZXSyubetuHanyoKomoku* item =
            value.KomokuID()->IsNull() ? nullptr : settings->FindSyubetuHanyoKomoku(ASyubetuID, value.KomokuID()->Number());
        if (item == nullptr)
            FValueList->Delete(index);
        else
            value.KirokuKomokuCD()->Assign(item->HanyoKomokuID());
    }
    // The result says that the predecessor had values to copy; it is true even if the settings
    // dropped every one of them.
    return true;
}

TZXSyubetuEnv* TZVKirokuKbnBetuKiroku::ItemSettings() const
{
    return zx::zx_cast<TZXSyubetuEnv>(LoadedByKey());
}

bool TZVKirokuKbnBetuKiroku::AcceptKirokuKbn(TZVKirokuKbnBetuKiroku* AKirokuKbn)
{
    // The source must be of this record's own class or derive from it, so a face sheet does not
    // take values from an ADL record.
    if (!TZXEventRec::AcceptKirokuKbn(AKirokuKbn) || AKirokuKbn == nullptr ||
        !AKirokuKbn->InheritsFrom(ClassName()))
        return false;
    const TZXSyubetuEnv* sourceItems = AKirokuKbn->ItemSettings();
    const TZXSyubetuEnv* ownItems = ItemSettings();
    if (sourceItems == nullptr || ownItems == nullptr)
        return false;

    bool copied = false;
    const TZXList& sourceList = *sourceItems->SyubetuHanyoKomokuList();
    const TZXList& ownList = *ownItems->SyubetuHanyoKomokuList();
    for (int r = 0; r < sourceList.Count(); ++r) {
        const auto& from = *zx::zx_cast<TZXSyubetuHanyoKomoku>(sourceList.Items(r));
        for (int s = 0; s < ownList.Count(); ++s) {
            const auto& to = *zx::zx_cast<TZXSyubetuHanyoKomoku>(ownList.Items(s));
            // Two items match when their names are equal and their general-purpose items are
            // either the same number or both null. Item IDs are not compared, since each side's
            // settings number their own items. The inner loop does not stop at a match, so one
            // source item can fill several own items.
            if (to.HanyoKomokuID()->IsNull() != from.HanyoKomokuID()->IsNull() ||
                (!to.HanyoKomokuID()->IsNull() && to.HanyoKomokuID()->Number() != from.HanyoKomokuID()->Number()) ||
                to.KomokuName()->Text() != from.KomokuName()->Text())
                continue;
            const TZVKirokuKbnBetuKirokuValue* source = AKirokuKbn->GetKirokuValue(from.KomokuID()->Number());
            // An empty source value is skipped, so it cannot wipe out a value this record already
            // holds.
            if (source == nullptr || source->IsEmpty())
                continue;
            // A value already held for the item is overwritten; a new entry is added only when
            // there is none, which keeps one value for the item.
            TZVKirokuKbnBetuKirokuValue* target = GetKirokuValue(to.KomokuID()->Number());
            if (target == nullptr)
                target = zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(FValueList->ZXAdd());
            target->Assign(source);
            // Assign brings over the source's item ID, so the own item's ID has to be set after
            // it. If source item 4 matches own item 9, the copy ends up under 9.
            target->KomokuID()->SetNumber(to.KomokuID()->Number());
            copied = true;
        }
    }
    return copied;
}

TZVKirokuKbnBetuKirokuView::TZVKirokuKbnBetuKirokuView(TObject* AOwner, TZXDataClass AItemClass) : TZXBasic(AOwner)
{
    // The item class comes from the derived view and decides what ZXAdd creates in LoadFromDB; it
    // has to derive from TZVKirokuKbnBetuKiroku for Kiroku to return it.
    FList = MemberInsert(TZXList::CreateZXList(this, AItemClass));
}

TZVKirokuKbnBetuKiroku* TZVKirokuKbnBetuKirokuView::Kiroku(int AIndex) const
{
    return zx::zx_cast<TZVKirokuKbnBetuKiroku>(FList->Items(AIndex));
}

bool TZVKirokuKbnBetuKirokuView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXRiyosyaID()->IsNull())
        return true;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddField(QStringLiteral("a.*"));
    sql.AddTable(kHistoryTable, QStringLiteral("a"));
    sql.AddTable(kEventTable, QStringLiteral("b"));
    for (const char* join : {"b.運用グループID = a.運用ID", "b.イベント日 = a.イベント日", "b.イベントID = a.イベントID"})
        sql.AddWhereString(QString::fromUtf8(join));
    sql.AddWhere(QStringLiteral("b.運用グループID = :運用グループID"), QStringLiteral("運用グループID"),
                 key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("b.運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("b.運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    sql.AddWhere(QStringLiteral("b.利用者ID = :利用者ID"), QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    // The order follows the event, not the change date. Of two versions with the same event date,
    // event ID 5 comes before event ID 3.
    sql.AddOrderBy(QStringLiteral("a.イベント日 desc, a.イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZVKirokuKbnBetuKiroku>(FList->ZXAdd());
        record.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("運用ID"), record.ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), record.GetEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), record.GetEventID());
        sql.LoadClass(QStringLiteral("異動日"), record.IdoDate());
    }
    sql.Fin();
    return true;
}

TZVKirokuKbnBetuKiroku* TZVKirokuKbnBetuKirokuView::FindKirokuKbnBetuKiroku(int AEventID, TDateTime AEventDate) const
{
    // Only the loaded list is searched. Date and ID must both match; the operation group is not
    // compared because LoadFromDB limits the list to one group.
    for (int index = 0; index < FList->Count(); ++index) {
        TZVKirokuKbnBetuKiroku* record = Kiroku(index);
        const TZXOpenKey& key = *record->ZXOpenKey();
        if (!key.ZXEventDate()->IsNull() && key.ZXEventDate()->Date() == AEventDate && !key.ZXEventID()->IsNull() &&
            key.ZXEventID()->Number() == AEventID)
            return record;
    }
    return nullptr;
}
