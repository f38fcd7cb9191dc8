// The environment entry dialog: the kinds each caller allows, the empty-field options
// of an input item, an update keeping its kind, a kind taken twice in one format
// refused, and the case-record states read back whether stored with commas or one per
// line. Driven offscreen through the settings dialog's entry list where it is its edit
// form.

#include "modules/nursing/nursingrecords/CareKirokuSetEdit.h"
#include "modules/nursing/nursingrecords/RiyosyaDataSakuseiEdit.h"
#include "modules/nursing/nursingrecords/nursingrecordsD02.h"

#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBADLEnv.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace {

using namespace recordstest;

// Drives the entry dialog and the settings form through queued modal actions: a test first queues
// what is to happen in the next form, then makes the click or showModal call that opens it, and
// the action runs while that form is up. The fixture prepares the host, a module runtime and three
// record states. withSettings opens the settings form on an environment, onEntryDialog queues the
// work for the entry dialog opened from its list, and listed reads that list back. Values seen
// inside a dialog are mostly kept in locals and checked once it has closed.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nrec67c"));

// Returns the texts in the box's own order and keeps a blank first item, so a comparison with an
// expected list also checks the order and that leaving the choice open is offered.
QStringList offered(const QComboBox& ABox)
{
    QStringList texts;
    for (int i = 0; i < ABox.count(); ++i)
        texts << ABox.itemText(i);
    return texts;
}

// A text that is not offered fails here and returns before the selection is touched. The ASSERT
// leaves only this helper, so the caller runs on. setCurrentIndex does not send Qt's activated
// signal, so a caller whose form reacts to that signal has to emit it as well, as withSettings
// does.
void choose(QComboBox& ABox, const QString& AText)
{
    const int index = ABox.findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    ABox.setCurrentIndex(index);
}

