/*
 * Gives the standard Qt controls their framework behaviour: links, digit filters, range colouring,
 * readings, caption layout, remembered selections and extra figures. Input handlers either drop an
 * event before the base class sees it, or let the base class apply it first and then act on the
 * new text. Controls that remember a choice hand themselves, a section and a key to the
 * component-setting functions, for loading and saving alike. Selecting by code can run the same
 * handlers as a click, which the loading methods have to reckon with.
 */
#include "framework/forms/controls/ZXStdCtrls.h"

#include "framework/core/ZXConst.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/core/FuncParam.h"
#include "platform/os/DocumentOpener.h"
#include "platform/rtl/KanaWidth.h"
#include "platform/ui/Controls.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The module under which the selection controls store their choice: the
// current host context's.
QString contextModuleName()
{
    // Without a host context the module name is empty.
    return gFuncParam ? gFuncParam->GetModuleName() : QString();
}

// Hiragana, katakana (either width) and the long-vowel mark only.
bool isKana(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF65 && u <= 0xFF9F);
        if (!kana)
            return false;
    }
    // Empty text does not count as kana, so an empty composition cannot replace a remembered
    // reading.
    return !text.isEmpty();
}

bool isDigitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // Empty text passes. TZXMemo relies on this to let input-method events without committed text
    // through.
    return true;
}

// A key event that would put a character other than a digit into the text.
bool typesNonDigit(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys such as Backspace give no text or an unprintable character; they are not typing, so
    // editing keys keep working in a digits-only memo.
    return !text.isEmpty() && text.at(0).isPrint() && !isDigitsOnly(text);
}

} // namespace

// ---- TZXLabel ---------------------------------------------------------------

TZXLabel::TZXLabel(QWidget* parent) : QLabel(parent) {}

void TZXLabel::SetZXIsURL(bool value)
{
    // In a session that is not the console's the flag stays as it was, so Click never gets to open
    // a link there on account of this call.
    if (!ZXR().OSIsConsoleSession())
        return;
    m_isUrl = value;
    if (!value)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 128, 255));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

void TZXLabel::Click()
{
    if (OnClick)
        OnClick(*this);
    if (m_isUrl && !m_url.trimmed().isEmpty())
        os::documentOpener().openDocument(m_url.trimmed());
}

void TZXLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Pressing on the label and letting go outside it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

// ---- TZXButton --------------------------------------------------------------

TZXButton::TZXButton(QWidget* parent) : QPushButton(parent)
{
    resize(ZXC().SButtonWidth(), ZXC().SButtonHeight());
}

// ---- TZXEdit ----------------------------------------------------------------

TZXEdit::TZXEdit(QWidget* parent) : QLineEdit(parent), m_fontColour(palette().color(QPalette::Text)) {}

void TZXEdit::SetZXAlignment(Qt::Alignment value)
{
    // Only the horizontal bits are replaced; the vertical alignment already set is kept.
    setAlignment((alignment() & ~Qt::AlignHorizontal_Mask) | (value & Qt::AlignHorizontal_Mask));
}

void TZXEdit::SetZXNumOnly(bool value)
{
    if (value == m_numOnly)
        return;
    m_numOnly = value;
    // Digits come from the keyboard, never through the input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The line edit does not own its validator, so the validator is made a child of the edit and
    // goes with it. The pattern also accepts empty text, so the field can be cleared.
    setValidator(value ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this)
                       : nullptr);
}

void TZXEdit::SetZXLimit(int index, int value)
{
    // Index 0 is the maximum and 1 the minimum; another index would write outside the array.
    if (index < 0 || index > 1 || value < -1)
        return;
    m_limits[index] = value;
}

// Tests the text against each limit that is 0 or more. With maximum 100 and minimum 10, "150" and
// "5" are out of range and "50" is not. Empty text is never out of range, and equal limits, as at
// creation with both at -1, switch the test off.
bool TZXEdit::IsOutOfRange() const
{
    const QString current = text();
    if (current.isEmpty() || m_limits[0] == m_limits[1])
        return false;
    bool ok = false;
    const int number = current.toInt(&ok);
    // Text that does not fit an int, such as "99999999999", fails the conversion and counts as out
    // of range. So does -1, which is the mark for no limit.
    if (!ok || number == -1)
        return true;
    return (m_limits[0] >= 0 && number > m_limits[0]) || (m_limits[1] >= 0 && number < m_limits[1]);
}

