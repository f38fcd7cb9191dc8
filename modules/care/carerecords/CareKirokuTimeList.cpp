// The real-time view of the care-record main screen: the residents and the items of the
// chosen record set against the day's hours and the exact times recorded, the record
// sets it is chosen from and the command that adds a time column.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/carerecords/TimeListColumns.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/reports/CareListRecords.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXUserRange.h"
#include "platform/rtl/DateTime.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFixedCols = 4;
// The current-time column's background and the line between residents.
const QColor kCurrentTimeColour(0xFF, 0xE3, 0xF0);
const QColor kResidentLineColour(0x00, 0xCC, 0x66);

int valueOf(const TZXNumber* AValue)
{
    return AValue == nullptr || AValue->IsNull() ? 0 : AValue->Number();
}

carerecords::RangeProject rangeProjectOf(const TZXTantoRange* ARange)
{
    if (ARange == nullptr)
        return {};
    return {true, valueOf(ARange->UnyoGroupID()), valueOf(ARange->UnyoProjectID())};
}

} // namespace

void TfrmCareKirokuKomokuView::BuildTimeList()
{
    sdgCareKirokuTimeList = new TZXMultiGrid(pnlGrids);
    sdgCareKirokuTimeList->setObjectName(QStringLiteral("sdgCareKirokuTimeList"));
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols);
    sdgCareKirokuTimeList->ZXFixedCols = kFixedCols;
    sdgCareKirokuTimeList->ZXAutoNumber = false;
    sdgCareKirokuTimeList->ZXNotEditFormClickHide = true;
    sdgCareKirokuTimeList->SetZXMultiButtons(TZXMultiButtons{});
    sdgCareKirokuTimeList->LinkList(FTimeRows->CKTaisyosyaKomokuList());
    pnlGrids->addWidget(sdgCareKirokuTimeList);

    btnNewTime = new QPushButton(QStringLiteral("時間列を追加"), shpFixed3);
    btnNewTime->setObjectName(QStringLiteral("btnNewTime"));
    btnNewTime->hide();
    static_cast<QHBoxLayout*>(shpFixed3->layout())->addWidget(btnNewTime);
    popMenuTime = new QMenu(this);
    popMenuTime->setObjectName(QStringLiteral("popMenuTime"));

    sdgCareKirokuTimeList->OnLoadClassBefore = [this](TZXMultiGrid&) { LoadTimeListBefore(); };
    sdgCareKirokuTimeList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        switch (ACol) {
        case 0:
            ASet.Title = IsRoomManagement() ? QStringLiteral("居室") : QStringLiteral("No.");
            ASet.Width = 35;
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
            return;
        case 1:
            ASet.Title = QStringLiteral("利用者名");
            ASet.Width = 75;
            return;
        case 2:
            ASet.Title = QStringLiteral("区分");
            ASet.Width = 0;
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
            return;
        case 3:
            ASet.Title = QStringLiteral("項目");
            ASet.Width = 80;
            return;
        default:
            break;
        }
        const int index = ACol - kFixedCols;
        const TZBDipTime* column = FDipTimes->Column(index);
        if (column == nullptr)
            return;
        ASet.Title = carerecords::hourTitle(*FDipTimes, index, 0) + QLatin1Char('\n') + carerecords::minuteTitle(*column);
        ASet.Width = 64;
        ASet.Align = alCenter;
        ASet.TitleAlign = alCenter;
        // The record is drawn over an empty cell: its value, marks and badges.
        ASet.ColKind = ckCustom;
    };
    sdgCareKirokuTimeList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
        if (row == nullptr) {
            AVisible = false;
            return;
        }
        const TZXTantoRange* range = SelectedRange();
        carerecords::TimeRowFilter filter;
        filter.SelRoomGroupID = GetSelRoomGroupID();
        filter.RowRoomGroupID = valueOf(row->RoomGroupID());
        filter.HasRange = range != nullptr;
        if (range != nullptr) {
            const TZBCKKomoku* item =
                FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()), valueOf(row->CKKomoku()->CKKomokuID()));
            filter.ItemFound = item != nullptr;
            filter.ItemSubjectID = item != nullptr ? valueOf(item->SubjectID()) : 0;
            filter.ItemHidden = item != nullptr && item->V_IsNotDisp()->Value();
            filter.RangeGroupID = valueOf(range->UnyoGroupID());
            filter.RangeProjectID = valueOf(range->UnyoProjectID());
            filter.RowsGroupID = valueOf(FTimeRows->CUnyoGroupID());
            filter.RowsProjectID = valueOf(FTimeRows->CUnyoProjectID());
        }
        AVisible = carerecords::timeRowShown(filter);
    };
    sdgCareKirokuTimeList->OnZXSetInitialSelClass = [this](TObject*& AObject) {
        if (!FInitRiyosyaID.isEmpty())
            if (TZBCKTaisyosyaKomoku* first = FTimeRows->FindRiyosya(FInitRiyosyaID))
                AObject = first;
    };
    sdgCareKirokuTimeList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                bool&) { TimeListCellText(ACol, AObject, AText); };
    sdgCareKirokuTimeList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                   int ACol, int ARow, const QRect& ARect, TObject* AObject) {
        ACanvas.setFont(AGrid.font());
        ACanvas.setPen(AGrid.palette().color(QPalette::Text));
        DrawTimeListCell(ACanvas, ACol, ARow, ARect, AObject);
    };
    // A resident's rows read as one block: a line above the resident's first row.
    sdgCareKirokuTimeList->OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int, int,
                                                  const QRect& ARect, TObject* AObject) {
        const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
        if (row == nullptr || row->DispNO()->IsNull())
            return;
        ACanvas.save();
        ACanvas.setPen(kResidentLineColour);
        ACanvas.drawLine(ARect.topLeft(), ARect.topRight());
        ACanvas.restore();
    };
    sdgCareKirokuTimeList->OnZXFixedCellMouseDown = [this](Qt::MouseButton, int, int ARow) {
        if (ARow <= 0)
            btnNewTimeClick();
    };
    connect(sdgCareKirokuPTNList, &QListWidget::itemSelectionChanged, this, [this] { sdgCareKirokuPTNListClick(); });
    connect(btnNewTime, &QPushButton::clicked, this, [this] { btnNewTimeClick(); });
}

