// The line list of a run and the line dialog, driven offscreen as a person would: the
// filters with their totals, deleting lines (the last with its run), reloading a
// recipient's account, and the dialog's result codes, debit date and save check.

#include "modules/billing/accounttransfer/KofuriMeisaiScreens.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/engine/tests/MemoryMonthStore.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace transfertest;
using ui::MessageAnswer;

// Folder for the picture of the line list that the error-filter test saves. That test creates it
// itself with mkpath, so the other tests run without it.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/transfer60b"));

// Searches the item data, not the shown text. The result is -1 when no entry carries the code.
int indexOfCode(const QComboBox& combo, const QString& code)
{
    return combo.findData(code);
}

// Picks an entry by its code. An unknown code passes -1 on, which leaves the combo without a
// selection instead of failing here. Qt signals a change only when the index really changes, so
// choosing the code already shown triggers no filter.
void choose(QComboBox& combo, const QString& code)
{
    combo.setCurrentIndex(indexOfCode(combo, code));
}

// Includes blank entries and keeps the combo's order, so a comparison also shows where the empty
// choice stands.
QStringList items(const QComboBox& combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts << combo.itemText(index);
    return texts;
}

// Runs each test on one loaded run, held in kofuri. The list and the dialog work on that object by
// reference, so a test sees their changes in kofuri and can prepare a state there before it opens
// a screen. Changes made by SQL need a new run() first. Replace kofuri only while no screen opened
// on the old object is still alive. Meisai(0) is recipient 2's line, whereas lineColumn gives
// recipient 1's value first.
class KofuriMeisaiScreenTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the run
        // would be loaded in a world that was not set up.
        if (IsSkipped())
            return;
        runtime = std::make_unique<ScopedRuntime>(host.context());
        kofuri = run();
    }

    void TearDown() override
    {
        // Released in the reverse order of SetUp and before the base tears the world down. Left to
        // the destructor, both objects would outlive that world. After a skipped SetUp both
        // pointers are null and the resets do nothing.
        kofuri.reset();
        runtime.reset();
        TransferRunWorld::TearDown();
    }

    std::unique_ptr<TfrmZXMain2> openList(const QString& mode = QStringLiteral("1"))
    {
        auto list = std::make_unique<TfrmZXMain2>(*kofuri, mode);
        // Shown because isVisible() is false for the children of a window that was never shown,
        // and the tests check visibility.
        list->show();
        return list;
    }

    // The row of the recipient in the grid; -1 when it is not shown.
    static int rowOf(const TfrmZXMain2& list, const QString& id)
    {
        // Asks the line behind each row and not the cell texts, so neither the grid's order nor an
        // active filter matters. The ID is the display form, such as "2"; SQL needs storedId()
        // instead. With -1 the grid's item() returns null, so read cells only of a recipient known
        // to be listed.
        for (int row = 0; row < list.sdgMeisaiList->rowCount(); ++row)
            if (list.MeisaiOfRow(row)->Riyosya->RiyosyaID_D() == id)
                return row;
        return -1;
    }

    QString lastMessage()
    {
        // Questions are recorded like warnings. After a confirmed command that says nothing more,
        // the last message is therefore still the question.
        const auto& shown = host.messages().messages();
        return shown.empty() ? QString() : shown.back().text;
    }

    // The dialog on the first line of the run with the list's parameters.
    std::unique_ptr<TfrmZXMain3> openDialog(const QString& mode = QStringLiteral("1"))
    {
        auto dialog = std::make_unique<TfrmZXMain3>();
        // The parameters are worked out from the run at this moment. A test that changes the run's
        // format or state must do so before opening the dialog.
        dialog->Open(*kofuri->Meisai(0), accounttransfer::MeisaiDialogParams(*kofuri, mode));
        dialog->show();
        return dialog;
    }

    std::unique_ptr<ScopedRuntime> runtime;
    std::unique_ptr<TZUKofuri> kofuri;
    ui::ScriptedModalService modal;
    // Refers to modal and so must be declared after it: members are destroyed in reverse order,
    // which removes the installed service before the object it points to.
    ui::ScopedModalService modalInstalled{modal};
};

