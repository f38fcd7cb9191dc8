/*
 * Offers a list of periods (months, years, four-week spans, SimeBi periods, days or weeks) around
 * a date and writes the chosen one back to the linked value. BuildItems sets FFirstDate and fills
 * the combo; GetItemDate works out an entry's date again from its index, so the two must use the
 * same steps. Combo choices and the previous/next buttons both end in SelectionChanged, which can
 * refuse and go back to FConfirmedIndex. One month can also be kept fixed in a store, marked in
 * the list and applied when a value is assigned. TZXSelMonthA derives the list's limits from a
 * date range.
 */
#include "framework/forms/edits/ZXSelMonth.h"

#include "framework/forms/edits/ZXFixedMonthStores.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/edits/ZXItemPainter.h"


#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <exception>

using rtl::TDateTime;

namespace {

// QDate shortens the day where the target month lacks it: 31 January plus one month is the last
// day of February.
TDateTime addMonths(TDateTime ADate, int AMonths)
{
    return rtl::fromQDate(rtl::toQDate(ADate).addMonths(AMonths));
}

QString format(TDateTime ADate, const char* AFormat)
{
    return ZXR().DFormatString(ADate, QString::fromUtf8(AFormat));
}

int yyyymm(TDateTime ADate)
{
    return ZXR().DGetYYYYMM(ADate);
}

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes 45000.
// Comparisons between days need this.
TDateTime wholeDay(TDateTime ADate)
{
    return std::floor(ADate);
}

} // namespace

TZXSelMonth::TZXSelMonth(QWidget* AParent)
    : TZXCustomEdit(AParent),
      FCombo(new QComboBox),
      FPrev(new QPushButton),
      FNext(new QPushButton),
      FFixLink(new QLabel(QStringLiteral("選択月を固定する"))),
      FFixedMonth(std::make_unique<TZXDate>()),
      FZXBtnWidth(ZXC().SButtonWidth()),
      FZXBtnHeight(ZXC().SButtonHeight())
{
    SetZXFormLinks(flOpen | flSaveCheck);
    FCombo->setObjectName(QStringLiteral("cmbMonth"));
    // A month is read whole (era, year and month): the combo is never narrower than its
    // longest entry.
    FCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With fixing offered, the fixed month's entry carries the mark at its right.
    FCombo->setItemDelegate(new TZXItemPainter(
        [this](int row, TZXItemDrawOptions& options) {
            if (!FZXDateLock)
                return;
            // While fixing is on, rows get the same bitmap settings, but only those of the fixed
            // month get a picture.
            options.BitmapCount = 2;
            options.BitmapAlign = 1;
            options.BitmapWidth = 21;
            if (ItemFixed(row))
                options.Bitmap1 = FixedMonthMark();
        },
        {}, FCombo));
    FPrev->setObjectName(QStringLiteral("btnPrev"));
    FNext->setObjectName(QStringLiteral("btnNext"));
    FFixLink->setObjectName(QStringLiteral("lblDateLock"));
    for (QPushButton* button : {FPrev, FNext}) {
        // A click on these buttons leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(FZXBtnWidth, FZXBtnHeight);
    }
    QFont linkFont = FFixLink->font();
    linkFont.setPointSize(10);
    linkFont.setUnderline(true);
    FFixLink->setFont(linkFont);
    FFixLink->setStyleSheet(QStringLiteral("color: blue"));
    FFixLink->setCursor(Qt::PointingHandCursor);
    FFixLink->setWordWrap(true);
    // A QLabel has no click signal, so eventFilter picks up the mouse release.
    FFixLink->installEventFilter(this);
    FFixLink->hide();
    AddInner(FPrev);
    AddInner(FCombo);
    AddInner(FNext);
    AddInner(FFixLink);
    Body()->addStretch();
    ApplyButtonCaptions();
    // QComboBox::activated fires for the user's choice only, not for setCurrentIndex. It also
    // fires when the same entry is chosen again, so SelectionChanged cannot assume that the index
    // differs.
    connect(FCombo, &QComboBox::activated, this, [this] { SelectionChanged(); });
    connect(FPrev, &QPushButton::clicked, this, [this] { ButtonClick(-1); });
    connect(FNext, &QPushButton::clicked, this, [this] { ButtonClick(1); });
}

TZXSelMonth::~TZXSelMonth() = default;

TZXDate* TZXSelMonth::Value() const
{
    // Null when nothing is linked or the linked object is not a TZXDate.
    return dynamic_cast<TZXDate*>(GetData());
}

