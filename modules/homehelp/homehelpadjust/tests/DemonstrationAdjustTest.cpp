// The adjustment started from the administrator's demonstration menu on the installation's own
// data of each engine, with nothing added: the host's master loaded as the shell loads it, the
// screen offers the demonstration office's home-help group with its organisation, and 抽出 on
// November 2026 lists 0000004's thirteen planned visits at 101 with their helper, and "すべて○" over them all records each
// as done at its planned time.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/TextMetrics.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The grid's check column, where a click ticks a visit.
constexpr int kCheckCol = 1;

class DemonstrationAdjust : public calctest::DemonstrationHost {
protected:
    DemonstrationAdjust() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, true}) {}
};

template <class Combo>
void choose(Combo& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The grid's rows as "day name helper mark".
QStringList shownVisits(TZXMultiGrid& AList)
{
    QStringList shown;
    TZXStringDataGrid& grid = AList.Grid();
    for (int row = 1; row <= AList.RowObjectCount(); ++row)
        shown << QStringList{grid.Cells(2, row), grid.Cells(3, row), grid.Cells(7, row), grid.Cells(9, row)}.join(u' ');
    return shown;
}

TEST_P(DemonstrationAdjust, TheMenusModuleRecordsTheMonthsPlannedVisitsAsDone)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList groups;
    QStringList organisations;
    QStringList planned;
    QStringList done;
    QStringList told;
    modal.queueAction([&](ui::Form& form) {
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
        auto* group = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobUnyoGroup"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgGekkanList"));
        auto* runs = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboRunSelect"));
        auto* runButton = form.findChild<QPushButton*>(QStringLiteral("btnKeikakuGet"));
        ASSERT_TRUE(month != nullptr && group != nullptr && list != nullptr && runs != nullptr && runButton != nullptr);
        for (int index = 0; index < group->GetComboBox()->count(); ++index)
            groups << group->GetComboBox()->itemText(index);
        // The demonstration month, as the month combo names it.
        QComboBox* months = month->ComboBox();
        const int november = months->findText(QStringLiteral("令和08年11月"));
        ASSERT_GE(november, 0);
        months->setCurrentIndex(november);
        emit months->activated(november);
        choose(*group, QStringLiteral("デモ訪問"));
        // The group's organisation: the host names none, so the user picks it.
        auto* organisation = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
        ASSERT_NE(organisation, nullptr);
        for (int index = 0; index < organisation->GetComboBox()->count(); ++index)
            organisations << organisation->GetComboBox()->itemText(index);
        choose(*organisation, QStringLiteral("11:デモ在宅ケアセンター 訪問介護"));
        form.findChild<QPushButton*>(QStringLiteral("btnCyusyutu"))->click();
        planned = shownVisits(*list);
        list->CheckAll(kCheckCol);
        choose(*runs, QStringLiteral("すべて○"));
        host->messages().clear();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        runButton->click();
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        done = shownVisits(*list);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_TRUE(groups.contains(QStringLiteral("デモ訪問"))) << qPrintable(groups.join(u'\n'));
    EXPECT_TRUE(organisations.contains(QStringLiteral("11:デモ在宅ケアセンター 訪問介護"))) << qPrintable(organisations.join(u'\n'));
    ASSERT_EQ(planned.size(), 13) << qPrintable(planned.join(u'\n'));
    EXPECT_EQ(planned.front(), QStringLiteral("2日 伊藤 正男 小林 由美 "));
    EXPECT_EQ(done.size(), 13) << qPrintable(told.join(u'\n'));
    for (const QString& visit : done)
        EXPECT_TRUE(visit.endsWith(QStringLiteral("○"))) << qPrintable(visit) << "\n" << qPrintable(told.join(u'\n'));
    // Each visit is stored as done at its planned time, by its planned helper.
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(実施状況), max(実施状況), min(実施開始時間), max(実施終了時間)"
                                  " from HELPER.G月間スケジュール where 居宅サービス機関ＣＤ = 101 and ＩＤ番号 = '0000004********'"
                                  " and 日付 >= to_date('2026/11/01') and 日付 < to_date('2026/12/01')")),
              QStringList{QStringLiteral("13|2|2|900|945")});
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(ヘルパーＣＤ), max(ヘルパーＣＤ) from HELPER.G月間ＳＣＨ担当者"
                                  " where 居宅サービス機関ＣＤ = 101 and ＩＤ番号 = '0000004********' and データ区分 = '2'")),
              QStringList{QStringLiteral("13|1|1")});
}

