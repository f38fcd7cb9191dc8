/*
 * Turns a month's summary into the recipient's attachment and one attachment for each office, with
 * subtotal rows, a row for the other offices and yen totals. fMakeBetuPrint first allocates and
 * totals the month when that has not been done, then hands over to fGetPrintPlanBetu2. That
 * function sorts the summary's own lines in place, and an AttachmentBuilder that only reads the
 * summary makes new rows from them. The recipient's rows must be built first, because the offices'
 * attachments take subtotal amounts from them. Hiding amounts, numbering and the last order come
 * at the end, since they change what earlier steps read.
 */
#include "calc/UsageSlipAttachment.h"

#include "calc/FeeRevisionDates.h"
#include "calc/SummaryArithmetic.h"
#include "calc/UsageSlipRows.h"
#include "calc/VisitAllocation.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

using calcsum::percentTruncated;
using calcsum::yenOf;

namespace {

using Line = THSyukeiMeisai;
using Lines = std::vector<Line*>;

// These texts are printed and also tested: mode2Order recognises rows beyond 30 days, subtotal
// rows and the other-offices row by them. Names must be built from these constants, or the rows
// lose their place in that order.
const QString kOver30Days = QStringLiteral("30日超");
const QString kOtherOffices = QStringLiteral("他事業所");
const QString kOtherOfficesTotal = QStringLiteral("他事業所合計");
const QString kTotal = QStringLiteral("合計");
// Before January 2002 only this many entries from the start of SyuruiSyukeiList are used, both for
// the limits and for the copied totals.
constexpr int kPerTypeBefore200201 = 7;

bool isOutside(const Line& line)
{
    return line.GendoFlag != 0;
}

bool isOutsideInsured(const Line& line)
{
    return line.GendoFlag != 0 && line.HokenTaisyoKbn == 1;
}

// These three fields define the group a subtotal row stands for. Agency and limit flag are not
// among them, so lines of several agencies under one office number, inside and outside the limit,
// belong together.
bool sameGroup(const Line& a, const Line& b)
{
    return a.HokenTaisyoKbn == b.HokenTaisyoKbn && a.JigyosyoNo == b.JigyosyoNo
           && a.SigenCD == b.SigenCD;
}

// A code of an add-on item 8000 sorts after the other codes of its kind.
QString code8000Key(const QString& code)
{
    // Only the third to sixth characters are tested: "128000" is compared as "129999" and so comes
    // after "128500". The code on the row itself is not changed.
    if (QStringView(code).mid(2, 4) == QLatin1String("8000"))
        return code.left(2) + QStringLiteral("9999");
    return code;
}

QString rowSortKey(const Line& row)
{
    return code8000Key(row.GetSortKey());
}

bool takesPartInOrder(const Line& line);

// The sort key of a row that takes part in the order of rows.
std::optional<QString> rowOrderKey(const std::unique_ptr<Line>& row)
{
    // Without a key exchangeSort neither moves the row nor compares it, so blank rows and rows
    // without a code hold their places.
    if (!takesPartInOrder(*row))
        return std::nullopt;
    return rowSortKey(*row);
}

// Exchange sort over the items that take part: every later item that sorts before an
// earlier one swaps places with it. Items that do not take part keep their places. Each
// item's sort key is made once (keyOf gives none for an item that does not take part) and
// moves with its item; after(a, aKey, b, bKey) says whether a sorts after b.
template <class T, class Key, class KeyOf, class After>
void exchangeSort(std::vector<T>& items, KeyOf keyOf, After after)
{
    std::vector<std::optional<Key>> keys;
    keys.reserve(items.size());
    for (const T& item : items)
        keys.push_back(keyOf(item));
    // std::sort could not take over here, because some callers' after() leaves rows of different
    // resources unordered, which is not the consistent order it needs. With resources 1, 2, 1 and
    // keys b, x, a, the first and third rows change places and the second stays.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!keys[i])
            continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (keys[j] && after(items[i], *keys[i], items[j], *keys[j])) {
                std::swap(items[i], items[j]);
                // keys[i] must keep describing items[i], as the inner loop goes on comparing with
                // the item just moved in.
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

// Rows and lines with an office and a code take part in the attachment's orders.
bool takesPartInOrder(const Line& line)
{
    return !line.JigyosyoNo.isEmpty() && !line.ServiceCD.isEmpty();
}


// The yen amounts and their totals of an attachment.
struct Amounts {
    qint64 hiyo = 0;
    qint64 kyufu = 0;
    qint64 futan = 0;
    qint64 zengaku = 0;

    void addRow(const Line& row)
    {
        // serviceRow leaves these three at 0 on class 2 rows, but a class 2 subtotal row can carry
        // them; this test keeps them out of the totals. The recipient's full payment counts for
        // every class.
        if (row.HokenTaisyoKbn != 2) {
            hiyo += row.HiyoGaku;
            kyufu += row.KyufuGaku;
            futan += row.FutanGaku;
        }
        zengaku += row.ZengakuFutan;
    }
    void add(const Amounts& other)
    {
        hiyo += other.hiyo;
        kyufu += other.kyufu;
        futan += other.futan;
        zengaku += other.zengaku;
    }
};

// What every part of the attachment needs to know of the month.
class AttachmentBuilder {
public:
    // Both arguments are kept by reference and must outlive the builder. The limited types and the
    // agencies of each resource are gathered once, here, so later changes to limits or agency
    // codes would not be seen; reordering the summary's lines does no harm.
    AttachmentBuilder(const TMasterInfo& master, const TSyukeiInfo& summary)
        : master_(master),
          summary_(summary),
          mode2_(master.BeppyoGendogai == 2),
          since200201_(fChkSinTeikyo(calcsum::monthKey(summary.TeikyoTuki)))
    {
        int counted = 0;
        for (const auto& total : summary.SyuruiSyukeiList) {
            // The counter moves only for months before 2002, where the eighth entry ends the loop;
            // later months use the whole list.
            if (!since200201_ && ++counted > kPerTypeBefore200201)
                break;
            if (total->Gendo > 0)
                limitedTypes_.push_back(total->SigenCD);
        }
        for (const auto& line : summary.HSyukei.SyukeiList) {
            // More than one agency for a resource makes subtotalRow print the office's name in
            // place of a single agency's.
            auto& agencies = agenciesOfResource_[line->SigenCD];
            agencies.insert(line->KikanCD);
        }
    }

    bool mode2() const { return mode2_; }

    // ---- Per-type totals and the month's figures

    void copyPerTypeTotals(TSyukeiInfo& target) const
    {
        int counted = 0;
        for (const auto& total : summary_.SyuruiSyukeiList) {
            if (!since200201_ && ++counted > kPerTypeBefore200201)
                break;
            auto copy = std::make_unique<TSyuruiSyukei>();
            copy->SigenCD = total->SigenCD;
            copy->SyuruiName = total->SyuruiName;
            copy->SyuruiNameHan = zxcommon::fToHanKana(total->SyuruiName);
            copy->Gendo = total->Gendo;
            // A type without a limit passes on its names and limit only; its units and excess keep
            // their initial values.
            if (total->Gendo > 0) {
                copy->SoTanisu = total->SoTanisu;
                copy->ChokaTanisu = total->ChokaTanisu;
            }
            target.SyuruiSyukeiList.push_back(std::move(copy));
        }
    }

    // The units come from the summary, but the yen come from the rows that were built, so the
    // printed totals follow the rounding of the rows and subtotals.
    void setHomeTotals(TSyukeiInfo& target, const Amounts& amounts) const
    {
        const THSyukei& h = summary_.HSyukei;
        THSyukei& t = target.HSyukei;
        t.HoumonGendo = h.HoumonGendo;
        t.TaisyoTanisu = h.TaisyoTanisu;
        // The per-type figures are given only when at least one counted type has a limit above 0.
        if (monthLimited()) {
            t.SyuruiChoka = h.SyuruiChoka;
            t.SyuruiGoTanisu = h.SyuruiGoTanisu;
        }
        t.ChokaTanisu = h.ChokaTanisu;
        t.GendoNaiTanisu = h.GendoNaiTanisu;
        t.HiyoGokei = amounts.hiyo;
        t.KyufuGokei = amounts.kyufu;
        t.FutanGokei = amounts.futan;
        t.ZengakuGokei = amounts.zengaku;
    }

    void setShortStayDays(TSyukeiInfo& target) const
    {
        const TTSyukei& s = summary_.TSyukei;
        target.TSyukei.TankiGendo = s.TankiGendo;
        target.TSyukei.ZenkaiNissu = s.ZenkaiNissu;
        target.TSyukei.TukiNissu = s.TukiNissu;
        target.TSyukei.GendoNaiNissu = s.GendoNaiNissu;
        target.TSyukei.GendoGaiNissu = s.GendoGaiNissu;
    }

    // The short-stay rows of the summary, of every office or of one, by office and code.
    TOwnedList<TTSyukeiMeisai> shortStayRows(const std::function<bool(const QString&)>& office) const
    {
        // Every row is a new object, so later changes to an attachment leave the summary's short
        // stays untouched. The office filter lets one method serve the recipient (all offices) and
        // a single office.
        TOwnedList<TTSyukeiMeisai> rows;
        for (const auto& d : summary_.TSyukei.MeisaiList) {
            if (!office(d->JigyosyoNo))
                continue;
            auto row = std::make_unique<TTSyukeiMeisai>();
            row->GendoFlag = d->GendoFlag;
            row->JigyosyoNo = d->JigyosyoNo;
            row->SigenCD = d->SigenCD;
            row->KikanCD = d->KikanCD;
            row->KikanName = fGetPrintKikanName(master_, d->KikanCD);
            row->ServiceName = d->ServiceName;
            row->ServiceCD = d->ServiceCD;
            row->Tanisu = d->Tanisu;
            if (d->WaribikiRitu > 0) {
                row->WaribikiTanisu = d->WaribikiTanisu;
                row->WaribikiRitu = d->WaribikiRitu;
            }
            row->GendoNaiNissu = d->GendoNaiNissu;
            row->GendoGaiNissu = d->GendoGaiNissu;
            row->Tanka = d->Tanka;
            row->HiyoGaku = d->HiyoGaku;
            row->KyufuRitu = d->KyufuRitu;
            row->KyufuGaku = d->KyufuGaku;
            row->GendoNaiTanisu = d->GendoNaiTanisu;
            row->ChokaTanisu = d->ChokaTanisu;
            row->FutanGaku = d->FutanGaku;
            row->ZengakuFutan = d->ZengakuFutan;
            row->KasanFlag = d->KasanFlag;
            rows.push_back(std::move(row));
        }
        // The sort is stable: rows with the same office and code keep the summary's order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (byOffice != 0)
                return byOffice < 0;
            return fStrCompare(a->ServiceCD, b->ServiceCD) < 0;
        });
        return rows;
    }

    // The other offices' short stays summed into one row; none when it has no days.
    std::unique_ptr<TTSyukeiMeisai> otherShortStays(const QString& office) const
    {
        const bool hasOwn = std::any_of(
            summary_.TSyukei.MeisaiList.cbegin(), summary_.TSyukei.MeisaiList.cend(),
            [&](const auto& d) { return d->JigyosyoNo == office; });
        auto sum = std::make_unique<TTSyukeiMeisai>();
        sum->KikanName = kOtherOffices;
        sum->ServiceName = kOtherOfficesTotal;
        for (const auto& d : summary_.TSyukei.MeisaiList) {
            if (hasOwn && d->JigyosyoNo == office)
                continue;
            // Days are taken only from entries with both flags at 0, while the units and yen below
            // are summed over all entries of the other offices.
            if (d->GendoFlag == 0 && d->KasanFlag == 0) {
                sum->GendoNaiNissu += d->GendoNaiNissu;
                sum->GendoGaiNissu += d->GendoGaiNissu;
            }
            // A price cannot be summed, so the row ends up with that of the last entry.
            sum->Tanka = d->Tanka;
            sum->HiyoGaku += d->HiyoGaku;
            sum->KyufuGaku += d->KyufuGaku;
            sum->GendoNaiTanisu += d->GendoNaiTanisu;
            sum->ChokaTanisu += d->ChokaTanisu;
            sum->FutanGaku += d->FutanGaku;
            sum->ZengakuFutan += d->ZengakuFutan;
        }
        if (sum->GendoNaiNissu + sum->GendoGaiNissu == 0)
            return nullptr;
        return sum;
    }

    // ---- Rows of home services

    // The detail entries of the line's limit flag, resource, office and class, and the
    // detail entry of the line itself (the last that matches; nullptr when none).
    int detailCount(const Line& line, const Line*& detail) const
    {
        // The two results answer different questions. A count of 1 means the line stands alone in
        // its group and shows its own amounts; a higher count means the amounts belong on a
        // subtotal row. The detail entry supplies the counts and discount that the summary line is
        // printed with.
        int count = 0;
        detail = nullptr;
        for (const auto& d : summary_.HSyukei.MeisaiList) {
            if (d->GendoFlag == line.GendoFlag && d->SigenCD == line.SigenCD
                && d->JigyosyoNo == line.JigyosyoNo && d->HokenTaisyoKbn == line.HokenTaisyoKbn)
                ++count;
            if (d->SigenCD == line.SigenCD && d->ServiceCD == line.ServiceCD
                && d->ServiceName == line.ServiceName && d->HiwariKaisi == line.HiwariKaisi
                && d->HiwariSyuryo == line.HiwariSyuryo && d->Tanisu == line.Tanisu
                && d->KikanCD == line.KikanCD && d->JigyosyoNo == line.JigyosyoNo
                && d->HokenTaisyoKbn == line.HokenTaisyoKbn)
                detail = d.get();
        }
        return count;
    }

    // Builds the service rows and subtotal rows of the lines (in their order) into rows.
    void buildRows(const Lines& lines, TOwnedList<Line>& rows, Amounts& amounts) const
    {
        // Whether each line's code is a rate, asked once for every pair it takes part in.
        std::vector<bool> rates;
        rates.reserve(lines.size());
        for (const Line* o : lines)
            rates.push_back(fIsRituService(master_, o->SigenCD, o->ServiceCD));
        const Line* prev = nullptr;
        int position = 0;
        // For each line its whole group is scanned again: g counts the lines a subtotal sums, x
        // the insured lines outside the limit. Lines of one group must be adjacent, because
        // position restarts at 1 whenever the group changes; scattered lines would give wrong
        // positions and repeated or lost subtotals.
        for (const Line* l : lines) {
            const Line& line = *l;
            int g = 0;
            int x = 0;
            Line sum;
            const Line* lastOfG = nullptr;
            int allWithin = 0;
            int allOver = 0;
            for (std::size_t index = 0; index < lines.size(); ++index) {
                const Line* o = lines[index];
                if (!sameGroup(*o, line))
                    continue;
                // Unlike sum, these two totals also take in rate lines and insured lines outside
                // the limit. Mode 2 prices its subtotal from them.
                if (o->HokenTaisyoKbn != 2) {
                    allWithin += o->GendoNaiTanisu;
                    allOver += o->SyuruiChokaTanisu + o->ChokaTanisu;
                }
                if (isOutsideInsured(*o)) {
                    ++x;
                    continue;
                }
                // Insured rate lines are left out of the count and the sum; rate lines of class 2
                // are counted like other lines.
                if (rates[index] && o->HokenTaisyoKbn != 2)
                    continue;
                ++g;
                sum.SoTanisu += o->SoTanisu;
                sum.SyuruiChokaTanisu += o->SyuruiChokaTanisu;
                sum.HaibunTanisu += o->HaibunTanisu;
                sum.ChokaTanisu += o->ChokaTanisu;
                sum.GendoNaiTanisu += o->GendoNaiTanisu;
                // The subtotal is priced at the unit price and benefit rate of the last line
                // counted, so a group is taken to share them.
                sum.Tanka = o->Tanka;
                sum.KyufuRitu = o->KyufuRitu;
                lastOfG = o;
            }
            position = (prev != nullptr && sameGroup(*prev, line)) ? position + 1 : 1;
            prev = l;

            const Line* detail = nullptr;
            int d = detailCount(line, detail);
            // A line alone in its detail group would show its own amounts, but in mode 2 a group
            // with insured lines outside the limit gets a subtotal for everything. Raising the
            // count leaves the amounts to that subtotal, so they are not added twice.
            if (mode2_ && d == 1 && x > 0)
                d = 2;

            auto row = serviceRow(line, detail, d);
            // A row's amounts enter the totals here only when it carries them itself; otherwise
            // the group's subtotal adds them below. In mode 2 that includes lines outside the
            // limit.
            if (d == 1 || (!mode2_ && isOutside(line)))
                amounts.addRow(*row);
            rows.push_back(std::move(row));

            // Position runs from 1 to the group's size, which is at least g + x, so the test is
            // met at most once per group. With two lines inside the limit and one insured line
            // outside it, mode 2 writes the subtotal after the third line, other modes after the
            // second. A single counted line gets none outside mode 2.
            const bool subtotal = (mode2_ && x > 0) ? g + x == position : (g > 1 && g == position);
            if (!subtotal)
                continue;
            // A group of only rate lines and lines outside the limit has no counted line; the
            // present line then lends its codes and names.
            const Line& base = lastOfG != nullptr ? *lastOfG : line;
            auto total = subtotalRow(line, base, sum, mode2_ ? allWithin : sum.GendoNaiTanisu,
                                     mode2_ ? allOver : sum.SyuruiChokaTanisu + sum.ChokaTanisu);
            amounts.addRow(*total);
            rows.push_back(std::move(total));
        }
    }

    // The other offices' lines of the summary summed into one row (nullptr when the lines
    // give no units), plus the amounts of the recipient's rows named by addRecipientRows.
    std::unique_ptr<Line> otherOfficesRow(const Lines& lines, const QString& office,
                                          bool everyClass, bool addRecipientRows,
                                          const TSyukeiInfo& recipientAttachment) const
    {
        auto row = std::make_unique<Line>();
        row->KikanName = kOtherOffices;
        row->ServiceName = kOtherOfficesTotal;
        for (const Line* l : lines) {
            const Line& line = *l;
            // The offices with home services leave class 2 lines out of this row; offices with
            // short stays only ask for every class.
            if (line.JigyosyoNo == office || (!everyClass && line.HokenTaisyoKbn == 2))
                continue;
            const Line* detail = nullptr;
            const int d = detailCount(line, detail);
            bool counted = false;
            if (mode2_) {
                // In mode 2 an insured line outside the limit puts the amounts of its office and
                // resource on a subtotal row, so the single lines beside it must not be counted as
                // well.
                const bool officeHasOutside = std::any_of(lines.begin(), lines.end(),
                    [&](const Line* o) {
                        return o->JigyosyoNo == line.JigyosyoNo && o->SigenCD == line.SigenCD
                               && isOutsideInsured(*o);
                    });
                counted = !isOutside(line) && d == 1 && !officeHasOutside;
            } else {
                // Outside mode 2 a lone line and a line outside the limit both carry their own
                // amounts, with no subtotal to take them from.
                counted = d == 1 || isOutside(line);
            }
            // Every line inside the limit gives its units; the amounts of a line that
            // shares its detail group are on the group's subtotal row, added below.
            if (!isOutside(line)) {
                row->SoTanisu += line.SoTanisu;
                row->SyuruiChokaTanisu += line.SyuruiChokaTanisu;
                row->HaibunTanisu += line.HaibunTanisu;
                row->ChokaTanisu += line.ChokaTanisu;
                row->GendoNaiTanisu += line.GendoNaiTanisu;
            }
            if (!counted)
                continue;
            row->HiyoGaku += line.HiyoGaku;
            row->KyufuGaku += line.KyufuGaku;
            row->FutanGaku += line.FutanGaku;
            row->ZengakuFutan += line.ZengakuFutan;
        }
        if (addRecipientRows) {
            // Amounts of shared groups exist only on the recipient's subtotal rows (row class 1).
            // These rows must therefore be built already and must not yet have gone through
            // hideOutsideAmounts.
            for (const auto& r : recipientAttachment.HSyukei.SyukeiList) {
                if (r->JigyosyoNo.isEmpty() || r->JigyosyoNo == office)
                    continue;
                if (r->GyoKbn == 1) {
                    row->HiyoGaku += r->HiyoGaku;
                    row->KyufuGaku += r->KyufuGaku;
                    row->FutanGaku += r->FutanGaku;
                    row->ZengakuFutan += r->ZengakuFutan;
                } else if (r->HokenTaisyoKbn != 1) {
                    row->ZengakuFutan += r->ZengakuFutan;
                }
            }
        }
        if (!monthLimited())
            row->HaibunTanisu = 0;
        if (row->SoTanisu == 0)
            return nullptr;
        return row;
    }

    // A copy of an insured line outside the limit as a row of its own (row class 2).
    std::unique_ptr<Line> outsideCopy(const Line& line) const
    {
        // The count is not needed here, only the detail entry. Passing 1 to serviceRow makes it
        // fill in the split and the amounts whatever the size of the group.
        const Line* detail = nullptr;
        detailCount(line, detail);
        auto row = serviceRow(line, detail, 1);
        row->GyoKbn = 2;
        return row;
    }

    // Regroups rows: insured inside the limit, insured outside it, other classes, with a
    // blank row between two parts that are present.
    static void regroup(TOwnedList<Line>& rows)
    {
        TOwnedList<Line> parts[3];
        for (auto& row : rows) {
            // Part 0 is insured inside the limit, part 1 insured outside it, part 2 the other
            // classes. Rows keep their order within a part, so sorting has to be done before.
            const int part = row->HokenTaisyoKbn != 1 ? 2 : (isOutside(*row) ? 1 : 0);
            parts[part].push_back(std::move(row));
        }
        // The entries are empty pointers after the moves and have to go before the parts are put
        // back.
        rows.clear();
        for (auto& part : parts) {
            if (part.empty())
                continue;
            // A blank row is added only when something stands before it: parts 0 and 2 alone give
            // one blank row, a single part gives none.
            if (!rows.empty())
                rows.push_back(std::make_unique<Line>());
            for (auto& row : part)
                rows.push_back(std::move(row));
        }
    }

    // Subtotal rows lose their "xx9999" codes.
    static void clearSubtotalCodes(TOwnedList<Line>& rows)
    {
        // This has to follow orderRecipientRows: a row without a code does not take part in the
        // order, and a subtotal would stay wherever it was built. Office attachments lose these
        // codes in clearCoveredRows instead.
        for (auto& row : rows) {
            if (row->ServiceCD.mid(2, 4) == QLatin1String("9999"))
                row->ServiceCD.clear();
        }
    }

    // Mode 2 shows no price or amounts on insured rows outside the limit.
    void hideOutsideAmounts(TOwnedList<Line>& rows) const
    {
        // Run after the totals are set and the other-offices rows are made, since both draw on the
        // amounts removed here.
        if (!mode2_)
            return;
        for (auto& row : rows) {
            if (isOutside(*row) && row->HokenTaisyoKbn != 2) {
                row->Tanka = 0;
                row->HiyoGaku = 0;
                row->KyufuRitu = 0;
                row->KyufuGaku = 0;
                row->FutanGaku = 0;
                row->ZengakuFutan = 0;
            }
        }
    }

    // Numbers the rows, marks the rate-type codes outside the limit and sorts by number.
    void numberRows(TOwnedList<Line>& rows) const
    {
        int number = 0;
        int insuredOutside = 0;
        int otherOutside = 0;
        for (auto& row : rows) {
            if (row->GendoFlag != 1) {
                row->GoseiKbn = ++number;
                continue;
            }
            // Rows outside the limit share one number per kind, insured or other, taken when the
            // first of them is met. Two rows inside, two insured outside and one more inside get
            // 1, 2, 3, 3, 4.
            int& shared = row->HokenTaisyoKbn != 2 ? insuredOutside : otherOutside;
            if (shared == 0)
                shared = ++number;
            row->GoseiKbn = shared;
            row->RituFlag = master_.IsYobi51Flag(row->SigenCD, row->ServiceCD)
                                ? QStringLiteral("2")
                                : QString();
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a->GoseiKbn != b->GoseiKbn)
                return a->GoseiKbn < b->GoseiKbn;
            // Only rows outside the limit can share a number, so the comparisons from here on
            // order just those. Within an office and class, rows marked "2" come after the
            // unmarked ones.
            const int office = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (office != 0)
                return office < 0;
            if (a->HokenTaisyoKbn != b->HokenTaisyoKbn)
                return a->HokenTaisyoKbn < b->HokenTaisyoKbn;
            const int ra = rtl::toIntDef(a->RituFlag, 0);
            const int rb = rtl::toIntDef(b->RituFlag, 0);
            if (ra != rb)
                return ra < rb;
            return fStrCompare(a->ServiceCD, b->ServiceCD) < 0;
        });
    }

    // Mode 2's last order: other-offices rows last, then office, resource, rows beyond 30
    // days and subtotal rows after the others, then position.
    static void mode2Order(TOwnedList<Line>& rows, bool office)
    {
        const int firstSigen = rows.empty() ? 0 : rows.front()->SigenCD;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // clearCoveredRows has set some codes of an office's rows to 0. One common code takes
            // the resource out of the comparison below, so those rows are not pulled away from the
            // others.
            if (office)
                rows[i]->SigenCD = firstSigen;
            // The number becomes the present position, which the sort uses as its last test and so
            // keeps the order numberRows made.
            rows[i]->GoseiKbn = static_cast<int>(i) + 1;
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            const int oa = a->KikanName == kOtherOffices ? 1 : 0;
            const int ob = b->KikanName == kOtherOffices ? 1 : 0;
            if (oa != ob)
                return oa < ob;
            const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (byOffice != 0)
                return byOffice < 0;
            if (a->SigenCD != b->SigenCD)
                return a->SigenCD < b->SigenCD;
            const int da = a->ServiceName.contains(kOver30Days) ? 1 : 0;
            const int db = b->ServiceName.contains(kOver30Days) ? 1 : 0;
            if (da != db)
                return da < db;
            const int ta = a->ServiceName.contains(kTotal) ? 1 : 0;
            const int tb = b->ServiceName.contains(kTotal) ? 1 : 0;
            if (ta != tb)
                return ta < tb;
            return a->GoseiKbn < b->GoseiKbn;
        });
        // Blank rows have no office number and gather at the front, where they are dropped up to
        // the first real row. An office's subtotal rows have lost their code but keep a name, so
        // there a name is enough to stop.
        const auto keep = std::find_if(rows.begin(), rows.end(), [office](const auto& r) {
            return !r->ServiceCD.isEmpty() || (office && !r->ServiceName.isEmpty());
        });
        rows.erase(rows.begin(), keep);
        if (!office)
            return;
        // The blank row that stood before the other-offices row has been sorted away from it, so a
        // new one is put in.
        const auto other = std::find_if(rows.begin(), rows.end(),
                                        [](const auto& r) { return r->KikanName == kOtherOffices; });
        if (other != rows.end())
            rows.insert(other, std::make_unique<Line>());
    }

