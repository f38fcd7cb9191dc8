#pragma once

// What both plan writers put on the first sheet alike: the resident (name, sex mark,
// birth date, age), the creation date, the care-need level and the texts and dates of
// wishes, health and participation; and the things both look up to do so.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class TRihaPlanCells;
class TZBRihaKeikakuAssess;

// The resident as the plan prints it: the name the plan's key carries, sex code and
// birth date from the recipient record.
struct TRihaPlanResident {
    QString Name;
    QString SexCD;
    bool HasBirthDate = false;
    rtl::TDateTime BirthDate = 0;

    // Read for the plan's key; a recipient not found leaves sex and birth date unset.
    static TRihaPlanResident Of(const TZBRihaKeikakuAssess& APlan);
};

// The name of the plan's care-need level in the code list "要介護状態区分"; empty when
// the plan has none or the code is not in the list.
QString RihaCareLevelName(const TZBRihaKeikakuAssess& APlan);

// The keys of the first sheet that both layouts fill.
const QStringList& RihaCommonFirstSheetKeys();

// Fills those keys and shows the sex mark ("男性" for code "1", "女性" for "2"); the
// sheet's names and marks are cleared before.
void WriteRihaCommonFirstSheet(TRihaPlanCells& ACells, const TZBRihaKeikakuAssess& APlan,
                               const TRihaPlanResident& AResident, const QString& ACareLevelName);
