/*
 * Loads, saves and deletes one movement of a care recipient, and keeps the recipient's histories
 * (usage, hospital stays, stay-outs) and the movement's detail records in step with it. A save
 * runs the base event save first, then the histories, then the details, and inserts the movement
 * row after them, because the history steps fill in keys and numbers which that row stores. Those
 * stored keys let a later save, load or delete find the history row again, even after its date or
 * organisation has changed. A delete removes the movement's own rows and, unless it is the opening
 * half of a save, also undoes what the movement did to the histories and to earlier movements'
 * rows. The movement kind decides which steps run. Each step answers false on a failed statement
 * and the chain stops there, so the caller's transaction has to be rolled back as a whole.
 */
#include "framework/system/movements/ZBIdoInfo.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/ZBIdoHistories.h"

using movements::TZBRiyoJyokyo;

ZX_REGISTER_CLASS(TZBIdoInfo, TZXEventRec)

using movements::Columns;
using movements::KeyColumns;

namespace {

const QString kMovementTable = QStringLiteral("BASIC.RI異動");
const QString kUsageTable = QStringLiteral("BASIC.利用履歴");
const QString kHospitalTable = QStringLiteral("BASIC.R利用者入退院履歴");
const QString kStayOutTable = QStringLiteral("BASIC.R利用者外泊外出履歴");
const QString kRoomTable = QStringLiteral("BASIC.RI異動居室");
// Rows here and in the care manager table carry the event key but are not in kOwnTables, so the
// table loop in DeleteDB leaves them. UndoHistories removes them when the movement is really
// deleted.
const QString kWeeklyTable = QStringLiteral("BASIC.RI異動週間履歴");
const QString kCareManagerTable = QStringLiteral("BASIC.RI異動ケアマネ");
const QString kSuspensionTable = QStringLiteral("BASIC.RI異動一時中止");
const QString kBillingTable = QStringLiteral("BASIC.RK請求情報");
// The rows that belong to the movement alone: removed by every delete, also by the one
// that opens a save.
const QString kOwnTables[] = {
    kMovementTable,
    QStringLiteral("BASIC.RI異動週間"),
    QStringLiteral("BASIC.RI異動週間算定"),
    kRoomTable,
    QStringLiteral("BASIC.RI異動利用日履歴"),
    QStringLiteral("BASIC.RI異動利用日"),
    QStringLiteral("BASIC.RI異動利用日算定"),
    kSuspensionTable,
    QStringLiteral("BASIC.RI異動基本算定変更"),
    QStringLiteral("BASIC.RI異動基本変更利用料"),
    kBillingTable,
};
// Written both to the movement's own usage class and to the one-day usage-history row of a trial
// use, so the two agree.
constexpr int kTrialUseKind = 3;
const QString kStayOutKind = QStringLiteral("1");

// A null type counts as not weekly, so a movement without an operation type gets no weekly
// validity row at its use start.
bool isWeeklyOperationType(const TZXNumber& AType)
{
    return !AType.IsNull() && (AType.Number() == 90 || AType.Number() == 100);
}

// The usage history keys organisations by text while movements hold numbers: 12 becomes "12". Null
// becomes an empty string, not "0", and takeUsageRow relies on that to recognise an incomplete
// key.
QString numberText(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QString() : QString::number(ANumber.Number());
}

// A date field holding no date: what re-opens a closed row.
struct NoDate {
    NoDate() { date.SetIsNull(true); }
    TZXDate date;
    TZXTime time;
};

// The day before the date, as a field.
struct DayBefore {
    // Periods here include their last day, so a new period that starts on 1 April closes the
    // earlier one on 31 March and no day is covered twice. A null date stays null instead of being
    // counted back from an arbitrary value.
    explicit DayBefore(const TZXDate& ADate)
    {
        if (ADate.IsNull())
            date.SetIsNull(true);
        else
            date.SetDate(ADate.Date() - 1);
    }
    TZXDate date;
};

// Keys a detail record to the movement: the whole open key first, then the event date and ID,
// which these details hold in fields of their own. It has to run before each load or save of such
// a detail. Details without those two fields are keyed by OpenKeyAssign alone.
template <class Detail>
void keyDetail(Detail& ADetail, const TZBIdoInfo& AMovement)
{
    ADetail.OpenKeyAssign(AMovement.ZXOpenKey());
    ADetail.EventDate()->Assign(AMovement.GetEventDate());
    ADetail.EventID()->Assign(AMovement.GetEventID());
}

} // namespace

