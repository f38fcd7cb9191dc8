/*
 * Shows a list of data objects and their descendants as a tree and runs the button commands on the
 * selected node. Loading asks OnZXLevelInfoSet for the levels, then walks the root list, with
 * OnZXNodeSet giving the captions and child lists. Nodes hold plain pointers to objects owned by
 * the lists, so a command must change list and nodes together. Add, edit and copy run as before
 * event, form, object and tree, optional save, after event, whereas delete removes the database
 * record first.
 */
#include "framework/forms/textgrid/ZXMultiTree.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/addin/ControlColors.h"

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kObjectRole = Qt::UserRole;
constexpr int kModeNew = 1;
constexpr int kModeEdit = 2;
constexpr int kModeCopy = 3;

// Runs the work in a transaction of its own on the host's database: committed when it
// answers true, rolled back otherwise.
bool inHostTransaction(const std::function<bool()>& AWork)
{
    TZXSQL& sql = ZXS();
    sql.StartTransaction();
    db::Database* database = sql.DataBase();
    bool done = false;
    try {
        done = AWork() && !sql.Error();
    } catch (...) {
        // The work may have ended the transaction before it threw, so only an open one is rolled
        // back.
        if (database != nullptr && database->inTransaction())
            database->rollback();
        throw;
    }
    // With no open transaction left there is nothing to commit, and the caller is told of failure
    // even if the work answered true.
    if (database == nullptr || !database->inTransaction())
        return false;
    if (done)
        database->commit();
    else
        database->rollback();
    return done;
}

} // namespace

TZXMultiTree::TZXMultiTree(QWidget* AParent) : TZXCustomEdit(AParent), FTree(new TZXTreeView)
{
    resize(500, 250);
    setFrameShape(QFrame::NoFrame);
    FTree->setHeaderHidden(true);
    FTree->setIndentation(19);
    FTree->setRootIsDecorated(false);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    AddInner(FTree);
    const std::array<const char*, 7> captions{"新規", "編集", "複写", "削除", "上へ", "下へ", "展開/縮小"};
    // Captions, handlers and FButtons share the order of TZXTreeButton: index 3 is tbDel and runs
    // DelClick.
    const std::array<std::function<void()>, 7> clicks{
        [this] { NewClick(); }, [this] { UpdClick(); }, [this] { CopyClick(); }, [this] { DelClick(); },
        [this] { UpClick(); },  [this] { DownClick(); }, [this] { ExpandClick(); }};
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        // The buttons sit beside the control, on its parent.
        FButtons[i] = new QPushButton(QString::fromUtf8(captions[i]), AParent);
        connect(FButtons[i], &QPushButton::clicked, this, clicks[i]);
    }
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* ANode) {
        if (ANode != nullptr && OnZXSelectNode)
            OnZXSelectNode(this, ANode, LevelOf(ANode), ObjectOf(ANode));
    });
    PlaceButtons();
}

// The buttons are children of the control's parent, or have none, so Qt does not free them along
// with the control.
TZXMultiTree::~TZXMultiTree()
{
    for (QPushButton* button : FButtons)
        if (button->parent() != this)
            delete button;
}

// ---- properties ----------------------------------------------------------------------------

void TZXMultiTree::SetZXShowRoot(bool AValue)
{
    FShowRoot = AValue;
    FTree->setRootIsDecorated(AValue);
}

void TZXMultiTree::SetZXTreeButtons(TZXTreeButtons AValue)
{
    FTreeButtons = AValue & tbAll;
    PlaceButtons();
}

void TZXMultiTree::SetZXBtnHeight(int AValue)
{
    FBtnHeight = AValue;
    PlaceButtons();
}

void TZXMultiTree::SetZXBtnWidth(int AValue)
{
    FBtnWidth = AValue;
    PlaceButtons();
}

void TZXMultiTree::SetZXButtonAlign(TButtonAlign AValue)
{
    FButtonAlign = AValue;
    PlaceButtons();
}

void TZXMultiTree::SetEditColor(TColor AColor)
{
    TZXCustomEdit::SetEditColor(AColor);
    QPalette palette = FTree->palette();
    palette.setColor(QPalette::Base, QColorOf(AColor));
    FTree->setPalette(palette);
}

void TZXMultiTree::ZXSetFocus()
{
    if (FTree->isEnabled() && FTree->isVisible())
        FTree->setFocus();
}

