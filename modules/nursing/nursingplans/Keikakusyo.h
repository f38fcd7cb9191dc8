#pragma once

// The plan and report entry screen: one recipient's visit-nursing plan for a month on
// its first page and the report to the physician stored with it on the second. The
// document kind and the layout version decide which controls exist: the marks of the
// visit days, the second authors, the evaluation, the hygiene materials, the planned
// visits, the party informed and the GAF score. Saving runs the framework's save of the
// plan (one transaction); printing hands the plan to the module's plan print form.

#include "modules/nursing/nursingplans/PhysicianCombos.h"

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TObject;
class TZBIryouKikanListView;
class TZBKakusyuCodeM;
class TZBRiyosyaB;
class TZBSikakuListView;
class TZLKangoHokokusyo;
class TZLKangoKeikakusyo;
class TZXCalender;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXMemoEdit;
class TZXNumber;
class TZXNumberEdit;
class TZXRadioGroupEditA;
class TZXSpeedButton;
class TZXSyokuinID;
class TZXTimeData;
enum TZXCalenderButton : quint8;
class TZXTextEdit;
class TZXVertGrid;

// The label of a layout version text.
QString fYosikiKbnLabel(const QString& AYosikiKbn);

class TfrmKeikakusyo : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmKeikakusyo(QWidget* AParent = nullptr);
    ~TfrmKeikakusyo() override;

    // Pages and tabs.
    QTabWidget* pctrlKeikaku = nullptr;
    QWidget* tabKeikaku = nullptr;
    QWidget* tabHokoku = nullptr;
    QTabWidget* pagKeikaku = nullptr;
    QWidget* tabKihon = nullptr;
    QWidget* tabMondai = nullptr;
    QWidget* tabEisei = nullptr;
    QTabWidget* pagHokoku = nullptr;
    QWidget* tabHoumonDate = nullptr;
    QWidget* tabHokokuNaiyo1 = nullptr;
    QWidget* tabHokokuNaiyo2 = nullptr;
    QWidget* tabEiseiH = nullptr;
    QWidget* tabJyohoTeikyo = nullptr;
    QWidget* tabGaf = nullptr;

    // The plan.
    QLabel* lblTaisyoNengetu = nullptr;
    QLabel* lblShosikiKbn = nullptr;
    QLabel* lblYosikiKbn = nullptr;
    TZXComboBoxEditA* cboSyosikiKbn = nullptr;
    // The recipient's care-need certifications, headed by "自立"; a choice is required.
    TZXComboBoxEdit* cbYokaigoJyoho = nullptr;
    TZXDateEdit* cboSakuseiDate = nullptr;
    TZXNumberEdit* selKeikakusakuseisya = nullptr;
    TZXComboBoxEdit* cboSakuseisyaSikakuID = nullptr;
    TZXNumberEdit* selKeikakusakuseisya2 = nullptr;
    TZXComboBoxEdit* cboSakuseisyaSikakuID2 = nullptr;
    QRadioButton* rbDouiNasi = nullptr;
    QRadioButton* rbDouiAri = nullptr;
    QButtonGroup* rgDouiUmu = nullptr;
    TZXDateEdit* dtpDouiDate = nullptr;
    TZXMemoEdit* txtRihaMokuhyo = nullptr;
    TZXMemoEdit* txtBiko = nullptr;
    TZXTextEdit* edtOtherTantosya = nullptr;
    TZXMemoEdit* txtHoumonYoteiMemo = nullptr;
    QWidget* pnlHyoka = nullptr;
    TZXCheckBoxEdit* chkHyokaUmu = nullptr;
    TZXNumberEdit* selHyokaSakuseisyaCD = nullptr;
    TZXDateEdit* dtpHyokaSakuseiDate = nullptr;
    TZXVertGrid* vgtMondaiKadai = nullptr;
    // The medical institutions of the master, and the chosen institution's physicians.
    TZXComboBoxEdit* cboIryoKikan = nullptr;
    // "指示書（異動情報）から取込": the physician from the instruction documents.
    QPushButton* btnTorikomi = nullptr;
    TZXComboBoxEdit* cboSyujii = nullptr;
    TZXRadioGroupEditA* rgEiseiZairyoUmu = nullptr;
    TZXMemoEdit* txtEiseiZairyoSyotiNaiyo = nullptr;
    TZXMemoEdit* txtEiseiZairyoSyurui = nullptr;
    TZXMemoEdit* txtEiseiZairyoHituyoryo = nullptr;

    // The report.
    TZXCheckBoxEdit* chkHokokusyoUmu = nullptr;
    TZXDateEdit* cboHokokuSakuseiDate = nullptr;
    TZXNumberEdit* selHokokuSakuseisya = nullptr;
    TZXComboBoxEdit* cboHokokuSakuseisyaSikakuID = nullptr;
    TZXNumberEdit* selHokokuSakuseisya2 = nullptr;
    TZXComboBoxEdit* cboHokokuSakuseisyaSikakuID2 = nullptr;
    TZXTextEdit* edtHokokuOtherTantosya = nullptr;
    QWidget* pnlMarkOld = nullptr;
    QWidget* pnlMarkNew = nullptr;
    // The old panel's marks: visit, clear, special, emergency, twice, long, 30 minutes.
    TZXSpeedButton* spbOldHoumon = nullptr;
    TZXSpeedButton* spbOldClear = nullptr;
    TZXSpeedButton* spbOldTokubetu = nullptr;
    TZXSpeedButton* spbOldKinkyu = nullptr;
    TZXSpeedButton* spbOld2Kai = nullptr;
    TZXSpeedButton* spbOldChojikan = nullptr;
    TZXSpeedButton* spbOld30Fun = nullptr;
    // The newer panel's marks, and the two that exist from layout 8.
    TZXSpeedButton* spbHoumon = nullptr;
    TZXSpeedButton* spbTokubetu = nullptr;
    TZXSpeedButton* spbClear = nullptr;
    TZXSpeedButton* spbKinkyu = nullptr;
    TZXSpeedButton* spb2Kai = nullptr;
    TZXSpeedButton* spbChojikan = nullptr;
    TZXSpeedButton* spb30Fun = nullptr;
    TZXSpeedButton* spbRigaku = nullptr;
    TZXSpeedButton* spbRigaku8 = nullptr;
    TZXSpeedButton* spb30Fun8 = nullptr;
    // The month before the target month and the target month; a double-click on a day
    // sets or takes away the chosen mark while the report is written.
    QLabel* lblHoumonDate1 = nullptr;
    QLabel* lblHoumonDate2 = nullptr;
    TZXCalender* calHoumonDate1 = nullptr;
    TZXCalender* calHoumonDate2 = nullptr;
    TZXMemoEdit* txtKeika = nullptr;
    TZXMemoEdit* txtKangoNaiyo = nullptr;
    TZXMemoEdit* txtKateiJyokyo = nullptr;
    TZXMemoEdit* txtTokki = nullptr;
    TZXRadioGroupEditA* rgEiseiZairyoUmuH = nullptr;
    QWidget* grpEiseiZairyoSiyo = nullptr;
    QWidget* grpEiseiZairyoHenko = nullptr;
    TZXTextEdit* edtEiseiZairyoName = nullptr;
    TZXTextEdit* edtEiseiZairyoHindo = nullptr;
    TZXTextEdit* edtEiseiZairyoSiyoryo = nullptr;
    TZXRadioGroupEditA* rgEiseiZairyoHenkoUmu = nullptr;
    TZXTextEdit* edtEiseiZairyoHenkoNaiyo = nullptr;
    TZXTextEdit* edtJyohoTeikyoSaki = nullptr;
    TZXDateEdit* dtpJyohoTeikyoDate = nullptr;
    TZXNumberEdit* dtpGafHanteiAtai = nullptr;
    TZXDateEdit* dtpGafHanteiDate = nullptr;
    QPushButton* btnCopyHokoku = nullptr;
    QPushButton* btnJissekiTorikomi = nullptr;
    QPushButton* btnHoumonDayClear = nullptr;
    QPushButton* btnJissiNaiyoFromKiroku2 = nullptr;

    // The bottom bar.
    QPushButton* spbEdit = nullptr;
    TZXComboBoxEditA* cboDouiDisp = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnPreview2 = nullptr;
    QPushButton* btnSave2 = nullptr;

    // The visit mark button currently chosen and the mark code of the extra button.
    TZXSpeedButton* CurrentMark() const { return FCurrentMark; }
    QString ExtraMarkCode() const { return FExtraMarkCode; }

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetSaveClassAfter();
    // Prints (from btnPrint) or previews the plan in the mode of the active page.
    void ZXFormSetPreview(QObject* ASender);
    void cboSyosikiKbnZXChange();
    void chkHokokusyoUmuZXChange(QObject* ASender);
    void pctrlKeikakuChange();
    // The import period follows the report's creation date (also after its information
    // and GAF dates change, and after loading).
    void cboHokokuSakuseiDateZXChange();
    // Copies the previous report's texts and hygiene materials after asking.
    void btnCopyPrevHokokusyoClick();
    // "実績取込": the source and period asked on a plan of the dialog's own; "取込" takes
    // them into the plan and imports the report's visit days (and the GAF judgement of
    // the records II) afresh.
    void btnJissekiTorikomiClick();
    // The nursing contents recorded in the records II of the whole target month appended
    // to the report's nursing text, without a question.
    void btnJissiNaiyoFromKiroku2Click();
    // The institution, department and physician from the recipient's instruction
    // documents of the month (else the movement records); asks first when AAsk.
    void btnTorikomiClick(bool AAsk);
    // "記録書Ⅱを見る": the record II screen of the recipient and month; nothing when the
    // project's record task, its program or its module is not found.
    void spbEditClick();
    void rgDouiUmuClick();
    // The care-need caption: after asking, the certification valid at the end of the
    // plan's month.
    void cbYokaigoJyohoZXLabelClick();
    void chkHyokaUmuZXChange();
    void rgEiseiZairyoUmuZXChange();
    void rgEiseiZairyoUmuHZXChange();
    // "すべてクリア": asks first, then empties the report's visit days of both months.
    void lblHoumonDayClearClick();
    // An author of the plan or report set: the qualification becomes the staff
    // record's; after loading (AAfterLoad) only a qualification still empty is set.
    // Nothing happens without an author.
    void SakuseisyaZXChange(const TZXSyokuinID& AAuthor, TZXNumber& AQualification, TZXComboBoxEdit& AEdit,
                            bool AAfterLoad);
    // The visit day on the calendar's current cell takes or loses the chosen mark.
    void calHoumonDate1ZXGridDblClick(TZXCalender& ACalender, bool& ACancel);
    // Before a calendar's own command opens the visit-day dialog: from layout 3 on, a day
    // that has a visit day already is not added again (it is changed through edit).
    void calHoumonDate1ZXBtnClickBefore(TZXCalenderButton AButton, TZXTimeData* AObject, TZXShowParam& AParam,
                                        bool& ACancel);
    // The mark, short text and hint of a day's visit kinds.
    void calHoumonDate1ZXDaySet(TZXTimeData* ADay, QString& AHeaderText, QString& ADetailText,
                                QString& AHintText) const;
    // The text of an entry of the care-need combo.
    QString YokaigoJyohoText(TObject* AEntry) const;
    // The printer's mode for the active page: 2 on the report page, else 1 with the
    // consent section shown and 0 without.
    int PrintMode() const;

private:
    TZLKangoKeikakusyo* Plan() const;
    TZLKangoHokokusyo* Report() const;
    int LayoutNo() const;
    bool SecondAuthors() const;
    void BuildPlanPage();
    void BuildReportPage();
    void BuildBottomBar();
    void SelectMark(TZXSpeedButton* AButton);
    // The codes of the shown plan's physician; none without one.
    TPhysicianCodes PhysicianCodes() const;
    void ReloadCalendars();

    // The recipient whose certifications feed the care-need combo, and the code names.
    std::unique_ptr<TZBRiyosyaB> FRiyosya;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
    // The staff qualifications the four qualification combos offer.
    std::unique_ptr<TZBSikakuListView> FSikaku;
    TZXSpeedButton* FCurrentMark = nullptr;
    QString FExtraMarkCode;
};
