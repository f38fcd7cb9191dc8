/*
 * Edits the circulation that the form has as its target: whether it is used, its application date,
 * note, approval order and list of approvers. The ZXFormSet events carry the flow: initializing
 * loads the lookup data, binds the edits and decides whether the user may edit; loading shows or
 * hides the parts and may pre-fill approvers; saving drops the approvers of an unused circulation
 * or records the applicant. Approvers come from the grid's record buttons, a chosen pattern,
 * another program's staff list or a stored workflow pattern. These write to the circulation's own
 * state list, and the grid is reloaded from it afterwards.
 */
#include "framework/host/workflow/ZXWorkFlowForm.h"

#include "framework/host/workflow/ZXWorkFlowApprovalEntry.h"
#include "framework/host/workflow/ZXWorkFlowSupport.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXWorkFlowCtrlA.h"
#include "framework/core/ZXReportBands.h"

#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

const QString TfrmWorkFlowForm::kKeninPatternModule = QStringLiteral("日常業務支援/ZB999150");
const QString TfrmWorkFlowForm::kSyokuinListModule = QStringLiteral("日常業務支援/ZB99930");

namespace {

// Grid columns from left to right; scColCount is the number of columns, so it has to stay last.
enum TSyoninsyaCol : int { scNo, scSyoninsya, scYakusyoku, scSyoninKbn, scSyoninDateTime, scColCount };

TZXWorkFlowApprovalState* stateOf(TObject* AObject)
{
    return zx::zx_cast<TZXWorkFlowApprovalState>(AObject);
}

bool approvalStarted(const TZXWorkFlowApprovalState& AState)
{
    // A state without a value is read as 0 instead of asking a null field for its number.
    const int kbn = AState.ApprovalKbn()->IsNull() ? 0 : AState.ApprovalKbn()->Number();
    return kbn == akChecking || kbn == akApproved;
}

// A text of our own: a text handed back by another module file may live in that
// file's memory, which goes when the file is unloaded.
QString OwnCopy(const QString& AText)
{
    // Building from pointer and length copies the characters, whereas a plain QString copy would
    // go on sharing the module's data.
    return QString(AText.constData(), AText.size());
}

QString modulePath(const QString& AModule)
{
    // Without a host context the directory is empty and the path stays relative to the current
    // directory.
    return QDir(gFuncParam != nullptr ? gFuncParam->stProgramDir : QString()).filePath(AModule);
}

// A module file of another program, unloaded again however the call ends.
class LoadedModule {
public:
    explicit LoadedModule(TZXModule& AModule, const QString& AName)
        : FModule(AModule)
        , FLoaded(AModule.LoadModule(AName))
    {
    }
    ~LoadedModule()
    {
        // Only a load that succeeded is paired with an unload.
        if (FLoaded)
            FModule.UnloadModule();
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool Loaded() const { return FLoaded; }

private:
    TZXModule& FModule;
    bool FLoaded;
};

} // namespace

TfrmWorkFlowForm::TfrmWorkFlowForm(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FKeninPatternView(std::make_unique<TZXKeninPatternView>())
    , FKakusyuMeisyo(std::make_unique<TZBKakusyuMeisyoM>())
{
    setObjectName(QStringLiteral("frmWorkFlowForm"));
    setCaption(QStringLiteral("回覧設定"));

    QVBoxLayout* layout = zxworkflow::ArrangeSubDialog(*this, 680, 600);
    chkExecWorkFlow = new TZXCheckBoxEdit(shpInput);
    chkExecWorkFlow->setObjectName(QStringLiteral("chkExecWorkFlow"));
    chkExecWorkFlow->SetZXCaption(QStringLiteral("電子回覧を行う"));
    // ExecWorkFlowChange reads the circulation's value and not the check box, so the tick must
    // already be stored when the change event runs.
    chkExecWorkFlow->SetZXChangingSave(true);
    layout->addWidget(chkExecWorkFlow);

    pnlSinseiInfo = new QFrame(shpInput);
    pnlSinseiInfo->setObjectName(QStringLiteral("pnlSinseiInfo"));
    auto* sinsei = new QHBoxLayout(pnlSinseiInfo);
    sinsei->setContentsMargins(0, 0, 0, 0);
    dtpTourokuDate = new TZXDateEdit(pnlSinseiInfo);
    dtpTourokuDate->setObjectName(QStringLiteral("dtpTourokuDate"));
    dtpTourokuDate->SetZXCaption(QStringLiteral("申請日"));
    ZXLabel6 = new QLabel(QStringLiteral("申請者:"), pnlSinseiInfo);
    ZXLabel6->setObjectName(QStringLiteral("ZXLabel6"));
    lblTourokuksya = new QLabel(pnlSinseiInfo);
    lblTourokuksya->setObjectName(QStringLiteral("lblTourokuksya"));
    sinsei->addWidget(dtpTourokuDate);
    sinsei->addSpacing(16);
    sinsei->addWidget(ZXLabel6);
    sinsei->addWidget(lblTourokuksya, 1);
    layout->addWidget(pnlSinseiInfo);

    auto* approvers = new QHBoxLayout;
    cboKeninPatternList = new TZXComboBoxEdit(shpInput);
    cboKeninPatternList->setObjectName(QStringLiteral("cboKeninPatternList"));
    cboKeninPatternList->SetZXCaption(QStringLiteral("承認グループ"));
    cboKeninPatternList->SetZXLabelClick(true);
    btnFromSyokuinAdd = new QPushButton(QStringLiteral("職員一覧から追加"), shpInput);
    btnFromSyokuinAdd->setObjectName(QStringLiteral("btnFromSyokuinAdd"));
    approvers->addWidget(cboKeninPatternList, 1);
    approvers->addWidget(btnFromSyokuinAdd);
    layout->addLayout(approvers);

    sdgSyoninsyaList = new TZXMultiGrid(shpInput);
    sdgSyoninsyaList->setObjectName(QStringLiteral("sdgSyoninsyaList"));
    sdgSyoninsyaList->SetZXColCount(scColCount);
    sdgSyoninsyaList->SetZXChangingSave(true);
    layout->addWidget(sdgSyoninsyaList, 1);

    rdoSyoninJyunjyoKbn = new TZXRadioGroupEditA(shpInput);
    rdoSyoninJyunjyoKbn->setObjectName(QStringLiteral("rdoSyoninJyunjyoKbn"));
    rdoSyoninJyunjyoKbn->SetZXCaption(QStringLiteral("承認順序"));
    rdoSyoninJyunjyoKbn->SetZXColumns(2);
    rdoSyoninJyunjyoKbn->AddItem(QStringLiteral("1"), QStringLiteral("指定なし"));
    rdoSyoninJyunjyoKbn->AddItem(QStringLiteral("2"), QStringLiteral("指定あり"));
    rdoSyoninJyunjyoKbn->SetZXChangingSave(true);
    layout->addWidget(rdoSyoninJyunjyoKbn);
    lblMsg = new QLabel(QStringLiteral("※「指定あり」の場合、順序は下→上になります。"), shpInput);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    layout->addWidget(lblMsg);

    edtBiko = new TZXMemoEdit(shpInput);
    edtBiko->setObjectName(QStringLiteral("edtBiko"));
    edtBiko->SetZXCaption(QStringLiteral("備考"));
    edtBiko->setMaximumHeight(80);
    layout->addWidget(edtBiko);

    // These are second names for the base form's own buttons, not further buttons; hiding btnSave2
    // in SetEditable therefore hides the form's save.
    btnSave2 = btnSave;
    btnClose2 = btnClose;
    btnSave2->setText(QStringLiteral("設定"));
    btnClose2->setText(QStringLiteral("閉じる"));

    sdgSyoninsyaList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        switch (ACol) {
        case scNo:
            ASet.Title = QStringLiteral("No. (※)");
            ASet.Width = 50;
            ASet.Align = alCenter;
            break;
        case scSyoninsya:
            ASet.Title = QStringLiteral("承認者");
            ASet.Width = 120;
            break;
        case scYakusyoku:
            ASet.Title = QStringLiteral("役職名");
            ASet.Width = 150;
            break;
        case scSyoninKbn:
            ASet.Title = QStringLiteral("承認区分");
            ASet.Width = 90;
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
            break;
        case scSyoninDateTime:
            ASet.Title = QStringLiteral("承認日時");
            ASet.Width = 120;
            break;
        }
    };
    sdgSyoninsyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& ACellText,
                                           bool&) {
        const TZXWorkFlowApprovalState* state = stateOf(AObject);
        if (state == nullptr)
            return;
        // -1 stands for an approver who is not set, so that the lookups below get a number in
        // every case.
        const int userID = state->ApprovalUserID()->IsNull() ? -1 : state->ApprovalUserID()->Number();
        switch (ACol) {
        case scNo:
            // The number shown is the row's place in the grid, not the state's SeqNo, so it
            // follows when approvers are moved.
            ACellText = QString::number(ARow);
            break;
        case scSyoninsya:
            ACellText = zxworkflow::HostUserDisplayName(userID);
            break;
        case scYakusyoku:
            ACellText = state->PostName()->Text();
            break;
        case scSyoninKbn:
            // The text is asked of the circulation by user ID instead of being read from this
            // state, so rows with the same user show the same text.
            ACellText = WorkFlow() != nullptr ? WorkFlow()->GetApprovalStateText(userID) : QString();
            break;
        case scSyoninDateTime:
            ACellText = state->ApprovalDateTime()->IsNull()
                ? QString()
                : rtl::formatDateTime(u"yyyy/mm/dd hh:nn", state->ApprovalDateTime()->GetDateTime());
            break;
        }
    };
    sdgSyoninsyaList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                  TZXShowParam& AShowParam, bool& ACancel) {
        // Refuses every record button while the form is read-only, in addition to SetEditable
        // switching the buttons' display.
        if (!FEditable) {
            ACancel = true;
            return;
        }
        const TZXWorkFlowApprovalState* state = stateOf(AObject);
        if (state == nullptr)
            return;
        switch (AButton) {
        case mbDel:
            // Only an approver who is checking or has approved needs the confirmation, and
            // anything but a yes cancels the deletion. Other approvers are deleted without this
            // question.
            if (approvalStarted(*state)
                && !ZXR().MWarningQuestionDefNO(QStringLiteral("確認中または承認済のデータですが削除しますか？")))
                ACancel = true;
            break;
        case mbNew:
        case mbUpd:
        case mbCopy: {
            const int userID = state->ApprovalUserID()->IsNull() ? -1 : state->ApprovalUserID()->Number();
            // The order matches what TfrmApprovalEntry reads by position: user ID, name, post
            // name, approval state. The fourth string is what makes that dialog hide its select
            // and clear buttons.
            AShowParam.ParamStrings = QStringList{state->ApprovalUserID()->GetNumberText(),
                                                  zxworkflow::HostUserDisplayName(userID), state->PostName()->Text(),
                                                  state->ApprovalKbn()->GetNumberText()};
            break;
        }
        case mbUp:
        case mbDown:
            break;
        }
    };
    sdgSyoninsyaList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                 TZXShowParam& AShowParam, bool& AChanged) {
        TZXWorkFlowApprovalState* state = stateOf(AObject);
        // After a cancelled dialog or a deletion there are no edited values to take over.
        if (!AChanged || state == nullptr || AButton == mbDel)
            return;
        if (AButton == mbUp || AButton == mbDown) {
            // In a fixed order what an approver sees depends on the approvers after them.
            LoadAfterStatesChanged(state);
            return;
        }
        // Filled by the entry dialog's save as user ID, name and post name. The sizes are tested
        // because the dialog adds nothing when it has no show parameter.
        const QStringList& edited = AShowParam.ParamStrings2;
        if (edited.size() > 0)
            state->ApprovalUserID()->SetNumberText(edited.at(0));
        if (edited.size() > 1)
            state->V_ApprovalUserName()->SetText(edited.at(1));
        if (edited.size() > 2)
            state->PostName()->SetText(edited.at(2));
        if (AButton != mbUpd) {
            // A new or copied approver has not approved anything yet; a copy must also be
            // numbered anew, or it would share its original's row key.
            state->ApprovalKbn()->SetNumber(akNotApproved);
            state->ApprovalDateTime()->Clear();
            state->SeqNo()->Clear();
        }
        // The values were written straight to the state, so the grid has to be loaded again; the
        // edited row is then selected.
        LoadAfterStatesChanged(state);
    };

    chkExecWorkFlow->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ExecWorkFlowChange(true); };
    cboKeninPatternList->OnZXItemSet = [](TObject* AObject, QString& AItemName) {
        if (const auto* pattern = zx::zx_cast<TZXKeninPattern>(AObject))
            AItemName = pattern->PatternName()->Text();
    };
    cboKeninPatternList->OnZXLoadFromClass = [this](TObject* AObject, const QString& ASelCode, bool& AIsEqual) {
        // KeninPatternCode gives an empty text for a missing pattern, so without the first test an
        // empty selection would count as equal to such an entry.
        AIsEqual = !ASelCode.isEmpty() && KeninPatternCode(zx::zx_cast<TZXKeninPattern>(AObject)) == ASelCode;
    };
    cboKeninPatternList->OnZXSaveToClass = [this](TObject* AObject, QString& ASelCode) {
        ASelCode = KeninPatternCode(zx::zx_cast<TZXKeninPattern>(AObject));
    };
    cboKeninPatternList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { KeninPatternChange(); };
    cboKeninPatternList->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboKeninPatternListLabelClick(); };
    connect(btnFromSyokuinAdd, &QPushButton::clicked, this, [this] { btnFromSyokuinAddClick(); });

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey* AKey) { Initialize(AKey); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) {
        // False marks a load: no confirmation is asked and an empty application date stays empty.
        ExecWorkFlowChange(false);
        const int userID = zxworkflow::CurrentUserID();
        // If the signed-in user is one of the approvers, the grid opens on that user's row.
        if (TZXWorkFlowApprovalState* own = WorkFlow() != nullptr ? WorkFlow()->FindApprovalState(userID) : nullptr)
            sdgSyoninsyaList->SetZXSelClass(0, own);
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        TZXWorkFlow* flow = WorkFlow();
        if (flow == nullptr)
            return;
        // A circulation that is switched off keeps no approvers. It also returns before the
        // applicant is recorded, so if it had none it can still be pre-filled when it is switched
        // on later.
        if (!flow->HasWorkFlow()->Value()) {
            flow->ApprovalStateList()->Clear();
            return;
        }
        // The user who first saves the circulation becomes its applicant. From then on other users
        // get the form read-only, and PrefillFromPattern no longer runs for it. A negative user ID
        // means that there is nobody to record.
        if (flow->ApplicantID()->IsNull() && zxworkflow::CurrentUserID() >= 0)
            flow->ApplicantID()->SetNumber(zxworkflow::CurrentUserID());
    };
}

