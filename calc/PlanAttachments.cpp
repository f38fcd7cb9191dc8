/*
 * Builds the usage-slip attachments of a month twice over: from the planned lines, and from the
 * lines as performed, where the second run first builds the plan's attachments for itself. Both go
 * through the same monthly calculation, handed in as a CalcSantei, and then through
 * fMakeBetuPrint, which gets the recipient's attachment and the per-office list to fill. The
 * performed attachments pass through Aligner, which recasts their split within and over the limits
 * after the plan's rows and prices it again. For per-office output addCrossOfficeValues comes
 * last, because it sums the totals Aligner has just recomputed. A failure returns false with the
 * result list emptied.
 */
#include "calc/PlanAttachments.h"

#include "calc/PriorityLists.h"
#include "calc/ShortStayDays.h"
#include "calc/SummaryArithmetic.h"
#include "calc/TimeDataHelpers.h"
#include "calc/UsageSlipAttachment.h"
#include "framework/business/MasterInfo.h"

#include <algorithm>
#include <functional>
#include <map>

using calcsum::percentTruncated;
using calcsum::yenOf;

namespace {

using Line = THSyukeiMeisai;
using CalcSantei = std::function<bool(TRiyosyaInfo&, TMasterInfo&, TSyukeiInfo*,
                                      TOwnedList<TTimeData>&, rtl::TDateTime)>;

// Wraps the fCalcSantei overload without links, so that makePlan and makeActual can run either
// overload through one type.
CalcSantei exportedCalculation()
{
    return [](TRiyosyaInfo& r, TMasterInfo& m, TSyukeiInfo* s, TOwnedList<TTimeData>& l,
              rtl::TDateTime month) { return fCalcSantei(r, m, s, l, month); };
}

// The lambda holds links by reference, so the returned function must not outlive the caller's
// object.
CalcSantei linkedCalculation(const TSanteiLinks& links)
{
    return [&links](TRiyosyaInfo& r, TMasterInfo& m, TSyukeiInfo* s, TOwnedList<TTimeData>& l,
                    rtl::TDateTime month) { return fCalcSantei(r, m, s, l, month, links); };
}

// The other services of the calculated month, carried over to the attachment.
void copyOtherServices(const TSyukeiInfo& source, TSyukeiInfo& target)
{
    target.PSyukei.SoTanisu = source.PSyukei.SoTanisu;
    target.PSyukei.FutanTanisu = source.PSyukei.FutanTanisu;
    target.PSyukei.FutanGokei = source.PSyukei.FutanGokei;
    // Emptied first, so that a repeated call replaces the rows instead of doubling them. Each row
    // is then cloned, since a list owns its elements and the source keeps its own.
    target.PSyukei.MeisaiList.clear();
    for (const auto& detail : source.PSyukei.MeisaiList)
        target.PSyukei.MeisaiList.push_back(std::make_unique<TPSyukeiMeisai>(*detail));
}

// Calculates on a scratch summary, which gets only the stored priorities and the carried days, so
// the caller's summary stays as it was. The lines are not spared: each one is marked, and the
// calculation works on the caller's list itself.
bool makePlan(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
              const TSyukeiInfo& summary, TOwnedList<TTimeData>& timeList,
              TOwnedList<TSyukeiInfo>& result, const CalcSantei& calcSantei)
{
    for (const auto& line : timeList)
        line->SyukeiTaisyo = 1;
    TSyukeiInfo work;
    pCopyYusenList(summary, work);
    // An answer of -1 means there is nothing to carry and leaves ZenkaiNissu untouched; any other
    // value, 0 included, is stored.
    const int carried = fCalcRuikeiHi(query, recipient, 2);
    if (carried != -1)
        work.TSyukei.ZenkaiNissu = carried;

    auto attachment = std::make_unique<TSyukeiInfo>();
    // The order is fixed: fMakeBetuPrint is given the summary the calculation has just worked on,
    // and the short circuit keeps it from running after a failed calculation.
    if (!calcSantei(recipient, master, &work, timeList, recipient.KijyunDate)
        || !fMakeBetuPrint(master, work, recipient, timeList, *attachment, result)) {
        result.clear();
        return false;
    }
    copyOtherServices(work, *attachment);
    // Mode 1 swaps the office attachments for the recipient's one. In the other modes the
    // recipient's attachment is freed on return and result keeps the offices.
    if (mode == 1) {
        result.clear();
        result.push_back(std::move(attachment));
    }
    return true;
}

// Equipment is told by its resource code alone. makeActual treats such lines apart: it sets their
// performed dates itself and looks up no agency for them.
bool isEquipment(const TTimeData& line)
{
    return TMasterInfo::IsSigenCD150Group(line.SigenCD);
}

// Gives makeActual a line of its own, so that it can overwrite dates, times and codes without
// touching the caller's lists.
std::unique_ptr<TTimeData> fullCopy(const TTimeData& source)
{
    auto copy = std::make_unique<TTimeData>();
    pCopyAllTimeData(source, *copy);
    return copy;
}

// ---- Aligning the performed attachment with the plan -----------------------------------

class Aligner {
public:
    // The month's settings are read once here. BeppyoGendogai 2 makes price() work on sums over an
    // office's rows, and taisyoMonth_ switches off the capping by the plan. The master is held by
    // reference and must outlive the aligner.
    explicit Aligner(const TMasterInfo& master)
        : master_(master), mode2_(master.BeppyoGendogai == 2),
          taisyoMonth_(master.IsTaisyoMonth(master.TukiDate))
    {
    }

