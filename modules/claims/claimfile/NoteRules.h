#pragma once

// Which service lines must state a fact in their note (摘要): many add-on codes may only be
// claimed with a date of death, a visit date, a product code and the like. A line whose note
// is missing is tried against the rules of its service month: a fixed table up to March 2018,
// the master table BASIC.サービス種類摘要条件 from April 2018 on. Each rule that matches gives
// the label of a 05001 finding. Facility lines of service kind 52 with the codes of
// designated-disease care (6100, 9100) or emergency treatment management (6000, 9000) set
// the caller's flags instead, for the emergency care records to check their restatement.

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace claimfile {

// The line a rule is tried on.
struct TNoteLine {
    QString Kind;       // service kind code, 2 characters
    QString Item;       // service item code, 4 characters
    int SigenCD = 0;    // 社会資源ＣＤ of the payer-order-1 row
    int TeikyoYM = 0;   // service month yyyymm
};

// The flags the rules set for the emergency care records.
struct TNoteFlags {
    bool DesignatedDisease = false;    // a kind-52 line of 6100 or 9100 without note
    bool EmergencyTreatment = false;   // a kind-52 line of 6000 or 9000 without note
};

// Whether the item of the kind is a basic service of an enhanced-function facility in the
// month. A failed read reaches the caller as its engine error.
bool fIsKinoKyokagataService(db::Query& query, int teikyoYM, const QString& kind, const QString& item);

// The master rules of the month: true when the line needs a note, the message then names
// what. A failed read of the rules or of a rule's partial-item count is a TReadFailure
// (M3025 with the table read) in every run mode: the line's check cannot be answered.
bool fChkTekiyoJoken(db::Query& ruleQuery, db::Query& countQuery, int teikyoYM, const QString& kind,
                     const QString& item, QString& message);

// The labels of the 05001 findings of a line without note, in the order the rules are
// tried; the flags are set on the way. The lookup query serves the enhanced-function count
// and the master rule rows, the rule query the master rules' partial-item counts. A failed
// read is a TReadFailure (M3025 with the table read).
QStringList noteFindings(db::Query& lookup, db::Query& ruleQuery, const TNoteLine& line, TNoteFlags& flags);

} // namespace claimfile
