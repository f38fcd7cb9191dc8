#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/carerecords/GridHoverFocus.h"

#include "modules/care/carerecords/CareKirokuDefult.h"
#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DefaultValueDialog.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/KirokuGaiForm.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ValueState.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/carerecords/RoleCombo.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"
#include "modules/care/reports/CareKirokuDayList.h"
#include "modules/care/reports/CareListRecords.h"
#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CareKirokuMonthList.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/business/masters/ZBKakusyuMeisyo.h"

#include "platform/rtl/DateTime.h"

#include <QFileInfo>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The runtime of the module file the screens live in.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();

namespace {

TDateTime dateOf(const QDate& ADate)
{
    return rtl::fromQDate(ADate);
}

QDate qdateOf(TDateTime ADate)
{
    return rtl::toQDate(ADate);
}

TFuncParam* hostContext()
{
    return gFuncParam;
}

// The installation's system users, or none when the host could not load them.
const TZXUserCtrl* HostUsers()
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    return menu != nullptr && menu->WaitStartupLoad() ? menu->UserCtrl() : nullptr;
}

// The current user's settings, or none.
TZXUserConfig* userConfig()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return nullptr;
    return gFuncParam->clMenu->User()->UserConfig();
}

// The user's settings saved in a transaction of their own, as the record history saves them.
bool saveUserConfig(TZXUserConfig& AConfig)
{
    return TRecordHistoryView::SaveInOwnTransaction(AConfig);
}

// The host's operation groups, or none.
TZXUnyoGroupCtrl* hostGroups()
{
    return gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
}

QToolButton* viewButton(const QString& AName, const QString& ACaption, QWidget* AParent)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    button->setText(ACaption);
    button->setCheckable(true);
    return button;
}

// The program a resident's care basic information is kept with, by the operation type of
// the project; 0 for a type that keeps none.
int kaigoKihonProgramID(int AUnyoTypeID)
{
    switch (AUnyoTypeID) {
    case 30:
        return 10;
    case 90:
    case 100:
        return 8;
    default:
        return 0;
    }
}

// The views a report suits, by its output kind; every view for a kind not listed.
bool reportSuitsView(int AReportID, bool AStandard, bool APerResident, bool ARealTime, bool ACaseRecords)
{
    switch (AReportID) {
    case 16:
    case 17:
    case 41:
        return AStandard;
    case 18:
        return AStandard || ARealTime;
    case 19:
    case 20:
    case 84:
        return APerResident;
    case 21:
    case 22:
    case 23:
        return ACaseRecords;
    case 30:
        return ARealTime;
    default:
        return true;
    }
}

} // namespace

TZBCareScreenEnv TZBCareScreenEnv::FromHost()
{
    TZBCareScreenEnv env;
    env.RunWarningModule = [](const TZXOpenKey& AKey) {
        TZXModuleStart start;
        start.File = QStringLiteral("日常業務支援\\ZB999190");
        start.Key = &AKey;
        return ZXStartModule(ZXModuleRuntime(), start).has_value();
    };
    env.RunUnyoProgram = [](int AUnyoGroupID, int AUnyoGyomuID, int AUnyoProjectID) {
        if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
            gFuncParam->clMenu->RunUnyoProgram(nullptr, AUnyoGroupID, AUnyoGyomuID, AUnyoProjectID);
    };
    env.ResourcePicture = TZXInputFormEnv::FromHost().ResourcePicture;
    return env;
}

