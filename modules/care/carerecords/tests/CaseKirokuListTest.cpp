// The case-record list: its cells (repeats left out, the night-shift mark, a note
// without resident), its column widths, and its buttons on the stored notes (a closed
// note neither corrected nor deleted, a deletion asked first, a new note of today timed).

#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CaseKirokuSetForm.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace carerecords;

std::unique_ptr<TZBCaseKiroku> note(int ADay, const char* ATime, const char* AResident, const char* AText)
{
    auto record = std::make_unique<TZBCaseKiroku>();
    record->ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, ADay));
    record->ZXTimeRange()->FrTime()->SetTime(QString::fromLatin1(ATime));
    if (*AResident != '\0') {
        record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromUtf8(AResident));
        record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("青木 花子"));
    }
    record->Naiyo()->SetText(QString::fromUtf8(AText));
    return record;
}

TEST(CaseKirokuListCells, RepeatsAreLeftOutAndNightTimesMarked)
{
    TZXTimeRange night;
    night.FrTime()->SetTime(QStringLiteral("2200"));
    night.ToTime()->SetTime(QStringLiteral("0600"));
    const TCaseListMasters masters{nullptr, nullptr, &night};
    const auto first = note(1, "2330", "R1", "発熱");
    const auto second = note(1, "2330", "R1", "発熱");
    const auto third = note(1, "1200", "", "申し送り");
    const auto nextDay = note(2, "0500", "R1", "解熱");
    const struct {
        const char* Name;
        int Col;
        const TZBCaseKiroku* Record;
        const TZBCaseKiroku* Previous;
        bool Empty;
    } cases[] = {
        {"first date shown", clDate, first.get(), nullptr, false},
        {"same date left out", clDate, second.get(), first.get(), true},
        {"same time of the day left out", clTime, second.get(), first.get(), true},
        {"a new date shows", clDate, nextDay.get(), third.get(), false},
        {"same text left out", clNaiyo, second.get(), first.get(), true},
        {"another text shows", clNaiyo, third.get(), second.get(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(caseListCellText(c.Col, *c.Record, c.Previous, masters).isEmpty(), c.Empty) << c.Name;
    EXPECT_EQ(caseListCellText(clTime, *first, nullptr, masters), QStringLiteral("23:30"));
    EXPECT_EQ(caseListCellText(clName, *third, second.get(), masters), QStringLiteral("(指定なし)"));
    // 23:30 and 05:00 lie in the night shift, 12:00 does not.
    EXPECT_FALSE(caseListCellText(clNight, *first, nullptr, masters).isEmpty());
    EXPECT_FALSE(caseListCellText(clNight, *nextDay, nullptr, masters).isEmpty());
    EXPECT_TRUE(caseListCellText(clNight, *third, nullptr, masters).isEmpty());
    // Without a night-shift time the column has no width and no mark.
    const TCaseListMasters day{};
    EXPECT_EQ(caseListColWidth(clNight, day), 0);
    EXPECT_EQ(caseListColWidth(clNight, masters), 25);
    EXPECT_EQ(caseListColWidth(clWarning, day), 0);
    EXPECT_EQ(caseListColWidth(clNaiyo, day), 235);
    EXPECT_TRUE(caseListCellText(clNight, *first, nullptr, day).isEmpty());

    EXPECT_EQ(caseListClosedMessage(*first), QStringLiteral("この日時は締め切られているため変更できません"));
    third->ZXTimeRange()->FrTime()->Clear();
    EXPECT_EQ(caseListClosedMessage(*third), QStringLiteral("この日は締め切られているため変更できません"));
}

class CaseKirokuListTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('R1*************', '青木', '花子')"));
        for (const auto& [id, time, text] : {std::tuple{1, "0900", "朝食摂取良好"}, std::tuple{2, "2330", "発熱あり"},
                                             std::tuple{3, "0500", "解熱"}}) {
            host.run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                                    "利用者ID, 開始時間, 登録区分, 内容) values (1, 10, 3, TO_DATE('2024/04/01', "
                                    "'YYYY/MM/DD'), %1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 'R1*************', %2, 2, '%3')")
                         .arg(id)
                         .arg(QString::fromLatin1(time))
                         .arg(QString::fromUtf8(text)));
        }
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.ZXOpenKey()->ZXUserID()->SetNumber(3);
        view.CUnyoProjectID()->SetNumber(10);
        view.CTaisyoDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    }

    TCaseKirokuListPanel::TEnv env(bool AClosed)
    {
        TCaseKirokuListPanel::TEnv result;
        result.IsClosed = [AClosed](const TZXSimekiriKeys&) { return AClosed; };
        result.Keys = {1, 10, 30, -1};
        result.CaseDate = rtl::encodeDate(2024, 4, 1);
        result.RecorderID = 55;
        result.Now = [] { return rtl::encodeDateTime(2024, 4, 1, 14, 5, 0); };
        return result;
    }

    static void select(TCaseKirokuListPanel& APanel, int ARow)
    {
        TZXStringDataGrid& table = APanel.sdgCaseKirokuList->Grid();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(ARow - 1, clNaiyo)).center());
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    TZBCaseKirokuView view;
};

TEST_P(CaseKirokuListTest, AClosedNoteIsNeitherCorrectedNorDeleted)
{
    TCaseKirokuListPanel panel(view, env(true), {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    ASSERT_EQ(panel.sdgCaseKirokuList->RowObjectCount(), 3);
    select(panel, 1);
    QTest::mouseClick(panel.btnDelete, Qt::LeftButton);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られているため変更できません"));
    QTest::mouseClick(panel.btnUpdate, Qt::LeftButton);
    EXPECT_EQ(panel.EntryForm(), nullptr);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("3"));
}

TEST_P(CaseKirokuListTest, TheDeletionIsAskedAndANewNoteOfTodayIsTimed)
{
    TCaseKirokuListPanel panel(view, env(false), {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    // The three notes of one day show the date once.
    TZXStringDataGrid& table = panel.sdgCaseKirokuList->Grid();
    EXPECT_FALSE(table.Cells(clDate, 1).isEmpty());
    EXPECT_TRUE(table.Cells(clDate, 2).isEmpty());
    EXPECT_TRUE(table.Cells(clDate, 3).isEmpty());
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    panel.grab().save(QStringLiteral("/tmp/shots/case-record-list-%1.png")
                          .arg(QString::fromStdString(db::testing::engineName(GetParam()))));

    select(panel, 2);
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::mouseClick(panel.btnDelete, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("3"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(panel.btnDelete, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
    EXPECT_EQ(panel.sdgCaseKirokuList->RowObjectCount(), 2);

    // The case date is "today" for the screen's clock: the new note is timed now.
    TCaseKirokuListPanel::TEnv today = env(false);
    today.CaseDate = rtl::today();
    today.Now = [] { return rtl::today() + rtl::encodeTime(14, 5, 0); };
    panel.SetEnv(today);
    QTest::mouseClick(panel.btnNew, Qt::LeftButton);
    ASSERT_NE(panel.EntryForm(), nullptr);
    EXPECT_EQ(panel.EntryForm()->edtTime->text(), QStringLiteral("14:05"));
    EXPECT_EQ(panel.EntryForm()->lblMode->text(), QStringLiteral("新 規"));
    panel.EntryForm()->close();
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
