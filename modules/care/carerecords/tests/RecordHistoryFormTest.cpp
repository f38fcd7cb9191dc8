// The record-history trend driven as a person would: double clicks on the item list's
// "表示" and "ｸﾞﾗﾌ" columns fill the time grid and the chart (a third charted item
// replacing the second), the period code narrows the rows, and the choices and period
// come back when the screen opens again; the screen is grabbed as a picture.

#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/RecordHistoryForm.h"

#include "framework/core/ZXUnyoGroup.h"

#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kUser = 71;

class RecordHistoryFormTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // General items: a decimal, two numbers and a text; colours in BGR order.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数, グラフ色) values (100, 4, 1, 1, 255)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数, グラフ色) values (101, 3, 2, 0, 8388608)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数, グラフ色) values (102, 3, 1, 0, 32768)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (103, 1, 1)");
        // 夜間 is hidden: listed only while it has records in the period.
        const char* items[] = {"1, 100, '体温', 1, '1'", "2, 101, '血圧', 2, '1'", "3, 102, '脈拍', 3, '1'",
                               "4, 103, 'メモ', 4, '1'", "5, 103, '夜間', 5, '2'"};
        for (const char* item : items)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, "
                               "非表示フラグ, 主体ID) values (1, 10, %1, 1)")
                    .arg(QString::fromUtf8(item)));
        // 体温 twice at 08:00 on 3/9, once on 3/10 and once on 3/3 (outside three days);
        // 血圧 and 脈拍 at 08:00 and 18:00 on 3/10.
        int id = 0;
        const auto record = [&](const char* day, int time, int item, const char* number, const char* second) {
            run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
                               "記録値NUM2, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, "
                               "TO_DATE('%1', 'YYYY/MM/DD'), %2, 'R1*************', %3, %4, %5, %6, 1, 1, %7)")
                    .arg(QString::fromUtf8(day))
                    .arg(++id)
                    .arg(QString::fromUtf8(number))
                    .arg(second != nullptr ? QString::fromUtf8(second) : QStringLiteral("null"))
                    .arg(item)
                    .arg(item == 2 ? 2 : 1)
                    .arg(time));
        };
        record("2024/03/09", 800, 1, "36.5", nullptr);
        record("2024/03/09", 800, 1, "36.9", nullptr);
        record("2024/03/10", 800, 1, "37.2", nullptr);
        record("2024/03/03", 800, 1, "36.1", nullptr);
        record("2024/03/04", 2300, 5, "0", nullptr);
        record("2024/03/10", 800, 2, "140", "90");
        record("2024/03/10", 1800, 2, "128", "84");
        record("2024/03/10", 800, 3, "72", nullptr);
        record("2024/03/10", 1800, 3, "80", nullptr);

        user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(kUser);
        user->UserName()->SetText(QStringLiteral("u71"));
        ASSERT_TRUE(fTransSaveToDB(user.get()));
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    void run(const QString& sql) { host.run(sql); }

    // A screen on the resident's records of 2024-03-10 with the given user's settings.
    std::unique_ptr<TfrmGraph> open(TZXUser& AUser)
    {
        auto form = std::make_unique<TfrmGraph>(*AUser.UserConfig(),
                                                [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
        form->resize(1000, 700);
        form->Open(1, 10, QStringLiteral("R1"), QDate(2024, 3, 10));
        form->show();
        return form;
    }

    static bool listed(const TfrmGraph& form, const QString& name)
    {
        return !form.sdgCKKomokuList->isRowHidden(rowOf(form, name));
    }

    static int rowOf(const TfrmGraph& form, const QString& name)
    {
        for (int row = 0; row < form.sdgCKKomokuList->rowCount(); ++row)
            if (form.sdgCKKomokuList->item(row, TfrmGraph::colName)->text() == name)
                return row;
        ADD_FAILURE() << name.toStdString();
        return -1;
    }

    static void doubleClick(TfrmGraph& form, const char* name, int column)
    {
        const int row = rowOf(form, QString::fromUtf8(name));
        QTableWidget& list = *form.sdgCKKomokuList;
        QWidget* viewport = list.viewport();
        const QRect cell = list.visualRect(list.model()->index(row, column));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
    }

    static QStringList headers(const TfrmGraph& form)
    {
        QStringList texts;
        for (int col = 0; col < form.sdgGraphInfo->columnCount(); ++col) {
            const QTableWidgetItem* item = form.sdgGraphInfo->horizontalHeaderItem(col);
            texts << (item != nullptr ? item->text() : QString());
        }
        return texts;
    }

    static QStringList rows(const TfrmGraph& form)
    {
        QStringList texts;
        for (int row = 0; row < form.sdgGraphInfo->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < form.sdgGraphInfo->columnCount(); ++col) {
                const QTableWidgetItem* item = form.sdgGraphInfo->item(row, col);
                cells << (item != nullptr ? item->text().replace(QLatin1Char('\n'), QLatin1Char('/')) : QString());
            }
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    static QStringList seriesNames(const TfrmGraph& form)
    {
        QStringList names;
        for (const QAbstractSeries* series : form.CareChart()->chart()->series())
            if (!series->name().isEmpty())
                names << series->name();
        return names;
    }

    std::unique_ptr<TZXUser> user;
};

TEST_P(RecordHistoryFormTest, ChoicesFillTheGridAndChartAndComeBackWhenTheScreenOpensAgain)
{
    {
        const auto form = open(*user);
        EXPECT_EQ(form->cboGraphDay->currentData().toString(), QStringLiteral("1"));
        EXPECT_EQ(headers(*form), QStringList({"日付", "時間", ""})) << "one empty item column";
        EXPECT_EQ(form->sdgGraphInfo->rowCount(), 0);

        doubleClick(*form, "体温", TfrmGraph::colDisp);
        doubleClick(*form, "血圧", TfrmGraph::colDisp);
        doubleClick(*form, "メモ", TfrmGraph::colDisp);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "2"}));
        EXPECT_EQ(headers(*form), QStringList({"日付", "時間", "体温 ◆", "血圧 ◆", "メモ"}));
        EXPECT_EQ(rows(*form), QStringList({"2024/03/10|08:00|37.2|140 90|", "2024/03/10|18:00||128 84|"}));

        // A third charted item replaces the second; the first keeps the left axis.
        doubleClick(*form, "脈拍", TfrmGraph::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "3"}));
        EXPECT_EQ(form->sdgCKKomokuList->item(rowOf(*form, QStringLiteral("血圧")), TfrmGraph::colGraph)->text(),
                  QString());
        EXPECT_EQ(seriesNames(*form), QStringList({"体温", "脈拍"}));
        const auto* chart = form->CareChart()->chart();
        ASSERT_FALSE(chart->series().isEmpty());
        // A text item cannot be charted.
        doubleClick(*form, "メモ", TfrmGraph::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "3"}));

        // Three days: the two records of 3/9 08:00 on two lines of one cell.
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("3")));
        EXPECT_EQ(rows(*form).value(0), QStringLiteral("2024/03/09|08:00|36.5/36.9|||"));
        EXPECT_EQ(rows(*form).size(), 3);
        EXPECT_FALSE(listed(*form, QStringLiteral("夜間")));
        EXPECT_TRUE(listed(*form, QStringLiteral("メモ")));
        // Thirty days: 夜間's record of 3/4 lists it, 体温 of 3/3 is a row.
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("30")));
        EXPECT_TRUE(listed(*form, QStringLiteral("夜間")));
        EXPECT_EQ(rows(*form).size(), 4);
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("3")));

        // The blood pressure charted again as the second: its hatched bars.
        doubleClick(*form, "血圧", TfrmGraph::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "2"}));
        EXPECT_TRUE(form->CareChart()->isVisible());
        form->grab().save(QStringLiteral("/tmp/record-history-screen.png"));
    }
    // Opened again by the same user: the stored choices and period.
    TZXUser again;
    again.UserID()->SetNumber(kUser);
    ASSERT_TRUE(again.LoadFromDB());
    const auto form = open(again);
    EXPECT_EQ(form->cboGraphDay->currentData().toString(), QStringLiteral("3"));
    EXPECT_EQ(form->Choices().display(), QStringList({"1", "2", "4", "3"}));
    EXPECT_EQ(form->Choices().graph(), QStringList({"1", "2"}));
    EXPECT_EQ(rows(*form).size(), 3);

    // Clearing empties the grid and chart but leaves the stored choices.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbDel, Qt::LeftButton);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("表示項目をすべてクリアしますか？"));
    EXPECT_TRUE(form->Choices().display().isEmpty());
    EXPECT_TRUE(form->Choices().graph().isEmpty());
    EXPECT_EQ(headers(*form), QStringList({"日付", "時間", ""}));
    EXPECT_TRUE(seriesNames(*form).isEmpty());
    const TZXUserConfigRoleCK* stored = again.UserConfig()->FindRoleCK(1, 10);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->DispCKKomokuIDS()->Strings(), QStringList({"1", "2", "4", "3"}));
}

