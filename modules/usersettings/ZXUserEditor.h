#pragma once

#include <QStringList>

// The user editor ("システムユーザーの登録"). The show parameter's value chooses the
// purpose: the administrator editing a user (kEditUser), a user editing their own
// settings (kOwnSettings, the open key naming the user), or the template of the bulk
// settings (kBulkTemplate), which only returns its data.
//
// Its pages: the user's identity (with the staff member the user is and the access
// group) and preferences; the responsibility ranges; the menus
// (business menus under categories, header items, the MyTop page and the sudden-change
// item); the confirmation stamp; the groups the user belongs to (not shown); and the
// administrator's switches. Every grid, tree and dialog edits the user object, which
// the save writes at once.
//
// A save is refused, with a message and nothing written, when a required field is
// empty, a text does not fit its column (counted in Shift-JIS bytes), the password and
// its confirmation differ or another user already has the login name. A user without
// an ID is numbered from 100 when it is saved.

#include "framework/forms/ZXBase.h"

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class TLabelEx;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXMultiGrid;
class TZXChangeStatusCtrl;
class TZXMultiTree;
class TZXSecurityCtrl;
class TZXSyokuinSel;
class TZXTantoRange;
class TZXTextEdit;
class TZXUser;
class TZXUserCtrl;
class TZXUserMenuCategory;

namespace usersettings {
class Registries;
}

class TfrmZXSub1 : public TfrmZXBase {
    Q_OBJECT
public:
    // The login name and the person's name hold at most this many bytes.
    static constexpr int kNameBytes = 40;
    static constexpr int kEditUser = 0;
    static constexpr int kOwnSettings = 1;
    static constexpr int kBulkTemplate = 2;
    // The bulk template's header names the users the run will change (their names,
    // as the list shows them), set by the list before the template is shown.
    QStringList BulkTargetNames;
    // The system administrator.
    static constexpr int kAdministratorID = 10;
    // The stamp picture's box.
    static constexpr int kStampWidth = 99;
    static constexpr int kStampHeight = 100;
    // The room of the chosen staff member's name.
    static constexpr int kStaffNameWidth = 170;

    // The pages, in their order.
    enum Page { pgUser, pgRange, pgMenu, pgStamp, pgGroup, pgAdmin };

    explicit TfrmZXSub1(QWidget* parent = nullptr);
    ~TfrmZXSub1() override;

    QTabWidget* pgcMain = nullptr;
    // In the header: whether the user is new, only viewed or changed.
    TZXChangeStatusCtrl* pnlChangeStatus = nullptr;
    // "ユーザー情報"
    TZXTextEdit* edtUserName = nullptr;
    TZXTextEdit* edtPassword = nullptr;
    TZXTextEdit* edtPasswordCheck = nullptr;
    // "職員": the staff member the user is; choosing one gives the user its name and sex.
    TZXSyokuinSel* selSyokuin = nullptr;
    QLabel* lblSyokuin = nullptr;
    TZXTextEdit* edtDisplayName = nullptr;
    TZXTextEdit* edtNickName = nullptr;
    TZXComboBoxEditA* cmbSeibetu = nullptr;
    TZXComboBoxEditA* cmbIconID = nullptr;
    // "アクセスグループ": the installation's access groups; a user without one starts
    // in the installation's default group.
    TZXComboBoxEdit* cboAccessGroup = nullptr;
    TZXComboBoxEditA* cmbSeibetuDispKbn = nullptr;
    TZXComboBoxEditA* cmbColorMode = nullptr;
    TZXComboBoxEditA* cmbPrintDouiGengo = nullptr;
    // "担当範囲"
    TZXMultiGrid* sdgTantoRangeList = nullptr;
    // "メニューに関すること"
    QTabWidget* pgcMenu = nullptr;
    TZXComboBoxEdit* cboMenuCategory = nullptr;
    TZXMultiTree* trvUserMenu = nullptr;
    TZXMultiGrid* sdgHeaderMenu = nullptr;
    TZXComboBoxEditA* cmbMyTopColCnt = nullptr;
    TZXMultiGrid* sdgMyTopMenuItemList = nullptr;
    QLabel* lblSuddenChange = nullptr;
    QPushButton* btnSuddenChangeSel = nullptr;
    QPushButton* btnSuddenChangeClear = nullptr;
    // "確認印"
    QLabel* imgStamp = nullptr;
    QMenu* pmnStamp = nullptr;
    // "所属するグループ"
    TZXMultiGrid* sdgUserGroupList = nullptr;
    // "システム管理者用"
    TZXCheckBoxEdit* chkTantoHaniTabNotVisible = nullptr;
    TZXCheckBoxEdit* chkUserMenuTabNotVisible = nullptr;
    TZXCheckBoxEdit* chkKozaInfoNotVisible = nullptr;
    TZXCheckBoxEdit* chkAccountUnEnabled = nullptr;
    TZXComboBoxEditA* cmbBackUpCtrlKbn = nullptr;
    TLabelEx* lblNyukin = nullptr;
    TZXComboBoxEditA* cmbEnableNyukin = nullptr;
    // Menu-set files. The links of the business menus: "XMLから追加" and "XMLに保存".
    QPushButton* lnkXMLAdd = nullptr;
    QPushButton* lnkXMLSave = nullptr;
    // "XMLに保存（メニュー部分）", for the system administrator.
    QPushButton* btnSaveMenuParts = nullptr;
    // Not shown: "XMLから開く" and "XMLに保存" on their panel, "XMLに保存(Default)",
    // "XMLに保存(システム管理者)" and the second "XMLから開く" (the whole user).
    QWidget* pnlXML = nullptr;
    QPushButton* btnLoadMenuSet = nullptr;
    QPushButton* btnSaveMenuSet = nullptr;
    QPushButton* btnSaveDefault = nullptr;
    QPushButton* btnSaveAdmin = nullptr;
    QPushButton* btnLoadUser = nullptr;

