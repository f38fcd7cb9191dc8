/*
 * Copies, restores and sorts service lines, merges certifications and works out short-stay
 * transfer days. The list functions run one of two line copies per line; both copies append to the
 * target's lists, so a line used again must be emptied first, as pRestoreAllTimeList does. Both
 * sort overloads share one template that compares prepared keys and moves pointers, so the lines
 * themselves stay where they are in memory. Nothing is kept between calls except a table of
 * two-digit texts.
 */
#include "calc/TimeDataHelpers.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Source and target must be different lists: count() is read again on each pass, so adding to the
// list being read would not end.
void appendTexts(const rtl::StringList& source, rtl::StringList& target)
{
    for (int i = 0; i < source.count(); ++i)
        target.add(source.at(i));
}

void copyPlanTimes(const TTimeData& source, TTimeData& target)
{
    target.Pattern = source.Pattern;
    target.Date = source.Date;
    target.StartHour = source.StartHour;
    target.StartMin = source.StartMin;
    target.EndHour = source.EndHour;
    target.EndMin = source.EndMin;
}

// A line's place in time: its date written "yyyy/mm/dd", a blank, and its start hour and
// minute texts joined by ":". The keys compare as those texts do, without writing them: the
// date part has one width for the years 0 to 9999, so it orders as the date's numbers.
class TimeKey {
public:
    // The key keeps a pointer to the line and reads its hour and minute texts at each comparison,
    // so the line must stay alive and unchanged while the key is in use.
    explicit TimeKey(const TTimeData& line) : line_(&line)
    {
        const QDate date = rtl::toQDate(line.Date);
        const int year = date.year();
        // An invalid QDate gives year 0, which the range test alone would let through. Outside 0
        // to 9999 the written year has another width, and number order could differ from text
        // order.
        numeric_ = date.isValid() && year >= 0 && year <= 9999;
        // Month and day take two decimal places each: 9 April 2001 becomes 20010409, so a later
        // date gives a larger number.
        if (numeric_)
            day_ = qint64(year) * 10000 + date.month() * 100 + date.day();
        else
            text_ = rtl::formatDateTime(u"yyyy/mm/dd", line.Date);  // kept as written
    }

    // Whether the date part is held as numbers (else as its text).
    bool numeric() const { return numeric_; }

    // The comparison of the two keys' texts: below 0 when this one sorts first.
    int compare(const TimeKey& other) const
    {
        if (numeric() && other.numeric()) {
            if (day_ != other.day_)
                return day_ < other.day_ ? -1 : 1;
            // On equal days the date and the blank are the same in both texts, so the hour and
            // minute part decides alone.
            return compareTimes(*line_, *other.line_);
        }
        // One key held as text is enough to come here; fullText then writes the date of a numeric
        // key in the same format, so both sides are comparable.
        return fullText().compare(other.fullText());
    }

private:
    QString fullText() const
    {
        const QString date = numeric() ? rtl::formatDateTime(u"yyyy/mm/dd", line_->Date) : text_;
        return date + QLatin1Char(' ') + line_->StartHour + QLatin1Char(':') + line_->StartMin;
    }

