// The older billing desk driven as a person would, offscreen: invoices created for new
// charges, changed ones recomputed, deleted, renumbered and handed to the batch issue
// module file; payments recorded and deleted; the month closed and reopened; a failure
// on one invoice of a run rolling back that invoice only; the invoice, receipt and
// balance previews read back from their PDF files; the group the desk starts on and the
// groups it lists in the integrated system; and the module refusing to start without a
// billing group.

#include "modules/billing/engine/tests/MemoryMonthStore.h"
#include "modules/billing/chargeinvoice/DeskDialogs.h"
#include "modules/billing/chargeinvoice/SeikyuDetail.h"
#include "modules/billing/chargeinvoice/SeikyuMainScreen.h"
#include "modules/billing/chargeinvoice/SeikyuRun.h"
#include "modules/billing/chargeinvoice/ZandakaListReport.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUUnyoKanri.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/tests/BillingWorld.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/os/SharedLibrary.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The runtime of the module the desk belongs to: here, the test's own.
TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace {

using billingtest::kMonth;
using ui::MessageAnswer;

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/desk58"));

// The action codes of the invoice and payment tabs.
void choose(QComboBox& ACombo, const char* ACode)
{
    const int index = ACombo.findData(QLatin1String(ACode));
    ASSERT_GE(index, 0) << ACode;
    ACombo.setCurrentIndex(index);
}

QStringList column(const QTableWidget& AGrid, int AColumn)
{
    QStringList cells;
    for (int row = 0; row < AGrid.rowCount(); ++row)
        cells << (AGrid.item(row, AColumn) != nullptr ? AGrid.item(row, AColumn)->text() : QString());
    return cells;
}

int rowOf(const QTableWidget& AGrid, int AColumn, const QString& AText)
{
    return static_cast<int>(column(AGrid, AColumn).indexOf(AText));
}

class SeikyuDeskTest : public zxtest::OnEngines<billingtest::BillingWorld> {
protected:
    void SetUp() override
    {
        BillingWorld::SetUp();
        if (IsSkipped())
            return;
        fixed.SetAsYYYYMM(kMonth);
        fixed.SetIsNull(false);
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        gRuntime = runtime.get();
        host.context().clModuleFiles = QStringList{QStringLiteral(CHARGEBATCHPRINT_MODULE), QStringLiteral(CHARGEBYTYPE_MODULE)};
        runtime->SetFuncParam(&host.context());
    }

    void TearDown() override
    {
        runtime.reset();
        gRuntime = nullptr;
        BillingWorld::TearDown();
    }

    void withScreen(TZXShowParam& param, const std::function<void(TfrmZXMainA&)>& action)
    {
        TZUDispSeikyuRyosyu data;
        if (openKikan != 0)
            data.ZXOpenKey()->ZXKikanID()->SetKikanID(openKikan);
        TfrmZXMainA form;
        form.ZXTarget = &data;
        form.ZXShowParam = &param;
        form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed));
        modal.queueAction([&](ui::Form&) {
            form.resize(1200, 640);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    void withScreen(const std::function<void(TfrmZXMainA&)>& action)
    {
        TZXShowParam param;
        withScreen(param, action);
    }

    // Runs an invoice action whose settings dialog is answered with OK.
    void runWithDialog(TfrmZXMainA& form, const char* code)
    {
        choose(*form.cmbSeikyuDataSyori, code);
        modal.queueAction([](ui::Form& dialog) { static_cast<TfrmKijituSettei&>(dialog).btnOK->click(); });
        form.btnSeikyuJikko->click();
    }

    QString invoiceAmounts()
    {
        QStringList amounts;
        for (const char* id : {"1", "2", "3"})
            amounts << scalar(QStringLiteral("select coalesce(sum(請求額), -1) from RYOKIN.K請求管理 where ＩＤ番号 like '%1*%'").arg(QLatin1String(id)));
        return amounts.join(QLatin1Char('/'));
    }

    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        const QImage picture = ui::grabImage(widget);
        EXPECT_FALSE(picture.isNull());
        picture.save(QDir(kShots).filePath(name + QStringLiteral(".png")));
    }

    void recompute(const char* zeroSetting, const char* question, const char* suzuki, const char* unit);

    // A second group, 別館, serving office 20 (resource 2001), and the organisation 90 of
    // that service.
    void addSecondGroup()
    {
        host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                                "values (2, '別館', 201904, 2)"));
        host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) "
                                "values (2, 20, 2001, 201904)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (90, 20, 2001)"));
    }

    static QStringList groupItems(const TfrmZXMainA& form)
    {
        QStringList items;
        for (int index = 0; index < form.cmbSeikyuGroup->ItemCount(); ++index)
            items << form.cmbSeikyuGroup->ItemText(index);
        return items;
    }

    TZXDate fixed;
    // The organisation the desk is opened for; none when 0.
    int openKikan = 0;
    std::unique_ptr<TZXModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(SeikyuDeskTest, InvoicesAreCreatedForNewChargesAndThenNothingIsLeftToAdd)
{
    withScreen([&](TfrmZXMainA& form) {
        EXPECT_EQ(form.Disp()->CSeikyuTaisyoTuki->AsYYYYMM(), kMonth);
        EXPECT_EQ(form.sdgSeikyusyo->rowCount(), 0);
        runWithDialog(form, "1");
        // 山田 6,000 + 4,000; 鈴木 3,000 + 500; 佐藤's zero charge makes no invoice here.
        EXPECT_EQ(invoiceAmounts(), QStringLiteral("10000/3500/-1"));
        ASSERT_EQ(form.sdgSeikyusyo->rowCount(), 2);
        const int yamada = rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎"));
        ASSERT_GE(yamada, 0);
        EXPECT_EQ(form.sdgSeikyusyo->item(yamada, 5)->text(), QStringLiteral("10,000"));
        EXPECT_EQ(form.sdgSeikyusyo->item(1 - yamada, 5)->text(), QStringLiteral("3,500"));
        form.pcSeikyuRyosyu->setCurrentIndex(0);
        shot(form, QStringLiteral("desk-invoices"));

        host.messages().clear();
        runWithDialog(form, "1");
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("追加/更新対象者はいません"));
        runWithDialog(form, "2");
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("追加対象者はいません"));
        choose(*form.cmbSeikyuDataSyori, "3");
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.btnSeikyuJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("更新対象者はいません"));
        EXPECT_EQ(invoiceAmounts(), QStringLiteral("10000/3500/-1"));

        // The dialog cancelled: nothing runs.
        host.run(QStringLiteral("delete from RYOKIN.K請求管理対象明細 where ＩＤ番号 like '2*%'"));
        host.run(QStringLiteral("delete from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'"));
        choose(*form.cmbSeikyuDataSyori, "2");
        modal.queueAction([](ui::Form& dialog) { static_cast<TfrmKijituSettei&>(dialog).btnCancel->click(); });
        form.btnSeikyuJikko->click();
        EXPECT_EQ(invoiceAmounts(), QStringLiteral("10000/-1/-1"));
    });
}

