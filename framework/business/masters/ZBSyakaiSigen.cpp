/*
 * Reads, writes and deletes social resources with their kinds and, for the fuller TZBSyakaiSigenA,
 * the facility, equipment, calculation item, limit, price, charge kind and network lists that hang
 * on them. TZBSyakaiSigen::LoadFromDB, SaveToDB and DeleteDB handle the resource row and its
 * kinds, then hand over to LoadLists, SaveLists and DeleteLists for the rest. A save writes out
 * whatever the object holds in memory, not just changes, so an object has to be loaded in full
 * before it is saved. Parents are read before their children, because child rows are attached by
 * looking up their keys in lists already filled. TZBSyakaiSigenListView builds one filtered query
 * instead and fills its rows with a reduced column set.
 */
#include "framework/business/masters/ZBSyakaiSigen.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>

// The second argument repeats the C++ base each constructor below passes its owner to. The two
// classes ending in A that extend a class of this module name that class here, not TZXBasic.
ZX_REGISTER_CLASS(TZBSyakaiSigenSyurui, TZXBasic)
ZX_REGISTER_CLASS(TZBSyakaiSigen, TZXBasic)
ZX_REGISTER_CLASS(TZBJininHaitiKbnA, TZXData)
ZX_REGISTER_CLASS(TZBSisetuKbnA, TZXData)
ZX_REGISTER_CLASS(TZBSyakaiSigenWamNetJyohoA, TZXBasic)
ZX_REGISTER_CLASS(TZBTaiseiSetubiKbnA, TZXData)
ZX_REGISTER_CLASS(TZBSikakuSeigen, TZXBasic)
ZX_REGISTER_CLASS(TZBSanteiKomokuA, TZXData)
ZX_REGISTER_CLASS(TZBTikiTankaA, TZXData)
ZX_REGISTER_CLASS(TZBRyokinSyubetuA, TZXData)
ZX_REGISTER_CLASS(TZBSyakaiSigenA, TZBSyakaiSigen)
ZX_REGISTER_CLASS(TZBSyakaiSigenListView, TZXBasic)
ZX_REGISTER_CLASS(TZBSyakaiSigenListViewA, TZBSyakaiSigenListView)

