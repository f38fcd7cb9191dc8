#pragma once

// ケア記録一覧 of a calendar year: for each resident of the unit in the year (of the
// room group given, when one is) a row per print item of the report's display
// environment, its twelve month cells the aggregates of the resident's records of that
// item in each month by the print item's mode. A print item without records in the year
// is left out; a resident without values of an item keeps the item's row, its months
// empty, so every resident of the year is listed.
//
// The residents, print parameters and data object are those of the matrix lists; the
// year is the one of the data object's base day.

#include "modules/care/reports/CareKirokuMatrixList.h"

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;

class TfrmRepCareKirokuMonthList : public TfrmRepCareKirokuMatrixList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuMonthList(QObject* AParent = nullptr);
    ~TfrmRepCareKirokuMonthList() override;

    report::Label* const qrlKikan;
    std::vector<report::Label*> MonthHeadings;
    std::vector<TZXMemoR*> MonthCells;

protected:
    std::pair<rtl::TDateTime, rtl::TDateTime> PeriodOf(rtl::TDateTime ABaseDay) const override;
    bool RowsSet(const QStringList& AItemIDs) override;
    int ItemRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident) override;
    void CellsClear() override;

private:
    // The year's records of every resident and print item, read once, split by resident
    // and looked up per resident and item in date and time order.
    std::unique_ptr<TZBCareKirokuView> FRecords;
    std::unique_ptr<carereport::ResidentViews> FResidentRecords;
    std::map<std::pair<QString, int>, std::vector<const TZBCareKiroku*>> FRecordsOf;
    // The resident whose months the summary view holds.
    QString FAggregated;
    bool FRecordsLoaded = false;
    int FYear = 0;
};
