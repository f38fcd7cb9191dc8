#include "modules/nursing/claims/ClaimStationRecords.h"

#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"

namespace {

// The social resource of a visit-nursing organisation.
constexpr int kHoumonKangoSigenCD = 4910;

} // namespace

TClaimStationRecords::TClaimStationRecords() = default;
TClaimStationRecords::~TClaimStationRecords() = default;

TClaimStationRecords::TLookup TClaimStationRecords::ReadOrganisation(const std::optional<int>& AOffice, int& ACode)
{
    TZBSvcKikanMListView organisations;
    if (AOffice)
        organisations.CJigyosyoCD->SetNumber(*AOffice);
    organisations.CSigenCD->SetNumber(kHoumonKangoSigenCD);
    if (!organisations.LoadFromDB())
        return TLookup::Failed;
    if (organisations.SvcKikanList->Count() == 0 || organisations.SvcKikan(0)->SvcKikanCD->IsNull())
        return TLookup::None;
    ACode = organisations.SvcKikan(0)->SvcKikanCD->Number();
    return TLookup::Found;
}

TClaimStationRecords::TLookup TClaimStationRecords::Organisation(const std::optional<int>& AOffice, int& ACode)
{
    auto found = FOrganisations.find(AOffice);
    if (found == FOrganisations.end()) {
        int code = 0;
        const TLookup lookup = ReadOrganisation(AOffice, code);
        if (lookup == TLookup::Failed)
            return lookup;  // read again by the next claim
        found = FOrganisations.emplace(AOffice, std::make_pair(lookup, code)).first;
    }
    ACode = found->second.second;
    return found->second.first;
}

const TZBSvcKikanM* TClaimStationRecords::Station(int ACode)
{
    auto found = FStations.find(ACode);
    if (found == FStations.end()) {
        auto station = std::make_unique<TZBSvcKikanM>();
        station->SvcKikanCD->SetNumber(ACode);
        if (!station->LoadFromDB())
            return nullptr;
        found = FStations.emplace(ACode, std::move(station)).first;
    }
    return found->second.get();
}
