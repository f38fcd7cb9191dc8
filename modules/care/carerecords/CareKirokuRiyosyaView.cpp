// The per-resident view of the care-record main screen: the day's residents in the
// target list, and the chosen resident's records of every resident item in the record
// list, one row per item and one further row per further record of an item, the rows of
// one category read as one block.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/ResidentRows.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/reports/CareListRecords.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUserRange.h"
#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The line above a new category.
const QColor kCategoryLineColour(0x00, 0xCC, 0x66);
// Measuring and drawing must use the same flags, or the measured height would not fit the drawn
// text. DrawKomokuCell adds the horizontal alignment.
constexpr int kValueTextFlags = Qt::TextWordWrap | Qt::AlignTop;

} // namespace

// Creates the widgets and connects the grid callbacks without loading any data. The callbacks read
// the buttons, check boxes and selected range each time they run, so a later change takes effect
// with the next load or repaint.
void TfrmCareKirokuKomokuView::BuildRiyosyaView()
{
    pnlRiyosyaView = new QWidget(pnlGrids);
    pnlRiyosyaView->setObjectName(QStringLiteral("pnlRiyosyaView"));
    auto* layout = new QHBoxLayout(pnlRiyosyaView);
    layout->setContentsMargins(0, 0, 0, 0);
    sdgKirokuTaisyosyaList = new TZXMultiGrid(pnlRiyosyaView);
    sdgKirokuTaisyosyaList->setObjectName(QStringLiteral("sdgKirokuTaisyosyaList"));
    sdgKirokuTaisyosyaList->SetZXColCount(TargetColCount);
    sdgKirokuTaisyosyaList->ZXAutoNumber = false;
    // The resident chosen before is chosen again after a load; none otherwise.
    sdgKirokuTaisyosyaList->ZXIniForceUnselect = true;
    sdgKirokuTaisyosyaList->SetZXMultiButtons(TZXMultiButtons{});
    // The grid is tied to this list object, so ShowRiyosyaView refills and sorts the list first
    // and then tells the grid to load from it.
    sdgKirokuTaisyosyaList->LinkList(FResidents->RiyoRirekiList());
    sdgKirokuTaisyosyaList->setFixedWidth(250);
    layout->addWidget(sdgKirokuTaisyosyaList);
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    chkKirokuZumiOnly = new QCheckBox(QStringLiteral("記録済のみ表示"), pnlRiyosyaView);
    chkKirokuZumiOnly->setObjectName(QStringLiteral("chkKirokuZumiOnly"));
    // Offered where the screen was opened for one resident.
    chkKirokuZumiOnly->hide();
    right->addWidget(chkKirokuZumiOnly);
    sdgCareKirokuList = carerecords::makeRecordGrid(pnlRiyosyaView, QStringLiteral("sdgCareKirokuList"), KomokuColCount,
                                                    3, FKomokuRows->DispCKKomokuList());
    // An item's further rows leave its category, name and standard value out.
    sdgCareKirokuList->ZXBreakCols = 3;
    right->addWidget(sdgCareKirokuList, 1);
    pnlGrids->addWidget(pnlRiyosyaView);

    // Columns that do not apply get width 0 instead of being removed, which keeps the tc column
    // numbers valid. The usage kind is 35 wide only when more than one kind is in use, and the
    // count is 29 wide only in the case view.
    sdgKirokuTaisyosyaList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        const bool several = UsageKindCount() > 1;
        const bool caseView = btnCaseKiroku->isChecked();
        switch (ACol) {
        case tcRoom:
            ASet.Title = QStringLiteral("居室");
            ASet.Width = carerecords::targetRoomWidth(caseView, several);
            ASet.Align = alCenter;
            break;
        case tcName:
            ASet.Title = QStringLiteral("利用者名");
            ASet.Width = carerecords::targetNameWidth(caseView, several);
            break;
        case tcRiyoKbn:
            ASet.Title = QStringLiteral("区分");
            ASet.Width = several ? 35 : 0;
            ASet.Align = alCenter;
            break;
        case tcSex:
            ASet.Title = QStringLiteral("性別");
            ASet.Width = 22;
            ASet.Align = alCenter;
            ASet.ColKind = ckSex;
            break;
        case tcCount:
            ASet.Title = QStringLiteral("登録\n件数");
            ASet.Width = caseView ? 29 : 0;
            ASet.Align = alCenter;
            break;
        default:
            break;
        }
    };
    sdgKirokuTaisyosyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                 bool&) {
        const auto* row = zx::zx_cast<TZBRiyoRireki>(AObject);
        if (row == nullptr)
            return;
        const TZXRiyosyaID& resident = *row->ZXOpenKey()->ZXRiyosyaID();
        switch (ACol) {
        case tcRoom:
            // Without room management the column shows the resident's position in the full sorted
            // list, counted from 1. Filtered residents keep their numbers, so the visible numbers
            // can have gaps.
            AText = IsRoomManagement() ? row->RoomName()->Text()
                                       : QString::number(FResidents->RiyoRirekiList()->IndexOf(row) + 1);
            break;
        case tcName:
            AText = carerecords::nameWithComment(resident);
            break;
        case tcRiyoKbn:
            AText = row->RiyoKbnRyakuName()->Text();
            break;
        case tcSex:
            // The man or the woman mark; none on the row without resident.
            if (!resident.RiyosyaID().trimmed().isEmpty())
                AText = resident.Seibetu() == QStringLiteral("1") ? QStringLiteral("1") : QStringLiteral("2");
            break;
        case tcCount:
            // Counts are looked up only in the case view. A resident without an entry gets an
            // empty cell, not a zero.
            if (const TZBCaseKirokuKanri* count = btnCaseKiroku->isChecked() ? FCaseCounts->FindRiyosya(resident.RiyosyaID())
                                                                             : nullptr)
                AText = count->Cnt()->GetNumberText();
            break;
        default:
            break;
        }
    };
    sdgKirokuTaisyosyaList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZBRiyoRireki>(AObject);
        if (row == nullptr) {
            AVisible = false;
            return;
        }
        // This callback only gathers plain values; targetRowShown makes the decision. A change to
        // the rule belongs there, while a new criterion also needs a field filled in here.
        carerecords::TTargetRowFilter filter;
        const QString id = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        filter.NoResident = id.trimmed().isEmpty();
        filter.CaseView = btnCaseKiroku->isChecked();
        filter.SelRoomGroupID = GetSelRoomGroupID();
        filter.RowRoomGroupID = ZXNumberOf(row->RoomGroupID());
        filter.OpenedForOne = ParamFlag() == 1;
        // The resident is named by the third parameter string, so fewer than three strings mean
        // that nobody is named even if the screen was opened for one.
        if (filter.OpenedForOne && ZXShowParam->ParamStrings.size() >= 3) {
            filter.OneNamed = true;
            // The parameter passes through a TZXRiyosyaID so that both sides of the comparison
            // have the form that class returns. SelectInitialRiyosya does the same with this
            // string.
            TZXRiyosyaID wanted;
            wanted.SetRiyosyaID(ZXShowParam->ParamStrings.at(2));
            filter.IsTheOne = wanted.RiyosyaID() == id;
        }
        AVisible = carerecords::targetRowShown(filter);
    };
    sdgKirokuTaisyosyaList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) {
        sdgKirokuTaisyosyaListSelect(zx::zx_cast<TZBRiyoRireki>(AObject));
    };
    sdgKirokuTaisyosyaList->OnZXCellMouseDown = [this](Qt::MouseButton, int, int, TObject*, bool&) { HidePopups(); };

    // Records are fetched in this hook, before the grid reads its rows. A plain ZXLoadFromClass on
    // this grid therefore also queries the database, unless FSettingUp is set.
    sdgCareKirokuList->OnLoadClassBefore = [this](TZXMultiGrid&) { LoadRiyosyaRecordsBefore(); };
    sdgCareKirokuList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // ACol indexes this table directly, so the entries must stand in the order of the kc
        // constants. If a column is added without an entry, the code still compiles and the column
        // has a blank title.
        static const carerecords::TRecordColumn columns[KomokuColCount] = {
            {"記録分類", 65, false}, {"記録項目", 100, false},   {"標準値", 0, true},
            {"！", 20, true},        {"時間", 40, true},         {"記録値", 100, true},
            {"特記事項等", 125, false}, {"状態 (転送先)", 85, false}, {"記録者", 0, false}};
        if (ACol < 0 || ACol >= KomokuColCount)
            return;
        const bool forOne = ParamFlag() == 1;
        carerecords::setRecordColumn(ASet, columns[ACol]);
        // The table values are applied first and then overridden by what depends on the current
        // state. With the screen opened for one resident, the time column drops from 40 to 0 and
        // the value column grows from 100 to 270.
        switch (ACol) {
        case kcStandard:
            ASet.Width = chkDefaultValue->isChecked() ? 110 : 0;
            break;
        case kcWarning:
            ASet.Width = carerecords::warningColumnWidth(*FWarningLevels);
            break;
        case kcTime:
            ASet.Width = forOne ? 0 : 40;
            break;
        case kcValue:
            ASet.Width = forOne ? 270 : 100;
            // The value is drawn: its picture beside the text, wrapped.
            ASet.ColKind = ckCustom;
            break;
        case kcTokki:
        case kcState:
            ASet.ColKind = ckCustom;
            break;
        case kcKirokusya:
            ASet.Width = carerecords::kirokusyaColumnWidth(SelectedProject());
            break;
        default:
            break;
        }
    };
    sdgCareKirokuList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZBDispCKKomoku>(AObject);
        AVisible = row != nullptr && KomokuRowShown(*row);
    };
    sdgCareKirokuList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                            bool&) { KomokuCellText(ACol, AObject, AText); };
    sdgCareKirokuList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol,
                                               int ARow, const QRect& ARect, TObject* AObject) {
        // The font matters for more than looks: DrawKomokuCell measures text with the painter's
        // font, and that height decides how far a row grows.
        ACanvas.setFont(AGrid.font());
        ACanvas.setPen(AGrid.palette().color(QPalette::Text));
        DrawKomokuCell(ACanvas, ACol, ARow, ARect, AObject);
    };
    // This runs after the cell itself has been drawn, so the category line and the joined cells
    // lie on top of the finished content.
    sdgCareKirokuList->OnZXAfterDrawEx = [this](TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                int ACol, int ARow, const QRect& ARect, TObject* AObject,
                                                QStyle::State AState) {
        DrawKomokuBlock(AMulti, AGrid, ACanvas, ACol, ARow, ARect, AObject, AState);
    };
    sdgCareKirokuList->OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*, bool&) {
        if (AButton != Qt::RightButton)
            sdgCareKirokuListZXCellMouseDown(ACol, ARow);
    };
    connect(chkKirokuZumiOnly, &QCheckBox::toggled, this, [this] {
        // FSettingUp makes LoadRiyosyaRecordsBefore return before its query, so the grid only
        // tests the existing rows for visibility again. The earlier value is put back, not false,
        // so a setup already in progress is not ended here.
        const bool settingUp = FSettingUp;
        FSettingUp = true;
        sdgCareKirokuList->ZXLoadFromClass();
        FSettingUp = settingUp;
    });
}

