#pragma once

// The frame the care-record matrix lists of a period (a month's days, a year's months)
// share: a row per print item under each resident of the unit's usage history over the
// period, read afresh (of the room group given, when one is), the page header with the
// period, the room group and the column headings, the number (or room), name and item
// cells and ruled lines of the rows. A member gives the period, its cell headings and
// cells, and fills an item row.
//
// Print parameters: texts 1 sort code, 2 record item IDs (comma list); object 1 the room
// group (TZXUnyoRoomGroup) or none. The data object is the care-record screen's
// usage-history view (TZBRiyoRirekiView): its open key, its base day and its operation type.
//
// With a unit whose type shows rooms the numbering column is headed "居室" and shows the
// resident's room, printed only when it differs from the room printed before or a page
// begins; the sort code "2" then orders the residents by room group and room.

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareListUnit.h"

#include "framework/forms/reports/ZXRepTreeList.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>

#include <memory>
#include <vector>

class TCareKikanItemRow;
class TCareKikanResidentRow;
class TZBRiyoRirekiView;
class TZXCareKirokuPrintKomoku;
class TZXMemoR;
class TZXReportDispEnv;
class TZXUnyoRoomGroup;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

namespace carereport {

// The columns of a matrix list in report pixels from the left margin, and its rows.
struct MatrixLayout {
    int name = 0;       // the resident column (the number column begins at 0)
    int item = 0;       // the item column
    int cells = 0;      // the first period cell
    int cellWidth = 0;
    int cellCount = 0;
    int right = 0;      // the right edge (after the cells and any column a member adds)
    int headerHeight = 0;
    int rowsPerPage = 0;
    int rowUnit = 0;
};

} // namespace carereport

class TfrmRepCareKirokuMatrixList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    ~TfrmRepCareKirokuMatrixList() override;

    report::Label* const qrlRoomGroupCaption;
    report::Label* const qrlRoomGroupName;
    report::Label* const qrlNoHeading;
    report::Label* const qrlNo;
    report::Label* const qrlRiyosyaName;
    TZXMemoR* const qrmKomoku;
    report::Line* const qrlResidentLine;
    report::Line* const qrlItemLine;
    report::Line* const qrlBottomLine;

protected:
    static constexpr int kHeadingTop = 56;

    TfrmRepCareKirokuMatrixList(const carereport::MatrixLayout& ALayout, QObject* AParent);

    // The period of the base day, first and last day.
    virtual std::pair<rtl::TDateTime, rtl::TDateTime> PeriodOf(rtl::TDateTime ABaseDay) const = 0;
    // Shows the period and the cell headings and builds the resident rows with the base's
    // helpers; false when no print item is left.
    virtual bool RowsSet(const QStringList& AItemIDs) = 0;
    // Fills the cells of a resident's item row and gives the height it needs; -1 leaves
    // the row out.
    virtual int ItemRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident) = 0;
    // Empties the member's own cells before each row.
    virtual void CellsClear() = 0;

    // The display environment's print items that pass the item filter, in order.
    std::vector<const TZXCareKirokuPrintKomoku*> FilteredPrintItems(const QStringList& AItemIDs) const;
    // Appends a resident (or the "合計" block) with a row per print item.
    void AddResident(const QString& ARiyosyaID, const QString& AName, const QString& ARoom, bool ATotal,
                     const std::vector<const TZXCareKirokuPrintKomoku*>& APrintItems);
    // The residents of the list, in their order.
    const TZBRiyoRirekiView& Residents() const { return *FResidents; }
    // The heading cell of a period column, one of the heading's rows when split.
    report::Label& CellHeading(int AIndex, int ATop, int AHeight, const QFont& AFont);
    // A cell memo of a period column, inset from its rules.
    TZXMemoR& Cell(int AIndex, int AInset, const QFont& AFont, Qt::Alignment AAlignment);

    const carereport::MatrixLayout FLayout;
    carereport::ListUnit FUnit;
    // Aggregates a resident's item row; holds the item master.
    std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSyukei;
    carereport::ItemUnits FUnits;
    TZXReportDispEnv* FDispEnv = nullptr;  // the report data, owned by the base
    rtl::TDateTime FFrom = 0;
    rtl::TDateTime FTo = 0;

    void GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList) override;
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    void Initialize(bool& APrintReport);

    std::unique_ptr<TZXList> FRoots;
    std::unique_ptr<TZBRiyoRirekiView> FResidents;
    bool FLoaded = false;
    int FRunningNo = 0;
    int FRowPage = 0;
    // The resident whose number and name were last printed, the room printed with it, and
    // whether the row just laid out is a resident's first (or a page's first) row.
    const TObject* FNamedResident = nullptr;
    QString FLastRoom;
    bool FFirstRowOfResident = false;
    bool FRoomRepeats = false;
};
