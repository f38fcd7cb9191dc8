#include "updater/ZXTreeNodeA.h"

#include "framework/core/ZXOpenKey.h"
#include "updater/ZXRoutine.h"

namespace updater {

ZX_REGISTER_CLASS(TZXTreeNode, TZXBasic,
                  zx::publish(QStringLiteral("_NodeID"), &TZXTreeNode::FNodeID),
                  zx::publish(QStringLiteral("_ParentNodeID"), &TZXTreeNode::FParentNodeID),
                  zx::publish(QStringLiteral("_Text"), &TZXTreeNode::FText),
                  zx::publish(QStringLiteral("_TreeNodes"), &TZXTreeNode::FTreeNodes),
                  zx::publish(QStringLiteral("_LowerAssigned"), &TZXTreeNode::FLowerAssigned),
                  zx::publish(QStringLiteral("_LowerLoaded"), &TZXTreeNode::FLowerLoaded))
ZX_REGISTER_CLASS(TZXTreeCtrl, TZXBasic, zx::publish(QStringLiteral("_RootNode"), &TZXTreeCtrl::FRootNode))

namespace {

// Equal texts, ASCII letters compared without case; every other character,
// full-width letters included, as it is.
bool equalsIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - u'a' + u'A');
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - u'a' + u'A');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

// TZXTreeNode

TZXTreeNode::TZXTreeNode(TObject* AOwner) : TZXBasic(AOwner)
{
    FNodeID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FNodeID->SetOwner(this);
    FNodeID->OnGetNewNumber = [this] { return GetNewNodeID(); };
    AutoNumberInsert(FNodeID, atManual);
    FParentNodeID = MemberInsert(std::make_unique<TZXNumber>());
    FText = MemberInsert(std::make_unique<TZXText>());
    FTreeNodes = KeyInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXTreeNode>()));
    FLowerAssigned = MemberInsert(std::make_unique<TZXBoolean>());
    FLowerLoaded = MemberInsert(std::make_unique<TZXBoolean>());
}

TZXTreeNode::~TZXTreeNode() = default;

TZXTreeNode* TZXTreeNode::ChildNode(int Index) const
{
    return zx::zx_cast<TZXTreeNode>(FTreeNodes->Items(Index));
}

TZXTreeNode* TZXTreeNode::AddChildNode(const QString& AText)
{
    auto* child = zx::zx_cast<TZXTreeNode>(FTreeNodes->ZXAdd());
    if (child != nullptr)
        child->Text()->SetText(AText);
    return child;
}

TZXTreeNode* TZXTreeNode::FindTreeNode(const QString& APath) const
{
    QString first;
    QString rest;
    TZXRoutine::SSplitStr(APath, first, rest, u'\\');
    for (int i = 0; i < FTreeNodes->Count(); ++i) {
        TZXTreeNode* child = ChildNode(i);
        if (child == nullptr || !equalsIgnoringAsciiCase(child->Text()->Text(), first))
            continue;
        return rest.isEmpty() ? child : child->FindTreeNode(rest);
    }
    return nullptr;
}

TZXTreeNode* TZXTreeNode::GetChild(int ANodeID) const
{
    for (int i = 0; i < FTreeNodes->Count(); ++i) {
        TZXTreeNode* child = ChildNode(i);
        if (child != nullptr && !child->NodeID()->IsNull() && child->NodeID()->Number() == ANodeID)
            return child;
    }
    return nullptr;
}

bool TZXTreeNode::ExistHigherTreeNode(const QString& ANodeID) const
{
    for (const TZXTreeNode* node = this; node != nullptr; node = node->ParentNode()) {
        if (node->NodeID()->GetNumberText() == ANodeID)
            return true;
    }
    return false;
}

TZXTreeNode* TZXTreeNode::ParentNode() const
{
    const auto* list = dynamic_cast<const TZXList*>(Owner());
    return list != nullptr ? zx::zx_cast<TZXTreeNode>(list->Owner()) : nullptr;
}

void TZXTreeNode::MoveTo(int ANodeID)
{
    FParentNodeID->SetNumber(ANodeID);
    MoveInTree(ANodeID);
    UpdateNode();
}

void TZXTreeNode::MoveInTree(int ANodeID)
{
    const auto* control = zx::zx_cast<TZXTreeCtrl>(RootOwner());
    TZXTreeNode* root = control != nullptr ? control->RootNode() : nullptr;
    if (root == nullptr)
        return;
    const QString id = QString::number(ANodeID);
    TZXTreeNode* target = root->NodeID()->GetNumberText() == id ? root : TZXTreeCtrl::SearchTreeNode(root, id);
    if (target == nullptr)
        return;
    // Below itself the node would own the list that owns it: the subtree would
    // be lost to the tree and never freed.
    for (const TZXTreeNode* node = target; node != nullptr; node = node->ParentNode()) {
        if (node == this)
            return;
    }
    auto* list = dynamic_cast<::TZXList*>(Owner());
    const int index = list != nullptr ? list->IndexOf(this) : -1;
    if (index < 0 || !list->Owns(index))
        return;
    target->TreeNodes()->Add(list->Extract(index));
    SetOwner(target->TreeNodes());
}

void TZXTreeNode::PrepareLowerLevels()
{
    for (int i = 0; i < FTreeNodes->Count(); ++i) {
        if (TZXTreeNode* child = ChildNode(i))
            child->LoadChildNodeList();
    }
    FLowerLoaded->SetValue(true);
}

void TZXTreeNode::LoadChildNodeList()
{
    FTreeNodes->Clear();
}

int TZXTreeNode::GetNewNodeID()
{
    return -1;
}

void TZXTreeNode::InsertNode() {}
void TZXTreeNode::UpdateNode() {}
void TZXTreeNode::DeleteNode() {}

// TZXTreeCtrl

TZXTreeCtrl::TZXTreeCtrl(TObject* AOwner) : TZXBasic(AOwner) {}

TZXTreeCtrl::~TZXTreeCtrl() = default;

TZXTreeNode* TZXTreeCtrl::FindTreeNode(const QString& APath) const
{
    return FRootNode ? FRootNode->FindTreeNode(APath) : nullptr;
}

TZXTreeNode* TZXTreeCtrl::SearchTreeNode(const TZXTreeNode* ASearchRoot, const QString& ANodeID)
{
    if (ASearchRoot == nullptr)
        return nullptr;
    for (int i = 0; i < ASearchRoot->TreeNodes()->Count(); ++i) {
        TZXTreeNode* child = ASearchRoot->ChildNode(i);
        if (child == nullptr)
            continue;
        if (child->NodeID()->GetNumberText() == ANodeID)
            return child;
        if (TZXTreeNode* found = SearchTreeNode(child, ANodeID))
            return found;
    }
    return nullptr;
}

bool TZXTreeCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    if (FRootNode)
        FRootNode->OpenKeyAssign(ZXOpenKey());
    return true;
}

} // namespace updater
