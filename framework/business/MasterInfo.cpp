/*
 * Answers the calculation's questions about the master data: care services, agencies, resources,
 * calculation items and claim forms. SetTaisyoMonth filters the owned master lists into per-month
 * views of raw pointers (the Tuki lists), puts two of them in search order and packs the service
 * keys. Look-ups that read a Tuki list therefore need that call first, and again after the owned
 * rows change. Others read the full lists, so they don't depend on the month set. Two methods ask
 * the database directly, and the static rules at the end work only from codes and names.
 */
#include "framework/business/MasterInfo.h"

#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

int monthKeyOf(rtl::TDateTime date)
{
    return rtl::toMonthKey(date);
}

// Whether a row valid from start to end (0 = open) touches the month from first to last.
bool touchesMonth(rtl::TDateTime start, rtl::TDateTime end, rtl::TDateTime first,
                  rtl::TDateTime last)
{
    // Both ends are inclusive. For April, a row ending on 1 April is in and one ending on 31 March
    // is out, while an end of 0 never expires. Two revisions of one row can both touch a month, so
    // a look-up for an exact day has to test the dates again.
    return start <= last && (end >= first || end == 0);
}

// The view borrows the rows and keeps the order of the owning list. The pointers stay valid when
// the owning vector grows, because the rows sit behind unique_ptr, but not once a row is removed
// or the list is reloaded. The accessors are passed in because the row types name their start and
// end fields differently.
template <class Row, class StartOf, class EndOf>
void rebuildMonthView(std::vector<Row*>& view, const TOwnedList<Row>& rows, rtl::TDateTime first,
                      rtl::TDateTime last, StartOf startOf, EndOf endOf)
{
    view.clear();
    for (const auto& row : rows) {
        if (touchesMonth(startOf(*row), endOf(*row), first, last))
            view.push_back(row.get());
    }
}

// The search key of a care service (see KaigoServiceKey) read piece by piece: the prefix
// of the resource code and up to two pieces of the code. Keys compare without being built,
// since a look-up runs for every code of every line.
class ServiceKeyText {
public:
    // Only views of the code are kept, so the strings passed in must outlive this object.
    ServiceKeyText(int sigenCD, QStringView first, QStringView second = {})
        : m_first(first), m_second(second)
    {
        // Resource codes up to 5999 all get the prefix "0000", so for them the service code alone
        // decides the match: 400 and 500 find the same entries. From 6000 on the resource code
        // itself is the prefix, which keeps equal service codes of different resources apart.
        m_prefix.fill(u'0');
        if (sigenCD <= 5999)
            return;
        // The digits come out lowest first and are written back from the end of the prefix: 7001
        // is collected as 1, 0, 0, 7 and stored as "7001", and 12345 gives a prefix of five
        // characters. Ten places hold the longest int.
        std::array<char16_t, 10> digits{};
        int count = 0;
        for (unsigned value = unsigned(sigenCD); value != 0; value /= 10)
            digits[std::size_t(count++)] = char16_t(u'0' + value % 10);
        m_prefixLength = std::max(count, 4);
        for (int i = 0; i < count; ++i)
            m_prefix[std::size_t(m_prefixLength - 1 - i)] = digits[std::size_t(i)];
    }
    explicit ServiceKeyText(const TKaigoService& service)
        : ServiceKeyText(service.SigenCD, service.ServiceSyuruiCD, service.ServiceKomokuCD)
    {
    }

    qsizetype size() const { return m_prefixLength + m_first.size() + m_second.size(); }
    // Reads prefix, first and second piece as one text. There is no range check, so the index must
    // be below size().
    char16_t at(qsizetype index) const
    {
        if (index < m_prefixLength)
            return m_prefix[std::size_t(index)];
        index -= m_prefixLength;
        return index < m_first.size() ? m_first[index].unicode() : m_second[index - m_first.size()].unicode();
    }
    QString toString() const
    {
        QString text(reinterpret_cast<const QChar*>(m_prefix.data()), m_prefixLength);
        return text.append(m_first).append(m_second);
    }

private:
    // Filled with "0" by the constructor before any digit goes in. The length stays 4 for the
    // shared prefix and grows only for resource codes of five or more digits.
    std::array<char16_t, 10> m_prefix{};
    int m_prefixLength = 4;
    QStringView m_first;
    QStringView m_second;
};

