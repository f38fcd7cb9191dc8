#pragma once

// "タックシール開始位置の設定": the labels of one sheet of a format as a grid of its
// columns and rows, numbered down the first column, then down the next. A click on a
// label makes it the start position: the labels before it turn grey and empty. Saved,
// the dialog hands the position back as decimal text, the first of its result strings.
// Its target is the format (TZXTackSealYosiki), its first parameter string the
// current position.

#include "framework/forms/reports/ZXSub.h"

class QLabel;
class QTableWidget;
class TZXTackSealYosiki;

class TfrmTackStartPosSet : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmTackStartPosSet(QWidget* AParent = nullptr);

    static constexpr int kCellWidth = 110;
    static constexpr int kCellHeight = 38;

    QLabel* lblGuide = nullptr;
    QTableWidget* sgdTackGrid = nullptr;

    // The 0-based label the print starts at.
    int StartPos() const { return FStartPos; }

    void ZXFormSetInitialize();
    // A release over the cell of column ACol and row ARow.
    void sgdTackGridCellReleased(int ACol, int ARow);
    void ZXFormSetSaveClassAfter();

private:
    TZXTackSealYosiki* Yosiki() const;
    void DrawGrid();

    int FStartPos = 0;
    int FGyosu = 1;
};
