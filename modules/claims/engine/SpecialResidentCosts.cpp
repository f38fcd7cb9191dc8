/*
 * Turns a month's stay days into the meal and residence lines that each payer of a group claims
 * for a resident with a daily burden limit. For each payer a separate PayerCosts walks the same
 * day lines, drops the days that cannot be claimed and hands a code, a cost and a limit to addDay,
 * which extends a matching statement line or opens a new one. pMakeTokuteiNyusyo then works on the
 * finished lines of the whole group: it drops the empty ones, sorts the rest and clears some user
 * charges.
 */
#include "modules/claims/engine/SpecialResidentCosts.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"

#include <algorithm>
#include <map>

namespace {

// Stands for no cap: the minimum in addDay then falls on the service's own unit cost, and the test
// in run that the limit is below the cost lets ordinary limits through.
constexpr int kNoCap = 999999;

bool isShortStay(int sigenCD)
{
    switch (sigenCD) {
    case 320: case 330: case 340: case 350: case 1320: case 1330: case 1340: case 1350:
        return true;
    default:
        return false;
    }
}

bool isFacility(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 510 || sigenCD == 520 || sigenCD == 530 || sigenCD == 2500;
}

int dayOf(rtl::TDateTime date)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(date, y, m, d);
    return d;
}

int lawOf(const TTokuteiPayer& payer)
{
    return payer.Kohi != nullptr ? payer.Kohi->HobetuNo : 0;
}

class PayerCosts {
public:
    PayerCosts(const TTokuteiNyusyoInput& in, const TTokuteiPayer& payer) : in_(in), payer_(payer)
    {
        // A number starting with H is treated as outside the insurance. Together with a law 12
        // programme it leaves the limit and the insurance claim empty on the lines.
        uninsured_ = in.Hoken.HiHokensyaNo.startsWith(u'H');
        law12Uninsured_ = lawOf(payer) == 12 && uninsured_;
    }

    void run();

private:
    bool claimed(const TTimeData& line) const;
    bool awayDay(const TTimeData& line) const;
    int cap(const TTimeData& line, const QString& hosokuKbn) const;
    void addDay(const TTimeData& line, const QString& code, int cost, int limit);

    const TTokuteiNyusyoInput& in_;
    const TTokuteiPayer& payer_;
    bool uninsured_ = false;
    bool law12Uninsured_ = false;
};

// A day away from the facility (overnight or in hospital): a kind of class "2".
bool PayerCosts::awayDay(const TTimeData& line) const
{
    QString kindClass;
    in_.Master.GetSigenSyuruiKbn(line.SigenCD, line.SyuruiCD, kindClass);
    return kindClass == QStringLiteral("2");
}

// A day away is claimed only while it carries the overnight addition "440".
bool PayerCosts::claimed(const TTimeData& line) const
{
    if (line.JisiHokenTaisyo == 2 || line.JisiHokenTaisyo == 3 || line.JisiHokenTaisyo == 4)
        return false;
    if (awayDay(line) && !line.SanteiKomokuList.contains(QStringLiteral("440")))
        return false;
    return in_.Master.GetYousikiCD(in_.ServiceYM, line.SigenCD) == in_.YosikiCD && line.JisiJyokyo == 2
           && (line.KyufuKbn.isEmpty() || line.KyufuKbn == QStringLiteral("0"))
           && in_.Master.GetJigyosyoCD(line.KikanCD) == in_.JigyosyoCD;
}

// The cost a day may not exceed: with the detail source "2" the amounts of the line's
// calculation items of the kind ("1" meals, "2" residence); otherwise no cap.
int PayerCosts::cap(const TTimeData& line, const QString& hosokuKbn) const
{
    if (in_.DetailSource != QStringLiteral("2"))
        return kNoCap;
    int sum = 0;
    for (int i = 0; i < line.SanteiKomokuList.count(); ++i) {
        // A code that is not a number is looked up as -1. A day without an item of this kind gets
        // a cap of 0, for which run makes no line; two meal items of 500 and 700 give a cap of
        // 1200.
        bool ok = false;
        const int number = line.SanteiKomokuList[i].toInt(&ok);
        const TKasan* item = in_.Master.FindSanteiKomoku(in_.JigyosyoCD, line.SigenCD, ok ? number : -1);
        if (item != nullptr && item->HosokuKbn == hosokuKbn)
            sum += item->Tanka;
    }
    return sum;
}