// Builds the field set and the detail objects. Key fields and plain members are registered
// separately, and a field that is to be stored also needs its entry in RowColumns.
TZBIdoInfo::TZBIdoInfo(TObject* AOwner) : TZXEventRec(AOwner)
{
    // The event with the rows of its own tables that every save rewrites.
    std::vector<TZXGuardedRows> ownRows;
    // The key values are given as functions, not as values: the open key is still unset during
    // construction and is read when the guard asks for it. The list comes from kOwnTables, so a
    // table added there is guarded and deleted alike.
    for (const QString& table : kOwnTables)
        ownRows.push_back({table,
                           {{QStringLiteral("運用ID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                            {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                            {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}});
    GuardByEvent(std::move(ownRows));
    FIdoDate = KeyInsert(std::make_unique<TZXDate>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
    FStServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FStKyosituID = MemberInsert(std::make_unique<TZXNumber>());
    FStSisetuTasyoRiyu = MemberInsert(std::make_unique<TZXNumber>());
    FEdServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FStEdServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FStEdDate = MemberInsert(std::make_unique<TZXDate>());
    FRiyoKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FNyuinTime = MemberInsert(std::make_unique<TZXTime>());
    FNyuinSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FNyuinIryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    FNyuinSinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FNyuinSyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    FNyuTaiinSeqNo = KeyInsert(std::make_unique<TZXNumber>());
    FTaiinTime = MemberInsert(std::make_unique<TZXTime>());
    FTaiinSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FGaihakuFrTime = MemberInsert(std::make_unique<TZXTime>());
    FGaihakuFrServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FGaihaikuFrSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FGaihakuFrGaihakuSaki = MemberInsert(std::make_unique<TZXText>());
    FGaihakuToTime = MemberInsert(std::make_unique<TZXTime>());
    FGaihakuToServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FGaihakuToSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FGaihakuServiceKikanID = KeyInsert(std::make_unique<TZXKikanID>());
    FGaihakuSeqNo = KeyInsert(std::make_unique<TZXNumber>());
    FGaisyutuFrTime = MemberInsert(std::make_unique<TZXTime>());
    FGaisyutuToTime = MemberInsert(std::make_unique<TZXTime>());
    FMenkaiFrTime = MemberInsert(std::make_unique<TZXTime>());
    FMenkaiToTime = MemberInsert(std::make_unique<TZXTime>());
    FMenkaisya = MemberInsert(std::make_unique<TZXText>());
    FTensituTime = MemberInsert(std::make_unique<TZXTime>());
    FTensituKyosituID = MemberInsert(std::make_unique<TZXNumber>());
    FTensituSisetuTasyoRiyu = MemberInsert(std::make_unique<TZXNumber>());
    FSyukanServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FStNyusituJikan = MemberInsert(std::make_unique<TZXTime>());
    FEdTaisituJikan = MemberInsert(std::make_unique<TZXTime>());
    FShokiKasanNissu = MemberInsert(std::make_unique<TZXNumber>());
    FTensituServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FStartStatus = MemberInsert(std::make_unique<TZXNumber>());
    FEndStatus = MemberInsert(std::make_unique<TZXNumber>());
    FStartStatusT = MemberInsert(std::make_unique<TZXText>());
    FEndStatusT = MemberInsert(std::make_unique<TZXText>());
    FSogeiKasanKbnFr = MemberInsert(std::make_unique<TZXBoolean>());
    FSogeiKasanKbnTo = MemberInsert(std::make_unique<TZXBoolean>());
    FTaisyoYoteiDate = MemberInsert(std::make_unique<TZXDate>());
    FTodokedeDate = MemberInsert(std::make_unique<TZXDate>());
    FSeikyuServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FLinkUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkProgramID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkEventDate = MemberInsert(std::make_unique<TZXDate>());
    FLinkEventID = MemberInsert(std::make_unique<TZXNumber>());
    FStartJiyu = MemberInsert(std::make_unique<TZXText>());
    FStartJyokyo = MemberInsert(std::make_unique<TZXText>());
    FEndJiyu = MemberInsert(std::make_unique<TZXText>());
    FEndJyokyo = MemberInsert(std::make_unique<TZXText>());
    FKaisiSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FSyuryoSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    // The fields with FV in their names have no column in RowColumns. The end of the use period is
    // read from the usage history and the link fields from the linked event, so inserting the
    // movement row does not store them.
    FVRiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FVLinkGyomuKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FVLinkIdoDate = MemberInsert(std::make_unique<TZXDate>());
    FVLinkSyokujiID = MemberInsert(std::make_unique<TZXNumber>());
    FVLinkRoomID = MemberInsert(std::make_unique<TZXNumber>());
    FVRiyoKikanTaisyo = KeyInsert(std::make_unique<TZXDateRange>());
    FVSeikyuTekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    FVRiyoKikanToDate = MemberInsert(std::make_unique<TZXDate>());
    // This and the next two fields are not stored with the movement either. A use start loads them
    // from its usage-history row and SaveUsageHistory writes them back, since it deletes that row
    // and builds a new one, which would otherwise lose them.
    FOldTantosyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    FOldKensakuKbnCD = MemberInsert(std::make_unique<TZXText>());
    FOldRiyoKbnCD = MemberInsert(std::make_unique<TZXText>());
    // Set by the caller to have SaveToDB also stamp the recipient's master record.
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FVParentIdoDate = MemberInsert(std::make_unique<TZXDate>());    FIdoSyukanList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBIdoSyukan>()));
    FIdoKyositu = MemberInsert(std::make_unique<TZBIdoKyositu>(this));
    FIdoSyukanRireki = MemberInsert(std::make_unique<TZBIdoSyukanRireki>(this));
    FIdoRiyobiRireki = MemberInsert(std::make_unique<TZBIdoRiyobiRireki>(this));
    FTaikenRiyo = MemberInsert(std::make_unique<TZBTaikenRiyo>(this));
    FCareManage = MemberInsert(std::make_unique<TZBCaremanage>(this));
    FIdoIntervalCancel = MemberInsert(std::make_unique<TZBIdoIntervalCancel>(this));
    // Held directly instead of being registered as a member, like the basic service change below.
    // LoadFromDB therefore clears both itself before it loads them.
    FSeikyuJyoho = std::make_unique<TZBSeikyuJyoho>(this);
    FIdoBasicSvcChange = std::make_unique<TZBIdoBasicSvcChange>(this);
    SameDay()->SetText(QStringLiteral("1"));
}

TZBIdoInfo::~TZBIdoInfo() = default;

TZBIdoSyukan* TZBIdoInfo::AddIdoSyukan()
{
    // The cast holds because the constructor created the list for exactly this class.
    return static_cast<TZBIdoSyukan*>(FIdoSyukanList->ZXAdd());
}

int TZBIdoInfo::Kind() const
{
    // A null kind reads as 0, so the callers can switch on a plain number without checking for
    // null.
    return GyomuKbnID()->IsNull() ? 0 : GyomuKbnID()->Number();
}

TZBIdoInfo* TZBIdoInfo::PrevIdo() const
{
    // May be nullptr, and callers must check for it: ClosePrevRow then has nothing to close and
    // reports success.
    return zx::zx_cast<TZBIdoInfo>(PrevEventRec());
}

bool TZBIdoInfo::IsWeeklyOperation() const
{
    // Decides whether a use start writes a weekly validity row, and whether a use end closes and
    // its deletion re-opens one.
    return isWeeklyOperationType(*ZXOpenKey()->ZXUnyoTypeID());
}

Columns TZBIdoInfo::RowColumns() const
{
    // One list serves the load, the insert and ReadMovementColumns, so a column added here is read
    // and written everywhere at once. The entries point at the fields themselves, which lets the
    // same list act as target and as source. The event key comes first so that an insert writes it
    // with the rest.
    return ZBOpenEventKey(*this) + Columns{
        {QStringLiteral("異動日"), FIdoDate},
        {QStringLiteral("備考"), FBiko},
        {QStringLiteral("開始サービス機関ID"), FStServiceKikanID},
        {QStringLiteral("開始居室ID"), FStKyosituID},
        {QStringLiteral("開始多床室理由"), FStSisetuTasyoRiyu},
        {QStringLiteral("終了サービス機関ID"), FEdServiceKikanID},
        {QStringLiteral("開終サービス機関ID"), FStEdServiceKikanID},
        {QStringLiteral("開終開始年月日"), FStEdDate},
        {QStringLiteral("利用区分ID"), FRiyoKbnID},
        {QStringLiteral("入院時間"), FNyuinTime},
        {QStringLiteral("入院算定区分"), FNyuinSanteiKbn},
        {QStringLiteral("入院医療機関ID"), FNyuinIryouKikanCD},
        {QStringLiteral("入院診療科目ID"), FNyuinSinryoKamokuCD},
        {QStringLiteral("入院主治医ID"), FNyuinSyujiiCD},
        {QStringLiteral("入退院SEQNO"), FNyuTaiinSeqNo},
        {QStringLiteral("退院時間"), FTaiinTime},
        {QStringLiteral("退院算定区分"), FTaiinSanteiKbn},
        {QStringLiteral("外泊行時間"), FGaihakuFrTime},
        {QStringLiteral("外泊行サービス機関ID"), FGaihakuFrServiceKikanID},
        {QStringLiteral("外泊行算定区分"), FGaihaikuFrSanteiKbn},
        {QStringLiteral("外泊行外泊先"), FGaihakuFrGaihakuSaki},
        {QStringLiteral("外泊戻時間"), FGaihakuToTime},
        {QStringLiteral("外泊戻サービス機関ID"), FGaihakuToServiceKikanID},
        {QStringLiteral("外泊戻算定区分"), FGaihakuToSanteiKbn},
        {QStringLiteral("外泊サービス機関ID"), FGaihakuServiceKikanID},
        {QStringLiteral("外泊SEQNO"), FGaihakuSeqNo},
        {QStringLiteral("外出開始時間"), FGaisyutuFrTime},
        {QStringLiteral("外出終了時間"), FGaisyutuToTime},
        {QStringLiteral("面会開始時間"), FMenkaiFrTime},
        {QStringLiteral("面会終了時間"), FMenkaiToTime},
        {QStringLiteral("面会者"), FMenkaisya},
        {QStringLiteral("転室時間"), FTensituTime},
        {QStringLiteral("転室居室ID"), FTensituKyosituID},
        {QStringLiteral("転室多床室理由"), FTensituSisetuTasyoRiyu},
        {QStringLiteral("週間サービス機関ID"), FSyukanServiceKikanID},
        {QStringLiteral("開始入室時間"), FStNyusituJikan},
        {QStringLiteral("終了退室時間"), FEdTaisituJikan},
        {QStringLiteral("初期加算日数"), FShokiKasanNissu},
        {QStringLiteral("転室サービス機関ID"), FTensituServiceKikanID},
        {QStringLiteral("開始状況ID"), FStartStatus},
        {QStringLiteral("終了状況ID"), FEndStatus},
        {QStringLiteral("利用前状況"), FStartStatusT},
        {QStringLiteral("利用後状況"), FEndStatusT},
        {QStringLiteral("開始送迎加算区分"), FSogeiKasanKbnFr, true},
        {QStringLiteral("終了送迎加算区分"), FSogeiKasanKbnTo, true},
        {QStringLiteral("退所予定日"), FTaisyoYoteiDate},
        {QStringLiteral("届出年月日"), FTodokedeDate},
        {QStringLiteral("請求サービス機関ID"), FSeikyuServiceKikanID},
        {QStringLiteral("連携運用グループID"), FLinkUnyoGroupID},
        {QStringLiteral("連携運用事業ID"), FLinkUnyoProjectID},
        {QStringLiteral("連携プログラムID"), FLinkProgramID},
        {QStringLiteral("連携イベント日"), FLinkEventDate},
        {QStringLiteral("連携イベントID"), FLinkEventID},
        {QStringLiteral("開始事由"), FStartJiyu},
        {QStringLiteral("開始状況"), FStartJyokyo},
        {QStringLiteral("終了事由"), FEndJiyu},
        {QStringLiteral("終了状況"), FEndJyokyo},
        {QStringLiteral("開始算定区分"), FKaisiSanteiKbn},
        {QStringLiteral("終了算定区分"), FSyuryoSanteiKbn},    };
}

// ---------------------------------------------------------------- loading

bool TZBIdoInfo::LoadFromDB()
{
    // The event record has to be loaded first: the kind, which selects the details below, is one
    // of its inherited fields.
    if (!TZXEventRec::LoadFromDB())
        return false;
    // A missing row leaves its fields cleared; a failed statement fails the load, so
    // that nothing is saved or deleted on the strength of half a movement.
    const KeyColumns eventKey = ZBOpenEventKey(*this);
    if (!movements::selectRow(kMovementTable, eventKey, RowColumns()))
        return false;
    const int kind = Kind();
    if (kind == ikUseStart) {
        // The usage table wants the organisation as text, so the number is converted into a
        // temporary field for the key.
        TZXText kikan;
        kikan.SetText(numberText(*FStEdServiceKikanID));
        // Looks the usage row up by the organisation and start date stored at the last save, which
        // the movement row has just delivered. This select therefore cannot move above that one.
        if (!movements::selectRow(kUsageTable,
                                  {{QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID()},
                                   {QStringLiteral("サービス機関ＣＤ"), &kikan},
                                   {QStringLiteral("開始年月日"), FStEdDate}},
                                  {{QStringLiteral("終了年月日"), FVRiyoKikanToDate},
                                   {QStringLiteral("職員ＣＤ"), FOldTantosyaCD},
                                   {QStringLiteral("利用区分ＣＤ"), FOldRiyoKbnCD},
                                   {QStringLiteral("検索区分ＣＤ"), FOldKensakuKbnCD}}))
            return false;
    }
    keyDetail(*FIdoSyukanRireki, *this);
    if (!FIdoSyukanRireki->LoadFromDB())
        return false;
    // Needs the weekly organisation from the movement row, so it too has to follow that select.
    if (!movements::loadWeeklyEntries(eventKey, FSyukanServiceKikanID, *FIdoSyukanList))
        return false;
    if (kind == ikUseStart || kind == ikUseEnd || kind == ikRoomTransfer) {
        keyDetail(*FIdoKyositu, *this);
        // The room detail keeps the operation group in a field of its own besides the open key, so
        // keyDetail alone does not key it completely.
        FIdoKyositu->UnyoID()->Assign(ZXOpenKey()->ZXUnyoGroupID());
        if (!FIdoKyositu->LoadFromDB())
            return false;
    }
    if (kind == ikUseStart) {
        // Cleared first so that nothing from a movement loaded earlier into this object remains
        // when the new one has no such rows.
        FIdoBasicSvcChange->Clear();
        FIdoBasicSvcChange->OpenKeyAssign(ZXOpenKey());
        if (!FIdoBasicSvcChange->LoadFromDB())
            return false;
    }
    // The result is collected here and not returned at once, because the care manager and the link
    // information still follow for each kind.
    bool loaded = true;
    switch (kind) {
    case ikUseStart:
    case ikBillingChange:
        FSeikyuJyoho->Clear();
        FSeikyuJyoho->OpenKeyAssign(ZXOpenKey());
        loaded = FSeikyuJyoho->LoadFromDB();
        break;
    case ikTrialUse:
        keyDetail(*FTaikenRiyo, *this);
        loaded = FTaikenRiyo->LoadFromDB();
        break;
    case ikSuspensionStart:
    case ikSuspensionEnd:
        FIdoIntervalCancel->OpenKeyAssign(ZXOpenKey());
        loaded = FIdoIntervalCancel->LoadFromDB();
        break;
    // Kinds without a detail of their own above, including a null kind read as 0, load the history
    // of use days.
    default:
        keyDetail(*FIdoRiyobiRireki, *this);
        loaded = FIdoRiyobiRireki->LoadFromDB();
        break;
    }
    keyDetail(*FCareManage, *this);
    // The chain stops at the first failure, so no further statement runs after one that failed.
    return loaded && FCareManage->LoadFromDB() && LoadLinkInfo();
}

bool TZBIdoInfo::LoadLinkInfo()
{
    // Without a linked event there is nothing to look up. That counts as success and leaves the
    // link fields as they are.
    if (FLinkEventID->IsNull())
        return true;
    // Joins the linked event record with its meal row on operation group, event date and event ID.
    // It is an inner join: a linked event without a meal row, or one that has since been deleted,
    // gives no result. That is still a success, and the link fields then keep their values.
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("a.業務区分ID, b.異動日, b.食事ID, b.居室ID"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.SO食事"), QStringLiteral("b"));
    sql.AddWhere(QStringLiteral("a.運用グループID = :G"), QStringLiteral("G"), FLinkUnyoGroupID);
    sql.AddWhere(QStringLiteral("a.イベント日 = :D"), QStringLiteral("D"), FLinkEventDate);
    sql.AddWhere(QStringLiteral("a.イベントID = :I"), QStringLiteral("I"), FLinkEventID);
    sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用ID"));
    sql.AddWhereString(QStringLiteral("a.イベント日 = b.イベント日"));
    sql.AddWhereString(QStringLiteral("a.イベントID = b.イベントID"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("業務区分ID"), FVLinkGyomuKbnID);
        sql.LoadClass(QStringLiteral("異動日"), FVLinkIdoDate);
        sql.LoadClass(QStringLiteral("食事ID"), FVLinkSyokujiID);
        sql.LoadClass(QStringLiteral("居室ID"), FVLinkRoomID);
    }
    sql.Fin();
    return true;
}

// ---------------------------------------------------------------- saving

bool TZBIdoInfo::SaveToDB()
{
    // The open key is completed before the base save because the event record is written from it.
    // The details are keyed after that save, from the event date and ID the movement then has.
    TZXOpenKey& key = *ZXOpenKey();
    // Changing the movement date also changes the date on the event, so FindPrevious and other
    // lookups by date see the new position.
    key.ZXDate()->Assign(FIdoDate);
    // The movement is the recipient's, dated by its movement date: that is what the
    // lookups of the previous movement compare.
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsDate);
    if (!TZXEventRec::SaveToDB())
        return false;
    // Has to precede the insert below. The histories set the use-start key, the hospital stay
    // number and the stay-out number and organisation, all of which are columns of the movement
    // row. Inserted earlier, the row would keep the old values, and the next save or delete would
    // address the wrong history row.
    if (!SaveHistories() || !SaveDetails())
        return false;
    // A plain insert is enough on a repeated save too, because the delete that opens a save has
    // already removed the earlier row.
    if (!movements::insertRow(kMovementTable, RowColumns()) ||
        !movements::saveWeeklyEntries(ZBOpenEventKey(*this), FSyukanServiceKikanID, *FIdoSyukanList))
        return false;
    if (Kind() == ikTrialUse) {
        FTaikenRiyo->ZXOpenKey()->ZXUnyoGroupID()->Assign(key.ZXUnyoGroupID());
        FTaikenRiyo->EventDate()->Assign(GetEventDate());
        FTaikenRiyo->EventID()->Assign(GetEventID());
        // A trial use covers a single day, so the period starts and ends on the movement date: a
        // trial on 5 April is stored as 5 April to 5 April.
        FTaikenRiyo->TekiyoDate()->FrDate()->Assign(FIdoDate);
        FTaikenRiyo->TekiyoDate()->ToDate()->Assign(FIdoDate);
        FTaikenRiyo->Riyobi()->Assign(FIdoDate);
        FTaikenRiyo->SyukketuKbn()->SetNumber(1);
        FTaikenRiyo->StartTimeEdaNO()->SetNumber(1);
        if (!FTaikenRiyo->SaveToDB())
            return false;
    } else {
        keyDetail(*FIdoRiyobiRireki, *this);
        if (!FIdoRiyobiRireki->SaveToDB())
            return false;
    }
    // Left until the other writes have succeeded, so a save that failed earlier does not reach the
    // recipient's master record.
    if (FUpdateFlg->Value() && !UpdateRiyosyaKosinDate())
        return false;
    // Reached after a complete save, so a failed one leaves the change status standing and the
    // movement still counts as unsaved.
    DataStatusClear();
    return true;
}

bool TZBIdoInfo::SaveHistories()
{
    // The two movements that open and close a period share one method, since both work on the same
    // history row. Kinds not listed touch no history and succeed.
    switch (Kind()) {
    case ikUseStart:
    case ikUseEnd:
        return SaveUsageHistory();
    case ikHospitalAdmission:
    case ikHospitalDischarge:
        return SaveHospitalStay();
    case ikStayOutLeave:
    case ikStayOutReturn:
        return SaveStayOut();
    case ikCareManagerChange: {
        keyDetail(*FCareManage, *this);
        FCareManage->TekiyoDate()->FrDate()->Assign(FIdoDate);
        // The new care manager begins on the movement date, so the previous one ends the day
        // before: a change on 10 May closes the old row on 9 May.
        const DayBefore dayBefore(*FIdoDate);
        return FCareManage->SaveToDB() && ClosePrevCaremanage(&dayBefore.date);
    }
    case ikTrialUse:
        return SaveTrialUsageHistory();
    default:
        return true;
    }
}

namespace {

// Removes the usage-history row under the key (none when the key is incomplete) and
// hands back what it held.
bool takeUsageRow(TZBRiyoJyokyo& AOld, const QString& AKikanCD, const TZXDate* AStartDate)
{
    // Lets the caller rewrite a row whose key may have changed: read the old contents, delete the
    // row, then save under the new key.
    AOld.SetKey(AKikanCD, AStartDate);
    // An incomplete key is normal at the first save, when no row has been written yet. Nothing is
    // deleted and AOld holds no earlier contents to carry over.
    if (AKikanCD.isEmpty() || AStartDate->IsNull())
        return true;
    if (!AOld.LoadFromDB())
        return false;
    // Set again after the load, so that the delete addresses the row asked for whatever the load
    // left in the key fields.
    AOld.SetKey(AKikanCD, AStartDate);
    return AOld.DeleteDB();
}

} // namespace

bool TZBIdoInfo::SaveUsageHistory()
{
    // A use start and its use end share one usage row. Either movement takes the row out, changes
    // its own half and writes it again, keeping what the other one wrote.
    const bool start = Kind() == ikUseStart;
    TZBRiyoJyokyo old;
    old.OpenKeyAssign(ZXOpenKey());
    // The use end does not trust its own copy of the start key, because the start may have been
    // moved to another day or organisation since. It reads the key from the parent movement each
    // time.
    if (!start) {
        if (!TakeUseStartKey())
            return false;
    }
    // For a start these fields still hold the key of the last save. If organisation 12 from 1
    // April is changed to 3 April, the row of 1 April is removed here and a row of 3 April is
    // written below.
    if (!takeUsageRow(old, numberText(*FStEdServiceKikanID), FStEdDate))
        return false;

    TZBRiyoJyokyo row;
    row.OpenKeyAssign(ZXOpenKey());
    if (start) {
        row.SetKey(numberText(*FStServiceKikanID), FIdoDate);
        // The end date, the stop reason, the state afterwards and the note belong to the use end
        // or to the old row. They are carried over so that saving the start again does not re-open
        // a finished use.
        row.OldRiyoKikan()->ToDate()->Assign(old.OldRiyoKikan()->ToDate());
        row.OldRiyoKbnID()->Assign(FRiyoKbnID);
        row.OldTodokedeDate()->Assign(FTodokedeDate);
        row.OldNyusyoMae()->SetText(numberText(*FStartStatus));
        row.OldMaeJyokyo()->Assign(FStartStatusT);
        row.OldTyusiCD()->Assign(old.OldTyusiCD());
        row.OldAtoJyokyo()->Assign(old.OldAtoJyokyo());
        row.OldNaiyo()->Assign(old.OldNaiyo());
        row.OldTantosyaCD()->Assign(FOldTantosyaCD);
        row.OldRiyoKbnCD()->Assign(FOldRiyoKbnCD);
        row.OldKensakuKbnCD()->Assign(FOldKensakuKbnCD);
    } else {
        // The end keeps the whole row and replaces its own fields. The open key and the row key
        // are set again after the copy, so that they come from this movement and not from the old
        // object.
        row.Assign(&old);
        row.OpenKeyAssign(ZXOpenKey());
        row.SetKey(numberText(*FStEdServiceKikanID), FStEdDate);
        // The movement date itself is the last day of use, not the day before as when a new period
        // replaces an older one.
        row.OldRiyoKikan()->ToDate()->Assign(FIdoDate);
        row.OldTyusiCD()->SetText(numberText(*FEndStatus));
        row.OldAtoJyokyo()->Assign(FEndStatusT);
    }
    if (!row.SaveToDB())
        return false;

    // An end has no details of its own to save here. It closes the open care manager, weekly and
    // billing rows of earlier movements on the same last day.
    if (!start)
        return CloseUseEndDetails(FIdoDate);
    // Moved on after the new usage row has been saved. From here the movement carries the new key,
    // which its row stores for the next save, for the use end and for the load.
    FStEdServiceKikanID->Assign(FStServiceKikanID);
    FStEdDate->Assign(FIdoDate);
    keyDetail(*FCareManage, *this);
    FCareManage->TekiyoDate()->FrDate()->Assign(FIdoDate);
    if (!FCareManage->SaveToDB())
        return false;
    FIdoBasicSvcChange->OpenKeyAssign(ZXOpenKey());
    if (!FIdoBasicSvcChange->SaveToDB())
        return false;
    FSeikyuJyoho->OpenKeyAssign(ZXOpenKey());
    // Gives the billing information its start date and organisation, so it has to come before the
    // save.
    FSeikyuJyoho->SetMovement(FIdoDate, FSeikyuServiceKikanID);
    return FSeikyuJyoho->SaveToDB();
}

bool TZBIdoInfo::TakeUseStartKey()
{
    // Emptied first so that no older key survives if the parent has no movement row. takeUsageRow
    // then sees an incomplete key and deletes nothing.
    FStEdServiceKikanID->Clear();
    FStEdDate->SetIsNull(true);
    return movements::selectRow(kMovementTable,
                                {{QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID()},
                                 {QStringLiteral("イベント日"), ParentEventDate()},
                                 {QStringLiteral("イベントID"), ParentEventID()}},
                                {{QStringLiteral("開終サービス機関ID"), FStEdServiceKikanID},
                                 {QStringLiteral("開終開始年月日"), FStEdDate}});
}

bool TZBIdoInfo::SaveHospitalStay()
{
    // Admission and discharge write to the same stay row, found by recipient and stay number.
    TZBRiyosyaNyuin stay;
    stay.ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    stay.ZXOpenKey()->ZXRirekiNO()->Assign(FNyuTaiinSeqNo);
    // An existing stay is loaded before it is changed, so a discharge keeps the admission's date,
    // time and doctor, and a corrected admission keeps the discharge. Without a number the stay is
    // new and gets one when saved: 4 if 3 is the highest stored for the recipient.
    if (!FNyuTaiinSeqNo->IsNull() && !stay.LoadFromDB())
        return false;
    if (Kind() == ikHospitalAdmission) {
        stay.FrDate()->Assign(FIdoDate);
        stay.FrTime()->Assign(FNyuinTime);
        stay.OldIryouKikanCD()->Assign(FNyuinIryouKikanCD);
        stay.OldSinryoKamokuCD()->Assign(FNyuinSinryoKamokuCD);
        stay.OldSyujiiCD()->Assign(FNyuinSyujiiCD);
        stay.OldFrSanteiKbn()->Assign(FNyuinSanteiKbn);
    } else {
        stay.ToDate()->Assign(FIdoDate);
        stay.ToTime()->Assign(FTaiinTime);
        stay.OldToSanteiKbn()->Assign(FTaiinSanteiKbn);
    }
    if (!stay.SaveToDB())
        return false;
    // Handed back so that the movement row stores the number. Without it the next save would
    // create a second stay instead of changing this one.
    FNyuTaiinSeqNo->Assign(stay.ZXOpenKey()->ZXRirekiNO());
    return true;
}

bool TZBIdoInfo::SaveStayOut()
{
    // Works like the hospital stay, except that the organisation is part of the row's key and can
    // differ between leaving and returning.
    TZBRiyosyaGaihaku stay;
    TZXOpenKey& stayKey = *stay.ZXOpenKey();
    stayKey.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    stayKey.ZXKikanID()->Assign(FGaihakuServiceKikanID);
    stayKey.ZXRirekiNO()->Assign(FGaihakuSeqNo);
    // A change of organisation is a change of key, so the old row is deleted and written again. If
    // a stay stored under organisation 12 is saved by a return with organisation 15, the row of 12
    // goes and its leaving half moves to the row of 15.
    if (!FGaihakuSeqNo->IsNull()) {
        // Written again below, possibly under another organisation.
        if (!stay.LoadFromDB())
            return false;
        // Restores the stored key after the load, so that the delete removes the old row and not
        // one under the new organisation.
        stayKey.ZXKikanID()->Assign(FGaihakuServiceKikanID);
        stayKey.ZXRirekiNO()->Assign(FGaihakuSeqNo);
        if (!stay.DeleteDB())
            return false;
    }
    const bool leave = Kind() == ikStayOutLeave;
    TZXKikanID* organisation = leave ? FGaihakuFrServiceKikanID : FGaihakuToServiceKikanID;
    // From here on the stay belongs to the organisation of this movement, and the number is looked
    // up within that organisation and recipient.
    stayKey.ZXKikanID()->Assign(organisation);
    if (leave) {
        stay.FrDate()->Assign(FIdoDate);
        stay.FrTime()->Assign(FGaihakuFrTime);
        stay.OldDest()->Assign(FGaihakuFrGaihakuSaki);
        stay.OldFrSanteiKbn()->Assign(FGaihaikuFrSanteiKbn);
        stay.OldIdoKbn()->SetText(kStayOutKind);
    } else {
        stay.ToDate()->Assign(FIdoDate);
        stay.ToTime()->Assign(FGaihakuToTime);
        stay.OldToSanteiKbn()->Assign(FGaihakuToSanteiKbn);
    }
    if (!stay.SaveToDB())
        return false;
    // Number and organisation are returned together, as neither finds the row alone. They are the
    // old key that the next save deletes by.
    FGaihakuSeqNo->Assign(stayKey.ZXRirekiNO());
    FGaihakuServiceKikanID->Assign(organisation);
    return true;
}

bool TZBIdoInfo::SaveTrialUsageHistory()
{
    // Set before the movement row is inserted, so the row stores the trial class whatever the
    // field held before.
    FRiyoKbnID->SetNumber(kTrialUseKind);
    TZBRiyoJyokyo old;
    old.OpenKeyAssign(ZXOpenKey());
    // Removes the row of the last save by its stored key, so a trial moved to another day does not
    // leave its old day in the usage history.
    if (!takeUsageRow(old, numberText(*FStEdServiceKikanID), FStEdDate))
        return false;
    TZBRiyoJyokyo row;
    row.OpenKeyAssign(ZXOpenKey());
    // The organisation comes from the trial detail, not from the start fields that an ordinary use
    // start takes it from.
    row.SetKey(numberText(*FTaikenRiyo->ServiceKikanID()), FIdoDate);
    row.OldRiyoKikan()->ToDate()->Assign(FIdoDate);
    row.OldRiyoKbnID()->SetNumber(kTrialUseKind);
    row.OldTantosyaCD()->Assign(FOldTantosyaCD);
    row.OldRiyoKbnCD()->Assign(FOldRiyoKbnCD);
    row.OldKensakuKbnCD()->Assign(FOldKensakuKbnCD);
    if (!row.SaveToDB())
        return false;
    // Stores the key just written. UndoHistories deletes the trial's usage row by these two
    // fields.
    FStEdServiceKikanID->Assign(FTaikenRiyo->ServiceKikanID());
    FStEdDate->Assign(FIdoDate);
    return true;
}

bool TZBIdoInfo::SaveDetails()
{
    const TZXOpenKey& key = *ZXOpenKey();
    // The last day of whatever the movement replaces: a change on 1 March closes the old row on
    // the last day of February.
    const DayBefore dayBefore(*FIdoDate);
    // Shared by use start and room transfer: event key, operation group and first day of the new
    // room. The room, the time and the organisation come from different fields in the two cases
    // and are set by the caller.
    auto keyRoom = [&] {
        keyDetail(*FIdoKyositu, *this);
        FIdoKyositu->UnyoID()->Assign(key.ZXUnyoGroupID());
        FIdoKyositu->StDate()->Assign(FIdoDate);
    };
    // The weekly validity starts on the movement date and has no end here; a later change or the
    // use end closes it.
    auto keyWeekly = [&] {
        keyDetail(*FIdoSyukanRireki, *this);
        FIdoSyukanRireki->ServiceKikanID()->Assign(FSyukanServiceKikanID);
        FIdoSyukanRireki->TekiyoDate()->FrDate()->Assign(FIdoDate);
    };
    switch (Kind()) {
    case ikUseStart:
        keyRoom();
        FIdoKyositu->KyosituID()->Assign(FStKyosituID);
        FIdoKyositu->StTime()->Assign(FStNyusituJikan);
        FIdoKyositu->ServiceKikanID()->Assign(FStServiceKikanID);
        FIdoKyositu->TasyoRiyu()->Assign(FStSisetuTasyoRiyu);
        if (!FIdoKyositu->SaveToDB())
            return false;
        if (IsWeeklyOperation()) {
            keyWeekly();
            return FIdoSyukanRireki->SaveToDB();
        }
        return true;
    case ikUseEnd:
        // The room is occupied up to and including the day of the use end, so the movement date
        // and the leaving time are written, not the day before.
        return ClosePrevKyositu(FIdoDate, FEdTaisituJikan);
    case ikRoomTransfer: {
        // Without a previous movement there is no room to close and the transfer only writes the
        // new one. The day before is used so that the old and the new room do not share a day.
        if (const TZBIdoInfo* previous = PrevIdo(); previous != nullptr &&
                                                    !ClosePrevKyositu(&dayBefore.date, previous->TensituTime()))
            return false;
        keyRoom();
        FIdoKyositu->StTime()->Assign(FTensituTime);
        FIdoKyositu->KyosituID()->Assign(FTensituKyosituID);
        FIdoKyositu->TasyoRiyu()->Assign(FTensituSisetuTasyoRiyu);
        FIdoKyositu->ServiceKikanID()->Assign(FTensituServiceKikanID);
        return FIdoKyositu->SaveToDB();
    }
    case ikWeeklyChange:
        keyWeekly();
        // Closing afterwards does not touch the row just saved, because the update goes to the
        // previous movement's event key. The billing change below works the same way.
        return FIdoSyukanRireki->SaveToDB() && ClosePrevSyukanRireki(&dayBefore.date);
    case ikSuspensionStart:
        FIdoIntervalCancel->OpenKeyAssign(ZXOpenKey());
        FIdoIntervalCancel->TekiyoDate()->FrDate()->Assign(FIdoDate);
        return FIdoIntervalCancel->SaveToDB();
    case ikSuspensionEnd:
        // A suspension end has no row of its own. It completes the one its previous movement
        // wrote, with the movement date as the last day.
        return ClosePrevIntervalCancel(FIdoDate);
    case ikBillingChange:
        FSeikyuJyoho->OpenKeyAssign(ZXOpenKey());
        FSeikyuJyoho->SetMovement(FIdoDate, FSeikyuServiceKikanID);
        return FSeikyuJyoho->SaveToDB() && ClosePrevSeikyuJyoho(&dayBefore.date);
    default:
        return true;
    }
}

bool TZBIdoInfo::CloseUseEndDetails(const TZXDate* ADate)
{
    // Columns holds non-const pointers because the same lists also serve as targets of reads,
    // hence the cast. A null date is allowed and re-opens the rows, which is how UndoHistories
    // calls this.
    TZXDate* date = const_cast<TZXDate*>(ADate);
    // Each table gets a search of its own, because the row in force may stem from different
    // movements: the care manager from a later change, the billing from the use start. The numbers
    // are kinds as stored in 業務区分ID.
    return CloseOnPrevious(QStringLiteral("1, 12"), kCareManagerTable, {{QStringLiteral("終了日"), date}}) &&
           (!IsWeeklyOperation() ||
            CloseOnPrevious(QStringLiteral("1, 10"), kWeeklyTable, {{QStringLiteral("適用終了日"), date}})) &&
           CloseOnPrevious(QStringLiteral("1, 16"), kBillingTable, {{QStringLiteral("適用終了日"), date}});
}

bool TZBIdoInfo::CloseOnPrevious(const QString& AKinds, const QString& ATable, const Columns& ASets)
{
    TZXDate eventDate;
    TZXNumber eventID;
    bool found = false;
    if (!FindPrevious(AKinds, eventDate, eventID, found))
        return false;
    // No earlier movement of these kinds means nothing to close, which is a success; only a failed
    // statement answers false.
    return !found || movements::updateRows(ATable, ASets,
                                           {{QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID()},
                                            {QStringLiteral("イベント日"), &eventDate},
                                            {QStringLiteral("イベントID"), &eventID}});
}

// Finds the latest movement of the given kinds that lies before this one, for the same recipient
// and the same operation group, project and task. The two output fields are filled only when
// AFound comes back true.
bool TZBIdoInfo::FindPrevious(const QString& AKinds, TZXDate& AEventDate, TZXNumber& AEventID, bool& AFound) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("イベント日, イベントID"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"));
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    sql.AddWhereEqual(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    // Limits the search by movement date, with the same day allowed, so a change made for a later
    // date is not taken as the predecessor.
    sql.AddWhere(QStringLiteral("対象日 <= :対象日"), QStringLiteral("対象日"), FIdoDate);
    sql.AddWhereParam(QStringLiteral("A"), key.ZXEventDate());
    sql.AddWhereParam(QStringLiteral("B"), key.ZXEventID());
    // Limits it by order of recording as well, and leaves out this movement itself. For event 5 of
    // 10 April it admits events 1 to 4 of that day and the events of earlier days.
    sql.AddWhereString(QStringLiteral("((イベント日 = :A) and (イベントID < :B) or (イベント日 < :A))"));
    QStringList placeholders;
    const QStringList kinds = AKinds.split(QLatin1Char(','));
    // Turns the list into bound parameters, since an IN list needs one placeholder per value: "1,
    // 12" becomes :K0 and :K1 with the values 1 and 12. The trimming allows for the blank after
    // the comma.
    for (int index = 0; index < kinds.size(); ++index) {
        const QString name = QStringLiteral("K%1").arg(index);
        sql.AddWhereParam(name, values.Number(kinds[index].trimmed().toInt()));
        placeholders << QLatin1Char(':') + name;
    }
    sql.AddWhereString(QStringLiteral("業務区分ID in (") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // The movement date ranks first and the order of recording breaks ties. Just the first row is
    // read, so this order decides which movement is closed.
    sql.AddOrderBy(QStringLiteral("対象日 desc, イベント日 desc, イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    AFound = !sql.GetEOF();
    if (AFound) {
        sql.LoadClass(QStringLiteral("イベント日"), &AEventDate);
        sql.LoadClass(QStringLiteral("イベントID"), &AEventID);
    }
    sql.Fin();
    return true;
}

// ---------------------------------------------------------------- closing earlier rows

bool TZBIdoInfo::ClosePrevRow(const QString& ATable, const Columns& ASets)
{
    // Goes by the previous movement already linked to this object, while CloseOnPrevious searches
    // the database by kind. The update is keyed by the previous movement's event, so the rows of
    // this movement stay as they are.
    const TZBIdoInfo* previous = PrevIdo();
    return previous == nullptr || movements::updateRows(ATable, ASets, ZBOpenEventKey(*previous));
}

bool TZBIdoInfo::ClosePrevKyositu(const TZXDate* ADate, const TZXTime* ATime)
{
    // Like the other closing methods below, this one also re-opens: a null date and an empty time
    // take the end off the room again.
    return ClosePrevRow(kRoomTable, {{QStringLiteral("終了日"), const_cast<TZXDate*>(ADate)},
                                     {QStringLiteral("終了時間"), const_cast<TZXTime*>(ATime)}});
}

bool TZBIdoInfo::ClosePrevSyukanRireki(const TZXDate* ADate)
{
    return ClosePrevRow(kWeeklyTable, {{QStringLiteral("適用終了日"), const_cast<TZXDate*>(ADate)}});
}

bool TZBIdoInfo::ClosePrevCaremanage(const TZXDate* ADate)
{
    return ClosePrevRow(kCareManagerTable, {{QStringLiteral("終了日"), const_cast<TZXDate*>(ADate)}});
}

bool TZBIdoInfo::ClosePrevIntervalCancel(const TZXDate* ADate)
{
    return ClosePrevRow(kSuspensionTable, {{QStringLiteral("終了日"), const_cast<TZXDate*>(ADate)}});
}

bool TZBIdoInfo::ClosePrevSeikyuJyoho(const TZXDate* ADate)
{
    return ClosePrevRow(kBillingTable, {{QStringLiteral("適用終了日"), const_cast<TZXDate*>(ADate)}});
}

void TZBIdoInfo::ReadMovementColumns(TZXLockingSQL& ASql)
{
    // For a caller that has run its own select. The result has to contain every column of
    // RowColumns under its own name.
    movements::readColumns(ASql, RowColumns());
}

bool TZBIdoInfo::UpdateRiyosyaKosinDate()
{
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmUpdate);
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"));
    // Uses the system's date and time, not the movement date, as it records when the recipient's
    // data last changed.
    sql.SaveSysDateTime(QStringLiteral("更新日時"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
    sql.Run();
    return !sql.Error();
}

// ---------------------------------------------------------------- deleting

bool TZBIdoInfo::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    // The own rows are deleted by event key alone, whatever the kind, so rows left from an earlier
    // kind of the same event go as well.
    const KeyColumns eventKey = ZBOpenEventKey(*this);
    for (const QString& table : kOwnTables) {
        if (!movements::deleteRows(table, eventKey))
            return false;
    }
    // This delete opens a save, and the movement is about to be written again. The histories must
    // stay, because the save reads the old usage row or stay to carry over the half that another
    // movement wrote.
    if (DeleteMode() == zdmDeleteInsert)
        return true;
    return UndoHistories();
}

bool TZBIdoInfo::UndoHistories()
{
    const TZXOpenKey& key = *ZXOpenKey();
    const KeyColumns eventKey = ZBOpenEventKey(*this);
    // The empty values have to live as long as the column lists below, which hold pointers to
    // them.
    NoDate none;
    TZXText noText;
    TZXNumber noNumber;
    TZXText usageKikan;
    usageKikan.SetText(numberText(*FStEdServiceKikanID));
    // The key points at usageKikan instead of copying it, so the organisation set further down for
    // a use end is the one the statement uses.
    auto usageKey = [&](TZXDate* AStart) -> KeyColumns {
        return {{QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID()},
                {QStringLiteral("サービス機関ＣＤ"), &usageKikan},
                {QStringLiteral("開始年月日"), AStart}};
    };
    const KeyColumns hospitalKey{{QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID()}, {QStringLiteral("SEQNO"), FNyuTaiinSeqNo}};
    auto stayOutKey = [&](TZXKikanID* AOrganisation) -> KeyColumns {
        return {{QStringLiteral("サービス機関ＣＤ"), AOrganisation},
                {QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID()},
                {QStringLiteral("SEQNO"), FGaihakuSeqNo}};
    };
    // A use end re-opens the row of its use start as that start stands now, which a
    // later save of the start may have moved.
    if (Kind() == ikUseEnd && !ParentEventID()->IsNull()) {
        // Without the current key, the update would look for the usage row under the start's
        // former day or organisation and leave the use ended.
        if (!TakeUseStartKey())
            return false;
        usageKikan.SetText(numberText(*FStEdServiceKikanID));
    }
    switch (Kind()) {
    case ikUseStart:
        // The use start's weekly validity goes with it, as its care manager does.
        return movements::deleteRows(kUsageTable, usageKey(FIdoDate)) &&
               movements::deleteRows(kCareManagerTable, eventKey) && movements::deleteRows(kWeeklyTable, eventKey);
    case ikUseEnd:
        // Takes back only what the end wrote: end date, stop reason and state afterwards. The row
        // itself belongs to the use start and stays. Afterwards the room, care manager, weekly and
        // billing rows lose their end date too.
        return movements::updateRows(kUsageTable,
                                     {{QStringLiteral("終了年月日"), &none.date},
                                      {QStringLiteral("中止理由ＣＤ"), &noText},
                                      {QStringLiteral("利用後状況"), &noText}},
                                     usageKey(FStEdDate)) &&
               ClosePrevKyositu(&none.date, &none.time) && CloseUseEndDetails(&none.date);
    case ikHospitalAdmission:
        // Deleting the admission removes the whole stay, including a discharge already entered in
        // it. Deleting a discharge, below, only empties the discharge date and time, so the
        // recipient counts as in hospital again.
        return movements::deleteRows(kHospitalTable, hospitalKey);
    case ikHospitalDischarge:
        return movements::updateRows(kHospitalTable,
                                     {{QStringLiteral("退院日"), &none.date}, {QStringLiteral("退院時間"), &none.time}},
                                     hospitalKey);
    case ikStayOutLeave:
        // The leaving created the row, so it goes entirely. A deleted return empties only the
        // return fields and leaves the recipient away.
        return movements::deleteRows(kStayOutTable, stayOutKey(FGaihakuFrServiceKikanID));
    case ikStayOutReturn:
        return movements::updateRows(kStayOutTable,
                                     {{QStringLiteral("帰所日"), &none.date},
                                      {QStringLiteral("帰所時間"), &none.time},
                                      {QStringLiteral("作成者ＣＤ"), &noNumber},
                                      {QStringLiteral("更新日時"), &none.date},
                                      {QStringLiteral("帰所日算定区分"), &noText}},
                                     stayOutKey(FGaihakuToServiceKikanID));
    case ikRoomTransfer:
        // The transfer's own room row is already gone with kOwnTables, so what remains is to
        // re-open the previous room.
        return ClosePrevKyositu(&none.date, &none.time);
    case ikWeeklyChange:
        // Unlike the room row, the weekly row is not in kOwnTables and has to be deleted here. The
        // care manager change below does the same.
        return ClosePrevSyukanRireki(&none.date) && movements::deleteRows(kWeeklyTable, eventKey);
    case ikCareManagerChange:
        return ClosePrevCaremanage(&none.date) && movements::deleteRows(kCareManagerTable, eventKey);
    case ikTrialUse:
        // The one-day usage-history row of the trial goes with it.
        return movements::deleteRows(kUsageTable, usageKey(FStEdDate));
    case ikSuspensionEnd:
        // Re-opens the suspension that this movement had ended. As with the billing change below,
        // rows under this movement's own key were removed with kOwnTables.
        return ClosePrevIntervalCancel(&none.date);
    case ikBillingChange:
        return ClosePrevSeikyuJyoho(&none.date);
    // The remaining kinds changed no other movement's rows, so removing their own was enough.
    default:
        return true;
    }
}
