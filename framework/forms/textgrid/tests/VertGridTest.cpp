// The vertical record grid: lines of entry forms from the record list, the title line,
// page labels, the command box's commands with their questions and guards, hidden and
// cancelled lines, cell sizes, saving and the input checks.

#include "framework/forms/textgrid/ZXVertGrid.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/StringDataGrid.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/ModalService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// One problem of a nursing plan.
class TTestProblem : public TZXData {
    ZX_CLASS(TTestProblem)
public:
    // MemberInsert takes over the text object, and FName keeps only a plain pointer to it, which
    // must not be deleted here.
    explicit TTestProblem(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        FName = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText* FName;
};
ZX_REGISTER_CLASS(TTestProblem, TZXData, zx::publish(QStringLiteral("_Name"), &TTestProblem::FName))

namespace {

// An entry form: the problem's name and the page label in its first cell, the command
// box in its second.
class TfrmTestProblem : public TfrmZXBase {
public:
    // AHeight applies to the first cell alone; the second stays 40 high. A test can therefore vary
    // the height of one grid row and see that the other keeps its size.
    explicit TfrmTestProblem(int AHeight = 60)
    {
        auto* top = new TZXVertCellPanel(this);
        // ZXRow picks the cell of the line that the panel fills. Rows 0 and 1 give the two cells
        // per line that the tests count on.
        top->ZXRow = 0;
        top->resize(160, AHeight);
        Name = new TZXTextEdit(top);
        Name->SetZXCaption(QStringLiteral("問題"));
        // With acNull an empty name fails the automatic check, and the caption set above is the
        // name quoted in the message.
        Name->SetZXAutoChecks(acNull);
        Page = new TZXVertPageLabel(top);
        auto* bottom = new TZXVertCellPanel(this);
        bottom->ZXRow = 1;
        bottom->resize(160, 40);
        Box = new TZXVertCommandBox(bottom);
        // The edit is bound when the form set initialises, because the factory builds the form
        // without a record and the constructor has no ZXTarget to read. The cast is unchecked, so
        // the form must be given a TTestProblem.
        ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) {
            Name->SetZXObject(static_cast<TTestProblem*>(ZXTarget)->FName);
        };
    }
    TZXTextEdit* Name;
    TZXVertPageLabel* Page;
    TZXVertCommandBox* Box;
};

// Has two cells like the record form, so that title and records line up row by row, but smaller
// ones, which leaves the record form to decide the cell sizes.
class TfrmTestTitle : public TfrmZXBase {
public:
    TfrmTestTitle()
    {
        for (int cell = 0; cell < 2; ++cell) {
            auto* panel = new TZXVertCellPanel(this);
            panel->ZXRow = cell;
            panel->resize(80, 30);
            new TZXLabel(panel);
        }
    }
};

class VertGridTest : public ::testing::Test {
protected:
    // Binds the grid to three problems but does not load it, so that a test can set a title, event
    // handlers or other records before it calls ZXLoadFromClass.
    VertGridTest()
    {
        for (const char* name : {"転倒", "褥瘡", "脱水"})
            static_cast<TTestProblem*>(problems.ZXAdd())->FName->SetText(QString::fromUtf8(name));
        grid.SetZXCaption(QStringLiteral("問題"));
        grid.SetRecordForm([] { return std::make_unique<TfrmTestProblem>(); }, &problems);
        grid.resize(900, 400);
        // Qt reports a child as visible only when its ancestors are shown, and the container
        // checks depend on that.
        grid.show();
    }

    void withTitle()
    {
        grid.SetTitleForm([] { return std::make_unique<TfrmTestTitle>(); }, nullptr);
        grid.SetZXFixedCols(1);
    }

    TfrmTestProblem* form(int line) const { return static_cast<TfrmTestProblem*>(grid.LineForm(line)); }

    // Reads the records in list order, including those without a line; shownNames reads the edits
    // instead, so comparing the two shows whether list and screen agree.
    QStringList names() const
    {
        QStringList result;
        for (int i = 0; i < problems.Count(); ++i)
            result.append(static_cast<TTestProblem*>(problems.Items(i))->FName->Text());
        return result;
    }

