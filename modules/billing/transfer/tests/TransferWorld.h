#pragma once

// The billing month of the billing engine's tests (group 1 with 入金処理 "2"; 山田 "1",
// 鈴木 "2", 佐藤 "3"; the charges of March 2020) with an account transfer around it:
//   banks 0001 (みずほ, branch 001 本店) and 9900 (ゆうちょ銀行);
//   transfer group 1 "本部" from 201904, linked to billing group 1 from 201904, with two
//   creditor accounts: 1 a bank account (format "1") and 2 a post-office account (format "2");
//   each recipient's account 1 at bank 0001 branch 001 (ordinary, number 1234567 + id),
//   and for 山田 also account 2 at the post office (symbol 12345, number 00000001).
// Contracts are made by the tests.

#include "modules/billing/engine/tests/BillingWorld.h"

#include <QString>

class TZUKofuri;
class TZUKofuriGroup;

namespace transfertest {

using billingtest::kGroup;
using billingtest::kMonth;

constexpr int kKofuriGroup = 1;

class TransferWorld : public billingtest::BillingWorld {
protected:
    explicit TransferWorld(db::EngineKind engine) : BillingWorld(engine) {}

    void SetUp() override;

    // A recipient account row.
    void addRiyosyaKoza(const QString& id, int code, const QString& kind, int juni);
    // A live contract of the recipient's account with the creditor account from the month.
    void addContract(const QString& id, int koza, int torihikiKoza = 1, int from = 201904);
    // The stored group, loaded.
    std::unique_ptr<TZUKofuriGroup> group(int number = kKofuriGroup);
    // The run of the month and creditor account, loaded.
    std::unique_ptr<TZUKofuri> run(int month, int torihikiKoza = 1);
    // The number of rows the select counts.
    int count(const QString& sql) { return scalar(sql).toInt(); }
};

} // namespace transfertest
