#include "framework/business/providers/ZBProviderListViews.h"

#include "framework/core/ZXRoutine.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDate>

ZX_REGISTER_CLASS(TZBJigyosyaMListView, TZXBasic,
                  zx::publish(QStringLiteral("_JigyosyaList"), &TZBJigyosyaMListView::JigyosyaList))
ZX_REGISTER_CLASS(TZBJigyosyoMListView, TZXBasic,
                  zx::publish(QStringLiteral("_JigyosyoList"), &TZBJigyosyoMListView::JigyosyoList))
ZX_REGISTER_CLASS(TZBSvcKikanMListView, TZXBasic,
                  zx::publish(QStringLiteral("_SvcKikanList"), &TZBSvcKikanMListView::SvcKikanList))

namespace {

using namespace providers;

// The ordering term that lists the ministry's social resources first.
const QString kNationalFirst = QStringLiteral("decode(b.厚生省制定有無, '有', 1, 2)");

// "and (upper(column) like upper(:K0) ... )": every keyword of the text must occur in the
// column text; the keywords are bound, matched literally.
void addKeywords(StatementBuilder& s, const QString& column, const QString& keywords)
{
    const QStringList words = ZXR().SKeywordToCommaText(keywords).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList conditions;
    for (int index = 0; index < words.size(); ++index) {
        const QString name = QStringLiteral("Kw%1").arg(index);
        conditions << QStringLiteral("upper(%1) like upper(:%2) escape '!'").arg(column, name);
        s.text(name, QLatin1Char('%') + recipients::literalLikeText(words[index]) + QLatin1Char('%'));
    }
    if (!conditions.isEmpty())
        s.add(QStringLiteral("and (") + conditions.join(QStringLiteral(" and ")) + QLatin1Char(')'));
}

// "and column like :name" with the text matched literally where it occurs (or, as a
// prefix, at the start).
void addContains(StatementBuilder& s, const QString& column, const QString& name, const QString& text, bool prefix)
{
    s.add(QStringLiteral("and %1 like :%2 escape '!'").arg(column, name));
    s.text(name, (prefix ? QString() : QStringLiteral("%")) + recipients::literalLikeText(text) + QLatin1Char('%'));
}

} // namespace

// ---- Operators

TZBJigyosyaMListView::TZBJigyosyaMListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBJigyosyaM* TZBJigyosyaMListView::Jigyosya(int Index) const
{
    return zx::zx_cast<TZBJigyosyaM>(JigyosyaList->Items(Index));
}

bool TZBJigyosyaMListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder s;
    s.add(QStringLiteral("select * from BASIC.事業者マスタ where 1 = 1"));
    if (!CSearchKeyWord->IsNull())
        addKeywords(s, QStringLiteral("事業者名 || 事業者名カナ"), CSearchKeyWord->Text());
    s.add(QStringLiteral("order by 事業者区分, 法人種別ＣＤ, 事業者名カナ, 事業者ＣＤ"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* jigyosya = zx::zx_cast<TZBJigyosyaM>(JigyosyaList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("事業者ＣＤ"), *jigyosya->JigyosyaCD);
        recipients::readNumber(*query, QStringLiteral("法人種別ＣＤ"), *jigyosya->CorpType());
        recipients::readText(*query, QStringLiteral("事業者名"), *jigyosya->CorpName());
        recipients::readText(*query, QStringLiteral("事業者区分"), *jigyosya->JigyosyaKbn);
        readAccountLevels(*query, *jigyosya->OldJigyoInfo);
    }
    query->close();
    return true;
}

// ---- Offices

TZBJigyosyoMListView::TZBJigyosyoMListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBJigyosyoM* TZBJigyosyoMListView::Jigyosyo(int Index) const
{
    return zx::zx_cast<TZBJigyosyoM>(JigyosyoList->Items(Index));
}

TZBJigyosyoM* TZBJigyosyoMListView::FindJigyosyo(int AJigyosyoCD) const
{
    for (int index = 0; index < JigyosyoList->Count(); ++index) {
        TZBJigyosyoM* office = Jigyosyo(index);
        if (!office->JigyosyoCD->IsNull() && office->JigyosyoCD->Number() == AJigyosyoCD)
            return office;
    }
    return nullptr;
}

