// The change-status badge shows view, new or changed in its colour, hides for 0,
// keeps its look for unknown values, reports every write, and sits 90 wide at the
// right edge of its parent.

#include "framework/core/ZXChangeStatusCtrl.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// TColor keeps blue in the high byte and red in the low one, the reverse of the usual RGB
// notation. 0xFF0000 is therefore QColor(0, 0, 255).
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 255;

struct Step {
    quint8 value;
    const char* caption;
    TColor colour;
    bool visible;
};

TEST(ChangeStatusCtrl, ANewBadgeIsHiddenAndReadsDots)
{
    QWidget screen;
    TZXChangeStatusCtrl badge(&screen);
    EXPECT_TRUE(badge.isHidden());
    EXPECT_EQ(badge.Caption(), QStringLiteral("･･･"));
    EXPECT_EQ(badge.Label()->font().pointSize(), 16);
    EXPECT_EQ(badge.Label()->alignment(), Qt::AlignCenter);
}

TEST(ChangeStatusCtrl, StatusesSetCaptionAndColourAndShowOrHide)
{
    QWidget screen;
    screen.resize(400, 60);
    // isVisible is true only when the parent is shown as well, so without this the visible steps
    // would fail.
    screen.show();
    TZXChangeStatusCtrl badge(&screen);
    // Each write after the ones before it.
    const Step steps[] = {
        {1, "参照", kBlue, true},
        {0, "参照", kBlue, false}, // hidden, look kept
        {3, "変更", kRed, true},
        {4, "変更", kRed, true},   // unknown value: shown with the previous look
        {2, "新規", kRed, true},
        {255, "新規", kRed, true},
        {0, "新規", kRed, false},
    };
    // One badge goes through all the steps, so the expected look of a 0 or an unknown value
    // depends on the step before it and the order must be kept.
    for (const Step& step : steps) {
        badge.SetZXChangeStatus(step.value);
        SCOPED_TRACE(testing::Message() << "status " << int(step.value));
        EXPECT_EQ(badge.Caption(), QString::fromUtf8(step.caption));
        EXPECT_EQ(badge.CaptionColor(), step.colour);
        EXPECT_EQ(badge.FramePenColor(), step.colour);
        EXPECT_EQ(badge.isVisible(), step.visible);
    }
    badge.SetZXChangeStatus(1);
    const QColor shown = badge.Label()->palette().color(QPalette::WindowText);
    EXPECT_EQ(shown, QColor(0, 0, 255));
    badge.SetZXChangeStatus(2);
    EXPECT_EQ(badge.Label()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(ChangeStatusCtrl, EveryWriteIsReportedEvenWithoutChange)
{
    TZXChangeStatusCtrl badge;
    QList<TZXChangeStatusCtrl*> senders;
    badge.OnChange = [&](TZXChangeStatusCtrl* sender) { senders << sender; };
    // Covers a new value, the same value again, hiding and an unknown value: four writes, four
    // reports.
    for (quint8 value : {3, 3, 0, 9})
        badge.SetZXChangeStatus(value);
    EXPECT_EQ(senders, (QList<TZXChangeStatusCtrl*>(4, &badge)));
}

TEST(ChangeStatusCtrl, SitsNinetyWideAtTheRightEdgeOfItsParent)
{
    QWidget screen;
    screen.resize(400, 60);
    screen.show();
    TZXChangeStatusCtrl badge;
    // The badge's own size is given up when it gets a parent: in a parent 400 wide it starts at
    // 400 - 90 = 310 and takes the full height of 60.
    badge.resize(30, 20);
    badge.SetParent(&screen);
    EXPECT_EQ(badge.geometry(), QRect(310, 0, 90, 60));
    screen.resize(500, 80);
    EXPECT_EQ(badge.geometry(), QRect(410, 0, 90, 80));

    badge.SetZXChangeStatus(3);
    QWidget other;
    badge.SetParent(&other);
    // The new parent is never shown, so isVisible would be false here. isHidden asks only about
    // the badge's own state.
    EXPECT_FALSE(badge.isHidden()) << "a shown badge stays shown on its new parent";
    // Detaches the badge before the end of the test. The parent is declared later and destroyed
    // first, and a Qt parent deletes its children, which must not happen to an object on the
    // stack.
    badge.SetParent(nullptr);
    EXPECT_EQ(badge.width(), 90);
}

} // namespace
