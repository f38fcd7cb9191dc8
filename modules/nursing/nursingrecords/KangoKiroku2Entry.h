#pragma once

// The nursing record II entry screen: one recipient's records II in a history list on the
// left and the selected record's fields on tabs on the right, in the old layout (patient
// state, care given and five input items as the record environment names them) or the
// new one (vital signs, care given, SOAP and remarks). Every edit of the record names the
// history list as its control owner, so it always shows the selected record; the history
// list adds, copies, deletes and saves rows. Saving checks the times, asks before a
// same-day overlap, and moves the visit's care records when the actual start changed.

#include "framework/forms/controls/ZXMain.h"
#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"

#include "platform/rtl/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class TZBCareKirokuBunruiView;
class TZBCareKirokuM;
class TZBCKKomoku;
class TZBIryouKikanListView;
class TZBKakusyuMeisyoM;
class TZBRiyosyaDataEnv;
class TZBRiyosyaDataSakusei;
class TZBSvcKikanMListView;
class TZLKangoKiroku2;
class TZLKangoKiroku2Rireki;
class TCarecalcNaiyoKbnM;
struct TCarecalcMasterSource;
class TZXClbEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXShowParam;
class TZXOpenKey;
class TZXDateEdit;
class TZXList;
class TZXMemoEdit;
class TZXMultiGrid;
class TZXNumberEdit;
class TZXRadioGroupEditA;
class TZXRegistStateEdit;
class TZXResourceCtrl;
class TZVRiyosyaCareKiroku;
class TZXSanteiKomokuM;
class TZXTextEdit;
class TZXTimeEdit;
class TZXTimeRangeEdit;

