/*
 * Chooses the billing group a desk starts on and decides which groups its combo lists and how they
 * are marked. A desk passes the results of IsSystemKind and UserOfficeCodes on to IsGroupListed,
 * so they can be read once for a whole list.
 */
#include "modules/billing/printing/SeikyuGroupChoice.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"

namespace billingdesk {

bool IsSystemKind()
{
    return gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
}

std::optional<QString> UserOfficeCodes()
{
    const TZXUser* user = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    if (user == nullptr)
        return std::nullopt;
    // A user without offices gives an empty string, which differs from nullopt: IsGroupListed then
    // still asks the group instead of listing it outright.
    return user->RangeJigyosyoList()->Strings().join(QLatin1Char(','));
}

void FindStartGroup(const TZUSeikyuKanriGroupListView& AList, const TZXOpenKey* AKey, rtl::TDateTime ADate,
                    TZXNumber& AGroupNO)
{
    // Cleared first, because the null number later tells that no group was found by office and the
    // first of the list is to be taken.
    AGroupNO.Clear();
    db::Query* query = billing::query();
    if (AKey != nullptr && query != nullptr && !AKey->ZXKikanID()->IsNull()) {
        // Both stay 0 when the query returns no row, and the group search then runs with 0 and 0.
        int office = 0;
        int resource = 0;
        billing::Statement(QStringLiteral("select 事業所ＣＤ, 社会資源ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = :K"))
            .number(QStringLiteral("K"), *AKey->ZXKikanID())
            .eachRow(*query, [&] {
                office = static_cast<int>(query->field(QStringLiteral("事業所ＣＤ")).asInteger());
                resource = static_cast<int>(query->field(QStringLiteral("社会資源ＣＤ")).asInteger());
            });
        if (const TZUSeikyuKanriGroup* group = AList.FindSeikyuGroupBySigen(office, resource, ADate))
            AGroupNO.Assign(group->SeikyuGroupNO);
    }
    if (AGroupNO.IsNull() && AList.SeikyuGroupList->Count() > 0)
        AGroupNO.Assign(AList.Group(0)->SeikyuGroupNO);
}

bool IsGroupListed(const TZUSeikyuKanriGroup& AGroup, bool ASystemKind, const std::optional<QString>& AOfficeCodes)
{
    if (!ASystemKind || !AOfficeCodes)
        return true;
    return AGroup.ContainsJigyosyo(*AOfficeCodes);
}

QString GroupItemName(const TZUSeikyuKanriGroup& AGroup, const TZXDate& AMonth, const QString& AName)
{
    // A null month is tested first and marks the group "■ ", since there is no date to compare
    // with the period.
    const bool valid = !AMonth.IsNull() && AGroup.YukoKikan->IsDuplicateDateA(AMonth.Date());
    return (valid ? QStringLiteral("□ ") : QStringLiteral("■ ")) + AName;
}

} // namespace billingdesk
