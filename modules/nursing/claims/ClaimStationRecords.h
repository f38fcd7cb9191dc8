#pragma once

#include <map>
#include <optional>
#include <memory>

class TZBSvcKikanM;

// The station's records that every claim of a month's build reads alike: which
// visit-nursing organisation serves an office, and that organisation's master. Given to
// the claims of a run (TZLRyoyohiSeikyuKanri::SetStationRecords), each is read once, by
// the first claim that needs it; a run builds claims and never changes them. A claim
// without it reads them itself.
class TClaimStationRecords {
public:
    TClaimStationRecords();
    ~TClaimStationRecords();
    TClaimStationRecords(const TClaimStationRecords&) = delete;
    TClaimStationRecords& operator=(const TClaimStationRecords&) = delete;

    enum class TLookup { Found, None, Failed };
    // The first visit-nursing organisation of the office (a null office: none given);
    // None when the office has none, Failed when the read failed.
    static TLookup ReadOrganisation(const std::optional<int>& AOffice, int& ACode);
    TLookup Organisation(const std::optional<int>& AOffice, int& ACode);
    // The organisation's master as read (no row: its members cleared); null when the
    // read failed.
    const TZBSvcKikanM* Station(int ACode);

private:
    std::map<std::optional<int>, std::pair<TLookup, int>> FOrganisations;
    std::map<int, std::unique_ptr<TZBSvcKikanM>> FStations;
};
