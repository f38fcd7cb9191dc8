#pragma once

// What the claim data checks of a run leave in the tables, kept until the run writes them
// together. A check made alone deletes the claim's error log, logs what it finds and stores
// the header's error flag: three or more statements per claim. A run that checks thousands of
// claims in one transaction hands its checks one TCheckOutcomes instead; each check then notes
// its claim, its findings and its flag here, and the run writes the outcomes of many claims
// together (Write: the logs in a few statements; each flag in its header row while the run
// still holds the row back, else by the claim's key) before anything reads the logs or flags
// of those claims again.
//
// The tables afterwards hold what the checks made one at a time would have stored: every log
// row of a noted claim is deleted (also rows logged before its check by other steps of the
// claim), its findings inserted, and its flag set (2 with findings, else 1). A claim checked
// again before the write keeps the outcome of its last check, as the tables would.

#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace db {
class Query;
}

// The keys of a checked claim as its log rows and header carry them: the insured number and
// the municipality are those of the insurance selection of the check.
struct TCheckedClaim {
    int SkNengetsu = 0;
    int TeikyoYM = 0;
    int JigyosyoCD = 0;
    QString RiyosyaKey;  // the recipient ID in its 15-character key form
    int YosikiCD = 0;
    QString HiHokensyaNo;
    int SichosonCD = 0;
    bool ShortStay = false;  // the short-stay twin tables

    auto tied() const
    {
        return std::tie(ShortStay, SkNengetsu, TeikyoYM, JigyosyoCD, RiyosyaKey, YosikiCD, HiHokensyaNo, SichosonCD);
    }
    bool operator<(const TCheckedClaim& other) const { return tied() < other.tied(); }
};

// One finding of a check: the row of RECEIPT.利用者エラーログ without the claim's keys.
struct TCheckFinding {
    int ErrorCode = 0;
    int Branch = 0;
    QString ItemText;
};

class TCheckOutcomes {
public:
    // The outcome of a check of the claim; replaces an earlier outcome of the same claim.
    void Keep(const TCheckedClaim& claim, std::vector<TCheckFinding> findings);
    // How many claims have an outcome not written yet.
    int size() const { return static_cast<int>(m_pending.size()); }
    bool isEmpty() const { return m_pending.empty(); }

    // Writes the outcomes kept on the query: the claims' log rows deleted, their findings
    // inserted, their flags stored; then forgets them. Throws the engine's error when a
    // statement fails (the outcomes are kept then, for the caller's rollback).
    void Write(db::Query& query);

private:
    std::map<TCheckedClaim, std::vector<TCheckFinding>> m_pending;
};
