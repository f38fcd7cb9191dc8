#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/transfer/ZUKofuri.h"

TfrmZXMain1::TfrmZXMain1(QWidget* AParent) : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmZXMain1"));
}

TfrmZXMain1::~TfrmZXMain1() = default;

TZUKofuriView* TfrmZXMain1::View() const
{
    return dynamic_cast<TZUKofuriView*>(ZXTarget);
}
