/*
 * Walks a recipient's schedule lines and returns the code of the first problem found, so later
 * problems stay unseen until that one is solved. fMonthTimeChk drives the run: with full set it
 * calls fCheckGekkanTime, sorts the list, then counts services by month and by day. The short-stay
 * classes come last, and only for months fChkSinTeikyo does not accept. Clock times are compared
 * as positions on a two-minute axis from fGetTimePos, and findings travel back through the
 * caller's out arguments. Nothing is kept between calls; the sort is the one change made to the
 * list.
 */
#include "calc/ScheduleChecks.h"

#include "calc/FeeRevisionDates.h"
#include "calc/TimeDataHelpers.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Controls.h"

#include <QHash>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

// 24 hours of 30 two-minute steps each.
constexpr int kDayEnd = 720;

// Empty or non-numeric text gives 0, so a line without a time is treated as 00:00.
int number(const QString& text)
{
    return text.trimmed().toInt();
}

int startPos(const TTimeData& line)
{
    return fGetTimePos(0, line.StartHour, line.StartMin);
}

// An end before the start lies on the next day: the line then ends past 720.
int endPos(const TTimeData& line)
{
    // Both times are compared in plain minutes first, because positions round to two minutes. For
    // 22:00 to 01:30, 90 is less than 1320, so the hour becomes 25 and the end 25 * 30 + 15 = 765,
    // behind the start at 660. An hour already written as "24" is left alone.
    QString hour = line.EndHour;
    if (line.EndHour != QLatin1String("24")) {
        const int end = number(line.EndHour) * 60 + number(line.EndMin);
        const int start = number(line.StartHour) * 60 + number(line.StartMin);
        if (end < start)
            hour = QString::number(number(line.EndHour) + 24);
    }
    return fGetTimePos(1, hour, line.EndMin);
}

bool perVisit(const TMasterInfo& master, const TTimeData& line)
{
    return !master.IsSanteiTani1(line.SigenCD, line.SyuruiCD);
}

// S to E is the line under test, s to e the other one. Comparisons are strict, so a visit may
// start where the other ends: 300-330 and 330-360 do not overlap. A tested line whose start and
// end share a position overlaps whatever it is compared with.
bool overlaps(int S, int E, int s, int e)
{
    return S == E || (s < S && S < e) || (s < E && E < e) || (S < s && s < E) || (S < e && e < E)
           || (S == s && E == e);
}

// Whether the agency holds the facility system on the date.
bool hasFacility(const TKikan& kikan, int taiseiKbn, int taisei, rtl::TDateTime date)
{
    // Both ends of the validity period are inclusive, and an end of 0 means the entry is still
    // open.
    return std::any_of(kikan.TukiTaiseiList.begin(), kikan.TukiTaiseiList.end(), [&](const TTaiseiData* row) {
        return row->TaiseiKbnCD == taiseiKbn && row->TaiseiCD == taisei && row->TekiyoStart <= date
               && (row->TekiyoEnd == 0 || row->TekiyoEnd >= date);
    });
}

// The code is matched as text against the number's plain decimal form, so "012" does not find item
// 12.
const TKasan* findKasan(const TMasterInfo& master, const QString& code)
{
    for (const TKasan* kasan : master.TukiKasanList) {
        if (QString::number(kasan->SanteiKomokuCD) == code)
            return kasan;
    }
    return nullptr;
}

// The facility systems the line's items need; false with the item's name when one is missing,
// or when the agency is not in the master.
bool facilitiesRegistered(const TMasterInfo& master, const TTimeData& line, QString& outText)
{
    const int sigen = line.SigenCD;
    if (sigen == 500 || sigen == 2500 || sigen == 9999)
        return true;
    // An agency that is not found fails the line without touching outText, so the caller's text
    // stays as it was.
    const TKikan* kikan = master.FindKikan(line.KikanCD);
    if (!kikan)
        return false;
    for (int i = 0; i < line.SanteiKomokuList.count(); ++i) {
        // Items unknown to the month's master, and items with -1 in both facility fields, need no
        // facility system and are passed over.
        const TKasan* kasan = findKasan(master, line.SanteiKomokuList.at(i));
        if (!kasan || (kasan->TaiseiKbn == -1 && kasan->Taisei == -1))
            continue;
        if (!hasFacility(*kikan, kasan->TaiseiKbn, kasan->Taisei, line.Date)) {
            outText = kasan->SanteiName.trimmed();
            return false;
        }
    }
    return true;
}

bool countExempt(int sigenCD)
{
    return TMasterInfo::IsSigenCD410Group(sigenCD) || TMasterInfo::IsSigenCD150Group(sigenCD);
}

