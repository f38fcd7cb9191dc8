#pragma once

// The resident's care-record workbooks of a period: a calendar month with a column per
// day (template "利用者別ケア記録_期間2.zxt") and a fiscal year with a column per month
// (template "利用者別ケア記録_年度_月単位.zxt"). Besides the resident's name they head
// the sheet with the sex, the age at the screen's date, the period, the room and the
// uncured diseases (left out, with their line, when the display environment says so).

#include "modules/care/reports/workbooks/ResidentWorkbook.h"

#include "platform/rtl/DateTime.h"

#include <functional>

class TZXDateRange;

namespace careworkbook {
// The month of the date, first to last day.
std::pair<rtl::TDateTime, rtl::TDateTime> monthPeriodOf(rtl::TDateTime ADate);
// The fiscal year of the date: April 1 of its year from April on (of the year before
// until March) to March 31 after it.
std::pair<rtl::TDateTime, rtl::TDateTime> fiscalYearOf(rtl::TDateTime ADate);
}

// What the twins share: the period and the heading cells of row 4.
class TCKRiyosyaKikanExcelRepBase : public TCKRiyosyaExcelRepBase {
public:
    ~TCKRiyosyaKikanExcelRepBase() override;

    // The period reported; set by the caller.
    TZXDateRange* Kikan() const { return FKikan.get(); }

protected:
    explicit TCKRiyosyaKikanExcelRepBase(careworkbook::ChartAxis AAxis);

    void SetPeriod(TZBCareKirokuView& AView) const override;
    std::pair<rtl::TDateTime, rtl::TDateTime> Period() const override;
    void WriteHeading(office::TemplateSheet& ASheet, const TZXBasic& ATarget) override;
    int FirstRow() const override { return 8; }

    // The date a column stands for, read back from its heading.
    rtl::TDateTime ColumnDate(const office::TemplateSheet& ASheet, int AColumn) const;
    // The listed entries of the item whose date the test takes, in time order, each with
    // its leading text.
    QString ListField(const Cell& ACell, const std::function<bool(rtl::TDateTime)>& ATakes,
                      const std::function<QString(const carerecords::TZBCareKirokuSyukei&)>& ALeading) const;

private:
    void WriteDiseases(office::TemplateSheet& ASheet) const;

    const std::unique_ptr<TZXDateRange> FKikan;
};

class TCKRiyosyaKikanExcelRep : public TCKRiyosyaKikanExcelRepBase {
public:
    TCKRiyosyaKikanExcelRep();

protected:
    bool Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                   const TZXReportDispEnv& AEnv) override;
    void WriteColumnHeads(office::TemplateSheet& ASheet, int AHeaderRow) override;
    int ColumnCount() const override;
    QString CellField(office::TemplateSheet& ASheet, const Cell& ACell) override;
    careworkbook::RowFrame Frame() const override;
};

class TCKRiyosyaKikanMonthUnitExcelRep : public TCKRiyosyaKikanExcelRepBase {
public:
    TCKRiyosyaKikanMonthUnitExcelRep();

protected:
    bool Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                   const TZXReportDispEnv& AEnv) override;
    void WriteColumnHeads(office::TemplateSheet& ASheet, int AHeaderRow) override;
    int ColumnCount() const override { return 12; }
    QString CellField(office::TemplateSheet& ASheet, const Cell& ACell) override;
    careworkbook::RowFrame Frame() const override;
};
