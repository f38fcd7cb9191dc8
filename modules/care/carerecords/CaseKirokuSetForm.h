#pragma once

// The case-record entry dialog: the date and time a note concerns, its resident, its
// text and its states, saved through the case-record saver. Modal it enters, corrects or
// copies one note; as the quick entry it stays open and, after each save, starts the
// next note of the same resident, date, time, recorder and kind.

#include "modules/care/carerecords/CaseKirokuEntry.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TZBCaseKiroku;
class TZXStateRelationView;
class TZXStateView;
class TfrmTransSet;

class TfrmCaseKirokuSet : public QWidget {
    Q_OBJECT
public:
    // Show modes of the caller.
    enum TShowMode { smNew = 1, smUpdate = 2, smCopy = 3 };
    // The name of a state of the module's state master; empty when it has no such state.
    using TStateName = std::function<QString(int AStateID)>;

    TfrmCaseKirokuSet(carerecords::TCaseKirokuSaver ASaver, TStateName AStateName, QWidget* AParent = nullptr);

    // Shows the note; the dialog never owns it. AQuick makes it the quick entry.
    void Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick);
    // Writes the controls into the note and saves it; a refusal or a failed save is
    // shown and keeps what was entered.
    bool Save();

    int ShowMode() const { return FShowMode; }
    // Called after each successful save (the caller reloads its list).
    std::function<void()> OnSaved;

    QLabel* lblMode = nullptr;
    QDateEdit* dtpKirokuDate = nullptr;
    QLineEdit* edtTime = nullptr;
    QLabel* lblRiyosya = nullptr;
    QPlainTextEdit* edtNaiyo = nullptr;
    QLabel* imgState = nullptr;
    QPushButton* spbSave = nullptr;
    QPushButton* spbClose = nullptr;
    // Clears the resident; hidden when a note is corrected (its resident stays).
    QPushButton* btnRiyosyaClear = nullptr;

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
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void LoadClass();
    void SaveClass();
    // Writes the controls into the note and saves it; a refusal or failure is shown.
    bool SaveNote();
    void ShowModeMark();
    void DrawStates();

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
