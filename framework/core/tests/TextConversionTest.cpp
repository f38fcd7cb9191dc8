#include "framework/core/TextConversion.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

// The same double, told apart from the other zero and compared bit for bit.
::testing::AssertionResult sameDouble(double expected, double actual)
{
    if (std::memcmp(&expected, &actual, sizeof expected) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << "expected " << expected << ", got " << actual;
}

std::string hex(double value)
{
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

// The general 15-digit text of a value in the fixed range: "%.15g" rounds to 15
// significant digits, drops trailing zeros and writes no exponent for the range
// floatToText writes without one.
QString fifteenDigits(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return QString::fromLatin1(text);
}

struct Conversion {
    double value;
    const char16_t* text;  // floatToText
    double rounded;        // roundToSignificant15
    double readBack;       // the text read back (floatTextValue)
};

// Short decimals (whole numbers, a few decimals), values with more than 15 digits,
// values around the limits of the fixed notation, and the extremes.
const Conversion kConversions[] = {
    {0x1p+0, u"1", 0x1p+0, 0x1p+0},
    {-0x1p+0, u"-1", -0x1p+0, -0x1p+0},
    {0x1.24p+5, u"36.5", 0x1.24p+5, 0x1.24p+5},
    {0x1.999999999999ap-4, u"0.1", 0x1.999999999999ap-4, 0x1.999999999999ap-4},
    {0x1.3333333333333p-2, u"0.3", 0x1.3333333333333p-2, 0x1.3333333333333p-2},
    {0x1.3333333333334p-2, u"0.3", 0x1.3333333333333p-2, 0x1.3333333333333p-2},
    {0x1.5555555555555p-2, u"0.333333333333333", 0x1.555555555554fp-2, 0x1.555555555554fp-2},
    {-0x1.5555555555555p-1, u"-0.666666666666667", -0x1.5555555555558p-1, -0x1.5555555555558p-1},
    {0x1.9p+6, u"100", 0x1.9p+6, 0x1.9p+6},
    {0x1.6bcc41e9p+46, u"100000000000000", 0x1.6bcc41e9p+46, 0x1.6bcc41e9p+46},
    {0x1.c12218377de4p+46, u"123456789012345", 0x1.c12218377de4p+46, 0x1.c12218377de4p+46},
    {0x1.c6bf52633fff8p+49, u"999999999999999", 0x1.c6bf52633fff8p+49, 0x1.c6bf52633fff8p+49},
    {0x1.c6bf52634p+49, u"1E15", 0x1.c6bf52634p+49, 0x1.c6bf52634p+49},
    {0x1.18b54f22aebp+50, u"1.23456789012346E15", 0x1.18b54f22aeb1p+50, 0x1.18b54f22aeb1p+50},
    {0x1.0624dd2f1a9fcp-10, u"0.001", 0x1.0624dd2f1a9fcp-10, 0x1.0624dd2f1a9fcp-10},
    {0x1.a36e2eb1c432dp-14, u"0.0001", 0x1.a36e2eb1c432dp-14, 0x1.a36e2eb1c432dp-14},
    {0x1.4f8b588e368f1p-17, u"1E-5", 0x1.4f8b588e368f1p-17, 0x1.4f8b588e368f1p-17},
    {0x1.01f31f46ed246p-13, u"0.000123", 0x1.01f31f46ed246p-13, 0x1.01f31f46ed246p-13},
    {0x1.8b0fcb4f1e4b4p+3, u"12.345678", 0x1.8b0fcb4f1e4b4p+3, 0x1.8b0fcb4f1e4b4p+3},
    {0x1.0000002af31dcp+0, u"1.00000001", 0x1.0000002af31dcp+0, 0x1.0000002af31dcp+0},
    {0x1.f9add3739635fp-4, u"0.123456789", 0x1.f9add3739635fp-4, 0x1.f9add3739635fp-4},
    {0x1.8ff5c28f5c28fp+6, u"99.99", 0x1.8ff5c28f5c28fp+6, 0x1.8ff5c28f5c28fp+6},
    {-0x1.1126666666666p+8, u"-273.15", -0x1.1126666666666p+8, -0x1.1126666666666p+8},
    {0x1.12e0be826d695p-30, u"1E-9", 0x1.12e0be826d695p-30, 0x1.12e0be826d695p-30},
    {0x1.043561a88293p+67, u"1.5E20", 0x1.043561a88293p+67, 0x1.043561a88293p+67},
    {0x1.f3fffffffffffp+9, u"1000", 0x1.f4p+9, 0x1.f4p+9},
    {0x1p-1, u"0.5", 0x1p-1, 0x1p-1},
    {0x1.5666666666666p+1, u"2.675", 0x1.5666666666666p+1, 0x1.5666666666666p+1},
    {0x1.0147ae147ae14p+0, u"1.005", 0x1.0147ae147ae14p+0, 0x1.0147ae147ae14p+0},
    {0x1.34ap+10, u"1234.5", 0x1.34ap+10, 0x1.34ap+10},
    {0x1.eb851eb851eb8p-7, u"0.015", 0x1.eb851eb851eb8p-7, 0x1.eb851eb851eb8p-7},
    {0x1.05e1c15097c81p-10, u"0.000999", 0x1.05e1c15097c81p-10, 0x1.05e1c15097c81p-10},
    {0x1.000000000002dp+0, u"1.00000000000001", 0x1.000000000002dp+0, 0x1.000000000002dp+0},
    {0x1p+53, u"9.00719925474099E15", 0x1.ffffffffffffep+52, 0x1.ffffffffffffep+52},
    {-0x1.02e85aa468b9p-13, u"-0.00012345678", -0x1.02e85aa468b9p-13, -0x1.02e85aa468b9p-13},
    {0x1.921fb54442d11p+1, u"3.14159265358979", 0x1.921fb54442d11p+1, 0x1.921fb54442d11p+1},
    {0x1.05ba7b02f0207p+6, u"65.4321098765432", 0x1.05ba7b02f0206p+6, 0x1.05ba7b02f0206p+6},
    {0x0.0000000000001p-1022, u"4.94065645841247E-324", 0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    {0x1.fffffffffffffp+1023, u"1.79769313486232E308", std::numeric_limits<double>::infinity(), 0x0p+0},
};

TEST(DecimalConversion, TextRoundingAndReadBackOfATableOfValues)
{
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE(hex(c.value));
        EXPECT_EQ(zx::floatToText(c.value), QString::fromUtf16(c.text));
        EXPECT_TRUE(sameDouble(c.rounded, zx::roundToSignificant15(c.value)));
        EXPECT_TRUE(sameDouble(c.readBack, zx::floatTextValue(c.value)));
        EXPECT_TRUE(sameDouble(c.readBack, zx::strToFloatDef(zx::floatToText(c.value), 0)));
    }
}

TEST(DecimalConversion, ZerosAndValuesThatAreNoNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(zx::floatToText(0.0), QStringLiteral("0"));
    EXPECT_EQ(zx::floatToText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(zx::floatToText(nan), QStringLiteral("NAN"));
    EXPECT_EQ(zx::floatToText(-inf), QStringLiteral("-INF"));
    EXPECT_TRUE(sameDouble(-0.0, zx::roundToSignificant15(-0.0)));
    EXPECT_TRUE(std::isnan(zx::roundToSignificant15(nan)));
    EXPECT_TRUE(sameDouble(inf, zx::roundToSignificant15(inf)));
    // The texts of zero, of no number and of infinity read back as zero.
    for (double value : {0.0, -0.0, nan, inf, -inf})
        EXPECT_TRUE(sameDouble(0.0, zx::floatTextValue(value))) << value;
}

// Decimals of every length of digits and of fraction, and their neighbours one binary
// unit away (which are no short decimal): the text is the general 15-digit text, the
// rounding is that text read back, and reading the text back gives the same.
TEST(DecimalConversion, ShortDecimalsAndTheirNeighboursMatchTheGeneralRule)
{
    std::mt19937_64 random(61);
    for (int digits = 1; digits <= 16; ++digits) {
        for (int decimals = 0; decimals <= 10; ++decimals) {
            std::uniform_int_distribution<qint64> units(1, static_cast<qint64>(std::pow(10.0, digits)) - 1);
            for (int sample = 0; sample < 40; ++sample) {
                const double decimal = static_cast<double>(units(random)) / std::pow(10.0, decimals);
                for (double value : {decimal, -decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)}) {
                    const QString general = fifteenDigits(value);
                    const double readBack = std::strtod(general.toLatin1().constData(), nullptr);
                    SCOPED_TRACE(hex(value));
                    // Beyond the fixed notation the table above holds the texts.
                    if (!general.contains(QLatin1Char('e'))) {
                        EXPECT_EQ(zx::floatToText(value), general);
                    }
                    EXPECT_TRUE(sameDouble(readBack, zx::roundToSignificant15(value)));
                    EXPECT_TRUE(sameDouble(readBack, zx::floatTextValue(value)));
                }
            }
        }
    }
}

} // namespace
