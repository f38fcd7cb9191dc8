/*
 * Fills a template worksheet with one quarter's usage list: a caption with the prices, a block of
 * six rows for each recipient and two total rows at the end. WriteData takes the sheet and the
 * quarter's prices into FSheet and FTanka, which the other methods read, so they can run only
 * after it has set both. WriteRecipient reloads its record from the database, marks the days, and
 * adds its monthly sums to the running totals that WriteTotals prints below the last block.
 * Borders and number formats are applied block by block, because the number of recipients is known
 * only at run time.
 */
#include "modules/shortstay/common/ZORiyoJissekiExcelRep.h"

#include "modules/shortstay/common/ShortStaySheet.h"
#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"
#include "modules/shortstay/common/ShortStayQuarter.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/TemplateWorkbook.h"

#include <array>
#include <tuple>

using shortstay::cellAt;
using shortstay::rangeAt;

using shortstay::monthOf;

namespace {

// The programme code that gets a transport price, transport marks and its own title; every other
// code takes the second branch.
const QString kKomorebi = QStringLiteral("1");
// Cells with this format hold plain numbers and only display the yen sign, so formulas can still
// use them.
const QString kMoneyFormat = QStringLiteral("#,##0 円");
const QString kCountFormat = QStringLiteral("#,##0");

// Columns of the list (A = 1).
constexpr int kNumberColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kMonthColumn = 4;
constexpr int kFirstDayColumn = 5;
// Day d stands in column 4 + d, so this is day 30; day 31 falls in column 35, just before the
// basic-rate count.
constexpr int kLastDayColumn = 34;
constexpr int kTotalLabelLastColumn = 35;
// Columns 36 to 39 are AJ to AM, so the prices that WriteHeader puts in AJ6 to AL6 stand directly
// above their counts.
constexpr int kBasicColumn = 36;
constexpr int kWelfareColumn = 37;
constexpr int kSougeiColumn = 38;
constexpr int kAmountColumn = 39;
constexpr int kFirstBlockRow = 7;
// Three months of two rows each: day marks above, transport marks and the month's figures below.
// The first recipient takes rows 7 to 12, the second starts at 13.
constexpr int kBlockRows = 6;


const std::array<QString, 4> kQuarterText = {QStringLiteral("第１四半期分　"), QStringLiteral("第２四半期分　"),
                                             QStringLiteral("第３四半期分　"), QStringLiteral("第４四半期分　")};

} // namespace

QString RiyoJissekiItiranTemplateName()
{
    return QStringLiteral("利用実績一覧.zxt");
}

// The code is one ahead of the stage it prints: "1" gives the welfare sign, "2" stage 1 and "10"
// stage 9. Text that is no number, or a code outside 1 to 10, gives an empty text.
QString HokenryoStageText(const QString& AHokenryo)
{
    static const std::array<QString, 10> texts = {QStringLiteral("生"), QStringLiteral("１"), QStringLiteral("２"),
                                                  QStringLiteral("３"), QStringLiteral("４"), QStringLiteral("５"),
                                                  QStringLiteral("６"), QStringLiteral("７"), QStringLiteral("８"),
                                                  QStringLiteral("９")};
    bool ok = false;
    const int code = AHokenryo.trimmed().toInt(&ok);
    return ok && code >= 1 && code <= 10 ? texts[code - 1] : QString();
}

TZORiyoJissekiExcelRep::TZORiyoJissekiExcelRep(const TZBJigyosyoListView& AOffices)
    : FOffices(AOffices)
{
}

// Leaves the sheet untouched when the target is of another type, when there is no sheet, when the
// quarter is unknown or when no prices are found for the set.
void TZORiyoJissekiExcelRep::WriteData(TObject* ATarget)
{
    auto* set = dynamic_cast<TZOJissekiKakuninhyo*>(ATarget);
    FSheet = WorkSheet();
    if (set == nullptr || FSheet == nullptr)
        return;
    // An unknown quarter code leaves this fresh range as it is, so a null first day means that
    // there is no quarter to print.
    TZXDateRange quarter;
    set->GetSihankiKikan(quarter);
    if (quarter.FrDate()->IsNull())
        return;
    const std::optional<JissekiHoukokuTanka> tanka = JissekiHoukokuTankaOf(*set);
    if (!tanka)
        return;
    // Kept for the whole run, so the header, the monthly amounts and the totals all use the same
    // prices.
    FTanka = *tanka;
    const rtl::TDateTime first = quarter.FrDate()->Date();
    WriteHeader(*set, first);

    Totals totals;
    // Moves down one block per recipient and ends on the first total row; with an empty list the
    // totals start at row 7 itself.
    int row = kFirstBlockRow;
    for (int index = 0; index < set->RiyoJissekiList()->Count(); ++index) {
        WriteRecipient(*set, *set->RiyoJisseki(index), index, row, first, totals);
        row += kBlockRows;
    }
    WriteTotals(*set, row, totals);
    // The list opens on the first recipient.
    FSheet->selectCell(cellAt(kFirstBlockRow, kNumberColumn));
}

