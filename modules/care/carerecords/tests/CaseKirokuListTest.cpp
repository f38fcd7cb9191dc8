// The case-record list: its cells (repeats left out, the night-shift mark, a note
// without resident), its column widths, and its buttons on the stored notes (a closed
// note neither corrected nor deleted, a deletion asked first, a new note of today timed,
// the entry dialog modal: the list's buttons leave the note being typed, and saving or
// closing a changed note asks first).

#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CaseKirokuSetForm.h"
#include "modules/care/carerecords/Warnings.h"

#include "modules/care/common/TransSetForm.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace carerecords;

// Builds a note in memory only, without group, project or user, for the tests that ask the cell
// functions directly. The time is written as HHMM, and an empty AResident leaves both the
// resident's ID and name unset.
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
    // Only the night-shift range is given; the masters keep a pointer to it, so night has to
    // outlive them.
    const TCaseListMasters masters{nullptr, nullptr, &night};
    const auto first = note(1, "2330", "R1", "発熱");
    const auto second = note(1, "2330", "R1", "発熱");
    const auto third = note(1, "1200", "", "申し送り");
    const auto nextDay = note(2, "0500", "R1", "解熱");
    // A cell is compared with the note above it, null for the first row. second repeats the date,
    // time and text of first and shows none of them; nextDay differs from third in the date and
    // shows it again.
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
    // The placeholder stands for the empty resident although the note above has one, so it can't
    // be read as a repeat left out.
    EXPECT_EQ(caseListCellText(clName, *third, second.get(), masters), QStringLiteral("(指定なし)"));
    // 23:30 and 05:00 lie in the night shift, 12:00 does not.
    EXPECT_FALSE(caseListCellText(clNight, *first, nullptr, masters).isEmpty());
    EXPECT_FALSE(caseListCellText(clNight, *nextDay, nullptr, masters).isEmpty());
    EXPECT_TRUE(caseListCellText(clNight, *third, nullptr, masters).isEmpty());
    // Without a night-shift time the column has no width and no mark.
    const TCaseListMasters day{};
    // A width of 0 hides a column whose master isn't given: day has neither a night-shift range
    // nor warning levels, whereas the text column keeps its 235.
    EXPECT_EQ(caseListColWidth(clNight, day), 0);
    EXPECT_EQ(caseListColWidth(clNight, masters), 25);
    EXPECT_EQ(caseListColWidth(clWarning, day), 0);
    EXPECT_EQ(caseListColWidth(clNaiyo, day), 235);
    EXPECT_TRUE(caseListCellText(clNight, *first, nullptr, day).isEmpty());

    EXPECT_EQ(caseListClosedMessage(*first), QStringLiteral("この日時は締め切られているため変更できません"));
    // Without a time the message speaks of the day alone, no longer of the date and time.
    third->ZXTimeRange()->FrTime()->Clear();
    EXPECT_EQ(caseListClosedMessage(*third), QStringLiteral("この日は締め切られているため変更できません"));
}

// AIconID 0 leaves the icon unset instead of storing 0, which gives the tests a user without an
// icon.
TZXUser& addUser(TZXUserCtrl& AUsers, int AUserID, int AIconID)
{
    auto* user = static_cast<TZXUser*>(AUsers.UserList()->ZXAdd());
    user->UserID()->SetNumber(AUserID);
    if (AIconID != 0)
        user->IconID()->SetNumber(AIconID);
    return *user;
}

TEST(CaseKirokuListCells, TheNurseMarkIsForANoteCreatedByANursingStaffUser)
{
    TZXUserCtrl users;
    addUser(users, 7, 1);
    addUser(users, 8, 2);
    addUser(users, 9, 0);
    // The mark needs a creator, a user list that contains this creator, and icon 1 on the entry
    // found there. User 7 has all of it; 8 has icon 2, 9 has none, and 6 isn't in the list. A null
    // list gives no mark even for 7.
    const struct {
        const char* Name;
        int Creator; // 0: none
        const TZXUserCtrl* Users;
        bool Marked;
    } cases[] = {
        {"nursing staff", 7, &users, true},   {"another icon", 8, &users, false},
        {"no icon", 9, &users, false},        {"not a system user", 6, &users, false},
        {"no creator", 0, &users, false},     {"no user list", 7, nullptr, false},
    };
    for (const auto& c : cases) {
        const auto record = note(1, "0900", "R1", "申し送り");
        if (c.Creator != 0)
            record->UpdateInfoEx()->SakuseisyaID()->SetNumber(c.Creator);
        EXPECT_EQ(caseListNurseMark(*record, c.Users), c.Marked) << c.Name;
    }
}

