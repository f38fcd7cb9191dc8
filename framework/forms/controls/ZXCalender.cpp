#include "framework/forms/controls/ZXCalender.h"

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "platform/ui/Application.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QThread>

namespace {

constexpr int weekRows = 6;

// Draws the day cells through the calendar.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TZXCalender& calender) : QStyledItemDelegate(&calender), m_calender(calender) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_calender.DrawCell(*painter, option.rect, index.column(), index.row() + 1,
                            option.state.testFlag(QStyle::State_Selected));
    }

private:
    TZXCalender& m_calender;
};

// Draws text in a rectangle, cut with an ellipsis when it is too long.
void drawElidedLine(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(alignment | Qt::TextSingleLine), shown);
}

} // namespace

TZXCalender::TZXCalender(QWidget* parent)
    : QWidget(parent), m_selMonth(rtl::firstDayOfMonth(rtl::today())), m_grid(new TZXStringDataGrid(this))
{
    for (int col = 0; col < 7; ++col)
        m_columnWeekDays[size_t(col)] = TZXWeekDay(col);
    const QFont base = m_grid->font();
    const auto withSize = [&](int points, bool bold, const QString& family = {}) {
        QFont font = base;
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPointSize(points);
        font.setBold(bold);
        return font;
    };
    m_fonts.FixText = withSize(12, true);
    m_fonts.HeaderDay = withSize(11, true, QStringLiteral("IPAGothic"));
    m_fonts.HeaderText = withSize(11, false, QStringLiteral("IPAPGothic"));
    m_fonts.DetailText = withSize(10, false);
    m_fonts.FooterText = withSize(11, false);
    m_fonts.FooterPage = withSize(11, false);
    m_fonts.BackGroundText = withSize(32, true, QStringLiteral("IPAGothic"));

    m_grid->SetZXStripe(false);
    m_grid->setShowGrid(false);
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setContextMenuPolicy(Qt::NoContextMenu);
    m_grid->SetColCount(7);
    m_grid->SetRowCount(1 + weekRows);
    m_grid->setItemDelegate(new CellDelegate(*this));
    m_grid->viewport()->installEventFilter(this);
    m_grid->viewport()->setMouseTracking(true);
    m_grid->installEventFilter(this);
    showHeader();

    const QString captions[] = {QStringLiteral("新規"), QStringLiteral("編集"), QStringLiteral("複写"),
                                QStringLiteral("削除")};
    for (const TZXCalenderButton kind : {cbNew, cbUpd, cbCopy, cbDel}) {
        auto* button = new TZXButton(this);
        button->setText(captions[kind]);
        button->setFixedSize(ZXC().SButtonWidth(), ZXC().SButtonHeight());
        m_buttons[kind] = button;
        connect(button, &QPushButton::clicked, this, [this, kind] { click(kind); });
    }
    placeButtons();
    resize(749, 546);
}

TZXCalender::~TZXCalender() = default;

// ---- geometry ---------------------------------------------------------------------

int TZXCalender::ColumnOf(TZXWeekDay day) const
{
    for (int col = 0; col < 7; ++col)
        if (m_columnWeekDays[size_t(col)] == day)
            return col;
    return 0;
}

int TZXCalender::DayOfCell(int col, int row) const
{
    if (row < 1)
        return -1;
    const int c1 = ColumnOf(ZXR().DGetFirstWeekDay(m_selMonth));
    const int day = col + 7 * (row - 1) - c1 + 1;
    return day >= 1 && day <= rtl::daysInMonth(m_selMonth) ? day : -1;
}

QPoint TZXCalender::CellOfDay(int day) const
{
    const int b = ColumnOf(ZXR().DGetFirstWeekDay(m_selMonth)) + day;
    const int col = (b - 1) % 7;
    const int row = b / 7 + (b % 7 > 0 ? 1 : 0);
    return {col, row};
}

TZXDaySet* TZXCalender::DaySet(int col, int row) const
{
    if (col < 0 || col >= 7 || row < 0 || row > weekRows || m_cells.empty())
        return nullptr;
    return m_cells[size_t(row * 7 + col)].get();
}

