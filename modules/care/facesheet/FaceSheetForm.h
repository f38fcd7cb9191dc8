#pragma once

// The face-sheet screen: one resident's face-sheet versions for the operation task the
// host started it for. The history grid on the left lists the versions, newest first;
// the chosen version's change date, registration status and item values show on the
// right. New creates a version in memory, prefilled from the previous one; the form's
// save ("登録") writes the chosen version; Delete removes the newest version only. The
// values can be overwritten from the face sheet another operation project keeps, or
// all cleared (nothing is written until the user saves). A value is entered in the
// value popup under its cell, a note in the special-note popup; choosing another
// resident in the selector reopens the screen on that resident's versions.
//
// The data object is the resident's version list (TZVFaceSheetView), loaded by the
// framework for the host's open key.

#include "framework/forms/controls/ZXMain.h"

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TZBFaceEnv;
class TZVFaceSheetView;
class TZVKirokuKbnBetuKiroku;
class TZVKirokuKbnBetuKirokuValue;
class TZXSyubetuHanyoKomoku;
class TZXDateEdit;
class TZXRiyosyaSel2;
class TZXMultiGrid;
class TZXHanyoKomokuView;
class TfrmInputForm;
class TfrmTokkiSet;
class TZXProgramHost;
class TZXSyubetuEnv;

class TfrmFaceSheet : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmFaceSheet(QWidget* AParent = nullptr);
    ~TfrmFaceSheet() override;

    // Value grid columns.
    enum TValueCol { vcBunrui = 0, vcKomoku = 1, vcValue = 2, vcTokki = 3 };

    // The resident: choosing another reopens the screen on that resident's versions.
    TZXRiyosyaSel2* slRiyosya = nullptr;
    QPushButton* spbEdit = nullptr;
    QFrame* pnlWorkFlow = nullptr;
    QPushButton* spbWorkFlowProgress = nullptr;
    QComboBox* cboRegistStateEdit = nullptr;
    TZXMultiGrid* sdgRirekiList = nullptr;
    TZXDateEdit* dtIdoDate = nullptr;
    QPushButton* btnUnyoProjectSel = nullptr;
    QPushButton* spbClear = nullptr;
    TZXMultiGrid* sdgKirokuValueList = nullptr;
    TfrmInputForm* InputForm() const { return FInputForm.get(); }
    // The special-note popup of the note column, made when first opened.
    TfrmTokkiSet* TokkiForm() const { return FTokkiSet.get(); }

    // The version chosen in the history grid; none without one.
    TZVKirokuKbnBetuKiroku* SelectedVersion() const;
    TZVFaceSheetView* View() const;

    void ZXFormSetInitialize();
    void spbEditClick();
    void btnUnyoProjectSelClick();
    void spbClearClick();
    // "回覧": the chosen version's circulation set up in the circulation dialog.
    void spbWorkFlowProgressClick();
    // The task's changed settings (their XML text) take the place of the chosen version's,
    // and the value grid shows their items; nothing without a chosen version.
    void ZXFormSetProgramEnvChange(const QString& AXMLData);
    // Opens the cell's popup: the value popup on a value, the note popup on a note.
    void ValueCellMouseDown(int ACol, int ARow, TObject* AObject);

private:
    // A warning and focus on the resident when there is none.
    bool CheckResident();
    // The same, and when no version is chosen.
    bool CheckResidentAndVersion();
    const TZXSyubetuEnv* SelectedSettings() const;
    void SelectAssign(TObject* AObject);
    void SelectAssignLoadClassBefore(TObject* AObject);
    void SelectAssignLoadClassAfter(TObject* AObject);
    void ValueCellSet(int ACol, TObject* AObject, QString& AText) const;
    void ReloadValues();
    // The selected version's value of the row's item, appended when it has none.
    TZVKirokuKbnBetuKirokuValue* ValueOf(const TZXSyubetuHanyoKomoku& AItem, bool ACreate);
    // A key the popup of the cell (ACol, ARow) handed on: Enter moves to the next cell
    // (Shift: the previous), the arrows to the neighbouring one within the value and
    // note columns, and the popup opens there; other keys are left to the popup.
    void PopupKey(int& AKey, Qt::KeyboardModifiers AShift, int ACol, int ARow);
    void HidePopups();
    void RegistStateChanged(int AIndex);
    void UpdateWorkFlowCaption();

    // What the versions saved here are numbered, stamped and checked by; none without
    // the host's menu object.
    std::unique_ptr<TZXProgramHost> FHost;
    // The general-purpose items the values are shown and entered by.
    std::unique_ptr<TZXHanyoKomokuView> FHanyoKomokuView;
    // The record-value popup of the value grid, made when first opened.
    std::unique_ptr<TfrmInputForm> FInputForm;
    std::unique_ptr<TfrmTokkiSet> FTokkiSet;
    // The show mode of the last history-grid button: 1 new, 2 update, 3 copy, 4 delete.
    int FBtnShowMode = 0;
};
