/*
 * Walks the recipients of an office and months and writes a statement for each form they have. The
 * recipient list is read first, then in batch mode a map of all recipients' forms; each pass of
 * the loop takes its forms from that map or reads them itself, and hands them one by one to the
 * statement writer through one shared context. A failure within a recipient is remembered while
 * the loop goes on, and decides the result at the end.
 */
#include "modules/claims/claimfile/OfficeStatements.h"

#include "modules/claims/claimfile/ClaimFileQueries.h"
#include "modules/claims/claimfile/OfficeBatch.h"
#include "platform/db/Query.h"

#include <map>
#include <optional>
#include <vector>

namespace claimfile {

namespace {

bool isCarePlanForm(int yosikiCD)
{
    return yosikiCD == 6 || yosikiCD == 72 || yosikiCD == 73;
}

} // namespace

bool fMakeOfficeStatementsCsv(const TStatementContext& context, const TOfficeStatementsRequest& request, int& written,
                              TStatementReads reads, const TRecipientStep& step)
{
    written = 0;
    std::vector<TListRiyoSya> recipients;
    if (!fGetMeisaiRiyosyaList(context.Main, recipients, request.SkNengetsu, request.TeikyoYM, request.JigyosyoCD, request.Twin))
        return false;
    // Declared before the batch that is built on it, so it is destroyed after it.
    db::Query batchQuery;
    batchQuery.setDatabase(context.Main.database());
    std::optional<TOfficeBatch> batch;
    if (reads == TStatementReads::OfficeBatch)
        batch.emplace(batchQuery, request.SkNengetsu, request.TeikyoYM, request.JigyosyoCD);
    // The caller's context with only the batch replaced: a pointer into the local optional, valid
    // until this function returns, or null when each statement reads on its own.
    TStatementContext run{context.Main, context.Recipient, context.Rule, context.ClaimFile, context.Logger, context.Master,
                          batch ? &*batch : nullptr};
    std::map<TRecipientKey, TFormSet> officeForms;
    if (batch && !fGetOfficeMeisaiYoshiki(context.Main, officeForms, request.SkNengetsu, request.TeikyoYM, request.JigyosyoCD, request.Twin))
        return false;
    // A statement that fails ends its recipient's statements there; the other recipients are
    // still written, and the write reports the failure at its end.
    bool failed = false;
    int position = 0;
    for (const TListRiyoSya& recipient : recipients) {
        // A stop gives true unless an earlier recipient failed.
        if (step && !step(++position, static_cast<int>(recipients.size()), recipient))
            return !failed;
        TFormSet forms;
        if (batch) {
            // A recipient missing from the map keeps an empty set and gets no statement, which is
            // no failure.
            const auto found = officeForms.find({recipient.RiyosyaID, recipient.HihokenNo, recipient.SichosonCD});
            if (found != officeForms.end())
                forms = found->second;
        } else if (!fGetMeisaiYoshiki(context.Main, forms, request.SkNengetsu, request.TeikyoYM, request.JigyosyoCD,
                                      recipient.RiyosyaID, recipient.HihokenNo, recipient.SichosonCD, request.Twin)) {
            failed = true;
            continue;
        }
        // The bit position is the form code, starting at 1: with bits 2, 6 and 10 set, forms 2 and
        // 10 are written and 6 is passed over.
        for (std::size_t form = 1; form < forms.size(); ++form) {
            // The care-plan forms are the care-plan recipients' (form 73 among them): written
            // here too, a recipient of both would send the statement twice.
            if (!forms.test(form) || isCarePlanForm(int(form)))
                continue;
            const TStatementRequest statement{int(form),           request.SkNengetsu,  request.TeikyoYM,
                                              request.JigyosyoCD,  request.JigyosyoNo,  recipient.RiyosyaID,
                                              recipient.HihokenNo, recipient.SichosonCD, request.Mode,
                                              request.Twin};
            if (!fMakeStatementCsv(run, statement)) {
                failed = true;
                break;
            }
            ++written;
        }
    }
    return !failed;
}

} // namespace claimfile
