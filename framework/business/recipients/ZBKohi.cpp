#include "framework/business/recipients/ZBKohi.h"

#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBKohi, TZXTimeData)
ZX_REGISTER_CLASS(TZBKogaku, TZXBasic)
ZX_REGISTER_CLASS(TZBHojinGenmen, TZXBasic)
ZX_REGISTER_CLASS(TZBHojinKeigen, TZXData)
ZX_REGISTER_CLASS(TZBTokuteiNyusyo, TZXData)
ZX_REGISTER_CLASS(TZBFutanDankaiGendo, TZXCodeName)
ZX_REGISTER_CLASS(TZBFutanDankaiGendoM, TZXCodeMaster)

TZBKohi::TZBKohi(TObject* AOwner) : TZXTimeData(AOwner)
{
    ZXTimePattern()->PatternKbn = 3;
    ZXTimePattern()->SetDateRange(TekiyoKikan);
}

TZBKogaku::TZBKogaku(TObject* AOwner) : TZXBasic(AOwner) {}
TZBHojinGenmen::TZBHojinGenmen(TObject* AOwner) : TZXBasic(AOwner) {}
TZBHojinKeigen::TZBHojinKeigen(TObject* AOwner) : TZXData(AOwner) {}
TZBTokuteiNyusyo::TZBTokuteiNyusyo(TObject* AOwner) : TZXData(AOwner) {}
TZBFutanDankaiGendo::TZBFutanDankaiGendo(TObject* AOwner) : TZXCodeName(AOwner) {}

TZBFutanDankaiGendoM::TZBFutanDankaiGendoM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBFutanDankaiGendo>()));
}

TZXCodeName* TZBFutanDankaiGendoM::FindByCode(const QString& ACode)
{
    const int index = IndexOfCode(ACode);
    return index < 0 ? nullptr : zx::zx_cast<TZXCodeName>(CodeList()->Items(index));
}

namespace {

// The stage and its seven limits of the current row.
void readStage(const recipients::Row& query, TZBFutanDankaiGendo& stage)
{
    using recipients::readNumber;
    recipients::readText(query, QStringLiteral("利用者負担段階ＣＤ"), *stage.Code());
    readNumber(query, QStringLiteral("食費負担限度額"), *stage.SyokuhiGendoGaku);
    readNumber(query, QStringLiteral("ユ個室201204"), *stage.UKosituGendoGaku201204);
    readNumber(query, QStringLiteral("ユニット型個室"), *stage.UnitKosituGendoGaku);
    readNumber(query, QStringLiteral("ユニット型準個室"), *stage.UnitJyunKosituGendoGaku);
    readNumber(query, QStringLiteral("従来型個室福祉"), *stage.JyuraiKosituFukusiGendoGaku);
    readNumber(query, QStringLiteral("従来型個室医療"), *stage.JyuraiKosituIryoGendoGaku);
    readNumber(query, QStringLiteral("多床室"), *stage.TasyosituGendoGaku);
}

} // namespace

bool TZBFutanDankaiGendoM::LoadFromDB()
{
    if (!TZXCodeMaster::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.M特入負担限度額 where 適用開始日 <= :基準日 "
                                                "and ((:基準日 <= 適用終了日) or (適用終了日 is null)) "
                                                "order by 利用者負担段階ＣＤ"));
    if (!select.date(QStringLiteral("基準日"), *CKijyunDate).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* stage = zx::zx_cast<TZBFutanDankaiGendo>(CodeList()->ZXAdd());
        readStage(*query, *stage);
        recipients::readText(*query, QStringLiteral("利用者負担段階名称"), *stage->Name());
    }
    query->close();
    return true;
}

