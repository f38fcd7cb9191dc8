// Every screen and dialog of the claim data creation as a person meets it on the
// demonstration database of each engine, each page of each: no caption cut, no controls
// over each other or outside their window, and a title naming the screen.

#include "ClaimBuildFixture.h"

#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/TestHost.h"
#include "modules/claims/claimbuild/RKD00200.h"
#include "modules/claims/claimbuild/RKD00600.h"
#include "modules/claims/engine/RKD00210.h"
#include "modules/claims/targets/RKD00410.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimWorld;

// What the screens show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

void expectLaidOutWhole(QWidget& window)
{
    const layoutcheck::LayoutChecker checker;
    const QStringList faults = checker.faults(window, kAllowed) + checker.readingFaults(window, kAllowed);
    EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

class ClaimBuildLayout : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<ClaimWorld>(GetParam());
        if (!world->demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(world->demo->unavailableReason());
        ASSERT_TRUE(world->available()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->reloadMaster());
        world->addJuneSchedules();
        world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ in (1, 2)"));
        host = std::make_unique<testhost::TestHost>(world->database().parameters());
        zxcommon::TSysInfo record{};
        record[0] = QStringLiteral("Main");
        QString started;
        ASSERT_TRUE(zxcommon::fGetTempFileName(handOff));
        ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, handOff, started));
        host->context().stHandOffKey = handOff;
    }

    void TearDown() override
    {
        host.reset();
        world.reset();
    }

    std::unique_ptr<ClaimWorld> world;
    std::unique_ptr<testhost::TestHost> host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QString handOff;
};

// The main screen with the month's organisations, before and after a run (the progress
// window as it runs), the office settings and the claim target list it opens.
TEST_P(ClaimBuildLayout, EachScreenIsLaidOutWhole)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    bool main = false, settings = false, progress = false, targets = false;
    modal.queueAction([&](ui::Form& window) {
        main = true;
        ASSERT_GT(form.lvsJigyoList->topLevelItemCount(), 0);
        expectLaidOutWhole(window);

        modal.queueAction([&](ui::Form& dialog) {
            settings = true;
            expectLaidOutWhole(dialog);
            dialog.setModalResult(ui::mrCancel);
        });
        form.bibSeikyuJigyosyo->click();

        form.lvsJigyoList->topLevelItem(0)->setSelected(true);
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* shown = form.findChild<TfrmRKD00210*>();
            if (shown != nullptr && shown->isVisible() && !shown->lblMsg2->text().isEmpty()) {
                progress = true;
                expectLaidOutWhole(*shown);
                watch.stop();
            }
        });
        watch.start();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        expectLaidOutWhole(window);

        modal.queueAction([&](ui::Form& list) {
            targets = true;
            expectLaidOutWhole(list);
            list.setModalResult(ui::mrCancel);
        });
        form.bibSyosai->click();
        form.bibEnd->click();
    });
    form.showModal();
    EXPECT_TRUE(main);
    EXPECT_TRUE(settings);
    EXPECT_TRUE(progress);
    EXPECT_TRUE(targets);
}

// At a larger font than the list was designed for (a host's look may set one) the office
// list still shows every title and value whole, and the office settings are named once.
TEST_P(ClaimBuildLayout, AtALargerFontTheOfficeListStaysWhole)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    QFont font = form.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    form.setFont(font);
    bool shown = false;
    modal.queueAction([&](ui::Form& window) {
        shown = true;
        ASSERT_GT(form.lvsJigyoList->topLevelItemCount(), 0);
        expectLaidOutWhole(window);
        // Sorted by the office number, whose title then carries the sort mark.
        form.lvsJigyoList->header()->sectionClicked(0);
        expectLaidOutWhole(window);
        EXPECT_EQ(form.bibSeikyuJigyosyo->accessibleName(), QStringLiteral("請求対象事業所の設定"));
        form.bibEnd->click();
    });
    form.showModal();
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimBuildLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
