/*
 * Lets the user pick one record item, or one of its values, from a tree and hands the chosen IDs
 * back through ZXShowParam. ZXFormSetInitialize reads the parameter strings, loads the view and
 * has FillTree build the nodes; ZXFormSetLoadClassAfter then moves to the entry to preselect, so
 * it needs the filled tree. Nodes carry their level and IDs as item data, and the search, the
 * check and the save read those instead of going back to the view. The show mode decides which
 * level counts as a choice, so the filling, the double click, the check and the save must agree on
 * it.
 */
#include "modules/care/careschedule/ZXSub7.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/ZXHanyoKomoku.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Keys of the item data on column 0, kept above Qt::UserRole so that they cannot collide with Qt's
// own roles.
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kKomokuRole = Qt::UserRole + 2;
constexpr int kValueRole = Qt::UserRole + 3;

// Empty or non-numeric text gives -1, which the callers take as "none": " 12 " yields 12, ""
// yields -1.
int intOf(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : -1;
}

QTreeWidgetItem* addNode(QTreeWidgetItem* AParent, const QString& AText, int ALevel, int AKomoku, int AValue)
{
    auto* node = new QTreeWidgetItem(AParent, QStringList{AText});
    node->setData(0, kLevelRole, ALevel);
    node->setData(0, kKomokuRole, AKomoku);
    node->setData(0, kValueRole, AValue);
    return node;
}

// No node counts as the root level, which neither mode accepts, so a missing selection fails the
// check like a wrong one.
int levelOf(const QTreeWidgetItem* ANode)
{
    return ANode != nullptr ? ANode->data(0, kLevelRole).toInt() : TfrmZXSub7::nlRoot;
}

} // namespace

TfrmZXSub7::TfrmZXSub7(QWidget* AParent)
    : TfrmZXTreeSub(QStringLiteral("trvCKKomokuList"), AParent)
    , FView(std::make_unique<TZBCKKomokuBunruiView>())
{
    setObjectName(QStringLiteral("frmZXSub7"));
    setCaption(QStringLiteral("ケア記録項目選択"));
    resize(380, 520);
    shpInput->setGeometry(8, 8, 364, 440);
    shpButtons->setGeometry(8, 458, 364, 52);
    trvCKKomokuList = Tree();
    // A double click saves only on a node that the mode lets the user choose; on the levels above
    // it nothing is saved.
    connect(trvCKKomokuList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* ANode) {
        if (ANode != nullptr && levelOf(ANode) == (Mode() == pmItem ? nlKomoku : nlValue))
            btnSaveClick();
    });
}

TfrmZXSub7::~TfrmZXSub7() = default;

int TfrmZXSub7::Mode() const
{
    return ZXShowParam != nullptr ? int(ZXShowParam->ShowMode) : int(pmItem);
}

void TfrmZXSub7::ZXFormSetInitialize()
{
    trvCKKomokuList->clear();
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    // Both IDs are required, because at(0) and at(1) below must exist; with fewer strings the tree
    // stays empty.
    if (strings.size() < 2)
        return;
    // value(4) is an empty string when the list is shorter, so a missing role code becomes -1 and
    // the key is set to null.
    const int role = intOf(strings.value(4));
    if (role >= 0)
        FView->CRoleID()->SetNumber(role);
    else
        FView->CRoleID()->SetIsNull(true);
    FView->CSort()->SetNumber(1);
    FView->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(intOf(strings.at(0)));
    FView->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(intOf(strings.at(1)));
    FView->LoadFromDB();
    FillTree();
}

