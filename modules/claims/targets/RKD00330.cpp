/*
 * Runs the screen on which one recipient's benefit-management slip (給付管理票) for one office, claim
 * month and service month is read, edited, checked, saved and printed. SetParam and SetClaim must
 * both have run before doShow, which fills the choice lists, loads the slip and shows its lines
 * and claim errors. The slip lives in one of two in-memory records, m_slip or m_tslip, and
 * shortStay() decides throughout which is in use. Line edits change that record and redraw the
 * list; the tables change only in SaveKyufuKanri, inside one transaction guarded against saves
 * from other workstations. m_loading silences the change handlers while code fills the controls,
 * and m_changed and m_closing govern how the screen may be left.
 */
#include "modules/claims/targets/RKD00330.h"

#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00350.h"
#include "modules/claims/targets/SlipLines.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "calc/FeeRevisionDates.h"
#include "calc/RecipientLoader.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRowsGuard.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/SlipPrint.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

using claimtargets::TKyufuItem;

namespace {

const QString kCaption = QStringLiteral("給付管理票");

using zxcontrols::named;

// Builds a numeric entry field. The validator accepts an empty text as well as digits, so a field
// that must be filled has to be checked elsewhere, as checksPass does for edtSikyuGendo. A
// validator restrains typing only: text put in with setText, such as a stored number, is shown as
// it is.
TZXEdit* digits(QWidget* parent, const char* name, int length)
{
    auto* edit = named<TZXEdit>(parent, name);
    edit->setMaxLength(length);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return edit;
}

// Formats a yyyymm key as era name, era year and month, so 202404 reads 令和06年04月. The key must
// name a real month, since the converted value is dereferenced directly.
QString eraMonth(int yyyymm)
{
    return rtl::formatDateTime(u"gggee\"年\"mm\"月\"", *rtl::fromMonthKey(yyyymm));
}

// A date of 0 or less counts as unset and is shown as today, because a QDateEdit has no empty
// state to show instead.
QDate qdate(rtl::TDateTime value)
{
    return value > 0 ? rtl::toQDate(value) : QDate::currentDate();
}

} // namespace

// Holds the print objects out of the header. Output is constructed from Dialogs, so it is declared
// after it: members are destroyed in reverse order, and Output is gone before the dialogs it was
// given.
struct TfrmKyuhuKanri::Owned {
    TZXQtReportDialogs Dialogs;
    std::unique_ptr<statementforms::QtStatementOutput> Output;
};

