/*
 * Runs a screen that shows one resident's care records either as a time grid with a chart or as a
 * searchable list. Open and Activate put dates and resident in place, then reach LoadRange, which
 * loads the range's classifications, roles and stored choices, has cboRoleListChange load the
 * items, and ends in RefreshGraph. RefreshGraph redraws the item list, grid and chart from
 * FMaster, FRecords and FChoices, and the reports print from the same record views. FLoading holds
 * back handlers while the code itself sets controls, and FSkipActivation holds back one reload
 * when the window becomes active again.
 */
#include "modules/care/carerecords/RecordHistoryForm.h"

#include "modules/care/carerecords/GraphDateEdit.h"
#include "modules/care/carerecords/GraphGridRules.h"
#include "modules/care/carerecords/GraphPeriod.h"
#include "modules/care/carerecords/GraphRecordList.h"
#include "modules/care/carerecords/GraphSearchPanel.h"
#include "modules/care/carerecords/GraphSeries.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/RoleCombo.h"
#include "modules/care/common/GeneralRecList.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/CareKirokuHistoryList.h"

#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/addin/ControlColors.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/textgrid/ZXSelectionScreen.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include "platform/report/ChartRenderer.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QButtonGroup>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <map>

// The runtime of the module file this code is linked into (a test gives its own).
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The ID as decimal text is the form in which FChoices and the record search hold items; toInt()
// turns it back wherever FMaster is asked for the item.
QString idOf(const TZBCKKomoku& AItem)
{
    return QString::number(AItem.CKKomokuID()->Number());
}

// An item may have no HanyoKomoku, so the null test has to come first. Callers rely on a true
// result before they read the item's colour or hand its HanyoKomoku to the chart.
bool graphable(const TZBCKKomoku& AItem)
{
    return AItem.HanyoKomoku() != nullptr && carerecords::isGraphableComponent(AItem.HanyoKomoku()->ComponentID()->Number());
}

