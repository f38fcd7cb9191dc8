/*
 * Draws the selected item's text into an image and shows that image as the icon of a tool button,
 * so the button lays out no text itself. Clicks, menu choices and stored settings all go through
 * SetItemIndex, which checks the range and has RefreshFace redraw. Resize supplies the button size
 * from which DrawFace takes its margins. OnTBChange is called only by the click and menu handlers,
 * after the selection is set.
 */
#include "framework/forms/addin/ToolBarEx.h"

#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/addin/ControlColors.h"
#include "platform/ui/Controls.h"

#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The drop-down arrow's share of the control's width.
constexpr int ArrowWidth = 17;
// The face is this much narrower and lower than the button it sits on.
constexpr int FaceMarginWidth = 7;
// The 185 by 41 control has a button width of 185 - 17 = 168, so its face is 161 by 35.
constexpr int FaceMarginHeight = 6;

// The face as the button shows it: the colour of its bottom-left pixel is
// transparent.
QPixmap TransparentFace(const QImage& Face)
{
    // ARGB32 has the alpha channel that the replacement needs, and its pixels can be read as QRgb.
    QImage image = Face.convertToFormat(QImage::Format_ARGB32);
    // Needs a non-empty image; RefreshFace returns on a null face before it gets here.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

TTBToolBarEx::TTBToolBarEx(QWidget* parent)
    : QWidget(parent)
    , FButton(new QToolButton(this))
    , FItemMenu(new QMenu(this))
{
    FButton->setAutoRaise(true);
    FButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // This mode splits the button: the arrow only opens the menu, while a click on the face emits
    // clicked.
    FButton->setPopupMode(QToolButton::MenuButtonPopup);
    FButton->setMenu(FItemMenu);
    FButton->setCursor(Qt::PointingHandCursor);
    FButton->setFocusPolicy(Qt::NoFocus);
    connect(FButton, &QToolButton::clicked, this, [this] { ButtonClick(); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(sizeHint());
    // A hidden widget gets its resize event only when shown, so the size is taken over here. In a
    // constructor the virtual call runs this class's version, not an override.
    Resize();
}

QSize TTBToolBarEx::sizeHint() const
{
    return {185, 41};
}

TTBToolBarEx::~TTBToolBarEx() = default;

void TTBToolBarEx::SetItemIndex(int Value)
{
    // With no items the upper bound is -1 too, so -1 is the only value accepted.
    if (Value < -1 || Value > FItems.size() - 1)
        return;
    FItemIndex = Value;
    RefreshFace();
}

int TTBToolBarEx::LoadFromIni(const QString& ModuleName, const QString& Section, const QString& Key,
                              int Default)
{
    SetItemIndex(ZXCompoReadInteger(ModuleName, this, Section, Key, Default));
    return FItemIndex;
}

int TTBToolBarEx::SaveToIni(const QString& ModuleName, const QString& Section, const QString& Key)
{
    ZXCompoWriteInteger(ModuleName, this, Section, Key, FItemIndex);
    return FItemIndex;
}

void TTBToolBarEx::SetItems(const QStringList& Value)
{
    FItems = Value;
    RebuildMenu();
    // Going from three items to two with position 2 selected gives 2 > 1 and clears the selection,
    // without calling OnTBChange.
    if (FItemIndex > FItems.size() - 1) {
        FItemIndex = -1;
        RefreshFace();
    } else if (FItemIndex >= 0 && FItems.at(FItemIndex) != FFaceText) {
        // The selected position now holds another text: the face must not go
        // on showing the old one.
        RefreshFace();
    }
}

void TTBToolBarEx::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    RefreshFace();
}

void TTBToolBarEx::SetAlignment(Qt::Alignment Value)
{
    // Vertical bits are dropped because DrawFace combines this value with its own AlignTop.
    FAlignment = Value & Qt::AlignHorizontal_Mask;
    RefreshFace();
}

void TTBToolBarEx::SetLayout(Qt::Alignment Value)
{
    FLayout = Value & Qt::AlignVertical_Mask;
    RefreshFace();
}

void TTBToolBarEx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resize();
}

void TTBToolBarEx::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The face is a picture of the text: it follows the font and the enabled state.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        RefreshFace();
}

