/*
 * Lists the documents that exist for a claim month and prints or previews the ones checked. The
 * dialog is given its month and offices before it is shown; the list is then built by a set of
 * query blocks, whose rows become receipts held in m_rows and tree items that refer to them by
 * index. A run walks the checked items, asks or reports progress, and hands each document to the
 * entries object, which picks the report unit. Failures of the printer travel beside the return
 * values, through a counter in the output wrapper that the run compares with its value at the
 * start. While a run pumps events the controls are disabled, because reloading the list would
 * destroy the items and receipts in use.
 */
#include "modules/claims/claimissue/RKD00500.h"

#include "modules/claims/documents/ClaimList.h"
#include "modules/claims/documents/InvoiceAnnex.h"
#include "modules/claims/documents/SlipSummary.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "modules/claims/targets/ClaimStateCodes.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/claimfile/ClaimFileQueries.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintCommand.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <map>

namespace claimissue {

// The order here is the order in the combo box, and the first entry is the one selected when the
// dialog opens. LoadSelReceiptList decides by the code, not by the position, so entries can be
// reordered but a code must keep its meaning.
const std::vector<TReceiptGroup>& receiptGroups()
{
    static const std::vector<TReceiptGroup> groups{
        {QStringLiteral("1"), QStringLiteral("国保提出書類")},
        {QStringLiteral("4"), QStringLiteral("介護給付費請求書情報（ｻｰﾋﾞｽ種類別）")},
        {QStringLiteral("2"), QStringLiteral("介護給付費請求一覧")},
        {QStringLiteral("3"), QStringLiteral("すべて")},
    };
    return groups;
}

// Picks the invoice unit. The two kinds for 総合事業 have one unit whatever the month; for the others
// the checks run from the newest form to the oldest and the first match wins, so their order
// matters.
QString invoiceUnitFor(int kind, int serviceYM)
{
    if (kind == kindSogoInvoice || kind == kindSogoTypeInvoice)
        return QStringLiteral("RKR01000");
    if (fChkSinTeikyo200904(serviceYM))
        return fChkSinTeikyo201501(serviceYM) ? QStringLiteral("RKR00900") : QStringLiteral("RKR00800");
    // This step splits once more by month: where the 200604 check is the one that matches, 200703
    // gives RKR00500 and 200704 gives RKR00700.
    if (fChkSinTeikyo200604(serviceYM))
        return serviceYM >= 200704 ? QStringLiteral("RKR00700") : QStringLiteral("RKR00500");
    if (fChkSinTeikyo200510(serviceYM))
        return QStringLiteral("RKR00400");
    return QStringLiteral("RKR00300");
}

TSelReceiptReportEntries::TSelReceiptReportEntries(db::Database& database, TMasterInfo& master,
                                                   statementforms::StatementOutput& output)
    : m_database(database)
    , m_master(master)
    , m_output(output)
{
}

// Previews pass straight through and do not touch the failure count, which is about the printer
// alone.
void TSelReceiptReportEntries::WatchedOutput::preview(report::Document document, int copies)
{
    m_output.preview(std::move(document), copies);
}

bool TSelReceiptReportEntries::WatchedOutput::print(report::Document document, int copies)
{
    // The count only grows here and is not reset between runs, so a caller has to remember its
    // value at the start and compare, as RunChecked does with m_printerFailures.
    const bool printed = m_output.print(std::move(document), copies);
    failures += printed ? 0 : 1;
    return printed;
}

void TSelReceiptReportEntries::WatchedOutput::beginJob()
{
    m_output.beginJob();
}

bool TSelReceiptReportEntries::WatchedOutput::endJob()
{
    // A job that cannot be finished counts as one failure, just like a single document that did
    // not print.
    const bool printed = m_output.endJob();
    failures += printed ? 0 : 1;
    return printed;
}

bool TSelReceiptReportEntries::Invoice(const QString& unit, const claimdocuments::InvoiceRequest& request)
{
    using Entry = bool (*)(db::Database&, const claimdocuments::InvoiceRequest&, statementforms::StatementOutput&);
    // The names have to match those invoiceUnitFor returns, and all seven it can return are
    // present. An unknown name is not an error here: nothing is printed and the answer is false.
    static const std::map<QString, Entry> entries{
        {QStringLiteral("RKR00300"), &claimdocuments::pPrintRKR00300},
        {QStringLiteral("RKR00400"), &claimdocuments::pPrintRKR00400},
        {QStringLiteral("RKR00500"), &claimdocuments::pPrintRKR00500},
        {QStringLiteral("RKR00700"), &claimdocuments::pPrintRKR00700},
        {QStringLiteral("RKR00800"), &claimdocuments::pPrintRKR00800},
        {QStringLiteral("RKR00900"), &claimdocuments::pPrintRKR00900},
        {QStringLiteral("RKR01000"), &claimdocuments::pPrintRKR01000},
    };
    const auto entry = entries.find(unit);
    return entry != entries.end() && entry->second(m_database, request, m_output);
}

bool TSelReceiptReportEntries::Annex(int jigyosyoCD, int claimYM, int serviceYM, int printMode, int copies)
{
    return claimdocuments::pPrintRKR00301(m_database, jigyosyoCD, claimYM, serviceYM, printMode, copies, m_output);
}

bool TSelReceiptReportEntries::Summary(int jigyosyoCD, int claimYM, int printMode, int copies)
{
    // The claim month decides between the two summary units, not a service month, since the
    // summary row carries none.
    return claimdocuments::summaryUnit(claimYM) == claimdocuments::SummaryUnit::RKR00460
               ? claimdocuments::pPrintRKR00460(m_database, jigyosyoCD, claimYM, printMode, copies, m_output)
               : claimdocuments::pPrintRKR00360(m_database, jigyosyoCD, claimYM, printMode, copies, m_output);
}

bool TSelReceiptReportEntries::ClaimList(int printMode, int jigyosyaCD, int jigyosyoCD, int listKind,
                                         const QString& jigyosyaName, const QString& jigyosyoName,
                                         const QString& claimYM)
{
    return claimdocuments::pPrintRKR00370(m_database, printMode, jigyosyaCD, jigyosyoCD, listKind, jigyosyaName,
                                          jigyosyoName, claimYM, m_output);
}

// Prints the form of one recipient, or of all when the request says so. The recipient is copied
// into the shared m_hoken before the call, so a request without one also overwrites what the
// previous call left there.
bool TSelReceiptReportEntries::Yosiki(const statementforms::YosikiPrintRequest& request)
{
    // The units read the recipient of the claim in hand from the insurance record.
    m_hoken.RiyosyaID = request.riyosyaID;
    m_hoken.HiHokensyaNo = request.hhknsBng;
    m_hoken.SichosonCD = request.sichosonCD;
    const statementforms::DispatchResult result =
        statementforms::pPrintYosiki(request, {m_database, m_hoken, m_master, m_output});
    // Having no form for the request counts as success, so that it is not taken for a document
    // that failed.
    return result == statementforms::DispatchResult::Printed || result == statementforms::DispatchResult::NoForm;
}

} // namespace claimissue

