// The side panel's item pages of the standard view: the item list, and the schedule page
// whose entries (a time and an item each) choose the item to record, a new record taking
// the entry's time.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/ScheduleRows.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXUserRange.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds two tabs that both set the item to record, FSelKomoku, and then reload the grid of the
// standard view. LoadScheduleList fills the schedule box from FStdSchedules, FillScheduleEntries
// lists the entries of the chosen schedule, and sdgScheduleListClick takes over the selected one.
// The lines and FSelScheduleEntry point straight into FStdSchedules, so both must be cleared
// before the schedules are read again. ScheduleTime hands the selected entry's time to a new
// record.
QWidget* TfrmCareKirokuKomokuView::BuildItemPages()
{
    pctrlKirokuKomoku = new QTabWidget(pnlSideContena);
    pctrlKirokuKomoku->setObjectName(QStringLiteral("pctrlKirokuKomoku"));
    auto* itemPage = new QWidget(pctrlKirokuKomoku);
    itemPage->setObjectName(QStringLiteral("tsKirokuKomoku"));
    auto* itemLayout = new QVBoxLayout(itemPage);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    // The item list must already exist when this runs; it is moved onto the page here, whereas the
    // schedule list is created below.
    sdgCKKomokuList->setParent(itemPage);
    itemLayout->addWidget(sdgCKKomokuList);
    pctrlKirokuKomoku->addTab(itemPage, QStringLiteral("記録項目別"));

    auto* schedulePage = new QWidget(pctrlKirokuKomoku);
    schedulePage->setObjectName(QStringLiteral("tsSchedule"));
    auto* scheduleLayout = new QVBoxLayout(schedulePage);
    scheduleLayout->setContentsMargins(0, 0, 0, 0);
    scheduleLayout->addWidget(new QLabel(QStringLiteral("ｽｹｼﾞｭｰﾙ"), schedulePage));
    cboSchedule = new QComboBox(schedulePage);
    cboSchedule->setObjectName(QStringLiteral("cboSchedule"));
    scheduleLayout->addWidget(cboSchedule);
    sdgScheduleList = carerecords::newSideList(schedulePage, {{QStringLiteral("時間"), 45}, {QStringLiteral("記録項目"), 120}});
    sdgScheduleList->setObjectName(QStringLiteral("sdgScheduleList"));
    scheduleLayout->addWidget(sdgScheduleList, 1);
    pctrlKirokuKomoku->addTab(schedulePage, QStringLiteral("ｽｹｼﾞｭｰﾙ別"));

    // The signals are connected after both tabs are added. QTabWidget emits currentChanged when
    // its first page goes in, which would otherwise run sdgCKKomokuListClick in the middle of the
    // build.
    connect(cboSchedule, &QComboBox::activated, this, [this] { cboScheduleZXChange(); });
    connect(sdgScheduleList, &QTreeWidget::itemSelectionChanged, this, [this] { sdgScheduleListClick(); });
    // The page shown decides the item: the one chosen on it again.
    connect(pctrlKirokuKomoku, &QTabWidget::currentChanged, this, [this] {
        if (IsSchedulePage())
            sdgScheduleListClick();
        else
            sdgCKKomokuListClick();
    });
    return pctrlKirokuKomoku;
}

bool TfrmCareKirokuKomokuView::IsSchedulePage() const
{
    // The schedule page is known by its position as the second tab, so adding or moving tabs in
    // BuildItemPages means changing this index. Before the tabs are built the answer is false.
    return pctrlKirokuKomoku != nullptr && pctrlKirokuKomoku->currentIndex() == 1;
}

// Refills the schedule box for the selected range and tries to keep the schedule chosen before,
// matched by its ID. Without a range the box and the list are left empty.
void TfrmCareKirokuKomokuView::LoadScheduleList(bool ARead)
{
    const TZXTantoRange* range = SelectedRange();
    const int chosen = cboSchedule->currentIndex() >= 0 ? cboSchedule->currentData().toInt() : -1;
    // The list's entries belong to the schedules about to be read again.
    {
        const QSignalBlocker blocker(sdgScheduleList);
        sdgScheduleList->clear();
    }
    // This pointer leads into the schedules as well, so it is dropped before a read can replace
    // them.
    FSelScheduleEntry = nullptr;
    const QSignalBlocker blocker(cboSchedule);
    cboSchedule->clear();
    if (range == nullptr)
        return;
    if (!ARead) {
        FStdSchedules->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        FStdSchedules->CUnyoProjectID()->Assign(range->UnyoProjectID());
        FStdSchedules->LoadFromDB();
    }
    for (int index = 0; index < FStdSchedules->CKScheduleList()->Count(); ++index) {
        const TZBCKSchedule* schedule = FStdSchedules->CKSchedule(index);
        if (ZXNumberOf(schedule->ZXOpenKey()->ZXUnyoProjectID()) == ZXNumberOf(range->UnyoProjectID()))
            cboSchedule->addItem(schedule->ScheduleName()->Text(), ZXNumberOf(schedule->ScheduleID()));
    }
    const int again = cboSchedule->findData(chosen);
    cboSchedule->setCurrentIndex(again >= 0 ? again : cboSchedule->count() > 0 ? 0 : -1);
    // Filling leaves no entry selected, so ScheduleTime gives an empty text until a line is
    // chosen.
    FillScheduleEntries();
}

