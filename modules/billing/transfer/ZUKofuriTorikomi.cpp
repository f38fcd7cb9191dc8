// Taking a month's invoices into a transfer run, and undoing it.

#include "modules/billing/transfer/ZUKofuri.h"

#include "modules/billing/transfer/TransferInvoiceStates.h"
#include "modules/billing/transfer/TransferRows.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyusyo.h"

#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QSet>

namespace {

using accounttransfer::Statement;
using recipients::readNumber;
using recipients::readText;

// An invoice's key as one text: month, billing group, recipient and invoice number.
QString invoiceKey(qint64 month, qint64 group, const QString& id, qint64 number)
{
    return QStringLiteral("%1/%2/%3/%4").arg(month).arg(group).arg(id).arg(number);
}

QString invoiceKey(const db::Query& query)
{
    return invoiceKey(query.field(QStringLiteral("請求処理対象年月")).asInteger(), query.field(QStringLiteral("請求管理グループＮＯ")).asInteger(),
                      query.field(QStringLiteral("ＩＤ番号")).asText(), query.field(QStringLiteral("請求ＮＯ")).asInteger());
}

// The columns and sources both collections read; the conditions follow.
const QString kCollectSelect = QStringLiteral(
    "select g.入金処理, a.口振処理状態, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ, b.連携CD, a.請求管理グループＮＯ, a.ＩＤ番号, "
    "a.請求処理対象年月, a.請求ＮＯ, a.請求書ＮＯ, a.請求額, a.領収金額, c.利用者口座ＣＤ, d.口座区分, d.銀行コード, d.通帳記号, d.郵貯口座番号, "
    "d.通帳記号_口振, d.郵貯口座番号_口振, d.支店コード, d.口座番号, d.預金種目, d.口座名義人, d.顧客番号, d.順位, e.銀行カナ, e.銀行名, "
    "f.支店カナ, f.支店名 from RYOKIN.K請求管理 a, BASIC.要介護者マスタ b, RYOKIN.M口座振替情報 c, BASIC.R利用者口座情報 d, "
    "BASIC.銀行テーブル e, BASIC.支店テーブル f, RYOKIN.G請求管理グループ g "
    "where a.請求管理グループＮＯ = g.請求管理グループＮＯ and a.ＩＤ番号 = b.ＩＤ番号 "
    "and (a.領収金額 <> a.請求額 or a.領収金額 is null) "
    "and c.口座振替グループＮＯ = :G and c.取引先口座ＣＤ = :K and c.適用終了区分 <> '2' and a.ＩＤ番号 = c.ＩＤ番号 "
    "and c.ＩＤ番号 = d.ＩＤ番号 and c.利用者口座ＣＤ = d.利用者口座ＣＤ and e.銀行コード (+) = d.銀行コード "
    "and f.銀行コード (+) = d.銀行コード and f.支店コード (+) = d.支店コード");
const QString kCollectOrder = QStringLiteral("order by RTrim(b.氏名姓カナ) || RTrim(b.氏名名カナ), a.ＩＤ番号, d.順位, a.請求処理対象年月, a.請求書ＮＯ");

} // namespace