class TfrmKangoKiroku2 : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmKangoKiroku2(QWidget* AParent = nullptr);
    ~TfrmKangoKiroku2() override;

    // Header.
    TZXTextEdit* slRiyosya = nullptr;
    TZXRadioGroupEditA* rgServiceStatus = nullptr;
    TZXRegistStateEdit* cboRegistStateEdit = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* spbSeikyuInfo = nullptr;
    // History.
    TZXComboBoxEditA* cboRegistDateKbn = nullptr;
    TZXMultiGrid* sdgRirekiList = nullptr;
    // Pages.
    QTabWidget* pgcKiroku = nullptr;
    QWidget* tabKihon = nullptr;
    QWidget* tabBaital = nullptr;
    QWidget* tabJissiKangoNaiyo = nullptr;
    QWidget* tabSoap = nullptr;
    QWidget* tabKanjyaJyotai = nullptr;
    QWidget* tabJissiNaiyo = nullptr;
    QWidget* tabBiko[5] = {};
    QTabWidget* pgcKihon = nullptr;
    QWidget* tabJisseki = nullptr;
    QWidget* tabSeikyu = nullptr;
    // 基本.
    TZXNumberEdit* selMainHomonsyaID = nullptr;
    TZXNumberEdit* selSubHomonsyaID = nullptr;
    TZXNumberEdit* cboHokokuSakuseisyaSikakuID = nullptr;
    TZXNumberEdit* cboHokokuSakuseisyaSikakuID2 = nullptr;
    TZXDateEdit* dtpHomonDate = nullptr;
    TZXTimeRangeEdit* dtpHomonTimeRange = nullptr;
    QLabel* lblHomonTimeRange = nullptr;
    TZXTimeEdit* dtpIdoTime = nullptr;
    TZXRadioGroupEditA* rgHomonsaki = nullptr;
    TZXNumberEdit* dtpGaf = nullptr;
    QGroupBox* grpNextHomon = nullptr;
    QPushButton* btnNextHomonTorikomi = nullptr;
    QPushButton* btnNextHomonTimeRangeClear = nullptr;
    QGroupBox* grpSyujii = nullptr;
    QPushButton* btnTorikomi = nullptr;
    TZXComboBoxEdit* cboIryoKikanID = nullptr;
    TZXComboBoxEdit* cboSyujiiID = nullptr;
    TZXDateEdit* dtpNextHomonDate = nullptr;
    TZXTimeRangeEdit* dtpNextHomonTimeRange = nullptr;
    // The service organisation of the record ("サービス事業"): the organisations of the
    // current operation project, all of them without one.
    TZXComboBoxEdit* cobServiceKikan = nullptr;
    // The content kinds the record's organisation may book on the visit date.
    TZXComboBoxEdit* cboKaigoNaiyoKbn = nullptr;
    TZXTimeRangeEdit* dtpHomonTimeRangeY = nullptr;
    QLabel* lblHomonTimeRangeY = nullptr;
    QLabel* lblNextHomonTimeRange = nullptr;
    TZXComboBoxEditA* cboKihonSanteiKbn = nullptr;
    // The claim's addition/subtraction items ("加減算項目") the record's organisation and
    // content kind allow; ticking one unticks the others of its duplicate key.
    TZXClbEdit* clbSanteiKomokuList = nullptr;
    // New layout.
    TZXMultiGrid* sdgKanjyaJyotai_P1 = nullptr;
    QLabel* lblFaceHandan = nullptr;
    TZXComboBoxEditA* cboFaceHandan[5] = {};
    TZXMultiGrid* sdgJissiKangoNaiyo_P1 = nullptr;
    // The choices of the care given (new layout): the list entries of the environment's
    // care-given item that the list does not hold yet, narrowed by the fuzzy search.
    QListWidget* sdgSelJissiKangoNaiyo_P1 = nullptr;
    QLineEdit* edtJissiNaiyo = nullptr;
    QPushButton* btnAddJissiNaiyo = nullptr;
    QPushButton* btnDelJissiNaiyo = nullptr;
    // The care-given item's entries in the general-purpose item module: a new one, and
    // the maintenance of them all.
    QPushButton* btnAdd = nullptr;
    QPushButton* btnHanyoMaster = nullptr;
    // How the general-purpose item module is reached; the module loader's when unset.
    TZXHanyoMasterScreen HanyoMasterScreen;
    TZXMemoEdit* edtBiko1_P1 = nullptr;
    TZXMemoEdit* edtBiko2_P1 = nullptr;
    TZXNumberEdit* dtpGafHanteiAtai = nullptr;
    // Old layout.
    TZXMultiGrid* sdgKanjyaJyotai = nullptr;
    TZXMultiGrid* sdgJissiKangoNaiyo = nullptr;
    TZXMemoEdit* edtBiko[5] = {};
    // Bottom.
    QPushButton* spbExcelPreview = nullptr;
    QPushButton* spbPreview = nullptr;
    QPushButton* spbSave = nullptr;
    QPushButton* spbClose = nullptr;

    // The record shown on the tabs; none when nothing is selected.
    TZLKangoKiroku2* Selected() const;
    bool IsNewLayout() const { return FNewLayout; }
    bool IsApprovalCheck() const { return FApprovalCheck; }
    // The patient-state (kind 70) and care-given (kind 80) entries of the record's
    // environment; none without.
    TZBRiyosyaDataSakusei* KanjyaJyotaiEntry() const { return FKanjyaJyotaiEntry; }
    TZBRiyosyaDataSakusei* JissiKangoNaiyoEntry() const { return FJissiKangoNaiyoEntry; }

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AErrorUmu, QString& AErrorMsg);
    void ZXFormSetSaveMsg(bool& AShowSaveMsg, bool& ACancel);
    void ZXFormSetSaveDBBefore();
    void ZXFormSetSaveDBAfter();

    // "ケア記録へ": the saved visit handed over to the care-record entry program, whose
    // records then fill the value grids. Refused without recipient, without actual
    // times and with unsaved changes.
    void btnCareKirokuClick();
    // "請求情報": the recipient's claim information in its own module; without that
    // module in the installation the user is told so and nothing changes.
    void spbSeikyuInfoClick();
    // The physician from the instruction documents or the movement information; asked
    // first when the user runs it (AByUser), overwriting without asking otherwise.
    void btnTorikomiClick(bool AByUser);
    // The chosen institution offers its physicians, its only one chosen at once; without
    // one the record's department and physician are cleared.
    void cboIryoKikanIDZXChange();
    // The institution master, when installed; the institutions are read again after it.
    void cboIryoKikanIDZXLabelClick();
    // A physician entry: the name, and the department of the chosen institution.
    QString cboSyujiiIDItemText(TObject* AEntry) const;
    // The selected record filled from an earlier one the user picks in the copy-source
    // dialog; the visit's care records are copied with it in one transaction.
    void btnCopyClick();
    // The selected record's printed form in the report preview (old layout).
    void ZXFormSetPreview();
    // The selected record written into its workbook template and shown: not for format
    // kinds other than 1 and 2, refused without a content kind.
    void spbExcelPreviewClick();

    QString sdgRirekiListCellText(int ACol, const TZLKangoKiroku2& ARecord) const;
    void sdgRirekiListZXBtnClickBefore(int AButton, TObject* AObject, bool& ACancel);
    void sdgRirekiListZXSetInitialSelClass(TObject*& AObject);
    void sdgRirekiListZXSelectAssign(TZLKangoKiroku2& ARecord);
    void sdgRirekiListZXSelectAssignLoadClassBefore(TZLKangoKiroku2& ARecord);
    void sdgRirekiListZXSelectAssignLoadClassAfter();
    // The service status changed (AByUser: chosen by the user, not run after a load):
    // the times follow the pair of statuses, a newly performed visit is numbered, and the
    // time edits are enabled as the status allows.
    void rgServiceStatusZXChange(bool AByUser);
    // The main visitor changed: the visitor's name and, chosen by the user, qualification
    // are taken from the staff master; a nurse of qualification 4, 5 or 6 on an
    // organisation of benefit kind 1 or 2 makes the content kind 50.
    void selMainHomonsyaIDZXChange(bool AByUser);
    // The sub visitor changed: name and, chosen by the user, qualification.
    void selSubHomonsyaIDZXChange(bool AByUser);
    // The organisation of the record: its details and, for the visit date, the
    // addition/subtraction items of the calculation master (none without one); the
    // basic-calculation choice shows for benefit kind "8" only.
    // The organisation's items and content kinds are reloaded; a change by the user
    // (AByUser) also takes the content kind from the recipient's calculation settings.
    void cobServiceKikanZXChange(bool AByUser = false);
    // The addition/subtraction items the list chooses from.
    TZXSanteiKomokuM* SanteiKomokuM() const { return FSanteiKomokuM.get(); }
    // The list shows the offered items with the record's chosen ones ticked.
    void ReloadSanteiKomokuList();
    // The content kind changed: with an organisation, the format kind follows its benefit
    // kind and the kind, the visit place shows for format 2 only and the layout is
    // applied again for the new format.
    // The content kind changed (by the user: AByUser, which also reloads both visitors).
    void cboKaigoNaiyoKbnZXChange(bool AByUser = false);
    // The next visit taken, after a question, from the recipient's first record II after
    // this visit's date and start; none found clears it.
    void btnNextHomonTorikomiClick();
    void btnNextHomonTimeRangeClearClick();
    // The visit date changed: the revision's fields follow it.
    void dtpHomonDateZXChange();
    // "←": the ticked choices, or the current one without ticks, join the care given,
    // within the limit of the call option.
    void btnAddJissiNaiyoClick();
    // "→": the selected care given goes back to the choices.
    void btnDelJissiNaiyoClick();
    void ReloadJissiNaiyoChoices();
    // "新規追加" and "マスタ管理": the module works on the care-given item's general item;
    // the choices show what it hands back, the entry it names chosen.
    void btnAddClick();
    void btnHanyoMasterClick();

