/*
 * Edits one grid cell in place, as plain text, with an ellipsis button or with a drop-down pick
 * list, as the cell's edit style says. UpdateContents has to run first for a cell, because the
 * painting, key and mouse code go by the position and style it stores. The drop-down is a separate
 * window that does not take the focus: the editor keeps it, passes keys on to the open list, and
 * is told of a click through CloseList. A value chosen from the list reaches both the editor's
 * text and the grid through takeValue.
 */
#include "framework/forms/controls/ZXInplaceEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

constexpr qint64 searchPauseMilliseconds = 2000;
constexpr int searchTextLimit = 32;

// Milliseconds of a clock that only moves forward.
qint64 steadyMilliseconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Turns the number LoadPickList stored in the item back into the object's pointer; no item gives
// null.
TObject* objectOf(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<TObject*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

} // namespace

// ---- TPopupListbox ----------------------------------------------------------

TPopupListbox::TPopupListbox(TInplaceEditList& editor)
    : QListWidget(nullptr), m_editor(editor)
{
    // The window must not take the focus when shown, since the editor closes the list as soon as
    // it loses the focus.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    // OpenList relies on equal heights: it measures the first row and multiplies.
    setUniformItemSizes(true);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Keys typed in quick succession build one prefix: "t" and then "o" go to the first entry starting
// with "to", in either case. Without a match the current row and the collected text stay as they
// are.
void TPopupListbox::SearchKey(QChar key, qint64 milliseconds)
{
    // A negative time means no key came before. A pause of exactly 2000 ms still continues the
    // text; a longer one starts anew.
    if (m_lastKeyTime < 0 || milliseconds - m_lastKeyTime > searchPauseMilliseconds)
        m_searchText.clear();
    m_lastKeyTime = milliseconds;
    // Beyond the limit a key no longer extends the text, but it still renews the time and repeats
    // the search.
    if (m_searchText.size() < searchTextLimit)
        m_searchText += key;
    for (int row = 0; row < count(); ++row)
        if (item(row)->text().startsWith(m_searchText, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
}

void TPopupListbox::keyPressEvent(QKeyEvent* event)
{
    // Both keys drop the whole search text, not just its last character.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Escape) {
        m_searchText.clear();
        QListWidget::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    // Only a single character with a code from 32 to 255 searches; control characters and the rest
    // keep the list's normal handling.
    if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() <= 255) {
        SearchKey(text.at(0), steadyMilliseconds());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // Releasing the button outside the list closes it without taking an entry.
    if (event->button() == Qt::LeftButton)
        m_editor.CloseList(rect().contains(event->position().toPoint()));
}

// ---- TInplaceEditList -------------------------------------------------------

TInplaceEditList::TInplaceEditList(TZXStringDataGrid& grid, QWidget* parent)
    : QLineEdit(parent), m_grid(grid), m_buttonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
    setFrame(false);
}

TInplaceEditList::~TInplaceEditList()
{
    // The popup is created without a parent, so Qt would not delete it along with the editor.
    delete m_pickList;
}

void TInplaceEditList::UpdateContents(int col, int row)
{
    m_col = col;
    m_row = row;
    // The entries belong to the previous cell; clearing the mark makes LoadPickList ask the grid
    // again.
    m_pickListLoaded = false;
    m_editStyle = m_grid.GetEditStyle(col, row);
    // Typing is possible in the simple style alone; in the others the value comes from the list or
    // the button's handler.
    setReadOnly(m_editStyle != esSimple);
    if (m_editStyle == esPickList)
        EnsurePickList();
    // The right margin keeps the text from running under the button.
    setTextMargins(0, 0, m_editStyle == esSimple ? 0 : m_buttonWidth, 0);
    update();
}

TPopupListbox* TInplaceEditList::EnsurePickList()
{
    if (!m_pickList) {
        m_pickList = new TPopupListbox(*this);
        m_pickList->hide();
    }
    return m_pickList;
}

QRect TInplaceEditList::ButtonArea() const
{
    return QRect(width() - m_buttonWidth, 0, m_buttonWidth, height());
}

void TInplaceEditList::LoadPickList()
{
    if (m_pickListLoaded || m_editStyle != esPickList)
        return;
    TPopupListbox* list = EnsurePickList();
    list->clear();
    std::vector<TZXPickItem> items;
    if (m_grid.OnZXGetPickListitems)
        m_grid.OnZXGetPickListitems(m_col, m_row, items);
    for (const TZXPickItem& entry : items) {
        auto* item = new QListWidgetItem(entry.Text, list);
        // The item holds just the pointer's value and does not own the object.
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(entry.Object)));
    }
    // An empty list is asked again at the next opening.
    m_pickListLoaded = list->count() > 0;
}

