// The time-entry popup driven as a person would: its hour buttons, the buttons and
// typed hour and minute with the time they leave, the keys between its fields and back
// to the grid, the closing deadline and the required time.

#include "modules/care/common/TimeSetForm.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/ScratchFolder.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A popup over a stand-in grid with a record time, counting what it tells the grid.
struct Fixture {
    explicit Fixture(QTime now = QTime(10, 7), std::function<bool(const TZXSimekiriKeys&)> closed = {})
        : popup(environment(now, std::move(closed)))
    {
        grid.resize(400, 300);
        grid.show();
        link.EditTime = &time;
        link.KirokuTime = &time;
        link.Left = 100;
        link.Top = 100;
        link.AnchorRect = QRect(0, 0, 80, 20);
        link.OnChange = [this](QWidget*) { ++changes; };
        link.OnEnter = [this](QWidget*) { ++enters; };
        link.OnHide = [this](QWidget* AGrid) {
            ++hides;
            EXPECT_EQ(AGrid, &grid);
        };
        link.OnKeyDown = [this](QWidget*, void* context, int& key, Qt::KeyboardModifiers) {
            EXPECT_EQ(context, &link);
            keys.push_back(key);
        };
        link.KeyContext = &link;
    }

    static TZBTimeSetEnv environment(QTime now, std::function<bool(const TZXSimekiriKeys&)> closed)
    {
        TZBTimeSetEnv env;
        env.Now = [now] { return now; };
        env.IsClosed = std::move(closed);
        env.WorkArea = [] { return QRect(0, 0, 1280, 1024); };
        return env;
    }

    void open(const QString& start)
    {
        if (start.isEmpty())
            time.SetIsNull(true);
        else
            time.SetTime(start);
        popup.TimeFormShow(&grid, link);
        if (popup.isVisible()) {
            popup.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
        }
    }

    QPushButton* button(const char* name) const
    {
        return popup.findChild<QPushButton*>(QString::fromUtf8(name));
    }

    testhost::TestHost host;
    QWidget grid;
    TfrmTimeSet popup;
    TZXTime time;
    TZXTimeLink link;
    int changes = 0;
    int enters = 0;
    int hides = 0;
    std::vector<int> keys;
};

TEST(TimeSetForm, HourButtonsCountDownFromTheCurrentHourThroughTheDay)
{
    Fixture f(QTime(0, 30));
    f.open(QString());
    EXPECT_EQ(f.popup.HourButtonCaptions(), QStringList({"0時", "23時", "22時", "21時", "20時", "19時"}));
    const QStringList others = f.popup.HourOthersCaptions();
    ASSERT_EQ(others.size(), 18);
    EXPECT_EQ(others.first(), QStringLiteral("18時"));
    EXPECT_EQ(others.last(), QStringLiteral("1時"));
    // A first hour from the caller instead of the clock.
    Fixture given;
    given.link.FirstHourText = QStringLiteral("7");
    given.open(QStringLiteral("1015"));
    EXPECT_EQ(given.popup.HourButtonCaptions().first(), QStringLiteral("7時"));
    EXPECT_EQ(given.time.Text(), QStringLiteral("07:15"));
}

TEST(TimeSetForm, EachButtonSetsTheTimeItStandsFor)
{
    const struct {
        const char* start;
        const char* button;
        const char* expected;
    } cases[] = {
        {"2359", "btnPlus", "00:00"},      {"0000", "btnMinus", "23:59"}, {"1030", "btnPlus", "10:31"},
        {"", "btnHour5", "06:00"},         {"1035", "btnHour2", "09:35"}, {"", "btnMin30", "00:30"},
        {"0815", "btnMin40", "08:40"},     {"", "btnNow", "10:07"},       {"1200", "btnClearTime", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.button);
        Fixture f; // the current hour is 10: buttons 10時, 9時, … 5時
        f.open(QString::fromUtf8(c.start));
        QPushButton* button = f.button(c.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(f.time.Text(), QString::fromUtf8(c.expected));
        // The edits show the new time.
        EXPECT_EQ(f.popup.HourEdit()->text(), f.time.IsNull() ? QString() : QString::number(f.time.Hour().toInt()));
        EXPECT_TRUE(f.host.messages().messages().empty());
    }
    // An hour of the other-hours menu.
    Fixture f;
    f.open(QStringLiteral("1020"));
    f.popup.HourOthersMenu()->actions().at(0)->trigger(); // 4時
    EXPECT_EQ(f.time.Text(), QStringLiteral("04:20"));
}

TEST(TimeSetForm, TypedHourAndMinuteBecomeTheTime)
{
    const struct {
        const char* start;
        const char* hour;   // typed after clearing; nullptr leaves the edit
        const char* minute; // likewise
        const char* expected;
    } cases[] = {
        {"", "9", nullptr, "09:00"},
        {"1015", nullptr, "", "10:00"},
        {"1015", "", "", ""},
        {"", "23", "5", "23:05"},
        {"", "24", nullptr, "02:00"}, // 24 is no hour: the second digit is refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + (c.hour ? c.hour : "-") + "/" + (c.minute ? c.minute : "-"));
        Fixture f;
        f.open(QString::fromUtf8(c.start));
        const auto type = [](QLineEdit* edit, const char* text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QString::fromUtf8(text));
        };
        if (c.hour != nullptr)
            type(f.popup.HourEdit(), c.hour);
        if (c.minute != nullptr)
            type(f.popup.MinuteEdit(), c.minute);
        EXPECT_EQ(f.time.Text(), QString::fromUtf8(c.expected));
        EXPECT_GT(f.changes, 0);
    }
}

