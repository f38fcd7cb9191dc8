// Where a real-time cell's record parts go and how high its row must be: the text's
// width left by the marks, the warning square, the note and picture marks stacked at the
// right edge, badges three to a line below, the recorder under them.

#include "modules/care/carerecords/TimeCellLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace carerecords;

// 14 pixels a line, one line per 40 pixels of text width needed (10 per character).
int lines(const QString& AText, int AWidth)
{
    const int needed = 10 * static_cast<int>(AText.size());
    return 14 * std::max(1, (needed + AWidth - 1) / std::max(1, AWidth));
}

TTimeCellInput cell(const QString& AText)
{
    TTimeCellInput input;
    input.Cell = QSize(64, 30);
    input.Text = AText;
    input.TextHeight = lines;
    return input;
}

TEST(TimeCellLayout, TheMarksTakeTheRightMarginAndTheTextWrapsInWhatIsLeft)
{
    const struct {
        const char* name;
        bool warning;
        QSize note;
        QSize picture;
        int textWidth;
    } cases[] = {
        {"no marks", false, {}, {}, 60},
        {"warning square", true, {}, {}, 45},
        {"note mark wider", true, {18, 12}, {}, 42},
        {"picture mark", false, {}, {16, 16}, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTimeCellInput input = cell(QStringLiteral("36.5℃"));
        input.HasWarning = c.warning;
        input.NoteMark = c.note;
        input.PictureMark = c.picture;
        const TTimeCellLayout layout = layoutTimeCell(input);
        EXPECT_EQ(layout.TextRect.topLeft(), QPoint(2, 2));
        EXPECT_EQ(layout.TextRect.width(), c.textWidth);
    }
}

TEST(TimeCellLayout, WarningNoteAndPictureStackAtTheRightEdgeAndTheRowHoldsThem)
{
    TTimeCellInput input = cell(QString());
    input.HasWarning = true;
    input.NoteMark = QSize(16, 16);
    input.PictureMark = QSize(16, 16);
    const TTimeCellLayout layout = layoutTimeCell(input);
    EXPECT_EQ(layout.WarningRect, QRect(47, 1, 15, 15));
    EXPECT_EQ(layout.NoteRect, QRect(46, 16, 16, 16));
    EXPECT_EQ(layout.PictureRect, QRect(46, 32, 16, 16));
    EXPECT_EQ(layout.Height, 50);
}

TEST(TimeCellLayout, SevenStatesMakeThreeLinesOfBadgesBelowTheTextAndTheRowHighEnough)
{
    TTimeCellInput input = cell(QStringLiteral("200ml"));
    input.StateCount = 7;
    const TTimeCellLayout layout = layoutTimeCell(input);
    ASSERT_EQ(layout.Badges.size(), 7U);
    // One line of text (14), then the badges 5 below it, 20 apart, three to a line.
    EXPECT_EQ(layout.Badges[0], QRect(3, 19, 17, 17));
    EXPECT_EQ(layout.Badges[2], QRect(43, 19, 17, 17));
    EXPECT_EQ(layout.Badges[3], QRect(3, 39, 17, 17));
    EXPECT_EQ(layout.Badges[6], QRect(3, 59, 17, 17));
    EXPECT_EQ(layout.Height, 14 + 3 * 25);
    EXPECT_GE(layout.Height, layout.Badges[6].bottom());
}

TEST(TimeCellLayout, TheRecorderGoesUnderTheBadgesWhereTheProjectKeepsOne)
{
    TTimeCellInput input = cell(QStringLiteral("200ml"));
    input.StateCount = 1;
    EXPECT_EQ(layoutTimeCell(input).Height, 14 + 25);
    input.ShowsRecorder = true;
    EXPECT_EQ(layoutTimeCell(input).Height, 14 + 25 + 10);
    EXPECT_TRUE(layoutTimeCell(input).RecorderRect.isEmpty());
    input.Recorder = QStringLiteral("佐藤");
    const TTimeCellLayout layout = layoutTimeCell(input);
    EXPECT_EQ(layout.RecorderRect, QRect(2, 14 + 25 + 5, 60, 14));
    EXPECT_EQ(layout.Height, 14 + 25 + 14 + 10);
}

} // namespace
