/*
 * Drives the combo through its public methods and through the button and menu inside it, then
 * checks the selection, the face picture and the stored value. ComboTest logs the index at each
 * OnTBChange, which tells steps by the person from selections made in code. Its face checks search
 * for exact colours, so the fixture fixes the text colour and turns antialiasing off.
 * RememberedSelectionTest works on the settings file and removes it before each test, so that no
 * test sees another's values.
 */
#include "framework/forms/addin/ToolBarEx.h"

#include "platform/os/SystemSettings.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Three items, so the valid positions are 0 to 2.
const QStringList services{QStringLiteral("訪問介護"), QStringLiteral("通所介護"),
                           QStringLiteral("短期入所")};

// The rows of the face that hold pixels of the colour.
std::pair<int, int> rowsOf(const QImage& face, const QColor& color)
{
    // The value -1 means that the colour does not occur; tests compare the first row with it to
    // ask whether text was drawn.
    int first = -1;
    int last = -1;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixelColor(x, y) == color) {
                // Rows are scanned from the top, so the first match settles this value while every
                // later one moves the last row down.
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont font = combo.font();
        font.setStyleStrategy(QFont::NoAntialias);
        font.setPixelSize(12);
        combo.setFont(font);
        QPalette palette = combo.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        combo.setPalette(palette);
        // The combo sets the selection before it calls the handler, so the logged index is the new
        // one.
        combo.OnTBChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &combo);
            changes << combo.ItemIndex();
        };
    }

    // A click on the face, left of the arrow.
    void clickFace()
    {
        // The inner button covers the whole combo, so the click has to be sent to it and not to
        // the combo.
        auto* button = combo.findChild<QToolButton*>();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, button->height() / 2));
    }

    TTBComboBox combo;
    QList<int> changes;
};

TEST_F(ComboTest, ANewControlShowsAnEmptyFaceUntilAnItemIsSelected)
{
    combo.SetItems(services);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_TRUE(combo.Face().isNull());
    combo.SetItemIndex(1);
    EXPECT_FALSE(combo.Face().isNull());
    EXPECT_NE(rowsOf(combo.Face(), Qt::black).first, -1);
    EXPECT_TRUE(changes.isEmpty());  // selecting from code is no change by the person
}

TEST_F(ComboTest, AClickOnTheFaceStepsToTheNextItemAndWrapsAfterTheLast)
{
    combo.SetItems(services);
    combo.show();
    for (int i = 0; i < 4; ++i)
        clickFace();
    // Four clicks on three items, starting from -1: the fourth wraps to 0.
    EXPECT_EQ(changes, (QList<int>{0, 1, 2, 0}));
    EXPECT_EQ(combo.ItemIndex(), 0);
}

TEST_F(ComboTest, AClickWithoutItemsSelectsNothingButStillReportsAChange)
{
    combo.show();
    clickFace();
    EXPECT_EQ(changes, QList<int>{-1});
}

TEST_F(ComboTest, ChoosingFromTheMenuSelectsThatItem)
{
    combo.SetItems(services);
    auto* menu = combo.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("短期入所"));
    // Triggers the entry directly, without opening the menu, which would wait for input.
    menu->actions()[2]->trigger();
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(changes, QList<int>{2});

    // The menu follows the items.
    combo.SetItems({QStringLiteral("全て")});
    // SetItems refills the same QMenu, so the pointer stays good, but the actions are new and must
    // be fetched again.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("全て"));
}

TEST_F(ComboTest, OnlyPositionsOfTheListOrMinusOneCanBeSelected)
{
    combo.SetItems(services);
    combo.SetItemIndex(2);
    // Tries the nearest value beyond each end: -2 here and 3, one past the last item, below.
    combo.SetItemIndex(-2);
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.SetItemIndex(3);
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_TRUE(combo.Face().isNull());
}

TEST_F(ComboTest, ShorterItemsClearASelectionTheyNoLongerCover)
{
    combo.SetItems(services);
    combo.SetItemIndex(2);
    combo.SetItems({services[0], services[1]});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_TRUE(combo.Face().isNull());
}

TEST_F(ComboTest, ItemsThatStillCoverTheSelectionKeepItAndTheFaceFollowsItsText)
{
    combo.SetItems(services);
    combo.SetItemIndex(1);
    // The cache key identifies the image's data. A redraw would produce a new key even if every
    // pixel came out the same, so an equal key proves that nothing was drawn.
    const qint64 faceBefore = combo.Face().cacheKey();

    combo.SetItems({services[0], services[1]});
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Face().cacheKey(), faceBefore);  // same text: not redrawn

    combo.SetItemIndex(0);
    const QImage firstFace = combo.Face();
    combo.SetItemIndex(1);
    // The index stays 1 while its text changes, which is the case where SetItems has to redraw.
    combo.SetItems({services[1], services[0]});
    EXPECT_EQ(combo.ItemIndex(), 1);
    // Position 1 now holds the text of the old position 0: the face shows it.
    EXPECT_EQ(combo.Face(), firstFace);
}

TEST_F(ComboTest, TheFaceIsDrawnForTheButtonLessItsMargins)
{
    combo.resize(100, 24);
    combo.SetItems(services);
    combo.SetItemIndex(0);
    combo.show();
    // 100 - 17 = 83 for the button; the face is then 83 - 7 = 76 wide and 24 - 6 = 18 high.
    EXPECT_EQ(combo.ButtonWidth(), 83);
    EXPECT_EQ(combo.ButtonHeight(), 24);
    EXPECT_EQ(combo.Face().size(), QSize(76, 18));
}

