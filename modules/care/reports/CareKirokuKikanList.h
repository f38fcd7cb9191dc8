#pragma once

// ケア記録一覧 of a month: for each resident of the usage-history view (of the room group
// given, when one is) a row per print item of the report's display environment, its day
// cells 1 to 31 the aggregates of the resident's records of that item on each day by
// the print item's mode, with the month's total; a row without any value is left out.
// A final "合計" block sums each item's days over the residents.
//
// Print parameters: texts 1 sort code, 2 record item IDs (comma list); object 1 the room
// group (TZXUnyoRoomGroup) or none. The data object is the care-record screen's
// usage-history view (TZBRiyoRirekiView): its open key, its base day (the month) and its rows.

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/MatrixCells.h"

#include "framework/forms/reports/ZXRepTreeList.h"

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZXCareKirokuPrintKomoku;
class TZXMemoR;
class TZXReportDispEnv;
class TZXUnyoGroup;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

class TfrmRepCareKirokuKikanList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuKikanList(QObject* AParent = nullptr);
    ~TfrmRepCareKirokuKikanList() override;

    report::Label* const qrlKikanFrom;
    report::Label* const qrlKikanTo;
    report::Label* const qrlRoomGroupCaption;
    report::Label* const qrlRoomGroupName;
    report::Label* const qrlNo;
    report::Label* const qrlRiyosyaName;
    TZXMemoR* const qrmKomoku;
    std::vector<report::Label*> DayHeadings;
    std::vector<report::Label*> WeekdayHeadings;
    std::vector<TZXMemoR*> DayCells;
    report::Label* const qrlTotal;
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
    // A resident's records of one item over the month, in date and time order, and the
    // view that holds them.
    struct TRecords {
        std::unique_ptr<TZBCareKirokuView> view;
        std::vector<const TZBCareKiroku*> records;
    };

    void Initialize(bool& APrintReport);
    // The resident's records of the item over the month, read once.
    const TRecords& RecordsOf(const QString& ARiyosyaID, int AItemID);
    int ResidentRow(TObject* AItem, int& AHeight);
    int TotalRow(TObject* AItem);

    std::unique_ptr<TZXList> FRoots;
    // Aggregates one resident's item row per day; holds the item master.
    std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSyukei;
    carereport::ItemUnits FUnits;
    bool FLoaded = false;
    std::unique_ptr<TZXUnyoGroup> FUnyoGroup;
    TZXReportDispEnv* FDispEnv = nullptr;  // the report data, owned by the base
    std::vector<const TZXCareKirokuPrintKomoku*> FPrintItems;
    std::map<std::pair<QString, int>, TRecords> FRecords;
    carereport::TotalsBlock FTotals;
    rtl::TDateTime FFrom = 0;
    rtl::TDateTime FTo = 0;
    int FDays = 0;
    int FRunningNo = 0;
    int FRowPage = 0;
    // The resident whose number and name were last printed, and on which page.
    const TObject* FNamedResident = nullptr;
    bool FFirstRowOfResident = false;
};
