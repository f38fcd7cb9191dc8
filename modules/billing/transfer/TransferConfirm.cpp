/*
 * Moves an account transfer run between unconfirmed, confirmed and payments-posted, and files or
 * deletes the payments that belong to it. Change sets or lifts the confirmation after looking at
 * the neighbouring months; Post then files payments for the lines with result code "0", and Undo
 * deletes them and takes the run back to confirmed. Both payment commands first reduce the run to
 * its posting lines, refuse a closed payment month, and go through RunPass, which handles the
 * lines and the run's states in one transaction. New states are set in the run before they are
 * written, so a RunStates copy is kept to put the old ones back on failure.
 */
#include "modules/billing/transfer/TransferConfirm.h"

#include "modules/billing/transfer/TransferRows.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include "framework/core/ZXRoutine.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/MessageService.h"

namespace accounttransfer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Same value as kDebitPayment but a different field: this one marks a payment as made by a
// transfer run, and UndoLine looks for it.
const QString kTransferCreated = QStringLiteral("2");
const QString kDebitPayment = QStringLiteral("2");

// The first day of a stored month.
rtl::TDateTime firstDay(int yyyymm)
{
    // The month is a yyyymm number: 202403 gives year 2024 by division and month 3 by remainder.
    return rtl::fromQDate(QDate(yyyymm / 100, yyyymm % 100, 1));
}

// The number of runs of the run's group and account at progress "2" or above that the
// condition on 口座振替処理年月 (:M) and 振替結果確定区分 selects; -1 when the read fails, so
// that a failed read never lets a guard pass.
int runsOfAccount(const TZUKofuri& run, const QString& condition, int month)
{
    // Without a query the answer is -1, not 0, because 0 would read as "no such runs" and let the
    // guard pass.
    db::Query* q = billing::query();
    if (q == nullptr)
        return -1;
    // The condition is pasted into the statement as it stands, so callers pass fixed text with :M
    // in it and leave the values to the bound parameters.
    return countOf(*q, recipients::Statement(QStringLiteral("select count(*) from RYOKIN.F口座振替 where 口座振替グループＮＯ = :G "
                                                            "and 取引先口座ＣＤ = :K and 口振進捗状況 >= '2' and ")
                                             + condition)
                           .number(QStringLiteral("G"), *run.KofuriGroupNO)
                           .number(QStringLiteral("K"), *run.TorihikiKozaCD)
                           .integer(QStringLiteral("M"), month));
}

// The run's states in memory, put back when a command does not go through.
class RunStates {
public:
    // Copies the values, not the fields, so later changes to the run do not reach the copy. Three
    // states are held; the run's line list is not, so restore does not bring back lines that
    // LoadPostingLines took out.
    explicit RunStates(const TZUKofuri& run)
        : m_kakutei(run.KekkaKakuteiKbn->Text()), m_progress(run.KofuriSincyokuJyokyo->Text())
    {
        m_nyukin.Assign(run.NyukinSimeTuki);
    }
    void restore(TZUKofuri& run) const
    {
        run.KekkaKakuteiKbn->SetText(m_kakutei);
        run.KofuriSincyokuJyokyo->SetText(m_progress);
        run.NyukinSimeTuki->Assign(&m_nyukin);
    }

private:
    QString m_kakutei;
    QString m_progress;
    TZXDate m_nyukin;
};

QString yen(qint64 amount)
{
    return rtl::padLeftBytes(rtl::formatNumber(u"#,##0", amount) + QStringLiteral("円"), 10);
}

// The text block both questions of PostLine show. The unpaid amount is billed minus received and
// may be negative: 10,000 billed with 12,000 received shows -2,000.
QStringList informationLines(const TZUKofuriMeisai& line, const TZUSeikyusyo& invoice)
{
    const qint64 billed = invoice.Seikyugaku->Number();
    const qint64 received = invoice.RyosyuKingaku->Number();
    return {QStringLiteral("<対象データ>"),
            QStringLiteral("  【利用者名】    ") + line.Riyosya->RiyosyaName(),
            QStringLiteral("  【請求書ＮＯ】  ") + invoice.DispSeikyusyoNO->Text(),
            QStringLiteral("  【請求額】      ") + yen(billed),
            QStringLiteral("  【未収額】      ") + yen(billed - received),
            QStringLiteral("  【引落額】      ") + yen(line.HikiotosiKingaku->Number())};
}

