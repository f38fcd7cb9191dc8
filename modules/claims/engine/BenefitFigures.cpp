/*
 * Turns a recipient's month of service lines into the figures of two benefit slips, one counted in
 * units and one in short-stay days. Both makers load the month's unit prices, count the earlier
 * short-stay days, load the allocation priorities, run fCalcSantei over the lines and hand the
 * resulting rows to a fill function. The day count and the priorities go into the summary that
 * fCalcSantei receives, so they must come first. The fill functions need no query and group
 * adjacent rows into slip lines. The slip record is touched only after every earlier step has
 * succeeded, so a false result leaves it as it was.
 */
#include "modules/claims/engine/BenefitFigures.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterLoaders.h"
#include "calc/MonthlyCalculation.h"
#include "calc/PriorityLists.h"
#include "calc/ServiceUnits.h"
#include "calc/ShortStayDays.h"
#include "calc/UsageSlipAttachment.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/SetAsideLines.h"

#include <algorithm>

namespace {

// The slip column of an office class: 1 → 0, 2 → 1, 3 → 2, 4 → 3, 5 → 4, 9 → 5; the classes
// 6 to 8 stay in the first column.
int classColumn(int kbn)
{
    switch (kbn) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 9: return 5;
    default: return 0;
    }
}

bool calculated(const TTimeData& line)
{
    return line.SyukeiTaisyo == 1 || line.SyukeiTaisyo == 2;
}

bool isCarePlanForm(int form)
{
    return form == 6 || form == 12 || form == 72 || form == 73;
}

// The allocation priorities of the month. In a month whose actuals count the switch of the
// month test is turned on for the choice and restored afterwards: a month that then no longer
// qualifies takes the planned priorities, unless the form is a care-plan form.
bool loadPriorities(db::Query& query, TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo& summary,
                    bool actualsMonth, int form, carecalc::PriorityMonths* months)
{
    if (!actualsMonth)
        return fLoadYusenList(query, recipient, summary, 2, 0, months);
    const bool oldSwitch = master.TaisyoSwitch;
    master.TaisyoSwitch = true;
    const bool stillActuals = master.IsTaisyoMonth(recipient.KijyunDate);
    // Restored before either loader runs, so both see the caller's setting and no return below can
    // leave the switch on.
    master.TaisyoSwitch = oldSwitch;
    // With the month test failing, form 1 takes the planned priorities here, while form 6 goes on
    // to the actual ones.
    if (!stillActuals && !isCarePlanForm(form))
        return fLoadYusenList(query, recipient, summary, 2, 0, months);
    return fLoadYusenListJ(query, recipient, summary, months);
}

int sumOfUnits(const TTimeData& line)
{
    int total = 0;
    for (const auto& item : line.ServiceList)
        total += item->Tanni;
    return total;
}

// The office class of an office number in the master's office list; -1 when not listed.
int officeClass(const TMasterInfo& master, const QString& jigyosyoNo)
{
    // The first entry with the number decides. A class text that is not a number gives -1 too, so
    // callers cannot tell it from an office that is not listed.
    for (const auto& office : master.JigyosyoList) {
        if (office->JigyosyoNo == jigyosyoNo) {
            bool ok = false;
            const int kbn = office->JigyosyoKbnCD.toInt(&ok);
            return ok ? kbn : -1;
        }
    }
    return -1;
}

} // namespace

bool fChkSameMonth(rtl::TDateTime date, rtl::TDateTime monthDate)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(monthDate, y, m, d);
    // The range is built from the first of the month, so monthDate may be any day of it: 15
    // February 2024 gives 1 to 29 February.
    const rtl::TDateTime first = rtl::encodeDate(y, m, 1);
    return first <= date && date <= rtl::lastDayOfMonth(first);
}

