/*
 * Answers warnings, login identity and one-row selects from the global gFuncParam context. A
 * select builds its statement on the context's shared clQuery1, runs it and hands the first row to
 * the callback before the builder is finished.
 */
#include "framework/host/HostCoreServices.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRows.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"

void HostCoreServices::showWarning(const QString& message)
{
    ZXR().MWarning(message);
}

int HostCoreServices::loginStaffCode() const
{
    return gFuncParam != nullptr ? gFuncParam->inSyokuinCD : -1;
}

int HostCoreServices::loginUserID() const
{
    return gFuncParam != nullptr ? gFuncParam->LoginUserID() : -1;
}

bool HostCoreServices::selectFirstRow(const zx::SelectRequest& request,
                                      const std::function<void(const zx::RowReader&)>& onRow)
{
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    for (const QString& table : request.tables)
        sql.AddTable(table);
    for (const QString& field : request.fields)
        sql.AddField(field);
    // The parameters belong to the condition texts as a whole: all of them go with the
    // first condition, so that each is bound once whichever condition names it.
    if (!request.conditions.isEmpty()) {
        // With no condition at all, the parameters are left out of the statement.
        for (const auto& [name, value] : request.parameters)
            sql.AddWhereParam(name, value);
    }
    for (const QString& condition : request.conditions)
        sql.AddWhereString(condition);
    if (request.period)
        sql.AddWhereDateRange(request.period->fromColumn, request.period->toColumn, request.period->date,
                               request.period->date);
    for (const QString& term : request.orderBy)
        sql.AddOrderBy(term);
    sql.Run();
    const bool ok = !sql.Error();
    // An empty result still returns true without calling onRow, so a caller learns of a missing
    // row only from the callback not having run. The callback must not start another select here,
    // as that would re-initialise the clQuery1 it is reading.
    if (ok && !sql.GetEOF())
        onRow(zx::DataSetRowReader(*gFuncParam->clQuery1));
    sql.Fin();
    return ok;
}
