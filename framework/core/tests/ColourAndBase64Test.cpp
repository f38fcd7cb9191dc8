// Base64 text of binary field values at every length and with characters outside the
// alphabet, and the colour conversions at the ends of their scales.

#include "framework/core/Base64.h"
#include "framework/core/GraphUtil.h"
#include "framework/core/ZXErrors.h"

#include <gtest/gtest.h>

namespace {

struct Base64Case {
    const char* bytes;
    int size;
    const char* text;
};

// Standard RFC 4648 texts: one, two and three bytes of a group give two, one and no
// padding characters; an empty content gives "A===" rather than an empty text.
const Base64Case kRoundTrips[] = {
    {"", 0, "A==="},          {"f", 1, "Zg=="},          {"fo", 2, "Zm8="},
    {"foo", 3, "Zm9v"},       {"foob", 4, "Zm9vYg=="},   {"fooba", 5, "Zm9vYmE="},
    {"foobar", 6, "Zm9vYmFy"}, {"\xFF\xFE", 2, "//4="},  {"\0\0\0\0", 4, "AAAAAA=="},
};

TEST(Base64, EveryLengthRoundTripsWithStandardPadding)
{
    for (const Base64Case& c : kRoundTrips) {
        const QByteArray bytes(c.bytes, c.size);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::StreamToBase64(bytes), QString::fromLatin1(c.text));
        EXPECT_EQ(Base64::Base64ToStream(QString::fromLatin1(c.text)), bytes);
    }
}

TEST(Base64, TextsOfAWrongLengthAreRefusedWithTheirMessage)
{
    for (const char* text : {"", "Zg=", "Zm9vY", "Zm9vYg="}) {
        SCOPED_TRACE(text);
        try {
            Base64::Base64ToStream(QString::fromLatin1(text));
            ADD_FAILURE() << "no error raised";
        } catch (const zx::ConversionError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Base64ToStr: illegal input length!"));
        }
    }
}

TEST(Base64, CharactersOutsideTheAlphabetCountAs61AndPaddingNeverGoesNegative)
{
    // "Zm9*": Z 25, m 38, 9 61, * 61 -> (25<<2)|(38>>4) = 102 'f';
    // ((38<<4)|(61>>2)) & 255 = 623 & 255 = 111 'o'; ((61<<6)|61) & 255 = 3965 & 255 = 125 '}'.
    EXPECT_EQ(Base64::Base64ToStream(QStringLiteral("Zm9*")), QByteArray("fo}"));
    // A "=" inside the text is a character outside the alphabet, not padding:
    // Z 25, g 32, = 61, v 47 -> 102 'f'; (512|15) & 255 = 15; (3904|47) & 255 = 111 'o'.
    EXPECT_EQ(Base64::Base64ToStream(QStringLiteral("Zg=v")), QByteArray("f\x0Fo"));
    // More padding than the group yields: nothing, never a negative length.
    EXPECT_EQ(Base64::Base64ToStream(QStringLiteral("====")), QByteArray());
    // Only the "=" at the very end are padding: "Zg==A===" is 6 bytes less the last 3,
    // its first group read with "=" as 61: 102 'f', 15, (3904|61) & 255 = 125 '}'.
    EXPECT_EQ(Base64::Base64ToStream(QStringLiteral("Zg==A===")), QByteArray("f\x0F}"));
}

TEST(GraphUtil, ScaleEndsConvertBothWays)
{
    struct {
        TColor rgb;
        quint16 hue, luminance, saturation;
    } const cases[] = {
        {clBlack, 160, 0, 0},
        {clWhite, 160, 240, 0},
        {0x0000FF, 0, 120, 240}, // pure red
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb);
        quint16 hue = 1, luminance = 1, saturation = 1;
        GraphUtil::ColorRGBToHLS(c.rgb, hue, luminance, saturation);
        EXPECT_EQ(hue, c.hue);
        EXPECT_EQ(luminance, c.luminance);
        EXPECT_EQ(saturation, c.saturation);
        EXPECT_EQ(GraphUtil::ColorHLSToRGB(c.hue, c.luminance, c.saturation), c.rgb);
    }
}

TEST(GraphUtil, LighterAndDarkerStopAtTheEndsAndButtonFaceShadowsAsTheSystemDoes)
{
    EXPECT_EQ(GraphUtil::GetHighLightColor(clWhite), clWhite);
    EXPECT_EQ(GraphUtil::GetShadowColor(clBlack), clBlack);
    EXPECT_EQ(GraphUtil::GetShadowColor(clBtnFace), clBtnShadow);
    // Grey 128: luminance (256*240+255)/510 = 120.97 -> 121; one step down is 101,
    // 101*255/240 = 107.3 -> 107 in every channel.
    EXPECT_EQ(GraphUtil::GetShadowColor(0x808080), 0x6B6B6B);
}

} // namespace