// One count check: monthly (period "yyyymm", services marked "01") or daily (period "mmdd",
// services marked "08").
int countCheck(const TMasterInfo& master, const TOwnedList<TTimeData>& lines, bool monthly,
               const TTimeData*& outLine, QString& outText, int& outCount)
{
    const QString mark = monthly ? QStringLiteral("01") : QStringLiteral("08");
    // A code listed more than once keeps the count of its first entry; a service absent from this
    // table has no limit.
    QHash<QString, int> allowed;  // service code -> allowed count (first service of a code)
    for (const TKaigoService* service : master.TukiKaigoServiceList) {
        if (service->SanteiKikanJiki.trimmed() != mark)
            continue;
        const QString code = service->ServiceSyuruiCD + service->ServiceKomokuCD;
        if (!allowed.contains(code))
            allowed.insert(code, service->KaisuNissu);
    }
    if (allowed.isEmpty())
        return schedulecheck::Passed;

    const auto periodKey = [monthly](const TTimeData& line) {
        return rtl::formatDateTime(monthly ? u"yyyymm" : u"mmdd", line.Date);
    };
    // Counts are kept per period and service code across all lines, whichever agency or resource
    // they belong to.
    std::map<std::pair<QString, QString>, int> counts;
    for (const auto& line : lines) {
        if (countExempt(line->SigenCD))
            continue;
        const QString key = periodKey(*line);
        for (const auto& service : line->ServiceList) {
            const auto limit = allowed.constFind(service->ServiceCode);
            if (limit == allowed.constEnd())
                continue;
            // The use that goes past the limit ends the check: with 2 allowed, the third use makes
            // the count 3 and is reported. A service entered twice on one line counts twice.
            if (++counts[{key, service->ServiceCode}] <= *limit)
                continue;
            // Searching from the back gives the last line of the period in list order, which is
            // the latest one only because the caller sorted the list beforehand.
            for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
                const TTimeData& candidate = **it;
                const bool carries = std::any_of(candidate.ServiceList.begin(), candidate.ServiceList.end(),
                                                 [&](const std::unique_ptr<TService>& entry) {
                                                     return entry->ServiceCode == service->ServiceCode;
                                                 });
                if (periodKey(candidate) == key && carries) {
                    outLine = &candidate;
                    break;
                }
            }
            outCount = *limit;
            outText = service->ServiceName;
            return monthly ? schedulecheck::MonthlyCountExceeded : schedulecheck::DailyCountExceeded;
        }
    }
    return schedulecheck::Passed;
}

// The short-stay classes of a service month before January 2002.
int shortStayCheck(const TRiyosyaInfo& riyosya, const TSyukeiInfo& summary, const TOwnedList<TTimeData>& lines)
{
    const rtl::TDateTime kijyun = riyosya.KijyunDate;
    const rtl::TDateTime monthLast = rtl::lastDayOfMonth(kijyun);
    // The reference date is the lower bound, so short-stay days before it are not looked at even
    // within the same month.
    const auto isShortStay = [&](const TTimeData& line) {
        return TMasterInfo::IsTankiSigenCD(line.SigenCD) && line.Date >= kijyun && line.Date <= monthLast;
    };
    // Held at 0 when the days already used exceed the limit, so that no "0" day is then accepted.
    const int remaining = std::max(0, summary.TSyukei.TankiGendo - summary.TSyukei.ZenkaiNissu);

    int zero = 0;
    int converted = 0;
    bool chargedOrConverted = false;
    for (const auto& line : lines) {
        if (!isShortStay(*line))
            continue;
        const QString& kbn = line->KyufuKbn;
        if (kbn != QLatin1String("0") && kbn != QLatin1String("1") && kbn != QLatin1String("2"))
            return schedulecheck::ShortStayDays;
        if (kbn == QLatin1String("0"))
            ++zero;
        else
            chargedOrConverted = true;
        if (kbn == QLatin1String("1"))
            ++converted;
    }
    // Once a "1" or "2" day exists, the allowance must be used up exactly; otherwise it may be
    // used in part. With 5 days remaining, three "0" days alone pass, three "0" days and one "1"
    // day fail, and five "0" days and one "1" day pass.
    if (chargedOrConverted ? zero != remaining : zero > remaining)
        return schedulecheck::ShortStayDays;

    TYokaigoInfo merged;
    fSearchYokaigoInfo(&riyosya.YokaigoList, merged);
    const int level = riyosya.YokaigoList.empty() ? 0 : riyosya.YokaigoList.front()->YokaigoKbnCD;
    int zanTanisu = 0;
    int nitiTanisu = 0;
    int taniNissu = 0;
    int zanKijunNissu = 0;
    int furikaeNissu = 0;
    int kijunNissu = 0;
    // Of the six results only furikaeNissu, the upper bound for "1" days, is used here.
    pFurikaeKeisan(merged.HomonTusyoGendo, level, summary.HSyukei.TaisyoTanisu, kijyun, remaining, zanTanisu,
                   nitiTanisu, taniNissu, zanKijunNissu, furikaeNissu, kijunNissu);
    if (converted > furikaeNissu)
        return schedulecheck::ShortStayConversion;

    // Classes may only stay equal or rise along the list. 0,0,1,2 passes; 0,1,2,0 gives
    // AllowanceAfterConverted, 0,2,0 AllowanceAfterOwnCharge and 0,2,1 ConvertedAfterOwnCharge.
    int highest = -1;
    bool convertedMet = false;
    for (const auto& line : lines) {
        // Stopping here relies on date order. fMonthTimeChk sorts only with full set, so a caller
        // without it must pass a sorted list.
        if (line->Date > monthLast)
            break;
        if (!isShortStay(*line))
            continue;
        const int kbn = number(line->KyufuKbn);
        if (kbn < highest) {
            if (kbn == 0)
                return convertedMet ? schedulecheck::AllowanceAfterConverted : schedulecheck::AllowanceAfterOwnCharge;
            return schedulecheck::ConvertedAfterOwnCharge;
        }
        highest = kbn;
        convertedMet = convertedMet || kbn == 1;
    }
    return schedulecheck::Passed;
}

} // namespace

