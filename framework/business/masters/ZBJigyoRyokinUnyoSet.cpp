#include "framework/business/masters/ZBJigyoRyokinUnyoSet.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZBJigyoSanteiKoumoku, TZXBasic)
ZX_REGISTER_CLASS(TZBJigyoTeikiTaisyosya, TZBRiyosyaA)
ZX_REGISTER_CLASS(TZBJigyoTeikiJyoken, TZXBasic)
ZX_REGISTER_CLASS(TZBJigyoTeikisyori, TZXBasic)
ZX_REGISTER_CLASS(TZBJigyoRyokinCategory, TZXBasic)
ZX_REGISTER_CLASS(TZBJigyoRyokinUnyoSet, TZXBasic)

namespace {

using recipients::readDate;
using recipients::readNumber;
using recipients::readText;
using recipients::RowInsert;
using recipients::Statement;
using recipients::StatementBuilder;

const QString kItemTable = QStringLiteral("BASIC.M事業所算定項目");
const QString kTeikiTable = QStringLiteral("BASIC.M事業所定期処理");
const QString kJyokenTable = QStringLiteral("BASIC.M事業所定期対象条件");
const QString kTaisyoTable = QStringLiteral("BASIC.M事業所定期対象者");
const QString kCategoryTable = QStringLiteral("BASIC.M事業所料金カテゴリ");

// The latest version of each fee of the office and resource, as an inline view.
const QString kLatestFee = QStringLiteral(
    "(select F.事業所ＣＤ, F.社会資源ＣＤ, F.利用料金ＣＤ, F.基本分類ＣＤ, F.単価, F.単価表示桁区分, F.利用料金種別 "
    "from BASIC.M事業所利用料金 F where F.事業所ＣＤ = :FJigyosyo and F.社会資源ＣＤ = :FSigen "
    "and F.適用開始年月日 = (select max(G.適用開始年月日) from BASIC.M事業所利用料金 G "
    "where G.事業所ＣＤ = F.事業所ＣＤ and G.社会資源ＣＤ = F.社会資源ＣＤ and G.利用料金ＣＤ = F.利用料金ＣＤ))");

void readList(const db::Query& query, const QString& column, TStringList& list)
{
    list.SetCommaText(query.field(column).asText());
}

// The unit price of the latest fee version with that version's decimals.
void readTanka(const db::Query& query, TZXFloat& tanka)
{
    tanka.SetPrecision(static_cast<int>(recipients::integerOf(query.field(QStringLiteral("単価表示桁区分")).asText())));
    recipients::readFloat(query, QStringLiteral("単価"), tanka);
}

bool holds(const TZXDateRange& range, TDateTime date)
{
    return (range.FrDate()->IsNull() || range.FrDate()->Date() <= date)
        && (range.ToDate()->IsNull() || range.ToDate()->Date() >= date);
}

int numberOr(const TZXNumber& number, int fallback)
{
    return number.IsNull() ? fallback : number.Number();
}

// Gives an empty code the next number after the highest in the list (or from First).
template <class Item>
void numberEmptyCodes(const TZXList& list, TZXAutoNumber* const Item::*code, int first)
{
    int highest = first - 1;
    for (int i = 0; i < list.Count(); ++i)
        highest = std::max(highest, numberOr(*(zx::zx_cast<Item>(list.Items(i))->*code), first - 1));
    for (int i = 0; i < list.Count(); ++i) {
        TZXAutoNumber& number = *(zx::zx_cast<Item>(list.Items(i))->*code);
        if (number.IsNull())
            number.SetNumber(++highest);
    }
}

} // namespace

// ---- items

TZBJigyoSanteiKoumoku::TZBJigyoSanteiKoumoku(TObject* AOwner) : TZXBasic(AOwner)
{
    SanteiCD->SetListAutoSetType(laCode);
    KoumokuName->SetListAutoSetType(laName);
    SanteiCD->SetZXStartMax(9000);
    TekiyoKikan->FrDate()->SetDate(rtl::firstDayOfMonth(rtl::today()));
    V_Tanka->SetPrecision(3);
}

bool TZBJigyoSanteiKoumoku::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    if (!SanteiCD->IsNull())
        ZXR().MWarning(QStringLiteral("＜削除を行う前に以下の点にご注意ください＞\r\n\r\n"
                                      " 算定項目の削除は、各システムの月間または週間ｽｹｼﾞｭｰﾙに関連付けられている場合、\r\n"
                                      " システムに悪影響を及ぼす可能性があります"));
    return true;
}

