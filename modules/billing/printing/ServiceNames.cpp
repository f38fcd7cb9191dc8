/*
 * Turns office and service codes into display names by searching two master lists that Load has to
 * fill before the lookups are of use; a code with no named entry comes back as its own number
 * text.
 */
#include "modules/billing/printing/ServiceNames.h"

#include "framework/core/ZXFieldType.h"

bool TZUServiceNames::Load()
{
    // The && stops at the first failure, so when the offices cannot be read the social resources
    // are not read either.
    return FOffices.LoadFromDB() && FResources.LoadFromDB();
}

QString TZUServiceNames::OfficeName(const TZXNumber& AJigyosyoCD) const
{
    if (AJigyosyoCD.IsNull())
        return {};
    const TZBJigyosyo* office = FOffices.FindJigyosyo(AJigyosyoCD.Number());
    return office != nullptr && !office->CorpName()->IsNull() ? office->CorpName()->Text() : AJigyosyoCD.GetNumberText();
}

QString TZUServiceNames::ServiceName(const TZXNumber& ASigenCD) const
{
    if (ASigenCD.IsNull())
        return {};
    for (int index = 0; index < FResources.SyakaiSigenList->Count(); ++index) {
        const TZBSyakaiSigen* resource = FResources.SyakaiSigen(index);
        if (!resource->SyakaiSigenCD->IsNull() && resource->SyakaiSigenCD->Number() == ASigenCD.Number() &&
            !resource->SyakaiSigenName->IsNull())
            return resource->SyakaiSigenName->Text();
    }
    return ASigenCD.GetNumberText();
}

QString TZUServiceNames::ServiceText(const TZXNumber& AJigyosyoCD, const TZXNumber& ASigenCD) const
{
    return OfficeName(AJigyosyoCD) + QStringLiteral("（") + ServiceName(ASigenCD) + QStringLiteral("）");
}
