/*
 * Supplies the record side of the care-record lists: records sorted by time, the item master for
 * the aggregation, one view per resident, and the unit names of items. The sorted pointers and the
 * resident views refer to records of the loaded view, so that view has to outlive their use.
 */
#include "modules/care/reports/CareListRecords.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXHanyoKomoku.h"

#include <algorithm>
#include <cmath>

namespace carereport {

namespace {

const QString kUnitKind = QStringLiteral("単位");

} // namespace

std::vector<const TZBCareKiroku*> recordsInTimeOrder(const TZBCareKirokuView& AView)
{
    std::vector<const TZBCareKiroku*> records;
    for (int index = 0; index < AView.CareKirokuList()->Count(); ++index)
        if (const TZBCareKiroku* record = AView.CareKiroku(index); !record->IsValueNull())
            records.push_back(record);
    // The date is cut to whole days so that the time field alone orders records within a day. A
    // record without a time gets -1 and comes before one at time 0.
    const auto moment = [](const TZBCareKiroku* ARecord) {
        return std::make_pair(std::floor(ARecord->KirokuDate()->Date()),
                              ARecord->KirokuTime()->IsNull() ? -1 : ARecord->KirokuTime()->Value());
    };
    // Records with equal date and time keep the order in which they were loaded.
    std::stable_sort(records.begin(), records.end(),
                     [&](const TZBCareKiroku* a, const TZBCareKiroku* b) { return moment(a) < moment(b); });
    return records;
}

bool loadItemMaster(carerecords::TZBCareKirokuSyukeiView& ASyukei, const TZXOpenKey& AKey)
{
    TZBCareKirokuM& master = *ASyukei.CareKirokuM();
    // Only read for the aggregations.
    master.SetReadOnlyCopy();
    // The key selects what is read, so it is assigned before the load. The master stays in
    // ASyukei, where the lists look up their items.
    master.ZXOpenKey()->Assign(&AKey);
    ASyukei.CIsNotLoadCareKirokuM()->SetValue(true);
    return master.LoadFromDB();
}

ResidentViews::ResidentViews(const TZBCareKirokuView& ALoaded)
{
    for (int index = 0; index < ALoaded.CareKirokuList()->Count(); ++index) {
        TZBCareKiroku* record = ALoaded.CareKiroku(index);
        // The reference is to the map's own slot, which is empty at a resident's first record and
        // filled below. Records with null values are kept here, unlike in recordsInTimeOrder.
        std::unique_ptr<TZBCareKirokuView>& view = FViews[record->Riyosya()->RiyosyaID()];
        if (!view) {
            view = std::make_unique<TZBCareKirokuView>();
            view->CUnyoID()->Assign(ALoaded.CUnyoID());
            view->CUnyoProjectID()->Assign(ALoaded.CUnyoProjectID());
            view->CareKirokuList()->SetItemLinked(false);
        }
        view->CareKirokuList()->AddRef(record);
    }
}

ResidentViews::~ResidentViews() = default;

// Null means the resident has no loaded record. The view stays owned by this object.
TZBCareKirokuView* ResidentViews::Of(const QString& ARiyosyaID) const
{
    const auto found = FViews.find(ARiyosyaID);
    return found == FViews.end() ? nullptr : found->second.get();
}

ItemUnits::ItemUnits() : FNames(std::make_unique<TZBKakusyuMeisyoM>())
{
    // Only read: the names are kept on their own screen.
    FNames->SetReadOnlyCopy();
}

ItemUnits::~ItemUnits() = default;

bool ItemUnits::Load()
{
    FNames->_CKubun->SetText(kUnitKind);
    return FNames->LoadFromDB();
}

bool ItemUnits::AddLoadTo(TZXReadTogether& AReads)
{
    FNames->_CKubun->SetText(kUnitKind);
    return FNames->AddLoadTo(AReads);
}

QString ItemUnits::Of(const TZBCKKomoku& AItem) const
{
    // Both codes must be 2 for the unit to be suppressed; 2 and 1 still give the name. NameOf
    // skips this test and gives the unit regardless.
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    if (general == nullptr || (general->KirokusuKbn()->Number() == 2 && general->ConnectTextKbn()->Number() == 2))
        return QString();
    return NameOf(AItem);
}

QString ItemUnits::NameOf(const TZBCKKomoku& AItem) const
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    if (general == nullptr)
        return QString();
    // A unit code that is not among the names gives an empty text, the same as no unit; Load or
    // AddLoadTo has to come first.
    const TZBKakusyuMeisyo* unit = FNames->FindByCode(kUnitKind, general->TaniCD()->Text(), QString());
    return unit == nullptr ? QString() : unit->Name()->Text();
}

} // namespace carereport
