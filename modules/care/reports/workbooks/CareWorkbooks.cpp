/*
 * Builds the report object for a chosen kind, fills in its inputs and opens its template, for one
 * resident or for a list of residents. Both entry points end in opened(), so a caller gets either
 * a report that has a workbook or null. Null also stands for a missing data object, a kind the
 * function does not handle, or a record set that was not chosen. The inputs are complete before
 * the template is opened.
 */
#include "modules/care/reports/workbooks/CareWorkbooks.h"

#include "modules/care/reports/workbooks/ZBCKRiyosyaDayExcelPrint.h"
#include "modules/care/reports/workbooks/ZBCKRiyosyaJikeiretuExcelPrint.h"
#include "modules/care/reports/workbooks/ZBCKRiyosyaKikanExcelPrint.h"
#include "modules/care/reports/workbooks/ZBCKRiyosyaVitalCheckExcelPrint.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"

#include <QDir>

#include <cmath>

namespace careworkbook {

namespace {

// Takes over the report. If no workbook came of the template, the report is destroyed on return
// and the caller gets null.
std::unique_ptr<TExcelRep> opened(std::unique_ptr<TExcelRep> ARep, const QString& AFolder, const QString& AName,
                                  TObject* ATarget)
{
    ARep->TemplateOpen(QDir(AFolder).filePath(AName), QString(), ATarget);
    return ARep->WorkBook() != nullptr ? std::move(ARep) : nullptr;
}

template <class Rep>
void residentInputs(Rep& ARep, const ResidentChoice& AChoice)
{
    // The whole key is copied first, then single fields are replaced; the other way round the copy
    // would overwrite them. A negative type ID keeps the type of the data object, while 0 replaces
    // it. Role items 3 and 7 are passed as the one string "3,7", and an empty list leaves
    // ParamStrings untouched.
    const TZXOpenKey& key = *AChoice.data->ZXOpenKey();
    ARep.OpenKey()->Assign(&key);
    if (AChoice.unyoTypeID >= 0)
        ARep.OpenKey()->ZXUnyoTypeID()->SetNumber(AChoice.unyoTypeID);
    ARep.Riyosya()->SetRiyosyaID(AChoice.riyosyaID);
    if (!AChoice.roleItemIDs.isEmpty())
        ARep.ParamStrings = {AChoice.roleItemIDs.join(QLatin1Char(','))};
}

} // namespace

std::unique_ptr<TExcelRep> RunResidentWorkbook(ReportKind AKind, const ResidentChoice& AChoice)
{
    if (AChoice.data == nullptr)
        return nullptr;
    // The report is found through the data object's key.
    TZXOpenKey& key = *AChoice.data->ZXOpenKey();
    // This changes the caller's own key, and the change stays after the return. It has to come
    // before residentInputs(), which copies the key into the report.
    key.ZXUnyoReportID()->SetNumber(AChoice.unyoReportID);
    const rtl::TDateTime date = std::floor(key.ZXDate()->Date());
    switch (AKind) {
    case rkPeriod:
    case rkFiscalYear: {
        // The base class pointer lets both kinds share the inputs below; they differ in class,
        // period and template.
        std::unique_ptr<TCKRiyosyaKikanExcelRepBase> rep;
        if (AKind == rkPeriod)
            rep = std::make_unique<TCKRiyosyaKikanExcelRep>();
        else
            rep = std::make_unique<TCKRiyosyaKikanMonthUnitExcelRep>();
        residentInputs(*rep, AChoice);
        const auto [from, to] = AKind == rkPeriod ? monthPeriodOf(date) : fiscalYearOf(date);
        rep->Kikan()->FrDate()->SetDate(from);
        rep->Kikan()->ToDate()->SetDate(to);
        return opened(std::move(rep), AChoice.templateFolder,
                      AKind == rkPeriod ? QStringLiteral("利用者別ケア記録_期間2.zxt")
                                        : QStringLiteral("利用者別ケア記録_年度_月単位.zxt"),
                      AChoice.data);
    }
    case rkDay: {
        auto rep = std::make_unique<TCKRiyosyaDayExcelRep>();
        residentInputs(*rep, AChoice);
        // Both ends start at midnight of the date, then the end moves to 23:59, so the range
        // covers a single day.
        rep->Kikan()->From()->SetDateTime(date);
        rep->Kikan()->To()->SetDateTime(date);
        rep->Kikan()->To()->Time()->SetTime(QStringLiteral("2359"));
        return opened(std::move(rep), AChoice.templateFolder, QStringLiteral("利用者別ケア記録_日.zxt"), AChoice.data);
    }
    default:
        return nullptr;
    }
}

std::unique_ptr<TExcelRep> RunDayWorkbook(ReportKind AKind, const DayChoice& AChoice)
{
    if (AChoice.residents == nullptr)
        return nullptr;
    TZBRiyoRirekiView& screen = *AChoice.residents;
    const QString roleItems = AChoice.roleItemIDs.join(QLatin1Char(','));
    if (AKind == rkVitalCheck) {
        screen.ZXOpenKey()->ZXUnyoReportID()->SetNumber(AChoice.unyoReportID);
        auto rep = std::make_unique<TCKRiyosyaVitalCheckExcelRep>();
        rep->OpenKey()->Assign(screen.ZXOpenKey());
        rep->ReportDate()->SetDate(screen.CKijunDate()->Date());
        rep->SortCode = AChoice.sortCode;
        // Two strings are passed in either case, the room group first and the role items second.
        // An empty first string keeps the second in its place when no room group is chosen.
        rep->ParamStrings = {AChoice.roomGroup != nullptr ? AChoice.roomGroup->RoomGroupID()->GetNumberText() : QString(),
                             roleItems};
        return opened(std::move(rep), AChoice.templateFolder, QStringLiteral("ケア記録一覧_日.zxt"), &screen);
    }
    if (AKind != rkTimeSeries && AKind != rkCareKirokuSet)
        return nullptr;
    // Checked before a report is built, so the user sees the warning and nothing is opened. IDs of
    // 0 and below count as no choice.
    if (AKind == rkCareKirokuSet && AChoice.careKirokuPTNID <= 0) {
        ZXR().MWarning(QStringLiteral("ケア記録セットを選択してください"));
        return nullptr;
    }
    auto rep = std::make_unique<TCKRiyosyaJikeiretuExcelPrintRep>();
    rep->OpenKey()->Assign(screen.ZXOpenKey());
    // The range runs from the chosen moment to the end of the same day: a start at 08:30 gives
    // 08:30 to 24:00. floor() takes the time off the end before 2400 is set.
    rep->Window()->From()->SetDateTime(AChoice.from);
    rep->Window()->To()->SetDateTime(std::floor(AChoice.from));
    rep->Window()->To()->Time()->SetTime(QStringLiteral("2400"));
    rep->SortCode = AChoice.sortCode;
    rep->RoomGroup = AChoice.roomGroup;
    if (AKind == rkCareKirokuSet)
        rep->CareKirokuPTNID()->SetNumber(AChoice.careKirokuPTNID);
    if (!roleItems.isEmpty())
        rep->ParamStrings = {roleItems};
    // The residents to print: the screen's that have an ID, of the room group when one is chosen.
    TZBRiyoRirekiView target;
    // A separate view carries the report ID and the selection, so the screen's own key and list
    // stay unchanged here. The ID follows Assign(), which would otherwise overwrite it.
    target.ZXOpenKey()->Assign(screen.ZXOpenKey());
    target.ZXOpenKey()->ZXUnyoReportID()->SetNumber(AChoice.unyoReportID);
    target.CKijunDate()->SetDate(std::floor(AChoice.from));
    target.RiyoRirekiList()->SetItemLinked(false);
    for (int index = 0; index < screen.RiyoRirekiList()->Count(); ++index) {
        TZBRiyoRireki* line = screen.Line(index);
        if (line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().trimmed().isEmpty())
            continue;
        // With a room group chosen, a line without one is left out as well; IsNull() is asked
        // first so that its number is not compared.
        if (AChoice.roomGroup != nullptr
            && (line->RoomGroupID()->IsNull() || line->RoomGroupID()->Number() != AChoice.roomGroup->RoomGroupID()->Number()))
            continue;
        target.RiyoRirekiList()->AddRef(line);
    }
    // target ends with this function, so whatever needs it has to be done within TemplateOpen();
    // the returned report outlives it.
    return opened(std::move(rep), AChoice.templateFolder, QStringLiteral("ケア記録一覧_時系列.zxt"), &target);
}

} // namespace careworkbook
