// Records of residents who do not use the project on their day: which are listed, and
// that deleting the chosen ones (with pictures and trail) is all or nothing, whether a
// statement fails or the run is cancelled.

#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/KirokuGai.h"
#include "modules/care/carerecords/KirokuGaiForm.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedModalService.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace carerecords;

// Walks every record, as the progress dialog does when nobody cancels.
bool walkAll(int ACount, const std::function<bool(int)>& AStep)
{
    // A step that returns false ends the walk, yet the result is still true: it tells that nobody
    // cancelled, not that the steps succeeded. Whoever supplies the step has to remember its
    // failure.
    for (int index = 0; index < ACount; ++index)
        if (!AStep(index))
            return true;
    return true;
}

// Runs each TEST_P once per database engine on real tables. Tests either call loadKirokuGai and
// deleteKirokuGai directly with the views usage and records, or drive the whole dialog through
// withDialog, which gets its project and day as strings and not from those views.
class KirokuGaiTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp returns from that function alone, so it must be asked for here
        // before the host is used.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Held by pointer because signing in has to wait until the host is set up and its schemas
        // are loaded.
        signedIn = std::make_unique<testhost::SignedIn>(host, 10, 7);
        TTessivaneAppEx* menu = host.context().clMenu;
        auto* group = static_cast<TZXUnyoGroup*>(menu->UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(10);
        project->UnyoGroupID()->SetNumber(1);
        project->UnyoTypeID()->SetNumber(30);
        zx::zx_cast<TZXUnyoType>(menu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd())->UnyoTypeID()->SetNumber(30);

        // usage and records are set to the same group 1, project 10 and day, 1 April 2024, and
        // addRecord writes rows with these numbers. A record left out of the list is thus left out
        // for its resident's usage and not for another project or day.
        usage.SetQuery(host.context().clQuery1);
        usage.SetControls(menu->UnyoTypeCtrl(), menu->UnyoGroupCtrl());
        usage.CUnyoGroupID()->SetNumber(1);
        usage.CUnyoProjectID()->SetNumber(10);
        usage.CUnyoTypeID()->SetNumber(30);
        usage.CKijunDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        records.CUnyoID()->SetNumber(1);
        records.CUnyoProjectID()->SetNumber(10);
        records.CKirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        records.CSubjectID()->SetNumber(1);
        records.CSortJun()->SetText(QStringLiteral("4"));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) "
                                "values (100, 3, 1, 0)"));
        // Item 1 points to the general item 100 inserted just before; the records made by
        // addRecord refer to item 1.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                "順位, 主体ID) values (1, 10, 1, 100, '水分', 1, 1)"));
    }

    void TearDown() override
    {
        // The sign-in was made from the host, so it has to go before the base class takes the host
        // down; left to the destructor it would go after.
        signedIn.reset();
        HostOnEngine::TearDown();
    }

    // Fixture text into a literal.
    void run(const QString& sql) { host.run(sql); }
    // Doubles each single quote for use inside an SQL literal: R'3 becomes R''3, which the
    // database stores as R'3.
    static QString quoted(const QString& AText) { return QString(AText).replace(QLatin1Char('\''), QStringLiteral("''")); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    // A resident in the master; AUses gives a stay in the project from 2020 on.
    void addResident(int AEvent, const QString& AID, bool AUses)
    {
        // The event number also serves as the given name, so residents 1 and 2 can be told apart
        // by name.
        run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                           "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', 'ﾊﾅｺ')")
                .arg(quoted(AID))
                .arg(AEvent));
        // A resident without usage exists in the master alone; this is what makes the records out
        // of scope.
        if (!AUses)
            return;
        // Usage takes three rows that must agree. The history holds the resident, facility 9001
        // and the start date with an open end; the event record ties AEvent to the resident in
        // project 10; the movement row ties AEvent back to 9001 and that start date. AEvent must
        // differ between residents, or their usages would be mixed up.
        run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) "
                           "values ('%1', 9001, TO_DATE('2020/04/01', 'YYYY/MM/DD'), null, 1)")
                .arg(AID));
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                           "運用事業ID, 業務区分ID) values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, '%2', 10, 1)")
                .arg(AEvent)
                .arg(AID));
        run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) "
                           "values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, 9001, TO_DATE('2020/04/01', 'YYYY/MM/DD'))")
                .arg(AEvent));
    }

    // A care record of the resident on 1 April, with a state and a picture.
    void addRecord(int AID, const QString& AResident)
    {
        // The four tables share the key of group, project, user, day and record number, so AID
        // must be new for each call. The note repeats the number: record 2 carries 記録2, by which
        // the dialog test recognises its row.
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "ケア記録項目ID, 記録時間, 主体ID, 特記事項) values (1, 10, 10, TO_DATE('2024/04/01', "
                           "'YYYY/MM/DD'), %1, '%2', 1, 1000, 1, '記録%1')")
                .arg(AID)
                .arg(quoted(AResident)));
        run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) "
                           "values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1)")
                .arg(AID));
        run(QStringLiteral("insert into GROUPWARE.RCケア記録FILE (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, SEQNO, "
                           "ファイル区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1, 1)")
                .arg(AID));
        run(QStringLiteral("insert into GROUPWARE.RCケア記録FILEデータ (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, SEQNO) "
                           "values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1)")
                .arg(AID));
    }

    QList<TZBCareKiroku*> listed() const
    {
        QList<TZBCareKiroku*> all;
        for (int index = 0; index < records.CareKirokuList()->Count(); ++index)
            all << records.CareKiroku(index);
        return all;
    }

    // The first two characters are enough to tell the residents here apart: "R2*************"
    // gives "R2" and "R'3************" gives "R'".
    QStringList listedResidents() const
    {
        QStringList ids;
        for (const TZBCareKiroku* record : listed())
            ids << record->Riyosya()->RiyosyaID().left(2);
        return ids;
    }

    // The dialog on 1 April of project 10, the action run while it is open.
    void withDialog(const std::function<void(TfrmKirokuGai&)>& AAction)
    {
        // The strings go by position: group, project, day. The parameter is a local that the form
        // points to, which holds because showModal returns before it goes out of scope.
        TZXShowParam param;
        param.ParamStrings = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2024/04/01")};
        TfrmKirokuGai form(nullptr);
        form.ZXShowParam = &param;
        // Queued before showModal, which runs it with the list already on screen; the modal result
        // then ends the dialog whatever the action found.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Grid rows count from 1 for the first data row, as in Cells, while model rows count from 0,
    // hence ARow - 1; columns need no shift. The click goes to the viewport because visualRect is
    // given in its coordinates.
    static void clickCell(TZXMultiGrid& AGrid, int ACol, int ARow)
    {
        TZXStringDataGrid& table = AGrid.Grid();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(ARow - 1, ACol)).center());
    }

    // Two records of R2, who does not use the project, and one of R1, who does.
    void twoOutOfScope()
    {
        // Three records are stored and two of them are listed, so a test can tell a deletion of
        // the listed ones from one that touches R1.
        addResident(1, QStringLiteral("R1*************"), true);
        addResident(2, QStringLiteral("R2*************"), false);
        addRecord(1, QStringLiteral("R1*************"));
        addRecord(2, QStringLiteral("R2*************"));
        addRecord(3, QStringLiteral("R2*************"));
    }

    std::unique_ptr<testhost::SignedIn> signedIn;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    TZBRiyoRirekiView usage;
    TZBCareKirokuView records;
};

