/*
 * Checks the widget helpers against real Qt widgets, most of them never shown: tags, a control's
 * own flags as against its effective state, the search for an owner, the wait cursor and the
 * grabbing of images.
 */
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TagTest, EveryComponentCarriesItsOwnNumber)
{
    QLabel label;
    QAction item(nullptr);
    EXPECT_EQ(ui::tag(&label), 0);
    ui::setTag(&label, 15);
    ui::setTag(&item, -1);
    EXPECT_EQ(ui::tag(&label), 15);
    EXPECT_EQ(ui::tag(&item), -1);
    // A null component reads as 0, the same as one without a tag.
    EXPECT_EQ(ui::tag(nullptr), 0);
}

TEST(ControlStateTest, OwnEnabledAndVisibleSettingsIgnoreTheParents)
{
    ui::Form form;
    auto* panel = new QWidget(&form);
    auto* edit = new QLabel(panel);
    auto* hidden = new QLabel(panel);
    hidden->hide();

    // Before the form is shown: visible by their own setting, not on screen.
    EXPECT_TRUE(ui::visibleFlag(edit));
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(ui::visibleFlag(hidden));
    // The form was never shown and counts as not visible, unlike the edit, which nobody hid.
    EXPECT_FALSE(ui::visibleFlag(&form));

    panel->setEnabled(false);
    EXPECT_TRUE(ui::enabledFlag(edit));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(ui::enabledFlag(panel));
    // Enabled again first, so that the last check can fail only through the edit's own setting.
    panel->setEnabled(true);
    edit->setEnabled(false);
    EXPECT_FALSE(ui::enabledFlag(edit));
}

TEST(ControlStateTest, TheOwnerIsTheNearestFormElseTheWindow)
{
    QWidget container;
    auto* embedded = new ui::Form(&container);
    // The plain widget in between shows that the search climbs past parents that are not forms.
    auto* inForm = new QLabel(new QWidget(embedded));
    auto* inContainer = new QLabel(&container);
    QLabel loose;

    EXPECT_EQ(ui::ownerOf(inForm), embedded);
    EXPECT_EQ(ui::ownerOf(inContainer), &container);
    EXPECT_EQ(ui::ownerOf(&loose), nullptr);
    // A window without a parent is not its own owner.
    EXPECT_EQ(ui::ownerOf(&container), nullptr);
}

TEST(HourglassCursorTest, TheCursorComesBackWhenWorkFails)
{
    // An override cursor left by earlier code would spoil the null checks, so the test stops here.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        ui::HourglassCursor hourglass;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            ui::HourglassCursor nested;
        }
        // The nested guard has removed its own cursor only; the outer one still holds.
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        throw std::runtime_error("ORA-01400");
    } catch (const std::runtime_error&) {
    }
    // Leaving the try block by the exception has run the outer guard's destructor.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(GrabTest, AWidgetNeverShownIsLaidOutAndWrittenAsPng)
{
    QWidget widget;
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 255));
    widget.setPalette(palette);
    auto* layout = new QVBoxLayout(&widget);
    auto* label = new QLabel(QStringLiteral("利用者"), &widget);
    layout->addWidget(label);
    widget.resize(120, 60);

    const QImage image = ui::grabImage(widget);
    // The image is measured in device pixels: at a ratio of 2 it is 240 by 120.
    ASSERT_EQ(image.size(), QSize(120, 60) * image.devicePixelRatio());
    // This pixel lies in the layout's margin, so it shows the background and not the label.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 128, 255));
    EXPECT_FALSE(label->geometry().isEmpty());
    EXPECT_FALSE(widget.isVisible());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("widget.png"));
    ASSERT_TRUE(ui::grabToPng(widget, path));
    EXPECT_EQ(QImage(path).size(), image.size());
    // The subfolder does not exist: the failure to write comes back as false.
    EXPECT_FALSE(ui::grabToPng(widget, dir.filePath(QStringLiteral("missing/widget.png"))));
}

} // namespace
