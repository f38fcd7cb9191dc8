#pragma once

// "承認者設定": one approver of a circulation, opened by the record buttons of the
// circulation settings. It works on values of its own, taken from the show
// parameter's ParamStrings (approver user ID, name, post name, approval state) and
// handed back on OK in ParamStrings2 (user ID, name, post name). "選択" picks the
// approver among the host's users (ユーザー追加) and, while the post is empty,
// takes the post name of the user's staff category; "ｸﾘｱ" leaves no approver. An
// approver who has started or finished approving can only change the post name. The
// post name holds at most 100 bytes.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class QLabel;
class QPushButton;
class TZXNumber;
class TZXText;
class TZXTextEdit;
class TZXUser;

class TfrmApprovalEntry : public TfrmZXSub {
    Q_OBJECT
public:
    static constexpr int kPostNameBytes = 100;

    explicit TfrmApprovalEntry(QWidget* AParent = nullptr);
    ~TfrmApprovalEntry() override;

    QLabel* ZXLabel1 = nullptr;
    QLabel* lblSyonisyaName = nullptr;
    QPushButton* btnSyoninsyaSel = nullptr;
    QPushButton* btnClearSyoninsya = nullptr;
    TZXTextEdit* txtYakusyoku = nullptr;

    void btnSyoninsyaSelClick();
    void btnClearSyoninsyaClick();

    TZXNumber* SyoninsyaID() const { return FSyoninsyaID.get(); }
    TZXText* SyoninsyaName() const { return FSyoninsyaName.get(); }
    TZXText* Yakusyoku() const { return FYakusyoku.get(); }

private:
    void Initialize();
    void ShowSyoninsyaName();
    // The approver becomes the user, with the staff category's post while none is set.
    void TakeUser(const TZXUser& AUser);

    std::unique_ptr<TZXNumber> FSyoninsyaID;
    std::unique_ptr<TZXText> FSyoninsyaName;
    std::unique_ptr<TZXText> FYakusyoku;
};
