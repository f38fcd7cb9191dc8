/*
 * Builds one list of general records from either of two sources, the record relation view or the
 * event records, chosen by CLoadType. LoadFromDB prepares the queries and clears the old state;
 * then the chosen path assembles its statement from the conditions that are set, and both paths
 * hand their result to ReadRows. ReadRows fills the shared columns, calls back for the source's
 * own columns, and applies the value keyword and the row limit. FRowSql stays on the current row
 * while FStateSql reads that row's states, so the two need separate queries. FBound owns the dates
 * computed for a statement and must outlive its run.
 */
#include "modules/care/common/GeneralRecList.h"

#include "modules/care/common/RecordSearch.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"

#include <QStringList>

#include <functional>
#include <optional>

using zx::publish;

ZX_REGISTER_CLASS(TZXGeneralRec, TZXKirokuKomokuValue,
                  publish(QStringLiteral("_RegistDate"), &TZXGeneralRec::RegistDate),
                  publish(QStringLiteral("_RegistID"), &TZXGeneralRec::RegistID),
                  publish(QStringLiteral("_ItemName"), &TZXGeneralRec::ItemName),
                  publish(QStringLiteral("_DispValue"), &TZXGeneralRec::DispValue),
                  publish(QStringLiteral("_Contents"), &TZXGeneralRec::Contents),
                  publish(QStringLiteral("_StateList"), &TZXGeneralRec::StateList))
ZX_REGISTER_CLASS(TZXGeneralRecListView, TZXBasic,
                  publish(QStringLiteral("_GeneralRecList"), &TZXGeneralRecListView::GeneralRecList))

