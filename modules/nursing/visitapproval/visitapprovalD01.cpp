/*
 * Lists the managed staff of one unit on one day, with their visit counts, approval state and
 * login state, and approves or prints their records. The conditions live in the list view that is
 * the form's target: initialisation links the edits to its fields, and the first list is read once
 * the form set has loaded its class. A change of unit, day or sort goes through Reload and the
 * database, while a change of the state filter only has the grid go over the loaded rows again.
 * Menu runs share FRunCode: it is set before the run, read for each row, and the print command
 * made for the run is released after it.
 */
#include "modules/nursing/visitapproval/visitapprovalD01.h"

#include "modules/nursing/visitapproval/ApprovalState.h"
#include "modules/nursing/visitapproval/Kiroku2DayPrint.h"
#include "modules/nursing/visitapproval/ManagedStaff.h"
#include "modules/nursing/visitapproval/StaffMonth.h"
#include "modules/nursing/visitapproval/SyukkinboCSV.h"
#include "modules/nursing/visitapproval/ZL340R01.h"
#include "modules/nursing/visitapproval/visitapprovalD02.h"

#include "modules/nursing/records/NursingProjects.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "calc/MasterLoaders.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridChecks.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// Diameter in pixels of the dot of a logged-in member. The login text starts to the right of this
// space whether or not the dot is drawn, so that the texts of all rows line up.
constexpr int kLoginPicture = 16;
constexpr int kRowHeight = 24;
// The sort choice "設定順": the order of the managed-staff list.
const QString kSettingOrder = QStringLiteral("3");
const QString kNoStaff = QStringLiteral("職員を選択してください");
const QString kNoData = QStringLiteral("印刷すべきデータがありません");

// One grid column. Title is a UTF-8 literal and has to be read with fromUtf8; Centred applies to
// the heading and the cells alike.
struct TColumn {
    const char* Title;
    int Width;
    bool Centred;
};

// Indexed by grid column, so the order has to agree with the column numbers tested in OnZXColSet
// and in sdgRiyosyaListCellText. A new column needs kColCount raised as well: too few entries here
// would still compile and leave a column with no title and width 0.
const TColumn kColumns[TfrmZXMain1::kColCount] = {
    {"", 30, false},      {"No.", 35, true},    {"職員名", 100, false},   {"性別", 40, true},
    {"予定", 50, true},   {"実施", 50, true},   {"ｷｬﾝｾﾙ", 50, true},      {"予定外", 50, true},
    {"備考", 50, true},   {"承認状況", 85, true}, {"ログイン状況", 200, true},
};

// A null count shows as "0", so that a member without visits does not get an empty cell.
QString count(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QStringLiteral("0") : QString::number(ANumber.Number());
}

// The button belongs to AParent through Qt's ownership; the pointer returned is only for wiring it
// up and must not be deleted.
TZXSpeedButton* toolButton(QWidget* AParent, const char* AName, const QString& ACaption, QHBoxLayout* ARow)
{
    auto* button = new TZXSpeedButton(AParent);
    button->setObjectName(QString::fromLatin1(AName));
    button->setText(ACaption);
    ARow->addWidget(button);
    return button;
}

// A picture of the grid: a filled badge with a sign in it.
void drawBadge(QPainter& ACanvas, const QRect& ARect, const QColor& AColor, const QString& ASign)
{
    // Leaves three pixels free above and below, up to a diameter of 18: a cell 24 high gives
    // min(18, 18) = 18, one 20 high gives 14.
    const int side = std::min(ARect.height() - 6, 18);
    const QRect badge(ARect.center().x() - side / 2, ARect.center().y() - side / 2, side, side);
    // The grid lends its own painter, so the pen, brush and antialiasing set here are put back
    // before the next cell is drawn.
    ACanvas.save();
    ACanvas.setRenderHint(QPainter::Antialiasing);
    ACanvas.setPen(Qt::NoPen);
    ACanvas.setBrush(AColor);
    ACanvas.drawEllipse(badge);
    ACanvas.setPen(Qt::white);
    ACanvas.drawText(badge, Qt::AlignCenter, ASign);
    ACanvas.restore();
}

// The task of the project with the unit key; null when there is none.
} // namespace