TEST(TimeSetForm, KeysMoveBetweenTheFieldsConfirmAndGoBackToTheGrid)
{
    Fixture f;
    f.open(QStringLiteral("0930"));
    QLineEdit* hour = f.popup.HourEdit();
    QLineEdit* minute = f.popup.MinuteEdit();
    ASSERT_TRUE(hour->hasFocus());
    QTest::keyClick(hour, Qt::Key_Return);
    EXPECT_TRUE(minute->hasFocus());
    EXPECT_EQ(f.enters, 0);
    QTest::keyClick(minute, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(hour->hasFocus());
    QTest::keyClick(hour, Qt::Key_F18);
    EXPECT_TRUE(minute->hasFocus());
    QTest::keyClick(minute, Qt::Key_F17);
    EXPECT_TRUE(hour->hasFocus());
    EXPECT_TRUE(f.keys.empty());

    // Enter in the minute confirms and hands the key on; Shift+Enter in the hour too.
    minute->setFocus();
    QTest::keyClick(minute, Qt::Key_Return);
    EXPECT_EQ(f.enters, 1);
    QTest::keyClick(hour, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.enters, 2);
    EXPECT_EQ(f.keys, std::vector<int>({Qt::Key_Return, Qt::Key_Return}));
    EXPECT_TRUE(minute->hasFocus());
    // Keys the popup does not use go to the grid.
    QTest::keyClick(minute, Qt::Key_Down);
    QTest::keyClick(hour, Qt::Key_F15);
    EXPECT_EQ(f.keys, std::vector<int>({Qt::Key_Return, Qt::Key_Return, Qt::Key_Down, Qt::Key_F15}));
    EXPECT_EQ(f.time.Text(), QStringLiteral("09:30"));

    // Delete asks first; F23 closes and OnHide fires once.
    f.host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::keyClick(hour, Qt::Key_Delete);
    EXPECT_EQ(f.time.Text(), QStringLiteral("09:30"));
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::keyClick(hour, Qt::Key_Delete);
    EXPECT_TRUE(f.time.IsNull());
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("クリアしますか？"));
    QTest::keyClick(hour, Qt::Key_F23);
    EXPECT_FALSE(f.popup.isVisible());
    EXPECT_EQ(f.hides, 1);
    f.popup.TimeFormHide();
    EXPECT_EQ(f.hides, 1);
}

TEST(TimeSetForm, ARequiredTimeKeepsThePopupOpenUntilSet)
{
    Fixture f;
    f.link.TimeRequired = true;
    f.open(QString());
    QTest::mouseClick(f.button("imgClose"), Qt::LeftButton);
    EXPECT_TRUE(f.popup.isVisible());
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("時間を設定してください"));
    EXPECT_EQ(f.hides, 0);
    QTest::mouseClick(f.button("btnMin20"), Qt::LeftButton);
    QTest::mouseClick(f.button("imgClose"), Qt::LeftButton);
    EXPECT_FALSE(f.popup.isVisible());
    EXPECT_EQ(f.hides, 1);
    EXPECT_EQ(f.time.Text(), QStringLiteral("00:20"));
}