    TZXUser* User() const;

    // A staff member was chosen: the user takes the person's name and sex.
    void selSyokuinChange();

    // The sudden-change item: "選択" picks a task, "クリア" clears it after asking.
    void btnSuddenChangeSelClick();
    void btnSuddenChangeClearClick();
    // The stamp's pop-up menu: "クリア" empties the picture, "参照..." chooses a
    // picture file (a double click on the picture does the same).
    void mniStampClearClick();
    void mniStampRefClick();
    // The chosen picture file becomes the stamp; its folder is remembered.
    void LoadStampFromFile(const QString& AFileName);
    // "XMLから追加": an operation project, then a menu-set file whose menus are added
    // onto it under a category of their own.
    void lnkXMLAddClick();
    // "XMLに保存": the menus with their tasks' keys and the categories.
    void lnkXMLSaveClick();
    // "XMLに保存（メニュー部分）": the menus, header and MyTop items.
    void btnSaveMenuPartsClick();
    void btnLoadMenuSetClick();
    void btnSaveMenuSetClick();
    void btnSaveDefaultClick();
    void btnSaveAdminClick();
    void btnLoadUserClick();
    // The menu category chosen in the category list; none without one.
    TZXUserMenuCategory* SelectedCategory() const;

private:
    int Mode() const;
    bool IsBulkTemplate() const { return Mode() == kBulkTemplate; }
    void BuildUserPage();
    void BuildStaffRow(QVBoxLayout& AUserPage);
    void BuildRangePage();
    void BuildMenuPage();
    void BuildStampPage();
    void BuildGroupPage();
    void BuildAdminPage();
    void ApplyModeBeforeOpen();
    void ApplyModeAfterLoad();
    // The system administrator's own access group and staff link stay as they are.
    void ProtectAdministrator(bool AProtect);
    // Whether the screen shows the access groups (the administrator editing a user).
    bool ShowsAccessGroups() const;
    void BindUser();
    // Links the grids, the tree and the lists of the other pages to the user.
    void BindPages();
    void CheckUser(bool& AError, QString& AMessage);
    // Another user (not this one) with the login name.
    bool LoginNameTaken(const QString& ALoginName, int AUserID) const;
    // One more than the highest user ID, never below 100.
    int NextUserID() const;
    void RefreshSuddenChange();
    // The category editor on a copy of the user's categories: confirmed, the copy is
    // taken over and the menus of the deleted categories go with them.
    void EditCategories();
    void ShowStamp();
    // A new range of a project: the menus of the project's operation type are offered
    // from the module folder's menu-set files.
    void OfferRangeMenus(const TZXTantoRange& ARange);
    QString ModuleFolder() const;
    void BuildFileButtons(QHBoxLayout& AButtons);
    void BuildMenuLinks(QVBoxLayout& AMenuPage);
    // The person using the host is the system administrator.
    static bool HostUserIsAdministrator();
    // The folder of the menu-set files the person last chose (the desktop at first).
    QString MenuSetFolder() const;
    // A menu-set file chosen in a dialog starting in the folder with the proposed name;
    // empty when cancelled. A choice in the remembered folder becomes the next start.
    QString ChooseMenuSetFile(bool ASave, const QString& AFolder, const QString& AName, const QString& ATitle = {});
    // Writes the controls into the user, then the file with the writer; a failing
    // write is reported.
    using Writer = std::function<void(const TZXUser& AUser, const QString& AFileName)>;
    void SaveUserFile(const QString& AFileName, const Writer& AWrite);
    // The selected category's name, empty without one.
    QString SelectedCategoryName() const;
    // The categories, tree, grids and sudden-change label show the user afresh.
    void ReloadMenus();

    std::unique_ptr<usersettings::Registries> FRegistries;
    // Every user and group of the installation, read when the group picker first opens.
    std::unique_ptr<TZXUserCtrl> FUsers;
    // The access groups and the installation's default group.
    std::unique_ptr<TZXSecurityCtrl> FSecurity;
};
