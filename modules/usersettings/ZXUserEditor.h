#pragma once

// The user editor ("システムユーザーの登録"): a user's login name, password with its
// confirmation, person's name, nickname and sex, and the administrator's switch that
// refuses the login. The user is named by the show parameter's key (ZXUserID); none
// makes a new user, numbered from 100 when it is saved. A save is refused, with a
// message and nothing written, when a required field is empty, a text does not fit
// its column (counted in Shift-JIS bytes), the password and its confirmation differ
// or another user already has the login name.

#include "framework/forms/ZXBase.h"

class QTabWidget;
class TZXCheckBoxEdit;
class TZXComboBoxEditA;
class TZXTextEdit;
class TZXUser;

class TfrmZXSub1 : public TfrmZXBase {
    Q_OBJECT
public:
    // The login name and the person's name hold at most this many bytes.
    static constexpr int kNameBytes = 40;
    // The show parameter's value chooses the purpose: the administrator editing a user,
    // or the template of the bulk settings, which only returns its data.
    static constexpr int kEditUser = 0;
    static constexpr int kBulkTemplate = 2;

    explicit TfrmZXSub1(QWidget* parent = nullptr);

    QTabWidget* pgcMain = nullptr;
    TZXTextEdit* edtUserName = nullptr;
    TZXTextEdit* edtPassword = nullptr;
    TZXTextEdit* edtPasswordCheck = nullptr;
    TZXTextEdit* edtDisplayName = nullptr;
    TZXTextEdit* edtNickName = nullptr;
    TZXComboBoxEditA* cmbSeibetu = nullptr;
    TZXCheckBoxEdit* chkAccountUnEnabled = nullptr;

    TZXUser* User() const;

private:
    bool IsBulkTemplate() const;
    void BindUser();
    void CheckUser(bool& AError, QString& AMessage);
    // Another user (not this one) with the login name.
    bool LoginNameTaken(const QString& ALoginName, int AUserID) const;
    // One more than the highest user ID, never below 100.
    int NextUserID() const;
};
