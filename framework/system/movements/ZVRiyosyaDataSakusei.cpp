/*
 * Loads, saves, deletes and rebuilds the recipient data document, which is an event with one
 * header row and rows of values, cases and plan achievements, tied together by the event key. A
 * rebuild starts from the stored document, reads the environment's conditions, collects the
 * matching care records and replaces the value lists, handing edited notes on to the new items.
 * Plan achievements are taken afresh from the care plan's goals and records. Values exist in a
 * stored and a typed form: a load converts to the typed form after reading, a save back to the
 * stored form before writing. InitKomoku changes the document in memory; SaveToDB has to follow to
 * store the result.
 */
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/ZBPlanAchieveRec.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include <QSet>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

ZX_REGISTER_CLASS(TZVCollectedCareKiroku, TZXKirokuKomokuValue)
ZX_REGISTER_CLASS(TZVRiyosyaCareKiroku, TZXKirokuKomokuValue)
ZX_REGISTER_CLASS(TZVRiyosyaCaseKiroku, TZXBasic)
ZX_REGISTER_CLASS(TZVCarePlanTassei, TZXBasic)
ZX_REGISTER_CLASS(TZVRiyosyaDataSakusei, TZXEventRec)
ZX_REGISTER_CLASS(TZVRiyosyaDataSakuseiEx, TZVRiyosyaDataSakusei)

