#pragma once

// The popup editors of two cells of the care schedule's day grid. Each edits the
// schedule line it is opened on (its target) in place; the grid refreshes the row and
// saves the line when the popup reports a change.
//
// TfrmSetSyoyoTime edits the "所要時間" (duration) cell: the duration typed sets the
// line's end time to its start time plus the duration.
// TfrmSetCKKomoku edits the "記録項目" cell: the line's record item, chosen from the
// item master the grid hands over; the line takes the item's name.

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/ZXBase.h"

class TZBCareKirokuM;
class TZBCKKomoku;
class TZXComboBoxEdit;
class TZXCustomSchedulePattern;
class TZXTimeData;
class TZXTimeEdit;

class TfrmSetSyoyoTime : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmSetSyoyoTime(QWidget* AParent = nullptr);
    ~TfrmSetSyoyoTime() override;

    TZXTimeEdit* edtSyoyoTime = nullptr;

    // Shows end minus start of the line as a time of day, nothing when either is empty.
    void ZXFormSetInitialize();
    // Applies the duration to the line's end time.
    void edtSyoyoTimeZXChange();

    // The duration the edit holds.
    const TZXTime& Duration() const { return FDuration; }

private:
    TZXTimeData* Line() const;

    TZXTime FDuration;
};

class TfrmSetCKKomoku : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmSetCKKomoku(QWidget* AParent = nullptr);
    ~TfrmSetCKKomoku() override;

    TZXComboBoxEdit* cboKirokuKomoku = nullptr;

    // The item master whose items are offered; the grid sets it before the popup opens
    // (it stays the grid's). Without one nothing is offered.
    void SetItemMaster(TZBCareKirokuM* AMaster) { FMaster = AMaster; }

    // Binds the list to the master's items and the line's record item; items hidden for
    // the period are not offered.
    void ZXFormSetInitialize();
    // The line takes the chosen item's name.
    void cboKirokuKomokuZXChange();

private:
    TZXCustomSchedulePattern* Line() const;

    TZBCareKirokuM* FMaster = nullptr;
};
