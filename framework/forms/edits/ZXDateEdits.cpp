/*
 * Lets a person enter one date or a from/to pair, through a picker or clickable label, or as era,
 * year, month and day. A single edit loads a linked TZXDate into its widgets and writes it back on
 * save; a range edit gives the two halves of one TZXDateRange to two child edits and checks that
 * the end is not before the start. Code that sets the widgets does so under a LoadGuard where a
 * signal could be taken for a person's input. Both kinds share the calendar popup and the
 * end-of-month menu, which opens on the to side of a range when the from side holds a valid date.
 */
#include "framework/forms/edits/ZXDateEdits.h"

#include "framework/core/ZXConst.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/core/FuncParam.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QToolButton>

using rtl::TDateTime;

namespace {

const QString defaultDateFormat = QStringLiteral("ge\"年\"m\"月\"d\"日\"");

// The month counts the end-of-month menu offers.
constexpr int monthEndSteps[] = {0, 1, 3, 6, 12, 18, 24, 36};

// A date moved by whole months, on the same day or the month's last.
TDateTime addMonths(TDateTime ADate, int AMonths)
{
    // 31 January plus one month gives 28 or 29 February. The way through QDate drops any time of
    // day.
    return rtl::fromQDate(rtl::toQDate(ADate).addMonths(AMonths));
}

} // namespace

// Builds pairs of month count and month end. From 15 April, 0 gives 30 April and 1 gives 31 May.
// From 1 April a full month already ends on 30 April, so each count is lowered by one: 1 gives 30
// April, 3 gives 30 June, and 0 is left out because it would fall in March.
std::vector<std::pair<int, TDateTime>> MonthEndTargets(TDateTime AFromDate)
{
    std::vector<std::pair<int, TDateTime>> targets;
    const bool fromFirst = ZXR().DGetDay(AFromDate) == 1;
    for (const int months : monthEndSteps) {
        if (fromFirst && months == 0)
            continue;
        // Stepping from the first of the month avoids the shortening that a 31st would meet in a
        // shorter month.
        const TDateTime month = addMonths(ZXR().DGetFirstDate(AFromDate), fromFirst ? months - 1 : months);
        targets.emplace_back(months, ZXR().DGetLastDate(month));
    }
    return targets;
}

QString MonthEndCaption(int AMonths, TDateTime ATarget)
{
    return ZXR().DWarekiString(ATarget) + QStringLiteral("（") + QString::number(AMonths)
           + QStringLiteral("ヶ月後の月末日）");
}

namespace {

// The menu of the end-of-month targets; the items carry their number of months.
std::unique_ptr<QMenu> buildMonthEndMenu(std::unique_ptr<QMenu> AMenu, TDateTime AFromDate,
                                         const std::function<void(int)>& AOnClick)
{
    // The menu is handed in and back, so one menu serves repeated openings and is only made the
    // first time.
    if (!AMenu)
        AMenu = std::make_unique<QMenu>();
    AMenu->clear();
    QAction* calendar = AMenu->addAction(QStringLiteral("カレンダー表示"));
    // The data tells the items apart: -2 is the calendar, -1 the separator, and 0 or more a number
    // of months.
    calendar->setData(-2);
    AMenu->addSeparator()->setData(-1);
    for (const auto& [months, target] : MonthEndTargets(AFromDate))
        AMenu->addAction(MonthEndCaption(months, target))->setData(months);
    // A reused menu still carries the connection of its last build; left in place, one click would
    // run the callback several times.
    QObject::disconnect(AMenu.get(), &QMenu::triggered, nullptr, nullptr);
    QObject::connect(AMenu.get(), &QMenu::triggered, AMenu.get(), [AOnClick](QAction* action) {
        if (action->data().toInt() != -1)
            AOnClick(action->data().toInt());
    });
    return AMenu;
}

void popUpBelow(QMenu& AMenu, QWidget& AAnchor)
{
    // The menu opens 5 pixels under the anchor and one anchor width to the left: an anchor at x
    // 300 that is 150 wide puts it at 150. popup() returns at once, so the menu must outlive this
    // call; the edits hold it in FMenu.
    const QPoint at = AAnchor.mapToGlobal(QPoint(0, AAnchor.height() + 5));
    AMenu.popup(QPoint(at.x() - AAnchor.width(), at.y()));
}

} // namespace

// ---- TZXCalendarPopup -------------------------------------------------------------------

TZXCalendarPopup::TZXCalendarPopup(QWidget* AAnchor) : FAnchor(AAnchor), FCalendar(new QCalendarWidget)
{
    FCalendar->setObjectName(QStringLiteral("frmSelCalender"));
    // A popup is a window of its own and closes when the person clicks outside it. The calendar
    // gets no parent here, so the destructor deletes it.
    FCalendar->setWindowFlags(Qt::Popup);
    FCalendar->setGridVisible(true);
    connect(FCalendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        // Hidden before the callback, so whatever the choice sets off runs with the popup already
        // closed.
        FCalendar->hide();
        if (FOnSelect)
            FOnSelect(rtl::fromQDate(date));
    });
}

