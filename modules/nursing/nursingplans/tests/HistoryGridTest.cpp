// The main screen's document history, driven offscreen as a person would: the history of
// the clicked document column, every earlier month when asked, a double click on a
// document cell opening a new or the month's latest document or warning without a plan,
// and the copy of another project's or recipient's latest plan into the ticked recipient.

#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "modules/nursing/nursingplans/KeikakuRirekiCells.h"
#include "modules/nursing/nursingplans/TajigyoFukusya.h"
#include "modules/nursing/nursingplans/ZXMain1.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nursingtest;

// Picture names carry no engine, so when the suite runs on a second engine in the same process,
// its pictures replace those of the first. shot() makes the folder when it is needed.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans68"));
// As the recipient selector gives it: padded to the column's width.
const QString kOther = QStringLiteral("0000000043*****");

// Each test stores documents in the engine's database, adds rows to the view's list by hand, and
// then works the main screen with mouse events. Forms opened from the screen are met by actions
// queued on modal beforehand, because opening a modal form blocks the click that opened it.
// Results are read back both from the grid and from the tables.
class HistoryGridTest : public zxtest::OnEngines<NursingHost> {
protected:
    // Puts in the master rows that the screens take names from: the two recipients, staff member 7
    // as author of the plans, and one group with two projects. The desk then stands on February
    // 2026, so a January document counts as an earlier month.
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip raised in the base SetUp leaves only that function. Without this check the
        // inserts below would run for an engine that is not there to be tested.
        if (IsSkipped())
            return;
        // The second ID is stored with its asterisks, the same text as kOther, so the person
        // chosen in the copy dialog and the rows stored for that person share one key.
        for (const auto& [id, sei] : {std::pair{"0000000042", "山田"}, std::pair{"0000000043*****", "川口"}})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '%2', '花子')")
                         .arg(QLatin1String(id), QString::fromUtf8(sei)));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                                "values (1, 'さくら', 'さくら', 1)"));
        // The update has no where clause and renames whatever project rows exist, so it has to run
        // before project 5 is inserted. In the other order project 5 would be called 本事業 as well,
        // and the copy dialog's two choices could not be told apart.
        host.run(QStringLiteral("update GROUPWARE.UG運用事業 set 運用種別ID = 70, 運用事業略名 = '本事業', 順番 = 1"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID, 順番) "
                                "values (1, 5, '別事業', 70, 2)"));
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
        // The key is filled first and its month set afterwards, so February 2026 stands whatever
        // keyOf puts there.
        keyOf(*view.ZXOpenKey());
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    }

    void TearDown() override
    {
        // The runtime was built on the host's context and so goes before the base takes the host
        // down. After a skipped SetUp the pointer is still empty and the reset does nothing.
        runtime.reset();
        NursingHost::TearDown();
    }

    // Stores one plan of 2026, written on the 2nd and, if evaluated, evaluated on the 20th, both
    // by staff member 7. The history number is not set here: the tests count on the save numbering
    // a recipient's plans 1, 2 and so on in the order stored, across months. Kinds "1", "2" and
    // "3" appear in the grid as 介護, 医療 and 精神.
    void storePlan(int month, const char* kind, bool evaluated = false, const QString& recipient = kRecipient,
                   int project = 2)
    {
        TZLKangoKeikakusyo p;
        keyOf(*p.ZXOpenKey(), recipient);
        p.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, month, 1));
        p.UnyoGroupID->SetNumber(1);
        p.UnyoProjectID->SetNumber(project);
        p.SyosikiKbn->SetText(QString::fromLatin1(kind));
        p.YosikiKbn->SetText(QStringLiteral("8"));
        p.SakuseiDate->SetDate(ymd(2026, month, 2));
        p.SakuseisyaCD->SetNumber(7);
        // The goal text carries the month, so a copy can be traced to its source: 目標1 found in a
        // February plan came from January.
        p.RihaMokuhyo->SetText(QStringLiteral("目標%1").arg(month));
        if (evaluated) {
            p.HyokaSakuseiDate->SetDate(ymd(2026, month, 20));
            p.HyokaSakuseisyaCD->SetNumber(7);
        }
        // A fatal assertion leaves only this helper. The calling test goes on and then also fails
        // at its own expectations.
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    }

    // The recipient's row as the list would read it.
    TZLKangoMonitor& row(const QString& recipient = kRecipient)
    {
        // The list owns the row and the caller gets a reference into it. Several tests read that
        // reference again after the screen has refreshed the row, so they rely on the refresh
        // filling this same object.
        auto& r = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
        keyOf(*r.ZXOpenKey(), recipient);
        r.PersonName->SetSei(recipient == kRecipient ? QStringLiteral("山田") : QStringLiteral("川口"));
        r.PersonName->SetMei(QStringLiteral("花子"));
        r.PersonName->SetSeiKana(QStringLiteral("ﾔﾏﾀﾞ"));
        return r;
    }

    // Hands over the fixture's own view and modal service, so the rows added with row() are the
    // ones on the screen and the queued actions meet the forms it opens. Rows and their document
    // numbers must therefore be ready before the call.
    void withScreen(const std::function<void(TfrmZXMain1&)>& action)
    {
        planstest::withMainScreen(view, modal, smNoLoad, action);
    }

    // Rows are counted from 1 here, as in Cells() and GetRowObject(), while the table's model
    // counts from 0: row 1 is model row 0. Columns are the same in both. The rectangle is in
    // viewport coordinates, which is why the mouse events go to viewport() and not to the grid.
    static QRect cellRect(TZXMultiGrid& grid, int col, int row)
    {
        TZXStringDataGrid& table = grid.Grid();
        return table.visualRect(table.model()->index(row - 1, col));
    }

    static void click(TZXMultiGrid& grid, int col, int row)
    {
        QTest::mouseClick(grid.Grid().viewport(), Qt::LeftButton, {}, cellRect(grid, col, row).center());
    }

    // A person's double click begins with a single one, so the column's click handling has already
    // run when the double click arrives. The point is worked out once, and both events hit the
    // same spot even if the first one changes the screen.
    static void doubleClick(TZXMultiGrid& grid, int col, int row)
    {
        const QPoint at = cellRect(grid, col, row).center();
        QTest::mouseClick(grid.Grid().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.Grid().viewport(), Qt::LeftButton, {}, at);
    }

    // The history grid's rows, their cells joined by "|".
    static QStringList history(TfrmZXMain1& form)
    {
        QStringList rows;
        TZXMultiGrid& grid = *form.sdgKeikakuRireki;
        // Goes by the number of row objects, not by the lines drawn, so a history without
        // documents gives an empty list and not a row of blank cells.
        for (int r = 1; r <= grid.RowObjectCount(); ++r)
            rows << QStringList{grid.Grid().Cells(0, r), grid.Grid().Cells(1, r), grid.Grid().Cells(2, r)}.join(u'|');
        return rows;
    }

    // Names come back in the fixed order new, change, copy, delete, so the expected lists have to
    // be written in that order too. isVisibleTo() asks about the button relative to the form,
    // which gives a usable answer offscreen.
    static QStringList shownButtons(TfrmZXMain1& form)
    {
        QStringList shown;
        for (const auto& [button, name] : {std::pair{mbNew, "new"}, std::pair{mbUpd, "change"},
                                           std::pair{mbCopy, "copy"}, std::pair{mbDel, "delete"}})
            if (form.sdgKeikakuRireki->Button(button)->isVisibleTo(&form))
                shown << QString::fromLatin1(name);
        return shown;
    }

    static void shot(QWidget& widget, const QString& name)
    {
        // mkpath also succeeds when the folder is already there. A picture that can't be written
        // fails the test.
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Gives the latest message since the list was last cleared, which may come from an earlier
    // step. A test that expects silence has to clear the messages first.
    QString lastMessage() { return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text; }

    // Counts the recipient's stored plans over all months and projects, straight from the table,
    // so it doesn't depend on what the history grid happens to show.
    int plans(const QString& recipient = kRecipient)
    {
        return host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書 where ＩＤ番号 = '%1'").arg(recipient)).toInt();
    }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    TZLKangoMonitorListView view;
    // Declared before modalScope, which is built from it. Members are destroyed in reverse order,
    // so the scope ends while the service it refers to still exists.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// On the list, column 5 holds the plan, 6 its evaluation, 7 the report, 8 the letter and 9 the
// tick. One January plan and two February plans are stored, and the February plan of kind "3" has
// no evaluation, so month, order and empty cells can each be told apart.
TEST_P(HistoryGridTest, TheClickedDocumentColumnShowsItsHistoryAndEveryMonthWhenAsked)
{
    storePlan(1, "1", true);
    storePlan(2, "2", true);
    storePlan(2, "3");
    row();
    // The expected date goes through the same conversion as the screen's, so the test doesn't fix
    // how an era date is written.
    const QString feb2 = [] {
        TZXDate d;
        d.SetDate(ymd(2026, 2, 2));
        return d.WarekiShortString();
    }();
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 5, 1);
        EXPECT_EQ(form.RirekiKind(), TRirekiKind::Keikaku);
        EXPECT_EQ(form.sdgKeikakuRireki->ZXCaption(), QStringLiteral("訪問看護計画書"));
        EXPECT_EQ(shownButtons(form), (QStringList{"new", "change", "copy", "delete"}));
        // Newest first, the month's plans only.
        EXPECT_EQ(history(form), (QStringList{QStringLiteral("精神|") + feb2 + QStringLiteral("|佐藤 一郎"),
                                              QStringLiteral("医療|") + feb2 + QStringLiteral("|佐藤 一郎")}));

        // The box adds the January plan as third row, and since the newest comes first it must be
        // the last one. The second click has to bring the list back to the two February plans.
        form.chkAllRirekiDisp->click();
        EXPECT_EQ(history(form).size(), 3);
        EXPECT_TRUE(history(form).back().startsWith(QStringLiteral("介護|")));
        form.chkAllRirekiDisp->click();
        EXPECT_EQ(history(form).size(), 2);

        // An evaluation belongs to an existing plan, so both February plans stay listed but the
        // only button left is change. The second column now shows the evaluation's date in place
        // of the plan's.
        click(*form.sdgRiyosyaList, 6, 1);
        EXPECT_EQ(form.sdgKeikakuRireki->ZXCaption(), QStringLiteral("計画書【評価】"));
        EXPECT_EQ(shownButtons(form), QStringList{"change"});
        EXPECT_EQ(form.sdgKeikakuRireki->ColSet(1)->Title, QStringLiteral("評価作成日"));
        // Only the medical plan was evaluated.
        EXPECT_EQ(history(form).at(0), QStringLiteral("精神||"));
        EXPECT_TRUE(history(form).at(1).endsWith(QStringLiteral("|佐藤 一郎")));

        click(*form.sdgRiyosyaList, 7, 1);
        EXPECT_EQ(form.sdgKeikakuRireki->ZXCaption(), QStringLiteral("訪問看護報告書"));
        // Neither plan has a report: dates and authors stay empty.
        EXPECT_EQ(history(form), (QStringList{QStringLiteral("精神||"), QStringLiteral("医療||")}));
        shot(form, QStringLiteral("history-reports"));

        // Letters are stored apart from plans and none exists here, so the list is empty although
        // the month has two plans. The first column turns from the plan's kind to the letter's
        // destination.
        click(*form.sdgRiyosyaList, 8, 1);
        EXPECT_EQ(form.sdgKeikakuRireki->ZXCaption(), QStringLiteral("情報提供書"));
        EXPECT_EQ(form.sdgKeikakuRireki->ColSet(0)->Title, QStringLiteral("情報提供先"));
        EXPECT_TRUE(history(form).isEmpty());

        // The letter history was already empty, so the plan column is clicked again first. Only
        // from a filled, enabled grid does the click on the tick column show that it clears the
        // rows, hides the buttons and disables the grid.
        click(*form.sdgRiyosyaList, 5, 1);
        click(*form.sdgRiyosyaList, 9, 1);
        EXPECT_FALSE(form.sdgKeikakuRireki->ZXEnabled());
        EXPECT_TRUE(shownButtons(form).isEmpty());
        EXPECT_TRUE(history(form).isEmpty());
    });
}