TZBJigyoTeikiTaisyosya::TZBJigyoTeikiTaisyosya(TObject* AOwner) : TZBRiyosyaA(AOwner) {}

TZBJigyoTeikiJyoken::TZBJigyoTeikiJyoken(TObject* AOwner) : TZXBasic(AOwner) {}

TZBJigyoTeikiTaisyosya* TZBJigyoTeikiJyoken::Taisyosya(int Index) const
{
    return zx::zx_cast<TZBJigyoTeikiTaisyosya>(TaisyousyaList->Items(Index));
}

TZBJigyoTeikisyori::TZBJigyoTeikisyori(TObject* AOwner) : TZXBasic(AOwner)
{
    TeikiCD->SetListAutoSetType(laCode);
    TeikiName->SetListAutoSetType(laName);
    TekiyoKikan->FrDate()->SetDate(rtl::firstDayOfMonth(rtl::today()));
}

TZBJigyoRyokinCategory::TZBJigyoRyokinCategory(TObject* AOwner) : TZXBasic(AOwner) {}

// ---- the set

TZBJigyoRyokinUnyoSet::TZBJigyoRyokinUnyoSet(TObject* AOwner) : TZXBasic(AOwner)
{
    // The set's rows as stored in each of its tables, of the one fee when it is named.
    const auto ofSet = [this](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("事業所ＣＤ"), [this] { return CJigyosyoCD; }},
                               {QStringLiteral("社会資源ＣＤ"), [this] { return CSigenCD; }}},
                              {},
                              {TZXGuardedRows::KeyWhenSet(QStringLiteral("利用料金ＣＤ"), [this] { return CRyokinCD; })}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(
        ofSet(kItemTable), {ofSet(kTeikiTable), ofSet(kJyokenTable), ofSet(kTaisyoTable), ofSet(kCategoryTable)}));
}

TZBJigyoSanteiKoumoku* TZBJigyoRyokinUnyoSet::SanteiKoumoku(int Index) const
{
    return zx::zx_cast<TZBJigyoSanteiKoumoku>(JigyoSanteiKoumokuList->Items(Index));
}

TZBJigyoTeikisyori* TZBJigyoRyokinUnyoSet::Teikisyori(int Index) const
{
    return zx::zx_cast<TZBJigyoTeikisyori>(JigyoTeikiSyoriList->Items(Index));
}

TZBJigyoRyokinCategory* TZBJigyoRyokinUnyoSet::RyokinCategory(int Index) const
{
    return zx::zx_cast<TZBJigyoRyokinCategory>(JigyoRyokinCategoryList->Items(Index));
}

TZBJigyoSanteiKoumoku* TZBJigyoRyokinUnyoSet::FindSanteiKoumoku(int ACode, TDateTime ADate) const
{
    for (int i = 0; i < JigyoSanteiKoumokuList->Count(); ++i) {
        TZBJigyoSanteiKoumoku* item = SanteiKoumoku(i);
        if (numberOr(*item->SanteiCD, -1) == ACode && holds(*item->TekiyoKikan, ADate))
            return item;
    }
    return nullptr;
}

TZBJigyoTeikisyori* TZBJigyoRyokinUnyoSet::FindTeikisyori(int ACode) const
{
    for (int i = 0; i < JigyoTeikiSyoriList->Count(); ++i)
        if (numberOr(*Teikisyori(i)->TeikiCD, -1) == ACode)
            return Teikisyori(i);
    return nullptr;
}

TZBJigyoRyokinCategory* TZBJigyoRyokinUnyoSet::FindRyokinCategory(int ACategoryCD, int ARyokinCD) const
{
    for (int i = 0; i < JigyoRyokinCategoryList->Count(); ++i) {
        TZBJigyoRyokinCategory* link = RyokinCategory(i);
        if (numberOr(*link->CategoryCD, -1) == ACategoryCD && numberOr(*link->RiyoRyokinCD, -1) == ARyokinCD)
            return link;
    }
    return nullptr;
}

