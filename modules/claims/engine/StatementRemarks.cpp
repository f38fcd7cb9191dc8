#include "modules/claims/engine/StatementRemarks.h"

#include "framework/business/MasterInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"

#include <initializer_list>
#include <optional>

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

namespace {

bool isShortStayRoomResource(int sigenCD)
{
    switch (sigenCD) {
    case 320: case 330: case 340: case 350: case 1320: case 1330: case 1340: case 1350:
        return true;
    default:
        return false;
    }
}

bool isFacilityRoomResource(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 510 || sigenCD == 520 || sigenCD == 530 || sigenCD == 2500;
}

bool isOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes) {
        if (code == QLatin1String(c))
            return true;
    }
    return false;
}

// The first rule, by resource and code: a result that stands as the remarks; empty when no
// rule of this kind applies.
std::optional<QString> ownRemarks(const TTimeData& line, const QString& code, const TTekiyoContext& context)
{
    const TRiyosyaInfo* recipient = context.Recipient;
    const auto recipientText = [&](QString TRiyosyaInfo::*text) {
        return recipient != nullptr ? recipient->*text : QString();
    };
    switch (line.SigenCD) {
    case 130:
        if (code >= QStringLiteral("133111") && code <= QStringLiteral("133118"))
            return visitCount(line, context.Lines);
        break;
    case 140:
    case 1140:
        // Discharge-related codes name the recipient's discharge text.
        if (isOneOf(code, {"142112", "142212", "145001", "145002", "145003", "645001"}))
            return recipientText(&TRiyosyaInfo::HoKobetuRiha);
        break;
    case 150:
    case 1150:
    case 4017:
    case 4067:
        return line.Tekiyo;
    case 310:
        if (isOneOf(code, {"165501", "165502", "165602", "165603", "165604", "165613"}))
            return recipientText(&TRiyosyaInfo::TuRihaJyudo);
        if (code == QStringLiteral("165610"))
            return fDayRemarkLetter(recipientText(&TRiyosyaInfo::TuKobetuRiha));
        break;
    case 320:
        if (code == QStringLiteral("216116"))
            return recipientText(&TRiyosyaInfo::TanseiIryoRenkei);
        break;
    case 330:
        if (code == QStringLiteral("226278") || code == QStringLiteral("226279"))
            return fDayRemarkLetter(recipientText(&TRiyosyaInfo::TanRoJyudo));
        break;
    case 510:
        if (code == QStringLiteral("526252") || code == QStringLiteral("526253"))
            return context.StayStart > 0 ? rtl::formatDateTime(u"yyyymmdd", context.StayStart) : QString();
        if (code == QStringLiteral("526356"))
            return QString();  // the pressure-ulcer assessment is kept by the event-based system only
        break;
    case 500:
        if (code == QStringLiteral("516356"))
            return QString();
        break;
    case 2500:
        if (code == QStringLiteral("546356"))
            return QString();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

QString fMakeTekiyo(const TTimeData& line, const TService& item, const QString& currentRemarks,
                    const TTekiyoContext& context)
{
    const QString code = item.ServiceCode;
    if (const std::optional<QString> own = ownRemarks(line, code, context))
        return *own;
    const TKikan* kikan = context.Master.FindKikan(line.KikanCD);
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
        break;
    case 420:
    case 1420:
        if (kikan != nullptr && hasClassification(*kikan, 1300, 20, rtl::lastDayOfMonth(line.JisiDate)))
            text = QStringLiteral("ｻ");
        text += QStringLiteral("%1日").arg(dayOf(line.JisiDate));
        break;
    default:
        break;
    }
    const TRiyosyaInfo* recipient = context.Recipient;
    if (isShortStayRoomResource(line.SigenCD)) {
        // A shared room names the recipient's reason for it.
        if (kikan == nullptr)
            return QString();
        return line.SyuruiCD == 50 && recipient != nullptr ? recipient->TankiTasyoRiyu : QString();
    }
    if (isFacilityRoomResource(line.SigenCD)) {
        if (kikan == nullptr)
            return QString();
        if ((line.SigenCD == 520 || line.SigenCD == 530) && line.SyuruiCD == 200)
            text = QString::number(dayOf(line.JisiDate));
        else
            return line.SyuruiCD == 50 && recipient != nullptr ? recipient->SisetuTasyoRiyu : QString();
    }
    if (text.isEmpty())
        return current;
    return joinRemarks(current, text);
}

QString fMakeTekiyo(const TTimeData& line, const TService& item, const TMasterInfo& master,
                    const QString& currentRemarks, const std::vector<TTimeData*>& lines)
{
    return fMakeTekiyo(line, item, currentRemarks, TTekiyoContext{master, lines});
}
