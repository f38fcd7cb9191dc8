// The screens and lists the workflow screen opens.

#include "modules/billing/accounttransfer/KofuriForms.h"

#include "modules/billing/accounttransfer/KofuriGroupScreens.h"
#include "framework/forms/ZXShowParam.h"
#include "modules/billing/accounttransfer/KofuriInfoScreens.h"
#include "modules/billing/accounttransfer/KofuriMeisaiScreens.h"
#include "modules/billing/accounttransfer/TransferListReports.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/forms/reports/ZXPrinter.h"
#include "platform/ui/Form.h"

namespace accounttransfer {

TZXFormEntry KofuriGroupListForm()
{
    // The entry pairs the list screen with the view type it works on; TfrmZXMain7 casts its
    // ZXTarget back to TZUKofuriGroupView and shows an empty grid when it gets none.
    return ZXForm<TfrmZXMain7, TZUKofuriGroupView>();
}

int ShowKofuriMeisaiList(TZUKofuri& AKofuri, const QString& AMode)
{
    TfrmZXMain2 list(AKofuri, AMode);
    return list.showModal();
}

int ShowKofuriGroupList(TZUKofuriGroupView& AView, int AKofuriGroupNO)
{
    TfrmZXMain7 list;
    list.ZXTarget = &AView;
    // The group number travels as text; the list parses it on its first opening and selects the
    // matching row. The screen keeps only the address of param, so param has to live until
    // showModal returns.
    TZXShowParam param;
    param.ParamStrings << QString::number(AKofuriGroupNO);
    list.ZXShowParam = &param;
    return list.showModal();
}

int ShowKofuriInfo(TZUKofuriInfo& AInfo, int AMonth)
{
    TfrmZXMain6 list(AInfo, AMonth);
    return list.showModal();
}

void PreviewTransferList(TZXPrinter& APrinter, TZUKofuri& AKofuri, TransferList AList)
{
    if (AList == TransferList::BankTotals) {
        APrinter.RepPreview(&TfrmZXRepALGinkoItiran::staticMetaObject, &AKofuri);
        return;
    }
    // The lists read the variant from the module's printer.
    APrinter.RepKbn = AList == TransferList::Result ? 1 : 0;
    // A result list for format "4" is previewed with RepKbn 1 in the post-office layout; the same
    // list for format "6" takes the bank layout.
    const QString format = AKofuri.GetSakuseiKbn();
    const bool yubin =
        format == QLatin1String("2") || format == QLatin1String("4") || format == QLatin1String("5");
    APrinter.RepPreview(yubin ? &TfrmZXRepALYubin::staticMetaObject : &TfrmZXRepALGinko::staticMetaObject, &AKofuri);
}

} // namespace accounttransfer
