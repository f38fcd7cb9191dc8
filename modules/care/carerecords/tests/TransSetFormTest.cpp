// The transfer-destination popup driven as a person would: the states laid out three to a
// row, toggled by click, Space and keypad digits, and the destinations that follow.

#include "modules/care/common/TransSetForm.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/ScratchFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds a popup with five states and three conditions, and a record of group 1, project 10 to work
// on. The link's callbacks capture this, so a Fixture must stay where it was built and not be
// copied or moved.
struct Fixture {
    Fixture() : popup(environment())
    {
        const char* names[] = {"発熱", "転倒", "嘔吐", "不穏", "受診"};
        // State IDs are the position plus one, which makes them equal to the keypad digits that
        // the tests press.
        for (int index = 0; index < 5; ++index) {
            auto* state = static_cast<TZXState*>(states.StateList()->ZXAdd());
            state->StateID()->SetNumber(index + 1);
            state->StateName()->SetText(QString::fromUtf8(names[index]));
        }
        // Kind "1" is met when all its states are selected, kind "2" when at least one is. State 1
        // alone therefore gives nothing here, and it must not reach project 29 through the
        // condition of project 11.
        relation("1", "1,2", 20, 5); // fever and fall together
        relation("2", "3,4,5", 21, 6);
        relation("2", "1", 29, 9, 11); // another project
        record.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        grid.resize(300, 200);
        grid.show();
        link.States = &states;
        link.Relations = &relations;
        link.Bind(record);
        link.Left = 50;
        link.Top = 50;
        link.OnRefresh = [this](QWidget*) { ++refreshes; };
        // Collects the keys that the popup hands back and checks that they come with the bound
        // record. A test that binds another record has to replace this callback.
        link.OnKey = [this](QWidget*, TObject* r, int& key) {
            EXPECT_EQ(r, &record);
            keys.push_back(key);
        };
    }

    // Adds a condition with a single target task in group 2. The project defaults to 10, that of
    // the record; another value makes a condition that the popup has to ignore.
    void relation(const char* kind, const char* ids, int toProject, int toTask, int project = 10)
    {
        auto* condition = static_cast<TZXStateRelation*>(relations.StateRelationList()->ZXAdd());
        condition->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        condition->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        condition->JyokenKbn()->SetText(QString::fromUtf8(kind));
        condition->StateIDS()->SetCommaText(QString::fromUtf8(ids));
        auto* target = static_cast<TZXRelationGyomu*>(condition->RelationGyomuList()->ZXAdd());
        target->TransUnyoGroupID()->SetNumber(2);
        target->TransUnyoProjectID()->SetNumber(toProject);
        target->TransUnyoGyomuID()->SetNumber(toTask);
    }

    // Static, because the constructor calls it to build popup before its own body runs, and
    // another test uses it without a Fixture to make a second popup.
    static TZBTransSetEnv environment()
    {
        TZBTransSetEnv env;
        // Gives a destination as group, project and task, for example "2 -> 21 -> 6", which is the
        // text the steps compare.
        env.DestinationText = [](const TZXToTrans& destination) {
            const TZXOpenKey& key = *destination.ZXOpenKey();
            return QStringLiteral("%1 -> %2 -> %3")
                .arg(key.ZXUnyoGroupID()->Number())
                .arg(key.ZXUnyoProjectID()->Number())
                .arg(key.ZXUnyoGyomuID()->Number());
        };
        // A fixed area keeps the popup's placement independent of the screen the test runs on.
        env.WorkArea = [] { return QRect(0, 0, 1280, 1024); };
        return env;
    }

    // Can be called again on the same popup, which then lays out its grid anew from the current
    // conditions. It waits for the window to be active before a test sends keys.
    void open()
    {
        popup.TransFormShow(&grid, link);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
    }

    QString destinations() const
    {
        QStringList lines;
        for (int row = 0; row < popup.Destinations()->count(); ++row)
            lines << popup.Destinations()->item(row)->text();
        return lines.join(QLatin1Char('|'));
    }

    // Keeps the order of the record's list, which is the order of selection: pressing 5, then 1,
    // then 2 gives "5,1,2".
    QString selectedStates() const
    {
        QStringList ids;
        for (int index = 0; index < record.StateList()->Count(); ++index)
            ids << QString::number(static_cast<const TZXState*>(record.StateList()->Items(index))->StateID()->Number());
        return ids.join(QLatin1Char(','));
    }

