/*
 * Lists the visit-nursing projects behind a user's ranges and turns a choice among them into text
 * and back. NursingProjects resolves the ranges against the group configuration, and
 * OfferedProjects extends its result by the project of the open key. ProjectCode writes a key's
 * group and project as text, and ApplyProjectCode puts such a text into a key. The list entries
 * hold plain pointers found through the group configuration, so they must not be used once it is
 * gone.
 */
#include "modules/nursing/records/NursingProjects.h"

#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include <algorithm>

namespace nursingrecords {

namespace {

// The operation type of the visit-nursing projects.
constexpr int kNursingType = 70;

} // namespace

// A range is passed over when its group or project is not in the configuration, or when the
// project is of another type. Duplicates are kept: two ranges on the same project give two
// entries.
QList<NursingProject> NursingProjects(const TZXUser& AUser, const TZXUnyoGroupCtrl& AGroups)
{
    QList<NursingProject> projects;
    for (int index = 0; index < AUser.TantoRangeList()->Count(); ++index) {
        const auto* range = zx::zx_cast<TZXTantoRange>(AUser.TantoRangeList()->Items(index));
        const int groupID = range->UnyoGroupID()->Number();
        const int projectID = range->UnyoProjectID()->Number();
        const TZXUnyoGroup* group = AGroups.FindUnyoGroup(groupID);
        const TZXUnyoProject* project = group != nullptr ? group->FindUnyoProject(projectID) : nullptr;
        if (project == nullptr || project->UnyoTypeID()->Number() != kNursingType)
            continue;
        projects.append({groupID, projectID, group, project});
    }
    return projects;
}

QList<NursingProject> OfferedProjects(const TZXUser& AUser, const TZXUnyoGroupCtrl& AGroups, const TZXOpenKey& AKey)
{
    QList<NursingProject> projects = NursingProjects(AUser, AGroups);
    const int groupID = AKey.ZXUnyoGroupID()->Number();
    const int projectID = AKey.ZXUnyoProjectID()->Number();
    // Compared by both numbers, because a project is looked up within its group and its number
    // alone does not identify it.
    const bool listed = std::any_of(projects.cbegin(), projects.cend(), [&](const NursingProject& each) {
        return each.GroupID == groupID && each.ProjectID == projectID;
    });
    const TZXUnyoGroup* group = AGroups.FindUnyoGroup(groupID);
    const TZXUnyoProject* project = group != nullptr ? group->FindUnyoProject(projectID) : nullptr;
    if (!listed && project != nullptr)
        projects.prepend({groupID, projectID, group, project});
    return projects;
}

QString ProjectCode(int AGroupID, int AProjectID)
{
    return QString::number(AGroupID) + QLatin1Char(',') + QString::number(AProjectID);
}

QString ProjectCode(const TZXOpenKey& AKey)
{
    return ProjectCode(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number());
}

// "3,12" sets group 3 and project 12. The number of parts is tested before the key is touched, so
// "", "3" and "3,12,1" leave it as it was.
bool ApplyProjectCode(const QString& ACode, TZXOpenKey& AKey)
{
    const QStringList parts = ACode.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    AKey.ZXUnyoGroupID()->SetNumber(parts[0].toInt());
    AKey.ZXUnyoProjectID()->SetNumber(parts[1].toInt());
    return true;
}

} // namespace nursingrecords