QPoint TZXCalender::CurrentCell() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? QPoint(current.column(), current.row() + 1) : QPoint(-1, -1);
}

// ---- records ----------------------------------------------------------------

bool TZXCalender::isVisible(TZXTimeData* record) const
{
    bool visible = true;
    if (OnZXSetVisible)
        OnZXSetVisible(*m_grid, record, visible);
    return visible;
}

bool TZXCalender::isOfDate(const TZXTimeData* record, rtl::TDateTime date) const
{
    return record->EntryDate() != 0 && int(record->EntryDate()) == int(date);
}

TZXTimeData* TZXCalender::FirstRecordOf(rtl::TDateTime date) const
{
    if (!m_list)
        return nullptr;
    for (int i = 0; i < m_list->Count(); ++i) {
        TZXTimeData* record = m_list->TimeData(i);
        if (record && isVisible(record) && isOfDate(record, date))
            return record;
    }
    return nullptr;
}

TZXTimeData* TZXCalender::NextRecordAfter(TZXTimeData* record) const
{
    if (!m_list || !record)
        return record;
    const int index = m_list->IndexOf(record);
    if (index < 0)
        return record;
    const rtl::TDateTime date = record->EntryDate();
    for (int i = index + 1; i < m_list->Count(); ++i) {
        TZXTimeData* next = m_list->TimeData(i);
        if (next && isVisible(next) && isOfDate(next, date))
            return next;
    }
    return FirstRecordOf(date);
}

int TZXCalender::CountOf(rtl::TDateTime date) const
{
    int count = 0;
    if (m_list)
        for (int i = 0; i < m_list->Count(); ++i) {
            TZXTimeData* record = m_list->TimeData(i);
            if (record && isVisible(record) && isOfDate(record, date))
                ++count;
        }
    return count;
}

int TZXCalender::PositionOf(const TZXTimeData* record) const
{
    if (!m_list || !record)
        return 0;
    int position = 0;
    for (int i = 0; i < m_list->Count(); ++i) {
        TZXTimeData* other = m_list->TimeData(i);
        if (other && isVisible(other) && isOfDate(other, record->EntryDate())) {
            ++position;
            if (other == record)
                return position;
        }
    }
    return 0;
}

QString TZXCalender::PageTextOf(const TZXTimeData* record) const
{
    if (!record)
        return {};
    const int position = PositionOf(record);
    const int count = CountOf(record->EntryDate());
    if (position < 1 || count < 1 || (position == 1 && count == 1))
        return {};
    return QStringLiteral("%1/%2").arg(position).arg(count);
}

// ---- loading ----------------------------------------------------------------

void TZXCalender::refreshCell(int col, int row)
{
    TZXDaySet* cell = DaySet(col, row);
    if (!cell)
        return;
    cell->WeekDay = m_columnWeekDays[size_t(col)];
    cell->Day = DayOfCell(col, row);
    if (cell->Day == -1)
        return;
    cell->DateTime = rtl::encodeDate(QDate(rtl::toQDate(m_selMonth)).year(), rtl::toQDate(m_selMonth).month(),
                                     cell->Day);
    cell->Col = col;
    cell->Row = row;
    cell->HeaderText.clear();
    cell->DetailText.clear();
    cell->FooterText.clear();
    cell->HintText.clear();
    if (OnZXDaySet)
        OnZXDaySet(*m_grid, cell->DateTime, cell->Day, cell->WeekDay, col, row, cell->ZXTimeData, cell->HeaderText,
                   cell->BackGroundText, cell->DetailText, cell->FooterText, cell->HintText);
    m_grid->Grid().SetHintCell(col, row, cell->HintText);
    m_grid->viewport()->update();
}

