#pragma once

// The rehabilitation plan screen: one recipient's plans, the history on the left (newest
// first), the chosen plan's contents on tabbed pages on the right, laid out for the plan's
// layout (SyosikiKbn "2" the newer one, anything else the older). New makes a plan of the
// layout chosen for new plans with the recipient master's independence codes; Copy makes
// a plan from the chosen one, carried over into the chosen layout by item, dated today.
// The assessment grids list the item menus and show the chosen plan's item of each row;
// in the older layout the column operations copy or clear a column over the activity
// grid's items 10 to 160 or the IADL grid's 170 to 310. The form base saves the chosen
// plan and asks before the user leaves a changed one.
//
// The badge at the top right tells whether the chosen plan is only shown (参照), a new one
// being entered (新規) or a stored one being changed (変更); hidden with no plan chosen.
// The cells of the assessment grids are edited in small dialogs that open beside the
// clicked cell.
//
// The data object is the recipient's plan list (TZBRihaKeikakuAssessView), loaded by the
// framework for the host's open key.

#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TObject;
class TZBAccessKankyoMenuView;
class TZXProgramHost;
class TZBAccessKatudo;
class TZBAccessKatudoADLMenuView;
class TZBAccessKatudoIADLMenuView;
class TZBAccessSinsinKinoMenuView;
class TZBRihaKeikakuAssess;
class TZBRihaKeikakuAssessView;
class TZBKakusyuCodeM;
class TZBRiyosyaNinteiView;
class TZXChangeStatusCtrl;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXCustomEdit;
class TZXDateEdit;
class TZXMultiGrid;
class TZXShowParam;
class TZXRadioGroupEditA;
class TZXOpenKey;
class TZXOwnCodeList;
class TZXRegistStateEdit;
class TZXRiyosyaSel2;
class TZXText;
class TZXTextEdit;

class TfrmRihaKeikaku : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRihaKeikaku(QWidget* AParent = nullptr);
    ~TfrmRihaKeikaku() override;

    // Columns of the activity and IADL grids.
    enum TKatudoCol {
        kcGroup = 0, kcName, kcGenjyo, kcKaizen, kcKadai, kcMonitoring,
        kcJyokyo = 6, kcMikomi = 7,                    // activity grid, newer layout
        kcPrev = 6, kcNow = 7, kcIADLMikomi = 8,       // IADL grid, newer layout
    };
    // Columns of the environment grid.
    enum TKankyoCol { ecName = 0, ecKadai, ecBiko, ecJyokyo, ecTyousei };

    TZXRiyosyaSel2* slRiyosya = nullptr;
    // The registration state of the chosen plan's event.
    TZXRegistStateEdit* cboRegistStateEdit = nullptr;
    TZXRadioGroupEditA* rgHoumonTusyoKbn = nullptr;
    // The chosen plan's state: shown, new or changed.
    TZXChangeStatusCtrl* pnlChangeStatus = nullptr;
    // The layout of new and copied plans: "2" 平成30年4月版 (first), "1" 平成30年3月以前.
    QComboBox* cboSyosikiKbn = nullptr;
    TZXMultiGrid* sdgRirekiList = nullptr;
    QTabWidget* pgcMain = nullptr;
    QWidget* tsKihon = nullptr;
    QWidget* tsKenko = nullptr;
    QWidget* tsSanka = nullptr;
    QWidget* tsKatudo = nullptr;
    QWidget* tsHyouka = nullptr;
    QWidget* tsRihaJyokyo = nullptr;
    TZXDateEdit* dtSakuseiDate = nullptr;
    QPushButton* lblShippei = nullptr;
    TZXMultiGrid* sdgSinsinKino = nullptr;
    TZXMultiGrid* sdgKatudo = nullptr;
    TZXMultiGrid* sdgIADL = nullptr;
    TZXMultiGrid* sdgKankyo = nullptr;
    // The totals: of Genjyo, Kaizen and Monitoring (older), of Genjyo alone (newer); the
    // IADL's of the older layout, the previous plan's and the current one (newer).
    QLabel* lblADLGenjyo = nullptr;
    QLabel* lblADLKaizen = nullptr;
    QLabel* lblADLMonitoring = nullptr;
    QLabel* lblADLGokei = nullptr;
    QLabel* lblIADLGenjyo = nullptr;
    QLabel* lblIADLKaizen = nullptr;
    QLabel* lblIADLMonitoring = nullptr;
    QLabel* lblIADLPrev = nullptr;
    QLabel* lblIADLNow = nullptr;
    QLabel* lblPrevNote = nullptr;
    // The column operations over the two activity grids (older layout only).
    QWidget* pnlKatudoOpe = nullptr;
    QWidget* pnlIADLOpe = nullptr;

    // The plan chosen in the history grid; none without one.
    TZBRihaKeikakuAssess* SelectedPlan() const;
    TZBRihaKeikakuAssessView* View() const;
    // The layout code of the plan last shown.
    const QString& Layout() const { return FLayout; }
    // The control of the older ("1") or newer ("2") layout only, by its caption; none
    // when the layout has no such control.
    QWidget* LayoutControl(const QString& ALayout, const QString& ACaption) const;

    void ZXFormSetInitialize();
    // Lays the screen out for the chosen plan's layout: menus, grids, pages and controls.
    void ApplyLayout();
    // The print target: the chosen plan, else the screen's data object.
    void ZXFormSetPrintPreviewBefore(TObject*& ATarget);

    // The column operations: copy the present state into the improvement column, the
    // improvement into the monitoring column, or clear one column, over the items of
    // the activity grid (AIADL false: 10 to 160) or the IADL grid (170 to 310).
    enum TColumnOperation { coCopyGenjyo, coCopyKaizen, coClearGenjyo, coClearKaizen, coClearKadai, coClearMonitoring };
    void RunColumnOperation(TColumnOperation AOperation, bool AIADL);
    // The editing dialog of a grid cell: the dialog
    // for the column in the chosen plan's layout, with the plan's item of the row as the
    // first object of its show parameter and, for the activity grids, the column, the
    // layout and "1" (activity) or "2" (IADL), for the environment grid the column. None
    // without a chosen plan, an item of the row or a dialog for the column.
    TZXEditFormClass CellDialog(TZXMultiGrid& AGrid, int ACol, TObject* ARowObject, TZXShowParam& AParam) const;
    // The other higher brain dysfunction of the chosen plan (newer layout), edited in its
    // modal dialog; the body-function grid then shows it. False when cancelled.
    bool ShowKinoSyogai();
    // A cell's dialog shown modally on the item its show parameter hands over; the
    // modal result.
    int ShowCellDialog(const TZXEditFormClass& AClass, TZXShowParam& AParam);
    // Shows an assessment dialog modally; what it changed shows in the grids and marks
    // the plan changed. The modal result.
    int ShowAssessDialog(TfrmZXBase& ADialog);
    // "疾病情報より選択": the recipient's disease list; a disease taken over shows in the
    // disease, onset and course edits.
    void lblShippeiClick();
    // The certification choice's text of a certification: its status, care level and
    // period, two blanks apart.
    QString NinteiText(TObject* AEntry) const;
    // The office choice captioned and filled for the service kind: own offices listed for
    // the user with an organisation of social resource 140 or 1140 ("1", home visits) or
    // 310 or 1310 ("2", day care); none for another kind.
    void RefillOffices(const QString& AServiceKind);

