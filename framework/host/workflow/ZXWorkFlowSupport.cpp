/*
 * Reaches the signed-in user and the installation's user list through gFuncParam->clMenu, and lays
 * out enlarged sub dialogs. The lookups by ID build on the two functions that test gFuncParam and
 * clMenu for null, so without a menu callers get null, -1 or an empty text. A post name needs two
 * steps in order: LoadSyokuinKbn fills a master that the caller holds, then SyokuinKbnName looks
 * codes up in it.
 */
#include "framework/host/workflow/ZXWorkFlowSupport.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXSub.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace zxworkflow {

TZXUser* CurrentUser()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return nullptr;
    return gFuncParam->clMenu->User();
}

int CurrentUserID()
{
    const TZXUser* user = CurrentUser();
    // A signed-in user whose ID is still null also gives -1.
    return user != nullptr && !user->UserID()->IsNull() ? user->UserID()->Number() : -1;
}

TZXUserCtrl* HostUsers()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return nullptr;
    try {
        return gFuncParam->clMenu->UserCtrl();
    } catch (const std::exception&) {
        // The host could not load its users: the dialogs show no names then.
        return nullptr;
    }
}

TZXUser* HostUser(int AUserID)
{
    TZXUserCtrl* users = HostUsers();
    return users != nullptr ? users->GetUser(AUserID) : nullptr;
}

QString HostUserDisplayName(int AUserID)
{
    const TZXUser* user = HostUser(AUserID);
    return user != nullptr ? user->DisplayName()->Text() : QString();
}

void LoadSyokuinKbn(TZBKakusyuMeisyoM& AMaster)
{
    // SyokuinKbnName searches under this same kind, so both must stay on the one constant.
    AMaster._CKubun->SetText(QString::fromUtf16(kSyokuinKbn));
    AMaster.LoadFromDB();
}

QString SyokuinKbnName(const TZBKakusyuMeisyoM& AMaster, const QString& ACode)
{
    const TZBKakusyuMeisyo* entry = AMaster.FindByCode(QString::fromUtf16(kSyokuinKbn), ACode, QString());
    return entry != nullptr ? entry->Name()->Text() : QString();
}

void ShowRecordButtons(TZXMultiGrid& AGrid, bool AShow)
{
    AGrid.SetZXMultiButtons(AShow ? TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown} : TZXMultiButtons{});
}

QVBoxLayout* ArrangeSubDialog(TfrmZXSub& ADialog, int AWidth, int AHeight)
{
    constexpr int margin = 8;
    constexpr int buttonPanel = 50;
    ADialog.resize(AWidth, AHeight);
    const int inner = AWidth - 2 * margin;
    ADialog.shpInput->setGeometry(margin, margin, inner, AHeight - buttonPanel - 3 * margin);
    // For a dialog of 420 by 480 the input panel covers y 8 to 414 and the button panel y 425 to
    // 475; close starts at x 324 and save at x 236, with 8 between them.
    const int buttonTop = AHeight - buttonPanel - margin / 2 - 1;
    ADialog.shpButtons->setGeometry(margin, buttonTop, inner, buttonPanel);
    ADialog.btnClose->setGeometry(AWidth - margin - 88, buttonTop + 10, 80, 30);
    ADialog.btnSave->setGeometry(AWidth - margin - 176, buttonTop + 10, 80, 30);
    auto* layout = new QVBoxLayout(ADialog.shpInput);
    layout->setContentsMargins(20, 16, 20, 16);
    return layout;
}

} // namespace zxworkflow
