#pragma once

// ケア記録一覧 of a month: for each resident of the unit in the month (of the room group
// given, when one is) a row per print item of the report's display environment, its day
// cells 1 to 31 the aggregates of the resident's records of that item on each day by
// the print item's mode, with the month's total; a row without any value is left out.
// A final "合計" block sums each item's days over the residents.
//
// The residents, print parameters and data object are those of the matrix lists; the
// month is the one of the data object's base day.

#include "modules/care/reports/CareKirokuMatrixList.h"
#include "modules/care/reports/MatrixCells.h"

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;

class TfrmRepCareKirokuKikanList : public TfrmRepCareKirokuMatrixList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuKikanList(QObject* AParent = nullptr);
    ~TfrmRepCareKirokuKikanList() override;

    report::Label* const qrlKikanFrom;
    report::Label* const qrlKikanTo;
    std::vector<report::Label*> DayHeadings;
    std::vector<report::Label*> WeekdayHeadings;
    std::vector<TZXMemoR*> DayCells;
    report::Label* const qrlTotal;

protected:
    std::pair<rtl::TDateTime, rtl::TDateTime> PeriodOf(rtl::TDateTime ABaseDay) const override;
    bool RowsSet(const QStringList& AItemIDs) override;
    int ItemRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident) override;
    void CellsClear() override;

private:
    // A resident's records of one item over the month, in date and time order, and the
    // view that holds them.
    struct TRecords {
        std::unique_ptr<TZBCareKirokuView> view;
        std::vector<const TZBCareKiroku*> records;
    };

    // The resident's records of the item over the month, read once.
    const TRecords& RecordsOf(const QString& ARiyosyaID, int AItemID);
    int ResidentRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident);
    int TotalRow(const TCareKikanItemRow& ARow);

    std::map<std::pair<QString, int>, TRecords> FRecords;
    carereport::TotalsBlock FTotals;
    int FDays = 0;
};
