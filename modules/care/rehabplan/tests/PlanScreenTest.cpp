// The rehabilitation plan screen driven as a person would, offscreen, on each engine: New
// with the recipient master's independence codes in the chosen layout; Copy into the other
// layout, carried over by item and dated today; an empty service kind shown from the
// operation type; the IADL's previous scores only with a previous plan; the "課題" title
// ticking and unticking all eight environment rows; the column operations hidden in the
// newer layout and kept to their item ranges in the older; the print target with and
// without a chosen plan. And the module file's form table.

#include "modules/care/rehabplan/RehabPlanForms.h"
#include "modules/care/rehabplan/rehabplanD01.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXSub.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The same ten digits stand as a literal in the master row SetUp inserts; the two must be changed
// together, or New finds no independence codes and keyOf opens the screen on a recipient the
// master lacks.
const QString kRecipient = QStringLiteral("0000000051");
// Folder of the screenshots. The picture names are fixed, so a later engine's run of the same test
// writes over the pictures of the one before.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/rehab74b"));

// Points at the runtime owned by the running fixture: set in SetUp, null again from TearDown on.
// ZXModuleRuntime dereferences it unchecked, so code that asks for the module runtime may run only
// between the two.
TZXModuleRuntime* gRuntime = nullptr;

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

} // namespace

// The screen's code linked into this program asks for the module runtime by this name, so the
// definition stands outside the unnamed namespace. Hidden visibility keeps it from being exported:
// the module file loaded in the test below cannot bind its own calls of that name to this one.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace {

// Loads the built module file itself, not the code linked into this program, and asks its exported
// function for the form and data class of an index.
TEST(RehabPlanModuleFile, TheFormTableHoldsTheScreenAtZeroAndThePrintAtTen)
{
    os::SharedLibrary module(QStringLiteral(REHABPLAN_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    // These entry points are only looked up, not called, so one plain function type serves for all
    // of them whatever their real signatures are.
    for (const char* name : {zxexports::kTessivaneApRun, zxexports::kZXFormCreate, zxexports::kZXFormShow,
                             zxexports::kZXFormDestroy, zxexports::kZXPrintPreview})
        EXPECT_NE(module.resolveFunction<void (*)()>(name), nullptr) << name;
    // The two indexes in use and their neighbours: 0 and 10 must name a form and a data class,
    // while 1, 9, 11 and -1 must give neither, so an entry that slips by one place or a missing
    // range check shows up.
    const struct {
        int index;
        const char* form;
        const char* data;
    } cases[] = {{0, "TfrmRihaKeikaku", "TZBRihaKeikakuAssessView"},
                 {10, "TfrmRihaKeikakuuDammyRep", "TZBRihaKeikakuAssess"},
                 {1, nullptr, nullptr},
                 {9, nullptr, nullptr},
                 {11, nullptr, nullptr},
                 {-1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Both results start out as something other than empty. For index 9, say, the null form
        // and the empty data class expected below can then only come from the function having
        // written them, not from having left the variables alone.
        const QMetaObject* form = &QObject::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXData>();
        formClass(c.index, &form, &data);
        // A null name marks an index without a form; the class name checks below would dereference
        // null for it, hence the continue.
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
            continue;
        }
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->className(), c.form);
        EXPECT_EQ(data.ClassName(), QString::fromLatin1(c.data));
    }
}

// Each test gets a fresh host on one engine with the module runtime in place. The usual path is
// store for the plans, withScreen to open the form on them, and checks inside the action while the
// screen is still open; what went to the database is checked afterwards through host.scalar.
class PlanScreenTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base's SetUp does not leave this function by itself. Without the return
        // the inserts below would run with no database behind them. GoogleTest still calls
        // TearDown after a skip, which is why that one asks host.available() first.
        if (IsSkipped())
            return;
        // The services installed before are kept so that TearDown can put them back; the installed
        // ones are a member of this fixture and end with it.
        previousServices = zx::installCoreServices(&services);
        for (const char* schema : {"BASIC", "GROUPWARE", "DAY"})
            host.loadSchema(QString::fromLatin1(schema));
        // The disability code '3' and the dementia code '2' are what a new plan has to take over;
        // the test of New compares against exactly these two.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別, 自立度障害, 自立度認知) "
                                "values ('0000000051', '山田', '花子', '2', '3', '2')"));
        // The kinds of code the screen's choices are filled from. Each kind used by the rows below
        // gets its heading here first.
        host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
        host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0020', '自立度障害')"));
        host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0030', '自立度認知')"));
        // Kind 0010 holds two codes the care level must leave out ('1' and '2') beside two it must
        // offer ('21' and '22'), so the test of New can tell a filtered list from a complete one.
        // '0020', '3' and '0030', '2' name the independence codes of the recipient inserted above.
        for (const char* row : {"'0010', '1', '非該当', 1", "'0010', '2', '要支援', 2", "'0010', '21', '要介護１', 3",
                                "'0010', '22', '要介護２', 4", "'0020', '3', 'J2', 1", "'0030', '2', 'Ⅰ', 1"})
            host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) "
                                    "values (9999, ") + QString::fromUtf8(row) + u')');
        // The runtime is built from the same form table the module uses and must be reachable
        // through gRuntime, with the host's context handed over, before a test creates a form.
        runtime = std::make_unique<TZXModuleRuntime>(RehabPlanForms());
        gRuntime = runtime.get();
        runtime->SetFuncParam(&host.context());
    }

    void TearDown() override
    {
        // Services are put back only where a host was available; after a skipped SetUp nothing was
        // installed and previousServices is still null.
        if (host.available())
            zx::installCoreServices(previousServices);
        // The shared pointer is cleared before the runtime is destroyed, so it does not point at a
        // destroyed object between tests.
        gRuntime = nullptr;
        runtime.reset();
    }

    // Fills the parts of an open key that plans, certifications and the screen's view have in
    // common: group 1, project 2, the test recipient and user 9. Event date and event number are
    // left to the caller. A type of 0 means that the operation type is not set at all, which is
    // what most tests want.
    static void keyOf(TZXOpenKey& key, int type = 0)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kRecipient);
        key.ZXUserID()->SetNumber(9);
        if (type != 0)
            key.ZXUnyoTypeID()->SetNumber(type);
    }

    // A stored plan of the layout; AAlso sets its values before the save.
    void store(int eventID, rtl::TDateTime date, const QString& layout,
               const std::function<void(TZBRihaKeikakuAssess&)>& AAlso = nullptr)
    {
        // The layout is set before SetAccessList, and AAlso runs after it, because the callbacks
        // look up items by number, such as FindAccessKatudo(10), and dereference the result at
        // once. AAlso can also overwrite what was set here, as the test of the empty service kind
        // does with HoumonTusyoKbn.
        TZBRihaKeikakuAssess plan;
        keyOf(*plan.ZXOpenKey());
        plan.ZXOpenKey()->ZXEventDate()->SetDate(date);
        plan.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        plan.SakuseiDate->SetDate(date);
        plan.SyosikiKbn->SetText(layout);
        plan.HoumonTusyoKbn->SetText(QStringLiteral("1"));
        plan.SetAccessList();
        if (AAlso)
            AAlso(plan);
        // A fatal failure in here ends only this helper, not the calling test, which then goes on
        // to open the screen without the plan.
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return plan.SaveToDB(); }));
    }

    // The host's operation groups: the certifications are kept under the first project of
    // operation type 10.
    void useCertificationProject(TTessivaneAppEx& menu)
    {
        // Group 1 with project 1 of type 10 matches the key under which storeCertification saves.
        // If either side changes alone, the screen finds no certifications.
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* common = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        common->UnyoGroupID()->SetNumber(1);
        common->UnyoProjectID()->SetNumber(1);
        common->UnyoTypeID()->SetNumber(10);
        // The context keeps a plain pointer to the caller's local menu object. Tests using this
        // set clMenu back to null at their end, before that object goes out of scope.
        host.context().clMenu = &menu;
    }

    // A stored certification of the recipient from 2024-03-01 with the care level.
    void storeCertification(const QString& recipient, int eventID, const QString& level)
    {
        // Writes the certification as an event of its own. The level is a code of kind 0010, so
        // "22" shows on the screen as 要介護２.
        TZBRiyosyaNintei record;
        TZBKaigoJyoho& nintei = *record.ZBKaigoJyoho;
        nintei.SinseiSyubetuCD->SetText(QStringLiteral("3"));
        nintei.YokaigoKubunCD->SetText(level);
        nintei.HihokensyaNum->SetText(QStringLiteral("1234567"));
        nintei.HokensyaCD->SetText(QStringLiteral("12345"));
        nintei.KofuDate->SetDate(ymd(2024, 3, 1));
        nintei.YukoKikan->FrDate()->SetDate(ymd(2024, 3, 1));
        nintei.YukoKikan->ToDate()->SetDate(ymd(2025, 2, 28));
        // keyOf fills in the test recipient and project 2, so the recipient and project 1 are
        // written over it afterwards; in the other order both would be lost and the certification
        // would lie outside the project the screen reads.
        keyOf(*record.ZXOpenKey());
        record.ZXOpenKey()->ZXRiyosyaID()->SetText(recipient);
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        record.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 3, 1));
        record.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return record.SaveToDB(); }));
    }

    // Shows the screen on the recipient's plans; the action works on it and ends it.
    void withScreen(const std::function<void(TfrmRihaKeikaku&)>& action, int type = 0,
                    const QString& recipient = kRecipient)
    {
        // The view belongs to the fixture, not to one screen: a test calling withScreen several
        // times opens each new form on the same object, re-keyed here for the recipient and
        // operation type.
        keyOf(*view.ZXOpenKey(), type);
        view.ZXOpenKey()->ZXRiyosyaID()->SetText(recipient);
        TfrmRihaKeikaku form;
        form.ZXTarget = &view;
        // showModal hands the form to the queued action instead of waiting for a user, so the
        // action has to be queued first. A failed ASSERT inside the test's action returns only
        // from that lambda; the lines after it still run and end the screen.
        modal.queueAction([&](ui::Form&) {
            form.resize(1180, 760);
            action(form);
            // The answer is queued whether or not the plan was changed. When nothing is asked it
            // stays in the queue, so a later step that needs a particular answer clears the
            // messages first.
            messages.queueAnswer(ui::MessageAnswer::No);  // leaving a changed plan: do not save
            // An action that ended the screen itself keeps its own result; otherwise the screen is
            // cancelled here, without which the modal call would be left with no result.
            if (form.modalResult() == ui::mrNone)
                form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Picks a layout for New and Copy by its visible name. Qt emits activated only for a user's
    // choice, not for setCurrentIndex, so the signal is emitted by hand after the index is set.
    static void chooseLayout(TfrmRihaKeikaku& form, const QString& name)
    {
        QComboBox* combo = form.cboSyosikiKbn;
        const int index = combo->findText(name);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Whether the control shows once its page is chosen: hidden neither itself nor by a
    // container up to the form (the pages of tab controls not counted).
    static bool shown(const QWidget* AWidget, const QWidget& AForm)
    {
        // Asks isHidden of each ancestor rather than isVisible, since a control on a tab that is
        // not current is invisible though nothing about the layout hides it. Such a page is hidden
        // by the stack it lies in, and that one kind of hiding is passed over. With the basic page
        // current, pnlKatudoOpe of the older layout thus still counts as shown.
        for (const QWidget* w = AWidget; w != nullptr && w != &AForm; w = w->parentWidget())
            if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr)
                return false;
        return true;
    }

    // The text of the grid's cell in the row whose item name is AName.
    static QString cellOf(TZXMultiGrid& grid, int col, const QString& name, int nameCol)
    {
        // Row 0 holds the titles, so the search starts at 1. A name that is not found is reported
        // as a failure, because the empty string returned then would otherwise pass where an empty
        // cell is expected.
        TZXStringDataGrid& cells = grid.Grid();
        for (int row = 1; row < cells.RowCount(); ++row)
            if (cells.Cells(nameCol, row) == name)
                return cells.Cells(col, row);
        ADD_FAILURE() << "no row " << name.toStdString();
        return QString();
    }

    // Pending events are handled before the grab so that the picture shows the layout and texts
    // after the last change, not those still waiting to be painted.
    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(kShots + u'/' + name + QStringLiteral(".png")));
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    std::unique_ptr<TZXModuleRuntime> runtime;
    TZBRihaKeikakuAssessView view;
    // Each scripted service is declared before the scope that installs it. Members are built in
    // this order and destroyed in reverse, so a service exists for as long as it is installed.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
};

// Nothing is stored, so the history is empty at the start of both passes: the plan made in the
// first is left unsaved by the No that withScreen queues.
TEST_P(PlanScreenTest, NewMakesAPlanOfTheChosenLayoutWithTheMastersIndependenceCodes)
{
    // The number of items a new plan must bring per layout: 12 body functions and 31 activities in
    // the older, 13 and 35 in the newer. The environment has 8 in both and is therefore checked
    // without a column here.
    const struct {
        const char* choice;
        const char* layout;
        int body;
        int activities;
    } cases[] = {{"平成30年3月以前", "1", 12, 31}, {"平成30年4月版", "2", 13, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        withScreen([&](TfrmRihaKeikaku& form) {
            EXPECT_EQ(form.sdgRirekiList->RowObjectCount(), 0);
            chooseLayout(form, QString::fromUtf8(c.choice));
            form.sdgRirekiList->BtnClick(mbNew);
            TZBRihaKeikakuAssess* plan = form.SelectedPlan();
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(plan->SyosikiKbn->Text(), QString::fromLatin1(c.layout));
            // These are the codes of the recipient's row in the master, "3" for disability and "2"
            // for dementia, not values of the screen's own.
            EXPECT_EQ(plan->JirituSyogai->Text(), QStringLiteral("3"));
            EXPECT_EQ(plan->JirituNinti->Text(), QStringLiteral("2"));
            EXPECT_EQ(plan->AccessSinsinKinoList->Count(), c.body);
            EXPECT_EQ(plan->AccessKatudoList->Count(), c.activities);
            EXPECT_EQ(plan->AccessKankyoList->Count(), 8);
            EXPECT_EQ(form.Layout(), QString::fromLatin1(c.layout));
            // The care level offers the code list without its codes "1" and "2".
            TZXComboBoxEditA* level = nullptr;
            // The control has no handle in the form's public members, so it is found on the basic
            // page by its caption; a renamed caption fails the null check below.
            for (auto* choice : form.tsKihon->findChildren<TZXComboBoxEditA*>())
                if (choice->ZXCaption() == QStringLiteral("要介護度"))
                    level = choice;
            ASSERT_NE(level, nullptr);
            QStringList names;
            for (const QComboBox* box : level->findChildren<QComboBox*>())
                for (int i = 0; i < box->count(); ++i)
                    names << box->itemText(i);
            EXPECT_TRUE(names.contains(QStringLiteral("要介護１")) && names.contains(QStringLiteral("要介護２")))
                << names.join(u',').toStdString();
            EXPECT_FALSE(names.contains(QStringLiteral("非該当")) || names.contains(QStringLiteral("要支援")));
        });
    }
}

// The screen is opened with an empty recipient ID. New still makes a plan; the refusal comes on
// saving, and before the question whether to register, since the warning has to be the one message
// given.
TEST_P(PlanScreenTest, SavingWithoutARecipientAsksForOneAndWritesNothing)
{
    withScreen(
        [&](TfrmRihaKeikaku& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            ASSERT_NE(form.SelectedPlan(), nullptr);
            // What was told while the screen opened and New ran is dropped, so the count below
            // covers the save alone.
            messages.clear();
            form.btnSave->click();
            QStringList told;
            for (const ui::Message& message : messages.messages())
                told << message.text;
            ASSERT_EQ(messages.messages().size(), 1u) << told.join(u'|').toStdString();
            EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Warning);
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("利用者が選択されていません"));
        },
        0, QString());
    // Checked after the screen is closed, so that a write on leaving would be noticed too.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from DAY.リハビリ計画書アセス")), QStringLiteral("0"));
}