// The first part runs with nothing stored. The second stores two plans but gives the row the
// number of the older one, which tells apart opening the row's own plan from opening the latest in
// the database.
TEST_P(HistoryGridTest, ADoubleClickWarnsWithoutAPlanOrOpensANewOrTheLatestPlan)
{
    TZLKangoMonitor& r = row();
    withScreen([&](TfrmZXMain1& form) {
        doubleClick(*form.sdgRiyosyaList, 6, 1);
        EXPECT_EQ(lastMessage(), QStringLiteral("対象となる計画書がありません"));
        // One form has been shown so far, the main screen itself: the warning came instead of an
        // entry form.
        EXPECT_EQ(modal.shownForms().size(), 1u);

        // The plan cell opens a new plan of the month in the chosen layout.
        QStringList opened;
        // The action is queued before the double click, since the entry form's modal run holds the
        // click until the form ends. A form of another class makes the reference cast throw, so it
        // can't be mistaken for the plan screen. Ending with mrCancel leaves nothing stored.
        modal.queueAction([&](ui::Form& entry) {
            auto& screen = dynamic_cast<TfrmKeikakusyo&>(entry);
            const auto& plan = *zx::zx_cast<TZLKangoKeikakusyo>(screen.ZXTarget);
            opened << screen.ZXShowParam->ParamStrings.join(u',') << QString::number(screen.ZXShowParam->ShowMode)
                   << QString::number(rtl::toMonthKey(plan.ZXOpenKey()->ZXMonthDate()->Date()))
                   << plan.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() << plan.YosikiKbn->Text()
                   << plan.UnyoProjectID->ValueText();
            entry.setModalResult(ui::mrCancel);
        });
        doubleClick(*form.sdgRiyosyaList, 5, 1);
        // In order: the page "1", show mode 1, month key 202602 (year times 100 plus month), the
        // recipient's name, layout 8 and project 2. A wrong page or month shows up as one
        // differing entry.
        EXPECT_EQ(opened, (QStringList{"1", "1", "202602", QStringLiteral("山田 花子"), "8", "2"}));
    });

    // Stored in this order, the plan of kind "2" gets history number 1 and the plan of kind "1"
    // gets number 2. The swapped values make a mix-up of number and kind visible below.
    storePlan(2, "2");
    storePlan(2, "1");
    r.KeikakuSakuseiRirekiNO->SetNumber(1);
    withScreen([&](TfrmZXMain1& form) {
        QStringList opened;
        modal.queueAction([&](ui::Form& entry) {
            auto& screen = dynamic_cast<TfrmKeikakusyo&>(entry);
            const auto& plan = *zx::zx_cast<TZLKangoKeikakusyo>(screen.ZXTarget);
            opened << screen.ZXShowParam->ParamStrings.join(u',') << QString::number(screen.ZXShowParam->ShowMode)
                   << plan.ZXOpenKey()->ZXRirekiNO()->ValueText() << plan.SyosikiKbn->Text();
            entry.setModalResult(ui::mrCancel);
        });
        // The report cell opens the row's plan on its report page.
        doubleClick(*form.sdgRiyosyaList, 7, 1);
        // Page "2" is the report, show mode 2 stands against 1 for the new plan above, and history
        // number 1 with kind "2" is the plan the row named, not the later one.
        EXPECT_EQ(opened, (QStringList{"2", "2", "1", "2"}));
        // The row was read again: the month's latest plan is the second.
        EXPECT_EQ(r.KeikakuSakuseiRirekiNO->Number(), 2);
    });
}

