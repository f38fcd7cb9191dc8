// A claim's visit days and detail lines as the month's actual visits give them.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLTaRiyoJisseki.h"

#include "platform/rtl/DateTime.h"

#include <cmath>
#include <functional>
#include <map>

using nursingclaims::DayPeriod;
using nursingclaims::VisitCodeKind;

namespace {

// What a day's actual items say about the day.
struct DayFlags {
    // Stays false unless an item of the day is of kind Basic. In olderCode it alone leads to the
    // codes 1, 5, 2 and 9.
    bool basic = false;
    // Holds 0, 2 or 3 and never 1: a day without a TwoVisits or ThreeVisits item keeps 0, even
    // when it has a basic item. If a day has both kinds, the item read last decides.
    int visits = 0;
    // Only switches olderCode between its two sets of codes. A day with this flag and no other
    // gets an empty code, so the older layout does not count it as a visit day.
    bool several = false;
    bool longVisit = false;
};

// The day a line's visit was made: its planned day, or, for an unplanned actual line,
// which has no plan side, the day of its actual side.
TDateTime visitDate(const TCarecalcHknTimeJ& ALine)
{
    // The planned day wins when both sides have a date, so a visit made on another day than
    // planned is still entered under its planned day. With no date on either side the result is 0,
    // which callers must take as "no date".
    const TDateTime planned = ALine.EntryDate();
    if (planned != 0)
        return planned;
    const TZXDate* actual = ALine.ZXTimePatternJ()->GetDate();
    return actual == nullptr || actual->IsNull() ? TDateTime(0) : actual->Date();
}

// The month is dropped here, so everything keyed or listed by this number assumes that the lines
// belong to a single month: the 5th of two months would fall together.
int dayOfMonth(TDateTime ADate)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(ADate, y, m, d);
    return d;
}

// The periods may overlap, as the first one holding the date ends the search. An empty list gives
// false, which means no special instruction for that day.
bool inAny(const std::vector<DayPeriod>& APeriods, TDateTime ADate)
{
    for (const DayPeriod& period : APeriods)
        if (period.Contains(ADate))
            return true;
    return false;
}

// The older layout's code of a day, later rules overriding earlier ones.
QString olderCode(const DayFlags& AFlags, bool ASpecial)
{
    // The order of the tests is the rule, because a later match replaces an earlier one. A day
    // with a basic item, two visits and a special instruction but no several flag goes from 1 to 3
    // to 2 and ends as 6. With a long visit as well, F is set on the way and 6 still replaces it.
    // A long visit with neither a basic item nor two or three visits keeps 8 even under a special
    // instruction, since no special rule applies to it.
    const bool several = AFlags.several;
    QString code;
    if (AFlags.basic)
        code = several ? QStringLiteral("5") : QStringLiteral("1");
    if (AFlags.visits == 2)
        code = several ? QStringLiteral("A") : QStringLiteral("3");
    if (AFlags.visits == 3)
        code = several ? QStringLiteral("B") : QStringLiteral("4");
    if (AFlags.longVisit)
        code = several ? QStringLiteral("E") : (AFlags.visits == 2 ? QStringLiteral("F") : QStringLiteral("8"));
    if (ASpecial && AFlags.basic)
        code = several ? QStringLiteral("9") : QStringLiteral("2");
    if (ASpecial && AFlags.visits == 2)
        code = several ? QStringLiteral("C") : QStringLiteral("6");
    if (ASpecial && AFlags.visits == 3)
        code = several ? QStringLiteral("D") : QStringLiteral("7");
    return code;
}

// Used for marks that come from whole lines or dates, where a second visit on the same day must
// not repeat the mark. The comparison is on the number's text, the form in which the list holds
// it.
void addMarkOnce(TZLHoumonDateInfo& ADay, int AMark)
{
    const QString mark = QString::number(AMark);
    if (!ADay.HoumonKbnList->Strings().contains(mark))
        ADay.HoumonKbnList->Add(mark);
}

void setCount(TZXNumber& ANumber, int ACount)
{
    ANumber.SetNumber(ACount);
}

} // namespace