void TfrmCareKirokuKomokuView::LoadPatterns()
{
    const TZXTantoRange* range = SelectedRange();
    const int selected = FSelPattern != nullptr ? valueOf(FSelPattern->PTNID()) : 0;
    FSelPattern = nullptr;
    const QSignalBlocker blocker(sdgCareKirokuPTNList);
    sdgCareKirokuPTNList->clear();
    if (range == nullptr)
        return;
    FPatterns->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FPatterns->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    FPatterns->CRoleID()->Assign(FKomokuMaster->CRoleID());
    FPatterns->LoadFromDB();
    const carerecords::RangeProject project = rangeProjectOf(range);
    for (int index = 0; index < FPatterns->CareKirokuPTNList()->Count(); ++index) {
        TZBCareKirokuPTN* pattern = FPatterns->CareKirokuPTN(index);
        if (!carerecords::patternListed(*pattern, *FKomokuMaster, project))
            continue;
        auto* entry = new QListWidgetItem(pattern->PTNName()->Text(), sdgCareKirokuPTNList);
        entry->setData(Qt::UserRole, QVariant::fromValue<void*>(pattern));
        if (valueOf(pattern->PTNID()) == selected) {
            sdgCareKirokuPTNList->setCurrentItem(entry);
            FSelPattern = pattern;
        }
    }
}

void TfrmCareKirokuKomokuView::sdgCareKirokuPTNListClick()
{
    const QListWidgetItem* entry = sdgCareKirokuPTNList->currentItem();
    if (entry == nullptr)
        return;
    FSelPattern = static_cast<TZBCareKirokuPTN*>(entry->data(Qt::UserRole).value<void*>());
    lblKirokuTaisyoName->setText(FSelPattern->PTNName()->Text());
    sdgCareKirokuTimeList->ZXLoadFromClass();
    const rtl::TDateTime reference = FDipTimes->KijunDateTime()->GetDateTime();
    for (int index = 0; index < FDipTimes->DipTimeList()->Count(); ++index) {
        const TZBDipTime* column = FDipTimes->Column(index);
        if (column->DateTimeRange()->From()->GetDateTime() <= reference &&
            reference <= column->DateTimeRange()->To()->GetDateTime() + 1.0 / 1440.0) {
            SelectTimeColumn(column);
            break;
        }
    }
}

