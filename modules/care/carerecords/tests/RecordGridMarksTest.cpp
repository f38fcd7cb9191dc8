// The marks the record grids draw over their cells: the warning level's box in its colour
// and shadow, the state squares four to a line, and the row height they need.

#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXState.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(RecordGridMarks, RowsGrowOneRowHeightPerFurtherLineOfFourStates)
{
    const struct {
        int states;
        int height;
    } cases[] = {{0, 24}, {1, 24}, {4, 24}, {5, 48}, {7, 48}, {8, 72}, {9, 72}, {12, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.states);
        EXPECT_EQ(carerecords::stateRowHeight(24, c.states), c.height);
    }
}

TEST(RecordGridMarks, TheShadowOfALevelColourIsTwentyStepsDarkerOnTheScaleOf240)
{
    const struct {
        QColor colour;
        QColor shadow;
    } cases[] = {
        // 240 steps of lightness: white 240 -> 220, i.e. 234 of 255.
        {QColor(255, 255, 255), QColor(234, 234, 234)},
        // Black cannot get darker.
        {QColor(0, 0, 0), QColor(0, 0, 0)},
        // Mid grey 128 (120.5 steps, 120) -> 100 steps, 106 of 255.
        {QColor(128, 128, 128), QColor(106, 106, 106)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        EXPECT_EQ(carerecords::levelShadowColour(c.colour).name(), c.shadow.name());
    }
    // A colour keeps its hue and only darkens.
    const QColor red = carerecords::levelShadowColour(QColor(255, 0, 0));
    EXPECT_EQ(red.green(), 0);
    EXPECT_EQ(red.blue(), 0);
    EXPECT_LT(red.red(), 255);
    EXPECT_GT(red.red(), 180);
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(RecordGridMarks, TheWarningBoxFillsTheCellInsetByTwoInTheLevelsColour)
{
    TZBWarningLevel level;
    level.DispColor()->SetColor(0x00FF00); // stored blue-green-red: green
    QImage image = blank(40, 24);
    {
        QPainter painter(&image);
        carerecords::drawWarningMark(painter, QRect(0, 0, 40, 24), level);
    }
    EXPECT_EQ(QColor(image.pixel(20, 12)), QColor(0, 255, 0));
    // Outside the inset the cell is untouched; the box's edge is its shadow.
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(2, 12)), carerecords::levelShadowColour(QColor(0, 255, 0)));
}

TEST(RecordGridMarks, StateSquaresStandFourToALineAndAnUnknownStateLeavesItsPlaceEmpty)
{
    TZXStateView master;
    for (int id = 1; id <= 6; ++id) {
        auto* state = static_cast<TZXState*>(master.StateList()->ZXAdd());
        state->StateID()->SetNumber(id);
        state->StateName()->SetText(QStringLiteral("状態%1").arg(id));
    }
    TZBCareKiroku record;
    for (const int id : {1, 99, 3, 4, 5}) {
        auto* state = static_cast<TZXState*>(record.StateList()->ZXAdd());
        state->StateID()->SetNumber(id);
    }
    const QRect cell(0, 0, 90, 48);
    QImage image = blank(cell.width(), cell.height());
    {
        QPainter painter(&image);
        carerecords::drawStateMarks(painter, cell, record, master);
    }
    const QColor blue(0, 0, 255);
    const struct {
        int index;
        bool drawn;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const QRect square = carerecords::stateMarkRect(cell, c.index);
        EXPECT_EQ(QColor(image.pixel(square.topLeft())) == blue, c.drawn);
    }
    // The fifth square opens the second line, 24 pixels below the first.
    EXPECT_EQ(carerecords::stateMarkRect(cell, 4).topLeft(), QPoint(3, 27));
    EXPECT_EQ(carerecords::stateMarkRect(cell, 3).topLeft(), QPoint(63, 3));
}

TEST(RecordGridMarks, ANoteWrapsInItsCellAndThePictureMarkTakesTheTopRightCorner)
{
    QImage image = blank(160, 60);
    const QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    const QFontMetrics metrics(font);
    const int line = metrics.boundingRect(QRect(0, 0, 150, 1000), Qt::TextWordWrap, QStringLiteral("食事")).height();
    const QString longNote = QStringLiteral("昼食後に軽い咳あり。様子を見て夕方に再度確認する。");
    const struct {
        const char* name;
        QString note;
        bool pictures;
        int height; // -1: more than one line
    } cases[] = {
        {"nothing", QString(), false, 0},
        {"pictures only", QString(), true, 18},
        {"one line", QStringLiteral("食事"), false, line + 2},
        {"a long note wraps", longNote, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int height = carerecords::noteHeight(metrics, 160, c.note, c.pictures);
        if (c.height >= 0)
            EXPECT_EQ(height, c.height);
        else
            EXPECT_GT(height, 2 * line);
    }
    // With pictures the text gives way to the mark: the same note needs at least as much.
    EXPECT_GE(carerecords::noteHeight(metrics, 160, longNote, true), carerecords::noteHeight(metrics, 160, longNote, false));

    const QRect cell(0, 0, 160, 60);
    {
        QPainter painter(&image);
        painter.setFont(font);
        carerecords::drawNote(painter, cell, longNote, true);
    }
    const QRect mark = carerecords::pictureMarkRect(cell);
    EXPECT_EQ(mark.topRight(), QPoint(157, 2));
    const auto inked = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(mark));
    // The text stays left of the mark, and the cell's edge stays clear.
    EXPECT_FALSE(inked(QRect(mark.left() - 2, 20, 2, 30)));
    EXPECT_FALSE(inked(QRect(0, 0, 160, 2)));
    EXPECT_TRUE(inked(QRect(2, 2, 60, 20)));
}

} // namespace