TfrmWorkFlowForm::~TfrmWorkFlowForm()
{
    // The combo's entries are objects of the view, which goes before the combo.
    cboKeninPatternList->UnlinkData();
}

// Null when the form's target is not a circulation. AnyApprovalStarted, PrefillFromPattern and
// AddState use the result without a test, so their callers have to check it first.
TZXWorkFlow* TfrmWorkFlowForm::WorkFlow() const
{
    return zx::zx_cast<TZXWorkFlow>(ZXTarget);
}

void TfrmWorkFlowForm::Initialize(const TZXOpenKey* AKey)
{
    // The key is taken over before the staff categories are loaded into the same object. They are
    // kept for the form's lifetime, because btnFromSyokuinAddClick turns categories into post
    // names with them.
    if (AKey != nullptr)
        FKakusyuMeisyo->OpenKeyAssign(AKey);
    zxworkflow::LoadSyokuinKbn(*FKakusyuMeisyo);
    // Loaded before BindControls, which hands this list to the combo.
    FKeninPatternView->LoadFromDB();
    BindControls();
    TZXWorkFlow* flow = WorkFlow();
    // A circulation without an applicant may be edited by whoever opens it; later only by its
    // applicant. With applicant 501 and current user 502, for example, the form is read-only.
    const bool applicant = flow != nullptr
        && (flow->ApplicantID()->IsNull() || flow->ApplicantID()->Number() == zxworkflow::CurrentUserID());
    SetEditable(applicant);
    const TZXUser* user = zxworkflow::CurrentUser();
    // The first staff list opened from this form starts at the user's own group; after an OK
    // there, the group last used replaces it.
    FSyozokuGroup = user != nullptr ? user->UserConfig()->SyokuinSyozokuUnyoGroupID()->GetNumberText() : QString();
    FSyozoku.clear();
}