namespace {

using recipients::RowInsert;
using recipients::Statement;

// Range from which GetNewSyakaiSigenCD numbers new resources, 1000 codes with both ends included.
// GetNewSyuruiCD uses the lower end too, to tell resources numbered here from those with lower
// codes.
constexpr int kFirstUserCode = 5001;
constexpr int kLastUserCode = 6000;
// Resources that never appear in a list.
constexpr int kHiddenCode1 = 7777;
constexpr int kHiddenCode2 = 8888;
// Appended by the list view on request (CAddOther), after the rows of its query.
constexpr int kOtherCode = 9999;
// Left out of an office's list unless CWith1600 is set; a list without an office does not apply
// this test.
constexpr int kCareManagementCode = 1600;

// Some statements spell a table name out instead of using these constants: the numbering query and
// the list query for the resource table, and the item query in LoadLists for the item table. A
// renamed table has to be changed there as well.
const QString kResourceTable = QStringLiteral("Basic.社会資源マスタ");
const QString kKindTable = QStringLiteral("Basic.社会資源種類マスタ");
const QString kItemTable = QStringLiteral("BASIC.社会資源算定項目Ｍ");
const QString kPriceTable = QStringLiteral("BASIC.社会資源別単価マスタ");
const QString kChargeKindTable = QStringLiteral("BASIC.M社会資源料金種別");
const QString kFacilityTable = QStringLiteral("BASIC.施設等区分マスタ");
const QString kStaffingTable = QStringLiteral("BASIC.人員配置区分マスタ");
const QString kCategoryTable = QStringLiteral("BASIC.社会資源体制設備Ｍ");
const QString kLimitTable = QStringLiteral("BASIC.社資算定Ｍ資格制限");
const QString kNetworkTable = QStringLiteral("BASIC.社会資源WAMNET情報");

// Flag columns hold text, and "2" alone means true; any other content reads as false. The list
// view's filter on 地域密着型区分 relies on the same convention.
bool flagOf(const db::Query& query, const QString& column)
{
    return query.field(column).asText() == QStringLiteral("2");
}

void readFlag(const db::Query& query, const QString& column, TZXBoolean& value)
{
    value.SetValue(flagOf(query, column));
}

// A number column as a number member, null when NULL.
void readNumber(const db::Query& query, const QString& column, TZXNumber& value)
{
    recipients::readNumber(query, column, value);
}

// A time kept as minutes; NULL reads as 0:00.
void readMinutes(const db::Query& query, const QString& column, TZXTime& value)
{
    // The minutes are split into a four-digit text of hours and minutes: 90 gives 90 / 60 = 1 and
    // 90 % 60 = 30, so "0130". The zero padding keeps the two halves at fixed places.
    const qint64 minutes = query.field(column).isNull() ? 0 : query.field(column).asInteger();
    value.SetTime(QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

// Inverse of readMinutes: 1:30 gives 1 * 60 + 30 = 90. An unset time is stored as 0 and so comes
// back as 0:00, not as unset; the difference does not survive a save and a load.
qint64 minutesOf(const TZXTime& time)
{
    if (time.IsNull())
        return 0;
    return time.Hour().toInt() * 60 + time.Min().toInt();
}

// A NULL colour leaves the member as it was, while SaveToDB writes Color() without a null test. A
// colour stored as NULL is therefore written back as a number on the next save.
void readColor(const db::Query& query, const QString& column, TZXColor& value)
{
    if (!query.field(column).isNull())
        value.SetColor(static_cast<TColor>(query.field(column).asInteger()));
}

// The comma text of a list; NULL for an empty list.
QString commaText(const TStringList& list)
{
    return list.Count() == 0 ? QString() : list.CommaText();
}

void readList(const db::Query& query, const QString& column, TStringList& list)
{
    list.SetCommaText(query.field(column).asText());
}

// The resource columns every list row carries.
const QStringList& listedColumns()
{
    // These have to cover the columns readResource takes when all is false, since the list view's
    // distinct query selects nothing else. A column added to that part of readResource must be
    // added here too, or it is absent from the result of that query.
    static const QStringList columns = {
        QStringLiteral("社会資源ＣＤ"), QStringLiteral("社会資源名"), QStringLiteral("略称１"), QStringLiteral("略称２"),
        QStringLiteral("サービス種類Gコード"), QStringLiteral("社会資源グループ名"), QStringLiteral("グループ略称１"),
        QStringLiteral("グループ略称２"), QStringLiteral("厚生省制定有無"), QStringLiteral("サービス種類ＣＤ"),
        QStringLiteral("サービス種類コード"), QStringLiteral("色"), QStringLiteral("サービス区分ＣＤ"), QStringLiteral("制度区分"),
        QStringLiteral("時間設定有無"), QStringLiteral("事業者区分"), QStringLiteral("単位区分"), QStringLiteral("保険給付区分"),
        QStringLiteral("地域密着型区分"), QStringLiteral("進捗状況"), QStringLiteral("サービス分類区分"), QStringLiteral("外部委託有無"),
        QStringLiteral("医療系サービス"), QStringLiteral("医療費控除対象区分"), QStringLiteral("自治体管理区分"),
        QStringLiteral("保険者番号"), QStringLiteral("文字色"), QStringLiteral("WAMNET種類コード"), QStringLiteral("住所地特例有無"),
        QStringLiteral("月定額サービス"), QStringLiteral("保険者名"), QStringLiteral("全額超過確認有無")};
    return columns;
}

// Fills the resource from the current row: every column of the listed set, and with
// all also the ones only the full record reads.
void readResource(const db::Query& query, TZBSyakaiSigen& r, bool all)
{
    readNumber(query, QStringLiteral("社会資源ＣＤ"), *r.SyakaiSigenCD);
    recipients::readText(query, QStringLiteral("社会資源名"), *r.SyakaiSigenName);
    recipients::readText(query, QStringLiteral("略称１"), *r.SyakaiSigenShortName1);
    recipients::readText(query, QStringLiteral("略称２"), *r.SyakaiSigenShortName2);
    recipients::readText(query, QStringLiteral("サービス種類Gコード"), *r.ServiceSyuruiGroupCD);
    recipients::readText(query, QStringLiteral("社会資源グループ名"), *r.SyakaiSigenGroupName);
    recipients::readText(query, QStringLiteral("グループ略称１"), *r.SyakaiSigenGroupShortName1);
    recipients::readText(query, QStringLiteral("グループ略称２"), *r.SyakaiSigenGroupShortName2);
    recipients::readText(query, QStringLiteral("厚生省制定有無"), *r.KoseisyoSeiteiUm);
    // Two columns with almost the same name: the numeric サービス種類ＣＤ goes to ServiceSyuruiCD_OLD, the
    // text サービス種類コード to ServiceSyuruiCD. SaveToDB gives each its own default when it is not set.
    readNumber(query, QStringLiteral("サービス種類ＣＤ"), *r.ServiceSyuruiCD_OLD);
    recipients::readText(query, QStringLiteral("サービス種類コード"), *r.ServiceSyuruiCD);
    readColor(query, QStringLiteral("色"), *r.Color);
    recipients::readText(query, QStringLiteral("サービス区分ＣＤ"), *r.ServiceKubunCD);
    recipients::readText(query, QStringLiteral("制度区分"), *r.SeidoKbn);
    recipients::readText(query, QStringLiteral("時間設定有無"), *r.JikkanSetteiUm);
    recipients::readText(query, QStringLiteral("事業者区分"), *r.JigyosyaKubun);
    recipients::readText(query, QStringLiteral("単位区分"), *r.TaniKubun);
    recipients::readText(query, QStringLiteral("保険給付区分"), *r.HokenKyufuKbn);
    readFlag(query, QStringLiteral("地域密着型区分"), *r.TikiMicyakuKbn);
    recipients::readText(query, QStringLiteral("進捗状況"), *r.TorokuStatus);
    recipients::readText(query, QStringLiteral("サービス分類区分"), *r.ServiceBunruiKbn);
    readFlag(query, QStringLiteral("外部委託有無"), *r.GaibuItaku);
    readFlag(query, QStringLiteral("医療系サービス"), *r.IryoService);
    recipients::readText(query, QStringLiteral("医療費控除対象区分"), *r.IryohiKojyoTaisyoKbn);
    recipients::readText(query, QStringLiteral("自治体管理区分"), *r.JititaiKanriKbn);
    recipients::readText(query, QStringLiteral("保険者番号"), *r.HokensyaNum);
    readColor(query, QStringLiteral("文字色"), *r.MojiColor);
    recipients::readText(query, QStringLiteral("WAMNET種類コード"), *r.WamNetSCD);
    readFlag(query, QStringLiteral("住所地特例有無"), *r.JyusyotiTokureiUmu);
    readFlag(query, QStringLiteral("月定額サービス"), *r.TukiTeigakuService);
    recipients::readText(query, QStringLiteral("保険者名"), *r.HokensyaName);
    readFlag(query, QStringLiteral("全額超過確認有無"), *r.ZencyoMsgDispUmu);
    // List rows stop here, so their highlight, shadow and text shadow colours, trade name,
    // priority and KazokuDaitaiFlg stay unread. SaveToDB writes those columns from the members, so
    // a resource taken from a list needs its own LoadFromDB before it is saved.
    if (!all)
        return;
    readColor(query, QStringLiteral("ハイライト色"), *r.HilightColor);
    readColor(query, QStringLiteral("シャドウ色"), *r.ShadowColor);
    readColor(query, QStringLiteral("文字影色"), *r.MojikageColor);
    recipients::readText(query, QStringLiteral("業種名"), *r.GyosyuName);
    readNumber(query, QStringLiteral("優先度"), *r.Yusendo);
    recipients::readText(query, QStringLiteral("家族代替フラグ"), *r.KazokuDaitaiFlg);
}

// Counterpart of the kind insert in SaveToDB. The two must name the same columns, because a save
// writes the kinds back from memory and a column read by neither side would be lost.
void readKind(const db::Query& query, TZBSyakaiSigenSyurui& kind)
{
    readNumber(query, QStringLiteral("社会資源ＣＤ"), *kind.SyakaiSigenCD);
    readNumber(query, QStringLiteral("社会資源種類ＣＤ"), *kind.SyakaiSigenSyuruiCD);
    recipients::readDate(query, QStringLiteral("適用開始日"), *kind.TekiyoKaisidate);
    recipients::readDate(query, QStringLiteral("適用終了日"), *kind.TekiyoSyuryodate);
    recipients::readText(query, QStringLiteral("名称"), *kind.Meisho);
    recipients::readText(query, QStringLiteral("略称１"), *kind.Ryakusho1);
    recipients::readText(query, QStringLiteral("略称２"), *kind.Ryakusho2);
    recipients::readText(query, QStringLiteral("略称３"), *kind.Ryakusho3);
    recipients::readText(query, QStringLiteral("略称４"), *kind.Ryakusho4);
    readMinutes(query, QStringLiteral("提供時間"), *kind.TeikyoJikan);
    recipients::readText(query, QStringLiteral("算定単位"), *kind.SanteiTanni);
    readList(query, QStringLiteral("施設等区分条件"), *kind.SisetuKbnList);
    recipients::readText(query, QStringLiteral("介護内容種別"), *kind.KaigoNaiyoSyubetu);
    recipients::readText(query, QStringLiteral("システム区分"), *kind.SystemKbn);
    readFlag(query, QStringLiteral("しきい値有無"), *kind.IsSeikatuTime);
    readMinutes(query, QStringLiteral("しきい値"), *kind.SeikatuTime);
}

// The table name is put into the text, as SQL cannot bind an identifier, and the code is bound.
// The name must therefore come from the constants above, as it does in DeleteDB and DeleteLists.
bool deleteByResource(db::Query& query, const QString& table, int code)
{
    return Statement(QStringLiteral("delete from %1 where 社会資源ＣＤ = :P1").arg(table))
        .integer(QStringLiteral("P1"), code)
        .execute(query);
}

} // namespace

// ---- TZBSyakaiSigenSyurui

TZBSyakaiSigenSyurui::TZBSyakaiSigenSyurui(TObject* AOwner) : TZXBasic(AOwner)
{
    SyakaiSigenSyuruiCD->SetListAutoSetType(laCode);
    Meisho->SetListAutoSetType(laName);
}

// Gives one more than the highest kind code among the siblings in the owning list, but at least
// 980 for a resource below 5001 and at least 1 for the others. With siblings 3 and 981 under
// resource 1600 the result goes 980, 980, 982; with siblings 1 and 2 under resource 5001 it is 3.
// A kind that is not in a list gets the starting value.
int TZBSyakaiSigenSyurui::GetNewSyuruiCD() const
{
    // Taken from the kind's own member, not from the resource that holds it. A kind whose resource
    // code is unset counts as resource 0 and so numbers from 980.
    const int resource = SyakaiSigenCD->IsNull() ? 0 : SyakaiSigenCD->Number();
    int result = resource < kFirstUserCode ? 980 : 1;
    const TZXList* list = zx::zx_cast<TZXList>(Owner());
    for (int index = 0; list != nullptr && index < list->Count(); ++index) {
        const auto* other = zx::zx_cast<TZBSyakaiSigenSyurui>(list->Items(index));
        // The kind itself and siblings still without a code do not count, so several new kinds can
        // wait in the list and be numbered one after the other.
        if (other == nullptr || other == this || other->SyakaiSigenSyuruiCD->IsNull())
            continue;
        result = std::max(result, other->SyakaiSigenSyuruiCD->Number() + 1);
    }
    return result;
}

// ---- TZBSyakaiSigen

TZBSyakaiSigen::TZBSyakaiSigen(TObject* AOwner) : TZXBasic(AOwner)
{
    // The resource's rows in every table its saves rewrite (the fuller record rewrites
    // its lists' tables too).
    const auto ofResource = [this](const QString& ATable) {
        // The key is a lambda that hands out the member, not a value copied at construction. The
        // code is still unset at this point and is set later by the caller, by a load or by the
        // numbering in SaveToDB.
        return TZXGuardedRows{ATable, {{QStringLiteral("社会資源ＣＤ"), [this] { return SyakaiSigenCD; }}}};
    };
    std::vector<TZXGuardedRows> others;
    for (const QString& table : {kKindTable, kFacilityTable, kStaffingTable, kCategoryTable, kItemTable, kLimitTable,
                                 kPriceTable, kChargeKindTable, kNetworkTable})
        others.push_back(ofResource(table));
    SetRecordGuard(TZXRecordGuard::Compared(ofResource(kResourceTable), std::move(others)));
    SyakaiSigenCD->SetListAutoSetType(laCode);
    SyakaiSigenName->SetListAutoSetType(laName);
}

// SaveToDB dereferences the result without a test, so SyakaiSigenSyuruiList must hold nothing but
// TZBSyakaiSigenSyurui objects and Index must lie within its count.
TZBSyakaiSigenSyurui* TZBSyakaiSigen::Syurui(int Index) const
{
    return zx::zx_cast<TZBSyakaiSigenSyurui>(SyakaiSigenSyuruiList->Items(Index));
}

// Kinds "1" and "2" have the same name for each Index. "3", "4" and "5" get names of their own
// only when Index is 2: "3" gives 福 for Index 2 but 月 for Index 1. An unset or unknown kind also
// ends at 月.
QString TZBSyakaiSigen::GetTaniKubunName(int Index) const
{
    const QString kind = TaniKubun->Text();
    if (kind == QStringLiteral("1"))
        return QStringLiteral("回");
    if (kind == QStringLiteral("2"))
        return QStringLiteral("日");
    if (Index == 2) {
        if (kind == QStringLiteral("3"))
            return QStringLiteral("福");
        if (kind == QStringLiteral("4"))
            return QStringLiteral("支");
        if (kind == QStringLiteral("5"))
            return QStringLiteral("定");
    }
    return QStringLiteral("月");
}

QString TZBSyakaiSigen::GetHokensyaFullName() const
{
    return HokensyaNum->Text() + HokensyaName->Text();
}

// Next code for a resource created by a user: the highest code within 5001 to 6000, plus one. A
// highest code of 5007 gives 5008, and an empty range gives 5001. Gaps below the highest code are
// not filled. 0 means no code is available, and SaveToDB stops on it.
int TZBSyakaiSigen::GetNewSyakaiSigenCD() const
{
    // A numbering query that fails gives no code at all: guessing the first code of the
    // range would make the save replace a resource already registered under it.
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(QStringLiteral("select MAX(社会資源ＣＤ)+1 as SyakaiSigenCD from Basic.社会資源マスタ where "
                                  "社会資源ＣＤ >= :KizonCD1 and 社会資源ＣＤ <= :KizonCD2"))
             .integer(QStringLiteral("KizonCD1"), kFirstUserCode)
             .integer(QStringLiteral("KizonCD2"), kLastUserCode)
             .open(*query))
        return 0;
    int candidate = kFirstUserCode;
    const db::Field next = query->field(QStringLiteral("SyakaiSigenCD"));
    // MAX over no rows still returns one row, holding NULL, so the null test is needed beside eof.
    // In that case the candidate stays at the first code of the range.
    if (!query->eof() && !next.isNull() && next.asInteger() > kFirstUserCode)
        candidate = static_cast<int>(next.asInteger());
    query->close();
    // With 6000 already taken the query returns 6001. That lies outside the range the query looks
    // at, so using it would hide the new resource from the next numbering; the user gets a message
    // and the caller gets 0.
    if (candidate > kLastUserCode) {
        ZXR().MError(QStringLiteral("サービス種類の新規登録の上限を超えたため登録できません。\r\nヘルプデスクまでご連絡お願い致します。"));
        return 0;
    }
    return candidate;
}

// Reads the resource row, then its kinds, then whatever LoadLists adds. One query object serves
// the steps in turn, so each result is closed before the next statement opens. A false result can
// leave the object partly filled, and such an object must not be saved.
bool TZBSyakaiSigen::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const int code = SyakaiSigenCD->Number();
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :SyakaiSigenCD").arg(kResourceTable))
             .integer(QStringLiteral("SyakaiSigenCD"), code)
             .open(*query))
        return false;
    // A missing row is not treated as a failure: the members keep their values and the kinds and
    // lists are still read by the code. Callers that need to know whether the resource exists
    // cannot tell it from the result.
    if (!query->eof())
        readResource(*query, *this, true);
    query->close();
    // The newest start date comes first, and kinds with the same start follow by code. A kind with
    // several versions therefore appears with its latest version ahead of the older ones.
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :SyakaiSigenCD order by 適用開始日 desc, 社会資源種類ＣＤ")
                       .arg(kKindTable))
             .integer(QStringLiteral("SyakaiSigenCD"), code)
             .open(*query))
        return false;
    for (; !query->eof(); query->next())
        readKind(*query, *zx::zx_cast<TZBSyakaiSigenSyurui>(SyakaiSigenSyuruiList->ZXAdd()));
    query->close();
    return LoadLists();
}