void TTBToolBarEx::Resize()
{
    const int buttonWidth = width() - ArrowWidth;
    // An unchanged size needs no new picture, so the redraw is skipped.
    const bool Changed = FButtonWidth != buttonWidth || FButtonHeight != height();
    FButtonWidth = buttonWidth;
    FButtonHeight = height();
    FButton->setGeometry(rect());
    if (Changed)
        RefreshFace();
}

void TTBToolBarEx::ButtonClick()
{
    // From -1 the step leads to 0. With an empty list 0 is refused by SetItemIndex, yet OnTBChange
    // is still called.
    int Next = FItemIndex + 1;
    if (Next > FItems.size() - 1)
        Next = 0;
    SetItemIndex(Next);
    if (OnTBChange)
        OnTBChange(this);
}

void TTBToolBarEx::MenuChoice(int Position)
{
    SetItemIndex(Position);
    if (OnTBChange)
        OnTBChange(this);
}

void TTBToolBarEx::RebuildMenu()
{
    FItemMenu->clear();
    for (int Position = 0; Position < FItems.size(); ++Position) {
        QAction* entry = FItemMenu->addAction(FItems.at(Position));
        // The entry keeps its position by value, so items with equal texts stay distinct.
        connect(entry, &QAction::triggered, this, [this, Position] { MenuChoice(Position); });
    }
}

void TTBToolBarEx::RefreshFace()
{
    // SetItemIndex and SetItems keep the index at -1 or inside the list, so the lookup below is in
    // range.
    if (FItemIndex == -1) {
        FFace = QImage();
        FFaceText.clear();
        FButton->setIcon(QIcon());
        return;
    }
    FFaceText = FItems.at(FItemIndex);
    FFace = DrawFace(FFaceText);
    if (FFace.isNull()) {
        FButton->setIcon(QIcon());
        return;
    }
    // The face is drawn for both states already: Qt must not grey it again.
    const QPixmap shown = TransparentFace(FFace);
    QIcon icon;
    icon.addPixmap(shown, QIcon::Normal);
    icon.addPixmap(shown, QIcon::Disabled);
    FButton->setIconSize(FFace.size());
    FButton->setIcon(icon);
}

QImage TTBToolBarEx::DrawFace(const QString& Text) const
{
    const int faceWidth = FButtonWidth - FaceMarginWidth;
    const int faceHeight = FButtonHeight - FaceMarginHeight;
    if (faceWidth <= 0 || faceHeight <= 0)
        return {};

    QImage face(faceWidth, faceHeight, QImage::Format_RGB32);
    face.fill(Qt::white);
    QPainter Canvas(&face);
    Canvas.setFont(font());
    const int flags = (FWordWrap ? int(Qt::TextWordWrap) : 0) | Qt::TextExpandTabs | int(FAlignment)
                      | Qt::AlignTop;
    QRect Rect(0, 0, faceWidth, faceHeight);
    if (FLayout != Qt::AlignTop) {
        // The text is drawn top-aligned in a shifted rectangle, so its height is measured first.
        // In a 35-pixel face, text 15 high moves down 20 for bottom and 10 for centre.
        const int measuredBottom = Canvas.boundingRect(Rect, flags, Text).height();
        int offset = faceHeight - measuredBottom;
        if (FLayout != Qt::AlignBottom)
            offset /= 2;  // truncated toward zero
        Rect.translate(0, offset);
    }
    if (ui::enabledFlag(this)) {
        Canvas.setPen(palette().color(QPalette::WindowText));
        Canvas.drawText(Rect, flags, Text);
    } else {
        // The highlight copy goes first, one pixel right and down, so that the shadow-coloured
        // text lies over it and looks engraved.
        Canvas.setPen(QColorOf(clBtnHighlight));
        Canvas.drawText(Rect.translated(1, 1), flags, Text);
        Canvas.setPen(QColorOf(clBtnShadow));
        Canvas.drawText(Rect, flags, Text);
    }
    return face;
}

TTBComboBox::TTBComboBox(QWidget* parent)
    : TTBToolBarEx(parent)
{
}