TEST_P(HistoryGridTest, ADoubleClickOnTheLetterCellOpensANewOrTheRowsLetter)
{
    TZLKangoMonitor& r = row();
    // Queues the reading of the letter form, double-clicks the letter cell and returns what was
    // read. The action fills the local list while doubleClick() is still running, so the list is
    // complete on return. If no form opens it stays empty and the caller's comparison fails.
    const auto openedLetter = [&](TfrmZXMain1& form) {
        QStringList opened;
        modal.queueAction([&](ui::Form& entry) {
            auto& screen = dynamic_cast<TfrmJyohoTeikyo&>(entry);
            const auto& letter = *zx::zx_cast<TZLKangoJyohoteikyo>(screen.ZXTarget);
            opened << screen.ZXShowParam->ParamStrings.join(u',')
                   << QString::number(rtl::toMonthKey(letter.ZXOpenKey()->ZXMonthDate()->Date()))
                   << letter.ZXOpenKey()->ZXRirekiNO()->ValueText() << letter.SyosikiKbn->Text()
                   << letter.JyohoTeikyoSakiName->Text() << letter.UnyoProjectID->ValueText();
            entry.setModalResult(ui::mrCancel);
        });
        doubleClick(*form.sdgRiyosyaList, 8, 1);
        return opened;
    };
    // No letter this month: a new one in the chosen layout and the desk's project.
    withScreen([&](TfrmZXMain1& form) {
        // The empty third entry is the history number, which a new letter doesn't have before it
        // is saved. The empty fifth is the destination, still to be filled in.
        EXPECT_EQ(openedLetter(form), (QStringList{"8", "202602", "", "8", "", "2"}));
    });

    // The city office's letter is stored first and gets number 1, the health centre's gets number
    // 2. Both are stored in layout "3", so a stored letter can be told from a new one, which takes
    // layout "8".
    for (const char* name : {"市役所", "保健所"}) {
        TZLKangoJyohoteikyo letter;
        keyOf(*letter.ZXOpenKey());
        letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
        letter.UnyoGroupID->SetNumber(1);
        letter.UnyoProjectID->SetNumber(2);
        letter.SyosikiKbn->SetText(QStringLiteral("3"));
        letter.JyohoTeikyoSakiName->SetText(QString::fromUtf8(name));
        ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
    }
    // The row names the first letter: that one opens, as stored.
    r.JyohoTeikyoSakuseiRirekiNO->SetNumber(1);
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(openedLetter(form), (QStringList{"8", "202602", "1", "3", QStringLiteral("市役所"), "2"}));
        // The row was read again: the month's latest letter is the second.
        EXPECT_EQ(r.JyohoTeikyoSakuseiRirekiNO->Number(), 2);
    });
}

