/*
 * Checks how a report label remembers its text and how a report memo works out its height. The
 * label test writes to one object step by step, so each expectation builds on the steps before it.
 * The memo tests share a fixture whose font and metrics feed the memo and also give the expected
 * line height, so no absolute height is written down. Measuring comes before layout, because
 * layout prints the lines and height that the measurement left in the memo.
 */
#include "framework/forms/controls/ZXReportControls.h"

#include "platform/report/TextMetrics.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportLabelTest, KeepsTheLastNonBlankText)
{
    TZXLabelR label(QStringLiteral("lblDate"), QRectF(10, 2, 60, 5));
    label.SetZXPreText(QStringLiteral("印刷日 平成##年##月##日"));
    struct Step {
        QString written;
        QString preText;
    };
    const std::vector<Step> steps{
        {QStringLiteral("  word  "), QStringLiteral("word")},
        {QStringLiteral("   "), QStringLiteral("word")},
        {QStringLiteral("\t\r\n"), QStringLiteral("word")},
        {QString(), QStringLiteral("word")},
        {QStringLiteral("　全角　"), QStringLiteral("　全角　")},
        {QStringLiteral(" 1 / 10 頁\r\n"), QStringLiteral("1 / 10 頁")},
    };
    // A blank write changes the text but not the pre-text: after "  word  " it stays "word"
    // through three blank steps. Full-width spaces are not trimmed, so the fifth step keeps them.
    for (const Step& step : steps) {
        label.SetZXText(step.written);
        EXPECT_EQ(label.ZXText(), step.written);
        EXPECT_EQ(label.ZXPreText(), step.preText) << step.written.toStdString();
    }
    label.LabelClear();
    EXPECT_EQ(label.ZXText(), QString());
    EXPECT_EQ(label.ZXPreText(), QStringLiteral("1 / 10 頁"));
    label.SetZXGrouMain(true);
    EXPECT_FALSE(label.ZXGrouMain());
}

class ReportMemoTest : public ::testing::Test {
protected:
    report::TextMetrics metrics;
    QFont font = report::TextMetrics::reportFont(report::defaultReportFont());
    qreal line() const { return metrics.lineHeight(font); }
};

TEST_F(ReportMemoTest, MeasuresItsTextWithAndWithoutTheMargin)
{
    TZXMemoR memo(QStringLiteral("memNote"), QRectF(5, 4, 80, 10), {}, font);
    const QString text = QStringLiteral("一行目\n二行目\n三行目");
    qreal maxHeight = 0;
    const qreal withMargin = memo.TextSetHeight(metrics, text, maxHeight);
    EXPECT_EQ(memo.Lines().size(), 3);
    // The memo's top offset counts as margin above and below: a top of 4 adds 8 to the three
    // lines.
    EXPECT_DOUBLE_EQ(withMargin, 3 * line() + 2 * 4);
    EXPECT_DOUBLE_EQ(memo.rect().height(), withMargin);
    EXPECT_DOUBLE_EQ(maxHeight, withMargin);

    // The first measurement made the memo taller, so its height of 10 is put back before measuring
    // again.
    memo.setRect(QRectF(5, 4, 80, 10));
    const qreal without = memo.TextSetHeightNoMargin(metrics, text, maxHeight);
    EXPECT_DOUBLE_EQ(without, 3 * line());
    EXPECT_DOUBLE_EQ(maxHeight, withMargin) << "a lower result leaves the maximum";

    qreal higher = withMargin + 50;
    memo.TextSetHeight(metrics, text, higher);
    EXPECT_DOUBLE_EQ(higher, withMargin + 50);
}

TEST_F(ReportMemoTest, WithoutAutoHeightTheMemoKeepsItsHeight)
{
    TZXMemoR memo(QStringLiteral("memNote"), QRectF(5, 4, 80, 10), {}, font);
    // The result and the running maximum still come out in full; just the memo's own rectangle
    // keeps its 10.
    memo.SetZXAutoHeight(false);
    qreal maxHeight = 0;
    const qreal result = memo.TextSetHeight(metrics, QStringLiteral("a\nb"), maxHeight);
    EXPECT_DOUBLE_EQ(result, 2 * line() + 8);
    EXPECT_DOUBLE_EQ(maxHeight, result);
    EXPECT_DOUBLE_EQ(memo.rect().height(), 10);
}

TEST_F(ReportMemoTest, ANarrowerMemoMeasuresTaller)
{
    const QString text = QStringLiteral("介護保険の居宅サービス計画に基づく訪問介護の記録です。") .repeated(3);
    TZXMemoR wide(QStringLiteral("memWide"), QRectF(0, 0, 150, 5), {}, font);
    TZXMemoR narrow(QStringLiteral("memNarrow"), QRectF(0, 0, 40, 5), {}, font);
    qreal maxHeight = 0;
    EXPECT_LT(wide.TextSetHeightNoMargin(metrics, text, maxHeight),
              narrow.TextSetHeightNoMargin(metrics, text, maxHeight));
    // What the memo prints is what it measured.
    std::vector<report::PageItem> items;
    narrow.layOut(metrics, report::PrintContext{}, items);
    ASSERT_EQ(items.size(), 1u);
    // Measured without margin, the height is exactly the line count times the line height. Joining
    // the lines with nothing between them shows that wrapping loses no character.
    EXPECT_DOUBLE_EQ(items.front().lines.size() * line(), narrow.rect().height());
    EXPECT_EQ(items.front().lines.join(QString()), text);
}

} // namespace
