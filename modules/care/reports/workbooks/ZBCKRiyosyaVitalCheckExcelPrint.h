#pragma once

// The vital-check workbook of one day (template "ケア記録一覧_日.zxt"): a row per resident
// of the care-record screen (of the room group, when one is chosen) and a column per print
// item of the display environment, at most 20, each headed by its item and its mode; a
// cell holds the resident's summary of the day by the heading item's mode with the unit,
// or in list mode every record numbered.
//
// The caller sets the open key (naming the chosen report), the report date and the sort
// code, puts the room group's ID (or nothing) into the first parameter string and the
// role's item IDs into the second, and runs TemplateOpen with the screen's usage-history
// view as the target.

#include "modules/care/reports/workbooks/WorkbookCells.h"

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareListUnit.h"

#include "framework/forms/reports/ZXExcelRep.h"

#include <QStringList>

#include <memory>
#include <map>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZBRiyoRireki;
class TZXCareKirokuPrintKomoku;
class TZXDate;
class TZXOpenKey;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

// The value columns of the workbook at the most.
constexpr int kVitalCheckColumns = 20;

class TCKRiyosyaVitalCheckExcelRep : public TExcelRep {
public:
    TCKRiyosyaVitalCheckExcelRep();
    ~TCKRiyosyaVitalCheckExcelRep() override;

    TZXOpenKey* OpenKey() const { return FOpenKey.get(); }
    TZXDate* ReportDate() const { return FReportDate.get(); }
    QString SortCode;
    // 1: the room group's ID or empty; 2: the role's record-item IDs as comma text.
    QStringList ParamStrings;

    // Writes the workbook for the residents of the view (MakeSheet).
    void WriteData(TObject* ATarget) override;

private:
    // A headed column: its print item and record item (null: the item is not in the master).
    struct Column {
        const TZXCareKirokuPrintKomoku* printItem = nullptr;
        const TZBCKKomoku* item = nullptr;
    };
    void ColumnsSet(office::TemplateSheet& ASheet, const QStringList& AFilter);
    QString CellText(const Column& AColumn, const QString& ARiyosyaID) const;

    const std::unique_ptr<TZXOpenKey> FOpenKey;
    const std::unique_ptr<TZXDate> FReportDate;
    carereport::ListUnit FUnit;
    carereport::ItemUnits FUnits;
    const std::unique_ptr<TZBCareKirokuView> FRecords;
    const std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSummary;
    std::vector<Column> FColumns;
    // The day's records of each resident and item in time order.
    std::map<std::pair<QString, int>, std::vector<const TZBCareKiroku*>> FRecordsOf;
};