QDateEdit* dateEdit(QWidget* AParent)
{
    auto* edit = new QDateEdit(AParent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return edit;
}

// The loading window while a search or a report is prepared.
class WaitWindow {
public:
    // Tied to a scope, so the loading window goes away on each way out of the method that opened
    // it. Copying is deleted because a second object would call PWaitOff once more than PWaitOn.
    WaitWindow() { ZXR().PWaitOn(); }
    ~WaitWindow() { ZXR().PWaitOff(); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

} // namespace

bool TRecordHistoryView::SaveInOwnTransaction(TZXUserConfig& AConfig)
{
    // Has the signature of TSaveSettings, so it can be passed to the constructor as it stands.
    return zxrecords::RunInTransaction([&AConfig] { return AConfig.SaveToDB(); });
}

// Keeps a reference to AConfig, which therefore has to outlive the view. The data objects are
// created before the widgets because the resident selector is bound to an ID inside FRecords, and
// the signals are connected last so that filling the controls runs no handler.
TRecordHistoryView::TRecordHistoryView(TZXUserConfig& AConfig, TSaveSettings ASaveSettings, QWidget* AParent)
    : QWidget(AParent),
      FConfig(AConfig),
      FSaveSettings(std::move(ASaveSettings)),
      FMaster(std::make_unique<TZBCareKirokuM>()),
      FRecords(std::make_unique<TZBCareKirokuView>()),
      FRoles(std::make_unique<TZXUnyoRoleView>()),
      FBunrui(std::make_unique<TZBCareKirokuBunruiView>())
{
    setWindowTitle(QStringLiteral("利用者記録経過"));
    auto* top = new QHBoxLayout;
    cboRole = new QComboBox(this);
    cboRole->setObjectName(QStringLiteral("cboRole"));
    cboRole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(cboRole);
    pnlRoleList = new QWidget(this);
    auto* roleLayout = new QHBoxLayout(pnlRoleList);
    roleLayout->setContentsMargins(0, 0, 0, 0);
    cboRoleList = new QComboBox(pnlRoleList);
    cboRoleList->setObjectName(QStringLiteral("cboRoleList"));
    roleLayout->addWidget(cboRoleList);
    pnlRoleList->hide();
    top->addWidget(pnlRoleList);
    // The selector draws its name left of its button, in a place of its own.
    top->addWidget(new QLabel(QStringLiteral("利用者"), this));
    auto* residentHolder = new QWidget(this);
    residentHolder->setFixedSize(210, 36);
    selRiyosya = new TZXRiyosyaSel(residentHolder);
    selRiyosya->setObjectName(QStringLiteral("selRiyosya"));
    selRiyosya->move(residentHolder->width() - selRiyosya->width() - 4,
                     (residentHolder->height() - selRiyosya->height()) / 2);
    // The selector works on the very ID object the record search uses as its condition. A choice
    // made in it is therefore already in FRecords when the click handler compares it with
    // FRiyosyaID.
    selRiyosya->SetRiyosyaID(FRecords->CRiyosya());
    // The residents are picked in the selection screen of another module.
    selRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) {
        // The runtime is looked up at each call and not when the view is built.
        selectionScreenThrough(ZXModuleRuntime().Module())(ACall);
    };
    top->addWidget(residentHolder);
    top->addWidget(new QLabel(QStringLiteral("表示範囲"), this));
    cboGraphDay = new QComboBox(this);
    cboGraphDay->setObjectName(QStringLiteral("cboGraphDay"));
    // The first entry added to an empty combo becomes current and emits currentIndexChanged. The
    // handler is connected further down, so this filling does not store a period code for range
    // 0/0.
    for (const carerecords::GraphPeriodCode& code : carerecords::graphPeriodCodes())
        cboGraphDay->addItem(code.text, code.code);
    top->addWidget(cboGraphDay);
    top->addWidget(new QLabel(QStringLiteral("基準日"), this));
    dtpKijunDate = new TGraphDateEdit(this);
    dtpKijunDate->setObjectName(QStringLiteral("dtpKijunDate"));
    top->addWidget(dtpKijunDate);
    slmKijunMonthYear = dateEdit(this);
    slmKijunMonthYear->setObjectName(QStringLiteral("slmKijunMonthYear"));
    top->addWidget(slmKijunMonthYear);
    dtpFrom = new TGraphDateEdit(this);
    dtpFrom->setObjectName(QStringLiteral("dtpKijunDateFrom"));
    dtpTo = new TGraphDateEdit(this);
    dtpTo->setObjectName(QStringLiteral("dtpKijunDateTo"));
    top->addWidget(dtpFrom);
    top->addWidget(dtpTo);
    btnGraph = new QPushButton(QStringLiteral("記録値推移"), this);
    btnGraph->setObjectName(QStringLiteral("btnGraph"));
    btnSearch = new QPushButton(QStringLiteral("記録一覧"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    // A button group is exclusive by default, so checking one button releases the other. The rest
    // of the class can therefore read the current view from btnGraph->isChecked() alone.
    auto* viewButtons = new QButtonGroup(this);
    for (QPushButton* button : {btnGraph, btnSearch}) {
        button->setCheckable(true);
        viewButtons->addButton(button);
        top->addWidget(button);
    }
    // Has to be set before btnGraphClick(false) below, which reads this state to pick the first
    // page.
    btnGraph->setChecked(true);
    top->addStretch();
    spbDel = new QPushButton(QStringLiteral("表示項目をすべてクリア"), this);
    top->addWidget(spbDel);
    btnPreview2 = new QPushButton(QStringLiteral("帳票"), this);
    btnPreview2->setObjectName(QStringLiteral("btnPreview2"));
    top->addWidget(btnPreview2);
    popMenu = new QMenu(this);
    miRiyosyaKobetuKirokuKeika = popMenu->addAction(QStringLiteral("利用者記録経過"));
    miCaseKiroku = popMenu->addAction(QStringLiteral("ケース記録"));
    spbClose = new QPushButton(QStringLiteral("閉じる"), this);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    top->addWidget(spbClose);

    sdgGraphInfo = new QTableWidget(this);
    sdgGraphInfo->setObjectName(QStringLiteral("sdgGraphInfo"));
    sdgGraphInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgGraphInfo->setShowGrid(false);
    // A table does not take ownership of its delegate; the table given as parent is what deletes
    // it.
    sdgGraphInfo->setItemDelegate(new carerecords::GraphGridDelegate(-1, sdgGraphInfo));
    sdgGraphInfo->verticalHeader()->hide();
    sdgGraphInfo->setHorizontalHeader(new carerecords::GraphGridHeader(2, sdgGraphInfo));
    // The five columns and their headings follow the order of TItemColumn, whose values index the
    // cells in LoadItemList and decide what a double click does.
    sdgCKKomokuList = new QTableWidget(0, 5, this);
    sdgCKKomokuList->setObjectName(QStringLiteral("sdgCKKomokuList"));
    sdgCKKomokuList->setHorizontalHeaderLabels({QStringLiteral("記録分類"), QStringLiteral("記録項目"), QStringLiteral("色"),
                                                QStringLiteral("表示"), QStringLiteral("ｸﾞﾗﾌ")});
    sdgCKKomokuList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgCKKomokuList->setShowGrid(false);
    sdgCKKomokuList->setItemDelegate(new carerecords::GraphGridDelegate(-1, sdgCKKomokuList));
    sdgCKKomokuList->verticalHeader()->hide();
    sdgCKKomokuList->setColumnWidth(colBunrui, 65);
    sdgCKKomokuList->setColumnWidth(colName, 80);
    sdgCKKomokuList->setColumnWidth(colColor, 20);
    sdgCKKomokuList->setColumnWidth(colDisp, 35);
    sdgCKKomokuList->setColumnWidth(colGraph, 35);
    // The columns add up to 65 + 80 + 20 + 35 + 35 = 235, which leaves 25 pixels of the fixed
    // width beyond them. RefreshGraph subtracts this list's width, among other space, when it
    // sizes the chart.
    sdgCKKomokuList->setFixedWidth(260);

    auto* left = new QVBoxLayout;
    left->addWidget(sdgGraphInfo, 1);
    // Keeps the chart's place below the grid, because RefreshGraph deletes the chart widget and
    // adds a new one each time.
    FChartBox = new QVBoxLayout;
    left->addLayout(FChartBox, 1);
    pnlViews = new QStackedWidget(this);
    auto* trend = new QWidget(pnlViews);
    auto* body = new QHBoxLayout(trend);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(left, 1);
    body->addWidget(sdgCKKomokuList);
    // The order of the pages matters: btnGraphClick shows index 0 for the trend and index 1 for
    // the search panel.
    pnlViews->addWidget(trend);
    pnlSearch = new carerecords::GraphSearchPanel(pnlViews);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlViews->addWidget(pnlSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pnlViews, 1);
    pnlSearch->LoadStates();
    // Brings buttons and pages in line with the checked button. Passing false leaves out the
    // refresh, since no range or resident is known yet.
    btnGraphClick(false);

    connect(sdgCKKomokuList, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { sdgCKKomokuListDblClick(row, col); });
    connect(cboGraphDay, &QComboBox::currentIndexChanged, this, [this] { cboGraphDayChange(); });
    for (TGraphDateEdit* edit : {dtpKijunDate, dtpFrom, dtpTo})
        connect(edit, &TGraphDateEdit::dateChanged, this, [this] {
            // Open and Activate set all three dates in a row; without FLoading each of them would
            // query the records with a half-set period. In the list view the dates are read when a
            // search or report is started, so nothing is redrawn here.
            if (!FLoading && btnGraph->isChecked())
                RefreshGraph();
        });
    connect(spbDel, &QPushButton::clicked, this, [this] { spbDelClick(); });
    // Closes the window the view is shown in: itself, or the dialog around it.
    connect(spbClose, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(btnPreview2, &QPushButton::clicked, this, [this] { btnPreview2Click(); });
    connect(miRiyosyaKobetuKirokuKeika, &QAction::triggered, this, [this] { miRiyosyaKobetuKirokuKeikaClick(); });
    connect(miCaseKiroku, &QAction::triggered, this, [this] { miCaseKirokuClick(); });
    connect(btnGraph, &QPushButton::clicked, this, [this] { btnGraphClick(true); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnGraphClick(true); });
    connect(pnlSearch->spbRunCareKiroku, &QPushButton::clicked, this, [this] { spbRunCareKirokuClick(); });
    // The selector tells its change only on the framework's forms: its button's own
    // handler runs first, then this one sees whether a resident was chosen.
    connect(selRiyosya->Button(), &QToolButton::clicked, this, [this] {
        if (FRecords->CRiyosya()->RiyosyaID() != FRiyosyaID)
            selRiyosyaChange();
    });
    // The activated signal comes from a person's choice and not from setCurrentIndex or clear.
    // FormActivate and LoadRange can refill both combos without running these handlers, and call
    // them directly where they are needed.
    connect(cboRole, &QComboBox::activated, this, [this] { cboRoleChange(); });
    connect(cboRoleList, &QComboBox::activated, this, [this] { cboRoleListChange(); });
    // The month selector and the date edit hold one base date.
    connect(slmKijunMonthYear, &QDateEdit::dateChanged, this, [this](const QDate& ADate) {
        // Setting dtpKijunDate also runs its refresh handler, so a new month or year redraws the
        // trend without a handler of its own.
        if (ADate != dtpKijunDate->date())
            dtpKijunDate->setDate(ADate);
    });
    connect(dtpKijunDate, &TGraphDateEdit::dateChanged, this, [this](const QDate& ADate) {
        // Blocked so that the month selector follows the date silently and does not send the same
        // change back to dtpKijunDate.
        const QSignalBlocker blocker(slmKijunMonthYear);
        slmKijunMonthYear->setDate(ADate);
    });
}

TRecordHistoryView::~TRecordHistoryView() = default;

// The resident is set before LoadRange because LoadRange ends by querying the records of
// FRiyosyaID. All three dates start at the base date, so a free range first covers that single
// day. No range list is stored here, so a view shown by this call alone does not reload when its
// window becomes active.
void TRecordHistoryView::Open(int AUnyoGroupID, int AUnyoProjectID, const QString& ARiyosyaID, const QDate& ABaseDate)
{
    FLoading = true;
    dtpKijunDate->setDate(ABaseDate);
    dtpFrom->setDate(ABaseDate);
    dtpTo->setDate(ABaseDate);
    FLoading = false;
    SetResident(ARiyosyaID);
    LoadRange(AUnyoGroupID, AUnyoProjectID);
}

void TRecordHistoryView::Activate(const TZXList& ARanges, const TZXUnyoGroupCtrl* AGroups, const QStringList& AStrings,
                         int AFlag, const QDate& ABaseDate)
{
    // Only the addresses of the ranges and groups are kept, and FormActivate reads them again on
    // later activations. The strings are copied, because one of them is cleared after use.
    FRanges = &ARanges;
    FGroups = AGroups;
    FShowStrings = AStrings;
    FShowFlag = AFlag;
    const carerecords::GraphShowParams params = carerecords::readGraphShowParams(AStrings, AFlag);
    // Keeps the date handlers from refreshing while the former range and resident are still in
    // place; FormActivate below does the loading.
    FLoading = true;
    dtpKijunDate->setDate(ABaseDate);
    // A given period shows as a range; an unreadable end keeps the base date.
    dtpFrom->setDate(params.periodGiven && params.from.isValid() ? params.from : ABaseDate);
    dtpTo->setDate(params.periodGiven && params.to.isValid() ? params.to : ABaseDate);
    FLoading = false;
    // An opening is never skipped; the window's activation that this showing brings
    // has been run by it.
    FSkipActivation = false;
    FormActivate();
    FSkipActivation = true;
}

bool TRecordHistoryView::event(QEvent* AEvent)
{
    // A question or message the screen asks gives the activation back when it closes:
    // that is no return from elsewhere, and the screen stays as it is (a clearing of the
    // shown items, say, is not undone by the stored ones).
    if (AEvent->type() == QEvent::WindowDeactivate && QApplication::activeModalWidget() != nullptr)
        FSkipActivation = true;
    // FRanges stays null until Activate has run, and FormActivate reads it without a test of its
    // own.
    if (AEvent->type() == QEvent::WindowActivate && FRanges != nullptr)
        FormActivate();
    return QWidget::event(AEvent);
}

// Rebuilds the range combo and reloads the screen through cboRoleChange. The chosen range is the
// one named by the show strings while they apply, afterwards the one that was current, and failing
// both the first.
void TRecordHistoryView::FormActivate()
{
    // Back from the screen's own loading window or report: the screen stays as it was,
    // its period too.
    if (FSkipActivation) {
        FSkipActivation = false;
        return;
    }
    const carerecords::GraphShowParams params = carerecords::readGraphShowParams(FShowStrings, FShowFlag);
    {
        // Without the blocker, going back to the first entry would run cboGraphDayChange and store
        // that code as if the person had picked it. LoadRange sets the real period afterwards.
        const QSignalBlocker blocker(cboGraphDay);
        cboGraphDay->setCurrentIndex(0);
    }
    ShowBaseControls();
    // Has to be read before clear(), which drops the item data. The entry is recognised by its
    // address, so the choice survives as long as the list still holds the same object.
    const void* current = cboRole->currentData().value<void*>();
    cboRole->clear();
    int chosen = -1;
    for (int index = 0; index < FRanges->Count(); ++index) {
        auto* range = static_cast<TZXTantoRange*>(FRanges->Items(index));
        const bool wanted = params.apply ? range->UnyoGroupID()->Number() == params.unyoGroupID &&
                                               range->UnyoProjectID()->Number() == params.unyoProjectID
                                         : range == current;
        // The count is taken before the item is added and so is the index it will get. The test
        // for a negative value makes the first match win if several entries fit.
        if (chosen < 0 && wanted)
            chosen = cboRole->count();
        cboRole->addItem(carerecords::rangeText(FGroups, *range), QVariant::fromValue<void*>(range));
    }
    if (chosen < 0 && cboRole->count() > 0)
        chosen = 0;
    // With no ranges this sets -1; cboRoleChange then finds no entry and leaves the screen's data
    // alone.
    cboRole->setCurrentIndex(chosen);
    // Set before cboRoleChange because LoadRange uses it to force the free range and to hide the
    // role filter. The same goes for FWantedRoleID below.
    FPeriodGiven = params.periodGiven;
    if (params.apply) {
        // Passing the given ID through the same class brings it into the stored form, so it
        // compares properly with FRiyosyaID. The search rows are dropped only when the resident
        // really differs.
        TZXRiyosyaID given;
        given.SetRiyosyaID(params.riyosyaID);
        if (given.RiyosyaID() != FRiyosyaID) {
            SetResident(params.riyosyaID);
            pnlSearch->Clear();
        }
        FWantedRoleID = params.hasRole ? params.roleID : QString();
        // Applied once: later activations keep what the person chose since.
        FShowStrings[6].clear();
    }
    // Called directly because setCurrentIndex does not emit activated.
    cboRoleChange();
}

// Takes the ID from the loaded resident when there is one. For an empty ID, or when the load
// fails, the bare ID is set instead, so the former resident does not remain in the search
// conditions.
void TRecordHistoryView::SetResident(const QString& ARiyosyaID)
{
    // The resident's name heads the printed lists and shows in the selector.
    TZBRiyosyaA resident;
    resident.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(ARiyosyaID);
    if (!ARiyosyaID.isEmpty() && resident.LoadFromDB())
        FRecords->CRiyosya()->Assign(resident.ZXOpenKey()->ZXRiyosyaID());
    else
        FRecords->CRiyosya()->SetRiyosyaID(ARiyosyaID);
    // Kept as stored, so that the selector's unchanged ID compares equal.
    FRiyosyaID = FRecords->CRiyosya()->RiyosyaID();
    // Redraws the selector from the ID object it shares with FRecords, which was changed without
    // its knowledge.
    selRiyosya->ZXLoadFromClass();
}

void TRecordHistoryView::selRiyosyaChange()
{
    // Has to come before RefreshGraph, which writes FRiyosyaID back into the search conditions
    // when the two differ and would otherwise return to the former resident.
    FRiyosyaID = FRecords->CRiyosya()->RiyosyaID();
    // The rows found belong to the resident shown before.
    pnlSearch->Clear();
    if (btnGraph->isChecked())
        RefreshGraph();
}

// Serves both buttons, and the constructor with AByUser false. A click back to the trend has to
// refresh, because changes of resident, period or dates made in the list view did not redraw it.
void TRecordHistoryView::btnGraphClick(bool AByUser)
{
    const bool trend = btnGraph->isChecked();
    spbDel->setVisible(trend);
    pnlViews->setCurrentIndex(trend ? 0 : 1);
    if (!trend)
        return;
    LoadItemList();
    if (AByUser)
        RefreshGraph();
}

QStringList TRecordHistoryView::RoleItems() const
{
    // A chosen role is passed on as the items currently shown, which cboRoleListChange has already
    // passed through the role filter. Without a role, or with no current entry in the combo, the
    // list is empty.
    return cboRoleList->currentData().toString().isEmpty() ? QStringList() : FChoices.display();
}

// Collects the conditions as they stand on the controls now, shared by search and case report so
// that both read them alike. The period may be missing, so callers test it before use.
carerecords::GraphSearchScope TRecordHistoryView::SearchScope() const
{
    carerecords::GraphSearchScope scope;
    scope.period = carerecords::graphPeriod(cboGraphDay->currentData().toString(), dtpKijunDate->date(),
                                            dtpFrom->date(), dtpTo->date());
    scope.riyosyaID = FRecords->CRiyosya()->RiyosyaID();
    // Without an entry in cboRole, as after Open alone, the scope carries no range even though
    // FUnyoGroupID and FUnyoProjectID are set.
    if (cboRole->currentIndex() >= 0)
        scope.range = std::pair{FUnyoGroupID, FUnyoProjectID};
    scope.roleItems = RoleItems();
    return scope;
}

void TRecordHistoryView::spbRunCareKirokuClick()
{
    const WaitWindow wait;
    const carerecords::GraphSearchScope scope = SearchScope();
    // A range whose end lies before its start covers no day, as in the trend.
    if (scope.period)
        pnlSearch->Search(scope);
    else
        pnlSearch->Clear();
    // Set before the loading window closes at the end of this method, so that the activation it
    // gives back does not rebuild the screen.
    FSkipActivation = true;
}

void TRecordHistoryView::btnPreview2Click()
{
    // Each view offers its own report.
    miRiyosyaKobetuKirokuKeika->setVisible(btnGraph->isChecked());
    miCaseKiroku->setVisible(btnSearch->isChecked());
    // The popup returns at once; the chosen entry arrives through its triggered signal, connected
    // in the constructor.
    popMenu->popup(QCursor::pos() + QPoint(3, 3));
}

// Prints by the conditions on the controls at this moment, not by those of the last search.
// Nothing is marked or opened until printer, resident and period are known to be present.
void TRecordHistoryView::miCaseKirokuClick()
{
    if (FPrinter == nullptr)
        return;
    const carerecords::GraphSearchScope scope = SearchScope();
    // The list is one resident's: without one (or without a period) it prints nothing.
    if (scope.riyosyaID.isEmpty() || !scope.period)
        return;
    // Set after the early returns: a call that prints nothing must not leave the flag behind, or
    // the next real activation would be skipped.
    FSkipActivation = true;
    const WaitWindow wait;
    TZXGeneralRecListView& view = pnlSearch->View();
    // Has to precede the two parameter lines, which take the date range and the strings from the
    // view these conditions are written into.
    pnlSearch->ApplyConditions(scope);
    FPrinter->ParamList = {nullptr, view.CDateRange()};
    FPrinter->ParamStrings = carerecords::caseListParamStrings(view, RoleItems());
    FPrinter->RepPreview(&TfrmRepCareAndCaseKirokuList::staticMetaObject, &view);
}

void TRecordHistoryView::cboRoleChange()
{
    // An empty combo has no data and gives a null pointer here; the loaded range then stays as it
    // is.
    const auto* range = static_cast<const TZXTantoRange*>(cboRole->currentData().value<void*>());
    if (range == nullptr)
        return;
    LoadRange(static_cast<int>(range->UnyoGroupID()->Number()), static_cast<int>(range->UnyoProjectID()->Number()),
              range);
}

// This is also where the item master is loaded: LoadRange only sets its keys and relies on this
// call. Nothing is stored here, so the filtered choices reach the settings with the next double
// click.
void TRecordHistoryView::cboRoleListChange()
{
    // Only the role's items remain in the list and among the shown ones.
    const QString roleID = cboRoleList->currentData().toString();
    if (roleID.isEmpty())
        FMaster->CRoleID()->Clear();
    else
        FMaster->CRoleID()->SetNumber(roleID.toInt());
    // After a failed load the list is emptied, since it could otherwise still hold the items of
    // the former range or role.
    if (!FMaster->LoadFromDB())
        FMaster->CKKomokuList()->Clear();
    FChoices.applyRoleFilter([this, &roleID](const QString& id) {
        // Without a role the filter keeps each choice, even one the master no longer knows;
        // RefreshGraph drops those afterwards.
        return roleID.isEmpty() || FMaster->GetCKKomoku(FUnyoProjectID, id.toInt()) != nullptr;
    });
    // LoadRange calls this with FLoading set and refreshes once itself at its end.
    if (!FLoading)
        RefreshGraph();
}

// The order is fixed: keys before loads, the role and the stored choices before cboRoleListChange,
// which filters those choices, and the refresh last. Open passes no ARange, so the range then
// counts as having no roles.
void TRecordHistoryView::LoadRange(int AUnyoGroupID, int AUnyoProjectID, const TZXTantoRange* ARange)
{
    FUnyoGroupID = AUnyoGroupID;
    FUnyoProjectID = AUnyoProjectID;
    // Until it is reset below, setting the period combo neither writes the period back to the
    // settings nor draws a half-loaded range.
    FLoading = true;
    FMaster->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    FMaster->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    FRoles->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    FRoles->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    FBunrui->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    FBunrui->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    // An emptied list makes LoadItemList show its placeholder instead of names from the range
    // loaded before.
    if (!FBunrui->LoadFromDB())
        FBunrui->CareKirokuBunruiList()->Clear();
    const QStringList roleIDs = ARange != nullptr ? ARange->RoleList()->Strings() : QStringList();
    // The roles are read only when the range lists some; otherwise the load is left out and the
    // empty ID list goes to fillRoleCombo.
    if (!roleIDs.isEmpty() && !FRoles->LoadFromDB())
        FRoles->RoleList()->Clear();
    const bool roles = carerecords::fillRoleCombo(*cboRoleList, *FRoles, roleIDs);
    pnlSearch->SetRange(AUnyoGroupID, AUnyoProjectID);
    pnlRoleList->setVisible(roles && !FPeriodGiven);
    // A role the range does not list gives -1 and leaves the combo as fillRoleCombo set it.
    const int wanted = FWantedRoleID.isEmpty() ? -1 : cboRoleList->findData(FWantedRoleID);
    if (wanted >= 0)
        cboRoleList->setCurrentIndex(wanted);
    // Cleared so that the role applies to this one load and not to the next range the person
    // picks.
    FWantedRoleID.clear();
    QString period;
    FChoices.restore(FConfig, AUnyoGroupID, AUnyoProjectID, &period);
    // A given period takes the place of the stored code on screen only. It is not saved, because
    // cboGraphDayChange stops at FLoading.
    if (FPeriodGiven)
        period = QStringLiteral("RANGE");
    // An empty or unknown stored code is not found and falls back to the first entry.
    const int index = cboGraphDay->findData(period);
    cboGraphDay->setCurrentIndex(index >= 0 ? index : 0);
    // Called directly because the combo emits nothing when its index stays the same.
    ShowBaseControls();
    cboRoleListChange();
    FLoading = false;
    RefreshGraph();
}

// Prints FRecords as the last RefreshGraph left it, with the same period, items and time list as
// the grid.
void TRecordHistoryView::miRiyosyaKobetuKirokuKeikaClick()
{
    if (FPrinter == nullptr)
        return;
    FSkipActivation = true;
    const WaitWindow wait;
    // The list reads its settings through the range project's record-history task.
    constexpr int kHistoryTask = 39;
    // The key is changed only when the project has this task; otherwise it keeps its former value.
    if (FGroups != nullptr && FGroups->FindUnyoGyomu(FUnyoGroupID, FUnyoProjectID, kHistoryTask) != nullptr)
        FRecords->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(kHistoryTask);
    FPrinter->ParamList.clear();
    // The shown IDs go in as one string and in display order: items 12 and 5 become "12,5".
    FPrinter->ParamStrings = {FChoices.display().join(QLatin1Char(','))};
    FPrinter->RepPreview(&TfrmRepCareKirokuListRiyosyaBase::staticMetaObject, FRecords.get());
}

// A row number is also the index in the master's item list, because LoadItemList hides rows and
// never leaves one out. Any other row, such as -1, gives null.
const TZBCKKomoku* TRecordHistoryView::ItemOfRow(int ARow) const
{
    return ARow >= 0 && ARow < FMaster->CKKomokuList()->Count() ? FMaster->CKKomoku(ARow) : nullptr;
}

// Shows the one kind of date control that fits the period code. Month and year share a selector
// and differ in its format, and an unknown code falls back to the single date.
void TRecordHistoryView::ShowBaseControls()
{
    const carerecords::GraphPeriodCode* code = carerecords::findGraphPeriodCode(cboGraphDay->currentData().toString());
    const carerecords::GraphBaseControl base = code != nullptr ? code->base : carerecords::GraphBaseControl::Date;
    const bool range = base == carerecords::GraphBaseControl::Range;
    const bool monthOrYear = base == carerecords::GraphBaseControl::Month || base == carerecords::GraphBaseControl::Year;
    dtpKijunDate->setVisible(base == carerecords::GraphBaseControl::Date);
    slmKijunMonthYear->setVisible(monthOrYear);
    slmKijunMonthYear->setDisplayFormat(base == carerecords::GraphBaseControl::Year ? QStringLiteral("yyyy年")
                                                                                    : QStringLiteral("yyyy年M月"));
    dtpFrom->setVisible(range);
    dtpTo->setVisible(range);
}

void TRecordHistoryView::cboGraphDayChange()
{
    ShowBaseControls();
    // The controls above have to follow the code even while loading, but only a person's choice
    // may be stored and drawn.
    if (FLoading)
        return;
    carerecords::storeGraphPeriod(FConfig, FUnyoGroupID, FUnyoProjectID, cboGraphDay->currentData().toString());
    FSaveSettings(FConfig);
    if (btnGraph->isChecked())
        RefreshGraph();
}

// Handles the two marking columns. A double click elsewhere, or on the graph column of an item
// that cannot be charted, ends in the last branch and neither stores nor redraws anything.
void TRecordHistoryView::sdgCKKomokuListDblClick(int ARow, int ACol)
{
    const TZBCKKomoku* item = ItemOfRow(ARow);
    if (item == nullptr)
        return;
    if (ACol == colDisp)
        FChoices.toggleDisplay(idOf(*item), graphable(*item));
    else if (ACol == colGraph && graphable(*item))
        FChoices.toggleGraph(idOf(*item));
    else
        return;
    StoreChoices();
    RefreshGraph();
}

void TRecordHistoryView::spbDelClick()
{
    if (!ZXR().MWarningQuestion(QStringLiteral("表示項目をすべてクリアしますか？")))
        return;
    // The stored choices stay until the next choice is made.
    FChoices.clear();
    RefreshGraph();
}

void TRecordHistoryView::StoreChoices()
{
    // Written under the current range's IDs, so FUnyoGroupID and FUnyoProjectID have to be those
    // the choices were restored with.
    FChoices.store(FConfig, FUnyoGroupID, FUnyoProjectID);
    FSaveSettings(FConfig);
}

// Fills one row per master item, hidden ones included, so that row and item index stay equal for
// ItemOfRow. Setting a cell again replaces and deletes the former one, so repeated calls pile
// nothing up.
void TRecordHistoryView::LoadItemList()
{
    const int count = FMaster->CKKomokuList()->Count();
    sdgCKKomokuList->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TZBCKKomoku& item = *FMaster->CKKomoku(row);
        const QString id = idOf(item);
        const TZBCareKirokuBunrui* bunrui = FBunrui->FindBunrui(static_cast<int>(item.CKBunruiID()->Number()));
        sdgCKKomokuList->setItem(row, colBunrui,
                                 new QTableWidgetItem(bunrui != nullptr ? bunrui->CareKirokuBunruiName()->Text()
                                                                        : QStringLiteral("（未設定）")));
        sdgCKKomokuList->setItem(row, colName, new QTableWidgetItem(item.CKKomokuName()->Text()));
        // The chart colour of an item that can be charted.
        auto* colour = new QTableWidgetItem;
        // The test also guards the next line, since an item without a HanyoKomoku has no colour to
        // read.
        if (graphable(item))
            colour->setBackground(QColorOf(item.HanyoKomoku()->GraphColor()->Color()));
        sdgCKKomokuList->setItem(row, colColor, colour);
        auto* shown = new QTableWidgetItem(FChoices.isDisplayed(id) ? QStringLiteral("●") : QString());
        shown->setTextAlignment(Qt::AlignCenter);
        sdgCKKomokuList->setItem(row, colDisp, shown);
        auto* charted = new QTableWidgetItem(FChoices.isGraphed(id) ? QStringLiteral("◆") : QString());
        charted->setTextAlignment(Qt::AlignCenter);
        sdgCKKomokuList->setItem(row, colGraph, charted);
        sdgCKKomokuList->setRowHidden(row, item.V_IsNotDisp()->Value());
    }
    // Items of one classification look like one classification cell.
    int previous = -1;
    // The mark goes on the previous visible row once the next visible one is known, so a hidden
    // item does not break a group. With classifications 1, 1 (hidden), 1, 2, row 0 gets 1, row 2
    // gets 0 and the last row gets no mark.
    for (int row = 0; row < count; ++row) {
        if (sdgCKKomokuList->isRowHidden(row))
            continue;
        if (previous >= 0)
            sdgCKKomokuList->item(previous, colBunrui)
                ->setData(carerecords::GraphGridDelegate::JoinedRole,
                          FMaster->CKKomoku(previous)->CKBunruiID()->Number() == FMaster->CKKomoku(row)->CKBunruiID()->Number()
                              ? 1
                              : 0);
        previous = row;
    }
}

// Redraws everything in the trend view from the current controls and choices. When period,
// resident or shown items are missing, nothing is queried, and the grid and chart come out without
// records.
void TRecordHistoryView::RefreshGraph()
{
    const auto period = carerecords::graphPeriod(cboGraphDay->currentData().toString(), dtpKijunDate->date(),
                                                 dtpFrom->date(), dtpTo->date());
    // Hidden items take part while they have records in the period; items gone or
    // hidden leave the shown ones.
    if (period)
        TZBCareKirokuView::pSetNoKirokuFlag(*FMaster, FUnyoGroupID, FUnyoProjectID, rtl::fromQDate(period->first),
                                            rtl::fromQDate(period->second));
    // From here on each shown ID has an item in the master, which the headings and cells below
    // rely on when they use GetCKKomoku without a null test. It also has to run before
    // LoadItemList, so that the marks there match.
    FChoices.dropDisplayed([this](const QString& id) {
        const TZBCKKomoku* item = FMaster->GetCKKomoku(FUnyoProjectID, id.toInt());
        return item == nullptr || item->V_IsNotDisp()->Value();
    });
    LoadItemList();
    const QStringList& shown = FChoices.display();
    // Removes the headings along with the cells, so they are all set again below.
    sdgGraphInfo->clear();
    sdgGraphInfo->setRowCount(0);
    // Date and time come first, followed by one column per item: three items make 5 columns, and
    // none still makes 3, with one blank column.
    sdgGraphInfo->setColumnCount(2 + std::max<int>(1, shown.size()));
    sdgGraphInfo->setColumnWidth(0, 80);
    sdgGraphInfo->setColumnWidth(1, 50);
    for (int column = 2; column < sdgGraphInfo->columnCount(); ++column)
        sdgGraphInfo->setColumnWidth(column, 80);
    sdgGraphInfo->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("日付")));
    sdgGraphInfo->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("時間")));
    for (int column = 0; column < shown.size(); ++column) {
        const QString& id = shown.at(column);
        auto* title = new QTableWidgetItem(FMaster->GetCKKomoku(FUnyoProjectID, id.toInt())->CKKomokuName()->Text());
        title->setData(carerecords::GraphGridHeader::GraphedRole, FChoices.isGraphed(id));
        sdgGraphInfo->setHorizontalHeaderItem(2 + column, title);
    }
    sdgGraphInfo->horizontalHeader()->updateGeometry();
    // Emptied before the conditions are checked, so that records of an earlier query are neither
    // drawn nor printed when no new query is run.
    FRecords->CareKirokuList()->Clear();

    // Holds pointers into FRecords without owning them, so that list must not be cleared or
    // reloaded before the chart below has been described.
    std::vector<const TZBCareKiroku*> records;
    if (period && !FRiyosyaID.isEmpty() && !shown.isEmpty()) {
        FRecords->CUnyoID()->SetNumber(FUnyoGroupID);
        FRecords->CUnyoProjectID()->SetNumber(FUnyoProjectID);
        FRecords->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
        FRecords->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
        FRecords->CIsNotLoadState()->SetValue(true);
        FRecords->CIsNotLoadFile()->SetValue(true);
        FRecords->CKirokuDateRange()->FrDate()->SetDate(rtl::fromQDate(period->first));
        FRecords->CKirokuDateRange()->ToDate()->SetDate(rtl::fromQDate(period->second));
        FRecords->CCKKomokuIDList()->SetStrings(shown);
        // Left alone when equal, because SetResident may have filled it from the resident's record
        // with more than the ID.
        if (FRecords->CRiyosya()->RiyosyaID() != FRiyosyaID)
            FRecords->CRiyosya()->SetRiyosyaID(FRiyosyaID);
        FRecords->CSortJun()->SetText(QStringLiteral("3"));
        // A failed load leaves the vector empty, which gives a grid without rows and a chart
        // without values.
        if (FRecords->LoadFromDB()) {
            for (int index = 0; index < FRecords->CareKirokuList()->Count(); ++index)
                records.push_back(FRecords->CareKiroku(index));
        }
    }
    // The record times, which the printed list walks.
    FRecords->MakeTimeIndexList();

    // A row per record time, oldest first; a cell lists the time's records of its item.
    std::map<QString, std::vector<const TZBCareKiroku*>> rows;
    // The map sorts its keys as text, and since they begin with year, month, day, hour and minute,
    // that is also the order in time.
    for (const TZBCareKiroku* record : records)
        rows[carerecords::recordTimeKey(*record)].push_back(record);
    sdgGraphInfo->setRowCount(static_cast<int>(rows.size()));
    int row = 0;
    for (auto at = rows.begin(); at != rows.end(); ++at) {
        const auto& [key, atTime] = *at;
        // A key beginning 202404010930 gives the date 2024/04/01 from its first eight characters
        // and the time 09:30 from the next four.
        const QDate date = QDate::fromString(key.left(8), QStringLiteral("yyyyMMdd"));
        TZXDate day;
        day.SetDate(rtl::fromQDate(date));
        auto* dateCell = new QTableWidgetItem(day.WarekiShortString());
        // Rows of one date look like one date cell.
        const auto next = std::next(at);
        // The mark looks ahead: 1 when the following row has the same date, and 0 on the last row
        // of a date and of the grid.
        dateCell->setData(carerecords::GraphGridDelegate::JoinedRole,
                          next != rows.end() && next->first.left(8) == key.left(8) ? 1 : 0);
        sdgGraphInfo->setItem(row, 0, dateCell);
        sdgGraphInfo->setItem(row, 1, new QTableWidgetItem(key.mid(8, 2) + QLatin1Char(':') + key.mid(10, 2)));
        for (int column = 0; column < shown.size(); ++column) {
            const TZBCKKomoku* item = FMaster->GetCKKomoku(FUnyoProjectID, shown.at(column).toInt());
            QStringList lines;
            // Several records of one item at the same time go on separate lines of one cell, which
            // is why the rows are resized to their contents afterwards.
            for (const TZBCareKiroku* record : atTime)
                if (record->CKKomokuID()->Number() == item->CKKomokuID()->Number())
                    lines << item->DispText(record);
            auto* cell = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
            cell->setTextAlignment(Qt::AlignCenter);
            sdgGraphInfo->setItem(row, 2 + column, cell);
        }
        ++row;
    }
    sdgGraphInfo->resizeRowsToContents();

    std::vector<carerecords::GraphItem> charted;
    for (const QString& id : FChoices.graph()) {
        // Tested again for charting because the chart takes the item's HanyoKomoku, which may be
        // null for other items. An ID the master does not know is passed over.
        if (const TZBCKKomoku* item = FMaster->GetCKKomoku(FUnyoProjectID, id.toInt()); item != nullptr && graphable(*item))
            charted.push_back({id, item->CKKomokuName()->Text(), item->HanyoKomoku()});
    }
    const carerecords::RecordHistoryChart chart(std::move(charted), records, FRecords->CRiyosya()->RiyosyaID_D());
    // On the first refresh the pointer is null and nothing happens. Later the deleted widget
    // leaves the layout by itself.
    delete FChart;
    // The chart is as wide as the view less 360 pixels, but at least 100: a view of 1200 gives
    // 840, one of 400 gives 100. The width is taken at this refresh, and the released widget
    // belongs to its Qt parent from then on.
    FChart = report::makeChartView(chart.describe(std::max(100, width() - 360)), this).release();
    FChart->setObjectName(QStringLiteral("CareChart"));
    FChartBox->addWidget(FChart);
    FChart->show();
}
