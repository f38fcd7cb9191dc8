/*
 * Prints a tree as ruled lines. Before the run the tree is flattened into parallel lists of rows,
 * levels and previous rows of the same level; each data request then joins a parent with its first
 * descendants in one band, rounds its height up to whole lines and adds them to the page's count.
 * A full page is not broken at once: a pending flag leaves the break to the next request, after
 * the page-end hook has been asked.
 */
#include "framework/forms/reports/ZXRepTreeList.h"

#include "framework/core/ZXData.h"

#include <QHash>

TfrmZXRepTreeList::TfrmZXRepTreeList(QObject* AParent)
    : TfrmZXRepList(AParent)
    , qrcDetail(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcDetail"), ZXPixelsToMm(59)))
{
}

void TfrmZXRepTreeList::GetChildList(int, TObject*, const TZXList*&) {}
void TfrmZXRepTreeList::NeedDataBefore() {}
void TfrmZXRepTreeList::DetailSet(int, TObject*, TObject*, int&) {}
void TfrmZXRepTreeList::BandAfterSet(int, int, TObject*, TObject*, bool, bool, bool) {}
void TfrmZXRepTreeList::PageEndCheck(int, bool&) {}

void TfrmZXRepTreeList::ZXReportBeforePrint(bool& PrintReport)
{
    TfrmZXRepBase::ZXReportBeforePrint(PrintReport);
    if (FRootList == nullptr)
        return;
    // When empty printing is allowed, an empty root list passes on and gives one page of blank
    // lines.
    if (!FPrintIfEmpty && FRootList->Count() == 0) {
        FNoData = true;
        return;
    }
    FRowIndex = 0;
    FLinesUsed = 0;
    FRowList.clear();
    FLevelList.clear();
    FPrevSameLevel.clear();
    RowListBuild(*FRootList, 0);
    QHash<QString, int> lastOfLevel;
    for (int index = 0; index < static_cast<int>(FRowList.size()); ++index) {
        // Levels 1, 2, 2, 1 give -1, -1, 1, 0. The previous row may belong to another parent.
        FPrevSameLevel.push_back(lastOfLevel.value(FLevelList[index], -1));
        lastOfLevel.insert(FLevelList[index], index);
    }
    FBreakPending = false;
    FLastPageNo = 1;
    FPageEndForced = false;
    qrbDetailContena->setChild(qrcDetail);
}

void TfrmZXRepTreeList::RowListBuild(const TZXList& AList, int AParentLevel)
{
    const int level = AParentLevel + 1;
    for (int index = 0; index < AList.Count(); ++index) {
        TObject* item = AList.Items(index);
        FRowList.push_back(item);
        FLevelList.push_back(QString::number(level));
        const TZXList* children = nullptr;
        GetChildList(level, item, children);
        if (children != nullptr && children->Count() > 0)
            RowListBuild(*children, level);
    }
}

bool TfrmZXRepTreeList::PageEndQuery(bool& AMoreData)
{
    // The hook is asked once per page end: after the extra pass this flag lets the next query
    // through, so the page cannot be held forever.
    if (FPageEndForced) {
        FPageEndForced = false;
        return true;
    }
    bool goOn = true;
    PageEndCheck(GetPageNumber(), goOn);
    if (goOn)
        return true;
    // One more pass for this page, without a row: the row band stays out.
    AMoreData = true;
    FPageEndForced = true;
    qrbDetailContena->setChild(nullptr);
    return false;
}

void TfrmZXRepTreeList::RepeatAncestors(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight)
{
    const auto parentOf = [](TObject* AObject) -> TObject* {
        auto* data = zx::zx_cast<TZXData>(AObject);
        return data != nullptr ? data->Parent() : nullptr;
    };
    TObject* ancestor = AItem;
    TObject* prevAncestor = APrevItem;
    for (int level = ALevel - 1; level >= 1; --level) {
        ancestor = parentOf(ancestor);
        prevAncestor = parentOf(prevAncestor);
        // An ancestor shared with the previous row was printed with an earlier row, so it needs
        // repeating; one not shared is new and stands in this band already. The height is passed
        // on, so an ancestor's DetailSet can change the row's answer.
        if (ancestor != nullptr && ancestor == prevAncestor)
            DetailSet(level, ancestor, prevAncestor, AHeight);
    }
}

bool TfrmZXRepTreeList::ZXReportNeedData()
{
    bool more = false;
    // Lines of no height cannot be counted: nothing is printed.
    if (FLineHeight <= 0)
        return false;
    if (FBreakPending) {
        if (!PageEndQuery(more))
            return more;
        ZXReport().newPage();
        FLinesUsed = 0;
        FBreakPending = false;
    }
    NeedDataBefore();

    const int rowCount = static_cast<int>(FRowList.size());
    const int startIndex = FRowIndex;
    const int lineNo = FLinesUsed + 1;
    int firstLevel = 0;
    TObject* firstItem = nullptr;
    TObject* firstPrevItem = nullptr;
    int bandHeight = 0;

    if (FRowIndex >= rowCount) {
        if (FLinesUsed >= FLinesPerPage) {
            if (!PageEndQuery(more))
                return more;
            qrbDetailContena->setChild(nullptr);
            return false;
        }
        // One band takes all the lines left: with 20 lines of 24 pixels and 14 used it is 144
        // pixels high. The count is then put past the page, so the next request ends the report.
        bandHeight = (FLinesPerPage - FLinesUsed) * FLineHeight;
        FLinesUsed = FLinesPerPage + 1;
    } else {
        bandHeight = FLineHeight;
        // Levels 1, 2, 3 share one band; with 1, 2, 2 the second 2 starts a band of its own.
        do {
            TObject* item = FRowList[FRowIndex];
            if (firstItem == nullptr)
                firstItem = item;
            const int previousIndex = FPrevSameLevel[FRowIndex];
            TObject* previous = previousIndex >= 0 ? FRowList[previousIndex] : nullptr;
            if (firstPrevItem == nullptr)
                firstPrevItem = previous;
            bool isNumber = false;
            int level = FLevelList[FRowIndex].toInt(&isNumber);
            if (!isNumber)
                level = -1;
            if (firstLevel == 0)
                firstLevel = level;
            int rowHeight = 0;
            DetailSet(level, item, previous, rowHeight);
            if (FRepeatAncestors && GetPageNumber() != FLastPageNo)
                RepeatAncestors(level, item, previous, rowHeight);
            // A height of -1 drops what the rows before it asked for, but a later row of the group
            // can raise the band again.
            bandHeight = rowHeight == -1 ? 0 : std::max(bandHeight, rowHeight);
            FLastPageNo = GetPageNumber();
            ++FRowIndex;
        } while (FRowIndex < rowCount && FLevelList[FRowIndex - 1] < FLevelList[FRowIndex]);

        // Rounds up: 30 pixels on lines of 24 become 2 lines, or 48 pixels; height 0 uses no line.
        const int lines = (bandHeight + FLineHeight - 1) / FLineHeight;
        bandHeight = lines * FLineHeight;
        FLinesUsed += lines;
        if (FLinesUsed > FLinesPerPage && lines <= FLinesPerPage) {
            // The group goes whole to the next page; this band fills the rest.
            FRowIndex = startIndex;
            firstLevel = 0;
            firstItem = nullptr;
            firstPrevItem = nullptr;
            NeedDataBefore();
            bandHeight = (FLinesPerPage - lineNo + 1) * FLineHeight;
            FLinesUsed = FLinesPerPage + 1;
        }
        if (FLinesUsed > FLinesPerPage && FRowIndex < rowCount)
            FBreakPending = true;
    }

    qrcDetail->setHeight(ZXPixelsToMm(bandHeight));
    LineFitToBand(*qrcDetail);
    EmptyLabelSet();
    qrbDetailContena->setChild(qrcDetail);
    ColorConvert();
    BandAfterSet(firstLevel, lineNo, firstItem, firstPrevItem, lineNo == 1, FLinesUsed >= FLinesPerPage,
                 firstItem == nullptr && firstPrevItem == nullptr);
    return true;
}
