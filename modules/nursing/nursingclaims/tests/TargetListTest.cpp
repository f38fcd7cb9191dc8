// The claim target list driven offscreen as a person would: the module started by the
// host, a month's claims on the first tab, the prefecture layout choosing the tabs and
// kept across a restart, the delete guard and the deletion of late claims and
// re-claims, and the processing menu's add and delete as units of work.

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/NursingClaimsForms.h"
#include "modules/nursing/nursingclaims/nursingclaimsD00.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"
#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/db/WriteBehind.h"
#include "platform/os/SharedLibrary.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/testing/QtPrinters.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QDeadlineTimer>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using namespace claimstest;

// Folder for the screenshots. QPixmap::save does not create missing folders, so each test that
// saves a picture calls mkpath on this path first.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nclaim66s"));
// This one number ties the office master row, the organisation row, the view's filter and the
// claim keys together; a claim stored under another office would not belong to the view's list.
constexpr int kOffice = 10;
const QString kA = QStringLiteral("0000000001");
const QString kB = QStringLiteral("0000000002");

// Base of the tests here, each of which runs once per database engine. It adds a module runtime,
// two recipients, an office and a view set to May 2024 to what ClaimsHost prepares, and helpers
// that work the form through its own controls.
class TargetListTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        // A skip raised in the base set-up only leaves that function, so it has to be asked for
        // here; otherwise the inserts below would run for a test that is not to run at all.
        if (IsSkipped())
            return;
        // The runtime is built from the module's own form table, so a dialog that a command opens
        // by class is looked up there, as the adding-command test relies on.
        runtime = std::make_unique<TZXModuleRuntime>(NursingClaimsForms());
        // Only a raw pointer is handed over; the fixture keeps ownership, which is why TearDown
        // withdraws it before the runtime is destroyed.
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        addRecipient(kA, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"), QStringLiteral("ﾊｼﾞﾒ"));
        addRecipient(kB, QStringLiteral("井上"), QStringLiteral("二"), QStringLiteral("ｲﾉｳｴ"), QStringLiteral("ﾂｷﾞ"));
        // The layout choice lives in the system settings, outside the fixture's own objects, and
        // other tests here write 40 or a group's GUID to it. Emptying it makes each test start
        // with the standard tabs.
        os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), QString());
        // The station's own office with its visit-nursing organisation.
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                                "values (%1, '4012345678', '青空事業所', '1')")
                     .arg(kOffice));
        // Organisation 71 belongs to office 10. The project's organisation list, the visits and
        // the usage history in later tests refer to it by this number.
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, サービス機関名) "
                                "values (71, %1, 4910, '青空訪問看護ステーション')")
                     .arg(kOffice));
        // The month is the claim month. Claims made by store are for services of the month before,
        // so the May list shows 令06.04.
        view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
        view.CJigyosyoID->SetNumber(kOffice);
    }

    void TearDown() override
    {
        // The registered pointer is withdrawn first, so that nothing can reach the runtime through
        // it once reset has destroyed the object. After a skipped set-up both steps just work on
        // null.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        ClaimsHost::TearDown();
    }

    // Shows a new form over the shared view and runs the action while the form is modal. The call
    // returns after the form has closed, so the action may capture the test's locals by reference,
    // and what it changed in the view is still there for the next call.
    void withScreen(const std::function<void(TfrmSeikyuTaisyosyaList&)>& action)
    {
        TZXShowParam param;
        TfrmSeikyuTaisyosyaList form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        // Queued before showModal, because that call blocks until the form has a modal result.
        // Anything the action itself queues is meant for the next modal window, such as the
        // progress or entry dialog.
        modal.queueAction([&](ui::Form&) {
            action(form);
            // A failed ASSERT inside the action only returns from the action, so this line is
            // still reached and the form closes instead of blocking the run.
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Saves one claim for the office and hands it back, still carrying the number it was saved
    // under, so that a test can link another claim to it. Kind 1 is used for a first claim, 2 for
    // a late one and 3 for a re-claim; result 1 means deferred and 2 returned.
    std::unique_ptr<TZLRyoyohiSeikyuKanri> store(const QString& recipient, int kind, int result, int claimMonth = 202405,
                                                 const std::function<void(TZLRyoyohiSeikyuKanri&)>& fill = {})
    {
        auto claim = std::make_unique<TZLRyoyohiSeikyuKanri>();
        // The service month is plain arithmetic on YYYYMM: 202405 gives 202404. The claim month
        // passed in must therefore not be a January, as 202401 would give 202400.
        keyOf(*claim, claimMonth, kOffice, recipient, claimMonth - 1);
        claim->SeikyuKbn->SetNumber(kind);
        // Zero means no result: the field is not touched, rather than set to 0.
        if (result != 0)
            claim->SeikyuKekka->SetNumber(result);
        claim->HokensyaNo->SetText(QStringLiteral("01234567"));
        claim->HokensyaID->SetNumber(5);
        claim->HokenSyurui1->SetText(QStringLiteral("2"));
        claim->HokenSyurui2->SetText(QStringLiteral("1"));
        claim->HonninKazokuKbn->SetText(QStringLiteral("3"));
        // Runs after the defaults and before the save, so a test can override any field above and
        // the override reaches the database.
        if (fill)
            fill(*claim);
        // An EXPECT, because the fatal ASSERT macros return without a value and cannot be used in
        // a function that returns the claim.
        EXPECT_TRUE(inTransaction([&] { return claim->SaveToDB(); }));
        return claim;
    }

    // Each listed row's cells 1 to 9, "a|b|...".
    static QStringList listed(TfrmSeikyuTaisyosyaList& form)
    {
        QStringList listed;
        TZXStringDataGrid& grid = form.sdgList->Grid();
        // Row 0 holds the headings. The grid may have more rows than claims, so rows are taken up
        // to RowCount and those without an object behind them are left out.
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (form.sdgList->GetRowObject(r) == nullptr)
                continue;
            QStringList cells;
            for (int c = 1; c <= 9; ++c)
                cells << grid.Cells(c, r);
            listed << cells.join(QLatin1Char('|'));
        }
        return listed;
    }

    // Picks a layout by the text shown in the combo, as a user would.
    static void chooseLayout(TfrmSeikyuTaisyosyaList& form, const QString& caption)
    {
        QComboBox* combo = form.cboSeikyusyoSort->GetComboBox();
        const int index = combo->findText(caption);
        // findText gives -1 for an unknown caption. The ASSERT leaves only this helper; the
        // calling test goes on with the old layout and is marked as failed.
        ASSERT_GE(index, 0) << caption.toStdString();
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand after the index has changed.
        emit combo->activated(index);
    }

    // Gives the object names of the shown pages in tab order. Hidden pages stay in the tab widget
    // and count in its indexes, so visibility is asked page by page.
    static QStringList visibleTabs(const TfrmSeikyuTaisyosyaList& form)
    {
        QStringList tabs;
        for (int i = 0; i < form.ZXPageControl1->count(); ++i)
            if (form.ZXPageControl1->isTabVisible(i))
                tabs << form.ZXPageControl1->widget(i)->objectName();
        return tabs;
    }

    // Ticks the rows of the recipients.
    static void tick(TfrmSeikyuTaisyosyaList& form, const QStringList& recipients)
    {
        // Row objects are numbered from 1, below the heading row, hence the inclusive upper bound.
        for (int r = 1; r <= form.sdgList->RowObjectCount(); ++r) {
            const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(form.sdgList->GetRowObject(r));
            // The tick is set by a mouse press in the check column, the way a user sets it. A
            // recipient with several claims in the list gets all of them ticked.
            if (claim != nullptr && recipients.contains(claim->ZXOpenKey()->ZXRiyosyaID()->Text()))
                form.sdgList->CellMouseDown(TfrmSeikyuTaisyosyaList::kCheckCol, r, Qt::LeftButton);
        }
    }

    // Selects the first row that matches both recipient and kind. The kind is needed because one
    // recipient can have several claims in the list.
    static void selectRow(TfrmSeikyuTaisyosyaList& form, const QString& recipient, int kind)
    {
        for (int r = 1; r <= form.sdgList->RowObjectCount(); ++r) {
            const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(form.sdgList->GetRowObject(r));
            if (claim != nullptr && claim->ZXOpenKey()->ZXRiyosyaID()->Text() == recipient &&
                claim->SeikyuKbn->Number() == kind) {
                form.sdgList->SelectRow(r, true);
                return;
            }
        }
        // Not fatal: the test goes on with whatever row was selected before, so a wrong deletion
        // afterwards may be a consequence of this failure.
        ADD_FAILURE() << "no row";
    }

    // The progress dialog is left to close itself.
    void watchProgress()
    {
        // Has to be queued before the command that opens the dialog, since that command does not
        // return until the dialog is gone.
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(15000);
            // Processing messages lets the dialog's work go on until it sets its own result. The
            // limit of 15 seconds keeps a dialog that never finishes from holding this loop
            // forever.
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    // One view serves every form a test opens, so a month set between two withScreen calls decides
    // what the second one lists.
    TZLRyoyohiSeikyuKanriView view;
    ui::ScriptedModalService modal;
    // Declared after modal because members are destroyed in reverse order: the scope ends while
    // the service it refers to still exists.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(TargetListTest, TheHostStartsTheModuleOnTheTargetListAndOnlyFormsZeroAndOneExist)
{
    // Loads the built library and calls its exported functions, so the exports themselves are
    // tested and not just the classes linked into this program.
    os::SharedLibrary module(QStringLiteral(NURSINGCLAIMS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    const struct {
        int index;
        const char* form;
        const char* data;
    } cases[] = {{0, "TfrmSeikyuTaisyosyaList", "TZLRyoyohiSeikyuKanriView"},
                 {1, "TfrmRyoyohiSeikyuEntry", "TZLRyoyohiSeikyuKanri"},
                 {2, nullptr, nullptr},
                 {-1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Both outputs start with real values. For indexes 2 and -1 the function must clear them
        // itself; with null to begin with, a function that did nothing would pass.
        const QMetaObject* form = &TfrmZXBase::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZLRyoyohiSeikyuKanri>();
        formClass(c.index, &form, &data);
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
        } else {
            ASSERT_NE(form, nullptr);
            EXPECT_STREQ(form->className(), c.form);
            EXPECT_EQ(data.ClassName(), QString::fromLatin1(c.data));
        }
    }
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shownClass;
    // The form is created inside run, so the test knows it only by its class name. Setting the
    // result closes it and lets run return.
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(shownClass, QStringLiteral("TfrmSeikyuTaisyosyaList"));
}

TEST_P(TargetListTest, TheAddingCommandShowsTheAddingDialogOfTheModulesFormTable)
{
    // The dialog is shown by class: a table without it would make the command do nothing.
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        QString shownClass;
        // Queued before the click, because click returns only after the dialog has closed. If no
        // dialog appears, shownClass stays empty and the comparison below fails.
        modal.queueAction([&](ui::Form& dialog) {
            shownClass = QString::fromLatin1(dialog.metaObject()->className());
            dialog.setModalResult(ui::mrCancel);
        });
        form.btnAddHenreiMiokuri->click();
        EXPECT_EQ(shownClass, QStringLiteral("TfrmAddMeisaisyo"));
    });
}

// The office combo offers the own visit-nursing offices that the host's current project
// serves, not every one of the installation.
TEST_P(TargetListTest, TheOfficesOfferedAreThoseOfTheCurrentProject)
{
    // A second own office, 11, whose organisation is 72. It differs from office 10 only in
    // belonging to another organisation, which is what the project's list restricts.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                            "values (11, '4012345679', '白雲事業所', '1')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, サービス機関名) "
                            "values (72, 11, 4910, '白雲訪問看護ステーション')"));
    // Opens a new form on each call, so the combo is filled under the project settings in force at
    // that moment.
    const auto offered = [&] {
        QStringList names;
        withScreen([&](TfrmSeikyuTaisyosyaList& form) {
            for (int index = 0; index < form.cboJigyosyo->ItemCount(); ++index)
                names << form.cboJigyosyo->ItemText(index);
        });
        return names;
    };
    // A project serving no organisation of its own restricts nothing.
    host.context().inUnyoGroupID = 1;
    host.context().inUnyoProjectID = 2;
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("4012345678 青空事業所"), QStringLiteral("4012345679 白雲事業所")}));
    // With 71 in the project's list, office 10 stays because it owns that organisation, and office
    // 11, which has only 72, drops out.
    project->KikanList()->Add(QStringLiteral("71"));
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("4012345678 青空事業所")}));
}

