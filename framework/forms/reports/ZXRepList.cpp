/*
 * Feeds a band report on request: each call either fills the child band under the empty detail
 * band and returns true, or returns false to end the report. The objects are filtered into a print
 * list before the run, which also restarts the counters. One index walks the objects while a
 * second counter holds the rows used on the page, and the second one decides page breaks and blank
 * rows.
 */
#include "framework/forms/reports/ZXRepList.h"

#include "framework/core/ZXData.h"

TfrmZXRepList::TfrmZXRepList(QObject* AParent)
    : TfrmZXRepBase(AParent)
    , qrbDetailContena(&ZXReport().addBand(report::BandKind::Detail, QStringLiteral("qrbDetailContena"), 0))
{
    ZXReport().setNeedData([this] { return ZXReportNeedData(); });
    ZXReport().startPage = [this](int APageNumber) { ZXReportStartPage(APageNumber); };
}

void TfrmZXRepList::ZXReportStartPage(int) {}

void TfrmZXRepList::ColorConvert()
{
    if (!Environment.CustomizeOff && Environment.ColorConvert)
        Environment.ColorConvert(*this);
}

TfrmZXRepAutoList::TfrmZXRepAutoList(QObject* AParent)
    : TfrmZXRepList(AParent)
    , qrcDetail(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcDetail"), ZXPixelsToMm(59)))
{
}

void TfrmZXRepAutoList::SetDetailBand(int, int, TObject*, TObject*, bool, bool&, bool&) {}
void TfrmZXRepAutoList::SetBlankBand(int, int, bool, bool&) {}
void TfrmZXRepAutoList::ClearDetailBand() {}
void TfrmZXRepAutoList::SetInsertBand(int, int, int, bool, report::Band*&, bool&) {}
void TfrmZXRepAutoList::RowFilter(TObject*, bool&) {}

void TfrmZXRepAutoList::ZXReportBeforePrint(bool& PrintReport)
{
    TfrmZXRepBase::ZXReportBeforePrint(PrintReport);
    if (FDataList == nullptr)
        return;
    FPrintList.clear();
    for (int index = 0; index < FDataList->Count(); ++index) {
        TObject* item = FDataList->Items(index);
        bool use = true;
        RowFilter(item, use);
        if (use)
            FPrintList.push_back(item);
    }
    if (FPrintList.empty()) {
        FNoData = true;
        return;
    }
    FNextIndex = 0;
    FRowCount = 0;
}

void TfrmZXRepAutoList::ZXReportStartPage(int)
{
    // A page begun in mid-count keeps its count: with 20 rows per page, a count of 20 restarts at
    // 0 but 12 goes on from 12.
    if (RowsPerPage <= 0 || FRowCount >= RowsPerPage)
        FRowCount = 0;
}

bool TfrmZXRepAutoList::ZXReportNeedData()
{
    const int count = static_cast<int>(FPrintList.size());
    if (count == 0)
        return false;

    bool insert = false;
    SetInsertBand(FNextIndex, FRowCount, 0, FNextIndex >= count, FInsertBand, insert);
    // An inserted band uses up a row but no object, so the hook is asked again with the same index
    // and must answer false at some point, or the report never ends.
    if (insert && FInsertBand != nullptr) {
        qrbDetailContena->setChild(FInsertBand);
        ColorConvert();
        ++FRowCount;
        return true;
    }
    qrbDetailContena->setChild(qrcDetail);

    ClearDetailBand();
    const bool pageFull = RowsPerPage > 0 && FRowCount >= RowsPerPage;
    if (FNextIndex >= count) {
        // With 5 rows per page, 7 objects give a second page of 2 objects and 3 blanks, while 5
        // objects end here without a blank page.
        if (RowsPerPage <= 0 || pageFull)
            return false;
        bool cancel = false;
        SetBlankBand(FNextIndex, FRowCount, FRowCount + 1 == RowsPerPage, cancel);
        if (cancel)
            return false;
        ++FNextIndex;
        ++FRowCount;
    } else {
        if (pageFull) {
            if (ZXReport().pageSetup().columns < 2) {
                ZXReport().newPage();
            } else {
                FRowCount = 0;
                ZXReport().newColumn();
            }
        }
        // The row band is hung on again only when the hook stops asking to go on, so AContinue
        // must be false on the last object for its band to print. Objects sharing a band still
        // count as one row each.
        qrbDetailContena->setChild(nullptr);
        for (;;) {
            bool more = false;
            bool cancel = false;
            TObject* previous = FNextIndex > 0 ? FPrintList[FNextIndex - 1] : nullptr;
            SetDetailBand(FNextIndex, FRowCount, FPrintList[FNextIndex], previous, FNextIndex == count - 1, more,
                          cancel);
            if (cancel)
                return false;
            ++FNextIndex;
            ++FRowCount;
            if (more && FNextIndex < count)
                continue;
            if (!more)
                qrbDetailContena->setChild(qrcDetail);
            EmptyLabelSet();
            break;
        }
    }
    ColorConvert();
    return true;
}
