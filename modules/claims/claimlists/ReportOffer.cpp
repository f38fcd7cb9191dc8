/*
 * Decides which lists a claim form and month can print and runs a ticked one. The list's caption
 * is the key throughout: offeredReports hands it out, reportUnit turns it with form and month into
 * a unit code, and printEntryOf turns that code into a function. runReport joins these steps, with
 * unitRequest preparing the unit's own request. A caption therefore has to be spelled the same in
 * offeredReports, reportUnit and, for the plain insured-person list, unitRequest.
 */
#include "modules/claims/claimlists/ReportOffer.h"

#include "modules/claims/claimlists/RKR00910.h"
#include "modules/claims/claimlists/RKR00920.h"
#include "modules/claims/claimlists/RKR00930.h"
#include "modules/claims/claimlists/RKR00940.h"
#include "modules/claims/claimlists/RKR00950.h"
#include "modules/claims/claimlists/RKR00970.h"
#include "modules/claims/claimlists/RKR00980.h"
#include "modules/claims/claimlists/RKR00990.h"
#include "modules/claims/claimlists/RKR01000.h"
#include "modules/claims/claimlists/RKR01010.h"
#include "modules/claims/claimlists/RKR01020.h"
#include "modules/claims/claimlists/RKR01030.h"
#include "modules/claims/claimlists/RKR01040.h"
#include "modules/claims/claimlists/RKR01050.h"
#include "modules/claims/claimlists/RKR01060.h"

#include "calc/FeeRevisionDates.h"

#include <initializer_list>

