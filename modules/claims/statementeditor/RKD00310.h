#pragma once

// The statement screen ("介護給付費明細書"): one recipient's claim statement of one service
// month at one office, read from the claim tables when the screen opens, shown payer by
// payer on tabs laid out by its form code and service month, corrected in memory (lines,
// public-expense programmes, totals), recalculated through the claim engine and written back
// only when the user saves, in one transaction on the host database. A confirmed claim opens
// read-only. The screen is made once with its dialogs and shown modally for each statement.

#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRowsGuard.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/statementeditor/RKD00340.h"
#include "modules/claims/statementeditor/RKD00370.h"
#include "modules/claims/statementeditor/StatementEditorContext.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <QString>

#include <array>
#include <memory>

class QDateEdit;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class TfrmByoinKensaku;
class TfrmByomeiKensaku;
class TfrmKohiAdd;
class TfrmKyotaku;
class TfrmSyafukuKeigenMeisai;
class TfrmTeikyoubi2;
class TfrmTokuteiKaigoMeisai;
class TfrmTokuteiMeisai;
class TfrmTokuteiMeisai2;
class TTokuteiDetailDialog;
class TfrmSyokujiMeisai;
class THknRepSyokuji;
class THknRepTokuteiSinryo;
class THknRepKinkyuRyoyo;
class QBoxLayout;
class TfrmYokaigoJyoho;
class Tfrm_1;
class Tfrm_2;
class Tfrm_3;
class Tfrm_2_2;
class Tfrm_3_2;
class THknRepKohiBetu;
class THknRepKyotaku;
class TZXCheckBox;
class TZXComboBox;
class TZXEdit;
class TZXPageControl;
class TZXPanel;
class TZXStringDataGrid;

