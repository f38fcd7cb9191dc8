#pragma once

// "請求データ追加方法の選択": how statements are added to the claim month shown in the claim
// target list: new statements from the recorded actuals, earlier statements that came back
// claimed again, or statements of an earlier claim month copied in. The chosen dialog adds
// to the list's two lists of added statements.

#include "platform/ui/Form.h"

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

class TfrmAddSel : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmAddSel(QWidget* parent = nullptr);
    ~TfrmAddSel() override;

    // The target list's form, claim month, office and master.
    void SetParam(int yosikiCD, int seikyuYM, int jigyosyoCD, TMasterInfo& master);
    void SetRuns(claimtargets::TClaimTargetRuns& runs, db::Database& database);
    // The target list's two lists of added statements (recipient IDs and service months).
    void SetAddedLists(QStringList& ids, QStringList& months);
    // The target list's copy dialog, opened by the third choice.
    void SetCopyDialog(Tfrm_RKD00490& copy) { m_copy = &copy; }
    // Extracts the target list again after each run of additions.
    void SetRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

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
    int m_yosikiCD = 0;
    int m_seikyuYM = 0;
    int m_jigyosyoCD = 0;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    db::Database* m_database = nullptr;
    QStringList* m_addedIDs = nullptr;
    QStringList* m_addedMonths = nullptr;
    Tfrm_RKD00490* m_copy = nullptr;
    std::function<void()> m_refresh;
};