    // Members are built from here down and destroyed in reverse, so the popup goes before the
    // grid, record and lists it was shown with.
    testhost::TestHost host;
    TZXStateView states;
    TZXStateRelationView relations;
    TZBCareKiroku record;
    QWidget grid;
    TfrmTransSet popup;
    TZXTransLink link;
    int refreshes = 0;
    std::vector<int> keys;
};

// States fill the grid row by row: state 5 has index 4, so it stands in row 4 / 3 = 1, column 4 %
// 3 = 1. The cell left over has no item at all, so code that reads cells must expect null.
TEST(TransSetForm, FiveStatesStandInThreeColumnsAndTwoRows)
{
    Fixture f;
    f.open();
    QTableWidget& grid = *f.popup.StateGrid();
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("【1】発熱"));
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("【5】受診"));
    EXPECT_EQ(grid.item(1, 2), nullptr);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
    // A state no condition of the project names is not offered.
    f.relations.StateRelationList()->Delete(1);
    // Conditions 1 and 3 remain and name states 1 and 2 between them. Fewer than three states also
    // narrow the grid, here to two columns.
    f.open();
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 1);
}

// The steps build on one another, so their order matters. Destinations are listed in the order of
// the conditions, not of selection: state 5 was chosen first, yet project 20 comes before 21 once
// both conditions are met.
TEST(TransSetForm, StatesToggleByKeypadDigitSpaceAndClickAndTheDestinationsFollow)
{
    Fixture f;
    f.open();
    QTableWidget& grid = *f.popup.StateGrid();
    const struct {
        const char* name;
        std::function<void()> act;
        const char* states;
        const char* destinations;
    } steps[] = {
        {"digit 5: the middle of the second row", [&] { QTest::keyClick(&grid, Qt::Key_5); }, "5", "2 -> 21 -> 6"},
        {"a click on fever alone meets nothing more", [&] { f.popup.ToggleCell(0, 0); }, "5,1", "2 -> 21 -> 6"},
        {"keypad 2 adds the fall: both states met",
         [&] { QTest::keyClick(&grid, Qt::Key_2, Qt::KeypadModifier); }, "5,1,2", "2 -> 20 -> 5|2 -> 21 -> 6"},
        {"digit 5 again takes the state out", [&] { QTest::keyClick(&grid, Qt::Key_5); }, "1,2", "2 -> 20 -> 5"},
        {"Space on the current cell (fever)", [&] { QTest::keyClick(&grid, Qt::Key_Space); }, "2", ""},
        {"digit 6 names no state", [&] { QTest::keyClick(&grid, Qt::Key_6); }, "2", ""},
        {"removing the last state", [&] { f.popup.ToggleCell(0, 1); }, "", ""},
    };
    // The Space step counts on this cell still being current, so neither digits nor ToggleCell may
    // move the current cell.
    grid.setCurrentCell(0, 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(f.selectedStates(), QString::fromUtf8(step.states));
        EXPECT_EQ(f.destinations(), QString::fromUtf8(step.destinations));
        // The record's destinations and the popup's list have to change together after every step.
        EXPECT_EQ(f.record.FrTransInfo()->ToTransList()->Count(), f.popup.Destinations()->count());
    }
    // Six of the seven steps change the selection; digit 6 changes nothing and need not cause a
    // refresh.
    EXPECT_GE(f.refreshes, 6);
    EXPECT_FALSE(f.popup.IsCellSelected(0, 1));

    // The selected cells are coloured.
    f.popup.ToggleCell(0, 2);
    EXPECT_EQ(grid.item(0, 2)->background().color(), QColor(255, 230, 230));
    EXPECT_EQ(grid.item(0, 0)->background().color(), QColor(Qt::white));
    // Saving a picture does not create missing folders, so the folder has to exist first.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/care70")));
    EXPECT_TRUE(f.popup.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/care70/transfer-popup.png"))));

    // Delete asks and clears everything.
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    // The answer is queued before the key is sent, since the question is asked while the key is
    // being handled.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("クリアしますか？"));
    EXPECT_EQ(f.selectedStates(), QString());
    EXPECT_EQ(f.destinations(), QString());
}

// An arrow that can still move inside the popup stays there, like Right from column 0. One that
// would leave it goes to OnKey and the current cell stays put.
TEST(TransSetForm, ArrowsAtTheEdgesGoBackToTheGrid)
{
    Fixture f;
    f.open();
    QTableWidget& grid = *f.popup.StateGrid();
    grid.setCurrentCell(0, 0);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.currentColumn(), 1);
    EXPECT_TRUE(f.keys.empty());
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(f.keys, std::vector<int>({Qt::Key_Up}));
    EXPECT_EQ(grid.currentRow(), 0);
    // The lower left cell lies on two edges, so Left and Down can both be tried without moving in
    // between.
    grid.setCurrentCell(1, 0);
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(f.keys, std::vector<int>({Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}));
    QTest::keyClick(&grid, Qt::Key_F23);
    EXPECT_FALSE(f.popup.isVisible());
}

