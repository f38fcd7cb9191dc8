#pragma once

// The rules of the claim screens that need no screen: the benefit rate an
// insurance and person kind imply, the person kinds a late-stage claim allows, the
// visit kinds of the older calendar and how a double-click changes a day, and the
// amount and public-expense shares of a detail line.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <vector>

class TZLIryoHokensyaListView;
class TZLRyoyohiMeisai;
class TZLRyoyohiSeikyuKanri;

namespace nursingclaims {

// The benefit-rate class (KyufuWariaiKbn: 1 "10", 2 "9", 3 "8", 6 "8 (9) ※", 4 "7",
// 5 "その他") the insurance kind and person kind imply; 0 when they imply none.
int impliedRateClass(const QString& AHokenSyurui1, const QString& AHonninKazokuKbn);

// The check message of a late-stage claim whose person kind is 本人, 六歳 or 家族;
// empty when the kinds agree.
QString personKindError(const QString& AHokenSyurui1, const QString& AHonninKazokuKbn);

// One visit kind of the older calendar: its stored code, mark, short name and hint.
struct VisitKind {
    QString Code;
    QString Mark;
    QString Short;
    QString Hint;
};

// The fifteen kinds "1" to "9" and "A" to "F", in button order.
const std::vector<VisitKind>& visitKinds();
// The kind of a code; none for another code.
const VisitKind* visitKindOf(const QString& ACode);

// A double-click on a day with the kind button of the code ("" the clear button):
// clear removes the day's entry; the same code removes it; another code replaces
// the kind; a day without an entry gets one. True when the days changed.
bool toggleVisitDay(TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime ADay, const QString& ACode);

// Amount = unit price × days; each share the amount when the claim has that public
// expense (the other share is left as it is).
void computeDetail(TZLRyoyohiMeisai& ALine, bool AHasKohi1, bool AHasKohi2);

// The visit-day marks the standard calendar offers for a service month yyyymm: all
// eight from 202004, without 7 and 8 before.
bool markOffered(int AMarkID, int ATaisyoNentuki);

// The insurer cell of a claim in the claim lists: its insurer number (none for a claim
// without an insurer, ID 999999), then a blank and the insurer's name when the number
// is set and the insurer list knows it.
QString insurerText(const TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokensyaListView& AInsurers);

} // namespace nursingclaims