TZXCalendarPopup::~TZXCalendarPopup()
{
    delete FCalendar;
}

bool TZXCalendarPopup::IsShown() const
{
    return FCalendar->isVisible();
}

void TZXCalendarPopup::Show(TDateTime ADate, std::function<void(TDateTime)> AOnSelect)
{
    // One popup serves repeated calls, so the callback of the last call replaces the earlier one.
    FOnSelect = std::move(AOnSelect);
    FCalendar->setSelectedDate(rtl::toQDate(ADate));
    // The size must be settled before the calendar is shown, because the placement below works
    // with its width and height.
    FCalendar->adjustSize();
    // Below the anchor, kept inside the screen's work area.
    QPoint at = FAnchor->mapToGlobal(QPoint(0, FAnchor->height() + 5));
    // Too far right, the calendar moves left by its full width. Too low, it goes above the anchor:
    // with the anchor at y 1000, 30 high, and a calendar of 200, y starts at 1035 and drops by 240
    // to 795, so the calendar ends 5 pixels above the anchor. The last step keeps its top on the
    // screen.
    if (const QScreen* screen = FAnchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.x() + FCalendar->width() > area.right())
            at.rx() -= FCalendar->width();
        if (at.y() + FCalendar->height() > area.bottom())
            at.ry() -= FCalendar->height() + FAnchor->height() + 10;
        at.ry() = qMax(at.y(), 0);
    }
    FCalendar->move(at);
    FCalendar->show();
    FCalendar->activateWindow();
}

// ---- TZXDateEdit ------------------------------------------------------------------------

TZXDateEdit::TZXDateEdit(QWidget* AParent)
    : TZXCustomEdit(AParent),
      FWorkDate(std::make_unique<TZXDate>()),
      FCheck(new QCheckBox),
      FPicker(new QDateEdit),
      FText(new QLabel),
      FPrevMonth(new QPushButton(QStringLiteral("前月"))),
      FPrevDay(new QPushButton(QStringLiteral("前日"))),
      FNextDay(new QPushButton(QStringLiteral("翌日"))),
      FNextMonth(new QPushButton(QStringLiteral("翌月"))),
      FZXDateFormat(defaultDateFormat)
{
    FPicker->setObjectName(QStringLiteral("dtpDate"));
    FPicker->setCalendarPopup(true);
    FPicker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    FPicker->setMinimumWidth(150);
    FPicker->setDate(rtl::toQDate(rtl::today()));
    FText->setObjectName(QStringLiteral("lblDate"));
    FText->setAlignment(Qt::AlignCenter);
    FText->setCursor(Qt::PointingHandCursor);
    FText->setFrameShape(QFrame::Box);
    FText->setMinimumWidth(150);
    FText->setAutoFillBackground(true);
    // A QLabel has no clicked signal; eventFilter turns the mouse release into one.
    FText->installEventFilter(this);
    FCheck->setObjectName(QStringLiteral("chkNull"));
    FCheck->setChecked(true);
    // Without focus of their own, the buttons leave the keyboard focus where it is when clicked.
    for (QPushButton* button : {FPrevMonth, FPrevDay, FNextDay, FNextMonth})
        button->setFocusPolicy(Qt::NoFocus);
    FPrevMonth->setObjectName(QStringLiteral("btnPrevMonth"));
    FPrevDay->setObjectName(QStringLiteral("btnPrevDay"));
    FNextDay->setObjectName(QStringLiteral("btnNextDay"));
    FNextMonth->setObjectName(QStringLiteral("btnNextMonth"));
    AddInner(FPrevMonth);
    AddInner(FPrevDay);
    AddInner(FPicker);
    AddInner(FText);
    AddInner(FNextDay);
    AddInner(FNextMonth);
    AddInner(FCheck);
    Body()->addStretch();
    // dateChanged also fires when code sets the date, so the places that call setDate later hold a
    // LoadGuard.
    connect(FPicker, &QDateEdit::dateChanged, this, [this] { PickerChanged(); });
    // clicked comes only from the person, not from setChecked, so loading does not run
    // SetDateNull.
    connect(FCheck, &QCheckBox::clicked, this, [this] { SetDateNull(); });
    connect(FPrevMonth, &QPushButton::clicked, this, [this] { ChangeButtonClick(true, -1); });
    connect(FPrevDay, &QPushButton::clicked, this, [this] { ChangeButtonClick(false, -1); });
    connect(FNextDay, &QPushButton::clicked, this, [this] { ChangeButtonClick(false, 1); });
    connect(FNextMonth, &QPushButton::clicked, this, [this] { ChangeButtonClick(true, 1); });
    ApplyInputType();
    ApplyButtons();
}

// Destroying the unique_ptr to the menu needs the complete QMenu type, which is known here.
TZXDateEdit::~TZXDateEdit() = default;

void TZXDateEdit::SetZXObject(TZXDate* AValue)
{
    // A null argument links the edit's own value, so the edit has a date to work on even without
    // outside data.
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXDate>());
}

