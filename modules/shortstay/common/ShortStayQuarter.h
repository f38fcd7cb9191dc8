#pragma once

// Small texts and numbers of a quarter the short-stay reports and the screen share.

#include "platform/rtl/DateTime.h"

#include <QString>

namespace shortstay {

// The month (1 to 12) of the date.
inline int monthOf(rtl::TDateTime ADate)
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(ADate, year, month, day);
    return month;
}

// The quarter 1 to 4 as one full-width digit; empty for another number.
inline QString quarterDigit(int AQuarter)
{
    return AQuarter >= 1 && AQuarter <= 4 ? QString(QChar(u'０' + AQuarter)) : QString();
}

} // namespace shortstay
