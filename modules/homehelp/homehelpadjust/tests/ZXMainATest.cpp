// The adjustment screen driven as a person would, offscreen, on both engines: the initial
// group from the open key's organisation, the grid's rows and marks, the runs chosen in the
// selection combo over the checked rows (as a table of visits before and after), the three
// refusals with nothing run, extraction method 1 waiting for "抽出", a month change from the
// 31st, and the bulk-assignment dialog's refusals.

#include "modules/homehelp/homehelpadjust/HelperIkkatu.h"
#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/ZXMainA.h"
#include "modules/homehelp/homehelpadjust/VisitTexts.h"
#include "modules/homehelp/homehelpadjust/ZXSubA.h"
#include "modules/homehelp/homehelpadjust/ZXSubE.h"
#include "modules/homehelp/homehelpadjust/tests/AdjustFixture.h"

#include "calc/MasterCache.h"
#include "framework/business/MasterRecords.h"
#include "plans/homehelp/HomeHelpCodes.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/core/ZXPerson.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace homehelptest;

using adjusttest::choose;
using adjusttest::clickCaption;

class AdjustScreen : public adjusttest::AdjustOnHost {
protected:
    void SetUp() override
    {
        AdjustOnHost::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        storeMonth();
    }

    // The screen on June 2024 of the organisation (101 belongs to group 1).
    std::unique_ptr<TfrmZXMainA> open(int AKikan = kKikan)
    {
        view = std::make_unique<TZPGekkanViewT>();
        view->SetCalcUnit(unit.get());
        setKey(*view, QString(), day(2024, 6, 1));
        view->ZXOpenKey()->ZXKikanID()->SetKikanID(AKikan);
        param.ShowMode = smNoLoad;
        auto form = std::make_unique<TfrmZXMainA>();
        form->ZXTarget = view.get();
        form->ZXShowParam = &param;
        form->show();
        return form;
    }

    static int rows(TfrmZXMainA& AForm) { return AForm.sdgGekkanList->RowObjectCount(); }

    // The visit dialog on a visit of the owner view's list (none: the caller stores the
    // visit), shown without a load of its own.
    std::unique_ptr<TfrmZXSubA> openVisit(TZPGekkanTime& AVisit, const TZPGekkanView* AOwner = nullptr)
    {
        visitParam.ShowMode = smNoLoad;
        auto form = std::make_unique<TfrmZXSubA>();
        form->ZXTarget = &AVisit;
        form->ZXShowParam = &visitParam;
        form->SetOwnerView(AOwner);
        form->show();
        return form;
    }

    // "保存" answered Yes with a failure injected at every statement in turn until it succeeds;
    // each failed run must leave the tables as they were. Gives the failed runs.
    int saveAtEveryFault(TfrmZXSubA& AForm)
    {
        return db::testing::expectAtomic(database(), [&] {
            messages.clear();
            messages.queueAnswer(ui::MessageAnswer::Yes);
            AForm.btnSave->click();
            // Read nothing here: a statement of the check would meet the injected fault itself.
            return AForm.ZXIsSaveExec;
        });
    }

    // The plan's provision time given another end hour, as a person picks it.
    static void setPlanEnd(TfrmZXSubA& AForm, const QString& AHour)
    {
        QComboBox* to = AForm.cboTimeRange->ToEdit()->Hour();
        const int index = to->findText(AHour);
        ASSERT_GE(index, 0);
        to->setCurrentIndex(index);
        emit to->activated(index);
    }

    // The plan's calculated lines as shown, "name=units".
    static QStringList planLines(const TfrmZXSubA& AForm)
    {
        QStringList lines;
        for (int row = 0; row < AForm.sdgSanteiList->rowCount(); ++row)
            lines.append(AForm.sdgSanteiList->item(row, 0)->text() + QLatin1Char('=') + AForm.sdgSanteiList->item(row, 1)->text());
        return lines;
    }

    // The grid's rows as "day:mark", the mark "-" for a planned visit.
    static QStringList marks(TfrmZXMainA& AForm)
    {
        QStringList result;
        TZXStringDataGrid& grid = AForm.sdgGekkanList->Grid();
        for (int row = 1; row <= rows(AForm); ++row) {
            const QString mark = grid.Cells(9, row);
            result.append(grid.Cells(2, row) + QLatin1Char(':') + (mark.isEmpty() ? QStringLiteral("-") : mark));
        }
        return result;
    }

    // Ticks the rows of the days, as a click on their check cells.
    static void check(TfrmZXMainA& AForm, std::initializer_list<int> ADays)
    {
        TZXStringDataGrid& grid = AForm.sdgGekkanList->Grid();
        for (int day : ADays)
            for (int row = 1; row <= rows(AForm); ++row)
                if (grid.Cells(2, row) == QStringLiteral("%1日").arg(day))
                    AForm.sdgGekkanList->CellMouseDown(TfrmZXMainA::kCheckCol, row, Qt::LeftButton);
    }

    static void shoot(QWidget& AForm, const QString& AName)
    {
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/hh75")));
        AForm.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/hh75/%1.png")).arg(AName));
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    std::unique_ptr<TZPGekkanViewT> view;
    TZXShowParam param;
    TZXShowParam visitParam;
};

const QStringList kBefore = {"3日:-", "4日:△", "5日:×", "6日:外", "7日:-"};

TEST_P(AdjustScreen, OpensOnTheGroupOfTheKeysOrganisationWithTheMonthsVisits)
{
    const auto form = open();
    EXPECT_EQ(form->cobUnyoGroup->GetSelText(), QStringLiteral("東G"));
    EXPECT_EQ(marks(*form), kBefore);
    TZXStringDataGrid& grid = form->sdgGekkanList->Grid();
    // The done visit of the 4th: its plan and actual times with their lengths, the helper and
    // charge kind of each side, the working time and the wage mark.
    const int row = 2;
    EXPECT_EQ(grid.Cells(3, row), QStringLiteral("山田 花子"));
    EXPECT_EQ(grid.Cells(5, row), QStringLiteral("10:00-11:00\r\n  (1:00)"));
    EXPECT_EQ(grid.Cells(10, row), QStringLiteral("10:30-11:30\r\n  (1:00)"));
    EXPECT_EQ(grid.Cells(7, row), QStringLiteral("田中 名5"));
    EXPECT_EQ(grid.Cells(8, row), QStringLiteral("主"));
    EXPECT_EQ(grid.Cells(14, row), QStringLiteral("10:00-11:00"));
    EXPECT_EQ(grid.Cells(15, row), QStringLiteral("○"));
    EXPECT_TRUE(grid.Cells(6, row).startsWith(QStringLiteral("■")));
    // The unplanned visit shows no plan side, the planned one no actual side.
    EXPECT_TRUE(grid.Cells(5, 4).isEmpty());
    EXPECT_TRUE(grid.Cells(7, 4).isEmpty());
    EXPECT_EQ(grid.Cells(12, 4), QStringLiteral("中村 名7"));
    EXPECT_TRUE(grid.Cells(12, 1).isEmpty());
    EXPECT_TRUE(messages.messages().empty());
    shoot(*form, QStringLiteral("adjustment-screen"));
}

TEST_P(AdjustScreen, WithoutAGroupForTheOrganisationEveryActionAsksForOne)
{
    // Organisation 999 is a home-help one whose group is out of operation.
    exec({"insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, 運用開始日, 運用終了日, 運用有無, SYSTEM_CD) "
          "values (2, '西グループ', '西G', to_date('2024-04-01', 'YYYY-MM-DD'), null, '1', 50)",
          "insert into HELPER.S所属サービス事業 values (2, 999)"});
    const auto form = open(999);
    EXPECT_TRUE(form->cobUnyoGroup->GetSelText().isEmpty());
    EXPECT_EQ(rows(*form), 0);
    for (QPushButton* button : {form->btnKeikakuGet, form->btnCyusyutu}) {
        messages.clear();
        button->click();
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("運用グループを選択してください"));
    }
}