// Loads the view from the top down: date, residents, standard values, categories, then the target
// grid. The selection made at the end triggers the loading of the records, so everything those
// rows need has to be ready by then.
void TfrmCareKirokuKomokuView::ShowRiyosyaView()
{
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    pnlGrids->setCurrentWidget(pnlRiyosyaView);
    // The case view may have borrowed the target list.
    static_cast<QHBoxLayout*>(pnlRiyosyaView->layout())->insertWidget(0, sdgKirokuTaisyosyaList);
    sdgKirokuTaisyosyaList->show();
    chkKirokuZumiOnly->setVisible(ParamFlag() == 1);
    // The page has already been switched at this point, so during setup or without a range the
    // view appears but loads nothing.
    if (view == nullptr || range == nullptr || FSettingUp)
        return;
    // A TDateTime counts days and keeps the time as a fraction, so floor leaves the bare day:
    // 45000.75 becomes 45000.
    view->CKirokuDate()->SetDate(std::floor(rtl::fromQDate(dtpKirokuDate->date())));
    FResidents->CKijunDate()->Assign(view->CKirokuDate());
    FResidents->LoadFromDB();
    // Sorting has to come before the grid loads, since the order of the list is also the source of
    // the numbers shown when rooms are not managed.
    FResidents->SortRiyoRireki(FSortKind);
    // Group, project and date are the conditions of the load that follows, so all three are set
    // before LoadFromDB.
    FDefults->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FDefults->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    FDefults->CKijunDate()->Assign(view->CKirokuDate());
    FDefults->LoadFromDB();
    // Hidden items stay listed on a day they hold records.
    TZBCareKirokuView::pSetNoKirokuFlag(*FKomokuMaster, ZXNumberOf(range->UnyoGroupID()),
                                        ZXNumberOf(range->UnyoProjectID()), view->CKirokuDate()->Date(),
                                        view->CKirokuDate()->Date());
    BuildBunrui();
    // The pointer refers to an entry of the list that was just reloaded. It is cleared before the
    // grid loads, and SelectInitialRiyosya finds the resident again by id.
    FSelRiyosya = nullptr;
    sdgKirokuTaisyosyaList->ZXLoadFromClass();
    SelectInitialRiyosya();
}

