#pragma once

// Removing one claim statement from the claim tables table by table, when a claim is re-made,
// copied or deleted: one small class per table, holding no data, whose methods act on the
// caller's query inside the caller's transaction. Each deletes the rows of the statement key
// (claim month, service month, office, recipient, form, and the insured number and
// municipality of the insurance selection) from the table, or from its short-stay twin when
// shortStay is set. A database failure is shown (M3014, "ORA-" and the five-digit code, the
// table) and gives false; a statement without rows deletes nothing and gives true.
//
// The classes live in their own namespace: the calculation library has a TSyukeiInfo of its
// own.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/HokenInfo.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class TRiyosyaInfo;

namespace db {
class Query;
}

namespace claimtables {

// 利用状況.
class TRiyosyaJk {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
};

// 基本情報, and the insurance-only payer row of a re-made claim.
class TKihonInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;

    // Writes one insurance-only payer row (sequence 1, no public expense, no amounts) with the
    // recipient's benefit rate on the reference date of the record: for form 7 an old-measure
    // resident's higher old-measure rate; 0 for an insured number beginning with "H". In the
    // twin the "H" rate is 100, and the newest earlier twin row of the office, form and
    // recipient gives its rate when there is one. deleteFirst deletes the statement's rows of
    // the table first. False when a step fails (after its message).
    bool MakeHokenOnly(db::Query& query, bool deleteFirst, const THokenInfo& hoken, const TClaimKey& claim,
                       const TRiyosyaInfo& riyosya, bool shortStay) const;
};

// 明細情報.
class TMeisaiInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
};

// 緊急時施設療養情報.
class TKinkyuInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
};

// 特定診療費情報 and, without a twin, 特定診療費明細情報.
class TTokuteiInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
    bool DeleteMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim) const;
};

// 食事費用情報 (no twin).
class TSyokujiInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim) const;
};

// 摘要情報.
class TTekiyoInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
};

// 集計情報.
class TSyukeiInfo {
public:
    bool Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const;
};

// What a claim holds before it is re-made, read in one statement: whether its header is there
// and confirmed, and (asked for with statementTables) which of the tables a statement's
// re-make deletes from (and its error log) hold rows of its statement key, so that the re-make
// deletes only from those. Read on the caller's query inside the caller's transaction, it stays true while the
// caller writes none of the claim's rows.
class TStoredClaim {
public:
    // The table names of the statement tables asked about, without the twin prefix.
    static const QStringList& StatementTables();

    // False after a failed read, shown as M3006 with the header's table; nothing is known
    // then.
    bool Read(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay,
              bool statementTables);

    bool HeaderExists() const { return m_headerExists; }
    bool Confirmed() const { return m_confirmed; }
    // Whether the table (named as in StatementTables) holds rows of the statement; true for a
    // table not asked about, so that a caller deletes from it.
    bool Holds(const QString& table) const { return !m_asked || m_holding.contains(table); }

private:
    bool m_headerExists = false;
    bool m_confirmed = false;
    bool m_asked = false;
    QSet<QString> m_holding;
};

} // namespace claimtables

// The plan-office part of a claim: the entries the claim orchestrator fills and reads (it
// owns what it puts in), and a number that starts at -1.
class TKyotakuKikkRiyosya {
public:
    // One plan-office entry; the orchestrator derives what it keeps.
    class Entry {
    public:
        virtual ~Entry() = default;
    };

    std::vector<std::unique_ptr<Entry>> List;
    int Number = -1;
};
