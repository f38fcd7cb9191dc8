/*
 * Fills the test database with one stored transfer run and lets tests change it, load it and read
 * it back. SetUp writes the master rows first, then the run row and its lines, through the same
 * add helpers that tests can call for further creditor accounts. The set helpers alter stored
 * columns directly, so a change has to come before run or tryRun loads the objects that should see
 * it. The column readers query the tables afresh and show what is stored, not what a loaded object
 * holds.
 */
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include <gtest/gtest.h>

namespace transfertest {

void TransferRunWorld::SetUp()
{
    BillingWorld::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself
    // before it writes anything.
    if (IsSkipped())
        return;
    // A failed assertion leaves SetUp at once, and then none of the transfer rows below are
    // written.
    ASSERT_TRUE(createInvoices(billingtest::kMonth, QStringLiteral("1")));
    host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('0005', 'ﾐﾂﾋﾞｼ', '三菱')"));
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0005', '001', 'ﾎﾝﾃﾝ', '本店')"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, "
                            "当月不能分取込区分) values (7, '口座振替', 201904, '1', '1')"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (7, 1, 201904)"));
    addCreditor(kCreditor, QStringLiteral("1"));
    const struct {
        const char* id;
        const char* number;
        const char* holder;
        const char* customer;
    } accounts[] = {{"1", "1234567", "ﾔﾏﾀﾞ ﾀﾛｳ", "987"}, {"2", "2222222", "ｽｽﾞｷ ﾊﾅｺ", "55"}};
    // The holder is half-width kana and needs fromUtf8; the other fields are plain digits, for
    // which Latin-1 is enough.
    for (const auto& account : accounts) {
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, "
                                "口座番号, 口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('%1', 1, '1', '0005', '001', '1', "
                                "'%2', '%3', '%4', '1', '2', 1)")
                     .arg(storedId(QLatin1String(account.id)), QLatin1String(account.number),
                          QString::fromUtf8(account.holder), QLatin1String(account.customer)));
        host.run(QStringLiteral("insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, "
                                "適用終了区分) values (7, 1, '%1', 1, 201904, '1')")
                     .arg(storedId(QLatin1String(account.id))));
    }
    addRun(kCreditor, QStringLiteral("2"));
    // The account rows must already exist here, because addLine copies the bank data out of them.
    addLine(kCreditor, QStringLiteral("1"), 1, 10000);
    addLine(kCreditor, QStringLiteral("2"), 2, 3500);
    ASSERT_TRUE(folder.isValid());
}

// The code also makes the account name and the 順位: code 2 stores '口座2' with 順位 2. Apart from code
// and format the values are fixed, and setCreditor changes single columns afterwards.
void TransferRunWorld::addCreditor(int code, const QString& format)
{
    host.run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 銀行コード, 支店コード, "
                            "預金種目, 口座番号, 委託者コード, 委託者名, 通帳記号, 郵貯口座番号, 事業主番号, 事業主名, 出力形式, ファイル名, "
                            "使用区分, EOF付加, 出力単位, 取扱店名, カスタマイズ出力形式, 顧客番号設定区分, 出力明細並び順, JCコード, "
                            "振替回数区分, 順位) values (7, %1, '口座%1', '1', '0005', '001', '1', '7654321', '12345678', 'ﾃｽﾄｶｲｺﾞ', "
                            "'11230', '4567', '4455', 'ｼﾞｷﾞﾖｳﾇｼ', '%2', 'KOFURI.TXT', '1', '1', '1', 'ﾆｲｶﾞﾀ', '1', 1, 1, '07', 1, %1)")
                 .arg(code)
                 .arg(format));
}

// The value is placed between quotes, so callers pass bare text; the column goes into the SQL as a
// name.
void TransferRunWorld::setCreditor(int code, const QString& column, const QString& value)
{
    host.run(QStringLiteral("update RYOKIN.M口座振替取引先口座 set %1 = '%2' where 口座振替グループＮＯ = 7 and 取引先口座ＣＤ = %3")
                 .arg(column, value)
                 .arg(code));
}

