#pragma once

// The cover sheet a care-plan support office hands in with a month's benefit-management slips
// (給付管理票総括票): how many slips (件, as the claim data creation counted them) and how many
// printed sheets (枚, counted here from the slips' lines, 17 to a sheet) it submits, by the
// insurer's prefecture (the office's own or another), by slip kind and by creation kind.

#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"

#include <QString>

#include <array>

namespace db {
class Database;
class Query;
}

namespace claimdocuments {

// The two layouts: claim months before 200605 and from then on.
enum class SummaryUnit { RKR00360, RKR00460 };

SummaryUnit summaryUnit(int claimYM);

// The counts' places, in the order of the form: other prefectures' first slip group (visit and
// day or home-service slips: new, corrected, cancelling) and short-stay group, then the own
// prefecture's.
inline constexpr int kSummaryCounts = 12;

struct SlipSummary {
    QString officeNumber;  // 事業所番号 as stored
    QString officeName;
    QString telephone;
    QString sakuseiKbn;    // 作成区分 of the summary row; empty without one
    QString hokensyaNo;    // 保険者番号 of a self-made slip
    std::array<QString, kSummaryCounts> cases;  // as stored, "0" when empty
    std::array<long long, kSummaryCounts> sheets{};
};

// Reads the office, its summary row of the claim month and the lines of its confirmed slips.
// False after a database failure, which has been shown (M3006 with the table).
bool loadSlipSummary(db::Query& query, int jigyosyoCD, int claimYM, SlipSummary& summary);

// The sheets a slip of `lines` lines prints on.
long long slipSheets(long long lines);

// Whether an insurer belongs to the office's prefecture: digits 3 and 4 of its number written
// with eight digits are the first two of the office number.
bool ownPrefecture(const QString& hokensyaNo, const QString& officeNumber);

struct SummaryOptions {
    int claimYM = 0;
    int prefecture = 0;  // the office's prefecture: 25 prints the federation's box
};

report::Document layOutSlipSummary(SummaryUnit unit, const SlipSummary& summary, const SummaryOptions& options);

// The print entries: print mode 0 previews, any other prints. False when nothing was output.
bool pPrintRKR00360(db::Database& database, int jigyosyoCD, int claimYM, int printMode, int copies,
                    statementforms::StatementOutput& output);
bool pPrintRKR00460(db::Database& database, int jigyosyoCD, int claimYM, int printMode, int copies,
                    statementforms::StatementOutput& output);

} // namespace claimdocuments
