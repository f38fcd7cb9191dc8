/*
 * Fills a grid from one list view and hands the picked row back to the caller. Initialisation sets
 * the view's filters from the target's open key, loads it and links its list to the grid; a
 * changed date range loads it again under the same filters. The grid's callbacks turn an event
 * record into cell texts, hide the records of the target's own project and paint the status. A
 * pick goes through the form set, which checks that a row is selected and then assigns its record
 * to the receiver. "開く.." starts the record's program through replaceable function objects and
 * reloads the list by their result.
 */
#include "modules/care/facesheet/UnyoGyomuSel.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXEventRecListView.h"
#include "framework/system/ZXHandOff.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An identifier no task or program has: the list stays empty until the real one is set.
const QString kNoIdentifier = QStringLiteral("DUMMY");
// The program type btnEditClick starts from a module file; a null or other type is started by the
// record's key alone.
constexpr int kModuleProgram = 2;
// The program that keeps the care records of operation types 20 and 400, run whole.
constexpr int kRecordsUnyoType = 20;
constexpr int kRecordsUnyoTypeEx = 400;
constexpr int kRecordsProgram = 13;
// The cell-text callback leaves this column empty, as OnZXAfterDraw paints it.
constexpr int kStatusColumn = 7;

// Two nulls count as equal, a null and a number do not. Number() is read only when both sides hold
// a value, so a null is never taken for a 0.
bool sameNumber(const TZXNumber& ALeft, const TZXNumber& ARight)
{
    return ALeft.IsNull() == ARight.IsNull() && (ALeft.IsNull() || ALeft.Number() == ARight.Number());
}

// Null without host parameters or without a menu in them, so callers test the result before use.
TTessivaneAppEx* menu()
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

// A record kept for a period shows the first day of the period only; other kinds than date and
// period give an empty text.
QString targetDateText(const TZXEventRec& ARecord)
{
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    switch (key.ZXTimeSpanID()->IsNull() ? 0 : key.ZXTimeSpanID()->Number()) {
    case tsDate:
        return key.ZXDate()->WarekiShortString();
    case tsPeriod:
        return key.ZXDateRange()->FrDate()->WarekiShortString();
    default:
        return QString();
    }
}

} // namespace

