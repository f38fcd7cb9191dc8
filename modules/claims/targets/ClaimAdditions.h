#pragma once

// What the two dialogs that add statements to a claim month read and decide, apart from
// their screens: the service months a new statement may be made for, the claim category a
// service month gets, the recipients with a valid care-need certification in a month, the
// earlier statements that came back (returned, deferred or withdrawn) and may be claimed
// again, and the texts the dialogs ask and warn with. Every outside value is bound; a
// database failure reaches the caller as db::EngineError.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Query;
}

namespace claimtargets {

// The service months (yyyymm, oldest first) a new statement of the form may be made for in
// the claim month: from the form's first month up to the month before the claim month.
std::vector<int> newStatementMonths(int claimMonth, int yosikiCD);

// The era text of a month's item in the month lists: "令和6年05月".
QString eraMonthText(int yyyymm);

// The claim category items offered for a service month: "新規" alone (not offered to the
// person) when the service month is the month before the claim month, "月遅れ" and "再請求"
// when it is earlier.
struct TClaimKbnChoice {
    QStringList Items;
    bool Offered = false;   // shown to the person
};
TClaimKbnChoice claimKbnChoice(int claimMonth, int serviceMonth);
// The category written for an item's text: 1 new, 2 late, 3 re-claim.
int claimKbnOfItem(const QString& item);

// A recipient with a care-need certification valid on some day of the month.
struct TCertifiedRecipient {
    QString RiyosyaID;   // stored form
    QString Sei, Mei, SeiKana, MeiKana;
    QString Name() const { return Sei + Mei; }
};
// Ordered by kana; narrowed to the kana name (family and given name trimmed and joined)
// beginning with the text when it is not empty.
std::vector<TCertifiedRecipient> readCertifiedRecipients(db::Query& query, int serviceMonth, const QString& kana);

// What came back of an earlier claim: the choices of the re-claim dialog's group.
enum class TReturnKind { Returned, Deferred, Withdrawn };

// An earlier statement that is its recipient's latest claim for its service month.
struct TReturnedStatement {
    int SeikyuYM = 0;
    int ServiceYM = 0;
    QString RiyosyaID;   // stored form
    QString Name;
    QString HihokenNo;
    QString Furigana;
    int CareLevel = 0;   // the order of the care-need levels
    int JigyosyoCD = 0;
    QString HokensyaNo;
    int SichosonCD = 0;
    QString SeikyuJyokyo;   // as stored
    // The category of its claim again: 4 after the slip result "修正", 2 for a deferred
    // statement, 3 otherwise.
    int ReclaimKbn() const;
};
struct TReturnedFilter {
    TReturnKind Kind = TReturnKind::Returned;
    QString Furigana;   // like, blanks removed
    int CareLevel = 0;  // the item's position; 0 all
};
// The office's statements of the form claimed up to the month before the claim month whose
// latest claim came back as the filter's kind; ordered by service month, kana, insurer and
// insured number.
std::vector<TReturnedStatement> readReturnedStatements(db::Query& query, int claimMonth, int office, int yosikiCD,
                                                       const TReturnedFilter& filter);
// The re-claim list's care-need text of an order ("要介１", "要支２", …; empty for others).
QString returnedCareLevelText(int order);
// The re-claim dialog's care-level items, "（すべて）" first.
QStringList returnedCareLevelItems();

// "保険者番号 X、被保険者番号 Yの" and a line break: how the dialogs name a certificate.
QString certificateText(const QString& hokensyaNo, const QString& hihokenNo);

} // namespace claimtargets
