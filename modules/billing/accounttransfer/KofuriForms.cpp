// The screens of the line list, the transfer lists and the settings come with their own
// sources; until they are part of the build nothing is shown.

#include "modules/billing/accounttransfer/KofuriForms.h"

#include "platform/ui/Form.h"

namespace accounttransfer {

TZXFormEntry KofuriGroupListForm()
{
    return TZXFormEntry{};
}

int ShowKofuriMeisaiList(TZUKofuri& /*AKofuri*/, const QString& /*AMode*/)
{
    return ui::mrCancel;
}

int ShowKofuriGroupList(TZUKofuriGroupView& /*AView*/, int /*AKofuriGroupNO*/)
{
    return ui::mrCancel;
}

int ShowKofuriInfo(TZUKofuriInfo& /*AInfo*/, int /*AMonth*/)
{
    return ui::mrCancel;
}

void PreviewTransferList(TZXPrinter& /*APrinter*/, TZUKofuri& /*AKofuri*/, TransferList /*AList*/) {}

} // namespace accounttransfer