void TfrmCareKirokuKomokuView::SelectTimeColumn(const TZBDipTime* AColumn)
{
    const int index = FDipTimes->DipTimeList()->IndexOf(AColumn);
    if (index < 0)
        return;
    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    const QModelIndex current = grid.currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (grid.model()->rowCount() > 0)
        grid.setCurrentIndex(grid.model()->index(row, kFixedCols + index));
    else
        grid.selectColumn(kFixedCols + index);
    grid.scrollTo(grid.model()->index(row, kFixedCols + index));
}

void TfrmCareKirokuKomokuView::LoadTimeListBefore()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (FSettingUp || view == nullptr || !btnRealTime->isChecked())
        return;
    const TZXTantoRange* range = SelectedRange();
    const TZXUnyoProject* project = SelectedProject();
    if (range == nullptr || project == nullptr || FSelPattern == nullptr) {
        view->CareKirokuList()->Clear();
        FTimeRows->CKTaisyosyaKomokuList()->Clear();
        FDipTimes->DipTimeList()->Clear();
        sdgCareKirokuTimeList->SetZXColCount(kFixedCols);
        return;
    }
    const rtl::TDateTime date = std::floor(rtl::fromQDate(dtpKirokuDate->date()));
    FTimeRows->CKijunDate()->SetDate(date);
    FTimeRows->CUnyoGroupID()->Assign(range->UnyoGroupID());
    FTimeRows->CUnyoProjectID()->Assign(range->UnyoProjectID());
    FTimeRows->CUnyoTypeID()->Assign(project->UnyoTypeID());
    const int roomGroup = GetSelRoomGroupID();
    FTimeRows->CRoomGroupList()->SetStrings(roomGroup != 0 ? QStringList{QString::number(roomGroup)}
                                                          : range->RoomGroupIDS()->Strings());
    FTimeRows->BuildRows(true, *FSelPattern->CKPTNKomokuList());
    FTimeRows->SortRows(FSortKind);

    QStringList items;
    for (int index = 0; index < FSelPattern->CKPTNKomokuList()->Count(); ++index)
        items << FSelPattern->CKPTNKomoku(index)->CKKomokuID()->GetNumberText();
    QStringList residents;
    for (int index = 0; index < FTimeRows->RiyoRirekiList()->Count(); ++index)
        residents << QLatin1Char('\'') + FTimeRows->Line(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() +
                         QLatin1Char('\'');
    view->ClearCondition();
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(date);
    view->CCKKomokuIDList()->SetStrings(items);
    view->CKirokuDateTimeRange()->From()->SetDateTime(date);
    view->CKirokuDateTimeRange()->To()->SetDateTime(date + rtl::encodeTime(23, 59, 0));
    view->CRiyosyaIDS()->SetText(residents.join(QLatin1Char(',')));
    if (residents.isEmpty())
        view->CareKirokuList()->Clear();
    else
        view->LoadFromDB();

    // Records without a time are shown in their hour's plain column only.
    QStringList times;
    for (int index = 0; index < view->CareKirokuList()->Count(); ++index) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(view->CareKirokuList()->Items(index));
        if (record == nullptr || record->KirokuTime()->IsNull())
            continue;
        const QString text = rtl::formatDateTime(u"yyyy\"/\"mm\"/\"dd\" \"hh\":\"nn", record->GetKirokuDateTime());
        if (!times.contains(text))
            times << text;
    }
    times.sort();
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    rtl::decodeTime(rtl::now(), hour, minute, second, millisecond);
    FDipTimes->KijunDateTime()->SetDateTime(date + rtl::encodeTime(hour, minute, 0));
    FDipTimes->FrCnt()->SetNumber(-hour);
    FDipTimes->ToCnt()->SetNumber(23 - hour);
    FDipTimes->BuildColumnsWithTimes(times);
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols + FDipTimes->DipTimeList()->Count());
}