void TZXCalender::placeRecord(TZXTimeData* record)
{
    if (!record || !ZXR().DInMonthRange(m_selMonth, record->EntryDate()))
        return;
    const QPoint cell = CellOfDay(rtl::toQDate(record->EntryDate()).day());
    m_loading = true;
    m_grid->setCurrentIndex(m_grid->Grid().index(cell.y() - 1, cell.x()));
    m_loading = false;
    if (TZXDaySet* daySet = DaySet(cell.x(), cell.y()))
        daySet->ZXTimeData = record;
    refreshCell(cell.x(), cell.y());
}

void TZXCalender::ZXLoadFromClass()
{
    if (!m_list)
        return;
    m_grid->SetPaintLocked(true);
    if (m_monthDate)
        m_selMonth = rtl::firstDayOfMonth(m_monthDate->Date());
    showHeader();
    m_list->Sort();
    m_cells.clear();
    for (int i = 0; i < 7 * (weekRows + 1); ++i)
        m_cells.push_back(std::make_unique<TZXDaySet>());
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row <= weekRows; ++row) {
            const int day = DayOfCell(col, row);
            if (day == -1)
                continue;
            DaySet(col, row)->ZXTimeData = FirstRecordOf(
                rtl::encodeDate(rtl::toQDate(m_selMonth).year(), rtl::toQDate(m_selMonth).month(), day));
            refreshCell(col, row);
        }
    m_grid->SetPaintLocked(false);
    if (m_monthDate && !m_monthDate->IsNull())
        SelectDate(m_monthDate->Date());
}

void TZXCalender::ZXAssign(TZXDate* AMonthDate, TZXTimeList* AList, TZXEditFormClass AEditFormClass)
{
    m_monthDate = AMonthDate;
    m_list = AList;
    m_editFormClass = std::move(AEditFormClass);
}

void TZXCalender::SetZXSelMonth(rtl::TDateTime month)
{
    m_selMonth = rtl::firstDayOfMonth(month);
    ZXLoadFromClass();
    update();
}

void TZXCalender::SelectDate(rtl::TDateTime ADate)
{
    for (int col = 0; col < 7; ++col)
        for (int row = 1; row <= weekRows; ++row) {
            const TZXDaySet* cell = DaySet(col, row);
            if (cell && cell->Day != -1 && int(cell->DateTime) == int(ADate)) {
                m_grid->setCurrentIndex(m_grid->Grid().index(row - 1, col));
                return;
            }
        }
}

void TZXCalender::MoveToDate(rtl::TDateTime ADate)
{
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row <= weekRows; ++row) {
            refreshCell(col, row);
            const TZXDaySet* cell = DaySet(col, row);
            if (cell && cell->Day != -1 && int(cell->DateTime) == int(ADate)) {
                m_loading = true;
                m_grid->setCurrentIndex(m_grid->Grid().index(row - 1, col));
                m_loading = false;
                return;
            }
        }
}

bool TZXCalender::CheckNull(bool ASilent)
{
    if (!m_list || m_list->Count() > 0)
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption);
        if (m_buttons[cbNew]->parentWidget())
            m_buttons[cbNew]->setFocus();
        else
            setFocus();
    }
    return false;
}

// ---- properties -------------------------------------------------------------

void TZXCalender::showHeader()
{
    for (int col = 0; col < 7; ++col) {
        const TZXWeekDay day = m_columnWeekDays[size_t(col)];
        m_grid->SetCells(col, 0, ZXC().DGetWeekDay(day));
        m_grid->Grid().SetFixColorCol(col, day == wdSat   ? m_colors.FixSaturday
                                           : day == wdSun ? m_colors.FixSunDay
                                                          : m_colors.FixNormal);
    }
}

void TZXCalender::SetZXStartWeekDay(TZXWeekDay day)
{
    for (int col = 0; col < 7; ++col)
        m_columnWeekDays[size_t(col)] = TZXWeekDay((int(day) + col) % 7);
    showHeader();
    update();
}

void TZXCalender::SetZXTodayText(const QString& text)
{
    if (text == m_todayText)
        return;
    m_todayText = text;
    m_grid->viewport()->update();
}