void TfrmWorkFlowForm::BindControls()
{
    TZXWorkFlow* flow = WorkFlow();
    // Done before the test for a circulation, since the patterns do not depend on one.
    cboKeninPatternList->ZXAssign(FKeninPatternView->KeninPatternList(), nullptr);
    if (flow == nullptr)
        return;
    chkExecWorkFlow->SetZXObject(flow->HasWorkFlow());
    dtpTourokuDate->SetZXObject(flow->ApplyDate());
    rdoSyoninJyunjyoKbn->SetCodeValue(flow->ApprovalOrderKbn());
    edtBiko->SetZXObject(flow->Note());
    // The grid works directly on the circulation's list, and the factory makes the dialog that its
    // record buttons open.
    sdgSyoninsyaList->LinkList(flow->ApprovalStateList(), [] { return std::make_unique<TfrmApprovalEntry>(); });
    const QString applicant =
        flow->ApplicantID()->IsNull() ? QString() : zxworkflow::HostUserDisplayName(flow->ApplicantID()->Number());
    lblTourokuksya->setText(applicant.isEmpty() ? QStringLiteral("(未設定)") : applicant);
}

// The flag is kept as well as applied: ExecWorkFlowChange needs it when it shows the add button
// again, and the click handlers test it before changing anything.
void TfrmWorkFlowForm::SetEditable(bool AEditable)
{
    FEditable = AEditable;
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkExecWorkFlow, rdoSyoninJyunjyoKbn,
                                                                     cboKeninPatternList, dtpTourokuDate, edtBiko})
        edit->SetZXEnabled(AEditable);
    btnFromSyokuinAdd->setVisible(AEditable);
    btnSave2->setVisible(AEditable);
    zxworkflow::ShowRecordButtons(*sdgSyoninsyaList, AEditable);
}

