/*
 * Shows the claims of one office and claim month and passes the chosen rows to remaking,
 * confirming, result entry, deletion, editing and printing. bibChustClick fills m_rows and the
 * tree in the same order, so a tree position is also an index into m_rows and the tree must not be
 * sorted by itself. SetParam has to come before the screen is shown; FormShow then loads the
 * offices, builds the runs object for that office and month, and loads the forms, which ends in an
 * extraction. A change of office or month repeats the later part of that path. Commands work on
 * copies of the chosen rows, because the reload after them replaces m_rows. The flags
 * m_formsLoaded, m_monthChanging, m_fromSummary and m_keepSelection steer what a reload does while
 * controls are being filled.
 */
#include "modules/claims/targets/RKD00410.h"

#include "modules/claims/targets/AddSel.h"
#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00330.h"
#include "modules/claims/targets/RKD00430.h"
#include "modules/claims/targets/RKD00440.h"
#include "modules/claims/targets/RKD00450.h"
#include "modules/claims/targets/RKD00470.h"
#include "modules/claims/targets/RKD00480.h"
#include "modules/claims/targets/RKD00490.h"
#include "modules/claims/targets/RKD00620.h"

#include "framework/forms/controls/ColumnWidths.h"
#include "framework/forms/ZXKeyboardCommands.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/host/HostFuncParam.h"
#include "calc/MasterLoaders.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "modules/claims/documents/ConsigneeSlipLists.h"
#include "modules/claims/documents/ErrorChecklist.h"
#include "modules/claims/claimfile/ClaimFileCheck.h"
#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/statementeditor/RKD00310.h"
#include "modules/claims/statementeditor/StatementEditorContext.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <tuple>

using claimtargets::TClaimTargetFilter;
using claimtargets::TClaimTargetRow;
using claimtargets::TRunEnd;
using claimtargets::TSelectionMode;

namespace {

const QString kCaption = QStringLiteral("請求対象者一覧");
constexpr int RoleRow = Qt::UserRole + 1;   // the row's index in the list

using zxcontrols::named;
using zxcontrols::label;
using zxcontrols::button;

// Position 0 is what FormShow and bibJClearClick put the condition combos back to, so their item
// lists have to begin with the entry that sets no condition.
TZXComboBox* combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* created = named<TZXComboBox>(parent, name);
    created->addItems(items);
    created->setCurrentIndex(0);
    return created;
}

TZXLabel* link(QWidget* parent, const char* name, const QString& text)
{
    auto* created = named<TZXLabel>(parent, name);
    created->setText(text);
    created->SetZXIsURL(true);
    return created;
}

// The key a remembered row is found again by after a refresh.
auto keyOf(const TClaimTargetRow& row)
{
    // Claim month and office are left out because the list is read for one of each. The service
    // month, insurer and insured number are part of the key because the recipient and form alone
    // need not tell two rows apart.
    return std::make_tuple(row.ServiceYM, row.RiyosyaID, row.SichosonCD, row.HihokenNo, row.YosikiCD);
}

} // namespace

// The progress window of the runs, whose cancel button the runs ask about.
class Tfrm_RKD00410::WindowProgress : public claimtargets::TClaimRunProgress {
public:
    // The flag is the screen's own m_cancel, which the constructor also hands to the window.
    // Window and screen share it by reference, so both have to outlive this object.
    WindowProgress(TfrmRKD00440& window, bool& cancel) : m_window(window), m_cancel(cancel) {}
    void Show(const QString& caption) override
    {
        // A cancel left over from an earlier run would otherwise stop the next one at its first
        // question.
        m_cancel = false;
        m_window.setWindowTitle(caption);
        m_window.show();
    }
    void SetProgress(int position, int maximum, const QString& message) override
    {
        m_window.SetProgress(position, maximum, message);
        // The run holds the user interface thread, so the window is painted at once instead of
        // waiting for the event loop.
        m_window.repaint();
    }
    bool Cancelled() override
    {
        // Delivers the waiting events, among them a click on the cancel button; without this the
        // flag could not change during a run. Other clicks are delivered as well, which is why the
        // callers disable controls before they start a run.
        QCoreApplication::processEvents();
        return m_cancel;
    }
    void Hide() override { m_window.hide(); }

private:
    TfrmRKD00440& m_window;
    bool& m_cancel;
};

// What the screen makes for itself when no one hands it over.
struct Tfrm_RKD00410::Owned {
    // Members are destroyed in reverse order, so the order here matters: the printer goes before
    // the output it prints to, the output before the preview dialogs, and the writers before the
    // file master they were built on.
    std::unique_ptr<claimfile::TMasterInfoClaimFileMaster> FileMaster;
    std::unique_ptr<claimfile::TClaimFileCheckWriters> Writers;
    report::QtPreviewDialogs PreviewDialogs;
    std::unique_ptr<statementforms::QtStatementOutput> Output;
    std::unique_ptr<TStatementFormPrinter> Printer;
};

