#pragma once

// "担当ヘルパーの一括割り当て": the helper to give every checked visit (or none, to take the
// helpers away), whether it replaces the helpers in charge or is added to them, the sides it
// applies to and its charge kind. The dialog fills the settings it is shown for; the
// adjustment screen applies them.

#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <memory>

class QLabel;
class TZPHelperAssignInfo;
class TZPHelperListM;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;
class TZXCheckBoxEdit;
class TZXCodeMasterA;
class TZXComboBoxEdit;
class TZXRadioGroupEditA;

class TfrmHelperIkkatu : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmHelperIkkatu(QWidget* AParent = nullptr);
    ~TfrmHelperIkkatu() override;

    QLabel* lblUnyoGroupName = nullptr;
    TZXComboBoxEdit* cboHelperList = nullptr;
    TZXRadioGroupEditA* ragUpdateMode = nullptr;
    TZXCheckBoxEdit* chkYotei = nullptr;
    TZXCheckBoxEdit* chkJisseki = nullptr;
    TZXComboBoxEdit* cboTantoKbn = nullptr;

    // The text of the first entry, which assigns no helper.
    static QString UnassignedText() { return QStringLiteral("(未割り当て)"); }

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void cboHelperListZXChange();
    // The helper search for the helper to assign.
    void cboHelperListZXLabelClick();
    // The code maintenance, when installed; the codes are read again after it.
    void cboTantoKbnZXLabelClick();

private:
    TZPHelperAssignInfo* Info() const;

    std::unique_ptr<TZPUnyoGroupListView> FGroups;
    std::unique_ptr<TZPHelperListM> FHelpers;
    std::unique_ptr<TZXCodeMasterA> FHelperCodes;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
};
