/*
 * Fills the quarterly report from a record set in two passes, first the header texts, then the
 * figures of the three months. The prices start from the programme's standard amounts and are
 * replaced one by one from the office's calculation-item entry. The month pass reads the stored
 * counts, writes them at once and holds the amounts back until all three months have been read.
 * The programme code decides the template, the prices and whether transports are counted.
 */
#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"

#include "modules/shortstay/common/ShortStayQuarter.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/ZOSanteiKoumokuM.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/FuncParam.h"
#include "framework/core/TextConversion.h"

#include "platform/rtl/DateTime.h"

#include <array>

using shortstay::monthOf;

namespace {


const QString kKomorebi = QStringLiteral("1");
const QString kYunagi = QStringLiteral("2");

// The bookmark prefixes of the quarter's first, second and third month.
const std::array<QString, 3> kMonthPrefix = {QStringLiteral("一期"), QStringLiteral("二期"), QStringLiteral("三期")};

} // namespace

// Only programme "1" has a second layout, chosen by fiscal year; for "2" the year plays no part.
QString JissekiHoukokuTemplateName(const QString& AJigyoKbn, int ANendo)
{
    if (AJigyoKbn == kKomorebi)
        return IsH26Youshiki(ANendo) ? QStringLiteral("木漏SS実績報告書H26.zxt") : QStringLiteral("木漏SS実績報告書.zxt");
    if (AJigyoKbn == kYunagi)
        return QStringLiteral("夕凪SS実績報告書.zxt");
    return {};
}

// An unknown programme gets zero prices, so its amounts come to 0.
JissekiHoukokuTanka JissekiHoukokuTankaOf(const QString& AJigyoKbn)
{
    if (AJigyoKbn == kKomorebi)
        return {2900, 5800, 600};
    if (AJigyoKbn == kYunagi)
        return {2500, 5000, 0};
    return {};
}

// Without an office or a quarter start there is nothing to search by, and the standard amounts are
// returned with no database read.
std::optional<JissekiHoukokuTanka> JissekiHoukokuTankaOf(const TZOJissekiKakuninhyo& ASet)
{
    const QString programme = ASet.CJigyoKbn()->Text();
    JissekiHoukokuTanka tanka = JissekiHoukokuTankaOf(programme);
    TZXDateRange quarter;
    ASet.GetSihankiKikan(quarter);
    if (ASet.CJigyosyoCD()->IsNull() || quarter.FrDate()->IsNull())
        return tanka;
    TZOSanteiKoumokuListView view;
    view.CJigyosyoCD()->Assign(ASet.CJigyosyoCD());
    view.CDateRange()->FrDate()->SetDate(quarter.FrDate()->Date());
    if (!quarter.ToDate()->IsNull())
        view.CDateRange()->ToDate()->SetDate(quarter.ToDate()->Date());
    // Only the first entry of the result is used, so this sort order decides which prices apply
    // when several entries match the quarter.
    view.CSort()->SetText(QStringLiteral("2"));
    // A failed read has to stay distinct from an empty result: the first gives no prices at all,
    // the second the standard amounts.
    if (!view.LoadFromDB())
        return std::nullopt;
    if (view.SanteiKoumokuList()->Count() == 0)
        return tanka;
    const TZOSanteiKoumokuM& entry = *view.SanteiKoumoku(0);
    // An empty price keeps the standard amount, but a stored 0 is not empty and replaces it. For
    // programme "1", an entry that sets only a transport price of 700 turns 2900, 5800 and 600
    // into 2900, 5800 and 700.
    const auto take = [](const TZXNumber* APrice, int& AAmount) {
        if (!APrice->IsNull())
            AAmount = int(APrice->Number());
    };
    if (programme == kKomorebi) {
        take(entry.Komorebi_SeikyuTanka_Kihon(), tanka.basic);
        take(entry.Komorebi_SeikyuTanka_Seiho(), tanka.welfare);
        take(entry.Komorebi_SeikyuTanka_Sougei(), tanka.transport);
    } else if (programme == kYunagi) {
        take(entry.Yunagi_SeikyuTanka_Kihon(), tanka.basic);
        take(entry.Yunagi_SeikyuTanka_Seiho(), tanka.welfare);
    }
    return tanka;
}

// At 2900, 5800 and 600, a month with 10 basic days, 2 welfare days and 5 transports comes to
// 29000 + 11600 + 3000 = 43600. The same 5 transports without a day of stay give 0.
qint64 JissekiHoukokuAmount(const JissekiHoukokuTanka& ATanka, int ABasicDays, int AWelfareDays, int ASougei)
{
    if (ABasicDays == 0 && AWelfareDays == 0)
        return 0;
    // Each count is widened before it is multiplied, so the products and their sum are not limited
    // to the range of int.
    return qint64(ABasicDays) * ATanka.basic + qint64(AWelfareDays) * ATanka.welfare +
           qint64(ASougei) * ATanka.transport;
}

TZOJissekiHoukokuWordRep::TZOJissekiHoukokuWordRep(const TZBJigyosyoListView& AOffices)
    : FOffices(AOffices)
{
}

void TZOJissekiHoukokuWordRep::WriteData(TObject* ATarget)
{
    const auto* set = dynamic_cast<const TZOJissekiKakuninhyo*>(ATarget);
    if (set == nullptr || set->CJigyosyoCD()->IsNull())
        return;
    const TZBJigyosyo* office = FOffices.FindJigyosyo(int(set->CJigyosyoCD()->Number()));
    if (office == nullptr)
        return;
    // The header goes first and does not depend on the counts, so its texts are already in place
    // if the month pass stops early.
    WriteHeader(*set, office->CorpName()->Text());
    WriteMonths(*set);
}