void TfrmCareKirokuKomokuView::SelectInitialRiyosya()
{
    // The resident chosen before, or the one the screen was opened for; without one the
    // record list stays empty.
    QString wanted = FInitRiyosyaID;
    if (wanted.isEmpty() && ParamFlag() == 1 && ZXShowParam->ParamStrings.size() >= 3) {
        TZXRiyosyaID named;
        named.SetRiyosyaID(ZXShowParam->ParamStrings.at(2));
        wanted = named.RiyosyaID();
    }
    TZBRiyoRireki* initial = nullptr;
    // An empty id skips the search. A match counts only if the grid has a row for it, so a
    // resident hidden by the row filter is not chosen.
    for (int index = 0; !wanted.isEmpty() && index < FResidents->RiyoRirekiList()->Count(); ++index) {
        auto* row = zx::zx_cast<TZBRiyoRireki>(FResidents->RiyoRirekiList()->Items(index));
        if (row != nullptr && row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == wanted &&
            sdgKirokuTaisyosyaList->RowOf(row) > 0)
            initial = row;
    }
    if (initial != nullptr)
        sdgKirokuTaisyosyaList->SetZXSelClass(0, initial);
    // SetZXSelClass may already have run the selection handler, in which case FSelRiyosya equals
    // initial and a second load is avoided. Without a resident the handler is called directly, so
    // that the name and the record list are emptied.
    if (FSelRiyosya != initial || initial == nullptr)
        sdgKirokuTaisyosyaListSelect(initial);
}