TfrmCareKirokuKomokuView::TfrmCareKirokuKomokuView(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FEnv(TZBTimeSetEnv::FromHost())
    , FResidents(std::make_unique<TZBRiyoRirekiView>())
    , FRiyosyaRows(std::make_unique<TZBDispCKRiyosyaView>())
    , FKomokuMaster(std::make_unique<TZBCareKirokuM>())
    , FDefults(std::make_unique<TZBCareKirokuDefultView>())
    , FPatterns(std::make_unique<TZBCareKirokuPTNView>())
    , FTimeRows(std::make_unique<TZBCKTaisyosyaKomokuView>())
    , FDipTimes(std::make_unique<TZBDipTimeListView>())
    , FKomokuRows(std::make_unique<TZBDispCKKomokuView>())
    , FBunrui(std::make_unique<TZBCKKomokuBunruiView>())
    , FSchedules(std::make_unique<TZBCKScheduleView>())
    , FStdSchedules(std::make_unique<TZBCKScheduleView>())
    , FTimeInfo(std::make_unique<TZBTimeInfoView>())
    , FRoomGroupEntries(std::make_unique<TZXList>())
    , FHanyoKomoku(std::make_unique<TZXHanyoKomokuView>())
    , FRoles(std::make_unique<TZXUnyoRoleView>())
    , FEditList(std::make_unique<TZXKirokuKomokuValueList>())
    , FTimeSet(std::make_unique<TfrmTimeSet>())
    , FTokkiSet(std::make_unique<TfrmTokkiSet>())
    , FInputForm(std::make_unique<TfrmInputForm>())
    , FUnits(std::make_unique<carereport::ItemUnits>())
    , FStates(std::make_unique<TZXStateView>())
    , FRelations(std::make_unique<TZXStateRelationView>())
    , FValueStates(std::make_unique<TZXKirokuValueStateView>())
    , FWarningLevels(std::make_unique<TZBWarningLevelView>())
    , FWarningManage(std::make_unique<TZBWarningManageCtrl>())
    , FTransSet(std::make_unique<TfrmTransSet>())
    , FGraphShowParam(std::make_unique<TZXShowParam>())
    , FWarningLevelForm(std::make_unique<TfrmZXWarningLevel>())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    FRunner->Install(*FPrinter);
    setObjectName(QStringLiteral("frmCareKirokuKomokuView"));
    setWindowTitle(QStringLiteral("ケア記録"));
    btnSave->hide();
    resize(1180, 760);
    BuildLayout();
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

TfrmCareKirokuKomokuView::~TfrmCareKirokuKomokuView()
{
    HidePopups();
}

void TfrmCareKirokuKomokuView::BuildLayout()
{
    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(8, 4, 8, 4);
    cboRole = new QComboBox(shpFixed1);
    cboRole->setObjectName(QStringLiteral("cboRole"));
    cboRole->setMinimumWidth(200);
    top->addWidget(cboRole);
    pnlRoleList = new QWidget(shpFixed1);
    pnlRoleList->setObjectName(QStringLiteral("pnlRoleList"));
    auto* roleLayout = new QHBoxLayout(pnlRoleList);
    roleLayout->setContentsMargins(0, 0, 0, 0);
    roleLayout->addWidget(new QLabel(QStringLiteral("役割"), pnlRoleList));
    cboRoleList = new QComboBox(pnlRoleList);
    cboRoleList->setObjectName(QStringLiteral("cboRoleList"));
    roleLayout->addWidget(cboRoleList);
    pnlRoleList->hide();
    top->addWidget(pnlRoleList);
    FViewButtons = new QButtonGroup(this);
    FViewButtons->setExclusive(true);
    tbtnKaiso = viewButton(QStringLiteral("tbtnKaiso"), QStringLiteral("標準"), shpFixed1);
    tbtnRiyosyaList = viewButton(QStringLiteral("tbtnRiyosyaList"), QStringLiteral("利用者別"), shpFixed1);
    btnRealTime = viewButton(QStringLiteral("btnRealTime"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), shpFixed1);
    btnCaseKiroku = viewButton(QStringLiteral("btnCaseKiroku"), QStringLiteral("その他特記"), shpFixed1);
    btnRoomGroup = viewButton(QStringLiteral("btnRoomGroup"), QStringLiteral("居室ｸﾞﾙｰﾌﾟ別"), shpFixed1);
    int id = 0;
    for (QToolButton* button : {tbtnKaiso, tbtnRiyosyaList, btnRealTime, btnCaseKiroku, btnRoomGroup}) {
        FViewButtons->addButton(button, id++);
        top->addWidget(button);
    }
    tbtnKaiso->setChecked(true);
    btnKirokuGai = new QPushButton(QStringLiteral("対象外ﾁｪｯｸ"), shpFixed1);
    btnKirokuGai->setObjectName(QStringLiteral("btnKirokuGai"));
    top->addWidget(btnKirokuGai);
    connect(btnKirokuGai, &QPushButton::clicked, this, [this] { btnKirokuGaiClick(); });
    top->addStretch(1);
    btnUpdate = new QPushButton(QStringLiteral("更新"), shpFixed1);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    top->addWidget(btnUpdate);

    auto* main = new QHBoxLayout(shpFixed2);
    main->setContentsMargins(8, 8, 8, 8);
    pnlSideContena = new QWidget(shpFixed2);
    pnlSideContena->setObjectName(QStringLiteral("pnlSideContena"));
    pnlSideContena->setFixedWidth(220);
    auto* side = new QVBoxLayout(pnlSideContena);
    side->setContentsMargins(0, 0, 0, 0);
    sdgCKKomokuList = carerecords::newSideList(pnlSideContena, {{QStringLiteral("記録分類"), 65}, {QStringLiteral("記録項目"), 105}});
    sdgCKKomokuList->setObjectName(QStringLiteral("sdgCKKomokuList"));
    side->addWidget(BuildItemPages(), 1);
    sdgCareKirokuPTNList = new QListWidget(pnlSideContena);
    sdgCareKirokuPTNList->setObjectName(QStringLiteral("sdgCareKirokuPTNList"));
    sdgCareKirokuPTNList->hide();
    side->addWidget(sdgCareKirokuPTNList, 1);
    pnlSort = new QWidget(pnlSideContena);
    pnlSort->setObjectName(QStringLiteral("pnlSort"));
    auto* sort = new QHBoxLayout(pnlSort);
    sort->setContentsMargins(0, 0, 0, 0);
    rbSortKana = new QRadioButton(QStringLiteral("フリガナ順"), pnlSort);
    rbSortKana->setObjectName(QStringLiteral("rbSortKana"));
    rbSortRoom = new QRadioButton(QStringLiteral("居室順"), pnlSort);
    rbSortRoom->setObjectName(QStringLiteral("rbSortRoom"));
    rbSortKana->setChecked(true);
    sort->addWidget(rbSortKana);
    sort->addWidget(rbSortRoom);
    pnlSort->hide();
    side->addWidget(pnlSort);
    lstRoomGroup = new QListWidget(pnlSideContena);
    lstRoomGroup->setObjectName(QStringLiteral("lstRoomGroup"));
    lstRoomGroup->setMaximumHeight(120);
    lstRoomGroup->hide();
    side->addWidget(lstRoomGroup);
    main->addWidget(pnlSideContena);

    auto* right = new QVBoxLayout;
    main->addLayout(right, 1);
    auto* header = new QHBoxLayout;
    right->addLayout(header);
    btnFixedTime = new QPushButton(QStringLiteral("(固定しない)"), shpFixed2);
    btnFixedTime->setObjectName(QStringLiteral("btnFixedTime"));
    header->addWidget(btnFixedTime);
    btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), shpFixed2);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    header->addWidget(btnCancel);
    btnOK = new QPushButton(QStringLiteral("OK"), shpFixed2);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    header->addWidget(btnOK);
    lblKirokuTaisyoName = new QLabel(shpFixed2);
    lblKirokuTaisyoName->setObjectName(QStringLiteral("lblKirokuTaisyoName"));
    header->addWidget(lblKirokuTaisyoName, 1);
    dtpKirokuDate = new TZBKirokuDateEdit(shpFixed2);
    dtpKirokuDate->setObjectName(QStringLiteral("dtpKirokuDate"));
    header->addWidget(dtpKirokuDate);
    // The real-time view moves its day and jumps to the current time.
    pnlKijunDateTime = new QWidget(shpFixed2);
    pnlKijunDateTime->setObjectName(QStringLiteral("pnlKijunDateTime"));
    auto* moves = new QHBoxLayout(pnlKijunDateTime);
    moves->setContentsMargins(0, 0, 0, 0);
    btnPrevDay = new QPushButton(QStringLiteral("<< 前日"), pnlKijunDateTime);
    btnPrevDay->setObjectName(QStringLiteral("btnPrevDay"));
    btnNextDay = new QPushButton(QStringLiteral("翌日 >>"), pnlKijunDateTime);
    btnNextDay->setObjectName(QStringLiteral("btnNextDay"));
    btnNow = new QPushButton(QStringLiteral("現在時刻へ"), pnlKijunDateTime);
    btnNow->setObjectName(QStringLiteral("btnNow"));
    for (QPushButton* button : {btnPrevDay, btnNextDay, btnNow})
        moves->addWidget(button);
    header->addWidget(pnlKijunDateTime);
    pnlKijunDateTime->hide();
    connect(btnPrevDay, &QPushButton::clicked, this, [this] { btnNextDayClick(-1); });
    connect(btnNextDay, &QPushButton::clicked, this, [this] { btnNextDayClick(1); });
    connect(btnNow, &QPushButton::clicked, this, [this] { btnNowClick(); });
    pnlCareKirokuMsg = new QWidget(shpFixed2);
    pnlCareKirokuMsg->setObjectName(QStringLiteral("pnlCareKirokuMsg"));
    auto* banner = new QHBoxLayout(pnlCareKirokuMsg);
    banner->setContentsMargins(4, 2, 4, 2);
    lblCareKirokuMsg = new QLabel(pnlCareKirokuMsg);
    lblCareKirokuMsg->setObjectName(QStringLiteral("lblCareKirokuMsg"));
    lblCareKirokuMsg->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    banner->addWidget(lblCareKirokuMsg);
    pnlCareKirokuMsg->hide();
    right->addWidget(pnlCareKirokuMsg);

    pnlGrids = new QStackedWidget(shpFixed2);
    pnlGrids->setObjectName(QStringLiteral("pnlGrids"));
    sdgCareKirokuRiyosyaList = new TZXMultiGrid(pnlGrids);
    sdgCareKirokuRiyosyaList->setObjectName(QStringLiteral("sdgCareKirokuRiyosyaList"));
    sdgCareKirokuRiyosyaList->SetZXColCount(RiyosyaColCount);
    sdgCareKirokuRiyosyaList->ZXFixedCols = 4;
    sdgCareKirokuRiyosyaList->ZXAutoNumber = false;
    sdgCareKirokuRiyosyaList->ZXNotEditFormClickHide = true;
    sdgCareKirokuRiyosyaList->SetZXMultiButtons(TZXMultiButtons{});
    sdgCareKirokuRiyosyaList->LinkList(FRiyosyaRows->DispCKRiyosyaList());
    pnlGrids->addWidget(sdgCareKirokuRiyosyaList);
    // The other views' grids come later: their page shows nothing.
    auto* empty = new QWidget(pnlGrids);
    empty->setObjectName(QStringLiteral("pnlOtherView"));
    pnlGrids->addWidget(empty);
    right->addWidget(pnlGrids, 1);
    BuildTimeList();
    BuildRiyosyaView();
    BuildRoomGroupView();
    FCaseView = std::make_unique<TZBCaseKirokuView>();
    FCaseCounts = std::make_unique<TZBCaseKirokuKanriView>();
    // The target list moves here while the case view is shown.
    pnlCaseView = new QWidget(pnlGrids);
    pnlCaseView->setObjectName(QStringLiteral("pnlCaseView"));
    auto* caseLayout = new QHBoxLayout(pnlCaseView);
    caseLayout->setContentsMargins(0, 0, 0, 0);
    auto* caseRight = new QVBoxLayout;
    pnlCasePeriod = new TCasePeriodPanel(pnlCaseView);
    caseRight->addWidget(pnlCasePeriod);
    pnlCaseKiroku = new TCaseKirokuListPanel(*FCaseView, {}, {}, pnlCaseView);
    caseRight->addWidget(pnlCaseKiroku, 1);
    caseLayout->addLayout(caseRight, 1);
    pnlGrids->addWidget(pnlCaseView);
    pnlCasePeriod->OnChange = [this] {
        if (!btnCaseKiroku->isChecked() || FSettingUp)
            return;
        // The chosen day is the screen's record date too (which shows the view again).
        const carerecords::TCasePeriod period = pnlCasePeriod->Period();
        if (period.SingleDay() && rtl::toQDate(period.Day) != dtpKirokuDate->date()) {
            dtpKirokuDate->setDate(rtl::toQDate(period.Day));
            return;
        }
        LoadCaseTargets();
        UpdateDateBanner();
    };
    pnlCaseKiroku->OnChanged = [this] { LoadCaseCounts(); };
    // The grid under the mouse takes the keys and the wheel.
    auto* hover = new carerecords::TGridHoverFocus(*this);
    hover->Watch(*sdgCareKirokuList, true);
    hover->Watch(*sdgCareKirokuRoomGroup, true);
    hover->Watch(*pnlCaseKiroku->sdgCaseKirokuList, true);
    hover->Watch(*sdgCareKirokuRiyosyaList, true);
    hover->Watch(*sdgCareKirokuTimeList, false);

    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    btnDeleteData = new QPushButton(QStringLiteral("記録を削除する"), shpFixed3);
    btnDeleteData->setObjectName(QStringLiteral("btnDeleteData"));
    btnNewData = new QPushButton(QStringLiteral("新しく記録する"), shpFixed3);
    btnNewData->setObjectName(QStringLiteral("btnNewData"));
    spbSyorMenu = new QPushButton(QStringLiteral("処理"), shpFixed3);
    spbSyorMenu->setObjectName(QStringLiteral("spbSyorMenu"));
    bottom->insertWidget(0, btnDeleteData);
    btnCaseKirokuJyoji = new QPushButton(QStringLiteral("常時表示タイプを起動"), shpFixed3);
    btnCaseKirokuJyoji->setObjectName(QStringLiteral("btnCaseKirokuJyoji"));
    btnCaseKirokuJyoji->hide();
    bottom->insertWidget(1, btnCaseKirokuJyoji);
    connect(btnCaseKirokuJyoji, &QPushButton::clicked, this, [this] {
        HidePopups();
        if (btnCaseKiroku->isChecked() && SelectedRange() != nullptr)
            pnlCaseKiroku->OpenQuickEntry();
    });
    bottom->insertWidget(1, btnNewData);
    bottom->insertWidget(2, spbSyorMenu);
    btnPreview2 = new QPushButton(QStringLiteral("帳票"), shpFixed3);
    btnPreview2->setObjectName(QStringLiteral("btnPreview2"));
    bottom->insertWidget(3, btnPreview2);
    spdGraphDisp = new QPushButton(QStringLiteral("グラフ"), shpFixed3);
    spdGraphDisp->setObjectName(QStringLiteral("spdGraphDisp"));
    bottom->insertWidget(4, spdGraphDisp);
    pumPreview = new QMenu(this);
    pumPreview->setObjectName(QStringLiteral("pumPreview"));
    // The screen prints through its report menu only.
    btnPreview->hide();
    bottom->addWidget(btnClose);

    popMenu = new QMenu(this);
    popMenu->setObjectName(QStringLiteral("popMenu"));
    chkDefaultValue = popMenu->addAction(QStringLiteral("標準値を表示"));
    chkDefaultValue->setObjectName(QStringLiteral("chkDefaultValue"));
    chkDefaultValue->setCheckable(true);
    spbDefaultAllSet = popMenu->addAction(QStringLiteral("標準値を一括設定"));
    spbDefaultAllSet->setObjectName(QStringLiteral("spbDefaultAllSet"));
    popMenu->addSeparator();
    memKaigoKihon = popMenu->addAction(QStringLiteral("介護基本情報を表示"));
    memKaigoKihon->setObjectName(QStringLiteral("memKaigoKihon"));
    popMenu->addSeparator();
    spbAllClear = popMenu->addAction(QStringLiteral("記録値を全て削除"));
    spbAllClear->setObjectName(QStringLiteral("spbAllClear"));
    popMenu->addSeparator();
    memAllCellSet = popMenu->addAction(QStringLiteral("選択セルの値を選択セル以下に一括設定"));
    memAllCellSet->setObjectName(QStringLiteral("memAllCellSet"));
    popMenu->addSeparator();
    memWarningCtrl = popMenu->addAction(QStringLiteral("警告管理を表示"));
    memWarningCtrl->setObjectName(QStringLiteral("memWarningCtrl"));

    sdgCareKirokuRiyosyaList->OnLoadClassBefore = [this](TZXMultiGrid&) { LoadRecordsBefore(); };
    sdgCareKirokuRiyosyaList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const struct {
            const char* title;
            int width;
        } columns[RiyosyaColCount] = {{"居室", 35},  {"利用者名", 90},     {"区分", 0},           {"標準値", 0},
                                      {"！", 20},     {"時間", 40},         {"記録値", 95},        {"特記事項等", 160},
                                      {"状態 (転送先)", 85}, {"記録者", 0}};
        if (ACol < 0 || ACol >= RiyosyaColCount)
            return;
        ASet.Title = QString::fromUtf8(columns[ACol].title);
        ASet.Width = columns[ACol].width;
        // Without rooms the first column numbers the residents.
        if (ACol == colRoom && !IsRoomManagement())
            ASet.Title = QStringLiteral("No.");
        // The usage kind shows where the operation type has more than one; the note
        // gives it the room.
        const bool severalKinds = UsageKindCount() > 1;
        if (ACol == colRiyoKbn) {
            ASet.Width = severalKinds ? 35 : 0;
            ASet.Align = alCenter;
        }
        if (ACol == colTokki)
            ASet.Width = severalKinds ? 130 : 160;
        if (ACol == colStandard && chkDefaultValue->isChecked())
            ASet.Width = 100;
        if (ACol == colWarning) {
            ASet.Width = FWarningLevels->WarningLevelList()->Count() > 0 ? 20 : 0;
            ASet.Align = alCenter;
        }
        if (ACol == colKirokusya) {
            const TZXUnyoProject* project = SelectedProject();
            ASet.Width = project != nullptr && ZXNumberOf(project->CareKirokuKirokusyaKbn()) == 1 ? 100 : 0;
        }
        if (ACol == colRoom || ACol == colTime || ACol == colValue)
            ASet.Align = alCenter;
        // The states show as their marks, the note wrapped with its picture mark; the
        // texts stay the cells' texts.
        if (ACol == colState || ACol == colTokki)
            ASet.ColKind = ckCustom;
    };
    sdgCareKirokuRiyosyaList->OnLoadClassAfter = [this](TZXMultiGrid&) { FitRowHeights(); };
    sdgCareKirokuRiyosyaList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZBDispRiyosya>(AObject);
        AVisible = row != nullptr && RowShown(*row);
    };
    sdgCareKirokuRiyosyaList->OnZXSetInitialSelClass = [this](TObject*& AObject) {
        if (!FInitRiyosyaID.isEmpty())
            if (TZBDispRiyosya* first = FRiyosyaRows->FindFirst(FInitRiyosyaID))
                AObject = first;
    };
    sdgCareKirokuRiyosyaList->OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol,
                                                     int, const QRect& ARect, TObject* AObject) {
        // The custom columns (states, note) are drawn in their own step.
        if (ACol == colWarning)
            DrawCellMarks(ACanvas, ACol, ARect, AObject);
    };
    // A resident's rows read as one block: the line between them is drawn over in
    // the cells of the room, the name and the usage kind.
    sdgCareKirokuRiyosyaList->OnZXAfterDrawEx = [this](TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid,
                                                       QPainter& ACanvas, int ACol, int ARow, const QRect& ARect,
                                                       TObject* AObject, QStyle::State AState) {
        if (ACol > colRiyoKbn || !ContinuesBelow(AObject))
            return;
        carerecords::paintOverBottomLine(AMulti, AGrid, ACanvas, ACol, ARow, ARect, AState);
    };
    sdgCareKirokuRiyosyaList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                      int ACol, int, const QRect& ARect, TObject* AObject) {
        // In the grid's own font, as its row heights are measured.
        ACanvas.setFont(AGrid.font());
        ACanvas.setPen(AGrid.palette().color(QPalette::Text));
        DrawCellMarks(ACanvas, ACol, ARect, AObject);
    };
    sdgCareKirokuRiyosyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject,
                                                   QString& AText, bool&) { CellText(ACol, AObject, AText); };
    sdgCareKirokuRiyosyaList->OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*,
                                                         bool&) {
        if (AButton != Qt::RightButton)
            sdgCareKirokuRiyosyaListZXCellMouseDown(ACol, ARow);
    };

    // Enter on a cell opens its popup as a click does.
    sdgCareKirokuRiyosyaList->OnZXKeyDown = [this](TZXMultiGrid& AGrid, int& AKey, Qt::KeyboardModifiers) {
        if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter)
            return;
        const QModelIndex current = AGrid.Grid().currentIndex();
        if (!current.isValid())
            return;
        AKey = 0;
        sdgCareKirokuRiyosyaListZXCellMouseDown(current.column(), current.row() + 1);
    };
    connect(cboRole, &QComboBox::activated, this, [this] { cboRoleZXChange(); });
    connect(cboRoleList, &QComboBox::activated, this, [this] { cboRoleListZXChange(); });
    connect(lstRoomGroup, &QListWidget::itemSelectionChanged, this, [this] { lstRoomGroupZXChange(); });
    connect(FViewButtons, &QButtonGroup::idClicked, this, [this] { tbtnKaisoClick(); });
    connect(dtpKirokuDate, &QDateEdit::dateChanged, this, [this] { dtpKirokuDateZXChange(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { dtpKirokuDateZXChange(); });
    connect(sdgCKKomokuList, &QTreeWidget::itemSelectionChanged, this, [this] { sdgCKKomokuListClick(); });
    connect(rbSortRoom, &QRadioButton::toggled, this, [this] { rgSortZXChange(); });
    connect(btnNewData, &QPushButton::clicked, this, [this] { btnNewDataClick(); });
    connect(btnDeleteData, &QPushButton::clicked, this, [this] { btnDeleteDataClick(); });
    connect(btnFixedTime, &QPushButton::clicked, this, [this] { btnFixedTimeClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(spbSyorMenu, &QPushButton::clicked, this, [this] { spbSyorMenuClick(); });
    connect(chkDefaultValue, &QAction::toggled, this, [this] {
        if (tbtnRiyosyaList->isChecked())
            sdgCareKirokuList->ZXLoadFromClass();
        else
            sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    });
    connect(spbDefaultAllSet, &QAction::triggered, this, [this] { spbDefaultAllSetClick(); });
    connect(memKaigoKihon, &QAction::triggered, this, [this] { memKaigoKihonClick(); });
    connect(spbAllClear, &QAction::triggered, this, [this] { spbAllClearClick(); });
    connect(memAllCellSet, &QAction::triggered, this, [this] { memAllCellSetClick(); });
    connect(memWarningCtrl, &QAction::triggered, this, [this] { memWarningCtrlClick(); });
    connect(btnPreview2, &QPushButton::clicked, this, [this] { btnPreview2Click(); });
    connect(spdGraphDisp, &QPushButton::clicked, this, [this] { spdGraphDispClick(); });
    FWarningLevelForm->hide();
}

TZBCareKirokuView* TfrmCareKirokuKomokuView::View() const
{
    return zx::zx_cast<TZBCareKirokuView>(ZXTarget);
}

int TfrmCareKirokuKomokuView::ParamFlag() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
}

bool TfrmCareKirokuKomokuView::RangeShown(const TZXTantoRange& ARange) const
{
    TZXUnyoGroupCtrl* groups = hostGroups();
    const TZXUnyoProject* project =
        groups != nullptr ? groups->FindUnyoProject(ZXNumberOf(ARange.UnyoGroupID()), ZXNumberOf(ARange.UnyoProjectID()))
                          : nullptr;
    const int type = project != nullptr ? ZXNumberOf(project->UnyoTypeID()) : ZXNumberOf(ARange.V_UnyoTypeID());
    if (type == 20)
        return false;
    if (ParamFlag() != 1)
        return type != 70;
    const QStringList& strings = ZXShowParam->ParamStrings;
    return strings.size() >= 5 && strings.at(3).toInt() == ZXNumberOf(ARange.UnyoGroupID()) &&
           strings.at(4).toInt() == ZXNumberOf(ARange.UnyoProjectID());
}

void TfrmCareKirokuKomokuView::ZXFormSetInitialize()
{
    FSettingUp = true;
    TZBCareKirokuView* view = View();
    TFuncParam* context = hostContext();
    if (view == nullptr)
        return;
    FSortKind = 0;
    FIsTimeFixed = false;
    FOpenProjectID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoProjectID());
    if (context != nullptr && context->inSyokuinCD != 0) {
        FCurKirokusyaID.SetSyokuinID(context->inSyokuinCD);
        FCurKirokusyaID.SetSyokuinName(context->stSyokuinName);
    }
    FHanyoKomoku->LoadFromDB();
    FUnits->Load();
    FInitRiyosyaID = view->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    FStates->ZXOpenKey()->Assign(view->ZXOpenKey());
    FStates->LoadFromDB();
    FRelations->ZXOpenKey()->Assign(view->ZXOpenKey());
    FRelations->LoadFromDB();
    // The value-state rules of every project of the group.
    FValueStates->ZXOpenKey()->Assign(view->ZXOpenKey());
    FValueStates->LoadFromDB();
    if (context != nullptr) {
        FResidents->SetQuery(context->clQuery1);
        FTimeRows->SetQuery(context->clQuery1);
        if (context->clMenu != nullptr) {
            FResidents->SetControls(context->clMenu->UnyoTypeCtrl(), context->clMenu->UnyoGroupCtrl());
            FTimeRows->SetControls(context->clMenu->UnyoTypeCtrl(), context->clMenu->UnyoGroupCtrl());
        }
    }

    cboRole->clear();
    if (context != nullptr && context->clMenu != nullptr && context->clMenu->User() != nullptr) {
        const TZXList& ranges = *context->clMenu->User()->TantoRangeList();
        for (int index = 0; index < ranges.Count(); ++index) {
            auto* range = static_cast<TZXTantoRange*>(ranges.Items(index));
            if (!RangeShown(*range))
                continue;
            cboRole->addItem(carerecords::rangeText(hostGroups(), *range), QVariant::fromValue<void*>(range));
        }
    }
    cboRole->setCurrentIndex(cboRole->count() > 0 ? 0 : -1);
    cboRoleList->clear();

    FKomokuMaster->ZXOpenKey()->Assign(view->ZXOpenKey());
    FKomokuMaster->CIsAllUnyoProject()->SetValue(true);

    TDateTime date = rtl::today();
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    if (ParamFlag() == 1) {
        if (!strings.value(0).isEmpty()) {
            const QDate given = QDate::fromString(strings.at(0), QStringLiteral("yyyy/MM/dd"));
            if (given.isValid())
                date = dateOf(given);
        }
        if (!strings.value(1).isEmpty()) {
            FFixedTime.SetTime(strings.at(1));
            FIsTimeFixed = !FFixedTime.IsNull();
            btnFixedTime->setText(FFixedTime.Text() + QStringLiteral(" (固定)"));
            btnFixedTime->hide();
        }
    }
    view->CKirokuDate()->SetDate(date);
    view->CUnyoID()->Assign(view->ZXOpenKey()->ZXUnyoGroupID());
    view->CIsCopyToEditMember()->SetValue(true);
    FResidents->CKijunDate()->SetDate(date);
    dtpKirokuDate->SetDateSilently(qdateOf(date));
    BuildPreviewMenu();
    UpdateDateBanner();
}

void TfrmCareKirokuKomokuView::ZXFormSetLoadClassAfter()
{
    FSettingUp = false;
    // The range and role the user worked in last time.
    const TZXUserConfig* config = userConfig();
    QString lastRole;
    if (config != nullptr && !config->LastUnyoProjectID()->IsNull()) {
        for (int index = 0; index < cboRole->count(); ++index) {
            const auto* range = static_cast<const TZXTantoRange*>(cboRole->itemData(index).value<void*>());
            if (ZXNumberOf(range->UnyoGroupID()) == ZXNumberOf(config->LastUnyoGroupID()) &&
                ZXNumberOf(range->UnyoProjectID()) == ZXNumberOf(config->LastUnyoProjectID())) {
                cboRole->setCurrentIndex(index);
                break;
            }
        }
        if (!config->LastRoleID()->IsNull())
            lastRole = QString::number(config->LastRoleID()->Number());
    }
    FRestoring = true;
    cboRoleZXChange();
    FRestoring = false;
    if (!lastRole.isEmpty()) {
        const int role = cboRoleList->findData(lastRole);
        if (role >= 0) {
            cboRoleList->setCurrentIndex(role);
            cboRoleListZXChange();
        }
    }
}

void TfrmCareKirokuKomokuView::StoreLastRange()
{
    TZXUserConfig* config = userConfig();
    const TZXTantoRange* range = SelectedRange();
    if (config == nullptr || range == nullptr || FRestoring)
        return;
    config->LastUnyoGroupID()->Assign(range->UnyoGroupID());
    config->LastUnyoProjectID()->Assign(range->UnyoProjectID());
    const QString role = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    if (role.isEmpty())
        config->LastRoleID()->SetIsNull(true);
    else
        config->LastRoleID()->SetNumber(role.toInt());
    saveUserConfig(*config);
}

TZXTantoRange* TfrmCareKirokuKomokuView::SelectedRange() const
{
    if (cboRole->currentIndex() < 0)
        return nullptr;
    return static_cast<TZXTantoRange*>(cboRole->currentData().value<void*>());
}

TZXUnyoProject* TfrmCareKirokuKomokuView::SelectedProject() const
{
    const TZXTantoRange* range = SelectedRange();
    TZXUnyoGroupCtrl* groups = hostGroups();
    if (range == nullptr || groups == nullptr)
        return nullptr;
    return groups->FindUnyoProject(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()));
}

