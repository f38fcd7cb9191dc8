#pragma once

// A transfer run of March 2020 on the billing month of BillingWorld: transfer group 7 links
// billing group 1, creditor account 1 (bank 0005 branch 001, format "1", unit "1") debits
// the invoices of 山田 太郎 (10,000 yen) and 鈴木 花子 (3,500 yen) from their bank accounts.
// The run's lines are written as the invoice import stores them, at progress "2".

#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/engine/tests/BillingWorld.h"

#include <QTemporaryDir>

#include <memory>

namespace transfertest {

constexpr int kTransferGroup = 7;
constexpr int kCreditor = 1;

class TransferRunWorld : public billingtest::BillingWorld {
protected:
    explicit TransferRunWorld(db::EngineKind engine) : BillingWorld(engine) {}

    void SetUp() override;

    // A creditor account of the group with the output format.
    void addCreditor(int code, const QString& format);
    void setCreditor(int code, const QString& column, const QString& value);
    // A line of the run of the creditor account for the recipient's invoice of the month.
    void addLine(int creditor, const QString& id, int seq, int amount, const QString& code = QStringLiteral("0"),
                 const QString& kind = QStringLiteral("1"));
    // The run row of the creditor account at the progress.
    void addRun(int creditor, const QString& progress);
    void setRun(int creditor, const QString& column, const QString& value);
    void setLines(int creditor, const QString& column, const QString& value);

    // The run loaded with its lines (a failed load fails the test).
    std::unique_ptr<TZUKofuri> run(int creditor = kCreditor);
    // The same, none when the load fails (as it does under an injected fault).
    std::unique_ptr<TZUKofuri> tryRun(int creditor = kCreditor);

    // Texts of one column of the run's lines in SEQNO order, "-" for NULL.
    QStringList lineColumn(const QString& column, int creditor = kCreditor);
    QString runColumn(const QString& column, int creditor = kCreditor);
    // The invoice's transfer state column.
    QString invoiceColumn(const QString& id, const QString& column);

    static QString storedId(const QString& id) { return id.leftJustified(15, QLatin1Char('*')); }

    QTemporaryDir folder;
};

} // namespace transfertest