void TZXMultiTree::changeEvent(QEvent* AEvent)
{
    TZXCustomEdit::changeEvent(AEvent);
    if (AEvent->type() == QEvent::ParentChange) {
        // The buttons are siblings and must follow the control. Qt hides a widget whose parent
        // changes; PlaceButtons shows it again.
        for (QPushButton* button : FButtons)
            button->setParent(parentWidget());
        PlaceButtons();
    }
}

void TZXMultiTree::moveEvent(QMoveEvent* AEvent)
{
    TZXCustomEdit::moveEvent(AEvent);
    PlaceButtons();
}

void TZXMultiTree::resizeEvent(QResizeEvent* AEvent)
{
    TZXCustomEdit::resizeEvent(AEvent);
    PlaceButtons();
}

void TZXMultiTree::showEvent(QShowEvent* AEvent)
{
    TZXCustomEdit::showEvent(AEvent);
    PlaceButtons();
}

// Works in the parent's coordinates, since the buttons are siblings of the control. No layout
// moves them, so a change of position, size or button settings has to call this.
void TZXMultiTree::PlaceButtons()
{
    const bool shown = isVisible();
    const auto has = [this](std::size_t AIndex) { return (FTreeButtons & (1u << AIndex)) != 0; };
    if (FButtonAlign == baRight) {
        const int left = x() + width() + 4;
        int top = y();
        for (std::size_t i = 0; i < FButtons.size(); ++i) {
            if (!has(i))
                continue;
            FButtons[i]->setGeometry(left, top, FBtnWidth, FBtnHeight);
            // The wider gap after delete and down sets the groups apart. With y 0 and height 30
            // the tops are 0, 34, 68, 102, 142, 176 and 216; a button left out takes neither place
            // nor gap.
            top += FBtnHeight + (i == tbDel || i == tbDown ? 10 : 4);
        }
    } else {
        const int top = y() + height() + 4;
        // Delete, copy, edit and new from the right edge leftwards.
        int right = x() + width();
        for (TZXTreeButton kind : {tbDel, tbCopy, tbUpd, tbNew}) {
            if (!has(kind))
                continue;
            FButtons[kind]->setGeometry(right - FBtnWidth, top, FBtnWidth, FBtnHeight);
            right -= FBtnWidth + 4;
        }
        // Up, down and expand from the left edge rightwards.
        int left = x();
        for (TZXTreeButton kind : {tbUp, tbDown, tbExpand}) {
            if (!has(kind))
                continue;
            const int width = kind == tbExpand ? FBtnWidth * 13 / 10 : FBtnWidth;
            FButtons[kind]->setGeometry(left, top, width, FBtnHeight);
            left += width + (kind == tbDown ? 10 : 4);
        }
    }
    // A button without a parent stays hidden, because showing it would open it as a window of its
    // own.
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setVisible(shown && has(i) && FButtons[i]->parentWidget() != nullptr);
}

// ---- building the tree -------------------------------------------------------------------------

int TZXMultiTree::LevelOf(const QTreeWidgetItem* ANode)
{
    // Counts the steps up to the top item. A null node also gives 0, so the commands' test for a
    // level below 1 turns away both the root and a missing selection.
    int level = 0;
    for (const QTreeWidgetItem* node = ANode; node != nullptr && node->parent() != nullptr; node = node->parent())
        ++level;
    return level;
}

// The cast is valid because AddNode stores a void* made from a TObject*. The root has no such data
// and gives null.
TObject* TZXMultiTree::ObjectOf(const QTreeWidgetItem* ANode)
{
    return ANode != nullptr ? static_cast<TObject*>(ANode->data(0, kObjectRole).value<void*>()) : nullptr;
}

// Asks for level 1, 2, 3 and so on until the handler leaves the object class empty, which it must
// do for some level or the loop does not end. The empty entry put in first makes the index equal
// the level.
void TZXMultiTree::BuildLevelInfos()
{
    FLevelInfos.clear();
    FLevelInfos.push_back(LevelInfo{});
    for (int level = 1; OnZXLevelInfoSet; ++level) {
        LevelInfo info;
        info.Level = level;
        OnZXLevelInfoSet(level, info.FormClass, info.ObjectClass);
        if (!info.ObjectClass)
            break;
        FLevelInfos.push_back(std::move(info));
    }
}