// 山田's 1002 line rises to 5,000 and 鈴木's lines fall to 0 after their invoices were
// made and marked changed; an update run recomputes both.
void SeikyuDeskTest::recompute(const char* zeroSetting, const char* question, const char* suzuki, const char* unit)
{
    setGroup(QStringLiteral("ゼロ円請求書作成"), QLatin1String(zeroSetting));
    ASSERT_TRUE(createInvoices(kMonth, QLatin1String(zeroSetting)));
    host.run(QStringLiteral("update RYOKIN.S種類別請求明細 set 金額 = 5000 where ＩＤ番号 like '1*%' and 社会資源ＣＤ = 1002"));
    host.run(QStringLiteral("update RYOKIN.S種類別請求明細 set 金額 = 0 where ＩＤ番号 like '2*%'"));
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 変更フラグ = '2' where ＩＤ番号 like '1*%' or ＩＤ番号 like '2*%'"));
    withScreen([&](TfrmZXMainA& form) {
        EXPECT_EQ(column(*form.sdgSeikyusyo, 14).count(QStringLiteral("△")), 2);
        choose(*form.cmbSeikyuDataSyori, "3");
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.btnSeikyuJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(question));
        EXPECT_EQ(column(*form.sdgSeikyusyo, 14).count(QStringLiteral("△")), 0);
    });
    const QString amounts = invoiceAmounts();
    EXPECT_EQ(amounts.section(QLatin1Char('/'), 0, 0), QString::number(6000 + 5000));
    EXPECT_EQ(amounts.section(QLatin1Char('/'), 1, 1), QLatin1String(suzuki));
    if (*unit != '\0') {
        EXPECT_EQ(scalar(QStringLiteral("select 領収発行単位 from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")), QLatin1String(unit));
    }
}

TEST_P(SeikyuDeskTest, AChangedInvoiceFallingToZeroIsDeletedWhereZeroInvoicesAreNotKept)
{
    recompute("1", "請求書の更新処理を実行しますか？\r\n※請求額が0円の請求書は削除されます", "-1", "");
}

TEST_P(SeikyuDeskTest, AChangedInvoiceFallingToZeroStaysWithItsReceiptIssuedWithItWhereZeroInvoicesAreKept)
{
    recompute("2", "請求書の更新処理を実行しますか？", "0", "3");
}

TEST_P(SeikyuDeskTest, DeletingLeavesPaidAndTransferredInvoicesAlone)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("2")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 請求処理対象年月, 請求管理グループＮＯ, "
                            "ＩＤ番号, 請求ＮＯ, 利用者口座ＣＤ, SEQNO, 振替結果コード) values (202004, 7, 1, 202003, 1, '3**************', 1, 1, 1, '0')"));
    withScreen([&](TfrmZXMainA& form) {
        ASSERT_EQ(form.sdgSeikyusyo->rowCount(), 3);
        // Ticking nothing is refused.
        choose(*form.cmbSeikyuDataSyori, "5");
        form.btnSeikyuJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者が選択されていません"));
        // The row button refuses the paid (山田) and the transferred (佐藤) invoice.
        for (const char* name : {"山田 太郎", "佐藤 次郎"}) {
            form.sdgSeikyusyo->setCurrentCell(rowOf(*form.sdgSeikyusyo, 2, QString::fromUtf8(name)), 2);
            form.btnSeikyusyoDelete->click();
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("入金済みの請求書、口座振替データ作成済の請求書は削除できません"));
        }
        for (int row = 0; row < 3; ++row)
            TfrmZXMainA::SetChecked(*form.sdgSeikyusyo, row, true);
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.btnSeikyuJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("すべて削除しますか？\r\n\r\n※すでに入金済みの請求書、口座振替データ作成済の請求書は対象外です"));
        EXPECT_EQ(column(*form.sdgSeikyusyo, 2), (QStringList{QStringLiteral("佐藤 次郎"), QStringLiteral("山田 太郎")}));
    });
    EXPECT_EQ(invoiceAmounts(), QStringLiteral("10000/-1/0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理対象明細 where ＩＤ番号 like '2*%'")), QStringLiteral("0"))
        << "the deleted invoice's charge records are free again";
}

