#pragma once

// "ユーザー追加": picks one system user as an approver. The target is the host's user
// list (TZXUserCtrl); the grid shows its users by login name and person's name, leaving
// out the approver already chosen (the user ID in the show parameter's ParamStrings),
// users whose login is refused and, while the name filter holds a text, users whose
// person's name does not contain it. "追加" (or a double click on a user) hands the
// selected user back as the first object of ParamObjects2 and ends with the modal
// result 1; without a selected user it refuses with a message.

#include "framework/forms/reports/ZXSub.h"

class QLabel;
class TZXMultiGrid;
class TZXTextEdit;
class TZXUser;
class TZXUserCtrl;

class TfrmUserAdd : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmUserAdd(QWidget* AParent = nullptr);

    QLabel* lblHeader = nullptr;
    TZXTextEdit* edtUserDispName = nullptr;
    TZXMultiGrid* sdgUserList = nullptr;

    // The user of the selected row; none without one.
    TZXUser* SelectedUser() const;

private:
    TZXUserCtrl* Users() const;
    void Initialize();
    bool UserVisible(const TZXUser& AUser) const;
};