// Builds the controls, the layout, the connections and the dialogs that are kept for reuse. It
// reads no data; that waits for FormShow, when the database and the master are known. The signals
// of the conditions are connected after the controls have received their first values, so building
// the screen starts no extraction.
Tfrm_RKD00410::Tfrm_RKD00410(QWidget* parent)
    : ui::Form(parent)
    , m_owned(std::make_unique<Owned>())
{
    setObjectName(QStringLiteral("frm_RKD00410"));
    setCaption(kCaption);

    // ---- header
    cobTaisyoDate = named<TZXSelMonth>(this, "cobTaisyoDate");
    ZXSetupClaimMonthPicker(*cobTaisyoDate);
    // The picker works on m_taisyoDate, and cobTaisyoDateZXChange reads the chosen month from
    // there.
    cobTaisyoDate->ZXAssign(&m_taisyoDate);
    cboJigyosyo = named<TZXComboBox>(this, "cboJigyosyo");
    cboJigyosyo->setMinimumWidth(260);
    cboYosiki = named<TZXComboBox>(this, "cboYosiki");
    cboYosiki->setMinimumWidth(260);
    chkSyukei = named<TZXCheckBox>(this, "chkSyukei");
    chkSyukei->setText(QStringLiteral("委託先別の管理"));
    auto* header = new QHBoxLayout;
    header->addWidget(label(this, QStringLiteral("請求年月：")));
    header->addWidget(cobTaisyoDate);
    header->addWidget(label(this, QStringLiteral("事業所名：")));
    header->addWidget(cboJigyosyo);
    header->addWidget(label(this, QStringLiteral("帳票様式：")));
    header->addWidget(cboYosiki);
    header->addWidget(chkSyukei);
    header->addStretch(1);

    // ---- conditions
    auto* conditions = new TZXGroupBox(QStringLiteral("利用者抽出条件"), this);
    edtHuri = named<TZXEdit>(conditions, "edtHuri");
    cboSkKbn = combo(conditions, "cboSkKbn", claimtargets::seikyuKbnItems());
    cboKigKbn = combo(conditions, "cboKigKbn", claimtargets::careLevelItems());
    cboKakutei = combo(conditions, "cboKakutei", claimtargets::kakuteiItems());
    cboSkJky = combo(conditions, "cboSkJky", claimtargets::seikyuJyokyoItems());
    cboErr = combo(conditions, "cboErr", claimtargets::errorItems());
    edtHknBng = named<TZXEdit>(conditions, "edtHknBng");
    edtHknsBng = named<TZXEdit>(conditions, "edtHknsBng");
    for (TZXEdit* number : {edtHknBng, edtHknsBng})
        number->setMaxLength(10);
    bibJClear = button(conditions, "bibJClear", QStringLiteral("クリア"));
    auto* grid = new QGridLayout(conditions);
    const std::pair<const char*, QWidget*> cells[] = {
        {"フリガナ：", edtHuri},   {"請求区分：", cboSkKbn},   {"要介護区分(*)：", cboKigKbn},
        {"確定状況：", cboKakutei}, {"請求結果：", cboSkJky}, {"ｴﾗｰ有無：", cboErr},
        {"被保険者番号：", edtHknBng}, {"保険者番号：", edtHknsBng}};
    int cell = 0;
    // Four pairs of caption and control fill a row. Cell 5, the error condition, lands in row 5 /
    // 4 = 1 with its caption in column 2 and its control in column 3. Eight cells take rows 0 and
    // 1, which leaves row 2 for the note and the clear button; a ninth cell would collide with
    // them.
    for (const auto& [caption, control] : cells) {
        grid->addWidget(label(conditions, QString::fromUtf8(caption)), cell / 4, (cell % 4) * 2);
        grid->addWidget(control, cell / 4, (cell % 4) * 2 + 1);
        ++cell;
    }
    grid->addWidget(label(conditions, QStringLiteral("(*) 経過要介…経過的要介護は平21.3.31にて終了")), 2, 0, 1, 5);
    grid->addWidget(bibJClear, 2, 7);

    // ---- order and count
    cboHyoji = combo(this, "cboHyoji", {QStringLiteral("利用者カナ"), QStringLiteral("利用者ＩＤ"), QStringLiteral("被保険者番号")});
    rgOrder = named<TZXRadioGroup>(this, "rgOrder");
    rgOrder->SetItems({QStringLiteral("昇順"), QStringLiteral("降順")});
    rgOrder->SetItemIndex(0);
    if (auto* box = qobject_cast<QBoxLayout*>(rgOrder->layout()))
        box->setDirection(QBoxLayout::LeftToRight);
    cbHokensya = named<TZXCheckBox>(this, "cbHokensya");
    cbHokensya->setText(QStringLiteral("保険者別に表示する"));
    chkChokaOnly = named<TZXCheckBox>(this, "chkChokaOnly");
    chkChokaOnly->setText(QStringLiteral("限度額超過のみ表示"));
    LblNsu = named<TZXLabel>(this, "LblNsu");
    LblNsu->setText(QStringLiteral("0人"));
    auto* order = new QHBoxLayout;
    order->addWidget(label(this, QStringLiteral("表示順：")));
    order->addWidget(cboHyoji);
    order->addWidget(rgOrder);
    order->addWidget(cbHokensya);
    order->addWidget(chkChokaOnly);
    order->addStretch(1);
    order->addWidget(label(this, QStringLiteral("※は旧措置者を表します")));
    order->addWidget(label(this, QStringLiteral("該当人数：")));
    order->addWidget(LblNsu);

    // ---- the slips by consignee
    pnlSyukei = named<QWidget>(this, "pnlSyukei");
    dbgSyukei = named<TZXTreeView>(pnlSyukei, "dbgSyukei");
    dbgSyukei->setRootIsDecorated(false);
    dbgSyukei->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSyukei->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgSyukei->setHeaderLabels({QStringLiteral("事業所番号"), QStringLiteral("事業所名"), QStringLiteral("件数"),
                                QStringLiteral("新規"), QStringLiteral("修正"), QStringLiteral("取消"), QStringLiteral("未確定"),
                                QStringLiteral("エラー")});
    dbgSyukei->setColumnWidth(0, 100);
    dbgSyukei->setColumnWidth(1, 240);
    dbgSyukei->setMaximumHeight(120);
    ragCyohyoType = named<TZXRadioGroup>(pnlSyukei, "ragCyohyoType");
    ragCyohyoType->setTitle(QStringLiteral("帳票種類"));
    ragCyohyoType->SetItems({QStringLiteral("給付管理票一覧"), QStringLiteral("給付管理票明細一覧")});
    ragCyohyoType->SetItemIndex(0);
    auto* summary = new QHBoxLayout(pnlSyukei);
    summary->setContentsMargins(0, 0, 0, 0);
    summary->addWidget(label(pnlSyukei, QStringLiteral("給付管理票集計表:")), 0, Qt::AlignTop);
    summary->addWidget(dbgSyukei, 1);
    summary->addWidget(ragCyohyoType, 0, Qt::AlignTop);
    lblKyufuKanriInput = link(pnlSyukei, "lblKyufuKanriInput", QStringLiteral("ファイルから 読み込む"));
    lblKyufuKanriInput->OnClick = [this](TZXLabel&) { lblKyufuKanriInputClick(); };
    lblItakubetuPrint = link(pnlSyukei, "lblItakubetuPrint", QStringLiteral("プレビュー"));
    lblItakubetuIkkatuPrint = link(pnlSyukei, "lblItakubetuIkkatuPrint", QStringLiteral("委託先別一括印刷"));
    auto* summaryLinks = new QVBoxLayout;
    summaryLinks->addWidget(lblItakubetuPrint);
    summaryLinks->addWidget(lblItakubetuIkkatuPrint);
    summaryLinks->addWidget(lblKyufuKanriInput);
    summaryLinks->addStretch(1);
    summary->addLayout(summaryLinks);
    lblItakubetuPrint->OnClick = [this](TZXLabel&) { lblItakubetuPrintClick(); };
    lblItakubetuIkkatuPrint->OnClick = [this](TZXLabel&) { lblItakubetuIkkatuPrintClick(); };
    pnlSyukei->hide();
    // A click is used here and not a change of the current item, so loadConsigneeSummary can set
    // the current row without starting another extraction.
    connect(dbgSyukei, &QTreeWidget::itemClicked, this, [this] { dbgSyukeiCellClick(); });

    // ---- the list
    Itiran = named<TZXTreeView>(this, "Itiran");
    Itiran->setRootIsDecorated(false);
    // Several rows are chosen as in any list: a click chooses its row alone, Ctrl and Shift
    // add to the choice.
    Itiran->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Itiran->setSelectionBehavior(QAbstractItemView::SelectRows);
    Itiran->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itiran->setHeaderLabels(claimtargets::claimTargetColumnTitles());
    Itiran->setMinimumHeight(260);
    connect(Itiran, &QTreeWidget::itemDoubleClicked, this, [this] { bibUpdateClick(); });

    // ---- commands
    btnJissekiRunSel = named<TZXRunSelectCtrl>(this, "btnJissekiRunSel");
    btnJissekiRunSel->setText(QStringLiteral("実績画面へ"));
    // A button like the others of the command row.
    btnJissekiRunSel->setAutoRaise(false);
    btnJissekiRunSel->setMinimumWidth(90);
    Label15 = link(this, "Label15", QStringLiteral("●請求データ再作成"));
    Label17 = link(this, "Label17", QStringLiteral("▲請求確定/解除"));
    Label18 = link(this, "Label18", QStringLiteral("■請求結果"));
    bibAdd = button(this, "bibAdd", QStringLiteral("追加"));
    bibAllSelect = button(this, "bibAllSelect", QStringLiteral("全選択"));
    bibAllCancel = button(this, "bibAllCancel", QStringLiteral("全解除"));
    bibUpdate = button(this, "bibUpdate", QStringLiteral("編集"));
    bibDel = button(this, "bibDel", QStringLiteral("削除"));
    bibErrPrev = button(this, "bibErrPrev", QStringLiteral("ｴﾗｰ一覧"));
    btnMeisaiList = button(this, "btnMeisaiList", QStringLiteral("介護給付費明細一覧"));
    chkService = named<TZXCheckBox>(this, "chkService");
    chkService->setText(QStringLiteral("サービス提供証明書"));
    bibPriMonitor = button(this, "bibPriMonitor", QStringLiteral("印刷"));
    bibPreView = button(this, "bibPreView", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));
    // The runs on the claims above the commands on the rows: side by side they would hold the
    // window wider than a small screen.
    auto* runs = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{btnJissekiRunSel, Label15, Label17, Label18})
        runs->addWidget(widget);
    runs->addStretch(1);
    auto* rowCommands = new QHBoxLayout;
    rowCommands->addStretch(1);
    for (QWidget* widget : std::initializer_list<QWidget*>{bibAdd, bibAllSelect, bibAllCancel, bibUpdate, bibDel, bibErrPrev,
                                                           btnMeisaiList, chkService, bibPriMonitor, bibPreView, bibEnd})
        rowCommands->addWidget(widget);
    auto* commands = new QVBoxLayout;
    commands->addLayout(runs);
    commands->addLayout(rowCommands);

    // Reached by the keyboard only: below the visible area.
    bibGetData = button(this, "bibGetData", QStringLiteral("請求データ取込"));
    bibKakutei = button(this, "bibKakutei", QStringLiteral("確定/解除"));
    bibKekka = button(this, "bibKekka", QStringLiteral("請求結果"));
    bibDataCopy = button(this, "bibDataCopy", QStringLiteral("複写"));
    bibPHoryu = button(this, "bibPHoryu", QStringLiteral("再請求・月遅れ"));
    zxforms::keepForKeyboardOnly({bibGetData, bibKakutei, bibKekka, bibDataCopy, bibPHoryu});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(conditions);
    layout->addLayout(order);
    layout->addWidget(pnlSyukei);
    layout->addWidget(Itiran, 1);
    layout->addLayout(commands);

    // ---- events
    const auto extract = [this] { bibChustClick(); };
    // This signal also comes when code changes the index. Code that fills or resets these combos
    // therefore blocks the signals or clears m_formsLoaded first, or one extraction would run for
    // each change.
    connect(cboYosiki, &QComboBox::currentIndexChanged, this, extract);
    connect(cboHyoji, &QComboBox::currentIndexChanged, this, extract);
    rgOrder->OnClick = [this](TZXRadioGroup&) { bibChustClick(); };
    // The clicked signal comes from the user, so doClose can untick the over-limit box without
    // reading the list again.
    for (TZXCheckBox* box : {cbHokensya, chkChokaOnly, chkSyukei})
        connect(box, &QAbstractButton::clicked, this, extract);
    for (TZXComboBox* box : {cboSkKbn, cboKigKbn, cboKakutei, cboSkJky, cboErr})
        connect(box, &QComboBox::currentIndexChanged, this, extract);
    for (TZXEdit* edit : {edtHuri, edtHknBng, edtHknsBng})
        connect(edit, &QLineEdit::textChanged, this, extract);
    connect(cboJigyosyo, &QComboBox::currentIndexChanged, this, [this] { cboJigyosyoChange(); });
    cobTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobTaisyoDateZXChange(); };
    connect(bibJClear, &QPushButton::clicked, this, &Tfrm_RKD00410::bibJClearClick);
    // The visible link asks before remaking, while the keyboard button connected below goes
    // straight to the run.
    Label15->OnClick = [this](TZXLabel&) { bibGetDataClick(true); };
    Label17->OnClick = [this](TZXLabel&) { bibKakuteiClick(); };
    Label18->OnClick = [this](TZXLabel&) { bibKekkaClick(); };
    connect(bibGetData, &QPushButton::clicked, this, [this] { bibGetDataClick(false); });
    connect(bibKakutei, &QPushButton::clicked, this, &Tfrm_RKD00410::bibKakuteiClick);
    connect(bibKekka, &QPushButton::clicked, this, &Tfrm_RKD00410::bibKekkaClick);
    connect(bibDataCopy, &QPushButton::clicked, this, &Tfrm_RKD00410::bibDataCopyClick);
    connect(bibPHoryu, &QPushButton::clicked, this, &Tfrm_RKD00410::bibPHoryuClick);
    connect(bibAdd, &QPushButton::clicked, this, &Tfrm_RKD00410::bibAddClick);
    connect(bibAllSelect, &QPushButton::clicked, this, &Tfrm_RKD00410::bibAllSelectClick);
    connect(bibAllCancel, &QPushButton::clicked, this, &Tfrm_RKD00410::bibAllCancelClick);
    connect(bibUpdate, &QPushButton::clicked, this, &Tfrm_RKD00410::bibUpdateClick);
    connect(bibDel, &QPushButton::clicked, this, &Tfrm_RKD00410::bibDelClick);
    connect(bibErrPrev, &QPushButton::clicked, this, &Tfrm_RKD00410::bibErrPrevClick);
    connect(btnMeisaiList, &QPushButton::clicked, this, &Tfrm_RKD00410::btnMeisaiListClick);
    // Texts 2, 3 and 4 of a command carry the numbers that rebuildActualsItems stored there. The
    // two places have to keep the same positions, since the values travel as plain text.
    btnJissekiRunSel->OnZXRun = [this](QObject*, TZXRunSelectCodeName* command, bool&) {
        if (command == nullptr)
            return;
        claimtargets::TActualsItem item;
        item.ProgramCD = command->Code()->Text();
        item.Caption = command->Name()->Text();
        item.KikanCD = command->Texts(2)->Text().toInt();
        item.FormIndex = command->Texts(3)->Text().toInt();
        item.ShowMode = command->Texts(4)->Text().toInt();
        btnJissekiRunSelZXRun(item);
    };
    connect(bibPriMonitor, &QPushButton::clicked, this, [this] { bibPrint(true); });
    connect(bibPreView, &QPushButton::clicked, this, [this] { bibPrint(false); });
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00410::bibEndClick);

    // The window has to exist before m_windowProgress, which takes a reference to it. Both receive
    // m_cancel, and this is how the cancel button reaches the run.
    frmRKD00440 = std::make_unique<TfrmRKD00440>(m_cancel, this);
    frm_RKD00470 = std::make_unique<Tfrm_RKD00470>();
    frm_RKD00480 = std::make_unique<Tfrm_RKD00480>();
    frm_RKD00490 = std::make_unique<Tfrm_RKD00490>();
    frmKyuhuKanri = std::make_unique<TfrmKyuhuKanri>();
    m_windowProgress = std::make_unique<WindowProgress>(*frmRKD00440, m_cancel);
    m_clock = [] { return rtl::now(); };
    resize(1180, 700);
}