// An organisation no group lists is of another kind (a nursing station): the screen does not
// take it as its own and opens on the group in operation with all its organisations.
TEST_P(AdjustScreen, AnOrganisationNoGroupListsIsNotTakenAsTheScreens)
{
    const auto form = open(999);
    EXPECT_EQ(form->cobUnyoGroup->GetSelText(), QStringLiteral("東G"));
    EXPECT_TRUE(form->cobServiceKikan->GetSelText().isEmpty()) << qPrintable(form->cobServiceKikan->GetSelText());
    EXPECT_TRUE(view->ZXOpenKey()->ZXKikanID()->IsNull());
    EXPECT_EQ(marks(*form), kBefore);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(AdjustScreen, TheThreeRefusalsRunNothing)
{
    const auto form = open();
    const QString before = storedRows(3) + storedRows(7);
    struct Case {
        const char* label;
        int selection;
        bool checkRows;
        const char* message;
    };
    const Case cases[] = {
        {"no selection", 0, true, "予定/実績調整が指定されていません。"},
        {"no row checked", 6, false, "サービスがチェックされていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.checkRows) {
            form->sdgGekkanList->UncheckAll(TfrmZXMainA::kCheckCol);
            check(*form, {3, 7});
        } else {
            form->sdgGekkanList->UncheckAll(TfrmZXMainA::kCheckCol);
        }
        choose(*form->cboRunSelect, homehelpadjust::fRunActionText(static_cast<homehelpadjust::RunAction>(c.selection)));
        messages.clear();
        form->btnKeikakuGet->click();
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(storedRows(3) + storedRows(7), before);
    }
}

TEST_P(AdjustScreen, RunsOverTheCheckedRowsAsATableOfVisitsBeforeAndAfter)
{
    struct Case {
        const char* selection;
        std::initializer_list<int> checked;
        QStringList after;
    };
    const Case cases[] = {
        {"予 → ○", {3, 4, 5, 6}, {"3日:○", "4日:△", "5日:×", "6日:外", "7日:-"}},
        {"すべて○", {3, 4, 5, 6, 7}, {"3日:○", "4日:○", "5日:○", "6日:○", "7日:○"}},
        {"△ → ○ (予定を調整)", {3, 4, 5, 6, 7}, {"3日:-", "4日:○", "5日:×", "6日:外", "7日:-"}},
        {"すべて削除", {4, 6}, {"3日:-", "5日:×", "7日:-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        exec({"delete from HELPER.G月間スケジュール", "delete from HELPER.G月間ＳＣＨ算定項目", "delete from HELPER.G月間ＳＣＨ担当者"});
        storeMonth();
        const auto form = open();
        ASSERT_EQ(marks(*form), kBefore);
        check(*form, c.checked);
        choose(*form->cboRunSelect, QString::fromUtf8(c.selection));
        messages.clear();
        messages.queueAnswer(ui::MessageAnswer::Yes);
        form->btnKeikakuGet->click();
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_TRUE(messages.messages().front().text.contains(QString::fromUtf8(c.selection)));
        EXPECT_EQ(marks(*form), c.after);
        // The selection goes back to none; what the grid shows is what was stored.
        EXPECT_EQ(form->cboRunSelect->GetSelText(), QStringLiteral("(指定なし)"));
        const auto reopened = open();
        EXPECT_EQ(marks(*reopened), c.after);
        if (qstrcmp(c.selection, "すべて○") == 0)
            shoot(*reopened, QStringLiteral("adjustment-all-done"));
    }
}

TEST_P(AdjustScreen, AnsweringNoRunsNothing)
{
    const auto form = open();
    check(*form, {3, 7});
    choose(*form->cboRunSelect, QStringLiteral("すべて削除"));
    messages.queueAnswer(ui::MessageAnswer::No);
    form->btnKeikakuGet->click();
    EXPECT_EQ(marks(*form), kBefore);
    EXPECT_NE(stored(3), QStringLiteral("-"));
}

TEST_P(AdjustScreen, ExtractionMethodOneLeavesTheGridEmptyUntilTheButton)
{
    // A master that keeps unplanned visits apart from done ones offers "実施＋予定外".
    master.TaisyoSwitch = true;
    const auto form = open();
    choose(*form->cboCyusyutuHoho, QStringLiteral("抽出ボタンで抽出"));
    choose(*form->cboJissiJokyo, QStringLiteral("実施＋予定外"));
    EXPECT_EQ(rows(*form), 0);
    form->btnCyusyutu->click();
    EXPECT_EQ(marks(*form), QStringList({"4日:△", "6日:外"}));
    // Method 0 extracts at once.
    choose(*form->cboCyusyutuHoho, QStringLiteral("条件変更時に抽出"));
    choose(*form->cboJissiJokyo, QStringLiteral("ｷｬﾝｾﾙ"));
    EXPECT_EQ(marks(*form), QStringList({"5日:×"}));
}

TEST_P(AdjustScreen, StatusFilterOffersUnplannedOnlyWhereTheMonthKeepsThemApart)
{
    const struct {
        const char* label;
        bool masterSwitch;
        QStringList offered;
    } cases[] = {{"unplanned counted as done", false, {"(設定しない)", "予定", "実施", "ｷｬﾝｾﾙ"}},
                 {"unplanned kept apart", true, {"(設定しない)", "予定", "実施", "ｷｬﾝｾﾙ", "予定外", "実施＋予定外"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        master.TaisyoSwitch = c.masterSwitch;
        master.TaisyoEnable = false;
        const auto form = open();
        QStringList items;
        for (int index = 0; index < form->cboJissiJokyo->GetComboBox()->count(); ++index)
            items.append(form->cboJissiJokyo->GetComboBox()->itemText(index).trimmed());
        EXPECT_EQ(items.join(QLatin1Char('|')).toStdString(), c.offered.join(QLatin1Char('|')).toStdString());
    }
}

TEST_P(AdjustScreen, TheRegionAndUsageFiltersKeepTheirRecipients)
{
    exec({"insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('地域区分', '3', '北区')",
          "update BASIC.要介護者マスタ set 地域ＣＤ = '3' where ＩＤ番号 = '0000002********'"});
    const auto form = open();
    choose(*form->cobTiki, QStringLiteral("北区"));
    EXPECT_EQ(marks(*form), QStringList{QStringLiteral("7日:-")});
    EXPECT_EQ(view->CTikiCD()->Text(), QStringLiteral("3"));
    choose(*form->cobTiki, form->cobTiki->ItemText(0));
    EXPECT_EQ(marks(*form), kBefore);
    // Only recipient 1 uses organisation 101 in June.
    choose(*form->cobRiyoJyokyo, QStringLiteral("利用中"));
    EXPECT_EQ(marks(*form), kBefore.mid(0, 4));
}

TEST_P(AdjustScreen, UsageAndSearchKindsKeepTheRecipientsOfTheOrganisationsKinds)
{
    exec({"insert into BASIC.機関別各種名称マスタ (サービス機関ＣＤ, 区分, ＣＤ, 名称, 順位) values (101, '利用区分', '1', '定期', 1)",
          "insert into BASIC.機関別各種名称マスタ (サービス機関ＣＤ, 区分, ＣＤ, 名称, 順位) values (101, '利用区分', '2', '臨時', 2)",
          "insert into BASIC.機関別各種名称マスタ (サービス機関ＣＤ, 区分, ＣＤ, 名称, 順位) values (101, '検索区分', '3', '北地区', 1)",
          // Another organisation's kind of the same code is not offered here.
          "insert into BASIC.機関別各種名称マスタ (サービス機関ＣＤ, 区分, ＣＤ, 名称, 順位) values (102, '検索区分', '4', '南地区', 1)",
          "update BASIC.利用履歴 set 利用区分ＣＤ = 1 where ＩＤ番号 = '0000001********' and サービス機関ＣＤ = 101",
          "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 利用区分ＣＤ, 検索区分ＣＤ) "
          "values ('0000002********', 101, to_date('2024-05-01', 'YYYY-MM-DD'), 2, 3)"});
    const auto form = open();
    // Without a usage status the kinds filter nothing and are not offered.
    EXPECT_FALSE(form->cobRiyoKbn->ZXEnabled());
    EXPECT_FALSE(form->cobKensakuKbn->ZXEnabled());
    QStringList searchKinds;
    for (int index = 0; index < form->cobKensakuKbn->ItemCount(); ++index)
        searchKinds.append(form->cobKensakuKbn->ItemText(index));
    EXPECT_TRUE(searchKinds.contains(QStringLiteral("北地区")));
    EXPECT_FALSE(searchKinds.contains(QStringLiteral("南地区")));
    choose(*form->cobRiyoJyokyo, QStringLiteral("利用中"));
    EXPECT_TRUE(form->cobRiyoKbn->ZXEnabled());
    EXPECT_TRUE(form->cobKensakuKbn->ZXEnabled());
    EXPECT_EQ(marks(*form), kBefore);

    struct Case {
        const char* usage;
        const char* search;
        QStringList expected;
    };
    const QString none = form->cobRiyoKbn->ItemText(0);
    const Case cases[] = {
        {"定期", nullptr, kBefore.mid(0, 4)},
        {"臨時", nullptr, {QStringLiteral("7日:-")}},
        {nullptr, "北地区", {QStringLiteral("7日:-")}},
        {"定期", "北地区", {}},
        {"臨時", "北地区", {QStringLiteral("7日:-")}},
        {nullptr, nullptr, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.usage ? c.usage : "-") + "/" + (c.search ? c.search : "-"));
        choose(*form->cobRiyoKbn, c.usage ? QString::fromUtf8(c.usage) : none);
        choose(*form->cobKensakuKbn, c.search ? QString::fromUtf8(c.search) : none);
        EXPECT_EQ(marks(*form), c.expected);
    }
    choose(*form->cobKensakuKbn, QStringLiteral("北地区"));
    EXPECT_EQ(view->CKensakuKbnCD()->Text(), QStringLiteral("3"));
    // Back to no usage status: the kinds are set aside and every recipient returns.
    choose(*form->cobRiyoJyokyo, form->cobRiyoJyokyo->ItemText(0));
    EXPECT_FALSE(form->cobKensakuKbn->ZXEnabled());
    EXPECT_EQ(marks(*form), kBefore);
}

TEST_P(AdjustScreen, TheRecipientSelectorKeepsTheChosenRecipientsVisits)
{
    const auto form = open();
    QStringList modules;
    int answer = 2;
    form->btnRiyosyaSel->SelectionScreen = [&](TZXSelectionCall& ACall) {
        modules.append(ACall.Module);
        ACall.Loaded = true;
        ACall.Result = answer;
        ACall.Chosen = std::make_unique<TZXPerson>();
        ACall.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000002"));
        ACall.Chosen->PersonName()->SetSei(QStringLiteral("佐藤"));
    };
    // A cancelled search changes nothing.
    form->btnRiyosyaSel->Button()->click();
    EXPECT_EQ(marks(*form), kBefore);
    EXPECT_TRUE(view->CRiyosyaID()->RiyosyaID().isEmpty());
    answer = 1;
    form->btnRiyosyaSel->Button()->click();
    EXPECT_EQ(modules, (QStringList{"ZB010", "ZB010"}));
    EXPECT_EQ(view->CRiyosyaID()->RiyosyaID(), QStringLiteral("0000002********"));
    EXPECT_EQ(marks(*form), QStringList{QStringLiteral("7日:-")});
    // With extraction by the button the choice empties the grid until "抽出".
    choose(*form->cboCyusyutuHoho, QStringLiteral("抽出ボタンで抽出"));
    form->btnRiyosyaSel->Button()->click();
    EXPECT_EQ(rows(*form), 0);
    form->btnCyusyutu->click();
    EXPECT_EQ(marks(*form), QStringList{QStringLiteral("7日:-")});
    // The method is remembered for the next opening: back to extraction on every change.
    choose(*form->cboCyusyutuHoho, QStringLiteral("条件変更時に抽出"));
}

TEST_P(AdjustScreen, AMonthChangeKeepsTheProvisionDaysDayWithinTheMonth)
{
    const auto form = open();
    // Without a provision date none is made up.
    form->cboSelMonth->NextButton()->click();
    EXPECT_EQ(view->ZXOpenKey()->ZXMonthDate()->Date(), day(2024, 7, 1));
    EXPECT_TRUE(view->CTeikyoDate()->IsNull());
    view->CTeikyoDate()->SetDate(day(2024, 7, 31));
    form->dtpTeikyoDate->ZXLoadFromClass();
    struct Step {
        int direction;
        rtl::TDateTime expected;
    };
    const Step steps[] = {{1, day(2024, 8, 31)}, {1, day(2024, 9, 30)}, {-1, day(2024, 8, 30)}};
    for (const Step& step : steps) {
        (step.direction > 0 ? form->cboSelMonth->NextButton() : form->cboSelMonth->PrevButton())->click();
        EXPECT_EQ(view->CTeikyoDate()->Date(), step.expected);
    }
    EXPECT_EQ(rows(*form), 0);  // no visit of the group on those days
}

TEST_P(AdjustScreen, HelperAssignmentThroughTheDialog)
{
    const auto form = open();
    check(*form, {3, 7});
    choose(*form->cboRunSelect, QStringLiteral("ヘルパー割り当て"));
    // Neither side chosen: refused and the dialog stays; then 予定 with 置き換え of helper 5.
    modal.queueAction([&](ui::Form& ADialog) {
        auto& dialog = dynamic_cast<TfrmHelperIkkatu&>(ADialog);
        EXPECT_EQ(dialog.cboHelperList->ItemText(0), TfrmHelperIkkatu::UnassignedText());
        EXPECT_FALSE(dialog.ragUpdateMode->ZXEnabled());
        // The charge-kind maintenance is not installed here: nothing is said, nothing changes.
        const std::size_t said = messages.messages().size();
        clickCaption(*dialog.cboTantoKbn);
        EXPECT_EQ(messages.messages().size(), said);
        // The helper label searches: helper 7 chosen there, then 5 from the combo.
        modal.queueAction([](ui::Form& ASearch) {
            auto& search = dynamic_cast<TfrmHelperSel&>(ASearch);
            search.sdgHelperList->Grid().SetRow(2);
            search.sdgHelperList->CellMouseDown(2, 2, Qt::LeftButton);
            search.btnSelect->click();
        });
        clickCaption(*dialog.cboHelperList);
        EXPECT_EQ(dialog.cboHelperList->GetSelText(), QStringLiteral("中村 名7"));
        choose(*dialog.cboHelperList, QStringLiteral("田中 名5"));
        EXPECT_TRUE(dialog.ragUpdateMode->ZXEnabled());
        dialog.btnSave->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("’予定’または’実績’のいずれかがチェックされていません"));
        dialog.chkYotei->CheckBox()->click();
        messages.clear();
        dialog.btnSave->click();
        EXPECT_EQ(messages.messages().size(), 1u) << "the assignment method is required";
        for (QRadioButton* button : dialog.ragUpdateMode->GetRadioGroup()->findChildren<QRadioButton*>())
            if (button->text() == QStringLiteral("置き換え"))
                button->click();
        dialog.btnSave->click();
    });
    form->btnKeikakuGet->click();
    EXPECT_EQ(form->AssignInfo().HelperCD()->Text(), QStringLiteral("5"));
    EXPECT_EQ(form->AssignInfo().TantoKbnCD()->Text(), QStringLiteral("1"));  // the group's first charge kind
    EXPECT_EQ(stored(3), QStringLiteral("1 1000 _ 5/"));
    EXPECT_EQ(stored(7), QStringLiteral("1 1000 _ 5/"));
    EXPECT_EQ(stored(4), QStringLiteral("2 1000 1030 5/5"));
    // Cancelled: nothing runs.
    check(*form, {6});
    choose(*form->cboRunSelect, QStringLiteral("ヘルパー割り当て"));
    modal.queueResult(ui::mrCancel);
    form->btnKeikakuGet->click();
    EXPECT_EQ(stored(6), QStringLiteral("4 1000 1000 /7"));
}

// A search closed with "選択" but no helper chosen (after its notice) leaves the helper to
// assign as it was: "(未割り当て)" stays no helper, and the screen's helper filter none,
// rather than a helper code 0 that no helper has.
TEST_P(AdjustScreen, ASearchWithoutAChoiceLeavesNoHelperChosen)
{
    const auto form = open();
    int searches = 0;
    const auto chooseNone = [this, &searches] {
        modal.queueAction([&searches](ui::Form& ASearch) {
            ++searches;
            // No helper's reading starts so: no row to choose.
            auto& search = dynamic_cast<TfrmHelperSel&>(ASearch);
            search.edtKana->Edit()->setText(QStringLiteral("zz"));
            search.Reload();
            search.btnSelect->click();
        });
    };
    check(*form, {3});
    choose(*form->cboRunSelect, QStringLiteral("ヘルパー割り当て"));
    modal.queueAction([&](ui::Form& ADialog) {
        auto& dialog = dynamic_cast<TfrmHelperIkkatu&>(ADialog);
        messages.clear();
        chooseNone();
        clickCaption(*dialog.cboHelperList);
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("ヘルパーが選択されていません"));
        EXPECT_EQ(dialog.cboHelperList->GetSelText(), TfrmHelperIkkatu::UnassignedText());
        EXPECT_FALSE(dialog.ragUpdateMode->ZXEnabled());
        dialog.setModalResult(ui::mrCancel);
    });
    form->btnKeikakuGet->click();
    EXPECT_TRUE(form->AssignInfo().HelperCD()->Text().isEmpty()) << form->AssignInfo().HelperCD()->Text().toStdString();

    const int before = rows(*form);
    chooseNone();
    clickCaption(*form->cboHelperList);
    EXPECT_EQ(searches, 2);
    EXPECT_TRUE(view->CHelperCD()->Text().isEmpty()) << view->CHelperCD()->Text().toStdString();
    EXPECT_EQ(rows(*form), before);
}

TEST_P(AdjustScreen, TheVisitDialogPricesThePlanAgainWhenItsTimeChanges)
{
    const auto screen = open();
    TZPGekkanTime* visit = view->Entry(0);  // the 3rd, planned 10:00-11:00
    const auto dialog = openVisit(*visit);
    TfrmZXSubA& form = *dialog;
    const QStringList hour = planLines(form);
    ASSERT_FALSE(hour.isEmpty()) << "the plan is priced when the dialog opens";
    // Two hours instead of one: the lines the calculation gives for the new time.
    ASSERT_NO_FATAL_FAILURE(setPlanEnd(form, QStringLiteral("12")));
    EXPECT_EQ(visit->ZXTimeRange()->GetShortText(), QStringLiteral("10:00-12:00"));
    const QStringList twoHours = planLines(form);
    EXPECT_FALSE(twoHours.isEmpty());
    EXPECT_NE(twoHours, hour);
    EXPECT_EQ(form.sdgSanteiList->rowCount(), visit->KaigoHokenSanteiList()->Count());
}

TEST_P(AdjustScreen, TheVisitDialogsItemListsOfferTheSidesItemsAndPriceTheChoice)
{
    const auto screen = open();
    TZPGekkanTime* visit = view->Entry(0);  // the 3rd, planned 10:00-11:00
    const auto dialog = openVisit(*visit);
    TfrmZXSubA& form = *dialog;
    ASSERT_FALSE(visit->KaigoNaiyoKbn()->Text().isEmpty());
    ASSERT_GT(form.clbKagen->GetCheckListBox()->count(), 0) << "the plan's kind offers the organisation's items";
    // The actual side offers the items of its own kind, but a planned visit's actual list is
    // disabled and a change of it is not taken.
    ASSERT_EQ(visit->KaigoNaiyoKbnJ()->Text(), visit->KaigoNaiyoKbn()->Text());
    ASSERT_EQ(form.clbKagenJ->GetCheckListBox()->count(), form.clbKagen->GetCheckListBox()->count());
    EXPECT_FALSE(form.clbKagenJ->ZXEnabled());
    const QStringList actualBefore = visit->SanteiKomokuSelListJ()->Strings();
    form.clbKagenJ->ClickCheck(0);
    EXPECT_EQ(visit->SanteiKomokuSelListJ()->Strings(), actualBefore);
    const QStringList before = planLines(form);
    const int checked = form.clbKagen->GetCheckedCount();
    int index = 0;
    while (index < form.clbKagen->GetCheckListBox()->count() && form.clbKagen->Checked(index))
        ++index;
    ASSERT_LT(index, form.clbKagen->GetCheckListBox()->count());
    form.clbKagen->ClickCheck(index);
    EXPECT_EQ(form.clbKagen->GetCheckedCount(), checked + 1);
    EXPECT_EQ(visit->SanteiKomokuSelList()->Strings().size(), form.clbKagen->Values()->size());
    for (const QString& code : *form.clbKagen->Values())
        EXPECT_TRUE(visit->SanteiKomokuSelList()->Strings().contains(code)) << code.toStdString();
    EXPECT_NE(planLines(form), before) << "the chosen item is priced";
    // Done: the plan is copied to the actual, whose list now offers the same items.
    for (QRadioButton* button : form.ragJissiJokyo->GetRadioGroup()->findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("実施"))
            button->click();
    EXPECT_TRUE(form.clbKagenJ->ZXEnabled());
    EXPECT_EQ(form.clbKagenJ->GetCheckListBox()->count(), form.clbKagen->GetCheckListBox()->count());
    EXPECT_EQ(visit->SanteiKomokuSelListJ()->Strings(), visit->SanteiKomokuSelList()->Strings());
}

TEST(VisitDiscountTexts, TheRateAndTheUnitsAfterIt)
{
    struct Case {
        int units;
        int rate;
        const char* rateText;
        const char* unitsText;
    };
    const Case cases[] = {
        {397, 9500, "95%", "377.15"},       {1000, 9000, "90%", "900"},
        {1234567, 9999, "99.99%", "1,234,443.5433"}, {3, 9550, "95.5%", "2.865"},
        {0, 9500, "95%", "0"},              {397, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const homehelpadjust::DiscountTexts texts = homehelpadjust::fDiscountTexts(c.units, c.rate);
        EXPECT_EQ(texts.Rate, QString::fromLatin1(c.rateText));
        EXPECT_EQ(texts.Units, QString::fromLatin1(c.unitsText));
    }
}

TEST_P(AdjustScreen, TheVisitDialogShowsTheOrganisationsDiscountOnEachServiceLine)
{
    const auto screen = open();
    TZPGekkanTime* visit = view->Entry(0);
    struct Case {
        int rate;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{9000, true}}) {
        SCOPED_TRACE(c.rate);
        master.FindKikan(kKikan)->WaribikiRitu = c.rate;
        const auto dialog = openVisit(*visit);
        int priced = 0;
        for (int row = 0; row < dialog->sdgSanteiList->rowCount(); ++row) {
            const QString units = dialog->sdgSanteiList->item(row, 1)->text();
            if (units.isEmpty())
                continue;  // a note line
            ++priced;
            const int value = QLocale(QLocale::English).toInt(units);
            EXPECT_EQ(dialog->sdgSanteiList->item(row, 2)->text(), c.shown ? QStringLiteral("90%") : QString());
            EXPECT_EQ(dialog->sdgSanteiList->item(row, 3)->text(), homehelpadjust::fDiscountTexts(value, c.rate).Units);
            EXPECT_EQ(dialog->sdgSanteiList->item(row, 3)->text().isEmpty(), !c.shown);
        }
        EXPECT_GT(priced, 0);
    }
}

TEST_P(AdjustScreen, TheVisitDialogsContentKindFillsAndClearsTheLivingSupportTime)
{
    // A kind of the resource with a living-support time of 20 minutes.
    exec({"insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２, 略称３, 略称４, "
          "算定単位, しきい値有無, しきい値, システム区分, 介護内容種別) values (110, 30, to_date('2000/04/01'), '身体生活', '身体生活', "
          "'身体生活', '身体生活', '身体生活', '1', '2', 20, '1', '1')"});
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    const auto screen = open();
    TZPGekkanTime* visit = view->Entry(0);
    ASSERT_EQ(visit->ServiceStatus()->Text(), QStringLiteral("1"));
    visit->Helper(0)->IsAutoLinkKaigoNaiyoKbn()->SetValue(true);
    const auto dialog = openVisit(*visit);
    TfrmZXSubA& form = *dialog;
    EXPECT_FALSE(form.edtSeikatuTime->ZXVisible());
    struct Step {
        const char* kind;
        bool shown;
        int minutes;  // -1 none
    };
    const Step steps[] = {{"身体生活", true, 20}, {"身体介護", false, -1}, {"身体生活", true, 20}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        choose(*form.cboKaigoNaiyoKbn, QString::fromUtf8(step.kind));
        EXPECT_EQ(form.edtSeikatuTime->ZXVisible(), step.shown);
        EXPECT_EQ(visit->SeikatuTime()->IsNull() ? -1 : visit->SeikatuTime()->ValueMin(), step.minutes);
        // The helper that follows the content takes the kind and the time.
        EXPECT_EQ(visit->Helper(0)->KaigoNaiyoKbn()->Text(), visit->KaigoNaiyoKbn()->Text());
        EXPECT_EQ(visit->Helper(0)->SeikatuTime()->GetValueText(), visit->SeikatuTime()->GetValueText());
    }
    EXPECT_EQ(visit->KaigoNaiyoKbn()->Text(), QStringLiteral("30"));
    shoot(form, QStringLiteral("visit-dialog-living-support"));
}

TEST_P(AdjustScreen, TheVisitDialogSavesInPlaceAndAFailingSaveLeavesTheVisitAsStored)
{
    const auto screen = open();
    TZPGekkanTime* visit = view->Entry(0);  // the 3rd, planned
    const auto dialog = openVisit(*visit, view.get());
    TfrmZXSubA& form = *dialog;
    EXPECT_EQ(form.btnSave->text(), QStringLiteral("保存"));
    for (QRadioButton* button : form.ragJissiJokyo->GetRadioGroup()->findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("実施"))
            button->click();
    EXPECT_GT(saveAtEveryFault(form), 3);
    EXPECT_EQ(stored(3), QStringLiteral("2 1000 1000 5/5"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("保存しますか？"));
}

// The visit dialog's recipient and organisation: the kind of the recipient's calculation
// settings (class 8) for the resource, here 40, through its own item of the resource.
class VisitDialogDefaults : public AdjustScreen {
protected:
    void SetUp() override
    {
        AdjustScreen::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec({"insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, 算定区分) "
              "values (110, 40, -1, -1, 990, to_date('2000/04/01'), 8)"});
    }

    // The recipient's setting of organisation AKikan (-1 any) from the date.
    void setting(int AKikan, const char* AFrom = "2024/04/01")
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
                                     "values ('0000001********', 110, %1, 990, to_date('%2'), 8)")
                          .arg(AKikan)
                          .arg(QString::fromLatin1(AFrom)));
        ASSERT_TRUE(insert.execute());
    }

    TZPGekkanTime* visitOf(int ADay)
    {
        for (int index = 0; index < view->GekkanList()->Count(); ++index)
            if (int(view->Entry(index)->EntryDate()) == int(day(2024, 6, ADay)))
                return view->Entry(index);
        ADD_FAILURE() << "no visit on the " << ADay;
        return nullptr;
    }

    // The recipient search answers recipient 1.
    static void answerRecipient(TfrmZXSubA& AForm, int& ACalls)
    {
        AForm.btnRiyosyaSel->SelectionScreen = [&ACalls](TZXSelectionCall& ACall) {
            ++ACalls;
            ACall.Loaded = true;
            ACall.Result = 1;
            ACall.Chosen = std::make_unique<TZXPerson>();
            ACall.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
            ACall.Chosen->PersonName()->SetSei(QStringLiteral("山田"));
        };
    }

    // A new visit of the owner's list, as its grid makes one: recipient 1 on the 10th, planned
    // 09:00-10:00 with content kind 10 (its actual side too when unplanned).
    std::unique_ptr<TZPGekkanTime> newVisit(TZPGekkanView& AOwner, const char* AStatus)
    {
        std::unique_ptr<TZXData> made = AOwner.GekkanList()->ZXCreateObject();
        if (zx::zx_cast<TZPGekkanTime>(made.get()) == nullptr)
            return nullptr;
        std::unique_ptr<TZPGekkanTime> visit(static_cast<TZPGekkanTime*>(made.release()));
        visit->SetDataStatus(dsNewData);
        setKey(*visit, QStringLiteral("0000001"), day(2024, 6, 1));
        visit->ZXTimePattern()->PatternKbn = 2;
        visit->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 10));
        visit->ServiceStatus()->SetText(QString::fromLatin1(AStatus));
        const bool unplanned = qstrcmp(AStatus, "4") == 0;
        TZXTimeRange* range = unplanned ? visit->ZXTimeRangeJ() : visit->ZXTimeRange();
        range->FrTime()->SetTime(QStringLiteral("0900"));
        range->ToTime()->SetTime(QStringLiteral("1000"));
        (unplanned ? visit->KaigoNaiyoKbnJ() : visit->KaigoNaiyoKbn())->SetText(QStringLiteral("10"));
        if (unplanned)
            visit->ZXTimePatternJ()->BaseDate()->SetDate(day(2024, 6, 10));
        return visit;
    }

    static void chooseOrganisation(TfrmZXSubA& AForm, const QString& AName)
    {
        for (int index = 0; index < AForm.cobKikanList->GetComboBox()->count(); ++index) {
            const QString text = AForm.cobKikanList->GetComboBox()->itemText(index);
            if (text.endsWith(QStringLiteral(": ") + AName)) {
                choose(*AForm.cobKikanList, text);
                return;
            }
        }
        ADD_FAILURE() << "no organisation " << AName.toStdString();
    }
};