// Recipient 1's line is 10,000 and recipient 2's is 3,500, 13,500 together. With a filter set, the
// labels show the listed part before the run's total: recipient 2 alone gives "1／2" and
// "3,500／13,500". Without a filter just the total stands there.
TEST_P(KofuriMeisaiScreenTest, FiltersShowTheirLinesWithTheTotalsShownOverTheRun)
{
    auto list = openList();
    EXPECT_EQ(list->lblSeikyuGroupKozaName->text(), QStringLiteral("口座1"));
    EXPECT_EQ(list->sdgMeisaiList->rowCount(), 2);
    EXPECT_EQ(list->lblGokeiKensu->text(), QStringLiteral("2"));
    EXPECT_EQ(list->lblGokeiKingaku->text(), QStringLiteral("13,500"));
    EXPECT_EQ(list->sdgMeisaiList->item(rowOf(*list, QStringLiteral("1")), 5)->text(), QStringLiteral("（普）1234567"));
    EXPECT_EQ(list->sdgMeisaiList->item(rowOf(*list, QStringLiteral("1")), 10)->text(), QStringLiteral("10,000"));
    // The error filter shows once results are entered; the result column in mode "2".
    EXPECT_FALSE(list->chkKekkaError->isVisible());
    EXPECT_TRUE(list->sdgMeisaiList->isColumnHidden(11));

    const struct {
        const char* name;
        const char* id;
        const char* kana;
        const char* kozaKbn;
        const char* ginko;
        int rows;
        const char* kensu;
        const char* kingaku;
    } cases[] = {
        {"recipient ID", "2", "", "", "", 1, "1／2", "3,500／13,500"},
        {"kana", "", "ヤマ", "", "", 1, "1／2", "10,000／13,500"},
        {"bank accounts of the bank", "", "", "1", "0005", 2, "2／2", "13,500／13,500"},
        {"post-office accounts", "", "", "2", "", 0, "0／2", "0／13,500"},
        {"none", "", "", "", "", 2, "2", "13,500"},
    };
    // The filters are set one after another on the same list, so each case has to replace what the
    // case before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->edtRiyosyaID->setText(QString::fromUtf8(c.id));
        list->edtKana->setText(QString::fromUtf8(c.kana));
        choose(*list->cboKozaKbn, QString::fromUtf8(c.kozaKbn));
        // A case without a bank leaves the bank combo alone. That suffices because the post-office
        // case changes the account kind, which empties the bank chosen by the case before it; the
        // last case thus really starts unfiltered.
        if (*c.ginko != '\0')
            choose(*list->cboGinko, QString::fromUtf8(c.ginko));
        EXPECT_EQ(list->sdgMeisaiList->rowCount(), c.rows);
        EXPECT_EQ(list->lblGokeiKensu->text(), QString::fromUtf8(c.kensu));
        EXPECT_EQ(list->lblGokeiKingaku->text(), QString::fromUtf8(c.kingaku));
    }
    // A branch cannot be filtered without a bank: the post office empties both.
    choose(*list->cboKozaKbn, QStringLiteral("1"));
    choose(*list->cboGinko, QStringLiteral("0005"));
    EXPECT_EQ(items(*list->cboSiten), (QStringList{"", "001 本店"}));
    choose(*list->cboKozaKbn, QStringLiteral("2"));
    EXPECT_FALSE(list->cboGinko->isEnabled());
    EXPECT_FALSE(list->cboSiten->isEnabled());
    EXPECT_EQ(list->cboGinko->currentData().toString(), QString());
    // The one entry left is the blank one; the branches of bank 0005 are gone.
    EXPECT_EQ(list->cboSiten->count(), 1);
}

// The list moves the shared run itself to the other month, as kofuri->Month() shows. The end of
// the month choice follows the run: six months after 202003 is 202009, and after the move to
// 202004 it is 202010.
TEST_P(KofuriMeisaiScreenTest, AnotherMonthShowsThatMonthsRunOfTheAccount)
{
    auto list = openList();
    // From the group's first month (April 2019) to six months after the run's.
    QComboBox& months = *list->slmSeikyuTaisyoTuki;
    EXPECT_EQ(months.itemData(0).toInt(), 201904);
    EXPECT_EQ(months.itemData(months.count() - 1).toInt(), 202009);
    EXPECT_EQ(months.currentData().toInt(), 202003);
    months.setCurrentIndex(months.findData(202004));
    // The tests call the change handler themselves after setting the index; the month is switched
    // by the time it returns.
    list->slmSeikyuTaisyoTukiZXChange();
    EXPECT_EQ(kofuri->Month(), 202004);
    EXPECT_EQ(list->sdgMeisaiList->rowCount(), 0);
    EXPECT_EQ(months.itemData(months.count() - 1).toInt(), 202010);
    months.setCurrentIndex(months.findData(202003));
    list->slmSeikyuTaisyoTukiZXChange();
    EXPECT_EQ(list->sdgMeisaiList->rowCount(), 2);
    EXPECT_EQ(list->lblGokeiKingaku->text(), QStringLiteral("13,500"));
}

