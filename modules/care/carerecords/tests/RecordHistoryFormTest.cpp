// The record-history screen driven as a person would: double clicks on the item list's
// "表示" and "ｸﾞﾗﾌ" columns fill the time grid and the chart (a third charted item
// replacing the second), the period code narrows the rows, and the choices and period
// come back when the screen opens again; the record list searches by keywords, kinds,
// state and order and prints its case-record report; another resident reloads the
// screen; an activation after a search keeps it. The screens are grabbed as pictures.

#include "modules/care/carerecords/GraphDateEdit.h"
#include "modules/care/carerecords/GraphGridRules.h"
#include "modules/care/carerecords/GraphRecordList.h"
#include "modules/care/carerecords/GraphSearchPanel.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/common/GeneralRecList.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QAbstractSeries>
#include <QChart>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
        // 体温, 血圧 and 脈拍 are vital signs.
        run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, 'バイタル', 1)");
        run("update GROUPWARE.RCケア記録項目 set ケア記録分類ID = 1 where ケア記録項目ID in (1, 2, 3)");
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

        // For the record list: the residents, the names of the range, two states, a
        // blood pressure of 井上 and notes of 3/9 (one with a quote and a state), 3/5,
        // 2/1 and one of 井上.
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('R1*************', '青木', '花子', '2')");
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('R2*************', '井上', '清', '1')");
        run("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ略名) values (1, '本部')");
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名) values (1, 10, '特養')");
        run("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (1, '看護へ', 1)");
        run("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (2, '家族へ', 2)");
        run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, ケア記録項目ID, "
            "記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, TO_DATE('2024/03/10', 'YYYY/MM/DD'), 50, "
            "'R2*************', 35.9, 1, 1, 1, 1, 900)");
        const auto note = [&](int id, const char* day, int time, const char* resident, const char* text) {
            run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, "
                               "開始時間, 登録区分, 内容, 作成日時, 作成者ID) values (1, 10, 10, TO_DATE('%1', 'YYYY/MM/DD'), %2, "
                               "TO_DATE('%1', 'YYYY/MM/DD'), '%3', %4, 2, '%5', TO_DATE('%1 12:30', 'YYYY/MM/DD HH24:MI'), %6)")
                    .arg(QString::fromUtf8(day))
                    .arg(id)
                    .arg(QString::fromUtf8(resident))
                    .arg(time)
                    .arg(QString::fromUtf8(text))
                    .arg(kUser));
        };
        note(1, "2024/03/09", 1000, "R1*************", "O''Brien様が来訪");
        note(2, "2024/03/05", 900, "R1*************", "夜間よく眠れた");
        note(3, "2024/02/01", 900, "R1*************", "古い記録");
        note(4, "2024/03/09", 1100, "R2*************", "井上様の記録");
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/03/09', 'YYYY/MM/DD'), 1, 1)");
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/03/09', 'YYYY/MM/DD'), 1, 2)");

        user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(kUser);
        user->UserName()->SetText(QStringLiteral("u71"));
        ASSERT_TRUE(fTransSaveToDB(user.get()));
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    void run(const QString& sql) { host.run(sql); }

    // A screen on the resident's records of 2024-03-10 with the given user's settings.
    std::unique_ptr<TRecordHistoryView> open(TZXUser& AUser)
    {
        auto form = std::make_unique<TRecordHistoryView>(*AUser.UserConfig(),
                                                [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
        form->resize(1000, 700);
        form->Open(1, 10, QStringLiteral("R1"), QDate(2024, 3, 10));
        form->show();
        return form;
    }

    static bool listed(const TRecordHistoryView& form, const QString& name)
    {
        return !form.sdgCKKomokuList->isRowHidden(rowOf(form, name));
    }

    static int rowOf(const TRecordHistoryView& form, const QString& name)
    {
        for (int row = 0; row < form.sdgCKKomokuList->rowCount(); ++row)
            if (form.sdgCKKomokuList->item(row, TRecordHistoryView::colName)->text() == name)
                return row;
        ADD_FAILURE() << name.toStdString();
        return -1;
    }

    static void doubleClick(TRecordHistoryView& form, const char* name, int column)
    {
        const int row = rowOf(form, QString::fromUtf8(name));
        QTableWidget& list = *form.sdgCKKomokuList;
        QWidget* viewport = list.viewport();
        const QRect cell = list.visualRect(list.model()->index(row, column));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
    }

    static QStringList headers(const TRecordHistoryView& form)
    {
        QStringList texts;
        for (int col = 0; col < form.sdgGraphInfo->columnCount(); ++col) {
            const QTableWidgetItem* item = form.sdgGraphInfo->horizontalHeaderItem(col);
            // A charted item's title carries the graph mark: " ◆" here.
            const bool graphed = item != nullptr && item->data(carerecords::GraphGridHeader::GraphedRole).toBool();
            texts << (item != nullptr ? item->text() : QString()) + (graphed ? QStringLiteral(" ◆") : QString());
        }
        return texts;
    }

    static QStringList rows(const TRecordHistoryView& form)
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

    static QStringList seriesNames(const TRecordHistoryView& form)
    {
        QStringList names;
        for (const QAbstractSeries* series : form.CareChart()->chart()->series())
            if (!series->name().isEmpty())
                names << series->name();
        return names;
    }

    // The user's ranges 本部 -> 通所 and 本部 -> 特養, the care project's role 看護
    // recording 血圧 only.
    void addRanges(TZXUnyoGroupCtrl& groups)
    {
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
    }

    // The show strings of the chart command on the care project's range.
    static QStringList careStrings(const char* resident, const QString& role = {})
    {
        TZXTantoRange care;
        care.UnyoGroupID()->SetNumber(1);
        care.UnyoProjectID()->SetNumber(10);
        return carerecords::graphShowStrings(&care, QString::fromUtf8(resident), role);
    }

    // A screen opened by the chart command on the care project for the resident, shown
    // with the view buttons.
    std::unique_ptr<TRecordHistoryView> openCare(TZXUnyoGroupCtrl& groups, const char* resident)
    {
        addRanges(groups);
        auto form = std::make_unique<TRecordHistoryView>(*user->UserConfig(),
                                                [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
        form->resize(1100, 700);
        form->show();
        QApplication::processEvents();
        form->Activate(*user->TantoRangeList(), &groups, careStrings(resident), 0, QDate(2024, 3, 10));
        return form;
    }

    // The record list's column of the rows, lines joined by "/".
    static QStringList listColumn(const TRecordHistoryView& form, int column)
    {
        const QTableWidget& grid = *form.pnlSearch->sdgCareKirokuList;
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << grid.item(row, column)->text().replace(QLatin1Char('\n'), QLatin1Char('/'));
        return texts;
    }

    // A click on a search target, then the space bar, as a person toggles its check.
    static void toggleTarget(TRecordHistoryView& form, int row)
    {
        QListWidget& targets = *form.pnlSearch->clbSearchTarget;
        QTest::mouseClick(targets.viewport(), Qt::LeftButton, {}, targets.visualItemRect(targets.item(row)).center());
        QTest::keyClick(&targets, Qt::Key_Space);
    }

    static QStringList checkedTargets(const TRecordHistoryView& form)
    {
        QStringList checked;
        const QListWidget& targets = *form.pnlSearch->clbSearchTarget;
        for (int row = 0; row < targets.count(); ++row)
            if (targets.item(row)->checkState() == Qt::Checked)
                checked << targets.item(row)->text();
        return checked;
    }

    static void search(TRecordHistoryView& form) { QTest::mouseClick(form.pnlSearch->spbRunCareKiroku, Qt::LeftButton); }

    std::unique_ptr<TZXUser> user;
};

TEST_P(RecordHistoryFormTest, ChoicesFillTheGridAndChartAndComeBackWhenTheScreenOpensAgain)
{
    {
        const auto form = open(*user);
        EXPECT_EQ(form->cboGraphDay->currentData().toString(), QStringLiteral("1"));
        EXPECT_EQ(headers(*form), QStringList({"日付", "時間", ""})) << "one empty item column";
        // The classification and, for an item that can be charted, its chart colour.
        const QTableWidget& items = *form->sdgCKKomokuList;
        const int temperature = rowOf(*form, QStringLiteral("体温"));
        const int memo = rowOf(*form, QStringLiteral("メモ"));
        EXPECT_EQ(items.item(temperature, TRecordHistoryView::colBunrui)->text(), QStringLiteral("バイタル"));
        EXPECT_EQ(items.item(memo, TRecordHistoryView::colBunrui)->text(), QStringLiteral("（未設定）"));
        EXPECT_EQ(items.item(temperature, TRecordHistoryView::colColor)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(items.item(memo, TRecordHistoryView::colColor)->background().style(), Qt::NoBrush);
        EXPECT_EQ(form->sdgGraphInfo->rowCount(), 0);

        doubleClick(*form, "体温", TRecordHistoryView::colDisp);
        doubleClick(*form, "血圧", TRecordHistoryView::colDisp);
        doubleClick(*form, "メモ", TRecordHistoryView::colDisp);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "2"}));
        EXPECT_EQ(headers(*form), QStringList({"日付", "時間", "体温 ◆", "血圧 ◆", "メモ"}));
        EXPECT_EQ(rows(*form), QStringList({"令06.03.10|08:00|37.2|140 90|", "令06.03.10|18:00||128 84|"}));

        // A third charted item replaces the second; the first keeps the left axis.
        doubleClick(*form, "脈拍", TRecordHistoryView::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "3"}));
        EXPECT_EQ(form->sdgCKKomokuList->item(rowOf(*form, QStringLiteral("血圧")), TRecordHistoryView::colGraph)->text(),
                  QString());
        EXPECT_EQ(seriesNames(*form), QStringList({"体温", "脈拍"}));
        const auto* chart = form->CareChart()->chart();
        ASSERT_FALSE(chart->series().isEmpty());
        // A text item cannot be charted.
        doubleClick(*form, "メモ", TRecordHistoryView::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "3"}));

        // Three days: the two records of 3/9 08:00 on two lines of one cell.
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("3")));
        EXPECT_EQ(rows(*form).value(0), QStringLiteral("令06.03.09|08:00|36.5/36.9|||"));
        EXPECT_EQ(rows(*form).size(), 3);
        EXPECT_FALSE(listed(*form, QStringLiteral("夜間")));
        EXPECT_TRUE(listed(*form, QStringLiteral("メモ")));
        // Thirty days: 夜間's record of 3/4 lists it, 体温 of 3/3 is a row.
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("30")));
        EXPECT_TRUE(listed(*form, QStringLiteral("夜間")));
        EXPECT_EQ(rows(*form).size(), 4);
        form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("3")));

        // The blood pressure charted again as the second: its hatched bars.
        doubleClick(*form, "血圧", TRecordHistoryView::colGraph);
        EXPECT_EQ(form->Choices().graph(), QStringList({"1", "2"}));
        EXPECT_TRUE(form->CareChart()->isVisible());
        form->grab().save(tessivane::testing::scratchPath(QStringLiteral("record-history-screen.png")));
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
    addRanges(groups);
    // 体温 shown over the last three days, as stored for the care project.
    carerecords::GraphChoices stored;
    stored.toggleDisplay(QStringLiteral("1"), true);
    stored.store(*user->UserConfig(), 1, 10);
    carerecords::storeGraphPeriod(*user->UserConfig(), 1, 10, QStringLiteral("3"));
    TRecordHistoryView form(*user->UserConfig(), [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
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
    EXPECT_EQ(rows(form), QStringList({"令06.03.09|08:00|36.5/36.9", "令06.03.10|08:00|37.2"}));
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
    EXPECT_EQ(rows(form), QStringList({"令06.03.03|08:00|36.1", "令06.03.09|08:00|36.5/36.9"}));
    // The period's edits show their dates in the short era form (the era's first
    // character, then year, month and day); a day chosen from the
    // calendar narrows the period.
    EXPECT_EQ(form.dtpFrom->DateText()->text(), QStringLiteral("令6年3月3日"));
    EXPECT_EQ(form.dtpTo->DateText()->text(), QStringLiteral("令6年3月9日"));
    form.dtpFrom->CalendarSelect(rtl::fromQDate(QDate(2024, 3, 5)));
    EXPECT_EQ(form.dtpFrom->DateText()->text(), QStringLiteral("令6年3月5日"));
    EXPECT_EQ(rows(form), QStringList({"令06.03.09|08:00|36.5/36.9"}));
    form.dtpFrom->CalendarSelect(rtl::fromQDate(QDate(2024, 3, 3)));
    EXPECT_EQ(rows(form).size(), 2);

    // The month shows the month selector on the same base date.
    form.cboGraphDay->setCurrentIndex(form.cboGraphDay->findData(QStringLiteral("YYYYMM")));
    EXPECT_TRUE(form.slmKijunMonthYear->isVisible());
    EXPECT_FALSE(form.dtpFrom->isVisible());
    EXPECT_EQ(rows(form).size(), 3);
    form.slmKijunMonthYear->setDate(QDate(2024, 4, 10));
    EXPECT_EQ(form.dtpKijunDate->date(), QDate(2024, 4, 10));
    EXPECT_EQ(form.dtpKijunDate->DateText()->text(), QStringLiteral("令6年4月10日"));
    EXPECT_TRUE(rows(form).isEmpty());
    form.cboGraphDay->setCurrentIndex(form.cboGraphDay->findData(QStringLiteral("YYYY")));
    EXPECT_EQ(form.slmKijunMonthYear->displayFormat(), QStringLiteral("yyyy年"));
    EXPECT_EQ(rows(form).size(), 3);
}

// The record list: the other notes of the resident in the period, newest or oldest
// first; a keyword holding a quote; the care records with a value keyword; the kinds
// searched never all unchecked; the rows with any state drawn with their states.
TEST_P(RecordHistoryFormTest, TheRecordListSearchesTheResidentsRecordsByKeywordKindStateAndOrder)
{
    TZXUnyoGroupCtrl groups;
    const auto form = openCare(groups, "R1");
    carerecords::GraphSearchPanel& panel = *form->pnlSearch;
    QTest::mouseClick(form->btnSearch, Qt::LeftButton);
    EXPECT_EQ(form->pnlViews->currentWidget(), &panel);
    EXPECT_FALSE(form->spbDel->isVisible()) << "clearing the shown items belongs to the trend";
    form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("30")));

    // The only kind checked stays checked.
    EXPECT_EQ(checkedTargets(*form), QStringList({"その他特記"}));
    toggleTarget(*form, 1);
    EXPECT_EQ(checkedTargets(*form), QStringList({"その他特記"}));

    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"O'Brien様が来訪", "夜間よく眠れた"}))
        << "3/9 before 3/5; 2/1 lies outside the 30 days, 井上's note is another resident's";
    panel.cboSort->setCurrentIndex(panel.cboSort->findText(QStringLiteral("古い順")));
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"夜間よく眠れた", "O'Brien様が来訪"}));
    EXPECT_EQ(listColumn(*form, carerecords::lcTime), QStringList({"09:00", "10:00"}));
    TZXDate day;
    day.SetDate(rtl::encodeDate(2024, 3, 5));
    EXPECT_EQ(listColumn(*form, carerecords::lcDate).value(0), day.WarekiShortString());
    EXPECT_EQ(listColumn(*form, carerecords::lcProject), QStringList({"本部->特養", "本部->特養"}));
    EXPECT_TRUE(listColumn(*form, carerecords::lcRegist).value(0).endsWith(QStringLiteral("/u71 "))) << "the registering user";

    QTest::keyClicks(panel.memSearchKeyword, QStringLiteral("O'Brien"));
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"O'Brien様が来訪"}));

    // The care records too, by the value: 37.2 of 3/10 as its item and value.
    panel.memSearchKeyword->clear();
    toggleTarget(*form, 0);
    EXPECT_EQ(checkedTargets(*form), QStringList({"ケア記録", "その他特記"}));
    QTest::keyClicks(panel.edtKirokuValueKeyWord, QStringLiteral("37.2 99"));
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"体温: 37.2"}));
    panel.edtKirokuValueKeyWord->clear();
    // With care records checked, the other notes may go; then care records stay.
    toggleTarget(*form, 1);
    EXPECT_EQ(checkedTargets(*form), QStringList({"ケア記録"}));
    toggleTarget(*form, 0);
    EXPECT_EQ(checkedTargets(*form), QStringList({"ケア記録"}));
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents).size(), 9) << "R1's care records of the 30 days";
    toggleTarget(*form, 1);

    // "(転送あり)": the rows with a state, their states as badges.
    ASSERT_EQ(panel.cboState->itemText(0), QStringLiteral("(転送あり)"));
    EXPECT_EQ(panel.cboState->count(), 3);
    panel.cboState->setCurrentIndex(0);
    search(*form);
    ASSERT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"O'Brien様が来訪"}));
    const QTableWidgetItem* states = panel.sdgCareKirokuList->item(0, carerecords::lcStates);
    EXPECT_EQ(states->toolTip(), QStringLiteral("看護へ,家族へ"));
    EXPECT_EQ(states->data(Qt::UserRole + 2).toStringList(), QStringList({"看護へ", "家族へ"}));
    panel.cboState->setCurrentIndex(panel.cboState->findText(QStringLiteral("家族へ")));
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents).size(), 1);
    panel.cboState->setCurrentIndex(-1);
    search(*form);
    form->grab().save(tessivane::testing::scratchPath(QStringLiteral("record-history-list.png")));
    EXPECT_EQ(listColumn(*form, carerecords::lcContents).size(), 11);

    // A range ending before it starts covers no day.
    form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("RANGE")));
    form->dtpFrom->setDate(QDate(2024, 3, 10));
    form->dtpTo->setDate(QDate(2024, 3, 1));
    search(*form);
    EXPECT_EQ(panel.sdgCareKirokuList->rowCount(), 0);

    // Back to the trend, the clearing button with it.
    QTest::mouseClick(form->btnGraph, Qt::LeftButton);
    EXPECT_NE(form->pnlViews->currentWidget(), &panel);
    EXPECT_TRUE(form->spbDel->isVisible());
}