// Defined here because Owned is complete in this file; the unique_ptr that holds it needs the full
// type to delete it.
Tfrm_RKD00410::~Tfrm_RKD00410() = default;

// Stores the values for the next FormShow and loads nothing. An office code of -1 asks loadOffices
// to take the first office of the month. The master is kept by pointer and has to outlive its use
// by the screen.
void Tfrm_RKD00410::SetParam(int jigyosyoCD, const QString& jigyosyoName, int seikyuYM, rtl::TDateTime seikyuDate,
                             int yosikiCD, TMasterInfo& master)
{
    m_jigyosyoCD = jigyosyoCD;
    m_jigyosyoName = jigyosyoName;
    m_seikyuYM = seikyuYM;
    m_seikyuDate = seikyuDate;
    m_firstYosiki = yosikiCD;
    m_master = &master;
}

// Translates the combo position into a form code through m_forms, which loadForms fills in the
// same order. The result is -1 when no form is chosen, and the commands that depend on a form test
// for a negative value.
int Tfrm_RKD00410::YosikiCD() const
{
    const int index = cboYosiki->currentIndex();
    return index >= 0 && index < static_cast<int>(m_forms.size()) ? m_forms[static_cast<std::size_t>(index)] : -1;
}

// Returns copies in list order, whatever order the rows were clicked in. Copies are needed because
// a reload empties m_rows while a command may still be using its rows.
std::vector<TClaimTargetRow> Tfrm_RKD00410::SelectedRows() const
{
    std::vector<TClaimTargetRow> rows;
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        if (Itiran->topLevelItem(row)->isSelected())
            rows.push_back(m_rows[static_cast<std::size_t>(row)]);
    }
    return rows;
}

claimtargets::TClaimRunProgress& Tfrm_RKD00410::runProgress()
{
    return m_runProgress != nullptr ? *m_runProgress : *m_windowProgress;
}

// Writers handed over from outside are used as they are. Otherwise a set is built at the first
// call and kept, so the master has to be set before that.
TCsvRecordWriters& Tfrm_RKD00410::writers()
{
    if (m_writers == nullptr) {
        m_owned->FileMaster = std::make_unique<claimfile::TMasterInfoClaimFileMaster>(*m_master);
        m_owned->Writers = std::make_unique<claimfile::TClaimFileCheckWriters>(*m_owned->FileMaster);
        m_writers = m_owned->Writers.get();
    }
    return *m_writers;
}

statementforms::StatementOutput& Tfrm_RKD00410::output()
{
    if (m_documentOutput == nullptr) {
        // The report's own printer: the system's default printer is never changed.
        m_owned->Output = std::make_unique<statementforms::QtStatementOutput>(QString(), m_owned->PreviewDialogs);
        m_documentOutput = m_owned->Output.get();
    }
    return *m_documentOutput;
}

// Built on output(), the same object bibPrint opens its batch on, so the forms printed in a loop
// go to the output that the batch belongs to.
TStatementPrinter& Tfrm_RKD00410::printer()
{
    if (m_printer == nullptr) {
        m_owned->Printer = std::make_unique<TStatementFormPrinter>(*m_database, *m_master, output());
        m_printer = m_owned->Printer.get();
    }
    return *m_printer;
}

void Tfrm_RKD00410::doShow()
{
    setCaption(kCaption);
    FormShow();
}

// Prepares a new showing, and does nothing without a database and a master. The steps depend on
// each other: loadOffices may replace an office code of -1, makeRuns takes the resulting code, and
// loadForms ends with the extraction.
void Tfrm_RKD00410::FormShow()
{
    if (m_database == nullptr || m_master == nullptr)
        return;
    // Stands in when there is no host context, so that the runs and modules have one to work with.
    // It is made once and kept for later showings.
    if (gFuncParam == nullptr && !m_ownContext)
        m_ownContext = std::make_unique<THostFuncParam>();
    // Closes the gate in bibChustClick until loadForms opens it, so that nothing is read with
    // half-filled conditions.
    m_formsLoaded = false;
    m_rows.clear();
    Itiran->clear();
    // The insurer number stays from the last showing; the other conditions start empty.
    const QSignalBlocker huri(edtHuri), hihoken(edtHknBng);
    edtHuri->clear();
    edtHknBng->clear();
    for (TZXComboBox* box : {cboSkKbn, cboKigKbn, cboKakutei, cboSkJky, cboErr}) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
    }
    LblNsu->setText(QStringLiteral("0人"));
    // Setting the date may call cobTaisyoDateZXChange, which would load offices and forms a second
    // time. The flag makes that handler return at once.
    m_monthChanging = true;
    m_taisyoDate.SetDate(m_seikyuDate);
    cobTaisyoDate->ZXAssign(&m_taisyoDate);
    m_monthChanging = false;
    loadOffices();
    makeRuns();
    loadForms(false);
}

// The over-limit condition does not carry over to the next showing. The runs are released here and
// rebuilt by FormShow, and the commands that need them test for null first.
void Tfrm_RKD00410::doClose(ui::CloseAction&)
{
    chkChokaOnly->setChecked(false);
    m_runs.reset();
}

// The runs take the claim month and office when they are built, so a change of either needs a new
// object. The old one is destroyed here, and references to it must not be kept across the change.
void Tfrm_RKD00410::makeRuns()
{
    TFuncParam& context = gFuncParam != nullptr ? *gFuncParam : *m_ownContext;
    m_runs = std::make_unique<claimtargets::TClaimTargetRuns>(*m_database, *m_master, context, writers(), runProgress(),
                                                              m_seikyuYM, m_jigyosyoCD);
}

