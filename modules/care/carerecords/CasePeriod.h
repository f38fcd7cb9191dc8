#pragma once

// The period of the care-record screen's case view: one day, one month or a chosen
// range, and the choice that offers them. The case records and their counts per
// resident are read for the period.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class TZXDate;
class TZXDateRange;

namespace carerecords {

struct TCasePeriod {
    // "1" one day, "2" the month, "3" a chosen range.
    QString Code = QStringLiteral("1");
    rtl::TDateTime Day = 0;
    // Any day of the month.
    rtl::TDateTime Month = 0;
    rtl::TDateTime From = 0;
    rtl::TDateTime To = 0;

    bool SingleDay() const { return Code == QLatin1String("1"); }
};

// One day sets the target date and empties the range; the month and a chosen range
// empty the date and set the range (the month from its first to its last day).
void applyCasePeriod(const TCasePeriod& APeriod, TZXDate& ATaisyoDate, TZXDateRange& ATaisyoDateRange);

} // namespace carerecords

// The choice "日指定", "月指定", "期間指定" with the day, the month or the range it shows.
// The range starts one month back from today and ends today; day and month are today.
class TCasePeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCasePeriodPanel(QWidget* AParent = nullptr);

    carerecords::TCasePeriod Period() const;
    // Shows the day without announcing a change.
    void SetDay(rtl::TDateTime ADay);

    // After the choice or its shown date changed.
    std::function<void()> OnChange;

    QComboBox* cboSelDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QDateEdit* dtpMonth = nullptr;
    QWidget* dtpDateRange = nullptr;
    QDateEdit* dtpDateRangeFrom = nullptr;
    QDateEdit* dtpDateRangeTo = nullptr;

private:
    void ShowChosen();
    void Changed();
};
