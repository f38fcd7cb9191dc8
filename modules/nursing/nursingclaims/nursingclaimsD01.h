#pragma once

// The claim entry screen: one recipient's care-cost claim for a service month and a
// medical-insurance record, with its insurance, public expenses, benefit rate and
// deferral, its visit-day calendar, visit end and special notes, and its detail
// lines with their totals. Opened from the claim target list (new, update, copy) and
// from the adding dialog (update). Also the two dialogs the claim screens use: the
// detail line entry and the choice of earlier claims to claim again.

#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXMain.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QRadioButton;
class QTabWidget;
class TZBKaigoServiceListM;
class TZBRiyosyaB;
class TZLIryoHokensyaListView;
class TZLIryoKouhiListView;
class TZLIryoRiyosyaKouhiView;
class TZLRiyosyaIryoHokenInfo;
class TZLRyoyohiMeisai;
class TZLRyoyohiSeikyuKanri;
class TZLRyoyohiSeikyuKanriView;
class TZLRyoyohiSeikyuMonthView;
class TExcelRep;
class TZLHomonDateMView;
class TZXButton;
class TZXCalender;
struct TZXDaySet;
class TZXCheckBoxEdit;
class TZXCheckBox;
class TZXCheckListBox;
class TZXMemoEdit;
class TZXSpeedButton;
class TZXTimeEdit;
class TZXClbEdit;
class TZXOwnCodeList;
class TZXRadioGroupEdit;
class TZLSippeiM;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXGroupBox;
class TZXMultiGrid;
class TZXNumberEdit;
class TZXRadioGroupEditA;
class TZXRiyosyaSel2;
class TZXSelMonth;
class TZXText;
class TZXTextEdit;
class TZXWarekiEdit;
class TZXWarekiRangeEdit;

namespace nursingclaims {
class StatementRunReads;
class TClaimDesk;
}

