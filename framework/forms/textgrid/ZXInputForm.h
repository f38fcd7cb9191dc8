#pragma once

// The cell-input popup of the record grids: a small borderless window opened beside a
// cell through which one value of a general-purpose record item is entered. It finds
// (or makes) the cell's record value, shows the one editor panel that fits the item's
// input component, writes every change into the record value at once and tells the
// calling grid. Number and decimal pads, temperature and time buttons, choice lists with
// search by typed character, the standard value, three caller buttons, the recorder menu
// and the warning level serve fast entry by mouse, touch panel and keyboard; keys the
// popup does not use go back to the grid, which moves its cell and opens the popup there.
// A record past its closing deadline cannot be changed.

#include "framework/forms/textgrid/InputFormBinding.h"
#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"
#include "framework/forms/textgrid/ZXSelectionScreen.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TZXCheckBoxEdit;
class TZXClbEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXCustomEdit;
class TZXDateRangeEdit;
class TZXDateTimeEdit;
class TZXFloatEdit;
class TZXHanyoKomoku;
class TZXHanyoKomokuView;
class TZXKirokuKomokuValue;
class TZXKirokuKomokuValueList;
class TZXList;
class TZXMemoEdit;
class TZXNumber;
class TZXNumberEdit;
class TZXSyokuinID;
class TZXText;
class TZXTextEdit;
class TZXTimeRangeEdit;
class TZXWarekiEdit;
struct TZXItemDrawOptions;
class TObject;
class TZVSyokuinView;

// The keys of the closing-deadline check, handed through unchanged: the record's operation
// group, project and task, a text, the writing group and project, the record's date
// (0: none) and time ("hhmm", empty: none).
struct TZXSimekiriKeys {
    int TUnyoGroupID = 0;
    int TUnyoProjectID = 0;
    int TUnyoGyomuID = 0;
    QString Text;
    int FUnyoGroupID = 0;
    int FUnyoProjectID = 0;
    double KirokuDate = 0;
    QString KirokuTime;
};

// Everything the calling grid knows of the cell, passed by value for each opening.
// The popup never owns the objects it is given.
struct TZXInputLink {
    using TChanged = std::function<void(QWidget* AGrid)>;
    using TKeyBefore = std::function<void(QWidget* AGrid, QObject* ASender, int& AKey)>;
    using TKey = std::function<void(QWidget* AGrid, TZXKirokuKomokuValue* AValue, int& AKey,
                                    Qt::KeyboardModifiers AShift)>;
    using TButton = std::function<void(QWidget* AGrid, TZXKirokuKomokuValue* AValue)>;
    using TButton3 = std::function<void(QWidget* AGrid, QAbstractButton* AButton, TZXKirokuKomokuValue* AValue,
                                        void* AUserData)>;
    // True refuses the change; the message text is then shown as a warning.
    using TCheck = std::function<bool(QWidget* AGrid, TZXKirokuKomokuValue* AValue, void* AUserData,
                                      QString& AMessage)>;

    TChanged OnChanged;
    TKeyBefore OnKeyBefore;
    TKey OnKey;
    TButton OnButton1;
    TButton OnButton2;
    TButton3 OnButton3;
    TCheck OnCheck;
    void* UserData = nullptr;
    // An empty caption hides its button.
    QString Button1Caption, Button2Caption, Button3Caption;
    QPixmap Button1Glyph, Button2Glyph, Button3Glyph;
    // Screen position of the popup: the cell's bottom and right edge.
    int Top = 0;
    int Left = 0;
    QRect CellRect;
    int HanyoKomokuID = 0;
    int KomokuID = 0;
    // Not empty: only a value whose attribute ID has this decimal text is the cell's.
    QString ZokuseiKey;
    TZXHanyoKomokuView* HanyoKomokuView = nullptr;
    std::vector<textgrid::KomokuInit> KomokuInitList;
    TZXKirokuKomokuValueList* ValueList = nullptr;
    TZXSimekiriKeys SimekiriKeys;
    TZXKirokuKomokuValue* StandardValue = nullptr;
    TZXHanyoKomoku* CallerHanyoKomoku = nullptr;
    TZXSyokuinID* Kirokusya = nullptr;
    TZXSyokuinID* KirokusyaMark = nullptr;
    TZXNumber* WarningLevel = nullptr;
    TZXList* WarningLevelList = nullptr;
};

// What the popup asks of the module it serves. FromHost answers from the host context's
// menu object; a hook left empty answers "not closed", "no recorder" and "no staff".
struct TZXInputFormEnv {
    std::function<bool(const TZXSimekiriKeys&)> IsClosed;
    // Whether the operation project keeps a recorder for its care records.
    std::function<bool(int AUnyoGroupID, int AUnyoProjectID)> KirokusyaUsed;
    // The node of the user's remembered staff filter for that group; 0 for none.
    std::function<int(int AUnyoGroupID)> RememberedNode;
    // The area the popup must stay inside; the primary screen's work area when empty.
    std::function<QRect()> WorkArea;
    // The staff list of another module that the recorder menu offers; none leaves its
    // command without effect. The screen gives it its module loader.
    TZXSelectionScreen StaffSelection;
    // The user's remembered staff filter (operation group and node) as two texts, and
    // remembering a new one.
    std::function<QStringList()> StaffFilter;
    std::function<void(const QStringList&)> SetStaffFilter;
    // The general-purpose item master module that the master commands of a choice list
    // with master open; none leaves the commands without effect. The screen gives it its
    // module loader.
    TZXHanyoMasterScreen HanyoMaster;
    // The picture of a resource (the pictures a choice list's entries may show); none
    // for an unknown resource or without pictures.
    std::function<QPixmap(int AResourceID)> ResourcePicture;

