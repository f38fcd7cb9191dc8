// The dialogs of the workflow's steps and their checks: the new-customer code by output
// format, the failed lines held back, the recorded unit and order of a repeated output,
// the refusals of the media output, the folder offered again, and the payment months.

#include "modules/billing/accounttransfer/KofuriDialogs.h"
#include "modules/billing/accounttransfer/ZXMain4.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "framework/forms/edits/ZXSelMonth.h"

#include "platform/os/IniFile.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace transfertest {
namespace {

using ui::MessageAnswer;

// Folds a date into one number, year times 100 plus month, so it can be compared with the yyyymm
// values in the case tables: 10 April 2020 gives 2020 * 100 + 4 = 202004.
int monthOf(rtl::TDateTime date)
{
    const QDate day = rtl::toQDate(date);
    return day.year() * 100 + day.month();
}

// Puts the dialogs' runtime on top of the transfer world's host. The runtime is built on the
// host's context, so it is created after the world is set up and released before the world is torn
// down.
class DialogsTest : public zxtest::OnEngines<TransferWorld> {
protected:
    void SetUp() override
    {
        TransferWorld::SetUp();
        // A skip in the base set-up does not leave this method by itself, so it is asked for here;
        // the runtime pointer then stays null.
        if (IsSkipped())
            return;
        runtime = std::make_unique<ScopedRuntime>(host.context());
    }
    void TearDown() override
    {
        // Goes before the base's TearDown because the runtime works on the host's context. After a
        // skipped set-up the pointer is null and the reset does nothing.
        runtime.reset();
        TransferWorld::TearDown();
    }
    // Changes the creditor account's row in the database, not a loaded object, so a test calls it
    // before it loads the run that should see the format.
    void setFormat(const char* format, int torihikiKoza = 1)
    {
        host.run(QStringLiteral("update RYOKIN.M口座振替取引先口座 set 出力形式 = '%1' where 取引先口座ＣＤ = %2").arg(QLatin1String(format)).arg(torihikiKoza));
    }
    // The run of the month as a media output finds it: at the progress, with one line.
    std::unique_ptr<TZUKofuri> runAt(const char* progress, int torihikiKoza = 1)
    {
        auto loaded = run(kMonth, torihikiKoza);
        loaded->KofuriSincyokuJyokyo->SetText(QLatin1String(progress));
        // The run carries its own copy of the output format, taken here from its creditor account.
        loaded->OutPut_SakuseiKbn->Assign(loaded->KofuriTorihikiKoza->SakuseiKbn);
        // One line in memory is enough to make the debit date required on saving; a run taken
        // straight from run(kMonth) has none and saves without a date.
        loaded->KofuriMeisaiList->ZXAdd();
        return loaded;
    }
    std::unique_ptr<ScopedRuntime> runtime;
    // A fresh folder for each test, deleted with the fixture. The ini file placed in it starts
    // without a remembered output folder.
    QTemporaryDir folder;
};

TEST_P(DialogsTest, TheNewCustomerCodeIsRequiredForTheBankFormatsOneAndThreeAndHiddenForThePostOffice)
{
    // Formats 4 and 6 are the middle case: the code is offered but may be left open. Hidden and
    // required are therefore separate columns.
    const struct {
        const char* format;
        bool hidden;
        bool required;
    } cases[] = {{"1", false, true}, {"3", false, true}, {"2", true, false}, {"5", true, false}, {"4", false, false}, {"6", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        setFormat(c.format);
        auto kofuri = run(kMonth);
        TfrmTorikomi dialog;
        dialog.Open(*kofuri);
        // The dialog is not shown in this test, so isVisible would be false for every format;
        // isHidden tells whether the box itself was hidden.
        EXPECT_EQ(dialog.cboSinkiCode->isHidden(), c.hidden);
        host.messages().clear();
        dialog.btnSave->click();
        // The first save is made without choosing a code. It closes the dialog for the formats
        // that do not require one and is refused for 1 and 3.
        EXPECT_EQ(dialog.modalResult() == 1, !c.required);
        if (c.required) {
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("新規コードを選択してください"));
            // The refused dialog is still usable: the same instance is given a code and saved
            // again, and this time the code reaches the run.
            dialog.cboSinkiCode->setCurrentIndex(dialog.cboSinkiCode->findData(QStringLiteral("2")));
            dialog.btnSave->click();
            EXPECT_EQ(dialog.modalResult(), 1);
            EXPECT_EQ(kofuri->T_SinkiCode->Text(), QStringLiteral("2"));
        } else {
            EXPECT_TRUE(host.messages().messages().empty());
            // Where no code was chosen the run's field stays null, also for formats 4 and 6, whose
            // box was on offer.
            EXPECT_TRUE(kofuri->T_SinkiCode->IsNull());
        }
    }
}

TEST_P(DialogsTest, FailedLinesCannotBeChosenWhileAnEarlierRunIsUnconfirmed)
{
    // The table differs in the confirmation mark of the February 2020 run alone: 1 leaves it
    // unconfirmed, 2 confirms it.
    const struct {
        const char* kakutei;
        bool enabled;
    } cases[] = {{"1", false}, {"2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kakutei);
        // Removes the run inserted by the case before, so that each pass finds one earlier run
        // with its own mark.
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, 振替結果状態, 振替結果確定区分) "
                                "values (202002, 1, 1, '4', '2', '%1')")
                     .arg(QLatin1String(c.kakutei)));
        auto kofuri = run(kMonth);
        // Set before opening to show that Open puts the choice back to false whatever the run
        // held.
        kofuri->T_Funobun->SetValue(true);
        TfrmTorikomi dialog;
        dialog.Open(*kofuri);
        EXPECT_FALSE(kofuri->T_Funobun->Value());
        EXPECT_EQ(dialog.chkFunobun->isEnabled(), c.enabled);
        // Qt lets code tick a disabled box. With mark 1 the box is therefore ticked although
        // locked, and the saved flag must still come out false.
        dialog.chkFunobun->setChecked(true);
        // Account 1 writes format 1, which refuses a save without a new-customer code, so one is
        // chosen to get as far as the flag.
        dialog.cboSinkiCode->setCurrentIndex(dialog.cboSinkiCode->findData(QStringLiteral("0")));
        dialog.btnSave->click();
        EXPECT_EQ(dialog.modalResult(), 1);
        EXPECT_EQ(kofuri->T_Funobun->Value(), c.enabled);
    }
}

