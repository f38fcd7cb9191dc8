#pragma once

// The arithmetic of a claim's amounts, in integers: the recipient's share by the
// benefit ratio, the high-cost ceilings of the classification tables and the income
// notes they add. The share by ratio can have a fraction of a yen (a ratio of 7 tenths
// on 1,005 yen); it is kept exact in hundredths of a yen until a rule rounds it.
// Rounding is half away from zero.

#include <QString>

#include <optional>

namespace nursingclaims {

// Half away from zero, for a value given as a fraction ANumerator / ADenominator
// (denominator above 0).
qint64 roundHalfAway(qint64 ANumerator, qint64 ADenominator);

// An amount in hundredths of a yen.
class ClaimShare {
public:
    ClaimShare() = default;
    static ClaimShare ofYen(qint64 AYen) { return ClaimShare(AYen * 100); }
    static ClaimShare ofHundredths(qint64 AHundredths) { return ClaimShare(AHundredths); }

    qint64 Hundredths() const { return FHundredths; }
    // Rounded to a whole yen, and to tens of yen.
    qint64 RoundedYen() const { return roundHalfAway(FHundredths, 100); }
    qint64 RoundedTens() const { return roundHalfAway(FHundredths, 1000) * 10; }
    bool IsWholeYen() const { return FHundredths % 100 == 0; }

    bool operator==(const ClaimShare&) const = default;
    auto operator<=>(const ClaimShare&) const = default;

private:
    explicit ClaimShare(qint64 AHundredths) : FHundredths(AHundredths) {}
    qint64 FHundredths = 0;
};

// The benefit in tenths of a benefit ratio class (1 → 10, 2 → 9, 3 and 6 → 8, 4 → 7,
// 5 → the other ratio); none for any other class.
std::optional<int> benefitTenths(int AKyufuWariaiKbn, int AHokaKyufuWariai);

// The recipient's share of the total T by the benefit in tenths b:
// T × (100 − 10 × b) / 100, exact.
ClaimShare shareByRatio(qint64 ATotal, int ABenefitTenths);

// What a high-cost classification gives.
struct KogakuClass {
    int NenreiKbnID = 0;
    int SyotokuKbnID = 0;
    bool TasukaiGaitoUmu = false;
};

// The ceiling C of the classification for the service month yyyymm and the total T.
qint64 kogakuCeiling(const KogakuClass& AClass, int ATaisyoNentuki, qint64 ATotal);

// The income note added to the special-note code when the ceiling of an age class 1
// classification applies ("28区ウ", ...); empty when there is none.
QString kogakuIncomeNote(const KogakuClass& AClass, int ATaisyoNentuki);

// The remark of the totals an age class 2 classification gives ("低所得Ⅱ", "低所得Ⅰ");
// empty when none.
QString kogakuBiko(const KogakuClass& AClass);

// The text with the note appended on a new line (after CR LF when the text is not
// empty), unless the text already holds the note.
QString appendNoteOnce(const QString& AText, const QString& ANote);

} // namespace nursingclaims