namespace {

const QString kView = QStringLiteral("GROUPWARE.ZX記録関係VIEW");

// The rows' searchable text: note, resident, item, recorder and creating user.
const QString kRowText = QStringLiteral(
    "a.内容 || ' ' || REPLACE(a.利用者ID, '*', '') || r.氏名姓 || r.氏名名 || decode(r.性別, '2', '女', '男') || ' ' "
    "|| a.対象項目名 || ' ' || c.職員番号 || c.職員姓 || c.職員名 || ' ' || b.ユーザー名 || b.名前");

// The order here is the column order of the joined event queries. UNION ALL pairs columns by
// position, so each part is wrapped in this same list, and a query lacking one of these names
// makes the whole statement fail.
const char* const kStandardColumns[] = {
    "運用グループID", "イベント日", "イベントID", "ユーザーID", "主体ID", "居室グループID", "利用者ID", "時間範囲ID",
    "対象日", "対象月", "対象年", "対象期間S", "対象期間E", "運用事業ID", "運用業務ID", "業務区分ID", "登録状況",
    "XML有無", "作成日時", "作成者ID", "更新日時", "更新者ID", "次回有無", "対象日時", "親イベント日", "親イベントID",
    "バージョン番号", "抽出期間S", "抽出期間E", "運用グループ名", "運用グループ略名", "運用事業名", "運用事業略名",
    "運用業務名", "運用種別ID", "プログラムID", "氏名姓カナ", "氏名名カナ", "氏名姓", "氏名名", "性別", "居室グループ名",
    "連携キー", "サービス機関ID"};

// The numbers of a list as comma text; anything that is no number is left out, so that
// no caller's text reaches the statement.
QString numberList(const QStringList& AItems)
{
    // Parsing and printing again yields plain decimal numbers: the items " 12 ", "x" and "007"
    // give "12,7". An empty result means that no item was a number, and the callers handle that
    // case themselves.
    QStringList numbers;
    for (const QString& item : AItems) {
        bool ok = false;
        const qlonglong value = item.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char(','));
}

// The event rows' searchable text: resident, task and creating user.
const QString kEventRowText = QStringLiteral(
    "REPLACE(a.利用者ID, '*', '') || a.氏名姓 || a.氏名名 || decode(a.性別, '2', '女', '男') || ' ' || a.運用業務名 "
    "|| ' ' || b.ユーザー名 || b.名前");

// The event view with the residents' names, which the view itself does not carry.
const QString kEventViewWithNames = QStringLiteral(
    "select v.*, r.氏名姓カナ, r.氏名名カナ, r.氏名姓, r.氏名名, r.性別 from GROUPWARE.REイベント記録VIEW v, "
    "BASIC.要介護者マスタ r where v.利用者ID = r.ＩＤ番号 (+)");

// The operation types whose programs may bring event queries of their own, in the order
// they are joined, with the system (code and sequence) that must be installed for them.
struct EventQuerySystem {
    int UnyoTypeID;
    int SystemCD;
    int SeqNO;
};
// Types 23 and 24 have no system code of their own: they are checked under code 20, told apart
// from type 20 by the sequences 30 and 40.
constexpr EventQuerySystem kEventQuerySystems[] = {{70, 70, 1}, {20, 20, 1},   {23, 20, 30},  {24, 20, 40},  {30, 30, 1},
                                                   {90, 90, 1}, {400, 400, 1}, {50, 50, 1},   {60, 60, 1},   {40, 40, 1},
                                                   {200, 200, 1}, {110, 110, 1}, {100, 100, 1}};

const EventQuerySystem* eventQuerySystem(int AUnyoTypeID)
{
    // A type missing from the table gives nullptr, and EventSource then leaves its programs'
    // queries out.
    for (const EventQuerySystem& system : kEventQuerySystems)
        if (system.UnyoTypeID == AUnyoTypeID)
            return &system;
    return nullptr;
}

// The columns of the menu-node summary: the task's keys and names from the menu and the
// masters, the rest of its newest event (with every column the keyword text reads).
const char* const kSummaryColumns[] = {
    "sl.イベント日", "sl.イベントID", "gk.運用グループID", "gk.運用事業ID", "ug.運用グループ略名", "up.運用事業略名", "gk.運用業務ID",
    "uw.運用業務名", "sl.時間範囲ID", "sl.抽出期間S", "sl.抽出期間E", "sl.利用者ID", "sl.氏名姓", "sl.氏名名", "sl.性別", "sl.作成日時",
    "sl.作成者ID", "sl.更新日時", "sl.更新者ID", "gk.構成ID", "sl.サービス機関ID"};

// A period overlapping the row's from AFromColumn to AToColumn; an open end on either
// side does not limit.
void addOverlap(TZXSQL& ASql, const TZXDateRange& ARange, const QString& AFromColumn, const QString& AToColumn,
                const QString& AName)
{
    // Both ends are inclusive and the tests are crossed: the row must start by the range's end and
    // end no earlier than the range's start. For a range of 5 to 10, a row of 10 to 12 stays (10
    // <= 10 and 5 <= 12) and a row of 11 to 12 goes. AName keeps the parameters of two ranges in
    // one statement apart, as in :CDateTo and :RegistRangeTo.
    if (!ARange.ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("((%1 <= :%2To) or (%1 is null))").arg(AFromColumn, AName), AName + QStringLiteral("To"),
                      ARange.ToDate());
    if (!ARange.FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("((:%2Fr <= %1) or (%1 is null))").arg(AToColumn, AName), AName + QStringLiteral("Fr"),
                      ARange.FrDate());
}

// The columns both sources name alike: the row's operation keys, resident, operation
// names and the creating and updating users.
void loadSharedColumns(TZXSQL& ASql, TZXGeneralRec& ARow)
{
    // The row's key already holds the current open key when this runs, and the row's own group,
    // project, task and resident replace those parts. Both statements must therefore supply these
    // column names.
    TZXOpenKey& key = *ARow.ZXOpenKey();
    ASql.LoadClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    ASql.LoadClass(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    ASql.LoadClass(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    key.ZXRiyosyaID()->SetRiyosyaID(ASql.LoadString(QStringLiteral("利用者ID")));
    key.ZXRiyosyaID()->SetRiyosyaName(ASql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                      ASql.LoadString(QStringLiteral("氏名名")));
    ASql.LoadClass(QStringLiteral("運用グループ略名"), ARow.V_UnyoGroupName());
    ASql.LoadClass(QStringLiteral("運用事業略名"), ARow.V_UnyoProjectName());
    ASql.LoadUpdateInfoEx(ARow.UpdateInfoEx());
    // The names of the creating and updating users come from the same user table joined twice. The
    // second join's columns are renamed in the select, since they would otherwise share the names
    // of the first.
    ARow.UpdateInfoEx()->SakuseisyaID()->SetUserName(ASql.LoadString(QStringLiteral("ユーザー名")));
    ARow.UpdateInfoEx()->SakuseisyaID()->SetDisplayName(ASql.LoadString(QStringLiteral("名前")));
    ARow.UpdateInfoEx()->KosinsyaID()->SetUserName(ASql.LoadString(QStringLiteral("更新ユーザー名")));
    ARow.UpdateInfoEx()->KosinsyaID()->SetDisplayName(ASql.LoadString(QStringLiteral("更新名前")));
}

// The source's names of a row's date and ID (its key's event), name and period.
struct RowHeadColumns {
    const char* Date;
    const char* ID;
    const char* Name;
    const char* From;
    const char* To;
};

void loadRowHead(TZXSQL& ASql, TZXGeneralRec& ARow, const RowHeadColumns& AColumns)
{
    const auto column = [](const char* AName) { return QString::fromUtf8(AName); };
    // Date and ID are each read twice, into the open key's event and into RegistDate and RegistID.
    // LoadStates looks the states up by the latter pair.
    ASql.LoadClass(column(AColumns.Date), ARow.ZXOpenKey()->ZXEventDate());
    ASql.LoadClass(column(AColumns.ID), ARow.ZXOpenKey()->ZXEventID());
    ASql.LoadClass(column(AColumns.Date), ARow.RegistDate());
    ASql.LoadClass(column(AColumns.ID), ARow.RegistID());
    ASql.LoadClass(column(AColumns.Name), ARow.ItemName());
    ASql.LoadClass(column(AColumns.From), ARow.KirokuDateRange()->From());
    ASql.LoadClass(column(AColumns.To), ARow.KirokuDateRange()->To());
}

// The orderings of CSort 1 to 6, of the record relation view and of the event records.
const char* const kOrders[][2] = {
    {"a.作成日時 desc", "a.作成日時 desc"},
    {"a.作成日時 asc", "a.作成日時 asc"},
    {"a.対象日S desc, a.記録時間 desc, d.順位, a.登録日 desc, a.登録ID desc",
     "a.抽出期間S desc, a.イベント日 desc, a.イベントID desc"},
    {"a.対象日S asc, a.記録時間 asc, d.順位, a.登録日 asc, a.登録ID asc",
     "a.抽出期間S asc, a.イベント日 asc, a.イベントID asc"},
    {"a.更新日時 desc, a.運用グループID, a.運用事業ID, a.運用業務ID, a.対象日S desc, a.対象日E desc, a.作成日時 desc, "
     "a.登録ID desc",
     "a.更新日時 desc, a.運用グループID, a.運用事業ID, a.運用業務ID, a.抽出期間S desc, a.抽出期間E desc, "
     "a.作成日時 desc, a.イベントID desc"},
    {"a.運用グループID, a.運用事業ID, a.運用業務ID, a.対象日S desc, a.対象日E desc, a.作成日時 desc, a.登録ID desc",
     "a.運用グループID, a.運用事業ID, a.運用業務ID, a.抽出期間S desc, a.抽出期間E desc, a.作成日時 desc, "
     "a.イベントID desc"},
};

// None for 0 and any other code.
const char* orderOf(const TZXNumber& ASort, bool AEventRecords)
{
    // A null sort counts as 0 and so gives no order.
    const int sort = ASort.IsNull() ? 0 : ASort.Number();
    // Codes start at 1 and the array at 0: CSort 3 reads kOrders[2], taking column 0 for the
    // record view and column 1 for event records. The range check must come first, since the code
    // is used as an index.
    return sort >= 1 && sort <= static_cast<int>(std::size(kOrders)) ? kOrders[sort - 1][AEventRecords ? 1 : 0] : nullptr;
}

// Builds the test that a record of kind AKind has a state row, matched to the outer row a by
// group, project, user, date and ID. Without AWithState any state row is enough. With it the state
// must equal :状態ID, which the caller has to bind.
QString stateExists(const QString& ATable, const QString& AAlias, int AKind, bool AWithState)
{
    QString text = QStringLiteral("exists (select %1.状態ID from %2 %1 where a.運用グループID = %1.運用ID and "
                                  "a.運用事業ID = %1.運用事業ID and a.ユーザーID = %1.ユーザーID and a.登録日 = %1.記録日 "
                                  "and a.登録ID = %1.記録ID and a.種別 = %3")
                       .arg(AAlias, ATable)
                       .arg(AKind);
    if (AWithState)
        text += QStringLiteral(" and %1.状態ID = :状態ID").arg(AAlias);
    return text + QLatin1Char(')');
}

} // namespace

// The fields are created here and handed over through MemberInsert, which takes the unique_ptr;
// the class keeps raw pointers and must not delete them. Constructor order follows the declaration
// order of the fields, not this list.
TZXGeneralRec::TZXGeneralRec(TObject* AOwner)
    : TZXKirokuKomokuValue(AOwner)
    , FRegistDate(MemberInsert(std::make_unique<TZXDate>()))
    , FRegistID(MemberInsert(std::make_unique<TZXNumber>()))
    , FItemName(MemberInsert(std::make_unique<TZXText>()))
    , FDispValue(MemberInsert(std::make_unique<TZXText>()))
    , FContents(MemberInsert(std::make_unique<TZXText>()))
    , FKirokuDateRange(MemberInsert(std::make_unique<TZXDateTimeRange>()))
    , FKirokuTime(MemberInsert(std::make_unique<TZXTime>()))
    , FKirokusyaID(MemberInsert(std::make_unique<TZXSyokuinID>()))
    , FStateList(MemberInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXState>())))
    , FSyubetu(MemberInsert(std::make_unique<TZXNumber>()))
    , FTaniID(MemberInsert(std::make_unique<TZXText>()))
    , FV_UnyoGroupName(MemberInsert(std::make_unique<TZXText>()))
    , FV_UnyoProjectName(MemberInsert(std::make_unique<TZXText>()))
    , FUpdateInfoEx(MemberInsert(std::make_unique<TZXUpdateInfoEx>()))
    , FMobileID(MemberInsert(std::make_unique<TZXText>()))
{
}