void TInplaceEditList::OpenList()
{
    if (m_listVisible || m_editStyle != esPickList)
        return;
    // The entries must be there before the size is worked out from them.
    LoadPickList();
    TPopupListbox* list = EnsurePickList();
    list->setFont(font());
    list->setPalette(palette());
    const int itemHeight = list->count() > 0 ? list->sizeHintForRow(0) : fontMetrics().height();
    // With DropDownRows at 8, 20 entries show 8 rows and 3 entries show 3; a value below 1 shows
    // them all.
    const int rows = DropDownRows >= 1 && list->count() >= DropDownRows ? DropDownRows : int(list->count());
    // The list is at least as wide as the editor and grows to its longest entry plus 8 pixels.
    int listWidth = width();
    for (int row = 0; row < list->count(); ++row)
        listWidth = std::max(listWidth, list->fontMetrics().horizontalAdvance(list->item(row)->text()) + 8);
    list->resize(listWidth, itemHeight * rows + 4);
    const QList<QListWidgetItem*> matching = text().isEmpty()
                                                 ? QList<QListWidgetItem*>()
                                                 : list->findItems(text(), Qt::MatchExactly);
    list->setCurrentItem(matching.isEmpty() ? nullptr : matching.first());
    // CloseList takes a selected entry only, so with nothing selected closing leaves the cell's
    // text alone.
    if (matching.isEmpty())
        list->clearSelection();

    QPoint at = mapToGlobal(QPoint(0, height()));
    const QScreen* screen = this->screen();
    // QRect's bottom() is the last row inside, hence the + 1. If the screen area ends at 1039, a
    // list placed at 900 fits with a height of 140; with 141 it moves above the editor.
    if (screen && at.y() + list->height() > screen->availableGeometry().bottom() + 1)
        at = mapToGlobal(QPoint(0, 0)) - QPoint(0, list->height());
    list->move(at);
    list->show();
    m_listVisible = true;
    update();
    setFocus();
}

// Ends the drop-down and, when accept is set, takes the selected entry. Calling it with no list
// open does nothing, so the focus and key code need not check first.
void TInplaceEditList::CloseList(bool accept)
{
    if (!m_listVisible || !m_pickList)
        return;
    m_tracking = false;
    setPressed(false);
    QListWidgetItem* chosen = m_pickList->currentItem();
    const bool taken = chosen && chosen->isSelected();
    const QString itemText = taken ? chosen->text() : QString();
    m_pickList->hide();
    // Marked closed before the handler below runs: if that takes the focus away, the nested
    // CloseList from focusOutEvent returns at once.
    m_listVisible = false;
    update();
    // Choosing the text already shown is no change: neither the handler nor the grid is called.
    if (!accept || !taken || itemText == text())
        return;
    // Preset to the entry's text, which is what gets stored when there is no handler.
    QString value = itemText;
    if (m_grid.OnZXPickupSelect)
        m_grid.OnZXPickupSelect(m_grid, m_col, m_row, itemText, objectOf(chosen), value);
    takeValue(value);
}

void TInplaceEditList::takeValue(const QString& value)
{
    setText(value);
    // setText resets the modified mark, so it has to be set afterwards.
    setModified(true);
    m_grid.SetEditText(m_col, m_row, value);
}

// Returns true when the key was used up. Enter and Escape count only while the list is open and
// Alt is not held; Alt+Up and Alt+Down open the list, or close it taking the selected entry.
bool TInplaceEditList::ProcessListKeys(int key, Qt::KeyboardModifiers shift)
{
    const bool alt = shift.testFlag(Qt::AltModifier);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && m_listVisible && !alt) {
        CloseList(key != Qt::Key_Escape);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && alt) {
        if (m_listVisible)
            CloseList(true);
        else
            OpenList();
        return true;
    }
    return false;
}