void TZXCalender::SetZXCalenderButtons(const TZXCalenderButtons& buttons)
{
    m_buttonsShown = buttons;
    placeButtons();
}

void TZXCalender::SetZXButtonAlign(TButtonAlign align)
{
    if (align == m_buttonAlign)
        return;
    m_buttonAlign = align;
    placeButtons();
}

void TZXCalender::placeButtons()
{
    delete layout();
    QBoxLayout* outer = m_buttonAlign == baRight ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);
    outer->addWidget(m_grid, 1);
    QBoxLayout* strip = m_buttonAlign == baRight ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                                 : static_cast<QBoxLayout*>(new QHBoxLayout);
    strip->setSpacing(m_buttonAlign == baRight ? 4 : 5);
    if (m_buttonAlign == baBottom)
        strip->addStretch();
    for (TZXButton* button : m_buttons)
        if (button)
            strip->addWidget(button);
    for (int kind = 0; kind < 4; ++kind)
        if (m_buttons[size_t(kind)])
            m_buttons[size_t(kind)]->setVisible(m_buttonsShown.count(TZXCalenderButton(kind)) > 0);
    if (m_buttonAlign == baRight)
        strip->addStretch();
    outer->addLayout(strip);
    outer->activate();
}

void TZXCalender::layOutCells()
{
    m_sizes.Width = std::max(m_grid->width() / 7, 1);
    m_sizes.Height = std::max((m_grid->height() - m_sizes.FixHeight) / weekRows, 1);
    m_grid->SetRowHeights(0, m_sizes.FixHeight);
    for (int row = 1; row <= weekRows; ++row)
        m_grid->SetRowHeights(row, m_sizes.Height);
    for (int col = 0; col < 7; ++col)
        m_grid->setColumnWidth(col, m_sizes.Width);
}

void TZXCalender::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutCells();
}

// ---- drawing ----------------------------------------------------------------

QRect TZXCalender::PageRectOf(int col, int row) const
{
    const QRect cell(m_grid->columnViewportPosition(col), m_grid->rowViewportPosition(row - 1),
                     m_grid->columnWidth(col), m_grid->rowHeight(row - 1));
    return QRect(QPoint(cell.left() + cell.width() - m_sizes.PageWidth, cell.top() + cell.height() - m_sizes.FooterHeight),
                 QPoint(cell.right(), cell.bottom()));
}

