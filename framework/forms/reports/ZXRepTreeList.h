#pragma once

// The tree-list report base: ruled lists whose rows form a tree (a date, the
// times of that date, the items of each time) printed on pages of fixed-height
// lines. The root list becomes a flat list of rows in depth-first order; each
// band holds a row together with the first rows of its descendants, so that a
// parent and its first child share a printed line. The base counts the lines
// of each page, moves a group that would not fit to the next page, can print
// the ancestors' columns again at the top of a new page, and fills the rest of
// the last page with empty ruled lines. Heights are in report pixels.

#include "framework/forms/reports/ZXRepList.h"

#include <QStringList>

class TZXList;

class TfrmZXRepTreeList : public TfrmZXRepList {
    Q_OBJECT
public:
    explicit TfrmZXRepTreeList(QObject* AParent = nullptr);

    // The band the rows print in (59 pixels high at first).
    report::Band* const qrcDetail;

    int FLineHeight = 0;    // one ruled line, pixels; must be set above 0
    int FLinesPerPage = 0;
    bool FRepeatAncestors = false;

    // The top-level objects; not owned.
    void SetRootList(const TZXList* AList) { FRootList = AList; }
    int GetPageNumber() const { return ZXReport().pageNumber(); }

    // The rows in print order and their levels (1 for the root list's items).
    const std::vector<TObject*>& RowList() const { return FRowList; }
    const QStringList& LevelList() const { return FLevelList; }

    void ZXReportBeforePrint(bool& PrintReport) override;

protected:
    // The children of an item at the level, or none.
    virtual void GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList);
    // Before each band is filled, and again when a group moves to the next page.
    virtual void NeedDataBefore();
    // Fills the columns of the row's level and answers the height it needs in
    // pixels; -1: the band is to have no height.
    virtual void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight);
    // After a band has been laid out.
    virtual void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem,
                              bool AIsFirstLine, bool AIsPageFull, bool AIsEmpty);
    // When a page ends; AContinue false makes the report deliver one more
    // pass for that page, with no row in it.
    virtual void PageEndCheck(int APageNo, bool& AContinue);

    bool ZXReportNeedData() override;

private:
    void RowListBuild(const TZXList& AList, int AParentLevel);
    // False when the page-end hook holds the page: then AMoreData is set.
    bool PageEndQuery(bool& AMoreData);
    void RepeatAncestors(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight);

    int FRowIndex = 0;
    int FLinesUsed = 0;
    bool FBreakPending = false;
    bool FPageEndForced = false;
    int FLastPageNo = 1;
    std::vector<TObject*> FRowList;
    QStringList FLevelList;
    // For each row, the nearest earlier row of the same level; -1 for none.
    std::vector<int> FPrevSameLevel;
    const TZXList* FRootList = nullptr;
};
