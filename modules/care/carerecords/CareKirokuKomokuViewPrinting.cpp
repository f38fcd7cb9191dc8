// The item view's preview menu: the reports of the group's project and how each is printed.

#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/KomokuViewHost.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareKirokuDayList.h"
#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CareKirokuMonthList.h"
#include "modules/care/reports/CareListRecords.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

// The views a report suits, by its output kind; every view for a kind not listed.
bool reportSuitsView(int AReportID, bool AStandard, bool APerResident, bool ARealTime, bool ACaseRecords)
{
    // The four flags are the states of the view buttons. With only ARealTime set, report 18 gives
    // true, report 16 gives false, and an id that no case names gives true.
    switch (AReportID) {
    case 16:
    case 17:
    case 41:
        return AStandard;
    case 18:
        return AStandard || ARealTime;
    case 19:
    case 20:
    case 84:
        return APerResident;
    case 21:
    case 22:
    case 23:
        return ACaseRecords;
    case 30:
        return ARealTime;
    default:
        return true;
    }
}

} // namespace

// An override takes precedence over the view's own printer. The result is a reference to the one
// object in use, so parameters a caller sets on it stay there until they are cleared.
TZXPrinter& TfrmCareKirokuKomokuView::Printer() const
{
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

// The menu is built from scratch on each call, and an early return leaves it empty. Every
// resolvable report is added here whatever its project or view; SetPreviewMenuVisible then narrows
// the choice by hiding actions.
void TfrmCareKirokuKomokuView::BuildPreviewMenu()
{
    pumPreview->clear();
    // Clearing the menu deletes the actions it owns, so the pairs that point to them must go too,
    // and before any early return. Otherwise SetPreviewMenuVisible would touch deleted actions.
    FPreviewItems.clear();
    TZBCareKirokuView* view = View();
    TZXUnyoGroupCtrl* groups = carerecords::hostGroups();
    if (view == nullptr || groups == nullptr)
        return;
    const int groupID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoGroupID());
    // The screen's reports are registered with task 12 of the group's project 1.
    const TZXUnyoProject* project = groups->FindUnyoProject(groupID, 1);
    const TZXUnyoGyomu* task = nullptr;
    // A missing project skips the loop and leaves task null. The loop runs on after a match, so
    // the last task numbered 12 is the one used.
    for (int index = 0; project != nullptr && index < project->UnyoGyomuList()->Count(); ++index) {
        const auto* gyomu = static_cast<const TZXUnyoGyomu*>(project->UnyoGyomuList()->Items(index));
        if (ZXNumberOf(gyomu->UnyoGyomuID()) == 12)
            task = gyomu;
    }
    if (task == nullptr)
        return;
    for (int index = 0; index < task->RelatedUnyoReportList()->Count(); ++index) {
        const auto* related = static_cast<const TZXRelatedUnyoReport*>(task->RelatedUnyoReportList()->Items(index));
        const TZXUnyoReport* report = groups->FindUnyoReport(
            ZXNumberOf(related->UnyoGroupID()), ZXNumberOf(related->UnyoProjectID()), ZXNumberOf(related->UnyoReportID()));
        // A relation whose report cannot be found is passed over, and the rest of the list is
        // still added.
        if (report == nullptr)
            continue;
        const QString caption = report->DispUnyoReportName()->Text().isEmpty() ? report->UnyoReportName()->Text()
                                                                              : report->DispUnyoReportName()->Text();
        QAction* action = pumPreview->addAction(caption);
        // The lambda keeps a bare pointer to the report, so the group's report objects must live
        // at least as long as these menu actions.
        connect(action, &QAction::triggered, this, [this, report] { PreviewMenuClick(*report); });
        FPreviewItems.emplace_back(action, report);
    }
}

void TfrmCareKirokuKomokuView::SetPreviewMenuVisible(int AUnyoGroupID, int AUnyoProjectID)
{
    // Only visibility changes here, so a switch of project or view needs no rebuild. The group and
    // the project must both match before the report's kind is looked at.
    for (const auto& [action, report] : FPreviewItems) {
        const bool own = report->UnyoGroupID() == AUnyoGroupID && report->UnyoProjectID() == AUnyoProjectID;
        action->setVisible(own && reportSuitsView(ZXNumberOf(report->ReportID()), tbtnKaiso->isChecked(),
                                                  tbtnRiyosyaList->isChecked(), btnRealTime->isChecked(),
                                                  btnCaseKiroku->isChecked()));
    }
}

void TfrmCareKirokuKomokuView::btnPreview2Click()
{
    HidePopups();
    // popup() returns at once; the choice arrives later through the action's triggered signal,
    // which calls PreviewMenuClick.
    pumPreview->popup(QCursor::pos() + QPoint(3, 3));
}

