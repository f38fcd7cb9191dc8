// The batch print of a billing month: the print order as a table of cases, the
// confirmation texts, preview of the first target only, the issue state asked for after
// the run and written (or not), a failed write stopping the loop, and the output target
// list printed to PDF and read back with pdftotext; on both engines.

#include "BatchPrintWorld.h"

#include "modules/billing/printing/PrintDlg.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/reports/ZXPreview.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/FaultInjector.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace batchtest;
using billingtest::kGroup;
using billingtest::kMonth;
using ui::MessageAnswer;

// Runs its cases once for each database engine the instantiation below supplies. The helpers read
// the billing group and month that the fixture data uses, and every call loads a new view, so a
// test that changes the database and wants to see the change has to call them afterwards. The view
// owns the loaded invoices or payments; the tests hold it in a local for as long as the batch
// works with them.
class BatchPrintTest : public zxtest::OnEngines<BatchWorld> {
protected:
    // The issue state goes in as a load condition; the tests here leave it out and get both
    // fixture invoices, including one already marked issued. A failed load is recorded as a test
    // failure, but the view is still returned.
    std::unique_ptr<TZUSeikyusyoView> invoices(const QString& issued = QString())
    {
        auto view = std::make_unique<TZUSeikyusyoView>();
        view->CSeikyuGroupNO->SetNumber(kGroup);
        view->CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view->CSeikyuTaisyoTuki->SetIsNull(false);
        view->CHakkoKbn->SetText(issued);
        EXPECT_TRUE(view->LoadFromDB());
        return view;
    }
    // The counterpart for receipts: it finds payments, so a month in which nothing was paid with
    // pay() beforehand has none to list.
    std::unique_ptr<TZUNyukinKanrView> payments()
    {
        auto view = std::make_unique<TZUNyukinKanrView>();
        view->CSeikyuGroupNO->SetNumber(kGroup);
        view->CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view->CSeikyuTaisyoTuki->SetIsNull(false);
        EXPECT_TRUE(view->LoadFromDB());
        return view;
    }
    QString column(const QString& sql) { return scalar(sql); }
    // Keeps a printed file where the documents are looked at.
    void keep(const QString& file, const QString& name)
    {
        const QString shots = tessivane::testing::scratchPath(QStringLiteral("shots/engine58"));
        QDir().mkpath(shots);
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run or by
        // the other engine has to go first. With several engines the file that stays is the one
        // from the last run.
        QFile::remove(QDir(shots).filePath(name));
        QFile::copy(recorder.folder.filePath(file), QDir(shots).filePath(name));
    }
};

// An entry of a print-order case: "S" invoice, "SR" invoice with receipt, "R" receipt;
// the recipient ID, kana name and invoice number; with a copy.
struct Entry {
    const char* kind;
    const char* id;
    const char* kana;
    const char* number;
    // The default lets a case leave the fifth value out; with true one entry becomes two targets,
    // the document and its copy behind it.
    bool withCopy = false;
};

// Turns a target into the short text the cases compare. PrintKbn is the index into the table, so 0
// gives S, 1 gives SR and 2 gives R, and another value would read past its end. The asterisks that
// fill up a recipient ID are removed, so an invoice for ID 12 reads S:12 and its copy S:12控.
QString label(const TZUPrintTaisyosya& target)
{
    const char* kinds[] = {"S", "SR", "R"};
    return QLatin1String(kinds[target.PrintKbn]) + QLatin1Char(':') + QString(target.GetRiyosyaIDText()).remove(QLatin1Char('*')) +
           (target.IsHikae->Value() ? QStringLiteral("控") : QString());
}

