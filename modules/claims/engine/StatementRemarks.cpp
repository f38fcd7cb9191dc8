#include "modules/claims/engine/StatementRemarks.h"

#include "framework/business/MasterInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "modules/claims/engine/GuardedRead.h"

#include <initializer_list>
#include <optional>
#include <set>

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

int serviceMonthOf(const TTimeData& line, const TTekiyoContext& context)
{
    return context.ServiceYM > 0 ? context.ServiceYM : rtl::toMonthKey(line.Date);
}

// The date the recipient's dated entry of the kind (a discharge, an admission or a
// certification) reports for the line's resource and institution on its service date; the
// fallback text when there is none.
QString datedEntryOr(const TTimeData& line, int kind, const TRiyosyaInfo* recipient, QString TRiyosyaInfo::*fallback)
{
    if (recipient == nullptr)
        return QString();
    if (const TSeikyuInfo* entry = recipient->FindSanteiInfo(line.SigenCD, line.KikanCD, line.Date, kind))
        return rtl::formatDateTime(u"yyyymmdd", entry->KisanDate);
    return recipient->*fallback;
}

// The start-up additions name the day the institution started its business.
QString businessStart(const TTimeData& line, const TTekiyoContext& context)
{
    const TKikan* kikan = context.Master.FindKikan(line.KikanCD);
    return kikan != nullptr ? kikan->JigyoKaisiDate : QString();
}

// The pressure-ulcer assessment is recorded only where the groupware side keeps the records.
QString pressureUlcer(const TTimeData& line, const TTekiyoContext& context)
{
    if (!context.Integrated || context.Query == nullptr || context.Recipient == nullptr)
        return QString();
    const rtl::TDateTime first = rtl::firstDayOfMonth(line.JisiDate);
    return fGetJyokusoTekiyo(*context.Query, context.Recipient->RiyosyaID, line.KikanCD, first,
                             rtl::lastDayOfMonth(first));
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
        // Short intensive rehabilitation names the discharge, admission or certification date.
        if (code == QStringLiteral("145001"))
            return datedEntryOr(line, 780, recipient, &TRiyosyaInfo::HoKobetuRiha);
        if (code == QStringLiteral("145002"))
            return datedEntryOr(line, 785, recipient, &TRiyosyaInfo::HoKobetuRiha);
        if (code == QStringLiteral("145003") || code == QStringLiteral("645001"))
            return datedEntryOr(line, 880, recipient, &TRiyosyaInfo::HoKobetuRiha);
        if (code == QStringLiteral("142112") || code == QStringLiteral("142212"))
            return recipientText(&TRiyosyaInfo::HoKobetuRiha);
        break;
    case 150:
    case 1150:
    case 4017:
    case 4067:
        return line.Tekiyo;
    case 310:
        if (code == QStringLiteral("165602"))
            return datedEntryOr(line, 780, recipient, &TRiyosyaInfo::TuKobetuRiha);
        if (code == QStringLiteral("165613"))
            return datedEntryOr(line, 880, recipient, &TRiyosyaInfo::TuKobetuRiha);
        if (code == QStringLiteral("165603"))
            return datedEntryOr(line, 785, recipient, &TRiyosyaInfo::TuKobetuRiha);
        if (isOneOf(code, {"165501", "165502", "165604"}))
            return recipientText(&TRiyosyaInfo::TuKobetuRiha);
        // Intensive medical management names the recipient's state by its letter.
        if (code == QStringLiteral("165610"))
            return fDayRemarkLetter(recipientText(&TRiyosyaInfo::TuRihaJyudo));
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
            return pressureUlcer(line, context);
        break;
    case 500:
        if (code == QStringLiteral("516356"))
            return pressureUlcer(line, context);
        break;
    case 530:
        if (code == QStringLiteral("556451"))
            return businessStart(line, context);
        break;
    case 2350:
    case 2370:
    case 3350:
        if (isOneOf(code, {"736139", "736140", "776139", "756139", "756140"}))
            return businessStart(line, context);
        break;
    case 2500:
        if (code == QStringLiteral("546356"))
            return pressureUlcer(line, context);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The performed kinds whose days a service that plans its own care reports, in their order.
std::vector<int> countedKinds(int sigenCD)
{
    return sigenCD == 2370 ? std::vector<int>{35, 40, 50, 60} : std::vector<int>{40, 50, 60};
}

// The days by performed kind (two digits each) of a service that plans its own care: the
// counts already in the remarks plus the distinct service dates of the month's lines of the
// resource, within the line's per-diem period (from 201204) or its validity period (before).
QString kindDayCounts(const TTimeData& line, const TService& item, const QString& currentRemarks,
                                     const TTekiyoContext& context)
{
    const TMasterInfo& master = context.Master;
    const bool revised = serviceMonthOf(line, context) >= 201204;
    if (!revised && !master.IsSanteiTani1(line.SigenCD, line.SyuruiCD))
        return QString();
    const int performedKind = line.JisiSyuruiCD == -1 ? line.SyuruiCD : line.JisiSyuruiCD;
    if (performedKind == 30 || (line.SigenCD == 2370 && performedKind == 200))
        return QString();
    if (line.SigenCD == 2370 && performedKind == 70)
        return currentRemarks;
    const std::vector<int> kinds = countedKinds(line.SigenCD);
    std::vector<std::set<rtl::TDateTime>> dates(kinds.size());
    const bool perDiem = master.IsYobi18Flag(line.SigenCD, item.ServiceCode, line.JisiDate);
    for (const TTimeData* other : context.Lines) {
        if (other->SigenCD != line.SigenCD || other->JisiJyokyo == 1 || other->JisiJyokyo == 3)
            continue;
        if (rtl::toMonthKey(other->Date) < 201204 && master.IsSanteiTani1(other->SigenCD, other->SyuruiCD))
            continue;
        bool inside = true;
        if (revised && perDiem)
            inside = line.HiwariFrom == 0 || (other->Date >= line.HiwariFrom && other->Date <= line.HiwariTo);
        else if (!revised)
            inside = other->Date >= line.TekiyoStart && (line.TekiyoEnd == 0 || other->Date <= line.TekiyoEnd);
        if (!inside)
            continue;
        const int kind = other->JisiSyuruiCD == -1 ? other->SyuruiCD : other->JisiSyuruiCD;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k] == kind)
                dates[k].insert(other->Date);
        }
    }
    QString text;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int previous = currentRemarks.mid(static_cast<qsizetype>(2 * k), 2).toInt();
        text += QStringLiteral("%1").arg(previous + static_cast<int>(dates[k].size()), 2, 10, QLatin1Char('0'));
    }
    return text;
}

