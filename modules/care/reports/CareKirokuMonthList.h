#pragma once

// ケア記録一覧 of a calendar year: for each resident of the usage-history view (of the
// room group given, when one is) a row per print item of the report's display
// environment, its twelve month cells the aggregates of the resident's records of that
// item in each month by the print item's mode; a row without any value is left out, and
// so is a print item without records in the year.
//
// Print parameters: texts 1 sort code, 2 record item IDs (comma list); object 1 the room
// group (TZXUnyoRoomGroup) or none. The data object is the care-record screen's
// usage-history view (TZBRiyoRirekiView): its open key, its base day (the year) and its rows.

#include "modules/care/reports/CareListRecords.h"

#include "framework/forms/reports/ZXRepTreeList.h"

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZXCareKirokuPrintKomoku;
class TZXMemoR;
class TZXReportDispEnv;
class TZXUnyoGroup;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

class TfrmRepCareKirokuMonthList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuMonthList(QObject* AParent = nullptr);
    ~TfrmRepCareKirokuMonthList() override;

    report::Label* const qrlKikan;
    report::Label* const qrlRoomGroupCaption;
    report::Label* const qrlRoomGroupName;
    report::Label* const qrlNo;
    report::Label* const qrlRiyosyaName;
    TZXMemoR* const qrmKomoku;
    std::vector<report::Label*> MonthHeadings;
    std::vector<TZXMemoR*> MonthCells;
    report::Line* const qrlResidentLine;
    report::Line* const qrlItemLine;
    report::Line* const qrlBottomLine;

protected:
    void GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList) override;
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    void Initialize(bool& APrintReport);
    // The height the item row needs, -1 when it has no value.
    int ItemRow(TObject* AItem);

    std::unique_ptr<TZXList> FRoots;
    std::unique_ptr<TZXUnyoGroup> FUnyoGroup;
    // The year's records of every resident and print item, read once, split by resident
    // and looked up per resident and item in date and time order.
    std::unique_ptr<TZBCareKirokuView> FRecords;
    std::unique_ptr<carereport::ResidentViews> FResidentRecords;
    std::map<std::pair<QString, int>, std::vector<const TZBCareKiroku*>> FRecordsOf;
    // Aggregates a resident's records per month; holds the item master.
    std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSyukei;
    carereport::ItemUnits FUnits;
    // The resident whose months the summary view holds.
    QString FAggregated;
    bool FLoaded = false;
    TZXReportDispEnv* FDispEnv = nullptr;  // the report data, owned by the base
    int FYear = 0;
    int FRunningNo = 0;
    int FRowPage = 0;
    const TObject* FNamedResident = nullptr;
    bool FFirstRowOfResident = false;
};
