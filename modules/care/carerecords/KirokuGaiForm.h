#pragma once

// The out-of-scope records dialog: the care records of one operation project and day
// whose residents do not use the project that day, with a check box each; the checked
// ones are deleted, with their pictures and deletion trail, in one transaction that a
// database error or a cancel of the progress dialog rolls back.

#include "modules/care/carerecords/KirokuGai.h"

#include "framework/forms/reports/ZXSub.h"

#include <QDate>

#include <memory>

class QLabel;
class QPushButton;
class TZBKirokuDateEdit;
class TZXMultiGrid;
class TZXProgressDialog;

class TfrmKirokuGai : public TfrmZXSub {
    Q_OBJECT
public:
    // AStates: the module's state master (names and marks of the states); may be none.
    explicit TfrmKirokuGai(const TZXStateView* AStates, QWidget* AParent = nullptr);
    ~TfrmKirokuGai() override;

    // The show parameter's strings: [0] operation group, [1] project, [2] the day as
    // yyyy/mm/dd; its objects: [0] the various-names master (unit names), [1] the item
    // master, [2] the classification view.
    void ZXFormSetInitialize();
    // Lists the day's out-of-scope records again.
    void LoadKirokuGai();
    // Deletes the checked records after the question.
    void spbDelClick();
    // A new day: checked rows are dropped only when the user agrees.
    void dtpKirokuDateZXChange();

    TZBCareKirokuView& Records() const { return *FRecords; }
    TZXProgressDialog& Progress() const { return *dlgProgressData; }

    QLabel* lblUnyoProject = nullptr;
    TZBKirokuDateEdit* dtpKirokuDate = nullptr;
    TZXMultiGrid* sdgCareKirokuList = nullptr;
    QPushButton* spbDel = nullptr;

private:
    void SetUpGrid();
    QList<TZBCareKiroku*> CheckedRecords() const;

    const std::unique_ptr<TZBRiyoRirekiView> FUsage;
    const std::unique_ptr<TZBCareKirokuView> FRecords;
    const std::unique_ptr<TZXProgressDialog> dlgProgressData;
    carerecords::TKirokuGaiMasters FMasters;
    QDate FShownDay;
};