namespace claimlists {

namespace {

bool in(int value, std::initializer_list<int> values)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

// The forms of the statement lists proper: every form but care management and the slips.
bool isStatementForm(int f)
{
    // Of the forms offeredReports deals with, 6, 10, 11, 12, 72 and 73 stay outside and get their
    // lists from its later branches.
    return (f >= 1 && f <= 5) || (f >= 7 && f <= 9) || in(f, {22, 23, 32, 42, 43, 44, 52, 62, 63, 64, 65, 66, 92});
}

// The units built into the module, by unit code. A list added later adds its line here.
struct BuiltEntry {
    // Has to match a code reportUnit returns, letter for letter.
    const char* unit;
    ListPrintEntry entry;
};
// Every code reportUnit returns has a line here. The codes are all different, so the order of the
// lines does not matter.
const BuiltEntry kBuiltEntries[] = {
    {"RKR01020", &pPrintRKR01020},
    {"RKR01021", &pPrintRKR01021},
    {"RKR01030", &pPrintRKR01030},
    {"RKR00930", &pPrintRKR00930},
    {"RKR00940", &pPrintRKR00940},
    {"RKR00990", &pPrintRKR00990},
    {"RKR01000", &pPrintRKR01000},
    {"RKR01010", &pPrintRKR01010},
    {"RKR01050", &pPrintRKR01050},
    {"RKR01060", &pPrintRKR01060},
    {"RKR00910", &pPrintRKR00910},
    {"RKR00911", &pPrintRKR00911},
    {"RKR00920", &pPrintRKR00920},
    {"RKR00921", &pPrintRKR00921},
    {"RKR00922", &pPrintRKR00922},
    {"RKR00950", &pPrintRKR00950},
    {"RKR00953", &pPrintRKR00953},
    {"RKR00952", &pPrintRKR00952},
    {"RKR00951", &pPrintRKR00951},
    {"RKR00960", &pPrintRKR00960},
    {"RKR00970", &pPrintRKR00970},
    {"RKR00971", &pPrintRKR00971},
    {"RKR00980", &pPrintRKR00980},
    {"RKR00981", &pPrintRKR00981},
    {"RKR01040", &pPrintRKR01040},
};

} // namespace

QStringList offeredReports(int f, int m)
{
    // The order of the steps below is the menu order. The branches are not exclusive: form 8
    // passes the statement form block and later also gets the meal cost list.
    QStringList names;
    if (isStatementForm(f)) {
        names << QStringLiteral("被保険者情報等一覧");
        if (in(f, {1, 22, 23}) || (f == 5 && !fChkSinSeikyu200604(m)))
            names << QStringLiteral("被保険者情報等一覧（サービス種類別）");
        names << QStringLiteral("明細情報一覧") << QStringLiteral("集計情報一覧");
        // Form 8 gets either this list or the plain emergency list below, never both, because the
        // two tests use the same month check in opposite senses.
        if (f == 8 && fChkSinSeikyu201204(m))
            names << QStringLiteral("所定疾患・緊急時施設療養費情報一覧（平24.4.1～）");
        if (in(f, {3, 42}) || (f == 8 && !fChkSinSeikyu201204(m)))
            names << QStringLiteral("緊急時施設療養費情報一覧");
        if (in(f, {43, 44, 92}))
            names << QStringLiteral("緊急時施設診療費情報一覧");
        if (in(f, {4, 9, 52}))
            names << QStringLiteral("特定診療費情報一覧");
        if (in(f, {3, 8, 42}) && fChkSinSeikyu200805(m))
            names << QStringLiteral("特別療養費情報一覧（平20.5.1～）");
        if (in(f, {43, 44, 92}))
            names << QStringLiteral("特別診療費情報一覧");
        // Both lists inside need this month check; form 23 needs a second one for the reduction
        // list.
        if (fChkSinSeikyu200510(m)) {
            if (in(f, {2, 3, 4, 7, 8, 9, 32, 42, 43, 44, 52, 92}))
                names << QStringLiteral("特定入所者介護サービス費等一覧（平17.10.1～）");
            if (in(f, {1, 2, 7, 22, 32}) || (f == 23 && fChkSinSeikyu201804(m)))
                names << QStringLiteral("社会福祉法人軽減額情報一覧（サービス種類別）（平17.10.1～）");
        }
    }
    if (in(f, {6, 72, 73})) {
        // The pair replaces the single list, so a month shows one or the other.
        if (fChkSinSeikyu200904(m))
            names << QStringLiteral("居宅サービス計画費情報一覧（平21.4.1～）")
                  << QStringLiteral("居宅サービス計画費明細情報一覧（平21.4.1～）");
        else
            names << QStringLiteral("居宅サービス計画費情報一覧");
    }
    if (f == 10)
        names << QStringLiteral("訪問通所サービス給付管理票一覧");
    if (f == 11)
        names << QStringLiteral("短期入所サービス給付管理票一覧");
    if (f == 12) {
        names << QStringLiteral("給付管理票一覧");
        if (fChkSinSeikyu200604(m))
            names << QStringLiteral("給付管理票一覧（支援事業所情報）（平18.4.1～）");
        names << QStringLiteral("給付管理票一覧(担当者別)");
    }
    // One list under two captions, chosen by the month; reportUnit accepts both and treats them
    // alike.
    if (in(f, {7, 8, 9}))
        names << (fChkSinSeikyu200510(m) ? QStringLiteral("食事費用情報一覧（～平17.9.30）")
                                         : QStringLiteral("食事費用情報一覧"));
    if (in(f, {43, 44, 92}))
        names << QStringLiteral("基本摘要情報一覧");
    return names;
}

std::optional<PrintRefusal> checkPrintRequest(const PrintRequestState& s)
{
    // The messages are Japanese and read as UTF-8; the control names are plain ASCII.
    const auto refuse = [](const char* text, const char* focus) {
        return std::optional<PrintRefusal>(PrintRefusal{QString::fromUtf8(text), QString::fromLatin1(focus)});
    };
    // The checks run in a fixed order and the first failure is the answer: with neither office nor
    // form selected, the message is about the office.
    if (!s.officeSelected)
        return refuse("事業所が選択されていません。", "cboJigyosyo");
    if (!s.formSelected)
        return refuse("様式番号が選択されていません。", "cboYosiki");
    // A missing choice on a tab counts only while that tab is shown, here and for the tabs below.
    if (s.syuruiTabShown && !s.syuruiSelected)
        return refuse("サービス種類が選択されていません。", "cboSyurui");
    if (s.kyufukanriTabShown && !s.kyufukanriSelected)
        return refuse("サービス事業所及びサービス種類が\r\n選択されていません。", "cboKyufukanri");
    if (s.sienTabShown && !s.sienSelected)
        return refuse("居宅介護支援事業所が\r\n選択されていません。", "cboSien");
    // The code is needed only when entry by code is chosen as well.
    if (s.serviceCodeTabShown && s.codeEntryChosen && !s.serviceCodeSelected)
        return refuse("サービスコードが\r\n選択されていません。", "cboServiceCode");
    if (s.reportsTicked < 1)
        return refuse("帳票が選択されていません。", "clbReport");
    // The check before this one has ruled out zero, so a preview goes on with exactly one list;
    // two ticked lists can still be printed.
    if (s.preview && s.reportsTicked > 1)
        return refuse("帳票が複数選択されている場合はプレビューできません。", "clbReport");
    if (!s.anyCategory)
        return refuse("請求区分が選択されていません。", "clbSeikyuKbn");
    if (!s.anyStatus)
        return refuse("請求状況が選択されていません。", "clbSeikyuJokyo");
    return std::nullopt;
}

QString reportUnit(const QString& name, int f, int m)
{
    const auto is = [&](const char* text) { return name == QString::fromUtf8(text); };
    if (is("被保険者情報等一覧")) {
        // These groups cover every form isStatementForm accepts. A form added there needs a group
        // here too, otherwise its list is offered but prints nothing.
        if (in(f, {1, 22, 23}))
            return QStringLiteral("RKR00940");
        if (in(f, {2, 3, 4, 32, 42, 43, 44, 52, 65, 66}))
            return QStringLiteral("RKR01000");
        if (in(f, {5, 62, 63, 64}))
            return QStringLiteral("RKR01010");
        if (f == 7)
            return QStringLiteral("RKR00990");
        if (in(f, {8, 9, 92}))
            return QStringLiteral("RKR00930");
        return {};
    }
    // Uses the same units as the plain list for these forms. What differs is the request:
    // unitRequest clears the service type for the plain list and keeps it for this one.
    if (is("被保険者情報等一覧（サービス種類別）")) {
        if (in(f, {1, 22, 23}))
            return QStringLiteral("RKR00940");
        return f == 5 ? QStringLiteral("RKR01010") : QString();
    }
    if (is("緊急時施設療養費情報一覧") || is("緊急時施設診療費情報一覧"))
        return QStringLiteral("RKR00970");
    if (is("所定疾患・緊急時施設療養費情報一覧（平24.4.1～）"))
        return QStringLiteral("RKR00971");
    if (is("特定診療費情報一覧") || is("特別療養費情報一覧（平20.5.1～）") || is("特別診療費情報一覧"))
        return fChkSinSeikyu2003(m) ? QStringLiteral("RKR00981") : QStringLiteral("RKR00980");
    if (is("明細情報一覧"))
        return QStringLiteral("RKR01020");
    if (is("集計情報一覧"))
        return QStringLiteral("RKR01030");
    if (is("食事費用情報一覧") || is("食事費用情報一覧（～平17.9.30）"))
        return fChkSinSeikyu2003(m) ? QStringLiteral("RKR00911") : QStringLiteral("RKR00910");
    // Offered only for months that fail the 200904 check; the earlier 200604 check then splits
    // those between two units.
    if (is("居宅サービス計画費情報一覧"))
        return fChkSinSeikyu200604(m) ? QStringLiteral("RKR00921") : QStringLiteral("RKR00920");
    if (is("居宅サービス計画費情報一覧（平21.4.1～）"))
        return QStringLiteral("RKR00922");
    if (is("居宅サービス計画費明細情報一覧（平21.4.1～）"))
        return QStringLiteral("RKR01021");
    // Forms 12 and 10 offer this under different captions, yet share the units.
    if (is("給付管理票一覧") || is("訪問通所サービス給付管理票一覧"))
        return fChkSinSeikyu200604(m) ? QStringLiteral("RKR00953") : QStringLiteral("RKR00950");
    if (is("給付管理票一覧（支援事業所情報）（平18.4.1～）"))
        return QStringLiteral("RKR00952");
    if (is("給付管理票一覧(担当者別)"))
        return QStringLiteral("RKR00951");
    if (is("短期入所サービス給付管理票一覧"))
        return QStringLiteral("RKR00960");
    if (is("特定入所者介護サービス費等一覧（平17.10.1～）"))
        return QStringLiteral("RKR01040");
    if (is("社会福祉法人軽減額情報一覧（サービス種類別）（平17.10.1～）"))
        return QStringLiteral("RKR01050");
    if (is("基本摘要情報一覧"))
        return QStringLiteral("RKR01060");
    // An unknown caption ends up as NothingOutput in runReport, without a message from here.
    return {};
}

claimdocuments::StatementListRequest unitRequest(const QString& name, int f,
                                                 const claimdocuments::StatementListRequest& gathered)
{
    // Works on a copy, so a service type cleared for one list is still there for the next ticked
    // one.
    claimdocuments::StatementListRequest request = gathered;
    request.yosikiCD = f;
    // The plain insured-person list of these forms covers every service type.
    if (name == u"被保険者情報等一覧" && in(f, {1, 22, 23, 5, 62, 63, 64}))
        request.syuruiCD.clear();
    return request;
}

ListPrintEntry printEntryOf(const QString& unit)
{
    // A code without a line in the table falls through to null, which runReport checks before it
    // calls.
    for (const BuiltEntry& built : kBuiltEntries)
        if (unit == QLatin1String(built.unit))
            return built.entry;
    return nullptr;
}

ReportOutcome runReport(const QString& name, db::Query& query, db::Query& lookup,
                        const claimdocuments::StatementListRequest& gathered, statementforms::StatementOutput& output)
{
    // Form and month come from the gathered request, so they have to be the ones the captions were
    // offered for.
    const ListPrintEntry entry = printEntryOf(reportUnit(name, gathered.yosikiCD, gathered.seikyuYM));
    if (entry == nullptr)
        return ReportOutcome::NothingOutput;
    // The unit reports a failure through a pointer to this local, which replaces whatever pointer
    // the gathered request held. It is valid only during the call, so a unit must not keep it.
    bool failed = false;
    claimdocuments::StatementListRequest request = unitRequest(name, gathered.yosikiCD, gathered);
    request.failed = &failed;
    // A true result decides on its own; the flag is looked at only after false, to tell a failed
    // read from a list without rows.
    if (entry(query, lookup, request, output))
        return ReportOutcome::Output;
    return failed ? ReportOutcome::Failed : ReportOutcome::NothingOutput;
}

bool dispatchReport(const QString& name, db::Query& query, db::Query& lookup,
                    const claimdocuments::StatementListRequest& gathered, statementforms::StatementOutput& output)
{
    // Failed and NothingOutput both become false here; a caller that has to stop after a failure
    // needs runReport.
    return runReport(name, query, lookup, gathered, output) == ReportOutcome::Output;
}

} // namespace claimlists
