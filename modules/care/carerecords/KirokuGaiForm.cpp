/*
 * Shows the out-of-scope records of a project and day in a grid and deletes the checked ones
 * behind a progress dialog. Initialization turns the show parameter into the criteria of the usage
 * and record views, takes over the caller's masters and loads; a new date changes the same
 * criteria and loads again. The grid is linked to the record list of FRecords, so cells, checks
 * and deletion all work on the objects of that list. FShownDay remembers the day the list stands
 * for, which lets a refused date change be undone.
 */
#include "modules/care/carerecords/KirokuGaiForm.h"

#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include "platform/rtl/DateTime.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace carerecords;

struct TColumn {
    const char* Title;
    int Width;
    TMyAlign Align;
};

// The entries stand in the order of TKirokuGaiCol, which indexes them; a column added to one must
// be added to the other at the same place.
const TColumn kColumns[kgColCount] = {
    {"利用者名", 90, alLeft}, {"記録分類", 65, alLeft}, {"記録項目", 100, alLeft}, {"時間", 40, alCenter},
    {"記録値", 95, alCenter}, {"特記事項", 160, alLeft}, {"状態 (転送先)", 85, alLeft}, {"", 30, alCenter},
};

// Text that is not a whole number gives the default: "12" answers 12, while "" or "x" with a
// default of -1 answers -1.
int numberOr(const QString& AText, int ADefault)
{
    bool ok = false;
    const int value = AText.toInt(&ok);
    return ok ? value : ADefault;
}

} // namespace

TfrmKirokuGai::TfrmKirokuGai(const TZXStateView* AStates, QWidget* AParent)
    : TfrmZXSub(AParent)
    , FUsage(std::make_unique<TZBRiyoRirekiView>())
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , dlgProgressData(std::make_unique<TZXProgressDialog>())
{
    // The states come with the constructor, while the other three masters arrive later with the
    // show parameter.
    FMasters.States = AStates;
    setObjectName(QStringLiteral("frmKirokuGai"));
    setCaption(QStringLiteral("対象外記録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    resize(718, 648);
    shpInput->setGeometry(0, 0, 718, 590);
    shpButtons->setGeometry(0, 596, 718, 52);

    auto* layout = new QVBoxLayout(shpInput);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("運用事業:"), shpInput));
    lblUnyoProject = new QLabel(shpInput);
    lblUnyoProject->setObjectName(QStringLiteral("lblUnyoProject"));
    top->addWidget(lblUnyoProject, 1);
    dtpKirokuDate = new TZBKirokuDateEdit(shpInput);
    dtpKirokuDate->setObjectName(QStringLiteral("dtpKirokuDate"));
    top->addWidget(dtpKirokuDate);
    layout->addLayout(top);
    sdgCareKirokuList = new TZXMultiGrid(shpInput);
    sdgCareKirokuList->setObjectName(QStringLiteral("sdgCareKirokuList"));
    layout->addWidget(sdgCareKirokuList, 1);

    auto* buttons = new QHBoxLayout(shpButtons);
    spbDel = new QPushButton(QStringLiteral("削除実行"), shpButtons);
    spbDel->setObjectName(QStringLiteral("spbDel"));
    buttons->addWidget(spbDel);
    buttons->addStretch(1);
    btnClose->setText(QStringLiteral("閉じる"));
    buttons->addWidget(btnClose);
    // The deletion commits by itself, so there is nothing left for a save button to do.
    btnSave->hide();

    SetUpGrid();
    connect(spbDel, &QPushButton::clicked, this, [this] { spbDelClick(); });
    connect(dtpKirokuDate, &QDateEdit::dateChanged, this, [this] { dtpKirokuDateZXChange(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

TfrmKirokuGai::~TfrmKirokuGai() = default;

void TfrmKirokuGai::SetUpGrid()
{
    TZXMultiGrid& grid = *sdgCareKirokuList;
    grid.SetZXColCount(kgColCount);
    // The three fixed columns are name, classification and item, the same ones whose equal
    // neighbours are joined when drawn.
    grid.ZXFixedCols = 3;
    grid.ZXAutoNumber = false;
    grid.SetZXMultiButtons(TZXMultiButtons{});
    grid.Grid().verticalHeader()->setDefaultSectionSize(24);
    grid.OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= kgColCount)
            return;
        // The titles are UTF-8 bytes in the table and have to be decoded as such.
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = kColumns[ACol].Width;
        ASet.Align = kColumns[ACol].Align;
        if (ACol == kgTime)
            ASet.TitleAlign = alCenter;
        if (ACol == kgCheck)
            ASet.SetIsCheck(true);
    };
    grid.OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        // The check column is left to the grid, and a row without a record keeps the text it has.
        if (const auto* record = zx::zx_cast<TZBCareKiroku>(AObject); record != nullptr && ACol != kgCheck)
            AText = kirokuGaiCellText(ACol, *record, FMasters);
    };
    grid.OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol, int ARow,
                                const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(AObject);
        if (record == nullptr)
            return;
        // Relies on the enum order: name, classification and item come first, so one comparison
        // picks the columns that can form blocks.
        if (ACol <= kgKomoku) {
            const auto* next = zx::zx_cast<TZBCareKiroku>(sdgCareKirokuList->GetNextRowObject(AObject));
            // Painting the bottom line of the cell in the background colour removes the border to
            // the row below, so equal cells look like one. Each cell still holds its own text;
            // only the line goes.
            if (next != nullptr && kirokuGaiSameBlock(ACol, *record, *next, FMasters.Items))
                ACanvas.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width() - 1, 1),
                                 AGrid.palette().base());
        } else if (ACol == kgState && FMasters.States != nullptr) {
            // The height needed follows from the number of states and is found while drawing. The
            // row is only ever made taller here, so a row that already fits is left alone and
            // drawing does not keep changing it.
            const int needed = stateRowHeight(AGrid.DefaultRowHeight(), record->StateList()->Count());
            if (needed > AGrid.RowHeights(ARow) && AGrid.RowHeights(ARow) >= 0)
                AGrid.SetRowHeights(ARow, needed);
            // The marks may change pen, brush or font, so the painter's state is put back for the
            // cells drawn after this one.
            ACanvas.save();
            drawStateMarks(ACanvas, ARect, *record, *FMasters.States);
            ACanvas.restore();
        }
    };
    // The grid reads the list owned by FRecords; a reload refills that same list, so the link is
    // made only once.
    grid.LinkList(FRecords->CareKirokuList());
}

