#pragma once

// The monthly and yearly care-performance lists: one row per counted record item with
// its classification, the days, residents and records of the period, and its values per
// day of a month ("月間ケア記録実績集計") or per month of a year ("年間ケア記録実績集計").
// Both print from the care schedule's aggregation view (the report's target), load it
// first when it is not loaded, and export their table through the CSV writer: as a CSV
// file, or as a workbook opened in the spreadsheet program (ruled or not).

#include "framework/forms/reports/ZXRepList.h"
#include "framework/forms/reports/ZXReportSet.h"

#include <array>

class TZXCSVCtrl;

namespace careschedule {
class TZBCareKirokuSyukei;
class TZBCareKirokuSyukeiView;
} // namespace careschedule

// What both lists share: the header with the unit, the rows with their classification
// shown once per run of equal classifications and the lines between them, and the export.
class TfrmCareJissekiListBase : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    // Rows on a page.
    static constexpr int kRowsPerPage = 28;

    report::Label* const qrlUnyoProject;
    report::Label* const qrlPeriod;
    report::Label* const lblNo;
    report::Label* const lblBunrui;
    report::Label* const lblKomoku;
    report::Label* const lblDayCount;
    report::Label* const lblRealCount;
    report::Label* const lblTotalCount;
    // The bottom line of a row: full and solid, or short and dashed inside a classification.
    report::Line* const linBottom;

    // The view printed (none before the set-up).
    careschedule::TZBCareKirokuSyukeiView* View() const { return FView; }

    // The table of the export: the columns and one or more lines per result row.
    virtual void FillTable(TZXCSVCtrl& ACsv) const = 0;
    // Writes the export: format CSV writes the file, the workbook formats open the
    // table in the spreadsheet program (ruled for the ruled format). ACancel when it
    // could not be written.
    void SaveTable(TZXFileFormat AFormat, const QString& AFileName, bool& ACancel) const;

protected:
    explicit TfrmCareJissekiListBase(QObject* AParent, const QString& ATitle, const QString& APeriodCaption,
                                     qreal AValueLeft, qreal AValueWidth);

    // The header's own part, once the view is loaded and has rows.
    virtual void InitializeHeader() = 0;
    // The row's own value cells.
    virtual void SetValueCells(const careschedule::TZBCareKirokuSyukei& ARow) = 0;

    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void SetBlankBand(int AIndex, int ARow, bool AIsLastRow, bool& ACancel) override;

    // A value cell of the detail band at the given column of the value area.
    report::Label& ValueCell(const QString& AName, int AColumn, int ALine = 0, int ALines = 1);
    report::Label& HeaderCell(const QString& AName, int AColumn, qreal ATop, qreal AHeight, const QString& AText = {});

    qreal ValueLeft() const { return FValueLeft; }
    qreal ValueWidth() const { return FValueWidth; }
    qreal RowHeight() const;

private:
    void Initialize(bool& APrintReport);

    careschedule::TZBCareKirokuSyukeiView* FView = nullptr;
    const QString FTitle;
    qreal FValueLeft;
    qreal FValueWidth;
};

// One month by day: the day headings 1 to 31 with their weekdays, blank past the month's end.
class TfrmGekkanCareJissekiList : public TfrmCareJissekiListBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGekkanCareJissekiList(QObject* AParent = nullptr);

    report::Label* lblDayR(int ADay) const { return FDayR[ADay - 1]; }
    report::Label* lblYobi(int ADay) const { return FYobi[ADay - 1]; }
    // The day of the heading, -1 past the month's end.
    int DayTag(int ADay) const { return FDayTags[ADay - 1]; }
    report::Label* lblDay(int ADay) const { return FDay[ADay - 1]; }

    void FillTable(TZXCSVCtrl& ACsv) const override;

protected:
    void InitializeHeader() override;
    void SetValueCells(const careschedule::TZBCareKirokuSyukei& ARow) override;

private:
    std::array<report::Label*, 31> FDayR{};
    std::array<report::Label*, 31> FYobi{};
    std::array<int, 31> FDayTags{};
    std::array<report::Label*, 31> FDay{};
};

// Twelve months by month: per month the days, the residents and the records.
class TfrmNenkanCareJissekiList : public TfrmCareJissekiListBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmNenkanCareJissekiList(QObject* AParent = nullptr);

    report::Label* lblMonth(int AMonth) const { return FMonth[AMonth - 1]; }
    report::Label* lblDay(int AMonth) const { return FDay[AMonth - 1]; }
    report::Label* lblJitu(int AMonth) const { return FJitu[AMonth - 1]; }
    report::Label* lblNobe(int AMonth) const { return FNobe[AMonth - 1]; }

    void FillTable(TZXCSVCtrl& ACsv) const override;

protected:
    void InitializeHeader() override;
    void SetValueCells(const careschedule::TZBCareKirokuSyukei& ARow) override;

private:
    // The n-th month of the period (from 0) as "gee.mm".
    QString MonthText(int AIndex) const;

    std::array<report::Label*, 12> FMonth{};
    std::array<report::Label*, 12> FDay{};
    std::array<report::Label*, 12> FJitu{};
    std::array<report::Label*, 12> FNobe{};
};