private:
    struct TBinding;

    void BuildTopBar();
    void BuildPages(QWidget* AParent);
    void SetUpHistoryGrid();
    void SetUpAssessmentGrids();
    QWidget* MakeColumnOperations(bool AIADL);
    void SelectAssign(TObject* AObject);
    void SelectAssignLoadClassAfter(TObject* AObject);
    void NewPlan(TZBRihaKeikakuAssess& APlan);
    void CopyPlan(TZBRihaKeikakuAssess& ACopy, const TZBRihaKeikakuAssess& ASource);
    QString ChosenLayout() const;
    void KatudoCellSet(bool AIADL, int ACol, TObject* AObject, QString& AText) const;
    void KankyoCheck(int ARow, TObject* AObject, bool AChecked);
    void RefreshTotals();
    // Marks the chosen plan changed: the history grid shows it being edited, the badge
    // follows and the form base asks before the plan is left.
    void MarkPlanChanged();
    // The certifications of the plan's recipient, read again when another recipient's
    // plan is shown.
    void LoadNintei(const TZXOpenKey& APlanKey);
    void ReloadAssessmentGrids();
    // The previous plan of the chosen one, loaded when first asked; none when it has none.
    const TZBRihaKeikakuAssess* PreviousPlan() const;
    // The layout-only controls: older (true) or newer (false), each by its caption.
    void AddLayoutControl(bool AOlder, const QString& ACaption, QWidget* AControl);
    void Bind(TZXCustomEdit* AEdit, std::function<void(TZBRihaKeikakuAssess&)> ABind);
    // The text beside a check box is open only while the box is ticked; unticking empties it.
    void EnableWhileTicked(TZXCheckBoxEdit* ACheck, TZXTextEdit* AText, TZXText* const TZBRihaKeikakuAssess::*AMember);

    std::unique_ptr<TZBRiyosyaNinteiView> FNintei;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    // What the menu object offers the plans as they are saved (their event numbers, rights
    // and access log); none without the menu object.
    std::unique_ptr<TZXProgramHost> FHost;
    TZXComboBoxEdit* cboNintei = nullptr;
    TZXComboBoxEditA* cboKaigoKubun = nullptr;
    // The rehabilitation office of the newer layout, offered by the service kind.
    TZXComboBoxEdit* cboJigyosyoCD = nullptr;
    std::unique_ptr<TZXOwnCodeList> FOfficeCodes;
    std::unique_ptr<TZBAccessKatudoADLMenuView> FADLMenu;
    std::unique_ptr<TZBAccessKatudoIADLMenuView> FIADLMenu;
    std::unique_ptr<TZBAccessSinsinKinoMenuView> FSinsinKinoMenu;
    std::unique_ptr<TZBAccessKankyoMenuView> FKankyoMenu;
    std::vector<TBinding> FBindings;
    // The counts and texts open only while the check box beside them is ticked.
    std::vector<std::pair<TZXCheckBoxEdit*, TZXCustomEdit*>> FTickedEdits;
    // The edits the disease list writes into: disease, onset date, course.
    std::vector<TZXCustomEdit*> FShippeiEdits;
    // The choices filled from the code master's lists, by the list's kind name.
    std::vector<std::pair<QString, TZXComboBoxEditA*>> FCodeChoices;
    std::vector<std::pair<QString, QWidget*>> FOlderControls;
    std::vector<std::pair<QString, QWidget*>> FNewerControls;
    QString FLayout;
};