class TfrmRyoyohiSeikyuEntry : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmRyoyohiSeikyuEntry(QWidget* AParent = nullptr);
    ~TfrmRyoyohiSeikyuEntry() override;

    // The recipient; read-only in update mode.
    TZXRiyosyaSel2* btnRiyosyaSel = nullptr;
    TZXSelMonth* slmSeikyuTaisyoiTuki = nullptr;
    TZXSelMonth* slmTeikyoTuki = nullptr;
    TZXComboBoxEditA* cboMiokuriUmu = nullptr;
    TZXComboBoxEditA* cboRiyosyaSeikyuUmu = nullptr;
    // The totals of the insurance and of each public expense: visit days, claimed
    // amount and burden.
    TZXNumberEdit* edtJituNissu_Hoken = nullptr;
    TZXNumberEdit* edtJituNissu_Kohi1 = nullptr;
    TZXNumberEdit* edtJituNissu_Kohi2 = nullptr;
    TZXNumberEdit* edtSeikyu_Hoken = nullptr;
    TZXNumberEdit* edtSeikyu_Kohi1 = nullptr;
    TZXNumberEdit* edtSeikyu_Kohi2 = nullptr;
    TZXNumberEdit* edtFutan_Hoken = nullptr;
    TZXNumberEdit* edtFutan_Kohi1 = nullptr;
    TZXNumberEdit* edtFutan_Kohi2 = nullptr;
    // Reduction ("0" none, "1" in tenths, "2" in yen) with its amount, required unless
    // none; exemption or deferral of payment.
    TZXRadioGroupEditA* rdoGengaku = nullptr;
    TZXNumberEdit* edtGengaku = nullptr;
    TZXRadioGroupEditA* rdoMenjyoYuyo = nullptr;
    TZXTextEdit* txtBiko = nullptr;
    QTabWidget* pgcMain = nullptr;
    TZXComboBoxEdit* cboIryoHokenJyoho = nullptr;
    // The insurer over the insurer master; its caption opens the master's maintenance.
    TZXComboBoxEdit* cboHokensya = nullptr;
    TZXTextEdit* edtHokensyaNum = nullptr;
    TZXTextEdit* edtTodofuken = nullptr;
    TZXTextEdit* edtStationCd = nullptr;
    TZXTextEdit* txtKigoBango = nullptr;
    TZXTextEdit* txtKigoBangoEda = nullptr;
    TZXRadioGroupEditA* rdoHokenSyurui1 = nullptr;
    TZXRadioGroupEditA* rdoHokenSyurui2 = nullptr;
    TZXRadioGroupEditA* rdoHonninKazokuKbn = nullptr;
    QRadioButton* rdoKyufu10 = nullptr;
    QRadioButton* rdoKyufu9 = nullptr;
    QRadioButton* rdoKyufu8 = nullptr;
    QRadioButton* rdoKyufu8_9 = nullptr;
    QRadioButton* rdoKyufu7 = nullptr;
    QRadioButton* rdoKyufuHoka = nullptr;
    TZXNumberEdit* edtKyufuWariai = nullptr;
    TZXComboBoxEdit* cboKohi1 = nullptr;
    TZXComboBoxEdit* cboKohi2 = nullptr;
    TZXRadioGroupEditA* rdoSyokumujyoRiyu = nullptr;
    TZXMemoEdit* txtTokki = nullptr;
    // The note help: the ticked texts are appended to the note; the ticks are not kept.
    TZXButton* btnTokkiHojyo = nullptr;
    TZXCheckListBox* chkListTokkiHojyo = nullptr;
    // 主たる傷病名等: the main diseases, the designated diseases and the states of care.
    TZXTextEdit* txtSyusyobyo1 = nullptr;
    TZXTextEdit* txtSyusyobyo2 = nullptr;
    TZXTextEdit* txtSyusyobyo3 = nullptr;
    TZXTextEdit* txtSyusyobyoNaiyo = nullptr;
    TZXRadioGroupEdit* rdoKijyuKokujiUmu = nullptr;
    TZXTextEdit* txtSinsinJyotai = nullptr;
    // Before April 2018 five states are ticked; from then the designated diseases.
    QWidget* pnlJyotai = nullptr;
    TZXCheckBoxEdit* chkJinkoKokyu = nullptr;
    TZXCheckBoxEdit* chkKikanKanyu = nullptr;
    TZXCheckBoxEdit* chkJyokuso = nullptr;
    TZXCheckBoxEdit* chkCyojyusyojiUmu = nullptr;
    TZXCheckBoxEdit* chkJyunCyojyusyojiUmu = nullptr;
    TZXClbEdit* clbGaitoSippeiCodeList = nullptr;
    // 指示期間: the instruction periods, the psychiatric ones from April 2014.
    TZXWarekiRangeEdit* edtSijikikan1 = nullptr;
    TZXWarekiRangeEdit* edtSijikikan2 = nullptr;
    TZXWarekiRangeEdit* edtTokubetuSiji1 = nullptr;
    TZXWarekiRangeEdit* edtTokubetuSiji2 = nullptr;
    TZXGroupBox* grpSeisinSijikikan = nullptr;
    TZXGroupBox* grpSeisinTokubetuSiji = nullptr;
    TZXWarekiRangeEdit* edtSeisinSijikikan1 = nullptr;
    TZXWarekiRangeEdit* edtSeisinSijikikan2 = nullptr;
    TZXWarekiRangeEdit* edtSeisinTokubetuSiji1 = nullptr;
    TZXWarekiRangeEdit* edtSeisinTokubetuSiji2 = nullptr;
    // 主治医関連/情報提供先: the physician and where information was provided.
    TZXTextEdit* txtIryokikanName = nullptr;
    TZXTextEdit* txtSyujiiName = nullptr;
    TZXWarekiEdit* edtTyokkinHokokuDate = nullptr;
    TZXTextEdit* txtTeisyutuSakiName = nullptr;
    TZXTextEdit* txtTeikyoGaiyo = nullptr;
    TZXTextEdit* edtJyohoTeikyoSakiGakkouName = nullptr;
    TZXTextEdit* edtJyohoTeikyoSakiIryoKikanName = nullptr;
    TZXGroupBox* grpGakkouJyokyo = nullptr;
    QRadioButton* rdoGakkouJyokyo0 = nullptr;
    QRadioButton* rdoGakkouJyokyo1 = nullptr;
    QRadioButton* rdoGakkouJyokyo2 = nullptr;
    TZXNumberEdit* txtGakkouTenKaisu = nullptr;
    TZXCheckBox* chkPrevJyohoTeikyoSanteiDate = nullptr;
    TZXSelMonth* slmPrevJyohoTeikyoSanteiDate = nullptr;
    TZXCalender* calHoumonDate = nullptr;
    // "1" 旧互換 (one kind per day, the kind buttons) or "2" 標準 (the marks of the
    // check list, several per day).
    TZXComboBoxEditA* cboHomonDateSetKbn = nullptr;
    QWidget* pnlHomonKbn = nullptr;
    QButtonGroup* grpHomon = nullptr;
    TZXClbEdit* clbHomonDateKbn = nullptr;
    TZXSpeedButton* lblHoumonDayClear = nullptr;
    TZXSpeedButton* lblGetHomonbi = nullptr;
    // Visit start and end, and death.
    TZXWarekiEdit* edtHomonStartDate = nullptr;
    TZXWarekiEdit* edtHomonEndDate = nullptr;
    TZXTimeEdit* edtHomonEndTime = nullptr;
    TZXSpeedButton* lblHomonTimeClear = nullptr;
    // "1 軽快", "2 施設", "3 医療機関", "4 死亡", "5　その他" (its text enabled only for 5).
    std::array<QRadioButton*, 5> rdoHoumonEndJyokyo{};
    TZXTextEdit* txtHoumonEndJyokyo = nullptr;
    TZXSpeedButton* btnHomonSyuryoClear = nullptr;
    TZXWarekiEdit* edtSiboDate = nullptr;
    TZXTimeEdit* edtSiboTime = nullptr;
    TZXSpeedButton* lblSibotimeClear = nullptr;
    // "1 自宅", "2 施設", "3 病院", "4 診療所", "5　その他" (its text enabled only for 5).
    std::array<QRadioButton*, 5> rdoSibo{};
    TZXTextEdit* txtHokaSiboBasyo = nullptr;
    TZXSpeedButton* btnSiboClear = nullptr;
    TZXTextEdit* edtHomonAddress = nullptr;
    TZXCheckBoxEdit* chkHomonAdressKbn = nullptr;
    // The special notes: notes 1, 2, 4 and 7 to 10 with a text enabled while ticked.
    TZXCheckBoxEdit* chkTokki1 = nullptr;
    TZXTextEdit* txtTokki1 = nullptr;
    TZXCheckBoxEdit* chkTokki2 = nullptr;
    TZXTextEdit* txtTokki2 = nullptr;
    TZXCheckBoxEdit* chkTokki3 = nullptr;
    TZXCheckBoxEdit* chkTokki4 = nullptr;
    TZXTextEdit* txtTokki4 = nullptr;
    TZXCheckBoxEdit* chkTokki5 = nullptr;
    TZXCheckBoxEdit* chkTokki6 = nullptr;
    TZXCheckBoxEdit* chkTokki7 = nullptr;
    TZXTextEdit* txtTokki7 = nullptr;
    TZXCheckBoxEdit* chkTokki8 = nullptr;
    TZXTextEdit* txtTokki8 = nullptr;
    TZXCheckBoxEdit* chkTokki9 = nullptr;
    TZXTextEdit* txtTokki9 = nullptr;
    TZXCheckBoxEdit* chkTokki10 = nullptr;
    TZXTextEdit* txtTokki10 = nullptr;
    // From April 2020: the GAF score (点) and the day it was judged.
    TZXCheckBoxEdit* chkTokki10_GAF = nullptr;
    TZXNumberEdit* txtTokki10_GAF = nullptr;
    TZXWarekiEdit* edtTokki10_GAF_HanteiDate = nullptr;
    // The free text of the notes, before April 2020.
    TZXMemoEdit* txtTokkiJiko = nullptr;
    TZXMultiGrid* sdgMeisaiList = nullptr;
    TZXButton* btnRyoyohiMeisaiPrint = nullptr;

    // Called with each statement writer before it is filled (a test directs it).
    std::function<void(TExcelRep& AWriter)> OnWriterPrepared;
    // The desk whose imports rebuild the visit days from the actuals (a test gives one
    // with its own import).
    void SetDesk(std::unique_ptr<nursingclaims::TClaimDesk> ADesk);

    // The visit-kind button code of the older calendar ("" the clear button).
    void PressVisitKind(const QString& ACode);
    // A double-click on the calendar's day.
    void calHoumonDateDblClick(int ADay);
    // The calendar texts of one day.
    QString DayMark(int ADay) const;
    // Standard mode: a click on a cell (none outside the month) selects its day,
    // making its entry when there is none, and shows its marks in the check list.
    void calHoumonDateZXMouseDown(const TZXDaySet* ADaySet);
    // The day the mark check list edits; 0 when none.
    rtl::TDateTime SelectedVisitDay() const { return FSelectedDay; }
    void cboHomonDateSetKbnZXChange(bool AByProgram);
    void clbHomonDateKbnZXChange();
    // "すべてクリア" and "訪問日を実績より再取得".
    void lblHoumonDayClearClick();
    void lblGetHomonbiClick();
    void cboHokensyaZXLabelClick();
    // "住所を変更する": the visit address editable while ticked, else the recipient's.
    void chkHomonAdressKbnZXChange();
    // The statement of the claim as the screen shows it, previewed.
    void btnRyoyohiMeisaiPrintClick();

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // What the service month shows and offers.
    void ApplyVersion();
    void cboIryoHokenJyohoZXChange();
    // Another recipient chosen: their base data, public expenses and insurance records.
    void btnRiyosyaSelZXChange();
    void rdoHokenSyurui1ZXChange();
    void cboMiokuriUmuZXChange();
    void rdoGengakuZXChange();
    void btnTokkiHojyoClick();
    // The totals from the detail lines.
    void RecomputeTotals();

