#include "modules/care/common/GeneralRecList.h"

#include "modules/care/common/RecordSearch.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"

#include <QStringList>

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
    QStringList numbers;
    for (const QString& item : AItems) {
        bool ok = false;
        const qlonglong value = item.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char(','));
}

const char* orderOf(int ASort)
{
    switch (ASort) {
    case 1:
        return "a.作成日時 desc";
    case 2:
        return "a.作成日時 asc";
    case 3:
        return "a.対象日S desc, a.記録時間 desc, d.順位, a.登録日 desc, a.登録ID desc";
    case 4:
        return "a.対象日S asc, a.記録時間 asc, d.順位, a.登録日 asc, a.登録ID asc";
    case 5:
        return "a.更新日時 desc, a.運用グループID, a.運用事業ID, a.運用業務ID, a.対象日S desc, a.対象日E desc, "
               "a.作成日時 desc, a.登録ID desc";
    case 6:
        return "a.運用グループID, a.運用事業ID, a.運用業務ID, a.対象日S desc, a.対象日E desc, a.作成日時 desc, "
               "a.登録ID desc";
    default:
        return nullptr;
    }
}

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
    , FKomokuMaster(std::make_unique<TZBCareKirokuM>())
    , FRowSql(std::make_unique<TZXSQL>())
    , FStateSql(std::make_unique<TZXSQL>())
{
}

TZXGeneralRecListView::~TZXGeneralRecListView() = default;

TZXGeneralRec* TZXGeneralRecListView::GeneralRec(int AIndex) const
{
    return zx::zx_cast<TZXGeneralRec>(FGeneralRecList->Items(AIndex));
}

