#include "modules/homehelp/homehelpadjust/HelperSel.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"
#include "modules/homehelp/homehelpadjust/SettingDialog.h"

#include "plans/homehelp/HelperSearch.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/rtl/DateTime.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <array>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

constexpr int kColCount = 9;

// The code kinds the grid names the helper's codes by, column by column from 4.
// The compatibility maintenance, a module of another delivery.
const QString kAisyoModule = QStringLiteral("ZP150");

const std::array<const char*, 5> kCodeKinds = {"資格", "地域", "移動手段", "勤務形態", "グループ"};

} // namespace

TfrmHelperSel::TfrmHelperSel(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FView(std::make_unique<TZPHelperListView>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
    , FGroups(std::make_unique<TZPUnyoGroupListView>())
    , FJyujiEnd(std::make_unique<TZXBoolean>())
{
    homehelpadjust::fSetUpSettingDialog(*this, QStringLiteral("frmHelperSel"), QStringLiteral("ヘルパーの検索"), 980, 600);
    btnSave->hide();

    auto* layout = new QGridLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    lblUnyoGroupName = new QLabel(shpInput);
    lblUnyoGroupName->setObjectName(QStringLiteral("lblUnyoGroupName"));
    layout->addWidget(lblUnyoGroupName, 0, 0, 1, 4);
    const auto place = [&](TZXCustomEdit* AEdit, const char* AName, const QString& ACaption, int ARow, int AColumn) {
        AEdit->setObjectName(QString::fromLatin1(AName));
        AEdit->SetZXCaption(ACaption);
        layout->addWidget(AEdit, ARow, AColumn);
    };
    edtKana = new TZXTextEdit(shpInput);
    place(edtKana, "edtKana", QStringLiteral("ﾌﾘｶﾞﾅ"), 1, 0);
    edtHelperID = new TZXTextEdit(shpInput);
    place(edtHelperID, "edtHelperID", QStringLiteral("ﾍﾙﾊﾟｰＩＤ"), 1, 1);
    cboSikaku = new TZXComboBoxEdit(shpInput);
    cboSikaku->ZXIsUnSelect = true;
    cboSikaku->ZXKey1 = QStringLiteral("資格");
    place(cboSikaku, "cboSikaku", QStringLiteral("資格"), 1, 2);
    // The coded conditions of the helper's record, each a code kind of the group.
    const auto codeCondition = [&](TZXComboBoxEdit*& AEdit, const char* AName, const QString& ACaption, const QString& AKind,
                                   int ARow, int AColumn) {
        AEdit = new TZXComboBoxEdit(shpInput);
        AEdit->ZXIsUnSelect = true;
        AEdit->ZXKey1 = AKind;
        place(AEdit, AName, ACaption, ARow, AColumn);
    };
    codeCondition(cboTiki, "cboTiki", QStringLiteral("居住地域"), QStringLiteral("地域"), 4, 0);
    codeCondition(cboGroup, "cboGroup", QStringLiteral("ｸﾞﾙｰﾌﾟ"), QStringLiteral("グループ"), 4, 1);
    codeCondition(cboKoyoKeitai, "cboKoyoKeitai", QStringLiteral("雇用形態"), QStringLiteral("雇用形態"), 4, 2);
    codeCondition(cboKinmuKeitai, "cboKinmuKeitai", QStringLiteral("勤務形態"), QStringLiteral("勤務形態"), 4, 3);
    codeCondition(cboIdo, "cboIdo", QStringLiteral("移動手段"), QStringLiteral("移動手段"), 5, 0);
    dtpKijyubi = new TZXDateEdit(shpInput);
    place(dtpKijyubi, "dtpKijyubi", QStringLiteral("基準日"), 5, 1);
    chkJyujiEnd = new TZXCheckBoxEdit(shpInput);
    place(chkJyujiEnd, "chkJyujiEnd", QStringLiteral("基準日に従事終了している者"), 5, 2);
    ragHyojiJyun = new TZXRadioGroupEditA(shpInput);
    ragHyojiJyun->SetZXColumns(2);
    ragHyojiJyun->AddItem(QStringLiteral("1"), QStringLiteral("ﾌﾘｶﾞﾅ"));
    ragHyojiJyun->AddItem(QStringLiteral("2"), QStringLiteral("ﾍﾙﾊﾟｰID"));
    place(ragHyojiJyun, "ragHyojiJyun", QStringLiteral("表示順"), 1, 3);
    chkAkiJikanSiteiUmu = new TZXCheckBoxEdit(shpInput);
    place(chkAkiJikanSiteiUmu, "chkAkiJikanSiteiUmu", QStringLiteral("空き時間指定"), 2, 0);
    cboYoJitu = new TZXComboBoxEditA(shpInput);
    cboYoJitu->AddItem(QStringLiteral("1"), QStringLiteral("予定"));
    cboYoJitu->AddItem(QStringLiteral("2"), QStringLiteral("実績"));
    place(cboYoJitu, "cboYoJitu", QString(), 2, 1);
    edtAkiJikan = new TZXTimeRangeEdit(shpInput);
    place(edtAkiJikan, "edtAkiJikan", QString(), 2, 2);
    dtpAkiDate = new TZXDateEdit(shpInput);
    place(dtpAkiDate, "dtpAkiDate", QString(), 2, 3);
    QWidget* recipientHolder = nullptr;
    btnRiyosyaSel = homehelpadjust::fRecipientSelector(shpInput, 300, recipientHolder);
    btnRiyosyaSel->setObjectName(QStringLiteral("btnRiyosyaSel"));
    layout->addWidget(recipientHolder, 3, 3);
    cobAisyou = new TZXComboBoxEdit(shpInput);
    cobAisyou->ZXIsUnSelect = true;
    cobAisyou->ZXKey1 = QStringLiteral("相性");
    place(cobAisyou, "cobAisyou", QStringLiteral("相性"), 3, 0);
    cobAisyouJoken = new TZXComboBoxEditA(shpInput);
    cobAisyouJoken->AddItem(QStringLiteral("1"), QStringLiteral("＝等しい"));
    cobAisyouJoken->AddItem(QStringLiteral("2"), QStringLiteral("≠等しくない"));
    place(cobAisyouJoken, "cobAisyouJoken", QString(), 3, 1);
    lblAisyo = new QPushButton(QStringLiteral("◆ﾍﾙﾊﾟｰ相性"), shpInput);
    lblAisyo->setObjectName(QStringLiteral("lblAisyo"));
    lblAisyo->setFlat(true);
    layout->addWidget(lblAisyo, 3, 2);

    sdgHelperList = new TZXMultiGrid(shpInput);
    sdgHelperList->setObjectName(QStringLiteral("sdgHelperList"));
    sdgHelperList->SetZXColCount(kColCount);
    sdgHelperList->ZXAutoNumber = false;
    sdgHelperList->SetZXMultiButtons(TZXMultiButtons{});
    layout->addWidget(sdgHelperList, 6, 0, 1, 4);
    layout->setRowStretch(6, 1);
    // In the place of the hidden save button, on the button strip as the others are.
    btnSelect = new QPushButton(QStringLiteral("選択"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setGeometry(btnSave->geometry());
    btnSelect->raise();

    sdgHelperList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const std::array<std::pair<const char*, int>, kColCount> columns = {
            {{"", 30}, {"ヘルパーID", 100}, {"名前", 120}, {"性別", 40}, {"資格", 130}, {"居住地域", 130},
             {"移動手段", 130}, {"勤務形態", 130}, {"グループ", 130}}};
        ASet.Title = QString::fromUtf8(columns[std::size_t(ACol)].first);
        ASet.Width = columns[std::size_t(ACol)].second;
        if (ACol == 0)
            ASet.ColKind = ckNo;
        if (ACol == 3) {
            ASet.ColKind = ckSex;
            ASet.Align = alCenter;
        }
    };
    sdgHelperList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* helper = zx::zx_cast<TZPHelper>(AObject);
        if (helper == nullptr)
            return;
        const TZXText* codes[] = {helper->SikakuCD(), helper->TikiCD(), helper->IdoSyudanCD(), helper->KinmuTaikeiCD(), helper->GroupCD()};
        if (ACol == 1) {
            AText = helper->HelperID()->Text();
        } else if (ACol == 2) {
            AText = helper->PersonName()->GetFullName(0);
        } else if (ACol == 3) {
            AText = helper->SeibetuCD()->Text() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
        } else if (ACol >= 4) {
            const TZPKakusyuCode* code = FCodes->FindByCode(helper->CUnyoGroupCD()->GetValueText(),
                                                            QString::fromUtf8(kCodeKinds[std::size_t(ACol - 4)]), codes[ACol - 4]->Text());
            AText = code != nullptr ? code->Name()->Text() : QString();
        }
    };
    sdgHelperList->OnZXCellDblClick = [this](int, int, TObject*, bool&) { btnSelectClick(); };
    sdgHelperList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        if (const auto* helper = zx::zx_cast<TZPHelper>(AObject))
            AVisible = RowShown(*helper);
    };
    dtpKijyubi->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        dtpKijyubi->ZXSaveToClass();
        Reload();
    };
    chkJyujiEnd->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        chkJyujiEnd->ZXSaveToClass();
        sdgHelperList->ZXLoadFromClass();
    };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    for (TZXCustomEdit* edit : ConditionEdits())
        if (edit != chkAkiJikanSiteiUmu)
            edit->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { Reload(); };
    btnRiyosyaSel->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { RecipientChanged(); };
    chkAkiJikanSiteiUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        ApplyFreeTime();
        Reload();
    };
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
    connect(lblAisyo, &QPushButton::clicked, this, [this] { lblAisyoClick(); });
}