TEST_P(SeikyuDeskTest, AFailureOnTheSecondInvoiceOfARunRollsBackThatInvoiceOnly)
{
    withScreen([&](TfrmZXMainA& form) {
        QStringList seen;
        std::unique_ptr<db::testing::FaultInjector> fault;
        form.OnRunProgress = [&](const QString& text) {
            seen << text;
            // The first statement of the second invoice fails; the third runs clean.
            if (seen.size() == 2)
                fault = std::make_unique<db::testing::FaultInjector>(host.database(), 1);
            else
                fault.reset();
        };
        host.messages().clear();
        runWithDialog(form, "2");
        ASSERT_EQ(seen.size(), 2);
        EXPECT_TRUE(fault->fired());
        fault.reset();
        const QString first = seen.at(0).section(QStringLiteral("様"), 0, 0);
        const QString second = seen.at(1).section(QStringLiteral("様"), 0, 0);
        EXPECT_TRUE(seen.at(1).endsWith(QStringLiteral("様のデータ処理を行っています")));
        EXPECT_EQ(column(*form.sdgSeikyusyo, 2), QStringList{first}) << "the first invoice stays done";
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理対象明細")),
                  first == QStringLiteral("山田 太郎") ? QStringLiteral("2") : QStringLiteral("1"))
            << "the failed invoice took in none of its charge records";
        // The next run makes the one that failed.
        form.OnRunProgress = nullptr;
        runWithDialog(form, "2");
        EXPECT_EQ(rowOf(*form.sdgSeikyusyo, 2, second) >= 0, true);
    });
    EXPECT_EQ(invoiceAmounts(), QStringLiteral("10000/3500/-1"));
}

TEST_P(SeikyuDeskTest, PaymentsAreRecordedAndDeletedButNotThoseFromAnAccountTransfer)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    withScreen([&](TfrmZXMainA& form) {
        ASSERT_TRUE(form.pcSeikyuRyosyu->isTabVisible(1));
        form.pcSeikyuRyosyu->setCurrentIndex(1);
        choose(*form.cmbRyosyuDataSyori, "1");
        modal.queueAction([](ui::Form& shown) {
            auto& entry = static_cast<TfrmZXMainE&>(shown);
            const int yamada = entry.cboSeikyusyo->findText(QStringLiteral("山田 太郎"), Qt::MatchContains);
            ASSERT_GE(yamada, 0);
            entry.cboSeikyusyo->setCurrentIndex(yamada);
            // The amount starts at what the chosen invoice still owes.
            EXPECT_EQ(entry.spnNyukingaku->value(), 10000);
            entry.spnNyukingaku->setValue(7000);
            entry.btnOK->click();
        });
        form.btnRyosyuJikko->click();
        ASSERT_EQ(form.sdgNyukinList->rowCount(), 1);
        EXPECT_EQ(form.sdgNyukinList->item(0, 8)->text(), QStringLiteral("7,000"));
        EXPECT_EQ(form.sdgNyukinList->item(0, 6)->text(), QStringLiteral("10,000"));
        EXPECT_EQ(form.sdgNyukinList->item(0, 10)->text(), QStringLiteral("10000,0,7000"));
        shot(form, QStringLiteral("desk-payments"));
        // Spread over the lines 6,000 and 4,000 in their order.
        EXPECT_EQ(scalar(QStringLiteral("select 領収金額 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("7000"));
        // The balance: 10,000 billed less 7,000 received.
        form.pcSeikyuRyosyu->setCurrentIndex(2);
        const int yamada = rowOf(*form.sdgSeikyuZandaka, 3, QStringLiteral("山田 太郎"));
        ASSERT_GE(yamada, 0);
        EXPECT_EQ(form.sdgSeikyuZandaka->item(yamada, 8)->text(), QStringLiteral("3,000"));
        shot(form, QStringLiteral("desk-balances"));

        // Recorded from an account transfer: refused.
        host.run(QStringLiteral("update RYOKIN.N入金管理 set 口振作成区分 = '2'"));
        form.Reload();
        form.sdgNyukinList->setCurrentCell(0, 2);
        form.btnNyukinDelete->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("口座振替より入金処理を行っているため削除できません"));
        EXPECT_EQ(form.sdgNyukinList->rowCount(), 1);
        host.run(QStringLiteral("update RYOKIN.N入金管理 set 口振作成区分 = '1'"));
        form.Reload();
        form.sdgNyukinList->setCurrentCell(0, 2);
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.btnNyukinDelete->click();
        EXPECT_EQ(form.sdgNyukinList->rowCount(), 0);
    });
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(領収金額, 0) from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.N入金管理")), QStringLiteral("0"));
}

TEST_P(SeikyuDeskTest, WithoutPaymentPostingThePaymentAndBalanceTabsAreHidden)
{
    setGroup(QStringLiteral("入金処理"), QStringLiteral("1"));
    TZXShowParam param;
    param.ParamStrings = {QStringLiteral("020")};
    withScreen(param, [&](TfrmZXMainA& form) {
        EXPECT_FALSE(form.pcSeikyuRyosyu->isTabVisible(1));
        EXPECT_FALSE(form.pcSeikyuRyosyu->isTabVisible(2));
        EXPECT_EQ(form.pcSeikyuRyosyu->currentIndex(), 0);
    });
    setGroup(QStringLiteral("入金処理"), QStringLiteral("2"));
    withScreen(param, [&](TfrmZXMainA& form) { EXPECT_EQ(form.pcSeikyuRyosyu->currentIndex(), 2); });
}

TEST_P(SeikyuDeskTest, OpenedByACallerTheDeskTakesItsMonthGroupAndTab)
{
    const struct {
        quint8 mode;
        const char* tab;
        int month;
        int expectedMonth;
        int expectedTab;
    } cases[] = {
        {smNoLoad, "010", 202004, 202004, 1},
        {smNoLoad, "020", 0, kMonth, 2},  // not a month: the fixed one
        {smClearLoad, "010", 202004, kMonth, 1},  // the month only in show mode 1
        {smNoLoad, "999", 202005, 202005, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        TZXShowParam param;
        param.ShowMode = c.mode;
        param.ParamStrings = {QLatin1String(c.tab), c.month == 0 ? QStringLiteral("abc") : QString::number(c.month), QStringLiteral("1")};
        withScreen(param, [&](TfrmZXMainA& form) {
            EXPECT_EQ(form.Disp()->CSeikyuTaisyoTuki->AsYYYYMM(), c.expectedMonth);
            EXPECT_EQ(form.Disp()->CSeikyuGroupNO->Number(), billingtest::kGroup);
            EXPECT_EQ(form.pcSeikyuRyosyu->currentIndex(), c.expectedTab);
        });
    }
}

TEST_P(SeikyuDeskTest, TheReceiptIssueActionShowsTheReceiptColumnsOfInvoicesIssuingOneWithThem)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 領収発行単位 = '3', 領収書発行区分 = '2', 請求書発行区分 = '1' where ＩＤ番号 like '1*%'"));
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 請求書発行区分 = '2' where ＩＤ番号 like '2*%'"));
    withScreen([&](TfrmZXMainA& form) {
        const int yamada = rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎"));
        const int suzuki = 1 - yamada;
        const struct {
            const char* action;
            const char* heading;
            const char* yamadaCell;
            const char* suzukiCell;
        } cases[] = {
            {"1", "請求\n発行", "", "○"},
            {"8", "領収\n発行", "○", "－"},
            {"6", "請求\n発行", "", "○"},
        };
        for (const auto& c : cases) {
            choose(*form.cmbSeikyuDataSyori, c.action);
            EXPECT_EQ(form.sdgSeikyusyo->horizontalHeaderItem(11)->text(), QString::fromUtf8(c.heading)) << c.action;
            EXPECT_EQ(form.sdgSeikyusyo->item(yamada, 11)->text(), QString::fromUtf8(c.yamadaCell)) << c.action;
            EXPECT_EQ(form.sdgSeikyusyo->item(suzuki, 11)->text(), QString::fromUtf8(c.suzukiCell)) << c.action;
        }
    });
}

TEST_P(SeikyuDeskTest, TheHostsCurrentRecipientIsSelectedInEachGrid)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 1000, billingtest::ymd(2020, 3, 25)));
    // 山田 comes after 鈴木 in kana order, so a grid that selects its first row fails.
    for (const char* id : {"1**************", "1"}) {
        host.context().stRiyosyaID = QLatin1String(id);
        withScreen([&](TfrmZXMainA& form) {
            EXPECT_EQ(form.sdgSeikyusyo->currentRow(), rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎"))) << id;
            EXPECT_EQ(form.sdgNyukinList->currentRow(), rowOf(*form.sdgNyukinList, 3, QStringLiteral("山田 太郎"))) << id;
            EXPECT_EQ(form.sdgSeikyuZandaka->currentRow(), rowOf(*form.sdgSeikyuZandaka, 3, QStringLiteral("山田 太郎"))) << id;
            EXPECT_EQ(form.sdgSeikyusyo->currentRow(), 1);
        });
    }
}