TEST_P(KofuriMeisaiScreenTest, TheErrorFilterShowsTheFailedLinesOnceResultsAreEntered)
{
    // These values are set on the loaded run only and the tables keep the old state, so loading
    // the run again here would lose them.
    kofuri->KofuriSincyokuJyokyo->SetText(QStringLiteral("4"));
    kofuri->KekkaJyotai->SetText(QStringLiteral("2"));
    kofuri->Meisai(0)->KekkaCode->SetText(QStringLiteral("1"));
    auto list = openList(QStringLiteral("2"));
    ASSERT_TRUE(list->chkKekkaError->isVisible());
    EXPECT_FALSE(list->sdgMeisaiList->isColumnHidden(11));
    EXPECT_FALSE(list->btnDelete->isEnabled());
    EXPECT_FALSE(list->lblSetRiyosyaKoza->isVisible());
    list->chkKekkaError->setChecked(true);
    ASSERT_EQ(list->sdgMeisaiList->rowCount(), 1);
    EXPECT_EQ(list->sdgMeisaiList->item(0, 11)->text(), QStringLiteral("1"));
    // Takes the part behind the slash, the run's own count: one failed line is listed, but the run
    // still has two.
    EXPECT_EQ(list->lblGokeiKensu->text().section(QStringLiteral("／"), 1), QStringLiteral("2"));
    QDir().mkpath(kShots);
    // A parameterised test's name ends in "/" and the parameter's name. Taking that last part
    // gives each engine its own picture file.
    const QString engine = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).section(u'/', -1);
    // Lets pending layout and paint events finish, so that the picture shows the list after the
    // filter.
    QCoreApplication::processEvents();
    list->grab().save(kShots + QStringLiteral("/line-list-%1.png").arg(engine));
}

// Recipient 2's line goes first and the run stays with state "2". Recipient 1's is then the last,
// and its delete takes the run row as well. The loaded object survives that and falls back to
// state "1" with no lines.
TEST_P(KofuriMeisaiScreenTest, DeletingTheLastLineDeletesTheRunWithIt)
{
    auto list = openList();
    list->sdgMeisaiList->setCurrentCell(rowOf(*list, QStringLiteral("2")), 1);
    // The question is asked inside click(), which returns when the command is finished, so the
    // answer must be queued beforehand.
    host.messages().queueAnswer(MessageAnswer::No);
    list->btnDelete->click();
    EXPECT_EQ(lineColumn(QStringLiteral("ＩＤ番号")).size(), 2);

    // Read before the delete. The check that it was not "0" proves that the "0" found afterwards
    // comes from the delete.
    const QString taken = invoiceColumn(QStringLiteral("2"), QStringLiteral("口振処理状態"));
    host.messages().queueAnswer(MessageAnswer::Yes);
    list->btnDelete->click();
    EXPECT_EQ(lineColumn(QStringLiteral("ＩＤ番号")), QStringList{storedId(QStringLiteral("1"))});
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("2"));
    // The invoice no longer has a transfer line.
    EXPECT_NE(taken, QStringLiteral("0"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("2"), QStringLiteral("口振処理状態")), QStringLiteral("0"));
    EXPECT_EQ(list->sdgMeisaiList->rowCount(), 1);
    EXPECT_EQ(list->lblGokeiKingaku->text(), QStringLiteral("10,000"));

    host.messages().queueAnswer(MessageAnswer::Yes);
    list->sdgMeisaiList->setCurrentCell(0, 1);
    list->btnDelete->click();
    // With the run row gone the column reads as an empty string.
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QString());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替明細")), QStringLiteral("0"));
    EXPECT_EQ(list->sdgMeisaiList->rowCount(), 0);
    EXPECT_EQ(kofuri->KofuriSincyokuJyokyo->Text(), QStringLiteral("1"));
}

