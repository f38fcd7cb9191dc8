// The record value dialog driven offscreen: the editor each input kind asks for, two
// numbers for a two-value item and the second left alone for a one-value item, the
// decimals of kinds 4 and 15, a choice list numbered 【1】 … 【12】, the lower dialog
// without special note in the new layout, and a value without record item refused.

#include "modules/nursing/nursingrecords/nursingrecordsD06.h"

#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace {

using namespace recordstest;

// Record item IDs. Each is tied in SetUp to its own general item, 700 to 703, which decides the
// editor, the number of values and the decimals.
constexpr int kTwoNumbers = 300;
constexpr int kDecimal = 301;
constexpr int kOneDecimal = 302;
constexpr int kChoice = 303;

// Runs once for each database engine. SetUp stores the items, loads them into master and fills the
// condition list of entry; withDialog hands both to the dialog, which writes its result into the
// value under test.
class ValueDialogTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    void SetUp() override
    {
        RecordFormsHost::SetUp();
        // A skip in the base set-up only leaves that function, so the inserts below have to be
        // avoided here.
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // (general item, input kind, values, decimals)
        const int generals[][4] = {{700, 3, 2, 0}, {701, 4, 1, 2}, {702, 15, 1, 3}, {703, 11, 1, 0}};
        for (const auto& g : generals)
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) "
                                    "values (%1, %2, %3, %4)")
                         .arg(g[0])
                         .arg(g[1])
                         .arg(g[2])
                         .arg(g[3]));
        // List IDs run from 51 to 62 while the order runs from 1 to 12, so a test can tell a
        // stored ID from a position; entry 3 has ID 53. The marker %2 stands twice and one arg
        // call fills both places.
        for (int entry = 1; entry <= 12; ++entry)
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                    "values (703, %1, '選択%2', %2)")
                         .arg(50 + entry)
                         .arg(entry));
        careItem(kTwoNumbers, 700, 1, QStringLiteral("血圧"));
        careItem(kDecimal, 701, 1, QStringLiteral("体重"));
        // The item is called "体温計" but its condition below "体温". The tests find it in the box by
        // the condition's name.
        careItem(kOneDecimal, 702, 1, QStringLiteral("体温計"));
        careItem(kChoice, 703, 1, QStringLiteral("表情"));
        master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        master.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        // The master is read once, after all items are in the database. A test that adds items
        // later has to load it again.
        ASSERT_TRUE(master.LoadFromDB());
        // Condition n + 1 names item n of this list.
        const std::pair<int, const char*> conditions[] = {{kTwoNumbers, "血圧"}, {kDecimal, "体重"}, {kOneDecimal, "体温"},
                                                          {kChoice, "表情"}, {kMyakuhaku, "脈拍"}};
        // Numbers the conditions from 1, so "血圧" is 1, "表情" is 4 and "脈拍" is 5. Tests that add a
        // condition of their own use 6 and 7.
        int id = 1;
        for (const auto& [item, name] : conditions) {
            auto& ck = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.KanjyaJyotaiList->ZXAdd());
            ck.CareKirokuJyokenID->SetNumber(id++);
            ck.CareKirokuKomokuID->SetNumber(item);
            ck.DispKomokuName->SetText(QString::fromUtf8(name));
        }
    }

    void TearDown() override
    {
        // Cleared before the runtime is destroyed, so the shared pointer never refers to a dead
        // object.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordFormsHost::TearDown();
    }

    // Shows the dialog on AValue; AAction runs in it and then OK is pressed (a refusal
    // cancels and is returned).
    QString withDialog(TZVRiyosyaCareKiroku& AValue, const QString& ALayout, const std::function<void(TfrmKanjyaJyotai&)>& AAction)
    {
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        // Both objects belong to the fixture and outlive the form, which is local to this method.
        param.ParamObjects = {entry.KanjyaJyotaiList, &master};
        // A null layout passes no option at all, which is a case of its own in the layout test; an
        // empty but non-null string would still be passed.
        if (!ALayout.isNull())
            param.ParamStrings = {ALayout};
        TfrmKanjyaJyotai form;
        form.ZXTarget = &AValue;
        form.ZXShowParam = &param;
        QString refusal;
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            // Messages raised while AAction ran are dropped, so whatever is found after the click
            // was caused by OK.
            host.messages().clear();
            form.btnSave->click();
            if (!host.messages().messages().empty()) {
                refusal = host.messages().lastMessage().text;
                // A refusal leaves the dialog open, and without this result showModal would not
                // return. An accepted value closes the dialog, and the returned text stays empty.
                form.setModalResult(ui::mrCancel);
            }
        });
        form.showModal();
        return refusal;
    }

    static void chooseCondition(TfrmKanjyaJyotai& AForm, const char* AName)
    {
        const int index = AForm.cboKirokuKomoku->findText(QString::fromUtf8(AName));
        // Stops on an unknown name, for which findText gives -1. The fatal check returns from this
        // helper only, and the caller's action goes on.
        ASSERT_GE(index, 0) << AName;
        AForm.cboKirokuKomoku->setCurrentIndex(index);
        // Qt does not send activated for setCurrentIndex, so the test sends it to make the dialog
        // switch to the editor of the chosen item.
        emit AForm.cboKirokuKomoku->activated(index);
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    // Declared after modal because it refers to it, and so destroyed first.
    ui::ScopedModalService modalScope{modal};
    TZBCareKirokuM master;
    // Only its condition list is used. The list is filled in SetUp and extended by the tests that
    // bring their own item.
    TZBRiyosyaDataSakusei entry;
};