void TZXGeneralRecListView::AddConditions(TZXSQL& ASql)
{
    const auto bound = [this](auto AValue) {
        FBound.push_back(std::move(AValue));
        return FBound.back().get();
    };
    const auto boundDate = [&bound](TDateTime ADate) {
        auto date = std::make_unique<TZXDate>();
        date->SetDate(ADate);
        return bound(std::move(date));
    };
    if (!FCUnyoGroupID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用グループID = :CUnyoGroupID"), QStringLiteral("CUnyoGroupID"), FCUnyoGroupID);
    if (!FCUnyoProjectID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用事業ID = :CUnyoProjectID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID);
    if (!FCUnyoGyomuID->IsNull())
        ASql.AddWhere(QStringLiteral("a.運用業務ID = :CUnyoGyomuID"), QStringLiteral("CUnyoGyomuID"), FCUnyoGyomuID);
    // The target period overlaps the row's; an open end on either side does not limit.
    if (!FCDateRange->ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("((a.対象日S <= :CDateTo) or (a.対象日S is null))"), QStringLiteral("CDateTo"),
                      FCDateRange->ToDate());
    if (!FCDateRange->FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("((:CDateFr <= a.対象日E) or (a.対象日E is null))"), QStringLiteral("CDateFr"),
                      FCDateRange->FrDate());
    if (!FCRiyosyaID->RiyosyaID().isEmpty())
        ASql.AddWhere(QStringLiteral("a.利用者ID = :CRiyosyaID"), QStringLiteral("CRiyosyaID"), FCRiyosyaID);
    if (!FCTorokuKbn->IsNull())
        ASql.AddWhere(QStringLiteral("((a.種別 <> 3) or ((a.種別 = 3) and (a.登録区分 = :登録区分)))"),
                      QStringLiteral("登録区分"), FCTorokuKbn);
    bool daysOk = false;
    const int days = FCRegistDateKbn->Text().trimmed().toInt(&daysOk);
    if (daysOk) {
        const TDateTime reference = FCKijyunDate->IsNull() ? rtl::today() : FCKijyunDate->Date();
        ASql.AddWhereParam(QStringLiteral("RegistFr"), boundDate(reference - (days - 1)));
        ASql.AddWhereParam(QStringLiteral("RegistTo"), boundDate(reference));
        ASql.AddWhereString(QStringLiteral("trunc(a.作成日時) between :RegistFr and :RegistTo"));
    }
    if (!FCRegistDateRange->FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("trunc(a.作成日時) >= :RegistRangeFr"), QStringLiteral("RegistRangeFr"),
                      FCRegistDateRange->FrDate());
    if (!FCRegistDateRange->ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("trunc(a.作成日時) <= :RegistRangeTo"), QStringLiteral("RegistRangeTo"),
                      FCRegistDateRange->ToDate());
    ASql.AddWhereSearchKeyword(kRowText, FCSearchKeyWord->Text(), QStringLiteral("and"));
    const QString kinds = numberList(FCSearchTarget->Strings());
    // The caller keeps one kind at least; without any, nothing is listed.
    ASql.AddWhereString(kinds.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("a.種別 in (") + kinds + QLatin1Char(')'));
    if (!FCStateID->IsNull()) {
        const bool withState = FCStateID->Number() != -1;
        if (withState)
            ASql.AddWhereParam(QStringLiteral("状態ID"), FCStateID);
        ASql.AddWhereString(QStringLiteral("((") + stateExists(QStringLiteral("GROUPWARE.RCケア記録状態"), QStringLiteral("RCS"),
                                                               TZXGeneralRec::kCareRecord, withState) +
                            QStringLiteral(") or (") +
                            stateExists(QStringLiteral("GROUPWARE.RCケース記録状態"), QStringLiteral("RCS2"),
                                        TZXGeneralRec::kCaseRecord, withState) +
                            QStringLiteral("))"));
    }
    const QString items = numberList(FCCKKomokuIDS->Strings());
    if (!items.isEmpty())
        ASql.AddWhereString(QStringLiteral("(a.種別 = 2 and a.ケア記録項目ID in (") + items +
                            QStringLiteral(") or a.種別 <> 2)"));
    if (!FCMobileID->Text().isEmpty())
        ASql.AddWhere(QStringLiteral("a.端末認証ID = :CMobileID"), QStringLiteral("CMobileID"), FCMobileID);
}

void TZXGeneralRecListView::SetDispValue(TZXGeneralRec& ARow) const
{
    ARow.DispValue()->Clear();
    const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(ARow.ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                                         ARow.KomokuID()->Number());
    if (item == nullptr || item->DispText(&ARow).isEmpty())
        return;
    QString text;
    item->GetDispTextOneLine(&ARow, FRowSql->LoadString(QStringLiteral("単位名称")), text);
    ARow.DispValue()->SetText(text);
}

bool TZXGeneralRecListView::LoadStates(TZXGeneralRec& ARow)
{
    const int kind = ARow.Syubetu()->Number();
    TZXSQL& sql = *FStateSql;
    sql.Ini(FStateQuery.get(), rmSelect);
    sql.AddField(QStringLiteral("状態ID"));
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
    FGeneralRecList->Clear();
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return false;
    if (!FRowQuery) {
        FRowQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
        FStateQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
    }
    FBound.clear();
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
    for (const char* join : {"a.作成者ID = b.ユーザーID (+)", "a.更新者ID = e.ユーザーID (+)", "a.記録者ID = c.職員ＣＤ (+)",
                             "a.運用グループID = d.運用ID (+)", "a.運用事業ID = d.運用事業ID (+)",
                             "a.ケア記録項目ID = d.ケア記録項目ID (+)", "a.利用者ID = r.ＩＤ番号 (+)",
                             "a.単位ID = u.ＣＤ (+)", "u.区分(+) = '単位'"})
        sql.AddWhereString(QString::fromUtf8(join));
    AddConditions(sql);
    if (const char* order = orderOf(FCSort->IsNull() ? 0 : FCSort->Number()))
        sql.AddOrderBy(QString::fromUtf8(order));
    sql.Run();
    if (sql.Error())
        return false;
    const care::KeywordCondition valueKeywords(FCKirokuValueKeyWord->Text(), care::KeywordCondition::Join::Any,
                                               care::KeywordCondition::Form::Plain);
    const int limit = FCLimitCnt->IsNull() ? 0 : FCLimitCnt->Number();
    bool ok = true;
    for (; !sql.GetEOF(); sql.Next()) {
        ui::Application::processMessages();
        if (limit >= 1 && FGeneralRecList->Count() >= limit)
            break;
        std::unique_ptr<TZXData> created = FGeneralRecList->ZXCreateObject();
        auto* row = zx::zx_cast<TZXGeneralRec>(created.get());
        row->OpenKeyAssign(ZXOpenKey());
        TZXOpenKey& key = *row->ZXOpenKey();
        sql.LoadClass(QStringLiteral("登録日"), key.ZXEventDate());
        sql.LoadClass(QStringLiteral("登録ID"), key.ZXEventID());
        sql.LoadClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
        sql.LoadClass(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
        sql.LoadClass(QStringLiteral("ユーザーID"), key.ZXUserID());
        key.ZXRiyosyaID()->SetRiyosyaID(sql.LoadString(QStringLiteral("利用者ID")));
        key.ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                          sql.LoadString(QStringLiteral("氏名名")));
        sql.LoadClass(QStringLiteral("登録日"), row->RegistDate());
        sql.LoadClass(QStringLiteral("登録ID"), row->RegistID());
        sql.LoadClass(QStringLiteral("対象項目名"), row->ItemName());
        sql.LoadClass(QStringLiteral("内容"), row->Contents());
        sql.LoadClass(QStringLiteral("対象日S"), row->KirokuDateRange()->From());
        sql.LoadClass(QStringLiteral("対象日E"), row->KirokuDateRange()->To());
        sql.LoadClass(QStringLiteral("記録時間"), row->KirokuTime());
        sql.LoadClass(QStringLiteral("記録者ID"), row->KirokusyaID());
        row->KirokusyaID()->SetSyokuinName(sql.LoadString(QStringLiteral("職員名")).trimmed());
        sql.LoadClass(QStringLiteral("種別"), row->Syubetu());
        sql.LoadClass(QStringLiteral("単位ID"), row->TaniID());
        sql.LoadClass(QStringLiteral("運用グループ略名"), row->V_UnyoGroupName());
        sql.LoadClass(QStringLiteral("運用事業略名"), row->V_UnyoProjectName());
        sql.LoadUpdateInfoEx(row->UpdateInfoEx());
        row->UpdateInfoEx()->SakuseisyaID()->SetUserName(sql.LoadString(QStringLiteral("ユーザー名")));
        row->UpdateInfoEx()->SakuseisyaID()->SetDisplayName(sql.LoadString(QStringLiteral("名前")));
        row->UpdateInfoEx()->KosinsyaID()->SetUserName(sql.LoadString(QStringLiteral("更新ユーザー名")));
        row->UpdateInfoEx()->KosinsyaID()->SetDisplayName(sql.LoadString(QStringLiteral("更新名前")));
        sql.LoadClass(QStringLiteral("端末認証ID"), row->MobileID());
        sql.LoadClass(QStringLiteral("ケア記録項目ID"), row->KomokuID());
        row->SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
        sql.LoadClass(QStringLiteral("記録値TEXT"), row->ValueDBText());
        sql.LoadClass(QStringLiteral("記録値NUM"), row->ValueDBNum());
        sql.LoadClass(QStringLiteral("記録値TEXT2"), row->ValueDBText2());
        sql.LoadClass(QStringLiteral("記録値NUM2"), row->ValueDBNum2());
        sql.LoadClass(QStringLiteral("記録数区分"), row->KirokusuKbn());
        row->ValueFloat()->SetPrecision(sql.LoadInteger(QStringLiteral("小数点桁数")));
        row->DBValueToValue();
        SetDispValue(*row);
        if (!valueKeywords.Matches(row->DispValue()->Text()))
            continue;
        const int kind = row->Syubetu()->Number();
        if (FCIsLoadState->Value() && (kind == TZXGeneralRec::kCareRecord || kind == TZXGeneralRec::kCaseRecord) &&
            !LoadStates(*row)) {
            ok = false;
            break;
        }
        FGeneralRecList->Add(std::move(created));
    }
    sql.Fin();
    return ok;
}

QString WrapStandardColumns(const QString& AQuery)
{
    QStringList lines{QStringLiteral("select ")};
    const int count = static_cast<int>(std::size(kStandardColumns));
    for (int index = 0; index < count; ++index)
        lines << QStringLiteral("  ") + QString::fromUtf8(kStandardColumns[index]) +
                     (index + 1 < count ? QStringLiteral(",") : QString());
    lines << QStringLiteral("from ") << QStringLiteral("  (") + AQuery + QLatin1Char(')');
    return lines.join(QLatin1Char('\n'));
}