    // Rows come before totals, since recomputeHomeTotals adds up what alignHomeRows leaves in
    // them. The plan is not const because alignHomeRows may move a plan row's units from within
    // the limit to over it.
    void align(TSyukeiInfo& actual, TSyukeiInfo& plan) const
    {
        alignHomeRows(actual, plan);
        recomputeHomeTotals(actual);
        alignShortStays(actual, plan);
    }

    // An office attachment without a plan to align with keeps its own rows' split; its
    // other-offices row and its totals are made ready for the other offices' figures as an
    // aligned attachment's are (the row's split and amounts cleared, the totals its own).
    void standAlone(TSyukeiInfo& actual) const
    {
        for (auto& row : actual.HSyukei.SyukeiList) {
            if (!row->JigyosyoNo.isEmpty())
                continue;
            row->SyuruiChokaTanisu = 0;
            row->HaibunTanisu = 0;
            row->ChokaTanisu = 0;
            row->GendoNaiTanisu = 0;
            clearAmounts(*row);
        }
        // Runs after the clearing, so the totals hold this office alone, which is what
        // addCrossOfficeValues expects of them.
        recomputeHomeTotals(actual);
    }

private:
    // Compares by the agency's resource, not the row's own SigenCD; codes that
    // NormalizeTankiSigenCD maps to one value count as the same type.
    int typeOf(const Line& row) const
    {
        return TMasterInfo::NormalizeTankiSigenCD(master_.GetSigenCD(row.KikanCD));
    }

    // HaibunTanisu alone does not make a split: a row with the other three at 0 is left as it
    // stands by alignHomeRows.
    static bool hasSplit(const Line& row)
    {
        return row.SyuruiChokaTanisu != 0 || row.ChokaTanisu != 0 || row.GendoNaiTanisu != 0;
    }

    // The plan row the actual row takes its limits from: the last of the first run of rows of
    // the same office and type (and code, for a row outside the limit), or the subtotal row
    // right after that run.
    Line* planRowFor(const Line& row, const QString& office, int type,
                     TOwnedList<Line>& planRows) const
    {
        // While rows match, found moves on, so the last of the run wins, and the first mismatch
        // after it ends the search. With matches at indexes 2 and 3 and a subtotal row at 4, the
        // answer is row 4; with an ordinary row at 4 it is row 3, and a further match at 6 is not
        // reached. Without any match the result is nullptr.
        Line* found = nullptr;
        for (std::size_t i = 0; i < planRows.size(); ++i) {
            Line& p = *planRows[i];
            bool matches = p.JigyosyoNo == office && typeOf(p) == type;
            if (matches && row.GendoFlag != 0)
                matches = p.ServiceCD == row.ServiceCD;
            // Kind 4 pairs only with kind 4. Other differences, such as 1 against 2, do not
            // prevent a match; the caller deals with a plan row that is not of kind 1.
            if (matches && (p.HokenTaisyoKbn == 4 || row.HokenTaisyoKbn == 4))
                matches = p.HokenTaisyoKbn == row.HokenTaisyoKbn;
            if (matches) {
                found = &p;
                continue;
            }
            if (found != nullptr) {
                if (p.ServiceCD.isEmpty() && p.GyoKbn == 1)
                    found = &p;
                break;
            }
        }
        return found;
    }