bool TZBSyakaiSigen::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The chain runs from left to right and ends at the first false. An unset code deletes nothing
    // here, and DeleteLists can rely on having a code. When a later delete fails, the earlier
    // tables have already been emptied, so false does not mean that nothing changed.
    return query != nullptr && !SyakaiSigenCD->IsNull() &&
           deleteByResource(*query, kResourceTable, SyakaiSigenCD->Number()) &&
           deleteByResource(*query, kKindTable, SyakaiSigenCD->Number()) && DeleteLists();
}

bool TZBSyakaiSigen::SaveToDB()
{
    // The code is settled first because it is the key of each row inserted below and in SaveLists.
    // It stays on the object if a later step returns false, so a repeated save goes on with the
    // same number.
    if (SyakaiSigenCD->IsNull()) {
        const int code = GetNewSyakaiSigenCD();
        if (code == 0)
            return false;
        SyakaiSigenCD->SetNumber(code);
    }
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // An unset or non-positive number is stored as -1, and an unset text code as "99". The list
    // view shows the same number as 99 instead, so -1 is what a full load gives and 99 is what a
    // list row gives. The members themselves are changed, not just the stored row.
    if (ServiceSyuruiCD_OLD->IsNull() || ServiceSyuruiCD_OLD->Number() < 1)
        ServiceSyuruiCD_OLD->SetNumber(-1);
    if (ServiceSyuruiCD->IsNull())
        ServiceSyuruiCD->SetText(QStringLiteral("99"));
    const auto color = [](const TZXColor& value) { return static_cast<qint64>(value.Color()); };
    bool kubunIsNumber = false;
    // The member is text but the column takes a number. "12" or " 12 " is stored as 12, while an
    // empty text or one such as "1A" fails the conversion and is stored as -1.
    const qint64 kubun = ServiceKubunCD->Text().trimmed().toLongLong(&kubunIsNumber);
    // Names the same columns that readResource reads with all set. A new column has to go into
    // both: read but not written here, its value would be missing from the row this save inserts.
    if (!RowInsert(kResourceTable)
             .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
             .text(QStringLiteral("社会資源名"), SyakaiSigenName->Text())
             .text(QStringLiteral("WAMNET種類コード"), WamNetSCD->Text())
             .text(QStringLiteral("略称１"), SyakaiSigenShortName1->Text())
             .text(QStringLiteral("略称２"), SyakaiSigenShortName2->Text())
             .text(QStringLiteral("サービス種類Gコード"), ServiceSyuruiGroupCD->Text())
             .text(QStringLiteral("社会資源グループ名"), SyakaiSigenGroupName->Text())
             .text(QStringLiteral("グループ略称１"), SyakaiSigenGroupShortName1->Text())
             .text(QStringLiteral("グループ略称２"), SyakaiSigenGroupShortName2->Text())
             .integer(QStringLiteral("ハイライト色"), color(*HilightColor))
             .integer(QStringLiteral("シャドウ色"), color(*ShadowColor))
             .integer(QStringLiteral("色"), color(*Color))
             .integer(QStringLiteral("文字色"), color(*MojiColor))
             .integer(QStringLiteral("文字影色"), color(*MojikageColor))
             .text(QStringLiteral("業種名"), GyosyuName->Text())
             .integer(QStringLiteral("サービス区分ＣＤ"), kubunIsNumber ? kubun : -1)
             .text(QStringLiteral("厚生省制定有無"), KoseisyoSeiteiUm->Text())
             .text(QStringLiteral("時間設定有無"), JikkanSetteiUm->Text())
             .text(QStringLiteral("単位区分"), TaniKubun->Text())
             .number(QStringLiteral("優先度"), *Yusendo)
             .text(QStringLiteral("家族代替フラグ"), KazokuDaitaiFlg->Text())
             .text(QStringLiteral("事業者区分"), JigyosyaKubun->Text())
             .number(QStringLiteral("サービス種類ＣＤ"), *ServiceSyuruiCD_OLD)
             .text(QStringLiteral("サービス種類コード"), ServiceSyuruiCD->Text())
             .text(QStringLiteral("制度区分"), SeidoKbn->Text())
             .text(QStringLiteral("保険給付区分"), HokenKyufuKbn->Text())
             .text(QStringLiteral("地域密着型区分"), recipients::yesNo(TikiMicyakuKbn->Value()))
             .text(QStringLiteral("自治体管理区分"), JititaiKanriKbn->Text())
             .text(QStringLiteral("保険者番号"), HokensyaNum->Text())
             .text(QStringLiteral("進捗状況"), TorokuStatus->Text())
             .text(QStringLiteral("サービス分類区分"), ServiceBunruiKbn->Text())
             .text(QStringLiteral("外部委託有無"), recipients::yesNo(GaibuItaku->Value()))
             .text(QStringLiteral("医療系サービス"), recipients::yesNo(IryoService->Value()))
             .text(QStringLiteral("医療費控除対象区分"), IryohiKojyoTaisyoKbn->Text())
             .text(QStringLiteral("住所地特例有無"), recipients::yesNo(JyusyotiTokureiUmu->Value()))
             .text(QStringLiteral("月定額サービス"), recipients::yesNo(TukiTeigakuService->Value()))
             .text(QStringLiteral("保険者名"), HokensyaName->Text())
             .text(QStringLiteral("全額超過確認有無"), recipients::yesNo(ZencyoMsgDispUmu->Value()))
             .execute(*query))
        return false;
    for (int index = 0; index < SyakaiSigenSyuruiList->Count(); ++index) {
        TZBSyakaiSigenSyurui& kind = *Syurui(index);
        // Numbers are given just before each insert, not in one pass beforehand, so each new kind
        // sees the codes given to those ahead of it. In a user resource whose kinds carry its
        // code, a list with codes 1, unset, unset is stored as 1, 2, 3.
        if (kind.SyakaiSigenSyuruiCD->IsNull())
            kind.SyakaiSigenSyuruiCD->SetNumber(kind.GetNewSyuruiCD());
        // The resource code comes from this object and not from the kind's own SyakaiSigenCD, so
        // kinds of a resource that was numbered a moment ago are stored under the new code.
        RowInsert insert(kKindTable);
        insert.number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
            .number(QStringLiteral("社会資源種類ＣＤ"), *kind.SyakaiSigenSyuruiCD);
        // A kind without a start is stored from the day value 1 (31 December 1899).
        if (kind.TekiyoKaisidate->IsNull())
            insert.dateTime(QStringLiteral("適用開始日"), 1);
        else
            insert.date(QStringLiteral("適用開始日"), *kind.TekiyoKaisidate);
        if (!insert.date(QStringLiteral("適用終了日"), *kind.TekiyoSyuryodate)
                 .text(QStringLiteral("名称"), kind.Meisho->Text())
                 .text(QStringLiteral("略称１"), kind.Ryakusho1->Text())
                 .text(QStringLiteral("略称２"), kind.Ryakusho2->Text())
                 .text(QStringLiteral("略称３"), kind.Ryakusho3->Text())
                 .text(QStringLiteral("略称４"), kind.Ryakusho4->Text())
                 .integer(QStringLiteral("提供時間"), minutesOf(*kind.TeikyoJikan))
                 .text(QStringLiteral("施設等区分条件"), commaText(*kind.SisetuKbnList))
                 .text(QStringLiteral("算定単位"), kind.SanteiTanni->Text())
                 .text(QStringLiteral("介護内容種別"), kind.KaigoNaiyoSyubetu->Text())
                 .text(QStringLiteral("システム区分"), kind.SystemKbn->Text())
                 .text(QStringLiteral("しきい値有無"), recipients::yesNo(kind.IsSeikatuTime->Value()))
                 .integer(QStringLiteral("しきい値"), minutesOf(*kind.SeikatuTime))
                 .execute(*query))
            return false;
    }
    // The resource and kind rows are in place before the lists are written. The lists' rows are
    // keyed by the same resource code, and the items among them also by kind code.
    return SaveLists();
}