int TfrmCareKirokuKomokuView::GetSelRoomGroupID() const
{
    const QListWidgetItem* item = lstRoomGroup->currentItem();
    if (item == nullptr || !item->isSelected())
        return 0;
    return item->data(Qt::UserRole).toInt();
}

void TfrmCareKirokuKomokuView::cboRoleZXChange()
{
    HidePopups();
    TZXTantoRange* range = SelectedRange();
    TZXUnyoProject* project = SelectedProject();
    TZBCareKirokuView* view = View();
    if (range == nullptr || project == nullptr || view == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int projectID = ZXNumberOf(range->UnyoProjectID());

    {
        const QSignalBlocker blocker(lstRoomGroup);
        lstRoomGroup->clear();
        const QStringList ids = range->RoomGroupIDS()->Strings();
        for (int index = 0; index < project->RoomGroupList()->Count(); ++index) {
            const auto* roomGroup = static_cast<const TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index));
            const QString id = QString::number(ZXNumberOf(roomGroup->RoomGroupID()));
            if (!ids.contains(id))
                continue;
            auto* item = new QListWidgetItem(roomGroup->RoomGroupName()->Text(), lstRoomGroup);
            item->setData(Qt::UserRole, id.toInt());
        }
        const TZXUserConfig* config = userConfig();
        const int last = config != nullptr ? ZXNumberOf(config->LastRoomGroupID()) : 0;
        for (int row = 0; last != 0 && row < lstRoomGroup->count(); ++row)
            if (lstRoomGroup->item(row)->data(Qt::UserRole).toInt() == last)
                lstRoomGroup->setCurrentRow(row);
        if (ids.size() == 1 && lstRoomGroup->count() == 1)
            lstRoomGroup->setCurrentRow(0);
    }
    lstRoomGroup->setVisible(range->RoomGroupIDS()->Count() > 1);

    FRoles->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    FRoles->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(projectID);
    FRoles->LoadFromDB();
    const QStringList roleIDs = range->RoleList()->Strings();
    pnlRoleList->setVisible(!roleIDs.isEmpty());
    carerecords::fillRoleCombo(*cboRoleList, *FRoles, roleIDs);

    FResidents->CUnyoGroupID()->SetNumber(group);
    FResidents->CUnyoProjectID()->SetNumber(projectID);
    FResidents->CUnyoTypeID()->Assign(project->UnyoTypeID());
    FResidents->CRoomGroupList()->SetStrings(range->RoomGroupIDS()->Strings());
    FKomokuMaster->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    FKomokuMaster->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(projectID);
    LoadRulesAndWarnings();
    FSelKomoku = nullptr;
    {
        // Room order where the project keeps rooms, kana order elsewhere.
        const QSignalBlocker blocker(rbSortRoom);
        const bool rooms = IsRoomManagement();
        rbSortRoom->setChecked(rooms);
        rbSortKana->setChecked(!rooms);
        FSortKind = rooms ? 1 : 0;
    }
    cboRoleListZXChange();
    tbtnKaisoClick();
}