    // Relies on the row order: office and type are remembered from the last row that has a service
    // code, so that a subtotal row without one is looked up under the rows before it.
    void alignHomeRows(TSyukeiInfo& actual, TSyukeiInfo& plan) const
    {
        auto& rows = actual.HSyukei.SyukeiList;
        QString office;
        int type = 0;
        for (auto& rowPtr : rows) {
            Line& row = *rowPtr;
            if (row.JigyosyoNo.isEmpty()) {
                // A row without an office number must add nothing to the totals recomputed next,
                // so its split and amounts go to 0. For per-office output, addCrossOfficeValues
                // later fills in the named one.
                row.SyuruiChokaTanisu = 0;
                row.HaibunTanisu = 0;
                row.ChokaTanisu = 0;
                row.GendoNaiTanisu = 0;
                clearAmounts(row);
                continue;
            }
            if (!row.ServiceCD.isEmpty()) {
                office = row.JigyosyoNo;
                type = typeOf(row);
            }
            if (row.HokenTaisyoKbn != 1 || !hasSplit(row))
                continue;
            Line* w = planRowFor(row, office, type, plan.HSyukei.SyukeiList);
            if (w == nullptr)
                continue;
            if (w->HokenTaisyoKbn != 1) {
                // A plan row of another kind than 1 has nothing within the limit, so on both sides
                // those units become excess. This changes the plan row itself; a second performed
                // row that meets it finds 0 within and adds nothing more.
                w->ChokaTanisu += w->GendoNaiTanisu;
                w->GendoNaiTanisu = 0;
                row.ChokaTanisu += row.GendoNaiTanisu;
                row.GendoNaiTanisu = 0;
            }
            // In other months the plan's figures are a ceiling. With 800 units within the limit in
            // the plan, a row with 1000 drops to 800 and a row with 0 takes 800. A row with 600
            // keeps them, unless its total units equal the plan's: then it takes 800 too.
            if (!taisyoMonth_) {
                if (row.HaibunTanisu == 0 || row.HaibunTanisu > w->HaibunTanisu)
                    row.HaibunTanisu = w->HaibunTanisu;
                if (row.GendoNaiTanisu == 0 || row.GendoNaiTanisu > w->GendoNaiTanisu
                    || row.SoTanisu == w->SoTanisu)
                    row.GendoNaiTanisu = w->GendoNaiTanisu;
            }
            // The excess is whatever the total leaves, so the three parts add up to SoTanisu
            // again: 1000 in total, 100 over the type limit and 800 within leave 100. A row with
            // only SyuruiChokaTanisu is not touched.
            if (row.GendoNaiTanisu != 0 || row.ChokaTanisu != 0)
                row.ChokaTanisu = row.SoTanisu - row.SyuruiChokaTanisu - row.GendoNaiTanisu;
            price(row, rows, office);
        }
    }

    void price(Line& row, const TOwnedList<Line>& rows, const QString& office) const
    {
        qint64 within = row.GendoNaiTanisu;
        // The cast comes before the addition, so the sum is formed in 64 bits.
        qint64 over = qint64(row.SyuruiChokaTanisu) + row.ChokaTanisu;
        // In this mode the amounts come from the units of all rows of the same office and
        // resource, not from the row's own; rows of kind 2 stay out of the sum.
        if (mode2_) {
            within = 0;
            over = 0;
            for (const auto& other : rows) {
                if (other->HokenTaisyoKbn != 2 && other->JigyosyoNo == office
                    && other->SigenCD == row.SigenCD) {
                    within += other->GendoNaiTanisu;
                    over += qint64(other->SyuruiChokaTanisu) + other->ChokaTanisu;
                }
            }
        }
        // The recipient's share is the remainder, not a percentage of its own, so that benefit and
        // share always add up to the cost. A cost of 10005 at 90 percent, cut to 9004, leaves a
        // share of 1001.
        row.HiyoGaku = yenOf(within, row.Tanka);
        row.KyufuGaku = percentTruncated(row.HiyoGaku, row.KyufuRitu);
        row.FutanGaku = row.HiyoGaku - row.KyufuGaku;
        row.ZengakuFutan = row.HokenTaisyoKbn == 1 ? yenOf(over, row.Tanka) : yenOf(within, row.Tanka);
    }

