#pragma once

// "ヘルパー活動内容": one helper assignment of a visit, on its plan or its actual side: the
// helper of the group (an ended helper still offered while assigned), the wage switch, the
// working time and content used for wage calculation with the switches that make them follow
// the visit, waiting and travel time, and on the actual side the report. The show parameter
// carries the visit as its first object and the side ("1" plan, "2" actual) as its first text.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class QLabel;
class QPushButton;
class TCarecalcNaiyoKbnM;
class TZPGekkanTime;
class TZPHelperAssign;
class TZPHelperListView;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;
class TZXCheckBoxEdit;
class TZXCodeMasterA;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXMemoEdit;
class TZXRadioGroupEditA;
class TZXTimeEdit;
class TZXTimeRangeEdit;

namespace db {
class Query;
}
namespace homehelpadjust {
class HelperActivity;
}

class TfrmZXSubE : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSubE(QWidget* AParent = nullptr);
    ~TfrmZXSubE() override;

    // The query the helpers of the group are read on.
    void SetQuery(db::Query* AQuery) { FQuery = AQuery; }

    QLabel* lblUnyoGroupName = nullptr;
    // "←運用Gを変更する": after a question, the group becomes selectable in cobServiceKikan.
    QPushButton* lblUnyoGChange = nullptr;
    // The group ("運用G"), hidden at first: groups in operation on the visit's date.
    TZXComboBoxEdit* cobServiceKikan = nullptr;
    TZXComboBoxEdit* cboHelperList = nullptr;
    // The charge kind, of the group's codes of kind "担当区分"; required.
    TZXComboBoxEdit* cboTantoKbn = nullptr;
    TZXRadioGroupEditA* ragTinginKeisan = nullptr;
    QLabel* lblTeikyoTime = nullptr;
    TZXTimeRangeEdit* cboJitudoTimeRange = nullptr;
    TZXCheckBoxEdit* chkTeikyoLinkToJitudo = nullptr;
    QLabel* lblKaigoNaiyoKbn = nullptr;
    // The content kind used for wage calculation, of the organisation's kinds; required.
    TZXComboBoxEdit* cboKaigoNaiyoKbn = nullptr;
    TZXCheckBoxEdit* chkAutoLinkKaigoNaiyoKbn = nullptr;
    // Shown only when the visit's plan content kind has a living-support time.
    TZXTimeEdit* edtSeikatuTime = nullptr;
    TZXTimeEdit* cboTaikiTime = nullptr;
    TZXTimeEdit* cboIdoTime = nullptr;
    TZXCheckBoxEdit* chkHokokuUmu = nullptr;
    TZXMemoEdit* memHokoku = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetSaveClassAfter();

private:
    TZPHelperAssign* Assign() const;
    void LoadHelpers();
    // The group chosen: its helpers and its charge kinds offered.
    void GroupChanged();
    void lblUnyoGChangeClick();
    // "ヘルパー": the helper search for the assignment's group; its choice is taken.
    void cboHelperListZXLabelClick();
    // "担当区分": the code maintenance, then the group's charge kinds read again.
    void cboTantoKbnZXLabelClick();
    void ApplyReport();
    // The name of a content kind of the organisation; the code when it has none.
    QString KindName(const QString& ACode) const;
    // The standard living-support minutes of the visit's plan content kind; none without.
    bool PlanLivingSupport(int& AMinutes) const;

    db::Query* FQuery = nullptr;
    std::unique_ptr<TZPHelperListView> FHelpers;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
    std::unique_ptr<TCarecalcNaiyoKbnM> FKinds;
    std::unique_ptr<TZPUnyoGroupListView> FGroups;
    std::unique_ptr<TZXCodeMasterA> FGroupCodes;
    std::unique_ptr<TZXCodeMasterA> FHelperCodes;
    const TZPGekkanTime* FVisit = nullptr;
    std::unique_ptr<homehelpadjust::HelperActivity> FActivity;
    bool FActual = false;
};
