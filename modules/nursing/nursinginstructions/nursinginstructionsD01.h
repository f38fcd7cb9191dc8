#pragma once

// The instruction screen: one recipient's physicians' instruction documents listed on
// the left (newest period first), the selected one edited on the right on the page
// control of its kind (D1 to D5 for kinds 1 to 5). Every edit names the list as its
// control owner, so it always shows the selected document; the list adds, copies and
// deletes documents, and the form's save writes the selected one in one transaction.
// The choices of a check box or radio enable the edits that depend on them and empty
// them (in the document too) when they are switched off. The commands prepare new and
// copied documents, import physician and diseases from the movement information, copy
// a service organisation into the facility section of kind 2, and print.

#include "framework/forms/controls/ZXMain.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TObject;
class TZBIryouKikanListView;
class TZBKakusyuCodeM;
class TZBRiyosyaNinteiView;
class TZBSvcKikanMListView;
class TZLHKSijisyo;
class TZLHKSijisyoView;
class TZBRiyosyaB;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXCustomEdit;
class TZXMemoEdit;
class TZXMultiGrid;
class TZXRadioGroupEditA;
class TZXRegistStateEdit;
class TZXRiyosyaSel2;
class TZXShowParam;
class TZXTextEdit;
class TZXWarekiEdit;
class TZXWarekiRangeEdit;
enum TZXMultiButton : quint8;

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    // The tabs of the five kinds, by kind - 1.
    static constexpr int kKinds = 5;

    TZXRiyosyaSel2* selRiyosya = nullptr;
    TZXRegistStateEdit* cboRegistStateEdit = nullptr;
    QPushButton* spbEdit = nullptr;
    QPushButton* btnPrint = nullptr;
    TZXComboBoxEditA* cboLayout = nullptr;
    TZXMultiGrid* sdgHKSijisyoList = nullptr;
    QLabel* lblYosikiKbn = nullptr;
    TZXComboBoxEditA* rgSijisyoKbn = nullptr;
    TZXWarekiEdit* dtpSakuseiDate = nullptr;
    std::array<QTabWidget*, kKinds> pctrl{};

    // The header fields on each kind's "基本情報" tab (none where the kind has none:
    // the flags of kinds 2 and 4, the drip-injection period of kinds 2 and 4).
    std::array<QPushButton*, kKinds> btnTorikomi{};
    std::array<TZXCheckBoxEdit*, kKinds> chkIsHKSijisyo{};
    std::array<TZXWarekiRangeEdit*, kKinds> dtpSijiDateRange{};
    std::array<TZXCheckBoxEdit*, kKinds> chkIsTentekiSijisyo{};
    std::array<TZXWarekiRangeEdit*, kKinds> dtpTentekiSijiDateRnage{};
    std::array<TZXMemoEdit*, kKinds> edtBiko{};
    // The institution and physician of kinds 1, 3, 4 and 5.
    std::array<TZXComboBoxEdit*, kKinds> cboIryoKikanID{};
    std::array<TZXComboBoxEdit*, kKinds> cboSyujiiID{};
    // The main diseases (1)-(3) and further diseases of kinds 1, 2 and 4, with their
    // "選択" buttons.
    std::array<std::array<TZXCustomEdit*, 4>, kKinds> edtSyusyobyo{};
    std::array<std::array<QPushButton*, 4>, kKinds> btnByomeiSel{};
    // The certification and independence of kinds 1 and 2, the psychiatric one of kind 4.
    std::array<TZXComboBoxEdit*, 2> cboNinteiInfo{};
    std::array<TZXComboBoxEdit*, 2> cboJiritudoSyougai{};
    std::array<TZXComboBoxEdit*, 3> cboJiritudoNinchi{};
    // Kind 2's facility: the organisation combo and its copy button.
    TZXComboBoxEdit* cboSelSvcKikan = nullptr;
    QPushButton* spbCopySvcKikan = nullptr;

    // The edit of the name (for example "edtD4Ryui_Gappei"); none for another name.
    template <class E>
    E* Edit(const QString& AName) const { return findChild<E*>(AName); }

    // The selected document; none without a selection.
    TZLHKSijisyo* Selected() const;
    TZLHKSijisyoView* View() const;
    // The disease-name picker, a module of another delivery: true with the names chosen.
    // None: the picker module of the basic-information folder is started; when it is
    // not installed nothing happens.
    std::function<bool(QStringList&)> OnPickDisease;

    // 0 at start, 1 after "new", 3 after "copy".
    int EditMode() const { return FEditMode; }

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AErrorUmu, QString& AErrorMsg);
    void ZXFormSetSaveClassAfter();
    void ZXFormSetSaveDBBefore();
    void ZXFormSetSaveDBAfter();
    // Hands the saved document's recipient to the linked programs that take it.
    void SendRecipientToLinkedPrograms();
    void sdgHKSijisyoListZXSelectAssign(TZLHKSijisyo& ADocument);
    void sdgHKSijisyoListZXSelectAssignLoadClassAfter();
    void sdgHKSijisyoListZXBtnClickBefore(TZXMultiButton AButton, TZLHKSijisyo& ADocument, const TZXShowParam& AParam);
    void sdgHKSijisyoListZXSetInitialSelClass(TObject*& AObject);
    QString sdgHKSijisyoListCellText(int ACol, const TZLHKSijisyo& ADocument) const;
    void rgSijisyoKbnZXChange();
    // The instruction (AHK) or drip-injection flag of the tab (kinds 1, 3, 5) changed.
    void chkFlagZXChange(int ATab, bool AHK);
    void cboIryoKikanIDZXChange(int ATab);
    void selRiyosyaZXChange();
    void cboLayoutZXChange();
    void btnTorikomiClick(int ATab);
    // The disease picker of tab ATab (0, 1 or 3) for disease AWhich (1-3, 4 further).
    void btnByomeiSelClick(int ATab, int AWhich);
    void cboIryoKikanIDZXLabelClick(int ATab);
    void spbEditClick();
    void spbCopySvcKikanClick();
    void btnPrintClick();
    void ZXFormSetPreview();

    // The text of a certification entry: period, care level and state names.
    QString NinteiInfoText(TObject* AEntry) const;
    // The text of a physician entry of the tab: the name, and the department of the
    // tab's institution.
    QString SyujiiText(int ATab, TObject* AEntry) const;

