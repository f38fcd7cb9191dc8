/*
 * Runs the screen that lists a month's visits, filters them and starts adjustment runs over the
 * ticked ones. The controls are linked to fields of the view held in ZXTarget, so a handler first
 * saves its control into the view and then refills what depends on it. The month handler calls the
 * group handler, and that one the organisation handler; month and filter changes end in
 * dtpTeikyoDateZXChange, which loads the visits or empties the list. The view needs a calculation
 * unit before anything is loaded, because names and service texts come from the unit's master.
 */
#include "modules/homehelp/homehelpadjust/ZXMainA.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"
#include "modules/homehelp/homehelpadjust/HelperIkkatu.h"
#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/SettingDialog.h"
#include "modules/homehelp/homehelpadjust/TeikyoList2.h"
#include "modules/homehelp/homehelpadjust/VisitTexts.h"
#include "modules/homehelp/homehelpadjust/ZXSubA.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/commonmasters/ZBKikanBetuM.h"
#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ComboWidth.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXPersonSel.h"

#include "framework/host/ZXModuleRuntime.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

// The runtime of the module file the screen lives in.
TZXModuleRuntime& ZXModuleRuntime();

using homehelpadjust::RunAction;
using homehelpadjust::Side;

namespace {

const QString kNoGroup = QStringLiteral("運用グループを選択してください");

// The loading window while a run or an extraction works, also when it fails.
struct WaitWindow {
    WaitWindow() { ZXR().PWaitOn(); }
    ~WaitWindow() { ZXR().PWaitOff(); }
    // A copy would call PWaitOff a second time in its destructor, so copying is ruled out.
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// Creates an edit of any class that takes a parent widget and has SetZXCaption. The parent owns
// the result, so the pointers kept by the form are never deleted by hand.
template <class Edit>
Edit* labelled(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* edit = new Edit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetZXCaption(ACaption);
    return edit;
}

// The list has to create TZXCodeName entries, as the result of the cast is used directly.
void addCode(TZXCodeMasterA& AMaster, const QString& ACode, const QString& AName)
{
    auto* entry = zx::zx_cast<TZXCodeName>(AMaster.CodeList()->ZXAdd());
    entry->Code()->SetText(ACode);
    entry->Name()->SetText(AName);
}

} // namespace

// Only builds the controls and connects the handlers. No data is touched here, because the view is
// not known until ZXFormSetInitialize runs; the handlers therefore test for a missing view
// themselves.
TfrmZXMainA::TfrmZXMainA(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FGroups(std::make_unique<TZPUnyoGroupListView>())
    , FGroupCodes(std::make_unique<TZXCodeMasterA>())
    , FKikanCodes(std::make_unique<TZXCodeMasterA>())
    , FHelpers(std::make_unique<TZPHelperListM>())
    , FTikiNames(std::make_unique<TZBKakusyuMeisyoM>())
    , FRiyoKbnNames(std::make_unique<TZBKikanBetuM>())
    , FKensakuKbnNames(std::make_unique<TZBKikanBetuM>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
    , FAssignInfo(std::make_unique<TZPHelperAssignInfo>())
    , FCyusyutuHoho(std::make_unique<TZXText>())
    , FRunSelect(std::make_unique<TZXText>())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    // This is the printer ZXFormSetPreview uses as long as FPrinterOverride is not set.
    FRunner->Install(*FPrinter);
    setObjectName(QStringLiteral("frmZXMainA"));
    setCaption(QStringLiteral("予定/実績調整"));
    resize(1280, 760);
    // Every change is written by the action that makes it (a run, the visit dialog, a
    // deletion): the screen only loads its view and leaves nothing unsaved to ask about, its
    // conditions and ticks being no content.
    btnSave->hide();
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});

    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(12, 6, 12, 6);
    cboSelMonth = new TZXSelMonth(shpFixed1);
    cboSelMonth->setObjectName(QStringLiteral("cboSelMonth"));
    ZXSetupClaimMonthPicker(*cboSelMonth);
    title->addWidget(cboSelMonth);
    cobUnyoGroup = labelled<TZXComboBoxEdit>(shpFixed1, "cobUnyoGroup", QStringLiteral("運用G"));
    cobUnyoGroup->ZXIsUnSelect = true;
    title->addWidget(cobUnyoGroup);
    cobServiceKikan = labelled<TZXComboBoxEdit>(shpFixed1, "cobServiceKikan", QStringLiteral("ｻｰﾋﾞｽ事業略称"));
    cobServiceKikan->ZXIsUnSelect = true;
    cobServiceKikan->setMinimumWidth(260);
    cobUnyoGroup->setMinimumWidth(160);
    title->addWidget(cobServiceKikan);
    title->addStretch(1);

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(12, 8, 12, 8);
    auto* filters = new QHBoxLayout;
    cobRiyoJyokyo = labelled<TZXComboBoxEditA>(shpFixed2, "cobRiyoJyokyo", QStringLiteral("利用状況"));
    cobRiyoJyokyo->ZXIsUnSelect = true;
    cobRiyoJyokyo->setMinimumWidth(120);
    cobTiki = labelled<TZXComboBoxEdit>(shpFixed2, "cobTiki", QStringLiteral("地域"));
    cobTiki->ZXIsUnSelect = true;
    cobTiki->ZXKey1 = QStringLiteral("地域区分");
    cobTiki->setMinimumWidth(130);
    cobRiyoKbn = labelled<TZXComboBoxEdit>(shpFixed2, "cobRiyoKbn", QStringLiteral("利用区分"));
    cobRiyoKbn->ZXIsUnSelect = true;
    cobRiyoKbn->ZXKey1 = QStringLiteral("利用区分");
    cobRiyoKbn->setMinimumWidth(130);
    cobKensakuKbn = labelled<TZXComboBoxEdit>(shpFixed2, "cobKensakuKbn", QStringLiteral("検索区分"));
    cobKensakuKbn->ZXIsUnSelect = true;
    cobKensakuKbn->ZXKey1 = QStringLiteral("検索区分");
    cobKensakuKbn->setMinimumWidth(130);
    // Both lists are of one class and differ only by this kind text. FillKinds reads it back from
    // CKubun when it looks a chosen code up, so it must be set before the first load.
    FRiyoKbnNames->CKubun->SetText(QStringLiteral("利用区分"));
    FKensakuKbnNames->CKubun->SetText(QStringLiteral("検索区分"));
    QWidget* recipientHolder = nullptr;
    btnRiyosyaSel = homehelpadjust::fRecipientSelector(shpFixed2, 420, recipientHolder);
    // The choice is a condition of the extraction like the other filters: it neither reopens
    // the screen's data nor asks about changes, the screen saving each change as it is made.
    cboJissiJokyo = labelled<TZXComboBoxEditA>(shpFixed2, "cboJissiJokyo", QStringLiteral("実施状況"));
    cboJissiJokyo->ZXIsUnSelect = true;
    cboHelperList = labelled<TZXComboBoxEdit>(shpFixed2, "cboHelperList", QStringLiteral("ﾍﾙﾊﾟｰ"));
    cboHelperList->ZXIsUnSelect = true;
    // A click on the caption opens the helper search, see cboHelperListZXLabelClick.
    cboHelperList->SetZXLabelClick(true);
    dtpTeikyoDate = labelled<TZXDateEdit>(shpFixed2, "dtpTeikyoDate", QStringLiteral("提供日"));
    // Unchecked: no provision date is asked for.
    dtpTeikyoDate->SetZXCheckVisible(true);
    cboCyusyutuHoho = labelled<TZXComboBoxEditA>(shpFixed2, "cboCyusyutuHoho", QStringLiteral("抽出方法"));
    btnCyusyutu = new QPushButton(QStringLiteral("抽出"), shpFixed2);
    btnCyusyutu->setObjectName(QStringLiteral("btnCyusyutu"));
    cboJissiJokyo->setMinimumWidth(150);
    cboHelperList->setMinimumWidth(170);
    cboCyusyutuHoho->setMinimumWidth(200);
    // The visits' conditions on the first row; the recipients' and the extraction on the
    // second, so that each row holds its controls whole.
    for (QWidget* widget : std::initializer_list<QWidget*>{cobRiyoJyokyo, cobTiki, cboJissiJokyo, cboHelperList, dtpTeikyoDate})
        filters->addWidget(widget);
    filters->addStretch(1);
    work->addLayout(filters);
    // Their entries come after the layout: each grows to show the longest whole.
    for (TZXComboBoxEdit* edit : std::initializer_list<TZXComboBoxEdit*>{cobServiceKikan, cobUnyoGroup, cobRiyoJyokyo, cobTiki, cboJissiJokyo, cboHelperList, cboCyusyutuHoho})
        zxforms::keepWideEnoughForEntries(*edit->GetComboBox());
    auto* recipientFilters = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{cobRiyoKbn, cobKensakuKbn, recipientHolder, cboCyusyutuHoho, btnCyusyutu})
        recipientFilters->addWidget(widget);
    recipientFilters->addStretch(1);
    work->addLayout(recipientFilters);

    sdgGekkanList = new TZXMultiGrid(shpFixed2);
    sdgGekkanList->setObjectName(QStringLiteral("sdgGekkanList"));
    sdgGekkanList->SetZXColCount(kColCount);
    sdgGekkanList->ZXFixedCols = 2;
    sdgGekkanList->ZXAutoNumber = false;
    sdgGekkanList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel});
    // The visit dialog writes each visit itself; the grid deletes from the database.
    sdgGekkanList->ZXGridTypes = TZXGridTypes(gtDBDelete);
    work->addWidget(sdgGekkanList, 1);

    // The run controls stand before the inherited preview button of the bottom strip.
    auto* bottom = qobject_cast<QBoxLayout*>(shpFixed3->layout());
    auto* runLabel = new QLabel(QStringLiteral("予定/実績調整:"), shpFixed3);
    cboRunSelect = new TZXComboBoxEditA(shpFixed3);
    cboRunSelect->setObjectName(QStringLiteral("cboRunSelect"));
    btnKeikakuGet = new QPushButton(QStringLiteral("実行"), shpFixed3);
    btnKeikakuGet->setObjectName(QStringLiteral("btnKeikakuGet"));
    if (bottom != nullptr) {
        bottom->insertWidget(0, runLabel);
        bottom->insertWidget(1, cboRunSelect);
        bottom->insertWidget(2, btnKeikakuGet);
        // The stretch follows the three run controls, holding them at the left and pushing what
        // the strip already contained to the right. The indexes 0 to 3 only work in this order of
        // insertion.
        bottom->insertStretch(3, 1);
        btnClose->setText(QStringLiteral("閉じる"));
        bottom->addWidget(btnClose);
    }
    cboRunSelect->setMinimumWidth(190);

    // The position in this table is the column number that CellText switches on, from 2 for the
    // day to 15 for the wage mark. Inserting a column means moving the cases there and the numbers
    // tested for centring below, and kColCount has to match the number of entries.
    sdgGekkanList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const std::array<std::pair<const char*, int>, kColCount> columns = {{
            {"", 30}, {"", 25}, {"日付", 40}, {"利用者名", 75}, {"ｻｰﾋﾞｽ\r\n事業略称", 60}, {"予定時間", 75},
            {"サービス内容(予)", 119}, {"担当ﾍﾙﾊﾟｰ(予)", 85}, {"担当\r\n区分", 30}, {"実施状況", 30}, {"実績時間", 75},
            {"サービス内容(実)", 119}, {"担当ﾍﾙﾊﾟｰ(実)", 85}, {"担当\r\n区分", 30}, {"実働時間", 75}, {"賃金", 20}}};
        ASet.Title = QString::fromUtf8(columns[std::size_t(ACol)].first);
        ASet.Width = columns[std::size_t(ACol)].second;
        if (ACol == 0)
            ASet.ColKind = ckNo;
        // The ticks of this column select the visits a run works on; btnKeikakuGetClick counts and
        // reads them by the same constant.
        if (ACol == kCheckCol) {
            ASet.ColKind = ckCheck;
            ASet.KeepCheck = true;
        }
        // These are the two charge kind columns, the status, the working times and the wage mark.
        if (ACol == 8 || ACol == 9 || ACol == 13 || ACol == 14 || ACol == 15)
            ASet.Align = alCenter;
    };
    // A row whose object is no visit keeps the text the grid passed in.
    sdgGekkanList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (auto* visit = zx::zx_cast<TZPGekkanTime>(AObject))
            AText = CellText(ACol, *visit);
    };
    // Asks the same IsHidden that a run is given, so what the grid shows and what a run may touch
    // follow one rule.
    sdgGekkanList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        if (const auto* visit = zx::zx_cast<TZPGekkanTime>(AObject))
            AVisible = !IsHidden(*visit);
    };
    // Unplanned visits of their own, and done with unplanned, are no status of a month whose
    // master counts unplanned visits as done.
    cboJissiJokyo->OnZXSetVisible = [this](TObject* AObject, bool& AVisible) {
        const auto* entry = zx::zx_cast<TZXCodeName>(AObject);
        // Without a view or calculation unit the month cannot be judged, and the entry keeps the
        // visibility it came with.
        const TZPGekkanViewT* view = View();
        if (entry == nullptr || view == nullptr || view->CalcUnit() == nullptr)
            return;
        const QString code = entry->Code()->Text();
        // The answer depends on the selected month, which is why cboSelMonthZXChange reloads this
        // combo after the master has been narrowed.
        if (code == QLatin1String("4") || code == QLatin1String("9"))
            AVisible = !Master().IsTaisyoMonth(view->ZXOpenKey()->ZXMonthDate()->Date());
    };
    // No button of the grid goes ahead without an operation group; RequireGroup has already warned
    // the user when the click is cancelled here.
    sdgGekkanList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool& ACancel) {
        ACancel = !RequireGroup();
    };
    // Helpers and codes are read again before the row is redrawn, because its charge kind cells
    // are looked up in FCodes at that moment. There may be no object, and then no row to redraw.
    sdgGekkanList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton, TObject* AObject, TZXShowParam&, bool&) {
        FillHelpers();
        FCodes->LoadFromDB();
        if (AObject != nullptr)
            sdgGekkanList->RefreshRow(AObject);
    };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnPreview = [this](QObject*) { ZXFormSetPreview(); };
    // The handler named after the provision date is the common extraction step; it serves loading
    // the form as well as a change of any filter.
    ZXFormSet->OnLoadClassBefore = [this](QObject*) { dtpTeikyoDateZXChange(); };
    cboSelMonth->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboSelMonthZXChange(); };
    cobUnyoGroup->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobUnyoGroupZXChange(); };
    cobServiceKikan->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobServiceKikanZXChange(); };
    for (TZXCustomEdit* filter : Filters())
        filter->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpTeikyoDateZXChange(); };
    // Usage status is left out of Filters() because it first has to enable or disable the two kind
    // filters, and only then may the extraction run.
    cobRiyoJyokyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cobRiyoJyokyoZXChange();
        dtpTeikyoDateZXChange();
    };
    cboHelperList->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboHelperListZXLabelClick(); };
    // The choice is stored in FCyusyutuHoho, where ExtractOnChange reads it, and in the settings,
    // from which ZXFormSetInitialize loads it next time. Changing it does not extract anything by
    // itself.
    cboCyusyutuHoho->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cboCyusyutuHoho->ZXSaveToClass();
        cboCyusyutuHoho->ZXIniSave(QString(), QString());
    };
    connect(btnCyusyutu, &QPushButton::clicked, this, [this] { btnCyusyutuClick(); });
    connect(btnKeikakuGet, &QPushButton::clicked, this, [this] { btnKeikakuGetClick(); });
}

