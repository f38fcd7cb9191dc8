// The record date shown in the era: the era and its year follow the date, also when a
// day is stepped across the change of era or a month across the new year.

#include "modules/care/carerecords/KirokuDateEdit.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(KirokuDateEdit, ShowsTheDateInItsEraAndFollowsASteppedDateIntoTheNextEraOrYear)
{
    const struct {
        QDate date;
        QDateTimeEdit::Section section;
        int steps;
        const char* shown;
    } cases[] = {
        {QDate(2024, 4, 1), QDateTimeEdit::DaySection, 0, "令和06年04月01日"},
        {QDate(2019, 4, 30), QDateTimeEdit::DaySection, 0, "平成31年04月30日"},
        {QDate(2019, 4, 30), QDateTimeEdit::DaySection, 1, "令和01年05月01日"},
        {QDate(2023, 12, 15), QDateTimeEdit::MonthSection, 1, "令和06年01月15日"},
        {QDate(2024, 1, 15), QDateTimeEdit::MonthSection, -1, "令和05年12月15日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TZBKirokuDateEdit edit;
        edit.setDate(c.date);
        if (c.steps != 0) {
            edit.setCurrentSection(c.section);
            edit.stepBy(c.steps);
        }
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
    }
}

// The screen sets the date without announcing it: the era still follows the date.
TEST(KirokuDateEdit, ADateSetSilentlyIsShownInItsOwnEra)
{
    TZBKirokuDateEdit edit;
    bool announced = false;
    QObject::connect(&edit, &QDateEdit::dateChanged, [&] { announced = true; });
    edit.SetDateSilently(QDate(2026, 12, 28));
    EXPECT_EQ(edit.text(), QStringLiteral("令和08年12月28日"));
    EXPECT_FALSE(announced);
}

} // namespace
