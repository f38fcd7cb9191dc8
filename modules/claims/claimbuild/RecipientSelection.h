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
// An ordinary organisation's performed work is also looked for, besides the care plan, in the
// unplanned actuals (HOMECARE.計画外実績) when the month counts them, and for the visit and day
// forms 1, 22 and 23 in the own-plan settings (item 3200), the welfare-equipment plans and the
// schedules of the nursing, home-help and day-service systems installed (TJissekiSources).
// In an integrated installation (the groupware keeps the care plans) an organisation claiming
// on a form the care-plan system plans (2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67) also takes
// the performed rows of that system's schedule (CAREPLAN.月間利用計画) of its own resource; a
// prevention agency (1600, 2600) that one of the installation's operation projects of kind 20
// names as a consignee claims for the recipients its consignors hand it (GROUPWARE.ZXケアマネVIEW,
// 委託元有無 "2") rather than for those of its usage histories.
// A care-planning agency of resource 1600 or 2600 also leaves out, when the person confirms
// it, a recipient whom another office's agency (resource 600) marks outside benefit
// management; an own-plan base (2350, 2370, 3350) leaves out a recipient who has a
// care-planning agency in the period.
//
// Each read is one statement for the whole organisation, matched against the candidates in
// memory; the care plans' performed days of the month are read once for every office and
// kind of insurance benefit, then taken organisation by organisation. A selection therefore
// lives for one run, whose writes never touch the plans, and is made anew for each: rows
// written to the plans after its first selection are not seen. A database error reaches the
// caller (db::EngineError).
//
// The care level of a chosen recipient decides last (CareLevelKeeps): the run loads the
// recipient anyway for the claim.

#include "modules/claims/engine/OfficeReportRecords.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TMasterInfo;
struct TClaimRunContext;

namespace db {
class Query;
}

// The claim-form flags of an organisation: index = form code (1 to 100), flag 0 never set.
using TYosikiFlags = std::array<bool, 101>;

// The systems whose schedules hold performed work besides the care plan.
struct TJissekiSources {
    bool Unplanned = false;   // the month counts HOMECARE.計画外実績 (TMasterInfo::IsTaisyoMonth)
    bool Nursing = false;     // system 70: KANGO.月間利用計画 and KANGO.計画外実績
    bool HomeHelp = false;    // system 50 or 60: HELPER.G月間スケジュール
    bool DayService = false;  // system 90 or 100: DAY.G月間スケジュール
};

// Asks the person whether a recipient another office's care planning marks outside benefit
// management stays outside here too: true leaves the recipient out.
using TOutsideQuestion = std::function<bool(const TListRiyoSya& entry)>;

class TRecipientSelection {
public:
    // A recipient's days of work: [From, To].
    struct Span {
        rtl::TDateTime From = 0;
        rtl::TDateTime To = 0;  // 0: open
    };

    // integrated: the installation's groupware keeps the care plans and care managers.
    TRecipientSelection(const TMasterInfo& master, int claimMonth, int serviceMonth, bool integrated = false);

    // The month's candidates in recipient order, each certified recipient with every
    // insurance period of the month. The certificates read are kept in the run (may be
    // nullptr), whose claims then take them from there.
    void LoadNinteiRiyosya(db::Query& query, std::vector<TListRiyoSya>& list, TClaimRunContext* run = nullptr) const;

    // The recipients of the office with a confirmed claim header of the form, as
    // ConfirmedKey gives them.
    QSet<QString> LoadConfirmed(db::Query& query, int office, int form) const;
    static QString ConfirmedKey(const QString& riyosyaID, const QString& hihokenNo, int sichosonCD);
    static QString ConfirmedKey(const TListRiyoSya& entry)
    {
        return ConfirmedKey(entry.RiyosyaID, entry.HihokenNo, entry.SichosonCD);
    }

    // The candidates with work at the organisation of the office (of resource sigenCD), kept in
    // order. The month's performed plan days are read at the first call and kept for the
    // later ones.
    std::vector<TListRiyoSya> SelectJissekiRiyosya(db::Query& query, int office, int sigenCD, int form,
                                                   const std::vector<TListRiyoSya>& candidates,
                                                   const TJissekiSources& sources = {});
    std::vector<TListRiyoSya> SelectNyusyoRiyosya(db::Query& query, int office, int sigenCD,
                                                  const std::vector<TListRiyoSya>& candidates) const;
    // Without a question, nobody marked outside by another office is left out.
    std::vector<TListRiyoSya> SelectKyotakuRiyosya(db::Query& query, int office, int sigenCD,
                                                   const std::vector<TListRiyoSya>& candidates,
                                                   const TOutsideQuestion& askOutside = {}) const;

    // Whether a care-planning candidate still has work when its fee (form 6, 72 or 73) is
    // confirmed: only a slip not confirmed yet with home-care or welfare-equipment plans in
    // the period can be due. confirmed tells which of the recipient's claims of the office are
    // confirmed (by form). Reads the plans of the organisation's recipients once.
    class TKyotakuWork {
    public:
        TKyotakuWork(const TRecipientSelection& selection, int sigenCD);
        bool HasKyotakuJisseki(db::Query& query, const TListRiyoSya& entry,
                               const std::function<bool(int form)>& confirmed);