const TZXMultiTree::LevelInfo* TZXMultiTree::LevelInfoOf(int ALevel) const
{
    return ALevel >= 0 && ALevel < static_cast<int>(FLevelInfos.size()) ? &FLevelInfos[static_cast<std::size_t>(ALevel)]
                                                                        : nullptr;
}

// Gets the list by asking OnZXNodeSet again and dropping the caption, so that handler runs more
// than once per node and has to name the same list for the same object.
TZXList* TZXMultiTree::ChildList(int ALevel, TObject* AObject) const
{
    if (AObject == nullptr || !OnZXNodeSet)
        return nullptr;
    QString text;
    TZXList* next = nullptr;
    OnZXNodeSet(ALevel, AObject, text, next);
    return next;
}

TZXList* TZXMultiTree::ListOf(const QTreeWidgetItem* ANode) const
{
    const int level = LevelOf(ANode);
    if (level == 1)
        return FRootList;
    if (level < 1)
        return nullptr;
    // A level 3 object lies in the child list of its level 2 parent, so the parent is asked with
    // level 2.
    return ChildList(level - 1, ObjectOf(ANode->parent()));
}

void TZXMultiTree::Picture(QTreeWidgetItem* AParent, QTreeWidgetItem* ANode, int ALevel, TObject* AObject,
                           QString& AText)
{
    int imageIndex = -1;
    int selectedIndex = -1;
    if (OnZXNodeSetEx) {
        QPixmap image;
        QPixmap selected;
        OnZXNodeSetEx(this, AParent, ANode, ALevel, AObject, AText, image, selected);
        const auto indexOf = [this](const QPixmap& APixmap) {
            if (APixmap.isNull())
                return -1;
            // Pixmaps that share a cache key are stored once. FImages is only appended to, so the
            // indexes already kept in nodes stay valid.
            for (std::size_t i = 0; i < FImages.size(); ++i)
                if (FImages[i].cacheKey() == APixmap.cacheKey())
                    return static_cast<int>(i);
            FImages.push_back(APixmap);
            return static_cast<int>(FImages.size()) - 1;
        };
        imageIndex = indexOf(image);
        selectedIndex = indexOf(selected);
        if (!image.isNull())
            ANode->setIcon(0, QIcon(image));
    }
    ANode->setText(0, AText);
    ANode->setData(0, Qt::UserRole + 1, imageIndex);
    ANode->setData(0, Qt::UserRole + 2, selectedIndex);
}

// Builds the node of one object and, through AddList, its subtree; a negative index appends. The
// parent must not be null, and OnZXNodeSet has to be set, since calling an empty std::function
// throws.
QTreeWidgetItem* TZXMultiTree::AddNode(QTreeWidgetItem* AParent, TObject* AObject, int AIndex)
{
    const int level = LevelOf(AParent) + 1;
    QString text;
    TZXList* next = nullptr;
    OnZXNodeSet(level, AObject, text, next);
    auto* node = new QTreeWidgetItem;
    if (AIndex < 0)
        AParent->addChild(node);
    else
        AParent->insertChild(AIndex, node);
    node->setData(0, kObjectRole, QVariant::fromValue<void*>(AObject));
    Picture(AParent, node, level, AObject, text);
    if (next != nullptr)
        AddList(node, next);
    return node;
}

// An object the handler hides gets no node, and neither do its descendants. Node positions can
// therefore differ from list positions, so code that changes the list looks objects up with
// IndexOf.
void TZXMultiTree::AddList(QTreeWidgetItem* ANode, TZXList* AList)
{
    for (int i = 0; i < AList->Count(); ++i) {
        TObject* object = AList->Items(i);
        bool visible = true;
        if (OnZXSetVisible)
            OnZXSetVisible(FTree, object, visible);
        if (visible && OnZXNodeSet)
            AddNode(ANode, object);
    }
}

void TZXMultiTree::ZXLoadFromClass()
{
    if (FRootList == nullptr)
        return;
    BuildLevelInfos();
    FTree->clear();
    auto* root = new QTreeWidgetItem(FTree);
    QString text = ZXRootName;
    Picture(nullptr, root, 0, nullptr, text);
    FTree->setUpdatesEnabled(false);
    AddList(root, FRootList);
    FTree->setUpdatesEnabled(true);
    root->setExpanded(true);
    FTree->setCurrentItem(root);
    if (ZXIniExpand)
        FTree->expandAll();
}