bool TfrmWorkFlowForm::AnyApprovalStarted() const
{
    const TZXList& states = *WorkFlow()->ApprovalStateList();
    for (int index = 0; index < states.Count(); ++index)
        if (const TZXWorkFlowApprovalState* state = stateOf(states.Items(index)); state != nullptr && approvalStarted(*state))
            return true;
    return false;
}

// Brings the form in line with the circulation's on/off value. It serves both the load and a click
// on the check box; AUserClicked keeps the question and the date entry to the click.
void TfrmWorkFlowForm::ExecWorkFlowChange(bool AUserClicked)
{
    TZXWorkFlow* flow = WorkFlow();
    if (flow == nullptr)
        return;
    const bool on = flow->HasWorkFlow()->Value();
    if (AUserClicked && !on && AnyApprovalStarted()
        && !ZXR().MWarningQuestionDefNO(
            QStringLiteral("確認中または承認済のデータが存在します。\r\n変更してよろしいですか？"))) {
        // Switching off was refused. The stored value is already false here, so it is set back to
        // true and the check box reloaded from it; nothing has been hidden yet, so returning is
        // enough.
        flow->HasWorkFlow()->SetValue(true);
        chkExecWorkFlow->ZXLoadFromClass();
        return;
    }
    pnlSinseiInfo->setVisible(on);
    rdoSyoninJyunjyoKbn->SetZXVisible(on);
    cboKeninPatternList->SetZXVisible(on);
    sdgSyoninsyaList->SetZXVisible(on);
    lblMsg->setVisible(on);
    edtBiko->SetZXVisible(on);
    // Both conditions count: a reader who is not the applicant must not get the button back
    // because the circulation is on.
    btnFromSyokuinAdd->setVisible(on && FEditable);
    if (AUserClicked && flow->ApplyDate()->IsNull()) {
        flow->ApplyDate()->SetDate(rtl::today());
        dtpTourokuDate->ZXLoadFromClass();
    }
    // A missing applicant means that the circulation has not yet been saved as switched on, so
    // replacing its approvers loses no recorded approval route.
    if (on && flow->ApplicantID()->IsNull())
        PrefillFromPattern();
}

