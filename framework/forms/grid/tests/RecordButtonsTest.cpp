// The record buttons on both engines: each change is saved in its own
// transaction, and a save or delete that fails at any statement leaves the
// database, the list and the rows as they were.

#include "framework/forms/grid/tests/MultiGridFixture.h"

#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QPushButton>

namespace {

using gridtest::GridTest;
using gridtest::shownNames;

// A bare edit form. Its object name lets a test recognise it among the forms shown; the editing
// itself is done by the before event of the fixture.
class TfrmStaffEdit : public TfrmZXBase
{
public:
    TfrmStaffEdit() { setObjectName(QStringLiteral("frmStaffEdit")); }
};

// Starts each test with three staff members that are the same in the list, in the database and in
// the rows. The event handlers play the user's part and record what they are given, so a test
// queues a form result or an answer, clicks a button and compares all three places.
class RecordButtons : public ::testing::TestWithParam<db::EngineKind>
{
protected:
    void SetUp() override
    {
        // Has to come before anything that uses the database. On a skip t stays null, which is why
        // it is a pointer filled here and not a plain member.
        if (!host.available())
            GTEST_SKIP() << host.unavailableReason().toStdString();
        t = std::make_unique<GridTest>(host);
        t->add(QStringLiteral("S1"), QStringLiteral("青木"));
        t->add(QStringLiteral("S2"), QStringLiteral("井上"));
        t->add(QStringLiteral("S3"), QStringLiteral("上田"));
        // Stores the three objects first, so that later edits and deletes find their database
        // rows.
        t->storeAll();
        t->bindStandard();
        // The function creates the form that the record buttons show.
        t->grid.LinkList(&t->list, [] { return std::make_unique<TfrmStaffEdit>(); });
        t->grid.ZXGridTypes = TZXGridTypes{gtDBSave, gtDBDelete};
        // The edit form's work: the object gets the next code and name.
        t->grid.OnZXBtnClickBefore = [this](TZXMultiGrid &, TZXMultiButton button, TObject *object,
                                            TZXShowParam &param, bool &) {
            // The modes seen in these tests are 1 for new, 2 for edit, 3 for copy, 5 for up and 6
            // for down.
            shownModes.push_back(param.ShowMode);
            listSizes.push_back(param.RecordList->Count());
            auto *staff = static_cast<TZTStaff *>(object);
            // Only a new or copied object needs a code of its own. An edit keeps its code, by
            // which the tests find the stored row again.
            if (button == mbNew || button == mbCopy)
                staff->Code->SetText(nextCode);
            if (button != mbDel && button != mbUp && button != mbDown)
                staff->Name->SetText(nextName);
        };
        t->grid.OnZXBtnClickAfter = [this](TZXMultiGrid &, TZXMultiButton button, TObject *, TZXShowParam &,
                                           bool &) { afterEvents.push_back(button); };
        t->grid.ZXLoadFromClass();
    }
    // Gives an empty string when no row has this code, which is how the delete test sees that the
    // row is gone.
    QString stored(const QString &code)
    {
        return host.scalar(QStringLiteral("select NAME from GRID_STAFF where CODE = '%1'").arg(code));
    }
    void click(TZXMultiButton button) { t->grid.Button(button)->click(); }

