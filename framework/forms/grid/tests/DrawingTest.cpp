// Cells drawn by their column kind, checked on the drawn picture: check boxes,
// colour swatches, percentage bars, red negative amounts, blue filtered
// columns, blanked repeated values and cut texts; a list, a grouped list and a
// calendar drawn offscreen. With TESSIVANE_SCREENSHOT_DIR set the pictures are
// written there to be looked at.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"
#include "framework/forms/grid/tests/MultiGridFixture.h"
#include "platform/ui/Grab.h"

#include <QDate>
#include <QDir>

namespace {

using gridtest::GridTest;

// Without the variable nothing is written. The result of save is not looked at, so a picture that
// cannot be written does not fail a test.
void keep(const QImage &picture, const QString &name)
{
    if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
        picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(name));
}

// How many pixels of the area are near the colour.
int pixelsOf(const QImage &picture, const QRect &area, const QColor &colour, int tolerance = 40)
{
    // The three channel differences are added up, so (220, 30, 30) is 35 + 30 + 30 = 95 away from
    // pure red: near at tolerance 120, not at 40. QRect's bottom and right are its last pixels,
    // hence the inclusive loops.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

class Drawing : public ::testing::Test
{
protected:
    // Columns: 0 group, 1 name, 2 amount, 3 colour, 4 percent, 5 check, 6 sex.
    void bindKinds()
    {
        // The hooks only describe columns and cells; nothing is filled until a test calls
        // ZXLoadFromClass. A test may therefore still change the text lists or the grid's settings
        // after bindKinds.
        grid.SetZXColCount(7);
        grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
            const char *titles[] = {"班", "氏名", "金額", "色", "達成率", "", ""};
            set.Title = QString::fromUtf8(titles[col]);
            set.Width = col == 1 ? 110 : 70;
            if (col == 1)
                set.DispLength = 12;
            if (col == 2)
                set.Align = alRight;
            set.ColKind = col == 3   ? ckColor
                          : col == 4 ? ckPercent
                          : col == 5 ? ckCheck
                          : col == 6 ? ckSex
                                     : ckText;
        };
        // Rows count from 1 because row 0 holds the titles, so row 1 reads entry 0 of the lists.
        // QStringList::value gives an empty text past the end, so a test may show more rows than a
        // list has entries.
        grid.OnZXCellSet = [this](TZXStringDataGrid &, int col, int row, TObject *object, QString &text,
                                  bool &checked) {
            auto *staff = static_cast<TZTStaff *>(object);
            const QString texts[] = {staff->Group->GetValueText(), staff->Name->GetValueText(),
                                     amounts.value(row - 1),       colours.value(row - 1),
                                     percents.value(row - 1),      QString(),
                                     staff->Sex->GetValueText()};
            text = texts[col];
            // A check cell's state travels in this flag and not in its text, which stays empty.
            // Only the first row's box is ticked.
            checked = col == 5 && row == 1;
        };
        grid.LinkList(&t.list);
    }
    QRect cellRect(int col, int row)
    {
        // The model has no title row, so grid row 1 is model row 0. visualRect answers in viewport
        // coordinates, while the picture is of the whole grid with its titles, so the corner has
        // to be mapped before pixels are counted.
        const QRect inView = inner.visualRect(inner.model()->index(row - 1, col));
        return QRect(inner.viewport()->mapTo(&grid, inView.topLeft()), inView.size());
    }

    // The order of these members matters: the fixture is built from the host, and the two
    // references are bound to the fixture.
    testhost::TestHost host;
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
    TZXStringDataGrid &inner = t.grid.Grid();
    QStringList amounts{QStringLiteral("-1,200"), QStringLiteral("3,400"), QStringLiteral("0")};
    QStringList colours{QStringLiteral("clRed"), QStringLiteral("茶色"), QStringLiteral("$00FF0000")};
    QStringList percents{QStringLiteral("3,1,1"), QStringLiteral("0,10"), QStringLiteral("100,100")};
};

