// The record II settings dialog driven offscreen: the XML files written and read back
// to the same settings, a file of another settings class refused, option "1" switching
// to the new layout, an environment in use opening read-only, the entry list by format
// and the kinds each format offers; a picture of each layout's panel.

#include "modules/nursing/nursingrecords/nursingrecordsD02.h"
#include "modules/nursing/nursingrecords/nursingrecordsD07.h"

#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace recordstest;

// Pictures of both layouts go to this folder. The option "1" test creates it before its first save
// and saves its second picture there later on.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nrec67b"));

// Every TEST_P below runs once for each database engine. The fixture owns the module runtime and
// the scripted modal service. withDialog keys an environment, shows the dialog on it and runs the
// test's checks while the dialog is open.
class SettingsDialogTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    void SetUp() override
    {
        RecordFormsHost::SetUp();
        // A skip raised in the base set-up only leaves that function, so without this return the
        // insert below would still run for a skipped engine.
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // Classification 1 under group 1 and project 2 is the one the tests choose by its name,
        // and the first test stores its ID in the vital sign settings.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) "
                                "values (1, 2, 1, 'バイタル', 1)"));
    }

    void TearDown() override
    {
        // The shared pointer is cleared before the runtime is destroyed, so it never refers to a
        // dead object. After a skipped set-up the runtime is still null and the reset does
        // nothing.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordFormsHost::TearDown();
    }

    // Gives the key group 1, project 2, duty 3 and version 1. The event record inserted in the
    // read-only test carries the same four numbers, and that match is what puts the environment in
    // use.
    static void keyed(TZBRiyosyaDataEnv& AEnv)
    {
        TZXOpenKey& key = *AEnv.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
    }

    // Shows the dialog on AEnv with AStrings as its options and cancels it after AAction. The
    // version in the key is always set back to 1 here, so a test that needs another version has to
    // build the form itself.
    void withDialog(TZBRiyosyaDataEnv& AEnv, const QStringList& AStrings,
                    const std::function<void(TfrmKangoKiroku2Env&)>& AAction)
    {
        keyed(AEnv);
        TZXShowParam param;
        param.ParamStrings = AStrings;
        TfrmKangoKiroku2Env form;
        form.ZXTarget = &AEnv;
        form.ZXShowParam = &param;
        // The action must be queued before showModal, which runs it and returns only when the form
        // has a modal result.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            form.setModalResult(ui::mrCancel);
        });
        // The answers also have to be waiting beforehand, since showModal does not return to the
        // test between a question and the close.
        host.messages().queueAnswers({ui::MessageAnswer::No, ui::MessageAnswer::No});
        form.showModal();
    }

    // Collects the captions in column 1 from row 1 on. Row 0 is the heading, and blank rows are
    // left out, so an empty grid gives an empty list.
    static QStringList listed(TfrmKangoKiroku2Env& AForm)
    {
        QStringList rows;
        TZXStringDataGrid& grid = AForm.sdgSyubetu->Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (!grid.Cells(1, r).isEmpty())
                rows << grid.Cells(1, r);
        return rows;
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    // The scope refers to modal, so it is declared after it and is destroyed before it.
    ui::ScopedModalService modalScope{modal};
    // The XML files are written here, and the folder is removed together with the fixture.
    QTemporaryDir out;
};

// A plain TEST, as these static methods need no database. The two lists differ in kind 70 alone,
// which format "2" leaves out.
TEST(KangoKiroku2EnvKinds, ThePsychiatricFormatNeverOffersThePatientState)
{
    EXPECT_EQ(TfrmKangoKiroku2Env::KindsOfFormat(QStringLiteral("1")), QStringLiteral("40,41,42,43,44,60,70,80"));
    EXPECT_EQ(TfrmKangoKiroku2Env::KindsOfFormat(QStringLiteral("2")), QStringLiteral("40,41,42,43,44,60,80"));
    TZBRiyosyaDataSakusei entry;
    const struct {
        int kind;
        const char* caption;
    } cases[] = {{40, "入力項目1 【所見】"}, {44, "入力項目5 【所見】"}, {60, "次回予定日時"}, {70, "患者の状態"}};
    // One entry serves all cases with the same note name. Kinds 40 and 44 show it in brackets
    // after their position, kind less 39, so 44 gives 5. Kinds 60 and 70 have fixed captions that
    // ignore it.
    entry.BikoDispName->SetText(QStringLiteral("所見"));
    for (const auto& c : cases) {
        entry.KankyoSyubetuID->SetNumber(c.kind);
        EXPECT_EQ(TfrmKangoKiroku2Env::EntryCaption(entry), QString::fromUtf8(c.caption));
    }
}

