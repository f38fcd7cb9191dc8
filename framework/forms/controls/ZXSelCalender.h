#pragma once

// The era date picker: the small pop-up from which the framework's era-date
// edit lets the person pick a date. A list of years labelled with their era
// year and Gregorian year ("平成28年 (2016)", "平成元年 (1989)"), twelve month
// buttons, a button for today, an era switch and a month calendar. Every
// choice changes the picker's date at once and reports it through OnChange; a
// press on a day also sets DayClicked while it is reported. The years reach back
// to the start of the oldest era of BASIC.元号マスタ.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TObject;
class TZXButton;
class TZXCalender;
class TZXDate;
class TZXListBox;
class TZXShape;
class TZXTimeList;

class TfrmSelCalender : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmSelCalender(QWidget* parent = nullptr);
    ~TfrmSelCalender() override;

    // The date being picked.
    TZXDate& Date() { return *FDate; }
    // Called after every choice; its argument is always none.
    std::function<void(TObject* argument)> OnChange;
    // True while the press on a day is being reported.
    bool DayClicked() const { return FDayClicked; }
    // The form of the edit that opened the picker; it comes to the front again
    // when the picker goes.
    QPointer<QWidget> OwnerForm;
    // The picker lost the activation (a click elsewhere): it hides.
    void FormDeactivate();

    // The lines of the year list and the Gregorian years behind them.
    QStringList YearLines() const;
    const QStringList& Years() const { return FYears; }
    int SelectedYearLine() const;
    // The era names, newest first, and the first day of the oldest (yyyymmdd).
    const QStringList& EraNames() const { return FEraNames; }
    int OldestEraStart() const { return FOldestEraStart; }

    TZXCalender& Calender() { return *sdgCalender; }
    // The month button's background colour, months 1 to 12.
    QColor MonthColor(int month) const;

    // The handlers of the picker's buttons and labels.
    void btnUpGengoClick();
    void btnDownGengoClick();
    void btnGengoSWClick();
    void lstGengoClick(int line);
    void MonthClick(int month);
    void TodayClick();
    void DayPress(int col, int row);

    // Sets the date to that day, the last day of the month for a day beyond
    // it and the first for 0 or less.
    void SetDateTo(int year, int month, int day);
    // Fills the year list with nine years from the top year down, none older
    // than the oldest era.
    void BuildYears(int topYear);

protected:
    void doShow() override;
    void doDeactivate() override { FormDeactivate(); }

private:
    struct Era {
        QString name;
        int start;  // yyyymmdd
        int end;    // yyyymmdd; 0 for the era in force
    };

    void loadEras();
    void refresh(bool notify);
    int selectedYear() const;

    TZXListBox* lstGengo;
    TZXButton* btnUpGengo;
    TZXButton* btnDownGengo;
    TZXButton* btnGengoSW;
    std::vector<TZXShape*> monthShapes;
    TZXShape* Shape14;
    TZXCalender* sdgCalender;

    std::unique_ptr<TZXDate> FDate;
    QStringList FYears;
    std::unique_ptr<TZXTimeList> FScheduleList;
    int FYearCount = 9;
    QStringList FEraNames;
    std::vector<Era> FEras;
    int FOldestEraStart = 0;
    bool FDayClicked = false;
};
