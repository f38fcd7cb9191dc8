#pragma once

// The public-expense rate a programme gives a service line on its day: the programme's rate
// of that day, where the programme covers the line's service at its institution.

#include "framework/business/CalcRecords.h"

#include <QString>

#include <map>
#include <tuple>

class TMasterInfo;

namespace db {
class Query;
}

// Whether public-expense programmes cover services in one month, asked of the covered-service
// master (公費対象サービス種類) once per law number, condition, resource and facility class.
class TKohiTaisyoCheck {
public:
    TKohiTaisyoCheck(db::Query& query, const TMasterInfo& master, rtl::TDateTime month);

    // Whether the programme covers the resource at the institution (by the institution's
    // facility class). A failed read is shown (M3006) and counts as not covered.
    bool IsKohiTaisyo(const TRituTable& kohi, int sigenCD, int kikanCD);

private:
    db::Query& m_query;
    const TMasterInfo& m_master;
    rtl::TDateTime m_month;
    std::map<std::tuple<int, QString, int, int>, bool> m_answers;
};

// The programme's rate (percent) on the day of the line (its actual date, or its date when it
// has none) when the programme covers the line's resource at its institution; 0 otherwise.
int fGetKohiDayRitu(TKohiTaisyoCheck& check, const TRituTable& kohi, const TTimeData& line);