TEST_P(KirokuGaiTest, ADayOnWhichEveryoneUsesTheProjectListsNothing)
{
    addResident(1, QStringLiteral("R1*************"), true);
    addResident(2, QStringLiteral("R2*************"), true);
    addRecord(1, QStringLiteral("R1*************"));
    addRecord(2, QStringLiteral("R2*************"));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    // Counting the usages shows that the empty list comes from two residents found in use, and not
    // from a usage query that returned nothing.
    EXPECT_EQ(usage.RiyoRirekiList()->Count(), 2);
    EXPECT_EQ(records.CareKirokuList()->Count(), 0);
}

TEST_P(KirokuGaiTest, OnlyRecordsOfResidentsWithoutUsageOfTheDayAreListed)
{
    addResident(1, QStringLiteral("R1*************"), true);
    addResident(2, QStringLiteral("R2*************"), false);
    addResident(3, QStringLiteral("R'3************"), false);
    addRecord(1, QStringLiteral("R1*************"));
    addRecord(2, QStringLiteral("R2*************"));
    addRecord(3, QStringLiteral("R2*************"));
    // A resident ID holding a quote is found, not pasted into the SQL.
    addRecord(4, QStringLiteral("R'3************"));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    // Sorted because the order of the list is not under test here; the quote sorts before the
    // digit, which puts "R'" first.
    QStringList residents = listedResidents();
    residents.sort();
    EXPECT_EQ(residents, (QStringList{QStringLiteral("R'"), QStringLiteral("R2"), QStringLiteral("R2")}));

    // Another day without records: the list empties.
    usage.CKijunDate()->SetDate(rtl::encodeDate(2024, 4, 2));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    EXPECT_EQ(records.CareKirokuList()->Count(), 0);
}

