#pragma once

// "他運用業務の履歴データを選択": the same resident's event records that other operation
// projects keep for the same kind of task (by the task's identifier, else its program's),
// newest update first, and the one the user picks assigned to the object the caller put
// first in the show parameter's objects. The caller's own group-and-project pair is
// never listed. The show parameter's strings give the caption and a comment line.

#include "framework/forms/controls/ZXMain.h"

#include <functional>
#include <memory>

class QLabel;
class QPainter;
class QPushButton;
class QRect;
class TObject;
class TZXBasic;
class TZXDateRangeEdit;
class TZXEventRec;
class TZXEventRecListView;
class TZXMultiGrid;
class TZXOpenKey;

class TfrmUnyoGyomuSel : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmUnyoGyomuSel(QWidget* AParent = nullptr);
    ~TfrmUnyoGyomuSel() override;

    TZXDateRangeEdit* cboDateRange = nullptr;
    QPushButton* btnEdit = nullptr;
    TZXMultiGrid* sdgEventRecList = nullptr;
    QLabel* lblComment = nullptr;
    QPushButton* spbSave = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    void cboDateRangeZXChange();
    // Opens the selected record in its own program; the list reloads when it changed.
    // A module program works for the record's agency, under the insurance benefit kind
    // of the agency's social resource, with the user as its staff; the records program
    // (program 13 of operation types 20 and 400) is run whole, with the record's
    // resident and agency made the menu's current ones.
    void btnEditClick();

    // How "開く.." starts a program: through the host menu object unless replaced.
    struct TProgramStarter {
        // A form of a module for the key: the form's result.
        std::function<int(const TZXOpenKey& AKey, const QString& AModulePath, int AFormIndex, int AShowValue)>
            ExecModule;
        // A whole module through its entry "TessivaneApRun", titled: whether it ran.
        std::function<bool(const QString& AModulePath, const QString& ACaption)> RunModule;
        // The record's program by its key: the program's result.
        std::function<int(const TZXOpenKey& AKey)> RunEventRecProgram;
    };
    TProgramStarter ProgramStarter;

    TZXEventRecListView* ListView() const { return FListView.get(); }
    TZXEventRec* SelectedRecord() const;

    // The registration status box of the "状況" column: a frame and its text in the
    // status colour, a white box for any other status.
    static void DrawTourokuJyokyo(QPainter& ACanvas, const QRect& ARect, int AStatus);

private:
    bool Listed(const TZXEventRec& ARecord) const;

    std::unique_ptr<TZXEventRecListView> FListView;
    // The caller's object the pick is assigned to; none without one.
    TZXBasic* FReceiver = nullptr;
};