class TfrmPMeisai : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmPMeisai(const TStatementEditorContext& context, QWidget* parent = nullptr);
    ~TfrmPMeisai() override;

    // The statement the next showing opens (the opener's selected row and its own keys).
    void SetMeisaiParam(const QString& riyosyaID, const QString& riyosyaName, rtl::TDateTime kakuteiDate,
                        int sityosonCD, const QString& hihokenNo, int seikyuKbn, int serviceYM, int seikyuYM,
                        int yosikiCD, const QString& jigyosyoName, int jigyosyoCD);

    // ---- header and commands
    QLabel* lblJigyosyo = nullptr;
    QLabel* lblGengo = nullptr;
    QLabel* lblYear = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblGengoS = nullptr;
    QLabel* lblYearS = nullptr;
    QLabel* lblMonthS = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblRiyosyaID = nullptr;
    QLabel* lblSeikyKbn = nullptr;
    TZXComboBox* cboKohi = nullptr;
    QListWidget* lboErr = nullptr;
    QLabel* lblReCalcMsg = nullptr;
    QRadioButton* ragKotei = nullptr;
    QRadioButton* ragNotKotei = nullptr;
    QLabel* lblIsReCalc = nullptr;
    QPushButton* bibEnd = nullptr;
    QPushButton* bibRepUpd = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* bibPreView = nullptr;
    QPushButton* bibPriMonitor = nullptr;
    TZXCheckBox* chkService = nullptr;
    QPushButton* bibKohiAdd = nullptr;
    QPushButton* bibKohiDel = nullptr;
    QPushButton* bibKyotaku = nullptr;
    QPushButton* bibNyusyo = nullptr;
    QPushButton* bibNyusyo200904 = nullptr;
    QPushButton* bibCyusi = nullptr;
    QPushButton* bibTanki = nullptr;
    QPushButton* bibYokaigoJyoho = nullptr;
    QPushButton* btnGaibu = nullptr;

    // ---- pages
    TZXPageControl* pgcSyurui = nullptr;
    QWidget* tbsMeisai = nullptr;
    QWidget* tbsSyokuji = nullptr;
    QWidget* tbsSyokuji2 = nullptr;
    QWidget* tbsRyoyo = nullptr;
    QWidget* tbsSinryo = nullptr;
    QWidget* tbsSinryo2 = nullptr;
    QWidget* tbsSyukei_1 = nullptr;
    QWidget* tbsSyukei_2 = nullptr;
    QWidget* tabTokuteiHojin = nullptr;
    // 給付費明細
    TZXStringDataGrid* lvsMeisai = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* bibMPrior = nullptr;
    QPushButton* bibMNext = nullptr;
    // 食事費用 before April 2003
    TZXStringDataGrid* sgdSyokuji = nullptr;
    TZXEdit* Edit5 = nullptr;
    TZXEdit* Edit6 = nullptr;
    TZXEdit* Edit7 = nullptr;
    TZXEdit* Edit8 = nullptr;
    TZXEdit* Edit9 = nullptr;
    // 特定診療費 before April 2003: the items, and the units of the six categories
    TZXEdit* Edit17 = nullptr;
    QPushButton* BitBtn14 = nullptr;  // 検索: the disease of Edit17
    TZXPageControl* pgcSinryo = nullptr;
    QWidget* tbsSinryoMeisai = nullptr;
    QWidget* tbsSinryoGokei = nullptr;
    TZXStringDataGrid* lvsTokuteiMeisai = nullptr;
    QPushButton* bibAdd = nullptr;
    QPushButton* bibEdit = nullptr;
    QPushButton* bibDel = nullptr;
    QPushButton* bibUp = nullptr;
    QPushButton* bibDown = nullptr;
    std::array<TZXEdit*, 6> HEdit{};
    std::array<TZXEdit*, 6> KEdit{};
    TZXEdit* Edit18 = nullptr;
    TZXEdit* Edit19 = nullptr;
    // 緊急時施設療養費
    TZXPageControl* pagKinkyu = nullptr;
    QWidget* tabSyotei = nullptr;
    QWidget* tabKinkyuji = nullptr;
    TZXEdit* Edit10 = nullptr;
    TZXEdit* Edit11 = nullptr;
    TZXEdit* Edit12 = nullptr;
    TZXEdit* Edit13 = nullptr;
    TZXEdit* Edit14 = nullptr;
    TZXEdit* Edit15 = nullptr;
    std::array<TZXEdit*, 3> BEdit{};                 // 緊急時傷病名
    std::array<QPushButton*, 3> BitBtnByomei{};      // 検索 (BitBtn1..3)
    std::array<QDateEdit*, 3> DateTimePicker{};      // 緊急時治療開始年月日
    std::array<TZXCheckBox*, 3> CheckBoxKI{};
    std::array<TZXEdit*, 3> SYEdit{};                // 所定疾患傷病名
    std::array<QPushButton*, 3> SYBtn{};             // 検索
    std::array<QDateEdit*, 3> DateTimePickerSY{};
    std::array<TZXCheckBox*, 3> CheckBoxSY{};
    TZXEdit* SYEdit4 = nullptr;
    TZXEdit* SYEdit5 = nullptr;
    QLabel* SYPanel6 = nullptr;
    QPushButton* BitBtn8 = nullptr;  // 検索: the institution of the visits
    QPushButton* BitBtn9 = nullptr;  // 検索: the institution of outpatient care
    TZXEdit* TEdit1 = nullptr;
    TZXEdit* TEdit2 = nullptr;
    TZXEdit* TEdit3 = nullptr;
    TZXEdit* TEdit4 = nullptr;
    TZXEdit* TEdit5 = nullptr;
    TZXEdit* TEdit6 = nullptr;
    QLabel* pnl3_Subtotal = nullptr;
    QLabel* pnl3_PTotal = nullptr;
    TZXStringDataGrid* TekiyoGrid1 = nullptr;
    QWidget* grpKihonTekiyo = nullptr;
    TZXEdit* edtRiyosyaDPCCode = nullptr;
    QPushButton* btnRiyosyaDPCCode = nullptr;  // 検索
    TZXComboBox* cboRiyosyaJyotai = nullptr;
    // 特定診療費 from April 2003
    TZXEdit* Edit20 = nullptr;
    TZXStringDataGrid* lvsTokuteiMeisai2 = nullptr;
    QLabel* lblTokuteiMeisai = nullptr;
    QPushButton* bibAdd2 = nullptr;
    QPushButton* bibEdit2 = nullptr;
    QPushButton* bibDel2 = nullptr;
    QPushButton* bibUp2 = nullptr;
    QPushButton* bibDown2 = nullptr;
    QPushButton* btnGetPreTokutei = nullptr;  // 前回複写
    // 食事費用 from April 2003
    TZXStringDataGrid* lvsSyokujiMeisai = nullptr;
    QPushButton* bibSAdd = nullptr;
    QPushButton* bibSEdit = nullptr;
    QPushButton* bibSDel = nullptr;
    QPushButton* bibSUp = nullptr;
    QPushButton* bibSDown = nullptr;
    std::array<TZXEdit*, 7> SEdit{};  // the meal totals
    // 請求額集計 of form 2
    TZXStringDataGrid* sgdItiran = nullptr;
    TZXEdit* Edit21 = nullptr;
    TZXEdit* Edit1 = nullptr;
    TZXEdit* Edit2 = nullptr;
    TZXEdit* Edit22 = nullptr;
    TZXEdit* Edit3 = nullptr;
    TZXEdit* Edit4 = nullptr;
    // 請求額集計 of the other forms
    TZXStringDataGrid* sgdBill_1 = nullptr;
    QLabel* lblSeiho1 = nullptr;
    TZXEdit* edtJituKohiHonnin = nullptr;
    TZXPageControl* pagIryo = nullptr;
    QWidget* tabKinkyu = nullptr;
    QWidget* tabTokutei = nullptr;
    QWidget* tabGokei = nullptr;
    TZXStringDataGrid* sgdBill_2 = nullptr;
    TZXStringDataGrid* sgdBill_2_Kinkyu = nullptr;
    TZXStringDataGrid* sgdBill_2_Tokutei = nullptr;
    // 特定入所/社福軽減
    TZXPanel* pnlTokuteiNyusyosya = nullptr;
    TZXPanel* pnlHojinKeigen = nullptr;
    TZXStringDataGrid* lvsTokuteiNyusyosyaMeisai = nullptr;
    QPushButton* btnTadd = nullptr;
    QPushButton* btnTedit = nullptr;
    QPushButton* btnTdel = nullptr;
    QPushButton* btnTup = nullptr;
    QPushButton* btnTdown = nullptr;
    TZXEdit* edtTHiyoGakuGokei = nullptr;
    TZXEdit* edtTHokenSeikyu = nullptr;
    TZXEdit* edtTRiyosyaFutanGokei = nullptr;
    TZXEdit* edtTKohiFutanGakuGokei = nullptr;
    TZXEdit* edtTKohiSeikyu = nullptr;
    TZXEdit* edtTKohiHonnin = nullptr;
    TZXCheckBox* chkSyafukuTaisyo = nullptr;
    TZXEdit* edtKeigenRitu = nullptr;
    TZXStringDataGrid* lvsSyafukuKeigenMeisai = nullptr;
    QPushButton* btnSyEdit = nullptr;

    // ---- the dialogs, made with the screen
    std::unique_ptr<TfrmTeire> frmTeire;
    std::unique_ptr<TfrmKohiAdd> frmKohiAdd;
    std::unique_ptr<TfrmTeikyoubi> frmTeikyoubi;
    std::unique_ptr<TfrmTeikyoubi2> frmTeikyoubi2;
    std::unique_ptr<TfrmByomeiKensaku> frmByomeiKensaku;
    std::unique_ptr<TfrmByoinKensaku> frmByoinKensaku;
    std::unique_ptr<Tfrm_1> frm_1;
    std::unique_ptr<Tfrm_2> frm_2;
    std::unique_ptr<Tfrm_3> frm_3;
    std::unique_ptr<Tfrm_2_2> frm_2_2;
    std::unique_ptr<Tfrm_3_2> frm_3_2;
    std::unique_ptr<TfrmKyotaku> frmKyotaku;
    std::unique_ptr<TfrmYokaigoJyoho> frmYokaigoJyoho;
    std::unique_ptr<TfrmTokuteiKaigoMeisai> frmTokuteiKaigoMeisai;
    std::unique_ptr<TfrmSyafukuKeigenMeisai> frmSyafukuKeigenMeisai;
    std::unique_ptr<TfrmTokuteiMeisai> frmTokuteiMeisai;
    std::unique_ptr<TfrmTokuteiMeisai2> frmTokuteiMeisai2;
    std::unique_ptr<TfrmSyokujiMeisai> frmSyokujiMeisai;

    // ---- what the commands and the tests read
    THknRepKyotaku* CurMeisai() const { return m_meisai.get(); }
    THknRepKohiBetu* CurKohi() const;
    int CurKohiIndex() const { return m_kohiIndex; }
    bool Modified() const { return m_modified; }
    bool ReadOnlyMode() const { return m_readOnly; }
    bool SaveStopped() const { return m_saveStopped; }

    // ---- handlers
    void ClearScreen();
    void cboKohiChange();
    void Edit21Change();
    void Edit1Change();
    void Edit2Change();
    void Edit22Change();
    void Edit3Change();
    void Edit4Change();
    // One of the meal edits Edit5..Edit9 changed.
    void Edit5Change(TZXEdit* sender);
    // The disease name of the special-treatment record from the edit of its layout:
    // Edit17 before April 2003, Edit20 from then.
    void Edit17Change(const TZXEdit& sender);
    void HEdit1Change();
    void sgdSyokujiSetEditText();
    void Edit10Change();
    void Edit12Change();
    // The special treatment points TEdit1..TEdit5 of the emergency record and their sum.
    void TEdit1Change();
    void edtJituKohiHonninChange();
    void sgdItiranSetEditText();
    void sgdBill_1SetEditText();
    void sgdBill_2SetEditText();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void bibMPriorClick();
    void bibMNextClick();
    void bibKohiAddClick();
    void bibKohiDelClick();
    void BitBtn4Click();
    void bibRepUpdClick();
    void bibEndClick();
    void pgcSyuruiChange();
    // print: false previews (bibPreView), true prints (bibPriMonitor).
    void bibPreViewClick(bool print);
    void bibTankiClick();
    void bibCyusiClick();
    // The admission dialogs: radio buttons before April 2009, lists from then; the button's
    // tag 1 opens the facility's, any other the hospital's.
    void bibNyusyoClick();
    void bibNyusyo200904Click();
    void bibKyotakuClick();
    void bibYokaigoJyohoClick();
    // The institution of the visits (1) or of outpatient care (2) picked from the master.
    void SelectByoin(int kind);
    // A disease name picked for BEdit1..3 (kinds 1 to 3), Edit17 (4) or SYEdit1..3 (6 to 8),
    // added to what the edit holds or put in its place, as the user answers.
    void SelectByomei(int kind);
    // The recipient's DPC code picked for the service month.
    void SelectDPCCode();
    void edtRiyosyaDPCCodeChange();
    void cboRiyosyaJyotaiChange();
    // An edit of the emergency-care (0) or special-care (1) totals grid.
    void sgdBill_2_SetEditText(int which);
    // The meal lines and totals from April 2003.
    void bibSAddClick();
    void bibSEditClick();
    void bibSDelClick();
    void MoveSyokujiRow(int step);
    void SEdit1Change(TZXEdit* sender);
    // The emergency-care entries: sender the date picker that changed, if one did.
    void BEdit1Change(QDateEdit* sender);
    void SYEdit1Change(QDateEdit* sender);
    void SYEdit4Change();
    void TekiyoGrid1AfterEdit();
    // Whether a key typed into a remark goes in: false past 64 Shift_JIS bytes.
    static bool TekiyoGrid1KeyPress(const QString& text, const QString& typed);
    void StoreTekiyo();
    // The emergency record the page shows; none without one.
    THknRepKinkyuRyoyo* CurKinkyu() const;
    // The specified-resident lines and the social-welfare reduction.
    void btnTaddClick();
    void btnTeditClick();
    void btnTdelClick();
    void MoveTokuteiNyusyoRow(int step);
    void btnSyEditClick();
    void edtTHokenSeikyuChange(TZXEdit* sender);
    void chkSyafukuTaisyoClick();
    void edtKeigenRituChange();
    // The special-treatment items before April 2003, each with its remark.
    void bibAddClick() { addTokutei(true); }
    void bibEditClick() { editTokutei(true); }
    void bibDelClick() { deleteTokutei(true); }
    void MoveTokuteiRow(int step) { moveTokutei(true, step); }
    // The remarks again from the items, in their order.
    void StoreTokuteiList();
    // The special-treatment items from April 2003.
    void bibAdd2Click() { addTokutei(false); }
    void bibEdit2Click() { editTokutei(false); }
    void bibDel2Click() { deleteTokutei(false); }
    void MoveTokuteiRow2(int step) { moveTokutei(false, step); }
    // Replaces the items by those of the recipient's previous claim (asked first).
    void btnGetPreTokuteiClick();
    // The special-treatment record the page shows; none without one.
    THknRepTokuteiSinryo* CurTokutei() const;
    void btnGaibuClick();
    // A limit entry of the external-use menu was chosen.
    void N3Click(int units);
    // False after showing a failed read of the error log.
    bool RefreshErrList();
    // The external-use menu the button opens (for the service month).
    QMenu* GaibuMenu() const;

