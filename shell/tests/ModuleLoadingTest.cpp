// Module-to-module loading: finding a module file by name, the stack of loads with
// the module path put back, the show parameter filled before a call, the master
// reload after one, and the long-text command that edits a cell in the text dialog
// of another module.

#include "TestModules.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXLongTextCommand.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/ui/Form.h"

namespace testmodules {
namespace {

// The test program in the part of the calling module: a runtime of its own whose
// loader loads the test modules.
class LoaderTest : public ModuleTest {
protected:
    // The loader reads its module list and the current module path from this context, so it has to
    // be set before a test calls the loader.
    LoaderTest() { runtime.SetFuncParam(&context); }
    // The context is detached in the destructor body, while the runtime and the context of the
    // base fixture both still exist.
    ~LoaderTest() override { runtime.SetFuncParam(nullptr); }

    // The form table is empty because this side does not offer screens; it is there for its
    // loader.
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    // Bound to a part of runtime, so it has to stay declared after it.
    TZXModule& loader = runtime.Module();
};

// expected is the full path of the matching entry, or the given name unchanged when no entry
// matches.
struct ResolveCase {
    const char* name;
    const char* given;
    const char* expected;
};

class ResolveTest : public LoaderTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveTest, FindsTheEntryByFileNameWithOrWithoutExtensionIgnoringCase)
{
    // The first and third entries have the same file name apart from case. The expected results
    // show that the earlier one wins, so the order of the list matters.
    loader.ModuleFiles = {QStringLiteral("/m/ZXTeikei.so"), QStringLiteral("/m/Other"),
                          QStringLiteral("/n/zxteikei.so")};
    EXPECT_EQ(loader.ResolveModuleFile(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().expected));
}

// An extension counts when it is given: "ZXTEIKEI.SO" matches "/m/ZXTeikei.so", but "ZXTeikei.dll"
// does not and comes back as it is. "other" matches an entry that has no extension itself.
INSTANTIATE_TEST_SUITE_P(Names, ResolveTest,
                         ::testing::Values(ResolveCase{"WithoutExtension", "zxteikei", "/m/ZXTeikei.so"},
                                           ResolveCase{"WithExtension", "ZXTEIKEI.SO", "/m/ZXTeikei.so"},
                                           ResolveCase{"FileWithoutExtension", "other", "/m/Other"},
                                           ResolveCase{"UnknownStaysAsGiven", "ZXNone", "ZXNone"},
                                           ResolveCase{"OtherExtensionIsNoMatch", "ZXTeikei.dll", "ZXTeikei.dll"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, ABareNameLoadsTheModuleOfTheContextsListAndUnloadingPutsThePathBack)
{
    // Fills the loader's list from the context's module files. Until then a bare name has nothing
    // to match.
    loader.LoadModuleList();
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("zxteikei")));
    // The context gets the full path of the file in its real spelling, not the lower-case name
    // that was asked for.
    EXPECT_EQ(context.stModulePath, modulePath(QStringLiteral("ZXTeikei")));
    EXPECT_TRUE(loader.IsActive());
    // A successful load already prepares the show parameter with the host's context, so a call can
    // follow directly.
    EXPECT_EQ(loader.GetShowParam()->FuncParam, &context);
    loader.UnloadModule();
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
    EXPECT_EQ(loader.LastModule(), nullptr);
}

TEST_F(LoaderTest, AFullPathIsLoadedWithoutTheList)
{
    // The bare name resolves to this entry and the load then fails. A failed load must leave the
    // stack empty and the context's path as it was.
    loader.ModuleFiles = {QStringLiteral("/nowhere/ZXTestBare.so")};
    EXPECT_FALSE(loader.LoadModule(QStringLiteral("ZXTestBare"))); // the list's entry does not exist
    EXPECT_EQ(loader.LoadedCount(), 0);
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
    // The same file name as in the list, but with its directory: the path is used as given and the
    // broken entry does not get in the way.
    ASSERT_TRUE(loader.LoadModule(modulePath(QStringLiteral("ZXTestBare"))));
    EXPECT_EQ(context.stModulePath, modulePath(QStringLiteral("ZXTestBare")));
    loader.UnloadModule();
}

TEST_F(LoaderTest, NestedLoadsPutTheModulePathBackInTurn)
{
    loader.LoadModuleList();
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("ZXTeikei")));
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("ZXTestBare")));
    EXPECT_EQ(loader.LoadedCount(), 2);
    EXPECT_EQ(context.stModulePath, modulePath(QStringLiteral("ZXTestBare")));
    // Each unload puts back the path that was current at its own load, so here it is ZXTeikei's
    // path and after the next unload "/host/menu". Unloading goes in the reverse order of loading.
    loader.UnloadModule();
    EXPECT_EQ(context.stModulePath, modulePath(QStringLiteral("ZXTeikei")));
    loader.UnloadModule();
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
    loader.UnloadModule(); // nothing left: nothing happens
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
}