// Copies January's plan while the desk stands on February, edits the copy, saves it and reads both
// rows back. The edit matters: were the copy still tied to its source, January's text would change
// too.
TEST_P(HistoryGridTest, ACopyInTheHistoryIsANewPlanOfTheMonthAndLeavesItsSourceAsStored)
{
    storePlan(1, "2", true);
    row();
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 5, 1);
        // The only plan is January's, so the February history is empty until earlier months are
        // shown.
        form.chkAllRirekiDisp->click();
        ASSERT_EQ(history(form).size(), 1);
        // The copy button works on the selected row, so the plan is selected first. Row objects
        // are counted from 1.
        form.sdgKeikakuRireki->SetZXSelClass(0, form.sdgKeikakuRireki->GetRowObject(1));
        modal.queueAction([&](ui::Form& shown) {
            auto& entry = dynamic_cast<TfrmKeikakusyo&>(shown);
            auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(entry.ZXTarget);
            // The copy as the desk made it: January's texts in the desk's month.
            EXPECT_EQ(entry.txtRihaMokuhyo->Memo()->toPlainText(), QStringLiteral("目標1"));
            EXPECT_EQ(plan->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2026, 2, 1));
            // With no number the save has to store a new history. Had the copy kept its source's
            // number 1, the source could be overwritten.
            EXPECT_TRUE(plan->ZXOpenKey()->ZXRirekiNO()->IsNull());
            entry.txtRihaMokuhyo->Memo()->setPlainText(QStringLiteral("二月の目標"));
            entry.cbYokaigoJyoho->SetItemIndex(0);
            entry.cbYokaigoJyoho->ZXSaveToClass();
            entry.btnSave2->click();
            EXPECT_TRUE(entry.ZXIsSaveExec);
            // A dialog that the save left open is ended here, otherwise its modal run would not
            // return to BtnClick.
            if (entry.isVisible())
                entry.setModalResult(ui::mrCancel);
        });
        form.sdgKeikakuRireki->BtnClick(mbCopy);
    });
    // The query has no filter, so the text also proves that the table holds exactly two plans:
    // number 1 of 202601 with its old goal and number 2 of 202602 with the edited one.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || 対象年月 || ':' || 看護リハビリ目標, ',') "
                                         "within group (order by 履歴ＮＯ) from KANGO.訪問看護計画書")),
              QStringLiteral("1:202601:目標1,2:202602:二月の目標"));
}