// Fills the combo and m_offices in the same order and selects the office in force. Signals are
// blocked, because the callers continue with makeRuns and loadForms themselves. After a failed
// read the list is empty and the office code stays as it was.
void Tfrm_RKD00410::loadOffices()
{
    const QSignalBlocker quiet(cboJigyosyo);
    cboJigyosyo->clear();
    m_offices.clear();
    db::Query query(*m_database);
    try {
        m_offices = claimtargets::readClaimOffices(query, m_seikyuYM, gFuncParam);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("事業所マスタ"));
    }
    int chosen = -1;
    for (std::size_t index = 0; index < m_offices.size(); ++index) {
        cboJigyosyo->addItem(m_offices[index].ListText());
        if (m_offices[index].Code == m_jigyosyoCD)
            chosen = static_cast<int>(index);
    }
    // No office was given: the first one of the month becomes the office in force, along with its
    // name. With an empty list the code remains -1.
    if (m_jigyosyoCD == -1 && !m_offices.empty()) {
        chosen = 0;
        m_jigyosyoCD = m_offices.front().Code;
        m_jigyosyoName = m_offices.front().ListText();
    }
    // An office not listed stays in force, with none chosen.
    cboJigyosyo->setCurrentIndex(chosen);
}

// Reads the forms the office has in the claim month, chooses one and then extracts the list. With
// samePosition the old position is tried first: position 3 is kept in a list of four forms, but in
// a list of three the choice falls back to the first. An empty list leaves -1.
void Tfrm_RKD00410::loadForms(bool samePosition)
{
    const int position = samePosition ? cboYosiki->currentIndex() : -1;
    {
        const QSignalBlocker quiet(cboYosiki);
        cboYosiki->clear();
        m_forms.clear();
        db::Query query(*m_database);
        try {
            m_forms = claimtargets::readClaimForms(query, m_seikyuYM, m_jigyosyoCD);
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), error, QStringLiteral("サービス機関"));
        }
        int chosen = m_forms.empty() ? -1 : 0;
        for (std::size_t index = 0; index < m_forms.size(); ++index) {
            // The form's name is asked for the month before the claim month: claim month 202401
            // uses the name valid in 202312.
            cboYosiki->addItem(m_master->GetYousikiName(m_forms[index], rtl::addMonthsToKey(m_seikyuYM, -1)));
            if (m_forms[index] == m_firstYosiki)
                chosen = static_cast<int>(index);
        }
        // Another month chooses the form at the same position again; an opening or another
        // office the form the list was opened with, else the first.
        if (samePosition && position >= 0)
            chosen = position < static_cast<int>(m_forms.size()) ? position : (m_forms.empty() ? -1 : 0);
        cboYosiki->setCurrentIndex(chosen);
    }
    // The combo was filled with its signals blocked, so the extraction is started by hand, once,
    // after the gate is open.
    m_formsLoaded = true;
    bibChustClick();
}

// Collects the conditions from the controls. Most combos are passed on as positions, so the order
// of their items is part of what the filter means; the claim result alone is translated into a
// code here.
TClaimTargetFilter Tfrm_RKD00410::filter() const
{
    TClaimTargetFilter conditions;
    conditions.Furigana = edtHuri->text();
    conditions.SeikyuKbn = cboSkKbn->currentIndex();
    conditions.SeikyuJyokyo = claimtargets::seikyuJyokyoOfItem(cboSkJky->currentIndex());
    conditions.CareLevel = cboKigKbn->currentIndex();
    conditions.ErrUm = cboErr->currentIndex();
    conditions.HihokenNo = edtHknBng->text();
    conditions.HokensyaNo = edtHknsBng->text();
    conditions.Kakutei = cboKakutei->currentIndex();
    // A tick counts while the box is offered. isVisibleTo asks for the box's own state within this
    // screen, so it also answers properly when the window itself is not on the screen yet.
    conditions.OverLimitOnly = chkChokaOnly->isVisibleTo(const_cast<Tfrm_RKD00410*>(this)) && chkChokaOnly->isChecked();
    // The items of cboHyoji have to follow the order of the enumeration. With nothing chosen the
    // position is -1, which is raised to 0 and so sorts by the first item.
    conditions.OrderBy = static_cast<TClaimTargetFilter::Order>(std::max(0, cboHyoji->currentIndex()));
    conditions.Descending = rgOrder->ItemIndex() == 1;
    conditions.ByInsurer = cbHokensya->isChecked();
    return conditions;
}

// Shows the columns that belong to the form and sets their starting widths. The slip is tested
// before the care-management forms, so its widths win if a form should count as both. The widths
// are applied again at each extraction and may then grow to fit the contents.
void Tfrm_RKD00410::applyColumns(int yosikiCD)
{
    using R = TClaimTargetRow;
    const bool slip = yosikiCD == claimtargets::kSlipForm;
    const bool careManagement = claimtargets::isCareManagementForm(yosikiCD);
    Itiran->setColumnHidden(R::colSakuseiKbn, !slip);
    Itiran->setColumnHidden(R::colYosiki7, !slip);
    Itiran->setColumnHidden(R::colKyufuKanri, !careManagement);
    struct Widths {
        int id, name, hihoken, level, error, kakutei;
    };
    const Widths widths = slip ? Widths{114, 111, 90, 40, 30, 79}
                               : careManagement ? Widths{120, 130, 100, 60, 40, 80} : Widths{120, 130, 110, 60, 40, 105};
    const std::pair<int, int> set[] = {{R::colSvsNgt, 70},       {R::colIdBng, widths.id},     {R::colName, widths.name},
                                       {R::colSeikyuKbn, 70},    {R::colSakuseiKbn, 69},       {R::colHknsBng, 80},
                                       {R::colHihokenNo, widths.hihoken}, {R::colYkigKbn, widths.level},
                                       {R::colErrUm, widths.error}, {R::colKakutei, widths.kakutei},
                                       {R::colSeikyuJyk, 80},    {R::colTorisage, 40},         {R::colYosiki7, 30},
                                       {R::colKyufuKanri, 34}};
    for (const auto& [column, width] : set)
        Itiran->setColumnWidth(column, width);
}

// Reads the list again for the conditions now on the screen; the condition controls, the summary
// and the commands that change data end up here. The order is fixed: check the conditions, show or
// hide what the form offers, refresh the summary by consignee, narrow the filter to its current
// row, then read the rows and fill the tree. The result replaces m_rows, so pointers and
// references into it are invalid afterwards.
void Tfrm_RKD00410::bibChustClick()
{
    if (!m_formsLoaded || m_database == nullptr)
        return;
    const TClaimTargetFilter conditions = filter();
    if (!conditions.Consistent()) {
        // The flag is cleared on this way out too, or the next ordinary extraction would take
        // itself for a click on the summary and skip reading it. The rows shown before stay in
        // place.
        m_fromSummary = false;
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("抽出条件に整合性がありません"));
        return;
    }
    const int yosikiCD = YosikiCD();
    chkSyukei->setVisible(yosikiCD == claimtargets::kSlipForm);
    const bool byConsignee = chkSyukei->isChecked() && yosikiCD == claimtargets::kSlipForm;
    pnlSyukei->setVisible(byConsignee);
    // A click on the summary changes the chosen consignee, not the counts, so the summary is not
    // rebuilt under the click.
    if (byConsignee && !m_fromSummary)
        loadConsigneeSummary();
    m_fromSummary = false;
    TClaimTargetFilter narrowed = conditions;
    // Read after the summary was refilled, so that the position belongs to the present
    // m_consignees.
    const int consignee = dbgSyukei->currentItem() != nullptr ? dbgSyukei->indexOfTopLevelItem(dbgSyukei->currentItem()) : -1;
    if (byConsignee && consignee >= 0 && consignee < static_cast<int>(m_consignees.size())) {
        const claimtargets::TConsigneeRow& row = m_consignees[static_cast<std::size_t>(consignee)];
        // The class "1" stays 1 and other classes become 2. The code goes with it, because class
        // and code together name the consignee. Without the summary the filter keeps its defaults
        // and the list is not narrowed.
        narrowed.ConsigneeKbn = row.Kubun == QLatin1String("1") ? 1 : 2;
        narrowed.ConsigneeCD = row.JigyosyoCD;
    }
    chkChokaOnly->setVisible(claimtargets::offersOverLimitFilter(yosikiCD));
    Itiran->setUpdatesEnabled(false);
    Itiran->clear();
    // Emptied together with the tree before the read, so a failed read leaves an empty list and a
    // count of 0 instead of rows that no longer match the tree.
    m_rows.clear();
    applyColumns(yosikiCD);
    db::Query query(*m_database);
    try {
        m_rows = claimtargets::readClaimTargets(query, m_seikyuYM, m_jigyosyoCD, yosikiCD, narrowed);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), error, QStringLiteral("利用者請求情報"));
    }
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        auto* item = new QTreeWidgetItem(Itiran);
        for (int column = 0; column < TClaimTargetRow::columnCount; ++column)
            item->setText(column, m_rows[index].Text(static_cast<TClaimTargetRow::Column>(column)));
        item->setTextAlignment(TClaimTargetRow::colSvsNgt, Qt::AlignCenter);
        // Lets btnJissekiRunSelZXRun go from a tree item back to its row.
        item->setData(0, RoleRow, static_cast<int>(index));
    }
    // The form's widths are the least; a title or a value the screen's font draws wider
    // widens its column.
    zxforms::widenColumnsToContents(*Itiran);
    LblNsu->setText(QString::number(m_rows.size()) + QStringLiteral("人"));
    // The first row is chosen for the user, except when refreshAfter is about to bring the earlier
    // choice back.
    if (!m_rows.empty() && !m_keepSelection) {
        Itiran->setCurrentItem(Itiran->topLevelItem(0));
        Itiran->topLevelItem(0)->setSelected(true);
    }
    // The flag holds for one extraction; the next ordinary one chooses the first row again.
    m_keepSelection = false;
    Itiran->setUpdatesEnabled(true);
    // The programs offered depend on the office, the month and the form, and each of these changes
    // passes through here.
    rebuildActualsItems();
}

