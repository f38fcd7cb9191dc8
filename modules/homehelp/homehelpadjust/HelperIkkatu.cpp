#include "modules/homehelp/homehelpadjust/HelperIkkatu.h"

#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/SettingDialog.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

#include "plans/homehelp/Helper.h"
#include "plans/homehelp/HomeHelpCodes.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

const QString kTantoKbn = QStringLiteral("担当区分");

} // namespace

TfrmHelperIkkatu::TfrmHelperIkkatu(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FGroups(std::make_unique<TZPUnyoGroupListView>())
    , FHelpers(std::make_unique<TZPHelperListM>())
    , FHelperCodes(std::make_unique<TZXCodeMasterA>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
{
    homehelpadjust::fSetUpSettingDialog(*this, QStringLiteral("frmHelperIkkatu"), QStringLiteral("担当ヘルパーの一括割り当て"), 460, 300);

    auto* layout = new QGridLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    lblUnyoGroupName = new QLabel(shpInput);
    lblUnyoGroupName->setObjectName(QStringLiteral("lblUnyoGroupName"));
    layout->addWidget(lblUnyoGroupName, 0, 0, 1, 2);
    cboHelperList = new TZXComboBoxEdit(shpInput);
    cboHelperList->setObjectName(QStringLiteral("cboHelperList"));
    cboHelperList->SetZXCaption(QStringLiteral("ヘルパー"));
    layout->addWidget(cboHelperList, 1, 0, 1, 2);
    ragUpdateMode = new TZXRadioGroupEditA(shpInput);
    ragUpdateMode->setObjectName(QStringLiteral("ragUpdateMode"));
    ragUpdateMode->SetZXCaption(QStringLiteral("割り当て方法"));
    ragUpdateMode->SetZXColumns(2);
    ragUpdateMode->AddItem(QStringLiteral("1"), QStringLiteral("置き換え"));
    ragUpdateMode->AddItem(QStringLiteral("2"), QStringLiteral("追加"));
    layout->addWidget(ragUpdateMode, 2, 0, 1, 2);
    chkYotei = new TZXCheckBoxEdit(shpInput);
    chkYotei->setObjectName(QStringLiteral("chkYotei"));
    chkYotei->SetZXCaption(QStringLiteral("予定"));
    layout->addWidget(chkYotei, 3, 0);
    chkJisseki = new TZXCheckBoxEdit(shpInput);
    chkJisseki->setObjectName(QStringLiteral("chkJisseki"));
    chkJisseki->SetZXCaption(QStringLiteral("実績"));
    layout->addWidget(chkJisseki, 3, 1);
    cboTantoKbn = new TZXComboBoxEdit(shpInput);
    cboTantoKbn->setObjectName(QStringLiteral("cboTantoKbn"));
    cboTantoKbn->SetZXCaption(kTantoKbn);
    cboTantoKbn->ZXKey1 = kTantoKbn;
    layout->addWidget(cboTantoKbn, 4, 0, 1, 2);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    cboHelperList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboHelperListZXChange(); };
    cboHelperList->SetZXLabelClick(true);
    cboHelperList->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboHelperListZXLabelClick(); };
    cboTantoKbn->SetZXLabelClick(true);
    cboTantoKbn->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboTantoKbnZXLabelClick(); };
}

TfrmHelperIkkatu::~TfrmHelperIkkatu() = default;

TZPHelperAssignInfo* TfrmHelperIkkatu::Info() const
{
    return zx::zx_cast<TZPHelperAssignInfo>(ZXTarget);
}

void TfrmHelperIkkatu::cboTantoKbnZXLabelClick()
{
    // The code maintenance is a module of another delivery; without it nothing happens.
    TZPHelperAssignInfo* info = Info();
    if (info == nullptr
        || !homehelpadjust::fStartChargeKindMaintenance(*info->ZXOpenKey(), info->TantoKbnCD()->Text(),
                                                        info->UnyoGroupCD()->GetValueText()))
        return;
    FCodes->LoadFromDB();
    cboTantoKbn->ReloadItems();
}

