#pragma once

// 利用者ケア記録一覧: a resident's care (and case) records, one record per row in the
// order of the record search, with the record's date and time, its content and its
// recorder. A date prints on a page's first row and where it changes, a time where it
// changes or its date printed; a row's top rule starts where its first printed column
// does.
//
// Print parameters: texts 1 report kind ("21" every record, "22" only those with
// special notes), 2 resident, 3 sort code of the search, 4 free keywords, 5 value
// keywords, 6 state filter, 7 record kinds, 8 record item IDs (comma lists); objects
// 2 the period (TZXDateRange), 3 a single day (TZXDate) or none. The data object's open
// key names the operation group, project and report.

#include "framework/forms/reports/ZXRepTreeList.h"

#include <memory>

class TZBRiyosyaCareKirokuItiranView;
class TZXMemoR;
class TZXUnyoGroup;

class TfrmRepCareAndCaseKirokuList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCareAndCaseKirokuList(QObject* AParent = nullptr);
    ~TfrmRepCareAndCaseKirokuList() override;

    report::Label* const qrlProjectName;
    report::Label* const qrlKikanCaption;
    report::Label* const qrlKikan;
    report::Label* const qrlRiyosyaCaption;
    report::Label* const qrlRiyosyaName;
    report::Label* const qrlDate;
    report::Label* const qrlTime;
    TZXMemoR* const qrmNaiyo;
    report::Label* const qrlKirokusya;
    report::Line* const qrlTopLine;
    report::Line* const qrlBottomLine;

    // The search the list prints; it searches only while it has no rows.
    TZBRiyosyaCareKirokuItiranView& Search() const { return *FSearch; }

protected:
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    void Initialize(bool& APrintReport);
    void SearchConditionsSet();

    const std::unique_ptr<TZBRiyosyaCareKirokuItiranView> FSearch;
    std::unique_ptr<TZXUnyoGroup> FUnyoGroup;
    int FKirokusyaKbn = 0;
    // The page of the last row laid out: a row on another one begins a page.
    int FRowPage = 0;
};
