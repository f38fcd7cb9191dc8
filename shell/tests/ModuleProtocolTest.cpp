// The export protocol across a real module file: form classes by number, showing a
// form with its result, the access hook, forms created for embedding, printing and
// the module's own start.

#include "TestModules.h"

#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/HostFuncParam.h"

#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>

namespace testmodules {
namespace {

// A missing class gives an empty string, which equals the "" in the case table, so one comparison
// covers both found and not found.
QString nameOf(const QMetaObject* AClass)
{
    return AClass != nullptr ? QString::fromLatin1(AClass->className()) : QString();
}

// ---- form classes ----------------------------------------------------------------------

struct FormClassCase {
    const char* name;
    int index;
    const char* formClass; // "" for none
    const char* dataClass;
};

class FormClassTest : public ModuleTest, public ::testing::WithParamInterface<FormClassCase> {};

TEST_P(FormClassTest, GivesTheDeclaredClassesAndNoneForAnUnknownNumber)
{
    const auto module = load(QStringLiteral("ZXTestModule"));
    // Stale values in both results must be replaced.
    const QMetaObject* formClass = &QObject::staticMetaObject;
    TZXDataClass dataClass = TZXDataClass::Of<TZXMemoDlgInf>();
    module->GetFormClass(GetParam().index, &formClass, &dataClass);
    EXPECT_EQ(nameOf(formClass), QString::fromLatin1(GetParam().formClass));
    // An empty data class is tested before its name is asked for. DialogWithoutData needs this:
    // its form exists, yet the stale data class must still be cleared.
    EXPECT_EQ(dataClass ? dataClass.ClassName() : QString(), QString::fromLatin1(GetParam().dataClass));
}

// The module declares forms 0, 1 and 2. The cases 3 and -1 probe both sides of that range and must
// give neither class.
INSTANTIATE_TEST_SUITE_P(Numbers, FormClassTest,
                         ::testing::Values(FormClassCase{"MainScreen", 0, "TfrmTestNote", "TTestNote"},
                                           FormClassCase{"GuardedScreen", 1, "TfrmTestGuarded", "TTestNote"},
                                           FormClassCase{"DialogWithoutData", 2, "TfrmTestMemo", ""},
                                           FormClassCase{"PastTheLast", 3, "", ""},
                                           FormClassCase{"Negative", -1, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- showing a form -----------------------------------------------------------------

class FormShowTest : public ModuleTest {
protected:
    // Members are initialised before this body runs, so the module is already loaded. The
    // recipient R0042 differs from the context's R0001, so a form that took its recipient from the
    // context instead of the key would be noticed.
    FormShowTest()
    {
        showParam.FuncParam = &context;
        showParam.OpenKey()->ZXRirekiNO()->SetNumber(1);
        showParam.OpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R0042"));
    }
    // Fills both classes of the show parameter as a caller does before ZXFormShow. The two belong
    // together, because the data class is the one declared for that form.
    void choose(int AIndex) { module->GetFormClass(AIndex, &showParam.FormClass, &showParam.DataClass); }

    std::unique_ptr<host::ModuleFile> module = load(QStringLiteral("ZXTestModule"));
    // The probe is taken from the loaded module, so this member must stay declared after module.
    TestModuleProbe& seen = probe(*module);
    TZXShowParam showParam;
};

TEST_F(FormShowTest, ASavedFormGivesOneAndEverythingItMadeIsFreed)
{
    choose(0);
    // Clicking btnSave asks this question at once, so the answer has to wait in the queue before
    // the form opens.
    messages.queueAnswer(ui::MessageAnswer::Yes); // "保存しますか？"
    modal.queueAction([this](ui::Form& form) {
        EXPECT_EQ(textOf(form, "edtText"), QStringLiteral("最初")); // loaded by the key it was given
        EXPECT_EQ(seen.liveNotes, 1);
        type(form, "edtText", QStringLiteral("書き換え"));
        click(form, "btnSave");
        click(form, "btnClose");
    });
    // The form is left through btnClose here as in the unsaved case. The result depends on whether
    // a save took place, not on the button that closed the form.
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrOk);
    EXPECT_EQ(stored(1), QStringLiteral("書き換え"));
    EXPECT_EQ(seen.openKeyRiyosyaID, QStringLiteral("R0042"));
    EXPECT_EQ(seen.liveForms, 0);
    EXPECT_EQ(seen.liveNotes, 0);
    // The module keeps the caller's context itself after the show, since no copy was asked for.
    EXPECT_EQ(moduleContext(*module), &context);
    // The form's message hook went with it.
    EXPECT_FALSE(module->exportFunction<TestModuleHookSetFn>("TestModuleHookSet")());
}

TEST_F(FormShowTest, AFormClosedWithoutASaveGivesTwo)
{
    choose(0);
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrCancel);
    EXPECT_EQ(stored(1), QStringLiteral("最初"));
    // mrCancel is also what a form that did not open gives, so the count proves that this one was
    // really shown.
    EXPECT_EQ(seen.formsShown, 1);
    EXPECT_EQ(seen.liveForms, 0);
    EXPECT_EQ(seen.liveNotes, 0);
}

TEST_F(FormShowTest, EachShowingTakesTheNextSubSessionOnTheHostsSession)
{
    choose(0);
    // The first showing ends with a ready result, without touching the form; it is there to use up
    // the first number.
    modal.queueResult(ui::mrCancel);
    module->ZXFormShow(&showParam);
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    module->ZXFormShow(&showParam);
    // The counter lives in the host's context and goes up by one for each showing, from 0 to 2
    // here, and the name is built from it: the second showing runs as SUB2.
    EXPECT_EQ(context.inSubSessionCount, 2);
    EXPECT_EQ(seen.subSessionName, QStringLiteral("SUB2"));
    EXPECT_TRUE(seen.sessionCurrent);
}

TEST_F(FormShowTest, ARefusalOfTheAccessHookShowsNothingAndFreesTheFormAndItsData)
{
    choose(1);
    showParam.ParamValue = 1; // the guarded form refuses
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrCancel);
    // The recorded operation proves that the hook was asked and refused. Without it, a form that
    // failed for another reason would look the same.
    EXPECT_EQ(seen.accessOperation, 5);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(seen.formsShown, 0);
    // Both counts are checked because the form and its data object are freed separately from any
    // showing, which did not take place.
    EXPECT_EQ(seen.liveForms, 0);
    EXPECT_EQ(seen.liveNotes, 0);
}

TEST_F(FormShowTest, AnAccessHookThatAllowsIsAskedWithTheAccessCodeAndTheFormShows)
{
    choose(1);
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    // The result is mrCancel as in the refusal, this time because the form was closed unsaved. The
    // list of shown forms tells the two apart.
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrCancel);
    EXPECT_EQ(seen.accessOperation, 5);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(modal.shownForms()[0].className, QStringLiteral("TfrmTestGuarded"));
}

TEST_F(FormShowTest, AFormWithoutAccessHookIsShownWithoutAQuestion)
{
    choose(0);
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    module->ZXFormShow(&showParam);
    // The probe still holds -1, the value it has when no access hook was asked.
    EXPECT_EQ(seen.accessOperation, -1);
    EXPECT_EQ(seen.formsShown, 1);
}

TEST_F(FormShowTest, AShowParameterWithoutAHostContextShowsNothing)
{
    choose(0);
    // The classes are valid, so the missing context alone has to stop the call, before a form or
    // data object is left behind.
    showParam.FuncParam = nullptr;
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(seen.liveForms, 0);
    EXPECT_EQ(seen.liveNotes, 0);
}

TEST_F(FormShowTest, AClassTheModuleDoesNotDeclareShowsNothing)
{
    // A valid meta object that is not in the module's form table. The module must go by its table
    // and not try to build whatever class it is handed.
    showParam.FormClass = &QObject::staticMetaObject;
    EXPECT_EQ(module->ZXFormShow(&showParam), ui::mrCancel);
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_EQ(seen.liveNotes, 0);
}

// ---- forms for embedding ---------------------------------------------------------------

class FormCreateTest : public ModuleTest {
protected:
    std::unique_ptr<host::ModuleFile> module = load(QStringLiteral("ZXTestModule"));
    TestModuleProbe& seen = probe(*module);
    // Asks the module for the class of form 0 once per test. The initialiser uses module, so it
    // has to stay below it.
    const QMetaObject* noteClass = [this] {
        const QMetaObject* formClass = nullptr;
        TZXDataClass dataClass;
        module->GetFormClass(0, &formClass, &dataClass);
        return formClass;
    }();
};

TEST_F(FormCreateTest, AFreshModuleHasNoContext)
{
    EXPECT_EQ(moduleContext(*module), nullptr);
}

TEST_F(FormCreateTest, TheSecondCreateKeepsTheFirstContext)
{
    // A second, different context, so that it shows which of the two the module holds on to.
    THostFuncParam other;
    ui::Form* first = module->ZXFormCreate(&context, noteClass);
    ui::Form* second = module->ZXFormCreate(&other, noteClass);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isVisible()); // the host places and shows it
    EXPECT_EQ(moduleContext(*module), &context);
    // The sub-session is counted once, when the module takes its context. The second create joins
    // the first context, so the count there stays 1 and the other context's stays 0.
    EXPECT_EQ(context.inSubSessionCount, 1);
    EXPECT_EQ(other.inSubSessionCount, 0);
    EXPECT_EQ(seen.liveForms, 2);
    first->show(); // shown by the host: the form takes the application's message hook
    // The hook belongs to showing, not to creating. The form took it in show(), and destroying the
    // forms must give it back, or the application would call into a form that is gone.
    EXPECT_TRUE(module->exportFunction<TestModuleHookSetFn>("TestModuleHookSet")());
    module->ZXFormDestroy(first);
    module->ZXFormDestroy(second);
    EXPECT_EQ(seen.liveForms, 0);
    EXPECT_FALSE(module->exportFunction<TestModuleHookSetFn>("TestModuleHookSet")());
    EXPECT_EQ(moduleContext(*module), &context); // not the module's copy: kept
}

