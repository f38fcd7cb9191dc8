// The month selector: its entries in the era calendar, the buttons, the checks before
// a change, the bounded variant and the fixed month.

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/ZXBase.h"
#include "framework/business/providers/ZBSyokuin.h"
#include "framework/forms/edits/ZXFixedMonthStores.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/edits/tests/EditTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// The tests give dates as calendar numbers counted from 1, so ymd(2024, 4, 15) is 15 April 2024.
rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::fromQDate(QDate(y, m, d));
}

// Reads the texts in list order, so a position here is the same index that currentIndex and
// ItemFixed use.
QStringList entries(const TZXSelMonth& AEdit)
{
    QStringList texts;
    for (int i = 0; i < AEdit.ComboBox()->count(); ++i)
        texts << AEdit.ComboBox()->itemText(i);
    return texts;
}

// A fixed month kept in memory; its saving can be made to fail.
class TMemoryStore : public TZXFixedMonthStore {
public:
    // Tests read this to see what the selector saved, and set it directly to stand for a month
    // fixed earlier.
    TZXDate stored;
    bool fail = false;
    int saves = 0;
    // A null date means that no month is fixed, which is the state a new store starts in.
    TMemoryStore() { stored.SetIsNull(true); }
    void Load(TZXDate& AFixedMonth) override { AFixedMonth.Assign(&stored); }
    // Releasing a month comes through here as well, as the saving of a null date.
    bool Save(const TZXDate& AFixedMonth) override
    {
        ++saves;
        // Leaves before the assignment, so a failed save keeps the date stored last.
        if (fail)
            return false;
        stored.Assign(&AFixedMonth);
        return true;
    }
};

// The member order matters: the host is built first and destroyed last, and the value outlives the
// selector that writes to it.
class SelMonthTest : public ::testing::Test {
protected:
    // This body runs after the selector has been built but before a test calls ZXAssign, which is
    // when the era names are needed for the entries.
    SelMonthTest() { edits_testing::createEraMaster(host); }
    testhost::TestHost host;
    TZXDate value;
    TZXSelMonth edit;
};

// The default span runs from -12 to 6 months around the value, which gives 12 + 1 + 6 = 19 entries
// with the value's own month at index 12.
TEST_F(SelMonthTest, DefaultsListNineteenMonthsAroundTheValueWithTheCurrentMonthMarked)
{
    // The star belongs to the current month, so the value has to be today; a fixed date would lose
    // its star as time passes.
    value.SetDate(rtl::today());
    edit.ZXAssign(&value);
    const QStringList texts = entries(edit);
    // Asserted, because index 12 is read below and would be out of range in a shorter list.
    ASSERT_EQ(texts.size(), 19);
    const QRegularExpression form(QStringLiteral("^(明治|大正|昭和|平成|令和)\\d\\d年\\d\\d月\\*?$"));
    for (const QString& text : texts)
        EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(edit.ComboBox()->currentIndex(), 12);
    EXPECT_TRUE(texts[12].endsWith(QLatin1Char('*')));
    // The filter keeps each entry that contains a star, so one hit proves that no neighbouring
    // month is marked as well.
    EXPECT_EQ(texts.filter(QStringLiteral("*")).size(), 1);
}

// Index 0 lies twelve months before April 2024 and index 18 six months after it. The item date is
// the first of its month, whatever day the value had.
TEST_F(SelMonthTest, EntriesOfAPastMonth)
{
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    EXPECT_EQ(edit.ComboBox()->currentText(), QStringLiteral("令和06年04月"));
    EXPECT_EQ(edit.ComboBox()->itemText(0), QStringLiteral("令和05年04月"));
    EXPECT_EQ(rtl::toQDate(edit.GetItemDate(18)), QDate(2024, 10, 1));
}

// With closing day 20 the April period starts the day after the March closing, so it runs from 21
// March to 20 April and holds the 15th.
TEST_F(SelMonthTest, ClosingDayEntriesShowTheirPeriod)
{
    // Set before ZXAssign, so that the entries are built with the closing day.
    edit.SimeBi = 20;
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    EXPECT_EQ(edit.ComboBox()->currentText(), QStringLiteral("令06.03.21 ～ 04.20"));
}

// A start of 10 lies after the end 6, and an end of -13 before the start -12. Both are ignored,
// not cut to the nearest allowed number.
TEST_F(SelMonthTest, SpanEndsCannotPassEachOther)
{
    edit.SetZXFrMonth(10);
    EXPECT_EQ(edit.ZXFrMonth(), -12);
    edit.SetZXToMonth(-13);
    EXPECT_EQ(edit.ZXToMonth(), 6);
    // These ends are in order and are taken: -2, -1, 0 and 1 make four entries.
    edit.SetZXFrMonth(-2);
    edit.SetZXToMonth(1);
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    EXPECT_EQ(edit.ComboBox()->count(), 4);
}

