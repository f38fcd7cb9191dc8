/*
 * Checks the small composite value classes of the core: ids that load their names from master
 * tables, contact and name fields, time ranges and the repeat pattern. Most tests set the parts
 * and read back the joined text, or set the text and read back the parts. The tests that load put
 * a RecordingServices object in place of the database: its row is the answer to the select,
 * failSelects makes selects fail, and requests keeps what was asked. That object is not handed to
 * the id, so it has to exist before the load is called. Tables of cases drive the telephone texts,
 * the extended overlap test and the pattern texts.
 */
#include "TestSupport.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXTimePattern.h"

#include "platform/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// Identifiers

TEST(RecipientID, IsPaddedWithAsterisksToFifteenCharacters)
{
    // Three digits get twelve asterisks, 3 + 12 = 15, and RiyosyaID_D gives the digits back
    // without them. Fifteen is a minimum and not a limit: the 18 digits come back uncut. An empty
    // id stays empty, so it cannot be mistaken for a padded one.
    TZXRiyosyaID id;
    id.SetRiyosyaID(QStringLiteral("123"));
    EXPECT_EQ(id.RiyosyaID(), QStringLiteral("123************"));
    EXPECT_EQ(id.RiyosyaID_D(), QStringLiteral("123"));
    id.SetRiyosyaID(QStringLiteral("123456789012345678"));
    EXPECT_EQ(id.RiyosyaID(), QStringLiteral("123456789012345678"));
    id.SetRiyosyaID(QString());
    EXPECT_EQ(id.RiyosyaID(), QString());
}

TEST(RecipientID, ClearAndAssignCoverTheCachedAttributes)
{
    // The care level is cleared to -1 and not to 0, because 0 is a level of its own.
    TZXRiyosyaID source;
    source.SetRiyosyaID(QStringLiteral("7"));
    source.SetRiyosyaName(QStringLiteral("山田 太郎"));
    source.SetYokaigoKbnID(3);
    TZXRiyosyaID copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.RiyosyaID(), source.RiyosyaID());
    EXPECT_EQ(copy.RiyosyaName(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(copy.YokaigoKbnID(), 3);
    copy.Clear();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy.RiyosyaName(), QString());
    EXPECT_EQ(copy.YokaigoKbnID(), -1);
}

TEST(RecipientID, LoadsItsNamesFromTheRecipientMaster)
{
    zxtest::RecordingServices services;
    // The blanks around the two name parts differ on purpose: the half-width ones must go and the
    // full-width one must stay, with one half-width blank put between the parts.
    services.row = {{QStringLiteral("氏名姓"), QStringLiteral(" 山田 ")}, {QStringLiteral("氏名名"), QStringLiteral("花子　")},
                    {QStringLiteral("氏名姓カナ"), QStringLiteral("ﾔﾏﾀﾞ")}, {QStringLiteral("氏名名カナ"), QStringLiteral("ﾊﾅｺ")},
                    {QStringLiteral("性別"), QStringLiteral("2")}, {QStringLiteral("補足コメント"), QStringLiteral("（旧姓）")}};
    TZXRiyosyaID id;
    id.SetRiyosyaID(QStringLiteral("42"));
    ASSERT_TRUE(id.LoadFromDB());
    // Blanks up to the half-width blank are trimmed; the full-width blank stays.
    EXPECT_EQ(id.RiyosyaName(), QStringLiteral("山田 花子　"));
    EXPECT_EQ(id.RiyosyaKanaName(), QStringLiteral("ﾔﾏﾀﾞ ﾊﾅｺ"));
    EXPECT_EQ(id.Seibetu(), QStringLiteral("2"));
    EXPECT_EQ(id.GetRiyosyaNameWithComment(), QStringLiteral("（旧姓）"));
    ASSERT_EQ(services.requests.size(), 1);
    const zx::SelectRequest& request = services.requests.first();
    EXPECT_EQ(request.tables, QStringList{QStringLiteral("basic.要介護者マスタ")});
    EXPECT_EQ(request.conditions, QStringList{QStringLiteral("ＩＤ番号 = :P")});
    ASSERT_EQ(request.parameters.size(), 1u);
    // The request holds the address of the id field itself, not a copy of its text, so the id must
    // still exist when the parameter is read.
    EXPECT_EQ(request.parameters[0].second, &id);
}