// Search conditions go in through KeyInsert and the result list through MemberInsert. The item
// master and the two statement objects belong to the view directly, while the two queries are not
// created until the first load, when the database is known.
TZXGeneralRecListView::TZXGeneralRecListView(TObject* AOwner)
    : TZXBasic(AOwner)
    , FGeneralRecList(MemberInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXGeneralRec>())))
    , FCUnyoGroupID(KeyInsert(std::make_unique<TZXNumber>()))
    , FCUnyoProjectID(KeyInsert(std::make_unique<TZXNumber>()))
    , FCUnyoGyomuID(KeyInsert(std::make_unique<TZXNumber>()))
    , FCRiyosyaID(KeyInsert(std::make_unique<TZXRiyosyaID>()))
    , FCDateRange(KeyInsert(std::make_unique<TZXDateRange>()))
    , FCSort(KeyInsert(std::make_unique<TZXNumber>()))
    , FCTorokuKbn(KeyInsert(std::make_unique<TZXNumber>()))
    , FCIsLoadState(KeyInsert(std::make_unique<TZXBoolean>()))
    , FCStateID(KeyInsert(std::make_unique<TZXNumber>()))
    , FCKijyunDate(KeyInsert(std::make_unique<TZXDate>()))
    , FCSearchKeyWord(KeyInsert(std::make_unique<TZXText>()))
    , FCKirokuValueKeyWord(KeyInsert(std::make_unique<TZXText>()))
    , FCSearchTarget(KeyInsert(std::make_unique<TStringList>()))
    , FCRegistDateKbn(KeyInsert(std::make_unique<TZXText>()))
    , FCLimitCnt(KeyInsert(std::make_unique<TZXNumber>()))
    , FCMobileID(KeyInsert(std::make_unique<TZXText>()))
    , FCCKKomokuIDS(KeyInsert(std::make_unique<TStringList>()))
    , FCRegistDateRange(KeyInsert(std::make_unique<TZXDateRange>()))
    , FCLoadType(KeyInsert(std::make_unique<TZXNumber>()))
    , FCUnyoTypeList(KeyInsert(std::make_unique<TStringList>()))
    , FCExecSummary(KeyInsert(std::make_unique<TZXBoolean>()))
    , FCExecSummaryTargetParentNode(KeyInsert(std::make_unique<TZXNumber>()))
    , FCExecSummaryUserID(KeyInsert(std::make_unique<TZXUserID>()))
    , FKomokuMaster(std::make_unique<TZBCareKirokuM>())
    , FRowSql(std::make_unique<TZXSQL>())
    , FStateSql(std::make_unique<TZXSQL>())
{
}

