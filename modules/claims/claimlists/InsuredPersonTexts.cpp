/*
 * Turns stored codes into the wording and type size the insured-person lists print. The three text
 * functions pick a nine-entry table, by claim month where the wording depends on it, and read it
 * through one range-checked lookup. Sizes and the two-line flag follow from the code and are not
 * measured from the text.
 */
#include "modules/claims/claimlists/InsuredPersonTexts.h"

#include "calc/FeeRevisionDates.h"

#include <array>
#include <map>

namespace claimlists {

namespace {

// Codes 1 to 9 of a table; blank for the others.
QString byCode(const std::array<const char*, 9>& texts, std::optional<int> code, const QString& otherwise = {})
{
    // Tested before indexing: code 1 reads texts[0] and code 9 texts[8], while 0 and 10 never
    // reach the array.
    if (!code || *code < 1 || *code > 9)
        return otherwise;
    return QString::fromUtf8(texts[static_cast<std::size_t>(*code - 1)]);
}

bool isFacility(std::optional<int> code)
{
    return code && *code >= 6 && *code <= 8;
}

}  // namespace

SizedText dischargeStateText(std::optional<int> code, int claimYM, DischargeLayout layout)
{
    if (!fChkSinSeikyu200604(claimYM))
        return {byCode({"居宅", "介護保険施設", "医療機関入院", "死亡", "その他", "", "", "", ""}, code), 8};
    // The long names of codes 6 to 8 lose a point: code 7 prints at 7 points for Facility and 8
    // for GroupHome, code 1 at 8 and 9.
    const int small = layout == DischargeLayout::GroupHome ? 8 : 7;
    return {byCode({"居宅", "", "医療機関入院", "死亡", "その他", "介護老人福祉施設入所", "介護老人保健施設入所",
                    "介護療養型医療施設入院", "介護医療院入所"},
                   code),
            isFacility(code) ? small : small + 1};
}

SizedText beforeAdmissionText(std::optional<int> code)
{
    const bool longText = code && (*code == 6 || *code == 7);
    return {byCode({"居宅", "医療機関", "介護老人福祉施設", "介護老人保健施設", "介護療養型医療施設",
                    "認知症対応型共同生活介護", "特定施設入居者生活介護", "その他", "介護医療院"},
                   code, QStringLiteral(" ")),
            longText ? 7 : 8};
}

StopReason stopReasonText(std::optional<int> code, int claimYM)
{
    if (!fChkSinSeikyu200604(claimYM))
        return {byCode({"非該当", "介護保険施設", "医療機関入院", "死亡", "その他", "", "", "", ""}, code), false};
    // Code 9 takes two lines here, although isFacility leaves it out.
    return {byCode({"非該当", "", "医療機関入院", "死亡", "その他", "介護老人福祉施設入所", "介護老人保健施設入所",
                    "介護療養型医療施設入院", "介護医療院入所"},
                   code),
            code && *code >= 6 && *code <= 9};
}

QString shortStayServiceType(int yosikiCD)
{
    static const std::map<int, const char*> types = {{2, "21"},  {3, "22"},  {4, "23"},  {32, "24"}, {42, "25"},
                                                     {52, "26"}, {43, "2A"}, {44, "2B"}, {65, "38"}, {66, "39"}};
    const auto found = types.find(yosikiCD);
    return found == types.end() ? QString() : QString::fromLatin1(found->second);
}

}  // namespace claimlists