// ---- The calculation set

TZBSanteiKomokuA::TZBSanteiKomokuA(TObject* AOwner) : TZXData(AOwner)
{
    SanteiKomokuCD->SetListAutoSetType(laCode);
}

TZBJininHaitiKbnA::TZBJininHaitiKbnA(TObject* AOwner) : TZXData(AOwner)
{
    JininHaitiKbnCD->SetListAutoSetType(laCode);
    Name->SetListAutoSetType(laName);
    // The number given at creation matters for entries added by the user. LoadFacilities replaces
    // it with the stored code straight after ZXAdd. TZBSisetuKbnA and TZBTaiseiSetubiKbnA below
    // work the same way with their own codes.
    AutoNumberInsert(JininHaitiKbnCD, atCreating);
}

TZBSisetuKbnA::TZBSisetuKbnA(TObject* AOwner) : TZXData(AOwner)
{
    SisetuKbnCD->SetListAutoSetType(laCode);
    Name->SetListAutoSetType(laName);
    AutoNumberInsert(SisetuKbnCD, atCreating);
}

TZBJininHaitiKbnA* TZBSisetuKbnA::JininHaitiKbn(int Index) const
{
    return zx::zx_cast<TZBJininHaitiKbnA>(JininHaitiKbnList->Items(Index));
}

TZBSyakaiSigenWamNetJyohoA::TZBSyakaiSigenWamNetJyohoA(TObject* AOwner) : TZXBasic(AOwner)
{
    // With atManual the number is drawn by an explicit call: SaveNetworkItems calls
    // ZXGetAndSetNewNumber just before each insert. Until the first save an entry added by the
    // user has no number to rely on.
    AutoNumberInsert(SEQ, atManual);
}

TZBTaiseiSetubiKbnA::TZBTaiseiSetubiKbnA(TObject* AOwner) : TZXData(AOwner)
{
    TaiseiSetubiKbnCD->SetListAutoSetType(laCode);
    AutoNumberInsert(TaiseiSetubiKbnCD, atCreating);
}

TZBSyakaiSigenWamNetJyohoA* TZBTaiseiSetubiKbnA::WamNetJyoho(int Index) const
{
    return zx::zx_cast<TZBSyakaiSigenWamNetJyohoA>(WamNetJyohoList->Items(Index));
}

TZBSikakuSeigen::TZBSikakuSeigen(TObject* AOwner) : TZXBasic(AOwner)
{
    // Drawn explicitly in SaveLists, as for the network entries. LoadLimits does read the stored
    // SEQNO, but the next save replaces it with a new number, so it must not be kept elsewhere as
    // a lasting reference to a limit.
    AutoNumberInsert(SEQNO, atManual);
}

TZBTikiTankaA::TZBTikiTankaA(TObject* AOwner) : TZXData(AOwner) {}
TZBRyokinSyubetuA::TZBRyokinSyubetuA(TObject* AOwner) : TZXData(AOwner) {}
// Needs no guard of its own: the base constructor already names the tables of this class's lists
// among the guarded rows. A further list table has to be added there and in DeleteLists as well as
// in the load and save methods.
TZBSyakaiSigenA::TZBSyakaiSigenA(TObject* AOwner) : TZBSyakaiSigen(AOwner) {}

// Like the accessors after it, this returns the cast entry, and the load and save methods use it
// without a null test. Each list must therefore hold only entries of its own class.
TZBSanteiKomokuA* TZBSyakaiSigenA::SanteiKomoku(int Index) const
{
    return zx::zx_cast<TZBSanteiKomokuA>(SanteiKomokuList->Items(Index));
}

TZBTikiTankaA* TZBSyakaiSigenA::TikiTanka(int Index) const
{
    return zx::zx_cast<TZBTikiTankaA>(TikiTankaList->Items(Index));
}

TZBRyokinSyubetuA* TZBSyakaiSigenA::RyokinSyubetu(int Index) const
{
    return zx::zx_cast<TZBRyokinSyubetuA>(RyokinSyubetuList->Items(Index));
}

TZBSisetuKbnA* TZBSyakaiSigenA::SisetuKbn(int Index) const
{
    return zx::zx_cast<TZBSisetuKbnA>(SisetuKbnList->Items(Index));
}

TZBTaiseiSetubiKbnA* TZBSyakaiSigenA::TaiseiSetubiKbn(int Index) const
{
    return zx::zx_cast<TZBTaiseiSetubiKbnA>(TaiseiSetubiKbnList->Items(Index));
}

namespace {


// NULL becomes -1, the value anyCode gives for an unset member. The two must agree, or a row
// stored without a code would not find the entry loaded without one. For a code of 12 both sides
// give 12.
int integerColumn(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? -1 : static_cast<int>(field.asInteger());
}

// NULL gives day value 0, which the Find methods then compare with the start date of the entries.
rtl::TDateTime dateColumn(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? 0 : field.asDateTime();
}

// A code that is not set is stored as -1 ("any").
qint64 anyCode(const TZXNumber& code)
{
    return code.IsNull() ? -1 : code.Number();
}

} // namespace

// Finds the category a network row belongs to by facility code, category code and start date. The
// start must be equal, not merely fall within the period: a category starting on 1 April is not
// found for 2 April. Codes are compared through anyCode, so -1 matches an unset code. The first
// match wins, and null means there is none.
TZBTaiseiSetubiKbnA* TZBSyakaiSigenA::FindTaiseiSetubiKbn(int ASisetuKbnCD, int ATaiseiSetubiKbnCD,
                                                          TDateTime AStart) const
{
    for (int i = 0; i < TaiseiSetubiKbnList->Count(); ++i) {
        TZBTaiseiSetubiKbnA* category = TaiseiSetubiKbn(i);
        if (anyCode(*category->SisetuKbnCD) == ASisetuKbnCD && anyCode(*category->TaiseiSetubiKbnCD) == ATaiseiSetubiKbnCD
            && category->TekiyoKikan->FrDate()->Date() == AStart)
            return category;
    }
    return nullptr;
}

