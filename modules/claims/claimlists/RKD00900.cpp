/*
 * Shows the menu that chooses claim statement lists and runs the ticked ones. The choices cascade:
 * the claim month fills the offices, the office the forms, the form the condition tabs and the
 * report list, and the service type its service codes. The loaders refill a box with signals
 * blocked, select the earlier choice again if it is still offered, and call the next handler
 * directly where other boxes depend on it. They share one query, so a loader closes it before the
 * next one starts. Printing gathers the choices into one request that is handed to each ticked
 * list.
 */
#include "modules/claims/claimlists/RKD00900.h"

#include "modules/claims/claimlists/ReportOffer.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "modules/claims/documents/StatementListFrame.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPrinter>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace zxcontrols;

namespace {

const QString kCaption = QStringLiteral("介護給付費明細書一覧印刷");
const QString kAll = QStringLiteral("(すべて)");
// A box entry keeps its code under the first role. The second holds the service type, which only
// LoadKyufukanri fills.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kSecondRole = Qt::UserRole + 1;

// Empty when nothing is selected; a caller that turns it into a number then gets 0.
QString codeOf(const TZXComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData(kCodeRole).toString();
}

QString secondOf(const TZXComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData(kSecondRole).toString();
}

void addItem(TZXComboBox* combo, const QString& text, const QString& code, const QString& second = {})
{
    // The first entry added to an empty QComboBox becomes the current one at once, before its code
    // is set. The loaders therefore fill with signals blocked, or a handler would read an entry
    // without a code.
    combo->addItem(text);
    combo->setItemData(combo->count() - 1, code, kCodeRole);
    combo->setItemData(combo->count() - 1, second, kSecondRole);
}

// Selects the entry of the code, else the first one.
void selectCode(TZXComboBox* combo, const QString& code)
{
    // An empty box ends at -1, no selection. If several entries carry the code the last one wins,
    // which can happen with service items that share a code but differ in name.
    int index = combo->count() > 0 ? 0 : -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i, kCodeRole).toString() == code)
            index = i;
    combo->setCurrentIndex(index);
}

// The lists' own changes go unseen by the click handlers, which are the person's.
void fillCheckList(TZXCheckListBox* list, const QStringList& items)
{
    const QSignalBlocker block(list);
    list->clear();
    for (const QString& text : items) {
        // Created with the list as its parent, the item appends itself and belongs to the list, so
        // clear() deletes it.
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box is drawn only once an item has a check state; the flag alone does not show it.
        item->setCheckState(Qt::Unchecked);
    }
}

void checkAll(TZXCheckListBox* list, bool on)
{
    // An itemChanged signal from here would set CheckClicked, and the next click on a row would
    // then be taken for one on its check box and change nothing.
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool checked(const TZXCheckListBox* list, int row)
{
    // A row beyond the end counts as unticked, so a fixed row number can be asked of an empty
    // list.
    return row < list->count() && list->item(row)->checkState() == Qt::Checked;
}

int checkedCount(const TZXCheckListBox* list)
{
    int count = 0;
    for (int i = 0; i < list->count(); ++i)
        count += checked(list, i);
    return count;
}

bool in(int value, std::initializer_list<int> values)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

// Whatever happens, the controls are enabled again and the loading window closed.
class PrintingScope {
public:
    PrintingScope(TfrmMenu& menu, bool print) : m_menu(menu), m_print(print)
    {
        // The lists run inside the click handler; with the controls off, a second click cannot
        // start another run on the same queries. The loading window belongs to printing and is not
        // opened for a preview.
        m_menu.SetControlsEnabled(false);
        if (m_print)
            zxcommon::fOpenLoading();
    }
    // Runs on every way out of bibPrintClick once the scope exists, including the early return
    // after a failed list and an exception.
    ~PrintingScope()
    {
        m_menu.SetControlsEnabled(true);
        if (m_print)
            zxcommon::pCloseLoading();
    }
    // A copy would enable the controls and close the loading window a second time.
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    TfrmMenu& m_menu;
    bool m_print;
};

} // namespace

// Builds and connects the controls without reading the database. The data come in FormShow, so
// SetContext and the Start values can be set in between.
TfrmMenu::TfrmMenu(QWidget* parent)
    : ui::Form(parent)
    , m_taisyoDate(std::make_unique<TZXDate>())
    , m_dialogs(std::make_unique<report::QtPreviewDialogs>())
    , m_dialogsInUse(m_dialogs.get())
{
    setObjectName(QStringLiteral("frmMenu"));
    setCaption(kCaption);
    buildLayout();
}

// The unique_ptr members are destroyed here, where the headers included above make their types
// complete.
TfrmMenu::~TfrmMenu() = default;

void TfrmMenu::SetContext(db::Query& query, db::Query& lookup, const TMasterInfo* master, const TFuncParam* context)
{
    // Only the addresses are kept, so the objects must outlive the form's use of them. The query
    // runs the menu's own selects; the lookup reads service names. Both are also passed on to the
    // lists.
    m_query = &query;
    m_lookup = &lookup;
    m_master = master;
    m_context = context;
}