TEST(TimeSetForm, AClosedRecordOpensNothingAndATimePastTheDeadlineIsUndone)
{
    for (const auto& [start, message] :
         {std::pair<const char*, const char*>{"", "この日は締め切られているため変更できません"},
          {"0800", "この日時は締め切られているため変更できません"}}) {
        SCOPED_TRACE(start);
        Fixture f(QTime(10, 7), [](const TZXSimekiriKeys&) { return true; });
        f.open(QString::fromUtf8(start));
        EXPECT_FALSE(f.popup.isVisible());
        EXPECT_EQ(f.host.messages().lastMessage().text, QString::fromUtf8(message));
        EXPECT_EQ(f.hides, 1);
    }

    // Times after 12:00 of the record's day are closed.
    std::vector<TZXSimekiriKeys> asked;
    Fixture f(QTime(10, 7), [&asked](const TZXSimekiriKeys& keys) {
        asked.push_back(keys);
        return !keys.KirokuTime.isEmpty() && keys.KirokuTime > QStringLiteral("1200");
    });
    f.link.SimekiriKeys.TUnyoGroupID = 3;
    f.link.SimekiriKeys.KirokuDate = 45000;
    // Every time the grid is told of, which it stores at once.
    std::vector<QString> told;
    f.link.OnChange = [&f, &told](QWidget*) {
        ++f.changes;
        told.push_back(f.time.Time());
    };
    f.open(QStringLiteral("1130"));
    ASSERT_TRUE(f.popup.isVisible());
    f.popup.btnHour1Click(13);
    EXPECT_EQ(f.time.Text(), QStringLiteral("11:30"));
    EXPECT_EQ(f.popup.HourEdit()->text(), QStringLiteral("11"));
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().TUnyoGroupID, 3);
    EXPECT_EQ(asked.back().KirokuDate, 45000);
    f.popup.btnHour1Click(12);
    EXPECT_EQ(f.time.Text(), QStringLiteral("11:30")); // 12:30 is past 12:00 too
    f.time.SetTime(QStringLiteral("1100"));
    f.popup.btnMin00Click(0);
    EXPECT_EQ(f.time.Text(), QStringLiteral("11:00"));

    // A typed hour past the deadline never reaches the record: "1" of "15" is 01:00 and
    // taken, 15:00 is not. Leaving the hour edit tells it and puts back the time the
    // typing started from, 11:00, not an empty time (which loses the record's time, and
    // the whole record when nothing else is recorded).
    f.host.messages().clear();
    f.popup.HourEdit()->setFocus();
    f.popup.HourEdit()->selectAll();
    QTest::keyClicks(f.popup.HourEdit(), "15");
    EXPECT_EQ(f.time.Text(), QStringLiteral("01:00"));
    EXPECT_TRUE(f.host.messages().messages().empty());
    f.popup.MinuteEdit()->setFocus();
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    EXPECT_EQ(f.time.Text(), QStringLiteral("11:00"));
    EXPECT_EQ(f.popup.HourEdit()->text(), QStringLiteral("11"));
    EXPECT_EQ(f.popup.MinuteEdit()->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.popup.HourEdit()->hasFocus());

    // A typed minute likewise, refused when confirmed with Enter: back to 12:00, the hour
    // typed and left before, and not confirmed to the grid.
    f.popup.HourEdit()->selectAll();
    QTest::keyClicks(f.popup.HourEdit(), "12");
    f.popup.MinuteEdit()->setFocus();
    EXPECT_EQ(f.time.Text(), QStringLiteral("12:00"));
    f.popup.MinuteEdit()->selectAll();
    QTest::keyClicks(f.popup.MinuteEdit(), "30");
    EXPECT_EQ(f.time.Text(), QStringLiteral("12:00"));
    const std::size_t shown = f.host.messages().messages().size();
    QTest::keyClick(f.popup.MinuteEdit(), Qt::Key_Return);
    EXPECT_EQ(f.host.messages().messages().size(), shown + 1);
    EXPECT_EQ(f.time.Text(), QStringLiteral("12:00"));
    EXPECT_EQ(f.popup.MinuteEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(f.enters, 0);
    // The close image keeps the popup open on a refused typed time too.
    QTest::keyClicks(f.popup.MinuteEdit(), "5");
    f.popup.imgCloseClick();
    EXPECT_TRUE(f.popup.isVisible());
    EXPECT_EQ(f.time.Text(), QStringLiteral("12:00"));
    f.popup.imgCloseClick();
    EXPECT_FALSE(f.popup.isVisible());
    EXPECT_EQ(f.time.Text(), QStringLiteral("12:00"));
    // The grid was never told of a time past 12:00.
    ASSERT_FALSE(told.empty());
    for (const QString& time : told)
        EXPECT_LE(time, QStringLiteral("1200")) << time.toStdString();
}

TEST(TimeSetForm, StaysInsideTheWorkAreaBesideItsCell)
{
    const struct {
        QPoint at;
        bool movedLeft;
        bool movedUp;
    } cases[] = {{{100, 100}, false, false}, {{1270, 100}, true, false}, {{100, 1015}, false, true}};
    for (const auto& c : cases) {
        Fixture f;
        f.link.Left = c.at.x();
        f.link.Top = c.at.y();
        f.open(QStringLiteral("1000"));
        const QPoint pos = f.popup.pos();
        EXPECT_EQ(pos.x(), c.movedLeft ? c.at.x() - f.popup.width() - 80 : c.at.x());
        EXPECT_EQ(pos.y(), c.movedUp ? c.at.y() - f.popup.height() - 20 : c.at.y());
    }
}

TEST(TimeSetForm, Screenshot)
{
    Fixture f;
    f.open(QStringLiteral("0945"));
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/care70")));
    const QPixmap shot = f.popup.grab();
    EXPECT_TRUE(shot.save(tessivane::testing::scratchPath(QStringLiteral("shots/care70/time-entry-popup.png"))));
    // The panel is light blue around the controls.
    EXPECT_EQ(shot.toImage().pixelColor(2, shot.height() - 2), QColor(176, 216, 255));
}

} // namespace
