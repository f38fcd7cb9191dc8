/*
 * Derives the calculation item codes that a recipient's schedule lines earn and writes them into
 * each line's actual and plan lists. pSetSanteiKomokuList walks the lines once, in list order: the
 * overnight data gives the day's kind, a line of kind 2 is dropped, and the others pass through
 * one AdditionRules object. That object lives for the whole call because some codes go to one line
 * of the call at most, so the order of the lines decides which line gets them. The reduction list
 * can supply one more code for an ordinary line.
 */
#include "framework/business/SanteiKomokuList.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"

#include <algorithm>

namespace {

// The service months from which the fee revisions change the additions. The calculation
// library's revision tests say the same; the business objects cannot link it.
constexpr int kRevision200510 = 200510;
// Month keys are compared as plain numbers, so 200603 lies before this revision and 200604 is its
// first month.
constexpr int kRevision200604 = 200604;
constexpr int kRevision200904 = 200904;
constexpr int kRevision201204 = 201204;

// The facility system registered for the weekday-bound individual training.
constexpr int kYobiTaiseiKbn = 50;
constexpr int kYobiTaisei = 20;

bool isShortStayMedical(int sigenCD)
{
    return sigenCD == 410 || sigenCD == 1410 || sigenCD == 2410;
}

bool isFacilityGroupA(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 2500 || sigenCD == 530 || sigenCD == 510 || sigenCD == 520;
}

// Group A without 530: a 530 line can get the 200510 and 200604 facility codes, but not the ones
// this group guards from 200904.
bool isFacilityGroupB(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 2500 || sigenCD == 510 || sigenCD == 520;
}

bool isGroupHome(int sigenCD)
{
    return sigenCD == 400 || sigenCD == 3400;
}

// The first facility system of the agency with the weekday-bound class; null when the agency
// is unknown or has none.
const TTaiseiData* findYobiTaisei(const TMasterInfo& master, int kikanCD)
{
    const TKikan* kikan = master.FindKikan(kikanCD);
    if (!kikan)
        return nullptr;
    // The search ends at the first match, so the weekdays of a second matching entry are not
    // consulted.
    for (const auto& taisei : kikan->TaiseiList) {
        if (taisei->KikanCD == kikanCD && taisei->TaiseiKbnCD == kYobiTaiseiKbn
            && taisei->TaiseiCD == kYobiTaisei)
            return taisei.get();
    }
    return nullptr;
}

// What stays the same for every line of one call: the recipient, the month and the
// once-per-call chances.
class AdditionRules {
public:
    // Keeps references, so master and riyosya must outlive the object. The month comes from the
    // recipient's KijyunDate and not from a line's date, which puts all lines of a call under the
    // same revision.
    AdditionRules(const TMasterInfo& master, const TRiyosyaInfo& riyosya, rtl::TDateTime startDate)
        : master_(master), riyosya_(riyosya), startDate_(startDate),
          month_(rtl::toMonthKey(riyosya.KijyunDate))
    {
    }