// The handlers of the boxes and check lists are connected at the end. Adding the fixed entries
// already selects the first one of a box, and a handler started by that would use controls that do
// not exist yet.
void TfrmMenu::buildLayout()
{
    cboYear = named<TZXComboBox>(this, "cboYear");
    cboMonth = named<TZXComboBox>(this, "cboMonth");
    // The position stands for the month, index 0 for January and 11 for December. CalcSeikyuMonth
    // and the arrow handlers count on it.
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(QString::number(m) + QStringLiteral("月"));
    bibPrevYM = button(this, "bibPrevYM", QStringLiteral("←"));
    bibNextYM = button(this, "bibNextYM", QStringLiteral("→"));
    cobTaisyoDate = named<TZXSelMonth>(this, "cobTaisyoDate");
    ZXSetupClaimMonthPicker(*cobTaisyoDate);
    cobTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobTaisyoDateZXChange(); };
    cboJigyosyo = named<TZXComboBox>(this, "cboJigyosyo");
    cboYosiki = named<TZXComboBox>(this, "cboYosiki");
    clbReport = named<TZXCheckListBox>(this, "clbReport");
    clbSeikyuKbn = named<TZXCheckListBox>(this, "clbSeikyuKbn");
    // GetPrintConditions reads these rows by number, so their order is part of the request's
    // meaning: row 0 sets Sinki, row 1 Tukiokure and row 2 Saiseikyu.
    fillCheckList(clbSeikyuKbn, {QStringLiteral("新規請求"), QStringLiteral("月遅れ請求"), QStringLiteral("再請求")});
    clbSeikyuJokyo = named<TZXCheckListBox>(this, "clbSeikyuJokyo");
    // Also read by number, rows 0 to 9, and FormShow unticks rows 0 and 1. An entry put in between
    // would shift the conditions after it, so a change here needs one in both places.
    fillCheckList(clbSeikyuJokyo, {QStringLiteral("未確定"), QStringLiteral("見送り"), QStringLiteral("請求確定 （結果なし）"),
                                   QStringLiteral("請求確定 （正常）"), QStringLiteral("請求確定 （返戻/修正）"),
                                   QStringLiteral("請求確定 （査定）"), QStringLiteral("請求確定 （保留）"),
                                   QStringLiteral("請求確定 （保留復活）"), QStringLiteral("請求確定 （保留返戻）"),
                                   QStringLiteral("請求確定 （取り下げ）")});
    bibAllSel = button(this, "bibAllSel", QStringLiteral("全選択"));
    bibAllCan = button(this, "bibAllCan", QStringLiteral("全解除"));
    bibAllSelJokyo = button(this, "bibAllSelJokyo", QStringLiteral("全選択"));
    bibAllCanJokyo = button(this, "bibAllCanJokyo", QStringLiteral("全解除"));
    // Each pair is told apart by the list it stands beside.
    bibAllSel->setAccessibleName(QStringLiteral("帳票の種類を全選択"));
    bibAllCan->setAccessibleName(QStringLiteral("帳票の種類を全解除"));
    bibAllSelJokyo->setAccessibleName(QStringLiteral("請求状況を全選択"));
    bibAllCanJokyo->setAccessibleName(QStringLiteral("請求状況を全解除"));
    ragBKeyType = named<TZXRadioGroup>(this, "ragBKeyType");
    ragBKeyType->setTitle(QStringLiteral("小計項目"));
    // The position goes into the request as subtotalKey: 0 for no subtotal, 1 by insurer number, 2
    // by service month, 3 by care level.
    ragBKeyType->SetItems({QStringLiteral("なし"), QStringLiteral("保険者番号"), QStringLiteral("ｻｰﾋﾞｽ提供年月"),
                           QStringLiteral("要介護状態区分")});
    auto* grbSort = named<TZXGroupBox>(this, "grbSort");
    grbSort->setTitle(QStringLiteral("利用者並び順"));
    cboSortType = named<TZXComboBox>(grbSort, "cboSortType");
    // The position becomes sortKey and that of ragAscDesc direction, so the order of the entries
    // must be kept.
    cboSortType->addItems({QStringLiteral("利用者名カナ"), QStringLiteral("利用者ＩＤ"), QStringLiteral("被保険者番号")});
    ragAscDesc = named<TZXRadioGroup>(grbSort, "ragAscDesc");
    ragAscDesc->SetItems({QStringLiteral("昇順"), QStringLiteral("降順")});
    auto* sortLayout = new QHBoxLayout(grbSort);
    sortLayout->addWidget(cboSortType);
    sortLayout->addWidget(ragAscDesc);

    pagJyoken = named<TZXPageControl>(this, "pagJyoken");
    // The page is made without a parent; addTab hands it to the tab control, which then owns it.
    const auto tab = [&](const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        pagJyoken->addTab(page, caption);
        return page;
    };
    tabSyurui = tab("tabSyurui", QStringLiteral("ｻｰﾋﾞｽ種類指定"));
    cboSyurui = named<TZXComboBox>(tabSyurui, "cboSyurui");
    auto* syuruiLayout = new QVBoxLayout(tabSyurui);
    syuruiLayout->addWidget(cboSyurui);
    syuruiLayout->addWidget(label(tabSyurui, QStringLiteral("被保険者情報一覧（ｻｰﾋﾞｽ種類別）")));
    syuruiLayout->addWidget(label(tabSyurui, QStringLiteral("明細情報、集計情報、社福軽減額情報")));
    tabSien = tab("tabSien", QStringLiteral("居宅ｻｰﾋﾞｽ計画作成事業所指定"));
    cboSien = named<TZXComboBox>(tabSien, "cboSien");
    auto* sienLayout = new QVBoxLayout(tabSien);
    sienLayout->addWidget(cboSien);
    sienLayout->addWidget(label(tabSien, QStringLiteral("被保険者情報一覧等")));
    tabServiceCode = tab("tabServiceCode", QStringLiteral("ｻｰﾋﾞｽｺｰﾄﾞ指定"));
    rabList = named<TZXRadioButton>(tabServiceCode, "rabList");
    rabList->setText(QStringLiteral("一覧選択"));
    rabCode = named<TZXRadioButton>(tabServiceCode, "rabCode");
    rabCode->setText(QStringLiteral("ｺｰﾄﾞ入力"));
    cboServiceCode = named<TZXComboBox>(tabServiceCode, "cboServiceCode");
    pnlCode = named<TZXPanel>(tabServiceCode, "pnlCode");
    lblSyuruiCD = label(pnlCode, "lblSyuruiCD", QString());
    auto* codeLayout = new QHBoxLayout(pnlCode);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(lblSyuruiCD);
    codeLayout->addWidget(label(pnlCode, QStringLiteral("・")));
    // Addresses of the members, so that one loop can create the four boxes and store them in their
    // fields.
    TZXComboBox** digits[] = {&cboCode1, &cboCode2, &cboCode3, &cboCode4};
    const char* digitNames[] = {"cboCode1", "cboCode2", "cboCode3", "cboCode4"};
    for (int i = 0; i < 4; ++i) {
        *digits[i] = named<TZXComboBox>(pnlCode, digitNames[i]);
        (*digits[i])->addItem(QStringLiteral("*"));
        // The star is at index 0, so digit d stands at index d + 1. Index 0 is what FormShow and
        // bibClearClick go back to.
        for (int d = 0; d <= 9; ++d)
            (*digits[i])->addItem(QString::number(d));
        codeLayout->addWidget(*digits[i]);
    }
    bibClear = button(pnlCode, "bibClear", QStringLiteral("クリア"));
    codeLayout->addWidget(bibClear);
    codeLayout->addStretch(1);
    auto* serviceLayout = new QGridLayout(tabServiceCode);
    serviceLayout->addWidget(rabList, 0, 0);
    serviceLayout->addWidget(cboServiceCode, 0, 1);
    serviceLayout->addWidget(rabCode, 1, 0);
    serviceLayout->addWidget(pnlCode, 1, 1);
    serviceLayout->addWidget(label(tabServiceCode, QStringLiteral("明細情報")), 2, 1);
    tabKyufukanri = tab("tabKyufukanri", QStringLiteral("ｻｰﾋﾞｽ事業所ｻｰﾋﾞｽ種類指定"));
    cboKyufukanri = named<TZXComboBox>(tabKyufukanri, "cboKyufukanri");
    auto* kyufuLayout = new QVBoxLayout(tabKyufukanri);
    kyufuLayout->addWidget(cboKyufukanri);
    kyufuLayout->addStretch(1);

    bibPrint = button(this, "bibPrint", QStringLiteral("印刷"));
    bibPreView = button(this, "bibPreView", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    bibPrintSet = button(this, "bibPrintSet", QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    bibClose = button(this, "bibClose", QStringLiteral("閉じる"));

    auto* grid = new QGridLayout(this);
    auto* month = new QHBoxLayout;
    month->addWidget(cboYear);
    month->addWidget(cboMonth);
    month->addWidget(bibPrevYM);
    month->addWidget(bibNextYM);
    month->addSpacing(24);
    month->addWidget(cobTaisyoDate);
    month->addStretch(1);
    grid->addWidget(label(this, QStringLiteral("請求年月：")), 0, 0);
    grid->addLayout(month, 0, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("事業所名：")), 1, 0);
    grid->addWidget(cboJigyosyo, 1, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("様式番号：")), 2, 0);
    grid->addWidget(cboYosiki, 2, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("帳票の種類：")), 3, 0, Qt::AlignTop);
    grid->addWidget(clbReport, 3, 1, 2, 1);
    auto* reportButtons = new QVBoxLayout;
    reportButtons->addWidget(bibAllSel);
    reportButtons->addWidget(bibAllCan);
    reportButtons->addStretch(1);
    grid->addLayout(reportButtons, 3, 2, 2, 1);
    grid->addWidget(label(this, QStringLiteral("請求区分：")), 5, 0, Qt::AlignTop);
    grid->addWidget(clbSeikyuKbn, 5, 1);
    grid->addWidget(label(this, QStringLiteral("請求状況：")), 6, 0, Qt::AlignTop);
    grid->addWidget(clbSeikyuJokyo, 6, 1);
    auto* jokyoButtons = new QVBoxLayout;
    jokyoButtons->addWidget(bibAllSelJokyo);
    jokyoButtons->addWidget(bibAllCanJokyo);
    jokyoButtons->addStretch(1);
    grid->addLayout(jokyoButtons, 6, 2);
    auto* keys = new QVBoxLayout;
    keys->addWidget(ragBKeyType);
    keys->addWidget(grbSort);
    keys->addStretch(1);
    grid->addLayout(keys, 3, 3, 4, 1);
    grid->addWidget(label(this, QStringLiteral("様式別条件指定：")), 7, 0, Qt::AlignTop);
    grid->addWidget(pagJyoken, 7, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bibPrintSet);
    buttons->addStretch(1);
    buttons->addWidget(bibPreView);
    buttons->addWidget(bibPrint);
    buttons->addWidget(bibClose);
    grid->addLayout(buttons, 8, 0, 1, 4);
    clbSeikyuKbn->setMaximumHeight(60);
    clbSeikyuJokyo->setMinimumHeight(170);
    clbReport->setMinimumHeight(130);

    // currentIndexChanged is emitted for changes made by code as well as for the person's. Code
    // that moves a connected box without wanting a reload has to block its signals.
    const auto changed = [this](TZXComboBox* combo, void (TfrmMenu::*handler)()) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
    };
    changed(cboYear, &TfrmMenu::cboYearChange);
    changed(cboMonth, &TfrmMenu::cboMonthChange);
    changed(cboJigyosyo, &TfrmMenu::cboJigyosyoChange);
    changed(cboYosiki, &TfrmMenu::cboYosikiChange);
    changed(cboSyurui, &TfrmMenu::cboSyuruiChange);
    for (TZXCheckListBox* list : {clbReport, clbSeikyuKbn, clbSeikyuJokyo}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A click on the check box itself emits itemChanged first and itemClicked after it; a
        // click elsewhere on the row emits only itemClicked. The two handlers use that order to
        // tell the clicks apart.
        connect(list, &QListWidget::itemChanged, this, &TfrmMenu::clbReportClickCheck);
        connect(list, &QListWidget::itemClicked, this, [this, list] { clbReportClick(list); });
    }
    connect(bibPrevYM, &QPushButton::clicked, this, &TfrmMenu::bibPrevYMClick);
    connect(bibNextYM, &QPushButton::clicked, this, &TfrmMenu::bibNextYMClick);
    // The two radio buttons have the same parent and exclude each other, so the toggling of one
    // tells the state of both.
    connect(rabList, &QRadioButton::toggled, this, &TfrmMenu::rabListClick);
    connect(bibClear, &QPushButton::clicked, this, &TfrmMenu::bibClearClick);
    connect(bibAllSel, &QPushButton::clicked, this, &TfrmMenu::bibAllSelClick);
    connect(bibAllCan, &QPushButton::clicked, this, &TfrmMenu::bibAllCanClick);
    connect(bibAllSelJokyo, &QPushButton::clicked, this, &TfrmMenu::bibAllSelJokyoClick);
    connect(bibAllCanJokyo, &QPushButton::clicked, this, &TfrmMenu::bibAllCanJokyoClick);
    // Both buttons share one handler; the flag decides on the question, the loading window, the
    // copies and the print flag of the request.
    connect(bibPrint, &QPushButton::clicked, this, [this] { bibPrintClick(true); });
    connect(bibPreView, &QPushButton::clicked, this, [this] { bibPrintClick(false); });
    connect(bibPrintSet, &QPushButton::clicked, this, &TfrmMenu::bibPrintSetClick);
    connect(bibClose, &QPushButton::clicked, this, &TfrmMenu::bibCloseClick);
}