    // The names the record lines show, in line order.
    QStringList shownNames() const
    {
        // The dynamic_cast passes over the title line, whose form is of another class.
        QStringList result;
        for (int line = 0; line < grid.LineFormCount(); ++line)
            if (auto* problem = dynamic_cast<TfrmTestProblem*>(grid.LineForm(line)))
                result.append(problem->Name->Edit()->text());
        return result;
    }

    QStringList pages() const
    {
        QStringList result;
        for (int line = 0; line < grid.LineFormCount(); ++line)
            if (auto* problem = dynamic_cast<TfrmTestProblem*>(grid.LineForm(line)))
                result.append(problem->Page->text());
        return result;
    }

    // Members are destroyed in reverse order, so the grid goes before the list it points to, and
    // the host outlives both.
    testhost::TestHost host;
    TZXList problems{nullptr, TZXDataClass::Of<TTestProblem>()};
    TZXVertGrid grid;
};

TEST_F(VertGridTest, EachRecordGetsALineAfterTheTitleWithItsNumberAndTheCount)
{
    withTitle();
    grid.ZXLoadFromClass();
    ASSERT_EQ(grid.LineFormCount(), 4);
    EXPECT_EQ(grid.LineCount(), 4);
    EXPECT_EQ(grid.CellsPerLine(), 2);
    EXPECT_EQ(shownNames(), names());
    EXPECT_EQ(pages(), (QStringList{"1／3", "2／3", "3／3"}));
    // The cell panels sit in the containers of their cells, the containers on the cells.
    TContenaPanel* container = grid.Container(2, 1);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(form(2)->Box->isAncestorOf(container) || container->isAncestorOf(form(2)->Box));
    EXPECT_EQ(container->geometry(), grid.InnerGrid()->visualRect(grid.InnerGrid()->model()->index(1, 2)));
    EXPECT_TRUE(container->isVisible());
    // The last line is the current one.
    EXPECT_EQ(grid.InnerGrid()->Col(), 3);
}

TEST_F(VertGridTest, ARecordLeftInvisibleGetsNoLineAndIsNotCounted)
{
    // Hiding the middle record lowers the total as well as the line count: the labels read 1／2 and
    // 2／2, not 1／3 and 3／3.
    grid.OnZXSetVisible = [](TStringDataGrid*, TObject* record, bool& visible) {
        visible = static_cast<TTestProblem*>(record)->FName->Text() != QStringLiteral("褥瘡");
    };
    grid.ZXLoadFromClass();
    EXPECT_EQ(shownNames(), (QStringList{"転倒", "脱水"}));
    EXPECT_EQ(pages(), (QStringList{"1／2", "2／2"}));
}

// With a record left without a line, a line's commands act on the record that line
// shows, not on the record at the line's position in the list.
TEST_F(VertGridTest, CommandsOnALineAfterAnInvisibleRecordActOnTheLinesOwnRecord)
{
    grid.OnZXSetVisible = [](TStringDataGrid*, TObject* record, bool& visible) {
        visible = static_cast<TTestProblem*>(record)->FName->Text() != QStringLiteral("褥瘡");
    };
    grid.ZXLoadFromClass();
    ASSERT_EQ(shownNames(), (QStringList{"転倒", "脱水"}));
    TObject* before = nullptr;
    form(1)->Box->OnZXToolBtnClickBefore = [&before](TZXVertCommandBox*, TZXVertGrid*, TZXVertCommandType, TObject* record,
                                                     bool& dispMsg, bool&) {
        before = record;
        dispMsg = false;
    };
    TObject* shown = grid.RecordOfLine(1);
    form(1)->Box->Button(vcExchangeLeft)->trigger();
    EXPECT_EQ(before, shown);
    EXPECT_EQ(names(), (QStringList{"脱水", "褥瘡", "転倒"}));
    EXPECT_EQ(shownNames(), (QStringList{"脱水", "転倒"}));
    grid.DeleteLine(1);
    EXPECT_EQ(names(), (QStringList{"脱水", "褥瘡"}));
    EXPECT_EQ(shownNames(), (QStringList{"脱水"}));
}

TEST_F(VertGridTest, ACancelledNewLineLeavesTheNewRecordWithoutALine)
{
    grid.ZXLoadFromClass();
    // Cancelling stops the line, not the record: the list grows to 4 while the grid stays at 3
    // lines.
    grid.OnZXVertAddLineBeforeEvent = [](TZXVertGrid*, TfrmZXBase*, TZXObject*, TZXShowParam*, bool& cancel) {
        cancel = true;
    };
    grid.AddRecord();
    EXPECT_EQ(problems.Count(), 4);
    EXPECT_EQ(grid.LineFormCount(), 3);
}

TEST_F(VertGridTest, CommandsAskFirstAndChangeTheRecordsAndLines)
{
    const struct {
        const char* name;
        TZXVertCommandType command;
        int line;
        std::vector<ui::MessageAnswer> answers;
        QStringList expected;
        const char* question;
    } cases[] = {
        {"add asks nothing", vcAdd, 1, {}, {"転倒", "褥瘡", "脱水", ""}, nullptr},
        {"delete", vcDel, 1, {ui::MessageAnswer::Yes}, {"転倒", "脱水"}, "この列を削除しますか？"},
        {"delete refused", vcDel, 1, {ui::MessageAnswer::No}, {"転倒", "褥瘡", "脱水"}, "この列を削除しますか？"},
        {"copy from the left", vcCopyLeft, 2, {ui::MessageAnswer::Yes}, {"転倒", "褥瘡", "褥瘡"},
         "この列に左の列の内容を複写しますか？"},
        {"clear", vcClear, 0, {ui::MessageAnswer::Yes}, {"", "褥瘡", "脱水"}, "この列の内容をクリアしますか？"},
        {"to the left", vcExchangeLeft, 2, {ui::MessageAnswer::Yes}, {"転倒", "脱水", "褥瘡"}, "この列を左へ移動しますか？"},
        {"to the right", vcExchangeRight, 0, {ui::MessageAnswer::Yes}, {"褥瘡", "転倒", "脱水"}, "この列を右へ移動しますか？"},
        {"first line to the left", vcExchangeLeft, 0, {ui::MessageAnswer::Yes}, {"転倒", "褥瘡", "脱水"},
         "この列を左へ移動しますか？"},
        {"last line to the right", vcExchangeRight, 2, {ui::MessageAnswer::Yes}, {"転倒", "褥瘡", "脱水"},
         "この列を右へ移動しますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own list and grid because the commands alter both. The host is
        // shared, so its messages are cleared before the answers are queued.
        TZXList records{nullptr, TZXDataClass::Of<TTestProblem>()};
        for (const char* name : {"転倒", "褥瘡", "脱水"})
            static_cast<TTestProblem*>(records.ZXAdd())->FName->SetText(QString::fromUtf8(name));
        TZXVertGrid lines;
        lines.SetRecordForm([] { return std::make_unique<TfrmTestProblem>(); }, &records);
        lines.ZXLoadFromClass();
        host.messages().clear();
        for (ui::MessageAnswer answer : c.answers)
            host.messages().queueAnswer(answer);
        static_cast<TfrmTestProblem*>(lines.LineForm(c.line))->Box->Button(c.command)->trigger();
        QStringList stored;
        for (int i = 0; i < records.Count(); ++i)
            stored.append(static_cast<TTestProblem*>(records.Items(i))->FName->Text());
        EXPECT_EQ(stored, c.expected);
        QStringList shown;
        for (int line = 0; line < lines.LineFormCount(); ++line)
            shown.append(static_cast<TfrmTestProblem*>(lines.LineForm(line))->Name->Edit()->text());
        // The edits must match the same expectation as the records, with no reload in between, so
        // a command has to update both sides.
        EXPECT_EQ(shown, c.expected);
        if (c.question != nullptr)
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.question));
        else
            EXPECT_TRUE(host.messages().messages().empty());
        // An answer left in the queue would mean that an expected question was not asked.
        EXPECT_EQ(host.messages().pendingAnswers(), 0u);
    }
}