// The same path as for a plan, but through the letter column and the letter form. The care text
// 一月の看護 is the mark by which source and copy are recognised.
TEST_P(HistoryGridTest, ACopiedLetterIsANewLetterOfTheMonthAndLeavesItsSourceAsStored)
{
    TZLKangoJyohoteikyo source;
    keyOf(*source.ZXOpenKey());
    source.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 1, 1));
    source.UnyoGroupID->SetNumber(1);
    source.UnyoProjectID->SetNumber(2);
    source.SyosikiKbn->SetText(QStringLiteral("8"));
    source.JyohoTeikyoSakiKbn->SetText(QStringLiteral("1"));
    source.KangoNaiyo->SetText(QStringLiteral("一月の看護"));
    ASSERT_TRUE(inTransaction([&] { return source.SaveToDB(); }));
    row();
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 8, 1);
        form.chkAllRirekiDisp->click();
        ASSERT_EQ(history(form).size(), 1);
        form.sdgKeikakuRireki->SetZXSelClass(0, form.sdgKeikakuRireki->GetRowObject(1));
        modal.queueAction([&](ui::Form& shown) {
            auto& entry = dynamic_cast<TfrmJyohoTeikyo&>(shown);
            auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(entry.ZXTarget);
            EXPECT_EQ(entry.txtKangoNaiyo2->Memo()->toPlainText(), QStringLiteral("一月の看護"));
            EXPECT_EQ(letter->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2026, 2, 1));
            entry.txtKangoNaiyo2->Memo()->setPlainText(QStringLiteral("二月の看護"));
            entry.btnSave2->click();
            EXPECT_TRUE(entry.ZXIsSaveExec);
            if (entry.isVisible())
                entry.setModalResult(ui::mrCancel);
        });
        form.sdgKeikakuRireki->BtnClick(mbCopy);
    });
    // Numbering goes on across months here as well: the February copy gets number 2, and number 1
    // keeps both its month and its January text.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || 対象年月 || ':' || 看護内容, ',') "
                                         "within group (order by 履歴ＮＯ) from KANGO.訪問看護情報提供書")),
              QStringLiteral("1:202601:一月の看護,2:202602:二月の看護"));
}

