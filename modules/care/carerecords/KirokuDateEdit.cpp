/*
 * Keeps the display format of a date edit in step with its date: the era and its year are quoted
 * text, so month and day are the sections left to edit. A signalled change and SetDateSilently
 * both end in ApplyEraFormat, and stepBy works on the whole date.
 */
#include "modules/care/carerecords/KirokuDateEdit.h"

#include "platform/rtl/JapaneseEra.h"

#include <QSignalBlocker>

TZBKirokuDateEdit::TZBKirokuDateEdit(QWidget* AParent)
    : QDateEdit(AParent)
{
    setCalendarPopup(true);
    ApplyEraFormat();
    connect(this, &QDateEdit::dateChanged, this, [this] { ApplyEraFormat(); });
}

QString TZBKirokuDateEdit::eraFormat(const QDate& ADate)
{
    const std::optional<rtl::EraDate> era = rtl::toEraDate(ADate);
    // A date outside the known eras falls back to the western year.
    if (!era)
        return QStringLiteral("yyyy年MM月dd日");
    // The era part is quoted: it is text of the format, not a section to edit.
    return QStringLiteral("'%1%2年'MM月dd日").arg(era->era->name).arg(era->year, 2, 10, QLatin1Char('0'));
}

void TZBKirokuDateEdit::ApplyEraFormat()
{
    const QString format = eraFormat(date());
    if (format != displayFormat())
        setDisplayFormat(format);
}

void TZBKirokuDateEdit::SetDateSilently(const QDate& ADate)
{
    {
        const QSignalBlocker blocker(this);
        setDate(ADate);
    }
    // The blocker also silences the constructor's own connection, so the format has to be
    // refreshed by hand.
    ApplyEraFormat();
}

void TZBKirokuDateEdit::stepBy(int ASteps)
{
    const Section section = currentSection();
    QDate stepped;
    if (section == DaySection)
        stepped = date().addDays(ASteps);
    else if (section == MonthSection)
        stepped = date().addMonths(ASteps);
    else {
        QDateEdit::stepBy(ASteps);
        return;
    }
    // A step out of the range is dropped, not clamped to the limit.
    if (stepped < minimumDate() || stepped > maximumDate())
        return;
    setDate(stepped);
    // The new date may have brought a new format, so the stepped section is selected again.
    setCurrentSection(section);
}

QAbstractSpinBox::StepEnabled TZBKirokuDateEdit::stepEnabled() const
{
    if (currentSection() == DaySection || currentSection() == MonthSection)
        return StepUpEnabled | StepDownEnabled;
    return QDateEdit::stepEnabled();
}
