/*
 * Lets the user choose a day, a month or a range and turns the choice into either a target date or
 * a date range for reading case records. The combo's item data carries the code that decides which
 * edit is visible, which value applyCasePeriod uses and whether the attendee box is offered.
 * Period() takes a snapshot of the controls. User changes reach the owner through OnChange, while
 * SetDay and SetUnyoTypeID stay silent.
 */
#include "modules/care/carerecords/CasePeriod.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

void carerecords::applyCasePeriod(const TCasePeriod& APeriod, TZXDate& ATaisyoDate, TZXDateRange& ATaisyoDateRange)
{
    // Both targets are emptied before one is set, so a switch from a month to a day leaves no old
    // range beside the new date.
    ATaisyoDate.Clear();
    ATaisyoDateRange.Clear();
    if (APeriod.Code == QLatin1String("2")) {
        ATaisyoDateRange.FrDate()->SetDate(ZXR().DGetFirstDate(APeriod.Month));
        ATaisyoDateRange.ToDate()->SetDate(ZXR().DGetLastDate(APeriod.Month));
    } else if (APeriod.Code == QLatin1String("3")) {
        ATaisyoDateRange.FrDate()->SetDate(APeriod.From);
        ATaisyoDateRange.ToDate()->SetDate(APeriod.To);
    } else {
        // Codes other than 2 and 3, an empty one included, are taken as a day.
        ATaisyoDate.SetDate(APeriod.Day);
    }
}

bool carerecords::offersSyussekisyaOnly(const QString& ACode, int AUnyoTypeID)
{
    return ACode == QLatin1String("1") && (AUnyoTypeID == 90 || AUnyoTypeID == 100);
}

bool carerecords::caseTargetsAllOfDay(const TCasePeriod& APeriod, int AUnyoTypeID)
{
    // Period() reports a hidden attendee box as unchecked, so the type test is what keeps days of
    // other types out here.
    return APeriod.SingleDay() && AUnyoTypeID == 90 && !APeriod.SyussekisyaOnly;
}

namespace {

QDateEdit* dateEdit(QWidget* AParent, const char* AName, const QString& AFormat, QDate ADate)
{
    auto* edit = new QDateEdit(ADate, AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(AFormat);
    return edit;
}

} // namespace

TCasePeriodPanel::TCasePeriodPanel(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("pnlCasePeriod"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cboSelDate = new QComboBox(this);
    cboSelDate->setObjectName(QStringLiteral("cboSelDate"));
    cboSelDate->addItem(QStringLiteral("日指定"), QStringLiteral("1"));
    cboSelDate->addItem(QStringLiteral("月指定"), QStringLiteral("2"));
    cboSelDate->addItem(QStringLiteral("期間指定"), QStringLiteral("3"));
    layout->addWidget(cboSelDate);

    const QDate today = QDate::currentDate();
    dtpDate = dateEdit(this, "dtpDate", QStringLiteral("yyyy年M月d日"), today);
    layout->addWidget(dtpDate);
    dtpMonth = dateEdit(this, "dtpMonth", QStringLiteral("yyyy年M月"), today);
    layout->addWidget(dtpMonth);
    dtpDateRange = new QWidget(this);
    dtpDateRange->setObjectName(QStringLiteral("dtpDateRange"));
    auto* range = new QHBoxLayout(dtpDateRange);
    range->setContentsMargins(0, 0, 0, 0);
    // addMonths stays inside the shorter month: on 31 March the range starts on the last day of
    // February.
    dtpDateRangeFrom = dateEdit(dtpDateRange, "dtpDateRangeFrom", QStringLiteral("yyyy/MM/dd"), today.addMonths(-1));
    dtpDateRangeTo = dateEdit(dtpDateRange, "dtpDateRangeTo", QStringLiteral("yyyy/MM/dd"), today);
    range->addWidget(dtpDateRangeFrom);
    range->addWidget(new QLabel(QStringLiteral("～"), dtpDateRange));
    range->addWidget(dtpDateRangeTo);
    layout->addWidget(dtpDateRange);
    chkSyussekisyaOnly = new QCheckBox(QStringLiteral("出席者のみ"), this);
    chkSyussekisyaOnly->setObjectName(QStringLiteral("chkSyussekisyaOnly"));
    layout->addWidget(chkSyussekisyaOnly);
    layout->addStretch(1);
    // Runs before the signals are connected, so setting up the panel does not call OnChange.
    ShowChosen();

    // The visible controls are settled first, so a Period() read inside OnChange already has the
    // attendee box of the new choice.
    connect(cboSelDate, &QComboBox::currentIndexChanged, this, [this] {
        ShowChosen();
        Changed();
    });
    for (QDateEdit* edit : {dtpDate, dtpMonth, dtpDateRangeFrom, dtpDateRangeTo})
        connect(edit, &QDateEdit::dateChanged, this, [this] { Changed(); });
    // setChecked does not emit clicked; with toggled, the setChecked in ShowChosen would announce
    // a change from SetUnyoTypeID.
    connect(chkSyussekisyaOnly, &QCheckBox::clicked, this, [this] { Changed(); });
}

carerecords::TCasePeriod TCasePeriodPanel::Period() const
{
    carerecords::TCasePeriod period;
    period.Code = cboSelDate->currentData().toString();
    period.Day = rtl::fromQDate(dtpDate->date());
    period.Month = rtl::fromQDate(dtpMonth->date());
    period.From = rtl::fromQDate(dtpDateRangeFrom->date());
    period.To = rtl::fromQDate(dtpDateRangeTo->date());
    // isHidden reflects the box's own setVisible call; isVisible would also be false while the
    // whole panel is not on screen, and the check would be lost.
    period.SyussekisyaOnly = !chkSyussekisyaOnly->isHidden() && chkSyussekisyaOnly->isChecked();
    return period;
}

void TCasePeriodPanel::SetDay(rtl::TDateTime ADay)
{
    const QSignalBlocker blocker(dtpDate);
    dtpDate->setDate(rtl::toQDate(ADay));
}

void TCasePeriodPanel::SetUnyoTypeID(int AUnyoTypeID)
{
    // Only a new type re-offers the box: a reload must keep the person's choice.
    if (AUnyoTypeID == FUnyoTypeID)
        return;
    FUnyoTypeID = AUnyoTypeID;
    ShowChosen();
}

void TCasePeriodPanel::ShowChosen()
{
    const QString code = cboSelDate->currentData().toString();
    dtpDate->setVisible(code == QLatin1String("1"));
    dtpMonth->setVisible(code == QLatin1String("2"));
    dtpDateRange->setVisible(code == QLatin1String("3"));
    const bool attendees = carerecords::offersSyussekisyaOnly(code, FUnyoTypeID);
    chkSyussekisyaOnly->setVisible(attendees);
    if (attendees)
        chkSyussekisyaOnly->setChecked(true);
}

void TCasePeriodPanel::Changed()
{
    // Calling an empty std::function throws, so a panel without a listener has to be allowed for.
    if (OnChange)
        OnChange();
}
