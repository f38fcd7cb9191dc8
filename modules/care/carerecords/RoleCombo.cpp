/*
 * Rebuilds a role combo from the loaded roles, keeping those whose ID text the range lists.
 */
#include "modules/care/carerecords/RoleCombo.h"

#include "framework/core/ZXData.h"
#include "framework/system/ZXUnyoRole.h"

#include <QComboBox>

namespace carerecords {

bool fillRoleCombo(QComboBox& ACombo, const TZXUnyoRoleView& ARoles, const QStringList& ARangeRoleIDs)
{
    ACombo.clear();
    if (ARangeRoleIDs.isEmpty())
        return false;
    ACombo.addItem(QStringLiteral("すべて"), QString());
    for (int index = 0; index < ARoles.RoleList()->Count(); ++index) {
        const TZXUnyoRole* role = ARoles.Role(index);
        const QString id = QString::number(role->RoleID()->Number());
        // The match is on decimal text, so role 7 is found by "7" but not by "07".
        if (ARangeRoleIDs.contains(id))
            ACombo.addItem(role->RoleName()->Text(), id);
    }
    ACombo.setCurrentIndex(0);
    return true;
}

} // namespace carerecords