TZXDate* TZXDateEdit::Date() const
{
    // Null when nothing is linked or the linked object is no TZXDate; callers test for it.
    return dynamic_cast<TZXDate*>(GetData());
}

void TZXDateEdit::SetZXCheckVisible(bool Value)
{
    // More than looks: without a visible check box, load puts today in place of a null date and
    // save never stores null.
    FZXCheckVisible = Value;
    FCheck->setVisible(Value);
}

void TZXDateEdit::SetZXBtnVisible(bool Value)
{
    FZXBtnVisible = Value;
    ApplyButtons();
}

void TZXDateEdit::SetZXDateChangeBtnType(TZXDateChangeBtnType Value)
{
    FZXDateChangeBtnType = Value;
    ApplyButtons();
}

void TZXDateEdit::SetZXBtnWidth(int Value)
{
    if (Value < 0)
        return;
    FZXBtnWidth = Value;
    ApplyButtons();
}

void TZXDateEdit::SetZXBtnHeight(int Value)
{
    if (Value < 0)
        return;
    FZXBtnHeight = Value;
    ApplyButtons();
}

// The day buttons follow the visible flag alone; the month buttons also need the dcbMonth type.
void TZXDateEdit::ApplyButtons()
{
    for (QPushButton* button : {FPrevMonth, FPrevDay, FNextDay, FNextMonth})
        button->setFixedSize(FZXBtnWidth, FZXBtnHeight);
    FPrevDay->setVisible(FZXBtnVisible);
    FNextDay->setVisible(FZXBtnVisible);
    FPrevMonth->setVisible(FZXBtnVisible && FZXDateChangeBtnType == dcbMonth);
    FNextMonth->setVisible(FZXBtnVisible && FZXDateChangeBtnType == dcbMonth);
}

void TZXDateEdit::SetZXDateFormat(const QString& Value)
{
    FZXDateFormat = Value;
    // Only the label uses this format, so there is nothing to redraw in the picker type.
    if (FZXDateInputType == ditOriginal)
        ShowWorkDate();
}

void TZXDateEdit::SetZXDateInputType(TZXDateInputType Value)
{
    FZXDateInputType = Value;
    ApplyInputType();
}

void TZXDateEdit::SetZXDateHeight(int Value)
{
    FZXDateHeight = Value;
    ApplyInputType();
}

void TZXDateEdit::ApplyInputType()
{
    // Picker and label exclude each other: the input type decides which one is seen, and load,
    // save and the step buttons follow the same type.
    FPicker->setVisible(FZXDateInputType == ditWindows);
    FText->setVisible(FZXDateInputType == ditOriginal);
    FText->setFixedHeight(FZXDateHeight);
}

void TZXDateEdit::SetZXEnabled(bool Value)
{
    TZXCustomEdit::SetZXEnabled(Value);
    for (QPushButton* button : {FPrevMonth, FPrevDay, FNextDay, FNextMonth})
        button->setEnabled(Value);
    QPalette palette = FText->palette();
    palette.setColor(QPalette::Window, Value ? QColor(0xFD, 0xFE, 0xFF) : palette.color(QPalette::Button));
    FText->setPalette(palette);
}

void TZXDateEdit::ShowWorkDate()
{
    // A null work date shows as an empty label.
    FText->setText(FWorkDate->IsNull() ? QString() : FWorkDate->FormatString(FZXDateFormat));
}

void TZXDateEdit::ZXLoadFromClass()
{
    TZXDate* date = Date();
    if (date == nullptr)
        return;
    // Covers the setDate below; otherwise PickerChanged would ask the form's save check and report
    // a change nobody made.
    LoadGuard guard(*this);
    // Without the check box the edit cannot show "no date": today stands in.
    if (date->IsNull() && !FZXCheckVisible)
        date->SetDate(rtl::today());
    // The work date is a separate copy. It is what the label shows, and what the picker returns to
    // while the form is asked.
    FWorkDate->Assign(date);
    // No date: the picker waits on today, not on the date of what was shown before,
    // for the moment the check box is ticked.
    if (FZXDateInputType == ditWindows)
        FPicker->setDate(rtl::toQDate(date->IsNull() ? rtl::today() : date->Date()));
    // With a visible, unticked check box the picker is locked, even in an enabled edit.
    FPicker->setEnabled(ZXEnabled() && (!FZXCheckVisible || !date->IsNull()));
    ShowWorkDate();
    FCheck->setChecked(!date->IsNull());
}

void TZXDateEdit::ZXSaveToClass()
{
    TZXDate* date = Date();
    if (date == nullptr)
        return;
    if (FZXDateInputType == ditOriginal) {
        // In the label type the work date is the value; the picker is hidden and may hold
        // something else.
        date->SetDate(FWorkDate->Date());
    } else {
        // A section typed but not yet taken (a lone day digit) is what the person sees:
        // it is the date saved, as leaving the picker would have made it.
        {
            LoadGuard guard(*this);
            // interpretText can change the date and fire dateChanged, so the guard keeps the save
            // from starting a change of its own.
            FPicker->interpretText();
        }
        date->SetDate(rtl::fromQDate(FPicker->date()));
    }
    // Comes after SetDate so that the check box has the last word: visible and unticked means
    // null, hidden means a date.
    date->SetIsNull(FZXCheckVisible && !FCheck->isChecked());
}

void TZXDateEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    // The widgets are emptied without a signal, so clearing the display does not count as an edit.
    LoadGuard guard(*this);
    FCheck->setChecked(false);
    if (FZXDateInputType == ditWindows)
        FPicker->setDate(rtl::toQDate(rtl::today()));
    FWorkDate->Clear();
    ShowWorkDate();
}

void TZXDateEdit::SetDateNull()
{
    // The label type writes to the linked date at once. Unticking leaves the work date alone, so
    // ticking again brings the same date back. The picker type only locks or frees the picker
    // here.
    if (FZXDateInputType == ditOriginal) {
        if (TZXDate* date = Date()) {
            if (FCheck->isChecked()) {
                date->SetDate(FWorkDate->Date());
                FWorkDate->SetIsNull(false);
            } else {
                date->SetIsNull(true);
            }
            FText->setText(FCheck->isChecked() ? FWorkDate->FormatString(FZXDateFormat) : QString());
        }
        LinkData(FCheck);
        return;
    }
    FPicker->setEnabled(FCheck->isChecked());
    LinkData(FCheck);
}

// Asks the form whether its current data may be left. Without a form or without the flag nothing
// is asked and the change goes ahead. The form's changed state is cleared only once the form has
// agreed.
bool TZXDateEdit::SaveCheckPasses()
{
    TfrmZXBase* form = OwnerForm();
    if (form == nullptr || !ZXFormLinks().testFlag(flSaveCheck))
        return true;
    if (!form->ZXSaveCheck())
        return false;
    form->ZXChangedClear();
    return true;
}

void TZXDateEdit::PickerChanged()
{
    if (Loading())
        return;
    // Taken first, because the next step sets the picker back. From 1 May to 3 May: the picker
    // returns to 1 May, the form is asked, and only on a yes does it show 3 May again. A refusal
    // leaves 1 May standing.
    const QDate chosen = FPicker->date();
    {
        // The picker shows the old date while the form asks.
        LoadGuard guard(*this);
        // A null work date offers nothing to return to, so the picker then stays on the chosen
        // date.
        if (!FWorkDate->IsNull())
            FPicker->setDate(rtl::toQDate(FWorkDate->Date()));
    }
    if (!SaveCheckPasses())
        return;
    {
        LoadGuard guard(*this);
        FPicker->setDate(chosen);
    }
    // The work date follows before the change is reported, so the next change returns to the right
    // date.
    FWorkDate->SetDate(rtl::fromQDate(chosen));
    LinkData(FPicker);
}

void TZXDateEdit::ChangeButtonClick(bool AMonth, int AStep)
{
    // The buttons are locked while the step runs, since the save check may keep the person waiting
    // and a second click must not start another step.
    const QList<QPushButton*> buttons = {FPrevMonth, FPrevDay, FNextDay, FNextMonth};
    std::vector<bool> states;
    for (QPushButton* button : buttons) {
        states.push_back(button->isEnabled());
        button->setEnabled(false);
    }
    // Puts back the remembered states instead of enabling everything, and has to run on both ways
    // out.
    const auto restore = [&] {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setEnabled(states[i]);
    };
    if (!SaveCheckPasses()) {
        restore();
        return;
    }
    const TDateTime from = FZXDateInputType == ditWindows ? rtl::fromQDate(FPicker->date()) : FWorkDate->Date();
    // A TDateTime counts in days, so a day step is plain addition. Months go through addMonths: 31
    // March minus one month gives the last day of February.
    const TDateTime moved = AMonth ? addMonths(from, AStep) : from + AStep;
    if (FZXDateInputType == ditWindows) {
        {
            // The form has already been asked above; without the guard PickerChanged would ask a
            // second time.
            LoadGuard guard(*this);
            FPicker->setDate(rtl::toQDate(moved));
        }
        FWorkDate->SetDate(moved);
        LinkData(FPicker);
    } else {
        // The label type shares the way of a calendar choice, which also ticks the check box and
        // reports the change.
        CalendarSelect(moved);
    }
    restore();
}

bool TZXDateEdit::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Only the left button opens the calendar. Returning true uses up the event, so the label does
    // not handle it further.
    if (AWatched == FText && AEvent->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        ShowCalendar(true);
        return true;
    }
    return TZXCustomEdit::eventFilter(AWatched, AEvent);
}