// The order of fStrCompare on the built keys: ASCII keys compare by their characters, any
// other key by its Shift-JIS bytes.
int compareKeys(const ServiceKeyText& a, const ServiceKeyText& b)
{
    // Characters are compared only as far as both keys reach. As soon as a character outside ASCII
    // turns up the whole keys are built and handed to fStrCompare, because UTF-16 order and
    // Shift-JIS order differ.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t left = a.at(i);
        const char16_t right = b.at(i);
        if (left >= 0x80 || right >= 0x80)
            return fStrCompare(a.toString(), b.toString());
        if (left != right)
            return left < right ? -1 : 1;
    }
    // The common part is equal here, but the tail of the longer key may still hold a character
    // outside ASCII, which also sends the comparison to fStrCompare. Otherwise the shorter key
    // comes first.
    for (const ServiceKeyText* longer : {&a, &b}) {
        for (qsizetype i = common; i < longer->size(); ++i) {
            if (longer->at(i) >= 0x80)
                return fStrCompare(a.toString(), b.toString());
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool sameKey(const ServiceKeyText& a, const ServiceKeyText& b)
{
    // Besides being quick, the length test keeps at() within both keys in the loop below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

// The key of the usual shape (a resource code up to 9999, six ASCII characters of code)
// packed into an integer that compares as the key's text compares: four digits of prefix,
// then seven bits a character. None for any other key.
std::optional<quint64> packedKey(int sigenCD, QStringView first, QStringView second = {})
{
    // How the six characters are split over the two pieces doesn't matter: "516276" and "51" with
    // "6276" pack to the same number. Up to 9999 the text prefix is always four digits, which is
    // what lets the number sort like the text.
    if (sigenCD > 9999 || first.size() + second.size() != 6)
        return std::nullopt;
    // The limit of 5999 must be the same as in ServiceKeyText, or packed and text comparisons
    // would disagree. The prefix takes at most 14 bits and the characters 6 × 7 = 42, so 56 of the
    // 64 bits are used.
    quint64 key = quint64(sigenCD > 5999 ? sigenCD : 0);
    // Collects the bits of all characters. One of 0x80 or above loses bits in the 7-bit mask and
    // could pass for another character, so such a key is refused at the end.
    char16_t seen = 0;
    const auto append = [&key, &seen](QStringView piece) {
        for (const char16_t c : piece.utf16() == nullptr ? std::u16string_view() : std::u16string_view(piece.utf16(), std::size_t(piece.size()))) {
            seen |= c;
            key = (key << 7) | (c & 0x7f);
        }
    };
    append(first);
    append(second);
    if (seen >= 0x80)
        return std::nullopt;
    return key;
}

std::optional<quint64> packedKey(const TKaigoService& service)
{
    return packedKey(service.SigenCD, service.ServiceSyuruiCD, service.ServiceKomokuCD);
}

// A care service's key compared with a searched key (its text and, when it has the usual
// shape, its packed form).
int compareWithKey(const TKaigoService& service, const ServiceKeyText& key, std::optional<quint64> packed)
{
    // The numbers are used only when both sides have one. Falling back to the text for a single
    // entry doesn't disturb the order, since both comparisons rank keys alike.
    if (packed) {
        if (const std::optional<quint64> own = packedKey(service))
            return *own == *packed ? 0 : (*own < *packed ? -1 : 1);
    }
    return compareKeys(ServiceKeyText(service), key);
}

// Start dates play no part, so revisions of one service count as equal and a stable sort leaves
// them in their loaded order. firstCovering then picks among them by date.
bool serviceKeyLess(const TKaigoService* a, const TKaigoService* b)
{
    const ServiceKeyText key(*b);
    return compareWithKey(*a, key, packedKey(*b)) < 0;
}

// The packed keys of the services in their order; false, with no keys, when a service's key
// has no packed form.
bool packServiceKeys(const std::vector<TKaigoService*>& services, std::vector<quint64>& keys)
{
    // keys[i] belongs to services[i], and GetKaigoService relies on that to turn a position in one
    // list into a position in the other. It is all or nothing: a single key without a packed form
    // empties the list. An empty service list succeeds with no keys.
    keys.clear();
    for (const TKaigoService* service : services) {
        const std::optional<quint64> key = packedKey(*service);
        if (!key) {
            keys.clear();
            return false;
        }
        keys.push_back(*key);
    }
    return true;
}

// The number of an add-on partial item's code without its "*" fill, as the master's loader
// orders them; none when the code is not a number (such codes go last, as nulls do).
std::optional<qint64> addOnNumber(const QString& code)
{
    // Every "*" is skipped wherever it stands, so "12*" and "*12" both give 12. A code of only "*"
    // and an empty code have no digit and give none, as does any other character, full-width
    // digits included.
    const QStringView text = QStringView(code).trimmed();
    qint64 value = 0;
    bool digits = false;
    for (const QChar c : text) {
        if (c == u'*')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        digits = true;
    }
    return digits ? std::optional<qint64>(value) : std::nullopt;
}

// The loader's order of partial items: by resource and digit, then by the number of the code
// for add-on items (digit 9) and by the choice for the others, then by the start. The code
// composition walks each resource's rows in this order.
bool partialItemLess(const TSabisuKomoku* a, const TSabisuKomoku* b)
{
    if (a->SigenCD != b->SigenCD)
        return a->SigenCD < b->SigenCD;
    if (a->KetaNo != b->KetaNo)
        return a->KetaNo < b->KetaNo;
    if (a->KetaNo == 9) {
        // When the two differ and the right one has no number, the left one must have one and goes
        // first. Codes with the same number, or two without any, fall through to the start date.
        const std::optional<qint64> left = addOnNumber(a->BubunKomokuCD);
        const std::optional<qint64> right = addOnNumber(b->BubunKomokuCD);
        if (left != right)
            return !right || (left && *left < *right);
    } else if (a->SentakusiCD != b->SentakusiCD) {
        return a->SentakusiCD < b->SentakusiCD;
    }
    return a->TekiyoKaisi < b->TekiyoKaisi;
}

// From the entry at `from` on, while `sameKey` holds: the first entry valid on the date.
template <class SameKey>
const TKaigoService* firstCovering(const std::vector<TKaigoService*>& list, std::size_t from, rtl::TDateTime date,
                                   SameKey sameKey)
{
    // An entry that starts after the date is passed over rather than ending the search, because
    // revisions of one key aren't sorted by start. If two of them cover the date, the one earlier
    // in the list wins.
    for (std::size_t index = from; index < list.size() && sameKey(index); ++index) {
        const TKaigoService* service = list[index];
        if (service->TekiyoStart > date)
            continue;
        if (service->TekiyoEnd >= date || service->TekiyoEnd == 0)
            return service;
    }
    return nullptr;
}

// Puts a month list in the order its look-ups rely on; a list in that order already stays as
// it is (rows equal in the order keep theirs).
template <class Row, class Less>
void keepOrdered(std::vector<Row*>& view, Less less)
{
    if (!std::is_sorted(view.begin(), view.end(), less))
        std::stable_sort(view.begin(), view.end(), less);
}

// 1000 × numerator / denominator rounded to the nearest integer, halves to the even
// neighbour, in exact integer arithmetic.
int roundedPerMille(qint64 numerator, qint64 denominator)
{
    // A zero denominator gives 0, the same answer GetKikanRitu gives when it finds no price.
    if (denominator == 0)
        return 0;
    qint64 n = 1000 * numerator;
    qint64 d = denominator;
    // Moving the sign to the numerator keeps d positive, which the comparison with the remainder
    // below needs.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Integer division cuts toward zero and the remainder takes the sign of n, hence the separate
    // direction and magnitude. For 3 / 2000, n is 3000, the quotient 1 and twice the remainder
    // 2000, exactly a half; 1 is odd, so the result is 2. For 1 / 2000 the quotient 0 is even and
    // stays 0.
    qint64 quotient = n / d;
    const qint64 twiceRemainder = 2 * (n % d);
    const qint64 direction = n < 0 ? -1 : 1;
    const qint64 magnitude = twiceRemainder < 0 ? -twiceRemainder : twiceRemainder;
    if (magnitude > d || (magnitude == d && quotient % 2 != 0))
        quotient += direction;
    return static_cast<int>(quotient);
}

// The facility class that holds an agency's area class, which decides its unit price.
constexpr int kAreaTaiseiKbn = 10;

// IsTiikiKasanTaisyo refuses these codes whatever their flags and names say. The resource isn't
// part of the comparison.
const QString kTiikiKasanExcludedCodes[] = {
    QStringLiteral("156350"), QStringLiteral("786350"), QStringLiteral("166143"),
    QStringLiteral("166144"), QStringLiteral("166145"), QStringLiteral("166146"),
    QStringLiteral("166147"), QStringLiteral("166148"), QStringLiteral("764111"),
    QStringLiteral("764112"), QStringLiteral("764113"), QStringLiteral("764114"),
};

} // namespace

// ---- Care-service lookup ----------------------------------------------------------------------

QString KaigoServiceKey(int sigenCD, const QString& serviceCode)
{
    // For example 500 with "516276" gives "0000516276", and 7001 with the same code gives
    // "7001516276".
    return ServiceKeyText(sigenCD, serviceCode).toString();
}

// Binary search for the first entry with the key, then a walk over its revisions for one valid on
// the date. The list must be in key order, as SetTaisyoMonth leaves TukiKaigoServiceList; in
// another order entries are missed. An unset date (0 or -1) finds nothing. The result points into
// the master's own rows, so the caller must not free it.
const TKaigoService* fGetKaigoService(const QString& serviceCode, int sigenCD, rtl::TDateTime date,
                                      const std::vector<TKaigoService*>& list)
{
    if (date == -1 || date == 0)
        return nullptr;
    const ServiceKeyText key(sigenCD, serviceCode);
    const std::optional<quint64> packed = packedKey(sigenCD, serviceCode);
    // The first entry whose key is not smaller than the key.
    const auto first = std::partition_point(list.begin(), list.end(), [&](const TKaigoService* entry) {
        return compareWithKey(*entry, key, packed) < 0;
    });
    // The search above stops at the first key that is not smaller, which may be a different key.
    // This test makes the walk end at once in that case, and the result is nullptr.
    const auto sameAsKey = [&](const TKaigoService& entry) {
        const std::optional<quint64> own = packed ? packedKey(entry) : std::nullopt;
        return own ? *own == *packed : sameKey(ServiceKeyText(entry), key);
    };
    return firstCovering(list, std::size_t(first - list.begin()), date,
                         [&](std::size_t index) { return sameAsKey(*list[index]); });
}

// Writes to service only on success. After false the caller's variable still holds what it held
// before.
bool fGetKaigoService(const QString& serviceCode, int sigenCD, const TKaigoService*& service,
                      rtl::TDateTime date, const std::vector<TKaigoService*>& list)
{
    const TKaigoService* found = fGetKaigoService(serviceCode, sigenCD, date, list);
    if (found == nullptr)
        return false;
    service = found;
    return true;
}

bool fIsYobiTaiseiKbn(int taiseiKbnCD)
{
    return taiseiKbnCD == 50 || taiseiKbnCD == 100 || taiseiKbnCD == 650 || taiseiKbnCD == 655;
}

// ---- TMasterInfo --------------------------------------------------------------------------------

TMasterInfo::TMasterInfo() = default;

TMasterInfo::~TMasterInfo() = default;

// Must run before any look-up that reads a Tuki list, and again whenever rows are loaded or
// removed, since the views hold plain pointers to them. A date of 0 or less returns 0 and leaves
// the previous month's views as they were; otherwise the result is 1.
int TMasterInfo::SetTaisyoMonth(rtl::TDateTime date)
{
    if (date <= 0)
        return 0;
    // Keeps the day itself, not the first of the month. The look-ups without a date parameter use
    // it, so within a month where a service changes, the day passed here decides which revision
    // they see.
    TukiDate = date;
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    const auto tekiyoStart = [](const auto& row) { return row.TekiyoStart; };
    const auto tekiyoEnd = [](const auto& row) { return row.TekiyoEnd; };
    const auto tekiyoKaisi = [](const auto& row) { return row.TekiyoKaisi; };
    const auto tekiyoSyuryo = [](const auto& row) { return row.TekiyoSyuryo; };
    rebuildMonthView(TukiSigenList, SigenList, first, last, tekiyoStart, tekiyoEnd);
    rebuildMonthView(TukiSigenSyuList, SigenSyuList, first, last, tekiyoStart, tekiyoEnd);
    rebuildMonthView(TukiKyotakuList, KyotakuList, first, last, tekiyoStart, tekiyoEnd);
    rebuildMonthView(TukiServiceKomokuList, ServiceKomokuList, first, last, tekiyoKaisi,
                     tekiyoSyuryo);
    rebuildMonthView(TukiKaigoServiceList, KaigoServiceList, first, last, tekiyoStart, tekiyoEnd);
    rebuildMonthView(TukiHokensyaServiceList, HokensyaServiceList, first, last, tekiyoStart,
                     tekiyoEnd);
    rebuildMonthView(TukiKagenList, KagenList, first, last, tekiyoKaisi, tekiyoSyuryo);
    rebuildMonthView(TukiKasanList, KasanList, first, last, tekiyoKaisi, tekiyoSyuryo);
    // The look-ups search the services by key and walk the partial items of a resource in
    // order: lists read in another order (a master file) are put in that order here. The
    // month is set again and again for one month: each service's key is packed once, and a
    // list whose packed keys are in order is in key order already.
    if (!packServiceKeys(TukiKaigoServiceList, tukiServiceKeys_)
        || !std::is_sorted(tukiServiceKeys_.begin(), tukiServiceKeys_.end())) {
        // Sorting moves the services, so the keys are packed again to match the new positions. If
        // a key has no packed form the key list stays empty and GetKaigoService searches by text
        // instead.
        keepOrdered(TukiKaigoServiceList, serviceKeyLess);
        packServiceKeys(TukiKaigoServiceList, tukiServiceKeys_);
    }
    // Without this order the code composition, which walks a resource's rows digit by digit, would
    // meet them out of turn.
    keepOrdered(TukiServiceKomokuList, partialItemLess);
    // Facility rows are taken without a month test, so this list can hold rows that aren't in
    // force. GetKikanRitu does its own date test for the area class.
    for (const auto& kikan : KikanList) {
        kikan->TukiTaiseiList.clear();
        for (const auto& row : kikan->TaiseiList)
            kikan->TukiTaiseiList.push_back(row.get());
    }
    return 1;
}

// ---- Month switches

bool TMasterInfo::IsTaisyoMonth(rtl::TDateTime date) const
{
    // With the switch off every month qualifies. With it on, TaisyoEnable must be set as well, and
    // the start month itself is included.
    if (!TaisyoSwitch)
        return true;
    return TaisyoEnable && monthKeyOf(date) >= TaisyoStartYM;
}

bool TMasterInfo::IsNewTimeRule(rtl::TDateTime date) const
{
    // Here a switch that is off means no for every month, the opposite of IsTaisyoMonth.
    return TimeRuleSwitch && monthKeyOf(date) >= TimeRuleStartYM;
}

int TMasterInfo::GetIjoMiman(int kikanIjoMiman, rtl::TDateTime date) const
{
    // From the start month on the master-wide setting replaces the agency's own value: "1" gives 0
    // and "2" gives 1. Any other text leaves the agency's value in force, as does a month before
    // the start.
    if (IjoMimanSwitch && monthKeyOf(date) >= IjoMimanStartYM) {
        if (IjoMimanKbn == QLatin1String("1"))
            return 0;
        if (IjoMimanKbn == QLatin1String("2"))
            return 1;
    }
    return kikanIjoMiman;
}

// ---- Care services

const TKaigoService* TMasterInfo::GetKaigoService(int sigenCD, const QString& serviceCode,
                                                  rtl::TDateTime date) const
{
    // The packed keys give the same answer as the text search with far less work per call. They
    // are used only when the searched key packs and there is one key per service. Equal counts are
    // the only check, so TukiKaigoServiceList must not be reordered without packing the keys
    // again.
    const std::optional<quint64> packed = packedKey(sigenCD, serviceCode);
    if (!packed || tukiServiceKeys_.empty() || tukiServiceKeys_.size() != TukiKaigoServiceList.size())
        return fGetKaigoService(serviceCode, sigenCD, date, TukiKaigoServiceList);
    // Repeats the test of fGetKaigoService, which this path doesn't go through.
    if (date == -1 || date == 0)
        return nullptr;
    // If the key is absent this lands on a larger key or the end, the walk stops at its first test
    // and nullptr is returned.
    const auto first = std::lower_bound(tukiServiceKeys_.begin(), tukiServiceKeys_.end(), *packed);
    return firstCovering(TukiKaigoServiceList, std::size_t(first - tukiServiceKeys_.begin()), date,
                         [&](std::size_t index) { return tukiServiceKeys_[index] == *packed; });
}

// Looks up the revision valid on the date given to SetTaisyoMonth. With that date at 0 nothing is
// found, and the yes/no rules built on this method answer false.
const TKaigoService* TMasterInfo::tukiKaigoService(int sigenCD, const QString& serviceCode) const
{
    return GetKaigoService(sigenCD, serviceCode, TukiDate);
}

int TMasterInfo::GetServiceTanisu(int sigenCD, const QString& serviceCode) const
{
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    // A code that isn't found gives 15, not 0 or -1. A caller that has to tell the two apart
    // should use GetKaigoService and test for nullptr.
    return service != nullptr ? service->Tanisu : 15;
}

int TMasterInfo::GetInsurerUnits(int sichosonCD, const QString& serviceCode,
                                   rtl::TDateTime date) const
{
    // fGetServiceSyuruiCD and fGetServiceKomokuCD, as views of the code.
    const QStringView syurui = QStringView(serviceCode).left(2);
    // Splits "516276" into "51" and "6276" without copying. A shorter code simply gives shorter
    // pieces, which then match only rows with the same short texts.
    const QStringView komoku = QStringView(serviceCode).mid(2, 4);
    // -1 means the insurer has no row for the code on that date, which keeps it distinct from a
    // row with 0 units. The resource is not part of the match.
    int units = -1;
    for (const TKaigoService* row : TukiHokensyaServiceList) {
        if (row->SichosonCD == sichosonCD && row->ServiceSyuruiCD == syurui
            && row->ServiceKomokuCD == komoku && row->TekiyoStart <= date
            && (row->TekiyoEnd >= date || row->TekiyoEnd == 0))
            units = row->Tanisu;  // the last row in list order wins
    }
    return units;
}

// The date picks the revision, but the search runs over the month set last. A date outside that
// month finds only services whose validity also touches the month.
bool TMasterInfo::IsYobi18Flag(int sigenCD, const QString& serviceCode, rtl::TDateTime date) const
{
    const TKaigoService* service = GetKaigoService(sigenCD, serviceCode, date);
    return service != nullptr && service->Yobi18 == QLatin1String("2");
}

bool TMasterInfo::IsYobi51Flag(int sigenCD, const QString& serviceCode) const
{
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    return service != nullptr && service->Yobi51 == QLatin1String("2");
}

bool TMasterInfo::IsTiikiKasanTaisyo(int sigenCD, const QString& serviceCode) const
{
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    // Only services of composition class "3" can qualify at all; an unknown code doesn't.
    if (service == nullptr || service->GoseiSikibetuKbn != QLatin1String("3"))
        return false;
    // A name containing 中山間 skips the next test. For other names a TokubetuTiikiKasan of "2"
    // refuses the service, unless Yobi51 is "2" as well.
    const QString& name = service->ServiceRyakusyo;
    if (!name.contains(QStringLiteral("中山間")) && service->TokubetuTiikiKasan == QLatin1String("2")
        && service->Yobi51 != QLatin1String("2"))
        return false;
    // Codes priced as a share of other codes take no area addition of their own.
    if (IsKyouseigata(name) || IsUwanose(name) || IsTokuteiJigyosyoV(name)
        || IsSeikatuKoiGenzan(name))
        return false;
    return std::find(std::begin(kTiikiKasanExcludedCodes), std::end(kTiikiKasanExcludedCodes),
                     serviceCode)
           == std::end(kTiikiKasanExcludedCodes);
}

bool TMasterInfo::IsYoguTokubetuTiiki(int sigenCD, const QString& serviceCode) const
{
    const QString kind = fGetServiceSyuruiCD(serviceCode);
    // These two kinds are refused before the look-up, whatever the service's flag says.
    if (kind == QLatin1String("17") || kind == QLatin1String("67"))
        return false;
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    return service != nullptr && service->TokubetuTiikiKasan == QLatin1String("2");
}

bool TMasterInfo::IsTokubetuTiikiKasan(int sigenCD, const QString& serviceCode) const
{
    // Not the plain opposite of IsYoguTokubetuTiiki: both answer false for an unknown code, and
    // this one also needs an empty GendoTaisyoKbn.
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    return service != nullptr && service->TokubetuTiikiKasan != QLatin1String("2")
           && service->GendoTaisyoKbn.isEmpty();
}

bool TMasterInfo::IsTaiseiKasan(int sigenCD, const QString& serviceCode) const
{
    // Narrows IsTokubetuTiikiKasan by the name, so a code accepted here is accepted there too.
    // Changes to the shared conditions belong in both.
    const TKaigoService* service = tukiKaigoService(sigenCD, serviceCode);
    return service != nullptr && service->TokubetuTiikiKasan != QLatin1String("2")
           && service->GendoTaisyoKbn.isEmpty()
           && service->ServiceRyakusyo.contains(QStringLiteral("サービス提供体制"));
}

// Chooses a row of three codes by resource, kind, flag and kbn, then the code by number. Resource
// 500 with kind 20 and number 3 gives "516283"; with kind 30 and flag "1", number 2 gives
// "516285". The code must also be in force on the date in the month's list, so nullptr can mean no
// matching row or no valid service.
const TKaigoService* TMasterInfo::FindKasanService(int sigenCD, int number, int syuruiCD,
                                                   const QString& flag, rtl::TDateTime date,
                                                   const QString& kbn) const
{
    // Guards the index number - 1 into the three codes below.
    if (number < 1 || number > 3)
        return nullptr;
    using Codes = std::array<const char16_t*, 3>;
    const Codes* codes = nullptr;
    static const Codes c400 = {u"326142", u"326143", u"326144"};
    static const Codes c410 = {u"336125", u"336126", u"336127"};
    static const Codes c2410 = {u"366125", u"366126", u"366127"};
    static const Codes c500 = {u"516276", u"516277", u"516283"};
    static const Codes c500Flag1 = {u"516284", u"516285", u"516286"};
    static const Codes c2500 = {u"546276", u"546277", u"546283"};
    static const Codes c2500Flag1 = {u"546284", u"546285", u"546286"};
    static const Codes c510 = {u"526600", u"526602", u"526603"};
    static const Codes c510Kbn40 = {u"526001", u"526002", u"526003"};
    static const QSet<QString> kbn510 = {QStringLiteral("10"), QStringLiteral("15"),
                                         QStringLiteral("20"), QStringLiteral("30"),
                                         QStringLiteral("60"), QStringLiteral("70")};
    const bool flag1 = flag == QLatin1String("1");
    const bool flag2 = flag == QLatin1String("2");
    switch (sigenCD) {
    case 400:
        codes = syuruiCD == 20 ? &c400 : nullptr;
        break;
    case 410:
        codes = syuruiCD == 20 ? &c410 : nullptr;
        break;
    case 2410:
        codes = syuruiCD == 20 ? &c2410 : nullptr;
        break;
    case 500:
    case 2500: {
        // The flag counts only for kind 30. Kind 20 takes the base codes whatever the flag is, and
        // kind 30 with a flag other than "1" or "2" has no codes.
        const bool base = syuruiCD == 20 || (syuruiCD == 30 && flag2);
        const bool withFlag1 = syuruiCD == 30 && flag1;
        if (base)
            codes = sigenCD == 500 ? &c500 : &c2500;
        else if (withFlag1)
            codes = sigenCD == 500 ? &c500Flag1 : &c2500Flag1;
        break;
    }
    case 510:
        // For resource 510 kbn chooses the row: with number 1, "20" gives "526600" and "40" gives
        // "526001". A kbn in neither group gives nothing.
        if (syuruiCD == 20 && kbn510.contains(kbn))
            codes = &c510;
        else if (syuruiCD == 20 && (kbn == QLatin1String("40") || kbn == QLatin1String("50")))
            codes = &c510Kbn40;
        break;
    default:
        break;
    }
    if (codes == nullptr)
        return nullptr;
    return GetKaigoService(sigenCD, QString::fromUtf16((*codes)[number - 1]), date);
}

// ---- Agencies and offices

TKikan* TMasterInfo::FindKikan(int kikanCD) const
{
    // Searches all agencies, not those of a month. The pointer allows changes to the master's own
    // agency even though the method is const, and it is null for an unknown code such as the -1 of
    // a line without agency.
    for (const auto& kikan : KikanList) {
        if (kikan->KikanCD == kikanCD)
            return kikan.get();
    }
    return nullptr;
}

int TMasterInfo::GetSigenCD(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    return kikan != nullptr ? kikan->SigenCD : -1;
}

int TMasterInfo::GetJigyosyoCD(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    return kikan != nullptr ? kikan->JigyosyoCD : -1;
}

QString TMasterInfo::GetJigyosyoName(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    return kikan != nullptr ? kikan->JigyosyoName : QString();
}

QString TMasterInfo::GetJigyosyoNo(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    if (kikan == nullptr)
        return {};
    // The number is held by the office, so it takes a second search, unlike the name, which the
    // agency carries itself. An unknown agency and an office missing from the list both give an
    // empty text.
    for (const auto& office : JigyosyoList) {
        if (office->JigyosyoCD == kikan->JigyosyoCD)
            return office->JigyosyoNo;
    }
    return {};
}

// Later rules override earlier ones. An office class outside 1, 2, 3, 4 and 9 counts as 1; a
// resource marked TiikiMittyaku turns that into 5 unless the class is 3; SeidoKbn "2" gives 9 over
// everything. So a class 2 agency with such a resource gets 5, and a class 3 agency stays 3. The
// resource is searched in the full list, whatever the month.
int TMasterInfo::GetKikanKbn(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    int kbn = 1;
    if (kikan == nullptr)
        return kbn;
    static const QSet<int> ownClasses = {1, 2, 3, 4, 9};
    if (ownClasses.contains(kikan->JigyosyoKbnCD))
        kbn = kikan->JigyosyoKbnCD;
    const auto anyOfResource = [&](auto predicate) {
        return std::any_of(SigenList.cbegin(), SigenList.cend(), [&](const auto& sigen) {
            return sigen->SigenCD == kikan->SigenCD && predicate(*sigen);
        });
    };
    if (kbn != 3 && anyOfResource([](const TSigen& sigen) { return sigen.TiikiMittyaku; }))
        kbn = 5;
    if (anyOfResource([](const TSigen& sigen) { return sigen.SeidoKbn == QLatin1String("2"); }))
        kbn = 9;
    return kbn;
}

int TMasterInfo::GetKikanRitu(int sigenCD, int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    if (kikan == nullptr)
        return 0;
    // The first of the month's facility rows, passing over area classes not in force on the
    // master's date: month lists rebuilt from the agency's rows alone (a master reload) still
    // hold the area classes of every revision.
    const auto inForce = [this](const TTaiseiData* row) {
        // Rows of other facility classes pass without a date test, and with no master date set
        // every row passes.
        return row->TaiseiKbnCD != kAreaTaiseiKbn || TukiDate <= 0
               || (row->TekiyoStart <= TukiDate && (row->TekiyoEnd == 0 || row->TekiyoEnd >= TukiDate));
    };
    const auto found = std::find_if(kikan->TukiTaiseiList.cbegin(), kikan->TukiTaiseiList.cend(), inForce);
    if (found == kikan->TukiTaiseiList.cend())
        return 0;
    const TTaiseiData* row = *found;
    // A facility code of -1 stands for none, so there is no price to look for and the result is 0.
    if (row->TaiseiCD == -1)
        return 0;
    // The price row must match the resource, the facility class and the facility code. The
    // fraction becomes thousandths: Bunsi 21 over Bunbo 20 gives 1050.
    for (const auto& tanka : SigenTankaList) {
        if (tanka->SigenCD == sigenCD && tanka->TaiseiKbnCD == row->TaiseiKbnCD
            && tanka->TaiseiCD == row->TaiseiCD)
            return roundedPerMille(tanka->Bunsi, tanka->Bunbo);
    }
    return 0;
}

bool TMasterInfo::IsRiyohyoJikanHihyoji(int kikanCD) const
{
    const TKikan* kikan = FindKikan(kikanCD);
    return kikan != nullptr && kikan->RiyohyoJikanHihyoji;
}

// ---- Social resources

const TSigen* TMasterInfo::findTukiSigen(int sigenCD) const
{
    // There is no test for a day: if two revisions of a resource touch the month, the one first in
    // the list answers.
    for (const TSigen* sigen : TukiSigenList) {
        if (sigen->SigenCD == sigenCD)
            return sigen;
    }
    return nullptr;
}

// Where several resources carry the same service kind, the first in list order speaks for all of
// them.
const TSigen* TMasterInfo::findTukiSigenBySyurui(const QString& serviceSyuruiCode) const
{
    for (const TSigen* sigen : TukiSigenList) {
        if (sigen->ServiceSyuruiCode == serviceSyuruiCode)
            return sigen;
    }
    return nullptr;
}

QString TMasterInfo::GetSigenName(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr ? sigen->SigenName : QString();
}

QString TMasterInfo::GetSigenRyakusyo(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr ? sigen->Ryakusyo1 : QString();
}

QString TMasterInfo::GetHokenKyufuKbn(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr ? sigen->HokenKyufuKbn : QString();
}

QString TMasterInfo::GetServiceBunruiKbn(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr ? sigen->ServiceBunruiKbn : QString();
}

void TMasterInfo::GetSigenHokensya(int sigenCD, QString& hokensyaNo, QString& hokensyaName) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    // Both outputs are overwritten in either case, so an unknown resource clears what the caller
    // had in them.
    hokensyaNo = sigen != nullptr ? sigen->SigenHokensyaNo : QString();
    hokensyaName = sigen != nullptr ? sigen->SigenHokensyaName : QString();
}

QString TMasterInfo::GetSigenHokensya(int sigenCD) const
{
    QString hokensyaNo;
    QString hokensyaName;
    GetSigenHokensya(sigenCD, hokensyaNo, hokensyaName);
    return hokensyaNo + hokensyaName;
}

bool TMasterInfo::IsKouseisyoSeitei(int sigenCD) const
{
    // Asks whether no row of the resource lacks the mark. A resource the month doesn't hold
    // therefore counts as true, and one unmarked revision is enough for false.
    return std::none_of(TukiSigenList.cbegin(), TukiSigenList.cend(), [&](const TSigen* sigen) {
        return sigen->SigenCD == sigenCD && !sigen->KouseisyoSeitei;
    });
}

bool TMasterInfo::IsTukiTeigakuService(const QString& serviceSyuruiCode) const
{
    const TSigen* sigen = findTukiSigenBySyurui(serviceSyuruiCode);
    return sigen != nullptr && sigen->TukiTeigaku;
}

bool TMasterInfo::IsSyuruiJyusyotiTokurei(const QString& serviceSyuruiCode) const
{
    const TSigen* sigen = findTukiSigenBySyurui(serviceSyuruiCode);
    return sigen != nullptr && sigen->JyusyotiTokurei;
}

bool TMasterInfo::IsJyusyotiTokurei(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr && sigen->JyusyotiTokurei;
}

QString TMasterInfo::GetJitaiKanriKbn(const QString& serviceSyuruiCode) const
{
    const TSigen* sigen = findTukiSigenBySyurui(serviceSyuruiCode);
    return sigen != nullptr ? sigen->JitaiKanriKbn : QString();
}

// Changes the resource row itself, not a copy, so the new class shows in GetServiceKbn and
// outlasts a new SetTaisyoMonth call. To undo it, call again with the value returned in oldValue.
// A resource the month doesn't hold is left alone and gives -1, which must not be written back as
// a class.
void TMasterInfo::SwapServiceKbnCD(int sigenCD, int newValue, int& oldValue)
{
    for (TSigen* sigen : TukiSigenList) {
        if (sigen->SigenCD == sigenCD) {
            oldValue = sigen->ServiceKbnCD;
            sigen->ServiceKbnCD = newValue;
            return;
        }
    }
    oldValue = -1;
}

QString TMasterInfo::GetServiceSyuruiCode(int sigenCD) const
{
    // Reads the full list, so the answer doesn't depend on the month set. "99" means the resource
    // exists but has no kind code; an empty text means it is unknown.
    for (const auto& sigen : SigenList) {
        if (sigen->SigenCD == sigenCD)
            return sigen->ServiceSyuruiCode.isEmpty() ? QStringLiteral("99") : sigen->ServiceSyuruiCode;
    }
    return {};
}

int TMasterInfo::GetServiceKbn(int sigenCD) const
{
    const TSigen* sigen = findTukiSigen(sigenCD);
    return sigen != nullptr ? sigen->ServiceKbnCD : -1;
}

bool TMasterInfo::IsTaniKbn5(int sigenCD) const
{
    // One matching revision in the month is enough, whereas the look-ups through findTukiSigen go
    // by the first revision alone.
    return std::any_of(TukiSigenList.cbegin(), TukiSigenList.cend(), [&](const TSigen* sigen) {
        return sigen->SigenCD == sigenCD && sigen->TaniKbn == QLatin1String("5");
    });
}

bool TMasterInfo::IsSeidoKbn2(int sigenCD) const
{
    return std::any_of(TukiSigenList.cbegin(), TukiSigenList.cend(), [&](const TSigen* sigen) {
        return sigen->SigenCD == sigenCD && sigen->SeidoKbn == QLatin1String("2");
    });
}

// ---- Resource kinds

namespace {

bool kindMatches(const TSigenSyu& row, int sigenCD, int syuruiCD)
{
    // A syuruiCD of 0 accepts every kind of the resource. In exactKind below 0 is an ordinary
    // value, so callers of those methods must name the kind.
    return row.SigenCD == sigenCD && (syuruiCD == 0 || row.SyuruiCD == syuruiCD);
}

bool exactKind(const TSigenSyu& row, int sigenCD, int syuruiCD)
{
    return row.SigenCD == sigenCD && row.SyuruiCD == syuruiCD;
}

} // namespace

QString TMasterInfo::GetSigenSyuruiName(int sigenCD, int syuruiCD) const
{
    for (const TSigenSyu* row : TukiSigenSyuList) {
        if (exactKind(*row, sigenCD, syuruiCD))
            return row->SyuruiName;
    }
    return {};
}

QString TMasterInfo::GetSanteiTani(int sigenCD, int syuruiCD) const
{
    // With syuruiCD 0 this gives the unit of the resource's first kind in list order, even if its
    // other kinds differ.
    for (const TSigenSyu* row : TukiSigenSyuList) {
        if (kindMatches(*row, sigenCD, syuruiCD))
            return row->SanteiTani;
    }
    return {};
}

bool TMasterInfo::IsSanteiTani1(int sigenCD, int syuruiCD) const
{
    return std::any_of(TukiSigenSyuList.cbegin(), TukiSigenSyuList.cend(), [&](const TSigenSyu* row) {
        return kindMatches(*row, sigenCD, syuruiCD) && row->SanteiTani != QLatin1String("1");
    });
}

bool TMasterInfo::IsSanteiTani2(int sigenCD, int syuruiCD) const
{
    // With syuruiCD 0 a single kind of the resource with this unit is enough.
    return std::any_of(TukiSigenSyuList.cbegin(), TukiSigenSyuList.cend(), [&](const TSigenSyu* row) {
        return kindMatches(*row, sigenCD, syuruiCD) && row->SanteiTani == QLatin1String("2");
    });
}

bool TMasterInfo::IsSanteiTani3(int sigenCD, int syuruiCD) const
{
    return std::any_of(TukiSigenSyuList.cbegin(), TukiSigenSyuList.cend(), [&](const TSigenSyu* row) {
        return kindMatches(*row, sigenCD, syuruiCD) && row->SanteiTani == QLatin1String("3");
    });
}

QString TMasterInfo::GetKaigoNaiyoSyubetu(int sigenCD, int syuruiCD) const
{
    for (const TSigenSyu* row : TukiSigenSyuList) {
        if (exactKind(*row, sigenCD, syuruiCD))
            return row->KaigoNaiyoSyubetu;
    }
    // A kind the month does not hold counts as a service given, as its system class counts
    // as one that earns units.
    return QStringLiteral("1");
}

// Reads the same field as GetKaigoNaiyoSyubetu but reports a missing kind with false and an empty
// kbn, for callers that must not take the default "1".
bool TMasterInfo::GetSigenSyuruiKbn(int sigenCD, int syuruiCD, QString& kbn) const
{
    for (const TSigenSyu* row : TukiSigenSyuList) {
        if (exactKind(*row, sigenCD, syuruiCD)) {
            kbn = row->KaigoNaiyoSyubetu;
            return true;
        }
    }
    kbn.clear();
    return false;
}

QString TMasterInfo::GetSystemKbn(int sigenCD, int syuruiCD) const
{
    for (const TSigenSyu* row : TukiSigenSyuList) {
        if (exactKind(*row, sigenCD, syuruiCD))
            return row->SystemKbn;
    }
    return QStringLiteral("1");
}

// ---- Calculation items and partial items

TKasan* TMasterInfo::FindSanteiKomoku(int jigyosyoCD, int sigenCD, int santeiKomokuCD) const
{
    // Item codes from 9000 on belong to an office and must match it too. Below 9000 the office is
    // ignored, so 8999 is found for any office and 9001 only for its own.
    for (TKasan* kasan : TukiKasanList) {
        if (kasan->SigenCD == sigenCD && kasan->SanteiKomokuCD == santeiKomokuCD
            && (santeiKomokuCD < 9000 || kasan->JigyosyoCD == jigyosyoCD))
            return kasan;
    }
    return nullptr;
}

bool TMasterInfo::IsSanteiKomokuValid(int sigenCD, int syuruiCD, int santeiKomokuCD,
                                      rtl::TDateTime date) const
{
    // Goes through all items with its own date test, so the date may lie outside the month set. A
    // row with SyuruiCD -1 covers every kind of the resource.
    return std::any_of(KasanList.cbegin(), KasanList.cend(), [&](const auto& kasan) {
        return kasan->SigenCD == sigenCD && (kasan->SyuruiCD == syuruiCD || kasan->SyuruiCD == -1)
               && kasan->SanteiKomokuCD == santeiKomokuCD && kasan->TekiyoKaisi <= date
               && (kasan->TekiyoSyuryo >= date || kasan->TekiyoSyuryo == 0);
    });
}

bool TMasterInfo::HasSyurui50Komoku(int sigenCD, const QString& bubunKomokuCD) const
{
    // Only fifth-digit items count, and kind 50 may stand in any of the four kind fields.
    return std::any_of(TukiServiceKomokuList.cbegin(), TukiServiceKomokuList.cend(),
                       [&](const TSabisuKomoku* row) {
                           return row->SigenCD == sigenCD && row->BubunKomokuCD == bubunKomokuCD
                                  && row->KetaNo == 5
                                  && (row->SyuruiCD1 == 50 || row->SyuruiCD2 == 50
                                      || row->SyuruiCD3 == 50 || row->SyuruiCD4 == 50);
                       });
}

// ---- Claim forms

namespace {

// The forms 10 to 12 are never chosen by resource.
bool isSkippedForm(int yosikiCD)
{
    return yosikiCD >= 10 && yosikiCD <= 12;
}

} // namespace

int TMasterInfo::GetYousikiCD(int yyyymm, int sigenCD) const
{
    for (const auto& row : YosikiSigenList) {
        if (row->SigenCD == sigenCD && row->Contains(yyyymm) && !isSkippedForm(row->YosikiCD))
            return row->YosikiCD;
    }
    return -1;
}

int TMasterInfo::GetYousikiCDBefore(int yyyymm, int sigenCD) const
{
    // Only the start is tested, strictly before the month: for 202404 a row starting in 202403
    // counts and one starting in 202404 doesn't. The first such row in list order is taken, not
    // the latest, so the result depends on how the list is sorted.
    for (const auto& row : YosikiSigenList) {
        if (row->SigenCD == sigenCD && row->StartYM < yyyymm && !isSkippedForm(row->YosikiCD))
            return row->YosikiCD;
    }
    return -1;
}

int TMasterInfo::CheckYousikiCD(int yosikiCD, int yyyymm, int sigenCD) const
{
    // Confirms a form the caller already has, so forms 10 to 12 are accepted here although
    // GetYousikiCD passes over them.
    return IsYosikiSigen(yosikiCD, sigenCD, yyyymm) ? yosikiCD : -1;
}

int TMasterInfo::GetYousikiCDBySyurui(int yyyymm, const QString& serviceSyuruiCode) const
{
    // Unlike the search by resource, this one can return forms 10 to 12, and it reports failure
    // with 0 instead of -1.
    for (const auto& row : YosikiSigenList) {
        if (row->ServiceSyuruiCode == serviceSyuruiCode && row->Contains(yyyymm))
            return row->YosikiCD;
    }
    return 0;
}

bool TMasterInfo::IsYosikiSystem(int yosikiCD, int sigenCD, int systemCD, int systemSeqNo,
                                 int yyyymm) const
{
    return std::any_of(YosikiSigenList.cbegin(), YosikiSigenList.cend(), [&](const auto& row) {
        return row->YosikiCD == yosikiCD && row->SigenCD == sigenCD && row->SystemCD == systemCD
               && row->SystemSeqNo == systemSeqNo && row->Contains(yyyymm);
    });
}

bool TMasterInfo::IsYosikiSigen(int yosikiCD, int sigenCD, int yyyymm) const
{
    return std::any_of(YosikiSigenList.cbegin(), YosikiSigenList.cend(), [&](const auto& row) {
        return row->YosikiCD == yosikiCD && row->SigenCD == sigenCD && row->Contains(yyyymm);
    });
}

QString TMasterInfo::GetYousikiName(int yosikiCD, int yyyymm) const
{
    for (const auto& form : YosikiList) {
        // Both months are inclusive. The end is compared as it stands, without the rule that 0
        // means open-ended.
        if (form->YosikiCD != yosikiCD || form->StartYM > yyyymm || form->EndYM < yyyymm)
            continue;
        // The parts have matching widths so that names line up in a list: a blank pair stands in
        // for "様 " when there is no form number, and six spaces stand in for " [予] ", whose middle
        // character is two columns wide.
        QString name = form->YosikiNo.isEmpty() ? QStringLiteral("　 ") : QStringLiteral("様 ");
        name += fPadRight(form->YosikiNo, u' ', 4);
        name += form->KyufuKbn == QLatin1String("2") ? QStringLiteral(" [予] ") : QStringLiteral("      ");
        name += form->YosikiName;
        return name;
    }
    return {};
}

// ---- Database questions

QString TMasterInfo::LoadHokenKyufuKbn(db::Query& query, int sigenCD) const
{
    // Reads the table itself, so it works without a month being set. Only an EngineError is
    // caught: it is shown to the user and gives the same empty text as a resource that isn't
    // there. Other exceptions reach the caller.
    try {
        // The caller's query object is reused, so an earlier result is closed before the SQL
        // changes. The new result is left open on return.
        query.close();
        query.setSql(QStringLiteral("select 保険給付区分 from basic.社会資源マスタ where 社会資源ＣＤ = :SigenCD"));
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.open();
        return query.eof() ? QString() : query.field(QStringLiteral("保険給付区分")).asText();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("介護給付費点数計算"), error,
                              QStringLiteral("社会資源マスタ"));
        return {};
    }
}