void TZXCalender::DrawCell(QPainter& painter, const QRect& r, int col, int row, bool selected)
{
    painter.save();
    const TZXDaySet* cell = DaySet(col, row);
    const int HH = m_sizes.HeaderHeight;
    const int FH = m_sizes.FooterHeight;
    if (!cell || cell->Day == -1) {
        painter.fillRect(r, m_colors.OutOfDay);
    } else {
        const bool today = int(cell->DateTime) == int(rtl::today());
        const QColor selectColour(0xFF, 0xFF, 0xBF);
        painter.fillRect(r, ZXDrawSelect && selected ? selectColour : m_colors.Normal);
        // Background texts: today's and the screen's, one above the other.
        QStringList backgrounds;
        if (today)
            backgrounds << m_todayText;
        if (!cell->BackGroundText.isEmpty())
            backgrounds << cell->BackGroundText;
        const QRect band(r.left(), r.top() + HH, r.width(), std::max(r.height() - HH - FH, 0));
        painter.setFont(m_fonts.BackGroundText);
        painter.setPen(m_fonts.BackGroundTextColor);
        for (int i = 0; i < backgrounds.size(); ++i) {
            const int part = band.height() / int(backgrounds.size());
            painter.drawText(QRect(band.left(), band.top() + i * part, band.width(), part),
                             Qt::AlignCenter | Qt::TextSingleLine, backgrounds.at(i));
        }
        const QRect daySquare(r.left(), r.top(), HH, HH);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (today) {
            painter.setBrush(m_colors.Today);
            painter.drawEllipse(daySquare.adjusted(2, 2, -2, -2));
        } else if (ZXDrawSelect && selected) {
            painter.fillRect(r, selectColour);
        } else {
            painter.setBrush(m_colors.Day);
            painter.drawEllipse(daySquare.adjusted(2, 2, -2, -2));
        }
        painter.setFont(m_fonts.HeaderDay);
        painter.setPen(m_fonts.HeaderDayColor);
        painter.drawText(daySquare, Qt::AlignCenter | Qt::TextSingleLine, QString::number(cell->Day));
        if (!cell->HeaderText.isEmpty()) {
            painter.setFont(m_fonts.HeaderText);
            painter.setPen(m_fonts.HeaderTextColor);
            drawElidedLine(painter, QRect(r.left() + HH, r.top(), r.width() - HH, HH).adjusted(2, 2, -2, -2),
                           cell->HeaderText, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (!cell->DetailText.isEmpty()) {
            painter.setFont(m_fonts.DetailText);
            painter.setPen(m_fonts.DetailTextColor);
            painter.drawText(QRect(r.left() + 8, r.top() + HH + 4, r.width() - 16, r.height() - HH - FH - 8),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cell->DetailText);
        }
        bool pageShown = false;
        painter.setPen(Qt::NoPen);
        if (FH > 0) {
            if (cell->ZXTimeData) {
                const QRect page(r.left() + r.width() - m_sizes.PageWidth + 1, r.bottom() - FH + 1,
                                 m_sizes.PageWidth - 4, FH - 2);
                painter.setBrush(m_colors.Page);
                painter.drawRoundedRect(page, 1.5, 1.5);
                const QString pageText = PageTextOf(cell->ZXTimeData);
                if (!pageText.isEmpty()) {
                    painter.setFont(m_fonts.FooterPage);
                    painter.setPen(m_fonts.FooterPageColor);
                    painter.drawText(page, Qt::AlignCenter | Qt::TextSingleLine, pageText);
                    painter.setPen(Qt::NoPen);
                    pageShown = true;
                }
            }
            QRect footer(r.left() + 3, r.bottom() - FH + 1, r.width() - 6, FH - 2);
            if (pageShown)
                footer.setRight(footer.right() - (m_sizes.PageWidth - 3));
            painter.setBrush(m_colors.StatusBar);
            painter.drawRoundedRect(footer, 1.5, 1.5);
            if (!cell->FooterText.isEmpty()) {
                painter.setFont(m_fonts.FooterText);
                painter.setPen(m_fonts.FooterTextColor);
                drawElidedLine(painter, footer.adjusted(2, 0, -2, 0), cell->FooterText,
                               Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
    painter.setPen(m_colors.Frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
}

// ---- mouse and buttons ------------------------------------------------------

void TZXCalender::PressCell(int col, int row, const QPoint& viewportPoint)
{
    TZXDaySet* cell = DaySet(col, row);
    if (!cell)
        return;
    if (cell->Day != -1) {
        m_grid->setCurrentIndex(m_grid->Grid().index(row - 1, col));
        if (cell->ZXTimeData && CountOf(cell->DateTime) >= 2 && PageRectOf(col, row).contains(viewportPoint)) {
            cell->ZXTimeData = NextRecordAfter(cell->ZXTimeData);
            refreshCell(col, row);
        }
    }
    if (ZXDrawSelect) {
        m_grid->viewport()->repaint();
        ui::Application::processMessages();
        QThread::msleep(200);
    }
    if (OnZXMouseDown)
        OnZXMouseDown(*m_grid, cell);
}

bool TZXCalender::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = m_grid->indexAt(at);
        if (index.isValid())
            PressCell(index.column(), index.row() + 1, at);
        return true;
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseMove) {
        // The hand over a page box that has pages to turn.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = m_grid->indexAt(at);
        const TZXDaySet* cell = index.isValid() ? DaySet(index.column(), index.row() + 1) : nullptr;
        const bool onPages = cell && cell->ZXTimeData && CountOf(cell->DateTime) >= 2 &&
                             PageRectOf(index.column(), index.row() + 1).contains(at);
        m_grid->viewport()->setCursor(onPages ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return false;
    }
    if (watched == m_grid && event->type() == QEvent::Resize)
        layOutCells();
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (m_buttonsShown.count(cbDel) && isEnabled() && CurrentCell().y() >= 1) {
            click(cbDel);
            setFocus();
        }
        return true;
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        DoubleClickCell();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TZXTimeData* TZXCalender::currentRecord() const
{
    if (!m_list || m_list->Count() == 0)
        return nullptr;
    const QPoint current = CurrentCell();
    const TZXDaySet* cell = DaySet(current.x(), current.y());
    return cell ? cell->ZXTimeData : nullptr;
}

void TZXCalender::DoubleClickCell()
{
    bool cancel = false;
    if (OnZXGridDblClick)
        OnZXGridDblClick(*m_grid, cancel);
    if (cancel || !isEnabled() || !m_editFormClass)
        return;
    // The press was on a page box: it turned the page, it edits nothing.
    if (m_grid->viewport()->cursor().shape() == Qt::PointingHandCursor)
        return;
    const QPoint current = CurrentCell();
    const TZXDaySet* cell = DaySet(current.x(), current.y());
    if (!cell)
        return;
    if (cell->ZXTimeData) {
        if (m_buttonsShown.count(cbUpd))
            click(cbUpd);
    } else if (m_buttonsShown.count(cbNew)) {
        click(cbNew);
    }
}

void TZXCalender::click(TZXCalenderButton kind)
{
    if (!m_list)
        return;
    TZXShowParam param;
    const std::unique_ptr<TZXList> copy = zxrecords::ListRefCopy(*m_list);
    param.RecordList = copy.get();
    bool changed = false;
    switch (kind) {
    case cbNew:
        clickNew(param, changed);
        break;
    case cbUpd:
        clickEdit(param, changed);
        break;
    case cbCopy:
        clickCopy(param, changed);
        break;
    case cbDel:
        clickDelete(param, changed);
        break;
    }
    if (!changed)
        return;
    for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* form = dynamic_cast<TfrmZXBase*>(owner)) {
            form->ZXChange(this);
            break;
        }
    }
}

void TZXCalender::insertRecord(TZXCalenderButton kind, std::unique_ptr<TZXData> working, TZXShowParam& param,
                               bool& changed)
{
    auto* record = dynamic_cast<TZXTimeData*>(working.get());
    const bool cancelled = zxrecords::ShowEditForm(m_editFormClass, record, param) == ui::mrCancel;
    if (cancelled) {
        if (OnZXBtnClickAfter)
            OnZXBtnClickAfter(*m_buttons[kind], kind, record, param, changed);
        return;
    }
    m_list->Add(std::move(working));
    m_list->Sort();
    placeRecord(record);
    if (ZXGridTypes.count(gtDBSave) && !zxrecords::RunInTransaction([record] { return record->SaveToDB(); }))
        return;
    const QPoint current = CurrentCell();
    refreshCell(current.x(), current.y());
    changed = true;
    m_grid->viewport()->update();
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*m_buttons[kind], kind, record, param, changed);
}

void TZXCalender::clickNew(TZXShowParam& param, bool& changed)
{
    const QPoint current = CurrentCell();
    TZXDaySet* cell = DaySet(current.x(), current.y());
    if (!cell || cell->Day == -1)
        return;
    std::unique_ptr<TZXData> created = m_list->ZXCreateObject();
    auto* record = dynamic_cast<TZXTimeData*>(created.get());
    if (!record)
        return;
    if (auto* owner = dynamic_cast<TZXBasic*>(m_list->Owner()))
        record->OpenKeyAssign(owner->ZXOpenKey());
    record->SetDataStatus(dsNewData);
    record->ZXTimePattern()->BaseDate()->SetDate(cell->DateTime);
    bool cancel = false;
    if (OnZXBtnClickBefore)
        OnZXBtnClickBefore(*m_buttons[cbNew], cbNew, record, param, cancel);
    if (cancel)
        return;
    param.ShowMode = 1;
    insertRecord(cbNew, std::move(created), param, changed);
}

std::unique_ptr<TZXData> TZXCalender::workingCopy(TZXCalenderButton kind, const TZXTimeData& target,
                                                  TZXShowParam& param)
{
    std::unique_ptr<TZXData> created = m_list->ZXCreateObject();
    auto* working = dynamic_cast<TZXTimeData*>(created.get());
    if (!working)
        return nullptr;
    working->Assign(&target);
    if (ZXGridTypes.count(gtDBLoad))
        working->LoadFromDB();
    if (kind == cbCopy)
        zxrecords::MarkNew(*working, true);
    bool cancel = false;
    if (OnZXBtnClickBefore)
        OnZXBtnClickBefore(*m_buttons[kind], kind, working, param, cancel);
    if (cancel)
        return nullptr;
    return created;
}

void TZXCalender::clickEdit(TZXShowParam& param, bool& changed)
{
    TZXTimeData* target = currentRecord();
    if (!target)
        return;
    zxrecords::RemoveRef(*param.RecordList, target);
    std::unique_ptr<TZXData> created = workingCopy(cbUpd, *target, param);
    auto* working = dynamic_cast<TZXTimeData*>(created.get());
    if (!working)
        return;
    param.ShowMode = 2;
    if (zxrecords::ShowEditForm(m_editFormClass, working, param) != ui::mrCancel) {
        // The edited copy is saved first: a failed save leaves the target, its cell
        // and the database as they were.
        if (ZXGridTypes.count(gtDBSave) &&
            !zxrecords::RunInTransaction([working] { return working->SaveToDB(); }))
            return;
        const QPoint current = CurrentCell();
        if (int(working->EntryDate()) != int(target->EntryDate())) {
            TZXTimeData* next = NextRecordAfter(target);
            if (TZXDaySet* cell = DaySet(current.x(), current.y()))
                cell->ZXTimeData = next == target ? nullptr : next;
        }
        target->Assign(working);
        placeRecord(target);
        refreshCell(current.x(), current.y());
        changed = true;
        m_grid->viewport()->update();
    }
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*m_buttons[cbUpd], cbUpd, target, param, changed);
}

void TZXCalender::clickCopy(TZXShowParam& param, bool& changed)
{
    TZXTimeData* target = currentRecord();
    if (!target)
        return;
    std::unique_ptr<TZXData> created = workingCopy(cbCopy, *target, param);
    if (!created)
        return;
    param.ShowMode = 3;
    insertRecord(cbCopy, std::move(created), param, changed);
}

void TZXCalender::clickDelete(TZXShowParam& param, bool& changed)
{
    TZXTimeData* target = currentRecord();
    if (!target)
        return;
    zxrecords::RemoveRef(*param.RecordList, target);
    bool cancel = false;
    if (OnZXBtnClickBefore)
        OnZXBtnClickBefore(*m_buttons[cbDel], cbDel, target, param, cancel);
    if (cancel) {
        if (OnZXBtnClickAfter)
            OnZXBtnClickAfter(*m_buttons[cbDel], cbDel, target, param, changed);
        return;
    }
    if (ZXGridTypes.count(gtDBDelete)) {
        if (!ZXR().MDelCheckDefNO() || !zxrecords::RunInTransaction([target] { return target->DeleteRecord(); }))
            return;
    } else if (!ZXR().MDelCheck()) {
        return;
    }
    const QPoint current = CurrentCell();
    TZXTimeData* next = NextRecordAfter(target);
    if (TZXDaySet* cell = DaySet(current.x(), current.y()))
        cell->ZXTimeData = next == target ? nullptr : next;
    const std::unique_ptr<TObject> removed = m_list->Extract(m_list->IndexOf(target));
    refreshCell(current.x(), current.y());
    changed = true;
    m_grid->viewport()->update();
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*m_buttons[cbDel], cbDel, target, param, changed);
}