TEST(EntryDialogKinds, TheAllowedListNarrowsTheKindsAndAnEmptyOneOffersAll)
{
    // The empty text stands for no restriction and gives the twelve kinds, while "99" names a kind
    // that does not exist and gives none. An unknown number must not fall back to the full list.
    const struct {
        const char* allowed;
        QList<int> kinds;
    } cases[] = {
        {"40,41,42,43,44,60,70,80", {40, 41, 42, 43, 44, 60, 70, 80}},
        {"40,41,42,43,44,60,80", {40, 41, 42, 43, 44, 60, 80}},
        {"20,40,41,42,43,44,50", {20, 40, 41, 42, 43, 44, 50}},
        {"", {10, 20, 30, 40, 41, 42, 43, 44, 50, 60, 70, 80}},
        {"99", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmSub::OfferedKinds(QString::fromLatin1(c.allowed)), c.kinds) << c.allowed;
}

TEST(EntryDialogKinds, StoredIdListsSplitAtCommasAndLineBreaks)
{
    // Blanks around an ID are trimmed and empty pieces dropped: " 2 ,\n,3" yields 2, two empty
    // pieces and 3, and comes out as 2 and 3. The closing line break of "2\r\n3\r\n" likewise adds
    // no empty ID.
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {
        {"2,3", {"2", "3"}},
        {"2\n3", {"2", "3"}},
        {"2\r\n3\r\n", {"2", "3"}},
        {" 2 ,\n,3", {"2", "3"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmSub::SplitIDs(QString::fromLatin1(c.text)), c.ids) << c.text;
}

// Its TEST_P cases run against each engine the suite is instantiated with. The base supplies the
// host, and this class adds the module runtime and the scripted modal service that the dialogs
// need.
class EntryDialogsTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    void SetUp() override
    {
        RecordFormsHost::SetUp();
        // A skip raised in the base's SetUp returns only from that function, so it has to be asked
        // for here before the host is used.
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        // The runtime is handed over as a raw pointer while the fixture keeps ownership, which is
        // why TearDown withdraws it before destroying it.
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // The IDs skip 4, so a row's position and its ID differ: the second state by rank, at
        // index 1, has ID 3. The tests that tick item(1) rely on this when they expect a stored 3.
        for (const auto& [id, name, rank] : {std::tuple{2, "観察中", 1}, std::tuple{3, "対応済", 2}, std::tuple{5, "終了", 3}})
            host.run(QStringLiteral("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (%1, '%2', %3)")
                         .arg(id)
                         .arg(QString::fromUtf8(name))
                         .arg(rank));
    }

    // Also runs after a skipped SetUp, when runtime is still null; reset does nothing then. The
    // registered pointer goes first, so it never points at a destroyed runtime, and the base is
    // taken down last.
    void TearDown() override
    {
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordFormsHost::TearDown();
    }

    // The settings dialog on an environment of two entries, the list showing format AFormat.
    void withSettings(TZBRiyosyaDataEnv& AEnv, const QString& AFormat, const std::function<void(TfrmKangoKiroku2Env&)>& AAction)
    {
        // The environment gets its key before the form opens, since the form receives it through
        // ZXTarget and works on that same object. A test can therefore look into its own AEnv
        // after a dialog has changed it.
        TZXOpenKey& key = *AEnv.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        TZXShowParam param;
        param.ParamStrings = {QStringLiteral("3")};
        TfrmKangoKiroku2Env form;
        form.ZXTarget = &AEnv;
        form.ZXShowParam = &param;
        // Queued before showModal because that call returns only when the form is closed.
        // Capturing by reference is fine here, as form, AFormat and AAction all outlive the call.
        modal.queueAction([&](ui::Form&) {
            choose(*form.cboSyosikiKbn->GetComboBox(), AFormat);
            // Setting the index alone does not count as a user's choice in Qt, so activated is
            // sent by hand to make the form switch its list to AFormat before AAction works on it.
            emit form.cboSyosikiKbn->GetComboBox()->activated(form.cboSyosikiKbn->GetComboBox()->currentIndex());
            AAction(form);
            // Runs after AAction has returned, even when a failed ASSERT ended it early, so the
            // form is closed in either case.
            form.setModalResult(ui::mrCancel);
        });
        // The answers have to be in place before the form opens, because nothing can supply them
        // once showModal is running.
        host.messages().queueAnswers({ui::MessageAnswer::No, ui::MessageAnswer::No});
        form.showModal();
    }

    // Runs AAction on the entry dialog the next click opens; it closes it with OK (and
    // cancels when OK is refused), giving back the refusal's text.
    void onEntryDialog(const std::function<void(TfrmSub&)>& AAction, QString* ARefusal = nullptr)
    {
        // AAction and ARefusal are captured by value because the action runs after this function
        // has returned, when the caller's temporary function object is gone. The string ARefusal
        // points to must itself live until the click that opens the dialog.
        modal.queueAction([this, AAction, ARefusal](ui::Form& AForm) {
            // The cast is unchecked, so the next form to open after onEntryDialog must be the
            // entry dialog.
            auto& sub = static_cast<TfrmSub&>(AForm);
            AAction(sub);
            // Messages raised by earlier steps or by AAction are dropped, so whatever is found
            // after the click comes from OK itself.
            host.messages().clear();
            sub.btnSave->click();
            if (!host.messages().messages().empty()) {
                // Written only on a refusal. A test that uses the same string for several dialogs
                // has to clear it in between, or an accepted OK would still show the previous
                // text.
                if (ARefusal != nullptr)
                    *ARefusal = host.messages().lastMessage().text;
                // A refused OK leaves the dialog open, and without this result the click that
                // opened it would not come back.
                sub.setModalResult(ui::mrCancel);
            }
        });
    }

    // Reads column 1 from row 1 on, the first entry row, and passes over blank rows. A grid
    // without entries therefore gives an empty list and not one empty text.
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
    // Declared after modal because it is bound to it. Members are destroyed in reverse order, so
    // the scope ends while the service still exists.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(EntryDialogsTest, TheSettingsEntryListOffersTheKindsOfItsFormat)
{
    ASSERT_TRUE(storeEnvironment({}, 1));
    // The two formats differ by 患者の状態 alone, just as the first two allowed lists of the kinds test
    // differ by 70 alone. The blank first item means that no kind is chosen in advance.
    const struct {
        const char* format;
        QStringList kinds;
    } cases[] = {
        {"介護／医療", {"", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5", "次回予定日時", "患者の状態",
                    "実施した看護・リハビリ内容"}},
        {"医療（精神）", {"", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5", "次回予定日時",
                      "実施した看護・リハビリ内容"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TZBRiyosyaDataEnv env;
        withSettings(env, QString::fromUtf8(c.format), [&](TfrmKangoKiroku2Env& form) {
            QStringList kinds;
            bool enabled = false;
            // Queued inside the settings form's own action, so the next form to open is the entry
            // dialog. It has to be queued before the click below, which returns only after that
            // dialog has closed.
            modal.queueAction([&](ui::Form& AForm) {
                auto& sub = static_cast<TfrmSub&>(AForm);
                kinds = offered(*sub.cboKankyoSyubetu);
                enabled = sub.cboKankyoSyubetu->isEnabled();
                sub.setModalResult(ui::mrCancel);
            });
            form.sdgSyubetu->BtnClick(mbNew);
            EXPECT_EQ(kinds, c.kinds);
            EXPECT_TRUE(enabled);
            // The entry dialog was cancelled, so the new entry must not have reached the
            // environment's list.
            EXPECT_EQ(env.RiyosyaDataSakuseiList->Count(), 0);
        });
    }
}

TEST_P(EntryDialogsTest, WithoutAnAllowedListTheKindsFollowTheUidOfTheProgramTheKeyNames)
{
    // Programs of type 60 in the host's registry, each with its UID.
    TTessivaneAppEx menu;
    // The type has to be in the menu with the number 60 that the entry's key carries below, since
    // the dialog gets from the key to the UID through type and program.
    auto* type = static_cast<TZXUnyoType*>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(60);
    // The first two UIDs give the same kinds. UID_OTHER has no rule of its own and falls back to
    // the full choice: a blank and twelve kinds, as many as an empty allowed list offers.
    const struct {
        int program;
        const char* uid;
        QStringList kinds;
    } cases[] = {
        {81, "UID_RENRAKUNOTE", {"", "ケア記録", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5", "達成記録"}},
        {82, "UID_TEIKYOKIROKU", {"", "ケア記録", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5", "達成記録"}},
        {83, "UID_KANGOKAIGOTENSYO", {"", "ADL", "ケア記録", "ケース記録", "入力項目1"}},
        {84, "UID_SHORTHOKOKU", {"", "ケア記録", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5"}},
        {85, "UID_OTHER", {"", "ADL", "ケア記録", "ケース記録", "入力項目1", "入力項目2", "入力項目3", "入力項目4", "入力項目5",
                           "達成記録", "次回予定日時", "患者の状態", "実施した看護・リハビリ内容"}},
    };
    for (const auto& c : cases) {
        auto* program = static_cast<TZXProgram*>(type->ProgramList()->ZXAdd());
        program->ProgramID()->SetNumber(c.program);
        program->ProgramUID()->SetText(QString::fromLatin1(c.uid));
    }
    // The context outlives the local menu, so the old pointer is kept and put back at the end. The
    // loop below uses EXPECT only: an ASSERT there would return early and leave the context
    // pointing at a destroyed menu.
    TTessivaneAppEx* const previous = host.context().clMenu;
    host.context().clMenu = &menu;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        TZBRiyosyaDataSakusei entry;
        TZXOpenKey& key = *entry.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXUnyoTypeID()->SetNumber(60);
        key.ZXProgramID()->SetNumber(c.program);
        // Left without parameter strings, which is the case without an allowed list; the kinds
        // then have to come from the program's UID.
        TZXShowParam param;
        TfrmSub sub;
        sub.ZXTarget = &entry;
        sub.ZXShowParam = &param;
        QStringList kinds;
        // A fresh entry and dialog serve each case, so no kind or list carries over. The dialog is
        // opened directly here and is in scope, so the form argument is not needed.
        modal.queueAction([&](ui::Form&) {
            kinds = offered(*sub.cboKankyoSyubetu);
            sub.setModalResult(ui::mrCancel);
        });
        sub.showModal();
        EXPECT_EQ(kinds, c.kinds);
    }
    host.context().clMenu = previous;
}

TEST_P(EntryDialogsTest, AnInputItemNeedsItsNameItsHeightOptionGivesFourRowsAndAnUpdateKeepsTheKind)
{
    // This entry has the same kind 40 but belongs to format 1. The dialog below shows format 2, so
    // its list starts out empty.
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}}, 1));
    TZBRiyosyaDataEnv env;
    withSettings(env, QStringLiteral("医療（精神）"), [&](TfrmKangoKiroku2Env& form) {
        QString refusal;
        // Choosing the kind and nothing more gets past the required choice, so the empty display
        // name is what OK stops at.
        onEntryDialog([](TfrmSub& sub) { choose(*sub.cboKankyoSyubetu, QStringLiteral("入力項目1")); }, &refusal);
        form.sdgSyubetu->BtnClick(mbNew);
        EXPECT_EQ(refusal, QStringLiteral("表示名を設定してください"));
        EXPECT_EQ(listed(form), QStringList());

        // The height option: on with an empty count gives 4 rows and takes the other
        // option away; off empties the count.
        struct Seen {
            // The flags start at the opposite of what is expected, so the checks after the click
            // fail if the dialog's action never ran.
            bool dispShown = false;
            bool dispEnabledWithHeight = true;
            bool dispCheckedWithHeight = true;
            QString rowsOn;
            QString rowsOff;
            bool rowsEnabledOff = true;
        } seen;
        onEntryDialog([&](TfrmSub& sub) {
            choose(*sub.cboKankyoSyubetu, QStringLiteral("入力項目1"));
            // isVisibleTo asks whether the control would show if the dialog did, so the answer
            // does not depend on the dialog being on screen. An input item has the empty-field
            // option in place of the other kinds' one.
            seen.dispShown = sub.chkBikoNoneDataDispKbn->isVisibleTo(&sub) && !sub.chkIsNotDispTokki->isVisibleTo(&sub);
            sub.edtBikoDispName->setText(QStringLiteral("計画"));
            // The two options exclude each other in both directions. Ticking this one disables the
            // height option, and click does nothing on a disabled box, so it is unticked again
            // before the height option is clicked.
            sub.chkBikoNoneDataDispKbn->click();
            EXPECT_FALSE(sub.chkBikoNoneDataHeightKbn->isEnabled());
            sub.chkBikoNoneDataDispKbn->click();
            // From here the row count goes from empty to 4, is emptied and disabled by the second
            // click, and is filled again by the third before 6 is typed over it.
            sub.chkBikoNoneDataHeightKbn->click();
            seen.rowsOn = sub.edtBikoRowCnt->text();
            seen.dispEnabledWithHeight = sub.chkBikoNoneDataDispKbn->isEnabled();
            seen.dispCheckedWithHeight = sub.chkBikoNoneDataDispKbn->isChecked();
            sub.chkBikoNoneDataHeightKbn->click();
            seen.rowsOff = sub.edtBikoRowCnt->text();
            seen.rowsEnabledOff = sub.edtBikoRowCnt->isEnabled();
            sub.chkBikoNoneDataHeightKbn->click();
            // Differs from the 4 that ticking fills in, so the stored 6 checked below shows that
            // the typed count was kept.
            sub.edtBikoRowCnt->setText(QStringLiteral("6"));
            // Saving a picture does not create missing folders, so the folder is made first.
            QDir().mkpath(kShots);
            EXPECT_TRUE(sub.grab().save(kShots + QStringLiteral("/entry-dialog-input-item.png")));
        });
        // The queued action runs inside this call, so seen is filled by the time it returns.
        form.sdgSyubetu->BtnClick(mbNew);
        EXPECT_TRUE(seen.dispShown);
        EXPECT_EQ(seen.rowsOn, QStringLiteral("4"));
        EXPECT_FALSE(seen.dispEnabledWithHeight);
        EXPECT_FALSE(seen.dispCheckedWithHeight);
        EXPECT_EQ(seen.rowsOff, QString());
        EXPECT_FALSE(seen.rowsEnabledOff);
        // A list row is the kind's name followed by the display name in brackets. A failed ASSERT
        // here ends only this lambda, and withSettings still closes the form.
        ASSERT_EQ(listed(form), QStringList({QStringLiteral("入力項目1 【計画】")}));
        // Looked up by kind and format together, since both formats hold an entry of kind 40 at
        // this point.
        const TZBRiyosyaDataSakusei* added = env.FindRiyosyaDataSakusei(40, QStringLiteral("2"));
        ASSERT_NE(added, nullptr);
        EXPECT_TRUE(added->BikoNoneDataHeightKbn->Value());
        EXPECT_FALSE(added->BikoNoneDataDispKbn->Value());
        EXPECT_EQ(added->BikoRowCnt->Number(), 6);

        // The update offers no other kind and keeps this one.
        bool kindEnabled = true;
        // Opening the entry again also checks loading: the height option must come back ticked and
        // must have disabled the other option without any click.
        onEntryDialog([&](TfrmSub& sub) {
            kindEnabled = sub.cboKankyoSyubetu->isEnabled();
            EXPECT_EQ(sub.edtBikoDispName->text(), QStringLiteral("計画"));
            EXPECT_TRUE(sub.chkBikoNoneDataHeightKbn->isChecked());
            EXPECT_FALSE(sub.chkBikoNoneDataDispKbn->isEnabled());
            sub.edtBikoDispName->setText(QStringLiteral("方針"));
        });
        // The update works on the selected row, and row 1 is the first entry.
        form.sdgSyubetu->Grid().SetRow(1);
        form.sdgSyubetu->BtnClick(mbUpd);
        EXPECT_FALSE(kindEnabled);
        EXPECT_EQ(listed(form), QStringList({QStringLiteral("入力項目1 【方針】")}));
        // The entry is fetched again by kind and format, so the rename must have changed it in
        // place and left its kind at 40.
        EXPECT_EQ(env.FindRiyosyaDataSakusei(40, QStringLiteral("2"))->KankyoSyubetuID->Number(), 40);

        // The same kind again in this format is refused; the other format's entry is no rival.
        refusal.clear();
        // The display name is filled in so that the missing-name check passes and the kind already
        // taken is the reason for the refusal.
        onEntryDialog([](TfrmSub& sub) {
            choose(*sub.cboKankyoSyubetu, QStringLiteral("入力項目1"));
            sub.edtBikoDispName->setText(QStringLiteral("二重"));
        }, &refusal);
        form.sdgSyubetu->BtnClick(mbNew);
        EXPECT_EQ(refusal, QStringLiteral("選択された環境種別は既に設定されています。"));
        EXPECT_EQ(listed(form), QStringList({QStringLiteral("入力項目1 【方針】")}));
        // Without a kind the required choice refuses as every required choice does.
        refusal.clear();
        // Nothing is touched in the dialog, so the blank first kind stays chosen when OK is
        // clicked.
        onEntryDialog([](TfrmSub&) {}, &refusal);
        form.sdgSyubetu->BtnClick(mbNew);
        EXPECT_EQ(refusal, QStringLiteral("'環境種別' の選択は必須です。"));
        EXPECT_EQ(listed(form), QStringList({QStringLiteral("入力項目1 【方針】")}));
        // The folder already exists, made by the action that saved the entry dialog's picture.
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/settings-entry-list.png")));
    });
}

TEST_P(EntryDialogsTest, CaseRecordStatesAreStoredOnePerLineAndReadBackTickedEitherWay)
{
    // Three spellings of the same two IDs. Whichever is read, saving writes plain line breaks with
    // none at the end.
    const struct {
        const char* stored;
    } cases[] = {{"2,5"}, {"2\n5"}, {"2\r\n5\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TZBRiyosyaDataSakusei entry;
        entry.KankyoSyubetuID->SetNumber(30);
        entry.CaseKirokuSyutokuJyoken->SetNumber(1);
        entry.CaseKirokuStateIDS->SetText(QString::fromLatin1(c.stored));
        // A leftover that does not belong to kind 30. Saving has to empty it, which the last check
        // of the loop confirms.
        entry.ADLKomokuIDS->SetText(QStringLiteral("7,8"));
        TZXShowParam param;
        // With this mode the dialog opens on the entry's stored values, so the ticks seen below
        // come from the stored ID text.
        param.ShowMode = smExisting;
        TfrmSub sub;
        sub.ZXTarget = &entry;
        sub.ZXShowParam = &param;
        QStringList ticked;
        bool statesShown = false;
        modal.queueAction([&](ui::Form&) {
            // The state list and the display name belong to different kinds, so for kind 30 the
            // first shows and the second does not.
            statesShown = sub.clbJyotai->isVisibleTo(&sub) && !sub.edtBikoDispName->isVisibleTo(&sub);
            for (int i = 0; i < sub.clbJyotai->count(); ++i)
                if (sub.clbJyotai->item(i)->checkState() == Qt::Checked)
                    ticked << sub.clbJyotai->item(i)->text();
            // One more state ticked, then OK.
            sub.clbJyotai->item(1)->setCheckState(Qt::Checked);
            sub.btnSave->click();
        });
        sub.showModal();
        EXPECT_TRUE(statesShown);
        EXPECT_EQ(ticked, QStringList({QStringLiteral("観察中"), QStringLiteral("終了")}));
        // The row ticked by hand was index 1, the state with ID 3. It lands between 2 and 5, so
        // the IDs follow the list's rows and not the order in which they were ticked.
        EXPECT_EQ(entry.CaseKirokuStateIDS->Text(), QStringLiteral("2\n3\n5"));
        EXPECT_EQ(entry.CaseKirokuSyutokuJyoken->Number(), 1);
        // The ADL items belong to kind 10 only.
        EXPECT_EQ(entry.ADLKomokuIDS->Text(), QString());
    }
}

TEST_P(EntryDialogsTest, TheAdlItemsOfTheGroupsAdlTaskAreTickedByTheEntryAndStoredInRowOrder)
{
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                            "values (1, '本部', '本部', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 順番) values (60, 88, 'ADL', 1)"));
    // The ADL task is number 7 of group 1 and project 2, while the entries below carry task 3 in
    // their key. The dialog therefore has to find the ADL task through the group and project and
    // cannot use the entry's own task.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務識別子, 運用業務名, "
                            "プログラムID, 順番) values (1, 2, 7, 'UID_ADL', 'ADL', 88, 9)"));
    // Two versions of the ADL environment; each names its items after itself.
    for (int version : {1, 2}) {
        TZBADLEnv env;
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(7);
        key.ZXEnvVersion()->SetNumber(version);
        key.ZXUserID()->SetNumber(101);
        auto& kind = *zx::zx_cast<TZXSyubetu>(env.SyubetuList()->ZXAdd());
        // The number 20 ties the items below to this kind, and their classification numbers refer
        // to the two classifications added to it.
        kind.SyubetuID()->SetNumber(20);
        kind.SyubetuName()->SetText(QStringLiteral("ADL"));
        for (const auto& [id, name] : {std::pair{1, "食事"}, std::pair{2, "排泄"}}) {
            auto& bunrui = *zx::zx_cast<TZXSyubetuBurnui>(kind.SyubetuBunruiList()->ZXAdd());
            bunrui.BunruiID()->SetNumber(id);
            bunrui.BunruiName()->SetText(QString::fromUtf8(name));
        }
        // Items 1 and 3 share a classification and item 2 lies between them. The expected rows
        // keep this item order, which shows that they are not grouped by classification.
        for (const auto& [id, bunrui, name] : {std::tuple{1, 1, "主食"}, std::tuple{2, 2, "排尿"}, std::tuple{3, 1, "副食"}}) {
            auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
            item.SyubetuID()->SetNumber(20);
            item.KomokuID()->SetNumber(id);
            item.BunruiID()->SetNumber(bunrui);
            item.KomokuName()->SetText(QString::fromUtf8(name) + QString::number(version));
        }
        // The cases need both versions stored, so a failed save ends the test here.
        ASSERT_TRUE(inTransaction([&] { return env.SaveToDB(); }));
    }
    // In the first case "3,1" ticks rows 0 and 2, the user adds row 1, and the IDs are stored in
    // row order as "1,2,3" with version 2. In the last case row 1 holds the single stored tick;
    // taking it away leaves nothing, and OK is refused.
    const struct {
        const char* what;
        int version;       // 0: none yet
        const char* stored;
        int tick;          // the row the user ticks or unticks; -1 none
        const char* shown; // the rows as classification:item, the ticked ones marked "*"
        const char* saved; // the stored IDs, or the refusal
        int versionAfter;
    } cases[] = {
        {"no version takes the newest", 0, "3,1", 1, "*食事:主食2,排泄:排尿2,*食事:副食2", "1,2,3", 2},
        {"the entry's own version", 1, "2", -1, "食事:主食1,*排泄:排尿1,食事:副食1", "2", 1},
        {"nothing ticked is refused", 1, "2", 1, "食事:主食1,*排泄:排尿1,食事:副食1", "ADLの項目が選択されていません。", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TZBRiyosyaDataSakusei entry;
        TZXOpenKey& key = *entry.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        entry.KankyoSyubetuID->SetNumber(10);
        entry.ADLKomokuIDS->SetText(QString::fromLatin1(c.stored));
        // Left unset for 0, so the dialog meets an entry without a version and not one whose
        // version is zero.
        if (c.version != 0)
            entry.ADLEnvVersionID->SetNumber(c.version);
        TZXShowParam param;
        param.ShowMode = smExisting;
        TfrmSub sub;
        sub.ZXTarget = &entry;
        sub.ZXShowParam = &param;
        QStringList shown;
        QString refusal;
        bool gridShown = false;
        modal.queueAction([&](ui::Form&) {
            gridShown = sub.sdgADL->isVisibleTo(&sub) && !sub.clbJyotai->isVisibleTo(&sub);
            // Checked before the cells are read, because item returns null for a row that does not
            // exist.
            ASSERT_EQ(sub.sdgADL->rowCount(), 3);
            for (int row = 0; row < sub.sdgADL->rowCount(); ++row)
                shown << (sub.sdgADL->item(row, 0)->checkState() == Qt::Checked ? QStringLiteral("*") : QString()) +
                             sub.sdgADL->item(row, 1)->text() + QLatin1Char(':') + sub.sdgADL->item(row, 2)->text();
            if (c.version == 0) {
                QDir().mkpath(kShots);
                sub.grab().save(kShots + QStringLiteral("/entry-dialog-adl.png"));
            }
            if (c.tick >= 0) {
                QTableWidgetItem* tick = sub.sdgADL->item(c.tick, 0);
                // Turns the present state round, so the same column of the table serves for
                // ticking in the first case and unticking in the last.
                tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            host.messages().clear();
            sub.btnSave->click();
            if (!host.messages().messages().empty()) {
                refusal = host.messages().lastMessage().text;
                sub.setModalResult(ui::mrCancel);
            }
        });
        sub.showModal();
        // An ID list starts with a digit, so a text starting with ADL can only be the expected
        // refusal.
        if (QString::fromUtf8(c.saved).startsWith(QStringLiteral("ADL")))
            EXPECT_EQ(refusal, QString::fromUtf8(c.saved));
        else
            EXPECT_EQ(entry.ADLKomokuIDS->Text(), QString::fromUtf8(c.saved));
        EXPECT_TRUE(gridShown);
        EXPECT_EQ(shown.join(QLatin1Char(',')), QString::fromUtf8(c.shown));
        // Also checked after the refusal, where the entry must still carry version 1.
        EXPECT_EQ(entry.ADLEnvVersionID->Number(), c.versionAfter);
    }
}

TEST_P(EntryDialogsTest, AConditionGridShowsItsKindsConditionsAndItsDialogStoresWhatIsChosen)
{
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (710, 11, 1)"));
    // The statement names %1 twice, and arg replaces both places with the ID, so the value's rank
    // equals its ID.
    for (const auto& [id, name] : {std::pair{1, "良好"}, std::pair{2, "不良"}})
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                "values (710, %1, '%2', %1)")
                     .arg(id)
                     .arg(QString::fromUtf8(name)));
    // Item 31 is marked not to display, item 32 is shown.
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 非表示フラグ) "
                            "values (1, 2, 31, 710, '食事量', 1, '2')"));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 非表示フラグ) "
                            "values (1, 2, 32, 710, '体温', 2, '1')"));
    TZBRiyosyaDataSakusei entry;
    TZXOpenKey& key = *entry.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    entry.KankyoSyubetuID->SetNumber(70);
    // The reference stays in use to the end of the test: the update dialog must change this same
    // object in the entry's list and not put another in its place.
    auto& condition = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.KanjyaJyotaiList->ZXAdd());
    condition.CareKirokuKomokuID->SetNumber(31);
    condition.DispKomokuName->SetText(QStringLiteral("食欲"));
    // Condition 1 compares with a chosen value, here list value 2, 不良. With range 2 this becomes
    // the row "1|■ 食事量|食欲|不良|利用期間の最終値".
    condition.KirokuValueSyutokuJyoken->SetNumber(1);
    condition.KirokuValueListID->SetNumber(2);
    condition.SyutokuHani->SetNumber(2);
    TZXShowParam param;
    param.ShowMode = smExisting;
    TfrmSub sub;
    sub.ZXTarget = &entry;
    sub.ZXShowParam = &param;
    // Joins the five columns with a bar so that a whole row is compared at once and an empty cell
    // still shows, as two bars side by side.
    const auto row = [&sub](int ARow) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells << sub.sdgKanjaJyotai->Grid().Cells(col, ARow);
        return cells.join(QLatin1Char('|'));
    };
    QString before;
    QString after;
    QString refusal;
    bool onlyItsGrid = false;
    bool dialogAsStored = false;
    modal.queueAction([&](ui::Form&) {
        // Kind 70 shows the patient-condition grid alone. The grids of the other kinds are asked
        // for as well, since one left visible would not show up in the row texts.
        onlyItsGrid = sub.sdgKanjaJyotai->isVisibleTo(&sub) && !sub.sdgCareKiroku->isVisibleTo(&sub) &&
                      !sub.sdgJissiKangoNaiyo->isVisibleTo(&sub) && !sub.sdgADL->isVisibleTo(&sub);
        before = row(1);
        // The update: another item, its name taken over, and records of a state.
        modal.queueAction([&](ui::Form& AForm) {
            auto& set = static_cast<TfrmCareKirokuSet&>(AForm);
            // The filled square marks item 31, which is not displayed, and the open one item 32.
            // Condition 1 shows the panel for a value and hides the one for states.
            dialogAsStored = set.cboCareKiroku->currentText() == QStringLiteral("■ 食事量") &&
                             set.txtDispKomokuName->text() == QStringLiteral("食欲") &&
                             set.cboItem->currentText() == QStringLiteral("不良") && set.pnlValue->isVisibleTo(&set) &&
                             !set.pnlState->isVisibleTo(&set);
            const int item = set.cboCareKiroku->findText(QStringLiteral("□ 体温"));
            set.cboCareKiroku->setCurrentIndex(item);
            // setCurrentIndex does not send activated, so it is emitted here for the dialog to
            // treat the new item as the user's choice.
            emit set.cboCareKiroku->activated(item);
            // Found by its stored number, not its text. Condition 2 asks for records in a given
            // state, and the state ticked next is index 1, ID 3.
            set.cboKirokuSitei->setCurrentIndex(set.cboKirokuSitei->findData(2));
            set.clbJyotai->item(1)->setCheckState(Qt::Checked);
            QDir().mkpath(kShots);
            set.grab().save(kShots + QStringLiteral("/care-record-condition.png"));
            set.btnSave->click();
        });
        // The update acts on the object selected in the grid, so the condition is selected before
        // the button is clicked.
        sub.sdgKanjaJyotai->SetZXSelClass(0, &condition);
        sub.sdgKanjaJyotai->BtnClick(mbUpd);
        after = row(1);
        sub.grab().save(kShots + QStringLiteral("/entry-dialog-conditions.png"));
        // A new condition without its item is refused and the list keeps one row.
        modal.queueAction([&](ui::Form& AForm) {
            auto& set = static_cast<TfrmCareKirokuSet&>(AForm);
            host.messages().clear();
            // Nothing was chosen in this new condition, so OK must stop at the required item. The
            // dialog then stays open and is cancelled below.
            set.btnSave->click();
            refusal = host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
            set.setModalResult(ui::mrCancel);
        });
        sub.sdgKanjaJyotai->BtnClick(mbNew);
        sub.setModalResult(ui::mrCancel);
    });
    sub.showModal();
    EXPECT_TRUE(onlyItsGrid);
    EXPECT_EQ(before, QStringLiteral("1|■ 食事量|食欲|不良|利用期間の最終値"));
    EXPECT_TRUE(dialogAsStored);
    EXPECT_EQ(after, QStringLiteral("1|□ 体温|体温||利用期間の最終値"));
    // The entry dialog itself ended with cancel, so these values were written by the condition
    // dialog's own OK.
    EXPECT_EQ(condition.CareKirokuKomokuID->Number(), 32);
    EXPECT_EQ(condition.KirokuValueSyutokuJyoken->Number(), 2);
    EXPECT_TRUE(condition.KirokuValueListID->IsNull()) << "a chosen value belongs to condition 1 only";
    EXPECT_EQ(condition.StateIDS->Text(), QStringLiteral("3"));
    EXPECT_EQ(refusal, QStringLiteral("'ケア記録項目' の選択は必須です。"));
    EXPECT_EQ(entry.KanjyaJyotaiList->Count(), 1);
}

// Runs each TEST_P above once for each engine in the list, with the engine's name in the test
// name. The two plain TESTs at the top need no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, EntryDialogsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