bool TMasterInfo::IsJininHaiti20(db::Query& query, int jigyosyoCD, int sigenCD)
{
    // Other resources are answered without touching the database. Errors from the query below are
    // not caught here, unlike in LoadHokenKyufuKbn.
    if (sigenCD != 410 && sigenCD != 1410)
        return false;
    query.close();
    query.setSql(QStringLiteral("select count(*) as 件数 from basic.サービス機関"
                                " where 事業所ＣＤ = :JigyosyoCD and 社会資源ＣＤ = :SigenCD"
                                " and 人員配置区分ＣＤ = 20"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.open();
    // A count without grouping returns exactly one row, so there is no eof test.
    return query.field(QStringLiteral("件数")).asInteger() > 0;
}

// ---- Fixed rules

bool TMasterInfo::IsDouitsuTatemono(const QString& name)
{
    // This and the name rules below look for a part of the name, so longer variants match too. A
    // rename in the master data changes their answer.
    return name.contains(QStringLiteral("同一建物"));
}

bool TMasterInfo::IsKyouseigata(const QString& name)
{
    return name.contains(QStringLiteral("共生型"));
}

bool TMasterInfo::IsUwanose(const QString& name)
{
    return name.contains(QStringLiteral("上乗せ分"));
}

bool TMasterInfo::IsTokuteiJigyosyoV(const QString& name)
{
    // The last character is the single Roman numeral sign Ⅴ, not the letter V; a name written with
    // the letter doesn't match.
    return name.contains(QStringLiteral("特定事業所加算Ⅴ"));
}

bool TMasterInfo::IsSeikatuKoiGenzan(const QString& name)
{
    return name.contains(QStringLiteral("生活行為向上リハ継続減算"));
}

bool TMasterInfo::IsKinkyujiTiryo(const QString& name)
{
    return name.contains(QStringLiteral("緊急時治療管理"));
}

bool TMasterInfo::IsSyoteiSikkan(const QString& name)
{
    return name.contains(QStringLiteral("所定疾患施設療養費"));
}

QString TMasterInfo::GetSisetuSyubetu(int sigenCD)
{
    // The digits don't follow the order of the codes: the 340 group is "1" and the 330 group "2".
    // Codes outside the three groups give an empty text.
    switch (sigenCD) {
    case 340:
    case 520:
    case 1340:
        return QStringLiteral("1");
    case 330:
    case 510:
    case 1330:
        return QStringLiteral("2");
    case 350:
    case 530:
    case 1350:
        return QStringLiteral("3");
    default:
        return {};
    }
}

int TMasterInfo::GetYokaigodoOrder(const QString& yokaigoCode)
{
    // The result is the numbering of YokaigoKbnCD, not a scale of severity: "25" gives 7 (要介護５)
    // and "12" gives 8 (要支援１). Don't compare orders to find the heavier level. Unknown codes give
    // 0.
    static const QHash<QString, int> orders = {
        {QStringLiteral("01"), 1}, {QStringLiteral("11"), 2}, {QStringLiteral("21"), 3},
        {QStringLiteral("22"), 4}, {QStringLiteral("23"), 5}, {QStringLiteral("24"), 6},
        {QStringLiteral("25"), 7}, {QStringLiteral("12"), 8}, {QStringLiteral("13"), 9},
        {QStringLiteral("06"), 10},
    };
    return orders.value(yokaigoCode, 0);
}

QString TMasterInfo::GetYokaigodoName(int order)
{
    // Position order - 1 must stay in step with the numbers of GetYokaigodoOrder; the range test
    // below keeps 0 and unknown orders out of the array.
    static const QString names[] = {
        QStringLiteral("非該当"),   QStringLiteral("要支(経)"), QStringLiteral("要介護１"),
        QStringLiteral("要介護２"), QStringLiteral("要介護３"), QStringLiteral("要介護４"),
        QStringLiteral("要介護５"), QStringLiteral("要支援１"), QStringLiteral("要支援２"),
        QStringLiteral("事業対象者"),
    };
    return order >= 1 && order <= 10 ? names[order - 1] : QString();
}

QString TMasterInfo::GetKaigoYoboKbn(int order)
{
    // Orders 1 to 7 give "1" and 8 to 10 give "2". The 0 that GetYokaigodoOrder returns for an
    // unknown code ends up as "9".
    if (order >= 1 && order <= 7)
        return QStringLiteral("1");
    if (order >= 8 && order <= 10)
        return QStringLiteral("2");
    return QStringLiteral("9");
}

QString TMasterInfo::GetKaigoYoboKbnEx(int sigenCD, const QString& flag, int order)
{
    // The exception holds for resource 500 alone: order 8 with flag "1" gives "1" there, but "2"
    // for 2500.
    if (order >= 8 && order <= 10 && sigenCD == 500 && flag == QLatin1String("1"))
        return QStringLiteral("1");
    return GetKaigoYoboKbn(order);
}

QString TMasterInfo::GetServiceKbnBySyurui(int serviceSyurui)
{
    static const QSet<int> kinds = {22, 23, 32, 42, 44, 52, 62, 64, 66, 71};
    return kinds.contains(serviceSyurui) ? QStringLiteral("2") : QStringLiteral("1");
}

int TMasterInfo::GetYoguSigenCD(int sigenCD, const QString& kyufuKbn)
{
    // The groups of 410 and 4000 have rental codes of their own: 410 with "1" gives 4017, while
    // 500 with "2" gives 1150. A benefit class other than "1" or "2" gives 0, which is no
    // resource.
    const bool external = IsSigenCD410Group(sigenCD) || IsSigenCD4000Group(sigenCD);
    if (kyufuKbn == QLatin1String("1"))
        return external ? 4017 : 150;
    if (kyufuKbn == QLatin1String("2"))
        return external ? 4067 : 1150;
    return 0;
}

int TMasterInfo::NormalizeTankiSigenCD(int sigenCD)
{
    switch (sigenCD) {
    case 330:
    case 340:
    case 350:
        return 330;
    case 1330:
    case 1340:
    case 1350:
        return 1330;
    default:
        return sigenCD;
    }
}

int TMasterInfo::GetSienSigenCD(const QString& keikakuKbn)
{
    if (keikakuKbn == QLatin1String("1"))
        return 600;
    if (keikakuKbn == QLatin1String("2"))
        return 1600;
    return 0;
}

bool TMasterInfo::IsYoboSienItem(int sigenCD, int santeiKomokuCD)
{
    if (sigenCD != 2350)
        return false;
    // Each range holds ten codes in steps of ten, 1681, 1691 and so on to 1771, then 3271 to 3361.
    // A code in between, such as 1685, fails the remainder test.
    const bool firstRange = santeiKomokuCD >= 1681 && santeiKomokuCD <= 1771
                            && (santeiKomokuCD - 1681) % 10 == 0;
    const bool secondRange = santeiKomokuCD >= 3271 && santeiKomokuCD <= 3361
                             && (santeiKomokuCD - 3271) % 10 == 0;
    return firstRange || secondRange;
}

// ---- Resource-code sets

bool TMasterInfo::IsSienSigenCD(int sigenCD)
{
    // The sets in this section overlap. 410 is in this one, in IsTusyoSigenCD and in
    // IsSigenCD410Group, so where a caller tests several of them the order of its tests matters.
    static const QSet<int> codes = {410, 600, 1410, 1600, 2350, 2370, 2600, 3350};
    return codes.contains(sigenCD);
}

bool TMasterInfo::IsTankiSigenCD(int sigenCD)
{
    static const QSet<int> codes = {320,  330,  340,  350,  415,  1320,
                                    1330, 1340, 1350, 2415, 2430, 3430};
    return codes.contains(sigenCD);
}

bool TMasterInfo::IsTusyoSigenCD(int sigenCD)
{
    static const QSet<int> codes = {400, 410, 500, 510, 520, 530, 1410, 2410, 2500, 3400};
    return codes.contains(sigenCD);
}

bool TMasterInfo::IsSigenCD500(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 2500;
}

bool TMasterInfo::IsSigenCD150Group(int sigenCD)
{
    return sigenCD == 150 || sigenCD == 1150 || sigenCD == 4017 || sigenCD == 4067;
}

bool TMasterInfo::IsSigenCD2350Group(int sigenCD)
{
    return sigenCD == 2350 || sigenCD == 2370 || sigenCD == 3350;
}

bool TMasterInfo::IsSigenCD410Group(int sigenCD)
{
    return sigenCD == 410 || sigenCD == 1410 || sigenCD == 2410;
}

bool TMasterInfo::IsSigenCD4000Group(int sigenCD)
{
    // Includes 4017 and 4067, the codes GetYoguSigenCD returns for this group, so passing its
    // result back in with the same benefit class gives the same code.
    return (sigenCD >= 4011 && sigenCD <= 4017) || (sigenCD >= 4061 && sigenCD <= 4067)
           || sigenCD == 4072 || sigenCD == 4074 || sigenCD == 4078;
}

bool TMasterInfo::IsSigenCD420(int sigenCD)
{
    return sigenCD == 420 || sigenCD == 1420;
}

bool TMasterInfo::IsSigenCD1040(int sigenCD)
{
    return sigenCD == 1040;
}

bool TMasterInfo::IsSogoJigyoSigen(int sigenCD)
{
    // 5001 and 6000 are both inside, 6001 to 7000 are not, and 7001 is again. These limits are
    // separate from the 5999 of the service key: 5999 shares the "0000" prefix there, while 6000
    // has its own.
    return (sigenCD >= 5001 && sigenCD <= 6000) || sigenCD > 7000;
}