    testhost::TestHost host{GetParam()};
    std::unique_ptr<GridTest> t;
    QString nextCode = QStringLiteral("S9");
    QString nextName = QStringLiteral("新人");
    std::vector<quint8> shownModes;
    std::vector<int> listSizes;
    std::vector<TZXMultiButton> afterEvents;
};

TEST_P(RecordButtons, NewSavesTheObjectAndAddsItsRow)
{
    // The result must be queued before the click, because the form is shown and closed within it.
    t->modal.queueResult(ui::mrOk);
    click(mbNew);
    EXPECT_EQ(shownModes, std::vector<quint8>({1}));
    // The form's list still has three entries: the new object joins it only after the form is
    // confirmed and the save has worked.
    EXPECT_EQ(listSizes, std::vector<int>({3}));
    ASSERT_EQ(t->list.Count(), 4);
    EXPECT_EQ(shownNames(t->grid).back(), QStringLiteral("新人"));
    // Row 4 is the fourth object, as row 0 holds the titles. The new row also becomes the selected
    // one.
    EXPECT_EQ(t->grid.Grid().Row(), 4);
    EXPECT_EQ(t->grid.GetZXSelClass(), t->list.Items(3));
    EXPECT_EQ(t->list.Data(3)->DataStatus(), dsNewData);
    EXPECT_EQ(stored(QStringLiteral("S9")), QStringLiteral("新人"));
    // The save must have ended its transaction by the time the click returns.
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(afterEvents, std::vector<TZXMultiButton>({mbNew}));
    ASSERT_EQ(t->modal.shownForms().size(), 1u);
    EXPECT_EQ(t->modal.shownForms()[0].objectName, QStringLiteral("frmStaffEdit"));
}

TEST_P(RecordButtons, NewAtTheTopGoesFirstAndTheNumbersFollow)
{
    t->grid.ZXInsertPos = ipFirst;
    t->grid.ZXLoadFromClass();
    t->modal.queueResult(ui::mrOk);
    click(mbNew);
    EXPECT_EQ(shownNames(t->grid).front(), QStringLiteral("新人"));
    EXPECT_EQ(t->list.Items(0), t->grid.GetRowObject(1));
    EXPECT_EQ(t->grid.Grid().Row(), 1);
    // With insertion at the top the numbers run downwards: the newest row shows 4 and the oldest,
    // in row 4, shows 1.
    EXPECT_EQ(t->grid.Grid().Cells(0, 1), QStringLiteral("4"));
    EXPECT_EQ(t->grid.Grid().Cells(0, 4), QStringLiteral("1"));
}

TEST_P(RecordButtons, EditCancelledByTheFormStillFiresTheAfterEventAndChangesNothing)
{
    t->grid.Grid().SetRow(2);
    t->modal.queueResult(ui::mrCancel);
    click(mbUpd);
    EXPECT_EQ(shownModes, std::vector<quint8>({2}));
    EXPECT_EQ(listSizes, std::vector<int>({2})); // the target is not in the form's list
    EXPECT_EQ(afterEvents, std::vector<TZXMultiButton>({mbUpd}));
    // The before event has already written 新人 into the object it was given. That the list still
    // holds 井上 shows that an edit works on a separate object, which cancelling drops.
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t->list.Items(1))->Name), QStringLiteral("井上"));
    EXPECT_EQ(stored(QStringLiteral("S2")), QStringLiteral("井上"));

    t->modal.queueResult(ui::mrOk);
    click(mbUpd);
    // After a confirmed edit the new name must reach all three places: the list object, its cell
    // and the database.
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t->list.Items(1))->Name), QStringLiteral("新人"));
    EXPECT_EQ(t->grid.Grid().Cells(1, 2), QStringLiteral("新人"));
    EXPECT_EQ(stored(QStringLiteral("S2")), QStringLiteral("新人"));
}

TEST_P(RecordButtons, CopyInsertsANewObjectAndKeepsTheOriginal)
{
    t->grid.Grid().SetRow(1);
    t->modal.queueResult(ui::mrOk);
    click(mbCopy);
    EXPECT_EQ(shownModes, std::vector<quint8>({3}));
    EXPECT_EQ(listSizes, std::vector<int>({3}));
    ASSERT_EQ(t->list.Count(), 4);
    // The handler renamed the object it was given, so an unchanged 青木 proves that this was the
    // copy and not the original.
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t->list.Items(0))->Name), QStringLiteral("青木"));
    EXPECT_EQ(t->list.Data(3)->DataStatus(), dsNewData);
    EXPECT_EQ(stored(QStringLiteral("S9")), QStringLiteral("新人"));
    EXPECT_EQ(t->storedCount(), 4);
}

TEST_P(RecordButtons, DeleteAsksThenRemovesRowObjectAndDatabaseRows)
{
    t->grid.Grid().SetRow(2);
    host.messages().queueAnswer(ui::MessageAnswer::No);
    click(mbDel);
    EXPECT_EQ(t->list.Count(), 3);
    EXPECT_EQ(t->storedCount(), 3);
    // Answering No ends the action before the after event, unlike a cancelled edit form, which
    // still fires it.
    EXPECT_TRUE(afterEvents.empty());

    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    click(mbDel);
    EXPECT_EQ(shownNames(t->grid), QStringList({QStringLiteral("青木"), QStringLiteral("上田")}));
    EXPECT_EQ(t->list.Count(), 2);
    EXPECT_EQ(t->storedCount(), 2);
    EXPECT_EQ(stored(QStringLiteral("S2")), QString());
    // No is the preselected answer, so confirming the question without reading it deletes nothing.
    EXPECT_EQ(host.messages().lastMessage().defaultAnswer, ui::MessageAnswer::No);
    EXPECT_EQ(afterEvents, std::vector<TZXMultiButton>({mbDel}));
    // The selection stays on row 2, which now shows 上田, the object that moved up to index 1 of the
    // list.
    EXPECT_EQ(t->grid.Grid().Row(), 2);
    EXPECT_EQ(t->grid.GetZXSelClass(), t->list.Items(1));
}

