#pragma once

// The host's log-in screen: login name and password, checked against the users'
// table before anything else runs. A wrong pair and a refused user are told so and
// the screen stays open for another try; the accepted user's ID is the result.
// The first log-in of a new installation (see LoginOutcome::PasswordToSet) is
// accepted with PasswordToSet() true: the caller opens TfrmSetPassword at once.

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
}

namespace host {

class TfrmLogin : public ui::Form {
    Q_OBJECT
public:
    // ADatabaseName: which database the log-in is for, shown on the screen.
    TfrmLogin(db::Database& ADatabase, const QString& ADatabaseName, QWidget* AParent = nullptr);

    // The user who logged in; 0 before an accepted log-in.
    int UserID() const { return FUserID; }
    // True when the user who logged in must set a password before anything opens.
    bool PasswordToSet() const { return FPasswordToSet; }

    QLineEdit* edtUserName = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnLoginClick();

private:
    db::Database& FDatabase;
    int FUserID = 0;
    bool FPasswordToSet = false;
};

// The screen that sets a user's password: the new password twice. Saves it (as its
// hash) and closes with mrOk; an empty password or two that differ are told so and
// the screen stays open; ｷｬﾝｾﾙ closes it with nothing saved.
class TfrmSetPassword : public ui::Form {
    Q_OBJECT
public:
    TfrmSetPassword(db::Database& ADatabase, int AUserID, QWidget* AParent = nullptr);

    QLineEdit* edtNewPassword = nullptr;
    QLineEdit* edtNewPasswordCheck = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnSaveClick();

private:
    db::Database& FDatabase;
    int FUserID;
};

} // namespace host
