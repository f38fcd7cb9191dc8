// The multi grid's ellipsis and pick-list cells: the ellipsis edits the cell's text in
// the text dialog of the fixed-phrase module (a stand-in built beside the tests),
// loaded by name through the screen's module loader; the pick list is filled and
// answered by the screen.

#include "framework/forms/grid/tests/MultiGridFixture.h"

#include "framework/core/ZXDesignInf.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

using gridtest::GridTest;

template <class W>
W &child(ui::Form &AForm, const char *AName)
{
    // findChild matches both the object name and the type, and also looks in nested widgets.
    // Throwing names the missing control, where a null pointer would only crash in the middle of a
    // dialog.
    auto *widget = AForm.findChild<W *>(QString::fromLatin1(AName));
    if (widget == nullptr)
        throw std::logic_error(std::string("no control ") + AName);
    return *widget;
}

class EllipsisGrid : public ::testing::Test
{
protected:
    EllipsisGrid()
    {
        // The runtime needs the host's context first, and the file list has to be filled before
        // LoadModuleList reads it. A later change to the list takes effect only after another
        // LoadModuleList.
        runtime.SetFuncParam(&host.context());
        host.context().clModuleFiles = {QStringLiteral(GRID_TEST_MODULE_DIR "/ZXTeikei.so")};
        loader.LoadModuleList();
    }
    // The runtime holds a pointer into the host, which is taken back before the members are
    // destroyed.
    ~EllipsisGrid() override { runtime.SetFuncParam(nullptr); }

    void SetUp() override
    {
        for (int i = 1; i <= 3; ++i)
            t.add(QStringLiteral("S%1").arg(i), QStringLiteral("職員%1").arg(i), QStringLiteral("A"));
        t.bindStandard();
        // These hooks are set after bindStandard so that they replace the standard ones. maxLength
        // is read through the fixture whenever the columns are loaded, so a test that changes it
        // must load again.
        grid.OnZXColSet = [this](TZXStringDataGrid &, int col, TZXColSet &set) {
            if (col == 1) {
                set.Editable = true;
                set.EditStyle = esEllipsis;
                set.MaxLength = maxLength;
            } else if (col == 2) {
                set.Editable = true;
                set.EditStyle = esPickList;
            }
        };
        grid.OnZXSaveToClass = [this](TObject *object, int col, const QString &cell) {
            // Each store is counted, whatever its column, so a count of 0 proves that nothing was
            // written back to any object.
            ++saves;
            if (col == 1)
                static_cast<TZTStaff *>(object)->Name->SetText(cell);
            else if (col == 2)
                static_cast<TZTStaff *>(object)->Group->SetText(cell);
        };
        grid.ZXModuleLoader = &loader;
        grid.ZXLoadFromClass();
        grid.resize(600, 300);
        grid.show();
        // The window must be on screen before the editor gets focus and mouse events. A failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Focus and current cell are set before editing starts. The result may be null when no editor
    // opened, so callers check it before use.
    TInplaceEditList *editCell(int col, int row)
    {
        inner.setFocus();
        inner.setCurrentIndex(inner.model()->index(row - 1, col));
        inner.edit(inner.model()->index(row - 1, col));
        return inner.InplaceEditor();
    }

    // Opens the editor on the cell and clicks its ellipsis button as a person does.
    void clickEllipsis(int col, int row)
    {
        TInplaceEditList *editor = editCell(col, row);
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->EditStyle(), esEllipsis);
        EXPECT_TRUE(editor->isReadOnly()) << "the ellipsis cell changes only through its dialog";
        // ButtonArea is in the editor's own coordinates, which is also what a mouse event's local
        // position needs. In the release event the left button is no longer among the held ones,
        // hence NoButton there.
        const QPoint dots = editor->ButtonArea().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, dots, editor->mapToGlobal(dots), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(editor, &event);
        }
        QCoreApplication::processEvents(); // the dialog opens after the click
    }

    // The index counts from 0 and grid rows from 1, so row 2 shows staff(1).
    TZTStaff *staff(int AIndex) { return static_cast<TZTStaff *>(t.list.Items(AIndex)); }

    testhost::TestHost host;
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
    TZXStringDataGrid &inner = t.grid.Grid();
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    TZXModule &loader = runtime.Module();
    int maxLength = 0;
    int saves = 0;
};

