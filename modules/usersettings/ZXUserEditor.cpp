/*
 * Builds the user form in code, ties its controls to the fields of one TZXUser and decides by mode
 * which pages and controls can be seen or changed. The constructor creates every control first and
 * then hangs the later work on ZXFormSet: the initial open applies the mode and calls ZXOpen, and
 * further hooks bind the user, fill in a default access group and settle the pages that depend on
 * loaded data. ApplyModeBeforeOpen has to come before BindUser, because it creates the FSecurity
 * whose group list the binding hands to the access group box. On a save, CheckUser can refuse the
 * input, and a user still without an ID is numbered just before the write.
 */
#include "ZXUserEditor.h"

#include "LabelEx.h"
#include "UserSettingsParts.h"

#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Hands back the pointer in its own type, so one statement can create an edit, name it, lay it out
// and store it in its member. The edit needs no parent beforehand, since the layout gives it the
// page as parent. Object names are read as Latin-1 but captions as UTF-8, because the captions are
// Japanese.
template <class Edit>
Edit* place(QVBoxLayout* layout, Edit* edit, const char* name, const char* caption)
{
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetZXCaption(QString::fromUtf8(caption));
    layout->addWidget(edit);
    return edit;
}

struct Code {
    const char* code;
    const char* name;
};

// N is deduced from the braced list at the call, so no count or end marker has to be kept in step
// with the entries. Entries are appended in list order and those already in the box stay.
template <std::size_t N>
void addCodes(TZXComboBoxEditA* ACombo, const Code (&ACodes)[N])
{
    for (const Code& entry : ACodes)
        ACombo->AddItem(QString::fromUtf8(entry.code), QString::fromUtf8(entry.name));
}

QLabel* heading(QVBoxLayout* layout, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    layout->addWidget(label);
    return label;
}

} // namespace

