/*
 * Answers the claim screens' questions from codes and claim fields, without any widget. The rules
 * keep no state of their own except the table of visit kinds, which is built once and then read;
 * toggleVisitDay looks a day's code up in it to tell a real visit from an empty day entry.
 * toggleVisitDay and computeDetail change the objects they are given and leave saving to the
 * caller.
 */
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoHokensya.h"

namespace nursingclaims {

int impliedRateClass(const QString& AHokenSyurui1, const QString& AHonninKazokuKbn)
{
    // The names carry the rate in tenths, the values are the class codes handed back. Insurance
    // "1" with person kind "4" answers k9, which is 2. Classes 5 and 6 are not implied by any
    // combination here.
    constexpr int k10 = 1, k9 = 2, k8 = 3, k7 = 4;
    const QString& kind = AHonninKazokuKbn;
    if (AHokenSyurui1 == QLatin1String("1") || AHokenSyurui1 == QLatin1String("2")) {
        if (kind == QLatin1String("1") || kind == QLatin1String("3") || kind == QLatin1String("5"))
            return k7;
        if (kind == QLatin1String("2"))
            return k8;
        if (kind == QLatin1String("4"))
            return k9;
        // An empty or unknown person kind ends here, so a half-filled claim implies no rate.
        return 0;
    }
    // Insurance "3" and, further down, "5" fix the rate alone; the person kind is not looked at.
    if (AHokenSyurui1 == QLatin1String("3"))
        return k10;
    if (AHokenSyurui1 == QLatin1String("4")) {
        if (kind == QLatin1String("4"))
            return k9;
        if (kind == QLatin1String("5"))
            return k7;
        // Person kinds "1" to "3" land here, the same ones personKindError objects to.
        return 0;
    }
    if (AHokenSyurui1 == QLatin1String("5"))
        return k7;
    return 0;
}

QString personKindError(const QString& AHokenSyurui1, const QString& AHonninKazokuKbn)
{
    // The refused kinds are listed one by one, so a person kind not yet entered raises no message.
    if (AHokenSyurui1 == QLatin1String("4") &&
        (AHonninKazokuKbn == QLatin1String("1") || AHonninKazokuKbn == QLatin1String("2") ||
         AHonninKazokuKbn == QLatin1String("3")))
        return QStringLiteral("本人家族区分の設定が不正です。");
    return {};
}

const std::vector<VisitKind>& visitKinds()
{
    // Built at the first call and kept for the program's life, so the pointers visitKindOf gives
    // out stay valid.
    static const std::vector<VisitKind> kinds = [] {
        const QString tokubetu = QStringLiteral("特別訪問看護");
        const QString nikai = QStringLiteral("１日に２回訪問");
        const QString sankai = QStringLiteral("１日に３回以上訪問");
        const QString fukusu = QStringLiteral("複数名訪問看護加算を算定した日");
        const QString cyojikan = QStringLiteral("長時間訪問看護加算を算定した日");
        const QString homon = QStringLiteral("訪問");
        const auto lines = [](std::initializer_list<QString> AHints) { return QStringList(AHints).join(QLatin1Char('\n')); };
        return std::vector<VisitKind>{
            {"1", "○", "訪問", "訪問日"},
            {"2", "△", "特別", "特別訪問看護指示書に基づく訪問看護"},
            {"3", "◎", "２回", nikai},
            {"4", "◇", "３回", sankai},
            {"5", "▽", "複数", "複数名訪問看護加算"},
            {"6", "△◎", "特２", lines({tokubetu, nikai})},
            {"7", "△◇", "特３", lines({tokubetu, sankai})},
            {"8", "○□", "訪長", lines({homon, cyojikan})},
            {"9", "△▽", "特複", lines({tokubetu, fukusu})},
            {"A", "◎▽", "２複", lines({nikai, fukusu})},
            {"B", "◇▽", "３複", lines({sankai, fukusu})},
            {"C", "△◎▽", "特２複", lines({tokubetu, nikai, fukusu})},
            {"D", "△◇▽", "特３複", lines({tokubetu, sankai, fukusu})},
            {"E", "○□▽", "訪長複", lines({homon, cyojikan, fukusu})},
            {"F", "◎□", "２長", lines({nikai, cyojikan})},
        };
    }();
    return kinds;
}

const VisitKind* visitKindOf(const QString& ACode)
{
    // The code must match exactly. "0" and the empty code are not in the table and give nullptr,
    // which toggleVisitDay reads as no visit.
    for (const VisitKind& kind : visitKinds())
        if (kind.Code == ACode)
            return &kind;
    return nullptr;
}

bool toggleVisitDay(TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime ADay, const QString& ACode)
{
    TZLHoumonDateInfo* entry = AClaim.FindHoumonDate(ADay);
    TZXTimeList& days = *AClaim.HoumonDateInfoList;
    // A stored month gives every day an entry; one without a kind ("0") is no visit.
    const bool visited = entry != nullptr && visitKindOf(entry->HoumonKbn->Text()) != nullptr;
    if (ACode.isEmpty() || (entry != nullptr && entry->HoumonKbn->Text() == ACode)) {
        // Clearing a day that has no entry, or one stored with "0", changes nothing and keeps the
        // stored entry.
        if (!visited)
            return false;
        days.Delete(days.IndexOf(entry));
        return true;
    }
    // An entry stored with "0" is used again here, so the day does not get a second one.
    if (entry == nullptr)
        entry = AClaim.HoumonDateOf(ADay);
    entry->HoumonKbn->SetText(ACode);
    return true;
}

void computeDetail(TZLRyoyohiMeisai& ALine, bool AHasKohi1, bool AHasKohi2)
{
    // A unit price of 5550 over 4 days gives 22200; with the first public expense alone, that
    // share becomes 22200 and the second keeps its old value.
    const qint64 amount = qint64(ALine.Tanka->Number()) * ALine.Nissu->Number();
    ALine.Kingaku->SetNumber(static_cast<qint32>(amount));
    if (AHasKohi1)
        ALine.KohiFutanKingaku1->SetNumber(static_cast<qint32>(amount));
    if (AHasKohi2)
        ALine.KohiFutanKingaku2->SetNumber(static_cast<qint32>(amount));
}

bool markOffered(int AMarkID, int ATaisyoNentuki)
{
    return ATaisyoNentuki >= 202004 || (AMarkID != 7 && AMarkID != 8);
}

QString insurerText(const TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokensyaListView& AInsurers)
{
    const QString number = AClaim.HokensyaNo->Text();
    // The ID decides whether the number is shown, but the name is looked up by number. A claim
    // with the no-insurer ID and a known number therefore shows a blank and the name.
    QString text = AClaim.HokensyaID->Number() == TZLRyoyohiSeikyuKanri::NoHokensyaID ? QString() : number;
    if (!number.isEmpty())
        if (const TZLIryoHokensya* insurer = AInsurers.FindByHokensyaNum(number))
            text += QLatin1Char(' ') + insurer->HokensyaName->Text();
    return text;
}

} // namespace nursingclaims