// The report number selects one of three routes: a workbook, a case-record report, or one of the
// four resident lists. The first two return early, and a number that fits none ends without a
// preview.
void TfrmCareKirokuKomokuView::PreviewMenuClick(const TZXUnyoReport& AReport)
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    TZXPrinter& printer = Printer();
    // The printer object outlives the call and the routes below append to its lists, so entries
    // from the previous report would shift the positions of the new ones.
    printer.ParamList.clear();
    printer.ParamStrings.clear();
    TObject* roomGroup = SelRoomGroupEntry();
    const int roomGroupID = GetSelRoomGroupID();
    const QString sortCode = FSortKind == 1 ? QStringLiteral("2") : QStringLiteral("1");
    const QStringList roleItems = RoleItems();
    // The report id is set after the whole key has been assigned, because the key copy would
    // otherwise replace it. FResidents is also the list behind the per-resident view, so its key
    // and date change there as well.
    const auto prepareResidents = [&] {
        FResidents->ZXOpenKey()->Assign(view->ZXOpenKey());
        FResidents->ZXOpenKey()->ZXUnyoReportID()->Assign(AReport.UnyoReportID());
        FResidents->CKijunDate()->Assign(view->CKirokuDate());
    };
    const QMetaObject* form = nullptr;
    const int reportID = ZXNumberOf(AReport.ReportID());
    if (carerecords::isWorkbookReport(reportID)) {
        carerecords::WorkbookRequest request;
        request.reportID = reportID;
        request.unyoReportID = ZXNumberOf(AReport.UnyoReportID());
        request.careView = view;
        request.residents = FResidents.get();
        request.recordDate = view->CKirokuDate()->Date();
        if (btnRealTime->isChecked())
            request.realTimeReference = FDipTimes->KijunDateTime()->GetDateTime();
        request.sortCode = sortCode;
        request.roomGroup = zx::zx_cast<TZXUnyoRoomGroup>(roomGroup);
        request.patternID = FSelPattern != nullptr ? ZXNumberOf(FSelPattern->PTNID()) : 0;
        request.roleItems = roleItems;
        // The resident workbooks are of the per-resident view: its chosen resident.
        if (tbtnRiyosyaList->isChecked()) {
            // With nobody chosen in the per-resident view the request names no resident; the grid
            // row of the other branch is not used as a substitute. In the other views the current
            // grid row supplies the resident.
            if (FSelRiyosya != nullptr)
                request.residentID = FSelRiyosya->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        } else if (const auto* row = zx::zx_cast<TZBDispRiyosya>(
                       sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()))) {
            request.residentID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        }
        // absolutePath() gives the folder without the file name, so a module at /a/b/c.so yields
        // /a/b.
        if (const TFuncParam* context = carerecords::hostContext())
            request.templateFolder = QFileInfo(context->stModulePath).absolutePath();
        carerecords::showCareWorkbook(request);
        return;
    }
    if (carerecords::isCaseRecordReport(reportID)) {
        const carerecords::CaseReportRequest request{reportID, ZXNumberOf(AReport.UnyoReportID()), FCaseView.get(),
                                                     roomGroup, roleItems};
        // A null form means there is nothing to preview, so the printer is not called.
        if (const QMetaObject* caseForm = carerecords::prepareCaseRecordReport(request, printer))
            printer.RepPreview(caseForm, FCaseView.get());
        return;
    }
    // This test comes before the loading window opens, so an unhandled number never shows it. It
    // also guarantees that the switch below sets form.
    if (reportID != 16 && reportID != 32 && reportID != 17 && reportID != 41)
        return;
    // Prepared under the loading window, which closes before the preview.
    ZXR().PWaitOn();
    switch (reportID) {
    case 16:
    case 32:
        prepareResidents();
        // The strings are positional, so a missing room group still takes its place as an empty
        // string. Group 7 with sort kind 1 gives "7", "2" and then the role items; without a group
        // it gives "", "2" and the role items.
        printer.ParamStrings << (roomGroupID != 0 ? QString::number(roomGroupID) : QString()) << sortCode;
        form = reportID == 16 ? &TfrmRepCareKirokuList::staticMetaObject : &TfrmRepCareKirokuListYoko::staticMetaObject;
        break;
    case 17:
    case 41:
        prepareResidents();
        if (roomGroup != nullptr)
            printer.ParamList.push_back(roomGroup);
        // Here the room group travels as an object in ParamList, so the sort code is the first
        // string and the role items follow it.
        printer.ParamStrings << sortCode;
        form = reportID == 17 ? &TfrmRepCareKirokuKikanList::staticMetaObject
                              : &TfrmRepCareKirokuMonthList::staticMetaObject;
        break;
    default:
        break;
    }
    printer.ParamStrings << roleItems;
    ZXR().PWaitOff();
    printer.RepPreview(form, FResidents.get());
}
