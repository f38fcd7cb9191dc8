#pragma once

// The visit-nursing projects a signed-in user is in charge of, as the nursing screens
// offer them for choice, and the "group,project" code each choice stands for.

#include <QList>
#include <QString>

class TZXOpenKey;
class TZXUnyoGroup;
class TZXUnyoGroupCtrl;
class TZXUnyoProject;
class TZXUser;

namespace nursingrecords {

// A visit-nursing project of one of the user's ranges, with its group.
struct NursingProject {
    int GroupID = 0;
    int ProjectID = 0;
    const TZXUnyoGroup* Group = nullptr;
    const TZXUnyoProject* Project = nullptr;
};

// The user's ranges whose project is a visit-nursing one, in the ranges' order.
QList<NursingProject> NursingProjects(const TZXUser& AUser, const TZXUnyoGroupCtrl& AGroups);

// What a nursing screen offers for choice: the user's visit-nursing projects, and first of
// all the key's own project when it is none of them but the configuration holds it. A screen
// started on a project of another kind works on that project all the same, so its choice
// names it rather than showing a bare "group,project" code with nothing chosen.
QList<NursingProject> OfferedProjects(const TZXUser& AUser, const TZXUnyoGroupCtrl& AGroups, const TZXOpenKey& AKey);

// "group,project".
QString ProjectCode(int AGroupID, int AProjectID);
// The code of the key's group and project.
QString ProjectCode(const TZXOpenKey& AKey);
// Sets the key's group and project from a code; false, the key unchanged, when the
// text is no code.
bool ApplyProjectCode(const QString& ACode, TZXOpenKey& AKey);

} // namespace nursingrecords