    private:
        struct Plans {
            QHash<QString, std::vector<Span>> Visits;  // slip 12: the visit and stay resources
            QHash<QString, std::vector<Span>> Early;   // slip 10 before 2002-01: the visit resources
            QHash<QString, std::vector<Span>> Stays;   // slip 11 before 2002-01: short stays of 給付区分 0
            QSet<QString> Equipment;                    // welfare-equipment plans of the month
        };
        void read(db::Query& query);
        static bool within(const QHash<QString, std::vector<Span>>& spans, const TListRiyoSya& entry);

        const TRecipientSelection& m_selection;
        const int m_sigenCD;
        std::optional<Plans> m_plans;
    };

    // The form whose care level decides for a recipient of the resource claimed on the form:
    // 1 for the residential resources and the own-plan bases 2350, 2370; 22 for 3350; 6, 72 or
    // 73 for the care-planning agencies 600, 1600, 2600; the claim form otherwise.
    static int CareLevelForm(int sigenCD, int form);
    // Whether the care level (二次要介護区分ＣＤ: 1 非該当, 2 要支(経), 3-7 要介護１-５, 8 要支援１,
    // 9 要支援２, 10 事業対象者) lets the resource claim for the recipient; oldMeasure is the
    // recipient's 旧措置対象, which keeps a welfare-facility resident of a low level.
    static bool CareLevelKeeps(int sigenCD, int level, const QString& oldMeasure);

    // Sets the flag of the organisation's claim form in the service month (none when its
    // resource has no form then); with clear, every flag is cleared first.
    void CollectYosikiFlags(TYosikiFlags& flags, int kikanCD, bool clear) const;

    // Residential resources, chosen by usage history rather than by schedule.
    static bool IsNyusyoSigen(int sigenCD);
    // The forms whose work an integrated installation's care-plan system schedules.
    static bool IsCarePlanForm(int form);

private:
    // The performed days of one care plan (and its unplanned actuals) in the month, at every
    // organisation, of the service kinds the claim counts: the first and last day per
    // recipient, resource, office and kind of insurance benefit.
    class TPerformedMonth {
    public:
        TPerformedMonth(db::Query& query, const QString& planTable, const QString& unplannedTable,
                        rtl::TDateTime first, rtl::TDateTime last);
        // The first and last day per recipient and resource at the office's organisations, of
        // the kind of insurance benefit given or of none, for the resources counts keeps.
        void Collect(int office, const QString& hokenKyufuKbn, const std::function<bool(int sigenCD)>& counts,
                     QHash<QString, std::vector<Span>>& spans) const;

    private:
        struct Days {
            QString RiyosyaID;
            int SigenCD = 0;
            std::optional<QString> HokenKyufuKbn;  // none: counts for either kind
            Span Performed;
        };
        // Per office, ordered by recipient and resource, so that the days of one recipient and
        // resource lie together.
        std::map<int, std::vector<Days>> m_offices;
    };

    // Candidates whose period overlaps one of the recipient's [from, to] spans.
    static std::vector<TListRiyoSya> overlapping(const std::vector<TListRiyoSya>& candidates,
                                                 const QHash<QString, std::vector<Span>>& spans);
    // The usage histories at organisations of the office and resource overlapping the month.
    QHash<QString, std::vector<Span>> histories(db::Query& query, int office, int sigenCD) const;
    // The performed days of a care plan (and its unplanned actuals) at the office's
    // organisations, per recipient and resource, of resources claiming on the form.
    void scheduleSpans(db::Query& query, int office, int form, const QString& planTable,
                       const QString& unplannedTable, QHash<QString, std::vector<Span>>& spans);
    // The other sources of the visit and day forms.
    void extraSpans(db::Query& query, int office, int form, const TJissekiSources& sources,
                    QHash<QString, std::vector<Span>>& spans);
    // Whether the prevention agency (1600 or 2600) of the office claims as a consignee: the
    // installation's operation projects in their order, where one of kind 20 naming an
    // organisation of the office with the resource marks it, and one of kind 400 naming an
    // organisation of the office with resource 1600 or 2600 clears the mark and decides.
    bool consignee(db::Query& query, int office, int sigenCD) const;
    // The consignments of kind-20 projects whose consignor is an organisation of the office
    // with the resource, overlapping the month.
    QHash<QString, std::vector<Span>> consignments(db::Query& query, int office, int sigenCD) const;
    // Reads (ID, from, to) rows of the statement into the spans; a null end is open.
    static void readSpans(db::Query& query, QHash<QString, std::vector<Span>>& spans);
    // The spans a query of the office (:JigyosyoCD), resource (:SSCD) and month (:Hajime,
    // :Owari) reads, by recipient.
    QHash<QString, std::vector<Span>> officeSpans(db::Query& query, const QString& ASql, int office, int sigenCD) const;

    const TMasterInfo& m_master;
    const bool m_integrated;
    const int m_claimMonth;
    const int m_serviceMonth;
    const rtl::TDateTime m_first;
    const rtl::TDateTime m_last;
    // The month's performed days per (plan table, unplanned table), read at their first use.
    std::map<std::pair<QString, QString>, TPerformedMonth> m_performed;
};