void TZORiyoJissekiExcelRep::WriteHeader(const TZOJissekiKakuninhyo& ASet, rtl::TDateTime AFirstMonth)
{
    const QString programme = ASet.CJigyoKbn()->Text();
    const bool komorebi = programme == kKomorebi;
    const JissekiHoukokuTanka& tanka = FTanka;
    FSheet->setText(QStringLiteral("N1"), komorebi ? QStringLiteral("こもれびショートステイ事業　利用実績一覧")
                                                   : QStringLiteral("ゆうなぎショートステイ事業　利用実績一覧"));
    FSheet->setText(QStringLiteral("AJ6"), QString::number(tanka.basic) + QStringLiteral("円"));
    FSheet->setText(QStringLiteral("AK6"), QString::number(tanka.welfare) + QStringLiteral("円"));
    FSheet->setText(QStringLiteral("AL6"), komorebi ? QString::number(tanka.transport) + QStringLiteral("円") : QStringLiteral("－"));

    // The caption names the fiscal year by the era of its 1 January, also for quarter 4, whose
    // months lie in the next calendar year. For 2015 and quarter 1 it reads Heisei 27, first
    // quarter, months 4 to 6.
    const int year = int(ASet.CNendo()->Number());
    const int quarter = ASet.CSihankiKbn()->Text().toInt();
    QString caption = rtl::formatDateTime(u"gg e ", rtl::encodeDate(year, 1, 1)) + QStringLiteral("年度 ");
    // Text that is no number converts to 0, so this check also keeps the index into kQuarterText
    // within its four entries.
    if (quarter >= 1 && quarter <= 4)
        caption += kQuarterText[quarter - 1] + QStringLiteral("（%1月～%2月）")
                                                   .arg(monthOf(AFirstMonth))
                                                   .arg(monthOf(rtl::incMonth(AFirstMonth, 2)));
    FSheet->setText(QStringLiteral("B3"), caption);

    // A set without an office code skips the lookup; in that case, as for an office not found in
    // the list, the name cell is written empty.
    const TZBJigyosyo* office = ASet.CJigyosyoCD()->IsNull()
                                    ? nullptr
                                    : FOffices.FindJigyosyo(int(ASet.CJigyosyoCD()->Number()));
    FSheet->setText(QStringLiteral("J3"), office == nullptr ? QString() : office->CorpName()->Text());
    FSheet->setText(QStringLiteral("AM3"), rtl::formatDateTime(u"gge\"年\"m\"月\"d\"日\"", rtl::today()));
}