TEST_F(VertGridTest, WithoutTheMessageFlagCommandsRunWithoutAsking)
{
    grid.ZXLoadFromClass();
    QList<TObject*> after;
    form(0)->Box->OnZXToolBtnClickBefore = [](TZXVertCommandBox*, TZXVertGrid*, TZXVertCommandType, TObject*,
                                              bool& dispMsg, bool&) { dispMsg = false; };
    form(0)->Box->OnZXToolBtnClickAfter = [&after](TZXVertCommandBox*, TZXVertGrid*, TZXVertCommandType,
                                                   TObject* record) { after.append(record); };
    TObject* second = problems.Items(1);
    form(0)->Box->Button(vcExchangeRight)->trigger();
    EXPECT_EQ(names(), (QStringList{"褥瘡", "転倒", "脱水"}));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(after, QList<TObject*>{second});
    // The box moved with its line and now deletes the second line.
    form(1)->Box->Button(vcDel)->trigger();
    EXPECT_EQ(names(), (QStringList{"褥瘡", "脱水"}));
    EXPECT_EQ(pages(), (QStringList{"1／2", "2／2"}));
}

TEST_F(VertGridTest, TitleLineIsNeitherCopiedNorMovedInto)
{
    withTitle();
    grid.ZXLoadFromClass();
    grid.CopyLine(0, 1);
    grid.CopyLine(1, 0);
    grid.ExchangeLines(1, 0);
    EXPECT_EQ(names(), (QStringList{"転倒", "褥瘡", "脱水"}));
    grid.CopyLine(1, 2);
    EXPECT_EQ(names(), (QStringList{"転倒", "転倒", "脱水"}));
}

