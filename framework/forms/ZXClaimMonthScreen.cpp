#include "framework/forms/ZXClaimMonthScreen.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <QComboBox>
#include <QTreeWidget>

void ZXSetupClaimMonthPicker(TZXSelMonth& picker)
{
    picker.SetZXInputType(irMonth);
    picker.SetZXFrMonth(-12);
    picker.SetZXToMonth(6);
    picker.ComboBox()->setMinimumWidth(170);
}

void ZXSelectAllRows(QTreeWidget& list, bool selected)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        list.topLevelItem(row)->setSelected(selected);
}

bool ZXOfficeListedForUser(const TFuncParam& context, const QString& officeCode)
{
    if (context.inSystemKind == 0)
        return true;
    const TZXUser* user = context.clMenu != nullptr ? context.clMenu->User() : nullptr;
    return user != nullptr && user->RangeJigyosyoList()->Strings().contains(officeCode);
}