private:
    bool monthLimited() const { return !limitedTypes_.empty(); }

    bool isLimitedType(int sigenCD) const
    {
        // From January 2002 the short-stay resources compare as one, so a limit set for 330 also
        // covers a line of 340. Before that the codes must be equal.
        return std::any_of(limitedTypes_.begin(), limitedTypes_.end(), [&](int type) {
            if (since200201_)
                return TMasterInfo::NormalizeTankiSigenCD(type)
                       == TMasterInfo::NormalizeTankiSigenCD(sigenCD);
            return type == sigenCD;
        });
    }

    // The limit split and amounts of a line (or of a group sum) on a row.
    void applySplit(Line& row, const Line& source) const
    {
        // A limited type shows its split as summed. When only other types of the month have a
        // limit, a line inside the limit passes on all its units: 500 units give HaibunTanisu 500
        // and no type excess. In a month without type limits both fields keep their initial
        // values.
        if (isLimitedType(source.SigenCD)) {
            row.SyuruiChokaTanisu = source.SyuruiChokaTanisu;
            row.HaibunTanisu = source.HaibunTanisu;
        } else if (monthLimited() && source.GendoFlag == 0) {
            row.HaibunTanisu = source.SoTanisu;
        }
        row.ChokaTanisu = source.ChokaTanisu;
        row.GendoNaiTanisu = source.GendoNaiTanisu;
        row.Tanka = source.Tanka;
        row.HiyoGaku = source.HiyoGaku;
        row.KyufuRitu = source.KyufuRitu;
        row.KyufuGaku = source.KyufuGaku;
        row.FutanGaku = source.FutanGaku;
        row.ZengakuFutan = source.ZengakuFutan;
    }

    std::unique_ptr<Line> serviceRow(const Line& line, const Line* detail, int d) const
    {
        auto row = std::make_unique<Line>();
        row->HokenTaisyoKbn = line.HokenTaisyoKbn;
        row->KikanName = fGetPrintKikanName(master_, line.KikanCD);
        row->JigyosyoNo = line.JigyosyoNo;
        row->SigenCD = line.SigenCD;
        // The prefix is part of the name from here on, and mode2Order relies on it to put these
        // rows after the others of their resource.
        row->ServiceName =
            line.HokenTaisyoKbn == 2 ? kOver30Days + line.ServiceName : line.ServiceName;
        row->ServiceCD = line.ServiceCD;
        row->KihonServiceCD = line.KihonServiceCD;
        row->KikanCD = line.KikanCD;
        row->GendoFlag = line.GendoFlag;
        row->HiwariKaisi = line.HiwariKaisi;
        row->HiwariSyuryo = line.HiwariSyuryo;
        // Without a matching detail entry the counts and the discount keep their initial values,
        // and the row is still made.
        if (detail != nullptr) {
            row->SyukeiKbn = detail->SyukeiKbn;
            if (!TMasterInfo::IsSigenCD150Group(line.SigenCD)) {
                row->Tanisu = detail->Tanisu;
                row->Kaisu = detail->Kaisu;
            }
            if (detail->WaribikiRitu > 0) {
                row->WaribikiTanisu = detail->WaribikiTanisu;
                row->WaribikiRitu = detail->WaribikiRitu;
            }
        }
        row->SoTanisu = line.SoTanisu;
        // The total units are on every row, but split and amounts only where no subtotal takes
        // them: for a lone line and for an insured line outside the limit. The row class is 0 for
        // a plain row and 2 outside the limit; subtotalRow gives 1.
        if (d == 1 || (isOutside(line) && line.HokenTaisyoKbn != 2)) {
            applySplit(*row, line);
            row->GyoKbn = isOutside(line) ? 2 : 0;
        }
        // This must follow applySplit, which may just have filled these fields. Units within the
        // limit, unit price and full payment stay, as the recipient bears the whole cost of class
        // 2.
        if (line.HokenTaisyoKbn == 2) {
            row->SyuruiChokaTanisu = 0;
            row->HaibunTanisu = 0;
            row->ChokaTanisu = 0;
            row->HiyoGaku = 0;
            row->KyufuRitu = 0;
            row->KyufuGaku = 0;
            row->FutanGaku = 0;
        }
        return row;
    }

    std::unique_ptr<Line> subtotalRow(const Line& line, const Line& base, const Line& sum,
                                      int within, int over) const
    {
        auto row = std::make_unique<Line>();
        row->GyoKbn = 1;
        row->HokenTaisyoKbn = line.HokenTaisyoKbn;
        // Numbered in order like a row inside the limit: it stays after the lines it sums,
        // of whatever insurance class.
        row->GendoFlag = 0;
        row->JigyosyoNo = base.JigyosyoNo;
        row->SigenCD = base.SigenCD;
        // The two leading characters keep the subtotal with its service kind, and the "9999" is
        // what clearSubtotalCodes looks for. The row also needs some code to take part in the
        // order of rows.
        row->ServiceCD = base.ServiceCD.left(2) + QStringLiteral("9999");
        const QString prefix = line.HokenTaisyoKbn == 2 ? kOver30Days : QString();
        row->ServiceName = prefix + master_.GetSigenName(base.SigenCD) + kTotal;
        // The prefix and the closing text count towards the 28 bytes; a longer name is rebuilt
        // with the short name of the resource and is not measured again.
        if (rtl::byteLength(row->ServiceName) > 28)
            row->ServiceName = prefix + master_.GetSigenRyakusyo(base.SigenCD) + kTotal;
        const auto agencies = agenciesOfResource_.find(base.SigenCD);
        row->KikanName = (agencies != agenciesOfResource_.end() && agencies->second.size() > 1)
                             ? master_.GetJigyosyoName(base.KikanCD)
                             : fGetPrintKikanName(master_, base.KikanCD);
        row->KikanCD = base.KikanCD;

        // The sum carries no resource code of its own, and applySplit needs one to tell whether
        // the type is limited. The flag 0 lets a group of an unlimited type pass on all its units.
        Line split = sum;
        split.SigenCD = base.SigenCD;
        split.GendoFlag = 0;
        split.HiyoGaku = yenOf(within, sum.Tanka);
        // The recipient's share is the difference, so the two parts add up to the cost and the
        // truncated fraction falls to the recipient. With 1,234 units at 1072 and 90 percent, the
        // cost is 13,228, the benefit 11,905 and the share 1,323.
        split.KyufuGaku = percentTruncated(split.HiyoGaku, sum.KyufuRitu);
        split.FutanGaku = split.HiyoGaku - split.KyufuGaku;
        // Insurance covers none of a group of another class: the recipient pays all its
        // units, also those of its lines moved over the limit (as on a line of its own).
        split.ZengakuFutan = line.HokenTaisyoKbn == 1
                                 ? yenOf(over, sum.Tanka)
                                 : yenOf(qint64(sum.GendoNaiTanisu) + sum.ChokaTanisu, sum.Tanka);
        row->SoTanisu = sum.SoTanisu;
        applySplit(*row, split);
        return row;
    }

    const TMasterInfo& master_;
    const TSyukeiInfo& summary_;
    bool mode2_;
    bool since200201_;
    std::vector<int> limitedTypes_;
    std::map<int, std::set<int>> agenciesOfResource_;
};