// From the label, the to side of a range offers the end-of-month menu first. The menu's calendar
// item calls back with false, which skips that part; otherwise it would open the same menu again.
void TZXDateEdit::ShowCalendar(bool AFromLabel)
{
    if (Date() == nullptr || !ZXEnabled() || FZXDateInputType != ditOriginal)
        return;
    if (AFromLabel) {
        auto* range = qobject_cast<TZXDateRangeEdit*>(OwnerEdit());
        if (range != nullptr && range->ToEdit() == this) {
            TZXDateEdit* from = range->FromEdit();
            // Silent checks, as a missing or wrong from date is no error here: it only means going
            // straight to the calendar.
            if (from->CheckNull(true) && from->CheckInvalid(true) && !from->WorkDate().IsNull()) {
                FFromDate = from->WorkDate().Date();
                popUpBelow(*BuildMonthEndMenu(FFromDate), *FText);
                return;
            }
        }
    }
    // The question comes before the calendar opens, because CalendarSelect applies the choice at
    // once.
    if (!SaveCheckPasses())
        return;
    if (!FCalendar)
        FCalendar = std::make_unique<TZXCalendarPopup>(FText);
    FCalendar->Show(FWorkDate->IsNull() ? rtl::today() : FWorkDate->Date(),
                    [this](TDateTime date) { CalendarSelect(date); });
}

void TZXDateEdit::CalendarSelect(TDateTime ADate)
{
    // Without a linked date a choice has nowhere to go and is dropped.
    if (Date() == nullptr)
        return;
    FWorkDate->SetDate(ADate);
    ShowWorkDate();
    // The picker is what the edit saves from in the Windows input type: it shows the choice too.
    const bool picker = FZXDateInputType == ditWindows;
    {
        // Picking a date ends the "no date" state, so the box is ticked and a picker locked by it
        // is freed. The guard leaves the report to the single LinkData below.
        LoadGuard guard(*this);
        FCheck->setChecked(true);
        if (picker) {
            FPicker->setEnabled(ZXEnabled());
            FPicker->setDate(rtl::toQDate(ADate));
        }
    }
    LinkData(picker ? static_cast<QObject*>(FPicker) : FText);
}

QMenu* TZXDateEdit::BuildMonthEndMenu(TDateTime AFromDate)
{
    // Kept because MonthEndClick gets only a number of months and works the targets out again from
    // this date.
    FFromDate = AFromDate;
    FMenu = buildMonthEndMenu(std::move(FMenu), AFromDate, [this](int months) { MonthEndClick(months); });
    return FMenu.get();
}

// The counts differ from each other, so at most one target matches, and a number without a target
// changes nothing.
void TZXDateEdit::MonthEndClick(int AMonths)
{
    if (AMonths == -2) {
        ShowCalendar(false);
        return;
    }
    for (const auto& [months, target] : MonthEndTargets(FFromDate))
        if (months == AMonths)
            CalendarSelect(target);
}

// ---- TZXDateRangeEdit -------------------------------------------------------------------

TZXDateRangeEdit::TZXDateRangeEdit(QWidget* AParent)
    : TZXCustomEdit(AParent), FFrom(new TZXDateEdit), FTo(new TZXDateEdit)
{
    FFrom->setObjectName(QStringLiteral("edtFrom"));
    FTo->setObjectName(QStringLiteral("edtTo"));
    AddInner(FFrom);
    auto* wave = new QLabel(QStringLiteral("～"));
    AddInner(wave);
    AddInner(FTo);
    Body()->addStretch();
    // Both check boxes start hidden, so each side always holds a date until a caller allows
    // otherwise.
    SetZXCheckVisibles(cvNone);
}

void TZXDateRangeEdit::SetZXObject(TZXDateRange* AValue)
{
    auto* range = AValue != nullptr ? AValue : OwnValue<TZXDateRange>();
    SetZXObjectBase(range);
    // The children link to the halves of the range itself, so a child's save writes straight into
    // it and nothing is copied back.
    FFrom->SetZXObject(range->FrDate());
    FTo->SetZXObject(range->ToDate());
}

void TZXDateRangeEdit::SetZXCheckVisibles(TZXCheckVisibles Value)
{
    // A side with a check box can be left without a date: cvFromOnly allows an open start but not
    // an open end.
    FFrom->SetZXCheckVisible(Value == cvFromOnly || Value == cvBoth);
    FTo->SetZXCheckVisible(Value == cvToOnly || Value == cvBoth);
}

void TZXDateRangeEdit::SetZXDateInputType(TZXDateInputType Value)
{
    FFrom->SetZXDateInputType(Value);
    FTo->SetZXDateInputType(Value);
}

void TZXDateRangeEdit::SetZXDateFormat(const QString& Value)
{
    FFrom->SetZXDateFormat(Value);
    FTo->SetZXDateFormat(Value);
}

void TZXDateRangeEdit::SetZXDateHeight(int Value)
{
    FFrom->SetZXDateHeight(Value);
    FTo->SetZXDateHeight(Value);
}

void TZXDateRangeEdit::SetZXChangingSave(bool Value)
{
    TZXCustomEdit::SetZXChangingSave(Value);
    FFrom->SetZXChangingSave(Value);
    FTo->SetZXChangingSave(Value);
}

void TZXDateRangeEdit::ZXLoadFromClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXLoadFromClass();
    FTo->ZXLoadFromClass();
}

void TZXDateRangeEdit::ZXSaveToClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
}

void TZXDateRangeEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    // The children hold links into the range's two dates, so they must let go together with the
    // parent.
    FFrom->UnlinkData();
    FTo->UnlinkData();
}

bool TZXDateRangeEdit::CheckInvalid(bool ASilent)
{
    // The comparison below reads the range, not the widgets, so both sides are saved first.
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
    if (!TZXCustomEdit::CheckInvalid(ASilent))
        return false;
    auto* range = dynamic_cast<TZXDateRange*>(GetData());
    // A side without a date leaves the range open and passes. The same day on both sides passes
    // too; only an end before the start fails.
    if (range == nullptr || range->FrDate()->IsNull() || range->ToDate()->IsNull()
        || range->ToDate()->Date() >= range->FrDate()->Date())
        return true;
    // A silent check fails as well: only the message is left out.
    if (!ASilent) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption()
                       + QStringLiteral("' の終了年月日が\r\n開始年月日より以前に設定されています。"));
        FFrom->ZXSetFocus();
    }
    return false;
}

// ---- TZXWarekiEdit ----------------------------------------------------------------------

TZXWarekiEdit::TZXWarekiEdit(QWidget* AParent)
    : TZXCustomEdit(AParent),
      FEra(new QComboBox),
      FYear(new QLineEdit),
      FMonth(new QLineEdit),
      FDay(new QLineEdit),
      FCalendarButton(new QToolButton),
      FClearButton(new QToolButton)
{
    FNoLabelLink = true;
    FEra->setObjectName(QStringLiteral("cmbGengo"));
    FEra->setFixedWidth(65);
    AddInner(FEra);
    const auto addNumber = [this](QLineEdit* edit, const QString& name, const QString& unit) {
        edit->setObjectName(name);
        edit->setMaxLength(2);
        edit->setFixedWidth(30);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setValidator(MakeInputValidator(ttNumber, 0, edit));
        AddInner(edit);
        AddInner(new QLabel(unit));
        // textEdited fires for typing only, not for setText, so loading the parts reports no
        // change.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { LinkData(edit); });
    };
    addNumber(FYear, QStringLiteral("edtYear"), QStringLiteral("年"));
    addNumber(FMonth, QStringLiteral("edtMonth"), QStringLiteral("月"));
    addNumber(FDay, QStringLiteral("edtDay"), QStringLiteral("日"));
    FCalendarButton->setObjectName(QStringLiteral("spbCalendar"));
    FCalendarButton->setText(QStringLiteral("暦"));
    FCalendarButton->setToolTip(QStringLiteral("日付入力ダイアログを表示します"));
    FClearButton->setObjectName(QStringLiteral("spbClear"));
    FClearButton->setText(QStringLiteral("消"));
    FClearButton->setToolTip(QStringLiteral("日付をクリアします"));
    for (QToolButton* button : {FCalendarButton, FClearButton}) {
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedWidth(26);
        AddInner(button);
    }
    Body()->addStretch();
    // activated, too, comes only from the person's choice in the box.
    connect(FEra, &QComboBox::activated, this, [this] { LinkData(FEra); });
    connect(FCalendarButton, &QToolButton::clicked, this, [this] { LabelClick(FCalendarButton); });
    connect(FClearButton, &QToolButton::clicked, this, [this] { ClearClick(); });
    FillEras();
}

TZXWarekiEdit::~TZXWarekiEdit() = default;

void TZXWarekiEdit::SetZXObject(TZXDate* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXDate>());
}

void TZXWarekiEdit::FillEras()
{
    // Runs only until it has succeeded once. While the query or the era text is not there yet, it
    // leaves the box empty and a later call tries again.
    if (FEra->count() > 0)
        return;
    QString eras;
    if (gFuncParam != nullptr && gFuncParam->clQuery1 != nullptr)
        eras = ZXR().DGetGengoCommaText(*gFuncParam->clQuery1);
    if (eras.isEmpty())
        return;
    LoadGuard guard(*this);
    // Index 0 is a blank entry meaning "no era", so a text of two eras gives three entries. The
    // checks and ClearParts rely on this position.
    FEra->addItem(QString());
    FEra->addItems(eras.split(QLatin1Char(','), Qt::SkipEmptyParts));
    FEra->setCurrentIndex(0);
}

void TZXWarekiEdit::showEvent(QShowEvent* AEvent)
{
    // Another try for an edit that was built before the eras could be read.
    FillEras();
    TZXCustomEdit::showEvent(AEvent);
}

void TZXWarekiEdit::SetParts(int AEraIndex, const QString& AYear, const QString& AMonth, const QString& ADay)
{
    // The entries must exist before an index can be set.
    FillEras();
    LoadGuard guard(*this);
    FEra->setCurrentIndex(AEraIndex);
    FYear->setText(AYear);
    FMonth->setText(AMonth);
    FDay->setText(ADay);
}

void TZXWarekiEdit::ClearParts()
{
    // 0 selects the blank entry; an era box without entries takes -1, no selection.
    SetParts(FEra->count() > 0 ? 0 : -1, QString(), QString(), QString());
}