TEST_P(SeikyuDeskTest, TheFixedMonthIsSetAndClearedWithItsQuestion)
{
    withScreen([&](TfrmZXMainA& form) {
        const struct {
            MessageAnswer answer;
            bool asked;
            bool fixedAfter;
        } steps[] = {
            {MessageAnswer::No, true, true},    // fixed on this month: asked, kept on No
            {MessageAnswer::Yes, true, false},  // released on Yes
            {MessageAnswer::Yes, false, true},  // not fixed: fixed at once
        };
        for (const auto& step : steps) {
            host.messages().clear();
            if (step.asked)
                host.messages().queueAnswer(step.answer);
            form.lblTukiKotei->Click();
            EXPECT_EQ(host.messages().messages().size(), step.asked ? 1u : 0u);
            EXPECT_EQ(!fixed.IsNull(), step.fixedAfter);
            if (step.fixedAfter) {
                EXPECT_EQ(fixed.AsYYYYMM(), kMonth);
            }
        }
    });
}

TEST_P(SeikyuDeskTest, TheMonthClosesAndReopensWithBothRefusals)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    const auto state = [&](int month) {
        return scalar(QStringLiteral("select coalesce(max(確定状況), '-') from RYOKIN.U運用管理 where 請求処理対象年月 = %1").arg(month));
    };
    withScreen([&](TfrmZXMainA& form) {
        EXPECT_EQ(form.spbKakutei->text(), QStringLiteral("未確定"));
        // The months since the group's start (2019/04) are not closed.
        form.spbKakutei->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("未確定が存在します。\r\n前月以前をすべて確定してください。"));
        EXPECT_EQ(state(kMonth), QStringLiteral("-"));
    });
    // From the group's first month on there is nothing earlier to close.
    host.run(QStringLiteral("update RYOKIN.G請求管理グループ set 請求開始対象年月 = 202003"));
    withScreen([&](TfrmZXMainA& form) {
        host.messages().queueAnswer(MessageAnswer::No);
        form.spbKakutei->click();
        EXPECT_EQ(state(kMonth), QStringLiteral("-")) << "No stops";
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.spbKakutei->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("確定処理を行いますが、よろしいですか？"));
        EXPECT_EQ(state(kMonth), QStringLiteral("2"));
        EXPECT_EQ(form.spbKakutei->text(), QStringLiteral("確定"));
        EXPECT_TRUE(form.btnSeikyuJikko->isHidden()) << "a closed month is for reference";
        EXPECT_EQ(form.btnSeikyusyoEdit->text(), QStringLiteral("参照"));
        // The balances went into April's previous balances: 山田 10,000, 鈴木 3,500.
        EXPECT_EQ(scalar(QStringLiteral("select sum(前月請求残高) from RYOKIN.K請求残高 where 請求処理対象年月 = 202004")), QStringLiteral("13500"));

        // A later closed month blocks reopening.
        host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (202004, 1, '2')"));
        form.spbKakutei->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("次月以降に確定済みが存在します。\r\n次月以降の確定を解除してください。"));
        EXPECT_EQ(state(kMonth), QStringLiteral("2"));
        host.run(QStringLiteral("delete from RYOKIN.U運用管理 where 請求処理対象年月 = 202004"));
    });
    withScreen([&](TfrmZXMainA& form) {
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.spbKakutei->click();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("確定を解除すると、次月の前月請求残高がクリアされます。\r\n確定を解除してもよろしいですか？"));
        EXPECT_EQ(state(kMonth), QStringLiteral("1"));
        EXPECT_EQ(form.spbKakutei->text(), QStringLiteral("未確定"));
        EXPECT_FALSE(form.btnSeikyuJikko->isHidden());
    });
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(sum(前月請求残高), 0) from RYOKIN.K請求残高 where 請求処理対象年月 = 202004")), QStringLiteral("0"));
}

