#pragma once

// "再請求・月遅れ": statements of earlier claim months whose latest claim came back from the
// insurer (returned, or corrected for the slips), was deferred or was withdrawn, claimed
// again in the claim month for their own service month: a re-claim (3), a late claim of a
// deferred statement (2), or a corrected slip claimed again (4). Each copy runs in a
// transaction of its own; a confirmed statement of the claim month is never replaced.

#include "modules/claims/targets/ClaimTargetDialog.h"
#include "modules/claims/targets/ClaimAdditions.h"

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

class Tfrm_RKD00430 : public TClaimAddingDialog {
    Q_OBJECT
public:
    explicit Tfrm_RKD00430(QWidget* parent = nullptr);
    ~Tfrm_RKD00430() override;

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
    std::vector<claimtargets::TReturnedStatement> m_rows;
};
