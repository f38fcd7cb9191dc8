/*
 * Edits one helper assignment of a visit through controls bound to the assignment's fields, while
 * the visit is only read. The constructor builds the controls and their change handlers;
 * initialisation then binds them and creates the HelperActivity that holds the rules for following
 * the visit. A linked handler saves its control to the assignment, lets HelperActivity adjust the
 * assignment and loads the counterpart control again. The helper and charge-kind lists depend on
 * the group, so a change of group reads both again. After the save the chosen helper's details are
 * copied into the assignment.
 */
#include "modules/homehelp/homehelpadjust/ZXSubE.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

#include "modules/homehelp/homehelpadjust/SettingDialog.h"

#include "modules/homehelp/homehelpadjust/HelperActivity.h"
#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include "plans/homehelp/HelperSearch.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include "platform/rtl/DateTime.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The combos are bound to these code lists once and afterwards mostly just told to reload their
// items, so the lists are members that live as long as the dialog. FActivity and FVisit stay null
// until ZXFormSetInitialize has found both an assignment and a visit.
TfrmZXSubE::TfrmZXSubE(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FHelpers(std::make_unique<TZPHelperListView>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
    , FKinds(std::make_unique<TCarecalcNaiyoKbnM>())
    , FGroups(std::make_unique<TZPUnyoGroupListView>())
    , FGroupCodes(std::make_unique<TZXCodeMasterA>())
    , FHelperCodes(std::make_unique<TZXCodeMasterA>())
{
    homehelpadjust::fSetUpSettingDialog(*this, QStringLiteral("frmZXSubE"), QStringLiteral("ヘルパー活動内容"), 560, 620);

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    lblUnyoGroupName = new QLabel(shpInput);
    lblUnyoGroupName->setObjectName(QStringLiteral("lblUnyoGroupName"));
    auto* groupRow = new QHBoxLayout();
    groupRow->addWidget(lblUnyoGroupName);
    lblUnyoGChange = new QPushButton(QStringLiteral("←運用Gを変更する"), shpInput);
    lblUnyoGChange->setObjectName(QStringLiteral("lblUnyoGChange"));
    lblUnyoGChange->setFlat(true);
    groupRow->addWidget(lblUnyoGChange);
    cobServiceKikan = new TZXComboBoxEdit(shpInput);
    cobServiceKikan->setObjectName(QStringLiteral("cobServiceKikan"));
    cobServiceKikan->SetZXCaption(QStringLiteral("運用G"));
    cobServiceKikan->SetZXVisible(false);
    groupRow->addWidget(cobServiceKikan);
    groupRow->addStretch(1);
    layout->addLayout(groupRow);
    cboHelperList = new TZXComboBoxEdit(shpInput);
    cboHelperList->setObjectName(QStringLiteral("cboHelperList"));
    cboHelperList->SetZXCaption(QStringLiteral("ヘルパー"));
    layout->addWidget(cboHelperList);
    cboTantoKbn = new TZXComboBoxEdit(shpInput);
    cboTantoKbn->setObjectName(QStringLiteral("cboTantoKbn"));
    cboTantoKbn->SetZXCaption(QStringLiteral("担当区分"));
    cboTantoKbn->ZXKey1 = QStringLiteral("担当区分");
    // The null check is added to the checks the edit already has instead of replacing them. The
    // working time and the content kind below are set up in the same way.
    cboTantoKbn->SetZXAutoChecks(cboTantoKbn->ZXAutoChecks() | acNull);
    layout->addWidget(cboTantoKbn);
    ragTinginKeisan = new TZXRadioGroupEditA(shpInput);
    ragTinginKeisan->setObjectName(QStringLiteral("ragTinginKeisan"));
    ragTinginKeisan->SetZXCaption(QStringLiteral("賃金計算対象有無"));
    ragTinginKeisan->SetZXColumns(2);
    // The first text of each item is the code kept in the assignment's TinginKeisanKbn, the second
    // is what the user sees. Changing a code here would stop stored assignments from matching an
    // item.
    ragTinginKeisan->AddItem(QStringLiteral("1"), QStringLiteral("対象"));
    ragTinginKeisan->AddItem(QStringLiteral("9"), QStringLiteral("対象外"));
    layout->addWidget(ragTinginKeisan);

    auto* timeBox = new QGroupBox(QStringLiteral("実働時間（賃金計算時に使用）"), shpInput);
    auto* timeLayout = new QVBoxLayout(timeBox);
    lblTeikyoTime = new QLabel(timeBox);
    lblTeikyoTime->setObjectName(QStringLiteral("lblTeikyoTime"));
    timeLayout->addWidget(lblTeikyoTime);
    cboJitudoTimeRange = new TZXTimeRangeEdit(timeBox);
    cboJitudoTimeRange->setObjectName(QStringLiteral("cboJitudoTimeRange"));
    cboJitudoTimeRange->SetZXCaption(QStringLiteral("実働時間"));
    cboJitudoTimeRange->SetZXAutoChecks(cboJitudoTimeRange->ZXAutoChecks() | acNull | acInvalid);
    timeLayout->addWidget(cboJitudoTimeRange);
    chkTeikyoLinkToJitudo = new TZXCheckBoxEdit(timeBox);
    chkTeikyoLinkToJitudo->setObjectName(QStringLiteral("chkTeikyoLinkToJitudo"));
    chkTeikyoLinkToJitudo->SetZXCaption(QStringLiteral("常に提供時間と連動する"));
    timeLayout->addWidget(chkTeikyoLinkToJitudo);
    layout->addWidget(timeBox);

    auto* contentBox = new QGroupBox(QStringLiteral("介護内容（賃金計算時に使用）"), shpInput);
    auto* contentLayout = new QVBoxLayout(contentBox);
    lblKaigoNaiyoKbn = new QLabel(contentBox);
    lblKaigoNaiyoKbn->setObjectName(QStringLiteral("lblKaigoNaiyoKbn"));
    contentLayout->addWidget(lblKaigoNaiyoKbn);
    cboKaigoNaiyoKbn = new TZXComboBoxEdit(contentBox);
    cboKaigoNaiyoKbn->setObjectName(QStringLiteral("cboKaigoNaiyoKbn"));
    cboKaigoNaiyoKbn->SetZXCaption(QStringLiteral("実働内容"));
    cboKaigoNaiyoKbn->SetZXAutoChecks(cboKaigoNaiyoKbn->ZXAutoChecks() | acNull);
    contentLayout->addWidget(cboKaigoNaiyoKbn);
    chkAutoLinkKaigoNaiyoKbn = new TZXCheckBoxEdit(contentBox);
    chkAutoLinkKaigoNaiyoKbn->setObjectName(QStringLiteral("chkAutoLinkKaigoNaiyoKbn"));
    chkAutoLinkKaigoNaiyoKbn->SetZXCaption(QStringLiteral("常に提供内容と連動する"));
    contentLayout->addWidget(chkAutoLinkKaigoNaiyoKbn);
    edtSeikatuTime = new TZXTimeEdit(contentBox);
    edtSeikatuTime->setObjectName(QStringLiteral("edtSeikatuTime"));
    edtSeikatuTime->SetZXCaption(QStringLiteral("生活援助の提供時間"));
    contentLayout->addWidget(edtSeikatuTime);
    layout->addWidget(contentBox);

    cboTaikiTime = new TZXTimeEdit(shpInput);
    cboTaikiTime->setObjectName(QStringLiteral("cboTaikiTime"));
    cboTaikiTime->SetZXCaption(QStringLiteral("待機時間"));
    layout->addWidget(cboTaikiTime);
    cboIdoTime = new TZXTimeEdit(shpInput);
    cboIdoTime->setObjectName(QStringLiteral("cboIdoTime"));
    cboIdoTime->SetZXCaption(QStringLiteral("移動時間"));
    layout->addWidget(cboIdoTime);
    chkHokokuUmu = new TZXCheckBoxEdit(shpInput);
    chkHokokuUmu->setObjectName(QStringLiteral("chkHokokuUmu"));
    chkHokokuUmu->SetZXCaption(QStringLiteral("報告書作成有無"));
    layout->addWidget(chkHokokuUmu);
    memHokoku = new TZXMemoEdit(shpInput);
    memHokoku->setObjectName(QStringLiteral("memHokoku"));
    memHokoku->SetZXMaxLength(2000);
    memHokoku->SetZXWordWrap(true);
    layout->addWidget(memHokoku, 1);
    TZXCustomEdit::AlignLabels(*shpInput);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    // The new time has to be in the assignment before WorkingTimeEdited looks at it. The follow
    // switch is loaded again afterwards because an edit by hand can end the link to the provision
    // time. Before initialisation there is no activity and the change is ignored.
    cboJitudoTimeRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FActivity)
            return;
        cboJitudoTimeRange->ZXSaveToClass();
        FActivity->WorkingTimeEdited();
        chkTeikyoLinkToJitudo->ZXLoadFromClass();
    };
    // The reverse direction of the handler above: the switch is saved, its stored value is passed
    // on, and the time is loaded again so that a working time changed by the link becomes visible.
    chkTeikyoLinkToJitudo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FActivity)
            return;
        chkTeikyoLinkToJitudo->ZXSaveToClass();
        FActivity->SetFollowsProvisionTime(Assign()->IsTeikyoLinkToJitudo()->Value());
        cboJitudoTimeRange->ZXLoadFromClass();
    };
    // Works like the provision-time switch, but the link covers two fields, so both the content
    // kind and the living-support time are loaded again.
    chkAutoLinkKaigoNaiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FActivity)
            return;
        chkAutoLinkKaigoNaiyoKbn->ZXSaveToClass();
        FActivity->SetFollowsContent(Assign()->IsAutoLinkKaigoNaiyoKbn()->Value());
        cboKaigoNaiyoKbn->ZXLoadFromClass();
        edtSeikatuTime->ZXLoadFromClass();
    };
    // A content kind chosen by hand no longer follows the visit's.
    cboKaigoNaiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FActivity)
            return;
        cboKaigoNaiyoKbn->ZXSaveToClass();
        FActivity->ContentEdited();
        chkAutoLinkKaigoNaiyoKbn->ZXLoadFromClass();
        // The minutes are the standard of the visit's plan content kind, whichever kind was picked
        // here. When there is no standard the time is cleared as well as hidden, so no old value
        // is left in the assignment behind an invisible edit.
        int minutes = 0;
        const bool living = PlanLivingSupport(minutes);
        if (living)
            Assign()->SeikatuTime()->SetValueMin(minutes);
        else
            Assign()->SeikatuTime()->Clear();
        edtSeikatuTime->SetZXVisible(living);
        edtSeikatuTime->ZXLoadFromClass();
    };
    connect(lblUnyoGChange, &QPushButton::clicked, this, [this] { lblUnyoGChangeClick(); });
    cboHelperList->SetZXLabelClick(true);
    cboHelperList->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboHelperListZXLabelClick(); };
    cboTantoKbn->SetZXLabelClick(true);
    cboTantoKbn->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboTantoKbnZXLabelClick(); };
    cobServiceKikan->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { GroupChanged(); };
    // A living-support time edited by hand no longer follows the visit's.
    edtSeikatuTime->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FActivity)
            return;
        edtSeikatuTime->ZXSaveToClass();
        FActivity->ContentEdited();
        chkAutoLinkKaigoNaiyoKbn->ZXLoadFromClass();
    };
    // The flag is saved first because ApplyReport asks the activity, which decides on the
    // assignment's state, whether the text may be edited. The focus moves to the memo only if it
    // came out enabled, so unchecking the box does not send the user into a disabled field.
    chkHokokuUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        chkHokokuUmu->ZXSaveToClass();
        ApplyReport();
        if (memHokoku->ZXEnabled())
            memHokoku->Memo()->setFocus();
    };
}