TEST_P(KofuriMeisaiScreenTest, AFailureAtAnyStatementOfADeleteLeavesTheTablesAsBefore)
{
    // The run's last line, whose delete takes the run with it.
    host.run(QStringLiteral("delete from RYOKIN.F口座振替明細 where SEQNO = 2"));
    // Each attempt loads a run of its own, because a delete that failed halfway may already have
    // changed the object in memory. The count of 1 makes sure that the attempt is the delete of a
    // last line, run included.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        auto loaded = tryRun();
        return loaded && loaded->KofuriMeisaiList->Count() == 1
               && accounttransfer::DeleteKofuriMeisai(*loaded, *loaded->Meisai(0));
    });
    // Guards the test itself: with hardly any statement failed, the comparison of the tables would
    // prove little.
    EXPECT_GT(failures, 2);
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QString());
}

// Changes the recipient's account, holder and linked number after the line was made. The line
// keeps its old copy until the reload is confirmed, and then takes all three. With the creditor's
// setting "3" the customer number comes from the linked number, 4321. Recipient 2's line stays
// untouched, customer number 55 included.
TEST_P(KofuriMeisaiScreenTest, ReloadingTheAccountTakesTheRecipientsAccountAsItIsNow)
{
    host.run(QStringLiteral("update BASIC.R利用者口座情報 set 口座番号 = '7777777', 口座名義人 = 'ﾔﾏﾀﾞ ﾊﾅ' where ＩＤ番号 = '%1'")
                 .arg(storedId(QStringLiteral("1"))));
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 連携CD = 4321 where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("1"))));
    setCreditor(kCreditor, QStringLiteral("顧客番号設定区分"), QStringLiteral("3"));
    // Loaded again so that the run knows the creditor's new setting, and before the list is opened
    // on it.
    kofuri = run();
    auto list = openList();
    list->sdgMeisaiList->setCurrentCell(rowOf(*list, QStringLiteral("1")), 1);
    host.messages().queueAnswer(MessageAnswer::No);
    list->lblSetRiyosyaKoza->click();
    EXPECT_EQ(lineColumn(QStringLiteral("口座番号")), (QStringList{"1234567", "2222222"}));

    host.messages().queueAnswer(MessageAnswer::Yes);
    list->lblSetRiyosyaKoza->click();
    // Still the question, so a successful reload adds no message of its own.
    EXPECT_EQ(lastMessage(), QStringLiteral("利用者口座情報を再取込しますか？"));
    EXPECT_EQ(lineColumn(QStringLiteral("口座番号")), (QStringList{"7777777", "2222222"}));
    EXPECT_EQ(lineColumn(QStringLiteral("口座名義人")), (QStringList{"ﾔﾏﾀﾞ ﾊﾅ", "ｽｽﾞｷ ﾊﾅｺ"}));
    EXPECT_EQ(lineColumn(QStringLiteral("顧客番号")), (QStringList{"4321", "55"}));
    EXPECT_EQ(list->sdgMeisaiList->item(rowOf(*list, QStringLiteral("1")), 5)->text(), QStringLiteral("（普）7777777"));

    // A recipient without the line's account is told so; nothing changes.
    host.run(QStringLiteral("delete from BASIC.R利用者口座情報 where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("2"))));
    list->sdgMeisaiList->setCurrentCell(rowOf(*list, QStringLiteral("2")), 1);
    // An answer is needed here too: the question comes before the missing account is reported.
    host.messages().queueAnswer(MessageAnswer::Yes);
    list->lblSetRiyosyaKoza->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("利用者の口座が存在しません"));
    EXPECT_EQ(lineColumn(QStringLiteral("口座番号")), (QStringList{"7777777", "2222222"}));
}

TEST_P(KofuriMeisaiScreenTest, AFailureAtAnyStatementOfAnAccountReloadLeavesTheTablesAsBefore)
{
    // Changes the accounts of both recipients, yet only the line that is reloaded may take the new
    // number. Meisai(0) is recipient 2's, hence "1234567" stays first and "7777777" comes second.
    host.run(QStringLiteral("update BASIC.R利用者口座情報 set 口座番号 = '7777777'"));
    // Loads a new run for each attempt, so that no attempt starts from an object left half changed
    // by the one before.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        auto loaded = tryRun();
        return loaded && accounttransfer::ReloadMeisaiKoza(*loaded, *loaded->Meisai(0)) == accounttransfer::KozaReload::Saved;
    });
    EXPECT_GT(failures, 2);
    EXPECT_EQ(lineColumn(QStringLiteral("口座番号")), (QStringList{"1234567", "7777777"}));
}

