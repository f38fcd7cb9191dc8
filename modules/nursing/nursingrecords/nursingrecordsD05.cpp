#include "modules/nursing/nursingrecords/nursingrecordsD05.h"

#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"
#include "modules/nursing/nursingrecords/nursingrecordsReports.h"
#include "modules/nursing/records/NursingProjects.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/nursing/records/ZLKangoKiroku2Import.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"

#include "framework/business/providers/ZBHoliday.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"
#include "platform/db/Database.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridChecks.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <QLabel>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

const QString kOrderStart = QStringLiteral("2");
const QString kOrderPlannedStart = QStringLiteral("5");
constexpr int kColCount = 11;
constexpr int kEntryForm = 1;
struct TColumn {
    const char* Title;
    int Width;
    bool Centred;
    // The widest value the column shows, which it gives room at any font; none when its
    // design width is enough.
    const char* Widest = nullptr;
};

const TColumn kColumns[kColCount] = {
    {"", 25, false},
    {"", 28, false},
    {"利用者名", 80, false},
    {"給付\r\n区分", 35, true},
    {"開始\r\n時間", 38, true, "00:00"},
    {"終了\r\n時間", 38, true, "00:00"},
    {"提供\r\n時間", 38, true, "00:00"},
    {"移動\r\n時間", 38, true, "00:00"},
    {"実施\r\n状況", 35, true},
    {"主訪問者", 80, false},
    {"従訪問者", 80, false},
};

QString benefitName(const QString& AKbn)
{
    if (AKbn == QLatin1String("1"))
        return QStringLiteral("介護");
    if (AKbn == QLatin1String("2"))
        return QStringLiteral("予防");
    if (AKbn == QLatin1String("8"))
        return QStringLiteral("医療");
    return {};
}

QString statusMark(const QString& AStatus)
{
    if (AStatus == QLatin1String("2"))
        return QStringLiteral("○");
    if (AStatus == QLatin1String("3"))
        return QStringLiteral("×");
    if (AStatus == QLatin1String("4"))
        return QStringLiteral("外");
    return {};
}

