#pragma once

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "updater/ZXClassA.h"

#include <QString>

#include <memory>

// The update program's tree of named nodes: data objects with an ID, their
// parent's ID, a text (the node's name) and the list of their children. The
// configuration reader (BDECtrlA.h) builds one in memory; descendants that keep
// their nodes in a store override the node operations.
namespace updater {

class TZXTreeNode : public TZXBasic {
    ZX_CLASS(TZXTreeNode)
public:
    explicit TZXTreeNode(TObject* AOwner = nullptr);
    ~TZXTreeNode() override;

    TZXAutoNumber* NodeID() const { return FNodeID; }
    TZXNumber* ParentNodeID() const { return FParentNodeID; }
    TZXText* Text() const { return FText; }
    TZXList* TreeNodes() const { return FTreeNodes; }
    TZXBoolean* LowerAssigned() const { return FLowerAssigned; }
    TZXBoolean* LowerLoaded() const { return FLowerLoaded; }

    // The child at that position.
    TZXTreeNode* ChildNode(int Index) const;
    // Appends a new child named AText and returns it.
    TZXTreeNode* AddChildNode(const QString& AText);

    // The node the path names below this one: the path is split at its first
    // backslash; the first child whose text equals the first part (ASCII
    // letters compared without case, other characters as they are) is taken,
    // and the rest of the path is looked up below it. Nothing when a part is
    // not found.
    TZXTreeNode* FindTreeNode(const QString& APath) const;
    // The direct child with that node ID, or nothing.
    TZXTreeNode* GetChild(int ANodeID) const;
    // Whether this node or one of its ancestor nodes has that node ID (as text).
    bool ExistHigherTreeNode(const QString& ANodeID) const;
    // Makes the node a child of the node with that ID: sets ParentNodeID; when
    // the tree (from its control's root node) has a node with that ID, moves
    // this node from its list to the end of that node's children; then
    // UpdateNode, through which a stored tree records the move. A node is never
    // moved below itself, and one its list only refers to stays where it is.
    void MoveTo(int ANodeID);
    // LoadChildNodeList on every child, then LowerLoaded.
    void PrepareLowerLevels();

    // Base: empties the children.
    virtual void LoadChildNodeList();
    // Base: -1 (no number).
    virtual int GetNewNodeID();
    // Base: nothing.
    virtual void InsertNode();
    virtual void UpdateNode();
    virtual void DeleteNode();

private:
    // The parent node in the tree (the owner of the list that holds this node).
    TZXTreeNode* ParentNode() const;
    // Hands this node over to the children of the node with that ID.
    void MoveInTree(int ANodeID);

    TZXAutoNumber* FNodeID = nullptr;
    TZXNumber* FParentNodeID = nullptr;
    TZXText* FText = nullptr;
    TZXList* FTreeNodes = nullptr;
    TZXBoolean* FLowerAssigned = nullptr;
    TZXBoolean* FLowerLoaded = nullptr;
};

// The owner of a tree: its root node, created by the descendant.
class TZXTreeCtrl : public TZXBasic {
    ZX_CLASS(TZXTreeCtrl)
public:
    explicit TZXTreeCtrl(TObject* AOwner = nullptr);
    ~TZXTreeCtrl() override;

    TZXTreeNode* RootNode() const { return FRootNode.get(); }

    // The node the path names, from the root (TZXTreeNode::FindTreeNode).
    TZXTreeNode* FindTreeNode(const QString& APath) const;
    // Depth first, children in order: the first node below the search root
    // whose node ID as text equals ANodeID.
    static TZXTreeNode* SearchTreeNode(const TZXTreeNode* ASearchRoot, const QString& ANodeID);

    // The inherited load; when it succeeds the root node takes the open key.
    bool LoadFromDB() override;

protected:
    void SetRootNode(std::unique_ptr<TZXTreeNode> ARootNode) { FRootNode = std::move(ARootNode); }

private:
    std::unique_ptr<TZXTreeNode> FRootNode;
};

} // namespace updater
