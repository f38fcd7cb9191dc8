#pragma once

// The care-record screen's report menu entries that write a workbook: the screen hands
// over what it holds, the workbook of the entry's kind is written from its template
// in the module's folder and shown in the spreadsheet program. And the lists of the
// case-record view, prepared on the screen's printer.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

class QMetaObject;
class TObject;
class TZBCareKirokuView;
class TZBCaseKirokuView;
class TZXPrinter;
class TZBRiyoRirekiView;
class TZXUnyoRoomGroup;

namespace carerecords {

struct WorkbookRequest {
    int reportID = 0;
    int unyoReportID = 0;
    // The screen's records (the resident workbooks read through its key) and the
    // residents of its lists; not owned.
    TZBCareKirokuView* careView = nullptr;
    TZBRiyoRirekiView* residents = nullptr;
    // The screen's record date; in the real-time view also the columns' reference.
    rtl::TDateTime recordDate = 0;
    std::optional<rtl::TDateTime> realTimeReference;
    QString sortCode;
    const TZXUnyoRoomGroup* roomGroup = nullptr;
    // The chosen care-record set, 0 for none.
    int patternID = 0;
    // The chosen role's comma text of item IDs, empty without a role.
    QStringList roleItems;
    // The resident of the selected row, for the resident workbooks.
    QString residentID;
    QString templateFolder;
};

// The report kinds written as workbooks: 18, 19, 20, 30, 33 and 84.
bool isWorkbookReport(int AReportID);

// Writes the workbook of the request's kind and shows it. False when nothing was
// shown: another kind, a choice the kind refuses (told: no care-record set for the set's
// time series, no resident for a resident workbook), or a template missing (told).
bool showCareWorkbook(const WorkbookRequest& ARequest);

// The case-record view's lists: 21 and 22, the care and case records of the view's
// resident (22 only those with special notes), and 23, the view's case records.
bool isCaseRecordReport(int AReportID);

struct CaseReportRequest {
    int reportID = 0;
    int unyoReportID = 0;
    // The screen's case-record view, its data object; not owned.
    TZBCaseKirokuView* caseView = nullptr;
    // The chosen room group's entry, none without one; not owned.
    TObject* roomGroup = nullptr;
    QStringList roleItems;
};

// Puts the list's objects and texts on the printer (emptied first) and gives the form
// to preview with the case-record view. None for another kind, or for 21 and 22 when the
// view has no resident (told).
const QMetaObject* prepareCaseRecordReport(const CaseReportRequest& ARequest, TZXPrinter& APrinter);

} // namespace carerecords