QString duration(int AMinutes)
{
    if (AMinutes <= 0)
        return {};
    return QString::number(AMinutes / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

TZXSpeedButton* toolButton(QWidget* AParent, const char* AName, const QString& ACaption, QHBoxLayout* ARow)
{
    auto* button = new TZXSpeedButton(AParent);
    button->setObjectName(QString::fromLatin1(AName));
    button->setText(ACaption);
    ARow->addWidget(button);
    return button;
}

} // namespace

TfrmHomonKirokuMain::TfrmHomonKirokuMain(QWidget* AParent)
    : TfrmZXMain(AParent), FHolidays(std::make_unique<TZBHolidayViewList>()), FProjectCode(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmHomonKirokuMain"));
    setWindowTitle(QStringLiteral("訪問看護記録書Ⅱ"));
    // The day's list loads what it shows and has no save of its own: each record is saved in
    // its entry screen, and the month, the order, the filters and the rows ticked for the run
    // menu only choose what is listed, so nothing is ever left to save on closing.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    btnSave->hide();
    btnClose->hide();
    resize(1180, 760);

    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    cboUnyoProject = new TZXComboBoxEditA(shpFixed1);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    cboUnyoProject->SetZXCaption(QStringLiteral("運用事業"));
    cboUnyoProject->SetZXChangingSave(true);
    title->addWidget(cboUnyoProject);
    cboNengetu = new TZXSelMonth(shpFixed1);
    cboNengetu->setObjectName(QStringLiteral("cboNengetu"));
    cboNengetu->SetZXFrMonth(-12);
    cboNengetu->SetZXToMonth(6);
    cboNengetu->SetZXFormLinks(cboNengetu->ZXFormLinks() | flOpen);
    title->addWidget(cboNengetu);
    title->addStretch(1);

    auto* root = new QHBoxLayout(shpFixed2);
    root->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout;
    root->addLayout(left, 0);
    ragDispCalender = new TZXRadioGroupEditA(shpFixed2);
    ragDispCalender->setObjectName(QStringLiteral("ragDispCalender"));
    ragDispCalender->AddItem(QStringLiteral("1"), QStringLiteral("当日分集計"));
    ragDispCalender->AddItem(QStringLiteral("2"), QStringLiteral("累計（予定）"));
    ragDispCalender->AddItem(QStringLiteral("3"), QStringLiteral("累計（実績）"));
    ragDispCalender->SetZXColumns(3);
    ragDispCalender->SetZXChangingSave(true);
    left->addWidget(ragDispCalender);
    sdgHomonSyukeiCalender = new TZXCalender(shpFixed2);
    sdgHomonSyukeiCalender->setObjectName(QStringLiteral("sdgHomonSyukeiCalender"));
    sdgHomonSyukeiCalender->SetZXTodayText(QStringLiteral("今日"));
    sdgHomonSyukeiCalender->SetZXCalenderButtons({});
    // Four lines of counts a day.
    sdgHomonSyukeiCalender->ZXCellSizeSet().Width = 64;
    sdgHomonSyukeiCalender->ZXCellSizeSet().Height = 78;
    sdgHomonSyukeiCalender->ZXCellSizeSet().HeaderHeight = 18;
    sdgHomonSyukeiCalender->ZXCellSizeSet().FooterHeight = 2;
    QFont detail = sdgHomonSyukeiCalender->ZXFontSet().DetailText;
    detail.setPointSize(8);
    sdgHomonSyukeiCalender->ZXFontSet().DetailText = detail;
    sdgHomonSyukeiCalender->setMinimumSize(7 * 64 + 10, 520);
    left->addWidget(sdgHomonSyukeiCalender, 1);

    auto* right = new QVBoxLayout;
    root->addLayout(right, 1);
    auto* filters = new QGridLayout;
    right->addLayout(filters);
    cboSort = new TZXComboBoxEditA(shpFixed2);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->SetZXCaption(QStringLiteral("並び順"));
    cboSort->SetZXChangingSave(true);
    for (const auto& [code, name] : {std::pair{"1", "フリガナ"}, std::pair{"2", "開始時間"}, std::pair{"4", "主訪問者"},
                                     std::pair{"6", "更新日時"}})
        cboSort->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    filters->addWidget(cboSort, 0, 0);
    edtRiyosyaKana = new TZXTextEdit(shpFixed2);
    edtRiyosyaKana->setObjectName(QStringLiteral("edtRiyosyaKana"));
    edtRiyosyaKana->SetZXCaption(QStringLiteral("利用者ﾌﾘｶﾞﾅ"));
    edtRiyosyaKana->SetZXChangingSave(true);
    filters->addWidget(edtRiyosyaKana, 0, 1);
    edtSyokuinKana = new TZXTextEdit(shpFixed2);
    edtSyokuinKana->setObjectName(QStringLiteral("edtSyokuinKana"));
    edtSyokuinKana->SetZXCaption(QStringLiteral("職員ﾌﾘｶﾞﾅ"));
    edtSyokuinKana->SetZXChangingSave(true);
    filters->addWidget(edtSyokuinKana, 0, 2);
    rgTimeKbn = new TZXRadioGroup(shpFixed2);
    rgTimeKbn->setObjectName(QStringLiteral("rgTimeKbn"));
    rgTimeKbn->setTitle(QStringLiteral("時間表示"));
    filters->addWidget(rgTimeKbn, 0, 3);

    auto* tools = new QHBoxLayout;
    right->addLayout(tools);
    spbAddYoteiGai = toolButton(shpFixed2, "spbAddYoteiGai", QStringLiteral("記録書Ⅱの入力画面を表示"), tools);
    spbEdit = toolButton(shpFixed2, "spbEdit", QStringLiteral("編集"), tools);
    spbCopy = toolButton(shpFixed2, "spbCopy", QStringLiteral("複写"), tools);
    spbDel = toolButton(shpFixed2, "spbDel", QStringLiteral("削除"), tools);
    spbExcelPreview = toolButton(shpFixed2, "spbExcelPreview", QStringLiteral("プレビュー"), tools);
    btnCareKiroku = toolButton(shpFixed2, "btnCareKiroku", QStringLiteral("ケア記録へ"), tools);
    btnCareKiroku2 = toolButton(shpFixed2, "btnCareKiroku2", QStringLiteral("ケア記録へ"), tools);
    btnCareKiroku2->hide();  // the second entry point of the same hand-over
    runSelCtrl = new TZXRunSelectCtrl(shpFixed2);
    runSelCtrl->setObjectName(QStringLiteral("runSelCtrl"));
    tools->addWidget(runSelCtrl);
    tools->addStretch(1);

    sdgRiyosyaList = new TZXMultiGrid(shpFixed2);
    sdgRiyosyaList->setObjectName(QStringLiteral("sdgRiyosyaList"));
    sdgRiyosyaList->SetZXColCount(kColCount);
    sdgRiyosyaList->ZXAutoNumber = false;
    sdgRiyosyaList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel});
    sdgRiyosyaList->ZXGridTypes = TZXGridTypes(gtDBDelete);
    right->addWidget(sdgRiyosyaList, 1);

    pnlBottom = shpFixed3;
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpFixed3);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    bottom->addWidget(spbClose);

    sdgRiyosyaList->OnZXColSet = [](TZXStringDataGrid& AGrid, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= kColCount)
            return;
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = kColumns[ACol].Width;
        if (kColumns[ACol].Widest != nullptr) {
            // The design width was made for a smaller font: a time's first digit is never cut.
            const int margin = AGrid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &AGrid) + 1;
            const int needed = QFontMetrics(AGrid.font()).horizontalAdvance(QString::fromLatin1(kColumns[ACol].Widest));
            ASet.Width = std::max(ASet.Width, needed + 2 * margin + 1);
        }
        if (ACol == 0)
            ASet.SetIsCheck(true);  // the rows the batch printing prints
        if (kColumns[ACol].Centred)
            ASet.Align = alCenter;
    };
    sdgRiyosyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText,
                                         bool&) {
        if (const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject))
            AText = sdgRiyosyaListCellText(ACol, ARow, *record);
    };
    sdgRiyosyaList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam&,
                                                bool& ACancel) {
        if (AButton != mbNew && AButton != mbUpd && AButton != mbCopy)
            return;
        ACancel = true;
        // The listed record itself, not the grid's working copy of it.
        OpenEntry(AButton, zx::zx_cast<TZLKangoKiroku2>(sdgRiyosyaList->GetZXSelClass()));
    };
    sdgRiyosyaList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam&,
                                               bool&) {
        if (AButton != mbDel)
            return;
        RebuildCounts();
        CheckCalenderDay();
    };
    sdgHomonSyukeiCalender->OnZXDaySet = [this](TZXStringDataGrid&, rtl::TDateTime ADate, int, TZXWeekDay, int, int,
                                                TZXTimeData*, QString&, QString& ABackGround, QString& ADetail,
                                                QString&, QString&) {
        sdgHomonSyukeiCalenderZXDaySet(ADate, ABackGround, ADetail);
    };
    sdgHomonSyukeiCalender->OnZXMouseDown = [this](TZXStringDataGrid&, TZXDaySet*) { CheckCalenderDay(); };
    sdgHomonSyukeiCalender->Grid().installEventFilter(this);

    connect(spbAddYoteiGai, &QToolButton::clicked, this, [this] { sdgRiyosyaList->BtnClick(mbNew); });
    connect(spbEdit, &QToolButton::clicked, this, [this] { sdgRiyosyaList->BtnClick(mbUpd); });
    connect(spbCopy, &QToolButton::clicked, this, [this] { sdgRiyosyaList->BtnClick(mbCopy); });
    connect(spbDel, &QToolButton::clicked, this, [this] { sdgRiyosyaList->BtnClick(mbDel); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(spbExcelPreview, &QToolButton::clicked, this, [this] { spbExcelPreviewClick(); });
    connect(btnCareKiroku, &QToolButton::clicked, this, [this] { btnCareKirokuClick(); });
    connect(btnCareKiroku2, &QToolButton::clicked, this, [this] { btnCareKirokuClick(); });

    FRunGrid = std::make_unique<TZXMultiGridChecks>(*sdgRiyosyaList);
    runSelCtrl->ZXOwnerMultiGrid = FRunGrid.get();
    runSelCtrl->ZXGridCheckNO = -2;  // the list's check column
    runSelCtrl->AddItem(QStringLiteral("1"), QStringLiteral("月間ｽｹｼﾞｭｰﾙから対象者を取込む（日単位）"), 0, 0, 1);
    runSelCtrl->AddItem(QStringLiteral("2"), QStringLiteral("月間ｽｹｼﾞｭｰﾙから対象者を取込む（月単位）"), 0, 0, 1);
    runSelCtrl->AddItem(QStringLiteral("-"), QStringLiteral("-"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("4"), QStringLiteral("一括印刷"), 1, 1, 1);
    runSelCtrl->OnZXRunBefore = [this](QObject*, TZXRunSelectCodeName* ARunObject, TZXProgressDialog*, bool& ACancel) {
        runSelCtrlZXRunBefore(ARunObject, ACancel);
    };
    runSelCtrl->OnZXRun = [this](QObject*, TZXRunSelectCodeName* ARunObject, bool& ACancel) {
        runSelCtrlZXRun(ARunObject, ACancel);
    };
    runSelCtrl->OnZXRunning = [this](TZXProgressBar&, TZXRunSelectCodeName*, int, const TZXRunList*, TZXObject*,
                                     TZXObject* ACurObject, int, const TZXRunList*&, QLabel*& AMessage,
                                     TZXRunningStatus& AStatus) {
        if (!runSelCtrlZXRunning(ACurObject, AMessage))
            AStatus = rsStop;
    };
    runSelCtrl->OnZXRunAfter = [this](QObject*) { runSelCtrlZXRunAfter(); };
    FProgress = std::make_unique<TZXProgressDialog>();
    FProgress->OnZXRunning = [this](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* AObject, int,
                                    const TZXRunList*&, QLabel*& AMessage, TZXRunningStatus&) {
        if (!dlgProgressZXRunning(AObject, AMessage))
            ++FFailed;  // the step failed; the others go on and are kept
    };
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{ragDispCalender, cboSort, edtRiyosyaKana, edtSyokuinKana})
        edit->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpTeikyoDateZXChange(); };
    cboNengetu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboNengetuZXChange(); };
    cboUnyoProject->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboUnyoProjectZXChange(); };
    rgTimeKbn->OnClick = [this](TZXRadioGroup&) { rgTimeKbnZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassBefore = [this](QObject*) {
        if (const TZLKangoKiroku2View* view = View()) {
            FHolidays->CMonthDate->Assign(view->ZXOpenKey()->ZXMonthDate());
            FHolidays->LoadFromDB();
        }
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

TfrmHomonKirokuMain::~TfrmHomonKirokuMain() = default;

TZLKangoKiroku2View* TfrmHomonKirokuMain::View() const
{
    return zx::zx_cast<TZLKangoKiroku2View>(ZXTarget);
}

rtl::TDateTime TfrmHomonKirokuMain::KijyunDate() const
{
    const TZLKangoKiroku2View* view = View();
    return view != nullptr ? view->CKijyunDate->Date() : 0;
}

bool TfrmHomonKirokuMain::ShowsActualTimes() const
{
    return rgTimeKbn->ItemIndex() == 1;
}

bool TfrmHomonKirokuMain::ShowsPlannedTimes() const
{
    return rgTimeKbn->ItemIndex() == 0;
}

void TfrmHomonKirokuMain::ZXFormSetInitialize()
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    const bool embedded = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() &&
                          ZXShowParam->ParamStrings.front() == QLatin1String("1");
    pnlBottom->setVisible(!embedded);
    TZXOpenKey& key = *view->ZXOpenKey();
    cboNengetu->ZXAssign(key.ZXMonthDate());
    FillProjects();
    sdgHomonSyukeiCalender->ZXAssign(key.ZXMonthDate(), view->SyukeiCntList);
    // With no order kept from before, the list is in its first order, the recipients'
    // reading: an empty one would order it by nothing the box could show.
    if (view->COrder->Text().isEmpty())
        view->COrder->SetText(QStringLiteral("1"));
    cboSort->SetCodeValue(view->COrder);
    edtRiyosyaKana->SetZXObject(view->CRiyosyaKana);
    edtSyokuinKana->SetZXObject(view->CSyokuinKana);
    // With no choice kept from before, the calendar counts the day's visits, the first
    // choice: with none it would mark no day at all.
    if (view->CDispCalender->Text().isEmpty())
        view->CDispCalender->SetText(QStringLiteral("1"));
    ragDispCalender->SetCodeValue(view->CDispCalender);
    sdgRiyosyaList->LinkList(view->KangoKiroku2List);
    if (view->CKijyunDate->IsNull())
        view->CKijyunDate->SetCurDate();
    rgTimeKbn->SetItems({QStringLiteral("予定時間"), QStringLiteral("実績時間")});
    rgTimeKbn->SetItemIndex(-1);
}

void TfrmHomonKirokuMain::FillProjects()
{
    const TZLKangoKiroku2View* view = View();
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    const TZXUser* user = context != nullptr && context->clMenu != nullptr ? context->clMenu->User() : nullptr;
    const TZXUnyoGroupCtrl* groups = nullptr;
    try {
        groups = context != nullptr ? context->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        groups = nullptr;  // the operation groups did not load: the host showed why
    }
    if (view == nullptr || user == nullptr || groups == nullptr)
        return;
    for (const nursingrecords::NursingProject& each : nursingrecords::OfferedProjects(*user, *groups, *view->ZXOpenKey()))
        cboUnyoProject->AddItem(nursingrecords::ProjectCode(each.GroupID, each.ProjectID),
                                each.Group->UnyoGroupName()->Text() + QStringLiteral("->") +
                                    each.Project->UnyoProjectName()->Text());
    FProjectCode->SetText(nursingrecords::ProjectCode(*view->ZXOpenKey()));
    cboUnyoProject->SetCodeValue(FProjectCode.get());
}

void TfrmHomonKirokuMain::cboUnyoProjectZXChange()
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr || !nursingrecords::ApplyProjectCode(FProjectCode->Text(), *view->ZXOpenKey()))
        return;
    dtpTeikyoDateZXChange();
}