void TfrmCareKirokuKomokuView::TimeListCellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
    if (row == nullptr)
        return;
    const TZXTantoRange* range = SelectedRange();
    switch (ACol) {
    case 0:
        AText = IsRoomManagement() ? row->RoomName()->Text() : row->DispNO()->GetNumberText();
        return;
    case 1:
        if (!row->DispNO()->IsNull())
            AText = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        return;
    case 2:
        AText = row->RiyoKbnRyakuName()->Text();
        return;
    case 3:
        if (range != nullptr)
            if (const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()),
                                                                     valueOf(row->CKKomoku()->CKKomokuID())))
                AText = item->CKKomokuName()->Text();
        return;
    default:
        return;
    }
}

void TfrmCareKirokuKomokuView::DrawTimeListCell(QPainter& APainter, int ACol, int ARow, const QRect& ARect,
                                                TObject* AObject)
{
    const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
    const TZBDipTime* column = FDipTimes->Column(ACol - kFixedCols);
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    if (row == nullptr || column == nullptr || view == nullptr || range == nullptr)
        return;
    if (carerecords::isCurrentTimeColumn(*column, rtl::fromQDate(dtpKirokuDate->date()), rtl::today(),
                                         FDipTimes->KijunDateTime()->GetDateTime()))
        APainter.fillRect(ARect, kCurrentTimeColour);
    const QString resident = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int itemID = valueOf(row->CKKomoku()->CKKomokuID());
    const TZBCareKiroku* record =
        view->GetLatestKiroku(resident, itemID, column->DateTimeRange()->From()->GetDateTime(),
                              column->DateTimeRange()->To()->GetDateTime());
    const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()), itemID);
    if (record == nullptr || item == nullptr || record->KirokuID()->IsNull())
        return;
    const QString text = item->DispText(record, FUnits->Of(*item));
    const QRect textRect = ARect.adjusted(2, 2, -2, -2);
    int height = 0;
    if (!text.isEmpty()) {
        const QRect used = APainter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        APainter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        height = used.height() + 2;
    }
    carerecords::drawStateBadges(APainter, ARect, height, *record, *FStates);
    height += carerecords::stateBadgeHeight(record->StateList()->Count());
    // Rows only grow: a cell holding more than the row does makes it higher.
    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    if (height > grid.RowHeights(ARow) && grid.RowHeights(ARow) >= 0)
        grid.SetRowHeights(ARow, height);
}

void TfrmCareKirokuKomokuView::btnNewTimeClick()
{
    const QModelIndex current = sdgCareKirokuTimeList->Grid().currentIndex();
    const TZBDipTime* column = current.isValid() ? FDipTimes->Column(current.column() - kFixedCols) : nullptr;
    if (column == nullptr)
        return;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    rtl::decodeTime(column->DateTimeRange()->From()->GetDateTime(), hour, minute, second, millisecond);
    popMenuTime->clear();
    for (const carerecords::TimeMenuEntry& entry : carerecords::timeMenuEntries(hour)) {
        QAction* action = popMenuTime->addAction(entry.Caption);
        const int minutes = entry.Minutes;
        connect(action, &QAction::triggered, this, [this, minutes] { TimeMenuClick(minutes); });
    }
    popMenuTime->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmCareKirokuKomokuView::TimeMenuClick(int AMinutes)
{
    const QModelIndex current = sdgCareKirokuTimeList->Grid().currentIndex();
    const TZBDipTime* column = current.isValid() ? FDipTimes->Column(current.column() - kFixedCols) : nullptr;
    if (column == nullptr)
        return;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    rtl::decodeTime(column->DateTimeRange()->From()->GetDateTime(), hour, minute, second, millisecond);
    const carerecords::TimeMenuChoice choice =
        carerecords::chooseTimeColumn(*FDipTimes, rtl::fromQDate(dtpKirokuDate->date()), hour, AMinutes);
    if (choice.Column == nullptr)
        return;
    // The rows and records stay; the columns and their titles follow the time list.
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols + FDipTimes->DipTimeList()->Count());
    const bool settingUp = FSettingUp;
    FSettingUp = true;
    sdgCareKirokuTimeList->ZXLoadFromClass();
    FSettingUp = settingUp;
    SelectTimeColumn(choice.Column);
}
