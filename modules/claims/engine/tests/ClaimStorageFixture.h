#pragma once

// A test over both engines with the claim tables and the masters (schema/RECEIPT.sql and
// schema/BASIC.sql), the queries the claim writers take, a claim data check whose record
// writers only note that they ran, and the statement of one recipient that the writer tests
// store: two payers (insurance, then a public expense) with their lines, totals, emergency
// care, special medical care, meals and special-resident costs, and a social-welfare
// reduction.

#include "ClaimEngineTest.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/db/Database.h"
#include "platform/testing/QtPrinters.h"

#include <functional>
#include <memory>
#include <vector>

namespace claimtest {

// Rows of a select, printed as text when a comparison fails.
struct Rows : QStringList {
    Rows(const QStringList& list) : QStringList(list) {}
};
inline void PrintTo(const Rows& rows, std::ostream* out)
{
    *out << '[' << rows.join(QStringLiteral("] [")).toStdString() << ']';
}

// Stands in for the claim issuance module's record writers: notes each check and passes it.
class NotingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs& args, TCsvErrLogger&) override
    {
        checkedForms.push_back(args.YosikiCD);
        return true;
    }
    std::vector<int> checkedForms;
};

class ClaimStorageTest : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        loadSchema(database(), QStringLiteral("BASIC"));
        query2.setDatabase(&database());
        query3.setDatabase(&database());
        logQuery.setDatabase(&database());
    }

    // The rows of a select, each row's columns joined by "|" (NULL as "-").
    Rows rows(const QString& sql) { return db::testing::rows(database(), sql); }

    // Runs the work in one transaction, committed when it succeeds and rolled back otherwise.
    bool inTransaction(const std::function<bool()>& work)
    {
        return db::testing::inTransaction(database(), work);
    }

    bool save(const TClaimKey& claim, THknRepKyotaku& statement, bool printOrder = true, bool shortStay = false)
    {
        return fSaveMeisai(context, checkRun, query, query2, query3, claim, statement, printOrder, shortStay);
    }

    // The statement the writer tests store (see the file comment).
    static std::unique_ptr<THknRepKyotaku> sampleStatement();

    db::Query query2;
    db::Query query3;
    db::Query logQuery;
    NotingWriters writers;
    TSeikyuDataCheck check{hoken, writers};
    TMasterInfo master;
    TMeisaiWriteContext context{hoken, master};
    TMeisaiCheckRun checkRun{check, logQuery};
};

} // namespace claimtest
