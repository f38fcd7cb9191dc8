/*
 * Drives the era-date picker through its public methods and checks the date, year list and era
 * labels it arrives at. The fixture sets up a host database with schema and seed data, builds the
 * picker on it and records what its change handler reports. Most tests show the picker for a date,
 * press something, and read the date back. The suite runs once for each engine in the list at the
 * end, and an engine that is not available skips its tests.
 */
#include "framework/forms/controls/ZXSelCalender.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/host/tests/TestHost.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Grab.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

namespace {

using rtl::encodeDate;

// The picker over the era table of a host database on each engine, shown for
// a date as the era-date edit shows it.
class SelCalenderTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        // The skip returns from SetUp at once and the test body does not run, so no test meets the
        // picker while it is still null.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // Schema and seed rows go in before the picker is made, because its era names and
        // boundaries come from these tables.
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("seed/BASIC"));
        picker = std::make_unique<TfrmSelCalender>();
        // DayClicked is read inside the handler because it is true while a pressed day is being
        // reported and false again once the press is over.
        picker->OnChange = [this](TObject* argument) {
            EXPECT_EQ(argument, nullptr);
            changes.push_back(picker->Date().Date());
            editText = picker->Date().GetDispValue();
            dayClicks.push_back(picker->DayClicked());
        };
    }

    void showFor(rtl::TDateTime date)
    {
        // Qt sends no show event to a widget that is already visible, so the picker is hidden
        // first. The new date is then set before it opens, as a caller would do it.
        picker->hide();
        picker->Date().SetDate(date);
        picker->show();
    }
    QDate date() { return rtl::toQDate(picker->Date().Date()); }
    void pressDay(int day)
    {
        const QPoint cell = picker->Calender().CellOfDay(day);
        picker->DayPress(cell.x(), cell.y());
    }

    // Declared before the picker, so it is destroyed after it and the database outlives its user.
    std::unique_ptr<testhost::TestHost> host;
    std::unique_ptr<TfrmSelCalender> picker;
    std::vector<rtl::TDateTime> changes;
    QString editText;
    std::vector<bool> dayClicks;
};

TEST_P(SelCalenderTest, OpensOnTheDatesYearMonthAndDay)
{
    showFor(encodeDate(2016, 1, 10));
    EXPECT_EQ(picker->Years(), (QStringList{"2018", "2017", "2016", "2015", "2014", "2013", "2012", "2011", "2010"}));
    EXPECT_EQ(picker->YearLines().at(2), QStringLiteral("平成28年 (2016)"));
    EXPECT_EQ(picker->SelectedYearLine(), 2);
    EXPECT_EQ(picker->MonthColor(1), QColor(0xFF, 0xC1, 0xE0));
    EXPECT_EQ(picker->MonthColor(2), QColor(Qt::white));
    EXPECT_EQ(picker->Calender().ZXSelMonth(), encodeDate(2016, 1, 1));
    EXPECT_EQ(picker->Calender().CurrentCell(), picker->Calender().CellOfDay(10));
    EXPECT_EQ(picker->EraNames(), (QStringList{"令和", "平成", "昭和", "大正", "明治"}));
    EXPECT_EQ(picker->OldestEraStart(), 18680101);
    EXPECT_TRUE(changes.empty()) << "showing reports nothing";

    const QImage picture = ui::grabImage(*picker);
    EXPECT_FALSE(picture.isNull());
    if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
        picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(QStringLiteral("selcalender.png")));
}

TEST_P(SelCalenderTest, YearsOfAnEraChangeAreLabelledWithTheNewEra)
{
    // A year in which the era changed carries the newer name throughout, although its first days
    // belong to the older one. The first year of an era reads 元年, not 01. BuildYears takes the
    // year for the top line.
    picker->BuildYears(2020);
    EXPECT_EQ(picker->YearLines().mid(0, 3),
              (QStringList{"令和02年 (2020)", "令和元年 (2019)", "平成30年 (2018)"}));
    picker->BuildYears(1990);
    EXPECT_EQ(picker->YearLines().mid(0, 3),
              (QStringList{"平成02年 (1990)", "平成元年 (1989)", "昭和63年 (1988)"}));
}

