// The multi-level object tree: loading, the level infos, the new, edit, copy, delete,
// up, down and expand commands with their edit forms, events and guards, and the
// places of the buttons.

#include "framework/forms/textgrid/ZXMultiTree.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/ModalService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// An item of a menu group.
class TTestMenuItem : public TZXData {
    ZX_CLASS(TTestMenuItem)
public:
    explicit TTestMenuItem(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        FName = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText* FName;
};
ZX_REGISTER_CLASS(TTestMenuItem, TZXData, zx::publish(QStringLiteral("_Name"), &TTestMenuItem::FName))

// A menu group with its items.
class TTestMenuGroup : public TZXData {
    ZX_CLASS(TTestMenuGroup)
public:
    explicit TTestMenuGroup(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        FName = MemberInsert(std::make_unique<TZXText>());
        FItems = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TTestMenuItem>()));
    }
    TZXText* FName;
    TZXList* FItems;
};
ZX_REGISTER_CLASS(TTestMenuGroup, TZXData, zx::publish(QStringLiteral("_Name"), &TTestMenuGroup::FName))

namespace {

class MultiTreeTest : public ::testing::Test {
protected:
    MultiTreeTest()
    {
        for (const auto& [group, items] : {std::pair{"朝", std::vector<const char*>{"起床", "洗面"}},
                                           std::pair{"昼", std::vector<const char*>{"昼食"}},
                                           std::pair{"夜", std::vector<const char*>{}}}) {
            auto* g = static_cast<TTestMenuGroup*>(groups.ZXAdd());
            g->FName->SetText(QString::fromUtf8(group));
            for (const char* item : items)
                static_cast<TTestMenuItem*>(g->FItems->ZXAdd())->FName->SetText(QString::fromUtf8(item));
        }
        parent.resize(800, 600);
        tree = new TZXMultiTree(&parent);
        tree->setGeometry(10, 20, 500, 250);
        tree->OnZXNodeSet = [](int level, TObject* object, QString& text, TZXList*& next) {
            if (level == 1) {
                auto* group = static_cast<TTestMenuGroup*>(object);
                text = group->FName->Text();
                next = group->FItems;
            } else {
                text = static_cast<TTestMenuItem*>(object)->FName->Text();
            }
        };
        tree->OnZXLevelInfoSet = [](int level, TZXMultiTree::TFormFactory& form, TZXDataClass& cls) {
            if (level > 2)
                return;
            form = [] { return std::make_unique<TfrmZXBase>(); };
            cls = level == 1 ? TZXDataClass::Of<TTestMenuGroup>() : TZXDataClass::Of<TTestMenuItem>();
        };
        tree->OnZXBtnClickAfter = [this](QObject*, TZXTreeButton button, TObject*, TZXShowParam* param, bool& changed) {
            after.append(QStringLiteral("%1:%2:%3").arg(button).arg(param->ShowMode).arg(changed));
        };
        tree->SetRootData(&groups);
        parent.show();
        tree->ZXLoadFromClass();
    }

    // The tree as text: one line per node, indented by level.
    QStringList shape() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(tree->Tree()); *it != nullptr; ++it)
            lines.append(QString(TZXMultiTree::LevelOf(*it), QLatin1Char('.')) + (*it)->text(0));
        return lines;
    }

    QStringList names(const TZXList& list) const
    {
        QStringList result;
        for (int i = 0; i < list.Count(); ++i) {
            TObject* item = list.Items(i);
            if (auto* g = dynamic_cast<TTestMenuGroup*>(item))
                result.append(g->FName->Text());
            else
                result.append(static_cast<TTestMenuItem*>(item)->FName->Text());
        }
        return result;
    }

    void select(const QString& caption)
    {
        const QList<QTreeWidgetItem*> found = tree->Tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        tree->Tree()->setCurrentItem(found.front());
    }

    // The edit form renames its target and is confirmed; or it is cancelled.
    void formRenames(const char* name)
    {
        modal.queueAction([name](ui::Form& form) {
            auto& base = static_cast<TfrmZXBase&>(form);
            if (auto* group = dynamic_cast<TTestMenuGroup*>(base.ZXTarget))
                group->FName->SetText(QString::fromUtf8(name));
            else
                static_cast<TTestMenuItem*>(base.ZXTarget)->FName->SetText(QString::fromUtf8(name));
            form.setModalResult(ui::mrOk);
        });
    }

    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    TZXList groups{nullptr, TZXDataClass::Of<TTestMenuGroup>()};
    QWidget parent;
    TZXMultiTree* tree;
    QStringList after;
};