TEST_P(KofuriMeisaiScreenTest, TheInvoiceBehindALineIsPreviewedButNotAnInitialReceivable)
{
    // The order of declaration matters: the list holds a pointer to the printer, and the runner
    // was built on the dialogs. Destruction in reverse order removes each user before what it
    // uses.
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    runner.Install(printer);
    auto list = openList();
    list->SetPrinter(&printer);
    list->sdgMeisaiList->setCurrentCell(rowOf(*list, QStringLiteral("1")), 1);
    list->lblSeikyusyoPre->click();
    ASSERT_NE(runner.LastForm(), nullptr);
    EXPECT_FALSE(runner.LastForm()->Document().pages.empty());
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), QStringLiteral("請求書発行区分")), QStringLiteral("1"));

    // An invoice number of 0 marks the line as an initial receivable, which has no invoice to
    // show. It is set in memory only.
    kofuri->Meisai(0)->SeikyuNO->SetNumber(0);
    // Kept to compare the pointer afterwards: the same last form means that the refused command
    // produced no report.
    const TfrmZXRepBase* before = runner.LastForm();
    list->sdgMeisaiList->setCurrentCell(0, 1);
    list->lblSeikyusyoPre->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("初期未収金のため請求内容を表示できません"));
    EXPECT_EQ(runner.LastForm(), before);
}

TEST_P(KofuriMeisaiScreenTest, CommandsWithoutASelectedLineAreRefusedWithTheirWarning)
{
    auto list = openList();
    // Row and column -1 leave the grid without a current cell. No line is ticked either, which the
    // batch issue would otherwise take.
    list->sdgMeisaiList->setCurrentCell(-1, -1);
    list->lblSetRiyosyaKoza->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("利用者を選択してください"));
    list->btnSeikyusyoHakko->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("口座振替明細が選択されていません"));
    // The preview's warning has the same text as the one before it. Without clearing, the next
    // check would pass on the old message even if the preview said nothing.
    host.messages().clear();
    list->lblSeikyusyoPre->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("口座振替明細が選択されていません"));
    EXPECT_EQ(lineColumn(QStringLiteral("口座番号")), (QStringList{"1234567", "2222222"}));
}