TEST_P(TargetListTest, TheFirstTabListsTheMonthsClaimsWithTheirInsuranceAndStatus)
{
    TZLIryoHokensya insurer;
    // The same ID that store gives every claim by default; through it the list finds the insurer's
    // name.
    insurer.HokensyaID->SetNumber(5);
    insurer.HokensyaCD->SetNumber(1234567);
    insurer.HokensyaName->SetText(QStringLiteral("協会けんぽ"));
    ASSERT_TRUE(inTransaction([&] { return insurer.SaveToDB(); }));
    // Late claim: kind 2 is listed as 月遅れ. Insurance type 2 shows 国保, family code 3 shows 家族 and
    // the patient billing flag 1 shows しない.
    store(kA, 2, 0, 202405, [](TZLRyoyohiSeikyuKanri& c) { c.RiyosyaSeikyuUmu->SetText(QStringLiteral("1")); });
    // The other codes: kind 1 leaves its column empty, result 1 shows 見送り, insurance type 3 shows
    // 公費, family code 2 shows ６歳 and the billing flag 2 shows する. The fill runs after the
    // defaults, so the insurer ID 5 is replaced.
    store(kB, 1, 1, 202405, [](TZLRyoyohiSeikyuKanri& c) {
        c.HokensyaID->SetNumber(TZLRyoyohiSeikyuKanri::NoHokensyaID);
        c.HokenSyurui1->SetText(QStringLiteral("3"));
        c.HonninKazokuKbn->SetText(QStringLiteral("2"));
        c.RiyosyaSeikyuUmu->SetText(QStringLiteral("2"));
    });
    store(kB, 3, 2, 202404);  // another claim month
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        EXPECT_EQ(form.sdgList->Grid().Cells(7, 0), QStringLiteral("再請求\r\n月遅れ"));
        EXPECT_EQ(listed(form), (QStringList{"相川 一|令06.04|01234567 協会けんぽ|国保|単独|家族|月遅れ|-|しない",
                                           // Without an insurer the number is left out, a known number's name not.
                                           "井上 二|令06.04| 協会けんぽ|公費|単独|６歳||見送り|する"}));
        // Set-up left the stored layout empty, and without a layout just the two standard tabs are
        // shown.
        EXPECT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "TabSheet2"}));
        QDir().mkpath(kShots);
        form.resize(985, 697);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/target-list.png")));
    });
}