    // "hour:minute" of two lines compared as texts, character by character.
    static int compareTimes(const TTimeData& a, const TTimeData& b)
    {
        // Gives character i of the joined text without building it: for hour "09" and minute "30",
        // index 1 is '9', index 2 is ':' and index 3 is '3'. The index must be below the joined
        // length.
        const auto at = [](const TTimeData& line, qsizetype i) -> int {
            const qsizetype hour = line.StartHour.size();
            if (i < hour)
                return line.StartHour.at(i).unicode();
            if (i == hour)
                return u':';
            return line.StartMin.at(i - hour - 1).unicode();
        };
        const qsizetype aSize = a.StartHour.size() + 1 + a.StartMin.size();
        const qsizetype bSize = b.StartHour.size() + 1 + b.StartMin.size();
        // This is text order, not clock order: hour "9" sorts after hour "10" because '9' is above
        // '1'. The two-digit hours that splitHhmm writes keep both orders the same. An empty hour
        // sorts after hours of digits, since ':' is above '9'.
        for (qsizetype i = 0; i < aSize && i < bSize; ++i) {
            const int ca = at(a, i);
            const int cb = at(b, i);
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        // When one text begins with the whole of the other, the shorter one sorts first, as in a
        // plain string comparison.
        return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
    }

    const TTimeData* line_;
    bool numeric_ = false;
    qint64 day_ = 0;
    QString text_;
};

// The exchange sort: each position takes the smallest key of the lines after it, swapping
// whenever a later key is smaller than the key now in place.
template <class Lines>
void exchangeSort(Lines& lines)
{
    if (lines.size() < 2)
        return;
    // keys[i] belongs to lines[i] throughout. Making the keys once saves converting the dates
    // again in every one of the pairwise comparisons.
    std::vector<TimeKey> keys;
    keys.reserve(lines.size());
    for (const auto& line : lines)
        keys.emplace_back(*line);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            // Equal keys are not swapped, yet a swap can carry a line past its equals: keys 2a,
            // 2b, 1 become 1, 2b, 2a.
            if (keys[j].compare(keys[i]) < 0) {
                std::swap(lines[i], lines[j]);
                // The key has to move with its line, otherwise later passes would compare a line
                // by another line's date.
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

void copyLevel(const TYokaigoInfo& from, TYokaigoInfo& to)
{
    to.YokaigoKbnCD = from.YokaigoKbnCD;
    to.YokaigoName = from.YokaigoName;
    to.HomonTusyoGendo = from.HomonTusyoGendo;
    to.HomonTusyoFrom = from.HomonTusyoFrom;
    to.HomonTusyoTo = from.HomonTusyoTo;
    for (const auto& limit : from.SyuruiGendoList)
        to.SyuruiGendoList.push_back(std::make_unique<TSyuruiGendo>(*limit));
}

void copyInsurer(const TYokaigoInfo& from, TYokaigoInfo& to)
{
    to.SichosonCD = from.SichosonCD;
    to.HokensyaNo = from.HokensyaNo;
    to.SichosonName = from.SichosonName;
    to.HihokenNo = from.HihokenNo;
    to.SikakuKbn = from.SikakuKbn;
    to.NinteiJyokyo = from.NinteiJyokyo;
}

} // namespace

// HiwariFrom, HiwariTo and a service's Tanni2 are not carried over here, while pCopyAllTimeData
// copies them. Services are made anew, so the two lines share no service object.
void pCopyTimeData(const TTimeData& source, TTimeData& target)
{
    copyPlanTimes(source, target);
    target.SigenCD = source.SigenCD;
    target.SyuruiCD = source.SyuruiCD;
    target.KikanCD = source.KikanCD;
    target.KeyText = source.KeyText;
    target.Tensu = source.Tensu;
    target.Kingaku = source.Kingaku;
    target.StartTimeEdaNo = source.StartTimeEdaNo;
    target.YoguSeq = source.YoguSeq;
    target.JituNissu = source.JituNissu;
    target.TaiyoStart = source.TaiyoStart;
    target.TaiyoEnd = source.TaiyoEnd;
    target.Tekiyo = source.Tekiyo;
    target.Biko = source.Biko;
    target.HokenTaisyo = source.HokenTaisyo;
    target.Siikiti = source.Siikiti;
    target.WorkFlag = source.WorkFlag;
    target.WorkText4 = source.WorkText4;
    target.TekiyoStart = source.TekiyoStart;
    target.TekiyoEnd = source.TekiyoEnd;
    appendTexts(source.SanteiKomokuList, target.SanteiKomokuList);
    appendTexts(source.MemoList, target.MemoList);
    for (const auto& service : source.ServiceList) {
        auto copy = std::make_unique<TService>();
        copy->ServiceCode = service->ServiceCode;
        copy->ServiceName = service->ServiceName;
        copy->Tanni = service->Tanni;
        copy->Kaisu = service->Kaisu;
        target.ServiceList.push_back(std::move(copy));
    }
    // A copy is a line not yet performed.
    target.JisiDate = 0;
    target.JisiStartHour.clear();
    target.JisiStartMin.clear();
    target.JisiEndHour.clear();
    target.JisiEndMin.clear();
    target.JisiJyokyo = 0;
    target.TorikomiJyotai = 0;
    target.TorikomiRenban = 0;
    target.KeisanJyunban = 0;
    target.JisiSiikiti = 0;
    target.KyufuKbn.clear();
    target.JisiSyuruiCD = source.SyuruiCD;
    target.JisiKomokuList.clear();
    target.JisiHokenTaisyo = 1;
}

void pCopyAllTimeData(const TTimeData& source, TTimeData& target)
{
    copyPlanTimes(source, target);
    target.Siikiti = source.Siikiti;
    target.SigenCD = source.SigenCD;
    target.SyuruiCD = source.SyuruiCD;
    target.KikanCD = source.KikanCD;
    target.KeyText = source.KeyText;
    target.Tensu = source.Tensu;
    target.Kingaku = source.Kingaku;
    target.HokenTaisyo = source.HokenTaisyo;
    target.JisiDate = source.JisiDate;
    target.JisiStartHour = source.JisiStartHour;
    target.JisiStartMin = source.JisiStartMin;
    target.JisiEndHour = source.JisiEndHour;
    target.JisiEndMin = source.JisiEndMin;
    target.JisiJyokyo = source.JisiJyokyo;
    target.TorikomiJyotai = source.TorikomiJyotai;
    target.TorikomiRenban = source.TorikomiRenban;
    target.KeisanJyunban = source.KeisanJyunban;
    target.JisiSiikiti = source.JisiSiikiti;
    target.HiwariFrom = source.HiwariFrom;
    target.HiwariTo = source.HiwariTo;
    target.JisiSyuruiCD = source.JisiSyuruiCD;
    target.JisiHokenTaisyo = source.JisiHokenTaisyo;
    appendTexts(source.SanteiKomokuList, target.SanteiKomokuList);
    appendTexts(source.MemoList, target.MemoList);
    appendTexts(source.JisiKomokuList, target.JisiKomokuList);
    for (const auto& service : source.ServiceList) {
        auto copy = std::make_unique<TService>();
        copy->ServiceCode = service->ServiceCode;
        copy->ServiceName = service->ServiceName;
        copy->Tanni = service->Tanni;
        copy->Tanni2 = service->Tanni2;
        copy->Kaisu = service->Kaisu;
        target.ServiceList.push_back(std::move(copy));
    }
    target.KyufuKbn.clear();
}

void pCopyTimeList(const TOwnedList<TTimeData>& source, std::unique_ptr<TOwnedList<TTimeData>>& newList)
{
    auto list = std::make_unique<TOwnedList<TTimeData>>();
    for (const auto& line : source) {
        auto copy = std::make_unique<TTimeData>();
        pCopyTimeData(*line, *copy);
        list->push_back(std::move(copy));
    }
    // The list is handed over when complete: if a copy throws, newList keeps what it held before,
    // and source may even be the list that newList owns.
    newList = std::move(list);
}

void pCopyAllTimeList(const TOwnedList<TTimeData>& source, std::unique_ptr<TOwnedList<TTimeData>>& newList)
{
    auto list = std::make_unique<TOwnedList<TTimeData>>();
    for (const auto& line : source) {
        auto copy = std::make_unique<TTimeData>();
        pCopyAllTimeData(*line, *copy);
        list->push_back(std::move(copy));
    }
    newList = std::move(list);
}

void pRestoreAllTimeList(const TOwnedList<TTimeData>& source, TOwnedList<TTimeData>& target)
{
    if (target.size() < source.size())
        throw std::out_of_range("the list to restore holds fewer lines than its copy");
    // Target lines beyond the source's count are left as they are. The line objects are refilled,
    // not replaced, so pointers to them held elsewhere stay good.
    for (std::size_t i = 0; i < source.size(); ++i) {
        TTimeData& line = *target[i];
        // The full copy appends to these four lists; without emptying them a restored line would
        // hold its old entries and the copied ones.
        line.SanteiKomokuList.clear();
        line.MemoList.clear();
        line.JisiKomokuList.clear();
        line.ServiceList.clear();
        pCopyAllTimeData(*source[i], line);
    }
}

void fTimeListSort(TOwnedList<TTimeData>& lines)
{
    exchangeSort(lines);
}

void fTimeListSort(std::vector<TTimeData*>& lines)
{
    exchangeSort(lines);
}

bool fSearchYokaigoInfo(const TOwnedList<TYokaigoInfo>* list, TYokaigoInfo& result)
{
    if (list == nullptr || list->empty())
        return false;
    const TYokaigoInfo& first = *list->front();
    copyInsurer(first, result);
    copyLevel(first, result);
    result.TankiGendo = first.TankiGendo;
    result.TankiKanriFrom = first.TankiKanriFrom;
    result.TankiKanriTo = first.TankiKanriTo;
    for (std::size_t i = 1; i < list->size(); ++i) {
        const TYokaigoInfo& card = *(*list)[i];
        // copyLevel also sets the limit in the result, so each card is measured against the
        // highest so far. With limits 100, 300 and 300 the second card wins, as an equal limit
        // does not replace it.
        if (card.HomonTusyoGendo > result.HomonTusyoGendo)
            copyLevel(card, result);
    }
    // A single card has already given its insurer fields above; with more cards the last one
    // overrides those of the first.
    if (list->size() > 1)
        copyInsurer(*list->back(), result);
    return true;
}

void pFurikaeKeisan(int gendo, int yokaigoKbn, int siyoTanisu, rtl::TDateTime date, int siyoNissu,
                    int& zanTanisu, int& nitiTanisu, int& taniNissu, int& zanKijunNissu,
                    int& furikaeNissu, int& kijunNissu)
{
    // A class outside 2 to 7 gets 0 units per day, which the division below treats as no days
    // bought.
    switch (yokaigoKbn) {
    case 2: nitiTanisu = 954; break;
    case 3: nitiTanisu = 984; break;
    case 4: nitiTanisu = 1032; break;
    case 5: nitiTanisu = 1079; break;
    case 6: nitiTanisu = 1126; break;
    case 7: nitiTanisu = 1173; break;
    default: nitiTanisu = 0; break;
    }
    zanTanisu = std::max(gendo - siyoTanisu, 0);
    // The quotient rounded to four decimals, then truncated: in exact integer arithmetic.
    if (nitiTanisu == 0) {
        taniNissu = 0;
    } else {
        // Adding half the divisor rounds to the nearest ten-thousandth, which works because
        // zanTanisu is not negative. With 10,000 units left at 1032 a day this gives 96899, or
        // 9.6899, and so 9 days. The product needs 64 bits once more than 107,374 units are left.
        const qint64 tenThousandths =
            (static_cast<qint64>(zanTanisu) * 20000 + nitiTanisu) / (2 * static_cast<qint64>(nitiTanisu));
        taniNissu = static_cast<int>(tenThousandths / 10000);
    }
    // Before 2001 the transfer is capped by what is left of the 14 base days: 10 days used and 6
    // days bought give min(4, 6) = 4. From 2001 on every bought day can be transferred.
    if (date < rtl::encodeDate(2001, 1, 1)) {
        kijunNissu = 14;
        zanKijunNissu = std::max(14 - siyoNissu, 0);
        furikaeNissu = std::min(zanKijunNissu, taniNissu);
    } else {
        kijunNissu = 0;
        zanKijunNissu = 0;
        furikaeNissu = taniNissu;
    }
}

int fGetHikakuSigenCD(int sigenCD, const TMasterInfo& /*master*/, rtl::TDateTime date)
{
    if (fChkSinTeikyo(rtl::toMonthKey(date)))
        return TMasterInfo::NormalizeTankiSigenCD(sigenCD);
    return sigenCD;
}

namespace {

// The two-digit texts of 0 to 99, made once: lines are read by the thousand, each with two
// times, and a copy of a made text allocates nothing.
const QString& twoDigitText(int value)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> made;
        for (int i = 0; i < 100; ++i)
            made[std::size_t(i)] = QString::number(i).rightJustified(2, QLatin1Char('0'));
        return made;
    }();
    // The index is not checked here, so the value must lie in 0 to 99; twoDigits makes sure of
    // that.
    return texts[std::size_t(value)];
}

QString twoDigits(int value)
{
    if (value >= 0 && value < 100)
        return twoDigitText(value);
    // rightJustified pads but does not cut, so 100 stays "100" and -5 stays "-5".
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// The number is split by its last two decimal digits: 5 gives "00" and "05", 2400 gives "24" and
// "00".
void splitHhmm(int hhmm, QString& hour, QString& minute)
{
    hour = twoDigits(hhmm / 100);
    minute = twoDigits(hhmm % 100);
}
