#pragma once

// "再請求・月遅れ": statements of earlier claim months whose latest claim came back from the
// insurer (returned, or corrected for the slips), was deferred or was withdrawn, claimed
// again in the claim month for their own service month: a re-claim (3), a late claim of a
// deferred statement (2), or a corrected slip claimed again (4). Each copy runs in a
// transaction of its own; a confirmed statement of the claim month is never replaced.

#include "modules/claims/targets/ClaimAdditions.h"

#include "platform/ui/Form.h"

#include <QStringList>

#include <functional>
#include <vector>

class TMasterInfo;
class TZXButton;
class TZXComboBox;
class TZXEdit;
class TZXRadioGroup;
class TZXTreeView;

namespace claimtargets {
class TClaimTargetRuns;
}

namespace db {
class Database;
}

class Tfrm_RKD00430 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_RKD00430(QWidget* parent = nullptr);
    ~Tfrm_RKD00430() override;

    void SetParam(int yosikiCD, int seikyuYM, int jigyosyoCD, TMasterInfo& master);
    void SetRuns(claimtargets::TClaimTargetRuns& runs, db::Database& database);
    // The target list's two lists of added statements, emptied when the dialog shows.
    void SetAddedLists(QStringList& ids, QStringList& months);
    void SetRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    const std::vector<claimtargets::TReturnedStatement>& Rows() const { return m_rows; }

    TZXRadioGroup* JRGroup = nullptr;
    TZXEdit* edtHuri = nullptr;
    TZXComboBox* cboKigKbn = nullptr;
    TZXButton* bibChust = nullptr;
    TZXTreeView* Itiran = nullptr;
    TZXButton* bibAllSelect = nullptr;
    TZXButton* bibAllCancel = nullptr;
    TZXButton* bibSyosai = nullptr;
    TZXButton* bibEnd = nullptr;

    void bibChustClick();
    void JRGroupClick();
    void bibSyosaiClick();
    void bibAllSelectClick();
    void bibAllCancelClick();
    void bibEndClick();

protected:
    void doShow() override;

private:
    bool m_showing = false;
    int m_group = 0;
    int m_yosikiCD = 0;
    int m_seikyuYM = 0;
    int m_jigyosyoCD = 0;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    db::Database* m_database = nullptr;
    QStringList* m_addedIDs = nullptr;
    QStringList* m_addedMonths = nullptr;
    std::function<void()> m_refresh;
    std::vector<claimtargets::TReturnedStatement> m_rows;
};