// The invoice of the line with its payments; none when it cannot be read.
std::unique_ptr<TZUSeikyusyo> invoiceOf(const TZUKofuriMeisai& line)
{
    // Group, month, recipient and invoice number are copied from the line before LoadFromDB, since
    // a new invoice object has nothing else to be found by.
    auto invoice = std::make_unique<TZUSeikyusyo>();
    invoice->SeikyuTaisyoTuki->Assign(line.SeikyuTaisyoTuki);
    invoice->SeikyuGroupNO->Assign(line.SeikyuGroupNO);
    invoice->Riyosya->Assign(line.Riyosya);
    invoice->SeikyuNO->Assign(line.SeikyuNO);
    if (!invoice->LoadFromDB())
        return nullptr;
    return invoice;
}

// The busy window naming the recipient whose line is worked on.
class BusyLine {
public:
    explicit BusyLine(const TZUKofuriMeisai& line)
    {
        ui::messageService().showBusy(line.Riyosya->RiyosyaName() + QStringLiteral("様のデータ処理を行っています"));
    }
    // Hiding in the destructor closes the window on each way out of the loop body in RunPass,
    // including the early return when a line fails. Copying is ruled out so that one show is
    // matched by one hide.
    ~BusyLine() { ui::messageService().hideBusy(); }
    BusyLine(const BusyLine&) = delete;
    BusyLine& operator=(const BusyLine&) = delete;
};

} // namespace

bool TransferConfirm::Confirm(TZUKofuri& run)
{
    return Change(run, true);
}

bool TransferConfirm::Unconfirm(TZUKofuri& run)
{
    return Change(run, false);
}

// Runs the checks from cheap to costly: states in memory, neighbouring months in the database, a
// reload, then the question. Nothing is changed before the person agrees. False covers refusal, a
// failed read, a "no" and a failed save alike.
bool TransferConfirm::Change(TZUKofuri& run, bool confirm)
{
    // States are compared as text. A run before MediaWritten has no results to confirm, and one
    // with posted payments must go through TransferPayment::Undo first, which brings it back to
    // Confirmed. Both are turned down without a message.
    const QString progressState = run.KofuriSincyokuJyokyo->Text();
    if (progressState < QLatin1String(progress::MediaWritten) || progressState == QLatin1String(progress::PaymentsPosted))
        return false;
    if (run.KekkaJyotai->Text() == QLatin1String("1")) {
        ZXR().MWarning(QStringLiteral("振替結果入力状態がオフです。\r\n振替結果を設定してください"));
        return false;
    }
    // The two directions guard different months. For a run of 202404, confirming counts runs up to
    // 202403 whose result is still unconfirmed, while unconfirming counts runs from 202405 on,
    // confirmed or not. Months are thus confirmed in ascending order and reopened from the latest
    // back.
    const int guard = confirm ? runsOfAccount(run, QStringLiteral("口座振替処理年月 <= :M and 振替結果確定区分 = '1'"),
                                              billing::addMonths(run.Month(), -1))
                              : runsOfAccount(run, QStringLiteral("口座振替処理年月 >= :M"), billing::addMonths(run.Month(), 1));
    if (guard < 0)
        return false;
    if (confirm && guard > 0) {
        ZXR().MWarning(QStringLiteral("前月以前に振替結果未確定が存在します。\r\n前月以前でデータ作成済みの場合は確定してください"));
        return false;
    }
    if (!confirm && guard > 0) {
        ZXR().MWarning(QStringLiteral("次月以降にデータが存在します。\r\n次月以降のデータを削除してください"));
        return false;
    }
    if (!run.LoadFromDB())
        return false;
    if (!ZXR().MWarningQuestion(confirm ? QStringLiteral("振替結果を確定済の状態にしますがよろしいですか？")
                                        : QStringLiteral("振替結果を未確定の状態にしますがよろしいですか？")))
        return false;
    // Taken after the reload, so a failed save puts back the states as stored rather than what the
    // caller's object held before.
    const RunStates before(run);
    run.KekkaKakuteiKbn->SetText(confirm ? QStringLiteral("2") : QStringLiteral("1"));
    run.KofuriSincyokuJyokyo->SetText(QLatin1String(confirm ? progress::Confirmed : progress::ResultsSet));
    // The updates take their values from the run, which is why its states are set first. The &&
    // chain stops at the first failure and makes the whole transaction answer false.
    const bool saved = billing::inTransaction([&] {
        return run.UpdateKekkaKakuteiKbn(run.KekkaKakuteiKbn->Text())
               && run.UpdateSincyokuJyokyo(run.KofuriSincyokuJyokyo->Text()) && run.UpdateSeikyusyoKofuriJyotai();
    });
    if (!saved)
        before.restore(run);
    return saved;
}