void TZOJissekiHoukokuWordRep::WriteHeader(const TZOJissekiKakuninhyo& ASet, const QString& AOfficeName)
{
    // A name typed into the template by the office stays.
    if (Document()->bookmarkText(QStringLiteral("施設名")).trimmed().isEmpty())
        SetBookmarkText(QStringLiteral("施設名"), AOfficeName);

    // Stays empty when there are no function parameters; the submission date then shows only its
    // blanks for year, month and day.
    QString era;
    if (gFuncParam != nullptr)
        gFuncParam->LoadDouiGengoPrint(era);
    const QString submitted = era + QStringLiteral("　　年　　月　　日");
    SetBookmarkText(QStringLiteral("提出日"), submitted);
    SetBookmarkText(QStringLiteral("提出日2"), submitted);

    const int year = int(ASet.CNendo()->Number());
    SetBookmarkText(QStringLiteral("年度"), rtl::formatDateTime(u"gg e ", rtl::encodeDate(year, 1, 1)));
    TZXDateRange quarter;
    ASet.GetSihankiKikan(quarter);
    // Without a quarter end the template's own completion date text stays.
    if (!quarter.ToDate()->IsNull())
        SetBookmarkText(QStringLiteral("完了年月日"),
                        rtl::formatDateTime(u"gg\"　\"e\"　年　\"m\"　月　\"d\"　日\"", quarter.ToDate()->Date()));
}

// Returns false when the quarter has no start, the prices cannot be read or a count fails. In the
// last case the prices and the counts of earlier months are already written, but no amount is.
bool TZOJissekiHoukokuWordRep::WriteMonths(const TZOJissekiKakuninhyo& ASet)
{
    TZXDateRange quarter;
    ASet.GetSihankiKikan(quarter);
    if (quarter.FrDate()->IsNull())
        return false;
    const QString programme = ASet.CJigyoKbn()->Text();
    const std::optional<JissekiHoukokuTanka> prices = JissekiHoukokuTankaOf(ASet);
    if (!prices)
        return false;
    const JissekiHoukokuTanka tanka = *prices;
    const bool komorebi = programme == kKomorebi;
    // The prices of the column heads; a template without their bookmarks keeps its own texts.
    SetBookmarkText(QStringLiteral("基本単価"), zx::intToMoneyText(tanka.basic));
    SetBookmarkText(QStringLiteral("福祉単価"), zx::intToMoneyText(tanka.welfare));
    if (komorebi)
        SetBookmarkText(QStringLiteral("送迎単価"), zx::intToMoneyText(tanka.transport));
    // Programme 1 from fiscal year 2014 shows no total of days per month.
    const bool totals = !(komorebi && IsH26Youshiki(int(ASet.CNendo()->Number())));

    // Filled in the loop and written after it, because the period text needs the first and third
    // month together and the amounts must wait for all the counts.
    std::array<int, 3> monthNumbers{};
    std::array<qint64, 3> amounts{};
    for (int k = 0; k < 3; ++k) {
        // The counts are asked for by the month's place in the quarter, "1" to "3", not by its
        // calendar number.
        const QString month = QString::number(k + 1);
        const int basic = ASet.GetServiceRiyoKensu(month, QStringLiteral("1"));
        const int welfare = ASet.GetServiceRiyoKensu(month, QStringLiteral("2"));
        const int sougei = komorebi ? ASet.GetSougeiKensu(month) : 0;
        // A failed read (already reported) must not print as a count or an amount.
        if (basic < 0 || welfare < 0 || sougei < 0)
            return false;
        // The calendar month comes from the quarter's start: a start in October gives 10, 11 and
        // 12 for k = 0, 1 and 2.
        monthNumbers[k] = monthOf(rtl::incMonth(quarter.FrDate()->Date(), k));
        const QString& prefix = kMonthPrefix[k];
        SetBookmarkText(prefix + QStringLiteral("_月"), QString::number(monthNumbers[k]) + QStringLiteral(" 月"));
        // The day counts' bookmarks are named by the first programme's rates in every
        // programme's document, the templates of the installations included.
        SetBookmarkText(prefix + QStringLiteral("_2900"), QString::number(basic));
        SetBookmarkText(prefix + QStringLiteral("_5800"), QString::number(welfare));
        if (totals)
            SetBookmarkText(prefix + QStringLiteral("_合計"), QString::number(basic + welfare));
        if (komorebi)
            SetBookmarkText(prefix + QStringLiteral("_送迎費回数"), QString::number(sougei));
        amounts[k] = JissekiHoukokuAmount(tanka, basic, welfare, sougei);
    }

    // A text that is not a number becomes 0, for which quarterDigit gives an empty text.
    const int quarterNumber = ASet.CSihankiKbn()->Text().toInt();
    // The widths pad on the left with spaces, the quarter digit to 2 characters and the months to
    // 4, so one-digit and two-digit months take the same number of characters.
    SetBookmarkText(QStringLiteral("四半期期間"),
                    QStringLiteral("第 %1 四半期分（%2月～%3月）")
                        .arg(shortstay::quarterDigit(quarterNumber), 2)
                        .arg(QString::number(monthNumbers[0]), 4)
                        .arg(QString::number(monthNumbers[2]), 4));
    // Added up from the same three amounts that are printed, so the total agrees with the month
    // lines.
    qint64 sum = 0;
    for (int k = 0; k < 3; ++k) {
        SetBookmarkText(kMonthPrefix[k] + QStringLiteral("_市負担額"), zx::intToMoneyText(amounts[k]));
        sum += amounts[k];
    }
    SetBookmarkText(QStringLiteral("市負担額合計"), zx::intToMoneyText(sum));
    return true;
}
