#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

namespace db {

// The texts of dates and numbers as the system reads them from the database.

// "yyyy/mm/dd" when the time of day is 0, else "yyyy/mm/dd hh:nn:ss".
QString dateTimeText(rtl::TDateTime value);

// Reads "yyyy/mm/dd", "yyyy/mm/dd hh:nn" or "yyyy/mm/dd hh:nn:ss" (also with
// "-" between the date parts); nothing when the text is not such a date.
std::optional<rtl::TDateTime> parseDateTimeText(const QString& text);

// A float in its general form with at most 15 significant digits and no
// trailing zeros: 2 -> "2", 0.1 + 0.2 -> "0.3", 1e20 -> "1E20".
QString floatText(double value);

} // namespace db