// The line is an insert from a select on the person's account rows. An ID without an account
// therefore adds no line, and an ID with two accounts adds two lines with the same SEQNO.
void TransferRunWorld::addLine(int creditor, const QString& id, int seq, int amount, const QString& code,
                               const QString& kind)
{
    // Each arg call fills the lowest marker still left, so the chain must follow the marker
    // numbers. The month fills %1 in both places, as processing month and as billed month.
    host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                            "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 明細区分, 引落金額, 新規コード, 振替結果コード, 順位, "
                            "口座区分, 銀行コード, 支店コード, 口座番号, 預金種目, 口座名義人, 顧客番号) "
                            "select %1, 7, 1, %2, %1, 1, ＩＤ番号, 利用者口座ＣＤ, %3, '%4', %5, 0, '%6', 1, 口座区分, 銀行コード, 支店コード, "
                            "口座番号, 預金種目, 口座名義人, 顧客番号 from BASIC.R利用者口座情報 where ＩＤ番号 = '%7'")
                 .arg(billingtest::kMonth)
                 .arg(creditor)
                 .arg(seq)
                 .arg(kind)
                 .arg(amount)
                 .arg(code, storedId(id)));
}

void TransferRunWorld::addRun(int creditor, const QString& progress)
{
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替日, 振替結果状態, "
                            "振替結果確定区分, 口振進捗状況, 媒体出力単位, 媒体出力明細並び順, 実行振替回数区分) values (%1, 7, %2, "
                            "to_date('2020/03/27', 'yyyy/mm/dd'), '1', '1', '%3', '1', 1, 1)")
                 .arg(billingtest::kMonth)
                 .arg(creditor)
                 .arg(progress));
}

// Unlike in setCreditor, the value goes in unquoted: text needs its own quotes, while null or an
// expression works as it is. Rows are chosen by creditor account alone, not by month or group.
void TransferRunWorld::setRun(int creditor, const QString& column, const QString& value)
{
    host.run(QStringLiteral("update RYOKIN.F口座振替 set %1 = %2 where 取引先口座ＣＤ = %3").arg(column, value).arg(creditor));
}

// Changes all lines of the creditor account at once, with the value written as in setRun.
void TransferRunWorld::setLines(int creditor, const QString& column, const QString& value)
{
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set %1 = %2 where 取引先口座ＣＤ = %3").arg(column, value).arg(creditor));
}

std::unique_ptr<TZUKofuri> TransferRunWorld::tryRun(int creditor)
{
    auto loaded = std::make_unique<TZUKofuri>();
    // Month, group and creditor account identify the run and must be set before LoadFromDB.
    loaded->KofuriSyoriNentuki->SetAsYYYYMM(billingtest::kMonth);
    loaded->KofuriSyoriNentuki->SetIsNull(false);
    loaded->KofuriGroupNO->SetNumber(kTransferGroup);
    loaded->TorihikiKozaCD->SetNumber(creditor);
    if (!loaded->LoadFromDB())
        return nullptr;
    return loaded;
}

// EXPECT_TRUE records the failure but does not end the test, so an empty object is returned that
// the test can still dereference.
std::unique_ptr<TZUKofuri> TransferRunWorld::run(int creditor)
{
    auto loaded = tryRun(creditor);
    EXPECT_TRUE(loaded != nullptr) << "the run does not load";
    return loaded ? std::move(loaded) : std::make_unique<TZUKofuri>();
}

// listagg leaves out NULLs, so nvl keeps each line in its place: NULL and 5 give "-" and "5".
// After SetUp, 引落金額 gives "10000" and "3500". A value that contains a comma would come back as two
// entries.
QStringList TransferRunWorld::lineColumn(const QString& column, int creditor)
{
    const QString joined = host.scalar(QStringLiteral("select listagg(nvl(to_char(%1), '-'), ',') within group (order by SEQNO) "
                                                      "from RYOKIN.F口座振替明細 where 取引先口座ＣＤ = %2")
                                           .arg(column)
                                           .arg(creditor));
    return joined.split(u',');
}

QString TransferRunWorld::runColumn(const QString& column, int creditor)
{
    return host.scalar(QStringLiteral("select nvl(to_char(%1), '-') from RYOKIN.F口座振替 where 取引先口座ＣＤ = %2").arg(column).arg(creditor));
}

// The ID is padded to its stored form, "1" becoming "1" and 14 asterisks. The query names no
// month, so it counts on one invoice per person.
QString TransferRunWorld::invoiceColumn(const QString& id, const QString& column)
{
    return host.scalar(QStringLiteral("select nvl(to_char(%1), '-') from RYOKIN.K請求管理 where ＩＤ番号 = '%2'").arg(column, storedId(id)));
}

} // namespace transfertest