namespace {

// The four tables of the document share the event key columns. They are named together in the
// guard and in DeleteDB, so a further table has to be added in both places as well as in load and
// save.
const QString kHeaderTable = QStringLiteral("GROUPWARE.RC利用者提供記録");
const QString kValueTable = QStringLiteral("GROUPWARE.RC利用者提供記録値");
const QString kCaseTable = QStringLiteral("GROUPWARE.RC利用者提供ケース");
const QString kAchievementTable = QStringLiteral("GROUPWARE.RC利用者提供達成記録");
// The nursing record of the visit-nursing module loads and saves its own rows.
const QString kNursingRecordClass = QStringLiteral("TZLKangoKiroku2");

// Data kinds of the value rows.
const QString kCareRecordKind = QStringLiteral("1");
// The three value lists share one table, and this kind tells their rows apart. The load skips rows
// of a kind it does not know.
const QString kPatientStateKind = QStringLiteral("2");
const QString kNursingContentKind = QStringLiteral("3");

// Origins of a value that survive a rebuild.
constexpr int kTakenWithEditedNote = 2;
// Not assigned by the code below, which merely recognises it when deciding whose notes outlast a
// rebuild.
constexpr int kKeptByScreens = 9;
// Marks an item just taken from a care record whose note has not been edited. A pruning rebuild
// drops such an item without handing its note on.
constexpr int kTaken = 1;

// Value and acquisition conditions.
constexpr int kValueEquals = 1;
constexpr int kValueHasState = 2;
// This range also selects the record set: its conditions search the records of every date, the
// others those of the document's day or period.
constexpr int kNewestOfAnyDate = 1;
constexpr int kNewestOfTheDay = 2;

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// The prefix is needed in joins, where the event key columns occur in more than one table and
// would be ambiguous without the alias.
void addEventKey(TZXLockingSQL& sql, const TZXOpenKey& key, const QString& prefix = QString())
{
    sql.AddWhere(prefix + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(prefix + QStringLiteral("イベント日 = :EventDate"), QStringLiteral("EventDate"), key.ZXEventDate());
    sql.AddWhere(prefix + QStringLiteral("イベントID = :EventID"), QStringLiteral("EventID"), key.ZXEventID());
}

// Reads, in the order given, the table's rows of the event, one call a row; false
// when the select fails.
bool eachEventRow(const QString& table, const TZXOpenKey& key, const QString& order,
                  const std::function<void(TZXLockingSQL&)>& readRow)
{
    // The callback only reads the current row; moving on and closing the select are done here.
    // With no rows it is not called and the result is true, so false stands for a failed select
    // alone.
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(table);
    addEventKey(sql, key);
    sql.AddOrderBy(order);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        readRow(sql);
    sql.Fin();
    return true;
}

// Writes the same three columns that addEventKey searches by. The two must stay in step, or rows
// written here would not be found by the load or the delete.
void saveEventKey(TZXLockingSQL& sql, const TZXOpenKey& key)
{
    sql.SaveClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.SaveClass(QStringLiteral("イベントID"), key.ZXEventID());
}

// Null counts as 0, so comparisons made through this function treat an unset number and a stored 0
// as equal.
int numberOf(const TZXNumber& value)
{
    return value.IsNull() ? 0 : value.Number();
}

// Cuts off the time of day, so that dates compare by day: 45000.25 and 45000.75 both give 45000.
qint64 dayOf(TDateTime value)
{
    return static_cast<qint64>(value);
}

// "column in (1,2,3)" of whole numbers.
QString numberList(const QStringList& ids)
{
    // The result goes into the statement as text, not as a parameter, so the strings must be whole
    // numbers; the callers build them with QString::number. An empty list would give "in ()",
    // which is not valid SQL, so callers test for it first.
    return ids.join(QLatin1Char(','));
}

// The typed value of the stored form with the item's value class and precision.
void applyValueClass(TZXKirokuKomokuValue& value, int componentID, const TZXNumber& precision)
{
    // Class and precision are set before the conversion because the typed value is built according
    // to them. A null precision leaves the one the value already has.
    value.SetClassTypeName(componentID);
    if (!precision.IsNull())
        value.ValueFloat()->SetPrecision(precision.Number());
    value.DBValueToValue();
}

// Objects in the list that are not record values are passed over.
void forEachValue(const TZXList& list, const std::function<void(TZXKirokuKomokuValue&)>& action)
{
    for (int index = 0; index < list.Count(); ++index)
        if (auto* value = zx::zx_cast<TZXKirokuKomokuValue>(list.Items(index)))
            action(*value);
}

// The columns of a stored record value and the fields they are read into and
// written from.
std::vector<std::pair<QString, TObject*>> valueColumns(const TZVRiyosyaCareKiroku& item)
{
    return {{QStringLiteral("記録ID"), item.KirokuID},
            {QStringLiteral("ケア記録項目ID"), item.CareKirokuKomokuID},
            {QStringLiteral("記録日"), item.KirokuDate},
            {QStringLiteral("記録時間"), item.KirokuTime},
            {QStringLiteral("作成区分"), item.SakuseiKbn},
            {QStringLiteral("記録数区分"), item.KirokusuKbn()},
            {QStringLiteral("記録値TEXT"), item.ValueDBText()},
            {QStringLiteral("記録値NUM"), item.ValueDBNum()},
            {QStringLiteral("記録値TEXT2"), item.ValueDBText2()},
            {QStringLiteral("記録値NUM2"), item.ValueDBNum2()},
            {QStringLiteral("特記事項"), item.Tokki},
            {QStringLiteral("特記事項記載用"), item.EditTokkiJiko},
            {QStringLiteral("ケア記録条件ID"), item.CareKirokuJyokenID},
            {QStringLiteral("RCユーザーID"), item.CK_UserID},
            {QStringLiteral("RC記録ID"), item.CK_UserID},
            {QStringLiteral("順位"), item.Index_Env}};
}

} // namespace

// ---- Items

TZVCollectedCareKiroku::TZVCollectedCareKiroku(TObject* AOwner) : TZXKirokuKomokuValue(AOwner) {}

TZVRiyosyaCareKiroku::TZVRiyosyaCareKiroku(TObject* AOwner) : TZXKirokuKomokuValue(AOwner)
{
    // This number belongs to the document's own row. The number of the care record the value came
    // from is kept apart in CK_KirokuID.
    AutoNumberInsert(KirokuID, atCreating);
}

TZVRiyosyaCaseKiroku::TZVRiyosyaCaseKiroku(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(CaseID, atCreating);
}

TZVCarePlanTassei::TZVCarePlanTassei(TObject* AOwner) : TZXBasic(AOwner)
{
    // Numbered by hand, in contrast to the values and cases: SaveToDB draws the number just before
    // the insert, so a row fresh from a rebuild has none yet.
    AutoNumberInsert(TasseiID, atManual);
}

// ---- Document

TZVRiyosyaDataSakusei::TZVRiyosyaDataSakusei(TObject* AOwner) : TZXEventRec(AOwner)
{
    // The document is kept in its tables. With this flag set, LoadFromDB would stop after the base
    // load and read none of them.
    XMLUmu()->SetValue(false);
    // The event with its document and the document's own four tables, as stored.
    std::vector<TZXGuardedRows> own;
    // The key columns are given as functions that read the open key when called, since the key is
    // not yet filled in while the object is being constructed. They capture this object and so
    // must not outlive it.
    for (const QString& table : {kHeaderTable, kValueTable, kCaseTable, kAchievementTable})
        own.push_back({table,
                       {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                        {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                        {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}});
    GuardByEvent(std::move(own));
}

// Serves the three value lists, which hold the same item class; the caller names the list.
TZVRiyosyaCareKiroku* TZVRiyosyaDataSakusei::CareKiroku(const TZXList& AList, int AIndex) const
{
    return zx::zx_cast<TZVRiyosyaCareKiroku>(AList.Items(AIndex));
}

TZVRiyosyaCaseKiroku* TZVRiyosyaDataSakusei::CaseKiroku(int AIndex) const
{
    return zx::zx_cast<TZVRiyosyaCaseKiroku>(RiyosyaCaseKirokuList->Items(AIndex));
}

TZVCarePlanTassei* TZVRiyosyaDataSakusei::Tassei(int AIndex) const
{
    return zx::zx_cast<TZVCarePlanTassei>(CarePlanTasseiList->Items(AIndex));
}

// Gives 0 when there are no program parameters. A result other than 0 therefore proves that
// gFuncParam is set, which LoadFromDB relies on when it reads the name.
int TZVRiyosyaDataSakusei::LoginSyokuinID()
{
    return gFuncParam != nullptr ? gFuncParam->inSyokuinCD : 0;
}

// Reads the event first, then header, values, cases and achievements, and stops at the first
// failure. After false the document may be partly filled and should not be used as if loaded.
bool TZVRiyosyaDataSakusei::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    // Values the base load has brought in still need their typed form. This stands before the
    // early return below so that nursing records and XML documents get it too.
    for (const TZXList* list : {static_cast<TZXList*>(RiyosyaCareKirokuList), static_cast<TZXList*>(KanjyaJyotaiList),
                                static_cast<TZXList*>(JissiKangoNaiyoList)})
        forEachValue(*list, [](TZXKirokuKomokuValue& value) { value.DBValueToValue(); });
    // The nursing record handles its own rows, and an XML document already has its contents, so
    // the four tables are not read for either.
    if (TZXRoutine::IsClassType(this, kNursingRecordClass) || XMLUmu()->Value())
        return true;
    const TZXOpenKey& key = *ZXOpenKey();

    TZXLockingSQL header;
    header.IniOn(connection(), rmSelect);
    header.AddTable(kHeaderTable);
    addEventKey(header, key);
    header.Run();
    if (header.Error())
        return false;
    // Noted before the select is closed, because the choice of a default creator below still needs
    // it.
    const bool found = !header.GetEOF();
    if (found) {
        header.LoadClass(QStringLiteral("作成年月日"), SakuseiDate);
        header.LoadClass(QStringLiteral("作成者ID"), SakuseisyaID);
        header.LoadClass(QStringLiteral("備考１"), Biko);
        header.LoadClass(QStringLiteral("備考２"), Biko2);
        header.LoadClass(QStringLiteral("備考３"), Biko3);
        header.LoadClass(QStringLiteral("備考４"), Biko4);
        header.LoadClass(QStringLiteral("備考５"), Biko5);
        header.LoadClass(QStringLiteral("書式区分"), SyosikiKbn);
    }
    header.Fin();
    // The logged-in employee is proposed as creator only for a document without a header row, and
    // only when the caller has asked for it. A stored document whose creator is empty stays as it
    // is.
    if (!found && CSakuseisyaIDIniSet->Value() && LoginSyokuinID() != 0) {
        SakuseisyaID->SetSyokuinID(LoginSyokuinID());
        SakuseisyaID->SetSyokuinName(gFuncParam->stSyokuinName);
    }

    // The value row holds neither value class nor precision, so they come from the item
    // definition: b gives the event's 運用事業ID, c the care-record item within it, and d the
    // component and decimals. These are inner joins, so a value whose item definition no longer
    // exists is not returned.
    TZXLockingSQL values;
    values.IniOn(connection(), rmSelect);
    values.AddTable(kValueTable, QStringLiteral("a"));
    values.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    values.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    values.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("d"));
    values.AddField(QStringLiteral("a.*, d.コンポーネントID, d.小数点桁数"));
    addEventKey(values, key, QStringLiteral("a."));
    values.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID"));
    values.AddWhereString(QStringLiteral("a.イベント日 = b.イベント日"));
    values.AddWhereString(QStringLiteral("a.イベントID = b.イベントID"));
    values.AddWhereString(QStringLiteral("b.運用グループID = c.運用ID"));
    values.AddWhereString(QStringLiteral("b.運用事業ID = c.運用事業ID"));
    values.AddWhereString(QStringLiteral("a.ケア記録項目ID = c.ケア記録項目ID"));
    values.AddWhereString(QStringLiteral("c.汎用項目ID = d.汎用項目ID"));
    // The position written by SaveToDB brings the items back in the order in which they were
    // saved.
    values.AddOrderBy(QStringLiteral("a.順位"));
    values.Run();
    if (values.Error())
        return false;
    for (; !values.GetEOF(); values.Next()) {
        // The kind is read first because it decides which list the new item is created in. The
        // rows of the three lists arrive mixed, but the order within each list is kept.
        TZXText kind;
        values.LoadClass(QStringLiteral("データ種別"), &kind);
        TZXList* target = kind.Text() == kCareRecordKind        ? static_cast<TZXList*>(RiyosyaCareKirokuList)
                          : kind.Text() == kPatientStateKind    ? static_cast<TZXList*>(KanjyaJyotaiList)
                          : kind.Text() == kNursingContentKind ? static_cast<TZXList*>(JissiKangoNaiyoList)
                                                                : nullptr;
        if (target == nullptr)
            continue;
        auto& item = *zx::zx_cast<TZVRiyosyaCareKiroku>(target->ZXAdd());
        for (const auto& [column, field] : valueColumns(item))
            values.LoadClass(column, field);
        // Read into local fields since they describe the item, not the stored value. A changed
        // definition thus takes effect at the next load without touching the value rows.
        TZXNumber component;
        TZXNumber precision;
        values.LoadClass(QStringLiteral("コンポーネントID"), &component);
        values.LoadClass(QStringLiteral("小数点桁数"), &precision);
        applyValueClass(item, numberOf(component), precision);
    }
    values.Fin();

    // The case number comes last in the order, so that cases of the same day and time keep a fixed
    // sequence.
    if (!eachEventRow(kCaseTable, key, QStringLiteral("記録日, 記録時間, ケースID"), [this](TZXLockingSQL& row) {
            auto& item = *zx::zx_cast<TZVRiyosyaCaseKiroku>(RiyosyaCaseKirokuList->ZXAdd());
            row.LoadClass(QStringLiteral("ケースID"), item.CaseID);
            row.LoadClass(QStringLiteral("記録日"), item.KirokuDate);
            row.LoadClass(QStringLiteral("記録時間"), item.KirokuTime);
            row.LoadClass(QStringLiteral("内容"), item.Naiyo);
        }))
        return false;
    // The texts of the problem and the short-term goal are not read here; CollectPlanAchievements
    // fills them from the plan.
    return eachEventRow(kAchievementTable, key, QStringLiteral("計画NO, 課題ID, 達成ID"), [this](TZXLockingSQL& row) {
        auto& item = *zx::zx_cast<TZVCarePlanTassei>(CarePlanTasseiList->ZXAdd());
        row.LoadClass(QStringLiteral("達成ID"), item.TasseiID);
        row.LoadClass(QStringLiteral("計画NO"), item.KeikakuNO);
        row.LoadClass(QStringLiteral("課題ID"), item.KadaiID);
        row.LoadClass(QStringLiteral("記録日"), item.RecDate);
        row.LoadClass(QStringLiteral("目標達成度ID"), item.AchieveID);
        row.LoadClass(QStringLiteral("備考"), item.Biko);
    });
}

// Removes the event through the base class and then the rows of the same key in the four tables.
// The first failure ends the method, and the remaining tables are not tried.
bool TZVRiyosyaDataSakusei::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    for (const QString& table : {kHeaderTable, kValueTable, kCaseTable, kAchievementTable}) {
        TZXLockingSQL deletion;
        deletion.IniOn(connection(), rmDelete);
        deletion.AddTable(table);
        addEventKey(deletion, *ZXOpenKey());
        deletion.Run();
        if (deletion.Error())
            return false;
    }
    return true;
}