    // Adds the codes one line earns to items. The kind is 0 or 1 here, since the caller drops kind
    // 2 lines before this call. Two rules may add the same code; the caller has set the list to
    // ignore repeats.
    void apply(const TTimeData& line, int kind, const QString& genzanCode, bool genzan,
               rtl::StringList& items)
    {
        const int sigen = line.SigenCD;
        const bool ordinary = kind == 0;
        const auto add = [&items](const char* code) { items.add(QString::fromLatin1(code)); };
        const auto is = [](const QString& value, const char* expected) {
            return value == QLatin1String(expected);
        };

        // The start day counts as the first of 30 days: a start on 1 April still covers 30 April,
        // but not 1 May.
        if (startDate_ != -1 && line.Date <= startDate_ + 29 && ordinary)
            add(isGroupHome(sigen) ? "170" : "450");
        if (sigen == 400)
            add("420");
        if (isShortStayMedical(sigen)) {
            add("340");
            // The first short-stay line uses up the chance whether or not the setting grants 1180.
            // The setting is the same for the whole call, so no later line loses a code by this.
            if (renkeiChance_) {
                renkeiChance_ = false;
                if (is(riyosya_.IryoKikanRenkei, "2"))
                    add("1180");
            }
        }
        if (kind == 1)
            add("440");
        // A kind 1 line stops here, so the codes from the recipient's settings below and the
        // reduction code go to ordinary lines alone.
        if (!ordinary) {
            return;
        }
        if (riyosya_.SeisinkaRyoyo == 2)
            add("430");
        if (is(riyosya_.ChihoSenmonto, "1"))
            add(month_ >= kRevision200604 ? "165" : "160");
        if (month_ < kRevision200510) {
            if (is(riyosya_.HokenryoDankai, "1"))
                add("510");
            else if (is(riyosya_.HokenryoDankai, "2"))
                add("520");
        }
        if (isFacilityGroupA(sigen) && month_ >= kRevision200510) {
            // 810 replaces 720 from 200904 on; 200903 still gives 720.
            if (is(riyosya_.EiyoManeKasan, "2"))
                add(month_ >= kRevision200904 ? "810" : "720");
            if (is(riyosya_.KeikoIkoKasan, "2"))
                add("730");
            if (is(riyosya_.TokubetuSyoku, "2"))
                add("740");
        }
        if (isFacilityGroupA(sigen) && month_ >= kRevision200604) {
            if (is(riyosya_.KeikoIjiKasan, "2"))
                add("850");
            else if (is(riyosya_.KeikoIjiKasan, "3"))
                add("855");
        }
        if ((sigen == 500 || sigen == 2500) && month_ >= kRevision200604) {
            if (is(riyosya_.ZaitakuNyusyoSogo, "2"))
                add("870");
            // The weekday is matched as text: a Sunday line looks for "7" in YoubiList, a Monday
            // line for "1". A null result means no 342.
            const TTaiseiData* yobiTaisei = findYobiTaisei(master_, line.KikanCD);
            if (is(riyosya_.FukusiKobetuKinou, "2") && yobiTaisei
                && yobiTaisei->YoubiList.contains(QString::number(fGetYobiNo(line.Date))))
                add("342");
        }
        if (sigen == 510 && month_ >= kRevision200604) {
            if (is(riyosya_.RihaManeKasan, "2"))
                add("775");
            // Value "4" earns both codes, "2" only 880 and "3" only 890, hence two separate tests
            // and no else.
            const QString& syutyu = riyosya_.TankiSyutyuRiha;
            if (is(syutyu, "2") || is(syutyu, "4"))
                add("880");
            if (is(syutyu, "3") || is(syutyu, "4"))
                add("890");
        }
        if (isFacilityGroupB(sigen) && month_ >= kRevision200904) {
            // KokuIjiTaisei gives 1540 up to 201203 and 3020 from 201204, when KokuIjiKanri gives
            // 1540 instead. The month is fixed for the call, so the two uses of the 1540 chance
            // cannot compete.
            if (is(riyosya_.KokuIjiKanri, "2") && month_ >= kRevision201204)
                addOnce(items, kokuChance1540_, "1540");
            if (is(riyosya_.KokuIjiTaisei, "2")) {
                if (month_ >= kRevision201204)
                    addOnce(items, kokuChance3020_, "3020");
                else
                    addOnce(items, kokuChance1540_, "1540");
            }
            if (is(riyosya_.NinchiSenmonCare, "2"))
                add("1580");
        }
        if (isGroupHome(sigen) && month_ >= kRevision200904 && is(riyosya_.NinchiSenmonGH, "2"))
            add("1580");
        // A reduction may carry no item code; the text "-1" then keeps it out of the list.
        if (genzan && genzanCode != QLatin1String("-1"))
            items.add(genzanCode);
    }

private:
    // The first line that asks gets the code and uses up the chance for the rest of the call. The
    // list's duplicate check works within one line, so it cannot do this.
    static void addOnce(rtl::StringList& items, bool& chance, const char* code)
    {
        if (!chance)
            return;
        chance = false;
        items.add(QString::fromLatin1(code));
    }

