// The date edits: dates typed as era dates across every era's first and last day,
// picked from the calendar pop-up, moved by the change buttons, ranges in the wrong
// order refused, and the end-of-month menu.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/tests/EditTestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the date edits through their own calls and child widgets, then compares the bound value
// object, the texts shown and the messages the test host recorded. The usual path is to bind a
// value with SetZXObject, fill the controls with ZXLoadFromClass, change them, and write back with
// ZXSaveToClass before reading the value. Era tests share a fixture that fills the era master
// first. Tests that make their own host declare it before values and edits, so it is destroyed
// after them. Parameterized cases are plain structs that carry the expected QDate.
rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::fromQDate(QDate(y, m, d));
}

// A host whose era master holds the system's eras.
class EraHost : public ::testing::Test {
protected:
    // The host member is already built when this body runs, so the master is filled before a test
    // body creates its first edit.
    EraHost()
    {
        edits_testing::createEraMaster(host);
    }
    testhost::TestHost host;
};

// Types the era date into the edit as a person does: the era chosen, then the texts.
void typeEraDate(TZXWarekiEdit& AEdit, const QString& AEra, const QString& AYear, const QString& AMonth,
                 const QString& ADay)
{
    // findText gives -1 for a name that is not in the list, and the combo box then has no entry
    // chosen. A missing era therefore shows up in the later expectations, not here.
    AEdit.Era()->setCurrentIndex(AEdit.Era()->findText(AEra));
    // setText replaces the whole text and raises textChanged but not textEdited, so these parts
    // are filled without key or input method events.
    AEdit.Year()->setText(AYear);
    AEdit.Month()->setText(AMonth);
    AEdit.Day()->setText(ADay);
}

// The name becomes the suffix of the generated test, so it must be unique and made of letters,
// digits or underscores. The era is held as UTF-8 bytes and needs QString::fromUtf8 before it is
// compared or looked up.
struct EraCase {
    const char* name;
    const char* era;
    int year, month, day;
    QDate date; // invalid: no such era date
};

// EraHost already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class EraDateTest : public EraHost, public ::testing::WithParamInterface<EraCase> {};

// A case goes one of two ways: a real era date must come back unchanged after saving, clearing and
// loading, and an impossible one must end as a null value and a refused check.
TEST_P(EraDateTest, TypedEraDateSavesItsDayAndShowsAgain)
{
    const EraCase& c = GetParam();
    TZXDate value;
    TZXWarekiEdit edit;
    edit.SetZXCaption(QStringLiteral("認定日"));
    edit.SetZXObject(&value);
    typeEraDate(edit, QString::fromUtf8(c.era), QString::number(c.year), QString::number(c.month),
                QString::number(c.day));
    edit.ZXSaveToClass();
    // The save has already run here, so the null value shows that an impossible date is stored as
    // no date. The non-silent check then names the edit by its caption in the message.
    if (!c.date.isValid()) {
        EXPECT_TRUE(value.IsNull());
        EXPECT_FALSE(edit.CheckInvalid(false));
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'認定日' の入力値が不正です。"));
        return;
    }
    ASSERT_FALSE(value.IsNull());
    EXPECT_EQ(rtl::toQDate(value.Date()), c.date);
    EXPECT_TRUE(edit.CheckInvalid(false));

    // Emptying the parts first makes sure the texts compared below come from the load and are not
    // left over from the typing.
    edit.ClearParts();
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Era()->currentText(), QString::fromUtf8(c.era));
    EXPECT_EQ(edit.Year()->text(), QString::number(c.year));
    EXPECT_EQ(edit.Month()->text(), QString::number(c.month));
    EXPECT_EQ(edit.Day()->text(), QString::number(c.day));
}