// Writes the event through the base class and then inserts the document's rows one statement at a
// time, giving up at the first failure. The statements after the base save are plain inserts, so
// they count on the event having no old rows left by then.
bool TZVRiyosyaDataSakusei::SaveToDB()
{
    // Set again in case it was changed since construction, so that the next load reads the tables
    // written here.
    XMLUmu()->SetValue(false);
    const std::pair<TZXList*, QString> valueLists[] = {{RiyosyaCareKirokuList, kCareRecordKind},
                                                      {KanjyaJyotaiList, kPatientStateKind},
                                                      {JissiKangoNaiyoList, kNursingContentKind}};
    // Screens work on the typed value, so it is turned into the stored form before the base class
    // saves. A nursing record leaves this method soon after and depends on the conversion having
    // been done by now.
    for (const auto& [list, kind] : valueLists)
        forEachValue(*list, [](TZXKirokuKomokuValue& value) { value.ValueToDBValue(); });
    if (!TZXEventRec::SaveToDB())
        return false;
    if (TZXRoutine::IsClassType(this, kNursingRecordClass))
        return true;
    // Taken after the base save, so the rows below carry the event key as it stands once the event
    // itself has been stored.
    const TZXOpenKey& key = *ZXOpenKey();

    TZXLockingSQL header;
    header.IniOn(connection(), rmInsert);
    header.AddTable(kHeaderTable);
    saveEventKey(header, key);
    header.SaveClass(QStringLiteral("作成年月日"), SakuseiDate);
    header.SaveClass(QStringLiteral("作成者ID"), SakuseisyaID);
    header.SaveClass(QStringLiteral("備考１"), Biko);
    header.SaveClass(QStringLiteral("備考２"), Biko2);
    header.SaveClass(QStringLiteral("備考３"), Biko3);
    header.SaveClass(QStringLiteral("備考４"), Biko4);
    header.SaveClass(QStringLiteral("備考５"), Biko5);
    header.SaveClass(QStringLiteral("書式区分"), SyosikiKbn);
    header.Run();
    if (header.Error())
        return false;

    for (const auto& [list, kind] : valueLists) {
        for (int index = 0; index < list->Count(); ++index) {
            TZVRiyosyaCareKiroku& item = *CareKiroku(*list, index);
            item.ValueToDBValue();
            // Here the field takes on the position within its list, counted from 1. After a
            // rebuild it holds the position of the condition, so three records of the first
            // condition all have 0 and are stored as 1, 2 and 3. Without this the load could not
            // restore their order.
            item.Index_Env->SetNumber(index + 1);
            // The kind is wrapped in a field object because SaveClass takes fields, not plain
            // strings.
            TZXText dataKind;
            dataKind.SetText(kind);
            TZXLockingSQL insert;
            insert.IniOn(connection(), rmInsert);
            insert.AddTable(kValueTable);
            saveEventKey(insert, key);
            insert.SaveClass(QStringLiteral("データ種別"), &dataKind);
            for (const auto& [column, field] : valueColumns(item))
                insert.SaveClass(column, field);
            insert.Run();
            if (insert.Error())
                return false;
        }
    }
    // Cases keep the number they received on creation or from the load; nothing is renumbered
    // here.
    for (int index = 0; index < RiyosyaCaseKirokuList->Count(); ++index) {
        const TZVRiyosyaCaseKiroku& item = *CaseKiroku(index);
        TZXLockingSQL insert;
        insert.IniOn(connection(), rmInsert);
        insert.AddTable(kCaseTable);
        saveEventKey(insert, key);
        insert.SaveClass(QStringLiteral("ケースID"), item.CaseID);
        insert.SaveClass(QStringLiteral("記録日"), item.KirokuDate);
        insert.SaveClass(QStringLiteral("記録時間"), item.KirokuTime);
        insert.SaveClass(QStringLiteral("内容"), item.Naiyo);
        insert.Run();
        if (insert.Error())
            return false;
    }
    for (int index = 0; index < CarePlanTasseiList->Count(); ++index) {
        TZVCarePlanTassei& item = *Tassei(index);
        // Must come before the insert, which writes the number. The constructor has registered it
        // for manual numbering, so nothing else in this class draws one.
        item.TasseiID->ZXGetAndSetNewNumber();
        TZXLockingSQL insert;
        insert.IniOn(connection(), rmInsert);
        insert.AddTable(kAchievementTable);
        saveEventKey(insert, key);
        insert.SaveClass(QStringLiteral("達成ID"), item.TasseiID);
        insert.SaveClass(QStringLiteral("計画NO"), item.KeikakuNO);
        insert.SaveClass(QStringLiteral("課題ID"), item.KadaiID);
        insert.SaveClass(QStringLiteral("記録日"), item.RecDate);
        insert.SaveClass(QStringLiteral("目標達成度ID"), item.AchieveID);
        insert.SaveClass(QStringLiteral("備考"), item.Biko);
        insert.Run();
        if (insert.Error())
            return false;
    }
    return true;
}

