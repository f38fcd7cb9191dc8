#pragma once

// The reads of the claim target list: the offices that claim in a claim month, the claim
// forms of an office, and the office's statements of one claim month and form narrowed by the
// list's conditions, each statement header with its recipient part and the texts the list
// shows. Every outside value is bound. A database failure reaches the caller as
// db::EngineError.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

class TFuncParam;

namespace db {
class Query;
}

namespace claimtargets {

struct TClaimOffice {
    int Code = 0;
    QString Number;
    QString Name;
    QString ListText() const { return Number + QLatin1Char(' ') + Name; }
};

// The offices that issue claims (unless the host's system kind is set, which offers the
// user's offices instead) with a statutory service agency whose service kind and form mapping
// are valid in the month before the claim month; ordered by office number.
std::vector<TClaimOffice> readClaimOffices(db::Query& query, int claimMonth, const TFuncParam* context);

// The claim forms of the office's service agencies in the five years up to the month before
// the claim month, with the benefit-management slips when the office claims the care-plan
// fee, in the forms' own order.
std::vector<int> readClaimForms(db::Query& query, int claimMonth, int office);

// The list's conditions; zero or empty values set no condition.
struct TClaimTargetFilter {
    QString Furigana;                     // like, blanks removed
    int SeikyuKbn = 0;                    // 1 new, 2 late, 3 re-claim
    std::optional<int> SeikyuJyokyo;      // the result code
    int CareLevel = 0;                    // the level's order
    int ErrUm = 0;                        // 1 no error, 2 errors
    QString HihokenNo;                    // like
    QString HokensyaNo;                   // like
    int Kakutei = 0;                      // 1 unconfirmed, 2 confirmed not deferred, 3 confirmed deferred
    bool OverLimitOnly = false;           // only where the form offers the filter
    // ByKanaThenNumbers: the kana, then the insurer and the insured number, so that people of
    // the same kana always come in the same order.
    enum Order { ByKana, ById, ByHihokenNo, ByKanaThenNumbers } OrderBy = ByKana;
    bool Descending = false;
    bool ByInsurer = false;
    // The slip form's consignee: 1 the slips without one, 2 those of ConsigneeCD; 0 all.
    int ConsigneeKbn = 0;
    int ConsigneeCD = 0;

    // The pair "見送り" with "確定済（見送無）" can match nothing.
    bool Consistent() const { return !(SeikyuJyokyo == 2 && Kakutei == 2); }
};

struct TClaimTargetRow {
    // The claim keys.
    int SeikyuYM = 0;
    int ServiceYM = 0;
    int JigyosyoCD = 0;
    QString RiyosyaID;   // stored form
    int YosikiCD = 0;
    int SichosonCD = 0;
    QString HihokenNo;
    // The header's state, as stored.
    QString SeikyuKbn;
    QString SeikyuJyokyo;
    QString ErrUm;
    std::optional<rtl::TDateTime> Kakutei;
    QString Torisage;
    // The recipient part.
    QString Name;
    QString Furigana;
    int CareLevel = 0;
    QString HokensyaNo;
    bool FormerPlacement = false;
    // The form group's columns.
    int SakuseiKbn = 1;
    bool HasCarePlanFee = false;   // form 12: a care-plan fee statement in the month
    bool HasSlip = false;          // forms 6, 72, 73: a benefit-management slip exists
    bool OverLimit = false;        // planned units below the units under the limit

    bool Confirmed() const;
    // 請求状況 as an integer; -1 when never set.
    int ResultCode() const;

    // The list's texts, in the grid's column order.
    enum Column {
        colSvsNgt, colIdBng, colName, colSeikyuKbn, colSakuseiKbn, colHknsBng, colHihokenNo, colYkigKbn,
        colErrUm, colKakutei, colSeikyuJyk, colTorisage, colYosiki7, colKyufuKanri, columnCount
    };
    QString Text(Column column) const;
};

// The grid's column titles in design order.
QStringList claimTargetColumnTitles();

// The statements of the claim month, office and form (-1: none) that meet the conditions,
// ordered as asked. The over-limit mark is looked up when the form offers its filter.
std::vector<TClaimTargetRow> readClaimTargets(db::Query& query, int claimMonth, int office, int yosikiCD,
                                              const TClaimTargetFilter& filter);

// One row of the slip form's summary by consignee office: the slips without a consignee
// (kind '1', under the own office) or those consigned to one office (kind '2').
struct TConsigneeRow {
    QString Kubun;
    int JigyosyoCD = 0;
    QString Number;        // ten characters, '0'-padded
    QString Name;
    int Count = 0;
    int Sinki = 0, Syusei = 0, Torikesi = 0;   // by 作成区分コード
    int Mikakutei = 0;
    int Error = 0;
};
// The slip statements of the claim month and office summed by consignee, ordered by the
// consignee's office number (the own office's slips first).
std::vector<TConsigneeRow> readConsigneeSummary(db::Query& query, int claimMonth, int office);

} // namespace claimtargets
