#pragma once

// The transfer states of the invoices of one transfer run refreshed together, as each
// invoice's own refresh (TZUSeikyusyo::UpdateKofuriJyotai) gives them one by one: the
// transfer lines of the run's invoices are read in one statement, the state most of them
// come to is written to them in one more, and only the others are refreshed one by one.
// A run of ten thousand invoices so costs a few statements instead of two for every
// invoice, and every statement is driven by the run's key, whatever the server knows of
// its tables.

#include "modules/billing/engine/BillingRows.h"

#include <QString>

#include <vector>

namespace accounttransfer {

class RunInvoiceStates {
public:
    // The run of the processing month (yyyymm), transfer group and creditor account.
    RunInvoiceStates(int AMonth, qint64 AGroup, qint64 AAccount);

    // Reads the transfer lines of every invoice with a line in the run. Without the run's
    // own lines (AWithoutTheRun) the states are those the invoices have once the run is
    // deleted. False when the read fails (shown).
    bool Read(bool AWithoutTheRun);
    // Gives the state most invoices come to to every invoice of the run, in one statement
    // that finds them by the run's lines (which must still be stored).
    bool WriteCommon() const;
    // Refreshes each invoice whose state is another, or whose lines of its latest month
    // would give different states, on its own from the lines as they then stand.
    bool WriteOthers() const;

    int InvoiceCount() const { return static_cast<int>(FInvoices.size()); }

private:
    struct Invoice {
        int Month = 0;
        qint64 Group = 0;
        QString ID;
        qint64 Number = 0;
        // The latest processing month among its lines, and the states its lines of that
        // month give where their run is stored.
        qint64 LatestMonth = -1;
        std::vector<billing::KofuriJyotai> States;

        bool Agreed() const { return States.size() <= 1; }
        billing::KofuriJyotai State() const { return States.empty() ? billing::KofuriJyotai() : States.front(); }
    };

    billing::Statement& BindRun(billing::Statement& AStatement) const;

    int FMonth;
    qint64 FGroup;
    qint64 FAccount;
    std::vector<Invoice> FInvoices;
    billing::KofuriJyotai FCommon;
};

} // namespace accounttransfer