void TfrmCareKirokuKomokuView::cboScheduleZXChange()
{
    FillScheduleEntries();
    if (IsSchedulePage())
        sdgScheduleListClick();
}

// Lists the entries of the schedule chosen in the box. Signals are blocked so that clearing and
// adding lines does not run sdgScheduleListClick halfway through.
void TfrmCareKirokuKomokuView::FillScheduleEntries()
{
    const QSignalBlocker blocker(sdgScheduleList);
    sdgScheduleList->clear();
    FSelScheduleEntry = nullptr;
    const TZXTantoRange* range = SelectedRange();
    const TZBCKSchedule* schedule =
        range == nullptr || cboSchedule->currentIndex() < 0
            ? nullptr
            : FindScheduleByKey(*FStdSchedules, ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()),
                                cboSchedule->currentData().toInt());
    // A schedule is found just when there is a range, so the loop can read the range without
    // checking it again.
    for (int index = 0; schedule != nullptr && index < schedule->CKScheduleKirokuList()->Count(); ++index) {
        TZBCKScheduleKiroku* entry = schedule->CKScheduleKiroku(index);
        const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(ZXNumberOf(range->UnyoProjectID()), ZXNumberOf(entry->CKKomokuID()));
        carerecords::TScheduleEntryItem listed;
        listed.Found = item != nullptr;
        listed.SubjectID = item != nullptr ? ZXNumberOf(item->SubjectID()) : 0;
        listed.Hidden = item != nullptr && item->V_IsNotDisp()->Value();
        // The rule for listing an entry is shared code, asked here for the standard use; the
        // room-group grid asks roomGroupRowShown instead.
        if (!carerecords::scheduleEntryListed(listed, carerecords::TScheduleUse::Standard))
            continue;
        const QString name = item != nullptr ? item->CKKomokuName()->Text() : QString();
        auto* line = new QTreeWidgetItem(sdgScheduleList, {EntryTime(*entry), name});
        // The line carries the entry as a void pointer under the time column. sdgScheduleListClick
        // must read the same column and role and cast back to exactly this type; the line does not
        // own the entry.
        line->setData(slTime, Qt::UserRole, QVariant::fromValue<void*>(entry));
    }
}

// Makes the selected line the current entry and its item the one to record. It runs on a change of
// selection and also when the schedule tab comes to the front, so a line chosen earlier takes
// effect again.
void TfrmCareKirokuKomokuView::sdgScheduleListClick()
{
    const QTreeWidgetItem* line = sdgScheduleList->currentItem();
    if (!IsSchedulePage() || line == nullptr)
        return;
    // Set before the grid is loaded below, so that ScheduleTime already answers for the new entry.
    FSelScheduleEntry = static_cast<TZBCKScheduleKiroku*>(line->data(slTime, Qt::UserRole).value<void*>());
    const TZXTantoRange* range = SelectedRange();
    // An entry whose item is gone keeps the item chosen before; the grid is loaded again either way.
    if (TZBCKKomoku* item = range != nullptr ? FKomokuMaster->GetCKKomoku(ZXNumberOf(range->UnyoProjectID()),
                                                                          ZXNumberOf(FSelScheduleEntry->CKKomokuID()))
                                             : nullptr) {
        FSelKomoku = item;
        lblKirokuTaisyoName->setText(item->CKKomokuName()->Text());
    }
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

// Gives the time for a new record as digits, 09:30 as 0930. The page is checked too, because
// FSelScheduleEntry keeps its value when the user goes back to the item tab, where no schedule
// time applies.
QString TfrmCareKirokuKomokuView::ScheduleTime() const
{
    if (!IsSchedulePage() || FSelScheduleEntry == nullptr)
        return QString();
    return EntryTime(*FSelScheduleEntry).remove(QLatin1Char(':'));
}
