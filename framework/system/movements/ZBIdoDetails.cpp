/*
 * Loads, saves and deletes the rows that belong to one movement event. Each object hands the
 * movements helpers lists of column names paired with pointers to its own fields. The one-row
 * details share the statements of TZBIdoDetail, which asks the subclass for table, key and
 * columns; the two list holders loop over several rows themselves. Key values come from the open
 * key, except where a one-row detail uses its own date, ID or group, which must then be set
 * beforehand. The TZXBasic step runs before the tables are touched, and a failure in it or in a
 * statement ends the call with false.
 */
#include "framework/system/movements/ZBIdoDetails.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZBIdoDetail, TZXBasic)
ZX_REGISTER_CLASS(TZBIdoKyositu, TZBIdoDetail)
ZX_REGISTER_CLASS(TZBIdoSyukanRireki, TZBIdoDetail)
ZX_REGISTER_CLASS(TZBCaremanage, TZBIdoDetail)
ZX_REGISTER_CLASS(TZBIdoIntervalCancel, TZBIdoDetail)
ZX_REGISTER_CLASS(TZBSeikyuJyohoValue, TZXBasic)
ZX_REGISTER_CLASS(TZBSeikyuJyoho, TZXBasic)
ZX_REGISTER_CLASS(TZBIdoBasicSvcChangeInfo, TZXBasic)
ZX_REGISTER_CLASS(TZBIdoBasicSvcChange, TZXBasic)

using movements::Columns;
using movements::KeyColumns;

namespace {

// Creates a field, passes its ownership to AOwner and returns a plain pointer for access. The
// classes keep these pointers as members and must not delete them.
template <class T>
T* member(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<T>());
}

const QString kBillingTable = QStringLiteral("BASIC.RK請求情報");

} // namespace

// The list points at the open key's own fields and holds no values, so it must not outlive that
// key, and a change to the key shows in a list built earlier. AData must have an open key, because
// it is dereferenced without a check.
KeyColumns ZBOpenEventKey(const TZXBasic& AData)
{
    const TZXOpenKey& key = *AData.ZXOpenKey();
    return {{QStringLiteral("運用ID"), key.ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), key.ZXEventDate()},
            {QStringLiteral("イベントID"), key.ZXEventID()}};
}

// ---------------------------------------------------------------- one-row details

TZBIdoDetail::TZBIdoDetail(TObject* AOwner) : TZXBasic(AOwner)
{
    FEventDate = KeyInsert(std::make_unique<TZXDate>());
    FEventID = KeyInsert(std::make_unique<TZXNumber>());
}

// Takes only the group from the open key; date and ID come from this object's members. A detail
// whose members were not set therefore addresses a different row than the open key's event.
KeyColumns TZBIdoDetail::RowKey() const
{
    return {{QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), FEventDate},
            {QStringLiteral("イベントID"), FEventID}};
}

// Table, RowKey and RowColumns are virtual, so this one body serves the subclasses. RowColumns
// gives pointers to the fields, which lets the select fill them directly; a column added there
// takes part in both load and insert.
bool TZBIdoDetail::LoadFromDB()
{
    return TZXBasic::LoadFromDB() && movements::selectRow(Table(), RowKey(), RowColumns());
}

// Key and value columns go into one insert. The && keeps the insert from running when the base
// step has failed.
bool TZBIdoDetail::SaveToDB()
{
    return TZXBasic::SaveToDB() && movements::insertRow(Table(), RowKey() + RowColumns());
}

bool TZBIdoDetail::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(Table(), RowKey());
}

TZBIdoKyositu::TZBIdoKyositu(TObject* AOwner) : TZBIdoDetail(AOwner)
{
    FUnyoID = KeyInsert(std::make_unique<TZXNumber>());
    FKyosituID = member<TZXNumber>(*this);
    FStDate = member<TZXDate>(*this);
    FEdDate = member<TZXDate>(*this);
    FStTime = member<TZXTime>(*this);
    FEdTime = member<TZXTime>(*this);
    FTasyoRiyu = member<TZXNumber>(*this);
    FServiceKikanID = member<TZXKikanID>(*this);
    FTensituSanteiKbn = member<TZXNumber>(*this);
}