TEST_P(SeikyuDeskTest, AFailedReadOfTheClosedMonthsNeitherClosesNorReopensAMonth)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    host.run(QStringLiteral("update RYOKIN.G請求管理グループ set 請求開始対象年月 = 202003"));
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        host.run(QStringLiteral("delete from RYOKIN.U運用管理"));
        if (closed)
            host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (%1, 1, '2')").arg(kMonth));
        withScreen([&](TfrmZXMainA& form) {
            EXPECT_EQ(form.btnSeikyusyoEdit->text(), closed ? QStringLiteral("参照") : QStringLiteral("編集"));
            const QStringList before = db::testing::databaseSnapshot(host.database());
            host.messages().clear();
            host.messages().queueAnswer(MessageAnswer::Yes);
            {
                // The closing records are read again first: that read fails.
                const db::testing::FaultInjector fault(host.database(), 1);
                form.spbKakutei->click();
                EXPECT_TRUE(fault.fired());
            }
            EXPECT_EQ(host.messages().pendingAnswers(), 1u) << "neither question is asked";
            EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
            EXPECT_EQ(form.btnSeikyusyoEdit->text(), QStringLiteral("参照")) << "a month not known to be open is not edited";
        });
    }
}

TEST_P(SeikyuDeskTest, TickedInvoicesGoToTheBatchIssueModuleFile)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    withScreen([&](TfrmZXMainA& form) {
        choose(*form.cmbSeikyuDataSyori, "6");
        TfrmZXMainA::SetChecked(*form.sdgSeikyusyo, rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎")), true);
        QString shown;
        bool receiptsEnabled = true;
        bool invoicesEnabled = false;
        modal.queueAction([&](ui::Form& batch) {
            // A copy of its own: the name's text lies in the module file, which is unloaded
            // before the test reads it.
            shown = batch.objectName();
            shown.detach();
            receiptsEnabled = batch.findChild<QPushButton*>(QStringLiteral("btnRyosyusyo"))->isEnabled();
            invoicesEnabled = batch.findChild<QPushButton*>(QStringLiteral("btnSeikyusyo"))->isEnabled();
            batch.setModalResult(ui::mrCancel);
        });
        form.btnSeikyuJikko->click();
        EXPECT_EQ(shown, QStringLiteral("frmBatchPrint"));
        EXPECT_TRUE(invoicesEnabled);
        EXPECT_FALSE(receiptsEnabled) << "opened for invoices only";

        // Without the module file nothing is shown.
        host.context().clModuleFiles.clear();
        modal.clear();
        TfrmZXMainA::SetChecked(*form.sdgSeikyusyo, 0, true);
        form.btnSeikyuJikko->click();
        EXPECT_TRUE(modal.shownForms().empty());

        // Renumbering: the unissued invoices after the highest issued number, in kana order.
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 請求書発行区分 = '2', 請求書ＮＯ = 7 where ＩＤ番号 like '1*%'"));
        choose(*form.cmbSeikyuDataSyori, "7");
        modal.queueAction([](ui::Form& dialog) { static_cast<TfrmZXSeikyusyoNOSet&>(dialog).btnOK->click(); });
        form.btnSeikyuJikko->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("select 請求書ＮＯ from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")), QStringLiteral("8"));
}

TEST_P(SeikyuDeskTest, ABulkChangeSetsIssueKindsByTheTargetDocumentAndTheLayoutsStub)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    ASSERT_TRUE(group.LoadFromDB());
    // Pattern 1: invoice layout "1" (no stub), receipt "1" (no stub), invoice with receipt "2" (stub).
    const struct {
        const char* type;
        const char* document;  // 請求書発行帳票 of the invoice
        const char* unit;      // 領収発行単位
        const char* expected;  // 請求書発行区分, 請求書控印刷区分, 領収書発行区分, 領収書控印刷区分 after
    } cases[] = {
        {"1", "1", "1", "2-1-1-1"},  // the invoice issued; its layout has no stub
        {"1", "2", "1", "2-2-1-1"},  // the set's layout prints the stub with it
        {"2", "1", "1", "1-2-1-1"},  // the copy printed on its own
        {"2", "2", "1", "1-1-1-1"},  // a stub printed with the set is left alone
        {"3", "1", "3", "1-1-2-1"},  // the receipt issued with the invoice
        {"3", "1", "1", "1-1-1-1"},  // no receipt with this invoice
        {"4", "1", "3", "1-1-1-2"},  // the receipt's copy on its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.document + c.unit);
        TZUUnyoKanri settings;
        settings.YosikiType->SetText(QLatin1String(c.type));
        settings.SeikyusyoHakkoKbnUmu->SetValue(true);
        settings.SeikyusyoHakkoKbn->SetText(QStringLiteral("2"));
        const TSeikyuRun run(settings, group);
        auto bill = invoice(kMonth, QStringLiteral("1"));
        for (TZXText* field : {bill->SeikyusyoHakkoKbn, bill->SeikyusyoHikaePrintKbn, bill->RyosyusyoHakkoKbn, bill->RyosyusyoHikaePrintKbn})
            field->SetText(QStringLiteral("1"));
        bill->SetSeikyusyoHakkoCyohyo(QLatin1String(c.document));
        bill->SetRyosyuHakkoTani(QLatin1String(c.unit));
        run.ApplySettei(*bill);
        EXPECT_EQ(QStringList({bill->SeikyusyoHakkoKbn->Text(), bill->SeikyusyoHikaePrintKbn->Text(), bill->RyosyusyoHakkoKbn->Text(),
                               bill->RyosyusyoHikaePrintKbn->Text()})
                      .join(QLatin1Char('-')),
                  QLatin1String(c.expected));
    }
}