TEST_P(DialogsTest, AFailedReadOfTheEarlierRunsOffersNoInvoices)
{
    // With a contract in place, the empty candidate list further down is not simply due to there
    // being no contract.
    addContract(QStringLiteral("1"), 1);
    auto kofuri = run(kMonth);
    {
        TfrmTorikomi dialog;
        host.messages().clear();
        // Created after the dialog and right before Open, so that the fault strikes a statement of
        // Open. It ends with the block, and the second block sets up its own.
        const db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(dialog.Open(*kofuri));
        EXPECT_TRUE(fault.fired());
        EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
        EXPECT_FALSE(dialog.chkFunobun->isEnabled()) << "an unknown earlier run is no confirmed one";
    }
    {
        // The group and the two lists are prepared ahead of the injector; a database access made
        // for them after it could use up the fault meant for Open.
        const auto transferGroup = group();
        const TZUSeikyuKanriGroupListView billingGroups;
        const TZBBankListView banks;
        TfrmZXMain4 selection;
        host.messages().clear();
        const db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(selection.Open(*kofuri, *transferGroup, billingGroups, banks));
        EXPECT_TRUE(fault.fired());
        EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
        EXPECT_EQ(kofuri->NewList->Count(), 0) << "no candidates collected on a guess";
    }
}