void PayerCosts::addDay(const TTimeData& line, const QString& code, int cost, int limit)
{
    THknRepKohiBetu& payer = *payer_.Payer;
    const int day = dayOf(line.JisiDate);
    const bool covered = payer_.Kohi != nullptr && payer_.Kohi->DayValue[day] != 0;
    const std::optional<TTokuteiService> service = in_.Services(code, line.JisiDate);
    if (!service)
        return;
    const int unitCost = std::min(service->Tanka, cost);
    const QString limitText = law12Uninsured_ ? QString() : QString::number(limit);
    auto& items = payer.TokuteiNyusyosya.Lines;
    // Days share a line only when code, limit and unit cost all agree, so a limit that changes
    // within the month splits the stay into two lines. The limit is compared as text because an
    // empty text stands for no limit at all.
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return item->ServiceCode == code && item->FutanGendo == limitText && item->HiyoTanka == QString::number(unitCost);
    });
    if (found == items.end()) {
        auto item = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
        item->ServiceCode = code;
        item->ServiceName = service->Name;
        item->FutanGendo = limitText;
        item->HiyoTanka = QString::number(unitCost);
        item->Nissu = QStringLiteral("0");
        item->KohiNissu = QStringLiteral("0");
        items.push_back(std::move(item));
        // push_back may move the storage, so the iterator has to be taken afresh.
        found = items.end() - 1;
    }
    THknRepTokuteiNyusyosyaMeisai& item = **found;
    const int days = item.Nissu.toInt() + 1;
    item.Nissu = QString::number(days);

    // Public days: a facility resident of a programme of law 12 or 25 on a covered day, for
    // meals and the multi-bed room.
    const int law = lawOf(payer_);
    const bool publicLaw = law == 12 || law == 25;
    int count = 0;
    if (publicLaw && isFacility(line.SigenCD) && covered) {
        // The last two characters tell the part: 11 is the meal and 24 the multi-bed room. Code
        // 595111 therefore counts a public day, while 595121, a room of class 1, does not.
        const QString kindPart = code.mid(4, 2);
        count = kindPart == QStringLiteral("24") || kindPart == QStringLiteral("11") ? item.KohiNissu.toInt() + 1 : 0;
        item.KohiNissu = limit == 0 && !uninsured_ ? QStringLiteral("0") : QString::number(count);
    } else {
        item.KohiNissu.clear();
    }
    // The amounts are worked out again from the day totals each time, not added up. Ten days at
    // 1445 with a limit of 390 give a cost of 14450, an insurance claim of 10550 and, without
    // public days, a user charge of 3900.
    item.Hiyo = QString::number(qint64(days) * unitCost);
    item.HokenSeikyu = law12Uninsured_ ? QString() : QString::number(qint64(days) * (unitCost - limit));
    if (count < 1) {
        if (publicLaw)
            item.KohiFutan = QStringLiteral("0");
        else
            item.KohiFutan.clear();
        item.RiyosyaFutan = QString::number(qint64(days) * limit);
    } else {
        // The programme takes the whole cost of an uninsured recipient, otherwise the limit for
        // its days: three covered days out of three at a limit of 390 give 1170 for the programme
        // and 0 for the user.
        item.KohiFutan = uninsured_ ? item.Hiyo : QString::number(qint64(count) * limit);
        item.RiyosyaFutan = QString::number(qint64(limit) * (days - count));
    }
}

