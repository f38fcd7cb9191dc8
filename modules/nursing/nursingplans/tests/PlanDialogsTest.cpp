// The visit-day dialog and the problem forms of the plan screen, driven as a person
// would: the kinds a visit day may take by document kind, the refusal of a date the
// calendar already holds, and the date or period a problem shows by its date kind.

#include "modules/nursing/nursingplans/HoumonDateSet.h"
#include "modules/nursing/nursingplans/MondaiKadaiForms.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/addin/ToolBarEx.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/ZXVertGrid.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

rtl::TDateTime day(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// Picks an entry of a combo as a person would: from the drop-down list, or from the
// menu of the tool-button combo.
void choose(TZXComboBoxEdit& ACombo, const QString& AText)
{
    if (QComboBox* combo = ACombo.GetComboBox()) {
        const int index = combo->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return;
    }
    for (QAction* action : ACombo.GetTBComboBox()->findChildren<QAction*>())
        if (action->text() == AText) {
            action->trigger();
            return;
        }
    FAIL() << "no entry " << AText.toStdString();
}

class VisitDayDialogTest : public ::testing::Test {
protected:
    explicit VisitDayDialogTest() { plan.YosikiKbn->SetText(QStringLiteral("2")); }

    TZLHoumonDate& listed(rtl::TDateTime date)
    {
        auto& visit = *zx::zx_cast<TZLHoumonDate>(report().HoumonDateList->ZXAdd());
        visit.SetHoumonDate(date);
        visit.HoumonKbn->SetText(QStringLiteral("1"));
        return visit;
    }

    TZLKangoHokokusyo& report() { return *plan.ZLKangoHokokusyo; }

    // Opens the dialog on a new visit day of the plan's report, as the calendar does.
    std::unique_ptr<TfrmHoumonDateSet> open(const QString& kind)
    {
        plan.SyosikiKbn->SetText(kind);
        fresh = report().HoumonDateList->ZXCreateObject();
        auto* visit = zx::zx_cast<TZLHoumonDate>(fresh.get());
        visit->SetOwner(&report());
        visit->SetHoumonDate(day(2026, 2, 10));
        others = std::make_unique<TZXList>(report().HoumonDateList->Owner(), report().HoumonDateList->ZXDataClass());
        others->SetItemLinked(false);
        for (int i = 0; i < report().HoumonDateList->Count(); ++i)
            others->AddRef(report().HoumonDateList->Items(i));
        param.RecordList = others.get();
        param.ShowMode = smNoLoad;
        auto form = std::make_unique<TfrmHoumonDateSet>();
        form->ZXTarget = visit;
        form->ZXShowParam = &param;
        form->show();
        return form;
    }

    static QStringList items(const TfrmHoumonDateSet& form)
    {
        QStringList result;
        for (int i = 0; i < form.cboHoumonKbn->ItemCount(); ++i)
            result.append(form.cboHoumonKbn->ItemText(i));
        return result;
    }

    testhost::TestHost host;
    TZLKangoKeikakusyo plan;
    std::unique_ptr<TZXData> fresh;
    std::unique_ptr<TZXList> others;
    TZXShowParam param;
};

TEST_F(VisitDayDialogTest, TheKindsOfferedFollowThePlansDocumentKind)
{
    const struct {
        const char* kind;
        QStringList items;
    } cases[] = {
        {"1", {"○　訪問日", "△　特別訪問看護指示書に基づく訪問看護", "×　緊急時訪問"}},
        {"2", {"○　訪問日", "◎　１日に２回以上訪問", "□　長時間訪問看護加算を算定した日"}},
        {"3", {"○　訪問日"}},
        {"", {"○　訪問日"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto form = open(QString::fromUtf8(c.kind));
        QStringList shown = items(*form);
        shown.removeAll(QString());
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(form->caption(), QStringLiteral("訪問区分設定"));
    }
}

TEST_F(VisitDayDialogTest, ADateTheCalendarAlreadyHoldsIsRefusedAndAFreeOneIsTaken)
{
    listed(day(2026, 2, 3));
    listed(day(2026, 2, 17));
    const auto form = open(QStringLiteral("2"));
    auto* visit = zx::zx_cast<TZLHoumonDate>(form->ZXTarget);

    form->dtHoumon->CalendarSelect(day(2026, 2, 17));
    host.messages().clear();
    form->btnSave->click();
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("訪問日のデータが既に登録されています。"));
    EXPECT_EQ(int(visit->HoumonDate()), int(day(2026, 2, 10)));
    EXPECT_TRUE(form->isVisible());

    form->dtHoumon->CalendarSelect(day(2026, 2, 18));
    choose(*form->cboHoumonKbn, QStringLiteral("□　長時間訪問看護加算を算定した日"));
    host.messages().clear();
    form->btnSave->click();
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(int(visit->HoumonDate()), int(day(2026, 2, 18)));
    EXPECT_EQ(visit->HoumonKbn->Text(), QStringLiteral("5"));
}

TEST(PlanProblemForms, TheNewerCellShowsTheDateOrThePeriodByItsDateKind)
{
    testhost::TestHost host;
    TZLKangoKeikakusyo plan;
    const struct {
        const char* kind;
        bool date;
        bool period;
    } cases[] = {{"", false, false}, {"1", true, false}, {"2", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        plan.MondaitenList->Clear();
        auto& problem = *zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd());
        problem.DateKbn->SetText(QString::fromUtf8(c.kind));
        problem.Mondaiten->SetText(QStringLiteral("転倒の危険"));
        TZXVertGrid grid;
        grid.SetTitleForm([] { return std::make_unique<TfrmMondaiKadaiFixedH24>(); }, nullptr);
        grid.SetRecordForm([] { return std::make_unique<TfrmMondaiKadaiEntryH24>(); }, plan.MondaitenList);
        grid.resize(900, 600);
        grid.show();
        grid.ZXLoadFromClass();
        ASSERT_EQ(grid.CellsPerLine(), 4);
        TfrmMondaiKadaiEntryH24* cell = nullptr;
        for (int line = 0; line < grid.LineFormCount() && cell == nullptr; ++line)
            cell = dynamic_cast<TfrmMondaiKadaiEntryH24*>(grid.LineForm(line));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->txtMondaiten->Memo()->toPlainText(), QStringLiteral("転倒の危険"));
        EXPECT_EQ(cell->edtDate->isVisibleTo(cell), c.date);
        EXPECT_EQ(cell->dtpKikan->isVisibleTo(cell), c.period);
        if (*c.kind == '\0') {
            // Choosing a kind shows its input at once and keeps the choice in the problem.
            choose(*cell->cboDateKbn, QStringLiteral("期間"));
            EXPECT_EQ(problem.DateKbn->Text(), QStringLiteral("2"));
            EXPECT_TRUE(cell->dtpKikan->isVisibleTo(cell));
            EXPECT_FALSE(cell->edtDate->isVisibleTo(cell));
        }
    }
}

TEST(PlanProblemForms, TheOlderCellHasNoEvaluationNorDateKind)
{
    testhost::TestHost host;
    TZLKangoKeikakusyo plan;
    zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd())->Kaiketusaku->SetText(QStringLiteral("見守り"));
    TZXVertGrid grid;
    grid.SetTitleForm([] { return std::make_unique<TfrmMondaiKadaiFixed>(); }, nullptr);
    grid.SetRecordForm([] { return std::make_unique<TfrmMondaiKadaiEntry>(); }, plan.MondaitenList);
    grid.resize(900, 600);
    grid.show();
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.CellsPerLine(), 3);
    TfrmMondaiKadaiEntry* cell = nullptr;
    for (int line = 0; line < grid.LineFormCount() && cell == nullptr; ++line)
        cell = dynamic_cast<TfrmMondaiKadaiEntry*>(grid.LineForm(line));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(dynamic_cast<TfrmMondaiKadaiEntryH24*>(cell), nullptr);
    EXPECT_EQ(cell->txtKaiketu->Memo()->toPlainText(), QStringLiteral("見守り"));
    EXPECT_TRUE(cell->edtDate->isVisibleTo(cell));
}


