#pragma once

// "帳票様式一括印刷": every claim document of one claim month that can be printed for the offices
// of the claim issuance screen (invoices, the invoice annex, the slip summary, the claim lists,
// the care-plan support statements, the claim statements and the benefit-management slips),
// filtered by office and by a group of documents, checked and previewed or printed in one run.
// Each document goes to its report unit's print entry; the statements and slips through the
// print dispatcher.

#include "modules/claims/claimissue/IssueRun.h"
#include "modules/claims/documents/InvoicePrint.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/statementforms/StatementDispatch.h"

#include "platform/ui/Form.h"

#include <QStringList>

#include <memory>
#include <vector>

class QTreeWidgetItem;
class TMasterInfo;
class TZXButton;
class TZXComboBox;
class TZXLabel;
class TZXTreeView;

namespace db {
class Database;
class Query;
} // namespace db

namespace claimissue {

// The document kinds that are not form codes.
enum TReceiptKind {
    kindInvoice = 100,          // 介護給付費請求書, benefit system '1'
    kindAnnex = 101,            // 介護給付費請求書別紙, service months before 200201
    kindSummary = 102,          // 給付管理票総括票 of a care-plan support office
    kindListByInsurer = 103,    // 介護給付費請求一覧, by insurer
    kindListByMonth = 104,      // by service month
    kindListByType = 105,       // by service type
    kindSogoInvoice = 110,      // 介護予防・日常生活支援総合事業費請求書, benefit system '2'
    kindTypeInvoice = 1000,     // the invoice of one service type, '1'
    kindSogoTypeInvoice = 1010, // the same, '2'
};

// One listed document.
struct TSelReceipt {
    int JigyosyoCD = 0;  // the office; for the summary the care-plan support office
    int ServiceYM = 0;   // yyyymm; 0 for the documents of the whole claim month
    int Kind = 0;        // a TReceiptKind or the 様式ＣＤ of the claim documents
    QString SyuruiCD;    // the service type of the invoices of one type
};

// A group of documents of the group combo: its code and text.
struct TReceiptGroup {
    QString Code;
    QString Text;
};
// "1" 国保提出書類, "4" the invoices by service type, "2" the claim lists, "3" all, in this order.
const std::vector<TReceiptGroup>& receiptGroups();

// The invoice unit of a service month: RKR00300 to RKR00900 by the fee revisions, RKR01000
// for the community programme's invoices (kinds 110 and 1010).
QString invoiceUnitFor(int kind, int serviceYM);

// The print entries the batch hands its documents to. Each answers false when nothing was
// output (the entry has told why where it had to).
class TSelReceiptEntries {
public:
    virtual ~TSelReceiptEntries() = default;
    virtual bool Invoice(const QString& unit, const claimdocuments::InvoiceRequest& request) = 0;
    virtual bool Annex(int jigyosyoCD, int claimYM, int serviceYM, int printMode, int copies) = 0;
    virtual bool Summary(int jigyosyoCD, int claimYM, int printMode, int copies) = 0;
    virtual bool ClaimList(int printMode, int jigyosyaCD, int jigyosyoCD, int listKind, const QString& jigyosyaName,
                           const QString& jigyosyoName, const QString& claimYM) = 0;
    // A statement or slip through the print dispatcher; a form code without a form in the
    // month prints nothing and is no failure.
    virtual bool Yosiki(const statementforms::YosikiPrintRequest& request) = 0;
    // How many documents were sent to a printer that could not print them; a run that sees the
    // count grow stops and says so (a document with nothing to print is no such failure).
    virtual int PrinterFailures() const { return 0; }
    // The output the entries print to, on which a print run opens one job for all its
    // documents (statementforms::StatementBatch); none: each document is a job of its own.
    virtual statementforms::StatementOutput* Output() { return nullptr; }
};

// The report units themselves, on the database, with the master, to the output.
class TSelReceiptReportEntries : public TSelReceiptEntries {
public:
    TSelReceiptReportEntries(db::Database& database, TMasterInfo& master, statementforms::StatementOutput& output);

    bool Invoice(const QString& unit, const claimdocuments::InvoiceRequest& request) override;
    bool Annex(int jigyosyoCD, int claimYM, int serviceYM, int printMode, int copies) override;
    bool Summary(int jigyosyoCD, int claimYM, int printMode, int copies) override;
    bool ClaimList(int printMode, int jigyosyaCD, int jigyosyoCD, int listKind, const QString& jigyosyaName,
                   const QString& jigyosyoName, const QString& claimYM) override;
    bool Yosiki(const statementforms::YosikiPrintRequest& request) override;
    int PrinterFailures() const override { return m_output.failures; }
    statementforms::StatementOutput* Output() override { return &m_output; }

private:
    // The output the units print to, watched for a print that failed.
    class WatchedOutput : public statementforms::StatementOutput {
    public:
        explicit WatchedOutput(statementforms::StatementOutput& output) : m_output(output) {}
        void preview(report::Document document, int copies) override;
        bool print(report::Document document, int copies) override;
        void beginJob() override;
        bool endJob() override;
        statementforms::JobPrinters* jobPrinters() override { return m_output.jobPrinters(); }
        int failures = 0;

