#pragma once

// How the care-record screen's report menu writes its workbooks: it fills a choice with
// what the screen holds and calls the entry of the report kind; the entry sets the
// workbook up, fills a copy of its template from the module's folder and hands the
// report back, for the screen to show (ExcelShow) and free. The entry gives none when
// nothing was written: a missing template or one that is no workbook (told by the
// report base), or a choice the kind refuses (told here).
//
//   kind 20  the resident's month by day        (利用者別ケア記録_期間2.zxt)
//   kind 84  the resident's fiscal year by month (利用者別ケア記録_年度_月単位.zxt)
//   kind 19  the resident's day by hour          (利用者別ケア記録_日.zxt)
//   kinds 18 and 30  every resident's day as a time series (ケア記録一覧_時系列.zxt);
//            30 takes its rows from the chosen care-record set
//   kind 33  every resident's day as vital checks (ケア記録一覧_日.zxt)

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <memory>

class TExcelRep;
class TZBRiyoRirekiView;
class TZXBasic;
class TZXUnyoRoomGroup;

namespace careworkbook {

enum ReportKind : int {
    rkTimeSeries = 18,
    rkDay = 19,
    rkPeriod = 20,
    rkCareKirokuSet = 30,
    rkVitalCheck = 33,
    rkFiscalYear = 84,
};

// The resident workbooks (kinds 19, 20, 84).
struct ResidentChoice {
    // The screen's data object: its open key names the group and project and holds the
    // screen's date; the entry sets its report ID to the chosen report.
    TZXBasic* data = nullptr;
    int unyoReportID = 0;
    // The operation type of the screen's usage-history view; -1 for none.
    int unyoTypeID = -1;
    // The resident of the selected row of the record-target list.
    QString riyosyaID;
    // The chosen role's record-item IDs; empty when no role is chosen.
    QStringList roleItemIDs;
    // The folder of the module file, where the templates lie.
    QString templateFolder;
};
std::unique_ptr<TExcelRep> RunResidentWorkbook(ReportKind AKind, const ResidentChoice& AChoice);

// The workbooks of every resident's day (kinds 18, 30 and 33).
struct DayChoice {
    // The screen's usage-history view: its open key (the entry sets the chosen report's
    // ID), its base day (in real-time mode today) and its residents.
    TZBRiyoRirekiView* residents = nullptr;
    int unyoReportID = 0;
    // The time the day's window starts at (the screen's date and time, in real-time mode
    // now); it ends at "2400" of that day.
    rtl::TDateTime from = 0;
    QString sortCode;
    // The room group chosen on the screen, or null; the time series lists its residents only.
    const TZXUnyoRoomGroup* roomGroup = nullptr;
    // The care-record set chosen for kind 30; 0 for none.
    int careKirokuPTNID = 0;
    QStringList roleItemIDs;
    QString templateFolder;
};
std::unique_ptr<TExcelRep> RunDayWorkbook(ReportKind AKind, const DayChoice& AChoice);

} // namespace careworkbook