// Rebuilds the visit days from nothing, in one of two layouts, and then derives the day counts and
// remarks from them. Several fields must be set beforehand: TaisyoNentuki picks the rules of the
// month, HokenSyurui1 from TakeIryoHoken decides whether insurance days count, and
// TaHoumonDateInfoList from TakeDoituKinkyu supplies the dates for mark 8.
void TZLRyoyohiSeikyuKanri::BuildHoumonDates(const TZXList& ALines, TDateTime AFrom, TDateTime ATo,
                                             const std::vector<DayPeriod>& ATokubetuSiji,
                                             const std::optional<DayPeriod>& AKohi1,
                                             const std::optional<DayPeriod>& AKohi2)
{
    HoumonDateInfoList->Clear();
    // With "2" a day is entered when a visit falls on it and carries a list of marks. Any other
    // value gives the older layout: an entry for each calendar day of the month, holding a single
    // code or none.
    const bool rows = HomonDateSetKbn->Text() == QStringLiteral("2");
    // A null month becomes 0, which fails both month tests below, so the same-building and
    // other-station steps are then skipped.
    const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();

    // The actual items of every line, day by day.
    std::map<int, DayFlags> days;
    for (int index = 0; index < ALines.Count(); ++index) {
        const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
        if (line == nullptr)
            continue;
        const TDateTime date = visitDate(*line);
        // Creates the day's entry even if the line turns out to have no items. Such a day keeps
        // the default flags, gets an empty code and is not counted.
        DayFlags& flags = days[dayOfMonth(date)];
        const TCarecalcHokenSanteiList& items = *line->KaigoHokenSanteiListJ();
        for (int item = 0; item < items.Count(); ++item) {
            // One code can stand for several kinds, so a single item may set more than one flag
            // and, in the row layout, add more than one mark.
            for (const VisitCodeKind kind : nursingclaims::visitCodeKinds(items.Item(item)->GetDispCode())) {
                switch (kind) {
                case VisitCodeKind::Basic:
                    flags.basic = true;
                    break;
                case VisitCodeKind::TwoVisits:
                    flags.visits = 2;
                    break;
                case VisitCodeKind::ThreeVisits:
                    flags.visits = 3;
                    break;
                case VisitCodeKind::SeveralStaff:
                    flags.several = true;
                    break;
                case VisitCodeKind::LongVisit:
                    flags.longVisit = true;
                    break;
                }
                if (rows)
                    HoumonDateOf(date)->HoumonKbnList->Add(QString::number(nursingclaims::visitMark(kind)));
            }
        }
    }

    // The public expense counts are subsets of the visit days: a day raises them only when the
    // certificate's period is given and contains it. With visits on the 3rd, 10th and 20th and a
    // first period starting on the 10th, all is 3 and kohi1 is 2.
    int all = 0, kohi1 = 0, kohi2 = 0;
    const auto count = [&](TDateTime ADate) {
        ++all;
        if (AKohi1 && AKohi1->Contains(ADate))
            ++kohi1;
        if (AKohi2 && AKohi2->Contains(ADate))
            ++kohi2;
    };
    if (rows) {
        // Each special instruction marks the visit days of its period once.
        for (const DayPeriod& period : ATokubetuSiji) {
            // An end of 0 means the period is open on that side, so the claim's own limit stands
            // in for it. A period wholly outside AFrom to ATo gives first > last, and the loop
            // does not run.
            const TDateTime first = period.From == 0 ? AFrom : std::max(AFrom, period.From);
            const TDateTime last = period.To == 0 ? ATo : std::min(ATo, period.To);
            for (TDateTime date = first; date <= last; date += 1)
                if (TZLHoumonDateInfo* day = FindHoumonDate(date))
                    day->HoumonKbnList->Add(QString::number(2));
        }
        // Counting comes after the marks of the visit codes and special instructions but before
        // marks 7 and 8 are added below, so those two have no influence on the number of days.
        for (int index = 0; index < HoumonDateInfoList->Count(); ++index)
            count(HoumonDate(index)->HoumonDate());
    } else {
        // The whole calendar month is laid out, even if AFrom to ATo covers only part of it. Day 1
        // is first + 0, and a 30-day month gets 30 entries.
        const TDateTime first = rtl::firstDayOfMonth(AFrom);
        const int last = rtl::daysInMonth(first);
        for (int day = 1; day <= last; ++day) {
            const TDateTime date = first + (day - 1);
            auto& info = *zx::zx_cast<TZLHoumonDateInfo>(HoumonDateInfoList->ZXAdd());
            info.SetHoumonDate(date);
            const auto found = days.find(day);
            // A day without lines gets an empty code even inside a special instruction period: the
            // instruction changes the code of a visit and does not make a visit day.
            const QString code = found == days.end() ? QString() : olderCode(found->second, inAny(ATokubetuSiji, date));
            info.HoumonKbn->SetText(code);
            if (!code.isEmpty())
                count(date);
        }
    }
    // Insurance kind "3" reports 0 insurance days, in step with BuildMeisai, which leaves the
    // insurance total empty for the same kind. The public expense counts are kept either way.
    setCount(*JituNissu_Hoken, HokenSyurui1->Text() == QStringLiteral("3") ? 0 : all);
    setCount(*JituNissu_Kohi1, kohi1);
    setCount(*JituNissu_Kohi2, kohi2);

    // Visits in the same building.
    if (month >= 201404) {
        // Reset first, so that a claim built again does not keep the remark of an earlier run.
        // From 202004 the pair stays cleared, because the fact is then carried by mark 7 on the
        // day itself.
        Tokki7_DoitubiUmu->SetValue(false);
        Tokki7_DoitubiNaiyo->Clear();
        QStringList sameBuilding;
        for (int index = 0; index < ALines.Count(); ++index) {
            const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
            if (line == nullptr)
                continue;
            const QString kind = line->KaigoNaiyoKbnJ()->Text();
            if (kind != QStringLiteral("3") && kind != QStringLiteral("13"))
                continue;
            const TDateTime date = visitDate(*line);
            const QString day = QString::number(dayOfMonth(date));
            // Keeps each day once, in the order of the lines. Visits on the 3rd, 3rd and 12th give
            // the text "3,12".
            if (!sameBuilding.contains(day))
                sameBuilding << day;
            if (month >= 202004 && rows)
                addMarkOnce(*HoumonDateOf(date), 7);
        }
        if (month < 202004 && !sameBuilding.isEmpty()) {
            Tokki7_DoitubiUmu->SetValue(true);
            Tokki7_DoitubiNaiyo->SetText(sameBuilding.join(QLatin1Char(',')));
        }
    }

    // The other station's emergency visits on the same day.
    if (month >= 202004 && rows)
        for (int index = 0; index < TaHoumonDateInfoList->Count(); ++index)
            addMarkOnce(*HoumonDateOf(TaHoumonDate(index)->HoumonDate()), 8);
}