// Unlinks the grid while the members of this class still exist. Qt deletes the grid as a child
// widget in the base destructor, and by then the code masters, the runner and the calculation unit
// are already gone.
TfrmZXMainA::~TfrmZXMainA()
{
    sdgGekkanList->UnlinkData();
}

// Gives null when there is no target or when it is of another class. Handlers that can run early
// test the result.
TZPGekkanViewT* TfrmZXMainA::View() const
{
    return zx::zx_cast<TZPGekkanViewT>(ZXTarget);
}

// Needs a view with a calculation unit and tests neither, so a caller must have made sure of both.
TMasterInfo& TfrmZXMainA::Master() const
{
    return View()->CalcUnit()->Master();
}

// Any value but "1" counts as extraction on change, and so does an empty text.
bool TfrmZXMainA::ExtractOnChange() const
{
    return FCyusyutuHoho->Text() != QLatin1String("1");
}

// The steps build on each other. The calculation unit comes first because the rest reads its query
// and master; then the controls are linked to the view's fields; then the caller's parameters
// overwrite some of those fields; and cboSelMonthZXChange(true) comes last, filling the dependent
// lists and making the first extraction with everything in place.
void TfrmZXMainA::ZXFormSetInitialize()
{
    TZPGekkanViewT* view = View();
    if (view == nullptr)
        return;
    // A view handed over without its calculation unit prices on the host's query and master.
    if (view->CalcUnit() == nullptr && gFuncParam != nullptr && gFuncParam->clDatabase != nullptr
        && gFuncParam->clMasterLoader != nullptr && gFuncParam->clMasterLoader->MasterInfo != nullptr) {
        // The view is given only a raw pointer to the unit, and the unit is built on *FQuery. Both
        // are therefore members of the form and not locals of this method.
        FQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
        FUnit = std::make_unique<TCarecalcUnit>(*FQuery, *gFuncParam->clMasterLoader->MasterInfo,
                                                view->ZXOpenKey()->ZXKikanID()->SigenCD());
        view->SetCalcUnit(FUnit.get());
    }
    // With neither a unit from the caller nor a host database and master to build one from, the
    // screen stays unlinked and empty.
    if (view->CalcUnit() == nullptr)
        return;
    db::Query& query = view->CalcUnit()->Query();
    FHelpers->SetQuery(&query);
    FCodes->ZXOpenKey()->Assign(view->ZXOpenKey());
    FCodes->LoadFromDB();

    cboSelMonth->ZXAssign(view->ZXOpenKey()->ZXMonthDate());
    // The code lists are linked once, while they may still be empty. FillGroups, FillKikans and
    // FillHelpers later refill the same list objects and call ReloadItems, so the lists must be
    // changed in place and not replaced by new ones.
    cobUnyoGroup->ZXAssign(FGroupCodes->CodeList(), view->CUnyoGroupCD());
    cobServiceKikan->ZXAssign(FKikanCodes->CodeList(), view->ZXOpenKey()->ZXKikanID());
    cboHelperList->ZXAssign(FHelpers->CodeList(), view->CHelperCD());
    // Only the recipients using the organisation in the month.
    cobRiyoJyokyo->AddItem(QStringLiteral("1"), QStringLiteral("利用中"));
    cobRiyoJyokyo->SetCodeValue(view->CRiyoJokyo());
    cobRiyoJyokyo->ReloadItems();
    FTikiNames->_CKubun->SetText(QStringLiteral("地域区分"));
    FTikiNames->LoadFromDB();
    cobTiki->ZXAssign(FTikiNames->CodeList(), view->CTikiCD());
    cobTiki->ReloadItems();
    cobRiyoKbn->ZXAssign(FRiyoKbnNames->CodeList(), view->CRiyoKbnCD());
    cobKensakuKbn->ZXAssign(FKensakuKbnNames->CodeList(), view->CKensakuKbnCD());
    dtpTeikyoDate->SetZXObject(view->CTeikyoDate());
    dtpTeikyoDate->ZXLoadFromClass();
    // "1" to "4" are single visit statuses as CellText tests them; "9" is a value of this filter
    // only and asks for done and unplanned visits together.
    const std::pair<const char*, const char*> statuses[] = {
        {"1", "予定"}, {"2", "実施"}, {"3", "ｷｬﾝｾﾙ"}, {"4", "予定外"}, {"9", "実施＋予定外"}};
    for (const auto& [code, name] : statuses)
        cboJissiJokyo->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    cboJissiJokyo->SetCodeValue(view->CJissiJokyo());
    cboCyusyutuHoho->AddItem(QStringLiteral("0"), QStringLiteral("条件変更時に抽出"));
    cboCyusyutuHoho->AddItem(QStringLiteral("1"), QStringLiteral("抽出ボタンで抽出"));
    cboCyusyutuHoho->SetCodeValue(FCyusyutuHoho.get());
    // The default goes in first and the stored choice may replace it. The result has to be in
    // FCyusyutuHoho before the first extraction at the end of this method, which asks
    // ExtractOnChange.
    cboCyusyutuHoho->SetZXDefault(0);
    cboCyusyutuHoho->ReloadItems();
    cboCyusyutuHoho->ZXIniLoad(QString(), QString());
    cboCyusyutuHoho->ZXSaveToClass();
    // The code of each entry is the number of its RunAction, which lets btnKeikakuGetClick cast
    // the chosen text back to the action.
    for (int index = 0; index < homehelpadjust::kRunActionCount; ++index)
        cboRunSelect->AddItem(QString::number(index), homehelpadjust::fRunActionText(static_cast<RunAction>(index)));
    cboRunSelect->SetCodeValue(FRunSelect.get());
    FRunSelect->SetText(QStringLiteral("0"));
    cboRunSelect->ReloadItems();
    cboJissiJokyo->ReloadItems();

    // A caller may hand over a status and a provision date; the month then stays as given.
    if (ZXShowParam != nullptr && ZXShowParam->ParamValue == 1) {
        // Both values are written to the view before cboSelMonthZXChange(true) runs. That call
        // reloads the status combo and the date edit from the view before the filters are saved
        // back into it; set later, they would miss the first extraction.
        if (!ZXShowParam->ParamStrings.isEmpty())
            view->CJissiJokyo()->SetText(ZXShowParam->ParamStrings.front());
        if (!ZXShowParam->ParamObjects.empty())
            if (const auto* date = zx::zx_cast<TZXDate>(ZXShowParam->ParamObjects.front()))
                view->CTeikyoDate()->Assign(date);
    }
    if (ZXShowParam != nullptr && ZXShowParam->ParamValue >= 1)
        cboSelMonth->ZXDateLockNoInit = true;

    // The lambda makes a new dialog when the grid asks for one and hands it the view that is
    // current at that time.
    sdgGekkanList->LinkList(view->GekkanList(), [this] {
        auto form = std::make_unique<TfrmZXSubA>();
        form->SetOwnerView(View());
        return form;
    });
    cboSelMonthZXChange(true);
}