using claimissue::TSelReceipt;

namespace {

const QString kCaption = QStringLiteral("帳票様式一括印刷");
const QString kAll = QStringLiteral("(すべて)");
constexpr int RoleRow = Qt::UserRole + 1;  // the row's index in the dialog's rows

using zxcontrols::button;

bool isWholeMonth(int kind)
{
    // A range test, so it holds only while the kinds from kindSummary to kindListByType stay
    // consecutive with no other kind between them. These kinds belong to the claim month and have
    // 0 as their service month.
    return kind >= claimissue::kindSummary && kind <= claimissue::kindListByType;
}

// The recipients of the rows of an open query (ID, surname, given name, insured number,
// municipality), each key once.
void readRecipients(db::Query& query, std::vector<TRiyosyaItiran>& list)
{
    // Appends to the list without clearing it and keeps the order of the query. A recipient with
    // two insured numbers or two municipalities stays as two entries, because each has statements
    // of its own.
    for (; !query.eof(); query.next()) {
        TRiyosyaItiran entry;
        entry.RiyosyaID = query.field(0).asText();
        QString surname = query.field(1).asText();
        // The surname may be padded with half-width or full-width spaces; both are cut so that
        // exactly one space separates the two names.
        while (surname.endsWith(u' ') || surname.endsWith(u'　'))
            surname.chop(1);
        entry.Name = surname + QLatin1Char(' ') + query.field(2).asText();
        entry.HihokenNo = query.field(3).asText();
        entry.SichosonCD = static_cast<int>(query.field(4).asInteger());
        // The queries are distinct over the insurer number as well, which is not part of this key,
        // so rows that differ in that column alone are folded into one here.
        const bool known = std::any_of(list.begin(), list.end(), [&](const TRiyosyaItiran& other) {
            return other.RiyosyaID == entry.RiyosyaID && other.HihokenNo == entry.HihokenNo
                   && other.SichosonCD == entry.SichosonCD;
        });
        if (!known)
            list.push_back(std::move(entry));
    }
    query.close();
}

// The claim of the recipient's statement is not withdrawn (請求状況 2) and is confirmed.
const QString kConfirmedClaim = QStringLiteral(
    " and exists (select 1 from RECEIPT.利用者請求情報 C where C.請求年月 = U.請求年月"
    " and C.サービス提供年月 = U.サービス提供年月 and C.ＩＤ番号 = U.ＩＤ番号 and C.事業所ＣＤ = U.事業所ＣＤ"
    " and C.市町村ＣＤ = U.市町村ＣＤ and C.被保険者番号 = U.被保険者番号 and C.様式ＣＤ = U.様式ＣＤ"
    " and nvl(C.請求状況, '0') <> '2' and C.確定日付 > :ZeroDate)");

} // namespace

// One list block: its query, the table its failure names, and how a row becomes documents.
struct TfrmSelReceipt::Block {
    // Must contain the parameter SeikyuYM, which runBlock sets unconditionally; ZeroDate is
    // optional.
    QString Sql;
    // Used for the error message only; the query does not read it.
    QString Table;
    // The documents of a row of the open query (service month, office and more as the block
    // selects them).
    std::function<std::vector<TSelReceipt>(const db::Query&)> Rows;
};