void TZXSelMonth::ZXAssign(TZXDate* AValue)
{
    // Without a value the edit works on a date of its own, so Value can be used below.
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXDate>());
    if (FZXDateLock) {
        TZXDate stored;
        // Loaded before the conditions are tested, so the list can mark the fixed month even when
        // it is not applied to the value.
        LoadFixedMonth(stored);
        if (FZXInputType != irOneWeekType && !ZXDateLockNoInit && !stored.IsNull()) {
            // Written into the linked object itself: the caller's date changes on assignment.
            Value()->SetYYYYMMDD(2, stored.AsYYYYMM());
            Value()->SetIsNull(false);
        }
    }
    ZXLoadFromClass();
}

TZXFixedMonthStore* TZXSelMonth::Store()
{
    // A store set in FStore takes precedence. Otherwise the host's store is obtained on first use
    // and kept; if there was none, the next call asks again.
    if (FStore != nullptr)
        return FStore;
    if (!FHostStore)
        FHostStore = ZXHostFixedMonthStore();
    return FHostStore.get();
}

void TZXSelMonth::ReloadFixedMonth()
{
    TZXDate stored;
    LoadFixedMonth(stored);
}

void TZXSelMonth::LoadFixedMonth(TZXDate& AFixedMonth)
{
    // Starts from null, so that without a store the result reads as no month fixed.
    AFixedMonth.SetIsNull(true);
    if (TZXFixedMonthStore* store = Store())
        store->Load(AFixedMonth);
    FFixedMonth->Assign(&AFixedMonth);
}

void TZXSelMonth::SetZXFrMonth(int Value)
{
    // A limit that would cross the other one is ignored. To move a range of -6..1 to 3..8, set the
    // upper limit first, otherwise 3 is rejected against 1. The list itself is not rebuilt here.
    if (Value <= FZXToMonth)
        FZXFrMonth = Value;
}

void TZXSelMonth::SetZXToMonth(int Value)
{
    if (Value >= FZXFrMonth)
        FZXToMonth = Value;
}

void TZXSelMonth::ApplyButtonCaptions()
{
    // Indexed by the number of the input type, so the rows must stay in the order of TInputType
    // and a new type needs a row.
    static const char* captions[][2] = {{"前月", "次月"}, {"前年", "次年"}, {"前回", "次回"},
                                        {"前月", "次月"}, {"前日", "次日"}, {"前週", "次週"}};
    FPrev->setText(QString::fromUtf8(captions[FZXInputType][0]));
    FNext->setText(QString::fromUtf8(captions[FZXInputType][1]));
}

void TZXSelMonth::SetZXInputType(TInputType Value)
{
    if (Value == FZXInputType)
        return;
    FZXInputType = Value;
    ApplyButtonCaptions();
    ZXLoadFromClass();
}

void TZXSelMonth::SetZXBtnWidth(int Value)
{
    if (Value < 0)
        return;
    FZXBtnWidth = Value;
    for (QPushButton* button : {FPrev, FNext})
        button->setFixedWidth(Value);
}

void TZXSelMonth::SetZXBtnHeight(int Value)
{
    if (Value < 0)
        return;
    FZXBtnHeight = Value;
    for (QPushButton* button : {FPrev, FNext})
        button->setFixedHeight(Value);
}

void TZXSelMonth::SetZXBtnFont(const QFont& Value)
{
    FZXBtnFont = Value;
    setFont(Value);
    for (QPushButton* button : {FPrev, FNext})
        button->setFont(Value);
}

void TZXSelMonth::SetZXDateLock(bool Value)
{
    if (Value == FZXDateLock)
        return;
    FZXDateLock = Value;
    // Only the link changes here. The fixed month is read by the next ZXAssign or
    // ReloadFixedMonth.
    FFixLink->setVisible(Value);
}

void TZXSelMonth::SetZXEnabled(bool Value)
{
    TZXCustomEdit::SetZXEnabled(Value);
    // The buttons depend on the position in the list as well as on the enabled state, so they are
    // worked out again.
    SetButtonStates();
}