TEST_F(VertGridTest, DeletingTheOnlyRecordKeepsItsLineHiddenUntilTheNextRecord)
{
    withTitle();
    // Deleting from the back keeps the remaining index valid, and only 転倒 is left.
    problems.Delete(2);
    problems.Delete(1);
    grid.ZXLoadFromClass();
    ASSERT_EQ(grid.LineCount(), 2);
    grid.DeleteLine(1);
    EXPECT_EQ(problems.Count(), 0);
    // The emptied line is hidden rather than removed, and the next AddRecord reuses it, so the
    // count stays at 2 throughout: the title and one line.
    EXPECT_EQ(grid.LineCount(), 2);
    EXPECT_TRUE(grid.LineHidden(1));
    grid.AddRecord();
    EXPECT_EQ(problems.Count(), 1);
    EXPECT_EQ(grid.LineCount(), 2);
    EXPECT_FALSE(grid.LineHidden(1));
    ASSERT_NE(grid.Container(1, 0), nullptr);
    EXPECT_TRUE(grid.Container(1, 0)->isVisible());
    EXPECT_EQ(pages(), QStringList{"1／1"});
}

TEST_F(VertGridTest, CellsGrowForTallerFormsAndNeverShrink)
{
    TZXList records{nullptr, TZXDataClass::Of<TTestProblem>()};
    TZXVertGrid lines;
    int height = 50;
    // The factory captures height by reference, so each AddRecord builds its form with the value
    // set just before.
    lines.SetRecordForm([&height] { return std::make_unique<TfrmTestProblem>(height); }, &records);
    lines.AddRecord();
    EXPECT_EQ(lines.InnerGrid()->rowHeight(0), 50);
    height = 90;
    lines.AddRecord();
    EXPECT_EQ(lines.InnerGrid()->rowHeight(0), 90);
    height = 30;
    lines.AddRecord();
    // Row 0 goes from 50 to 90 and stays there for a form of 30, since shrinking would cut off the
    // taller form already in the row.
    EXPECT_EQ(lines.InnerGrid()->rowHeight(0), 90);
    EXPECT_EQ(lines.InnerGrid()->rowHeight(1), 40);
    EXPECT_EQ(lines.InnerGrid()->columnWidth(2), 160);
}

TEST_F(VertGridTest, SavingWritesEveryLineAndTheChecksStopAtAFailingLine)
{
    grid.ZXLoadFromClass();
    // Changes the edit only; ZXSaveToClass is what carries the text into the record.
    form(1)->Name->Edit()->setText(QStringLiteral("嚥下"));
    grid.ZXSaveToClass();
    EXPECT_EQ(names(), (QStringList{"転倒", "嚥下", "脱水"}));
    EXPECT_TRUE(grid.ZXAutoCheck());
    // The cleared name is not saved, yet the check fails, so it works on what the edit holds.
    form(2)->Name->Edit()->clear();
    EXPECT_FALSE(grid.ZXAutoCheck());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'問題' の入力は必須です。"));
}

