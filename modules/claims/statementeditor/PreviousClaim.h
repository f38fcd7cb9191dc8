#pragma once

// The recipient's previous claim at the office and form, from which a statement's main
// disease or special-treatment items are copied: the latest claim month before the
// statement's, and only when its service month is April 2003 or later and the user agrees
// to replace what is shown.

#include <QString>

#include <optional>

namespace db {
class Query;
}

// The statement whose previous claim is looked for.
struct TPreviousClaimKeys {
    int SeikyuYM = 0;
    int JigyosyoCD = 0;
    QString RiyosyaID;
    int YosikiCD = 0;
};

// The keys of the previous claim found.
struct TPreviousClaim {
    int SeikyuYM = 0;
    int ServiceYM = 0;
    int SityosonCD = 0;
    QString HihokenNo;
};

// The latest claim of the keys' recipient, office and form before the claim month among
// the rows of RECEIPT.<table> (of the first payer only, when asked); none when there is
// none. A failed read throws the engine's error on.
std::optional<TPreviousClaim> findPreviousClaim(db::Query& query, const QString& table, const TPreviousClaimKeys& keys,
                                                bool firstPayerOnly);

// Whether the claim found may replace what is shown: without one, or with one served
// before April 2003, the user is told so; otherwise asked.
bool mayCopyPrevious(const std::optional<TPreviousClaim>& previous);