TEST_F(MultiTreeTest, TheTreeShowsTheRootThenEveryLevel)
{
    EXPECT_EQ(shape(), (QStringList{"(ルート)", ".朝", "..起床", "..洗面", ".昼", "..昼食", ".夜"}));
    EXPECT_EQ(tree->GetSelData(), nullptr);
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("(ルート)"));
    EXPECT_TRUE(tree->Tree()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree->Tree()->topLevelItem(0)->child(0)->isExpanded());

    tree->SelectData(static_cast<TTestMenuGroup*>(groups.Items(0))->FItems->Items(1));
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("洗面"));
    EXPECT_EQ(tree->GetParentData(1), groups.Items(0));
    EXPECT_EQ(tree->GetParentData(2), nullptr);
    EXPECT_EQ(tree->GetParentData(3), nullptr);
    EXPECT_EQ(tree->GetParentData(0), nullptr);

    TZXMultiTree empty;
    empty.OnZXNodeSet = tree->OnZXNodeSet;
    empty.ZXLoadFromClass();
    EXPECT_EQ(empty.Tree()->topLevelItemCount(), 0);
}

TEST_F(MultiTreeTest, NewObjectsAreAddedThroughTheNextLevelsForm)
{
    formRenames("夕");
    tree->NewClick();
    EXPECT_EQ(names(groups), (QStringList{"朝", "昼", "夜", "夕"}));
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("夕"));
    EXPECT_EQ(static_cast<TZXData*>(groups.Items(3))->DataStatus(), dsNewData);

    select(QStringLiteral("昼"));
    formRenames("おやつ");
    tree->NewClick();
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(1))->FItems), (QStringList{"昼食", "おやつ"}));

    // Cancelled: nothing is added.
    select(QStringLiteral("夜"));
    modal.queueResult(ui::mrCancel);
    tree->NewClick();
    EXPECT_TRUE(names(*static_cast<TTestMenuGroup*>(groups.Items(2))->FItems).isEmpty());
    // An item has no level below it.
    select(QStringLiteral("昼食"));
    tree->NewClick();
    EXPECT_EQ(modal.shownForms().size(), 3u);
    EXPECT_EQ(after, (QStringList{"0:1:1", "0:1:1", "0:1:0"}));
}

TEST_F(MultiTreeTest, WithoutALevelNothingCanBeAdded)
{
    tree->OnZXLevelInfoSet = [](int, TZXMultiTree::TFormFactory&, TZXDataClass&) {};
    tree->ZXLoadFromClass();
    tree->NewClick();
    EXPECT_EQ(groups.Count(), 3);
    EXPECT_TRUE(modal.shownForms().empty());
}

TEST_F(MultiTreeTest, EditingWorksOnACopyTakenOnlyWhenConfirmed)
{
    select(QStringLiteral("洗面"));
    modal.queueResult(ui::mrCancel);
    tree->UpdClick();
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(0))->FItems), (QStringList{"起床", "洗面"}));
    formRenames("歯磨き");
    tree->UpdClick();
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(0))->FItems), (QStringList{"起床", "歯磨き"}));
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("歯磨き"));
    EXPECT_EQ(after, (QStringList{"1:2:0", "1:2:1"}));
}