// Builds the widgets and installs the handlers only. No data is read here: the edits get their
// values in ZXFormSetInitialize and the rows come with the first Reload.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FProjectCode(std::make_unique<TZXText>())
    , FKiroku2(std::make_unique<visitapproval::TKiroku2DayPrint>())
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setWindowTitle(QStringLiteral("訪問記録承認"));
    // The screen loads its list and has no save of its own: each approval is stored when it
    // is made, and ticking rows for the run menu only chooses what a run works on, so nothing
    // is ever left to save on closing.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftSaveReturn});
    // The base form's two buttons are replaced by spbClose, which is connected to btnCloseClick
    // below.
    btnSave->hide();
    btnClose->hide();
    resize(1000, 640);

    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    cboUnyoProject = new TZXComboBoxEditA(shpFixed1);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    cboUnyoProject->SetZXCaption(QStringLiteral("運用事業"));
    cboUnyoProject->SetZXChangingSave(true);
    // A unit is read by its group and its name together.
    cboUnyoProject->GetComboBox()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    title->addWidget(cboUnyoProject);
    dtpTeikyoDate = new TZXDateEdit(shpFixed1);
    dtpTeikyoDate->setObjectName(QStringLiteral("dtpTeikyoDate"));
    dtpTeikyoDate->SetZXCaption(QStringLiteral("提供日"));
    dtpTeikyoDate->SetZXChangingSave(true);
    title->addWidget(dtpTeikyoDate);
    title->addStretch(1);

    auto* root = new QVBoxLayout(shpFixed2);
    root->setContentsMargins(8, 8, 8, 8);
    auto* tools = new QHBoxLayout;
    root->addLayout(tools);
    cboSort = new TZXComboBoxEditA(shpFixed2);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->SetZXCaption(QStringLiteral("並び順"));
    cboSort->SetZXChangingSave(true);
    tools->addWidget(cboSort);
    cboSyoninKbn = new TZXComboBoxEditA(shpFixed2);
    cboSyoninKbn->setObjectName(QStringLiteral("cboSyoninKbn"));
    cboSyoninKbn->SetZXCaption(QStringLiteral("承認状況"));
    cboSyoninKbn->SetZXChangingSave(true);
    tools->addWidget(cboSyoninKbn);
    btnRefresh = new QPushButton(QStringLiteral("更新"), shpFixed2);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    tools->addWidget(btnRefresh);
    spbRunSelectCtrl = new TZXRunSelectCtrl(shpFixed2);
    spbRunSelectCtrl->setObjectName(QStringLiteral("spbRunSelectCtrl"));
    spbRunSelectCtrl->setText(QStringLiteral("処理メニュー"));
    tools->addWidget(spbRunSelectCtrl);
    btnCareKiroku = toolButton(shpFixed2, "btnCareKiroku", QStringLiteral("職員別詳細へ"), tools);
    spbGekkanJisseki = toolButton(shpFixed2, "spbGekkanJisseki", QStringLiteral("月間実績一覧"), tools);
    spbSyukkinList = toolButton(shpFixed2, "spbSyukkinList", QStringLiteral("出勤簿"), tools);
    tools->addStretch(1);

    sdgRiyosyaList = new TZXMultiGrid(shpFixed2);
    sdgRiyosyaList->setObjectName(QStringLiteral("sdgRiyosyaList"));
    sdgRiyosyaList->SetZXColCount(kColCount);
    sdgRiyosyaList->ZXAutoNumber = false;
    sdgRiyosyaList->SetZXMultiButtons(TZXMultiButtons{});  // the staff are listed, not edited, here
    sdgRiyosyaList->Grid().verticalHeader()->setDefaultSectionSize(kRowHeight);
    root->addWidget(sdgRiyosyaList, 1);

    // Unlike the two frames above, shpFixed3 already has a layout, and the button is added to it.
    // The static_cast checks nothing, so that layout has to stay a QHBoxLayout.
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpFixed3);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    bottom->addWidget(spbClose);

    sdgRiyosyaList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // Keeps a column number outside the table from reading past the end of kColumns.
        if (ACol < 0 || ACol >= kColCount)
            return;
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = kColumns[ACol].Width;
        if (kColumns[ACol].Centred) {
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
        }
        // The kind decides who fills the cell: column 0 is the tick box the run menu reads, and
        // from 8 on (remark, approval state, login) the painting is done in OnZXCustomDraw.
        if (ACol == 0)
            ASet.SetIsCheck(true);
        else if (ACol == 1)
            ASet.ColKind = ckNo;
        else if (ACol == 3)
            ASet.ColKind = ckSex;
        else if (ACol >= 8)
            ASet.ColKind = ckCustom;  // pictures, and the login state drawn by the screen
    };
    sdgRiyosyaList->OnZXCellSet = [this](TZXStringDataGrid& AGrid, int ACol, int ARow, TObject* AObject, QString& AText,
                                         bool&) {
        // zx_cast gives null for an object of another class, and such a row keeps the text it has.
        // The handlers below use the same test.
        const auto* record = zx::zx_cast<TZLSyokuinHomonKiroku>(AObject);
        if (record == nullptr)
            return;
        AText = sdgRiyosyaListCellText(ACol, ARow, *record);
        // The remark itself shows as the hint of its mark; a row without one has none.
        if (ACol == kColBiko)
            AGrid.Grid().SetHintCell(ACol, ARow, record->Biko->Text());
    };
    sdgRiyosyaList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        if (const auto* record = zx::zx_cast<TZLSyokuinHomonKiroku>(AObject))
            AVisible = sdgRiyosyaListZXSetVisible(*record);
    };
    sdgRiyosyaList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol, int,
                                            const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZLSyokuinHomonKiroku>(AObject);
        if (record == nullptr)
            return;
        // Only states "2" (requested) and "3" (approved) have a badge; any other state leaves the
        // picture out, and a remark is marked only when it has text.
        if (ACol == kColBiko && !record->Biko->Text().isEmpty())
            drawBadge(ACanvas, ARect, QColor(70, 130, 180), QStringLiteral("✎"));
        else if (ACol == kColSyonin && record->SyoninKbn->Text() == QLatin1String("2"))
            drawBadge(ACanvas, ARect, QColor(230, 140, 30), QStringLiteral("…"));
        else if (ACol == kColSyonin && record->SyoninKbn->Text() == QLatin1String("3"))
            drawBadge(ACanvas, ARect, QColor(40, 150, 70), QStringLiteral("✓"));
        else if (ACol == kColLogin)
            DrawLogin(ACanvas, ARect, *record);
    };
    sdgRiyosyaList->OnZXCellDblClick = [this](int ACol, int, TObject* AObject, bool&) {
        sdgRiyosyaListZXCellDblClick(ACol, zx::zx_cast<TZLSyokuinHomonKiroku>(AObject));
    };

    // Lets the run control read the ticks of the grid. The control is given a plain pointer, so
    // the form keeps the adapter in a member and must not replace it while a run is going on.
    FRunGrid = std::make_unique<TZXMultiGridChecks>(*sdgRiyosyaList);
    spbRunSelectCtrl->ZXOwnerMultiGrid = FRunGrid.get();
    spbRunSelectCtrl->ZXGridCheckNO = -2;  // the grid's check column
    // The approvals save each row in a transaction of its own, so that a row that
    // fails is rolled back alone and the run goes on; the prints run one per row.
    spbRunSelectCtrl->AddItem(QStringLiteral("1"), QStringLiteral("【印刷】訪問看護記録書Ⅱ"), 1, 2, 2);
    spbRunSelectCtrl->AddItem(QStringLiteral("5"), QStringLiteral("【印刷】職員別月間実績一覧"), 1, 2, 2);
    spbRunSelectCtrl->AddItem(QStringLiteral("6"), QStringLiteral("【印刷】出勤簿"), 1, 2, 2);
    spbRunSelectCtrl->AddItem(QStringLiteral("-"), QStringLiteral("-"), 0, 0, 0);
    spbRunSelectCtrl->AddItem(QStringLiteral("2"), QStringLiteral("【変更】承認済みにする"), 1, 2, 0);
    spbRunSelectCtrl->AddItem(QStringLiteral("3"), QStringLiteral("【変更】承認済みを取り消す"), 1, 2, 0);
    spbRunSelectCtrl->AddItem(QStringLiteral("-"), QStringLiteral("-"), 0, 0, 0);
    spbRunSelectCtrl->AddItem(QStringLiteral("4"), QStringLiteral("管理する職員の登録"), 0, 0, 0);
    // The handler has to come first, because it stores the code of the chosen item in FRunCode and
    // the line after it reads that code. Only item "1" works on two levels, the staff and then the
    // records of each, and so sets ZXDouble.
    spbRunSelectCtrl->OnZXRunBefore = [this](QObject*, TZXRunSelectCodeName* ARunObject,
                                             TZXProgressDialog* ADialog, bool& ACancel) {
        spbRunSelectCtrlZXRunBefore(ARunObject, ACancel);
        if (ADialog != nullptr)
            ADialog->ZXDouble = FRunCode == QLatin1String("1");
    };
    // Called for each object of the run. Item "1" needs the level and the child list; the other
    // items work on the staff row alone.
    spbRunSelectCtrl->OnZXRunning = [this](TZXProgressBar&, TZXRunSelectCodeName*, int ALevel, const TZXRunList*,
                                           TZXObject*, TZXObject* ACurObject, int, const TZXRunList*& AChildList,
                                           QLabel*& AMessage, TZXRunningStatus&) {
        if (FRunCode == QLatin1String("1"))
            RunKiroku2(ALevel, ACurObject, AChildList, AMessage);
        else
            spbRunSelectCtrlZXRunning(ACurObject, AMessage);
    };
    // Ends the life of the print command that spbRunSelectCtrlZXRunBefore made for the print
    // items; for the other items there is none and the reset does nothing.
    spbRunSelectCtrl->OnZXRunAfter = [this](QObject*) { FPrintCommand.reset(); };
    spbRunSelectCtrl->OnZXRun = [this](QObject*, TZXRunSelectCodeName* ARunObject, bool& ACancel) {
        spbRunSelectCtrlZXRun(ARunObject, ACancel);
    };

    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefreshClick(); });
    connect(btnCareKiroku, &QToolButton::clicked, this, [this] { btnCareKirokuClick(); });
    connect(spbGekkanJisseki, &QToolButton::clicked, this, [this] { spbGekkanJissekiClick(); });
    connect(spbSyukkinList, &QToolButton::clicked, this, [this] { spbSyukkinListClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // The unit, the day, the order and the filter only choose what is listed: each approval
    // is stored when it is made, so that none of them leaves anything to save on closing.
    for (TZXCustomEdit* condition : std::initializer_list<TZXCustomEdit*>{cboUnyoProject, dtpTeikyoDate, cboSort, cboSyoninKbn})
        condition->SetZXFormLinks({});
    cboUnyoProject->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboUnyoProjectZXChange(); };
    dtpTeikyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpTeikyoDateZXChange(); };
    // The sort order takes effect when the list view loads, so a new order needs the same reload
    // as a new day. The state filter below works on rows already loaded and has a lighter handler.
    cboSort->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpTeikyoDateZXChange(); };
    cboSyoninKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboSyoninKbnZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

