#pragma once

// The multi-level object tree: a list of data objects and their descendants shown as a
// tree, with buttons beside it that add, edit, copy, delete and reorder the objects of
// any level. Each level has its own edit form and object class; the owning screen says
// through events how a node is captioned and where an object's children are. Optionally
// the control saves, reloads and deletes the objects itself, each in its own transaction.

#include "framework/core/ZXData.h"
#include "framework/forms/ZXButtonAlign.h"
#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TObject;
class TZXList;
class TZXShowParam;
class TfrmZXBase;

enum TZXTreeButton : quint8 { tbNew, tbUpd, tbCopy, tbDel, tbUp, tbDown, tbExpand };
// Sets as bits (1 << kind).
using TZXTreeButtons = unsigned;
constexpr unsigned tbBit(TZXTreeButton AButton) { return 1u << AButton; }
constexpr TZXTreeButtons tbAll = 127;
// gtDBLoad, gtDBSave and gtDBDelete, shared with the multi grid.
using TZXTreeTypes = TZXGridTypes;

class TZXMultiTree : public TZXCustomEdit {
    Q_OBJECT
public:
    // Makes the edit form of a level; the tree shows it modally and frees it.
    using TFormFactory = std::function<std::unique_ptr<TfrmZXBase>()>;
    using TBtnClickBeforeEvent = std::function<void(QObject* ASender, TZXTreeButton AButton, TObject* AObject,
                                                    TZXShowParam* AShowParam, bool& ACancel)>;
    using TBtnClickAfterEvent = std::function<void(QObject* ASender, TZXTreeButton AButton, TObject* AObject,
                                                   TZXShowParam* AShowParam, bool& AChanged)>;
    using TNodeSetEvent = std::function<void(int ALevel, TObject* AObject, QString& AText, TZXList*& ANext)>;
    using TNodeSetExEvent = std::function<void(QObject* ASender, QTreeWidgetItem* AParent, QTreeWidgetItem* ANode,
                                               int ALevel, TObject* AObject, QString& AText, QPixmap& AImage,
                                               QPixmap& ASelectedImage)>;
    using TLevelInfoSetEvent = std::function<void(int ALevel, TFormFactory& AFormClass, TZXDataClass& AObjectClass)>;
    using TSelectNodeEvent = std::function<void(QObject* ASender, QTreeWidgetItem* ANode, int ALevel, TObject* AObject)>;
    using TSetVisibleEvent = std::function<void(QTreeWidget* ATree, TObject* AObject, bool& AVisible)>;

    explicit TZXMultiTree(QWidget* AParent = nullptr);
    ~TZXMultiTree() override;

    void SetRootData(TZXList* AList) { FRootList = AList; }
    TZXList* RootData() const { return FRootList; }
    QTreeWidget* Tree() const { return FTree; }
    QPushButton* Button(TZXTreeButton AButton) const { return FButtons.at(AButton); }

    // ---- properties ----
    bool ZXShowRoot() const { return FShowRoot; }
    void SetZXShowRoot(bool AValue);
    QString ZXRootName = QStringLiteral("(ルート)");
    TZXTreeButtons ZXTreeButtons() const { return FTreeButtons; }
    void SetZXTreeButtons(TZXTreeButtons AValue);
    int ZXBtnHeight() const { return FBtnHeight; }
    int ZXBtnWidth() const { return FBtnWidth; }
    void SetZXBtnHeight(int AValue);
    void SetZXBtnWidth(int AValue);
    TButtonAlign ZXButtonAlign() const { return FButtonAlign; }
    void SetZXButtonAlign(TButtonAlign AValue);
    TZXTreeTypes ZXTreeTypes;
    bool ZXIniExpand = false;

    TBtnClickBeforeEvent OnZXBtnClickBefore;
    TBtnClickAfterEvent OnZXBtnClickAfter;
    TNodeSetEvent OnZXNodeSet;
    TNodeSetExEvent OnZXNodeSetEx;
    TLevelInfoSetEvent OnZXLevelInfoSet;
    TSelectNodeEvent OnZXSelectNode;
    TSetVisibleEvent OnZXSetVisible;

    // ---- data ----
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override {}
    // The object of the selected node; none without a root list or selection.
    TObject* GetSelData() const;
    // The object of the selected node's ancestor n levels up.
    TObject* GetParentData(int N) const;
    // Selects the first node (in tree order) of the object.
    void SelectData(TObject* AObject);
    // The level of a node: 0 for the root.
    static int LevelOf(const QTreeWidgetItem* ANode);
    static TObject* ObjectOf(const QTreeWidgetItem* ANode);
    // The distinct pictures the nodes use, in the order they came.
    int ImageCount() const { return static_cast<int>(FImages.size()); }

    // ---- commands, as their buttons do ----
    void NewClick();
    void UpdClick();
    void CopyClick();
    void DelClick();
    void UpClick();
    void DownClick();
    void ExpandClick();

    void ZXSetFocus() override;
    // The buttons beside the tree in their places.
    void PlaceButtons();

protected:
    void changeEvent(QEvent* AEvent) override;
    void moveEvent(QMoveEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void SetEditColor(TColor AColor) override;

private:
    struct LevelInfo {
        int Level = 0;
        TFormFactory FormClass;
        TZXDataClass ObjectClass;
    };
    void BuildLevelInfos();
    const LevelInfo* LevelInfoOf(int ALevel) const;
    void AddList(QTreeWidgetItem* ANode, TZXList* AList);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* AParent, TObject* AObject, int AIndex = -1);
    void Picture(QTreeWidgetItem* AParent, QTreeWidgetItem* ANode, int ALevel, TObject* AObject, QString& AText);
    // The list of the object's children; none when it has none.
    TZXList* ChildList(int ALevel, TObject* AObject) const;
    // The list the node's object is an item of.
    TZXList* ListOf(const QTreeWidgetItem* ANode) const;
    void RebuildChildren(QTreeWidgetItem* ANode);
    void Recaption(QTreeWidgetItem* ANode);
    // A new object of the list's class holding the data's values, loaded from the database
    // when the tree loads its objects.
    std::unique_ptr<TZXData> LoadedCopy(TZXList& AList, const TZXData& AData) const;
    // Saves the object in a transaction of its own when the tree saves its objects; false
    // when that save failed.
    bool SavedWhenAsked(TZXData* AObject) const;
    // Shows the level's edit form for the object; false when it was cancelled.
    bool EditInForm(const LevelInfo& AInfo, TObject* AObject, TZXShowParam& AParam);
    bool Before(QObject* ASender, TZXTreeButton AButton, TObject* AObject, TZXShowParam* AParam);
    void After(TZXTreeButton AButton, TObject* AObject, TZXShowParam* AParam, bool AChanged);
    void Moved(bool AUp);

    QTreeWidget* FTree;
    std::array<QPushButton*, 7> FButtons{};
    TZXList* FRootList = nullptr;
    std::vector<LevelInfo> FLevelInfos;
    bool FShowRoot = false;
    TZXTreeButtons FTreeButtons = tbAll;
    int FBtnHeight = 30;
    int FBtnWidth = 80;
    TButtonAlign FButtonAlign = baRight;
    std::vector<QPixmap> FImages;
};