void TZXEdit::updateRangeColour()
{
    if (!m_numOnly || (m_limits[0] == -1 && m_limits[1] == -1))
        return;
    QPalette colours = palette();
    // The normal colour is the one the palette had at construction, kept because the palette
    // itself holds red while the text is out of range.
    colours.setColor(QPalette::Text, IsOutOfRange() ? QColor(Qt::red) : m_fontColour);
    setPalette(colours);
}

void TZXEdit::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first, so that the colour and the emptiness test below see the text
    // after the key has worked.
    QLineEdit::keyPressEvent(event);
    updateRangeColour();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && text().isEmpty() && m_yomiOut)
        m_yomiOut->clear();
}

void TZXEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString preedit = event->preeditString();
    // Once the person converts the kana, the composition holds kanji and no longer passes isKana,
    // so the last pure kana stays remembered. Typing やまだ and converting it to 山田 leaves やまだ here
    // for passReading.
    if (!preedit.isEmpty() && isKana(preedit))
        m_typedKana = preedit;
    const QString committed = event->commitString();
    QLineEdit::inputMethodEvent(event);
    updateRangeColour();
    if (!committed.isEmpty())
        passReading(committed);
}

void TZXEdit::passReading(const QString& committed)
{
    // Kana confirmed as it stands is its own reading. Otherwise the remembered kana serves, and it
    // is cleared at once so that it cannot be used for the next confirmed text.
    QString reading = isKana(committed) ? committed : m_typedKana;
    m_typedKana.clear();
    reading = rtl::toHalfWidth(rtl::hiraganaToKatakana(reading), rtl::WidthKinds::Katakana);
    // The handler gets the reading by reference before the checks below, so it can change or empty
    // what is appended. It runs even when the reading is empty or no target edit is set.
    if (OnYomiOut)
        OnYomiOut(*this, reading);
    if (m_yomiOut && ui::visibleFlag(m_yomiOut) && !m_yomiOut->isReadOnly() && !reading.isEmpty())
        m_yomiOut->setText(m_yomiOut->text() + reading);
}

// ---- TZXMemo ----------------------------------------------------------------

TZXMemo::TZXMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TZXMemo::SetZXAlignment(Qt::Alignment value)
{
    m_alignment = value & Qt::AlignHorizontal_Mask;
    // Starting from the document's present option keeps its other settings, such as the wrap mode
    // and tab stops.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(m_alignment);
    document()->setDefaultTextOption(option);
}

