#pragma once

// The corrections the statement editor makes to a statement held in memory, apart from its
// screen: service lines added, changed and removed in every payer at once, and public-expense
// programmes added and removed. Nothing here reads or writes the claim tables; amounts are
// left as they are until the statement is recalculated.
//
// Every payer of a statement carries its own copy of each service line, in the same order;
// the list of the screen shows the lines of one payer, leaving out the meal lines (service
// codes beginning with "50") on visit statements and on facility statements from April 2003.
// A row of that list stands for the line at the same position of every payer, counted the
// same way.

#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <functional>

namespace statementeditor {

// The values of one service line as the line dialog hands them over (all texts).
struct TTeireLine {
    QString Naiyo;        // サービス内容
    QString ServiceCD;    // kind (2) + item (4)
    QString Tani;         // 単位数
    QString Kaisu;        // 回数
    QString ServiceTani;  // サービス単位数
    QString KohiKaisu;    // 公費分回数等
    QString KohiTani;     // 公費対象単位数
    QString Tekiyo;       // 摘要
    QString SisetuHknNo;  // 施設所在保険者番号
    QString Kyufuritu;    // 給付率
    QString SigenCD;      // 社会資源ＣＤ as text
    QString GendoKbn;     // the line's limit-target mark; empty: the service carries none
};

// The line's values as the exchange carries them.
TTeireLine teireLineOf(const THknRepKohiBetuMeisai& line);

// Whether the line list of the form and service month shows the line.
bool isListedLine(int yosikiCD, int serviceYM, const THknRepKohiBetuMeisai& line);
// The index in the payer's lines of the list row (0-based); -1 when the payer has no such row.
int lineIndexOfRow(const THknRepKohiBetu& payer, int row, int yosikiCD, int serviceYM);

// Ensures that every payer has per-type totals for the service type of the code.
using SyuruiSyukeiAdder = std::function<void(const QString& serviceCode, THknRepKyotaku& statement)>;

// Appends the line to every payer, each time followed by the per-type totals of its type.
void addLineToEveryPayer(THknRepKyotaku& statement, const TTeireLine& values, const SyuruiSyukeiAdder& addSyurui);

// How an edited line reaches the other payers.
struct TLineEditScope {
    int ShownPayer = 0;      // the payer the list shows
    bool AllKohi = false;    // the public counts and units go to every payer
    bool ManyKohi = false;   // the statement has two or more payers (the dialog was asked)
};
// Gives the line of the row in every payer the values; the public count and units go to the
// shown payer, and to the others only as the scope says. False when the row is no line.
bool editLineOfRow(THknRepKyotaku& statement, int row, const TTeireLine& values, const TLineEditScope& scope,
                   int yosikiCD, int serviceYM);

// Removes the line of the row from every payer, then the per-type totals left without a
// line of its type; returns the removed line's service code (empty when the row is no line).
QString deleteLineOfRow(THknRepKyotaku& statement, int row, int shownPayer, int yosikiCD, int serviceYM);

// Moves the line of the row one row up (step -1) or down (step +1) in every payer: it takes
// the place of the listed line before it, or goes right after the listed line after it, so
// that lines the list leaves out keep their places among the others. Returns the row the
// line has moved to; -1, changing nothing, when the row is no line of the shown payer or
// has no neighbour in that direction.
int moveLineOfRow(THknRepKyotaku& statement, int row, int step, int shownPayer, int yosikiCD, int serviceYM);

// One public-expense programme of the recipient, as the choice dialog gives it.
struct TKohi {
    int Yusen = 0;        // 優先順位
    QString FutanNo;      // 公費負担者番号
    QString JyukyuNo;     // 公費受給者番号
    int KyufuRitu = 0;    // 公費給付率, percent
    int HonninFutan = 0;  // 利用者本人負担額, yen
    QString Hobetu;       // 法別番号
    QString KohiName;     // 公費負担医療等名称
    rtl::TDateTime KaisiDate = 0;
    rtl::TDateTime SyuryoDate = 0;  // 0 when open-ended
};

// The name of the payer part of a statement without public expense.
QString kohiPlaceholderName();
// Whether the statement's only payer is that placeholder.
bool hasOnlyPlaceholder(const THknRepKyotaku& statement);

// Whether the statement carries plan units that the editor keeps with each payer.
bool hasPlanUnits(int yosikiCD, int serviceYM);

// Adds the programme as a payer of the statement in its order of priority (after every
// payer of the same priority), or makes the placeholder the programme; the new payer takes
// the service lines (not the meal lines) of its neighbour, the plan units of the payer shown
// and, on a visit statement of form 1, the shown payer's per-type days, units and prices.
// The insurance benefit rate stays with the first payer. Returns the new payer's index.
int addKohi(THknRepKyotaku& statement, const TKohi& kohi, int shownPayer, int yosikiCD, int serviceYM,
            const QString& hihokenNo, const SyuruiSyukeiAdder& addSyurui);

// Removes the payer (two or more payers), handing the insurance benefit rate on when the
// first goes; the only programme becomes the placeholder again, and every public-expense
// value of the statement is cleared. False, changing nothing, when the payer is the
// placeholder itself or no payer.
bool deleteKohi(THknRepKyotaku& statement, int payer);

} // namespace statementeditor