// Puts a list panel on three stored notes of one resident and day, with the views, popup and modal
// service it works with held as members. The panels get pointers and references to them, so a
// panel must not outlive the fixture; the tests create theirs as locals.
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
        // The IDs follow this order and not the list's: the note of 09:00 has ID 1 but stands in
        // row 2. A test that checks a row in the tables therefore takes the ID from the row
        // object.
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
        const char* names[] = {"発熱", "転倒", "受診"};
        // State IDs are 1 to 3 in this order, so column 0 of the popup is 発熱 and column 2 is 受診.
        for (int index = 0; index < 3; ++index) {
            auto* state = static_cast<TZXState*>(states.StateList()->ZXAdd());
            state->StateID()->SetNumber(index + 1);
            state->StateName()->SetText(QString::fromUtf8(names[index]));
        }
        // A fever forwards the note to project 20's task 5.
        auto* condition = static_cast<TZXStateRelation*>(relations.StateRelationList()->ZXAdd());
        condition->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        condition->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        condition->JyokenKbn()->SetText(QStringLiteral("2"));
        // All three states meet this one condition: with 発熱 and 受診 both set, the note still gets a
        // single destination.
        condition->StateIDS()->SetCommaText(QStringLiteral("1,2,3"));
        auto* target = static_cast<TZXRelationGyomu*>(condition->RelationGyomuList()->ZXAdd());
        target->TransUnyoGroupID()->SetNumber(1);
        target->TransUnyoProjectID()->SetNumber(20);
        target->TransUnyoGyomuID()->SetNumber(5);
        auto* level = static_cast<TZBWarningLevel*>(levels.WarningLevelList()->ZXAdd());
        level->WarningLevelID()->SetNumber(2);
        level->WarningLevelName()->SetText(QStringLiteral("注意"));
        level->DispColor()->SetColor(0x00C8FF); // stored blue-green-red: amber
        addUser(users, 3, 1);
    }

    // Points at the fixture's members and leaves the night-shift range out. Tests that pass {}
    // instead get a list without states, warning levels and users.
    TCaseListMasters masters()
    {
        TCaseListMasters result;
        result.States = &states;
        result.Relations = &relations;
        result.WarningLevels = &levels;
        result.Users = &users;
        return result;
    }

    // Adds what the in-grid popup needs to env(). The room group is read from the member when the
    // panel asks, so a test can set it even after the panel has been created.
    TCaseKirokuListPanel::TEnv popupEnv(bool AClosed)
    {
        TCaseKirokuListPanel::TEnv result = env(AClosed);
        result.TransSet = &popup;
        result.RoomGroupText = [this](const TZBCaseKiroku&) { return roomGroup; };
        return result;
    }

    // Static, because it is called while the member popup is being initialised and must not depend
    // on the rest of the fixture. Its callbacks give fixed answers: a destination is named by its
    // project number, and the work area doesn't vary with the screen the tests run on.
    static TZBTransSetEnv popupHost()
    {
        TZBTransSetEnv result;
        result.DestinationText = [](const TZXToTrans& ADestination) {
            return QString::number(ADestination.ZXOpenKey()->ZXUnyoProjectID()->Number());
        };
        result.WorkArea = [] { return QRect(0, 0, 1280, 1024); };
        // Project 20's task is about a room group.
        result.SubjectOf = [](const TZXRelationGyomu&) { return 2; };
        return result;
    }

    // Clicks the middle of a cell through the viewport, as a user would. ARow counts from 1 like
    // Cells and GetRowObject while the model counts from 0, hence the - 1: row 2 is model row 1.
    // The panel must have been shown and loaded, or the cell has no rectangle to click.
    static void press(TCaseKirokuListPanel& APanel, int ARow, int ACol, Qt::MouseButton AButton = Qt::LeftButton)
    {
        TZXStringDataGrid& table = APanel.sdgCaseKirokuList->Grid();
        QTest::mouseClick(table.viewport(), AButton, {}, table.visualRect(table.model()->index(ARow - 1, ACol)).center());
    }

    // The object is one of the rows as last read. Reload and a failed in-grid save read the notes
    // again, so it has to be fetched anew after either.
    static TZBCaseKiroku* row(const TCaseKirokuListPanel& APanel, int ARow)
    {
        return zx::zx_cast<TZBCaseKiroku>(APanel.sdgCaseKirokuList->GetRowObject(ARow));
    }

    // Closes either every note or none. The clock reads 14:05 on the case date itself, which
    // counts as today for a new note.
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

    // Clicks the text column, because a click in the state or warning column can open a choice of
    // its own besides selecting the row.
    static void select(TCaseKirokuListPanel& APanel, int ARow)
    {
        TZXStringDataGrid& table = APanel.sdgCaseKirokuList->Grid();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(ARow - 1, clNaiyo)).center());
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    TZBCaseKirokuView view;
    TZXStateView states;
    TZXStateRelationView relations;
    TZBWarningLevelView levels;
    TZXUserCtrl users;
    TfrmTransSet popup{popupHost()};
    QString roomGroup;
    ui::ScriptedModalService modal;
    // Is given modal by reference, so it has to be declared after it; the scope then ends before
    // the service it refers to is destroyed.
    ui::ScopedModalService modalScope{modal};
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
    EXPECT_TRUE(modal.shownForms().empty());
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
    // The folder is created first because saving a picture doesn't create it; the engine's name in
    // the file name keeps the runs from overwriting each other's picture.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots")));
    panel.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/case-record-list-%1.png"))
                          .arg(QString::fromStdString(db::testing::engineName(GetParam()))));

    select(panel, 2);
    // The answer is queued before the click, since the question is asked and answered while the
    // click is being handled. After the No the row is still selected, so the second click on
    // delete asks about the same note.
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::mouseClick(panel.btnDelete, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("3"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(panel.btnDelete, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
    EXPECT_EQ(panel.sdgCaseKirokuList->RowObjectCount(), 2);

    // The case date is "today" for the screen's clock: the new note is timed now.
    TCaseKirokuListPanel::TEnv today = env(false);
    // The case date and the clock are moved together: the time is preset only while both lie on
    // the same day.
    today.CaseDate = rtl::today();
    today.Now = [] { return rtl::today() + rtl::encodeTime(14, 5, 0); };
    panel.SetEnv(today);
    QString time;
    QString mode;
    // Queued before the click, which returns only once the dialog is closed. The values are copied
    // out here because they are compared after that; closing an unchanged entry asks nothing.
    modal.queueAction([&](ui::Form& shown) {
        auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
        ASSERT_NE(entry, nullptr);
        time = entry->edtTime->text();
        mode = entry->lblMode->text();
        entry->close();
    });
    QTest::mouseClick(panel.btnNew, Qt::LeftButton);
    EXPECT_EQ(time, QStringLiteral("14:05"));
    EXPECT_EQ(mode, QStringLiteral("新 規"));
    EXPECT_EQ(panel.EntryForm(), nullptr);
}

// A new note proposes the screen's current recorder as it is when the note is started:
// the one a care record or a note saved since the list was set up made current.
TEST_P(CaseKirokuListTest, ANewNoteProposesTheRecorderCurrentWhenItIsStarted)
{
    TZXSyokuinID current;
    current.SetNumber(55);
    TCaseKirokuListPanel::TEnv setUp = env(false);
    // The panel keeps the pointer and reads it when a note is started, so current must outlive the
    // panel. Changed from 55 to 77 after the list was loaded, it has to show up as 77; a value
    // taken at set-up would give 55.
    setUp.CurKirokusya = &current;
    TCaseKirokuListPanel panel(view, setUp, {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    current.SetNumber(77);
    int proposed = 0;
    modal.queueAction([&](ui::Form& shown) {
        auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
        ASSERT_NE(entry, nullptr);
        if (const auto* staff = zx::zx_cast<TZVSyokuin>(entry->cboKirokusyaEx->GetZXSelClass()))
            proposed = static_cast<int>(staff->SyokuinCD()->Number());
        entry->close();
    });
    QTest::mouseClick(panel.btnNew, Qt::LeftButton);
    EXPECT_EQ(proposed, 77);
}

// The entry dialog is modal: while a note is being typed in it, the list's buttons start
// nothing, so neither the note nor its changed flag is replaced.
TEST_P(CaseKirokuListTest, WhileTheEntryIsOpenTheListsButtonsLeaveTheNoteBeingTyped)
{
    TCaseKirokuListPanel panel(view, env(false), {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    select(panel, 2);
    const QStringList before = db::testing::databaseSnapshot(host.database());
    // Set once the text has been typed and counted as a change. A failed ASSERT inside the lambda
    // leaves only the lambda, and the test around it would go on without noticing.
    bool typed = false;
    modal.queueAction([&](ui::Form& shown) {
        auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isModal());
        EXPECT_EQ(panel.EntryForm(), entry);
        entry->edtNaiyo->setPlainText(QStringLiteral("書きかけの記録"));
        ASSERT_TRUE(entry->IsChanged());
        typed = true;
        // click() triggers the button without a mouse event, so the modal window alone wouldn't
        // hold it back; the panel itself has to start nothing.
        for (QPushButton* button : {panel.btnNew, panel.btnUpdate, panel.btnCopy, panel.btnDelete})
            button->click();
        panel.OpenQuickEntry();
        EXPECT_EQ(entry->edtNaiyo->toPlainText(), QStringLiteral("書きかけの記録"));
        EXPECT_TRUE(entry->IsChanged());
        EXPECT_EQ(entry->ShowMode(), TfrmCaseKirokuSet::smUpdate);
        EXPECT_EQ(panel.QuickEntryForm(), nullptr);
        // Closing drops the note only when told to.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        // The No answers the question whether to save, so the typed text is dropped and the
        // snapshot below matches.
        entry->close();
    });
    QTest::mouseClick(panel.btnUpdate, Qt::LeftButton);
    EXPECT_TRUE(typed);
    EXPECT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(panel.EntryForm(), nullptr);
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

// The quick entry beside the screen keeps its own note: the list's buttons open the
// entry dialog on another note, and opening the quick entry again only brings it forward.
TEST_P(CaseKirokuListTest, TheQuickEntryKeepsItsNoteWhileTheListsButtonsAreUsed)
{
    TCaseKirokuListPanel panel(view, env(false), {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    // The quick entry isn't modal: the call returns with the form open, and no action is queued
    // for it.
    panel.OpenQuickEntry();
    TfrmCaseKirokuSet* quick = panel.QuickEntryForm();
    ASSERT_NE(quick, nullptr);
    ASSERT_TRUE(quick->isVisible());
    EXPECT_FALSE(quick->isModal());
    quick->edtNaiyo->setPlainText(QStringLiteral("夜勤からの申し送り"));
    ASSERT_TRUE(quick->IsChanged());

    select(panel, 2);
    int entries = 0;
    // Serves the three openings in turn. The dialog is a different form from the quick entry and
    // is closed unchanged, so no question comes up.
    const auto answer = [&](ui::Form& shown) {
        EXPECT_NE(&shown, quick);
        EXPECT_EQ(panel.EntryForm(), &shown);
        ++entries;
        shown.close();
    };
    // The delete button is left out, as it opens no entry. Every opening uses up one queued
    // action, hence one per click.
    for (QPushButton* button : {panel.btnNew, panel.btnUpdate, panel.btnCopy}) {
        modal.queueAction(answer);
        button->click();
    }
    EXPECT_EQ(entries, 3);
    panel.OpenQuickEntry();
    EXPECT_EQ(panel.QuickEntryForm(), quick);
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->ShowMode(), TfrmCaseKirokuSet::smNew);
    EXPECT_EQ(quick->edtNaiyo->toPlainText(), QStringLiteral("夜勤からの申し送り"));
    EXPECT_TRUE(quick->IsChanged());

    // Saved, it is read into the list like any other note.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    quick->spbSave->click();
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録 where 内容 = '夜勤からの申し送り'")),
              QStringLiteral("1"));
    // The save goes through the quick entry's own form, yet the panel's list follows: the three
    // stored notes and this one make 4.
    EXPECT_EQ(panel.sdgCaseKirokuList->RowObjectCount(), 4);
    quick->hide();
}

// A copy saved through the dialog is a further note: the note it was copied from stays.
TEST_P(CaseKirokuListTest, ACopySavedIsAFurtherNoteBesideTheOriginal)
{
    TCaseKirokuListPanel panel(view, env(false), {});
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    select(panel, 2);
    const QString original = row(panel, 2)->Naiyo()->Text();
    modal.queueAction([&](ui::Form& shown) {
        auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
        ASSERT_NE(entry, nullptr);
        // A text of its own tells the copy from its original in the counts below: four notes in
        // all, one with the original's text and one with this.
        entry->edtNaiyo->setPlainText(QStringLiteral("写しの記録"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        entry->spbSave->click();
    });
    QTest::mouseClick(panel.btnCopy, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("4"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録 where 内容 = '%1'").arg(original)),
              QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録 where 内容 = '写しの記録'"), QStringLiteral("1"));
}

// Saving asks first, and closing a changed note asks whether to save it: a no to the
// save question and a cancel on closing keep the dialog open with what was typed.
TEST_P(CaseKirokuListTest, SavingAndClosingAChangedEntryAsksFirst)
{
    // Each way is tried twice: first with an answer that keeps the dialog open, then with Yes. For
    // the save button that first answer is No, for the close button Cancel, because there a No
    // would drop the text.
    const struct {
        const char* Name;
        bool ByClosing;
    } cases[] = {{"saved", false}, {"closed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the note the pass before has saved, so both passes start from the three notes of
        // the fixture.
        host.run(QStringLiteral("delete from GROUPWARE.RCケース記録 where 内容 like '受診の結果%'"));
        TCaseKirokuListPanel panel(view, env(false), {});
        int changes = 0;
        panel.OnChanged = [&changes] { ++changes; };
        panel.resize(700, 300);
        panel.show();
        ASSERT_TRUE(panel.Reload());
        const QString text = QStringLiteral("受診の結果 ") + QString::fromLatin1(c.Name);
        QStringList asked;
        modal.queueAction([&](ui::Form& shown) {
            auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
            ASSERT_NE(entry, nullptr);
            entry->edtNaiyo->setPlainText(text);
            QPushButton* button = c.ByClosing ? entry->spbClose : entry->spbSave;
            host.messages().queueAnswer(c.ByClosing ? ui::MessageAnswer::Cancel : ui::MessageAnswer::No);
            button->click();
            // Lets pending events run, so a closing that was only posted would have taken effect
            // before the form is checked for being visible.
            ui::Application::processMessages();
            asked << host.messages().lastMessage().text;
            EXPECT_TRUE(entry->isVisible());
            EXPECT_EQ(entry->edtNaiyo->toPlainText(), text);
            EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("3"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            button->click();
        });
        QTest::mouseClick(panel.btnNew, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.front(), c.ByClosing ? QStringLiteral("内容が変更されています。\n保存しますか？")
                                             : QStringLiteral("保存しますか？"));
        ASSERT_EQ(modal.shownForms().size(), 1u);
        // Left through the close button, the dialog reports mrCancel even though the note was
        // saved; the saved note is seen from the table, the row count and OnChanged.
        EXPECT_EQ(modal.shownForms().back().result, c.ByClosing ? ui::mrCancel : ui::mrOk);
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録 where 内容 = '%1'").arg(text)),
                  QStringLiteral("1"));
        EXPECT_EQ(panel.sdgCaseKirokuList->RowObjectCount(), 4);
        EXPECT_EQ(changes, 1);
        // Empties the record of shown forms, which the next pass expects to hold exactly one.
        modal.clear();
    }
}

TEST_P(CaseKirokuListTest, TheStateColumnOpensTheTransferPopupOnlyForAnOpenNoteOfAModuleWithStates)
{
    // Each case after the first changes one thing against it: closed note, no states, right
    // button, another column. Only the first may open the popup.
    const struct {
        const char* Name;
        bool Closed;
        bool WithStates;
        int Col;
        Qt::MouseButton Button;
        bool Opens;
    } cases[] = {
        {"an open note's states", false, true, clState, Qt::LeftButton, true},
        {"a closed note", true, true, clState, Qt::LeftButton, false},
        {"a module without states", false, false, clState, Qt::LeftButton, false},
        {"the right button", false, true, clState, Qt::RightButton, false},
        {"another column", false, true, clNaiyo, Qt::LeftButton, false},
    };
    TZXStateView none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCaseListMasters shown = masters();
        if (!c.WithStates)
            shown.States = &none;
        TCaseKirokuListPanel panel(view, popupEnv(c.Closed), shown);
        panel.resize(700, 300);
        panel.show();
        ASSERT_TRUE(panel.Reload());
        press(panel, 2, c.Col, c.Button);
        EXPECT_EQ(popup.isVisible(), c.Opens);
        popup.TransFormHide();
    }
}

TEST_P(CaseKirokuListTest, AStateToggledInThePopupIsSavedAtOnceAndTheRowRedrawn)
{
    roomGroup = QStringLiteral("4");
    TCaseKirokuListPanel panel(view, popupEnv(false), masters());
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    press(panel, 2, clState);
    ASSERT_TRUE(popup.isVisible());
    ASSERT_EQ(popup.StateGrid()->columnCount(), 3);
    const QString id = QString::number(row(panel, 2)->KirokuID()->Number());
    // Toggles 発熱 and then 受診; both are saved without a further click. Both states forward to
    // project 20's task 5, so two state rows go with one destination row.
    popup.ToggleCell(0, 0);
    popup.ToggleCell(0, 2);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録状態"), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録状態 where 記録ID = ") + id),
              QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RC転送先"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 転送先運用事業ID from GROUPWARE.RC転送先"), QStringLiteral("20"));
    // The room group the screen gives for the note.
    EXPECT_EQ(scalar("select 転送先居室グループID from GROUPWARE.RC転送先"), QStringLiteral("4"));
    EXPECT_EQ(panel.sdgCaseKirokuList->Grid().Cells(clState, 2), QStringLiteral("発熱,受診"));
    EXPECT_TRUE(panel.sdgCaseKirokuList->Grid().Cells(clState, 1).isEmpty());

    // Read back, the note has its states and destination.
    ASSERT_TRUE(panel.Reload());
    EXPECT_EQ(row(panel, 2)->StateList()->Count(), 2);
    EXPECT_EQ(row(panel, 2)->FrTransInfo()->ToTransList()->Count(), 1);
    // Reading the list again has closed the popup, so it has to be opened anew before clearing.
    EXPECT_FALSE(popup.isVisible());
    press(panel, 2, clState);
    popup.btnClearClick();
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録状態"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RC転送先"), QStringLiteral("0"));
}

TEST_P(CaseKirokuListTest, AFailureAtAnyStatementOfAnInGridSaveLeavesTheTablesAndTheRowAsStored)
{
    TCaseKirokuListPanel panel(view, popupEnv(false), masters());
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    // Each attempt adds state 2 and level 2 to the row. Were a failed attempt's state kept in the
    // row, the next would add another; the single state row counted below shows that none was.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        // A failed save reads the notes again: the note is taken afresh each time.
        TZBCaseKiroku* record = row(panel, 1);
        auto* state = static_cast<TZXState*>(record->StateList()->ZXAdd());
        state->StateID()->SetNumber(2);
        record->WarningLevelID()->SetNumber(2);
        return panel.sdgCaseKirokuListZXChange(*record);
    });
    EXPECT_GE(failures, 3);
    const QString id = QString::number(row(panel, 1)->KirokuID()->Number());
    EXPECT_EQ(host.scalar(QStringLiteral("select 状態ID from GROUPWARE.RCケース記録状態 where 記録ID = ") + id),
              QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 警告レベルID from GROUPWARE.RCケース記録 where 記録ID = ") + id),
              QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録状態"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("3"));

    // After a failure the row shows what is stored, not what failed to be saved.
    TZBCaseKiroku* record = row(panel, 1);
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(3);
    {
        // The fault strikes the first statement and ends with this block, before the grid is
        // checked. The row then shows 転倒 alone, the state 2 stored above: 受診, added just before,
        // is gone from the cell and from the note.
        db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(panel.sdgCaseKirokuListZXChange(*record));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(panel.sdgCaseKirokuList->Grid().Cells(clState, 1), QStringLiteral("転倒"));
    EXPECT_EQ(row(panel, 1)->StateList()->Count(), 1);
}

TEST_P(CaseKirokuListTest, TheWarningColumnOpensTheLevelsAndDoubleClicksThereOrOnTheStatesDoNothing)
{
    TCaseKirokuListPanel::TEnv shown = popupEnv(false);
    TZXNumber* levelOf = nullptr;
    std::function<void()> changed;
    // Plays the warning-level choice: it keeps the number it is handed and the callback, so the
    // test can choose a level later and report it.
    shown.ShowWarningLevel = [&](TZXNumber* ALevelID, const QRect&, std::function<void()> AChanged) {
        levelOf = ALevelID;
        changed = std::move(AChanged);
    };
    TCaseKirokuListPanel panel(view, shown, masters());
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    TZXStringDataGrid& table = panel.sdgCaseKirokuList->Grid();
    // A plain click goes before the double click, as with a real mouse. The target is the first
    // row, model row 0.
    const auto doubleClick = [&table](int ACol) {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(0, ACol)).center());
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(0, ACol)).center());
    };
    int mode = 0;
    modal.queueAction([&](ui::Form& shown) {
        auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
        ASSERT_NE(entry, nullptr);
        mode = entry->ShowMode();
        entry->close();
    });
    doubleClick(clNaiyo);
    EXPECT_EQ(mode, TfrmCaseKirokuSet::smUpdate);
    // The count stays at the one dialog opened from the text column. The click in the state column
    // still opens its popup, which is why it is hidden afterwards.
    for (int col : {clWarning, clState}) {
        doubleClick(col);
        EXPECT_EQ(modal.shownForms().size(), 1u) << col;
    }
    popup.TransFormHide();

    press(panel, 3, clWarning);
    // The panel hands out the note's own number object, not a copy. Setting it changes the note in
    // the row, and changed() then has it saved and the cell redrawn with the name of level 2.
    ASSERT_EQ(levelOf, row(panel, 3)->WarningLevelID());
    const QString id = QString::number(row(panel, 3)->KirokuID()->Number());
    levelOf->SetNumber(2);
    changed();
    EXPECT_EQ(host.scalar(QStringLiteral("select 警告レベルID from GROUPWARE.RCケース記録 where 記録ID = ") + id),
              QStringLiteral("2"));
    EXPECT_EQ(panel.sdgCaseKirokuList->Grid().Cells(clWarning, 3), QStringLiteral("注意"));
}

TEST_P(CaseKirokuListTest, TheListShowsItsMarks)
{
    // The note of 09:00 (the second row) was written by a nurse.
    host.run(QStringLiteral("update GROUPWARE.RCケース記録 set 作成者ID = 3, 記録者ID = 55, 警告レベルID = 2 where 記録ID = 1"));
    TCaseKirokuListPanel panel(view, popupEnv(false), masters());
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(panel.Reload());
    TZBCaseKiroku* record = row(panel, 2);
    // Record 1 is row 2, and its creator 3 is the user with the nursing icon. Without the mark the
    // picture would lack one of the things it is taken for.
    ASSERT_TRUE(caseListNurseMark(*record, &users));
    record->KirokusyaID()->SetSyokuinName(QStringLiteral("佐藤 一郎"));
    for (int id : {1, 2, 3})
        static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(id);
    // Saving through the panel also redraws the row, so the name and states set by hand get into
    // the picture.
    ASSERT_TRUE(panel.sdgCaseKirokuListZXChange(*record));
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/tran71")));
    EXPECT_TRUE(panel.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/tran71/case-list-marks-%1.png"))
                                      .arg(QString::fromStdString(db::testing::engineName(GetParam())))));
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
