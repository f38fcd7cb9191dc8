#pragma once

// What the account-transfer benchmarks share: a transfer group's month of ten thousand
// recipients with one unpaid invoice each, debited through one bank creditor account, the
// run of that account loaded.

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"


#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace transferbench {

constexpr int kRecipients = 10000;
constexpr int kMonth = 202003;

// The recipient's ID of the month's numbering, 1 to kRecipients.
inline QString recipientID(int ANumber)
{
    return QString::number(ANumber).leftJustified(15, QLatin1Char('*'));
}

// The invoice amount of the recipient: 1,000 to 5,900 yen.
inline int invoiceAmount(int ANumber)
{
    return 1000 + ANumber % 50 * 100;
}

struct MonthShape {
    // The creditor account's output unit (出力単位).
    QString OutputUnit;
    // The invoices' transfer state (口振処理状態): "0" not taken in, "1" taken in.
    QString InvoiceState;
    // Rows of each recipient beyond the master row and the invoice.
    std::function<void(testhost::TestHost&, const QString& AID, int ANumber)> PerRecipient;
};

// The month in a fresh database of the engine, written in one transaction; none when the
// engine is not available.
inline std::unique_ptr<testhost::TestHost> preparedMonth(db::EngineKind AEngine, const MonthShape& AShape)
{
    auto host = std::make_unique<testhost::TestHost>(AEngine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("RYOKIN"));
    db::Database& database = host->database();
    database.startTransaction();
    host->run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 入金処理) "
                             "values (1, '本館', 201904, '2')"));
    host->run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('0001', 'ﾐｽﾞﾎ', 'みずほ')"));
    host->run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0001', '001', 'ﾎﾝﾃﾝ', '本店')"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, "
                             "当月不能分取込区分) values (1, '本部', 201904, '1', '1')"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (1, 1, 201904)"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 銀行コード, 支店コード, "
                             "預金種目, 口座番号, 委託者コード, 委託者名, 出力形式, 使用区分, EOF付加, 出力単位, 顧客番号設定区分, 出力明細並び順, 順位) "
                             "values (1, 1, 'みずほ本店', '1', '0001', '001', '1', '7654321', '1234567890', 'ｶｲｺﾞ', '1', '2', '1', '%1', 1, 1, 1)")
                  .arg(AShape.OutputUnit));
    for (int number = 1; number <= kRecipients; ++number) {
        const QString id = recipientID(number);
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼﾔ', '%2')")
                      .arg(id)
                      .arg(number));
        host->run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, 口振処理状態) "
                                 "values (%1, 1, '%2', 1, %3, %4, 0, '%5')")
                      .arg(kMonth)
                      .arg(id)
                      .arg(number)
                      .arg(invoiceAmount(number))
                      .arg(AShape.InvoiceState));
        if (AShape.PerRecipient)
            AShape.PerRecipient(*host, id, number);
    }
    database.commit();
    return host;
}

// The month's run of the creditor account, loaded; none when it cannot be read.
inline std::unique_ptr<TZUKofuri> loadedRun()
{
    auto run = std::make_unique<TZUKofuri>();
    run->KofuriSyoriNentuki->SetAsYYYYMM(kMonth);
    run->KofuriSyoriNentuki->SetIsNull(false);
    run->KofuriGroupNO->SetNumber(1);
    run->TorihikiKozaCD->SetNumber(1);
    return run->LoadFromDB() ? std::move(run) : nullptr;
}

} // namespace transferbench