bool TZUKofuri::CollectSeikyuData(bool AFunobun, bool /*ASyokiMisyukin*/, bool AEveryKoza, bool /*ADialog*/, bool ATogetu)
{
    NewList->Clear();
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const int month = Month();

    // The billing groups of the transfer group in the month.
    QStringList groups;
    if (!Statement(QStringLiteral("select 請求管理グループＮＯ from RYOKIN.M口座振替請求Ｇ where 口座振替グループＮＯ = :G "
                                  "and 管理開始月 <= :M and (管理終了月 is null or 管理終了月 >= :M)"))
             .number(QStringLiteral("G"), *KofuriGroupNO)
             .integer(QStringLiteral("M"), month)
             .eachRow(*query, [&] { groups << query->field(0).asText(); }))
        return false;
    if (groups.isEmpty())
        return true;

    // The service months behind each invoice, where the system shows them.
    QHash<QString, QList<int>> serviceMonths;
    if (billing::collectsServiceMonths()) {
        recipients::StatementBuilder months;
        months.add(QStringLiteral(
            "select SK.請求処理対象年月, SK.請求管理グループＮＯ, SK.ＩＤ番号, SK.請求ＮＯ, SS.提供年月 "
            "from RYOKIN.K請求管理 SK, RYOKIN.K請求管理対象明細 SM, RYOKIN.S種類別請求管理 SS, RYOKIN.M口座振替情報 C "
            "where SK.請求処理対象年月 = SM.請求処理対象年月 and SK.請求管理グループＮＯ = SM.請求管理グループＮＯ and SK.ＩＤ番号 = SM.ＩＤ番号 "
            "and SK.請求ＮＯ = SM.請求ＮＯ and SM.請求処理対象年月 = SS.請求処理対象年月 and SM.請求管理グループＮＯ = SS.請求管理グループＮＯ "
            "and SM.ＩＤ番号 = SS.ＩＤ番号 and SM.事業所ＣＤ = SS.事業所ＣＤ and SM.社会資源ＣＤ = SS.社会資源ＣＤ "
            "and SM.種類別請求ＮＯ = SS.種類別請求ＮＯ and SK.請求処理対象年月 <= :M and C.口座振替グループＮＯ = :G and C.取引先口座ＣＤ = :K "
            "and C.適用終了区分 <> '2' and C.ＩＤ番号 = SK.ＩＤ番号"));
        months.integer(QStringLiteral("M"), month);
        months.integer(QStringLiteral("G"), KofuriGroupNO->Number());
        months.integer(QStringLiteral("K"), TorihikiKozaCD->Number());
        months.integerIn(QStringLiteral("SK.請求管理グループＮＯ"), QStringLiteral("B"), groups);
        if (!months.build().eachRow(*query, [&] {
                const db::Field field = query->field(QStringLiteral("提供年月"));
                serviceMonths[invoiceKey(*query)] << (field.isNull() ? -1 : static_cast<int>(field.asInteger()));
            }))
            return false;
    }

    // The invoices already given a line: one account per invoice unless every account is kept.
    QSet<QString> taken;
    const int customerSetting = KofuriTorihikiKoza->KokyakuNumSetKbn->Number();
    const auto append = [&](const QString& kind) {
        const QString key = invoiceKey(*query);
        if (!AEveryKoza && taken.contains(key))
            return;
        taken.insert(key);
        auto* line = zx::zx_cast<TZUKofuriMeisai>(NewList->ZXAdd());
        line->KofuriSyoriNentuki->Assign(KofuriSyoriNentuki);
        line->KofuriGroupNO->Assign(KofuriGroupNO);
        line->TorihikiKozaCD->Assign(TorihikiKozaCD);
        accounttransfer::readLineColumns(*query, *line);
        const bool initial = line->SeikyuNO->Number() == 0;
        line->MeisaiKbn->SetText(kind != QLatin1String(accounttransfer::meisai::Invoice)
                                     ? kind
                                     : QLatin1String(initial ? accounttransfer::meisai::InitialReceivable : accounttransfer::meisai::Invoice));
        const qint64 received = line->V_RyosyuKingaku->IsNull() ? 0 : line->V_RyosyuKingaku->Number();
        line->HikiotosiKingaku->SetNumber(static_cast<qint32>(line->V_SeikyuKingaku->Number() - received));
        readNumber(*query, QStringLiteral("順位"), *line->Juni);
        TZBRiyosyaKoza& koza = *line->RiyosyaKoza;
        if (customerSetting == 2)
            koza.KokyakuNum->SetText(line->Riyosya->RiyosyaID().remove(QLatin1Char('*')));
        else if (customerSetting == 3)
            readText(*query, QStringLiteral("連携CD"), *koza.KokyakuNum);
        else
            readText(*query, QStringLiteral("顧客番号"), *koza.KokyakuNum);
        for (const int serviceMonth : serviceMonths.value(key))
            line->AddTeikyoTuki(serviceMonth);
    };
    const auto collect = [&](const QString& conditions, const std::function<void()>& readRow) {
        recipients::StatementBuilder sql;
        sql.add(kCollectSelect);
        sql.add(conditions);
        sql.integer(QStringLiteral("M"), month);
        sql.integer(QStringLiteral("G"), KofuriGroupNO->Number());
        sql.integer(QStringLiteral("K"), TorihikiKozaCD->Number());
        sql.integerIn(QStringLiteral("a.請求管理グループＮＯ"), QStringLiteral("B"), groups);
        sql.add(kCollectOrder);
        return sql.build().eachRow(*query, readRow);
    };

    // Unpaid invoices not in an unconfirmed run; a debited one again only where its billing
    // group posts payments from the transfer.
    const bool invoices = collect(QStringLiteral("and a.請求処理対象年月 <= :M and a.請求額 <> 0 "
                                                 "and (a.口振処理状態 = '0' or a.口振処理状態 is null or a.口振処理状態 = '2')"),
                                  [&] {
                                      if (query->field(QStringLiteral("入金処理")).asText() != QLatin1String("2") &&
                                          query->field(QStringLiteral("口振処理状態")).asText() == QLatin1String("2"))
                                          return;
                                      append(QLatin1String(accounttransfer::meisai::Invoice));
                                  });
    if (!invoices)
        return false;
    if (!AFunobun)
        return true;
    // Invoices whose last debit failed: of earlier months, and of the month itself where the
    // group allows it.
    return collect(QStringLiteral("and a.口振処理状態 = '3' and a.請求処理対象年月 %1 :M").arg(ATogetu ? QStringLiteral("<=") : QStringLiteral("<")),
                   [&] { append(QLatin1String(accounttransfer::meisai::CarriedOver)); });
}