TEST_F(VertGridTest, AnEmptyListFailsTheRequiredCheck)
{
    problems.Clear();
    grid.ZXLoadFromClass();
    // Passing true gives the result silently, while false also shows the message.
    EXPECT_TRUE(grid.CheckNull(true) == false);
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_FALSE(grid.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'問題' の選択は必須です。"));
    // A new record with an empty name is enough, because this check asks for a record and not for
    // its contents.
    grid.AddRecord();
    EXPECT_TRUE(grid.CheckNull(false));
}

TEST_F(VertGridTest, MaximizeShowsTheGridInItsOwnWindowAndPutsItBack)
{
    QWidget screen;
    screen.resize(1000, 600);
    grid.setParent(&screen);
    grid.setGeometry(20, 30, 700, 300);
    screen.show();
    grid.SetZXTitle(QStringLiteral("問題一覧"));
    grid.ZXLoadFromClass();
    ui::ScriptedModalService modal;
    ui::ScopedModalService scope(modal);
    QString caption;
    // The flags start out opposite to the expected values, so the checks also fail if the queued
    // action does not run.
    bool inWindow = false;
    bool buttonEnabled = true;
    TZXVertCommandBox* box = form(1)->Box;
    // Runs in place of the user while the window is open, so the state of the grid has to be
    // captured here; setting the modal result ends the window. The captured locals outlive the
    // call because trigger returns only afterwards.
    modal.queueAction([&](ui::Form& window) {
        caption = window.windowTitle();
        inWindow = grid.window() == &window;
        buttonEnabled = box->isEnabled() && box->Button(vcMaximize)->isEnabled();
        window.setModalResult(ui::mrOk);
    });
    box->Button(vcMaximize)->trigger();
    EXPECT_EQ(caption, QStringLiteral("問題一覧"));
    EXPECT_TRUE(inWindow);
    // The pressed button waits while the window is open.
    EXPECT_FALSE(buttonEnabled);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(grid.parentWidget(), &screen);
    EXPECT_EQ(grid.geometry(), QRect(20, 30, 700, 300));
    EXPECT_EQ(shownNames(), names());
    // Qt deletes the children of a destroyed widget. The grid is a member of the fixture, so it
    // must be detached before the local screen goes out of scope.
    grid.setParent(nullptr);
}

TEST(VertCommandBox, ButtonsFollowTheSetAndTheDirection)
{
    testhost::TestHost host;
    const auto captions = [](const TZXVertCommandBox& box) {
        QStringList result;
        // Separators appear as a bar, so the comparisons cover the grouping as well as the buttons
        // and their order.
        for (const QAction* action : box.Buttons())
            result.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        return result;
    };
    TZXVertCommandBox box;
    EXPECT_EQ(captions(box), (QStringList{"追加", "複写", "クリア", "|", "左へ", "右へ", "|", "削除", "|", "拡大"}));
    // The direction renames only the two move buttons, left and right becoming up and down; the
    // tooltip of the copy command follows it too.
    box.SetZXDirection(vdRow);
    EXPECT_EQ(captions(box), (QStringList{"追加", "複写", "クリア", "|", "上へ", "下へ", "|", "削除", "|", "拡大"}));
    EXPECT_EQ(box.Button(vcCopyLeft)->toolTip(), QStringLiteral("この列に上の列の内容を複写します"));
    // With whole groups gone, just one separator remains between the two buttons, and none at
    // either end.
    box.SetZXVertCommandTypes(vcBit(vcDel) | vcBit(vcMaximize));
    EXPECT_EQ(captions(box), (QStringList{"削除", "|", "拡大"}));
    // An empty set is refused with a message, and the previous set of delete and maximize stays in
    // force.
    box.SetZXVertCommandTypes(0);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("最低１つ以上のコマンドを指定してください"));
    EXPECT_EQ(captions(box), (QStringList{"削除", "|", "拡大"}));
    EXPECT_EQ(box.ZXVertCommandTypes(), vcBit(vcDel) | vcBit(vcMaximize));
}

} // namespace