// Defaulted here and not in the header because the unique_ptr members point to types the header
// only declares; destroying them needs the complete types included above.
TfrmZXSubE::~TfrmZXSubE() = default;

// The assignment is the form's current target and is looked up on each call instead of being kept.
// The result is null without a suitable target, which the event handlers test before they use it.
TZPHelperAssign* TfrmZXSubE::Assign() const
{
    return zx::zx_cast<TZPHelperAssign>(ZXTarget);
}

// Binds the dialog to its target and to the visit in the show parameter. If either is missing it
// returns before FActivity and FVisit are set, and the handlers that test them then do nothing.
// The lists are loaded before the edits that show them are bound.
void TfrmZXSubE::ZXFormSetInitialize()
{
    TZPHelperAssign* assign = Assign();
    if (assign == nullptr || ZXShowParam == nullptr || ZXShowParam->ParamObjects.empty())
        return;
    const auto* visit = zx::zx_cast<TZPGekkanTime>(ZXShowParam->ParamObjects.front());
    if (visit == nullptr)
        return;
    // Only the text "2" selects the actual side; a missing or different text means the plan.
    FActual = !ZXShowParam->ParamStrings.isEmpty() && ZXShowParam->ParamStrings.front() == QLatin1String("2");
    // Created before the edits are bound, so a change handler running from here on finds the
    // activity for this assignment and side.
    FActivity = std::make_unique<homehelpadjust::HelperActivity>(*assign, *visit, FActual);
    // A plain pointer that the dialog does not own: the visit must outlive the dialog's use of it.
    FVisit = visit;

    // The groups and the codes are read on the host's query; without one the dialog offers none.
    const bool hostQuery = gFuncParam != nullptr && gFuncParam->clQuery1 != nullptr;
    if (hostQuery)
        FGroups->LoadFromDB();
    lblUnyoGroupName->setText(QStringLiteral("運用G: ") + FGroups->GetRyakuName(int(assign->CUnyoGroupCD()->Number())));
    // The groups a helper may come from: in operation on the visit's date.
    const rtl::TDateTime visitDate = visit->ZXTimePattern()->BaseDate()->Date();
    // Emptied first so that a repeated initialisation rebuilds the list instead of adding the
    // groups twice.
    FGroupCodes->CodeList()->Clear();
    for (int index = 0; index < FGroups->UnyoGroupList()->Count(); ++index) {
        const TZPTeikyo* group = FGroups->UnyoGroup(index);
        const TZXDate& from = *group->UnyoDateRange->FrDate();
        const TZXDate& to = *group->UnyoDateRange->ToDate();
        // Both ends of the period are inclusive and a null end is open. For a visit on 2024-06-05,
        // a group running from 2024-06-05 without an end is offered, while one that ended on
        // 2024-06-04 is skipped. A group whose UnyoUmu is not "2" is skipped whatever its dates.
        if (group->UnyoUmu->Text() != QLatin1String("2") || (!from.IsNull() && from.Date() > visitDate)
            || (!to.IsNull() && to.Date() < visitDate))
            continue;
        auto* entry = zx::zx_cast<TZXCodeName>(FGroupCodes->CodeList()->ZXAdd());
        entry->Code()->SetText(group->CUnyoGroupCD()->GetValueText());
        entry->Name()->SetText(group->UnyoGroupRyakuName->Text());
    }
    cobServiceKikan->ZXAssign(FGroupCodes->CodeList(), assign->CUnyoGroupCD());
    // The helper list takes its key from the visit and its group from the assignment. Both must be
    // set before LoadHelpers, which sets neither.
    FHelpers->OpenKeyAssign(visit->ZXOpenKey());
    FHelpers->CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    LoadHelpers();
    FCodes->ZXOpenKey()->Assign(assign->ZXOpenKey());
    FCodes->CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    if (hostQuery)
        FCodes->LoadFromDB();
    cboTantoKbn->ZXAssign(FCodes->CodeList(), assign->TantoKbnCD());
    homehelpadjust::fLoadContentKinds(*FKinds, *visit);
    fKeepContentKind(*FKinds, assign->KaigoNaiyoKbn()->Text());
    cboKaigoNaiyoKbn->ZXAssign(FKinds->CodeList(), assign->KaigoNaiyoKbn());
    ragTinginKeisan->SetCodeValue(assign->TinginKeisanKbn());
    cboJitudoTimeRange->SetZXObject(assign->JitudoTimeRange());
    chkTeikyoLinkToJitudo->SetZXObject(assign->IsTeikyoLinkToJitudo());
    chkAutoLinkKaigoNaiyoKbn->SetZXObject(assign->IsAutoLinkKaigoNaiyoKbn());
    edtSeikatuTime->SetZXObject(assign->SeikatuTime());
    // Only the visibility is decided here and the minutes are dropped, so opening the dialog
    // leaves the stored living-support time alone. The content-kind handler, in contrast, writes
    // them.
    int minutes = 0;
    edtSeikatuTime->SetZXVisible(PlanLivingSupport(minutes));
    cboTaikiTime->SetZXObject(assign->TaikiTime());
    cboIdoTime->SetZXObject(assign->IdoTime());
    chkHokokuUmu->SetZXObject(assign->HokokuUmu());
    memHokoku->SetZXObject(assign->HokokuNaiyo());

    // The two captions show the side being edited, so the user can compare the working time and
    // content with what that side of the visit provides.
    const TZXTimeRange* provision = FActual ? visit->ZXTimeRangeJ() : visit->ZXTimeRange();
    lblTeikyoTime->setText(QStringLiteral("提供時間: ") + provision->GetShortText());
    // KindName searches FKinds, so this has to come after the content kinds have been loaded.
    lblKaigoNaiyoKbn->setText(QStringLiteral("提供内容: ")
                              + KindName((FActual ? visit->KaigoNaiyoKbnJ() : visit->KaigoNaiyoKbn())->Text()));
    ApplyReport();
}

