// The item master module reached through the module loader: the call shows the asked
// form with the definition and texts, takes what the module hands back (a copy of the
// definition it made, the entry IDs) and unloads the module in every case.

#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Sets up a host, a module loader that knows one test module, and a call ready to be sent; each
// test adds only what differs. The member order matters: modalScope and loader refer to the
// members declared just before them, and call holds pointers to key and definition, so these must
// be built earlier and destroyed later.
class HanyoMasterScreenTest : public ::testing::Test {
protected:
    HanyoMasterScreenTest()
    {
        runtime.SetFuncParam(&host.context());
        // The file list has to be in place before LoadModuleList reads it.
        host.context().clModuleFiles = {QStringLiteral(TEXTGRID_TEST_MODULE_DIR "/ZB99950.so")};
        loader.LoadModuleList();
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(definition.HanyoKomokuListNaiyoList()->ZXAdd());
        // One entry, ID 7, gives the module something to copy and the test something to tell from
        // added entries.
        entry->HanyoKomokuListID()->SetNumber(7);
        call.Module = QStringLiteral("ZB99950");
        call.Key = &key;
        call.HanyoKomoku = &definition;
    }
    // Runs before any member is destroyed, so the runtime lets go of the host context while it
    // still exists.
    ~HanyoMasterScreenTest() override { runtime.SetFuncParam(nullptr); }

    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    TZXModule& loader = runtime.Module();
    TZXHanyoKomoku definition;
    const TZXOpenKey key;
    TZXHanyoMasterCall call;
};

TEST_F(HanyoMasterScreenTest, AConfirmedFormHandsBackTheEditedDefinitionAndTheEntryID)
{
    call.FormIndex = 2;
    call.Mode = 0;
    call.ShowMode = 2;
    call.Texts = {QStringLiteral("7")};
    QString given;
    // Queued before the call, which does not return until the form is closed. The label text is
    // copied inside the action because the form is only at hand there.
    modal.queueAction([&given](ui::Form& form) {
        given = form.findChild<QLabel*>(QStringLiteral("lblGiven"))->text();
        form.findChild<QLineEdit*>(QStringLiteral("edtID"))->setText(QStringLiteral("12"));
        form.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    hanyoMasterScreenThrough(loader)(call);
    EXPECT_TRUE(call.Loaded);
    EXPECT_EQ(call.Result, ui::mrOk);
    EXPECT_EQ(given, QStringLiteral("0/2/1/7"));
    ASSERT_NE(call.Returned, nullptr);
    // The entry 7 that was passed in and the entry 12 typed into the form. Returned is read after
    // the call has unloaded the module.
    EXPECT_EQ(call.Returned->HanyoKomokuListNaiyoList()->Count(), 2);
    EXPECT_NE(call.Returned->GetListNaiyo(12), nullptr);
    EXPECT_EQ(call.IDs, QStringList{QStringLiteral("12")});
    EXPECT_EQ(definition.HanyoKomokuListNaiyoList()->Count(), 1) << "the caller's copy stays as it was";
    EXPECT_EQ(loader.LoadedCount(), 0);
}

TEST_F(HanyoMasterScreenTest, AFormClosedWithoutConfirmingHandsBackNothing)
{
    modal.queueAction([](ui::Form& form) { form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click(); });
    hanyoMasterScreenThrough(loader)(call);
    EXPECT_TRUE(call.Loaded);
    EXPECT_NE(call.Result, ui::mrOk);
    EXPECT_EQ(call.Returned, nullptr);
    EXPECT_TRUE(call.IDs.isEmpty());
    EXPECT_EQ(loader.LoadedCount(), 0);
}

TEST_F(HanyoMasterScreenTest, WithoutTheModuleNothingIsShown)
{
    // The constructor has already listed the module, so the list is emptied and loaded again to
    // make it unknown.
    host.context().clModuleFiles.clear();
    loader.LoadModuleList();
    hanyoMasterScreenThrough(loader)(call);
    EXPECT_FALSE(call.Loaded);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(loader.LoadedCount(), 0);
}

} // namespace