// ---- Rebuild

bool TZVRiyosyaDataSakusei::InitKomoku()
{
    // The stored document comes first because its items carry the edited notes that the collection
    // below hands on. It also supplies the layout by which two of the entries are chosen.
    if (!LoadFromDB())
        return false;
    // An environment that cannot be read is no environment without entries.
    if (!CreateLoadByKey(TZXDataClass::Of<TZBRiyosyaDataEnv>()))
        return false;
    // Without an environment the document stays as loaded, and that counts as success. Likewise a
    // kind without an entry leaves its list untouched instead of emptying it.
    const auto* env = zx::zx_cast<TZBRiyosyaDataEnv>(LoadedByKey());
    if (env == nullptr)
        return true;
    // Care records are taken for the whole day even when the document has a time, hence the false.
    // The true at the end limits the notes handed on to items that were edited or kept by a
    // screen.
    if (const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakuseiBySyubetu(rdkCareRecord);
        entry != nullptr && !CollectRecordItemList(*RiyosyaCareKirokuList, *entry->RiyosyaDataSakuseiCKList, false, true))
        return false;
    // The entry serves purely as a switch here; none of its settings are used.
    if (env->FindRiyosyaDataSakuseiBySyubetu(rdkAchievement) != nullptr && !CollectPlanAchievements())
        return false;
    // Found by the document's own layout, compared exactly, so a document without a layout does
    // not pick up the entry of layout "1". In style 2 the conditions are those the environment
    // derived from the record-II items. Records must match the document's time as well as its day,
    // if it has one.
    if (const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakusei(rdkPatientState, SyosikiKbn->Text());
        entry != nullptr && !CollectRecordItemList(*KanjyaJyotaiList, *entry->KanjyaJyotaiList, true, true))
        return false;
    if (const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakusei(rdkNursingContent, SyosikiKbn->Text());
        entry != nullptr && !CollectRecordItemList(*JissiKangoNaiyoList, *entry->JissiKangoNaiyoList, true, true))
        return false;
    return true;
}