// The order codes are 1 for the kana name, 2 for the recipient ID and 3 for the invoice number.
// IDs compare as numbers, so 12 comes before 100, while invoice numbers compare as texts, so 10
// comes before 2 and 2 before 9. Each case adds its entries in an order that differs from the
// printed one, apart from documents that compare equal, so a sort that does nothing fails.
TEST_P(BatchPrintTest, TargetsPrintInTheChosenOrderWithReceiptsBehindTheirRecipientsInvoices)
{
    const struct {
        const char* name;
        const char* order;
        std::vector<Entry> entries;
        QStringList printed;
    } cases[] = {
        {"equal kana names by ID as a number", "1",
         {{"S", "100", "アイ", "1"}, {"S", "12", "アイ", "2"}, {"S", "5", "イイ", "3"}},
         {QStringLiteral("S:12"), QStringLiteral("S:100"), QStringLiteral("S:5")}},
        {"a set: the invoice, then both receipts; a receipt without its invoice last", "2",
         {{"R", "1", "ア", "1"}, {"S", "2", "イ", "2"}, {"S", "1", "ア", "1"}, {"R", "3", "ウ", "3"}, {"R", "1", "ア", "1"}},
         {QStringLiteral("S:1"), QStringLiteral("R:1"), QStringLiteral("R:1"), QStringLiteral("S:2"), QStringLiteral("R:3")}},
        {"an invoice with its copy", "2",
         {{"S", "2", "イ", "2", true}, {"S", "1", "ア", "1"}},
         {QStringLiteral("S:1"), QStringLiteral("S:2"), QStringLiteral("S:2控")}},
        {"document kind 1 before kind 2 of one recipient", "2",
         {{"SR", "1", "ア", "1"}, {"S", "1", "ア", "2"}},
         {QStringLiteral("S:1"), QStringLiteral("SR:1")}},
        {"invoice numbers as texts", "3",
         {{"S", "1", "ア", "9"}, {"S", "2", "イ", "10"}, {"S", "3", "ウ", "2"}},
         {QStringLiteral("S:2"), QStringLiteral("S:3"), QStringLiteral("S:1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto printing = batch();
        printing->CSort_SyuturyokuJyun->SetText(QLatin1String(c.order));
        // Owns the invoices and payments beyond the loop body that makes them. The batch is given
        // references, and the targets are sorted and labelled after the loop, so the sources have
        // to live until then.
        std::vector<std::unique_ptr<TZXBasic>> sources;
        for (const Entry& entry : c.entries) {
            if (QLatin1String(entry.kind) == QLatin1String("R")) {
                auto payment = std::make_unique<TZUNyukinKanri>();
                payment->Riyosya->SetRiyosyaID(QLatin1String(entry.id));
                payment->Riyosya->SetRiyosyaKanaName(QString::fromUtf8(entry.kana));
                payment->DispSeikyusyoNO->SetText(QLatin1String(entry.number));
                printing->AddNyukinRyosyusyo(*payment, entry.withCopy);
                sources.push_back(std::move(payment));
            } else {
                auto invoice = std::make_unique<TZUSeikyusyo>();
                invoice->Riyosya->SetRiyosyaID(QLatin1String(entry.id));
                invoice->Riyosya->SetRiyosyaKanaName(QString::fromUtf8(entry.kana));
                invoice->DispSeikyusyoNO->SetText(QLatin1String(entry.number));
                // This field decides the document kind of an invoice target: 2 makes it an invoice
                // with receipt (PrintKbn 1), 1 a plain invoice (PrintKbn 0). A payment needs no
                // such setting, since AddNyukinRyosyusyo makes it a receipt.
                invoice->SeikyusyoHakkoCyohyo->SetText(QLatin1String(entry.kind) == QLatin1String("SR") ? QStringLiteral("2")
                                                                                                       : QStringLiteral("1"));
                printing->AddSeikyusyo(*invoice, entry.withCopy);
                sources.push_back(std::move(invoice));
            }
        }
        printing->SortTaisyosya(QLatin1String(c.order));
        QStringList printed;
        for (int index = 0; index < printing->PrintTaisyosyaList->Count(); ++index)
            printed << label(*printing->Taisyosya(index));
        EXPECT_EQ(printed, c.printed);
    }
}

// Compares parts of the confirmation text, then checks that PrintConfirm asks exactly what
// ConfirmText returns and that a No makes it return false.
TEST_P(BatchPrintTest, TheComposedQuestionTellsWhatWillBeIssued)
{
    auto issued = invoices();
    // One of the two invoices is already issued in all the cases. The first case still expects the
    // ordinary question, because the wording about issuing again depends on CHakkozumiMsg and not
    // on the state of the invoices alone.
    ASSERT_TRUE(issued->Seikyusyo(0)->UpdateSeikyusyoHakko(TZXDate(), QStringLiteral("2")));
    // Document kinds 1, 2 and 3 read as invoice, receipt and set, and the copies flag adds 〔控〕 to
    // the names. Display kinds 0 and 9 both give the text that the report pattern decides, while 7
    // names a receipt date left blank. The expected strings are parts of the text, so a case lists
    // just what it is about.
    const struct {
        bool copies;
        bool warnIssued;
        const char* display;
        const char* kind;
        QStringList expected;
    } cases[] = {
        {false, false, "0", "1",
         {QStringLiteral("請求書または領収書を\r\n下記内容で発行してもよろしいですか？"), QStringLiteral("【発行種別】　請求書"),
          QStringLiteral("【発行日付】　（未設定）"), QStringLiteral("【表示設定】　(帳票パターンを優先)"), QStringLiteral("【対象件数】　2件"),
          QStringLiteral("【印刷順序】　利用者ID")}},
        {true, false, "9", "3",
         {QStringLiteral("請求書〔控〕または領収書〔控〕を"), QStringLiteral("【発行種別】　請求書／領収書（セット）〔控〕"),
          QStringLiteral("【表示設定】　(帳票パターンを優先)")}},
        {false, true, "7", "2",
         {QStringLiteral("請求書または領収書は発行済みですが\r\n下記内容で再度発行してもよろしいですか？"),
          QStringLiteral("【発行種別】　領収書"), QStringLiteral("【表示設定】　領収日: <未記入>　　　　　　　")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        auto printing = batch();
        // With 2 the batch confirms by a message box, which the queued answer can close. The
        // settings dialog, which the next test goes through, would need a queued modal action
        // instead.
        printing->CPrintDialogKbn->SetText(QStringLiteral("2"));
        printing->CIsHikae->SetValue(c.copies);
        printing->CHakkozumiMsg->SetValue(c.warnIssued);
        printing->CHakkoDateDispKbn->SetText(QLatin1String(c.display));
        printing->CHakkoSyubetu->SetText(QLatin1String(c.kind));
        auto listed = invoices();
        printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
        const QString text = printing->ConfirmText();
        for (const QString& part : c.expected)
            EXPECT_TRUE(text.contains(part)) << qPrintable(part) << "\n in \n" << qPrintable(text);
        host.messages().queueAnswer(MessageAnswer::No);
        EXPECT_FALSE(printing->PrintConfirm());
        EXPECT_EQ(host.messages().lastMessage().text, text);
    }
    // An empty batch is turned down with a message before any dialog opens or report runs. The two
    // entry points word it differently, がいません when confirming and はいません for the list, so the texts
    // are checked separately.
    auto empty = batch();
    EXPECT_FALSE(empty->PrintConfirm());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者がいません"));
    empty->TaisyosyaListPreview();
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者はいません"));
    EXPECT_TRUE(recorder.runs.isEmpty());
}

// The values entered in the dialog have to arrive in the batch's own fields when it is closed with
// Yes. The combo box index is the code that is stored, so index 5 becomes display kind 5, and the
// first notice row belongs to the fields ending in _S.
TEST_P(BatchPrintTest, ThePrintSettingsDialogSetsTheBatch)
{
    auto printing = batch();
    auto listed = invoices();
    printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
    // PrintConfirm does not return until the dialog closes, so what is done in the dialog is
    // queued before the call. The cast relies on the settings dialog being the next modal form to
    // open.
    modal.queueAction([](ui::Form& form) {
        auto& dialog = static_cast<TfrmPrintDlg&>(form);
        EXPECT_EQ(dialog.lblTaisyoKensu->text(), QStringLiteral("2件"));
        dialog.cboHakkoDateDispKbn->setCurrentIndex(5);
        dialog.chkHakkoDate->setChecked(true);
        dialog.dtpHakkoDate->setDate(QDate(2020, 3, 31));
        dialog.cboRenrakuJikoKbn[0]->setCurrentIndex(1);
        dialog.edtRenrakuJiko[0]->setText(QStringLiteral("今月もありがとうございました"));
        dialog.btnYes->click();
    });
    EXPECT_TRUE(printing->PrintConfirm());
    EXPECT_EQ(printing->CHakkoDateDispKbn->Text(), QStringLiteral("5"));
    EXPECT_EQ(printing->CHakkoDate->Date(), billingtest::ymd(2020, 3, 31));
    EXPECT_EQ(printing->CRenrakuJikoKbn_S->Text(), QStringLiteral("1"));
    EXPECT_EQ(printing->CRenrakuJiko_S->Text(), QStringLiteral("今月もありがとうございました"));
    modal.queueAction([](ui::Form& form) { static_cast<TfrmPrintDlg&>(form).btnNo->click(); });
    EXPECT_FALSE(printing->PrintConfirm());
}

// Both invoices are added with copies, which makes four targets, yet one preview runs. Sorted by
// kana name, recipient 2 comes first although recipient 1 has the lower ID, which shows that the
// sort takes place before the first target is picked. The list is empty afterwards, so the same
// batch does not carry old targets into a later run.
TEST_P(BatchPrintTest, APreviewShowsTheFirstTargetOnly)
{
    auto printing = batch();
    auto listed = invoices();
    printing->CSort_SyuturyokuJyun->SetText(QStringLiteral("1"));  // スズキ before ヤマダ
    printing->AddSeikyusyoList(*listed->SeikyusyoList, true);
    printing->PreviewFirst();
    EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("preview TfrmZXRepALSeikyusyoTate 1 2")});
    EXPECT_EQ(printing->PrintTaisyosyaList->Count(), 0);
    ASSERT_EQ(recorder.texts.size(), 1);
    EXPECT_TRUE(recorder.texts[0].contains(QStringLiteral("鈴木 花子　様")));
    EXPECT_TRUE(recorder.texts[0].contains(QStringLiteral("3,500円")));
}

// The preview stays open after the call that showed it, and its print button lays the
// receipt out again: from the invoice the preview was shown for, not from memory the call
// gave back (another invoice made meanwhile takes it).
TEST_P(BatchPrintTest, APreviewsPrintButtonPrintsTheReceiptItShows)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    auto printing = batch();
    printing->CIsLoadDB->SetValue(true);
    auto paid = payments();
    ASSERT_EQ(paid->NyukinKanriList->Count(), 1);
    printing->AddNyukinList(*paid->NyukinKanriList, false);
    printing->PreviewFirst();
    ASSERT_NE(recorder.runner.Preview(), nullptr);
    report::PreviewWindow* window = recorder.runner.Preview()->Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->printPass);
    QStringList shown;
    for (const report::Page& page : window->document().pages)
        shown << page.texts().join(QLatin1Char('|'));
    // Makes sure the preview really shows the paid amount; without this, two empty documents would
    // compare equal at the end.
    ASSERT_TRUE(shown.join(QString()).contains(QStringLiteral("7,000円"))) << qPrintable(shown.join(u'\n'));

    auto other = std::make_unique<TZUSeikyusyo>();
    other->SeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    const report::Document printed = window->printPass();
    QStringList reprinted;
    for (const report::Page& page : printed.pages)
        reprinted << page.texts().join(QLatin1Char('|'));
    EXPECT_EQ(reprinted, shown);
}

// The two answers run in this order on one database: the No has to leave the states at 1, which is
// also what the Yes case starts from. The receipt is added after both invoices but prints right
// behind the invoice of its recipient.
TEST_P(BatchPrintTest, AfterTheRunTheIssueStateIsWrittenOnlyWhenAgreed)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    const struct {
        MessageAnswer answer;
        const char* invoiceState;
        const char* receiptState;
    } cases[] = {{MessageAnswer::No, "11", "1"}, {MessageAnswer::Yes, "22", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invoiceState);
        recorder.runs.clear();
        recorder.texts.clear();
        auto printing = batch();
        printing->CHakkoSyubetu->SetText(QStringLiteral("3"));
        printing->CIsLoadDB->SetValue(true);
        printing->CIsHakkoStatusUpd->SetValue(true);
        TZXDate day;
        day.SetDate(billingtest::ymd(2020, 3, 31));
        printing->CHakkoDate->Assign(&day);
        auto listed = invoices();
        auto paid = payments();
        printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
        printing->AddNyukinList(*paid->NyukinKanriList, false);
        // The progress dialog of the run is modal and comes before the question about the issue
        // state, so the action for the dialog and the answer for the message are both queued
        // before PrintAll.
        modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
        host.messages().queueAnswer(c.answer);
        printing->PrintAll();
        EXPECT_EQ(recorder.runs, (QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 1 1"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 3 1"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 1 2")}));
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求書または領収書を発行済み状態としてよろしいですか？"));
        // Lowest and highest state side by side cover both invoices in one text: 11 means neither
        // is issued, 22 both, and 12 would mean that just one was written.
        EXPECT_EQ(column(QStringLiteral("select min(請求書発行区分) || max(請求書発行区分) from RYOKIN.K請求管理")),
                  QLatin1String(c.invoiceState));
        EXPECT_EQ(column(QStringLiteral("select 領収書発行区分 from RYOKIN.N入金管理請求書別")), QLatin1String(c.receiptState));
    }
    EXPECT_EQ(column(QStringLiteral("select count(*) from RYOKIN.K請求管理 where 請求書発行日 is not null")), QStringLiteral("2"));
    // The receipt printed from the payment.
    ASSERT_EQ(recorder.texts.size(), 3);
    EXPECT_TRUE(recorder.texts[1].contains(QStringLiteral("領収書")));
    EXPECT_TRUE(recorder.texts[1].contains(QStringLiteral("7,000円")));
    // The recorder's lists were cleared between the passes, but the file numbers run on. The first
    // pass wrote three files, so the second pass has its first invoice in 4 and the receipt, its
    // second document, in 5.
    keep(QStringLiteral("4.pdf"), QStringLiteral("invoice.pdf"));
    keep(QStringLiteral("5.pdf"), QStringLiteral("receipt.pdf"));
    const QString receipt = report::testing::pdfText(recorder.folder.filePath(QStringLiteral("5.pdf")), 1, 1);
    EXPECT_TRUE(receipt.contains(QStringLiteral("領収金額"))) << qPrintable(receipt);

    // Copies: the question about the copies, and their state.
    auto copies = batch();
    // With CIsHikae set, a Yes writes the print state of the copies, a column of its own beside
    // the issue state of the invoices checked above.
    copies->CHakkoSyubetu->SetText(QStringLiteral("1"));
    copies->CIsHikae->SetValue(true);
    copies->CIsHakkoStatusUpd->SetValue(true);
    auto listed = invoices();
    copies->AddSeikyusyoList(*listed->SeikyusyoList, false);
    modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
    host.messages().queueAnswer(MessageAnswer::Yes);
    copies->PrintAll();
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求書〔控〕または領収書〔控〕を印刷済み状態としてよろしいですか？"));
    EXPECT_EQ(column(QStringLiteral("select min(請求書控印刷区分) || max(請求書控印刷区分) from RYOKIN.K請求管理")), QStringLiteral("22"));
}

// A document that did not reach the printer is never marked issued: with the prints
// failing each failure is told, nothing is asked and nothing marked; printed, they are.
TEST_P(BatchPrintTest, OnlyTheDocumentsThatPrintedAreMarkedIssued)
{
    // Both runs go through the same steps and differ in whether the recorder lets prints succeed.
    // The messages are cleared first so that those read afterwards belong to this run. The Yes is
    // queued for the failing run too: if the question did come up there, the invoices would be
    // marked and the check for 11 would fail.
    const auto run = [&](bool printsFail) {
        recorder.printsFail = printsFail;
        auto printing = batch();
        printing->CHakkoSyubetu->SetText(QStringLiteral("1"));
        printing->CIsHakkoStatusUpd->SetValue(true);
        TZXDate day;
        day.SetDate(billingtest::ymd(2020, 3, 31));
        printing->CHakkoDate->Assign(&day);
        auto listed = invoices();
        printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
        modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
        host.messages().clear();
        host.messages().queueAnswer(MessageAnswer::Yes);
        printing->PrintAll();
    };
    run(true);
    QStringList told;
    for (const ui::Message& message : host.messages().messages())
        told << message.text;
    // One message for each of the two invoices shows that the run goes on after a failed print,
    // and the exact list shows that no question followed.
    EXPECT_EQ(told, (QStringList{QStringLiteral("印刷できませんでした。"), QStringLiteral("印刷できませんでした。")}));
    EXPECT_EQ(column(QStringLiteral("select min(請求書発行区分) || max(請求書発行区分) from RYOKIN.K請求管理")), QStringLiteral("11"));

    run(false);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求書または領収書を発行済み状態としてよろしいですか？"));
    EXPECT_EQ(column(QStringLiteral("select min(請求書発行区分) || max(請求書発行区分) from RYOKIN.K請求管理")), QStringLiteral("22"));
}

// Sorting by recipient ID fixes which invoice is written first, so it is known which one the fault
// hits. The first state stays written when the second write fails, which means the loop is not
// undone as a whole, and calling it again on the same batch completes the rest.
TEST_P(BatchPrintTest, AFailedIssueWriteStopsTheLoopAndKeepsTheEarlierStates)
{
    auto printing = batch();
    auto listed = invoices();
    printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
    printing->SortTaisyosya(QStringLiteral("2"));
    TZXDate day;
    day.SetDate(billingtest::ymd(2020, 3, 31));
    {
        // The 2 lets the write for recipient 1 through and fails the one for recipient 2. The
        // block ends the injector before the second attempt further down.
        db::testing::FaultInjector fault(host.database(), 2);
        EXPECT_FALSE(printing->UpdateHakkoStatus(day, QStringLiteral("2")));
        EXPECT_TRUE(fault.fired());
    }
    // In LIKE the asterisk is an ordinary character, so the pattern matches ID 1 with its fill
    // characters and not an ID such as 10 or 12.
    EXPECT_EQ(column(QStringLiteral("select 請求書発行区分 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("select 請求書発行区分 from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")), QStringLiteral("1"));
    EXPECT_TRUE(printing->UpdateHakkoStatus(day, QStringLiteral("2")));
    EXPECT_EQ(column(QStringLiteral("select 請求書発行区分 from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")), QStringLiteral("2"));
}

// A layout code without a report prints nothing, though the run still opens and closes its
// progress dialog. Once the table holds layout 2, the invoice loaded earlier previews in the Yoko
// form, so the layout is not fixed when the view is loaded.
TEST_P(BatchPrintTest, TargetsWithoutLinesOrAKnownLayoutPrintNothing)
{
    host.run(QStringLiteral("update RYOKIN.G帳票パターン set 請求書様式区分 = '9'"));
    auto printing = batch();
    auto listed = invoices();
    printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
    modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
    printing->PrintAll();
    EXPECT_TRUE(recorder.runs.isEmpty());
    host.run(QStringLiteral("update RYOKIN.G帳票パターン set 請求書様式区分 = '2'"));
    auto stubbed = batch();
    stubbed->AddSeikyusyo(*listed->Seikyusyo(0), false);
    stubbed->PreviewFirst();
    EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("preview TfrmZXRepALSeikyusyoYoko 1 1")});
    ASSERT_EQ(recorder.texts.size(), 1);
    EXPECT_TRUE(recorder.texts[0].contains(QStringLiteral("請求書〔控〕"))) << "the stub beside the invoice";
}

TEST_P(BatchPrintTest, TheDocumentShowsItsLayoutsBalanceAndTheChosenNotice)
{
    // Layout 1 shows last month's balance, the older forms 3 and 4 do not. Notice kind 0 prints
    // the registered notice, 1 the text set in the batch, and 2 neither, even though the batch
    // text is filled in for every case.
    const struct {
        const char* layout;
        const char* noticeKind;
        const char* form;
        bool balance;
        const char* notice;  // nullptr: none of the notices
    } cases[] = {
        {"1", "0", "TfrmZXRepALSeikyusyoTate", true, "お問い合わせは本館まで"},
        {"1", "1", "TfrmZXRepALSeikyusyoTate", true, "三月分をご請求します"},
        {"1", "2", "TfrmZXRepALSeikyusyoTate", true, nullptr},
        {"3", "0", "TfrmZXRepALSeikyusyoTateOLD", false, "お問い合わせは本館まで"},
        {"4", "0", "TfrmZXRepALSeikyusyoYokoOLD", false, "お問い合わせは本館まで"},
    };
    // The office and the service kinds the invoice's lines are named by.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (10, '本館ケアセンター')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1001, '通所介護')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1002, '訪問介護')"));
    auto listed = invoices();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "/" + c.noticeKind);
        host.run(QStringLiteral("update RYOKIN.G帳票パターン set 請求書様式区分 = '%1'").arg(QLatin1String(c.layout)));
        recorder.runs.clear();
        recorder.texts.clear();
        auto printing = batch();
        printing->CRenrakuJikoKbn_S->SetText(QLatin1String(c.noticeKind));
        printing->CRenrakuJiko_S->SetText(QStringLiteral("三月分をご請求します"));
        printing->CHakkoDateDispKbn->SetText(QStringLiteral("2"));
        printing->AddSeikyusyo(*listed->Seikyusyo(0), false);
        printing->PreviewFirst();
        ASSERT_EQ(recorder.runs, QStringList{QStringLiteral("preview %1 1 1").arg(QLatin1String(c.form))});
        ASSERT_EQ(recorder.texts.size(), 1);
        const QString& page = recorder.texts[0];
        EXPECT_EQ(page.contains(QStringLiteral("前月請求残高")), c.balance);
        // Comparing for equality also fails the test when the wrong notice appears, not just when
        // the right one is absent. The null check comes first because the case without a notice
        // has no text to compare.
        EXPECT_EQ(page.contains(QStringLiteral("お問い合わせは本館まで")), c.notice != nullptr && QString::fromUtf8(c.notice) == QStringLiteral("お問い合わせは本館まで"));
        EXPECT_EQ(page.contains(QStringLiteral("三月分をご請求します")), c.notice != nullptr && QString::fromUtf8(c.notice) == QStringLiteral("三月分をご請求します"));
        EXPECT_TRUE(page.contains(QStringLiteral("発行日: 　　　年　　月　　日"))) << "display kind 2 leaves the date to be written";
        EXPECT_TRUE(page.contains(QStringLiteral("10,000円")));
        for (const char* line : {"本館ケアセンター（通所介護）", "本館ケアセンター（訪問介護）"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(page);
    }
}

// Runs once for the documents and once for the copies; the title changes while the rows stay the
// same. The total adds up the rows, so the invoice and the receipt of recipient 1 both count:
// 10,000 + 10,000 + 3,500 = 23,500, with 3,000 paid and 10,000 - 3,000 = 7,000 left.
TEST_P(BatchPrintTest, TheOutputTargetListPrintsEveryTargetAndOneTotal)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 3000, billingtest::ymd(2020, 3, 25)));
    // Makes a preview leave a PDF file as well, which is what pdftotext reads back below.
    recorder.previewsPrint = true;
    for (const bool copies : {false, true}) {
        SCOPED_TRACE(copies);
        auto printing = batch();
        printing->CHakkoSyubetu->SetText(QStringLiteral("3"));
        printing->CIsHikae->SetValue(copies);
        auto listed = invoices();
        auto paid = payments();
        printing->AddSeikyusyoList(*listed->SeikyusyoList, false);
        printing->AddNyukinList(*paid->NyukinKanriList, false);
        printing->TaisyosyaListPreview();
        EXPECT_EQ(printing->PrintTaisyosyaList->Count(), 0);
        keep(QFileInfo(recorder.lastFile()).fileName(), copies ? QStringLiteral("target-list-copies.pdf") : QStringLiteral("target-list.pdf"));
        const QString text = report::testing::pdfText(recorder.lastFile(), 1, 1);
        EXPECT_TRUE(text.contains(copies ? QStringLiteral("請求書／領収書〔控〕発行対象者一覧") : QStringLiteral("請求書／領収書発行対象者一覧")))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("本館")));
        EXPECT_TRUE(text.contains(QStringLiteral("利用者ID")));
        // Lines with an amount are the three targets and the total, which gives four. Simplifying
        // reduces the column gaps to single spaces, so the comparison does not depend on how wide
        // pdftotext sets them.
        QStringList rows;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("円")))
                rows << line.simplified();
        ASSERT_EQ(rows.size(), 4) << qPrintable(text);
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1 1 山田 太郎 ○ 1 10,000円"))) << qPrintable(rows[0]);
        EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2 1 山田 太郎 ○ 1 10,000円 3,000円 7,000円"))) << qPrintable(rows[1]);
        EXPECT_TRUE(rows[2].startsWith(QStringLiteral("3 2 鈴木 花子 ○ 2 3,500円"))) << qPrintable(rows[2]);
        EXPECT_EQ(rows[3], QStringLiteral("合計 23,500円 3,000円 7,000円"));
        EXPECT_EQ(text.count(QStringLiteral("合計")), 1);
    }
}

