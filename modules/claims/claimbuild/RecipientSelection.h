#pragma once

// Which recipients a service organisation claims for in a service month. The candidates are
// the recipients certified in the month, one entry per insurance period (TListRiyoSya); an
// organisation keeps those with work in their period:
// - an ordinary organisation, those whose performed schedule rows (HOMECARE.月間利用計画,
//   実施状況 "2") at an organisation of the office claiming on the form fall in the period;
// - a residential organisation (resources 400, 410, 500, 510, 520, 530, 1410, 2410, 2500,
//   3400), those with a usage history (BASIC.利用履歴) at an organisation of the office and
//   resource overlapping the period;
// - a care-planning agency, those with a usage history there overlapping the period, unless
//   the month marks them outside benefit management (HOMECARE.月間給付管理外).
// Each read is one statement for the whole organisation, matched against the candidates in
// memory. A database error reaches the caller (db::EngineError).

#include "modules/claims/engine/OfficeReportRecords.h"

#include <QSet>
#include <QString>

#include <vector>

class TMasterInfo;

namespace db {
class Query;
}

// The claim-form flags of an organisation: index = form code (1 to 100), flag 0 never set.
using TYosikiFlags = std::array<bool, 101>;

class TRecipientSelection {
public:
    TRecipientSelection(const TMasterInfo& master, int claimMonth, int serviceMonth);

    // The month's candidates in recipient order, each certified recipient with every
    // insurance period of the month.
    void LoadNinteiRiyosya(db::Query& query, std::vector<TListRiyoSya>& list) const;

    // The recipients of the office with a confirmed claim header of the form, as
    // ConfirmedKey gives them.
    QSet<QString> LoadConfirmed(db::Query& query, int office, int form) const;
    static QString ConfirmedKey(const QString& riyosyaID, const QString& hihokenNo, int sichosonCD);
    static QString ConfirmedKey(const TListRiyoSya& entry)
    {
        return ConfirmedKey(entry.RiyosyaID, entry.HihokenNo, entry.SichosonCD);
    }

    // The candidates with work at the organisation of the office, kept in order.
    std::vector<TListRiyoSya> SelectJissekiRiyosya(db::Query& query, int office, int form,
                                                   const std::vector<TListRiyoSya>& candidates) const;
    std::vector<TListRiyoSya> SelectNyusyoRiyosya(db::Query& query, int office, int sigenCD,
                                                  const std::vector<TListRiyoSya>& candidates) const;
    std::vector<TListRiyoSya> SelectKyotakuRiyosya(db::Query& query, int office, int sigenCD,
                                                   const std::vector<TListRiyoSya>& candidates) const;

    // Sets the flag of the organisation's claim form in the service month (none when its
    // resource has no form then); with clear, every flag is cleared first.
    void CollectYosikiFlags(TYosikiFlags& flags, int kikanCD, bool clear) const;

    // Residential resources, chosen by usage history rather than by schedule.
    static bool IsNyusyoSigen(int sigenCD);

private:
    // Candidates whose period overlaps one of the recipient's [from, to] spans.
    struct Span {
        rtl::TDateTime From = 0;
        rtl::TDateTime To = 0;  // 0: open
    };
    static std::vector<TListRiyoSya> overlapping(const std::vector<TListRiyoSya>& candidates,
                                                 const QHash<QString, std::vector<Span>>& spans);
    // The usage histories at organisations of the office and resource overlapping the month.
    QHash<QString, std::vector<Span>> histories(db::Query& query, int office, int sigenCD) const;

    const TMasterInfo& m_master;
    const int m_claimMonth;
    const int m_serviceMonth;
    const rtl::TDateTime m_first;
    const rtl::TDateTime m_last;
};