bool TfrmCareKirokuKomokuView::IsRoomManagement() const
{
    const TZXUnyoProject* project = SelectedProject();
    TFuncParam* context = hostContext();
    if (project == nullptr || context == nullptr || context->clMenu == nullptr)
        return false;
    const TZXUnyoType* type = context->clMenu->UnyoTypeCtrl()->FindUnyoType(ZXNumberOf(project->UnyoTypeID()));
    return type != nullptr && type->IsRoomManagement()->Value();
}

void TfrmCareKirokuKomokuView::rgSortZXChange()
{
    FSortKind = rbSortRoom->isChecked() ? 1 : 0;
    // The real-time rows are sorted as they are loaded again.
    if (btnRealTime->isChecked()) {
        sdgCareKirokuTimeList->ZXLoadFromClass();
        return;
    }
    if (tbtnRiyosyaList->isChecked() || btnCaseKiroku->isChecked()) {
        SortTargetRows();
        return;
    }
    FRiyosyaRows->SortRows(FSortKind);
    // The rows as they stand, in the new order, without reloading the records.
    const bool settingUp = FSettingUp;
    FSettingUp = true;
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    FSettingUp = settingUp;
}

void TfrmCareKirokuKomokuView::SortTargetRows()
{
    // The residents in the chosen order, the row of no resident (when there is one) first.
    FResidents->SortRiyoRireki(FSortKind);
    TZXList& residents = *FResidents->RiyoRirekiList();
    for (int index = 0; index < residents.Count(); ++index)
        if (zx::zx_cast<TZBRiyoRireki>(residents.Items(index))->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().trimmed().isEmpty()) {
            residents.Move(index, 0);
            break;
        }
    sdgKirokuTaisyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::cboRoleListZXChange()
{
    const QString roleID = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    if (roleID.isEmpty())
        FKomokuMaster->CRoleID()->SetIsNull(true);
    else
        FKomokuMaster->CRoleID()->SetNumber(roleID.toInt());
    // The chosen item is found again by its ID: the reload frees the master's items.
    const int selected = FSelKomoku != nullptr ? ZXNumberOf(FSelKomoku->CKKomokuID()) : 0;
    FSelKomoku = nullptr;
    FKomokuMaster->LoadFromDB();
    // The item list names each item's classification.
    FBunrui->ZXOpenKey()->Assign(FKomokuMaster->ZXOpenKey());
    FBunrui->CIsAllUnyoProject()->SetValue(true);
    FBunrui->LoadFromDB();
    SetNoKirokuFlag();
    FillKomokuList(selected);
    LoadPatterns();
    StoreLastRange();
    if (!FSettingUp)
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::SetNoKirokuFlag()
{
    const TZXTantoRange* range = SelectedRange();
    TZBCareKirokuView* view = View();
    if (range == nullptr || view == nullptr)
        return;
    const TDateTime day = dateOf(dtpKirokuDate->date());
    TZBCareKirokuView::pSetNoKirokuFlag(*FKomokuMaster, ZXNumberOf(range->UnyoGroupID()),
                                        ZXNumberOf(range->UnyoProjectID()), day, day);
}

void TfrmCareKirokuKomokuView::FillKomokuList()
{
    FillKomokuList(FSelKomoku != nullptr ? ZXNumberOf(FSelKomoku->CKKomokuID()) : 0);
}

void TfrmCareKirokuKomokuView::FillKomokuList(int ASelectedID)
{
    const int selected = ASelectedID;
    FSelKomoku = nullptr;
    const TZXTantoRange* range = SelectedRange();
    // Only resident items are recorded against the residents: room-group items are not offered.
    const carerecords::RangeProject rangeProject{range != nullptr, range != nullptr ? ZXNumberOf(range->UnyoGroupID()) : 0,
                                                 range != nullptr ? ZXNumberOf(range->UnyoProjectID()) : 0};
    {
        const QSignalBlocker blocker(sdgCKKomokuList);
        sdgCKKomokuList->clear();
        for (int index = 0; index < FKomokuMaster->CKKomokuList()->Count(); ++index) {
            TZBCKKomoku* item = FKomokuMaster->CKKomoku(index);
            if (!carerecords::komokuListed(*item, rangeProject))
                continue;
            auto* entry = new QTreeWidgetItem(sdgCKKomokuList, {BunruiName(ZXNumberOf(item->CKBunruiID())),
                                                                 item->CKKomokuName()->Text()});
            entry->setData(klBunrui, Qt::UserRole, QVariant::fromValue<void*>(item));
            if (ZXNumberOf(item->CKKomokuID()) == selected) {
                sdgCKKomokuList->setCurrentItem(entry);
                FSelKomoku = item;
            }
        }
    }
}

void TfrmCareKirokuKomokuView::lstRoomGroupZXChange()
{
    if (TZXUserConfig* config = userConfig(); config != nullptr && !FSettingUp) {
        const int roomGroup = GetSelRoomGroupID();
        if (roomGroup != 0)
            config->LastRoomGroupID()->SetNumber(roomGroup);
        else
            config->LastRoomGroupID()->SetIsNull(true);
        saveUserConfig(*config);
    }
    if (tbtnKaiso->isChecked())
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    if (btnRealTime->isChecked() && !FSettingUp)
        sdgCareKirokuTimeList->ZXLoadFromClass();
    if (tbtnRiyosyaList->isChecked() && !FSettingUp) {
        sdgKirokuTaisyosyaList->ZXLoadFromClass();
        SelectInitialRiyosya();
    }
    if (btnRoomGroup->isChecked() && !FSettingUp)
        cboScheduleRoomGroupZXChange();
}

void TfrmCareKirokuKomokuView::tbtnKaisoClick()
{
    HidePopups();
    const bool standard = tbtnKaiso->isChecked();
    const bool realTime = btnRealTime->isChecked();
    if (const TZXTantoRange* range = SelectedRange())
        SetPreviewMenuVisible(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()));
    pnlGrids->setCurrentIndex(standard ? 0 : realTime ? 2 : 1);
    if (tbtnRiyosyaList->isChecked())
        ShowRiyosyaView();
    if (btnRoomGroup->isChecked())
        ShowRoomGroupView();
    if (btnCaseKiroku->isChecked() && !FSettingUp)
        ShowCaseKiroku();
    pnlSideContena->setVisible(standard || realTime || lstRoomGroup->count() > 1);
    sdgCKKomokuList->setVisible(standard);
    pctrlKirokuKomoku->setVisible(standard);
    sdgCareKirokuPTNList->setVisible(realTime);
    btnNewTime->setVisible(realTime);
    pnlKijunDateTime->setVisible(realTime);
    btnCaseKirokuJyoji->setVisible(btnCaseKiroku->isChecked());
    btnNewData->setVisible(standard);
    btnDeleteData->setVisible(!btnCaseKiroku->isChecked());
    btnFixedTime->setVisible(standard && !(ParamFlag() == 1 && FIsTimeFixed));
    pnlSort->setVisible(IsRoomManagement() && !btnRoomGroup->isChecked());
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    if (realTime && view != nullptr && !FSettingUp) {
        lblKirokuTaisyoName->setText(FSelPattern != nullptr ? FSelPattern->PTNName()->Text() : QString());
        sdgCareKirokuTimeList->ZXLoadFromClass();
    }
    if (!standard || view == nullptr || range == nullptr)
        return;
    view->ClearCondition();
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    SetNoKirokuFlag();
    FillKomokuList();
    FDefults->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FDefults->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    FDefults->CKijunDate()->Assign(view->CKirokuDate());
    FDefults->LoadFromDB();
    FResidents->CKijunDate()->Assign(view->CKirokuDate());
    FResidents->LoadFromDB();
    LoadScheduleList();
    if (!FSettingUp)
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::ShowCaseKiroku()
{
    pnlGrids->setCurrentWidget(pnlCaseView);
    static_cast<QHBoxLayout*>(pnlCaseView->layout())->insertWidget(0, sdgKirokuTaisyosyaList);
    sdgKirokuTaisyosyaList->show();
    chkKirokuZumiOnly->hide();
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int project = ZXNumberOf(range->UnyoProjectID());
    pnlCasePeriod->SetDay(dateOf(dtpKirokuDate->date()));
    TZBCaseKirokuView& view = *FCaseView;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    view.ZXOpenKey()->ZXUserID()->Assign(View()->ZXOpenKey()->ZXUserID());
    view.CUnyoProjectID()->SetNumber(project);
    TCaseKirokuListPanel::TEnv env;
    env.IsClosed = FEnv.IsClosed;
    env.Keys = {group, project, ZXNumberOf(View()->ZXOpenKey()->ZXUnyoGyomuID()), FOpenProjectID};
    env.RecorderID = ZXNumberOf(&FCurKirokusyaID);
    env.TransSet = FTransSet.get();
    env.RoomGroupText = [this](const TZBCaseKiroku& ARecord) {
        if (const int chosen = GetSelRoomGroupID(); chosen != 0)
            return QString::number(chosen);
        const TZBRiyoRireki* resident = FResidents->FindRiyosya(ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        return resident != nullptr && !resident->RoomGroupID()->IsNull() ? resident->RoomGroupID()->GetNumberText()
                                                                         : QString();
    };
    env.ShowWarningLevel = [this](TZXNumber* ALevelID, const QRect& ACell, std::function<void()> AChanged) {
        ShowWarningLevelFor(ALevelID, ACell, AChanged);
    };
    env.HidePopups = [this] { HidePopups(); };
    env.CurKirokusya = &FCurKirokusyaID;
    pnlCaseKiroku->SetEnv(env);
    carerecords::TCaseListMasters masters;
    masters.States = FStates.get();
    masters.WarningLevels = FWarningLevels.get();
    masters.Relations = FRelations.get();
    masters.Users = HostUsers();
    const TZXUnyoProject* unit = gFuncParam != nullptr && gFuncParam->UnyoGroupCtrl() != nullptr
        ? gFuncParam->UnyoGroupCtrl()->FindUnyoProject(group, project)
        : nullptr;
    if (unit != nullptr && unit->IsSetNightShiftTime()->Value())
        masters.NightShift = unit->NightShiftTimeRange();
    pnlCaseKiroku->SetMasters(masters);

    LoadCaseTargets();
}

void TfrmCareKirokuKomokuView::LoadCaseTargets()
{
    // The residents of the day, or those using the project within the month or range;
    // the row of notes without resident first.
    const TZXUnyoProject* project = SelectedProject();
    const int type = project != nullptr ? ZXNumberOf(project->UnyoTypeID()) : 0;
    pnlCasePeriod->SetUnyoTypeID(type);
    const carerecords::TCasePeriod period = pnlCasePeriod->Period();
    TZXDate day;
    TZXDateRange range;
    carerecords::applyCasePeriod(period, day, range);
    FResidents->CKijunDate()->Assign(&day);
    FResidents->CTekiyoDate()->Assign(&range);
    // Everyone of the day is read by lifting the attendance narrowing, not by dropping
    // the type: the type also brings the rooms that the room-group filter needs.
    FResidents->CIsDayAll()->SetValue(carerecords::caseTargetsAllOfDay(period, type));
    FResidents->LoadFromDB();
    FResidents->SortRiyoRireki(FSortKind);
    // The other views read the attendees of a day, without a range.
    FResidents->CTekiyoDate()->Clear();
    FResidents->CIsDayAll()->SetValue(false);
    auto* none = zx::zx_cast<TZBRiyoRireki>(FResidents->RiyoRirekiList()->ZXAdd());
    none->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("（指定なし）"));
    FResidents->RiyoRirekiList()->Move(FResidents->RiyoRirekiList()->Count() - 1, 0);
    FSelRiyosya = nullptr;
    sdgKirokuTaisyosyaList->ZXLoadFromClass();
    // The counts only once the list holds the residents just read: another view may
    // have read the residents again meanwhile, leaving the list's rows freed.
    LoadCaseCounts();
    SelectInitialRiyosya();
}

void TfrmCareKirokuKomokuView::LoadCaseKiroku()
{
    TZBCaseKirokuView& view = *FCaseView;
    view.CTorokuKbn()->SetNumber(2);
    if (SelectedRange() == nullptr)
        return;
    const carerecords::TCasePeriod period = pnlCasePeriod->Period();
    carerecords::applyCasePeriod(period, *view.CTaisyoDate(), *view.CTaisyoDateRange());
    TCaseKirokuListPanel::TEnv env = pnlCaseKiroku->Env();
    env.SingleDay = period.SingleDay();
    env.CaseDate = period.Day;
    pnlCaseKiroku->SetEnv(env);
    if (FSelRiyosya == nullptr) {
        view.CaseKirokuList()->Clear();
        pnlCaseKiroku->sdgCaseKirokuList->ZXLoadFromClass();
        return;
    }
    const TZXRiyosyaID& resident = *FSelRiyosya->ZXOpenKey()->ZXRiyosyaID();
    view.CRiyosyaNullLoad()->SetValue(resident.RiyosyaID().trimmed().isEmpty());
    view.CRiyosya()->Assign(&resident);
    pnlCaseKiroku->Reload();
}

void TfrmCareKirokuKomokuView::LoadCaseCounts()
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    TZBCaseKirokuKanriView& counts = *FCaseCounts;
    counts.ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    counts.ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    counts.CUnyoProjectID()->Assign(range->UnyoProjectID());
    counts.CTorokuKbn()->SetNumber(2);
    carerecords::applyCasePeriod(pnlCasePeriod->Period(), *counts.CTaisyoDate(), *counts.CTaisyoDateRange());
    counts.LoadFromDB();
    sdgKirokuTaisyosyaList->RefreshCol(tcCount);
}

void TfrmCareKirokuKomokuView::dtpKirokuDateZXChange()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    // Hidden items are offered on a day they hold records, and only then.
    if (!btnCaseKiroku->isChecked())
        SetNoKirokuFlag();
    if (SelectedRange() != nullptr && tbtnKaiso->isChecked()) {
        FillKomokuList();
        FResidents->CKijunDate()->Assign(view->CKirokuDate());
        FResidents->LoadFromDB();
        FDefults->CKijunDate()->Assign(view->CKirokuDate());
        FDefults->LoadFromDB();
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    }
    if (SelectedRange() != nullptr && btnRealTime->isChecked())
        sdgCareKirokuTimeList->ZXLoadFromClass();
    if (SelectedRange() != nullptr && tbtnRiyosyaList->isChecked())
        ShowRiyosyaView();
    if (SelectedRange() != nullptr && btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->ZXLoadFromClass();
    if (btnCaseKiroku->isChecked())
        ShowCaseKiroku();
    UpdateDateBanner();
}

void TfrmCareKirokuKomokuView::UpdateDateBanner()
{
    // A month or a range of case records is neither past nor future.
    if (btnCaseKiroku->isChecked() && !pnlCasePeriod->Period().SingleDay()) {
        pnlCareKirokuMsg->hide();
        return;
    }
    const QString text = carerecords::dateBannerText(rtl::today(), dateOf(dtpKirokuDate->date()));
    lblCareKirokuMsg->setText(text);
    pnlCareKirokuMsg->setVisible(!text.isEmpty());
}

void TfrmCareKirokuKomokuView::sdgCKKomokuListClick()
{
    // The schedule page chooses the item while it is shown.
    if (IsSchedulePage())
        return;
    const QTreeWidgetItem* entry = sdgCKKomokuList->currentItem();
    FSelKomoku = entry != nullptr ? static_cast<TZBCKKomoku*>(entry->data(klBunrui, Qt::UserRole).value<void*>()) : nullptr;
    lblKirokuTaisyoName->setText(FSelKomoku != nullptr ? FSelKomoku->CKKomokuName()->Text() : QString());
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::LoadRecordsBefore()
{
    // A popup still open works on a row and record the reload may free: it closes first.
    HidePopups();
    TZBCareKirokuView* view = View();
    if (FSettingUp || view == nullptr || !tbtnKaiso->isChecked())
        return;
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr || FSelKomoku == nullptr) {
        view->CareKirokuList()->Clear();
        FRiyosyaRows->DispCKRiyosyaList()->Clear();
        return;
    }
    ResetRecordConditions();
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    view->CCKKomokuID()->Assign(FSelKomoku->CKKomokuID());
    const int roomGroup = GetSelRoomGroupID();
    if (roomGroup != 0)
        view->CRoomGroupID()->SetNumber(roomGroup);
    else
        view->CRoomGroupID()->SetIsNull(true);
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    view->LoadFromDB();
    FRiyosyaRows->BuildRows(*FResidents->RiyoRirekiList(), *view->CareKirokuList());
    if (roomGroup != 0) {
        TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
        for (int index = rows.Count() - 1; index >= 0; --index)
            if (ZXNumberOf(FRiyosyaRows->Row(index)->RoomGroupID()) != roomGroup)
                rows.Delete(index);
    }
    FRiyosyaRows->SortRows(FSortKind);
    LoadPrevDayRecords();
}

void TfrmCareKirokuKomokuView::ResetRecordConditions()
{
    // Every view sets the conditions it loads by; those another view set stay out.
    TZBCareKirokuView* view = View();
    view->ClearCondition();
    view->CCKKomokuIDList()->Clear();
    view->CRoomGroupID()->Clear();
    view->CSubjectID()->Clear();
    view->CKirokuTime()->Clear();
}

void TfrmCareKirokuKomokuView::LoadPrevDayRecords()
{
    TZBCareKirokuView* view = View();
    view->CSyukeiHani()->SetNumber(2);
    view->LoadPrevCareKirokuList(view->CKirokuDate()->Date() - 1);
    view->CSyukeiHani()->SetIsNull(true);
}

void TfrmCareKirokuKomokuView::RefreshRecordGrid()
{
    sdgCareKirokuRiyosyaList->RefreshAllRows();
}

TZBCareKiroku* TfrmCareKirokuKomokuView::RecordOfRow(int ARow) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    return row != nullptr && view != nullptr ? carerecords::recordOf(*row, *view) : nullptr;
}

