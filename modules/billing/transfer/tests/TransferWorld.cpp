/*
 * Sets up the masters for account transfers, covering both bank and post-office accounts, and
 * loads groups and runs for the tests. SetUp stores accounts on the creditor and recipient sides
 * but neither contracts nor runs. A test links the two sides with addContract first, and can call
 * run only once a run row has been stored. Both loaders report a failed load as a test failure and
 * still return the object.
 */
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include <gtest/gtest.h>

namespace transfertest {

void TransferWorld::SetUp()
{
    BillingWorld::SetUp();
    if (IsSkipped())
        return;
    host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('0001', 'ﾐｽﾞﾎ', 'みずほ')"));
    host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('9900', 'ﾕｳﾁﾖ', 'ゆうちょ銀行')"));
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0001', '001', 'ﾎﾝﾃﾝ', '本店')"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, "
                            "当月不能分取込区分) values (1, '本部', 201904, '1', '1')"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (1, 1, 201904)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 銀行コード, 支店コード, "
                            "預金種目, 口座番号, 委託者コード, 委託者名, 出力形式, 使用区分, EOF付加, 出力単位, 顧客番号設定区分, 出力明細並び順, 順位) "
                            "values (1, 1, 'みずほ本店', '1', '0001', '001', '1', '7654321', '1234567890', 'ｶｲｺﾞ', '1', '2', '1', '3', 1, 1, 1)"));
    // The post-office creditor has no bank, branch or account number; it is identified by 通帳記号 and
    // 郵貯口座番号 instead.
    host.run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 預金種目, 通帳記号, "
                            "郵貯口座番号, 事業主番号, 事業主名, 出力形式, 使用区分, EOF付加, 出力単位, 順位) "
                            "values (1, 2, '郵便局', '2', '2', '00120', '0000123', '123456789', 'ｶｲｺﾞ', '2', '2', '2', '1', 2)"));
    // All three people get a bank account as account 1, and only "1" gets a post-office account,
    // as account 2 with 順位 2.
    for (const QString& id : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        addRiyosyaKoza(id, 1, QStringLiteral("1"), 1);
    addRiyosyaKoza(QStringLiteral("1"), 2, QStringLiteral("2"), 2);
}

// Kind "1" writes a bank account, and any other kind a post-office one. For a bank account the ID
// ends both the account number and the customer number: ID "2" gives 12345672 and C2. For a
// post-office account it only enters the customer number, so two people would share symbol and
// number.
void TransferWorld::addRiyosyaKoza(const QString& id, int code, const QString& kind, int juni)
{
    // Stored IDs are filled up with asterisks to 15 characters, and the contract rows must use the
    // same form to match.
    const QString stored = id.leftJustified(15, QLatin1Char('*'));
    if (kind == QLatin1String("1"))
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, "
                                "口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('%1', %2, '1', '0001', '001', '1', '1234567%3', "
                                "'ﾔﾏﾀﾞ ﾀﾛｳ', 'C%3', '2', '2', %4)")
                     .arg(stored)
                     .arg(code)
                     .arg(id)
                     .arg(juni));
    else
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 通帳記号, 郵貯口座番号, "
                                "通帳記号_口振, 郵貯口座番号_口振, 口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('%1', %2, '2', '9900', "
                                "'12340', '00000001', '12345', '00000001', 'ﾔﾏﾀﾞ ﾀﾛｳ', 'P%3', '2', '2', %4)")
                     .arg(stored)
                     .arg(code)
                     .arg(id)
                     .arg(juni));
}

// The SQL takes the creditor account before the person's account, the reverse of the parameter
// order. addContract("1", 2) thus links account 2 of person "1" to creditor account 1 from 201904.
void TransferWorld::addContract(const QString& id, int koza, int torihikiKoza, int from)
{
    host.run(QStringLiteral("insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, 適用終了区分) "
                            "values (1, %1, '%2', %3, %4, '1')")
                 .arg(torihikiKoza)
                 .arg(id.leftJustified(15, QLatin1Char('*')))
                 .arg(koza)
                 .arg(from));
}

std::unique_ptr<TZUKofuriGroup> TransferWorld::group(int number)
{
    auto loaded = std::make_unique<TZUKofuriGroup>();
    loaded->KofuriGroupNO->SetNumber(number);
    EXPECT_TRUE(loaded->LoadFromDB());
    return loaded;
}

// The object is returned even when the load fails, so a test that goes on would work on unloaded
// fields.
std::unique_ptr<TZUKofuri> TransferWorld::run(int month, int torihikiKoza)
{
    auto loaded = std::make_unique<TZUKofuri>();
    loaded->KofuriSyoriNentuki->SetAsYYYYMM(month);
    loaded->KofuriSyoriNentuki->SetIsNull(false);
    loaded->KofuriGroupNO->SetNumber(kKofuriGroup);
    loaded->TorihikiKozaCD->SetNumber(torihikiKoza);
    EXPECT_TRUE(loaded->LoadFromDB());
    return loaded;
}

} // namespace transfertest
