#include "ZXUserEditor.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/FuncParam.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <class Edit>
Edit* place(QVBoxLayout* layout, Edit* edit, const char* name, const char* caption)
{
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetZXCaption(QString::fromUtf8(caption));
    layout->addWidget(edit);
    return edit;
}

} // namespace

TfrmZXSub1::TfrmZXSub1(QWidget* parent)
    : TfrmZXBase(parent)
{
    setObjectName(QStringLiteral("frmZXSub1"));
    setCaption(QStringLiteral("システムユーザーの登録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});

    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("システムユーザーの基本情報を登録します"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(header);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain, 1);

    auto* userPage = new QWidget;
    userPage->setObjectName(QStringLiteral("tabUser"));
    auto* user = new QVBoxLayout(userPage);
    edtUserName = place(user, new TZXTextEdit, "edtUserName", "ユーザーＩＤ");
    edtPassword = place(user, new TZXTextEdit, "edtPassword", "パスワード");
    edtPasswordCheck = place(user, new TZXTextEdit, "edtPasswordCheck", "パスワード（確認）");
    edtDisplayName = place(user, new TZXTextEdit, "edtDisplayName", "名前");
    edtNickName = place(user, new TZXTextEdit, "edtNickName", "ニックネーム");
    cmbSeibetu = place(user, new TZXComboBoxEditA, "cmbSeibetu", "性別");
    user->addStretch(1);
    pgcMain->addTab(userPage, QStringLiteral("ユーザー情報"));

    auto* adminPage = new QWidget;
    adminPage->setObjectName(QStringLiteral("tabAdmin"));
    auto* admin = new QVBoxLayout(adminPage);
    admin->addWidget(new QLabel(QStringLiteral("■ログイン制御"), adminPage));
    chkAccountUnEnabled = place(admin, new TZXCheckBoxEdit, "chkAccountUnEnabled", "ログインを拒否する");
    admin->addStretch(1);
    pgcMain->addTab(adminPage, QStringLiteral("システム管理者用"));

    layout->addWidget(btnSave);
    layout->addWidget(btnClose);
    resize(520, 460);

    for (TZXTextEdit* required : {edtUserName, edtDisplayName}) {
        required->SetZXMaxLength(kNameBytes);
        required->SetZXAutoChecks(acNull | acMaxLength);
    }
    for (TZXTextEdit* text : {edtPassword, edtPasswordCheck, edtNickName}) {
        text->SetZXMaxLength(kNameBytes);
        text->SetZXAutoChecks(acMaxLength);
    }
    edtPassword->SetZXPasswordChar(true);
    edtPasswordCheck->SetZXPasswordChar(true);
    cmbSeibetu->AddItem(QStringLiteral("1"), QStringLiteral("男"));
    cmbSeibetu->AddItem(QStringLiteral("2"), QStringLiteral("女"));
    cmbSeibetu->ZXIsUnSelect = true;

    ZXFormSet->OnInitialOpen = [this](QObject*) {
        if (IsBulkTemplate()) {
            // The template only collects what is to be set on every chosen user.
            ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveMsg, ftSaveReturn});
            pgcMain->setTabVisible(0, false);
            for (TZXTextEdit* edit : {edtUserName, edtPassword, edtPasswordCheck, edtDisplayName, edtNickName})
                edit->SetZXEnabled(false);
            pgcMain->setCurrentIndex(1);
            btnSave->setText(QStringLiteral("実行"));
            findChild<QLabel*>(QStringLiteral("lblHeader"))->setText(QStringLiteral("システムユーザーの一括設定を行います"));
        }
        ZXOpen();
    };
    ZXFormSet->OnZXOpenBefore = [this](bool&) { BindUser(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { CheckUser(AError, AMessage); };
    ZXFormSet->OnSaveDBBefore = [this](QObject*) {
        if (User() != nullptr && User()->UserID()->IsNull())
            User()->UserID()->SetNumber(NextUserID());
    };
}

TZXUser* TfrmZXSub1::User() const
{
    return zx::zx_cast<TZXUser>(ZXTarget);
}

bool TfrmZXSub1::IsBulkTemplate() const
{
    return ZXShowParam != nullptr && ZXShowParam->ParamValue == kBulkTemplate;
}

void TfrmZXSub1::BindUser()
{
    TZXUser* user = User();
    if (user == nullptr)
        return;
    // The key names the user to edit; a new user has none until it is saved.
    if (ZXShowParam != nullptr && !ZXShowParam->OpenKey()->ZXUserID()->IsNull())
        user->UserID()->SetNumber(ZXShowParam->OpenKey()->ZXUserID()->Number());
    edtUserName->SetZXObject(user->UserName());
    edtPassword->SetZXObject(user->Password());
    edtPasswordCheck->SetZXObject(user->PasswordCheck());
    edtDisplayName->SetZXObject(user->DisplayName());
    edtNickName->SetZXObject(user->NickName());
    cmbSeibetu->SetCodeValue(user->Seibetu());
    chkAccountUnEnabled->SetZXObject(user->AccountUnEnabled());
}

void TfrmZXSub1::CheckUser(bool& AError, QString& AMessage)
{
    if (IsBulkTemplate())
        return;
    if (edtPassword->InnerText() != edtPasswordCheck->InnerText()) {
        AError = true;
        AMessage = QStringLiteral("パスワードが一致していません");
        edtPasswordCheck->ZXSetFocus();
        return;
    }
    const int userID = User() != nullptr && !User()->UserID()->IsNull() ? User()->UserID()->Number() : -1;
    if (LoginNameTaken(edtUserName->InnerText(), userID)) {
        AError = true;
        AMessage = QStringLiteral("ユーザーＩＤ「%1」は既に登録されています").arg(edtUserName->InnerText());
        edtUserName->ZXSetFocus();
    }
}

bool TfrmZXSub1::LoginNameTaken(const QString& ALoginName, int AUserID) const
{
    db::Query query(*gFuncParam->clDatabase);
    query.setSql(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザー名 = :NAME and ユーザーID <> :ID"));
    query.parameter(QStringLiteral("NAME")).setText(ALoginName);
    query.parameter(QStringLiteral("ID")).setInteger(AUserID);
    query.open();
    return !query.eof() && query.field(0).asInteger() > 0;
}

int TfrmZXSub1::NextUserID() const
{
    db::Query query(*gFuncParam->clDatabase);
    query.setSql(QStringLiteral("select max(ユーザーID) from GROUPWARE.SUユーザー"));
    query.open();
    const qint64 highest = query.eof() || query.field(0).isNull() ? 0 : query.field(0).asInteger();
    return static_cast<int>(std::max<qint64>(highest + 1, 100));
}