// Makes the whole screen follow the selected month. AInitial is set only for the call that ends
// the initialisation; it also chooses the operation group, while a later change of month keeps the
// group the user has picked.
void TfrmZXMainA::cboSelMonthZXChange(bool AInitial)
{
    TZPGekkanViewT* view = View();
    if (view == nullptr || view->CalcUnit() == nullptr)
        return;
    cboSelMonth->ZXSaveToClass();
    const rtl::TDateTime month = view->ZXOpenKey()->ZXMonthDate()->Date();
    // The master is narrowed before any list is filled, because FillKikans and the organisation
    // handler read names and resource codes from it.
    view->CalcUnit()->NarrowMaster(month);
    FGroups->CUnyoUmu->SetText(QStringLiteral("2"));
    FGroups->CKijyunDate->SetDate(month);
    FGroups->LoadFromDB();
    if (AInitial) {
        // The group serving the host's organisation; a host that names none (as the menu
        // starts the module) opens on the first group in operation in the month, so that
        // the office's visits can be extracted at once.
        // An organisation that no operation group lists at all is of another kind (a nursing
        // station another screen of the run chose): the screen takes it not as its own and
        // opens as on a host naming none.
        TZXKikanID& kikan = *view->ZXOpenKey()->ZXKikanID();
        // Three outcomes are possible for an organisation the host names. If a group serves it in
        // this month, that group is chosen. If some group lists it but none is found for the
        // month, the group is left empty. If no group lists it at all, it is cleared below and the
        // first group of the month is taken, as for a host naming none.
        QString group = kikan.IsNull() || kikan.KikanID() == 0 ? QString()
                                                                : FGroups->GetKikanUnyoGroupCD(kikan.KikanID(), month);
        if (group.isEmpty() && !kikan.IsNull() && kikan.KikanID() != 0 && !IsGroupsOrganisation(kikan.KikanID())) {
            kikan.Clear();
            // The unit was set up for the resource of the organisation just cleared, so it has to
            // follow the key.
            view->CalcUnit()->SetSigenCD(kikan.SigenCD());
        }
        if (group.isEmpty() && (kikan.IsNull() || kikan.KikanID() == 0) && FGroups->UnyoGroupList()->Count() > 0)
            group = FGroups->UnyoGroup(0)->CUnyoGroupCD()->GetValueText();
        if (group.isEmpty())
            view->CUnyoGroupCD()->Clear();
        else
            view->CUnyoGroupCD()->SetNumber(group.toInt());
    }
    // The group combo must have its new entries before cobUnyoGroupZXChange runs, since that
    // handler saves the combo's choice back into the view.
    FillGroups();
    cobUnyoGroupZXChange();
    cboJissiJokyo->ReloadItems();
    // The provision date keeps its day, moved into the new month.
    TZXDate* date = view->CTeikyoDate();
    if (!date->IsNull()) {
        int year = 0, monthOfYear = 0, day = 0, dayOfMonth = 0;
        rtl::decodeDate(date->Date(), year, monthOfYear, dayOfMonth);
        // The second decoding replaces year and month by those of the new month, and its day goes
        // to a variable that is not used further; the old day stays in dayOfMonth.
        rtl::decodeDate(month, year, monthOfYear, day);
        // The difference between the last and the first day is one less than the length of the
        // month, so a month of 30 days gives 29 + 1. The 31st moved into that month becomes the
        // 30th, while the 15th stays the 15th.
        const int last = int(rtl::lastDayOfMonth(month) - rtl::firstDayOfMonth(month)) + 1;
        date->SetDate(rtl::encodeDate(year, monthOfYear, qMin(dayOfMonth, last)));
        dtpTeikyoDate->ZXLoadFromClass();
    }
    // Extraction comes last, when group, organisation, kinds and date all belong to the new month.
    dtpTeikyoDateZXChange();
}

