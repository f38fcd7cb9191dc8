#pragma once

// A sub dialog from which one node of a tree is picked and handed back: the tree, without
// a header, fills the input panel, the save and close buttons stand at the right end of
// the button panel, saving returns to the caller, and the form base's initialize, load,
// check and save steps run the dialog's own. The dialog sizes its panels and fills the
// tree itself.

#include "framework/forms/reports/ZXSub.h"

class QTreeWidget;

class TfrmZXTreeSub : public TfrmZXSub {
    Q_OBJECT
public:
    // The tree takes that object name.
    TfrmZXTreeSub(const QString& ATreeName, QWidget* AParent = nullptr);

    QTreeWidget* Tree() const { return FTree; }

    // Fills the tree from the show parameter.
    virtual void ZXFormSetInitialize() = 0;
    // Selects what the caller had chosen before.
    virtual void ZXFormSetLoadClassAfter() = 0;
    // The chosen node must be one that can be handed back.
    virtual void ZXFormSetCheck(bool& AError, QString& AMessage) = 0;
    // Hands the chosen node back.
    virtual void ZXFormSetSaveClassAfter() = 0;

private:
    QTreeWidget* FTree = nullptr;
};
