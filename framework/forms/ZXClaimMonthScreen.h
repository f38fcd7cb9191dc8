#pragma once

// The controls the claim screens of a month share: the claim-month picker (a year back, half
// a year ahead) and the selection of every row of their office lists.

class QTreeWidget;
class TZXSelMonth;

// Months from twelve back to six ahead, wide enough for an era month with its present-month mark.
void ZXSetupClaimMonthPicker(TZXSelMonth& picker);

// Selects (or deselects) every row of the list.
void ZXSelectAllRows(QTreeWidget& list, bool selected);