TObject* TZXMultiTree::GetSelData() const
{
    return FRootList != nullptr ? ObjectOf(FTree->currentItem()) : nullptr;
}

// With a level 3 node selected, 1 gives the level 2 object and 2 the level 1 object; 3 reaches the
// root, which has no object, and gives null, as do larger values.
TObject* TZXMultiTree::GetParentData(int N) const
{
    if (N < 1)
        return nullptr;
    const QTreeWidgetItem* node = FTree->currentItem();
    for (int i = 0; i < N && node != nullptr; ++i)
        node = node->parent();
    return ObjectOf(node);
}

void TZXMultiTree::SelectData(TObject* AObject)
{
    // Null is refused because the root's object is null and would match. An object not in the tree
    // leaves the selection alone.
    for (QTreeWidgetItemIterator it(FTree); *it != nullptr; ++it)
        if (ObjectOf(*it) == AObject && AObject != nullptr) {
            FTree->setCurrentItem(*it);
            return;
        }
}

// Frees the child nodes with all below them, so pointers to them become invalid and their expanded
// states are lost; the data objects are not touched.
void TZXMultiTree::RebuildChildren(QTreeWidgetItem* ANode)
{
    qDeleteAll(ANode->takeChildren());
    if (TZXList* next = ChildList(LevelOf(ANode), ObjectOf(ANode)))
        AddList(ANode, next);
}

void TZXMultiTree::Recaption(QTreeWidgetItem* ANode)
{
    QString text;
    TZXList* next = nullptr;
    OnZXNodeSet(LevelOf(ANode), ObjectOf(ANode), text, next);
    Picture(ANode->parent(), ANode, LevelOf(ANode), ObjectOf(ANode), text);
}

// ---- commands ------------------------------------------------------------------------------------

bool TZXMultiTree::Before(QObject* ASender, TZXTreeButton AButton, TObject* AObject, TZXShowParam* AParam)
{
    bool cancel = false;
    if (OnZXBtnClickBefore)
        OnZXBtnClickBefore(ASender, AButton, AObject, AParam, cancel);
    return !cancel;
}

void TZXMultiTree::After(TZXTreeButton AButton, TObject* AObject, TZXShowParam* AParam, bool AChanged)
{
    // The handler gets AChanged by reference: setting it to false keeps ZXChange of the owner form
    // from being called.
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(FButtons[AButton], AButton, AObject, AParam, AChanged);
    if (AChanged && ZXFormLinks().testFlag(flChange))
        if (TfrmZXBase* form = OwnerForm())
            form->ZXChange(this);
}

bool TZXMultiTree::EditInForm(const LevelInfo& AInfo, TObject* AObject, TZXShowParam& AParam)
{
    // A level without a form counts as accepted, so the object is taken over with the values it
    // has.
    if (!AInfo.FormClass)
        return true;
    std::unique_ptr<TfrmZXBase> form = AInfo.FormClass();
    form->ZXTarget = dynamic_cast<TZXObject*>(AObject);
    form->ZXShowParam = &AParam;
    return form->showModal() != ui::mrCancel;
}

// Adds a child under the selected node, so the level that matters is one deeper: on the root the
// object goes into FRootList, on a level 2 node into that object's child list, with the form of
// level 3.
void TZXMultiTree::NewClick()
{
    QTreeWidgetItem* node = FTree->currentItem();
    if (FRootList == nullptr || node == nullptr)
        return;
    const int level = LevelOf(node);
    const LevelInfo* next = LevelInfoOf(level + 1);
    if (next == nullptr)
        return;
    TZXList* list = level == 0 ? FRootList : ChildList(level, ObjectOf(node));
    if (list == nullptr)
        return;
    std::unique_ptr<TZXData> created = list->ZXCreateObject();
    if (created == nullptr)
        return;
    // The new object takes over the open key of the root list's owner before the form opens,
    // provided both are TZXBasic.
    if (auto* basic = dynamic_cast<TZXBasic*>(created.get()))
        if (auto* owner = dynamic_cast<TZXBasic*>(FRootList->Owner()))
            basic->ZXOpenKey()->Assign(owner->ZXOpenKey());
    created->SetDataStatus(dsNewData);
    TZXShowParam param;
    param.ShowMode = kModeNew;
    // A refusal by the before event keeps the form from opening. On refusal or cancel the new
    // object is freed on return, so an after handler must not keep its pointer.
    if (!Before(FButtons[tbNew], tbNew, created.get(), &param) || !EditInForm(*next, created.get(), param)) {
        After(tbNew, created.get(), &param, false);
        return;
    }
    TZXData* object = created.get();
    list->Add(std::move(created));
    QTreeWidgetItem* added = AddNode(node, object);
    node->setExpanded(true);
    FTree->setCurrentItem(added);
    // A failed save ends the command; the tree keeps what it shows.
    if (!SavedWhenAsked(object))
        return;
    After(tbNew, object, &param, true);
}