void TfrmMenu::doShow() { FormShow(); }

// The order counts: the year and month boxes must be set before CalcSeikyuMonth reads them, and
// that must give SeikyuDate and SeikyuYM before the selector shows the month and LoadJigyosyo
// queries it.
void TfrmMenu::FormShow()
{
    PrintCopies = 1;
    // StartSeikyuYM is yyyymm: 202404 splits into 2024 and 4 and gives 1 April 2024. It has to be
    // read here, since LoadYearList further down sets it to -1.
    m_taisyoDate->SetDate(StartSeikyuYM > 0 ? rtl::encodeDate(StartSeikyuYM / 100, StartSeikyuYM % 100, 1) : rtl::today());
    cobTaisyoDate->ZXAssign(m_taisyoDate.get());
    ragBKeyType->SetItemIndex(0);
    cboSortType->setCurrentIndex(0);
    ragAscDesc->SetItemIndex(0);
    checkAll(clbSeikyuKbn, true);
    checkAll(clbSeikyuJokyo, true);
    CheckClicked = false;
    // The first two states, 未確定 and 見送り, start ticked in run mode 2 alone. The person can still
    // tick them in the other modes.
    if (RunMode != 2) {
        const QSignalBlocker block(clbSeikyuJokyo);
        clbSeikyuJokyo->item(0)->setCheckState(Qt::Unchecked);
        clbSeikyuJokyo->item(1)->setCheckState(Qt::Unchecked);
    }
    for (TZXComboBox* digit : {cboCode1, cboCode2, cboCode3, cboCode4})
        digit->setCurrentIndex(0);
    // toggled is emitted only when the state changes. If the button is already checked nothing
    // would happen, so rabListClick is called directly as well.
    rabList->setChecked(true);
    rabListClick();
    LoadYearList();
    CalcSeikyuMonth();
    showMonthInSelector();
    LoadJigyosyo();
    GetArrowEnabled();
    cboJigyosyo->setFocus();
    setCaption(kCaption);
}