// Rebuilds the helper combo from the group set in FHelpers. It serves the first display, a change
// of group and a helper taken from the search, and expects the assignment to exist.
void TfrmZXSubE::LoadHelpers()
{
    TZPHelperAssign* assign = Assign();
    FHelpers->SetQuery(FQuery);
    // The flag tells whether the number means anything: an assignment without a helper passes 0
    // and false, so 0 is not taken for a helper code.
    const bool assigned = !assign->HelperCD()->IsNull();
    if (FQuery != nullptr)
        homehelpadjust::fLoadOfferedHelpers(*FHelpers, assigned ? assign->HelperCD()->Number() : 0, assigned);
    FHelperCodes->CodeList()->Clear();
    for (int index = 0; index < FHelpers->HelperList()->Count(); ++index) {
        const TZPHelper* helper = FHelpers->Helper(index);
        auto* entry = zx::zx_cast<TZXCodeName>(FHelperCodes->CodeList()->ZXAdd());
        // The code is written with GetValueText, the value's own text form, while the caption is
        // display text only; the combo stores the code in the assignment.
        entry->Code()->SetText(helper->HelperCD()->GetValueText());
        entry->Name()->SetText(homehelpadjust::fHelperItemCaption(*helper));
    }
    cboHelperList->ZXAssign(FHelperCodes->CodeList(), assign->HelperCD());
    // The items are rebuilt before the value is loaded, because the assigned helper can be
    // selected only once its item exists.
    cboHelperList->ReloadItems();
    cboHelperList->ZXLoadFromClass();
}

