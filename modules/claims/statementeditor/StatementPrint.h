#pragma once

// The print dispatcher of the claim statements: previews or prints the stored statement of
// one recipient, form and months, on the national form of its fee revision through the
// statement forms' print call (TStatementFormPrinter), or as a plain list of the office and
// recipient and every payer's service lines and totals, read back through the claim engine's
// readers (TStatementReportPrinter).

#include "framework/forms/reports/ZXRepList.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "modules/claims/statementforms/StatementDispatch.h"

#include <QString>

#include <memory>

class THknRepKyotaku;
class TMasterInfo;

namespace db {
class Database;
}

// The stored statement to output, as the statement screen names it.
struct TPrintYosikiArgs {
    int YosikiCD = 0;
    QString RiyosyaID;
    bool Syomeisyo = false;  // with the service-provision certificate
    bool Print = false;      // print; otherwise preview
    int SityosonCD = 0;
    QString HihokenNo;
    int ServiceYM = 0;
    int SeikyuYM = 0;
    int JigyosyoCD = 0;
};

class TStatementPrinter {
public:
    virtual ~TStatementPrinter() = default;
    // Outputs the stored statement; the screen reads no result.
    virtual void pPrintYosiki(const TPrintYosikiArgs& args) = 0;
};

// The report form of the plain statement list, filled from a statement record.
class TqrStatementList : public TfrmZXRepList {
    Q_OBJECT
public:
    // The rows are taken from the statement as it is now.
    TqrStatementList(const THknRepKyotaku& statement, const TPrintYosikiArgs& args, QObject* parent = nullptr);

    // The texts of the list's rows, in print order, each row's three columns joined by "|".
    QStringList RowTexts() const;

protected:
    bool ZXReportNeedData() override;

private:
    struct Row {
        QString left, middle, right;
    };

    std::vector<Row> m_rows;
    std::size_t m_next = 0;
    report::Band* m_row = nullptr;
    report::Label* m_left = nullptr;
    report::Label* m_middle = nullptr;
    report::Label* m_right = nullptr;
};

// The dispatcher on the claim tables of the database, through the report runner (whose
// last form and preview stay readable until its next run).
class TStatementReportPrinter : public TStatementPrinter {
public:
    TStatementReportPrinter(db::Database& database, TMasterInfo& master, TZXReportRunner& runner);
    void pPrintYosiki(const TPrintYosikiArgs& args) override;

    // The statement of the last output, while the runner keeps its form.
    const THknRepKyotaku* LastStatement() const { return m_statement.get(); }

private:
    db::Database& m_database;
    TMasterInfo& m_master;
    TZXReportRunner& m_runner;
    std::unique_ptr<THknRepKyotaku> m_statement;
};

// The statement or slip on the form of its fee revision: the statement forms' print call
// picks the unit by form code and service month; a unit this system lacks is told.
class TStatementFormPrinter : public TStatementPrinter {
public:
    TStatementFormPrinter(db::Database& database, TMasterInfo& master, statementforms::StatementOutput& output);
    void pPrintYosiki(const TPrintYosikiArgs& args) override;

    // What the last output came to.
    statementforms::DispatchResult LastResult() const { return m_last; }

private:
    db::Database& m_database;
    TMasterInfo& m_master;
    statementforms::StatementOutput& m_output;
    statementforms::DispatchResult m_last = statementforms::DispatchResult::NotPrinted;
};
