// The helper search on both engines, offscreen: opened for a visit it starts from the visit's
// side, time and recipient; the free-time test takes away a helper busy at that time; the
// compatibility relation as a table; "選択" with and without a row; and the visit dialog's
// "ヘルパー追加" offering none of the side's helpers and adding the chosen one.

#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/ZXSubA.h"
#include "modules/homehelp/homehelpadjust/tests/AdjustFixture.h"

#include "plans/homehelp/HelperSearch.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/core/ZXPerson.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

// Declared by hand, and outside the unnamed namespace on purpose: a declaration inside it would
// name a different function, local to this file, and the call below would find no definition.
TZXModuleRuntime& ZXModuleRuntime();

namespace {

using namespace homehelptest;

// Reads the helper numbers from the grid in the order shown. Grid rows count from 1, so the loop
// includes RowObjectCount itself, and a row that holds no helper is passed over.
std::vector<int> offered(const TfrmHelperSel& ADialog)
{
    std::vector<int> codes;
    for (int row = 1; row <= ADialog.sdgHelperList->RowObjectCount(); ++row)
        if (const auto* helper = zx::zx_cast<TZPHelper>(ADialog.sdgHelperList->GetRowObject(row)))
            codes.push_back(int(helper->HelperCD()->Number()));
    return codes;
}

using adjusttest::choose;

class HelperSearchDialog : public adjusttest::AdjustOnHost {
protected:
    void SetUp() override
    {
        AdjustOnHost::SetUp();
        // The base SetUp may have skipped or failed, and that ends only the base function. Without
        // this return the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        storeMonth();
        // Adds the compatibility kind, its code 3 named 良好, and one row giving helper 5 that code
        // for recipient 1. The compatibility tests rely on this row being for helper 5 and not for
        // 7.
        exec({"insert into HELPER.M各種コード種別 values ('07', '相性', '2')",
              "insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) "
              "values (1, '07', '3', '良好', '良', '', 1)",
              "insert into HELPER.M利用者ヘルパー相性 values ('0000001********', 1, 5, 3)"});
        // A visit of recipient 1 planned on the 3rd at 10:30-11:30, no helper yet.
        setKey(visit, QStringLiteral("0000001"), day(2024, 6, 1));
        visit.ZXTimePattern()->PatternKbn = 2;
        // The key carries the month as June 1, while the day of the visit stands in the pattern's
        // base date.
        visit.ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
        visit.ServiceStatus()->SetText(QStringLiteral("1"));
        visit.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1030"));
        visit.ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1130"));
        visit.KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        // The target is the helper object that receives the choice. It gets the visit's key and
        // the group but no helper number, so a test that wants a helper selected at the start sets
        // one before open().
        target.ZXOpenKey()->Assign(visit.ZXOpenKey());
        target.CUnyoGroupCD()->SetNumber(kGroup);
        param.ShowMode = smNoLoad;
        // This entry is what makes the dialog open for a visit; tests of the other mode clear the
        // list before open(). It is a plain pointer to the fixture's own visit, so changes a test
        // makes to the visit are seen by the dialog.
        param.ParamObjects.push_back(&visit);
    }

    // Target and parameters are handed over before show(), because the dialog takes its starting
    // conditions from them. The caller owns the dialog, but the target stays with the fixture, so
    // two dialogs opened in one test write to the same target.
    std::unique_ptr<TfrmHelperSel> open()
    {
        auto dialog = std::make_unique<TfrmHelperSel>();
        dialog->ZXTarget = &target;
        dialog->ZXShowParam = &param;
        dialog->show();
        return dialog;
    }