// Makes a resident, or nobody for null, the current one and reloads what depends on it. Clicks
// reach it through OnZXSelectAssign and loads through SelectInitialRiyosya.
void TfrmCareKirokuKomokuView::sdgKirokuTaisyosyaListSelect(TZBRiyoRireki* AResident)
{
    HidePopups();
    // Set before the reload below, because LoadRiyosyaRecordsBefore takes the resident from this
    // field.
    FSelRiyosya = AResident;
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    if (AResident == nullptr) {
        view->CRiyosya()->Clear();
        lblKirokuTaisyoName->clear();
    } else {
        // The id outlives a reload of the list, which the pointer does not. The null branch leaves
        // it as it is, so a resident who drops out through a filter is chosen again once the row
        // is back.
        FInitRiyosyaID = AResident->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        view->CRiyosya()->Assign(AResident->ZXOpenKey()->ZXRiyosyaID());
        lblKirokuTaisyoName->setText(AResident->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());
    }
    if (tbtnRiyosyaList->isChecked())
        sdgCareKirokuList->ZXLoadFromClass();
    if (btnCaseKiroku->isChecked())
        LoadCaseKiroku();
}

// Refills the view's records and the display rows each time the record grid loads. Open editors
// are closed first, because their callbacks hold pointers to the rows and records about to be
// replaced.
void TfrmCareKirokuKomokuView::LoadRiyosyaRecordsBefore()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    // Returning here leaves both lists untouched, so the grid shows the rows it already had. The
    // check for a missing range or resident below empties them instead.
    if (FSettingUp || view == nullptr || !tbtnRiyosyaList->isChecked())
        return;
    if (range == nullptr || FSelRiyosya == nullptr) {
        view->CareKirokuList()->Clear();
        FKomokuRows->DispCKKomokuList()->Clear();
        return;
    }
    const rtl::TDateTime date = std::floor(rtl::fromQDate(dtpKirokuDate->date()));
    // The reset comes before this view's own conditions are set; done later, it would undo them.
    ResetRecordConditions();
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    // Loaded records are to have their edit members filled as well. A record created by a click
    // fills its own with CopyToEditMember.
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(date);
    view->CRiyosya()->Assign(FSelRiyosya->ZXOpenKey()->ZXRiyosyaID());
    view->LoadFromDB();
    FKomokuRows->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FKomokuRows->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    // Rows are built from the item master together with the records just loaded, so an item
    // without a record still gets a row that can be clicked.
    FKomokuRows->BuildRows(*FKomokuMaster->CKKomokuList(), *view->CareKirokuList());
    // DrawKomokuBlock compares neighbouring rows to join cells and draw category lines, so the
    // rows of one category and of one item have to be adjacent.
    FKomokuRows->SortRows();
    LoadPrevDayRecords();
}

// A row holds the keys of its record, not a pointer, and the record is looked up on each call. A
// null KirokuID means that nothing is stored yet, so a record just created by a click is not found
// until KomokuRecordChanged has copied its id into the row.
TZBCareKiroku* TfrmCareKirokuKomokuView::RecordOfKomokuRow(const TZBDispCKKomoku& ARow) const
{
    const TZBCareKirokuView* view = View();
    if (view == nullptr || ARow.KirokuID()->IsNull())
        return nullptr;
    return view->FindKiroku(ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoGroupID()), ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoProjectID()),
                            ZXNumberOf(ARow.ZXOpenKey()->ZXUserID()), ARow.KirokuDate()->Date(),
                            ARow.KirokuID()->Number());
}

// The result is null when the master does not hold the item, so callers test it before use.
const TZBCKKomoku* TfrmCareKirokuKomokuView::ItemOfKomokuRow(const TZBDispCKKomoku& ARow) const
{
    return FKomokuMaster->GetCKKomoku(ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoProjectID()), ZXNumberOf(ARow.CKKomokuID()));
}

bool TfrmCareKirokuKomokuView::KomokuRowShown(const TZBDispCKKomoku& ARow) const
{
    const TZXTantoRange* range = SelectedRange();
    const TZBCareKiroku* record = RecordOfKomokuRow(ARow);
    carerecords::TKomokuRowFilter filter;
    filter.PerResidentView = tbtnRiyosyaList->isChecked();
    filter.SubjectID = ZXNumberOf(ARow.SubjectID());
    filter.Hidden = ARow.V_IsNotDisp()->Value();
    filter.HasRange = range != nullptr;
    // The null test comes first, so the range's ids are not read when no range is selected.
    filter.OfRange = range != nullptr &&
                     ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoGroupID()) == ZXNumberOf(range->UnyoGroupID()) &&
                     ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoProjectID()) == ZXNumberOf(range->UnyoProjectID());
    filter.ResidentSelected = FSelRiyosya != nullptr;
    filter.OpenedForOne = ParamFlag() == 1;
    filter.OnlyRecorded = chkKirokuZumiOnly->isChecked();
    filter.HasRecord = record != nullptr;
    // A note alone counts as content: a record with a null value and the note "rest" qualifies,
    // while one with a null value and an empty note does not.
    filter.RecordHasContent = record != nullptr && (!record->IsValueNull() || !record->Tokki()->Text().isEmpty());
    return carerecords::komokuRowShown(filter);
}