// A resident's destination takes the note's resident and no room group; a room group's takes the
// link's room group and no resident. Both are made in one run, so a value carried over from one to
// the other would show.
TEST(TransSetForm, ACaseRecordsStatesAndDestinationsAreToggledInItsOwnLists)
{
    Fixture f;
    // Project 20's task is about a resident, project 21's about a room group.
    TZBTransSetEnv env = Fixture::environment();
    // Answers 1, a resident, for project 20 and 2, a room group, for any other target.
    env.SubjectOf = [](const TZXRelationGyomu& ATarget) { return ATarget.TransUnyoProjectID()->Number() == 20 ? 1 : 2; };
    TfrmTransSet popup(env);
    TZBCaseKiroku note;
    note.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    note.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    note.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R7"));
    note.TransKobetu()->SetValue(true);
    // The copy keeps the fixture's refresh callback, so f.refreshes counts for this popup too.
    // Binding the note changes the copy and leaves f.link on the fixture's record.
    TZXTransLink link = f.link;
    link.Bind(note);
    link.RoomGroupID = 4;
    TObject* keyRecord = nullptr;
    // Replaces the fixture's callback, which expects its own record and would fail on the note.
    link.OnKey = [&keyRecord](QWidget*, TObject* ARecord, int&) { keyRecord = ARecord; };
    popup.TransFormShow(&f.grid, link);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    EXPECT_EQ(popup.StateGrid()->columnCount(), 3);
    EXPECT_TRUE(popup.chkKobetu()->isChecked());

    // Fever and fall meet project 20's condition, the fifth state project 21's.
    for (int digit : {Qt::Key_1, Qt::Key_2, Qt::Key_5})
        QTest::keyClick(popup.StateGrid(), digit);
    ASSERT_EQ(note.StateList()->Count(), 3);
    // States are appended as they are pressed, so the third digit is at index 2. The name is
    // filled in along with the ID.
    EXPECT_EQ(static_cast<const TZXState*>(note.StateList()->Items(2))->StateID()->Number(), 5);
    EXPECT_EQ(static_cast<const TZXState*>(note.StateList()->Items(2))->StateName()->Text(), QStringLiteral("受診"));
    const TZXList& destinations = *note.FrTransInfo()->ToTransList();
    ASSERT_EQ(destinations.Count(), 2);
    const auto* resident = static_cast<const TZXToTrans*>(destinations.Items(0));
    const auto* room = static_cast<const TZXToTrans*>(destinations.Items(1));
    EXPECT_EQ(resident->ZXOpenKey()->ZXUnyoProjectID()->Number(), 20);
    // Compares two stored IDs instead of the literal "R7", so the check does not depend on the
    // form in which an ID is kept.
    EXPECT_EQ(resident->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), note.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    EXPECT_TRUE(resident->RoomGroupID()->IsNull());
    EXPECT_EQ(room->ZXOpenKey()->ZXUnyoProjectID()->Number(), 21);
    EXPECT_EQ(room->RoomGroupID()->Number(), 4);
    EXPECT_TRUE(room->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty());
    // The record bound to the first link must not receive what is selected for the note.
    EXPECT_EQ(f.record.StateList()->Count(), 0);
    EXPECT_EQ(f.refreshes, 3);

    // The hand-change flag follows its check box; an arrow at the edge hands the note back.
    popup.chkKobetu()->setChecked(false);
    EXPECT_FALSE(note.TransKobetu()->Value());
    popup.StateGrid()->setCurrentCell(0, 0);
    QTest::keyClick(popup.StateGrid(), Qt::Key_Up);
    EXPECT_EQ(keyRecord, &note);

    // Taking the fifth state out leaves the resident's destination only.
    QTest::keyClick(popup.StateGrid(), Qt::Key_5);
    // The reference taken earlier still shows the note's live list. States 1 and 2 remain, so
    // project 20's condition is still met.
    ASSERT_EQ(destinations.Count(), 1);
    EXPECT_EQ(static_cast<const TZXToTrans*>(destinations.Items(0))->ZXOpenKey()->ZXUnyoProjectID()->Number(), 20);
    EXPECT_EQ(popup.Destinations()->count(), 1);
}

} // namespace