// Replaces the approvers and the approval order with those of the stored pattern that fits the
// circulation's key and date. The list is cleared only after all the tests have passed, so without
// a fitting pattern the circulation stays as it was.
void TfrmWorkFlowForm::PrefillFromPattern()
{
    TZXWorkFlow& flow = *WorkFlow();
    // Patterns that could not be read (the error shown) pre-fill nothing.
    TZXWorkFlowPatternRecView patterns;
    if (!patterns.LoadFromDB())
        return;
    TDateTime date = rtl::today();
    // The caller may give the reference date as its first string; a missing or unreadable one
    // leaves today's date.
    if (ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty())
        date = rtl::tryParseDate(ZXShowParam->ParamStrings.front()).value_or(date);
    const TZXOpenKey& key = *flow.ZXOpenKey();
    TZXWorkFlowPattern* entry = patterns.FindPattern(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                     key.ZXUnyoGyomuID()->Number(), date);
    if (entry == nullptr || !entry->LoadFromDB())
        return;
    // Only for a room group does the pattern also have to name the group. If it lists "10" and
    // "12", a circulation for "12" takes it and one for "15" is left unfilled.
    if (key.ZXSubjectID()->Number() == skRoomGroup
        && !entry->RoomGroupIDS()->Strings().contains(flow.RoomGroupID()->GetNumberText()))
        return;
    flow.ApprovalOrderKbn()->Assign(entry->ApprovalOrderKbn());
    flow.ApprovalStateList()->Clear();
    const TZXList& approvers = *entry->WorkFlowPatternApprovalList();
    for (int index = 0; index < approvers.Count(); ++index) {
        const auto* approver = zx::zx_cast<TZXWorkFlowPatternApproval>(approvers.Items(index));
        auto* state = stateOf(flow.ApprovalStateList()->ZXAdd());
        // The user name is not filled in here; the grid looks it up from the host's users by this
        // ID.
        state->ApprovalUserID()->Assign(approver->ApprovalUserID());
        state->PostName()->Assign(approver->PostName());
        state->ApprovalKbn()->SetNumber(akNotApproved);
    }
    // The order and the states were written to the circulation and not through the controls, so
    // both are loaded again.
    rdoSyoninJyunjyoKbn->ZXLoadFromClass();
    sdgSyoninsyaList->ZXLoadFromClass();
    ZXChange(sdgSyoninsyaList);
}