// Builds the controls and the callbacks only. The target and the show parameter are first read in
// ZXFormSetInitialize, so nothing is loaded here.
TfrmUnyoGyomuSel::TfrmUnyoGyomuSel(QWidget* AParent)
    : TfrmZXMain(AParent), FListView(std::make_unique<TZXEventRecListView>())
{
    setObjectName(QStringLiteral("frmUnyoGyomuSel"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    // The defaults look the menu up when they are called, so the form can be built before there is
    // one. Without a menu they answer 0 or false, which btnEditClick takes as no reason to reload.
    ProgramStarter.ExecModule = [](const TZXOpenKey& AKey, const QString& AModulePath, int AFormIndex, int AShowValue) {
        TTessivaneAppEx* host = menu();
        return host != nullptr ? host->ExecModule(&AKey, AModulePath, AFormIndex, AShowValue) : 0;
    };
    ProgramStarter.RunModule = [](const QString& AModulePath, const QString& ACaption) {
        TTessivaneAppEx* host = menu();
        TZXHandOffSource handOff;
        handOff.ModuleFolder = QFileInfo(AModulePath).absolutePath();
        return host != nullptr && host->RunProgram(AModulePath, ACaption, 0, QStringLiteral("TessivaneApRun"), handOff);
    };
    ProgramStarter.RunEventRecProgram = [](const TZXOpenKey& AKey) {
        TTessivaneAppEx* host = menu();
        return host != nullptr ? host->RunEventRecProgram(AKey) : 0;
    };
    resize(900, 520);

    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 4, 11, 4);
    cboDateRange = new TZXDateRangeEdit(shpFixed1);
    cboDateRange->setObjectName(QStringLiteral("cboDateRange"));
    cboDateRange->SetZXCaption(QStringLiteral("抽出期間"));
    cboDateRange->SetZXCheckVisibles(cvFromOnly);
    top->addWidget(cboDateRange);
    btnEdit = new QPushButton(QStringLiteral("開く.."), shpFixed1);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    top->addWidget(btnEdit);
    top->addStretch(1);

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(8, 8, 8, 8);
    sdgEventRecList = new TZXMultiGrid(shpFixed2);
    sdgEventRecList->setObjectName(QStringLiteral("sdgEventRecList"));
    sdgEventRecList->SetZXMultiButtons(TZXMultiButtons{});
    // This count, the column table in OnZXColSet, the cases of OnZXCellSet and kStatusColumn go by
    // the same column numbers and must change together.
    sdgEventRecList->SetZXColCount(8);
    sdgEventRecList->ZXAutoNumber = true;
    sdgEventRecList->ZXAutoSort = true;
    work->addWidget(sdgEventRecList, 1);
    lblComment = new QLabel(shpFixed2);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    work->addWidget(lblComment);

    // 選択 and 閉じる do what the framework's save and close buttons do.
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    spbSave = new QPushButton(QStringLiteral("選択"), shpFixed3);
    spbSave->setObjectName(QStringLiteral("spbSave"));
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpFixed3);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    bottom->addWidget(spbSave);
    bottom->addWidget(spbClose);
    btnSave->hide();
    btnClose->hide();
    // A pick prints nothing.
    btnPreview->hide();
    connect(spbSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });

    sdgEventRecList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const struct {
            const char* title;
            int width;
        } columns[] = {{"", 30},         {"運用事業", 140}, {"運用業務名", 120}, {"作成者", 110},
                       {"対象日", 80},   {"作成日時", 130}, {"更新日時", 130},   {"状況", 55}};
        // The table has eight entries; another column number would read outside it.
        if (ACol < 0 || ACol >= 8)
            return;
        ASet.Title = QString::fromUtf8(columns[ACol].title);
        ASet.Width = columns[ACol].width;
    };
    sdgEventRecList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
        const auto* record = zx::zx_cast<TZXEventRec>(AObject);
        if (record == nullptr)
            return;
        switch (ACol) {
        case 0:
            // The row number shown is the grid's own row index, so it follows the row's place
            // after a sort and not the record.
            AText = QString::number(ARow);
            break;
        case 1:
            // Group and project in short form, such as "A->B" for project B of group A.
            AText = record->UnyoGroupRyakuName()->Text() + QStringLiteral("->") + record->UnyoProjectRyakuName()->Text();
            break;
        case 2:
            AText = record->UnyoGyomuName()->Text();
            break;
        case 3:
            AText = record->UpdateInfoEx()->SakuseisyaID()->DisplayName();
            break;
        case 4:
            AText = targetDateText(*record);
            break;
        case 5:
            AText = record->UpdateInfoEx()->SakuseiDateTime()->GetValueText();
            break;
        case 6:
            AText = record->UpdateInfoEx()->KosinDateTime()->GetValueText();
            break;
        default:
            break;
        }
    };
    // The target's own records are hidden here and not filtered out of the load, so the view's
    // list can hold more records than the grid shows.
    sdgEventRecList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* record = zx::zx_cast<TZXEventRec>(AObject);
        AVisible = record != nullptr && Listed(*record);
    };
    sdgEventRecList->OnZXAfterDraw = [](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol, int, const QRect& ARect,
                                        TObject* AObject) {
        const auto* record = zx::zx_cast<TZXEventRec>(AObject);
        if (ACol != kStatusColumn || record == nullptr)
            return;
        // A null status is passed as 0, which matches none of the drawn kinds and leaves a plain
        // white box.
        DrawTourokuJyokyo(ACanvas, ARect,
                          record->TourokuJyokyo()->IsNull() ? 0 : record->TourokuJyokyo()->Number());
    };
    // A row's double click (or any other button action of the list) picks the row.
    sdgEventRecList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool& ACancel) {
        // Cancelling keeps the grid from carrying out its own action for the button; the click on
        // the select button takes its place.
        ACancel = true;
        spbSave->click();
    };
    // Rows from 1 on hold records; a double click above them picks nothing.
    sdgEventRecList->OnZXCellDblClick = [this](int, int ARow, TObject*, bool&) {
        if (ARow >= 1)
            spbSave->click();
    };
    // The handler copies no dates. It relies on the edit being bound to the view's own range,
    // which ZXFormSetInitialize does.
    cboDateRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboDateRangeZXChange(); };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        if (SelectedRecord() != nullptr)
            return;
        AError = true;
        AMessage = QStringLiteral("対象データを選択してください");
    };
    // The receiver is optional: without one the pick ends with nothing assigned, and the caller
    // sees no change.
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        if (FReceiver != nullptr && SelectedRecord() != nullptr)
            FReceiver->Assign(SelectedRecord());
    };
}

TfrmUnyoGyomuSel::~TfrmUnyoGyomuSel() = default;

// Null when nothing is selected or the selected object is no event record.
TZXEventRec* TfrmUnyoGyomuSel::SelectedRecord() const
{
    return zx::zx_cast<TZXEventRec>(sdgEventRecList->GetZXSelClass());
}

