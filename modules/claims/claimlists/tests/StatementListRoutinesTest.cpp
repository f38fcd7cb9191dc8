// The statement lists' shared routines: the texts of claim category and result, numbers,
// unit prices, form numbers, sort names, positions, padding and era months.

#include "modules/claims/documents/StatementListFrame.h"
#include "modules/claims/documents/StatementListRoutines.h"

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// Three inputs are weighed in a fixed order: an unconfirmed claim reads 未確定 whatever else is set,
// then withdrawal code "2" gives 取下, and only then does the status code count. So status "1" with
// withdrawal "2" is 未確定 while unconfirmed and 取下 once confirmed, never 正常.
TEST(StatementListRoutines, TheClaimResultTextFollowsConfirmationWithdrawalAndStatus)
{
    struct Case {
        const char* jokyo;
        const char* torisage;
        bool confirmed;
        const char* text;
    };
    // Codes without a text ("0", "9", "x" and the empty one) give two full-width spaces, not an
    // empty string, so a comparison with "" would fail.
    const Case cases[] = {
        {"1", "", false, "未確定"}, {"1", "2", false, "未確定"}, {"1", "2", true, "取下"},  {"0", "", true, "　　"},
        {"1", "1", true, "正常"},   {"2", "", true, "見送り"},   {"3", "", true, "返戻"},   {"4", "", true, "査定"},
        {"5", "", true, "保留"},    {"6", "", true, "保→復"},   {"7", "", true, "保→返"}, {"8", "", true, "修正"},
        {"9", "", true, "　　"},    {"x", "", true, "　　"},     {"", "", true, "　　"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pGetSeikyuJokyoName(QString::fromUtf8(c.jokyo), QString::fromUtf8(c.torisage), c.confirmed),
                  QString::fromUtf8(c.text))
            << c.jokyo << "/" << c.torisage << "/" << c.confirmed;
}

TEST(StatementListRoutines, TheClaimCategoryTextNamesLateAndRepeatedClaimsOnly)
{
    // The blank result is three full-width spaces, as wide as the two names. The last case shows
    // that a leading space in the code does not hide it: " 2" still reads 月遅れ.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "　　　"}, {"2", "月遅れ"}, {"3", "再請求"}, {"4", "　　　"}, {"", "　　　"}, {"a", "　　　"}, {" 2", "月遅れ"}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(pGetSeikyuKbnName(QString::fromUtf8(code)), QString::fromUtf8(text)) << code;
}

TEST(StatementListRoutines, AConfirmationDateConfirmsOnlyAfterTheZeroDate)
{
    // A missing date, a negative one and zero itself all count as unconfirmed; half a day past
    // zero is already enough to confirm.
    EXPECT_FALSE(isConfirmedDate(std::nullopt));
    EXPECT_FALSE(isConfirmedDate(-1.0));  // 1899-12-29: a cancelled confirmation
    EXPECT_FALSE(isConfirmedDate(0.0));
    EXPECT_TRUE(isConfirmedDate(0.5));
    EXPECT_TRUE(isConfirmedDate(45000.0));
}

TEST(StatementListRoutines, NumbersTakeThousandsSeparatorsAndZeroIsBlank)
{
    // The minus sign takes no part in the grouping: -1234 becomes "-1,234". Zero comes back as
    // empty text, which leaves its cell blank in the lists.
    const std::pair<qint64, const char*> cases[] = {{0, ""},          {7, "7"},           {999, "999"},
                                                    {1000, "1,000"},  {1234567, "1,234,567"}, {-1234, "-1,234"},
                                                    {100000, "100,000"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(pNumText(number), QString::fromLatin1(text)) << number;
    // Here zero is printed, which is the difference from pNumText. Swapping the two changes what a
    // reader sees in a zero cell.
    EXPECT_EQ(pNumTextZero(0), QStringLiteral("0"));
    EXPECT_EQ(pNumTextZero(12345), QStringLiteral("12,345"));
}

TEST(StatementListRoutines, UnitPricesAndFormCodesPrintAsTheirTexts)
{
    // The price comes in hundredths and keeps two decimals, so 1140 prints as 11.40 and not 11.4.
    EXPECT_EQ(unitPriceText(1000), QStringLiteral("10.00"));
    EXPECT_EQ(unitPriceText(1072), QStringLiteral("10.72"));
    EXPECT_EQ(unitPriceText(1140), QStringLiteral("11.40"));
    // Codes 1 to 11 print one higher than they are, code 12 shares the text "11" with code 10, and
    // 22, 63 and 92 print as their two digits with a hyphen. The text therefore cannot be turned
    // back into a code.
    const std::pair<int, const char*> forms[] = {{1, "2"},   {2, "3"},  {5, "6"},   {10, "11"}, {11, "12"},
                                                 {12, "11"}, {22, "2-2"}, {63, "6-3"}, {92, "9-2"}};
    for (const auto& [code, text] : forms)
        EXPECT_EQ(yosikiText(code), QString::fromLatin1(text)) << code;
    // toInt gives 0 for a hyphenated text, so this loop also fails if a code in this range takes
    // the split form.
    for (int code = 1; code <= 11; ++code)
        EXPECT_EQ(yosikiText(code).toInt(), code + 1) << code;
}

TEST(StatementListRoutines, SortNamesPositionsAndPadding)
{
    EXPECT_EQ(pGetSortName(0, 0), QStringLiteral("利用者名カナ（昇順）"));
    EXPECT_EQ(pGetSortName(1, 1), QStringLiteral("利用者ＩＤ（降順）"));
    EXPECT_EQ(pGetSortName(2, 0), QStringLiteral("被保険者番号（昇順）"));
    // Positions count from 1, and 0 means not found: the first underscore of "1_3_" is at 2.
    EXPECT_EQ(fStrPos(QStringLiteral("1_3_"), QStringLiteral("_")), 2);
    EXPECT_EQ(fStrPos(QStringLiteral("1234"), QStringLiteral("_")), 0);
    EXPECT_EQ(pStrReplaceAll(QStringLiteral("1___"), QStringLiteral("_"), QStringLiteral("*")), QStringLiteral("1***"));
    EXPECT_EQ(pStrReplaceAll(QStringLiteral("1234"), QStringLiteral("_"), QStringLiteral("*")), QStringLiteral("1234"));
    // The length is that of the printed number, so zero has length 1 and the minus sign of -12
    // makes it 3.
    const std::pair<qint64, int> lengths[] = {{0, 1}, {9, 1}, {10, 2}, {123456, 6}, {-12, 3}};
    for (const auto& [value, length] : lengths)
        EXPECT_EQ(fIntLength(value), length) << value;
    // The last argument chooses the side: 0 adds the spaces after the text, 1 before it. The width
    // counts bytes, two for a kanji, and a text already wider than that is returned uncut.
    EXPECT_EQ(pPadText(QStringLiteral("ab"), 5, 0), QStringLiteral("ab   "));
    EXPECT_EQ(pPadText(QStringLiteral("ab"), 5, 1), QStringLiteral("   ab"));
    EXPECT_EQ(pPadText(QStringLiteral("介護"), 5, 1), QStringLiteral(" 介護"));  // four bytes
    EXPECT_EQ(pPadText(QStringLiteral("abcdef"), 5, 0), QStringLiteral("abcdef"));
}

TEST(StatementListRoutines, MonthsPrintInTheirEra)
{
    // The era year is the calendar year less the year before the era began: 2002 - 1988 = 14 and
    // 2019 - 2018 = 1, padded to two digits. May 2019 is the first month of R.
    EXPECT_EQ(eraMonthText(200206), QStringLiteral("H14.06"));
    EXPECT_EQ(eraMonthText(201905), QStringLiteral("R01.05"));
    EXPECT_EQ(eraMonthText(202404), QStringLiteral("R06.04"));
    EXPECT_EQ(eraYearMonthText(200510), QStringLiteral("平成17年10月"));
}

TEST(StatementListRoutines, TheOrderPutsTheSubtotalColumnFirstAndTheDirectionAfterTheFirstSortColumn)
{
    EXPECT_EQ(subtotalColumn(0), QString());
    EXPECT_EQ(subtotalColumn(1), QStringLiteral("R.保険者番号"));
    EXPECT_EQ(subtotalColumn(2), QStringLiteral("R.サービス提供年月"));
    EXPECT_EQ(subtotalColumn(3), QStringLiteral("R.要介護状態区分コード"));
    // ASC or DESC stands on the leading column alone. A column that leads is dropped from the
    // tail, so the ID column appears once when sort key 1 puts it first.
    EXPECT_EQ(sortColumns(0, 0).join(u','),
              QStringLiteral("R.フリガナ ASC,R.ＩＤ番号,R.サービス提供年月,R.被保険者番号"));
    EXPECT_EQ(sortColumns(1, 1).join(u','), QStringLiteral("R.ＩＤ番号 DESC,R.サービス提供年月,R.被保険者番号"));
    EXPECT_EQ(sortColumns(2, 0).join(u','), QStringLiteral("R.被保険者番号 ASC,R.ＩＤ番号,R.サービス提供年月"));
}

TEST(StatementListRoutines, TheClaimStateConditionIsMadeOfTheFixedFragmentsOfTheFlagsSet)
{
    TSeikyuJyoken flags;
    flags.Sinki = true;
    flags.Saiseikyu = true;
    flags.Seijo = true;
    flags.Henrei = true;
    // The comparison is exact, down to the doubled spaces. Two status flags yield three codes, 1,
    // 3 and 8, which share a single test on the confirmation date.
    EXPECT_EQ(pMakeSeikyuJyoken(flags),
              QStringLiteral(" S.請求区分 in ('1','3')  AND  (  ( ( S.請求状況 in ('1','3','8') )  AND ((S.確定日付 is not "
                             "null) and (S.確定日付 > TO_DATE('1899/12/29'))) ) ) "));
    TSeikyuJyoken other;
    other.Tukiokure = true;
    other.Mikakutei = true;
    other.Torisage = true;
    // Unconfirmed and withdrawn claims are picked without a status code, so their fragments are
    // simply joined by OR.
    EXPECT_EQ(pMakeSeikyuJyoken(other),
              QStringLiteral(" S.請求区分 in ('2')  AND  (  ((S.確定日付 is null) or (S.確定日付 <= TO_DATE('1899/12/29')))  "
                             "OR  (S.取下有無 = '2')  ) "));
}

} // namespace
} // namespace claimdocuments