TEST_P(SeikyuDeskTest, BulkChangesOfTickedInvoicesAndPaymentsAreSaved)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    withScreen([&](TfrmZXMainA& form) {
        choose(*form.cmbSeikyuDataSyori, "4");
        TfrmZXMainA::SetChecked(*form.sdgSeikyusyo, rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("鈴木 花子")), true);
        modal.queueAction([](ui::Form& shown) {
            auto& dialog = static_cast<TfrmSeikyuSaiSettei&>(shown);
            dialog.chkHakkoCyohyo->setChecked(true);
            dialog.cboHakkoCyohyo->setCurrentIndex(dialog.cboHakkoCyohyo->findData(QStringLiteral("2")));
            dialog.btnOK->click();
        });
        form.btnSeikyuJikko->click();
        EXPECT_EQ(form.sdgSeikyusyo->item(rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("鈴木 花子")), 10)->text(), QStringLiteral("請／領"));

        form.pcSeikyuRyosyu->setCurrentIndex(1);
        choose(*form.cmbRyosyuDataSyori, "2");
        TfrmZXMainA::SetChecked(*form.sdgNyukinList, 0, true);
        modal.queueAction([](ui::Form& shown) {
            auto& dialog = static_cast<TfrmRyosyuSaiSettei&>(shown);
            dialog.chkNyukinHoho->setChecked(true);
            dialog.cboNyukinHoho->setCurrentIndex(dialog.cboNyukinHoho->findData(QStringLiteral("3")));
            dialog.btnOK->click();
        });
        form.btnRyosyuJikko->click();
        EXPECT_EQ(form.sdgNyukinList->item(0, 9)->text(), QStringLiteral("振込み"));
    });
    EXPECT_EQ(scalar(QStringLiteral("select 請求書発行帳票 from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select 請求書発行帳票 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("1"))
        << "only the ticked invoice";
    EXPECT_EQ(scalar(QStringLiteral("select 領収金額 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("7000"))
        << "a changed payment settles what it settled";
}

TEST_P(SeikyuDeskTest, AnInvoicesLineShowsItsChargeRecordThroughThePerTypeModuleFile)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (10, '本館ケアセンター')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1001, '通所介護')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1002, '訪問介護')"));
    withScreen([&](TfrmZXMainA& form) {
        form.sdgSeikyusyo->setCurrentCell(rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎")), 2);
        QStringList totals;
        modal.queueAction([&](ui::Form& shown) {
            auto& detail = static_cast<TfrmZXMainB&>(shown);
            ASSERT_EQ(detail.cboTaisyoMeisai->count(), 2);
            // The lines by their office and service kind.
            EXPECT_EQ(detail.cboTaisyoMeisai->itemText(0), QStringLiteral("本館ケアセンター（通所介護）　6,000円"));
            EXPECT_EQ(detail.cboTaisyoMeisai->itemText(1), QStringLiteral("本館ケアセンター（訪問介護）　4,000円"));
            for (int line = 0; line < 2; ++line) {
                modal.queueAction([&](ui::Form& record) {
                    totals << record.findChild<QLabel*>(QStringLiteral("lblSeikyugaku"))->text();
                    record.setModalResult(ui::mrCancel);
                });
                detail.cboTaisyoMeisai->setCurrentIndex(line);
                detail.btnSyuruiSeikyu->click();
            }
            shown.setModalResult(ui::mrCancel);
        });
        form.btnSeikyusyoEdit->click();
        // Resource 1001's lines 4,000 + 2,000 and resource 1002's 4,000.
        totals.sort();
        EXPECT_EQ(totals, (QStringList{QStringLiteral("請求額：4,000円"), QStringLiteral("請求額：6,000円")}));
    });
}

class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

TEST_P(SeikyuDeskTest, TheBalanceTabPreviewsTheBalanceListWithItsTotals)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    // Previews go into a PDF file here.
    TZXPrinter printer;
    NoDialogs dialogs;
    TZXReportRunner runner(dialogs);
    runner.Install(printer);
    QTemporaryDir folder;
    QStringList runs;
    auto run = printer.OnRun;
    printer.OnRun = [&](TZXPrinter& caller, int kind, const QMetaObject* formClass, TZXData* target) {
        runs << QString::fromLatin1(formClass->className());
        runner.Settings.OutputFileName = folder.filePath(QStringLiteral("balances.pdf"));
        run(caller, kind == TZXPrinter::rkPreview ? TZXPrinter::rkPrint : kind, formClass, target);
    };
    withScreen([&](TfrmZXMainA& form) {
        form.SetPrinter(&printer);
        form.pcSeikyuRyosyu->setCurrentIndex(2);
        EXPECT_FALSE(form.btnPreview->isHidden());
        form.btnPreview->click();
    });
    ASSERT_EQ(runs, QStringList{QStringLiteral("TfrmSeikyuZandakaList")});
    const QString text = report::testing::pdfText(folder.filePath(QStringLiteral("balances.pdf")), 1, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("請求残高一覧"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("本館")));
    EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎")));
    // 山田 10,000 billed, 7,000 paid, 3,000 due; 鈴木 3,500 due; the totals 13,500, 7,000 and 6,500.
    for (const char* amount : {"3,000円", "3,500円", "13,500円", "7,000円", "6,500円"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(amount))) << amount;
    EXPECT_EQ(text.count(QStringLiteral("合計")), 1);
}

// Previews of the invoice and receipt tabs go into PDF files here, one per preview.
class PreviewPrinter {
public:
    PreviewPrinter()
    {
        runner.Install(printer);
        auto run = printer.OnRun;
        printer.OnRun = [this, run](TZXPrinter& caller, int kind, const QMetaObject* formClass, TZXData* target) {
            runs << QStringLiteral("%1 %2").arg(kind == TZXPrinter::rkPreview ? QStringLiteral("preview") : QStringLiteral("print"),
                                                QString::fromLatin1(formClass->className()));
            runner.Settings.OutputFileName = file(runs.size());
            run(caller, kind == TZXPrinter::rkPreview ? TZXPrinter::rkPrint : kind, formClass, target);
        };
    }

    QString file(int number) const { return folder.filePath(QStringLiteral("%1.pdf").arg(number)); }
    QString lastText() const { return report::testing::pdfText(file(runs.size()), 1, 1); }

    TZXPrinter printer;
    NoDialogs dialogs;
    TZXReportRunner runner{dialogs};
    QTemporaryDir folder;
    QStringList runs;
};

TEST_P(SeikyuDeskTest, TheInvoiceTabPreviewsTheSelectedInvoiceWithItsAmountsAndKeepsItsIssueState)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    // The office and the service kinds the lines are named by; resource 1002 has no name.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (10, '本館ケアセンター')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1001, '通所介護')"));
    PreviewPrinter preview;
    const QString states = QStringLiteral("select coalesce(max(請求書発行区分), '-') || coalesce(max(請求書控印刷区分), '-') from RYOKIN.K請求管理");
    const QString before = scalar(states);
    withScreen([&](TfrmZXMainA& form) {
        form.SetPrinter(&preview.printer);
        form.pcSeikyuRyosyu->setCurrentIndex(0);
        EXPECT_FALSE(form.btnPreview->isHidden());
        // Without a selected row nothing previews, and the desk says why; ticked rows are
        // for the actions.
        form.SetChecked(*form.sdgSeikyusyo, 0, true);
        form.sdgSeikyusyo->setCurrentCell(-1, -1);
        form.btnPreview->click();
        EXPECT_TRUE(preview.runs.isEmpty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者が選択されていません"));
        host.messages().clear();
        const int yamada = rowOf(*form.sdgSeikyusyo, 2, QStringLiteral("山田 太郎"));
        ASSERT_GE(yamada, 0);
        form.sdgSeikyusyo->setCurrentCell(yamada, 2);
        form.btnPreview->click();
    });
    ASSERT_EQ(preview.runs, QStringList{QStringLiteral("preview TfrmZXRepALSeikyusyoTate")});
    const QString text = preview.lastText();
    EXPECT_TRUE(text.contains(QStringLiteral("請求書"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎")));
    EXPECT_FALSE(text.contains(QStringLiteral("鈴木 花子")));
    // 山田's charges of resource 1001 (4,000 + 2,000) and 1002 (4,000), by the names the
    // masters give them; the invoice 10,000.
    for (const char* line : {"本館ケアセンター（通所介護） 6,000円", "本館ケアセンター（1002） 4,000円", "ご請求金額 10,000円"})
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(line))) << line << qPrintable(text);
    // A look at the invoice is no issue: no question, no state written.
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(scalar(states), before);
}

TEST_P(SeikyuDeskTest, ThePaymentTabPreviewsTheReceiptOfAPaymentToIssueAndRefusesAnother)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("2")), 3500, billingtest::ymd(2020, 3, 26)));
    // 鈴木's payment has no receipt to issue.
    host.run(QStringLiteral("update RYOKIN.N入金管理請求書別 set 領収書発行条件 = '1' where ＩＤ番号 like '2*%'"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (10, '本館ケアセンター')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1001, '通所介護')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1002, '訪問介護')"));
    PreviewPrinter preview;
    const QString states = QStringLiteral("select min(領収書発行区分) || max(領収書発行区分) from RYOKIN.N入金管理請求書別");
    const QString before = scalar(states);
    withScreen([&](TfrmZXMainA& form) {
        form.SetPrinter(&preview.printer);
        form.pcSeikyuRyosyu->setCurrentIndex(1);
        const int suzuki = rowOf(*form.sdgNyukinList, 3, QStringLiteral("鈴木 花子"));
        const int yamada = rowOf(*form.sdgNyukinList, 3, QStringLiteral("山田 太郎"));
        ASSERT_GE(suzuki, 0);
        ASSERT_GE(yamada, 0);
        form.sdgNyukinList->setCurrentCell(suzuki, 3);
        form.btnPreview->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択された領収書は発行対象ではありません"));
        EXPECT_TRUE(preview.runs.isEmpty());
        form.sdgNyukinList->setCurrentCell(yamada, 3);
        form.btnPreview->click();
    });
    ASSERT_EQ(preview.runs, QStringList{QStringLiteral("preview TfrmZXRepALSeikyusyoTate")});
    const QString text = preview.lastText();
    EXPECT_TRUE(text.contains(QStringLiteral("領収書"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎")));
    EXPECT_TRUE(text.contains(QStringLiteral("7,000円")));
    // The receipt's lines by their office and service kind.
    for (const char* line : {"本館ケアセンター（通所介護） 6,000円", "本館ケアセンター（訪問介護） 4,000円"})
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(line))) << line << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("鈴木 花子")));
    EXPECT_EQ(scalar(states), before);
}

