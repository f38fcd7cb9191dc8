/*
 * Limits a query whose item table has the alias a to the items linked to one role.
 */
#include "modules/care/common/UnitList.h"

#include "framework/core/ZXFieldType.h"

namespace carerows {

void addRoleItemWhere(TZXSQL& ASql, const TZXNumber& ARole)
{
    // A null role adds no condition, leaving the query as it was.
    if (ARole.IsNull())
        return;
    ASql.AddWhereParam(QStringLiteral("RoleID"), &ARole);
    ASql.AddWhereString(QStringLiteral("exists (select r.* from GROUPWARE.UG役割ケア記録項目 r "
                                       "where a.運用ID = r.運用グループID and a.運用事業ID = r.運用事業ID "
                                       "and a.ケア記録項目ID = r.ケア記録項目ID and r.役割ID = :RoleID)"));
}

} // namespace carerows