// Turns the summary items into detail lines and adds up the totals for each payer. TakeKohi and
// TakeIryoHoken must have run before, since the public expense codes and HokenSyurui1 decide which
// payers are billed. The old lines are dropped first, so a second run does not double them.
void TZLRyoyohiSeikyuKanri::BuildMeisai(const TZXList& ASyukeiList)
{
    RyoyohiMeisaiList->Clear();
    qint64 total = 0, kohi1 = 0, kohi2 = 0;
    // A public expense takes part when its code is filled in. With both codes present, a line of
    // 5550 is entered in full for both and adds 5550 to each of the three sums; nothing is split
    // between the payers here.
    const bool withKohi1 = !KohiFutanCD1->Text().isEmpty();
    const bool withKohi2 = !KohiFutanCD2->Text().isEmpty();
    for (int index = 0; index < ASyukeiList.Count(); ++index) {
        const auto* item = zx::zx_cast<TCarecalcHokenSanteiSyukei>(ASyukeiList.Items(index));
        if (item == nullptr || item->KomokuCode()->Text() == QStringLiteral("9998"))
            continue;
        auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(RyoyohiMeisaiList->ZXAdd());
        line.TaisyoNentuki->Assign(TaisyoNentuki);
        line.ServiceSyuruiCD->Assign(item->SyuruiCode());
        line.ServiceKomokuCD->Assign(item->KomokuCode());
        line.ServiceName->Assign(item->ServiceName());
        if (!item->Tanni()->IsNull()) {
            // The price is cut to a whole yen; read in hundredths first so that a price
            // stored as 5551 never becomes 5550.
            const qint64 hundredths = std::llround(item->Tanni()->Value() * 100);
            // A price of 5550.75 becomes 555075 hundredths and is stored as 5550.
            line.Tanka->SetNumber(static_cast<qint32>(hundredths / 100));
        }
        line.Nissu->Assign(item->Kaisu());
        line.Kingaku->Assign(item->TanniGokei());
        // A null amount adds nothing to the sums, but the line itself is still written.
        const qint64 amount = item->TanniGokei()->IsNull() ? 0 : item->TanniGokei()->Number();
        if (withKohi1) {
            line.KohiFutanKingaku1->Assign(item->TanniGokei());
            kohi1 += amount;
        }
        if (withKohi2) {
            line.KohiFutanKingaku2->Assign(item->TanniGokei());
            kohi2 += amount;
        }
        total += amount;
    }
    // A claim built again keeps no total of a payer it no longer bills.
    const auto setTotal = [](TZXNumber& ATotal, bool ABilled, qint64 ASum) {
        // Sums are gathered in 64 bits and narrowed to 32 only here. Clearing is different from
        // writing 0: an insurance total of 0 is stored as 0, while a public expense sum below 1
        // leaves its field empty.
        if (ABilled)
            ATotal.SetNumber(static_cast<qint32>(ASum));
        else
            ATotal.Clear();
    };
    setTotal(*GokeiHokenSeikyuKingaku, HokenSyurui1->Text() != QStringLiteral("3"), total);
    setTotal(*GokeiKohiSeikyuKingaku1, kohi1 >= 1, kohi1);
    setTotal(*GokeiKohiSeikyuKingaku2, kohi2 >= 1, kohi2);
}

