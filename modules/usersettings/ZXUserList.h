#pragma once

// The user list, the module's main screen ("システムユーザーを管理します"): the
// installation's users with their login name, person's name and whether their login
// is refused, narrowed by the two filters; new, update and delete open the user
// editor or delete after the delete check.

#include "framework/forms/ZXBase.h"

#include <memory>
#include <set>
#include <vector>

class QPushButton;
class TZXStringDataGrid;
class TZXTextEdit;
class TZXUser;
class TZXUserCtrl;

class TfrmZXMain1 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXMain1(QWidget* parent = nullptr);
    ~TfrmZXMain1() override;

    TZXTextEdit* edtUserDispName = nullptr;
    TZXTextEdit* edtUserID = nullptr;
    TZXStringDataGrid* sdgUserList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnIkkatuSet = nullptr;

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

private:
    TZXUserCtrl* Users() const;
    void RefreshList();
    void ReloadList();
    // The editor for the user (0: a new one, started from the module folder's start
    // settings when there are some); with ACopy, for a new user made from the user.
    // Its modal result.
    int ShowEditor(int AUserID, bool ACopy = false);
    // Gives every checked user the template's settings; false when a save failed.
    bool ApplyTemplate(const TZXUser& ATemplate);

    std::vector<int> FRowUserIDs;
    std::set<int> FChecked;
    std::unique_ptr<TZXUser> FTemplate;
};
