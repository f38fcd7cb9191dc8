#include "framework/forms/ZXClaimMonthScreen.h"

#include "framework/forms/edits/ZXSelMonth.h"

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