// Defined in this unit, where Kiroku2DayPrint.h is included, because a unique_ptr can only delete
// a type that is complete.
TfrmZXMain1::~TfrmZXMain1() = default;

// Null when the form has no target or a target of another class. Callers test it, or are
// themselves called only after such a test, as FillProjects and the print methods are.
TZLSyokuinHomonKirokuListView* TfrmZXMain1::View() const
{
    return zx::zx_cast<TZLSyokuinHomonKirokuListView>(ZXTarget);
}

// The row the grid has selected, not the ticked ones; null when nothing is selected.
TZLSyokuinHomonKiroku* TfrmZXMain1::Selected() const
{
    return zx::zx_cast<TZLSyokuinHomonKiroku>(sdgRiyosyaList->GetZXSelClass());
}

// Sets the missing defaults before the edits are linked to the view's fields, so that the edits
// start with the values the first load will use.
void TfrmZXMain1::ZXFormSetInitialize()
{
    TZLSyokuinHomonKirokuListView* view = View();
    if (view == nullptr)
        return;
    FillProjects();
    // A day handed over by the opener is kept; only an empty one becomes today.
    if (view->CKijyunDate->IsNull())
        view->CKijyunDate->SetCurDate();
    dtpTeikyoDate->SetZXObject(view->CKijyunDate);
    for (const auto& [code, name] :
         {std::pair{"3", "設定順"}, std::pair{"1", "職員フリガナ"}, std::pair{"2", "職員番号"}})
        cboSort->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    // Without a choice the rows follow the managed-staff list.
    if (view->CSortKbn->Text().isEmpty())
        view->CSortKbn->SetText(QStringLiteral("3"));
    cboSort->SetCodeValue(view->CSortKbn);
    for (const auto& [code, name] : {std::pair{"1", "<未承認>"}, std::pair{"2", "依頼中"}, std::pair{"3", "承認済み"}})
        cboSyoninKbn->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    // The filter gets no default: an empty code lets every state through.
    cboSyoninKbn->SetCodeValue(view->CSyoninKbn);
    sdgRiyosyaList->LinkList(view->SyokuinHomonKirokuList);
    // The view loads for the staff named here, so the list is set before the first Reload, and
    // again whenever the registration form has changed it.
    view->CSyokuinList->SetStrings(visitapproval::ManagedStaff());
}