// Derives the categories from items that are already loaded. They are copied into FBunrui's own
// list, so work on the categories leaves FKomokuMaster unchanged.
void TfrmCareKirokuKomokuView::BuildBunrui()
{
    FBunrui->ZXOpenKey()->Assign(FKomokuMaster->ZXOpenKey());
    FBunrui->CIsAllUnyoProject()->SetValue(true);
    TZXList& items = *FBunrui->CKKomokuList();
    items.Clear();
    for (int index = 0; index < FKomokuMaster->CKKomokuList()->Count(); ++index)
        zx::zx_cast<TZBCKKomoku>(items.ZXAdd())->Assign(FKomokuMaster->CKKomoku(index));
    // The flag and the copied items are the input of LoadFromDB here, so both must be in place
    // before the call.
    FBunrui->CIsNotDBLoad()->SetValue(true);
    FBunrui->LoadFromDB();
}

QString TfrmCareKirokuKomokuView::BunruiName(int ACKBunruiID) const
{
    const TZBCKBunrui* bunrui = FBunrui->GetCKBunrui(ACKBunruiID);
    // Ids of 0 or below give the fallback text even if an entry for them exists, and so does a
    // positive id that has no entry.
    return bunrui != nullptr && ACKBunruiID > 0 ? bunrui->CKBunruiName()->Text() : QStringLiteral("（未設定）");
}

// A choice-list value's entry when it shows a picture, else none.
const TZXHanyoKomokuListNaiyo* TfrmCareKirokuKomokuView::PictureEntry(const TZBCKKomoku& AItem,
                                                                      const TZBCareKiroku& ARecord) const
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    bool chosen = false;
    // The value text of a choice holds the entry's number: " 3 " is trimmed and gives entry 3,
    // while empty text or "abc" clears chosen and gives no picture.
    const int entryID = ARecord.ValueText()->Text().trimmed().toInt(&chosen);
    if (general == nullptr || !general->IsListComponent() || !chosen)
        return nullptr;
    const TZXHanyoKomokuListNaiyo* entry = general->GetListNaiyo(entryID);
    if (entry == nullptr || !entry->ResourceUmu()->Value() || entry->ResourceID()->IsNull())
        return nullptr;
    return entry;
}

// The first three columns come from the row, its item and the standard values, so they are filled
// even without a record. The remaining columns need one and stay empty otherwise.
void TfrmCareKirokuKomokuView::KomokuCellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* row = zx::zx_cast<TZBDispCKKomoku>(AObject);
    if (row == nullptr)
        return;
    const TZBCKKomoku* item = ItemOfKomokuRow(*row);
    switch (ACol) {
    case kcBunrui:
        AText = BunruiName(ZXNumberOf(row->CKBunruiID()));
        return;
    case kcKomoku:
        AText = row->CKKomokuName()->Text();
        // The tally goes on a second line under the item name, and only when a resident is chosen
        // and the tally is not empty.
        if (FSelRiyosya != nullptr)
            if (const QString tally = TallyText(item, FSelRiyosya->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), false);
                !tally.isEmpty())
                AText += QLatin1Char('\n') + tally;
        return;
    case kcStandard:
        // The standard value goes through the same DispText and unit as a recorded value, so the
        // two can be compared side by side.
        if (item != nullptr && FSelRiyosya != nullptr)
            if (const TZVKaigoKihonJyoho* standard = FDefults->FindDefult(
                    FSelRiyosya->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), ZXNumberOf(item->CKKomokuID())))
                AText = item->DispText(standard, FUnits->Of(*item));
        return;
    default:
        break;
    }
    const TZBCareKiroku* record = RecordOfKomokuRow(*row);
    if (record == nullptr)
        return;
    static const struct {
        int col;
        TRecordField field;
    } fields[] = {{kcWarning, TRecordField::Warning}, {kcTime, TRecordField::Time},   {kcValue, TRecordField::Value},
                  {kcTokki, TRecordField::Tokki},     {kcState, TRecordField::State}, {kcKirokusya, TRecordField::Kirokusya}};
    for (const auto& each : fields)
        if (each.col == ACol)
            AText = RecordFieldText(each.field, *record, item);
    // A value shown with its picture is drawn, not written.
    if (ACol == kcValue && item != nullptr && PictureEntry(*item, *record) != nullptr)
        AText.clear();
}

