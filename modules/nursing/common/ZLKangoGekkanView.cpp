/*
 * Narrows the statements on the month's lines to the organisations that the open key's operation
 * project lists. AddLineRestriction asks ProjectOrganisations for the codes, which finds the
 * project through Groups. Each step that finds nothing hands on null or an empty list, and an
 * empty list adds no condition at all.
 */
#include "modules/nursing/common/ZLKangoGekkanView.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"

ZX_REGISTER_CLASS(TZLKangoGekkanViewR, TZKGekkanViewR)

TZLKangoGekkanViewR::TZLKangoGekkanViewR(TObject* AOwner) : TZKGekkanViewR(AOwner)
{
    SchemaName = QStringLiteral("KANGO");
}

const TZXUnyoGroupCtrl* TZLKangoGekkanViewR::Groups() const
{
    // The calculation unit's own host context comes before the global one; with neither, the
    // result is null.
    TFuncParam* context = CalcUnit() != nullptr && CalcUnit()->HostContext() != nullptr ? CalcUnit()->HostContext()
                                                                                        : gFuncParam;
    try {
        return context != nullptr ? context->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        return nullptr;  // the operation groups did not load: the host showed why
    }
}

QList<int> TZLKangoGekkanViewR::ProjectOrganisations() const
{
    const TZXUnyoGroupCtrl* groups = Groups();
    if (groups == nullptr)
        return {};
    const TZXUnyoProject* project =
        groups->FindUnyoProject(ZXOpenKey()->ZXUnyoGroupID()->Number(), ZXOpenKey()->ZXUnyoProjectID()->Number());
    if (project == nullptr)
        return {};
    QList<int> codes;
    for (const QString& line : project->KikanList()->Strings()) {
        // Blank lines are dropped before the number check, so the lines "12", "" and "x" give the
        // codes 12 and -1.
        if (line.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int code = line.trimmed().toInt(&ok);
        // A line that is no code still restricts: it stands for no organisation.
        codes << (ok ? code : -1);
    }
    return codes;
}

void TZLKangoGekkanViewR::AddLineRestriction(schedules::StatementText& Statement) const
{
    const QList<int> codes = ProjectOrganisations();
    if (codes.isEmpty())
        return;
    // Each code is its own parameter: the list is stored data, never statement text.
    QStringList names;
    // Two codes give "in (:ProjectKikan1, :ProjectKikan2)"; the binding below has to build the
    // same names, counted from 1.
    for (int i = 0; i < codes.size(); ++i)
        names << QStringLiteral(":ProjectKikan%1").arg(i + 1);
    Statement.add(QStringLiteral(" and a.サービス機関ＣＤ in (") + names.join(QStringLiteral(", ")) + QStringLiteral(") "));
    Statement.bind([codes](db::Query& q) {
        for (int i = 0; i < codes.size(); ++i)
            q.parameter(QStringLiteral("ProjectKikan%1").arg(i + 1)).setInteger(codes[i]);
    });
}