TEST_P(RecordButtons, UpAndDownReorderListAndRowsButNotPastTheEnds)
{
    t->grid.Grid().SetRow(1);
    click(mbUp);
    EXPECT_EQ(shownNames(t->grid),
              QStringList({QStringLiteral("青木"), QStringLiteral("井上"), QStringLiteral("上田")}));
    click(mbDown);
    EXPECT_EQ(shownNames(t->grid),
              QStringList({QStringLiteral("井上"), QStringLiteral("青木"), QStringLiteral("上田")}));
    EXPECT_EQ(static_cast<TZTStaff *>(t->list.Items(0))->Name->GetValueText(), QStringLiteral("井上"));
    EXPECT_EQ(t->grid.Grid().Row(), 2);
    EXPECT_EQ(t->grid.Grid().Cells(1, 2), QStringLiteral("青木"));
    // The number belongs to the position, so 青木 shows 2 after moving down.
    EXPECT_EQ(t->grid.Grid().Cells(0, 2), QStringLiteral("2"));
    t->grid.Grid().SetRow(3);
    click(mbDown);
    EXPECT_EQ(static_cast<TZTStaff *>(t->list.Items(2))->Name->GetValueText(), QStringLiteral("上田"));
    click(mbUp);
    EXPECT_EQ(shownNames(t->grid),
              QStringList({QStringLiteral("井上"), QStringLiteral("上田"), QStringLiteral("青木")}));
    // Four clicks leave only two entries: up on the first row and down on the last stop before the
    // before event.
    EXPECT_EQ(shownModes, std::vector<quint8>({6, 5}));
}

TEST_P(RecordButtons, ANewObjectWhoseSaveFailsIsNeitherStoredNorShown)
{
    int attempt = 0;
    // The callback is run repeatedly and tells by its return value whether the save went through.
    // The result is the number of runs that failed.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        const QStringList rowsBefore = shownNames(t->grid);
        const int countBefore = t->list.Count();
        // Each run uses its own code, N1, N2 and so on, so that no attempt can be confused with an
        // earlier one.
        nextCode = QStringLiteral("N%1").arg(++attempt);
        t->modal.queueResult(ui::mrOk);
        click(mbNew);
        const bool saved = t->list.Count() == countBefore + 1;
        if (!saved) {
            EXPECT_EQ(t->list.Count(), countBefore);
            EXPECT_EQ(shownNames(t->grid), rowsBefore);
            // The row count includes the title row, so three objects make four rows.
            EXPECT_EQ(t->grid.Grid().RowCount(), countBefore + 1);
        }
        // Removes the messages of this run so that they do not carry over into the next.
        host.messages().clear();
        return saved;
    });
    EXPECT_GE(failures, 3);
    // Three objects at the start and one added by the run that succeeded; the failed runs left
    // nothing behind.
    EXPECT_EQ(t->list.Count(), 4);
}

TEST_P(RecordButtons, AnEditWhoseSaveFailsLeavesTheObjectAndItsRow)
{
    t->grid.Grid().SetRow(3);
    int attempt = 0;
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        auto *target = static_cast<TZTStaff *>(t->list.Items(2));
        const QString before = target->Name->GetValueText();
        // The name has to differ in every run, since a save is recognised by the list object
        // carrying exactly this name.
        nextName = QStringLiteral("改名%1").arg(++attempt);
        t->modal.queueResult(ui::mrOk);
        click(mbUpd);
        const bool saved = target->Name->GetValueText() == nextName;
        if (!saved) {
            EXPECT_EQ(target->Name->GetValueText(), before);
            EXPECT_EQ(t->grid.Grid().Cells(1, 3), before);
        }
        host.messages().clear();
        return saved;
    });
    EXPECT_GE(failures, 3);
    // nextName still holds the name of the last run, the one that was saved.
    EXPECT_EQ(stored(QStringLiteral("S3")), nextName);
}

TEST_P(RecordButtons, ADeleteThatFailsKeepsTheRowAndTheObject)
{
    t->grid.Grid().SetRow(1);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        const int countBefore = t->list.Count();
        // Every click on delete asks again, so each run needs its own answer.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        click(mbDel);
        const bool deleted = t->list.Count() == countBefore - 1;
        if (!deleted) {
            EXPECT_EQ(t->grid.RowObjectCount(), countBefore);
            EXPECT_EQ(shownNames(t->grid).front(), QStringLiteral("青木"));
            // The after event may fire only for a completed delete, so the record stays empty
            // through all the failing runs.
            EXPECT_TRUE(afterEvents.empty());
        }
        host.messages().clear();
        return deleted;
    });
    EXPECT_GE(failures, 2);
    EXPECT_EQ(shownNames(t->grid), QStringList({QStringLiteral("井上"), QStringLiteral("上田")}));
}

// Runs every test of the fixture once per engine; the engine kind reaches the host through
// GetParam.
INSTANTIATE_TEST_SUITE_P(Engines, RecordButtons, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