private:
    TZLRyoyohiSeikyuKanri* Claim() const;
    int ServiceMonth() const;
    void BuildHeader();
    void BuildBasicTab();
    void BuildDiseaseTab();
    void BuildInstructionTab();
    void BuildPhysicianTab();
    void BuildVisitTab();
    QWidget* BuildVisitEnd(QWidget* AParent);
    // The end state and death place buttons from the claim, and their texts' enabling.
    void LoadVisitEnd();
    void ApplyVisitEnd();
    // The clear buttons of the end and death groups.
    void ClearVisitEnd();
    void ClearDeath();
    // The school-state buttons and the previous-provision month from the claim.
    void LoadInformationState();
    void ApplySchoolState();
    // The service month changed (by the user, or the previous-provision month).
    void ServiceMonthChanged();
    void BuildNotesTab();
    // Notes 7 to 10 and GAF in the rows and captions of the service month.
    void PlaceNotes(bool AFrom202004);
    // The note texts enabled by their boxes.
    void ApplyNotes();
    QWidget* BuildVisitDayControls(QWidget* AParent);
    void BuildDetailTab();
    // The calendar, detail grid, counts, amounts, reduction and exemption from the
    // claim again.
    void ReloadVisitsAndDetails();
    void ReloadHokensya();
    // The mode of the service month: before April 2012 the older one only.
    void ApplyHomonDateSetKbn();
    bool StandardMode() const;
    void ReloadInsuranceRecords(bool AChooseFirst);
    void ReloadKohi();
    void SetRateButtons(int AClass);
    int PressedRateClass() const;
    bool IsNewOrCopy() const;

    std::unique_ptr<TZBRiyosyaB> FRiyosya;
    std::unique_ptr<TZLIryoKouhiListView> FKouhiList;
    std::unique_ptr<TZLIryoRiyosyaKouhiView> FRiyosyaKouhi;
    std::unique_ptr<TZLIryoHokensyaListView> FHokensyaList;
    std::unique_ptr<TZLRiyosyaIryoHokenInfo> FHokenInfo;
    std::unique_ptr<TZLHomonDateMView> FHomonDateM;
    // The care services of kind "99": the names the detail grid shows.
    std::unique_ptr<TZBKaigoServiceListM> FServices;
    std::unique_ptr<nursingclaims::TClaimDesk> FDesk;
    std::unique_ptr<TZXText> FMiokuri;
    // The insurer combo's own value: an insurer the master lacks (999999, no insurer)
    // is kept in the claim, not cleared by the combo.
    std::unique_ptr<TZXText> FHokensya;
    // The marks of the selected day as the check list edits them.
    QStringList FDayMarks;
    rtl::TDateTime FSelectedDay = 0;
    // The reads of each preview's statement and copy receipt, which its writers kept in
    // FShown point into: declared first, so that they outlive the writers.
    std::vector<std::unique_ptr<nursingclaims::StatementRunReads>> FShownReads;
    // The statements previewed, kept while the screen lives.
    std::vector<std::unique_ptr<TExcelRep>> FShown;
    QGridLayout* FNotes = nullptr;
    std::unique_ptr<QButtonGroup> FRateGroup;
    std::unique_ptr<QButtonGroup> FSchoolGroup;
    std::unique_ptr<QButtonGroup> FEndGroup;
    std::unique_ptr<QButtonGroup> FSiboGroup;
    std::unique_ptr<TZLSippeiM> FSippei;
    // The items of the designated-disease question before and from April 2014.
    std::unique_ptr<TZXOwnCodeList> FKokujiBefore201404;
    std::unique_ptr<TZXOwnCodeList> FKokujiFrom201404;
    QWidget* FVisitPage = nullptr;
    QString FVisitKind = QStringLiteral("1");
    // The totals above the tabs (owned by the work area's layout).
    QGridLayout* FTotals = nullptr;
};