// "ケース記録" is offered in the list view and prints the list's conditions; the PDF is
// read back.
TEST_P(RecordHistoryFormTest, TheCaseRecordReportTakesTheListsConditionsAndPrints)
{
    TZXUnyoGroupCtrl groups;
    const auto form = openCare(groups, "R1");
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    runner.Install(printer);
    QTemporaryDir folder;
    runner.Settings.OutputFileName = folder.filePath(QStringLiteral("case.pdf"));
    printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
    printer.ChangeDefault = false;
    QStringList strings;
    std::vector<TObject*> objects;
    const TZXPrinter::TReportRunner toFile = printer.OnRun;
    printer.OnRun = [&](TZXPrinter& p, int, const QMetaObject* report, TZXData* target) {
        strings = p.ParamStrings;
        objects = p.ParamList;
        EXPECT_STREQ(report->className(), "TfrmRepCareAndCaseKirokuList");
        EXPECT_EQ(target, &form->pnlSearch->View());
        toFile(p, TZXPrinter::rkPrint, report, target);
    };
    form->SetPrinter(&printer);

    QTest::mouseClick(form->btnSearch, Qt::LeftButton);
    form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("YYYYMM")));
    QTest::keyClicks(form->pnlSearch->memSearchKeyword, QStringLiteral("O'Brien"));
    search(*form);
    QTest::mouseClick(form->btnPreview2, Qt::LeftButton);
    EXPECT_TRUE(form->miCaseKiroku->isVisible());
    EXPECT_FALSE(form->miRiyosyaKobetuKirokuKeika->isVisible());
    form->popMenu->close();
    form->miCaseKiroku->trigger();
    EXPECT_TRUE(form->SkipActivation());

    EXPECT_EQ(strings, QStringList({"21", "R1*************", "2", "O'Brien", "", "", "3", ""}));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], nullptr);
    const auto* period = dynamic_cast<const TZXDateRange*>(objects[1]);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->FrDate()->Date(), rtl::encodeDate(2024, 3, 1));
    EXPECT_EQ(period->ToDate()->Date(), rtl::encodeDate(2024, 3, 31));
    ASSERT_TRUE(QFile::exists(runner.Settings.OutputFileName));
    const QString text = office::testing::pdfText(runner.Settings.OutputFileName);
    EXPECT_TRUE(text.contains(QStringLiteral("O'Brien様が来訪"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("青木")));
    EXPECT_FALSE(text.contains(QStringLiteral("夜間よく眠れた")));

    // Oldest first and the state are handed on.
    form->pnlSearch->cboSort->setCurrentIndex(form->pnlSearch->cboSort->findText(QStringLiteral("古い順")));
    form->pnlSearch->cboState->setCurrentIndex(0);
    search(*form);
    form->miCaseKiroku->trigger();
    EXPECT_EQ(strings.value(2), QStringLiteral("3"));
    EXPECT_EQ(strings.value(5), QStringLiteral("-1"));

    // Without a resident the list would be everyone's: nothing is printed.
    TRecordHistoryView nobody(*user->UserConfig(), [](TZXUserConfig& config) { return fTransSaveToDB(&config); });
    nobody.Open(1, 10, QString(), QDate(2024, 3, 10));
    nobody.SetPrinter(&printer);
    strings.clear();
    nobody.miCaseKiroku->trigger();
    EXPECT_TRUE(strings.isEmpty());
}