int TfrmCareKirokuKomokuView::ResidentNumber(const TZBDispRiyosya& ARow) const
{
    int number = 0;
    const TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
    for (int index = 0; index < rows.Count(); ++index) {
        const TZBDispRiyosya* row = FRiyosyaRows->Row(index);
        if (row->EdaNo()->Number() <= 1 && RowShown(*row))
            ++number;
        if (row == &ARow)
            break;
    }
    return number;
}

void TfrmCareKirokuKomokuView::CellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(AObject);
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr)
        return;
    const TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    switch (ACol) {
    case colRoom:
        if (row->EdaNo()->Number() <= 1)
            AText = IsRoomManagement() ? row->RoomName()->Text() : QString::number(ResidentNumber(*row));
        return;
    case colName:
        if (row->EdaNo()->Number() <= 1) {
            AText = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
            if (const QString tally = TallyText(*row); !tally.isEmpty())
                AText += QLatin1Char('\n') + tally;
        }
        return;
    case colRiyoKbn:
        AText = row->RiyoKbnRyakuName()->Text();
        return;
    case colStandard:
        if (FSelKomoku != nullptr)
            if (const TZVKaigoKihonJyoho* standard = FDefults->FindDefult(row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(),
                                                                          ZXNumberOf(FSelKomoku->CKKomokuID())))
                AText = FSelKomoku->DispText(standard, FUnits->Of(*FSelKomoku));
        return;
    default:
        break;
    }
    if (record == nullptr)
        return;
    switch (ACol) {
    case colTime:
        AText = RecordFieldText(TRecordField::Time, *record, FSelKomoku);
        break;
    case colValue:
        AText = FSelKomoku != nullptr ? RecordFieldText(TRecordField::Value, *record, FSelKomoku) : record->ValueTextOf(1);
        break;
    case colTokki:
        AText = RecordFieldText(TRecordField::Tokki, *record, FSelKomoku);
        break;
    case colState:
        AText = RecordFieldText(TRecordField::State, *record, FSelKomoku);
        break;
    case colKirokusya:
        AText = RecordFieldText(TRecordField::Kirokusya, *record, FSelKomoku);
        break;
    case colWarning:
        AText = RecordFieldText(TRecordField::Warning, *record, FSelKomoku);
        break;
    default:
        break;
    }
}

QString TfrmCareKirokuKomokuView::TallyText(const TZBDispRiyosya& ARow) const
{
    return TallyText(FSelKomoku, ARow.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), false);
}

QString TfrmCareKirokuKomokuView::TallyText(const TZBCKKomoku* AItem, const QString& ARiyosyaID, bool AGrouped) const
{
    const TZXHanyoKomoku* general = AItem != nullptr ? AItem->HanyoKomoku() : nullptr;
    TZBCareKirokuView* view = View();
    if (general == nullptr || view == nullptr || general->SyukeiKbn()->IsNull())
        return QString();
    const int kind = general->SyukeiKbn()->Number();
    const int range = ZXNumberOf(general->SyukeiHani());
    const QString tally = view->GetSyukeiText(ZXNumberOf(view->CUnyoProjectID()), ARiyosyaID,
                                              view->CKirokuDate()->Date(), *AItem, kind, range);
    QString text = QStringLiteral("(");
    if (range == 2)
        text += QStringLiteral("前日:");
    if (kind == 1)
        text += (AGrouped ? ZXR().SStrToMoneyText(tally) : tally) + FUnits->Of(*AItem);
    else if (kind == 2 || kind == 3)
        text += tally + QStringLiteral("回");
    return text + QLatin1Char(')');
}

