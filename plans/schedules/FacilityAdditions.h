#pragma once

// What completes a month's schedule lines before they are calculated, beyond the addition
// rules themselves (SanteiKomokuList.h): the month's base-service reductions read from the
// claim tables (a free function: the rate rule is the calculation library's), the reduction item alone added to lines, the overnight-stay days of a period,
// and the addition rules applied to schedule entries.

#include "framework/business/SanteiKomokuList.h"

class TCarecalcHknTimeJ;
class TFuncParam;
class TMasterInfo;

namespace db {
class Query;
}

// Replaces the list's reductions by those of the month (yyyymm) of RECEIPT.基本サービス減算実績:
// from April 2003 on every rate is 100; an empty item code is -1. A database error reaches
// the caller; the reductions read before it stay in the list.
bool fLoadGenzan(TGenzanList& List, db::Query& Query, int Yyyymm);

// Adds only the reduction item of each line's organisation and date (when it has one) to
// the line's actual items (kept sorted, without duplicates) and from them to its plan items.
void pSetGenzanSanteiKomoku(TOwnedList<TTimeData>& Lines, const TGenzanList* Genzan);

// The overnight-stay days (care-content class "2" lines of the recipient at the office) in
// the overlap of the two periods (a first period ending at 0 is open); 0 when they do not
// overlap or the office does not take its facility details from the schedules (source
// "3"). Database errors reach the caller, a failed read of the source or of the system
// table (already shown) as a DatabaseError too.
int fGetGaihakuNissu(TFuncParam& Context, db::Query& Query, const TMasterInfo& Master, int Yyyymm, int KikanCD,
                     const QString& RiyosyaID, rtl::TDateTime From1, rtl::TDateTime To1, rtl::TDateTime From2,
                     rtl::TDateTime To2);

// The addition rules applied to schedule entries (kind 0 every day, no start date, no
// reductions): the codes go into each entry's actual items, and all of those into its plan
// items, both kept sorted without duplicates.
void pSetSanteiKomokuEntries(const TMasterInfo& Master, const TRiyosyaInfo& Riyosya,
                             const std::vector<TCarecalcHknTimeJ*>& Entries);

// Whether a statement line's service name marks an external service ("予防外部", "予外" or
// "外部" at its start).
bool fIsGaibuServiceName(const QString& ServiceName);

// The external-service short-stay forms (63 and 64): when a line of any payer of the statement
// is an external service, every payer's totals plan the recipient's visit limit (which the
// calculation library fills with the outsourcing limit for those resources). Any other form
// is left alone. The statement holds its payers in KohiBetu, each with its Lines (carrying
// ServiceName) and its Syukei totals (carrying the text KeikakuTensu).
template <class Statement>
void pSetGaibuGendoTani(int YosikiCD, Statement& Kyotaku, const TRiyosyaInfo& Riyosya)
{
    if (YosikiCD != 63 && YosikiCD != 64)
        return;
    bool external = false;
    for (const auto& payer : Kyotaku.KohiBetu)
        for (const auto& line : payer->Lines)
            external = external || fIsGaibuServiceName(line->ServiceName);
    if (!external)
        return;
    for (auto& payer : Kyotaku.KohiBetu)
        payer->Syukei.KeikakuTensu = QString::number(Riyosya.HomonTusyoGendo);
}
