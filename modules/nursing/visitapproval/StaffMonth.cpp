/*
 * Supplies the lookups and texts for a staff member's month of visits. MonthViewOf only sets the
 * conditions, so the caller must load the view itself. FindTask builds on FindProject, and both
 * return pointers into the host's operation groups that the caller does not own. BenefitMark takes
 * the kind that ResourceBenefitKind chooses.
 */
#include "modules/nursing/visitapproval/StaffMonth.h"

#include "modules/nursing/records/RecordStatements.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"

#include <QDate>

namespace visitapproval {

namespace {

// Event date-time, recipient kana, recipient, benefit kind, end time.
const QString kEventOrder = QStringLiteral("2");

} // namespace

std::unique_ptr<TZLKangoKiroku2View> MonthViewOf(const TZXOpenKey& AKey, int ASyokuinID, rtl::TDateTime ADay)
{
    auto view = std::make_unique<TZLKangoKiroku2View>();
    TZXOpenKey& key = *view->ZXOpenKey();
    key.ZXUnyoGroupID()->Assign(AKey.ZXUnyoGroupID());
    key.ZXUnyoProjectID()->Assign(AKey.ZXUnyoProjectID());
    view->CHomonsyaID->SetNumber(ASyokuinID);
    const QDate day = rtl::toQDate(ADay);
    const QDate first(day.year(), day.month(), 1);
    view->CHomonDateRange->FrDate()->SetDate(rtl::fromQDate(first));
    // The last day is found by stepping to the next month's first day and back one: for any day in
    // February 2024 the range is 1 to 29 February, and December rolls over into the next year
    // correctly.
    view->CHomonDateRange->ToDate()->SetDate(rtl::fromQDate(first.addMonths(1).addDays(-1)));
    view->COrder->SetText(kEventOrder);
    return view;
}

const TZXUnyoProject* FindProject(const TZXOpenKey& AKey)
{
    if (gFuncParam == nullptr)
        return nullptr;
    try {
        const TZXUnyoGroupCtrl* groups = gFuncParam->UnyoGroupCtrl();
        return groups != nullptr
                   ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                   : nullptr;
    } catch (const zx::Error&) {
        return nullptr;  // the groups did not load: the host said why
    }
}

const TZXUnyoGyomu* FindTask(const TZXOpenKey& AKey, const QString& AUID)
{
    const TZXUnyoProject* project = FindProject(AKey);
    if (project == nullptr)
        return nullptr;
    for (int i = 0; i < project->UnyoGyomuList()->Count(); ++i) {
        // An entry that is not a TZXUnyoGyomu casts to null and is skipped.
        const auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->Items(i));
        if (task != nullptr && task->UnyoGyomuUID()->Text() == AUID)
            return task;
    }
    return nullptr;
}

std::optional<QString> StaffName(int ASyokuinID)
{
    TZXNumber id;
    id.SetNumber(ASyokuinID);
    TZXLockingSQL sql;
    nursingrecords::start(sql, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"));
    sql.AddField(QStringLiteral("職員姓,職員名"));
    sql.AddWhere(QStringLiteral("職員ＣＤ = :SyokuinCD"), QStringLiteral("SyokuinCD"), &id);
    sql.Run();
    // A failed read gives nullopt, while a read that finds no row gives an empty string; callers
    // rely on this difference to tell an error from an unknown staff code.
    if (sql.Error())
        return std::nullopt;
    QString name;
    if (!sql.GetEOF())
        name = sql.LoadString(QStringLiteral("職員姓")) + QLatin1Char(' ') + sql.LoadString(QStringLiteral("職員名"));
    sql.Fin();
    return name;
}

QString Duration(const TZXTimeRange& ARange)
{
    // Both ends must be set and the range free of error before the minutes are taken.
    if (ARange.FrTime()->IsNull() || ARange.ToTime()->IsNull() || ARange.IsError())
        return {};
    const int minutes = ARange.GetMinutes();
    // Hours are not padded but minutes are: 65 minutes gives "1:05" and 600 gives "10:00".
    return QString::number(minutes / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ResourceBenefitKind(const TZLKangoKiroku2& ARecord, const TMasterInfo* AMaster)
{
    // An empty kind from the masters counts as unknown and falls through to the kind held by the
    // record.
    if (AMaster != nullptr)
        if (QString kind = AMaster->GetHokenKyufuKbn(ARecord.KikanID->SigenCD()); !kind.isEmpty())
            return kind;
    return ARecord.KyufuKbn->Text();
}

const TMasterInfo* HostMaster()
{
    return gFuncParam != nullptr && gFuncParam->clMasterLoader != nullptr ? gFuncParam->clMasterLoader->MasterInfo
                                                                           : nullptr;
}

QString BenefitMark(const QString& AHokenKyufuKbn)
{
    if (AHokenKyufuKbn == QLatin1String("1"))
        return QStringLiteral("●介護");
    if (AHokenKyufuKbn == QLatin1String("2"))
        return QStringLiteral("■予防");
    if (AHokenKyufuKbn == QLatin1String("8"))
        return QStringLiteral("◆医療");
    return {};
}

bool IsMainVisitor(const TZLKangoKiroku2& ARecord, int ASyokuinID)
{
    // The null test comes first, so a record without a main visitor matches no staff code, not
    // even 0.
    return !ARecord.MainHomonsyaID->IsNull() && ARecord.MainHomonsyaID->Number() == ASyokuinID;
}

} // namespace visitapproval