// Orders the summary lines of the attachment: class, office, service kind and, within a
// resource, code with the 8000 rule.
void orderSummaryLines(TOwnedList<Line>& lines)
{
    // The sort works on plain pointers, while the list keeps ownership until the order is settled.
    std::vector<Line*> order;
    for (const auto& l : lines)
        order.push_back(l.get());
    // A line's service kind and its code with the 8000 rule.
    using Key = std::pair<QString, QString>;
    exchangeSort<Line*, Key>(
        order,
        [](Line* const& l) -> std::optional<Key> {
            if (!takesPartInOrder(*l))
                return std::nullopt;
            return Key{l->ServiceCD.left(2), code8000Key(l->ServiceCD)};
        },
        [](Line* const& a, const Key& aKey, Line* const& b, const Key& bKey) {
            // The function answers whether a comes after b, so "greater" here means ascending
            // order, the reverse of the usual less-than test.
            if (a->HokenTaisyoKbn != b->HokenTaisyoKbn)
                return a->HokenTaisyoKbn > b->HokenTaisyoKbn;
            const int office = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (office != 0)
                return office > 0;
            const int kind = fStrCompare(aKey.first, bKey.first);
            if (kind != 0)
                return kind > 0;
            // Codes are compared within one resource only; lines of different resources with the
            // same service kind are left as they stand to each other.
            return a->SigenCD == b->SigenCD && fStrCompare(aKey.second, bKey.second) > 0;
        });
    // The list takes the new order: each owned line moves to its new place.
    TOwnedList<Line> ordered;
    for (Line* l : order) {
        // Owners already moved are null and cannot match again. Only ownership moves, so pointers
        // to the lines stay good.
        const auto owner = std::find_if(lines.begin(), lines.end(),
                                        [l](const auto& p) { return p.get() == l; });
        ordered.push_back(std::move(*owner));
    }
    lines = std::move(ordered);
}