// Asks for the groups of this organisation without setting a month, unlike the list in FGroups. A
// failed read answers true, so that a database error does not make the month handler clear the
// organisation.
bool TfrmZXMainA::IsGroupsOrganisation(int AKikanCD) const
{
    TZPUnyoGroupListView groups;
    groups.CKikanCD->SetNumber(AKikanCD);
    // A list that could not be read takes the organisation as it is named.
    return !groups.LoadFromDB() || groups.UnyoGroupList()->Count() > 0;
}

void TfrmZXMainA::FillGroups()
{
    FGroupCodes->CodeList()->Clear();
    for (int index = 0; index < FGroups->UnyoGroupList()->Count(); ++index) {
        const TZPTeikyo* group = FGroups->UnyoGroup(index);
        addCode(*FGroupCodes, group->CUnyoGroupCD()->GetValueText(), group->UnyoGroupRyakuName->Text());
    }
    cobUnyoGroup->ReloadItems();
}

// Also called by the month handler, not only on the user's choice. The group is saved first
// because FillHelpers and FillKikans both read it from the view, and the organisation handler
// follows because its combo has just been refilled.
void TfrmZXMainA::cobUnyoGroupZXChange()
{
    TZPGekkanViewT* view = View();
    if (FChanging || view == nullptr)
        return;
    cobUnyoGroup->ZXSaveToClass();
    FillHelpers();
    FillKikans();
    cobServiceKikanZXChange();
}