// GoogleTest expands the parameterised tests when it is initialised, so the test of this suite
// that follows below also runs on each engine.
INSTANTIATE_TEST_SUITE_P(Engines, BatchPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// While a document prints, the progress dialog names that document.
TEST_P(BatchPrintTest, TheProgressDialogNamesTheDocumentBeingPrinted)
{
    // Adding the two invoices with copies gives four prints, so the dialog text has to change
    // between an invoice and its copy as well as between recipients.
    auto printing = batch();
    printing->CHakkoSyubetu->SetText(QStringLiteral("1"));
    auto listed = invoices();
    printing->AddSeikyusyoList(*listed->SeikyusyoList, true);
    QStringList shown;
    QStringList printed;
    // A copy of the recorder's handler, taken before it is replaced. The replacement calls it
    // last, so the dialog is read before the document is recorded; a reference here would make the
    // replacement call itself.
    auto run = recorder.printer.OnRun;
    recorder.printer.OnRun = [&](TZXPrinter& caller, int kind, const QMetaObject* formClass, TZXData* target) {
        QString text;
        // The text stays empty when there is no dialog or no label with this ending, and then
        // differs from the expected text for an invoice.
        if (ui::Form* form = printing->ProgressDialog()->Form())
            for (const QLabel* label : form->findChildren<QLabel*>())
                if (label->text().endsWith(QStringLiteral("を印刷しています")))
                    text = label->text();
        shown << text;
        const auto* invoice = zx::zx_cast<TZUSeikyusyo>(target);
        printed << (invoice != nullptr ? invoice->Riyosya->RiyosyaName() +
                                             (invoice->PrintHikaeUmu->Value() ? QStringLiteral("様の　請求書 [控]　を印刷しています")
                                                                              : QStringLiteral("様の　請求書　を印刷しています"))
                                       : QString());
        run(caller, kind, formClass, target);
    };
    modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
    printing->PrintAll();
    ASSERT_EQ(printed.size(), 4);
    EXPECT_EQ(shown, printed);
}

} // namespace