// Draws the value, note and state columns, and also fits the row height to the value. The needed
// height is known only once the text has been wrapped to the current column width, which is why it
// is settled while painting.
void TfrmCareKirokuKomokuView::DrawKomokuCell(QPainter& APainter, int ACol, int ARow, const QRect& ARect,
                                              TObject* AObject)
{
    const auto* row = zx::zx_cast<TZBDispCKKomoku>(AObject);
    const TZBCareKiroku* record = row != nullptr ? RecordOfKomokuRow(*row) : nullptr;
    if (record == nullptr)
        return;
    if (ACol == kcState) {
        carerecords::drawStateMarks(APainter, ARect, *record, *FStates);
        return;
    }
    if (ACol == kcTokki) {
        carerecords::drawNote(APainter, ARect, record->Tokki()->Text(), record->CareKirokuImageList()->Count() > 0);
        return;
    }
    const TZBCKKomoku* item = ItemOfKomokuRow(*row);
    if (ACol != kcValue || item == nullptr)
        return;
    // The text is produced again from the record, because KomokuCellText empties the cell text of
    // a value that has a picture.
    const QString text = item->DispText(record, FUnits->Of(*item));
    const TZXHanyoKomokuListNaiyo* entry = PictureEntry(*item, *record);
    // ResourcePicture is a callable that may be unset. The pixmap is then null and the value is
    // drawn as text only.
    const QPixmap picture = entry != nullptr && Env.ResourcePicture ? Env.ResourcePicture(entry->ResourceID()->Number())
                                                                    : QPixmap();
    int needed = 0;
    if (!picture.isNull()) {
        APainter.drawPixmap(ARect.topLeft() + QPoint(3, 3), picture);
        // The text starts 8 pixels after the picture. With a cell from 0 to 99 and a picture 32
        // wide it starts at 40 and is 99 - 2 - 40 = 57 wide. The height of 10000 lets the wrapping
        // run freely so that the full height is measured, and max keeps the width positive in a
        // narrow column.
        const QRect textRect(ARect.left() + picture.width() + 8, ARect.top() + 5,
                             std::max(1, ARect.right() - 2 - (ARect.left() + picture.width() + 8)), 10000);
        const QRect used = APainter.boundingRect(textRect, kValueTextFlags | Qt::AlignLeft, text);
        APainter.drawText(textRect, kValueTextFlags | Qt::AlignLeft, text);
        needed = carerecords::valueRowHeight(used.height(), picture.height());
    } else {
        const bool numeric = ZXNumberOf(item->HanyoKomoku()->ComponentID()) == 2;
        const QRect textRect(ARect.left() + 2, ARect.top() + 2, std::max(1, ARect.width() - 4), 10000);
        const int flags = kValueTextFlags | (numeric ? Qt::AlignLeft : Qt::AlignHCenter);
        const QRect used = APainter.boundingRect(textRect, flags, text);
        APainter.drawText(textRect, flags, text);
        // Empty text is passed on as height 0, so the height of its bounding box does not count.
        needed = carerecords::valueRowHeight(text.isEmpty() ? 0 : used.height(), 0);
    }
    // Rows only grow.
    TZXStringDataGrid& grid = sdgCareKirokuList->Grid();
    // Setting a height causes another paint, so it must happen only on a real increase or painting
    // would never settle. A row of 20 that needs 46 becomes 46; a later need of 30 leaves it
    // there. Negative heights are not touched.
    if (grid.RowHeights(ARow) >= 0 && needed > grid.RowHeights(ARow))
        grid.SetRowHeights(ARow, needed);
}

// Makes the rows of a category look like one block: a coloured line above its start, and no line
// between cells that belong together.
void TfrmCareKirokuKomokuView::DrawKomokuBlock(TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                               int ACol, int ARow, const QRect& ARect, TObject* AObject,
                                               QStyle::State AState) const
{
    const auto* row = zx::zx_cast<TZBDispCKKomoku>(AObject);
    if (row == nullptr)
        return;
    const TZXList& rows = *FKomokuRows->DispCKKomokuList();
    const int index = rows.IndexOf(row);
    const auto* previous = index > 0 ? zx::zx_cast<TZBDispCKKomoku>(rows.Items(index - 1)) : nullptr;
    const int bunrui = ZXNumberOf(row->CKBunruiID());
    ACanvas.save();
    // rowAt counts from 0 and ARow from 1, hence the + 1: the first argument is true for the row
    // at the top of the visible area. The previous category is passed as 0 when there is no row
    // above, and the flag before it tells the two cases apart.
    if (carerecords::startsCategory(ARow == AGrid.rowAt(0) + 1, previous != nullptr,
                                    previous != nullptr ? ZXNumberOf(previous->CKBunruiID()) : 0, bunrui)) {
        ACanvas.setPen(kCategoryLineColour);
        ACanvas.drawLine(ARect.topLeft(), ARect.topRight());
    }
    if (ACol == kcBunrui || ACol == kcKomoku) {
        const auto* below = zx::zx_cast<TZBDispCKKomoku>(AMulti.GetRowObject(ARow + 1));
        // Category cells join on the category alone, item cells on the item as well. For rows
        // (3,10), (3,10), (3,11) as category and item, the first joins downward in both columns
        // and the second only in the category column. The last row has nothing below it and keeps
        // its bottom line.
        const bool joined = below != nullptr && ZXNumberOf(below->CKBunruiID()) == bunrui &&
                            (ACol == kcBunrui || ZXNumberOf(below->CKKomokuID()) == ZXNumberOf(row->CKKomokuID()));
        if (joined) {
            carerecords::paintOverBottomLine(AMulti, AGrid, ACanvas, ACol, ARow, ARect, AState);
        }
        ACanvas.setPen(AGrid.palette().color(QPalette::Mid));
        ACanvas.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
    }
    ACanvas.restore();
}