// Adds an approver who has not approved yet. The grid is not reloaded here, so that a caller can
// add several and then call LoadAfterStatesChanged once.
TZXWorkFlowApprovalState* TfrmWorkFlowForm::AddState(const TZXNumber& AUserID, const QString& AUserName,
                                                     const QString& APostName)
{
    auto* state = stateOf(WorkFlow()->ApprovalStateList()->ZXAdd());
    state->ApprovalUserID()->Assign(&AUserID);
    state->V_ApprovalUserName()->SetText(AUserName);
    state->PostName()->SetText(APostName);
    state->ApprovalKbn()->SetNumber(akNotApproved);
    return state;
}

void TfrmWorkFlowForm::LoadAfterStatesChanged(TZXWorkFlowApprovalState* ASelect)
{
    sdgSyoninsyaList->ZXLoadFromClass();
    // Null asks for no particular row, as after the whole list was replaced.
    if (ASelect != nullptr)
        sdgSyoninsyaList->SetZXSelClass(0, ASelect);
}

QString TfrmWorkFlowForm::KeninPatternCode(const TZXKeninPattern* APattern) const
{
    return APattern != nullptr ? APattern->PatternID()->GetNumberText() : QString();
}

// Replaces all approvers with the members of the pattern just chosen. A choice without a pattern
// changes nothing.
void TfrmWorkFlowForm::KeninPatternChange()
{
    const auto* pattern = zx::zx_cast<TZXKeninPattern>(cboKeninPatternList->GetZXSelClass());
    if (pattern == nullptr || WorkFlow() == nullptr)
        return;
    TZXList& states = *WorkFlow()->ApprovalStateList();
    if (states.Count() > 0
        && !ZXR().MWarningQuestion(
            QStringLiteral("承認者が上書きされますがよろしいですか？\r\n※承認区分は未承認に初期化されます"))) {
        // The person refused, so the combo goes back to the last pattern accepted. If pattern 3
        // was accepted and 5 is then refused, FKeninPatternCode is still "3" and the combo shows 3
        // again.
        cboKeninPatternList->SetDataText(FKeninPatternCode);
        cboKeninPatternList->ZXLoadFromClass();
        return;
    }
    // Remembered only once the choice is accepted, as it is the value a later refusal returns to.
    FKeninPatternCode = KeninPatternCode(pattern);
    cboKeninPatternList->ZXSaveToClass();
    states.Clear();
    const TZXList& stampers = *pattern->KeninsyaList();
    for (int index = 0; index < stampers.Count(); ++index) {
        const auto* stamper = zx::zx_cast<TZXKeninPatternKeninsya>(stampers.Items(index));
        // The member's name in the pattern, KeninsyaName, becomes the approver's post name; the
        // person's own name comes from V_ApprovalUserName.
        AddState(*stamper->ApprovalUserID(), stamper->V_ApprovalUserName()->Text(), stamper->KeninsyaName()->Text());
    }
    LoadAfterStatesChanged(nullptr);
}