// A record is hidden only when group and project both match. With the target in group 1, project
// 5, a record of 1/6 or 2/5 is listed and one of 1/5 is not. Without a target there is nothing to
// compare, and the record is listed.
bool TfrmUnyoGyomuSel::Listed(const TZXEventRec& ARecord) const
{
    const auto* target = zx::zx_cast<TZXBasic>(ZXTarget);
    if (target == nullptr)
        return true;
    const TZXOpenKey& own = *target->ZXOpenKey();
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    return !sameNumber(*key.ZXUnyoGroupID(), *own.ZXUnyoGroupID()) ||
           !sameNumber(*key.ZXUnyoProjectID(), *own.ZXUnyoProjectID());
}

// The filters start as identifiers that match nothing and are replaced only when project, task and
// program of the target are all found. Otherwise nothing is loaded, and a later change of the date
// range finds nothing either.
void TfrmUnyoGyomuSel::ZXFormSetInitialize()
{
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList{};
    setCaption(strings.isEmpty() ? QStringLiteral("他運用業務の履歴データを選択") : strings.at(0));
    lblComment->setText(strings.size() > 1 ? strings.at(1) : QStringLiteral(" "));
    // The receiver is kept as a plain pointer and not owned, so the caller's object must live
    // until the pick has been saved.
    if (ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty())
        FReceiver = zx::zx_cast<TZXBasic>(ZXShowParam->ParamObjects.front());

    TZXEventRecListView& view = *FListView;
    view.ZXOpenKey()->ZXRiyosyaID()->Clear();
    view.SortKind()->SetNumber(elsUpdated);
    // The range starts open and ends today, so all earlier records are in reach until the user
    // sets a first day.
    view.ZXOpenKey()->ZXDateRange()->FrDate()->SetIsNull(true);
    view.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(rtl::today());
    view.GyomuUIDFilter()->SetText(kNoIdentifier);
    view.ProgramUIDFilter()->SetText(kNoIdentifier);

    const auto* target = zx::zx_cast<TZXBasic>(ZXTarget);
    TTessivaneAppEx* host = menu();
    if (target != nullptr) {
        const TZXOpenKey& key = *target->ZXOpenKey();
        view.ZXOpenKey()->ZXRiyosyaID()->Assign(key.ZXRiyosyaID());
        const TZXUnyoProject* project = nullptr;
        const TZXUnyoGyomu* task = nullptr;
        const TZXProgram* program = nullptr;
        if (host != nullptr && !key.ZXUnyoGroupID()->IsNull() && !key.ZXUnyoProjectID()->IsNull() &&
            !key.ZXUnyoGyomuID()->IsNull()) {
            project = host->UnyoGroupCtrl()->FindUnyoProject(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number());
            task = host->UnyoGroupCtrl()->FindUnyoGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                        key.ZXUnyoGyomuID()->Number());
            // The task names its program by a number that has a meaning only within the project's
            // operation type, so both IDs are needed for the lookup.
            if (project != nullptr && task != nullptr && !project->UnyoTypeID()->IsNull() && !task->ProgramID()->IsNull())
                program = host->UnyoTypeCtrl()->FindProgram(project->UnyoTypeID()->Number(), task->ProgramID()->Number());
        }
        if (project != nullptr && task != nullptr && program != nullptr) {
            // The task's identifier goes before the program's. The filter not used is cleared,
            // since its placeholder would otherwise still take part and keep the list empty. When
            // both identifiers are empty, nothing is loaded.
            if (!task->UnyoGyomuUID()->Text().isEmpty()) {
                view.GyomuUIDFilter()->Assign(task->UnyoGyomuUID());
                view.ProgramUIDFilter()->Clear();
                view.LoadFromDB();
            } else if (!program->ProgramUID()->Text().isEmpty()) {
                view.GyomuUIDFilter()->Clear();
                view.ProgramUIDFilter()->Assign(program->ProgramUID());
                view.LoadFromDB();
            }
        }
    }
    // The edit works on the view's own range object, so the dates the user enters are the ones the
    // next load reads.
    cboDateRange->SetZXObject(view.ZXOpenKey()->ZXDateRange());
    sdgEventRecList->LinkList(view.EventRecList());
}

// Also called after a started program, to show what it changed. The list is linked again after
// each load so that the grid takes up the new records.
void TfrmUnyoGyomuSel::cboDateRangeZXChange()
{
    FListView->LoadFromDB();
    sdgEventRecList->LinkList(FListView->EventRecList());
}