    private:
        statementforms::StatementOutput& m_output;
    };

    db::Database& m_database;
    TMasterInfo& m_master;
    WatchedOutput m_output;
    THokenInfo m_hoken;
};

} // namespace claimissue

class TfrmSelReceipt : public ui::Form {
    Q_OBJECT
public:
    enum Column { colJigyosyoName, colTeikyoYM, colYosikiName, colJigyosyoNo, colAddress, colJigyosyoCD };

    // What the dialog works with; all outlive it.
    struct Services {
        db::Database& Database;
        TMasterInfo& Master;
        claimissue::TSelReceiptEntries& Entries;
        claimissue::TIssueProgress& Progress;  // the claim engine's progress window
    };

    explicit TfrmSelReceipt(const Services& services, QWidget* parent = nullptr);
    ~TfrmSelReceipt() override;

    // The claim month (yyyymm) and its text, and the offices: names and codes of the same
    // length, entry 0 "(すべて)" with the code "-1".
    void SetClaim(int seikyuYM, const QString& seikyuNenText, int reserved, const QStringList& names,
                  const QStringList& codes);

    TZXLabel* lblSeikyuNen = nullptr;
    TZXComboBox* cboJigyosyo = nullptr;
    TZXComboBox* cboIsSeikyuItiranDisp = nullptr;  // the group; each entry's data is its code
    TZXTreeView* lstReceipt = nullptr;
    TZXButton* bibAllSel = nullptr;
    TZXButton* bibAllCan = nullptr;
    TZXButton* bibPrint = nullptr;
    TZXButton* bibPreView = nullptr;
    TZXButton* bibBack = nullptr;
    TZXButton* spbHelp = nullptr;

    void LoadSelReceiptList();
    void bibAllSelClick();
    void bibAllCanClick();
    // The run of the checked rows: print (true) or preview.
    void RunChecked(bool print);
    // Previews (mode 0) or prints (mode 1) one row's document; false stops the run.
    bool PrintSelReceipt(int mode, QTreeWidgetItem* row);
    // The listed document of a row; nullptr for another item.
    const claimissue::TSelReceipt* ReceiptOf(const QTreeWidgetItem* row) const;

    // The office's name, number and address (住所１ and 住所２ trimmed); false when not found.
    // A failed read throws.
    static bool fGetSelJigyosyoInfo(db::Query& query, int jigyosyoCD, QString& name, QString& number, QString& address);
    // The office's provider; false when not found. A failed read throws.
    static bool fGetSelJigyosyaInfo(db::Query& query, int jigyosyoCD, int& jigyosyaCD, QString& jigyosyaName);
    // The recipients of the office's confirmed statements of the form code, or slips of the slip
    // kind (1, 2, 3), of the months, ordered by insurer and insured number. A failed read throws.
    static void fGetSelMeisaiRiyosya(db::Query& query, std::vector<TRiyosyaItiran>& list, int seikyuYM,
                                     int yosikiCD, int jigyosyoCD, int serviceYM);
    static void fGetSelKyufuRiyosya(db::Query& query, std::vector<TRiyosyaItiran>& list, int seikyuYM,
                                    int slipKind, int jigyosyoCD, int serviceYM);

protected:
    void doShow() override;

private:
    struct Block;
    void runBlock(db::Query& query, db::Query& office, const Block& block, int chosen);
    void addRow(std::unique_ptr<claimissue::TSelReceipt> receipt, const QString& name, const QString& number,
                const QString& address);
    QString displayName(const claimissue::TSelReceipt& receipt, db::Query& query) const;
    bool unconfirmedAccepted(const std::vector<QTreeWidgetItem*>& checked);
    bool printPerRecipient(int mode, const claimissue::TSelReceipt& receipt, const QString& monthText,
                           const QString& officeNumber, const QString& address);
    void setControlsEnabled(bool enabled);

    Services m_services;
    int m_seikyuYM = 0;
    int m_reserved = 0;
    QStringList m_names;
    QStringList m_codes;
    std::vector<std::unique_ptr<claimissue::TSelReceipt>> m_rows;
    int m_counter = 0;
    int m_checked = 0;
    int m_printerFailures = 0;  // the entries' printer failures when the run began
};

// Opens the dialog modally on the claim month and offices, and frees it after its close.
void pShowSelReceipt(const TfrmSelReceipt::Services& services, int seikyuYM, const QString& seikyuNenText,
                     int reserved, const QStringList& names, const QStringList& codes, QWidget* parent = nullptr);
