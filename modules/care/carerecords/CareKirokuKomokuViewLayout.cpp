// The item view's controls and their connections.

#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DefaultValueDialog.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/GridHoverFocus.h"
#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/KirokuGaiForm.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RoleCombo.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareKirokuDayList.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QToolButton* viewButton(const QString& AName, const QString& ACaption, QWidget* AParent)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    button->setText(ACaption);
    button->setCheckable(true);
    return button;
}

} // namespace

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
