#pragma once

// The daily visit list of a home-visit nursing station: for the key's operation project
// and a day, the records II of that day's visits under a month calendar of per-day
// counts; new, changed and copied records open in the record entry screen (the module's
// form 1) with the day, the record or its recipient handed over. Its run menu creates the
// records of a day's or a month's planned visits and prints the ticked records; its
// buttons show the selected record as a workbook and hand the visit over to the
// care-record program.

#include "framework/forms/controls/ZXMain.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class TZBHolidayViewList;
class TZXText;
class QWidget;
class TZLKangoKiroku2;
class TZLKangoKiroku2View;
class TZXCalender;
class TZXComboBoxEditA;
class TZXMultiGrid;
class TZXMultiGridChecks;
class TZXRadioGroup;
class TZXRadioGroupEditA;
class TZXSelMonth;
class TZXSpeedButton;
class TZXTextEdit;
class TZLKangoKiroku2Import;
class TZXProgressDialog;
class TZXProgressBar;
class TZXRunSelectCtrl;
class TZXRunSelectCodeName;
class TZXObject;

class TfrmHomonKirokuMain : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmHomonKirokuMain(QWidget* AParent = nullptr);
    ~TfrmHomonKirokuMain() override;

    TZXComboBoxEditA* cboUnyoProject = nullptr;
    TZXSelMonth* cboNengetu = nullptr;
    TZXRadioGroupEditA* ragDispCalender = nullptr;
    TZXCalender* sdgHomonSyukeiCalender = nullptr;
    TZXMultiGrid* sdgRiyosyaList = nullptr;
    TZXComboBoxEditA* cboSort = nullptr;
    TZXTextEdit* edtRiyosyaKana = nullptr;
    TZXTextEdit* edtSyokuinKana = nullptr;
    TZXRadioGroup* rgTimeKbn = nullptr;
    TZXSpeedButton* spbAddYoteiGai = nullptr;
    TZXSpeedButton* spbEdit = nullptr;
    TZXSpeedButton* spbCopy = nullptr;
    TZXSpeedButton* spbDel = nullptr;
    TZXRunSelectCtrl* runSelCtrl = nullptr;
    TZXSpeedButton* spbExcelPreview = nullptr;
    TZXSpeedButton* btnCareKiroku = nullptr;
    TZXSpeedButton* btnCareKiroku2 = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    // The chosen group and project go into the key; the list reloads.
    void cboUnyoProjectZXChange();
    void ZXFormSetLoadClassAfter();
    // The refresh of every filter, the sort and the calendar content.
    void dtpTeikyoDateZXChange();
    void rgTimeKbnZXChange();
    void cboNengetuZXChange();
    // A day chosen in the calendar (and after loads and entry-screen runs).
    void CheckCalenderDay();
    // A key moved the calendar's day.
    void CalenderKeyMove();
    void sdgHomonSyukeiCalenderZXDaySet(rtl::TDateTime ADate, QString& ABackGroundText, QString& ADetailText);
    QString sdgRiyosyaListCellText(int ACol, int ARow, const TZLKangoKiroku2& ARecord) const;

    // Run menu: asks before a run; imports by day ("1") or month ("2"); prints one
    // ticked record per step ("4"); opens the screen again after an import.
    void runSelCtrlZXRunBefore(TZXRunSelectCodeName* ARunObject, bool& ACancel);
    void runSelCtrlZXRun(TZXRunSelectCodeName* ARunObject, bool& ACancel);
    // One ticked record printed; false stops the run.
    bool runSelCtrlZXRunning(TZXObject* ACurObject, QLabel* AMessage);
    void runSelCtrlZXRunAfter();
    // One import candidate saved; false when it could not be.
    bool dlgProgressZXRunning(TZXObject* ACurObject, QLabel* AMessage);
    // The selected record in its workbook ("プレビュー").
    void spbExcelPreviewClick();
    // The selected visit handed over to the care-record program ("ケア記録へ").
    void btnCareKirokuClick();

    // The call option the screen was shown with.
    int CallOption() const;
    // The call option of the entry screen and the batch printing: the registry's for the
    // project's record task, else the shown one.
    int EntryCallOption() const;
    // The import candidates the last import left, after its run; none before.
    const TZLKangoKiroku2Import* LastImport() const { return FImport.get(); }
    // How many candidates of the last import could not be saved.
    int FailedCandidates() const { return FFailed; }
    // The screen's own progress dialog of the import.
    TZXProgressDialog* dlgProgress() const { return FProgress.get(); }

    // The day of the list.
    rtl::TDateTime KijyunDate() const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TZLKangoKiroku2View* View() const;
    bool ShowsActualTimes() const;
    bool ShowsPlannedTimes() const;
    // Loads the view for the day, by planned start when the start order meets planned
    // times and AWithPlannedOrder, and refills the list.
    void LoadDay(bool AWithPlannedOrder);
    void RebuildCounts();
    rtl::TDateTime SelectedDay() const;
    // New, update or copy: the entry screen with the hand-over, then the counts and the
    // day again and the record selected again.
    void OpenEntry(int AButton, TZLKangoKiroku2* ASelected);
    // The logged-in user's projects of the nursing operation type.
    void FillProjects();

    // The holidays of the key's month, named in the calendar's cells.
    std::unique_ptr<TZBHolidayViewList> FHolidays;
    rtl::TDateTime FLastDay = -1;
    // The chosen project as "group,project".
    std::unique_ptr<TZXText> FProjectCode;
    bool FKeyMoving = false;
    std::unique_ptr<TZXMultiGridChecks> FRunGrid;
    QString FRunCode;
    std::unique_ptr<TZLKangoKiroku2Import> FImport;
    std::unique_ptr<TZXProgressDialog> FProgress;
    int FFailed = 0;
};