// Kind 15 gives one decimal whether the item says 3 or 0, while kind 4 takes the item's own
// number. The choice text has two spaces between the bracket and the name.
TEST(ValueDialogRules, KindFifteenTakesOneDecimalAndChoicesAreNumbered)
{
    const struct {
        int kind;
        int itemPrecision;
        int decimals;
    } cases[] = {{15, 3, 1}, {15, 0, 1}, {4, 2, 2}, {4, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmKanjyaJyotai::FloatPrecision(c.kind, c.itemPrecision), c.decimals) << c.kind << "/" << c.itemPrecision;
    EXPECT_EQ(TfrmKanjyaJyotai::ChoiceText(12, QStringLiteral("笑顔")), QStringLiteral("【12】  笑顔"));
}

TEST_P(ValueDialogTest, ATwoValueItemTakesBothNumbersAndAOneValueItemLeavesTheSecondAlone)
{
    TZVRiyosyaCareKiroku value;
    bool secondShown = false;
    EXPECT_EQ(withDialog(value, QString(), [&](TfrmKanjyaJyotai& form) {
                  chooseCondition(form, "血圧");
                  EXPECT_TRUE(form.pnlNum->isVisibleTo(&form));
                  // isVisibleTo asks whether the box would show with the form, so the answer does
                  // not depend on the form itself being on screen.
                  secondShown = form.edtNumValue2->isVisibleTo(&form);
                  form.edtNumValue1->setText(QStringLiteral("128"));
                  form.edtNumValue2->setText(QStringLiteral("82"));
              }),
              QString());
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(value.ValueNumber()->Number(), 128);
    EXPECT_EQ(value.ValueNumber2()->Number(), 82);
    // The count of two comes from general item 700, not from the number of boxes that were filled.
    EXPECT_EQ(value.KirokusuKbn()->Number(), 2);
    EXPECT_EQ(value.CareKirokuKomokuID->Number(), kTwoNumbers);
    EXPECT_EQ(value.CareKirokuJyokenID->Number(), 1);

    TZVRiyosyaCareKiroku single;
    // A value set beforehand shows the difference between leaving the second number alone and
    // clearing it.
    single.ValueNumber2()->SetNumber(7);
    EXPECT_EQ(withDialog(single, QString(), [&](TfrmKanjyaJyotai& form) {
                  chooseCondition(form, "脈拍");
                  secondShown = form.edtNumValue2->isVisibleTo(&form);
                  form.edtNumValue1->setText(QStringLiteral("72"));
                  // Typed into the hidden box: 99 must not reach the value, which still holds 7
                  // afterwards.
                  form.edtNumValue2->setText(QStringLiteral("99"));
              }),
              QString());
    EXPECT_FALSE(secondShown);
    EXPECT_EQ(single.ValueNumber()->Number(), 72);
    EXPECT_EQ(single.ValueNumber2()->Number(), 7);
    EXPECT_EQ(single.CareKirokuKomokuID->Number(), kMyakuhaku);
}

TEST_P(ValueDialogTest, DecimalsFollowTheItemForKindFourAndAreOneForKindFifteen)
{
    // Two decimals turn 52.347 into 52.35, and one decimal turns 36.47 into 36.5. The second item
    // is stored with three decimals, so 36.47 would have stayed as typed had the item decided.
    const struct {
        const char* condition;
        const char* typed;
        int decimals;
        double stored;
    } cases[] = {{"体重", "52.347", 2, 52.35}, {"体温", "36.47", 1, 36.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        TZVRiyosyaCareKiroku value;
        // Both start at -1, which no case expects, so an action that did not run would fail the
        // checks.
        int decimals = -1;
        int validatorDecimals = -1;
        EXPECT_EQ(withDialog(value, QString(), [&](TfrmKanjyaJyotai& form) {
                      chooseCondition(form, c.condition);
                      EXPECT_TRUE(form.pnlFloat->isVisibleTo(&form));
                      EXPECT_FALSE(form.pnlNum->isVisibleTo(&form));
                      decimals = form.FloatDecimals();
                      validatorDecimals = qobject_cast<const QDoubleValidator*>(form.edtFloat->validator())->decimals();
                      // Qt does not hold setText to the validator, so the surplus digits get in
                      // and the rounding is left to the dialog.
                      form.edtFloat->setText(QString::fromLatin1(c.typed));
                  }),
                  QString());
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_EQ(validatorDecimals, c.decimals);
        EXPECT_DOUBLE_EQ(value.ValueFloat()->Value(), c.stored);
    }
}

TEST_P(ValueDialogTest, AChoiceListsItsEntriesNumberedAndStoresTheChosenListID)
{
    TZVRiyosyaCareKiroku value;
    // Condition 4 names the choice item, and list ID 53 is its third entry, so the dialog should
    // open on "【3】  選択3".
    value.CareKirokuJyokenID->SetNumber(4);
    value.ValueText()->SetText(QStringLiteral("53"));
    QStringList offered;
    QString shown;
    EXPECT_EQ(withDialog(value, QString(), [&](TfrmKanjyaJyotai& form) {
                  EXPECT_EQ(form.cboKirokuKomoku->currentText(), QStringLiteral("表情"));
                  // Index 0 is not one of the twelve entries; entry n stands at index n.
                  for (int i = 1; i < form.edtRadioGroup->count(); ++i)
                      offered << form.edtRadioGroup->itemText(i);
                  shown = form.edtRadioGroup->currentText();
                  // Index 12 is the entry with list ID 50 + 12, so OK stores "62" and not the
                  // position.
                  form.edtRadioGroup->setCurrentIndex(12);
                  // Saving a picture does not create its folder, so it is made first.
                  QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/nrec67c")));
                  EXPECT_TRUE(form.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/nrec67c/value-dialog-choice.png"))));
              }),
              QString());
    ASSERT_EQ(offered.size(), 12);
    EXPECT_EQ(offered.front(), QStringLiteral("【1】  選択1"));
    EXPECT_EQ(offered.back(), QStringLiteral("【12】  選択12"));
    EXPECT_EQ(shown, QStringLiteral("【3】  選択3"));
    EXPECT_EQ(value.ValueText()->Text(), QStringLiteral("62"));
}

// A choice entry with a picture shows it in the entry's slot; an entry without shows none.
TEST_P(ValueDialogTest, AChoiceEntryWithAPictureShowsItInItsSlot)
{
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (705, 11, 1)"));
    choiceWithPicture(705, QSize(40, 50), Qt::darkGreen);
    careItem(305, 705, 1, QStringLiteral("顔"));
    // Loaded again because this item was added after SetUp had read the master.
    ASSERT_TRUE(master.LoadFromDB());
    auto& ck = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.KanjyaJyotaiList->ZXAdd());
    // Free number: SetUp has used 1 to 5.
    ck.CareKirokuJyokenID->SetNumber(7);
    ck.CareKirokuKomokuID->SetNumber(305);
    ck.DispKomokuName->SetText(QStringLiteral("顔"));
    TZVRiyosyaCareKiroku value;
    value.CareKirokuJyokenID->SetNumber(7);
    QStringList texts;
    std::vector<bool> pictured;
    QSize slot;
    QSize picture;
    EXPECT_EQ(withDialog(value, QString(), [&](TfrmKanjyaJyotai& form) {
                  for (int i = 1; i < form.edtRadioGroup->count(); ++i) {
                      texts << form.edtRadioGroup->itemText(i);
                      // One flag for each entry in list order, so the picture is checked to sit on
                      // the second entry and not merely somewhere.
                      pictured.push_back(!form.edtRadioGroup->itemIcon(i).isNull());
                  }
                  slot = form.edtRadioGroup->iconSize();
                  // The request of 100 x 100 is larger than the 40 x 50 picture, and an icon is
                  // not enlarged beyond its pixmap, so the size returned is that of the picture
                  // the dialog made.
                  if (form.edtRadioGroup->count() > 2)
                      picture = form.edtRadioGroup->itemIcon(2).actualSize(QSize(100, 100));
                  form.edtRadioGroup->setCurrentIndex(2);
              }),
              QString());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("【1】  良好"), QStringLiteral("【2】  不機嫌")}));
    EXPECT_EQ(pictured, (std::vector<bool>{false, true}));
    EXPECT_EQ(slot.width(), TfrmKanjyaJyotai::kChoicePictureWidth);
    EXPECT_LE(picture.width(), TfrmKanjyaJyotai::kChoicePictureWidth);
    // A missing picture would have width 0 and pass the upper limit, so the lower one is needed
    // too.
    EXPECT_GT(picture.width(), 0);
    EXPECT_EQ(value.ValueText()->Text(), QStringLiteral("2"));
}