// Whether the institution is of an enhanced-function type (classification 1180 of value 20,
// 30 or 40) on the day.
bool isEnhancedFunction(const TKikan& kikan, rtl::TDateTime day)
{
    return hasClassification(kikan, 1180, 20, day) || hasClassification(kikan, 1180, 30, day)
           || hasClassification(kikan, 1180, 40, day);
}

// A text appended to the remarks, after a comma when there are some.
QString appended(const QString& remarks, const QString& text)
{
    if (text.isEmpty())
        return remarks;
    return remarks.isEmpty() ? text : remarks + u',' + text;
}

// The reason the recipient stays in a shared room: the movement event's where room changes
// are kept as events, else the recipient's own text.
QString roomReason(const TTimeData& line, const TTekiyoContext& context, QString TRiyosyaInfo::*ownText)
{
    const TRiyosyaInfo* recipient = context.Recipient;
    if (recipient == nullptr)
        return QString();
    if (context.Integrated && context.Query != nullptr)
        return fLoadRoomReason(*context.Query, recipient->RiyosyaID, line.KikanCD, line.Date);
    return recipient->*ownText;
}

// A short stay: a shared room's reason, and the enhanced-function remark of such an institution.
QString shortStayRemarks(const TTimeData& line, const TKikan& kikan, const TTekiyoContext& context)
{
    QString remarks = line.SyuruiCD == 50 ? roomReason(line, context, &TRiyosyaInfo::TankiTasyoRiyu) : QString();
    const TRiyosyaInfo* recipient = context.Recipient;
    if (recipient != nullptr && isEnhancedFunction(kikan, rtl::lastDayOfMonth(line.JisiDate)))
        remarks = appended(remarks, recipient->RyoyoKinoKyoka);
    return remarks;
}

// A facility: a shared room's reason, and the enhanced-function remarks of such an institution
// whose care content counts for them (from 201804 a medical-care facility's also without the
// classification).
QString facilityRemarks(const TTimeData& line, const TKikan& kikan, const TTekiyoContext& context)
{
    QString remarks = line.SyuruiCD == 50 ? roomReason(line, context, &TRiyosyaInfo::SisetuTasyoRiyu) : QString();
    const TRiyosyaInfo* recipient = context.Recipient;
    if (recipient == nullptr || (recipient->RyoyoKinoKyoka.isEmpty() && recipient->RyoyoKinoKyokaDCP.isEmpty()))
        return remarks;
    const bool careContent = context.Master.GetKaigoNaiyoSyubetu(line.SigenCD, line.SyuruiCD) == QStringLiteral("1");
    if (!careContent)
        return remarks;
    if (isEnhancedFunction(kikan, rtl::lastDayOfMonth(line.JisiDate))) {
        if (recipient->RyoyoKinoKyokaDCP.isEmpty())
            return appended(remarks, recipient->RyoyoKinoKyoka);
        if (recipient->RyoyoKinoKyoka.isEmpty())
            return appended(remarks, recipient->RyoyoKinoKyokaDCP);
        return appended(remarks, recipient->RyoyoKinoKyoka + u',' + recipient->RyoyoKinoKyokaDCP);
    }
    if (line.SigenCD == 520 && serviceMonthOf(line, context) >= 201804)
        return appended(remarks, recipient->RyoyoKinoKyokaDCP);
    return remarks;
}

} // namespace

