#pragma once

// The form the host hands to its context as the idle form: after the idle time of
// the settings file it covers the screen the workstation shows, until the next input
// (see TFuncParam::IdleTimerStart). It takes no focus of its own, so that the input
// that closes it reaches the screen below.

#include <QWidget>

namespace host {

class TfrmIdleCover : public QWidget {
    Q_OBJECT
public:
    TfrmIdleCover();

protected:
    void showEvent(QShowEvent* AEvent) override;
};

} // namespace host
