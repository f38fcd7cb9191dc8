/*
 * Builds two dialogs that edit the parameter record (CParamSet) of the list view in ZXTarget;
 * neither runs the batch itself. The constructors create and wire the controls, and the initialise
 * callback later binds them to the record. Edits set to save while changing write straight to that
 * record, so the change handlers read its flags rather than the controls and work out from them
 * what is visible. The batch change dialog also derives the import period from the month and the
 * creation date, and tests it when the form is checked. Without a parameter record the handlers
 * return and change nothing.
 */
#include "modules/nursing/nursingplans/IkkatuDialogs.h"

#include "modules/nursing/nursingplans/KangoMonitorCells.h"

#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLJissekiTorikomi.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QGridLayout>
#include <QLabel>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The initialiser reads and the tick handler writes under this section and key. Both must use the
// same pair, or the remembered choice is not found again.
const QString kSection = QStringLiteral("KANGO");
const QString kCopyHokokusyoKey = QStringLiteral("IsCopyHokokusyo");

// The dialog's frame: its input area, and "実行" and "閉じる" below it.
void layOut(TfrmZXSub& AForm, const QString& AName, int AWidth, int AHeight)
{
    // Positions are derived from the size passed in, so a new size needs no other change. For 460
    // by 330 the input area is 250 high and ends at 258, the button frame starts at 268, and the
    // two buttons stand at x 276 and 364, both at y 278.
    AForm.setObjectName(AName);
    AForm.ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    AForm.resize(AWidth, AHeight);
    AForm.shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    AForm.shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
    AForm.btnSave->setGeometry(AWidth - 184, AHeight - 52, 80, 30);
    AForm.btnClose->setGeometry(AWidth - 96, AHeight - 52, 80, 30);
    AForm.btnSave->setText(QStringLiteral("実行"));
    AForm.btnClose->setText(QStringLiteral("閉じる"));
}

// Items are added in the order given, which puts the entry listed first at the top. Binding to a
// field is left to the initialiser, as the record is not looked up during construction.
TZXComboBoxEditA* comboOf(QWidget* AParent, const char* AName, const QString& ACaption,
                          const std::vector<TCodeName>& AItems)
{
    auto* combo = new TZXComboBoxEditA(AParent);
    combo->setObjectName(QString::fromLatin1(AName));
    combo->SetZXCaption(ACaption);
    for (const TCodeName& item : AItems)
        combo->AddItem(item.Code, item.Name);
    return combo;
}

TZXCheckBoxEdit* checkOf(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* check = new TZXCheckBoxEdit(AParent);
    check->setObjectName(QString::fromLatin1(AName));
    check->SetZXCaption(ACaption);
    // The ticks decide what shows: the parameter follows each click.
    check->SetZXChangingSave(true);
    return check;
}

// The codes matter beyond this helper: SetVisibility shows the consent date only for code "2". The
// null check here replaces whatever checks the group had, while required() adds to them.
TZXRadioGroupEditA* choiceOf(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* choice = new TZXRadioGroupEditA(AParent);
    choice->setObjectName(QString::fromLatin1(AName));
    choice->SetZXCaption(ACaption);
    choice->AddItem(QStringLiteral("1"), QStringLiteral("無"));
    choice->AddItem(QStringLiteral("2"), QStringLiteral("有"));
    choice->SetZXAutoChecks(acNull);
    choice->SetZXChangingSave(true);
    return choice;
}

// The flag is combined with the checks already set, so an edit keeps the ones it came with.
void required(TZXCustomEdit& AEdit)
{
    AEdit.SetZXAutoChecks(AEdit.ZXAutoChecks() | acNull);
}

} // namespace

// ---- batch creation and deletion -------------------------------------------------------