// Reloads the run and drops the lines that get no payment, keeping those with result code "0"
// whose billing group has NyukinSyoriKbn "2" or has no link for the run's month. The caller's run
// keeps the shortened list afterwards, and Post and Undo read an empty list as nothing to do.
bool TransferPayment::LoadPostingLines(TZUKofuri& run) const
{
    if (!run.LoadFromDB())
        return false;
    const int month = run.Month();
    // Goes from the end so that a deletion does not shift lines still to be visited. With codes 0,
    // 1, 0, index 1 is deleted and index 0 is still in its place.
    for (int index = run.KofuriMeisaiList->Count() - 1; index >= 0; --index) {
        const TZUKofuriMeisai& line = *run.Meisai(index);
        const TZUKofuriSeikyuGroup* link = m_group.FindSeikyuGroup(line.SeikyuGroupNO->Number(), month);
        const bool posts = link == nullptr || link->NyukinSyoriKbn->Text() == QLatin1String("2");
        if (line.KekkaCode->Text() != QLatin1String("0") || !posts)
            run.KofuriMeisaiList->Delete(index);
    }
    return true;
}

// Two months are at work here: run.Month() picks the group links in force for the transfer, and
// the month argument is the payment month whose closing is tested. A failed read answers false
// without a message, so an unknown state counts as not open.
bool TransferPayment::CheckMonthsOpen(const TZUKofuri& run, int month) const
{
    QStringList closed;
    for (int index = 0; index < m_group.KofuriSeikyuGroupList->Count(); ++index) {
        const TZUKofuriSeikyuGroup& link = *m_group.SeikyuGroup(index);
        if (!link.Covers(run.Month()) || link.NyukinSyoriKbn->Text() != QLatin1String("2"))
            continue;
        TZUUnyoKanri record;
        record.CSeikyuTaisyoTuki->SetDate(firstDay(month));
        record.CSeikyuGroupNO->Assign(link.SeikyuGroupNO);
        if (!record.LoadFromDB())
            return false;
        // Closed groups are collected instead of stopping at the first, so that one message names
        // them all.
        if (!record.IsKakutei())
            continue;
        TZUSeikyuKanriGroup billingGroup;
        billingGroup.SeikyuGroupNO->Assign(link.SeikyuGroupNO);
        // A group whose name cannot be read is listed by its number; the refusal stands either
        // way.
        closed << kCrLf + QStringLiteral(" ・")
                      + (billingGroup.LoadFromDB() ? billingGroup.SeikyuGroupName->Text() : link.SeikyuGroupNO->Text());
    }
    if (closed.isEmpty())
        return true;
    ZXR().MWarning(QStringLiteral("下記請求グループの締め対象月が確定済みのため\r\n") + QStringLiteral("処理を実行できません。")
                   + kCrLf + QStringLiteral("確定を解除してから処理を行ってください。") + QStringLiteral("\r\n\r\n")
                   + QStringLiteral("【締め対象月】  ") + ZXR().DWarekiMonthString(firstDay(month))
                   + QStringLiteral("\r\n\r\n") + QStringLiteral("【請求グループ】") + closed.join(QString()));
    return false;
}

