#pragma once

// The writer that fills the report stored with a plan into its spreadsheet template:
// the recipient, the three report texts, hygiene materials, the party informed, the
// remarks, the GAF score, authors, office and physician, and a calendar of one or two
// months whose day cells show the visit marks.

#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "platform/rtl/DateTime.h"

class TZLKangoKeikakusyo;

class TZLHoukokuExcelRep : public TZLPlanSheetRep {
public:
    TZLHoukokuExcelRep() = default;

    // Fills the plan's report (a TZLKangoKeikakusyo) into the active sheet.
    void WriteData(TObject* AData) override;

    // The months of the two calendar blocks: the plan month alone, or the month
    // before and the plan month when a visit day counts in the month before; 0 for a
    // block without month.
    static void CalendarMonths(const TZLKangoKeikakusyo& APlan, rtl::TDateTime& AFirst, rtl::TDateTime& ASecond);
    // The number of kind marks per day cell of the layout (layouts from version 3 on).
    int KindMarkCount(const TZLKangoKeikakusyo& APlan) const;

    // Layout switches B, C and D, from the report's hygiene flag.
    TZLKeikakuLayoutFlags Flags;

private:
    void WriteCalendar(const TZLKangoKeikakusyo& APlan);
};
