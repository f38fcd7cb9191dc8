#include "modules/care/carerecords/GraphPeriod.h"

namespace carerecords {

const std::vector<GraphPeriodCode>& graphPeriodCodes()
{
    static const std::vector<GraphPeriodCode> codes = {
        {QStringLiteral("1"), QStringLiteral("基準日"), GraphBaseControl::Date},
        {QStringLiteral("3"), QStringLiteral("過去3日間"), GraphBaseControl::Date},
        {QStringLiteral("7"), QStringLiteral("過去7日間"), GraphBaseControl::Date},
        {QStringLiteral("30"), QStringLiteral("過去30日間"), GraphBaseControl::Date},
        {QStringLiteral("90"), QStringLiteral("過去90日間"), GraphBaseControl::Date},
        {QStringLiteral("YYYYMM"), QStringLiteral("月間"), GraphBaseControl::Month},
        {QStringLiteral("YYYY"), QStringLiteral("年間"), GraphBaseControl::Year},
        {QStringLiteral("RANGE"), QStringLiteral("期間指定"), GraphBaseControl::Range},
    };
    return codes;
}

const GraphPeriodCode* findGraphPeriodCode(const QString& ACode)
{
    for (const GraphPeriodCode& entry : graphPeriodCodes()) {
        if (entry.code == ACode)
            return &entry;
    }
    return nullptr;
}

std::optional<std::pair<QDate, QDate>> graphPeriod(const QString& ACode, const QDate& ABaseDate,
                                                   const QDate& ARangeFrom, const QDate& ARangeTo)
{
    const GraphPeriodCode* entry = findGraphPeriodCode(ACode);
    if (entry == nullptr)
        return std::nullopt;
    if (entry->base == GraphBaseControl::Range) {
        if (!ARangeFrom.isValid() || !ARangeTo.isValid() || ARangeTo < ARangeFrom)
            return std::nullopt;
        return std::make_pair(ARangeFrom, ARangeTo);
    }
    if (!ABaseDate.isValid())
        return std::nullopt;
    switch (entry->base) {
    case GraphBaseControl::Month: {
        const QDate first(ABaseDate.year(), ABaseDate.month(), 1);
        return std::make_pair(first, first.addDays(first.daysInMonth() - 1));
    }
    case GraphBaseControl::Year:
        return std::make_pair(QDate(ABaseDate.year(), 1, 1), QDate(ABaseDate.year(), 12, 31));
    default:
        return std::make_pair(ABaseDate.addDays(1 - entry->code.toInt()), ABaseDate);
    }
}

} // namespace carerecords