TEST_P(SeikyuDeskTest, TheDeskStartsOnTheGroupOfItsOrganisationOrElseOnTheFirstGroup)
{
    addSecondGroup();
    const struct {
        const char* name;
        int organisation;
        int group;
    } cases[] = {{"the organisation's service is in group 2", 90, 2},
                 {"an organisation in no group", 91, 1},
                 {"no organisation", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openKikan = c.organisation;
        withScreen([&](TfrmZXMainA& form) {
            EXPECT_EQ(form.Disp()->CSeikyuGroupNO->Number(), c.group);
            EXPECT_EQ(form.Group().SeikyuGroupNO->Number(), c.group);
        });
    }
    // Group 2's service ended before the fixed month: the first group.
    host.run(QStringLiteral("update RYOKIN.G所属サービス種類 set 管理終了年月 = 202001 where 請求管理グループＮＯ = 2"));
    openKikan = 90;
    withScreen([&](TfrmZXMainA& form) { EXPECT_EQ(form.Disp()->CSeikyuGroupNO->Number(), 1); });
}

TEST_P(SeikyuDeskTest, ChoosingTheGroupListsItsInvoicesAndLeavesNothingToSaveOnClosing)
{
    addSecondGroup();
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    withScreen([&](TfrmZXMainA& form) {
        ASSERT_EQ(form.Disp()->CSeikyuGroupNO->Number(), 1);
        const QStringList first = column(*form.sdgSeikyusyo, 2);
        ASSERT_FALSE(first.isEmpty());
        QComboBox* groups = form.cmbSeikyuGroup->GetComboBox();
        ASSERT_EQ(groups->count(), 2);
        // As a person chooses: the item activated.
        const auto pick = [&](int AIndex) {
            groups->setCurrentIndex(AIndex);
            emit groups->activated(AIndex);
        };
        pick(1);
        EXPECT_EQ(form.Disp()->CSeikyuGroupNO->Number(), 2);
        EXPECT_EQ(form.sdgSeikyusyo->rowCount(), 0) << "別館 has no invoices";
        pick(0);
        EXPECT_EQ(column(*form.sdgSeikyusyo, 2), first);
        host.messages().clear();
        form.btnClose->click();
        EXPECT_TRUE(host.messages().messages().empty()) << "no question to save on closing";
        EXPECT_EQ(form.modalResult(), ui::mrCancel) << "closed at once";
    });
}

TEST_P(SeikyuDeskTest, AServiceKindChosenStaysShownAndNarrowsTheListsThroughAMonthWithoutIt)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    withScreen([&](TfrmZXMainA& form) {
        const int visitKind = form.cmbServiceSyurui->findData(QStringLiteral("10,1002"));
        ASSERT_GE(visitKind, 0);
        form.cmbServiceSyurui->setCurrentIndex(visitKind);
        // The month before has no charges; the kind chosen is shown there and back again.
        form.slmSeikyuTaisyoiTuki->PrevButton()->click();
        EXPECT_EQ(form.cmbServiceSyurui->currentData().toString(), QStringLiteral("10,1002"));
        EXPECT_EQ(form.sdgSeikyusyo->rowCount(), 0);
        form.slmSeikyuTaisyoiTuki->NextButton()->click();
        ASSERT_EQ(form.Disp()->CSeikyuTaisyoTuki->AsYYYYMM(), kMonth);
        EXPECT_EQ(form.cmbServiceSyurui->currentData().toString(), QStringLiteral("10,1002"));
        // 鈴木 has charges of resource 1001 only.
        const QStringList listed = column(*form.sdgSeikyusyo, 2);
        EXPECT_TRUE(listed.contains(QStringLiteral("山田 太郎"))) << qPrintable(listed.join(u'\n'));
        EXPECT_FALSE(listed.contains(QStringLiteral("鈴木 花子"))) << qPrintable(listed.join(u'\n'));
    });
}