void TfrmCareKirokuKomokuView::NarrowStaffToRole()
{
    const TZXTantoRange* range = SelectedRange();
    const QString roleID = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    if (range == nullptr || roleID.isEmpty())
        return;
    const TZXUnyoRole* role =
        FRoles->GetRole(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()), roleID.toInt());
    if (role == nullptr || role->SyokuinSyozokuID()->IsNull())
        return;
    // The staff choice starts from the staff of the role's affiliation in the group.
    const QStringList filter{range->UnyoGroupID()->GetNumberText(), role->SyokuinSyozokuID()->GetNumberText()};
    const TZXInputFormEnv env = TZXInputFormEnv::FromHost();
    if (env.StaffFilter && env.SetStaffFilter && env.StaffFilter() != filter)
        env.SetStaffFilter(filter);
}

bool TfrmCareKirokuKomokuView::ContinuesBelow(const TObject* ARow) const
{
    const TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
    const int index = rows.IndexOf(ARow);
    if (index < 0 || index + 1 >= rows.Count())
        return false;
    return FRiyosyaRows->Row(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() ==
           FRiyosyaRows->Row(index + 1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

bool TfrmCareKirokuKomokuView::RowShown(const TZBDispRiyosya& ARow) const
{
    if (const int roomGroup = GetSelRoomGroupID(); roomGroup != 0 && ZXNumberOf(ARow.RoomGroupID()) != roomGroup)
        return false;
    if (ParamFlag() != 1)
        return true;
    // Opened by another module for one resident: that resident's rows only.
    const QStringList strings = ZXShowParam->ParamStrings;
    if (strings.size() < 3)
        return false;
    TZXRiyosyaID wanted;
    wanted.SetRiyosyaID(strings.at(2));
    return ARow.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == wanted.RiyosyaID();
}

TZXSimekiriKeys TfrmCareKirokuKomokuView::SimekiriKeys(const TZBCareKiroku& ARecord) const
{
    TZXSimekiriKeys keys;
    const TZBCareKirokuView* view = View();
    keys.TUnyoGroupID = ZXNumberOf(view->CUnyoID());
    keys.TUnyoProjectID = FOpenProjectID;
    keys.TUnyoGyomuID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoGyomuID());
    const int roomGroup = GetSelRoomGroupID();
    keys.Text = roomGroup != 0 ? QString::number(roomGroup) : QString();
    keys.FUnyoGroupID = ZXNumberOf(view->CUnyoID());
    keys.FUnyoProjectID = ZXNumberOf(view->CUnyoProjectID());
    keys.KirokuDate = ARecord.KirokuDate()->Date();
    keys.KirokuTime = ARecord.KirokuTime()->Time();
    return keys;
}

bool TfrmCareKirokuKomokuView::IsClosed(const TZBCareKiroku& ARecord) const
{
    return FEnv.IsClosed && FEnv.IsClosed(SimekiriKeys(ARecord));
}

void TfrmCareKirokuKomokuView::HidePopups()
{
    if (FTimeSet && FTimeSet->isVisible())
        FTimeSet->TimeFormHide();
    if (FTokkiSet && FTokkiSet->isVisible())
        FTokkiSet->TokkiFormHide();
    if (FInputForm && FInputForm->isVisible())
        FInputForm->InputFormHide();
    if (FTransSet && FTransSet->isVisible())
        FTransSet->TransFormHide();
    if (FWarningLevelForm && FWarningLevelForm->isVisible())
        FWarningLevelForm->hide();
}

void TfrmCareKirokuKomokuView::sdgCareKirokuRiyosyaListZXCellMouseDown(int ACol, int ARow)
{
    HidePopups();
    if (ACol != colWarning && ACol != colTime && ACol != colValue && ACol != colTokki && ACol != colState &&
        ACol != colKirokusya)
        return;
    auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr || FSelKomoku == nullptr)
        return;
    FInitRiyosyaID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    carerecords::discardUnsavedKiroku(*view);
    TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    TZXStringDataGrid& grid = sdgCareKirokuRiyosyaList->Grid();
    // The grid's title is its header: grid row n is the model's row n - 1.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    if (ACol == colWarning) {
        // A level is set on a record only: an empty line opens nothing.
        if (record != nullptr && FWarningLevels->WarningLevelList()->Count() > 0)
            ShowWarningLevel(*row, *record, cell);
        return;
    }
    if (record == nullptr) {
        record = &carerecords::newRecordFor(*row, *view, *FSelKomoku, ScheduleTime());
        record->KirokusyaID()->Assign(&FCurKirokusyaID);
        record->CopyToEditMember();
    }
    FEditList->Clear();
    FEditList->AddRef(record);
    const bool hasStates = FStates->StateList()->Count() > 0;

    const auto changed = [this, row, record, ACol](QWidget*) { RecordChanged(*row, *record, ACol); };

    switch (ACol) {
    case colTime:
        FTimeSet->TimeFormShow(&grid, TimeLinkFor(*record, cell, changed));
        break;
    case colValue:
    case colKirokusya: {
        TZXInputLink link = InputLinkFor(*record, *FSelKomoku, cell, changed);
        const auto openTokki = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
            sdgCareKirokuRiyosyaListZXCellMouseDown(colTokki, ARow);
        };
        if (hasStates) {
            link.Button1Caption = QStringLiteral("転送");
            link.OnButton1 = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
                sdgCareKirokuRiyosyaListZXCellMouseDown(colState, ARow);
            };
            link.Button2Caption = QStringLiteral("特記");
            link.OnButton2 = openTokki;
        } else {
            link.Button1Caption = QStringLiteral("特記");
            link.OnButton1 = openTokki;
        }
        link.Button3Caption = record->KirokuTime()->IsNull() ? QStringLiteral("(なし)") : record->KirokuTime()->Text();
        link.OnButton3 = [this, ARow](QWidget*, QAbstractButton*, TZXKirokuKomokuValue*, void*) {
            sdgCareKirokuRiyosyaListZXCellMouseDown(colTime, ARow);
        };
        ShowInputOrRecorder(grid, link, ACol == colKirokusya);
        break;
    }
    case colTokki:
        FTokkiSet->TokkiFormShow(&grid, record->Tokki(), TokkiLinkFor(*record, cell, changed), true);
        break;
    case colState:
        // A closed record's states stay as they are; without states nothing is forwarded.
        if (hasStates && !IsClosed(*record))
            ShowTransSet(*row, *record, cell);
        break;
    default:
        break;
    }
}

TZXInputLink TfrmCareKirokuKomokuView::InputLinkFor(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem, const QRect& ACell,
                                                   const std::function<void(QWidget*)>& AChanged)
{
    TZXInputLink link;
    link.OnChanged = AChanged;
    link.Top = ACell.bottom();
    link.Left = ACell.right();
    link.CellRect = ACell;
    link.HanyoKomokuID = ZXNumberOf(AItem.HanyoKomoku()->HanyoKomokuID());
    link.KomokuID = ZXNumberOf(AItem.CKKomokuID());
    link.HanyoKomokuView = FHanyoKomoku.get();
    link.ValueList = FEditList.get();
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.StandardValue = FDefults->FindDefult(ARecord.Riyosya()->RiyosyaID(), ZXNumberOf(AItem.CKKomokuID()));
    link.CallerHanyoKomoku = AItem.HanyoKomoku();
    link.Kirokusya = ARecord.KirokusyaID();
    link.KirokusyaMark = &FCurKirokusyaID;
    if (FWarningLevels->WarningLevelList()->Count() > 0) {
        link.WarningLevel = ARecord.WarningLevelID();
        link.WarningLevelList = FWarningLevels->WarningLevelList();
    }
    return link;
}

TZXTimeLink TfrmCareKirokuKomokuView::TimeLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                 const std::function<void(QWidget*)>& AChanged) const
{
    TZXTimeLink link;
    link.EditTime = ARecord.KirokuTime();
    link.OnChange = AChanged;
    // The button commands tell the final time only when the popup hides.
    link.OnHide = AChanged;
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.KirokuTime = ARecord.KirokuTime();
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.AnchorRect = ACell;
    return link;
}

TZBLockLinkTokki TfrmCareKirokuKomokuView::TokkiLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                       const std::function<void(QWidget*)>& AChanged) const
{
    TZBLockLinkTokki link;
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.KirokuTime = ARecord.KirokuTime();
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.AnchorRect = ACell;
    link.KirokuObject = &ARecord;
    link.OnChange = AChanged;
    return link;
}

void TfrmCareKirokuKomokuView::RecordChanged(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, int AColumn)
{
    if (FSelKomoku == nullptr)
        return;
    carerecords::TCellChangeContext context;
    context.Column = AColumn == colTime      ? carerecords::TCellColumn::Time
                     : AColumn == colValue   ? carerecords::TCellColumn::Value
                     : AColumn == colWarning ? carerecords::TCellColumn::Warning
                                             : carerecords::TCellColumn::Other;
    context.FixedTime = FIsTimeFixed ? &FFixedTime : nullptr;
    context.UnyoProjectID = ZXNumberOf(View()->CUnyoProjectID());
    context.CurKirokusyaID = &FCurKirokusyaID;
    context.Rules = FValueStates.get();
    context.Relations = FRelations.get();
    context.Targets = TZBTransTargets::FromHost();
    context.Warnings = FWarningManage.get();
    carerecords::recordChanged(ARow, ARecord, *FSelKomoku, context);
    sdgCareKirokuRiyosyaList->RefreshRow(&ARow);
    FitRowHeights();
}

void TfrmCareKirokuKomokuView::ShowWarningLevel(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell)
{
    ShowWarningLevelFor(ARecord, ACell, [this, &ARow, &ARecord] { RecordChanged(ARow, ARecord, colWarning); });
}

void TfrmCareKirokuKomokuView::ShowWarningLevelFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                   const std::function<void()>& AChanged)
{
    ShowWarningLevelFor(ARecord.WarningLevelID(), ACell, AChanged);
}

void TfrmCareKirokuKomokuView::ShowWarningLevelFor(TZXNumber* AWarningLevelID, const QRect& ACell,
                                                   const std::function<void()>& AChanged)
{
    FWarningLevelForm->OnChange = nullptr;
    FWarningLevelForm->Bind(FWarningLevels.get(), AWarningLevelID);
    FWarningLevelForm->OnChange = AChanged;
    // Below the cell, held inside the work area as the other popups are.
    QPoint position(ACell.left(), ACell.bottom() + 1);
    const QScreen* screen = QGuiApplication::screenAt(ACell.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        const QSize size = FWarningLevelForm->size();
        // Past the right edge it ends at the cell's right edge instead.
        if (position.x() + size.width() > area.right())
            position.rx() -= size.width() - ACell.width();
        if (position.y() + size.height() > area.bottom())
            position.ry() -= size.height() + ACell.height();
        position.setY(std::max(position.y(), area.top()));
    }
    FWarningLevelForm->move(position);
    FWarningLevelForm->show();
    FWarningLevelForm->raise();
}

void TfrmCareKirokuKomokuView::ShowTransSet(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell)
{
    FTransSet->TransFormShow(&sdgCareKirokuRiyosyaList->Grid(),
                             TransLinkFor(ARecord, ACell, [this, &ARow, &ARecord](QWidget*) {
                                 RecordChanged(ARow, ARecord, colState);
                             }));
}

TZXTransLink TfrmCareKirokuKomokuView::TransLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                   const std::function<void(QWidget*)>& AChanged) const
{
    TZXTransLink link;
    link.States = FStates.get();
    link.Relations = FRelations.get();
    link.Bind(ARecord);
    link.RoomGroupID = GetSelRoomGroupID();
    link.Modeless = true;
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.CellRect = ACell;
    link.OnRefresh = AChanged;
    return link;
}

void TfrmCareKirokuKomokuView::LoadRulesAndWarnings()
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    FRelations->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FRelations->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    FRelations->LoadFromDB();
    FValueStates->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FValueStates->CUnyoProjectID()->SetIsNull(true);
    FValueStates->LoadFromDB();
    for (TZXBasic* warnings : std::initializer_list<TZXBasic*>{FWarningLevels.get(), FWarningManage.get()}) {
        warnings->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        warnings->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    }
    FWarningLevels->LoadFromDB();
    FWarningManage->CIsLoadDetail()->SetValue(true);
    FWarningManage->LoadFromDB();
}

