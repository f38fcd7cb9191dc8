#pragma once

// The time-series workbook of one day's care records for the residents of the care-record
// screen (template "ケア記録一覧_時系列.zxt"): per resident a row for each print item,
// with a column per hour 0 to 23. The print items are the display environment's, or
// for report kind 30 every item of the chosen care-record set listed in full. Residents
// without records are listed with empty hours; the role's item filter and the items
// without records on the day narrow the items.
//
// The caller sets the window (the screen's date and time to "2400" of that day), the open
// key, the sort code, the room group and for report kind 30 the set, puts the role's item
// IDs into the first parameter string, and runs TemplateOpen with a usage-history view of
// the residents to print (its open key naming the chosen report, its base day the date).

#include "modules/care/reports/workbooks/WorkbookCells.h"

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareListUnit.h"

#include "framework/forms/reports/ZXExcelRep.h"

#include <QStringList>

#include <memory>

class TZBCareKirokuView;
class TZBCKKomoku;
class TZXCareKirokuPrintKomoku;
class TZBRiyoRirekiView;
class TZXDateTimeRange;
class TZXList;
class TZXNumber;
class TZXOpenKey;
class TZXUnyoRoomGroup;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

// The report kind whose rows are the items of a care-record set.
constexpr int kCareKirokuSetReportID = 30;

class TCKRiyosyaJikeiretuExcelPrintRep : public TExcelRep {
public:
    TCKRiyosyaJikeiretuExcelPrintRep();
    ~TCKRiyosyaJikeiretuExcelPrintRep() override;

    TZXDateTimeRange* Window() const { return FWindow.get(); }
    // The care records are read (on from creation).
    bool LoadFlag = true;
    TZXOpenKey* OpenKey() const { return FOpenKey.get(); }
    // The care-record set of report kind 30; null for none.
    TZXNumber* CareKirokuPTNID() const { return FPTNID.get(); }
    QString SortCode;
    // The room group chosen on the screen (not owned); null for none.
    const TZXUnyoRoomGroup* RoomGroup = nullptr;
    // 1: the role's record-item IDs as comma text.
    QStringList ParamStrings;

    // Writes the workbook for the residents of the view (MakeSheet).
    void WriteData(TObject* ATarget) override;

private:
    // The print items of the report: copies that pass the filter and are recorded on the day.
    bool PrintItemsSet(const TZBRiyoRirekiView& ATarget, TZXList& AItems, office::TemplateSheet& ASheet);
    QString HourField(const QString& ARiyosyaID, const TZXCareKirokuPrintKomoku& APrint, const TZBCKKomoku& AItem,
                      int AHour) const;

    const std::unique_ptr<TZXDateTimeRange> FWindow;
    const std::unique_ptr<TZXOpenKey> FOpenKey;
    const std::unique_ptr<TZXNumber> FPTNID;
    carereport::ListUnit FUnit;
    carereport::ItemUnits FUnits;
    const std::unique_ptr<TZBCareKirokuView> FRecords;
    const std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSummary;
    // The summary entries of the resident being written, by time.
    std::vector<const carerecords::TZBCareKirokuSyukei*> FEntries;
};