// Works on trimmed copies, so the widgets stay as typed. Callers use the date only when the result
// is true.
bool TZXWarekiEdit::PartsToDate(TDateTime& ADate) const
{
    QString era = FEra->currentText();
    QString year = FYear->text().trimmed();
    QString month = FMonth->text().trimmed();
    QString day = FDay->text().trimmed();
    return zxcommon::fDateTimeToWareki(2, ADate, era, year, month, day);
}

void TZXWarekiEdit::FillFromDate(TDateTime ADate)
{
    QString era, year, month, day;
    // A date that cannot be expressed in an era empties the parts instead of leaving the old ones
    // on display.
    if (!zxcommon::fDateTimeToWareki(ADate, era, year, month, day)) {
        ClearParts();
        return;
    }
    // Needed before findText, whose result is worked out before SetParts runs. An era that is not
    // in the list gives -1, which qMax turns into the blank entry.
    FillEras();
    SetParts(qMax(FEra->findText(era), 0), year, month, day);
}

void TZXWarekiEdit::ZXLoadFromClass()
{
    auto* date = dynamic_cast<TZXDate*>(GetData());
    if (date == nullptr)
        return;
    // A null date shows as empty parts; there is no check box here to carry that state.
    if (date->IsNull())
        ClearParts();
    else
        FillFromDate(date->Date());
}

void TZXWarekiEdit::ZXSaveToClass()
{
    auto* date = dynamic_cast<TZXDate*>(GetData());
    if (date == nullptr)
        return;
    {
        // The trimmed texts are shown to the person as well, but as a tidy-up and not as a change.
        LoadGuard guard(*this);
        for (QLineEdit* part : {FYear, FMonth, FDay})
            part->setText(part->text().trimmed());
    }
    TDateTime value = 0;
    // A partly filled or impossible date is stored as no date.
    if (CheckNull(true) && PartsToDate(value))
        date->SetDate(value);
    else
        date->SetIsNull(true);
}

void TZXWarekiEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    ClearParts();
}

bool TZXWarekiEdit::CheckNull(bool ASilent)
{
    // Era, year, month and day are tested in this order. The first missing part is named in the
    // message, takes the focus and ends the check.
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // Covers both the blank entry at 0 and an empty box at -1.
    if (FEra->currentIndex() <= 0 || FEra->currentText().isEmpty()) {
        if (!ASilent) {
            ZXR().MNullSelCheck(ZXCaption() + QStringLiteral("（元号）"));
            FEra->setFocus();
        }
        return false;
    }
    const std::pair<QLineEdit*, const char16_t*> parts[] = {{FYear, u"（年）"}, {FMonth, u"（月）"}, {FDay, u"（日）"}};
    for (const auto& [edit, unit] : parts) {
        if (!edit->text().trimmed().isEmpty())
            continue;
        if (!ASilent) {
            ZXR().MNullCheck(ZXCaption() + QString::fromUtf16(unit));
            edit->setFocus();
        }
        return false;
    }
    return true;
}

bool TZXWarekiEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomEdit::CheckInvalid(ASilent))
        return false;
    const bool eraGiven = FEra->currentIndex() > 0 && !FEra->currentText().isEmpty();
    QString year = FYear->text().trimmed();
    QString month = FMonth->text().trimmed();
    QString day = FDay->text().trimmed();
    // Entirely empty is not invalid: whether a date must be given is the business of CheckNull.
    if (!eraGiven && year.isEmpty() && month.isEmpty() && day.isEmpty())
        return true;
    // Missing parts are filled for the test only.
    QString era = eraGiven ? FEra->currentText() : QStringLiteral("平成");
    // These are local copies, so nothing shows up in the widgets. With only "5" typed as the year,
    // the conversion gets 平成, 5, 0 and 0 and decides.
    for (QString* part : {&year, &month, &day})
        if (part->isEmpty())
            *part = QStringLiteral("0");
    TDateTime date = 0;
    if (zxcommon::fDateTimeToWareki(2, date, era, year, month, day))
        return true;
    if (!ASilent) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の入力値が不正です。"));
        FEra->setFocus();
    }
    return false;
}

void TZXWarekiEdit::ClearClick()
{
    // Nothing is cleared unless the person confirms.
    if (!ZXR().MClearCheck())
        return;
    ClearParts();
    // ClearParts raises no change by itself, so it is reported here.
    DoZXChange(this, GetData());
}

TZXWarekiEdit* TZXWarekiEdit::FromWarekiEdit() const
{
    // An edit set explicitly wins over the partner in a range. The from side of a range and a lone
    // edit get null, which means no end-of-month menu.
    if (ZXFrWarekiEdit != nullptr)
        return ZXFrWarekiEdit;
    auto* range = qobject_cast<TZXWarekiRangeEdit*>(OwnerEdit());
    return range != nullptr && range->ToEdit() == this ? range->FromEdit() : nullptr;
}

