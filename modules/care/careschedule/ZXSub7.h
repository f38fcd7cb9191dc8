#pragma once

// "ケア記録項目選択": a modal tree of a business unit's record-item classifications,
// their items and (in the value modes) the items' choice values, from which one item or
// one value is chosen.
//
// Show parameter strings in: [0] operation group ID, [1] business unit ID, [2] the item
// to preselect, [3] the value to preselect, [4] a role code narrowing the items (each
// optional from [2] on). The show mode chooses what is picked: 0 an item, 1 a value of
// any item, 2 a value of a choice-list item. Result strings out: the item ID, and in the
// value modes also the value ID.

#include "framework/forms/reports/ZXTreeSub.h"

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TZBCKKomokuBunruiView;

class TfrmZXSub7 : public TfrmZXTreeSub {
    Q_OBJECT
public:
    // The show modes.
    enum TPickMode { pmItem = 0, pmValue = 1, pmListValue = 2 };
    // Tree levels.
    enum TNodeLevel { nlRoot = 0, nlBunrui = 1, nlKomoku = 2, nlValue = 3 };

    explicit TfrmZXSub7(QWidget* AParent = nullptr);
    ~TfrmZXSub7() override;

    QTreeWidget* trvCKKomokuList = nullptr;

    void ZXFormSetInitialize() override;
    void ZXFormSetLoadClassAfter() override;
    void ZXFormSetCheck(bool& AError, QString& AMessage) override;
    void ZXFormSetSaveClassAfter() override;

    // The node of an item (AValueID -1) or of one of its values; none when not shown.
    QTreeWidgetItem* FindNode(int ACKKomokuID, int AValueID = -1) const;
    // The texts of the shown nodes of a level, in tree order.
    QStringList NodeTexts(TNodeLevel ALevel) const;
    TZBCKKomokuBunruiView* BunruiView() const { return FView.get(); }

private:
    int Mode() const;
    void FillTree();

    std::unique_ptr<TZBCKKomokuBunruiView> FView;
};
