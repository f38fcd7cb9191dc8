#pragma once

// The parameters of a batch run on the desk's ticked recipients, bound to the list's
// parameter record: "一括作成" / "一括削除" (which documents, and for created plans the
// layout, how the kind and which histories are copied, and whether the reports come
// along) and "一括変更" (what to change: dates, authors, the certification, kinds,
// consent, problem dates, layouts, the report flag and the visit days imported again,
// over a period of at most two months). "実行" accepts them.

#include "framework/forms/reports/ZXSub.h"

class QLabel;
class QWidget;
class TZLKangoMonitorListView;
class TZLParamSet;
class TZXCheckBoxEdit;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXDateRangeEdit;
class TZXRadioGroupEditA;
class TZXSyokuinSel;

class TfrmIkkatuAddDel : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmIkkatuAddDel(QWidget* AParent = nullptr);
    ~TfrmIkkatuAddDel() override;

    TZXComboBoxEditA* cboTorikomiSyurui = nullptr;
    TZXComboBoxEditA* cboYosikiKbn = nullptr;
    TZXComboBoxEditA* cboSyosikiKbn = nullptr;
    TZXComboBoxEditA* cboCopyKbn = nullptr;
    TZXCheckBoxEdit* chkIsCopyHokokusyo = nullptr;
    QLabel* lblKeikaku1 = nullptr;
    QLabel* lblKeikaku2 = nullptr;

    void ZXFormSetInitialize();
    // The copy options show only when plans are created.
    void cboTorikomiSyuruiZXChange();
    void chkIsCopyHokokusyoZXChange();

private:
    TZLParamSet* Params() const;
};

class TfrmIkkatuUpd : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmIkkatuUpd(QWidget* AParent = nullptr);
    ~TfrmIkkatuUpd() override;

    TZXComboBoxEditA* cboTorikomiSyurui = nullptr;
    TZXCheckBoxEdit* chkSakuseiDate1 = nullptr;
    TZXDateEdit* dtpSakuseiDate1 = nullptr;
    TZXCheckBoxEdit* chkSakuseisya1 = nullptr;
    TZXSyokuinSel* btnSakuseisya1 = nullptr;
    TZXCheckBoxEdit* chkNinteiTorikomi = nullptr;
    QWidget* pnlKeikakusho = nullptr;
    TZXCheckBoxEdit* chkSyosikiKbn = nullptr;
    TZXComboBoxEditA* cboSyosikiKbn = nullptr;
    TZXCheckBoxEdit* chkDoui = nullptr;
    TZXRadioGroupEditA* ragDouiUmu = nullptr;
    TZXDateEdit* dtpDouiDate = nullptr;
    TZXCheckBoxEdit* chkMondaiDate = nullptr;
    TZXDateEdit* dtpMondaiDate = nullptr;
    TZXCheckBoxEdit* chkYosikiKbn = nullptr;
    TZXComboBoxEditA* cboYosikiKbn = nullptr;
    QWidget* pnlHokokusho = nullptr;
    TZXCheckBoxEdit* chkHokokusyoUmu = nullptr;
    TZXRadioGroupEditA* ragHokokusyoUmu = nullptr;
    TZXCheckBoxEdit* chkGekkanTorikomi = nullptr;
    TZXComboBoxEditA* cboJissekiGetKbn = nullptr;
    TZXDateRangeEdit* dtpJissekiDateRange = nullptr;

    void ZXFormSetInitialize();
    // The panels of the chosen kind and the edits of the ticked boxes show.
    void cboTorikomiSyuruiZXChange();
    void chkSakuseiDate1ZXChange(TZXCheckBoxEdit* ASender);
    void dtpSakuseiDate1ZXChange();
    // The two-month rule of the import period.
    void ZXFormSetCheck(bool& AError);

private:
    TZLKangoMonitorListView* ListView() const;
    TZLParamSet* Params() const;
    void SetVisibility();
    void SetJissekiRange();
};
