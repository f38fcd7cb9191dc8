#pragma once

// Report forms over sample data, for the report-base tests and the report
// benchmark: rows of data objects (with child rows), a list report of one band
// per row and a tree-list report of one column per level.

#include "framework/core/ZXData.h"
#include "framework/forms/reports/ZXRepList.h"
#include "framework/forms/reports/ZXRepTreeList.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace reporttest {

// One row of a list: a code, a name, an office, and rows under it.
class TRptRow : public TZXData {
    ZX_CLASS(TRptRow)
public:
    explicit TRptRow(TObject* AOwner = nullptr);

    QString Code;
    QString Name;
    QString Office;
    TZXList* Children = nullptr; // owned
    // Adds a child row owned by Children.
    TRptRow& AddChild(const QString& AName);
};

// A list of rows made from the platform's sample recipients.
std::unique_ptr<TZXList> sampleRows(int ACount, int APerOffice = 50);

// A list of rows, one band per row: code, name and office columns, 6 mm rows.
// It records what the hooks were asked, and can insert an office heading
// band that begins a new page whenever the office changes.
class TSampleAutoList : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 6;

    Q_INVOKABLE explicit TSampleAutoList(QObject* AParent = nullptr);

    report::Label* const Code;
    report::Label* const Name;
    report::Label* const Office;
    report::Band* const OfficeHeading;

    bool OfficeHeadings = false;
    std::function<bool(TObject*)> Filter;
    // "D3" for the detail of object 3, "B25" for a blank row at index 25, "I" for an
    // inserted heading.
    QStringList Calls;

protected:
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void SetBlankBand(int AIndex, int ARow, bool AIsLastRow, bool& ACancel) override;
    void ClearDetailBand() override;
    void SetInsertBand(int AIndex, int ARow, int AReserved, bool AIsEnd, report::Band*& ABand,
                       bool& AInsert) override;
    void RowFilter(TObject* AItem, bool& AUse) override;

private:
    QString FLastOffice;
};

// A tree list that prints each level's name in its own column and reports
// every hook call. A row's height in lines can be set by its name.
class TSampleTreeList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    explicit TSampleTreeList(QObject* AParent = nullptr);

    std::vector<report::Label*> LevelColumns; // levels 1 to 3
    std::map<QString, int> LinesOf;           // default 1 line
    // "L2:name" for DetailSet, "E" + page for PageEndCheck.
    QStringList Calls;
    // The bands: first level, line number, first item's name, and whether filler.
    struct BandCall {
        int firstLevel;
        int lineNo;
        QString firstName;
        bool isEmpty;
        bool pageFull;
    };
    std::vector<BandCall> Bands;
    // Pages on which PageEndCheck answers "not yet" once.
    std::vector<int> HoldPages;

protected:
    void GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList) override;
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;
    void PageEndCheck(int APageNo, bool& AContinue) override;
};

} // namespace reporttest