bool TZBJigyosyoMListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (CKijunDate->IsNull())
        CKijunDate->SetDate(rtl::fromQDate(QDate::currentDate()));
    const bool byResource = !CSigenCD->IsNull() || !CHknKyufuKbn->IsNull() || !CSvcSyuruiCD->IsNull();

    StatementBuilder s;
    s.add(QStringLiteral("select a.事業所ＣＤ, a.事業所名, a.郵便番号, a.ＴＥＬ, a.ＦＡＸ, a.代表者, a.住所１, a.住所２, "
                         "a.他自区分, a.請求対象区分, a.事業所番号, a.WAMNET取込年月日, a.WAMNET異動年月日, "
                         "a.WAMNET取込事業所番号, a.委託請求実行有無, a.そよ箱連携有無, a.そよ箱拠点ID, a.そよ箱ログインID, "
                         "a.そよ箱パスワード"));
    if (byResource)
        s.add(QStringLiteral(", b.保険給付区分 as KYUFU_KBN from BASIC.事業所マスタ a, (select distinct s.社会資源ＣＤ, "
                             "s.事業所ＣＤ, r.保険給付区分, r.サービス種類コード from BASIC.サービス機関 s, "
                             "BASIC.社会資源マスタ r where s.社会資源ＣＤ = r.社会資源ＣＤ) b "
                             "where a.事業所ＣＤ = b.事業所ＣＤ"));
    else
        s.add(QStringLiteral("from BASIC.事業所マスタ a where 1 = 1"));
    if (!CJiTaKbn->IsNull()) {
        s.add(QStringLiteral("and a.他自区分 = :JiTaKbn"));
        s.text(QStringLiteral("JiTaKbn"), CJiTaKbn->Text());
    }
    if (!CJigyosyoNum->IsNull())
        addContains(s, QStringLiteral("a.事業所番号"), QStringLiteral("Num"), CJigyosyoNum->Text(), true);
    if (!CJigyosyoNameKana->IsNull())
        addContains(s, QStringLiteral("a.事業所名カナ"), QStringLiteral("Kana"), CJigyosyoNameKana->Text(), false);
    if (!CJigyosyoName->IsNull())
        addContains(s, QStringLiteral("a.事業所名"), QStringLiteral("Name"), CJigyosyoName->Text(), false);
    if (!CAddress->IsNull())
        addContains(s, QStringLiteral("rtrim(a.住所１) || rtrim(a.住所２)"), QStringLiteral("Address"), CAddress->Text(),
                    false);
    if (!CSigenCD->IsNull()) {
        s.add(QStringLiteral("and b.社会資源ＣＤ = :SigenCD"));
        s.integer(QStringLiteral("SigenCD"), recipients::integerOf(CSigenCD->Text()));
    }
    if (!CSvcSyuruiCD->IsNull()) {
        s.add(QStringLiteral("and b.サービス種類コード = :SyuruiCD"));
        s.text(QStringLiteral("SyuruiCD"), CSvcSyuruiCD->Text());
    }
    const auto hasResourceWith = [&s](const QString& column, const QString& name, const QString& value) {
        s.add(QStringLiteral("and exists (select 1 from BASIC.サービス機関 s, BASIC.社会資源マスタ r where "
                             "s.事業所ＣＤ = a.事業所ＣＤ and s.社会資源ＣＤ = r.社会資源ＣＤ and r.%1 = :%2)")
                  .arg(column, name));
        s.text(name, value);
    };
    if (!CServiceBunruiKbn->IsNull())
        hasResourceWith(QStringLiteral("サービス分類区分"), QStringLiteral("Bunrui"), CServiceBunruiKbn->Text());
    if (!CSeidoKbn->IsNull())
        hasResourceWith(QStringLiteral("制度区分"), QStringLiteral("Seido"), CSeidoKbn->Text());
    if (!CJigyosyaCD->IsNull()) {
        s.add(QStringLiteral("and a.事業者ＣＤ = :JigyosyaCD"));
        s.integer(QStringLiteral("JigyosyaCD"), CJigyosyaCD->Number());
    }
    const QString order = CHyojijun->Text();
    if (order == QStringLiteral("2"))
        s.add(QStringLiteral("order by a.他自区分, a.事業所名カナ, a.事業所名, a.事業所番号, a.作成日時"));
    else if (order == QStringLiteral("3"))
        s.add(QStringLiteral("order by a.他自区分, a.作成日時 desc, a.事業所名, a.事業所番号"));
    else if (order == QStringLiteral("6"))
        s.add(QStringLiteral("order by a.他自区分, a.事業所名, a.事業所番号, a.作成日時"));
    else
        s.add(QStringLiteral("order by a.他自区分, a.事業所番号, a.事業所名, a.作成日時"));
    if (!s.build().open(*query))
        return false;

    const QString kyufu = CHknKyufuKbn->Text();
    for (; !query->eof(); query->next()) {
        const int code = static_cast<int>(query->field(QStringLiteral("事業所ＣＤ")).asInteger());
        if (!kyufu.isEmpty()) {
            // An office comes once per run of its consecutive rows of that category.
            const int last = JigyosyoList->Count() - 1;
            if (last >= 0 && Jigyosyo(last)->JigyosyoCD->Number() == code)
                continue;
            if (query->field(QStringLiteral("KYUFU_KBN")).asText() != kyufu)
                continue;
        }
        auto* office = zx::zx_cast<TZBJigyosyoM>(JigyosyoList->ZXAdd());
        office->JigyosyoCD->SetNumber(code);
        recipients::readText(*query, QStringLiteral("事業所名"), *office->CorpName());
        recipients::readYubin(*query, QStringLiteral("郵便番号"), *office->Yubin());
        recipients::readTel(*query, QStringLiteral("ＴＥＬ"), *office->Tel());
        recipients::readTel(*query, QStringLiteral("ＦＡＸ"), *office->Fax());
        recipients::readText(*query, QStringLiteral("代表者"), *office->Daihyo());
        office->Address()->SetAddress1(query->field(QStringLiteral("住所１")).asText());
        office->Address()->SetAddress2(query->field(QStringLiteral("住所２")).asText());
        recipients::readText(*query, QStringLiteral("他自区分"), *office->JiTaKbn);
        recipients::readText(*query, QStringLiteral("請求対象区分"), *office->SeikyuTaisyoKbn);
        office->JigyosyoNum->SetText(heldOfficeNumber(query->field(QStringLiteral("事業所番号")).asText()));
        recipients::readDate(*query, QStringLiteral("WAMNET取込年月日"), *office->WamNetTorikomiDate);
        recipients::readDate(*query, QStringLiteral("WAMNET異動年月日"), *office->WamNetIdoDate);
        recipients::readText(*query, QStringLiteral("WAMNET取込事業所番号"), *office->WamNetJigyosyoNo);
        office->SoyobakoLink->SetValue(flagOf(*query, QStringLiteral("そよ箱連携有無")));
        office->ItakuSeikyuExec->SetValue(flagOf(*query, QStringLiteral("委託請求実行有無")));
        recipients::readText(*query, QStringLiteral("そよ箱拠点ID"), *office->SoyobakoOfficeID);
        recipients::readText(*query, QStringLiteral("そよ箱ログインID"), *office->SoyobakoLoginID);
        recipients::readText(*query, QStringLiteral("そよ箱パスワード"), *office->SoyobakoPassword);
    }
    query->close();

    // The regional category whose period holds the reference date; of two such rows of
    // one office the last one read stays.
    if (!Statement(QStringLiteral("select * from BASIC.M事業所体制設備 where 体制設備区分ＣＤ = :Kbn "
                                  "and 適用開始日 <= :Kijun1 and (適用終了日 is null or 適用終了日 >= :Kijun2) "
                                  "order by 事業所ＣＤ, 異動履歴ＮＯ"))
             .integer(QStringLiteral("Kbn"), kTikiKbnCategory)
             .date(QStringLiteral("Kijun1"), *CKijunDate)
             .date(QStringLiteral("Kijun2"), *CKijunDate)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        TZBJigyosyoM* office = FindJigyosyo(static_cast<int>(query->field(QStringLiteral("事業所ＣＤ")).asInteger()));
        if (office == nullptr)
            continue;
        recipients::readNumber(*query, QStringLiteral("体制設備ＣＤ"), *office->V_TikiKbn);
        recipients::readNumber(*query, QStringLiteral("異動履歴ＮＯ"), *office->V_TikiKbn_IdoRirekiNO);
        recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"),
                              *office->V_TikiKbn_DateRange);
    }
    query->close();
    return true;
}