private:
    // The visitor selectors' tops without and with the qualification fields.
    static constexpr int kSelectorTopOld = 31;
    static constexpr int kSelectorTopNew = 15;
    TZLKangoKiroku2Rireki* Rireki() const;
    void BuildHeader(QWidget& AParent);
    void BuildHistory(QWidget& AParent);
    void BuildPages(QWidget& AParent);
    void BuildKihon();
    void BuildNewLayoutPages();
    void BuildOldLayoutPages();
    void BuildBottom(QWidget& AParent);
    void SetupHistoryList();
    // The visit time's length beside a range, "（60分）"; empty for an invalid range.
    void ShowRangeMinutes(const TZXTimeRangeEdit& AEdit, QLabel& ALabel) const;
    void ApplyRiyosyaDataEnv(TZBRiyosyaDataEnv* AEnv, const QString& ASyosikiKbn);
    void SetBikoTab(TZBRiyosyaDataEnv& AEnv, int AKind, int ATab, const QString& ASyosikiKbn);
    void SetRevisionControls();
    // The pages, buttons and visitor fields of the layout before a record is chosen: the
    // layout's own pages only, its own preview button, the fields of no revision.
    void ShowLayoutWithoutRecord();
    // The preview button and physician box of the layout.
    void ShowLayoutButtons();
    // The calculation master the module host holds; none outside a module call.
    TCarecalcMasterSource MasterSource() const;
    // The content kinds of the record's organisation on its visit date.
    void LoadContentKinds(const TZLKangoKiroku2& ARecord);
    // Shows the record's content kind, offering it as well when the master does not list
    // it, so that writing the edits back never drops it.
    void ShowContentKind(const TZLKangoKiroku2& ARecord);
    // The content kind the recipient's calculation settings give for the social resource,
    // the date and the organisation; empty when none (or on a database error).
    QString GetDefaultKaigoNaiyoKbn(const QString& ARiyosyaID, int ASigenCD, rtl::TDateTime ADate, int AKikanCD) const;
    void SetTabVisible(QWidget* ATab, bool AVisible);
    // A record without format kind is of format "1", without registration state 本登録.
    static void ApplyDefaults(TZLKangoKiroku2& ARecord);
    // In approval-check mode an approved record is refused ("承認済みのため変更できません").
    bool ApprovalGuard(const TZLKangoKiroku2& ARecord) const;
    // Writes the edits of the record into it.
    void WriteBackRecord();
    // Locks the record when approved in approval-check mode.
    void ApplyApprovalLock(const TZLKangoKiroku2& ARecord);
    QString ShowString(int AIndex) const;
    // The saved record handed to every receiver of records II delivered from outside the
    // package (the tasks of the outside project whose program is of kind 7 with "8" among
    // its values); a refusing receiver stops the others. Nothing without receivers.
    void SendToOutsideReceivers(const TZLKangoKiroku2& ARecord) const;
    // A command on the visit needs a recipient and the actual times: each refusal warns
    // with the command's own text and focuses the field.
    bool CheckRecipientAndVisitTimes(const TZLKangoKiroku2& ARecord, const QString& ANoRecipient,
                                     const QString& ANoTimes);
    // A visitor's qualification changed (ABinding "1" main, "2" sub): the items bound to
    // that visitor follow it.
    void ApplyVisitorItems(const QString& ABinding, const QString& AQualification);
    // The record value dialog of a value grid gets the environment entry's conditions
    // and the item master; the old layout's grids put an empty string first.
    // The environment's care-given item of the new layout; none without one.
    const TZBCKKomoku* JissiNaiyoItem() const;
    void ShowJissiNaiyoMaster(bool AAdd);
    // The service organisation the recipient's movements name for the visit day: the use
    // of kind 5 in force, else the visit status of the movement task; 0 without one.
    int MovementOrganisation(const TZLKangoKiroku2& ARecord) const;
    void PrepareValueDialog(bool APatientState, bool AOldLayoutGrid, TZXShowParam& AParam) const;
    // The picture of a value whose item is a choice and whose chosen entry has one, with
    // the entry's name; a null image otherwise.
    QImage ValuePicture(const TZVRiyosyaCareKiroku& AValue, QString& AText) const;
    // The care-record item of a value; none when the master does not have it.
    const TZBCKKomoku* ValueItem(const TZVRiyosyaCareKiroku& AValue) const;
    // A value grid's cells: the item's name (the value's own, else the environment
    // condition's, else the item's) and the value as its item writes it.
    QString ValueItemName(const TZVRiyosyaCareKiroku& AValue, bool APatientState) const;
    QString ValueDisplayText(const TZVRiyosyaCareKiroku& AValue) const;
    // The unit name ("単位" of the names master) of the item's general item; empty without.
    QString ValueUnitName(const TZBCKKomoku& AItem) const;
    // The classification of a value's care-record item; empty without one.
    QString ValueBunruiName(const TZVRiyosyaCareKiroku& AValue) const;
    // Loads the organisations the record may name: those of the history's operation
    // project, with their service-type codes, when the project lists any.
    void LoadServiceOrganisations(const TZXOpenKey& AKey);

    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
    std::unique_ptr<TZBSvcKikanMListView> FSvcKikanList;
    std::unique_ptr<TZBCareKirokuM> FCareKirokuM;
    std::unique_ptr<TZBCareKirokuBunruiView> FBunruiView;
    std::unique_ptr<TZBKakusyuMeisyoM> FMeisyoM;
    std::unique_ptr<TZXSanteiKomokuM> FSanteiKomokuM;
    std::unique_ptr<TCarecalcNaiyoKbnM> FNaiyoKbnM;
    std::unique_ptr<TZXResourceCtrl> FResources;
    // The ticked codes of the item list, written into the record at every change.
    QStringList FSanteiCodes;
    TObject* FCallerRecord = nullptr;
    TZBRiyosyaDataSakusei* FKanjyaJyotaiEntry = nullptr;
    TZBRiyosyaDataSakusei* FJissiKangoNaiyoEntry = nullptr;
    QString FPrevServiceStatus;
    bool FApprovalCheck = false;
    bool FNewLayout = false;
    // The selected new record's event number was taken by a save not yet ended well.
    bool FEventNumbered = false;
};