// Replaces the open key's group with the room's own UnyoID, so load, save and delete all follow
// that member. It has to be set together with the event date and ID.
KeyColumns TZBIdoKyositu::RowKey() const
{
    return {{QStringLiteral("運用ID"), FUnyoID},
            {QStringLiteral("イベント日"), EventDate()},
            {QStringLiteral("イベントID"), EventID()}};
}

QString TZBIdoKyositu::Table() const
{
    return QStringLiteral("BASIC.RI異動居室");
}

Columns TZBIdoKyositu::RowColumns() const
{
    return {{QStringLiteral("居室ID"), FKyosituID},       {QStringLiteral("開始日"), FStDate},
            {QStringLiteral("終了日"), FEdDate},          {QStringLiteral("開始時間"), FStTime},
            {QStringLiteral("終了時間"), FEdTime},        {QStringLiteral("多床室理由"), FTasyoRiyu},
            {QStringLiteral("サービス機関ID"), FServiceKikanID}, {QStringLiteral("転室算定区分"), FTensituSanteiKbn}};
}

TZBIdoSyukanRireki::TZBIdoSyukanRireki(TObject* AOwner) : TZBIdoDetail(AOwner)
{
    FServiceKikanID = member<TZXKikanID>(*this);
    FTekiyoDate = member<TZXDateRange>(*this);
}

QString TZBIdoSyukanRireki::Table() const
{
    return QStringLiteral("BASIC.RI異動週間履歴");
}

// The two ends of the one range are stored as separate columns, and either can be null on its own.
Columns TZBIdoSyukanRireki::RowColumns() const
{
    return {{QStringLiteral("サービス機関ID"), FServiceKikanID},
            {QStringLiteral("適用開始日"), FTekiyoDate->FrDate()},
            {QStringLiteral("適用終了日"), FTekiyoDate->ToDate()}};
}

TZBCaremanage::TZBCaremanage(TObject* AOwner) : TZBIdoDetail(AOwner)
{
    FTekiyoDate = member<TZXDateRange>(*this);
    FCaremanID = member<TZXSyokuinID>(*this);
    FCaremanKikanID = member<TZXKikanID>(*this);
    FItakuSakiUmu = member<TZXBoolean>(*this);
    FItakuSakiKikanID = member<TZXKikanID>(*this);
    FItakuSakiCaremanID = member<TZXNumber>(*this);
    FItakuMotoUmu = member<TZXBoolean>(*this);
    FItakuMotoKikanID = member<TZXKikanID>(*this);
    FItakuMotoCaremanID = member<TZXNumber>(*this);
}

QString TZBCaremanage::Table() const
{
    return QStringLiteral("BASIC.RI異動ケアマネ");
}

Columns TZBCaremanage::RowColumns() const
{
    return {{QStringLiteral("開始日"), FTekiyoDate->FrDate()},
            {QStringLiteral("終了日"), FTekiyoDate->ToDate()},
            {QStringLiteral("ケアマネID"), FCaremanID},
            {QStringLiteral("ケアマネ所属機関ID"), FCaremanKikanID},
            {QStringLiteral("委託先有無"), FItakuSakiUmu, true},
            {QStringLiteral("委託先サービス機関ID"), FItakuSakiKikanID},
            {QStringLiteral("委託先ケアマネID"), FItakuSakiCaremanID},
            {QStringLiteral("委託元有無"), FItakuMotoUmu, true},
            {QStringLiteral("委託元サービス機関ID"), FItakuMotoKikanID},
            {QStringLiteral("委託元ケアマネID"), FItakuMotoCaremanID}};
}

