#include "framework/forms/addin/PanelEx.h"

#include "framework/forms/addin/ControlColors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A rectangle as the drawing rules count it: right and bottom lie just outside.
struct TRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

void FillLine(QPainter& Canvas, int X, int Y, int Width, int Height, const QColor& Color)
{
    if (Width > 0 && Height > 0)
        Canvas.fillRect(X, Y, Width, Height, Color);
}

// A three-dimensional frame Width pixels wide just inside Rect: the left and
// top sides in TopColor, the right and bottom sides in BottomColor (which also
// takes both corners where they meet). Rect becomes the area inside the frame.
void Frame3D(QPainter& Canvas, TRect& Rect, const QColor& TopColor, const QColor& BottomColor,
             int Width)
{
    --Rect.Bottom;
    --Rect.Right;
    for (; Width > 0; --Width) {
        const int height = Rect.Bottom - Rect.Top + 1;
        FillLine(Canvas, Rect.Left, Rect.Top, 1, height, TopColor);
        FillLine(Canvas, Rect.Left, Rect.Top, Rect.Right - Rect.Left, 1, TopColor);
        FillLine(Canvas, Rect.Right, Rect.Top, 1, height, BottomColor);
        FillLine(Canvas, Rect.Left, Rect.Bottom, Rect.Right - Rect.Left + 1, 1, BottomColor);
        ++Rect.Left;
        ++Rect.Top;
        --Rect.Right;
        --Rect.Bottom;
    }
    ++Rect.Bottom;
    ++Rect.Right;
}

// The dotted focus frame: every other pixel of the rectangle's outline inverted.
void DrawFocusRect(QPainter& Canvas, const TRect& Rect)
{
    if (Rect.Right - Rect.Left < 1 || Rect.Bottom - Rect.Top < 1)
        return;
    Canvas.save();
    Canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto invert = [&](int X, int Y) {
        if (((X + Y) & 1) == 0)
            Canvas.fillRect(X, Y, 1, 1, Qt::white);
    };
    for (int X = Rect.Left; X < Rect.Right; ++X) {
        invert(X, Rect.Top);
        if (Rect.Bottom - 1 > Rect.Top)
            invert(X, Rect.Bottom - 1);
    }
    for (int Y = Rect.Top + 1; Y < Rect.Bottom - 1; ++Y) {
        invert(Rect.Left, Y);
        if (Rect.Right - 1 > Rect.Left)
            invert(Rect.Right - 1, Y);
    }
    Canvas.restore();
}

QRect QRectOf(int Left, int Top, int Right, int Bottom)
{
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

} // namespace

TCustomPanelEx::TCustomPanelEx(QWidget* parent)
    : QWidget(parent)
{
    // The panel paints every pixel itself, and on a size change repaints only
    // what its own rules say (the rest of the old picture stays valid).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setMouseTracking(true);
    resize(185, 41);
    AlignControls();
    connect(qApp, &QApplication::focusChanged, this, &TCustomPanelEx::FocusMoved);
}

TCustomPanelEx::~TCustomPanelEx() = default;

void TCustomPanelEx::SetBevelInner(TPanelBevel Value)
{
    FBevelInner = Value;
    AlignControls();
    update();
}

void TCustomPanelEx::SetBevelOuter(TPanelBevel Value)
{
    FBevelOuter = Value;
    AlignControls();
    update();
}

void TCustomPanelEx::SetBevelWidth(int Value)
{
    FBevelWidth = std::max(1, Value);
    AlignControls();
    update();
}

void TCustomPanelEx::SetBorderWidth(int Value)
{
    FBorderWidth = std::max(0, Value);
    AlignControls();
    update();
}

void TCustomPanelEx::SetBorderStyle(TPanelBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    AlignControls();
    update();
}

void TCustomPanelEx::SetCtl3D(bool Value)
{
    if (Value == FCtl3D)
        return;
    FCtl3D = Value;
    AlignControls();
    update();
}

void TCustomPanelEx::SetAlignment(Qt::Alignment Value)
{
    FAlignment = Value & Qt::AlignHorizontal_Mask;
    update();
}

