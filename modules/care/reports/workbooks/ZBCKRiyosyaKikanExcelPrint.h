#pragma once

// The resident's care-record workbooks of a period: a calendar month with a column per
// day (template "利用者別ケア記録_期間2.zxt") and a fiscal year with a column per month
// (template "利用者別ケア記録_年度_月単位.zxt"). Besides the resident's name they head
// the sheet with the sex, the age at the screen's date, the period, the room and the
// uncured diseases (left out, with their line, when the display environment says so).

#include "modules/care/reports/workbooks/ResidentWorkbook.h"

#include "platform/rtl/DateTime.h"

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

    // A cell of a column, centred: the column's summary of the item, or in list mode (as
    // text) every entry of the column numbered in time order, with its leading text when
    // the print item shows times.
    QString CellField(office::TemplateSheet& ASheet, const Cell& ACell) final;

    // The column's summary entry of the item in the mode; the date is the column's.
    virtual const carerecords::TZBCareKirokuSyukei* SummaryOf(int AKomokuID, rtl::TDateTime AColumnDate,
                                                              int AMode) const = 0;
    // Whether an entry of the date belongs to the column.
    virtual bool InColumn(rtl::TDateTime AEntryDate, rtl::TDateTime AColumnDate) const = 0;
    // The text before a listed entry's value: its time, its day.
    virtual QString LeadingOf(const carerecords::TZBCareKirokuSyukei& AEntry) const = 0;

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
    const carerecords::TZBCareKirokuSyukei* SummaryOf(int AKomokuID, rtl::TDateTime AColumnDate,
                                                      int AMode) const override;
    bool InColumn(rtl::TDateTime AEntryDate, rtl::TDateTime AColumnDate) const override;
    QString LeadingOf(const carerecords::TZBCareKirokuSyukei& AEntry) const override;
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
    const carerecords::TZBCareKirokuSyukei* SummaryOf(int AKomokuID, rtl::TDateTime AColumnDate,
                                                      int AMode) const override;
    bool InColumn(rtl::TDateTime AEntryDate, rtl::TDateTime AColumnDate) const override;
    QString LeadingOf(const carerecords::TZBCareKirokuSyukei& AEntry) const override;
    careworkbook::RowFrame Frame() const override;
};