TEST_F(ComboTest, TheFaceTextFollowsTheLayout)
{
    combo.resize(185, 41);
    combo.SetItems(services);
    // Without wrapping the text is a single line, so its height is the font's line height used
    // below.
    combo.SetWordWrap(false);
    combo.SetItemIndex(0);
    const int faceHeight = combo.Face().height();
    ASSERT_EQ(faceHeight, 35);

    combo.SetLayout(Qt::AlignTop);
    const auto top = rowsOf(combo.Face(), Qt::black);
    combo.SetLayout(Qt::AlignBottom);
    const auto bottom = rowsOf(combo.Face(), Qt::black);
    combo.SetLayout(Qt::AlignVCenter);
    const auto centre = rowsOf(combo.Face(), Qt::black);

    const int lineHeight = QFontMetrics(combo.font()).height();
    EXPECT_LT(top.second, lineHeight);
    // The ink starts equally far below the top of the line in each layout, so comparing first rows
    // cancels that gap out. With a line height of 16 the shifts are 19 for bottom and 9 for
    // centre, half of 19 rounded down.
    EXPECT_EQ(bottom.first - top.first, faceHeight - lineHeight);
    EXPECT_EQ(centre.first - top.first, (faceHeight - lineHeight) / 2);
}

TEST_F(ComboTest, ADisabledFaceIsDrawnEngravedInTheShadowColour)
{
    combo.SetItems(services);
    combo.SetItemIndex(0);
    // The change event redraws the face at once, so it can be read without showing the combo.
    combo.setEnabled(false);
    const QImage face = combo.Face();
    // No black may remain: both copies of the text use other colours while the control is
    // disabled.
    EXPECT_EQ(rowsOf(face, Qt::black).first, -1);
    EXPECT_NE(rowsOf(face, QColor(128, 128, 128)).first, -1);

    combo.setEnabled(true);
    EXPECT_NE(rowsOf(combo.Face(), Qt::black).first, -1);
}

// The selection remembered in the component-setting store.
class RememberedSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(os::systemSettingsPath());
        // The form's name becomes part of the entry's name in the store.
        form.setObjectName(QStringLiteral("frmKeikaku"));
    }

    // Name and items must be in place before a selection is loaded: the name is part of the stored
    // entry's name, and an empty list would refuse any position.
    std::unique_ptr<TTBComboBox> placeCombo()
    {
        // The form is the parent, yet the pointer owns the combo. That works because a deleted
        // child leaves its parent, and the fixture's form outlives the test's local pointers.
        auto combo = std::make_unique<TTBComboBox>(&form);
        combo->setObjectName(QStringLiteral("tbcSort"));
        combo->SetItems(services);
        return combo;
    }

    ui::Form form;
};

TEST_F(RememberedSelectionTest, TheSelectionIsStoredUnderModuleFormAndControlAndRestored)
{
    auto combo = placeCombo();
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->SaveToIni(QStringLiteral("CarePlan"), {}, {}), 2);
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("ComponentSet"),
                                         QStringLiteral("CarePlan.frmKeikaku.tbcSort")),
              QStringLiteral("2"));

    // Next run: a new control on the form finds it again.
    combo.reset();
    auto again = placeCombo();
    // The default is 0 and the first control is gone, so 2 can only come from the store.
    EXPECT_EQ(again->LoadFromIni(QStringLiteral("CarePlan"), {}, {}, 0), 2);
    EXPECT_EQ(again->ItemIndex(), 2);
    EXPECT_FALSE(again->Face().isNull());
}

TEST_F(RememberedSelectionTest, NothingStoredSelectsTheDefaultWhenItIsAPosition)
{
    auto combo = placeCombo();
    // SetUp removed the file, so there is nothing stored and the default, a valid position, is
    // selected.
    EXPECT_EQ(combo->LoadFromIni(QStringLiteral("CarePlan"), {}, {}, 1), 1);

    // Differs from both defaults, 1 and 7, so an untouched selection can be recognised.
    combo->SetItemIndex(2);
    // A default past the items leaves the selection as it was.
    EXPECT_EQ(combo->LoadFromIni(QStringLiteral("CarePlan"), {}, {}, 7), 2);
}

TEST_F(RememberedSelectionTest, AnExplicitSectionAndKeyAreUsedAsGiven)
{
    auto combo = placeCombo();
    combo->SetItemIndex(1);
    combo->SaveToIni(QStringLiteral("CarePlan"), QStringLiteral("Sort"), QStringLiteral("Last"));
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("Sort"), QStringLiteral("Last")),
              QStringLiteral("1"));
    // Leaves the stored position first. As the default below is 0 too, a result of 1 must have
    // been read.
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->LoadFromIni({}, QStringLiteral("Sort"), QStringLiteral("Last"), 0), 1);
}

// Laid out in a tall panel, the combo keeps the height of a tool-bar button and takes
// the width it is given.
TEST(ToolBarLayoutTest, InALayoutTheComboKeepsItsButtonHeight)
{
    QWidget panel;
    auto* combo = new TTBComboBox(&panel);
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(combo);
    // Much taller than the combo, so a height that followed the layout would show.
    panel.resize(360, 200);
    panel.show();
    QApplication::processEvents();
    // The fixed vertical size policy holds the height at the 41 of the size hint.
    EXPECT_EQ(combo->height(), 41);
    // The exact width depends on the style's layout margins, so only growth beyond the designed
    // 185 is checked.
    EXPECT_GT(combo->width(), 185);
}

} // namespace