// Finds the item that a limit row belongs to. All five keys have to match, the start date exactly
// and unset codes as -1, because one item code may occur under several kinds, facilities,
// staffings and periods. Returns the first match, or null when none fits.
TZBSanteiKomokuA* TZBSyakaiSigenA::FindSanteiKomoku(int ASyuruiCD, int ASisetuKbnCD, TDateTime AStart,
                                                    int ASanteiKomokuCD, int AJininHaitiKbnCD) const
{
    for (int i = 0; i < SanteiKomokuList->Count(); ++i) {
        TZBSanteiKomokuA* item = SanteiKomoku(i);
        if (anyCode(*item->SyakaiSigenSyuruiCD) == ASyuruiCD && anyCode(*item->SisetuKbnCD) == ASisetuKbnCD
            && anyCode(*item->SanteiKomokuCD) == ASanteiKomokuCD && anyCode(*item->JininHaitiKbnCD) == AJininHaitiKbnCD
            && item->TekiyoKikan->FrDate()->Date() == AStart)
            return item;
    }
    return nullptr;
}

// Reads the facility kinds and then the staffing kinds, which are stored in a table of their own
// but held in the list of a facility. The order is fixed, since the second half searches
// SisetuKbnList.
bool TZBSyakaiSigenA::LoadFacilities(db::Query& Query, int Code)
{
    // Within one facility code the newest start comes first. The staffing search below takes the
    // first facility of a code, so it depends on this order to reach the latest version.
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 施設等区分ＣＤ, 適用開始日 desc").arg(kFacilityTable))
             .integer(QStringLiteral("P1"), Code)
             .open(Query))
        return false;
    {
        for (; !Query.eof(); Query.next()) {
            auto& facility = *zx::zx_cast<TZBSisetuKbnA>(SisetuKbnList->ZXAdd());
            readNumber(Query, QStringLiteral("施設等区分ＣＤ"), *facility.SisetuKbnCD);
            recipients::readText(Query, QStringLiteral("名称"), *facility.Name);
            recipients::readRange(Query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *facility.TekiyoKikan);
            recipients::readText(Query, QStringLiteral("WAMNET項目名"), *facility.WamNetKoumokuName);
            recipients::readText(Query, QStringLiteral("WAMNET項目値"), *facility.WamNetKoumokuValue);
        }
        Query.close();
    }
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 人員配置区分ＣＤ, 適用開始日 desc").arg(kStaffingTable))
             .integer(QStringLiteral("P1"), Code)
             .open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        // A staffing kind goes under the first facility kind of its code; none: skipped.
        const int facilityCode = integerColumn(Query, QStringLiteral("施設等区分ＣＤ"));
        // Only the code is compared, not the period. If facility 2 has versions from 2009 and
        // 2012, the 2012 one is first in the list and receives all the staffing kinds of code 2.
        // The null test in the loop condition ends the search at the first hit.
        TZBSisetuKbnA* facility = nullptr;
        for (int i = 0; i < SisetuKbnList->Count() && facility == nullptr; ++i)
            if (anyCode(*SisetuKbn(i)->SisetuKbnCD) == facilityCode)
                facility = SisetuKbn(i);
        if (facility == nullptr)
            continue;
        auto& staffing = *zx::zx_cast<TZBJininHaitiKbnA>(facility->JininHaitiKbnList->ZXAdd());
        readNumber(Query, QStringLiteral("人員配置区分ＣＤ"), *staffing.JininHaitiKbnCD);
        recipients::readText(Query, QStringLiteral("名称"), *staffing.Name);
        recipients::readRange(Query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *staffing.TekiyoKikan);
        recipients::readText(Query, QStringLiteral("WAMNET項目名"), *staffing.WamNetKoumokuName);
        recipients::readText(Query, QStringLiteral("WAMNET項目値"), *staffing.WamNetKoumokuValue);
    }
    Query.close();
    return true;
}

bool TZBSyakaiSigenA::LoadCategories(db::Query& Query, int Code)
{
    // "2" selects the display order and brings in the names; any other value, or none, gives the
    // plain order by facility and category code, with KbnName left unset.
    const bool named = CTaiseiSetubiHyojijun->Text() == QLatin1String("2");
    // In display order the categories come by kind, those without an end first. Each row
    // of the resource is read once, named by its category in the equipment master, and
    // also when the master has no such category: a save replaces all of them.
    const QString sql =
        named ? QStringLiteral("select b.区分名称, a.施設等区分ＣＤ, a.体制設備区分ＣＤ, a.適用開始日, a.適用終了日, b.種別, "
                               "case when a.適用終了日 is null then 0 else 1 end as 終了順 "
                               "from %1 a left join (select 体制設備区分ＣＤ, min(区分名称) as 区分名称, min(種別) as 種別 "
                               "from BASIC.体制設備マスタ group by 体制設備区分ＣＤ) b on a.体制設備区分ＣＤ = b.体制設備区分ＣＤ "
                               "where a.社会資源ＣＤ = :P1 "
                               "order by b.種別, 終了順, a.適用開始日 desc, a.体制設備区分ＣＤ")
              : QStringLiteral("select a.* from %1 a where a.社会資源ＣＤ = :P1 order by a.施設等区分ＣＤ, a.体制設備区分ＣＤ");
    // The master is grouped by category code before the join, so it adds at most one row for each
    // category. Joined directly, a category with three master rows would come back three times and
    // be saved three times. min() merely settles on one name and one kind for the group.
    if (!Statement(sql.arg(kCategoryTable)).integer(QStringLiteral("P1"), Code).open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        auto& category = *zx::zx_cast<TZBTaiseiSetubiKbnA>(TaiseiSetubiKbnList->ZXAdd());
        readNumber(Query, QStringLiteral("施設等区分ＣＤ"), *category.SisetuKbnCD);
        readNumber(Query, QStringLiteral("体制設備区分ＣＤ"), *category.TaiseiSetubiKbnCD);
        recipients::readRange(Query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *category.TekiyoKikan);
        // The plain query selects a.* alone and has no such column, so the name may be read only
        // in the named case.
        if (named)
            recipients::readText(Query, QStringLiteral("区分名称"), *category.KbnName);
    }
    Query.close();
    return true;
}

// Attaches the stored qualification limits to their items, so SanteiKomokuList must already be
// filled. Ordering by SEQNO last keeps the limits of an item in the sequence in which they were
// numbered.
bool TZBSyakaiSigenA::LoadLimits(db::Query& Query, int Code)
{
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 算定項目ＣＤ, 適用開始日, SEQNO").arg(kLimitTable))
             .integer(QStringLiteral("P1"), Code)
             .open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        TZBSanteiKomokuA* item = FindSanteiKomoku(
            integerColumn(Query, QStringLiteral("社会資源種類ＣＤ")), integerColumn(Query, QStringLiteral("施設等区分ＣＤ")),
            dateColumn(Query, QStringLiteral("適用開始日")), integerColumn(Query, QStringLiteral("算定項目ＣＤ")),
            integerColumn(Query, QStringLiteral("人員配置区分ＣＤ")));
        // A limit whose item is not in the list has nowhere to go and is passed over without
        // failing the load.
        if (item == nullptr)
            continue;
        auto& limit = *zx::zx_cast<TZBSikakuSeigen>(item->SikakuSeigenList->ZXAdd());
        readNumber(Query, QStringLiteral("SEQNO"), *limit.SEQNO);
        readList(Query, QStringLiteral("資格IDS"), *limit.SikakuIDS);
        readNumber(Query, QStringLiteral("制限区分"), *limit.SeigenKbn);
    }
    Query.close();
    return true;
}

// Attaches the network entries to the equipment categories, which LoadCategories must have read
// before. The column 順序 is written by SaveNetworkItems from the list position, so the entries of a
// category come back in the order they had when saved.
bool TZBSyakaiSigenA::LoadNetworkItems(db::Query& Query, int Code)
{
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 順序").arg(kNetworkTable))
             .integer(QStringLiteral("P1"), Code)
             .open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        // The three keys are the ones SaveNetworkItems copies from the category into each row. A
        // change to how a category is identified has to be made in both places.
        TZBTaiseiSetubiKbnA* category = FindTaiseiSetubiKbn(integerColumn(Query, QStringLiteral("施設等区分ＣＤ")),
                                                            integerColumn(Query, QStringLiteral("体制設備区分ＣＤ")),
                                                            dateColumn(Query, QStringLiteral("適用開始日")));
        if (category == nullptr)
            continue;
        auto& item = *zx::zx_cast<TZBSyakaiSigenWamNetJyohoA>(category->WamNetJyohoList->ZXAdd());
        recipients::readText(Query, QStringLiteral("WAMNET項目名"), *item.WamNetKoumokuName);
        recipients::readText(Query, QStringLiteral("WAMNET項目値"), *item.WamNetKoumokuValue);
        readNumber(Query, QStringLiteral("ＺＸ変換値"), *item.HenkanValue);
    }
    Query.close();
    return true;
}

