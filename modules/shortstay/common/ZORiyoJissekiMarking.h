#pragma once

// The rules of the usage record screen that need no window: the default quarter and
// fiscal year of a day, the code lists of the criteria, the price labels of a programme,
// and the marking of a day on a month calendar (a stay at either rate, transport, or
// erasing them).

#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class TZORiyoJisseki;
class TZORiyoSougeiData;

namespace shortstay {

// The quarter before the day's: January to March gives "3", April to June "4", July to
// September "1", October to December "2".
QString DefaultSihankiKbn(rtl::TDateTime AToday);
// The fiscal year of that quarter (a fiscal year starts in April): on 15 February 2025
// quarter "3" of fiscal year 2024 (October to December 2024).
int DefaultNendo(rtl::TDateTime AToday);

using CodeList = std::vector<std::pair<QString, QString>>;
// "1" "第１四半期（ 4月～ 6月）" ... "4" "第４四半期（ 1月～ 3月）".
CodeList SihankiCodes();
// "1" "こもれびショートステイ", "2" "ゆうなぎショートステイ".
CodeList JigyoCodes();
// Seven years from the day's calendar year minus 5 to plus 1, each captioned with its era
// year ("平成26年度").
CodeList NendoCodes(rtl::TDateTime AToday);
// "0" (no caption), "1" "生", "2" "１" ... "14" "１３".
CodeList HokenryoCodes();

// The labels beside the three marking buttons: "市への請求額 " and the amount with
// thousands separators, padded with blanks to 7 characters, then "円/日" ("円/回" for
// transport); programme "2" has no transport label.
struct PriceLabels {
    QString basic;
    QString welfare;
    QString sougei;
    bool sougeiButton = true;
};
PriceLabels PriceLabelsOf(const QString& AJigyoKbn);
// The same at the amounts the office pays (its calculation-item master's); none (after a
// failed read) leaves the amounts out.
PriceLabels PriceLabelsOf(const QString& AJigyoKbn, const std::optional<JissekiHoukokuTanka>& ATanka);

// The care-insurance units of the months are kept for programme "1" from fiscal year 2014.
bool KaigoRiyoTaniShown(const QString& AJigyoKbn, int ANendo);

// The marking modes of the three buttons.
enum class MarkMode { Basic = 1, Welfare = 2, Sougei = 3 };

struct MarkResult {
    bool changed = false;
    // The refusal to show; empty when none.
    QString refusal;
};

// The day's entry marked as the mode says: with the mode's button down a stay at the
// mode's rate toggles (refused while the day has transport) or transport toggles (refused
// without a stay); with the button raised the mode's mark is erased (a stay without the
// transport check). An entry left without a stay and without transport is removed.
MarkResult MarkDay(TZORiyoJisseki& ARecord, rtl::TDateTime ADate, MarkMode AMode, bool AButtonDown);

// The record's entry of the date; none when there is none.
TZORiyoSougeiData* EntryOf(const TZORiyoJisseki& ARecord, rtl::TDateTime ADate);

} // namespace shortstay