// The boundaries meet without a gap: 大正15 ends on 24 December 1926 and 昭和1 starts on the 25th.
// Years count from one, so 昭和64 is 1925 + 64 = 1989. The last four cases carry an invalid QDate:
// three lie a day outside their era, such as 昭和64年1月8日, which already belongs to 平成, and one is a
// 30 February.
INSTANTIATE_TEST_SUITE_P(
    Eras, EraDateTest,
    ::testing::Values(EraCase{"MeijiFirst", "明治", 1, 1, 1, QDate(1868, 1, 1)},
                      EraCase{"MeijiLast", "明治", 45, 7, 29, QDate(1912, 7, 29)},
                      EraCase{"TaishoFirst", "大正", 1, 7, 30, QDate(1912, 7, 30)},
                      EraCase{"TaishoLast", "大正", 15, 12, 24, QDate(1926, 12, 24)},
                      EraCase{"ShowaFirst", "昭和", 1, 12, 25, QDate(1926, 12, 25)},
                      EraCase{"ShowaLast", "昭和", 64, 1, 7, QDate(1989, 1, 7)},
                      EraCase{"HeiseiFirst", "平成", 1, 1, 8, QDate(1989, 1, 8)},
                      EraCase{"HeiseiLast", "平成", 31, 4, 30, QDate(2019, 4, 30)},
                      EraCase{"ReiwaFirst", "令和", 1, 5, 1, QDate(2019, 5, 1)},
                      EraCase{"ShowaAfterItsLastDay", "昭和", 64, 1, 8, QDate()},
                      EraCase{"HeiseiAfterItsLastDay", "平成", 31, 5, 1, QDate()},
                      EraCase{"TaishoBeforeItsFirstDay", "大正", 1, 7, 29, QDate()},
                      EraCase{"NoSuchDay", "令和", 5, 2, 30, QDate()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EraHost, EraListStartsWithAnEmptyEntryThatCountsAsNoEra)
{
    TZXWarekiEdit edit;
    // More than five entries leaves room for the blank one and the five eras from 明治 to 令和.
    ASSERT_GT(edit.Era()->count(), 5);
    EXPECT_EQ(edit.Era()->itemText(0), QString());
    EXPECT_EQ(edit.Era()->itemText(1), QStringLiteral("令和"));
    edit.SetZXCaption(QStringLiteral("開始日"));
    TZXDate value;
    value.SetDate(ymd(2024, 4, 1));
    // The value is bound but not loaded, so the era stays on its blank entry and does not become
    // 令和 from the stored date.
    edit.SetZXObject(&value);
    // Only the year: the era is reported missing first, and nothing is stored.
    edit.Year()->setText(QStringLiteral("6"));
    EXPECT_FALSE(edit.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'開始日（元号）' の選択は必須です。"));
    // The value held 1 April 2024 until now, so a null result shows that saving incomplete parts
    // removes the old date and does not keep it.
    edit.ZXSaveToClass();
    EXPECT_TRUE(value.IsNull());
}

// A leap day typed with the input method left on, as full-width digits.
TEST_F(EraHost, FullWidthDigitsTypedIntoTheEraPartsMakeTheDate)
{
    TZXWarekiEdit edit;
    TZXDate value;
    edit.SetZXObject(&value);
    edit.show();
    edit.Era()->setCurrentIndex(edit.Era()->findText(QStringLiteral("令和")));
    for (const auto& [part, typed] : {std::pair{edit.Year(), QStringLiteral("６")}, std::pair{edit.Month(), QStringLiteral("２")},
                                      std::pair{edit.Day(), QStringLiteral("２９")}}) {
        // A commit string is how an input method hands over finished text, so this takes the
        // edit's input path, which setText would bypass.
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(part, &commit);
    }
    // The part itself must hold half-width digits, not just the saved date. 令和6 is 2018 + 6 =
    // 2024, a leap year, so the 29th exists.
    EXPECT_EQ(edit.Day()->text(), QStringLiteral("29"));
    edit.ZXSaveToClass();
    ASSERT_FALSE(value.IsNull());
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 2, 29));
}

TEST_F(EraHost, EraRangeInTheWrongOrderIsRefusedAndAnOpenEndPasses)
{
    TZXDateRange range;
    TZXWarekiRangeEdit edit;
    edit.SetZXCaption(QStringLiteral("有効期間"));
    edit.SetZXObject(&range);
    typeEraDate(*edit.FromEdit(), QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"),
                QStringLiteral("1"));
    // Only the from side is filled, so there is no pair of dates to compare and the range passes.
    // No ZXSaveToClass precedes the check, which has to take in the typed parts without it.
    EXPECT_TRUE(edit.CheckInvalid(false));
    typeEraDate(*edit.ToEdit(), QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("3"),
                QStringLiteral("31"));
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("'有効期間' の終了年月日が\r\n開始年月日より以前に設定されています。"));
    // Both sides now name the same day. Equal ends are in order, so only a to date strictly before
    // the from date is refused.
    typeEraDate(*edit.ToEdit(), QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"),
                QStringLiteral("1"));
    EXPECT_TRUE(edit.CheckInvalid(false));
}

