#pragma once

// A font that asks a control to repaint itself whenever it changes.

#include "framework/core/GraphUtil.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>

class TZXFont {
public:
    TZXFont() = default;
    explicit TZXFont(const QFont& font) : font_(font) {}

    const QFont& Font() const { return font_; }
    void SetFont(const QFont& Value);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);

    // The control to repaint after every change; none by default.
    void SetOwnerControl(QWidget* AControl) { ownerControl_ = AControl; }
    QWidget* OwnerControl() const { return ownerControl_; }

    // Called after every change, before the owner control is asked to repaint.
    std::function<void()> OnChange;

private:
    void Changed();

    QFont font_;
    TColor color_ = clWindowText;
    QPointer<QWidget> ownerControl_;
};