// The result steers the pass, not just the line: true means go on to the next line, even when
// nothing was filed for this one, and false makes RunPass give up all lines.
bool TransferPayment::PostLine(const TZUKofuri& run, const TZUKofuriMeisai& line) const
{
    const std::unique_ptr<TZUSeikyusyo> invoice = invoiceOf(line);
    if (!invoice)
        return false;
    const QStringList information = informationLines(line, *invoice);
    const qint64 billed = invoice->Seikyugaku->Number();
    const qint64 unpaid = billed - invoice->RyosyuKingaku->Number();
    qint64 amount = line.HikiotosiKingaku->Number();
    // An invoice paid up, or paid beyond its amount, owes nothing: posting "the unpaid
    // amount" of an overpaid invoice would file a negative payment.
    if (unpaid <= 0) {
        const QStringList question = QStringList{QStringLiteral("当該利用者の入金処理は全額入金済みのため行えません"),
                                                 QStringLiteral("下記処理方法を選択してください"), QString()}
                                     + information
                                     + QStringList{QString(), QStringLiteral("<処理選択>"),
                                                   QStringLiteral("  【はい】・・・・・・・当該利用者の入金処理は行わず次の利用者へ処理を進めます"),
                                                   QStringLiteral("  【いいえ】・・・・・・すべての入金処理をキャンセルします")};
        // Yes passes on to the next recipient; No cancels the whole pass.
        return ZXR().MWarningQuestion(question.join(kCrLf));
    }
    // Reached only with something left to pay. Example: 10,000 billed, 4,000 received and 10,000
    // debited leave 6,000 unpaid, so the question appears; Yes files 6,000, No files nothing and
    // goes on, Cancel ends the pass. A debit equal to or below the unpaid amount is filed as it
    // is, without a question.
    if (amount > unpaid) {
        const QStringList question = QStringList{QStringLiteral("当該利用者の入金処理は引落金額が未収額を超えているため行えません"),
                                                 QStringLiteral("下記処理方法を選択してください"), QString()}
                                     + information
                                     + QStringList{QString(), QStringLiteral("<処理方法>"),
                                                   QStringLiteral("  【はい】・・・・・・・当該利用者の未収額分の入金処理を行います"),
                                                   QStringLiteral("  【いいえ】・・・・・・当該利用者の入金処理は行わず次の利用者へ処理を進めます"),
                                                   QStringLiteral("  【キャンセル】・・・すべての入金処理をキャンセルします")};
        switch (ZXR().MWarningYesNoCancel(question.join(kCrLf))) {
        case ui::MessageAnswer::Yes:
            amount = unpaid;
            break;
        case ui::MessageAnswer::No:
            return true;
        // Any answer other than Yes or No counts as cancel, so no payment is filed on an unclear
        // answer.
        default:
            return false;
        }
    }
    // Filed under the payment month of the pass, which the closed-month check looked at.
    TZUNyukinKanri payment;
    payment.SeikyuTaisyoTuki->Assign(run.NyukinSimeTuki);
    // The transfer mark, the run's month and its group number go along with the payment because
    // UndoLine recognises it by these three. Changing one of them here without changing the match
    // there would leave payments that Undo passes over.
    return payment.CreateNyukin(*line.FurikaeDate, *invoice, kDebitPayment, kDebitPayment, kTransferCreated,
                                QString::number(run.Month()), static_cast<int>(amount), run.KofuriGroupNO->Text());
}

// Deletes the payments this run made for the line's invoice. Finding none still answers true,
// since PostLine may have skipped the recipient at the person's choice.
bool TransferPayment::UndoLine(const TZUKofuri& run, const TZUKofuriMeisai& line) const
{
    const std::unique_ptr<TZUSeikyusyo> invoice = invoiceOf(line);
    if (!invoice)
        return false;
    for (int index = 0; index < invoice->NyukinList->Count(); ++index) {
        auto& payment = *static_cast<TZUNyukinKanri*>(invoice->NyukinList->Items(index));
        // All three marks must match, so payments entered otherwise, or by a run of another month
        // or group, stay. Nulls are ruled out before the numbers are compared, so an empty month
        // or group is not taken for a match.
        if (payment.KofuriSakuseiKbn->Text() != kTransferCreated || payment.KofuriSyoriTuki->IsNull()
            || payment.KofuriSyoriTuki->Number() != run.Month() || payment.KofuriGroupNO->IsNull()
            || payment.KofuriGroupNO->Number() != run.KofuriGroupNO->Number())
            continue;
        if (!payment.DeleteNyukin())
            return false;
    }
    return true;
}