void TfrmHomonKirokuMain::ZXFormSetLoadClassAfter()
{
    RebuildCounts();
    CheckCalenderDay();
}

void TfrmHomonKirokuMain::RebuildCounts()
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    view->LoadSyukeiCnt();
    sdgHomonSyukeiCalender->ZXLoadFromClass();
    sdgHomonSyukeiCalender->SelectDate(view->CKijyunDate->Date());
}

rtl::TDateTime TfrmHomonKirokuMain::SelectedDay() const
{
    const QPoint current = sdgHomonSyukeiCalender->CurrentCell();
    const TZXDaySet* cell = sdgHomonSyukeiCalender->DaySet(current.x(), current.y());
    return cell != nullptr && cell->Day != -1 ? cell->DateTime : -1;
}

void TfrmHomonKirokuMain::LoadDay(bool AWithPlannedOrder)
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    const bool substitute = AWithPlannedOrder && view->COrder->Text() == kOrderStart && ShowsPlannedTimes();
    if (substitute)
        view->COrder->SetText(kOrderPlannedStart);
    view->LoadFromDB();
    if (view->COrder->Text() == kOrderPlannedStart)
        view->COrder->SetText(kOrderStart);
    sdgRiyosyaList->ZXLoadFromClass();
}

void TfrmHomonKirokuMain::dtpTeikyoDateZXChange()
{
    LoadDay(true);
    RebuildCounts();
    CheckCalenderDay();
}