// Searches the loaded kinds one by one. An unknown code and a kind with an empty name both give
// the code itself, so "10" without a name is shown as "10" and not as a blank.
QString TfrmZXSubE::KindName(const QString& ACode) const
{
    for (int index = 0; index < FKinds->CodeList()->Count(); ++index)
        if (const auto* kind = zx::zx_cast<TZXCodeName>(FKinds->CodeList()->Items(index)); kind != nullptr && kind->Code()->Text() == ACode)
            return kind->Name()->Text().isEmpty() ? ACode : kind->Name()->Text();
    return ACode;
}

// Callers may use AMinutes only after a true result. Without a visit or its calculation unit the
// answer is false and AMinutes is left untouched.
bool TfrmZXSubE::PlanLivingSupport(int& AMinutes) const
{
    const auto* visit = ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
                            ? zx::zx_cast<TZPGekkanTime>(ZXShowParam->ParamObjects.front())
                            : nullptr;
    if (visit == nullptr || visit->CalcUnit() == nullptr)
        return false;
    // The standard depends on the resource as well as on the content kind, so the same kind can
    // give different minutes for another resource.
    return homehelpadjust::fLivingSupportMinutes(visit->CalcUnit()->Master(), visit->GetSigenCD(), visit->KaigoNaiyoKbn()->Text(),
                                                 AMinutes);
}

