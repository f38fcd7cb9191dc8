#pragma once

// The calculation masters a claim screen names and prices with: the host's while it holds
// them, else a copy the screen reads over its own connection when it opens.

#include <memory>

class TFuncParam;
class TMasterInfo;

namespace db {
class Database;
}

namespace claims {

class TClaimScreenMasters {
public:
    TClaimScreenMasters();
    ~TClaimScreenMasters();
    TClaimScreenMasters(const TClaimScreenMasters&) = delete;
    TClaimScreenMasters& operator=(const TClaimScreenMasters&) = delete;

    // Reads the copy over the connection when the host holds no masters; false when that
    // read fails (the failure is shown by the read).
    bool Prepare(const TFuncParam& context, db::Database& database);

    // The host's masters when the context holds them, else the copy Prepare read; only
    // after Prepare when the host holds none.
    TMasterInfo& Get(const TFuncParam* context) const;

private:
    std::unique_ptr<TMasterInfo> m_own;
};

} // namespace claims
