// Windows are placed for the size they are shown with, and stay on the screen's
// available geometry (the offscreen platform's screen under test).

#include "platform/testing/QtPrinters.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalService.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Most of the screen, more than a new window's first size (640 × 480).
QSize largeContent()
{
    return availableArea().size() * 0.9;
}

// A window whose layout gives it its size: until it is shown, it has the size
// every new window starts with.
class LaidOutForm : public ui::Form {
public:
    explicit LaidOutForm(QSize content = QSize(100, 50))
    {
        auto* layout = new QVBoxLayout(this);
        body = new QWidget(this);
        body->setMinimumSize(content);
        layout->addWidget(body);
    }

    QWidget* body;
    std::function<void()> onShow;

protected:
    void doShow() override
    {
        if (onShow)
            onShow();
    }
};

// Centred in the area for the size the window has now, as a program centres it.
void centre(QWidget& window)
{
    const QRect area = availableArea();
    const QRect frame = window.frameGeometry();
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void expectCentred(const QRect& frame)
{
    const QPoint offset = frame.center() - availableArea().center();
    EXPECT_LE(std::abs(offset.x()), 2) << text(frame);
    EXPECT_LE(std::abs(offset.y()), 2) << text(frame);
}

TEST(WindowPlacementTest, AWindowCentredBeforeItsShowingIsCentredForItsShownSize)
{
    LaidOutForm form(largeContent());
    const QSize firstSize = form.size();
    centre(form);
    form.show();
    ASSERT_GT(form.width(), firstSize.width()) << "the showing should give the window its layout's size";
    EXPECT_TRUE(availableArea().contains(form.frameGeometry())) << text(form.frameGeometry());
    expectCentred(form.frameGeometry());
}

// A modal form's native window is made before the showing, for its owner: it is made at
// the size the form shows with, centred where the program centred it.
TEST(WindowPlacementTest, AModalFormsWindowIsMadeAtItsShownSize)
{
    ui::ScriptedModalService modal;
    ui::ScopedModalService scope(modal);
    ui::Application application;
    QWidget owner;
    owner.show();
    application.setHandle(&owner);
    auto form = application.createForm<LaidOutForm>();
    struct SizeAtCreation : QObject {
        QSize size;
        bool eventFilter(QObject* AWatched, QEvent* AEvent) override
        {
            if (AEvent->type() == QEvent::WinIdChange && !size.isValid())
                size = static_cast<QWidget*>(AWatched)->size();
            return false;
        }
    } creation;
    form->installEventFilter(&creation);
    const QSize firstSize = form->size();
    centre(*form);
    QSize shown;
    modal.queueAction([&](ui::Form& AForm) {
        shown = AForm.size();
        expectCentred(AForm.frameGeometry());
        AForm.setModalResult(ui::mrOk);
    });
    EXPECT_EQ(form->showModal(), ui::mrOk);
    ASSERT_NE(shown, firstSize) << "the showing should give the form its layout's size";
    EXPECT_EQ(creation.size, shown);
}

TEST(WindowPlacementTest, AWindowFilledByItsShowHandlerStaysOnTheScreen)
{
    // The handler centres the window, then fills it: the layout grows it afterwards.
    LaidOutForm form;
    form.onShow = [&form] {
        centre(form);
        form.body->setMinimumSize(largeContent());
    };
    form.show();
    QCoreApplication::sendPostedEvents();  // the layout's requests
    ASSERT_GE(form.width(), largeContent().width()) << "the layout should grow the window";
    EXPECT_TRUE(availableArea().contains(form.frameGeometry())) << text(form.frameGeometry());
}

TEST(WindowPlacementTest, AWindowGivenAPlaceOverTheEdgeIsMovedOntoTheScreen)
{
    const QRect area = availableArea();
    LaidOutForm form;
    form.setGeometry(area.right() - 100, area.bottom() - 50, 300, 200);
    form.show();
    EXPECT_TRUE(area.contains(form.frameGeometry())) << text(form.frameGeometry());
    EXPECT_EQ(form.size(), QSize(300, 200));
}

TEST(WindowPlacementTest, AWindowLargerThanTheScreenKeepsItsTitleBarInReach)
{
    const QRect area = availableArea();
    LaidOutForm form;
    form.setGeometry(area.x() + 50, area.y() - 40, area.width() + 200, area.height() + 100);
    form.show();
    EXPECT_EQ(form.frameGeometry().topLeft(), area.topLeft());
}

TEST(WindowPlacementTest, AnEmbeddedFormKeepsItsPlaceInItsContainer)
{
    QWidget container;
    container.resize(200, 100);
    LaidOutForm form;
    form.setParent(&container);
    form.setGeometry(150, 80, 120, 60);
    container.show();
    EXPECT_EQ(form.pos(), QPoint(150, 80));
}

struct PlaceCase {
    const char* name;
    QRect frame;
    QRect area;
    QPoint place;
};

class PlaceWithinTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWithinTest, MovesTheFrameIntoTheArea)
{
    EXPECT_EQ(ui::placeWithin(GetParam().frame, GetParam().area), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceWithinTest,
    ::testing::Values(
        PlaceCase{"Inside", QRect(10, 20, 100, 50), QRect(0, 0, 800, 600), QPoint(10, 20)},
        PlaceCase{"FillingTheArea", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), QPoint(0, 0)},
        PlaceCase{"OverTheRightAndBottom", QRect(750, 580, 100, 50), QRect(0, 0, 800, 600), QPoint(700, 550)},
        PlaceCase{"OverTheLeftAndTop", QRect(-30, -10, 100, 50), QRect(0, 0, 800, 600), QPoint(0, 0)},
        PlaceCase{"BelowAPanel", QRect(100, 5, 100, 50), QRect(0, 28, 800, 572), QPoint(100, 28)},
        PlaceCase{"OnASecondScreen", QRect(1900, 100, 300, 200), QRect(800, 0, 1280, 1024), QPoint(1780, 100)},
        PlaceCase{"LargerThanTheArea", QRect(40, 40, 900, 700), QRect(0, 28, 800, 572), QPoint(0, 28)}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
