/*
 * Builds the user choice in the constructor and leaves the work to callbacks. Initialisation links
 * the target's user list to the grid, which asks UserVisible about its rows and fills the cells
 * from the TZXUser behind them. Typing in the name filter reloads the grid, so UserVisible runs
 * again with the new text. The save check and the hand-back both read the choice through
 * SelectedUser, so the grid's selection is the one place where it is kept.
 */
#include "framework/host/workflow/ZXWorkFlowUserAdd.h"

#include "framework/host/workflow/ZXWorkFlowSupport.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUserAdd::TfrmUserAdd(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmUserAdd"));
    setCaption(QStringLiteral("ユーザー追加"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});

    QVBoxLayout* layout = zxworkflow::ArrangeSubDialog(*this, 420, 480);
    lblHeader = new QLabel(QStringLiteral("ユーザーを追加します"), shpInput);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(lblHeader);
    edtUserDispName = new TZXTextEdit(shpInput);
    edtUserDispName->setObjectName(QStringLiteral("edtUserDispName"));
    edtUserDispName->SetZXCaption(QStringLiteral("ユーザー名"));
    layout->addWidget(edtUserDispName);
    sdgUserList = new TZXMultiGrid(shpInput);
    sdgUserList->setObjectName(QStringLiteral("sdgUserList"));
    zxworkflow::ShowRecordButtons(*sdgUserList, false);
    sdgUserList->SetZXColCount(2);
    layout->addWidget(sdgUserList, 1);
    btnSave->setText(QStringLiteral("追加"));
    btnClose->setText(QStringLiteral("ｷｬﾝｾﾙ"));

    sdgUserList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        ASet.Title = ACol == 0 ? QStringLiteral("ユーザーＩＤ") : QStringLiteral("ユーザー名");
        ASet.Width = ACol == 0 ? 100 : 140;
    };
    sdgUserList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& ACellText, bool&) {
        const auto* user = zx::zx_cast<TZXUser>(AObject);
        // A row without a TZXUser keeps the text it came with.
        if (user != nullptr)
            ACellText = ACol == 0 ? user->UserName()->Text() : user->DisplayName()->Text();
    };
    sdgUserList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* user = zx::zx_cast<TZXUser>(AObject);
        AVisible = user != nullptr && UserVisible(*user);
    };
    sdgUserList->OnZXCellDblClick = [this](int, int ARow, TObject*, bool&) {
        // Row 0 holds the titles, so a double click there does nothing; on a user row it goes
        // through the button and so through the same check.
        if (ARow >= 1)
            btnSave->click();
    };
    // The filter is no value of the target: each change shows the users anew.
    edtUserDispName->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { sdgUserList->ZXLoadFromClass(); };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { Initialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        if (SelectedUser() != nullptr)
            return;
        AError = true;
        AMessage = QStringLiteral("ユーザーを選択してください");
    };
    ZXFormSet->OnSaveClassBefore = [this](QObject*) {
        // The object pushed is the one in the target's list, not a copy, so it lives as long as
        // that list keeps it.
        if (ZXShowParam != nullptr)
            ZXShowParam->ParamObjects2.push_back(SelectedUser());
    };
}

TZXUserCtrl* TfrmUserAdd::Users() const
{
    return zx::zx_cast<TZXUserCtrl>(ZXTarget);
}

TZXUser* TfrmUserAdd::SelectedUser() const
{
    return zx::zx_cast<TZXUser>(sdgUserList->GetZXSelClass());
}

void TfrmUserAdd::Initialize()
{
    // A target of another class leaves the grid unlinked.
    if (TZXUserCtrl* users = Users())
        sdgUserList->LinkList(users->UserList());
}

bool TfrmUserAdd::UserVisible(const TZXUser& AUser) const
{
    // IDs are compared as text, so ParamStrings must hold them as GetNumberText writes them.
    if (ZXShowParam != nullptr && ZXShowParam->ParamStrings.contains(AUser.UserID()->GetNumberText()))
        return false;
    if (AUser.AccountUnEnabled()->Value())
        return false;
    const QString filter = edtUserDispName->InnerText();
    // The match is case-sensitive and may fall anywhere in the name: 田 keeps 田中 一郎 and 山田 太郎 but
    // drops 佐藤 花子.
    return filter.isEmpty() || AUser.DisplayName()->Text().contains(filter);
}