// Eight result codes are common to all formats. Formats 1, 3 and 6 add an "E" entry, worded
// differently for 3, and show the new code; formats 2, 4 and 5 do neither.
TEST_P(KofuriMeisaiScreenTest, TheResultCodesOfTheDialogFollowTheOutputFormat)
{
    const struct {
        const char* format;
        const char* eCode;  // the E entry offered; none
        bool sinkiShown;
    } cases[] = {{"1", "E: 請求処理エラー", true}, {"6", "E: 請求処理エラー", true}, {"3", "E: データ不備", true},
                 {"2", nullptr, false},        {"4", nullptr, false},        {"5", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // Set before the dialog opens, since the offered codes are settled from the run's format
        // on opening.
        kofuri->KofuriTorihikiKoza->SakuseiKbn->SetText(QLatin1String(c.format));
        auto dialog = openDialog();
        const QStringList codes = items(*dialog->cboKekkaCode);
        ASSERT_EQ(codes.size(), c.eCode ? 9 : 8);
        EXPECT_TRUE(codes.front().startsWith(QStringLiteral("0: 振替済")));
        EXPECT_EQ(codes.filter(QStringLiteral("E:")), c.eCode ? QStringList{QString::fromUtf8(c.eCode)} : QStringList{});
        EXPECT_EQ(dialog->cboSinkiCode->isVisible(), c.sinkiShown);
    }
}

// Format 3 gives 20 digits in two halves: consignor code 12345678 filled up to "0012345678", then
// customer number 55 as "0000000055". Format 1 leaves the consignor code out and fills 55 with
// zeros to all 20 digits.
TEST_P(KofuriMeisaiScreenTest, AFormatThreeCustomerNumberIsTheConsignorCodeAndTheNumbersLastTenDigits)
{
    kofuri->KofuriTorihikiKoza->SakuseiKbn->SetText(QStringLiteral("3"));
    auto dialog = openDialog();
    ASSERT_TRUE(dialog->pnlGinko->isVisible());
    EXPECT_FALSE(dialog->pnlYubinkyoku->isVisible());
    // 鈴木 花子's customer number 55 behind the consignor code 12345678.
    const QString number = dialog->lblKokyakuNum->text();
    EXPECT_EQ(number, QStringLiteral("00123456780000000055"));
    EXPECT_EQ(number.size(), 20);
    kofuri->KofuriTorihikiKoza->SakuseiKbn->SetText(QStringLiteral("1"));
    EXPECT_EQ(openDialog()->lblKokyakuNum->text(), QStringLiteral("00000000000000000055"));
}

TEST_P(KofuriMeisaiScreenTest, ChoosingDebitedFillsTheRunsDateAndAFailureClearsIt)
{
    // The value goes into the SQL as written, so a text needs its own quotes while null is passed
    // bare.
    setRun(kCreditor, QStringLiteral("口振進捗状況"), QStringLiteral("'4'"));
    setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード = '1', 振替日 = null"));
    // Takes up the rows changed above: results entered, both lines failed with code "1" and
    // without a date.
    kofuri = run();
    auto dialog = openDialog(QStringLiteral("2"));
    ASSERT_TRUE(dialog->grbKekka->isVisible());
    ASSERT_TRUE(dialog->cboKekkaCode->isEnabled());
    EXPECT_FALSE(dialog->dtpFurikaeDate->isVisible());
    EXPECT_FALSE(dialog->cboSinkiCode->isEnabled());
    EXPECT_FALSE(dialog->grbKekka2->isVisible());

    choose(*dialog->cboKekkaCode, QStringLiteral("0"));
    // Choosing the entry is followed by a direct call of the handler, which fills or clears the
    // date. Code "0" takes the run's debit date, 2020-03-27; code "2" sets the line's date back to
    // null and hides the field.
    dialog->cboKekkaCodeZXChange();
    // Refers into the loaded run, so it is valid only until kofuri is replaced.
    TZUKofuriMeisai& line = *kofuri->Meisai(0);
    ASSERT_FALSE(line.FurikaeDate->IsNull());
    EXPECT_EQ(line.FurikaeDate->Date(), billingtest::ymd(2020, 3, 27));
    EXPECT_TRUE(dialog->dtpFurikaeDate->isVisible());
    EXPECT_EQ(dialog->dtpFurikaeDate->date(), QDate(2020, 3, 27));

    choose(*dialog->cboKekkaCode, QStringLiteral("2"));
    dialog->cboKekkaCodeZXChange();
    EXPECT_TRUE(line.FurikaeDate->IsNull());
    EXPECT_FALSE(dialog->dtpFurikaeDate->isVisible());

    // Debited again and saved: the line's code and date are stored.
    choose(*dialog->cboKekkaCode, QStringLiteral("0"));
    dialog->cboKekkaCodeZXChange();
    host.messages().queueAnswer(MessageAnswer::Yes);
    dialog->btnSave->click();
    // The question is still the last message, so the save check raised no objection.
    EXPECT_EQ(lastMessage(), QStringLiteral("登録しますか？"));
    // The stored form of the ID, as the where clause needs it.
    const QString id = line.Riyosya->RiyosyaID();
    EXPECT_EQ(scalar(QStringLiteral("select 振替結果コード || '/' || to_char(振替日, 'yyyy/mm/dd') from RYOKIN.F口座振替明細 "
                                    "where ＩＤ番号 = '%1'")
                         .arg(id)),
              QStringLiteral("0/2020/03/27"));
}

TEST_P(KofuriMeisaiScreenTest, ADebitedLineWithoutADateIsNotSaved)
{
    setRun(kCreditor, QStringLiteral("口振進捗状況"), QStringLiteral("'4'"));
    setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));
    // Takes away the date that choosing "0" would otherwise fill in. The line then becomes debited
    // with no date, the state that the save has to refuse.
    setRun(kCreditor, QStringLiteral("振替日"), QStringLiteral("null"));
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード = '1', 振替日 = null"));
    kofuri = run();
    auto dialog = openDialog(QStringLiteral("2"));
    choose(*dialog->cboKekkaCode, QStringLiteral("0"));
    dialog->cboKekkaCodeZXChange();
    EXPECT_TRUE(kofuri->Meisai(0)->FurikaeDate->IsNull());
    // The date is checked after the confirmation, so the refusal appears although the save was
    // answered with Yes.
    host.messages().queueAnswer(MessageAnswer::Yes);
    dialog->btnSave->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("振替日を設定してください"));
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"1", "1"}));
    // In mode "1" the result code stays as it is.
    EXPECT_FALSE(openDialog(QStringLiteral("1"))->cboKekkaCode->isEnabled());
}

