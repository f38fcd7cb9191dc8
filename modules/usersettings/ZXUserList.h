#pragma once

// The user list, the module's main screen ("システムユーザーを管理します"): the
// installation's users with their login name, person's name and whether their login
// is refused, narrowed by the two filters and ordered as the person last chose; new,
// update and delete open the user editor or delete after the delete check. The user
// groups are kept in a grid that is not shown, each group saved by its own dialog.

#include "framework/forms/ZXBase.h"

#include <memory>
#include <set>
#include <vector>

class QPushButton;
class TZXMultiGrid;
class TZXProgressDialog;
class TZXRadioGroupEditA;
class TZXStringDataGrid;
class TZXTextEdit;
class TZXUser;
class TZXUserCtrl;

class TfrmZXMain1 : public TfrmZXBase {
    Q_OBJECT
public:
    // The filters hold at most this many characters.
    static constexpr int kFilterLength = 20;

    explicit TfrmZXMain1(QWidget* parent = nullptr);
    ~TfrmZXMain1() override;

    TZXTextEdit* edtUserDispName = nullptr;
    TZXTextEdit* edtUserID = nullptr;
    // "表示順": by person's name, login name or staff kana; remembered between runs.
    TZXRadioGroupEditA* rgSort = nullptr;
    TZXStringDataGrid* sdgUserList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnIkkatuSet = nullptr;
    // Not shown: the installation's user groups, each added or renamed in its own
    // dialog, which saves it at once.
    TZXMultiGrid* sdgUserGroupList = nullptr;
    // The progress of the bulk settings, with a cancel button that asks first.
    std::unique_ptr<TZXProgressDialog> dlgProgress;

    // The user ID of a grid row (1 the first data row); 0 for none.
    int UserIDOfRow(int ARow) const;
    // Grid rows shown, without the title row.
    int ShownUserCount() const { return static_cast<int>(FRowUserIDs.size()); }

    void btnNewClick();
    void btnUpdateClick();
    // The editor on a copy of the current row's user, saved as a new user.
    void btnCopyClick();
    void btnDeleteClick();
    // Bulk settings: the template (the current row's user) is edited, then its
    // ranges, menus, header, sudden-change and MyTop settings and its three switches
    // are given to every checked user, all in one transaction: a failing save leaves
    // every user as it was.
    void btnIkkatuSetClick();
    // A click on the check column of a row checks or unchecks its user.
    void ToggleChecked(int ARow);
    bool IsChecked(int AUserID) const { return FChecked.count(AUserID) > 0; }

protected:
    // Esc asks before the list closes: the list is the whole module.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    TZXUserCtrl* Users() const;
    void BuildGroupGrid();
    void RefreshList();
    void ReloadList();
    // The row of the person using the host, when listed; else the first row.
    void SelectHostUsersRow();
    // The editor for the user (0: a new one, started from the module folder's start
    // settings when there are some); with ACopy, for a new user made from the user.
    // Its modal result.
    int ShowEditor(int AUserID, bool ACopy = false);
    // Gives every checked user the template's settings; false when a save failed.
    bool ApplyTemplate(const TZXUser& ATemplate);
    // One user of the bulk run: loaded, given the template's settings and saved.
    static bool ApplyTemplateTo(const TZXUser& ATemplate, int AUserID);

    std::vector<int> FRowUserIDs;
    std::set<int> FChecked;
    std::unique_ptr<TZXUser> FTemplate;
    // A save of the bulk run failed: the run is rolled back.
    bool FBulkError = false;
};