TfrmHelperSel::~TfrmHelperSel()
{
    sdgHelperList->UnlinkData();
}

TZPHelper* TfrmHelperSel::Target() const
{
    return zx::zx_cast<TZPHelper>(ZXTarget);
}

void TfrmHelperSel::ZXFormSetInitialize()
{
    TZPHelper* target = Target();
    if (target == nullptr)
        return;
    db::Query* query = gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
    FView->SetQuery(query);
    FView->CUnyoGroupCD()->Assign(target->CUnyoGroupCD());
    FGroups->LoadFromDB();
    lblUnyoGroupName->setText(QStringLiteral("運用グループ:") + FGroups->GetRyakuName(int(target->CUnyoGroupCD()->Number())));
    FCodes->ZXOpenKey()->Assign(target->ZXOpenKey());
    FCodes->CUnyoGroupCD()->Assign(target->CUnyoGroupCD());
    FCodes->LoadFromDB();

    TZPHelperCondition& condition = *FView->CHelperCondition();
    const TZPGekkanTime* visit = ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
                                     ? zx::zx_cast<TZPGekkanTime>(ZXShowParam->ParamObjects.front())
                                     : nullptr;
    FForVisit = visit != nullptr;
    FView->ZXOpenKey()->Assign(visit != nullptr ? visit->ZXOpenKey() : target->ZXOpenKey());
    if (ZXShowParam != nullptr)
        condition.CJogaiHelperList()->SetStrings(ZXShowParam->ParamStrings);
    if (visit != nullptr) {
        const QString status = visit->ServiceStatus()->Text();
        const bool actual = status == QLatin1String("2") || status == QLatin1String("4");
        condition.CAkiJikanSiteiUmu()->SetValue(false);
        condition.CAkiDate()->SetDate(visit->PlanDate());
        condition.CDataKbn()->SetText(actual ? QStringLiteral("2") : QStringLiteral("1"));
        condition.CAkiJikan()->Assign(actual ? visit->ZXTimeRangeJ() : visit->ZXTimeRange());
        condition.CRiyosyaID()->Assign(visit->ZXOpenKey()->ZXRiyosyaID());
        condition.CJyujiKikanUmu()->SetValue(true);
    }
    FView->CHyojiJyun()->SetText(QStringLiteral("1"));
    FView->CKijyunDate()->SetDate(rtl::today());
    dtpKijyubi->SetZXObject(FView->CKijyunDate());
    chkJyujiEnd->SetZXObject(FJyujiEnd.get());
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{dtpKijyubi, chkJyujiEnd}) {
        edit->ZXLoadFromClass();
        edit->SetZXVisible(!FForVisit);
    }

    edtKana->SetZXObject(condition.CKana());
    edtHelperID->SetZXObject(condition.CHelperID());
    cboSikaku->ZXAssign(FCodes->CodeList(), condition.CSikakuCD());
    cboTiki->ZXAssign(FCodes->CodeList(), condition.CTikiCD());
    cboGroup->ZXAssign(FCodes->CodeList(), condition.CGroupCD());
    cboKoyoKeitai->ZXAssign(FCodes->CodeList(), condition.CKoyoKeitaiCD());
    cboKinmuKeitai->ZXAssign(FCodes->CodeList(), condition.CKinmuTaikeiCD());
    cboIdo->ZXAssign(FCodes->CodeList(), condition.CIdoSyudanCD());
    ragHyojiJyun->SetCodeValue(FView->CHyojiJyun());
    chkAkiJikanSiteiUmu->SetZXObject(condition.CAkiJikanSiteiUmu());
    cboYoJitu->SetCodeValue(condition.CDataKbn());
    edtAkiJikan->SetZXObject(condition.CAkiJikan());
    dtpAkiDate->SetZXObject(condition.CAkiDate());
    btnRiyosyaSel->SetRiyosyaID(condition.CRiyosyaID());
    btnRiyosyaSel->ZXLoadFromClass();
    cobAisyou->ZXAssign(FCodes->CodeList(), condition.CAisyouCD());
    cobAisyouJoken->SetCodeValue(condition.CAisyouJoken());
    if (condition.CAisyouJoken()->Text().isEmpty())
        condition.CAisyouJoken()->SetText(QStringLiteral("1"));
    for (TZXCustomEdit* edit : ConditionEdits())
        edit->ZXLoadFromClass();
    // The free-time conditions belong to a visit; compatibility needs a recipient.
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkAkiJikanSiteiUmu, cboYoJitu, edtAkiJikan, dtpAkiDate})
        edit->SetZXVisible(FForVisit);
    const bool recipient = !condition.CRiyosyaID()->IsNull();
    cobAisyou->SetZXEnabled(recipient);
    cobAisyouJoken->SetZXEnabled(recipient);
    ApplyFreeTime();
    sdgHelperList->LinkList(FView->HelperList());
    Reload();
    if (TZPHelper* current = FView->FindHelper(int(target->HelperCD()->Number())))
        sdgHelperList->SelectRow(sdgHelperList->RowOf(current), false);
}