TEST_F(MultiTreeTest, ACopyBecomesANewSiblingWithItsChildren)
{
    select(QStringLiteral("朝"));
    formRenames("朝2");
    tree->CopyClick();
    EXPECT_EQ(names(groups), (QStringList{"朝", "昼", "夜", "朝2"}));
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(3))->FItems), (QStringList{"起床", "洗面"}));
    EXPECT_EQ(shape().mid(7), (QStringList{".朝2", "..起床", "..洗面"}));
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("朝2"));
    EXPECT_EQ(after, QStringList{"2:3:1"});
}

TEST_F(MultiTreeTest, DeletingAsksAndSelectsTheNextOrTheParent)
{
    select(QStringLiteral("洗面"));
    host.messages().queueAnswer(ui::MessageAnswer::No);
    tree->DelClick();
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(0))->FItems), (QStringList{"起床", "洗面"}));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    tree->DelClick();
    EXPECT_EQ(names(*static_cast<TTestMenuGroup*>(groups.Items(0))->FItems), QStringList{"起床"});
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("起床"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    tree->DelClick();
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("朝"));
    EXPECT_EQ(after, (QStringList{"3:0:0", "3:0:1", "3:0:1"}));
    // The root is not deleted.
    tree->Tree()->setCurrentItem(tree->Tree()->topLevelItem(0));
    tree->DelClick();
    EXPECT_EQ(groups.Count(), 3);
}

TEST_F(MultiTreeTest, UpAndDownMoveWithinTheParentOnly)
{
    select(QStringLiteral("朝"));
    tree->Tree()->currentItem()->setExpanded(true);
    tree->UpClick();
    EXPECT_EQ(names(groups), (QStringList{"朝", "昼", "夜"}));
    tree->DownClick();
    EXPECT_EQ(names(groups), (QStringList{"昼", "朝", "夜"}));
    EXPECT_EQ(shape(), (QStringList{"(ルート)", ".昼", "..昼食", ".朝", "..起床", "..洗面", ".夜"}));
    EXPECT_EQ(tree->Tree()->currentItem()->text(0), QStringLiteral("朝"));
    EXPECT_EQ(tree->GetSelData(), groups.Items(1));
    tree->DownClick();
    tree->DownClick();
    EXPECT_EQ(names(groups), (QStringList{"昼", "夜", "朝"}));
    EXPECT_EQ(after, (QStringList{"5:0:1", "5:0:1"}));

    // The expand button collapses an expanded node and expands a collapsed one with
    // everything below it.
    tree->Tree()->setCurrentItem(tree->Tree()->topLevelItem(0));
    ASSERT_TRUE(tree->Tree()->topLevelItem(0)->isExpanded());
    tree->ExpandClick();
    EXPECT_FALSE(tree->Tree()->topLevelItem(0)->isExpanded());
    tree->ExpandClick();
    for (QTreeWidgetItemIterator it(tree->Tree()); *it != nullptr; ++it) {
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    }
}

TEST_F(MultiTreeTest, ButtonsStandBesideOrBelowTheTree)
{
    QList<QRect> right;
    for (int b = tbNew; b <= tbExpand; ++b)
        right.append(tree->Button(static_cast<TZXTreeButton>(b))->geometry());
    EXPECT_EQ(right, (QList<QRect>{{514, 20, 80, 30}, {514, 54, 80, 30}, {514, 88, 80, 30}, {514, 122, 80, 30},
                                   {514, 162, 80, 30}, {514, 196, 80, 30}, {514, 236, 80, 30}}));
    tree->SetZXButtonAlign(baBottom);
    EXPECT_EQ(tree->Button(tbDel)->geometry(), QRect(430, 274, 80, 30));
    EXPECT_EQ(tree->Button(tbNew)->geometry(), QRect(178, 274, 80, 30));
    EXPECT_EQ(tree->Button(tbUp)->geometry(), QRect(10, 274, 80, 30));
    EXPECT_EQ(tree->Button(tbDown)->geometry(), QRect(94, 274, 80, 30));
    EXPECT_EQ(tree->Button(tbExpand)->geometry(), QRect(184, 274, 104, 30));
    tree->SetZXTreeButtons(tbBit(tbNew) | tbBit(tbDel));
    EXPECT_TRUE(tree->Button(tbNew)->isVisible());
    EXPECT_FALSE(tree->Button(tbCopy)->isVisible());
    EXPECT_EQ(tree->Button(tbNew)->geometry(), QRect(346, 274, 80, 30));
}

} // namespace