TfrmIkkatuAddDel::TfrmIkkatuAddDel(QWidget* AParent) : TfrmZXSub(AParent)
{
    layOut(*this, QStringLiteral("frmIkkatuAddDel"), 460, 330);
    auto* grid = new QGridLayout(shpInput);
    grid->setContentsMargins(16, 12, 16, 12);
    // Plans have code "0" here but "1" in the batch change dialog, although both combos are bound
    // to TorikomiSyurui. Code that reads the field has to know which dialog filled it; letters are
    // "3" in both.
    cboTorikomiSyurui = comboOf(shpInput, "cboTorikomiSyurui", QStringLiteral("対象データ"),
                                {{QStringLiteral("0"), QStringLiteral("計画書")}, {QStringLiteral("3"), QStringLiteral("情報提供書")}});
    required(*cboTorikomiSyurui);
    // The change handler reads the chosen kind from the record, so the combo has to write it there
    // at once.
    cboTorikomiSyurui->SetZXChangingSave(true);
    cboYosikiKbn = comboOf(shpInput, "cboYosikiKbn", QStringLiteral("様式区分"), fYosikiKbnItems());
    required(*cboYosikiKbn);
    cboYosikiKbn->ZXAutoIniSave = true;
    // Despite its name this combo holds the way of copying the kind and is bound to
    // SyosikiCopyKbn. The control of the same name in the batch change dialog holds the kind
    // itself.
    cboSyosikiKbn = comboOf(shpInput, "cboSyosikiKbn", QStringLiteral("書式区分の複写方法"),
                            {{QStringLiteral("1"), QStringLiteral("そのまま複写")},
                             {QStringLiteral("2"), QStringLiteral("当月の状態（異動情報）から設定")}});
    cboCopyKbn = comboOf(shpInput, "cboCopyKbn", QStringLiteral("複写方法"),
                         {{QStringLiteral("1"), QStringLiteral("前月分のすべての履歴を複写")},
                          {QStringLiteral("2"), QStringLiteral("前月分の最新のみ複写")}});
    for (TZXComboBoxEditA* combo : {cboSyosikiKbn, cboCopyKbn}) {
        combo->SetZXDefault(0);
        combo->ZXAutoIniSave = true;
        required(*combo);
    }
    chkIsCopyHokokusyo = checkOf(shpInput, "chkIsCopyHokokusyo", QStringLiteral("報告書も複写（訪問日・GAFは除く）"));
    lblKeikaku1 = new QLabel(QStringLiteral("※前回の計画書が複写されます"), shpInput);
    lblKeikaku1->setObjectName(QStringLiteral("lblKeikaku1"));
    lblKeikaku2 = new QLabel(QStringLiteral("※報告書は複写されません"), shpInput);
    lblKeikaku2->setObjectName(QStringLiteral("lblKeikaku2"));
    // The list order is the order on screen. The seven widgets take rows 0 to 6, and row is then
    // 7, the empty row that takes up the spare height and keeps the others at the top.
    int row = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{cboTorikomiSyurui, cboYosikiKbn, cboSyosikiKbn, cboCopyKbn,
                                                           chkIsCopyHokokusyo, lblKeikaku1, lblKeikaku2})
        grid->addWidget(widget, row++, 0);
    grid->setRowStretch(row, 1);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    cboTorikomiSyurui->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTorikomiSyuruiZXChange(); };
    chkIsCopyHokokusyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { chkIsCopyHokokusyoZXChange(); };
}

TfrmIkkatuAddDel::~TfrmIkkatuAddDel() = default;

// The result is null when the target is not a list view, and each caller tests for that before
// using it. The record belongs to the view, so the dialog does not delete it.
TZLParamSet* TfrmIkkatuAddDel::Params() const
{
    auto* view = zx::zx_cast<TZLKangoMonitorListView>(ZXTarget);
    return view != nullptr ? view->CParamSet : nullptr;
}

void TfrmIkkatuAddDel::ZXFormSetInitialize()
{
    TZLParamSet* params = Params();
    if (params == nullptr)
        return;
    // SyoriKbn "1" means creation; every other value is treated as deletion, in the title as well
    // as in what is shown.
    const bool create = params->SyoriKbn->Text() == QLatin1String("1");
    setWindowTitle(create ? QStringLiteral("一括作成") : QStringLiteral("一括削除"));
    // The stored text "2" stands for ticked and "1" for not ticked. A missing entry reads as "1",
    // so reports are not copied until the user asks for it. The flag is set before the check box
    // is bound to it below.
    params->IsCopyHokokusyo->SetValue(ZXR().ZXIniRead(kSection, kCopyHokokusyoKey, QStringLiteral("1")) ==
                                      QLatin1String("2"));
    cboTorikomiSyurui->SetCodeValue(params->TorikomiSyurui);
    cboYosikiKbn->SetCodeValue(params->YosikiKbn);
    cboSyosikiKbn->SetCodeValue(params->SyosikiCopyKbn);
    cboCopyKbn->SetCodeValue(params->CopyKbn);
    chkIsCopyHokokusyo->SetZXObject(params->IsCopyHokokusyo);
    // The layout depends only on creating or deleting, not on the document kind, so it is settled
    // once here and left out of the change handler.
    cboYosikiKbn->SetZXVisible(create);
    // Called directly so that the first display matches the record even if binding the combo
    // raises no change.
    cboTorikomiSyuruiZXChange();
}