// Fills any list by the conditions given, outside a full rebuild. Since nothing is pruned, every
// earlier item may hand on its note, whatever its origin.
bool TZVRiyosyaDataSakusei::LoadCareKirokuValues(TZXList& AValues, const TZXList& AConditions)
{
    return CollectRecordItemList(AValues, AConditions, true, false);
}

// Limits a select to the document's day or period, both ends included. For a period each end
// counts only when set: with a start of 1 April and no end, the single rule is ">= 1 April", and
// with neither end there is no limit.
void TZVRiyosyaDataSakusei::AddDateRule(TZXLockingSQL& ASql, const QString& ADateColumn, bool AAllDates) const
{
    if (AAllDates)
        return;
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXTimeSpanID()->Number() == tsPeriod) {
        if (!key.ZXDateRange()->FrDate()->IsNull())
            ASql.AddWhere(ADateColumn + QStringLiteral(" >= :FromDate"), QStringLiteral("FromDate"), key.ZXDateRange()->FrDate());
        if (!key.ZXDateRange()->ToDate()->IsNull())
            ASql.AddWhere(ADateColumn + QStringLiteral(" <= :ToDate"), QStringLiteral("ToDate"), key.ZXDateRange()->ToDate());
        return;
    }
    // Reached for every other time span. CollectRecords puts its own rule in place of this one
    // when the exact time matters.
    ASql.AddWhere(ADateColumn + QStringLiteral(" = :TheDate"), QStringLiteral("TheDate"), key.ZXDate());
}