TEST_P(ValueDialogTest, AMasterChoiceAddsAndMaintainsItsEntriesThroughTheGeneralItemModule)
{
    // Item 304 is a kind-18 choice of two entries, named by condition 6.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (704, 18, 1)"));
    // The same number serves as list ID and order here, as %1 stands twice in the statement.
    for (const auto& [id, name] : {std::pair{1, "良好"}, std::pair{2, "不良"}})
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                "values (704, %1, '%2', %1)")
                     .arg(id)
                     .arg(QString::fromUtf8(name)));
    careItem(304, 704, 1, QStringLiteral("気分"));
    // Needed for item 304, which was not there when SetUp loaded the master.
    ASSERT_TRUE(master.LoadFromDB());
    auto& ck = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.KanjyaJyotaiList->ZXAdd());
    ck.CareKirokuJyokenID->SetNumber(6);
    ck.CareKirokuKomokuID->SetNumber(304);
    ck.DispKomokuName->SetText(QStringLiteral("気分"));

    // The module stand-in: it records how it was shown and hands back the item with an
    // entry 9 "追加" and that entry to choose.
    QStringList calls;
    // Each call is noted as one line of text, so the form, the option, the mode, the number of
    // entries and the strings can be compared together.
    const auto screen = [&calls](TZXHanyoMasterCall& ACall) {
        calls << QStringLiteral("%1 form%2 option%3 mode%4 entries%5 strings=%6")
                     .arg(ACall.Module)
                     .arg(ACall.FormIndex)
                     .arg(ACall.Mode)
                     .arg(ACall.ShowMode)
                     .arg(ACall.HanyoKomoku->HanyoKomokuListNaiyoList()->Count())
                     .arg(ACall.Texts.join(u','));
        ACall.Loaded = true;
        ACall.Result = 1;
        ACall.Returned = std::make_unique<TZXHanyoKomoku>();
        // The answer starts as a copy of the item received and gains one entry. Two calls
        // therefore go from 2 to 3 and from 3 to 4 entries.
        ACall.Returned->Assign(ACall.HanyoKomoku);
        auto* added = static_cast<TZXHanyoKomokuListNaiyo*>(ACall.Returned->HanyoKomokuListNaiyoList()->ZXAdd());
        added->HanyoKomokuListID()->SetNumber(9);
        added->HanyoKomokuListName()->SetText(QStringLiteral("追加"));
        ACall.IDs = {QStringLiteral("9")};
    };
    TZVRiyosyaCareKiroku value;
    value.CareKirokuJyokenID->SetNumber(6);
    // Starts on entry 2, so the 9 found at the end must have come from the screen's answer.
    value.ValueText()->SetText(QStringLiteral("2"));
    bool masterShown = false;
    bool plainShown = true;
    QStringList menu;
    QStringList offered;
    EXPECT_EQ(withDialog(value, QString(), [&](TfrmKanjyaJyotai& form) {
                  form.HanyoMasterScreen = screen;
                  masterShown = form.pnlRadioMaster->isVisibleTo(&form);
                  plainShown = form.pnlRadio->isVisibleTo(&form);
                  for (const QAction* action : form.pmHanyoMaster->actions())
                      menu << action->text();
                  form.miAddMasterClick();
                  form.miDispMasterClick();
                  for (int i = 1; i < form.edtRadioGroupMaster->count(); ++i)
                      offered << form.edtRadioGroupMaster->itemText(i);
              }),
              QString());
    EXPECT_TRUE(masterShown);
    EXPECT_FALSE(plainShown);
    EXPECT_EQ(menu, (QStringList{QStringLiteral("新規追加"), QStringLiteral("マスタ管理")}));
    // The second call receives three entries and the string 9, so the dialog had already taken
    // over the item and the choice returned by the first.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("日常業務支援\\ZB99950 form1 option1 mode1 entries2 strings="),
                                  QStringLiteral("日常業務支援\\ZB99950 form2 option0 mode2 entries3 strings=9")}));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("【1】  良好"), QStringLiteral("【2】  不良"), QStringLiteral("【3】  追加"),
                                    QStringLiteral("【4】  追加")}));
    EXPECT_EQ(value.ValueText()->Text(), QStringLiteral("9")) << "the entry handed back is chosen and stored";
}

