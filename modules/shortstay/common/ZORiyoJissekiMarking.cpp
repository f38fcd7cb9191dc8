/*
 * Turns a day into the default quarter and fiscal year, builds the choices and price captions, and
 * applies a marking click to one day of a record. Nothing is kept between calls; the one thing
 * altered is the record handed to MarkDay. There a click finds or adds the day's entry, is weighed
 * against the state the entry had before, and ends by dropping an entry that has nothing to store.
 */
#include "modules/shortstay/common/ZORiyoJissekiMarking.h"

#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "framework/core/TextConversion.h"

namespace shortstay {

namespace {

const QString kTransport = QStringLiteral("2");
const QString kNoTransport = QStringLiteral("1");

void decode(rtl::TDateTime ADate, int& AYear, int& AMonth)
{
    int day = 0;
    rtl::decodeDate(ADate, AYear, AMonth, day);
}

// 4500 becomes "4,500" and is padded to "  4,500", so amounts line up in a fixed-pitch font. A
// longer text is not cut: 1,000,000 keeps its nine characters.
QString priceText(int AAmount, const char16_t* AUnit)
{
    return QStringLiteral("市への請求額 ") + zx::intToMoneyText(AAmount).rightJustified(7, QLatin1Char(' ')) +
           QString::fromUtf16(AUnit);
}

} // namespace

QString DefaultSihankiKbn(rtl::TDateTime AToday)
{
    int year = 0, month = 0;
    decode(AToday, year, month);
    // Indexed by calendar month from January: February is index 1 and gives "3".
    static const char* const quarters[] = {"3", "3", "3", "4", "4", "4", "1", "1", "1", "2", "2", "2"};
    return QString::fromLatin1(quarters[month - 1]);
}

int DefaultNendo(rtl::TDateTime AToday)
{
    // The quarter before today's lies in the fiscal year of the day three months earlier.
    int year = 0, month = 0;
    // On 10 May 2025 this lands in February 2025, so the year is 2025 - 1 = 2024, matching the "4"
    // that DefaultSihankiKbn gives for the same day. Both functions need the same day, or the pair
    // names a wrong quarter.
    decode(rtl::incMonth(AToday, -3), year, month);
    return month >= 4 ? year : year - 1;
}

CodeList SihankiCodes()
{
    return {{QStringLiteral("1"), QStringLiteral("第１四半期（ 4月～ 6月）")},
            {QStringLiteral("2"), QStringLiteral("第２四半期（ 7月～ 9月）")},
            {QStringLiteral("3"), QStringLiteral("第３四半期（10月～12月）")},
            {QStringLiteral("4"), QStringLiteral("第４四半期（ 1月～ 3月）")}};
}

CodeList JigyoCodes()
{
    return {{QStringLiteral("1"), QStringLiteral("こもれびショートステイ")},
            {QStringLiteral("2"), QStringLiteral("ゆうなぎショートステイ")}};
}

CodeList NendoCodes(rtl::TDateTime AToday)
{
    int year = 0, month = 0;
    decode(AToday, year, month);
    CodeList codes;
    // The caption takes the era in force on 1 January of the year, not on 1 April when the fiscal
    // year starts.
    for (int y = year - 5; y <= year + 1; ++y)
        codes.emplace_back(QString::number(y),
                           rtl::formatDateTime(u"ggee\"年\"", rtl::encodeDate(y, 1, 1)) + QStringLiteral("度"));
    return codes;
}

CodeList HokenryoCodes()
{
    CodeList codes{{QStringLiteral("0"), QString()}, {QStringLiteral("1"), QStringLiteral("生")}};
    for (int stage = 1; stage <= 13; ++stage) {
        QString digits = QString::number(stage);
        // Shifts each ASCII digit to its full-width form. The code runs one ahead of the caption
        // because "1" is taken by "生": stage 13 has code "14" and caption "１３".
        for (QChar& digit : digits)
            digit = QChar(digit.unicode() - u'0' + u'０');
        codes.emplace_back(QString::number(stage + 1), digits);
    }
    return codes;
}

PriceLabels PriceLabelsOf(const QString& AJigyoKbn)
{
    return PriceLabelsOf(AJigyoKbn, JissekiHoukokuTankaOf(AJigyoKbn));
}

PriceLabels PriceLabelsOf(const QString& AJigyoKbn, const std::optional<JissekiHoukokuTanka>& ATanka)
{
    PriceLabels labels;
    // Whether the programme pays transports at all, whatever the office's price.
    labels.sougeiButton = JissekiHoukokuTankaOf(AJigyoKbn).transport != 0;
    // Without amounts the three texts stay empty, but sougeiButton is already set, so the button
    // does not depend on the read.
    if (!ATanka)
        return labels;
    labels.basic = priceText(ATanka->basic, u"円/日");
    labels.welfare = priceText(ATanka->welfare, u"円/日");
    if (labels.sougeiButton)
        labels.sougei = priceText(ATanka->transport, u"円/回");
    return labels;
}

bool KaigoRiyoTaniShown(const QString& AJigyoKbn, int ANendo)
{
    return AJigyoKbn == QStringLiteral("1") && ANendo >= 2014;
}

// The dates are compared for equality, and entries without a date are passed over. If two entries
// had the same date, the first in the list would be returned.
TZORiyoSougeiData* EntryOf(const TZORiyoJisseki& ARecord, rtl::TDateTime ADate)
{
    for (int k = 0; k < ARecord.RiyoSougeiDataList()->Count(); ++k) {
        TZORiyoSougeiData* entry = ARecord.RiyoSougeiData(k);
        const auto* date = entry->ZXTimePattern()->BaseDate();
        if (!date->IsNull() && date->Date() == ADate)
            return entry;
    }
    return nullptr;
}

MarkResult MarkDay(TZORiyoJisseki& ARecord, rtl::TDateTime ADate, MarkMode AMode, bool AButtonDown)
{
    TZXTimeList& list = *ARecord.RiyoSougeiDataList();
    TZORiyoSougeiData* entry = EntryOf(ARecord, ADate);
    const bool added = entry == nullptr;
    if (added) {
        // The entry has to be in the list before the click is judged, so each path that leaves it
        // with nothing to store must take it out again.
        entry = zx::zx_cast<TZORiyoSougeiData>(list.ZXAdd());
        entry->ZXTimePattern()->BaseDate()->SetDate(ADate);
        entry->SougeiRiyoUmu()->SetText(kNoTransport);
    }
    const auto dropNew = [&] {
        if (added)
            list.Delete(list.IndexOf(entry));
    };

    MarkResult result;
    // Both values are read before anything is written; the branches below decide on the day's
    // former state.
    const QString kind = entry->ServiceRiyoKbn()->Text();
    const bool transport = entry->SougeiRiyoUmu()->Text() == kTransport;
    if (AMode == MarkMode::Sougei) {
        if (!AButtonDown) {
            entry->SougeiRiyoUmu()->SetText(kNoTransport);
        } else if (kind.isEmpty()) {
            result.refusal = QStringLiteral("サービスを利用していない状態で、送迎のみの設定は行えません。");
            dropNew();
            return result;
        } else {
            entry->SougeiRiyoUmu()->SetText(transport ? kNoTransport : kTransport);
        }
    } else {
        // The enum value is the stored code: Basic "1", Welfare "2". Sougei never gets here, so
        // "3" is not written as a kind of stay.
        const QString code = QString::number(int(AMode));
        if (!AButtonDown) {
            entry->ServiceRiyoKbn()->SetText(QString());
        } else if (kind == code) {
            // An entry added above has no transport, so this refusal concerns only existing
            // entries and needs no dropNew.
            if (transport) {
                result.refusal =
                    QStringLiteral("送迎が既に設定されていますので、サービス利用を取り消す事はできません。");
                return result;
            }
            entry->ServiceRiyoKbn()->SetText(QString());
        } else {
            // Switching between the rates needs no transport check, since the day keeps a stay:
            // "1" with transport becomes "2" with transport.
            entry->ServiceRiyoKbn()->SetText(code);
        }
    }
    // A day erased before it held anything changed nothing.
    result.changed = !(added && !entry->IsStored());
    // An existing entry that was emptied goes here too, and counts as changed. The entry is not
    // touched after the delete.
    if (!entry->IsStored())
        list.Delete(list.IndexOf(entry));
    return result;
}

} // namespace shortstay