// One detail line: a service item of the care-service master valid in the service
// month (the show parameter's first string, yyyy/mm/dd), its unit price and days; the
// amount and the shares follow.
class TfrmRyoyohiMeisaientry : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmRyoyohiMeisaientry(QWidget* AParent = nullptr);
    ~TfrmRyoyohiMeisaientry() override;

    TZXComboBoxEdit* cboService = nullptr;
    TZXTextEdit* edtServiceSyuruiCode = nullptr;
    TZXTextEdit* edtServiceKomokuCode = nullptr;
    TZXTextEdit* edtServiceName = nullptr;
    TZXNumberEdit* edtTanka = nullptr;
    TZXNumberEdit* edtNissu = nullptr;
    TZXNumberEdit* edtKingaku = nullptr;
    TZXNumberEdit* edtKohiFutan1 = nullptr;
    TZXNumberEdit* edtKohiFutan2 = nullptr;

    void ZXFormSetInitialize();
    // The chosen item's codes, name and unit price, then the amounts.
    void cboServiceZXChange();
    void Recompute();
    // The items offered: those whose validity overlaps the service month.
    QStringList OfferedItems() const;

private:
    TZLRyoyohiMeisai* Line() const;
    std::unique_ptr<TZBKaigoServiceListM> FServices;
};

