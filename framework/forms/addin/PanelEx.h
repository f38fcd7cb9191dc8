#pragma once

// The panel of command bars, container areas and grouping: a panel with
// bevels, a flat border between them, a caption (optionally embossed), its own
// bevel colours, a selection frame and a small check mark in its top-right
// corner. Child controls are laid out inside the bevels and border: a layout
// set on the panel keeps them there.

#include "framework/core/GraphUtil.h"
#include "platform/ui/Events.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QMenu;
class QPainter;

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TCheckZOrder { czDown, czUp };
class TCustomPanelEx : public QWidget {
    Q_OBJECT

public:
    enum TPanelBorderStyle { bsNone, bsSingle };

    explicit TCustomPanelEx(QWidget* parent = nullptr);
    ~TCustomPanelEx() override;

    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel Value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel Value);
    // Width of each bevel in pixels, at least 1.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // The flat border between the bevels, in pixels, at least 0.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // A single border is a sunken edge of 2 pixels round the panel (with Ctl3D
    // off a plain line of 1 pixel).
    TPanelBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TPanelBorderStyle Value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);

    // On: every size change repaints the whole panel. Off (and no caption):
    // only the edge strips the bevels and border cover are repainted.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool Value) { FFullRepaint = Value; }
    // A locked panel does not count as a tool control.
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    bool IsToolControl() const { return !FLocked; }

    // Horizontal placement of the caption: Qt::AlignLeft, AlignRight or AlignHCenter.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);
    // The caption; "&" marks the accelerator letter ("&&" is an ampersand).
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    // The face colour; the caption is drawn in the text colour of the palette
    // (QPalette::WindowText) with the panel's font.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor Value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value);
    bool ChiselText() const { return FChiselText; }
    void SetChiselText(bool Value);
    TColor ChiselColor() const { return FChiselColor; }
    void SetChiselColor(TColor Value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    int CheckWidth() const { return FCheckWidth; }
    void SetCheckWidth(int Value);
    TColor CheckBrushColor() const { return FCheckBrushColor; }
    void SetCheckBrushColor(TColor Value);
    TColor CheckPenColor() const { return FCheckPenColor; }
    void SetCheckPenColor(TColor Value);
    TCheckZOrder CheckZOrder() const { return FCheckZOrder; }
    void SetCheckZOrder(TCheckZOrder Value);

    // The menu a right click opens; not owned.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* Value);

    ui::NotifyEvent OnClick;
    ui::NotifyEvent OnDblClick;
    ui::MouseEvent OnMouseDown;
    ui::MouseMoveEvent OnMouseMove;
    ui::MouseEvent OnMouseUp;
    // The focus came into the panel (to one of its controls) from outside, or left it.
    ui::NotifyEvent OnEnter;
    ui::NotifyEvent OnExit;
    // After every size change.
    ui::NotifyEvent OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    virtual void Resize();

private:
    // Width of the window border round the client area.
    int EdgeWidth() const;
    // Bevels and border inside the client area, as child controls are placed.
    int FrameWidth() const;
    void AlignControls();
    void PaintClient(QPainter& Canvas, int ClientWidth, int ClientHeight);
    void DrawCheckMark(QPainter& Canvas, int ClientWidth);
    void FocusMoved(QWidget* Old, QWidget* Now);

    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TPanelBorderStyle FBorderStyle = bsNone;
    bool FCtl3D = true;
    bool FFullRepaint = true;
    bool FLocked = false;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    QString FCaption;
    TColor FColor = clBtnFace;
    TColor FHighlightColor = clBtnHighlight;
    TColor FShadowColor = clBtnShadow;
    bool FChiselText = false;
    TColor FChiselColor = clBlack;
    bool FSelected = false;
    bool FChecked = false;
    int FCheckWidth = 5;
    TColor FCheckBrushColor = 0x0000FF;  // pure red
    TColor FCheckPenColor = clBlack;
    TCheckZOrder FCheckZOrder = czUp;
    QPointer<QMenu> FPopupMenu;
    bool FClicked = false;
};

// The panel as forms place it.
class TPanelEx : public TCustomPanelEx {
    Q_OBJECT

public:
    using TCustomPanelEx::TCustomPanelEx;
};
