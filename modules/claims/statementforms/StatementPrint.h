#pragma once

// The print entry of the statement forms: loads one statement of a recipient, office and
// month with the form's loader, picks the heading variant of the office's prefecture and
// previews or prints it (or the office's care-plan support statement), as a claim statement
// or as a service provision certificate. The printer is the report's own choice among the
// system's printers; the system's default printer is never changed.

#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"

#include <QString>

#include <memory>

namespace db {
class Database;
class Query;
} // namespace db

namespace statementforms {

// The arguments of a print entry.
struct StatementRequest {
    QString riyosyaID;
    int jigyosyoCD = 0;
    int seikyuYM = 0;
    int serviceYM = 0;
    int reserved = -1;
    QString hhknsBng;
    int sichosonCD = 0;
    int printMode = 0;  // 0 preview, 1 print; 2, 3 with "モニタ印刷"; 4, 5 with "試算用"
    int copies = 1;
    int syomeiMode = 0;    // non-zero: a service provision certificate
    int useTanTables = 0;  // forms 3, 4 and 5: the short-stay twin tables
    int yosikiCD = 0;      // forms of two variants: the form code (care or preventive care); 0: the form's own
    bool allRecipients = false;  // form 7: every confirmed claim of the office
};

// The preview window and the printer of Qt's print support: the named printer when the
// system has it (see report::findPrinter), else the system's default one. The preview opens
// above the window that asked for it; a print asks nothing and tells when the printer fails.
// Inside a statement batch its prints go to the printer as one job when the batch ends.
class QtStatementOutput : public PrintJobOutput {
public:
    QtStatementOutput(QString printerName, report::PreviewDialogs& dialogs);
    ~QtStatementOutput() override;

    void preview(report::Document document, int copies) override;
    report::PreviewWindow* window() const { return m_window.get(); }

protected:
    bool send(const report::Document& document, int copies) override;

private:
    QString m_printerName;
    report::PreviewDialogs& m_dialogs;
    std::unique_ptr<report::PreviewWindow> m_window;
};

// The prefecture whose heading the office's statements print (0: the default heading): read
// from the office's number. False after a database failure, which has been shown.
bool officePrefecture(db::Query& query, int jigyosyoCD, int& prefecture);

// The unit price of the preventive care management (social resource 2600) of the office's
// staffing in the service month, as stored (hundredths of a yen); empty when the office has
// none. False after a database failure, which has been shown.
bool managementUnitPrice(db::Query& query, int jigyosyoCD, int serviceYM, QString& price);

// Loads, lays out and outputs one statement on the form. False when nothing was output: the
// statement could not be read (the loader has shown why), the office could not be read, or
// the printer failed. A statement of each recipient (form 7-3) without a recipient outputs
// nothing, tells nothing and is no failure.
bool printStatement(const FormDefinition& form, db::Database& database, const TMeisaiLoadContext& context,
                    const StatementRequest& request, StatementOutput& output);

} // namespace statementforms