// The menu entry is tried with no tick, with two and with one. With one tick the dialog opens, and
// its project list is read before and after another recipient is chosen, since the desk's own
// project makes sense as a source only for someone else.
TEST_P(HistoryGridTest, TheCopyNeedsOneTickedRecipientAndOffersEveryProjectButItsOwn)
{
    row();
    row(kOther);
    withScreen([&](TfrmZXMain1& form) {
        form.miTaKeikakuCopy->trigger();
        EXPECT_EQ(lastMessage(), QStringLiteral("利用者を選択してください"));
        click(*form.sdgRiyosyaList, 9, 1);
        click(*form.sdgRiyosyaList, 9, 2);
        form.miTaKeikakuCopy->trigger();
        EXPECT_EQ(lastMessage(), QStringLiteral("当処理は利用者を複数選択できません"));
        // A second click on the same cell takes the tick away again, which leaves the first
        // recipient alone.
        click(*form.sdgRiyosyaList, 9, 2);
        ASSERT_EQ(form.sdgRiyosyaList->GetCheckList(9).size(), 1u);

        QStringList own;
        QStringList other;
        QString caption;
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmTajigyoFukusya&>(shown);
            caption = dialog.windowTitle();
            // Reads the project list as it stands at the moment of the call and leaves blank
            // entries out. It is called twice, because choosing a recipient rebuilds the choices.
            const auto offered = [&] {
                QStringList texts;
                for (int i = 0; i < dialog.cboUnyoProject->ItemCount(); ++i)
                    if (!dialog.cboUnyoProject->ItemText(i).isEmpty())
                        texts << dialog.cboUnyoProject->ItemText(i);
                return texts;
            };
            own = offered();
            // Takes the place of the recipient selection screen and answers as if a person had
            // been picked. The ID is handed back padded, while the label checked below shows it
            // without its asterisks.
            dialog.lblRiyosya->SelectionScreen = [](TZXSelectionCall& call) {
                call.Loaded = true;
                call.Result = 1;
                call.Chosen = std::make_unique<TZXPerson>();
                call.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
                call.Chosen->PersonName()->SetSei(QStringLiteral("川口"));
                call.Chosen->PersonName()->SetMei(QStringLiteral("花子"));
            };
            dialog.lblRiyosya->Button()->click();
            EXPECT_EQ(dialog.lblRiyosya->NameLabel()->text(), QStringLiteral("0000000043  川口 花子 様"));
            other = offered();
            shot(dialog, QStringLiteral("copy-dialog"));
            dialog.setModalResult(ui::mrCancel);
        });
        form.miTaKeikakuCopy->trigger();
        EXPECT_EQ(caption, QStringLiteral("他の運用事業または利用者から複写"));
        // For the ticked recipient the desk's project 2 is left out, because a plan would be
        // copied onto its own project. Project 5 remains. For the other recipient both are
        // offered.
        EXPECT_EQ(own, QStringList{QStringLiteral("さくら -> 別事業")});
        EXPECT_EQ(other, (QStringList{QStringLiteral("さくら -> 本事業"), QStringLiteral("さくら -> 別事業")}));
    });
    // The dialog was cancelled, so opening it and choosing in it must have stored nothing.
    EXPECT_EQ(plans(), 0);
}