bool TZBCaremanage::LoadFromDB()
{
    if (!TZBIdoDetail::LoadFromDB())
        return false;
    // Without a care manager there is no name to look up; the row itself was read, so this counts
    // as success.
    if (FCaremanID->IsNull())
        return true;
    TZXText surname;
    TZXText givenName;
    // Separates an ID that the staff master does not know from a failed statement: the first
    // clears the name and still returns true, the second returns false.
    bool found = false;
    if (!movements::selectRow(QStringLiteral("BASIC.職員マスタ"), {{QStringLiteral("職員ＣＤ"), FCaremanID}},
                              {{QStringLiteral("職員姓"), &surname}, {QStringLiteral("職員名"), &givenName}}, &found))
        return false;
    // Each part is trimmed before joining, so padded values such as "A  " and "B  " become "A B".
    FCaremanID->SetSyokuinName(found ? surname.Text().trimmed() + QLatin1Char(' ') + givenName.Text().trimmed()
                                     : QString());
    return true;
}

TZBIdoIntervalCancel::TZBIdoIntervalCancel(TObject* AOwner) : TZBIdoDetail(AOwner)
{
    FServiceKikanID = member<TZXKikanID>(*this);
    FTekiyoDate = member<TZXDateRange>(*this);
}

// The inherited EventDate and EventID play no part in this table's statements; the open key alone
// decides which row is read, written or deleted.
KeyColumns TZBIdoIntervalCancel::RowKey() const
{
    return ZBOpenEventKey(*this);
}

QString TZBIdoIntervalCancel::Table() const
{
    return QStringLiteral("BASIC.RI異動一時中止");
}

Columns TZBIdoIntervalCancel::RowColumns() const
{
    return {{QStringLiteral("サービス機関ID"), FServiceKikanID},
            {QStringLiteral("開始日"), FTekiyoDate->FrDate()},
            {QStringLiteral("終了日"), FTekiyoDate->ToDate()}};
}

// ---------------------------------------------------------------- billing information

TZBSeikyuJyohoValue::TZBSeikyuJyohoValue(TObject* AOwner) : TZXBasic(AOwner)
{
    FItemID = member<TZXText>(*this);
    FValueText = member<TZXText>(*this);
    FValueNum = member<TZXNumber>(*this);
    FTekiyoKikan = member<TZXDateRange>(*this);
    FKisanDateRange = member<TZXDateRange>(*this);
}

namespace {

// Used for reading and for writing, so both directions keep the same columns. The organisation is
// left out because a save adds it from the movement and a load does not bring it back.
Columns valueColumns(const TZBSeikyuJyohoValue& AValue)
{
    return {{QStringLiteral("算定項目ＣＤ"), AValue.ItemID()},
            {QStringLiteral("記録値TEXT"), AValue.ValueText()},
            {QStringLiteral("記録値NUM"), AValue.ValueNum()},
            {QStringLiteral("適用開始日"), AValue.TekiyoKikan()->FrDate()},
            {QStringLiteral("適用終了日"), AValue.TekiyoKikan()->ToDate()},
            {QStringLiteral("起算日"), AValue.KisanDateRange()->FrDate()},
            {QStringLiteral("算定終了日"), AValue.KisanDateRange()->ToDate()}};
}

} // namespace

TZBSeikyuJyoho::TZBSeikyuJyoho(TObject* AOwner) : TZXBasic(AOwner)
{
    FValueList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSeikyuJyohoValue>()));
}

TZBSeikyuJyohoValue* TZBSeikyuJyoho::Value(int AIndex) const
{
    return static_cast<TZBSeikyuJyohoValue*>(FValueList->Items(AIndex));
}

TZBSeikyuJyohoValue* TZBSeikyuJyoho::AddValue()
{
    return static_cast<TZBSeikyuJyohoValue*>(FValueList->ZXAdd());
}

// Keeps the two pointers without copying, so both objects must live until the save is done. Either
// may be null: without a date the values keep their own validity start, without an organisation
// the save uses an unset one.
void TZBSeikyuJyoho::SetMovement(const TZXDate* AIdoDate, const TZXKikanID* AServiceKikanID)
{
    FIdoDate = AIdoDate;
    FServiceKikanID = AServiceKikanID;
}