TEST_F(EraHost, ClearingAsksFirst)
{
    TZXDate value;
    value.SetDate(ymd(2024, 4, 1));
    TZXWarekiEdit edit;
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    // The answer is queued beforehand because ClearClick asks its question while it runs. After No
    // the loaded year 6 must still be there.
    host.messages().queueAnswer(ui::MessageAnswer::No);
    edit.ClearClick();
    EXPECT_EQ(edit.Year()->text(), QStringLiteral("6"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    edit.ClearClick();
    EXPECT_EQ(edit.Year()->text(), QString());
    // Clearing puts the era back on the blank entry 0, which counts as no era, rather than leaving
    // the combo box without a selection.
    EXPECT_EQ(edit.Era()->currentIndex(), 0);
}

TEST_F(EraHost, CalendarButtonPicksADateIntoTheEraParts)
{
    TZXDate value;
    TZXWarekiEdit edit;
    edit.SetZXObject(&value);
    edit.CalendarButton()->click();
    ASSERT_NE(edit.Calendar(), nullptr);
    ASSERT_TRUE(edit.Calendar()->IsShown());
    // Emitting the signal stands in for a click on a day. This is the last day of 昭和, so the pick
    // also tests the era chosen at a boundary.
    emit edit.Calendar()->Calendar()->clicked(QDate(1989, 1, 7));
    EXPECT_FALSE(edit.Calendar()->IsShown());
    EXPECT_EQ(edit.Era()->currentText(), QStringLiteral("昭和"));
    EXPECT_EQ(edit.Year()->text(), QStringLiteral("64"));
    edit.ZXSaveToClass();
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(1989, 1, 7));
}

TEST_F(EraHost, ToSideOfAnEraRangeOffersTheEndOfMonthMenu)
{
    TZXDateRange range;
    TZXWarekiRangeEdit edit;
    edit.SetZXObject(&range);
    // Without a from date the button opens the calendar.
    edit.ToEdit()->CalendarButton()->click();
    ASSERT_NE(edit.ToEdit()->Calendar(), nullptr);
    EXPECT_TRUE(edit.ToEdit()->Calendar()->IsShown());
    edit.ToEdit()->Calendar()->Calendar()->hide();

    typeEraDate(*edit.FromEdit(), QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"),
                QStringLiteral("1"));
    // The same button as before now leads to the menu, because the from side holds a date to count
    // from.
    edit.ToEdit()->CalendarButton()->click();
    QMenu* menu = edit.ToEdit()->MonthEndMenu();
    ASSERT_NE(menu, nullptr);
    // From the 1st: no entry for 0 months; 12 months end on 31 March of the next year.
    QAction* twelve = nullptr;
    // The entry is looked up by the month count in its data, since its position shifts with the
    // from date: a start on the 1st has no entry for 0 months.
    for (QAction* action : menu->actions())
        if (action->data().toInt() == 12)
            twelve = action;
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->text(), QStringLiteral("令和7年3月31日（12ヶ月後の月末日）"));
    // Choosing the entry must fill the era parts as well, so that the save and the era shown agree
    // on the new date.
    twelve->trigger();
    edit.ZXSaveToClass();
    EXPECT_EQ(rtl::toQDate(range.ToDate()->Date()), QDate(2025, 3, 31));
    EXPECT_EQ(edit.ToEdit()->Era()->currentText(), QStringLiteral("令和"));
}

// The targets pair a month count with its month end, in the order in which they are to be offered.
struct MonthEndCase {
    const char* name;
    QDate from;
    std::vector<std::pair<int, QDate>> targets;
};

class MonthEndTest : public ::testing::TestWithParam<MonthEndCase> {};

TEST_P(MonthEndTest, TargetsAreMonthEndsCountedFromTheFromDate)
{
    std::vector<std::pair<int, QDate>> got;
    for (const auto& [months, target] : MonthEndTargets(rtl::fromQDate(GetParam().from)))
        got.emplace_back(months, rtl::toQDate(target));
    // Comparing whole vectors checks order and number too, so an extra entry for 0 months would
    // fail the case that starts on the 1st.
    EXPECT_EQ(got, GetParam().targets);
}