void TfrmHomonKirokuMain::rgTimeKbnZXChange()
{
    TZLKangoKiroku2View* view = View();
    if (view != nullptr && view->COrder->Text() == kOrderStart) {
        dtpTeikyoDateZXChange();
        return;
    }
    sdgRiyosyaList->ZXLoadFromClass();
}

void TfrmHomonKirokuMain::cboNengetuZXChange()
{
    FLastDay = -1;
}

void TfrmHomonKirokuMain::CheckCalenderDay()
{
    TZLKangoKiroku2View* view = View();
    const rtl::TDateTime day = SelectedDay();
    if (view != nullptr && day >= 0 && day != FLastDay) {
        view->CKijyunDate->SetDate(day);
        LoadDay(true);
    }
    FLastDay = day;
}

void TfrmHomonKirokuMain::CalenderKeyMove()
{
    TZLKangoKiroku2View* view = View();
    const rtl::TDateTime day = SelectedDay();
    if (view != nullptr && day >= 0 && day != FLastDay) {
        view->CKijyunDate->SetDate(day);
        LoadDay(false);
    }
    FLastDay = day;
}

bool TfrmHomonKirokuMain::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    static const std::set<int> moves = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,  Qt::Key_Home,
                                        Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down};
    if (sdgHomonSyukeiCalender != nullptr && AWatched == &sdgHomonSyukeiCalender->Grid() &&
        AEvent->type() == QEvent::KeyPress && !FKeyMoving &&
        moves.count(static_cast<QKeyEvent*>(AEvent)->key()) != 0) {
        // The grid moves first; the list follows the day it moved to.
        FKeyMoving = true;
        QCoreApplication::sendEvent(AWatched, AEvent);
        FKeyMoving = false;
        CalenderKeyMove();
        return true;
    }
    return TfrmZXMain::eventFilter(AWatched, AEvent);
}

