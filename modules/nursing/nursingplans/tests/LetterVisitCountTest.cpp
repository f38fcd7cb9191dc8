// The letter screen's visit-day count taken from the records II: the source asked in its
// dialog, the records II read only where the nursing records system is in use, and the
// edits of the tab whose count label was clicked showing the counts.

#include "modules/nursing/nursingplans/JissekiGetParamJT.h"
#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace recordstest;

// Runs every case on a records database. The modal service is declared before the scope that takes
// it, so the scope, destroyed in reverse order, ends while the service still exists.
class LetterVisitCountTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skipped base set-up leaves no database to fill. GoogleTest still calls TearDown then,
        // where resetting the empty runtime pointer does nothing.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '030'"));
        // The 5th: two done visits of the nursing agency.
        for (int eventID : {1, 2}) {
            // Both records stand on 5 May 2024 under different event numbers, so a correct count
            // is 1 visit day and 2 visits. The two figures differ on purpose of the check: swapped
            // fields would show.
            auto r = record(eventID, ymd(2024, 5, 5), QStringLiteral("2"));
            r->ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 5, 1));
            r->KikanID->SetNumber(kKikan140);
            ASSERT_TRUE(save(*r));
        }
        host.context().stSystemTable = QStringLiteral("ＺＸシステム情報");
        // The records II are offered only where the system kind is set.
        host.context().inSystemKind = 1;
        // Made last, from a context whose system table and kind are already set.
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
    }

    void TearDown() override
    {
        // The runtime was built on the host's context, so it goes before the host is torn down.
        runtime.reset();
        RecordsHost::TearDown();
    }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(LetterVisitCountTest, TheRecordsIiGiveTheCountsOnlyWhereTheirSystemIsInUse)
{
    // The expected days and visits tell the outcomes apart: 1 and 2 come from the two stored
    // records, while 8 and 9 are the figures typed into the edits, so finding them again means
    // that the import changed nothing. A choice of 0 or more is the index picked in the dialog's
    // radio group.
    const struct {
        const char* name;
        bool recordsSystem;
        int choice; // -1: the dialog is closed
        int days;
        int visits;
    } cases[] = {{"records II in use", true, 0, 1, 2},
                 {"the monthly schedule without a calculation master: left as it is", true, 1, 8, 9},
                 {"records II not in use", false, 0, 8, 9},
                 {"closed", true, -1, 8, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the row an earlier case inserted has to go before this
        // case decides whether the system is in use.
        host.run(QStringLiteral("delete from BASIC.ＺＸシステム情報"));
        if (c.recordsSystem)
            host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)"));
        TZLKangoJyohoteikyo letter;
        TZXOpenKey& key = *letter.ZXOpenKey();
        keyOf(key);
        key.ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        key.ZXKikanID()->SetKikanID(kKikan140);
        TZXShowParam param;
        param.ShowMode = 1;
        param.ParamStrings = {QStringLiteral("8")};
        TfrmJyohoTeikyo form;
        form.ZXTarget = &letter;
        form.ZXShowParam = &param;
        QString dialogTitle;
        // Two actions are nested: this one works on the letter screen, and queues another for the
        // dialog that the label opens. The inner one must be queued before the click, because the
        // dialog is answered while the click is still being handled.
        modal.queueAction([&](ui::Form&) {
            // The counts being typed, not yet saved: what the import leaves stays.
            form.edtHomonNissu2->Edit()->selectAll();
            // With the old text selected, the typed digit replaces it instead of being added to
            // it.
            QTest::keyClicks(form.edtHomonNissu2->Edit(), QStringLiteral("8"));
            form.edtHomonKiasu2->Edit()->selectAll();
            QTest::keyClicks(form.edtHomonKiasu2->Edit(), QStringLiteral("9"));
            modal.queueAction([&](ui::Form& ADialog) {
                // The reference cast throws if some other form was opened in the dialog's place.
                auto& dialog = dynamic_cast<TfrmJissekiGetParamJT&>(ADialog);
                dialogTitle = dialog.windowTitle();
                QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/plans68b")));
                EXPECT_TRUE(dialog.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/plans68b/visit-count-dialog.png"))));
                if (c.choice < 0) {
                    dialog.btnClose->click();
                    return;
                }
                // Setting the index from code is followed by an explicit store into the target, so
                // the choice is there when the save button is clicked.
                dialog.ragJissekiGetKbn->SetItemIndex(c.choice);
                dialog.ragJissekiGetKbn->ZXSaveToClass();
                dialog.btnSave->click();
            });
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            // The label has no click method, so a left button release is sent to it directly.
            // sendEvent returns after the handler has finished, which lets the checks below read
            // the result at once.
            QCoreApplication::sendEvent(form.edtHomonNissu2->CaptionLabel(), &release);
            // With the system not in use, choice 0 still expects 8 and 9 in the letter itself: the
            // typed figures reach its fields although no count was imported. After a plain close
            // just the edits are compared.
            if (c.choice >= 0) {
                EXPECT_EQ(letter.HoumonNissu->Number(), c.days);
                EXPECT_EQ(letter.HoumonKaisu->Number(), c.visits);
            }
            EXPECT_EQ(form.edtHomonNissu2->Edit()->text(), QString::number(c.days));
            EXPECT_EQ(form.edtHomonKiasu2->Edit()->text(), QString::number(c.visits));
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
        // The title is filled inside the inner action, so this also fails, on an empty string, if
        // the dialog never opened.
        EXPECT_EQ(dialogTitle, QStringLiteral("訪問実績取り込み"));
    }
}

// The visit-count import dialog as the letter's caption opens it, with and without the
// records II in use: no caption cut, no controls over each other or outside the window,
// a title naming it.
TEST_P(LetterVisitCountTest, TheImportDialogIsLaidOutWhole)
{
    for (const bool recordsSystem : {true, false}) {
        SCOPED_TRACE(recordsSystem);
        host.run(QStringLiteral("delete from BASIC.ＺＸシステム情報"));
        if (recordsSystem)
            host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)"));
        TZLKangoJyohoteikyo choice;
        TZXShowParam param;
        param.ShowMode = 2;
        TfrmJissekiGetParamJT dialog;
        dialog.ZXTarget = &choice;
        dialog.ZXShowParam = &param;
        bool shown = false;
        modal.queueAction([&](ui::Form&) {
            shown = true;
            // The layout is measured from within the action, while the dialog is being shown.
            const QStringList faults = layoutcheck::LayoutChecker().faults(dialog);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
            dialog.btnClose->click();
        });
        dialog.showModal();
        // The layout check sits in a queued action; without this flag the test would pass even if
        // that action never ran.
        EXPECT_TRUE(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LetterVisitCountTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