TEST_P(TargetListTest, ThePrefectureLayoutChoosesTheTabsAndIsKeptAcrossARestart)
{
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        // Of the layouts chosen in this test only 40 adds the welfare tab; the page in front stays
        // the first one.
        chooseLayout(form, QStringLiteral("40:福岡県"));
        EXPECT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "TabSheet2", "tsFukuRece"}));
        EXPECT_EQ(form.ZXPageControl1->currentIndex(), 0);
    });
    // What is stored is the code before the colon of the caption, not the whole text.
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup")), QStringLiteral("40"));
    // A new form stands for the restart: it can know the layout only from the stored setting.
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        EXPECT_EQ(form.cboSeikyusyoSort->GetComboBox()->currentText(), QStringLiteral("40:福岡県"));
        EXPECT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "TabSheet2", "tsFukuRece"}));
        form.ZXPageControl1->setCurrentWidget(form.tsFukuRece);
        form.resize(985, 697);
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/welfare-tab.png")));
        // Changing to 43 while the welfare tab is in front must take that tab away again.
        chooseLayout(form, QStringLiteral("43:熊本県"));
        EXPECT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "TabSheet2"}));
    });
    // A registered group hides the standard claim forms.
    TZLKangoReport report;
    // Two GUIDs: one identifies the report, the other the group it belongs to. The group's GUID is
    // what the layout setting stores.
    report.ReportGUID->NewGUID();
    report.ReportGroupGUID->NewGUID();
    report.ReportGroupName->SetText(QStringLiteral("東京都の帳票"));
    report.ReportGroupNameRyaku->SetText(QStringLiteral("東京"));
    report.TodofukenNum->SetText(QStringLiteral("13"));
    report.KangoReportName->SetText(QStringLiteral("請求書"));
    ASSERT_TRUE(inTransaction([&] { return report.SaveToDB(); }));
    // The setting holds either a two-digit prefecture code or a registered group's GUID in braces,
    // so the form of the value tells them apart.
    ASSERT_TRUE(report.ReportGroupGUID->Text().startsWith(QLatin1Char('{')));
    // The combo lists a registered group under its short name, 東京, not under 東京都の帳票.
    withScreen([&](TfrmSeikyuTaisyosyaList& form) { chooseLayout(form, QStringLiteral("東京")); });
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup")),
              report.ReportGroupGUID->Text());
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        // TabSheet2 gives way to the registered-template tab, while the list of claims on the
        // first tab stays.
        EXPECT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "tsSeikyusyoNew"}));
        form.ZXPageControl1->setCurrentWidget(form.tsSeikyusyoNew);
        form.resize(985, 697);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/registered-tab.png")));
    });
}