std::unique_ptr<TZXData> TZXMultiTree::LoadedCopy(TZXList& AList, const TZXData& AData) const
{
    std::unique_ptr<TZXData> copy = AList.ZXCreateObject();
    copy->Assign(&AData);
    if (ZXTreeTypes.testFlag(gtDBLoad))
        if (auto* basic = dynamic_cast<TZXBasic*>(copy.get()))
            basic->LoadFromDB();
    return copy;
}

// Also answers true when nothing had to be saved: without gtDBSave, or for an object that is not a
// TZXBasic.
bool TZXMultiTree::SavedWhenAsked(TZXData* AObject) const
{
    if (!ZXTreeTypes.testFlag(gtDBSave))
        return true;
    auto* basic = dynamic_cast<TZXBasic*>(AObject);
    return basic == nullptr || inHostTransaction([basic] { return basic->SaveToDB(); });
}

void TZXMultiTree::UpdClick()
{
    QTreeWidgetItem* node = FTree->currentItem();
    const int level = LevelOf(node);
    TObject* object = ObjectOf(node);
    TZXList* list = node != nullptr ? ListOf(node) : nullptr;
    const LevelInfo* info = LevelInfoOf(level);
    auto* data = dynamic_cast<TZXData*>(object);
    if (level < 1 || info == nullptr || data == nullptr || list == nullptr)
        return;
    // The form works on a copy, so cancelling leaves the listed object as it was. The events are
    // given the original, not the copy.
    std::unique_ptr<TZXData> copy = LoadedCopy(*list, *data);
    TZXShowParam param;
    param.ShowMode = kModeEdit;
    if (!Before(FButtons[tbUpd], tbUpd, object, &param) || !EditInForm(*info, copy.get(), param)) {
        After(tbUpd, object, &param, false);
        return;
    }
    // The values go back into the same object, so the pointers in list and node stay good. The
    // assignment may have replaced its children, which is why their nodes are built anew.
    data->Assign(copy.get());
    Recaption(node);
    RebuildChildren(node);
    // A failed save ends the command; the tree keeps what it shows.
    if (!SavedWhenAsked(data))
        return;
    After(tbUpd, object, &param, true);
}

void TZXMultiTree::CopyClick()
{
    QTreeWidgetItem* node = FTree->currentItem();
    const int level = LevelOf(node);
    TObject* object = ObjectOf(node);
    TZXList* list = node != nullptr ? ListOf(node) : nullptr;
    const LevelInfo* info = LevelInfoOf(level);
    auto* data = dynamic_cast<TZXData*>(object);
    if (level < 1 || info == nullptr || data == nullptr || list == nullptr)
        return;
    std::unique_ptr<TZXData> copy = LoadedCopy(*list, *data);
    copy->SetDataStatus(dsNewData);
    copy->AutoNumberReset();
    copy->AutoNumberRun(atCreating);
    TZXShowParam param;
    param.ShowMode = kModeCopy;
    if (!Before(FButtons[tbCopy], tbCopy, copy.get(), &param) || !EditInForm(*info, copy.get(), param)) {
        After(tbCopy, copy.get(), &param, false);
        return;
    }
    TZXData* added = copy.get();
    list->Add(std::move(copy));
    QTreeWidgetItem* parent = node->parent();
    // The copy goes to the end of the siblings, not next to the original.
    QTreeWidgetItem* sibling = AddNode(parent, added);
    FTree->setCurrentItem(sibling);
    // A failed save ends the command; the tree keeps what it shows.
    if (!SavedWhenAsked(added))
        return;
    After(tbCopy, added, &param, true);
}

