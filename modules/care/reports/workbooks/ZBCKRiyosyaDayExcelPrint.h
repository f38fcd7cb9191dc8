#pragma once

// The resident's care-record workbook of one day (template "利用者別ケア記録_日.zxt"): a
// column per hour 0 to 23, each cell the hour's summary of the item, or in list mode
// every record of the hour numbered (a record without a time counts as hour 0), with
// the optional chart of the hours.

#include "modules/care/reports/workbooks/ResidentWorkbook.h"

class TZXDateTimeRange;

class TCKRiyosyaDayExcelRep : public TCKRiyosyaExcelRepBase {
public:
    TCKRiyosyaDayExcelRep();
    ~TCKRiyosyaDayExcelRep() override;

    // The day from 00:00 to 23:59; set by the caller.
    TZXDateTimeRange* Kikan() const { return FKikan.get(); }

protected:
    void SetPeriod(TZBCareKirokuView& AView) const override;
    std::pair<rtl::TDateTime, rtl::TDateTime> Period() const override;
    bool Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                   const TZXReportDispEnv& AEnv) override;
    void WriteHeading(office::TemplateSheet& ASheet, const TZXBasic& ATarget) override;
    int FirstRow() const override { return 7; }
    // The hour headings are the template's.
    void WriteColumnHeads(office::TemplateSheet&, int) override {}
    int ColumnCount() const override { return 24; }
    QString CellField(office::TemplateSheet& ASheet, const Cell& ACell) override;
    careworkbook::RowFrame Frame() const override;

private:
    const std::unique_ptr<TZXDateTimeRange> FKikan;
};