TEST(RecipientID, NoRowKeepsTheNamesAndAnErrorAnswersFalse)
{
    // No row is set, so the select succeeds with nothing found. That counts as a successful load
    // and leaves the earlier name standing; only a failing select answers false, in both load
    // methods.
    zxtest::RecordingServices services;
    TZXRiyosyaID id;
    id.SetRiyosyaName(QStringLiteral("前の名前"));
    EXPECT_TRUE(id.LoadFromDB());
    EXPECT_EQ(id.RiyosyaName(), QStringLiteral("前の名前"));
    services.failSelects = true;
    EXPECT_FALSE(id.LoadFromDB());
    EXPECT_FALSE(id.LoadFromDB2(rtl::encodeDate(2024, 4, 1)));
}

TEST(RecipientID, CareLevelComesFromTheNewestValidCertification)
{
    zxtest::RecordingServices services;
    TZXRiyosyaID id;
    // The 9 is set beforehand to show that finding no certification resets the level to -1. This
    // differs from LoadFromDB, which keeps the names when there is no row.
    id.SetYokaigoKbnID(9);
    ASSERT_TRUE(id.LoadFromDB2(rtl::encodeDate(2024, 4, 1)));
    EXPECT_EQ(id.YokaigoKbnID(), -1);
    services.row = {{QStringLiteral("二次要介護区分ＣＤ"), 23}};
    ASSERT_TRUE(id.LoadFromDB2(rtl::encodeDate(2024, 4, 1)));
    EXPECT_EQ(id.YokaigoKbnID(), 23);
    // This refers into the list of recorded requests, which the next load extends, so it has to be
    // read before that load.
    const zx::SelectRequest& request = services.requests.last();
    ASSERT_TRUE(request.period.has_value());
    EXPECT_EQ(request.period->fromColumn, QStringLiteral("有効期間開始"));
    EXPECT_EQ(request.period->toColumn, QStringLiteral("有効期間終了"));
    EXPECT_EQ(request.period->date, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(request.orderBy, QStringList{QStringLiteral("ＳＥＱＮＯ desc")});

    // A certification without a care level names none: -1, not the level 0.
    services.row = {{QStringLiteral("二次要介護区分ＣＤ"), QVariant()}};
    ASSERT_TRUE(id.LoadFromDB2(rtl::encodeDate(2024, 4, 1)));
    EXPECT_EQ(id.YokaigoKbnID(), -1);
}

TEST(StaffID, LoadsNamesAndLeavesAMissingQualificationEmpty)
{
    zxtest::RecordingServices services;
    services.row = {{QStringLiteral("職員姓"), QStringLiteral("佐藤 ")}, {QStringLiteral("職員名"), QStringLiteral("一郎")},
                    {QStringLiteral("資格ID"), QVariant()}, {QStringLiteral("性別"), QStringLiteral("1")}};
    TZXSyokuinID staff;
    staff.SetSyokuinID(5);
    // An old value is put in first, so that the empty result proves the null column overwrites it
    // and is not merely skipped.
    staff.SetSikakuID(QStringLiteral("old"));
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(staff.SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(staff.SyokuinSei(), QStringLiteral("佐藤"));
    EXPECT_EQ(staff.SikakuID(), QString());
    // The column may hold a number although the field is text: 12 is read back as "12".
    services.row[QStringLiteral("資格ID")] = 12;
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(staff.SikakuID(), QStringLiteral("12"));
}

TEST(OrganisationID, ClearAndAssignLeaveTheKindFields)
{
    TZXKikanID source;
    source.SetKikanID(10);
    source.SetKikanName(QStringLiteral("本町事業所"));
    source.SetSigenCD(110);
    source.SetJigyosyaKbn(QStringLiteral("1"));
    TZXKikanID copy;
    // The copy starts with a kind of its own, \"2\" against the source's \"1\", so a kind copied
    // by Assign would show. Id, name and resource code are carried over or cleared; the kind
    // survives both calls.
    copy.SetJigyosyaKbn(QStringLiteral("2"));
    copy.Assign(&source);
    EXPECT_EQ(copy.KikanID(), 10);
    EXPECT_EQ(copy.SigenCD(), 110);
    EXPECT_EQ(copy.JigyosyaKbn(), QStringLiteral("2"));
    source.Clear();
    EXPECT_TRUE(source.IsNull());
    EXPECT_EQ(source.SigenCD(), -1);
    EXPECT_EQ(source.KikanName(), QString());
    EXPECT_EQ(source.JigyosyaKbn(), QStringLiteral("1"));
}

TEST(OrganisationID, LoadsFromTheThreeJoinedMasters)
{
    zxtest::RecordingServices services;
    // One row stands for the joined result, so it holds the columns of all three tables together.
    // The request is checked by its number of tables and conditions, not by their wording.
    services.row = {{QStringLiteral("サービス機関名"), QStringLiteral("本町 ")}, {QStringLiteral("社会資源ＣＤ"), 110},
                    {QStringLiteral("事業所ＣＤ"), 3},  {QStringLiteral("事業者ＣＤ"), 2},
                    {QStringLiteral("事業者区分"), QStringLiteral("1")}, {QStringLiteral("施設等区分ＣＤ"), 4},
                    {QStringLiteral("サービス分類区分"), QStringLiteral("5")}, {QStringLiteral("保険給付区分"), QStringLiteral("6")}};
    TZXKikanID organisation;
    organisation.SetKikanID(10);
    ASSERT_TRUE(organisation.LoadFromDB());
    EXPECT_EQ(organisation.KikanName(), QStringLiteral("本町"));
    EXPECT_EQ(organisation.SigenCD(), 110);
    EXPECT_EQ(organisation.JigyosyoCD(), 3);
    EXPECT_EQ(organisation.JigyosyaCD(), 2);
    EXPECT_EQ(organisation.SisetuKbn(), 4);
    EXPECT_EQ(organisation.HokenKyufuKbn(), QStringLiteral("6"));
    EXPECT_EQ(services.requests.first().tables.size(), 3);
    EXPECT_EQ(services.requests.first().conditions.size(), 3);
}

// Telephone, mail, postal code, address, person name

struct TelCase {
    const char* area;
    const char* exchange;
    const char* number;
    // Expected from GetText(0) and also from ValueText, which must agree; text1 is the form with
    // the area code in brackets.
    const char* text0;
    const char* text1;
};

class TelTextTest : public ::testing::TestWithParam<TelCase> {};

TEST_P(TelTextTest, JoinsItsParts)
{
    const TelCase& c = GetParam();
    TZXTel tel;
    tel.SetTel1(QString::fromLatin1(c.area));
    tel.SetTel2(QString::fromLatin1(c.exchange));
    tel.SetTel3(QString::fromLatin1(c.number));
    EXPECT_EQ(tel.GetText(0), QString::fromLatin1(c.text0));
    EXPECT_EQ(tel.GetText(1), QString::fromLatin1(c.text1));
    EXPECT_EQ(tel.ValueText(), QString::fromLatin1(c.text0));
}

// Only an empty area code takes its separator with it, giving \"1234-5678\". With an area code
// present the other separators stay even when the parts behind them are empty, hence \"03--\" and
// \"(03)-\". With all three parts empty the text is empty too.
INSTANTIATE_TEST_SUITE_P(Parts, TelTextTest,
                         ::testing::Values(TelCase{"03", "1234", "5678", "03-1234-5678", "(03)1234-5678"},
                                           TelCase{"", "1234", "5678", "1234-5678", "1234-5678"},
                                           TelCase{"", "", "", "", ""}, TelCase{"03", "", "", "03--", "(03)-"}),
                         tessivane::testing::CaseNumber());

TEST(TelField, SetTelTextTakesThePartsInTurn)
{
    TZXTel tel;
    tel.SetTelText(QStringLiteral("03-1234"));
    EXPECT_EQ(tel.Tel1(), QStringLiteral("03"));
    EXPECT_EQ(tel.Tel2(), QStringLiteral("1234"));
    EXPECT_EQ(tel.Tel3(), QString());
    // A fourth part is dropped and not joined to the third. The lone hyphen that follows must also
    // clear the full number left by this call, down to a null field.
    tel.SetTelText(QStringLiteral("03-1234-5678-9"));
    EXPECT_EQ(tel.Tel3(), QStringLiteral("5678"));
    tel.SetTelText(QStringLiteral("-"));
    EXPECT_TRUE(tel.IsNull());
}

TEST(PostalCodeField, MarkOnlyOnANonEmptyCode)
{
    TZXYubin code;
    EXPECT_EQ(code.GetText(1), QString());
    code.SetYubinText(QStringLiteral("123-4567"));
    EXPECT_EQ(code.GetText(1), QStringLiteral("〒123-4567"));
    EXPECT_EQ(code.Yubin2(), QStringLiteral("4567"));
    // Two empty parts give an empty value and not a lone hyphen.
    code.SetYubinText(QStringLiteral("-"));
    EXPECT_EQ(code.ValueText(), QString());
}

TEST(MailField, ValueTextNeedsAComma)
{
    TZXMail mail;
    // The value text keeps its comma even when both parts are empty, while the display text drops
    // the \"@\". A text without a comma is ignored as a whole, which is why \"taro\" is still
    // there at the end.
    EXPECT_EQ(mail.ValueText(), QStringLiteral(","));
    EXPECT_EQ(mail.GetText(), QString());
    mail.SetValueText(QStringLiteral("taro,example.jp"));
    EXPECT_EQ(mail.GetText(), QStringLiteral("taro@example.jp"));
    mail.SetValueText(QStringLiteral("no comma"));
    EXPECT_EQ(mail.MailID(), QStringLiteral("taro"));
}

TEST(AddressField, ClearKeepsTheLinkAddress)
{
    TZXAddress address;
    // The comma separates the two address parts and each is trimmed on its own. The display text
    // joins them with nothing in between, while the value text puts the comma back.
    address.SetValueText(QStringLiteral(" 東京都千代田区 ,丸の内1-1 "));
    address.SetAddressURL(QStringLiteral("https://example.jp/map"));
    EXPECT_EQ(address.GetAddressText(), QStringLiteral("東京都千代田区丸の内1-1"));
    EXPECT_EQ(address.ValueText(), QStringLiteral("東京都千代田区,丸の内1-1"));
    address.Clear();
    EXPECT_EQ(address.Address1(), QString());
    EXPECT_EQ(address.AddressURL(), QStringLiteral("https://example.jp/map"));
}

TEST(PersonNameField, SplitsFullNamesAtAHalfOrFullWidthBlank)
{
    TZXPersonName name;
    // Index 0 sets the written name and index 1 the kana. Outer blanks must be removed before the
    // split, or \" 鈴木 次郎 \" would give an empty family name.
    name.SetFullName(0, QStringLiteral("山田　太郎"));
    EXPECT_EQ(name.Sei(), QStringLiteral("山田"));
    EXPECT_EQ(name.Mei(), QStringLiteral("太郎"));
    name.SetFullName(0, QStringLiteral(" 鈴木 次郎 "));
    EXPECT_EQ(name.Sei(), QStringLiteral("鈴木"));
    EXPECT_EQ(name.Mei(), QStringLiteral("次郎"));
    // Without a blank the whole text becomes the family part. The display value still puts a blank
    // after it, so the kana line ends in one before the line break.
    name.SetFullName(1, QStringLiteral("ｽｽﾞｷｼﾞﾛｳ"));
    EXPECT_EQ(name.SeiKana(), QStringLiteral("ｽｽﾞｷｼﾞﾛｳ"));
    EXPECT_EQ(name.MeiKana(), QString());
    EXPECT_EQ(name.DispValue(), QStringLiteral("ｽｽﾞｷｼﾞﾛｳ \r\n鈴木 次郎"));
}

TEST(PersonNameField, ValueTextKeepsThePartsAfterAMissingComma)
{
    TZXPersonName name;
    name.SetValueText(QStringLiteral("山田,太郎,ﾔﾏﾀﾞ,ﾀﾛｳ"));
    EXPECT_EQ(name.ValueText(), QStringLiteral("山田,太郎,ﾔﾏﾀﾞ,ﾀﾛｳ"));
    // A part is taken up to its comma, and reading stops where none follows: \"佐藤\" is set, but
    // \"次郎\" has no comma behind it, so the given name and both kana parts stay as they were. The
    // fourth part takes all the remaining text, so five parts leave \"d,e\" in it.
    name.SetValueText(QStringLiteral("佐藤,次郎"));
    EXPECT_EQ(name.Sei(), QStringLiteral("佐藤"));
    EXPECT_EQ(name.Mei(), QStringLiteral("太郎"));
    EXPECT_EQ(name.MeiKana(), QStringLiteral("ﾀﾛｳ"));
    name.SetValueText(QStringLiteral("a,b,c,d,e"));
    EXPECT_EQ(name.MeiKana(), QStringLiteral("d,e"));
    // No call here clears the kana parts set above, so a blank family name and an empty given name
    // are enough to make the name null.
    name.SetSei(QStringLiteral(" "));
    name.SetMei(QString());
    EXPECT_TRUE(name.IsNull());
}

// Time range

std::unique_ptr<TZXTimeRange> makeRange(const char* from, const char* to)
{
    auto range = std::make_unique<TZXTimeRange>();
    range->FrTime()->SetTime(QString::fromLatin1(from));
    range->ToTime()->SetTime(QString::fromLatin1(to));
    return range;
}

const TZXTimeRange& timeRange(const char* from, const char* to)
{
    // Kept for the test's lifetime so that expressions can use them directly.
    static std::vector<std::unique_ptr<TZXTimeRange>> ranges;
    // Growing the vector moves the pointers and not the ranges, so a reference returned earlier
    // stays valid while further ranges are made. Nothing is removed, so the ranges live until the
    // program ends.
    ranges.push_back(makeRange(from, to));
    return *ranges.back();
}

TEST(TimeRangeField, ARangePastMidnightCountsIntoTheNextDay)
{
    // An end before the start is taken as the next day: 2:00 becomes 26:00, and 26:00 - 22:00 is
    // 240 minutes. IsDuplicate does not carry the part after midnight back to the early morning,
    // so 1:00-3:00 does not overlap here; IsDuplicateEx answers true for the same pair.
    const TZXTimeRange& night = timeRange("2200", "200");
    EXPECT_EQ(night.GetMinutes(), 240);
    EXPECT_EQ(night.GetText(), QStringLiteral("22:00-02:00"));
    EXPECT_EQ(night.GetShortText(), QStringLiteral("22:00-2:00"));
    EXPECT_FALSE(night.IsDuplicate(timeRange("100", "300")));
    EXPECT_TRUE(night.IsDuplicate(timeRange("2300", "2330")));
}

TEST(TimeRangeField, ErrorsAndEmptyTexts)
{
    TZXTimeRange empty;
    EXPECT_EQ(empty.GetText(), QString());
    EXPECT_EQ(empty.GetShortTextEx(QStringLiteral("～")), QString());
    EXPECT_TRUE(empty.IsError());
    EXPECT_EQ(empty.GetMinutes(), 0);
    // Equal ends are an error, and IsDuplicate finds no overlap for such a range even inside a
    // longer one. IsDuplicateEx treats it as a point in time instead.
    EXPECT_TRUE(timeRange("900", "900").IsError());
    EXPECT_FALSE(timeRange("900", "900").IsDuplicate(timeRange("800", "1000")));
    TZXTimeRange range;
    range.SetValueText(QStringLiteral("0900,1030"));
    EXPECT_EQ(range.GetMinutes(), 90);
    EXPECT_EQ(range.ValueText(), QStringLiteral("0900,1030"));
}

struct OverlapExCase {
    const char* from;
    const char* to;
    const char* otherFrom;
    const char* otherTo;
    bool expected;
};

class TimeRangeOverlapExTest : public ::testing::TestWithParam<OverlapExCase> {};

TEST_P(TimeRangeOverlapExTest, SplitsRangesPastMidnightAndTestsPoints)
{
    const OverlapExCase& c = GetParam();
    EXPECT_EQ(timeRange(c.from, c.to).IsDuplicateEx(timeRange(c.otherFrom, c.otherTo)), c.expected)
        << c.from << "-" << c.to << " / " << c.otherFrom << "-" << c.otherTo;
}

// 22:00-2:00 counts as 22:00-24:00 and 0:00-2:00, so 1:00-3:00 meets its second piece and
// 3:00-5:00 meets neither. A range with equal ends is a point, and the end of the other range
// includes it: 10:00 lies in 9:00-10:00, 10:01 does not.
INSTANTIATE_TEST_SUITE_P(Ranges, TimeRangeOverlapExTest,
                         ::testing::Values(OverlapExCase{"100", "300", "2200", "200", true},
                                           OverlapExCase{"300", "500", "2200", "200", false},
                                           OverlapExCase{"2230", "2300", "2200", "200", true},
                                           OverlapExCase{"900", "1000", "1000", "1000", true},
                                           OverlapExCase{"900", "1000", "1001", "1001", false},
                                           OverlapExCase{"900", "1000", "930", "1100", true}),
                         tessivane::testing::CaseNumber());

TEST(TimeRangeField, IncludesATimeAtEitherEnd)
{
    const TZXTimeRange& range = timeRange("900", "1000");
    TZXTime time;
    time.SetTime(QStringLiteral("1000"));
    EXPECT_TRUE(range.IsIncludeTime(time));
    time.SetTime(QStringLiteral("859"));
    EXPECT_FALSE(range.IsIncludeTime(time));
}

// Repeat pattern

struct PatternTextCase {
    int kind;
    // Counted from Monday as 0 to Sunday as 6, so 2 is 水 and 4 is 金.
    int weekDay;
    // The week of the month for kind 6 and the day of the month for kind 7; 99 stands for the last
    // one.
    int sitei;
    // A number of days for kind 8 and of weeks for kind 9.
    int interval;
    const char* longText;
    const char* shortText;
};

class TimePatternTextTest : public ::testing::TestWithParam<PatternTextCase> {};

TEST_P(TimePatternTextTest, DescribesThePatternInWords)
{
    const PatternTextCase& c = GetParam();
    TZXTimePattern pattern;
    pattern.PatternKbn = static_cast<quint8>(c.kind);
    pattern.WeekDay = static_cast<quint8>(c.weekDay);
    pattern.Sitei = c.sitei;
    pattern.Interval = c.interval;
    // Monday, Wednesday and Sunday are set for every case, though kind 5 alone may show them; in
    // the other kinds they must not reach the text.
    pattern.WeekDaySet.set(0).set(2).set(6);
    EXPECT_EQ(pattern.GetText(0), QString::fromUtf8(c.longText));
    EXPECT_EQ(pattern.GetText(1), QString::fromUtf8(c.shortText));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimePatternTextTest,
                         ::testing::Values(PatternTextCase{4, 2, 0, 0, "水曜日", "水"},
                                           PatternTextCase{5, 0, 0, 0, "月･水･日", "月･水･日"},
                                           PatternTextCase{6, 4, 2, 0, "金曜日(第2週)", "第2金"},
                                           PatternTextCase{6, 4, 99, 0, "金曜日(最終週)", "最終(金)"},
                                           PatternTextCase{7, 0, 15, 0, "毎月15日", "15日"},
                                           PatternTextCase{7, 0, 99, 0, "毎月末", "99日"},
                                           PatternTextCase{8, 0, 0, 3, "3日置き", "3日置"},
                                           PatternTextCase{9, 6, 0, 2, "日曜日(2週おき)", "日(2)"},
                                           PatternTextCase{1, 0, 0, 0, "", ""}),
                         tessivane::testing::CaseNumber());

TEST(TimePatternField, EntryMembersBecomeThePattern)
{
    TZXTimePattern pattern;
    pattern.EntryKbn()->SetText(QStringLiteral("9"));
    // Entered weekdays count from 1, stored ones from 0: \"1\" and \"7\" set bits 0 and 6, and
    // \"3\" below becomes weekday 2. \"8\" and \"x\" name no day and are passed over without an
    // error.
    pattern.EntryWeekDays()->SetStrings({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("x")});
    pattern.EntryWeekInterval()->SetNumber(2);
    pattern.EntryWeekIntervalDay()->SetText(QStringLiteral("3"));
    pattern.EntryStartDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    pattern.ApplyEntryMembers();
    EXPECT_EQ(pattern.PatternKbn, 9);
    EXPECT_EQ(pattern.WeekDaySet.to_ulong(), 0b1000001u);
    EXPECT_EQ(pattern.Interval, 2);
    EXPECT_EQ(pattern.WeekDay, 2);
    EXPECT_EQ(pattern.StartDate, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(pattern.EndDate, 0);

    // Neither kind 11 nor weekday 0 is accepted, and applying them leaves the earlier 9 and 2 in
    // place.
    pattern.EntryKbn()->SetText(QStringLiteral("11"));
    pattern.EntryWeekIntervalDay()->SetText(QStringLiteral("0"));
    pattern.ApplyEntryMembers();
    EXPECT_EQ(pattern.PatternKbn, 9);
    EXPECT_EQ(pattern.WeekDay, 2);
}

TEST(TimePatternField, ExchangesItsFieldsWithDistinctAttributeKeys)
{
    TZXTimePattern source;
    source.PatternKbn = 6;
    source.WeekDay = 4;
    source.Sitei = 99;
    source.StartDate = rtl::encodeDate(2024, 4, 1);
    source.EndDate = rtl::encodeDate(2025, 3, 31);
    source.WeekDaySet.set(1).set(5);
    source.Period()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    source.TimeSpan()->From()->SetDateTime(rtl::encodeDateTime(2024, 4, 2, 10, 0, 0));

    QStringList keys;
    QStringList values;
    QString key, value;
    // The index runs from 0 until XMLAttrib answers false, which is how a caller learns the number
    // of fields.
    for (int i = 0; source.XMLAttrib(xrwRead, i, key, value); ++i) {
        keys.append(key);
        values.append(value);
    }
    ASSERT_EQ(keys.size(), 12);
    EXPECT_EQ(keys.mid(0, 10), (QStringList{"PatternKbn", "WeekDay", "Sitei", "Interval", "StartDate", "yyyymmdd",
                                            "yyyymmdd_Fr", "yyyymmdd_To", "WeekDaySet", "EndDate"}));
    // Two attributes of one XML element may not share a name. The call removes duplicates from the
    // list itself, so it comes after the checks that rely on positions.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    // One character per weekday from Monday: its number from 1 when set, otherwise 0. Bits 1 and 5
    // therefore give 2 in the second place and 6 in the sixth.
    EXPECT_EQ(values.at(8), QStringLiteral("0200060"));

    TZXTimePattern copy;
    for (int i = 0; i < values.size(); ++i) {
        // The key is passed empty, so the index alone selects the field to write. Reading and
        // writing must keep the same order of fields.
        QString k;
        QString v = values.at(i);
        ASSERT_TRUE(copy.XMLAttrib(xrwWrite, i, k, v));
    }
    EXPECT_EQ(copy.PatternKbn, 6);
    EXPECT_EQ(copy.Sitei, 99);
    EXPECT_EQ(copy.StartDate, source.StartDate);
    EXPECT_EQ(copy.EndDate, source.EndDate);
    EXPECT_EQ(copy.WeekDaySet, source.WeekDaySet);
    EXPECT_EQ(copy.Period()->FrDate()->Date(), rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(copy.TimeSpan()->From()->Time()->Time(), QStringLiteral("1000"));
    EXPECT_EQ(copy.GetText(0), source.GetText(0));

    QString k;
    QString notANumber = QStringLiteral("x");
    // Index 2 is Sitei. A text that is no number raises the error before the field changes, so the
    // 99 remains.
    EXPECT_THROW(copy.XMLAttrib(xrwWrite, 2, k, notANumber), zx::ConversionError);
    EXPECT_EQ(copy.Sitei, 99);
}

TEST(TimePatternField, ClearAlsoClearsTheLinkedPeriodButNotItsOwnership)
{
    // Declared before the pattern and so destroyed after it, since the pattern keeps a pointer to
    // this range. Clear empties the range through that pointer, and the caller's object changes
    // with it.
    TZXDateRange outside;
    outside.FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    TZXTimePattern pattern;
    pattern.SetDateRange(&outside);
    EXPECT_EQ(pattern.GetDateRange(), &outside);
    pattern.Clear();
    EXPECT_TRUE(outside.IsNull());
    // A cleared pattern ends today, unlike one filled from an empty end date entry, whose end date
    // is 0.
    EXPECT_EQ(pattern.EndDate, rtl::today());
    EXPECT_EQ(pattern.GetDate(), pattern.BaseDate());
}

} // namespace