// Copies the insurance in force and records which event it came from. It has to run before
// BuildHoumonDates and BuildMeisai, which both read HokenSyurui1.
void TZLRyoyohiSeikyuKanri::TakeIryoHoken(const TZLIryoHokenJyoho& AJyoho, int AEventID, TDateTime AEventDate)
{
    // Padding to eight digits fixes the positions that the claim list's sorting relies on: it
    // reads the first two characters as the law number and the next two as the prefecture.
    // "130012" becomes "00130012", giving "00" and "13". A null number leaves the claim's present
    // value alone.
    if (!AJyoho.HokensyaNum->IsNull())
        HokensyaNo->SetText(AJyoho.HokensyaNum->Text().rightJustified(8, QLatin1Char('0')));
    KigoBango->Assign(AJyoho.KigoBango);
    KigoBangoEda->Assign(AJyoho.KigoBangoEda);
    HokenSyurui1->Assign(AJyoho.HokenSyurui1);
    HokenSyurui2->Assign(AJyoho.HokenSyurui2);
    HonninKazokuKbn->Assign(AJyoho.HonninKazokuKbn);
    KyufuWariaiKbn->Assign(AJyoho.KyufuWariaiKbn);
    HokaKyufuWariai->Assign(AJyoho.HokaKyufuWariai);
    SyokumuRiyu->Assign(AJyoho.SyokumuRiyu);
    Tokki->Assign(AJyoho.Tokki);
    HokensyaID->Assign(AJyoho.HokensyaID);
    IryoHknEventDate->SetDate(AEventDate);
    IryoHknEventID->SetNumber(AEventID);
}

// The prefecture taken here is later compared with the insurer's when claims are sorted, and with
// the chosen prefecture when claims are picked for an invoice.
void TZLRyoyohiSeikyuKanri::TakeStation(const TZBSvcKikanM& AKikan)
{
    Todofuken->Assign(AKikan.HK_Todofuken);
    StationCd->Assign(AKikan.HK_StationCd);
}

void TZLRyoyohiSeikyuKanri::TakeKohi(const TZLIryoRiyosyaKouhiView& ACertificates)
{
    // A claim built again over what it holds drops the public expense whose certificate
    // no longer covers the period: it would be billed for every line otherwise.
    const int count = ACertificates.IryoRiyosyaKouhiList->Count();
    // Fills or clears one slot by its place in the list. With a single certificate, slot 1 is
    // filled and slot 2 emptied; entries beyond the second are not used, so the order of the list
    // decides who is billed.
    const auto take = [&](int AIndex, TZXText& ACode, TZXDate& AStart) {
        if (count > AIndex) {
            ACode.SetText(ACertificates.Kouhi(AIndex)->KouhiFutanID->Text());
            AStart.Assign(ACertificates.Kouhi(AIndex)->TekiyoKikan->FrDate());
        } else {
            ACode.Clear();
            AStart.Clear();
        }
    };
    take(0, *KohiFutanCD1, *KohiStartDate1);
    take(1, *KohiFutanCD2, *KohiStartDate2);
}

namespace {

bool isDiseaseKind(const TZLHKSijisyo& ASijisyo)
{
    const int kind = ASijisyo.SijisyoKbn->IsNull() ? 0 : ASijisyo.SijisyoKbn->Number();
    return kind == skHKSijisyo || kind == skHKSijisyoRoken || kind == skHKSijisyoSeisin;
}

const TZLHKSijisyo* sijisyoAt(const TZXList& AList, int AIndex)
{
    return zx::zx_cast<TZLHKSijisyo>(AList.Items(AIndex));
}

} // namespace

