#pragma once

// Which writer and template print a claim's care-cost statement: the layout of its
// service month (before April 2012, April 2012 to March 2020, from April 2020) and,
// from April 2012, the copy receipt for the payer of a public expense claimed
// separately.

#include <QString>

#include <memory>
#include <vector>

class TExcelRep;
class TZLRyoyohiSeikyuKanri;

namespace nursingclaims {

enum class StatementLayout { Base, H24, R02 };

StatementLayout statementLayoutOf(int ATaisyoNentuki);

// One sheet to write: the writer's layout, the template and the print kind ("1" the
// statement, "2" the copy receipt).
struct StatementSheet {
    StatementLayout Layout = StatementLayout::Base;
    QString Template;
    QString PrintKbn;
    // The claim's service month (yyyymm).
    int Month = 0;
    bool operator==(const StatementSheet&) const = default;
};

// The statement and, where it needs one (AWithCopy and the claim's public expense is
// claimed separately, from April 2012), the copy receipt.
std::vector<StatementSheet> statementSheets(TZLRyoyohiSeikyuKanri& AClaim, bool AWithCopy);

class StatementRunReads;

// The writer of the sheet's month with its print kind set, taking the office and the
// public-expense programmes from the reads of the print run it belongs to, which must
// outlive it.
std::unique_ptr<TExcelRep> makeStatementWriter(const StatementSheet& ASheet, StatementRunReads& ARunReads);

// The folder the module's templates lie in (the module file's folder).
QString templateFolder();

} // namespace nursingclaims