// Another resident chosen in the selector reloads the trend and empties the rows found
// for the one before; a cancelled choice changes nothing.
TEST_P(RecordHistoryFormTest, ChoosingAnotherResidentReloadsTheScreen)
{
    carerecords::GraphChoices stored;
    stored.toggleDisplay(QStringLiteral("1"), true);
    stored.store(*user->UserConfig(), 1, 10);
    TZXUnyoGroupCtrl groups;
    const auto form = openCare(groups, "R1");
    EXPECT_TRUE(form->selRiyosya->NameLabel()->text().contains(QStringLiteral("青木"))) << form->selRiyosya->NameLabel()->text().toStdString();
    EXPECT_EQ(rows(*form), QStringList({"令06.03.10|08:00|37.2"}));
    QTest::mouseClick(form->btnSearch, Qt::LeftButton);
    form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("3")));
    search(*form);
    ASSERT_EQ(form->pnlSearch->sdgCareKirokuList->rowCount(), 1);
    QTest::mouseClick(form->btnGraph, Qt::LeftButton);

    // Without the selection module nothing is chosen and nothing changes.
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    runtime.SetFuncParam(&host.context());
    zxtest::SetModuleRuntime(&runtime);
    QTest::mouseClick(form->selRiyosya->Button(), Qt::LeftButton);
    zxtest::SetModuleRuntime(nullptr);
    EXPECT_TRUE(form->selRiyosya->NameLabel()->text().contains(QStringLiteral("青木")));
    EXPECT_EQ(form->pnlSearch->sdgCareKirokuList->rowCount(), 1);

    QString chosen;
    form->selRiyosya->SelectionScreen = [&chosen](TZXSelectionCall& call) {
        call.Loaded = true;
        call.Result = chosen.isEmpty() ? 2 : 1;
        if (chosen.isEmpty())
            return;
        call.Chosen = std::make_unique<TZXPerson>();
        call.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetText(chosen);
        call.Chosen->PersonName()->SetSei(QStringLiteral("井上"));
        call.Chosen->PersonName()->SetMei(QStringLiteral("清"));
    };
    QTest::mouseClick(form->selRiyosya->Button(), Qt::LeftButton);
    EXPECT_EQ(form->pnlSearch->sdgCareKirokuList->rowCount(), 1) << "nothing chosen, nothing changes";

    chosen = QStringLiteral("R2");
    QTest::mouseClick(form->selRiyosya->Button(), Qt::LeftButton);
    EXPECT_TRUE(form->selRiyosya->NameLabel()->text().contains(QStringLiteral("井上")));
    EXPECT_EQ(rows(*form), QStringList({"令06.03.10|09:00|35.9"}));
    EXPECT_EQ(form->pnlSearch->sdgCareKirokuList->rowCount(), 0);
    QTest::mouseClick(form->btnSearch, Qt::LeftButton);
    search(*form);
    EXPECT_EQ(listColumn(*form, carerecords::lcContents), QStringList({"井上様の記録"}));
}

