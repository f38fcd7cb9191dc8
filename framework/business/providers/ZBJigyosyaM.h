#pragma once

// A business operator: the corporation that runs offices. Besides its corporate data it
// decides at which level the consignor code and bank account of the automatic transfer
// are held: the operator itself ("1"), each office ("2") or each service organisation
// ("3"). When that level or the direct-debit setting changes, saving the operator
// clears the account data left behind at the levels no longer used, across all its
// offices and their organisations.

#include "framework/business/providers/ProviderRows.h"

class TZBJigyosyaM : public TZXCorporation {
    ZX_CLASS(TZBJigyosyaM)
public:
    explicit TZBJigyosyaM(TObject* AOwner = nullptr);

    // No row leaves the members cleared and succeeds.
    bool LoadFromDB() override;
    // Replaces the operator row, then clears the account levels no longer used.
    bool SaveToDB() override;
    // The operator row only; its offices are not touched.
    bool DeleteDB() override;
    // Refused (with the warning) while offices name the operator.
    bool DeleteCheck() override;

    // The highest operator code plus 1, 1 for none; -1 when it cannot be read.
    int NewJigyosyaCD() const;
    // With L/S the level as loaded and now, LH/H the direct-debit flag as loaded and
    // now: nothing for an operator never loaded; otherwise, when the level moved with
    // direct debit on or direct debit was switched off, the account columns are emptied
    // at the level in force when loaded, and at every level when direct debit was
    // switched off.
    bool ClearAccountLevels();

    TZXAutoNumber* const JigyosyaCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const JigyosyaKbn = MemberInsert(std::make_unique<TZXText>());
    TZBOldJigyoInfo* const OldJigyoInfo = MemberInsert(std::make_unique<TZBOldJigyoInfo>());
};

namespace providers {

// Reads the level and direct-debit columns of the current row as decimal texts (empty
// for NULL).
void readAccountLevels(const db::Query& query, TZBOldJigyoInfo& account);

} // namespace providers
