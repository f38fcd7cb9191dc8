#pragma once

// The period picker at the top of monthly screens: a drop-down list of periods around
// the linked date (months, years, 4-week periods, closing-day months, days or weeks)
// in the Japanese era calendar, with a previous and a next button. The present
// period is marked "*". The person can fix the chosen month, so that screens opened
// later start at it; where the fixed month is kept is the store's business.

#include "framework/core/ZXConst.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/forms/edits/ZXMultiEdit.h"

#include "platform/rtl/DateTime.h"

#include <QFont>

#include <functional>
#include <memory>

class QComboBox;
class QPixmap;
class QLabel;
class QPushButton;

enum TInputType : quint8 { irMonth, irYear, ir4WeekType, irSimeBiType, irOneDayType, irOneWeekType };

class TZXSelMonth : public TZXCustomEdit {
    Q_OBJECT
public:
    using TMonthBeforeChange = std::function<void(TZXSelMonth* Sender, rtl::TDateTime AMonthDate, bool& ACancel)>;
    using TItemSetEvent = std::function<void(TInputType AInputType, bool AIsCurDate, rtl::TDateTime AMonthDate,
                                             QString& AItemName)>;

    explicit TZXSelMonth(QWidget* AParent = nullptr);
    ~TZXSelMonth() override;

    // Links the date (an own one, made once, when none); with ZXDateLock the fixed
    // month becomes the value's month first; then the entries are built.
    void ZXAssign(TZXDate* AValue);

    int ZXFrMonth() const { return FZXFrMonth; }
    int ZXToMonth() const { return FZXToMonth; }
    // Refused when it would pass the other end.
    void SetZXFrMonth(int Value);
    void SetZXToMonth(int Value);
    TInputType ZXInputType() const { return FZXInputType; }
    void SetZXInputType(TInputType Value);
    int ZXBtnWidth() const { return FZXBtnWidth; }
    int ZXBtnHeight() const { return FZXBtnHeight; }
    void SetZXBtnWidth(int Value);
    void SetZXBtnHeight(int Value);
    // The font of the control and of its two buttons.
    const QFont& ZXBtnFont() const { return FZXBtnFont; }
    void SetZXBtnFont(const QFont& Value);
    bool ZXDateLock() const { return FZXDateLock; }
    void SetZXDateLock(bool Value);
    bool ZXDateLockNoInit = false;
    // The day a closing-day month ends on; 99 is the calendar month.
    int SimeBi = 99;
    rtl::TDateTime ZXStartDate4Week = 0;
    TZXWeekDay ZXStartWeekDay = wdMon;
    // The store stays the caller's; without one the selector uses the host's.
    void SetFixedMonthStore(TZXFixedMonthStore* AStore) { FStore = AStore; }
    // The mark the fixed month's entry carries, for lists of months shown elsewhere.
    static QPixmap FixedMonthMark();

    TMonthBeforeChange OnZXMonthBeforeChange;
    TItemSetEvent OnZXItemSet;

    // The date of the selected entry.
    rtl::TDateTime ZXSelMonth() const;
    rtl::TDateTime GetItemDate(int AIndex) const;
    // The period the value lies in, by input type.
    rtl::TDateTime GetBasePeriod() const;
    // The entries around the date.
    virtual void BuildItems(rtl::TDateTime ADate);

    void SetZXEnabled(bool Value) override;
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override {}

    QComboBox* ComboBox() const { return FCombo; }
    QPushButton* PrevButton() const { return FPrev; }
    QPushButton* NextButton() const { return FNext; }
    QLabel* FixLink() const { return FFixLink; }
    const TZXDate& FixedMonth() const { return *FFixedMonth; }
    // Reads the stored fixed month, for a screen that shows it without the date lock.
    void ReloadFixedMonth();
    // The entry carries the fixed-month mark.
    bool ItemFixed(int AIndex) const;
    // The person chose an entry (the combo's change, or a button).
    void SelectionChanged();
    // The fix link was clicked.
    void FixLinkClick();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    TZXDate* Value() const;
    void SetButtonStates();
    // The stored fixed month (null when none, or without a store), also kept as the
    // selector's own.
    void LoadFixedMonth(TZXDate& AFixedMonth);
    // The entries' span around the base, in units of the input type.
    int FZXFrMonth = -12;
    int FZXToMonth = 6;

private:
    void ButtonClick(int AStep);
    void RestoreSelection();
    void ApplyButtonCaptions();

    QComboBox* FCombo;
    QPushButton* FPrev;
    QPushButton* FNext;
    QLabel* FFixLink;
    std::unique_ptr<TZXDate> FFixedMonth;
    // The store the fixed month is kept in: the screen's, else the host's.
    TZXFixedMonthStore* Store();

    TZXFixedMonthStore* FStore = nullptr;
    std::unique_ptr<TZXFixedMonthStore> FHostStore;
    int FConfirmedIndex = -1;
    rtl::TDateTime FFirstDate = 0;
    int FZXBtnWidth = 80;
    int FZXBtnHeight = 30;
    QFont FZXBtnFont;
    TInputType FZXInputType = irMonth;
    bool FZXDateLock = false;
    bool FButtonBusy = false;
};

// A month selector whose entries stay within a range of dates.
class TZXSelMonthA : public TZXSelMonth {
    Q_OBJECT
public:
    using TZXSelMonth::TZXSelMonth;
    // Links the date like the base (the fixed month taken as it is stored) and keeps
    // the range; the entries are built by the next load.
    void ZXAssign(TZXDate* AValue, rtl::TDateTime AFirstDate, rtl::TDateTime ALastDate);
    void BuildItems(rtl::TDateTime ADate) override;

private:
    rtl::TDateTime FRangeFirst = 0;
    rtl::TDateTime FRangeLast = 0;
};