bool fMakeKyufuKanriRep(db::Query& query, TRiyosyaInfo& recipient, TMasterInfo& master,
                        TOwnedList<TTimeData>& lines, THKyufuRep& rep, int cumulativeMode, int form,
                        carecalc::SigenTankaMonths* priceMonths, carecalc::PriorityMonths* priorityMonths,
                        carecalc::ShortStayDayMonths* shortStayDays)
{
    const rtl::TDateTime month = recipient.KijyunDate;
    if (!fGetSigenTukiSanteiList(query, master, month, priceMonths))
        return false;
    // The lines taken out stay out for the rest of the call, so the calculation and the attachment
    // below work on the reduced list.
    TSetAsideLines aside(lines);
    if (fChkSinTeikyo(rtl::toMonthKey(month)))
        aside.take([](const TTimeData& line) { return line.HokenTaisyo != 1; });
    // Asked once, before loadPriorities flips the switch for its own test; the set-aside, the
    // priorities and the pricing all follow this one answer.
    const bool actualsMonth = master.IsTaisyoMonth(month);
    if (actualsMonth) {
        // All the tests must hold: a line of another month, or one that is not calculated, stays
        // in the list even with JisiJyokyo 1 or 3.
        aside.take([&](const TTimeData& line) {
            return fChkSameMonth(line.Date, month) && calculated(line) && (line.JisiJyokyo == 1 || line.JisiJyokyo == 3);
        });
    }

    TSyukeiInfo summary;
    summary.TSyukei.ZenkaiNissu = fCalcRuikeiHi(query, recipient, cumulativeMode, shortStayDays);
    // A negative count is the failure signal; 0 is a valid answer and the calculation goes on.
    if (summary.TSyukei.ZenkaiNissu < 0)
        return false;
    if (!loadPriorities(query, recipient, master, summary, actualsMonth, form, priorityMonths))
        return false;
    // Starts from the library's full set of steps, so an actuals month replaces the pricing step
    // alone.
    TSanteiLinks links = fLibrarySanteiLinks();
    if (actualsMonth) {
        // Performed lines are priced on their actual side.
        links.CalcTensu = [](TRiyosyaInfo& r, TMasterInfo& m, TTimeData& line, TOwnedList<TTokuchiService>&) {
            const bool ok = fCalcTensu2(r, m, line);
            // Must follow fCalcTensu2: the line total is rebuilt from its service items, so items
            // of 500 and 80 units give 580, and an empty list gives 0.
            line.Tensu = sumOfUnits(line);
            return ok;
        };
    }
    if (!fCalcSantei(recipient, master, &summary, lines, month, links))
        return false;
    TSyukeiInfo attachment;
    TOwnedList<TSyukeiInfo> officeAttachments;
    if (!fMakeBetuPrint(master, summary, recipient, lines, attachment, officeAttachments))
        return false;
    fFillKyufuKanriRep(master, attachment.HSyukei.SyukeiList, rep);
    return true;
}

// Unlike the unit slip, this one works on the whole line list with the library's own pricing step,
// and allocationMode steers both the earlier-day count and the choice of priorities.
bool fMakeTKyufuKanriRep(db::Query& query, TRiyosyaInfo& recipient, TMasterInfo& master,
                         TOwnedList<TTimeData>& lines, TTKyufuRep& rep, int allocationMode,
                         carecalc::SigenTankaMonths* priceMonths, carecalc::PriorityMonths* priorityMonths,
                        carecalc::ShortStayDayMonths* shortStayDays)
{
    const rtl::TDateTime month = recipient.KijyunDate;
    if (!fGetSigenTukiSanteiList(query, master, month, priceMonths))
        return false;
    TSyukeiInfo summary;
    // Kept in a variable of its own because it is both an input to the calculation and a figure
    // printed on the slip at the end.
    const int earlierDays = fCalcRuikeiHi(query, recipient, allocationMode, shortStayDays);
    if (earlierDays < 0)
        return false;
    summary.TSyukei.ZenkaiNissu = earlierDays;
    if (!fLoadYusenList(query, recipient, summary, allocationMode, 0, priorityMonths))
        return false;
    if (!fCalcSantei(recipient, master, &summary, lines, month))
        return false;
    // The days of the twin-table lines, once per agency and service kind of each line.
    std::vector<TTwinDays> twinDays;
    for (const auto& line : lines) {
        // The empty-list test has to come before the kind is taken from the first service item
        // below.
        if (!fChkSameMonth(line->Date, month) || !calculated(*line) || line->KyufuKbn != QStringLiteral("1")
            || line->ServiceList.empty())
            continue;
        const QString kind = line->ServiceList.front()->ServiceCode.left(2);
        // Each line counts as one day: two lines of one agency whose first codes begin with 21 end
        // up as a single entry with Days 2.
        const auto found = std::find_if(twinDays.begin(), twinDays.end(), [&](const TTwinDays& t) {
            return t.KikanCD == line->KikanCD && t.ServiceSyurui == kind;
        });
        if (found != twinDays.end())
            ++found->Days;
        else
            twinDays.push_back(TTwinDays{line->KikanCD, kind, 1});
    }
    fFillTKyufuKanriRep(master, summary.TSyukei.MeisaiList, twinDays, rep);
    // Set here because the fill function receives only this month's rows and writes the lines and
    // the three totals.
    rep.ZengetuKeikakuNissu = QString::number(earlierDays);
    return true;
}