TEST_P(DialogsTest, AFirstOutputStartsFromTheAccountAndARepeatedOneShowsWhatWasRecorded)
{
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    accounttransfer::TransferMediaOutput media(ini);
    // The local name hides the method of the same name from its own initialiser on, so the call
    // needs this.
    auto group = this->group();
    // At progress 2 nothing is recorded and the dialog starts with unit 3 and the order that goes
    // with it. At progress 3 the recorded unit 2 and order 2 are shown, and unit and debit date
    // are locked.
    const struct {
        const char* name;
        const char* progress;
        const char* recordedUnit;
        int recordedOrder;
        const char* unit;
        const char* order;
        bool editable;
    } cases[] = {{"first output", "2", "", 0, "3", "①利用者ｶﾅ ②利用者ID ③引落金額（降順）", true},
                 {"repeated output", "3", "2", 2, "2", "①顧客番号 ②利用者ｶﾅ ③利用者ID ④引落金額（降順）", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kofuri = runAt(c.progress);
        kofuri->OutPut_Tani->SetText(QLatin1String(c.recordedUnit));
        kofuri->OutPutMeisaiOrder->SetNumber(c.recordedOrder);
        TfrmBaitaiOutput dialog;
        dialog.Open(*kofuri, *group, media);
        EXPECT_EQ(dialog.cboOutPutTani->currentData().toString(), QLatin1String(c.unit));
        EXPECT_EQ(dialog.lblOutPutMeisaiOrder->text(), QString::fromUtf8(c.order));
        EXPECT_EQ(dialog.cboOutPutTani->isEnabled(), c.editable);
        EXPECT_EQ(dialog.chkHikiotosiDate->isEnabled(), c.editable);
        EXPECT_EQ(dialog.lblSakuseiKbn->text(), GetSakuseiKbnFullName(QStringLiteral("1")));
        // The offered debit date is the last day of the month after the processing month.
        EXPECT_EQ(dialog.dtpHikiotosiDate->date(), QDate(2020, 4, 30));
        // The date is offered but not yet taken: until the box is ticked the run counts as having
        // no debit date, which is refused when it has lines.
        EXPECT_FALSE(dialog.chkHikiotosiDate->isChecked());
    }
}

TEST_P(DialogsTest, TheMediaOutputChecksRefuseInTheirOrder)
{
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    accounttransfer::TransferMediaOutput media(ini);
    // Turns the re-transfer on for account 2, so that the cases can tell it from account 1, where
    // the re-transfer date is hidden.
    host.run(QStringLiteral("update RYOKIN.M口座振替取引先口座 set 郵貯再振替 = '2' where 取引先口座ＣＤ = 2"));
    auto group = this->group();
    // Each case opens the dialog for one account and progress, fills it in through its callback
    // and queues the answers to the questions it expects.
    struct Case {
        const char* name;
        int torihikiKoza;
        const char* progress;
        std::function<void(TfrmBaitaiOutput&)> fill;
        std::vector<MessageAnswer> answers;
        const char* message; // none: the output goes on
    };
    // A date counts once its box is ticked, so the box and the day are set together.
    const auto date = [](QCheckBox* check, QDateEdit* edit, QDate day) {
        check->setChecked(true);
        edit->setDate(day);
    };
    // The first case has no debit date ticked either, yet the message about the unit is the one
    // expected, so the unit is checked ahead of the date. In the last two cases the second date
    // decides: 27 March twice is refused, 27 March with 10 April goes on.
    const std::vector<Case> cases = {
        {"unit 0 of an older version", 1, "3", [](TfrmBaitaiOutput& d) { d.cboOutPutTani->setCurrentIndex(d.cboOutPutTani->findData(QStringLiteral("0"))); },
         {}, "Build28以前のバージョンで媒体出力を行っているため\r\nこの処理を実行できません。\r\n媒体出力を取消後、再度実行してください。"},
        {"lines without a debit date", 1, "2", [](TfrmBaitaiOutput&) {}, {}, "振替日を設定してください"},
        {"bank lines with a debit date", 1, "2", [&](TfrmBaitaiOutput& d) { date(d.chkHikiotosiDate, d.dtpHikiotosiDate, QDate(2020, 3, 27)); }, {}, nullptr},
        {"re-transfer set but no date, stopped", 2, "2",
         [&](TfrmBaitaiOutput& d) { date(d.chkHikiotosiDate, d.dtpHikiotosiDate, QDate(2020, 3, 27)); }, {MessageAnswer::No},
         "取引先口座マスタで「再振替を行う」設定がされていますが再振替日が未設定です。\r\n処理を続行してもよろしいですか？"},
        {"the same day twice", 2, "2",
         [&](TfrmBaitaiOutput& d) {
             date(d.chkHikiotosiDate, d.dtpHikiotosiDate, QDate(2020, 3, 27));
             date(d.chkSaiFurikaeDate, d.dtpSaiFurikaeDate, QDate(2020, 3, 27));
         },
         {}, "振替日と再振替日に同一日が設定されています"},
        {"re-transfer on another day", 2, "2",
         [&](TfrmBaitaiOutput& d) {
             date(d.chkHikiotosiDate, d.dtpHikiotosiDate, QDate(2020, 3, 27));
             date(d.chkSaiFurikaeDate, d.dtpSaiFurikaeDate, QDate(2020, 4, 10));
         },
         {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kofuri = runAt(c.progress, c.torihikiKoza);
        TfrmBaitaiOutput dialog;
        dialog.Open(*kofuri, *group, media);
        EXPECT_EQ(dialog.dtpSaiFurikaeDate->isHidden(), c.torihikiKoza == 1);
        c.fill(dialog);
        host.messages().clear();
        // The answers are queued before the click because the question is asked and answered while
        // the click is still running.
        for (const MessageAnswer answer : c.answers)
            host.messages().queueAnswer(answer);
        dialog.btnSave->click();
        // An answer left over would mean that the expected question was not asked.
        EXPECT_EQ(host.messages().pendingAnswers(), 0U);
        if (c.message == nullptr) {
            EXPECT_EQ(dialog.modalResult(), 1);
            EXPECT_TRUE(host.messages().messages().empty());
            // Both cases that go on tick 27 March 2020 as the debit date, so one value serves
            // them.
            EXPECT_EQ(kofuri->FurikaeDate->AsYYYYMMDD(), 20200327);
        } else {
            EXPECT_NE(dialog.modalResult(), 1);
            ASSERT_FALSE(host.messages().messages().empty());
            // For the case answered with No the question itself is the last message, so its text
            // is compared like that of a plain refusal.
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
        }
    }
}

TEST_P(DialogsTest, ARunWithoutLinesNeedsNoDebitDateAndTheFolderIsOfferedAgainAfterARefusal)
{
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    accounttransfer::TransferMediaOutput media(ini);
    auto group = this->group();
    {
        auto kofuri = runAt("2");
        TfrmBaitaiOutput dialog;
        dialog.Open(*kofuri, *group, media);
        // Nothing has been remembered yet, as the ini file is new.
        EXPECT_TRUE(dialog.edtFileSyuturyokuSaki->text().isEmpty());
        dialog.edtFileSyuturyokuSaki->setText(folder.path());
        dialog.btnSave->click();
        // Refused because the run has a line and no debit date is ticked. The folder typed in
        // before is remembered all the same.
        EXPECT_NE(dialog.modalResult(), 1);
    }
    EXPECT_EQ(media.RememberedFolder(), folder.path());
    // No line is added to this run, and the save below succeeds although no debit date is ticked.
    auto empty = run(kMonth);
    TfrmBaitaiOutput dialog;
    dialog.Open(*empty, *group, media);
    EXPECT_EQ(dialog.edtFileSyuturyokuSaki->text(), folder.path());
    dialog.btnSave->click();
    EXPECT_EQ(dialog.modalResult(), 1);
    EXPECT_EQ(empty->T_FileSyuturyokuSaki->Text(), folder.path());
}

TEST_P(DialogsTest, ThePaymentMonthStartsAtTheDebitDateAndRunsToSixMonthsLater)
{
    auto group = this->group();
    // The list starts with March 2020, the processing month, in both cases, while its end moves
    // with the debit date: April plus six months is October, March plus six is September.
    const struct {
        const char* name;
        int debit;
        int offered;
        int first;
        int last;
    } cases[] = {{"debited in April", 20200410, 202004, 202003, 202010}, {"debited in March", 20200327, 202003, 202003, 202009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kofuri = run(kMonth);
        kofuri->FurikaeDate->SetAsYYYYMMDD(c.debit);
        // The date field keeps a null flag beside its value, so the flag is cleared as well.
        kofuri->FurikaeDate->SetIsNull(false);
        TfrmNyukinSyori dialog;
        dialog.Open(*kofuri, *group);
        EXPECT_EQ(monthOf(dialog.slmNyukinTaisyoTuki->ZXSelMonth()), c.offered);
        const int count = dialog.slmNyukinTaisyoTuki->ComboBox()->count();
        // Stops here on an empty list, because the entries at 0 and count - 1 are read next.
        ASSERT_GT(count, 0);
        EXPECT_EQ(monthOf(dialog.slmNyukinTaisyoTuki->GetItemDate(0)), c.first);
        EXPECT_EQ(monthOf(dialog.slmNyukinTaisyoTuki->GetItemDate(count - 1)), c.last);
        dialog.btnSave->click();
        EXPECT_EQ(dialog.modalResult(), 1);
        EXPECT_EQ(kofuri->T_NyukinSyoriTuki->AsYYYYMM(), c.offered);
    }
}

// Closing the payment dialog after another month was chosen asks, as any changed form does:
// Yes runs with the chosen month, No closes without running, Cancel stays; a dialog left
// as it opened closes without a word.
TEST_P(DialogsTest, ClosingThePaymentDialogAfterChoosingAnotherMonthAsksToRun)
{
    auto group = this->group();
    // Columns after the name: whether June is chosen, the queued answer if a question is expected,
    // the dialog's result and the month the run holds afterwards. The run holds April, the month
    // of the debit date, wherever June is not confirmed.
    const struct {
        const char* name;
        bool choose;
        std::optional<MessageAnswer> answer;
        int result;
        int month;
    } cases[] = {{"unchanged", false, std::nullopt, ui::mrCancel, 202004},
                 {"Yes", true, MessageAnswer::Yes, 1, 202006},
                 {"No", true, MessageAnswer::No, ui::mrCancel, 202004},
                 {"Cancel", true, MessageAnswer::Cancel, ui::mrNone, 202004}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kofuri = run(kMonth);
        kofuri->FurikaeDate->SetAsYYYYMMDD(20200410);
        kofuri->FurikaeDate->SetIsNull(false);
        TfrmNyukinSyori dialog;
        dialog.Open(*kofuri, *group);
        if (c.choose) {
            // The months run from March: June is the fourth.
            dialog.slmNyukinTaisyoTuki->ComboBox()->setCurrentIndex(3);
            ASSERT_EQ(monthOf(dialog.slmNyukinTaisyoTuki->ZXSelMonth()), 202006);
        }
        host.messages().clear();
        if (c.answer)
            host.messages().queueAnswer(*c.answer);
        dialog.btnClose->click();
        EXPECT_EQ(host.messages().messages().size(), c.answer ? 1U : 0U);
        if (c.answer)
            EXPECT_EQ(host.messages().lastMessage().buttons, ui::MessageButtons::YesNoCancel);
        // After Cancel the result is still mrNone, which means that the dialog has not been
        // closed.
        EXPECT_EQ(dialog.modalResult(), c.result);
        EXPECT_EQ(kofuri->T_NyukinSyoriTuki->AsYYYYMM(), c.month);
    }
}

// Runs every test of the fixture once per engine; the engine's name becomes the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, DialogsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