void TfrmCareKirokuKomokuView::FitRowHeights()
{
    TZXStringDataGrid& grid = sdgCareKirokuRiyosyaList->Grid();
    const int height = grid.DefaultRowHeight();
    // A name with its tally takes two lines.
    const int twoLines = 2 * grid.fontMetrics().lineSpacing() + 6;
    for (int row = 1; row < grid.RowCount(); ++row) {
        const TZBCareKiroku* record = RecordOfRow(row);
        const int states = record != nullptr ? record->StateList()->Count() : 0;
        int needed = carerecords::stateRowHeight(height, states);
        if (const auto* display = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(row));
            display != nullptr && display->EdaNo()->Number() <= 1 && !TallyText(*display).isEmpty())
            needed = std::max(needed, twoLines);
        if (record != nullptr)
            needed = std::max(needed, carerecords::noteHeight(grid.fontMetrics(), grid.columnWidth(colTokki),
                                                              record->Tokki()->Text(),
                                                              record->CareKirokuImageList()->Count() > 0));
        if (grid.RowHeights(row) >= 0 && grid.RowHeights(row) != needed)
            grid.SetRowHeights(row, needed);
    }
}

void TfrmCareKirokuKomokuView::DrawCellMarks(QPainter& APainter, int ACol, const QRect& ARect, TObject* AObject) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(AObject);
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr)
        return;
    const TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    if (record == nullptr)
        return;
    if (ACol == colWarning && !record->WarningLevelID()->IsNull()) {
        if (const TZBWarningLevel* level = FWarningLevels->FindLevel(record->WarningLevelID()->Number()))
            carerecords::drawWarningMark(APainter, ARect, *level);
    } else if (ACol == colState) {
        carerecords::drawStateMarks(APainter, ARect, *record, *FStates);
    } else if (ACol == colTokki) {
        carerecords::drawNote(APainter, ARect, record->Tokki()->Text(), record->CareKirokuImageList()->Count() > 0);
    }
}

void TfrmCareKirokuKomokuView::btnNewDataClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const int current = sdgCareKirokuRiyosyaList->Grid().Row();
    auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(current));
    if (view == nullptr || row == nullptr || FSelKomoku == nullptr)
        return;
    TZBCareKiroku probe;
    probe.KirokuDate()->Assign(view->CKirokuDate());
    if (IsClosed(probe)) {
        ZXR().MWarning(carerecords::closedMessage(carerecords::TRecordAction::Add, false));
        return;
    }
    const QString riyosyaID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    TZBDispRiyosya* last = FRiyosyaRows->LastBranchRow(riyosyaID);
    if (last == nullptr)
        return;
    TZBDispRiyosya* added =
        FRiyosyaRows->AddBranchRow(*last, ZXNumberOf(view->CUnyoID()), riyosyaID, ZXNumberOf(view->ZXOpenKey()->ZXUserID()),
                                   ZXNumberOf(view->CUnyoProjectID()));
    // The new line has no record until a cell gets one: the grid is refilled from the
    // rows as they stand, without reloading the records.
    const bool settingUp = FSettingUp;
    FSettingUp = true;
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    FSettingUp = settingUp;
    if (added != nullptr)
        sdgCareKirokuRiyosyaList->SetZXSelClass(0, added);
}

void TfrmCareKirokuKomokuView::btnDeleteDataClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    // The record of the current view's selected cell: the row's record in the standard,
    // per-resident and room-group views, the latest of the cell's span in real time.
    TZXMultiGrid* grid = nullptr;
    TZBCareKiroku* record = nullptr;
    TObject* timeRow = nullptr;
    if (tbtnKaiso->isChecked()) {
        grid = sdgCareKirokuRiyosyaList;
        if (const auto* row = zx::zx_cast<TZBDispRiyosya>(grid->GetRowObject(grid->Grid().Row())))
            record = carerecords::recordOf(*row, *view);
    } else if (tbtnRiyosyaList->isChecked()) {
        grid = sdgCareKirokuList;
        if (const auto* row = zx::zx_cast<TZBDispCKKomoku>(grid->GetRowObject(grid->Grid().Row()));
            row != nullptr && FSelRiyosya != nullptr)
            record = RecordOfKomokuRow(*row);
    } else if (btnRealTime->isChecked()) {
        grid = sdgCareKirokuTimeList;
        timeRow = grid->GetRowObject(grid->Grid().Row());
        record = CurrentTimeListRecord();
    } else if (btnRoomGroup->isChecked()) {
        grid = sdgCareKirokuRoomGroup;
        if (const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(grid->GetRowObject(grid->Grid().Row())))
            record = RecordOfEntry(*entry);
    }
    if (record == nullptr)
        return;
    if (IsClosed(*record)) {
        ZXR().MWarning(carerecords::closedMessage(carerecords::TRecordAction::Delete, !record->KirokuTime()->IsNull()));
        return;
    }
    if (!carerecords::deleteCareKiroku(*view, *record))
        return;
    // The real-time view keeps its columns: only the row is drawn again.
    if (timeRow != nullptr)
        grid->RefreshRow(timeRow);
    else
        grid->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::btnFixedTimeClick()
{
    HidePopups();
    TZXTimeLink link;
    link.EditTime = &FFixedTime;
    const QRect anchor(btnFixedTime->mapToGlobal(QPoint(0, 0)), btnFixedTime->size());
    link.AnchorRect = anchor;
    link.Top = anchor.bottom();
    link.Left = anchor.left();
    link.OnHide = [this](QWidget*) {
        FIsTimeFixed = !FFixedTime.IsNull();
        btnFixedTime->setText(FIsTimeFixed ? FFixedTime.Text() + QStringLiteral(" (固定)")
                                           : QStringLiteral("(固定しない)"));
    };
    FTimeSet->TimeFormShow(btnFixedTime, link);
}

void TfrmCareKirokuKomokuView::btnOKClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr || !ZXR().MQuestion(QStringLiteral("登録しますか？")))
        return;
    // A failed save is shown by the framework and leaves that record marked changed, so
    // that what was entered is not taken for stored; the others are still saved.
    for (int index = view->CareKirokuList()->Count() - 1; index >= 0; --index)
        if (TZBCareKiroku* record = view->CareKiroku(index); record->GetEditStatus() != 0)
            carerecords::saveCareKiroku(*record);
    // The value column of the current view's grid is drawn again; the real-time view
    // loads its grid again.
    if (btnRealTime->isChecked())
        sdgCareKirokuTimeList->ZXLoadFromClass();
    else if (tbtnRiyosyaList->isChecked())
        sdgCareKirokuList->RefreshCol(kcValue - sdgCareKirokuList->ZXFixedCols);
    else if (btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->RefreshCol(rcValue - sdgCareKirokuRoomGroup->ZXFixedCols);
    else
        sdgCareKirokuRiyosyaList->RefreshCol(colValue - sdgCareKirokuRiyosyaList->ZXFixedCols);
}

void TfrmCareKirokuKomokuView::btnKirokuGaiClick()
{
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int project = ZXNumberOf(range->UnyoProjectID());
    // The unit names and the categories the dialog names the records' items by.
    TZBKakusyuMeisyoM names;
    names._CKubun->SetText(QStringLiteral("単位"));
    names.LoadFromDB();
    TZBCareKirokuBunruiView bunrui;
    bunrui.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    bunrui.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    bunrui.LoadFromDB();
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {QString::number(group), QString::number(project),
                          dtpKirokuDate->date().toString(QStringLiteral("yyyy/MM/dd"))};
    param.ParamObjects = {&names, FKomokuMaster.get(), &bunrui};
    TfrmKirokuGai dialog(FStates.get());
    dialog.ZXShowParam = &param;
    dialog.showModal();
}

void TfrmCareKirokuKomokuView::btnCancelClick()
{
    HidePopups();
    if (View() == nullptr || !ZXR().MQuestion(QStringLiteral("設定した内容をｷｬﾝｾﾙしますか？")))
        return;
    // The current view's records as stored.
    if (tbtnRiyosyaList->isChecked())
        sdgCareKirokuList->ZXLoadFromClass();
    else if (btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->ZXLoadFromClass();
    else
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::UpdateSyorMenu()
{
    const bool standard = tbtnKaiso->isChecked();
    // Copying down is the standard view's only.
    const bool perResident = tbtnRiyosyaList->isChecked();
    for (QAction* action : popMenu->actions())
        action->setVisible(standard || action == memWarningCtrl ||
                           (perResident && action != memAllCellSet));
    const int col = sdgCareKirokuRiyosyaList->Grid().currentIndex().column();
    memAllCellSet->setEnabled(standard && (col == colTime || col == colValue || col == colKirokusya));
}

void TfrmCareKirokuKomokuView::spbSyorMenuClick()
{
    UpdateSyorMenu();
    popMenu->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmCareKirokuKomokuView::spbDefaultAllSetClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const bool standard = tbtnKaiso->isChecked() && FSelKomoku != nullptr;
    const bool perResident = tbtnRiyosyaList->isChecked() && FSelRiyosya != nullptr;
    if (view == nullptr || (!standard && !perResident))
        return;
    // Asked first: whether to go on, and the time and recorder the values are given.
    const TZXUnyoProject* project = SelectedProject();
    TfrmMsgDlgDefaulValueSet question;
    question.ZXFormSetInitialize(
        {project != nullptr ? project->CareKirokuKirokusyaKbn()->GetNumberText() : QString(),
         FCurKirokusyaID.IsNull() ? QString() : QString::number(FCurKirokusyaID.SyokuinID())});
    if (question.showModal() != ui::mrOk)
        return;
    const QStringList answers = question.Results();
    carerecords::TStandardValueOptions options;
    options.RoomGroupID = GetSelRoomGroupID();
    options.Time = answers.value(0);
    options.KirokusyaID = answers.value(1).toInt();
    options.KirokusyaName = answers.value(2);
    if (perResident) {
        ApplyResidentStandardValues(options);
        return;
    }
    options.ScheduleTime = ScheduleTime();
    carerecords::applyStandardValues(*FRiyosyaRows, *view, *FSelKomoku, *FDefults, options);
    RefreshRecordGrid();
}

void TfrmCareKirokuKomokuView::spbAllClearClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view != nullptr && tbtnRiyosyaList->isChecked()) {
        if (FSelRiyosya == nullptr)
            return;
        carerecords::deleteAllItemValues(
            *FKomokuRows, *view, [this](const TZBDispCKKomoku& ARow) { return RecordOfKomokuRow(ARow); },
            [this](const TZBDispCKKomoku& ARow) { return KomokuRowShown(ARow); },
            [this](const TZBCareKiroku& ARecord) { return IsClosed(ARecord); });
        sdgCareKirokuList->ZXLoadFromClass();
        return;
    }
    if (view == nullptr || FSelKomoku == nullptr || !tbtnKaiso->isChecked())
        return;
    carerecords::deleteAllValues(*FRiyosyaRows, *view, GetSelRoomGroupID(),
                                 [this](const TZBCareKiroku& ARecord) { return IsClosed(ARecord); });
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::memAllCellSetClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const QModelIndex current = sdgCareKirokuRiyosyaList->Grid().currentIndex();
    if (view == nullptr || FSelKomoku == nullptr || !current.isValid() || !tbtnKaiso->isChecked())
        return;
    carerecords::TCopyColumn column = carerecords::TCopyColumn::Value;
    if (current.column() == colTime)
        column = carerecords::TCopyColumn::Time;
    else if (current.column() == colKirokusya)
        column = carerecords::TCopyColumn::Recorder;
    else if (current.column() != colValue)
        return;
    const auto* selected = sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row());
    const int index = FRiyosyaRows->DispCKRiyosyaList()->IndexOf(selected);
    if (index < 0)
        return;
    carerecords::copyDown(*FRiyosyaRows, *view, *FSelKomoku, index, column);
    RefreshRecordGrid();
}