    static TZXInputFormEnv FromHost();
};

class TfrmInputForm : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInputForm(TZXInputFormEnv AEnv = TZXInputFormEnv::FromHost(), QWidget* AParent = nullptr);
    ~TfrmInputForm() override;
    TfrmInputForm(const TfrmInputForm&) = delete;
    TfrmInputForm& operator=(const TfrmInputForm&) = delete;

    // Opens the popup for one cell; it stays hidden without the item definition and
    // when the record is closed.
    void InputFormShow(QWidget* AGrid, const TZXInputLink& ALink);
    void InputFormHide();
    // Opens only the recorder menu for the cell.
    void KirokusyaSelShow(QWidget* AGrid, const TZXInputLink& ALink);

    // ---- what is open -------------------------------------------------------------------
    TZXHanyoKomoku* HanyoKomoku() const { return FHanyoKomoku; }
    TZXKirokuKomokuValue* KirokuKomokuValue() const { return FValue; }
    int ComponentID() const { return FComponentID; }
    bool Closed() const { return FClosed; }
    // The shown editor panel, none when the kind shows none.
    QWidget* Panel() const { return FPanel; }
    TZXCustomEdit* FirstEditor() const { return FEditor1; }
    TZXCustomEdit* SecondEditor() const { return FEditor2; }
    // The rows beside the editor panel.
    QPushButton* DefaultValueButton() const { return FDefaultButton; }
    QPushButton* KirokusyaButton() const { return FKirokusyaButton; }
    QMenu* KirokusyaMenu() const { return FKirokusyaMenu; }
    QPushButton* FormButton(int AIndex) const { return FFormButtons.at(AIndex); }
    TZXComboBoxEdit* WarningLevelEdit() const { return FWarningEdit; }
    QMenu* HourOthersMenu() const { return FHourOthersMenu; }

    // ---- pads and commands, as their buttons do ------------------------------------------
    // A digit "0" to "9", "・" or "クリア" of the number and decimal pads.
    void pnlNum1Click(const QString& ACaption);
    // "34" to "40": the temperature's whole part; "0" to "9": its decimal digit.
    void btn34Click(int AWhole);
    void btn1Click(int ADigit);
    void btnClearClick();
    void btnNowClick();
    // "＋" (1) and "－" (-1): one minute on or back, round the day.
    void btnPlusClick(int AStep);
    void btnClearTimeClick();
    // An hour button or menu item; a minute button.
    void btnHour1Click(int AHour);
    // "その他時間": the menu of the other hours, next to the pointer.
    void btnHourOthersClick();
    void btnMin00Click(int AMinute);
    void btnTimeRangeClearClick();
    // The clear button of the kind; the memo's asks first, the list's clears the text only.
    void btnClearTextClick();
    void btnClearRadioBikoClick();
    void btnAllCheckClick();
    void btnAllUnCheckClick();
    void spbDefaultValueClick();
    void btnFormShow1Click();
    void btnFormShow2Click();
    void btnFormShow3Click();
    // The recorder button: the recorder menu, built afresh, next to the pointer.
    void btnKirokusyaClick();
    // The staff member of a recorder-menu item; none clears the recorder.
    void KirokusyaItemClick(int ASyokuinCD);
    void KirokusyaClearClick();
    // "職員一覧から選択": the staff list of the other module chooses the recorder.
    void KirokusyaListClick();
    // The master button of the choice list with master: opens the menu of the two
    // master commands.
    void btnHanyoMasterClick();
    // "新規追加": a new list entry added in the item master module is chosen.
    void miAddMasterClick();
    // "マスタ管理": the item master module edits the definition and may choose an entry.
    void miDispMasterClick();
    QMenu* HanyoMasterMenu() const { return FHanyoMasterMenu; }

    // ---- the lists' entries ------------------------------------------------------------
    // A choice list's entry caption: its name, numbered "【n】  " when the item searches
    // by number.
    void edtRadioGroupZXItemSet(TObject* AObject, QString& AItemName) const;
    // A choice list's entry picture: the entry's resource, one picture 21 wide on the left.
    void edtRadioGroupZXItemSetEx(TObject* AObject, TZXItemDrawOptions& AOptions) const;
    // A check-list entry's caption: its position, ": " and its name.
    void edtCheckListBoxZXItemSet(TObject* AObject, QString& AItemName) const;
    // The first ratio list's entry caption, numbered when the item searches by number.
    void cboWariai1ZXItemSet(TObject* AObject, QString& AItemName) const;
    TZXInputFormEnv& Env() { return FEnv; }

    // The captions of the six hour buttons and of the other-hours menu's items.
    QStringList HourButtonCaptions() const;
    QStringList HourOthersCaptions() const;
    // The pads' working texts.
    QString FloatPadText() const { return FFloatText; }
    QString TaionSeisu() const;
    QString TaionSyosu() const;
    QString Hour() const;
    QString Minute() const;
    // Which of the two number editors, ratio lists or temperature editors is current.
    int CurrentNumEditor() const { return FCurNum; }
    int CurrentWariai() const { return FCurWariai; }
    int CurrentTaion() const { return FCurTaion; }

    // The hour buttons for the given current hour.
    static QStringList hourCaptions(int ACurrentHour, int AFrom, int ACount);
    // Makes the window of a cell's popup one the window of AGrid holds: the screens that
    // open the popups run modally, and a window of no one's would be blocked by them and
    // take no key and no click. Held, it takes both and stays above that window.
    static void StayWithWindowOf(QWidget& APopup, const QWidget* AGrid);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    struct Editors;
    void BuildPanels();
    void BuildRows();
    QWidget* NewPanel(const char* AName);
    QPushButton* NewButton(QWidget* AParent, const QString& ACaption, const std::function<void()>& AClick);
    QWidget* PanelOf(int AComponentID) const;
    void BindEditors();
    void LoadEditors();
    void SetEditorsEnabled(bool AEnabled);
    void PlaceRows(int& APanelHeight);
    void RebuildHourButtons();
    void LoadTaionParts();
    void LoadTimeParts();
    void BuildKirokusyaMenu();
    void ShowKirokusyaMenu();
    void SetKirokusyaCaption();
    bool RecordIsClosed() const;

    void FillListEntries();
    // Shows the item master module for the open item and takes what it handed back.
    void ShowHanyoMaster(int AFormIndex, int AMode, quint8 AShowMode, const QStringList& ATexts, bool AOnlyConfirmed);

    // The change of any editor: the caller's check, the pads' conversions, the closing
    // check again and the notification.
    void ValueChanged(QObject* ASender);
    // The caller's check; false (after its warning) when the change is refused.
    bool CheckAllowed();
    // After a pad or button changed the value.
    void Notify();
    void EditorFocus();
    void ReloadWarningLevel();

    // ---- keys ----
    void HandKeyToGrid(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift);
    void FormKeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift);
    void FormKeyPress(QChar AKey);
    void EditorKeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift);
    bool IsInEditor(QObject* AWatched) const;
    bool AskClear() const;
    // The clear command of the kind (Delete in an editor).
    void ClearByKind();
    TZXComboBoxEdit* CurrentList() const;
    void SelectListEntry(TZXComboBoxEdit* AList, int AIndex);
    void NextListEntry();
    void SearchListEntry(QChar AKey);
    void ApplyStandardValue();
    bool StandardValueShown() const;
    void SwitchEditor(int ATo);
    // Focus coming into an editor of a pair makes that editor the current one.
    void EditorEntered(QObject* AWatched);
    // The current one of the two number edits stands out by its colour.
    void MarkCurrentNumber();
    // The close image of a panel: hides the popup and gives the grid the focus back.
    void CloseImageClick();
    void PlaceCloseImage(QWidget* APanel);

    TZXInputFormEnv FEnv;
    TZXInputLink FLink;
    QPointer<QWidget> FGrid;
    TZXHanyoKomoku* FHanyoKomoku = nullptr;
    TZXKirokuKomokuValue* FValue = nullptr;
    TZXHanyoKomokuView* FView = nullptr;
    int FComponentID = 0;
    bool FClosed = false;
    bool FOpening = false;
    QString FCheckMessage;
    int FWidth = 0;
    int FCurNum = 1;
    int FCurWariai = 1;
    int FCurTaion = 1;
    QString FFloatText;
    // The pads' working values: temperature whole part and decimal digits, hour, minute.
    std::unique_ptr<TZXText> FTaionSeisu, FTaionSyosu, FHour, FMinute, FFloatPad;
    std::unique_ptr<TZVSyokuinView> FSyokuinView;
    std::unique_ptr<TZXList> FWariaiList;

    QWidget* FPanel = nullptr;
    TZXCustomEdit* FEditor1 = nullptr;
    TZXCustomEdit* FEditor2 = nullptr;
    std::unique_ptr<Editors> FEd;
    QWidget* FBiko = nullptr;
    QWidget* FButtonRow = nullptr;
    std::array<QPushButton*, 3> FFormButtons{};
    QWidget* FDefaultRow = nullptr;
    QPushButton* FDefaultButton = nullptr;
    QWidget* FKirokusyaRow = nullptr;
    QPushButton* FKirokusyaButton = nullptr;
    QMenu* FKirokusyaMenu = nullptr;
    QWidget* FWarningRow = nullptr;
    TZXComboBoxEdit* FWarningEdit = nullptr;
    QMenu* FHourOthersMenu = nullptr;
    QMenu* FHanyoMasterMenu = nullptr;
    std::array<QPushButton*, 6> FHourButtons{};
};