TEST_F(EllipsisGrid, AConfirmedDialogTextReachesTheCellAndTheObject)
{
    // The -1 and null defaults differ from any real call, so a hook that never fired shows up in
    // the comparisons.
    struct Seen {
        int col = -1, row = -1;
        TObject *object = nullptr;
        QString cellText;
    } before, after;
    grid.OnZXEditBtnClickBefore = [&](TZXMultiGrid &, int col, int row, TObject *object, const QString &text,
                                      TZXMemoDlgInf &settings, bool &) {
        before = {col, row, object, text};
        settings.Title->SetText(QStringLiteral("氏名の入力"));
        settings.Memo->SetText(text);
    };
    grid.OnZXEditBtnClickAfter = [&](TZXMultiGrid &, int col, int row, TObject *object, QString &text,
                                     TZXMemoDlgInf &) {
        after = {col, row, object, text};
        // The text is passed by reference and stored after the hook returns, so the addition
        // reaches both the cell and the object. The copy in after was taken first and still holds
        // the dialog's own text.
        text += QStringLiteral("様");
    };
    QString shownMode, offered;
    // The answer is queued before the click because the modal dialog runs inside clickEllipsis,
    // which returns only when the dialog is closed.
    t.modal.queueAction([&](ui::Form &dialog) {
        shownMode = child<QLabel>(dialog, "lblMode").text();
        offered = child<QLineEdit>(dialog, "edtMemo").text();
        child<QLineEdit>(dialog, "edtMemo").setText(QStringLiteral("新しい名前"));
        child<QPushButton>(dialog, "btnOk").click();
    });

    clickEllipsis(1, 2);

    EXPECT_EQ(before.col, 1);
    EXPECT_EQ(before.row, 2);
    EXPECT_EQ(before.object, staff(1));
    EXPECT_EQ(before.cellText, QStringLiteral("職員2"));
    EXPECT_EQ(shownMode, QStringLiteral("2"));
    EXPECT_EQ(offered, QStringLiteral("職員2"));
    EXPECT_EQ(after.object, staff(1));
    EXPECT_EQ(after.cellText, QStringLiteral("新しい名前"));
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("新しい名前様"));
    EXPECT_EQ(gridtest::text(staff(1)->Name), QStringLiteral("新しい名前様"));
    EXPECT_EQ(gridtest::text(staff(0)->Name), QStringLiteral("職員1"));
    EXPECT_EQ(loader.LoadedCount(), 0) << "the module is unloaded after the dialog";
}

TEST_F(EllipsisGrid, TheDialogTextKeepsToTheColumnsByteLimit)
{
    maxLength = 6;
    // The column hook hands the new limit to the column only during a load.
    grid.ZXLoadFromClass();
    t.modal.queueAction([](ui::Form &dialog) {
        // Setting the text directly bypasses any typing, so the limit has to be applied to what
        // the dialog returns. The five characters take 10 bytes in CP932; 6 bytes hold the first
        // three.
        child<QLineEdit>(dialog, "edtMemo").setText(QStringLiteral("あいうえお"));
        child<QPushButton>(dialog, "btnOk").click();
    });
    clickEllipsis(1, 1);
    EXPECT_EQ(inner.Cells(1, 1), QStringLiteral("あいう"));
    EXPECT_EQ(gridtest::text(staff(0)->Name), QStringLiteral("あいう"));
}

// The three ways an ellipsis click ends without a new text: the module is not found, the screen
// cancels before the dialog, or the dialog is closed without OK.
enum class Ending { NoModule, Cancelled, NotConfirmed };

class EllipsisEnding : public EllipsisGrid, public ::testing::WithParamInterface<Ending> {};