bool TZBSyakaiSigenA::LoadLists()
{
    // Apart from facilities and categories, the steps are items, limits, prices, charge kinds and
    // network entries. Limits need the items and network entries need the categories; prices and
    // charge kinds depend on nothing else here.
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const int code = SyakaiSigenCD->Number();
    // A list that cannot be read fails the load: the object's save would otherwise
    // replace the stored list with the part that was read.
    if (!LoadFacilities(*query, code) || !LoadCategories(*query, code))
        return false;
    // The item master's name, kind and meal class come from the version of the item whose
    // period holds the resource's item period. A row no version holds (its period spans
    // two versions, or the item is gone from the master) is read all the same: the save
    // replaces every row of the resource, and a row left unread would be lost by it.
    if (!Statement(QStringLiteral("select distinct a.*, b.算定項目名 as V算定項目名, b.算定種別 as V算定種別, b.食事区分 as V食事区分 "
                                 "from BASIC.社会資源算定項目Ｍ a left join BASIC.算定項目マスタ b "
                                 "on a.算定項目ＣＤ = b.算定項目ＣＤ "
                                 "and a.適用開始日 >= b.適用開始日 and ((b.適用終了日 is null) or (a.適用終了日 <= b.適用終了日)) "
                                 "where a.社会資源ＣＤ = :P1 "
                                 "order by a.基本サービス減算区分, %1a.社会資源種類ＣＤ, a.施設等区分ＣＤ, a.人員配置区分ＣＤ, a.算定項目ＣＤ")
                      .arg(CSanteiOrder->Number() == 2 && !CSanteiOrder->IsNull() ? QString()
                                                                                   : QStringLiteral("V算定項目名, ")))
            .integer(QStringLiteral("P1"), code)
            .open(*query))
        return false;
    {
        // Rows arrive by deduction class, then by item name unless CSanteiOrder is 2, then by
        // kind, facility, staffing and item code. The item's position is not stored, so the list
        // order after a load comes from this sort and not from the order at the last save.
        for (; !query->eof(); query->next()) {
            auto& item = *zx::zx_cast<TZBSanteiKomokuA>(SanteiKomokuList->ZXAdd());
            readNumber(*query, QStringLiteral("算定項目ＣＤ"), *item.SanteiKomokuCD);
            readNumber(*query, QStringLiteral("社会資源種類ＣＤ"), *item.SyakaiSigenSyuruiCD);
            readNumber(*query, QStringLiteral("施設等区分ＣＤ"), *item.SisetuKbnCD);
            readNumber(*query, QStringLiteral("人員配置区分ＣＤ"), *item.JininHaitiKbnCD);
            readNumber(*query, QStringLiteral("重複チェック"), *item.TyofukuCheck);
            recipients::readText(*query, QStringLiteral("基本サービス減算区分"), *item.GenzanKbn);
            recipients::readText(*query, QStringLiteral("説明"), *item.Setumei);
            recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *item.TekiyoKikan);
            readList(*query, QStringLiteral("社会資源種類リスト"), *item.SyakaiSigenSyuruiList);
            readNumber(*query, QStringLiteral("算定区分"), *item.SanteiKbn);
            readNumber(*query, QStringLiteral("算定方法"), *item.SanteiHoho);
            readNumber(*query, QStringLiteral("算定下限日数"), *item.SanteiKagenNissu);
            readNumber(*query, QStringLiteral("算定上限日数"), *item.SanteiJogenNissu);
            readFlag(*query, QStringLiteral("日割判断有無"), *item.HiwariHandan);
            readFlag(*query, QStringLiteral("算定区分変更不可"), *item.SanteiKbnHenkoFuka);
            recipients::readText(*query, QStringLiteral("主従区分"), *item.SyujuKbn);
            readList(*query, QStringLiteral("資格IDS"), *item.SikakuIDS);
            // Kind, meal class and name come from the item master through the V columns and are
            // for use in memory only. SaveLists does not write them; the resource's own columns of
            // similar names are read separately below.
            readNumber(*query, QStringLiteral("V算定種別"), *item.SanteiSyubetu);
            readNumber(*query, QStringLiteral("月間展開方法"), *item.GekkanTenkaiHoho);
            // The column is text. An empty text leaves the member null and "30" sets 30, so "no
            // lower limit" stays distinct from 0. SaveLists keeps the distinction by writing an
            // empty value for null.
            if (!query->field(QStringLiteral("算定下限時間")).asText().isEmpty())
                item.SanteiKagenJikan->SetNumber(
                    static_cast<qint32>(recipients::integerOf(query->field(QStringLiteral("算定下限時間")).asText())));
            recipients::readText(*query, QStringLiteral("V食事区分"), *item.MealKbn);
            recipients::readText(*query, QStringLiteral("V算定項目名"), *item.V_SanteiKomokuName);
            // The Kept members carry the row's own stored values through a load and a save: this
            // code reads them here and writes them back unchanged in SaveLists. Without them the
            // save would lose these columns, or replace the stored kind and meal class with the
            // master's.
            readNumber(*query, QStringLiteral("体制設備区分ＣＤ"), *item.KeptTaiseiSetubiKbnCD);
            readNumber(*query, QStringLiteral("体制設備ＣＤ"), *item.KeptTaiseiSetubiCD);
            readNumber(*query, QStringLiteral("社会資源算定区分"), *item.KeptSigenSanteiKbn);
            readNumber(*query, QStringLiteral("社会資源算定方法"), *item.KeptSigenSanteiHoho);
            readNumber(*query, QStringLiteral("算定種別"), *item.KeptSanteiSyubetu);
            recipients::readText(*query, QStringLiteral("食事区分"), *item.KeptMealKbn);
        }
        query->close();
    }
    // Has to follow the item loop, because each limit is placed by searching the items just read.
    // The item result is closed first, as the same query object is used again.
    if (!LoadLimits(*query, code))
        return false;
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日 desc")
                      .arg(kPriceTable))
            .integer(QStringLiteral("P1"), code)
            .open(*query))
        return false;
    {
        for (; !query->eof(); query->next()) {
            auto& price = *zx::zx_cast<TZBTikiTankaA>(TikiTankaList->ZXAdd());
            readNumber(*query, QStringLiteral("体制設備区分ＣＤ"), *price.TaiseiSetubiKbnCD);
            readNumber(*query, QStringLiteral("体制設備ＣＤ"), *price.TaiseiSetubiCD);
            recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *price.TekiyoKikan);
            // The price is kept as numerator and denominator and is not divided here, so nothing
            // is rounded on the way in or out and a zero denominator passes through as stored.
            readNumber(*query, QStringLiteral("単価分子"), *price.TankaBunsi);
            readNumber(*query, QStringLiteral("単価分母"), *price.TankaBunbo);
        }
        query->close();
    }
    // 順位 is the list position that SaveLists wrote, so the charge kinds return in the order in
    // which they were saved.
    if (!Statement(QStringLiteral("select * from %1 where 社会資源ＣＤ = :P1 order by 順位").arg(kChargeKindTable))
             .integer(QStringLiteral("P1"), code)
             .open(*query))
        return false;
    {
        for (; !query->eof(); query->next()) {
            auto& kind = *zx::zx_cast<TZBRyokinSyubetuA>(RyokinSyubetuList->ZXAdd());
            recipients::readText(*query, QStringLiteral("利用料金種別"), *kind.Syubetu);
            recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *kind.TekiyoKikan);
            recipients::readText(*query, QStringLiteral("医療費控除対象"), *kind.IryohiKojoTaisyo);
            recipients::readText(*query, QStringLiteral("利用料金名"), *kind.Name);
            recipients::readText(*query, QStringLiteral("略称１"), *kind.RyakuName1);
            recipients::readText(*query, QStringLiteral("略称２"), *kind.RyakuName2);
        }
        query->close();
    }
    // Uses the categories read at the start of this method. Its result becomes the result of the
    // whole load.
    return LoadNetworkItems(*query, code);
}

// Empties the tables of the lists for this resource; the resource and kind rows have been deleted
// by DeleteDB before it gets here. It stops at the first table that fails. A list table missing
// from this array would keep its rows after the resource is gone.
bool TZBSyakaiSigenA::DeleteLists()
{
    db::Query* query = recipients::hostQuery();
    const int code = SyakaiSigenCD->Number();
    if (query == nullptr)
        return false;
    for (const QString& table : {kFacilityTable, kStaffingTable, kCategoryTable, kItemTable, kLimitTable, kPriceTable,
                                 kChargeKindTable, kNetworkTable})
        if (!deleteByResource(*query, table, code))
            return false;
    return true;
}

