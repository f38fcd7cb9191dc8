#pragma once

// The case-record entry dialog: the date and time a note concerns, its resident, its
// text and its states, saved through the case-record saver after the question whether to
// save. Modal it enters, corrects or copies one note; as the quick entry it stays open
// and, after each save, starts the next note of the same resident, date, time, recorder
// and kind. Closing it with a changed note asks whether to save the note first.

#include "modules/care/carerecords/CaseKirokuEntry.h"

#include "platform/ui/Form.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TZBCaseKiroku;
class TZXStateRelationView;
class TZXStateView;
class TfrmTransSet;
class TZBCaseKirokuBunruiView;
class TZBCaseKirokuEnv;
class TZVSyokuinView;
class TZXComboBoxEdit;
class TZXRiyosyaSel2;
class TZXSyokuinID;

class TfrmCaseKirokuSet : public ui::Form {
    Q_OBJECT
public:
    // Show modes of the caller.
    enum TShowMode { smNew = 1, smUpdate = 2, smCopy = 3 };
    // The name of a state of the module's state master; empty when it has no such state.
    using TStateName = std::function<QString(int AStateID)>;

    // What the caller hands the dialog besides the note.
    struct TShowParams {
        // The operation group, project and task of the case-record settings.
        QStringList ParamStrings;
        // Takes a copy of the recorder after each save; none when the caller keeps none.
        TZXSyokuinID* RecorderCopy = nullptr;
        // A task's newest settings version; none leaves an empty version as it is.
        carerecords::TLatestEnvVersion LatestEnvVersion;
    };

    TfrmCaseKirokuSet(carerecords::TCaseKirokuSaver ASaver, TStateName AStateName, QWidget* AParent = nullptr);
    ~TfrmCaseKirokuSet() override;

    // Shows the note; the dialog never owns it. AQuick makes it the quick entry. The
    // settings, the other special-note classifications and the staff are read afresh.
    void Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick, const TShowParams& AParams);
    void Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick);
    // Writes the controls into the note and, unless its date and time are closed, asks
    // whether to save it and saves it; a refusal or a failed save is shown and keeps
    // what was entered. A modal note saved ends the dialog with mrOk.
    bool Save();

    int ShowMode() const { return FShowMode; }
    // Called after each successful save (the caller reloads its list).
    std::function<void()> OnSaved;

    QLabel* lblMode = nullptr;
    QDateEdit* dtpKirokuDate = nullptr;
    QLineEdit* edtTime = nullptr;
    // The note's resident: chosen in new and copy mode and in the quick entry, fixed
    // when a note is corrected.
    TZXRiyosyaSel2* lblRiyosya = nullptr;
    QPlainTextEdit* edtNaiyo = nullptr;
    QLabel* imgState = nullptr;
    QPushButton* spbSave = nullptr;
    QPushButton* spbClose = nullptr;
    // Clears the resident; hidden when a note is corrected (its resident stays).
    QPushButton* btnRiyosyaClear = nullptr;

    // The classification of a note of kind 2, on the resident's line: shown only when
    // the project has other special-note classifications.
    TZXComboBoxEdit* cboSonotaTokkiBunrui = nullptr;
    // The classifications of a note of kind 1, from the settings.
    QWidget* pnlBunrui = nullptr;
    QWidget* pnlGyomuBunrui = nullptr;
    TZXComboBoxEdit* cboGyomuBunrui = nullptr;
    QWidget* pnlSonotaBunrui = nullptr;
    TZXComboBoxEdit* cboSonotaBunrui = nullptr;
    // The recorder: the working staff by full name; a new note without one takes the
    // staff member chosen last.
    TZXComboBoxEdit* cboKirokusyaEx = nullptr;
    // Opens the phrases of the note text; a chosen one goes in at the caret.
    QToolButton* btnTeikei = nullptr;

    // The phrase menu afresh, narrowed by the classification chosen for the note's kind.
    QMenu* BuildPhraseMenu();

    // Whether something was entered since the note was shown or saved.
    bool IsChanged() const { return FChanged; }

    // The module's transfer popup, its state master and transfer conditions, through
    // which "状態追加" sets the note's states and destinations.
    void SetTransfer(TfrmTransSet* ATransSet, const TZXStateView* AStates, const TZXStateRelationView* ARelations);
    // Opens the transfer popup below the button on the note's states.
    void spbAddStateClick();
    // After the popup changed the note: the strip drawn again, the note changed.
    void btnTransRepaintClick();

    QPushButton* spbAddState = nullptr;
    // Hidden: the popup clicks it when it changed something.
    QPushButton* btnTransRepaint = nullptr;

protected:
    // Closing a changed note asks whether to save it first: yes saves (and a refused
    // save keeps the dialog open), no drops the entry, cancel stays.
    bool doCloseQuery() override;

private:
    // Reads the settings, the other special-note classifications and the staff for the
    // note and binds the combos of its kind.
    void InitializeLists(const TShowParams& AParams);
    void LoadClassifications();
    void SaveClassifications();
    // The combo whose classification narrows the phrases.
    TZXComboBoxEdit* PhraseClassification() const;
    QString RememberedRecorderKey() const;
    void LoadClass();
    void SaveClass();
    // Writes the controls into the note and saves it; a refusal or failure is shown.
    // AAsk asks first whether to save, after the closing check.
    bool SaveNote(bool AAsk);
    void ShowModeMark();
    void DrawStates();

    std::unique_ptr<TZBCaseKirokuEnv> FEnv;
    std::unique_ptr<TZBCaseKirokuBunruiView> FBunruiView;
    std::unique_ptr<TZVSyokuinView> FStaff;
    std::unique_ptr<QMenu> FPhraseMenu;
    TZXSyokuinID* FRecorderCopy = nullptr;
    carerecords::TCaseKirokuSaver FSaver;
    TStateName FStateName;
    TZBCaseKiroku* FRecord = nullptr;
    int FShowMode = smNew;
    bool FQuick = false;
    bool FChanged = false;
    bool FLoading = false;
    QPointer<TfrmTransSet> FTransSet;
    const TZXStateView* FStates = nullptr;
    const TZXStateRelationView* FRelations = nullptr;
};
