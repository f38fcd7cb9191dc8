#pragma once

// "請求データ複写": statements of an earlier claim month copied into the claim month as new
// statements (category 1) of the month before it, for recipients whose services repeat from
// month to month. A confirmed statement of the target month is never overwritten; an
// unconfirmed one only when the person agrees. Each copy runs in a transaction of its own.

#include "modules/claims/targets/ClaimTargetDialog.h"
#include "modules/claims/targets/ClaimTargetQuery.h"

#include <QStringList>

#include <vector>

class TMasterInfo;
class TZXButton;
class TZXComboBox;
class TZXEdit;
class TZXTreeView;

namespace claimtargets {
class TClaimTargetRuns;

// The claim months statements may be copied from (yyyymm, oldest first) for the claim month
// and form: from the start month the fee revisions allow up to the month before the claim
// month.
std::vector<int> copySourceMonths(int claimMonth, int yosikiCD);
} // namespace claimtargets

namespace db {
class Database;
}

class Tfrm_RKD00490 : public TClaimTargetDialog {
    Q_OBJECT
public:
    explicit Tfrm_RKD00490(QWidget* parent = nullptr);
    ~Tfrm_RKD00490() override;
    // The statements copied by the last showing: recipient IDs and, parallel, the new
    // service month as yyyymm.
    const QStringList& AddedIDs() const { return m_addedIDs; }
    const QStringList& AddedMonths() const { return m_addedMonths; }
    const std::vector<claimtargets::TClaimTargetRow>& Rows() const { return m_rows; }
    const std::vector<int>& SourceMonths() const { return m_months; }

    TZXComboBox* cboSelYM = nullptr;
    TZXEdit* edtHuri = nullptr;
    TZXComboBox* cboKigKbn = nullptr;
    TZXComboBox* cboErr = nullptr;
    TZXComboBox* cboSkJky = nullptr;
    TZXEdit* edtHknBng = nullptr;
    TZXEdit* edtHknsBng = nullptr;
    TZXComboBox* cboKakutei = nullptr;
    TZXButton* bibChust = nullptr;
    TZXTreeView* Itiran = nullptr;
    TZXButton* bibAllSelect = nullptr;
    TZXButton* bibAllCancel = nullptr;
    TZXButton* bibCopy = nullptr;
    TZXButton* bibEnd = nullptr;

    void bibChustClick();
    void bibCopyClick();
    void bibAllSelectClick();
    void bibAllCancelClick();
    void bibEndClick();

protected:
    void doShow() override;

private:
    bool m_showing = false;
    std::vector<int> m_months;
    std::vector<claimtargets::TClaimTargetRow> m_rows;
    QStringList m_addedIDs;
    QStringList m_addedMonths;
};
