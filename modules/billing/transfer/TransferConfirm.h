#pragma once

// Closing a run: confirming its results (which gives every invoice of the run its transfer
// state) and posting the debited amounts as payments of the billing engine, each with its
// undo. Every command asks its questions, shows its refusals and runs its statements in one
// transaction: a failure, or an abort the person chooses, leaves every table as it was and
// the run's states as they were.

#include "modules/billing/transfer/ZUKofuri.h"

#include <functional>

class TZUKofuriGroup;

namespace accounttransfer {

class TransferConfirm {
public:
    // Results confirmed: 振替結果確定区分 "2", progress "5". The run is loaded with its lines.
    static bool Confirm(TZUKofuri& run);
    // Back to "1" and progress "4".
    static bool Unconfirm(TZUKofuri& run);

private:
    static bool Change(TZUKofuri& run, bool confirm);
};

// Payment posting for the runs of one transfer group (loaded with its billing-group links).
class TransferPayment {
public:
    explicit TransferPayment(const TZUKofuriGroup& group) : m_group(group) {}

    // One payment per debited line of the billing groups posting from the transfer, in the
    // payment month, dated on the line's debit date; progress "6".
    bool Post(TZUKofuri& run, const TZXDate& paymentMonth);
    // The same, the month chosen by the person once the run has lines to post:
    // chooseMonth sets the run's T_NyukinSyoriTuki and answers false to end.
    bool Post(TZUKofuri& run, const std::function<bool(TZUKofuri&)>& chooseMonth);
    // Deletes the payments this run posted; progress "5".
    bool Undo(TZUKofuri& run);

private:
    // Loads the run and keeps the debited lines of the billing groups that post payments.
    bool LoadPostingLines(TZUKofuri& run) const;
    // Refuses (with the message) when a posting billing group's month is closed.
    bool CheckMonthsOpen(const TZUKofuri& run, int month) const;
    // The payment of one line; false aborts the pass.
    bool PostLine(const TZUKofuri& run, const TZUKofuriMeisai& line) const;
    bool UndoLine(const TZUKofuri& run, const TZUKofuriMeisai& line) const;
    // Every kept line in one transaction, then the run's progress and payment month.
    bool RunPass(TZUKofuri& run, bool posting) const;
    // The loaded lines posted in the month.
    bool PostLines(TZUKofuri& run, const TZXDate& paymentMonth);

    const TZUKofuriGroup& m_group;
};

} // namespace accounttransfer