// Lists seven years, from five before the reference month to one after it, and selects the
// reference month. It loads nothing else; the caller goes on with the offices.
void TfrmMenu::LoadYearList()
{
    // Clearing and refilling the boxes would otherwise start a reload at each step, with year and
    // month not yet matching.
    const QSignalBlocker yearBlock(cboYear);
    const QSignalBlocker monthBlock(cboMonth);
    rtl::TDateTime reference = rtl::today();
    if (StartSeikyuYM > 0) {
        reference = rtl::encodeDate(StartSeikyuYM / 100, StartSeikyuYM % 100, 1);
        // The start month serves once. When the form is shown again without a new one, the list is
        // built around today.
        StartSeikyuYM = -1;
    }
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(reference, year, month, day);
    cboYear->clear();
    YearGengo.clear();
    YearNen.clear();
    // Whole years in months. The entry for shift 0 is the sixth, which is why index 5 is selected
    // below.
    for (int shift : {-60, -48, -36, -24, -12, 0, 12}) {
        // Counting months from year 0 lets the shift cross years: April 2024 is 2024 * 12 + 3 =
        // 24291; less 12 it is 24279, which divides into 2023 and remainder 3, April again.
        const int months = year * 12 + (month - 1) + shift;
        rtl::TDateTime date = rtl::encodeDate(months / 12, months % 12 + 1, 1);
        QString era, eraYear, eraMonth, eraDay;
        zxcommon::fDateTimeToWareki(date, era, eraYear, eraMonth, eraDay);
        // YearGengo and YearNen run parallel to the entries of cboYear. CalcSeikyuMonth reads them
        // with the box's index, so the three must be filled together.
        YearGengo << era;
        YearNen << eraYear;
        cboYear->addItem(era + eraYear + QStringLiteral("年"));
    }
    cboYear->setCurrentIndex(5);
    cboMonth->setCurrentIndex(month - 1);
}

// Turns the chosen era year and month into SeikyuDate and SeikyuYM. If no year is selected or the
// conversion fails, both keep their former values.
void TfrmMenu::CalcSeikyuMonth()
{
    const int index = cboYear->currentIndex();
    if (index < 0 || index >= YearGengo.size())
        return;
    rtl::TDateTime date = 0;
    QString era = YearGengo[index];
    QString year = YearNen[index];
    QString month = QString::number(cboMonth->currentIndex() + 1);
    QString day = QStringLiteral("15");
    // The form with a leading 2 works the other way round from the call in LoadYearList: era,
    // year, month and day go in and the date comes out.
    if (!zxcommon::fDateTimeToWareki(2, date, era, year, month, day))
        return;
    SeikyuDate = date;
    // The month as one number, 202406 for June 2024, which is how the queries compare 請求年月.
    SeikyuYM = rtl::formatDateTime(u"yyyymm", zxcommon::fGetFirstDate(date)).toInt();
}

// The common end of a change in the year or month box and of the arrows. CalcSeikyuMonth comes
// first, because the selector and the office query both use its result.
void TfrmMenu::refillFromMonth()
{
    CalcSeikyuMonth();
    showMonthInSelector();
    LoadJigyosyo();
    GetArrowEnabled();
}

void TfrmMenu::showMonthInSelector()
{
    // The two month controls choose one claim month: each shows the other's choice.
    const QSignalBlocker block(cobTaisyoDate);
    m_taisyoDate->SetDate(zxcommon::fGetFirstDate(SeikyuDate));
    cobTaisyoDate->ZXLoadFromClass();
}

// The way back from the selector: finds the boxes' entries for SeikyuDate and leaves the loading
// of the offices to the caller.
void TfrmMenu::showMonthInLists()
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(SeikyuDate, year, month, day);
    QString era, eraYear, eraMonth, eraDay;
    zxcommon::fDateTimeToWareki(rtl::encodeDate(year, month, 1), era, eraYear, eraMonth, eraDay);
    // Put together exactly as in LoadYearList, because findText looks for the same wording.
    const QString yearText = era + eraYear + QStringLiteral("年");
    if (cboYear->findText(yearText) < 0) {
        // A month beyond the seven years listed: the years around it.
        StartSeikyuYM = year * 100 + month;
        // StartSeikyuYM only carries the month into this call, which takes it as the reference and
        // sets it back to -1.
        LoadYearList();
    }
    const QSignalBlocker yearBlock(cboYear);
    const QSignalBlocker monthBlock(cboMonth);
    cboYear->setCurrentIndex(cboYear->findText(yearText));
    cboMonth->setCurrentIndex(month - 1);
}

void TfrmMenu::cboYearChange() { refillFromMonth(); }
void TfrmMenu::cboMonthChange() { refillFromMonth(); }

void TfrmMenu::bibNextYMClick()
{
    // The loaders let waiting events through while they read. With the controls off, another click
    // cannot start a second reload on the query that is still open.
    SetControlsEnabled(false);
    {
        // Going from December to January moves two boxes. Blocked, they lead to one reload for the
        // final month and not to an extra one for a month nobody chose.
        const QSignalBlocker yearBlock(cboYear);
        const QSignalBlocker monthBlock(cboMonth);
        // At December of the last listed year neither branch applies, and the month stays.
        if (cboMonth->currentIndex() < 11) {
            cboMonth->setCurrentIndex(cboMonth->currentIndex() + 1);
        } else if (cboYear->currentIndex() < cboYear->count() - 1) {
            cboYear->setCurrentIndex(cboYear->currentIndex() + 1);
            cboMonth->setCurrentIndex(0);
        }
    }
    refillFromMonth();
    SetControlsEnabled(true);
    // SetControlsEnabled has just switched on both arrows whatever the month, so their limits are
    // worked out again after it.
    GetArrowEnabled();
}

void TfrmMenu::bibPrevYMClick()
{
    SetControlsEnabled(false);
    {
        const QSignalBlocker yearBlock(cboYear);
        const QSignalBlocker monthBlock(cboMonth);
        // The mirror of the step forward: January goes to December of the entry before, and
        // January of the first entry stays.
        if (cboMonth->currentIndex() > 0) {
            cboMonth->setCurrentIndex(cboMonth->currentIndex() - 1);
        } else if (cboYear->currentIndex() > 0) {
            cboYear->setCurrentIndex(cboYear->currentIndex() - 1);
            cboMonth->setCurrentIndex(11);
        }
    }
    refillFromMonth();
    SetControlsEnabled(true);
    GetArrowEnabled();
}