TfrmZXSub1::TfrmZXSub1(QWidget* parent)
    : TfrmZXBase(parent)
    , FRegistries(std::make_unique<usersettings::Registries>())
{
    setObjectName(QStringLiteral("frmZXSub1"));
    setCaption(QStringLiteral("システムユーザーの登録"));
    // The bulk template replaces this whole set in ApplyModeBeforeOpen, so a type added here does
    // not reach that mode by itself.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});

    auto* layout = new QVBoxLayout(this);
    auto* headerPanel = new QWidget(this);
    headerPanel->setObjectName(QStringLiteral("pnlHeader"));
    headerPanel->setMinimumHeight(32);
    auto* headerLayout = new QHBoxLayout(headerPanel);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QLabel(QStringLiteral("システムユーザーの基本情報を登録します"), headerPanel);
    header->setObjectName(QStringLiteral("lblHeader"));
    headerLayout->addWidget(header, 1);
    layout->addWidget(headerPanel);
    pnlChangeStatus = new TZXChangeStatusCtrl;
    pnlChangeStatus->setObjectName(QStringLiteral("pnlChangeStatus"));
    // The badge is only parented to the panel and never added to headerLayout, so the layout knows
    // nothing of its width until the spacing below reserves it.
    pnlChangeStatus->SetParent(headerPanel);
    // The badge stands at the header's right end: the caption keeps clear of it.
    headerLayout->addSpacing(pnlChangeStatus->width());
    ZXFormSet->SetZXChangeStatusCtrl(pnlChangeStatus);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain, 1);
    // The pages must be built in the order of the Page enum, whose values are used as tab indexes:
    // pgStamp is 3 and has to find the fourth tab. Inserting or moving a page means changing both
    // places.
    BuildUserPage();
    BuildRangePage();
    BuildMenuPage();
    BuildStampPage();
    BuildGroupPage();
    BuildAdminPage();
    // Needs the finished pages, and must run before the staff caption is sized: that width is
    // edtUserName's label position with the sign turned, and the position is settled by this
    // alignment.
    for (int page = 0; page < pgcMain->count(); ++page)
        TZXCustomEdit::AlignLabels(*pgcMain->widget(page));
    // The staff box is no edit of its own: its caption takes the room the edits' captions took.
    lblSyokuin->setFixedWidth(-edtUserName->ZXLabelLeft());

    auto* buttons = new QHBoxLayout;
    BuildFileButtons(*buttons);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    resize(760, 560);

    // The mode is applied here and not in the constructor, which is given no show parameter to
    // read it from. ZXOpen comes second, so that the binding and the load already meet the mode's
    // settings.
    ZXFormSet->OnInitialOpen = [this](QObject*) {
        ApplyModeBeforeOpen();
        ZXOpen();
    };
    ZXFormSet->OnZXOpenBefore = [this](bool&) { BindUser(); };
    // FSecurity may be used without a null test because ApplyModeBeforeOpen creates it under the
    // same ShowsAccessGroups condition. A user who already has a group keeps it.
    ZXFormSet->OnLoadClassBefore = [this](QObject*) {
        // A user without an access group starts in the installation's default one.
        if (ShowsAccessGroups() && User() != nullptr && User()->AccessGroup()->AccessGroupID()->IsNull())
            User()->AccessGroup()->AccessGroupID()->Assign(FSecurity->AccessGroupID());
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ApplyModeAfterLoad(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { CheckUser(AError, AMessage); };
    // An existing ID is kept, so saving a known user writes to its own record. The number is drawn
    // at the save and not at the open, so a new user that is abandoned uses none up.
    ZXFormSet->OnSaveDBBefore = [this](QObject*) {
        if (User() != nullptr && User()->UserID()->IsNull())
            User()->UserID()->SetNumber(NextUserID());
    };
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types.
TfrmZXSub1::~TfrmZXSub1() = default;

// The order of the place calls is the order on the screen, which is why the staff row is built in
// the middle of them. The page has no parent until addTab takes it over.
void TfrmZXSub1::BuildUserPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabUser"));
    auto* user = new QVBoxLayout(page);
    edtUserName = place(user, new TZXTextEdit, "edtUserName", "ユーザーＩＤ");
    edtPassword = place(user, new TZXTextEdit, "edtPassword", "パスワード");
    edtPasswordCheck = place(user, new TZXTextEdit, "edtPasswordCheck", "パスワード（確認）");
    BuildStaffRow(*user);
    edtDisplayName = place(user, new TZXTextEdit, "edtDisplayName", "名前");
    edtNickName = place(user, new TZXTextEdit, "edtNickName", "ニックネーム");
    cmbSeibetu = place(user, new TZXComboBoxEditA, "cmbSeibetu", "性別");
    cmbIconID = place(user, new TZXComboBoxEditA, "cmbIconID", "アイコン");
    cboAccessGroup = place(user, new TZXComboBoxEdit, "cboAccessGroup", "アクセスグループ");
    cmbSeibetuDispKbn = place(user, new TZXComboBoxEditA, "cmbSeibetuDispKbn", "性別表示区分");
    cmbColorMode = place(user, new TZXComboBoxEditA, "cmbColorMode", "印刷色の指定");
    cmbPrintDouiGengo = place(user, new TZXComboBoxEditA, "cmbPrintDouiGengo", "元号固定印字内容");
    user->addStretch(1);
    pgcMain->addTab(page, QStringLiteral("ユーザー情報"));

    // Both names are required and limited to 40 bytes. Counted in Shift-JIS, that is 40 half-width
    // or 20 full-width characters.
    for (TZXTextEdit* required : {edtUserName, edtDisplayName}) {
        required->SetZXMaxLength(kNameBytes);
        required->SetZXAutoChecks(acNull | acMaxLength);
    }
    // The same byte limit without acNull: these three may stay empty.
    for (TZXTextEdit* text : {edtPassword, edtPasswordCheck, edtNickName}) {
        text->SetZXMaxLength(kNameBytes);
        text->SetZXAutoChecks(acMaxLength);
    }
    edtUserName->SetZXEditType(ttIMEOff);
    edtPassword->SetZXPasswordChar(true);
    edtPasswordCheck->SetZXPasswordChar(true);
    edtPassword->SetZXEditType(ttIMEClose);
    edtPasswordCheck->SetZXEditType(ttIMEClose);
    // The entries are the access groups' records, coded and named by their marked members.
    cboAccessGroup->ZXAutoSet = true;
    addCodes(cmbSeibetu, {{"1", "男"}, {"2", "女"}});
    cmbSeibetu->ZXIsUnSelect = true;
    addCodes(cmbIconID, {{"1", "看護職員"}});
    cmbIconID->ZXIsUnSelect = true;
    addCodes(cmbSeibetuDispKbn, {{"1", "アイコン"}, {"2", "文字"}});
    addCodes(cmbColorMode, {{"", "【システム情報に依存】"},
                            {"1", "カラー"},
                            {"2", "モノクロ（2階調）"},
                            {"3", "モノクロ（3階調）"},
                            {"8", "モノクロ（8階調）"},
                            {"16", "モノクロ（16階調）"},
                            {"64", "モノクロ（64階調）"},
                            {"128", "モノクロ（128階調）"},
                            {"256", "モノクロ（256階調）"}});
    // The era entries follow the era master once the form has a database to read.
    addCodes(cmbPrintDouiGengo, {{"", "【環境設定に依存】"}, {"#", "現在日付が属する元号を印字する"}, {"　　", "元号を印字しない"}});
    cmbPrintDouiGengo->SetZXAutoChecks(acNull);
}

// The row consists of the caption, an empty gap and the selector. The selector itself fills the
// gap with the chosen person's name.
void TfrmZXSub1::BuildStaffRow(QVBoxLayout& AUserPage)
{
    // The selector shows the chosen person's name left of its button, on its parent.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("pnlSyokuin"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // No room between the parts: the name stands where the edits' inputs start.
    layout->setSpacing(0);
    // Captioned as the edits caption themselves.
    lblSyokuin = new QLabel(QStringLiteral("職員:"), row);
    lblSyokuin->setObjectName(QStringLiteral("lblSyokuin"));
    layout->addWidget(lblSyokuin);
    // This gap and the negative name offset below must stay the same size: the name begins 170 to
    // the left of the selector, which is just where the caption ends.
    layout->addSpacing(kStaffNameWidth);
    selSyokuin = new TZXSyokuinSel(row);
    selSyokuin->setObjectName(QStringLiteral("selSyokuin"));
    selSyokuin->SetZXNameLeft(-kStaffNameWidth);
    selSyokuin->SelectionScreen = selectionScreenThrough(ZXModuleRuntime().Module());
    // Both arguments are dropped because the handler reads the choice from the user object, which
    // BindUser has linked to the selector.
    selSyokuin->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selSyokuinChange(); };
    layout->addWidget(selSyokuin);
    layout->addStretch(1);
    row->setFixedHeight(selSyokuin->ZXBtnHeight() + 4);
    AUserPage.addWidget(row);
}

