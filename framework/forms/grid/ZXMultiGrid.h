#pragma once

// The framework's list control: an edit-family panel holding a text grid and six
// record buttons. The grid shows a list of data objects, one per data row (grid
// row r shows the object at index r - 1 of the shown rows); the screen fills the
// cells through OnZXCellSet and stores what was typed through OnZXSaveToClass.
// Each column has its column set (rebuilt on every load through OnZXColSet). The
// shown rows are the data list's objects after the screen's visibility choice,
// grouping, nesting and the column filters. The record buttons add, change,
// copy, delete and reorder objects through an edit form, saving each in its own
// transaction when asked to. Cells are drawn on demand by a delegate, never one
// widget per cell.

#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/grid/ZXCalenderSet.h"
#include "framework/forms/grid/ZXColSet.h"

#include <QFlags>
#include <QPointer>
#include <QStyle>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TZXChangeStatusCtrl;

class QPainter;
class TZXGridButtonLayout;
class QPushButton;
class TZXData;
class TZXList;
class TZXShowParam;
class TfrmZXBase;
class TZXMultiGridDelegate;
class TZXMemoDlgInf;
class TZXModuleLoader;

enum TZXMultiButton : quint8 { mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown };

// The record buttons a grid shows: a set of buttons, each its own member (the buttons are
// numbered from 0, so they cannot serve as bit flags themselves).
class TZXMultiButtons {
public:
    constexpr TZXMultiButtons() = default;
    constexpr TZXMultiButtons(std::initializer_list<TZXMultiButton> buttons)
    {
        for (const TZXMultiButton button : buttons)
            FBits |= bit(button);
    }
    constexpr bool testFlag(TZXMultiButton button) const { return (FBits & bit(button)) != 0; }
    constexpr TZXMultiButtons &setFlag(TZXMultiButton button, bool on = true)
    {
        FBits = on ? quint8(FBits | bit(button)) : quint8(FBits & ~bit(button));
        return *this;
    }
    constexpr bool operator==(const TZXMultiButtons &) const = default;

private:
    static constexpr quint8 bit(TZXMultiButton button) { return quint8(1u << button); }
    quint8 FBits = 0;
};

enum TZXGridType : quint8 {
    gtDBLoad = 0x1,      // edit and copy reload the object first; selection reloads it
    gtDBSave = 0x2,      // new, edited and copied objects are saved
    gtDBDelete = 0x4,    // delete removes the object from the database
    gtDeleteCheck = 0x8, // delete asks the object's DeleteCheck first
    gtDBSaveRow = 0x10,  // a new, edited or copied object marks the form changed
};
Q_DECLARE_FLAGS(TZXGridTypes, TZXGridType)

enum TZXInsertPos : quint8 { ipLast, ipFirst };
enum TNestDefAction : quint8 { naClose, naOpen };
enum TZXSelectRowMode : quint8 { srmNormal, srmDblClick, srmDblClickFull };
// Where the in-place editor goes after Enter: nowhere, down the column (then the next
// column), or along the row (then the next row); it stops after the last cell.
enum TZXNextEdit : quint8 { neNone, neDownRight, neRightDown };