// The other recipient has one plan, of January and in project 5. Asking for project 2 must
// therefore find nothing, and asking for project 5 must find a plan that lies in neither the
// desk's month nor its project.
TEST_P(HistoryGridTest, TheLatestPlanOfTheChosenProjectIsCopiedOrTheCopyWarnsWithoutOne)
{
    storePlan(1, "2", false, kOther, 5);
    row();
    // Chooses the other recipient and the project of the given name, then runs.
    const auto choose = [&](const QString& projectName) {
        // The project name is captured by value because the action runs later, when the dialog
        // opens, and by then this function has returned and its parameter is gone.
        modal.queueAction([&, projectName](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmTajigyoFukusya&>(shown);
            dialog.lblRiyosya->SelectionScreen = [](TZXSelectionCall& call) {
                call.Loaded = true;
                call.Result = 1;
                call.Chosen = std::make_unique<TZXPerson>();
                call.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
            };
            dialog.lblRiyosya->Button()->click();
            for (int i = 0; i < dialog.cboUnyoProject->ItemCount(); ++i)
                if (dialog.cboUnyoProject->ItemText(i) == projectName)
                    dialog.cboUnyoProject->SetItemIndex(i);
            dialog.btnSave->click();
        });
    };
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 5, 1);
        click(*form.sdgRiyosyaList, 9, 1);
        choose(QStringLiteral("さくら -> 本事業"));
        form.miTaKeikakuCopy->trigger();
        EXPECT_EQ(lastMessage(), QStringLiteral("複写するデータがありません"));
        EXPECT_EQ(plans(), 0);

        // The warning of the first attempt would otherwise still be in the list and the check for
        // silence below would fail.
        host.messages().clear();
        choose(QStringLiteral("さくら -> 別事業"));
        form.miTaKeikakuCopy->trigger();
        EXPECT_TRUE(host.messages().messages().empty()) << lastMessage().toStdString();
        // Number 1, since the ticked recipient had no plan before; the desk's month 202602 and
        // project 2, not the source's 202601 and 5; and the goal 目標1 of the source.
        EXPECT_EQ(host.scalar(QStringLiteral("select 履歴ＮＯ || ':' || 対象年月 || ':' || 運用事業ID || ':' || 看護リハビリ目標 "
                                             "from KANGO.訪問看護計画書 where ＩＤ番号 = '%1'")
                                  .arg(kRecipient)),
                  QStringLiteral("1:202602:2:目標1"));
        EXPECT_EQ(plans(kOther), 1);
        // The ticked row shows its new plan.
        EXPECT_EQ(view.Monitor(0)->KeikakuSakuseiRirekiNO->Number(), 1);
        // The history opened by the click on column 5 was read again after the copy, so the new
        // plan is in it without another click.
        EXPECT_EQ(form.KeikakuList().KangoKeikakusyoList->Count(), 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryGridTest, db::testing::testEngines(), db::testing::engineTestName);

// Checks the rules behind the history grid directly, without a screen or database: the column
// decides the kind, and the kind decides captions, titles, width, buttons and the page a document
// opens on.
TEST(HistoryCells, TheColumnsCaptionsButtonsAndModesFollowTheDocumentKind)
{
    const struct {
        int col;
        TRirekiKind kind;
        const char* caption;
        const char* dateTitle;
        const char* mode;
        int width0;
    } cases[] = {
        {5, TRirekiKind::Keikaku, "訪問看護計画書", "計画作成日", "1", 80},
        {6, TRirekiKind::Hyoka, "計画書【評価】", "評価作成日", "3", 80},
        {7, TRirekiKind::Hokoku, "訪問看護報告書", "報告作成日", "2", 80},
        {8, TRirekiKind::Jyohoteikyo, "情報提供書", "作成年月日", "6", 110},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fRirekiKindOfCol(c.col), c.kind) << c.col;
        EXPECT_EQ(fRirekiCaption(c.kind), QString::fromUtf8(c.caption)) << c.col;
        EXPECT_EQ(fRirekiColumn(c.kind, 1).Title, QString::fromUtf8(c.dateTitle)) << c.col;
        EXPECT_EQ(fRirekiColumn(c.kind, 0).Width, c.width0) << c.col;
        // Plan, evaluation and report have fixed pages 1, 3 and 2 whatever layout is passed. A
        // letter opens on the layout itself: "6" here, "8" in the letter test above.
        EXPECT_EQ(fRirekiDocumentMode(c.kind, QStringLiteral("6")), QString::fromLatin1(c.mode)) << c.col;
    }
    // Columns 4 and 9 lie just outside the document columns 5 to 8, so a range that is off by one
    // is caught at either end.
    for (const int col : {0, 4, 9})
        EXPECT_EQ(fRirekiKindOfCol(col), TRirekiKind::None) << col;
    EXPECT_TRUE(fRirekiButtons(TRirekiKind::Hokoku) == (TZXMultiButtons{mbUpd}));
    EXPECT_TRUE(fRirekiButtons(TRirekiKind::Jyohoteikyo) == (TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel}));

    // A report's date and author show only when the plan has its report.
    TZLKangoKeikakusyo plan;
    plan.SyosikiKbn->SetText(QStringLiteral("3"));
    // The author is filled in while the report flag is still off. The cell must stay empty until
    // the flag is set, so the flag decides and not the presence of a name; the kind in column 0
    // shows either way.
    plan.ZLKangoHokokusyo->SakuseisyaCD->SetSyokuinName(QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(fRirekiCellText(TRirekiKind::Hokoku, 0, &plan), QStringLiteral("精神"));
    EXPECT_EQ(fRirekiCellText(TRirekiKind::Hokoku, 2, &plan), QString());
    plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    EXPECT_EQ(fRirekiCellText(TRirekiKind::Hokoku, 2, &plan), QStringLiteral("佐藤 一郎"));
}