void TfrmHomonKirokuMain::sdgHomonSyukeiCalenderZXDaySet(rtl::TDateTime ADate, QString& ABackGroundText,
                                                         QString& ADetailText)
{
    ABackGroundText = FHolidays->GetHolidayName(ADate);
    TZLKangoKiroku2View* view = View();
    const TZLKangoKiroku2SyukeiCnt* count = view != nullptr ? view->FindSyukeiCnt(ADate) : nullptr;
    if (count == nullptr)
        return;
    if (view->CDispCalender->Text() == QLatin1String("1"))
        ADetailText = QStringLiteral("予: ") + QString::number(count->YoteiCnt->Number()) + QStringLiteral("\r\nキ: ") +
                      QString::number(count->CancelCnt->Number()) + QStringLiteral("\r\n実: ") +
                      QString::number(count->JissekiCnt->Number()) + QStringLiteral("\r\n外: ") +
                      QString::number(count->YoteiGaiCnt->Number());
    else
        ADetailText = QStringLiteral("日回:") + QString::number(count->KaisuCnt->Number()) + QStringLiteral("\r\n日実:") +
                      QString::number(count->JituNinzuCnt->Number()) + QStringLiteral("\r\n累回:") +
                      QString::number(count->RuikeiKaisuCnt->Number()) + QStringLiteral("\r\n累実:") +
                      QString::number(count->RuikeiJituNinzuCnt->Number());
}