void TfrmKirokuGai::ZXFormSetInitialize()
{
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    lblUnyoProject->clear();
    const TZXUnyoProject* project = nullptr;
    TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    // Group and project are used only as a pair. When either text is no number, -1 stands in for
    // it.
    const int group = strings.size() >= 2 ? numberOr(strings.at(0), -1) : -1;
    const int projectID = strings.size() >= 2 ? numberOr(strings.at(1), -1) : -1;
    if (groups != nullptr && strings.size() >= 2) {
        project = groups->FindUnyoProject(group, projectID);
        const TZXUnyoGroup* owner = groups->FindUnyoGroup(group);
        // The label stays empty unless both the project and its group are found, so it never shows
        // half a path.
        if (project != nullptr && owner != nullptr)
            lblUnyoProject->setText(owner->UnyoGroupName()->Text() + QStringLiteral(" -> ") +
                                    project->UnyoProjectName()->Text());
    }
    if (gFuncParam != nullptr) {
        FUsage->SetQuery(gFuncParam->clQuery1);
        if (gFuncParam->clMenu != nullptr)
            FUsage->SetControls(gFuncParam->clMenu->UnyoTypeCtrl(), gFuncParam->clMenu->UnyoGroupCtrl());
    }
    if (strings.size() >= 3) {
        const QDate day = QDate::fromString(strings.at(2), QStringLiteral("yyyy/MM/dd"));
        FUsage->CUnyoGroupID()->SetNumber(group);
        FUsage->CUnyoProjectID()->SetNumber(projectID);
        if (day.isValid())
            FUsage->CKijunDate()->SetDate(rtl::fromQDate(day));
        if (project != nullptr)
            FUsage->CUnyoTypeID()->Assign(project->UnyoTypeID());
        FRecords->CUnyoID()->SetNumber(group);
        FRecords->CUnyoProjectID()->SetNumber(projectID);
        // The day is copied from the usage view, so the two views cannot be set to different days.
        FRecords->CKirokuDate()->Assign(FUsage->CKijunDate());
        // The shown day is set along with the edit, and the edit is set silently: a dateChanged
        // here would load the list before the masters below are taken over.
        FShownDay = day;
        dtpKirokuDate->SetDateSilently(day);
    }
    FRecords->CSubjectID()->SetNumber(1);
    FRecords->CSortJun()->SetText(QStringLiteral("4"));
    if (ZXShowParam != nullptr) {
        const std::vector<TObject*>& objects = ZXShowParam->ParamObjects;
        // A master that was not passed, or is of another class, becomes null, and the cell texts
        // then do without it.
        FMasters.Names = !objects.empty() ? zx::zx_cast<TZBKakusyuMeisyoM>(objects.at(0)) : nullptr;
        FMasters.Items = objects.size() > 1 ? zx::zx_cast<TZBCareKirokuM>(objects.at(1)) : nullptr;
        FMasters.Bunrui = objects.size() > 2 ? zx::zx_cast<TZBCareKirokuBunruiView>(objects.at(2)) : nullptr;
    }
    // Loading comes last, when the criteria, the sort order and the masters that the cells use are
    // in place.
    LoadKirokuGai();
}

