#pragma once

// The record grids of the care-record screen take the input focus when the mouse moves
// over them while the screen's focus is on another of its controls, so that the keys and
// the wheel act on the grid under the mouse. Never while a window that works on a record
// of the screen is the active one (the chart, the cell popups, the case entry, the host's
// cell input, the warning-level strip for the grids that show it): it would lose its
// input.

#include <QObject>

#include <map>

class QWidget;
class TZXMultiGrid;

namespace carerecords {

class TGridHoverFocus : public QObject {
public:
    explicit TGridHoverFocus(QWidget& AScreen);

    // AWarningLevel: the warning-level strip is such a window for this grid too.
    void Watch(TZXMultiGrid& AGrid, bool AWarningLevel);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    struct Watched {
        QWidget* grid;
        bool warningLevel;
    };
    // The active window is one that works on a record of the screen.
    static bool ActiveWindowWorksOnARecord(bool AWarningLevel);

    QWidget& FScreen;
    std::map<const QObject*, Watched> FViewports;
};

} // namespace carerecords