// The window's activation after a search keeps the screen (the role chosen, the
// period); a later one reads the ranges again and shows all roles.
TEST_P(RecordHistoryFormTest, AnActivationAfterASearchKeepsTheScreenAndALaterOneReadsTheRangesAgain)
{
    TZXUnyoGroupCtrl groups;
    const auto form = openCare(groups, "R1");
    const auto activate = [&form] {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    };
    activate();
    ASSERT_FALSE(form->SkipActivation());
    form->cboRoleList->setCurrentIndex(1);
    emit form->cboRoleList->activated(1);
    form->cboGraphDay->setCurrentIndex(form->cboGraphDay->findData(QStringLiteral("7")));
    QTest::mouseClick(form->btnSearch, Qt::LeftButton);
    search(*form);
    EXPECT_TRUE(form->SkipActivation());
    activate();
    EXPECT_FALSE(form->SkipActivation());
    EXPECT_EQ(form->cboRoleList->currentText(), QStringLiteral("看護"));
    EXPECT_EQ(form->cboGraphDay->currentData().toString(), QStringLiteral("7"));
    EXPECT_EQ(form->pnlSearch->sdgCareKirokuList->rowCount(), 2);

    // A modal question of the screen: its return is no activation from elsewhere.
    {
        QDialog question(form.get());
        question.setModal(true);
        question.show();
        QEvent deactivation(QEvent::WindowDeactivate);
        QApplication::sendEvent(form.get(), &deactivation);
    }
    activate();
    EXPECT_EQ(form->cboRoleList->currentText(), QStringLiteral("看護"));

    activate();
    EXPECT_EQ(form->cboRoleList->currentIndex(), 0) << "the roles read again";
    EXPECT_EQ(form->cboRole->currentText(), QStringLiteral("本部 -> 特養")) << "the range kept";
    EXPECT_EQ(form->cboGraphDay->currentData().toString(), QStringLiteral("7")) << "the range's stored period";
}