// The view holding the visit tells the mode: the adjustment screen and a helper's schedule
// write the visit in place with the organisation and the recipient choosable; a recipient's
// schedule, or none, gets the visit back with both fixed and nothing written.
TEST_P(VisitDialogDefaults, TheViewHoldingTheVisitTellsWhetherItIsWrittenInPlace)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    TZPGekkanViewH helperView;
    helperView.CUnyoGroupCD()->SetNumber(kGroup);
    helperView.CHelperCD()->SetText(QStringLiteral("7"));
    TZPGekkanViewR recipientView;
    struct Case {
        const char* name;
        const TZPGekkanView* owner;
        bool inPlace;
        const char* status;  // chosen before the save
        const char* stored;  // the stored visit after it
    };
    const Case cases[] = {
        {"the adjustment screen", view.get(), true, "実施", "2 1000 1000 5/5"},
        {"a helper's schedule", &helperView, true, "予定訪問", "1 1000 _ 5/"},
        {"a recipient's schedule", &recipientView, false, "実施", "1 1000 _ 5/"},
        {"no view", nullptr, false, "実施", "1 1000 _ 5/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = openVisit(*visit, c.owner);
        EXPECT_EQ(dialog->btnSave->text(), c.inPlace ? QStringLiteral("保存") : QStringLiteral("設定"));
        EXPECT_EQ(dialog->cobKikanList->ZXVisible(), c.inPlace);
        EXPECT_EQ(dialog->btnRiyosyaSel->ZXReadOnly(), !c.inPlace);
        EXPECT_EQ(dialog->btnRiyosyaSel->Button()->isVisible(), c.inPlace);
        EXPECT_TRUE(dialog->btnRiyosyaSel->NameLabel()->text().startsWith(QStringLiteral("0000001")));
        // A stored visit is not given the schedule's helper.
        EXPECT_EQ(visit->HelperList()->Count(), 1);
        if (c.inPlace) {
            EXPECT_TRUE(dialog->cobKikanList->GetSelText().endsWith(QStringLiteral(": デモ在宅ケアセンター 訪問介護")))
                << dialog->cobKikanList->GetSelText().toStdString();
            if (c.owner == view.get())
                shoot(*dialog, QStringLiteral("visit-dialog-in-place"));
        }
        for (QRadioButton* button : dialog->ragJissiJokyo->GetRadioGroup()->findChildren<QRadioButton*>())
            if (button->text() == QString::fromUtf8(c.status))
                button->click();
        messages.clear();
        if (c.inPlace)
            messages.queueAnswer(ui::MessageAnswer::Yes);
        dialog->btnSave->click();
        EXPECT_TRUE(dialog->ZXIsSaveExec);
        EXPECT_EQ(messages.messages().size(), c.inPlace ? 1u : 0u);
        EXPECT_EQ(dialog->isVisible(), c.inPlace);
        EXPECT_EQ(stored(3), QString::fromUtf8(c.stored));
    }
}