// The selector works on the user's own SyokuinID, so the chosen number is read from there. The
// person's record is then loaded, and its sex and full name replace what the user had, including a
// name typed by hand.
void TfrmZXSub1::selSyokuinChange()
{
    TZXUser* user = User();
    // The clear button leaves the name and sex as they are.
    if (user == nullptr || selSyokuin->NameLabel()->text() == QString::fromUtf16(TZXSyokuinSel::NotChosen)
        || user->SyokuinID()->IsNull() || user->SyokuinID()->SyokuinID() < 0)
        return;
    // A temporary record, of which only the two copied values remain. Its key has to be set before
    // LoadFromDB, which uses it to find the person.
    TZVSyokuin staff;
    staff.SyokuinCD()->SetNumber(user->SyokuinID()->SyokuinID());
    staff.LoadFromDB();
    // The values go into the user and not into the controls, so the two controls are reloaded
    // afterwards. Without that they would keep the old text, and a later SaveClass would write it
    // back. Reloading only these two leaves input in the other controls alone.
    user->Seibetu()->Assign(staff.SeibetuCD());
    user->DisplayName()->SetText(staff.PersonName()->GetFullName(0));
    cmbSeibetu->ZXLoadFromClass();
    edtDisplayName->ZXLoadFromClass();
}

// Creates the switches without values, which BindUser supplies later. The two combo boxes have an
// empty caption because the heading or label above each one already names it.
void TfrmZXSub1::BuildAdminPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabAdmin"));
    auto* admin = new QVBoxLayout(page);
    heading(admin, "■画面制御");
    chkTantoHaniTabNotVisible =
        place(admin, new TZXCheckBoxEdit, "chkTantoHaniTabNotVisible", "『担当範囲』タブを非表示にする");
    chkUserMenuTabNotVisible =
        place(admin, new TZXCheckBoxEdit, "chkUserMenuTabNotVisible", "『メニューに関すること』タブを非表示にする");
    chkKozaInfoNotVisible = place(admin, new TZXCheckBoxEdit, "chkKozaInfoNotVisible", "利用者の口座情報を非表示にする");
    heading(admin, "■ログイン制御");
    chkAccountUnEnabled = place(admin, new TZXCheckBoxEdit, "chkAccountUnEnabled", "ログインを拒否する");
    heading(admin, "■バックアップの管理");
    cmbBackUpCtrlKbn = place(admin, new TZXComboBoxEditA, "cmbBackUpCtrlKbn", "");
    addCodes(cmbBackUpCtrlKbn,
             {{"1", "バックアップ実行および設定変更を許可"}, {"2", "バックアップ実行を許可"}, {"3", "[すべて拒否]"}});
    heading(admin, "■請求業務");
    lblNyukin = new TLabelEx(QStringLiteral("入金管理制御"), page);
    lblNyukin->setObjectName(QStringLiteral("lblNyukin"));
    admin->addWidget(lblNyukin);
    cmbEnableNyukin = place(admin, new TZXComboBoxEditA, "cmbEnableNyukin", "");
    addCodes(cmbEnableNyukin, {{"", "【請求グループ情報に依存】"}, {"1", "入金管理を無効にする"}});
    admin->addStretch(1);
    pgcMain->addTab(page, QStringLiteral("システム管理者用"));
}