TEST(GraphDateEdit, ShowsTheShortEraFormAndTellsOnlyAChange)
{
    const struct {
        QDate date;
        const char* shown;
    } cases[] = {
        {QDate(2019, 4, 30), "平31年4月30日"},
        {QDate(2019, 5, 1), "令1年5月1日"},
        {QDate(2024, 3, 10), "令6年3月10日"},
        {QDate(1989, 1, 7), "昭64年1月7日"},
    };
    TGraphDateEdit edit;
    QList<QDate> told;
    QObject::connect(&edit, &TGraphDateEdit::dateChanged, [&](const QDate& ADate) { told << ADate; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        told.clear();
        edit.setDate(c.date);
        EXPECT_EQ(edit.DateText()->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.date(), c.date);
        EXPECT_EQ(told, QList<QDate>({c.date}));
        edit.setDate(c.date);
        EXPECT_EQ(told.size(), 1) << "the same date again is no change";
    }
    // The calendar's choice is a change too.
    told.clear();
    edit.CalendarSelect(rtl::fromQDate(QDate(2024, 2, 29)));
    EXPECT_EQ(edit.DateText()->text(), QStringLiteral("令6年2月29日"));
    EXPECT_EQ(told, QList<QDate>({QDate(2024, 2, 29)}));
    EXPECT_TRUE(edit.DateText()->isVisibleTo(&edit));
    EXPECT_FALSE(edit.Picker()->isVisibleTo(&edit));
    EXPECT_FALSE(edit.CheckBox()->isVisibleTo(&edit)) << "the edit always holds a date";
}

TEST(GraphGridHeader, WrapsItemNamesAndMakesRoomForTheGraphMark)
{
    QTableWidget table(0, 4);
    auto* header = new carerecords::GraphGridHeader(2, &table);
    table.setHorizontalHeader(header);
    const int widths[] = {80, 50, 80, 80};
    for (int column = 0; column < 4; ++column)
        table.setColumnWidth(column, widths[column]);
    const char* titles[] = {"日付", "時間", "夜間の排尿の回数と量の記録", "メモ"};
    for (int column = 0; column < 4; ++column) {
        auto* title = new QTableWidgetItem(QString::fromUtf8(titles[column]));
        title->setData(carerecords::GraphGridHeader::GraphedRole, column == 2);
        table.setHorizontalHeaderItem(column, title);
    }
    table.resize(500, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QApplication::processEvents();

    // The long name takes several lines beside the mark: the row is their height + 5.
    const QFontMetrics metrics = header->fontMetrics();
    const int textWidth = 80 - 4 - carerecords::GraphGridHeader::MarkSize - 2;
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, textWidth, 1000), Qt::AlignCenter | Qt::TextWrapAnywhere,
                             QString::fromUtf8(titles[2])).height();
    ASSERT_GT(wrapped, 2 * metrics.height());
    EXPECT_GE(header->height(), wrapped + carerecords::GraphGridHeader::TextMargin);
    EXPECT_GE(table.viewport()->geometry().top(), header->height()) << "the rows start below the taller title";

    // The mark is drawn at the right edge of the charted item's title only.
    const QImage picture = header->grab().toImage();
    picture.save(tessivane::testing::scratchPath(QStringLiteral("record-history-header.png")));
    const auto redIn = [&](int ALeft, int ARight) {
        for (int x = ALeft; x < ARight; ++x)
            for (int y = 0; y < picture.height(); ++y) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                    return true;
            }
        return false;
    };
    const int itemLeft = header->sectionViewportPosition(2);
    EXPECT_TRUE(redIn(itemLeft + 80 - carerecords::GraphGridHeader::MarkSize - 2, itemLeft + 80));
    EXPECT_FALSE(redIn(itemLeft, itemLeft + 80 - carerecords::GraphGridHeader::MarkSize - 2));
    EXPECT_FALSE(redIn(header->sectionViewportPosition(3), header->sectionViewportPosition(3) + 80));

    // A wider column wraps the name anew: the row comes back down, to no less than the mark.
    const int tall = header->height();
    table.setColumnWidth(2, 400);
    QApplication::processEvents();
    EXPECT_LT(header->height(), tall);
    EXPECT_GE(header->height(), carerecords::GraphGridHeader::MarkSize);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordHistoryFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
