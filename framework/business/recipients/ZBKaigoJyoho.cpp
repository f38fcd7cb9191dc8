/*
 * Moves a recipient's care certifications, their per-kind limits and the benefit-rate periods
 * between database rows and lists of field objects. Reading goes either straight through a query
 * or through reads registered with RecipientReads, and both ways end in the same row functions, so
 * the two cannot drift apart. Certifications have to be in the list before the limits are read,
 * because a limit finds its owner there by sequence number. Saving inserts certificate rows, then
 * history rows, then limits, and works out the pair numbers afresh on the way. The save functions
 * neither update nor delete rows, and they stop at the first insert that fails without taking back
 * the earlier ones.
 */
#include "framework/business/recipients/ZBKaigoJyoho.h"

#include "framework/business/recipients/CertificationReads.h"
#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <algorithm>
#include <set>

ZX_REGISTER_CLASS(TZBSyuruiGendo, TZXBasic)
ZX_REGISTER_CLASS(TZBKaigoJyoho, TZXTimeData)
ZX_REGISTER_CLASS(TZBKyufuritu, TZXBasic)

namespace {

// Compares the exact text, so "03" would not count as "3". Pair numbers rest on this test alone.
bool isCategoryChange(const QString& kind)
{
    return kind == QStringLiteral("3") || kind == QStringLiteral("4");
}

// The cast result is used untested throughout, so the list may hold nothing but TZBKaigoJyoho and
// the index must be in range. The item comes back modifiable even from a const list, which
// saveCertifications uses to set pair numbers.
TZBKaigoJyoho* certification(const TZXList& list, int index)
{
    return zx::zx_cast<TZBKaigoJyoho>(list.Items(index));
}

} // namespace

TZBSyuruiGendo::TZBSyuruiGendo(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(SeqNO, atCreating);
}

TZBKaigoJyoho::TZBKaigoJyoho(TObject* AOwner) : TZXTimeData(AOwner)
{
    AutoNumberInsert(SeqNO, atCreating);
    AutoNumberInsert(NinteiKaisu, atCreating);
    // Schedule code sees the certification as covering its validity period.
    ZXTimePattern()->PatternKbn = 3;
    ZXTimePattern()->SetDateRange(YukoKikan);
}

// With kind "6", an issue date of 10 May and a validity from 1 April, the certification counts
// from 10 May; with kind "1" it counts from 1 April. A kind that is not a number also falls to the
// validity start.
TDateTime TZBKaigoJyoho::GetStartDate() const
{
    const qint64 kind = recipients::integerOf(SinseiSyubetuCD->Text());
    if (kind >= 5 && kind <= 7)
        return KofuDate->Date();
    return YukoKikan->FrDate()->Date();
}

// The level is held as text, so it is converted on each call; saveHistory relies on this for both
// the stored level and the class derived from it.
int TZBKaigoJyoho::CareLevel() const
{
    return static_cast<int>(recipients::integerOf(YokaigoKubunCD->Text()));
}

TZBKyufuritu::TZBKyufuritu(TObject* AOwner) : TZXBasic(AOwner) {}

