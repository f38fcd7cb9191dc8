// The rules of one column and one cell that need no grid: the characters an
// editor accepts, the byte limit counted in CP932, the percentage label, the red
// negative amounts and the colour a colour cell names.

#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"

#include <gtest/gtest.h>

namespace {

struct CharCase
{
    quint8 inputType;
    QChar typed;
    bool accepted;
};

// Each case calls AcceptsChar with a single character, so the answer depends on the input type
// alone and not on what the cell already holds. A minus is accepted as a character here wherever
// in the text it would be typed.
TEST(ColSetInput, EachInputTypeAcceptsItsCharacters)
{
    // Backspace arrives as a character too, so the digit type has to accept it or the editor could
    // not delete. The full-width zero is a digit to Unicode but is refused: only the ASCII digits
    // count.
    const CharCase cases[] = {
        {itAny, u'a', true},
        {itAny, u'あ', true},
        {itDigits, u'7', true},
        {itDigits, u'a', false},
        {itDigits, u'-', false},
        {itDigits, u'.', false},
        {itDigits, u'\b', true},
        {itDigitsMinus, u'-', true},
        {itDigitsMinus, u'.', false},
        {itDigitsPoint, u'.', true},
        {itDigitsPoint, u'-', false},
        {itDigitsMinusPoint, u'-', true},
        {itDigitsMinusPoint, u'.', true},
        {itDigitsMinusPoint, u'x', false},
        {itDigitsPoint, u'０', false},
    };
    for (const CharCase &c : cases) {
        TZXColSet set;
        set.InputType = c.inputType;
        EXPECT_EQ(set.AcceptsChar(c.typed), c.accepted)
            << "type " << int(c.inputType) << " char " << QString(c.typed).toStdString();
    }
}

struct LimitCase
{
    int maxLength;
    quint8 inputType;
    QString typed;
    QString kept;
};

TEST(ColSetInput, TheEditorIsLimitedToBytesWithoutSplittingACharacter)
{
    // A minus or a point adds one to the limit, but only when the type allows it and the text has
    // it. "-12.3456" with limit 5 gets 5 + 2 = 7 characters, while "12.3456" under itDigitsMinus
    // has no minus and stays at 5. LimitText only cuts and does not filter: under itDigits the
    // minus is kept and uses up one of the five bytes.
    const LimitCase cases[] = {
        {5, itAny, QStringLiteral("あいう"), QStringLiteral("あい")},   // 6 bytes: the third would be split
        {5, itAny, QStringLiteral("aあいう"), QStringLiteral("aあい")}, // exactly 5 bytes
        {5, itAny, QStringLiteral("ｱｲｳｴｵｶ"), QStringLiteral("ｱｲｳｴｵ")},  // half-width kana: one byte each
        {3, itAny, QStringLiteral("①髙x"), QStringLiteral("①")},        // CP932 extensions are double-byte
        {0, itAny, QStringLiteral("どこまでも長い文"), QStringLiteral("どこまでも長い文")},
        {5, itDigitsMinusPoint, QStringLiteral("-12.3456"), QStringLiteral("-12.345")}, // 7 characters
        {5, itDigitsMinus, QStringLiteral("-123456"), QStringLiteral("-12345")},
        {5, itDigitsMinus, QStringLiteral("12.3456"), QStringLiteral("12.34")}, // no room for the point
        {5, itDigits, QStringLiteral("-123456"), QStringLiteral("-1234")},      // minus counts as a byte
        {5, itDigitsPoint, QStringLiteral("1234.56"), QStringLiteral("1234.5")},
    };
    for (const LimitCase &c : cases) {
        TZXColSet set;
        // A MaxLength of 0 means no limit, which is why the long sentence in the cases comes back
        // whole.
        set.MaxLength = c.maxLength;
        set.InputType = c.inputType;
        EXPECT_EQ(set.LimitText(c.typed), c.kept) << c.typed.toStdString();
    }
}

TEST(ColSetLoad, ResetKeepsTheSettingsThatOutliveALoad)
{
    TZXColSet set;
    set.Title = QStringLiteral("氏名");
    set.Editable = true;
    set.ColKind = ckCheck;
    set.KeepCheck = true;
    set.DispLength = 12;
    set.MaxLength = 4;
    // The argument becomes the new Width. The title, editability, kind and length limit go back to
    // their defaults, so a column hook has to set them again at each load, while KeepCheck and
    // DispLength carry over.
    set.Reset(80);
    EXPECT_TRUE(set.Title.isEmpty());
    EXPECT_FALSE(set.Editable);
    EXPECT_EQ(set.ColKind, ckText);
    EXPECT_EQ(set.MaxLength, 0);
    EXPECT_EQ(set.Width, 80);
    EXPECT_TRUE(set.KeepCheck);
    EXPECT_EQ(set.DispLength, 12);
}

// The first number of the cell is the total and the rest are its parts. The ends are running sums
// divided by the total, so "3,1,1" ends at 1/3 and 2/3 and its label is 66.7 rounded to 67.
struct PercentCase
{
    QString cell;
    QString label;
    std::vector<double> ends;
};

TEST(PercentCell, LabelsAndSegments)
{
    // A total of 0 gives no segments and the label 0, so nothing is divided by zero. Rounding must
    // not announce completion early: 99.5 of 100 would round to 100 but is labelled 99, and 100
    // appears only when the parts reach the total.
    const PercentCase cases[] = {
        {QStringLiteral("0,10"), QStringLiteral("0％"), {}},
        {QStringLiteral("3,1,1"), QStringLiteral("67％"), {1.0 / 3.0, 2.0 / 3.0}},
        {QStringLiteral("100,99.5"), QStringLiteral("99％"), {0.995}},
        {QStringLiteral("100,100"), QStringLiteral("100％"), {1.0}},
        {QStringLiteral("200,199"), QStringLiteral("99％"), {0.995}}, // rounds up to 100 but is not full
        {QStringLiteral("8,2"), QStringLiteral("25％"), {0.25}},
    };
    for (const PercentCase &c : cases) {
        const TZXPercentCell cell = TZXPercentCell::Parse(c.cell);
        EXPECT_EQ(cell.Label(), c.label) << c.cell.toStdString();
        const std::vector<double> ends = cell.SegmentEnds();
        // The sizes must agree before the loop, which indexes the expected ends by the position in
        // the actual ones.
        ASSERT_EQ(ends.size(), c.ends.size()) << c.cell.toStdString();
        for (size_t i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(ends[i], c.ends[i], 1e-9) << c.cell.toStdString();
    }
}

// Separators and surrounding blanks are ignored, but what remains must be a whole number below
// zero. "-1.5" has a point and "-" has no digits, so neither counts as a negative amount.
TEST(CellText, NegativeAmountsWithSeparatorsAreNegative)
{
    EXPECT_TRUE(IsNegativeAmount(QStringLiteral("-1,200")));
    EXPECT_TRUE(IsNegativeAmount(QStringLiteral(" -3 ")));
    EXPECT_FALSE(IsNegativeAmount(QStringLiteral("1,200")));
    EXPECT_FALSE(IsNegativeAmount(QStringLiteral("-1.5")));
    EXPECT_FALSE(IsNegativeAmount(QStringLiteral("-")));
    EXPECT_FALSE(IsNegativeAmount(QString()));
}

// A colour is read from a name, a hexadecimal number or a decimal one. 65280 is 0x00FF00, whose
// middle byte is green; a text that is none of these gives the middle grey.
TEST(CellText, ColourCellsNameTheirColourOrGreyWhenNone)
{
    EXPECT_EQ(ZXColorOfText(QStringLiteral("clRed")), QColor(255, 0, 0));
    EXPECT_EQ(ZXColorOfText(QStringLiteral("$00FF0000")), QColor(0, 0, 255)); // 0x00BBGGRR
    EXPECT_EQ(ZXColorOfText(QStringLiteral("65280")), QColor(0, 255, 0));
    EXPECT_EQ(ZXColorOfText(QStringLiteral("茶色")), QColor(128, 128, 128));
}

} // namespace