TEST_P(KofuriMeisaiScreenTest, TheDialogOpensFromTheListAndItsSavedNewCodeIsKept)
{
    auto list = openList();
    list->sdgMeisaiList->setCurrentCell(rowOf(*list, QStringLiteral("2")), 1);
    // Queued first because btnEdit->click() runs the whole dialog and returns after it has closed;
    // the action works on the form from inside that call. The cast to a reference throws if some
    // other form is shown.
    modal.queueAction([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TfrmZXMain3&>(form);
        EXPECT_TRUE(dialog.cboSinkiCode->isEnabled());
        choose(*dialog.cboSinkiCode, QStringLiteral("1"));
        dialog.edtTekiyo->Edit()->setText(QStringLiteral("口座変更"));
        host.messages().queueAnswer(MessageAnswer::Yes);
        dialog.btnSave->click();
    });
    list->btnEdit->click();
    // Proves that the dialog was opened. Had it not been, the checks inside the action would have
    // been skipped without a failure.
    EXPECT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(lineColumn(QStringLiteral("新規コード")), (QStringList{"0", "1"}));
    // A "-" stands for a null column. Recipient 1's line has no memo and keeps none.
    EXPECT_EQ(lineColumn(QStringLiteral("摘要")), (QStringList{"-", "口座変更"}));
    // The grid shows the saved code's text without the list being opened again.
    EXPECT_EQ(list->sdgMeisaiList->item(rowOf(*list, QStringLiteral("2")), 9)->text(), QStringLiteral("第1回引落分"));
}