void TfrmIkkatuAddDel::cboTorikomiSyuruiZXChange()
{
    const TZLParamSet* params = Params();
    if (params == nullptr)
        return;
    // Both conditions must hold. Creating plans ("1" and "0") shows the copy options; creating
    // letters ("1" and "3") or deleting plans hides them.
    const bool copyOptions =
        params->SyoriKbn->Text() == QLatin1String("1") && params->TorikomiSyurui->Text() == QLatin1String("0");
    // Labels are plain Qt widgets and take setVisible, while the edits go through SetZXVisible,
    // hence two loops.
    for (QWidget* widget : std::initializer_list<QWidget*>{lblKeikaku1, lblKeikaku2})
        widget->setVisible(copyOptions);
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkIsCopyHokokusyo, cboSyosikiKbn, cboCopyKbn})
        edit->SetZXVisible(copyOptions);
}

void TfrmIkkatuAddDel::chkIsCopyHokokusyoZXChange()
{
    // The flag is read from the record, which relies on the check box saving while changing. Each
    // click is written to the settings at once, so the choice is kept even if the dialog is closed
    // without running.
    const TZLParamSet* params = Params();
    if (params != nullptr)
        ZXR().ZXIniWrite(kSection, kCopyHokokusyoKey,
                         params->IsCopyHokokusyo->Value() ? QStringLiteral("2") : QStringLiteral("1"));
}

// ---- batch change ----------------------------------------------------------------------

