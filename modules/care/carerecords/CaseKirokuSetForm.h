#pragma once

// The case-record entry dialog: the date and time a note concerns, its resident, its
// text and its states, saved through the case-record saver. Modal it enters, corrects or
// copies one note; as the quick entry it stays open and, after each save, starts the
// next note of the same resident, date, time, recorder and kind.

#include "modules/care/carerecords/CaseKirokuEntry.h"

#include <QWidget>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TZBCaseKiroku;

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

private:
    void LoadClass();
    void SaveClass();
    void ShowModeMark();
    void DrawStates();

    carerecords::TCaseKirokuSaver FSaver;
    TStateName FStateName;
    TZBCaseKiroku* FRecord = nullptr;
    int FShowMode = smNew;
    bool FQuick = false;
};
