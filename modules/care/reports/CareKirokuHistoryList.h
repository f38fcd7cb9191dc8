#pragma once

// 利用者記録経過: one resident's records as a row per recorded date and time of the
// record-history screen's care-record view, and a column for each of up to 8 record
// items, every record of that item at that date and time in its cell. A date prints
// where it changes and at a page's top.
//
// Print parameters: text 1 the record item IDs of the columns (comma list). The data
// object is the screen's TZBCareKirokuView, loaded.

#include "framework/forms/reports/ZXRepTreeList.h"

#include <memory>
#include <vector>

class TZBCareKirokuM;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZXMemoR;

class TfrmRepCareKirokuListRiyosyaBase : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareKirokuListRiyosyaBase(QObject* AParent = nullptr);
    ~TfrmRepCareKirokuListRiyosyaBase() override;

    report::Label* const qrlRiyosyaName;
    report::Label* const qrlKikan;
    report::Label* const qrlDate;
    report::Label* const qrlTime;
    std::vector<TZXMemoR*> ItemHeadings;
    std::vector<TZXMemoR*> Cells;
    report::Line* const qrlTopLine;
    report::Line* const qrlBottomLine;

protected:
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    void Initialize(bool& APrintReport);

    std::unique_ptr<TZBCareKirokuM> FMaster;
    TZBCareKirokuView* FView = nullptr;  // the caller's
    // The item of each column; none for a column whose item the master lacks.
    std::vector<const TZBCKKomoku*> FColumns;
    int FRowPage = 0;
};