class TZXMultiGrid : public TZXCustomEdit
{
    Q_OBJECT
public:
    using TCellSetEvent = std::function<void(TZXStringDataGrid &Grid, int ACol, int ARow, TObject *AObject,
                                             QString &CellText, bool &Checked)>;
    using TColSetEvent = std::function<void(TZXStringDataGrid &Grid, int ACol, TZXColSet &AColSet)>;
    using TSaveToClassEvent = std::function<void(TObject *AObject, int ACol, const QString &CellText)>;
    using TSetVisibleEvent = std::function<void(TZXStringDataGrid &Grid, TObject *AObject, bool &Visible)>;
    using TGroupKeySetEvent =
        std::function<void(TZXStringDataGrid &Grid, TObject *AObject, QStringList &GroupKey)>;
    using TNestSetEvent =
        std::function<void(int ALevel, TObject *AObject, std::vector<TObject *> &ANextList)>;
    using TSortCompareEvent =
        std::function<void(TZXMultiGrid &Sender, TObject *AItem1, TObject *AItem2, int &ACompare)>;
    using TNotifyEvent = std::function<void(TZXMultiGrid &Sender)>;
    using TBtnClickBeforeEvent =
        std::function<void(TZXMultiGrid &Sender, TZXMultiButton AButton, TObject *AObject,
                           TZXShowParam &AShowParam, bool &ACancel)>;
    using TBtnClickAfterEvent =
        std::function<void(TZXMultiGrid &Sender, TZXMultiButton AButton, TObject *AObject,
                           TZXShowParam &AShowParam, bool &AChanged)>;
    using TCellEditBeforeEvent =
        std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject, QString &AValue)>;
    using TCellEditAfterEvent = std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject,
                                                   QString &ACellText, bool &Changed)>;
    using TSelectAssignEvent = std::function<void(TZXMultiGrid &Sender, int ARow, TObject *AObject)>;
    using TCellCheckAfterEvent =
        std::function<void(Qt::MouseButton Button, int ACol, int ARow, TObject *AObject, bool Checked)>;

    explicit TZXMultiGrid(QWidget *AParent = nullptr);
    ~TZXMultiGrid() override;

    TZXStringDataGrid &Grid() const { return *FGrid; }
    QPushButton *Button(TZXMultiButton AKind) const { return FButtons[AKind]; }

    // ---- settings ----
    TZXMultiButtons ZXMultiButtons() const { return FZXMultiButtons; }
    void SetZXMultiButtons(TZXMultiButtons Value);
    // Where the record buttons stand: in a column right of the grid (baRight, 4 pixels
    // apart, 10 after delete), or in a row below it, delete to new from the right edge
    // leftwards with up and down from the left (baBottom), or new to delete then up and
    // down from the left, 10 pixels more between the two groups (baBottomLeft). Only the
    // buttons of ZXMultiButtons are placed; the others leave no gap.
    enum TButtonAlign : quint8 { baRight, baBottom, baBottomLeft };
    TButtonAlign ZXButtonAlign() const { return FZXButtonAlign; }
    void SetZXButtonAlign(TButtonAlign Value);
    // The buttons' size; a negative value is ignored.
    int ZXBtnWidth() const { return FZXBtnWidth; }
    void SetZXBtnWidth(int Value);
    int ZXBtnHeight() const { return FZXBtnHeight; }
    void SetZXBtnHeight(int Value);
    // False (the default): the buttons keep a strip of their own beside or below the grid,
    // 4 pixels away, and the grid keeps the rest of the control. True: the buttons stand
    // inside the grid's panel, the grid ZXBtnHeight and 6 pixels shorter (twice the
    // border width with a border) and a row of buttons 3 pixels below it.
    bool ZXBtnOnOwner() const { return FZXBtnOnOwner; }
    void SetZXBtnOnOwner(bool Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    int ZXColCount() const { return FZXColCount; }
    void SetZXColCount(int Value);
    int ZXFixedCols = 0;
    bool ZXBtnSaveCheck = false;
    bool ZXNotSelfChange = false;
    bool ZXColSizing() const { return FZXColSizing; }
    void SetZXColSizing(bool Value);
    // Whole rows are selected (the default), or single cells.
    bool ZXRowSelect() const;
    void SetZXRowSelect(bool Value);
    // Ranges of cells may be selected; cells are not edited in place meanwhile.
    bool ZXRangeSelect() const { return FZXRangeSelect; }
    void SetZXRangeSelect(bool Value);
    // The height of the data rows and of the title row.
    int ZXRowHeight() const;
    void SetZXRowHeight(int Value);
    int ZXRowFixedHeight() const;
    void SetZXRowFixedHeight(int Value);
    // The export menu on a right click (the default); false leaves the grid without one.
    bool ZXPopupEnabled() const;
    void SetZXPopupEnabled(bool Value);
    int ZXBreakCols = 0;
    TZXGridTypes ZXGridTypes;
    bool ZXLastRowSel = false;
    bool ZXExtractCol = true;
    bool ZXIniForceUnselect = false;
    bool ZXGroupKeyCloning = false;
    bool ZXAutoSort = false;
    bool ZXAutoNumber = true;
    TNestDefAction ZXNestDefAction = naClose;
    TZXInsertPos ZXInsertPos = ipLast;
    TZXSelectRowMode ZXSelectRowMode = srmNormal;
    int ZXNestCol = 0;
    TColor ZXEditColor = 0x00FAF4FF;
    TColor ZXPercentBGColor = 0x00FF6666;
    TColor ZXPercentFontColor = 0x00FFFFFF;
    TColor ZXPercentColor = 0x00EC00EC;
    // Selected cells keep their row's colour instead of the selection colour.
    bool ZXUndrawSelect() const { return FZXUndrawSelect; }
    void SetZXUndrawSelect(bool Value);
    // The current row and column are highlighted as a cross (with two rows or more).
    bool ZXDispClossSel() const { return FZXDispClossSel; }
    void SetZXDispClossSel(bool Value);
    TColor ZXClossSelColor = 0x006FFFFF;
    // The pen of the grid lines the cells draw themselves.
    Qt::PenStyle ZXGridPenStyle() const { return FZXGridPenStyle; }
    void SetZXGridPenStyle(Qt::PenStyle Value);
    TZXNextEdit ZXNextEdit = neDownRight;

    TZXCalenderSet &ZXCalenderSet() const { return *FCalenderSet; }

    // ---- events ----
    TSetVisibleEvent OnZXSetVisible;
    TColSetEvent OnZXColSet;
    TCellSetEvent OnZXCellSet;
    TSaveToClassEvent OnZXSaveToClass;
    TNotifyEvent OnLoadClassBefore, OnLoadClassAfter, OnSaveClassBefore, OnSaveClassAfter;
    TGroupKeySetEvent OnGroupKeySet;
    TNestSetEvent OnNestSet;
    TSortCompareEvent OnZXSortCompare;
    TBtnClickBeforeEvent OnZXBtnClickBefore;
    TBtnClickAfterEvent OnZXBtnClickAfter;
    TCellEditBeforeEvent OnZXCellEditBefore;
    TCellEditAfterEvent OnZXCellEditAfter;
    TSelectAssignEvent OnZXSelectAssign;
    TCellCheckAfterEvent OnZXCellCheckAfter;
    using TCellMouseEvent =
        std::function<void(Qt::MouseButton Button, int ACol, int ARow, TObject *AObject, bool &Changed)>;
    using TCellDblClickEvent = std::function<void(int ACol, int ARow, TObject *AObject, bool &Changed)>;
    using TKeyEvent = std::function<void(TZXMultiGrid &Sender, int &Key, Qt::KeyboardModifiers Shift)>;
    // A press on a data cell that is no check cell; Changed stores the cell into its object.
    TCellMouseEvent OnZXCellMouseDown;
    // A double-click on a data cell; the edit button runs only when Changed comes back true.
    TCellDblClickEvent OnZXCellDblClick;
    TKeyEvent OnZXKeyDown;
    // The key release, before the keys that move the selection select the row.
    TKeyEvent OnZXKeyUp;
    // A release of the mouse on a data cell.
    TCellMouseEvent OnZXCellMouseUp;
    // A press on a title cell or on a data cell of a fixed column (which first makes that
    // column or row current).
    using TFixedCellMouseEvent = std::function<void(Qt::MouseButton Button, int ACol, int ARow)>;
    TFixedCellMouseEvent OnZXFixedCellMouseDown;
    // As OnZXSaveToClass, with the row's nesting: its level, the level-1 row above it
    // (itself at level 1) and its parent row's object (none at level 1).
    using TSaveToClass2Event =
        std::function<void(int ALevel, TObject *AZXParentTopRowObject, TObject *AZXParentRowObject,
                           TObject *AZXRowObject, int ACol, const QString &ACellText)>;
    TSaveToClass2Event OnZXSaveToClass2;
    // Drawing a data cell: a custom column (ckCustom) is drawn by OnZXCustomDraw on its
    // background; OnZXAfterDraw and OnZXAfterDrawEx (with the cell's draw state) draw over
    // every data cell once the grid has drawn it.
    using TDrawEvent = std::function<void(TZXMultiGrid &Sender, TZXStringDataGrid &AGrid, QPainter &ACanvas,
                                          int ACol, int ARow, const QRect &ARect, TObject *AObject)>;
    using TDrawExEvent =
        std::function<void(TZXMultiGrid &Sender, TZXStringDataGrid &AGrid, QPainter &ACanvas, int ACol, int ARow,
                           const QRect &ARect, TObject *AObject, QStyle::State AState)>;
    TDrawEvent OnZXCustomDraw;
    TDrawEvent OnZXAfterDraw;
    TDrawExEvent OnZXAfterDrawEx;
    // Around the reload of the dependent edits when a row is selected.
    TSelectAssignEvent OnZXSelectAssignLoadClassBefore, OnZXSelectAssignLoadClassAfter;
    // After a load the screen may name the object to select.
    using TSetInitialSelClassEvent = std::function<void(TObject *&AZXObject)>;
    TSetInitialSelClassEvent OnZXSetInitialSelClass;
    // GetZXSelClass(1): the screen may put another object in place of the selected one.
    using TCustomSelClassEvent =
        std::function<void(TZXMultiGrid &Sender, TObject *ASelClass, TObject *&ACustomSelClass)>;
    TCustomSelClassEvent OnZXCustomSelClass;
    // The record buttons with the current row's nesting: before anything else the screen
    // may replace the edit form and the list of this click; before the form (or the move
    // or deletion) it sees the row's object and the target and may cancel.
    using TBtnClickSettingEvent =
        std::function<void(TZXMultiGrid &Sender, TZXMultiButton AButton, int ARowLevel,
                           TObject *AZXParentTopRowObject, TObject *AZXParentRowObject, TObject *AZXRowObject,
                           TZXEditFormClass &AZXSubFormClass, TZXList *&AZXList)>;
    using TBtnClickBefore2Event =
        std::function<void(TZXMultiGrid &Sender, TZXMultiButton AButton, int ARowLevel,
                           TObject *AZXParentTopRowObject, TObject *AZXParentRowObject, TObject *AZXRowObject,
                           TObject *AZXTarget, TZXShowParam &AShowParam, bool &ACancel)>;
    TBtnClickSettingEvent OnZXBtnClickSetting;
    TBtnClickBefore2Event OnZXBtnClickBefore2;
    // Before the pop-up edit form of a cell: the screen may replace the form, fill the
    // show parameter the form receives (objects and texts it needs beyond the selected
    // object, which stays its target) or cancel.
    using TEditFormShowBeforeEvent =
        std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TZXColSet &AColSet, TObject *AObject,
                           TZXEditFormClass &AEditFormClass, TZXShowParam &AShowParam, bool &ACancel)>;
    TEditFormShowBeforeEvent OnZXEditFormShowBefore;
    // Around the text dialog of an ellipsis cell: before it, the screen may fill the
    // dialog settings or cancel; after a confirmed dialog it may change the text that
    // goes into the cell.
    using TEditBtnClickBeforeEvent =
        std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject, const QString &ACellText,
                           TZXMemoDlgInf &AMemoDlgInf, bool &ACancel)>;
    using TEditBtnClickAfterEvent = std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject,
                                                       QString &ACellText, TZXMemoDlgInf &AMemoDlgInf)>;
    TEditBtnClickBeforeEvent OnZXEditBtnClickBefore;
    TEditBtnClickAfterEvent OnZXEditBtnClickAfter;
    // The pick-list cells: the screen fills a cell's list, and may replace the value
    // an item gives.
    using TGetPickUpListEvent = std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject,
                                                   std::vector<TZXPickItem> &AItems)>;
    using TSelPickupItemEvent =
        std::function<void(TZXMultiGrid &Sender, int ACol, int ARow, TObject *AObject, const QString &ASelText,
                           TObject *ASelObject, QString &AListValue)>;
    TGetPickUpListEvent OnZXGetPickUpList;
    TSelPickupItemEvent OnZXSelPickupItem;
    // The loader through which the text dialog of the ellipsis cells (the module
    // "ZXTeikei") is loaded: the loader of the screen's own module. Without one the
    // ellipsis button does nothing.
    TZXModuleLoader *ZXModuleLoader = nullptr;
    // A click on the cell of the open pop-up form does not close it.
    bool ZXNotEditFormClickHide = false;
    // Replaces remembering the widths when the user sizes a column.
    TNotifyEvent ZXColSizeChange;

    // ---- linking and loading ----
    void LinkList(TZXList *AList, TZXEditFormClass AEditFormClass = {});
    TZXList *LinkedList() const { return FList; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    bool ZXSaveDB() override;
    void RefreshFromData() override;
    void ZXChangeReset() override;

    // The panel that shows the selected row's state (view, new, changed); the
    // panel stays the screen's.
    void SetZXChangeStatusCtrl(TZXChangeStatusCtrl *AControl);
    // 0 none selected, 1 viewed, 2 a new object being edited, 3 one being changed.
    quint8 ChangeStatus() const;

    // Whether the key's release selects the current row afresh in the normal selection
    // mode (the page, end and arrow keys).
    static bool SelectsRowAfresh(int AKey);

    // ---- rows and cells (grid rows; row 0 is the title) ----
    int RowObjectCount() const { return static_cast<int>(FRowList.size()); }
    TObject *GetRowObject(int ARow) const;
    int RowOf(const TObject *AObject) const;
    const TZXRowSet *GetRowSet(int ARow) const;
    int GetRowLevel(int ARow) const;
    TObject *GetParentRowObject(int ARow) const;
    TObject *GetParentTopRowObject(int ARow) const;
    bool GetColSet(int ACol, TZXColSet *&AColSet) const;
    TZXColSet *ColSet(int ACol) const;
    void RefreshCell(int ACol, int ARow, TObject *AObject);
    void RefreshRow(TObject *AObject);
    // Refills every cell but the check cells of every row, drawing suspended meanwhile.
    void RefreshAllRows();
    // Refills the data cells of column ACol + ZXFixedCols.
    void RefreshCol(int ACol);
    // The object of the row after the one showing AObject; none after the last row or
    // for an object not shown.
    TObject *GetNextRowObject(const TObject *AObject) const;
    // Appends a column with a column set of its own, set through OnZXColSet, and fills
    // its cells.
    void AddCol();
    // Appends a row for an object not taken from the list (its row set level 0, no
    // children) and fills it; the first row of an empty grid is the hidden one.
    void AddRow(TObject *AObject);
    void ReloadKeepRow();

    // ---- check columns ----
    int GetCheckCol(int AIndex) const;
    int GetCheckCount(int ACheckCol) const;
    const std::vector<TObject *> &GetCheckList(int ACheckCol);
    // Whether the row showing the object is checked in the check column (false for an
    // object not shown or a column that is no check column).
    bool IsCheckedObject(int ACheckCol, const TObject *AObject) const;
    void CheckAll(int ACheckCol) { SetAllChecks(ACheckCol, true); }
    void UncheckAll(int ACheckCol) { SetAllChecks(ACheckCol, false); }

    // ---- display text (what a person reads: marks, numbers, sexes) ----
    QString GetDisplayText(int ACol, int ARow) const;

    // ---- selection ----
    TObject *GetZXSelClass(int AMode = 0) const;
    void SetZXSelClass(int AMode, TObject *AObject);
    // Selects the current row, loading the selected object.
    void SelectCurrentRow();
    void SelectRow(int ARow, bool ALoad);
    // 2: the selected row is being edited, 1: selected, 0: none.
    int GetEditState() const;

    // ---- editing (the in-place editor's hooks) ----
    bool AcceptsEditChar(int ACol, QChar AChar) const;
    // The editor's text changed: limited to the column's bytes, handed to the
    // screen, the row refilled. Answers the text the editor keeps.
    QString SetEditText(int ACol, int ARow, const QString &AText);
    QString GetEditText(int ACol, int ARow);
    // The ellipsis button of a cell (a column whose EditStyle is esEllipsis): the cell's
    // text is edited in the text dialog; a confirmed text goes into the cell and, through
    // OnZXSaveToClass, into the row's object. Nothing changes when the dialog's module
    // cannot be loaded, the screen cancels or the dialog is not confirmed.
    void EditBtnClick(int ACol, int ARow);
    // After Enter in the editor of a cell: the next editable cell as ZXNextEdit says
    // (none after the last cell or with neNone) becomes current and is edited.
    void EditNextCell(int ACol, int ARow);

    // ---- mouse ----
    // A press on a cell (what the inner grid's mouse-down does).
    void CellMouseDown(int ACol, int ARow, Qt::MouseButton AButton);
    void CellMouseUp(int ACol, int ARow, Qt::MouseButton AButton);
    void CellDblClick(int ACol, int ARow);
    // The pop-up edit form open next to a cell; none when closed.
    TfrmZXBase *PopupEditForm() const { return FPopupForm.get(); }
    void ClosePopupEditForm();

    // ---- record buttons ----
    void BtnClick(TZXMultiButton AKind);

    // ---- sorting, filtering, grouping, nesting ----
    void ZXListSort(bool AReload);
    // The distinct display texts of a column over the shown rows, sorted, with
    // their counts: what the filter dialog offers.
    std::vector<std::pair<QString, int>> ExtractValues(int ACol) const;
    // The filter dialog's OK: the chosen values filter the column (narrowing the
    // shown rows); an empty choice removes every filter.
    void ApplyExtract(int ACol, const QStringList &AValues);
    // The filter dialog of a column (a double-click on its title opens it).
    void ShowExtractDialog(int ACol);
    void CollapseRow(int ARow);
    void ExpandRow(int ARow);
    bool RowHidden(int ARow) const;

    // False while a load runs: nothing is drawn then.
    bool Loaded() const { return FLoaded; }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    friend class TZXMultiGridDelegate;
    void InitColSet(int ACol);
    void BuildRows(const std::vector<TObject *> &AShown);
    void AddNestedRows(TObject *AObject, int ADepth);
    void FillRows();
    std::vector<TObject *> CollectShown();
    void ApplyRememberedWidths();
    void ColumnResized();
    void SetAllChecks(int ACheckCol, bool AValue);
    void ToggleCheck(int ACol, int ARow, Qt::MouseButton AButton);
    int FirstSelMarkCol() const;
    void SetSelMark(const QString &AMark);
    void UpdateChangeStatus();
    // Asked to give up the edit: the recipient-business lock of the form's target is
    // released, then the form opens again.
    bool EditingGuard();
    bool CheckOwnerSave();
    bool RunInTransaction(const std::function<bool()> &AWork);
    bool UsesReload() const;
    bool NestsOrGroups() const;
    bool CalendarInUse() const;
    // After a record button: the object's row is selected and, on a calendar, its day cell current.
    void SelectChangedObject(TObject *AObject);
    void LayoutButtons();
    void MarkChangedByClick();
    void BtnNew(TZXShowParam &AParam, bool &AChanged);
    void BtnUpd(TZXShowParam &AParam, bool &AChanged);
    void BtnCopy(TZXShowParam &AParam, bool &AChanged);
    // Saves (when asked to) and inserts a new or copied object; false when the
    // save failed and nothing was inserted.
    bool AddNewObject(std::unique_ptr<TZXData> AWorking);
    // What a new and a copied object go through once made and marked new: the Before
    // events (with the copied row's object as target), the edit form, the insertion and
    // the After event (with the unsaved object when the form was cancelled).
    void EditAndAddNew(TZXMultiButton AKind, std::unique_ptr<TZXData> AWorking, TObject *ATarget,
                       TZXShowParam &AParam, bool &AChanged);
    void BtnDel(TZXShowParam &AParam, bool &AChanged);
    void BtnMove(TZXMultiButton AKind, TZXShowParam &AParam, bool &AChanged);
    // OnZXBtnClickBefore, then OnZXBtnClickBefore2 with the current row's nesting.
    void FireBtnClickBefore(TZXMultiButton AKind, TObject *AObject, TObject *ATarget, TZXShowParam &AParam,
                            bool &ACancel);
    void FireSaveToClass(int ARow, int ACol, const QString &ACellText);
    int ShowEditForm(const TZXEditFormClass &AFormClass, TObject *AObject, TZXShowParam &AParam);
    void ShowPopupEditForm(int ACol, int ARow);

    TZXStringDataGrid *FGrid;
    TZXMultiGridDelegate *FDelegate;
    QPointer<TZXChangeStatusCtrl> FChangeStatusCtrl;
    std::unique_ptr<TZXCalenderSet> FCalenderSet;
    std::array<QPushButton *, 6> FButtons{};
    std::vector<std::unique_ptr<TZXColSet>> FColSets;
    std::vector<TObject *> FRowList;
    std::vector<TZXRowSet> FRowSets;
    std::vector<TObject *> FCheckList;
    std::vector<std::unique_ptr<TObject>> FCloneList;
    TZXList *FList = nullptr;
    TZXEditFormClass FEditFormClass;
    TZXMultiButtons FZXMultiButtons;
    // Places the grid and the buttons (LayoutButtons) whenever the body's room changes.
    TZXGridButtonLayout *FButtonLayout = nullptr;
    TButtonAlign FZXButtonAlign = baRight;
    int FZXBtnWidth;
    int FZXBtnHeight;
    bool FZXBtnOnOwner = false;
    int FBorderWidth = 0;
    int FZXColCount = 5;
    bool FZXColSizing = false;
    bool FZXRangeSelect = false;
    int FZXRowFixedHeight = 0; // 0: the height the titles need
    bool FLoaded = true;
    bool FFiltering = false;
    bool FResizing = false;
    bool FZXUndrawSelect = false;
    bool FZXDispClossSel = false;
    Qt::PenStyle FZXGridPenStyle = Qt::DotLine;
    // The edit form and the list of the record button's click under way.
    TZXEditFormClass FClickFormClass;
    TZXList *FClickList = nullptr;
    std::unique_ptr<TfrmZXBase> FPopupForm;
    std::unique_ptr<TZXShowParam> FPopupParam;
    // A click on the remembered cell closes an open pop-up form, the next one opens it again.
    bool FPopupToggle = true;
    int FPopupCol = -1;
    int FPopupRow = -1;
    // The button of the latest press on the inner grid's cells.
    Qt::MouseButton FPressButton = Qt::LeftButton;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TZXGridTypes)