void TfrmCareKirokuKomokuView::memKaigoKihonClick()
{
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    const TZXUnyoProject* project = SelectedProject();
    TZBCareKirokuView* view = View();
    if (range == nullptr || project == nullptr || view == nullptr)
        return;
    // The resident of the view's selected row; the other views leave the host's as it is.
    const TZXRiyosyaID* resident = nullptr;
    if (tbtnKaiso->isChecked()) {
        if (const auto* row = zx::zx_cast<TZBDispRiyosya>(
                sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row())))
            resident = row->ZXOpenKey()->ZXRiyosyaID();
    } else if (tbtnRiyosyaList->isChecked()) {
        if (FSelRiyosya != nullptr)
            resident = FSelRiyosya->ZXOpenKey()->ZXRiyosyaID();
    } else if (btnRealTime->isChecked()) {
        if (const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(
                sdgCareKirokuTimeList->GetRowObject(sdgCareKirokuTimeList->Grid().Row())))
            resident = row->ZXOpenKey()->ZXRiyosyaID();
    }
    const bool needsResident = tbtnKaiso->isChecked() || tbtnRiyosyaList->isChecked() || btnRealTime->isChecked();
    if (needsResident && resident == nullptr)
        return;
    const int programID = kaigoKihonProgramID(ZXNumberOf(project->UnyoTypeID()));
    if (programID == 0)
        return;
    int gyomuID = -1;
    for (int index = 0; index < project->UnyoGyomuList()->Count(); ++index) {
        const auto* gyomu = static_cast<const TZXUnyoGyomu*>(project->UnyoGyomuList()->Items(index));
        if (ZXNumberOf(gyomu->ProgramID()) == programID) {
            gyomuID = gyomu->UnyoGyomuID()->IsNull() ? -1 : gyomu->UnyoGyomuID()->Number();
            break;
        }
    }
    if (resident != nullptr && gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
        gFuncParam->clMenu->ZXOpenKey()->ZXRiyosyaID()->Assign(resident);
    if (Env.RunUnyoProgram)
        Env.RunUnyoProgram(ZXNumberOf(range->UnyoGroupID()), gyomuID, ZXNumberOf(range->UnyoProjectID()));
    // The standard values may have changed there.
    FDefults->CKijunDate()->Assign(view->CKirokuDate());
    FDefults->LoadFromDB();
    RefreshRecordGrid();
}

void TfrmCareKirokuKomokuView::memWarningCtrlClick()
{
    HidePopups();
    // Warning management is a module of another delivery: without it nothing happens.
    if (!Env.RunWarningModule || !Env.RunWarningModule(*FWarningLevels->ZXOpenKey()))
        return;
    FWarningLevels->LoadFromDB();
    FWarningManage->LoadFromDB();
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

TZXPrinter& TfrmCareKirokuKomokuView::Printer() const
{
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

void TfrmCareKirokuKomokuView::BuildPreviewMenu()
{
    pumPreview->clear();
    FPreviewItems.clear();
    TZBCareKirokuView* view = View();
    TZXUnyoGroupCtrl* groups = hostGroups();
    if (view == nullptr || groups == nullptr)
        return;
    const int groupID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoGroupID());
    // The screen's reports are registered with task 12 of the group's project 1.
    const TZXUnyoProject* project = groups->FindUnyoProject(groupID, 1);
    const TZXUnyoGyomu* task = nullptr;
    for (int index = 0; project != nullptr && index < project->UnyoGyomuList()->Count(); ++index) {
        const auto* gyomu = static_cast<const TZXUnyoGyomu*>(project->UnyoGyomuList()->Items(index));
        if (ZXNumberOf(gyomu->UnyoGyomuID()) == 12)
            task = gyomu;
    }
    if (task == nullptr)
        return;
    for (int index = 0; index < task->RelatedUnyoReportList()->Count(); ++index) {
        const auto* related = static_cast<const TZXRelatedUnyoReport*>(task->RelatedUnyoReportList()->Items(index));
        const TZXUnyoReport* report = groups->FindUnyoReport(
            ZXNumberOf(related->UnyoGroupID()), ZXNumberOf(related->UnyoProjectID()), ZXNumberOf(related->UnyoReportID()));
        if (report == nullptr)
            continue;
        const QString caption = report->DispUnyoReportName()->Text().isEmpty() ? report->UnyoReportName()->Text()
                                                                              : report->DispUnyoReportName()->Text();
        QAction* action = pumPreview->addAction(caption);
        connect(action, &QAction::triggered, this, [this, report] { PreviewMenuClick(*report); });
        FPreviewItems.emplace_back(action, report);
    }
}

void TfrmCareKirokuKomokuView::SetPreviewMenuVisible(int AUnyoGroupID, int AUnyoProjectID)
{
    for (const auto& [action, report] : FPreviewItems) {
        const bool own = report->UnyoGroupID() == AUnyoGroupID && report->UnyoProjectID() == AUnyoProjectID;
        action->setVisible(own && reportSuitsView(ZXNumberOf(report->ReportID()), tbtnKaiso->isChecked(),
                                                  tbtnRiyosyaList->isChecked(), btnRealTime->isChecked(),
                                                  btnCaseKiroku->isChecked()));
    }
}

void TfrmCareKirokuKomokuView::btnPreview2Click()
{
    HidePopups();
    pumPreview->popup(QCursor::pos() + QPoint(3, 3));
}

QStringList TfrmCareKirokuKomokuView::RoleItems() const
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr || cboRoleList->currentIndex() < 0 || cboRoleList->currentData().toString().isEmpty())
        return {};
    bool number = false;
    int roleID = cboRoleList->currentData().toString().toInt(&number);
    if (!number)
        roleID = -1;
    const TZXUnyoRole* role =
        FRoles->GetRole(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()), roleID);
    return {role != nullptr ? role->CKKomokuIDText() : QString()};
}

TObject* TfrmCareKirokuKomokuView::SelRoomGroupEntry() const
{
    const TZXUnyoProject* project = SelectedProject();
    const int roomGroupID = GetSelRoomGroupID();
    if (project == nullptr || roomGroupID == 0)
        return nullptr;
    for (int index = 0; index < project->RoomGroupList()->Count(); ++index) {
        auto* entry = static_cast<TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index));
        if (ZXNumberOf(entry->RoomGroupID()) == roomGroupID)
            return entry;
    }
    return nullptr;
}

void TfrmCareKirokuKomokuView::spdGraphDispClick()
{
    HidePopups();
    if (hostContext() == nullptr || userConfig() == nullptr)
        return;
    // The resident of the current view's resident grid; none in the room-group view.
    QString residentID;
    const TZBRiyoRireki* resident = nullptr;
    if (tbtnKaiso->isChecked())
        resident = zx::zx_cast<TZBRiyoRireki>(sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()));
    else if (tbtnRiyosyaList->isChecked() || btnCaseKiroku->isChecked())
        resident = FSelRiyosya;
    else if (btnRealTime->isChecked())
        resident = zx::zx_cast<TZBRiyoRireki>(sdgCareKirokuTimeList->GetRowObject(sdgCareKirokuTimeList->Grid().Row()));
    if (resident != nullptr)
        residentID = resident->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    FGraphShowParam->ShowMode = smExisting;
    FGraphShowParam->ParamStrings =
        carerecords::graphShowStrings(SelectedRange(), residentID, cboRoleList->currentData().toString());
    // The module's general-purpose item list goes along with the parameter.
    FGraphShowParam->ParamObjects = {FHanyoKomoku.get()};
    // One screen, kept while this one lives, shown beside it on this screen's records.
    if (FGraph == nullptr)
        FGraph = std::make_unique<TfrmGraph>();
    FGraph->ZXTarget = View();
    FGraph->ZXShowParam = FGraphShowParam.get();
    FGraph->SetPrinter(&Printer());
    FGraph->ShowBeside(this);
}

void TfrmCareKirokuKomokuView::PreviewMenuClick(const TZXUnyoReport& AReport)
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    TZXPrinter& printer = Printer();
    printer.ParamList.clear();
    printer.ParamStrings.clear();
    TObject* roomGroup = SelRoomGroupEntry();
    const int roomGroupID = GetSelRoomGroupID();
    const QString sortCode = FSortKind == 1 ? QStringLiteral("2") : QStringLiteral("1");
    const QStringList roleItems = RoleItems();
    const auto prepareResidents = [&] {
        FResidents->ZXOpenKey()->Assign(view->ZXOpenKey());
        FResidents->ZXOpenKey()->ZXUnyoReportID()->Assign(AReport.UnyoReportID());
        FResidents->CKijunDate()->Assign(view->CKirokuDate());
    };
    const QMetaObject* form = nullptr;
    const int reportID = ZXNumberOf(AReport.ReportID());
    if (carerecords::isWorkbookReport(reportID)) {
        carerecords::WorkbookRequest request;
        request.reportID = reportID;
        request.unyoReportID = ZXNumberOf(AReport.UnyoReportID());
        request.careView = view;
        request.residents = FResidents.get();
        request.recordDate = view->CKirokuDate()->Date();
        if (btnRealTime->isChecked())
            request.realTimeReference = FDipTimes->KijunDateTime()->GetDateTime();
        request.sortCode = sortCode;
        request.roomGroup = zx::zx_cast<TZXUnyoRoomGroup>(roomGroup);
        request.patternID = FSelPattern != nullptr ? ZXNumberOf(FSelPattern->PTNID()) : 0;
        request.roleItems = roleItems;
        // The resident workbooks are of the per-resident view: its chosen resident.
        if (tbtnRiyosyaList->isChecked()) {
            if (FSelRiyosya != nullptr)
                request.residentID = FSelRiyosya->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        } else if (const auto* row = zx::zx_cast<TZBDispRiyosya>(
                       sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()))) {
            request.residentID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        }
        if (const TFuncParam* context = hostContext())
            request.templateFolder = QFileInfo(context->stModulePath).absolutePath();
        carerecords::showCareWorkbook(request);
        return;
    }
    if (carerecords::isCaseRecordReport(reportID)) {
        const carerecords::CaseReportRequest request{reportID, ZXNumberOf(AReport.UnyoReportID()), FCaseView.get(),
                                                     roomGroup, roleItems};
        if (const QMetaObject* caseForm = carerecords::prepareCaseRecordReport(request, printer))
            printer.RepPreview(caseForm, FCaseView.get());
        return;
    }
    if (reportID != 16 && reportID != 32 && reportID != 17 && reportID != 41)
        return;
    // Prepared under the loading window, which closes before the preview.
    ZXR().PWaitOn();
    switch (reportID) {
    case 16:
    case 32:
        prepareResidents();
        printer.ParamStrings << (roomGroupID != 0 ? QString::number(roomGroupID) : QString()) << sortCode;
        form = reportID == 16 ? &TfrmRepCareKirokuList::staticMetaObject : &TfrmRepCareKirokuListYoko::staticMetaObject;
        break;
    case 17:
    case 41:
        prepareResidents();
        if (roomGroup != nullptr)
            printer.ParamList.push_back(roomGroup);
        printer.ParamStrings << sortCode;
        form = reportID == 17 ? &TfrmRepCareKirokuKikanList::staticMetaObject
                              : &TfrmRepCareKirokuMonthList::staticMetaObject;
        break;
    default:
        break;
    }
    printer.ParamStrings << roleItems;
    ZXR().PWaitOff();
    printer.RepPreview(form, FResidents.get());
}
