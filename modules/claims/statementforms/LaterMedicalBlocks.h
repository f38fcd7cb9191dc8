#pragma once

// The blocks of the medical statement forms of the later revisions (forms 4, 9, 9-2 and 10
// from 2008): the header with its care levels, the stay, the service lines with their sums,
// the claim totals, the specified-resident costs and the places of the itemised special
// treatment. Each form stacks them from the top of the sheet down.

#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/MedicalBlocks.h"

namespace statementforms {

// The stay (the admission and discharge dates and days, the main disease, the situation
// before and after the stay) from the top of its frame; gives the frame's bottom.
struct StayRow {
    QString admission;  // the captions of the two dates and of the days
    QString discharge;
    QString days;
    QString outings = QStringLiteral("外泊日数");
    QString before;  // the situation before the stay; empty: the form has none
    QString after;
    qreal diseaseWidth = 240;
    int ninthFrom = 0;  // choice 9 of both situations from this month (yyyymm); 0: none
    int eraChoicesFrom = 0;  // the admission era as circled choices from this month; 0: never
};
qreal addStay(FormBuilder& builder, const StayRow& stay, qreal top);

// The header of forms 9 and 10 of the later revisions: the shared header without its care-level
// row, the care levels of 2006 (要介護１ to ５, the support levels boxed) and from
// `eraChoicesFrom` the certification start's era as circled choices.
void addLaterHeader(FormBuilder& builder, bool longTermCare, int eraChoicesFrom);

// The service lines from `top` (their heads above it) with their sums on the pages that show
// lines, the meal lines (codes "50") left out; gives the bottom of the total row.
qreal addLaterLines(FormBuilder& builder, qreal top, int rows, qreal nameWidth);

// The claim totals with the special-treatment columns from `top`, rows `step` apart; gives
// the block's bottom.
qreal addLaterTotals(FormBuilder& builder, qreal top, qreal step, SpecialColumns special);

// The specified-resident costs from `top`, `rows` lines a page; without `publicColumns` the
// public days and amounts are hatched and the public monthly charge struck through; the
// section's vertical title `title`, in two columns where it has a line break.
void addLaterResidents(FormBuilder& builder, qreal top, int rows, bool publicColumns, const QString& title);
// The height addLaterResidents takes for `rows` lines.
qreal laterResidentsHeight(int rows);

// The emergency facility care from `top` with its remark lines `remarkRows` a page (the
// designated-disease care above it when `designated`); its height is the block's.
EmergencyPlaces laterEmergencyPlaces(qreal top, bool designated, int remarkRows);

// The itemised special treatment from `top`, `rows` items a page, in the columns of form 10.
SpecialItemPlaces laterItemPlaces(qreal top, int rows);

} // namespace statementforms
