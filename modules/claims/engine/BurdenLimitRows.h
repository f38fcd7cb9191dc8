#pragma once

#include "framework/business/MasterLookups.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace db {
class Query;
}

struct TClaimRunContext;

// One row of a recipient's burden limits of special residents (BASIC.特入介護サービス費等); a
// limit the row leaves empty is TTokunyuGendogaku::kNone.
struct TBurdenLimitRow {
    rtl::TDateTime From = 0;
    bool Open = false;
    rtl::TDateTime Until = 0;
    TTokunyuGendogaku Limits;
    int UnitKositu = 0;
    int UnitKositu201204 = 0;
};
// The rows of every recipient (ID as stored), each recipient's latest first.
using TBurdenLimitTable = std::map<QString, std::vector<TBurdenLimitRow>>;

// The recipient's burden limits of special residents (BASIC.特入介護サービス費等) for the
// days of a statement: every row of the recipient read with the first day asked, then each
// day answered as LoadTokunyuGendogaku would answer it (the latest row in force on that day),
// with one statement for the whole statement instead of one a day. In a run the rows of every
// recipient are read once, with the first statement that asks, and kept for the run (no claim
// writes them). A failed read is shown once (M3006, 特入介護サービス費等) and answers no
// limits on every day; a run keeps nothing of it and reads again for its next statement.
class TBurdenLimitRows {
public:
    explicit TBurdenLimitRows(TClaimRunContext* run = nullptr) : m_run(run) {}

    // The limits in force on the day for the recipient (ID in key form); none without a row.
    std::optional<TTokunyuGendogaku> On(db::Query& query, const QString& key, rtl::TDateTime day);

private:
    // The rows the read gives by recipient: of the recipient alone, or of every recipient.
    static TBurdenLimitTable read(db::Query& query, const std::optional<QString>& key);
    // The recipient's rows, read once.
    const std::vector<TBurdenLimitRow>& rowsOf(db::Query& query, const QString& key);

    TClaimRunContext* m_run;
    bool m_read = false;
    std::vector<TBurdenLimitRow> m_rows;  // latest first
};