TDateTime TZXSelMonth::GetBasePeriod() const
{
    const TDateTime value = Value() != nullptr ? wholeDay(Value()->Date()) : wholeDay(rtl::today());
    switch (FZXInputType) {
    case irMonth:
        return ZXR().DGetFirstDate(value);
    case ir4WeekType:
        // Counts whole 28-day spans from ZXStartDate4Week: with the start at day 100 and the value
        // at day 170, 70 / 28 gives 2 and the period begins at day 156.
        return ZXStartDate4Week + 28 * std::trunc((value - ZXStartDate4Week) / 28);
    case irSimeBiType: {
        int day = SimeBi;
        return ZXR().DSetDate(value, day) + 1;
    }
    case irOneWeekType:
        // Goes to the next start day and back a week: with weeks starting on Monday, Wednesday the
        // 10th leads to Monday the 15th and so to the 8th.
        return ZXR().DGetWeekDay(value) == ZXStartWeekDay ? value
                                                          : ZXR().DGetNextWeekDay(ZXStartWeekDay, value) - 7;
    case irYear:
    case irOneDayType:
        break;
    }
    return value;
}

TDateTime TZXSelMonth::GetItemDate(int AIndex) const
{
    // The index is not checked against the list: BuildItems relies on dates past the last entry to
    // end its loop.
    switch (FZXInputType) {
    case irMonth:
        return addMonths(FFirstDate, AIndex);
    case irYear:
        return addMonths(FFirstDate, 12 * AIndex);
    case ir4WeekType:
        return FFirstDate + 28 * AIndex;
    case irSimeBiType:
        // Only the year and month of the shifted date count; the day is worked out anew, so a day
        // shortened by a short month does not carry over.
        return ZXR().DGetSimeToDateEx(yyyymm(addMonths(FFirstDate, AIndex)), SimeBi);
    case irOneDayType:
        return FFirstDate + AIndex;
    case irOneWeekType:
        return FFirstDate + 7 * AIndex;
    }
    return FFirstDate;
}

TDateTime TZXSelMonth::ZXSelMonth() const
{
    return GetItemDate(FCombo->currentIndex());
}

bool TZXSelMonth::ItemFixed(int AIndex) const
{
    // Compares year and month only, so in a list of days all entries of the fixed month are
    // marked.
    return FZXDateLock && !FFixedMonth->IsNull() && FFixedMonth->AsYYYYMM() == yyyymm(GetItemDate(AIndex));
}

void TZXSelMonth::BuildItems(TDateTime ADate)
{
    // Marks the edit as loading, so that SelectionChanged ignores what happens to the combo while
    // it is refilled.
    LoadGuard guard(*this);
    FCombo->clear();
    const TDateTime date = wholeDay(ADate);
    const TDateTime today = wholeDay(rtl::today());
    TDateTime base = date;
    TDateTime first = date;
    TDateTime last = date;
    switch (FZXInputType) {
    case irMonth:
        base = ZXR().DGetFirstDate(date);
        // With a value in May and limits -2 and 1, first is 1 March and last is 1 June, which
        // gives four entries.
        first = addMonths(base, FZXFrMonth);
        last = addMonths(base, FZXToMonth);
        break;
    case irYear:
        base = ZXR().DGetFirstDate(date);
        first = addMonths(base, 12 * FZXFrMonth);
        last = addMonths(base, 12 * FZXToMonth);
        break;
    case ir4WeekType:
        base = GetBasePeriod();
        first = base + 28 * FZXFrMonth;
        last = base + 28 * FZXToMonth;
        break;
    case irSimeBiType:
        base = ZXR().DGetSimeToDateEx(yyyymm(date), SimeBi);
        first = addMonths(base, FZXFrMonth);
        last = addMonths(base, FZXToMonth);
        break;
    case irOneDayType:
        first = date + FZXFrMonth;
        last = date + FZXToMonth;
        break;
    case irOneWeekType:
        base = GetBasePeriod();
        first = base + 7 * FZXFrMonth;
        last = base + 7 * FZXToMonth;
        break;
    }
    // Must be set before the loop, because GetItemDate counts from it.
    FFirstDate = first;
    int selected = -1;
    for (int index = 0; GetItemDate(index) <= last; ++index) {
        const TDateTime current = GetItemDate(index);
        QString text;
        TDateTime from = current;
        TDateTime to = current;
        // Stays true for entries that span from..to and get the star for today below; years and
        // single days put the star in through their format.
        bool period = true;
        switch (FZXInputType) {
        case irMonth:
        case irSimeBiType:
            if (FZXInputType == irMonth)
                ZXR().DGetSimeKikan(yyyymm(current), SimeBi, from, to);
            else
                ZXR().DGetSimeKikanEx(yyyymm(current), SimeBi, from, to);
            // With a SimeBi of 99 the entry names the year and month; otherwise it shows the first
            // and last day of the period.
            text = SimeBi == 99 ? format(current, "ggee\"年\"mm\"月\"")
                                : format(from, "gee\".\"mm\".\"dd") + QStringLiteral(" ～ ") + format(to, "mm\".\"dd");
            break;
        case irYear:
            period = false;
            text = format(current, ZXR().DGetYYYY(current) == ZXR().DGetYYYY(today) ? "ggee\"年*\"" : "ggee\"年\"");
            if (ZXR().DGetYYYY(current) == ZXR().DGetYYYY(base))
                selected = index;
            break;
        case ir4WeekType:
            // Both ends are included: 28 days end 27 days after the first.
            to = current + 27;
            text = format(from, "gee\".\"mm\".\"dd\"(\"aaa\")\"") + QStringLiteral(" ～ ")
                   + format(to, "gee\".\"mm\".\"dd\"(\"aaa\")\"");
            break;
        case irOneDayType:
            period = false;
            text = format(current, wholeDay(current) == today ? "gee\".\"mm\".\"dd\"(\"aaa\")*\""
                                                               : "gee\".\"mm\".\"dd\"(\"aaa\")\"");
            break;
        case irOneWeekType:
            to = current + 6;
            text = format(from, "ge\".\"m\".\"d\"(\"aaa\")\"") + QStringLiteral(" ～ ")
                   + format(to, "ge\".\"m\".\"d\"(\"aaa\")\"");
            break;
        }
        if (period && wholeDay(from) <= today && today <= wholeDay(to))
            text += QLatin1Char('*');
        // The entry of the base period is selected; years were already matched by year number
        // above.
        if (FZXInputType != irYear && wholeDay(current) == wholeDay(base))
            selected = index;
        // Called with the text complete, star included, just before it goes into the combo.
        if (OnZXItemSet)
            OnZXItemSet(FZXInputType, yyyymm(current) == yyyymm(today), current, text);
        FCombo->addItem(text);
    }
    // Limits such as 1..3 leave the base period out of the list; the first entry is then shown,
    // and the linked value stays unchanged.
    if (selected < 0 && FCombo->count() > 0)
        selected = 0;
    FCombo->setCurrentIndex(selected);
    // The position a refused choice returns to must belong to the new list, not the old one.
    FConfirmedIndex = selected;
    SetButtonStates();
}