// A status chosen in the visit dialog converts the sides and the visit is stored so: a
// planned visit made unplanned keeps its plan as what was performed (no plan helpers), an
// unplanned one made planned or cancelled takes what was performed as its plan, a cancelled
// one made done takes its plan as actual, a done one made planned loses its actual.
TEST_P(VisitDialogDefaults, AStatusChosenIsStoredWithTheSidesItConverts)
{
    const struct {
        int day;
        const char* status;
        const char* stored;
    } cases[] = {
        {3, "予定外", "4 1000 1000 /5"},
        {6, "予定訪問", "1 1000 _ 7/"},
        {5, "実施", "2 1000 1000 5/5"},
        {4, "予定訪問", "1 1000 _ 5/"},
        {7, "キャンセル", "3 1000 _ 7/"},
    };
    const auto screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        TZPGekkanTime* visit = visitOf(c.day);
        ASSERT_NE(visit, nullptr);
        const auto dialog = openVisit(*visit, view.get());
        bool chosen = false;
        for (QRadioButton* button : dialog->ragJissiJokyo->GetRadioGroup()->findChildren<QRadioButton*>())
            if (button->text() == QString::fromUtf8(c.status)) {
                button->click();
                chosen = true;
            }
        ASSERT_TRUE(chosen) << c.status;
        messages.clear();
        messages.queueAnswer(ui::MessageAnswer::Yes);
        dialog->btnSave->click();
        EXPECT_TRUE(dialog->ZXIsSaveExec) << messages.lastMessage().text.toStdString();
        EXPECT_EQ(stored(c.day), QString::fromUtf8(c.stored));
    }
}