// The final order of the recipient's rows before they are regrouped.
void orderRecipientRows(TOwnedList<Line>& rows)
{
    exchangeSort<std::unique_ptr<Line>, QString>(
        rows, rowOrderKey,
        [](const std::unique_ptr<Line>& a, const QString& aKey, const std::unique_ptr<Line>& b,
           const QString& bKey) {
            if (a->HokenTaisyoKbn != b->HokenTaisyoKbn)
                return a->HokenTaisyoKbn > b->HokenTaisyoKbn;
            const int office = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (office != 0)
                return office > 0;
            // Rows of different resources are not ordered against each other, which leaves them in
            // the order of the summary lines they were built from unless a swap carries them
            // along.
            if (a->SigenCD != b->SigenCD)
                return false;
            const int key = fStrCompare(aKey, bKey);
            if (key != 0)
                return key > 0;
            // The agency decides only between rows alike in both code and name; otherwise two rows
            // with equal keys are left alone.
            return a->ServiceCD == b->ServiceCD && a->ServiceName == b->ServiceName
                   && a->KikanCD > b->KikanCD;
        });
}

// The order of an office's own rows: within a resource by sort key, then by agency.
void orderOfficeRows(TOwnedList<Line>& rows)
{
    exchangeSort<std::unique_ptr<Line>, QString>(
        rows, rowOrderKey,
        [](const std::unique_ptr<Line>& a, const QString& aKey, const std::unique_ptr<Line>& b,
           const QString& bKey) {
            // Office and class are not compared: the rows belong to one office, and regroup
            // separates the classes afterwards.
            if (a->SigenCD != b->SigenCD)
                return false;
            const int key = fStrCompare(aKey, bKey);
            if (key != 0)
                return key > 0;
            return a->ServiceCD == b->ServiceCD && a->ServiceName == b->ServiceName
                   && a->KikanCD > b->KikanCD;
        });
}