void TfrmWorkFlowForm::cboKeninPatternListLabelClick()
{
    if (!FEditable || WorkFlow() == nullptr)
        return;
    TZXModule& loader = ZXModuleRuntime().Module();
    {
        // The inner block unloads the module before the patterns are read again.
        const LoadedModule module(loader, modulePath(kKeninPatternModule));
        if (!module.Loaded())
            return;
        // The pattern now selected goes along as a parameter, as an empty text when there is none.
        loader.AddParamString(KeninPatternCode(zx::zx_cast<TZXKeninPattern>(cboKeninPatternList->GetZXSelClass())));
        loader.ShowForm(0, 1, WorkFlow()->ZXOpenKey());
    }
    // Read again whatever the program's result was. The combo's entries are objects of this view,
    // so its items have to be rebuilt right after it.
    FKeninPatternView->LoadFromDB();
    cboKeninPatternList->ReloadItems();
}

void TfrmWorkFlowForm::btnFromSyokuinAddClick()
{
    TZXWorkFlow* flow = WorkFlow();
    if (flow == nullptr || !FEditable)
        return;
    TZXModule& loader = ZXModuleRuntime().Module();
    // Has to stay declared before the returned records: locals are destroyed in reverse order, so
    // the records are deleted while the module that made them is still loaded.
    const LoadedModule module(loader, modulePath(kSyokuinListModule));
    if (!module.Loaded())
        return;
    TZXShowParam& param = *loader.GetShowParam();
    param.ParamValue = 1;
    // Group and FSyozoku are those of the last accepted visit, so the list opens where the person
    // left it.
    param.ParamStrings = QStringList{FSyozokuGroup, FSyozoku, QString(), QStringLiteral("2")};
    param.ParamObjects.clear();
    const TZXList& states = *flow->ApprovalStateList();
    for (int index = 0; index < states.Count(); ++index) {
        // The staff IDs of the present approvers are handed along; an approver without a user, or
        // whose user has no staff ID, is left out. The pointers still belong to the users.
        const TZXWorkFlowApprovalState* state = stateOf(states.Items(index));
        const TZXUser* user = state->ApprovalUserID()->IsNull() ? nullptr
                                                                : zxworkflow::HostUser(state->ApprovalUserID()->Number());
        if (user != nullptr && !user->SyokuinID()->IsNull())
            param.ParamObjects.push_back(user->SyokuinID());
    }
    TZXOpenKey key;
    const int result = loader.ShowForm(0, 2, &key);
    // The staff records handed back are the caller's to free.
    std::vector<std::unique_ptr<TObject>> returned;
    // Taken over before the result is tested, so that records handed back with a cancel are freed
    // too.
    for (TObject* object : param.ParamObjects2)
        returned.emplace_back(object);
    // Emptied so that the show parameter keeps no pointers to records that are deleted at the end
    // of this method.
    param.ParamObjects2.clear();
    if (result != ui::mrOk)
        return;
    if (param.ParamStrings2.size() >= 2) {
        // The member outlives the module, which is unloaded on return, so it needs characters of
        // its own.
        FSyozokuGroup = OwnCopy(param.ParamStrings2.at(0));
        FSyozoku = OwnCopy(param.ParamStrings2.at(1));
    }
    TZXUserCtrl* users = zxworkflow::HostUsers();
    TZXWorkFlowApprovalState* last = nullptr;
    for (const std::unique_ptr<TObject>& object : returned) {
        const auto* staff = dynamic_cast<const TZVSyokuin*>(object.get());
        if (staff == nullptr || users == nullptr || staff->SyokuinCD()->IsNull())
            continue;
        const QString staffID = staff->SyokuinCD()->GetNumberText();
        const QString post = zxworkflow::SyokuinKbnName(*FKakusyuMeisyo, staff->SyokuinKbn()->Text());
        // The search goes on after a match, because several users may have the same staff ID: two
        // users with staff ID 501 give two approvers. A staff member without a user gives none.
        for (int index = 0; index < users->UserList()->Count(); ++index) {
            const auto* user = zx::zx_cast<TZXUser>(users->UserList()->Items(index));
            if (user->SyokuinID()->GetNumberText() == staffID)
                last = AddState(*user->UserID(), user->DisplayName()->Text(), post);
        }
    }
    // Selects the last approver added; when none was added the pointer is null and no row is asked
    // for.
    LoadAfterStatesChanged(last);
    ZXChange(sdgSyoninsyaList);
}
