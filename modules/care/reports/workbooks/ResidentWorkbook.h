#pragma once

// The frame of the workbooks of one resident's care records (a month by day, a fiscal
// year by month, a day by hour): one row per print item of the report's display
// environment that the role's item filter keeps and the hiding rule leaves, one column
// per time unit, each cell the unit's summary by the print item's aggregation mode (or
// every record, numbered), with the optional chart above the table. A workbook class
// gives its period, its heading cells, its column headings and its cells.
//
// The caller sets the resident, the open key and the period, puts the role's item IDs
// as comma text into the first parameter string when a role is chosen, and runs
// TemplateOpen with the screen's data object (a TZXBasic whose open key names the group,
// project and chosen report and holds the screen's date) as the target.

#include "modules/care/reports/workbooks/CareChartSheet.h"
#include "modules/care/reports/workbooks/WorkbookCells.h"

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareListUnit.h"

#include "framework/forms/reports/ZXExcelRep.h"

#include <QStringList>

#include <memory>

class TZBCareKirokuView;
class TZBRiyosyaA;
class TZBCKKomoku;
class TZXCareKirokuPrintKomoku;
class TZXOpenKey;
class TZXReportDispEnv;
class TZXRiyosyaID;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

class TCKRiyosyaExcelRepBase : public TExcelRep {
public:
    ~TCKRiyosyaExcelRepBase() override;

    TZXRiyosyaID* Riyosya() const { return FRiyosya.get(); }
    TZXOpenKey* OpenKey() const { return FOpenKey.get(); }
    // The report's parameter strings: 1 the role's record-item IDs as comma text.
    QStringList ParamStrings;

    // Writes the workbook (MakeSheet).
    void WriteData(TObject* ATarget) override;

    // Whether the chart was drawn, and its data.
    bool ChartFlag() const { return FChartFlag; }
    const careworkbook::TZBCKChartSheet& Chart() const { return FChart; }

protected:
    explicit TCKRiyosyaExcelRepBase(careworkbook::ChartAxis AAxis);

    // One cell of a print item's row (1-based row and column).
    struct Cell {
        int row = 0;
        int column = 0;
        const TZXCareKirokuPrintKomoku* printItem = nullptr;
        const TZBCKKomoku* item = nullptr;
    };

    // The conditions of the period on the care-record view.
    virtual void SetPeriod(TZBCareKirokuView& AView) const = 0;
    // The first and last date (hours: date-time) of the period.
    virtual std::pair<rtl::TDateTime, rtl::TDateTime> Period() const = 0;
    // Aggregates the loaded records into the summary view.
    virtual bool Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                           const TZXReportDispEnv& AEnv) = 0;
    // The heading cells after A2 and A4.
    virtual void WriteHeading(office::TemplateSheet& ASheet, const TZXBasic& ATarget) = 0;
    // Rows of the item table without a chart: the column headings and the first item.
    virtual int HeaderRow() const { return 6; }
    virtual int FirstRow() const = 0;
    // The column headings of the header row.
    virtual void WriteColumnHeads(office::TemplateSheet& ASheet, int AHeaderRow) = 0;
    virtual int ColumnCount() const = 0;
    // Prepares the cell and gives its field of the pasted line.
    virtual QString CellField(office::TemplateSheet& ASheet, const Cell& ACell) = 0;
    virtual careworkbook::RowFrame Frame() const = 0;

    // What the workbook classes read while writing.
    const carerecords::TZBCareKirokuSyukeiView& Summary() const { return *FSummary; }
    const TZBCareKirokuView& Records() const { return *FRecords; }
    int HeaderRowInUse() const { return FHeaderRow; }
    // The resident as read from the master.
    const TZBRiyosyaA& Person() const { return *FPerson; }
    const carereport::ListUnit& Unit() const { return FUnit; }

private:
    void HideItems(TZXList& APrintItems) const;
    void ChartSet(TZXReportDispEnv& AEnv);

    const std::unique_ptr<TZXRiyosyaID> FRiyosya;
    const std::unique_ptr<TZXOpenKey> FOpenKey;
    const std::unique_ptr<TZBRiyosyaA> FPerson;
    careworkbook::TZBCKChartSheet FChart;
    bool FChartFlag = false;
    carereport::ListUnit FUnit;
    carereport::ItemUnits FUnits;
    const std::unique_ptr<TZBCareKirokuView> FRecords;
    const std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSummary;
    QStringList FRoleFilter;
    int FHeaderRow = 0;
};
