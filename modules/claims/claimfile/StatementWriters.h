#pragma once

// The statement writers: one claim statement of a recipient, form and month written as its
// basic record and the records of the kinds its form and service month call for, in the
// form's fixed order. Ten families of form codes share the writer; each family has its own
// choice of exchange record identifier and its own record order, given by statementPlan().
//
// The same writers serve the data creation run (mode 0, ordinary tables) and the check of one
// claim (mode 1, with the claim's twin flag).

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/engine/ClaimDataCheck.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace db {
class Query;
}

namespace claimfile {

class TOfficeBatch;

// The families of form codes, named by their first form.
enum class TStatementFamily { Form1, Form2, Form3, Form43, Form4, Form5, Form7, Form8, Form9, Form92 };

// The family of the form code; nothing for the care-plan fee forms (6, 72) and every form
// that has no statement records.
std::optional<TStatementFamily> statementFamily(int yosikiCD);

// The record writers a statement calls after its basic record.
enum class TStatementRecord {
    Summary,          // kind 16
    Details,          // kind 02
    SpecialRuleDetails,  // kind 14
    Emergency,        // kinds 03, 13
    SpecialMedical,   // kind 04, first stored layout
    SpecialMedicalDetails,  // kind 04, second stored layout
    Meal,             // kind 05
    Totals,           // kind 10
    Resident,         // kind 11
    WelfareReduction, // kind 12
};

// What a statement of the form and service month is written as.
struct TStatementPlan {
    TStatementFamily Family;
    QString RecordID;                       // the exchange record identifier
    bool TakesTwin = false;                 // false: the ordinary tables whatever the flag
    std::vector<TStatementRecord> Records;  // after the basic record, in order
};
std::optional<TStatementPlan> statementPlan(int yosikiCD, int teikyoYM);

// The statement.
struct TStatementRequest {
    int YosikiCD = 0;
    int SkNengetsu = 0;
    int TeikyoYM = 0;
    int JigyosyoCD = 0;
    QString JigyosyoNo;
    QString RiyosyaKey;   // ＩＤ番号 as its 15-character key
    QString HiHokensyaNo;
    int SichosonCD = 0;
    int Mode = 0;         // 0 write, 1 check only, 2 write and check
    bool Twin = false;
};

// What the writers work with. The claim file may be null in mode 1.
struct TStatementContext {
    db::Query& Main;       // the record writers' sources
    db::Query& Recipient;  // head lookups and sub-queries
    db::Query& Rule;       // the note rules' counts and the totals' slip lookup
    QIODevice* ClaimFile = nullptr;
    TCsvErrLogger& Logger;
    TClaimFileMaster& Master;
    // The rows of the office run, read once for all its statements; none: the statement reads
    // its own (the check of a single claim).
    TOfficeBatch* Batch = nullptr;
};

// Writes the statement by its form's plan. True when it was processed to the end; false when
// the basic record or a record writer failed (its message was shown); the records already
// written stay. A statement whose service lines gave no record logs 04002, one whose totals
// gave none 04003 (modes 1 and 2), and is written on. A form without plan writes nothing and
// gives true.
bool fMakeStatementCsv(const TStatementContext& context, const TStatementRequest& request);

} // namespace claimfile