void TfrmHelperIkkatu::ZXFormSetInitialize()
{
    TZPHelperAssignInfo* info = Info();
    if (info == nullptr)
        return;
    const TZXOpenKey& key = *info->ZXOpenKey();
    const rtl::TDateTime month = key.ZXMonthDate()->Date();
    FGroups->CUnyoUmu->SetText(QStringLiteral("2"));
    FGroups->CKijyunDate->SetDate(month);
    FGroups->LoadFromDB();
    // The group serving the organisation the host works on now, else the key's.
    const int kikan = gFuncParam != nullptr && gFuncParam->inKikanCD != 0 ? gFuncParam->inKikanCD : key.ZXKikanID()->KikanID();
    const QString group = FGroups->GetKikanUnyoGroupCD(kikan, month);
    if (group.isEmpty())
        info->UnyoGroupCD()->Clear();
    else
        info->UnyoGroupCD()->SetNumber(group.toInt());
    lblUnyoGroupName->setText(QStringLiteral("運用グループ:") + FGroups->GetRyakuName(group.toInt()));

    FHelpers->SetQuery(gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr);
    FHelpers->ZXOpenKey()->Assign(&key);
    FHelpers->CUnyoGroupCD()->Assign(info->UnyoGroupCD());
    FHelpers->CJyujiMonthDate()->SetDate(month);
    FHelperCodes->CodeList()->Clear();
    auto* none = zx::zx_cast<TZXCodeName>(FHelperCodes->CodeList()->ZXAdd());
    none->Name()->SetText(UnassignedText());
    if (!info->UnyoGroupCD()->IsNull() && FHelpers->LoadFromDB()) {
        for (int index = 0; index < FHelpers->CodeList()->Count(); ++index) {
            const auto* helper = zx::zx_cast<TZXCodeName>(FHelpers->CodeList()->Items(index));
            auto* entry = zx::zx_cast<TZXCodeName>(FHelperCodes->CodeList()->ZXAdd());
            entry->Code()->Assign(helper->Code());
            entry->Name()->Assign(helper->Name());
        }
    }
    cboHelperList->ZXAssign(FHelperCodes->CodeList(), info->HelperCD());

    FCodes->ZXOpenKey()->Assign(&key);
    FCodes->CUnyoGroupCD()->Assign(info->UnyoGroupCD());
    FCodes->LoadFromDB();
    if (info->TantoKbnCD()->Text().isEmpty())
        info->TantoKbnCD()->SetText(FCodes->GetFirstCode(int(info->UnyoGroupCD()->Number()), kTantoKbn));
    cboTantoKbn->ZXAssign(FCodes->CodeList(), info->TantoKbnCD());
    ragUpdateMode->SetCodeValue(info->UpdateMode());
    chkYotei->SetZXObject(info->YoteiChange());
    chkJisseki->SetZXObject(info->JissekiChange());
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{cboHelperList, cboTantoKbn, ragUpdateMode, chkYotei, chkJisseki})
        edit->ZXLoadFromClass();
    cboHelperListZXChange();
}

void TfrmHelperIkkatu::cboHelperListZXLabelClick()
{
    TZPHelperAssignInfo* info = Info();
    if (info == nullptr)
        return;
    cboHelperList->ZXSaveToClass();
    TZPHelper helper;
    helper.ZXOpenKey()->Assign(info->ZXOpenKey());
    helper.CUnyoGroupCD()->Assign(info->UnyoGroupCD());
    // "(未割り当て)" is no helper: the search starts without one, and a search closed without
    // a choice leaves none.
    if (!info->HelperCD()->Text().isEmpty())
        helper.HelperCD()->SetNumber(info->HelperCD()->Text().toInt());
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmHelperSel>(); }, &helper, param) != ui::mrOk
        || helper.HelperCD()->IsNull())
        return;
    info->HelperCD()->SetText(helper.HelperCD()->GetValueText());
    cboHelperList->ZXLoadFromClass();
    cboHelperListZXChange();
}

void TfrmHelperIkkatu::cboHelperListZXChange()
{
    cboHelperList->ZXSaveToClass();
    const bool chosen = Info() != nullptr && !Info()->HelperCD()->Text().isEmpty();
    ragUpdateMode->SetZXEnabled(chosen);
    cboTantoKbn->SetZXEnabled(chosen);
}

void TfrmHelperIkkatu::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    TZPHelperAssignInfo* info = Info();
    if (info == nullptr)
        return;
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{cboHelperList, cboTantoKbn, ragUpdateMode, chkYotei, chkJisseki})
        edit->ZXSaveToClass();
    if (!info->YoteiChange()->Value() && !info->JissekiChange()->Value()) {
        AError = true;
        AMessage = QStringLiteral("’予定’または’実績’のいずれかがチェックされていません");
        return;
    }
    if (!info->HelperCD()->Text().isEmpty() && info->UpdateMode()->Text().isEmpty()) {
        AError = true;
        ZXR().MNullSelCheck(QStringLiteral("割り当て方法"));
        ragUpdateMode->setFocus();
    }
}
