#pragma once

// "業務管理": the due-task list of a business unit. One row per recipient, one column per
// task with the due date of the recipient's latest record, marked when it is near or
// when the recipient has no record; the jump to the program that records the business,
// after which only that recipient's row is read again.

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <memory>

class QPushButton;
class QWidget;
class TTessivaneAppEx;
class TZBSvcKikanMListView;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXOwnCodeList;
class TZXMultiGrid;
class TZXRunSelectCtrl;
class TZXSelMonth;
class TZXTask;
class TZXTaskRiyosya;
class TZXText;
class TZXTextEdit;
class Ttaskcontrol;

class TfrmTaskCtrl : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmTaskCtrl(QWidget* AParent = nullptr);
    ~TfrmTaskCtrl() override;

    TZXSelMonth* cboSelMonth = nullptr;
    TZXComboBoxEditA* cboUnyoProject = nullptr;
    QWidget* pnlRiyoKbn = nullptr;
    TZXComboBoxEdit* cboRiyoKbn = nullptr;
    QWidget* pnlUnyoKbn = nullptr;
    TZXComboBoxEditA* cboUnyoKbn = nullptr;
    TZXTextEdit* edtRiyosyaKana = nullptr;
    QWidget* pnlHokatu = nullptr;
    TZXComboBoxEditA* cboItakuUmu = nullptr;
    TZXComboBoxEditA* cboItakusaki = nullptr;
    TZXMultiGrid* sdgTaskRiyosyaList = nullptr;
    QPushButton* btnGotoCareplan = nullptr;
    TZXRunSelectCtrl* rscFormMenu = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadDBBefore();
    void ZXFormSetSetFormMenu(QObject* AMenu);
    // The settings module stored new definitions: they apply and the list reloads.
    void ZXFormSetProgramEnvChange(const QString& AXMLData);
    void cboUnyoProjectZXChange();
    // The kana, the floor or the entrustment choice changed: the grid is drawn again.
    void edtRiyosyaKanaZXChange();
    // "1" reloads the list, "2" runs the user's settings of the business.
    void rscFormMenuZXRun(const QString& ACode);
    void btnGotoCareplanClick();

    // The task shown in the grid column; none for the fixed columns.
    TZXTask* TaskOfColumn(int ACol) const;

private:
    Ttaskcontrol* List() const;
    TTessivaneAppEx* Menu() const;
    bool RowVisible(const TZXTaskRiyosya& ARow) const;
    void DrawTaskCell(QPainter& ACanvas, int ACol, const QRect& ARect, TObject* AObject, bool ASelected) const;
    // The jump for the selected cell; afterwards the recipient's row is read again.
    void Jump();

    std::unique_ptr<TZBSvcKikanMListView> FItakusaki;
    std::unique_ptr<TZXOwnCodeList> FRiyoKbnCodes;
    // The chosen unit's code, "group,unit".
    std::unique_ptr<TZXText> FUnitCode;
};
