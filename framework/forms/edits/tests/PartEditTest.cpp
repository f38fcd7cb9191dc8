// The edits of several parts: times and time ranges, the postal-code lookup into the
// address edit, the address's link, telephone numbers, check boxes and folders.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/host/tests/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands in for a person picking an entry. Setting the index from code does not make QComboBox
// emit activated, which it reserves for user action, so the helper emits it itself. An entry that
// is not in the list gives index -1 from findText and clears the choice instead of failing.
void choose(QComboBox& AList, const QString& AText)
{
    AList.setCurrentIndex(AList.findText(AText));
    emit AList.activated(AList.currentIndex());
}

// One row of the save test: which parts are chosen and the four digits expected afterwards. An
// empty part skips its choose call, so "09" with no minute must save as "0900".
struct TimeCase {
    const char* name;
    QString hour;   // empty: not chosen
    QString minute; // empty: not chosen
    QString stored; // empty: null
};

class TimeSaveTest : public ::testing::TestWithParam<TimeCase> {};

// The time starts as 1234, so a save that did nothing would show up in every case. The object is
// linked, unlinked and linked again without a load, and the lists are expected to hold no choice
// at that point.
TEST_P(TimeSaveTest, ChosenPartsSaveAsFourDigits)
{
    testhost::TestHost host;
    TZXTime time;
    time.SetTime(QStringLiteral("1234"));
    TZXTimeEdit edit;
    edit.SetZXObject(&time);
    edit.UnlinkData();
    edit.SetZXObject(&time);
    // The minute goes first so that hour 24 has something to override: 30 is chosen, then 24
    // forces the minute to 00 and 2400 is saved. In the other order the case would not show this.
    if (!GetParam().minute.isEmpty())
        choose(*edit.Minute(), GetParam().minute);
    if (!GetParam().hour.isEmpty())
        choose(*edit.Hour(), GetParam().hour);
    edit.ZXSaveToClass();
    // Qt treats a null and an empty QString as equal, so the Nothing case passes when the former
    // 1234 has been cleared.
    EXPECT_EQ(time.Time(), GetParam().stored);
}