QString TfrmHomonKirokuMain::sdgRiyosyaListCellText(int ACol, int ARow, const TZLKangoKiroku2& ARecord) const
{
    const TZXTimeRange& range = ShowsActualTimes() ? *ARecord.HomonTimeRange : *ARecord.HomonTimeRangeY;
    switch (ACol) {
    case 1:
        return QString::number(ARow);
    case 2:
        return ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    case 3:
        return benefitName(ARecord.KyufuKbn->Text());
    case 4:
        return range.FrTime()->Text();
    case 5:
        return range.ToTime()->Text();
    case 6:
        return range.IsNull() ? QString() : duration(range.GetMinutes());
    case 7:
        return ARecord.IdoTime->Text();
    case 8:
        return statusMark(ARecord.ServiceStatus->Text());
    case 9:
        return ARecord.MainHomonsyaID->SyokuinName();
    case 10:
        return ARecord.SubHomonsyaID->SyokuinName();
    default:
        return {};
    }
}

void TfrmHomonKirokuMain::OpenEntry(int AButton, TZLKangoKiroku2* ASelected)
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    TZLKangoKiroku2Rireki history;
    history.OpenKeyAssign(view->ZXOpenKey());
    history.ZXOpenKey()->ZXRiyosyaID()->Clear();
    if (AButton != mbNew && ASelected != nullptr)
        history.ZXOpenKey()->ZXRiyosyaID()->Assign(ASelected->ZXOpenKey()->ZXRiyosyaID());
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamValue = EntryCallOption();
    TZXDate day;
    day.SetDate(view->CKijyunDate->Date());
    param.ParamStrings = {day.FormatString(QStringLiteral("yyyy/mm/dd")), QStringLiteral("1"), QString(), QString(),
                          AButton == mbNew ? QStringLiteral("1") : QString()};
    if (AButton == mbUpd && ASelected != nullptr)
        param.ParamObjects.push_back(ASelected);
    const int group = ASelected != nullptr ? ASelected->ZXOpenKey()->ZXUnyoGroupID()->Number() : -1;
    const rtl::TDateTime eventDate = ASelected != nullptr ? ASelected->ZXOpenKey()->ZXEventDate()->Date() : 0;
    const int eventID = ASelected != nullptr ? ASelected->ZXOpenKey()->ZXEventID()->Number() : -1;

    const QMetaObject* entryForm = nullptr;
    TZXDataClass entryData;
    ZXModuleRuntime().GetFormClass(kEntryForm, &entryForm, &entryData);
    if (entryForm != nullptr)
        ZXModuleRuntime().Application().ShowForm(entryForm, &history, &param);

    RebuildCounts();
    FLastDay = -1;
    CheckCalenderDay();
    if (ASelected != nullptr)
        sdgRiyosyaList->SetZXSelClass(0, view->FindKiroku2(group, eventDate, eventID));
}