TEST_P(PlanScreenTest, ANewPlanIsRegisteredUnderAnEventNumberOfItsOwn)
{
    // Started from the menu, as a person does: the menu object numbers the plan's event.
    TTessivaneAppEx menu;
    useCertificationProject(menu);
    // The menu object is given a user as well as its operation groups before the screen opens and
    // saves through it.
    menu.SetUser(std::make_unique<TZXUser>());
    withScreen([&](TfrmRihaKeikaku& form) {
        form.sdgRirekiList->BtnClick(mbNew);
        ASSERT_NE(form.SelectedPlan(), nullptr);
        messages.clear();
        messages.queueAnswer(ui::MessageAnswer::Yes);  // 登録しますか？
        form.btnSave->click();
        QStringList told;
        for (const ui::Message& message : messages.messages())
            told << message.text;
        // One message means that the confirmation was asked and nothing followed it; an error or
        // warning during the save would make it two, and its text is then printed with the
        // failure.
        EXPECT_EQ(messages.messages().size(), 1u) << told.join(u'|').toStdString();
        EXPECT_FALSE(form.SelectedPlan()->ZXOpenKey()->ZXEventID()->IsNull());
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from DAY.リハビリ計画書アセス")), QStringLiteral("1"));
    // The event row must carry a number as well: with a null event number the plan would be stored
    // but not counted here.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where イベントID is not null")),
              QStringLiteral("1"));
    host.context().clMenu = nullptr;
}

TEST_P(PlanScreenTest, CopyIntoTheNewerLayoutCarriesItemsOverAndIsDatedToday)
{
    // Two items that are not carried into the newer layout (10 and 20) and two that are (30 and
    // 90) all get a value, so an empty field in the copy cannot simply come from an empty source.
    store(1, ymd(2024, 4, 1), QStringLiteral("1"), [](TZBRihaKeikakuAssess& plan) {
        plan.FindAccessKatudo(10)->Genjyo->SetNumber(2);
        plan.FindAccessKatudo(20)->Genjyo->SetNumber(9);
        plan.FindAccessKatudo(30)->Genjyo->SetNumber(3);
        plan.FindAccessKatudo(90)->Genjyo->SetNumber(5);
        plan.RiyosyaKibo->SetText(QStringLiteral("自宅で暮らしたい"));
    });
    withScreen([&](TfrmRihaKeikaku& form) {
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 1);
        EXPECT_EQ(form.Layout(), QStringLiteral("1"));
        // The layout has to be chosen before Copy is pressed, since the copy takes the layout
        // chosen at that moment and not that of its source.
        chooseLayout(form, QStringLiteral("平成30年4月版"));
        form.sdgRirekiList->BtnClick(mbCopy);
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        TZBRihaKeikakuAssess* copy = form.SelectedPlan();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->SyosikiKbn->Text(), QStringLiteral("2"));
        EXPECT_EQ(copy->AccessKatudoList->Count(), 35);
        // From 2, 9, 3 and 5 in the source the copy keeps 3 at item 30 and 5 at item 90, while
        // items 10 and 20 start empty in the newer layout.
        EXPECT_TRUE(copy->FindAccessKatudo(10)->Genjyo->IsNull());
        EXPECT_TRUE(copy->FindAccessKatudo(20)->Genjyo->IsNull());
        EXPECT_EQ(copy->FindAccessKatudo(30)->Genjyo->Number(), 3);
        EXPECT_EQ(copy->FindAccessKatudo(90)->Genjyo->Number(), 5);
        EXPECT_EQ(copy->RiyosyaKibo->Text(), QStringLiteral("自宅で暮らしたい"));
        // The source is dated 2024-04-01, so today's date shows that the copy was dated anew. The
        // edit on the page is compared as well, to prove that the copy is shown and not just
        // chosen.
        EXPECT_EQ(copy->SakuseiDate->Date(), rtl::today());
        EXPECT_EQ(form.dtSakuseiDate->GetDataText(), ZXR().DDateToStr(rtl::today()));
        EXPECT_EQ(form.Layout(), QStringLiteral("2"));
        EXPECT_TRUE(form.pgcMain->isTabVisible(form.pgcMain->indexOf(form.tsRihaJyokyo)));
    });
}

TEST_P(PlanScreenTest, AnEmptyServiceKindIsShownFromTheOperationType)
{
    // store sets the service kind to "1" and the callback empties it again before the save, so the
    // stored plan has none.
    store(1, ymd(2024, 4, 1), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) { plan.HoumonTusyoKbn->SetText(QString()); });
    // Type 100 shows day care, 40 and 50 show home visits. Type 10 stands for a type that implies
    // neither: no button may be checked then.
    const struct {
        int type;
        const char* shown;
    } cases[] = {{100, "通所"}, {40, "訪問"}, {50, "訪問"}, {10, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The same view serves all four screens, so the plans of the pass before are taken out
        // before it is opened under another operation type.
        view.RihaKeikakuAssessList->Clear();
        withScreen(
            [&](TfrmRihaKeikaku& form) {
                ASSERT_NE(form.SelectedPlan(), nullptr);
                // Stays empty when no button is checked, which is the expected result of the last
                // case.
                QString checked;
                for (QRadioButton* button : form.rgHoumonTusyoKbn->GetRadioGroup()->findChildren<QRadioButton*>())
                    if (button->isChecked())
                        checked = button->text();
                EXPECT_EQ(checked, QString::fromUtf8(c.shown));
            },
            c.type);
    }
}

TEST_P(PlanScreenTest, TheIADLPreviousScoresComeOnlyFromAPreviousPlan)
{
    // The scores are chosen so that cells and totals can be told apart: the earlier plan has 2 and
    // 1, a total of 3, while the later one has 3 at item 170 alone, also a total of 3. The
    // previous column's cell must therefore read 2 while the label below it reads 3.
    store(1, ymd(2024, 1, 10), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) {
        plan.FindAccessKatudo(170)->Genjyo->SetNumber(2);
        plan.FindAccessKatudo(180)->Genjyo->SetNumber(1);
    });
    store(2, ymd(2024, 4, 3), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) {
        plan.FindAccessKatudo(170)->Genjyo->SetNumber(3);
    });
    withScreen([&](TfrmRihaKeikaku& form) {
        // The newest plan is chosen on opening: the older one is its previous plan.
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        EXPECT_EQ(cellOf(*form.sdgIADL, TfrmRihaKeikaku::kcPrev, QStringLiteral("食事の用意"), TfrmRihaKeikaku::kcName),
                  QStringLiteral("2"));
        EXPECT_EQ(cellOf(*form.sdgIADL, TfrmRihaKeikaku::kcNow, QStringLiteral("食事の用意"), TfrmRihaKeikaku::kcName),
                  QStringLiteral("3"));
        EXPECT_EQ(form.lblIADLPrev->text(), QStringLiteral("3"));
        EXPECT_EQ(form.lblIADLNow->text(), QStringLiteral("3"));
        shot(form, QStringLiteral("newer-iadl"));
        // The first plan has none.
        form.sdgRirekiList->SetZXSelClass(0, view.RihaKeikakuAssess(1));
        // The history runs from the newest to the oldest, so index 1 is the plan of January, which
        // has no plan before it.
        ASSERT_EQ(form.SelectedPlan(), view.RihaKeikakuAssess(1));
        EXPECT_EQ(cellOf(*form.sdgIADL, TfrmRihaKeikaku::kcPrev, QStringLiteral("食事の用意"), TfrmRihaKeikaku::kcName),
                  QString());
        EXPECT_EQ(cellOf(*form.sdgIADL, TfrmRihaKeikaku::kcNow, QStringLiteral("食事の用意"), TfrmRihaKeikaku::kcName),
                  QStringLiteral("2"));
        // Without a previous plan the total is an empty text, not "0", so that a missing plan does
        // not look like one with no points.
        EXPECT_EQ(form.lblIADLPrev->text(), QString());
    });
}

