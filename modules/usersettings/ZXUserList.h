#pragma once

// The user list, the module's main screen ("システムユーザーを管理します"): the
// installation's users with their login name, person's name and whether their login
// is refused, narrowed by the two filters; new, update and delete open the user
// editor or delete after the delete check.

#include "framework/forms/ZXBase.h"

#include <vector>

class QPushButton;
class TZXStringDataGrid;
class TZXTextEdit;
class TZXUserCtrl;

class TfrmZXMain1 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXMain1(QWidget* parent = nullptr);

    TZXTextEdit* edtUserDispName = nullptr;
    TZXTextEdit* edtUserID = nullptr;
    TZXStringDataGrid* sdgUserList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnDelete = nullptr;

    // The user ID of a grid row (1 the first data row); 0 for none.
    int UserIDOfRow(int ARow) const;
    // Grid rows shown, without the title row.
    int ShownUserCount() const { return static_cast<int>(FRowUserIDs.size()); }

    void btnNewClick();
    void btnUpdateClick();
    void btnDeleteClick();

private:
    TZXUserCtrl* Users() const;
    void RefreshList();
    void ReloadList();
    // The editor for the user (0: a new one); its modal result.
    int ShowEditor(int AUserID);

    std::vector<int> FRowUserIDs;
};
