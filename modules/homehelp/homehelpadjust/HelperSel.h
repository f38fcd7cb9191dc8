#pragma once

// "ヘルパーの検索": the helpers of an operation group that meet the chosen conditions (reading,
// helper ID, qualification, region, group, employment form, work form, means of travel, free at a time on the plan or the actual side, compatibility with
// a recipient), by reading or by helper ID. Shown for a helper object (its group and current
// helper); the show parameter may carry a visit as its first object (the search then offers
// only helpers in service in the visit's month and starts from the visit's time and recipient)
// and, as texts, the codes of helpers not to offer. "選択" gives the chosen helper to the
// target; without a chosen row the target keeps its helper.

#include "framework/forms/reports/ZXSub.h"

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class TZPHelper;
class TZPHelperListView;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXCustomEdit;
class TZXDateEdit;
class TZXRiyosyaSel;
class TZXBoolean;
class TZXMultiGrid;
class TZXRadioGroupEditA;
class TZXTextEdit;
class TZXTimeRangeEdit;

class TfrmHelperSel : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmHelperSel(QWidget* AParent = nullptr);
    ~TfrmHelperSel() override;

    QLabel* lblUnyoGroupName = nullptr;
    TZXTextEdit* edtKana = nullptr;
    TZXTextEdit* edtHelperID = nullptr;
    TZXComboBoxEdit* cboSikaku = nullptr;
    TZXComboBoxEdit* cboTiki = nullptr;
    TZXComboBoxEdit* cboGroup = nullptr;
    TZXComboBoxEdit* cboKoyoKeitai = nullptr;
    TZXComboBoxEdit* cboKinmuKeitai = nullptr;
    TZXComboBoxEdit* cboIdo = nullptr;
    // Not opened for a visit: the reference date and whether the helpers engaged on it
    // (unchecked) or those not engaged on it (checked) are shown.
    TZXDateEdit* dtpKijyubi = nullptr;
    TZXCheckBoxEdit* chkJyujiEnd = nullptr;
    TZXCheckBoxEdit* chkAkiJikanSiteiUmu = nullptr;
    TZXComboBoxEditA* cboYoJitu = nullptr;
    TZXTimeRangeEdit* edtAkiJikan = nullptr;
    // The recipient of the compatibility test; the compatibility code needs one.
    TZXRiyosyaSel* btnRiyosyaSel = nullptr;
    // The date of the free-time test (a visit's).
    TZXDateEdit* dtpAkiDate = nullptr;
    TZXComboBoxEdit* cobAisyou = nullptr;
    TZXComboBoxEditA* cobAisyouJoken = nullptr;
    TZXRadioGroupEditA* ragHyojiJyun = nullptr;
    TZXMultiGrid* sdgHelperList = nullptr;
    QPushButton* btnSelect = nullptr;
    // "◆ﾍﾙﾊﾟｰ相性": the compatibility maintenance, no part of this system.
    QPushButton* lblAisyo = nullptr;

    void ZXFormSetInitialize();
    // The conditions taken from the controls and the list read again.
    void Reload();
    void btnSelectClick();

    // The helper of the selected row; none without one.
    TZPHelper* SelectedHelper() const;
    const TZPHelperListView& View() const { return *FView; }

private:
    // The compatibility maintenance, when installed; the codes are read again after it.
    void lblAisyoClick();
    TZPHelper* Target() const;
    void ApplyFreeTime();
    // A recipient chosen or cleared: the compatibility condition follows.
    void RecipientChanged();
    // The condition edits, in the condition record's order.
    std::vector<TZXCustomEdit*> ConditionEdits() const;

    std::unique_ptr<TZPHelperListView> FView;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
    std::unique_ptr<TZPUnyoGroupListView> FGroups;
    std::unique_ptr<TZXBoolean> FJyujiEnd;
    bool FForVisit = false;
    // Whether the helper's row shows by the reference date and chkJyujiEnd.
    bool RowShown(const TZPHelper& AHelper) const;
};
