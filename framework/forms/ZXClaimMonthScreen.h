#pragma once

// The controls the claim screens of a month share: the claim-month picker (a year back, half
// a year ahead) and the selection of every row of their office lists.

class QString;
class QTreeWidget;
class TFuncParam;
class TZXSelMonth;

// Months from twelve back to six ahead, wide enough for an era month with its present-month mark.
void ZXSetupClaimMonthPicker(TZXSelMonth& picker);

// Selects (or deselects) every row of the list.
void ZXSelectAllRows(QTreeWidget& list, bool selected);

// Whether the office (its code as decimal text) is listed for the signed-in user: in the
// integrated system only the offices of the user's ranges are, as the host's menu object
// holds them (none without a signed-in user); otherwise every office is.
bool ZXOfficeListedForUser(const TFuncParam& context, const QString& officeCode);