// An insured subtotal row of the office takes over the amounts of the rows of its resource
// inside the limit: they keep their names and units only.
void clearCoveredRows(TOwnedList<Line>& rows, const TMasterInfo& master)
{
    int lastSubtotalSigen = 0;
    bool insuredSubtotal = false;
    for (auto& row : rows) {
        if (row->GyoKbn != 1)
            continue;
        // The resource is noted before it is set to 0, because the second pass finds the covered
        // rows by it. Both loops must come after sorting, as the code removed here is what lets a
        // subtotal be placed.
        lastSubtotalSigen = row->SigenCD;
        insuredSubtotal = insuredSubtotal || row->HokenTaisyoKbn == 1;
        row->ServiceCD.clear();
        row->SigenCD = 0;
    }
    // Without an insured subtotal nothing has taken over the rows' amounts, so they keep them.
    if (!insuredSubtotal)
        return;
    for (auto& row : rows) {
        // Subtotals, rows of another resource, rows outside the limit and the codes
        // IsYoguTokubetuTiiki names keep their figures.
        if (row->GyoKbn == 1 || row->SigenCD != lastSubtotalSigen || isOutside(*row)
            || master.IsYoguTokubetuTiiki(row->SigenCD, row->ServiceCD))
            continue;
        // SoTanisu is left as it is. The office's totals are not affected, since the amounts were
        // added to them when the rows were built.
        row->SigenCD = 0;
        row->SyukeiKbn = 0;
        row->SyuruiChokaTanisu = 0;
        row->HaibunTanisu = 0;
        row->ChokaTanisu = 0;
        row->GendoNaiTanisu = 0;
        row->Tanka = 0;
        row->HiyoGaku = 0;
        row->KyufuRitu = 0;
        row->KyufuGaku = 0;
        row->FutanGaku = 0;
        row->ZengakuFutan = 0;
    }
}

} // namespace