// Reads the counts by consignee and keeps the cursor where it was. The position is taken before
// the tree is cleared, since the items are deleted there. After a failed read the summary is empty
// and bibChustClick does not narrow the list.
void Tfrm_RKD00410::loadConsigneeSummary()
{
    const int current = dbgSyukei->currentItem() != nullptr ? dbgSyukei->indexOfTopLevelItem(dbgSyukei->currentItem()) : 0;
    dbgSyukei->setUpdatesEnabled(false);
    dbgSyukei->clear();
    m_consignees.clear();
    db::Query query(*m_database);
    try {
        m_consignees = claimtargets::readConsigneeSummary(query, m_seikyuYM, m_jigyosyoCD);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), error, QStringLiteral("給付管理票情報"));
    }
    for (const claimtargets::TConsigneeRow& row : m_consignees) {
        auto* item = new QTreeWidgetItem(dbgSyukei);
        // The order has to match the header titles from the third column on, as the loop below
        // writes counts[0] to column 2 and counts[5] to column 7.
        const int counts[] = {row.Count, row.Sinki, row.Syusei, row.Torikesi, row.Mikakutei, row.Error};
        item->setText(0, row.Number);
        item->setText(1, row.Name);
        for (int column = 0; column < 6; ++column) {
            item->setText(column + 2, QString::number(counts[column]));
            item->setTextAlignment(column + 2, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (!m_consignees.empty()) {
        // The same position is chosen again, or the last row of a shorter list: position 4 among
        // three consignees becomes 2.
        QTreeWidgetItem* item = dbgSyukei->topLevelItem(std::clamp(current, 0, static_cast<int>(m_consignees.size()) - 1));
        dbgSyukei->setCurrentItem(item);
        item->setSelected(true);
    }
    dbgSyukei->setUpdatesEnabled(true);
}

void Tfrm_RKD00410::dbgSyukeiCellClick()
{
    // Tells bibChustClick to leave the summary as it is and use the row just clicked.
    m_fromSummary = true;
    bibChustClick();
}

// Opens the import of slips for the consignee under the cursor, or with -1 when there is none. The
// claim month is passed as a date, with m_seikyuDate in its place when the key gives no date. The
// dialog is made afresh for each use, and the list is read again when it closes with result 1.
void Tfrm_RKD00410::lblKyufuKanriInputClick()
{
    if (!m_runs)
        return;
    QTreeWidgetItem* current = dbgSyukei->currentItem();
    const int row = current != nullptr ? dbgSyukei->indexOfTopLevelItem(current) : -1;
    const int consignee = row >= 0 && row < static_cast<int>(m_consignees.size())
                              ? m_consignees[static_cast<std::size_t>(row)].JigyosyoCD
                              : -1;
    frmKyufukanriInput = std::make_unique<TfrmKyufukanriInput>();
    frmKyufukanriInput->SetParam(rtl::fromMonthKey(m_seikyuYM).value_or(m_seikyuDate), m_jigyosyoCD, consignee);
    frmKyufukanriInput->SetClaim(*m_database, *m_master, *m_runs);
    if (frmKyufukanriInput->showModal() == 1)
        bibChustClick();
    frmKyufukanriInput.reset();
}

// Unlike FormShow, this empties the insurer number as well.
void Tfrm_RKD00410::bibJClearClick()
{
    m_formsLoaded = false;   // one extraction for the whole clearing
    for (TZXEdit* edit : {edtHuri, edtHknBng, edtHknsBng})
        edit->clear();
    for (TZXComboBox* box : {cboSkKbn, cboKigKbn, cboKakutei, cboSkJky, cboErr})
        box->setCurrentIndex(0);
    m_formsLoaded = true;
    bibChustClick();
}

// The runs are rebuilt before the forms are loaded, so that a command started from the new list
// works for the new office. The form goes back to the one the screen was opened with, or to the
// first.
void Tfrm_RKD00410::cboJigyosyoChange()
{
    const int index = cboJigyosyo->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_offices.size()))
        return;
    m_jigyosyoCD = m_offices[static_cast<std::size_t>(index)].Code;
    m_jigyosyoName = m_offices[static_cast<std::size_t>(index)].ListText();
    makeRuns();
    loadForms(false);
}

// Moves the whole screen to another claim month. The flag stays set until the end, so a change
// signalled by the picker meanwhile does not start the same work again. The office list is read
// for the new month before an office is picked from it, and the runs are built after that.
void Tfrm_RKD00410::cobTaisyoDateZXChange()
{
    if (m_monthChanging || m_database == nullptr)
        return;
    m_monthChanging = true;
    m_seikyuDate = m_taisyoDate.Date();
    m_seikyuYM = rtl::toMonthKey(m_seikyuDate);
    // The office at the same position of the new list, the first when there is none.
    const int position = cboJigyosyo->currentIndex();
    loadOffices();
    // loadOffices has selected by code; here the position decides instead, and the code and name
    // in force follow it. With no office in the new month the old code stays in force and the
    // forms are read for it.
    if (!m_offices.empty()) {
        const int chosen = position >= 0 && position < static_cast<int>(m_offices.size()) ? position : 0;
        const QSignalBlocker quiet(cboJigyosyo);
        cboJigyosyo->setCurrentIndex(chosen);
        m_jigyosyoCD = m_offices[static_cast<std::size_t>(chosen)].Code;
        m_jigyosyoName = m_offices[static_cast<std::size_t>(chosen)].ListText();
    }
    makeRuns();
    loadForms(true);
    m_monthChanging = false;
}

void Tfrm_RKD00410::bibAllSelectClick()
{
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row)
        Itiran->topLevelItem(row)->setSelected(true);
}

void Tfrm_RKD00410::bibAllCancelClick()
{
    Itiran->clearSelection();
}

// Shows the reason when the command cannot work on this choice and returns true. Several callers
// read rows.front() straight after it, so they count on refusedSelection to refuse an empty choice
// for their mode.
bool Tfrm_RKD00410::refused(const std::vector<TClaimTargetRow>& rows, int mode)
{
    const std::optional<QString> why = claimtargets::refusedSelection(rows, static_cast<TSelectionMode>(mode));
    if (why)
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), *why);
    return why.has_value();
}

// Finds the rows by key, because positions may have shifted with the reload. Rows that have gone,
// or no longer meet the conditions, are simply not chosen again.
void Tfrm_RKD00410::selectRows(const std::vector<TClaimTargetRow>& rows)
{
    std::set<decltype(keyOf(rows.front()))> keys;
    for (const TClaimTargetRow& row : rows)
        keys.insert(keyOf(row));
    Itiran->clearSelection();
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        if (keys.count(keyOf(m_rows[static_cast<std::size_t>(row)])) != 0) {
            Itiran->topLevelItem(row)->setSelected(true);
            // Setting the current item would by default select it alone in this selection mode.
            // NoUpdate moves the cursor and keeps the rows chosen so far.
            Itiran->setCurrentItem(Itiran->topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
        }
    }
}

// Runs a command and reloads the list with the same rows chosen. The rows are remembered before
// the command, as copies, since the reload empties m_rows. The reload happens even if the command
// returned early or changed nothing. When nothing was chosen before, nothing is chosen afterwards.
void Tfrm_RKD00410::refreshAfter(const std::function<void()>& command)
{
    const std::vector<TClaimTargetRow> remembered = SelectedRows();
    command();
    m_keepSelection = true;
    bibChustClick();
    if (!remembered.empty())
        selectRows(remembered);
}

// Locks the listed controls while a remake runs. The run asks for a cancel by processing events,
// and without the lock a second command or a change of office could start in the middle and
// destroy the runs in use. A new command that touches the runs belongs in this list.
void Tfrm_RKD00410::setRunControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Label15, Label17, Label18, bibAdd, bibAllSelect, bibAllCancel, bibUpdate,
                                                            bibDel, bibPriMonitor, bibPreView, bibEnd, cboYosiki, cboJigyosyo,
                                                            cobTaisyoDate, edtHuri, cboSkKbn, cboKigKbn, cboKakutei,
                                                            cboSkJky, cboErr, edtHknBng, bibJClear, cboHyoji, rgOrder,
                                                            cbHokensya, chkChokaOnly, Itiran})
        control->setEnabled(enabled);
}

