#pragma once

// The states of care records: one installation-wide list ("GROUPWARE.RC状態") of
// states with an ID, a name and a rank that is their position in the list. The view
// loads and saves the whole list at once; the transfer conditions of the projects
// ("GROUPWARE.RCM転送基本条件") name the states whose records they forward.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <optional>
#include <utility>
#include <vector>

class TZXReadTogether;

class TZXState : public TZXBasic {
    ZX_CLASS(TZXState)
public:
    // The ID is numbered on saving as the largest ID in the list plus 1.
    explicit TZXState(TObject* AOwner = nullptr);

    // False, after the warning "システムで使用中のため削除できません", when a care
    // record is in this state (or the records cannot be read).
    bool DeleteCheck() override;

    TZXAutoNumber* StateID() const { return F_StateID; }
    TZXText* StateName() const { return F_StateName; }
    // Set by the editing screen on a state whose change the projects that use it must
    // learn of; not stored.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }

private:
    TZXAutoNumber* F_StateID;
    TZXText* F_StateName;
    TZXBoolean* FUpdateFlg;
};

class TZXStateView : public TZXBasic {
    ZX_CLASS(TZXStateView)
public:
    // (operation group, project)
    using TProjectKey = std::pair<int, int>;

    explicit TZXStateView(TObject* AOwner = nullptr);
    ~TZXStateView() override;

    // The states in rank order; false when the select fails.
    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the states read when
    // the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites the whole list with ranks 1, 2, 3 ... in list order, numbering new
    // states. For a state whose UpdateFlg is set, every project whose transfer
    // conditions use it and that the host's operation-group controller holds gets its
    // transfer-condition change time stamped with the server's time (a failed read of
    // the conditions or of that time fails the save). The caller holds the transaction;
    // false at the first failure.
    bool SaveToDB() override;
    // A real delete empties the states and every role range. The delete that opens a
    // save keeps the role ranges of the states still in the list.
    bool DeleteDB() override;

    TZXList* StateList() const { return F_StateList; }
    TZXState* State(int Index) const;

    // The projects whose basic transfer conditions use the state (whole entries of
    // their comma list), in the conditions' order, each once. None when the
    // conditions cannot be read.
    std::optional<std::vector<TProjectKey>> GetTensoJyokenProjects(int AStateID) const;

private:
    bool AnnounceToProjects(int AStateID);

    TZXList* F_StateList;
};