TEST_F(ModuleTest, ALoaderFreedWithModulesStillLoadedPutsTheModulePathBack)
{
    {
        // Declared in an inner block so that its destructor runs before the path is checked.
        TZXModuleRuntime caller{std::vector<TZXFormEntry>{}};
        caller.SetFuncParam(&context);
        caller.Module().LoadModuleList();
        ASSERT_TRUE(caller.Module().LoadModule(QStringLiteral("ZXTeikei")));
        ASSERT_TRUE(caller.Module().LoadModule(QStringLiteral("ZXTestBare")));
        // The same context is set again while two modules are loaded. This must not lose the path
        // remembered from before the first load.
        caller.SetFuncParam(&context);
    }
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
}

TEST_F(LoaderTest, ParametersGoToTheLoadedModulesShowParameterOnly)
{
    TZXMemoDlgInf object;
    // Without a loaded module there is no show parameter to fill, so both calls are dropped
    // instead of being kept for the next load. After the load just "after" is in the list.
    loader.AddParamString(QStringLiteral("before"));
    loader.AddParamObject(&object);
    EXPECT_EQ(loader.GetShowParam(), nullptr);
    loader.LoadModuleList();
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("ZXTeikei")));
    loader.AddParamString(QStringLiteral("after"));
    loader.AddParamObject(&object);
    EXPECT_EQ(loader.GetShowParam()->ParamStrings, QStringList{QStringLiteral("after")});
    ASSERT_EQ(loader.GetShowParam()->ParamObjects.size(), 1u);
    // The parameter holds the caller's pointer, not a copy, so the object has to live until the
    // call is over.
    EXPECT_EQ(loader.GetShowParam()->ParamObjects[0], &object);
    loader.UnloadModule();
}

TEST_F(LoaderTest, ShowFormWithoutALoadedModuleGivesTwo)
{
    // mrCancel is the "two" of the test's name: a caller sees the same result as for a form closed
    // without saving.
    EXPECT_EQ(loader.ShowForm(0, 0, nullptr), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
}

class MasterReloadTest : public LoaderTest {
protected:
    MasterReloadTest()
    {
        // Counts the reloads and notes whether the loader passed the context's fourth and fifth
        // statement objects and this very master. reloadedRight describes the latest reload.
        masters.Reload = [this](db::Query& AQueryA, db::Query& AQueryB, TMasterInfo& AMasterInfo) {
            ++reloads;
            reloadedRight = &AQueryA == context.clQuery4 && &AQueryB == context.clQuery5 && &AMasterInfo == &master;
        };
        masters.MasterInfo = &master;
        context.clMasterLoader = &masters;
        loader.LoadModuleList();
    }
    // The master loader is a member of this fixture and is destroyed before the base fixture's
    // context, so the context must drop its pointer here.
    ~MasterReloadTest() override { context.clMasterLoader = nullptr; }

    TMasterInfo master;
    TMasterLoader masters;
    int reloads = 0;
    bool reloadedRight = false;
};

TEST_F(MasterReloadTest, AChangeIsReloadedOnceAfterACallEvenWithoutAShowExport)
{
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("ZXTestBare")));
    // The change is flagged before a call that shows nothing, as ZXTestBare has no show export.
    // The reload still happens and clears the flag, which is why the second ShowForm leaves the
    // count at 1.
    masters.Changed = true;
    EXPECT_EQ(loader.ShowForm(0, 0, nullptr), ui::mrCancel);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(reloadedRight);
    EXPECT_FALSE(masters.Changed);
    loader.ShowForm(0, 0, nullptr);
    EXPECT_EQ(reloads, 1);
    loader.UnloadModule();
}