void Tfrm_RKD00410::bibGetDataClick(bool ask)
{
    if (!m_runs)
        return;
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    // Confirmed statements are kept out of a remake by this mode; bibDelClick uses the same one.
    if (refused(rows, static_cast<int>(TSelectionMode::Unconfirmed)))
        return;
    remake(rows, ask ? QStringLiteral("選択された利用者の請求データを再作成しますか？") : QString());
}

// Remakes the statements of the rows and reloads the list. An empty question means the user has
// already agreed, and no message is shown. The rows have to be a copy, not a view of m_rows,
// because the list is read again before this returns.
void Tfrm_RKD00410::remake(const std::vector<TClaimTargetRow>& rows, const QString& question)
{
    if (!question.isEmpty()
        && zxcommon::fMsgBox(QStringLiteral("M4501"), QString(), question,
                             QStringLiteral("\r\n★★★ 注意！！ 実績を元に再作成されます ★★★\r\n"))
               != zxcommon::AnswerYes)
        return;
    refreshAfter([&] {
        // The controls are free again before refreshAfter reloads the list and restores the
        // choice.
        setRunControls(false);
        m_runs->Remake(rows);
        setRunControls(true);
    });
}

void Tfrm_RKD00410::bibKakuteiClick()
{
    if (!m_runs)
        return;
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    if (refused(rows, static_cast<int>(TSelectionMode::WithoutResult)))
        return;
    // The first row decides what the dialog proposes for the whole choice: its own confirmation
    // date, or the date that stands for unconfirmed.
    const rtl::TDateTime proposed = rows.front().Confirmed() ? *rows.front().Kakutei : claimtargets::kUnconfirmedDate;
    const int chosen = frm_RKD00470->Execute(proposed);
    // The dialog's results 1 and 2 are cast directly to StateMode, so the two numberings have to
    // stay in step. Other results count as closing and write nothing.
    if (chosen != 1 && chosen != 2)
        return;
    refreshAfter([&] {
        Itiran->setEnabled(false);
        m_runs->WriteState(rows, static_cast<claimtargets::TClaimTargetRuns::StateMode>(chosen), 0, m_clock());
        Itiran->setEnabled(true);
    });
}

void Tfrm_RKD00410::bibKekkaClick()
{
    if (!m_runs)
        return;
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    if (refused(rows, static_cast<int>(TSelectionMode::Confirmed)))
        return;
    // With one row the dialog opens on that row's result and withdrawal state. Several rows may
    // differ, so it then gets -1 and 0 in their place.
    const bool one = rows.size() == 1;
    frm_RKD00480->KkRBtn8->setVisible(YosikiCD() == claimtargets::kSlipForm);
    const int torisage = one ? claimtargets::codeOf(rows.front().Torisage).value_or(0) : 0;
    const int code = frm_RKD00480->Execute(one ? rows.front().ResultCode() : -1, torisage);
    // A negative code means the dialog was closed without a choice. Zero passes and is written
    // like other codes.
    if (code < 0)
        return;
    refreshAfter([&] {
        Itiran->setEnabled(false);
        m_runs->WriteState(rows, claimtargets::TClaimTargetRuns::StateMode::Result, code, m_clock());
        Itiran->setEnabled(true);
    });
}

// Opens one statement for editing, from the button or a double click. A choice of several rows has
// its own message, ahead of the common check.
void Tfrm_RKD00410::bibUpdateClick()
{
    if (!m_runs)
        return;
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    if (rows.size() > 1) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("利用者の複数選択はできません"));
        return;
    }
    if (refused(rows, static_cast<int>(TSelectionMode::Any)))
        return;
    refreshAfter([&] { editStatement(rows.front()); });
}

// Chooses the editor by form: the slip dialog, the care-management entry or its module, and the
// statement editor for the rest. The slip is tested first. The branches return when their window
// closes, and the reload is left to refreshAfter in the caller.
void Tfrm_RKD00410::editStatement(const TClaimTargetRow& row)
{
    // Has to come first: the claim information read below and the dialogs that receive the runs
    // work on the current statement.
    m_runs->SetCurrent(row);
    db::Query query(*m_database);
    if (claimtargets::isSlipForm(row.YosikiCD)) {
        QString jigyosyoNo, address;
        m_runs->Claim().ReadSeikyuInfo(query, jigyosyoNo, address);
        frmKyuhuKanri->SetParam(row.RiyosyaID, row.Name, row.JigyosyoCD, m_jigyosyoName, jigyosyoNo, address, row.YosikiCD,
                                row.SeikyuYM, row.ServiceYM, claimtargets::codeOf(row.SeikyuKbn).value_or(1), row.HihokenNo,
                                row.SichosonCD, 0);
        // The slip dialog is kept between uses, so the date is set each time; 0 for an unconfirmed
        // row clears the date of the slip opened before and makes the dialog editable.
        frmKyuhuKanri->SetKakutei(row.Confirmed() ? *row.Kakutei : 0);
        frmKyuhuKanri->SetClaim(*m_database, *m_master, *m_runs);
        frmKyuhuKanri->setCaption(cboYosiki->currentText());
        frmKyuhuKanri->showModal();
        return;
    }
    // The care-management claims have an entry of their own; those of April 2009 on are
    // kept by the care-management module.
    if (claimtargets::isCareManagementForm(row.YosikiCD)) {
        if (row.ServiceYM >= 200904) {
            editInCareManagement(row);
            return;
        }
        QString jigyosyoNo, address;
        m_runs->Claim().ReadSeikyuInfo(query, jigyosyoNo, address);
        Tfrm_RKD00450 entry;
        entry.SetParam(row.RiyosyaID, row.Name, row.JigyosyoCD, officeName(row.JigyosyoCD), jigyosyoNo, address, row.YosikiCD,
                       row.SeikyuYM, row.ServiceYM, claimtargets::codeOf(row.SeikyuKbn).value_or(1), *m_master,
                       row.HihokenNo, row.SichosonCD, row.Confirmed() ? *row.Kakutei : 0, 0);
        entry.SetClaim(*m_database, *m_runs);
        entry.showModal();
        return;
    }
    // Loads the office data for the service month before the editor opens, and without it the
    // editor is not opened. The service month has to be a valid month key here, as the converted
    // date is used directly.
    if (!fGetSigenTukiSanteiList(query, *m_master, *rtl::fromMonthKey(row.ServiceYM)))
        return;
    TFuncParam& context = gFuncParam != nullptr ? *gFuncParam : *m_ownContext;
    // The editor shares the list's writers and printer and keeps references to them, so both live
    // in this screen and not in the call.
    const TStatementEditorContext editing{*m_database, context, *m_master, writers(), printer(), m_modules};
    TfrmPMeisai editor(editing);
    editor.SetMeisaiParam(row.RiyosyaID, row.Name, row.Confirmed() ? *row.Kakutei : 0, row.SichosonCD, row.HihokenNo,
                          claimtargets::codeOf(row.SeikyuKbn).value_or(1), row.ServiceYM, row.SeikyuYM, row.YosikiCD,
                          m_jigyosyoName, row.JigyosyoCD);
    editor.showModal();
}

void Tfrm_RKD00410::editInCareManagement(const TClaimTargetRow& row)
{
    // The care-management module is an optional part of the installation: where it is not
    // installed the command does nothing.
    const QString kModule = QStringLiteral("ZR070");
    if (m_modules == nullptr)
        return;
    m_modules->LoadModuleList();
    const QString file = m_modules->ResolveModuleFile(kModule);
    // A resolved name equal to the module's own code means that the host knows no file for it.
    // That case, a file that is not there and a failed load all end the command silently.
    if (file == kModule || !QFileInfo::exists(file) || !m_modules->LoadModule(file))
        return;
    // Created after the load has succeeded, so the module is unloaded on the way out and nothing
    // is unloaded when the load failed.
    const auto unload = qScopeGuard([this] { m_modules->UnloadModule(); });
    // The parameters have no names, so the module can tell them by position alone. Their order
    // must not change without changing the module too.
    for (const QString& parameter :
         {QString::number(row.SeikyuYM), QString::number(row.ServiceYM), QString::number(row.JigyosyoCD),
          QString::number(row.SichosonCD), row.RiyosyaID, row.HihokenNo, QString::number(row.YosikiCD)})
        m_modules->AddParamString(parameter);
    // The key stays empty; the statement is identified by the parameters added above.
    const TZXOpenKey key;
    m_modules->ShowForm(0, 0, &key);
}

void Tfrm_RKD00410::bibDelClick()
{
    if (!m_runs)
        return;
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    if (refused(rows, static_cast<int>(TSelectionMode::Unconfirmed)))
        return;
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), QStringLiteral("削除")) != zxcommon::AnswerYes)
        return;
    zxcommon::fOpenLoading();
    m_runs->Delete(rows);
    zxcommon::pCloseLoading();
    // A plain extraction instead of refreshAfter: the deleted rows cannot be chosen again, so the
    // first remaining row is.
    bibChustClick();
}