// The helpers depend on the group and on the month, so both are copied before loading. Without a
// group the list is emptied instead of loaded. The view is not tested here; callers have done so.
void TfrmZXMainA::FillHelpers()
{
    TZPGekkanViewT* view = View();
    FHelpers->CUnyoGroupCD()->Assign(view->CUnyoGroupCD());
    FHelpers->CJyujiMonthDate()->Assign(view->ZXOpenKey()->ZXMonthDate());
    if (view->CUnyoGroupCD()->IsNull())
        FHelpers->CodeList()->Clear();
    else
        FHelpers->LoadFromDB();
    cboHelperList->ReloadItems();
}

void TfrmZXMainA::FillKikans()
{
    TZPGekkanViewT* view = View();
    FKikanCodes->CodeList()->Clear();
    view->CKikanList()->Clear();
    // The null test keeps an unset group, whose Number() still returns something, from being taken
    // for a real one. Both lists were cleared above, so they then stay empty.
    if (const TZPTeikyo* group = FGroups->FindUnyoGroup(int(view->CUnyoGroupCD()->Number()));
        group != nullptr && !view->CUnyoGroupCD()->IsNull()) {
        for (const QString& code : group->UnyoJigyoList->Strings()) {
            addCode(*FKikanCodes, code, homehelpadjust::fKikanText(code.toInt(), Master()));
            // CKikanList gets all the organisations of the group, whichever one is chosen in the
            // combo.
            view->CKikanList()->Add(code);
        }
    }
    cobServiceKikan->ReloadItems();
}

