#include "modules/care/carerecords/WorkbookDispatch.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/CaseKirokuList.h"
#include "modules/care/reports/workbooks/CareWorkbooks.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/forms/reports/ZXPrinter.h"

#include <cmath>

namespace carerecords {

bool isWorkbookReport(int AReportID)
{
    switch (AReportID) {
    case careworkbook::rkTimeSeries:
    case careworkbook::rkDay:
    case careworkbook::rkPeriod:
    case careworkbook::rkCareKirokuSet:
    case careworkbook::rkVitalCheck:
    case careworkbook::rkFiscalYear:
        return true;
    default:
        return false;
    }
}

bool showCareWorkbook(const WorkbookRequest& ARequest)
{
    if (!isWorkbookReport(ARequest.reportID))
        return false;
    const auto kind = static_cast<careworkbook::ReportKind>(ARequest.reportID);
    // Prepared under the loading window, closed before the workbook shows; a refused
    // choice is told without it.
    const bool ofResident =
        kind == careworkbook::rkDay || kind == careworkbook::rkPeriod || kind == careworkbook::rkFiscalYear;
    // A resident workbook without a resident would be an empty form.
    if (ofResident && ARequest.residentID.isEmpty()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        return false;
    }
    if (ofResident && ARequest.careView == nullptr)
        return false;
    const bool refused = kind == careworkbook::rkCareKirokuSet && ARequest.patternID <= 0;
    if (!refused)
        ZXR().PWaitOn();
    std::unique_ptr<TExcelRep> rep;
    if (ofResident) {
        // The resident workbooks take their date from the screen's key.
        ARequest.careView->ZXOpenKey()->ZXDate()->SetDate(std::floor(ARequest.recordDate));
        careworkbook::ResidentChoice choice;
        choice.data = ARequest.careView;
        choice.unyoReportID = ARequest.unyoReportID;
        choice.unyoTypeID = ARequest.residents != nullptr && !ARequest.residents->CUnyoTypeID()->IsNull()
                                ? ARequest.residents->CUnyoTypeID()->Number()
                                : -1;
        choice.riyosyaID = ARequest.residentID;
        choice.roleItemIDs = ARequest.roleItems;
        choice.templateFolder = ARequest.templateFolder;
        rep = careworkbook::RunResidentWorkbook(kind, choice);
    } else {
        if (ARequest.residents == nullptr)
            return false;
        careworkbook::DayChoice choice;
        choice.residents = ARequest.residents;
        choice.unyoReportID = ARequest.unyoReportID;
        // The time series runs from the day's start, of the real-time reference's day there.
        choice.from = std::floor(ARequest.realTimeReference.value_or(ARequest.recordDate));
        // The residents' view reads through the screen's key on the screen's date.
        if (ARequest.careView != nullptr)
            ARequest.residents->ZXOpenKey()->Assign(ARequest.careView->ZXOpenKey());
        ARequest.residents->CKijunDate()->SetDate(choice.from);
        choice.sortCode = ARequest.sortCode;
        choice.roomGroup = ARequest.roomGroup;
        choice.careKirokuPTNID = ARequest.patternID;
        choice.roleItemIDs = ARequest.roleItems;
        choice.templateFolder = ARequest.templateFolder;
        rep = careworkbook::RunDayWorkbook(kind, choice);
    }
    if (!refused)
        ZXR().PWaitOff();
    if (rep == nullptr)
        return false;
    rep->ExcelShow();
    return true;
}

bool isCaseRecordReport(int AReportID)
{
    return AReportID == 21 || AReportID == 22 || AReportID == 23;
}

const QMetaObject* prepareCaseRecordReport(const CaseReportRequest& ARequest, TZXPrinter& APrinter)
{
    if (!isCaseRecordReport(ARequest.reportID) || ARequest.caseView == nullptr)
        return nullptr;
    APrinter.ParamList.clear();
    APrinter.ParamStrings.clear();
    // The case list prints the view as it stands.
    if (ARequest.reportID == 23)
        return &TfrmRepCaseKirokuList::staticMetaObject;
    TZBCaseKirokuView& view = *ARequest.caseView;
    const QString resident = view.CRiyosya()->RiyosyaID();
    if (resident.isEmpty()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        return nullptr;
    }
    // Prepared under the loading window, closed before the preview.
    ZXR().PWaitOn();
    view.ZXOpenKey()->ZXUnyoReportID()->SetNumber(ARequest.unyoReportID);
    // The list's texts: kind, resident, the search's order "3" (by date and time), then
    // no free or value keywords, no state and every record kind, then the role's items.
    APrinter.ParamStrings << QString::number(ARequest.reportID);
    APrinter.ParamList.push_back(ARequest.roomGroup);
    APrinter.ParamStrings << resident << QStringLiteral("3");
    APrinter.ParamList.push_back(view.CTaisyoDateRange());
    APrinter.ParamList.push_back(view.CTaisyoDate());
    APrinter.ParamStrings << QString() << QString() << QString() << QString() << ARequest.roleItems;
    ZXR().PWaitOff();
    return &TfrmRepCareAndCaseKirokuList::staticMetaObject;
}

} // namespace carerecords