// Prints or previews the forms of the chosen rows one after another. Printing asks once at the
// start and shows progress that can be cancelled, while a preview of several rows asks before each
// one. The screen is disabled throughout, because message boxes and the progress window let events
// through that could otherwise start another command.
void Tfrm_RKD00410::bibPrint(bool print)
{
    const int yosikiCD = YosikiCD();
    if (yosikiCD < 0 || !m_runs)
        return;
    setEnabled(false);
    const auto restore = qScopeGuard([this] { setEnabled(true); });
    // For these two forms the office's whole list is read first, with an empty filter and
    // regardless of the conditions on the screen. If it holds no row with a result code other than
    // 2, form 6 stops with a message, while form 72 goes on to the chosen rows. A failed read
    // stops both.
    if (yosikiCD == 6 || yosikiCD == 72) {
        TClaimTargetFilter notDeferred;
        db::Query query(*m_database);
        std::vector<TClaimTargetRow> statements;
        try {
            statements = claimtargets::readClaimTargets(query, m_seikyuYM, m_jigyosyoCD, yosikiCD, notDeferred);
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), error, QStringLiteral("利用者請求情報"));
            return;
        }
        const bool any = std::any_of(statements.begin(), statements.end(),
                                     [](const TClaimTargetRow& row) { return row.ResultCode() != 2; });
        if (!any && yosikiCD == 6) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("対象利用者がいません"));
            return;
        }
    }
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    // Forms 6 and 72 end here without a message when nothing is chosen; the others ask the user to
    // choose.
    if (rows.empty()) {
        if (yosikiCD != 6 && yosikiCD != 72)
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("利用者を選択してください"));
        return;
    }
    const bool certificate = chkService->isChecked();
    QString work = certificate ? QStringLiteral("のサービス提供証明書等を印刷しています。")
                               : QStringLiteral("の介護給付費請求明細書等を印刷しています。");
    // Slips have no describing text, so their progress line shows the recipient's name alone.
    if (claimtargets::isSlipForm(yosikiCD))
        work.clear();
    claimtargets::TClaimRunProgress& progress = runProgress();
    if (print) {
        if (zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), QStringLiteral("対象利用者の帳票を印刷")) != zxcommon::AnswerYes)
            return;
        progress.Show(QStringLiteral("請求データ作成状況"));
    }
    const int total = static_cast<int>(rows.size());
    // Printed, the chosen rows' statements are one job, sent after the last (a printer that
    // fails is told once).
    statementforms::StatementBatch job(output(), print);
    for (int index = 0; index < total; ++index) {
        const TClaimTargetRow& row = rows[static_cast<std::size_t>(index)];
        // Makes the row the current statement of the runs before its form is produced, as
        // editStatement does before editing.
        m_runs->SetCurrent(row);
        if (print)
            progress.SetProgress(index + 1, total, row.Name + QStringLiteral("様") + work);
        // With two or more previews the user decides row by row: cancel ends the loop, no passes
        // over this row. A single preview opens without a question.
        if (!print && total >= 2) {
            const int answer = zxcommon::fMsgBox(QStringLiteral("M4502"), QString(), row.Name + QStringLiteral("様の帳票"));
            if (answer == zxcommon::AnswerCancel)
                break;
            if (answer != zxcommon::AnswerYes)
                continue;
        }
        TPrintYosikiArgs args;
        args.YosikiCD = row.YosikiCD;
        args.RiyosyaID = row.RiyosyaID;
        args.Syomeisyo = certificate;
        args.Print = print;
        args.SityosonCD = row.SichosonCD;
        args.HihokenNo = row.HihokenNo;
        args.ServiceYM = row.ServiceYM;
        args.SeikyuYM = row.SeikyuYM;
        args.JigyosyoCD = row.JigyosyoCD;
        printer().pPrintYosiki(args);
        // Asked after a row is finished, so a cancel takes effect between two rows and not inside
        // a statement.
        if (print && progress.Cancelled())
            break;
    }
    // Reached after a break as well, so a cancelled run still closes its batch.
    job.end();
    if (print)
        progress.Hide();
}

void Tfrm_RKD00410::bibDataCopyClick()
{
    const int yosikiCD = YosikiCD();
    if (yosikiCD < 0 || !m_runs)
        return;
    frm_RKD00490->SetParam(yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
    frm_RKD00490->SetRuns(*m_runs, *m_database);
    // Lets the dialog bring the list behind it up to date while it is still open; result 1 reloads
    // it once more after closing.
    frm_RKD00490->SetRefresh([this] { bibChustClick(); });
    if (frm_RKD00490->showModal() == 1)
        bibChustClick();
}

// Looks up the plain name in the office list. An office that is in force but not listed falls back
// to m_jigyosyoName, which may hold the longer list text after a choice in the combo.
QString Tfrm_RKD00410::officeName(int jigyosyoCD) const
{
    for (const claimtargets::TClaimOffice& office : m_offices) {
        if (office.Code == jigyosyoCD)
            return office.Name;
    }
    return m_jigyosyoName;
}

// The checklist covers the office and claim month in force. Neither the chosen rows nor the form
// in the combo narrows it.
void Tfrm_RKD00410::bibErrPrevClick()
{
    if (m_database == nullptr)
        return;
    claimdocuments::ErrorChecklistRequest request;
    request.jigyosyoCD = m_jigyosyoCD;
    request.officeName = officeName(m_jigyosyoCD);
    request.claimYM = m_seikyuYM;
    request.yosikiCD = -1;
    request.shortTable = 0;
    claimdocuments::pShowRKR00365(*m_database, request, output());
}

void Tfrm_RKD00410::btnMeisaiListClick()
{
    if (m_modules == nullptr)
        return;
    TFuncParam& context = gFuncParam != nullptr ? *gFuncParam : *m_ownContext;
    // The statement list module's file lies beside this module's own; without it, or without
    // its entry for a caller, nothing happens.
    const QFileInfo own(context.stModulePath);
    // The suffix is taken from this module's own file, so the name fits the platform: beside a
    // file ending in .dll it looks for claimlists.dll, and beside one without a suffix for
    // claimlists.
    const QString path = own.absolutePath() + QStringLiteral("/claimlists")
                         + (own.suffix().isEmpty() ? QString() : u'.' + own.suffix());
    if (!m_modules->LoadModule(path))
        return;
    using RunFromTargetList = bool(TFuncParam*, int, int, int);
    // The entry is found by name alone and its parameters are not checked, so the alias above has
    // to match the function the module exports. The module is unloaded afterwards whether or not
    // the entry was found.
    if (auto* run = m_modules->LastModule()->Handle.resolveFunction<RunFromTargetList>("TessivaneApRun2"))
        run(&context, m_jigyosyoCD, m_seikyuYM, YosikiCD());
    m_modules->UnloadModule();
}

// Falls back to the context FormShow made, so without a host it must not be called before the
// first showing.
TFuncParam& Tfrm_RKD00410::context()
{
    return gFuncParam != nullptr ? *gFuncParam : *m_ownContext;
}

// Rebuilds the menu of programs that record the actuals for the present office, month and form.
// Menu and vector are emptied first, so a missing database or a failed read leaves the command
// with nothing to offer.
void Tfrm_RKD00410::rebuildActualsItems()
{
    btnJissekiRunSel->Clear();
    m_actualsItems.clear();
    if (m_database == nullptr || m_master == nullptr)
        return;
    TFuncParam& host = context();
    db::Query query(*m_database);
    claimtargets::TSystemUseCache inUse(host, query);
    claimtargets::TActualsHost settings;
    // Passed by reference so that the settings use this one cache instead of a copy. It lives
    // until the end of the method, which covers the call to actualsItems below.
    settings.SystemInUse = std::ref(inUse);
    settings.SystemKind = host.inSystemKind != 0;
    // Whether visit nursing is recorded in the nursing-record module is the installation's
    // choice, kept in its settings file; off unless set.
    const QString section = QStringLiteral("RECEIPT");
    const QString key = QStringLiteral("JissekiKangoKiroku");
    // The key has to exist and its value has to be exactly "1"; another text counts as off.
    settings.NursingRecord = ZXR().ZXIniExistKey(section, key) && ZXR().ZXIniRead(section, key, QStringLiteral("0")) == u'1';
    try {
        m_actualsItems = claimtargets::actualsItems(*m_master, {m_jigyosyoCD, m_seikyuYM, YosikiCD()}, settings,
                                                    [&](int sigenCD) { return claimtargets::readServiceBunrui(query, sigenCD); });
    } catch (const db::EngineError& error) {
        // Without the service classes no program can be told: the command offers nothing.
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), error, QStringLiteral("社会資源マスタ"));
        m_actualsItems.clear();
        return;
    }
    for (const claimtargets::TActualsItem& item : m_actualsItems) {
        TZXRunSelectCodeName* command = btnJissekiRunSel->AddItem(item.ProgramCD, item.Caption, 0, 0, 0);
        // A separator has no program behind it and gets no numbers; btnJissekiRunSelZXRun ignores
        // it as well.
        if (item.Separator())
            continue;
        command->Texts(2)->SetText(QString::number(item.KikanCD));
        command->Texts(3)->SetText(QString::number(item.FormIndex));
        command->Texts(4)->SetText(QString::number(item.ShowMode));
    }
}

