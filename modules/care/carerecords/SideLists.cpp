/*
 * Filters items and patterns for the side panel by the chosen range, and builds the list widget
 * that can show them. Both filters read the group and project from an entry's open key; the
 * pattern filter also looks up its items in the master.
 */
#include "modules/care/carerecords/SideLists.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"

#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

namespace carerecords {

bool komokuListed(const TZBCKKomoku& AItem, const RangeProject& ARange)
{
    if (ZXNumberOf(AItem.SubjectID()) != 1 || AItem.V_IsNotDisp()->Value())
        return false;
    return !ARange.HasRange || (ZXNumberOf(AItem.ZXOpenKey()->ZXUnyoGroupID()) == ARange.UnyoGroupID &&
                                ZXNumberOf(AItem.ZXOpenKey()->ZXUnyoProjectID()) == ARange.UnyoProjectID);
}

bool patternListed(const TZBCareKirokuPTN& APattern, const TZBCareKirokuM& AMaster, const RangeProject& ARange)
{
    // Without a range nothing else is checked: a pattern with use "3" or without items is listed
    // too.
    if (!ARange.HasRange)
        return true;
    if (ZXNumberOf(APattern.ZXOpenKey()->ZXUnyoGroupID()) != ARange.UnyoGroupID ||
        ZXNumberOf(APattern.ZXOpenKey()->ZXUnyoProjectID()) != ARange.UnyoProjectID ||
        APattern.PTNUse()->Text() == QStringLiteral("3"))
        return false;
    for (int index = 0; index < APattern.CKPTNKomokuList()->Count(); ++index) {
        const TZBCKKomoku* entry = APattern.CKPTNKomoku(index);
        // The pattern's entry supplies only the item ID; whether the item is hidden is read from
        // the master. One shown item is enough, and a pattern without entries falls through to
        // false.
        const TZBCKKomoku* item = AMaster.GetCKKomoku(ARange.UnyoProjectID, ZXNumberOf(entry->CKKomokuID()));
        if (item != nullptr && !item->V_IsNotDisp()->Value())
            return true;
    }
    return false;
}

QTreeWidget* newSideList(QWidget* AParent, std::initializer_list<std::pair<QString, int>> AColumns)
{
    auto* list = new QTreeWidget(AParent);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The count must match the captions and widths, so all three come from the same column list.
    list->setColumnCount(static_cast<int>(AColumns.size()));
    QStringList captions;
    for (const auto& column : AColumns)
        captions << column.first;
    list->setHeaderLabels(captions);
    // The columns keep their widths: the last one does not stretch over the panel.
    list->header()->setStretchLastSection(false);
    int index = 0;
    for (const auto& column : AColumns)
        list->setColumnWidth(index++, column.second);
    return list;
}

} // namespace carerecords
