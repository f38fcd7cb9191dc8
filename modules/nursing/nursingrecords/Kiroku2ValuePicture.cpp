/*
 * Finds the list entry whose ID equals the value's stored text and returns the picture linked to
 * that entry, together with the entry's name.
 */
#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"

#include "framework/forms/ZXResource.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

QImage fKiroku2ValuePicture(const TZXHanyoKomoku* AGeneral, const TZVRiyosyaCareKiroku& AValue,
                            TZXResourceCtrl& AResources, QString& AName)
{
    if (AGeneral == nullptr || !AGeneral->IsListComponent() || AValue.ValueText()->Text().isEmpty())
        return QImage();
    const TZXList& entries = *AGeneral->HanyoKomokuListNaiyoList();
    for (int i = 0; i < entries.Count(); ++i) {
        const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(entries.Items(i));
        // IDs are compared as text, so a stored "3" matches the entry whose number is written as
        // 3.
        if (entry == nullptr || entry->HanyoKomokuListID()->GetNumberText() != AValue.ValueText()->Text())
            continue;
        // The first matching entry decides: if it has no picture, the search ends here and later
        // entries are not tried.
        if (!entry->ResourceUmu()->Value() || entry->ResourceID()->IsNull())
            return QImage();
        TZXResource* resource = AResources.GetResource(entry->ResourceID()->Number());
        if (resource == nullptr)
            return QImage();
        AName = entry->HanyoKomokuListName()->Text();
        return resource->Picture()->Image();
    }
    return QImage();
}