// Writes one recipient's block from ARow down and adds his counts and amounts to ATotals.
// AFirstMonth must be the first day of the quarter, since every date in the block is reckoned from
// it.
void TZORiyoJissekiExcelRep::WriteRecipient(const TZOJissekiKakuninhyo& ASet, TZORiyoJisseki& ARecord, int AIndex,
                                            int ARow, rtl::TDateTime AFirstMonth, Totals& ATotals)
{
    // The record is read afresh, under the set's key.
    ARecord.JigyosyoCD()->Assign(ASet.CJigyosyoCD());
    ARecord.JigyoKbn()->Assign(ASet.CJigyoKbn());
    ARecord.Nendo()->Assign(ASet.CNendo());
    ARecord.SihankiKbn()->Assign(ASet.CSihankiKbn());
    // The days and the registration come from this load, which looks them up by the key fields
    // assigned above and the recipient in the record's open key.
    ARecord.LoadFromDB();

    const QString programme = ASet.CJigyoKbn()->Text();
    const bool komorebi = programme == kKomorebi;
    const JissekiHoukokuTanka& tanka = FTanka;

    FSheet->setNumber(cellAt(ARow, kNumberColumn), AIndex + 1);
    FSheet->setText(cellAt(ARow, kNameColumn), ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());

    const TZORiyosyaTourokuInfo& touroku = *ARecord.RiyosyaTourokuInfo();
    const QString ward = touroku.TourokusyouHakkoku()->Text().trimmed();
    const QString number = touroku.TourokusyouNo()->Text().trimmed();
    const QString stage = touroku.Hokenryo()->Text().trimmed();
    const bool dated = !touroku.TourokuDate()->IsNull();
    // A stage of "0" means none and does not count as a registration by itself. One filled field
    // is enough to print all four lines, with the missing values left blank after their labels.
    if (!ward.isEmpty() || !number.isEmpty() || (!stage.isEmpty() && stage != QStringLiteral("0")) || dated) {
        const auto lines = rangeAt(ARow + 1, kNameColumn, ARow + 4, kNameColumn);
        // "@" is the spreadsheet's text format; it is set before the lines are written so that
        // they are kept as typed.
        FSheet->setNumberFormat(lines, QStringLiteral("@"));
        FSheet->setFont(lines, QStringLiteral("ＭＳ Ｐゴシック"), 8);
        FSheet->setText(cellAt(ARow + 1, kNameColumn),
                        QStringLiteral("　発行区: ") + (ward.isEmpty() ? QString() : ward + QStringLiteral("区")));
        FSheet->setText(cellAt(ARow + 2, kNameColumn), QStringLiteral("　番号: ") + number);
        FSheet->setText(cellAt(ARow + 3, kNameColumn), QStringLiteral("　保険料: ") + HokenryoStageText(stage));
        FSheet->setText(cellAt(ARow + 4, kNameColumn),
                        QStringLiteral("　登録日: ") + (dated ? touroku.TourokuDate()->WarekiShortString() : QString()));
    }

    const TZXTimeList& days = *ARecord.RiyoSougeiDataList();
    for (int m = 0; m < 3; ++m) {
        const rtl::TDateTime month = rtl::incMonth(AFirstMonth, m);
        // Month m uses rows ARow + 2m and the one below: for the first recipient the second month
        // has its marks in row 9 and its figures in row 10.
        const int markRow = ARow + 2 * m;
        FSheet->setText(cellAt(markRow, kMonthColumn), QString::number(monthOf(month)) + QStringLiteral("月"));
        qint64 basic = 0, welfare = 0, sougei = 0;
        const int last = rtl::daysInMonth(month);
        // Runs only to the month's real length, so in a 28-day February nothing is written beyond
        // column 32.
        for (int d = 1; d <= last; ++d) {
            const rtl::TDateTime date = month + (d - 1);
            const int column = kFirstDayColumn + d - 1;
            // The list is searched for each date rather than walked in step with the calendar, so
            // the result does not depend on the order of the days. Entries without a date are
            // passed over.
            for (int k = 0; k < days.Count(); ++k) {
                const auto* day = ARecord.RiyoSougeiData(k);
                if (day->ZXTimePattern()->BaseDate()->IsNull() || day->ZXTimePattern()->BaseDate()->Date() != date)
                    continue;
                const QString kind = day->ServiceRiyoKbn()->Text();
                FSheet->setText(cellAt(markRow, column), kind == QStringLiteral("1")   ? QStringLiteral("○")
                                                         : kind == QStringLiteral("2") ? QStringLiteral("◎")
                                                                                       : QString());
                // The comparison yields 0 or 1, so a day adds to at most one of the two stay
                // counts.
                basic += kind == QStringLiteral("1");
                welfare += kind == QStringLiteral("2");
                const bool stay = kind == QStringLiteral("1") || kind == QStringLiteral("2");
                // Transport is counted only for the first programme and only on a day with a stay;
                // for the other programme the count stays 0, and so does its share of the amount.
                if (komorebi && stay && day->SougeiRiyoUmu()->Text() == QStringLiteral("2")) {
                    FSheet->setText(cellAt(markRow + 1, column), QStringLiteral("送"));
                    ++sougei;
                }
            }
        }
        const qint64 amount = basic * tanka.basic + welfare * tanka.welfare + sougei * tanka.transport;
        // Zero counts and amounts are not written, which leaves those cells as the template has
        // them.
        const std::array<std::pair<int, qint64>, 3> counts = {
            {{kBasicColumn, basic}, {kWelfareColumn, welfare}, {kSougeiColumn, sougei}}};
        for (const auto& [column, count] : counts)
            if (count != 0)
                FSheet->setNumber(cellAt(markRow + 1, column), double(count));
        if (amount != 0)
            FSheet->setNumber(cellAt(markRow + 1, kAmountColumn), double(amount));
        ATotals.basic += basic;
        ATotals.welfare += welfare;
        ATotals.sougei += sougei;
        ATotals.amount += amount;
    }
    // Formatting touches only borders, alignment and number formats, so it can follow the values.
    FormatRiyosyaBlock(ARow);
}

