#pragma once

// The records II of one staff member's day, printed through the nursing-records
// module file: its print export chooses the form of each record by the program type
// handed over as the printer's report variant and by the record's data environment:
// the spreadsheet form for type 1, for a record without environment and for one of
// the new layout; the printed form otherwise.

#include "framework/forms/controls/ZXProgress.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>

class TZLKangoKiroku2;
class TZLKangoKiroku2View;
class TZXModule;
class TZXOpenKey;
class TZXPrinter;

namespace visitapproval {

// The module file whose print export prints records II.
inline const QString kKiroku2Module = QStringLiteral("nursingrecords");
// The form index of that export that picks the record's own form.
inline constexpr int kKiroku2FormIndex = 30;

// The program type of the records II program the project registers (task
// "UID_KANGOKIROKU2", operation type 70); 0 when there is none.
int Kiroku2ProgramType(const TZXOpenKey& AKey);

class TKiroku2DayPrint {
public:
    TKiroku2DayPrint();
    ~TKiroku2DayPrint();
    TKiroku2DayPrint(const TKiroku2DayPrint&) = delete;
    TKiroku2DayPrint& operator=(const TKiroku2DayPrint&) = delete;

    // The day's records with the staff member as main visitor, in the order of
    // their visit; the list stays valid until the next load.
    const TZXRunList& LoadDay(const TZXOpenKey& AKey, int ASyokuinID, rtl::TDateTime ADay);
    // Loads the record in full and prints it without preview on the printer,
    // whose report variant becomes the program type. False when the record does
    // not load or the module file or its print export is missing.
    bool Print(TZLKangoKiroku2& ARecord, TZXModule& ALoader, TZXPrinter& APrinter, int AProgramType) const;

private:
    std::unique_ptr<TZLKangoKiroku2View> FView;
    TZXRunList FRecords;
};

} // namespace visitapproval