TEST_P(PlanScreenTest, TheIssueTitleTicksAllEightRowsThenUnticksThem)
{
    store(1, ymd(2024, 4, 1), QStringLiteral("1"));
    withScreen([&](TfrmRihaKeikaku& form) {
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        // The title is clicked with a real mouse event at a position, so the activity page and
        // then its third inner tab, which holds the environment grid, have to be the current ones.
        form.pgcMain->setCurrentWidget(form.tsKatudo);
        auto* tabs = form.tsKatudo->findChild<QTabWidget*>(QStringLiteral("pgcKatudo"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(2);
        TZXStringDataGrid& inner = form.sdgKankyo->Grid();
        const QHeaderView* header = inner.horizontalHeader();
        const auto clickTitle = [&] {
            // The point lies 5 pixels inside the left edge of the 課題 title, at half its height.
            // sectionViewportPosition takes scrolling into account and matches the viewport the
            // click is sent to.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(TfrmRihaKeikaku::ecKadai) + 5, header->height() / 2));
        };
        const auto ticked = [plan] {
            int count = 0;
            // A row counts as ticked only when both of its fields agree: the flag itself and the
            // check code "2". One written without the other leaves the count below 8.
            for (int index = 0; index < plan->AccessKankyoList->Count(); ++index)
                count += plan->Kankyo(index)->Kadai->Value() && plan->Kankyo(index)->KadaiCheck->Text() == QLatin1String("2");
            return count;
        };
        clickTitle();
        EXPECT_EQ(ticked(), 8);
        EXPECT_TRUE(form.ZXChanged());
        clickTitle();
        EXPECT_EQ(ticked(), 0);
        // Unticking writes the code "1" instead of emptying the field, so a row that was unticked
        // differs from one without a code.
        EXPECT_EQ(plan->Kankyo(3)->KadaiCheck->Text(), QStringLiteral("1"));
    });
}

TEST_P(PlanScreenTest, ColumnOperationsAreTheOlderLayoutsAndKeepToTheirItems)
{
    // With 3 in the present state and 1 in the improvement column of each item, a copied cell
    // reads 3 and an untouched one still reads 1, so both ends of an operation's range can be
    // checked.
    const auto allAt = [](TZBRihaKeikakuAssess& plan) {
        for (int index = 0; index < plan.AccessKatudoList->Count(); ++index) {
            plan.Katudo(index)->Genjyo->SetNumber(3);
            plan.Katudo(index)->Kaizen->SetNumber(1);
        }
    };
    // The newer layout's plan gets the earlier date on purpose: the plan of the older layout is
    // then the latest one, first in the history and chosen when the screen opens.
    store(1, ymd(2024, 1, 10), QStringLiteral("2"));
    store(2, ymd(2024, 4, 1), QStringLiteral("1"), allAt);
    withScreen([&](TfrmRihaKeikaku& form) {
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        ASSERT_EQ(plan->SyosikiKbn->Text(), QStringLiteral("1"));
        EXPECT_TRUE(shown(form.pnlKatudoOpe, form));
        EXPECT_TRUE(shown(form.pnlIADLOpe, form));
        EXPECT_TRUE(shown(form.LayoutControl(QStringLiteral("1"), QStringLiteral("医師の指示")), form));
        EXPECT_FALSE(form.pgcMain->isTabVisible(form.pgcMain->indexOf(form.tsRihaJyokyo)));
        EXPECT_EQ(form.sdgSinsinKino->Grid().ColCount(), 3);
        form.pgcMain->setCurrentWidget(form.tsKatudo);
        shot(form, QStringLiteral("older-activities"));

        // Over the activity grid: the improvement column from the present state, 10 to 160 only.
        auto* kaizen = form.pnlKatudoOpe->findChild<QToolButton*>(QStringLiteral("btnOpe改善の可能性"));
        ASSERT_NE(kaizen, nullptr);
        messages.queueAnswer(ui::MessageAnswer::Yes);
        // The first entry of the improvement column's menu is the copy from the present state; the
        // entry is triggered directly instead of opening the menu, which would wait for a user.
        kaizen->menu()->actions().at(0)->trigger();
        EXPECT_EQ(messages.lastMessage().text,
                  QStringLiteral("現状の列の内容を複写してよろしいですか？\n※複写先の内容は全て上書きされます"));
        // Items 10 and 160 are the two ends of the activity grid's range and take the 3. Item 170
        // is the first of the IADL grid and keeps its 1, although it lies in the same list of the
        // plan.
        EXPECT_EQ(plan->FindAccessKatudo(10)->Kaizen->Number(), 3);
        EXPECT_EQ(plan->FindAccessKatudo(160)->Kaizen->Number(), 3);
        EXPECT_EQ(plan->FindAccessKatudo(170)->Kaizen->Number(), 1);
        EXPECT_EQ(cellOf(*form.sdgKatudo, TfrmRihaKeikaku::kcKaizen, QStringLiteral("食事"), TfrmRihaKeikaku::kcName),
                  QStringLiteral("3"));

        // Over the IADL grid: the present state cleared, 170 to 310 only; declined, nothing.
        auto* genjyo = form.pnlIADLOpe->findChild<QToolButton*>(QStringLiteral("btnOpe現状"));
        ASSERT_NE(genjyo, nullptr);
        // Declined first: the 3 at item 170 has to survive, which shows that the question comes
        // before any item is cleared.
        messages.queueAnswer(ui::MessageAnswer::No);
        genjyo->menu()->actions().at(0)->trigger();
        EXPECT_EQ(plan->FindAccessKatudo(170)->Genjyo->Number(), 3);
        messages.queueAnswer(ui::MessageAnswer::Yes);
        genjyo->menu()->actions().at(0)->trigger();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("この列の内容クリアしてよろしいですか？"));
        EXPECT_TRUE(plan->FindAccessKatudo(170)->Genjyo->IsNull());
        EXPECT_TRUE(plan->FindAccessKatudo(310)->Genjyo->IsNull());
        // The last item below the IADL range keeps its 3, the counterpart of the check at 170
        // above.
        EXPECT_EQ(plan->FindAccessKatudo(160)->Genjyo->Number(), 3);

        // The newer plan: no column operations, four body-function columns.
        form.sdgRirekiList->SetZXSelClass(0, view.RihaKeikakuAssess(1));
        ASSERT_EQ(form.SelectedPlan()->SyosikiKbn->Text(), QStringLiteral("2"));
        const auto radios = form.rgHoumonTusyoKbn->GetRadioGroup()->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        // store saves service kind "1", shown as 訪問, the first of the two buttons.
        EXPECT_TRUE(radios.front()->isChecked() && radios.front()->text() == QStringLiteral("訪問"));
        EXPECT_FALSE(shown(form.pnlKatudoOpe, form));
        EXPECT_FALSE(shown(form.pnlIADLOpe, form));
        EXPECT_FALSE(shown(form.LayoutControl(QStringLiteral("1"), QStringLiteral("医師の指示")), form));
        EXPECT_EQ(form.sdgSinsinKino->Grid().ColCount(), 4);
        form.pgcMain->setCurrentWidget(form.tsKatudo);
        shot(form, QStringLiteral("newer-activities"));
        form.pgcMain->setCurrentWidget(form.tsKihon);
        shot(form, QStringLiteral("newer-basic"));
    });
}

TEST_P(PlanScreenTest, EachLayoutShowsItsOwnTitlesAndNotes)
{
    store(1, ymd(2024, 1, 10), QStringLiteral("2"));
    store(2, ymd(2024, 4, 1), QStringLiteral("1"));
    withScreen([&](TfrmRihaKeikaku& form) {
        const struct {
            const char* layout;
            const char* caption;
        } controls[] = {{"1", "参加"},
                        {"1", "※ＡＤＬは「している」状況について記載する。ＩＡＤＬも同様。"},
                        {"2", "社会参加の状況"},
                        {"2", "■リハビリテーション実施上の留意点"}};
        for (const char* layout : {"1", "2"}) {
            SCOPED_TRACE(layout);
            // The plan of layout "1" has the later date and so index 0, that of layout "2" index
            // 1.
            form.sdgRirekiList->SetZXSelClass(0, view.RihaKeikakuAssess(QString::fromLatin1(layout) == QLatin1String("1") ? 0 : 1));
            ASSERT_EQ(form.SelectedPlan()->SyosikiKbn->Text(), QString::fromLatin1(layout));
            for (const auto& control : controls) {
                SCOPED_TRACE(control.caption);
                QWidget* widget = form.LayoutControl(QString::fromLatin1(control.layout), QString::fromUtf8(control.caption));
                ASSERT_NE(widget, nullptr);
                // The check runs both ways: a control must show under its own layout and must be
                // hidden under the other, so one left visible after the change of plan fails as
                // well.
                EXPECT_EQ(shown(widget, form), qstrcmp(control.layout, layout) == 0);
            }
        }
    });
}

// Makes the grid's page and the pages holding it the current ones, as a person would
// before clicking into it.
void showPageOf(QWidget& AWidget)
{
    // Climbs from the control to the window, so pages nested in pages are all brought forward. Qt
    // keeps a tab control's pages in an inner QStackedWidget; the change goes through the
    // QTabWidget where there is one, so that the tab bar moves along with the page.
    for (QWidget* w = &AWidget; w != nullptr; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
    // The newly shown pages get their layout here; cell positions taken before that could still be
    // those of a hidden page.
    QCoreApplication::processEvents();
}

// The grid row whose cell in nameCol reads AName; 0 when none does.
int rowNamed(TZXMultiGrid& grid, const QString& name, int nameCol)
{
    TZXStringDataGrid& inner = grid.Grid();
    // Starting below the title row leaves 0 free to mean "not found", which is why callers check
    // for a result greater than 0 before clicking.
    for (int r = 1; r < inner.RowCount(); ++r)
        if (inner.Cells(nameCol, r) == name)
            return r;
    return 0;
}

void clickCell(TZXMultiGrid& grid, int col, int row)
{
    showPageOf(grid);
    TZXStringDataGrid& inner = grid.Grid();
    // Grid rows count the title row as 0, while the model counts data rows only: grid row 1 is
    // model row 0. visualRect gives viewport coordinates, which is what the click is sent in.
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, inner.visualRect(inner.model()->index(row - 1, col)).center());
}

// Walks through cells of all four grids in both layouts and compares which dialog opens and what
// it is handed. The plan is chosen afresh for each case, so no case depends on what the one before
// it left behind.
TEST_P(PlanScreenTest, AClickOnACellOpensItsDialogModallyWithTheRowsItem)
{
    store(1, ymd(2024, 1, 10), QStringLiteral("1"));
    store(2, ymd(2024, 4, 1), QStringLiteral("2"));
    withScreen([&](TfrmRihaKeikaku& form) {
        // The expected texts are those CellDialog puts into the show parameter. {"6", "2", "1"} is
        // column 6 of a plan of layout "2" in the activity grid, with a final "2" for the IADL
        // grid instead. The environment grid passes its column alone, the body-function grid
        // nothing.
        const struct {
            const char* layout;
            TZXMultiGrid* grid;
            int col;
            const char* row;
            int nameCol;
            const char* dialog;  // "" none
            QStringList texts;
            int item;            // the ID of the grid's item handed over
        } cases[] = {
            {"2", form.sdgKatudo, TfrmRihaKeikaku::kcJyokyo, "入浴", 1, "TfrmKatudoHyoka", {"6", "2", "1"}, 110},
            {"2", form.sdgKatudo, TfrmRihaKeikaku::kcMikomi, "入浴", 1, "TfrmKatudoHyoka", {"7", "2", "1"}, 110},
            {"2", form.sdgIADL, TfrmRihaKeikaku::kcIADLMikomi, "洗濯", 1, "TfrmKatudoHyoka", {"8", "2", "2"}, 190},
            {"2", form.sdgIADL, TfrmRihaKeikaku::kcPrev, "洗濯", 1, "", {}, 190},  // the previous score is not edited
            {"2", form.sdgKankyo, TfrmRihaKeikaku::ecJyokyo, "住環境", 0, "TfrmKankyoJyokyo", {"3"}, 30},
            {"2", form.sdgKankyo, TfrmRihaKeikaku::ecTyousei, "住環境", 0, "TfrmKankyoJyokyo", {"4"}, 30},
            {"2", form.sdgSinsinKino, 3, "筋力低下", 0, "TfrmKatudoMikomi", {}, 130},
            {"1", form.sdgKatudo, TfrmRihaKeikaku::kcGenjyo, "入浴", 1, "TfrmKatudoHyoka", {"2", "1", "1"}, 110},
            {"1", form.sdgKatudo, TfrmRihaKeikaku::kcKadai, "入浴", 1, "TfrmKadai", {"4", "1", "1"}, 110},
            {"1", form.sdgIADL, TfrmRihaKeikaku::kcMonitoring, "洗濯", 1, "TfrmKatudoHyoka", {"5", "1", "2"}, 190},
            {"1", form.sdgKankyo, TfrmRihaKeikaku::ecBiko, "住環境", 0, "TfrmKankyo", {"2"}, 30},
            {"1", form.sdgSinsinKino, 1, "運動機能障害", 0, "TfrmSinsinKinoJyokyo", {}, 10},
            {"1", form.sdgSinsinKino, 2, "運動機能障害", 0, "TfrmKatudoSisyo", {}, 10},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.layout) + " " + c.row + " " + std::to_string(c.col));
            // The plan of the layout chosen by a double click in the history.
            const int planRow = c.layout == std::string("2") ? 1 : 2;
            form.sdgRirekiList->CellDblClick(1, planRow);
            TZBRihaKeikakuAssess* plan = form.SelectedPlan();
            ASSERT_NE(plan, nullptr);
            ASSERT_EQ(plan->SyosikiKbn->Text(), QString::fromLatin1(c.layout));
            // Choosing a plan closes a dialog left open on the items of the one before.
            for (TZXMultiGrid* grid : {form.sdgSinsinKino, form.sdgKatudo, form.sdgIADL, form.sdgKankyo})
                EXPECT_EQ(grid->PopupEditForm(), nullptr);
            const int row = rowNamed(*c.grid, QString::fromUtf8(c.row), c.nameCol);
            ASSERT_GT(row, 0);
            // The dialog is modal; the grid opens nothing beside the cell.
            QString shown;
            QStringList texts;
            std::vector<TObject*> objects;
            bool visible = false;
            // Answers and the record of shown forms from the case before are dropped, since the
            // checks below look at both.
            modal.clear();
            // Where no dialog is expected no action is queued; the check on shownForms then proves
            // that the click opened nothing.
            if (*c.dialog != 0)
                modal.queueAction([&](ui::Form& dialog) {
                    shown = QString::fromLatin1(dialog.metaObject()->className());
                    visible = dialog.isVisible();
                    if (auto* base = dynamic_cast<TfrmZXBase*>(&dialog); base != nullptr && base->ZXShowParam) {
                        // Texts and objects are taken out while the dialog is open, because the
                        // dialog and its show parameter may be gone once the click returns.
                        texts = base->ZXShowParam->ParamStrings;
                        objects = base->ZXShowParam->ParamObjects;
                    }
                    if (QString::fromLatin1(c.dialog) == QLatin1String("TfrmKatudoHyoka") &&
                        c.col == TfrmRihaKeikaku::kcJyokyo)
                        shot(dialog, QStringLiteral("activity-evaluation"));
                    dialog.setModalResult(ui::mrCancel);
                });
            clickCell(*c.grid, c.col, row);
            EXPECT_EQ(c.grid->PopupEditForm(), nullptr);
            EXPECT_FALSE(form.ZXChanged());  // opening a dialog changes nothing
            if (*c.dialog == 0) {
                EXPECT_TRUE(modal.shownForms().empty());
                continue;
            }
            // Zero means that the queued action was used up, so a dialog did open; without this
            // check a click without effect would show up only as an empty class name.
            EXPECT_EQ(modal.pendingAnswers(), 0u);
            EXPECT_EQ(shown, QString::fromLatin1(c.dialog));
            EXPECT_TRUE(visible);
            EXPECT_EQ(texts, c.texts);
            // The row's item is the one object handed over, and it must be the plan's own item
            // rather than another with the same number, since the dialog writes into it directly.
            // Each grid looks its number up in its own list of the plan.
            ASSERT_EQ(objects.size(), 1u);
            TObject* given = objects.front();
            if (c.grid == form.sdgKankyo)
                EXPECT_EQ(given, plan->FindAccessKankyo(c.item));
            else if (c.grid == form.sdgSinsinKino)
                EXPECT_EQ(given, plan->FindAccessSinsinKino(c.item));
            else
                EXPECT_EQ(given, plan->FindAccessKatudo(c.item));
            EXPECT_NE(given, nullptr);
        }
    });
}