QChar fJyokusoDigit(const QString& value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return QString::number((ok ? number : 1) - 1).at(0);
}

QString fGetJyokusoTekiyo(db::Query& query, const QString& riyosyaID, int kikanCD, rtl::TDateTime monthFirst,
                          rtl::TDateTime monthLast)
{
    query.close();
    query.setSql(QStringLiteral(
        "select E.対象日, V.項目ID, V.記録値 from GROUPWARE.UG運用事業サービス S, GROUPWARE.UG運用業務 G,"
        " GROUPWARE.REイベント記録 E, BASIC.RK汎用記録値 V"
        " where S.サービス機関ID = :KikanCD and G.運用グループID = S.運用グループID and G.運用事業ID = S.運用事業ID"
        " and G.運用業務識別子 = 'JYOKUSO_CAREPLAN' and E.運用グループID = G.運用グループID and E.運用事業ID = G.運用事業ID"
        " and E.運用業務ID = G.運用業務ID and E.利用者ID = :ID and E.対象日 >= :Kara and E.対象日 < :Made"
        " and V.運用ID = E.運用グループID and V.イベント日 = E.イベント日 and V.イベントID = E.イベントID"
        " and (V.項目ID between 8 and 11 or V.項目ID between 22 and 29) order by E.対象日 desc, V.項目ID"));
    query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
    query.parameter(QStringLiteral("ID")).setText(riyosyaID);
    query.parameter(QStringLiteral("Kara")).setDateTime(monthFirst);
    query.parameter(QStringLiteral("Made")).setDateTime(monthLast + 1);
    query.open();
    QString text(12, u' ');
    rtl::TDateTime newest = 0;
    for (; !query.eof(); query.next()) {
        const rtl::TDateTime day = query.field(0).asDateTime();
        if (newest == 0)
            newest = day;
        if (day != newest)
            break;
        // Item 8 is the first digit, 9 to 11 the next three, 22 to 29 the last eight.
        const int item = static_cast<int>(query.field(1).asInteger());
        const int position = item <= 11 ? item - 8 : item - 22 + 4;
        text[position] = fJyokusoDigit(query.field(2).asText());
    }
    query.close();
    return text.contains(u' ') ? QString() : text;
}

QString fLoadRoomReason(db::Query& query, const QString& riyosyaID, int kikanCD, rtl::TDateTime date)
{
    QString reason;
    claims::guardedRead(QString(), QStringLiteral("RI異動居室"), query, [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select R.多床室理由 from BASIC.RI異動居室 R, GROUPWARE.REイベント記録 E"
            " where R.運用ID = E.運用グループID and R.イベント日 = E.イベント日 and R.イベントID = E.イベントID"
            " and E.利用者ID = :ID and R.サービス機関ID = :KikanCD and R.開始日 <= :Day"
            " and (R.終了日 >= :Day or R.終了日 is null) order by R.開始日 desc, R.イベント日 desc, R.イベントID desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
        query.parameter(QStringLiteral("Day")).setDateTime(date);
        query.open();
        reason = query.eof() ? QString() : query.field(0).asText();
        query.close();
    });
    return reason;
}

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
    // An add-on code takes no remarks of its resource's own: the new text only joins the line's.
    if (item.Kasan != 0)
        return text.isEmpty() ? current : joinRemarks(current, text);
    if (line.SigenCD == 2350 || line.SigenCD == 2370 || line.SigenCD == 3350)
        return kindDayCounts(line, item, currentRemarks, context);
    if (isShortStayRoomResource(line.SigenCD))
        return kikan != nullptr ? shortStayRemarks(line, *kikan, context) : QString();
    if (isFacilityRoomResource(line.SigenCD)) {
        if (kikan == nullptr)
            return QString();
        if ((line.SigenCD == 520 || line.SigenCD == 530) && line.SyuruiCD == 200)
            text = QString::number(dayOf(line.JisiDate));
        else
            return facilityRemarks(line, *kikan, context);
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
