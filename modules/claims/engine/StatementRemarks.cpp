#include "modules/claims/engine/StatementRemarks.h"

#include "framework/business/MasterInfo.h"
#include "platform/rtl/ShiftJis.h"

namespace {

constexpr qsizetype kRemarksBytes = 20;

int dayOf(rtl::TDateTime date)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(date, y, m, d);
    return d;
}

int toInt(const QString& text)
{
    return text.toInt();
}

// Minutes of a visit from its start to its end, an end hour that sorts before the start hour
// counting as the next day.
int visitMinutes(const QString& startHour, const QString& startMin, const QString& endHour, const QString& endMin)
{
    int minutes = toInt(endHour) * 60 + toInt(endMin) - toInt(startHour) * 60 - toInt(startMin);
    if (endHour < startHour)
        minutes += 1440;
    return minutes;
}

// Night visit care of 240 minutes or more reports its length.
QString visitLengthRemark(const TTimeData& line, const TKikan& kikan)
{
    const bool performed = kikan.TeikyoJikanHyokaKbn == QStringLiteral("2");
    const QString& sh = performed ? line.JisiStartHour : line.StartHour;
    const QString& sm = performed ? line.JisiStartMin : line.StartMin;
    const QString& eh = performed ? line.JisiEndHour : line.EndHour;
    const QString& em = performed ? line.JisiEndMin : line.EndMin;
    const int length = visitMinutes(sh, sm, eh, em);
    const int adjusted = kikan.IjoMimanKbn == 1 ? length - 1 : length;
    return adjusted >= 240 ? QString::number(length) : QString();
}

// Whether the institution has the classification valid on the day.
bool hasClassification(const TKikan& kikan, int kbn, int value, rtl::TDateTime day)
{
    for (const auto& row : kikan.TaiseiList) {
        if (row->TaiseiKbnCD == kbn && row->TaiseiCD == value && row->TekiyoStart <= day
            && (row->TekiyoEnd == 0 || row->TekiyoEnd >= day))
            return true;
    }
    return false;
}

// Performed visits of kind 100 in the month (within the line's per-diem period when it has one).
QString visitCount(const TTimeData& line, const std::vector<TTimeData*>& lines)
{
    int count = 0;
    for (const TTimeData* other : lines) {
        if (other->JisiSyuruiCD != 100 || other->JisiJyokyo == 1 || other->JisiJyokyo == 3)
            continue;
        if (line.HiwariFrom != 0 && (other->JisiDate < line.HiwariFrom || other->JisiDate > line.HiwariTo))
            continue;
        ++count;
    }
    return QString::number(count);
}

} // namespace

QString joinRemarks(const QString& currentRemarks, const QString& text)
{
    if (currentRemarks.isEmpty())
        return text;
    const QString joined = currentRemarks + u',' + text;
    return rtl::byteLength(joined) <= kRemarksBytes ? joined : currentRemarks;
}

QString fDayRemarkLetter(const QString& code)
{
    static const QString letters = QStringLiteral("ｲﾛﾊﾆﾎﾍﾄﾁﾘ");
    if (code.size() != 1 || code[0] < u'1' || code[0] > u'9')
        return QString();
    return letters.mid(code[0].unicode() - u'1', 1);
}

QString fMakeTekiyo(const TTimeData& line, const TService& item, const TMasterInfo& master,
                    const QString& currentRemarks, const std::vector<TTimeData*>& lines)
{
    const QString code = item.ServiceCode;
    const TKikan* kikan = master.FindKikan(line.KikanCD);
    QString current = currentRemarks;
    QString text;
    switch (line.SigenCD) {
    case 100:
        if (kikan == nullptr)
            return QString();
        text = visitLengthRemark(line, *kikan);
        current.clear();
        break;
    case 130:
        if (code.mid(2, 4) == QStringLiteral("7000"))
            text = QStringLiteral("%1日").arg(dayOf(line.JisiDate));
        else if (code >= QStringLiteral("133111") && code <= QStringLiteral("133118"))
            return visitCount(line, lines);
        break;
    case 150:
    case 1150:
    case 4017:
    case 4067:
        return line.Tekiyo;
    case 420:
    case 1420:
        if (kikan != nullptr && hasClassification(*kikan, 1300, 20, rtl::lastDayOfMonth(line.JisiDate)))
            text = QStringLiteral("ｻ");
        text += QStringLiteral("%1日").arg(dayOf(line.JisiDate));
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return current;
    return joinRemarks(current, text);
}