TfrmSelReceipt::TfrmSelReceipt(const Services& services, QWidget* parent)
    : ui::Form(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmSelReceipt"));
    setCaption(kCaption);

    auto* monthLabel = new TZXLabel(this);
    monthLabel->setText(QStringLiteral("請求年月："));
    lblSeikyuNen = new TZXLabel(this);
    lblSeikyuNen->setObjectName(QStringLiteral("lblSeikyuNen"));
    auto* officeLabel = new TZXLabel(this);
    officeLabel->setText(QStringLiteral("事業所名："));
    cboJigyosyo = new TZXComboBox(this);
    cboJigyosyo->setObjectName(QStringLiteral("cboJigyosyo"));
    cboJigyosyo->setMinimumWidth(260);
    auto* groupLabel = new TZXLabel(this);
    groupLabel->setText(QStringLiteral("様式の種類"));
    cboIsSeikyuItiranDisp = new TZXComboBox(this);
    cboIsSeikyuItiranDisp->setObjectName(QStringLiteral("cboIsSeikyuItiranDisp"));
    cboIsSeikyuItiranDisp->setMinimumWidth(260);

    lstReceipt = new TZXTreeView(this);
    lstReceipt->setObjectName(QStringLiteral("lstReceipt"));
    lstReceipt->setRootIsDecorated(false);
    lstReceipt->setSelectionMode(QAbstractItemView::SingleSelection);
    lstReceipt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstReceipt->setHeaderLabels({QStringLiteral("事業所名"), QStringLiteral("提供年月"), QStringLiteral("様式名"),
                                 QStringLiteral("事業所番号"), QStringLiteral("住所"), QStringLiteral("事業所ＣＤ")});
    lstReceipt->setColumnWidth(colJigyosyoName, 260);
    lstReceipt->setColumnWidth(colTeikyoYM, 80);
    lstReceipt->setColumnWidth(colYosikiName, 380);
    // The hidden columns still carry data: PrintSelReceipt takes the office's number, address and
    // code back from the row's texts.
    for (int column : {colJigyosyoNo, colAddress, colJigyosyoCD})
        lstReceipt->setColumnHidden(column, true);

    bibAllSel = button(this, "bibAllSel", QStringLiteral("全て選択"));
    bibAllCan = button(this, "bibAllCan", QStringLiteral("全て解除"));
    bibPrint = button(this, "bibPrint", QStringLiteral("印刷"));
    bibPreView = button(this, "bibPreView", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    bibBack = button(this, "bibBack", QStringLiteral("閉じる"));
    // The system has no help file: the help button is there, not shown, as on every screen.
    spbHelp = button(this, "spbHelp", QStringLiteral("？"));
    spbHelp->setToolTip(QStringLiteral("使い方"));
    spbHelp->hide();

    // A change of either filter rebuilds the whole list, so check marks set before it are lost.
    connect(cboJigyosyo, &QComboBox::currentIndexChanged, this, [this] { LoadSelReceiptList(); });
    connect(cboIsSeikyuItiranDisp, &QComboBox::currentIndexChanged, this, [this] { LoadSelReceiptList(); });
    connect(bibAllSel, &QPushButton::clicked, this, &TfrmSelReceipt::bibAllSelClick);
    connect(bibAllCan, &QPushButton::clicked, this, &TfrmSelReceipt::bibAllCanClick);
    connect(bibPrint, &QPushButton::clicked, this, [this] { RunChecked(true); });
    connect(bibPreView, &QPushButton::clicked, this, [this] { RunChecked(false); });
    connect(bibBack, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(monthLabel);
    heading->addWidget(lblSeikyuNen);
    heading->addStretch(1);
    heading->addWidget(spbHelp);
    layout->addLayout(heading);
    auto* filters = new QHBoxLayout;
    filters->addWidget(officeLabel);
    filters->addWidget(cboJigyosyo);
    filters->addSpacing(16);
    filters->addWidget(groupLabel);
    filters->addWidget(cboIsSeikyuItiranDisp);
    filters->addStretch(1);
    layout->addLayout(filters);
    layout->addWidget(lstReceipt, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(bibAllSel);
    commands->addWidget(bibAllCan);
    commands->addStretch(1);
    commands->addWidget(bibPreView);
    commands->addWidget(bibPrint);
    commands->addWidget(bibBack);
    layout->addLayout(commands);
    resize(820, 540);
}

TfrmSelReceipt::~TfrmSelReceipt()
{
    // The items point at the rows by index only; clear them before the rows go.
    lstReceipt->clear();
}

// To be called before the dialog is shown, since doShow fills the office box from these names. The
// two lists run in parallel: the position chosen among the names is used as the index into the
// codes.
void TfrmSelReceipt::SetClaim(int seikyuYM, const QString& seikyuNenText, int reserved, const QStringList& names,
                              const QStringList& codes)
{
    m_seikyuYM = seikyuYM;
    m_reserved = reserved;
    m_names = names;
    m_codes = codes;
    lblSeikyuNen->setText(seikyuNenText);
}

void TfrmSelReceipt::doShow()
{
    {
        // Without the blockers, clearing and filling the boxes would start a reload at each change
        // of the current index. They end with the inner block, and the list is then loaded once.
        const QSignalBlocker groupsQuiet(cboIsSeikyuItiranDisp);
        const QSignalBlocker officesQuiet(cboJigyosyo);
        cboIsSeikyuItiranDisp->clear();
        for (const claimissue::TReceiptGroup& group : claimissue::receiptGroups())
            cboIsSeikyuItiranDisp->addItem(group.Text, group.Code);
        cboIsSeikyuItiranDisp->setCurrentIndex(0);
        cboJigyosyo->clear();
        cboJigyosyo->addItems(m_names);
        // Index -1 for an empty list makes LoadSelReceiptList return before it reads a code.
        cboJigyosyo->setCurrentIndex(m_names.isEmpty() ? -1 : 0);
    }
    LoadSelReceiptList();
}

// Finds the receipt behind an item by the index stored in it, not by its place in the tree, so it
// still holds after the user has sorted. The pointer belongs to m_rows and ends with the next
// reload. Null comes back for a missing item or an index out of range.
const TSelReceipt* TfrmSelReceipt::ReceiptOf(const QTreeWidgetItem* row) const
{
    if (row == nullptr)
        return nullptr;
    bool ok = false;
    const int index = row->data(0, RoleRow).toInt(&ok);
    return ok && index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[index].get() : nullptr;
}

// Reads an office's name, number and address; both address parts are joined without a space. When
// the office does not exist the answer is false and the three texts are left as they were. The
// query is closed before and after, so one object can serve many calls.
bool TfrmSelReceipt::fGetSelJigyosyoInfo(db::Query& query, int jigyosyoCD, QString& name, QString& number,
                                         QString& address)
{
    query.close();
    query.setSql(QStringLiteral(
        "select 事業所名, 事業所番号, 住所１, 住所２ from BASIC.事業所マスタ where 事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    const bool found = !query.eof();
    if (found) {
        name = query.field(0).asText().trimmed();
        number = query.field(1).asText().trimmed();
        address = query.field(2).asText().trimmed() + query.field(3).asText().trimmed();
    }
    query.close();
    return found;
}

// Finds the 事業者 an office belongs to. Without a match the outputs keep what the caller put in,
// which is 0 and an empty name in PrintSelReceipt.
bool TfrmSelReceipt::fGetSelJigyosyaInfo(db::Query& query, int jigyosyoCD, int& jigyosyaCD, QString& jigyosyaName)
{
    query.close();
    query.setSql(QStringLiteral(
        "select B.事業者ＣＤ, B.事業者名 from BASIC.事業所マスタ A, BASIC.事業者マスタ B"
        " where A.事業所ＣＤ = :JigyosyoCD and A.事業者ＣＤ = B.事業者ＣＤ"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    const bool found = !query.eof();
    if (found) {
        jigyosyaCD = static_cast<int>(query.field(0).asInteger());
        jigyosyaName = query.field(1).asText().trimmed();
    }
    query.close();
    return found;
}

// Collects the recipients who have a statement of the given form, office and service month in the
// claim month. The alias U has to stay as it is, because the appended kConfirmedClaim condition
// refers to it.
void TfrmSelReceipt::fGetSelMeisaiRiyosya(db::Query& query, std::vector<TRiyosyaItiran>& list, int seikyuYM,
                                          int yosikiCD, int jigyosyoCD, int serviceYM)
{
    // Form 73 keeps its statements in the care-plan fee table.
    const QString source = yosikiCD == 73 ? QStringLiteral("RECEIPT.居宅SVC計画費情報") : QStringLiteral("RECEIPT.基本情報");
    query.close();
    query.setSql(QStringLiteral(
                     "select distinct M.ＩＤ番号, M.氏名姓, M.氏名名, U.被保険者番号, U.市町村ＣＤ, U.保険者番号"
                     " from %1 K, RECEIPT.利用者情報 U, BASIC.要介護者マスタ M"
                     " where K.請求年月 = :SeikyuYM and K.サービス提供年月 = :ServiceYM and K.事業所ＣＤ = :JigyosyoCD"
                     " and K.様式ＣＤ = :YosikiCD"
                     " and U.請求年月 = K.請求年月 and U.サービス提供年月 = K.サービス提供年月 and U.ＩＤ番号 = K.ＩＤ番号"
                     " and U.事業所ＣＤ = K.事業所ＣＤ and U.市町村ＣＤ = K.市町村ＣＤ and U.被保険者番号 = K.被保険者番号"
                     " and U.様式ＣＤ = K.様式ＣＤ and M.ＩＤ番号 = K.ＩＤ番号")
                     .arg(source)
                 + kConfirmedClaim + QStringLiteral(" order by U.保険者番号, U.被保険者番号"));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
    query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(yosikiCD);
    // Date zero is the lower bound of the confirmation date: a claim with no date, or with the
    // zero date, does not count as confirmed.
    query.parameter(QStringLiteral("ZeroDate")).setDateTime(0);
    query.open();
    readRecipients(query, list);
}

// Does the same for benefit management slips. The slip table names the claim month, service month
// and office by columns of its own, so the join to the recipient table pairs them up explicitly.
void TfrmSelReceipt::fGetSelKyufuRiyosya(db::Query& query, std::vector<TRiyosyaItiran>& list, int seikyuYM,
                                         int slipKind, int jigyosyoCD, int serviceYM)
{
    query.close();
    query.setSql(QStringLiteral(
                     "select distinct M.ＩＤ番号, M.氏名姓, M.氏名名, U.被保険者番号, U.市町村ＣＤ, U.保険者番号"
                     " from RECEIPT.給付管理票情報 K, RECEIPT.利用者情報 U, BASIC.要介護者マスタ M"
                     " where K.居宅介護支援事業所CD = :JigyosyoCD and K.提出年月 = :SeikyuYM"
                     " and K.対象年月 = :ServiceYM and K.種別区分コード = :SlipKind"
                     " and U.請求年月 = K.提出年月 and U.サービス提供年月 = K.対象年月 and U.ＩＤ番号 = K.ＩＤ番号"
                     " and U.事業所ＣＤ = K.居宅介護支援事業所CD and U.市町村ＣＤ = K.市町村ＣＤ"
                     " and U.被保険者番号 = K.被保険者番号 and U.様式ＣＤ = :YosikiCD and M.ＩＤ番号 = K.ＩＤ番号")
                 + kConfirmedClaim + QStringLiteral(" order by U.保険者番号, U.被保険者番号"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
    query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
    query.parameter(QStringLiteral("SlipKind")).setInteger(slipKind);
    // Turns the slip kind back into the form number, the reverse of what printPerRecipient does:
    // form 11 is passed as slip kind 2, and 9 + 2 gives 11 again.
    query.parameter(QStringLiteral("YosikiCD")).setInteger(9 + slipKind);
    query.parameter(QStringLiteral("ZeroDate")).setDateTime(0);
    query.open();
    readRecipients(query, list);
}

// The month passed on decides which name applies. The summary is looked up for the month before
// the claim month, the lists for the claim month itself, and the rest for the receipt's own
// service month.
QString TfrmSelReceipt::displayName(const TSelReceipt& receipt, db::Query& query) const
{
    if (receipt.Kind == claimissue::kindSummary)
        return m_services.Master.GetYousikiName(receipt.Kind, claimissue::monthBefore(m_seikyuYM));
    if (isWholeMonth(receipt.Kind))
        return m_services.Master.GetYousikiName(receipt.Kind, m_seikyuYM);
    QString name = m_services.Master.GetYousikiName(receipt.Kind, receipt.ServiceYM);
    // An office can have several of these invoices in one month, so the service type's code and
    // name are added to tell the rows apart.
    if (receipt.Kind == claimissue::kindTypeInvoice || receipt.Kind == claimissue::kindSogoTypeInvoice)
        name += QStringLiteral("（") + receipt.SyuruiCD + QLatin1Char(':') + LoadSigenNameBySyurui(query, receipt.SyuruiCD)
                + QStringLiteral("）");
    return name;
}

// Adds one item and takes over its receipt. The item is created with the tree as its parent, which
// both appends it and makes the tree its owner.
void TfrmSelReceipt::addRow(std::unique_ptr<TSelReceipt> receipt, const QString& name, const QString& number,
                            const QString& address)
{
    db::Query names(m_services.Database);
    auto* item = new QTreeWidgetItem(lstReceipt);
    item->setText(colJigyosyoName, name);
    item->setText(colTeikyoYM, isWholeMonth(receipt->Kind) ? QString() : claimtargets::serviceMonthText(receipt->ServiceYM));
    item->setText(colYosikiName, displayName(*receipt, names));
    item->setText(colJigyosyoNo, number);
    item->setText(colAddress, address);
    item->setText(colJigyosyoCD, QString::number(receipt->JigyosyoCD));
    item->setCheckState(0, Qt::Unchecked);
    // The size before the push is the index the receipt is about to get, so this line has to stay
    // ahead of push_back.
    item->setData(0, RoleRow, static_cast<int>(m_rows.size()));
    m_rows.push_back(std::move(receipt));
}

// Runs one block and adds its rows. A database error leaves through the exception with the queries
// possibly still open; the caller closes them. A chosen value of -1 means every office.
void TfrmSelReceipt::runBlock(db::Query& query, db::Query& office, const Block& block, int chosen)
{
    const TFuncParam* context = gFuncParam;
    query.close();
    query.setSql(block.Sql);
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(m_seikyuYM);
    // Not all blocks ask for a confirmation date, so the parameter is set only where the statement
    // has it.
    if (query.parameterNames().contains(QStringLiteral("ZeroDate"), Qt::CaseInsensitive))
        query.parameter(QStringLiteral("ZeroDate")).setDateTime(0);
    query.open();
    // The rows are read before the office reads, which use a query of their own.
    std::vector<TSelReceipt> found;
    // One database row can give several documents, or none: the claim lists make three of each
    // office, and the annex drops months it does not cover.
    for (; !query.eof(); query.next()) {
        for (TSelReceipt& receipt : block.Rows(query))
            found.push_back(std::move(receipt));
    }
    query.close();
    for (TSelReceipt& receipt : found) {
        if (chosen != -1 && receipt.JigyosyoCD != chosen)
            continue;
        QString name, number, address;
        // An office missing from the master has no name or number to show, so its documents are
        // left out.
        if (!fGetSelJigyosyoInfo(office, receipt.JigyosyoCD, name, number, address))
            continue;
        // Without a global context no filter by user applies; with one, offices not listed for the
        // user are left out.
        if (context != nullptr && !ZXOfficeListedForUser(*context, QString::number(receipt.JigyosyoCD)))
            continue;
        addRow(std::make_unique<TSelReceipt>(std::move(receipt)), name, number, address);
    }
}

// Rebuilds the list for the chosen office and document group. Items and receipts are thrown away
// together and filled again in the order of the blocks.
void TfrmSelReceipt::LoadSelReceiptList()
{
    lstReceipt->setUpdatesEnabled(false);
    const int selected = cboJigyosyo->currentIndex();
    // With no usable choice the list stays as it is; repainting has to be switched on again before
    // leaving.
    if (selected < 0 || selected >= m_codes.size()) {
        lstReceipt->setUpdatesEnabled(true);
        return;
    }
    bool numeric = false;
    // A code that is not a number stands for all offices. toInt gives 0 in that case, which could
    // be read as an office code, so it is replaced by -1.
    int chosen = m_codes.at(selected).toInt(&numeric);
    if (!numeric)
        chosen = -1;
    lstReceipt->setSelectionMode(QAbstractItemView::SingleSelection);
    // The items go before the receipts, so no item is left with an index into an emptied list.
    lstReceipt->clear();
    m_rows.clear();
    // Sorting is off while filling; otherwise each new item would be moved to its sorted place and
    // the order of the blocks would be lost.
    lstReceipt->setSortingEnabled(false);

    // Fits queries that select the service month first and the office second. The receipt takes
    // them the other way round, hence field 1 before field 0.
    auto monthOffice = [](int kind) {
        return [kind](const db::Query& row) {
            return std::vector<TSelReceipt>{
                {static_cast<int>(row.field(1).asInteger()), static_cast<int>(row.field(0).asInteger()), kind, {}}};
        };
    };
    // The system code goes into the statement as text, so it must stay a literal from this
    // function and not come from input.
    auto invoices = [&](int kind, const char* system) {
        return Block{QStringLiteral("select distinct サービス提供年月, 事業所ＣＤ from RECEIPT.介護給付費請求書情報"
                                    " where 請求年月 = :SeikyuYM and 制度区分 = '%1'"
                                    " order by 事業所ＣＤ, サービス提供年月 desc")
                         .arg(QLatin1String(system)),
                     QStringLiteral("介護給付費請求書情報"), monthOffice(kind)};
    };
    auto typeInvoices = [&](int kind, const char* system) {
        return Block{QStringLiteral("select distinct サービス提供年月, 事業所ＣＤ, サービス種類コード"
                                    " from RECEIPT.介護給付費請求書サ種 where 請求年月 = :SeikyuYM and 制度区分 = '%1'"
                                    " order by 事業所ＣＤ, サービス提供年月 desc, サービス種類コード")
                         .arg(QLatin1String(system)),
                     QStringLiteral("介護給付費請求書サ種"), [kind](const db::Query& row) {
                         return std::vector<TSelReceipt>{{static_cast<int>(row.field(1).asInteger()),
                                                          static_cast<int>(row.field(0).asInteger()), kind,
                                                          row.field(2).asText().trimmed()}};
                     }};
    };
    const Block annex{QStringLiteral("select distinct サービス提供年月, 事業所ＣＤ from RECEIPT.介護給付費請求書別紙"
                                     " where 請求年月 = :SeikyuYM order by 事業所ＣＤ, サービス提供年月 desc"),
                      QStringLiteral("介護給付費請求書別紙"), [](const db::Query& row) {
                          // The check is made here and not in the statement, and an empty result
                          // means that the month gives no row.
                          const int serviceYM = static_cast<int>(row.field(0).asInteger());
                          // The annex belongs to the first service months only.
                          if (fChkSinTeikyo(serviceYM))
                              return std::vector<TSelReceipt>{};
                          return std::vector<TSelReceipt>{
                              {static_cast<int>(row.field(1).asInteger()), serviceYM, claimissue::kindAnnex, {}}};
                      }};
    // Lists the forms that have at least one confirmed claim that is not withdrawn. The form must
    // be valid in the service month, with a missing end month read as 999999. The form numbers are
    // padded to three digits because they sort as text: "002" comes before "010", while "2" would
    // come after "10".
    const Block claims{QStringLiteral(
                           "select distinct A.サービス提供年月, A.事業所ＣＤ, A.様式ＣＤ, lpad(B.様式親番, 3, '0') 親番,"
                           " lpad(B.様式枝番, 3, '0') 枝番"
                           " from RECEIPT.利用者請求情報 A, BASIC.Mレセプト様式 B"
                           " where A.請求年月 = :SeikyuYM and nvl(A.請求状況, '0') <> '2' and A.確定日付 > :ZeroDate"
                           " and B.様式ＣＤ = A.様式ＣＤ and B.適用開始月 <= A.サービス提供年月"
                           " and nvl(B.適用終了月, 999999) >= A.サービス提供年月"
                           " order by A.事業所ＣＤ, A.サービス提供年月 desc, 親番, 枝番"),
                       QStringLiteral("利用者請求情報"), [](const db::Query& row) {
                           return std::vector<TSelReceipt>{{static_cast<int>(row.field(1).asInteger()),
                                                            static_cast<int>(row.field(0).asInteger()),
                                                            static_cast<int>(row.field(2).asInteger()),
                                                            {}}};
                       }};
    // The summary covers the whole claim month, so the service month is 0 and addRow leaves the
    // month column empty.
    const Block summary{QStringLiteral("select distinct 居宅介護支援事業所CD from RECEIPT.給付管理票総括票"
                                       " where 提出年月 = :SeikyuYM order by 居宅介護支援事業所CD"),
                        QStringLiteral("給付管理票総括票"), [](const db::Query& row) {
                            return std::vector<TSelReceipt>{
                                {static_cast<int>(row.field(0).asInteger()), 0, claimissue::kindSummary, {}}};
                        }};
    const Block lists{QStringLiteral("select distinct 事業所ＣＤ from RECEIPT.介護給付費請求書情報"
                                     " where 請求年月 = :SeikyuYM order by 事業所ＣＤ"),
                      QStringLiteral("介護給付費請求書情報"), [](const db::Query& row) {
                          // Any invoice in the claim month, whatever its system, is enough for the
                          // office to get all three lists.
                          const int office = static_cast<int>(row.field(0).asInteger());
                          return std::vector<TSelReceipt>{{office, 0, claimissue::kindListByInsurer, {}},
                                                          {office, 0, claimissue::kindListByMonth, {}},
                                                          {office, 0, claimissue::kindListByType, {}}};
                      }};

    // The order of the blocks is the order of the rows, and RunChecked prints from top to bottom,
    // so it is also the order on paper until the user sorts the list.
    std::vector<Block> blocks;
    const QString group = cboIsSeikyuItiranDisp->currentData().toString();
    const bool all = group == QLatin1String("3");
    if (all || group == QLatin1String("1")) {
        blocks.push_back(invoices(claimissue::kindInvoice, "1"));
        blocks.push_back(invoices(claimissue::kindSogoInvoice, "2"));
        blocks.push_back(annex);
        blocks.push_back(claims);
        blocks.push_back(summary);
    }
    if (all || group == QLatin1String("4")) {
        blocks.push_back(typeInvoices(claimissue::kindTypeInvoice, "1"));
        blocks.push_back(typeInvoices(claimissue::kindSogoTypeInvoice, "2"));
    }
    if (all || group == QLatin1String("2"))
        blocks.push_back(lists);

    db::Query query(m_services.Database);
    db::Query office(m_services.Database);
    // The first error ends the loading after one message. Rows of the earlier blocks stay in the
    // list and can be printed.
    for (const Block& block : blocks) {
        try {
            runBlock(query, office, block, chosen);
        } catch (const db::EngineError& error) {
            // The exception may have come while either query was open, since runBlock closes them
            // only on its normal way out.
            query.close();
            office.close();
            claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, block.Table);
            break;
        }
    }
    // Switched on again only when all rows are in. Column -1 names no column, so the header shows
    // no sort indicator.
    lstReceipt->setSortingEnabled(true);
    lstReceipt->sortByColumn(-1, Qt::AscendingOrder);
    lstReceipt->setUpdatesEnabled(true);
}

void TfrmSelReceipt::bibAllSelClick()
{
    // The check mark lives in column 0, the same column RunChecked reads.
    for (int row = 0; row < lstReceipt->topLevelItemCount(); ++row)
        lstReceipt->topLevelItem(row)->setCheckState(0, Qt::Checked);
    lstReceipt->viewport()->update();
}

void TfrmSelReceipt::bibAllCanClick()
{
    for (int row = 0; row < lstReceipt->topLevelItemCount(); ++row)
        lstReceipt->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    lstReceipt->viewport()->update();
}

// RunChecked processes events between documents. If a filter could be changed meanwhile, the
// reload would delete the items and receipts the run is still using; the print buttons would start
// a second run inside the first.
void TfrmSelReceipt::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cboJigyosyo, cboIsSeikyuItiranDisp, lstReceipt, bibAllSel,
                                                            bibAllCan, bibPrint, bibPreView, bibBack, spbHelp})
        control->setEnabled(enabled);
}

// Asks whether to go on when a checked office has unconfirmed claims. The first such office
// settles it: the question is put once, and its answer holds for the whole run, with no further
// office read.
bool TfrmSelReceipt::unconfirmedAccepted(const std::vector<QTreeWidgetItem*>& checked)
{
    db::Query query(m_services.Database);
    int previous = 0;
    bool first = true;
    for (QTreeWidgetItem* row : checked) {
        const int office = row->text(colJigyosyoCD).toInt();
        // Skips repeats that follow each other. For offices 3, 3, 5 two reads are made; an office
        // that comes up again in a later block is simply read again. The flag is needed because
        // previous starts at 0, which may be a real code.
        if (!first && office == previous)
            continue;
        first = false;
        previous = office;
        const std::optional<bool> unconfirmed = claimfile::fExistMikakutei(query, m_seikyuYM, office);
        if (!unconfirmed)
            return false;  // the failed read has been told
        if (*unconfirmed)
            return zxcommon::fMsgBox(QStringLiteral("M4501"), kCaption,
                                     QStringLiteral("選択された事業所には、未確定の請求データが含まれています。\r"
                                                    "処理を続けてもよろしいですか？"))
                   == zxcommon::AnswerYes;
    }
    return true;
}

// Runs the checked documents, printed as one job or previewed one after another. Only a print run
// asks for confirmation, checks for unconfirmed claims and shows the progress window.
void TfrmSelReceipt::RunChecked(bool print)
{
    setControlsEnabled(false);
    // Unlocked again on every path out of the run.
    const std::unique_ptr<TfrmSelReceipt, void (*)(TfrmSelReceipt*)> unlock(
        this, [](TfrmSelReceipt* form) { form->setControlsEnabled(true); });

    // Collected up front for the count and the check of unconfirmed claims; the run below walks
    // the tree itself.
    std::vector<QTreeWidgetItem*> checked;
    for (int row = 0; row < lstReceipt->topLevelItemCount(); ++row) {
        if (lstReceipt->topLevelItem(row)->checkState(0) == Qt::Checked)
            checked.push_back(lstReceipt->topLevelItem(row));
    }
    if (checked.empty()) {
        lstReceipt->setFocus();
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("帳票様式が選択されていません。"));
        return;
    }
    const int mode = print ? 1 : 0;
    claimissue::TIssueProgress& progress = m_services.Progress;
    if (print) {
        if (zxcommon::fMsgBox(QStringLiteral("M4501"), QStringLiteral("印刷"), QStringLiteral("印刷してよろしいですか？"))
            != zxcommon::AnswerYes)
            return;
        if (!unconfirmedAccepted(checked))
            return;
        // The window keeps the caption it has.
        progress.Show(QString());
    }
    m_counter = 0;
    m_checked = static_cast<int>(checked.size());
    // The starting point for this run. Failures of earlier runs are still in the counter, so only
    // a difference from this value means that the printer failed now.
    m_printerFailures = m_services.Entries.PrinterFailures();
    const QString blank = QStringLiteral(" ");
    if (print)
        progress.SetProgress(0, m_checked, 0, 0, blank, blank);
    // Printed, the run's documents are one job, sent when the run ends; a run without a
    // printer asks for one once.
    const report::PrintCommand command;
    // Only a print run hands an output to the batch; for a preview it is null.
    statementforms::StatementBatch job(print ? m_services.Entries.Output() : nullptr);
    for (int index = 0; index < lstReceipt->topLevelItemCount(); ++index) {
        // Lets the progress window repaint and its cancel button be noticed between rows. The item
        // is fetched after this call, not before it.
        QCoreApplication::processEvents();
        QTreeWidgetItem* row = lstReceipt->topLevelItem(index);
        if (row == nullptr || row->checkState(0) != Qt::Checked)
            continue;
        if (print) {
            // Counts checked rows only, so it ends at m_checked: with 3 of 10 rows checked the
            // progress runs from 1 to 3.
            ++m_counter;
            const QString month = row->text(colTeikyoYM);
            const QString what = row->text(colJigyosyoName) + QStringLiteral("の") + row->text(colYosikiName)
                                 + (month.isEmpty() ? QString() : QStringLiteral("【") + month + QStringLiteral("】"))
                                 + QStringLiteral("を印刷しています。");
            progress.SetProgress(m_counter, m_checked, 0, 0, what, blank);
        }
        // A printer that cannot print fails every document after it too: the run ends at the first,
        // which the output has told of.
        const bool printed = PrintSelReceipt(mode, row) && m_services.Entries.PrinterFailures() == m_printerFailures;
        if (!printed) {
            if (print) {
                // The batch is ended and the window hidden before the message, so neither is still
                // open while the user reads it. A cancelled preview leaves without a message.
                job.end();
                progress.Hide();
                zxcommon::fMsgBox(QStringLiteral("M1012"), kCaption, QStringLiteral("印刷処理は中断されました。"));
            }
            return;
        }
    }
    if (print) {
        // Documents that all went well can still fail when the job is sent, so the closing message
        // depends on this answer.
        const bool sent = job.end();
        progress.Hide();
        zxcommon::fMsgBox(QStringLiteral("M1012"), kCaption,
                          sent ? QStringLiteral("印刷処理は正常に終了しました。") : QStringLiteral("印刷処理は中断されました。"));
    }
}

// Prints or previews a form recipient by recipient. False means that the run should stop, but
// PrintSelReceipt passes it on for a preview only; in a print run, a failing printer reaches
// RunChecked through the failure counter.
bool TfrmSelReceipt::printPerRecipient(int mode, const TSelReceipt& receipt, const QString& monthText,
                                       const QString& officeNumber, const QString& address)
{
    claimissue::TIssueProgress& progress = m_services.Progress;
    // Forms 10 to 12 are the benefit management slips. They have their own recipient query, which
    // takes the kinds 1 to 3: form 12 is passed as 12 - 9 = 3.
    const bool slip = receipt.Kind >= 10 && receipt.Kind <= 12;
    std::vector<TRiyosyaItiran> recipients;
    try {
        db::Query query(m_services.Database);
        if (slip)
            fGetSelKyufuRiyosya(query, recipients, m_seikyuYM, receipt.Kind - 9, receipt.JigyosyoCD, receipt.ServiceYM);
        else
            fGetSelMeisaiRiyosya(query, recipients, m_seikyuYM, receipt.Kind, receipt.JigyosyoCD, receipt.ServiceYM);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error,
                                       slip ? QStringLiteral("給付管理票情報") : QStringLiteral("利用者情報"));
        return false;
    }
    const QString slipName = receipt.Kind == 10   ? QStringLiteral("訪問通所サービス給付管理票")
                             : receipt.Kind == 11 ? QStringLiteral("短期入所サービス給付管理票")
                                                  : QStringLiteral("給付管理票");
    // This level reports on the recipients within one document; the overall pair is passed as -1
    // here, since RunChecked sets it from m_counter and m_checked.
    if (mode == 1)
        progress.SetProgress(-1, -1, 0, static_cast<int>(recipients.size()), QString(), QString());
    int number = 0;
    for (const TRiyosyaItiran& recipient : recipients) {
        QCoreApplication::processEvents();
        ++number;
        const QString name = recipient.Name.trimmed();
        // A preview asks before each recipient: cancel ends the whole run, while no goes on to the
        // next recipient. Printing does not ask, as the run was confirmed at its start.
        if (mode == 0) {
            const QString question = slip ? name + QStringLiteral("様の") + monthText + QStringLiteral("の\r\n") + slipName
                                          : name + QStringLiteral("様の") + monthText + QStringLiteral("の請求明細書");
            const int answer = zxcommon::fMsgBox(QStringLiteral("M4502"), caption(), question);
            if (answer == zxcommon::AnswerCancel)
                return false;
            if (answer != zxcommon::AnswerYes)
                continue;
        } else {
            progress.SetProgress(-1, -1, number, -1, QString(), name + QStringLiteral("様の帳票を印刷しています。"));
        }
        statementforms::YosikiPrintRequest request;
        // Set for the statement forms other than 73, even though the recipient is always filled in
        // below; slips and form 73 are asked for one recipient at a time.
        request.allRiyosya = !slip && receipt.Kind != 73;
        request.yosikiCD = receipt.Kind;
        request.riyosyaID = recipient.RiyosyaID;
        request.jigyosyoCD = receipt.JigyosyoCD;
        request.seikyuYM = m_seikyuYM;
        request.serviceYM = receipt.ServiceYM;
        request.reserved = -1;
        request.hhknsBng = recipient.HihokenNo;
        request.sichosonCD = recipient.SichosonCD;
        request.printMode = mode;
        request.previewCopies = 1;
        if (slip) {
            request.allRiyosya = false;
            // On a slip the office of the row is the care-plan office, so its number and address
            // go along with the request.
            request.kyotakuJigyoNo = officeNumber;
            request.kyotakuJigyoAddr = address;
        }
        // A recipient whose document printed nothing has been told where it had to; the next follows,
        // unless the printer itself failed.
        // Previewed, each document is looked at before the next is asked for.
        if (mode == 0)
            report::previewOneAtATime([&] { m_services.Entries.Yosiki(request); });
        else
            m_services.Entries.Yosiki(request);
        // Checked after each recipient, so that a broken printer is not tried again for everyone
        // left in the list.
        if (m_services.Entries.PrinterFailures() != m_printerFailures)
            return false;
    }
    return true;
}

// Produces the document of one row and tells whether the run may go on. The kind leads to one of
// three ways: a single document through output, one per recipient through printPerRecipient, or
// nothing at all. An item without a receipt counts as done.
bool TfrmSelReceipt::PrintSelReceipt(int mode, QTreeWidgetItem* row)
{
    const TSelReceipt* receipt = ReceiptOf(row);
    if (receipt == nullptr)
        return true;
    claimissue::TIssueProgress& progress = m_services.Progress;
    const int office = row->text(colJigyosyoCD).toInt();
    int jigyosyaCD = 0;
    QString jigyosyaName;
    // Only the claim lists use the result, but it is read for every row, so a failing read stops
    // any kind of document.
    try {
        db::Query query(m_services.Database);
        fGetSelJigyosyaInfo(query, office, jigyosyaCD, jigyosyaName);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("事業者マスタ"));
        return false;
    }
    const QString officeNumber = row->text(colJigyosyoNo);
    const QString address = row->text(colAddress);
    const QString officeName = row->text(colJigyosyoName);
    // Integer arithmetic splits the month: 202404 gives 2024 and 4, shown as 2024年4月. For the
    // whole-month kinds the value is 0, and their questions leave this text out.
    const QString monthText = QStringLiteral("%1年%2月").arg(receipt->ServiceYM / 100).arg(receipt->ServiceYM % 100);
    QString suffix;
    // Only the invoices by service type carry a type code; for the others the suffix stays empty
    // and no name is read.
    if (!receipt->SyuruiCD.isEmpty()) {
        db::Query names(m_services.Database);
        suffix = QStringLiteral("（") + receipt->SyuruiCD + QStringLiteral(": ")
                 + LoadSigenNameBySyurui(names, receipt->SyuruiCD) + QStringLiteral("）");
    }
    const int kind = receipt->Kind;
    const QString ofMonth = officeName + QStringLiteral("の") + monthText + QStringLiteral("の\r\n");

    // The documents printed once for the row: their question and their print.
    QString question;
    // Left empty, it means that the kind is not printed as a single document. The lambdas hold a
    // copy of the receipt pointer, which stays valid because the list cannot be reloaded from its
    // disabled controls during a run.
    std::function<bool()> output;
    switch (kind) {
    case claimissue::kindInvoice:
    case claimissue::kindTypeInvoice:
    case claimissue::kindSogoInvoice:
    case claimissue::kindSogoTypeInvoice: {
        const bool sogo = kind == claimissue::kindSogoInvoice || kind == claimissue::kindSogoTypeInvoice;
        question = ofMonth + (sogo ? QStringLiteral("介護予防・日常生活支援総合事業費請求書") : QStringLiteral("介護給付費請求書"))
                   + suffix;
        output = [=, this] {
            claimdocuments::InvoiceRequest request;
            request.jigyosyoCD = office;
            request.seikyuYM = m_seikyuYM;
            request.serviceYM = receipt->ServiceYM;
            request.serviceSyurui = receipt->SyuruiCD;
            request.copies = 1;
            request.printMode = mode;
            // The unit depends on the receipt's service month, not on the claim month, so late
            // claims are printed on the form of their own time.
            return m_services.Entries.Invoice(claimissue::invoiceUnitFor(kind, receipt->ServiceYM), request);
        };
        break;
    }
    case claimissue::kindAnnex:
        question = ofMonth + QStringLiteral("介護給付費請求書別紙");
        output = [=, this] { return m_services.Entries.Annex(office, m_seikyuYM, receipt->ServiceYM, mode, 1); };
        break;
    // These two forms are printed in one go for all recipients, so no recipient is set and the
    // municipality is -1. That is why they are kept out of the per-recipient way below.
    case 6:
    case 72:
        question = ofMonth + QStringLiteral("居宅介護支援介護給付費明細書");
        output = [=, this] {
            statementforms::YosikiPrintRequest request;
            request.allRiyosya = true;
            request.yosikiCD = kind;
            request.jigyosyoCD = office;
            request.seikyuYM = m_seikyuYM;
            request.serviceYM = receipt->ServiceYM;
            request.reserved = -1;
            request.sichosonCD = -1;
            request.printMode = mode;
            request.previewCopies = 1;
            return m_services.Entries.Yosiki(request);
        };
        break;
    case claimissue::kindSummary:
        question = officeName + QStringLiteral("の\r\n給付管理票総括票");
        output = [=, this] { return m_services.Entries.Summary(office, m_seikyuYM, mode, 1); };
        break;
    case claimissue::kindListByInsurer:
    case claimissue::kindListByMonth:
    case claimissue::kindListByType: {
        static const QString titles[] = {QStringLiteral("保険者別介護給付費請求一覧"),
                                         QStringLiteral("サービス提供年月別介護給付費請求一覧"),
                                         QStringLiteral("サービス種類別介護給付費請求一覧")};
        // Gives 1, 2 or 3 for the report and, less one, the index of the title. Both depend on the
        // three kinds being consecutive and in the order of the titles.
        const int listKind = kind - claimissue::kindListByInsurer + 1;
        question = officeName + QStringLiteral("の\r\n") + titles[listKind - 1];
        output = [=, this] {
            return m_services.Entries.ClaimList(mode, jigyosyaCD, office, listKind, jigyosyaName, officeName,
                                                QString::number(m_seikyuYM));
        };
        break;
    }
    default:
        break;
    }

    if (output) {
        if (mode == 0) {
            // Cancel ends the run, no skips this document and goes on, and yes shows it.
            const int answer = zxcommon::fMsgBox(QStringLiteral("M4502"), caption(), question);
            if (answer == zxcommon::AnswerCancel)
                return false;
            // Each document is looked at before the next is asked for.
            if (answer == zxcommon::AnswerYes)
                report::previewOneAtATime([&] { output(); });
        } else {
            progress.SetProgress(-1, -1, 1, 1, QString(), QStringLiteral("帳票を印刷しています。"));
            // The answer is not used: a document with nothing to print must not end the run, and a
            // printer failure shows in the counter RunChecked checks next.
            output();
        }
    } else if ((kind >= 1 && kind <= 99) && kind != 6 && kind != 72) {
        // Takes the remaining form numbers. In a preview its answer is final, as a cancel there
        // has to end the run; in a print run the cancel button decides below.
        const bool goOn = printPerRecipient(mode, *receipt, monthText, officeNumber, address);
        if (mode == 0)
            return goOn;
    }
    if (mode == 0)
        return true;
    // A document that printed nothing has said why where it had to and the run goes on; the
    // cancel button ends it once the row's document is done.
    return !progress.Cancelled();
}

// Shows the dialog modally and destroys it on return. The claim has to be set before showModal,
// because showing is what fills the boxes and loads the list. Nothing is reported back to the
// caller.
void pShowSelReceipt(const TfrmSelReceipt::Services& services, int seikyuYM, const QString& seikyuNenText,
                     int reserved, const QStringList& names, const QStringList& codes, QWidget* parent)
{
    const auto dialog = std::make_unique<TfrmSelReceipt>(services, parent);
    dialog->SetClaim(seikyuYM, seikyuNenText, reserved, names, codes);
    dialog->showModal();
}