// From the 15th, n months lead to the last day of the month n later: 3 months from April give 31
// July. From the 1st, a full month already ends on the day before the next 1st, so 1 month gives
// 30 April and 3 give 30 June. Zero months would end on 31 March, before the start, and is left
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthEndTest,
    ::testing::Values(
        MonthEndCase{"MidMonth",
                     QDate(2024, 4, 15),
                     {{0, QDate(2024, 4, 30)},
                      {1, QDate(2024, 5, 31)},
                      {3, QDate(2024, 7, 31)},
                      {6, QDate(2024, 10, 31)},
                      {12, QDate(2025, 4, 30)},
                      {18, QDate(2025, 10, 31)},
                      {24, QDate(2026, 4, 30)},
                      {36, QDate(2027, 4, 30)}}},
        MonthEndCase{"FirstOfMonth",
                     QDate(2024, 4, 1),
                     {{1, QDate(2024, 4, 30)},
                      {3, QDate(2024, 6, 30)},
                      {6, QDate(2024, 9, 30)},
                      {12, QDate(2025, 3, 31)},
                      {18, QDate(2025, 9, 30)},
                      {24, QDate(2026, 3, 31)},
                      {36, QDate(2027, 3, 31)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The month count is printed as passed in and the era year comes from the date: 2024 - 2018 = 6.
TEST(MonthEndMenuTest, CaptionNamesTheEraDateAndTheMonths)
{
    testhost::TestHost host;
    EXPECT_EQ(MonthEndCaption(3, ymd(2024, 7, 31)), QStringLiteral("令和6年7月31日（3ヶ月後の月末日）"));
}

// Ticking the check box of a record without a date gives today, not the date of the
// record shown before it.
TEST(DateEditTest, TickingANullDateStartsFromTodayNotFromThePreviousRecord)
{
    testhost::TestHost host;
    TZXDate first;
    first.SetDate(ymd(2020, 1, 15));
    TZXDate second;
    TZXDateEdit edit;
    edit.SetZXObject(&first);
    edit.ZXLoadFromClass();
    // The same edit is bound to a second record while its picker may still hold 15 January 2020,
    // which is the date that must not leak into the new record.
    edit.SetZXObject(&second);
    edit.ZXLoadFromClass();
    edit.show();
    QTest::mouseClick(edit.CheckBox(), Qt::LeftButton);
    ASSERT_TRUE(edit.CheckBox()->isChecked());
    edit.ZXSaveToClass();
    ASSERT_FALSE(second.IsNull());
    EXPECT_EQ(rtl::toQDate(second.Date()), rtl::toQDate(rtl::today()));
}

// A day typed into the picker is saved also when the save comes before the person
// leaves the picker.
TEST(DateEditTest, ADayTypedIntoThePickerIsSavedBeforeThePickerIsLeft)
{
    testhost::TestHost host;
    TZXDate value;
    value.SetDate(ymd(2020, 1, 15));
    TZXDateEdit edit;
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.Picker()->setFocus();
    // With the day section selected, the typed 3 replaces the 15 and is not added to it.
    edit.Picker()->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(edit.Picker(), QStringLiteral("3"));
    // Guards the premise of the test: one digit stands in a two-digit section, so the entry is
    // still unfinished when the save arrives.
    ASSERT_EQ(edit.Picker()->text(), QStringLiteral("2020/01/3"));
    edit.ZXSaveToClass();
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2020, 1, 3));
}

TEST(DateEditTest, WithoutCheckBoxANullDateShowsAndStoresToday)
{
    testhost::TestHost host;
    TZXDate value;
    TZXDateEdit edit;
    edit.SetZXCheckVisible(false);
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Picker()->date(), QDate::currentDate());
    // With the check box hidden the edit cannot express an empty date, so loading and saving a
    // null value without touching anything turns it into today.
    edit.ZXSaveToClass();
    ASSERT_FALSE(value.IsNull());
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate::currentDate());
}

TEST(DateEditTest, UntickedCheckBoxStoresNoDate)
{
    testhost::TestHost host;
    TZXDate value;
    value.SetDate(ymd(2024, 5, 10));
    TZXDateEdit edit;
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    EXPECT_TRUE(edit.CheckBox()->isChecked());
    edit.CheckBox()->click();
    EXPECT_FALSE(edit.Picker()->isEnabled());
    // The save goes by the check box: the earlier 10 May 2024 is replaced by null, although the
    // picker was not given another date.
    edit.ZXSaveToClass();
    EXPECT_TRUE(value.IsNull());
}