TEST_P(SeikyuDeskTest, InTheIntegratedSystemOnlyTheUsersGroupsAreListed)
{
    addSecondGroup();
    const testhost::SignedIn signedIn(host, 1, 1);
    gFuncParam->clMenu->User()->RangeJigyosyoList()->SetStrings(QStringList{QStringLiteral("20")});
    const struct {
        const char* name;
        int systemKind;
        QStringList listed;
    } cases[] = {{"the integrated system", 1, {QStringLiteral("□ 別館")}},
                 {"outside it", 0, {QStringLiteral("□ 本館"), QStringLiteral("□ 別館")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.context().inSystemKind = c.systemKind;
        ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), QStringLiteral("2"));
        withScreen([&](TfrmZXMainA& form) { EXPECT_EQ(groupItems(form), c.listed); });
    }
    host.context().inSystemKind = 0;
}

TEST_P(SeikyuDeskTest, TheModuleFileOpensTheDeskOnlyWithABillingGroup)
{
    os::SharedLibrary module(QStringLiteral(CHARGEINVOICE_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    const struct {
        int index;
        const char* form;
    } cases[] = {{0, "TfrmZXMainA"}, {1, "TfrmZXMainB"}, {2, "TfrmZXMainD"}, {3, nullptr}};
    for (const auto& c : cases) {
        const QMetaObject* form = nullptr;
        TZXDataClass data;
        formClass(c.index, &form, &data);
        if (c.form == nullptr)
            EXPECT_EQ(form, nullptr);
        else
            EXPECT_STREQ(form != nullptr ? form->className() : "", c.form);
    }
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shown;
    modal.queueAction([&](ui::Form& form) {
        shown = form.objectName();
        form.setModalResult(ui::mrCancel);
    });
    run(&host.context());
    EXPECT_EQ(shown, QStringLiteral("frmZXMainA"));
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    modal.queueAction([](ui::Form& form) {
        const QDeadlineTimer deadline(20000);
        while (form.modalResult() == ui::mrNone && !deadline.hasExpired())
            ui::Application::processMessages();
    });
    run(&host.context());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループの登録を行って下さい。"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SeikyuDeskTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