    TZPGekkanTime visit;
    TZPHelper target;
    TZXShowParam param;
    ui::ScriptedModalService modal;
    // Declared after the modal service it refers to, so it is built after the service and
    // destroyed before it.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(HelperSearchDialog, StartsFromTheVisitAndTakesAwayABusyHelper)
{
    const auto dialog = open();
    const TZPHelperCondition& condition = *dialog->View().CHelperCondition();
    EXPECT_EQ(condition.CDataKbn()->Text(), QStringLiteral("1"));
    EXPECT_EQ(condition.CAkiJikan()->GetValueText(), QStringLiteral("1030,1130"));
    // The visit's time is already filled in, but it stays closed and does not narrow the list
    // until the check box is ticked.
    EXPECT_FALSE(dialog->edtAkiJikan->ZXEnabled());
    EXPECT_EQ(offered(*dialog), (std::vector<int>{5, 7}));
    // Helper 5 is planned at 10:00-11:00 on the 3rd.
    dialog->chkAkiJikanSiteiUmu->CheckBox()->click();
    EXPECT_TRUE(dialog->edtAkiJikan->ZXEnabled());
    // Helper 5's 10:00-11:00 and the wanted 10:30-11:30 share the half hour from 10:30, so a
    // partial overlap is enough to take the helper away.
    EXPECT_EQ(offered(*dialog), std::vector<int>{7});
    choose(*dialog->cboYoJitu, QStringLiteral("実績"));  // nobody performs a visit then
    EXPECT_EQ(offered(*dialog), (std::vector<int>{5, 7}));
}

// Each coded condition of the helper's record, chosen by its code's name, offers the helpers
// of that code only; cleared, it offers them all again.
TEST_P(HelperSearchDialog, EachCodedConditionOffersTheHelpersOfItsCode)
{
    const struct {
        const char* kindID;
        const char* kind;
        const char* column;
        // A pointer to member, so that each row of the table can name its combo box before a
        // dialog exists.
        TZXComboBoxEdit* TfrmHelperSel::*combo;
    } cases[] = {
        {"11", "地域", "地域ＣＤ", &TfrmHelperSel::cboTiki},
        {"12", "グループ", "グループＣＤ", &TfrmHelperSel::cboGroup},
        {"13", "雇用形態", "雇用形態ＣＤ", &TfrmHelperSel::cboKoyoKeitai},
        {"14", "勤務形態", "勤務体系ＣＤ", &TfrmHelperSel::cboKinmuKeitai},
        {"15", "移動手段", "移動手段ＣＤ", &TfrmHelperSel::cboIdo},
    };
    db::Query statement(database());
    // Returns nothing, as ASSERT_TRUE requires of the function it stands in. The failing statement
    // is printed with the message.
    const auto run = [&statement](const QString& ASql) {
        statement.setSql(ASql);
        ASSERT_TRUE(statement.execute()) << ASql.toStdString();
    };
    // All five kinds are stored before the dialog is opened, so that its combo boxes can list the
    // codes. A code is named after its kind and number, for example 地域8 and 地域9.
    for (const auto& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        run(QStringLiteral("insert into HELPER.M各種コード種別 values ('%1', '%2', '2')").arg(QString::fromLatin1(c.kindID), kind));
        // Code 8 is helper 7's, code 9 nobody's.
        for (const char* code : {"8", "9"})
            run(QStringLiteral("insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) "
                               "values (1, '%1', '%2', '%3%2', '', '', %2)")
                    .arg(QString::fromLatin1(c.kindID), QString::fromLatin1(code), kind));
        // The column's name is put into the text because a name cannot be bound as a value. Only
        // helper 7 gets the code 8.
        run(QStringLiteral("update HELPER.Hヘルパー set %1 = 8 where ヘルパーＣＤ = 7").arg(QString::fromUtf8(c.column)));
    }
    const auto dialog = open();
    ASSERT_EQ(offered(*dialog), (std::vector<int>{5, 7}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Applies the table's pointer to member to this dialog. The dialog is dereferenced first
        // because unique_ptr has no ->* operator.
        TZXComboBoxEdit& combo = *((*dialog).*(c.combo));
        choose(combo, QString::fromUtf8(c.kind) + QStringLiteral("8"));
        EXPECT_EQ(offered(*dialog), std::vector<int>{7});
        choose(combo, QString::fromUtf8(c.kind) + QStringLiteral("9"));
        EXPECT_TRUE(offered(*dialog).empty());
        // The entry without a code, first in the list.
        combo.GetComboBox()->setCurrentIndex(0);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand. The clearing also matters for the next pass: a
        // condition left at code 9 would keep the list empty whatever the next combo box says.
        emit combo.GetComboBox()->activated(0);
        EXPECT_EQ(offered(*dialog), (std::vector<int>{5, 7}));
    }
}

// Not opened for a visit, the search shows the helpers engaged on the reference date, or with
// "基準日に従事終了している者" those who are not.
TEST_P(HelperSearchDialog, WithoutAVisitTheReferenceDateShowsTheEngagedOrTheEndedHelpers)
{
    db::Query update(database());
    update.setSql(QStringLiteral("update HELPER.Hヘルパー set 従事終了年月日 = to_date('2024/05/31') where ヘルパーＣＤ = 5"));
    ASSERT_TRUE(update.execute());
    param.ParamObjects.clear();
    const auto dialog = open();
    EXPECT_TRUE(dialog->dtpKijyubi->isVisibleTo(dialog.get()));
    // Helper 5 ends on May 31 and still counts as engaged on that day: May 31 shows both helpers
    // as engaged and none as ended. On June 10 helper 7 is the engaged one and helper 5 the ended
    // one.
    const struct {
        int month, day;
        bool ended;
        std::vector<int> shown;
    } cases[] = {
        {6, 10, false, {7}},
        {6, 10, true, {5}},
        {5, 31, false, {5, 7}},
        {5, 31, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << (c.ended ? " ended" : " engaged"));
        dialog->dtpKijyubi->Date()->SetDate(day(2024, c.month, c.day));
        dialog->dtpKijyubi->ZXLoadFromClass();
        // A click toggles the box, and all cases share one dialog, so it is clicked only when its
        // state differs from the one wanted. The second case ticks it, the third unticks it and
        // the fourth ticks it again.
        if (dialog->chkJyujiEnd->CheckBox()->isChecked() != c.ended)
            dialog->chkJyujiEnd->CheckBox()->click();
        dialog->Reload();
        EXPECT_EQ(offered(*dialog), c.shown);
    }
}

// Without a visit no recipient is set and the compatibility code is disabled; a recipient chosen
// with "利用者名" enables it, and the compatibility test then narrows the helpers.
TEST_P(HelperSearchDialog, ARecipientChosenEnablesTheCompatibilityTest)
{
    param.ParamObjects.clear();
    const auto dialog = open();
    EXPECT_FALSE(dialog->cobAisyou->ZXEnabled());
    EXPECT_FALSE(dialog->dtpAkiDate->isVisibleTo(dialog.get())) << "the free-time date belongs to a visit";
    int calls = 0;
    // Stands in for the person selection screen. It reports a loaded choice with result 1 and
    // hands over a new person, whose recipient number must then arrive in the search condition.
    dialog->btnRiyosyaSel->SelectionScreen = [&calls](TZXSelectionCall& ACall) {
        ++calls;
        ACall.Loaded = true;
        ACall.Result = 1;
        ACall.Chosen = std::make_unique<TZXPerson>();
        ACall.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
        ACall.Chosen->PersonName()->SetSei(QStringLiteral("山田"));
    };
    dialog->btnRiyosyaSel->Button()->click();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(dialog->View().CHelperCondition()->CRiyosyaID()->RiyosyaID_D(), QStringLiteral("0000001"));
    EXPECT_TRUE(dialog->cobAisyou->ZXEnabled());
    choose(*dialog->cobAisyou, QStringLiteral("良好"));
    // Choosing the code narrows the list without a call of Reload. Helper 5 remains through the
    // compatibility row stored in SetUp.
    EXPECT_EQ(offered(*dialog), std::vector<int>{5}) << "helper 5 suits recipient 1";
}

// Opened for a visit, the free-time date is the visit's and can be moved: helper 5 is busy on
// the 3rd only.
TEST_P(HelperSearchDialog, TheFreeTimeDateCanBeMoved)
{
    const auto dialog = open();
    EXPECT_TRUE(dialog->dtpAkiDate->isVisibleTo(dialog.get()));
    dialog->chkAkiJikanSiteiUmu->CheckBox()->click();
    EXPECT_TRUE(dialog->dtpAkiDate->ZXEnabled());
    EXPECT_EQ(offered(*dialog), std::vector<int>{7});
    // Only the date moves; the time 10:30-11:30 and the ticked box stay as they are. Helper 5
    // therefore comes back because the 10th is free, not because the test was switched off.
    dialog->dtpAkiDate->CalendarSelect(day(2024, 6, 10));
    EXPECT_EQ(offered(*dialog), (std::vector<int>{5, 7}));
}

TEST_P(HelperSearchDialog, TheCompatibilityLinkStartsItsModuleWhenInstalledAndReadsTheCodesAgain)
{
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    runtime.SetFuncParam(&host.context());
    const auto dialog = open();
    // Reads the combo box afresh at each call, so the same function shows the names before and
    // after the module has run.
    const auto compatibilities = [&dialog] {
        QStringList names;
        for (int i = 0; i < dialog->cobAisyou->ItemCount(); ++i)
            names << dialog->cobAisyou->ItemText(i);
        return names;
    };
    // The name must be missing at the start, or finding it at the end would prove nothing.
    ASSERT_FALSE(compatibilities().contains(QStringLiteral("普通")));
    // Not installed: nothing is said and nothing changes.
    host.messages().clear();
    dialog->lblAisyo->click();
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_TRUE(modal.shownForms().empty());

    // Installed: it gets the recipient, the group and the selected helper, and a code it
    // registers is offered afterwards.
    host.context().clModuleFiles = QStringList{QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR "/ZP150.so")};
    QString call;
    // Queued before the click, because the module's form is shown and closed within that click.
    // The action reads what the form was called with, registers the new code while the form is
    // open, and then closes it with OK.
    modal.queueAction([&](ui::Form& shown) {
        call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
        exec({"insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) "
              "values (1, '07', '4', '普通', '普', '', 2)"});
        shown.setModalResult(ui::mrOk);
    });
    dialog->lblAisyo->click();
    host.context().clModuleFiles.clear();
    // The runtime was given a pointer to this test's host context. It is taken back before the
    // checks, so it does not outlast the fixture.
    runtime.SetFuncParam(nullptr);
    EXPECT_TRUE(call.startsWith(QStringLiteral("form0 value=1 mode="))) << call.toStdString();
    EXPECT_TRUE(call.contains(QStringLiteral("strings=0000001"))) << call.toStdString();
    EXPECT_TRUE(call.contains(QStringLiteral("|1|"))) << call.toStdString();
    EXPECT_TRUE(compatibilities().contains(QStringLiteral("普通"))) << compatibilities().join(u',').toStdString();
}

// Both relations are tried with the same code chosen. Helper 7, for whom SetUp stores no
// compatibility, counts as not equal and is not left out of both lists.
TEST_P(HelperSearchDialog, CompatibilityRelationAsATable)
{
    const struct {
        const char* relation;
        std::vector<int> helpers;
    } cases[] = {{"＝等しい", {5}}, {"≠等しくない", {7}}};
    const auto dialog = open();
    EXPECT_TRUE(dialog->cobAisyou->ZXEnabled());
    choose(*dialog->cobAisyou, QStringLiteral("良好"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relation);
        choose(*dialog->cobAisyouJoken, QString::fromUtf8(c.relation));
        EXPECT_EQ(offered(*dialog), c.helpers);
    }
}

TEST_P(HelperSearchDialog, ChoosingGivesTheHelperOrKeepsTheTarget)
{
    target.HelperCD()->SetNumber(5);
    const auto dialog = open();
    // The target's helper starts selected; with no row left to choose the target keeps it.
    ASSERT_NE(dialog->SelectedHelper(), nullptr);
    EXPECT_EQ(dialog->SelectedHelper()->HelperCD()->Number(), 5);
    // Matches the reading of neither helper, so the reload leaves the list empty and the button
    // has nothing to choose.
    dialog->edtKana->Edit()->setText(QStringLiteral("zz"));
    dialog->Reload();
    EXPECT_TRUE(offered(*dialog).empty());
    dialog->btnSelect->click();
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("ヘルパーが選択されていません"));
    EXPECT_EQ(target.HelperCD()->Number(), 5);
    // A second dialog on the same target, opened without the reading typed into the first, so both
    // helpers are listed again.
    const auto again = open();
    ASSERT_EQ(offered(*again), (std::vector<int>{5, 7}));
    // Row 2 is helper 7, since the list is 5, 7 and rows count from 1. The row is set and the
    // mouse press is then passed to the list by hand, as no real click takes place offscreen.
    again->sdgHelperList->Grid().SetRow(2);
    again->sdgHelperList->CellMouseDown(2, 2, Qt::LeftButton);
    ASSERT_NE(again->SelectedHelper(), nullptr);
    EXPECT_EQ(again->SelectedHelper()->HelperCD()->Number(), 7) << again->sdgHelperList->Grid().Row();
    again->btnSelect->click();
    EXPECT_EQ(target.HelperCD()->Number(), 7);
    // The choice carries the helper's name over to the target as well as the number.
    EXPECT_EQ(target.PersonName()->GetFullName(0), QStringLiteral("中村 名7"));
}

TEST_P(HelperSearchDialog, TheVisitDialogOffersNoneOfTheSidesHelpersAndAddsTheChosenOne)
{
    TZPHelperAssign* line = visit.AddHelper(false);
    line->CUnyoGroupCD()->SetNumber(kGroup);
    // Helper 5 is already on the plan side, so of the helpers 5 and 7 the search has only 7 left
    // to offer.
    line->HelperCD()->SetNumber(5);
    TZXShowParam visitParam;
    visitParam.ShowMode = smNoLoad;
    TfrmZXSubA form;
    form.ZXTarget = &visit;
    form.ZXShowParam = &visitParam;
    form.SetUnyoGroupCD(kGroup);
    form.show();
    // Queued before the button is clicked, because the search is shown modally and this action has
    // to answer it from within the click. The reference cast throws if some other form is shown.
    modal.queueAction([](ui::Form& ASearch) {
        auto& search = dynamic_cast<TfrmHelperSel&>(ASearch);
        EXPECT_EQ(offered(search), std::vector<int>{7});
        search.sdgHelperList->SelectRow(1, false);
        search.btnSelect->click();
    });
    form.btnHelperSearch->click();
    // A fatal check, because the next lines read Helper(1). That index counts from 0, so it is the
    // line added after helper 5's.
    ASSERT_EQ(visit.HelperList()->Count(), 2);
    EXPECT_EQ(visit.Helper(1)->HelperCD()->Number(), 7);
    // The added line starts with the visit's planned time and not with an empty one.
    EXPECT_EQ(visit.Helper(1)->JitudoTimeRange()->GetValueText(), QStringLiteral("1030,1130"));
    EXPECT_EQ(form.sdgHelperList->rowCount(), 2);
}

// Runs each test of the fixture once for every engine that testEngines gives, with the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, HelperSearchDialog, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
