/*
 * Seeds a small billing month through plain SQL and then acts on it through the engine's own
 * classes. SetUp writes a group, its services, a report pattern, three recipients and their
 * charges; createInvoices turns the charges into stored invoices, invoice loads one back and pay
 * records money on it. The order matters: charges have to exist before createInvoices, and an
 * invoice before pay. Tests pass IDs in short form, and the SQL helpers pad them to the stored
 * form.
 */
#include "modules/billing/engine/tests/BillingWorld.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include <QDate>

#include <gtest/gtest.h>

namespace billingtest {

rtl::TDateTime ymd(int year, int month, int day)
{
    return rtl::fromQDate(QDate(year, month, day));
}

void BillingWorld::SetUp()
{
    HostOnEngine::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be tested here before the
    // database is used.
    if (IsSkipped())
        return;
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("RYOKIN"));
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 帳票パターンＣＤ, "
                            "入金処理, ゼロ円請求書作成, 請求書発行帳票, 領収発行単位, 領収書発行条件, 支払方法, 表示順) "
                            "values (1, '本館', 201904, '1', '2', '1', '1', '1', '2', '1', 1)"));
    for (int resource : {1001, 1002})
        host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) "
                                "values (1, 10, %1, 201904)")
                     .arg(resource));
    host.run(QStringLiteral("insert into RYOKIN.G帳票パターン (請求管理グループＮＯ, 帳票パターンＣＤ, 帳票パターン名, 請求書様式区分, "
                            "領収書様式区分, 請求領収書様式区分, 連絡事項) values (1, 1, '標準', '1', '1', '2', 'お問い合わせは本館まで')"));
    addRecipient(QStringLiteral("1"), QStringLiteral("山田 太郎"), QStringLiteral("ヤマダ タロウ"));
    addRecipient(QStringLiteral("2"), QStringLiteral("鈴木 花子"), QStringLiteral("スズキ ハナコ"));
    addRecipient(QStringLiteral("3"), QStringLiteral("佐藤 次郎"), QStringLiteral("サトウ ジロウ"));
    // Recipient 1 has charges on both services, which end up in one invoice. Recipient 3 has a
    // single line of 0, which makes the zero setting matter.
    addCharge(kMonth, QStringLiteral("1"), 1001, 1, {4000, 2000});
    addCharge(kMonth, QStringLiteral("1"), 1002, 1, {4000});
    addCharge(kMonth, QStringLiteral("2"), 1001, 1, {3000, 500});
    addCharge(kMonth, QStringLiteral("3"), 1002, 1, {0});
}

void BillingWorld::addRecipient(const QString& id, const QString& name, const QString& kana)
{
    const QStringList names = name.split(QLatin1Char(' '));
    const QStringList kanas = kana.split(QLatin1Char(' '));
    // Stored IDs are filled up with asterisks to 15 characters, so "1" becomes a 1 followed by 14
    // of them. A name without a space leaves the second name column empty.
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 郵便番号, 住所１) "
                            "values ('%1', '%2', '%3', '%4', '%5', '100-0001', '東京都千代田区1-1')")
                 .arg(id.leftJustified(15, QLatin1Char('*')), names.value(0), names.value(1), kanas.value(0), kanas.value(1)));
}

void BillingWorld::addCharge(int month, const QString& id, int resource, int record, std::initializer_list<int> amounts)
{
    const QString stored = id.leftJustified(15, QLatin1Char('*'));
    host.run(QStringLiteral("insert into RYOKIN.S種類別請求管理 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, "
                            "種類別請求ＮＯ, 提供年月, 医療費控除額) values (%1, 1, 10, %2, '%3', %4, %1, 0)")
                 .arg(month)
                 .arg(resource)
                 .arg(stored)
                 .arg(record));
    int seq = 0;
    for (int amount : amounts) {
        ++seq;
        host.run(QStringLiteral("insert into RYOKIN.S種類別請求明細 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, "
                                "種類別請求ＮＯ, SEQNO, 利用料金ＣＤ, 利用料金名, 回数, 金額) values (%1, 1, 10, %2, '%3', %4, %5, %6, '料金%6', 1, %7)")
                     .arg(month)
                     .arg(resource)
                     .arg(stored)
                     .arg(record)
                     .arg(seq)
                     .arg(seq)
                     .arg(amount));
    }
}

void BillingWorld::setGroup(const QString& column, const QString& value)
{
    host.run(QStringLiteral("update RYOKIN.G請求管理グループ set %1 = '%2' where 請求管理グループＮＯ = 1").arg(column, value));
}

std::unique_ptr<TZUSeikyusyo> BillingWorld::newInvoice(int month, const QString& id)
{
    auto invoice = std::make_unique<TZUSeikyusyo>();
    invoice->SeikyuTaisyoTuki->SetAsYYYYMM(month);
    invoice->SeikyuTaisyoTuki->SetIsNull(false);
    invoice->SeikyuGroupNO->SetNumber(kGroup);
    invoice->Riyosya->SetRiyosyaID(id);
    return invoice;
}

std::unique_ptr<TZUSeikyusyo> BillingWorld::invoice(int month, const QString& id, int number)
{
    auto loaded = newInvoice(month, id);
    loaded->SeikyuNO->SetNumber(number);
    // EXPECT is used because ASSERT macros need a function that returns void. The object is
    // returned after a failed load too, so callers can still dereference it.
    EXPECT_TRUE(loaded->LoadFromDB()) << "invoice " << month << " " << qPrintable(id) << " " << number;
    return loaded;
}

bool BillingWorld::createInvoices(int month, const QString& zeroSetting)
{
    TZUSeikyusyoView view;
    view.CSeikyuGroupNO->SetNumber(kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(month);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    auto targets = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
    if (!view.LoadSeikyuTaisyosya(*targets, QStringLiteral("2"), zeroSetting))
        return false;
    TZXDate cash;
    // The 28th exists in every month: 202003 splits into 2020 and 3 and gives 28 March 2020.
    cash.SetDate(ymd(month / 100, month % 100, 28));
    const TZXDate none;
    // The first failure ends the loop, and nothing here undoes the invoices created before it.
    for (int index = 0; index < targets->Count(); ++index)
        if (!zx::zx_cast<TZUSeikyusyo>(targets->Items(index))->CreateSeikyusyo(cash, none, QStringLiteral("0"), zeroSetting, none))
            return false;
    return true;
}

bool BillingWorld::pay(TZUSeikyusyo& invoice, int amount, rtl::TDateTime day)
{
    TZUNyukinKanri payment;
    TZXDate date;
    date.SetDate(day);
    return payment.CreateNyukin(date, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"), QString(), amount, QString());
}

} // namespace billingtest