TEST_F(FormCreateTest, AHostAskingForACopyGetsOneThatGoesWithTheForm)
{
    // The flag is a request to the module's next create: it must then work on a copy, which the
    // host's later changes to its own context do not reach.
    context.boOwnCopy = true;
    context.stRiyosyaName = QStringLiteral("介護　太郎");
    ui::Form* form = module->ZXFormCreate(&context, noteClass);
    TFuncParam* copy = moduleContext(*module);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &context);
    // The request is used up on the host's context and stays set on the copy, so the module can
    // recognise a context it has to free itself.
    EXPECT_FALSE(context.boOwnCopy);
    EXPECT_TRUE(copy->boOwnCopy);
    EXPECT_EQ(copy->stRiyosyaID, QStringLiteral("R0001"));
    EXPECT_EQ(copy->stRiyosyaName, QStringLiteral("介護　太郎"));
    EXPECT_EQ(copy->clDatabase, &host.database());
    // Plain values are copied, but the database and statement objects are the host's own. The copy
    // therefore depends on the host staying alive.
    EXPECT_EQ(copy->clQuery4, context.clQuery4);
    EXPECT_EQ(copy->reDBConnectInfo.stBDE_DATABASENAME, QStringLiteral("TESSIVANE"));
    module->ZXFormDestroy(form);
    // The copy goes with its form, and the module is left without a context, ready to take the
    // next caller's.
    EXPECT_EQ(moduleContext(*module), nullptr);
    EXPECT_EQ(seen.liveForms, 0);
}