    static void clearAmounts(Line& row)
    {
        row.HiyoGaku = 0;
        row.KyufuGaku = 0;
        row.FutanGaku = 0;
        row.ZengakuFutan = 0;
    }

    // Starts from zero instead of correcting the old totals, so it can run again after any change
    // to the rows.
    void recomputeHomeTotals(TSyukeiInfo& actual) const
    {
        THSyukei& h = actual.HSyukei;
        h.SyuruiChoka = 0;
        h.SyuruiGoTanisu = 0;
        h.ChokaTanisu = 0;
        h.GendoNaiTanisu = 0;
        h.HiyoGokei = 0;
        h.KyufuGokei = 0;
        h.FutanGokei = 0;
        h.ZengakuGokei = 0;
        std::map<int, int> cutByType;
        for (const auto& row : h.SyukeiList) {
            // The unit totals take only rows of kind 1 with GendoFlag 0. The amounts below take
            // every row that has units, so services left out of the unit totals still reach the
            // money totals.
            if (row->HokenTaisyoKbn == 1 && row->GendoFlag == 0) {
                h.SyuruiChoka += row->SyuruiChokaTanisu;
                h.SyuruiGoTanisu += row->HaibunTanisu;
                h.ChokaTanisu += row->ChokaTanisu;
                h.GendoNaiTanisu += row->GendoNaiTanisu;
            }
            if (row->GendoFlag == 0)
                cutByType[sameTypeKey(resourceOf(*row))] += row->SyuruiChokaTanisu;
            if (row->SoTanisu != 0) {
                h.HiyoGokei += row->HiyoGaku;
                h.KyufuGokei += row->KyufuGaku;
                h.FutanGokei += row->FutanGaku;
                h.ZengakuGokei += row->ZengakuFutan;
            }
        }
        // Every type total is overwritten, with 0 where no row has a cut, so that no figure from
        // before the alignment survives.
        for (const auto& total : actual.SyuruiSyukeiList) {
            const auto cut = cutByType.find(sameTypeKey(total->SigenCD));
            total->ChokaTanisu = cut != cutByType.end() ? cut->second : 0;
        }
    }

    // The type of a row: the resource of its agency, as the rows are matched with the plan's
    // (an office attachment's subtotal rows and the rows they cover have lost their own
    // resource, and the second way of showing rows outside the limit gives every row of an
    // office attachment the first row's); the row's own for a row without an agency.
    int resourceOf(const Line& row) const
    {
        const int agencyResource = master_.GetSigenCD(row.KikanCD);
        return agencyResource > 0 ? agencyResource : row.SigenCD;
    }

    // 330 and 340, and 1330 and 1340, are one type here.
    static int sameTypeKey(int sigenCD)
    {
        if (sigenCD == 340)
            return 330;
        if (sigenCD == 1340)
            return 1330;
        return sigenCD;
    }