TEST_P(PlanScreenTest, AChoiceInACellsDialogShowsInTheGridAndTheTotalsAndMarksThePlanChanged)
{
    store(1, ymd(2024, 4, 1), QStringLiteral("2"));
    withScreen([&](TfrmRihaKeikaku& form) {
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        const int row = rowNamed(*form.sdgKatudo, QStringLiteral("入浴"), 1);
        ASSERT_GT(row, 0);
        // Kept to show that the total moves. Comparing with the plan's own total alone would not
        // notice a change that never reached either of them.
        const QString before = form.lblADLGokei->text();
        // The choice is written as it is made: the dialog's close button keeps it too.
        bool clicked = false;
        // Queued before the click, because the dialog opens and closes inside clickCell. The
        // button is found by the leading "5" of its text, and clicked reports whether it was
        // there, so that a missing button is not taken for a choice without effect.
        modal.queueAction([&](ui::Form& dialog) {
            QRadioButton* independent = nullptr;
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
                if (button->text().startsWith(QStringLiteral("5")))
                    independent = button;
            if (independent != nullptr) {
                independent->click();
                clicked = true;
            }
            // Ending with a cancel is deliberate: the score has to stay in the plan all the same.
            dialog.setModalResult(ui::mrCancel);
        });
        clickCell(*form.sdgKatudo, TfrmRihaKeikaku::kcJyokyo, row);
        ASSERT_TRUE(clicked);
        EXPECT_EQ(form.sdgKatudo->PopupEditForm(), nullptr);
        EXPECT_EQ(plan->FindAccessKatudo(110)->Genjyo->Number(), 5);
        // The cell shows the score with its name, and in the newer layout this column displays the
        // plan's present state, the field checked just above.
        EXPECT_EQ(form.sdgKatudo->Grid().Cells(TfrmRihaKeikaku::kcJyokyo, row), QStringLiteral("5:自立"));
        EXPECT_NE(form.lblADLGokei->text(), before);
        EXPECT_EQ(form.lblADLGokei->text(), plan->GetGokeiByID(gkGenjyo, ggADL));
        EXPECT_TRUE(form.ZXChanged());
        EXPECT_EQ(form.pnlChangeStatus->Caption(), QStringLiteral("変更"));
        shot(form, QStringLiteral("plan-screen-popup"));
    });
}