void TfrmZXMainA::cobServiceKikanZXChange()
{
    TZPGekkanViewT* view = View();
    if (FChanging || view == nullptr || view->CUnyoGroupCD()->IsNull())
        return;
    cobServiceKikan->ZXSaveToClass();
    TZXKikanID* kikan = view->ZXOpenKey()->ZXKikanID();
    if (!kikan->IsNull()) {
        // The resource code is derived from the organisation and has to agree in four places: the
        // view's key, the calculation unit and the two fields of the host's parameters. An empty
        // choice skips this block and leaves the unit and the host as they were.
        const int sigen = Master().GetSigenCD(kikan->KikanID());
        kikan->SetSigenCD(sigen);
        kikan->SetJigyosyoCD(Master().GetJigyosyoCD(kikan->KikanID()));
        view->CalcUnit()->SetSigenCD(sigen);
        if (gFuncParam != nullptr) {
            gFuncParam->inKikanCD = kikan->KikanID();
            gFuncParam->inSocialResourceCD = sigen;
        }
    }
    FCodes->ZXOpenKey()->Assign(view->ZXOpenKey());
    btnRiyosyaSel->SetRiyosyaID(view->CRiyosyaID());
    btnRiyosyaSel->ZXLoadFromClass();
    // The kinds are kept per organisation, so they are loaded only after the key carries the new
    // one; enabling their combos comes after that.
    FillKinds();
    cobRiyoJyokyoZXChange();
}

// These are the conditions that need nothing but a new extraction when they change. The
// constructor gives them one handler, and dtpTeikyoDateZXChange saves them all, so a filter added
// here is covered in both places.
std::vector<TZXCustomEdit*> TfrmZXMainA::Filters() const
{
    return {cobTiki, cobRiyoKbn, cobKensakuKbn, btnRiyosyaSel, cboJissiJokyo, cboHelperList, dtpTeikyoDate};
}