bool TZUKofuri::CheckTorikomiAllowed() const
{
    // A failed read refuses too: the later runs are not known.
    const int later = CountKofuriFrom(billing::addMonths(Month(), 1));
    if (later < 0)
        return false;
    if (later == 0)
        return true;
    ZXR().MWarning(QStringLiteral("次月以降にデータが存在します。\r\n次月以降のデータを削除してください"));
    return false;
}

bool TZUKofuri::SaveTorikomi()
{
    // What the run was in memory, to go back to when the save fails.
    const int before = KofuriMeisaiList->Count();
    const QString progress = KofuriSincyokuJyokyo->Text();
    TZXDateTime2 created;
    created.Assign(FurikaeDataSakuseiDate);
    const TZXDataStatus status = DataStatus();

    if (before == 0)
        SetDataStatus(dsNewData);
    KofuriSincyokuJyokyo->SetText(QLatin1String(accounttransfer::progress::TakenIn));
    while (NewList->Count() > 0) {
        std::unique_ptr<TObject> line = NewList->Extract(0);
        auto* meisai = zx::zx_cast<TZUKofuriMeisai>(line.get());
        meisai->SinkiCode->Assign(T_SinkiCode);
        meisai->SetOwner(KofuriMeisaiList);
        KofuriMeisaiList->Add(std::move(line));
    }
    FurikaeDataSakuseiDate->SetDateTime(rtl::now());
    // The save replaces every stored line of the run by those in memory: the run's invoices
    // are those of its lines.
    const auto save = [this] {
        accounttransfer::RunInvoiceStates states(Month(), KofuriGroupNO->Number(), TorihikiKozaCD->Number());
        return SaveToDB() && states.Read(false) && states.WriteCommon() && states.WriteOthers();
    };
    if (billing::inTransaction(save)) {
        DataStatusClear();
        return true;
    }
    while (KofuriMeisaiList->Count() > before) {
        std::unique_ptr<TObject> line = KofuriMeisaiList->Extract(before);
        auto* meisai = zx::zx_cast<TZUKofuriMeisai>(line.get());
        meisai->SEQNO->Clear();
        meisai->SetOwner(NewList);
        NewList->Add(std::move(line));
    }
    KofuriSincyokuJyokyo->SetText(progress);
    FurikaeDataSakuseiDate->Assign(&created);
    SetDataStatus(status);
    return false;
}

bool TZUKofuri::CancelTorikomi()
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const bool cancelled = billing::inTransaction([&] {
        // The invoices of every stored line, whatever the lines in memory are, with the
        // states they come to without the run; the common one is given while the run's
        // lines still name its invoices.
        accounttransfer::RunInvoiceStates states(Month(), KofuriGroupNO->Number(), TorihikiKozaCD->Number());
        return states.Read(true) && states.WriteCommon() && DeleteDB() && states.WriteOthers();
    });
    if (cancelled) {
        KofuriMeisaiList->Clear();
        KofuriSincyokuJyokyo->SetText(QLatin1String(accounttransfer::progress::NoLines));
        FurikaeDataSakuseiDate->Clear();
    }
    return cancelled;
}