// --- Run menu and buttons -------------------------------------------------------------

namespace {

const QString kRunning = QStringLiteral("様のデータ処理を行っています");

db::Database* hostDatabase()
{
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    return context != nullptr ? context->clDatabase : nullptr;
}

} // namespace

int TfrmHomonKirokuMain::CallOption() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
}

int TfrmHomonKirokuMain::EntryCallOption() const
{
    const TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return CallOption();
    return fKiroku2EntryCallOption(ZXModuleRuntime().FuncParam(), *view->ZXOpenKey(), CallOption());
}

void TfrmHomonKirokuMain::runSelCtrlZXRunBefore(TZXRunSelectCodeName* ARunObject, bool& ACancel)
{
    FRunCode = ARunObject->Code()->Text();
    if (!ZXR().MQuestion(QStringLiteral("以下のデータ処理を実行しますか？\r\n\r\n") + ARunObject->Name()->Text()))
        ACancel = true;
}

void TfrmHomonKirokuMain::runSelCtrlZXRun(TZXRunSelectCodeName* ARunObject, bool& ACancel)
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr || (FRunCode != QLatin1String("1") && FRunCode != QLatin1String("2"))) {
        ACancel = true;
        return;
    }
    FImport = std::make_unique<TZLKangoKiroku2Import>(*view);
    FImport->SetMaster(nullptr);
    if (!(FRunCode == QLatin1String("1") ? FImport->CollectDay() : FImport->CollectMonth())) {
        ACancel = true;
        return;
    }
    if (FImport->Count() == 0) {
        ZXR().MWarning(QStringLiteral("対象者がいません"));
        ACancel = true;
        return;
    }
    TZXRunList candidates;
    for (int i = 0; i < FImport->Count(); ++i)
        candidates << FImport->Candidate(i);
    FFailed = 0;
    FProgress->Title = QStringLiteral("[データ処理] ") + ARunObject->Name()->Text();
    FProgress->SetRunList(&candidates);
    // A candidate that fails marks its step failed; the run goes on and is committed.
    if (!FProgress->Execute())
        ACancel = true;
    FProgress->SetRunList(nullptr);
}