    const TMasterInfo& master_;
    const TRiyosyaInfo& riyosya_;
    const rtl::TDateTime startDate_;
    const int month_;
    bool renkeiChance_ = true;
    bool kokuChance1540_ = true;
    bool kokuChance3020_ = true;
};

// Adds the codes the plan list lacks, each in its sorted place when the list is sorted.
void addMissing(const rtl::StringList& codes, rtl::StringList& target)
{
    for (int i = 0; i < codes.count(); ++i) {
        if (!target.contains(codes.at(i)))
            target.add(codes.at(i));
    }
}

} // namespace

quint8& TNukumoriData::DayKbn(int day)
{
    return kinds_[day];
}

quint8 TNukumoriData::DayKbn(int day) const
{
    return kinds_[day];
}

int TNukumoriData::GetDayKbn(rtl::TDateTime date) const
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::decodeDate(date, year, month, day);
    if (kinds_[day] == Overnight) {
        // Counts the earlier overnight days. With days 1 to 7 all overnight, day 6 finds 5 and
        // gives 1, while day 7 finds 6 and gives 2, so its lines are dropped. Day kinds are
        // counted, not lines, so a day without a line uses up one of the six too.
        int before = 0;
        for (int d = 1; d < day; ++d) {
            if (kinds_[d] == Overnight)
                ++before;
        }
        return before < 6 ? 1 : 2;
    }
    return kinds_[day] == Dropped ? 2 : 0;
}

bool TGenzanList::IsGenzan(int kikanCD, rtl::TDateTime date) const
{
    return std::any_of(List.begin(), List.end(), [&](const std::unique_ptr<TGenzan>& genzan) {
        return genzan->KikanCD == kikanCD && genzan->Hiduke == date;
    });
}

int TGenzanList::GetSanteiKomokuCD(int kikanCD, rtl::TDateTime date) const
{
    // With two reductions of the agency on one date, list order decides: the first one's code is
    // returned, even if it is -1.
    for (const auto& genzan : List) {
        if (genzan->KikanCD == kikanCD && genzan->Hiduke == date)
            return genzan->SanteiKomokuCD;
    }
    return -1;
}

qint64 TGenzanList::GenzanKeisan(int kikanCD, qint64 amount, const QString& serviceCode, int spare,
                                 rtl::TDateTime date) const
{
    Q_UNUSED(kikanCD);
    Q_UNUSED(serviceCode);
    Q_UNUSED(spare);
    Q_UNUSED(date);
    return amount;
}

int fGetYobiNo(rtl::TDateTime date)
{
    // rtl counts Sunday 1 ... Saturday 7.
    const int weekday = rtl::dayOfWeek(date);
    // Sunday 1 becomes 7, Monday 2 becomes 1 and Saturday 7 becomes 6.
    return weekday == 1 ? 7 : weekday - 1;
}

void pSetSanteiKomokuList(const TMasterInfo& master, const TRiyosyaInfo& riyosya,
                          TOwnedList<TTimeData>& lines, rtl::TDateTime startDate,
                          const TNukumoriData* nukumori, const TGenzanList* genzan)
{
    AdditionRules rules(master, riyosya, startDate);
    for (auto& line : lines) {
        const int kind = nukumori ? nukumori->GetDayKbn(line->Date) : 0;
        if (kind == 2) {
            // Empties the slot without erasing it, as erasing would disturb the running loop; the
            // empty slots go after it. Since the rules are skipped, a dropped line uses up no
            // once-per-call chance.
            line.reset();
            continue;
        }
        const bool reduced = genzan && genzan->IsGenzan(line->KikanCD, line->Date);
        const QString reductionCode =
            genzan ? QString::number(genzan->GetSanteiKomokuCD(line->KikanCD, line->Date))
                   : QStringLiteral("-1");

        // This is the line's own list, so codes it held before the call also reach the plan items
        // through addMissing.
        rtl::StringList& working = line->JisiKomokuList;
        working.setDuplicates(rtl::Duplicates::Ignore);
        working.setSorted(true);
        rules.apply(*line, kind, reductionCode, reduced, working);
        // The line keeps the sorted order, not a sorted list: later steps append to it.
        working.setSorted(false);
        addMissing(working, line->SanteiKomokuList);
    }
    lines.erase(std::remove(lines.begin(), lines.end(), nullptr), lines.end());
}
