#pragma once

// The badge at the right edge of an editing screen that tells what the screen does
// with its data object: only viewing it (参照, blue), entering a new one (新規, red)
// or changing an existing one (変更, red). A rounded white frame with a caption;
// hidden until a status is set.

#include "framework/core/GraphUtil.h"

#include <QFrame>

#include <functional>

class QLabel;

class TZXChangeStatusCtrl : public QFrame {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TZXChangeStatusCtrl* Sender)>;

    // Aligned to the right edge of its parent, border width 4, no bevel, hidden,
    // taking its parent's colour; caption "･･･".
    explicit TZXChangeStatusCtrl(QWidget* AOwner = nullptr);
    ~TZXChangeStatusCtrl() override;

    // Places the badge on a parent (none takes it off); on a parent it is 90 wide.
    void SetParent(QWidget* AParent);

    // 1 view, 2 new, 3 changed set the caption and its colour; other values keep them.
    // The badge shows for any value but 0 and hides for 0. OnChange follows every
    // write, also of an unchanged value. The status itself is not kept.
    void SetZXChangeStatus(quint8 Value);

    TNotifyEvent OnChange;

    QString Caption() const;
    // The caption's colour and the frame's pen colour (the toolkit's values, blue in
    // the high byte).
    TColor CaptionColor() const { return FColor; }
    TColor FramePenColor() const { return FColor; }
    QLabel* Label() const { return FLabel; }
    QWidget* Shape() const;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    class RoundedShape;

    void AlignToParent();

    RoundedShape* FShape;
    QLabel* FLabel;
    TColor FColor = clBlack;
    QWidget* FWatchedParent = nullptr;
};