void TfrmKirokuGai::LoadKirokuGai()
{
    loadKirokuGai(*FUsage, *FRecords);
    // The grid is told to rebuild its rows after the list was refilled.
    sdgCareKirokuList->ZXLoadFromClass();
}

QList<TZBCareKiroku*> TfrmKirokuGai::CheckedRecords() const
{
    QList<TZBCareKiroku*> checked;
    const int col = sdgCareKirokuList->GetCheckCol(-2);
    // The grid hands back plain objects; those that are not care records are passed over.
    for (TObject* object : sdgCareKirokuList->GetCheckList(col))
        if (auto* record = zx::zx_cast<TZBCareKiroku>(object))
            checked << record;
    return checked;
}

void TfrmKirokuGai::dtpKirokuDateZXChange()
{
    const QDate day = dtpKirokuDate->date();
    // A signal for the day already listed must neither ask the question nor load again.
    if (day == FShownDay)
        return;
    // The question is put before anything changes. Loading replaces the records, and with them the
    // checks, so it is asked only when something is checked.
    if (!CheckedRecords().isEmpty() &&
        !ZXR().MWarningQuestion(QStringLiteral("選択が解除されますがよろしいですか？"))) {
        // The edit already shows the new day and is set back silently, otherwise going back would
        // call this handler again.
        dtpKirokuDate->SetDateSilently(FShownDay);
        return;
    }
    FShownDay = day;
    FUsage->CKijunDate()->SetDate(rtl::fromQDate(day));
    FRecords->CKirokuDate()->Assign(FUsage->CKijunDate());
    LoadKirokuGai();
}

void TfrmKirokuGai::spbDelClick()
{
    const QList<TZBCareKiroku*> checked = CheckedRecords();
    if (checked.isEmpty()) {
        ZXR().MWarning(QStringLiteral("削除するデータを選択してください"));
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("選択されたデータを削除してもよろしいですか？")))
        return;
    // The progress dialog walks its own kind of list, filled in the order of checked so that a
    // position in one is an index in the other.
    TZXRunList runList;
    for (TZBCareKiroku* record : checked)
        runList << record;
    dlgProgressData->Title = QStringLiteral("ケア記録データ削除");
    // This lambda fits the progress dialog to the walk that deleteKirokuGai expects. It runs
    // inside the transaction, so the commit or rollback comes only after the dialog has ended.
    deleteKirokuGai(checked, [this, &runList, &checked](int, const std::function<bool(int)>& AStep) {
        dlgProgressData->OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject*,
                                           int APosition, const TZXRunList*&, QLabel*& AMessage,
                                           TZXRunningStatus& AStatus) {
            // The dialog counts from 1 and the list from 0: position 1 is the record at index 0.
            const int index = APosition - 1;
            // The text is built before the step, while the record's data is still there to be
            // read.
            if (AMessage != nullptr)
                AMessage->setText(kirokuGaiProgressText(*checked.at(index), FMasters.Items));
            if (!AStep(index))
                AStatus = rsStop;
        };
        dlgProgressData->SetRunList(&runList);
        const bool completed = dlgProgressData->Execute();
        // The run list and the values captured by the handler are local to this click, while the
        // dialog lives as long as the form, so both are taken off it before returning.
        dlgProgressData->SetRunList(nullptr);
        dlgProgressData->OnZXRunning = nullptr;
        return completed;
    });
    // Whatever was committed or rolled back, the list shows the records as they are.
    sdgCareKirokuList->UncheckAll(sdgCareKirokuList->GetCheckCol(-2));
    LoadKirokuGai();
}