TfrmIkkatuUpd::TfrmIkkatuUpd(QWidget* AParent) : TfrmZXSub(AParent)
{
    layOut(*this, QStringLiteral("frmIkkatuUpd"), 560, 560);
    setWindowTitle(QStringLiteral("一括変更"));
    auto* grid = new QGridLayout(shpInput);
    grid->setContentsMargins(16, 12, 16, 12);
    // SetVisibility tests these codes: "1" brings up the plan panel and "2" the report panel,
    // while "3" and "4" leave just the fields common to all kinds.
    cboTorikomiSyurui = comboOf(shpInput, "cboTorikomiSyurui", QStringLiteral("対象データ"),
                                {{QStringLiteral("1"), QStringLiteral("計画書")},
                                 {QStringLiteral("4"), QStringLiteral("計画書【評価】")},
                                 {QStringLiteral("2"), QStringLiteral("報告書")},
                                 {QStringLiteral("3"), QStringLiteral("情報提供書")}});
    required(*cboTorikomiSyurui);
    cboTorikomiSyurui->SetZXChangingSave(true);
    chkSakuseiDate1 = checkOf(shpInput, "chkSakuseiDate1", QStringLiteral("作成日"));
    dtpSakuseiDate1 = new TZXDateEdit(shpInput);
    dtpSakuseiDate1->setObjectName(QStringLiteral("dtpSakuseiDate1"));
    dtpSakuseiDate1->SetZXChangingSave(true);
    chkSakuseisya1 = checkOf(shpInput, "chkSakuseisya1", QStringLiteral("作成者"));
    // The selector's name frame lies left of its button, inside a box of its own that
    // shows and hides with it.
    auto* staffBox = new QWidget(shpInput);
    staffBox->setFixedSize(300, 30);
    btnSakuseisya1 = new TZXSyokuinSel(staffBox);
    btnSakuseisya1->setObjectName(QStringLiteral("btnSakuseisya1"));
    btnSakuseisya1->move(270, 0);
    btnSakuseisya1->SetZXNameLeft(-265);
    chkNinteiTorikomi = checkOf(shpInput, "chkNinteiTorikomi", QStringLiteral("要介護認定情報を再設定"));

    // Fields that apply to plans alone sit on this panel, so hiding it hides them all, whatever
    // their own ticks say. The report panel below works the same way.
    pnlKeikakusho = new QWidget(shpInput);
    pnlKeikakusho->setObjectName(QStringLiteral("pnlKeikakusho"));
    auto* plan = new QGridLayout(pnlKeikakusho);
    plan->setContentsMargins(0, 0, 0, 0);
    chkSyosikiKbn = checkOf(pnlKeikakusho, "chkSyosikiKbn", QStringLiteral("書式区分"));
    cboSyosikiKbn = comboOf(pnlKeikakusho, "cboSyosikiKbn", QString(),
                            {{QStringLiteral("1"), QStringLiteral("介護")},
                             {QStringLiteral("2"), QStringLiteral("医療")},
                             {QStringLiteral("3"), QStringLiteral("医療(精神)")}});
    chkDoui = checkOf(pnlKeikakusho, "chkDoui", QStringLiteral("同意有無"));
    ragDouiUmu = choiceOf(pnlKeikakusho, "ragDouiUmu", QString());
    dtpDouiDate = new TZXDateEdit(pnlKeikakusho);
    dtpDouiDate->setObjectName(QStringLiteral("dtpDouiDate"));
    chkMondaiDate = checkOf(pnlKeikakusho, "chkMondaiDate", QStringLiteral("問題点の日付"));
    dtpMondaiDate = new TZXDateEdit(pnlKeikakusho);
    dtpMondaiDate->setObjectName(QStringLiteral("dtpMondaiDate"));
    chkYosikiKbn = checkOf(pnlKeikakusho, "chkYosikiKbn", QStringLiteral("様式区分"));
    cboYosikiKbn = comboOf(pnlKeikakusho, "cboYosikiKbn", QString(),
                           {{QStringLiteral("2"), QStringLiteral("平成24年4月版")},
                            {QStringLiteral("1"), QStringLiteral("平成24年3月以前")}});
    plan->addWidget(chkSyosikiKbn, 0, 0);
    plan->addWidget(cboSyosikiKbn, 0, 1, 1, 2);
    plan->addWidget(chkDoui, 1, 0);
    plan->addWidget(ragDouiUmu, 1, 1);
    plan->addWidget(dtpDouiDate, 1, 2);
    plan->addWidget(chkMondaiDate, 2, 0);
    plan->addWidget(dtpMondaiDate, 2, 1);
    plan->addWidget(chkYosikiKbn, 3, 0);
    plan->addWidget(cboYosikiKbn, 3, 1, 1, 2);

    pnlHokokusho = new QWidget(shpInput);
    pnlHokokusho->setObjectName(QStringLiteral("pnlHokokusho"));
    auto* report = new QGridLayout(pnlHokokusho);
    report->setContentsMargins(0, 0, 0, 0);
    chkHokokusyoUmu = checkOf(pnlHokokusho, "chkHokokusyoUmu", QStringLiteral("報告書有無"));
    ragHokokusyoUmu = choiceOf(pnlHokokusho, "ragHokokusyoUmu", QString());
    chkGekkanTorikomi = checkOf(pnlHokokusho, "chkGekkanTorikomi", QStringLiteral("訪問日実績の再取り込み"));
    // This combo starts without entries because the sources on offer depend on the running system;
    // the initialiser adds them.
    cboJissekiGetKbn = new TZXComboBoxEditA(pnlHokokusho);
    cboJissekiGetKbn->setObjectName(QStringLiteral("cboJissekiGetKbn"));
    cboJissekiGetKbn->SetZXCaption(QStringLiteral("取込元"));
    cboJissekiGetKbn->SetZXDefault(0);
    cboJissekiGetKbn->ZXAutoIniSave = true;
    dtpJissekiDateRange = new TZXDateRangeEdit(pnlHokokusho);
    dtpJissekiDateRange->setObjectName(QStringLiteral("dtpJissekiDateRange"));
    dtpJissekiDateRange->SetZXCaption(QStringLiteral("取込期間"));
    dtpJissekiDateRange->SetZXChangingSave(true);
    report->addWidget(chkHokokusyoUmu, 0, 0);
    report->addWidget(ragHokokusyoUmu, 0, 1);
    report->addWidget(chkGekkanTorikomi, 1, 0, 1, 2);
    report->addWidget(cboJissekiGetKbn, 2, 0, 1, 2);
    report->addWidget(dtpJissekiDateRange, 3, 0, 1, 2);

    grid->addWidget(cboTorikomiSyurui, 0, 0, 1, 2);
    grid->addWidget(chkSakuseiDate1, 1, 0);
    grid->addWidget(dtpSakuseiDate1, 1, 1);
    grid->addWidget(chkSakuseisya1, 2, 0);
    grid->addWidget(staffBox, 2, 1);
    grid->addWidget(chkNinteiTorikomi, 3, 0, 1, 2);
    grid->addWidget(pnlKeikakusho, 4, 0, 1, 2);
    grid->addWidget(pnlHokokusho, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);

    for (TZXDateEdit* date : {dtpSakuseiDate1, dtpDouiDate, dtpMondaiDate})
        date->SetZXCheckVisible(false);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    // The initialiser does not work out the visibility here, so this callback does it once the
    // record has been loaded into the edits.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { cboTorikomiSyuruiZXChange(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString&) { ZXFormSetCheck(AError); };
    cboTorikomiSyurui->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTorikomiSyuruiZXChange(); };
    cboJissekiGetKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTorikomiSyuruiZXChange(); };
    // Nine boxes share one handler. Each lambda captures its own box, which lets the handler tell
    // the import box from the rest.
    for (TZXCheckBoxEdit* check : {chkSakuseiDate1, chkSakuseisya1, chkNinteiTorikomi, chkSyosikiKbn, chkDoui,
                                   chkMondaiDate, chkYosikiKbn, chkHokokusyoUmu, chkGekkanTorikomi})
        check->OnZXChange = [this, check](TZXCustomEdit*, TZXObject*) { chkSakuseiDate1ZXChange(check); };
    // The consent date depends on this answer as well as on its tick, so a new answer has to
    // refresh the display.
    ragDouiUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { SetVisibility(); };
    dtpSakuseiDate1->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpSakuseiDate1ZXChange(); };
}

