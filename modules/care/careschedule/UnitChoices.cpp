/*
 * Fills the unit and role combos from the signed-in user's ranges and reads or sets their
 * selection. Unit entries carry a "group,project" key as item data, built by the same helper when
 * filling and when selecting, so the text shown is never parsed. Role entries carry the role ID as
 * text. Filling a combo or selecting in code blocks its signals, so a caller has to run its own
 * follow-up step. Without a host menu or user there are no ranges, and so no units and no roles.
 */
#include "modules/care/careschedule/UnitChoices.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include <QComboBox>

namespace careschedule {

namespace {

const TZXList* userRanges()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return nullptr;
    return gFuncParam->clMenu->User()->TantoRangeList();
}

TZXUnyoGroupCtrl* hostGroups()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoGroupCtrl() : nullptr;
}

QString unitKey(int AGroup, int AProject)
{
    return QString::number(AGroup) + QLatin1Char(',') + QString::number(AProject);
}

} // namespace

void FillUnits(QComboBox& ACombo)
{
    const QSignalBlocker blocker(&ACombo);
    ACombo.clear();
    const TZXList* ranges = userRanges();
    TZXUnyoGroupCtrl* groups = hostGroups();
    // The combo is already cleared here, so a user without ranges gets an empty list and not the
    // units of an earlier fill.
    if (ranges == nullptr)
        return;
    for (int index = 0; index < ranges->Count(); ++index) {
        const auto* range = static_cast<const TZXTantoRange*>(ranges->Items(index));
        const int group = ZXNumberOrNone(range->UnyoGroupID());
        const int project = ZXNumberOrNone(range->UnyoProjectID());
        // Several ranges may name the same unit. The first one makes the entry and later ones are
        // skipped: two ranges for group 3, project 12 give a single entry with the key "3,12".
        if (ACombo.findData(unitKey(group, project)) >= 0)
            continue;
        QString text;
        if (const TZXUnyoGroup* found = groups != nullptr ? groups->FindUnyoGroup(group) : nullptr)
            text = found->UnyoGroupName()->Text();
        text += QStringLiteral(" -> ");
        if (const TZXUnyoProject* found = groups != nullptr ? groups->FindUnyoProject(group, project) : nullptr)
            text += found->UnyoProjectName()->Text();
        ACombo.addItem(text, unitKey(group, project));
    }
    ACombo.setCurrentIndex(ACombo.count() > 0 ? 0 : -1);
}

TUnitChoice SelectedUnit(const QComboBox& ACombo)
{
    TUnitChoice choice;
    const QStringList parts = ACombo.currentData().toString().split(QLatin1Char(','));
    // Without a proper two-part key the choice keeps its -1 values, so IsValid() is false and
    // callers stop there.
    if (ACombo.currentIndex() < 0 || parts.size() != 2)
        return choice;
    choice.UnyoGroupID = parts.at(0).toInt();
    choice.UnyoProjectID = parts.at(1).toInt();
    return choice;
}

bool SelectUnit(QComboBox& ACombo, int AUnyoGroupID, int AUnyoProjectID)
{
    const int index = ACombo.findData(unitKey(AUnyoGroupID, AUnyoProjectID));
    if (index < 0)
        return false;
    const QSignalBlocker blocker(&ACombo);
    ACombo.setCurrentIndex(index);
    return true;
}

const TZXTantoRange* RangeOf(int AUnyoGroupID, int AUnyoProjectID)
{
    const TZXList* ranges = userRanges();
    for (int index = 0; ranges != nullptr && index < ranges->Count(); ++index) {
        const auto* range = static_cast<const TZXTantoRange*>(ranges->Items(index));
        if (ZXNumberOrNone(range->UnyoGroupID()) == AUnyoGroupID && ZXNumberOrNone(range->UnyoProjectID()) == AUnyoProjectID)
            return range;
    }
    return nullptr;
}

bool FillRoles(QComboBox& ACombo, TZXUnyoRoleView& ARoles, int AUnyoGroupID, int AUnyoProjectID)
{
    const QSignalBlocker blocker(&ACombo);
    ARoles.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    ARoles.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    ARoles.LoadFromDB();
    const TZXTantoRange* range = RangeOf(AUnyoGroupID, AUnyoProjectID);
    const QStringList roleIDs = range != nullptr ? range->RoleList()->Strings() : QStringList();
    ACombo.clear();
    // The roles are loaded and the combo is emptied even when the unit lists none; the false
    // answer tells the caller to hide the combo.
    if (roleIDs.isEmpty())
        return false;
    ACombo.addItem(QStringLiteral("すべて"), QString());
    for (int index = 0; index < ARoles.RoleList()->Count(); ++index) {
        const TZXUnyoRole* role = ARoles.Role(index);
        // The unit's role list holds texts, so the numeric ID is turned into decimal text for the
        // comparison, and the same text becomes the code SelectedRole() returns.
        const QString id = QString::number(ZXNumberOrNone(role->RoleID()));
        if (roleIDs.contains(id))
            ACombo.addItem(role->RoleName()->Text(), id);
    }
    ACombo.setCurrentIndex(0);
    return true;
}

QString SelectedRole(const QComboBox& ACombo)
{
    return ACombo.currentIndex() >= 0 ? ACombo.currentData().toString() : QString();
}

bool SelectRole(QComboBox& ACombo, const QString& ARoleCode)
{
    const int index = ACombo.findData(ARoleCode);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(&ACombo);
    ACombo.setCurrentIndex(index);
    return true;
}

} // namespace careschedule
