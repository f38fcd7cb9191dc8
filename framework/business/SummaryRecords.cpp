#include "framework/business/SummaryRecords.h"

QString THSyukeiMeisai::GetSortKey() const
{
    // A total line sorts after every code of its service kind.
    if (ServiceName.contains(QStringLiteral("合計")))
        return ServiceCD.left(2) + QStringLiteral("ZZZZ");
    return ServiceCD;
}

TSyukeiInfo::TSyukeiInfo() = default;
TSyukeiInfo::~TSyukeiInfo() = default;