// Opens the editor that fits the clicked column. The editors report back through callbacks to
// KomokuRecordChanged, which does the saving; nothing is saved by the click itself.
void TfrmCareKirokuKomokuView::sdgCareKirokuListZXCellMouseDown(int ACol, int ARow)
{
    HidePopups();
    // The test relies on the column order: category, item and standard value come before kcWarning
    // and cannot be edited.
    if (ACol < kcWarning)
        return;
    auto* row = zx::zx_cast<TZBDispCKKomoku>(sdgCareKirokuList->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    const TZBCKKomoku* item = row != nullptr ? ItemOfKomokuRow(*row) : nullptr;
    if (row == nullptr || view == nullptr || item == nullptr || FSelRiyosya == nullptr)
        return;
    // An earlier click may have created a record that was never stored. It is dropped before the
    // lookup and before a new one is added, so abandoned clicks do not pile up in the view.
    carerecords::discardUnsavedKiroku(*view);
    TZBCareKiroku* record = RecordOfKomokuRow(*row);
    TZXStringDataGrid& grid = sdgCareKirokuList->Grid();
    // Model rows count from 0 and grid rows from 1, so ARow 1 is model row 0. The rectangle is
    // then moved to screen coordinates, where the editors are placed.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    if (ACol == kcWarning) {
        // A warning level can only be given to an existing record, so a click in this column does
        // not create one.
        if (record != nullptr && FWarningLevels->WarningLevelList()->Count() > 0)
            ShowWarningLevelFor(*record, cell, [this, row, record] { KomokuRecordChanged(*row, *record, kcWarning); });
        return;
    }
    if (record == nullptr) {
        record = &carerecords::newRecordOf(*view, *item, *FSelRiyosya->ZXOpenKey()->ZXRiyosyaID(),
                                           view->CKirokuDate()->Date(), QString());
        record->KirokusyaID()->Assign(&FCurKirokusyaID);
        record->CopyToEditMember();
        // User id and date are part of the key RecordOfKomokuRow searches by. The KirokuID is left
        // out because the record has none until it is saved.
        row->ZXOpenKey()->ZXUserID()->Assign(record->ZXOpenKey()->ZXUserID());
        row->KirokuDate()->Assign(record->KirokuDate());
    }
    FEditList->Clear();
    FEditList->AddRef(record);
    // The callbacks hold bare pointers to the row and the record, which stay valid until the next
    // load; that load closes the editors first. Note and state changes are both reported as
    // kcTokki, which KomokuRecordChanged treats as Other.
    const auto changed = [this, row, record, ACol](QWidget*) {
        KomokuRecordChanged(*row, *record, ACol == kcTokki || ACol == kcState ? kcTokki : ACol);
    };
    // The input form reports kcValue even when it was opened from the recorder column, so the
    // steps for a changed value are applied in both cases.
    const auto valueChanged = [this, row, record](QWidget*) { KomokuRecordChanged(*row, *record, kcValue); };
    FCellOpeners = CellOpenersFor(*sdgCareKirokuList, *record, cell, changed);
    // The local copy stays whole even if FCellOpeners is assigned again while one of its functions
    // is running.
    const TCellOpeners openers = FCellOpeners;
    switch (ACol) {
    case kcTime:
        openers.Time();
        return;
    case kcTokki:
        openers.Tokki();
        return;
    case kcState:
        openers.Trans();
        return;
    case kcValue:
    case kcKirokusya: {
        TZXInputLink link = InputLinkFor(*record, *item, cell, valueChanged);
        SetCellButtons(link, *sdgCareKirokuList, openers);
        // The third button shows the record's time, or "(なし)" while the time is null.
        link.Button3Caption = record->KirokuTime()->IsNull() ? QStringLiteral("(なし)") : record->KirokuTime()->Text();
        ShowInputOrRecorder(grid, link, ACol == kcKirokusya);
        return;
    }
    default:
        return;
    }
}