// Picks the instruction that names the main diseases. The first one of a disease kind whose
// instruction period or Tenteki period meets AFrom to ATo wins; failing that, the first of a
// disease kind whatever its period. The result is null when there is none of these kinds, and
// otherwise points into the caller's list, so it must not outlive that list.
const TZLHKSijisyo* TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(const TZXList& ASijisyoList, TDateTime AFrom,
                                                                 TDateTime ATo)
{
    const TZLHKSijisyo* anyPeriod = nullptr;
    for (int index = 0; index < ASijisyoList.Count(); ++index) {
        const TZLHKSijisyo* sijisyo = sijisyoAt(ASijisyoList, index);
        if (sijisyo == nullptr || !isDiseaseKind(*sijisyo))
            continue;
        if (sijisyo->SijiDateRnage->IsDuplicateA(AFrom, ATo) || sijisyo->TentekiSijiDateRnage->IsDuplicateA(AFrom, ATo))
            return sijisyo;
        if (anyPeriod == nullptr)
            anyPeriod = sijisyo;
    }
    return anyPeriod;
}

// The disease names come from one of two sources, while the state and yes/no fields are taken from
// ASyobyo in both cases. If names are wanted from an instruction but ASijisyo is null, as
// ChooseSyusyobyoSijisyo may return, the claim keeps the names it has.
void TZLRyoyohiSeikyuKanri::TakeSyobyo(const TZLIdoRiyoSyusyobyo& ASyobyo, bool AWithSijisyo,
                                       const TZLHKSijisyo* ASijisyo)
{
    SinsinJyotai->Assign(ASyobyo.SinsinJyotai);
    if (!TaisyoNentuki->IsNull() && TaisyoNentuki->AsYYYYMM() >= 201804)
        GaitoSippeiCodeList->Assign(*ASyobyo.GaitoSippeiCodeList);
    if (!AWithSijisyo) {
        Syusyobyo1->Assign(ASyobyo.Syobyo1);
        Syusyobyo2->Assign(ASyobyo.Syobyo2);
        Syusyobyo3->Assign(ASyobyo.Syobyo3);
        SyusyobyoNaiyo->Assign(ASyobyo.SyobyoNaiyo);
    } else if (ASijisyo != nullptr) {
        Syusyobyo1->SetText(ASijisyo->GetSyusyobyo(1));
        Syusyobyo2->SetText(ASijisyo->GetSyusyobyo(2));
        Syusyobyo3->SetText(ASijisyo->GetSyusyobyo(3));
        SyusyobyoNaiyo->SetText(ASijisyo->GetSyusyobyo(4));
    }
    KijyunKokujiSippeiUmu->Assign(ASyobyo.KijyunKokujiSippeiUmu);
    JinkoKokyukiUmu->Assign(ASyobyo.JinkoKokyukiUmu);
    KikanKanyuUmu->Assign(ASyobyo.KikanKanyureSiyoUmu);
    JyokusoUmu->Assign(ASyobyo.JyokusoUmu);
    CyojyusyojiUmu->Assign(ASyobyo.CyojyusyojiUmu);
    JyunCyojyusyojiUmu->Assign(ASyobyo.JyunCyojyusyojiUmu);
}

