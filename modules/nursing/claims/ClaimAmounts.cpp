#include "modules/nursing/claims/ClaimAmounts.h"

namespace nursingclaims {

qint64 roundHalfAway(qint64 ANumerator, qint64 ADenominator)
{
    const qint64 magnitude = ANumerator < 0 ? -ANumerator : ANumerator;
    const qint64 rounded = (2 * magnitude + ADenominator) / (2 * ADenominator);
    return ANumerator < 0 ? -rounded : rounded;
}

std::optional<int> benefitTenths(int AKyufuWariaiKbn, int AHokaKyufuWariai)
{
    switch (AKyufuWariaiKbn) {
    case 1:
        return 10;
    case 2:
        return 9;
    case 3:
    case 6:
        return 8;
    case 4:
        return 7;
    case 5:
        return AHokaKyufuWariai;
    default:
        return std::nullopt;
    }
}

ClaimShare shareByRatio(qint64 ATotal, int ABenefitTenths)
{
    // T × (100 − 10 b) / 100 yen is T × (100 − 10 b) hundredths of a yen.
    return ClaimShare::ofHundredths(ATotal * (100 - 10 * static_cast<qint64>(ABenefitTenths)));
}

namespace {

// A + round((T − base) / 100).
qint64 progressive(qint64 AFixed, qint64 ATotal, qint64 ABase)
{
    return AFixed + roundHalfAway(ATotal - ABase, 100);
}

qint64 ageClass1From2015(int AIncome, bool AMany, qint64 ATotal)
{
    switch (AIncome) {
    case 1:
        return AMany ? 140100 : progressive(252600, ATotal, 842000);
    case 2:
        return AMany ? 93000 : progressive(167400, ATotal, 558000);
    case 3:
        return AMany ? 44400 : progressive(80100, ATotal, 267000);
    case 4:
        return AMany ? 44400 : 57600;
    case 5:
        return AMany ? 24600 : 35400;
    default:
        return 0;
    }
}

qint64 ageClass1Before2015(int AIncome, bool AMany, qint64 ATotal)
{
    switch (AIncome) {
    case 1:
        return AMany ? 83400 : progressive(150000, ATotal, 500000);
    case 2:
        return AMany ? 44400 : progressive(80100, ATotal, 267000);
    case 3:
        return AMany ? 24600 : 35400;
    default:
        return 0;
    }
}

qint64 ageClass2(int AIncome, bool AMany, int AMonth, qint64 ATotal)
{
    if (AMonth >= 201808) {
        switch (AIncome) {
        case 1:
            return 0;
        case 2:
            return 18000;
        case 3:
        case 4:
            return 8000;
        case 5:
            return AMany ? 44400 : progressive(80100, ATotal, 267000);
        case 6:
            return AMany ? 93000 : progressive(167400, ATotal, 558000);
        case 7:
            return AMany ? 140100 : progressive(252600, ATotal, 842000);
        default:
            return 0;
        }
    }
    const bool from201708 = AMonth >= 201708;
    switch (AIncome) {
    case 1:
        return from201708 ? 57600 : 44400;
    case 2:
        return from201708 ? 14000 : 12000;
    case 3:
    case 4:
        return 8000;
    default:
        return 0;
    }
}

} // namespace

qint64 kogakuCeiling(const KogakuClass& AClass, int ATaisyoNentuki, qint64 ATotal)
{
    switch (AClass.NenreiKbnID) {
    case 1:
        return ATaisyoNentuki >= 201501 ? ageClass1From2015(AClass.SyotokuKbnID, AClass.TasukaiGaitoUmu, ATotal)
                                        : ageClass1Before2015(AClass.SyotokuKbnID, AClass.TasukaiGaitoUmu, ATotal);
    case 2:
        return ageClass2(AClass.SyotokuKbnID, AClass.TasukaiGaitoUmu, ATaisyoNentuki, ATotal);
    default:
        return 0;
    }
}

QString kogakuIncomeNote(const KogakuClass& AClass, int ATaisyoNentuki)
{
    if (AClass.NenreiKbnID != 1)
        return QString();
    if (ATaisyoNentuki >= 201501) {
        static const char* const notes[] = {"26区ア", "27区イ", "28区ウ", "29区エ", "30区オ"};
        return AClass.SyotokuKbnID >= 1 && AClass.SyotokuKbnID <= 5 ? QString::fromUtf8(notes[AClass.SyotokuKbnID - 1])
                                                                    : QString();
    }
    static const char* const older[] = {"17上位", "18一般", "19低所"};
    return AClass.SyotokuKbnID >= 1 && AClass.SyotokuKbnID <= 3 ? QString::fromUtf8(older[AClass.SyotokuKbnID - 1])
                                                                : QString();
}

QString kogakuBiko(const KogakuClass& AClass)
{
    if (AClass.NenreiKbnID != 2)
        return QString();
    if (AClass.SyotokuKbnID == 3)
        return QStringLiteral("低所得Ⅱ");
    if (AClass.SyotokuKbnID == 4)
        return QStringLiteral("低所得Ⅰ");
    return QString();
}

QString appendNoteOnce(const QString& AText, const QString& ANote)
{
    if (ANote.isEmpty() || AText.contains(ANote))
        return AText;
    return AText.isEmpty() ? ANote : AText + QStringLiteral("\r\n") + ANote;
}

} // namespace nursingclaims
