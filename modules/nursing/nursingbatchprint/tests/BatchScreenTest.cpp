// The batch-print screen driven as a person would: its three tabs with their rows, the
// messages for no tick and the confirmation answered No, an export of ticked physicians
// into the month's folder tree with the folder opened afterwards, the recipients' plans
// printed to PDF and read back, a run cancelled in the progress dialog keeping what was
// done, and the module file giving its screen to the host.

#include "modules/nursing/nursingbatchprint/BatchOutput.h"
#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"
#include "modules/nursing/nursingbatchprint/nursingbatchprintD01.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"
#include "modules/nursing/nursingbatchprint/tests/TestRuntime.h"

#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "platform/os/SharedLibrary.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QLabel>

namespace {

using namespace batchprinttest;

const QString kShots = QStringLiteral("/tmp/shots/nbp69");

// Lists and texts as gtest shows them.
std::string show(const QStringList& AList)
{
    return AList.join(QLatin1Char('\n')).toStdString();
}

std::string show(const QString& AText)
{
    return AText.toStdString();
}

class BatchScreenTest : public zxtest::OnEngines<BatchPrintHost> {
protected:
    void SetUp() override
    {
        BatchPrintHost::SetUp();
        if (IsSkipped())
            return;
        // Institution 5 has no physician in the masters: its physician has no name.
        plan(1, 1, 202404, 5, false);
        plan(2, 1, 202404, 10, false);
        plan(2, 3, 202403, 20, true);
        letter(1, 1, QStringLiteral("1"), QStringLiteral("東市"));
        std::vector<TZXFormEntry> forms;
        forms.push_back(ZXForm<TfrmZXIkkatuMain, TZXBasic>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        SetRuntime(runtime.get());
        host.context().stProgramDir = QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources");
        runtime->SetFuncParam(&host.context());
        nursingbatchprint::pSetExcelOutDir(out.path());
        officeMonth(*target.ZXOpenKey());
    }

    void TearDown() override
    {
        SetRuntime(nullptr);
        runtime.reset();
        BatchPrintHost::TearDown();
    }

    void withScreen(const std::function<void(TfrmZXIkkatuMain&)>& action)
    {
        TfrmZXIkkatuMain form;
        form.ZXTarget = &target;
        form.OpenFolder = [this](const QString& AFolder) {
            opened << QDir(out.path()).relativeFilePath(AFolder);
            return true;
        };
        modal.queueAction([&](ui::Form&) {
            form.resize(900, 560);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The progress dialog left to run to its end, or cancelled once the n-th object's
    // label is shown: the walk hands pending events over after every object, where the
    // watch looks at the dialog as a person would.
    void watchTheDialog(int cancelAt = -1)
    {
        seen = 0;
        last.clear();
        watch = std::make_unique<QTimer>();
        QObject::connect(watch.get(), &QTimer::timeout, [this, cancelAt] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (QLabel* label : window->findChildren<QLabel*>()) {
                    if (!label->text().endsWith(QStringLiteral("のデータ処理を行っています")) || label->text() == last)
                        continue;
                    last = label->text();
                    if (++seen != cancelAt)
                        continue;
                    for (QPushButton* button : window->findChildren<QPushButton*>())
                        if (button->text() == QStringLiteral("ｷｬﾝｾﾙ"))
                            button->click();
                }
            }
        });
        watch->start(0);
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(60000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }

    static QString cells(TZXMultiGrid& AGrid, std::initializer_list<int> ACols)
    {
        QStringList rows;
        TZXStringDataGrid& grid = AGrid.Grid();
        for (int r = 1; r < grid.RowCount(); ++r) {
            QStringList row;
            for (int c : ACols)
                row << grid.Cells(c, r);
            if (!row.join(QString()).isEmpty())
                rows << row.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }

    QStringList files() const
    {
        QStringList found;
        for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found << QDir(out.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    void tickAll(TZXMultiGrid& AGrid) { AGrid.CheckAll(AGrid.GetCheckCol(-2)); }

    std::unique_ptr<TZXModuleRuntime> runtime;
    std::unique_ptr<QTimer> watch;
    int seen = 0;
    QString last;
    TZXBasic target;
    QTemporaryDir out;
    QStringList opened;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(BatchScreenTest, TheTabsListTheMonthsPhysiciansRecipientsAndAddressees)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        EXPECT_EQ(form.pgCtrlIkkatu->count(), 3);
        EXPECT_EQ(show(cells(*form.grdSyujiiList, {1, 3, 4, 5})),
                  show(QStringLiteral("| |0件 |1件 \n東病院|医師10 一|0件 |1件 \n西医院|医師20 一|1件 |0件 ")))
            << "an institution missing from the masters names no one; only a missing code is <未設定>";
        EXPECT_EQ(show(form.grdSyujiiList->Grid().Cells(5, 0)), show(QStringLiteral("計画書件数\n(令和6年4月)")));
        EXPECT_EQ(show(form.grdSyujiiList->Grid().Cells(4, 0)), show(QStringLiteral("報告書件数\n(令和6年3月)")));
        EXPECT_EQ(show(cells(*form.grdJyohoTeikyo, {1, 2, 3})), show(QStringLiteral("市町村宛|東市|1件 ")));
        EXPECT_EQ(show(cells(*form.grdRiyosyaList, {1, 2, 5, 7})),
                  show(QStringLiteral("0000000002|姓2 名|介護|佐藤一郎\n0000000001|姓1 名|介護|佐藤一郎")))
            << "by kana";
        EXPECT_FALSE(form.cboJisseki->isVisible()) << "the host's system kind is not set";
        QDir().mkpath(kShots);
        for (int tab = 0; tab < 3; ++tab) {
            form.pgCtrlIkkatu->setCurrentIndex(tab);
            EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/batchprint-tab%1.png").arg(tab)));
        }
    });
}

TEST(BatchScreenCells, MissingCodesShowNotSetAndKindsTheirNames)
{
    TZLPrintSyujii physician;
    physician.HokokuCnt->SetNumber(2);
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(1, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(2, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(3, physician), QStringLiteral("<未設定>"));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(4, physician), QStringLiteral("2件 "));
    EXPECT_EQ(TfrmZXIkkatuMain::SyujiiCellText(5, physician), QStringLiteral("0件 "));
    const struct {
        const char* kbn;
        const char* teikyo;
        const char* syosiki;
    } kinds[] = {{"1", "市町村宛", "介護"}, {"2", "保健所長宛", "医療"}, {"3", "学校宛", "医療(精神)"}, {"4", "医療機関宛", ""}, {"9", "", ""}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kbn);
        TZLPrintTeikyosaki addressee;
        addressee.JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(kind.kbn));
        EXPECT_EQ(TfrmZXIkkatuMain::TeikyosakiCellText(1, addressee), QString::fromUtf8(kind.teikyo));
        TZLTaisyoRiyosya plan;
        plan.SyosikiKbn->SetText(QString::fromLatin1(kind.kbn));
        EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(5, plan), QString::fromUtf8(kind.syosiki));
    }
    TZLTaisyoRiyosya plan;
    EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(6, plan), QStringLiteral("<作成中>"));
    EXPECT_EQ(TfrmZXIkkatuMain::RiyosyaCellText(7, plan), QStringLiteral("<未設定>"));
    plan.KeikakuSakuseiDate->SetDate(ymd(2024, 4, 2));
    EXPECT_NE(TfrmZXIkkatuMain::RiyosyaCellText(6, plan), QStringLiteral("<作成中>"));
}

TEST_P(BatchScreenTest, NoTickIsToldAndANoAnswerRunsNothing)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsSyujiiMuke);
        for (QPushButton* button : {form.btnExcelOut, form.btnPrintSyujii, form.btnTackSealPrint}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const std::size_t before = host.messages().messages().size();
            button->click();
            ASSERT_EQ(host.messages().messages().size(), before + 1);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷対象の行をチェックしてください"));
        }
        tickAll(*form.grdSyujiiList);
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnExcelOut->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("Excel出力しますか？"));
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(opened.isEmpty());
    });
}