// Sorts the instructions into four groups by kind and enters up to two periods for each. From
// 201404 the two Seisin kinds have fields of their own; before that they share those of the
// ordinary and special instructions. ASijisyoList has to run from the newest instruction to the
// oldest, because both the early stop and the final swap depend on it.
void TZLRyoyohiSeikyuKanri::TakeSijiKikan(const TZXList& ASijisyoList)
{
    const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();
    const bool from201404 = month >= 201404;
    const TDateTime firstDay = TaisyoNentuki->IsNull() ? 0 : rtl::firstDayOfMonth(TaisyoNentuki->Date());
    struct Group {
        std::function<bool(const TZLHKSijisyo&, int)> takes;
        TZXDateRange* period1;
        TZXDateRange* period2;
    };
    const std::vector<Group> groups = {
        {[&](const TZLHKSijisyo& s, int kind) {
             return (kind == skHKSijisyo && s.IsHKSijisyo->Value()) || kind == skHKSijisyoRoken ||
                    (kind == skHKSijisyoSeisin && !from201404);
         },
         SijiKikan1, SijiKikan2},
        {[&](const TZLHKSijisyo& s, int kind) {
             return s.IsHKSijisyo->Value() &&
                    (kind == skHKTokuSijisyo || (kind == skHKTokuSijisyoSeisin && !from201404));
         },
         TokubetuSijiKikan1, TokubetuSijiKikan2},
        {[&](const TZLHKSijisyo&, int kind) { return from201404 && kind == skHKSijisyoSeisin; }, SeisinSijiKikan1,
         SeisinSijiKikan2},
        {[&](const TZLHKSijisyo& s, int kind) {
             return from201404 && kind == skHKTokuSijisyoSeisin && s.IsHKSijisyo->Value();
         },
         SeisinTokubetuSijiKikan1, SeisinTokubetuSijiKikan2},
    };
    for (const Group& group : groups) {
        std::vector<const TZXDateRange*> taken;
        for (int index = 0; index < ASijisyoList.Count() && taken.size() < 2; ++index) {
            const TZLHKSijisyo* sijisyo = sijisyoAt(ASijisyoList, index);
            if (sijisyo == nullptr || sijisyo->SijisyoKbn->IsNull() || !group.takes(*sijisyo, sijisyo->SijisyoKbn->Number()))
                continue;
            taken.push_back(sijisyo->SijiDateRnage);
            const TZXDate& start = *sijisyo->SijiDateRnage->FrDate();
            // An instruction already running on the first of the month leaves no gap for an older
            // one to fill, so the search ends. For May, one starting on 15 May lets the loop go on
            // to the one before it, while one starting on 20 April stops it at once.
            if (!start.IsNull() && start.Date() <= firstDay)
                break;
        }
        if (taken.size() == 1) {
            group.period1->Assign(taken[0]);
        } else if (taken.size() == 2) {
            // Taken newest first but entered oldest first: with starts of 15 May and 15 April,
            // period 1 receives the April instruction and period 2 the May one.
            group.period1->Assign(taken[1]);
            group.period2->Assign(taken[0]);
        }
    }
}

// The start date is always taken, but the end only if it falls no later than the last day of the
// claim's month. For a May claim, an end on 31 May is entered and one on 3 June is not, and then
// neither the end's circumstances nor the details of a death are taken.
void TZLRyoyohiSeikyuKanri::TakeHomon(const TZLIdoHomonJyokyo& AHomon)
{
    HomonDate->FrDate()->Assign(AHomon.HomonDate->FrDate());
    const TZXDate& end = *AHomon.HomonDate->ToDate();
    if (end.IsNull() || TaisyoNentuki->IsNull() || end.Date() > rtl::lastDayOfMonth(TaisyoNentuki->Date()))
        return;
    HomonDate->ToDate()->Assign(&end);
    HomonSyuryoTime->Assign(AHomon.HomonSyuryoTime);
    HomonSyuryoJyokyo->Assign(AHomon.HomonSyuryoJyokyo);
    HokaSyuryoNaiyo->Assign(AHomon.HomonSyuryoNaiyoHoka);
    if (AHomon.SiboUmu->Value()) {
        SiboDate->Assign(AHomon.SiboDate);
        SiboTime->Assign(AHomon.SiboTime);
        SiboBasyoKbn->Assign(AHomon.SiboBasyoKbn);
        SiboHokaBasyo->Assign(AHomon.SiboBasyoHoka);
    }
}

namespace {

// Month and day are written without leading zeros, so 5 April reads 4月5日.
QString monthDayText(TDateTime ADate)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(ADate, y, m, d);
    return QStringLiteral("%1月%2日").arg(m).arg(d);
}

bool isBasicVisitKind(const QString& AKind)
{
    static const QStringList kinds = {QStringLiteral("1"),  QStringLiteral("3"),  QStringLiteral("4"), QStringLiteral("11"),
                                      QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")};
    return kinds.contains(AKind);
}

} // namespace

// Both limits count as inside. The kinds tested must stay the same as those in TakeDoituKinkyu, or
// the two would disagree on whether a month has an emergency visit.
bool TZLRyoyohiSeikyuKanri::HasEmergencyVisit(const TZXList& ALines, TDateTime AFrom, TDateTime ATo)
{
    for (int index = 0; index < ALines.Count(); ++index) {
        const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
        if (line == nullptr)
            continue;
        const TDateTime date = visitDate(*line);
        const QString kind = line->KaigoNaiyoKbnJ()->Text();
        if (date >= AFrom && date <= ATo && (kind == QStringLiteral("140") || kind == QStringLiteral("150")))
            return true;
    }
    return false;
}

