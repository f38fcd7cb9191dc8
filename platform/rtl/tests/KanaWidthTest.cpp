/*
 * Checks conversion between half-width and full-width Japanese text against literal results. One
 * table of pairs is run in both directions, so a pair that converts only one way cannot go there
 * and needs its own expectation. A loop covers the half-width kana block one character at a time,
 * and the last test chains two conversions, because hiragana has to become katakana before it can
 * be narrowed.
 */
#include "platform/rtl/KanaWidth.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

struct WidthCase {
    const char16_t* half;
    const char16_t* full;
};

// Pairs that convert into each other in both directions.
const WidthCase bothWays[] = {
    {u"ｶﾞ", u"ガ"},
    {u"ﾊﾟ", u"パ"},
    {u"ｳﾞ", u"ヴ"},
    {u"ﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞ", u"バピブペボ"},
    {u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", u"ガギグゲゴザジズゼゾダヂヅデド"},
    {u"ｰ･｢｣｡､", u"ー・「」。、"},
    {u"ｯｬｭｮｧｨｩｪｫｦﾝ", u"ッャュョァィゥェォヲン"},
    {u"ﾃｽﾄ 123 ABCxyz", u"テスト　１２３　ＡＢＣｘｙｚ"},
    {u"-~\\!\"#", u"－～＼！＂＃"},
    {u"ﾞﾟ", u"゛゜"},
    {u"介護漢字", u"介護漢字"},
};

} // namespace

TEST(KanaWidth, ConvertsBetweenHalfAndFullWidth)
{
    for (const WidthCase& c : bothWays) {
        EXPECT_EQ(toFullWidth(QStringView(c.half)), QString::fromUtf16(c.full));
        EXPECT_EQ(toHalfWidth(QStringView(c.full)), QString::fromUtf16(c.half));
    }
}

TEST(KanaWidth, EveryHalfWidthKanaRoundTrips)
{
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        const QString half(QChar{c});
        EXPECT_EQ(toHalfWidth(toFullWidth(half)), half) << int(c);
        // A single character must stay single; only a kana followed by a mark it can take shrinks
        // from two to one.
        EXPECT_EQ(toFullWidth(half).size(), 1) << int(c);
    }
}

TEST(KanaWidth, MarksThatDoNotCombineStayApart)
{
    EXPECT_EQ(toFullWidth(u"ｱﾞ"), "ア゛");
    EXPECT_EQ(toFullWidth(u"ｶﾟ"), "カ゜");
    EXPECT_EQ(toFullWidth(u"ﾞｶ"), "゛カ");
    // Narrowing turns the combining U+3099 into the same ﾞ that the spacing mark ゛ gives.
    EXPECT_EQ(toHalfWidth(u"カ\u3099"), "ｶﾞ");  // combining mark
}

TEST(KanaWidth, KeepsCharactersWithoutAnotherWidth)
{
    EXPECT_EQ(toHalfWidth(u"ヰヱヵヶヮあ漢"), "ヰヱヵヶヮあ漢");
    EXPECT_EQ(toFullWidth(u"€é"), "€é");
}

TEST(KanaWidth, ConvertsOnlyTheKindsAskedFor)
{
    EXPECT_EQ(toHalfWidth(u"ＡＢ１２カ　－", WidthKinds::Digits), "ＡＢ12カ　－");
    EXPECT_EQ(toHalfWidth(u"ＡＢ１２カ　－", WidthKinds::Letters | WidthKinds::Blank), "AB１２カ －");
    EXPECT_EQ(toFullWidth(u"ｶ1 a-", WidthKinds::Katakana), "カ1 a-");
    EXPECT_EQ(toFullWidth(u"ｶ1 a-", WidthKinds::Signs), "ｶ1 a－");
}

TEST(KanaWidth, HiraganaReachesHalfWidthThroughKatakana)
{
    EXPECT_EQ(hiraganaToKatakana(u"ひらがな ゔ ぁ 漢"), "ヒラガナ ヴ ァ 漢");
    EXPECT_EQ(toHalfWidth(hiraganaToKatakana(u"がっこう")), "ｶﾞｯｺｳ");
}