// ---- Service organisations

TZBSvcKikanMListView::TZBSvcKikanMListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSvcKikanM* TZBSvcKikanMListView::SvcKikan(int Index) const
{
    return zx::zx_cast<TZBSvcKikanM>(SvcKikanList->Items(Index));
}

bool TZBSvcKikanMListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder s;
    s.add(QStringLiteral("select a.サービス機関ＣＤ, a.社会資源ＣＤ, a.サービス機関名, a.サービス機関名カナ, a.機関名印刷用, "
                         "a.事業所ＣＤ, a.郵便番号, a.ＴＥＬ, a.ＦＡＸ, a.代表者, a.住所１, a.住所２, "
                         "b.サービス種類コード as SYURUI_CD, c.事業所名, a.施設等区分ＣＤ, a.人員配置区分ＣＤ, "
                         "a.WAMNET取込年月日, a.WAMNET異動年月日, a.WAMNET取込事業所番号, a.サービス機関略称, "
                         "a.利用票時間非表示有無, a.他システム連動有無, a.表示優先順位, c.他自区分, b.制度区分 "
                         "from BASIC.サービス機関 a, BASIC.社会資源マスタ b, BASIC.事業所マスタ c "
                         "where a.社会資源ＣＤ = b.社会資源ＣＤ and a.事業所ＣＤ = c.事業所ＣＤ"));
    if (CSvcKikanList->Count() > 0)
        s.integerIn(QStringLiteral("a.サービス機関ＣＤ"), QStringLiteral("Kikan"), CSvcKikanList->Strings());
    if (!CJigyosyoCD->IsNull()) {
        s.add(QStringLiteral("and a.事業所ＣＤ = :JigyosyoCD"));
        s.integer(QStringLiteral("JigyosyoCD"), CJigyosyoCD->Number());
    }
    if (!CSigenCD->IsNull()) {
        s.add(QStringLiteral("and a.社会資源ＣＤ = :SigenCD"));
        s.integer(QStringLiteral("SigenCD"), CSigenCD->Number());
    }
    const struct {
        const TZXText* filter;
        const char* condition;
        const char* name;
    } texts[] = {{CJiTaKbn, "and c.他自区分 = :JiTaKbn", "JiTaKbn"},
                 {CServiceBunruiKbn, "and b.サービス分類区分 = :Bunrui", "Bunrui"},
                 {CHokenKbn, "and b.保険給付区分 = :HokenKbn", "HokenKbn"},
                 {CSeidoKbn, "and b.制度区分 = :Seido", "Seido"}};
    for (const auto& text : texts) {
        if (text.filter->IsNull())
            continue;
        s.add(QString::fromUtf8(text.condition));
        s.text(QString::fromUtf8(text.name), text.filter->Text());
    }
    if (CSigenCDList->Count() > 0)
        s.integerIn(QStringLiteral("a.社会資源ＣＤ"), QStringLiteral("Sigen"), CSigenCDList->Strings());
    if (!CSearchKeyWord->IsNull())
        addKeywords(s, QStringLiteral("a.サービス機関名 || a.サービス機関名カナ || a.住所１ || a.住所２ || c.事業所番号"),
                    CSearchKeyWord->Text());

    const QString office = QStringLiteral("c.事業所番号, c.事業所名カナ, c.事業所名, c.作成日時");
    const QString resource = kNationalFirst + QStringLiteral(", b.サービス種類コード, b.社会資源ＣＤ, a.サービス機関名カナ");
    const QString order = CHyojijun->Text();
    QString terms;
    if (order == QStringLiteral("1"))
        terms = office + QStringLiteral(", ") + resource;
    else if (order == QStringLiteral("2"))
        terms = QStringLiteral("c.事業所名カナ, c.事業所名, c.事業所番号, c.作成日時, ") + resource;
    else if (order == QStringLiteral("3"))
        terms = QStringLiteral("c.作成日時, c.事業所名カナ, c.事業所名, c.事業所番号, ") + resource;
    else if (order == QStringLiteral("4"))
        terms = QStringLiteral("a.サービス機関名カナ, ") + kNationalFirst +
                QStringLiteral(", b.サービス種類コード, b.社会資源ＣＤ, ") + office;
    else if (order == QStringLiteral("6"))
        terms = QStringLiteral("c.事業所名, c.事業所名カナ, c.事業所番号, c.作成日時, ") + resource;
    else if (order == QStringLiteral("7"))
        terms = QStringLiteral("c.他自区分, ") + kNationalFirst +
                QStringLiteral(", b.制度区分, b.サービス種類コード, b.社会資源ＣＤ, a.サービス機関名カナ, ") + office;
    else
        terms = QStringLiteral("c.他自区分, ") + resource + QStringLiteral(", ") + office;
    s.add(QStringLiteral("order by a.表示優先順位, ") + terms);
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* kikan = zx::zx_cast<TZBSvcKikanM>(SvcKikanList->ZXAdd());
        using recipients::readNumber;
        using recipients::readText;
        readNumber(*query, QStringLiteral("サービス機関ＣＤ"), *kikan->SvcKikanCD);
        readNumber(*query, QStringLiteral("社会資源ＣＤ"), *kikan->SigenCD);
        readText(*query, QStringLiteral("SYURUI_CD"), *kikan->SyuruiCD);
        readNumber(*query, QStringLiteral("事業所ＣＤ"), *kikan->JigyosyoCD);
        readText(*query, QStringLiteral("事業所名"), *kikan->V_JigyosyoName);
        recipients::readYubin(*query, QStringLiteral("郵便番号"), *kikan->Yubin());
        recipients::readTel(*query, QStringLiteral("ＴＥＬ"), *kikan->Tel());
        recipients::readTel(*query, QStringLiteral("ＦＡＸ"), *kikan->Fax());
        readText(*query, QStringLiteral("代表者"), *kikan->Daihyo());
        kikan->Address()->SetAddress1(query->field(QStringLiteral("住所１")).asText());
        kikan->Address()->SetAddress2(query->field(QStringLiteral("住所２")).asText());
        readNumber(*query, QStringLiteral("施設等区分ＣＤ"), *kikan->SisetuToKbnCD);
        readNumber(*query, QStringLiteral("人員配置区分ＣＤ"), *kikan->JininHaitiKbnCD);
        readText(*query, QStringLiteral("機関名印刷用"), *kikan->KikanNamePrint);
        const QString name = query->field(QStringLiteral("サービス機関名")).asText();
        kikan->SvcKikanName->SetText(name);
        kikan->CorpName()->SetText(CAddCode->Value() ? name + QStringLiteral(": ") + kikan->SyuruiCD->Text() : name);
        recipients::readDate(*query, QStringLiteral("WAMNET取込年月日"), *kikan->WamNetTorikomiDate);
        recipients::readDate(*query, QStringLiteral("WAMNET異動年月日"), *kikan->WamNetIdoDate);
        readText(*query, QStringLiteral("WAMNET取込事業所番号"), *kikan->WamNetJigyosyoNo);
        readText(*query, QStringLiteral("サービス機関略称"), *kikan->KikanNameRyaku);
        kikan->RiyohyoIsNotTimeDisp->SetValue(flagOf(*query, QStringLiteral("利用票時間非表示有無")));
        kikan->IsLinkDataExec->SetValue(flagOf(*query, QStringLiteral("他システム連動有無")));
        readNumber(*query, QStringLiteral("表示優先順位"), *kikan->DispYusenJyuni);
        readText(*query, QStringLiteral("他自区分"), *kikan->V_JiTaKbn);
        readText(*query, QStringLiteral("制度区分"), *kikan->V_SeidoKbn);
    }
    query->close();
    return true;
}