// Builds the remark on same-day emergency visits and the list of the other station's dates. Run it
// before BuildHoumonDates, which turns those dates into mark 8. ALines must be in date order, and
// lines before AFrom are of use: they are passed over as emergencies but can supply the previous
// basic visit.
void TZLRyoyohiSeikyuKanri::TakeDoituKinkyu(const TZXList& ALines, TDateTime AFrom, TDateTime ATo,
                                            const TZLTaSvcRiyo& ATaService, const TZLTaRiyoJissekiView& AJisseki)
{
    if (TaisyoNentuki->IsNull() || TaisyoNentuki->AsYYYYMM() < 201604)
        return;
    Tokki8_DoituKinkyuUmu->SetValue(false);
    Tokki8_DoituKinkyuNaiyo->Clear();
    TaHoumonDateInfoList->Clear();
    const QString name = ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    const QString cannot = QStringLiteral("同一緊急の特記事項を設定できません");
    const QString crlf = QStringLiteral("\r\n");
    // An unset id becomes 0, so 0 stands for "no station" in the comparisons below.
    const auto idOf = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? 0 : ANumber.Number(); };
    const int station1 = idOf(*ATaService.TaSvcKikanID1);
    const int station2 = idOf(*ATaService.TaSvcKikanID2);

    bool emergency = false;
    bool failed = false;
    TDateTime firstEmergency = 0;
    QStringList days1, days2;
    for (int index = 0; index < ALines.Count() && !failed; ++index) {
        const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
        if (line == nullptr)
            continue;
        const TDateTime date = visitDate(*line);
        const QString kind = line->KaigoNaiyoKbnJ()->Text();
        if (date < AFrom || date > ATo || (kind != QStringLiteral("140") && kind != QStringLiteral("150")))
            continue;
        if (!emergency)
            firstEmergency = date;
        emergency = true;
        if (station1 == 0 && station2 == 0) {
            // Reached on the first emergency visit if at all, so the date list is still empty here
            // and needs no clearing.
            ZXR().MWarning(name + QStringLiteral("様の異動情報の他訪問看護が未登録のため") + crlf + cannot);
            failed = true;
            break;
        }
        const TZLTaRiyoJisseki* jisseki = AJisseki.FindByDate(date);
        const int other = jisseki == nullptr ? 0 : idOf(*jisseki->TaKikanID);
        // Stays null when the visit cannot be tied to a registered station. The tests for other !=
        // 0 matter: with station1 = 12 and no second station, a record without an id would
        // otherwise match station2, as both are 0.
        QStringList* days = nullptr;
        if (jisseki == nullptr)
            ZXR().MWarning(name + QStringLiteral("様の他訪問看護の実績が未登録のため") + crlf + cannot);
        else if (other != 0 && other == station1)
            days = &days1;
        else if (other != 0 && other == station2)
            days = &days2;
        else
            ZXR().MWarning(name + QStringLiteral("様の異動情報の他訪問看護と") + crlf +
                           QStringLiteral("他訪問看護の実績が不一致のため") + crlf + cannot);
        if (days == nullptr) {
            // Dates gathered from earlier visits are thrown away too, so that mark 8 is not set
            // for just part of the month.
            TaHoumonDateInfoList->Clear();
            failed = true;
            break;
        }
        // A day with two emergency visits is named once.
        const QString day = QString::number(dayOfMonth(date));
        if (!days->contains(day))
            *days << day;
        if (FindTaHoumonDate(date) == nullptr)
            zx::zx_cast<TZLHoumonDateInfo>(TaHoumonDateInfoList->ZXAdd())->SetHoumonDate(date);
    }

    QString text;
    if (emergency) {
        TDateTime previous = 0;
        // Walks backwards to find the latest basic visit before the first emergency. The date must
        // be strictly earlier, so a basic visit on the same day does not count. This also runs
        // after a failure above, since the date does not depend on the other station.
        for (int index = ALines.Count() - 1; index >= 0 && previous == 0; --index) {
            const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
            if (line != nullptr && visitDate(*line) < firstEmergency && isBasicVisitKind(line->KaigoNaiyoKbnJ()->Text()))
                previous = visitDate(*line);
        }
        if (previous != 0)
            text = QStringLiteral("前回基本療養費算定日：") + monthDayText(previous);
        else
            ZXR().MWarning(name + QStringLiteral("様の前回の基本療養費算定日を取得できなかったため") + crlf +
                           QStringLiteral("同一緊急の前回基本療養費算定日を設定できません"));
    }
    if (!failed) {
        // Before 202004 the remark names the days, as in 他①（3日、12日）. From then on it gives just
        // the station's mark, because the days are marked on the visit dates.
        const bool namesDays = TaisyoNentuki->AsYYYYMM() < 202004;
        const auto append = [&](const QStringList& ADays, const QString& AMark) {
            if (ADays.isEmpty())
                return;
            if (!text.isEmpty())
                text += QStringLiteral("  ");
            if (namesDays)
                text += AMark + QStringLiteral("（") + ADays.join(QStringLiteral("日、")) + QStringLiteral("日）");
            else
                text += AMark;
        };
        append(days1, QStringLiteral("他①"));
        append(days2, QStringLiteral("他②"));
    }
    // Set even when the details could not be worked out: the flag tells that an emergency visit
    // took place, while the text may then hold only the previous date or nothing.
    Tokki8_DoituKinkyuUmu->SetValue(emergency);
    Tokki8_DoituKinkyuNaiyo->SetText(text);
}

