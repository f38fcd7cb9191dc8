#include "framework/business/recipients/ZBRiyoJyokyo.h"

#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBRiyoJyokyo, TZXBasic)
ZX_REGISTER_CLASS(TZBShippeiJyoukyou, TZXBasic)

TZBRiyoJyokyo::TZBRiyoJyokyo(TObject* AOwner) : TZXBasic(AOwner)
{
    TantosyaCD->SetSyokuinID(-1);
}

TZBShippeiJyoukyou::TZBShippeiJyoukyou(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(SeqNO, atCreating);
}

namespace recipients {

namespace {

// Social resources above this code are services outside the insurance.
constexpr qint64 kLastInsuredResource = 5000;

TZXList* usageListOf(const UsageLists& lists, qint64 resource, const QString& category)
{
    if (resource > kLastInsuredResource)
        return lists.nonInsured;
    if (category == QStringLiteral("1"))
        return lists.support;
    if (category == QStringLiteral("2"))
        return lists.home;
    if (category == QStringLiteral("3"))
        return lists.facility;
    return nullptr;
}

} // namespace

bool loadUsage(db::Query& query, const QString& storedId, bool byStartDate, const UsageLists& lists)
{
    Statement select(QStringLiteral("select a.*, b.職員姓, b.職員名, d.社会資源ＣＤ, d.事業者区分 "
                                    "from BASIC.利用履歴 a, BASIC.職員マスタ b, BASIC.サービス機関 c, "
                                    "BASIC.社会資源マスタ d "
                                    "where a.ＩＤ番号 = :IDNum and a.職員ＣＤ = b.職員ＣＤ(+) "
                                    "and a.サービス機関ＣＤ = c.サービス機関ＣＤ and c.社会資源ＣＤ = d.社会資源ＣＤ "
                                    "order by %1")
                         .arg(byStartDate ? QStringLiteral("a.開始年月日 desc, a.サービス機関ＣＤ")
                                          : QStringLiteral("a.サービス機関ＣＤ, a.開始年月日 desc")));
    if (!select.text(QStringLiteral("IDNum"), storedId).open(query))
        return false;
    for (; !query.eof(); query.next()) {
        TZXList* list = usageListOf(lists, query.field(QStringLiteral("社会資源ＣＤ")).asInteger(),
                                    query.field(QStringLiteral("事業者区分")).asText());
        if (list == nullptr)
            continue;
        auto* item = zx::zx_cast<TZBRiyoJyokyo>(list->ZXAdd());
        readRange(query, QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), *item->RiyoKikan);
        readDate(query, QStringLiteral("届出年月日"), *item->TodokedeDate);
        item->KikanCD->SetText(integerText(query, QStringLiteral("サービス機関ＣＤ")));
        const db::Field staff = query.field(QStringLiteral("職員ＣＤ"));
        item->TantosyaCD->SetSyokuinID(staff.isNull() ? -1 : static_cast<qint32>(staff.asInteger()));
        item->TantosyaCD->SetSyokuinName(query.field(QStringLiteral("職員姓")).asText().trimmed() + QLatin1Char(' ') +
                                         query.field(QStringLiteral("職員名")).asText().trimmed());
        item->NyusyoMae->SetText(integerText(query, QStringLiteral("入所前状況ＣＤ")));
        item->TyusiCD->SetText(integerText(query, QStringLiteral("中止理由ＣＤ")));
        readText(query, QStringLiteral("利用前状況"), *item->MaeJyokyo);
        readText(query, QStringLiteral("利用後状況"), *item->AtoJyokyo);
        readText(query, QStringLiteral("備考"), *item->Naiyo);
        readText(query, QStringLiteral("検索区分ＣＤ"), *item->KensakuKbnCD);
        readText(query, QStringLiteral("利用区分ＣＤ"), *item->RiyoKbnCD);
    }
    query.close();
    return true;
}

bool saveUsage(db::Query& query, const QString& storedId, const UsageLists& lists)
{
    for (const TZXList* list : {lists.support, lists.home, lists.facility, lists.nonInsured}) {
        for (int index = 0; index < list->Count(); ++index) {
            const auto* item = zx::zx_cast<TZBRiyoJyokyo>(list->Items(index));
            RowInsert insert(QStringLiteral("BASIC.利用履歴"));
            insert.text(QStringLiteral("ＩＤ番号"), storedId)
                .range(QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), *item->RiyoKikan)
                .date(QStringLiteral("届出年月日"), *item->TodokedeDate)
                .integerOfText(QStringLiteral("サービス機関ＣＤ"), item->KikanCD->Text());
            if (item->TantosyaCD->IsNull() || item->TantosyaCD->SyokuinID() == -1)
                insert.null(QStringLiteral("職員ＣＤ"));
            else
                insert.integer(QStringLiteral("職員ＣＤ"), item->TantosyaCD->SyokuinID());
            insert.integerOfText(QStringLiteral("中止理由ＣＤ"), item->TyusiCD->Text())
                .text(QStringLiteral("利用前状況"), item->MaeJyokyo->Text())
                .text(QStringLiteral("備考"), item->Naiyo->Text())
                .integerOfText(QStringLiteral("入所前状況ＣＤ"), item->NyusyoMae->Text())
                .text(QStringLiteral("利用後状況"), item->AtoJyokyo->Text())
                .integerOfText(QStringLiteral("検索区分ＣＤ"), item->KensakuKbnCD->Text())
                .integerOfText(QStringLiteral("利用区分ＣＤ"), item->RiyoKbnCD->Text());
            if (!insert.execute(query))
                return false;
        }
    }
    return true;
}