    void alignShortStays(TSyukeiInfo& actual, const TSyukeiInfo& plan) const
    {
        for (const auto& row : actual.TSyukei.MeisaiList) {
            if (row->JigyosyoNo.isEmpty())
                continue;
            // The first plan row with the same office, resource and service code is taken. A
            // performed row without one keeps its own figures.
            const auto p = std::find_if(plan.TSyukei.MeisaiList.cbegin(),
                                        plan.TSyukei.MeisaiList.cend(), [&](const auto& r) {
                                            return r->JigyosyoNo == row->JigyosyoNo
                                                   && r->SigenCD == row->SigenCD
                                                   && r->ServiceCD == row->ServiceCD;
                                        });
            if (p == plan.TSyukei.MeisaiList.cend())
                continue;
            if ((*p)->JigyosyoNo.isEmpty()) {
                *row = TTSyukeiMeisai{};
                continue;
            }
            // Days move only from within the limit to over it. With 5 days within in the plan, a
            // row of 8 within and 1 over becomes 5 and 4, still 9 in all; a row with fewer days
            // within than the plan stays as it is.
            if ((*p)->GendoNaiNissu < row->GendoNaiNissu) {
                const int moved = row->GendoNaiNissu - (*p)->GendoNaiNissu;
                row->GendoNaiNissu -= moved;
                row->GendoGaiNissu += moved;
            }
            // A WaribikiTanisu other than 0 takes the place of Tanisu. At 700 units a day, 5 days
            // within and 4 over give 3500 and 2800 units, and the amounts follow from these.
            const int perDay = row->WaribikiTanisu != 0 ? row->WaribikiTanisu : row->Tanisu;
            row->GendoNaiTanisu = row->GendoNaiNissu * perDay;
            row->ChokaTanisu = row->GendoGaiNissu * perDay;
            row->HiyoGaku = yenOf(row->GendoNaiTanisu, row->Tanka);
            row->KyufuGaku = percentTruncated(row->HiyoGaku, row->KyufuRitu);
            row->FutanGaku = row->HiyoGaku - row->KyufuGaku;
            row->ZengakuFutan = yenOf(row->ChokaTanisu, row->Tanka);
        }
        // The month's day counts are taken from the plan as they stand, not summed from the rows
        // aligned above.
        actual.TSyukei.TukiNissu = plan.TSyukei.TukiNissu;
        actual.TSyukei.GendoNaiNissu = plan.TSyukei.GendoNaiNissu;
        actual.TSyukei.GendoGaiNissu = plan.TSyukei.GendoGaiNissu;
    }

