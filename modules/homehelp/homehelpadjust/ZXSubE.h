#pragma once

// "ヘルパー活動内容": one helper assignment of a visit, on its plan or its actual side: the
// helper of the group (an ended helper still offered while assigned), the wage switch, the
// working time and content used for wage calculation with the switches that make them follow
// the visit, waiting and travel time, and on the actual side the report. The show parameter
// carries the visit as its first object and the side ("1" plan, "2" actual) as its first text.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class QLabel;
class TZPGekkanTime;
class TZPHelperAssign;
class TZPHelperListView;
class TZXCheckBoxEdit;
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
    TZXComboBoxEditA* cboHelperList = nullptr;
    TZXRadioGroupEditA* ragTinginKeisan = nullptr;
    QLabel* lblTeikyoTime = nullptr;
    TZXTimeRangeEdit* cboJitudoTimeRange = nullptr;
    TZXCheckBoxEdit* chkTeikyoLinkToJitudo = nullptr;
    QLabel* lblKaigoNaiyoKbn = nullptr;
    TZXCheckBoxEdit* chkAutoLinkKaigoNaiyoKbn = nullptr;
    TZXTimeEdit* cboTaikiTime = nullptr;
    TZXTimeEdit* cboIdoTime = nullptr;
    TZXCheckBoxEdit* chkHokokuUmu = nullptr;
    TZXMemoEdit* memHokoku = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetSaveClassAfter();

private:
    TZPHelperAssign* Assign() const;
    void LoadHelpers();
    void ApplyReport();

    db::Query* FQuery = nullptr;
    std::unique_ptr<TZPHelperListView> FHelpers;
    std::unique_ptr<homehelpadjust::HelperActivity> FActivity;
    bool FActual = false;
};