// Only neighbouring rows are joined, so the row order shapes the slip: rows of office A, B and A
// again give three lines, not two.
void fFillKyufuKanriRep(const TMasterInfo& master, const TOwnedList<THSyukeiMeisai>& attachmentRows,
                        THKyufuRep& rep)
{
    rep.Items.clear();
    qint64 designated = 0;
    qint64 others = 0;
    std::unique_ptr<THKyufuItem> current;
    qint64 currentUnits = 0;
    QString currentNo;
    QString currentKind;
    auto close = [&] {
        // A group below 1 unit is dropped by the reset; a kept one has already been moved into the
        // list.
        if (current && currentUnits >= 1) {
            current->KeikakuTensu = QString::number(currentUnits);
            rep.Items.push_back(std::move(current));
        }
        current.reset();
        currentUnits = 0;
    };
    for (const auto& row : attachmentRows) {
        if (row->GyoKbn != 0 || row->JigyosyoNo.isEmpty())
            continue;
        const QString kind = row->ServiceCD.left(2);
        // A row without a service code never opens a line; its units go to the line already open,
        // and it is skipped when there is none.
        if (!row->ServiceCD.isEmpty() && (!current || row->JigyosyoNo != currentNo || kind != currentKind)) {
            close();
            current = std::make_unique<THKyufuItem>();
            current->ServiceJigyosyoCD = master.GetJigyosyoCD(row->KikanCD);
            current->JigyosyoName = master.GetJigyosyoName(row->KikanCD);
            current->JigyosyoNo = row->JigyosyoNo;
            // A class of 0 or less is raised to 1, so such an agency lands in the first column and
            // in the designated subtotal.
            current->JigyosyoKbnIndex = classColumn(std::max(1, master.GetKikanKbn(row->KikanCD)));
            current->ServiceSyurui = kind;
            currentNo = row->JigyosyoNo;
            currentKind = kind;
        }
        if (!current)
            continue;
        // The units count twice, for the open line and for the subtotal of the row's own agency
        // class: 300 units at class 1 and 200 at class 3 give 300, 200 and a sum of 500.
        currentUnits += row->SoTanisu;
        (std::max(1, master.GetKikanKbn(row->KikanCD)) == 1 ? designated : others) += row->SoTanisu;
    }
    // The loop closes a line only when the next one starts, so the last line would be lost without
    // this call.
    close();
    rep.SiteiSyokei = QString::number(designated);
    rep.KijunGaitoSyokei = QString::number(others);
    rep.Gokei = QString::number(designated + others);
}

void fFillTKyufuKanriRep(const TMasterInfo& master, const TOwnedList<TTSyukeiMeisai>& shortStayRows,
                         const std::vector<TTwinDays>& twinDays, TTKyufuRep& rep)
{
    rep.Items.clear();
    qint64 designated = 0;
    qint64 others = 0;
    std::unique_ptr<TTKyufuItem> current;
    int currentKikan = 0;
    qint64 currentDays = 0;
    bool currentDesignated = false;
    auto close = [&] {
        if (!current)
            return;
        // Twin days come off before the subtotal and the 1-day test: 10 days less 3 give a line of
        // 7 and add 7, while 3 less 3 give no line and add 0.
        for (const TTwinDays& twin : twinDays) {
            if (twin.KikanCD == currentKikan && twin.ServiceSyurui == current->ServiceSyurui)
                currentDays -= twin.Days;
        }
        (currentDesignated ? designated : others) += currentDays;
        if (currentDays >= 1) {
            current->KeikakuTensu = QString::number(currentDays);
            rep.Items.push_back(std::move(current));
        }
        current.reset();
        currentDays = 0;
    };
    for (const auto& row : shortStayRows) {
        if (row->JigyosyoNo.isEmpty() || row->GendoFlag == 1)
            continue;
        const QString kind = row->ServiceCD.left(2);
        if (!row->ServiceCD.isEmpty()
            && (!current || row->JigyosyoNo != current->JigyosyoNo || kind != current->ServiceSyurui)) {
            close();
            current = std::make_unique<TTKyufuItem>();
            current->ServiceJigyosyoCD = master.GetJigyosyoCD(row->KikanCD);
            current->JigyosyoName = master.GetJigyosyoName(row->KikanCD);
            current->JigyosyoNo = row->JigyosyoNo;
            // The class comes from the office list by number, not from the agency as in the unit
            // slip, so an unlisted office (-1) falls to the others instead of being raised to
            // class 1.
            currentDesignated = officeClass(master, row->JigyosyoNo) == 1;
            current->JigyosyoKbnIndex = currentDesignated ? 0 : 1;
            current->ServiceSyurui = kind;
            currentKikan = row->KikanCD;
        }
        // Both day counts of the row are added, so 5 and 2 make 7 days.
        if (current)
            currentDays += row->GendoNaiNissu + row->GendoGaiNissu;
    }
    // The subtotals grow only inside close, so this call must come before they are written out.
    close();
    rep.SiteiSyokei = QString::number(designated);
    rep.KijunGaitoSyokei = QString::number(others);
    rep.Gokei = QString::number(designated + others);
}