// The earlier claims to claim again this month: service months of the office's
// claims, the claims of the month chosen (those already claimed again left out), and
// the chosen ones, collected as copies in the target view's claim list. Closing with
// "追加" hands back "2" (re-import from the actuals) or "1" in the show parameter's
// second string list.
class TfrmAddMeisaisyo : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmAddMeisaisyo(QWidget* AParent = nullptr);
    ~TfrmAddMeisaisyo() override;

    QLabel* lblSeikyuTaisyoiTuki = nullptr;
    TZXMultiGrid* sdgMonthList = nullptr;
    TZXMultiGrid* sdgMeisaiList = nullptr;
    TZXMultiGrid* sdgSelMeisaiList = nullptr;
    TZXButton* btnAdd = nullptr;
    TZXButton* btnDelete = nullptr;
    TZXButton* btnMeisaiOpen = nullptr;
    TZXCheckBox* chkExecJissekiTorikomi = nullptr;

    void ZXFormSetInitialize();
    // The claims of the service month shown.
    void ShowMonth(int ARow);
    // "→": the ticked claims, or the selected one, chosen.
    void btnAddClick();
    // "←": the selected chosen claim dropped.
    void btnDeleteClick();
    // "療養費明細書を表示": the selected claim of the month, reloaded, in the claim entry.
    void btnMeisaiOpenClick();
    void btnSaveClickAfter();

private:
    TZLRyoyohiSeikyuKanriView* Target() const;
    // The same recipient, office, service month and insurance record as a chosen claim.
    bool IsChosen(const TZLRyoyohiSeikyuKanri& AClaim) const;
    // The claim itself (claim month, office, recipient, number) is among the chosen.
    bool IsAmongChosen(const TZLRyoyohiSeikyuKanri& AClaim) const;
    void Choose(const TZLRyoyohiSeikyuKanri& AClaim);

    std::unique_ptr<TZLRyoyohiSeikyuMonthView> FMonths;
    std::unique_ptr<TZLRyoyohiSeikyuKanriView> FMonthClaims;
    std::unique_ptr<TZLIryoHokensyaListView> FHokensyaList;
};