// The caller must have set the new progress and payment month in the run already: PostLine files
// under NyukinSimeTuki, and the closing updates write both fields. Lines and states share one
// transaction, so a single false cancels the pass as a whole, as the questions of PostLine
// announce.
bool TransferPayment::RunPass(TZUKofuri& run, bool posting) const
{
    return billing::inTransaction([&] {
        for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
            const TZUKofuriMeisai& line = *run.Meisai(index);
            const BusyLine busy(line);
            if (!(posting ? PostLine(run, line) : UndoLine(run, line)))
                return false;
        }
        return run.UpdateSincyokuJyokyo(run.KofuriSincyokuJyokyo->Text()) && run.UpdateNyukinSimeTuki();
    });
}

// The month is handed over through the callback so that it enters the run after LoadPostingLines
// has reloaded it, and both overloads share the same checks.
bool TransferPayment::Post(TZUKofuri& run, const TZXDate& paymentMonth)
{
    return Post(run, [&paymentMonth](TZUKofuri& loaded) {
        loaded.T_NyukinSyoriTuki->Assign(&paymentMonth);
        return true;
    });
}

bool TransferPayment::Post(TZUKofuri& run, const std::function<bool(TZUKofuri&)>& chooseMonth)
{
    if (!LoadPostingLines(run))
        return false;
    // The run as stored decides: one whose payments another workstation (or an earlier
    // command on a screen not read again) posted has none left to post.
    if (run.KofuriSincyokuJyokyo->Text() != QLatin1String(progress::Confirmed) || run.KofuriMeisaiList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("未入金のデータはありません"));
        return false;
    }
    // The choice comes after the checks, so the person is not asked for a month when there is
    // nothing to post. A false answer ends the command before any state is touched.
    if (!chooseMonth(run))
        return false;
    TZXDate paymentMonth;
    paymentMonth.Assign(run.T_NyukinSyoriTuki);
    return PostLines(run, paymentMonth);
}

bool TransferPayment::PostLines(TZUKofuri& run, const TZXDate& paymentMonth)
{
    // The null test has to come first, as it keeps an empty date from being turned into a month.
    // The run must already hold just its posting lines, because RunPass works through the whole
    // list.
    if (paymentMonth.IsNull() || !CheckMonthsOpen(run, billing::yyyymm(paymentMonth)))
        return false;
    const RunStates before(run);
    run.KofuriSincyokuJyokyo->SetText(QLatin1String(progress::PaymentsPosted));
    run.NyukinSimeTuki->Assign(&paymentMonth);
    if (RunPass(run, true))
        return true;
    before.restore(run);
    return false;
}

bool TransferPayment::Undo(TZUKofuri& run)
{
    if (!LoadPostingLines(run))
        return false;
    if (run.KofuriSincyokuJyokyo->Text() != QLatin1String(progress::PaymentsPosted) || run.KofuriMeisaiList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("入金取消対象のデータはありません"));
        return false;
    }
    // Tests the month the payments were filed under, read from the reloaded run. This has to
    // happen before NyukinSimeTuki is cleared below.
    if (!CheckMonthsOpen(run, billing::yyyymm(*run.NyukinSimeTuki)))
        return false;
    if (!ZXR().MWarningQuestion(QStringLiteral("入金の取消処理を行いますがよろしいですか？\r\n\r\n※対象の入金情報は削除されます")))
        return false;
    const RunStates before(run);
    // Confirmed is the state Post asks for, so an undone run can be posted again, with another
    // payment month if wanted. RunPass writes the cleared month together with this state.
    run.KofuriSincyokuJyokyo->SetText(QLatin1String(progress::Confirmed));
    run.NyukinSimeTuki->Clear();
    if (RunPass(run, false))
        return true;
    before.restore(run);
    return false;
}

} // namespace accounttransfer