namespace recipients {

int GetPairFlg(const QString& kind, const QString& nextKind, int previous, int last)
{
    // The certification's own kind is tested before the next one's, so a change followed by
    // another change stays in the running pair instead of opening a new one. Without a previous
    // number it opens its own: last 2 gives 3.
    if (isCategoryChange(kind))
        return previous != 0 ? previous : last + 1;
    // An ordinary certification takes a new number in advance when a change follows, and the
    // change then picks it up as its previous number.
    if (isCategoryChange(nextKind))
        return last + 1;
    return 0;
}

// A level that is not a number arrives here as 0 and so gets "9".
QString careClassOfLevel(int level)
{
    if (level >= 1 && level <= 7)
        return QStringLiteral("1");
    if (level >= 8 && level <= 10)
        return QStringLiteral("2");
    return QStringLiteral("9");
}

// Saving writes this day for an empty expiry and reading turns it back into an empty one. Were the
// day changed, rows already stored with the old one would read back as having a real expiry.
TDateTime openExpiryDate()
{
    return rtl::fromQDate(QDate(2020, 12, 31));
}

namespace {

// The certificate and history columns a certification takes; the history's key columns
// (ID, issue date) equal the certificate's through the join.
const QString kCertificationSelect = QStringLiteral(
    "select a.表示用交付年月日, a.被保険者番号, a.市町村ＣＤ, a.被保険者資格区分, a.有効期限, b.*"
    " from BASIC.介護保険証 a, BASIC.要介護認定情報履歴 b"
    " where a.ＩＤ番号 = :IDNum and b.ＩＤ番号 = :IDNum and a.交付年月日 = b.交付年月日");
// Like the certification select, this stops after the where clause, because loadCertifications
// appends its own order while addCertificationReads hands the order over separately.
const QString kLimitSelect = QStringLiteral("select * from BASIC.審査会指定SVC種類 where ＩＤ番号 = :IDNum");

// Adds one item to the end of the list per joined row, so the list order is the order of the
// query. Certifications issued on the same day each get their own copy of the certificate columns.
void readCertification(const Row& row, TZXList& list)
{
    auto* item = zx::zx_cast<TZBKaigoJyoho>(list.ZXAdd());
    readDate(row, QStringLiteral("交付年月日"), *item->KofuDate);
    readDate(row, QStringLiteral("表示用交付年月日"), *item->KofuDateDisp);
    readText(row, QStringLiteral("被保険者番号"), *item->HihokensyaNum);
    item->HokensyaCD->SetText(integerText(row, QStringLiteral("市町村ＣＤ")));
    readText(row, QStringLiteral("被保険者資格区分"), *item->SikakuKubun);
    readDate(row, QStringLiteral("有効期限"), *item->Yukokigen);
    if (!item->Yukokigen->IsNull() && item->Yukokigen->Date() == openExpiryDate())
        item->Yukokigen->Clear();
    // readLimit matches on this number, so it has to be the stored one and not one given when the
    // item was created.
    readNumber(row, QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO);
    readText(row, QStringLiteral("認定状況"), *item->NinteiJyokyo);
    item->SinseiSyubetuCD->SetText(integerText(row, QStringLiteral("申請種別ＣＤ")));
    item->YokaigoKubunCD->SetText(integerText(row, QStringLiteral("二次要介護区分ＣＤ")));
    readDate(row, QStringLiteral("申請年月日"), *item->SinseiDate);
    readDate(row, QStringLiteral("認定決定日"), *item->NinteiDate);
    readRange(row, QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), *item->YukoKikan);
    readRange(row, QStringLiteral("訪問通所適用期間自"), QStringLiteral("訪問通所適用期間至"),
              *item->HomonTekiyoKikan);
    readText(row, QStringLiteral("審査会意見等"), *item->SinsakaiIken);
    // QString::toInt gives 0 for text that is not an integer, so a limit without a usable value
    // becomes 0. The certification count, the short-stay limit and the pair number below are read
    // the same way.
    item->HomonGendoKijunGaku->SetNumber(integerText(row, QStringLiteral("訪問通所限度基準額")).toInt());
    readNumber(row, QStringLiteral("外部委託上限額"), *item->GaibuItakuJyogenGaku);
    item->NinteiKaisu->SetNumber(integerText(row, QStringLiteral("認定回数")).toInt());
    readDate(row, QStringLiteral("短期入所管理期間自"), *item->TankiKanriKikanFr);
    readDate(row, QStringLiteral("短期入所管理期間至"), *item->TankiKanriKikanTo);
    item->TankiGendoKijunGaku->SetNumber(integerText(row, QStringLiteral("短期入所限度基準額")).toInt());
    // 0 means unpaired; saveHistory turns it back into null. The value read here does not survive
    // a save, which numbers the pairs anew.
    item->PairFlg->SetNumber(integerText(row, QStringLiteral("ペアフラグ")).toInt());
    readDate(row, QStringLiteral("新認定調査日"), *item->OldSinNinteiTyosabi);
    readText(row, QStringLiteral("申請者区分"), *item->SinseisyaKubun);
    readNumber(row, QStringLiteral("家族ＣＤ"), *item->SinseiKazokuCD);
    readNumber(row, QStringLiteral("サービス機関ＣＤ"), *item->SinseiKikanCD);
    readText(row, QStringLiteral("労務士氏名"), *item->RomusiName);
    readYubin(row, QStringLiteral("労務士郵便番号"), *item->RomusiYubin);
    item->RomusiAddress->SetAddress1(row.field(QStringLiteral("労務士住所１")).asText());
    item->RomusiAddress->SetAddress2(row.field(QStringLiteral("労務士住所２")).asText());
    readTel(row, QStringLiteral("労務士電話番号"), *item->RomusiTel);
    readDate(row, QStringLiteral("認定調査日"), *item->NinteiTyosaDate);
    readDate(row, QStringLiteral("特記事項調査日"), *item->TokkiJikoTyosaDate);
    readDate(row, QStringLiteral("主治医意見書記入日"), *item->IkensyoKinyuDate);
    readDate(row, QStringLiteral("一次判定年月日"), *item->IchijiHanteiDate);
    readNumber(row, QStringLiteral("一次要介護区分ＣＤ"), *item->IchijiYokaigoKubunCD);
    readDate(row, QStringLiteral("認定結果更新日付"), *item->KekkaKosinDate);
    readText(row, QStringLiteral("判定結果理由"), *item->HanteiKekkaRiyu);
    readText(row, QStringLiteral("利用同意有無"), *item->RiyoDouiUmu);
    readDate(row, QStringLiteral("新特記事項調査日"), *item->SinTokkiJikoTyosaDate);
    readText(row, QStringLiteral("新利用同意有無"), *item->SinRiyoDouiUmu);
}

// A limit goes under the certification of its sequence number; one of none is dropped.
void readLimit(const Row& row, TZXList& list)
{
    // Certifications without a number are passed over, and the first match takes the limit. With
    // certifications 1 and 2 in the list, a limit of number 2 goes under the second and one of
    // number 5 goes nowhere.
    const int seqNo = static_cast<int>(row.field(QStringLiteral("ＳＥＱＮＯ")).asInteger());
    for (int index = 0; index < list.Count(); ++index) {
        TZBKaigoJyoho* owner = certification(list, index);
        if (owner->SeqNO->IsNull() || owner->SeqNO->Number() != seqNo)
            continue;
        auto* limit = zx::zx_cast<TZBSyuruiGendo>(owner->SyuruiGendoList->ZXAdd());
        limit->SeqNO->SetNumber(seqNo);
        readNumber(row, QStringLiteral("社会資源ＣＤ"), *limit->SyakaiSigenCD);
        readNumber(row, QStringLiteral("支給限度額"), *limit->SyuruiGendogaku);
        return;
    }
}

} // namespace