TEST(PlanProblemForms, EachMemoOffersTheTemplatePhrasesOfItsKey)
{
    testhost::TestHost host;
    TfrmMondaiKadaiEntry older;
    TfrmMondaiKadaiEntryH24 newer;
    const struct {
        TZXMemoEdit* memo;
        const char* key;
    } cases[] = {{older.txtMondaiten, "ZL_KEIKAKU_MONDAI"}, {older.txtKaiketu, "ZL_KEIKAKU_KAIKETU"},
                 {newer.txtMondaiten, "ZL_KEIKAKU_MONDAI"}, {newer.txtKaiketu, "ZL_KEIKAKU_KAIKETU"},
                 {newer.edtHyoka, "ZL_KEIKAKU_HYOKA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo->objectName().toStdString());
        EXPECT_EQ(c.memo->ZXTKey, QString::fromLatin1(c.key));
        EXPECT_TRUE(c.memo->ZXTLink());
        EXPECT_NE(c.memo->findChild<QToolButton*>(QStringLiteral("spbTeikei")), nullptr);
    }
}

// The visit-day dialog of each document kind: no caption cut, no controls over each other
// or outside the window, a title naming it.
TEST_F(VisitDayDialogTest, IsLaidOutWholeForEachKind)
{
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    for (const char* kind : {"1", "2", "3"}) {
        const auto form = open(QString::fromUtf8(kind));
        expectWhole(*form, QStringLiteral("visit day ") + QLatin1String(kind));
    }
}

} // namespace
