#pragma once

// The vertical record grid: a list of records shown as small entry forms side by side.
// Each record gets one line of the grid (a column with vdCol, a row with vdRow) made of
// the cell panels of an entry form created for it; an optional title form fills the first
// line. Command boxes on the entry forms add, delete, copy, clear and move lines and show
// the whole grid in a window of its own. The grid is an edit: it loads from and saves to
// its record list and takes part in the form's input checks.

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXMultiEdit.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QToolBar;
class TStringDataGrid;
class TZXList;
class TZXObject;
class TZXShowParam;
class TZXVertGrid;
class TfrmZXBase;

enum TZXVertCommandType : quint8 { vcAdd, vcDel, vcCopyLeft, vcClear, vcExchangeLeft, vcExchangeRight, vcMaximize };
// A set of commands as bits (1 << command); all seven are 127.
using TZXVertCommandTypes = unsigned;
constexpr TZXVertCommandTypes vcBit(TZXVertCommandType ACommand) { return 1u << ACommand; }
constexpr TZXVertCommandTypes vcAll = 127;

enum TZXVertDirection : quint8 { vdCol, vdRow };

// The container the grid puts into each cell to host a cell panel.
class TContenaPanel : public QFrame {
    Q_OBJECT
public:
    TContenaPanel(TZXVertGrid* AGrid, int ALine, int ACell, QWidget* AParent);
    TZXVertGrid* Grid() const { return FGrid; }
    int Line = 0;
    int Cell = 0;

private:
    TZXVertGrid* FGrid;
};

// A panel of an entry form that becomes one cell of its line.
class TZXVertCellPanel : public TZXPanel {
    Q_OBJECT
public:
    explicit TZXVertCellPanel(QWidget* AParent = nullptr);
    // The cell within the line.
    int ZXRow = 0;
    int ZXItemIndex() const { return ZXRow; }
    void SetZXItemIndex(int AValue) { ZXRow = AValue; }
    // Set when the grid places the panel.
    QPointer<TZXVertGrid> Grid;
};

// Shows the record number and the record count of its line form.
class TZXVertPageLabel : public TZXLabel {
    Q_OBJECT
public:
    explicit TZXVertPageLabel(QWidget* AParent = nullptr);
};

// The command buttons of a line.
class TZXVertCommandBox : public TZXCustomEdit {
    Q_OBJECT
public:
    using TZXToolBtnClickBeforeEvent = std::function<void(TZXVertCommandBox* ASender, TZXVertGrid* AGrid,
                                                          TZXVertCommandType ACommand, TObject* ARecord,
                                                          bool& ADispMsg, bool& ACancel)>;
    using TZXToolBtnClickAfterEvent = std::function<void(TZXVertCommandBox* ASender, TZXVertGrid* AGrid,
                                                         TZXVertCommandType ACommand, TObject* ARecord)>;

    explicit TZXVertCommandBox(QWidget* AParent = nullptr);

    TZXVertCommandTypes ZXVertCommandTypes() const { return FTypes; }
    // An empty set is refused with a warning; the buttons stay.
    void SetZXVertCommandTypes(TZXVertCommandTypes AValue);
    TZXVertDirection ZXDirection() const { return FDirection; }
    void SetZXDirection(TZXVertDirection AValue);
    bool ZXShowCaptions() const;
    void SetZXShowCaptions(bool AValue);
    // The line used when the box sits on no cell panel, with the grid it then acts on.
    int ZXCol = 0;
    int ZXIndex() const { return ZXCol; }
    QPointer<TZXVertGrid> GridRef;

    TZXToolBtnClickBeforeEvent OnZXToolBtnClickBefore;
    TZXToolBtnClickAfterEvent OnZXToolBtnClickAfter;

    // The buttons in order, separators included (their text empty).
    QList<QAction*> Buttons() const;
    QAction* Button(TZXVertCommandType ACommand) const;
    // A press of a command's button.
    void ButtonClick(TZXVertCommandType ACommand);

    void ZXLoadFromClass() override {}
    void ZXSaveToClass() override {}

private:
    void Rebuild();
    // The grid and line the box acts on; no grid when it finds none.
    void FindLine(TZXVertGrid*& AGrid, int& ALine) const;
    bool Confirm(TZXVertCommandType ACommand) const;

    QToolBar* FToolBar;
    TZXVertCommandTypes FTypes = vcAll;
    TZXVertDirection FDirection = vdCol;
};