// A line taken in without a new code (a format that needs none) shows no code in the list
// and the dialog, and a save of its memo keeps it without one: no code is not "0 その他".
TEST_P(KofuriMeisaiScreenTest, ALineWithoutANewCodeKeepsNoneWhenItsMemoIsSaved)
{
    // Null and not "0": "0" is a code with a text of its own, so the two must stay apart in the
    // list, the dialog and the table.
    setLines(kCreditor, QStringLiteral("新規コード"), QStringLiteral("null"));
    kofuri = run();
    {
        auto list = openList();
        ASSERT_EQ(list->sdgMeisaiList->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(list->sdgMeisaiList->item(row, 9)->text(), QString());
    }
    auto dialog = openDialog();
    ASSERT_TRUE(dialog->cboSinkiCode->isEnabled());
    EXPECT_EQ(dialog->cboSinkiCode->currentData().toString(), QString());
    EXPECT_EQ(dialog->cboSinkiCode->currentText(), QString());
    dialog->edtTekiyo->Edit()->setText(QStringLiteral("口座変更"));
    host.messages().queueAnswer(MessageAnswer::Yes);
    dialog->btnSave->click();
    EXPECT_EQ(lineColumn(QStringLiteral("摘要")), (QStringList{"-", "口座変更"}));
    // Both lines still have null. A dialog that wrote its combo's first real entry would show "0"
    // in second place, as the saved line is recipient 2's.
    EXPECT_EQ(lineColumn(QStringLiteral("新規コード")), (QStringList{"-", "-"}));
}

// Closing a changed line asks to save it: Cancel stays, No drops the change (the list's line
// is as stored again), Yes saves; an unchanged line closes without a word. The memo offers
// the person's phrases of the transfer memo.
TEST_P(KofuriMeisaiScreenTest, ClosingAChangedLineAsksToSaveIt)
{
    const struct {
        const char* name;
        MessageAnswer answer;
        int result;
        bool stored;
        const char* lineMemo;
    } cases[] = {
        {"cancel stays open", MessageAnswer::Cancel, ui::mrNone, false, "口座変更"},
        {"no drops the change", MessageAnswer::No, ui::mrCancel, false, ""},
        {"yes saves", MessageAnswer::Yes, ui::mrOk, true, "口座変更"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the stored line, since Cancel leaves the new memo in the loaded
        // object. The dialog of the case before is already gone by now, as it ends with the loop
        // body.
        kofuri = run();
        auto dialog = openDialog();
        EXPECT_EQ(dialog->edtTekiyo->ZXTKey, QStringLiteral("ZU_KOFURI_TEKIYO"));
        EXPECT_TRUE(dialog->edtTekiyo->ZXTLink());
        host.messages().clear();
        dialog->edtTekiyo->Edit()->setText(QStringLiteral("口座変更"));
        host.messages().queueAnswer(c.answer);
        dialog->btnClose->click();
        // Exactly one message: the question is asked once and nothing follows it, not even after
        // Yes.
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(dialog->modalResult(), c.result);
        EXPECT_EQ(lineColumn(QStringLiteral("摘要")).contains(QStringLiteral("口座変更")), c.stored);
        // After Cancel the dialog is still open with the edit in progress, so the line is compared
        // only once it has closed.
        if (c.result != ui::mrNone) {
            EXPECT_EQ(kofuri->Meisai(0)->Tekiyo->Text(), QString::fromUtf8(c.lineMemo));
        }
        if (c.answer == MessageAnswer::Yes)
            host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 摘要 = null"));
    }
    kofuri = run();
    auto unchanged = openDialog();
    host.messages().clear();
    unchanged->btnClose->click();
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(unchanged->modalResult(), ui::mrCancel);
}

// The fixed-month command of the list works as on the workflow screen: the shown month is
// fixed, the fixed month's entry carries the mark, and fixing it again asks to release it.
TEST_P(KofuriMeisaiScreenTest, TheListFixesAndReleasesTheShownMonthAndMarksTheFixedOne)
{
    // The store works on this variable, which is how the test sees the fixed month. It must
    // therefore outlive the list, which owns the store. Null means that no month is fixed.
    TZXDate fixed;
    fixed.SetIsNull(true);
    auto list = openList();
    list->SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed));
    // Collects the months whose entry has an icon, so a mark left on a wrong or second month shows
    // up as well.
    const auto markedMonths = [&] {
        QList<int> marked;
        for (int index = 0; index < list->slmSeikyuTaisyoTuki->count(); ++index)
            if (!list->slmSeikyuTaisyoTuki->itemIcon(index).isNull())
                marked << list->slmSeikyuTaisyoTuki->itemData(index).toInt();
        return marked;
    };
    EXPECT_TRUE(markedMonths().isEmpty());

    list->lblTukiKotei->click();
    EXPECT_EQ(fixed.AsYYYYMM(), kofuri->Month());
    EXPECT_EQ(markedMonths(), QList<int>{kofuri->Month()});

    // Fixing the fixed month again asks; No keeps it, Yes releases it.
    host.messages().queueAnswer(MessageAnswer::No);
    list->lblTukiKotei->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("選択月の固定を解除しますか？"));
    EXPECT_FALSE(fixed.IsNull());
    host.messages().queueAnswer(MessageAnswer::Yes);
    list->lblTukiKotei->click();
    EXPECT_TRUE(fixed.IsNull());
    EXPECT_TRUE(markedMonths().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, KofuriMeisaiScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// Belongs to the same suite although it stands below the instantiation: GoogleTest instantiates a
// suite's tests wherever they are defined in the source file, so this one runs on each engine too.
TEST_P(KofuriMeisaiScreenTest, InvoicesOfTickedLinesGoToTheBatchIssueModule)
{
    host.context().clModuleFiles = QStringList{QStringLiteral(CHARGEBATCHPRINT_MODULE)};
    auto list = openList();
    // The batch issue works on ticked lines, unlike the preview and the account reload, which take
    // the selected row.
    list->SetChecked(rowOf(*list, QStringLiteral("1")), true);
    QString shown;
    // Both flags start at the opposite of what is expected, so the test fails if the queued action
    // never runs.
    bool receiptsEnabled = true;
    bool invoicesEnabled = false;
    modal.queueAction([&](ui::Form& batch) {
        // A copy of its own: the text lies in the module file, unloaded afterwards.
        shown = batch.objectName();
        shown.detach();
        invoicesEnabled = batch.findChild<QPushButton*>(QStringLiteral("btnSeikyusyo"))->isEnabled();
        receiptsEnabled = batch.findChild<QPushButton*>(QStringLiteral("btnRyosyusyo"))->isEnabled();
        batch.setModalResult(ui::mrCancel);
    });
    list->btnSeikyusyoHakko->click();
    EXPECT_EQ(shown, QStringLiteral("frmBatchPrint"));
    EXPECT_TRUE(invoicesEnabled);
    EXPECT_FALSE(receiptsEnabled) << "opened for invoices (kind 1) only";

    // Without the module file nothing is shown.
    host.context().clModuleFiles.clear();
    // Forgets the form shown by the first click, so that an empty list afterwards speaks for the
    // second click alone.
    modal.clear();
    list->btnSeikyusyoHakko->click();
    EXPECT_TRUE(modal.shownForms().empty());
}

} // namespace