// A part left out counts as 00 as long as the other one is chosen: minute 30 alone gives 0030,
// hour 09 alone gives 0900. The lambda makes the name part of the test's name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, TimeSaveTest,
                         ::testing::Values(TimeCase{"OnlyMinute", QString(), QStringLiteral("30"), QStringLiteral("0030")},
                                           TimeCase{"OnlyHour", QStringLiteral("09"), QString(), QStringLiteral("0900")},
                                           TimeCase{"Both", QStringLiteral("17"), QStringLiteral("45"), QStringLiteral("1745")},
                                           TimeCase{"Midnight24", QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("2400")},
                                           TimeCase{"Nothing", QString(), QString(), QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hour 24 stands for 24:00 exactly. Choosing it replaces the 15 already picked with 00 and
// disables the minute list, and choosing 08 afterwards enables the list again.
TEST(TimeEditTest, Hour24LeavesNoMinuteToChoose)
{
    testhost::TestHost host;
    TZXTime time;
    TZXTimeEdit edit;
    edit.SetZXObject(&time);
    choose(*edit.Minute(), QStringLiteral("15"));
    choose(*edit.Hour(), QStringLiteral("24"));
    EXPECT_FALSE(edit.Minute()->isEnabled());
    EXPECT_EQ(edit.Minute()->currentText(), QStringLiteral("00"));
    choose(*edit.Hour(), QStringLiteral("08"));
    EXPECT_TRUE(edit.Minute()->isEnabled());
}

// The minute 07 is not an entry of the list, so after loading 1007 the hour shows 10 and the
// minute has no selection. An editable list can show text that is not an entry.
TEST(TimeEditTest, ATimeOffTheListsShowsNoMinute)
{
    testhost::TestHost host;
    TZXTime time;
    time.SetTime(QStringLiteral("1007"));
    TZXTimeEdit edit;
    edit.SetZXObject(&time);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Hour()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(edit.Minute()->currentIndex(), -1);
    edit.SetZXEditable(true);
    // The load is repeated because the first one left the minute blank; this one puts 07 into the
    // line edit.
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Minute()->currentText(), QStringLiteral("07"));
}

// A stored time the lists cannot show stays what it was when the person saves the
// record without touching the time; a choice in either list replaces it.
TEST(TimeEditTest, AnUntouchedTimeOffTheListsIsSavedUnchanged)
{
    testhost::TestHost host;
    // Each row loads a time, makes at most one choice and saves. Choosing minute 30 on 1007 keeps
    // the hour and gives 1030, while choosing hour 11 gives 1100 and not 1107, since the 07 was
    // never shown to the person.
    const struct {
        const char* name;
        const char* stored;
        bool hour24;
        const char* chooseHour;   // nullptr: left alone
        const char* chooseMinute; // nullptr: left alone
        const char* saved;
    } cases[] = {
        {"MinuteOffTheSteps", "1007", true, nullptr, nullptr, "1007"},
        {"MidnightWithoutHour24", "2400", false, nullptr, nullptr, "2400"},
        {"MinuteChosen", "1007", true, nullptr, "30", "1030"},
        // A new hour with no minute shown takes the minute 00.
        {"HourChosen", "1007", true, "11", nullptr, "1100"},
        {"HourChosenWithoutHour24", "2400", false, "23", nullptr, "2300"},
    };
    for (const auto& c : cases) {
        TZXTime time;
        time.SetTime(QString::fromLatin1(c.stored));
        TZXTimeEdit edit;
        // The switch comes before the load, so that 2400 meets an hour list without 24 and cannot
        // be shown.
        edit.SetZXDisp24Hour(c.hour24);
        edit.SetZXObject(&time);
        edit.ZXLoadFromClass();
        // The null pointer, not an empty string, marks a list nobody touched; calling choose there
        // would count as a choice and replace the stored time.
        if (c.chooseHour != nullptr)
            choose(*edit.Hour(), QString::fromLatin1(c.chooseHour));
        if (c.chooseMinute != nullptr)
            choose(*edit.Minute(), QString::fromLatin1(c.chooseMinute));
        edit.ZXSaveToClass();
        EXPECT_EQ(time.Time(), QString::fromLatin1(c.saved)) << c.name;
    }
}

// The last entry is read through the count, so the test sees where the list ends: 24 by default,
// 23 once the switch is off.
TEST(TimeEditTest, WithoutHour24TheListEndsAt23)
{
    testhost::TestHost host;
    TZXTimeEdit edit;
    EXPECT_EQ(edit.Hour()->itemText(edit.Hour()->count() - 1), QStringLiteral("24"));
    edit.SetZXDisp24Hour(false);
    EXPECT_EQ(edit.Hour()->itemText(edit.Hour()->count() - 1), QStringLiteral("23"));
    EXPECT_EQ(edit.Minute()->count(), 24);
}

// A half-filled time fails the required check, and the message joins the caption with the part
// that is missing, here the minute.
TEST(TimeEditTest, RequiredTimeNamesTheMissingPart)
{
    testhost::TestHost host;
    TZXTime time;
    TZXTimeEdit edit;
    edit.SetZXCaption(QStringLiteral("開始"));
    edit.SetZXObject(&time);
    choose(*edit.Hour(), QStringLiteral("10"));
    // Choosing an hour fills an empty minute with 00, so the minute has to be blanked after the
    // hour. Setting the index without emitting activated keeps the edit from treating this as a
    // choice.
    edit.Minute()->setCurrentIndex(-1);
    EXPECT_FALSE(edit.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'開始（分）' の選択は必須です。"));
}

// An end before the start is read as the next day, so 23:00 to 01:00 is valid. Equal times are
// refused, and a missing part is reported with both its side and its unit.
TEST(TimeRangeEditTest, EqualTimesFailAndPastMidnightPasses)
{
    testhost::TestHost host;
    TZXTimeRange range;
    TZXTimeRangeEdit edit;
    edit.SetZXCaption(QStringLiteral("提供時間"));
    edit.SetZXObject(&range);
    EXPECT_TRUE(edit.CheckInvalid(false)); // empty passes
    choose(*edit.FromEdit()->Hour(), QStringLiteral("23"));
    choose(*edit.FromEdit()->Minute(), QStringLiteral("00"));
    choose(*edit.ToEdit()->Hour(), QStringLiteral("01"));
    choose(*edit.ToEdit()->Minute(), QStringLiteral("00"));
    EXPECT_TRUE(edit.CheckInvalid(false));
    // The minutes are still 00 on both sides from the steps above, so changing just the hours
    // makes both ends 10:00.
    choose(*edit.FromEdit()->Hour(), QStringLiteral("10"));
    choose(*edit.ToEdit()->Hour(), QStringLiteral("10"));
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'提供時間' の開始時間と終了時間が同じです。"));
    // With the end minute blank the range is incomplete, and CheckNull names the end's minute in
    // its message.
    edit.ToEdit()->Minute()->setCurrentIndex(-1);
    EXPECT_FALSE(edit.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'提供時間（終了・分）' の選択は必須です。"));
}

// A choice in the inner end-time edit has to surface as a change of the whole range: the handler
// receives the range edit as sender, not the part that was touched.
TEST(TimeRangeEditTest, APartsChangeReachesTheRange)
{
    testhost::TestHost host;
    TZXTimeRange range;
    TZXTimeRangeEdit edit;
    edit.SetZXObject(&range);
    TZXCustomEdit* sender = nullptr;
    edit.OnZXChange = [&sender](TZXCustomEdit* s, TZXObject*) { sender = s; };
    choose(*edit.ToEdit()->Hour(), QStringLiteral("12"));
    EXPECT_EQ(sender, &edit);
}

// Switching the edit to editable a second time must not connect its signals again; with doubled
// connections the two keystrokes would count as four changes.
TEST(TimeEditTest, TypingIntoAnEditableTimeRaisesOneChangePerKey)
{
    testhost::TestHost host;
    TZXTime time;
    TZXTimeEdit edit;
    edit.SetZXObject(&time);
    edit.SetZXEditable(true);
    edit.SetZXEditable(true);  // switched on twice: still one notification per key
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    // QLineEdit::setText does not emit textEdited, so clearing the box is not a keystroke; the two
    // emits below stand for the keys.
    edit.Hour()->lineEdit()->setText(QString());
    emit edit.Hour()->lineEdit()->textEdited(QStringLiteral("9"));
    emit edit.Minute()->lineEdit()->textEdited(QStringLiteral("5"));
    EXPECT_EQ(changes, 2);
}

// A typed time that is no time of a day is never stored, and the form's check before
// saving names it.
TEST(TimeEditTest, ATypedTimeThatIsNoTimeOfADayIsRefused)
{
    testhost::TestHost host;
    // The message names the part that is out of range: 9:75 has a good hour and a bad minute,
    // 25:00 a bad hour. Both are tried over a stored 1000.
    const struct {
        const char* hour;
        const char* minute;
        const char* message;
    } cases[] = {
        {"9", "75", "'訪問時間' の（分）が不正です。"},
        {"25", "00", "'訪問時間' の開始時間（時）が不正です。"},
    };
    for (const auto& c : cases) {
        TZXTime time;
        time.SetTime(QStringLiteral("1000"));
        TZXTimeEdit edit;
        edit.SetZXCaption(QStringLiteral("訪問時間"));
        edit.SetZXEditable(true);
        edit.SetZXObject(&time);
        edit.ZXLoadFromClass();
        edit.show();
        // The loaded 10 and 00 are cleared first so that the keys form the whole text. Real key
        // events are sent, because setting the text from code would skip the path of a typing
        // person.
        for (const auto& [list, typed] : {std::pair{edit.Hour(), c.hour}, std::pair{edit.Minute(), c.minute}}) {
            list->lineEdit()->clear();
            QTest::keyClicks(list->lineEdit(), QString::fromLatin1(typed));
        }
        // Saving with a bad time leaves the old 1000 in place and raises no failure here; the
        // refusal comes from ZXAutoCheck, which returns false and shows the message.
        edit.ZXSaveToClass();
        EXPECT_EQ(time.Time(), QStringLiteral("1000")) << c.hour << ":" << c.minute;
        EXPECT_FALSE(edit.ZXAutoCheck());
        EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
    }
}

// A host with the postal-code table and its sample rows.
class PostalHost : public ::testing::Test {
protected:
    // Creates the table, fills it from the seed and ties the two edits together. The postal edit
    // reaches the address through the ZXAddressEdit pointer, which lets a click on its caption
    // work in both directions.
    PostalHost()
    {
        host.run(QStringLiteral("create table BASIC.郵便番号マスタ (郵便番号 varchar2(7 char), 都道府県名 varchar2(10 char), "
                                "市区町村名 varchar2(40 char), 町域名 varchar2(80 char))"));
        host.loadSchema(QStringLiteral("seed/BASIC_postalcodes"));
        postal.ZXAddressEdit = &address;
        postal.SetZXCaption(QStringLiteral("郵便番号"));
        postal.SetZXObject(&code);
        address.SetZXObject(&place);
    }
    // Members are destroyed in reverse order, so the edits go before the code and place objects
    // they are linked to, and the host goes last.
    testhost::TestHost host;
    TZXYubin code;
    TZXAddress place;
    TZXYubinEdit postal;
    TZXAddressEdit address;
};

// With both parts filled, a click on the caption searches by code. The expected line is the
// prefecture, city and town columns run together without separators: 東京都, 新宿区, 西新宿.
TEST_F(PostalHost, CodeLooksUpTheAddress)
{
    postal.Part1()->setText(QStringLiteral("160"));
    postal.Part2()->setText(QStringLiteral("0023"));
    postal.LabelClick(postal.CaptionLabel());
    EXPECT_EQ(address.Line1()->text(), QStringLiteral("東京都新宿区西新宿"));
}

// With the code empty the same click searches the other way, from the address text. The street
// number at the end does not prevent the match, and the typed address is kept as it is.
TEST_F(PostalHost, EmptyCodeIsFoundFromTheAddress)
{
    address.Line1()->setText(QStringLiteral("神奈川県横浜市中区山下町１０"));
    postal.LabelClick(postal.CaptionLabel());
    EXPECT_EQ(postal.Part1()->text(), QStringLiteral("231"));
    EXPECT_EQ(postal.Part2()->text(), QStringLiteral("0023"));
    EXPECT_EQ(address.Line1()->text(), QStringLiteral("神奈川県横浜市中区山下町１０"));
    // The lookup fills the two boxes; the save then carries them into the code object, joined by a
    // hyphen.
    postal.ZXSaveToClass();
    EXPECT_EQ(code.GetYubinText(), QStringLiteral("231-0023"));
}

// A code without a row must not blank the address or the code, since the person may have typed an
// address the table does not know.
TEST_F(PostalHost, UnknownCodeChangesNothing)
{
    address.Line1()->setText(QStringLiteral("元の住所"));
    postal.Part1()->setText(QStringLiteral("999"));
    postal.Part2()->setText(QStringLiteral("9999"));
    postal.LabelClick(postal.CaptionLabel());
    EXPECT_EQ(address.Line1()->text(), QStringLiteral("元の住所"));
    EXPECT_EQ(postal.Part1()->text(), QStringLiteral("999"));
}

// The link lives in the address object but is kept on saving just while links are in use.
// Switching the use off and saving again clears the URL and leaves the address text alone.
TEST(AddressEditTest, LinkAddressIsKeptOnlyWhileTheLinkIsOn)
{
    testhost::TestHost host;
    TZXAddress place;
    place.SetAddress1(QStringLiteral("東京都新宿区"));
    place.SetAddressURL(QStringLiteral("https://example.org/map"));
    TZXAddressEdit edit;
    edit.SetZXCaption(QStringLiteral("住所"));
    edit.SetZXObject(&place);
    edit.SetZXUseURL(true);
    edit.ZXLoadFromClass();
    EXPECT_TRUE(edit.CaptionIsLink());
    edit.ZXSaveToClass();
    EXPECT_EQ(place.AddressURL(), QStringLiteral("https://example.org/map"));
    edit.SetZXUseURL(false);
    edit.ZXSaveToClass();
    EXPECT_EQ(place.AddressURL(), QString());
    EXPECT_EQ(place.Address1(), QStringLiteral("東京都新宿区"));
}

// The limit counts bytes, not characters: each あ takes two, so thirty of them fill the sixty
// bytes. One more ASCII letter would make 61 and is refused, leaving the text unchanged.
TEST(AddressEditTest, LinesHoldSixtyBytes)
{
    testhost::TestHost host;
    TZXAddressEdit edit;
    edit.Line1()->setFocus();
    edit.Line1()->insert(QString(30, QChar(u'あ')));
    EXPECT_EQ(edit.Line1()->text().size(), 30);
    edit.Line1()->insert(QStringLiteral("a"));
    EXPECT_EQ(edit.Line1()->text().size(), 30);
}

// Parts are numbered from 0, so Part(1) is the middle group. Replacing part 0 turns 03 into 045
// while the other two keep what was loaded.
TEST(TelEditTest, ThreePartsRoundTrip)
{
    testhost::TestHost host;
    TZXTel tel;
    tel.SetTelText(QStringLiteral("03-1234-5678"));
    TZXTelEdit edit;
    edit.SetZXObject(&tel);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.Part(1)->text(), QStringLiteral("1234"));
    edit.Part(0)->setText(QStringLiteral("045"));
    edit.ZXSaveToClass();
    EXPECT_EQ(tel.GetTelText(), QStringLiteral("045-1234-5678"));
}

// The caption moves into the box itself, so the separate label is hidden. Unlinking clears the
// tick on screen, so that the next record does not inherit it.
TEST(CheckBoxEditTest, CaptionIsTheBoxTextAndTheTickIsTheValue)
{
    testhost::TestHost host;
    TZXBoolean flag;
    TZXCheckBoxEdit edit;
    edit.SetZXCaption(QStringLiteral("送迎あり"));
    EXPECT_EQ(edit.CheckBox()->text(), QStringLiteral("送迎あり"));
    // The edit is never shown here, so isVisible would be false for every widget; isHidden tells
    // whether the label itself was hidden.
    EXPECT_TRUE(edit.CaptionLabel()->isHidden());
    edit.SetZXObject(&flag);
    edit.CheckBox()->click();
    edit.ZXSaveToClass();
    EXPECT_TRUE(flag.Value());
    edit.UnlinkData();
    EXPECT_FALSE(edit.CheckBox()->isChecked());
}

// Changing just the hour must leave the rest alone: 0930 becomes 1430 and the date stays the first
// of June.
TEST(DateTimeEditTest, DateAndTimeRoundTrip)
{
    testhost::TestHost host;
    TZXDateTime when;
    when.SetDate(rtl::fromQDate(QDate(2024, 6, 1)));
    when.Time()->SetTime(QStringLiteral("0930"));
    TZXDateTimeEdit edit;
    edit.SetZXObject(&when);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.TimeEdit()->Hour()->currentText(), QStringLiteral("09"));
    choose(*edit.TimeEdit()->Hour(), QStringLiteral("14"));
    edit.ZXSaveToClass();
    EXPECT_EQ(when.Time()->Time(), QStringLiteral("1430"));
    EXPECT_EQ(rtl::toQDate(when.Date()), QDate(2024, 6, 1));
}

// A time without a date has no meaning, so clearing the date's check box disables both time lists
// and the save makes the whole value null. The second click brings the hour list back.
TEST(DateTimeEditTest, NoDateLeavesNoTimeToChoose)
{
    testhost::TestHost host;
    TZXDateTime when;
    when.SetDate(rtl::fromQDate(QDate(2024, 6, 1)));
    TZXDateTimeEdit edit;
    edit.SetZXObject(&when);
    edit.ZXLoadFromClass();
    edit.CheckBox()->click();
    EXPECT_FALSE(edit.TimeEdit()->Hour()->isEnabled());
    EXPECT_FALSE(edit.TimeEdit()->Minute()->isEnabled());
    edit.ZXSaveToClass();
    EXPECT_TRUE(when.IsNull());
    edit.CheckBox()->click();
    EXPECT_TRUE(edit.TimeEdit()->Hour()->isEnabled());
}

// The path goes in without a trailing slash and arrives in the object with one, without a call to
// ZXSaveToClass. The missing folder is a name never created inside a fresh temporary directory, so
// it cannot exist by chance.
TEST(FolderEditTest, FolderMustExistAndEndsWithTheSeparator)
{
    testhost::TestHost host;
    QTemporaryDir dir;
    TZXText path;
    TZXFoulderEdit edit;
    edit.SetZXObject(&path);
    edit.Edit()->setText(dir.path());
    EXPECT_TRUE(edit.CheckInvalid(false));
    EXPECT_EQ(path.Text(), dir.path() + QLatin1Char('/'));
    edit.Edit()->setText(dir.path() + QStringLiteral("/missing"));
    EXPECT_FALSE(edit.CheckInvalid(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("フォルダが存在しません"));
}

} // namespace