// The registered-template tab on a database made from the schema: besides the group's
// reports it lists one social-insurance claim form per representative insurer of the
// month's claims, read from the schema's claims summary view.
TEST_P(TargetListTest, TheRegisteredTabListsAClaimFormPerRepresentativeInsurer)
{
    // Insurer 5 has its own number 1234567 and a separate one for claims, 1130012. The claim form
    // must appear under the second, written with eight digits as 01130012.
    host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号) "
                            "values (5, '協会けんぽ', 1234567, 1130012)"));
    // Returns a fill function for store. It captures by value because it outlives this call; the
    // copied pointers stay valid since the callers pass string literals.
    const auto insured = [](const char* kind, int insurerID, const char* number) {
        return [=](TZLRyoyohiSeikyuKanri& claim) {
            claim.HokenSyurui1->SetText(QString::fromLatin1(kind));
            claim.HokensyaID->SetNumber(insurerID);
            claim.HokensyaNo->SetText(QString::fromLatin1(number));
        };
    };
    store(kA, 1, 0, 202405, insured("1", 5, "01234567"));
    // Insurer 8 is not among the master rows added here, and the form is expected under the
    // claim's own number, 06139014. Type 3 therefore counts towards the social-insurance forms
    // when the number is of that kind.
    store(kB, 1, 0, 202405, insured("3", 8, "06139014"));
    // National health insurance, type 2: it must not produce a social-insurance form.
    store(kB, 1, 0, 202405, insured("2", 9, "39131015"));
    // A social-insurance claim, but of April, so it must not appear in May's list.
    store(kA, 1, 0, 202404, insured("1", 8, "00138016"));
    TZLKangoReport report;
    report.ReportGUID->NewGUID();
    report.ReportGroupGUID->NewGUID();
    report.ReportGroupName->SetText(QStringLiteral("東京都の帳票"));
    report.ReportGroupNameRyaku->SetText(QStringLiteral("東京"));
    report.TodofukenNum->SetText(QStringLiteral("13"));
    report.KangoReportName->SetText(QStringLiteral("請求書"));
    ASSERT_TRUE(inTransaction([&] { return report.SaveToDB(); }));
    // Stored before the form is opened, so the form starts on the registered group without a
    // choice in the combo.
    os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), report.ReportGroupGUID->Text());
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        ASSERT_EQ(visibleTabs(form), (QStringList{"TabSheet1", "tsSeikyusyoNew"}));
        form.ZXPageControl1->setCurrentWidget(form.tsSeikyusyoNew);
        QStringList insurers;
        for (int r = 1; r <= form.sdgSeikyusyoNew->RowObjectCount(); ++r) {
            const auto* exec = zx::zx_cast<TZLKangoReportExec>(form.sdgSeikyusyoNew->GetRowObject(r));
            ASSERT_NE(exec, nullptr);
            // The group's own report, 請求書, must not turn up among these rows; each one is a
            // social-insurance claim form.
            EXPECT_EQ(form.sdgSeikyusyoNew->Grid().Cells(1, r), QStringLiteral("社保請求書"));
            insurers << exec->V_DaihyoHokensyaNum->Text();
        }
        // Sorted so that the check does not depend on the order in which the rows were read.
        insurers.sort();
        EXPECT_EQ(insurers, (QStringList{QStringLiteral("01130012"), QStringLiteral("06139014")}));
    });
    // Correct rows are not enough: the form must also have opened and filled its tabs without
    // showing an error.
    for (const ui::Message& message : host.messages().messages())
        EXPECT_NE(message.kind, ui::MessageKind::Error) << message.text.toStdString();
}

TEST_P(TargetListTest, DeletingFromTheGridGuardsClaimedClaimsAndRestoresSources)
{
    // A returned claim of April re-claimed in May, and a deferred one claimed late.
    auto returned = store(kA, 1, 2, 202404);
    // The four claims form two pairs, an April source and the May claim that followed it. Saving
    // them first gives the May claims the numbers that the links below need.
    auto reclaim = store(kA, 3, 0, 202405);
    auto deferred = store(kB, 1, 1, 202404);
    auto late = store(kB, 2, 0, 202405);
    for (auto* pair : {&returned, &deferred}) {
        TZLRyoyohiSeikyuKanri& source = **pair;
        // The loop runs over the addresses of the two sources, so comparing addresses tells which
        // May claim belongs to the source in hand.
        const TZLRyoyohiSeikyuKanri& again = pair == &returned ? *reclaim : *late;
        // A link consists of claim month, office and claim number. All three are set before the
        // source is saved again.
        source.SaiSeikyuSaki_SeikyuNentuki->SetDate(monthOf(202405));
        source.SaiSeikyuSaki_JigyosyoID->SetNumber(kOffice);
        source.SaiSeikyuSaki_SeikyuNo->Assign(again.SeikyuNo);
        ASSERT_TRUE(inTransaction([&] { return source.SaveToDB(); }));
    }
    // The sources are listed under April, so the guard is tried there before the view moves on to
    // May.
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202404));
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        selectRow(form, kA, 1);
        form.sdgList->BtnClick(mbDel);
        // Refused because the claim has a link to its re-claim. No answer was queued, and all four
        // rows are still there.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("再請求済みの為削除できません"));
        EXPECT_EQ(rows(kBasicTable), 4);
    });
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        for (const QString& recipient : {kA, kB}) {
            // The kind follows the pair: the re-claim of the first recipient is kind 3, the late
            // claim of the second is kind 2.
            selectRow(form, recipient, recipient == kA ? 3 : 2);
            // Each deletion from the grid asks for itself, so an answer is queued for every pass.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.sdgList->BtnClick(mbDel);
        }
        EXPECT_EQ(form.sdgList->RowObjectCount(), 0);
    });
    // The two May claims are gone and the two April sources remain. With one row left per
    // recipient, the queries below need no month.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("2"));
    // The re-claim's source is no longer returned; the late claim's stays deferred.
    EXPECT_EQ(host.scalar(QStringLiteral("select coalesce(請求結果, 0) from ") + kBasicTable +
                          QStringLiteral(" where 利用者ID = '") + kA + QLatin1Char('\'')),
              QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 請求結果 from ") + kBasicTable + QStringLiteral(" where 利用者ID = '") + kB +
                          QLatin1Char('\'')),
              QStringLiteral("1"));
    // Both sources have lost their link, so they count as not claimed again and could be chosen
    // once more.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable +
                          QStringLiteral(" where 再請求先請求NO is not null")),
              QStringLiteral("0"));
}

