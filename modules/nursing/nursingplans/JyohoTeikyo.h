#pragma once

// The information-provision letter entry screen: one letter about a recipient for a
// month to a municipality, a public health centre director, a school or a medical
// institution. The layout version stored with the letter decides which content tab it
// has; the addressee kind, changeable at any time, decides which fields show, where
// they sit and what they are called, and which texts a save clears. Saving runs the
// framework's save of the letter (one transaction); printing hands the letter to the
// module's letter print form. The imports fill the nursing content and special notes
// from the month's latest report.

#include "modules/nursing/nursingplans/PhysicianCombos.h"

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class TObject;
class TZBIryouKikanListView;
class TZBKakusyuCodeM;
class TZBRiyosyaB;
class TZLKangoJyohoteikyo;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXMemoEdit;
class TZXNumber;
class TZXNumberEdit;
class TZXOpenKey;
class TZXRadioGroupEditA;
class TZXTextEdit;

// Sets the letter's main disease from the recipient's instruction documents of the
// project, special instructions passed over: the first (newest) one whose instruction or
// drip-infusion period overlaps the letter month, else the newest; without any document
// of the project, from the month's movement records. The names that are set are joined
// with "、". False when nothing was set.
bool fImportJyohoteikyoSyusyobyo(TZLKangoJyohoteikyo& ALetter);

// Sets the letter's institution, department and physician from the recipient's
// instruction documents of the project: the first (newest) one overlapping the letter
// month that names an institution, else the newest; without any document of the project,
// from the month's movement records. False when nothing was set.
bool fImportJyohoteikyoSyujii(TZLKangoJyohoteikyo& ALetter);
// The same for any document of the key's recipient, project and month: its institution,
// department and physician codes.
bool fImportSyujii(const TZXOpenKey& AKey, TZXNumber& AIryouKikanCD, TZXNumber& ASinryoKamokuCD, TZXNumber& ASyujiiCD);
// The question before an import of AWhat ("主治医", "主傷病名") from the instruction
// documents or movement records.
QString fSijisyoTorikomiQuestion(const QString& AWhat);

