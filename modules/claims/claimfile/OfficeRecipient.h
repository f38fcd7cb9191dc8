#pragma once

// The recipient's RECEIPT.利用者情報 row as the benefit-slip and care-plan fee lines write it.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

namespace db {
class Query;
}

namespace claimfile {

struct TOfficeRecipient {
    bool Found = false;
    QString HokensyaNo;
    QString HiHokensyaNo;
    std::optional<rtl::TDateTime> BirthDay;
    std::optional<QString> Seibetu;
    qint64 Level = 0;  // stored care level 1 to 10
    std::optional<rtl::TDateTime> NinteiStart;
    std::optional<rtl::TDateTime> NinteiEnd;
};

// The row of the claim; not found when the recipient ID is empty or there is no row. The
// query is closed afterwards; an engine error reaches the caller.
TOfficeRecipient readOfficeRecipient(db::Query& query, int jigyosyoCD, int skNengetsu, int teikyoYM, const QString& riyosyaID,
                                     const QString& hiHokensyaNo, int sichosonCD, int yosikiCD);

} // namespace claimfile