TEST_P(PlanScreenTest, ATitleClickOnItem110OpensTheOtherDysfunctionDialogOnThePlan)
{
    store(1, ymd(2024, 4, 1), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) {
        // The stored text appears in brackets in the title of its row, so the row has to be looked
        // up by the complete title and not by the name alone.
        plan.KojiKinoSyogaiTEXT->SetText(QStringLiteral("注意障害"));
    });
    withScreen([&](TfrmRihaKeikaku& form) {
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        const QString title = QStringLiteral("その他の高次脳機能障害(注意障害)");
        const int row = rowNamed(*form.sdgSinsinKino, title, 0);
        ASSERT_GT(row, 0);
        QString shown;
        TZXObject* target = nullptr;
        modal.queueAction([&](ui::Form& dialog) {
            shown = QString::fromLatin1(dialog.metaObject()->className());
            if (auto* base = dynamic_cast<TfrmZXBase*>(&dialog))
                target = base->ZXTarget;
            dialog.setModalResult(ui::mrCancel);
        });
        clickCell(*form.sdgSinsinKino, 0, row);
        EXPECT_EQ(shown, QStringLiteral("TfrmKinoSyogai"));
        // The dialog works on the plan itself, not on a copy, so what is typed there is in the
        // plan at once.
        EXPECT_EQ(target, plan);
        EXPECT_EQ(form.sdgSinsinKino->PopupEditForm(), nullptr);
        // Another row's title opens nothing.
        const int other = rowNamed(*form.sdgSinsinKino, QStringLiteral("筋力低下"), 0);
        ASSERT_GT(other, 0);
        // The result of the first click is wiped; otherwise the name of the dialog seen before
        // would still stand in shown and the check would fail without a second dialog.
        shown.clear();
        modal.clear();
        clickCell(*form.sdgSinsinKino, 0, other);
        EXPECT_TRUE(shown.isEmpty());
    });
}

TEST_P(PlanScreenTest, WhatADialogWroteShowsAndMarksThePlanChangedWhicheverButtonEndsIt)
{
    store(1, ymd(2024, 4, 1), QStringLiteral("2"));
    // Both passes open the same stored plan. The first one's text is not saved, so the second
    // again finds the title without brackets and a plan that is unchanged at the start.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "閉じる");
        withScreen([&](TfrmRihaKeikaku& form) {
            TZBRihaKeikakuAssess* plan = form.SelectedPlan();
            ASSERT_NE(plan, nullptr);
            ASSERT_FALSE(form.ZXChanged());
            const int row = rowNamed(*form.sdgSinsinKino, QStringLiteral("その他の高次脳機能障害"), 0);
            ASSERT_GT(row, 0);
            bool typed = false;
            modal.queueAction([&](ui::Form& dialog) {
                if (auto* edit = dialog.findChild<TZXTextEdit*>(QStringLiteral("edtKinoSyogai"))) {
                    // Typed key by key into the inner edit, as a user would, so the edit's own
                    // change handling runs; setting the text from code could pass it by.
                    QTest::keyClicks(edit->Edit(), "apraxia");
                    typed = true;
                }
                // The two buttons belong to the dialogs' common base, and the cast gives access to
                // them. A dialog of another kind would end without either being pressed.
                if (auto* sub = dynamic_cast<TfrmZXSub*>(&dialog))
                    (ok ? sub->btnSave : sub->btnClose)->click();
            });
            clickCell(*form.sdgSinsinKino, 0, row);
            ASSERT_TRUE(typed);
            // The text typed is the plan's, shown in the row's title, and leaving the plan asks.
            EXPECT_EQ(plan->KojiKinoSyogaiTEXT->Text(), QStringLiteral("apraxia"));
            EXPECT_GT(rowNamed(*form.sdgSinsinKino, QStringLiteral("その他の高次脳機能障害(apraxia)"), 0), 0);
            EXPECT_TRUE(form.ZXChanged());
        });
    }
}

// The badge's caption, or "" while it is hidden.
QString badgeOf(const TfrmRihaKeikaku& form)
{
    // isHidden reports whether the badge itself was hidden. isVisible would also be false whenever
    // the window around it is not shown.
    return form.pnlChangeStatus->isHidden() ? QString() : form.pnlChangeStatus->Caption();
}

TEST_P(PlanScreenTest, TheBadgeTellsWhetherTheChosenPlanIsShownNewOrChanged)
{
    // This screen comes before the first store, as the badge must be hidden only while no plan is
    // chosen.
    withScreen([&](TfrmRihaKeikaku& form) {
        EXPECT_EQ(badgeOf(form), QString());  // no plan
    });
    store(1, ymd(2024, 4, 1), QStringLiteral("1"));
    // A tick in the page's controls, a title click of the environment grid and a column
    // operation each change the stored plan.
    const struct {
        const char* what;
        std::function<void(TfrmRihaKeikaku&)> act;
    } changes[] = {
        {"check box", [](TfrmRihaKeikaku& form) {
             auto* check = form.findChild<TZXCheckBoxEdit*>(QStringLiteral("chk訪問介護"));
             ASSERT_NE(check, nullptr);
             showPageOf(*check);
             // The tick goes through the inner check box with click, which emits the signals of a
             // user's click; that is the path on which the plan is marked changed.
             check->CheckBox()->click();
         }},
        {"environment title", [](TfrmRihaKeikaku& form) {
             showPageOf(*form.sdgKankyo);
             const QHeaderView* header = form.sdgKankyo->Grid().horizontalHeader();
             QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                               QPoint(header->sectionViewportPosition(TfrmRihaKeikaku::ecKadai) + 5, header->height() / 2));
         }},
        {"column operation", [this](TfrmRihaKeikaku& form) {
             messages.clear();  // answers left by screens that asked nothing
             messages.queueAnswer(ui::MessageAnswer::Yes);
             form.RunColumnOperation(TfrmRihaKeikaku::coClearKadai, false);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // A new screen for each change, because the badge must start from 参照 each time; the
        // changes are left unsaved and do not reach the next pass.
        withScreen([&](TfrmRihaKeikaku& form) {
            ASSERT_NE(form.SelectedPlan(), nullptr);
            EXPECT_EQ(badgeOf(form), QStringLiteral("参照"));
            c.act(form);
            EXPECT_EQ(badgeOf(form), QStringLiteral("変更"));
            EXPECT_TRUE(form.ZXChanged());
        });
    }
    // New and copied plans are new from the start and stay so while they are edited.
    for (const TZXMultiButton button : {mbNew, mbCopy}) {
        SCOPED_TRACE(int(button));
        withScreen([&](TfrmRihaKeikaku& form) {
            form.sdgRirekiList->BtnClick(button);
            // One stored plan and the one just made. In the second pass the count is again 2 and
            // not 3, since the plan of the first was not saved.
            ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
            EXPECT_EQ(badgeOf(form), QStringLiteral("新規"));
            EXPECT_TRUE(form.ZXChanged());
            messages.clear();
            messages.queueAnswer(ui::MessageAnswer::Yes);
            form.RunColumnOperation(TfrmRihaKeikaku::coClearKadai, false);
            // A change would turn a stored plan's badge to 変更; an unsaved plan has to keep 新規,
            // although it is marked as changed from the beginning.
            EXPECT_EQ(badgeOf(form), QStringLiteral("新規"));
        });
    }
}

TEST_P(PlanScreenTest, AnotherRecipientsPlanShowsThatRecipientsCertifications)
{
    TTessivaneAppEx menu;
    useCertificationProject(menu);
    const QString other = QStringLiteral("0000000052");
    // The two recipients get different levels, "22" and "21", so the single level offered tells
    // whose certifications were read.
    const struct {
        const QString* recipient;
        int eventID;
        const char* level;
    } certifications[] = {{&kRecipient, 401, "22"}, {&other, 402, "21"}};
    for (const auto& c : certifications)
        storeCertification(*c.recipient, c.eventID, QString::fromLatin1(c.level));
    store(1, ymd(2024, 4, 1), QStringLiteral("2"));
    withScreen([&](TfrmRihaKeikaku& form) {
        QComboBox* box = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cboNintei"))->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr);
        // An entry reads status, level and period with two blanks between them, so the section at
        // index 1 is the level. The empty entry of the choice has no such section and is left out.
        const auto offered = [box] {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                if (const QString level = box->itemText(i).section(QStringLiteral("  "), 1, 1); !level.isEmpty())
                    items << level;
            return items;
        };
        EXPECT_EQ(offered(), QStringList{QStringLiteral("要介護２")});
        // A plan of another recipient in the history, chosen by a double click.
        auto* foreign = zx::zx_cast<TZBRihaKeikakuAssess>(view.RihaKeikakuAssessList->ZXAdd());
        ASSERT_NE(foreign, nullptr);
        keyOf(*foreign->ZXOpenKey());
        foreign->ZXOpenKey()->ZXRiyosyaID()->SetText(other);
        foreign->SyosikiKbn->SetText(QStringLiteral("2"));
        foreign->SetAccessList();
        // The grid has been filled already, so it must load the list again before RowOf can find
        // the added plan.
        form.sdgRirekiList->ZXLoadFromClass();
        const int row = form.sdgRirekiList->RowOf(foreign);
        ASSERT_GT(row, 0);
        form.sdgRirekiList->CellDblClick(1, row);
        ASSERT_EQ(form.SelectedPlan(), foreign);
        EXPECT_EQ(offered(), QStringList{QStringLiteral("要介護１")});
        // Back to the stored plan: the certifications must follow in this direction too, not just
        // on the first change of recipient.
        form.sdgRirekiList->CellDblClick(1, form.sdgRirekiList->RowOf(view.RihaKeikakuAssess(0)));
        EXPECT_EQ(offered(), QStringList{QStringLiteral("要介護２")});
    });
    host.context().clMenu = nullptr;
}

// Runs without the fixture: no host, no database, and gRuntime is null. The phrase settings
// therefore have to be in place once the form is constructed.
TEST(RehabPlanScreen, TheTextsOfferTheirFixedPhrasesToAddOrToReplace)
{
    TfrmRihaKeikaku form;
    // Overwriting edits replace their text with the chosen phrase, the others add it. Two captions
    // share one key on purpose and draw on the same phrases.
    const struct {
        const char* caption;
        const char* key;
        TZXTeikeiAction action;
    } cases[] = {{"病名", "ZV_RIHAASS_KENKO_BYOMEI", taOverwrite},
                 {"余暇活動（内容および頻度）", "ZV_RIHAASS_SANKA_YOKAKATUDO", taAdd},
                 {"活動と参加に影響を及ぼす課題の要因分析", "ZV_RIHAASS_KATUDO_YOINBUNSEKI", taAdd},
                 {"活動と参加に影響を及ぼす機能障害の課題", "ZV_RIHAASS_KATUDO_YOINBUNSEKI", taAdd},
                 {"長期目標", "ZV_RIHAASS_JYOKYO_TYOKI", taOverwrite},
                 {"担当", "ZV_RIHAASS_JYOKYO_TANTO", taAdd},
                 {"訪問しない理由", "ZV_RIHAASS_HYOKA_KEIKAKU", taAdd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TZXCustomTextEdit* found = nullptr;
        for (auto* edit : form.findChildren<TZXCustomTextEdit*>())
            if (edit->ZXCaption() == QString::fromUtf8(c.caption))
                found = edit;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->ZXTKey, QString::fromLatin1(c.key));
        EXPECT_EQ(found->ZXTAction, c.action);
        EXPECT_EQ(found->ZXTCount, 10);
        EXPECT_TRUE(found->ZXTLink());
    }
    // The counts have no phrases.
    const auto counts = form.findChildren<TZXNumberEdit*>();
    // An empty list would let the loop below pass without having checked a single count.
    ASSERT_FALSE(counts.isEmpty());
    for (const TZXNumberEdit* count : counts)
        EXPECT_FALSE(count->ZXTLink());
}

TEST_P(PlanScreenTest, ANewPlanTakesTheFirstCertificationAndAChosenOneBringsItsCareLevel)
{
    // The certifications are kept under the first project of operation type 10.
    TTessivaneAppEx menu;
    useCertificationProject(menu);
    storeCertification(kRecipient, 401, QStringLiteral("22"));

    withScreen([&](TfrmRihaKeikaku& form) {
        form.sdgRirekiList->BtnClick(mbNew);
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        // 401 and 2024-03-01 are the event number and date under which the certification was
        // stored; the plan refers to it by these two.
        EXPECT_EQ(plan->NinteiEventID->Number(), 401);
        EXPECT_EQ(plan->NinteiEventDate->Date(), ymd(2024, 3, 1));
        QComboBox* box = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cboNintei"))->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr);
        // The entry is found by its care level, as the rest of its text also holds the status and
        // the period. -1 means not offered, and the failure then prints what was.
        int index = -1;
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).contains(QStringLiteral("要介護２")))
                index = i;
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        ASSERT_GE(index, 0) << items.join(u'|').toStdString();
        EXPECT_EQ(box->currentIndex(), index);
        // Emptied first, so that the 22 checked below can only come from choosing the
        // certification and not from what New had entered.
        plan->KaigoKubunID->Clear();
        box->setCurrentIndex(index);
        // setCurrentIndex does nothing for an index that is already current and does not emit
        // activated in any case, so the user's choice is signalled by hand.
        emit box->activated(index);
        EXPECT_EQ(plan->KaigoKubunID->Number(), 22);
    });
    host.context().clMenu = nullptr;
}