void TZXSelMonth::ZXLoadFromClass()
{
    if (Value() != nullptr)
        BuildItems(Value()->Date());
}

void TZXSelMonth::SetButtonStates()
{
    // An empty list has index -1, which disables both buttons.
    const int index = FCombo->currentIndex();
    FPrev->setEnabled(ZXEnabled() && index > 0);
    FNext->setEnabled(ZXEnabled() && index >= 0 && index < FCombo->count() - 1);
}

void TZXSelMonth::RestoreSelection()
{
    LoadGuard guard(*this);
    FCombo->setCurrentIndex(FConfirmedIndex);
    SetButtonStates();
    // Undoes the disabling in SelectionChanged, which calls this on both of its refusals.
    FCombo->setEnabled(true);
}

void TZXSelMonth::SelectionChanged()
{
    if (Loading() || Value() == nullptr)
        return;
    // No second choice can be made while the save check or the handler is at work. Each way out
    // below must enable the combo again.
    FCombo->setEnabled(false);
    TfrmZXBase* form = OwnerForm();
    // During this check the combo already shows the new entry while Value still holds the old
    // date.
    if (form != nullptr && ZXFormLinks().testFlag(flSaveCheck) && !form->ZXSaveCheck()) {
        RestoreSelection();
        return;
    }
    if (OnZXMonthBeforeChange) {
        bool cancel = false;
        OnZXMonthBeforeChange(this, ZXSelMonth(), cancel);
        if (cancel) {
            RestoreSelection();
            return;
        }
    }
    // From here the choice stands, and a later refusal returns to it.
    FConfirmedIndex = FCombo->currentIndex();
    Value()->SetDate(ZXSelMonth());
    SetButtonStates();
    FCombo->setEnabled(true);
    // Comes last, when the value, buttons and combo are settled, so the handler can read the edit
    // or reload it.
    DoZXChange(this, Value());
}

void TZXSelMonth::ButtonClick(int AStep)
{
    // Ignores a click that arrives while an earlier one is still being handled, for instance
    // during the form's save check.
    if (FButtonBusy)
        return;
    FButtonBusy = true;
    const int index = FCombo->currentIndex() + AStep;
    if (index >= 0 && index < FCombo->count()) {
        {
            // The guard must end before SelectionChanged is called, since that method returns at
            // once while loading. The call is explicit because setCurrentIndex does not fire
            // activated.
            LoadGuard guard(*this);
            FCombo->setCurrentIndex(index);
        }
        SelectionChanged();
    }
    FButtonBusy = false;
}

