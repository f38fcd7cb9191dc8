// Every screen and dialog of the claim issuance as a person meets it on the demonstration
// database of each engine, each page of each: the main screen, its settings, the batch
// print, the claim target list and the dialogs of the list's commands. No caption cut, no
// controls over each other or outside their window, and a title naming the screen.

#include "IssueWorld.h"

#include "modules/claims/claimissue/RKD00300.h"
#include "modules/claims/targets/AddSel.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00440.h"
#include "modules/claims/targets/RKD00470.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using claimissuetest::IssueWorld;

// What the screens show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

void expectLaidOutWhole(QWidget& window)
{
    const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
    EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// The window's lists show every title and every cell in view whole.
void expectCellsWhole(QWidget& window)
{
    const QStringList faults = layoutcheck::LayoutChecker().cellFaults(window, kAllowed);
    EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

class IssueLayout : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeConfirmedClaim());
        world->startHost();
        ASSERT_TRUE(world->leaveHandOff());
    }

    // The dialog the command opens is looked at and cancelled; the class it had is noted.
    void lookAtDialogOf(const std::function<void()>& command)
    {
        modal.queueAction([&](ui::Form& dialog) {
            looked << QString::fromLatin1(dialog.metaObject()->className());
            expectLaidOutWhole(dialog);
            dialog.setModalResult(ui::mrCancel);
        });
        command();
    }

    std::unique_ptr<IssueWorld> world;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QStringList looked;
};

TEST_P(IssueLayout, EachScreenIsLaidOutWhole)
{
    TfrmSeikyuHako form;
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    form.SetBaseFolder(world->folder(QStringLiteral("base")));
    modal.queueAction([&](ui::Form& window) {
        looked << QString::fromLatin1(window.metaObject()->className());
        ASSERT_GT(form.lvsJigyosyo->topLevelItemCount(), 0);
        expectLaidOutWhole(window);
        lookAtDialogOf([&] { form.SpeedButton3->click(); });
        lookAtDialogOf([&] { form.SpeedButton2->click(); });
        form.lvsJigyosyo->topLevelItem(0)->setSelected(true);
        modal.queueAction([&](ui::Form& shown) {
            auto& list = static_cast<Tfrm_RKD00410&>(shown);
            looked << QString::fromLatin1(list.metaObject()->className());
            ASSERT_GT(list.Itiran->topLevelItemCount(), 0);
            expectLaidOutWhole(list);
            // The columns of every claim form, as each lays them out.
            const int form = list.cboYosiki->currentIndex();
            for (int index = 0; index < list.cboYosiki->count(); ++index) {
                list.cboYosiki->setCurrentIndex(index);
                SCOPED_TRACE(list.cboYosiki->currentText().toStdString());
                expectCellsWhole(list);
            }
            list.cboYosiki->setCurrentIndex(form);
            list.Itiran->topLevelItem(0)->setSelected(true);
            lookAtDialogOf([&] { list.Label17->Click(); });
            lookAtDialogOf([&] { list.Label18->Click(); });
            // Each way of adding, as the chooser offers it.
            for (const int way : {0, 1, 2}) {
                modal.queueAction([&, way](ui::Form& shownChooser) {
                    auto& chooser = static_cast<TfrmAddSel&>(shownChooser);
                    if (way == 0) {
                        looked << QString::fromLatin1(chooser.metaObject()->className());
                        expectLaidOutWhole(chooser);
                    }
                    (way == 0 ? chooser.rag1 : way == 1 ? chooser.rag2 : chooser.rag3)->click();
                    lookAtDialogOf([&] { chooser.bibSettei->click(); });
                });
                list.bibAdd->click();
            }
            // The progress of a long run of the list: the statement confirmed again.
            bool progressShown = false;
            QTimer watch;
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* progress = list.findChild<TfrmRKD00440*>();
                if (progress != nullptr && progress->isVisible() && !progress->lblMsg1->text().isEmpty()) {
                    progressShown = true;
                    looked << QStringLiteral("TfrmRKD00440");
                    expectLaidOutWhole(*progress);
                    watch.stop();
                }
            });
            list.Itiran->topLevelItem(0)->setSelected(true);
            modal.queueAction([&](ui::Form& dialog) {
                auto& confirmation = static_cast<Tfrm_RKD00470&>(dialog);
                confirmation.RadioGroup1->SetItemIndex(0);
                watch.start();
                confirmation.bibToroku->click();
            });
            list.Label17->Click();
            watch.stop();
            EXPECT_TRUE(progressShown);
            list.bibEnd->click();
        });
        form.bibDetails->click();
        form.bibBack->click();
    });
    form.showModal();
    EXPECT_EQ(looked, (QStringList{QStringLiteral("TfrmSeikyuHako"), QStringLiteral("TfrmKankySet"),
                                   QStringLiteral("TfrmSelReceipt"), QStringLiteral("Tfrm_RKD00410"),
                                   QStringLiteral("Tfrm_RKD00470"), QStringLiteral("Tfrm_RKD00480"),
                                   QStringLiteral("TfrmAddSel"), QStringLiteral("Tfrm_RKD00420"),
                                   QStringLiteral("Tfrm_RKD00430"), QStringLiteral("Tfrm_RKD00490"),
                                   QStringLiteral("TfrmRKD00440")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, IssueLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