TEST_P(KirokuGaiTest, TheChosenRecordsGoWithTheirStatesAndPicturesAndLeaveATrail)
{
    addResident(2, QStringLiteral("R2*************"), false);
    addRecord(2, QStringLiteral("R2*************"));
    addRecord(3, QStringLiteral("R2*************"));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    ASSERT_EQ(records.CareKirokuList()->Count(), 2);
    TZBCareKiroku* chosen = records.CareKiroku(0);
    // The number is taken before the deletion and from the listed record itself, so the test does
    // not depend on which of the two comes first.
    const int chosenID = chosen->KirokuID()->Number();
    ASSERT_TRUE(deleteKirokuGai({chosen}, walkAll));
    // Each table held two rows, one per record, so a count of 1 shows both that the chosen row
    // went and that the other stayed.
    for (const char* table : {"RCケア記録", "RCケア記録状態", "RCケア記録FILE", "RCケア記録FILEデータ"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("1"))
            << table;
    // The trail must hold a single row, that of the deleted record.
    EXPECT_EQ(host.scalar(QStringLiteral("select 記録ID from GROUPWARE.RCケア記録_T")), QString::number(chosenID));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録ID = %1").arg(chosenID)),
              QStringLiteral("0"));
}

TEST_P(KirokuGaiTest, AFailureAtAnyStatementOfTheDeletionLeavesEveryRecord)
{
    addResident(2, QStringLiteral("R2*************"), false);
    addRecord(2, QStringLiteral("R2*************"));
    addRecord(3, QStringLiteral("R2*************"));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    const QList<TZBCareKiroku*> chosen = listed();
    // Both records are needed: a fault in the second must also bring back the first, which was
    // already deleted within the same run.
    ASSERT_EQ(chosen.size(), 2);
    // Two records of several statements each: every one of them is made to fail once.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return deleteKirokuGai(chosen, walkAll); }), 10);
    // A run without a fault ends the series, so the records are gone at last. The trail holds
    // exactly 2 rows, which shows that the failed runs left none behind. The bound of 10 above
    // fits two records with five tables each, four deleted from and one written to.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T"), QStringLiteral("2"));
}

TEST_P(KirokuGaiTest, ACancelledRunRollsBackTheRecordsAlreadyDeleted)
{
    addResident(2, QStringLiteral("R2*************"), false);
    addRecord(2, QStringLiteral("R2*************"));
    addRecord(3, QStringLiteral("R2*************"));
    ASSERT_TRUE(loadKirokuGai(usage, records));
    int walked = 0;
    // The first record is deleted, then the user cancels.
    const bool committed = deleteKirokuGai(listed(), [&walked](int, const std::function<bool(int)>& AStep) {
        // The step has to succeed before the cancel, or there would be nothing to roll back;
        // walked records that it did. Returning false is what tells deleteKirokuGai that the run
        // was cancelled.
        walked += AStep(0) ? 1 : 0;
        return false;
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(walked, 1);
    // The first record is back with its state and picture rows, and its trail row is gone as well,
    // so the trail belongs to the same transaction.
    for (const char* table : {"RCケア記録", "RCケア記録状態", "RCケア記録FILE", "RCケア記録FILEデータ"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("2"))
            << table;
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T"), QStringLiteral("0"));
}

TEST_P(KirokuGaiTest, TheDialogRefusesToDeleteWithoutACheckedRow)
{
    twoOutOfScope();
    withDialog([&](TfrmKirokuGai& AForm) {
        EXPECT_EQ(AForm.sdgCareKirokuList->RowObjectCount(), 2);
        // Row 1 is the first data row. Record 1 belongs to R1, who uses the project, so the list
        // starts with record 2.
        EXPECT_EQ(AForm.sdgCareKirokuList->Grid().Cells(kgTokki, 1), QStringLiteral("記録2"));
        // Neither an answer nor a progress action is queued, as the click is expected to stop at
        // the message.
        AForm.spbDel->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除するデータを選択してください"));
    });
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("3"));
}

TEST_P(KirokuGaiTest, TheDialogDeletesTheCheckedRowOrNothingWhenTheProgressIsCancelled)
{
    twoOutOfScope();
    withDialog([&](TfrmKirokuGai& AForm) {
        clickCell(*AForm.sdgCareKirokuList, kgCheck, 1);
        // The progress dialog is cancelled: the deletion is rolled back.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // The click below runs the question and the progress dialog before it returns, so the
        // answer and this action must both be queued ahead of it.
        modal.queueAction([](ui::Form& AProgress) { AProgress.setModalResult(ui::mrCancel); });
        AForm.spbDel->click();
        EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("3"));
        // Still two rows: a rolled-back deletion must not take the row off the screen either.
        EXPECT_EQ(AForm.sdgCareKirokuList->RowObjectCount(), 2);

        // The second run starts from the same three records and two rows as the first and differs
        // in the result of the progress dialog alone.
        clickCell(*AForm.sdgCareKirokuList, kgCheck, 1);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        modal.queueAction([](ui::Form& AProgress) { AProgress.setModalResult(ui::mrOk); });
        AForm.spbDel->click();
        // The form shown last is the progress dialog of the second run, recognised by its caption.
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("ケア記録データ削除"));
        EXPECT_EQ(AForm.sdgCareKirokuList->RowObjectCount(), 1);
    });
    // Of the three records two remain, the unchecked one of R2 and the one of R1. The single trail
    // row belongs to the second run; the cancelled one added nothing.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録 where 記録ID = 2"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T"), QStringLiteral("1"));
}