void TZXMultiTree::DelClick()
{
    QTreeWidgetItem* node = FTree->currentItem();
    const int level = LevelOf(node);
    TObject* object = ObjectOf(node);
    TZXList* list = node != nullptr ? ListOf(node) : nullptr;
    if (level < 1 || LevelInfoOf(level) == nullptr || object == nullptr || list == nullptr)
        return;
    TZXShowParam param;
    if (!Before(this, tbDel, object, &param) || !ZXR().MDelCheck()) {
        After(tbDel, object, &param, false);
        return;
    }
    // The record goes first: if that fails, the object stays in list and tree and the after event
    // is not raised.
    if (ZXTreeTypes.testFlag(gtDBDelete))
        if (auto* basic = dynamic_cast<TZXBasic*>(object))
            if (!inHostTransaction([basic] { return basic->DeleteRecord(); }))
                return;
    QTreeWidgetItem* parent = node->parent();
    const int index = parent->indexOfChild(node);
    // Extract hands over the object, and removed keeps it alive until the method returns, so the
    // after event still gets a valid pointer.
    std::unique_ptr<TObject> removed = list->Extract(list->IndexOf(object));
    delete node;
    // Selects the next sibling, or the previous one when the last was deleted: of three children,
    // deleting index 1 selects the new index 1, and deleting index 2 gives min(2, 1) = 1.
    if (parent->childCount() > 0)
        FTree->setCurrentItem(parent->child(std::min(index, parent->childCount() - 1)));
    else
        FTree->setCurrentItem(parent);
    After(tbDel, object, &param, true);
}

// Exchanges the selected object with its neighbour under the same parent; at either end nothing
// happens and no event is raised. The new order is not saved here.
void TZXMultiTree::Moved(bool AUp)
{
    QTreeWidgetItem* node = FTree->currentItem();
    const int level = LevelOf(node);
    TObject* object = ObjectOf(node);
    TZXList* list = node != nullptr ? ListOf(node) : nullptr;
    if (level < 1 || LevelInfoOf(level) == nullptr || object == nullptr || list == nullptr)
        return;
    QTreeWidgetItem* parent = node->parent();
    const int index = parent->indexOfChild(node);
    const int other = AUp ? index - 1 : index + 1;
    if (other < 0 || other >= parent->childCount())
        return;
    const TZXTreeButton button = AUp ? tbUp : tbDown;
    TZXShowParam param;
    if (!Before(FButtons[button], button, object, &param)) {
        After(button, object, &param, false);
        return;
    }
    QTreeWidgetItem* neighbour = parent->child(other);
    // The positions are looked up in the list because hidden objects may lie between two nodes: in
    // A, hidden, B the entries 0 and 2 are exchanged and the hidden one stays put.
    list->Exchange(list->IndexOf(object), list->IndexOf(ObjectOf(neighbour)));
    // The two nodes exchange their objects and captions; each keeps its expanded state.
    const QVariant mine = node->data(0, kObjectRole);
    node->setData(0, kObjectRole, neighbour->data(0, kObjectRole));
    neighbour->setData(0, kObjectRole, mine);
    const bool expanded = node->isExpanded();
    node->setExpanded(neighbour->isExpanded());
    neighbour->setExpanded(expanded);
    for (QTreeWidgetItem* changed : {node, neighbour}) {
        Recaption(changed);
        RebuildChildren(changed);
    }
    // This node now holds the moved object, so the selection follows it and a second click moves
    // it further.
    FTree->setCurrentItem(neighbour);
    After(button, object, &param, true);
}

void TZXMultiTree::UpClick()
{
    Moved(true);
}

void TZXMultiTree::DownClick()
{
    Moved(false);
}

void TZXMultiTree::ExpandClick()
{
    QTreeWidgetItem* node = FTree->currentItem();
    if (node == nullptr)
        return;
    // Closing affects this node only, while opening goes through all its descendants.
    if (node->isExpanded()) {
        node->setExpanded(false);
        return;
    }
    std::function<void(QTreeWidgetItem*)> expand = [&expand](QTreeWidgetItem* AItem) {
        AItem->setExpanded(true);
        for (int i = 0; i < AItem->childCount(); ++i)
            expand(AItem->child(i));
    };
    expand(node);
}
