#pragma once

// The daily visit list of a home-visit nursing station: for the key's operation project
// and a day, the records II of that day's visits under a month calendar of per-day
// counts; new, changed and copied records open in the record entry screen (the module's
// form 1) with the day, the record or its recipient handed over.

#include "framework/forms/controls/ZXMain.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>

class QPushButton;
class TZBHolidayViewList;
class TZXText;
class QWidget;
class TZLKangoKiroku2;
class TZLKangoKiroku2View;
class TZXCalender;
class TZXComboBoxEditA;
class TZXMultiGrid;
class TZXRadioGroup;
class TZXRadioGroupEditA;
class TZXSelMonth;
class TZXSpeedButton;
class TZXTextEdit;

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
};