void TCustomPanelEx::SetCaption(const QString& Value)
{
    FCaption = Value;
    update();
}

void TCustomPanelEx::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

// Every setting of the look repaints, also with the value unchanged.
void TCustomPanelEx::SetHighlightColor(TColor Value)
{
    FHighlightColor = Value;
    update();
}

void TCustomPanelEx::SetShadowColor(TColor Value)
{
    FShadowColor = Value;
    update();
}

void TCustomPanelEx::SetChiselText(bool Value)
{
    FChiselText = Value;
    update();
}

void TCustomPanelEx::SetChiselColor(TColor Value)
{
    FChiselColor = Value;
    update();
}

void TCustomPanelEx::SetSelected(bool Value)
{
    FSelected = Value;
    update();
}

void TCustomPanelEx::SetChecked(bool Value)
{
    FChecked = Value;
    update();
}

void TCustomPanelEx::SetCheckWidth(int Value)
{
    FCheckWidth = Value;
    update();
}

void TCustomPanelEx::SetCheckBrushColor(TColor Value)
{
    FCheckBrushColor = Value;
    update();
}

void TCustomPanelEx::SetCheckPenColor(TColor Value)
{
    FCheckPenColor = Value;
    update();
}

void TCustomPanelEx::SetCheckZOrder(TCheckZOrder Value)
{
    FCheckZOrder = Value;
    update();
}

QMenu* TCustomPanelEx::PopupMenu() const
{
    return FPopupMenu;
}

void TCustomPanelEx::SetPopupMenu(QMenu* Value)
{
    FPopupMenu = Value;
}

int TCustomPanelEx::EdgeWidth() const
{
    if (FBorderStyle != bsSingle)
        return 0;
    return FCtl3D ? 2 : 1;
}

int TCustomPanelEx::FrameWidth() const
{
    int width = FBorderWidth;
    if (FBevelOuter != bvNone)
        width += FBevelWidth;
    if (FBevelInner != bvNone)
        width += FBevelWidth;
    return width;
}

void TCustomPanelEx::AlignControls()
{
    const int inset = EdgeWidth() + FrameWidth();
    setContentsMargins(inset, inset, inset, inset);
}