TEST_P(SelCalenderTest, DaysAtTheEraBoundariesArePickedAsTheyAre)
{
    struct Case {
        rtl::TDateTime shown;
        int day;
        const char* era;
    };
    // The shown day differs from the pressed one in each case, so the press has to change the
    // date. 7 January 1989 is the last day of Showa and 30 April 2019 the last of Heisei.
    const std::vector<Case> cases{
        {encodeDate(1989, 1, 20), 7, "昭和"},
        {encodeDate(1989, 1, 20), 8, "平成"},
        {encodeDate(2019, 4, 1), 30, "平成"},
        {encodeDate(2019, 5, 20), 1, "令和"},
    };
    for (const Case& c : cases) {
        changes.clear();
        dayClicks.clear();
        showFor(c.shown);
        pressDay(c.day);
        const QDate shown = rtl::toQDate(c.shown);
        // Stops here if nothing was reported, since front() on an empty vector is undefined.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes.front(), encodeDate(shown.year(), shown.month(), c.day));
        EXPECT_TRUE(editText.startsWith(QString::fromUtf8(c.era))) << editText.toStdString();
        EXPECT_EQ(dayClicks, std::vector<bool>{true});
        EXPECT_FALSE(picker->DayClicked());
    }
}

TEST_P(SelCalenderTest, DaysThatDoNotExistAreNeverPicked)
{
    showFor(encodeDate(2015, 3, 31));
    // A day beyond the month's end is pulled back to its last day: 31 March becomes 28 February in
    // 2015, while 30 February becomes the 29th in the leap year 2016. Day 0 is raised to 1.
    picker->MonthClick(2);
    EXPECT_EQ(date(), QDate(2015, 2, 28));
    picker->SetDateTo(2016, 2, 30);
    EXPECT_EQ(date(), QDate(2016, 2, 29));
    picker->SetDateTo(2019, 4, 31);
    EXPECT_EQ(date(), QDate(2019, 4, 30));
    picker->SetDateTo(1989, 1, 0);
    EXPECT_EQ(date(), QDate(1989, 1, 1));

    // A press outside the month changes nothing.
    changes.clear();
    // January 1989 is showing here, and this cell lies past its 31st day.
    picker->DayPress(6, 6);
    EXPECT_TRUE(changes.empty());
}

TEST_P(SelCalenderTest, TheYearPagesStopAtTheOldestEra)
{
    showFor(encodeDate(1880, 6, 15));
    EXPECT_EQ(picker->Years().first(), QStringLiteral("1882"));
    // One page down from 1882 to 1874 starts at 1873 and is cut off at 1868, so it has six lines
    // instead of nine. The date moves to the page's top year and keeps its month and day.
    picker->btnDownGengoClick();
    EXPECT_EQ(picker->Years(), (QStringList{"1873", "1872", "1871", "1870", "1869", "1868"}));
    EXPECT_EQ(date(), QDate(1873, 6, 15));
    picker->btnDownGengoClick();
    EXPECT_EQ(picker->Years().last(), QStringLiteral("1868")) << "no page below the oldest era";
    picker->btnUpGengoClick();
    EXPECT_EQ(picker->Years().first(), QStringLiteral("1882"));
    EXPECT_EQ(picker->SelectedYearLine(), picker->Years().size() - 1);
}

TEST_P(SelCalenderTest, TheEraSwitchStepsToTheEndOfTheOlderEra)
{
    // The switch goes to the day before the start of the era that holds 1 January of the shown
    // year. For 2021 that is Reiwa, begun on 1 May 2019, which gives 30 April 2019.
    showFor(encodeDate(2021, 7, 1));
    picker->btnGengoSWClick();
    EXPECT_EQ(date(), QDate(2019, 4, 30));
    showFor(encodeDate(1989, 6, 1));
    picker->btnGengoSWClick();
    EXPECT_EQ(date(), QDate(1926, 12, 24)) << "1 January 1989 is still Showa: its older era ends here";
    showFor(encodeDate(1900, 1, 1));
    picker->btnGengoSWClick();
    EXPECT_EQ(picker->Date().Date(), rtl::today()) << "from the oldest era back to today";
}

TEST_P(SelCalenderTest, LosingTheActivationHidesThePickerAndRaisesItsOwner)
{
    ui::Form owner;
    owner.show();
    picker->OwnerForm = &owner;
    showFor(encodeDate(2016, 1, 10));
    ASSERT_TRUE(picker->isVisible());
    // Called directly, so the test does not depend on the window system moving the activation.
    picker->FormDeactivate();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(owner.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Engines, SelCalenderTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