// Builds the widgets and wires the signals; no data is read here. Both slip records are created
// empty so that neither pointer is null before the first LoadKyufuKanri.
TfrmKyuhuKanri::TfrmKyuhuKanri(QWidget* parent)
    : ui::Form(parent)
    , frmInpKyufuKanri(std::make_unique<TfrmInpKyufuKanri>())
    , m_owned(std::make_unique<Owned>())
    , m_slip(std::make_unique<THKyufuKanri>())
    , m_tslip(std::make_unique<TTKyufuKanri>())
{
    setObjectName(QStringLiteral("frmKyuhuKanri"));
    setCaption(kCaption);
    lblSeikyuNengetu = named<TZXLabel>(this, "lblSeikyuNengetu");
    lblTeikyoNengetu = named<TZXLabel>(this, "lblTeikyoNengetu");
    lblJigyosyoName = named<TZXLabel>(this, "lblJigyosyoName");
    lblRiyosyaID = named<TZXLabel>(this, "lblRiyosyaID");
    lblRiyosyaName = named<TZXLabel>(this, "lblRiyosyaName");
    RdGSksiKbn = named<TZXRadioGroup>(this, "RdGSksiKbn");
    RdGSksiKbn->setTitle(QStringLiteral("給付管理票情報作成区分"));
    RdGSksiKbn->SetItems({QStringLiteral("新規"), QStringLiteral("修正"), QStringLiteral("取消")});
    rgSakuseiKbn = named<TZXRadioGroup>(this, "rgSakuseiKbn");
    rgSakuseiKbn->setTitle(QStringLiteral("作成区分"));
    rgSakuseiKbn->SetItems({QStringLiteral("居宅介護支援事業者作成"), QStringLiteral("被保険者自己作成"),
                            QStringLiteral("介護予防支援事業者作成")});

    PageControl1 = named<TZXPageControl>(this, "PageControl1");
    auto* lines = new QWidget;
    lsvKyuhuKanri = named<QTreeWidget>(lines, "lsvKyuhuKanri");
    lsvKyuhuKanri->setRootIsDecorated(false);
    lsvKyuhuKanri->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvKyuhuKanri->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvKyuhuKanri->setHeaderLabels({QStringLiteral("事業所名"), QStringLiteral("事業所番号"), QStringLiteral("ｻｰﾋﾞｽ識別区分"),
                                    QStringLiteral("ｻｰﾋﾞｽ種類名"), QStringLiteral("ｻｰﾋﾞｽ種類ｺｰﾄﾞ"),
                                    QStringLiteral("給付計画単位数")});
    // One width for each of the six header labels set above; a new column needs a label, a width
    // and a higher loop bound together. Columns 2 and 5 get their heading again in doShow, by
    // service month and kind of slip.
    const int widths[] = {220, 100, 100, 160, 90, 110};
    for (int column = 0; column < 6; ++column)
        lsvKyuhuKanri->setColumnWidth(column, widths[column]);
    bibSinki = named<TZXButton>(lines, "bibSinki");
    bibSinki->setText(QStringLiteral("新規"));
    bibSyusei = named<TZXButton>(lines, "bibSyusei");
    bibSyusei->setText(QStringLiteral("編集"));
    bibSakujo = named<TZXButton>(lines, "bibSakujo");
    bibSakujo->setText(QStringLiteral("削除"));
    pnlSitei = named<TZXLabel>(lines, "pnlSitei");
    pnlKijunGaito = named<TZXLabel>(lines, "pnlKijunGaito");
    pnlTotal = named<TZXLabel>(lines, "pnlTotal");
    lblZengetu = named<TZXLabel>(lines, "lblZengetu");
    lblZengetu->setText(QStringLiteral("前月までの給付計画日数："));
    edtZengetu = digits(lines, "edtZengetu", 2);
    cboTantoSienSyokuinCD = named<TZXComboBox>(lines, "cboTantoSienSyokuinCD");
    edtTantoSienNO = digits(lines, "edtTantoSienNO", 8);
    auto* lineButtons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{bibSinki, bibSyusei, bibSakujo})
        lineButtons->addWidget(widget);
    lineButtons->addStretch(1);
    lineButtons->addWidget(lblZengetu);
    lineButtons->addWidget(edtZengetu);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("指定サービス分小計："), lines));
    totals->addWidget(pnlSitei);
    totals->addWidget(new QLabel(QStringLiteral("基準該当サービス分小計："), lines));
    totals->addWidget(pnlKijunGaito);
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("合計:"), lines));
    totals->addWidget(pnlTotal);
    auto* manager = new QFormLayout;
    manager->addRow(QStringLiteral("担当介護支援専門員:"), cboTantoSienSyokuinCD);
    manager->addRow(QStringLiteral("担当介護支援専門員番号:"), edtTantoSienNO);
    auto* linesLayout = new QVBoxLayout(lines);
    linesLayout->addWidget(lsvKyuhuKanri, 1);
    linesLayout->addLayout(lineButtons);
    linesLayout->addLayout(totals);
    linesLayout->addLayout(manager);
    PageControl1->addTab(lines, QStringLiteral("給付管理票情報"));

    auto* consignment = new QWidget;
    chkItakuUmu = named<TZXCheckBox>(consignment, "chkItakuUmu");
    chkItakuUmu->setText(QStringLiteral("委託有無"));
    cboItakuJigyosyo = named<TZXComboBox>(consignment, "cboItakuJigyosyo");
    edtItakuJigyosyoNO = digits(consignment, "edtItakuJigyosyoNO", 10);
    cmbItakuTantoSyokuinCD = named<TZXComboBox>(consignment, "cmbItakuTantoSyokuinCD");
    edtItakuTantoSienNO = digits(consignment, "edtItakuTantoSienNO", 8);
    auto* consignmentLayout = new QFormLayout(consignment);
    consignmentLayout->addRow(chkItakuUmu);
    consignmentLayout->addRow(QStringLiteral("事業所名:"), cboItakuJigyosyo);
    consignmentLayout->addRow(QStringLiteral("事業所番号:"), edtItakuJigyosyoNO);
    consignmentLayout->addRow(QStringLiteral("担当介護支援専門員:"), cmbItakuTantoSyokuinCD);
    consignmentLayout->addRow(QStringLiteral("担当介護支援専門員番号:"), edtItakuTantoSienNO);
    PageControl1->addTab(consignment, QStringLiteral("委託情報"));

    auto* others = new QWidget;
    cbYokaigoNiteiKubun = named<TZXComboBox>(others, "cbYokaigoNiteiKubun");
    dtpStartDate = named<QDateEdit>(others, "dtpStartDate");
    dtpEndDate = named<QDateEdit>(others, "dtpEndDate");
    for (QDateEdit* date : {dtpStartDate, dtpEndDate}) {
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setCalendarPopup(true);
    }
    edtSikyuGendo = digits(others, "edtSikyuGendo", 6);
    auto* period = new QHBoxLayout;
    period->addWidget(dtpStartDate);
    period->addWidget(new QLabel(QStringLiteral("～"), others));
    period->addWidget(dtpEndDate);
    period->addStretch(1);
    auto* othersLayout = new QFormLayout(others);
    othersLayout->addRow(QStringLiteral("要介護認定区分:"), cbYokaigoNiteiKubun);
    othersLayout->addRow(QStringLiteral("限度額適用期間:"), period);
    othersLayout->addRow(QStringLiteral("支給限度基準額:"), edtSikyuGendo);
    PageControl1->addTab(others, QStringLiteral("その他"));

    lboErr = named<QListWidget>(this, "lboErr");
    lboErr->setMaximumHeight(90);
    bibPreView = named<TZXButton>(this, "bibPreView");
    bibPreView->setText(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    bibPriMonitor = named<TZXButton>(this, "bibPriMonitor");
    bibPriMonitor->setText(QStringLiteral("印刷"));
    bibUpdate = named<TZXButton>(this, "bibUpdate");
    bibUpdate->setText(QStringLiteral("保存"));
    bibEnd = named<TZXButton>(this, "bibEnd");
    bibEnd->setText(QStringLiteral("閉じる"));

    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("請求年月:"), lblSeikyuNengetu);
    header->addRow(QStringLiteral("サービス提供年月:"), lblTeikyoNengetu);
    header->addRow(QStringLiteral("事業所:"), lblJigyosyoName);
    header->addRow(QStringLiteral("利用者:"), lblRiyosyaID);
    header->addRow(QString(), lblRiyosyaName);
    auto* top = new QHBoxLayout;
    top->addLayout(header, 1);
    top->addWidget(RdGSksiKbn);
    top->addWidget(rgSakuseiKbn);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    for (QWidget* widget : std::initializer_list<QWidget*>{bibPreView, bibPriMonitor, bibUpdate, bibEnd})
        commands->addWidget(widget);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(lboErr);
    layout->addLayout(commands);

    connect(bibSinki, &QPushButton::clicked, this, &TfrmKyuhuKanri::bibSinkiClick);
    connect(bibSyusei, &QPushButton::clicked, this, &TfrmKyuhuKanri::bibSyuseiClick);
    // A double click reaches the edit handler even when the edit button is disabled, which is why
    // bibSyuseiClick tests m_kakutei itself.
    connect(lsvKyuhuKanri, &QTreeWidget::itemDoubleClicked, this, &TfrmKyuhuKanri::bibSyuseiClick);
    connect(bibSakujo, &QPushButton::clicked, this, &TfrmKyuhuKanri::bibSakujoClick);
    connect(bibUpdate, &QPushButton::clicked, this, &TfrmKyuhuKanri::bibUpdateClick);
    connect(bibEnd, &QPushButton::clicked, this, &TfrmKyuhuKanri::bibEndClick);
    connect(bibPreView, &QPushButton::clicked, this, [this] { bibPrint(false); });
    connect(bibPriMonitor, &QPushButton::clicked, this, [this] { bibPrint(true); });
    // Entry 0 is "(設定しない)", so entry n stands for m_staff[n - 1]: choosing entry 3 takes the
    // number of m_staff[2]. Entry 0 empties and disables the number field. The activated signal
    // comes from a choice by the user and not from setCurrentIndex, so loading a slip neither
    // overwrites its stored number nor marks it changed.
    connect(cboTantoSienSyokuinCD, &QComboBox::activated, this, [this](int index) {
        const bool staff = index > 0 && index <= static_cast<int>(m_staff.size());
        edtTantoSienNO->setEnabled(staff);
        edtTantoSienNO->setText(staff ? m_staff[static_cast<std::size_t>(index - 1)].SenmoninNo : QString());
        changed();
    });
    // Another consignee office brings its own staff, so the staff list is read again and the old
    // staff member's number is cleared with it. Here entry n is m_itakuOffices[n], with no leading
    // blank entry.
    connect(cboItakuJigyosyo, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(m_itakuOffices.size()))
            return;
        edtItakuJigyosyoNO->setText(m_itakuOffices[static_cast<std::size_t>(index)].Number);
        fillItakuStaff(QString::number(m_itakuOffices[static_cast<std::size_t>(index)].Code));
        edtItakuTantoSienNO->clear();
        changed();
    });
    // Unlike the office's own staff list, this one has no entry for "none", so the index is used
    // without a shift.
    connect(cmbItakuTantoSyokuinCD, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_itakuStaff.size()))
            edtItakuTantoSienNO->setText(m_itakuStaff[static_cast<std::size_t>(index)].SenmoninNo);
        changed();
    });
    // Consignment is offered only for index 2, 介護予防支援事業者作成. Any other choice unticks the box, and
    // setItakuVisible then empties the consignee fields, so no consignee stays behind on a slip
    // that cannot have one. This handler does not look at m_loading, so LoadKyufuKanri detaches it
    // while it sets the index.
    rgSakuseiKbn->OnClick = [this](TZXRadioGroup&) {
        const bool prevention = rgSakuseiKbn->ItemIndex() == 2;
        chkItakuUmu->setEnabled(prevention);
        if (!prevention)
            chkItakuUmu->setChecked(false);
        setItakuVisible(chkItakuUmu->isChecked());
        changed();
    };
    connect(chkItakuUmu, &QAbstractButton::clicked, this, [this] {
        setItakuVisible(chkItakuUmu->isChecked() && rgSakuseiKbn->ItemIndex() == 2);
        changed();
    });
    // The choice goes into the slip header at once and not just at saving, because ShowMeisai sets
    // this group back from the header at each redraw: without it, adding a line would undo the
    // user's choice. The header value is the index plus one, so 修正 at index 1 is stored as 2.
    // While loading, the handler must not write, or the reset in doShow would alter the slip still
    // held from the last showing.
    RdGSksiKbn->OnClick = [this](TZXRadioGroup&) {
        if (m_loading)
            return;
        (shortStay() ? m_tslip->Header : m_slip->Header).SakuseiKbn = RdGSksiKbn->ItemIndex() + 1;
        changed();
    };
    // The textEdited signal is sent for typing and not for setText, so these fields need no
    // m_loading test.
    for (TZXEdit* edit : {edtTantoSienNO, edtItakuJigyosyoNO, edtItakuTantoSienNO, edtSikyuGendo, edtZengetu})
        connect(edit, &QLineEdit::textEdited, this, [this] { changed(); });
    connect(cbYokaigoNiteiKubun, &QComboBox::activated, this, [this] { changed(); });
    // A QDateEdit reports setDate in the same way as an entry by the user, so m_loading has to
    // tell the two apart.
    for (QDateEdit* date : {dtpStartDate, dtpEndDate})
        connect(date, &QDateEdit::userDateChanged, this, [this] {
            if (!m_loading)
                changed();
        });
    resize(860, 640);
}

