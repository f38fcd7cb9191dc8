/*
 * Sends key presses to a small form on screen and checks how pCursorControl turns Enter, and on
 * request the down arrow, into focus moves. The fixture builds a fresh form for each test, waits
 * until its window is active and focuses the first edit; a test then registers controls, presses
 * keys and reads back the active control. Signal spies tell whether a key still got through to an
 * edit or to the default button.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A form with two edits, a choice and a default button that Enter must not reach.
class CursorForm : public ui::Form {
public:
    CursorForm()
    {
        auto* box = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(choice), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(plain), static_cast<QWidget*>(ok)})
            box->addWidget(w);
        choice->addItems({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        ok->setDefault(true);
    }

    // Members are created in this order, and Qt's default tab order follows creation: first,
    // choice, second, plain, ok. The form is their parent and deletes them.
    QLineEdit* first = new QLineEdit(this);
    QComboBox* choice = new QComboBox(this);
    QLineEdit* second = new QLineEdit(this);
    QLineEdit* plain = new QLineEdit(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
};

class CursorControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        // Keyboard focus needs an active window, so the wait comes before setFocus. A fatal
        // failure here makes googletest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.first->setFocus();
    }

    CursorForm form;
};

TEST_F(CursorControlTest, EnterMovesOnAndBackAndNeverReachesTheControl)
{
    zxcommon::pCursorControl({form.first, form.choice, form.second});
    QSignalSpy entered(form.first, &QLineEdit::returnPressed);
    QSignalSpy clicked(form.ok, &QPushButton::clicked);

    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_EQ(form.activeControl(), form.choice);
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tried.
    QTest::keyClick(form.choice, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.activeControl(), form.second);
    QTest::keyClick(form.second, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(form.activeControl(), form.choice);
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(CursorControlTest, TheDownArrowMovesOnlyWhereAskedAndOtherKeysStillType)
{
    zxcommon::pCursorControl({form.first});
    zxcommon::pCursorControl({form.choice}, true);

    // Without arrows the edit keeps its own: the down arrow leaves the focus where it is.
    QTest::keyClick(form.first, Qt::Key_Down);
    EXPECT_EQ(form.activeControl(), form.first);
    QTest::keyClicks(form.first, QStringLiteral("12"));
    EXPECT_EQ(form.first->text(), QStringLiteral("12"));

    // With it the choice does not change its item; the focus moves instead. The up
    // arrow stays the choice's own.
    form.choice->setFocus();
    // The middle item leaves room both ways: a down arrow that reached the choice would give 2,
    // and the up arrow below gives 0.
    form.choice->setCurrentIndex(1);
    QTest::keyClick(form.choice, Qt::Key_Down);
    EXPECT_EQ(form.choice->currentIndex(), 1);
    // Only choice was registered in that call, yet the focus lands on second, so the target need
    // not be a registered control.
    EXPECT_EQ(form.activeControl(), form.second);
    form.choice->setFocus();
    QTest::keyClick(form.choice, Qt::Key_Up);
    EXPECT_EQ(form.choice->currentIndex(), 0);
    EXPECT_EQ(form.activeControl(), form.choice);
}

TEST_F(CursorControlTest, AControlWithoutItKeepsEnter)
{
    zxcommon::pCursorControl({form.first});
    form.plain->setFocus();
    QSignalSpy entered(form.plain, &QLineEdit::returnPressed);
    QTest::keyClick(form.plain, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(form.activeControl(), form.plain);
}

} // namespace
