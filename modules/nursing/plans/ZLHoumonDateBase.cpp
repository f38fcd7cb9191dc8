/*
 * Keeps a visit day as a single date in its time pattern.
 */
#include "modules/nursing/plans/ZLHoumonDateBase.h"

ZX_REGISTER_CLASS(TZLHoumonDateBase, TZXTimeData)

TZLHoumonDateBase::TZLHoumonDateBase(TObject* AOwner) : TZXTimeData(AOwner)
{
    ZXTimePattern()->PatternKbn = 2;
}

TDateTime TZLHoumonDateBase::HoumonDate() const
{
    const TZXDate* date = ZXTimePattern()->GetDate();
    // 0 stands for no date; CalendarMonths skips such days.
    return date == nullptr || date->IsNull() ? 0 : date->Date();
}

void TZLHoumonDateBase::SetHoumonDate(TDateTime ADate)
{
    ZXTimePattern()->PatternKbn = 2;
    ZXTimePattern()->BaseDate()->SetDate(ADate);
}
