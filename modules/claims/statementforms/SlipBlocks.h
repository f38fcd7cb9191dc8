#pragma once

// What the benefit-management slips share: the title with the service month, the insured
// person's block, the correction box of the default heading, the era parts of the slip's
// dates, and the box rules of office names, numbers and planned units.

#include "modules/claims/statementforms/FormDefinition.h"

#include <QString>

#include <functional>
#include <utility>

namespace statementforms {

class FormBuilder;

const TKyufuHeader& slipHeader(const FieldContext& c);

// Characters 1 to `boxes` of a text, from the first box on (the boxes fill from the left).
QString fromTheLeft(const QString& text, int boxes);

// The era parts of a date; nothing for a zero date or one no era converts.
struct EraDate {
    QString era;
    QString year;
    QString month;
    QString day;
};
EraDate eraOf(rtl::TDateTime date);

// A text at 7 points as it stands.
Field plainText(const QString& name, qreal x, qreal y, Source source);

// The era name at (x, y), then the year, the month and (withDay) the day of the date in two
// boxes each with "年" "月" "日" after them; the era name only while eraShown holds.
void slipEraFields(FormBuilder& b, const QString& name, qreal x, qreal y,
                   std::function<rtl::TDateTime(const FieldContext&)> date, bool withDay, Condition eraShown = {});

// The planned units in five boxes from the right; "#" in every box for a text that does not
// fit them or is empty.
QString plannedUnits(const QString& text);

// The two lines of a line's office name: 22 bytes each, the first one byte shorter when byte
// 22 starts a double-byte character; the rest is cut.
std::pair<QString, QString> officeNameLines(const QString& name);

// The title "給付管理票" and the service month "（" era "年" month "月分）" beside it.
void addSlipTitle(FormBuilder& b);

// The insured person: insurer number and name, insured number, kana, name, birth date with
// its era circles and sex, in the left block of the header.
void addSlipInsuredPerson(FormBuilder& b);

// The correction of the default heading (tag 99): "修正" or "取消" in its box at the top right
// by the slip's creation kind, nothing for another kind or heading.
void addSlipCorrection(FormBuilder& b);

} // namespace statementforms