// Works in one direction: once confirmed, the name and the button are hidden and the combo takes
// their place for as long as the dialog is open. Declining the question changes nothing.
void TfrmZXSubE::lblUnyoGChangeClick()
{
    if (!ZXR().MWarningQuestion(QStringLiteral(
            "運用グループを変更可能な状態にしてもよろしいですか？\r\n\r\n※”運用期間外”または”運用しない”に設定されている運用グループは選択できません"
            "\r\n※対象サービス事業が属さない運用グループを選択しないようにご注意ください")))
        return;
    lblUnyoGChange->hide();
    lblUnyoGroupName->hide();
    cobServiceKikan->SetZXVisible(true);
    // The combo must show the assignment's group before GroupChanged runs, because that method
    // begins by saving the combo back into the assignment.
    cobServiceKikan->ReloadItems();
    cobServiceKikan->ZXLoadFromClass();
    GroupChanged();
}

// The search works on a temporary helper filled from the visit and the assignment, so cancelling
// it, or returning without a helper, leaves the assignment as it was.
void TfrmZXSubE::cboHelperListZXLabelClick()
{
    TZPHelperAssign* assign = Assign();
    if (assign == nullptr || FVisit == nullptr)
        return;
    TZPHelper helper;
    helper.ZXOpenKey()->Assign(FVisit->ZXOpenKey());
    helper.CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    helper.HelperCD()->Assign(assign->HelperCD());
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmHelperSel>(); }, &helper, param) != ui::mrOk
        || helper.HelperCD()->IsNull())
        return;
    // The choice goes into the assignment before the list is read again, since LoadHelpers passes
    // the assigned code to the load and then selects it.
    assign->HelperCD()->Assign(helper.HelperCD());
    LoadHelpers();
    // The helper was written directly and not through the combo, so the dialog has to be told that
    // there is something to save.
    SetZXChanged(true);
}

