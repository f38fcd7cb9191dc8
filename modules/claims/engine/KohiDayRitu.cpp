/*
 * Finds the rate a public-expense programme gives a service line. The day's rate is picked first,
 * and only a rate other than 0 leads on to the coverage question, whose answers, negative ones
 * included, are kept in m_answers.
 */
#include "modules/claims/engine/KohiDayRitu.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"

TKohiTaisyoCheck::TKohiTaisyoCheck(db::Query& query, const TMasterInfo& master, rtl::TDateTime month)
    : m_query(query), m_master(master), m_month(month)
{
}

bool TKohiTaisyoCheck::IsKohiTaisyo(const TRituTable& kohi, int sigenCD, int kikanCD)
{
    const TKikan* kikan = m_master.FindKikan(kikanCD);
    const int sisetuKbn = kikan != nullptr ? kikan->SisetuKbn : -1;
    // The month is not part of the key because one object serves one month. Institutions missing
    // from the master share the class -1.
    const auto key = std::make_tuple(kohi.HobetuNo, kohi.Jyoken1, sigenCD, sisetuKbn);
    const auto known = m_answers.find(key);
    if (known != m_answers.end())
        return known->second;
    const QString hobetu = QString::number(kohi.HobetuNo).rightJustified(2, u'0');
    const bool covered = IsKohiTaisyoService(m_query, sigenCD, kohi.Jyoken1, hobetu, sisetuKbn, m_month);
    m_answers.emplace(key, covered);
    return covered;
}

int fGetKohiDayRitu(TKohiTaisyoCheck& check, const TRituTable& kohi, const TTimeData& line)
{
    const rtl::TDateTime date = line.JisiDate > 0 ? line.JisiDate : line.Date;
    if (date <= 0)
        return 0;
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(date, y, m, d);
    // DayValue is indexed by the day of the month itself: a line of the 5th reads element 5.
    const int rate = kohi.DayValue[d];
    if (rate == 0 || !check.IsKohiTaisyo(kohi, line.SigenCD, line.KikanCD))
        return 0;
    return rate;
}