class TZXVertGrid : public TZXCustomEdit {
    Q_OBJECT
public:
    // Makes the form of a line (owned by the grid from then on).
    using TFormFactory = std::function<std::unique_ptr<TfrmZXBase>()>;
    using TSetVisibleEvent = std::function<void(TStringDataGrid* AGrid, TObject* ARecord, bool& AVisible)>;
    using TZXVertAddLineBeforeEvent = std::function<void(TZXVertGrid* ASender, TfrmZXBase* AForm, TZXObject* ATarget,
                                                         TZXShowParam* AShowParam, bool& ACancel)>;

    explicit TZXVertGrid(QWidget* AParent = nullptr);
    ~TZXVertGrid() override;

    void SetTitleForm(TFormFactory AFormClass, TZXObject* ATarget);
    void SetRecordForm(TFormFactory AFormClass, TZXList* ARecordList);
    TZXList* RecordList() const { return FRecordList; }
    TStringDataGrid* InnerGrid() const { return FGrid; }

    // ---- lines ----
    int LineCount() const;
    int CellsPerLine() const;
    int LineFormCount() const { return static_cast<int>(FForms.size()); }
    TfrmZXBase* LineForm(int AIndex) const;
    // The container of a cell, none outside the grid.
    TContenaPanel* Container(int ALine, int ACell) const;
    // A hidden line keeps its place without showing.
    bool LineHidden(int ALine) const;
    // The record of a line, none for the title line or outside the list.
    TObject* RecordOfLine(int ALine) const;

    void AddRecord();
    void DeleteLine(int AIndex);
    void CopyLine(int AFrom, int ATo);
    void ClearLine(int AIndex);
    void ExchangeLines(int A, int B);
    // Shows the grid maximised in a window of its own until that window closes.
    void ShowMaximized(QWidget* APressed);

    // ---- properties ----
    const QString& ZXTitle() const { return FTitle; }
    void SetZXTitle(const QString& AValue) { FTitle = AValue; }
    bool ZXLastColFocus = true;
    bool ZXLastLineFocus() const { return ZXLastColFocus; }
    int ZXFixedCols() const { return FFixedCols; }
    int ZXFixedRows() const { return FFixedRows; }
    // Negative values are ignored.
    void SetZXFixedCols(int AValue);
    void SetZXFixedRows(int AValue);
    int ZXFixedLines() const { return FDirection == vdRow ? FFixedRows : FFixedCols; }
    void SetZXFixedLines(int AValue);
    int ZXGridLineWidth() const { return FGridLineWidth; }
    void SetZXGridLineWidth(int AValue);
    TZXVertDirection ZXDirection() const { return FDirection; }
    void SetZXDirection(TZXVertDirection AValue) { FDirection = AValue; }

    TSetVisibleEvent OnZXSetVisible;
    TZXVertAddLineBeforeEvent OnZXVertAddLineBeforeEvent;

    // ---- the edit ----
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    bool ZXAutoCheck() override;
    void ZXSetFocus() override;

    // Takes a running command box off its form so that freeing the form leaves it alive.
    void DetachCommandBox(TZXVertCommandBox* ABox);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void SetEditColor(TColor AColor) override;

private:
    // Mode 1: a record the user just added; 2: a record being shown.
    void AddLine(TObject* ARecord, int AMode);
    void ClearLines();
    void PlaceContainers();
    void UpdatePageLabels();
    void SetLayout(bool AOn);
    void SetLineCount(int ACount);
    void SetCellCount(int ACount);
    int LineSize(int ALine) const;
    void SetLineSize(int ALine, int ASize);
    void SetLineHidden(int ALine, bool AHidden);
    // The index in the record list of the record a line shows (-1 for the title
    // line): its form's target, so that records left without a line by
    // OnZXSetVisible do not shift the count.
    int RecordIndex(int ALine) const;
    void MakeCurrent(int ALine);

    TStringDataGrid* FGrid;
    TFormFactory FTitleFactory;
    TZXObject* FTitleTarget = nullptr;
    TFormFactory FRecordFactory;
    TZXList* FRecordList = nullptr;
    struct Line {
        std::unique_ptr<TfrmZXBase> Form;
        std::unique_ptr<TZXShowParam> ShowParam;
        std::vector<TContenaPanel*> Containers;
    };
    std::vector<Line> FForms;
    std::vector<std::unique_ptr<TZXVertCommandBox>> FDetached;
    QString FTitle;
    int FFixedCols = 0;
    int FFixedRows = 0;
    int FGridLineWidth = 1;
    bool FLayout = true;
    TZXVertDirection FDirection = vdCol;
};
