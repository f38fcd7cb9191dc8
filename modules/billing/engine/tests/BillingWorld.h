#pragma once

// A billing group's month on a fresh database of each engine: group 1 with two services
// of office 10 (resources 1001 and 1002) and report pattern 1 (invoice layout "1",
// receipt "1", invoice with receipt "2"); three recipients; and the per-type charges of
// March 2020, worked out by hand:
//   "1" 山田 太郎: resource 1001 lines 4,000 + 2,000 = 6,000; resource 1002 line 4,000: 10,000
//   "2" 鈴木 花子: resource 1001 lines 3,000 + 500 = 3,500
//   "3" 佐藤 次郎: resource 1002 line 0: 0
// The per-type charge calculation is not part of the engine: the tests seed its records.

#include "framework/core/tests/HostEngineTest.h"

#include "modules/billing/engine/ZUSeikyusyo.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace billingtest {

constexpr int kGroup = 1;
constexpr int kMonth = 202003;
constexpr int kOffice = 10;

rtl::TDateTime ymd(int year, int month, int day);

class BillingWorld : public zxtest::HostOnEngine {
protected:
    explicit BillingWorld(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override;

    void addRecipient(const QString& id, const QString& name, const QString& kana);
    // A per-type charge record of the recipient with one charge line per amount.
    void addCharge(int month, const QString& id, int resource, int record, std::initializer_list<int> amounts);
    // The group's settings.
    void setGroup(const QString& column, const QString& value);

    // A new invoice keyed for the recipient's month, not loaded.
    static std::unique_ptr<TZUSeikyusyo> newInvoice(int month, const QString& id);
    // The stored invoice, loaded (a failed load fails the test).
    std::unique_ptr<TZUSeikyusyo> invoice(int month, const QString& id, int number = 1);
    // Creates the invoices of the month's uninvoiced charges, as the billing desk does.
    bool createInvoices(int month, const QString& zeroSetting);
    // A payment of the amount on the invoice, as the billing desk records it.
    bool pay(TZUSeikyusyo& invoice, int amount, rtl::TDateTime day);

    QString scalar(const QString& sql) { return host.scalar(sql); }
};

} // namespace billingtest
