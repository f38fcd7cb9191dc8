/*
 * Checks the common text, number, date and list helpers against worked examples with exact
 * results. The tests share no state, so they can run in any order. Several helpers come in two
 * forms, one returning the text and one writing it to a parameter, and both are exercised. The
 * list tests count destructor calls, because the freed elements themselves can no longer be looked
 * at.
 */
#include "platform/zxcommon/ZXcommon.h"

#include <QList>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace zxcommon;

// The width counts digits only, and the sign goes in front: -42 at width 5 becomes six characters.
// The smallest qint64 is included because it has no positive counterpart, so negating it to pad
// its digits would overflow.
TEST(ZeroPaddingTest, FillsToTheWidthWithoutCutting)
{
    struct Case {
        qint64 number;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {942, 5, "00942"}, {1, 2, "01"}, {12, 2, "12"}, {123456, 5, "123456"},
        {0, 3, "000"},     {-42, 5, "-00042"}, {7, 0, "7"},
        {std::numeric_limits<qint64>::min(), 1, "-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fZeroPadding(c.number, c.width), QString::fromLatin1(c.expected)) << c.number;

    QString text;
    // Here the first text is the width: "5" pads 1400 to five digits. A width that is no number
    // gives false, yet the output is still overwritten, with the unpadded number.
    EXPECT_TRUE(fZeroPadding(QStringLiteral("5"), 1400, text));
    EXPECT_EQ(text, QStringLiteral("01400"));
    EXPECT_FALSE(fZeroPadding(QStringLiteral("x"), 1400, text));
    EXPECT_EQ(text, QStringLiteral("1400"));
}

TEST(LastDayTest, CountsTheDaysOfTheMonth)
{
    EXPECT_EQ(fGetLastDay(2024, 2), 29);
    EXPECT_EQ(fGetLastDay(2023, 2), 28);
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is none.
    EXPECT_EQ(fGetLastDay(2000, 2), 29);
    EXPECT_EQ(fGetLastDay(1900, 2), 28);
    EXPECT_EQ(fGetLastDay(2024, 4), 30);
    EXPECT_EQ(fGetLastDay(2024, 12), 31);
    EXPECT_EQ(fGetLastDay(2024, 13), 0);
    EXPECT_EQ(fGetLastDay(2024, 0), 0);
}

// In binary, 1.15 * 100 is just below 115, and a plain cast would give 114. The tolerance that
// lifts it must stay small: 2.9999999 still gives 2.
TEST(UTruncTest, TruncatesTowardsZero)
{
    struct Case {
        double value;
        qint64 expected;
    };
    const Case cases[] = {
        {2.999, 2},          {-2.999, -2},       {0.999, 0},     {-0.5, 0},
        {1234.5, 1234},      {-1234.5, -1234},   {3.0, 3},       {0.0, 0},
        // Binary fractions a hair short of a whole number are that number.
        {1.15 * 100, 115},   {0.29 * 100, 29},   {-1.15 * 100, -115},
        {2.9999999, 2},      {1e15 + 0.5, 1000000000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fUTrunc(c.value), c.expected) << c.value;
    EXPECT_EQ(fUTrunc(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(ChrKeyTest, KeyAndDisplayFormsRoundTrip)
{
    const QString stored = QStringLiteral("1234567********");
    EXPECT_EQ(fChrKeyPut(stored), QStringLiteral("1234567"));
    EXPECT_EQ(fChrKeyGet(fChrKeyPut(stored), 15), stored);
    // A stored ID turns into itself.
    EXPECT_EQ(fChrKeyGet(stored, 15), stored);

    // The key length counts UTF-16 units, so the four kanji get eleven stars. A single blank must
    // survive the trip, and an empty ID becomes fifteen stars.
    const QStringList ids = {QStringLiteral("A0001"), QStringLiteral("介護太郎"), QStringLiteral("123456789012345"),
                             QStringLiteral(" "), QString()};
    for (const QString& id : ids) {
        const QString key = fChrKeyGet(id, 15);
        EXPECT_EQ(key.size(), 15) << id.toStdString();
        EXPECT_EQ(fChrKeyPut(key), id) << id.toStdString();
    }

    // A longer text is never cut: a shortened ID would find another recipient.
    EXPECT_EQ(fChrKeyGet(QStringLiteral("1234567890123456"), 15), QStringLiteral("1234567890123456"));

    QString out;
    fChrKeyGet(QStringLiteral("99"), 15, out);
    EXPECT_EQ(out, QStringLiteral("99*************"));
    // Source and target are the same string, so the source must be read before the target is
    // changed.
    fChrKeyPut(out, out);
    EXPECT_EQ(out, QStringLiteral("99"));
}

TEST(HanKanaTest, GivesTheHalfWidthFormWhereThereIsOne)
{
    // A voiced kana becomes two characters, the kana and its mark, so the result can be longer
    // than the input.
    EXPECT_EQ(fToHanKana(QStringLiteral("訪問介護ガイド　ＡＢＣ１２３（パ）")),
              QStringLiteral("訪問介護ｶﾞｲﾄﾞ ABC123(ﾊﾟ)"));
    QString half;
    fToHanKana(QStringLiteral("ヴぁ"), half);
    EXPECT_EQ(half, QStringLiteral("ｳﾞぁ"));
}

struct Counted {
    explicit Counted(int& destroyed) : destroyed(destroyed) {}
    ~Counted() { ++destroyed; }
    int& destroyed;
};

TEST(FreeListTest, FreesEveryElementAndTheList)
{
    int destroyed = 0;
    auto owning = std::make_unique<std::vector<std::unique_ptr<Counted>>>();
    owning->push_back(std::make_unique<Counted>(destroyed));
    owning->push_back(std::make_unique<Counted>(destroyed));
    pFreeList(owning);
    EXPECT_EQ(owning, nullptr);
    EXPECT_EQ(destroyed, 2);

    auto raw = std::make_unique<QList<Counted*>>();
    raw->append(new Counted(destroyed));
    // A null entry is passed over: the count rises from 2 to 4 for three entries.
    raw->append(nullptr);
    raw->append(new Counted(destroyed));
    pFreeList(raw);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(destroyed, 4);

    std::unique_ptr<QList<Counted*>> none;
    pFreeList(none);  // nothing to free
    EXPECT_EQ(none, nullptr);

    QList<Counted*> kept{new Counted(destroyed)};
    // This list lives on the stack: its elements are deleted and it is emptied, but the list
    // itself stays usable.
    pClearList(kept);
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_EQ(destroyed, 5);
}

} // namespace