// Appends to the list without clearing it. When the second query fails the result is false, but
// the certifications already read stay in the list without their limits.
bool loadCertifications(db::Query& query, const QString& storedId, bool descending, TZXList& list)
{
    Statement select(kCertificationSelect + QStringLiteral(" order by b.ＳＥＱＮＯ%1")
                                                .arg(descending ? QStringLiteral(" desc") : QString()));
    if (!select.text(QStringLiteral("IDNum"), storedId).eachRow(query, [&] { readCertification(query, list); }))
        return false;
    // Runs only after the certifications are in the list; earlier, readLimit would find no owner
    // and drop the rows.
    Statement limits(kLimitSelect + QStringLiteral(" order by ＳＥＱＮＯ, 社会資源ＣＤ"));
    return limits.text(QStringLiteral("IDNum"), storedId).eachRow(query, [&] { readLimit(query, list); });
}

void addCertificationReads(RecipientReads& reads, bool descending, TZXList& list)
{
    // The callbacks keep a reference to the list, so it must live until the reads have run. The
    // limits are added second because they need the certifications in place.
    reads.add(kCertificationSelect, descending ? QStringLiteral("ＳＥＱＮＯ desc") : QStringLiteral("ＳＥＱＮＯ"),
              [&list](const Row& row) { readCertification(row, list); });
    reads.add(kLimitSelect, QStringLiteral("ＳＥＱＮＯ, 社会資源ＣＤ"), [&list](const Row& row) { readLimit(row, list); });
}