// Defaulted here, where the headers of the classes held by unique_ptr are included, because
// deleting through a unique_ptr needs the complete type.
TZXGeneralRecListView::~TZXGeneralRecListView() = default;

TZXGeneralRec* TZXGeneralRecListView::GeneralRec(int AIndex) const
{
    return zx::zx_cast<TZXGeneralRec>(FGeneralRecList->Items(AIndex));
}

// Adds the limits of the record view's statement. It refers to the aliases a, b, c and r that
// LoadFromDB joins, so it does not fit the event statement, which has AddEventConditions instead.
void TZXGeneralRecListView::AddConditions(TZXSQL& ASql)
{
    // The statement receives a raw pointer, so a value made here is moved into FBound to keep it
    // alive after this method returns. Conditions that are fields of the view need no such holder.
    const auto bound = [this](auto AValue) {
        FBound.push_back(std::move(AValue));
        return FBound.back().get();
    };
    const auto boundDate = [&bound](TDateTime ADate) {
        auto date = std::make_unique<TZXDate>();
        date->SetDate(ADate);
        return bound(std::move(date));
    };
    AddCommonConditions(ASql, QStringLiteral("a.対象日S"), QStringLiteral("a.対象日E"));
    // The registration class limits rows of kind 3 alone; rows of other kinds pass whatever it is.
    if (!FCTorokuKbn->IsNull())
        ASql.AddWhere(QStringLiteral("((a.種別 <> 3) or ((a.種別 = 3) and (a.登録区分 = :登録区分)))"),
                      QStringLiteral("登録区分"), FCTorokuKbn);
    // The recent days run from RecentFrom to the reference day, both included. The trunc removes
    // the time of day, without which a record created during the last day would fall after its
    // midnight and be lost.
    if (const std::optional<TDateTime> first = RecentFrom()) {
        ASql.AddWhereParam(QStringLiteral("RegistFr"), boundDate(*first));
        ASql.AddWhereParam(QStringLiteral("RegistTo"), boundDate(Reference()));
        ASql.AddWhereString(QStringLiteral("trunc(a.作成日時) between :RegistFr and :RegistTo"));
    }
    if (!FCRegistDateRange->FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("trunc(a.作成日時) >= :RegistRangeFr"), QStringLiteral("RegistRangeFr"),
                      FCRegistDateRange->FrDate());
    if (!FCRegistDateRange->ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("trunc(a.作成日時) <= :RegistRangeTo"), QStringLiteral("RegistRangeTo"),
                      FCRegistDateRange->ToDate());
    // kRowText joins surname and given name without a blank between them, so the searched text
    // holds the full name as one run.
    ASql.AddWhereSearchKeyword(kRowText, FCSearchKeyWord->Text(), QStringLiteral("and"));
    // An empty kind list matches nothing, while an empty item list further down sets no limit. The
    // two cases are deliberately distinct in the code and should not be merged into one helper.
    const QString kinds = numberList(FCSearchTarget->Strings());
    // The caller keeps one kind at least; without any, nothing is listed.
    ASql.AddWhereString(kinds.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("a.種別 in (") + kinds + QLatin1Char(')'));
    // A null state sets no limit, -1 asks for records with any state, and another number asks for
    // that state. Since the test covers care and case records alone, rows of other kinds drop out
    // as soon as a state condition is set.
    if (!FCStateID->IsNull()) {
        const bool withState = FCStateID->Number() != -1;
        // Bound once although both exists tests name it; with -1 the text has no :状態ID, so nothing
        // may be bound for it.
        if (withState)
            ASql.AddWhereParam(QStringLiteral("状態ID"), FCStateID);
        ASql.AddWhereString(QStringLiteral("((") + stateExists(QStringLiteral("GROUPWARE.RCケア記録状態"), QStringLiteral("RCS"),
                                                               TZXGeneralRec::kCareRecord, withState) +
                            QStringLiteral(") or (") +
                            stateExists(QStringLiteral("GROUPWARE.RCケース記録状態"), QStringLiteral("RCS2"),
                                        TZXGeneralRec::kCaseRecord, withState) +
                            QStringLiteral("))"));
    }
    // The item choice narrows rows of kind 2 and lets the other kinds through.
    const QString items = numberList(FCCKKomokuIDS->Strings());
    if (!items.isEmpty())
        ASql.AddWhereString(QStringLiteral("(a.種別 = 2 and a.ケア記録項目ID in (") + items +
                            QStringLiteral(") or a.種別 <> 2)"));
    if (!FCMobileID->Text().isEmpty())
        ASql.AddWhere(QStringLiteral("a.端末認証ID = :CMobileID"), QStringLiteral("CMobileID"), FCMobileID);
}

