#pragma once

// The date edits: one date (a date picker, or a formatted text that opens a calendar
// pop-up), a range of two dates, a date typed as Japanese era, year, month and day,
// and a range of two such dates. Beside the plain input: a check box for "no date",
// previous/next day and month buttons, the form's save check before a date that
// selects the data changes, and on the "to" side of a range a menu that sets the end
// of the month a chosen number of months after the "from" date.

#include "framework/forms/edits/ZXMultiEdit.h"

#include "platform/rtl/DateTime.h"

#include <QPointer>

#include <functional>

#include <memory>
#include <utility>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TZXDate;
class TZXDateRange;

enum TZXDateChangeBtnType : quint8 { dcbDay, dcbMonth };
enum TZXDateInputType : quint8 { ditWindows, ditOriginal };
enum TZXCheckVisibles : quint8 { cvNone, cvFromOnly, cvToOnly, cvBoth };

// The entries of the end-of-month menu for a "from" date, in menu order: the number
// of months and the last day of the month it leads to. From the 1st of a month the
// months count from the month before (N months cover the month itself and N - 1
// more) and 0 is left out.
std::vector<std::pair<int, rtl::TDateTime>> MonthEndTargets(rtl::TDateTime AFromDate);
// The menu item's caption: the target in era form and the number of months.
QString MonthEndCaption(int AMonths, rtl::TDateTime ATarget);

// The calendar pop-up the date edits open: a plain month calendar in a pop-up window,
// placed below the control that opened it.
class TZXCalendarPopup : public QObject {
    Q_OBJECT
public:
    explicit TZXCalendarPopup(QWidget* AAnchor);
    ~TZXCalendarPopup() override;
    // Shows the calendar on the date below the anchor; the choice goes to the handler.
    void Show(rtl::TDateTime ADate, std::function<void(rtl::TDateTime)> AOnSelect);
    QCalendarWidget* Calendar() const { return FCalendar; }
    bool IsShown() const;

private:
    QWidget* FAnchor;
    QCalendarWidget* FCalendar;
    std::function<void(rtl::TDateTime)> FOnSelect;
};

class TZXDateEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXDateEdit(QWidget* AParent = nullptr);
    ~TZXDateEdit() override;

    void SetZXObject(TZXDate* AValue);
    TZXDate* Date() const;

    bool ZXCheckVisible() const { return FZXCheckVisible; }
    void SetZXCheckVisible(bool Value);
    bool ZXBtnVisible() const { return FZXBtnVisible; }
    void SetZXBtnVisible(bool Value);
    TZXDateChangeBtnType ZXDateChangeBtnType() const { return FZXDateChangeBtnType; }
    void SetZXDateChangeBtnType(TZXDateChangeBtnType Value);
    int ZXBtnWidth() const { return FZXBtnWidth; }
    int ZXBtnHeight() const { return FZXBtnHeight; }
    void SetZXBtnWidth(int Value);
    void SetZXBtnHeight(int Value);
    const QString& ZXDateFormat() const { return FZXDateFormat; }
    void SetZXDateFormat(const QString& Value);
    TZXDateInputType ZXDateInputType() const { return FZXDateInputType; }
    void SetZXDateInputType(TZXDateInputType Value);
    int ZXDateHeight() const { return FZXDateHeight; }
    void SetZXDateHeight(int Value);

    void SetZXEnabled(bool Value) override;
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;

    // The date the edit shows (the working date), null when none.
    const TZXDate& WorkDate() const { return *FWorkDate; }

    // The check box was clicked: no date while it is not ticked.
    virtual void SetDateNull();
    // A change button: -1 or +1 day (dcbDay) or month.
    void ChangeButtonClick(bool AMonth, int AStep);
    // The text was clicked (ditOriginal): the calendar, or on the "to" side of a range
    // the end-of-month menu.
    void ShowCalendar(bool AFromLabel);
    // The calendar's choice.
    void CalendarSelect(rtl::TDateTime ADate);
    // The end-of-month menu for the from date; the item with the number of months
    // (-2 the calendar) as a click would choose it.
    QMenu* BuildMonthEndMenu(rtl::TDateTime AFromDate);
    void MonthEndClick(int AMonths);

    QCheckBox* CheckBox() const { return FCheck; }
    QDateEdit* Picker() const { return FPicker; }
    QLabel* DateText() const { return FText; }
    TZXCalendarPopup* Calendar() const { return FCalendar.get(); }
    QMenu* MonthEndMenu() const { return FMenu.get(); }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void ApplyInputType();
    void ApplyButtons();
    void PickerChanged();
    // The form's save check before a date that selects the data changes: false when
    // the person cancelled.
    bool SaveCheckPasses();
    void ShowWorkDate();

    std::unique_ptr<TZXDate> FWorkDate;
    rtl::TDateTime FFromDate = 0;

