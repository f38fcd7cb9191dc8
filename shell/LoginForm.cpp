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
    if (result.outcome != LoginOutcome::Accepted) {
        ui::messageService().warning(kCaption, refusalText(result.outcome));
        edtPassword->setFocus();
        return;
    }
    FUserID = result.userID;
    setModalResult(ui::mrOk);
}

} // namespace host
