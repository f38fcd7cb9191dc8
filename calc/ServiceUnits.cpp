/*
 * Turns one service line of a recipient into service codes, gives those codes their units and puts
 * the line's sum into Tensu. fCalcTensu looks up the agency and hands the line to LineCalculation,
 * whose run() composes codes from the month's item list, trims them, prices them and appends
 * repeated copies. These steps pass their work on through the line's ServiceList, so their order
 * matters. Codes priced as a percentage go to a list owned by the caller, except on lines with
 * HokenTaisyo 2, where they stay among the line's codes. fCalcTensu2 runs the same calculation
 * with the line's Jisi values swapped in and puts the plan's values back afterwards.
 */
#include "calc/ServiceUnits.h"

#include "calc/DecimalText.h"
#include "calc/FeeRevisionDates.h"
#include "calc/SummaryArithmetic.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <optional>

namespace {

using carecalc::DecimalText;

// a / b rounded half away from zero, in exact integer arithmetic; 0 for a zero divisor.
qint64 roundDiv(qint64 a, qint64 b)
{
    if (b == 0)
        return 0;
    // The sign moves to the dividend, so that the test of a alone decides the direction of
    // rounding below.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const qint64 quotient = a / b;
    const qint64 remainder = a % b;
    // Integer division cuts toward zero, so the half is tested on the size of the remainder. For
    // -5 / 2 the quotient is -2 and the remainder -1; 2 * 1 >= 2 holds, and the result is -3.
    if (2 * (remainder < 0 ? -remainder : remainder) >= b)
        return quotient + (a < 0 ? -1 : 1);
    return quotient;
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// For these kinds compose() accepts an add-on even while the line has no code yet; other kinds
// outside the 150 group need a code before it.
bool isDayServiceSigen(int sigenCD)
{
    return isOneOf(sigenCD, {400, 410, 500, 510, 520, 530, 1410, 2410, 2500, 3400});
}

// A line's clock times as numbers; a text that is not a number counts as 0.
struct LineClock {
    explicit LineClock(const TTimeData& line)
        : startHour(carecalc::integerOfText(line.StartHour, 0)), startMinute(carecalc::integerOfText(line.StartMin, 0)),
          endHour(carecalc::integerOfText(line.EndHour, 0)), endMinute(carecalc::integerOfText(line.EndMin, 0))
    {
    }

    // The start as hhmm, for the time bands.
    int startTime() const { return startHour * 100 + startMinute; }
    // What the minutes of NormalizeEndHour() give, without its text: an end before the start
    // is on the next day.
    int minutes() const
    {
        // From 23:30 to 0:30 the start is 1410 and the end 30, which becomes 1470 and gives 60
        // minutes. Equal times give 0, not a whole day.
        const int start = startHour * 60 + startMinute;
        const int end = endHour * 60 + endMinute;
        return (end < start ? end + 24 * 60 : end) - start;
    }

    int startHour;
    int startMinute;
    int endHour;
    int endMinute;
};

// The kind text followed by a part of a code, made with one allocation.
QString joined(const QString& head, QStringView tail)
{
    QString text;
    text.reserve(head.size() + tail.size());
    text.append(head);
    text.append(tail);
    return text;
}

// Rate-type care services are priced as a percentage of the line, not as units of their own.
bool isRateType(const TKaigoService* service)
{
    // A code that the master does not know arrives here as null and counts as not rate-type.
    return service != nullptr
           && (service->Yobi51 == QLatin1String("2")
               || (service->TokubetuTiikiKasan == QLatin1String("2")
                   && service->TanisuSikibetu == QLatin1String("03")));
}

void appendService(TTimeData& line, const QString& code, int gendo, int kasan,
                   const QString& hyojiKbn)
{
    // A code must have exactly six characters, the kind text included. Anything shorter or longer
    // is dropped without a sign to the caller, which is how an incomplete composition ends up
    // adding nothing.
    if (code.size() != 6)
        return;
    auto service = std::make_unique<TService>();
    service->ServiceCode = code;
    service->GendoGai = gendo;
    service->Kasan = kasan;
    service->HyojiKbn = hyojiKbn;
    line.ServiceList.push_back(std::move(service));
}

// One line's unit calculation with what every step shares.
class LineCalculation {
public:
    LineCalculation(const TRiyosyaInfo& riyosya, const TMasterInfo& master, TTimeData& line,
                    const TKikan& kikan, TOwnedList<TTokuchiService>& tokuchiList)
        : riyosya_(riyosya), master_(master), line_(line), kikan_(kikan), tokuchiList_(tokuchiList),
          monthKey_(rtl::toMonthKey(line.Date)), kindText_(master.GetServiceSyuruiCode(line.SigenCD)),
          ijoMiman_(master.GetIjoMiman(kikan.IjoMimanKbn, line.Date))
    {
        // The clock times are read once, here. A later change of the line's times would not reach
        // the time bands or the minutes of this calculation.
        const LineClock clock(line);
        startTime_ = clock.startTime();
        minutes_ = clock.minutes();
        static const rtl::TDateTime thresholdsFrom = rtl::encodeDate(2012, 4, 1);
        // From 1 April 2012 Siikiti is taken off the minutes used for thresholds and steps: 90
        // minutes with a Siikiti of 20 count as 70, but on 31 March 2012 they still count as 90.
        if (line.Date >= thresholdsFrom && line.Siikiti != 0)
            minutes_ -= line.Siikiti;
        ketaList_.reserve(8);
    }

    bool run();

private:
    void keepOrClearHiwari();
    void addSettingItems(std::optional<rtl::StringList>& plannedItems);
    void dropMonthlyAdditions();
    void trimCodes();
    int priceCodes(qint64& plainSum, qint64& discountedSum);
    void repeatCodes(int repetitions, qint64& plainSum, qint64& discountedSum);
    void addPlaceholder();
    void priceOutsideInsurance();
    void finishCodes();

    bool compose();
    bool itemApplies(const TSabisuKomoku& item, bool& stop) const;
    bool bandsAccept(const TSabisuKomoku& item) const;
    int levelOfDay() const;
    void emitComposed();

    // Prices come from the agency's SigenCD and the master's TukiDate, whereas lineService() asks
    // with the line's own SigenCD and date. The two can therefore find different entries for one
    // code, and they are not interchangeable.
    const TKaigoService* pricingService(const QString& code) const
    {
        return master_.GetKaigoService(kikan_.SigenCD, code, master_.TukiDate);
    }
    const TKaigoService* lineService(const QString& code) const
    {
        return master_.GetKaigoService(line_.SigenCD, code, line_.Date);
    }
    int priceService(TService& service) const;
    void priceTokuchi(TTokuchiService& tokuchi) const;
    int repetitionCount(const TKaigoService& service) const;
    qint64 discounted(qint64 units) const
    {
        // The rate is the share that remains, in hundredths of a percent: 9000 turns 505 units
        // into 454.5, rounded to 455. A rate of 0 or less leaves the units unchanged.
        return kikan_.WaribikiRitu > 0 ? roundDiv(kikan_.WaribikiRitu * units, 10000) : units;
    }
    bool settingMatches(const TSeikyuInfo& setting) const;

    const TRiyosyaInfo& riyosya_;
    const TMasterInfo& master_;
    TTimeData& line_;
    const TKikan& kikan_;
    TOwnedList<TTokuchiService>& tokuchiList_;
    // Month, kind text and threshold rule are taken from the line at construction, so the line's
    // date and SigenCD must hold their final values before the object is made.
    const int monthKey_;
    const QString kindText_;
    const int ijoMiman_;
    int startTime_ = 0;  // the line's start as hhmm, for the time bands
    int minutes_ = 0;

    // What every partial item of the composition asks of the line, found at its first asking.
    const QString& naiyoSyubetu() const
    {
        if (!naiyoSyubetu_)
            naiyoSyubetu_ = master_.GetKaigoNaiyoSyubetu(line_.SigenCD, line_.SyuruiCD);
        return *naiyoSyubetu_;
    }
    int dayLevel() const
    {
        if (!dayLevel_)
            dayLevel_ = levelOfDay();
        return *dayLevel_;
    }
    // An empty optional means not asked yet, which keeps a found level of 0 or an empty text from
    // being looked up again. The members are mutable because the const item tests fill them.
    mutable std::optional<QString> naiyoSyubetu_;
    mutable std::optional<int> dayLevel_;
    // The band items of the line's calculation items while the composition runs.
    struct BandItems {
        bool item70 = false;
        bool item750 = false;
        bool item760 = false;
        bool item770 = false;
    } bandItems_;

    // Composition state.
    std::vector<TKeta> ketaList_;
    // Set to 1 by a part whose GendoFlag is 1 and reset only when compose() starts, so it also
    // marks codes composed later on the same line.
    int limitFlag_ = 0;
};

bool LineCalculation::run()
{
    line_.Tensu = 0;
    // This has to come before the settings are added, because they may write a new Hiwari range
    // that would otherwise be wiped out.
    keepOrClearHiwari();

    bool composed = true;
    // These kinds get no composition, yet the run goes on with an empty list and can still receive
    // the placeholder code.
    if (master_.GetSystemKbn(line_.SigenCD, line_.SyuruiCD) == QLatin1String("9")) {
        line_.ServiceList.clear();
    } else {
        // The settings' items count for the composition only: the plan's list is back
        // afterwards (kept aside only when a setting changes it).
        std::optional<rtl::StringList> plannedItems;
        if (line_.SyuruiCD != 999)
            addSettingItems(plannedItems);
        composed = compose();
        // The list goes back before the result of compose() is examined, so the plan's items are
        // restored on failure too.
        if (plannedItems)
            line_.SanteiKomokuList = std::move(*plannedItems);
        if (line_.SyuruiCD != 999)
            dropMonthlyAdditions();
    }
    // The line is left with Tensu 0 and an empty ServiceList when the item list has nothing for
    // its SigenCD.
    if (!composed)
        return false;

    trimCodes();
    qint64 plainSum = 0;
    qint64 discountedSum = 0;
    const int repetitions = priceCodes(plainSum, discountedSum);
    repeatCodes(repetitions, plainSum, discountedSum);
    // Without a discount rate discountedSum stays 0 and the plain sum is taken. The total is
    // settled here: the later steps change the units of single codes but not Tensu.
    line_.Tensu = static_cast<int>(discountedSum > 0 ? discountedSum : plainSum);

    // The list belongs to the caller and may already hold entries. Those with a Tanisu of 1 or
    // more are left alone.
    for (const auto& tokuchi : tokuchiList_) {
        if (tokuchi->Tanisu < 1)
            priceTokuchi(*tokuchi);
    }
    addPlaceholder();
    if (line_.HokenTaisyo == 2)
        priceOutsideInsurance();
    finishCodes();
    return true;
}

void LineCalculation::keepOrClearHiwari()
{
    const bool keep = (fChkSinTeikyo201204(monthKey_)
                       && TMasterInfo::IsSigenCD2350Group(line_.SigenCD) && line_.SyuruiCD == 10)
                      || (line_.SigenCD == 2100 && line_.SyuruiCD == 5);
    if (!keep) {
        line_.HiwariFrom = 0;
        line_.HiwariTo = 0;
    }
}

bool LineCalculation::settingMatches(const TSeikyuInfo& setting) const
{
    // The period before the kinds: a look at two dates spares the search of the list.
    return setting.SigenCD == line_.SigenCD && setting.Covers(line_.Date)
           && (setting.SyuruiList.isEmpty() || setting.SyuruiList.contains(DecimalText(line_.SyuruiCD)));
}

// The recipient's per-line settings take part in the composition as if the line carried them.
void LineCalculation::addSettingItems(std::optional<rtl::StringList>& plannedItems)
{
    // Each change of the items must go through this helper. Its first call saves the plan's list,
    // and run() restores the list only if such a copy exists.
    const auto items = [&]() -> rtl::StringList& {
        if (!plannedItems)
            plannedItems = line_.SanteiKomokuList;
        return line_.SanteiKomokuList;
    };
    for (const auto& setting : riyosya_.SeikyuInfoList) {
        if (setting->SanteiKbn != 2 || !settingMatches(*setting))
            continue;
        const DecimalText code(setting->SanteiKomokuCD);
        // An item is skipped when the line excludes it or already has it. Since added items land
        // in the same list, a second setting with the same code is skipped as well.
        if (line_.JogaiKomoku.contains(code) || line_.SanteiKomokuList.contains(code))
            continue;
        const TKasan* item = master_.FindSanteiKomoku(kikan_.JigyosyoCD, line_.SigenCD,
                                                      setting->SanteiKomokuCD);
        if (item != nullptr && (item->SigenSanteiHoho == 3 || item->SigenSanteiHoho == 4))
            continue;
        if (setting->KikanCD == -1 || setting->KikanCD == line_.KikanCD)
            items().add(code.view().toString());
        // Item 3145 is the starting choice; when IsHiwari() confirms the setting for this date,
        // 3140 takes its place and the line gets a date range.
        if (item != nullptr && item->HiwariUmu) {
            items().add(QStringLiteral("3145"));
            if (riyosya_.IsHiwari(setting->SigenCD, setting->KikanCD, line_.Date,
                                  setting->SanteiKomokuCD)) {
                const int index = items().indexOf(u"3145");
                if (index >= 0)
                    items().removeAt(index);
                items().add(QStringLiteral("3140"));
                const rtl::TDateTime first = rtl::firstDayOfMonth(line_.Date);
                const rtl::TDateTime last = rtl::lastDayOfMonth(line_.Date);
                // The range is the setting's period cut to the line's month. A setting from 10
                // June without an end gives 10 to 30 June; one from 5 May to 20 June gives 1 to 20
                // June. Unlike the added items, the range stays on the line after the composition.
                line_.HiwariFrom = std::max(setting->TekiyoStart, first);
                line_.HiwariTo = (setting->TekiyoOpen || setting->TekiyoEnd >= last)
                                     ? last
                                     : setting->TekiyoEnd;
            }
        }
    }
}

// Settings that forbid monthly additions take the month's composite additions off the line.
void LineCalculation::dropMonthlyAdditions()
{
    // One matching setting is enough. It must cover the line, name its agency or -1, and not
    // concern an item that the line excludes.
    bool forbidden = false;
    for (const auto& setting : riyosya_.SeikyuInfoList) {
        if (settingMatches(*setting)
            && !line_.JogaiKomoku.contains(DecimalText(setting->SanteiKomokuCD))
            && (setting->KikanCD == -1 || setting->KikanCD == line_.KikanCD)
            && setting->TukiKasanFuka) {
            forbidden = true;
            break;
        }
    }
    if (!forbidden)
        return;
    auto& services = line_.ServiceList;
    // This works on composed codes and so has to follow compose(). Codes that the master does not
    // know for the line's date are kept.
    services.erase(std::remove_if(services.begin(), services.end(),
                                  [this](const std::unique_ptr<TService>& service) {
                                      const TKaigoService* found = lineService(service->ServiceCode);
                                      return found != nullptr
                                             && found->SanteiTani == QLatin1String("03")
                                             && found->GoseiSikibetuKbn == QLatin1String("3")
                                             && found->TokubetuTiikiKasan != QLatin1String("2");
                                  }),
                   services.end());
}

// Add-ons stay only before the first base code that follows an add-on; of the base codes only
// the last remains.
void LineCalculation::trimCodes()
{
    auto& services = line_.ServiceList;
    bool kasanSeen = false;
    for (auto it = services.begin(); it != services.end();) {
        // After an add-on, further base codes are removed while add-ons remain: base A, add-on X,
        // base B, add-on Y becomes A, X, Y.
        if (kasanSeen && (*it)->Kasan == 0) {
            it = services.erase(it);
            continue;
        }
        if ((*it)->Kasan == 1)
            kasanSeen = true;
        ++it;
    }
    bool baseKept = false;
    // Walking backwards meets the last base code first, and an erase moves only entries that were
    // already visited. Base A, base B, add-on X becomes B, X.
    for (std::size_t i = services.size(); i-- > 0;) {
        if (services[i]->Kasan != 0)
            continue;
        if (baseKept)
            services.erase(services.begin() + static_cast<std::ptrdiff_t>(i));
        else
            baseKept = true;
    }
    // Add-ons cannot stand without a base code, except in the 150 group, where they may make up
    // the whole list.
    if (!baseKept && !TMasterInfo::IsSigenCD150Group(line_.SigenCD))
        services.clear();
}

int LineCalculation::priceCodes(qint64& plainSum, qint64& discountedSum)
{
    int repetitions = 0;
    for (std::size_t i = line_.ServiceList.size(); i-- > 0;) {
        TService& service = *line_.ServiceList[i];
        // The largest count found among the codes applies to the whole line, not a separate count
        // for each code.
        repetitions = std::max(repetitions, priceService(service));
        // A Kaisu of 0 marks the original entry; the copies made by repeatCodes() are numbered
        // from 1.
        service.Kaisu = 0;
        plainSum += service.Tanni;
        if (kikan_.WaribikiRitu != 0)
            discountedSum += service.Tanni2;
    }
    return repetitions;
}

void LineCalculation::repeatCodes(int repetitions, qint64& plainSum, qint64& discountedSum)
{
    if (repetitions <= 0)
        return;
    // Base codes are repeated in any case, add-ons only when they are listed here.
    static const QStringList repeatedAddOns = {QStringLiteral("146101"), QStringLiteral("646101"),
                                               QStringLiteral("145010"), QStringLiteral("645010")};
    // Copies are gathered apart, because appending to ServiceList while looping over it would
    // invalidate the loop's iterators and would also copy the copies.
    TOwnedList<TService> copies;
    // The copies come on top of the original: a base code of 400 units with 2 repetitions appears
    // three times and brings the plain sum to 1200.
    for (int k = 1; k <= repetitions; ++k) {
        for (const auto& service : line_.ServiceList) {
            if (service->Kasan != 0 && !repeatedAddOns.contains(service->ServiceCode))
                continue;
            auto copy = std::make_unique<TService>();
            copy->ServiceCode = service->ServiceCode;
            copy->ServiceName = service->ServiceName;
            copy->Tanni = service->Tanni;
            copy->Tanni2 = service->Tanni2;
            copy->GendoGai = service->GendoGai;
            copy->Kasan = service->Kasan;
            copy->HyojiKbn = service->HyojiKbn;
            copy->Kaisu = k;
            plainSum += copy->Tanni;
            if (kikan_.WaribikiRitu != 0)
                discountedSum += copy->Tanni2;
            copies.push_back(std::move(copy));
        }
    }
    for (auto& copy : copies)
        line_.ServiceList.push_back(std::move(copy));
}

void LineCalculation::addPlaceholder()
{
    // The placeholder keeps a line without codes visible under the kind's name. It is added after
    // pricing, so it is never looked up as a service and adds nothing to Tensu.
    if (!line_.ServiceList.empty() || line_.SigenCD == 600 || line_.SigenCD == 1600
        || line_.SyuruiCD == 999)
        return;
    auto service = std::make_unique<TService>();
    service->ServiceCode = kindText_ + QStringLiteral("9998");
    service->ServiceName = master_.GetSigenSyuruiName(line_.SigenCD, line_.SyuruiCD);
    line_.ServiceList.push_back(std::move(service));
}

// Outside insurance a rate-type code is the rate of the line's other codes.
void LineCalculation::priceOutsideInsurance()
{
    qint64 sum = 0;
    bool anyRate = false;
    for (const auto& service : line_.ServiceList) {
        // Rate codes are left out of the sum, so several of them on one line each apply to the
        // same base and do not build on one another.
        if (master_.IsYobi51Flag(line_.SigenCD, service->ServiceCode))
            anyRate = true;
        else
            sum += service->Tanni;
    }
    if (!anyRate)
        return;
    for (const auto& service : line_.ServiceList) {
        if (!master_.IsYobi51Flag(line_.SigenCD, service->ServiceCode))
            continue;
        const TKaigoService* found = pricingService(service->ServiceCode);
        if (found == nullptr)
            continue;
        // The rate is in hundredths of a percent: 590 on a sum of 1000 gives 59 units. A
        // KizamiTanisu of 90 then takes 90 percent of that, 53.1, rounded to 53. A text that is
        // not a number counts as 100 and changes nothing.
        qint64 units = roundDiv(sum * found->Tanisu, 10000);
        if (!found->KizamiTanisu.isEmpty())
            units = roundDiv(rtl::toIntDef(found->KizamiTanisu, 100) * units, 100);
        service->Tanni = static_cast<int>(units);
        service->Tanni2 = static_cast<int>(units);
    }
}

void LineCalculation::finishCodes()
{
    for (const auto& service : line_.ServiceList) {
        // Codes of these names count no units of their own (a code without units has none to
        // take away).
        const QString& name = service->ServiceName;
        if ((service->Tanni != 0 || service->Tanni2 != 0) && calcsum::isNamedRateService(name)) {
            service->Tanni = 0;
            service->Tanni2 = 0;
        }
    }
    for (const auto& service : line_.ServiceList) {
        // For codes that IsTaiseiKasan() accepts, GendoKaisu is the last number still within the
        // limit: with 2, Kaisu 0 to 2 give 1 and Kaisu 3 gives 2.
        service->TaiseiKbn = master_.IsTaiseiKasan(line_.SigenCD, service->ServiceCode)
                                     && service->Kaisu > line_.GendoKaisu
                                 ? 2
                                 : 1;
    }
}

// ---- Composition

int LineCalculation::levelOfDay() const
{
    // The loop runs to the end, so of several cards covering the date the last one wins. Without
    // such a card the level is 0, which fails any item that names a level.
    int level = 0;
    for (const auto& card : riyosya_.YokaigoList) {
        if (card->KikanFrom <= line_.Date && line_.Date <= card->KikanTo)
            level = card->YokaigoKbnCD;
    }
    return level;
}

bool LineCalculation::bandsAccept(const TSabisuKomoku& item) const
{
    // A start of 0 means that the band is not set, and an item with neither band applies at any
    // time.
    const bool band1 = item.JikantaiKaisi != 0;
    const bool band2 = item.JikantaiKaisi2 != 0;
    if (!band1 && !band2)
        return true;
    int time = startTime_;
    if ((line_.SigenCD == 130 || line_.SigenCD == 1130) && bandItems_.item70)
        return false;
    // Item 750 shuts out banded items altogether, while 760 and 770 replace the real start by 7:00
    // and 1:00. When both are present, 760 wins.
    if (bandItems_.item750)
        return false;
    if (bandItems_.item760)
        time = 700;
    else if (bandItems_.item770)
        time = 100;
    // The end is exclusive. A band from 2200 to 600 crosses midnight: 2300 passes the first half
    // of the test, 100 the second, and 600 fails both. A band with equal start and end accepts
    // nothing.
    const auto inBand = [time](int start, int end) {
        if (start <= end)
            return start <= time && time < end;
        return (start <= time && time < 2400) || (0 <= time && time < end);
    };
    return (band1 && inBand(item.JikantaiKaisi, item.JikantaiSyuryo))
           || (band2 && inBand(item.JikantaiKaisi2, item.JikantaiSyuryo2));
}

bool LineCalculation::itemApplies(const TSabisuKomoku& item, bool& stop) const
{
    stop = false;
    if (!item.NaiyoSyubetu.isEmpty() && item.NaiyoSyubetu != naiyoSyubetu())
        return false;

    // Zeros are unused places. An item with no kind filled in fits every kind; otherwise one of
    // the filled places must equal the line's.
    const int kinds[] = {item.SyuruiCD1, item.SyuruiCD2, item.SyuruiCD3, item.SyuruiCD4};
    if (std::any_of(std::begin(kinds), std::end(kinds), [](int kind) { return kind != 0; })
        && std::none_of(std::begin(kinds), std::end(kinds),
                        [this](int kind) { return kind != 0 && kind == line_.SyuruiCD; }))
        return false;

    const auto pairMatches = [](int first, int second, int value) {
        if (first != 0 && second != 0)
            return value == first || value == second;
        if (first != 0)
            return value == first;
        if (second != 0)
            return value == second;
        return true;
    };
    if (!pairMatches(item.SisetuKbn, item.SisetuKbn2, kikan_.SisetuKbn)
        || !pairMatches(item.JininKbn, item.JininKbn2, kikan_.JininKbn))
        return false;

    // Each filled pair needs its own row at the agency that is valid on the line's date, where a
    // TekiyoEnd of 0 means no end. The 150 group is not held to these conditions.
    if (!TMasterInfo::IsSigenCD150Group(line_.SigenCD)) {
        const std::pair<int, int> systems[] = {{item.TaiseiKbn1, item.Taisei1},
                                               {item.TaiseiKbn2, item.Taisei2},
                                               {item.TaiseiKbn3, item.Taisei3},
                                               {item.TaiseiKbn4, item.Taisei4}};
        for (const auto& [kbn, value] : systems) {
            if (kbn == 0)
                continue;
            // The names from the structured binding are copied in the capture list, because C++17
            // does not let a lambda capture them directly.
            const bool found = std::any_of(
                kikan_.TukiTaiseiList.begin(), kikan_.TukiTaiseiList.end(),
                [&, kbn = kbn, value = value](const TTaiseiData* row) {
                    return row->TaiseiKbnCD == kbn && row->TaiseiCD == value
                           && row->TekiyoStart <= line_.Date
                           && (row->TekiyoEnd >= line_.Date || row->TekiyoEnd == 0);
                });
            if (!found)
                return false;
        }
    }

    if (item.JikanMax != 0 || item.JikanMin != 0) {
        const int maximum = item.JikanMax == 0 ? 2400 : item.JikanMax;
        // The rule decides which side a boundary belongs to. With limits 30 and 60, a line of 60
        // minutes is outside when ijoMiman_ is 0 and inside otherwise; for 30 minutes it is the
        // reverse. A missing maximum becomes 2400 minutes, more than a whole day has.
        const bool inRange = ijoMiman_ == 0 ? (item.JikanMin <= minutes_ && minutes_ < maximum)
                                            : (item.JikanMin < minutes_ && minutes_ <= maximum);
        if (!inRange)
            return false;
    }

    if (!bandsAccept(item))
        return false;

    const auto& items = line_.SanteiKomokuList;
    // The line must carry each required item that is filled in. The list searched here includes
    // the items lent by the recipient's settings.
    const int required[] = {item.Santei1, item.Santei2, item.Santei3, item.Santei4,
                            item.Santei5, item.Santei6, item.Santei7};
    for (int code : required) {
        if (code != 0 && !items.contains(DecimalText(code)))
            return false;
    }
    // These two fields work as exclusions: the item falls away if the line carries either code.
    if ((item.KeisanSiki != 0 && items.contains(DecimalText(item.KeisanSiki)))
        || (item.Hensu3 != 0 && items.contains(DecimalText(item.Hensu3))))
        return false;

    int level = dayLevel();
    const int sigen = line_.SigenCD;
    // The level is the same for the whole line, so the first item to get this far ends the
    // composition before any item has been accepted. compose() then succeeds with an empty list.
    if (level == 1 && !TMasterInfo::IsSigenCD500(sigen)) {
        stop = true;
        return false;
    }
    if (TMasterInfo::IsSigenCD500(sigen) && item.Kyusoti == QLatin1String("1")) {
        if (riyosya_.Kyusoti != QLatin1String("1"))
            return false;
        // For the comparison below, levels 1, 8 and 9 count as 3 here; in the next branch only 8
        // and 9 do.
        if (level == 1 || level == 8 || level == 9)
            level = 3;
    } else if ((sigen == 500 || sigen == 510 || sigen == 520) && (level == 8 || level == 9)) {
        level = 3;
    }

    const int levels[] = {item.YokaigoKbn, item.YokaigoKbn2, item.YokaigoKbn3};
    if (std::any_of(std::begin(levels), std::end(levels), [](int value) { return value != 0; })
        && (level == 0
            || std::none_of(std::begin(levels), std::end(levels),
                            [level](int value) { return value != 0 && value == level; })))
        return false;

    return item.KyufuRitu == 0 || item.KyufuRitu == riyosya_.KyufuRitu;
}

void LineCalculation::emitComposed()
{
    char16_t digits[4] = {u' ', u' ', u' ', u' '};
    for (const TKeta& keta : ketaList_) {
        // Each part supplies only the character at its own position: a part for position 3 with
        // the text 0020 gives the 2. When two parts share a position, the later one overwrites the
        // earlier.
        if (keta.KetaNo >= 1 && keta.KetaNo <= 4 && keta.BubunCD.size() >= keta.KetaNo)
            digits[keta.KetaNo - 1] = keta.BubunCD[keta.KetaNo - 1].unicode();
        if (keta.GendoFlag == 1)
            limitFlag_ = 1;
    }
    // Going through a number drops leading zeros. With a two-character kind text, a result under
    // 1000 makes a code shorter than six characters, which appendService() does not add.
    const DecimalText number(carecalc::integerOfText(QStringView(digits, 4), 0));
    appendService(line_, joined(kindText_, number.view()), limitFlag_, 0, QString());
}

bool LineCalculation::compose()
{
    line_.ServiceList.clear();
    ketaList_.clear();
    limitFlag_ = 0;
    int lastKeta = 0;
    const auto& lineItems = line_.SanteiKomokuList;
    bandItems_ = {lineItems.contains(u"70"), lineItems.contains(u"750"), lineItems.contains(u"760"),
                  lineItems.contains(u"770")};

    const auto& items = master_.TukiServiceKomokuList;
    // The items of one SigenCD must stand together in the master's list, since the loop below
    // stops at the first item of another.
    auto it = std::find_if(items.begin(), items.end(), [this](const TSabisuKomoku* item) {
        return item->SigenCD == line_.SigenCD;
    });
    if (it == items.end())
        return false;

    bool emittedAtEnd = false;
    for (; it != items.end() && (*it)->SigenCD == line_.SigenCD; ++it) {
        const TSabisuKomoku& item = **it;
        bool stop = false;
        if (!itemApplies(item, stop)) {
            if (stop)
                return true;
            continue;
        }
        // A complete set of positions is emitted as soon as an item of another position follows.
        // Doing this before the switch puts the composed base code ahead of the add-on being
        // handled, which needs a code before it.
        if (item.KetaNo != 4 && lastKeta == 4)
            emitComposed();
        switch (item.KetaNo) {
        case 1:
        case 2:
        case 3:
        case 4:
            ketaList_.push_back(TKeta{item.BubunKomokuCD, item.BubunCD2, item.GendoFlag, item.KetaNo});
            break;
        case 9: {
            const QString code = joined(kindText_, QStringView(item.BubunKomokuCD).left(4));
            // A rate-type add-on normally leaves the line for the caller's list. With HokenTaisyo
            // 2 it stays, because priceOutsideInsurance() looks for it among the line's codes.
            if (!isRateType(lineService(code)) || line_.HokenTaisyo == 2) {
                if (!line_.ServiceList.empty() || TMasterInfo::IsSigenCD150Group(line_.SigenCD)
                    || isDayServiceSigen(line_.SigenCD))
                    appendService(line_, code, item.GendoFlag, 1, item.HyojiKbn);
            } else if (code.size() == 6) {
                // Only the agency and the code are filled in here; run() adds rate and name once
                // the line's codes are priced.
                auto tokuchi = std::make_unique<TTokuchiService>();
                tokuchi->KikanCD = line_.KikanCD;
                tokuchi->ServiceCD = code;
                tokuchiList_.push_back(std::move(tokuchi));
            }
            break;
        }
        // This position brings a finished base code that needs no composing from single digits.
        case 5:
            appendService(line_, joined(kindText_, QStringView(item.BubunKomokuCD).left(4)),
                          item.GendoFlag, 0, item.HyojiKbn);
            break;
        default:
            break;
        }
        lastKeta = item.KetaNo;
        // The very last item of the list has no successor to trigger the emission. The flag keeps
        // the step after the loop from adding the same code again.
        if (ketaList_.size() == 4 && *it == items.back()) {
            emitComposed();
            emittedAtEnd = true;
        }
    }
    if (lastKeta == 4 && !emittedAtEnd)
        emitComposed();
    return true;
}

// ---- Pricing

int LineCalculation::repetitionCount(const TKaigoService& service) const
{
    if (service.TanisuSikibetu != QLatin1String("06") || service.KizamiHaba <= 0)
        return 0;
    const bool oldRule = !master_.IsNewTimeRule(line_.Date);
    // Under the old rule a started step counts in full. The extra minute makes an exactly reached
    // boundary start the next step when ijoMiman_ is 0: with KizamiKagen 90 and KizamiHaba 30, 150
    // minutes become 151, the span is 61 and the count 3. The new rule gives 60 / 30 = 2.
    const int minutes = minutes_ + (oldRule && ijoMiman_ == 0 ? 1 : 0);
    const int span = minutes - service.KizamiKagen;
    int count = span / service.KizamiHaba;
    if (oldRule && span % service.KizamiHaba > 0)
        ++count;
    const int range = service.KizamiJyogen - service.KizamiKagen;
    int cap = range / service.KizamiHaba;
    if (range % service.KizamiHaba > 0)
        ++cap;
    // Lines shorter than the lower limit give a negative count, which becomes 0; longer ones stop
    // at the number of steps up to KizamiJyogen.
    return std::max(0, std::min(count, cap));
}

int LineCalculation::priceService(TService& service) const
{
    const TKaigoService* found = pricingService(service.ServiceCode);
    // An unknown code stays in the list but receives neither name nor units here and asks for no
    // repetitions.
    if (found == nullptr)
        return 0;
    service.ServiceName = found->ServiceRyakusyo;
    service.KyufuRitu = found->KyufuRitu;

    qint64 units = found->Tanisu;
    const QString& kind = found->TanisuSikibetu;
    if (kind == QLatin1String("04")) {
        int count = 0;
        if (found->KizamiHaba != 0) {
            const int span = minutes_ - found->KizamiKagen;
            // Here a step counts only once it is exceeded. With KizamiHaba 30, a span of 60 gives
            // 1 and a span of 61 gives 2, whereas the other branch already gives 2 at 60.
            if (ijoMiman_ != 0) {
                const int rest = span - found->KizamiHaba;
                count = rest <= 0 ? 0 : (rest + found->KizamiHaba - 1) / found->KizamiHaba;
            } else {
                count = span / found->KizamiHaba;
            }
        }
        qint64 value = qint64(count) * rtl::toIntDef(found->KizamiTanisu, 0) + found->Tanisu;
        units = value;
        const rtl::StringList& notes = found->TyuKagenList;
        for (int note = 0; note < notes.count(); ++note) {
            const QStringView entry = notes.at(note);
            if (entry.trimmed().isEmpty()) {
                units = value;
                continue;
            }
            // Four characters of the note, from the third on, are the key into the month's
            // adjustment rows.
            const QStringView renban = entry.mid(2, 4);
            for (const TKagen* kagen : master_.TukiKagenList) {
                if (kagen->SyuruiCD != found->ServiceSyuruiCD || kagen->Renban != renban)
                    continue;
                if (kagen->TaniSikibetu == QLatin1String("01")
                    || kagen->TaniSikibetu == QLatin1String("02"))
                    value += kagen->Tanisu;
                else if (kagen->TaniSikibetu == QLatin1String("03"))
                    value = roundDiv((kagen->Tanisu + 100) * value, 100);
            }
            units = value;
        }
    } else if (kind == QLatin1String("05") || kind == QLatin1String("13")) {
        if (line_.SigenCD == 4017 || line_.SigenCD == 4067) {
            // The unit price is in hundredths of a yen.
            const int price = master_.GetKikanRitu(line_.SigenCD, line_.KikanCD);
            // The result is cut off, not rounded: 5000 yen at a price of 1070 gives 467 units.
            // Without a price the units are 0.
            units = price > 0 ? line_.Kingaku * 100 / price : 0;
        } else {
            // One unit stands for ten yen, with halves rounded up: 1235 yen give 124 units.
            units = roundDiv(line_.Kingaku, 10);
        }
    }

    const int insurerUnits = master_.GetInsurerUnits(kikan_.SichosonCD, service.ServiceCode,
                                                       line_.Date);
    // An insurer's own value replaces whatever was worked out above. Zero is a valid value, and
    // only a negative one means that there is none.
    if (insurerUnits >= 0)
        units = insurerUnits;

    service.Tanni = static_cast<int>(units);
    service.Tanni2 = static_cast<int>(discounted(units));
    return repetitionCount(*found);
}

void LineCalculation::priceTokuchi(TTokuchiService& tokuchi) const
{
    const TKaigoService* found = pricingService(tokuchi.ServiceCD);
    if (found == nullptr)
        return;
    tokuchi.ServiceName = found->ServiceRyakusyo;
    tokuchi.TanisuSikibetu = found->TanisuSikibetu;
    // This test must precede isRateType(), which is also true for these entries; otherwise a rate
    // already in hundredths would be multiplied by 100 again.
    if (found->Yobi51 == QLatin1String("2")) {
        // The master gives these rates in hundredths of a percent already.
        tokuchi.Ritu = found->Tanisu;
        tokuchi.KizamiTanisu = found->KizamiTanisu;
        tokuchi.SpareFlag = QStringLiteral("2");
        tokuchi.Tanisu = 0;
    } else if (isRateType(found)) {
        // Whole percents become hundredths: 15 is stored as 1500, on the scale where 10000 is the
        // full amount.
        tokuchi.Ritu = qint64(found->Tanisu) * 100;
        tokuchi.Tanisu = 0;
    } else {
        tokuchi.Ritu = 10000;
        tokuchi.Tanisu = static_cast<int>(roundDiv(line_.Kingaku, 10));
    }
}

} // namespace

// These are the plain clock minutes, without the Siikiti deduction that the unit calculation
// makes.
int fGetLineMinutes(const TTimeData& line)
{
    return LineClock(line).minutes();
}

// Returns false for an unknown agency or a SigenCD without items. Entries for the caller's list
// are appended to what it already holds.
bool fCalcTensu(const TRiyosyaInfo& riyosya, const TMasterInfo& master, TTimeData& line,
                TOwnedList<TTokuchiService>& tokuchiList)
{
    // The line's units are cleared before anything is looked up: a line whose agency is
    // unknown earns none, though its codes stay as they were.
    line.Tensu = 0;
    const TKikan* kikan = master.FindKikan(line.KikanCD);
    if (kikan == nullptr)
        return false;
    return LineCalculation(riyosya, master, line, *kikan, tokuchiList).run();
}

bool fCalcTensu2(const TRiyosyaInfo& riyosya, const TMasterInfo& master, TTimeData& line)
{
    // For this group the plan counts as carried out, so its values overwrite the Jisi fields
    // before those are used.
    if (TMasterInfo::IsSigenCD150Group(line.SigenCD)) {
        line.JisiSyuruiCD = line.SyuruiCD;
        line.JisiDate = line.Date;
        line.JisiStartHour = line.StartHour;
        line.JisiStartMin = line.StartMin;
        line.JisiEndHour = line.EndHour;
        line.JisiEndMin = line.EndMin;
        line.JisiKomokuList = line.SanteiKomokuList;
    }
    const int planKind = line.SyuruiCD;
    const rtl::TDateTime planDate = line.Date;
    rtl::StringList planItems = line.SanteiKomokuList;
    line.SyuruiCD = line.JisiSyuruiCD;
    line.Date = line.JisiDate;
    line.SanteiKomokuList = line.JisiKomokuList;
    // Both ways out of the function must call this, or the line would keep the Jisi kind, date and
    // items as its plan. Codes and units are not part of it, as they are the result.
    const auto restorePlan = [&] {
        line.SyuruiCD = planKind;
        line.Date = planDate;
        line.SanteiKomokuList = planItems;
    };

    const TKikan* kikan = master.FindKikan(line.KikanCD);
    if (kikan == nullptr) {
        restorePlan();
        return false;
    }
    // Only agencies with this setting are calculated by the Jisi times. For others the plan's
    // times apply, together with the Jisi kind, date and items.
    const bool actualTimes = kikan->TeikyoJikanHyokaKbn == QLatin1String("2");
    const QString planTimes[] = {line.StartHour, line.StartMin, line.EndHour, line.EndMin};
    const int planSiikiti = line.Siikiti;
    if (actualTimes) {
        line.StartHour = line.JisiStartHour;
        line.StartMin = line.JisiStartMin;
        line.EndHour = line.JisiEndHour;
        line.EndMin = line.JisiEndMin;
        line.Siikiti = line.JisiSiikiti;
    }
    // Percentage entries of this run are thrown away; only what is written to the line itself
    // remains.
    TOwnedList<TTokuchiService> discarded;
    fCalcTensu(riyosya, master, line, discarded);
    if (actualTimes) {
        line.StartHour = planTimes[0];
        line.StartMin = planTimes[1];
        line.EndHour = planTimes[2];
        line.EndMin = planTimes[3];
        line.Siikiti = planSiikiti;
    }
    restorePlan();
    // The result of the calculation is not passed on: true means that the agency was found, even
    // if no codes could be composed.
    return true;
}