bool TZBSeikyuJyoho::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    movements::openRows(sql, kBillingTable, ZBOpenEventKey(*this), QStringLiteral("算定項目ＣＤ"));
    if (sql.Error())
        return false;
    // Every row becomes a new entry at the end of the list, and its columns are read straight into
    // that entry's fields.
    for (; !sql.GetEOF(); sql.Next())
        movements::readColumns(sql, valueColumns(*AddValue()));
    sql.Fin();
    return true;
}

bool TZBSeikyuJyoho::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // Stands in when no organisation was given, so the column still gets a field to point at. It
    // is declared outside the loop because the column lists refer to it by address.
    const TZXKikanID noOrganisation;
    for (int index = 0; index < FValueList->Count(); ++index) {
        TZBSeikyuJyohoValue& value = *Value(index);
        // A value with neither text nor number gets no row, so it is absent from the list after
        // the next load.
        if (value.IsValueNull())
            continue;
        // Changes the value in the list as well as the row: an entry starting on the 1st, saved
        // with a movement of the 5th, starts on the 5th afterwards. Its validity end and counting
        // period stay as they are.
        if (FIdoDate != nullptr)
            value.TekiyoKikan()->FrDate()->Assign(FIdoDate);
        const TObject* organisation = FServiceKikanID != nullptr ? FServiceKikanID : &noOrganisation;
        // The cast is needed because column entries hold non-const field pointers, the same kind a
        // load writes through.
        if (!movements::insertRow(kBillingTable,
                                  ZBOpenEventKey(*this) +
                                      Columns{{QStringLiteral("サービス機関ＣＤ"), const_cast<TObject*>(organisation)}} +
                                      valueColumns(value)))
            return false;
    }
    return true;
}

// Deletes by event key alone, so all of the event's billing rows go, including those for items no
// longer in the list.
bool TZBSeikyuJyoho::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(kBillingTable, ZBOpenEventKey(*this));
}

// ---------------------------------------------------------------- basic-calculation changes

namespace {

const QString kChangeTable = QStringLiteral("BASIC.RI異動基本算定変更");
const QString kChangeFeeTable = QStringLiteral("BASIC.RI異動基本変更利用料");
constexpr int kDefaultResourceKind = 10;

} // namespace

TZBIdoBasicSvcChangeInfo::TZBIdoBasicSvcChangeInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQNo = member<TZXNumber>(*this);
    FRiyoDate = member<TZXDate>(*this);
    FKaigoNaiyoKbn = member<TZXText>(*this);
    FSanteiKomokuSelList = member<TStringList>(*this);
}

TZBIdoBasicSvcChange::TZBIdoBasicSvcChange(TObject* AOwner) : TZXBasic(AOwner)
{
    FInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBIdoBasicSvcChangeInfo>()));
}

TZBIdoBasicSvcChangeInfo* TZBIdoBasicSvcChange::Info(int AIndex) const
{
    return static_cast<TZBIdoBasicSvcChangeInfo*>(FInfoList->Items(AIndex));
}

TZBIdoBasicSvcChangeInfo* TZBIdoBasicSvcChange::AddInfo()
{
    return static_cast<TZBIdoBasicSvcChangeInfo*>(FInfoList->ZXAdd());
}

// Returns the first entry with the number, or nullptr. The null check keeps an entry that is not
// yet numbered from matching, whatever Number() gives for it.
TZBIdoBasicSvcChangeInfo* TZBIdoBasicSvcChange::FindSvcChangeInfo(int ASEQNo) const
{
    for (int index = 0; index < FInfoList->Count(); ++index) {
        if (!Info(index)->SEQNo()->IsNull() && Info(index)->SEQNo()->Number() == ASEQNo)
            return Info(index);
    }
    return nullptr;
}

