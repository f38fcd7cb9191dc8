#pragma once

// The list report bases. TfrmZXRepList adds to the report base an empty
// detail band under the page header, which only carries the child band a
// list fills. TfrmZXRepAutoList prints a list of objects one band per object:
// the descendant fills the band through its hooks; the base filters the
// objects, starts a new page (or column) after a fixed number of rows and
// pads the last page with blank rows.

#include "framework/forms/reports/ZXRepBase.h"

#include <vector>

class TObject;
class TZXList;

class TfrmZXRepList : public TfrmZXRepBase {
    Q_OBJECT
public:
    explicit TfrmZXRepList(QObject* AParent = nullptr);

    // The detail band (height 0) whose child band prints each row.
    report::Band* const qrbDetailContena;

protected:
    // The handler of the report's data requests; more data while true.
    virtual bool ZXReportNeedData() = 0;
    // Called when a page begins.
    virtual void ZXReportStartPage(int APageNumber);
    // The host's colour conversion of report forms, unless customisation is off.
    void ColorConvert();
};

class TfrmZXRepAutoList : public TfrmZXRepList {
    Q_OBJECT
public:
    explicit TfrmZXRepAutoList(QObject* AParent = nullptr);

    // The band descendants lay out for one row (59 pixels high at first).
    report::Band* const qrcDetail;
    // Rows on a page (or column); 0 or less: pages break by height only.
    int RowsPerPage = 0;

    // The objects to print, in order; not owned. None: nothing more is done
    // before printing.
    void SetDataList(const TZXList* AList) { FDataList = AList; }
    // The objects that passed the filter, filled before printing.
    const std::vector<TObject*>& PrintList() const { return FPrintList; }

    void ZXReportBeforePrint(bool& PrintReport) override;

protected:
    // Fills qrcDetail for one object. AContinue asks to go on with the next
    // object in the same band; ACancel ends the report.
    virtual void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast,
                               bool& AContinue, bool& ACancel);
    // Fills qrcDetail as a blank row padding the last page.
    virtual void SetBlankBand(int AIndex, int ARow, bool AIsLastRow, bool& ACancel);
    // Clears the detail labels before every row.
    virtual void ClearDetailBand();
    // May print another band (ABand) in place of the next row without taking
    // an object; AReserved is always 0.
    virtual void SetInsertBand(int AIndex, int ARow, int AReserved, bool AIsEnd, report::Band*& ABand,
                               bool& AInsert);
    // AUse arrives true; false leaves the object out of the print.
    virtual void RowFilter(TObject* AItem, bool& AUse);

    bool ZXReportNeedData() override;
    void ZXReportStartPage(int APageNumber) override;

private:
    int FNextIndex = 0;
    int FRowCount = 0;
    const TZXList* FDataList = nullptr;
    std::vector<TObject*> FPrintList;
    report::Band* FInsertBand = nullptr;
};
