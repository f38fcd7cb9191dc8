/*
 * Lists the system users and opens the editor to create, change or copy one, deletes one, or
 * applies the settings of one template to many. The users are read from the database in the chosen
 * order and then filtered in memory, and the IDs of the rows shown are kept in a vector that runs
 * parallel to the grid. Actions on one user start from the current row, while the bulk run takes
 * the checked users among the rows shown. Check marks are stored by user ID, so they outlast
 * filtering and sorting. After a save, a deletion or a successful bulk run the list is read again,
 * so that it matches the database.
 */
#include "ZXUserList.h"

#include "UserSettingsParts.h"
#include "ZXRangeDialogs.h"
#include "ZXUserEditor.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are the grid's column positions. colCount has to stay last, since it is used as the
// number of columns; a new column also needs an entry in the constructor's table of titles.
enum Column { colCheck, colLogin, colName, colRefused, colCount };

} // namespace

TfrmZXMain1::TfrmZXMain1(QWidget* parent)
    : TfrmZXBase(parent)
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setCaption(QStringLiteral("ユーザー設定"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});

    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("システムユーザーを管理します"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(header);

    auto* filters = new QHBoxLayout;
    edtUserDispName = new TZXTextEdit(this);
    edtUserDispName->setObjectName(QStringLiteral("edtUserDispName"));
    edtUserDispName->SetZXCaption(QStringLiteral("ユーザー名"));
    edtUserDispName->SetZXEditType(ttIMEOn);
    edtUserID = new TZXTextEdit(this);
    edtUserID->setObjectName(QStringLiteral("edtUserID"));
    edtUserID->SetZXCaption(QStringLiteral("ユーザーＩＤ"));
    edtUserID->SetZXEditType(ttIMEOff);
    for (TZXTextEdit* filter : {edtUserDispName, edtUserID}) {
        // A filter counts characters, not the bytes a stored text would take.
        filter->Edit()->setMaxLength(kFilterLength);
        // A filter has no field behind it; RefreshList reads its text straight from the control.
        filter->SetZXObject(nullptr);
        filters->addWidget(filter);
        // Each keystroke filters the users already in memory and does not read the database again.
        connect(filter->Edit(), &QLineEdit::textChanged, this, [this] { RefreshList(); });
    }
    layout->addLayout(filters);

    rgSort = new TZXRadioGroupEditA(this);
    rgSort->setObjectName(QStringLiteral("rgSort"));
    rgSort->SetZXCaption(QStringLiteral("表示順"));
    rgSort->SetZXColumns(3);
    // The codes are the sort order values as text, so the chosen code can be written directly to
    // the user list's SortOrder, to which the group is bound when the form opens.
    rgSort->AddItem(QString::number(usoDisplayName), QStringLiteral("ユーザー名"));
    rgSort->AddItem(QString::number(usoUserName), QStringLiteral("ユーザーＩＤ"));
    rgSort->AddItem(QString::number(usoStaffKana), QStringLiteral("職員フリガナ"));
    rgSort->SetZXDefault(0);
    rgSort->ZXAutoIniSave = true;
    // Another order only reads the list again; the screen has nothing to save.
    rgSort->SetZXFormLinks({});
    rgSort->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // The choice has to be in the user list's SortOrder before the reload, because the
        // database read uses it; the other way round the list would appear in the previous order.
        rgSort->ZXSaveToClass();
        ReloadList();
    };
    layout->addWidget(rgSort);

    auto* buttons = new QHBoxLayout;
    btnNew = new QPushButton(QStringLiteral("新規"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnUpdate = new QPushButton(QStringLiteral("修正"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnCopy = new QPushButton(QStringLiteral("複写"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnDelete = new QPushButton(QStringLiteral("削除"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    for (QPushButton* button : {btnNew, btnUpdate, btnCopy, btnDelete})
        buttons->addWidget(button);
    buttons->addStretch(1);
    btnIkkatuSet = new QPushButton(QStringLiteral("一括設定"), this);
    btnIkkatuSet->setObjectName(QStringLiteral("btnIkkatuSet"));
    buttons->addWidget(btnIkkatuSet);
    layout->addLayout(buttons);

    sdgUserList = new TZXStringDataGrid(this);
    sdgUserList->setObjectName(QStringLiteral("sdgUserList"));
    sdgUserList->SetColCount(colCount);
    sdgUserList->SetRowCount(2);
    // Each title is stored with its column, so the order of the entries in this table does not
    // matter.
    const struct {
        Column column;
        const char* title;
        int width;
    } columns[] = {{colCheck, "選択", 40}, {colLogin, "ユーザーＩＤ", 120}, {colName, "ユーザー名", 140}, {colRefused, "ﾛｸﾞｲﾝ拒否", 100}};
    for (const auto& column : columns) {
        sdgUserList->SetCells(column.column, 0, QString::fromUtf8(column.title));
        sdgUserList->setColumnWidth(column.column, column.width);
    }
    layout->addWidget(sdgUserList, 1);
    layout->addWidget(btnClose);
    // The editor, the bulk run and the deletion write their own changes, so this screen has no use
    // for a save button.
    btnSave->hide();
    resize(460, 560);
    BuildGroupGrid();

    // Created once and used again for each bulk run; ApplyTemplate gives it a run list and a
    // handler and takes both away afterwards.
    dlgProgress = std::make_unique<TZXProgressDialog>();
    dlgProgress->Title = QStringLiteral("システムユーザー一括設定");
    dlgProgress->Width = 700;
    dlgProgress->Height = 190;
    dlgProgress->ZXCancelBtnVisible = true;
    dlgProgress->ZXCancelMsg = true;

    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnIkkatuSet, &QPushButton::clicked, this, [this] { btnIkkatuSetClick(); });
    // A double click in the check column does not open the editor, because clicks there change the
    // check mark.
    connect(sdgUserList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != colCheck)
            btnUpdateClick();
    });
    // The view counts data rows from 0, whereas the grid counts its title as row 0, so a click on
    // the first user arrives as 0 and becomes row 1.
    connect(sdgUserList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == colCheck)
            ToggleChecked(index.row() + 1);
    });
    // Opening runs in three steps. The sort control and the group grid are bound to the user list,
    // the saved order is loaded just before the database is read, and the rows are filled once the
    // users are there.
    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        if (TZXUserCtrl* users = Users()) {
            rgSort->SetCodeValue(users->SortOrder());
            sdgUserGroupList->LinkList(users->GroupList(), [] { return std::make_unique<TfrmZXSub8>(); });
        }
    };
    // The list is read in the order the person chose last time.
    ZXFormSet->OnLoadDBBefore = [this](QObject*) { rgSort->ZXLoadFromClass(); };
    ZXFormSet->OnLoadDBAfter = [this](QObject*) { RefreshList(); };
}

TfrmZXMain1::~TfrmZXMain1() = default;

// The result can be null while the form has no target, which is why the refresh and reload methods
// test it.
TZXUserCtrl* TfrmZXMain1::Users() const
{
    return zx::zx_cast<TZXUserCtrl>(ZXTarget);
}

void TfrmZXMain1::BuildGroupGrid()
{
    // The group grid starts out hidden and is not part of the layout built above; its list is
    // linked when the form opens.
    sdgUserGroupList = new TZXMultiGrid(this);
    sdgUserGroupList->setObjectName(QStringLiteral("sdgUserGroupList"));
    sdgUserGroupList->SetZXVisible(false);
    usersettings::ShowGroupNames(*sdgUserGroupList, 330);
    // The dialog saves a group with its members: the list holds only names, so a
    // group is read whole before it is edited, or its save would drop its members.
    sdgUserGroupList->ZXGridTypes = gtDBLoad;
    sdgUserGroupList->SetZXMultiButtons({mbNew, mbUpd});
}

int TfrmZXMain1::UserIDOfRow(int ARow) const
{
    // Row 0 is the title, so row 1 belongs to entry 0. With three users shown, row 3 gives entry 2
    // and row 4 gives 0. Callers read 0 as "no user".
    return ARow >= 1 && ARow <= ShownUserCount() ? FRowUserIDs.at(static_cast<std::size_t>(ARow - 1)) : 0;
}

void TfrmZXMain1::RefreshList()
{
    // The ID vector and the grid rows are emptied and refilled together; if they fell out of step,
    // an action on a row would reach another user.
    FRowUserIDs.clear();
    sdgUserList->ClearRows();
    // The title keeps the height of a row.
    sdgUserList->SetRowHeights(0, sdgUserList->DefaultRowHeight());
    const TZXUserCtrl* users = Users();
    if (users == nullptr)
        return;
    const QString login = edtUserID->InnerText();
    const QString name = edtUserDispName->InnerText();
    for (int index = 0; index < users->UserList()->Count(); ++index) {
        const auto* user = static_cast<const TZXUser*>(users->UserList()->Items(index));
        // An empty filter lets everyone through, and with both filled a user has to match both.
        // The text may stand anywhere in the name, and upper and lower case are told apart.
        if (!login.isEmpty() && !user->UserName()->Text().contains(login))
            continue;
        if (!name.isEmpty() && !user->DisplayName()->Text().contains(name))
            continue;
        FRowUserIDs.push_back(user->UserID()->Number());
        // The ID was added just before, so the count already includes this user: the first match
        // gives row 1 and makes the grid two rows high, title included.
        const int row = ShownUserCount();
        sdgUserList->SetRowCount(row + 1);
        sdgUserList->SetRowHeights(row, sdgUserList->DefaultRowHeight());
        sdgUserList->SetCells(colCheck, row, IsChecked(user->UserID()->Number()) ? QStringLiteral("✔") : QString());
        sdgUserList->SetCells(colLogin, row, user->UserName()->Text());
        sdgUserList->SetCells(colName, row, user->DisplayName()->Text());
        sdgUserList->SetCells(colRefused, row, user->AccountUnEnabled()->Value() ? QStringLiteral("拒否") : QString());
    }
    // The selection is set anew after each rebuild, so typing in a filter moves it away from the
    // row chosen before.
    SelectHostUsersRow();
}

void TfrmZXMain1::SelectHostUsersRow()
{
    if (FRowUserIDs.empty())
        return;
    // The function parameters and their menu may both be missing; in that case no user counts as
    // the person's own.
    const TZXUser* own = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    const auto listed = own != nullptr && !own->UserID()->IsNull()
                            ? std::find(FRowUserIDs.begin(), FRowUserIDs.end(), own->UserID()->Number())
                            : FRowUserIDs.end();
    // The position in the vector plus one is the grid row, so an ID at position 4 selects row 5.
    // If the person's own user is filtered out or unknown, the first user is selected.
    sdgUserList->SetRow(listed != FRowUserIDs.end() ? static_cast<int>(listed - FRowUserIDs.begin()) + 1 : 1);
}

void TfrmZXMain1::ReloadList()
{
    if (TZXUserCtrl* users = Users())
        users->LoadFromDB();
    // The groups were read afresh with the users.
    sdgUserGroupList->ZXLoadFromClass();
    RefreshList();
}

void TfrmZXMain1::ToggleChecked(int ARow)
{
    const int userID = UserIDOfRow(ARow);
    if (userID == 0)
        return;
    // erase returns how many entries it removed. A result of 0 means that the user was not
    // checked, so the ID is added instead.
    if (!FChecked.erase(userID))
        FChecked.insert(userID);
    sdgUserList->SetCells(colCheck, ARow, IsChecked(userID) ? QStringLiteral("✔") : QString());
}

void TfrmZXMain1::btnIkkatuSetClick()
{
    // Only users still listed count.
    std::vector<int> chosen;
    // A checked user hidden by a filter is left out, though the mark itself stays and counts again
    // once the row is back.
    for (int userID : FRowUserIDs)
        if (IsChecked(userID))
            chosen.push_back(userID);
    if (chosen.empty()) {
        ZXR().MWarning(QStringLiteral("ユーザーを選択してください"));
        return;
    }
    FTemplate = std::make_unique<TZXUser>();
    // The template starts with the settings of the user in the current row, who need not be
    // checked. Without such a row it starts empty.
    if (const int current = UserIDOfRow(sdgUserList->Row()); current != 0) {
        FTemplate->UserID()->SetNumber(current);
        // A template that did not load whole would spread its gaps to every user.
        if (!FTemplate->LoadFromDB())
            return;
    }
    TZXShowParam param;
    param.FuncParam = gFuncParam;
    param.FormClass = &TfrmZXSub1::staticMetaObject;
    param.DataClass = TZXDataClass::Of<TZXUser>();
    param.ParamValue = TfrmZXSub1::kBulkTemplate;
    param.ShowMode = smNoLoad; // the template as loaded here
    const std::unique_ptr<ui::Form> form = ZXModuleRuntime().CreateForm(&TfrmZXSub1::staticMetaObject);
    auto* editor = qobject_cast<TfrmZXSub1*>(form.get());
    if (editor == nullptr)
        return;
    // The editor only borrows the template and the parameters. The form is declared after the
    // parameters and so is destroyed before them.
    editor->ZXTarget = FTemplate.get();
    editor->ZXShowParam = &param;
    // The editor gets only the names; ApplyTemplate works out the users to be changed again from
    // the rows and the marks.
    for (int userID : chosen)
        if (const TZXUser* listed = Users()->GetUser(userID))
            editor->BulkTargetNames << listed->DisplayName()->Text();
    if (editor->showModal() != ui::mrOk)
        return;
    // A run that failed changed nothing; one that succeeded shows its result once
    // the click has been handled.
    if (ApplyTemplate(*FTemplate))
        QMetaObject::invokeMethod(this, [this] { ReloadList(); }, Qt::QueuedConnection);
}

bool TfrmZXMain1::ApplyTemplate(const TZXUser& ATemplate)
{
    // The checked users still listed, in the list's order.
    TZXRunList chosen;
    for (int userID : FRowUserIDs)
        if (IsChecked(userID))
            if (TZXUser* listed = Users()->GetUser(userID))
                chosen.append(listed);
    // All users share one transaction. If the second of three fails, the changes already written
    // for the first are undone as well.
    db::Database& database = *gFuncParam->clDatabase;
    database.startTransaction();
    // Whatever ends the run early leaves no half-applied settings behind.
    struct Run {
        db::Database& database;
        TZXProgressDialog& progress;
        ~Run()
        {
            // The handler holds a reference to the template, so it must not stay in the dialog
            // after this method. After a commit no transaction is open and the rollback below is
            // skipped.
            progress.OnZXRunning = nullptr;
            if (database.inTransaction())
                database.rollback();
        }
    } run{database, *dlgProgress};
    FBulkError = false;
    dlgProgress->SetRunList(&chosen);
    dlgProgress->OnZXRunning = [this, &ATemplate](TZXProgressBar&, int, const TZXRunList*, TZXObject*,
                                                  TZXObject* AObject, int, const TZXRunList*&, QLabel*& AMessage,
                                                  TZXRunningStatus& AStatus) {
        const auto* listed = static_cast<const TZXUser*>(AObject);
        AMessage->setText(listed->DisplayName()->Text() + QStringLiteral("さんを処理しています"));
        // A failure stops the run and is remembered in FBulkError, because the dialog's handler
        // cannot return a result itself.
        if (!ApplyTemplateTo(ATemplate, listed->UserID()->Number())) {
            FBulkError = true;
            AStatus = rsStop;
        }
    };
    dlgProgress->Execute();
    // The run list is a local variable, so the dialog has to let go of its address before the
    // method returns.
    dlgProgress->SetRunList(nullptr);
    if (FBulkError)
        return false;
    // A cancelled run keeps the users it had finished, each of them whole.
    database.commit();
    return true;
}

bool TfrmZXMain1::ApplyTemplateTo(const TZXUser& ATemplate, int AUserID)
{
    TZXUser user;
    user.UserID()->SetNumber(AUserID);
    // The user is read whole first and only the settings below are replaced. Name, password, stamp
    // and groups are not among them and therefore keep their values when the user is saved.
    if (!user.LoadFromDB())
        return false;
    user.TantoRangeList()->AssignList(ATemplate.TantoRangeList());
    user.MenuList()->AssignList(ATemplate.MenuList());
    user.HeaderMenuItemList()->AssignList(ATemplate.HeaderMenuItemList());
    user.SuddenChangeMenuItem()->Assign(ATemplate.SuddenChangeMenuItem());
    user.UserMenuCategoryCtrl()->Assign(ATemplate.UserMenuCategoryCtrl());
    // Has to follow the Assign above, so that the categories carry this user's ID and not the
    // template's.
    user.UserMenuCategoryCtrl()->CUserID()->Assign(user.UserID());
    user.MyTopColCnt()->Assign(ATemplate.MyTopColCnt());
    user.MyTopMenuItemList()->AssignList(ATemplate.MyTopMenuItemList());
    user.TantoHaniTabNotVisible()->Assign(ATemplate.TantoHaniTabNotVisible());
    user.UserMenuTabNotVisible()->Assign(ATemplate.UserMenuTabNotVisible());
    user.AccountUnEnabled()->Assign(ATemplate.AccountUnEnabled());
    return user.SaveToDB();
}

// Covers three cases: a copy of the given user, a change of an existing one, and, with an ID of 0,
// a new one. A new user takes its first settings from SUDefault.zsu if that file exists.
int TfrmZXMain1::ShowEditor(int AUserID, bool ACopy)
{
    TZXShowParam param;
    param.FuncParam = gFuncParam;
    param.FormClass = &TfrmZXSub1::staticMetaObject;
    param.DataClass = TZXDataClass::Of<TZXUser>();
    TZXUser user;
    const QString startSettings = QDir(usersettings::ModuleFolder()).filePath(QStringLiteral("SUDefault.zsu"));
    if (ACopy) {
        // The copy is a user of its own: a new ID and, at its save, a new GUID; it
        // takes the settings, never the other user's login name, password or stamp.
        user.UserID()->SetNumber(AUserID);
        if (!user.LoadFromDB())
            return ui::mrCancel;
        // The ID is needed for the load and may be cleared only after it. From here on the object
        // stands for a user that has no record yet.
        user.UserID()->Clear();
        user.ClearIdentityForCopy();
        param.ShowMode = smNoLoad;
    } else if (AUserID > 0) {
        // Only the key is handed over and the show mode is left alone. The other two branches fill
        // the object here and set smNoLoad, so that the editor does not read over it.
        param.OpenKey()->ZXUserID()->SetNumber(AUserID);
    } else if (QFileInfo::exists(startSettings)) {
        // The start settings are laid over what the load leaves in the object, so the file has to
        // come second.
        if (!user.LoadFromDB())
            return ui::mrCancel;
        const usersettings::Registries registries;
        user.LoadTopSettingsFromFile(startSettings, *registries.HostOrOwnGroups());
        param.ShowMode = smNoLoad;
    }
    // The editor's header tells a user still to be entered from one being changed.
    if (ACopy || AUserID <= 0)
        user.SetDataStatus(dsNewData);
    const std::unique_ptr<ui::Form> form = ZXModuleRuntime().CreateForm(&TfrmZXSub1::staticMetaObject);
    auto* editor = qobject_cast<TfrmZXSub1*>(form.get());
    if (editor == nullptr)
        return ui::mrCancel;
    // The editor works directly on the local user, which is declared before the form and so
    // outlives it. That is also why the saved values can be read below.
    editor->ZXTarget = &user;
    editor->ZXShowParam = &param;
    const int result = editor->showModal();
    // Whether a save took place decides on the reload, not the dialog's result, so the list is
    // also refreshed when the editor was saved and then closed in some other way.
    if (editor->ZXIsSaveExec) {
        ReloadList();
        // A copy never takes the other user's password: until it gets one of its own it
        // cannot log in, and whoever made it is told so.
        if (ACopy && user.StoredPassword()->Text().isEmpty())
            ZXR().MInformation(QStringLiteral("ユーザーＩＤ「%1」にはパスワードが設定されていません。\n"
                                              "パスワードを設定するまで、このユーザーはログインできません。")
                                   .arg(user.UserName()->Text()));
    }
    return result;
}

bool TfrmZXMain1::doKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Escape is used up whichever way the question is answered, so the base form does not act on
    // it too. With a modifier held down, the key goes to the base form like any other.
    if (key == Qt::Key_Escape && shift == Qt::NoModifier) {
        if (ZXR().MQuestion(QStringLiteral("ユーザー設定を終了しますか？")))
            btnCloseClick();
        return true;
    }
    return TfrmZXBase::doKeyDown(key, shift);
}

void TfrmZXMain1::btnNewClick()
{
    ShowEditor(0);
}

void TfrmZXMain1::btnUpdateClick()
{
    const int userID = UserIDOfRow(sdgUserList->Row());
    if (userID != 0)
        ShowEditor(userID);
}

void TfrmZXMain1::btnCopyClick()
{
    const int userID = UserIDOfRow(sdgUserList->Row());
    if (userID != 0)
        ShowEditor(userID, true);
}

void TfrmZXMain1::btnDeleteClick()
{
    const int userID = UserIDOfRow(sdgUserList->Row());
    if (userID == 0)
        return;
    TZXUser user;
    user.UserID()->SetNumber(userID);
    // The check runs before the confirmation, so the person is not asked about a user who cannot
    // be deleted.
    if (!user.DeleteCheck() || !ZXR().MDelCheck())
        return;
    db::Database& database = *gFuncParam->clDatabase;
    // The transaction starts only after the question has been answered, so it is not held open
    // while the person decides.
    database.startTransaction();
    if (user.DeleteRecord())
        database.commit();
    else
        database.rollback();
    // The list is read again even after a rollback, so it shows what the database really holds.
    ReloadList();
}