bool fMakeBetuPrint(const TMasterInfo& master, TSyukeiInfo& summary,
                    const TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    TSyukeiInfo& attachment, TOwnedList<TSyukeiInfo>& officeList)
{
    THSyukei& houmon = summary.HSyukei;
    // An empty YusenList means the month has not been allocated yet. A summary that already has
    // one goes straight to the printing step, so its lines are not allocated a second time.
    if (summary.YusenList.empty()) {
        // The day value is the percentage insurance pays: 90 leaves a co-payment of 10.
        const int coPayRate = 100 - recipient.GetDayValue(recipient.KijyunDate);
        if (fYusenJuniMake(master, houmon.SyukeiList, summary.YusenList) == 0)
            return false;
        // The allocation needs the YusenList just filled, and fHoumonSyukei below needs the
        // allocated lines; each step that reports failure ends the work before any attachment is
        // built.
        if (!fHoumonWarifuri(houmon, summary.SyuruiSyukeiList, summary.YusenList,
                             houmon.SyukeiList, master, summary.TeikyoTuki))
            return false;
        const bool since200201 = fChkSinTeikyo(calcsum::monthKey(summary.TeikyoTuki));
        int syuruiChoka = 0;
        int counted = 0;
        for (const auto& total : summary.SyuruiSyukeiList) {
            if (!since200201 && ++counted > kPerTypeBefore200201)
                break;
            // Only types that have a limit and exceed it count: with a limit of 5,000 and 6,200
            // units, the type's excess is added; at exactly 5,000 it is not.
            if (total->Gendo != 0 && total->Gendo < total->SoTanisu)
                syuruiChoka += total->ChokaTanisu;
        }
        if (!fHoumonSyukei(summary, houmon.SyukeiList, timeList, recipient, syuruiChoka,
                           coPayRate, true, true, master))
            return false;
    }
    return fGetPrintPlanBetu2(master, summary, attachment, officeList);
}

