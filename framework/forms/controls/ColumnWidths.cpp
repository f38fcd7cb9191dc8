#include "framework/forms/controls/ColumnWidths.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace zxforms {

void widenColumnsToContents(QAbstractItemView& AView)
{
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(&AView))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(&AView))
        header = tree->header();
    if (header == nullptr || AView.model() == nullptr)
        return;
    int last = -1;
    for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            last = header->logicalIndex(visual);
    for (int column = 0; column < header->count(); ++column) {
        // A column of no width is kept out of view on purpose.
        if (header->isSectionHidden(column) || header->sectionSize(column) <= 0)
            continue;
        if (column == last && header->stretchLastSection())
            continue;
        const int title = header->isHidden() ? 0 : header->sectionSizeHint(column);
        const int cells = AView.sizeHintForColumn(column);
        const int needed = std::max(title, cells);
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
}

} // namespace zxforms