std::vector<TZXCustomEdit*> TfrmHelperSel::ConditionEdits() const
{
    return {edtKana,      edtHelperID,         cboSikaku, cboTiki,     cboGroup,   cboKoyoKeitai, cboKinmuKeitai, cboIdo,
            ragHyojiJyun, chkAkiJikanSiteiUmu, cboYoJitu, edtAkiJikan, dtpAkiDate, cobAisyou,     cobAisyouJoken};
}

void TfrmHelperSel::RecipientChanged()
{
    TZPHelperCondition& condition = *FView->CHelperCondition();
    const bool recipient = !condition.CRiyosyaID()->IsNull();
    // Without a recipient there is no compatibility to test.
    if (!recipient) {
        condition.CAisyouCD()->Clear();
        cobAisyou->ZXLoadFromClass();
    }
    cobAisyou->SetZXEnabled(recipient);
    cobAisyouJoken->SetZXEnabled(recipient);
    Reload();
}

bool TfrmHelperSel::RowShown(const TZPHelper& AHelper) const
{
    // For a visit the list holds the helpers engaged in its month already.
    if (FForVisit || FView->CKijyunDate()->IsNull())
        return true;
    const rtl::TDateTime date = FView->CKijyunDate()->Date();
    const TZXDate& from = *AHelper.HelperStartDate();
    const TZXDate& to = *AHelper.HelperEndDate();
    const bool engaged = (from.IsNull() || from.Date() <= date) && (to.IsNull() || to.Date() >= date);
    return FJyujiEnd->Value() ? !engaged : engaged;
}

