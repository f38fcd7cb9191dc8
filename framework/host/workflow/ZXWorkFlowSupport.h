#pragma once

// What the three circulation settings dialogs share: the signed-in user and the
// host's user list, the staff category's post name, and the arrangement of a sub
// dialog that is larger than the standard one.

#include <QString>

class QVBoxLayout;
class TZBKakusyuMeisyoM;
class TZXUser;
class TZXMultiGrid;
class TZXUserCtrl;
class TfrmZXSub;

namespace zxworkflow {

// The code-name kind whose names are the post names of the staff categories.
inline constexpr char16_t kSyokuinKbn[] = u"職員区分";

// The signed-in user; none without a host menu object.
TZXUser* CurrentUser();
// Its user ID; -1 without a signed-in user.
int CurrentUserID();
// The host's list of the installation's users; none without a host menu object or
// when the host could not load it.
TZXUserCtrl* HostUsers();
// The host's user with the ID; none when there is none.
TZXUser* HostUser(int AUserID);
// That user's person's name; empty when there is no such user.
QString HostUserDisplayName(int AUserID);

// A code-name master of the staff categories, loaded.
void LoadSyokuinKbn(TZBKakusyuMeisyoM& AMaster);
// The post name of a staff category in the master; empty when it has none.
QString SyokuinKbnName(const TZBKakusyuMeisyoM& AMaster, const QString& ACode);

// Shows all six record buttons of the grid, or none. The grid's button set cannot
// tell the new button from an empty set, so each button is shown or hidden here too.
void ShowRecordButtons(TZXMultiGrid& AGrid, bool AShow);

// Gives the sub dialog the size, stretches its input and button panels with it,
// keeps its save and close buttons at the right of the button panel, and answers a
// layout that fills the input panel.
QVBoxLayout* ArrangeSubDialog(TfrmZXSub& ADialog, int AWidth, int AHeight);

} // namespace zxworkflow