// Started from the menu, where the host names no organisation, the screen opens on the
// group in operation in the month with its organisation offered, so that on the
// demonstration month 抽出 lists the planned visits without a group to be chosen first.
TEST_P(DemonstrationAdjust, FromTheMenuTheScreenOpensOnTheGroupInOperationAndListsTheMonthsVisits)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(host->context().inKikanCD, 0);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString openedGroup;
    QStringList organisations;
    QString novemberGroup;
    QStringList planned;
    modal.queueAction([&](ui::Form& form) {
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
        auto* group = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobUnyoGroup"));
        auto* organisation = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgGekkanList"));
        ASSERT_TRUE(month != nullptr && group != nullptr && organisation != nullptr && list != nullptr);
        openedGroup = group->GetComboBox()->currentText();
        for (int index = 0; index < organisation->GetComboBox()->count(); ++index)
            organisations << organisation->GetComboBox()->itemText(index);
        showMonth(*month, QStringLiteral("令和08年11月"));
        novemberGroup = group->GetComboBox()->currentText();
        form.findChild<QPushButton*>(QStringLiteral("btnCyusyutu"))->click();
        planned = shownVisits(*list);
        form.setModalResult(ui::mrCancel);
    });
    host->messages().clear();
    EXPECT_TRUE(run(&host->context()));
    QStringList told;
    for (const ui::Message& message : host->messages().messages())
        told << message.text;
    EXPECT_EQ(openedGroup, QStringLiteral("デモ訪問"));
    EXPECT_TRUE(organisations.contains(QStringLiteral("11:デモ在宅ケアセンター 訪問介護"))) << qPrintable(organisations.join(u'\n'));
    EXPECT_EQ(novemberGroup, QStringLiteral("デモ訪問"));
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join(u'\n'));
    ASSERT_EQ(planned.size(), 13) << qPrintable(planned.join(u'\n'));
    EXPECT_EQ(planned.front(), QStringLiteral("2日 伊藤 正男 小林 由美 "));
}

// The month's visits extracted and previewed as the provision list: each planned visit
// prints its service, priced as the visit stands: 45 minutes of 身体介護 in the daytime,
// code 11 1211 (身体介護２) of 387 units.
TEST_P(DemonstrationAdjust, ThePreviewOfTheMonthsVisitsPrintsEachPlannedVisitsService)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList texts;
    modal.queueAction([&](ui::Form& form) {
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
        ASSERT_NE(month, nullptr);
        showMonth(*month, QStringLiteral("令和08年11月"));
        form.findChild<QPushButton*>(QStringLiteral("btnCyusyutu"))->click();
        form.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview != nullptr && preview->isVisible()) {
                for (const report::Page& page : preview->document().pages)
                    page.forEachItem([&](const report::PageItem& item) {
                        if (item.isText())
                            texts << item.text();
                    });
                preview->close();
            }
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    ASSERT_FALSE(texts.isEmpty()) << "nothing was previewed\n" << qPrintable(shown());
    EXPECT_EQ(texts.filter(QStringLiteral("11･1211 (387)")).size(), 13) << qPrintable(texts.join(u'|'));
}

// Another screen of the run chose the nursing station as the host's organisation (as the
// nursing plans desk does): the adjustment takes no organisation of another kind as its own
// and opens on the home-help group in operation, so that 抽出 on the demonstration month lists
// the group's visits.
TEST_P(DemonstrationAdjust, AfterAnotherScreenChoseTheNursingStationTheScreenStillOpensOnTheHomeHelpGroup)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);
    // デモ在宅ケアセンター 訪問看護 and its resource, as the nursing plans desk leaves them.
    host->context().inKikanCD = 106;
    host->context().inSocialResourceCD = 130;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString openedGroup;
    QString openedOrganisation;
    QStringList planned;
    modal.queueAction([&](ui::Form& form) {
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
        auto* group = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobUnyoGroup"));
        auto* organisation = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgGekkanList"));
        ASSERT_TRUE(month != nullptr && group != nullptr && organisation != nullptr && list != nullptr);
        openedGroup = group->GetComboBox()->currentText();
        openedOrganisation = organisation->GetComboBox()->currentText();
        showMonth(*month, QStringLiteral("令和08年11月"));
        form.findChild<QPushButton*>(QStringLiteral("btnCyusyutu"))->click();
        planned = shownVisits(*list);
        form.setModalResult(ui::mrCancel);
    });
    host->messages().clear();
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(openedGroup, QStringLiteral("デモ訪問"));
    EXPECT_FALSE(openedOrganisation.contains(QStringLiteral("訪問看護"))) << qPrintable(openedOrganisation);
    EXPECT_TRUE(host->messages().messages().empty()) << qPrintable(shown());
    ASSERT_EQ(planned.size(), 13) << qPrintable(planned.join(u'\n'));
    EXPECT_EQ(planned.front(), QStringLiteral("2日 伊藤 正男 小林 由美 "));
}