TfrmIkkatuUpd::~TfrmIkkatuUpd() = default;

TZLKangoMonitorListView* TfrmIkkatuUpd::ListView() const
{
    return zx::zx_cast<TZLKangoMonitorListView>(ZXTarget);
}

TZLParamSet* TfrmIkkatuUpd::Params() const
{
    TZLKangoMonitorListView* view = ListView();
    return view != nullptr ? view->CParamSet : nullptr;
}

void TfrmIkkatuUpd::ZXFormSetInitialize()
{
    TZLParamSet* params = Params();
    if (params == nullptr)
        return;
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    // Source "1" is offered when a context exists and its inSystemKind is not 0; otherwise "2" is
    // the sole entry. The entries are added before the code is bound further down, so the list is
    // complete by then.
    if (context != nullptr && context->inSystemKind != 0)
        cboJissekiGetKbn->AddItem(QStringLiteral("1"), QStringLiteral("訪問記録（記録書Ⅱ）から取り込み"));
    cboJissekiGetKbn->AddItem(QStringLiteral("2"), QStringLiteral("月間スケジュールから取り込み"));
    cboTorikomiSyurui->SetCodeValue(params->TorikomiSyurui);
    chkSakuseiDate1->SetZXObject(params->IsSakuseiDate);
    dtpSakuseiDate1->SetZXObject(params->SakuseiDate);
    chkSakuseisya1->SetZXObject(params->IsSakuseisya);
    btnSakuseisya1->SetSyokuinID(params->Sakuseisya);
    chkNinteiTorikomi->SetZXObject(params->IsNinteiTorikomi);
    chkSyosikiKbn->SetZXObject(params->IsSyosikiKbn);
    cboSyosikiKbn->SetCodeValue(params->SyosikiKbn);
    chkDoui->SetZXObject(params->IsDoui);
    ragDouiUmu->SetCodeValue(params->DouiUmu);
    dtpDouiDate->SetZXObject(params->DouiDate);
    chkMondaiDate->SetZXObject(params->IsMondaiDate);
    dtpMondaiDate->SetZXObject(params->MondaiDate);
    chkYosikiKbn->SetZXObject(params->IsYosikiKbn);
    cboYosikiKbn->SetCodeValue(params->YosikiKbn);
    chkHokokusyoUmu->SetZXObject(params->IsHokokusyoUmu);
    ragHokokusyoUmu->SetCodeValue(params->HokokusyoUmu);
    chkGekkanTorikomi->SetZXObject(params->IsGekkanTorikomi);
    cboJissekiGetKbn->SetCodeValue(params->JissekiGetKbn);
    dtpJissekiDateRange->SetZXObject(params->JissekiDateRange);
    // The selector and the box around it are separate widgets and both start hidden, until
    // SetVisibility shows them for a ticked author.
    btnSakuseisya1->SetZXVisible(false);
    btnSakuseisya1->parentWidget()->setVisible(false);
}