// The form's target seen as a user. Callers must expect null and test for it before using the
// result.
TZXUser* TfrmZXSub1::User() const
{
    return zx::zx_cast<TZXUser>(ZXTarget);
}

// Without a show parameter the form acts as the administrator's editor. A value outside the three
// constants takes the default branch in ApplyModeBeforeOpen, but gets neither access groups nor
// menu links, since those compare with kEditUser exactly.
int TfrmZXSub1::Mode() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamValue : kEditUser;
}

// Settles what the mode alone decides, before any user data is there; whatever depends on the
// user's own flags waits for ApplyModeAfterLoad. It is meant to run once per form, because the era
// entries are appended and a second run would list them twice.
void TfrmZXSub1::ApplyModeBeforeOpen()
{
    // The template of the bulk settings shows no era.
    if (!IsBulkTemplate() && gFuncParam != nullptr && gFuncParam->clDatabase != nullptr) {
        // Each era becomes both the code and part of the label, and empty parts are skipped: a
        // text "A,,B" adds two entries, coded A and B, after the fixed ones.
        db::Query query(*gFuncParam->clDatabase);
        const QString eras = ZXR().DGetGengoCommaText(query);
        for (const QString& era : eras.split(QLatin1Char(','), Qt::SkipEmptyParts))
            cmbPrintDouiGengo->AddItem(era, QStringLiteral("\"%1\" を固定で印字する").arg(era));
    }
    // The menu-set links serve the administrator editing a user.
    lnkXMLAdd->setVisible(Mode() == kEditUser);
    lnkXMLSave->setVisible(Mode() == kEditUser);
    cboAccessGroup->SetZXVisible(ShowsAccessGroups());
    // Must happen before ZXOpen, since BindUser and the load hook use FSecurity whenever
    // ShowsAccessGroups holds.
    if (ShowsAccessGroups()) {
        FSecurity = std::make_unique<TZXSecurityCtrl>();
        FSecurity->LoadFromDB();
    }
    switch (Mode()) {
    case kOwnSettings:
        // The user of the open key edits their own settings, never their login name
        // nor the staff member they are.
        edtUserName->SetZXEnabled(false);
        selSyokuin->SetZXReadOnly(true);
        pgcMain->setTabVisible(pgStamp, false);
        break;
    // The form types set for this mode leave out ftDBLoad and ftDBSave from the constructor's set
    // and bring in ftSaveReturn, as the result goes back to the caller.
    case kBulkTemplate:
        // The template only collects what is to be set on every chosen user.
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveMsg, ftSaveReturn});
        pgcMain->setTabVisible(pgUser, false);
        pgcMain->setTabVisible(pgStamp, false);
        for (TZXTextEdit* edit : {edtUserName, edtPassword, edtPasswordCheck, edtDisplayName, edtNickName})
            edit->SetZXEnabled(false);
        // The user page, otherwise the first one, is hidden here, so the form starts on the first
        // page that remains.
        pgcMain->setCurrentIndex(pgRange);
        btnSave->setText(QStringLiteral("実行"));
        // The header says whom the run changes and what it replaces there.
        findChild<QLabel*>(QStringLiteral("lblHeader"))
            ->setText(QStringLiteral("システムユーザーの一括設定を行います") + QStringLiteral("\n対象: ")
                      + BulkTargetNames.join(QStringLiteral("、"))
                      + QStringLiteral("\n担当範囲、メニュー、ヘッダメニュー、急変対応、Ｍｙトップ、"
                                       "タブの表示とログイン拒否をこの内容で置き換えます"));
        break;
    default:
        break;
    }
    // Holds for every mode, and ApplyModeAfterLoad does not show the page again. It is still
    // built, which keeps pgAdmin's index right.
    pgcMain->setTabVisible(pgGroup, false);
}