namespace recipients {

namespace {

// Reads the recipient's rows of the table newest first (by the column) into new items
// of the list, each through the reader.
template <class Item, class Reader>
void addRows(RecipientReads& reads, const QString& table, const QString& order, TZXList& list, Reader read)
{
    reads.add(QStringLiteral("select * from %1 where ＩＤ番号 = :IDNum").arg(table),
              order + QStringLiteral(" desc"),
              [&list, read](const Row& row) { read(row, *zx::zx_cast<Item>(list.ZXAdd())); });
}

// Inserts one row per item in list order; the writer fills the insert.
template <class Item, class Writer>
bool saveRows(db::Query& query, const QString& table, const QString& storedId, const TZXList& list, Writer write)
{
    for (int index = 0; index < list.Count(); ++index) {
        RowInsert insert(table);
        insert.text(QStringLiteral("ＩＤ番号"), storedId);
        write(insert, *zx::zx_cast<Item>(list.Items(index)));
        if (!insert.execute(query))
            return false;
    }
    return true;
}

} // namespace

void addPublicExpenseReads(RecipientReads& reads, TZXList& list)
{
    addRows<TZBKohi>(reads, QStringLiteral("BASIC.利用者公費負担医療等"), QStringLiteral("公費開始年月日"),
                     list, [](const Row& query, TZBKohi& item) {
                         readRange(query, QStringLiteral("公費開始年月日"), QStringLiteral("公費終了年月日"),
                                   *item.TekiyoKikan);
                         item.KohiFutanCD->SetText(integerText(query, QStringLiteral("公費負担医療等ＣＤ")));
                         readText(query, QStringLiteral("公費受給者番号"), *item.KohiJyukyusyaNum);
                         readText(query, QStringLiteral("公費負担者番号"), *item.KohiFutansyaNum);
                         item.Jyoken1->SetValue(!query.field(QStringLiteral("条件１")).isNull());
                         readNumber(query, QStringLiteral("利用者本人負担額"), *item.KohiJikofutan);
                         readNumber(query, QStringLiteral("自己負担上限額"), *item.JikofutanJyogenGaku);
                         readText(query, QStringLiteral("備考"), *item.Biko);
                     });
}

bool savePublicExpense(db::Query& query, const QString& storedId, const TZXList& list)
{
    return saveRows<TZBKohi>(query, QStringLiteral("BASIC.利用者公費負担医療等"), storedId, list,
                             [](RowInsert& insert, const TZBKohi& item) {
                                 insert.range(QStringLiteral("公費開始年月日"), QStringLiteral("公費終了年月日"),
                                              *item.TekiyoKikan)
                                     .convertedInteger(QStringLiteral("公費負担医療等ＣＤ"), item.KohiFutanCD->Text())
                                     .convertedInteger(QStringLiteral("公費受給者番号"), item.KohiJyukyusyaNum->Text())
                                     .number(QStringLiteral("利用者本人負担額"), *item.KohiJikofutan)
                                     .text(QStringLiteral("備考"), item.Biko->Text())
                                     .number(QStringLiteral("自己負担上限額"), *item.JikofutanJyogenGaku)
                                     .convertedInteger(QStringLiteral("公費負担者番号"), item.KohiFutansyaNum->Text())
                                     .text(QStringLiteral("条件１"),
                                           item.Jyoken1->Value() ? QStringLiteral("1") : QString());
                             });
}

void addHighCostReads(RecipientReads& reads, TZXList& list)
{
    addRows<TZBKogaku>(reads, QStringLiteral("BASIC.高額サービス費"), QStringLiteral("開始年月日"), list,
                       [](const Row& query, TZBKogaku& item) {
                           readRange(query, QStringLiteral("開始年月日"), QStringLiteral("終了年月日"),
                                     *item.TekiyoKikan);
                           readText(query, QStringLiteral("高額サービス区分"), *item.KogakuKubun);
                           item.SyotokuKubunCD->SetText(integerText(query, QStringLiteral("所得区分ＣＤ")));
                           readNumber(query, QStringLiteral("上限額"), *item.Jyogengaku);
                           // Only "1" says the payment is not received by proxy.
                           item.DairiUmu->SetValue(query.field(QStringLiteral("代理受領有無")).asText() !=
                                                   QStringLiteral("1"));
                           readText(query, QStringLiteral("内容"), *item.Naiyo);
                       });
}

bool saveHighCost(db::Query& query, const QString& storedId, const TZXList& list)
{
    return saveRows<TZBKogaku>(query, QStringLiteral("BASIC.高額サービス費"), storedId, list,
                               [](RowInsert& insert, const TZBKogaku& item) {
                                   insert.range(QStringLiteral("開始年月日"), QStringLiteral("終了年月日"),
                                                *item.TekiyoKikan)
                                       .text(QStringLiteral("高額サービス区分"), QStringLiteral("1"))
                                       .convertedInteger(QStringLiteral("所得区分ＣＤ"), item.SyotokuKubunCD->Text())
                                       .number(QStringLiteral("上限額"), *item.Jyogengaku)
                                       .text(QStringLiteral("代理受領有無"), yesNo(item.DairiUmu->Value()))
                                       .text(QStringLiteral("内容"), item.Naiyo->Text());
                               });
}

void addWelfareReductionReads(RecipientReads& reads, TZXList& list)
{
    addRows<TZBHojinGenmen>(reads, QStringLiteral("BASIC.利用者社会福祉減免"), QStringLiteral("適用年月日"),
                            list, [](const Row& query, TZBHojinGenmen& item) {
                                readRange(query, QStringLiteral("適用年月日"), QStringLiteral("有効期限"),
                                          *item.TekiyoKikan);
                                readNumber(query, QStringLiteral("減免率"), *item.Genmenritu);
                                readText(query, QStringLiteral("内容"), *item.Naiyo);
                            });
}

bool saveWelfareReductions(db::Query& query, const QString& storedId, const TZXList& list)
{
    return saveRows<TZBHojinGenmen>(query, QStringLiteral("BASIC.利用者社会福祉減免"), storedId, list,
                                    [](RowInsert& insert, const TZBHojinGenmen& item) {
                                        insert.range(QStringLiteral("適用年月日"), QStringLiteral("有効期限"),
                                                     *item.TekiyoKikan)
                                            .number(QStringLiteral("減免率"), *item.Genmenritu)
                                            .text(QStringLiteral("内容"), item.Naiyo->Text());
                                    });
}

void addBurdenReductionReads(RecipientReads& reads, TZXList& list)
{
    addRows<TZBHojinKeigen>(
        reads, QStringLiteral("BASIC.社会福祉利用負担軽減"), QStringLiteral("適用年月日"), list,
        [](const Row& query, TZBHojinKeigen& item) {
            readRange(query, QStringLiteral("適用年月日"), QStringLiteral("有効期限"), *item.TekiyoKikan);
            readFloat(query, QStringLiteral("減額割合"), *item.KeigenWariai);
            readFloat(query, QStringLiteral("食費等減額割合"), *item.SyokuhiKeigenWariai);
            readFloat(query, QStringLiteral("居住費減額割合"), *item.KyojyuhiKeigenWariai);
            readFloat(query, QStringLiteral("その他減額割合"), *item.SonotaKeigenWariai);
            readText(query, QStringLiteral("備考"), *item.Biko);
            readText(query, QStringLiteral("確認番号"), *item.KakuninNum);
            item.KaigohiKeigenHitaisyo->SetValue(query.field(QStringLiteral("介護費軽減非対象")).asText() ==
                                                 QStringLiteral("2"));
            readText(query, QStringLiteral("介護費計算区分"), *item.KaigohiKeisanKbn);
        });
}

bool saveBurdenReductions(db::Query& query, const QString& storedId, const TZXList& list)
{
    return saveRows<TZBHojinKeigen>(query, QStringLiteral("BASIC.社会福祉利用負担軽減"), storedId, list,
                                    [](RowInsert& insert, const TZBHojinKeigen& item) {
                                        insert.range(QStringLiteral("適用年月日"), QStringLiteral("有効期限"),
                                                     *item.TekiyoKikan)
                                            .text(QStringLiteral("介護費軽減非対象"),
                                                  yesNo(item.KaigohiKeigenHitaisyo->Value()))
                                            .text(QStringLiteral("介護費計算区分"), item.KaigohiKeisanKbn->Text())
                                            .decimal(QStringLiteral("食費等減額割合"), *item.SyokuhiKeigenWariai)
                                            .decimal(QStringLiteral("居住費減額割合"), *item.KyojyuhiKeigenWariai)
                                            .decimal(QStringLiteral("その他減額割合"), *item.SonotaKeigenWariai)
                                            .decimal(QStringLiteral("減額割合"), *item.KeigenWariai)
                                            .text(QStringLiteral("備考"), item.Biko->Text())
                                            .text(QStringLiteral("確認番号"), item.KakuninNum->Text());
                                    });
}

void addSpecialAdmissionReads(RecipientReads& reads, TZXList& list)
{
    addRows<TZBTokuteiNyusyo>(
        reads, QStringLiteral("BASIC.特入介護サービス費等"), QStringLiteral("適用年月日"), list,
        [](const Row& query, TZBTokuteiNyusyo& item) {
            readRange(query, QStringLiteral("適用年月日"), QStringLiteral("有効期限"), *item.TekiyoKikan);
            readStage(query, *item.FutanDankaiGendo);
            readText(query, QStringLiteral("備考"), *item.Biko);
        });
}

bool saveSpecialAdmissions(db::Query& query, const QString& storedId, const TZXList& list)
{
    return saveRows<TZBTokuteiNyusyo>(
        query, QStringLiteral("BASIC.特入介護サービス費等"), storedId, list,
        [](RowInsert& insert, const TZBTokuteiNyusyo& item) {
            const TZBFutanDankaiGendo& stage = *item.FutanDankaiGendo;
            insert.range(QStringLiteral("適用年月日"), QStringLiteral("有効期限"), *item.TekiyoKikan)
                .text(QStringLiteral("利用者負担段階ＣＤ"), stage.Code()->Text())
                .number(QStringLiteral("食費負担限度額"), *stage.SyokuhiGendoGaku)
                .number(QStringLiteral("ユニット型個室"), *stage.UnitKosituGendoGaku)
                .number(QStringLiteral("ユ個室201204"), *stage.UKosituGendoGaku201204)
                .number(QStringLiteral("ユニット型準個室"), *stage.UnitJyunKosituGendoGaku)
                .number(QStringLiteral("従来型個室福祉"), *stage.JyuraiKosituFukusiGendoGaku)
                .number(QStringLiteral("従来型個室医療"), *stage.JyuraiKosituIryoGendoGaku)
                .number(QStringLiteral("多床室"), *stage.TasyosituGendoGaku)
                .text(QStringLiteral("備考"), item.Biko->Text());
        });
}

} // namespace recipients