void TfrmZXSubE::cboTantoKbnZXLabelClick()
{
    TZPHelperAssign* assign = Assign();
    if (assign == nullptr || FVisit == nullptr)
        return;
    // Saves the kind selected on screen first: the maintenance is started with it, and the load at
    // the end shows the assignment's value, which would otherwise undo an unsaved choice.
    cboTantoKbn->ZXSaveToClass();
    if (!homehelpadjust::fStartChargeKindMaintenance(*FVisit->ZXOpenKey(), assign->TantoKbnCD()->Text(),
                                                     assign->CUnyoGroupCD()->GetValueText()))
        return;
    // Key and group are set again before the read, so the codes belong to the assignment's present
    // group even if it was changed since the dialog opened.
    FCodes->ZXOpenKey()->Assign(assign->ZXOpenKey());
    FCodes->CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    FCodes->LoadFromDB();
    cboTantoKbn->ReloadItems();
    cboTantoKbn->ZXLoadFromClass();
}

// Reached both from the combo and from lblUnyoGChangeClick.
void TfrmZXSubE::GroupChanged()
{
    TZPHelperAssign* assign = Assign();
    if (assign == nullptr || FVisit == nullptr)
        return;
    // This must come first: the helper list and the charge kinds below take their group from the
    // assignment, not from the combo.
    cobServiceKikan->ZXSaveToClass();
    FHelpers->OpenKeyAssign(FVisit->ZXOpenKey());
    FHelpers->CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    LoadHelpers();
    FCodes->CUnyoGroupCD()->Assign(assign->CUnyoGroupCD());
    if (gFuncParam != nullptr && gFuncParam->clQuery1 != nullptr)
        FCodes->LoadFromDB();
    cboTantoKbn->ReloadItems();
    cboTantoKbn->ZXLoadFromClass();
}

// Sets both report edits from the activity's answers. Without an activity both are disabled, which
// covers a check box change before initialisation.
void TfrmZXSubE::ApplyReport()
{
    chkHokokuUmu->SetZXEnabled(FActivity && FActivity->ReportFlagEditable());
    memHokoku->SetZXEnabled(FActivity && FActivity->ReportTextEditable());
}

// Runs after the edits have been written to the assignment, so HelperCD is the final choice. If
// the helper is not in the offered list, the name, ID and qualification keep their former values.
void TfrmZXSubE::ZXFormSetSaveClassAfter()
{
    // The visit dialog shows the chosen helper's name, ID and qualification.
    TZPHelperAssign* assign = Assign();
    if (assign == nullptr || assign->HelperCD()->IsNull())
        return;
    const TZPHelper* helper = FHelpers->FindHelper(assign->HelperCD()->Number());
    if (helper == nullptr)
        return;
    assign->PersonName()->Assign(helper->PersonName());
    assign->HelperID()->SetText(helper->HelperID()->Text());
    assign->SikakuCD()->SetText(helper->SikakuCD()->Text());
}