TEST_P(EllipsisEnding, ChangesNothingAndLeavesNoModuleLoaded)
{
    switch (GetParam()) {
    case Ending::NoModule:
        // Clearing the file list is not enough by itself; reloading makes the loader forget the
        // module it found in the constructor.
        host.context().clModuleFiles.clear();
        loader.LoadModuleList();
        break;
    case Ending::Cancelled:
        grid.OnZXEditBtnClickBefore = [](TZXMultiGrid &, int, int, TObject *, const QString &, TZXMemoDlgInf &,
                                         bool &ACancel) { ACancel = true; };
        break;
    case Ending::NotConfirmed:
        // The text is changed before closing, so the unchanged cell shows that it is discarded and
        // not merely that nothing was typed.
        t.modal.queueAction([](ui::Form &dialog) {
            child<QLineEdit>(dialog, "edtMemo").setText(QStringLiteral("捨てる文"));
            child<QPushButton>(dialog, "btnClose").click();
        });
        break;
    }
    bool afterFired = false;
    grid.OnZXEditBtnClickAfter = [&](TZXMultiGrid &, int, int, TObject *, QString &, TZXMemoDlgInf &) {
        afterFired = true;
    };

    clickEllipsis(1, 3);

    EXPECT_EQ(inner.Cells(1, 3), QStringLiteral("職員3"));
    EXPECT_EQ(gridtest::text(staff(2)->Name), QStringLiteral("職員3"));
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(afterFired);
    EXPECT_EQ(loader.LoadedCount(), 0);
    // Only the unconfirmed case gets as far as showing a dialog; the other two end before one is
    // created.
    EXPECT_EQ(t.modal.shownForms().size(), GetParam() == Ending::NotConfirmed ? 1u : 0u);
}

// The generator gives each case a readable name. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Endings, EllipsisEnding,
                         ::testing::Values(Ending::NoModule, Ending::Cancelled, Ending::NotConfirmed),
                         [](const auto &info) {
                             switch (info.param) {
                             case Ending::NoModule:
                                 return std::string("NoModule");
                             case Ending::Cancelled:
                                 return std::string("Cancelled");
                             default:
                                 return std::string("NotConfirmed");
                             }
                         });

TEST_F(EllipsisGrid, WithoutAModuleLoaderTheEllipsisDoesNothing)
{
    // The missing loader is noticed before the screen is asked, so not even the before hook fires.
    grid.ZXModuleLoader = nullptr;
    bool beforeFired = false;
    grid.OnZXEditBtnClickBefore = [&](TZXMultiGrid &, int, int, TObject *, const QString &, TZXMemoDlgInf &,
                                      bool &) { beforeFired = true; };
    clickEllipsis(1, 1);
    EXPECT_FALSE(beforeFired);
    EXPECT_EQ(inner.Cells(1, 1), QStringLiteral("職員1"));
    EXPECT_TRUE(t.modal.shownForms().empty());
}

TEST_F(EllipsisGrid, ThePickListComesFromTheScreenWhichMayReplaceTheValueTaken)
{
    TObject *listedFor = nullptr;
    grid.OnZXGetPickUpList = [&](TZXMultiGrid &, int col, int, TObject *object, std::vector<TZXPickItem> &items) {
        listedFor = object;
        if (col == 2)
            items = {{QStringLiteral("A班"), nullptr}, {QStringLiteral("B班"), nullptr}};
    };
    QString taken;
    // The screen receives the text picked and writes the value for the cell separately. Picking
    // "B班" and keeping its first character stores "B".
    grid.OnZXSelPickupItem = [&](TZXMultiGrid &, int, int, TObject *, const QString &text, TObject *,
                                 QString &value) {
        taken = text;
        value = text.left(1);
    };
    TInplaceEditList *editor = editCell(2, 3);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditStyle(), esPickList);
    // Opening the list is what asks the screen for its items. The count is asserted before the
    // second row is chosen, since that row must exist.
    editor->OpenList();
    ASSERT_NE(editor->PickList(), nullptr);
    ASSERT_EQ(editor->PickList()->count(), 2);
    EXPECT_EQ(listedFor, staff(2));
    editor->PickList()->setCurrentRow(1);
    // The argument true accepts the chosen row, which calls the selection hook and writes its
    // value to the cell.
    editor->CloseList(true);
    EXPECT_EQ(taken, QStringLiteral("B班"));
    EXPECT_EQ(inner.Cells(2, 3), QStringLiteral("B"));
}

} // namespace