TEST_P(PlanScreenTest, TheOfficeChoiceFollowsTheServiceKindInTheNewerLayout)
{
    // Office 1 does home-visit rehabilitation, office 2 day care, office 3 is another's.
    for (const char* office : {"(1, '1111111111', '訪問リハ事業所', '1')", "(2, '2222222222', '通所リハ事業所', '1')",
                               "(3, '3333333333', '他社通所リハ', '2')"})
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) values ") +
                 QString::fromUtf8(office));
    // Organisation 901 ties office 1 to resource 140 (home visits), 902 ties office 2 to 1310 and
    // 903 ties office 3 to 310 (both day care). By its resource office 3 would be offered for day
    // care; it is missing from the expected list because it is not an own office.
    for (const char* organisation : {"(901, 140, 1)", "(902, 1310, 2)", "(903, 310, 3)"})
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values ") +
                 QString::fromLatin1(organisation));
    store(1, ymd(2024, 4, 1), QStringLiteral("2"));
    withScreen([&](TfrmRihaKeikaku& form) {
        auto* choice = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cboJigyosyoCD"));
        ASSERT_NE(choice, nullptr);
        // Reads the names anew on each call, since the list is refilled when the service kind
        // changes. Empty entries are left out, so the comparison is with real offices only.
        const auto offered = [choice] {
            QStringList names;
            for (const QComboBox* box : choice->findChildren<QComboBox*>())
                for (int i = 0; i < box->count(); ++i)
                    if (!box->itemText(i).isEmpty())
                        names << box->itemText(i);
            return names;
        };
        // The stored plan is a home-visit plan.
        EXPECT_EQ(choice->ZXCaption(), QStringLiteral("訪問リハビリ事業所"));
        EXPECT_EQ(offered(), QStringList{QStringLiteral("訪問リハ事業所")});
        QRadioButton* dayCare = nullptr;
        for (QRadioButton* button : form.rgHoumonTusyoKbn->GetRadioGroup()->findChildren<QRadioButton*>())
            if (button->text() == QStringLiteral("通所"))
                dayCare = button;
        ASSERT_NE(dayCare, nullptr);
        // One click has to do four things: write "2" into the plan, change the caption, refill the
        // offices and mark the plan changed. The checks below take them in that order.
        dayCare->click();
        EXPECT_EQ(form.SelectedPlan()->HoumonTusyoKbn->Text(), QStringLiteral("2"));
        EXPECT_EQ(choice->ZXCaption(), QStringLiteral("通所リハビリ事業所"));
        EXPECT_EQ(offered(), QStringList{QStringLiteral("通所リハ事業所")});
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(PlanScreenTest, TheChosenPlansRegistrationStateIsShown)
{
    // State 1 shows as 保留 and state 2 as 仮登録. The later plan has state 2 and is the one chosen on
    // opening.
    store(1, ymd(2024, 1, 10), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) { plan.TourokuJyokyo()->SetNumber(1); });
    store(2, ymd(2024, 4, 1), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) { plan.TourokuJyokyo()->SetNumber(2); });
    withScreen([&](TfrmRihaKeikaku& form) {
        QComboBox* box = form.cboRegistStateEdit->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentText(), QStringLiteral("仮登録"));
        form.sdgRirekiList->SetZXSelClass(0, view.RihaKeikakuAssess(1));
        EXPECT_EQ(box->currentText(), QStringLiteral("保留"));
    });
}

TEST_P(PlanScreenTest, UntickingAnOtherServiceClearsAndClosesItsCount)
{
    // Only the day care service is ticked and counted. Home help stays unticked and gives the
    // opposite case for the edits closed from the start.
    store(1, ymd(2024, 4, 1), QStringLiteral("1"), [](TZBRihaKeikakuAssess& plan) {
        plan.TusyoUmu->SetValue(true);
        plan.TusyoKaisu->SetNumber(3);
    });
    withScreen([&](TfrmRihaKeikaku& form) {
        TZBRihaKeikakuAssess* plan = form.SelectedPlan();
        ASSERT_NE(plan, nullptr);
        auto* check = form.findChild<TZXCheckBoxEdit*>(QStringLiteral("chk通所介護"));
        ASSERT_NE(check, nullptr);
        ASSERT_TRUE(check->CheckBox()->isChecked());
        // The count beside an unticked service is closed from the start.
        auto* count = form.findChild<TZXNumberEdit*>(QStringLiteral("edt通所介護回数"));
        auto* homeHelpCount = form.findChild<TZXNumberEdit*>(QStringLiteral("edt訪問介護回数"));
        ASSERT_TRUE(count != nullptr && homeHelpCount != nullptr);
        EXPECT_TRUE(count->ZXEnabled());
        EXPECT_FALSE(homeHelpCount->ZXEnabled());
        check->CheckBox()->click();
        // The count 3 is removed from the plan as well as from the screen, so a closed edit does
        // not leave a number behind to be saved.
        EXPECT_TRUE(plan->TusyoKaisu->IsNull());
        EXPECT_FALSE(count->ZXEnabled());
        check->CheckBox()->click();
        EXPECT_TRUE(plan->TusyoKaisu->IsNull());  // ticking again brings no count back
    });
}