// Defined here because the unique_ptr to Owned needs the complete type to delete it, and Owned is
// complete only in this file.
TfrmKyuhuKanri::~TfrmKyuhuKanri() = default;

// Only stores the keys and texts; nothing is read or shown until doShow. The service month, the
// form and m_tankiKey decide how the slip is loaded, so they must be set before the screen opens.
void TfrmKyuhuKanri::SetParam(const QString& riyosyaID, const QString& riyosyaName, int jigyosyoCD,
                              const QString& jigyosyoName, const QString& jigyosyoNo, const QString& address,
                              int yosikiCD, int seikyuYM, int serviceYM, int seikyuKbn, const QString& hihokenNo,
                              int sichosonCD, int tankiKey)
{
    m_riyosyaID = riyosyaID;
    m_riyosyaName = riyosyaName;
    m_jigyosyoCD = jigyosyoCD;
    m_jigyosyoName = jigyosyoName;
    m_jigyosyoNo = jigyosyoNo;
    m_address = address;
    m_yosikiCD = yosikiCD;
    m_seikyuYM = seikyuYM;
    m_serviceYM = serviceYM;
    m_seikyuKbn = seikyuKbn;
    m_hihokenNo = hihokenNo;
    m_sichosonCD = sichosonCD;
    m_tankiKey = tankiKey;
}

// Keeps plain pointers to the caller's database, masters and runs, which must therefore outlive
// their use by this form. The row guard is made anew here and is used by LoadKyufuKanri and
// SaveKyufuKanri without a null test, so this call has to come before either.
void TfrmKyuhuKanri::SetClaim(db::Database& database, TMasterInfo& master, claimtargets::TClaimTargetRuns& runs)
{
    m_database = &database;
    m_master = &master;
    m_runs = &runs;
    m_guard = claims::TClaimRowsGuard::Slip(database);
    frmInpKyufuKanri->SetDatabase(database);
}

// Shows or hides the four consignee fields with their labels. Hiding also empties them, because
// SaveKyufuKanri reads the controls whether they are visible or not; a hidden number would
// otherwise still be stored. Showing them again does not bring the old values back.
void TfrmKyuhuKanri::setItakuVisible(bool visible)
{
    if (!visible) {
        cboItakuJigyosyo->setCurrentIndex(-1);
        edtItakuJigyosyoNO->clear();
        cmbItakuTantoSyokuinCD->setCurrentIndex(-1);
        edtItakuTantoSienNO->clear();
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{cboItakuJigyosyo, edtItakuJigyosyoNO, cmbItakuTantoSyokuinCD,
                                                           edtItakuTantoSienNO}) {
        widget->setVisible(visible);
        // The label is a separate widget in the form layout and does not follow its field, so it
        // is looked up and switched too.
        if (auto* form = qobject_cast<QFormLayout*>(widget->parentWidget()->layout()))
            if (QWidget* label = form->labelForField(widget))
                label->setVisible(visible);
    }
}

