#include "modules/care/carerecords/RecordHistoryModuleForm.h"

#include "modules/care/carerecords/RecordHistoryForm.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include <QDate>
#include <QFrame>
#include <QVBoxLayout>

TfrmGraph::TfrmGraph(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("利用者記録経過"));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    new QVBoxLayout(shpInput);
}

TfrmGraph::~TfrmGraph() = default;

void TfrmGraph::doShow()
{
    TfrmZXSub::doShow();
    TFuncParam* context = gFuncParam;
    TZXUser* user = context != nullptr && context->clMenu != nullptr ? context->clMenu->User() : nullptr;
    if (FView != nullptr || user == nullptr || user->UserConfig() == nullptr)
        return;
    // The choices of items and period are the user's own, saved in a transaction of their own.
    FView = std::make_unique<TRecordHistoryView>(*user->UserConfig(), &TRecordHistoryView::SaveInOwnTransaction);
    shpInput->layout()->addWidget(FView.get());
}

void TfrmGraph::doActivate()
{
    TfrmZXSub::doActivate();
    TFuncParam* context = gFuncParam;
    if (FView == nullptr || context == nullptr || context->clMenu == nullptr || context->clMenu->User() == nullptr)
        return;
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    const int flag = ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
    FView->Activate(*context->clMenu->User()->TantoRangeList(), context->UnyoGroupCtrl(), strings, flag,
                    QDate::currentDate());
}