class TfrmJyohoTeikyo : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmJyohoTeikyo(QWidget* AParent = nullptr);
    ~TfrmJyohoTeikyo() override;

    QLabel* lblTaisyoNengetu = nullptr;
    QLabel* lblYosikiKbn = nullptr;
    TZXComboBoxEditA* cboTeikyoSakiKbn = nullptr;
    TZXTextEdit* cboTeikyoSakiName = nullptr;
    QTabWidget* pctrlJyoho = nullptr;

    // "利用者／主治医に関する情報".
    QWidget* tsRiyosya = nullptr;
    TZXDateEdit* cboSakuseiDate = nullptr;
    TZXNumberEdit* selKeikakusakuseisya = nullptr;
    TZXTextEdit* txtSyokugyo = nullptr;
    // The recipient's certifications, headed by "自立"; no choice is required.
    TZXComboBoxEdit* cbYokaigoJyoho = nullptr;
    TZXComboBoxEdit* cboIryoKikan = nullptr;
    TZXComboBoxEdit* cboSyujii = nullptr;
    QPushButton* btnTorikomi = nullptr;
    TZXMemoEdit* txtSyusyobyo = nullptr;
    QPushButton* btnTorikomiSyobyo = nullptr;
    QPushButton* btnByomei = nullptr;
    TZXMemoEdit* txtSyobyoKeika = nullptr;
    TZXMemoEdit* txtKioReki = nullptr;
    TZXMemoEdit* txtNyuinNyusyoIryoKikan = nullptr;
    TZXMemoEdit* txtSonotaRiyoService = nullptr;

    // The daily life.
    QWidget* tsNitijyoSeikatu = nullptr;
    QWidget* pnlSityoson = nullptr;
    TZXRadioGroupEditA* rdoIdo = nullptr;
    TZXRadioGroupEditA* rdoHaisetu = nullptr;
    TZXRadioGroupEditA* rdoKigae = nullptr;
    TZXRadioGroupEditA* rdoSyokuji = nullptr;
    TZXRadioGroupEditA* rdoNyuyoku = nullptr;
    TZXRadioGroupEditA* rdoSeiyo = nullptr;
    TZXMemoEdit* txtByojyo = nullptr;
    QWidget* pnlHokensyotyo = nullptr;
    TZXMemoEdit* txtSyokuseikatu = nullptr;
    TZXMemoEdit* txtFukuyakutou = nullptr;
    TZXMemoEdit* txtTaijin = nullptr;
    TZXMemoEdit* txtKazoku = nullptr;

    // "看護の内容等" of the layouts before 6.
    QWidget* tsKangoNaiyo = nullptr;
    TZXNumberEdit* edtHomonNissu = nullptr;
    TZXNumberEdit* edtHomonKiasu = nullptr;
    TZXMemoEdit* txtKangoNaiyo = nullptr;
    QPushButton* btnGetKangoNaiyo = nullptr;
    TZXMemoEdit* txtHokenSvc = nullptr;
    TZXMemoEdit* txtRyuijiko = nullptr;
    QPushButton* btnGetTokkiJiko = nullptr;

    // "看護の内容等" of layout 6 and later: its controls sit at fixed tops.
    QWidget* tsKangoNaiyo2 = nullptr;
    TZXNumberEdit* edtHomonNissu2 = nullptr;
    TZXNumberEdit* edtHomonKiasu2 = nullptr;
    QLabel* lblNote2 = nullptr;
    TZXMemoEdit* txtKazokuInfo = nullptr;
    TZXMemoEdit* txtKangoMondai = nullptr;
    TZXMemoEdit* txtKangoNaiyo2 = nullptr;
    QPushButton* btnGetKangoNaiyo2 = nullptr;
    TZXMemoEdit* txtIryoCareRyuiJiko = nullptr;
    TZXMemoEdit* txtHokenSvc2 = nullptr;
    TZXMemoEdit* txtRyuijiko2 = nullptr;
    QPushButton* btnGetTokkiJiko2 = nullptr;

    // The special-note menus: "「病状の経過」を取込む" and "「特記すべき事項」を取込む".
    QMenu* pumGetTokkiJiko = nullptr;
    QAction* memGetByojyoKeika = nullptr;
    QAction* memGetTokkiJiko = nullptr;
    QMenu* pumGetTokkiJiko2 = nullptr;
    QAction* memGetByojyoKeika2 = nullptr;
    QAction* memGetTokkiJiko2 = nullptr;

    QPushButton* spbEdit = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnPreview2 = nullptr;
    QPushButton* btnSave2 = nullptr;

    void ZXFormSetInitialize();
    // A new or copied letter takes its main disease and physician at once, without a question.
    void ZXFormSetLoadClassBefore();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetSaveClassAfter();
    // Prints (from btnPrint) or previews the letter.
    void ZXFormSetPreview(QObject* ASender);
    // Shows, places, names and links the fields the addressee kind and layout give.
    void cboTeikyoSakiKbnZXChange();
    // Appends the month's latest report's nursing content to the letter's (after a question).
    void GetKangoNaiyo(TZXMemoEdit* AMemo);
    // Appends the report's course of illness (AByojyoKeika) or special notes to the
    // letter's special notes (after a question).
    void GetTokkiJiko(TZXMemoEdit* AMemo, bool AByojyoKeika);
    // Takes the physician from the instruction documents or the movement records, after
    // a question when AAsk.
    void btnTorikomiClick(bool AAsk);
    // Takes the main disease from the instruction documents or the movement records,
    // after a question when AAsk.
    void btnTorikomiSyobyoClick(bool AAsk);
    // The disease-name picker is a module of another delivery.
    void btnByomeiClick();
    // Asks the source of the month's visit-day count and visit count and takes them; the
    // edits of the tab whose count label was clicked show them.
    void edtHomonNissuZXLabelClick(TZXNumberEdit* ADays);
    // Sets the certification valid at the end of the letter month (after a question).
    void cbYokaigoJyohoZXLabelClick();
    // The text of an entry of the care-need combo.
    QString YokaigoJyohoText(TObject* AEntry) const;

private:
    TZLKangoJyohoteikyo* Letter() const;
    bool LaterLayout() const;
    void BuildPersonTab();
    void BuildLifeTab();
    void BuildContentTabs();
    // The codes of the shown letter's physician; none without one.
    TPhysicianCodes PhysicianCodes() const;
    // The report text appended to ATarget, the member AMemo shows, after what is being
    // typed there and a CR LF when both are non-empty.
    void AppendFromReport(const QString& AQuestion, const std::function<QString(const class TZLKangoHokokusyo&)>& AText,
                          class TZXText& ATarget, TZXMemoEdit& AMemo);

    std::unique_ptr<TZBRiyosyaB> FRiyosya;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
};