// Refills the consignee's staff list and m_itakuStaff together, as the list index is used directly
// as an index into the vector. Nothing is selected at the end, so a caller that wants a staff
// member chosen must select it afterwards, as LoadKyufuKanri does.
void TfrmKyuhuKanri::fillItakuStaff(const QString& office)
{
    cmbItakuTantoSyokuinCD->clear();
    m_itakuStaff.clear();
    // Unread, the consignee's staff are told missing and none offered: the slip still opens.
    try {
        db::Query query(*m_database);
        // An empty office code is passed as "no office". Converting it would give 0, which would
        // be taken for an office code.
        m_itakuStaff = claimtargets::readSlipStaff(query, office.isEmpty() ? std::nullopt : std::optional<int>(office.toInt()));
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("職員マスタ"));
        m_itakuStaff.clear();
    }
    for (const claimtargets::TSlipStaff& staff : m_itakuStaff)
        cmbItakuTantoSyokuinCD->addItem(staff.Text);
    cmbItakuTantoSyokuinCD->setCurrentIndex(-1);
}

// Prepares the screen at each showing. The order matters: the lists are filled first, because
// LoadKyufuKanri selects entries by looking up the slip's codes in them; the slip comes next;
// enabling and visibility come last, because they depend on what was loaded.
void TfrmKyuhuKanri::doShow()
{
    if (m_database == nullptr || m_runs == nullptr)
        return;
    // Set until the end of the method so that the resets below do not count as edits by the user.
    m_loading = true;
    PageControl1->setCurrentIndex(0);
    lsvKyuhuKanri->clear();
    for (TZXLabel* panel : {pnlSitei, pnlKijunGaito, pnlTotal})
        panel->clear();
    edtZengetu->clear();
    RdGSksiKbn->SetItemIndex(0);
    dtpStartDate->setDate(QDate::currentDate());
    dtpEndDate->setDate(QDate::currentDate());
    for (TZXEdit* edit : {edtTantoSienNO, edtItakuJigyosyoNO, edtItakuTantoSienNO, edtSikyuGendo})
        edit->clear();
    try {
        db::Query query(*m_database);
        cboItakuJigyosyo->clear();
        m_itakuOffices = claimtargets::readConsigneeOffices(query);
        for (const claimtargets::TSlipOffice& office : m_itakuOffices)
            cboItakuJigyosyo->addItem(office.Name);
        cboItakuJigyosyo->setCurrentIndex(m_itakuOffices.empty() ? -1 : 0);
        cboTantoSienSyokuinCD->clear();
        cboTantoSienSyokuinCD->addItem(QStringLiteral("(設定しない)"));
        m_staff = claimtargets::readSlipStaff(query, m_jigyosyoCD);
        for (const claimtargets::TSlipStaff& staff : m_staff)
            cboTantoSienSyokuinCD->addItem(staff.Text);
        cboTantoSienSyokuinCD->setCurrentIndex(0);
        edtTantoSienNO->setEnabled(false);
        // No consignee is known yet, so the list is filled for no office; LoadKyufuKanri fills it
        // again once the slip's consignee has been read.
        fillItakuStaff(QString());
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("職員マスタ"));
    }
    cbYokaigoNiteiKubun->clear();
    // The entries depend on the service month. yokaigoCDToIndex on loading and indexToYokaigoCD on
    // saving are given the same month, so that an index means the same care level in all three
    // places.
    cbYokaigoNiteiKubun->addItems(claimtargets::careLevelEntries(m_serviceYM));
    lsvKyuhuKanri->headerItem()->setText(2, fChkSinTeikyo200604(m_serviceYM) ? QStringLiteral("ｻｰﾋﾞｽ識別区分")
                                                                            : QStringLiteral("事業所区分"));
    if (!LoadKyufuKanri()) {
        m_loading = false;
        // Must be set before the modal result, since doCloseQuery lets the form close only when it
        // is true. A slip that could not be loaded is thus not left open for editing.
        m_closing = true;
        setModalResult(2);
        return;
    }
    lblZengetu->setVisible(shortStay());
    edtZengetu->setVisible(shortStay());
    lsvKyuhuKanri->headerItem()->setText(5, shortStay() ? QStringLiteral("給付計画日数") : QStringLiteral("給付計画単位数"));
    ShowMeisai();
    ShowErrList();
    // A m_kakutei above 0 makes the slip read-only: every control that edits or saves is disabled,
    // while preview, print and close are left out of the list and stay usable.
    const bool editable = m_kakutei <= 0;
    for (QWidget* control : std::initializer_list<QWidget*>{RdGSksiKbn, bibSinki, bibSyusei, bibSakujo, edtZengetu, bibUpdate,
                                                            rgSakuseiKbn, cboTantoSienSyokuinCD, cbYokaigoNiteiKubun,
                                                            edtSikyuGendo, dtpStartDate, dtpEndDate, chkItakuUmu,
                                                            cboItakuJigyosyo, edtItakuJigyosyoNO, cmbItakuTantoSyokuinCD,
                                                            edtItakuTantoSienNO})
        control->setEnabled(editable);
    // The loop above leaves this field out because it has a second condition: a number can be
    // typed only when a staff member, that is an entry after entry 0, is selected.
    edtTantoSienNO->setEnabled(editable && cboTantoSienSyokuinCD->currentIndex() > 0);
    // Service months that fail this test have no maker choice, care manager, consignment or limit
    // fields on the screen. checksPass asks for the maker only when its group is visible, so such
    // a slip is not refused for lacking one.
    const bool revised = fChkSinTeikyo200604(m_serviceYM);
    rgSakuseiKbn->setVisible(revised);
    cboTantoSienSyokuinCD->setVisible(revised);
    edtTantoSienNO->setVisible(revised);
    PageControl1->setTabVisible(1, revised);
    PageControl1->setTabVisible(2, revised);
    // Applied only to an editable slip; otherwise it could enable the box again on a slip that the
    // loop has just locked.
    if (editable)
        chkItakuUmu->setEnabled(rgSakuseiKbn->ItemIndex() == 2);
    // Runs after the slip has filled the consignee fields. If the slip has no consignment, this
    // also clears what the lists had preselected.
    setItakuVisible(chkItakuUmu->isChecked());
    lblSeikyuNengetu->setText(eraMonth(m_seikyuYM));
    lblTeikyoNengetu->setText(eraMonth(m_serviceYM));
    lblJigyosyoName->setText(m_jigyosyoName);
    lblRiyosyaID->setText(zxcommon::fChrKeyPut(m_riyosyaID));
    lblRiyosyaName->setText(m_riyosyaName);
    // Reset last, so that whatever the setup above touched does not lead to a question about
    // saving when the user closes an unedited slip.
    m_changed = false;
    m_closing = false;
    m_loading = false;
}

