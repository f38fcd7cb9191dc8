#pragma once

// The benefit-management figures of a recipient's month: per office and service kind the units
// (short stays: the days) of the month's usage-slip attachment, split by the offices' class
// into the designated-service subtotal and the others, with their sum. The slip builder fills
// its slips from them; the statement builder takes an office's planned units from them when
// none are stored.
//
// The month is the recipient record's (TRiyosyaInfo::KijyunDate). Every database statement runs
// on the caller's query inside the caller's transaction; a failed read is shown by the
// calculation library and answered with false.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"
#include "modules/claims/engine/OfficeReportRecords.h"

#include <QString>

#include <vector>

class TMasterInfo;

namespace carecalc {
class PriorityMonths;
class ShortStayDayMonths;
class SigenTankaMonths;
}

namespace db {
class Query;
}

// Whether the date lies between the first and the last day of the month of monthDate.
bool fChkSameMonth(rtl::TDateTime date, rtl::TDateTime monthDate);

// The visit and day services (short stays included from January 2002) of the month priced
// from the line list into the slip record. From January 2002 the lines outside the insurance
// are left out; in a month whose actuals count (TMasterInfo::IsTaisyoMonth) the planned lines
// are left out and the performed ones priced on their actual side. The line list is as it was
// given when the call returns (apart from the prices written into its lines). cumulativeMode
// is the schedule kind the short-stay days of earlier months are counted on (fCalcRuikeiHi);
// the form chooses the allocation priorities of an actuals month (the care-plan forms 6, 12,
// 72 and 73 take the actual priorities). False when a read or the summary failed. With
// priceMonths the month's unit prices are read once for all calls (fGetSigenTukiSanteiList),
// with priorityMonths the month's allocation priorities, with shortStayDays the earlier
// months' short-stay days of every recipient.
bool fMakeKyufuKanriRep(db::Query& query, TRiyosyaInfo& recipient, TMasterInfo& master,
                        TOwnedList<TTimeData>& lines, THKyufuRep& rep, int cumulativeMode, int form,
                        carecalc::SigenTankaMonths* priceMonths = nullptr,
                        carecalc::PriorityMonths* priorityMonths = nullptr,
                        carecalc::ShortStayDayMonths* shortStayDays = nullptr);

// The short stays of the month priced into the short-stay slip record: days per office and
// service kind, the days of lines marked for the twin tables (給付区分 "1") taken off their
// office and kind; the earlier months' days of the period as the calculation library counts
// them on the schedule kind allocationMode. False when a read or the summary failed.
bool fMakeTKyufuKanriRep(db::Query& query, TRiyosyaInfo& recipient, TMasterInfo& master,
                         TOwnedList<TTimeData>& lines, TTKyufuRep& rep, int allocationMode,
                         carecalc::SigenTankaMonths* priceMonths = nullptr,
                         carecalc::PriorityMonths* priorityMonths = nullptr,
                         carecalc::ShortStayDayMonths* shortStayDays = nullptr);

// Fills the slip lines from the attachment's service rows (subtotal and outside-limit rows and
// rows without an office number are left out): a new line whenever the office number or the
// service kind changes, kept when its units are 1 or more.
void fFillKyufuKanriRep(const TMasterInfo& master, const TOwnedList<THSyukeiMeisai>& attachmentRows,
                        THKyufuRep& rep);

// Days of twin-table lines of one agency and service kind, taken off the short-stay slip line.
struct TTwinDays {
    int KikanCD = 0;
    QString ServiceSyurui;
    int Days = 0;
};

// Fills the short-stay slip lines from the summary's short-stay rows (rows without an office
// number and rows outside the allowance are left out): a new line whenever the office number or
// the service kind changes; an office of class 1 in the master's office list counts as
// designated, any other (or an unknown one) as the others; lines of 1 day or more are kept.
void fFillTKyufuKanriRep(const TMasterInfo& master, const TOwnedList<TTSyukeiMeisai>& shortStayRows,
                         const std::vector<TTwinDays>& twinDays, TTKyufuRep& rep);