// Runs in two passes, because an item row can only be attached once the change with its SEQNO is
// in the list.
bool TZBIdoBasicSvcChange::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const KeyColumns key = ZBOpenEventKey(*this);
    TZXLockingSQL sql;
    movements::openRows(sql, kChangeTable, key, QStringLiteral("利用日"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBIdoBasicSvcChangeInfo& info = *AddInfo();
        info.OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("SEQNO"), info.SEQNo());
        sql.LoadClass(QStringLiteral("利用日"), info.RiyoDate());
        info.KaigoNaiyoKbn()->SetText(sql.LoadString(QStringLiteral("社会資源種類ID")));
    }
    // The same statement object serves both queries, so the first is finished before the second is
    // opened.
    sql.Fin();
    movements::openRows(sql, kChangeFeeTable, key, QStringLiteral("SEQNO"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // An item row whose SEQNO belongs to no loaded change is passed over without an error.
        if (TZBIdoBasicSvcChangeInfo* info = FindSvcChangeInfo(sql.LoadInteger(QStringLiteral("SEQNO"))))
            info->SanteiKomokuSelList()->Add(sql.LoadString(QStringLiteral("算定項目ID")));
    }
    sql.Fin();
    return true;
}

bool TZBIdoBasicSvcChange::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const KeyColumns key = ZBOpenEventKey(*this);
    // The highest number must be known before any is given out, since a later entry may hold it.
    // Entries numbered 2, none, 5, none become 2, 6, 5, 7; a list without numbers gets 1, 2, 3.
    // The numbers stay in the entries, so another save reuses them.
    int highest = 0;
    for (int index = 0; index < FInfoList->Count(); ++index) {
        if (!Info(index)->SEQNo()->IsNull())
            highest = std::max(highest, Info(index)->SEQNo()->Number());
    }
    for (int index = 0; index < FInfoList->Count(); ++index) {
        TZBIdoBasicSvcChangeInfo& info = *Info(index);
        if (info.SEQNo()->IsNull())
            info.SEQNo()->SetNumber(++highest);
        // An entry without a kind is stored without one; a kind that is no number as
        // the default kind.
        TZXNumber kind;
        // Empty text gives null, " 12 " gives 12 and "abc" gives 10. Digits too large for an int
        // also fail the conversion and are stored as 10.
        const QString kindText = info.KaigoNaiyoKbn()->Text().trimmed();
        bool numeric = false;
        const int kindNumber = kindText.toInt(&numeric);
        if (kindText.isEmpty())
            kind.SetIsNull(true);
        else
            kind.SetNumber(numeric ? kindNumber : kDefaultResourceKind);
        if (!movements::insertRow(kChangeTable, key + Columns{{QStringLiteral("SEQNO"), info.SEQNo()},
                                                              {QStringLiteral("利用日"), info.RiyoDate()},
                                                              {QStringLiteral("社会資源種類ID"), &kind}}))
            return false;
        const TStringList& items = *info.SanteiKomokuSelList();
        for (int item = 0; item < items.Count(); ++item) {
            // The column list holds only the address of this local field, so the field has to live
            // until insertRow returns. Text that is no int is written as 0; the row is not
            // skipped.
            TZXNumber itemID;
            bool itemNumeric = false;
            const int value = items[item].trimmed().toInt(&itemNumeric);
            itemID.SetNumber(itemNumeric ? value : 0);
            // The item row repeats the SEQNO of its change, which was settled above; the load
            // finds the change through it. A failed insert ends the save at once, and rows already
            // written are not taken back here.
            if (!movements::insertRow(kChangeFeeTable, key + Columns{{QStringLiteral("SEQNO"), info.SEQNo()},
                                                                     {QStringLiteral("算定項目ID"), &itemID}}))
                return false;
        }
    }
    return true;
}

// Clears both tables for the whole event, whatever the list holds. The item rows are deleted
// second, and only if deleting the changes succeeded.
bool TZBIdoBasicSvcChange::DeleteDB()
{
    const KeyColumns key = ZBOpenEventKey(*this);
    return TZXBasic::DeleteDB() && movements::deleteRows(kChangeTable, key) && movements::deleteRows(kChangeFeeTable, key);
}
