#pragma once

// The period of the care-record screen's case view: one day, one month or a chosen
// range, and the choice that offers them. The case records and their counts per
// resident are read for the period.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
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
    // "出席者のみ": a day lists only the residents who attend it.
    bool SyussekisyaOnly = false;

    bool SingleDay() const { return Code == QLatin1String("1"); }
};

// Day services (operation types 90 and 100) can narrow a day to its attendees.
bool offersSyussekisyaOnly(const QString& ACode, int AUnyoTypeID);

// A day of type 90 lists everyone using the project unless only the attendees are
// asked for (type 100 always lists its attendees).
bool caseTargetsAllOfDay(const TCasePeriod& APeriod, int AUnyoTypeID);

// One day sets the target date and empties the range; the month and a chosen range
// empty the date and set the range (the month from its first to its last day).
void applyCasePeriod(const TCasePeriod& APeriod, TZXDate& ATaisyoDate, TZXDateRange& ATaisyoDateRange);

} // namespace carerecords

// The choice "日指定", "月指定", "期間指定" with the day, the month or the range it shows.
// The range starts one month back from today and ends today; day and month are today.
// "出席者のみ" is offered for a day of a day service, checked whenever it appears.
class TCasePeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCasePeriodPanel(QWidget* AParent = nullptr);

    carerecords::TCasePeriod Period() const;
    // Shows the day without announcing a change.
    void SetDay(rtl::TDateTime ADay);
    // The operation type of the chosen range, without announcing a change.
    void SetUnyoTypeID(int AUnyoTypeID);

    // After the choice or its shown date changed.
    std::function<void()> OnChange;

    QComboBox* cboSelDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QDateEdit* dtpMonth = nullptr;
    QWidget* dtpDateRange = nullptr;
    QDateEdit* dtpDateRangeFrom = nullptr;
    QDateEdit* dtpDateRangeTo = nullptr;
    QCheckBox* chkSyussekisyaOnly = nullptr;

private:
    void ShowChosen();
    void Changed();

    int FUnyoTypeID = 0;
};