// Writes each facility followed by its staffing kinds, the reverse of LoadFacilities.
bool TZBSyakaiSigenA::SaveFacilities(db::Query& Query)
{
    for (int i = 0; i < SisetuKbnList->Count(); ++i) {
        const TZBSisetuKbnA& facility = *SisetuKbn(i);
        if (!RowInsert(kFacilityTable)
                 .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                 .number(QStringLiteral("施設等区分ＣＤ"), *facility.SisetuKbnCD)
                 .text(QStringLiteral("名称"), facility.Name->Text())
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *facility.TekiyoKikan)
                 .text(QStringLiteral("WAMNET項目名"), facility.WamNetKoumokuName->Text())
                 .text(QStringLiteral("WAMNET項目値"), facility.WamNetKoumokuValue->Text())
                 .execute(Query))
            return false;
        for (int j = 0; j < facility.JininHaitiKbnList->Count(); ++j) {
            const TZBJininHaitiKbnA& staffing = *facility.JininHaitiKbn(j);
            // The facility code is taken from the facility that holds the staffing kind. The start
            // date of that facility is not stored with it, which is why the load can match by code
            // alone.
            if (!RowInsert(kStaffingTable)
                     .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                     .number(QStringLiteral("施設等区分ＣＤ"), *facility.SisetuKbnCD)
                     .number(QStringLiteral("人員配置区分ＣＤ"), *staffing.JininHaitiKbnCD)
                     .text(QStringLiteral("名称"), staffing.Name->Text())
                     .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *staffing.TekiyoKikan)
                     .text(QStringLiteral("WAMNET項目名"), staffing.WamNetKoumokuName->Text())
                     .text(QStringLiteral("WAMNET項目値"), staffing.WamNetKoumokuValue->Text())
                     .execute(Query))
                return false;
        }
    }
    return true;
}

// An unset facility is written as -1 and read back as the number -1, which anyCode treats like
// unset when network rows look for their category. KbnName is not written, as it belongs to the
// equipment master.
bool TZBSyakaiSigenA::SaveCategories(db::Query& Query)
{
    for (int i = 0; i < TaiseiSetubiKbnList->Count(); ++i) {
        const TZBTaiseiSetubiKbnA& category = *TaiseiSetubiKbn(i);
        if (!RowInsert(kCategoryTable)
                 .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                 .integer(QStringLiteral("施設等区分ＣＤ"), anyCode(*category.SisetuKbnCD))
                 .number(QStringLiteral("体制設備区分ＣＤ"), *category.TaiseiSetubiKbnCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *category.TekiyoKikan)
                 .execute(Query))
            return false;
    }
    return true;
}

// Each entry is stored with the keys of its category and not under a key of the category row, so
// the category's facility, code and start date must be the same here as in SaveCategories.
// Otherwise LoadNetworkItems would no longer find the owner.
bool TZBSyakaiSigenA::SaveNetworkItems(db::Query& Query)
{
    for (int i = 0; i < TaiseiSetubiKbnList->Count(); ++i) {
        const TZBTaiseiSetubiKbnA& category = *TaiseiSetubiKbn(i);
        for (int j = 0; j < category.WamNetJyohoList->Count(); ++j) {
            TZBSyakaiSigenWamNetJyohoA& item = *category.WamNetJyoho(j);
            // Each save draws a new number, for entries already stored as well, so SEQ tells the
            // rows apart but does not identify an entry over time. The order is kept separately in
            // 順序, which starts at 1 for each category.
            item.SEQ->ZXGetAndSetNewNumber();
            if (!RowInsert(kNetworkTable)
                     .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                     .integer(QStringLiteral("施設等区分ＣＤ"), anyCode(*category.SisetuKbnCD))
                     .number(QStringLiteral("体制設備区分ＣＤ"), *category.TaiseiSetubiKbnCD)
                     .date(QStringLiteral("適用開始日"), *category.TekiyoKikan->FrDate())
                     .number(QStringLiteral("SEQ"), *item.SEQ)
                     .text(QStringLiteral("WAMNET項目名"), item.WamNetKoumokuName->Text())
                     .text(QStringLiteral("WAMNET項目値"), item.WamNetKoumokuValue->Text())
                     .number(QStringLiteral("ＺＸ変換値"), *item.HenkanValue)
                     .integer(QStringLiteral("順序"), j + 1)
                     .execute(Query))
                return false;
        }
    }
    return true;
}

// Writes the lists of the fuller record after SaveToDB has stored the resource and its kinds, so
// kinds added by the user have their codes by now. The first insert that fails ends the save with
// false, with the rows before it already sent.
bool TZBSyakaiSigenA::SaveLists()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!SaveFacilities(*query) || !SaveCategories(*query))
        return false;
    // Kind, facility and staffing codes that are unset go out as -1, both here and in the limit
    // rows below. The item code itself is written as it is, without that replacement.
    for (int index = 0; index < SanteiKomokuList->Count(); ++index) {
        const TZBSanteiKomokuA& item = *SanteiKomoku(index);
        if (!RowInsert(kItemTable)
                 .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                 .integer(QStringLiteral("社会資源種類ＣＤ"), anyCode(*item.SyakaiSigenSyuruiCD))
                 .integer(QStringLiteral("施設等区分ＣＤ"), anyCode(*item.SisetuKbnCD))
                 .integer(QStringLiteral("人員配置区分ＣＤ"), anyCode(*item.JininHaitiKbnCD))
                 .number(QStringLiteral("算定項目ＣＤ"), *item.SanteiKomokuCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *item.TekiyoKikan)
                 .number(QStringLiteral("重複チェック"), *item.TyofukuCheck)
                 .text(QStringLiteral("基本サービス減算区分"), item.GenzanKbn->Text())
                 .text(QStringLiteral("説明"), item.Setumei->Text())
                 .text(QStringLiteral("社会資源種類リスト"), commaText(*item.SyakaiSigenSyuruiList))
                 .number(QStringLiteral("算定区分"), *item.SanteiKbn)
                 .number(QStringLiteral("算定方法"), *item.SanteiHoho)
                 .number(QStringLiteral("算定下限日数"), *item.SanteiKagenNissu)
                 .number(QStringLiteral("算定上限日数"), *item.SanteiJogenNissu)
                 .text(QStringLiteral("日割判断有無"), recipients::yesNo(item.HiwariHandan->Value()))
                 .text(QStringLiteral("主従区分"), item.SyujuKbn->Text())
                 .text(QStringLiteral("資格IDS"), commaText(*item.SikakuIDS))
                 .text(QStringLiteral("算定区分変更不可"), recipients::yesNo(item.SanteiKbnHenkoFuka->Value()))
                 .number(QStringLiteral("月間展開方法"), *item.GekkanTenkaiHoho)
                 .text(QStringLiteral("算定下限時間"), item.SanteiKagenJikan->IsNull()
                                                            ? QString()
                                                            : QString::number(item.SanteiKagenJikan->Number()))
                 .number(QStringLiteral("体制設備区分ＣＤ"), *item.KeptTaiseiSetubiKbnCD)
                 .number(QStringLiteral("体制設備ＣＤ"), *item.KeptTaiseiSetubiCD)
                 .number(QStringLiteral("社会資源算定区分"), *item.KeptSigenSanteiKbn)
                 .number(QStringLiteral("社会資源算定方法"), *item.KeptSigenSanteiHoho)
                 .number(QStringLiteral("算定種別"), *item.KeptSanteiSyubetu)
                 .text(QStringLiteral("食事区分"), item.KeptMealKbn->Text())
                 .execute(*query))
            return false;
        // Each limit repeats the five keys of its item, the ones FindSanteiKomoku compares on
        // loading. They are taken from the item at this moment, so an item whose period or kind
        // was edited keeps its limits.
        for (int j = 0; j < item.SikakuSeigenList->Count(); ++j) {
            auto& limit = *zx::zx_cast<TZBSikakuSeigen>(item.SikakuSeigenList->Items(j));
            limit.SEQNO->ZXGetAndSetNewNumber();
            if (!RowInsert(kLimitTable)
                     .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                     .integer(QStringLiteral("社会資源種類ＣＤ"), anyCode(*item.SyakaiSigenSyuruiCD))
                     .integer(QStringLiteral("施設等区分ＣＤ"), anyCode(*item.SisetuKbnCD))
                     .integer(QStringLiteral("人員配置区分ＣＤ"), anyCode(*item.JininHaitiKbnCD))
                     .number(QStringLiteral("算定項目ＣＤ"), *item.SanteiKomokuCD)
                     .date(QStringLiteral("適用開始日"), *item.TekiyoKikan->FrDate())
                     .number(QStringLiteral("SEQNO"), *limit.SEQNO)
                     .text(QStringLiteral("資格IDS"), commaText(*limit.SikakuIDS))
                     .number(QStringLiteral("制限区分"), *limit.SeigenKbn)
                     .execute(*query))
                return false;
        }
    }
    for (int index = 0; index < TikiTankaList->Count(); ++index) {
        const TZBTikiTankaA& price = *TikiTanka(index);
        if (!RowInsert(kPriceTable)
                 .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                 .number(QStringLiteral("体制設備区分ＣＤ"), *price.TaiseiSetubiKbnCD)
                 .number(QStringLiteral("体制設備ＣＤ"), *price.TaiseiSetubiCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *price.TekiyoKikan)
                 .number(QStringLiteral("単価分母"), *price.TankaBunbo)
                 .number(QStringLiteral("単価分子"), *price.TankaBunsi)
                 .execute(*query))
            return false;
    }
    // The position is stored as index + 1, so the first charge kind gets 1. Reordering the list in
    // memory is thus enough to change the stored order.
    for (int index = 0; index < RyokinSyubetuList->Count(); ++index) {
        const TZBRyokinSyubetuA& kind = *RyokinSyubetu(index);
        if (!RowInsert(kChargeKindTable)
                 .number(QStringLiteral("社会資源ＣＤ"), *SyakaiSigenCD)
                 .text(QStringLiteral("利用料金種別"), kind.Syubetu->Text())
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *kind.TekiyoKikan)
                 .text(QStringLiteral("医療費控除対象"), kind.IryohiKojoTaisyo->Text())
                 .text(QStringLiteral("利用料金名"), kind.Name->Text())
                 .text(QStringLiteral("略称１"), kind.RyakuName1->Text())
                 .text(QStringLiteral("略称２"), kind.RyakuName2->Text())
                 .integer(QStringLiteral("順位"), index + 1)
                 .execute(*query))
            return false;
    }
    return SaveNetworkItems(*query);
}

