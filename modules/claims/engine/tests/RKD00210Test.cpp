// The progress window of a claim run: counts, kept maximums and messages, a fresh start on
// each showing, and the cancel button.

#include "modules/claims/engine/RKD00210.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The constructor alone gives "0/0". Showing the window empties the labels again, so these texts
// can be read only before show(). The flag is taken by reference and must outlive the window,
// which is why it is declared first.
TEST(ProgressWindow, CreatedWithZeroCounts)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("請求データ作成状況"));
    EXPECT_EQ(window.lblCnt1->text(), QStringLiteral("0/0"));
    EXPECT_EQ(window.lblCnt2->text(), QStringLiteral("0/0"));
    EXPECT_FALSE(window.isModal());
}

// The numbers go in as value and maximum of level one, then of level two. After 1/3 and 2/10,
// passing (2, -1, 5, -1) changes only the values and gives 2/3 and 5/10.
TEST(ProgressWindow, MinusOneKeepsTheMaximumAndEmptyMessagesKeepTheOldOnes)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    window.show();
    window.SetProgress(1, 3, 2, 10, QStringLiteral("北事業所の請求データを作成中です。"),
                       QStringLiteral("山田　花子さんの請求データを作成中です。"));
    EXPECT_EQ(window.lblCnt1->text(), QStringLiteral("1/3"));
    EXPECT_EQ(window.lblCnt2->text(), QStringLiteral("2/10"));
    window.SetProgress(2, -1, 5, -1, QString(), QString());
    EXPECT_EQ(window.lblCnt1->text(), QStringLiteral("2/3"));
    EXPECT_EQ(window.lblCnt2->text(), QStringLiteral("5/10"));
    EXPECT_EQ(window.proSyori2->value(), 5);
    EXPECT_EQ(window.lblMsg1->text(), QStringLiteral("北事業所の請求データを作成中です。"));
    EXPECT_EQ(window.lblMsg2->text(), QStringLiteral("山田　花子さんの請求データを作成中です。"));
    // The levels are independent: level two restarts at 0 with its maximum lowered from 10 to 4,
    // while -1 still holds level one at 3.
    window.SetProgress(2, -1, 0, 4, QString(), QStringLiteral("鈴木　一郎さんの請求データを作成中です。"));
    EXPECT_EQ(window.lblMsg2->text(), QStringLiteral("鈴木　一郎さんの請求データを作成中です。"));
    EXPECT_EQ(window.lblCnt2->text(), QStringLiteral("0/4"));
}

TEST(ProgressWindow, ShowingAgainStartsEmpty)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    window.show();
    EXPECT_EQ(window.lblMsg1->text(), QString());
    EXPECT_EQ(window.lblCnt1->text(), QString());
    // Every label and bar is filled first, so anything left over from this showing would be seen
    // after the next one.
    window.SetProgress(3, 3, 7, 7, QStringLiteral("a"), QStringLiteral("b"));
    window.hide();
    window.show();
    for (QLabel* label : {window.lblMsg1, window.lblMsg2, window.lblCnt1, window.lblCnt2})
        EXPECT_EQ(label->text(), QString());
    for (QProgressBar* bar : {window.proSyori1, window.proSyori2}) {
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), 0);
    }
}

// A bar without a maximum (0/0, as the window starts and as a run sets a level it has not
// counted yet) is drawn as an empty bar, not as the moving bar of a task of unknown length.
TEST(ProgressWindow, ABarWithoutAMaximumIsDrawnEmpty)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    window.show();
    window.SetProgress(0, 1, 0, 1, QString(), QString());
    const QImage empty = window.proSyori2->grab().toImage();
    window.SetProgress(1, 1, 0, 1, QString(), QString());
    // Guards the picture comparison itself: if grabbing gave the same image for every state, the
    // checks below would pass without proving anything.
    EXPECT_NE(window.proSyori1->grab().toImage(), empty) << "a full bar is drawn full";
    window.SetProgress(0, 0, 0, 0, QString(), QString());
    for (QProgressBar* bar : {window.proSyori1, window.proSyori2}) {
        EXPECT_EQ(bar->maximum(), 0);
        // The maximum really stays 0, the range for which QProgressBar normally shows its busy
        // indicator, so only the picture can tell that the bar is drawn empty.
        EXPECT_EQ(bar->grab().toImage(), empty);
    }
    EXPECT_EQ(window.lblCnt1->text(), QStringLiteral("0/0"));
    EXPECT_EQ(window.lblCnt2->text(), QStringLiteral("0/0"));
}

// The click must reach the caller's own variable, not a copy, and it does not hide the window.
TEST(ProgressWindow, CancelSetsTheFlagAndKeepsTheWindow)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    window.show();
    QTest::mouseClick(window.button1, Qt::LeftButton);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(window.isVisible());
}

TEST(ProgressWindow, AMessageLongerThanTheWindowWidensItInsteadOfBeingCut)
{
    bool cancel = false;
    TfrmRKD00210 window(cancel);
    window.show();
    const int before = window.width();
    const QString message = QStringLiteral("デモ在宅ケアセンターの様 2　様式第二【R08.11】を印刷しています。デモ在宅ケアセンター");
    // The second message is a space, not an empty string, because an empty one would mean keeping
    // the old text.
    window.SetProgress(1, 2, 0, 0, message, QStringLiteral(" "));
    EXPECT_GT(window.width(), before);
    // A wider window alone would not prove the text fits, so the label is measured against the
    // message in its own font.
    EXPECT_GE(window.lblMsg1->width(), window.lblMsg1->fontMetrics().horizontalAdvance(message));
}

} // namespace
