#pragma once

// A label that tells when it has painted: it paints as a plain label, then fires
// OnPaint, so that a screen can draw over it.

#include <QLabel>

#include <functional>

class TLabelEx : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Sender: the label.
    std::function<void(QObject* Sender)> OnPaint;

protected:
    // Fires OnPaint when it is set.
    virtual void DoPaint();
    void paintEvent(QPaintEvent* AEvent) override;
};
