#pragma once

// ケア記録一覧 of one day: a row per resident of the usage-history view (of the chosen
// room group, when one is), a column per print item of the report's display
// environment (8 on the portrait page, 12 on the landscape one), each cell the
// aggregate of the resident's records of that item on the day by the print item's
// mode. Items without records on the day take no column; an item the item master
// lacks takes a blank one.
//
// Print parameters: texts 1 room group ID or empty, 2 sort code, 3 record item IDs
// (comma list). The data object is the care-record screen's usage-history view
// (TZBRiyoRirekiView): its open key, its base day and its rows.
//
// With a unit whose type shows rooms the numbering column is headed "居室" and shows each
// resident's room; the sort code "2" then orders the residents by room group and room.

#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareListUnit.h"

#include "framework/forms/reports/ZXRepTreeList.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZXCareKirokuPrintKomoku;
class TZXMemoR;
class TZXReportDispEnv;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

class TfrmRepCareKirokuDayListBase : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    ~TfrmRepCareKirokuDayListBase() override;

    report::Label* const qrlKirokuDateCaption;
    report::Label* const qrlKirokuDate;
    report::Label* const qrlRoomGroupCaption;
    report::Label* const qrlRoomGroupName;
    report::Label* const qrlNoHeading;
    report::Label* const qrlNo;
    report::Label* const qrlRiyosyaName;
    std::vector<TZXMemoR*> ItemHeadings;
    std::vector<report::Label*> ModeHeadings;
    std::vector<TZXMemoR*> Cells;
    report::Line* const qrlTopLine;
    report::Line* const qrlBottomLine;

protected:
    // The column layout: the item columns' boundaries (one more than the columns), the
    // resident column's left edge, the page's orientation and its rows.
    struct Layout {
        std::vector<int> itemEdges;
        int nameLeft;
        QPageLayout::Orientation orientation;
        int rowsPerPage;
        int rowUnit;
    };
    TfrmRepCareKirokuDayListBase(const Layout& ALayout, QObject* AParent);

    void GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList) override;
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    struct Column {
        const TZXCareKirokuPrintKomoku* printItem = nullptr;
        const TZBCKKomoku* item = nullptr;  // none: a blank column
    };

    void Initialize(bool& APrintReport);
    void ColumnsSet(const QStringList& AItemIDs);
    // The cell of the resident whose records the summary view holds aggregated.
    QString CellText(const Column& AColumn, const QString& ARiyosyaID) const;

    const Layout FLayout;
    std::unique_ptr<TZXList> FResidents;
    // The day's records of every resident, read once; the summary view aggregates them
    // per resident and holds the item master.
    std::unique_ptr<TZBCareKirokuView> FRecords;
    std::unique_ptr<carereport::ResidentViews> FResidentRecords;
    std::unique_ptr<carerecords::TZBCareKirokuSyukeiView> FSyukei;
    carereport::ItemUnits FUnits;
    bool FLoaded = false;
    carereport::ListUnit FUnit;
    TZXReportDispEnv* FDispEnv = nullptr;  // the report data, owned by the base
    std::vector<Column> FColumns;
    // The day's records of a resident and item, in time order.
    std::map<std::pair<QString, int>, std::vector<const TZBCareKiroku*>> FRecordsOf;
    rtl::TDateTime FDay = 0;
    int FRunningNo = 0;
};

// The day list on a portrait page: 8 item columns.
class TfrmRepCareKirokuList : public TfrmRepCareKirokuDayListBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuList(QObject* AParent = nullptr);
};

// The day list on a landscape page: 12 item columns.
class TfrmRepCareKirokuListYoko : public TfrmRepCareKirokuDayListBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuListYoko(QObject* AParent = nullptr);
};