private:
    QCheckBox* FCheck;
    QDateEdit* FPicker;
    QLabel* FText;
    QPushButton* FPrevMonth;
    QPushButton* FPrevDay;
    QPushButton* FNextDay;
    QPushButton* FNextMonth;
    std::unique_ptr<TZXCalendarPopup> FCalendar;
    std::unique_ptr<QMenu> FMenu;
    bool FZXCheckVisible = true;
    bool FZXBtnVisible = false;
    TZXDateChangeBtnType FZXDateChangeBtnType = dcbDay;
    int FZXBtnWidth = 60;
    int FZXBtnHeight = 27;
    QString FZXDateFormat;
    TZXDateInputType FZXDateInputType = ditWindows;
    int FZXDateHeight = 28;
};

class TZXDateRangeEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXDateRangeEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXDateRange* AValue);
    TZXDateEdit* FromEdit() const { return FFrom; }
    TZXDateEdit* ToEdit() const { return FTo; }
    void SetZXCheckVisibles(TZXCheckVisibles Value);
    void SetZXDateInputType(TZXDateInputType Value);
    void SetZXDateFormat(const QString& Value);
    void SetZXDateHeight(int Value);
    void SetZXChangingSave(bool Value) override;
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    // A to date before the from date fails; either side null passes.
    bool CheckInvalid(bool ASilent) override;

private:
    TZXDateEdit* FFrom;
    TZXDateEdit* FTo;
};

class TZXWarekiEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXWarekiEdit(QWidget* AParent = nullptr);
    ~TZXWarekiEdit() override;
    void SetZXObject(TZXDate* AValue);
    // Another era-date edit that holds the from date for the end-of-month menu.
    TZXWarekiEdit* ZXFrWarekiEdit = nullptr;

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    bool CheckInvalid(bool ASilent) override;

    // The parts as typed: the era entry (0 is the empty entry) and the texts.
    void SetParts(int AEraIndex, const QString& AYear, const QString& AMonth, const QString& ADay);
    void ClearParts();
    // The parts as a date; false when they form none.
    bool PartsToDate(rtl::TDateTime& ADate) const;
    // The clear button: asks, then empties the parts and notifies.
    void ClearClick();
    void CalendarSelect(rtl::TDateTime ADate);
    QMenu* BuildMonthEndMenu(rtl::TDateTime AFromDate);
    void MonthEndClick(int AMonths);

    QComboBox* Era() const { return FEra; }
    QLineEdit* Year() const { return FYear; }
    QLineEdit* Month() const { return FMonth; }
    QLineEdit* Day() const { return FDay; }
    QToolButton* CalendarButton() const { return FCalendarButton; }
    QToolButton* ClearButton() const { return FClearButton; }
    TZXCalendarPopup* Calendar() const { return FCalendar.get(); }
    QMenu* MonthEndMenu() const { return FMenu.get(); }

protected:
    void LabelClick(QObject* ASender) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    // The era names, an empty first entry, filled once.
    void FillEras();
    // The from edit for the end-of-month menu, none when there is none.
    TZXWarekiEdit* FromWarekiEdit() const;
    void FillFromDate(rtl::TDateTime ADate);

    QComboBox* FEra;
    QLineEdit* FYear;
    QLineEdit* FMonth;
    QLineEdit* FDay;
    QToolButton* FCalendarButton;
    QToolButton* FClearButton;
    std::unique_ptr<TZXCalendarPopup> FCalendar;
    std::unique_ptr<QMenu> FMenu;
    rtl::TDateTime FFromDate = 0;
};

class TZXWarekiRangeEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXWarekiRangeEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXDateRange* AValue);
    TZXWarekiEdit* FromEdit() const { return FFrom; }
    TZXWarekiEdit* ToEdit() const { return FTo; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    bool CheckInvalid(bool ASilent) override;

private:
    TZXWarekiEdit* FFrom;
    TZXWarekiEdit* FTo;
};