bool loadIllnesses(db::Query& query, const QString& storedId, TZXList& list)
{
    Statement select(QStringLiteral("select * from BASIC.利用者疾病状況 a where a.ＩＤ番号 = :IDNum order by a.順位"));
    if (!select.text(QStringLiteral("IDNum"), storedId).open(query))
        return false;
    for (; !query.eof(); query.next()) {
        auto* item = zx::zx_cast<TZBShippeiJyoukyou>(list.ZXAdd());
        readNumber(query, QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO);
        readText(query, QStringLiteral("傷病名"), *item->Byoumei);
        readText(query, QStringLiteral("備考"), *item->Biko);
        readText(query, QStringLiteral("発病年月日区分"), *item->HatubyouDateKubun);
        if (item->HatubyouDateKubun->Text() == QStringLiteral("1"))
            readDate(query, QStringLiteral("発病年月日日付"), *item->HatubyouDate);
        else
            readText(query, QStringLiteral("発病年月日文字"), *item->HatubyouDateString);
        readText(query, QStringLiteral("治癒有無"), *item->TiyuUmu);
        if (item->TiyuUmu->Text() == QStringLiteral("2")) {
            readText(query, QStringLiteral("治癒年月日区分"), *item->TiyuDateKubun);
            if (item->TiyuDateKubun->Text() == QStringLiteral("1"))
                readDate(query, QStringLiteral("治癒年月日日付"), *item->TiyuDate);
            else
                readText(query, QStringLiteral("治癒年月日文字"), *item->TiyuDateString);
        }
        readText(query, QStringLiteral("医療機関名"), *item->IryouKikanName);
        readText(query, QStringLiteral("医師名"), *item->Isimei);
        readText(query, QStringLiteral("主治医有無"), *item->SyujiiUmu);
        item->Tel->SetTel1(query.field(QStringLiteral("ＴＥＬ１")).asText());
        item->Tel->SetTel2(query.field(QStringLiteral("ＴＥＬ２")).asText());
        item->Tel->SetTel3(query.field(QStringLiteral("ＴＥＬ３")).asText());
        readText(query, QStringLiteral("経過区分"), *item->KeikaKubun);
        readText(query, QStringLiteral("治療内容"), *item->TiryouNaiyou);
        readNumber(query, QStringLiteral("順位"), *item->Jyuni);
    }
    query.close();
    return true;
}

bool saveIllnesses(db::Query& query, const QString& storedId, const TZXList& list)
{
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZBShippeiJyoukyou>(list.Items(index));
        RowInsert insert(QStringLiteral("BASIC.利用者疾病状況"));
        insert.text(QStringLiteral("ＩＤ番号"), storedId)
            .number(QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO)
            .text(QStringLiteral("傷病名"), item->Byoumei->Text())
            .text(QStringLiteral("備考"), item->Biko->Text())
            .text(QStringLiteral("発病年月日区分"), item->HatubyouDateKubun->Text())
            .date(QStringLiteral("発病年月日日付"), *item->HatubyouDate)
            .text(QStringLiteral("発病年月日文字"), item->HatubyouDateString->Text())
            .text(QStringLiteral("治癒年月日区分"), item->TiyuDateKubun->Text())
            .date(QStringLiteral("治癒年月日日付"), *item->TiyuDate)
            .text(QStringLiteral("治癒年月日文字"), item->TiyuDateString->Text())
            .text(QStringLiteral("治癒有無"), item->TiyuUmu->Text())
            .text(QStringLiteral("医療機関名"), item->IryouKikanName->Text())
            .text(QStringLiteral("医師名"), item->Isimei->Text())
            .text(QStringLiteral("主治医有無"), item->SyujiiUmu->Text())
            .text(QStringLiteral("ＴＥＬ１"), item->Tel->Tel1())
            .text(QStringLiteral("ＴＥＬ２"), item->Tel->Tel2())
            .text(QStringLiteral("ＴＥＬ３"), item->Tel->Tel3())
            .text(QStringLiteral("経過区分"), item->KeikaKubun->Text())
            .text(QStringLiteral("治療内容"), item->TiryouNaiyou->Text())
            .integer(QStringLiteral("順位"), index + 1);
        if (!insert.execute(query))
            return false;
    }
    return true;
}

} // namespace recipients