TEST_F(Drawing, AListDrawsEachKindOfCell)
{
    t.add(QStringLiteral("S1"), QStringLiteral("介護　太郎とても長い名前"), QStringLiteral("訪問"),
          QStringLiteral("1"));
    t.add(QStringLiteral("S2"), QStringLiteral("介護　花子"), QStringLiteral("訪問"), QStringLiteral("2"));
    t.add(QStringLiteral("S3"), QStringLiteral("看護　次郎"), QStringLiteral("通所"), QStringLiteral("1"));
    bindKinds();
    // The seven columns need 6 * 70 + 110 = 530 pixels, so at 720 all of them are in view and
    // cellRect gives a usable area for each.
    grid.resize(720, 200);
    grid.ZXLoadFromClass();
    const QImage picture = ui::grabImage(grid);
    keep(picture, QStringLiteral("multigrid-list.png"));

    // Negative amounts red, others not.
    EXPECT_GT(pixelsOf(picture, cellRect(2, 1), QColor(255, 0, 0), 120), 0);
    // Text is thin and smoothed at its edges, so red is sought with a wide tolerance and a single
    // pixel is enough. Swatches and bars are filled areas, so they are held to a narrow tolerance
    // and more than 50 pixels.
    EXPECT_EQ(pixelsOf(picture, cellRect(2, 2), QColor(255, 0, 0), 120), 0);
    // Swatches: the named colour, grey for a name that is none, blue from a number.
    EXPECT_GT(pixelsOf(picture, cellRect(3, 1), QColor(255, 0, 0), 10), 50);
    EXPECT_GT(pixelsOf(picture, cellRect(3, 2), QColor(128, 128, 128), 10), 50);
    EXPECT_GT(pixelsOf(picture, cellRect(3, 3), QColor(0, 0, 255), 10), 50);
    // The percentage bar's background shows where no part covers it.
    EXPECT_GT(pixelsOf(picture, cellRect(4, 2), ZXQColor(0x00FF6666), 10), 50);
    // A long name is cut and kept whole in the hint.
    EXPECT_EQ(inner.Grid().GetHintCell(1, 1), QStringLiteral("介護　太郎とても長い名前"));
    // The shorter name of row 2 is not cut, and a cell that is not cut has an empty hint.
    EXPECT_TRUE(inner.Grid().GetHintCell(1, 2).isEmpty());
    // Sex cells read as 男 and 女; the check title is a check box of its own.
    EXPECT_EQ(grid.GetDisplayText(6, 2), QStringLiteral("女"));
    EXPECT_TRUE(grid.ColSet(5)->IsCheck());
}

TEST_F(Drawing, AFilteringColumnIsDrawnInBlue)
{
    // Odd numbers get 訪問 and even ones 通所, so extracting 訪問 leaves two of the four rows.
    for (int i = 0; i < 4; ++i)
        t.add(QStringLiteral("S%1").arg(i), QStringLiteral("名%1").arg(i),
              i % 2 ? QStringLiteral("訪問") : QStringLiteral("通所"));
    bindKinds();
    // The cell hook reads this list when the grid loads, so it must be replaced before
    // ZXLoadFromClass. Four plain amounts give each of the four rows one.
    amounts = QStringList(4, QStringLiteral("1"));
    grid.resize(720, 200);
    grid.ZXLoadFromClass();
    // Only the group column is examined, since the colour column may hold blue of its own. The
    // first count of 0 shows that the later blue comes from the filter.
    EXPECT_EQ(pixelsOf(ui::grabImage(grid), cellRect(0, 1), QColor(0, 0, 255), 150), 0);
    grid.ApplyExtract(0, {QStringLiteral("訪問")});
    ASSERT_EQ(grid.RowObjectCount(), 2);
    EXPECT_GT(pixelsOf(ui::grabImage(grid), cellRect(0, 1), QColor(0, 0, 255), 150), 0);
}

