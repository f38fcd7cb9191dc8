#pragma once

// "繰り返しパターンの管理": one resident's repeating care-schedule patterns in a period,
// with the number of generated lines stored for each, and the buttons new, update, copy
// and delete. New, update and copy open the repeat dialog; delete asks first (more
// pointedly when generated lines of the pattern are stored) and removes the pattern with
// all its lines in one transaction. One-off patterns are not listed.
//
// Target: a TZXCareScheduleCtrl. Show parameter in: objects [0] the period (a date
// range), strings [0] the resident ID, [1] the role code. Out: result strings ["1"] when
// anything was saved or deleted. The resident selector starts on the resident handed
// over; choosing another resident lists that resident's patterns.

#include "framework/forms/reports/ZXSub.h"

class TZXCareSchedulePattern;
class TZXCareScheduleCtrl;
class TZXDateRangeEdit;
class TZXMultiGrid;
class TZXRiyosyaSel2;

class TfrmZXSub5 : public TfrmZXSub {
    Q_OBJECT
public:
    enum TColumn { colNo = 0, colName, colPattern, colTime, colPeriod, colEditCount, ColCount };

    explicit TfrmZXSub5(QWidget* AParent = nullptr);
    ~TfrmZXSub5() override;

    TZXRiyosyaSel2* slRiyosya = nullptr;
    TZXDateRangeEdit* cboDateRange = nullptr;
    TZXMultiGrid* sdgSchedulePatternList = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    void cboDateRangeZXChange();
    void slRiyosyaZXChange();
    // The text of a column for a pattern.
    static QString CellText(int ACol, const TZXCareSchedulePattern& APattern);

private:
    TZXCareScheduleCtrl* Ctrl() const;
    void MarkResultChanged();
    void DeletePattern(TZXCareSchedulePattern& APattern);
    void Reload();
};