    const TMasterInfo& master_;
    bool mode2_;
    bool taisyoMonth_;
};

// The first home-service row of an attachment; nullptr when it has none.
const Line* firstHomeRow(const TSyukeiInfo& a)
{
    return a.HSyukei.SyukeiList.empty() ? nullptr : a.HSyukei.SyukeiList.front().get();
}

const TTSyukeiMeisai* firstStayRow(const TSyukeiInfo& a)
{
    return a.TSyukei.MeisaiList.empty() ? nullptr : a.TSyukei.MeisaiList.front().get();
}

// The plan's office attachment for an actual office attachment.
TSyukeiInfo* planOfficeFor(const TSyukeiInfo& actual, TOwnedList<TSyukeiInfo>& plans)
{
    // Attachments are recognised by their first rows: by office number when both have home-service
    // rows, otherwise by the service code of their first short-stay rows. The first plan that fits
    // wins, and nullptr sends the caller to standAlone.
    for (auto& plan : plans) {
        const Line* a = firstHomeRow(actual);
        const Line* p = firstHomeRow(*plan);
        if (a == nullptr || p == nullptr) {
            const TTSyukeiMeisai* as = firstStayRow(actual);
            const TTSyukeiMeisai* ps = firstStayRow(*plan);
            if (as != nullptr && ps != nullptr && as->ServiceCD == ps->ServiceCD)
                return plan.get();
        } else if (a->JigyosyoNo == p->JigyosyoNo) {
            return plan.get();
        }
    }
    return nullptr;
}

// Each office attachment's other-offices rows and totals take the other offices' figures.
// The other-offices rows were summed from the other offices' performed lines before those
// were aligned with the plan: they take the aligned figures in place of those sums (added
// to them, the other offices would count twice). Their total units stay: aligning moves
// units between the parts of a total, not the total.
void addCrossOfficeValues(TOwnedList<TSyukeiInfo>& offices)
{
    // An empty office number is not enough: the row must also have a name. Only the first such row
    // of an attachment is filled.
    const auto otherRow = [](TSyukeiInfo& a) -> Line* {
        for (auto& row : a.HSyukei.SyukeiList) {
            if (row->JigyosyoNo.isEmpty() && !row->ServiceName.isEmpty())
                return row.get();
        }
        return nullptr;
    };
    for (auto& office : offices) {
        Line* row = otherRow(*office);
        if (row == nullptr)
            continue;
        row->SyuruiChokaTanisu = 0;
        row->HaibunTanisu = 0;
        row->GendoNaiTanisu = 0;
        row->ChokaTanisu = 0;
        row->HiyoGaku = 0;
        row->KyufuGaku = 0;
        row->FutanGaku = 0;
        row->ZengakuFutan = 0;
        for (const auto& other : offices) {
            // Compares the owning pointers, so this asks whether it is the same attachment, not
            // whether the contents are equal.
            if (other == office)
                continue;
            const THSyukei& h = other->HSyukei;
            // The totals still hold one office each at this point, so the rows have to be filled
            // before the loops below widen them. Row and total fields pair up as in
            // recomputeHomeTotals, HaibunTanisu with SyuruiGoTanisu.
            row->HaibunTanisu += h.SyuruiGoTanisu;
            row->SyuruiChokaTanisu += h.SyuruiChoka;
            row->GendoNaiTanisu += h.GendoNaiTanisu;
            row->ChokaTanisu += h.ChokaTanisu;
            row->HiyoGaku += h.HiyoGokei;
            row->KyufuGaku += h.KyufuGokei;
            row->FutanGaku += h.FutanGokei;
            row->ZengakuFutan += h.ZengakuGokei;
        }
    }

    // The home-service totals as they were before any office adds the others'.
    std::vector<THSyukei> before;
    // Offices with 100, 200 and 300 must all end at 600. Adding from the live totals, the second
    // office would already find 600 in the first and reach 1100.
    for (const auto& office : offices) {
        // Copied field by field, as the row list owns its elements and cannot be copied; the list
        // in the snapshot stays empty.
        THSyukei copy;
        const THSyukei& h = office->HSyukei;
        copy.SyuruiChoka = h.SyuruiChoka;
        copy.SyuruiGoTanisu = h.SyuruiGoTanisu;
        copy.ChokaTanisu = h.ChokaTanisu;
        copy.GendoNaiTanisu = h.GendoNaiTanisu;
        copy.HiyoGokei = h.HiyoGokei;
        copy.KyufuGokei = h.KyufuGokei;
        copy.FutanGokei = h.FutanGokei;
        copy.ZengakuGokei = h.ZengakuGokei;
        before.push_back(std::move(copy));
    }
    for (std::size_t i = 0; i < offices.size(); ++i) {
        THSyukei& h = offices[i]->HSyukei;
        // An office without home-service rows takes in no totals of the others, though its own
        // snapshot still counts for them.
        if (h.SyukeiList.empty())
            continue;
        for (std::size_t j = 0; j < offices.size(); ++j) {
            if (i == j)
                continue;
            h.SyuruiChoka += before[j].SyuruiChoka;
            h.SyuruiGoTanisu += before[j].SyuruiGoTanisu;
            h.ChokaTanisu += before[j].ChokaTanisu;
            h.GendoNaiTanisu += before[j].GendoNaiTanisu;
            h.HiyoGokei += before[j].HiyoGokei;
            h.KyufuGokei += before[j].KyufuGokei;
            h.FutanGokei += before[j].FutanGokei;
            h.ZengakuGokei += before[j].ZengakuGokei;
        }
    }

    // Per-type over units: the first office adds the others', the others take its value.
    if (!offices.empty()) {
        // Types are matched by SyuruiNameHan. The first office's total becomes the sum, and only
        // after every office's own value has been read is it copied back: 10, 20 and 30 become 60
        // in all three.
        auto& firstTotals = offices.front()->SyuruiSyukeiList;
        for (auto& total : firstTotals) {
            for (std::size_t j = 1; j < offices.size(); ++j) {
                for (const auto& other : offices[j]->SyuruiSyukeiList) {
                    if (other->SyuruiNameHan == total->SyuruiNameHan)
                        total->ChokaTanisu += other->ChokaTanisu;
                }
            }
        }
        for (std::size_t j = 1; j < offices.size(); ++j) {
            for (auto& other : offices[j]->SyuruiSyukeiList) {
                for (const auto& total : firstTotals) {
                    if (other->SyuruiNameHan == total->SyuruiNameHan)
                        other->ChokaTanisu = total->ChokaTanisu;
                }
            }
        }
    }

    // Short stays: each office's summed row takes the other offices' own rows.
    const auto isSummedStay = [](const TTSyukeiMeisai& r) {
        return r.JigyosyoNo.isEmpty() && !r.ServiceName.isEmpty();
    };
    for (auto& office : offices) {
        TTSyukeiMeisai* summed = nullptr;
        for (auto& r : office->TSyukei.MeisaiList) {
            if (isSummedStay(*r)) {
                summed = r.get();
                break;
            }
        }
        if (summed == nullptr)
            continue;
        summed->GendoNaiNissu = 0;
        summed->GendoGaiNissu = 0;
        summed->GendoNaiTanisu = 0;
        summed->ChokaTanisu = 0;
        summed->HiyoGaku = 0;
        summed->KyufuGaku = 0;
        summed->FutanGaku = 0;
        summed->ZengakuFutan = 0;
        for (const auto& other : offices) {
            if (other == office)
                continue;
            for (const auto& r : other->TSyukei.MeisaiList) {
                // Summed rows are passed over, because they hold other offices' figures and would
                // bring them in a second time.
                if (isSummedStay(*r))
                    continue;
                // Rows with KasanFlag set bring units and amounts but no days: two rows of 5 days,
                // one of them flagged, add 5 days, not 10.
                if (r->KasanFlag == 0) {
                    summed->GendoNaiNissu += r->GendoNaiNissu;
                    summed->GendoGaiNissu += r->GendoGaiNissu;
                }
                summed->GendoNaiTanisu += r->GendoNaiTanisu;
                summed->ChokaTanisu += r->ChokaTanisu;
                summed->HiyoGaku += r->HiyoGaku;
                summed->KyufuGaku += r->KyufuGaku;
                summed->FutanGaku += r->FutanGaku;
                summed->ZengakuFutan += r->ZengakuFutan;
            }
        }
    }
}

// The plan is built first and in the same mode, so plans holds one attachment for mode 1 and those
// per office otherwise. The performed lines are then put into one list, moved onto their performed
// values, calculated like a plan and aligned with it.
bool makeActual(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                const TSyukeiInfo& summary, TOwnedList<TTimeData>& planLines,
                TOwnedList<TTimeData>& actualLines, rtl::TDateTime from, rtl::TDateTime to,
                TOwnedList<TSyukeiInfo>& result, const CalcSantei& calcSantei)
{
    // Whatever the outcome, the performed lines and the plan attachments are freed with
    // these lists when the call ends.
    TOwnedList<TSyukeiInfo> plans;
    TOwnedList<TTimeData> performed;
    const auto fail = [&result] {
        result.clear();
        return false;
    };

    if (!makePlan(query, mode, recipient, master, summary, planLines, plans, calcSantei))
        return fail();

    // The copies are taken after makePlan has run, so they start from whatever the plan's
    // calculation left in the lines.
    for (const auto& line : planLines) {
        auto copy = fullCopy(*line);
        // Planned equipment counts as performed: status 2 and the last day of the period carry it
        // through the filter below, whatever its own dates were.
        if (isEquipment(*copy)) {
            copy->Date = to;
            copy->JisiDate = to;
            copy->JisiJyokyo = 2;
        }
        performed.push_back(std::move(copy));
    }
    if (master.IsTaisyoMonth(master.TukiDate)) {
        for (const auto& line : actualLines) {
            if (line->JisiJyokyo != 2)
                continue;
            auto copy = fullCopy(*line);
            // Equipment that exists only as performed is judged by its own Date in the period
            // check. The 0 set here becomes its SyuruiCD in the next loop.
            if (isEquipment(*copy)) {
                copy->JisiDate = copy->Date;
                copy->JisiSyuruiCD = 0;
            }
            performed.push_back(std::move(copy));
        }
    }

    TOwnedList<TTimeData> kept;
    // Performed values overwrite the planned ones, so that the same calculation can serve both
    // runs.
    for (auto& line : performed) {
        line->SyukeiTaisyo = 1;
        line->SyuruiCD = line->JisiSyuruiCD;
        line->Date = line->JisiDate;
        const bool equipment = isEquipment(*line);
        if (!equipment) {
            const TKikan* kikan = master.FindKikan(line->KikanCD);
            // The lookup comes before the period check, so an unknown agency fails the call even
            // for a line that would be dropped afterwards.
            if (kikan == nullptr)
                return fail();
            // Only for agencies with this setting do the performed times and Siikiti count; the
            // lines of other agencies keep the planned ones.
            if (kikan->TeikyoJikanHyokaKbn == QLatin1String("2")) {
                line->StartHour = line->JisiStartHour;
                line->StartMin = line->JisiStartMin;
                line->EndHour = line->JisiEndHour;
                line->EndMin = line->JisiEndMin;
                line->Siikiti = line->JisiSiikiti;
            }
        }
        // Both ends of the period are included.
        if (line->JisiJyokyo != 2 || line->JisiDate < from || line->JisiDate > to)
            continue;
        if (!equipment)
            line->SanteiKomokuList = line->JisiKomokuList;
        line->HokenTaisyo = line->JisiHokenTaisyo;
        kept.push_back(std::move(line));
    }
    // The lines kept were moved out and left null slots behind, so the whole list is replaced
    // before the calculation sees it.
    performed = std::move(kept);

    TSyukeiInfo work;
    pCopyYusenList(summary, work);
    // Taken from the plan's attachment instead of being queried again, so that both runs start
    // from the same carried days; 0 when the plan gave no attachment.
    work.TSyukei.ZenkaiNissu = plans.empty() ? 0 : plans.front()->TSyukei.ZenkaiNissu;
    auto attachment = std::make_unique<TSyukeiInfo>();
    result.clear();
    if (!calcSantei(recipient, master, &work, performed, recipient.KijyunDate)
        || !fMakeBetuPrint(master, work, recipient, performed, *attachment, result))
        return fail();
    copyOtherServices(work, *attachment);

    const Aligner aligner(master);
    if (mode == 1) {
        // Without a plan attachment, or when no office attachment was built, the recipient's
        // attachment goes out with its own split.
        if (!plans.empty() && !result.empty())
            aligner.align(*attachment, *plans.front());
        result.clear();
        result.push_back(std::move(attachment));
        return true;
    }
    for (auto& office : result) {
        // An empty attachment has nothing to align but stays in result.
        if (office->HSyukei.SyukeiList.empty() && office->TSyukei.MeisaiList.empty())
            continue;
        if (TSyukeiInfo* plan = planOfficeFor(*office, plans))
            aligner.align(*office, *plan);
        else
            aligner.standAlone(*office);
    }
    // Has to wait for the whole loop, since it needs every office's totals in their final form and
    // not yet mixed.
    addCrossOfficeValues(result);
    return true;
}

} // namespace