void TInplaceEditList::FireEditButton()
{
    if (m_grid.OnZXEditBtnClick)
        m_grid.OnZXEditBtnClick(m_grid, m_col, m_row);
}

void TInplaceEditList::setPressed(bool pressed)
{
    // Mouse moves call this repeatedly; an unchanged state causes no repaint.
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    update(ButtonArea());
}

void TInplaceEditList::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_editStyle == esSimple)
        return;
    QPainter painter(this);
    const QRect area = ButtonArea();
    if (m_editStyle == esEllipsis) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = area;
        button.state |= m_pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        // The dots scale with the button: a width of 17 gives d = 2, so three 2-pixel squares
        // start at x - 4, x and x + 4. Pressed, they shift by one pixel right and down.
        const int d = std::max(m_buttonWidth / 8, 1);
        const int x = area.left() + area.width() / 2 - 1 + (m_pressed ? 1 : 0);
        const int y = area.top() + area.height() / 2 - 1 + (m_pressed ? 1 : 0);
        for (const int dx : {-2 * d, 0, 2 * d})
            painter.fillRect(x + dx, y, d, d, Qt::black);
        return;
    }
    QStyleOptionComboBox combo;
    combo.initFrom(this);
    combo.rect = area;
    combo.subControls = QStyle::SC_ComboBoxArrow;
    // The arrow is drawn disabled as long as no popup exists.
    if (!m_pickList)
        combo.state &= ~QStyle::State_Enabled;
    if (m_pressed)
        combo.state |= QStyle::State_Sunken;
    style()->drawComplexControl(QStyle::CC_ComboBox, &combo, &painter, this);
}

// The order matters: the ellipsis shortcut and the list's own keys come first, then an open list
// gets everything else, and only what remains is offered to OnZXKeyPress and the line edit.
void TInplaceEditList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_editStyle == esEllipsis && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        FireEditButton();
        event->accept();
        return;
    }
    if (m_editStyle == esPickList) {
        if (ProcessListKeys(key, event->modifiers())) {
            event->accept();
            return;
        }
        if (m_listVisible && m_pickList) {
            // The popup has no focus, so arrow keys and search characters reach it only this way.
            QApplication::sendEvent(m_pickList, event);
            return;
        }
    }
    // Only typed characters are offered to the screen; editing keys always work.
    const QString typed = event->text();
    // A handler returning false swallows the character.
    if (m_grid.OnZXKeyPress && key != Qt::Key_Backspace && !typed.isEmpty() && typed.at(0).isPrint()
        && !m_grid.OnZXKeyPress(m_col, m_row, text(), typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TInplaceEditList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_editStyle != esSimple && IsOnButton(event->position().toPoint())) {
        if (m_listVisible) {
            // A press on the button while the list is open closes it without a choice.
            CloseList(false);
        } else {
            m_tracking = true;
            setPressed(true);
            if (m_editStyle == esPickList)
                OpenList();
        }
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TInplaceEditList::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is held, it rises when the pointer leaves it and sinks again when it
    // returns.
    if (m_tracking)
        setPressed(IsOnButton(event->position().toPoint()));
    QLineEdit::mouseMoveEvent(event);
}

void TInplaceEditList::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the state is cleared, as it decides below whether the click counts: after
    // dragging off the ellipsis button, releasing does nothing.
    const bool wasPressed = m_pressed;
    m_tracking = false;
    // With the list open the button stays down until CloseList raises it.
    if (m_editStyle != esPickList || !m_listVisible)
        setPressed(false);
    if (event->button() == Qt::LeftButton && m_editStyle == esEllipsis && wasPressed)
        FireEditButton();
    QLineEdit::mouseReleaseEvent(event);
}

void TInplaceEditList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_editStyle == esSimple) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (m_editStyle == esPickList) {
        LoadPickList();
        TPopupListbox* list = EnsurePickList();
        if (list->count() > 0) {
            // Steps to the next entry and wraps round: with three entries, row 2 leads to (2 + 1)
            // % 3 = 0. No current row is -1, which leads to row 0.
            const int next = (list->currentRow() + 1) % int(list->count());
            list->setCurrentRow(next);
            takeValue(list->item(next)->text());
            selectAll();
        }
        return;
    }
    FireEditButton();
}

void TInplaceEditList::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Losing the focus drops the selection in the list; the cell keeps its text.
    CloseList(false);
}