TEST_F(MasterReloadTest, AChangeMadeByTheCalledModulesScreenIsReloadedAfterItCloses)
{
    ASSERT_TRUE(loader.LoadModule(QStringLiteral("ZXTeikei")));
    modal.queueAction([this](ui::Form& form) {
        masters.Changed = true;
        EXPECT_EQ(reloads, 0); // not while the screen is open
        click(form, "btnOk");
    });
    TZXOpenKey key;
    key.ZXRirekiNO()->SetNumber(9);
    // The arguments are form number 0, parameter value 4 and the key with record 9. The checks
    // below find all three in the show parameter, the form number as the class of ZXTeikei's form
    // 0.
    EXPECT_EQ(loader.ShowForm(0, 4, &key), ui::mrOk);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(loader.GetShowParam()->ParamValue, 4);
    EXPECT_EQ(loader.GetShowParam()->OpenKey()->ZXRirekiNO()->Number(), 9);
    EXPECT_EQ(QString::fromLatin1(loader.GetShowParam()->FormClass->className()), QStringLiteral("TfrmTestMemo"));
    loader.UnloadModule();
}

// ---- a module that loads another ------------------------------------------------------------

TEST_F(ModuleTest, AScreenShowsAnotherModulesScreenAndTheModulePathComesBack)
{
    const auto module = load(QStringLiteral("ZXTestModule"));
    TestModuleProbe& seen = probe(*module);
    const auto peer = load(QStringLiteral("ZXTeikei")); // the file the note screen loads too
    TestModuleProbe& peerSeen = probe(*peer);
    // The export is called directly here, not through a loader, so the test sets the path a host
    // would have set. It is the path the nested load has to put back.
    context.stModulePath = modulePath(QStringLiteral("ZXTestModule"));
    TZXShowParam showParam;
    showParam.FuncParam = &context;
    module->GetFormClass(0, &showParam.FormClass, &showParam.DataClass);
    showParam.OpenKey()->ZXRirekiNO()->SetNumber(1);

    messages.queueAnswer(ui::MessageAnswer::Yes); // "保存しますか？"
    // Actions are used in the order the forms open. This one is still running when its btnPeer
    // click opens the text dialog, which takes the second action; the click returns after the
    // dialog has closed, so the new text is already in the note.
    modal.queueAction([](ui::Form& note) {
        click(note, "btnPeer"); // the text dialog of ZXTeikei answers next
        EXPECT_EQ(textOf(note, "edtText"), QStringLiteral("差し替え"));
        click(note, "btnSave");
        click(note, "btnClose");
    });
    modal.queueAction([](ui::Form& dialog) {
        EXPECT_EQ(textOf(dialog, "edtMemo"), QStringLiteral("最初")); // the settings object arrived
        type(dialog, "edtMemo", QStringLiteral("差し替え"));
        click(dialog, "btnOk");
    });
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrOk);
    EXPECT_EQ(seen.peerPathDuring, modulePath(QStringLiteral("ZXTeikei")));
    // The note's module has a loader of its own, and the depth is 1 because that loader holds just
    // the text dialog's module.
    EXPECT_EQ(seen.peerDepthDuring, 1);
    EXPECT_EQ(seen.peerResult, ui::mrOk);
    EXPECT_EQ(seen.peerPathAfter, modulePath(QStringLiteral("ZXTestModule")));
    // Each module prepares its statements on builders of its own: the nested show
    // did not take the caller's, and the caller has its own back after it.
    ASSERT_NE(peerSeen.shownBuilder, nullptr);
    EXPECT_NE(peerSeen.shownBuilder, seen.peerBuilderBefore);
    EXPECT_EQ(seen.peerBuilderAfter, seen.peerBuilderBefore);
    EXPECT_EQ(stored(1), QStringLiteral("差し替え"));
    // Forms are recorded as they open, so the note is entry 0 and the nested dialog entry 1.
    ASSERT_EQ(modal.shownForms().size(), 2u);
    EXPECT_EQ(modal.shownForms()[1].className, QStringLiteral("TfrmTestMemo"));
}

