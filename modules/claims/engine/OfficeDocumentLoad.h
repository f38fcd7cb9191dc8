#pragma once

// Loading the stored claim data of one month into the office documents and slips the forms
// print: the office invoice and its annex, the care-plan support statement and the
// benefit-management slips of one recipient (visit and day services, short stays).
//
// The records are created and owned by the caller and filled in place. Missing rows are no
// error: their fields stay empty. A database failure of a block is shown as M3025 with the
// block's table and answered with false at once; what was filled so far stays. The slip
// loaders bind the insured number and the municipality of the insurance selection in place
// of their arguments; recipient IDs are bound in their 15-character key form.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/OfficeReportRecords.h"

#include <QString>

namespace db {
class Query;
}

// The office invoice: the invoice rows of the office (or, with a service type code, those of
// the type) sorted into the invoice's cost rows, with the insurance and public totals.
bool fLoadSeikyusyo(db::Query& query, int jigyosyoCD, int snen, int serviceYM, int tankiFlag,
                    THknRepKaigoKyuhuhiSeikyu& invoice, const QString& serviceSyurui = {});

// The invoice annex: one line per service type the office offers, with its applicable systems.
bool fLoadSeikyusyoBessi(db::Query& query, int jigyosyoCD, int snen, int serviceYM,
                         THknRepKaigoKyuhuhiSeikyuBessi& annex);

// The care-plan support statement of the office, its recipients grouped by insurer and by
// public-expense payer (recipients whose insured number begins with H). With confirmedOnly
// every confirmed claim not skipped by the insurer is listed; otherwise only the recipient
// riyosyaID with the insured number hhknsBng. Each listed recipient's detail lines are read
// with that recipient's own keys, so a statement of several recipients shows each one's lines.
bool fLoadMeisaiYosiki7(db::Query& query, db::Query& query2, int yosikiCD, int jigyosyoCD, int snen, int serviceYM,
                        const QString& hhknsBng, int sichosonCD, int tankiFlag, THknRepKaigoSien& statement,
                        bool confirmedOnly, const QString& riyosyaID);

// The benefit-management slip of visit and day services (form code 10 or 12), in the slip kind
// it is written in for the service month (HomonSlipKind: 3 from January 2002, 1 before);
// form code 11 reads the short-stay kind 2.
bool fLoadKyufuKanriH(const THokenInfo& hoken, db::Query& query, db::Query& query2, const QString& riyosyaID,
                      int jigyosyoCD, int snen, int serviceYM, int yosikiCD, THKyufuKanri& slip);

// The benefit-management slip of short stays (form code 11, slip kind 2), from the short-stay
// system's tables with the flag set.
bool fLoadKyufuKanriT(const THokenInfo& hoken, db::Query& query, db::Query& query2, const QString& riyosyaID,
                      int jigyosyoCD, int snen, int serviceYM, int tankiFlag, TTKyufuKanri& slip);

// Frees every object of the list and empties it; nothing happens without a list.
template <class List>
void pClearObjList(List* list)
{
    if (list)
        list->clear();
}