// Everything is worked out anew from the record on each call, so it does not matter which control
// changed or in what order. With kind "2" and the import ticked, for example, the report panel
// appears with its source and period while the plan panel is hidden.
void TfrmIkkatuUpd::SetVisibility()
{
    const TZLParamSet* params = Params();
    if (params == nullptr)
        return;
    const QString kind = params->TorikomiSyurui->Text();
    pnlKeikakusho->setVisible(kind == QLatin1String("1"));
    pnlHokokusho->setVisible(kind == QLatin1String("2"));
    // An empty kind converts to 0, so the common boxes stay hidden until a kind is chosen.
    const bool chosen = kind.toInt() > 0;
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkNinteiTorikomi, chkSakuseiDate1, chkSakuseisya1})
        edit->SetZXVisible(chosen);
    // Each edit is paired with the flag that reveals it. The import flag appears twice because it
    // governs both the source and the period. A new optional edit needs its pair here, or its tick
    // will not show or hide it.
    const std::pair<TZXCustomEdit*, const TZXBoolean*> ticked[] = {
        {dtpSakuseiDate1, params->IsSakuseiDate}, {btnSakuseisya1, params->IsSakuseisya},
        {ragHokokusyoUmu, params->IsHokokusyoUmu}, {dtpMondaiDate, params->IsMondaiDate},
        {cboSyosikiKbn, params->IsSyosikiKbn}, {cboYosikiKbn, params->IsYosikiKbn},
        {ragDouiUmu, params->IsDoui}, {cboJissekiGetKbn, params->IsGekkanTorikomi},
        {dtpJissekiDateRange, params->IsGekkanTorikomi}};
    for (const auto& [edit, flag] : ticked)
        edit->SetZXVisible(flag->Value());
    btnSakuseisya1->parentWidget()->setVisible(params->IsSakuseisya->Value());
    // The date needs the tick and the answer "2" together; ticked with "1", it stays hidden.
    dtpDouiDate->SetZXVisible(params->IsDoui->Value() && params->DouiUmu->Text() == QLatin1String("2"));
}

void TfrmIkkatuUpd::cboTorikomiSyuruiZXChange()
{
    SetVisibility();
}

// Sets the import period in the record again, replacing what was there, including dates typed by
// hand. Without a list view, a parameter record or a month in the open key, the period is left as
// it is.
void TfrmIkkatuUpd::SetJissekiRange()
{
    TZLKangoMonitorListView* view = ListView();
    TZLParamSet* params = Params();
    if (view == nullptr || params == nullptr || view->ZXOpenKey()->ZXMonthDate()->IsNull())
        return;
    // The creation date counts only while its box is ticked; otherwise null is passed and the
    // month is the only date given.
    pSetIkkatuJissekiRange(*params->JissekiDateRange, view->ZXOpenKey()->ZXMonthDate()->Date(),
                           params->IsSakuseiDate->Value() ? params->SakuseiDate : nullptr);
    // The calculation changed the record and not the control, so the edit has to be loaded again
    // to show the new dates.
    dtpJissekiDateRange->ZXLoadFromClass();
}

void TfrmIkkatuUpd::chkSakuseiDate1ZXChange(TZXCheckBoxEdit* ASender)
{
    SetVisibility();
    const TZLParamSet* params = Params();
    // The period is recalculated when the import box itself has just been ticked. Clearing it
    // hides the period but leaves the dates in the record.
    if (ASender == chkGekkanTorikomi && params != nullptr && params->IsGekkanTorikomi->Value())
        SetJissekiRange();
}

void TfrmIkkatuUpd::dtpSakuseiDate1ZXChange()
{
    const TZLParamSet* params = Params();
    // A new creation date can move the period, but this matters only while the import is ticked.
    if (params != nullptr && params->IsGekkanTorikomi->Value())
        SetJissekiRange();
}

void TfrmIkkatuUpd::ZXFormSetCheck(bool& AError)
{
    TZLParamSet* params = Params();
    if (params == nullptr)
        return;
    // The period check gets a callback for putting its question to the user, which keeps the
    // dialog call on this side. A false result sets the error flag without a message of its own.
    if (!fCheckJissekiPeriod(*params->JissekiDateRange,
                             [](const QString& AQuestion) { return ZXR().MWarningQuestion(AQuestion); })) {
        AError = true;
        return;
    }
    // Loaded again after the check passes, so the edit shows the period as the record now holds
    // it.
    dtpJissekiDateRange->ZXLoadFromClass();
}