// A new visit opened from a helper's schedule starts with that helper on its plan side, read
// from the helper's record and following the visit's time and content; no other opening adds
// a helper.
TEST_P(VisitDialogDefaults, ANewVisitOfAHelpersScheduleStartsWithItsHelper)
{
    const auto screen = open();
    TZPGekkanViewH namesHelper;
    TZPGekkanViewH namesNone;
    TZPGekkanViewR recipientView;
    for (TZPGekkanView* owner : std::initializer_list<TZPGekkanView*>{&namesHelper, &namesNone, &recipientView}) {
        owner->SetCalcUnit(unit.get());
        setKey(*owner, owner == &recipientView ? QStringLiteral("0000001") : QString(), day(2024, 6, 1));
        owner->CUnyoGroupCD()->SetNumber(kGroup);
    }
    namesHelper.CHelperCD()->SetText(QStringLiteral("7"));
    struct Case {
        const char* name;
        TZPGekkanView* owner;
        const char* status;
        const char* helpers;  // the plan helpers when the dialog is open
    };
    const Case cases[] = {
        {"a helper's schedule naming a helper", &namesHelper, "1", "7"},
        {"the same, a cancelled visit", &namesHelper, "3", "7"},
        {"the same, an unplanned visit", &namesHelper, "4", ""},
        {"a helper's schedule naming none", &namesNone, "1", ""},
        {"the adjustment screen", view.get(), "1", ""},
        {"a recipient's schedule", &recipientView, "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TZPGekkanTime> visit = newVisit(*c.owner, c.status);
        ASSERT_NE(visit, nullptr);
        const auto dialog = openVisit(*visit, c.owner);
        QStringList helpers;
        for (int index = 0; index < visit->HelperList()->Count(); ++index)
            helpers.append(visit->Helper(index)->HelperCD()->GetValueText());
        EXPECT_EQ(helpers.join(QLatin1Char(',')), QString::fromLatin1(c.helpers));
        EXPECT_EQ(dialog->sdgHelperList->rowCount(), int(helpers.size()));
        EXPECT_EQ(visit->HelperListJ()->Count(), 0);
        if (helpers.isEmpty())
            continue;
        const TZPHelperAssign* line = visit->Helper(0);
        EXPECT_EQ(line->CUnyoGroupCD()->Number(), kGroup);
        EXPECT_EQ(line->PersonName()->GetFullName(0), QStringLiteral("中村 名7"));
        EXPECT_TRUE(line->IsTeikyoLinkToJitudo()->Value());
        EXPECT_TRUE(line->IsAutoLinkKaigoNaiyoKbn()->Value());
        EXPECT_EQ(line->JitudoTimeRange()->GetShortText(), QStringLiteral("9:00-10:00"));
        EXPECT_EQ(line->KaigoNaiyoKbn()->Text(), QStringLiteral("10"));
        EXPECT_TRUE(dialog->sdgHelperList->item(0, 0)->text().contains(QStringLiteral("中村 名7")));
    }
}

// The helper's new visit written in place: its helper follows a change of the provision time,
// a failure at any statement of the save leaves the tables as they were, and the visit is
// stored once with the helper on its plan side.
TEST_P(VisitDialogDefaults, ANewVisitOfAHelpersScheduleIsWrittenWholeWithItsHelper)
{
    const auto screen = open();
    TZPGekkanViewH helperView;
    helperView.SetCalcUnit(unit.get());
    setKey(helperView, QString(), day(2024, 6, 1));
    helperView.CUnyoGroupCD()->SetNumber(kGroup);
    helperView.CHelperCD()->SetText(QStringLiteral("7"));
    const std::unique_ptr<TZPGekkanTime> visit = newVisit(helperView, "1");
    ASSERT_NE(visit, nullptr);
    const auto dialog = openVisit(*visit, &helperView);
    TfrmZXSubA& form = *dialog;
    ASSERT_EQ(visit->HelperList()->Count(), 1);
    ASSERT_NO_FATAL_FAILURE(setPlanEnd(form, QStringLiteral("11")));
    EXPECT_EQ(visit->Helper(0)->JitudoTimeRange()->GetShortText(), QStringLiteral("9:00-11:00"));
    shoot(form, QStringLiteral("visit-dialog-helper-schedule"));
    ASSERT_EQ(stored(10), QStringLiteral("-"));
    EXPECT_GT(saveAtEveryFault(form), 3);
    EXPECT_EQ(stored(10), QStringLiteral("1 0900 _ 7/"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELPER.G月間スケジュール where 日付 = to_date('2024/06/10')")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select 実働終了時間 from HELPER.G月間ＳＣＨ担当者 where 日付 = to_date('2024/06/10')")),
              QStringLiteral("1100"));
    EXPECT_TRUE(form.isVisible());
    // Saved again: still one visit with one helper.
    messages.clear();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    form.btnSave->click();
    EXPECT_TRUE(form.ZXIsSaveExec);
    EXPECT_EQ(stored(10), QStringLiteral("1 0900 _ 7/"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELPER.G月間ＳＣＨ担当者 where 日付 = to_date('2024/06/10')")), QStringLiteral("1"));
}

// Only a recipient's schedule asks about a second plan like one of the visits handed over: the
// views that write in place store each visit under its own number.
TEST_P(VisitDialogDefaults, OnlyARecipientsScheduleAsksAboutASecondLikePlan)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    TZPGekkanTime twin;
    twin.Assign(visit);
    auto others = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZPGekkanTime>());
    others->SetItemLinked(false);
    others->AddRef(&twin);
    visitParam.RecordList = others.get();
    TZPGekkanViewH helperView;
    TZPGekkanViewR recipientView;
    struct Case {
        const char* name;
        const TZPGekkanView* owner;
        size_t messages;  // the save question of a save in place, the duplicate question
        bool asked;
    };
    const Case cases[] = {
        {"the adjustment screen", view.get(), 1, false},
        {"a helper's schedule", &helperView, 1, false},
        {"a recipient's schedule", &recipientView, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = openVisit(*visit, c.owner);
        messages.clear();
        messages.queueAnswer(ui::MessageAnswer::No);
        dialog->btnSave->click();
        ASSERT_EQ(messages.messages().size(), c.messages);
        EXPECT_EQ(messages.lastMessage().text.startsWith(QStringLiteral("日付、開始時間（予定）、開始時間枝番、介護内容区分（予定）が同一")), c.asked);
        EXPECT_FALSE(dialog->ZXIsSaveExec);
        EXPECT_TRUE(dialog->isVisible());
    }
    visitParam.RecordList = nullptr;
}

TEST_P(VisitDialogDefaults, ARecipientChangeTakesTheKindOfTheRecipientsSettingsBySide)
{
    struct Case {
        const char* name;
        int day;          // 3 planned, 4 done, 6 unplanned
        int settingKikan; // 0: no setting
        const char* from;
        const char* plan;   // "=": as it was
        const char* actual;
    };
    const Case cases[] = {
        {"planned: the plan", 3, -1, "2024/04/01", "40", "="},
        {"done: both sides", 4, -1, "2024/04/01", "40", "40"},
        {"unplanned: the actual", 6, -1, "2024/04/01", "=", "40"},
        {"the setting of the visit's organisation", 3, kKikan, "2024/04/01", "40", "="},
        {"a setting of another organisation", 3, 301, "2024/04/01", "=", "="},
        {"a setting from after the visit", 4, -1, "2024/06/05", "=", "="},
        {"no setting", 4, 0, "", "=", "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec({"delete from BASIC.RK利用者算定情報"});
        if (c.settingKikan != 0) {
            ASSERT_NO_FATAL_FAILURE(setting(c.settingKikan, c.from));
        }
        const auto screen = open();
        TZPGekkanTime* visit = visitOf(c.day);
        ASSERT_NE(visit, nullptr);
        // An unplanned visit opens without a plan kind.
        const QString plan = c.day == 6 ? QString() : visit->KaigoNaiyoKbn()->Text();
        const QString actual = visit->KaigoNaiyoKbnJ()->Text();
        const auto dialog = openVisit(*visit, view.get());
        // A stored visit opened keeps its kinds (an unplanned one its actual kind).
        EXPECT_EQ(visit->KaigoNaiyoKbn()->Text(), plan);
        EXPECT_EQ(visit->KaigoNaiyoKbnJ()->Text(), actual);
        int calls = 0;
        answerRecipient(*dialog, calls);
        dialog->btnRiyosyaSel->Button()->click();
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(visit->KaigoNaiyoKbn()->Text(), qstrcmp(c.plan, "=") == 0 ? plan : QString::fromLatin1(c.plan));
        EXPECT_EQ(visit->KaigoNaiyoKbnJ()->Text(), qstrcmp(c.actual, "=") == 0 ? actual : QString::fromLatin1(c.actual));
        if (qstrcmp(c.plan, "40") == 0) {
            EXPECT_EQ(dialog->cboKaigoNaiyoKbn->GetSelText(), QStringLiteral("通院等乗降介助"));
        }
    }
}

TEST_P(VisitDialogDefaults, TheRecipientSearchNeedsAnOrganisation)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    visit->ZXOpenKey()->ZXKikanID()->Clear();
    const auto dialog = openVisit(*visit, view.get());
    int calls = 0;
    answerRecipient(*dialog, calls);
    messages.clear();
    dialog->btnRiyosyaSel->Button()->click();
    EXPECT_EQ(calls, 0);
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("サービス事業を選択してください"));
}