bool TZBJigyoRyokinUnyoSet::NextStoredCode(const QString& Table, const QString& Column, int First, int& Next)
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr
        || !Statement(QStringLiteral("select max(%1) as 最大値 from %2 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2")
                          .arg(Column, Table))
                .number(QStringLiteral("P1"), *CJigyosyoCD)
                .number(QStringLiteral("P2"), *CSigenCD)
                .open(*query))
        return false;
    const db::Field highest = query->field(QStringLiteral("最大値"));
    Next = highest.isNull() ? First : static_cast<int>(highest.asInteger()) + 1;
    query->close();
    return true;
}

int TZBJigyoRyokinUnyoSet::GetNextSanteiCD()
{
    int next = -1;
    return NextStoredCode(kItemTable, QStringLiteral("算定項目ＣＤ"), 9000, next) ? next : -1;
}

int TZBJigyoRyokinUnyoSet::GetNextTeikiCD()
{
    int next = -1;
    return NextStoredCode(kTeikiTable, QStringLiteral("定期処理ＣＤ"), 1, next) ? next : -1;
}

bool TZBJigyoRyokinUnyoSet::NumberNewCodes()
{
    if (CRyokinCD->IsNull() && CKihonBunruiCD->IsNull() && CSanteiKbn->IsNull()) {
        numberEmptyCodes(*JigyoSanteiKoumokuList, &TZBJigyoSanteiKoumoku::SanteiCD, 9000);
        numberEmptyCodes(*JigyoTeikiSyoriList, &TZBJigyoTeikisyori::TeikiCD, 1);
        return true;
    }
    // A part of the set only (one fee, classification or kind): the codes of the rest are
    // stored, not loaded, so new codes follow the highest stored for the office and
    // resource (and any higher one the list already gives).
    int nextItem = 0;
    int nextTeiki = 0;
    if (!NextStoredCode(kItemTable, QStringLiteral("算定項目ＣＤ"), 9000, nextItem)
        || !NextStoredCode(kTeikiTable, QStringLiteral("定期処理ＣＤ"), 1, nextTeiki))
        return false;
    for (int i = 0; i < JigyoSanteiKoumokuList->Count(); ++i)
        nextItem = std::max(nextItem, numberOr(*SanteiKoumoku(i)->SanteiCD, nextItem - 1) + 1);
    for (int i = 0; i < JigyoTeikiSyoriList->Count(); ++i)
        nextTeiki = std::max(nextTeiki, numberOr(*Teikisyori(i)->TeikiCD, nextTeiki - 1) + 1);
    for (int i = 0; i < JigyoSanteiKoumokuList->Count(); ++i)
        if (SanteiKoumoku(i)->SanteiCD->IsNull())
            SanteiKoumoku(i)->SanteiCD->SetNumber(nextItem++);
    for (int i = 0; i < JigyoTeikiSyoriList->Count(); ++i)
        if (Teikisyori(i)->TeikiCD->IsNull())
            Teikisyori(i)->TeikiCD->SetNumber(nextTeiki++);
    return true;
}

bool TZBJigyoRyokinUnyoSet::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Like the stored set's other readers, a failing list read is shown by the statement
    // object and leaves that list empty; the load itself has succeeded.
    LoadSanteiKoumoku(*query);
    if (LoadTeikisyori(*query))
        LoadTaisyosya(*query);
    if (CRyokinCD->IsNull())
        LoadCategories(*query);
    return true;
}

