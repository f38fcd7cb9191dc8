#pragma once

// One node of a named tree: an ID, the parent's ID, a display text and the owned list
// of child nodes. Subclasses that keep the tree in a store list a node's children,
// number new nodes and write a node's row through the virtual operations below; the
// base keeps everything in memory.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZXTreeNode : public TZXBasic {
    ZX_CLASS(TZXTreeNode)
public:
    explicit TZXTreeNode(TObject* AOwner = nullptr);
    ~TZXTreeNode() override;

    // Base: empties the child list, freeing the children.
    virtual void LoadChildNodeList();
    // The number a new node takes; the base has none (-1), so the ID stays null.
    virtual int GetNewNodeID();
    // Base: nothing.
    virtual void InsertNode();
    virtual void UpdateNode();
    virtual void DeleteNode();

    TZXAutoNumber* NodeID() const { return F_NodeID; }
    TZXNumber* ParentNodeID() const { return F_ParentNodeID; }
    TZXText* Text() const { return F_Text; }
    // For callers that fill the tree level by level; no operation here sets them.
    TZXBoolean* LowerAssigned() const { return F_LowerAssigned; }
    TZXBoolean* LowerLoaded() const { return F_LowerLoaded; }
    TZXList* TreeNodes() const { return F_TreeNodes; }
    // The child at Index as a tree node.
    TZXTreeNode* ChildNode(int Index) const;

private:
    TZXAutoNumber* F_NodeID;
    TZXNumber* F_ParentNodeID;
    TZXText* F_Text;
    TZXBoolean* F_LowerAssigned;
    TZXBoolean* F_LowerLoaded;
    TZXList* F_TreeNodes;
};