namespace {

bool saveCertificates(db::Query& query, const QString& storedId, const TZXList& list)
{
    std::set<TDateTime> written;
    for (int index = 0; index < list.Count(); ++index) {
        const TZBKaigoJyoho* item = certification(list, index);
        // Several certifications can share one certificate, and the first in the list supplies its
        // columns. Three certifications, two of them issued on the same day, give two rows; a
        // second row for the same day would make the loading join return each of its
        // certifications twice.
        if (!written.insert(item->KofuDate->Date()).second)
            continue;
        RowInsert insert(QStringLiteral("BASIC.介護保険証"));
        insert.text(QStringLiteral("ＩＤ番号"), storedId)
            .date(QStringLiteral("交付年月日"), *item->KofuDate)
            .text(QStringLiteral("被保険者番号"), item->HihokensyaNum->Text())
            .date(QStringLiteral("表示用交付年月日"), *item->KofuDateDisp)
            .convertedInteger(QStringLiteral("市町村ＣＤ"), item->HokensyaCD->Text())
            .text(QStringLiteral("被保険者資格区分"), item->SikakuKubun->Text());
        if (item->Yukokigen->IsNull())
            insert.dateTime(QStringLiteral("有効期限"), openExpiryDate());
        else
            insert.date(QStringLiteral("有効期限"), *item->Yukokigen);
        if (!insert.execute(query))
            return false;
    }
    return true;
}

// Expects the pair number to be set already. The benefit class is derived from the care level here
// and is not read back, so it follows the level at each save.
bool saveHistory(db::Query& query, const QString& storedId, TZBKaigoJyoho& item)
{
    RowInsert insert(QStringLiteral("BASIC.要介護認定情報履歴"));
    insert.text(QStringLiteral("ＩＤ番号"), storedId)
        .number(QStringLiteral("ＳＥＱＮＯ"), *item.SeqNO)
        .date(QStringLiteral("交付年月日"), *item.KofuDate)
        .text(QStringLiteral("認定状況"), item.NinteiJyokyo->Text())
        .integer(QStringLiteral("申請種別ＣＤ"), integerOf(item.SinseiSyubetuCD->Text()))
        .date(QStringLiteral("申請年月日"), *item.SinseiDate)
        .date(QStringLiteral("認定決定日"), *item.NinteiDate)
        .integer(QStringLiteral("二次要介護区分ＣＤ"), item.CareLevel())
        .text(QStringLiteral("審査会意見等"), item.SinsakaiIken->Text())
        .range(QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), *item.YukoKikan)
        .range(QStringLiteral("訪問通所適用期間自"), QStringLiteral("訪問通所適用期間至"), *item.HomonTekiyoKikan)
        .number(QStringLiteral("訪問通所限度基準額"), *item.HomonGendoKijunGaku)
        .number(QStringLiteral("認定回数"), *item.NinteiKaisu)
        .text(QStringLiteral("保険給付区分"), careClassOfLevel(item.CareLevel()))
        .number(QStringLiteral("外部委託上限額"), *item.GaibuItakuJyogenGaku)
        .date(QStringLiteral("短期入所管理期間自"), *item.TankiKanriKikanFr)
        .date(QStringLiteral("短期入所管理期間至"), *item.TankiKanriKikanTo)
        .number(QStringLiteral("短期入所限度基準額"), *item.TankiGendoKijunGaku)
        .date(QStringLiteral("新認定調査日"), *item.OldSinNinteiTyosabi)
        .text(QStringLiteral("申請者区分"), item.SinseisyaKubun->Text())
        .number(QStringLiteral("家族ＣＤ"), *item.SinseiKazokuCD)
        .number(QStringLiteral("サービス機関ＣＤ"), *item.SinseiKikanCD)
        .text(QStringLiteral("労務士氏名"), item.RomusiName->Text())
        // The representative's postal code and telephone as their parts joined by
        // hyphens, also when they are empty.
        .text(QStringLiteral("労務士郵便番号"), item.RomusiYubin->GetYubinText())
        .text(QStringLiteral("労務士住所１"), item.RomusiAddress->Address1())
        .text(QStringLiteral("労務士住所２"), item.RomusiAddress->Address2())
        .text(QStringLiteral("労務士電話番号"), item.RomusiTel->GetTelText())
        .date(QStringLiteral("認定調査日"), *item.NinteiTyosaDate)
        .date(QStringLiteral("特記事項調査日"), *item.TokkiJikoTyosaDate)
        .date(QStringLiteral("主治医意見書記入日"), *item.IkensyoKinyuDate)
        .date(QStringLiteral("一次判定年月日"), *item.IchijiHanteiDate)
        .number(QStringLiteral("一次要介護区分ＣＤ"), *item.IchijiYokaigoKubunCD)
        .date(QStringLiteral("認定結果更新日付"), *item.KekkaKosinDate)
        .text(QStringLiteral("判定結果理由"), item.HanteiKekkaRiyu->Text())
        .text(QStringLiteral("利用同意有無"), item.RiyoDouiUmu->Text())
        .date(QStringLiteral("新特記事項調査日"), *item.SinTokkiJikoTyosaDate)
        .text(QStringLiteral("新利用同意有無"), item.SinRiyoDouiUmu->Text());
    // Unpaired certifications are stored as null, not as 0.
    if (item.PairFlg->IsNull() || item.PairFlg->Number() == 0)
        insert.null(QStringLiteral("ペアフラグ"));
    else
        insert.number(QStringLiteral("ペアフラグ"), *item.PairFlg);
    return insert.execute(query);
}

} // namespace

