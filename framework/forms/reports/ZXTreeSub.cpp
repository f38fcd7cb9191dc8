/*
 * Builds the tree dialog's two panels and passes four events of the form set on to virtual
 * methods, which a derived dialog supplies. The lambdas capture this, so the form set must not
 * raise these events once the dialog is gone.
 */
#include "framework/forms/reports/ZXTreeSub.h"

#include "framework/core/ZXFormSet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmZXTreeSub::TfrmZXTreeSub(const QString& ATreeName, QWidget* AParent)
    : TfrmZXSub(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    auto* layout = new QVBoxLayout(shpInput);
    FTree = new QTreeWidget(shpInput);
    FTree->setObjectName(ATreeName);
    FTree->setHeaderHidden(true);
    layout->addWidget(FTree);
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    // The steps run later, on the finished dialog, so the derived ones are reached.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    // Both parameters are references, so the derived check's verdict and message reach the form
    // set.
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}