TEST_P(TargetListTest, DeletingTickedClaimsPassesOverClaimedOnesAndRollsBackOnlyTheFailingClaim)
{
    auto first = store(kA, 1, 0);
    // A May claim that has been claimed again in June. The link alone marks it; no June claim is
    // stored.
    auto claimed = store(kB, 1, 1, 202405, [](TZLRyoyohiSeikyuKanri& c) {
        c.SaiSeikyuSaki_SeikyuNentuki->SetDate(monthOf(202406));
        c.SaiSeikyuSaki_JigyosyoID->SetNumber(kOffice);
        c.SaiSeikyuSaki_SeikyuNo->SetNumber(1);
    });
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        tick(form, {kA, kB});
        // One question covers the whole run, however many claims are ticked.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // The progress dialog opens inside the command, so its watcher is queued just before.
        watchProgress();
        // Code 3 of the processing menu deletes the ticked claims; code 1 in other tests adds a
        // month.
        form.runSelCtrl->ZXRunByCode(QStringLiteral("3"));
    });
    EXPECT_EQ(rows(kBasicTable, QStringLiteral("利用者ID = '") + kA + QLatin1Char('\'')), 0);
    EXPECT_EQ(rows(kBasicTable, QStringLiteral("利用者ID = '") + kB + QLatin1Char('\'')), 1) << "claimed again: kept";
}

TEST_P(TargetListTest, EachTickedDeletionIsItsOwnUnitOfWorkWithItsSource)
{
    // Two re-claims of May, each with its returned April source.
    const auto reclaims = [&] {
        // A function, because every failure point needs the same starting state: for each
        // recipient an April source with result 2, linked to a May re-claim.
        for (const QString& recipient : {kA, kB}) {
            auto source = store(recipient, 1, 2, 202404);
            auto again = store(recipient, 3, 0, 202405);
            source->SaiSeikyuSaki_SeikyuNentuki->SetDate(monthOf(202405));
            source->SaiSeikyuSaki_JigyosyoID->SetNumber(kOffice);
            source->SaiSeikyuSaki_SeikyuNo->Assign(again->SeikyuNo);
            EXPECT_TRUE(inTransaction([&] { return source->SaveToDB(); }));
        }
    };
    reclaims();
    // Per recipient: whether the May claim is there, and whether the April one is
    // still linked; a claim and its source's link go together.
    const auto consistent = [&](const QString& recipient) {
        const QString of = QStringLiteral(" where 利用者ID = '") + recipient + QLatin1Char('\'');
        const int may = host.scalar(QStringLiteral("select count(*) from ") + kBasicTable + of + QStringLiteral(" and 請求年月 = 202405")).toInt();
        const int linked = host.scalar(QStringLiteral("select count(*) from ") + kBasicTable + of +
                                       QStringLiteral(" and 請求年月 = 202404 and 再請求先請求NO is not null and 請求結果 = 2"))
                               .toInt();
        // Both counts are 1 before a deletion and 0 after it. A May claim deleted without
        // releasing its source gives 0 against 1, and a source released too early gives 1 against
        // 0.
        return may == linked;
    };
    int stopped = 0;
    // Moves the failure one statement further on each pass, so every statement of the run fails
    // once. The loop ends at the first pass in which no failure happened.
    for (qint64 statement = 1;; ++statement) {
        SCOPED_TRACE(statement);
        bool fired = false;
        withScreen([&](TfrmSeikyuTaisyosyaList& form) {
            tick(form, {kA, kB});
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            watchProgress();
            // Armed after the list is loaded and the rows are ticked, so the statements of opening
            // the form are not counted. It is gone again at the end of the action.
            db::testing::FaultInjector fault(host.database(), statement);
            form.runSelCtrl->ZXRunByCode(QStringLiteral("3"));
            // Read here because the injector does not outlive this action.
            fired = fault.fired();
        });
        EXPECT_TRUE(consistent(kA));
        EXPECT_TRUE(consistent(kB));
        // The number has passed the last statement of the run, so this run was complete. The loop
        // stops before the data is rebuilt, which leaves its result for the last check below.
        if (!fired)
            break;
        // May claims left over show that the failure stopped the run before both were deleted.
        if (rows(kBasicTable, QStringLiteral("請求年月 = 202405")) > 0)
            ++stopped;
        // Back to the two re-claims for the next failure point.
        host.run(QStringLiteral("delete from ") + kBasicTable);
        reclaims();
    }
    // Guards the loop itself: if failures hardly reached the deletions, the consistency checks
    // above would pass without having proved much.
    EXPECT_GT(stopped, 4) << "failures in either claim's deletion stop the run";
    EXPECT_EQ(rows(kBasicTable, QStringLiteral("請求年月 = 202405")), 0) << "without a failure both go";
}