// Reads the recipient as of the first day of the service month and returns the limit and its
// period: the short-stay values for a short-stay slip, the home-visit and day-service values
// otherwise. On false the three results are untouched and the user has already been told, so
// callers simply stop. Saving and printing also use it as a test that the recipient can be read.
bool TfrmKyuhuKanri::readRecipientLimit(QString& limit, rtl::TDateTime& from, rtl::TDateTime& to)
{
    db::Query query(*m_database);
    TRiyosyaInfo recipient;
    recipient.NinteiSeqNo = -1;
    bool read = false;
    try {
        read = fGetRiyosyaInfo(query, m_riyosyaID, recipient, *rtl::fromMonthKey(m_serviceYM), 0, 600);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("要介護者マスタ"));
    }
    // Reached both after a database error, which has shown its own box, and when no recipient was
    // found without an error.
    if (!read) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("利用者情報の取得に失敗しました。"));
        return false;
    }
    // Must come before the limits are taken, since it applies the care-level information for this
    // form to the record.
    recipient.ApplyYokaigoInfo(m_yosikiCD);
    if (shortStay()) {
        limit = QString::number(recipient.TankiGendo);
        from = recipient.TankiKanriFrom;
        to = recipient.TankiKanriTo;
    } else {
        limit = QString::number(recipient.HomonTusyoGendo);
        from = recipient.HomonTusyoFrom;
        to = recipient.HomonTusyoTo;
    }
    return true;
}

// Reads the slip into a new record and, for a slip that is not short-stay, fills the controls from
// its header. False means the screen cannot open.
bool TfrmKyuhuKanri::LoadKyufuKanri()
{
    m_slip = std::make_unique<THKyufuKanri>();
    m_tslip = std::make_unique<TTKyufuKanri>();
    db::Query query(*m_database), query2(*m_database);
    // The rows are noted before they are read: a save by another workstation in between
    // is refused rather than overwritten.
    if (!m_guard->Loaded(m_runs->Hoken(), TClaimKey{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD}))
        return false;
    // A short-stay slip leaves here without filling the limit, period and care manager controls.
    // SaveKyufuKanri does not read them for such a slip either; it takes the limit and period from
    // the recipient again.
    if (shortStay()) {
        if (!fLoadKyufuKanriT(m_runs->Hoken(), query, query2, m_riyosyaID, m_jigyosyoCD, m_seikyuYM, m_serviceYM, m_tankiKey,
                              *m_tslip)) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("短期入所給付管理票の読込に失敗しました。"));
            return false;
        }
        return true;
    }
    if (!fLoadKyufuKanriH(m_runs->Hoken(), query, query2, m_riyosyaID, m_jigyosyoCD, m_seikyuYM, m_serviceYM, m_yosikiCD,
                          *m_slip)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("訪問通所給付管理票の読込に失敗しました。"));
        return false;
    }
    TKyufuHeader& header = m_slip->Header;
    // No lines means nothing has been stored yet.
    if (m_slip->Rep.Items.empty()) {
        // A slip not saved before takes the recipient's limit and its period.
        if (!readRecipientLimit(header.SikyuGendo, header.GendoStart, header.GendoEnd))
            return true;
        // For this claim kind a new slip starts as 修正: the stored value 2 is index 1 of the radio
        // group.
        if (m_seikyuKbn == 3)
            header.SakuseiKbn = 2;
    }
    cbYokaigoNiteiKubun->setCurrentIndex(claimtargets::yokaigoCDToIndex(header.YokaigoKbn, m_serviceYM));
    edtSikyuGendo->setText(header.SikyuGendo);
    dtpStartDate->setDate(qdate(header.GendoStart));
    dtpEndDate->setDate(qdate(header.GendoEnd));
    // Selects the care manager by code. The shift by one skips "(設定しない)", so a match at m_staff[0]
    // selects entry 1. A code that is not in the list leaves entry 0 selected.
    for (std::size_t index = 0; index < m_staff.size(); ++index) {
        if (m_staff[index].Code == header.SyokuinCD) {
            cboTantoSienSyokuinCD->setCurrentIndex(static_cast<int>(index) + 1);
            edtTantoSienNO->setEnabled(true);
        }
    }
    // Set after the selection and from the slip, not from the staff master, so a number stored
    // with the slip is shown even if the master has another one now.
    edtTantoSienNO->setText(header.SienSenmoninNo);
    chkItakuUmu->setChecked(header.Itaku);
    for (std::size_t index = 0; index < m_itakuOffices.size(); ++index) {
        if (QString::number(m_itakuOffices[index].Code) == header.ItakuJigyosyoCD)
            cboItakuJigyosyo->setCurrentIndex(static_cast<int>(index));
    }
    edtItakuJigyosyoNO->setText(header.ItakuJigyosyoNo);
    // Has to run before the loop below, which searches the list it fills, and after which the
    // stored staff number is put in.
    fillItakuStaff(header.ItakuJigyosyoCD);
    for (std::size_t index = 0; index < m_itakuStaff.size(); ++index) {
        if (m_itakuStaff[index].Code == header.ItakuSyokuinCD)
            cmbItakuTantoSyokuinCD->setCurrentIndex(static_cast<int>(index));
    }
    edtItakuTantoSienNO->setText(header.ItakuSenmoninNo);
    if (header.KeikakuSakuseiKbn >= 1 && header.KeikakuSakuseiKbn <= 3) {
        // The handler is taken off while the index is set. It would untick the consignment box for
        // makers 1 and 2, clear the consignee fields just loaded and mark the slip as changed.
        auto click = std::exchange(rgSakuseiKbn->OnClick, nullptr);
        rgSakuseiKbn->SetItemIndex(header.KeikakuSakuseiKbn - 1);
        rgSakuseiKbn->OnClick = std::move(click);
    }
    return true;
}

