#pragma once

// A recipient's medical-insurance records that touch a month, their periods cut so
// that they tile the month without overlap: the newest covers from its start to its
// end (or the month's end), each older one up to the day before the next newer one
// starts, down to the record covering the month's first day. The station bills each
// record for its part of the month.

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/core/ZXData.h"

#include "platform/rtl/DateTime.h"

class TZXUnyoGroupCtrl;

class TZLRiyosyaIryoHokenInfo : public TZXBasic {
    ZX_CLASS(TZLRiyosyaIryoHokenInfo)
public:
    explicit TZLRiyosyaIryoHokenInfo(TObject* AOwner = nullptr);

    // The open key's recipient's records of the nursing project (the first project of
    // kind 10 of the host's operation groups) between the two days; empty without such
    // a project. False when the records could not be read.
    bool LoadForMonth(rtl::TDateTime AFirstDay, rtl::TDateTime ALastDay);
    // Loads the month and answers the copy of that event; none when there is none.
    TZLIryoHokenJyoho* FindByEvent(int AEventID, rtl::TDateTime AEventDate, rtl::TDateTime AFirstDay,
                                   rtl::TDateTime ALastDay);

    TZLIryoHokenJyoho* Jyoho(int AIndex) const;

    TZXList* const RiyosyaIryoHokenList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIryoHokenJyoho>()));

private:
    // The host context's operation groups; none when they are not at hand.
    static const TZXUnyoGroupCtrl* Groups();
};