protected:
    void doShow() override;
    void doClose(ui::CloseAction& action) override;
    void windowCloseCommand() override;

private:
    void buildHeader(QWidget* parent);
    void makeDateDialogs();
    void admissionDialog(const QPushButton& button, bool listDialogs);
    void buildSpecialTab();
    void buildTokuteiCommands(QBoxLayout& page);
    void buildTokutei2Commands(QBoxLayout& page);
    // The list of special-treatment items of either form, its dialog, and what follows a
    // change of its items.
    struct TTokuteiList {
        TZXStringDataGrid* List;
        TTokuteiDetailDialog* Dialog;
        void (TfrmPMeisai::*Changed)();
    };
    TTokuteiList tokuteiList(bool older);
    void addTokutei(bool older);
    void editTokutei(bool older);
    void deleteTokutei(bool older);
    void moveTokutei(bool older, int step);
    void tokuteiChanged();
    void buildKinkyuEntries();
    void buildMealTab();
    void DispMeisaiSyokuji();
    // The social resource of the office's facility of the statement's form; 0 when none.
    int mealResource() const;
    // The meal total an edit of SEdit shows.
    static QString* mealField(THknRepSyokuji& meals, std::size_t edit);
    void dispKinkyuEntries();
    // The items changed: their units summed again and shown.
    void tokutei2Changed();
    void applySpecialReadOnly();
    // Empties the specified-resident totals; their public edits open only where the form
    // carries a public share of these costs.
    void clearTokuteiTotals();
    bool tokuteiHasPublicShare() const;
    // The reduction rate and its list look open to input exactly while the reduction is on.
    void showKeigenColours();
    void DispTokuteiNyusyo();
    void DispSyafukuList();
    void DispSyafukuRitu();
    // False, after showing why, when the reduction rate of a ticked reduction is no number
    // above 0.
    bool checkKeigenRitu();
    // The confirmation date the dialogs get: 0 for an unconfirmed statement.
    rtl::TDateTime dialogKakuteiDate() const { return m_kakuteiDate > 0 ? m_kakuteiDate : 0; }
    void buildPages();
    void layoutForForm();
    void applyReadOnly();
    // Shows the public-assistance field when it applies to the payer shown; whether it does.
    bool publicAssistanceField();
    void ShowRiyosya();
    void LoadMeisai();
    void DispYosiki(int index);
    void dispLines();
    // Every grid of the screen as wide as its titles and values need at the screen's font.
    void widenGridColumns();
    void dispItiran();
    void dispBill1();
    void dispBill2();
    void DispSyokuji();
    void DispTokutei();
    void DispKinkyu();
    void DispTokutei2();
    // The medical totals alone: the emergency and special-treatment totals hidden, the
    // totals captioned for the special treatment.
    void ShowMedicalTotalsOnly();
    void markModified();
    // A text of the payer shown changed in its edit.
    void payerFieldChanged(QString THknRepKohiBetu::*field, const TZXEdit& edit);
    // The line dialog shown with the exchange; true, the statement marked modified, when it
    // handed a line back.
    bool lineDialog(TTeireExchange exchange, rtl::TDateTime kakuteiDate);
    // The cells of a medical totals grid into the payer's totals block and rates.
    void writeBill2(const TZXStringDataGrid& grid, std::size_t block);
    bool listShows(const THknRepKohiBetuMeisai& line) const;
    int selectedRow() const;
    void lineButtons();
    void moveLine(int step);
    bool save(bool fromClose);
    void addSyurui(const QString& serviceCode, THknRepKyotaku& statement);
    void fillTeireFromRow(int row);
    QString kohiNameOf(int index) const;

    TStatementEditorContext m_context;
    db::Query m_qryWork1;
    db::Query m_qryWork2;
    db::Query m_qryWork3;
    db::Query m_logQuery;
    THokenInfo m_hoken;
    TSeikyuDataCheck m_check;
    std::unique_ptr<TKaigoSeikyu> m_seikyu;
    std::unique_ptr<THknRepKyotaku> m_meisai;
    // The statement's rows as read, which its save holds against other workstations.
    std::unique_ptr<claims::TClaimRowsGuard> m_guard = claims::TClaimRowsGuard::Statement();
    TTeireExchange m_teire;
    TTankiExchange m_tanki;
    std::unique_ptr<QMenu> m_gaibuMenu;

    // entry values
    QString m_riyosyaID;
    QString m_riyosyaName;
    rtl::TDateTime m_kakuteiDate = 0;
    int m_sityosonCD = 0;
    QString m_hihokenNo;
    int m_seikyuKbn = 0;
    int m_serviceYM = 0;
    int m_seikyuYM = 0;
    int m_yosikiCD = 0;
    QString m_jigyosyoName;
    int m_jigyosyoCD = 0;

    // working state
    bool m_dispLock = false;
    bool m_kohiChanging = false;
    bool m_saveStopped = false;
    bool m_modified = false;
    bool m_readOnly = false;
    int m_kohiIndex = -1;
    int m_kinkyuIndex = 0;
};