// Here the selector is the source. The month is taken from it directly, and the two boxes follow
// with signals blocked, so that they do not start refillFromMonth and a second load.
void TfrmMenu::cobTaisyoDateZXChange()
{
    SeikyuDate = cobTaisyoDate->ZXSelMonth();
    SeikyuYM = rtl::formatDateTime(u"yyyymm", SeikyuDate).toInt();
    showMonthInLists();
    LoadJigyosyo();
    cobTaisyoDate->ZXLoadFromClass();
    GetArrowEnabled();
}

// The arrows move within the listed years only: the first January switches off the one, the last
// December the other. It has to run after each change of month or of the list of years.
void TfrmMenu::GetArrowEnabled()
{
    bibPrevYM->setEnabled(!(cboYear->currentIndex() == 0 && cboMonth->currentIndex() == 0));
    bibNextYM->setEnabled(!(cboYear->currentIndex() == cboYear->count() - 1 && cboMonth->currentIndex() == 11));
}

void TfrmMenu::LoadJigyosyo()
{
    // Remembered by code and not by position, so the same office stays chosen when another month
    // lists more or fewer of them.
    QString remembered = codeOf(cboJigyosyo);
    // A start office is used once and takes precedence over the one shown; 0 counts as a code, a
    // negative value as none.
    if (StartJigyosyoCD >= 0) {
        remembered = QString::number(StartJigyosyoCD);
        StartJigyosyoCD = -1;
    }
    {
        const QSignalBlocker block(cboJigyosyo);
        cboJigyosyo->clear();
        // Without a query the box stays empty, and cboJigyosyoChange then clears what depends on
        // it. That also keeps the other loaders, which use m_query without a test, from being
        // reached.
        if (m_query != nullptr) {
            db::Query& q = *m_query;
            q.close();
            q.setSql(QStringLiteral(
                "select distinct J.事業所番号, J.事業所ＣＤ, J.事業所名称 from RECEIPT.事業所情報 J, RECEIPT.利用者請求情報 S"
                " where S.請求年月 = :SeikyuYM and S.請求年月 = J.請求年月 and S.サービス提供年月 = J.サービス提供年月"
                " and S.事業所ＣＤ = J.事業所ＣＤ order by J.事業所番号"));
            q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
            q.open();
            for (; !q.eof(); q.next()) {
                ui::Application::processMessages();
                const QString code = q.field(QStringLiteral("事業所ＣＤ")).asText();
                // Offices not listed for the user are left out. Without a context there is nothing
                // to test against, and the offices found are all entered.
                if (m_context != nullptr && !ZXOfficeListedForUser(*m_context, code))
                    continue;
                // One entry an office, though it has rows of several service months.
                if (cboJigyosyo->findData(code, kCodeRole) >= 0)
                    continue;
                addItem(cboJigyosyo,
                        q.field(QStringLiteral("事業所番号")).asText() + u' '
                            + q.field(QStringLiteral("事業所名称")).asText().trimmed(),
                        code);
            }
            q.close();
        }
        selectCode(cboJigyosyo, remembered);
    }
    // Called directly, because the signals were blocked and because an office that stays selected
    // still needs its forms for the new month.
    cboJigyosyoChange();
}

void TfrmMenu::clearConditionLists()
{
    for (TZXComboBox* combo : {cboSyurui, cboSien, cboKyufukanri, cboServiceCode}) {
        // An unblocked clear of cboSyurui would run cboSyuruiChange, which without an office calls
        // this method again.
        const QSignalBlocker block(combo);
        combo->clear();
    }
    for (QWidget* tab : {tabSyurui, tabSien, tabServiceCode, tabKyufukanri})
        setTabShown(tab, false);
}

void TfrmMenu::cboJigyosyoChange()
{
    if (cboJigyosyo->currentIndex() < 0) {
        {
            const QSignalBlocker block(cboYosiki);
            cboYosiki->clear();
        }
        clearConditionLists();
        // A negative form empties the report list, so no list of the former office can stay
        // ticked.
        LoadReportList(SeikyuYM, -1);
        return;
    }
    LoadYosiki();
}

void TfrmMenu::LoadYosiki()
{
    QString remembered = codeOf(cboYosiki);
    // As with the start office, a start form of 0 or more is used once and then given up.
    if (StartYosikiCD >= 0) {
        remembered = QString::number(StartYosikiCD);
        StartYosikiCD = -1;
    }
    QString oldKyufukanri;
    zxcommon::fIniInfoget(QStringLiteral("RECEIPT"), QStringLiteral("OLD_KYUFUKANRI"), oldKyufukanri);
    {
        const QSignalBlocker block(cboYosiki);
        cboYosiki->clear();
        db::Query& q = *m_query;
        q.close();
        // DECODE gives forms 1 to 12 a sort value among the two-digit form codes; other forms sort
        // by their own number. Form 1 counts as 21 and so comes before 22 and 23, and form 12 with
        // 100 comes before form 10 with 110.
        q.setSql(QStringLiteral(
            "select distinct S.様式ＣＤ, DECODE(S.様式ＣＤ, 1, 21, 2, 32, 3, 42, 4, 52, 5, 61, 6, 71, 7, 81, 8, 91, 9, 99,"
            " 10, 110, 11, 120, 12, 100, S.様式ＣＤ) as 様式ソート from RECEIPT.利用者請求情報 S"
            " where S.請求年月 = :SeikyuYM and S.事業所ＣＤ = :JigyosyoCD order by 様式ソート"));
        q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
        q.parameter(QStringLiteral("JigyosyoCD")).setInteger(codeOf(cboJigyosyo).toInt());
        q.open();
        for (; !q.eof(); q.next()) {
            ui::Application::processMessages();
            const int form = static_cast<int>(q.field(QStringLiteral("様式ＣＤ")).asInteger());
            // With OLD_KYUFUKANRI set to 2 in the ini, forms 10 and 11 are not offered, even if
            // the month has claims for them.
            if (oldKyufukanri.trimmed() == u"2" && (form == 10 || form == 11))
                continue;
            // Without a master, or when it has no name for the form in this month, the entry shows
            // the form's number.
            const QString caption = m_master != nullptr ? m_master->GetYousikiName(form, SeikyuYM) : QString();
            addItem(cboYosiki, caption.isEmpty() ? QString::number(form) : caption, QString::number(form));
        }
        q.close();
        selectCode(cboYosiki, remembered);
    }
    cboYosikiChange();
}

// Hiding a tab keeps its page in the tab control: indexOf still finds it and its boxes keep their
// contents. Disabling the page disables the controls on it too.
void TfrmMenu::setTabShown(QWidget* tab, bool shown)
{
    const int index = pagJyoken->indexOf(tab);
    pagJyoken->setTabVisible(index, shown);
    tab->setEnabled(shown);
}

bool TfrmMenu::tabShown(QWidget* tab) const { return pagJyoken->isTabVisible(pagJyoken->indexOf(tab)); }