// The flag chooses months when true and days when false, and the step is signed, so -1 moves back.
struct ButtonCase {
    const char* name;
    QDate from;
    bool month;
    int step;
    QDate to;
};

class ChangeButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ChangeButtonTest, ButtonsMoveTheDate)
{
    testhost::TestHost host;
    // Value and edit are made anew in each pass, so the second input type starts from the same
    // date as the first.
    for (const TZXDateInputType type : {ditWindows, ditOriginal}) {
        TZXDate value;
        value.SetDate(rtl::fromQDate(GetParam().from));
        TZXDateEdit edit;
        edit.SetZXDateInputType(type);
        edit.SetZXBtnVisible(true);
        // This stays on months for the day cases as well, because the unit of a move comes from
        // the first argument of ChangeButtonClick.
        edit.SetZXDateChangeBtnType(dcbMonth);
        edit.SetZXObject(&value);
        edit.ZXLoadFromClass();
        edit.ChangeButtonClick(GetParam().month, GetParam().step);
        edit.ZXSaveToClass();
        EXPECT_EQ(rtl::toQDate(value.Date()), GetParam().to) << "input type " << int(type);
    }
}

// A month step keeps the day where it can and otherwise falls back to the last day of the month:
// 31 January gives 29 February in 2024 and 28 February in 2023. Day steps carry over month and
// year ends.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeButtonTest,
                         ::testing::Values(ButtonCase{"NextMonthFromJan31", QDate(2024, 1, 31), true, 1, QDate(2024, 2, 29)},
                                           ButtonCase{"NextMonthCommonYear", QDate(2023, 1, 31), true, 1, QDate(2023, 2, 28)},
                                           ButtonCase{"PreviousMonth", QDate(2024, 3, 31), true, -1, QDate(2024, 2, 29)},
                                           ButtonCase{"NextDayOverYearEnd", QDate(2024, 12, 31), false, 1, QDate(2025, 1, 1)},
                                           ButtonCase{"PreviousDay", QDate(2024, 3, 1), false, -1, QDate(2024, 2, 29)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateEditTest, ACalendarChoiceIsWhatEitherInputTypeSaves)
{
    testhost::TestHost host;
    for (const TZXDateInputType type : {ditWindows, ditOriginal}) {
        TZXDate value;
        // Starting from an explicit null means that the tick seen after CalendarSelect can only
        // come from the choice itself.
        value.SetIsNull(true);
        TZXDateEdit edit;
        edit.SetZXDateInputType(type);
        edit.SetZXObject(&value);
        edit.ZXLoadFromClass();
        edit.CalendarSelect(ymd(2026, 2, 18));
        EXPECT_TRUE(edit.CheckBox()->isChecked()) << "input type " << int(type);
        edit.ZXSaveToClass();
        ASSERT_FALSE(value.IsNull()) << "input type " << int(type);
        EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2026, 2, 18)) << "input type " << int(type);
    }
}

TEST(DateEditTest, CalendarPopUpPicksTheDate)
{
    testhost::TestHost host;
    TZXDate value;
    value.SetDate(ymd(2024, 4, 15));
    TZXDateEdit edit;
    edit.SetZXDateInputType(ditOriginal);
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    // This input type shows the era shortened to one character, 令6年, while the month-end menu
    // writes it out as 令和6年.
    EXPECT_EQ(edit.DateText()->text(), QStringLiteral("令6年4月15日"));
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    edit.ShowCalendar(true);
    ASSERT_NE(edit.Calendar(), nullptr);
    ASSERT_TRUE(edit.Calendar()->IsShown());
    // The pop-up opens on the date the edit holds, not on today.
    EXPECT_EQ(edit.Calendar()->Calendar()->selectedDate(), QDate(2024, 4, 15));
    emit edit.Calendar()->Calendar()->clicked(QDate(2024, 6, 3));
    // One pick counts as one change, so setting the date and closing the pop-up must not each
    // report it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.DateText()->text(), QStringLiteral("令6年6月3日"));
    edit.ZXSaveToClass();
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 6, 3));
}