// Appends the records of the items to the list and then adds their states in a second select. The
// status items must be among the items as well, because a state can be attached only to a record
// already collected. Returns false when a select fails, possibly with part of the records already
// in the list.
bool TZVRiyosyaDataSakusei::CollectRecords(TZXList& ACollected, const QStringList& AItems, const QStringList& AStatusItems,
                                           bool AAllDates, bool AAtTime)
{
    const TZXOpenKey& key = *ZXOpenKey();
    // A document of a day and time takes the records of that day and time only.
    const bool atTime = AAtTime && !AAllDates && key.ZXTimeSpanID()->Number() == tsDateTime;
    TZXDate day;
    TZXNumber time;
    if (atTime) {
        // Day and time are separate columns in the records, so the document's single moment is
        // split in two.
        day.SetDate(static_cast<TDateTime>(dayOf(key.ZXDateTime()->DateTime())));
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        rtl::decodeTime(key.ZXDateTime()->DateTime(), hour, minute, second, millisecond);
        // Hours and minutes as one number: 14:35 becomes 1435 and 9:05 becomes 905. Seconds are
        // dropped, so records match to the minute.
        time.SetNumber(hour * 100 + minute);
    }
    // Shared by both selects, which name the date and time columns differently. Both must get the
    // same limits, or states would be searched for other records than those collected.
    const auto addDateRules = [&](TZXLockingSQL& sql, const QString& dateColumn, const QString& timeColumn) {
        if (atTime) {
            sql.AddWhere(dateColumn + QStringLiteral(" = :TheDay"), QStringLiteral("TheDay"), &day);
            sql.AddWhere(timeColumn + QStringLiteral(" = :TheTime"), QStringLiteral("TheTime"), &time);
        } else {
            AddDateRule(sql, dateColumn, AAllDates);
        }
    };
    if (!AItems.isEmpty()) {
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmSelect);
        sql.AddTable(QStringLiteral("GROUPWARE.ZX記録関係VIEW"), QStringLiteral("A"));
        sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("B"));
        // The view's names are mapped to those read below, for example 対象日S to 記録日 and 内容 to 特記事項.
        // Changing an alias means changing the matching LoadClass line.
        sql.AddField(QStringLiteral("A.運用事業ID, A.対象日S as 記録日, A.登録ID as 記録ID, A.主体ID, A.利用者ID, A.居室グループID, "
                                    "A.運用グループID as 運用ID, A.ケア記録項目ID, A.記録時間, A.内容 as 特記事項, A.記録値TEXT, "
                                    "A.記録値NUM, A.記録値TEXT2, A.記録値NUM2, A.記録数区分, A.ユーザーID, A.コンポーネントID, "
                                    "A.小数点桁数, B.ケア記録分類ID"));
        sql.AddWhereString(QStringLiteral("A.種別 = 2"));
        sql.AddWhere(QStringLiteral("A.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
        sql.AddWhere(QStringLiteral("A.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
        sql.AddWhere(QStringLiteral("A.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
        sql.AddWhereString(QStringLiteral("A.ケア記録項目ID in (") + numberList(AItems) + QLatin1Char(')'));
        sql.AddWhereString(QStringLiteral("A.運用グループID = B.運用ID"));
        sql.AddWhereString(QStringLiteral("A.運用事業ID = B.運用事業ID"));
        sql.AddWhereString(QStringLiteral("A.ケア記録項目ID = B.ケア記録項目ID"));
        addDateRules(sql, QStringLiteral("A.対象日S"), QStringLiteral("A.記録時間"));
        // Newest first within an item. CollectRecordItemList depends on this: for a "newest"
        // condition it takes the first match and stops.
        sql.AddOrderBy(QStringLiteral("A.ケア記録項目ID, A.対象日S DESC, A.記録時間 DESC"));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            // The record is held locally while its fields are read and handed over to the list at
            // the end of the pass.
            auto record = std::make_unique<TZVCollectedCareKiroku>(&ACollected);
            TZXOpenKey& recordKey = *record->ZXOpenKey();
            sql.LoadClass(QStringLiteral("運用ID"), recordKey.ZXUnyoGroupID());
            sql.LoadClass(QStringLiteral("運用事業ID"), recordKey.ZXUnyoProjectID());
            sql.LoadClass(QStringLiteral("ユーザーID"), recordKey.ZXUserID());
            sql.LoadClass(QStringLiteral("記録日"), record->KirokuDate);
            sql.LoadClass(QStringLiteral("記録ID"), record->KirokuID);
            sql.LoadClass(QStringLiteral("主体ID"), record->SubjectID);
            sql.LoadClass(QStringLiteral("利用者ID"), record->Riyosya);
            sql.LoadClass(QStringLiteral("居室グループID"), record->RoomGroupID);
            sql.LoadClass(QStringLiteral("ケア記録項目ID"), record->CKKomokuID);
            sql.LoadClass(QStringLiteral("記録時間"), record->KirokuTime);
            sql.LoadClass(QStringLiteral("特記事項"), record->Tokki);
            sql.LoadClass(QStringLiteral("記録値TEXT"), record->ValueDBText());
            sql.LoadClass(QStringLiteral("記録値NUM"), record->ValueDBNum());
            sql.LoadClass(QStringLiteral("記録値TEXT2"), record->ValueDBText2());
            sql.LoadClass(QStringLiteral("記録値NUM2"), record->ValueDBNum2());
            sql.LoadClass(QStringLiteral("記録数区分"), record->KirokusuKbn());
            sql.LoadClass(QStringLiteral("ケア記録分類ID"), record->BunruiCD());
            TZXNumber component;
            TZXNumber precision;
            sql.LoadClass(QStringLiteral("コンポーネントID"), &component);
            sql.LoadClass(QStringLiteral("小数点桁数"), &precision);
            applyValueClass(*record, numberOf(component), precision);
            ACollected.Add(std::move(record));
        }
        sql.Fin();
    }
    if (AStatusItems.isEmpty())
        return true;
    // A select of its own, because a record can have several states. Joined to the first select,
    // it would return such a record once for each state.
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録状態"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("B.*"));
    sql.AddWhere(QStringLiteral("A.運用ID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("A.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("A.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    sql.AddWhereString(QStringLiteral("A.ケア記録項目ID in (") + numberList(AStatusItems) + QLatin1Char(')'));
    // These five columns together identify a record. The single arg call replaces both places of
    // %1, giving for example "A.記録日 = B.記録日".
    for (const char* column : {"運用ID", "ユーザーID", "運用事業ID", "記録日", "記録ID"})
        sql.AddWhereString(QStringLiteral("A.%1 = B.%1").arg(QString::fromUtf8(column)));
    addDateRules(sql, QStringLiteral("A.記録日"), QStringLiteral("A.記録時間"));
    sql.AddOrderBy(QStringLiteral("A.ケア記録項目ID, A.記録日 DESC, A.記録時間 DESC"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZXNumber group, project, id, user, state;
        TZXDate date;
        sql.LoadClass(QStringLiteral("運用ID"), &group);
        sql.LoadClass(QStringLiteral("運用事業ID"), &project);
        sql.LoadClass(QStringLiteral("記録ID"), &id);
        sql.LoadClass(QStringLiteral("ユーザーID"), &user);
        sql.LoadClass(QStringLiteral("記録日"), &date);
        sql.LoadClass(QStringLiteral("状態ID"), &state);
        // One row per state: a record with states 3 and 5 comes twice and ends up with both in its
        // list. A state whose record was not collected is skipped.
        if (TZVCollectedCareKiroku* record =
                FindCollectedRecord(ACollected, numberOf(group), numberOf(project), numberOf(id), date.Date(), numberOf(user))) {
            QStringList states = record->StateList->Strings();
            states << QString::number(numberOf(state));
            record->StateList->SetStrings(states);
        }
    }
    sql.Fin();
    return true;
}

// Searches by the same five values that join a record to its states; the record number alone is
// not enough. Dates are compared by day, and null numbers count as 0.
TZVCollectedCareKiroku* TZVRiyosyaDataSakusei::FindCollectedRecord(const TZXList& AList, int AUnyoID, int AUnyoJigyoID,
                                                          int AKirokuID, TDateTime AKirokuDate, int AUserID)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto* record = zx::zx_cast<TZVCollectedCareKiroku>(AList.Items(index));
        const TZXOpenKey& key = *record->ZXOpenKey();
        if (numberOf(*key.ZXUnyoGroupID()) == AUnyoID && numberOf(*key.ZXUnyoProjectID()) == AUnyoJigyoID &&
            numberOf(*record->KirokuID) == AKirokuID && dayOf(record->KirokuDate->Date()) == dayOf(AKirokuDate) &&
            numberOf(*key.ZXUserID()) == AUserID)
            return record;
    }
    return nullptr;
}

// The order of the finished list: position of the condition, then day, time and record number, all
// ascending. Records are collected newest first, so several records of one condition change to
// oldest first here. Equal items give false both ways, as a sort requires.
bool TZVRiyosyaDataSakusei::CompareItems(const TObject* A, const TObject* B)
{
    const auto& a = *zx::zx_cast<TZVRiyosyaCareKiroku>(A);
    const auto& b = *zx::zx_cast<TZVRiyosyaCareKiroku>(B);
    if (numberOf(*a.Index_Env) != numberOf(*b.Index_Env))
        return numberOf(*a.Index_Env) < numberOf(*b.Index_Env);
    if (dayOf(a.KirokuDate->Date()) != dayOf(b.KirokuDate->Date()))
        return dayOf(a.KirokuDate->Date()) < dayOf(b.KirokuDate->Date());
    // An item without a time comes after one with a time.
    if (a.KirokuTime->IsNull() != b.KirokuTime->IsNull())
        return b.KirokuTime->IsNull();
    // Either both times are set or neither is at this point, so testing one is enough. Two items
    // without a time go on to the record number.
    if (!a.KirokuTime->IsNull() && a.KirokuTime->Value() != b.KirokuTime->Value())
        return a.KirokuTime->Value() < b.KirokuTime->Value();
    // This key field holds the number of the care record, put there by CollectRecordItemList, and
    // settles the order of records with the same time.
    return numberOf(*a.ZXOpenKey()->ZXRirekiNO()) < numberOf(*b.ZXOpenKey()->ZXRirekiNO());
}

bool TZVRiyosyaDataSakusei::CollectRecordItemList(TZXList& ATarget, const TZXList& AConditions, bool AAtTime,
                                                  bool APrune)
{
    // The items from before: those kept over a rebuild hand on their edited notes; all
    // of them come back when the records cannot be read.
    std::vector<std::unique_ptr<TObject>> previous;
    // Taken out one by one from the front, so ownership passes to this vector and the order is
    // kept. Items not given back are destroyed when the method ends.
    while (ATarget.Count() > 0)
        previous.push_back(ATarget.Extract(0));
    // Used while the target is still empty, so the old items return in their old order. It answers
    // false so that the caller can return its result directly.
    const auto restore = [&] {
        for (auto& object : previous)
            ATarget.Add(std::move(object));
        return false;
    };

    // Sorts the items by the record set they need, and notes separately those whose states matter,
    // which saves reading states nobody asks for. Two conditions on one item put its number in
    // twice, but an "in" list still selects each record once.
    QStringList dayItems, dayStatusItems, allItems, allStatusItems;
    for (int index = 0; index < AConditions.Count(); ++index) {
        const auto& r = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AConditions.Items(index));
        const QString item = QString::number(numberOf(*r.CareKirokuKomokuID));
        const bool byState = numberOf(*r.KirokuValueSyutokuJyoken) == kValueHasState;
        if (numberOf(*r.SyutokuHani) == kNewestOfAnyDate) {
            allItems << item;
            if (byState)
                allStatusItems << item;
        } else {
            dayItems << item;
            if (byState)
                dayStatusItems << item;
        }
    }
    // The records of the document's day or period and those of every date, kept apart:
    // a condition of the newest record of any date looks at the second only.
    TZXList dayRecords(nullptr, TZXDataClass::Of<TZVCollectedCareKiroku>());
    TZXList allRecords(nullptr, TZXDataClass::Of<TZVCollectedCareKiroku>());
    if (!CollectRecords(dayRecords, dayItems, dayStatusItems, false, AAtTime) ||
        !CollectRecords(allRecords, allItems, allStatusItems, true, AAtTime))
        return restore();

    // Conditions are worked through one by one, so a record that meets two of them yields two
    // items, one under each.
    for (int index = 0; index < AConditions.Count(); ++index) {
        const auto& r = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AConditions.Items(index));
        const int range = numberOf(*r.SyutokuHani);
        const TZXList& records = range == kNewestOfAnyDate ? allRecords : dayRecords;
        QSet<QString> wantedStates;
        // Blanks around the numbers and empty parts are tolerated: "3, 5," gives 3 and 5. With no
        // states listed, a condition that asks for a state matches nothing.
        for (const QString& state : r.StateIDS->Text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            wantedStates.insert(state.trimmed());
        for (int position = 0; position < records.Count(); ++position) {
            const auto& s = *zx::zx_cast<TZVCollectedCareKiroku>(records.Items(position));
            if (numberOf(*s.CKKomokuID) != numberOf(*r.CareKirokuKomokuID))
                continue;
            const int valueCondition = numberOf(*r.KirokuValueSyutokuJyoken);
            // Compared as text: with KirokuValueListID 4 the record's first value must read
            // exactly "4". An unset list ID compares as "0".
            if (valueCondition == kValueEquals && s.ValueTextOf(1) != QString::number(numberOf(*r.KirokuValueListID)))
                continue;
            if (valueCondition == kValueHasState) {
                bool carries = false;
                // One common state is enough; the record may carry others besides.
                for (const QString& state : s.StateList->Strings())
                    carries = carries || wantedStates.contains(state.trimmed());
                if (!carries)
                    continue;
            }
            auto& item = *zx::zx_cast<TZVRiyosyaCareKiroku>(ATarget.ZXAdd());
            item.SakuseiKbn->SetNumber(kTaken);
            // Keeps the link from the value back to the condition that brought it in.
            item.CareKirokuJyokenID->SetNumber(numberOf(*r.CareKirokuJyokenID));
            item.ClassTypeName()->SetText(s.ClassTypeName()->Text());
            item.ValueDBText()->Assign(s.ValueDBText());
            item.ValueDBNum()->Assign(s.ValueDBNum());
            item.ValueDBText2()->Assign(s.ValueDBText2());
            item.ValueDBNum2()->Assign(s.ValueDBNum2());
            item.ValueFloat()->SetPrecision(s.ValueFloat()->Precision());
            item.ValueAssign(&s);
            item.KirokuDate->Assign(s.KirokuDate);
            item.BunruiCD()->Assign(s.BunruiCD());
            // The record number is stored twice on purpose: here it settles the sort order, and in
            // CK_KirokuID below it identifies the source when notes are handed on.
            item.ZXOpenKey()->ZXRirekiNO()->SetNumber(numberOf(*s.KirokuID));
            item.ZXOpenKey()->ZXRiyosyaID()->SetText(s.Riyosya->Text());
            item.ZXOpenKey()->ZXUnyoGroupID()->Assign(s.ZXOpenKey()->ZXUnyoGroupID());
            item.CareKirokuKomokuID->SetNumber(numberOf(*s.CKKomokuID));
            item.KirokuTime->Assign(s.KirokuTime);
            item.Tokki->SetText(s.Tokki->Text());
            item.KirokusuKbn()->Assign(s.KirokusuKbn());
            item.CK_UserID->SetNumber(numberOf(*s.ZXOpenKey()->ZXUserID()));
            item.CK_KirokuID->SetNumber(numberOf(*s.KirokuID));
            // The editable note starts as a copy of the record's note. Edits go into this field,
            // while Tokki keeps the text as recorded.
            item.EditTokkiJiko->SetText(s.Tokki->Text());
            // The position of the condition, from 0, is the first criterion of the sort below.
            // SaveToDB later replaces it with the position in the list.
            item.Index_Env->SetNumber(index);
            // This sets the document's own field, not the item's, so the record taken last
            // decides. When no record is taken the field keeps its value.
            RoomGroupID()->Assign(s.RoomGroupID);
            // The records are sorted newest first, so the first match is the newest one. With any
            // other range the loop goes on and takes every match.
            if (range == kNewestOfAnyDate || range == kNewestOfTheDay)
                break;
        }
    }
    // Sorting must come before the notes are handed on, because a match by item alone goes to the
    // first suitable item in list order.
    ATarget.SortItems(&TZVRiyosyaDataSakusei::CompareItems);

    // Only the note passes from an old item to a new one; value, date and time are those just
    // collected. An old item that finds no partner does not return to the list.
    for (const auto& object : previous) {
        const auto& o = *zx::zx_cast<TZVRiyosyaCareKiroku>(object.get());
        const int origin = numberOf(*o.SakuseiKbn);
        if (APrune && origin != kTakenWithEditedNote && origin != kKeptByScreens)
            continue;
        // Without a complete reference to the source record, the care-record item has to do. With
        // one, user, day and record number must all agree, so a note does not move to another
        // record of the same item.
        const bool byItem = o.CK_UserID->IsNull() || o.CK_KirokuID->IsNull();
        for (int index = 0; index < ATarget.Count(); ++index) {
            TZVRiyosyaCareKiroku& n = *CareKiroku(ATarget, index);
            // An item that has received a note is no longer marked as just taken, so it cannot
            // receive a second. Two earlier notes matched by item thus go to the first and the
            // second new item, not both to the first.
            if (numberOf(*n.SakuseiKbn) != kTaken)
                continue;
            const bool matches = byItem ? numberOf(*n.CareKirokuKomokuID) == numberOf(*o.CareKirokuKomokuID)
                                        : numberOf(*n.CK_UserID) == numberOf(*o.CK_UserID) &&
                                              dayOf(n.KirokuDate->Date()) == dayOf(o.KirokuDate->Date()) &&
                                              numberOf(*n.CK_KirokuID) == numberOf(*o.CK_KirokuID);
            if (matches) {
                n.EditTokkiJiko->SetText(o.EditTokkiJiko->Text());
                n.SakuseiKbn->SetNumber(kTakenWithEditedNote);
                // A note is handed to one item at most.
                break;
            }
        }
    }
    return true;
}

// Replaces the achievement list with one row for each goal of the recipient's plan on the
// document's day, filled in from the achievement record where there is one. The rows loaded from
// the document's own table are not consulted.
bool TZVRiyosyaDataSakusei::CollectPlanAchievements()
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZBPlanAchieveRec plan;
    plan.OpenKeyAssign(&key);
    plan.CKijunDate->Assign(key.ZXDate());
    plan.CRiyosyaID->SetText(key.ZXRiyosyaID()->GetRiyosyaID(0));
    // The operation type decides which plan store is read, so it must be set before the load, like
    // the date and the recipient.
    plan.CUnyoTypeID->SetNumber(numberOf(*key.ZXUnyoTypeID()));
    if (!plan.LoadFromDB())
        return false;
    // Cleared only after the plan has been read, so a failed read leaves the earlier rows in
    // place.
    CarePlanTasseiList->Clear();
    for (int index = 0; index < plan.V_PlanMokuhyoList->Count(); ++index) {
        const TZBPlanMokuhyo& goal = *plan.Mokuhyo(index);
        auto& tassei = *zx::zx_cast<TZVCarePlanTassei>(CarePlanTasseiList->ZXAdd());
        // The row belongs to this document, so it takes the document's key and not that of the
        // goal.
        tassei.OpenKeyAssign(&key);
        tassei.KeikakuNO->Assign(goal.KeikakuNO);
        tassei.KadaiID->Assign(goal.KadaiID);
        tassei.V_Kadai->SetText(goal.V_Kadai->Text());
        tassei.V_TankiMokuhyo->SetText(goal.V_TankiMokuhyo->Text());
        const TZXOpenKey& goalKey = *goal.ZXOpenKey();
        // Both kinds of key are passed, since a goal is tied to the plan's event for day service
        // and to organisation, recipient and history number for facility plans. The date is the
        // document's day, so an achievement recorded on another day is not taken.
        if (const TZBPlanAchieveRecDeta* detail = plan.FindDetail(
                numberOf(*goalKey.ZXEventID()), goalKey.ZXKikanID()->KikanID(), key.ZXDate()->Date(), numberOf(*goal.KadaiID),
                numberOf(*goalKey.ZXRirekiNO()), goalKey.ZXRiyosyaID()->GetRiyosyaID(0), goalKey.ZXEventDate()->Date())) {
            // A goal without a record keeps these three fields unset and still appears, so that
            // its achievement can be entered.
            tassei.RecDate->Assign(detail->RecDate);
            tassei.AchieveID->SetText(detail->AchieveID->Text());
            tassei.Biko->SetText(detail->Biko->Text());
        }
    }
    return true;
}