// Calls the form set's event directly, without a printer run. Opened without any plan, the screen
// must hand over its view; after New, the chosen plan.
TEST_P(PlanScreenTest, PrintingWithoutAChosenPlanKeepsTheScreensDataObject)
{
    withScreen([&](TfrmRihaKeikaku& form) {
        ASSERT_EQ(form.SelectedPlan(), nullptr);
        TZXPrinter printer;
        TZXObject* target = nullptr;
        form.ZXFormSet->OnPrintPreviewBefore(&printer, target);
        EXPECT_EQ(target, &view);
        form.sdgRirekiList->BtnClick(mbNew);
        ASSERT_NE(form.SelectedPlan(), nullptr);
        // Reset in between, so that the second check cannot be met by a target left from the first
        // call.
        target = nullptr;
        form.ZXFormSet->OnPrintPreviewBefore(&printer, target);
        EXPECT_EQ(target, form.SelectedPlan());
    });
}

// On the smallest screen the system runs on, and in the smaller room a screen 1000 pixels
// tall leaves under its desktop panel and the window's title bar (with some to spare for
// fonts of taller lines), a plan of either layout shows in a window that fits, with 登録 and
// 閉じる wholly in view: the pages scroll instead.
TEST_P(PlanScreenTest, TheWindowFitsASmallScreenWithItsButtonsInView)
{
    store(1, ymd(2024, 1, 10), QStringLiteral("1"));
    store(2, ymd(2024, 4, 1), QStringLiteral("2"));
    withScreen([&](TfrmRihaKeikaku& form) {
        // Row 1 is the plan of layout "2", row 2 that of layout "1"; the pages differ between
        // them, so each must fit on its own.
        for (int row : {1, 2}) {
            SCOPED_TRACE(row);
            form.sdgRirekiList->CellDblClick(1, row);
            ASSERT_NE(form.SelectedPlan(), nullptr);
            for (const QSize screen : {layoutcheck::LayoutChecker::smallestScreen(), QSize(1280, 800)}) {
                SCOPED_TRACE(screen.height());
                const QStringList faults = layoutcheck::LayoutChecker().fitFaults(form, screen);
                EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
                // Measured right after fitFaults, which is given the screen size to fit the form
                // to; the buttons below are then checked in that same window.
                EXPECT_LE(form.width(), screen.width());
                EXPECT_LE(form.height(), screen.height());
                for (QPushButton* button : {form.btnSave, form.btnClose}) {
                    SCOPED_TRACE(button->text().toStdString());
                    EXPECT_TRUE(button->isVisible());
                    // A button may sit deep inside panels, so its corner is mapped to the form's
                    // coordinates. contains demands the whole rectangle, so a button cut at the
                    // edge fails although it is visible.
                    const QRect inForm(button->mapTo(&form, QPoint(0, 0)), button->size());
                    EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(inForm));
                }
            }
        }
    });
}

// GoogleTest joins instantiations and tests by the suite's name when the tests are registered, so
// the test defined below this line runs on the engines too.
INSTANTIATE_TEST_SUITE_P(Engines, PlanScreenTest, db::testing::testEngines(), db::testing::engineTestName);


// The screen on a plan of each layout, every page of it, each cell's dialog beside it, the
// other-dysfunction dialog and the disease list, as a person opens them: no caption cut,
// no controls over each other or outside their window, a title naming each window.
TEST_P(PlanScreenTest, EachLayoutAndEachDialogIsLaidOutWhole)
{
    // What the windows show on purpose: the environment status dialog has no caption of
    // its own; it opens frameless beside its cell, with no title bar to show one.
    const std::vector<layoutcheck::Allowed> allowed = {
        {"TfrmKankyoJyokyo", "frmKankyoJyokyo", layoutcheck::FindingKind::NoTitle,
         "frameless beside its cell, without a caption of its own"}};
    // Takes the window and a name for the failure text, and is used for the screen and for the
    // dialogs alike, so the exception above applies wherever its class turns up.
    const auto expectWhole = [&](QWidget& window, const QString& what) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, allowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(what) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    store(1, ymd(2024, 1, 10), QStringLiteral("1"));
    // The text makes the row's title longer, which puts the brackets to the test in the layout and
    // is needed to find that row further down.
    store(2, ymd(2024, 4, 1), QStringLiteral("2"), [](TZBRihaKeikakuAssess& plan) {
        plan.KojiKinoSyogaiTEXT->SetText(QStringLiteral("注意障害"));
    });
    withScreen([&](TfrmRihaKeikaku& form) {
        const struct {
            const char* layout;
            TZXMultiGrid* grid;
            int col;
            const char* row;
            int nameCol;
        } cells[] = {
            {"2", form.sdgKatudo, TfrmRihaKeikaku::kcJyokyo, "入浴", 1},
            {"2", form.sdgIADL, TfrmRihaKeikaku::kcIADLMikomi, "洗濯", 1},
            {"2", form.sdgKankyo, TfrmRihaKeikaku::ecJyokyo, "住環境", 0},
            {"2", form.sdgSinsinKino, 3, "筋力低下", 0},
            {"1", form.sdgKatudo, TfrmRihaKeikaku::kcGenjyo, "入浴", 1},
            {"1", form.sdgKatudo, TfrmRihaKeikaku::kcKadai, "入浴", 1},
            {"1", form.sdgKankyo, TfrmRihaKeikaku::ecBiko, "住環境", 0},
            {"1", form.sdgSinsinKino, 1, "運動機能障害", 0},
            {"1", form.sdgSinsinKino, 2, "運動機能障害", 0},
        };
        for (const char* layout : {"2", "1"}) {
            SCOPED_TRACE(layout);
            // Choosing the plan rebuilds the screen for its layout; cells of the other layout are
            // passed over in the loop below, as their columns have no such dialog there.
            form.sdgRirekiList->CellDblClick(1, qstrcmp(layout, "2") == 0 ? 1 : 2);
            ASSERT_NE(form.SelectedPlan(), nullptr);
            ASSERT_EQ(form.SelectedPlan()->SyosikiKbn->Text(), QString::fromLatin1(layout));
            expectWhole(form, QStringLiteral("plan of layout ") + QString::fromLatin1(layout));
            for (const auto& c : cells) {
                if (qstrcmp(c.layout, layout) != 0)
                    continue;
                SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.col));
                const int row = rowNamed(*c.grid, QString::fromUtf8(c.row), c.nameCol);
                ASSERT_GT(row, 0);
                bool dialogShown = false;
                // The dialog exists only while clickCell runs, so its layout is checked inside the
                // action. dialogShown carries the result out, and the assertion after the click
                // catches a cell that opened nothing.
                modal.queueAction([&](ui::Form& dialog) {
                    dialogShown = dialog.isVisible();
                    expectWhole(dialog, QString::fromLatin1(dialog.metaObject()->className()));
                    dialog.setModalResult(ui::mrCancel);
                });
                clickCell(*c.grid, c.col, row);
                ASSERT_TRUE(dialogShown);
            }
            bool listShown = false;
            modal.queueAction([&](ui::Form& dialog) {
                listShown = true;
                expectWhole(dialog, QStringLiteral("disease list"));
                dialog.setModalResult(ui::mrCancel);
            });
            // Called as a method instead of by a click on its button, which spares bringing the
            // button's page forward first.
            form.lblShippeiClick();
            EXPECT_TRUE(listShown);
        }
        // The newer layout's other dysfunctions, from the title of their row.
        form.sdgRirekiList->CellDblClick(1, 1);
        const int row = rowNamed(*form.sdgSinsinKino, QStringLiteral("その他の高次脳機能障害(注意障害)"), 0);
        ASSERT_GT(row, 0);
        bool shown = false;
        modal.queueAction([&](ui::Form& dialog) {
            shown = true;
            expectWhole(dialog, QStringLiteral("other dysfunctions"));
            dialog.setModalResult(ui::mrCancel);
        });
        clickCell(*form.sdgSinsinKino, 0, row);
        EXPECT_TRUE(shown);
    });
}

} // namespace