// The copy dialog as the desk opens it for a ticked recipient: no caption cut, no controls
// over each other or outside the window, a title naming it.
TEST_P(HistoryGridTest, TheCopyDialogIsLaidOutWhole)
{
    row();
    row(kOther);
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 9, 1);
        ASSERT_EQ(form.sdgRiyosyaList->GetCheckList(9).size(), 1u);
        // The layout checks sit inside the queued action. Without this flag a dialog that did not
        // open would let the test pass unchecked.
        bool shown = false;
        modal.queueAction([&](ui::Form& dialog) {
            shown = true;
            const QStringList faults = layoutcheck::LayoutChecker().faults(dialog);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
            dialog.setModalResult(ui::mrCancel);
        });
        form.miTaKeikakuCopy->trigger();
        EXPECT_TRUE(shown);
    });
}

// The rows of the plan's three tables and the letter table, per table.
QString documentRows(testhost::TestHost& AHost)
{
    // Gives whole-table counts joined as "plans,problems,visit days,letters". No recipient is
    // filtered, so a child row left behind under any key is counted.
    QStringList counts;
    for (const char* table : {"KANGO.訪問看護計画書", "KANGO.訪問看護計画書問題点", "KANGO.訪問看護計画書訪問日",
                              "KANGO.訪問看護情報提供書"})
        counts << AHost.scalar(QStringLiteral("select count(*) from ") + QString::fromUtf8(table));
    return counts.join(u',');
}


// Stores a plan with one problem, one report visit day and, apart from it, one letter, then
// deletes plan and letter from their histories in turn. Counting four tables shows both that child
// rows go with the plan and that the letter doesn't.
TEST_P(HistoryGridTest, TheDeleteButtonRemovesThePlanWithItsProblemsAndVisitDaysAndTheLetter)
{
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey());
    plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    plan.UnyoGroupID->SetNumber(1);
    plan.UnyoProjectID->SetNumber(2);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd())->Mondaiten->SetText(QStringLiteral("転倒"));
    // The report is given the plan's key and marked as existing, so its visit day is saved under
    // that plan and becomes the third count below.
    plan.ZLKangoHokokusyo->OpenKeyAssign(plan.ZXOpenKey());
    plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    auto& day = *zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    day.SetHoumonDate(ymd(2026, 2, 5));
    day.HoumonKbnList->Add(QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    TZLKangoJyohoteikyo letter;
    keyOf(*letter.ZXOpenKey());
    letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    letter.UnyoGroupID->SetNumber(1);
    letter.UnyoProjectID->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
    ASSERT_EQ(documentRows(host), QStringLiteral("1,1,1,1"));
    TZLKangoMonitor& r = row();
    // The row was made by hand, so it is told both numbers here. If they were null from the start,
    // the later checks that deletion clears them would prove nothing.
    r.KeikakuSakuseiRirekiNO->SetNumber(1);
    r.JyohoTeikyoSakuseiRirekiNO->SetNumber(1);
    withScreen([&](TfrmZXMain1& form) {
        click(*form.sdgRiyosyaList, 5, 1);
        ASSERT_EQ(history(form).size(), 1);
        form.sdgKeikakuRireki->SetZXSelClass(0, form.sdgKeikakuRireki->GetRowObject(1));
        // Deletion asks first, and the answer has to be queued before the click, because the
        // question comes up while BtnClick() is running.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.sdgKeikakuRireki->BtnClick(mbDel);
        EXPECT_EQ(form.sdgKeikakuRireki->RowObjectCount(), 0) << lastMessage().toStdString();
        // Plan, problem and visit day are gone while the last 1 shows the letter untouched.
        EXPECT_EQ(documentRows(host), QStringLiteral("0,0,0,1"));
        // The desk's row tells the plan is gone.
        EXPECT_TRUE(r.KeikakuSakuseiRirekiNO->IsNull());

        click(*form.sdgRiyosyaList, 8, 1);
        ASSERT_EQ(history(form).size(), 1);
        form.sdgKeikakuRireki->SetZXSelClass(0, form.sdgKeikakuRireki->GetRowObject(1));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.sdgKeikakuRireki->BtnClick(mbDel);
        EXPECT_EQ(documentRows(host), QStringLiteral("0,0,0,0"));
        EXPECT_TRUE(r.JyohoTeikyoSakuseiRirekiNO->IsNull());
    });
}

} // namespace