int fGetTimePos(int end, const QString& hour, const QString& minute)
{
    // Integer division drops odd minutes: 10:14 and 10:15 both give 300 + 7 = 307 and count as the
    // same time.
    int position = number(hour) * 30 + (number(minute) * 30) / 60;
    if (position < 0)
        position += kDayEnd;
    if (end == 1 && position == 0)
        return kDayEnd;
    return position;
}

// The first entry with the code decides.
bool fCheckTimeSet(const std::vector<TSigen*>& sigenList, int sigenCD)
{
    const auto found = std::find_if(sigenList.begin(), sigenList.end(),
                                    [sigenCD](const TSigen* sigen) { return sigen->SigenCD == sigenCD; });
    return found != sigenList.end() && (*found)->JikanSettei;
}

bool fCheckTimeDup(const TTimeData& line, const QWidget* panel, const TMasterInfo& master,
                   const TOwnedList<TTimeData>& lines)
{
    const int S = startPos(line);
    const int E = endPos(line);
    if (panel) {
        // Every direct child with a non-zero tag must carry a pointer to a live TTimeData, since
        // the tag is cast without a check. Lines of other resources are compared too, unlike in
        // the list branch.
        for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* other = reinterpret_cast<const TTimeData*>(ui::tag(child));
            if (!other || other == &line || !perVisit(master, *other) || other->Date != line.Date)
                continue;
            if (overlaps(S, E, startPos(*other), endPos(*other)))
                return false;
        }
        return true;
    }
    for (const auto& other : lines) {
        // A line is told from itself by address, so the caller must pass the list's own element; a
        // copy would be found as a duplicate of its original.
        if (other.get() == &line || !perVisit(master, *other) || other->SigenCD != line.SigenCD)
            continue;
        if (fCheckTimeSet(master.TukiSigenList, other->SigenCD) && other->Date == line.Date
            && startPos(*other) == S && other->StartTimeEdaNo == line.StartTimeEdaNo)
            return false;
    }
    return true;
}

int fCheckGekkanTime(int /*spare*/, const QString& /*riyosyaID*/, const TMasterInfo& master,
                     const TOwnedList<TTimeData>& lines, const TTimeData*& outLine, QString& outText)
{
    if (lines.empty())
        return schedulecheck::EmptyList;
    // Each line goes through start, agency and facility checks before the next one, so an earlier
    // line's facility problem is reported ahead of a later line's duplicate start. Of two lines
    // with the same start, the first in the list is reported.
    for (const auto& line : lines) {
        if (TMasterInfo::IsSigenCD410Group(line->SigenCD))
            continue;
        if (perVisit(master, *line)) {
            if (!fCheckTimeDup(*line, nullptr, master, lines)) {
                outLine = line.get();
                return schedulecheck::SameStart;
            }
            if (line->KikanCD == -1) {
                outLine = line.get();
                return schedulecheck::NoAgency;
            }
        }
        if (!facilitiesRegistered(master, *line, outText)) {
            outLine = line.get();
            return schedulecheck::MissingFacility;
        }
    }
    return schedulecheck::Passed;
}

int fMonthTimeChk(int /*spare*/, const TRiyosyaInfo& riyosya, const TMasterInfo& master,
                  TOwnedList<TTimeData>& lines, const TSyukeiInfo& summary, bool full,
                  const TTimeData*& outLine, QString& outText, int& outCount)
{
    if (full) {
        const int timeResult = fCheckGekkanTime(0, riyosya.RiyosyaID, master, lines, outLine, outText);
        if (timeResult != schedulecheck::Passed)
            return timeResult;
        // Sorting follows the time checks, so a finding from those leaves the caller's order
        // unchanged. The count checks and the short-stay order check below both depend on it.
        fTimeListSort(lines);
        outLine = nullptr;
        outCount = 0;
        outText.clear();
        // Monthly limits go first, so a service that breaks both is reported with the monthly code
        // and count.
        for (const bool monthly : {true, false}) {
            const int countResult = countCheck(master, lines, monthly, outLine, outText, outCount);
            if (countResult != schedulecheck::Passed)
                return countResult;
        }
    }
    // Without full this is the first test made, and the out arguments keep whatever the caller put
    // in them. The short-stay check sets none of them either; its result is the code alone.
    if (fChkSinTeikyo(rtl::toMonthKey(riyosya.KijyunDate)))
        return schedulecheck::Passed;
    return shortStayCheck(riyosya, summary, lines);
}