// Offers the units open to the signed-in user, each under the short names of group and project,
// such as "本部->ひかり". View() must not be null here. On an early return the list stays empty and
// FProjectCode keeps its empty text.
void TfrmZXMain1::FillProjects()
{
    const TZXUser* user = visitapproval::SignedInUser();
    if (user == nullptr)
        return;
    TZXUnyoGroupCtrl* groups = nullptr;
    try {
        groups = ZXModuleRuntime().FuncParam()->UnyoGroupCtrl();
    } catch (const zx::Error&) {
        return;  // the operation groups did not load: the host showed why
    }
    if (groups == nullptr)
        return;
    QStringList codes;
    for (const nursingrecords::NursingProject& each : nursingrecords::OfferedProjects(*user, *groups, *View()->ZXOpenKey())) {
        const QString code = nursingrecords::ProjectCode(each.GroupID, each.ProjectID);
        cboUnyoProject->AddItem(code, each.Group->UnyoGroupRyakuName()->Text() + QStringLiteral("->") +
                                          each.Project->UnyoProjectRyakuName()->Text());
        codes << code;
    }
    // The unit the form was opened with is kept when it is offered. With units A and B offered and
    // C current, A is chosen; with none offered C stays, which also keeps front() from being
    // called on an empty list.
    const QString current = nursingrecords::ProjectCode(*View()->ZXOpenKey());
    FProjectCode->SetText(codes.contains(current) || codes.isEmpty() ? current : codes.front());
    // Linked last, when the items exist for the code to be found among. From then on FProjectCode
    // holds the user's choice, and ApplyProject reads it from there.
    cboUnyoProject->SetCodeValue(FProjectCode.get());
}