TEST_F(Drawing, RepeatedValuesOfTheBreakColumnsAreBlanked)
{
    t.add(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"));
    t.add(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("A"));
    t.add(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("A"));
    bindKinds();
    // The rows are A/1, A/1 and A/2 in the two break columns. Row 2 repeats both values and row 3
    // only the group, so in row 3 column 0 is blanked and column 1 is not.
    grid.ZXBreakCols = 2;
    grid.ZXLoadFromClass();
    // The delegate is asked directly, without drawing. IsBlanked takes the column, the row and the
    // topmost visible row; the last matters because a value blanked at the top would have nothing
    // above it to be read from.
    auto *delegate = dynamic_cast<TZXMultiGridDelegate *>(inner.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_FALSE(delegate->IsBlanked(0, 1, 1));
    EXPECT_TRUE(delegate->IsBlanked(0, 2, 1));
    EXPECT_TRUE(delegate->IsBlanked(1, 2, 1));
    EXPECT_TRUE(delegate->IsBlanked(0, 3, 1));
    EXPECT_FALSE(delegate->IsBlanked(1, 3, 1));
    EXPECT_FALSE(delegate->IsBlanked(2, 2, 1)); // beyond the break columns
    // Scrolled so that the second row is the top one, it shows its values.
    EXPECT_FALSE(delegate->IsBlanked(0, 2, 2));
    EXPECT_FALSE(delegate->IsBlanked(1, 2, 2));
}

TEST_F(Drawing, AGroupedListShowsOneRowPerKey)
{
    const char *groups[] = {"訪問", "通所", "訪問", "施設", "通所", "訪問"};
    for (int i = 0; i < 6; ++i)
        t.add(QStringLiteral("S%1").arg(i), QStringLiteral("職員%1").arg(i), QString::fromUtf8(groups[i]));
    bindKinds();
    // Objects whose key lists are equal share one row, even when they are not neighbours. The six
    // staff have the groups 訪問 three times, 通所 twice and 施設 once, which gives three rows.
    grid.OnGroupKeySet = [](TZXStringDataGrid &, TObject *object, QStringList &key) {
        key << static_cast<TZTStaff *>(object)->Group->GetValueText();
    };
    grid.resize(720, 200);
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.RowObjectCount(), 3);
    keep(ui::grabImage(grid), QStringLiteral("multigrid-grouped.png"));
}

TEST_F(Drawing, TheCalendarDrawsItsBars)
{
    TZXList times{nullptr, TZXDataClass::Of<TZXTimeData>()};
    // The first entry is a period from the 6th to the 9th and becomes row 1; the second has a
    // single date, the 15th, and becomes row 2.
    auto *stay = static_cast<TZXTimeData *>(times.ZXAdd());
    stay->ZXTimePattern()->PatternKbn = TZXCalenderSet::kPeriodPattern;
    stay->ZXTimePattern()->Period()->FrDate()->SetDate(rtl::fromQDate(QDate(2026, 4, 6)));
    stay->ZXTimePattern()->Period()->ToDate()->SetDate(rtl::fromQDate(QDate(2026, 4, 9)));
    auto *visit = static_cast<TZXTimeData *>(times.ZXAdd());
    visit->ZXTimePattern()->PatternKbn = 2;
    visit->ZXTimePattern()->BaseDate()->SetDate(rtl::fromQDate(QDate(2026, 4, 15)));
    grid.SetZXColCount(1);
    grid.OnZXColSet = [](TZXStringDataGrid &, int, TZXColSet &set) { set.Title = QStringLiteral("予定"); };
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.Visible = true;
    // The one ordinary column is column 0 and the days start at column 1, so in this month a
    // column's number is its day. The bar covers columns 6 to 9, which is why 7 is coloured and 11
    // is not, the visit stands in column 15, and column 4 is a Saturday.
    calendar.StartCol = 1;
    calendar.TotalDisp = true;
    calendar.ColorPattern = cpType1;
    calendar.MonthDate = rtl::fromQDate(QDate(2026, 4, 1));
    // The hook gives a text only to entries that are no period, so the stay appears as a coloured
    // bar and the visit as a character in its day cell.
    calendar.OnCalenderDaySet = [](TObject *, TZXTimeData *data, TZXDayCellSet &cell) {
        if (data->ZXTimePattern()->PatternKbn != TZXCalenderSet::kPeriodPattern)
            cell.Text = QStringLiteral("訪");
    };
    grid.LinkList(&times);
    grid.resize(900, 160);
    grid.ZXLoadFromClass();
    const QImage picture = ui::grabImage(grid);
    keep(picture, QStringLiteral("multigrid-calendar.png"));
    EXPECT_GT(pixelsOf(picture, cellRect(7, 1), ZXQColor(0x00FFD0A2), 10), 20); // inside the stay's bar
    EXPECT_EQ(pixelsOf(picture, cellRect(11, 1), ZXQColor(0x00FFD0A2), 10), 0);
    EXPECT_EQ(grid.Grid().Cells(15, 2), QStringLiteral("訪"));
    // Saturday's data cells are coloured with the first colour pattern.
    EXPECT_GT(pixelsOf(picture, cellRect(4, 2), ZXQColor(0x00FFE8D0), 6), 20);
}

} // namespace