void TZXWarekiEdit::LabelClick(QObject* ASender)
{
    TZXCustomEdit::LabelClick(ASender);
    if (!ZXEnabled())
        return;
    // A null sender comes from the menu's calendar item and goes straight to the calendar;
    // otherwise the menu would open again.
    if (ASender != nullptr) {
        TZXWarekiEdit* from = FromWarekiEdit();
        TDateTime fromDate = 0;
        // Order matters: only complete and valid parts are converted, all silently, and a from
        // date that fails simply leads to the calendar.
        if (from != nullptr && from->CheckNull(true) && from->CheckInvalid(true) && from->PartsToDate(fromDate)) {
            popUpBelow(*BuildMonthEndMenu(fromDate), *FCalendarButton);
            return;
        }
    }
    TDateTime own = 0;
    // The calendar opens on the date already entered if it is complete and valid, else on today.
    if (!(CheckNull(true) && CheckInvalid(true) && PartsToDate(own)))
        own = rtl::today();
    if (!FCalendar)
        FCalendar = std::make_unique<TZXCalendarPopup>(FEra);
    FCalendar->Show(own, [this](TDateTime date) { CalendarSelect(date); });
}

void TZXWarekiEdit::CalendarSelect(TDateTime ADate)
{
    if (GetData() == nullptr)
        return;
    // Filling the parts is silent, so LinkData has to report the choice afterwards.
    FillFromDate(ADate);
    LinkData(FCalendarButton);
}

QMenu* TZXWarekiEdit::BuildMonthEndMenu(TDateTime AFromDate)
{
    // MonthEndClick works out its targets from this date again.
    FFromDate = AFromDate;
    FMenu = buildMonthEndMenu(std::move(FMenu), AFromDate, [this](int months) { MonthEndClick(months); });
    return FMenu.get();
}

void TZXWarekiEdit::MonthEndClick(int AMonths)
{
    // The calendar item; the null sender keeps LabelClick from showing this menu once more.
    if (AMonths == -2) {
        LabelClick(nullptr);
        return;
    }
    for (const auto& [months, target] : MonthEndTargets(FFromDate))
        if (months == AMonths)
            CalendarSelect(target);
}

// ---- TZXWarekiRangeEdit -----------------------------------------------------------------

TZXWarekiRangeEdit::TZXWarekiRangeEdit(QWidget* AParent)
    : TZXCustomEdit(AParent), FFrom(new TZXWarekiEdit), FTo(new TZXWarekiEdit)
{
    FNoLabelLink = true;
    FFrom->setObjectName(QStringLiteral("edtFrom"));
    FTo->setObjectName(QStringLiteral("edtTo"));
    // The to side below the from side.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FFrom);
    layout->addWidget(FTo);
    AddInner(column);
    Body()->addStretch();
}

void TZXWarekiRangeEdit::SetZXObject(TZXDateRange* AValue)
{
    auto* range = AValue != nullptr ? AValue : OwnValue<TZXDateRange>();
    SetZXObjectBase(range);
    // As in the picker range, the children write directly into the two dates of the range.
    FFrom->SetZXObject(range->FrDate());
    FTo->SetZXObject(range->ToDate());
}

void TZXWarekiRangeEdit::ZXLoadFromClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXLoadFromClass();
    FTo->ZXLoadFromClass();
}

void TZXWarekiRangeEdit::ZXSaveToClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
}

void TZXWarekiRangeEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FFrom->UnlinkData();
    FTo->UnlinkData();
}

bool TZXWarekiRangeEdit::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // The children name their side in their own messages, so each borrows a caption for the check:
    // with 期間 a missing start era is reported as 期間（開始）（元号）.
    FFrom->SetZXCaption(ZXCaption() + QStringLiteral("（開始）"));
    FTo->SetZXCaption(ZXCaption() + QStringLiteral("（終了）"));
    // Kept in a variable so that the captions are taken back on either result. A failing from side
    // ends the check, so only one message appears.
    const bool passed = FFrom->CheckNull(ASilent) && FTo->CheckNull(ASilent);
    FFrom->SetZXCaption(QString());
    FTo->SetZXCaption(QString());
    return passed;
}

bool TZXWarekiRangeEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomEdit::CheckInvalid(ASilent))
        return false;
    auto* range = dynamic_cast<TZXDateRange*>(GetData());
    if (range == nullptr)
        return true;
    // The sides are tested before they are saved. Saving stores an impossible date as no date, and
    // the comparison below would then let it pass as an open range. The child stays silent because
    // the message here names the side.
    if (!FFrom->CheckInvalid(true)) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の開始日の入力値が不正です。"));
        FFrom->Era()->setFocus();
        return false;
    }
    if (!FTo->CheckInvalid(true)) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の終了日の入力値が不正です。"));
        FTo->Era()->setFocus();
        return false;
    }
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
    // An open side passes, and so does an end on the same day as the start.
    if (range->FrDate()->IsNull() || range->ToDate()->IsNull() || range->ToDate()->Date() >= range->FrDate()->Date())
        return true;
    if (!ASilent) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption()
                       + QStringLiteral("' の終了年月日が\r\n開始年月日より以前に設定されています。"));
        FTo->Era()->setFocus();
    }
    return false;
}
