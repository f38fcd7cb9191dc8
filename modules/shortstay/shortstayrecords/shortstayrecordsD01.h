#pragma once

// The usage record screen of the municipal short-stay programmes: for an office, fiscal
// year, quarter and programme, the recipients of the quarter; the chosen recipient's days
// corrected on three month calendars, his registration and units kept; the quarter
// imported from the plans; the confirmation tables, the results report and the results
// list printed or shown.

#include "framework/forms/controls/ZXMain.h"

#include "modules/shortstay/common/ZORiyoJissekiMarking.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class TZBJigyosyoListView;
class TZOJissekiKakuninhyo;
class TZORiyoJisseki;
class TZXCalender;
class TZXComboBoxEditA;
class TZXCustomEdit;
class TZXDateEdit;
class TZXMultiGrid;
class TZXNumberEdit;
class TZXRadioGroupEditA;
class TZXRunSelectCtrl;
class TZXSpeedButton;
class TZXTextEdit;

class TfrmKomorebiRiyoJisseki : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmKomorebiRiyoJisseki(QWidget* AParent = nullptr);
    ~TfrmKomorebiRiyoJisseki() override;

    TZXComboBoxEditA* cboJigyosyo = nullptr;
    TZXComboBoxEditA* cboKikan = nullptr;
    TZXComboBoxEditA* cboSihankiKbn = nullptr;
    TZXRadioGroupEditA* rdoSyurui = nullptr;
    QPushButton* btnKihonSet = nullptr;
    TZXMultiGrid* grdRiyosyaList = nullptr;
    TZXTextEdit* edtHakkoku = nullptr;
    TZXTextEdit* edtTourokusyoNo = nullptr;
    TZXComboBoxEditA* cboHokenryo = nullptr;
    TZXDateEdit* dtTourokuDate = nullptr;
    TZXSpeedButton* btnMaru = nullptr;
    TZXSpeedButton* btnMaruMaru = nullptr;
    TZXSpeedButton* btnSougei = nullptr;
    QLabel* ZXLabel18 = nullptr;
    QLabel* ZXLabel21 = nullptr;
    QLabel* ZXLabel22 = nullptr;
    QPushButton* lblJissekiKakuninPreview1 = nullptr;
    QPushButton* lblJissekiKakuninPreview2 = nullptr;
    QWidget* pnlKaigoRiyoTani = nullptr;
    std::array<TZXNumberEdit*, 3> edtKaigoRiyoTani{};
    std::array<TZXCalender*, 3> grdCal{};
    std::array<QLabel*, 3> lblMonth{};
    std::array<QLabel*, 3> lblRiyoNissu{};
    std::array<QLabel*, 3> lblSougeiKaisu{};
    TZXRunSelectCtrl* runSelCtrl = nullptr;
    QPushButton* lblRiyoJissekiItiran = nullptr;
    QPushButton* lblJissekiHoukokusyoPrint = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    // Any of office, year, quarter and programme changed.
    void cboJigyosyoZXChange();
    void grdRiyosyaListZXSelectAssign(TObject* AObject);
    void grdRiyosyaListZXSelectAssignLoadClassAfter();
    void grdCalZXGridDblClick(TZXCalender& ACalender);
    void btnMaruClick(TZXSpeedButton* AButton);
    void btnKihonSetClick();
    // Runs the command of the code over the ticked recipients ("5" over all).
    void runSelCtrlZXRun(const QString& ACode);
    void lblJissekiKakuninPreviewClick(bool AMarks);
    void lblRiyoJissekiItiranClick();
    void lblJissekiHoukokusyoPrintClick();

    // The recipient chosen in the grid; none before a choice.
    TZORiyoJisseki* Current() const { return FCurrent; }
    // The marking mode's button; none when raised (the erase mode keeps the last mode).
    TZXSpeedButton* MarkButton() const { return FMarkButton; }

private:
    TZOJissekiKakuninhyo* Set() const;
    // The folder of the module, where its templates stand.
    QString TemplateFolder() const;
    void RefreshLabels();
    void BindCalendars();
    // The edits of the chosen recipient's data let go of it, the calendars show no day.
    void UnlinkRecord();
    // The chosen recipient shown again after his record was read afresh.
    void Relink();
    std::vector<TZXCustomEdit*> RecordEdits() const;
    void SetMarkButtonsEnabled(bool AEnabled);
    // The chosen recipient's changes written in a transaction of their own; false (told)
    // when the save failed.
    bool SaveCurrent();
    void Reload();

    std::unique_ptr<TZBJigyosyoListView> FOffices;
    TZORiyoJisseki* FCurrent = nullptr;
    bool FCurrentChanged = false;
    TZXSpeedButton* FMarkButton = nullptr;
    shortstay::MarkMode FMode = shortstay::MarkMode::Basic;
};