private:
    // The names chosen in the disease-name module; false when it is not installed or
    // nothing was chosen.
    bool PickDiseaseFromModule(QStringList& APicked);
    void BuildHeader();
    void BuildList(QWidget& AParent);
    void BuildPages(QWidget& AParent);
    void BuildState(QTabWidget& ATabs, int ATab);
    void BuildD1(QTabWidget& ATabs);
    void BuildD2(QTabWidget& ATabs);
    void BuildD3(QTabWidget& ATabs);
    void BuildD4(QTabWidget& ATabs);
    void BuildD5(QTabWidget& ATabs);
    // The "基本情報" tab's import button, period and (kinds 1, 3, 5) flags.
    QWidget* BuildBasic(QTabWidget& ATabs, int ATab, const QString& AHKCaption);
    void BuildPhysician(QWidget& APage, int ATab);
    void BuildDiseases(QWidget& APage, int ATab);
    void BuildEquipment(QWidget& APage, int ATab);
    void BuildMemoTab(QTabWidget& ATabs, int ATab);
    void SetupList();
    // Links the header controls of the kind's tab, unlinking the others.
    void LinkHeader(TZLHKSijisyo& ADocument);
    void ApplyLayoutVersion();
    // The enable rules of the document's kind.
    void ApplyRules();
    void ReloadPersonViews();
    void RefreshSelectedRow();
    // Shows the page control of the kind (1 to 5) alone; none for another kind.
    void ShowKindPanel(int AKind);
    // The movement view keyed for the document's recipient and the project's movement task.
    static void UseMovementTask(class TZLIdoHomonInfoView& AMovements, const TZLHKSijisyo& ADocument);
    bool ImportSyujiiFromIdo(TZLHKSijisyo& ADocument, const class TZXDateRange& APeriod);
    bool ImportSyusyobyoFromIdo(TZLHKSijisyo& ADocument, const class TZXDateRange& APeriod);

    // The edit bound to a field of the selected document: made, named, and remembered
    // with its binding.
    template <class E, class F>
    E* Bound(QWidget* AParent, const QString& AName, const QString& ACaption, F AField);
    TZXMemoEdit* Memo(QWidget* AParent, const QString& AName, const QString& ACaption,
                      std::function<class TZXText*(TZLHKSijisyo&)> AField, const char* AKey = "");
    TZXTextEdit* Text(QWidget* AParent, const QString& AName, const QString& ACaption,
                      std::function<class TZXText*(TZLHKSijisyo&)> AField, int ALimit = 0, const char* AKey = "");
    TZXCheckBoxEdit* Check(QWidget* AParent, const QString& AName, const QString& ACaption,
                           std::function<class TZXBoolean*(TZLHKSijisyo&)> AField);
    TZXRadioGroupEditA* Radio(QWidget* AParent, const QString& AName, const QString& ACaption,
                              std::function<class TZXFieldType*(TZLHKSijisyo&)> AField,
                              const std::vector<std::pair<QString, QString>>& AItems, int AColumns = 3);
    TZXComboBoxEditA* Combo(QWidget* AParent, const QString& AName, const QString& ACaption,
                            std::function<class TZXFieldType*(TZLHKSijisyo&)> AField,
                            const std::vector<std::pair<QString, QString>>& AItems);
    // A check box whose ticking enables the dependents (unticking empties them).
    void Rule(TZXCheckBoxEdit* ACheck, std::vector<TZXCustomEdit*> ADependents);
    // A radio whose value ACode enables the dependents.
    void Rule(TZXRadioGroupEditA* ARadio, const QString& ACode, std::vector<TZXCustomEdit*> ADependents);
    static void Enable(const std::vector<TZXCustomEdit*>& AEdits, bool AOn);

    std::array<std::unique_ptr<TZBIryouKikanListView>, kKinds> FIryouKikan;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    std::unique_ptr<TZBRiyosyaNinteiView> FNintei;
    std::unique_ptr<TZBRiyosyaB> FRiyosya;
    std::unique_ptr<TZBSvcKikanMListView> FSvcKikan;
    // The layout choice for new documents keeps its own value.
    std::unique_ptr<class TZXText> FLayout;
    std::vector<std::function<void(TZLHKSijisyo&)>> FBinders;
    // The enable rules, each run for its tab's kind.
    std::array<std::vector<std::function<void()>>, kKinds> FRules;
    int FEditMode = 0;
    // A new document took an event number in a save.
    bool FEventNumbered = false;
};