// Redraws the line list and the totals from the slip in memory. It is called after each change to
// the lines and does not touch m_changed, so the callers call changed() themselves. The lambda is
// generic because the two slip records are different types with the same member names.
void TfrmKyuhuKanri::ShowMeisai()
{
    lsvKyuhuKanri->clear();
    const auto show = [&](auto& slip) {
        // The totals are recomputed from the lines first; the three panels only show what this
        // call left in the slip.
        claimtargets::calcTotal(slip.Rep);
        pnlSitei->setText(ZXR().SStrToMoneyText(slip.Rep.SiteiSyokei));
        pnlKijunGaito->setText(ZXR().SStrToMoneyText(slip.Rep.KijunGaitoSyokei));
        pnlTotal->setText(ZXR().SStrToMoneyText(slip.Rep.Gokei));
        // A header value of 0 means nothing is set and leaves the radio group as it is. Otherwise
        // value n selects index n - 1, with m_loading raised so that the group's handler does not
        // take it for a click.
        if (slip.Header.SakuseiKbn > 0) {
            m_loading = true;
            RdGSksiKbn->SetItemIndex(slip.Header.SakuseiKbn - 1);
        }
        const QStringList kinds = claimtargets::slipKindTexts();
        db::Query query(*m_database);
        for (const auto& line : slip.Rep.Items) {
            if (line->ServiceJigyosyoCD == -1)
                continue;
            auto* item = new QTreeWidgetItem(lsvKyuhuKanri);
            QString name = line->JigyosyoName;
            try {
                // The name looked up is for display and is not written into the line here. Each
                // line has its own try block, so one failed lookup does not cost the remaining
                // rows.
                name = LoadKyufuKanriKikanName(query, line->JigyosyoName, line->ServiceJigyosyoCD, line->ServiceSyurui);
            } catch (const db::EngineError&) {
                // The stored name stands.
            }
            item->setText(0, name);
            item->setText(1, line->JigyosyoNo);
            // The index can be -1, because bibSyuseiClick gets it from indexOf on a text that may
            // be blank; such a line shows an empty cell.
            item->setText(2, line->JigyosyoKbnIndex >= 0 && line->JigyosyoKbnIndex < kinds.size() ? kinds.at(line->JigyosyoKbnIndex)
                                                                                                  : QString());
            item->setText(3, line->ServiceSyuruiName);
            item->setText(4, line->ServiceSyurui);
            item->setTextAlignment(4, Qt::AlignCenter);
            // A short-stay slip plans days, shown as stored; the other slips plan units, shown in
            // the money format.
            item->setText(5, shortStay() ? line->KeikakuTensu : ZXR().SStrToMoneyText(line->KeikakuTensu));
            item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    const bool loading = m_loading;
    if (shortStay()) {
        show(*m_tslip);
        edtZengetu->setText(m_tslip->Rep.ZengetuKeikakuNissu);
    } else {
        show(*m_slip);
    }
    // Puts back the caller's value instead of false: doShow calls this while it is still loading
    // and needs the flag to stay raised.
    m_loading = loading;
}

// Lists the claim's errors below the slip. The key is set on each call because the claim object
// belongs to m_runs and is not this form's own, so it cannot be assumed to point at this recipient
// still.
void TfrmKyuhuKanri::ShowErrList()
{
    TKaigoSeikyu& claim = m_runs->Claim();
    claim.SetSeikyuKey(m_serviceYM, m_riyosyaID, -1, m_yosikiCD, m_hihokenNo, m_sichosonCD, twinTables());
    QStringList errors;
    db::Query query(*m_database);
    if (claim.ErrCheck(query, errors)) {
        lboErr->clear();
        for (const QString& line : errors) {
            auto* item = new QListWidgetItem(line, lboErr);
            item->setToolTip(line);   // the line under the mouse, read whole
        }
    }
}

// Adds a line from the input dialog, which is opened with 1 for a new line and 2 for an edit. A
// cancelled dialog changes nothing. The line goes only into the slip in memory; the tables get it
// when the slip is saved.
void TfrmKyuhuKanri::bibSinkiClick()
{
    TKyufuItem item;
    item.Kind = 0;
    item.YosikiCD = m_yosikiCD;
    item.ServiceYM = m_serviceYM;
    if (!frmInpKyufuKanri->Execute(1, shortStay() ? 1 : 0, item))
        return;
    // Takes the new line by value and moves it into the slip, which owns it from then on. The
    // caller picks the line type, since the two slips hold different ones.
    const auto append = [&](auto& slip, auto line) {
        line->ServiceJigyosyoCD = item.JigyosyoCD;
        line->JigyosyoName = item.JigyosyoName;
        line->JigyosyoNo = item.JigyosyoNo;
        line->JigyosyoKbnIndex = item.Kind;
        line->ServiceSyuruiName = item.SyuruiName;
        line->ServiceSyurui = item.SyuruiCode;
        line->KeikakuTensu = item.Units;
        slip.Rep.Items.push_back(std::move(line));
    };
    if (shortStay())
        append(*m_tslip, std::make_unique<TTKyufuItem>());
    else
        append(*m_slip, std::make_unique<THKyufuItem>());
    ShowMeisai();
    changed();
}

void TfrmKyuhuKanri::bibSyuseiClick()
{
    if (m_kakutei > 0)
        return;
    const int row = lsvKyuhuKanri->currentItem() != nullptr ? lsvKyuhuKanri->indexOfTopLevelItem(lsvKyuhuKanri->currentItem()) : -1;
    // The tree can keep a current row that is no longer selected, so both are tested; the user
    // must see which line is about to be edited.
    if (row < 0 || !lsvKyuhuKanri->currentItem()->isSelected()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("明細データが選択されていません。"));
        return;
    }
    // The dialog starts from the texts on display, including the office name looked up by
    // ShowMeisai. The line is written only after the dialog is confirmed, so a cancel leaves it
    // exactly as it was.
    const auto edit = [&](auto& slip) {
        THKyufuItem& line = *slip.Rep.Items[static_cast<std::size_t>(row)];
        const QTreeWidgetItem* shown = lsvKyuhuKanri->topLevelItem(row);
        TKyufuItem item;
        item.JigyosyoCD = line.ServiceJigyosyoCD;
        item.JigyosyoName = shown->text(0);
        item.JigyosyoNo = shown->text(1);
        item.Kind = static_cast<int>(claimtargets::slipKindTexts().indexOf(shown->text(2)));
        item.SyuruiName = shown->text(3);
        item.SyuruiCode = shown->text(4);
        item.Units = shown->text(5);
        item.YosikiCD = m_yosikiCD;
        item.ServiceYM = m_serviceYM;
        if (!frmInpKyufuKanri->Execute(2, shortStay() ? 1 : 0, item))
            return false;
        line.ServiceJigyosyoCD = item.JigyosyoCD;
        line.JigyosyoName = item.JigyosyoName;
        line.JigyosyoNo = item.JigyosyoNo;
        line.JigyosyoKbnIndex = item.Kind;
        line.ServiceSyuruiName = item.SyuruiName;
        line.ServiceSyurui = item.SyuruiCode;
        line.KeikakuTensu = item.Units;
        return true;
    };
    if (!(shortStay() ? edit(*m_tslip) : edit(*m_slip)))
        return;
    ShowMeisai();
    changed();
}

// Removes the line from the slip in memory after asking; the stored rows stay until the slip is
// saved. The last line can be removed too, but checksPass then refuses to save the empty slip.
void TfrmKyuhuKanri::bibSakujoClick()
{
    const int row = lsvKyuhuKanri->currentItem() != nullptr ? lsvKyuhuKanri->indexOfTopLevelItem(lsvKyuhuKanri->currentItem()) : -1;
    if (row < 0) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("明細データが選択されていません。"));
        return;
    }
    const auto remove = [&](auto& slip) {
        if (slip.Rep.Items.empty()) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("削除するデータがありません"));
            return false;
        }
        if (zxcommon::fMsgBox(QStringLiteral("M4501"), kCaption, QStringLiteral("削除しますか？")) != zxcommon::AnswerYes)
            return false;
        slip.Rep.Items.erase(slip.Rep.Items.begin() + row);
        return true;
    };
    if (!(shortStay() ? remove(*m_tslip) : remove(*m_slip)))
        return;
    ShowMeisai();
    changed();
}

