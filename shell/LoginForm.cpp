#include "shell/LoginForm.h"

#include "shell/Login.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace host {

namespace {

const QString kCaption = QStringLiteral("ログイン");
const QString kPasswordCaption = QStringLiteral("パスワード設定");

} // namespace

TfrmLogin::TfrmLogin(db::Database& ADatabase, const QString& ADatabaseName, QWidget* AParent)
    : ui::Form(AParent)
    , FDatabase(ADatabase)
{
    setObjectName(QStringLiteral("frmLogin"));
    setCaption(QStringLiteral("Tessivane - ログイン"));

    auto* heading = new QLabel(QStringLiteral("ユーザーIDとパスワードを入力してください"), this);
    edtUserName = new QLineEdit(this);
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    auto* database = new QLabel(ADatabaseName, this);
    database->setObjectName(QStringLiteral("lblDatabase"));
    database->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignLeft);
    fields->addRow(QStringLiteral("ユーザーID"), edtUserName);
    fields->addRow(QStringLiteral("パスワード"), edtPassword);
    fields->addRow(QStringLiteral("データベース"), database);

    auto* buttons = new QDialogButtonBox(this);
    btnLogin = buttons->addButton(QStringLiteral("ログイン"), QDialogButtonBox::AcceptRole);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    connect(btnLogin, &QPushButton::clicked, this, [this] { btnLoginClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    connect(edtUserName, &QLineEdit::returnPressed, this, [this] { edtPassword->setFocus(); });
    connect(edtPassword, &QLineEdit::returnPressed, this, [this] { btnLoginClick(); });
    setActiveControl(edtUserName);
}

void TfrmLogin::btnLoginClick()
{
    LoginResult result;
    try {
        result = checkLogin(FDatabase, edtUserName->text().trimmed(), edtPassword->text());
    } catch (const db::DatabaseError& error) {
        ui::messageService().error(kCaption, QStringLiteral("ログインを確認できません。\n")
                                                 + QString::fromUtf8(error.what()));
        return;
    }
    // The password typed is not kept once it was checked.
    edtPassword->clear();
    if (result.outcome != LoginOutcome::Accepted && result.outcome != LoginOutcome::PasswordToSet) {
        ui::messageService().warning(kCaption, refusalText(result.outcome));
        edtPassword->setFocus();
        return;
    }
    FUserID = result.userID;
    FPasswordToSet = result.outcome == LoginOutcome::PasswordToSet;
    setModalResult(ui::mrOk);
}

TfrmSetPassword::TfrmSetPassword(db::Database& ADatabase, int AUserID, QWidget* AParent)
    : ui::Form(AParent)
    , FDatabase(ADatabase)
    , FUserID(AUserID)
{
    setObjectName(QStringLiteral("frmSetPassword"));
    setCaption(QStringLiteral("Tessivane - パスワード設定"));

    auto* heading = new QLabel(QStringLiteral("パスワードが設定されていません。\n"
                                              "新しいパスワードを設定してください。"),
                               this);
    edtNewPassword = new QLineEdit(this);
    edtNewPassword->setObjectName(QStringLiteral("edtNewPassword"));
    edtNewPassword->setEchoMode(QLineEdit::Password);
    edtNewPasswordCheck = new QLineEdit(this);
    edtNewPasswordCheck->setObjectName(QStringLiteral("edtNewPasswordCheck"));
    edtNewPasswordCheck->setEchoMode(QLineEdit::Password);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignLeft);
    fields->addRow(QStringLiteral("パスワード"), edtNewPassword);
    fields->addRow(QStringLiteral("パスワード（確認）"), edtNewPasswordCheck);

    auto* buttons = new QDialogButtonBox(this);
    btnSave = buttons->addButton(QStringLiteral("設定"), QDialogButtonBox::AcceptRole);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    connect(edtNewPassword, &QLineEdit::returnPressed, this, [this] { edtNewPasswordCheck->setFocus(); });
    connect(edtNewPasswordCheck, &QLineEdit::returnPressed, this, [this] { btnSaveClick(); });
    setActiveControl(edtNewPassword);
}

void TfrmSetPassword::btnSaveClick()
{
    const QString password = edtNewPassword->text();
    const QString check = edtNewPasswordCheck->text();
    // What was typed is not kept on the screen once it was used.
    edtNewPassword->clear();
    edtNewPasswordCheck->clear();
    edtNewPassword->setFocus();
    if (password.isEmpty()) {
        ui::messageService().warning(kPasswordCaption, QStringLiteral("パスワードを入力してください。"));
        return;
    }
    if (password != check) {
        ui::messageService().warning(kPasswordCaption, QStringLiteral("パスワードが一致していません。"));
        return;
    }
    try {
        setPassword(FDatabase, FUserID, password);
    } catch (const db::DatabaseError& error) {
        ui::messageService().error(kPasswordCaption, QStringLiteral("パスワードを保存できません。\n")
                                                         + QString::fromUtf8(error.what()));
        return;
    }
    setModalResult(ui::mrOk);
}

} // namespace host
