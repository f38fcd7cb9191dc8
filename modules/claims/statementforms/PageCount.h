#pragma once

// How many pages a statement needs on a form: per payer group the largest of its line,
// total-column, emergency-care, special-treatment, meal and special-resident needs, summed
// over the groups (the first group only for a certificate). A group without lines needs one
// page like a group with one empty line.

#include "modules/claims/engine/ReportRecords.h"

namespace statementforms {

enum class SpecialTreatmentPaging {
    BySubLines,  // a page holds subLines detail lines
    TwoPerPage   // a page holds at most two detail lines (the later-revision forms)
};

int statementPageCount(const THknRepKyotaku& statement, int linesPerPage, int totalsPerPage, int subLinesPerPage,
                       bool firstGroupOnly, SpecialTreatmentPaging paging = SpecialTreatmentPaging::BySubLines);

// The need of one payer group.
int payerPageNeed(const THknRepKohiBetu& payer, int linesPerPage, int totalsPerPage, int subLinesPerPage,
                  SpecialTreatmentPaging paging = SpecialTreatmentPaging::BySubLines);

} // namespace statementforms