TEST(DateEditTest, TheCaptionLinkSavesAndReportsTheValue)
{
    testhost::TestHost host;
    TZXDate value;
    value.SetDate(ymd(2024, 4, 1));
    TZXDateEdit edit;
    edit.SetZXCaption(QStringLiteral("基準日"));
    edit.SetZXObject(&value);
    edit.ZXLoadFromClass();
    edit.SetZXLabelClick(true);
    EXPECT_TRUE(edit.CaptionLabel()->font().underline());
    TZXFieldType* reported = nullptr;
    edit.OnZXLabelClick = [&reported](TZXCustomEdit*, TZXFieldType* value) { reported = value; };
    // With its signals blocked, the picker changes without the edit hearing of it. The new date
    // can then reach the value only through the save that the caption click makes.
    edit.Picker()->blockSignals(true);
    edit.Picker()->setDate(QDate(2024, 9, 9));
    edit.Picker()->blockSignals(false);
    // The release is sent on its own, without a press before it, so the caption has to act on the
    // release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(edit.CaptionLabel(), &release);
    // The handler receives the bound object itself, not a copy, which is why addresses are
    // compared.
    EXPECT_EQ(reported, &value);
    // The input was saved before the event.
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 9, 9));
}

TEST(DateRangeEditTest, ToBeforeFromIsRefusedAndAnOpenSidePasses)
{
    testhost::TestHost host;
    TZXDateRange range;
    range.FrDate()->SetDate(ymd(2024, 4, 1));
    range.ToDate()->SetDate(ymd(2024, 3, 31));
    TZXDateRangeEdit edit;
    edit.SetZXCaption(QStringLiteral("期間"));
    // Both sides get a check box, which the test needs later to open the to side by unticking it.
    edit.SetZXCheckVisibles(cvBoth);
    edit.SetZXObject(&range);
    edit.ZXLoadFromClass();
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("'期間' の終了年月日が\r\n開始年月日より以前に設定されています。"));
    // The silent check fails as well, without a message.
    const auto shown = host.messages().messages().size();
    EXPECT_FALSE(edit.CheckInvalid(true));
    EXPECT_EQ(host.messages().messages().size(), shown);
    edit.ToEdit()->CheckBox()->click();
    EXPECT_TRUE(edit.CheckInvalid(false));
    // The test made no save of its own, so the null to date shows that the unticked box has
    // reached the range by the time the check returns.
    EXPECT_TRUE(range.ToDate()->IsNull());
}

TEST(DateRangeEditTest, ToSideOffersTheEndOfMonthMenu)
{
    testhost::TestHost host;
    TZXDateRange range;
    // A start in the middle of the month gives the full list of eight month ends, including the
    // one for 0 months.
    range.FrDate()->SetDate(ymd(2024, 4, 15));
    range.ToDate()->SetDate(ymd(2024, 4, 20));
    TZXDateRangeEdit edit;
    edit.SetZXDateInputType(ditOriginal);
    edit.SetZXObject(&range);
    edit.ZXLoadFromClass();
    int changes = 0;
    // The range passes on the change with its inner to edit as the sender, so a handler can tell
    // from the object name which side moved.
    edit.OnZXChange = [&changes](TZXCustomEdit* sender, TZXObject*) {
        ++changes;
        EXPECT_EQ(sender->objectName(), QStringLiteral("edtTo"));
    };
    // Because the from date is set, this call brings up the month-end menu. The calendar remains
    // available as the menu's first entry.
    edit.ToEdit()->ShowCalendar(true);
    QMenu* menu = edit.ToEdit()->MonthEndMenu();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    // Eight of the ten actions are month ends and the first opens the calendar. The month counts
    // run 0, 1, 3 and so on from position 2, which puts 3 months at position 4.
    ASSERT_EQ(captions.size(), 10);
    EXPECT_EQ(captions[0], QStringLiteral("カレンダー表示"));
    EXPECT_EQ(captions[4], QStringLiteral("令和6年7月31日（3ヶ月後の月末日）"));
    menu->actions()[4]->trigger();
    EXPECT_EQ(changes, 1);
    edit.ZXSaveToClass();
    EXPECT_EQ(rtl::toQDate(range.ToDate()->Date()), QDate(2024, 7, 31));
    // Saving the range writes both sides, so the from date is checked to have stayed as it was.
    EXPECT_EQ(rtl::toQDate(range.FrDate()->Date()), QDate(2024, 4, 15));
}

} // namespace