// Every editor of this view ends here: the change is applied and saved, then the row is brought in
// line with the record. Without an item or a view nothing is saved.
void TfrmCareKirokuKomokuView::KomokuRecordChanged(TZBDispCKKomoku& ARow, TZBCareKiroku& ARecord, int AColumn)
{
    const TZBCKKomoku* item = ItemOfKomokuRow(ARow);
    TZBCareKirokuView* view = View();
    if (item == nullptr || view == nullptr)
        return;
    carerecords::TCellChangeContext context;
    // Time, value and warning are told apart; every other column, such as the note or the
    // recorder, becomes Other.
    context.Column = AColumn == kcTime      ? carerecords::TCellColumn::Time
                     : AColumn == kcValue   ? carerecords::TCellColumn::Value
                     : AColumn == kcWarning ? carerecords::TCellColumn::Warning
                                            : carerecords::TCellColumn::Other;
    // A null pointer tells applyChangeAndSave that no fixed time is in force.
    context.FixedTime = FIsTimeFixed ? &FFixedTime : nullptr;
    context.UnyoProjectID = ZXNumberOf(view->CUnyoProjectID());
    context.CurKirokusyaID = &FCurKirokusyaID;
    context.Rules = FValueStates.get();
    context.Relations = FRelations.get();
    context.Targets = TZBTransTargets::FromHost();
    context.Warnings = FWarningManage.get();
    carerecords::applyChangeAndSave(ARecord, *item, context);
    // A record stored for the first time: the row shows it from now on.
    if (!ARecord.KirokuID()->IsNull()) {
        ARow.KirokuID()->Assign(ARecord.KirokuID());
        ARow.KirokuTime()->Assign(ARecord.KirokuTime());
    }
    // Only this row is redrawn. A full load would query again and replace the very objects that
    // the callbacks of an open editor still point to.
    sdgCareKirokuList->RefreshRow(&ARow);
}

// Fills in standard values for the chosen resident, row by row in list order. Given a row with a
// value, one with an empty record and one without a record, the first is skipped, the second has
// its record filled and the third gets a new record.
void TfrmCareKirokuKomokuView::ApplyResidentStandardValues(const carerecords::TStandardValueOptions& AOptions)
{
    TZBCareKirokuView* view = View();
    if (view == nullptr || FSelRiyosya == nullptr)
        return;
    const TZXRiyosyaID& resident = *FSelRiyosya->ZXOpenKey()->ZXRiyosyaID();
    TZXList& rows = *FKomokuRows->DispCKKomokuList();
    for (int index = 0; index < rows.Count(); ++index) {
        auto* row = zx::zx_cast<TZBDispCKKomoku>(rows.Items(index));
        const TZBCKKomoku* item = row != nullptr ? ItemOfKomokuRow(*row) : nullptr;
        // Only the rows the person sees are given values.
        if (item == nullptr || !KomokuRowShown(*row))
            continue;
        const TZVKaigoKihonJyoho* standard = FDefults->FindDefult(resident.RiyosyaID(), ZXNumberOf(item->CKKomokuID()));
        // An item without a standard value for this resident, or with a null one, is skipped
        // before a record is created, so no empty records arise from it.
        if (standard == nullptr || standard->IsValueNull())
            continue;
        TZBCareKiroku* record = RecordOfKomokuRow(*row);
        if (record != nullptr && !record->IsValueNull())
            continue; // a value already set is never overwritten
        if (record == nullptr) {
            record = &carerecords::newRecordOf(*view, *item, resident, view->CKirokuDate()->Date(), QString());
            // The row takes over the new record's keys so that RecordOfKomokuRow can find it once
            // the id is set below.
            row->ZXOpenKey()->ZXUnyoGroupID()->Assign(record->ZXOpenKey()->ZXUnyoGroupID());
            row->ZXOpenKey()->ZXUnyoProjectID()->Assign(record->ZXOpenKey()->ZXUnyoProjectID());
            row->ZXOpenKey()->ZXUserID()->Assign(record->ZXOpenKey()->ZXUserID());
            row->KirokuDate()->Assign(record->KirokuDate());
        }
        // A closed day or time ends the command; the values set before it stay.
        if (!carerecords::mayWriteAt(*record, AOptions.Time, AOptions.IsClosed))
            break;
        // The id and time reach the row only on success. After a failure a row that had no record
        // still counts as having none.
        if (carerecords::setStandardValue(*record, *standard, AOptions)) {
            row->KirokuID()->Assign(record->KirokuID());
            row->KirokuTime()->Assign(record->KirokuTime());
        }
    }
    // The refresh follows the loop so that it also runs after an early end and shows the values
    // already set. RefreshCol counts from the first column that is not fixed: with three fixed
    // columns, column 5 is passed as 2.
    for (const int col : {kcValue, kcTime, kcKirokusya})
        sdgCareKirokuList->RefreshCol(col - sdgCareKirokuList->ZXFixedCols);
}