void TfrmZXSub7::FillTree()
{
    trvCKKomokuList->clear();
    auto* root = new QTreeWidgetItem(trvCKKomokuList, QStringList{QStringLiteral("<記録項目>")});
    root->setData(0, kLevelRole, nlRoot);
    const int mode = Mode();
    for (int b = 0; b < FView->CKBunruiList()->Count(); ++b) {
        const TZBCKBunrui* bunrui = FView->CKBunrui(b);
        QTreeWidgetItem* bunruiNode = addNode(root, bunrui->CKBunruiName()->Text(), nlBunrui, -1, -1);
        for (int k = 0; k < bunrui->CKBunruiKomokuList()->Count(); ++k) {
            const TZBCKKomoku* komoku = bunrui->CKBunruiKomoku(k);
            const TZXHanyoKomoku* hanyo = komoku->HanyoKomoku();
            // The list-value mode offers only the items whose value is chosen from a list.
            if (mode == pmListValue && (hanyo == nullptr || !hanyo->IsListComponent()))
                continue;
            // Items with the flag set are still listed and can be chosen; the filled or open
            // square only shows the flag.
            const QString mark = komoku->NotDispFlg()->Value() ? QStringLiteral("■ ") : QStringLiteral("□ ");
            const int id = ZXNumberOrNone(komoku->CKKomokuID());
            QTreeWidgetItem* komokuNode =
                addNode(bunruiNode, mark + komoku->CKKomokuName()->Text(), nlKomoku, id, -1);
            // An item without a HanyoKomoku has no value nodes, so in pmValue it is shown but
            // cannot be saved.
            if (mode == pmItem || hanyo == nullptr)
                continue;
            for (int v = 0; v < hanyo->HanyoKomokuListNaiyoList()->Count(); ++v) {
                const TZXHanyoKomokuListNaiyo* value = hanyo->ListNaiyo(v);
                // The value node repeats its item's ID, so that the save can take both result
                // strings from the selected node alone.
                addNode(komokuNode, value->HanyoKomokuListName()->Text(), nlValue, id,
                        ZXNumberOrNone(value->HanyoKomokuListID()));
            }
        }
    }
    root->setExpanded(true);
}

void TfrmZXSub7::ZXFormSetLoadClassAfter()
{
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    const int komoku = intOf(strings.value(2));
    if (komoku < 0)
        return;
    const int value = strings.value(3).isEmpty() ? -1 : intOf(strings.value(3));
    QTreeWidgetItem* node = FindNode(komoku, value);
    // A value that is not in the tree falls back to its item: with item 5 and value 9, item 5 is
    // selected if it has no value 9. In the value modes the user must then still pick a value.
    if (node == nullptr && value >= 0)
        node = FindNode(komoku);
    if (node == nullptr)
        return;
    // FillTree expands the root only, so the levels above the preselected node are opened here.
    for (QTreeWidgetItem* parent = node->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    trvCKKomokuList->setCurrentItem(node);
}

QTreeWidgetItem* TfrmZXSub7::FindNode(int ACKKomokuID, int AValueID) const
{
    // The level has to match as well as the ID, since value nodes hold the item ID too. If an item
    // appears under several classifications, the first in tree order is returned.
    const int level = AValueID < 0 ? nlKomoku : nlValue;
    for (QTreeWidgetItemIterator it(trvCKKomokuList); *it != nullptr; ++it) {
        QTreeWidgetItem* node = *it;
        if (levelOf(node) == level && node->data(0, kKomokuRole).toInt() == ACKKomokuID &&
            (AValueID < 0 || node->data(0, kValueRole).toInt() == AValueID))
            return node;
    }
    return nullptr;
}

QStringList TfrmZXSub7::NodeTexts(TNodeLevel ALevel) const
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(trvCKKomokuList); *it != nullptr; ++it)
        if (levelOf(*it) == ALevel)
            texts << (*it)->text(0);
    return texts;
}

// Leaves AError untouched when the selection fits the mode; otherwise it sets the flag and the
// message and moves the focus to the tree.
void TfrmZXSub7::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    const int level = levelOf(trvCKKomokuList->currentItem());
    if (Mode() == pmItem) {
        if (level == nlKomoku)
            return;
        AMessage = QStringLiteral("記録項目を選択してください");
    } else {
        if (level == nlValue)
            return;
        AMessage = QStringLiteral("記録値を選択してください");
    }
    AError = true;
    trvCKKomokuList->setFocus();
}

void TfrmZXSub7::ZXFormSetSaveClassAfter()
{
    if (ZXShowParam == nullptr)
        return;
    // Needs a current node of the level that ZXFormSetCheck demands, for the IDs are read from it
    // directly.
    const QTreeWidgetItem* node = trvCKKomokuList->currentItem();
    QStringList result;
    result << QString::number(node->data(0, kKomokuRole).toInt());
    if (Mode() != pmItem)
        result << QString::number(node->data(0, kValueRole).toInt());
    ZXShowParam->ParamStrings2 = result;
}