TEST_P(TargetListTest, AddingAMonthWhoseBuildFailsSaysWhyAndAddsNothing)
{
    // A visit on 3 April 2024, which makes the recipient a target for the claims of May. It names
    // organisation 7, not the 71 that set-up registered.
    host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                            "サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 実施状況) values ('%1', "
                            "to_date('2024/04/03','yyyy/mm/dd'), 4910, 1, 900, 1, 7, %2, '8', '2')")
                 .arg(kA)
                 .arg(kOffice));
    TZLIryoHokenJyoho hoken;
    eventKeyOf(*hoken.ZXOpenKey(), 20, kA);
    hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
    // Event and validity both start on 1 January 2024, so the record covers the April visit.
    hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 1, 1));
    hoken.TekiyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    hoken.HokenSyurui1->SetText(QStringLiteral("1"));
    hoken.HokenSyurui2->SetText(QStringLiteral("1"));
    hoken.HokensyaNum->SetNumber(1234);
    ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    // The probe shows that April really has one recipient to claim. Without it, an empty month
    // would also leave no rows and the test could pass for the wrong reason.
    TZLRyoyohiSeikyuKanriView probe;
    probe.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    probe.CJigyosyoID->SetNumber(kOffice);
    probe.CTaisyonentuki->SetDate(monthOf(202404));
    ASSERT_TRUE(probe.LoadTaisyosyaList());
    ASSERT_EQ(probe.RyoyohiSeikyuKanriTaisyosyaList->Count(), 1);
    // The same precaution for the insurance record: one is found for April, so its absence cannot
    // be why nothing is added.
    TZLRiyosyaIryoHokenInfo records;
    records.ZXOpenKey()->ZXRiyosyaID()->SetText(kA);
    ASSERT_TRUE(records.LoadForMonth(ymd(2024, 4, 1), ymd(2024, 4, 30)));
    ASSERT_EQ(records.RiyosyaIryoHokenList->Count(), 1);
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        // Answers the question whether to import the month.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchProgress();
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
    });
    const auto& shown = host.messages().messages();
    EXPECT_EQ(view.CJigyosyoID->Number(), kOffice) << "the office combo keeps the office";
    // Exactly the question and the reason. One message fewer would mean a silent failure, one more
    // a second report of it.
    ASSERT_EQ(shown.size(), 2U);
    // The month named is the service month, April of Reiwa 6 (2018 + 6 = 2024), while the list is
    // on the claim month May.
    EXPECT_EQ(shown.front().text, QStringLiteral("令和6年4月の療養費請求管理を実績より取込みます。\r\nよろしいですか？"));
    EXPECT_EQ(shown.back().text, QStringLiteral("事業所に訪問看護の機関が登録されていません")) << "the build says why";
    EXPECT_EQ(rows(kBasicTable), 0);
}

TEST_P(TargetListTest, AddingAMonthClaimsEachRecipientOnceAndNamesThoseWithoutAnInsuranceRecord)
{
    // 相川 is visited under two resources (two rows of the month's targets) and has an
    // insurance record; 井上 is visited and has none.
    const auto visit = [&](const QString& recipient, int day, int resource) {
        // The arguments fill %1 to %4 in order. The day is padded to two digits, so 3 becomes
        // 2024/04/03.
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                "開始時間枝番, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 実施状況) values ('%1', "
                                "to_date('2024/04/%2','yyyy/mm/dd'), %3, 1, 900, 1, 71, %4, '8', '2')")
                     .arg(recipient)
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(resource)
                     .arg(kOffice));
    };
    visit(kA, 3, 4910);
    // Another resource for the same recipient gives a second target row, which must not lead to a
    // second claim.
    visit(kA, 5, 4911);
    visit(kB, 4, 4910);
    TZLIryoHokenJyoho hoken;
    eventKeyOf(*hoken.ZXOpenKey(), 20, kA);
    hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
    hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 1, 1));
    hoken.TekiyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    hoken.HokenSyurui1->SetText(QStringLiteral("1"));
    hoken.HokenSyurui2->SetText(QStringLiteral("1"));
    hoken.HokensyaNum->SetNumber(1234);
    ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    int builds = 0;
    // The run's inserts are held back, and its new claim, numbered under the numbering
    // row's lock, claims no key in the exclusive-control table.
    bool held = false;
    QStringList statements;
    // The hook refers to the local list, so it has to be removed before the test ends.
    host.database().setStatementHook([&statements](const QString& sql) { statements << sql; });
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        // The build stands in for the claim core's: the record's insurance, then a save.
        form.SetDesk(std::make_unique<nursingclaims::TClaimDesk>(
            [&](TZLRyoyohiSeikyuKanri& claim, const TZLIryoHokenJyoho& record) {
                // Counting the calls tells a recipient built once from one built twice and saved
                // over.
                ++builds;
                claim.TakeIryoHoken(record, record.ZXOpenKey()->ZXEventID()->Number(),
                                    record.ZXOpenKey()->ZXEventDate()->Date());
                // Asked during the build, as this is when the run's write-behind has to be in
                // force; after the command it could no longer be seen.
                held = db::WriteBehind::of(host.database()) != nullptr;
                return claim.SaveToDB();
            }));
        // Clears what opening the form may have shown, so the count below covers just this run.
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchProgress();
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
        EXPECT_EQ(listed(form).size(), 1) << listed(form).join(u'\n').toStdString();
    });
    // Taken off before the checks, so their own queries do not join the recorded statements.
    host.database().setStatementHook({});
    EXPECT_EQ(builds, 1) << "a recipient listed twice is claimed once";
    EXPECT_EQ(rows(kBasicTable), 1);
    EXPECT_TRUE(held);
    EXPECT_FALSE(std::any_of(statements.begin(), statements.end(), [](const QString& sql) {
        return sql.startsWith(QStringLiteral("delete from BASIC.ＺＸ汎用排他制御"));
    })) << statements.join(u'\n').toStdString();
    const auto& shown = host.messages().messages();
    // The question and one closing message. The second recipient is passed over and named there,
    // and the run does not stop at it.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.back().text, QStringLiteral("次の利用者は提供年月の医療保険情報が登録されていない為、\r\n"
                                                "療養費請求管理を追加していません。\r\n"
                                                "\r\n  井上 二様"));
}

