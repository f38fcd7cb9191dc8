#pragma once

// "回覧設定": the electronic circulation of one event record. The target is the
// record's circulation (TZXWorkFlow) with the event's open key; the show parameter's
// first ParamStrings entry, when given, is the date ("yyyy/mm/dd") by which the
// circulation pattern of a new circulation is chosen.
//
// The dialog switches circulation on or off and edits the application date, the
// approvers, the approval order and a remark. Approvers come from the circulation
// pattern of the event's task (a new circulation), from a stamp pattern, from the
// staff list of another module file, or one by one through "承認者設定". Only the
// applicant (or anybody while the circulation has no applicant) may change it;
// everybody else sees it read-only. Approvers who have started or finished approving
// are protected by questions. Nothing is loaded or saved here: the flag, the order and
// the approvers change the circulation at once, the date and the remark at "設定",
// and the caller saves the circulation with its event record.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class TZBKakusyuMeisyoM;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXDateEdit;
class TZXKeninPattern;
class TZXKeninPatternView;
class TZXMemoEdit;
class TZXMultiGrid;
class TZXNumber;
class TZXOpenKey;
class TZXRadioGroupEditA;
class TZXWorkFlow;
class TZXWorkFlowApprovalState;

class TfrmWorkFlowForm : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmWorkFlowForm(QWidget* AParent = nullptr);
    ~TfrmWorkFlowForm() override;

    TZXCheckBoxEdit* chkExecWorkFlow = nullptr;
    QFrame* pnlSinseiInfo = nullptr;
    TZXDateEdit* dtpTourokuDate = nullptr;
    QLabel* ZXLabel6 = nullptr;
    QLabel* lblTourokuksya = nullptr;
    TZXComboBoxEdit* cboKeninPatternList = nullptr;
    QPushButton* btnFromSyokuinAdd = nullptr;
    TZXMultiGrid* sdgSyoninsyaList = nullptr;
    TZXRadioGroupEditA* rdoSyoninJyunjyoKbn = nullptr;
    QLabel* lblMsg = nullptr;
    TZXMemoEdit* edtBiko = nullptr;
    // The base form's save ("設定") and close ("閉じる") buttons.
    QPushButton* btnSave2 = nullptr;
    QPushButton* btnClose2 = nullptr;

    // The module files of the stamp-pattern maintenance and of the staff list, below
    // the host's program folder.
    static const QString kKeninPatternModule;
    static const QString kSyokuinListModule;

    TZXWorkFlow* WorkFlow() const;
    // Whether the signed-in user may change the circulation.
    bool Editable() const { return FEditable; }
    TZXKeninPatternView* KeninPatternView() const { return FKeninPatternView.get(); }
    // The affiliation group and affiliation the staff list hands back, kept for its
    // next call.
    const QString& SyozokuGroup() const { return FSyozokuGroup; }
    const QString& Syozoku() const { return FSyozoku; }

    void btnFromSyokuinAddClick();
    // A click on the stamp-pattern combo's caption: the stamp-pattern maintenance.
    void cboKeninPatternListLabelClick();

private:
    void Initialize(const TZXOpenKey* AKey);
    void BindControls();
    void SetEditable(bool AEditable);
    // The circulation flag changed; AUserClicked when the person clicked it.
    void ExecWorkFlowChange(bool AUserClicked);
    // A new circulation takes the approvers of the circulation pattern that applies.
    void PrefillFromPattern();
    void KeninPatternChange();
    // Appends a state not yet approved.
    TZXWorkFlowApprovalState* AddState(const TZXNumber& AUserID, const QString& AUserName, const QString& APostName);
    bool AnyApprovalStarted() const;
    void LoadAfterStatesChanged(TZXWorkFlowApprovalState* ASelect);
    QString KeninPatternCode(const TZXKeninPattern* APattern) const;

    std::unique_ptr<TZXKeninPatternView> FKeninPatternView;
    std::unique_ptr<TZBKakusyuMeisyoM> FKakusyuMeisyo;
    bool FEditable = false;
    QString FSyozokuGroup;
    QString FSyozoku;
    // The stamp pattern last chosen, put back when the person keeps the approvers.
    QString FKeninPatternCode;
};