bool TZXSelMonth::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FFixLink && AEvent->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        FixLinkClick();
        return true;
    }
    return TZXCustomEdit::eventFilter(AWatched, AEvent);
}

void TZXSelMonth::FixLinkClick()
{
    TZXFixedMonthStore* store = Store();
    if (store == nullptr || Value() == nullptr)
        return;
    // Read afresh from the store rather than from FFixedMonth, so the decision follows what is
    // stored now.
    TZXDate stored;
    stored.SetIsNull(true);
    store->Load(stored);
    const TDateTime selected = ZXSelMonth();
    TZXDate next;
    next.SetIsNull(true);
    // With May stored and June selected, June becomes the fixed month without a question. With May
    // selected, the user is asked, and a yes saves the null date, which releases the month.
    if (stored.IsNull() || stored.AsYYYYMM() != yyyymm(selected)) {
        next.SetDate(ZXR().DGetFirstDate(selected));
    } else if (!ZXR().MQuestion(QStringLiteral("選択月の固定を解除しますか？"))) {
        return;
    }
    const bool saved = zxrecords::RunInTransaction([store, &next] { return store->Save(next); });
    // A failed save leaves the display as it was.
    if (!saved)
        return;
    // The mark is drawn from this copy, so it is updated only after the save succeeded, and the
    // list is then rebuilt to show it.
    FFixedMonth->Assign(&next);
    BuildItems(Value()->Date());
}

// ---- TZXSelMonthA -----------------------------------------------------------------------

void TZXSelMonthA::ZXAssign(TZXDate* AValue, TDateTime AFirstDate, TDateTime ALastDate)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXDate>());
    if (ZXDateLock()) {
        // Unlike the base ZXAssign, this applies the fixed month for each input type and does not
        // look at ZXDateLockNoInit.
        TZXDate stored;
        LoadFixedMonth(stored);
        // No month fixed: the value's own month stands (an empty date names no month).
        if (!stored.IsNull()) {
            Value()->SetYYYYMMDD(2, stored.AsYYYYMM());
            Value()->SetIsNull(false);
        }
    }
    FRangeFirst = AFirstDate;
    FRangeLast = ALastDate;
}

void TZXSelMonthA::BuildItems(TDateTime ADate)
{
    TDateTime date = ADate;
    // A first date after the last one means no range: the list then uses the limits already set.
    if (FRangeFirst <= FRangeLast && Value() != nullptr) {
        // The linked value itself is moved into the range: with a range ending on 20 March, a
        // value of 1 May becomes 20 March.
        if (wholeDay(Value()->Date()) > wholeDay(FRangeLast))
            Value()->SetDate(FRangeLast);
        else if (wholeDay(Value()->Date()) < wholeDay(FRangeFirst))
            Value()->SetDate(FRangeFirst);
        date = Value()->Date();
        const TDateTime firstMonth = ZXR().DGetFirstDate(FRangeFirst);
        const TDateTime lastMonth = ZXR().DGetFirstDate(FRangeLast);
        // The limits count from the value's own period, so they are worked out after it was moved
        // and again on each build. They are assigned directly because the setters would test each
        // one against the other's old value.
        switch (ZXInputType()) {
        case irYear:
            FZXFrMonth = 1 - ZXR().DGetDateDiff(ddY, firstMonth, ZXR().DGetLastDate(date));
            FZXToMonth = ZXR().DGetDateDiff(ddY, ZXR().DGetFirstDate(date), lastMonth) - 1;
            break;
        case irOneDayType:
            FZXFrMonth = -ZXR().DGetDateDiff(ddD, firstMonth, date);
            FZXToMonth = ZXR().DGetDateDiff(ddD, date, lastMonth);
            break;
        default:
            FZXFrMonth = -ZXR().DGetDateDiff(ddM, firstMonth, ZXR().DGetLastDate(date));
            FZXToMonth = ZXR().DGetDateDiff(ddM, ZXR().DGetFirstDate(date), ZXR().DGetLastDate(lastMonth));
            break;
        }
    }
    TZXSelMonth::BuildItems(date);
}

QPixmap TZXSelMonth::FixedMonthMark()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0xC0, 0x30, 0x30));
    // The outline covers pixels 1 to 14 of 16, which leaves one clear pixel on each side.
    painter.drawRect(1, 1, 13, 13);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("固"));
    return picture;
}