TEST_P(SettingsDialogTest, SettingsSavedToXmlReadBackTheSameAndAnotherClassIsRefused)
{
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}, {rdkNursingContent, "2", {{kNaiyoFirst, 5, "清潔"}}}}, 2,
                                 [](TZBRiyosyaDataEnv& env) {
                                     // Classification and item are stored together so that the
                                     // temperature box opens with "体温" already chosen.
                                     env.ZBKiroku2NewEnv->CKBunruiID_Baital->SetNumber(1);
                                     env.ZBKiroku2NewEnv->CKKomokuID_Taion->SetNumber(kTaion);
                                     env.ZBKiroku2NewEnv->CKKomokuDispName_Taion->SetText(QStringLiteral("体温"));
                                 }));
    const QString file = out.filePath(QStringLiteral("TZBRiyosyaDataEnv.xml"));
    QString saved;
    int entries = 0;
    TZBRiyosyaDataEnv env;
    withDialog(env, {QStringLiteral("3")}, [&](TfrmKangoKiroku2Env& form) {
        EXPECT_TRUE(form.pnlNew->isVisible());
        EXPECT_EQ(form.cboTaion->currentText(), QStringLiteral("体温"));
        // The vital signs offer the items of the chosen classification only.
        QStringList offered;
        for (int i = 0; i < form.cboTaion->count(); ++i)
            offered << form.cboTaion->itemText(i);
        EXPECT_EQ(offered, QStringList({QString(), QStringLiteral("体温"), QStringLiteral("体温2"), QStringLiteral("脈拍"),
                                        QStringLiteral("排便")}));
        form.SaveXMLTo(file);
        // The text and the count are taken while the dialog is still open, right after the save,
        // so they describe the same state as the file.
        saved = env.SaveToXMLText();
        entries = env.RiyosyaDataSakuseiList->Count();
    });
    // Stops here when nothing was written, as the loading below would then prove nothing.
    ASSERT_TRUE(QFile::exists(file));

    TZBRiyosyaDataEnv other;
    withDialog(other, {QStringLiteral("1")}, [&](TfrmKangoKiroku2Env& form) {
        form.LoadXMLFrom(file);
        EXPECT_EQ(other.SaveToXMLText(), saved);
        EXPECT_EQ(other.RiyosyaDataSakuseiList->Count(), entries);
        // Two entries were stored, so this keeps the equal counts above from passing on two empty
        // lists.
        EXPECT_GE(entries, 2);
        EXPECT_EQ(other.ZBKiroku2NewEnv->CKKomokuID_Taion->Number(), kTaion);
        EXPECT_EQ(form.cboTaion->currentText(), QStringLiteral("体温"));

        // A file of another class changes nothing.
        TZBKiroku2NewEnv stranger;
        const QString strangerFile = out.filePath(QStringLiteral("other.xml"));
        stranger.SaveToXML(strangerFile);
        // Earlier messages are cleared so that the last one can only come from the load that
        // follows.
        host.messages().clear();
        form.LoadXMLFrom(strangerFile);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("クラスの型が一致しません"));
        // The text still equals the one saved at the start, so the refusal came before anything in
        // the environment was replaced.
        EXPECT_EQ(other.SaveToXMLText(), saved);
    });
}