// 新規 as a person would: the entry opens on the list's month, the recipient is chosen
// from the selector's menu, the public-expense totals are typed, and the claim saved is
// listed and read back as typed.
TEST_P(TargetListTest, AClaimEnteredByHandTakesTheListsMonthTheChosenRecipientAndTheTypedTotals)
{
    // The ID is padded with asterisks. The name field shows it without them, as [0000000077], but
    // the saved claim must keep the full form.
    const QString chosen = QStringLiteral("0000000077*****");
    addRecipient(chosen, QStringLiteral("宇野"), QStringLiteral("七"), QStringLiteral("ｳﾉ"), QStringLiteral("ﾅﾅ"));
    // The organisation the person is working for; the usage history below places the recipient in
    // the same one.
    host.context().inKikanCD = 71;
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) "
                            "values ('%1', 71, to_date('2000/01/01', 'yyyy/mm/dd'))")
                 .arg(chosen));
    TZLIryoHokenJyoho hoken;
    // Event number 30 is looked for in the saved claim at the end, which shows that the claim
    // refers to this record.
    eventKeyOf(*hoken.ZXOpenKey(), 30, chosen);
    hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
    hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 1, 1));
    hoken.TekiyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    hoken.HokenSyurui1->SetText(QStringLiteral("2"));
    hoken.HokensyaNum->SetNumber(1234);
    ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    // As the module start-up does: the recipient field reads its name through the host.
    HostCoreServices services;
    // Declared after services, so the installation is withdrawn before the object it points to is
    // destroyed.
    zx::ScopedCoreServices servicesInstalled{services};
    // Codes start at 1 and item indexes at 0, so code 2 selects index 1. The change is then
    // reported by hand, after the index is set, so that it carries the new data.
    const auto choose = [](TZXRadioGroupEditA& group, const QString& code) {
        group.SetItemIndex(code.toInt() - 1);
        group.DoZXChange(&group, group.GetData());
    };
    // The checks of the entry form sit in a queued action; if the window never opened they would
    // be skipped without a failure. The flag makes that visible.
    bool opened = false;
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        // Queued before the new button is pressed, since the press returns only once the entry
        // window has closed.
        modal.queueAction([&](ui::Form& window) {
            auto* entry = dynamic_cast<TfrmRyoyohiSeikyuEntry*>(&window);
            ASSERT_NE(entry, nullptr);
            opened = true;
            auto* typed = zx::zx_cast<TZLRyoyohiSeikyuKanri>(entry->ZXTarget);
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405) << "the list's claim month";
            EXPECT_EQ(typed->TaisyoNentuki->AsYYYYMM(), 202404) << "the month before it";
            EXPECT_TRUE(entry->btnRiyosyaSel->NameEdit()->text().isEmpty());
            ASSERT_TRUE(entry->btnRiyosyaSel->BuildMenu());
            QAction* pick = nullptr;
            // The menu has three levels: kana row, first kana, person. The reading ｳﾉ is thus
            // found under あ行, then う. A missing level leaves pick null.
            for (QAction* row : entry->btnRiyosyaSel->Menu()->actions())
                if (row->text() == QStringLiteral("あ行") && row->menu() != nullptr)
                    for (QAction* kana : row->menu()->actions())
                        if (kana->text() == QStringLiteral("う") && kana->menu() != nullptr)
                            for (QAction* person : kana->menu()->actions())
                                if (person->text() == QStringLiteral("宇野 七"))
                                    pick = person;
            ASSERT_NE(pick, nullptr) << "the recipient is offered under the first kana of the reading";
            pick->trigger();
            EXPECT_EQ(entry->btnRiyosyaSel->NameEdit()->text(), QStringLiteral("宇野 七　 [0000000077]"));
            // Choosing the recipient brings in the insurer number 1234, written with eight digits.
            EXPECT_EQ(typed->HokensyaNo->Text(), QStringLiteral("00001234")) << "the recipient's insurance record";
            choose(*entry->rdoHokenSyurui1, QStringLiteral("2"));
            choose(*entry->rdoHokenSyurui2, QStringLiteral("1"));
            choose(*entry->rdoHonninKazokuKbn, QStringLiteral("3"));
            entry->edtJituNissu_Hoken->Edit()->setText(QStringLiteral("5"));
            entry->edtJituNissu_Kohi1->Edit()->setText(QStringLiteral("4"));
            entry->edtJituNissu_Kohi2->Edit()->setText(QStringLiteral("2"));
            entry->edtFutan_Kohi1->Edit()->setText(QStringLiteral("1200"));
            entry->edtFutan_Kohi2->Edit()->setText(QStringLiteral("300"));
            host.messages().clear();
            // Saving asks for confirmation once.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            entry->btnSaveClick();
            // On failure the last message shown is printed, as it tells why the save was refused.
            EXPECT_TRUE(entry->ZXIsSaveExec) << host.messages().lastMessage().text.toStdString();
            window.setModalResult(ui::mrOk);
        });
        form.sdgList->BtnClick(mbNew);
        // The list is read right after the entry window closed, with no reload by the test: the
        // command itself must have added the saved claim.
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("宇野 七|令06.04|00001234|国保|単独|家族||-|-")});
    });
    ASSERT_TRUE(opened);
    // A separate view reads from the database, so the checks below cannot be met by values still
    // held in the form.
    TZLRyoyohiSeikyuKanriView stored;
    stored.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    stored.CJigyosyoID->SetNumber(kOffice);
    ASSERT_TRUE(stored.LoadFromDB());
    ASSERT_EQ(stored.RyoyohiSeikyuKanriList->Count(), 1);
    TZLRyoyohiSeikyuKanri& back = *stored.Seikyu(0);
    // The claim found through the list is loaded again on its own before its typed totals are
    // compared.
    ASSERT_TRUE(back.LoadFromDB());
    EXPECT_EQ(back.ZXOpenKey()->ZXRiyosyaID()->Text(), chosen);
    EXPECT_EQ(back.TaisyoNentuki->AsYYYYMM(), 202404);
    EXPECT_EQ(back.IryoHknEventID->Number(), 30);
    EXPECT_EQ(back.JituNissu_Hoken->Number(), 5);
    EXPECT_EQ(back.JituNissu_Kohi1->Number(), 4);
    EXPECT_EQ(back.JituNissu_Kohi2->Number(), 2);
    EXPECT_EQ(back.Gokei_Kohi1FutanKingaku->Number(), 1200);
    EXPECT_EQ(back.Gokei_Kohi2FutanKingaku->Number(), 300);
}