void PayerCosts::run()
{
    qint64 running = 0;
    for (const TTimeData* line : in_.Lines) {
        if (!claimed(*line))
            continue;
        const QString kind = fTokuteiSyurui(line->SigenCD);
        if (kind.isEmpty())
            continue;
        if (isShortStay(line->SigenCD)) {
            // The test comes before the day's units are added, so the day that reaches the plan is
            // still taken. With 1000 planned and days of 600, the first two days pass at 0 and 600
            // and the third stops at 1200. A plan of -1 never stops, a plan of 0 stops at once.
            if (payer_.PlannedUnits >= 0 && running >= payer_.PlannedUnits)
                continue;
            for (const auto& item : line->ServiceList) {
                // The units count even when the day makes no line later, for instance because no
                // limits are in force on its date.
                if (item->GendoGai == 0)
                    running += item->Tanni2;
            }
        }
        std::optional<TTokunyuGendogaku> limits = in_.Limits(line->JisiDate);
        if (!limits)
            continue;
        // The limits are replaced only after the lookup, so a date without limits is skipped for
        // these recipients too.
        if (law12Uninsured_)
            limits = TTokunyuGendogaku{};

        // A limit the recipient does not have (kNone) makes no line: the cost is not the
        // insurer's to pay. A resident away has no meals at the facility.
        if (limits->Syokuhi != TTokunyuGendogaku::kNone) {
            const int mealCost = cap(*line, QStringLiteral("1"));
            if (mealCost >= 1 && limits->Syokuhi < mealCost && !awayDay(*line))
                addDay(*line, QStringLiteral("59") + kind + QStringLiteral("11"), mealCost, limits->Syokuhi);
        }

        // The residence code is built from the class text as it stands: an empty or unknown
        // class takes the multi-bed limit but names a code the master does not have, so that
        // the day claims no residence rather than that of a room the resident may not have.
        const QString roomClass = isShortStay(line->SigenCD) || in_.DetailSource == QStringLiteral("2")
                                      ? line->GetKubunNo()
                                      : in_.Recipient.KyojuKankyoKbn;
        int limit = limits->Tasyositu;
        if (roomClass == QStringLiteral("1"))
            limit = limits->UnitKositu;
        else if (roomClass == QStringLiteral("2"))
            limit = limits->UnitJunKositu;
        else if (roomClass == QStringLiteral("3"))
            limit = line->SigenCD == 320 || line->SigenCD == 500 || line->SigenCD == 1320 || line->SigenCD == 2500
                        ? limits->JuraiFukusi
                        : limits->JuraiIryo;
        // This leaves out the residence only; the day's meal line has already been made above.
        if (roomClass != QStringLiteral("4") && law12Uninsured_)
            continue;
        if (limit == TTokunyuGendogaku::kNone)
            continue;
        const int roomCost = cap(*line, QStringLiteral("2"));
        if (roomCost >= 1 && limit < roomCost)
            addDay(*line, QStringLiteral("59") + kind + QStringLiteral("2") + roomClass, roomCost, limit);
    }
}

} // namespace

QString fTokuteiSyurui(int sigenCD)
{
    static const std::map<int, const char*> kinds{{320, "21"},  {330, "22"},  {340, "23"},  {350, "27"},  {1320, "24"},
                                                  {1330, "25"}, {1340, "26"}, {1350, "28"}, {500, "51"},  {510, "52"},
                                                  {520, "53"},  {530, "55"},  {2500, "54"}};
    const auto found = kinds.find(sigenCD);
    return found == kinds.end() ? QString() : QString::fromLatin1(found->second);
}

void pMakeTokuteiNyusyo(const TTokuteiNyusyoInput& input, const std::vector<TTokuteiPayer>& group)
{
    // Days are added to whatever lines the records already hold, so a second call on the same
    // records would count the days twice.
    for (const TTokuteiPayer& payer : group)
        PayerCosts(input, payer).run();

    bool publicPayer = false;
    for (const TTokuteiPayer& payer : group) {
        auto& items = payer.Payer->TokuteiNyusyosya.Lines;
        // A line that claims nothing from the insurance or the programme is not a line.
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const auto& item) {
                                       // An empty text counts as 0, so a line whose insurance
                                       // claim was left empty is kept by its programme share
                                       // alone.
                                       return item->HokenSeikyu.toLongLong() + item->KohiFutan.toLongLong() == 0;
                                   }),
                    items.end());
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            if (a->ServiceCode != b->ServiceCode)
                return a->ServiceCode < b->ServiceCode;
            if (a->HiyoTanka != b->HiyoTanka)
                return a->HiyoTanka < b->HiyoTanka;
            return a->FutanGendo < b->FutanGendo;
        });
        // The programme's payer may stand after the others, so the whole group must be seen before
        // any user charge is cleared.
        publicPayer = publicPayer || lawOf(payer) == 12 || lawOf(payer) == 25;
    }
    // Beside a programme of law 12 or 25 the user's charge is that programme's to state.
    if (group.size() >= 2 && publicPayer) {
        for (const TTokuteiPayer& payer : group) {
            if (lawOf(payer) == 12 || lawOf(payer) == 25)
                continue;
            for (const auto& item : payer.Payer->TokuteiNyusyosya.Lines)
                item->RiyosyaFutan.clear();
        }
    }
}