// The module file's memory stays when the host unloads it; the context of its last
// caller may be gone by the time the file is loaded again.
TEST_F(FormCreateTest, AModuleLoadedAgainForgetsTheContextOfItsEarlierCallers)
{
    // Creating and destroying a form leaves the context in the module, as it is the caller's own
    // and not a copy.
    module->ZXFormDestroy(module->ZXFormCreate(&context, noteClass));
    ASSERT_EQ(moduleContext(*module), &context);
    // The holder is released before the file is loaded again. A plain assignment would run load()
    // first and let go of the old holder afterwards, so the file would be held throughout and the
    // module would keep its context.
    module.reset();
    module = load(QStringLiteral("ZXTestModule"));
    EXPECT_EQ(moduleContext(*module), nullptr);

    THostFuncParam later;
    ui::Form* form = module->ZXFormCreate(&later, noteClass);
    ASSERT_NE(form, nullptr);
    // A module that still remembered the earlier caller would have kept that context, as a second
    // create does, and left the count of the new one at 0.
    EXPECT_EQ(moduleContext(*module), &later);
    EXPECT_EQ(later.inSubSessionCount, 1);
    module->ZXFormDestroy(form);
}

// A second holder of the file keeps the module as it is.
TEST_F(FormCreateTest, AModuleStillHeldElsewhereKeepsItsContext)
{
    // Taken before module is released, so the file is held without a gap.
    const std::unique_ptr<host::ModuleFile> other = load(QStringLiteral("ZXTestModule"));
    module->ZXFormDestroy(module->ZXFormCreate(&context, noteClass));
    // One of two holders goes. Forgetting the context here would pull it away from screens the
    // other holder may still have open.
    module.reset();
    EXPECT_EQ(moduleContext(*other), &context);
}

