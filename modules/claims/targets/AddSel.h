#pragma once

// "請求データ追加方法の選択": how statements are added to the claim month shown in the claim
// target list: new statements from the recorded actuals, earlier statements that came back
// claimed again, or statements of an earlier claim month copied in. The chosen dialog adds
// to the list's two lists of added statements.

#include "modules/claims/targets/ClaimTargetDialog.h"

#include <QStringList>

#include <functional>
#include <memory>

class TMasterInfo;
class TZXButton;
class TZXRadioButton;
class Tfrm_RKD00420;
class Tfrm_RKD00430;
class Tfrm_RKD00490;

namespace claimtargets {
class TClaimTargetRuns;
}

namespace db {
class Database;
}

class TfrmAddSel : public TClaimAddingDialog {
    Q_OBJECT
public:
    explicit TfrmAddSel(QWidget* parent = nullptr);
    ~TfrmAddSel() override;
    // The target list's copy dialog, opened by the third choice.
    void SetCopyDialog(Tfrm_RKD00490& copy) { m_copy = &copy; }

    TZXRadioButton* rag1 = nullptr;
    TZXRadioButton* rag2 = nullptr;
    TZXRadioButton* rag3 = nullptr;
    TZXButton* bibSettei = nullptr;
    TZXButton* bibModoru = nullptr;

    std::unique_ptr<Tfrm_RKD00420> frm_RKD00420;
    std::unique_ptr<Tfrm_RKD00430> frm_RKD00430;

    void bibSetteiClick();
    void bibModoruClick();

private:
    Tfrm_RKD00490* m_copy = nullptr;
};
