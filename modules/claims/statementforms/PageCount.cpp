/*
 * Turns the record counts of a statement into a number of pages and changes no record on the way.
 * statementPageCount walks the payer groups and adds up what payerPageNeed returns for each; that
 * function raises one running maximum section by section, so a new section can be added at any
 * point before the return. The capacities come in as parameters, and one of zero or less drops its
 * limit instead of being divided by.
 */
#include "modules/claims/statementforms/PageCount.h"

#include <algorithm>

namespace statementforms {

namespace {

// Rounds up: 18 lines at 17 a page give (18 + 16) / 17 = 2, and a count of 0 gives 0.
int ceilDiv(int count, int per)
{
    return per <= 0 ? 0 : (count + per - 1) / per;
}

bool isMealLine(const THknRepKohiBetuMeisai& line)
{
    return line.ServiceCode.startsWith(QLatin1String("50"));
}

// A page ends when it is full or when Syobyo changes. Only neighbours are compared, so A, B, A
// takes three pages; at two a page, A, A, A, B also takes three. An item without details still
// takes one.
int specialTreatmentPages(const THknRepTokuteiSinryo& item, int subLinesPerPage, SpecialTreatmentPaging paging)
{
    const int perPage = paging == SpecialTreatmentPaging::TwoPerPage ? 2 : subLinesPerPage;
    int pages = 1;
    int onPage = 0;
    const TTokuteiMeisai* previous = nullptr;
    for (const auto& detail : item.Items) {
        if (previous && (detail->Syobyo != previous->Syobyo || (perPage > 0 && onPage >= perPage))) {
            ++pages;
            onPage = 0;
        }
        ++onPage;
        previous = detail.get();
    }
    return pages;
}

} // namespace

int payerPageNeed(const THknRepKohiBetu& payer, int linesPerPage, int totalsPerPage, int subLinesPerPage,
                  SpecialTreatmentPaging paging)
{
    const int lineCount = static_cast<int>(payer.Lines.size());
    const int mealLines = static_cast<int>(
        std::count_if(payer.Lines.begin(), payer.Lines.end(), [](const auto& line) { return isMealLine(*line); }));
    // A group without lines counts one empty line, which is no meal line.
    const int ordinaryLines = lineCount == 0 ? 1 : lineCount - mealLines;

    int need = ceilDiv(ordinaryLines, linesPerPage);
    if (totalsPerPage >= 1)
        need = std::max(need, ceilDiv(static_cast<int>(payer.SyuruiSyukei.size()), totalsPerPage));
    // Undivided sizes: each emergency or special-treatment record takes a page of its own.
    need = std::max(need, static_cast<int>(payer.KinkyuRyoyo.size()));
    need = std::max(need, static_cast<int>(payer.TokuteiSinryo.size()));
    int textNeed = 1;
    if (subLinesPerPage >= 1)
        for (const auto& item : payer.KinkyuRyoyo)
            textNeed = std::max(textNeed, ceilDiv(static_cast<int>(item->Tekiyo.count()), subLinesPerPage));
    need = std::max(need, textNeed);
    for (const auto& item : payer.TokuteiSinryo)
        need = std::max(need, specialTreatmentPages(*item, subLinesPerPage, paging));
    // The 1 is the floor for a group of meal lines only, whose ordinary need is 0. Four meal lines
    // fit a page whatever the form, so five need two pages.
    need = std::max({need, 1, ceilDiv(mealLines, 4)});
    need = std::max(need, ceilDiv(static_cast<int>(payer.TokuteiNyusyosya.Lines.size()), 4));
    return need;
}

int statementPageCount(const THknRepKyotaku& statement, int linesPerPage, int totalsPerPage, int subLinesPerPage,
                       bool firstGroupOnly, SpecialTreatmentPaging paging)
{
    // Stays 0 for a statement without payer groups, so the floor of one page holds per group and
    // not per statement.
    int pages = 0;
    for (const auto& payer : statement.KohiBetu) {
        pages += payerPageNeed(*payer, linesPerPage, totalsPerPage, subLinesPerPage, paging);
        if (firstGroupOnly)
            break;
    }
    return pages;
}

} // namespace statementforms