bool fGetPrintPlanBetu2(const TMasterInfo& master, TSyukeiInfo& summary,
                        TSyukeiInfo& attachment, TOwnedList<TSyukeiInfo>& officeList)
{
    const AttachmentBuilder builder(master, summary);
    attachment.TeikyoTuki = summary.TeikyoTuki;

    // 1. Per-type totals.
    builder.copyPerTypeTotals(attachment);

    // 2. The summary lines in the attachment's order.
    orderSummaryLines(summary.HSyukei.SyukeiList);
    // The pointers are taken after the sort, so this order is the one buildRows works in. They do
    // not own the lines, which stay with the summary.
    Lines lines;
    for (const auto& l : summary.HSyukei.SyukeiList)
        lines.push_back(l.get());

    // 3-5. The recipient's attachment.
    Amounts recipientAmounts;
    TOwnedList<Line>& recipientRows = attachment.HSyukei.SyukeiList;
    builder.buildRows(lines, recipientRows, recipientAmounts);
    // Subtotals still have their codes here, which lets them be sorted; regrouping then keeps that
    // order within each part, and the codes go last.
    orderRecipientRows(recipientRows);
    AttachmentBuilder::regroup(recipientRows);
    AttachmentBuilder::clearSubtotalCodes(recipientRows);
    builder.setHomeTotals(attachment, recipientAmounts);
    builder.setShortStayDays(attachment);
    attachment.TSyukei.MeisaiList = builder.shortStayRows([](const QString&) { return true; });

    // 6. One attachment per office of the home-service lines.
    const std::size_t firstOffice = officeList.size();
    // A second order is needed for splitting by office, while lines keeps the recipient's order
    // for the other-offices rows.
    Lines byOffice = lines;
    // Office first makes each office one unbroken run for the loop below; class and resource next
    // put the lines of a group side by side, as buildRows requires.
    std::stable_sort(byOffice.begin(), byOffice.end(), [](const Line* a, const Line* b) {
        const int office = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
        if (office != 0)
            return office < 0;
        if (a->HokenTaisyoKbn != b->HokenTaisyoKbn)
            return a->HokenTaisyoKbn < b->HokenTaisyoKbn;
        if (a->SigenCD != b->SigenCD)
            return a->SigenCD < b->SigenCD;
        const int key = fStrCompare(code8000Key(a->GetSortKey()), code8000Key(b->GetSortKey()));
        if (key != 0)
            return key < 0;
        if (a->KikanCD != b->KikanCD)
            return a->KikanCD < b->KikanCD;
        return fStrCompare(a->ServiceName, b->ServiceName) < 0;
    });
    std::set<QString> homeOffices;
    for (std::size_t begin = 0; begin < byOffice.size();) {
        const QString office = byOffice[begin]->JigyosyoNo;
        std::size_t end = begin;
        while (end < byOffice.size() && byOffice[end]->JigyosyoNo == office)
            ++end;
        Lines own(byOffice.begin() + static_cast<std::ptrdiff_t>(begin),
                  byOffice.begin() + static_cast<std::ptrdiff_t>(end));
        // begin moves on before the skip below; otherwise an office without an attachment would be
        // met again without end.
        begin = end;
        // The office is noted even when it is skipped below, so step 7 does not take it for an
        // office with short stays only.
        homeOffices.insert(office);
        // Outside mode 2 an office of insured lines outside the limit only has no attachment
        // of its own; its lines still count in the other offices' "他事業所" rows.
        if (!builder.mode2() && std::all_of(own.begin(), own.end(), [](const Line* line) {
                return isOutsideInsured(*line);
            }))
            continue;

        auto officeAttachment = std::make_unique<TSyukeiInfo>();
        officeAttachment->TeikyoTuki = summary.TeikyoTuki;
        builder.copyPerTypeTotals(*officeAttachment);
        Amounts amounts;

        // Outside mode 2 the insured lines outside the limit are copied rows of their own.
        Lines built;
        TOwnedList<Line> copies;
        for (Line* line : own) {
            // In mode 2 the insured lines outside the limit stay with the others, because there
            // the group's subtotal has to include them.
            if (!builder.mode2() && isOutsideInsured(*line))
                copies.push_back(builder.outsideCopy(*line));
            else
                built.push_back(line);
        }
        TOwnedList<Line>& rows = officeAttachment->HSyukei.SyukeiList;
        builder.buildRows(built, rows, amounts);
        // buildRows has not seen the copied rows, so their amounts are added to the totals here.
        for (const auto& copy : copies)
            amounts.addRow(*copy);

        // Rows of the other offices in the recipient's attachment.
        const auto otherRecipientRows = std::count_if(
            recipientRows.begin(), recipientRows.end(), [&](const auto& r) {
                return !r->JigyosyoNo.isEmpty() && r->JigyosyoNo != office;
            });
        auto other = builder.otherOfficesRow(lines, office, false, otherRecipientRows != 1,
                                             attachment);
        // The office's totals cover the other offices too, not just its own rows.
        if (other != nullptr)
            amounts.addRow(*other);

        orderOfficeRows(rows);
        // The copies are added after sorting, so they keep their own order; regroup then moves
        // them behind the insured rows inside the limit.
        for (auto& copy : copies)
            rows.push_back(std::move(copy));
        AttachmentBuilder::regroup(rows);
        // The other-offices row is added after regrouping, which would otherwise sort it into one
        // of the three parts.
        if (other != nullptr) {
            rows.push_back(std::make_unique<Line>());
            rows.push_back(std::move(other));
        }
        clearCoveredRows(rows, master);
        builder.setHomeTotals(*officeAttachment, amounts);

        builder.setShortStayDays(*officeAttachment);
        officeAttachment->TSyukei.MeisaiList =
            builder.shortStayRows([&](const QString& o) { return o == office; });
        // The method gives nothing when the other offices have no short-stay days; the row
        // otherwise closes the office's own list.
        if (auto stays = builder.otherShortStays(office))
            officeAttachment->TSyukei.MeisaiList.push_back(std::move(stays));
        officeList.push_back(std::move(officeAttachment));
    }

    // 7. Offices with short stays only.
    std::vector<QString> stayOffices;
    for (const auto& d : summary.TSyukei.MeisaiList) {
        // The search in stayOffices keeps an office with several short-stay entries from getting
        // several attachments.
        if (homeOffices.count(d->JigyosyoNo) == 0
            && std::find(stayOffices.begin(), stayOffices.end(), d->JigyosyoNo)
                   == stayOffices.end())
            stayOffices.push_back(d->JigyosyoNo);
    }
    std::sort(stayOffices.begin(), stayOffices.end(),
              [](const QString& a, const QString& b) { return fStrCompare(a, b) < 0; });
    for (const QString& office : stayOffices) {
        auto officeAttachment = std::make_unique<TSyukeiInfo>();
        officeAttachment->TeikyoTuki = summary.TeikyoTuki;
        builder.copyPerTypeTotals(*officeAttachment);
        Amounts amounts;
        // This office has no home services of its own, so the row stands for those of the whole
        // month. When it is missing, the yen totals below are 0.
        if (auto other = builder.otherOfficesRow(lines, office, true, true, attachment)) {
            amounts.addRow(*other);
            officeAttachment->HSyukei.SyukeiList.push_back(std::move(other));
        }
        builder.setHomeTotals(*officeAttachment, amounts);
        builder.setShortStayDays(*officeAttachment);
        officeAttachment->TSyukei.MeisaiList =
            builder.shortStayRows([&](const QString& o) { return o == office; });
        if (auto stays = builder.otherShortStays(office))
            officeAttachment->TSyukei.MeisaiList.push_back(std::move(stays));
        officeList.push_back(std::move(officeAttachment));
    }

    // 8-10. Amounts hidden in mode 2, numbering and the last order.
    builder.hideOutsideAmounts(recipientRows);
    builder.numberRows(recipientRows);
    if (builder.mode2())
        AttachmentBuilder::mode2Order(recipientRows, false);
    // Attachments that were in officeList before the call are left untouched. mode2Order must come
    // after numberRows, as it starts from that order and replaces the numbers.
    for (std::size_t i = firstOffice; i < officeList.size(); ++i) {
        TOwnedList<Line>& rows = officeList[i]->HSyukei.SyukeiList;
        builder.hideOutsideAmounts(rows);
        builder.numberRows(rows);
        if (builder.mode2())
            AttachmentBuilder::mode2Order(rows, true);
    }
    return true;
}
