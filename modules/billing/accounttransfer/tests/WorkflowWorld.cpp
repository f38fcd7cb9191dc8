/*
 * Drives the account transfer screen from take-in to posting inside a test, then reads the outcome
 * back from the database as text. SetUp prepares contracts, invoices and the fixed month;
 * withScreen opens the form and hands it to a test's action, which calls the step helpers. A
 * helper queues its dialog or message answers first and then clicks, because the click runs the
 * whole step. Output and readResults are tied by the media file in the temporary folder: the
 * second builds the bank's answer from what the first wrote.
 */
#include "modules/billing/accounttransfer/tests/WorkflowWorld.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/accounttransfer/KofuriDialogs.h"
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/engine/tests/MemoryMonthStore.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace transfertest {

namespace {

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/transfer60a"));
// Shared by output and mediaPath, so the name typed into the dialog and the path read back stay
// the same.
const QString kMediaFile = QStringLiteral("KOFURI.TXT");

QString padded(qint64 value, int width)
{
    // Zeros fill the left side, so 3500 in width 12 becomes 000000003500. A value wider than the
    // field is not cut and would make the text longer.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

void WorkflowWorld::SetUp()
{
    // The base fixture may skip the test; nothing below may then touch the database.
    TransferWorld::SetUp();
    if (IsSkipped())
        return;
    // Account numbers of the seven digits a bank file carries.
    host.run(QStringLiteral("update BASIC.R利用者口座情報 set 口座番号 = substr(口座番号, 2), 顧客番号 = '100' || substr(顧客番号, 2) where 口座区分 = '1'"));
    addContract(QStringLiteral("1"), 1);
    addContract(QStringLiteral("2"), 1);
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    fixedMonth.SetAsYYYYMM(kMonth);
    fixedMonth.SetIsNull(false);
    runtime = std::make_unique<ScopedRuntime>(host.context());
    modalScope = std::make_unique<ui::ScopedModalService>(modal);
}

void WorkflowWorld::TearDown()
{
    // Undone in reverse order of SetUp. The runtime stands on the host's context, so it goes
    // before the base fixture is torn down. After a skipped or failed SetUp both pointers are null
    // and the resets do nothing.
    modalScope.reset();
    runtime.reset();
    TransferWorld::TearDown();
}

void WorkflowWorld::withScreen(const std::function<void(TfrmZXMain1&)>& action)
{
    // The view and the parameters are declared before the form that points at them, so they
    // outlive it.
    TZUKofuriView view;
    if (openKikan != 0)
        static_cast<TZXBasic&>(view).ZXOpenKey()->ZXKikanID()->SetKikanID(openKikan);
    TZXShowParam param;
    TfrmZXMain1 form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixedMonth));
    form.SetSystemSettings(std::make_unique<os::IniFile>(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini"))));
    // Queued before showModal, which runs it while the form is open. The references it captures
    // stay valid because showModal returns within this method. The cancel result ends the modal
    // run.
    modal.queueAction([&](ui::Form&) {
        form.resize(1200, 760);
        action(form);
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

void WorkflowWorld::click(QWidget& AWidget)
{
    QTest::mouseClick(&AWidget, Qt::LeftButton);
}

void WorkflowWorld::shot(QWidget& AWidget, const QString& AName)
{
    QDir().mkpath(kShots);
    const QImage picture = ui::grabImage(AWidget);
    EXPECT_FALSE(picture.isNull());
    picture.save(QDir(kShots).filePath(AName + QStringLiteral(".png")));
}

void WorkflowWorld::takeIn(TfrmZXMain1& form, const char* sinkiCode)
{
    // The dialog's answer has to wait in the queue before the click that opens it. The reference
    // cast throws when another form comes up, so a wrong dialog cannot pass unnoticed.
    modal.queueAction([sinkiCode](ui::Form& dialog) {
        auto& torikomi = dynamic_cast<TfrmTorikomi&>(dialog);
        torikomi.cboSinkiCode->setCurrentIndex(torikomi.cboSinkiCode->findData(QLatin1String(sinkiCode)));
        torikomi.btnSave->click();
    });
    click(*form.lblTorikomi);
    EXPECT_TRUE(form.LastCommandDone()) << lastText().toStdString();
}

void WorkflowWorld::output(TfrmZXMain1& form)
{
    modal.queueAction([this](ui::Form& dialog) {
        auto& baitai = dynamic_cast<TfrmBaitaiOutput&>(dialog);
        baitai.edtFileSyuturyokuSaki->setText(folder.path());
        baitai.edtFileName->setText(kMediaFile);
        // The debit date is filled in only when the dialog offers it; otherwise the dialog's own
        // state is left alone.
        if (baitai.chkHikiotosiDate->isEnabled()) {
            baitai.chkHikiotosiDate->setChecked(true);
            baitai.dtpHikiotosiDate->setDate(QDate(2020, 3, 27));
        }
        baitai.btnSave->click();
    });
    // A file left by an earlier output brings up a question. The answer is queued only in that
    // case, so that it is not left over for a later message.
    if (QFile::exists(mediaPath()))
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
    click(*form.lblOutPut);
    EXPECT_TRUE(form.LastCommandDone()) << lastText().toStdString();
}

QString WorkflowWorld::lastText()
{
    return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
}

QString WorkflowWorld::mediaPath() const
{
    return QDir(folder.path()).filePath(kMediaFile);
}

// Rows are indexes into the lines of the file, counted from 0, so row 1 is the second line. The
// amounts decide which rows are counted: a failed row without an amount is ignored. Each row named
// must exist and reach byte 112.
QByteArray WorkflowWorld::returned(const QByteArray& sent, const std::map<int, char>& failed, const std::map<int, int>& amounts)
{
    QList<QByteArray> records = sent.split('\n');
    qint64 debited[2] = {0, 0};
    qint64 failures[2] = {0, 0};
    for (const auto& [row, amount] : amounts) {
        const auto code = failed.find(row);
        if (code != failed.end()) {
            records[row][111] = code->second;
            ++failures[0];
            failures[1] += amount;
        } else {
            ++debited[0];
            debited[1] += amount;
        }
    }
    // Count and sum of the debited rows, then of the failed ones: 6 + 12 + 6 + 12 = 36 digits,
    // just the length replaced in the trailer. With row 1 (3,500) failed and row 2 (10,000)
    // debited this gives 000001 000000010000 000001 000000003500 without the spaces.
    const QByteArray results = (padded(debited[0], 6) + padded(debited[1], 12) + padded(failures[0], 6) + padded(failures[1], 12)).toLatin1();
    for (QByteArray& record : records)
        if (record.startsWith('8'))
            record.replace(19, 36, results);
    return records.join('\n');
}

void WorkflowWorld::readResults(TfrmZXMain1& form, const std::map<int, char>& failed)
{
    QFile sent(mediaPath());
    // Needs the file that output wrote; without it the helper stops here and the screen is not
    // clicked.
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The media rows in kana order: 鈴木 (ｽｽﾞｷ) 3,500 yen, then 山田 (ﾔﾏﾀﾞ) 10,000 yen.
    const QByteArray back = returned(sent.readAll(), failed, {{1, 3500}, {2, 10000}});
    const QString path = QDir(folder.path()).filePath(QStringLiteral("KEKKA.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(back);
    file.close();
    // Stands in for the file choice. The path is captured by value because the form keeps the
    // function after this helper has returned.
    form.ChooseResultFile = [path](QWidget&) { return path; };
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    click(*form.lblKekkaSet);
    EXPECT_TRUE(form.LastCommandDone()) << lastText().toStdString();
}

void WorkflowWorld::confirm(TfrmZXMain1& form)
{
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    click(*form.lblKakutei);
    EXPECT_TRUE(form.LastCommandDone()) << lastText().toStdString();
}

void WorkflowWorld::post(TfrmZXMain1& form)
{
    modal.queueAction([](ui::Form& dialog) { dynamic_cast<TfrmNyukinSyori&>(dialog).btnSave->click(); });
    click(*form.lblNyukinSyori);
    EXPECT_TRUE(form.LastCommandDone()) << lastText().toStdString();
}

// One invoice reads as id:state/result/month/group/received, so an untouched one ends in
// 0/-/0/0/0. Nulls are replaced in the SQL so that no part comes out blank, and the fixed order
// makes the text comparable between steps.
QString WorkflowWorld::billingState()
{
    return host.scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理")) + QStringLiteral(" invoices: ")
           + [this] {
                 db::Query q(host.database());
                 // An invoice without a transfer line has the engine's state "0", as a new one's null.
                 q.setSql(QStringLiteral("select ＩＤ番号, nvl(口振処理状態, '0'), nvl(口振結果コード, '-'), nvl(口振処理年月, 0), "
                                         "nvl(口座振替グループＮＯ, 0), nvl(領収金額, 0) from RYOKIN.K請求管理 order by ＩＤ番号, 請求ＮＯ"));
                 q.open();
                 QStringList rows;
                 for (; !q.eof(); q.next())
                     rows << QStringLiteral("%1:%2/%3/%4/%5/%6")
                                 .arg(q.field(0).asText().remove(QLatin1Char('*')), q.field(1).asText(), q.field(2).asText(),
                                      q.field(3).asText(), q.field(4).asText(), q.field(5).asText());
                 return rows.join(QLatin1Char(' '));
             }()
           + QStringLiteral(" payments: ")
           + host.scalar(QStringLiteral("select count(*) || '/' || nvl(sum(入金額), 0) || '/' || nvl(max(口振作成区分), '-') from RYOKIN.N入金管理"));
}

QString WorkflowWorld::progressOf(int torihikiKoza)
{
    // The aggregate gives one row even when no run matches, and nvl turns its null into "-".
    return host.scalar(QStringLiteral("select nvl(max(口振進捗状況), '-') from RYOKIN.F口座振替 where 取引先口座ＣＤ = %1 and 口座振替処理年月 = %2")
                           .arg(torihikiKoza)
                           .arg(kMonth));
}

} // namespace transfertest