// Prints the counts in the first row and their value in yen in the second: 12 days at a price of
// 1000 would show 12 above 12,000. The overall amount has one cell across both rows.
void TZORiyoJissekiExcelRep::WriteTotals(const TZOJissekiKakuninhyo& ASet, int ARow, const Totals& ATotals)
{
    // Merges the label and amount areas first, so the texts and numbers below go into the top left
    // cell of each, the one a merged area shows.
    FormatTotalRow(ARow);
    const JissekiHoukokuTanka& tanka = FTanka;
    FSheet->setText(cellAt(ARow, kNumberColumn), QStringLiteral("合計"));
    const std::array<std::tuple<int, qint64, int>, 3> counts = {{{kBasicColumn, ATotals.basic, tanka.basic},
                                                                  {kWelfareColumn, ATotals.welfare, tanka.welfare},
                                                                  {kSougeiColumn, ATotals.sougei, tanka.transport}}};
    for (const auto& [column, count, price] : counts) {
        if (count != 0)
            FSheet->setNumber(cellAt(ARow, column), double(count));
        if (count * price != 0)
            FSheet->setNumber(cellAt(ARow + 1, column), double(count * price));
    }
    if (ATotals.amount != 0)
        FSheet->setNumber(cellAt(ARow, kAmountColumn), double(ATotals.amount));
}

void TZORiyoJissekiExcelRep::FormatRiyosyaBlock(int AFirstRow)
{
    const int last = AFirstRow + kBlockRows - 1;
    using office::BorderStyle;
    // Number and name span the block without being merged: the inner lines are removed and one
    // frame is drawn around the six rows, which leaves the rows under the name free for the
    // registration lines.
    for (const int column : {kNumberColumn, kNameColumn}) {
        const auto range = rangeAt(AFirstRow, column, last, column);
        FSheet->setBorders(range, office::EdgeInsideHorizontal, BorderStyle::None);
        FSheet->setBorders(range, office::EdgeOutline, BorderStyle::Thin);
    }
    for (int m = 0; m < 3; ++m) {
        const int row = AFirstRow + 2 * m;
        // Frames each month's two rows as a pair from the month name to the amount, which gives
        // the lines between the months.
        FSheet->setBorders(rangeAt(row, kMonthColumn, row + 1, kAmountColumn), office::EdgeOutline, BorderStyle::Thin);
        const auto counts = rangeAt(row + 1, kBasicColumn, row + 1, kAmountColumn);
        FSheet->setAlignment(counts, office::HorizontalAlignment::Center, std::nullopt);
        FSheet->setWrapText(counts, false);
        FSheet->setShrinkToFit(counts, false);
        FSheet->setNumberFormat(rangeAt(row + 1, kBasicColumn, row + 1, kSougeiColumn), kCountFormat);
        FSheet->setNumberFormat(rangeAt(row + 1, kAmountColumn, row + 1, kAmountColumn), kMoneyFormat);
    }
    for (const int column : {kBasicColumn, kWelfareColumn, kSougeiColumn})
        FSheet->setBorders(rangeAt(AFirstRow, column, last, column), office::EdgeOutline, BorderStyle::Thin);
    // Draws the vertical lines between the days and leaves the horizontal month lines alone.
    // Column 35, for day 31, lies outside this range and gets its sides from this frame's right
    // edge and the basic-rate column's left edge.
    FSheet->setBorders(rangeAt(AFirstRow, kMonthColumn, last, kLastDayColumn),
                       office::EdgeOutline | office::EdgeInsideVertical, BorderStyle::Thin);
}

void TZORiyoJissekiExcelRep::FormatTotalRow(int AFirstRow)
{
    using office::BorderStyle;
    const int last = AFirstRow + 1;
    // The label covers everything left of the counts, from the number column through the column of
    // day 31.
    const auto label = rangeAt(AFirstRow, kNumberColumn, last, kTotalLabelLastColumn);
    FSheet->merge(label);
    FSheet->setAlignment(label, office::HorizontalAlignment::Center, office::VerticalAlignment::Center);
    FSheet->setBorders(label, office::EdgeOutline, BorderStyle::Thin);
    const auto counts = rangeAt(AFirstRow, kBasicColumn, last, kSougeiColumn);
    FSheet->setAlignment(counts, office::HorizontalAlignment::Center, office::VerticalAlignment::Center);
    FSheet->setBorders(counts, office::EdgeAll, BorderStyle::Thin);
    // The two rows need different formats, the upper one for counts and the lower one for yen.
    FSheet->setNumberFormat(rangeAt(AFirstRow, kBasicColumn, AFirstRow, kSougeiColumn), kCountFormat);
    FSheet->setNumberFormat(rangeAt(last, kBasicColumn, last, kSougeiColumn), kMoneyFormat);
    const auto amount = rangeAt(AFirstRow, kAmountColumn, last, kAmountColumn);
    FSheet->merge(amount);
    FSheet->setAlignment(amount, office::HorizontalAlignment::Center, office::VerticalAlignment::Center);
    FSheet->setBorders(amount, office::EdgeOutline, BorderStyle::Thin);
    FSheet->setNumberFormat(amount, kMoneyFormat);
}