// Another organisation chosen: the visit takes it with its resource and office, the host works
// on it, its kinds are offered and the recipient's setting for it gives the kind; the save in
// place, failing at any statement, leaves the stored visit as it was.
TEST_P(VisitDialogDefaults, AnotherOrganisationIsTakenWithItsKindsAndSavedWhole)
{
    ASSERT_NO_FATAL_FAILURE(setting(301));
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    const auto dialog = openVisit(*visit, view.get());
    TfrmZXSubA& form = *dialog;
    EXPECT_EQ(visit->KaigoNaiyoKbn()->Text(), QStringLiteral("10"));
    chooseOrganisation(form, QStringLiteral("みなみヘルパーステーション"));
    EXPECT_EQ(visit->GetKikanCD(), 301);
    EXPECT_EQ(visit->ZXOpenKey()->ZXKikanID()->SigenCD(), kSigen);
    EXPECT_EQ(visit->ZXOpenKey()->ZXKikanID()->JigyosyoCD(), 3);
    EXPECT_EQ(host.context().inKikanCD, 301);
    EXPECT_EQ(visit->KaigoNaiyoKbn()->Text(), QStringLiteral("40"));
    EXPECT_EQ(form.cboKaigoNaiyoKbn->GetSelText(), QStringLiteral("通院等乗降介助"));
    // The kinds of the resource: 身体介護, 生活援助, 通院等乗降介助 after the blank entry.
    EXPECT_EQ(form.cboKaigoNaiyoKbn->GetComboBox()->count(), 4);
    shoot(form, QStringLiteral("visit-dialog-organisation"));

    const QString before = storedRows(3);
    EXPECT_GT(saveAtEveryFault(form), 3);
    EXPECT_NE(storedRows(3), before);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELPER.G月間スケジュール where 居宅サービス機関ＣＤ = 301 and 社会資源種類ＣＤ = 40")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELPER.G月間スケジュール where 居宅サービス機関ＣＤ = %1 and 日付 = %2")
                        .arg(kKikan)
                        .arg(QStringLiteral("to_date('2024/06/03')"))),
              QStringLiteral("0"));
    // Saved again where it now stands: still one visit.
    messages.clear();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    form.btnSave->click();
    EXPECT_TRUE(form.ZXIsSaveExec);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELPER.G月間スケジュール where 日付 = to_date('2024/06/03')")), QStringLiteral("1"));
}

// An unplanned visit opens without a plan: no plan kind, items or calculated lines, whatever
// the plan side was saved with; saved again it is stored as before.
TEST_P(VisitDialogDefaults, AnUnplannedVisitOpensWithAnEmptyPlanSide)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(6);  // unplanned: performed 10:00-11:00 by helper 7
    ASSERT_NE(visit, nullptr);
    ASSERT_EQ(visit->ServiceStatus()->Text(), QStringLiteral("4"));
    visit->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    const QString before = stored(6);
    const auto dialog = openVisit(*visit, view.get());
    EXPECT_TRUE(visit->KaigoNaiyoKbn()->Text().isEmpty());
    EXPECT_EQ(visit->SanteiKomokuSelList()->Count(), 0);
    EXPECT_TRUE(planLines(*dialog).isEmpty());
    messages.clear();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    dialog->btnSave->click();
    EXPECT_TRUE(dialog->ZXIsSaveExec);
    EXPECT_EQ(stored(6), before);
}

// The provision date chosen in the visit dialog moves the stored visit to that day.
TEST_P(VisitDialogDefaults, TheProvisionDateChosenMovesTheVisitToThatDay)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);  // planned 10:00-11:00 with helper 5
    ASSERT_NE(visit, nullptr);
    const auto dialog = openVisit(*visit, view.get());
    EXPECT_EQ(dialog->cboTeikyoDate->WorkDate().Date(), day(2024, 6, 3));
    dialog->cboTeikyoDate->CalendarSelect(day(2024, 6, 10));
    EXPECT_EQ(int(visit->PlanDate()), int(day(2024, 6, 10)));
    messages.clear();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    dialog->btnSave->click();
    EXPECT_TRUE(dialog->ZXIsSaveExec);
    EXPECT_EQ(stored(3), QStringLiteral("-"));
    EXPECT_EQ(stored(10), QStringLiteral("1 1000 _ 5/"));
}

// The visit dialog's helper grids read against the group, its codes and the content kinds,
// and its "ヘルパー追加" taking the group serving the organisation on the visit date: group 1
// gets the qualification kind with 3 "介護福祉士", and resource 110 the kind 30 "身体生活" with
// a living-support time of 20 minutes.
class VisitHelperGrid : public VisitDialogDefaults {
protected:
    void SetUp() override
    {
        VisitDialogDefaults::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec({"insert into HELPER.M各種コード種別 values ('02', '資格', '2')",
              "insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) "
              "values (1, '02', '3', '介護福祉士', '介福', '', 1)",
              "insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２, 略称３, 略称４, "
              "算定単位, しきい値有無, しきい値, システム区分, 介護内容種別) values (110, 30, to_date('2000/04/01'), '身体生活', '身体生活', "
              "'身体生活', '身体生活', '身体生活', '1', '2', 20, '1', '1')"});
        ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    }

    // The grid's row, its cells joined by "|".
    static QString rowText(const QTableWidget& AGrid, int ARow)
    {
        QStringList cells;
        for (int column = 0; column < AGrid.columnCount(); ++column)
            cells.append(AGrid.item(ARow, column) != nullptr ? AGrid.item(ARow, column)->text() : QStringLiteral("<none>"));
        return cells.join(QLatin1Char('|'));
    }

    // The search answers the first helper it offers.
    void chooseFirstOffered()
    {
        modal.queueAction([](ui::Form& ASearch) {
            auto& search = dynamic_cast<TfrmHelperSel&>(ASearch);
            search.sdgHelperList->SelectRow(1, false);
            search.btnSelect->click();
        });
    }
};