// The descending flag must tell the true order of the list, since pairs are worked out from
// neighbours. Although the list is const, its items get new pair numbers.
bool saveCertifications(db::Query& query, const QString& storedId, bool descending, const TZXList& list)
{
    if (!saveCertificates(query, storedId, list))
        return false;

    // Pairing looks from the older certification to the newer one, so a newest-first list is
    // turned round. Only these pointers are reversed; the caller's list keeps its order.
    std::vector<TZBKaigoJyoho*> ascending;
    for (int index = 0; index < list.Count(); ++index)
        ascending.push_back(certification(list, index));
    if (descending)
        std::reverse(ascending.begin(), ascending.end());

    // The pair numbers handed out so far, each once and rising, so the last entry is the highest.
    // Kinds 1, 3, 1, 3 in ascending order get 1, 1, 2, 2; kinds 1, 3, 4, 1 get 1, 1, 1, 0.
    std::vector<int> given;
    const int count = static_cast<int>(ascending.size());
    for (int index = 0; index < count; ++index) {
        TZBKaigoJyoho& item = *ascending[index];
        const int last = given.empty() ? 0 : given.back();
        // The neighbour's number was reassigned in the previous round, so this is the new number
        // and not the one loaded.
        const int previous = index > 0 ? ascending[index - 1]->PairFlg->Number() : 0;
        int pair = 0;
        // A single certification has nothing to pair with and keeps 0, even when its kind is a
        // change.
        if (count > 1) {
            // The newest certification has no successor; kind "1" stands in for it because it is
            // not a change and so opens no pair.
            const QString next = index + 1 < count ? ascending[index + 1]->SinseiSyubetuCD->Text() : QStringLiteral("1");
            pair = index == 0 ? GetPairFlg(item.SinseiSyubetuCD->Text(), next, 0, 0)
                              : GetPairFlg(item.SinseiSyubetuCD->Text(), next, previous, last);
        }
        // Has to come before saveHistory, which writes the number from the item.
        item.PairFlg->SetNumber(pair);
        if (pair != 0 && std::find(given.begin(), given.end(), pair) == given.end())
            given.push_back(pair);
        if (!saveHistory(query, storedId, item))
            return false;
    }

    for (int index = 0; index < list.Count(); ++index) {
        const TZBKaigoJyoho* item = certification(list, index);
        for (int limitIndex = 0; limitIndex < item->SyuruiGendoList->Count(); ++limitIndex) {
            const auto* limit = zx::zx_cast<TZBSyuruiGendo>(item->SyuruiGendoList->Items(limitIndex));
            RowInsert insert(QStringLiteral("BASIC.審査会指定SVC種類"));
            // The sequence number comes from the owning certification, not from the limit's own
            // field, so a limit follows its owner even if its own number differs.
            insert.text(QStringLiteral("ＩＤ番号"), storedId)
                .number(QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO)
                .number(QStringLiteral("社会資源ＣＤ"), *limit->SyakaiSigenCD)
                .number(QStringLiteral("支給限度額"), *limit->SyuruiGendogaku);
            if (!insert.execute(query))
                return false;
        }
    }
    return true;
}

// The list is captured by reference and must outlive the reads. Periods arrive with the latest
// start first.
void addBenefitRateReads(RecipientReads& reads, TZXList& list)
{
    reads.add(QStringLiteral("select * from BASIC.利用者減免給付 where ＩＤ番号 = :IDNum"),
              QStringLiteral("減免開始年月日 desc"), [&list](const Row& row) {
                  auto* item = zx::zx_cast<TZBKyufuritu>(list.ZXAdd());
                  readRange(row, QStringLiteral("減免開始年月日"), QStringLiteral("減免終了年月日"),
                            *item->TekiyoKikan);
                  readNumber(row, QStringLiteral("減免給付率"), *item->Kyufuritu);
                  readText(row, QStringLiteral("内容"), *item->Naiyo);
                  readNumber(row, QStringLiteral("負担割合証給付率"), *item->FutanWariaisyoKyufuritu);
              });
}

// The position in the list is not stored; after a reload the start dates decide the order.
bool saveBenefitRates(db::Query& query, const QString& storedId, const TZXList& list)
{
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZBKyufuritu>(list.Items(index));
        RowInsert insert(QStringLiteral("BASIC.利用者減免給付"));
        insert.text(QStringLiteral("ＩＤ番号"), storedId)
            .range(QStringLiteral("減免開始年月日"), QStringLiteral("減免終了年月日"), *item->TekiyoKikan)
            .number(QStringLiteral("負担割合証給付率"), *item->FutanWariaisyoKyufuritu)
            .number(QStringLiteral("減免給付率"), *item->Kyufuritu)
            .text(QStringLiteral("内容"), item->Naiyo->Text());
        if (!insert.execute(query))
            return false;
    }
    return true;
}

} // namespace recipients