TEST_P(KirokuGaiTest, ChangingTheDayWithCheckedRowsAsksFirstAndNoKeepsTheDayAndList)
{
    twoOutOfScope();
    withDialog([&](TfrmKirokuGai& AForm) {
        clickCell(*AForm.sdgCareKirokuList, kgCheck, 1);
        // setDate asks the question before it returns, so the answer has to be waiting. After No
        // the edit must be set back to 1 April, or the date shown would no longer match the rows
        // below it.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        AForm.dtpKirokuDate->setDate(QDate(2024, 4, 2));
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択が解除されますがよろしいですか？"));
        EXPECT_EQ(AForm.dtpKirokuDate->date(), QDate(2024, 4, 1));
        EXPECT_EQ(AForm.sdgCareKirokuList->RowObjectCount(), 2);

        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        AForm.dtpKirokuDate->setDate(QDate(2024, 4, 2));
        // No record is dated 2 April, so an empty grid shows that the list was loaded again for
        // the new day.
        EXPECT_EQ(AForm.sdgCareKirokuList->RowObjectCount(), 0);
    });
}

TEST(KirokuGaiProgress, NamesTheResidentAndTheItemOrNone)
{
    // Needs no database, hence a plain TEST: the record is filled by hand. With no item master
    // given, the place of the item name is taken by （なし）.
    TZBCareKiroku record;
    record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    record.CKKomokuID()->SetNumber(5);
    record.Riyosya()->SetRiyosyaName(QStringLiteral("青木 花子"));
    EXPECT_EQ(kirokuGaiProgressText(record, nullptr), QStringLiteral("青木 花子様の（なし）のデータを削除しています"));
}

TEST(KirokuGaiCells, AnItemMissingFromTheMasterIsNotSetAndTheCommentGoesBelowTheName)
{
    TZBCareKiroku record;
    record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    record.CKKomokuID()->SetNumber(5);
    record.KirokuTime()->SetTime(QStringLiteral("0930"));
    record.Tokki()->SetText(QStringLiteral("様子見"));
    record.Riyosya()->SetRiyosyaName(QStringLiteral("青木 花子"));
    record.Riyosya()->SetRiyosyaNameWithComment(QStringLiteral("青木 花子 （旧姓）"));
    TZBCareKirokuM noItems;
    // Just the item master is given, and it is empty; the other three are null, so the cells
    // checked below must cope without them.
    const TKirokuGaiMasters masters{&noItems, nullptr, nullptr, nullptr};
    // The name with comment starts with the plain name, and what follows it moves to a second line
    // without the space between: 青木 花子 （旧姓） becomes 青木 花子 over （旧姓）. Item 5 is not in the master,
    // which leaves both the group and the item cell at （未設定）. The time 0930 gains its colon.
    const struct {
        int Col;
        const char* Text;
    } cases[] = {{kgName, "青木 花子\n（旧姓）"}, {kgBunrui, "（未設定）"}, {kgKomoku, "（未設定）"},
                 {kgTime, "09:30"}, {kgValue, ""}, {kgTokki, "様子見"}};
    for (const auto& c : cases)
        EXPECT_EQ(kirokuGaiCellText(c.Col, record, masters), QString::fromUtf8(c.Text)) << c.Col;

    // Without a comment the name stands alone; without a time the cell is empty.
    record.Riyosya()->SetRiyosyaNameWithComment(QStringLiteral("青木 花子"));
    // A cleared time is null and not midnight, so the cell must stay empty instead of showing
    // 00:00.
    record.KirokuTime()->Clear();
    EXPECT_EQ(kirokuGaiCellText(kgName, record, masters), QStringLiteral("青木 花子"));
    EXPECT_EQ(kirokuGaiCellText(kgTime, record, masters), QString());
}

// GoogleTest combines tests and parameters when it starts up, so the TEST_P defined below this
// line runs on the engines too.
INSTANTIATE_TEST_SUITE_P(Engines, KirokuGaiTest, db::testing::testEngines(), db::testing::engineTestName);

// The dialog as it opens on a day with records to delete: no caption cut, no controls
// over each other or outside it.
TEST_P(KirokuGaiTest, TheDialogIsLaidOutWhole)
{
    // The grid is filled first, so the layout is checked with rows in it and not just on an empty
    // dialog.
    twoOutOfScope();
    withDialog([&](TfrmKirokuGai& AForm) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AForm);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    });
}

} // namespace
