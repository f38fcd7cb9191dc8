#include "modules/care/carerecords/GraphDateEdit.h"

#include "framework/core/ZXDateTypes.h"
#include "platform/rtl/DateTime.h"

TGraphDateEdit::TGraphDateEdit(QWidget* AParent)
    : TZXDateEdit(AParent)
{
    SetZXObject(nullptr);
    // Always a date: the screen's period needs one.
    SetZXCheckVisible(false);
    SetZXDateInputType(ditOriginal);
    SetZXDateFormat(QStringLiteral("ge\"年\"m\"月\"d\"日\""));
    SetZXChangingSave(true);
    setDate(QDate::currentDate());
    OnZXChange = [this](TZXCustomEdit*, TZXObject*) { emit dateChanged(date()); };
}

QDate TGraphDateEdit::date() const
{
    return WorkDate().IsNull() ? QDate() : rtl::toQDate(WorkDate().Date());
}

void TGraphDateEdit::setDate(const QDate& ADate)
{
    if (ADate == date())
        return;
    Date()->SetDate(rtl::fromQDate(ADate));
    ZXLoadFromClass();
    emit dateChanged(ADate);
}