TEST_F(SelMonthTest, TheButtonFontDressesTheControlAndBothButtons)
{
    // Starting from the control's own font leaves size and weight as the only differences.
    QFont large = edit.font();
    large.setPointSize(15);
    large.setBold(true);
    edit.SetZXBtnFont(large);
    EXPECT_EQ(edit.ZXBtnFont(), large);
    // The casts give the list one element type, since the selector and its buttons are of
    // different classes.
    for (const QWidget* widget : {static_cast<const QWidget*>(&edit), static_cast<const QWidget*>(edit.PrevButton()),
                                  static_cast<const QWidget*>(edit.NextButton())}) {
        EXPECT_EQ(widget->font().pointSize(), 15);
        EXPECT_TRUE(widget->font().bold());
    }
}

// A span of -1 to 1 lists March, April and May, and the selector starts in the middle at index 1.
TEST_F(SelMonthTest, ButtonsStopAtTheEnds)
{
    edit.SetZXFrMonth(-1);
    edit.SetZXToMonth(1);
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    edit.PrevButton()->click();
    EXPECT_EQ(edit.ComboBox()->currentIndex(), 0);
    EXPECT_FALSE(edit.PrevButton()->isEnabled());
    // A click writes the first day of the chosen month into the value, so the 15th is gone.
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 3, 1));
    // From March the first click leads back to April and the second to May. A click on a disabled
    // button does nothing, so the button must still be enabled in April.
    edit.NextButton()->click();
    edit.NextButton()->click();
    EXPECT_FALSE(edit.NextButton()->isEnabled());
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 5, 1));
}

TEST_F(SelMonthTest, CancelledChangeKeepsThePreviousEntryAndStaysUsable)
{
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    // Set after ZXAssign, so that the handler meets the click and not the first filling.
    edit.OnZXMonthBeforeChange = [](TZXSelMonth*, rtl::TDateTime, bool& cancel) { cancel = true; };
    edit.NextButton()->click();
    EXPECT_EQ(edit.ComboBox()->currentIndex(), 12);
    EXPECT_TRUE(edit.ComboBox()->isEnabled());
    // The day tells that nothing was written: a completed change, even back to April, would have
    // left the 1st.
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 4, 15));
}

// Unsaved input elsewhere on the form makes the month change ask first. The answer Cancel must
// keep both the old month and that input.
TEST_F(SelMonthTest, RefusedSaveCheckKeepsThePreviousEntry)
{
    // The form is the Qt parent of the widgets made below and deletes them. The value belongs to
    // the fixture and outlives them.
    TfrmZXBase form;
    auto* layout = new QVBoxLayout(&form);
    auto* other = new TZXTextEdit(&form);
    auto* months = new TZXSelMonth(&form);
    layout->addWidget(other);
    layout->addWidget(months);
    form.btnSave->setText(QStringLiteral("保存"));
    value.SetDate(ymd(2024, 4, 15));
    months->ZXAssign(&value);
    // A null object makes the edit link a value of its own.
    other->SetZXObject(nullptr);
    other->Edit()->setText(QStringLiteral("x"));
    // QLineEdit sends textEdited for a user's typing and not for setText, so it is sent by hand.
    emit other->Edit()->textEdited(QStringLiteral("x"));
    // Queued before the click, because the question is asked and answered while the click is still
    // running.
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    months->NextButton()->click();
    EXPECT_EQ(months->ComboBox()->currentIndex(), 12);
    EXPECT_TRUE(months->ComboBox()->isEnabled());
    // The cancelled question neither saved nor dropped the other edit's input.
    EXPECT_TRUE(form.ZXChanged());
}

TEST_F(SelMonthTest, YearsAndDays)
{
    value.SetDate(ymd(2024, 4, 15));
    edit.SetZXInputType(irYear);
    EXPECT_EQ(edit.PrevButton()->text(), QStringLiteral("前年"));
    // The span counts in units of the input type, here years: -2 to 0 gives 2022, 2023 and 2024,
    // with the value's year last at index 2.
    edit.SetZXFrMonth(-2);
    edit.SetZXToMonth(0);
    edit.ZXAssign(&value);
    EXPECT_EQ(entries(edit), (QStringList{QStringLiteral("令和04年"), QStringLiteral("令和05年"), QStringLiteral("令和06年")}));
    EXPECT_EQ(edit.ComboBox()->currentIndex(), 2);
    // The type changes without a new ZXAssign, so the setter must rebuild the list from the linked
    // value. The same span now gives 13, 14 and 15 April.
    edit.SetZXInputType(irOneDayType);
    EXPECT_EQ(edit.NextButton()->text(), QStringLiteral("次日"));
    EXPECT_EQ(edit.ComboBox()->count(), 3);
    EXPECT_EQ(edit.ComboBox()->currentText(), QStringLiteral("令06.04.15(月)"));
}