bool fMakeBetuKeikaku(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& timeList,
                      TOwnedList<TSyukeiInfo>& result)
{
    return makePlan(query, mode, recipient, master, summary, timeList, result,
                    exportedCalculation());
}

// links need only live through this call, as the function built over them is gone when it returns.
bool fMakeBetuKeikaku(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& timeList,
                      TOwnedList<TSyukeiInfo>& result, const TSanteiLinks& links)
{
    return makePlan(query, mode, recipient, master, summary, timeList, result,
                    linkedCalculation(links));
}

// planLines are marked and calculated in place on the way, while actualLines are only copied from.
bool fMakeBetuJisseki(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& planLines,
                      TOwnedList<TTimeData>& actualLines, rtl::TDateTime from, rtl::TDateTime to,
                      TOwnedList<TSyukeiInfo>& result)
{
    return makeActual(query, mode, recipient, master, summary, planLines, actualLines, from, to,
                      result, exportedCalculation());
}

bool fMakeBetuJisseki(db::Query& query, int mode, TRiyosyaInfo& recipient, TMasterInfo& master,
                      const TSyukeiInfo& summary, TOwnedList<TTimeData>& planLines,
                      TOwnedList<TTimeData>& actualLines, rtl::TDateTime from, rtl::TDateTime to,
                      TOwnedList<TSyukeiInfo>& result, const TSanteiLinks& links)
{
    return makeActual(query, mode, recipient, master, summary, planLines, actualLines, from, to,
                      result, linkedCalculation(links));
}