// Needs the row's project, item and converted value, and reads the unit name from FRowSql's
// current row. It must therefore be called after DBValueToValue and before the statement moves on.
void TZXGeneralRecListView::SetDispValue(TZXGeneralRec& ARow) const
{
    ARow.DispValue()->Clear();
    const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(ARow.ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                                         ARow.KomokuID()->Number());
    // An item unknown to the master, or one with no text to show, leaves the display value empty.
    // This keeps a lone item or unit name from appearing for a record without a value.
    if (item == nullptr || item->DispText(&ARow).isEmpty())
        return;
    QString text;
    item->GetDispTextOneLine(&ARow, FRowSql->LoadString(QStringLiteral("単位名称")), text);
    ARow.DispValue()->SetText(text);
}

// Reads the states of one row with a statement of its own, while the row statement is still open
// on FRowQuery. False means the read failed; a record without states gives true and an empty list.
bool TZXGeneralRecListView::LoadStates(TZXGeneralRec& ARow)
{
    const int kind = ARow.Syubetu()->Number();
    TZXSQL& sql = *FStateSql;
    sql.Ini(FStateQuery.get(), rmSelect);
    sql.AddField(QStringLiteral("状態ID"));
    // Any kind other than a care record is looked up in the case record table, so the caller must
    // pass just these two kinds.
    sql.AddTable(kind == TZXGeneralRec::kCareRecord ? QStringLiteral("GROUPWARE.RCケア記録状態")
                                                    : QStringLiteral("GROUPWARE.RCケース記録状態"));
    sql.AddWhere(QStringLiteral("運用ID = :運用ID"), QStringLiteral("運用ID"), ARow.ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), ARow.ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("ユーザーID = :ユーザーID"), QStringLiteral("ユーザーID"), ARow.ZXOpenKey()->ZXUserID());
    sql.AddWhere(QStringLiteral("記録日 = :記録日"), QStringLiteral("記録日"), ARow.RegistDate());
    sql.AddWhere(QStringLiteral("記録ID = :記録ID"), QStringLiteral("記録ID"), ARow.RegistID());
    sql.AddOrderBy(QStringLiteral("状態ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        sql.LoadClass(QStringLiteral("状態ID"), zx::zx_cast<TZXState>(ARow.StateList()->ZXAdd())->StateID());
    sql.Fin();
    return true;
}

bool TZXGeneralRecListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Emptied before the database check, so a load without a database returns false with an empty
    // list and not with the rows of an earlier search.
    FGeneralRecList->Clear();
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return false;
    // Both queries are created together on the first load and reused by later ones, so testing one
    // of them is enough.
    if (!FRowQuery) {
        FRowQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
        FStateQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
    }
    // Releases the dates made for the previous load; the statement that follows adds its own.
    FBound.clear();
    // A null load type means the record view.
    if (!FCLoadType->IsNull() && FCLoadType->Number() == kEventRecords)
        return LoadEventRecords();
    TZXSQL& sql = *FRowSql;
    sql.Ini(FRowQuery.get(), rmSelect);
    sql.AddField(QStringLiteral("a.*, b.ユーザー名, b.名前, e.ユーザー名 更新ユーザー名, e.名前 更新名前, "
                                "c.職員姓 || ' ' || c.職員名 as 職員名, d.順位, r.氏名姓, r.氏名名, u.名称 単位名称"));
    sql.AddTable(kView, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("e"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("d"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("r"));
    sql.AddTable(QStringLiteral("BASIC.各種名称マスタ"), QStringLiteral("u"));
    // Outer joins keep a record whose creator, updater, staff member, item, resident or unit has
    // no master row. The unit's class test needs its (+) too: a plain u.区分 = '単位' would be false
    // for the missing row and drop the record.
    for (const char* join : {"a.作成者ID = b.ユーザーID (+)", "a.更新者ID = e.ユーザーID (+)", "a.記録者ID = c.職員ＣＤ (+)",
                             "a.運用グループID = d.運用ID (+)", "a.運用事業ID = d.運用事業ID (+)",
                             "a.ケア記録項目ID = d.ケア記録項目ID (+)", "a.利用者ID = r.ＩＤ番号 (+)",
                             "a.単位ID = u.ＣＤ (+)", "u.区分(+) = '単位'"})
        sql.AddWhereString(QString::fromUtf8(join));
    AddConditions(sql);
    if (const char* order = orderOf(*FCSort, false))
        sql.AddOrderBy(QString::fromUtf8(order));
    // Joins, conditions and order must be complete by now, since ReadRows goes through the result
    // of this run.
    sql.Run();
    if (sql.Error())
        return false;
    return ReadRows(
        sql,
        [this, &sql](TZXGeneralRec& ARow) {
            loadRowHead(sql, ARow, {"登録日", "登録ID", "対象項目名", "対象日S", "対象日E"});
            sql.LoadClass(QStringLiteral("ユーザーID"), ARow.ZXOpenKey()->ZXUserID());
            sql.LoadClass(QStringLiteral("内容"), ARow.Contents());
            sql.LoadClass(QStringLiteral("記録時間"), ARow.KirokuTime());
            sql.LoadClass(QStringLiteral("記録者ID"), ARow.KirokusyaID());
            // The select joins surname, blank and given name, so a record without a matching staff
            // member yields a single blank; trimming makes that an empty name.
            ARow.KirokusyaID()->SetSyokuinName(sql.LoadString(QStringLiteral("職員名")).trimmed());
            sql.LoadClass(QStringLiteral("種別"), ARow.Syubetu());
            sql.LoadClass(QStringLiteral("単位ID"), ARow.TaniID());
            sql.LoadClass(QStringLiteral("端末認証ID"), ARow.MobileID());
            sql.LoadClass(QStringLiteral("ケア記録項目ID"), ARow.KomokuID());
            ARow.SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
            sql.LoadClass(QStringLiteral("記録値TEXT"), ARow.ValueDBText());
            sql.LoadClass(QStringLiteral("記録値NUM"), ARow.ValueDBNum());
            sql.LoadClass(QStringLiteral("記録値TEXT2"), ARow.ValueDBText2());
            sql.LoadClass(QStringLiteral("記録値NUM2"), ARow.ValueDBNum2());
            sql.LoadClass(QStringLiteral("記録数区分"), ARow.KirokusuKbn());
            ARow.ValueFloat()->SetPrecision(sql.LoadInteger(QStringLiteral("小数点桁数")));
            // Conversion waits until the type, raw values, count kind and decimal places are
            // loaded. SetDispValue follows it because the display text is made from the converted
            // value.
            ARow.DBValueToValue();
            SetDispValue(ARow);
        },
        [this](TZXGeneralRec& ARow) {
            // States are read on request and for care and case records alone; the other kinds
            // count as successful without a query.
            const int kind = ARow.Syubetu()->Number();
            return !FCIsLoadState->Value() || (kind != TZXGeneralRec::kCareRecord && kind != TZXGeneralRec::kCaseRecord) ||
                   LoadStates(ARow);
        });
}

// The shared reading loop of both sources. AFill loads the columns that differ, and must set
// DispValue if a value keyword is to find the row. AKept may be empty; when it returns false the
// load stops and fails, with the rows added so far still in the list.
bool TZXGeneralRecListView::ReadRows(TZXSQL& ASql, const std::function<void(TZXGeneralRec&)>& AFill,
                                     const std::function<bool(TZXGeneralRec&)>& AKept)
{
    const care::KeywordCondition valueKeywords(FCKirokuValueKeyWord->Text(), care::KeywordCondition::Join::Any,
                                               care::KeywordCondition::Form::Plain);
    // Null, 0 and negative numbers mean no limit.
    const int limit = FCLimitCnt->IsNull() ? 0 : FCLimitCnt->Number();
    bool ok = true;
    for (; !ASql.GetEOF(); ASql.Next()) {
        ui::Application::processMessages();
        // Listed rows are counted, not rows read. With a limit of 2 and rows A, B, C and D of
        // which A misses the keyword, B and C are listed and the loop stops at D. This is why the
        // limit cannot simply be moved into the statement.
        if (limit >= 1 && FGeneralRecList->Count() >= limit)
            break;
        // The row belongs to this local pointer until it is accepted, so a row that misses the
        // keyword is destroyed on continue and never enters the list.
        std::unique_ptr<TZXData> created = FGeneralRecList->ZXCreateObject();
        auto* row = zx::zx_cast<TZXGeneralRec>(created.get());
        row->OpenKeyAssign(ZXOpenKey());
        loadSharedColumns(ASql, *row);
        AFill(*row);
        // Tested before AKept, which spares the state query for rows that will not be listed.
        if (!valueKeywords.Matches(row->DispValue()->Text()))
            continue;
        if (AKept && !AKept(*row)) {
            ok = false;
            break;
        }
        // Ownership passes to the list here; created is empty afterwards.
        FGeneralRecList->Add(std::move(created));
    }
    ASql.Fin();
    return ok;
}

// Returns the text that stands in for the event table: the wrapped view, followed by a UNION ALL
// part for each program query that qualifies. It also adds the resident parameters to ASql, so
// text and statement belong together.
QString TZXGeneralRecListView::EventSource(TZXSQL& ASql)
{
    const bool oneResident = !FCRiyosyaID->RiyosyaID().isEmpty();
    int part = 0;
    // Every part takes the resident as its own bound parameter.
    const auto residentParam = [&] {
        // The counter makes the names unique: the view takes :EvRiyosya0, the first program query
        // :EvRiyosya1, and so on. The value behind them is the same resident condition.
        const QString name = QStringLiteral("EvRiyosya%1").arg(part++);
        ASql.AddWhereParam(name, FCRiyosyaID);
        return QLatin1Char(':') + name;
    };
    // The view in the standard columns, so that each system's query lines up with it.
    QString text = WrapStandardColumns(oneResident ? kEventViewWithNames + QStringLiteral(" and v.利用者ID = ") + residentParam()
                                                   : kEventViewWithNames) +
                   QLatin1Char(' ');
    // Without a menu or its operation types the view alone is the source.
    const TZXUnyoTypeCtrl* types = gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoTypeCtrl() : nullptr;
    if (types == nullptr)
        return text;
    const QStringList wanted = FCUnyoTypeList->Strings();
    // The parts follow the order of the menu's type list. An empty CUnyoTypeList admits every
    // type; otherwise the type's number must be in it as text.
    for (int index = 0; index < types->UnyoTypeList()->Count(); ++index) {
        const auto* type = zx::zx_cast<TZXUnyoType>(types->UnyoTypeList()->Items(index));
        const int typeID = type->UnyoTypeID()->Number();
        if (!wanted.isEmpty() && !wanted.contains(QString::number(typeID)))
            continue;
        const EventQuerySystem* system = eventQuerySystem(typeID);
        // The installation check is given FStateQuery because FRowQuery already belongs to the
        // statement being built.
        if (system == nullptr || !gFuncParam->IsSystemUse(FStateQuery.get(), system->SystemCD, system->SeqNO))
            continue;
        for (int p = 0; p < type->ProgramList()->Count(); ++p) {
            const auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->Items(p));
            const QString query = program->OldEventRecViewSubSQL()->Text().trimmed();
            if (query.isEmpty())
                continue;
            // The query is wrapped before the resident filter goes around it, so the filter can
            // rely on the column 利用者ID and the part still returns the standard columns in order.
            const QString wrapped = WrapStandardColumns(query);
            text += QStringLiteral("union all \n") +
                    (oneResident ? QStringLiteral("select * from (") + wrapped + QStringLiteral(") where 利用者ID = ") +
                                       residentParam()
                                 : wrapped) +
                    QLatin1Char(' ');
        }
    }
    return text;
}

// The day from which recent days are counted: CKijyunDate, or today when it is null.
TDateTime TZXGeneralRecListView::Reference() const
{
    return FCKijyunDate->IsNull() ? rtl::today() : FCKijyunDate->Date();
}

std::optional<TDateTime> TZXGeneralRecListView::RecentFrom() const
{
    // Text that is no whole number, the empty text included, switches the limit off.
    bool isNumber = false;
    const int days = FCRegistDateKbn->Text().trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    // The reference day itself counts as one of the days, hence the minus 1. With 10 May and "7"
    // the first day is 4 May, which makes seven days up to the 10th; "1" gives the reference day
    // alone.
    return Reference() - (days - 1);
}

// Wraps the event source so that each task under the chosen menu node gives one row. The outer
// joins keep tasks without events, whose event columns are then null.
QString TZXGeneralRecListView::EventSummary(TZXSQL& ASql, const QString& ASource)
{
    QStringList columns;
    // The frame spans the whole partition, so the rows of one task carry the same first value in
    // each column and select distinct folds them into one. Events are ranked by latest period
    // start, then latest period end. The alias is the name after the dot: "sl.イベント日" is returned
    // as イベント日, the name the outer statement reads.
    for (const char* column : kSummaryColumns)
        columns << QStringLiteral("FIRST_VALUE(%1) OVER (PARTITION BY gk.運用グループID,gk.運用事業ID,gk.運用業務ID ORDER BY "
                                  "sl.抽出期間S desc, sl.抽出期間E desc rows between unbounded preceding and UNBOUNDED "
                                  "FOLLOWING ) %2")
                       .arg(QString::fromUtf8(column), QString::fromUtf8(column).section(QLatin1Char('.'), 1));
    ASql.AddWhereParam(QStringLiteral("SummaryUserID"), FCExecSummaryUserID);
    ASql.AddWhereParam(QStringLiteral("SummaryParentNode"), FCExecSummaryTargetParentNode);
    return QStringLiteral("select distinct ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" from GROUPWARE.SU運用業務構成 gk, GROUPWARE.UG運用グループ ug, GROUPWARE.UG運用事業 up, "
                          "GROUPWARE.UG運用業務 uw, (") +
           ASource +
           QStringLiteral(") sl where gk.ユーザーID = :SummaryUserID and gk.親構成ID = :SummaryParentNode "
                          "and gk.運用グループID = ug.運用グループID and gk.運用グループID = up.運用グループID "
                          "and gk.運用事業ID = up.運用事業ID and gk.運用グループID = uw.運用グループID "
                          "and gk.運用事業ID = uw.運用事業ID and gk.運用業務ID = uw.運用業務ID "
                          "and gk.運用グループID = sl.運用グループID (+) and gk.運用事業ID = sl.運用事業ID (+) "
                          "and gk.運用業務ID = sl.運用業務ID (+) and gk.属性 = 2");
}

// Holds the limits both sources share, with the period columns passed in because the sources name
// them differently. In the summary a resident test here would drop tasks without events, whose
// resident is null. The resident still narrows the events inside EventSource, so the newest event
// shown is that resident's.
void TZXGeneralRecListView::AddCommonConditions(TZXSQL& ASql, const QString& AFromColumn, const QString& AToColumn)
{
    if (!FCUnyoGroupID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用グループID = :CUnyoGroupID"), QStringLiteral("CUnyoGroupID"), FCUnyoGroupID);
    if (!FCUnyoProjectID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用事業ID = :CUnyoProjectID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID);
    if (!FCUnyoGyomuID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用業務ID = :CUnyoGyomuID"), QStringLiteral("CUnyoGyomuID"), FCUnyoGyomuID);
    addOverlap(ASql, *FCDateRange, AFromColumn, AToColumn, QStringLiteral("CDate"));
    // The summary's rows are the menu's tasks, not one resident's.
    if (!FCRiyosyaID->RiyosyaID().isEmpty() && !FCExecSummary->Value())
        ASql.AddWhere(QStringLiteral("a.利用者ID = :CRiyosyaID"), QStringLiteral("CRiyosyaID"), FCRiyosyaID);
}

void TZXGeneralRecListView::AddEventConditions(TZXSQL& ASql)
{
    // Events have no creation-date limit as records do: the recent days and the registration range
    // are both compared with the event's period.
    AddCommonConditions(ASql, QStringLiteral("a.抽出期間S"), QStringLiteral("a.抽出期間E"));
    // An event counts as recent while its period has not ended before the first day.
    if (const std::optional<TDateTime> recent = RecentFrom()) {
        // With a first day of 4 May, an event ending on 3 May drops out, while one ending on 4 May
        // or with no end stays. The date is kept in FBound because the statement is run after this
        // method has returned.
        auto first = std::make_unique<TZXDate>();
        first->SetDate(*recent);
        FBound.push_back(std::move(first));
        ASql.AddWhere(QStringLiteral("(a.抽出期間E is null or a.抽出期間E >= :RegistFr)"), QStringLiteral("RegistFr"),
                      FBound.back().get());
    }
    addOverlap(ASql, *FCRegistDateRange, QStringLiteral("a.抽出期間S"), QStringLiteral("a.抽出期間E"),
               QStringLiteral("RegistRange"));
    ASql.AddWhereSearchKeyword(kEventRowText, FCSearchKeyWord->Text(), QStringLiteral("and"));
}

bool TZXGeneralRecListView::LoadEventRecords()
{
    TZXSQL& sql = *FRowSql;
    // Ini must come before EventSource and EventSummary, since both add parameters to this
    // statement while they return their text.
    sql.Ini(FRowQuery.get(), rmSelect);
    sql.AddField(QStringLiteral("a.*, b.ユーザー名, b.名前, e.ユーザー名 更新ユーザー名, e.名前 更新名前"));
    const bool summary = FCExecSummary->Value();
    const QString source = EventSource(sql);
    // The alias a makes the plain source and the summary look the same to the joins and conditions
    // below. The order of calls matters too: the summary needs the finished source text.
    sql.AddTable(QLatin1Char('(') + (summary ? EventSummary(sql, source) : source) + QLatin1Char(')'), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("e"));
    sql.AddWhereString(QStringLiteral("a.作成者ID = b.ユーザーID (+)"));
    sql.AddWhereString(QStringLiteral("a.更新者ID = e.ユーザーID (+)"));
    AddEventConditions(sql);
    // The summary follows the menu's node order and ignores CSort. That is why 構成ID is among the
    // summary columns.
    if (summary)
        sql.AddOrderBy(QStringLiteral("a.構成ID"));
    else if (const char* order = orderOf(*FCSort, true))
        sql.AddOrderBy(QString::fromUtf8(order));
    sql.Run();
    if (sql.Error())
        return false;
    // An event has no value of its own: a value keyword is met by none.
    return ReadRows(sql, [&sql](TZXGeneralRec& ARow) {
        loadRowHead(sql, ARow, {"イベント日", "イベントID", "運用業務名", "抽出期間S", "抽出期間E"});
        TZXOpenKey& key = *ARow.ZXOpenKey();
        // loadRowHead has already put the event ID into the key's event and RegistID; it is stored
        // here a third time, as the key's ZXRirekiNO.
        sql.LoadClass(QStringLiteral("イベントID"), key.ZXRirekiNO());
        sql.LoadClass(QStringLiteral("時間範囲ID"), key.ZXTimeSpanID());
        sql.LoadClass(QStringLiteral("サービス機関ID"), key.ZXKikanID());
    });
}

// Turns a query into one that returns the standard columns by name and in fixed order, dropping
// any others it has. The query goes into parentheses as it is, so it must be a complete select
// without a closing semicolon.
QString WrapStandardColumns(const QString& AQuery)
{
    QStringList lines{QStringLiteral("select ")};
    const int count = static_cast<int>(std::size(kStandardColumns));
    // The last column gets no comma, since one before "from" would be a syntax error; the test
    // adapts by itself when columns are added to the list.
    for (int index = 0; index < count; ++index)
        lines << QStringLiteral("  ") + QString::fromUtf8(kStandardColumns[index]) +
                     (index + 1 < count ? QStringLiteral(",") : QString());
    lines << QStringLiteral("from ") << QStringLiteral("  (") + AQuery + QLatin1Char(')');
    return lines.join(QLatin1Char('\n'));
}