// ---- the tree's own saving and deleting ----------------------------------------------------------

// A record whose save and delete answer as the test says, counting the calls.
class TTestSavedRecord : public TZXBasic {
    ZX_CLASS(TTestSavedRecord)
public:
    explicit TTestSavedRecord(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        FName = MemberInsert(std::make_unique<TZXText>());
    }
    bool SaveToDB() override
    {
        ++Saves;
        return Succeeds;
    }
    bool DeleteDB() override
    {
        ++Deletes;
        return Succeeds;
    }
    TZXText* FName;
    static inline int Saves = 0;
    static inline int Deletes = 0;
    static inline bool Succeeds = true;
};
ZX_REGISTER_CLASS(TTestSavedRecord, TZXBasic, zx::publish(QStringLiteral("_Name"), &TTestSavedRecord::FName))

namespace {

class SavingTreeTest : public ::testing::Test {
protected:
    SavingTreeTest()
    {
        TTestSavedRecord::Saves = 0;
        TTestSavedRecord::Deletes = 0;
        TTestSavedRecord::Succeeds = true;
        static_cast<TTestSavedRecord*>(records.ZXAdd())->FName->SetText(QStringLiteral("一"));
        tree.OnZXNodeSet = [](int, TObject* object, QString& text, TZXList*&) {
            text = static_cast<TTestSavedRecord*>(object)->FName->Text();
        };
        tree.OnZXLevelInfoSet = [](int level, TZXMultiTree::TFormFactory&, TZXDataClass& cls) {
            if (level == 1)
                cls = TZXDataClass::Of<TTestSavedRecord>();
        };
        tree.OnZXBtnClickAfter = [this](QObject*, TZXTreeButton button, TObject*, TZXShowParam*, bool& changed) {
            after.append(QStringLiteral("%1:%2").arg(button).arg(changed));
        };
        tree.ZXTreeTypes = TZXTreeTypes(gtDBSave | gtDBDelete);
        tree.SetRootData(&records);
        tree.ZXLoadFromClass();
    }
    testhost::TestHost host;
    TZXList records{nullptr, TZXDataClass::Of<TTestSavedRecord>()};
    TZXMultiTree tree;
    QStringList after;
};

TEST_F(SavingTreeTest, AFailedSaveOrDeleteEndsTheCommand)
{
    tree.NewClick();
    EXPECT_EQ(TTestSavedRecord::Saves, 1);
    EXPECT_EQ(after, QStringList{"0:1"});

    TTestSavedRecord::Succeeds = false;
    tree.Tree()->setCurrentItem(tree.Tree()->topLevelItem(0));
    tree.NewClick();
    EXPECT_EQ(TTestSavedRecord::Saves, 2);
    // The node stays, the command ends without its after event.
    EXPECT_EQ(tree.Tree()->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(after, QStringList{"0:1"});

    tree.Tree()->setCurrentItem(tree.Tree()->topLevelItem(0)->child(0));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    tree.DelClick();
    EXPECT_EQ(TTestSavedRecord::Deletes, 1);
    EXPECT_EQ(records.Count(), 3);
    EXPECT_EQ(tree.Tree()->topLevelItem(0)->childCount(), 3);

    TTestSavedRecord::Succeeds = true;
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    tree.DelClick();
    EXPECT_EQ(records.Count(), 2);
    EXPECT_EQ(after, (QStringList{"0:1", "3:1"}));
}

} // namespace