// Sets the condition tabs for the chosen form and then the report list. A branch loads the boxes
// its forms need and empties the others, so that no condition of the former form reaches the
// request.
void TfrmMenu::cboYosikiChange()
{
    if (cboJigyosyo->currentIndex() < 0 || cboYosiki->currentIndex() < 0) {
        clearConditionLists();
        LoadReportList(SeikyuYM, -1);
        return;
    }
    const int f = codeOf(cboYosiki).toInt();
    const auto clear = [](TZXComboBox* combo) {
        const QSignalBlocker block(combo);
        combo->clear();
    };
    bool known = true;
    if (in(f, {1, 22, 23})) {
        // Loaded before the tabs are set: with no service type found, cboSyuruiChange hides
        // tabServiceCode, and the setTabShown call at the end of the branch must have the last
        // word.
        LoadSyurui();
        setTabShown(tabSyurui, true);
        LoadSien();
        setTabShown(tabSien, true);
        clear(cboKyufukanri);
        setTabShown(tabKyufukanri, false);
        setTabShown(tabServiceCode, true);
    } else if (in(f, {2, 3, 4, 32, 42, 43, 44, 52, 65, 66})) {
        // The box is loaded although its tab is hidden, since its current entry still supplies
        // syuruiCD and decides which service codes are listed.
        LoadSyurui();
        setTabShown(tabSyurui, false);
        LoadSien();
        setTabShown(tabSien, true);
        clear(cboKyufukanri);
        setTabShown(tabKyufukanri, false);
        setTabShown(tabServiceCode, true);
    } else if (in(f, {5, 62, 63, 64})) {
        LoadSyurui();
        // For these forms the service type can be chosen only in claim months before the change of
        // May 2006; afterwards the box keeps its entry behind a hidden tab.
        setTabShown(tabSyurui, !fChkSinSeikyu200604(SeikyuYM));
        clear(cboSien);
        setTabShown(tabSien, false);
        clear(cboKyufukanri);
        setTabShown(tabKyufukanri, false);
        setTabShown(tabServiceCode, true);
    } else if (in(f, {6, 72, 73})) {
        // These forms have no further conditions, so the four boxes are emptied and the four tabs
        // hidden.
        clear(cboSyurui);
        clear(cboServiceCode);
        clear(cboSien);
        clear(cboKyufukanri);
        for (QWidget* tab : {tabSyurui, tabSien, tabServiceCode, tabKyufukanri})
            setTabShown(tab, false);
    } else if (in(f, {7, 8, 9, 92})) {
        LoadSyurui();
        setTabShown(tabSyurui, false);
        clear(cboSien);
        setTabShown(tabSien, false);
        clear(cboKyufukanri);
        setTabShown(tabKyufukanri, false);
        setTabShown(tabServiceCode, true);
    } else if (in(f, {10, 11, 12})) {
        LoadSyurui();
        setTabShown(tabSyurui, false);
        clear(cboSien);
        setTabShown(tabSien, false);
        LoadKyufukanri();
        setTabShown(tabKyufukanri, true);
        setTabShown(tabServiceCode, false);
    } else {
        known = false;
    }
    if (known && tabShown(tabServiceCode))
        rabListClick();
    // The current tab may just have been hidden, so the first one still shown is brought to the
    // front.
    for (int i = 0; i < pagJyoken->count(); ++i) {
        if (pagJyoken->isTabVisible(i)) {
            pagJyoken->setCurrentIndex(i);
            break;
        }
    }
    LoadReportList(SeikyuYM, f);
}

// Fills the service types found in the month's details for the office and form. It reads the
// office and form boxes, so both must have a selection.
void TfrmMenu::LoadSyurui()
{
    const QString remembered = codeOf(cboSyurui);
    {
        const QSignalBlocker block(cboSyurui);
        cboSyurui->clear();
        db::Query& q = *m_query;
        q.close();
        q.setSql(QStringLiteral("select distinct K.サービス種類コード from RECEIPT.明細情報 K where K.請求年月 = :SeikyuYM"
                                " and K.事業所ＣＤ = :JigyosyoCD and K.様式ＣＤ = :YosikiCD and K.サービス種類コード <> '50'"
                                " order by K.サービス種類コード"));
        q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
        q.parameter(QStringLiteral("JigyosyoCD")).setInteger(codeOf(cboJigyosyo).toInt());
        q.parameter(QStringLiteral("YosikiCD")).setInteger(codeOf(cboYosiki).toInt());
        q.open();
        // The codes are collected and the query closed before the names are looked up, so m_query
        // is not left open while events are let through below.
        QStringList codes;
        for (; !q.eof(); q.next())
            codes << q.field(QStringLiteral("サービス種類コード")).asText();
        q.close();
        for (const QString& code : codes) {
            ui::Application::processMessages();
            addItem(cboSyurui, code + u':' + claimdocuments::pGetSyuruiName(*m_lookup, code), code);
        }
        selectCode(cboSyurui, remembered);
    }
    // Runs even if the same type is selected again, because the service codes also depend on the
    // office and the month.
    cboSyuruiChange();
}

void TfrmMenu::cboSyuruiChange()
{
    if (cboJigyosyo->currentIndex() < 0) {
        clearConditionLists();
        return;
    }
    // No type means no service codes to choose from, so the tab goes; a caller that wants it shown
    // does so afterwards.
    if (cboSyurui->currentIndex() < 0) {
        const QSignalBlocker block(cboServiceCode);
        cboServiceCode->clear();
        setTabShown(tabServiceCode, false);
        return;
    }
    // Shown in front of the four digit boxes, which hold just the item part of a service code.
    lblSyuruiCD->setText(codeOf(cboSyurui));
    LoadServiceCode();
}

void TfrmMenu::LoadServiceCode()
{
    const QString remembered = codeOf(cboServiceCode);
    const QSignalBlocker block(cboServiceCode);
    cboServiceCode->clear();
    // The entry for all items has an empty code. It is also what selectCode finds when nothing was
    // remembered.
    addItem(cboServiceCode, kAll, QString());
    db::Query& q = *m_query;
    q.close();
    q.setSql(QStringLiteral("select distinct サービス種類コード, サービス項目コード, サービス名称 from RECEIPT.明細情報"
                            " where 請求年月 = :SeikyuYM and 事業所ＣＤ = :JigyosyoCD and サービス種類コード = :SyuruiCD"
                            " order by サービス項目コード, サービス名称"));
    q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
    q.parameter(QStringLiteral("JigyosyoCD")).setInteger(codeOf(cboJigyosyo).toInt());
    // Bound as text: types such as "2A" are not numbers.
    q.parameter(QStringLiteral("SyuruiCD")).setText(codeOf(cboSyurui));
    q.open();
    for (; !q.eof(); q.next()) {
        ui::Application::processMessages();
        const QString item = q.field(QStringLiteral("サービス項目コード")).asText();
        addItem(cboServiceCode,
                q.field(QStringLiteral("サービス種類コード")).asText() + QStringLiteral("・") + item + QStringLiteral("　")
                    + q.field(QStringLiteral("サービス名称")).asText().trimmed(),
                item);
    }
    q.close();
    selectCode(cboServiceCode, remembered);
}