// Runs after the load because the pages depend on values stored in the user. Visibility is set to
// true as well as false, so a repeated load for a changed user leaves nothing over from the last
// one.
void TfrmZXSub1::ApplyModeAfterLoad()
{
    const TZXUser* user = User();
    if (user == nullptr)
        return;
    if (Mode() == kOwnSettings) {
        // The flags say "not visible", hence the negation: a set flag hides the page from the user
        // it belongs to. In the other modes both pages are shown whatever the flags say, so that
        // they can still be edited.
        pgcMain->setTabVisible(pgRange, !user->TantoHaniTabNotVisible()->Value());
        pgcMain->setTabVisible(pgMenu, !user->UserMenuTabNotVisible()->Value());
        pgcMain->setTabVisible(pgAdmin, false);
    } else {
        // The null test comes first, so a new user is never taken for the administrator. With ID
        // 10 the switches page is hidden and the group and staff member are locked; with ID 100
        // the page is shown and both are free.
        const bool administrator = !user->UserID()->IsNull() && user->UserID()->Number() == kAdministratorID;
        pgcMain->setTabVisible(pgRange, true);
        pgcMain->setTabVisible(pgMenu, true);
        pgcMain->setTabVisible(pgAdmin, !administrator);
        ProtectAdministrator(administrator);
    }
    // Two different people are meant: the mode concerns the user being edited, while the second
    // test looks at the person working at the host.
    btnSaveMenuParts->setVisible(Mode() == kEditUser && HostUserIsAdministrator());
    // The tree shows the menus of the category the list has chosen by now.
    trvUserMenu->ZXLoadFromClass();
    RefreshSuddenChange();
    ShowStamp();
}

// This one condition governs the creation of FSecurity as well as its use in the binding and in
// the load hook. Widening it in one of those places only would lead to a null pointer.
bool TfrmZXSub1::ShowsAccessGroups() const
{
    return Mode() == kEditUser;
}

// Passing false also unlocks, so it must not be called for kOwnSettings, where the staff selector
// was made read-only for another reason.
void TfrmZXSub1::ProtectAdministrator(bool AProtect)
{
    cboAccessGroup->SetZXEnabled(!AProtect);
    selSyokuin->SetZXReadOnly(AProtect);
}

// Gives each control the user's own field object to work on, so the binding has to be repeated
// when those objects are replaced, as after reading a user file. The ID is set first, and an empty
// key leaves it as it is.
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
    selSyokuin->SetSyokuinID(user->SyokuinID());
    // The list supplies the choices and the second argument is the user's field that takes the
    // chosen group.
    if (ShowsAccessGroups())
        cboAccessGroup->ZXAssign(FSecurity->AccessGroupList(), user->AccessGroup()->AccessGroupID());
    edtDisplayName->SetZXObject(user->DisplayName());
    edtNickName->SetZXObject(user->NickName());
    cmbSeibetu->SetCodeValue(user->Seibetu());
    cmbIconID->SetCodeValue(user->IconID());
    cmbSeibetuDispKbn->SetCodeValue(user->SeibetuDispKbn());
    cmbColorMode->SetCodeValue(user->ColorMode());
    cmbPrintDouiGengo->SetCodeValue(user->PrintDouiGengo());
    chkTantoHaniTabNotVisible->SetZXObject(user->TantoHaniTabNotVisible());
    chkUserMenuTabNotVisible->SetZXObject(user->UserMenuTabNotVisible());
    chkKozaInfoNotVisible->SetZXObject(user->KozaInfoNotVisible());
    chkAccountUnEnabled->SetZXObject(user->AccountUnEnabled());
    cmbBackUpCtrlKbn->SetCodeValue(user->BackUpCtrlKbn());
    cmbEnableNyukin->SetCodeValue(user->EnableNyukin());
    BindPages();
}

// Stops at the first problem, so one message appears and the focus goes to the control concerned.
// AError is left untouched when all is well. The bulk template returns at once, having no password
// or login name of its own.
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
    // A new user is given -1, which NextUserID never hands out, so no row is excluded and every
    // holder of the name counts. A null would not do, since in SQL a comparison with null is never
    // true and the count would be 0. User 105 keeping its own name excludes itself and passes.
    const int userID = User() != nullptr && !User()->UserID()->IsNull() ? User()->UserID()->Number() : -1;
    if (LoginNameTaken(edtUserName->InnerText(), userID)) {
        AError = true;
        AMessage = QStringLiteral("ユーザーＩＤ「%1」は既に登録されています").arg(edtUserName->InnerText());
        edtUserName->ZXSetFocus();
    }
}

// Needs gFuncParam and its database to be set. The name is passed as a parameter, so quotes in it
// cannot break the statement.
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
    // max over an empty table still returns one row, holding null, so both eof and null are
    // treated as 0.
    const qint64 highest = query.eof() || query.field(0).isNull() ? 0 : query.field(0).asInteger();
    // A highest ID of 0 or 10 gives 100, and 105 gives 106. IDs below 100 are therefore never
    // assigned here, the administrator's 10 among them.
    return static_cast<int>(std::max<qint64>(highest + 1, 100));
}