TEST_P(VisitHelperGrid, RowsShowTheGroupQualificationChargeKindAndContent)
{
    struct Case {
        const char* name;
        bool actual;
        int group;
        const char* sikaku;
        const char* tanto;
        const char* kind;       // the side's kind, which a following helper takes too
        bool followsKind;
        int living;             // the side's living-support minutes, -1 none
        bool followsTime;
        int waiting, travel;    // minutes, -1 none
        bool report;
        const char* wage;
        const char* expected;
    };
    const Case cases[] = {
        {"plan, codes of the group", false, 1, "3", "2", "10", false, -1, true, 15, 30, false, "1",
         "東G／H005\n   田中 名5|介護福祉士|同|身体介護|10:00-11:00\n※|00:15|00:30|○"},
        {"plan, living-support kind following the side", false, 1, "9", "", "30", true, 20, false, -1, -1, false, "9",
         "東G／H005\n   田中 名5|||身体生活\n(生:20分)\n※|10:00-11:00|||×"},
        {"actual, report to be written", true, 1, "3", "1", "10", true, -1, false, 0, 75, true, "1",
         "東G／H005\n   田中 名5|介護福祉士|主|身体介護\n※|10:30-11:40|00:00|01:15|*|○"},
        // Another group's helper is read against that group's codes, which have none.
        {"actual, group without codes", true, 2, "3", "1", "10", false, -1, true, -1, -1, false, "1",
         "／H005\n   田中 名5|||身体介護|10:30-11:40\n※||||○"},
    };
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(4);  // done: helper 5 on both sides
    ASSERT_NE(visit, nullptr);
    ASSERT_EQ(visit->ServiceStatus()->Text(), QStringLiteral("2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZPHelperAssign* line = c.actual ? visit->HelperJ(0) : visit->Helper(0);
        ASSERT_NE(line, nullptr);
        (c.actual ? visit->KaigoNaiyoKbnJ() : visit->KaigoNaiyoKbn())->SetText(QString::fromLatin1(c.kind));
        TZXTime* living = c.actual ? visit->SeikatuTimeJ() : visit->SeikatuTime();
        if (c.living < 0)
            living->Clear();
        else
            living->SetValueMin(c.living);
        line->CUnyoGroupCD()->SetNumber(c.group);
        line->SikakuCD()->SetText(QString::fromLatin1(c.sikaku));
        line->TantoKbnCD()->SetText(QString::fromLatin1(c.tanto));
        line->KaigoNaiyoKbn()->SetText(QString::fromLatin1(c.kind));
        line->IsAutoLinkKaigoNaiyoKbn()->SetValue(c.followsKind);
        line->IsTeikyoLinkToJitudo()->SetValue(c.followsTime);
        // A working time of its own, which the row shows whether or not it follows the side's.
        line->JitudoTimeRange()->FrTime()->SetTime(c.actual ? QStringLiteral("1030") : QStringLiteral("1000"));
        line->JitudoTimeRange()->ToTime()->SetTime(c.actual ? QStringLiteral("1140") : QStringLiteral("1100"));
        for (const auto& [time, minutes] : {std::pair{line->TaikiTime(), c.waiting}, std::pair{line->IdoTime(), c.travel}}) {
            if (minutes < 0)
                time->Clear();
            else
                time->SetValueMin(minutes);
        }
        line->HokokuUmu()->SetValue(c.report);
        line->TinginKeisanKbn()->SetText(QString::fromLatin1(c.wage));
        const auto dialog = openVisit(*visit, view.get());
        const QTableWidget& grid = c.actual ? *dialog->sdgHelperListJ : *dialog->sdgHelperList;
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(rowText(grid, 0).toStdString(), std::string(c.expected));
        if (qstrcmp(c.kind, "30") == 0)
            shoot(*dialog, QStringLiteral("visit-dialog-helper-rows"));
    }
}

TEST_P(VisitHelperGrid, NewHelperNeedsAGroupServingTheOrganisationThatDay)
{
    // The resource's and the organisation's names as the calculation master holds them.
    QString resource;
    for (const auto& sigen : master.SigenList)
        if (sigen->SigenCD == kSigen)
            resource = sigen->SigenName;
    ASSERT_FALSE(resource.isEmpty());
    ASSERT_NE(master.FindKikan(kKikan), nullptr);
    const QString noGroup = QStringLiteral("当該日において対象サービス事業が属する運用グループが存在しないため、\r\nヘルパーを追加できません。\r\n\r\n")
                            + resource + QStringLiteral(": ") + master.FindKikan(kKikan)->KikanName;
    struct Case {
        const char* name;
        const char* sql;        // what changes the fixture's group; none
        bool organisation;      // whether the visit has one
        const char* message;    // none: the helper is searched and added
        const char* tanto;      // the added helper's charge kind
    };
    const Case cases[] = {
        {"no organisation", nullptr, false, "サービス事業を選択してください", nullptr},
        {"not in operation", "update HELPER.Sサービス事業 set 運用有無 = '1'", true, "-", nullptr},
        {"starting after the visit date", "update HELPER.Sサービス事業 set 運用開始日 = to_date('2024-06-11', 'YYYY-MM-DD')", true, "-", nullptr},
        {"ended before the visit date", "update HELPER.Sサービス事業 set 運用終了日 = to_date('2024-06-09', 'YYYY-MM-DD')", true, "-", nullptr},
        {"the organisation not in the group", "delete from HELPER.S所属サービス事業", true, "-", nullptr},
        {"served on the visit date itself", "update HELPER.Sサービス事業 set 運用終了日 = to_date('2024-06-10', 'YYYY-MM-DD')", true, nullptr, "1"},
        {"the first charge kind by order", "update HELPER.M各種コード set 順位 = 3 where コード種別 = '01' and コード = '1'", true, nullptr, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().startTransaction();
        if (c.sql != nullptr)
            exec({c.sql});
        const auto screen = open();
        const auto visit = newVisit(*view, "1");
        ASSERT_NE(visit, nullptr);
        if (!c.organisation)
            visit->ZXOpenKey()->ZXKikanID()->Clear();
        const auto dialog = openVisit(*visit, view.get());
        messages.clear();
        modal.clear();
        if (c.message == nullptr)
            chooseFirstOffered();
        dialog->btnHelperSearch->click();
        if (c.message != nullptr) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.lastMessage().text, qstrcmp(c.message, "-") == 0 ? noGroup : QString::fromUtf8(c.message));
            EXPECT_TRUE(modal.shownForms().empty());
            EXPECT_EQ(visit->HelperList()->Count(), 0);
            EXPECT_EQ(dialog->sdgHelperList->rowCount(), 0);
        } else {
            EXPECT_TRUE(messages.messages().empty());
            ASSERT_EQ(visit->HelperList()->Count(), 1);
            const TZPHelperAssign* added = visit->Helper(0);
            EXPECT_EQ(added->CUnyoGroupCD()->Number(), kGroup);
            EXPECT_EQ(added->TantoKbnCD()->Text(), QString::fromLatin1(c.tanto));
            EXPECT_EQ(added->JitudoTimeRange()->GetValueText(), QStringLiteral("0900,1000"));
            EXPECT_TRUE(added->IsTeikyoLinkToJitudo()->Value());
            EXPECT_TRUE(added->IsAutoLinkKaigoNaiyoKbn()->Value());
            EXPECT_EQ(added->KaigoNaiyoKbn()->Text(), QStringLiteral("10"));
            // The row shows the charge kind's short name.
            EXPECT_EQ(dialog->sdgHelperList->item(0, 2)->text(), QString::fromUtf8(qstrcmp(c.tanto, "1") == 0 ? "主" : "同"));
        }
        database().rollback();
    }
}

TEST_P(VisitHelperGrid, AHelperAddedWithItsChargeKindIsSavedWholeOrNotAtAll)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);  // planned 10:00-11:00 with helper 5
    ASSERT_NE(visit, nullptr);
    const auto dialog = openVisit(*visit, view.get());
    chooseFirstOffered();  // helper 5 is on the side: the search offers 7 first
    dialog->btnHelperSearch->click();
    ASSERT_EQ(visit->HelperList()->Count(), 2);
    EXPECT_EQ(rowText(*dialog->sdgHelperList, 1).section(QLatin1Char('|'), 0, 2), QStringLiteral("東G／H007\n   中村 名7||主"));
    shoot(*dialog, QStringLiteral("visit-dialog-helper-added"));
    EXPECT_GT(saveAtEveryFault(*dialog), 3);
    EXPECT_EQ(stored(3), QStringLiteral("1 1000 _ 5,7/"));
    EXPECT_EQ(value(QStringLiteral("select 担当区分ＣＤ from HELPER.G月間ＳＣＨ担当者 where ヘルパーＣＤ = 7 and 日付 = to_date('2024/06/03')")),
              QStringLiteral("1"));
}

// The helper activity dialog on a plan helper of a stored visit: the group by its short
// name, the charge kind of the group's codes and the content kind of the organisation's
// kinds, both chosen and returned with the assignment; a kind chosen by hand stops following
// the visit's.
TEST_P(VisitHelperGrid, TheActivityDialogEditsTheChargeAndContentKindsOfTheAssignment)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);  // planned 10:00-11:00 with helper 5, content kind 10
    ASSERT_NE(visit, nullptr);
    ASSERT_EQ(visit->HelperList()->Count(), 1);
    auto* line = zx::zx_cast<TZPHelperAssign>(visit->HelperList()->Items(0));
    ASSERT_NE(line, nullptr);
    line->IsAutoLinkKaigoNaiyoKbn()->SetValue(true);
    line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects = {visit, visit->ZXTimePattern()->BaseDate()};
    param.ParamStrings = {QStringLiteral("1")};
    TfrmZXSubE form;
    form.SetQuery(query.get());
    form.ZXTarget = line;
    form.ZXShowParam = &param;
    form.show();

    EXPECT_EQ(form.lblUnyoGroupName->text(), QStringLiteral("運用G: 東G"));
    EXPECT_EQ(form.lblKaigoNaiyoKbn->text(), QStringLiteral("提供内容: 身体介護"));
    EXPECT_EQ(form.cboKaigoNaiyoKbn->GetSelText(), QStringLiteral("身体介護"));
    adjusttest::choose(*form.cboTantoKbn, QStringLiteral("同行"));
    adjusttest::choose(*form.cboKaigoNaiyoKbn, QStringLiteral("生活援助"));
    EXPECT_FALSE(line->IsAutoLinkKaigoNaiyoKbn()->Value());
    EXPECT_FALSE(form.chkAutoLinkKaigoNaiyoKbn->CheckBox()->isChecked());
    messages.clear();
    form.btnSave->click();
    EXPECT_TRUE(messages.messages().empty()) << messages.lastMessage().text.toStdString();
    EXPECT_EQ(line->TantoKbnCD()->Text(), QStringLiteral("2"));
    EXPECT_NE(line->KaigoNaiyoKbn()->Text(), QStringLiteral("10"));
    EXPECT_FALSE(line->KaigoNaiyoKbn()->Text().isEmpty());
    shoot(form, QStringLiteral("activity-dialog-kinds"));
}

// The activity dialog's living-support time is shown only while the visit's plan content kind
// has one (kind 30 of resource 110, 20 minutes), and a content kind chosen then takes its
// standard minutes.
TEST_P(VisitHelperGrid, TheActivityDialogShowsTheLivingSupportTimeOfAPlanKindThatHasOne)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    auto* line = zx::zx_cast<TZPHelperAssign>(visit->HelperList()->Items(0));
    ASSERT_NE(line, nullptr);
    line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects = {visit, visit->ZXTimePattern()->BaseDate()};
    param.ParamStrings = {QStringLiteral("1")};
    for (const bool living : {false, true}) {
        SCOPED_TRACE(living ? "kind 30" : "kind 10");
        visit->KaigoNaiyoKbn()->SetText(living ? QStringLiteral("30") : QStringLiteral("10"));
        line->SeikatuTime()->Clear();
        TfrmZXSubE form;
        form.SetQuery(query.get());
        form.ZXTarget = line;
        form.ZXShowParam = &param;
        form.show();
        EXPECT_EQ(form.edtSeikatuTime->isVisibleTo(&form), living);
        adjusttest::choose(*form.cboKaigoNaiyoKbn, QStringLiteral("身体介護"));
        EXPECT_EQ(line->SeikatuTime()->IsNull(), !living);
        if (living)
            EXPECT_EQ(line->SeikatuTime()->ValueMin(), 20);
    }
}