TEST_P(BatchScreenTest, ExportingTickedPhysiciansFillsTheMonthsFolderTreeAndOpensIt)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsSyujiiMuke);
        tickAll(*form.grdSyujiiList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.btnExcelOut->click();
    });
    const QString tab = QStringLiteral("令和6年4月/計画書報告書（主治医宛）");
    EXPECT_EQ(show(files()), show(QStringList{tab + QStringLiteral("/2医師10 一/0000000002_姓2 名様_訪問看護計画書_1.xls"),
                                    tab + QStringLiteral("/3医師20 一/0000000002_姓2 名様_訪問看護報告書_3.xls"),
                                    tab + QStringLiteral("/未設定/0000000001_姓1 名様_訪問看護計画書_1.xls")}));
    EXPECT_EQ(show(opened), show(tab));
}

TEST_P(BatchScreenTest, ACancelledExportKeepsWhatWasDone)
{
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog(1);  // cancelled once the first recipient (by kana) is under way
        form.btnExcelOutRiyosya->click();
    });
    EXPECT_EQ(show(files()), show(QStringLiteral("令和6年4月/計画書（利用者宛）/0000000002_姓2 名様_訪問看護計画書_1.xls")));
    EXPECT_EQ(show(opened), show(QStringLiteral("令和6年4月/計画書（利用者宛）")));
}