// Loads the first list when staff are registered. Otherwise no rows are loaded and the user is
// asked to register some; a yes starts menu item "4", whose handler reloads the list itself once
// the registration is accepted.
void TfrmZXMain1::ZXFormSetLoadClassAfter()
{
    TZLSyokuinHomonKirokuListView* view = View();
    if (view == nullptr)
        return;
    if (!visitapproval::ManagedStaff().isEmpty()) {
        cboUnyoProjectZXChange();
        return;
    }
    if (ZXR().MWarningQuestion(QStringLiteral("管理する職員が登録されていません。\r\n登録しますか？")))
        spbRunSelectCtrl->ZXRunByCode(QStringLiteral("4"));
}

// Not a mere test: it writes the chosen unit into the view's open key, which the load, the prints
// and the detail program then work with. False means that there is no view or the code could not
// be applied.
bool TfrmZXMain1::ApplyProject()
{
    TZLSyokuinHomonKirokuListView* view = View();
    return view != nullptr && nursingrecords::ApplyProjectCode(FProjectCode->Text(), *view->ZXOpenKey());
}

// The one way to the database for the list. Without a valid unit it leaves the rows on screen as
// they are.
void TfrmZXMain1::Reload()
{
    if (!ApplyProject())
        return;
    // The list view puts its rows in the order of the managed-staff list when its
    // CSyoninKbn is "3"; here that order is the sort choice "3", and the approval
    // state is filtered by the grid from the rows loaded.
    TZLSyokuinHomonKirokuListView& view = *View();
    // CSyoninKbn serves two purposes, so the user's filter is put aside during the load. With
    // filter "2" and sort "3" the field reads "3" while loading; with sort "1" it is empty.
    const QString filter = view.CSyoninKbn->Text();
    view.CSyoninKbn->SetText(view.CSortKbn->Text() == kSettingOrder ? kSettingOrder : QString());
    view.LoadFromDB();
    // Has to be back before the grid reads the rows, because sdgRiyosyaListZXSetVisible compares
    // each row with this field.
    view.CSyoninKbn->SetText(filter);
    sdgRiyosyaList->ZXLoadFromClass();
}

void TfrmZXMain1::cboUnyoProjectZXChange()
{
    Reload();
}

void TfrmZXMain1::dtpTeikyoDateZXChange()
{
    Reload();
}

void TfrmZXMain1::btnRefreshClick()
{
    Reload();
}

// The rows loaded hold every approval state, so showing another one needs no query.
void TfrmZXMain1::cboSyoninKbnZXChange()
{
    sdgRiyosyaList->ZXLoadFromClass();
}

// An empty filter, or no view, shows the row; otherwise the codes must be equal, so that filter
// "3" shows only rows in state "3".
bool TfrmZXMain1::sdgRiyosyaListZXSetVisible(const TZLSyokuinHomonKiroku& ARecord) const
{
    const TZLSyokuinHomonKirokuListView* view = View();
    const QString filter = view != nullptr ? view->CSyoninKbn->Text() : QString();
    return filter.isEmpty() || ARecord.SyoninKbn->Text() == filter;
}