bool TZBJigyoRyokinUnyoSet::LoadSanteiKoumoku(db::Query& Query)
{
    StatementBuilder s;
    s.add(QStringLiteral("select distinct B.基本分類ＣＤ, A.*, B.単価, B.単価表示桁区分 from BASIC.M事業所算定項目 A, ")
          + kLatestFee + QStringLiteral(" B where A.事業所ＣＤ = :Jigyosyo and A.社会資源ＣＤ = :Sigen "
                                        "and A.事業所ＣＤ = B.事業所ＣＤ(+) and A.社会資源ＣＤ = B.社会資源ＣＤ(+) "
                                        "and A.利用料金ＣＤ = B.利用料金ＣＤ(+)"));
    s.integer(QStringLiteral("FJigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("FSigen"), CSigenCD->Number());
    s.integer(QStringLiteral("Jigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("Sigen"), CSigenCD->Number());
    if (!CKihonBunruiCD->IsNull()) {
        s.add(QStringLiteral("and B.基本分類ＣＤ = :Bunrui"));
        s.integer(QStringLiteral("Bunrui"), CKihonBunruiCD->Number());
    }
    if (!CSanteiKbn->IsNull()) {
        s.add(QStringLiteral("and A.算定区分 = :SanteiKbn"));
        s.text(QStringLiteral("SanteiKbn"), QString::number(CSanteiKbn->Number()));
    }
    if (!CRyokinCD->IsNull()) {
        s.add(QStringLiteral("and A.利用料金ＣＤ = :Ryokin"));
        s.integer(QStringLiteral("Ryokin"), CRyokinCD->Number());
    }
    s.add(numberOr(*COrder, 0) == 2 ? QStringLiteral("order by B.基本分類ＣＤ, A.事業所ＣＤ, A.社会資源ＣＤ, A.順位")
                                    : QStringLiteral("order by A.順位"));
    if (!s.build().open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        auto& item = *zx::zx_cast<TZBJigyoSanteiKoumoku>(JigyoSanteiKoumokuList->ZXAdd());
        readNumber(Query, QStringLiteral("算定項目ＣＤ"), *item.SanteiCD);
        recipients::readRange(Query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *item.TekiyoKikan);
        readText(Query, QStringLiteral("算定項目名"), *item.KoumokuName);
        readText(Query, QStringLiteral("算定項目略称１"), *item.KoumokuRyaku1);
        readText(Query, QStringLiteral("算定項目略称２"), *item.KoumokuRyaku2);
        readNumber(Query, QStringLiteral("利用料金ＣＤ"), *item.RiyoRyokinCD);
        readText(Query, QStringLiteral("備考"), *item.Biko);
        readList(Query, QStringLiteral("社会資源種類リスト"), *item.SigenSyuruiCDList);
        readText(Query, QStringLiteral("初回算定チェック"), *item.InitialCheck);
        readList(Query, QStringLiteral("特定入所負担段階条件"), *item.TokuNyusyoDankaiList);
        readText(Query, QStringLiteral("算定区分"), *item.SanteiKbn);
        readNumber(Query, QStringLiteral("KK事業所ＣＤ"), *item.KKJigyosyoCD);
        readNumber(Query, QStringLiteral("KK利用料金ＣＤ"), *item.KKRyokinCD);
        readTanka(Query, *item.V_Tanka);
        readText(Query, QStringLiteral("空床利用チェック"), *item.KusyoRiyoCheck);
        readList(Query, QStringLiteral("食事区分リスト"), *item.MealKbnList);
    }
    Query.close();
    return true;
}

bool TZBJigyoRyokinUnyoSet::LoadTeikisyori(db::Query& Query)
{
    StatementBuilder s;
    s.add(QStringLiteral("select distinct c.基本分類ＣＤ, A.*, B.居住環境区分条件, B.法人軽減対象, B.特定入所負担段階条件 as 条件負担段階, "
                         "B.利用者指定範囲, c.単価, c.単価表示桁区分 from BASIC.M事業所定期処理 A, BASIC.M事業所定期対象条件 B, ")
          + kLatestFee + QStringLiteral(" c where A.事業所ＣＤ = :Jigyosyo and A.社会資源ＣＤ = :Sigen "
                                        "and A.事業所ＣＤ = B.事業所ＣＤ and A.社会資源ＣＤ = B.社会資源ＣＤ "
                                        "and A.定期処理ＣＤ = B.定期処理ＣＤ "
                                        "and A.事業所ＣＤ = c.事業所ＣＤ(+) and A.社会資源ＣＤ = c.社会資源ＣＤ(+) "
                                        "and A.利用料金ＣＤ = c.利用料金ＣＤ(+)"));
    s.integer(QStringLiteral("FJigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("FSigen"), CSigenCD->Number());
    s.integer(QStringLiteral("Jigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("Sigen"), CSigenCD->Number());
    if (!CKihonBunruiCD->IsNull()) {
        s.add(QStringLiteral("and c.基本分類ＣＤ = :Bunrui"));
        s.integer(QStringLiteral("Bunrui"), CKihonBunruiCD->Number());
    }
    if (!CRyokinCD->IsNull()) {
        s.add(QStringLiteral("and A.利用料金ＣＤ = :Ryokin"));
        s.integer(QStringLiteral("Ryokin"), CRyokinCD->Number());
    }
    s.add(numberOr(*COrder, 0) == 2 ? QStringLiteral("order by c.基本分類ＣＤ, A.順位") : QStringLiteral("order by A.順位"));
    if (!s.build().open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        auto& teiki = *zx::zx_cast<TZBJigyoTeikisyori>(JigyoTeikiSyoriList->ZXAdd());
        readNumber(Query, QStringLiteral("定期処理ＣＤ"), *teiki.TeikiCD);
        readText(Query, QStringLiteral("定期処理名"), *teiki.TeikiName);
        recipients::readRange(Query, QStringLiteral("適用開始年月日"), QStringLiteral("適用終了年月日"), *teiki.TekiyoKikan);
        readList(Query, QStringLiteral("社会資源種類リスト"), *teiki.SigenSyuruiCDList);
        readNumber(Query, QStringLiteral("利用料金ＣＤ"), *teiki.RiyoRyokinCD);
        readText(Query, QStringLiteral("数量算定区分"), *teiki.SuryoSanteiKbn);
        readNumber(Query, QStringLiteral("固定数量"), *teiki.KoteiSuryo);
        readText(Query, QStringLiteral("数量_サービス実日数"), *teiki.Suryo_JituNissu);
        readText(Query, QStringLiteral("数量_外泊日数"), *teiki.Suryo_GaihakuNissu);
        readText(Query, QStringLiteral("数量_補足食費控除"), *teiki.Suryo_TokuSyokuhiNissugen);
        readText(Query, QStringLiteral("数量_補足居住費控除"), *teiki.Suryo_TokuKyojyuNissugen);
        readText(Query, QStringLiteral("単価_按分方法"), *teiki.TankaAnbun);
        readText(Query, QStringLiteral("単価_端数処理方法"), *teiki.HasusyoriKubun);
        readText(Query, QStringLiteral("使用区分"), *teiki.SiyoKbn);
        readText(Query, QStringLiteral("備考"), *teiki.Biko);
        readText(Query, QStringLiteral("定期処理種別"), *teiki.TeikiSyubetu);
        readText(Query, QStringLiteral("算定数量取得方法"), *teiki.SanteiSuryoSyutokuHoho);
        readTanka(Query, *teiki.V_Tanka);
        TZBJigyoTeikiJyoken& jyoken = *teiki.JigyoTeikiJyoken;
        readList(Query, QStringLiteral("居住環境区分条件"), *jyoken.KyojyuKankyoKbnList);
        readText(Query, QStringLiteral("法人軽減対象"), *jyoken.HoujinKeigen);
        readList(Query, QStringLiteral("条件負担段階"), *jyoken.TokuNyusyoDankaiList);
        readText(Query, QStringLiteral("利用者指定範囲"), *jyoken.RiyosyaSiteiHani);
    }
    Query.close();
    return true;
}

bool TZBJigyoRyokinUnyoSet::LoadTaisyosya(db::Query& Query)
{
    StatementBuilder s;
    s.add(QStringLiteral("select A.定期処理ＣＤ, A.ＩＤ番号, A.適用区分, A.適用開始年月日, A.適用終了年月日, "
                         "B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ, B.性別 "
                         "from BASIC.M事業所定期対象者 A, BASIC.要介護者マスタ B where A.ＩＤ番号 = B.ＩＤ番号 "
                         "and A.事業所ＣＤ = :Jigyosyo and A.社会資源ＣＤ = :Sigen"));
    s.integer(QStringLiteral("Jigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("Sigen"), CSigenCD->Number());
    if (!CRyokinCD->IsNull()) {
        s.add(QStringLiteral("and A.利用料金ＣＤ = :Ryokin"));
        s.integer(QStringLiteral("Ryokin"), CRyokinCD->Number());
    }
    s.add(QStringLiteral("order by rtrim(B.氏名姓カナ), rtrim(B.氏名名カナ)"));
    if (!s.build().open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        TZBJigyoTeikisyori* teiki =
            FindTeikisyori(static_cast<int>(Query.field(QStringLiteral("定期処理ＣＤ")).asInteger()));
        if (teiki == nullptr || !teiki->JigyoTeikiJyoken->OnlyDesignated())
            continue;
        auto& person = *zx::zx_cast<TZBJigyoTeikiTaisyosya>(teiki->JigyoTeikiJyoken->TaisyousyaList->ZXAdd());
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(Query.field(QStringLiteral("ＩＤ番号")).asText().trimmed());
        TZXPersonName& name = *person.PersonName();
        name.SetSei(Query.field(QStringLiteral("氏名姓")).asText().trimmed());
        name.SetMei(Query.field(QStringLiteral("氏名名")).asText().trimmed());
        name.SetSeiKana(Query.field(QStringLiteral("氏名姓カナ")).asText().trimmed());
        name.SetMeiKana(Query.field(QStringLiteral("氏名名カナ")).asText().trimmed());
        readText(Query, QStringLiteral("性別"), *person.SeibetuCD());
        readText(Query, QStringLiteral("適用区分"), *person.TekiyoKbn);
        recipients::readRange(Query, QStringLiteral("適用開始年月日"), QStringLiteral("適用終了年月日"), *person.TekiyoKikan);
    }
    Query.close();
    return true;
}

bool TZBJigyoRyokinUnyoSet::LoadCategories(db::Query& Query)
{
    // The fee's versions collapse into one row per charge kind.
    if (!Statement(QStringLiteral(
                       "select A.事業所ＣＤ, A.社会資源ＣＤ, A.カテゴリＣＤ, A.グループＣＤ, A.利用料金ＣＤ, A.符号区分, "
                       "A.保険対象区分, A.対象公費ＣＤ, A.順位, B.利用料金種別, A.消費税対象 "
                       "from BASIC.M事業所料金カテゴリ A, BASIC.M事業所利用料金 B "
                       "where A.事業所ＣＤ = :P1 and A.社会資源ＣＤ = :P2 and A.事業所ＣＤ = B.事業所ＣＤ(+) "
                       "and A.社会資源ＣＤ = B.社会資源ＣＤ(+) and A.利用料金ＣＤ = B.利用料金ＣＤ(+) "
                       "group by A.事業所ＣＤ, A.社会資源ＣＤ, A.カテゴリＣＤ, A.グループＣＤ, A.利用料金ＣＤ, A.符号区分, "
                       "A.保険対象区分, A.対象公費ＣＤ, A.順位, B.利用料金種別, A.消費税対象 order by A.順位"))
             .number(QStringLiteral("P1"), *CJigyosyoCD)
             .number(QStringLiteral("P2"), *CSigenCD)
             .open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        auto& link = *zx::zx_cast<TZBJigyoRyokinCategory>(JigyoRyokinCategoryList->ZXAdd());
        readNumber(Query, QStringLiteral("利用料金ＣＤ"), *link.RiyoRyokinCD);
        readNumber(Query, QStringLiteral("カテゴリＣＤ"), *link.CategoryCD);
        readNumber(Query, QStringLiteral("グループＣＤ"), *link.GroupCD);
        readText(Query, QStringLiteral("利用料金種別"), *link.V_RyokinSyubetu);
        readText(Query, QStringLiteral("符号区分"), *link.FugoKbn);
        readText(Query, QStringLiteral("保険対象区分"), *link.HoeknTaisyoKbn);
        readText(Query, QStringLiteral("対象公費ＣＤ"), *link.KohiFutanCD);
        readText(Query, QStringLiteral("消費税対象"), *link.SyohizeiTaisyo);
    }
    Query.close();
    return true;
}

namespace {

Statement deleteOf(const TZBJigyoRyokinUnyoSet& set, const QString& ATable)
{
    // The rows the load reads, no more: a set loaded for one fee, one basic classification
    // or one calculation kind leaves the office's other rows alone. The category links
    // are read whole (and left alone for one fee), so they are deleted whole.
    const bool byFee = !set.CRyokinCD->IsNull() && ATable != kCategoryTable;
    const bool byClass = !set.CKihonBunruiCD->IsNull() && ATable != kCategoryTable;
    const bool byKind = !set.CSanteiKbn->IsNull() && ATable == kItemTable;
    QString sql = QStringLiteral("delete from %1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2").arg(ATable);
    if (byFee)
        sql += QStringLiteral(" and 利用料金ＣＤ = :Ryokin");
    if (byClass)
        // The fees whose latest version has the classification, as the load joins them.
        sql += QStringLiteral(" and 利用料金ＣＤ in (select F.利用料金ＣＤ from BASIC.M事業所利用料金 F "
                              "where F.事業所ＣＤ = :FJigyosyo and F.社会資源ＣＤ = :FSigen and F.基本分類ＣＤ = :Bunrui "
                              "and F.適用開始年月日 = (select max(G.適用開始年月日) from BASIC.M事業所利用料金 G "
                              "where G.事業所ＣＤ = F.事業所ＣＤ and G.社会資源ＣＤ = F.社会資源ＣＤ "
                              "and G.利用料金ＣＤ = F.利用料金ＣＤ))");
    if (byKind)
        sql += QStringLiteral(" and 算定区分 = :SanteiKbn");
    Statement statement(sql);
    statement.number(QStringLiteral("P1"), *set.CJigyosyoCD).number(QStringLiteral("P2"), *set.CSigenCD);
    if (byFee)
        statement.number(QStringLiteral("Ryokin"), *set.CRyokinCD);
    if (byClass)
        statement.number(QStringLiteral("FJigyosyo"), *set.CJigyosyoCD)
            .number(QStringLiteral("FSigen"), *set.CSigenCD)
            .number(QStringLiteral("Bunrui"), *set.CKihonBunruiCD);
    if (byKind)
        statement.text(QStringLiteral("SanteiKbn"), QString::number(set.CSanteiKbn->Number()));
    return statement;
}

} // namespace

bool TZBJigyoRyokinUnyoSet::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    QStringList tables{kItemTable, kTeikiTable, kJyokenTable, kTaisyoTable};
    if (CRyokinCD->IsNull())
        tables << kCategoryTable;
    for (const QString& table : tables)
        if (!deleteOf(*this, table).execute(*query))
            return false;
    return true;
}

bool TZBJigyoRyokinUnyoSet::SaveToDB()
{
    if (CJigyosyoCD->IsNull() || CSigenCD->IsNull())
        return false;
    if (!NumberNewCodes())
        return false;
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const auto keyed = [this](const QString& table) {
        RowInsert row(table);
        row.number(QStringLiteral("事業所ＣＤ"), *CJigyosyoCD).number(QStringLiteral("社会資源ＣＤ"), *CSigenCD);
        return row;
    };

    for (int i = 0; i < JigyoSanteiKoumokuList->Count(); ++i) {
        const TZBJigyoSanteiKoumoku& item = *SanteiKoumoku(i);
        if (!keyed(kItemTable)
                 .number(QStringLiteral("算定項目ＣＤ"), *item.SanteiCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *item.TekiyoKikan)
                 .text(QStringLiteral("算定項目名"), item.KoumokuName->Text())
                 .text(QStringLiteral("算定項目略称１"), item.KoumokuRyaku1->Text())
                 .text(QStringLiteral("算定項目略称２"), item.KoumokuRyaku2->Text())
                 .number(QStringLiteral("利用料金ＣＤ"), *item.RiyoRyokinCD)
                 .text(QStringLiteral("備考"), item.Biko->Text())
                 .integer(QStringLiteral("順位"), i + 1)
                 .text(QStringLiteral("社会資源種類リスト"), item.SigenSyuruiCDList->CommaText())
                 .text(QStringLiteral("初回算定チェック"), item.InitialCheck->Text())
                 .text(QStringLiteral("特定入所負担段階条件"), item.TokuNyusyoDankaiList->CommaText())
                 .text(QStringLiteral("算定区分"), item.SanteiKbn->Text())
                 .number(QStringLiteral("KK事業所ＣＤ"), *item.KKJigyosyoCD)
                 .number(QStringLiteral("KK利用料金ＣＤ"), *item.KKRyokinCD)
                 .text(QStringLiteral("空床利用チェック"), item.KusyoRiyoCheck->Text())
                 .text(QStringLiteral("食事区分リスト"), item.MealKbnList->CommaText())
                 .execute(*query))
            return false;
    }

    for (int i = 0; i < JigyoTeikiSyoriList->Count(); ++i) {
        const TZBJigyoTeikisyori& teiki = *Teikisyori(i);
        RowInsert row = keyed(kTeikiTable);
        row.number(QStringLiteral("定期処理ＣＤ"), *teiki.TeikiCD)
            .range(QStringLiteral("適用開始年月日"), QStringLiteral("適用終了年月日"), *teiki.TekiyoKikan)
            .text(QStringLiteral("定期処理名"), teiki.TeikiName->Text())
            .number(QStringLiteral("利用料金ＣＤ"), *teiki.RiyoRyokinCD)
            .text(QStringLiteral("数量算定区分"), teiki.SuryoSanteiKbn->Text());
        if (teiki.SuryoSanteiKbn->Text() == QLatin1String("2"))
            row.number(QStringLiteral("固定数量"), *teiki.KoteiSuryo);
        else
            row.null(QStringLiteral("固定数量"));
        row.text(QStringLiteral("数量_サービス実日数"), teiki.Suryo_JituNissu->Text())
            .text(QStringLiteral("数量_外泊日数"), teiki.Suryo_GaihakuNissu->Text())
            .text(QStringLiteral("数量_補足食費控除"), teiki.Suryo_TokuSyokuhiNissugen->Text())
            .text(QStringLiteral("数量_補足居住費控除"), teiki.Suryo_TokuKyojyuNissugen->Text())
            .text(QStringLiteral("単価_按分方法"), teiki.TankaAnbun->Text())
            .text(QStringLiteral("単価_端数処理方法"), teiki.HasusyoriKubun->Text())
            .text(QStringLiteral("使用区分"), teiki.SiyoKbn->Text())
            .text(QStringLiteral("備考"), teiki.Biko->Text())
            .text(QStringLiteral("社会資源種類リスト"), teiki.SigenSyuruiCDList->CommaText())
            .text(QStringLiteral("定期処理種別"), teiki.TeikiSyubetu->Text())
            .text(QStringLiteral("算定数量取得方法"), teiki.SanteiSuryoSyutokuHoho->Text())
            .integer(QStringLiteral("順位"), i + 1);
        if (!row.execute(*query))
            return false;

        const TZBJigyoTeikiJyoken& jyoken = *teiki.JigyoTeikiJyoken;
        if (!keyed(kJyokenTable)
                 .number(QStringLiteral("定期処理ＣＤ"), *teiki.TeikiCD)
                 .text(QStringLiteral("居住環境区分条件"), jyoken.KyojyuKankyoKbnList->CommaText())
                 .text(QStringLiteral("法人軽減対象"), jyoken.HoujinKeigen->Text())
                 .text(QStringLiteral("特定入所負担段階条件"), jyoken.TokuNyusyoDankaiList->CommaText())
                 .text(QStringLiteral("利用者指定範囲"), jyoken.RiyosyaSiteiHani->Text())
                 .number(QStringLiteral("利用料金ＣＤ"), *teiki.RiyoRyokinCD)
                 .execute(*query))
            return false;
        if (!jyoken.OnlyDesignated())
            continue;
        for (int p = 0; p < jyoken.TaisyousyaList->Count(); ++p) {
            TZBJigyoTeikiTaisyosya& person = *jyoken.Taisyosya(p);
            if (person.TekiyoKikan->FrDate()->IsNull())
                person.TekiyoKikan->FrDate()->Assign(teiki.TekiyoKikan->FrDate());
            if (!keyed(kTaisyoTable)
                     .number(QStringLiteral("定期処理ＣＤ"), *teiki.TeikiCD)
                     .text(QStringLiteral("ＩＤ番号"), recipients::storedId(person))
                     .number(QStringLiteral("利用料金ＣＤ"), *teiki.RiyoRyokinCD)
                     .text(QStringLiteral("適用区分"), person.TekiyoKbn->Text())
                     .range(QStringLiteral("適用開始年月日"), QStringLiteral("適用終了年月日"), *person.TekiyoKikan)
                     .execute(*query))
                return false;
        }
    }

    if (!CRyokinCD->IsNull())
        return true;
    for (int i = 0; i < JigyoRyokinCategoryList->Count(); ++i) {
        const TZBJigyoRyokinCategory& link = *RyokinCategory(i);
        if (!keyed(kCategoryTable)
                 .number(QStringLiteral("利用料金ＣＤ"), *link.RiyoRyokinCD)
                 .number(QStringLiteral("カテゴリＣＤ"), *link.CategoryCD)
                 .number(QStringLiteral("グループＣＤ"), *link.GroupCD)
                 .integer(QStringLiteral("順位"), i + 1)
                 .text(QStringLiteral("符号区分"), link.FugoKbn->Text())
                 .text(QStringLiteral("保険対象区分"), link.HoeknTaisyoKbn->Text())
                 .text(QStringLiteral("対象公費ＣＤ"), link.KohiFutanCD->Text())
                 .text(QStringLiteral("消費税対象"), link.SyohizeiTaisyo->Text())
                 .execute(*query))
            return false;
    }
    return true;
}
