#pragma once

// The warning-level strip of the record grids: a borderless strip beside the warning
// cell whose choice of the project's levels, each shown in its colour, is written into
// the record at once; no choice clears the level.

#include <QWidget>

#include <functional>

class QComboBox;
class TZBWarningLevelView;
class TZXNumber;

class TfrmZXWarningLevel : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZXWarningLevel(QWidget* AParent = nullptr);

    // The levels to offer and the record's level to write; without levels the choice
    // stays unbound.
    void Bind(const TZBWarningLevelView* ALevels, TZXNumber* AWarningLevelID);
    // The level at the position of the choice (-1: none) into the record.
    void Choose(int AIndex);

    QComboBox* LevelBox() const { return FLevels; }
    // The record's level changed.
    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QComboBox* FLevels = nullptr;
    const TZBWarningLevelView* FView = nullptr;
    TZXNumber* FTarget = nullptr;
    bool FLoading = false;
};

namespace carerecords {

// A stored colour value ($BBGGRR, red in the lowest byte) as a colour.
QColor windowsColour(int AValue);

} // namespace carerecords