// Opens the program that records the actuals for the current recipient and, after it closes,
// offers to remake the chosen claims from what was entered. The key is filled first, the module is
// loaded and shown with it, and the remake follows once the module is unloaded.
void Tfrm_RKD00410::btnJissekiRunSelZXRun(const claimtargets::TActualsItem& item)
{
    if (m_modules == nullptr || m_master == nullptr || item.Separator() || item.ProgramCD.isEmpty())
        return;
    TFuncParam& host = context();
    const std::vector<TClaimTargetRow> rows = SelectedRows();
    // The recipient and month of the current row when rows are chosen; else the month
    // before the claim month, for no one in particular.
    const TClaimTargetRow* current = nullptr;
    if (!rows.empty()) {
        current = &rows.front();
        // The cursor can rest on a row that is not chosen, for instance after a Ctrl click took it
        // out of the choice. The first chosen row is used then.
        if (QTreeWidgetItem* shown = Itiran->currentItem(); shown != nullptr && shown->isSelected())
            current = &m_rows[static_cast<std::size_t>(shown->data(0, RoleRow).toInt())];
    }
    TZXOpenKey key;
    // Without a chosen row the month before the claim month is opened: claim month 202405 leads to
    // 202404, with an empty recipient.
    claimtargets::fillActualsKey(key, *m_master, host, item.KikanCD,
                                 current != nullptr ? current->ServiceYM : rtl::addMonthsToKey(m_seikyuYM, -1),
                                 current != nullptr ? current->RiyosyaID : QString());
    // A local of the whole method, so it is still in force while the module is shown and during
    // the remake at the end.
    const claimtargets::THostAgencySwitch switched(host, key);
    QString kyufuKbn;
    {
        // The block closes the query before a module is loaded and shown.
        db::Query query(*m_database);
        kyufuKbn = m_master->LoadHokenKyufuKbn(query, key.ZXKikanID()->SigenCD());
    }
    // Only a module file the host knows is loaded: the programs of modules not installed
    // here leave the command without effect.
    m_modules->LoadModuleList();
    const QString file = m_modules->ResolveModuleFile(item.ProgramCD);
    if (file == item.ProgramCD || !QFileInfo::exists(file) || !m_modules->LoadModule(file))
        return;
    {
        // The inner block ends the module's life before the question about remaking appears.
        const auto unload = qScopeGuard([this] { m_modules->UnloadModule(); });
        // The agency's benefit class is no part of what a key copies: it is given to the
        // key the module is shown with.
        m_modules->GetShowParam()->OpenKey()->ZXKikanID()->SetHokenKyufuKbn(kyufuKbn);
        m_modules->ShowForm(item.FormIndex, item.ShowMode, &key);
    }
    if (rows.empty())
        return;
    // The choice is read again after the module has closed. It is checked without a message,
    // unlike in refused(): if it holds confirmed claims, the offer to remake is simply left out.
    const std::vector<TClaimTargetRow> chosen = SelectedRows();
    if (!chosen.empty() && !claimtargets::refusedSelection(chosen, TSelectionMode::Unconfirmed))
        remake(chosen, QStringLiteral("選択中の利用者の請求データを再作成しますか？"));
}

// Prints or previews one consignee's list in the report kind chosen beside the summary. The
// detailed list needs a second query for its lookups while the first is being read; the plain list
// uses them in the same way.
bool Tfrm_RKD00410::printConsigneeList(const claimtargets::TConsigneeRow& row, bool print)
{
    claimdocuments::ConsigneeListRequest request;
    request.seikyuYM = m_seikyuYM;
    request.jigyosyoCD = m_jigyosyoCD;
    request.itakuKbn = row.Kubun;
    request.itakuCD = row.JigyosyoCD;
    request.itakuNumber = row.Number;
    request.itakuName = row.Name;
    request.yosikiCD = claimtargets::kSlipForm;
    request.print = print;
    db::Query query(*m_database);
    db::Query lookup(*m_database);
    if (ragCyohyoType->ItemIndex() == 1)
        return claimdocuments::pPrintRKR00810(query, lookup, *m_master, request, output());
    return claimdocuments::pPrintRKR00710(query, lookup, request, output());
}

// Previews the list of the consignee under the cursor. Without a current row, or with a position
// outside m_consignees, nothing happens.
void Tfrm_RKD00410::lblItakubetuPrintClick()
{
    QTreeWidgetItem* current = dbgSyukei->currentItem();
    const int index = current != nullptr ? dbgSyukei->indexOfTopLevelItem(current) : -1;
    if (m_database == nullptr || index < 0 || index >= static_cast<int>(m_consignees.size()))
        return;
    printConsigneeList(m_consignees[static_cast<std::size_t>(index)], false);
}

void Tfrm_RKD00410::lblItakubetuIkkatuPrintClick()
{
    if (m_database == nullptr || dbgSyukei->currentItem() == nullptr || m_consignees.empty())
        return;
    const QString report = ragCyohyoType->ItemIndex() == 1 ? QStringLiteral("給付管理票明細一覧") : QStringLiteral("給付管理票一覧");
    if (!TZXRoutine().MQuestion(QStringLiteral("【") + report + QStringLiteral("】の一括印刷を行います。\nよろしいですか？")))
        return;
    // Kept so that the cursor can be put back when the method ends. The pointer stays valid
    // because the loop prints from m_consignees and does not rebuild the tree.
    QTreeWidgetItem* current = dbgSyukei->currentItem();
    dbgSyukei->setUpdatesEnabled(false);
    const auto restore = qScopeGuard([this, current] {
        dbgSyukei->setCurrentItem(current);
        dbgSyukei->setUpdatesEnabled(true);
    });
    // A consignee without slips is passed over without a word.
    for (const claimtargets::TConsigneeRow& row : m_consignees)
        printConsigneeList(row, true);
}

// Lets the user add statements, then finds them in the reloaded list and offers to remake them.
// The dialog fills m_addedIDs and m_addedMonths as parallel lists, the same position describing
// one statement, so both are emptied before it opens.
void Tfrm_RKD00410::bibAddClick()
{
    const int yosikiCD = YosikiCD();
    if (yosikiCD < 0 || !m_runs)
        return;
    m_addedIDs.clear();
    m_addedMonths.clear();
    int chosen = 0;
    {
        TfrmAddSel chooser;
        chooser.SetParam(yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
        chooser.SetRuns(*m_runs, *m_database);
        chooser.SetAddedLists(m_addedIDs, m_addedMonths);
        chooser.SetCopyDialog(*frm_RKD00490);
        chooser.SetRefresh([this] { bibChustClick(); });
        chosen = chooser.showModal();
    }
    // Closing the dialog, or adding nothing, leaves the list and its choice alone.
    if (chosen != 1 || m_addedIDs.isEmpty())
        return;
    bibChustClick();
    // The unconfirmed rows of the added statements are chosen, the cursor on the last of them.
    std::set<std::pair<QString, int>> added;
    // The loop stops at the shorter list, so an ID without a month is ignored. The set also merges
    // a statement that was added twice.
    for (int index = 0; index < m_addedIDs.size() && index < m_addedMonths.size(); ++index)
        added.emplace(m_addedIDs.at(index), m_addedMonths.at(index).toInt());
    Itiran->clearSelection();
    int matched = 0;
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        const TClaimTargetRow& target = m_rows[static_cast<std::size_t>(row)];
        // A recipient may already have a confirmed claim for the same month. It is passed over,
        // since the remake below accepts unconfirmed rows.
        if (target.Confirmed() || added.count({target.RiyosyaID, target.ServiceYM}) == 0)
            continue;
        Itiran->topLevelItem(row)->setSelected(true);
        Itiran->setCurrentItem(Itiran->topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
        ++matched;
    }
    // Nothing is asked when the conditions on the screen hide the added rows. The remake is
    // started without its own question, because the user has just agreed here, and it works on the
    // rows selected above.
    if (matched > 0 && ZXR().MWarningQuestionDefNO(QStringLiteral("追加する請求データを再作成しますか？")))
        bibGetDataClick(false);
}

// Opens the dialog for claims to be submitted again or late, for the form, month and office in
// force. It can refresh the list while it is open, and result 1 reloads it once more.
void Tfrm_RKD00410::bibPHoryuClick()
{
    const int yosikiCD = YosikiCD();
    if (yosikiCD < 0 || !m_runs)
        return;
    Tfrm_RKD00430 reclaim;
    reclaim.setCaption(QStringLiteral("再請求・月遅れ"));
    reclaim.SetParam(yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
    reclaim.SetRuns(*m_runs, *m_database);
    reclaim.SetAddedLists(m_addedIDs, m_addedMonths);
    reclaim.SetRefresh([this] { bibChustClick(); });
    if (reclaim.showModal() == 1)
        bibChustClick();
}

void Tfrm_RKD00410::bibEndClick()
{
    setModalResult(1);
}