// The screen writes each change by the action that makes it, so it has nothing unsaved to
// ask about: closed untouched, or after its conditions were chosen (the month, the group,
// the organisation, the run) and visits ticked, it closes without a question, also after
// another screen of the run chose the nursing station as the host's organisation.
TEST_P(DemonstrationAdjust, TheScreenClosesWithoutAQuestionUntouchedOrAfterItsConditionsWereChosen)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);
    for (const int organisation : {0, 106}) {
        for (const bool touch : {false, true}) {
            host->context().inKikanCD = organisation;
            ui::ScriptedModalService modal;
            const ui::ScopedModalService scope(modal);
            int ticked = 0;
            modal.queueAction([&](ui::Form& form) {
                if (touch) {
                    auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
                    auto* group = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobUnyoGroup"));
                    auto* kikan = form.findChild<TZXComboBoxEdit*>(QStringLiteral("cobServiceKikan"));
                    auto* runs = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboRunSelect"));
                    auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgGekkanList"));
                    ASSERT_TRUE(month != nullptr && group != nullptr && kikan != nullptr && runs != nullptr && list != nullptr);
                    showMonth(*month, QStringLiteral("令和08年11月"));
                    choose(*group, QStringLiteral("デモ訪問"));
                    choose(*kikan, QStringLiteral("11:デモ在宅ケアセンター 訪問介護"));
                    choose(*runs, QStringLiteral("すべて○"));
                    list->CheckAll(kCheckCol);
                    ticked = list->GetCheckCount(kCheckCol);
                }
                host->messages().clear();
                // Asked, the answer is no: the screen closes without saving.
                host->messages().queueAnswer(ui::MessageAnswer::No);
                form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
            });
            EXPECT_TRUE(run(&host->context()));
            QStringList asked;
            for (const ui::Message& message : host->messages().messages())
                asked << message.text;
            EXPECT_TRUE(asked.isEmpty()) << organisation << (touch ? " touched: " : " untouched: ") << qPrintable(asked.join(u'\n'));
            if (touch) {
                EXPECT_EQ(ticked, 13);
            }
        }
    }
    // Nothing was run: the month's visits stay planned.
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(実施状況), max(実施状況) from HELPER.G月間スケジュール"
                                  " where 居宅サービス機関ＣＤ = 101 and 日付 >= to_date('2026/11/01') and 日付 < to_date('2026/12/01')")),
              QStringList{QStringLiteral("13|1|1")});
}

// The provision list of the month's visits from the menu: the organisation's resource and
// name wrap in their column and the row grows with them, so that every line of the name
// stands above the row's bottom rule and within its column's rules.
TEST_P(DemonstrationAdjust, ThePreviewKeepsTheOrganisationsNameWithinItsRow)
{
    auto* run = menuModuleEntry(QStringLiteral("予定/実績調整"), QStringLiteral(HOMEHELPADJUST_MODULE));
    ASSERT_NE(run, nullptr);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    std::vector<report::PageItem> names;
    std::vector<qreal> bottoms;
    std::vector<std::vector<qreal>> columnRules;
    modal.queueAction([&](ui::Form& form) {
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cboSelMonth"));
        ASSERT_NE(month, nullptr);
        showMonth(*month, QStringLiteral("令和08年11月"));
        form.findChild<QPushButton*>(QStringLiteral("btnCyusyutu"))->click();
        form.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview != nullptr && preview->isVisible()) {
                ASSERT_FALSE(preview->document().pages.empty());
                // The first page's rows: the name's memo, the bottom rule and the column rules
                // around the name (its column's left edge and the next column's).
                preview->document().pages.front().forEachItem([&](const report::PageItem& item) {
                    if (item.name == QStringLiteral("memKikanRyaku"))
                        names.push_back(item);
                    if (item.name == QStringLiteral("linBottom"))
                        bottoms.push_back(item.line.y1());
                    if (item.name == QStringLiteral("linColumn4") || item.name == QStringLiteral("linColumn5"))
                        columnRules.push_back({item.line.x1(), std::min(item.line.y1(), item.line.y2()), std::max(item.line.y1(), item.line.y2())});
                });
                preview->close();
            }
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    ASSERT_EQ(names.size(), 10u) << "the first page's ten visits";
    ASSERT_EQ(bottoms.size(), names.size());
    report::TextMetrics metrics;
    for (std::size_t row = 0; row < names.size(); ++row) {
        const report::PageItem& name = names[row];
        // The whole text, the blanks where it wrapped aside.
        EXPECT_EQ(name.lines.join(QString()).remove(u' '), QStringLiteral("訪問介護:デモ在宅ケアセンター訪問介護")) << qPrintable(name.text());
        // Every line fits the column's width and the last one ends above the bottom rule.
        for (const QString& line : name.lines)
            EXPECT_LE(metrics.width(name.font, line), name.rect.width() + 0.01) << qPrintable(line);
        const qreal textBottom = name.rect.top() + name.lines.size() * name.lineHeight;
        EXPECT_LE(textBottom, bottoms[row] + 0.01) << "row " << row + 1 << ": " << qPrintable(name.text());
        // The column's two rules reach down to the bottom rule.
        int ruled = 0;
        for (const std::vector<qreal>& rule : columnRules)
            if (rule[1] < textBottom && rule[2] + 0.6 >= bottoms[row] && rule[1] <= name.rect.top())
                ++ruled;
        EXPECT_EQ(ruled, 2) << "row " << row + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationAdjust, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