bool TfrmHomonKirokuMain::dlgProgressZXRunning(TZXObject* ACurObject, QLabel* AMessage)
{
    auto* candidate = zx::zx_cast<TZLKangoKiroku2>(ACurObject);
    db::Database* database = hostDatabase();
    if (candidate == nullptr || database == nullptr)
        return false;
    if (AMessage != nullptr)
        AMessage->setText(candidate->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + kRunning);
    return TZLKangoKiroku2Import::SaveCandidate(*database, *candidate, CallOption() == 1);
}

void TfrmHomonKirokuMain::runSelCtrlZXRunAfter()
{
    if (FRunCode == QLatin1String("1") || FRunCode == QLatin1String("2"))
        ZXOpen();
}

bool TfrmHomonKirokuMain::runSelCtrlZXRunning(TZXObject* ACurObject, QLabel* AMessage)
{
    const auto* row = zx::zx_cast<TZLKangoKiroku2>(ACurObject);
    if (row == nullptr || FRunCode != QLatin1String("4"))
        return false;
    if (AMessage != nullptr)
        AMessage->setText(row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + kRunning);
    const int option = EntryCallOption();
    TZLKangoKiroku2 record;
    record.OpenKeyAssign(row->ZXOpenKey());
    if (!record.LoadFromDB())
        return false;
    if (option != 1)
        record.InitKomoku();
    const TZBRiyosyaDataEnv* env = record.DataEnv();
    TZXPrinter& printer = ZXModuleRuntime().Printer();
    printer.RepKbn = option;
    const bool workbook = option == 1 || env == nullptr || (!env->YosikiKbn->IsNull() && env->YosikiKbn->Number() == 2);
    return printer.RepPrint(workbook ? &TfrmKiroku2DammyRep::staticMetaObject : &TfrmRepKangoKiroku2::staticMetaObject,
                            &record);
}

void TfrmHomonKirokuMain::spbExcelPreviewClick()
{
    const auto* selected = zx::zx_cast<TZLKangoKiroku2>(sdgRiyosyaList->GetZXSelClass());
    if (selected == nullptr)
        return;
    TZLKangoKiroku2 record;
    record.OpenKeyAssign(selected->ZXOpenKey());
    if (!record.LoadFromDB() || !fKiroku2HasWorkbook(record))
        return;
    // The list's preview always takes the care/medical template, whatever the month.
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    TZLKangoKiroku2ExcelRep writer;
    writer.TemplateOpen(fKiroku2TemplatePath(context != nullptr ? context->stProgramDir : QString(),
                                             QStringLiteral("介医_訪問看護記録書Ⅱ.zxt")),
                        QString(), &record);
    writer.ExcelShow();
}

void TfrmHomonKirokuMain::btnCareKirokuClick()
{
    auto* selected = zx::zx_cast<TZLKangoKiroku2>(sdgRiyosyaList->GetZXSelClass());
    if (selected == nullptr) {
        ZXR().MWarning(QStringLiteral("訪問データを選択してください"));
        return;
    }
    // The listed record itself is loaded completely and takes the values afterwards.
    TZLKangoKiroku2& record = *selected;
    if (!record.LoadFromDB())
        return;
    const TZBRiyosyaDataEnv* env = record.DataEnv();
    const QString syosiki = record.SyosikiKbn->Text();
    const TZBRiyosyaDataSakusei* jyotai = env != nullptr ? env->FindRiyosyaDataSakusei(rdkPatientState, syosiki) : nullptr;
    const TZBRiyosyaDataSakusei* jissi = env != nullptr ? env->FindRiyosyaDataSakusei(rdkNursingContent, syosiki) : nullptr;

    kiroku2handover::Run(ZXModuleRuntime().FuncParam(), record, jyotai, jissi);
}