// Works in three steps whose order matters: load the kinds of the organisation, clear a chosen
// kind that is not among them, and then reload the combos, so that combos and view agree.
void TfrmZXMainA::FillKinds()
{
    TZPGekkanViewT* view = View();
    for (TZBKikanBetuM* names : {FRiyoKbnNames.get(), FKensakuKbnNames.get()}) {
        names->ZXOpenKey()->Assign(view->ZXOpenKey());
        // Without an organisation there is none whose kinds could be offered.
        if (view->ZXOpenKey()->ZXKikanID()->IsNull() || !names->LoadFromDB())
            names->CodeList()->Clear();
    }
    // A kind the organisation does not keep filters nothing out of sight.
    for (auto [names, kind] : {std::pair{FRiyoKbnNames.get(), view->CRiyoKbnCD()}, std::pair{FKensakuKbnNames.get(), view->CKensakuKbnCD()}})
        if (!kind->IsNull() && names->FindByCode(names->CKubun->Text(), kind->Text(), QString()) == nullptr)
            kind->Clear();
    cobRiyoKbn->ReloadItems();
    cobKensakuKbn->ReloadItems();
}

void TfrmZXMainA::cobRiyoJyokyoZXChange()
{
    TZPGekkanViewT* view = View();
    if (view == nullptr)
        return;
    cobRiyoJyokyo->ZXSaveToClass();
    const QString status = view->CRiyoJokyo()->Text();
    // The kind filters are usable only with a usage status other than "4". With no status chosen
    // they are disabled; with "1", the entry offered here, they are enabled.
    const bool byUsage = !status.isEmpty() && status != QLatin1String("4");
    cobRiyoKbn->SetZXEnabled(byUsage);
    cobKensakuKbn->SetZXEnabled(byUsage);
}

// Guards the actions that make no sense without an operation group. On failure the user is warned
// and the focus goes to the group combo, so a caller only has to return.
bool TfrmZXMainA::RequireGroup()
{
    if (View() != nullptr && !View()->CUnyoGroupCD()->IsNull())
        return true;
    ZXR().MWarning(kNoGroup);
    cobUnyoGroup->setFocus();
    return false;
}

// The grid has to be filled from the view after each load. The view is used untested, so callers
// check it first.
void TfrmZXMainA::LoadView()
{
    TZPGekkanViewT* view = View();
    view->LoadFromDB();
    sdgGekkanList->ZXLoadFromClass();
}

void TfrmZXMainA::dtpTeikyoDateZXChange()
{
    TZPGekkanViewT* view = View();
    if (view == nullptr || view->CalcUnit() == nullptr)
        return;
    // The handler is shared and does not know which condition changed, so it saves them all.
    cobRiyoJyokyo->ZXSaveToClass();
    for (TZXCustomEdit* filter : Filters())
        filter->ZXSaveToClass();
    // A disabled edit takes no input, so the date cannot be changed again while its extraction is
    // running.
    dtpTeikyoDate->SetZXEnabled(false);
    if (ExtractOnChange()) {
        LoadView();
    } else {
        // When extraction waits for the button, the old visits are removed at once; otherwise the
        // grid would show visits that do not match the conditions above it.
        view->GekkanList()->Clear();
        sdgGekkanList->ZXLoadFromClass();
    }
    dtpTeikyoDate->SetZXEnabled(true);
}

// Lets the user search a helper and makes the result the helper filter. The search works on a
// temporary helper record that takes over the view's key and group, so cancelling leaves the view
// unchanged.
void TfrmZXMainA::cboHelperListZXLabelClick()
{
    TZPGekkanViewT* view = View();
    if (view == nullptr || !RequireGroup())
        return;
    TZPHelper helper;
    helper.ZXOpenKey()->Assign(view->ZXOpenKey());
    helper.CUnyoGroupCD()->Assign(view->CUnyoGroupCD());
    // No helper filter is no helper: the search starts without one.
    if (!view->CHelperCD()->Text().isEmpty())
        helper.HelperCD()->SetNumber(view->CHelperCD()->Text().toInt());
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmHelperSel>(); }, &helper, param) != ui::mrOk)
        return;
    if (!helper.HelperCD()->IsNull())
        view->CHelperCD()->SetText(helper.HelperCD()->GetValueText());
    // The combo must be reloaded with the new code before the extraction, because
    // dtpTeikyoDateZXChange saves the combo back into the view.
    FillHelpers();
    dtpTeikyoDateZXChange();
}

// Loads whatever the extraction method is. The conditions need no saving here, since each filter's
// handler has already stored them in the view.
void TfrmZXMainA::btnCyusyutuClick()
{
    if (!RequireGroup())
        return;
    btnCyusyutu->setEnabled(false);
    {
        WaitWindow wait;
        LoadView();
    }
    btnCyusyutu->setEnabled(true);
}

bool TfrmZXMainA::IsHidden(const TZPGekkanTime&) const
{
    // The calculation master carries no display flag for content kinds: every kind shows.
    return false;
}