// The activity dialog's group is changed only after its question; the groups offered are those
// in operation on the visit's date, and the chosen group's helpers are offered then.
TEST_P(VisitHelperGrid, TheActivityDialogChangesTheGroupAfterItsQuestion)
{
    exec({"insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, 運用開始日, 運用終了日, 運用有無, SYSTEM_CD) "
          "values (2, '西グループ', '西G', to_date('2024-04-01', 'YYYY-MM-DD'), null, '2', 50)",
          "insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, 運用開始日, 運用終了日, 運用有無, SYSTEM_CD) "
          "values (3, '旧グループ', '旧G', to_date('2020-04-01', 'YYYY-MM-DD'), to_date('2024-03-31', 'YYYY-MM-DD'), '2', 50)",
          "insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, 運用開始日, 運用終了日, 運用有無, SYSTEM_CD) "
          "values (4, '休止グループ', '休G', to_date('2024-04-01', 'YYYY-MM-DD'), null, '1', 50)"});
    TZPHelper west;
    west.SetQuery(query.get());
    west.CUnyoGroupCD()->SetNumber(2);
    west.HelperCD()->SetNumber(9);
    west.PersonName()->SetSei(QStringLiteral("西田"));
    west.PersonName()->SetMei(QStringLiteral("名9"));
    west.PersonName()->SetSeiKana(QStringLiteral("ニシダ"));
    west.HelperID()->SetText(QStringLiteral("H009"));
    ASSERT_TRUE(inTransaction([&] { return west.SaveToDB(); }));

    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);
    ASSERT_NE(visit, nullptr);
    auto* line = zx::zx_cast<TZPHelperAssign>(visit->HelperList()->Items(0));
    ASSERT_NE(line, nullptr);
    line->TantoKbnCD()->SetText(QStringLiteral("1"));
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects = {visit, visit->ZXTimePattern()->BaseDate()};
    param.ParamStrings = {QStringLiteral("1")};
    TfrmZXSubE form;
    form.SetQuery(query.get());
    form.ZXTarget = line;
    form.ZXShowParam = &param;
    form.show();
    EXPECT_FALSE(form.cobServiceKikan->isVisibleTo(&form));

    messages.queueAnswer(ui::MessageAnswer::No);
    form.lblUnyoGChange->click();
    EXPECT_FALSE(form.cobServiceKikan->isVisibleTo(&form));
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("運用グループを変更可能な状態にしてもよろしいですか？")));

    messages.queueAnswer(ui::MessageAnswer::Yes);
    form.lblUnyoGChange->click();
    EXPECT_TRUE(form.cobServiceKikan->isVisibleTo(&form));
    EXPECT_FALSE(form.lblUnyoGChange->isVisibleTo(&form));
    QStringList groups;
    for (int index = 0; index < form.cobServiceKikan->ItemCount(); ++index)
        groups << form.cobServiceKikan->ItemText(index);
    groups.removeAll(QString());
    EXPECT_EQ(groups, (QStringList{QStringLiteral("東G"), QStringLiteral("西G")})) << "not a group out of its period or not in operation";
    adjusttest::choose(*form.cobServiceKikan, QStringLiteral("西G"));
    EXPECT_EQ(line->CUnyoGroupCD()->Number(), 2);
    QStringList helpers;
    for (int index = 0; index < form.cboHelperList->ItemCount(); ++index)
        helpers << form.cboHelperList->ItemText(index);
    helpers.removeAll(QString());
    EXPECT_TRUE(helpers.contains(QStringLiteral("西田 名9"))) << helpers.join(u',').toStdString();
    EXPECT_FALSE(helpers.contains(QStringLiteral("中村 名7")));
}

// The activity dialog's "ヘルパー" caption opens the helper search of the assignment's group;
// the helper chosen there becomes the assignment's. Without the code maintenance installed the
// "担当区分" caption changes nothing.
TEST_P(VisitHelperGrid, TheActivityDialogsHelperCaptionOpensTheSearch)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);  // helper 5 on the plan side
    ASSERT_NE(visit, nullptr);
    auto* line = zx::zx_cast<TZPHelperAssign>(visit->HelperList()->Items(0));
    ASSERT_NE(line, nullptr);
    line->TantoKbnCD()->SetText(QStringLiteral("1"));
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects = {visit, visit->ZXTimePattern()->BaseDate()};
    param.ParamStrings = {QStringLiteral("1")};
    TfrmZXSubE form;
    form.SetQuery(query.get());
    form.ZXTarget = line;
    form.ZXShowParam = &param;
    form.show();
    int searches = 0;
    modal.queueAction([&searches](ui::Form& ASearch) {
        ++searches;
        auto& search = dynamic_cast<TfrmHelperSel&>(ASearch);
        for (int row = 1; row <= search.sdgHelperList->RowObjectCount(); ++row)
            if (const auto* helper = zx::zx_cast<TZPHelper>(search.sdgHelperList->GetRowObject(row)); helper != nullptr
                && helper->HelperCD()->Number() == 7)
                search.sdgHelperList->Grid().SetRow(row);
        search.btnSelect->click();
    });
    adjusttest::clickCaption(*form.cboHelperList);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(line->HelperCD()->Number(), 7);
    EXPECT_EQ(form.cboHelperList->GetSelText(), QStringLiteral("中村 名7"));

    adjusttest::clickCaption(*form.cboTantoKbn);
    EXPECT_EQ(line->TantoKbnCD()->Text(), QStringLiteral("1"));
}

// The helper grids' "編集" opens the helper activity of the current row, whose choices are
// the row's once it is saved and stored with the visit, and whose cancel leaves the row as it
// was; "複写" adds the activity as a new row, numbered afresh.
TEST_P(VisitHelperGrid, TheGridsEditAndCopyButtonsOpenTheHelperActivity)
{
    const auto screen = open();
    TZPGekkanTime* visit = visitOf(3);  // planned 10:00-11:00 with helper 5, charge kind 1
    ASSERT_NE(visit, nullptr);
    ASSERT_EQ(visit->HelperList()->Count(), 1);
    const auto dialog = openVisit(*visit, view.get());
    const QString eda = visit->Helper(0)->EdaNo()->GetValueText();
    ASSERT_FALSE(eda.isEmpty());

    // Cancelled: a switch turned over in the dialog stays as it was in the row.
    const bool follows = visit->Helper(0)->IsTeikyoLinkToJitudo()->Value();
    int shown = 0;
    modal.queueAction([&shown](ui::Form& AForm) {
        ++shown;
        auto& activity = dynamic_cast<TfrmZXSubE&>(AForm);
        activity.chkTeikyoLinkToJitudo->CheckBox()->click();
        activity.setModalResult(ui::mrCancel);
    });
    dialog->sdgHelperList->selectRow(0);
    dialog->btnHelperUpdate->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(visit->Helper(0)->IsTeikyoLinkToJitudo()->Value(), follows);
    EXPECT_EQ(visit->Helper(0)->TantoKbnCD()->Text(), QStringLiteral("1"));

    // Saved: the charge kind chosen is the row's, shown in its grid and stored with the visit.
    modal.queueAction([&shown, this](ui::Form& AForm) {
        ++shown;
        auto& activity = dynamic_cast<TfrmZXSubE&>(AForm);
        messages.clear();
        EXPECT_EQ(activity.lblTeikyoTime->text(), QStringLiteral("提供時間: 10:00-11:00"));
        adjusttest::choose(*activity.cboTantoKbn, QStringLiteral("同行"));
        // The stored helper has no content kind of its own, which the dialog requires.
        adjusttest::choose(*activity.cboKaigoNaiyoKbn, QStringLiteral("身体介護"));
        activity.btnSave->click();
        EXPECT_TRUE(messages.messages().empty()) << messages.lastMessage().text.toStdString();
    });
    dialog->sdgHelperList->selectRow(0);
    dialog->btnHelperUpdate->click();
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(visit->HelperList()->Count(), 1);
    EXPECT_EQ(visit->Helper(0)->TantoKbnCD()->Text(), QStringLiteral("2"));
    EXPECT_EQ(visit->Helper(0)->EdaNo()->GetValueText(), eda);
    EXPECT_EQ(rowText(*dialog->sdgHelperList, 0).section(QLatin1Char('|'), 2, 2), QStringLiteral("同"));
    messages.clear();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    dialog->btnSave->click();
    EXPECT_TRUE(dialog->ZXIsSaveExec) << messages.lastMessage().text.toStdString();
    EXPECT_EQ(value(QStringLiteral("select 担当区分ＣＤ from HELPER.G月間ＳＣＨ担当者 where ヘルパーＣＤ = 5 and 日付 = to_date('2024/06/03')")),
              QStringLiteral("2"));

    // Copied: a second row of the same activity, without the first one's number.
    modal.queueAction([&shown](ui::Form& AForm) {
        ++shown;
        dynamic_cast<TfrmZXSubE&>(AForm).btnSave->click();
    });
    dialog->sdgHelperList->selectRow(0);
    dialog->btnHelperCopy->click();
    EXPECT_EQ(shown, 3);
    ASSERT_EQ(visit->HelperList()->Count(), 2);
    EXPECT_EQ(visit->Helper(1)->HelperCD()->Number(), 5);
    EXPECT_EQ(visit->Helper(1)->TantoKbnCD()->Text(), QStringLiteral("2"));
    EXPECT_TRUE(visit->Helper(1)->EdaNo()->IsNull());
    EXPECT_EQ(visit->Helper(0)->EdaNo()->GetValueText(), eda);
    EXPECT_EQ(dialog->sdgHelperList->rowCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, VisitHelperGrid, db::testing::testEngines(), db::testing::engineTestName);

INSTANTIATE_TEST_SUITE_P(Engines, VisitDialogDefaults, db::testing::testEngines(), db::testing::engineTestName);

INSTANTIATE_TEST_SUITE_P(Engines, AdjustScreen, db::testing::testEngines(), db::testing::engineTestName);


// The screen on the month, a visit's dialog on each of its pages, the helper assignment
// and the helper search it opens, as a person meets them: no caption cut, no controls
// over each other or outside their window, a title naming each window.
TEST_P(AdjustScreen, TheScreenTheVisitDialogAndTheHelperDialogsAreLaidOutWhole)
{
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    const auto form = open();
    ASSERT_GT(rows(*form), 0);
    expectWhole(*form, QStringLiteral("adjustment"));
    {
        const auto dialog = openVisit(*view->Entry(0));
        expectWhole(*dialog, QStringLiteral("visit"));
    }
    check(*form, {3});
    choose(*form->cboRunSelect, QStringLiteral("ヘルパー割り当て"));
    bool assignShown = false;
    bool searchShown = false;
    modal.queueAction([&](ui::Form& ADialog) {
        assignShown = true;
        expectWhole(ADialog, QStringLiteral("helper assignment"));
        auto& dialog = dynamic_cast<TfrmHelperIkkatu&>(ADialog);
        modal.queueAction([&](ui::Form& ASearch) {
            searchShown = true;
            expectWhole(ASearch, QStringLiteral("helper search"));
            ASearch.setModalResult(ui::mrCancel);
        });
        clickCaption(*dialog.cboHelperList);
        ADialog.setModalResult(ui::mrCancel);
    });
    form->btnKeikakuGet->click();
    EXPECT_TRUE(assignShown);
    EXPECT_TRUE(searchShown);
}

} // namespace
