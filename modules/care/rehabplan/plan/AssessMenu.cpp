/*
 * Turns the ID part of a menu text into a number field.
 */
#include "modules/care/rehabplan/plan/AssessMenu.h"

namespace assessmenu {

void setID(TZXNumber& AID, const QString& AText)
{
    const QString trimmed = AText.trimmed();
    if (trimmed.isEmpty()) {
        AID.Clear();
        return;
    }
    bool ok = false;
    const int id = trimmed.toInt(&ok);
    // Digits beyond the range of int also fail to parse and give 0.
    AID.SetNumber(ok ? id : 0);
}

} // namespace assessmenu
