#include "modules/care/carerecords/RecordHistoryModuleForm.h"

#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "platform/rtl/DateTime.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

TZXUser* hostUser()
{
    TFuncParam* context = gFuncParam;
    return context != nullptr && context->clMenu != nullptr ? context->clMenu->User() : nullptr;
}

// The show parameter's strings are to be applied ([6] "1").
bool stringsPending(const TZXShowParam* AParam)
{
    return AParam != nullptr && carerecords::readGraphShowParams(AParam->ParamStrings, AParam->ParamValue).apply;
}

} // namespace

TfrmGraph::TfrmGraph(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("利用者記録経過"));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    // The screen saves nothing of its target (the opener's records): no save, no question
    // on closing; the view's own close button closes it.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{});
    shpButtons->hide();
    btnSave->hide();
    btnClose->hide();
    new QVBoxLayout(shpInput);
}

void TfrmGraph::resizeEvent(QResizeEvent* AEvent)
{
    TfrmZXSub::resizeEvent(AEvent);
    shpInput->setGeometry(rect().adjusted(8, 8, -8, -8));
}

TfrmGraph::~TfrmGraph() = default;

void TfrmGraph::SetPrinter(TZXPrinter* APrinter)
{
    FPrinter = APrinter;
    if (FView != nullptr)
        FView->SetPrinter(APrinter);
}

void TfrmGraph::doShow()
{
    TfrmZXSub::doShow();
    TZXUser* user = hostUser();
    if (FView == nullptr) {
        if (user == nullptr || user->UserConfig() == nullptr)
            return;
        // The choices of items and period are the user's own, saved in a transaction of their own.
        FView = std::make_unique<TRecordHistoryView>(*user->UserConfig(), &TRecordHistoryView::SaveInOwnTransaction);
        FView->SetPrinter(FPrinter);
        shpInput->layout()->addWidget(FView.get());
        // Made while the form shows: shown with it at once, not at the next turn of the event loop,
        // and the form as large as the view asks.
        FView->show();
        resize(size().expandedTo(FView->sizeHint().grownBy(shpInput->layout()->contentsMargins()) + QSize(16, 16)));
    }
    // Every showing opens the view; the window's later activations are the view's own
    // (it reads the ranges again unless it is back from its own search or report).
    OpenView();
}

void TfrmGraph::ShowBeside(QWidget* AOpener)
{
    if (AOpener != nullptr && AOpener->window() != this) {
        winId();
        if (QWindow* opener = AOpener->window()->windowHandle(); opener != nullptr && windowHandle() != nullptr)
            windowHandle()->setTransientParent(opener);
    }
    const bool shown = isVisible();
    show();
    raise();
    activateWindow();
    // A form shown already gets no new showing: the strings handed over since are applied here.
    if (shown && stringsPending(ZXShowParam))
        OpenView();
}

void TfrmGraph::OpenView()
{
    TZXUser* user = hostUser();
    if (FView == nullptr || user == nullptr)
        return;
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    const int flag = ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
    FView->Activate(*user->TantoRangeList(), gFuncParam->UnyoGroupCtrl(), strings, flag, BaseDate());
    if (stringsPending(ZXShowParam))
        ZXShowParam->ParamStrings[6].clear();
}

QDate TfrmGraph::BaseDate() const
{
    const auto* records = zx::zx_cast<TZBCareKirokuView>(ZXTarget);
    if (records != nullptr && !records->CKirokuDate()->IsNull())
        return rtl::toQDate(records->CKirokuDate()->Date());
    return QDate::currentDate();
}
