#include "modules/claims/claimissue/IssueRun.h"

namespace claimissue {

QString monthLabel(int yyyymm)
{
    return QString::number(yyyymm % 100) + QStringLiteral("月");
}

int monthBefore(int yyyymm)
{
    const int year = yyyymm / 100;
    const int month = yyyymm % 100;
    return month == 1 ? (year - 1) * 100 + 12 : yyyymm - 1;
}

} // namespace claimissue