// Checks the group, the chosen action and the ticks, asks for confirmation, and then hands the
// list of visits to fRunAdjust. Nothing is changed before the confirmation, so each earlier return
// leaves the visits as they were.
void TfrmZXMainA::btnKeikakuGetClick()
{
    TZPGekkanViewT* view = View();
    if (view == nullptr || !RequireGroup())
        return;
    cboRunSelect->ZXSaveToClass();
    // Text that is no number becomes 0 and a number out of range is moved to the nearest end, so
    // the cast can only give an action within the offered range.
    const auto action = static_cast<RunAction>(qBound(0, FRunSelect->Text().toInt(), homehelpadjust::kRunActionCount - 1));
    if (action == RunAction::None) {
        ZXR().MInformation(QStringLiteral("予定/実績調整が指定されていません。"));
        return;
    }
    if (sdgGekkanList->GetCheckCount(kCheckCol) == 0) {
        ZXR().MInformation(QStringLiteral("サービスがチェックされていません。"));
        return;
    }
    // For assigning helpers the settings dialog serves as the confirmation; the other actions ask
    // a plain question instead.
    if (action == RunAction::AssignHelper) {
        FAssignInfo->ZXOpenKey()->Assign(view->ZXOpenKey());
        // The settings keep what was chosen last time: the dialog neither clears nor reloads them.
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        const int result = zxrecords::ShowEditForm([] { return std::make_unique<TfrmHelperIkkatu>(); }, FAssignInfo.get(), param);
        // The helper list is refreshed even when the dialog was cancelled, so this comes before
        // the result is tested.
        FillHelpers();
        if (result != ui::mrOk)
            return;
    } else if (!ZXR().MQuestion(QStringLiteral("チェックされたサービスについて\r\n") + QStringLiteral("以下の予定/実績調整を行ってもよろしいですか？\r\n")
                                + homehelpadjust::fRunActionText(action) + QStringLiteral("\r\n"))) {
        return;
    }
    {
        WaitWindow wait;
        view->CalcUnit()->NarrowMaster(view->ZXOpenKey()->ZXMonthDate()->Date());
        // The run knows neither grid nor form: ticks, visibility and transactions reach it as
        // functions. They capture this form, so the context must not outlive the call. Ticks are
        // looked up by the visit object and not by row number.
        homehelpadjust::RunContext context;
        context.IsChecked = [this](const TZPGekkanTime& AVisit) { return sdgGekkanList->IsCheckedObject(kCheckCol, &AVisit); };
        context.IsHidden = [this](const TZPGekkanTime& AVisit) { return IsHidden(AVisit); };
        context.InTransaction = [](const std::function<bool()>& AWork) { return zxrecords::RunInTransaction(AWork); };
        context.Assign = FAssignInfo.get();
        homehelpadjust::fRunAdjust(*view->GekkanList(), action, context);
    }
    // Deleting can take visits out of the list, so the rows are built anew from it; after the
    // other actions the existing rows are only redrawn.
    if (action == RunAction::AllDelete)
        sdgGekkanList->ZXLoadFromClass();
    else
        sdgGekkanList->RefreshAllRows();
    // The selection goes back to the first entry, so the action just run does not stay preset for
    // the next press.
    FRunSelect->SetText(QStringLiteral("0"));
    cboRunSelect->ZXLoadFromClass();
}

// Columns 2 to 9 describe the plan and the status, 10 to 15 the actual. A planned visit ("1")
// fills only the first part, a cancelled one ("3") adds its reason in column 11, a done one ("2")
// fills both, and an unplanned one ("4") leaves 5 to 8 empty but still shows day, recipient,
// organisation and status. The early returns depend on these numbers staying in step with the
// column table in the constructor.
QString TfrmZXMainA::CellText(int ACol, TZPGekkanTime& AVisit)
{
    const QString status = AVisit.ServiceStatus()->Text();
    const bool unplanned = status == QLatin1String("4");
    if (unplanned && ACol >= 5 && ACol <= 8)
        return QString();
    switch (ACol) {
    case 2: {
        int year = 0, month = 0, day = 0;
        rtl::decodeDate(AVisit.ZXTimePattern()->BaseDate()->Date(), year, month, day);
        return QString::number(day) + QStringLiteral("日");
    }
    case 3:
        return AVisit.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    case 4:
        return homehelpadjust::fKikanText(AVisit.GetKikanCD(), Master());
    case 5:
        return homehelpadjust::fGridTimeText(*AVisit.ZXTimeRange());
    case 6:
        return homehelpadjust::fServiceText(AVisit, Side::Plan, Master());
    case 7:
        return homehelpadjust::fHelperNames(AVisit, Side::Plan);
    case 8:
        return homehelpadjust::fChargeKinds(AVisit, Side::Plan, *FCodes);
    case 9:
        return AVisit.GetStatusMark();
    default:
        break;
    }
    // The actual side of a planned or cancelled visit shows nothing but the reason.
    if (status == QLatin1String("3") && ACol == 11)
        return QStringLiteral("【ｷｬﾝｾﾙ理由】\r\n") + AVisit.CancelRiyu()->Text();
    if (status != QLatin1String("2") && !unplanned)
        return QString();
    // Reached only by done and unplanned visits. Columns without a text of their own, such as the
    // number and the tick, end in the default.
    switch (ACol) {
    case 10:
        return homehelpadjust::fGridTimeText(*AVisit.ZXTimeRangeJ());
    case 11:
        return homehelpadjust::fServiceText(AVisit, Side::Actual, Master());
    case 12:
        return homehelpadjust::fHelperNames(AVisit, Side::Actual);
    case 13:
        return homehelpadjust::fChargeKinds(AVisit, Side::Actual, *FCodes);
    case 14:
        return homehelpadjust::fWorkingTimes(AVisit);
    case 15:
        return homehelpadjust::fWageMarks(AVisit);
    default:
        return QString();
    }
}

// Prints from the same view the grid shows, so the report gets the visits as last extracted. The
// report form is named by its meta object and not created here.
void TfrmZXMainA::ZXFormSetPreview()
{
    if (!RequireGroup())
        return;
    TZXPrinter& printer = FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
    printer.RepPreview(&TfrmTeikyoList2::staticMetaObject, View());
}