// 10 January 2025 lies after the range, so the value becomes 30 September 2024, the last date
// itself and not the first of its month.
TEST_F(SelMonthTest, BoundedSelectorMovesAValueAfterItsRangeToTheLastDate)
{
    TZXSelMonthA bounded;
    value.SetDate(ymd(2025, 1, 10));
    bounded.ZXAssign(&value, ymd(2024, 4, 1), ymd(2024, 9, 30));
    bounded.ZXLoadFromClass();
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 9, 30));
    const QStringList texts = entries(bounded);
    // Asserted, because first() and last() need a list that is not empty.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("令和06年04月"));
    EXPECT_EQ(texts.last(), QStringLiteral("令和06年09月"));
    EXPECT_EQ(bounded.ComboBox()->currentText(), QStringLiteral("令和06年09月"));
}

// With fixing offered but no month fixed, the bounded selector starts at the value's
// own month, not at a month made of an empty date.
TEST_F(SelMonthTest, ABoundedSelectorWithoutAFixedMonthKeepsTheValuesMonth)
{
    // Declared before the selector, so that it is destroyed after the selector that was given its
    // address.
    TMemoryStore store;
    TZXSelMonthA bounded;
    bounded.SetFixedMonthStore(&store);
    bounded.SetZXDateLock(true);
    value.SetDate(ymd(2024, 6, 10));
    bounded.ZXAssign(&value, ymd(2024, 4, 1), ymd(2024, 9, 30));
    bounded.ZXLoadFromClass();
    // The day is still the 10th, so loading did not rewrite the value.
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 6, 10));
    EXPECT_EQ(bounded.ComboBox()->currentText(), QStringLiteral("令和06年06月"));

    // A fixed month is taken as the value's month, first day.
    store.stored.SetDate(ymd(2024, 8, 1));
    // The store was changed behind the selector's back, and it takes a new ZXAssign and load to
    // pick the month up.
    bounded.ZXAssign(&value, ymd(2024, 4, 1), ymd(2024, 9, 30));
    bounded.ZXLoadFromClass();
    EXPECT_EQ(rtl::toQDate(value.Date()), QDate(2024, 8, 1));
}

// One selector goes through the whole cycle: start at the fixed month, fix another, release it
// after a question, then fail to save.
TEST_F(SelMonthTest, FixedMonthStartsTheSelectorAndTheLinkFixesAndReleasesIt)
{
    TMemoryStore store;
    store.stored.SetDate(ymd(2024, 2, 1));
    edit.SetFixedMonthStore(&store);
    edit.SetZXDateLock(true);
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    EXPECT_EQ(edit.ComboBox()->currentText(), QStringLiteral("令和06年02月"));
    EXPECT_TRUE(edit.ItemFixed(edit.ComboBox()->currentIndex()));

    // February is the fixed month, so the link would release it. After the move to March the same
    // call fixes that month instead, stored as 2024 * 100 + 3 = 202403.
    edit.NextButton()->click();
    edit.FixLinkClick();
    EXPECT_EQ(store.stored.AsYYYYMM(), 202403);
    EXPECT_TRUE(edit.ItemFixed(edit.ComboBox()->currentIndex()));

    // The entry shown is now the fixed one, so the link asks before it releases the month, and the
    // answer has to wait in the queue.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    edit.FixLinkClick();
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択月の固定を解除しますか？"));
    EXPECT_TRUE(store.stored.IsNull());
    EXPECT_FALSE(edit.ItemFixed(edit.ComboBox()->currentIndex()));

    // The mark must follow the store and not the click: when saving fails, the entry stays
    // unmarked and no transaction is left open.
    store.fail = true;
    edit.FixLinkClick();
    EXPECT_TRUE(store.stored.IsNull());
    EXPECT_FALSE(edit.ItemFixed(edit.ComboBox()->currentIndex()));
    EXPECT_FALSE(host.database().inTransaction());
}

// The fixed month's stores of the host, on the installation's own tables.
class SelMonthStoreTest : public ::testing::Test {
protected:
    SelMonthStoreTest()
    {
        // The stores tested here work on real tables, so the schemas are loaded before the era
        // rows are filled in.
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        edits_testing::fillEraMaster(host);
    }
    testhost::TestHost host;
    TZXDate value;
    TZXSelMonth edit;
};

