// A list or grid whose columns are widened to their contents shows every title and every
// value whole, as the layout checker measures them, keeps a column already wide enough and
// a column kept out of view as they are, and a stretched last column still fills the rest.

#include "framework/forms/controls/ColumnWidths.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/tests/LayoutCheck.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each column stands for one case: the first is too narrow, the second is wider than it needs, and
// the third is narrow but hidden, with a value long enough to show up any widening.
TEST(ColumnWidths, AListsNarrowColumnsTakeTheirTitlesAndValues)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("請求対象者一覧"));
    auto* list = new QTreeWidget(&window);
    list->setObjectName(QStringLiteral("Itiran"));
    // Without the root decoration the first column loses the indent that would take width from its
    // text.
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("被保険者番号"), QStringLiteral("利用者名"), QStringLiteral("給管"),
                           QStringLiteral("取下")});
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, QStringLiteral("0000045678"));
    item->setText(1, QStringLiteral("伊藤 正男"));
    item->setText(2, QStringLiteral("通所介護通常規模７〜８時間"));
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, 300);
    list->setColumnWidth(2, 20);
    list->setColumnHidden(2, true);
    (new QVBoxLayout(&window))->addWidget(list);
    window.resize(700, 200);
    window.show();
    // Shows first that the checker does find cut texts here; otherwise its empty result after the
    // widening would prove nothing.
    ASSERT_FALSE(layoutcheck::LayoutChecker().cellFaults(window).isEmpty()) << "the narrow column cuts its title";

    zxforms::widenColumnsToContents(*list);
    // Joined into one string so that a failure prints every fault.
    EXPECT_EQ(layoutcheck::LayoutChecker().cellFaults(window).join(u'\n').toStdString(), "");
    EXPECT_GT(list->columnWidth(0), 20);
    EXPECT_EQ(list->columnWidth(1), 300) << "wide enough already";
    EXPECT_TRUE(list->isColumnHidden(2)) << "kept out of view";
}

TEST(ColumnWidths, AGridsTitleRowAndCellsAreMeasuredAtItsFont)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("介護給付費明細書"));
    auto* grid = new TZXStringDataGrid(&window);
    grid->setObjectName(QStringLiteral("lvsMeisai"));
    grid->SetColCount(3);
    grid->SetRowCount(2);
    // The column comes first, then the row, and row 0 is the title row. The first column is widest
    // in its title and the second in its value, so both have to be measured.
    grid->SetCells(0, 0, QStringLiteral("施設所在保険者番号"));
    grid->SetCells(1, 0, QStringLiteral("単位数"));
    grid->SetCells(1, 1, QStringLiteral("1234567890"));
    grid->SetCells(2, 0, QStringLiteral("摘要"));
    QFont larger = grid->font();
    // With the font half as large again, widths measured at the default font would come out too
    // small.
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    grid->setFont(larger);
    for (int column = 0; column < 3; ++column)
        grid->setColumnWidth(column, 40);
    grid->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(900, 200);
    window.show();
    ASSERT_FALSE(layoutcheck::LayoutChecker().cellFaults(window).isEmpty()) << "the narrow columns cut their texts";

    zxforms::widenColumnsToContents(*grid);
    EXPECT_EQ(layoutcheck::LayoutChecker().cellFaults(window).join(u'\n').toStdString(), "");
    const QHeaderView& titles = *grid->horizontalHeader();
    // The last section's left edge plus its width must meet the viewport's right edge, leaving
    // neither a gap nor an overhang.
    EXPECT_EQ(titles.sectionViewportPosition(2) + titles.sectionSize(2), grid->viewport()->width())
        << "the stretched last column still fills the rest";
}

} // namespace
