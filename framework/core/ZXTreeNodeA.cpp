/*
 * Implements an in-memory tree node whose fields and child list are created in the constructor and
 * whose store operations are virtual, so a subclass can override them without touching this code.
 */
#include "framework/core/ZXTreeNodeA.h"

ZX_REGISTER_CLASS(TZXTreeNode, TZXBasic, zx::publish(QStringLiteral("_NodeID"), &TZXTreeNode::NodeID),
                  zx::publish(QStringLiteral("_ParentNodeID"), &TZXTreeNode::ParentNodeID),
                  zx::publish(QStringLiteral("_Text"), &TZXTreeNode::Text),
                  zx::publish(QStringLiteral("_LowerAssigned"), &TZXTreeNode::LowerAssigned),
                  zx::publish(QStringLiteral("_LowerLoaded"), &TZXTreeNode::LowerLoaded),
                  zx::publish(QStringLiteral("_TreeNodes"), &TZXTreeNode::TreeNodes))

TZXTreeNode::TZXTreeNode(TObject* AOwner) : TZXBasic(AOwner)
{
    F_NodeID = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The call inside the handler is virtual, so a subclass only overrides GetNewNodeID and sets
    // no handler of its own.
    F_NodeID->OnGetNewNumber = [this] { return GetNewNodeID(); };
    AutoNumberInsert(F_NodeID, atManual);
    F_ParentNodeID = MemberInsert(std::make_unique<TZXNumber>());
    F_Text = MemberInsert(std::make_unique<TZXText>());
    F_LowerAssigned = MemberInsert(std::make_unique<TZXBoolean>());
    F_LowerLoaded = MemberInsert(std::make_unique<TZXBoolean>());
    // The children are of this same class; the list starts empty, so building one node does not
    // build further ones.
    F_TreeNodes = KeyInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTreeNode>()));
}

TZXTreeNode::~TZXTreeNode() = default;

TZXTreeNode* TZXTreeNode::ChildNode(int Index) const
{
    return zx::zx_cast<TZXTreeNode>(F_TreeNodes->Items(Index));
}

void TZXTreeNode::LoadChildNodeList()
{
    F_TreeNodes->Clear();
}

int TZXTreeNode::GetNewNodeID()
{
    return -1;
}

void TZXTreeNode::InsertNode() {}

void TZXTreeNode::UpdateNode() {}

void TZXTreeNode::DeleteNode() {}