void TfrmMenu::LoadSien()
{
    const QString remembered = codeOf(cboSien);
    const QSignalBlocker block(cboSien);
    cboSien->clear();
    // The code -1 is the value planningOfficeCondition takes as no limit.
    addItem(cboSien, kAll, QStringLiteral("-1"));
    db::Query& q = *m_query;
    q.close();
    // 事業所番号 is read only for the sort: with distinct, Oracle orders by selected expressions alone.
    q.setSql(QStringLiteral("select distinct J.事業所名, J.事業所番号, R.居宅介護支援事業所CD from RECEIPT.利用者情報 R,"
                            " BASIC.事業所マスタ J where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD"
                            " and R.様式ＣＤ = :YosikiCD and R.居宅介護支援事業所CD = J.事業所ＣＤ order by J.事業所番号"));
    q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
    q.parameter(QStringLiteral("JigyosyoCD")).setInteger(codeOf(cboJigyosyo).toInt());
    q.parameter(QStringLiteral("YosikiCD")).setInteger(codeOf(cboYosiki).toInt());
    q.open();
    for (; !q.eof(); q.next()) {
        ui::Application::processMessages();
        addItem(cboSien, q.field(QStringLiteral("事業所名")).asText().trimmed(),
                q.field(QStringLiteral("居宅介護支援事業所CD")).asText());
    }
    q.close();
    selectCode(cboSien, remembered);
}

void TfrmMenu::LoadKyufukanri()
{
    // An entry is known by its office and service type together, since one office can stand here
    // with several types. selectCode compares the code alone and would pick the wrong one.
    const QString rememberedCode = codeOf(cboKyufukanri);
    const QString rememberedType = secondOf(cboKyufukanri);
    const QSignalBlocker block(cboKyufukanri);
    cboKyufukanri->clear();
    addItem(cboKyufukanri, kAll, QStringLiteral("-1"), QStringLiteral("-1"));
    const int form = codeOf(cboYosiki).toInt();
    db::Query& q = *m_query;
    q.close();
    q.setSql(QStringLiteral("select distinct J.事業所名, J.事業所番号, K.サービス種類コード, K.サービス事業所ＣＤ"
                            " from RECEIPT.給付管理票情報 K, BASIC.事業所マスタ J where K.提出年月 = :SeikyuYM"
                            " and K.居宅介護支援事業所CD = :JigyosyoCD and K.種別区分コード = :Syubetu"
                            " and K.サービス事業所ＣＤ = J.事業所ＣＤ order by K.サービス種類コード, J.事業所番号"));
    q.parameter(QStringLiteral("SeikyuYM")).setInteger(SeikyuYM);
    q.parameter(QStringLiteral("JigyosyoCD")).setInteger(codeOf(cboJigyosyo).toInt());
    // Forms 10, 11 and 12 become 種別区分コード 1, 2 and 3. The method is called for these three forms
    // only.
    q.parameter(QStringLiteral("Syubetu")).setInteger(form - 9);
    q.open();
    struct Entry {
        QString name, type, code;
    };
    std::vector<Entry> entries;
    for (; !q.eof(); q.next())
        entries.push_back({q.field(QStringLiteral("事業所名")).asText().trimmed(),
                           q.field(QStringLiteral("サービス種類コード")).asText(),
                           q.field(QStringLiteral("サービス事業所ＣＤ")).asText()});
    q.close();
    // Index 0 is the entry for all; it stays selected when the remembered pair is not in the new
    // list.
    int selected = 0;
    for (const Entry& e : entries) {
        ui::Application::processMessages();
        addItem(cboKyufukanri,
                e.type + u':' + claimdocuments::pPadText(claimdocuments::pGetSyuruiName(*m_lookup, e.type), 20, 0) + u' '
                    + e.name,
                e.code, e.type);
        if (e.code == rememberedCode && e.type == rememberedType)
            selected = cboKyufukanri->count() - 1;
    }
    cboKyufukanri->setCurrentIndex(selected);
}

// Ticks are carried over by the lists' text: a list that the old and the new form both offer stays
// ticked, one that is no longer offered loses its tick.
void TfrmMenu::LoadReportList(int seikyuYM, int yosikiCD)
{
    QStringList ticked;
    for (int i = 0; i < clbReport->count(); ++i)
        if (checked(clbReport, i))
            ticked << clbReport->item(i)->text();
    fillCheckList(clbReport, yosikiCD < 0 ? QStringList() : claimlists::offeredReports(yosikiCD, seikyuYM));
    const QSignalBlocker block(clbReport);
    for (int i = 0; i < clbReport->count(); ++i)
        if (ticked.contains(clbReport->item(i)->text()))
            clbReport->item(i)->setCheckState(Qt::Checked);
}

void TfrmMenu::rabListClick()
{
    // The control hidden here keeps its value; GetPrintConditions reads the one whose radio button
    // is checked.
    const bool list = rabList->isChecked();
    cboServiceCode->setVisible(list);
    pnlCode->setVisible(!list);
}

void TfrmMenu::bibClearClick()
{
    for (TZXComboBox* digit : {cboCode1, cboCode2, cboCode3, cboCode4})
        digit->setCurrentIndex(0);
}

void TfrmMenu::clbReportClickCheck() { CheckClicked = true; }

void TfrmMenu::clbReportClick(TZXCheckListBox* list)
{
    // The click was on the check box, which has already changed its state. Toggling here would
    // undo it, so the note is only cleared.
    if (CheckClicked) {
        CheckClicked = false;
        return;
    }
    // setCheckState emits itemChanged; unblocked, it would set CheckClicked and the next click on
    // a row would be lost.
    const QSignalBlocker block(list);
    // Each selected row is turned over by itself: with one ticked and one unticked row selected,
    // the two swap their states.
    for (QListWidgetItem* item : list->selectedItems())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TfrmMenu::bibAllSelClick() { checkAll(clbReport, true); }
void TfrmMenu::bibAllCanClick() { checkAll(clbReport, false); }
void TfrmMenu::bibAllSelJokyoClick() { checkAll(clbSeikyuJokyo, true); }
void TfrmMenu::bibAllCanJokyoClick() { checkAll(clbSeikyuJokyo, false); }

// Switches single controls, not the tab pages. A box on a page that setTabShown disabled therefore
// stays disabled when it is switched on here.
void TfrmMenu::SetControlsEnabled(bool on)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{cboYear, cboMonth, bibPrevYM, bibNextYM, cboJigyosyo, cboYosiki, cboSyurui,
                                         cboKyufukanri, cboSien, cboServiceCode, rabList, rabCode, cboCode1, cboCode2,
                                         cboCode3, cboCode4, clbSeikyuKbn, clbSeikyuJokyo, ragBKeyType, cboSortType,
                                         ragAscDesc, clbReport, bibAllSel, bibAllCan, bibAllSelJokyo, bibAllCanJokyo,
                                         bibPrintSet, bibPrint, bibPreView, bibClose, bibClear})
        control->setEnabled(on);
}

