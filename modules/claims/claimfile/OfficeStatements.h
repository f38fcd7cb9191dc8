#pragma once

// Every claim statement of an office and months: the recipients of its confirmed claims by
// insurer and insured number, each recipient's forms in form-code order, each written by the
// statement writers. The care-plan forms (6, 72, 73) are left to the care-plan recipients'
// writers, also of a recipient who has other forms. Within the run the recipients' forms and the writers' rows are read once
// for the office and months (the office batch), not once per recipient or statement.

#include "modules/claims/claimfile/StatementWriters.h"
#include "modules/claims/engine/OfficeReportRecords.h"

#include <QString>

#include <functional>

namespace claimfile {

struct TOfficeStatementsRequest {
    int SkNengetsu = 0;
    int TeikyoYM = 0;
    int JigyosyoCD = 0;
    QString JigyosyoNo;
    int Mode = 0;       // as the statement's
    bool Twin = false;  // the short-stay twins
};

// How each statement is read: from the office batch, or each on its own (what a single
// statement does; kept to compare with).
enum class TStatementReads { OfficeBatch, EachStatement };

// Told before each recipient's statements: its place in the list (from 1), the list's length
// and the recipient. False stops the writing before that recipient (the person cancelled):
// no failure, the statements before it stay written.
using TRecipientStep = std::function<bool(int position, int count, const TListRiyoSya& recipient)>;

// Writes the statements; the context's batch is not used (the run makes its own on the
// context's main query). The number of statements written whole goes to written. A
// statement that fails (its message shown) skips the rest of its recipient's statements, the
// records it wrote staying, and so does a recipient's forms that cannot be read; the other
// recipients are still written. False when the recipients or the office's forms could not be
// read (M3006 shown; nothing written then), or any recipient failed so.
bool fMakeOfficeStatementsCsv(const TStatementContext& context, const TOfficeStatementsRequest& request, int& written,
                              TStatementReads reads = TStatementReads::OfficeBatch, const TRecipientStep& step = {});

} // namespace claimfile