// Opened from the care-record screen: the user's ranges in the range combo, the range
// and resident of the show parameter with the range's stored period, or a given period
// shown as a range in place of the stored one; the month selector holds the base date.
TEST_P(RecordHistoryFormTest, TheShowParameterChoosesTheRangeTheResidentAndAGivenPeriod)
{
    TZXUnyoGroupCtrl groups;
    auto* group = static_cast<TZXUnyoGroup*>(groups.UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    group->UnyoGroupRyakuName()->SetText(QStringLiteral("本部"));
    for (const auto& [id, name] : {std::pair{20, "通所"}, std::pair{10, "特養"}}) {
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(id);
        project->UnyoGroupID()->SetNumber(1);
        project->UnyoProjectRyakuName()->SetText(QString::fromUtf8(name));
        auto* range = static_cast<TZXTantoRange*>(user->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(1);
        range->UnyoProjectID()->SetNumber(id);
        if (id == 10)
            range->RoleList()->SetStrings({QStringLiteral("3")});
    }
    // The role 看護 of the care project records 血圧 only.
    run("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 10, 3, '看護')");
    run("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) values (1, 10, 3, 2)");
    // 体温 shown over the last three days, as stored for the care project.
    carerecords::GraphChoices stored;
    stored.toggleDisplay(QStringLiteral("1"), true);
    stored.store(*user->UserConfig(), 1, 10);
    carerecords::storeGraphPeriod(*user->UserConfig(), 1, 10, QStringLiteral("3"));
    TfrmGraph form(*user->UserConfig(), [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
    form.resize(1000, 700);
    form.show();
    const QDate base(2024, 3, 10);

    form.Activate(*user->TantoRangeList(), &groups, {}, 0, base);
    QStringList ranges;
    for (int index = 0; index < form.cboRole->count(); ++index)
        ranges << form.cboRole->itemText(index);
    EXPECT_EQ(ranges, QStringList({"本部 -> 通所", "本部 -> 特養"}));
    EXPECT_EQ(form.cboRole->currentIndex(), 0);
    EXPECT_EQ(form.sdgGraphInfo->rowCount(), 0) << "no resident";
    EXPECT_FALSE(form.pnlRoleList->isVisible()) << "the range has no roles";

    TZXTantoRange care;
    care.UnyoGroupID()->SetNumber(1);
    care.UnyoProjectID()->SetNumber(10);
    form.Activate(*user->TantoRangeList(), &groups, carerecords::graphShowStrings(&care, QStringLiteral("R1"), {}), 0,
                  base);
    EXPECT_EQ(form.cboRole->currentIndex(), 1);
    EXPECT_EQ(form.cboGraphDay->currentData().toString(), QStringLiteral("3"));
    EXPECT_EQ(rows(form), QStringList({"2024/03/09|08:00|36.5/36.9", "2024/03/10|08:00|37.2"}));
    // The role filter: 看護 leaves 血圧 alone in the list and 体温 out of the grid; all
    // roles bring the stored items back.
    ASSERT_TRUE(form.pnlRoleList->isVisible());
    ASSERT_EQ(form.cboRoleList->count(), 2);
    EXPECT_EQ(form.cboRoleList->itemText(1), QStringLiteral("看護"));
    form.cboRoleList->setCurrentIndex(1);
    emit form.cboRoleList->activated(1);
    EXPECT_EQ(form.sdgCKKomokuList->rowCount(), 1);
    EXPECT_TRUE(form.sdgGraphInfo->rowCount() == 0 && form.Choices().display().isEmpty());
    form.cboRoleList->setCurrentIndex(0);
    emit form.cboRoleList->activated(0);
    EXPECT_EQ(form.Choices().display(), QStringList({"1"}));
    EXPECT_EQ(rows(form).size(), 2);
    // A role named by the show parameter is chosen.
    form.Activate(*user->TantoRangeList(), &groups, carerecords::graphShowStrings(&care, QStringLiteral("R1"), "3"), 0,
                  base);
    EXPECT_EQ(form.cboRoleList->currentText(), QStringLiteral("看護"));
    EXPECT_TRUE(form.Choices().display().isEmpty());

    form.Activate(*user->TantoRangeList(), &groups, {"1", "10", "", "R1", "2024/03/03", "2024/03/09", "1"}, 1, base);
    EXPECT_EQ(form.cboGraphDay->currentData().toString(), QStringLiteral("RANGE"));
    EXPECT_FALSE(form.pnlRoleList->isVisible()) << "a given period hides the role filter";
    EXPECT_TRUE(form.dtpFrom->isVisible());
    EXPECT_FALSE(form.dtpKijunDate->isVisible());
    EXPECT_EQ(rows(form), QStringList({"2024/03/03|08:00|36.1", "2024/03/09|08:00|36.5/36.9"}));

    // The month shows the month selector on the same base date.
    form.cboGraphDay->setCurrentIndex(form.cboGraphDay->findData(QStringLiteral("YYYYMM")));
    EXPECT_TRUE(form.slmKijunMonthYear->isVisible());
    EXPECT_FALSE(form.dtpFrom->isVisible());
    EXPECT_EQ(rows(form).size(), 3);
    form.slmKijunMonthYear->setDate(QDate(2024, 4, 10));
    EXPECT_EQ(form.dtpKijunDate->date(), QDate(2024, 4, 10));
    EXPECT_TRUE(rows(form).isEmpty());
    form.cboGraphDay->setCurrentIndex(form.cboGraphDay->findData(QStringLiteral("YYYY")));
    EXPECT_EQ(form.slmKijunMonthYear->displayFormat(), QStringLiteral("yyyy年"));
    EXPECT_EQ(rows(form).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordHistoryFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