void TCustomPanelEx::paintEvent(QPaintEvent*)
{
    QPainter Canvas(this);
    TRect Rect{0, 0, width(), height()};
    if (FBorderStyle == bsSingle) {
        if (FCtl3D) {
            // The sunken edge of the window.
            Frame3D(Canvas, Rect, QColorOf(clBtnShadow), QColorOf(clBtnHighlight), 1);
            Frame3D(Canvas, Rect, QColorOf(cl3DDkShadow), QColorOf(cl3DLight), 1);
        } else {
            Frame3D(Canvas, Rect, QColorOf(clWindowFrame), QColorOf(clWindowFrame), 1);
        }
    }
    const int clientWidth = Rect.Right - Rect.Left;
    const int clientHeight = Rect.Bottom - Rect.Top;
    if (clientWidth <= 0 || clientHeight <= 0)
        return;
    Canvas.setClipRect(QRectOf(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
    Canvas.translate(Rect.Left, Rect.Top);
    PaintClient(Canvas, clientWidth, clientHeight);
}

void TCustomPanelEx::PaintClient(QPainter& Canvas, int ClientWidth, int ClientHeight)
{
    const auto bevelColors = [this](TPanelBevel Bevel) {
        return Bevel == bvLowered ? std::pair(QColorOf(FShadowColor), QColorOf(FHighlightColor))
                                  : std::pair(QColorOf(FHighlightColor), QColorOf(FShadowColor));
    };
    const QColor face = QColorOf(FColor);

    TRect Rect{0, 0, ClientWidth, ClientHeight};
    if (FBevelOuter != bvNone) {
        const auto [top, bottom] = bevelColors(FBevelOuter);
        Frame3D(Canvas, Rect, top, bottom, FBevelWidth);
    }
    Frame3D(Canvas, Rect, face, face, FBorderWidth);
    if (FBevelInner != bvNone) {
        const auto [top, bottom] = bevelColors(FBevelInner);
        Frame3D(Canvas, Rect, top, bottom, FBevelWidth);
    }
    FillLine(Canvas, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, face);

    if (FChecked && FCheckZOrder == czDown)
        DrawCheckMark(Canvas, ClientWidth);

    if (FSelected) {
        DrawFocusRect(Canvas, Rect);
        DrawFocusRect(Canvas, {Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1});
        DrawFocusRect(Canvas, {Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2});
    }

    if (!FCaption.isEmpty()) {
        Canvas.setFont(font());
        const int H = QFontMetrics(font()).height();
        // Integer division truncates toward zero, as the band's rule wants.
        const int C = (Rect.Top + Rect.Bottom - H) / 2;
        const int flags =
            int(FAlignment) | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextShowMnemonic;
        const QColor textColor = palette().color(QPalette::WindowText);
        if (!FChiselText) {
            Canvas.setPen(textColor);
            Canvas.drawText(QRectOf(Rect.Left, C, Rect.Right, C + H), flags, FCaption);
        } else {
            Canvas.setPen(QColorOf(FChiselColor));
            Canvas.drawText(QRectOf(Rect.Left + 1, C + 1, Rect.Right + 1, C + H + 2), flags, FCaption);
            Canvas.setPen(textColor);
            Canvas.drawText(QRectOf(Rect.Left, C, Rect.Right, C + H + 1), flags, FCaption);
        }
    }

    if (FChecked && FCheckZOrder == czUp)
        DrawCheckMark(Canvas, ClientWidth);
}

void TCustomPanelEx::DrawCheckMark(QPainter& Canvas, int ClientWidth)
{
    // A right triangle in the top-right corner of the whole panel (not of the
    // area inside the bevels): corners (W - B - K - 1, B), (W - B - 1, B) and
    // (W - B - 1, B + K). Its legs are equal, so the long side runs at 45
    // degrees through whole pixels; the outline takes the corners too.
    const int W = ClientWidth;
    const int B = FBevelWidth;
    const int K = FCheckWidth;
    if (K < 0)
        return;
    const QColor pen = QColorOf(FCheckPenColor);
    const QColor brush = QColorOf(FCheckBrushColor);
    const int left = W - B - K - 1;
    const int right = W - B - 1;
    FillLine(Canvas, left, B, right - left + 1, 1, pen);
    for (int row = 1; row <= K; ++row) {
        const int y = B + row;
        FillLine(Canvas, left + row, y, 1, 1, pen);
        FillLine(Canvas, left + row + 1, y, right - left - row - 1, 1, brush);
        FillLine(Canvas, right, y, 1, 1, pen);
    }
}

void TCustomPanelEx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize before = event->oldSize();
    const QSize after = event->size();
    if (FFullRepaint || !FCaption.isEmpty()) {
        update();
    } else if (const int P = EdgeWidth() + FrameWidth(); P > 0 && before.isValid()) {
        // The right and bottom bevels move with the edge: repaint the strips
        // they leave and the strips they come to (a panel that shrinks has
        // its new edge inside the old picture).
        if (before.width() != after.width()) {
            update(before.width() - P - 1, 0, P + 1, before.height());
            update(after.width() - P - 1, 0, P + 1, after.height());
        }
        if (before.height() != after.height()) {
            update(0, before.height() - P - 1, before.width(), P + 1);
            update(0, after.height() - P - 1, after.width(), P + 1);
        }
    }
    Resize();
}

void TCustomPanelEx::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TCustomPanelEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TCustomPanelEx::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && FClicked) {
        FClicked = false;
        if (rect().contains(at) && OnClick)
            OnClick(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TCustomPanelEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no click of its own.
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TCustomPanelEx::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(this, event->modifiers(), at.x(), at.y());
    }
}

void TCustomPanelEx::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
}

void TCustomPanelEx::FocusMoved(QWidget* Old, QWidget* Now)
{
    const auto inside = [this](QWidget* control) {
        return control && (control == this || isAncestorOf(control));
    };
    const bool wasInside = inside(Old);
    const bool isInside = inside(Now);
    if (!wasInside && isInside && OnEnter)
        OnEnter(this);
    else if (wasInside && !isInside && OnExit)
        OnExit(this);
}
