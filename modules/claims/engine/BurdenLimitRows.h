#pragma once

#include "framework/business/MasterLookups.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Query;
}

// The recipient's burden limits of special residents (BASIC.特入介護サービス費等) for the
// days of a statement: every row of the recipient read with the first day asked, then each
// day answered as LoadTokunyuGendogaku would answer it (the latest row in force on that day),
// with one statement for the whole statement instead of one a day. A failed read is shown
// once (M3006, 特入介護サービス費等) and answers no limits on every day.
class TBurdenLimitRows {
public:
    // The limits in force on the day for the recipient (ID in key form); none without a row.
    std::optional<TTokunyuGendogaku> On(db::Query& query, const QString& key, rtl::TDateTime day);

private:
    struct Row {
        rtl::TDateTime From = 0;
        bool Open = false;
        rtl::TDateTime Until = 0;
        TTokunyuGendogaku Limits;
        int UnitKositu = 0;
        int UnitKositu201204 = 0;
    };

    void read(db::Query& query, const QString& key);

    bool m_read = false;
    std::vector<Row> m_rows;  // latest first
};