TEST_P(ValueDialogTest, TheNewLayoutIsLowerWithoutNoteAndAValueNeedsItsItem)
{
    // Layout "2" is the low form without note. Layout "1" and no layout at all both give the old
    // form.
    const struct {
        QString layout;
        int height;
        bool note;
    } cases[] = {{QStringLiteral("2"), TfrmKanjyaJyotai::kNewLayoutHeight, false},
                 {QStringLiteral("1"), TfrmKanjyaJyotai::kOldLayoutHeight, true},
                 {QString(), TfrmKanjyaJyotai::kOldLayoutHeight, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        TZVRiyosyaCareKiroku value;
        int height = 0;
        // Starts as the opposite of what is expected, so the check fails if the action never ran.
        bool note = !c.note;
        EXPECT_EQ(withDialog(value, c.layout, [&](TfrmKanjyaJyotai& form) {
                      height = form.height();
                      note = form.edtTokki->isVisibleTo(&form);
                      chooseCondition(form, "脈拍");
                      form.edtNumValue1->setText(QStringLiteral("60"));
                      // The note is filled in every case, hidden or not. In the new layout the
                      // text must not be stored, and Tokki stays empty.
                      form.edtTokki->setText(QStringLiteral("安静時"));
                  }),
                  QString());
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(value.Tokki->Text(), c.note ? QStringLiteral("安静時") : QString());
    }
    TZVRiyosyaCareKiroku empty;
    // No item is chosen here, so OK is refused and the message comes back as the result.
    EXPECT_EQ(withDialog(empty, QString(), [](TfrmKanjyaJyotai&) {}), QStringLiteral("記録項目を選択してください"));
    // The refusal comes before the value is written, so its condition is still null.
    EXPECT_TRUE(empty.CareKirokuJyokenID->IsNull());
}

// Runs the fixture's tests once for each engine; the two checks in ValueDialogRules need no
// database and run only once.
INSTANTIATE_TEST_SUITE_P(Engines, ValueDialogTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