// Returns false only if the lookup of the previous month fails, and by then the other fields have
// already been written. A null AHokokuDate leaves the report date unchanged.
bool TZLRyoyohiSeikyuKanri::TakeJyohoTeikyo(const TZLIdoJyohoTeikyo& AJyoho, const TZXDate* AHokokuDate,
                                            TDateTime AFrom)
{
    const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();
    if (AHokokuDate != nullptr)
        SyujiiTyokkinHokokuDate->Assign(AHokokuDate);
    JyohoTeikyoGaiyo->Assign(AJyoho.TeikyoGaiyo);
    JyohoTeikyoSityosonName->Assign(AJyoho.TeikyosakiName);
    if (month >= 201804) {
        JyohoTeikyoSakiGakkouName->Assign(AJyoho.JyohoTeikyoSakiGakkouName);
        JyohoTeikyoSakiIryoKikanName->Assign(AJyoho.JyohoTeikyoSakiIryoKikanName);
    }
    if (month >= 202004) {
        GakkouJyokyo->Assign(AJyoho.GakkouJyokyo);
        GakkouTenKaisu->Assign(AJyoho.GakkouTenKaisu);
        // Reads the school name copied a few lines above, so that copy has to come first. Without
        // a school the earlier month is not looked up.
        if (!JyohoTeikyoSakiGakkouName->Text().isEmpty()) {
            int previous = -1;
            if (!GetPrevJyohoTeikyoMonth(AFrom, previous))
                return false;
            // -1 means that no earlier month was found, and the date is left as it is. A result of
            // 202403 is split into 2024 and 3 and stored as 1 March 2024.
            if (previous != -1)
                PrevJyohoTeikyoSanteiDate->SetDate(rtl::encodeDate(previous / 100, previous % 100, 1));
        }
    }
    return true;
}

// Finds the first line for each of the two remarks and enters its date. Before 201804 the fields
// are not touched at all; from then on they are reset first, so a claim built again loses a remark
// that no longer applies.
void TZLRyoyohiSeikyuKanri::TakeTaiinRenkei(const TZXList& ALines)
{
    if (TaisyoNentuki->IsNull() || TaisyoNentuki->AsYYYYMM() < 201804)
        return;
    Tokki9_TaiinSienUmu->SetValue(false);
    Tokki9_TaiinSienNaiyo->Clear();
    Tokki10_RenkeiUmu->SetValue(false);
    Tokki10_RenkeiNaiyo->Clear();
    TDateTime taiin = 0, renkei = 0;
    // Ends as soon as both dates are known. One line may supply both, and a matching line without
    // a date leaves the value at 0, so the search goes on.
    for (int index = 0; index < ALines.Count() && (taiin == 0 || renkei == 0); ++index) {
        const auto* line = zx::zx_cast<TCarecalcHknTimeJ>(ALines.Items(index));
        if (line == nullptr)
            continue;
        const QStringList& selected = line->SanteiKomokuSelListJ()->Strings();
        // Item 2300 counts only on a line whose KihonSanteiKbn is 2, whereas kind 120 is enough on
        // its own. A null KihonSanteiKbn is not taken as 2.
        const bool additionOnly = !line->KihonSanteiKbn()->IsNull() && line->KihonSanteiKbn()->Number() == 2;
        if (taiin == 0 && (line->KaigoNaiyoKbnJ()->Text() == QStringLiteral("120") ||
                           (additionOnly && selected.contains(QStringLiteral("2300")))))
            taiin = visitDate(*line);
        if (renkei == 0 && selected.contains(QStringLiteral("93")))
            renkei = visitDate(*line);
    }
    if (taiin != 0) {
        Tokki9_TaiinSienUmu->SetValue(true);
        Tokki9_TaiinSienNaiyo->SetText(monthDayText(taiin));
    }
    if (renkei != 0) {
        Tokki10_RenkeiUmu->SetValue(true);
        Tokki10_RenkeiNaiyo->SetText(monthDayText(renkei));
    }
}