// Gives the text of a cell; the pictures of the last three columns are painted separately. Column
// numbers without a case, such as the tick box, give an empty text.
QString TfrmZXMain1::sdgRiyosyaListCellText(int ACol, int ARow, const TZLSyokuinHomonKiroku& ARecord) const
{
    switch (ACol) {
    case 1:
        return QString::number(ARow);
    case 2:
        return ARecord.SyokuinID->SyokuinName();
    case 3:
        // The sex column works with codes, not words. Anything but "1", an empty code included, is
        // handed on as "2".
        return ARecord.V_SyokuinSeibetuCD->Text() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    case 4:
        return count(*ARecord.V_YoteiCnt);
    case 5:
        return count(*ARecord.V_JissiCnt);
    case 6:
        return count(*ARecord.V_CancelCnt);
    case 7:
        return count(*ARecord.V_YoteGaiCnt);
    case kColBiko:
        return ARecord.Biko->Text().isEmpty() ? QString() : QStringLiteral("○");
    case kColSyonin:
        return visitapproval::SyoninText(ARecord.SyoninKbn->Text());
    case kColLogin:
        // "1" is logged out and "2" logged in; a member with neither code gets no text.
        if (ARecord.V_LoginStatus->Text() == QLatin1String("1"))
            return QStringLiteral("ログアウト");
        if (ARecord.V_LoginStatus->Text() == QLatin1String("2"))
            return QStringLiteral("ログイン");
        return {};
    default:
        return {};
    }
}