void TfrmUnyoGyomuSel::btnEditClick()
{
    TZXEventRec* record = SelectedRecord();
    TTessivaneAppEx* host = menu();
    if (record == nullptr || host == nullptr)
        return;
    // A copy, because agency and staff are replaced below while the listed record has to keep its
    // own key.
    TZXOpenKey key;
    key.Assign(record->ZXOpenKey());
    if (key.ZXUnyoTypeID()->IsNull() || key.ZXProgramID()->IsNull())
        return;
    const int type = key.ZXUnyoTypeID()->Number();
    const TZXProgram* program = host->UnyoTypeCtrl()->FindProgram(type, key.ZXProgramID()->Number());
    if (program == nullptr)
        return;
    int result = 0;
    if (!program->ProgramType()->IsNull() && program->ProgramType()->Number() == kModuleProgram) {
        // The root is joined to the folder without a separator, so it must bring its own: root
        // "R\", folder "F" and file "M" give "R\F\M".
        const QString path = TTessivaneAppEx::ModuleRootPath() + program->ModuleFoulderName()->Text() +
                             QLatin1Char('\\') + program->ModuleFileName()->Text();
        // The program works for the record's agency, in the benefit kind of its social
        // resource, and for the user at the workstation.
        key.ZXKikanID()->LoadFromDB();
        // These are the host's shared parameters and stay set after the program ends. The social
        // resource code comes first, as the benefit kind is looked up by it.
        if (gFuncParam != nullptr) {
            gFuncParam->inSocialResourceCD = key.ZXKikanID()->SigenCD();
            TMasterLoader* loader = gFuncParam->clMasterLoader;
            if (loader != nullptr && loader->MasterInfo != nullptr && gFuncParam->clQuery1 != nullptr)
                loader->MasterInfo->YoboKbn =
                    loader->MasterInfo->LoadHokenKyufuKbn(*gFuncParam->clQuery1, gFuncParam->inSocialResourceCD);
        }
        if (host->User() != nullptr)
            key.ZXSyokuinID()->Assign(host->User()->SyokuinID());
        if ((type == kRecordsUnyoType || type == kRecordsUnyoTypeEx) && key.ZXProgramID()->Number() == kRecordsProgram) {
            // The records program is run whole for the menu's current resident and agency.
            TZXOpenKey& current = *host->ZXOpenKey();
            current.ZXRiyosyaID()->Assign(key.ZXRiyosyaID());
            current.ZXSyokuinID()->Assign(key.ZXSyokuinID());
            current.ZXKikanID()->Assign(key.ZXKikanID());
            if (gFuncParam != nullptr)
                gFuncParam->inKikanCD = key.ZXKikanID()->KikanID();
            // The runner tells only whether the module ran, not whether it changed anything, so
            // the list is reloaded after each successful run.
            if (ProgramStarter.RunModule && ProgramStarter.RunModule(path, record->UnyoGyomuName()->Text()))
                cboDateRangeZXChange();
            return;
        }
        // A program without a form number or parameter number is started with 0 for it.
        if (ProgramStarter.ExecModule)
            result = ProgramStarter.ExecModule(key, path, program->FormID()->IsNull() ? 0 : program->FormID()->Number(),
                                               program->ParamNO()->IsNull() ? 0 : program->ParamNO()->Number());
    } else if (ProgramStarter.RunEventRecProgram) {
        result = ProgramStarter.RunEventRecProgram(key);
    }
    // Only the result 1 reloads the list; 0, which is also the value when no starter is set,
    // leaves it as it is.
    if (result == 1)
        cboDateRangeZXChange();
}

// The box lies 3 pixels inside the cell on each side, so a cell of 55 by 20 gives a box of 49 by
// 14. The indents bring texts of different length near its middle: two characters start at 12,
// three at 4.
void TfrmUnyoGyomuSel::DrawTourokuJyokyo(QPainter& ACanvas, const QRect& ARect, int AStatus)
{
    static const struct {
        int status;
        QColor colour;
        const char* text;
        int left;
    } kinds[] = {{1, Qt::red, "保留", 12}, {2, QColor(0, 128, 0), "仮登録", 4}, {3, Qt::blue, "本登録", 4}};
    // The painter belongs to the grid; saving and restoring it keeps the pen and brush set here
    // from reaching the next cells.
    ACanvas.save();
    const QRect box = ARect.adjusted(3, 3, -3, -3);
    ACanvas.fillRect(box, Qt::white);
    for (const auto& kind : kinds) {
        if (kind.status != AStatus)
            continue;
        ACanvas.setPen(kind.colour);
        ACanvas.setBrush(Qt::NoBrush);
        // An outline drawn with a thin pen reaches one pixel past the rectangle's right and
        // bottom, hence the smaller rectangle.
        ACanvas.drawRect(box.adjusted(0, 0, -1, -1));
        ACanvas.drawText(box.adjusted(kind.left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kind.text));
    }
    ACanvas.restore();
}