TEST_P(TargetListTest, ChosenEarlierClaimsAreClaimedAgainEachWithItsSource)
{
    // The deferred claim has the billing flag 2, する. Its new claim is expected with しない, so the
    // flag is not simply carried over.
    auto deferred = store(kA, 1, 1, 202404, [](TZLRyoyohiSeikyuKanri& c) { c.RiyosyaSeikyuUmu->SetText(QStringLiteral("2")); });
    auto plain = store(kB, 1, 0, 202404);
    TZLRyoyohiSeikyuKanriView chosen;
    chosen.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    chosen.CJigyosyoID->SetNumber(kOffice);
    // Fills the chosen list with copies; the key is taken over by a call of its own, so the copies
    // can lead back to their sources.
    for (const auto* source : {deferred.get(), plain.get()}) {
        auto& copy = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(chosen.RyoyohiSeikyuKanriList->ZXAdd());
        copy.Assign(source);
        copy.OpenKeyAssign(source->ZXOpenKey());
    }
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        watchProgress();
        form.AddChosenClaims(chosen, false);
        // The source decides the kind: a deferred claim becomes a late one, a plain claim a
        // re-claim. The service month stays that of the source, March, because the April claims
        // were stored for 202404 - 1.
        EXPECT_EQ(listed(form), (QStringList{"相川 一|令06.03|01234567|国保|単独|家族|月遅れ|-|しない",
                                             "井上 二|令06.03|01234567|国保|単独|家族|再請求|-|-"}));
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select 請求結果 from ") + kBasicTable +
                          QStringLiteral(" where 請求年月 = 202404 and 利用者ID = '") + kB + QLatin1Char('\'')),
              QStringLiteral("2"))
        << "the plain claim is returned";
    // Deferred or plain, each source is linked to its new claim.
    EXPECT_EQ(rows(kBasicTable, QStringLiteral("請求年月 = 202404 and 再請求先請求NO is not null")), 2);
}

// The commands wait, the screen locked and nothing asked, while the host is still
// loading the calculation masters.
TEST_P(TargetListTest, TheCommandsWaitForTheHostsCalculationMastersWithTheScreenLocked)
{
    auto claim = store(kA, 1, 0);
    TMasterLoader loader;
    loader.Loading = true;
    // The context holds only a pointer to this local object, so it is set back to null before the
    // test ends.
    host.context().clMasterLoader = &loader;
    bool lockedWhileLoading = false;
    // Starts at -1 so that the 0 expected below can come only from the timer having run.
    int askedWhileLoading = -1;
    withScreen([&](TfrmSeikyuTaisyosyaList& form) {
        tick(form, {kA});
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        // The timer can fire only while the waiting command processes events. It notes the state
        // of the screen and then ends the loading, which lets the command go on.
        QTimer::singleShot(100, [&] {
            lockedWhileLoading = !form.ZXPageControl1->isEnabled();
            askedWhileLoading = static_cast<int>(host.messages().messages().size());
            loader.Loading = false;
        });
        // Blocks until loading has ended and the question has been answered No, so the checks
        // after it see the finished command.
        form.runSelCtrl->ZXRunByCode(QStringLiteral("3"));
        EXPECT_TRUE(form.ZXPageControl1->isEnabled()) << "unlocked once the masters are there";
    });
    host.context().clMasterLoader = nullptr;
    EXPECT_TRUE(lockedWhileLoading);
    EXPECT_EQ(askedWhileLoading, 0) << "nothing is asked while the masters load";
    // Once the masters are there the question does come: the command was held back, not dropped.
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
        QStringLiteral("選択されている利用者の療養費請求管理のデータを削除します。")));
    EXPECT_EQ(rows(kBasicTable), 1) << "answered No: nothing deleted";
}

// Creates one run of every test per engine and names it after the engine. Without it the
// parameterised tests above would have nothing to run on.
INSTANTIATE_TEST_SUITE_P(Engines, TargetListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