// Paints the login cell: a green dot for status "2" only, then the text of LoginText, which may be
// empty.
void TfrmZXMain1::DrawLogin(QPainter& ACanvas, const QRect& ARect, const TZLSyokuinHomonKiroku& ARecord) const
{
    const QString text = visitapproval::LoginText(ARecord);
    const QPoint at = ARect.topLeft() + QPoint(3, 2);
    if (ARecord.V_LoginStatus->Text() == QLatin1String("2")) {
        ACanvas.save();
        ACanvas.setRenderHint(QPainter::Antialiasing);
        ACanvas.setPen(Qt::NoPen);
        ACanvas.setBrush(QColor(40, 170, 90));
        ACanvas.drawEllipse(QRect(at, QSize(kLoginPicture, kLoginPicture)));
        ACanvas.restore();
    }
    // The text begins 3 + 16 + 5 = 24 pixels from the left edge of the cell. Twice the cell's
    // width together with TextDontClip lets a long text run on instead of being cut off.
    if (!text.isEmpty())
        ACanvas.drawText(QRect(at + QPoint(kLoginPicture + 5, 2), QSize(ARect.width() * 2, ARect.height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

// In the approval column a double click changes the state of the clicked row and saves it at once.
// In any other column it opens the details, which go by the grid's selected row and not by
// ARecord.
void TfrmZXMain1::sdgRiyosyaListZXCellDblClick(int ACol, TZLSyokuinHomonKiroku* ARecord)
{
    if (ACol != kColSyonin) {
        btnCareKirokuClick();
        return;
    }
    if (ARecord == nullptr)
        return;
    visitapproval::ToggleSyonin(*ARecord);
    // A failed save was shown by the database layer; the row keeps its new values on
    // screen until the next reload.
    fTransSaveToDB(ARecord);
    // Redraws this row alone. The filter is not applied by this call, and the list is not read
    // again.
    sdgRiyosyaList->RefreshRow(ARecord);
}

// Opens the detail program of the selected member for the day shown. Nothing opens when the unit
// has no UID_SYOKUINKIROKU task or there is no menu to run it.
void TfrmZXMain1::btnCareKirokuClick()
{
    const TZLSyokuinHomonKiroku* row = Selected();
    TZLSyokuinHomonKirokuListView* view = View();
    if (row == nullptr || view == nullptr) {
        ZXR().MWarning(kNoStaff);
        return;
    }
    TZXShowParam param;
    TZXOpenKey& key = *param.OpenKey();
    // The member is set on the parameter's own key, so the key of the list view stays free of a
    // staff number and later reloads still cover all the staff.
    key.Assign(view->ZXOpenKey());
    key.ZXSyokuinID()->SetNumber(row->SyokuinID->Number());
    param.ShowMode = 2;
    param.ParamStrings = {row->SyokuinID->Text(), view->CKijyunDate->FormatString(QStringLiteral("yyyy/mm/dd"))};
    param.ParamValue = 1;
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    const TZXUnyoGyomu* task = visitapproval::FindTask(key, QStringLiteral("UID_SYOKUINKIROKU"));
    if (context == nullptr || context->clMenu == nullptr || task == nullptr)
        return;
    context->clMenu->RunUnyoProgram(&param, key.ZXUnyoGroupID()->Number(), task->UnyoGyomuID()->Number(),
                                    key.ZXUnyoProjectID()->Number());
}

// Prepares the shared master data for the day shown, and has to run before the monthly list or the
// attendance book is made. It silently does nothing while the context, loader, query or view is
// absent.
void TfrmZXMain1::NarrowMasters()
{
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    const TZLSyokuinHomonKirokuListView* view = View();
    TMasterInfo* master =
        context != nullptr && context->clMasterLoader != nullptr ? context->clMasterLoader->MasterInfo : nullptr;
    // A master that is not null proves that the context is not null either, so the context can be
    // used without a test of its own.
    if (master == nullptr || context->clQuery1 == nullptr || view == nullptr)
        return;
    fGetSigenTukiSanteiList(*context->clQuery1, *master, view->CKijyunDate->Date());
}

// The directory only, without the file name: a module at /app/lib/module.so gives /app/lib. Empty
// when the module's path is not known.
QString TfrmZXMain1::TemplateDir() const
{
    // The attendance book's template stands beside the module's own file.
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    return context != nullptr && !context->stModulePath.isEmpty() ? QFileInfo(context->stModulePath).absolutePath()
                                                                   : QString();
}

// Makes the monthly list of one member for the month view of the day shown. The list view must
// exist. The month view is owned here and goes when the method returns, so the report must not
// keep its pointer.
void TfrmZXMain1::PreviewOrPrintList(const TZLSyokuinHomonKiroku& ARow, bool APreview)
{
    auto view = visitapproval::MonthViewOf(*View()->ZXOpenKey(), ARow.SyokuinID->Number(), View()->CKijyunDate->Date());
    TZXPrinter& printer = ZXModuleRuntime().Printer();
    printer.RepKbn = 1;
    if (APreview)
        printer.RepPreview(&TfrmSyokuinGekkanList::staticMetaObject, view.get());
    else
        printer.RepPrint(&TfrmSyokuinGekkanList::staticMetaObject, view.get());
}

// Makes the attendance book of one member, to be shown or sent straight to the printer. False
// means that the month did not load, there was nothing to show, or the workbook could not be made
// or printed.
bool TfrmZXMain1::PrintSyukkinbo(const TZLSyokuinHomonKiroku& ARow, bool AShow)
{
    auto view = visitapproval::MonthViewOf(*View()->ZXOpenKey(), ARow.SyokuinID->Number(), View()->CKijyunDate->Date());
    if (!view->LoadFromDB())
        return false;
    // Only the on-screen call warns about an empty month. In a run over many staff a message would
    // stop the work at each such member, so the book goes on to the printer.
    if (AShow && view->KangoKiroku2List->Count() == 0) {
        ZXR().MWarning(kNoData);
        return false;
    }
    TExcelRep workbook;
    if (!visitapproval::MakeSyukkinbo(*view, TemplateDir(), workbook))
        return false;
    if (AShow) {
        workbook.ExcelShow();
        return true;
    }
    // The workbook is printed outside TZXPrinter, so it is told which printer the reports use
    // before it prints.
    workbook.PrinterName = ZXModuleRuntime().Printer().ReportPrinterName();
    return workbook.ExcelPrint();
}

void TfrmZXMain1::spbGekkanJissekiClick()
{
    const TZLSyokuinHomonKiroku* row = Selected();
    if (row == nullptr || View() == nullptr) {
        ZXR().MWarning(kNoStaff);
        return;
    }
    // Comes before the list is made, which relies on the masters prepared for the same day.
    NarrowMasters();
    PreviewOrPrintList(*row, true);
}

void TfrmZXMain1::spbSyukkinListClick()
{
    const TZLSyokuinHomonKiroku* row = Selected();
    if (row == nullptr || View() == nullptr) {
        ZXR().MWarning(kNoStaff);
        return;
    }
    // The same order as for the monthly list: first the masters, then the book.
    NarrowMasters();
    PrintSyukkinbo(*row, true);
}

// Prepares a run once, before its first row. What is stored here is what the row handlers work
// with, so a new menu item that needs data for the whole run gets it here.
void TfrmZXMain1::spbRunSelectCtrlZXRunBefore(TZXRunSelectCodeName* ARunObject, bool& ACancel)
{
    FRunCode = ARunObject->Code()->Text();
    FFailedRows = 0;
    // Registering staff only opens a form, so it is not confirmed and needs nothing prepared.
    if (FRunCode == QLatin1String("4"))
        return;
    // A refusal leaves before anything is prepared, so no print command remains behind.
    if (!ZXR().MQuestion(QStringLiteral("以下のデータ処理を実行しますか？\r\n\r\n") + ARunObject->Name()->Text())) {
        ACancel = true;
        return;
    }
    // Done once for the run and not per row, since all rows share the same day.
    if (FRunCode == QLatin1String("5") || FRunCode == QLatin1String("6"))
        NarrowMasters();
    // Lives from here until OnZXRunAfter, and so covers the prints of all the rows.
    if (FRunCode == QLatin1String("1") || FRunCode == QLatin1String("5") || FRunCode == QLatin1String("6"))
        FPrintCommand.emplace();
    // Cleared first, so that a type found by an earlier run is not carried over. It stays 0
    // without a view or a chosen unit; otherwise it is looked up once and passed to each record's
    // print.
    FKiroku2ProgramType = 0;
    if (FRunCode == QLatin1String("1") && View() != nullptr && !FProjectCode->Text().isEmpty())
        FKiroku2ProgramType = visitapproval::Kiroku2ProgramType(*View()->ZXOpenKey());
}

// Works in two steps. For a staff row (level 1) it loads the member's records of the day and hands
// them back as the child list; for a record on the level below it prints that record.
void TfrmZXMain1::RunKiroku2(int ALevel, TZXObject* ACurObject, const TZXRunList*& AChildList, QLabel* AMessage)
{
    // Cleared at once, so that every early return, and every record, reports no further level.
    AChildList = nullptr;
    TZLSyokuinHomonKirokuListView* view = View();
    if (view == nullptr)
        return;
    if (ALevel == 1) {
        const auto* row = zx::zx_cast<TZLSyokuinHomonKiroku>(ACurObject);
        if (row == nullptr)
            return;
        if (AMessage != nullptr)
            AMessage->setText(row->SyokuinID->SyokuinName());
        // Only a pointer to the list is passed on, so the list has to stay unchanged until the run
        // has gone through this member's records.
        AChildList = &FKiroku2->LoadDay(*view->ZXOpenKey(), row->SyokuinID->Number(), view->CKijyunDate->Date());
        return;
    }
    auto* record = zx::zx_cast<TZLKangoKiroku2>(ACurObject);
    if (record == nullptr)
        return;
    if (AMessage != nullptr)
        AMessage->setText(record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral("様のデータ処理を行っています"));
    // A record that does not print is counted, and the run goes on with the next one.
    if (!FKiroku2->Print(*record, ZXModuleRuntime().Module(), ZXModuleRuntime().Printer(), FKiroku2ProgramType))
        ++FFailedRows;
}

// Handles one ticked row for the items other than "1". The name is shown first, so that the
// message names the member being worked on.
void TfrmZXMain1::spbRunSelectCtrlZXRunning(TZXObject* ACurObject, QLabel* AMessage)
{
    TZLSyokuinHomonKirokuListView* view = View();
    if (view == nullptr)
        return;
    auto* row = zx::zx_cast<TZLSyokuinHomonKiroku>(ACurObject);
    if (row == nullptr)
        return;
    if (AMessage != nullptr)
        AMessage->setText(row->SyokuinID->SyokuinName());
    // Both changes alter the row in memory and are then stored by the same save; a failure is
    // counted in FFailedRows.
    if (FRunCode == QLatin1String("2") || FRunCode == QLatin1String("3")) {
        if (FRunCode == QLatin1String("2"))
            visitapproval::Approve(*row);
        else
            visitapproval::Withdraw(*row);
        // Rolled back alone when it fails; the run goes on with the next row.
        if (!fTransSaveToDB(row))
            ++FFailedRows;
    } else if (FRunCode == QLatin1String("5")) {
        // Printed without a preview, as a run must not wait for the user at each row.
        PreviewOrPrintList(*row, false);
    } else if (FRunCode == QLatin1String("6")) {
        PrintSyukkinbo(*row, false);
    }
}

// Only item "4" has work to do here; the other items do theirs row by row in OnZXRunning. ACancel
// is set in either case.
void TfrmZXMain1::spbRunSelectCtrlZXRun(TZXRunSelectCodeName* ARunObject, bool& ACancel)
{
    if (ARunObject->Code()->Text() != QLatin1String("4")) {
        ACancel = true;
        return;
    }
    ACancel = true;
    TZLSyokuinHomonKirokuListView* view = View();
    if (view == nullptr)
        return;
    // Only a result of 1 goes on; any other way of leaving the form keeps the list as it was.
    if (ZXModuleRuntime().Application().ShowFormMode(&TfrmZXSub1::staticMetaObject, view, 2) != 1)
        return;
    // The registered staff may have changed in the form, so the names are taken over before the
    // reload that uses them.
    view->CSyokuinList->SetStrings(visitapproval::ManagedStaff());
    Reload();
}