// The checks made before a save, whether it starts from the save button or from closing. The first
// failing one shows its message, turns to the page of the field and focuses it; a page of -1 stays
// on the current page because the field lies outside the tabs.
bool TfrmKyuhuKanri::checksPass()
{
    const auto refuse = [&](const QString& text, int page, QWidget* focus) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, text);
        if (page >= 0)
            PageControl1->setCurrentIndex(page);
        if (focus != nullptr)
            focus->setFocus();
        return false;
    };
    if (rgSakuseiKbn->isVisible() && rgSakuseiKbn->ItemIndex() < 0 && !shortStay())
        return refuse(QStringLiteral("作成区分が設定されていません"), -1, rgSakuseiKbn);
    // A short-stay slip skips these three, as its header takes the limit and period from the
    // recipient and not from the screen.
    if (!shortStay()) {
        if (cbYokaigoNiteiKubun->currentIndex() < 0)
            return refuse(QStringLiteral("要介護認定区分が設定されていません"), 2, cbYokaigoNiteiKubun);
        // A period that starts and ends on the same day passes; only an end before the start is
        // refused.
        if (dtpEndDate->date() < dtpStartDate->date())
            return refuse(QStringLiteral("要介護認定有効期間が不正です"), 2, dtpEndDate);
        if (edtSikyuGendo->text().trimmed().isEmpty())
            return refuse(QStringLiteral("支給限度基準額が設定されていません"), 2, edtSikyuGendo);
    }
    if (lsvKyuhuKanri->topLevelItemCount() == 0)
        return refuse(QStringLiteral("明細情報を登録して下さい"), 0, lsvKyuhuKanri);
    return true;
}

void TfrmKyuhuKanri::bibUpdateClick()
{
    if (!checksPass())
        return;
    if (zxcommon::fMsgBox(QStringLiteral("M4501"), QString(), QStringLiteral("保存しますか？")) != zxcommon::AnswerYes) {
        bibUpdate->setFocus();
        return;
    }
    zxcommon::fOpenLoading();
    SaveKyufuKanri();
    // Read again after the save because saving runs the claim checks anew. It also runs when the
    // save failed.
    ShowErrList();
    zxcommon::pCloseLoading();
}

