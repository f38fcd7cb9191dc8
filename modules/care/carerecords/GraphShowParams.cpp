/*
 * Reads and writes the positional string list that opens the record-history screen, and builds the
 * display text of a range. graphShowStrings and readGraphShowParams must agree on each index, so a
 * change to one needs the same change in the other.
 */
#include "modules/care/carerecords/GraphShowParams.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUserRange.h"

namespace carerecords {

GraphShowParams readGraphShowParams(const QStringList& AStrings, int AFlag)
{
    GraphShowParams params;
    params.periodGiven = AFlag == 1;
    // The size is tested first, since at(6) needs seven strings. Empty or non-numeric IDs become 0
    // through toInt.
    if (AStrings.size() >= 7 && AStrings.at(6) == QStringLiteral("1")) {
        params.apply = true;
        params.unyoGroupID = AStrings.at(0).toInt();
        params.unyoProjectID = AStrings.at(1).toInt();
        params.riyosyaID = AStrings.at(3);
        // An eighth string counts as a role even when empty, so a list from graphShowStrings
        // always sets hasRole.
        if (AStrings.size() >= 8) {
            params.hasRole = true;
            params.roleID = AStrings.at(7);
        }
    }
    // The period depends on the flag alone and is read even when [6] is not "1".
    if (params.periodGiven && AStrings.size() >= 6) {
        params.from = QDate::fromString(AStrings.at(4), QStringLiteral("yyyy/MM/dd"));
        params.to = QDate::fromString(AStrings.at(5), QStringLiteral("yyyy/MM/dd"));
    }
    return params;
}

QStringList graphShowStrings(const TZXTantoRange* ARange, const QString& ARiyosyaID, const QString& ARoleCode)
{
    QStringList strings;
    if (ARange != nullptr)
        strings << QString::number(ZXNumberOf(ARange->UnyoGroupID())) << QString::number(ZXNumberOf(ARange->UnyoProjectID()))
                << QString();
    else
        strings << QString() << QString() << QString();
    strings << ARiyosyaID << QString() << QString() << QStringLiteral("1") << ARoleCode;
    return strings;
}

QString rangeText(const TZXUnyoGroupCtrl* AGroups, const TZXTantoRange& ARange)
{
    if (AGroups == nullptr)
        return {};
    const int groupID = ZXNumberOf(ARange.UnyoGroupID());
    QString text;
    if (const TZXUnyoGroup* group = AGroups->FindUnyoGroup(groupID))
        text = group->UnyoGroupRyakuName()->Text();
    // The project is looked up separately from the group, so its part is added even if the group
    // gave no text.
    if (const TZXUnyoProject* project = AGroups->FindUnyoProject(groupID, ZXNumberOf(ARange.UnyoProjectID())))
        text += QStringLiteral(" -> ") + project->UnyoProjectRyakuName()->Text();
    return text;
}

} // namespace carerecords