void TZXMemo::SetZXNumOnly(bool value)
{
    if (value == m_numOnly)
        return;
    m_numOnly = value;
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TZXMemo::keyPressEvent(QKeyEvent* event)
{
    if (m_numOnly && typesNonDigit(*event)) {
        // Accepting the event without passing it on swallows the key, and the parent widget does
        // not get it either.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TZXMemo::inputMethodEvent(QInputMethodEvent* event)
{
    // The committed text is taken or dropped as a whole: "12a" inserts nothing, not even the 12.
    if (m_numOnly && !isDigitsOnly(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// ---- TZXCheckBox -------------------------------------------------------------

TZXCheckBox::TZXCheckBox(QWidget* parent) : QCheckBox(parent) {}

TZXCheckBox::TZXCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void TZXCheckBox::SetZXAlignmentY(TZXAlignmentY value)
{
    if (value == m_alignmentY)
        return;
    m_alignmentY = value;
    update();
}

void TZXCheckBox::SetZXWordwrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    // Word wrap decides whether the height depends on the width, so the layout must measure the
    // control again.
    updateGeometry();
    update();
}

int TZXCheckBox::captionFlags() const
{
    const int vertical = m_alignmentY == ayTop      ? Qt::AlignTop
                         : m_alignmentY == ayCenter ? Qt::AlignVCenter
                                                    : Qt::AlignBottom;
    return Qt::AlignLeft | vertical | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

// The width taken by the box and the style's gap; drawing and measuring both use it, so they agree
// on where the caption starts.
int TZXCheckBox::captionIndent() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

// The box beside the caption's first line, its middle or its last line.
QRect TZXCheckBox::indicatorRect() const
{
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int height = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const int lineHeight = fontMetrics().height();
    // Centres the box on a text line. With a line of 20, a box of 14 and a control 60 high the
    // offset is 3, and the top is 3 for ayTop, 23 for ayCenter and 43 for ayBottom.
    const int lineOffset = (lineHeight - height) / 2;
    const int top = m_alignmentY == ayTop      ? lineOffset
                    : m_alignmentY == ayCenter ? (rect().height() - height) / 2
                                               : rect().height() - lineHeight + lineOffset;
    // A box taller than the text line gives a negative offset; the floor of 0 keeps its top inside
    // the control.
    return QRect(0, std::max(top, 0), side, height);
}

QRect TZXCheckBox::CaptionRect() const
{
    return rect().adjusted(captionIndent(), 0, 0, 0);
}

QSize TZXCheckBox::sizeHint() const
{
    return QCheckBox::sizeHint();
}

int TZXCheckBox::heightForWidth(int width) const
{
    // The great height leaves the wrapped text room to grow, and the width is at least 1 even when
    // the control is narrower than the indent. The result never falls below the height of the box.
    const QRect bounds(0, 0, std::max(width - captionIndent(), 1), 10000);
    return std::max(fontMetrics().boundingRect(bounds, captionFlags(), text()).height(),
                    style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
}

bool TZXCheckBox::hitButton(const QPoint& pos) const
{
    // The whole control reacts to the mouse, because the caption is painted at a place of its own
    // rather than where the style would put it.
    return rect().contains(pos);
}

void TZXCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The option carries the checked and enabled state; only its rectangle is replaced, so the
    // style draws the right box at the aligned position.
    option.rect = indicatorRect();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(CaptionRect(), captionFlags(), text());
}

// ---- TZXComboBox, TZXListBox ----------------------------------------------------

TZXComboBox::TZXComboBox(QWidget* parent) : QComboBox(parent) {}

void TZXComboBox::SetZXNumOnly(bool value)
{
    if (value == m_numOnly)
        return;
    m_numOnly = value;
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A combo box has a line edit only while it is editable; without one there is no typed text to
    // check.
    if (QLineEdit* edit = lineEdit())
        edit->setValidator(value ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit)
                                 : nullptr);
}

int TZXComboBox::LoadFromIni(const QString& section, const QString& key, int defaultIndex)
{
    setCurrentIndex(ZXCompoReadInteger(contextModuleName(), this, section, key, defaultIndex));
    // The index is read back from the control, since the stored one may not exist in the present
    // list.
    return currentIndex();
}

int TZXComboBox::SaveToIni(const QString& section, const QString& key)
{
    ZXCompoWriteInteger(contextModuleName(), this, section, key, currentIndex());
    return currentIndex();
}

int TZXListBox::LoadFromIni(const QString& section, const QString& key, int defaultIndex)
{
    const int index = ZXCompoReadInteger(contextModuleName(), this, section, key, defaultIndex);
    // An index outside the list selects nothing: a stored 7 with five rows gives -1.
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    return currentRow();
}

int TZXListBox::SaveToIni(const QString& section, const QString& key)
{
    ZXCompoWriteInteger(contextModuleName(), this, section, key, currentRow());
    return currentRow();
}

// ---- TZXRadioGroup ----------------------------------------------------------

TZXRadioGroup::TZXRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    new QVBoxLayout(this);
    // idClicked follows a click, whether by the mouse or through click(), but not setChecked().
    // SetItemIndex builds on this difference.
    connect(&m_buttons, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            OnClick(*this);
    });
}

void TZXRadioGroup::SetItems(const QStringList& items)
{
    // buttons() returns a list of its own, so buttons can be removed from the group and deleted
    // during the loop.
    for (QAbstractButton* button : m_buttons.buttons()) {
        m_buttons.removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        layout()->addWidget(button);
        // The id is the item's position, which lets checkedId() serve directly as ItemIndex, with
        // -1 when no button is on.
        m_buttons.addButton(button, i);
    }
}

QStringList TZXRadioGroup::Items() const
{
    QStringList items;
    for (const QAbstractButton* button : m_buttons.buttons())
        items << button->text();
    return items;
}

int TZXRadioGroup::ItemIndex() const
{
    return m_buttons.checkedId();
}

void TZXRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = m_buttons.button(index)) {
        // click() rather than setChecked() makes OnClick fire for a choice by code. A button that
        // is already on is left alone, so choosing the same item again fires nothing.
        if (!button->isChecked())
            button->click();
        return;
    }
    // No item: every button off.
    m_buttons.setExclusive(false);
    for (QAbstractButton* button : m_buttons.buttons())
        button->setChecked(false);
    m_buttons.setExclusive(true);
}

int TZXRadioGroup::LoadFromIni(const QString& section, const QString& key, int defaultIndex)
{
    // SetItemIndex works through click(), so the handler is taken out while the stored item is
    // restored and put back afterwards.
    auto click = std::exchange(OnClick, nullptr);
    SetItemIndex(ZXCompoReadInteger(contextModuleName(), this, section, key, defaultIndex));
    OnClick = std::move(click);
    return ItemIndex();
}

int TZXRadioGroup::SaveToIni(const QString& section, const QString& key)
{
    ZXCompoWriteInteger(contextModuleName(), this, section, key, ItemIndex());
    return ItemIndex();
}

// ---- TZXPageControl ---------------------------------------------------------

TZXPageControl::TZXPageControl(QWidget* parent) : QTabWidget(parent)
{
    // The signal also comes when code changes the page, so loading a stored page runs PageChanged
    // as well.
    connect(this, &QTabWidget::currentChanged, this, &TZXPageControl::PageChanged);
}

void TZXPageControl::PageChanged()
{
    QWidget* page = currentWidget();
    if (ZXLoadTabChange && page) {
        // Only the direct children of the page are visited. A nested page control passes the
        // reload on to its own current page, under its own settings; layouts and other non-widgets
        // are skipped.
        for (QObject* child : page->children()) {
            if (auto* nested = qobject_cast<TZXPageControl*>(child))
                nested->PageChanged();
            else if (child->isWidgetType())
                // Framework edit controls reload their value from their data object.
                QMetaObject::invokeMethod(child, "ZXLoadFromClass");
        }
    }
    // Removing the last page also changes the current one, to none; the remembered page is then
    // left as it was.
    if (!page)
        return;
    if (ZXAutoIniSave)
        SaveToIni(QString(), QString());
}

// Moves from a hidden current tab to the nearest visible one on its left: with tab 3 current and 2
// and 3 hidden, tab 1 is chosen. If none is visible there, the current tab stays.
void TZXPageControl::showVisibleTabBefore()
{
    const int active = currentIndex();
    if (active < 0 || isTabVisible(active))
        return;
    for (int index = active - 1; index >= 0; --index)
        if (isTabVisible(index)) {
            setCurrentIndex(index);
            return;
        }
}

int TZXPageControl::LoadFromIni(const QString& section, const QString& key, int defaultIndex)
{
    int result;
    if (ZXAutoIniSaveType == aisIndex) {
        result = ZXCompoReadInteger(contextModuleName(), this, section, key, defaultIndex);
        // The result stays the stored index even when it is outside the pages or hidden and the
        // current page does not change. Callers needing the page shown must ask currentIndex().
        if (result >= 0 && result < count() && isTabVisible(result))
            setCurrentIndex(result);
    } else {
        const QString name = ZXCompoReadString(ZXR().OSGetModuleName(), this, section, key);
        // No page of that name gives -1 and leaves the current page alone. A page found by name is
        // not tested for visibility here; the call after the branches deals with a hidden one.
        result = -1;
        for (int index = 0; index < count(); ++index)
            if (widget(index)->objectName() == name) {
                setCurrentIndex(index);
                result = index;
                break;
            }
    }
    showVisibleTabBefore();
    return result;
}

int TZXPageControl::SaveToIni(const QString& section, const QString& key)
{
    if (ZXAutoIniSaveType == aisIndex) {
        ZXCompoWriteInteger(contextModuleName(), this, section, key, currentIndex());
    } else if (QWidget* page = currentWidget()) {
        // The object name finds the page again after the tabs have been reordered. With no current
        // page nothing is written.
        ZXCompoWriteString(ZXR().OSGetModuleName(), this, section, key, page->objectName());
    }
    return currentIndex();
}

// ---- TZXShape ---------------------------------------------------------------

TZXShape::TZXShape(QWidget* parent) : QWidget(parent) {}

void TZXShape::SetShape(TShapeType shape)
{
    m_shape = shape;
    update();
}

void TZXShape::SetPen(const QPen& pen)
{
    m_pen = pen;
    update();
}

void TZXShape::SetBrush(const QBrush& brush)
{
    m_brush = brush;
    update();
}

void TZXShape::SetEtcType(TEtcType value)
{
    if (value == m_etcType)
        return;
    m_etcType = value;
    update();
}

QPolygon TZXShape::Figure(TEtcType type, int W, int H)
{
    // Whole eighths of the area place the arrow shafts, while the heads are a fixed 20 pixels
    // long. For a right arrow of 100 by 81, h8 is 10: the shaft runs from y 30 to 50, the head
    // starts at x 80 and its tip is at (99,40).
    const int h8 = (H - 1) / 8;
    const int w8 = (W - 1) / 8;
    switch (type) {
    case etNone:
        return {};
    case etTriangleBGClear:
    case etTriangleBGSolid:
        return QPolygon({{0, H - 1}, {W / 2, 0}, {W, H - 1}, {0, H - 1}});
    // Two points alone would also read as a rectangle's corners: the list is named.
    case etDStrokeFalling:
        return QPolygon(QList<QPoint>{{0, 0}, {W, H}});
    case etDStrokeRising:
        return QPolygon(QList<QPoint>{{0, H}, {W, 0}});
    case etArrowRight:
        return QPolygon({{0, 3 * h8}, {0, 5 * h8}, {W - 20, 5 * h8}, {W - 20, H - 1}, {W - 1, 4 * h8},
                         {W - 20, 0}, {W - 20, 3 * h8}});
    case etArrowLeft:
        return QPolygon({{0, 4 * h8}, {20, H - 1}, {20, 5 * h8}, {W - 1, 5 * h8}, {W - 1, 3 * h8},
                         {20, 3 * h8}, {20, 0}});
    case etArrowUp:
        return QPolygon({{0, 20}, {3 * w8, 20}, {3 * w8, H - 1}, {5 * w8, H - 1}, {5 * w8, 20}, {W - 1, 20},
                         {4 * w8, 0}});
    case etArrowDown:
        return QPolygon({{0, H - 20}, {4 * w8, H - 1}, {W - 1, H - 20}, {5 * w8, H - 20}, {5 * w8, 0},
                         {3 * w8, 0}, {3 * w8, H - 20}});
    }
    return {};
}

void TZXShape::paintShape(QPainter& painter)
{
    const int penWidth = m_pen.width();
    int x = penWidth / 2;
    int y = x;
    // Insets the box by half the pen so that the outline stays inside the widget. At 100 by 60
    // with a pen of 3, x and y are 1, w is 98 and h is 58; a square then has side 58 and starts at
    // x 21.
    int w = width() - penWidth + 1 - (penWidth == 0 ? 1 : 0);
    int h = height() - penWidth + 1 - (penWidth == 0 ? 1 : 0);
    const int s = std::min(w, h);
    if (m_shape == stSquare || m_shape == stRoundSquare || m_shape == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    // One less in each direction, because QPainter's outline reaches one pixel beyond the
    // rectangle's size.
    const QRect box(x, y, w - 1, h - 1);
    switch (m_shape) {
    case stRectangle:
    case stSquare:
        painter.drawRect(box);
        break;
    case stRoundRect:
    case stRoundSquare:
        painter.drawRoundedRect(box, s / 8.0, s / 8.0);
        break;
    case stEllipse:
    case stCircle:
        painter.drawEllipse(box);
        break;
    }
}

void TZXShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    // Only without an extra figure does the overridable paintShape run; otherwise the shape type
    // plays no part.
    if (m_etcType == etNone) {
        paintShape(painter);
        return;
    }
    if (m_etcType == etTriangleBGClear)
        painter.setBrush(Qt::NoBrush);
    const QPolygon figure = Figure(m_etcType, width(), height());
    // A stroke is just two end points, so it is drawn as a line; the other figures are closed and
    // filled.
    if (m_etcType == etDStrokeFalling || m_etcType == etDStrokeRising)
        painter.drawLine(figure.point(0), figure.point(1));
    else
        painter.drawPolygon(figure);
}