// ---- the long-text command --------------------------------------------------------------------

class LongTextTest : public LoaderTest {
protected:
    // The base constructor has already given the runtime its context, so the list can be read
    // here.
    LongTextTest() { loader.LoadModuleList(); }

    TZXLongTextCommand command;
    QString cell = QStringLiteral("元の文");
};

TEST_F(LongTextTest, AConfirmedDialogWritesItsTextThroughTheAfterEvent)
{
    // The before event carries the cell's text into the settings object the dialog reads; the
    // after event may change the dialog's text before it reaches the cell. So "元の文" goes in, the
    // dialog returns "新しい文", and the cell ends as "新しい文。".
    command.OnBefore = [](bool&, TZXMemoDlgInf& AInf, const QString& AText) { AInf.Memo->SetText(AText); };
    command.OnAfter = [](TZXMemoDlgInf&, QString& AText) { AText += QStringLiteral("。"); };
    modal.queueAction([](ui::Form& dialog) {
        EXPECT_EQ(textOf(dialog, "edtMemo"), QStringLiteral("元の文"));
        type(dialog, "edtMemo", QStringLiteral("新しい文"));
        click(dialog, "btnOk");
    });
    EXPECT_TRUE(command.Execute(loader, cell));
    EXPECT_EQ(cell, QStringLiteral("新しい文。"));
    // Execute loads the dialog's module itself and must unload it on every way out, or the context
    // would keep the wrong path.
    EXPECT_EQ(loader.LoadedCount(), 0);
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
}

TEST_F(LongTextTest, ADialogClosedWithoutConfirmingLeavesTheCell)
{
    modal.queueAction([](ui::Form& dialog) {
        // The edit is made so that the test can tell a discarded text from one that was not
        // touched.
        type(dialog, "edtMemo", QStringLiteral("捨てる"));
        click(dialog, "btnClose");
    });
    EXPECT_FALSE(command.Execute(loader, cell));
    EXPECT_EQ(cell, QStringLiteral("元の文"));
    EXPECT_EQ(loader.LoadedCount(), 0);
}

TEST_F(LongTextTest, ACancelBeforeTheDialogShowsNothingAndUnloads)
{
    // The cancel flag is an output of the before event. The module is already loaded by then, so
    // cancelling has to unload it again.
    command.OnBefore = [](bool& ACancel, TZXMemoDlgInf&, const QString&) { ACancel = true; };
    EXPECT_FALSE(command.Execute(loader, cell));
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(loader.LoadedCount(), 0);
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu"));
}

TEST_F(LongTextTest, WithoutTheModuleNothingHappens)
{
    context.clModuleFiles.clear();
    // The constructor has already filled the loader's list, so clearing the context's list has no
    // effect until it is read again.
    loader.LoadModuleList();
    EXPECT_FALSE(command.Execute(loader, cell));
    EXPECT_EQ(cell, QStringLiteral("元の文"));
    EXPECT_TRUE(modal.shownForms().empty());
}

} // namespace
} // namespace testmodules
