#pragma once

// The era dates of a statement's dated part as the date dialogs hand them in and out: the
// era name (two characters), the year, "年", the month, "月", the day and "日", each number
// two digits wide ("平成12年04月01日"); an empty or blank text is no date. The dialogs show
// them in era-date edits and check what was typed before they take it.

#include "platform/rtl/DateTime.h"

#include <QString>

class QWidget;
class TZXWarekiEdit;

namespace statementeditor {

// An era-date edit of the name.
TZXWarekiEdit* eraDateEdit(QWidget* parent, const char* name);

struct TEraDateParts {
    QString Era;
    QString Year;
    QString Month;
    QString Day;
};

// The parts of an era date text; all empty for a blank text.
TEraDateParts eraDateParts(const QString& text);
// The era date text of the parts, each number padded on the left with "0" to two digits.
QString eraDateText(const TEraDateParts& parts);

// The era date text of a date; empty for no date (0).
QString eraDateTextOf(rtl::TDateTime date);

// The parts as the edit holds them (numbers trimmed).
TEraDateParts partsOf(const TZXWarekiEdit& edit);
// Shows the text in the edit (its era chosen by name; an unknown era leaves it empty).
void showEraDate(TZXWarekiEdit& edit, const QString& text);
// Whether every part (era, year, month, day) is filled, and whether any is.
bool allPartsFilled(const TZXWarekiEdit& edit);
bool anyPartFilled(const TZXWarekiEdit& edit);

// Whether the typed date may be taken. False without a message when year, month and day
// are all blank; otherwise each refusal is shown with the caption, naming the field by its
// label, and the focus goes to the part at fault.
bool CheckWarekiDate(TZXWarekiEdit& edit, const QString& label, const QString& caption);

// Whether a resident may be admitted on the date: before April 2000 only one placed under
// the former system (kyuSotiKbn 2); a refusal is shown with the caption and the focus goes
// to the year of the edit.
bool admissionAllowed(TZXWarekiEdit& edit, rtl::TDateTime admission, int kyuSotiKbn, const QString& caption);

} // namespace statementeditor