// Two modules embedded side by side in one container, as the container form and the
// start page hold them, each for its own recipient.
class EmbeddedModulesTest : public ModuleTest {
protected:
    // A click as a person makes it: the press and release reach the button as events.
    static void press(ui::Form& AForm, const char* AButton)
    {
        auto* button = AForm.findChild<QPushButton*>(QString::fromLatin1(AButton));
        // A failed assertion leaves this helper but not the calling test; the test then fails on
        // the probe's values.
        ASSERT_NE(button, nullptr);
        // The middle of the button in its own coordinates. The size is settled by the layout, so
        // the container has to be shown before a press.
        const QPointF inside(button->width() / 2.0, button->height() / 2.0);
        const QPointF global = button->mapToGlobal(inside);
        QMouseEvent pressEvent(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
        // The last button argument is the state after the event: the left button is held at the
        // press and no button is held at the release.
        QMouseEvent releaseEvent(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
        // sendEvent delivers at once, so the events can live on the stack and the click has been
        // handled when this helper returns.
        QCoreApplication::sendEvent(button, &pressEvent);
        QCoreApplication::sendEvent(button, &releaseEvent);
    }

    // Gives the form class of a number. Both modules declare the text dialog, ZXTestModule as form
    // 2 and ZXTeikei as form 0, so the two sides can be compared like for like.
    static const QMetaObject* memoClass(const host::ModuleFile& AModule, int AIndex)
    {
        const QMetaObject* formClass = nullptr;
        TZXDataClass dataClass;
        AModule.GetFormClass(AIndex, &formClass, &dataClass);
        return formClass;
    }

    std::unique_ptr<host::ModuleFile> notes = load(QStringLiteral("ZXTestModule"));
    std::unique_ptr<host::ModuleFile> phrases = load(QStringLiteral("ZXTeikei"));
    // A complete second host on an in-memory database of its own, so that the two embedded modules
    // share neither context nor connection.
    host::HostContext secondHost{db::ConnectionParameters::inMemory()};
    TFuncParam& second = secondHost.context();
};

TEST_F(EmbeddedModulesTest, EachModuleRunsAgainstItsOwnContextWhateverWasEnteredLast)
{
    context.stRiyosyaID = QStringLiteral("R0001");
    second.stRiyosyaID = QStringLiteral("R0002");
    // The test program has a current context of its own. An export may switch contexts while it
    // runs but has to leave this one as it found it.
    TFuncParam* const before = gFuncParam;
    ui::Form* left = notes->ZXFormCreate(&context, memoClass(*notes, 2));
    ui::Form* right = phrases->ZXFormCreate(&second, memoClass(*phrases, 0));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(gFuncParam, before); // the exports gave the caller's context back

    QWidget container;
    auto* layout = new QHBoxLayout(&container);
    // Adding a form to the layout makes the container its parent, which is undone before the forms
    // are destroyed.
    layout->addWidget(left);
    layout->addWidget(right);
    container.resize(600, 200);
    container.show();

    TestModuleProbe& leftSeen = probe(*notes);
    TestModuleProbe& rightSeen = probe(*phrases);
    // The right module was entered last; the left one still reads its own recipient.
    press(*left, "btnWho");
    EXPECT_EQ(leftSeen.whoRiyosyaID, QStringLiteral("R0001"));
    press(*right, "btnWho");
    EXPECT_EQ(rightSeen.whoRiyosyaID, QStringLiteral("R0002"));
    // Back to the left module after the right one has run: the context must be switched at each
    // entry, not just at the first.
    press(*left, "btnWho");
    EXPECT_EQ(leftSeen.whoRiyosyaID, QStringLiteral("R0001"));
    // And each prepares its statements on its own builders.
    ASSERT_NE(leftSeen.whoBuilder, nullptr);
    EXPECT_NE(leftSeen.whoBuilder, rightSeen.whoBuilder);
    // And reads the lists its screens share from its own set, not the other's nor the host's.
    ASSERT_NE(leftSeen.whoObjects, nullptr);
    EXPECT_NE(leftSeen.whoObjects, rightSeen.whoObjects);
    // With no module's set entered, ZXModuleObjects() gives the host's set, so both modules can be
    // compared with it. The previous set is returned by the call and put back below.
    TZXModuleObjects* const entered = ZXSetCurrentModuleObjects(nullptr);
    EXPECT_NE(leftSeen.whoObjects, &ZXModuleObjects());
    EXPECT_NE(rightSeen.whoObjects, &ZXModuleObjects());
    ZXSetCurrentModuleObjects(entered);

    layout->removeWidget(left);
    layout->removeWidget(right);
    // The forms are taken out of the container first. Otherwise it would still own them and delete
    // them at the end of the test, after their modules had already destroyed them.
    left->setParent(nullptr);
    right->setParent(nullptr);
    notes->ZXFormDestroy(left);
    phrases->ZXFormDestroy(right);
    EXPECT_EQ(leftSeen.liveForms + rightSeen.liveForms, 0);
}

// ---- printing ----------------------------------------------------------------------------

class PrintPreviewTest : public ModuleTest {
protected:
    // The settings all have different values (margins 4 and 5, variant 2, report 7, group 3), so a
    // value that arrives in the wrong place is noticed.
    PrintPreviewTest()
    {
        key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R0042"));
        key.ZXUnyoReportID()->SetNumber(7);
        key.ZXUnyoGroupID()->SetNumber(3);
        caller.ParamStrings = {QStringLiteral("一行目"), QStringLiteral("二行目")};
        caller.ParamList = {&item};
        caller.VertMargin->SetNumber(4);
        caller.HorzMargin->SetNumber(5);
        caller.IsKeyLoad->SetValue(true);
        caller.RepKbn = 2;
    }

    std::unique_ptr<host::ModuleFile> module = load(QStringLiteral("ZXTestModule"));
    TestModuleProbe& seen = probe(*module);
    // The key, the printer and the item belong to the test. The module uses them during the call
    // and must not free them.
    TZXOpenKey key;
    TZXPrinter caller;
    TZXMemoDlgInf item;
};

TEST_F(PrintPreviewTest, WithoutADataObjectTheReportsClassIsMadeFromTheWholeKeyAndFreed)
{
    // The third argument asks for a preview, the null is the missing data object and the 3 is the
    // number of copies. The path names the module whose report is printed.
    module->ZXPrintPreview(&context, &caller, true, &key, nullptr, 3, 0, modulePath(QStringLiteral("ZXTestModule")));
    EXPECT_EQ(seen.printKind, TZXPrinter::rkPreview);
    EXPECT_EQ(seen.printFormClass, QStringLiteral("TqrTestNote")); // chosen by GetRepFormClass
    EXPECT_EQ(seen.printTargetClass, QStringLiteral("TTestNote"));
    EXPECT_FALSE(seen.printSupplied);
    EXPECT_EQ(seen.printRiyosyaID, QStringLiteral("R0042"));
    EXPECT_EQ(seen.printReportID, 7);
    // One data object exists while the report prints and none after the call: the module made it,
    // so the module frees it.
    EXPECT_EQ(seen.printLiveNotes, 1);
    EXPECT_EQ(seen.liveNotes, 0);
    EXPECT_EQ(seen.printCopies, 3);
    EXPECT_EQ(seen.printStrings, caller.ParamStrings);
    ASSERT_EQ(seen.printObjects.size(), 1u);
    EXPECT_EQ(seen.printObjects[0], &item); // the caller's object itself
    EXPECT_EQ(seen.printSetting1, 4);
    EXPECT_EQ(seen.printSetting2, 5);
    EXPECT_TRUE(seen.printFlag);
    EXPECT_EQ(seen.chooserRepKbn, 2) << "the module chooses its form with the caller's report variant";
    EXPECT_EQ(seen.printRepKbn, 2);
    // Unlike a load and unload through the loader, printing leaves the context's path on the
    // report's module; before the call it was "/host/menu".
    EXPECT_EQ(context.stModulePath, modulePath(QStringLiteral("ZXTestModule")));
}

TEST_F(PrintPreviewTest, ASuppliedDataObjectTakesOnlyTheFourOperationMembersOfTheKey)
{
    TZXMemoDlgInf data;
    // The object starts with a recipient and a report number that both differ from the key's,
    // which shows member by member what is taken over.
    data.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("OWN"));
    data.ZXOpenKey()->ZXUnyoReportID()->SetNumber(1);
    // The report number goes from 1 to 7 and the group number becomes 3, but the recipient stays
    // "OWN". False as the third argument prints directly.
    module->ZXPrintPreview(&context, &caller, false, &key, &data, 1, 0, modulePath(QStringLiteral("ZXTestModule")));
    EXPECT_EQ(seen.printKind, TZXPrinter::rkPrint);
    EXPECT_EQ(seen.printTargetClass, QStringLiteral("TZXMemoDlgInf"));
    EXPECT_TRUE(seen.printSupplied);
    EXPECT_EQ(seen.printReportID, 7);
    EXPECT_EQ(seen.printGroupID, 3);
    EXPECT_EQ(seen.printRiyosyaID, QStringLiteral("OWN"));
    // The members are written into the caller's own object, so the change is still there after the
    // call.
    EXPECT_EQ(data.ZXOpenKey()->ZXUnyoReportID()->Number(), 7);
    // A supplied object is used as it is; no data object of the report's declared class is made
    // beside it.
    EXPECT_EQ(seen.liveNotes, 0);
}

TEST_F(PrintPreviewTest, AModuleWithoutReportChoiceGivesItsFormClass)
{
    // The export is called on ZXTestModule but the path names ZXTeikei. The print is still
    // recorded by the calling module's probe, while the form class comes from the other file.
    module->ZXPrintPreview(&context, &caller, true, &key, nullptr, 1, 0, modulePath(QStringLiteral("ZXTeikei")));
    EXPECT_EQ(seen.printKind, TZXPrinter::rkPreview);
    EXPECT_EQ(seen.printFormClass, QStringLiteral("TfrmTestMemo"));
    EXPECT_EQ(seen.printTargetClass, QString()); // the dialog has no data class
}

TEST_F(PrintPreviewTest, AModuleFileThatCannotBeLoadedPrintsNothing)
{
    module->ZXPrintPreview(&context, &caller, true, &key, nullptr, 1, 0, QStringLiteral("/nowhere/ZXGone.so"));
    // The probe still has its starting value -1, so printing was not reached. The failure is
    // silent: no message is shown to the user.
    EXPECT_EQ(seen.printKind, -1);
    EXPECT_TRUE(messages.messages().empty());
}

// ---- the module's own start --------------------------------------------------------------

TEST_F(ModuleTest, TheStartExportShowsTheMainScreenForTheContextsRecipient)
{
    const auto module = load(QStringLiteral("ZXTestModule"));
    // The host sets the path before it starts a module, and the test does the same because it
    // calls the export directly.
    context.stModulePath = modulePath(QStringLiteral("ZXTestModule"));
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    // True means that the module ran; the note was closed without saving.
    EXPECT_TRUE(module->TessivaneApRun(&context));
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(modal.shownForms()[0].className, QStringLiteral("TfrmTestNote"));
    // There is no show parameter in this call, so the recipient comes from the context: R0001, not
    // the R0042 of the tests that pass a key.
    EXPECT_EQ(probe(*module).openKeyRiyosyaID, QStringLiteral("R0001"));
    EXPECT_EQ(probe(*module).liveNotes, 0);
    EXPECT_EQ(probe(*module).liveForms, 0);
}

} // namespace
} // namespace testmodules