// ---- The list views

TZBSyakaiSigenListView::TZBSyakaiSigenListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSyakaiSigen* TZBSyakaiSigenListView::SyakaiSigen(int Index) const
{
    return zx::zx_cast<TZBSyakaiSigen>(SyakaiSigenList->Items(Index));
}

// Builds one statement from the C members that are set, then fills SyakaiSigenList from its rows.
// Unset conditions add nothing to the statement. The rows carry the listed columns only, without
// kinds or lists.
bool TZBSyakaiSigenListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const bool withOffice = !CJigyosyoCD->IsNull();
    // CSvKikanExist without an office joins the service institutions of all offices, so a resource
    // offered by three of them would come back three times without distinct. The distinct form
    // selects the listed columns only, and these are all that the loop below reads.
    const bool distinct = CFieldLimit->Value() || CSvKikanExist->Value();
    QStringList columns;
    for (const QString& column : listedColumns())
        columns << QStringLiteral("sgn.") + column;
    recipients::StatementBuilder s;
    s.add(distinct ? QStringLiteral("select distinct %1").arg(columns.join(QStringLiteral(", ")))
                   : QStringLiteral("select sgn.*"));
    s.add(QStringLiteral("from Basic.社会資源マスタ sgn"));
    if (withOffice || CSvKikanExist->Value())
        s.add(QStringLiteral("inner join BASIC.サービス機関 sv on sv.社会資源ＣＤ = sgn.社会資源ＣＤ"));
    if (withOffice) {
        // Continues the on clause of the join added just above, which the withOffice test
        // guarantees is there. It has to be added before the where clause.
        s.add(QStringLiteral("and sv.事業所ＣＤ = :JigyosyoCD"));
        s.integer(QStringLiteral("JigyosyoCD"), CJigyosyoCD->Number());
        if (!CWith1600->Value()) {
            s.add(QStringLiteral("and sgn.社会資源ＣＤ <> :CareManagement"));
            s.integer(QStringLiteral("CareManagement"), kCareManagementCode);
        }
    }
    // This condition is always present, so each filter after it can simply begin with "and".
    s.add(QStringLiteral("where sgn.社会資源ＣＤ <> :KizonCD1 and sgn.社会資源ＣＤ <> :KizonCD2"));
    s.integer(QStringLiteral("KizonCD1"), kHiddenCode1);
    s.integer(QStringLiteral("KizonCD2"), kHiddenCode2);
    const std::pair<const TZXText*, const char*> equalities[] = {
        {CKoseisyoSeiteiUm, "厚生省制定有無"}, {CJigyosyaKubun, "事業者区分"}, {CHokenKyufuKbn, "保険給付区分"},
        {CServiceBunruiKbn, "サービス分類区分"}, {CTanniKbn, "単位区分"}, {CGaibuItaku, "外部委託有無"},
        {CSeidoKbn, "制度区分"}};
    int parameter = 0;
    for (const auto& [member, column] : equalities) {
        if (member->IsNull())
            continue;
        // Parameters are numbered by the filters in use, not by their place in the table: with
        // only CJigyosyaKubun and CSeidoKbn set they are C1 and C2. The column name comes from the
        // fixed table above and the value is bound.
        const QString name = QStringLiteral("C%1").arg(++parameter);
        s.add(QStringLiteral("and sgn.%1 = :%2").arg(QString::fromUtf8(column), name));
        s.text(name, member->Text());
    }
    // Lets rows of class '9' through beside those of the given class: "1" keeps rows with 1 and
    // with 9. It is independent of CHokenKyufuKbn, and when both are set a row has to meet both
    // conditions.
    if (!CHokenKyufuKbn9->IsNull()) {
        s.add(QStringLiteral("and (sgn.保険給付区分 = :Kyufu9 or sgn.保険給付区分 = '9')"));
        s.text(QStringLiteral("Kyufu9"), CHokenKyufuKbn9->Text());
    }
    if (CTikiMicyaku->Value())
        s.add(QStringLiteral("and sgn.地域密着型区分 = '2'"));
    // Binds one parameter for each entry, so two entries give "in (:Jititai0, :Jititai1)". An
    // empty list means no filter; an empty "in ()" would not be valid SQL.
    if (CJititaiKanriKbnList->Count() > 0) {
        QStringList names;
        for (int index = 0; index < CJititaiKanriKbnList->Count(); ++index) {
            names << QStringLiteral(":Jititai%1").arg(index);
            s.text(QStringLiteral("Jititai%1").arg(index), CJititaiKanriKbnList->Strings().at(index));
        }
        s.add(QStringLiteral("and sgn.自治体管理区分 in (%1)").arg(names.join(QStringLiteral(", "))));
    }
    // Sorts rows marked 有 ahead of the others: decode gives 0 for 有 and 1 for anything else, NULL
    // included.
    const QString ministryFirst = QStringLiteral("decode(sgn.厚生省制定有無, '有', 0, 1)");
    // The sort columns are all among listedColumns, which the distinct form of the query needs,
    // since it can sort only by what it selects. A new order with another column has to add it
    // there.
    switch (COrderType) {
    case 0:
        s.add(QStringLiteral("order by %1, sgn.社会資源ＣＤ").arg(ministryFirst));
        break;
    case 1:
        s.add(QStringLiteral("order by %1, sgn.制度区分, sgn.サービス種類コード, sgn.社会資源ＣＤ").arg(ministryFirst));
        break;
    case 2:
        s.add(QStringLiteral("order by %1, sgn.保険給付区分, sgn.地域密着型区分, sgn.サービス種類コード, sgn.社会資源ＣＤ")
                  .arg(ministryFirst));
        break;
    case 3:
        // nvl treats a missing status as '0', so it sorts with the low values; without it a
        // descending sort in Oracle would put NULL first.
        s.add(QStringLiteral("order by nvl(sgn.進捗状況, '0') desc, sgn.厚生省制定有無 desc, sgn.保険給付区分, "
                             "sgn.地域密着型区分, sgn.社会資源ＣＤ"));
        break;
    // Any other value adds no order by, and the sequence of the rows is then up to the database.
    default:
        break;
    }
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& resource = *zx::zx_cast<TZBSyakaiSigen>(SyakaiSigenList->ZXAdd());
        readResource(*query, resource, false);
        // Replaces the -1 that SaveToDB stores for "not set" by 99, so list rows show one code for
        // it in both members. This changes the objects in the list, not the stored rows.
        if (resource.ServiceSyuruiCD_OLD->IsNull() || resource.ServiceSyuruiCD_OLD->Number() < 1)
            resource.ServiceSyuruiCD_OLD->SetNumber(99);
        if (resource.ServiceSyuruiCD->IsNull())
            resource.ServiceSyuruiCD->SetText(QStringLiteral("99"));
    }
    query->close();
    // Added last, whatever the order and the filters. Unlike the query rows it goes through its
    // own LoadFromDB, so it has the full columns and its kinds, and its failure makes the whole
    // view's load fail. The view's query is closed before that, as the resource opens statements
    // of its own.
    if (CAddOther->Value()) {
        auto& other = *zx::zx_cast<TZBSyakaiSigen>(SyakaiSigenList->ZXAdd());
        other.SyakaiSigenCD->SetNumber(kOtherCode);
        return other.LoadFromDB();
    }
    return true;
}

TZBSyakaiSigenListViewA::TZBSyakaiSigenListViewA(TObject* AOwner) : TZBSyakaiSigenListView(AOwner)
{
    // From here on ZXAdd creates the fuller record in the inherited load, which works because
    // TZBSyakaiSigenA is a TZBSyakaiSigen. Its extra lists stay empty for the query rows; a caller
    // that needs them has to load that resource itself.
    SyakaiSigenList->SetZXDataClass(TZXDataClass::Of<TZBSyakaiSigenA>());
}