// Copies the controls into the slip header, writes the slip in one transaction and then checks the
// care-management statement. True only when the slip was committed. The header in memory keeps the
// screen's values even when the write fails.
bool TfrmKyuhuKanri::SaveKyufuKanri()
{
    QString limit;
    rtl::TDateTime from = 0, to = 0;
    // Stops before any transaction is open if the recipient cannot be read. The values read here
    // are used only by the short-stay branch; the other slips store what the screen holds.
    if (!readRecipientLimit(limit, from, to))
        return false;
    const TClaimKey claim{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD};
    const TMeisaiCheckRun checkRun{m_runs->Check(), m_runs->LogQuery()};
    db::Query query1(*m_database), query2(*m_database), query3(*m_database);
    if (shortStay()) {
        TKyufuHeader& header = m_tslip->Header;
        m_tslip->Rep.ZengetuKeikakuNissu = edtZengetu->text();
        header.SikyuGendo = limit;
        header.GendoStart = from;
        header.GendoEnd = to;
        header.SakuseiKbn = RdGSksiKbn->ItemIndex() + 1;
        header.KeikakuSakuseiKbn = 1;
    } else {
        TKyufuHeader& header = m_slip->Header;
        header.SakuseiKbn = RdGSksiKbn->ItemIndex() + 1;
        header.KeikakuSakuseiKbn = rgSakuseiKbn->ItemIndex() + 1;
        // An index without a matching code is stored as 0. That same value goes into the statement
        // row further down.
        header.YokaigoKbn = claimtargets::indexToYokaigoCD(cbYokaigoNiteiKubun->currentIndex(), m_serviceYM).value_or(0);
        header.SikyuGendo = edtSikyuGendo->text();
        header.GendoStart = rtl::fromQDate(dtpStartDate->date());
        header.GendoEnd = rtl::fromQDate(dtpEndDate->date());
        const int staff = cboTantoSienSyokuinCD->currentIndex();
        // The reverse of the selection made on loading: entry 0 becomes -1, entry 1 becomes the
        // code of m_staff[0].
        header.SyokuinCD = staff > 0 ? m_staff[static_cast<std::size_t>(staff - 1)].Code : -1;
        header.SienSenmoninNo = edtTantoSienNO->text();
        header.Itaku = chkItakuUmu->isChecked();
        const int itaku = cboItakuJigyosyo->currentIndex();
        // The consignee code needs both a selection and the ticked box, since an office can be
        // selected in the list without any consignment. Otherwise an empty text is stored.
        header.ItakuJigyosyoCD = itaku >= 0 && header.Itaku ? QString::number(m_itakuOffices[static_cast<std::size_t>(itaku)].Code)
                                                            : QString();
        header.ItakuJigyosyoNo = edtItakuJigyosyoNO->text();
        const int itakuStaff = cmbItakuTantoSyokuinCD->currentIndex();
        header.ItakuSyokuinCD = itakuStaff >= 0 ? m_itakuStaff[static_cast<std::size_t>(itakuStaff)].Code : -1;
        header.ItakuSenmoninNo = edtItakuTantoSienNO->text();
    }
    const QString failed = shortStay() ? QStringLiteral("短期入所給付管理票の書込に失敗しました。")
                                       : QStringLiteral("訪問通所給付管理票の書込に失敗しました。");
    // Either slip is written whole or not at all, and only over the rows it was read from.
    bool saved = false;
    try {
        m_database->startTransaction();
        // Asked inside the transaction, before the first write: if the stored rows are no longer
        // those noted by LoadKyufuKanri, the save ends here with nothing written.
        if (!m_guard->CheckBeforeSave()) {
            m_database->rollback();
            return false;
        }
        if (shortStay()) {
            // The slip goes back to the tables it was read from: a slip of the short-stay
            // system has its office rows and its check in that system's twin tables.
            saved = fSaveKyufuKanriT(checkRun, query1, query2, query3, m_runs->Hoken(), claim, *m_tslip, twinTables());
        } else {
            // The statement carries the slip's care level.
            query1.setSql(QStringLiteral(
                "update RECEIPT.利用者情報 set 要介護状態区分コード = :Level where 請求年月 = :SeikyuYM"
                " and サービス提供年月 = :ServiceYM and 事業所ＣＤ = :Office and 市町村ＣＤ = :Sichoson and ＩＤ番号 = :ID"
                " and 被保険者番号 = :Hihoken and 様式ＣＤ = :Yosiki"));
            // This update shares the transaction with the slip, so a slip that fails to save also
            // takes back the care level and the two cannot differ.
            query1.parameter(QStringLiteral("Level")).setInteger(m_slip->Header.YokaigoKbn);
            query1.parameter(QStringLiteral("SeikyuYM")).setInteger(m_seikyuYM);
            query1.parameter(QStringLiteral("ServiceYM")).setInteger(m_serviceYM);
            query1.parameter(QStringLiteral("Office")).setInteger(m_jigyosyoCD);
            query1.parameter(QStringLiteral("Sichoson")).setInteger(m_sichosonCD);
            query1.parameter(QStringLiteral("ID")).setText(m_riyosyaID);
            query1.parameter(QStringLiteral("Hihoken")).setText(m_hihokenNo);
            query1.parameter(QStringLiteral("Yosiki")).setInteger(m_yosikiCD);
            query1.execute();
            saved = fSaveKyufuKanriH(checkRun, query1, query2, query3, m_runs->Hoken(), claim, *m_slip, false);
        }
        if (saved) {
            m_database->commit();
        } else {
            m_database->rollback();
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, failed);
        }
    } catch (const db::EngineError& error) {
        // The error may have come from starting the transaction, in which case there is nothing to
        // roll back; hence the test.
        if (m_database->inTransaction())
            m_database->rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), kCaption, error,
                                       shortStay() ? QStringLiteral("給付管理票情報") : QStringLiteral("利用者情報"));
        saved = false;
    } catch (const db::DatabaseError& error) {
        // A commit whose stored slip could not be read back is rolled back whole.
        if (m_database->inTransaction())
            m_database->rollback();
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, failed + u'\n' + error.message());
        saved = false;
    }
    if (!saved)
        return false;
    // The care-management statement of the plan's maker is checked again.
    const int author = rgSakuseiKbn->ItemIndex();
    // Turns the maker of the plan into the form of the statement to check: index 0 gives 6, index
    // 1 gives 0 and index 2 gives 72, or 73 when IsJigyosyoSeidoKbn2 says so for the office. If
    // that lookup fails, 72 is kept and the check still runs.
    int form = author == 0 ? 6 : author == 1 ? 0 : 72;
    if (author == 2) {
        try {
            if (IsJigyosyoSeidoKbn2(query1, m_jigyosyoCD))
                form = 73;
        } catch (const db::EngineError&) {
        }
    }
    const TClaimKey careManagement{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, form};
    // Runs after the commit, so its findings cannot undo the saved slip, and its result does not
    // alter what this method returns.
    m_runs->Check().fSeikyuDataCheck(query1, query2, query3, m_runs->LogQuery(), careManagement, m_hihokenNo, m_sichosonCD,
                                     false);
    // Cleared only after a committed save, so that closing afterwards does not ask about saving
    // again.
    m_changed = false;
    return true;
}

// Prints or previews the slip. The request carries keys and the office's number and address but no
// slip lines, so edits not yet saved do not appear on paper.
void TfrmKyuhuKanri::bibPrint(bool print)
{
    // Must be matched by the call with true at the end; the steps between are nested conditions
    // and not early returns, so that each outcome reaches it.
    ZXR().WControlLock(this, false);
    QString limit;
    rtl::TDateTime from = 0, to = 0;
    if (readRecipientLimit(limit, from, to)) {
        // Each slip prints on the unit of its own form, with the care-plan office the screen
        // was opened for.
        const statementforms::FormDefinition* form = statementforms::slipFormFor(m_yosikiCD, m_serviceYM);
        // Without a form definition for this form and service month, nothing is printed.
        if (form != nullptr) {
            // The output is created at the first print and kept for later ones. m_output only
            // points to it, while m_owned holds it; an output already set there is used as it is.
            if (m_output == nullptr) {
                m_owned->Output = std::make_unique<statementforms::QtStatementOutput>(QString(), m_owned->Dialogs);
                m_output = m_owned->Output.get();
            }
            statementforms::SlipRequest request;
            request.printMode = print ? 1 : 0;
            request.riyosyaID = m_riyosyaID;
            request.jigyosyoCD = m_jigyosyoCD;
            request.seikyuYM = m_seikyuYM;
            request.serviceYM = m_serviceYM;
            request.hhknsBng = m_hihokenNo;
            request.sichosonCD = m_sichosonCD;
            request.namedOffice = statementforms::SlipOffice{m_jigyosyoNo, m_address};
            request.tankiFlag = shortStay() ? m_tankiKey : 0;
            statementforms::printBenefitSlip(*form, *m_database, m_runs->Hoken(), request, *m_output);
        }
    }
    ZXR().WControlLock(this, true);
}

// Asks about unsaved changes only when the slip can be edited. Cancel, or a check that fails after
// Yes, keeps the screen open; No leaves without writing the changes.
void TfrmKyuhuKanri::bibEndClick()
{
    if (m_changed && m_kakutei <= 0) {
        const ui::MessageAnswer answer = ZXR().MSaveCheck(QStringLiteral("保存"));
        if (answer == ui::MessageAnswer::Cancel)
            return;
        if (answer == ui::MessageAnswer::Yes) {
            if (!checksPass())
                return;
            zxcommon::fOpenLoading();
            SaveKyufuKanri();
            zxcommon::pCloseLoading();
        }
    }
    // Comes before the modal result for the same reason as in doShow: doCloseQuery has to answer
    // true by then.
    m_closing = true;
    setModalResult(1);
}

// Permits closing only once bibEndClick has gone through or doShow could not load the slip, so no
// other way of closing can pass by the question about unsaved changes.
bool TfrmKyuhuKanri::doCloseQuery()
{
    return m_closing;
}
