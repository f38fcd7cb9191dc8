#pragma once

// The host's log-in screen: login name and password, checked against the users'
// table before anything else runs. A wrong pair and a refused user are told so and
// the screen stays open for another try; the accepted user's ID is the result.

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

    QLineEdit* edtUserName = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnLoginClick();

private:
    db::Database& FDatabase;
    int FUserID = 0;
};

} // namespace host
