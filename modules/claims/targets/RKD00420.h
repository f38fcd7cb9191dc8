#pragma once

// "請求対象者新規追加": new statements added to the claim month for recipients with a valid
// care-need certification, in the month before the claim month or, as a late claim (or a
// re-claim), in an earlier service month; one statement per certificate of the month, made
// from the recorded actuals, each in a transaction of its own. A confirmed statement is never
// replaced; an unconfirmed one only when the person agrees.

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

class Tfrm_RKD00420 : public TClaimAddingDialog {
    Q_OBJECT
public:
    explicit Tfrm_RKD00420(QWidget* parent = nullptr);
    ~Tfrm_RKD00420() override;

    const std::vector<int>& ServiceMonths() const { return m_months; }
    const std::vector<claimtargets::TCertifiedRecipient>& Recipients() const { return m_recipients; }

    TZXComboBox* cboSelYM = nullptr;
    TZXRadioGroup* RadioGroup1 = nullptr;
    TZXEdit* edtHuri = nullptr;
    TZXButton* bibChust = nullptr;
    TZXTreeView* Itiran = nullptr;
    TZXButton* bibSyosai = nullptr;
    TZXButton* bibEnd = nullptr;

    void cboSelYMChange();
    void bibChustClick();
    void bibSyosaiClick();
    void bibEndClick();

protected:
    void doShow() override;

private:
    int serviceMonth() const;
    // Adds the statements of one recipient's certificates; false ends the whole run.
    bool addRecipient(const claimtargets::TCertifiedRecipient& recipient, int month, int seikyuKbn, bool& failed,
                      bool& declined);

    bool m_showing = false;
    std::vector<int> m_months;
    std::vector<claimtargets::TCertifiedRecipient> m_recipients;
};