TEST_P(SettingsDialogTest, OptionOneSwitchesToTheNewLayoutAndAnEnvironmentInUseOpensReadOnly)
{
    // Entries 40 and the next appointment belong to format "1" and entry 42 to format "2", which
    // gives the list check at the end different rows for each format.
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}, {42, "2", {}, "計画"}, {rdkNextAppointment, "1"}}, 1));
    {
        TZBRiyosyaDataEnv env;
        withDialog(env, {QStringLiteral("1")}, [&](TfrmKangoKiroku2Env& form) {
            // The environment was stored with layout 1. The option sets 2 on the target object,
            // but the dialog is cancelled, so the stored layout stays 1 and the second opening
            // shows the old panel.
            EXPECT_EQ(env.YosikiKbn->Number(), 2);
            EXPECT_TRUE(form.pnlNew->isVisible());
            EXPECT_FALSE(form.pnlOld->isVisible());
            EXPECT_FALSE(form.IsLocked());
            QDir().mkpath(kShots);
            EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/settings-new.png")));
        });
    }
    // An event record under group 1, project 2, duty 3 and version 1 is enough to lock the
    // environment with that key.
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 運用業務ID, "
                            "バージョン番号) values (1, to_date('2024/05/01','yyyy/mm/dd'), 1, 2, 3, 1)"));
    TZBRiyosyaDataEnv env;
    withDialog(env, {}, [&](TfrmKangoKiroku2Env& form) {
        EXPECT_TRUE(form.IsLocked());
        EXPECT_TRUE(form.lblMsg->isVisible());
        EXPECT_EQ(form.lblMsg->text(), QStringLiteral("※使用中のため変更できません"));
        EXPECT_FALSE(form.btnSave->isVisible());
        EXPECT_TRUE(form.pnlOld->isVisible());
        // Without a format no entry button works.
        host.messages().clear();
        // Starts false, so a true afterwards shows that the handler itself stopped the click.
        bool cancel = false;
        form.sdgSyubetuZXBtnClickBefore(cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("書式区分を選択してください"));
        // The list shows the entries of the chosen format only.
        QComboBox* format = form.cboSyosikiKbn->GetComboBox();
        for (const auto& [name, rows] : {std::pair{QStringLiteral("介護／医療"), QStringList({QStringLiteral("入力項目1 【所見】"),
                                                                                           QStringLiteral("次回予定日時")})},
                                         std::pair{QStringLiteral("医療（精神）"), QStringList({QStringLiteral("入力項目3 【計画】")})}}) {
            const int index = format->findText(name);
            // findText gives -1 for a missing name. The fatal check returns from this lambda
            // alone, so withDialog still cancels the form.
            ASSERT_GE(index, 0);
            format->setCurrentIndex(index);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the test sends it to have the list rebuilt.
            emit format->activated(index);
            EXPECT_EQ(listed(form), rows) << name.toStdString();
        }
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/settings-old.png")));
    });
}