// Without a store of the screen's the fixed month is the logged-in staff member's.
TEST_F(SelMonthStoreTest, WithoutAStoreTheLoggedInStaffMembersRecordKeepsTheFixedMonth)
{
    // The record has to exist before the link is clicked, because fixing a month changes a stored
    // staff member and does not create one.
    TZBSyokuin staff;
    staff.CSyokuinCD->SetNumber(12);
    staff.PersonName()->SetFullName(0, QStringLiteral("佐藤 一郎"));
    ASSERT_TRUE(fTransSaveToDB(&staff));
    gFuncParam->inSystemKind = 0;
    // The selector is not told whose record to use; it takes the logged-in staff member from this
    // global.
    gFuncParam->inSyokuinCD = 12;

    edit.SetZXDateLock(true);
    value.SetDate(ymd(2024, 4, 15));
    edit.ZXAssign(&value);
    edit.FixLinkClick();
    // Read with plain SQL, so that nothing held in memory can answer for the table.
    EXPECT_EQ(host.scalar(QStringLiteral("select 設定年月 from BASIC.職員マスタ where 職員ＣＤ = 12")),
              QStringLiteral("202404"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 職員姓 from BASIC.職員マスタ where 職員ＣＤ = 12")),
              QStringLiteral("佐藤")) << "the rest of the record stays";

    // A selector opened later starts at the fixed month.
    TZXSelMonth later;
    // On its own this value would start the selector at September, so April can come only from the
    // stored record.
    TZXDate laterValue;
    laterValue.SetDate(ymd(2024, 9, 1));
    later.SetZXDateLock(true);
    later.ZXAssign(&laterValue);
    EXPECT_EQ(later.ComboBox()->currentText(), QStringLiteral("令和06年04月"));

    // A staff member who is not stored gets no row made for the month.
    gFuncParam->inSyokuinCD = 77;
    TZXSelMonth unknown;
    TZXDate unknownValue;
    unknownValue.SetDate(ymd(2024, 9, 1));
    unknown.SetZXDateLock(true);
    unknown.ZXAssign(&unknownValue);
    unknown.FixLinkClick();
    // Staff member 12 is the one row stored, so a count of 1 shows that the link inserted nothing
    // for 77.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員マスタ")), QStringLiteral("1"));
    EXPECT_FALSE(host.database().inTransaction());
}

TEST_F(SelMonthStoreTest, TheUsersConfigurationKeepsTheFixedMonthOfTheIntegratedSystem)
{
    TZXUser user;
    user.UserID()->SetNumber(180);
    user.UserName()->SetText(QStringLiteral("u180"));
    ASSERT_TRUE(fTransSaveToDB(&user));
    // The store is built on the user's own configuration object, so the user has to outlive it.
    TZXUserConfigMonthStore store(*user.UserConfig());
    edit.SetFixedMonthStore(&store);
    edit.SetZXDateLock(true);
    value.SetDate(ymd(2024, 6, 10));
    edit.ZXAssign(&value);
    edit.FixLinkClick();

    // A second object loaded by the same number shows what reached the database, not what the
    // first one still holds.
    TZXUser again;
    again.UserID()->SetNumber(180);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(again.UserConfig()->FixedDate()->AsYYYYMM(), 202406);
}

// The user's configuration is held in memory for the whole session: a month whose
// saving failed must not linger there, or the next selector would start at a month that
// was never stored.
TEST_F(SelMonthStoreTest, AFailedSaveOfTheUsersConfigurationLeavesNoFixedMonthBehind)
{
    TZXUser user;
    user.UserID()->SetNumber(181);
    user.UserName()->SetText(QStringLiteral("u181"));
    ASSERT_TRUE(fTransSaveToDB(&user));
    // The month must be null beforehand, or the same check after the failure would prove nothing
    // about the attempt.
    ASSERT_TRUE(user.UserConfig()->FixedDate()->IsNull());
    TZXUserConfigMonthStore store(*user.UserConfig());
    edit.SetFixedMonthStore(&store);
    edit.SetZXDateLock(true);
    value.SetDate(ymd(2024, 6, 10));
    edit.ZXAssign(&value);
    {
        // The inner block ends the injector's life before the database is read again below.
        db::testing::FaultInjector fault(host.database(), 1);
        edit.FixLinkClick();
        // Without this the test would also pass if the click had never reached the database.
        ASSERT_TRUE(fault.fired());
    }
    EXPECT_FALSE(edit.ItemFixed(edit.ComboBox()->currentIndex()));
    EXPECT_TRUE(user.UserConfig()->FixedDate()->IsNull()) << "the configuration in memory is as stored";
    EXPECT_FALSE(host.database().inTransaction());

    TZXSelMonth later;
    TZXDate laterValue;
    laterValue.SetDate(ymd(2024, 9, 1));
    // The same store is used again on purpose, since a month left in its configuration would show
    // up here.
    later.SetFixedMonthStore(&store);
    later.SetZXDateLock(true);
    later.ZXAssign(&laterValue);
    EXPECT_EQ(later.ComboBox()->currentText(), QStringLiteral("令和06年09月"));

    TZXUser again;
    again.UserID()->SetNumber(181);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_TRUE(again.UserConfig()->FixedDate()->IsNull());
}

} // namespace