TEST_P(BatchScreenTest, MissingTemplatesAreToldTheRunGoesOnAndANothingSavedExportIsTold)
{
    QTemporaryDir noTemplates;
    host.context().stProgramDir = noTemplates.path();
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        const std::size_t before = host.messages().messages().size();
        form.btnExcelOutRiyosya->click();
        const auto& told = host.messages().messages();
        // The question, one message for each of the two plans, the warning.
        ASSERT_EQ(told.size(), before + 4);
        EXPECT_EQ(show(told[before + 1].text), show(told[before + 2].text));
        EXPECT_EQ(show(host.messages().lastMessage().text), show(QStringLiteral("出力先フォルダが見つかりません")));
    });
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(BatchScreenTest, TheRecipientsPlansPrintToPdfAndSaveNothing)
{
    QTemporaryDir pdfs;
    withScreen([&](TfrmZXIkkatuMain& form) {
        form.PrintFile = [&](const TZXOpenKey& AKey) {
            return pdfs.filePath(AKey.ZXRiyosyaID()->GetRiyosyaID(1) + QStringLiteral(".pdf"));
        };
        form.pgCtrlIkkatu->setCurrentWidget(form.tsRiyosyaMuke);
        tickAll(*form.grdRiyosyaList);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.btnPrintRiyosya->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷しますか？"));
    });
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    for (const char* id : {"0000000001", "0000000002"}) {
        SCOPED_TRACE(id);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdfs.filePath(QString::fromLatin1(id) + QStringLiteral(".pdf")),
                                                 QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_EQ(text.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("訪問看護計画書")));
    }
}

TEST_P(BatchScreenTest, TheHostStartsTheModuleOnTheBatchPrintScreen)
{
    os::SharedLibrary module(QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const QMetaObject* form = &TfrmZXBase::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZLPrintSyujii>();
        formClass(index, &form, &data);
        if (index == 0) {
            ASSERT_NE(form, nullptr);
            EXPECT_STREQ(form->className(), "TfrmZXIkkatuMain");
            EXPECT_EQ(data.ClassName(), QStringLiteral("TZXBasic"));
        } else {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
        }
    }
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shownClass;
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(shownClass, QStringLiteral("TfrmZXIkkatuMain"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