TEST_P(SettingsDialogTest, AFurtherVitalItemComesFromTheClassificationAndIsNeverTakenTwice)
{
    ASSERT_TRUE(storeEnvironment({}, 2));
    TZBRiyosyaDataEnv env;
    withDialog(env, {QStringLiteral("3")}, [&](TfrmKangoKiroku2Env& form) {
        // The classification is chosen before the item dialog opens, because that dialog is
        // expected to offer the items of this classification.
        form.cboCKBunrui_Baital->setCurrentIndex(form.cboCKBunrui_Baital->findText(QStringLiteral("バイタル")));
        QStringList offered;
        QString refusal;
        // Choose "排便" in the item dialog and confirm; the dialog stays open when refused.
        const auto choose = [&](bool ARefused) {
            // The action runs after choose has returned, so ARefused is captured by value. The
            // other variables belong to the enclosing lambda and are still alive then.
            modal.queueAction([&, ARefused](ui::Form& AForm) {
                auto& sub = static_cast<TfrmZXSub2&>(AForm);
                offered.clear();
                for (int i = 0; i < sub.cboCKKomoku->count(); ++i)
                    offered << sub.cboCKKomoku->itemText(i);
                const int index = sub.cboCKKomoku->findText(QStringLiteral("排便"));
                sub.cboCKKomoku->setCurrentIndex(index);
                emit sub.cboCKKomoku->activated(index);
                host.messages().clear();
                sub.btnSave->click();
                if (ARefused) {
                    refusal = host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
                    // A refused save leaves the item dialog open, so it must be cancelled for the
                    // modal call to end. An accepted save closes it by itself.
                    sub.setModalResult(ui::mrCancel);
                }
            });
        };
        choose(false);
        // Opens the item dialog and returns when it is closed, so the choice has to be queued
        // first.
        form.sdgOtherKiroku->BtnClick(mbNew);
        EXPECT_EQ(offered, QStringList({QString(), QStringLiteral("体温"), QStringLiteral("体温2"), QStringLiteral("脈拍"),
                                        QStringLiteral("排便")}));
        ASSERT_EQ(env.ZBKiroku2NewEnv->CKKomokuOtherList->Count(), 1);
        EXPECT_EQ(env.ZBKiroku2NewEnv->Other(0)->DispKomokuName->Text(), QStringLiteral("排便"));
        EXPECT_EQ(form.sdgOtherKiroku->Grid().Cells(1, 1), QStringLiteral("排便"));
        // The same item again: the message appears and the list keeps its single entry.
        choose(true);
        form.sdgOtherKiroku->BtnClick(mbNew);
        EXPECT_EQ(refusal, QStringLiteral("選択された記録項目はすでに登録済みです"));
        EXPECT_EQ(env.ZBKiroku2NewEnv->CKKomokuOtherList->Count(), 1);
    });
}

TEST_P(SettingsDialogTest, OptionThreeOpensTheEarlierVersionsContentsAsTheCurrentVersion)
{
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "旧版"}}));
    {
        // Version 2 gets an entry of another kind and note name than version 1, so the caption
        // shown tells which version was read.
        TZBRiyosyaDataEnv second;
        keyed(second);
        // Replaces the version 1 that keyed has just set.
        second.ZXOpenKey()->ZXEnvVersion()->SetNumber(2);
        second.ZXOpenKey()->ZXUserID()->SetNumber(101);
        second.YosikiKbn->SetNumber(1);
        auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(second.RiyosyaDataSakuseiList->ZXAdd());
        entry.KankyoSyubetuID->SetNumber(41);
        entry.SyosikiKbn->SetText(QStringLiteral("1"));
        entry.BikoDispName->SetText(QStringLiteral("新版"));
        ASSERT_TRUE(inTransaction([&] { return second.SaveToDB(); }));
    }
    // Version 2 shows the entry of version 1. Version 1 has no earlier one and shows its own, so
    // both cases expect "旧版".
    const struct {
        int version;
        const char* shown;
    } cases[] = {{2, "入力項目1 【旧版】"}, {1, "入力項目1 【旧版】"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        TZBRiyosyaDataEnv env;
        keyed(env);
        env.ZXOpenKey()->ZXEnvVersion()->SetNumber(c.version);
        TZXShowParam param;
        param.ParamStrings = {QStringLiteral("3")};
        // Built here and not through withDialog, which would put the version back to 1.
        TfrmKangoKiroku2Env form;
        form.ZXTarget = &env;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            const int index = form.cboSyosikiKbn->GetComboBox()->findText(QStringLiteral("介護／医療"));
            form.cboSyosikiKbn->GetComboBox()->setCurrentIndex(index);
            emit form.cboSyosikiKbn->GetComboBox()->activated(index);
            EXPECT_EQ(listed(form), QStringList({QString::fromUtf8(c.shown)}));
            // Only the contents come from the earlier version; the key keeps the version that was
            // asked for.
            EXPECT_EQ(env.ZXOpenKey()->ZXEnvVersion()->Number(), c.version);
            form.setModalResult(ui::mrCancel);
        });
        host.messages().queueAnswers({ui::MessageAnswer::No, ui::MessageAnswer::No});
        form.showModal();
    }
}

// Runs the fixture's tests once for each engine and puts the engine into the test name.
INSTANTIATE_TEST_SUITE_P(Engines, SettingsDialogTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