void TfrmHelperSel::ApplyFreeTime()
{
    chkAkiJikanSiteiUmu->ZXSaveToClass();
    const bool wanted = FView->CHelperCondition()->CAkiJikanSiteiUmu()->Value();
    cboYoJitu->SetZXEnabled(wanted);
    edtAkiJikan->SetZXEnabled(wanted);
    dtpAkiDate->SetZXEnabled(wanted);
}

void TfrmHelperSel::Reload()
{
    for (TZXCustomEdit* edit : ConditionEdits())
        edit->ZXSaveToClass();
    FView->LoadFromDB();
    sdgHelperList->ZXLoadFromClass();
}

void TfrmHelperSel::lblAisyoClick()
{
    // The compatibility maintenance is a module of another delivery that may itself
    // show this screen; without it nothing happens.
    const QString running = gFuncParam != nullptr ? QFileInfo(gFuncParam->stModulePath).completeBaseName() : QString();
    if (running.compare(kAisyoModule, Qt::CaseInsensitive) == 0) {
        ZXR().MWarning(QStringLiteral("循環する起動のため表示できません"));
        return;
    }
    TZPHelper* target = Target();
    const TZXOpenKey& key = *FView->ZXOpenKey();
    const TZPHelper* chosen = SelectedHelper();
    TZXModuleStart start;
    start.File = kAisyoModule;
    start.ShowValue = 1;
    start.Key = &key;
    start.Strings = QStringList{key.ZXRiyosyaID()->RiyosyaID(), key.ZXRiyosyaID()->RiyosyaName(),
                                target != nullptr ? target->CUnyoGroupCD()->GetValueText() : QString(),
                                chosen != nullptr ? chosen->HelperCD()->GetValueText() : QString()};
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    FCodes->LoadFromDB();
    for (TZXComboBoxEdit* combo : {cboSikaku, cboTiki, cboGroup, cboKoyoKeitai, cboKinmuKeitai, cboIdo, cobAisyou})
        combo->ReloadItems();
}

TZPHelper* TfrmHelperSel::SelectedHelper() const
{
    const int row = sdgHelperList->Grid().Row();
    return row > 0 ? zx::zx_cast<TZPHelper>(sdgHelperList->GetRowObject(row)) : nullptr;
}

void TfrmHelperSel::btnSelectClick()
{
    TZPHelper* target = Target();
    const TZPHelper* chosen = SelectedHelper();
    if (chosen == nullptr) {
        ZXR().MInformation(QStringLiteral("ヘルパーが選択されていません"));
    } else if (target != nullptr) {
        target->CUnyoGroupCD()->Assign(chosen->CUnyoGroupCD());
        target->HelperCD()->Assign(chosen->HelperCD());
        target->HelperID()->Assign(chosen->HelperID());
        target->PersonName()->Assign(chosen->PersonName());
    }
    setModalResult(ui::mrOk);
}