// Copies the choices out of the controls into a request that no longer depends on them. It tests
// nothing; bibPrintClick calls it only after checkPrintRequest has let the choices pass.
claimdocuments::StatementListRequest TfrmMenu::GetPrintConditions(bool print) const
{
    claimdocuments::StatementListRequest r;
    r.seikyuYM = SeikyuYM;
    r.jigyosyoCD = codeOf(cboJigyosyo).toInt();
    r.yosikiCD = codeOf(cboYosiki).toInt();
    r.syuruiCD = codeOf(cboSyurui);
    if (cboKyufukanri->count() > 0) {
        r.kyufukanriCD = codeOf(cboKyufukanri).toInt();
        r.kyufukanriSyurui = secondOf(cboKyufukanri);
        r.kyufukanriText = cboKyufukanri->currentText();
    }
    // An empty box belongs to a form without this condition, and the request keeps its default.
    // Converting the empty code would give 0, which planningOfficeCondition would take for an
    // office.
    if (cboSien->count() > 0) {
        r.sienCD = codeOf(cboSien).toInt();
        r.sienText = cboSien->currentText();
    }
    if (rabList->isChecked()) {
        r.komokuCD = codeOf(cboServiceCode);
    } else {
        for (const TZXComboBox* digit : {cboCode1, cboCode2, cboCode3, cboCode4})
            r.komokuCD += digit->currentText();
        // The star becomes the underscore, in SQL patterns the sign for any one character: 1, *,
        // 2, * gives 1_2_, and four stars give four underscores.
        r.komokuCD.replace(u'*', u'_');
    }
    r.subtotalKey = ragBKeyType->ItemIndex();
    r.sortKey = cboSortType->currentIndex();
    r.direction = ragAscDesc->ItemIndex();
    claimdocuments::TSeikyuJyoken& f = r.jyoken;
    f.Sinki = checked(clbSeikyuKbn, 0);
    f.Tukiokure = checked(clbSeikyuKbn, 1);
    f.Saiseikyu = checked(clbSeikyuKbn, 2);
    f.Mikakutei = checked(clbSeikyuJokyo, 0);
    f.Miokuri = checked(clbSeikyuJokyo, 1);
    f.Nasi = checked(clbSeikyuJokyo, 2);
    f.Seijo = checked(clbSeikyuJokyo, 3);
    f.Henrei = checked(clbSeikyuJokyo, 4);
    f.Satei = checked(clbSeikyuJokyo, 5);
    f.Horyu = checked(clbSeikyuJokyo, 6);
    f.HoryuFukkatu = checked(clbSeikyuJokyo, 7);
    f.HoryuHenrei = checked(clbSeikyuJokyo, 8);
    f.Torisage = checked(clbSeikyuJokyo, 9);
    r.print = print;
    return r;
}

void TfrmMenu::bibPrintClick(bool print)
{
    // The state of the controls is copied into plain values, so the rules of checkPrintRequest
    // need no access to the form.
    claimlists::PrintRequestState state;
    state.officeSelected = cboJigyosyo->currentIndex() >= 0;
    state.formSelected = cboYosiki->currentIndex() >= 0;
    state.syuruiTabShown = tabShown(tabSyurui);
    state.syuruiSelected = cboSyurui->currentIndex() >= 0;
    state.kyufukanriTabShown = tabShown(tabKyufukanri);
    state.kyufukanriSelected = cboKyufukanri->currentIndex() >= 0;
    state.sienTabShown = tabShown(tabSien);
    state.sienSelected = cboSien->currentIndex() >= 0;
    state.serviceCodeTabShown = tabShown(tabServiceCode);
    state.codeEntryChosen = rabCode->isChecked();
    state.serviceCodeSelected = cboServiceCode->currentIndex() >= 0;
    state.reportsTicked = checkedCount(clbReport);
    state.preview = !print;
    state.anyCategory = checkedCount(clbSeikyuKbn) > 0;
    state.anyStatus = checkedCount(clbSeikyuJokyo) > 0;
    if (const auto refusal = claimlists::checkPrintRequest(state)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), refusal->text);
        // findChild searches at any depth, so a control on a tab page is found too. If the name is
        // unknown the focus stays where it is.
        if (auto* control = findChild<QWidget*>(refusal->focus))
            control->setFocus();
        return;
    }
    if (print && zxcommon::fMsgBox(QStringLiteral("M4501"), QString(), QStringLiteral("印刷してよろしいですか？"))
                     == zxcommon::AnswerNo)
        return;
    // A preview makes one pass whatever the number of copies, and a count below 1 is taken as 1.
    const int passes = print ? std::max(PrintCopies, 1) : 1;
    // An output set from elsewhere is used as it is. Otherwise a new one is made for each run, so
    // that a printer chosen since the last run takes effect.
    statementforms::StatementOutput* output = m_output;
    if (output == nullptr) {
        m_ownOutput = std::make_unique<statementforms::QtStatementOutput>(m_printerName, *m_dialogsInUse);
        output = m_ownOutput.get();
    }
    // Declared before the job and so destroyed after it: the controls come back only when the job
    // has ended.
    const PrintingScope scope(*this, print);
    // Read once before the first list, so the lists of all passes rest on the same conditions.
    const claimdocuments::StatementListRequest request = GetPrintConditions(print);
    // A list whose reads failed ends the run: the lists after it would rest on the same
    // failing database, and a set of copies with a list missing is no set.
    // Printed, the sets of lists are one job, sent when the last is laid out or a read fails.
    statementforms::StatementBatch job(*output, print);
    // The passes are the outer loop, so two copies of lists A and B come out as A, B, A, B.
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i < clbReport->count(); ++i)
            if (checked(clbReport, i)
                && claimlists::runReport(clbReport->item(i)->text(), *m_query, *m_lookup, request, *output)
                       == claimlists::ReportOutcome::Failed)
                return;
}

void TfrmMenu::bibPrintSetClick()
{
    QPrinter printer;
    // Offers the printer chosen earlier; with no name kept, QPrinter's own default stands.
    if (!m_printerName.isEmpty())
        printer.setPrinterName(m_printerName);
    printer.setCopyCount(PrintCopies);
    // The copies are printed as sets of the ticked lists, so the chosen count is kept here.
    if (m_dialogsInUse->setUpPrinter(printer, 1, this)) {
        // Taken over only when setUpPrinter returns true; otherwise the former printer and count
        // stay. bibPrintClick reads both at its next run.
        PrintCopies = std::max(printer.copyCount(), 1);
        m_printerName = printer.printerName();
    }
}

void TfrmMenu::bibCloseClick()
{
    zxcommon::pClearApplication();
    setModalResult(ui::mrOk);
}
