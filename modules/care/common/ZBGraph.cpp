#include "modules/care/common/ZBGraph.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <set>

ZX_REGISTER_CLASS(TZBCKGraph, TZXBasic)

TZBCKGraph::TZBCKGraph(TObject* AOwner) : TZXBasic(AOwner)
{
    FCDispDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCDispDateTimeRange = KeyInsert(std::make_unique<TZXDateTimeRange>());
}

void TZBCKGraph::AddKey(const QString& AKey)
{
    const auto at = std::lower_bound(FTimeIndexList.begin(), FTimeIndexList.end(), AKey);
    if (at == FTimeIndexList.end() || *at != AKey)
        FTimeIndexList.insert(at, AKey);
}

void TZBCKGraph::MakeTimeIndex()
{
    TDateTime from = rtl::today();
    TDateTime to = from;
    QString format = QStringLiteral("yyyyMMdd");
    switch (GraphUnit) {
    case guDay:
        from = FCDispDateRange->FrDate()->Date();
        to = FCDispDateRange->ToDate()->Date();
        break;
    case guHour:
        from = FCDispDateTimeRange->From()->GetDateTime();
        to = FCDispDateTimeRange->To()->GetDateTime();
        format = QStringLiteral("yyyyMMddHH");
        break;
    case guMonth:
        from = rtl::firstDayOfMonth(FCDispDateRange->FrDate()->Date());
        to = FCDispDateRange->ToDate()->Date();
        break;
    default:
        break;
    }
    const auto slotText = [&](TDateTime value) {
        if (GraphUnit == guMonth)
            value = rtl::firstDayOfMonth(value);
        return rtl::toQDateTime(value).toString(format);
    };
    // An hour as a day fraction, counted in whole minutes so the steps stay exact.
    const auto next = [this](TDateTime value) {
        switch (GraphUnit) {
        case guHour:
            return std::round((value + 1.0 / 24.0) * 1440.0) / 1440.0;
        case guMonth:
            return rtl::incMonth(value);
        default:
            return value + 1;
        }
    };
    for (TDateTime cursor = from; cursor <= to + 1e-9; cursor = next(cursor))
        AddKey(slotText(cursor) + QStringLiteral("001"));

    for (const TZBCKKomoku* item : FCKKomokuList) {
        std::set<QString> kept;
        for (const TZBCareKiroku* record : FCKValueList) {
            if (record->CKKomokuID()->IsNull() || item->CKKomokuID()->IsNull() ||
                record->CKKomokuID()->Number() != item->CKKomokuID()->Number())
                continue;
            const QString slot = slotText(record->GetKirokuDateTime());
            for (int sequence = 1;; ++sequence) {
                const QString key = slot + QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
                if (kept.insert(key).second)
                    break;
            }
        }
        for (const QString& key : kept)
            AddKey(key);
    }
}
