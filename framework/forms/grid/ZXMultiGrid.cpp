/*
 * Shows a list of objects as grid rows and keeps the record buttons, the linked child controls and
 * the editing state in step with the selected one. A full load runs from CollectShown through
 * BuildRows and InitColSet to FillRows, then picks a row through SelectRow. Row 0 holds the
 * titles, so grid row r belongs to entry r - 1 of FRowList and FRowSets, which must stay equally
 * long. The selection and its editing state live as marks in the ckSelMark column, which
 * GetZXSelClass, GetEditState and SetSelMark read back. Mouse and key input arrives through view
 * signals and eventFilter and ends in the Cell methods.
 */
#include "framework/forms/grid/ZXMultiGrid.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/ZXLongTextCommand.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/core/ZXSystemCtrl.h"
#include "platform/rtl/ShiftJis.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// Places the grid and the record buttons (direct children of the edit's body, as its
// inner controls) in the room the body gives it, and asks for the room the grid wants
// plus the buttons' strip.
class TZXGridButtonLayout : public QLayout
{
public:
    TZXGridButtonLayout(std::function<void(const QRect &)> APlace, std::function<QSize(QSize)> AHint)
        : FPlace(std::move(APlace)), FHint(std::move(AHint))
    {
    }
    ~TZXGridButtonLayout() override
    {
        // A layout owns its items but not the widgets in them; the grid and buttons are freed by
        // their parent widget.
        while (!FItems.isEmpty())
            delete FItems.takeFirst();
    }
    void addItem(QLayoutItem *AItem) override { FItems.append(AItem); }
    int count() const override { return int(FItems.size()); }
    // An index out of range gives null, which is how Qt's walk over a layout's items finds its
    // end.
    QLayoutItem *itemAt(int AIndex) const override { return FItems.value(AIndex); }
    QLayoutItem *takeAt(int AIndex) override
    {
        return AIndex >= 0 && AIndex < FItems.size() ? FItems.takeAt(AIndex) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    // The first item is the grid.
    QSize sizeHint() const override { return FHint(FItems.isEmpty() ? QSize() : FItems.first()->sizeHint()); }
    QSize minimumSize() const override
    {
        return FHint(FItems.isEmpty() ? QSize() : FItems.first()->minimumSize());
    }
    void setGeometry(const QRect &ARect) override
    {
        QLayout::setGeometry(ARect);
        // The room has to be stored before FPlace runs: the owner's callback ignores the rectangle
        // it is handed and LayoutButtons reads Room() instead.
        FRoom = ARect;
        FPlace(ARect);
    }
    // The room last given (an invalidation forgets the layout's own geometry).
    QRect Room() const { return FRoom; }

private:
    QList<QLayoutItem *> FItems;
    QRect FRoom;
    std::function<void(const QRect &)> FPlace;
    std::function<QSize(QSize)> FHint;
};

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;


// Stops the grid's own reactions (drawing, width remembering) while a load runs.
class LoadScope
{
public:
    // The scope holds references, so both flags and the grid must outlive it. Its end sets fixed
    // values rather than the earlier ones, so scopes must not be nested: the inner one would lift
    // the lock for the outer.
    LoadScope(bool &ALoaded, bool &AResizing, TZXStringDataGrid &AGrid)
        : FLoaded(ALoaded), FResizing(AResizing), FGrid(AGrid)
    {
        FLoaded = false;
        FResizing = true;
        FGrid.SetPaintLocked(true);
    }
    ~LoadScope()
    {
        FGrid.SetPaintLocked(false);
        FResizing = false;
        FLoaded = true;
    }
    LoadScope(const LoadScope &) = delete;
    LoadScope &operator=(const LoadScope &) = delete;

private:
    bool &FLoaded;
    bool &FResizing;
    TZXStringDataGrid &FGrid;
};

} // namespace

TZXMultiGrid::TZXMultiGrid(QWidget *AParent)
    : TZXCustomEdit(AParent), FGrid(new TZXStringDataGrid(this)),
      FCalenderSet(std::make_unique<TZXCalenderSet>(*this)), FZXMultiButtons{mbNew, mbUpd, mbCopy,
                                                                             mbDel, mbUp,  mbDown},
      FZXBtnWidth(kButtonWidth), FZXBtnHeight(kButtonHeight)
{
    resize(500, 250);
    FGrid->setObjectName(QStringLiteral("ZXStringDataGrid"));
    FGrid->SetZXUpDownSkipZero(true);
    // Calendar columns are narrower than a header would make them on its own.
    FGrid->horizontalHeader()->setMinimumSectionSize(1);
    FGrid->setFocusPolicy(Qt::StrongFocus);
    // The new delegate is given the grid's present one, so it has to be made before
    // setItemDelegate replaces that.
    FDelegate = new TZXMultiGridDelegate(*this, FGrid->itemDelegate());
    FGrid->setItemDelegate(FDelegate);
    FButtonLayout = new TZXGridButtonLayout([this](const QRect &) { LayoutButtons(); }, [this](QSize AGrid) {
        // The buttons' strip beside or below the grid (none without buttons).
        if (FZXMultiButtons == TZXMultiButtons{})
            return AGrid;
        // The height leaves room for all six buttons, however many are placed. With the default
        // height of 25 that is 6 * 29 + 6 = 180 pixels; LayoutButtons uses 176 of them, as the gap
        // after the delete button is 10 instead of 4.
        if (FZXButtonAlign == baRight)
            return QSize(AGrid.width() + FZXBtnWidth + 4, std::max(AGrid.height(), 6 * (FZXBtnHeight + 4) + 6));
        return QSize(AGrid.width(), AGrid.height() + FZXBtnHeight + 6);
    });
    Body()->addLayout(FButtonLayout);
    FGrid->setParent(Body()->parentWidget());
    // The grid must be added before the buttons, because the layout's size hints are taken from
    // its first item.
    FButtonLayout->addWidget(FGrid);
    const QString captions[] = {QStringLiteral("新規"), QStringLiteral("編集"), QStringLiteral("複写"),
                                QStringLiteral("削除"), QStringLiteral("上へ"), QStringLiteral("下へ")};
    // The captions and FButtons are both indexed by the enum value, so the captions must stand in
    // the enum's order from mbNew to mbDown.
    for (int kind = mbNew; kind <= mbDown; ++kind) {
        auto *button = new QPushButton(captions[kind], Body()->parentWidget());
        button->setProperty("Tag", kind);
        connect(button, &QPushButton::clicked, this, [this, kind] { BtnClick(TZXMultiButton(kind)); });
        FButtonLayout->addWidget(button);
        FButtons[size_t(kind)] = button;
    }
    LayoutButtons();

    SetZXColCount(FZXColCount);
    FGrid->ClearRows();
    // Three objects are watched: the viewport for mouse presses and releases on cells, the grid
    // itself for keys, and the header's viewport for presses with a button other than the left.
    FGrid->viewport()->installEventFilter(this);
    FGrid->installEventFilter(this);
    FGrid->horizontalHeader()->viewport()->installEventFilter(this);
    // The view's pressed signal carries no button: the viewport's press event, seen just
    // before, told which one it was.
    connect(FGrid, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) {
        // Model rows start at 0 with the first data row while grid rows count the title as 0,
        // hence the + 1 here and the - 1 wherever a model index is made from a grid row.
        CellMouseDown(index.column(), index.row() + 1, FPressButton);
    });
    connect(FGrid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { CellDblClick(index.column(), index.row() + 1); });
    // The header reports only left presses on a section; the others are taken from its
    // viewport's events (eventFilter).
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int col) { CellMouseDown(col, 0, Qt::LeftButton); });
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int col) { CellDblClick(col, 0); });
    // The cross of the current row and column follows the current cell.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (FZXDispClossSel)
            FGrid->viewport()->update();
    });
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // While a load sets widths itself FResizing is true; without the test those changes would
        // be stored as if the user had dragged the columns, or would start another load.
        if (!FResizing)
            ColumnResized();
    });
    FGrid->OnZXGetEditStyle = [this](int col, int row, TEditStyle &style) {
        // The title row keeps the style it came with; the column's edit style counts for data
        // rows.
        if (const TZXColSet *set = ColSet(col); set != nullptr && row >= 1)
            style = set->EditStyle;
    };
    // The dialog opens once the editor's click is done with: it takes the focus, which
    // closes (and frees) the editor.
    FGrid->OnZXEditBtnClick = [this](TZXStringDataGrid &, int col, int row) {
        QMetaObject::invokeMethod(this, [this, col, row] { EditBtnClick(col, row); }, Qt::QueuedConnection);
    };
    FGrid->OnZXGetPickListitems = [this](int col, int row, std::vector<TZXPickItem> &items) {
        if (OnZXGetPickUpList)
            OnZXGetPickUpList(*this, col, row, GetRowObject(row), items);
    };
    FGrid->OnZXPickupSelect = [this](TZXStringDataGrid &, int col, int row, const QString &text, TObject *object,
                                     QString &value) {
        if (OnZXSelPickupItem)
            OnZXSelPickupItem(*this, col, row, GetRowObject(row), text, object, value);
    };
    // The export menu writes the display texts: marks, sexes and numbers as a person reads them.
    FGrid->Grid().OnZXExportCell = [this](int col, int row, const QString &) { return GetDisplayText(col, row); };
    FGrid->OnSetDefaultColWidth = [this](TZXStringDataGrid &) {
        // An empty stored string means no remembered widths: ApplyRememberedWidths then returns at
        // once and the reload leaves the widths that InitColSet set from the column sets.
        ZXCompoWriteString(ZXR().OSGetModuleName(), this, {}, {}, QString());
        ZXLoadFromClass();
    };
}

TZXMultiGrid::~TZXMultiGrid()
{
    // The pop-up form goes first, while this object can still be taken off it as event filter.
    ClosePopupEditForm();
    // The inner grid, a child, goes after this body: an editor it ends then must not
    // reach this grid.
    FDelegate->ReleaseOwner();
}

void TZXMultiGrid::SetZXMultiButtons(TZXMultiButtons Value)
{
    FZXMultiButtons = Value;
    // The buttons are moved at once within the room last given, and the invalidation then makes
    // the parent ask for the size hint again. The other setters of the button strip follow the
    // same two steps.
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::SetZXButtonAlign(TButtonAlign Value)
{
    FZXButtonAlign = Value;
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::SetZXBtnWidth(int Value)
{
    if (Value < 0)
        return;
    FZXBtnWidth = Value;
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::SetZXBtnHeight(int Value)
{
    if (Value < 0)
        return;
    FZXBtnHeight = Value;
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::SetZXBtnOnOwner(bool Value)
{
    FZXBtnOnOwner = Value;
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::SetBorderWidth(int Value)
{
    if (Value < 0)
        return;
    FBorderWidth = Value;
    LayoutButtons();
    FButtonLayout->invalidate();
}

void TZXMultiGrid::LayoutButtons()
{
    // Works from the remembered room, so it can run at any time, also before the first real
    // geometry. Buttons not in FZXMultiButtons are hidden and take no space, the others close up.
    const QRect place = FButtonLayout->Room();
    const int width = place.width();
    const int height = place.height();
    const auto placed = [this](TZXMultiButton AKind) { return FZXMultiButtons.testFlag(AKind); };
    bool any = false;
    for (int kind = mbNew; kind <= mbDown; ++kind) {
        QPushButton *button = FButtons[size_t(kind)];
        button->setFixedSize(FZXBtnWidth, FZXBtnHeight);
        button->setVisible(placed(TZXMultiButton(kind)));
        any = any || placed(TZXMultiButton(kind));
    }
    // The grid: the whole place without buttons; with them on the panel, the row of buttons
    // below it; otherwise the place less the buttons' strip and its 4-pixel gap.
    QRect grid(place.left(), place.top(), width, height);
    if (any && FZXBtnOnOwner)
        grid.setHeight(height - FZXBtnHeight - (FBorderWidth >= 1 ? 2 * FBorderWidth : 6));
    else if (any && FZXButtonAlign == baRight)
        grid.setWidth(width - FZXBtnWidth - 4);
    else if (any)
        grid.setHeight(height - FZXBtnHeight - 4);
    FGrid->setGeometry(grid);
    if (!any)
        return;
    if (FZXButtonAlign == baRight) {
        int top = place.top();
        for (int kind = mbNew; kind <= mbDown; ++kind) {
            if (!placed(TZXMultiButton(kind)))
                continue;
            FButtons[size_t(kind)]->move(grid.right() + 1 + 4, top);
            top += FZXBtnHeight + (kind == mbDel ? 10 : 4);
        }
        return;
    }
    // On the owner with no border width the strip is 6 pixels taller than the buttons, so a gap of
    // 3 centres them. In a room 250 high the grid ends at 218, and buttons of 25 start at 222,
    // leaving 3 below.
    const int top = FZXBtnOnOwner ? grid.bottom() + 1 + 3 : grid.bottom() + 1 + 4;
    int left = place.left();
    const auto fromLeft = [&](TZXMultiButton AKind) {
        if (!placed(AKind))
            return;
        FButtons[size_t(AKind)]->move(left, top);
        left += FZXBtnWidth + 4;
    };
    // The record buttons are set from the right end, hence the reversed order, and the up and down
    // buttons from the left. In a room 500 wide with the default width, delete stands at 425, copy
    // at 346, edit at 267 and new at 188, while up and down stand at 0 and 79.
    if (FZXButtonAlign == baBottom) {
        int right = place.left() + (FZXBtnOnOwner ? width - FBorderWidth : width);
        for (const TZXMultiButton kind : {mbDel, mbCopy, mbUpd, mbNew}) {
            if (!placed(kind))
                continue;
            FButtons[size_t(kind)]->move(right - FZXBtnWidth, top);
            right -= FZXBtnWidth + 4;
        }
    } else {
        for (const TZXMultiButton kind : {mbNew, mbUpd, mbCopy, mbDel})
            fromLeft(kind);
        // With the four record buttons on the left, up and down follow them after 10 extra pixels;
        // four buttons of 75 put the up button at 4 * 79 + 10 = 326.
        left += 10;
    }
    fromLeft(mbUp);
    fromLeft(mbDown);
}

void TZXMultiGrid::SetZXColCount(int Value)
{
    if (Value < 0)
        return;
    // The count is kept because each full load without a calendar returns to it. FColSets is
    // matched to the grid by ZXLoadFromClass, so a changed count needs a load before the new
    // columns have sets.
    FZXColCount = Value;
    FGrid->SetColCount(Value);
}

void TZXMultiGrid::SetZXUndrawSelect(bool Value)
{
    FZXUndrawSelect = Value;
    FGrid->viewport()->update();
}

void TZXMultiGrid::SetZXDispClossSel(bool Value)
{
    FZXDispClossSel = Value;
    FGrid->viewport()->update();
}

void TZXMultiGrid::SetZXGridPenStyle(Qt::PenStyle Value)
{
    FZXGridPenStyle = Value;
    FGrid->viewport()->update();
}

void TZXMultiGrid::SetZXColSizing(bool Value)
{
    FZXColSizing = Value;
    FGrid->SetColumnSizing(Value);
}

bool TZXMultiGrid::ZXRowSelect() const
{
    return FGrid->selectionBehavior() == QAbstractItemView::SelectRows;
}

void TZXMultiGrid::SetZXRowSelect(bool Value)
{
    FGrid->setSelectionBehavior(Value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TZXMultiGrid::SetZXRangeSelect(bool Value)
{
    if (Value == FZXRangeSelect)
        return;
    FZXRangeSelect = Value;
    static constexpr QAbstractItemView::EditTriggers editing =
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
    FGrid->setSelectionMode(Value ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
    // In range mode a double click or a key opens no editor, so that dragging and typing leave the
    // selection alone. EditNextCell asks for its editor directly and doesn't depend on these
    // triggers.
    FGrid->setEditTriggers(Value ? QAbstractItemView::NoEditTriggers : editing);
}

int TZXMultiGrid::ZXRowHeight() const
{
    return FGrid->DefaultRowHeight();
}

void TZXMultiGrid::SetZXRowHeight(int Value)
{
    if (Value <= 0)
        return;
    // The default section size serves rows made later; the loop brings the visible rows already
    // there to the new height.
    FGrid->verticalHeader()->setDefaultSectionSize(Value);
    for (int row = 1; row <= RowObjectCount(); ++row)
        if (!RowHidden(row))
            FGrid->SetRowHeights(row, Value);
    FGrid->viewport()->update();
}

int TZXMultiGrid::ZXRowFixedHeight() const
{
    return FGrid->RowHeights(0);
}

void TZXMultiGrid::SetZXRowFixedHeight(int Value)
{
    if (Value <= 0)
        return;
    // Remembered because emptying the rows changes the title row's height, and FillRows has to put
    // this value back after each load.
    FZXRowFixedHeight = Value;
    FGrid->SetRowHeights(0, Value);
}

bool TZXMultiGrid::ZXPopupEnabled() const
{
    return FGrid->contextMenuPolicy() == Qt::CustomContextMenu;
}

void TZXMultiGrid::SetZXPopupEnabled(bool Value)
{
    FGrid->setContextMenuPolicy(Value ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

// ---------------------------------------------------------------- linking

void TZXMultiGrid::LinkList(TZXList *AList, TZXEditFormClass AEditFormClass)
{
    // Links only: the rows appear with the next ZXLoadFromClass. The list remains the caller's and
    // must live until UnlinkData or another LinkList.
    FList = AList;
    FEditFormClass = std::move(AEditFormClass);
}

void TZXMultiGrid::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FGrid->SetRowCount(1);
    FGrid->ClearGrid();
    // The row entries are bare pointers into the data being unlinked, so they have to go together
    // with the list.
    FRowList.clear();
    FRowSets.clear();
    FList = nullptr;
    FEditFormClass = {};
}

// ---------------------------------------------------------------- loading

std::vector<TObject *> TZXMultiGrid::CollectShown()
{
    // Returns the top-level objects to show, without touching the grid. A filtering load starts
    // from the rows now in the grid, a full one from FList, so filters applied one after another
    // narrow each other until a full load brings all rows back.
    std::vector<TObject *> shown;
    if (FFiltering) {
        // A filter narrows the rows already shown; nested rows come back with
        // their top-level row.
        for (int row = 1; row <= RowObjectCount(); ++row) {
            if (FRowSets[size_t(row - 1)].Level != 1)
                continue;
            bool passes = true;
            for (int col = 0; col < int(FColSets.size()) && passes; ++col) {
                // Columns combine by "and", the values within one column by "or", and an empty
                // list doesn't filter. With A and B chosen in one column and C in another, a row
                // showing A and C passes, one showing A and D is dropped. The comparison uses
                // display texts, so the values chosen must be display texts too.
                const QStringList &values = FColSets[size_t(col)]->ExtractList;
                if (!values.isEmpty() && !values.contains(GetDisplayText(col, row)))
                    passes = false;
            }
            if (passes)
                shown.push_back(FRowList[size_t(row - 1)]);
        }
        return shown;
    }
    if (FList == nullptr)
        return shown;
    if (ZXAutoSort)
        ZXListSort(false);
    // The copies of the previous load are destroyed here, so a pointer to a cloned row object must
    // not be kept across a full load.
    FCloneList.clear();
    QSet<QString> keys;
    QStringList groupKey;
    for (int index = 0; index < FList->Count(); ++index) {
        TObject *object = FList->Items(index);
        bool visible = true;
        if (OnZXSetVisible)
            OnZXSetVisible(*FGrid, object, visible);
        if (!visible)
            continue;
        if (OnGroupKeySet) {
            groupKey.clear();
            OnGroupKeySet(*FGrid, object, groupKey);
            // The first visible object of a group stands for the whole group. If three objects in
            // a row give the keys "7,1", "7,1" and "7,2", the first and the third become rows.
            // Invisible objects were skipped above, so they don't use up a key.
            const QString key = groupKey.join(u',');
            if (keys.contains(key))
                continue;
            keys.insert(key);
            auto *source = zx::zx_cast<TZXData>(object);
            if (ZXGroupKeyCloning && source != nullptr && FList->ZXDataClass()) {
                std::unique_ptr<TZXData> copy = FList->ZXDataClass().Create(nullptr);
                copy->Assign(source);
                // The row works on a copy, so editing it leaves the group's source object alone.
                // FCloneList owns the copy; moving the unique_ptr there doesn't move the object,
                // so the bare pointer taken before stays good.
                object = copy.get();
                FCloneList.push_back(std::move(copy));
            }
        }
        shown.push_back(object);
    }
    return shown;
}

void TZXMultiGrid::AddNestedRows(TObject *AObject, int ADepth)
{
    // Adds an object and then, depth first, everything below it, so a row's descendants follow it
    // directly. GetParentRowObject and GetParentTopRowObject rely on that order. Levels count from
    // 1: depth 0 gives a top-level row.
    FRowList.push_back(AObject);
    FRowSets.push_back(TZXRowSet{ADepth + 1, 0});
    if (!OnNestSet)
        return;
    // An index, not a reference: the recursive calls append to FRowSets, and its growth may move
    // the entries.
    const size_t own = FRowSets.size() - 1;
    std::vector<TObject *> children;
    OnNestSet(ADepth + 1, AObject, children);
    if (children.empty())
        return;
    // NestState is 0 for a row without children, 1 for a closed one and 2 for an open one. Here it
    // is the wished start state, which ZXLoadFromClass later carries out on the grid.
    FRowSets[own].NestState = ZXNestDefAction == naOpen ? 2 : 1;
    for (TObject *child : children)
        AddNestedRows(child, ADepth + 1);
}

void TZXMultiGrid::BuildRows(const std::vector<TObject *> &AShown)
{
    // Dropping the rows first makes the emptying cheap however many there were.
    FGrid->SetRowCount(1);
    // A filtering load doesn't run InitColSet, which writes the titles, so it takes ClearRows in
    // place of ClearGrid.
    if (FFiltering)
        FGrid->ClearRows();
    else
        FGrid->ClearGrid();
    FRowList.clear();
    FRowSets.clear();
    for (TObject *object : AShown)
        AddNestedRows(object, 0);
}

void TZXMultiGrid::InitColSet(int ACol)
{
    // Settles a column in three steps: defaults, then the screen's handler, then the fixed titles
    // of number and sex columns. The last step wins, so a title the handler gives for those two
    // kinds has no effect.
    TZXColSet &set = *FColSets[size_t(ACol)];
    set.Reset(FGrid->horizontalHeader()->defaultSectionSize());
    // Every full load thereby drops the column filters; a filtering load doesn't come here and
    // keeps them.
    set.ExtractList.clear();
    if (OnZXColSet)
        OnZXColSet(*FGrid, ACol, set);
    if (set.ColKind == ckNo) {
        set.Title = QStringLiteral("No.");
        set.TitleAlign = alLeft;
        set.Align = alCenter;
    } else if (set.ColKind == ckSex) {
        set.Title = QStringLiteral("性別");
        set.TitleAlign = alCenter;
    }
    // In a check column the title cell holds the mark of the check-all box, so a title text there
    // would read as checked.
    FGrid->SetCells(ACol, 0, set.IsCheck() ? QString() : set.Title);
    FGrid->Grid().SetAlignCol(ACol, set.Align);
    FGrid->Grid().SetEditCol(ACol, set.Editable);
    // A width of 0 or less hides the column, but it keeps its index, so the column numbers the
    // handlers get don't shift.
    FGrid->setColumnHidden(ACol, set.Width <= 0);
    if (set.Width > 0)
        FGrid->setColumnWidth(ACol, set.Width);
}

void TZXMultiGrid::FillRows()
{
    const int count = RowObjectCount();
    // One data row stays even without objects, giving 2 grid rows for a RowObjectCount of 0. Loops
    // and tests must therefore go by RowObjectCount and not by the grid's row count.
    FGrid->SetRowCount(1 + std::max(count, 1));
    // Emptying the rows gave the title row the height its titles need.
    if (FZXRowFixedHeight > 0)
        FGrid->SetRowHeights(0, FZXRowFixedHeight);
    if (count == 0)
        return;
    FGrid->SetRowHeights(1, FGrid->DefaultRowHeight());
    TZXStringGridModel &model = FGrid->Grid();
    {
        // One change notice for the whole fill instead of one per cell.
        const QSignalBlocker quiet(&model);
        for (int row = 1; row <= count; ++row)
            for (int col = 0; col < FGrid->ColCount(); ++col)
                RefreshCell(col, row, FRowList[size_t(row - 1)]);
    }
    emit model.headerDataChanged(Qt::Horizontal, 0, std::max(0, FGrid->ColCount() - 1));
    // Model rows are zero-based and leave out the title: 3 objects are model rows 0 to 2. Without
    // columns there is no valid index to report.
    if (FGrid->ColCount() > 0)
        emit model.dataChanged(model.index(0, 0), model.index(count - 1, FGrid->ColCount() - 1));
}

void TZXMultiGrid::ZXLoadFromClass()
{
    {
        // The scope ends before a row is selected, so drawing is released and FLoaded is true
        // again by the time the child controls load and the screen's handlers for the selection
        // run.
        LoadScope scope(FLoaded, FResizing, *FGrid);
        if (!FFiltering && OnLoadClassBefore)
            OnLoadClassBefore(*this);
        // Has to come before BuildRows: a filtering load reads the display texts of the rows that
        // BuildRows empties.
        const std::vector<TObject *> shown = CollectShown();
        BuildRows(shown);
        const bool calendar = FCalenderSet->Visible && FCalenderSet->StartCol >= 0;
        if (!FFiltering) {
            // The calendar's end column is an index, hence the + 1 to make it a count; with a
            // visible calendar FZXColCount isn't used.
            FGrid->SetColCount(calendar ? FCalenderSet->GetCalenderEndCol(FCalenderSet->TotalDisp ? 1 : 0) + 1
                                        : FZXColCount);
            // The loop creates the missing sets first because resize alone would fill up with null
            // pointers. The resize after it then only cuts off surplus sets; those that remain are
            // reused and reset by InitColSet.
            while (int(FColSets.size()) < FGrid->ColCount())
                FColSets.push_back(std::make_unique<TZXColSet>());
            FColSets.resize(size_t(FGrid->ColCount()));
            for (int col = 0; col < FGrid->ColCount(); ++col)
                InitColSet(col);
            // Follows InitColSet, which writes a title into each column and would otherwise
            // overwrite the calendar's header. The day cells likewise wait until FillRows has
            // written the plain cells.
            if (calendar)
                FCalenderSet->BuildHeader();
        }
        FillRows();
        if (calendar && RowObjectCount() > 0)
            FCalenderSet->BuildDayCells();
        if (OnNestSet) {
            for (int row = 1; row <= RowObjectCount(); ++row) {
                const TZXRowSet &set = FRowSets[size_t(row - 1)];
                // Only top-level rows are opened or closed from here.
                if (set.Level != 1)
                    continue;
                if (set.NestState == 1)
                    CollapseRow(row);
                else if (set.NestState == 2)
                    ExpandRow(row);
            }
        }
        if (ZXLastRowSel && RowObjectCount() > 0)
            FGrid->SetRow(RowObjectCount());
        else if (RowObjectCount() > 0 && FGrid->Row() == 0)
            FGrid->SetRow(1);
        // Done inside the scope: with FResizing set, applying the stored widths doesn't write them
        // back. A screen that handles ZXColSizeChange gives its widths through the column sets, so
        // nothing stored is applied.
        if (!ZXColSizeChange && FZXColSizing)
            ApplyRememberedWidths();
    }
    if (!ZXIniForceUnselect) {
        TObject *initial = nullptr;
        if (OnZXSetInitialSelClass && RowObjectCount() > 0)
            OnZXSetInitialSelClass(initial);
        // An object that isn't among the rows, or is selected already, falls through to the
        // current row. The else branch also serves an empty grid, where SelectRow clears and
        // disables the child controls.
        if (initial != nullptr && RowOf(initial) > 0 && initial != GetZXSelClass(0))
            SetZXSelClass(0, initial);
        else
            SelectRow(FGrid->Row(), true);
    }
    if (!FFiltering && OnLoadClassAfter)
        OnLoadClassAfter(*this);
}

void TZXMultiGrid::ApplyRememberedWidths()
{
    const QString stored = ZXCompoReadString(ZXR().OSGetModuleName(), this, {}, {});
    if (stored.isEmpty())
        return;
    const QStringList widths = stored.split(u',');
    // Entries are matched by column position. With one fixed column, "30,80,x,120" sets column 1
    // to 80 and column 3 to 120; the fixed column and the unreadable entry are passed over.
    // Columns beyond the end of the list keep the width from their set.
    for (int col = ZXFixedCols; col < FGrid->ColCount() && col < widths.size(); ++col) {
        bool ok = false;
        const int width = widths[col].trimmed().toInt(&ok);
        if (ok)
            FGrid->setColumnWidth(col, width);
    }
}

void TZXMultiGrid::ColumnResized()
{
    if (ZXColSizeChange) {
        ZXColSizeChange(*this);
        // The screen has taken the new width in its handler, and the reload brings it in through
        // the column sets. Nothing is stored in that case.
        ZXLoadFromClass();
        return;
    }
    if (!FZXColSizing)
        return;
    QStringList widths;
    // Hidden columns are written as 0 rather than left out, so that each entry stays at its
    // column's position.
    for (int col = 0; col < FGrid->ColCount(); ++col)
        widths << QString::number(FGrid->isColumnHidden(col) ? 0 : FGrid->columnWidth(col));
    ZXCompoWriteString(ZXR().OSGetModuleName(), this, {}, {}, widths.join(u','));
}

void TZXMultiGrid::ReloadKeepRow()
{
    const int row = FGrid->Row();
    ZXLoadFromClass();
    if (RowObjectCount() == 0)
        return;
    // Keeps the position, not the object, since a load may replace cloned objects. If row 5 was
    // current and 3 rows are left, row 3 is selected; the clamp needs at least one row, hence the
    // return above.
    SetZXSelClass(0, GetRowObject(std::clamp(row, 1, RowObjectCount())));
}

void TZXMultiGrid::ZXSaveToClass()
{
    if (OnSaveClassBefore)
        OnSaveClassBefore(*this);
    if (RowObjectCount() == 0)
        return;
    // Every cell's stored text is passed on, row by row, including check columns and hidden ones.
    // With no rows the method has returned already, so OnSaveClassAfter fires only for a grid with
    // rows, while OnSaveClassBefore fires either way.
    if (OnZXSaveToClass || OnZXSaveToClass2)
        for (int row = 1; row <= RowObjectCount(); ++row)
            for (int col = 0; col < FGrid->ColCount(); ++col)
                FireSaveToClass(row, col, FGrid->Cells(col, row));
    if (OnSaveClassAfter)
        OnSaveClassAfter(*this);
}

void TZXMultiGrid::FireSaveToClass(int ARow, int ACol, const QString &ACellText)
{
    TObject *object = GetRowObject(ARow);
    if (OnZXSaveToClass)
        OnZXSaveToClass(object, ACol, ACellText);
    // The level and both parents are worked out from the row's position, so the call needs a row
    // number from the present load.
    if (OnZXSaveToClass2)
        OnZXSaveToClass2(GetRowLevel(ARow), GetParentTopRowObject(ARow), GetParentRowObject(ARow), object, ACol,
                         ACellText);
}

bool TZXMultiGrid::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // A grid counts as empty when it has no row objects, whatever is selected. The focus goes to
    // the new button when that is visible, otherwise it stays on the grid.
    if (RowObjectCount() > 0)
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption());
        FGrid->setFocus();
        if (FButtons[mbNew]->isVisible())
            FButtons[mbNew]->setFocus();
    }
    return false;
}

bool TZXMultiGrid::ZXSaveDB()
{
    if (!TZXCustomEdit::ZXSaveDB())
        return false;
    if (!(ZXGridTypes & (gtDBSave | gtDBSaveRow)))
        return true;
    // Writes the selected object alone, not all rows. Having nothing selected, or an object that
    // isn't a TZXBasic, counts as success, so the form's save isn't stopped by this grid.
    auto *basic = zx::zx_cast<TZXBasic>(GetZXSelClass(0));
    return basic == nullptr || basic->SaveToDB();
}

// ---------------------------------------------------------------- rows and cells

TObject *TZXMultiGrid::GetRowObject(int ARow) const
{
    // The title row, the blank row of an empty grid and any number out of range give null, so
    // callers can pass a clicked row unchecked.
    return ARow >= 1 && ARow <= RowObjectCount() ? FRowList[size_t(ARow - 1)] : nullptr;
}

int TZXMultiGrid::RowOf(const TObject *AObject) const
{
    const auto found = std::find(FRowList.begin(), FRowList.end(), AObject);
    // 0 means not found, which is never a data row. The null test keeps a null argument from
    // matching a null entry in the list.
    return found == FRowList.end() || AObject == nullptr ? 0 : int(found - FRowList.begin()) + 1;
}

const TZXRowSet *TZXMultiGrid::GetRowSet(int ARow) const
{
    return ARow >= 1 && ARow <= int(FRowSets.size()) ? &FRowSets[size_t(ARow - 1)] : nullptr;
}

int TZXMultiGrid::GetRowLevel(int ARow) const
{
    const TZXRowSet *set = GetRowSet(ARow);
    return set != nullptr ? set->Level : 1;
}

TObject *TZXMultiGrid::GetParentRowObject(int ARow) const
{
    // Looks upward for the nearest row of a smaller level. With levels 1, 2, 3, 3, 2 the parent of
    // row 4 is row 2: row 3 has the same level and is passed. A top-level row has none and gives
    // null.
    const int level = GetRowLevel(ARow);
    for (int row = ARow - 1; row >= 1; --row)
        if (GetRowLevel(row) < level)
            return GetRowObject(row);
    return nullptr;
}

TObject *TZXMultiGrid::GetParentTopRowObject(int ARow) const
{
    // A top-level row is its own answer, since the search starts at the row itself; a number past
    // the last row starts at the last.
    for (int row = std::min(ARow, RowObjectCount()); row >= 1; --row)
        if (GetRowLevel(row) == 1)
            return GetRowObject(row);
    return nullptr;
}

bool TZXMultiGrid::GetColSet(int ACol, TZXColSet *&AColSet) const
{
    AColSet = ColSet(ACol);
    return AColSet != nullptr;
}

TZXColSet *TZXMultiGrid::ColSet(int ACol) const
{
    return ACol >= 0 && ACol < int(FColSets.size()) ? FColSets[size_t(ACol)].get() : nullptr;
}

void TZXMultiGrid::RefreshCell(int ACol, int ARow, TObject *AObject)
{
    const TZXColSet *set = ColSet(ACol);
    // A selection mark is handed to the handler as it stands, so a handler that leaves the text
    // alone doesn't wipe it. Other columns start empty and must be filled by the handler.
    QString text = set != nullptr && set->ColKind == ckSelMark ? FGrid->Cells(ACol, ARow) : QString();
    bool checked = false;
    if (OnZXCellSet)
        OnZXCellSet(*FGrid, ACol, ARow, AObject, text, checked);
    if (set == nullptr)
        return;
    if (set->ColKind == ckNo) {
        FGrid->SetCells(ACol, ARow, GetDisplayText(ACol, ARow));
    } else if (!set->IsCheck()) {
        FGrid->SetCells(ACol, ARow, text);
        // DispLength is measured in bytes, not characters. A longer text is stored in full and
        // also given as the cell's hint.
        if (set->DispLength > 0 && rtl::byteLength(text) > set->DispLength)
            FGrid->Grid().SetHintCell(ACol, ARow, text);
    } else if (!set->KeepCheck) {
        FGrid->SetCells(ACol, ARow, checked ? kCheckMark : QString());
    }
}

void TZXMultiGrid::RefreshRow(TObject *AObject)
{
    const int row = RowOf(AObject);
    if (row == 0)
        return;
    for (int col = 0; col < FGrid->ColCount(); ++col)
        RefreshCell(col, row, AObject);
}

void TZXMultiGrid::RefreshAllRows()
{
    FGrid->SetPaintLocked(true);
    for (int row = 1; row <= RowObjectCount(); ++row)
        for (int col = 0; col < FGrid->ColCount(); ++col)
            if (!FColSets[size_t(col)]->IsCheck())
                RefreshCell(col, row, FRowList[size_t(row - 1)]);
    FGrid->SetPaintLocked(false);
}

void TZXMultiGrid::RefreshCol(int ACol)
{
    // ACol counts from the first column after the fixed ones: with one fixed column, 0 means grid
    // column 1.
    const int col = ACol + ZXFixedCols;
    if (col < 0 || col >= FGrid->ColCount())
        return;
    for (int row = 1; row <= RowObjectCount(); ++row)
        RefreshCell(col, row, FRowList[size_t(row - 1)]);
}

TObject *TZXMultiGrid::GetNextRowObject(const TObject *AObject) const
{
    const int row = RowOf(AObject);
    // The test is needed because a missing object gives row 0, and row 0 + 1 would return the
    // first object.
    return row > 0 ? GetRowObject(row + 1) : nullptr;
}

void TZXMultiGrid::AddCol()
{
    const int col = FGrid->ColCount();
    FGrid->SetColCount(col + 1);
    // Needs as many column sets as grid columns beforehand, or the new set wouldn't stand at index
    // col. FZXColCount isn't raised, so a later full load returns to the configured count.
    FColSets.push_back(std::make_unique<TZXColSet>());
    InitColSet(col);
    for (int row = 1; row <= RowObjectCount(); ++row)
        RefreshCell(col, row, FRowList[size_t(row - 1)]);
}

void TZXMultiGrid::AddRow(TObject *AObject)
{
    // Adds to the grid, not to FList, so the caller has to put the object into the list as well if
    // it is to outlast the next full load. In an empty grid the new row takes the place of the
    // blank one.
    FRowList.push_back(AObject);
    FRowSets.push_back(TZXRowSet{0, 0});
    const int row = RowObjectCount();
    FGrid->SetRowCount(1 + row);
    FGrid->SetRowHeights(row, FGrid->DefaultRowHeight());
    for (int col = 0; col < FGrid->ColCount(); ++col)
        RefreshCell(col, row, AObject);
}

QString TZXMultiGrid::GetDisplayText(int ACol, int ARow) const
{
    // Turns the stored text into what a person reads; the filter compares these texts and the
    // export writes them. Day cells come first, as their bar text replaces whatever the cell
    // stores.
    const QString text = FGrid->Cells(ACol, ARow);
    if (const TZXDayCellSet *cell = FCalenderSet->DayCell(ACol, ARow))
        return FCalenderSet->BarText(*cell);
    // A month column's title (era year, line break, month) reads on one line.
    if (ARow == 0 && FCalenderSet->IsCalendarCol(ACol) && FCalenderSet->CalenderType == ctMonthType)
        return QString(text).replace(u'\n', u'.');
    const TZXColSet *set = ColSet(ACol);
    if (set == nullptr)
        return text;
    switch (set->ColKind) {
    case ckNo:
        if (ARow >= 1)
            return QString::number(ZXInsertPos == ipFirst ? RowObjectCount() - (ARow - 1) : ARow);
        return text;
    case ckSex:
        if (ARow >= 1)
            return text == QStringLiteral("1") ? QStringLiteral("男") : QStringLiteral("女");
        return text;
    case ckCheck:
        return text.isEmpty() ? QString() : QStringLiteral("ﾚ");
    default:
        return text;
    }
}

// ---------------------------------------------------------------- check columns

int TZXMultiGrid::GetCheckCol(int AIndex) const
{
    // -2 stands for the first check column and -1 for the last. If there is none, the negative
    // value itself comes back, which the callers catch with a test for below 0. An index of 0 or
    // more is returned as it is.
    if (AIndex == -2) {
        for (int col = 0; col < int(FColSets.size()); ++col)
            if (FColSets[size_t(col)]->IsCheck())
                return col;
    } else if (AIndex == -1) {
        for (int col = int(FColSets.size()) - 1; col >= 0; --col)
            if (FColSets[size_t(col)]->IsCheck())
                return col;
    }
    return AIndex;
}

int TZXMultiGrid::GetCheckCount(int ACheckCol) const
{
    const int col = GetCheckCol(ACheckCol);
    if (col < 0)
        return 0;
    int count = 0;
    for (int row = 1; row <= RowObjectCount(); ++row)
        if (FGrid->Cells(col, row) == kCheckMark)
            ++count;
    return count;
}

const std::vector<TObject *> &TZXMultiGrid::GetCheckList(int ACheckCol)
{
    // The result is a reference to a member that the next call empties and refills, so a caller
    // that needs two lists at once has to copy the first.
    FCheckList.clear();
    const int col = GetCheckCol(ACheckCol);
    if (col >= 0)
        for (int row = 1; row <= RowObjectCount(); ++row)
            if (FGrid->Cells(col, row) == kCheckMark)
                FCheckList.push_back(FRowList[size_t(row - 1)]);
    return FCheckList;
}

bool TZXMultiGrid::IsCheckedObject(int ACheckCol, const TObject *AObject) const
{
    const int col = GetCheckCol(ACheckCol);
    const TZXColSet *set = ColSet(col);
    const int row = RowOf(AObject);
    return set != nullptr && set->IsCheck() && row > 0 && FGrid->Cells(col, row) == kCheckMark;
}

void TZXMultiGrid::SetAllChecks(int ACheckCol, bool AValue)
{
    const int col = GetCheckCol(ACheckCol);
    if (col < 0 || RowObjectCount() == 0)
        return;
    // Starts at row 0 so that the check-all box in the title agrees with the rows. Neither the
    // handler nor the changed state is triggered, unlike a click through ToggleCheck.
    for (int row = 0; row <= RowObjectCount(); ++row)
        FGrid->SetCells(col, row, AValue ? kCheckMark : QString());
}

void TZXMultiGrid::ToggleCheck(int ACol, int ARow, Qt::MouseButton AButton)
{
    // The new state is the opposite of the cell's: an empty cell becomes checked. A click on the
    // title gives its new state to all rows, whatever they held, while a click on a row leaves the
    // title as it is.
    const bool checked = FGrid->Cells(ACol, ARow).isEmpty();
    const QString mark = checked ? kCheckMark : QString();
    FGrid->SetCells(ACol, ARow, mark);
    if (ARow == 0)
        for (int row = 1; row <= RowObjectCount(); ++row)
            FGrid->SetCells(ACol, row, mark);
    // For the title the handler gets a null object and row 0, and it runs once, not once per row.
    if (OnZXCellCheckAfter)
        OnZXCellCheckAfter(AButton, ACol, ARow, ARow == 0 ? nullptr : GetRowObject(ARow), checked);
    if (!ZXNotSelfChange)
        MarkChangedByClick();
}

void TZXMultiGrid::MarkChangedByClick()
{
    if (OwnerForm() != nullptr && ZXFormLinks().testFlag(flChange))
        RefreshFromData();
}

// ---------------------------------------------------------------- selection

int TZXMultiGrid::FirstSelMarkCol() const
{
    for (int col = 0; col < int(FColSets.size()); ++col)
        if (FColSets[size_t(col)]->ColKind == ckSelMark)
            return col;
    return -1;
}

TObject *TZXMultiGrid::GetZXSelClass(int AMode) const
{
    TObject *selected = nullptr;
    if (RowObjectCount() == 0)
        return nullptr;
    // In normal mode the current row is the selected one. In the other modes the row with a
    // selection mark is, so moving the cursor there changes nothing until a double click selects.
    if (ZXSelectRowMode == srmNormal) {
        selected = GetRowObject(FGrid->Row());
    } else if (const int col = FirstSelMarkCol(); col >= 0) {
        for (int row = 1; row <= RowObjectCount() && selected == nullptr; ++row)
            if (!FGrid->Cells(col, row).isEmpty())
                selected = GetRowObject(row);
    }
    if (selected == nullptr)
        return nullptr;
    // Mode 1 lets the screen put another object in the row's place. The calls within this class
    // use mode 0 and so work with the row's own object.
    if (AMode == 1 && OnZXCustomSelClass) {
        TObject *custom = selected;
        OnZXCustomSelClass(const_cast<TZXMultiGrid &>(*this), selected, custom);
        return custom;
    }
    return selected;
}

void TZXMultiGrid::SelectCurrentRow()
{
    SelectRow(FGrid->Row(), true);
}

void TZXMultiGrid::SetZXSelClass(int, TObject *AObject)
{
    if (AObject == nullptr)
        return;
    // An object that has no row gives 0, which no mark matches: in the modes with selection marks
    // this clears the selection and disables the child controls.
    const int row = RowOf(AObject);
    if (row > 0)
        FGrid->SetRow(row);
    SelectRow(row, true);
}

void TZXMultiGrid::SelectRow(int ARow, bool ALoad)
{
    // Points the child controls at the row's object. The order matters: links off, mark set, links
    // assigned by the handler, object loaded from the database, children filled, changed state
    // reset.
    if (RowObjectCount() == 0) {
        ChildLinkClear();
        ChildEnabledSet(false);
        UpdateChangeStatus();
        return;
    }
    // Without this handler there is nothing to link, so no mark is set, no data is loaded and the
    // children stay as they are.
    if (!OnZXSelectAssign)
        return;
    ChildLinkClear();
    TfrmZXBase *form = OwnerForm();
    if (form != nullptr)
        form->SetZXChanged(false);
    // The marks must be moved before GetZXSelClass is asked, because outside normal mode it finds
    // the selected row by them.
    const int markCol = FirstSelMarkCol();
    if (markCol >= 0)
        for (int row = 1; row <= RowObjectCount(); ++row)
            FGrid->SetCells(markCol, row, row == ARow ? kSelectedMark : QString());
    if (TObject *selected = GetZXSelClass(0)) {
        OnZXSelectAssign(*this, ARow, selected);
        // The object has to be read before ChildLoadFromClass, or the children would show its
        // values from before the load.
        if (ALoad && ZXGridTypes.testFlag(gtDBLoad))
            if (auto *basic = zx::zx_cast<TZXBasic>(selected))
                basic->LoadFromDB();
        ChildEnabledSet(true);
        if (OnZXSelectAssignLoadClassBefore)
            OnZXSelectAssignLoadClassBefore(*this, ARow, selected);
        ChildLoadFromClass();
        if (OnZXSelectAssignLoadClassAfter)
            OnZXSelectAssignLoadClassAfter(*this, ARow, selected);
        // Filling the children can count as a change; this turns an editing mark back into the
        // selected mark. The form's flag is cleared again below for the same reason.
        ZXChangeReset();
    } else {
        ChildLinkClear();
        ChildEnabledSet(false);
    }
    if (form != nullptr)
        form->SetZXChanged(false);
    UpdateChangeStatus();
}

int TZXMultiGrid::GetEditState() const
{
    // 0 means no mark, 1 a selected row and 2 a row being edited. A grid without a mark column
    // therefore stays at 0, and EditingGuard lets every operation through.
    int state = 0;
    for (int col = 0; col < int(FColSets.size()); ++col) {
        if (FColSets[size_t(col)]->ColKind != ckSelMark)
            continue;
        for (int row = 1; row <= RowObjectCount(); ++row) {
            const QString mark = FGrid->Cells(col, row);
            if (mark == kEditingMark)
                state = 2;
            else if (mark == kSelectedMark)
                state = 1;
        }
    }
    return state;
}

void TZXMultiGrid::SetSelMark(const QString &AMark)
{
    const int col = FirstSelMarkCol();
    if (col < 0)
        return;
    for (int row = 1; row <= RowObjectCount(); ++row) {
        // Changes the kind of mark on the row that already has one; without a marked row nothing
        // happens. The row is refreshed too, so its cells show the object's present values, and
        // RefreshCell keeps the mark.
        if (!FGrid->Cells(col, row).isEmpty()) {
            FGrid->SetCells(col, row, AMark);
            RefreshRow(GetRowObject(row));
            return;
        }
    }
}

void TZXMultiGrid::RefreshFromData()
{
    TZXCustomEdit::RefreshFromData();
    // The mark has to be set before the status is updated, since ChangeStatus reads it through
    // GetEditState. ZXChangeReset keeps the same order.
    SetSelMark(kEditingMark);
    UpdateChangeStatus();
}

void TZXMultiGrid::ZXChangeReset()
{
    TZXCustomEdit::ZXChangeReset();
    SetSelMark(kSelectedMark);
    UpdateChangeStatus();
}

void TZXMultiGrid::SetZXChangeStatusCtrl(TZXChangeStatusCtrl *AControl)
{
    FChangeStatusCtrl = AControl;
    UpdateChangeStatus();
}

quint8 TZXMultiGrid::ChangeStatus() const
{
    // 0 means nothing selected, 1 selected and unchanged, 2 a new record being edited and 3 an
    // existing one. An object that isn't TZXData counts as existing.
    TObject *selected = GetZXSelClass(0);
    if (selected == nullptr)
        return 0;
    if (GetEditState() != 2)
        return 1;
    const auto *data = zx::zx_cast<TZXData>(selected);
    return data != nullptr && data->DataStatus() == dsNewData ? 2 : 3;
}

void TZXMultiGrid::UpdateChangeStatus()
{
    if (FChangeStatusCtrl)
        FChangeStatusCtrl->SetZXChangeStatus(ChangeStatus());
}

bool TZXMultiGrid::EditingGuard()
{
    TfrmZXBase *form = OwnerForm();
    // True means the caller may go on. While a row is being edited the answer is false in both
    // cases: on "no" everything stays, on "yes" the form is opened afresh and the user has to
    // repeat the double click.
    if (GetEditState() != 2 || form == nullptr)
        return true;
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("編集中のため、この操作を行うことができません。\r\n"
                                                    "編集中の状態を取り消してよろしいですか？")))
        return false;
    // The recipient's business stays locked for this session while the form edits it.
    const auto *target = zx::zx_cast<TZXBasic>(form->ZXTarget);
    if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr && gFuncParam->clMenu->SystemCtrl() != nullptr &&
        target != nullptr && target->ZXOpenKey()->ZXSubjectID()->Number() == skRecipient) {
        // The key is read from the target before ZXOpen runs, while the form still has the target
        // it was editing.
        const TZXOpenKey &key = *target->ZXOpenKey();
        gFuncParam->clMenu->SystemCtrl()->UnlockRiyosyaGyomu(
            key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), key.ZXUnyoGyomuID()->Number(),
            key.ZXUserID()->UserID(), key.ZXRiyosyaID()->Text());
    }
    form->ZXOpen();
    return false;
}

bool TZXMultiGrid::SelectsRowAfresh(int AKey)
{
    switch (AKey) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool TZXMultiGrid::CheckOwnerSave()
{
    TfrmZXBase *form = OwnerForm();
    if (!ZXBtnSaveCheck || form == nullptr)
        return true;
    // On false the caller must leave the selection where it is. After a passed check the changed
    // state is cleared, so the selection that follows starts from an unchanged form.
    if (!form->ZXSaveCheck())
        return false;
    form->ZXChangedClear();
    return true;
}

// ---------------------------------------------------------------- editing

bool TZXMultiGrid::AcceptsEditChar(int ACol, QChar AChar) const
{
    const TZXColSet *set = ColSet(ACol);
    // Columns without a set or not editable put no limit on characters here.
    return set == nullptr || !set->Editable || set->AcceptsChar(AChar);
}

QString TZXMultiGrid::GetEditText(int ACol, int ARow)
{
    QString value = FGrid->Cells(ACol, ARow);
    // The handler may give the editor another text than the cell shows, such as an unformatted
    // value; the cell itself isn't changed.
    if (OnZXCellEditBefore)
        OnZXCellEditBefore(*this, ACol, ARow, GetRowObject(ARow), value);
    return value;
}

QString TZXMultiGrid::SetEditText(int ACol, int ARow, const QString &AText)
{
    const TZXColSet *set = ColSet(ACol);
    if (set == nullptr || !set->Editable) {
        FGrid->SetCells(ACol, ARow, AText);
        return AText;
    }
    // The text is cut to the column's limit before it is stored, so the handler and the cell see
    // the same value.
    const QString limited = set->LimitText(AText);
    FGrid->SetCells(ACol, ARow, limited);
    TObject *object = GetRowObject(ARow);
    if (OnZXCellEditAfter && set->EditStyle == esSimple) {
        QString text = limited;
        bool changed = true;
        OnZXCellEditAfter(*this, ACol, ARow, object, text, changed);
        // With changed set to false the handler's text goes into the cell, which lets it put the
        // old value back. The other cells aren't refreshed then and the form isn't marked as
        // changed.
        if (!changed) {
            FGrid->SetCells(ACol, ARow, text);
            return limited;
        }
        // The other cells may depend on the value just entered, so they are asked for again. The
        // edited cell keeps its text, and check, calendar and total columns are left out because a
        // plain refresh would overwrite what they hold.
        for (int col = 0; col < FGrid->ColCount(); ++col)
            if (col != ACol && !FColSets[size_t(col)]->IsCheck() && !FCalenderSet->IsCalendarCol(col) &&
                !FCalenderSet->IsTotalCol(col))
                RefreshCell(col, ARow, object);
    }
    if (OwnerForm() != nullptr && ZXFormLinks().testFlag(flChange))
        RefreshFromData();
    return limited;
}

void TZXMultiGrid::EditBtnClick(int ACol, int ARow)
{
    if (ZXModuleLoader == nullptr)
        return;
    TObject *object = GetRowObject(ARow);
    TZXLongTextCommand command;
    // Both callbacks capture locals by reference, which holds because the command is a local too
    // and is run before this method returns.
    if (OnZXEditBtnClickBefore)
        command.OnBefore = [&](bool &ACancel, TZXMemoDlgInf &AMemoDlgInf, const QString &ACellText) {
            OnZXEditBtnClickBefore(*this, ACol, ARow, object, ACellText, AMemoDlgInf, ACancel);
        };
    if (OnZXEditBtnClickAfter)
        command.OnAfter = [&](TZXMemoDlgInf &AMemoDlgInf, QString &ACellText) {
            OnZXEditBtnClickAfter(*this, ACol, ARow, object, ACellText, AMemoDlgInf);
        };
    QString text = FGrid->Cells(ACol, ARow);
    if (command.Execute(*ZXModuleLoader, text)) {
        // The dialog's text obeys the column's limit as typed text does.
        const TZXColSet *set = ColSet(ACol);
        if (set != nullptr && set->Editable)
            text = set->LimitText(text);
        // The cell is set before the object is told, and RefreshFromData comes last, because it
        // refreshes the marked row from the objects and would otherwise bring back the old text.
        FGrid->SetCells(ACol, ARow, text);
        if (object != nullptr && OnZXSaveToClass)
            OnZXSaveToClass(object, ACol, text);
        if (OwnerForm() != nullptr && ZXFormLinks().testFlag(flChange))
            RefreshFromData();
    }
    FGrid->setFocus();
}

void TZXMultiGrid::EditNextCell(int ACol, int ARow)
{
    if (ZXNextEdit == neNone)
        return;
    const int cols = FGrid->ColCount();
    const int rows = RowObjectCount();
    int col = ACol;
    int row = ARow;
    // Step by step in the direction until an editable cell; past the last cell nothing.
    for (;;) {
        // Down first, then to the top of the next column: with 3 rows, the step from column 2, row
        // 3 leads to column 3, row 1. The other direction goes right and wraps to the first column
        // after the fixed ones. Each step moves forward, so the loop ends at the last cell.
        if (ZXNextEdit == neDownRight) {
            if (++row > rows) {
                row = 1;
                ++col;
            }
        } else if (++col >= cols) {
            col = ZXFixedCols;
            ++row;
        }
        if (col >= cols || row > rows)
            return;
        const TZXColSet *set = ColSet(col);
        if (set != nullptr && set->Editable && !FGrid->isColumnHidden(col) && !RowHidden(row) &&
            FGrid->Grid().GetEditCell(col, row))
            break;
    }
    const QModelIndex next = FGrid->model()->index(row - 1, col);
    FGrid->setCurrentIndex(next);
    FGrid->edit(next);
}

// ---------------------------------------------------------------- mouse and keys

void TZXMultiGrid::CellMouseDown(int ACol, int ARow, Qt::MouseButton AButton)
{
    if (!ZXEnabled() || ZXLock())
        return;
    if (ZXSelectRowMode == srmNormal && ARow >= 1) {
        if (!CheckOwnerSave())
            return;
        // The view has moved its current cell before it reports the press, so the current row is
        // the clicked one. A refused save check ends the whole click, and the cell's own reaction
        // is left out.
        SelectRow(FGrid->Row(), true);
    }
    const TZXColSet *set = ColSet(ACol);
    if (set == nullptr)
        return;
    // A press in the nesting column opens or closes the row and does nothing more; on a row
    // without children it has no effect beyond the selection above.
    if (OnNestSet && ACol == ZXNestCol && ARow >= 1) {
        if (const TZXRowSet *rowSet = GetRowSet(ARow); rowSet != nullptr && rowSet->NestState != 0) {
            FGrid->SetPaintLocked(true);
            if (rowSet->NestState == 1)
                ExpandRow(ARow);
            else
                CollapseRow(ARow);
            FGrid->SetPaintLocked(false);
        }
        return;
    }
    // Row 0 toggles all rows. The upper bound keeps the blank row of an empty grid from being
    // checked.
    if (set->IsCheck() && (ARow == 0 || ARow <= RowObjectCount())) {
        ToggleCheck(ACol, ARow, AButton);
    } else if (ARow == 0 || ACol < ZXFixedCols) {
        // A title cell makes its column current, a data cell of a fixed column its row.
        const QModelIndex current = FGrid->currentIndex();
        if (ARow == 0 && ACol >= ZXFixedCols && RowObjectCount() > 0)
            FGrid->setCurrentIndex(FGrid->model()->index(std::max(current.row(), 0), ACol));
        else if (ARow >= 1 && ARow <= RowObjectCount())
            FGrid->SetRow(ARow);
        if (OnZXFixedCellMouseDown)
            OnZXFixedCellMouseDown(AButton, ACol, ARow);
    } else if (TObject *object = GetRowObject(ARow); object != nullptr && OnZXCellMouseDown) {
        bool changed = false;
        OnZXCellMouseDown(AButton, ACol, ARow, object, changed);
        if (changed) {
            // The handler changed the cell, so its text goes to the object first and the cell is
            // then read back from it. The other way round the refresh would overwrite the new text
            // with the object's old value.
            FireSaveToClass(ARow, ACol, FGrid->Cells(ACol, ARow));
            RefreshCell(ACol, ARow, object);
            if (!ZXNotSelfChange)
                MarkChangedByClick();
        }
    }
    // Reached from title cells as well; they have no row object, so an open pop-up form is closed
    // by such a click.
    ShowPopupEditForm(ACol, ARow);
}

void TZXMultiGrid::CellMouseUp(int ACol, int ARow, Qt::MouseButton AButton)
{
    if (!ZXEnabled() || ZXLock() || ColSet(ACol) == nullptr)
        return;
    TObject *object = GetRowObject(ARow);
    if (object == nullptr || !OnZXCellMouseUp)
        return;
    bool changed = false;
    OnZXCellMouseUp(AButton, ACol, ARow, object, changed);
}

void TZXMultiGrid::ClosePopupEditForm()
{
    if (FPopupForm) {
        // The filter comes off before hiding, since hiding deactivates the window and would queue
        // another close. The form is freed before its parameter, to which it holds a bare pointer.
        FPopupForm->removeEventFilter(this);
        FPopupForm->hide();
    }
    FPopupForm.reset();
    FPopupParam.reset();
}

void TZXMultiGrid::ShowPopupEditForm(int ACol, int ARow)
{
    TZXColSet *set = ColSet(ACol);
    TObject *object = GetRowObject(ARow);
    if (set == nullptr || object == nullptr) {
        ClosePopupEditForm();
        return;
    }
    // A copy, so the handler can choose another form for this one cell without changing the
    // column.
    TZXEditFormClass formClass = set->EditFormClass;
    // The form shows the selected object as it is, and neither saves nor asks when it closes.
    auto param = std::make_unique<TZXShowParam>();
    param->ShowMode = smExisting;
    bool cancel = false;
    if (OnZXEditFormShowBefore)
        OnZXEditFormShowBefore(*this, ACol, ARow, *set, GetZXSelClass(0), formClass, *param, cancel);
    if (cancel)
        return;
    if (!formClass) {
        ClosePopupEditForm();
        return;
    }
    if (!ZXNotEditFormClickHide) {
        // The first click on a cell only remembers it, the second opens the form and the third
        // closes it. While the toggle is on, a click on another cell passes both tests and opens
        // the form there at once.
        const bool same = ACol == FPopupCol && ARow == FPopupRow;
        FPopupCol = ACol;
        FPopupRow = ARow;
        if (FPopupToggle && same) {
            FPopupToggle = false;
            ClosePopupEditForm();
            return;
        }
        if (!FPopupToggle) {
            if (!same)
                return;
            FPopupToggle = true;
        }
    }
    // The old form must go before FPopupParam is replaced, as it still points to the old
    // parameter.
    ClosePopupEditForm();
    FPopupParam = std::move(param);
    FPopupForm = formClass();
    FPopupForm->ZXFormSet->SetZXFormTypes({});
    // The form edits the selected object, which outside normal mode can belong to another row than
    // the one clicked.
    FPopupForm->ZXTarget = zx::zx_cast<TZXObject>(GetZXSelClass(0));
    FPopupForm->ZXShowParam = FPopupParam.get();
    FPopupForm->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // A change in the form shows in every row and marks the selected row as being edited;
    // the form's reset of its changed state as it shows is no change.
    FPopupForm->OnOnZXChanged = [this](QObject *, bool &AChanged) {
        if (!AChanged)
            return;
        for (int row = 1; row <= RowObjectCount(); ++row)
            RefreshRow(GetRowObject(row));
        RefreshFromData();
    };
    // Next to the cell: left at its right edge, top at its bottom; kept on the screen.
    const QRect cell = FGrid->visualRect(FGrid->model()->index(ARow - 1, ACol));
    QPoint at = FGrid->viewport()->mapToGlobal(QPoint(cell.right(), cell.bottom()));
    FPopupForm->adjustSize();
    if (const QScreen *screen = FGrid->screen()) {
        const QRect work = screen->availableGeometry();
        // If the form would pass the edge it moves left by its own width: for a cell ending at
        // 1850, a form 200 wide and a work area ending at 1919, 2050 is too far and x becomes
        // 1650. Upward it works alike, but not above the work area's top.
        if (at.x() + FPopupForm->width() > work.right())
            at.rx() -= FPopupForm->width();
        if (at.y() + FPopupForm->height() > work.bottom())
            at.ry() -= FPopupForm->height();
        at.ry() = std::max(at.y(), work.top());
    }
    FPopupForm->move(at);
    FPopupForm->installEventFilter(this);
    FPopupForm->show();
}

void TZXMultiGrid::CellDblClick(int ACol, int ARow)
{
    if (!ZXEnabled() || ZXLock())
        return;
    if (ARow >= 1 && ZXSelectRowMode != srmNormal) {
        // The editing question comes before the save check, and both before the selection, since
        // SelectRow clears the links and resets the changed state.
        if (!EditingGuard())
            return;
        if (!CheckOwnerSave())
            return;
        SelectRow(ARow, true);
        if (ZXSelectRowMode == srmDblClick)
            return;
    }
    const TZXColSet *set = ColSet(ACol);
    if (set == nullptr)
        return;
    // The press that began the double click has already opened or closed the row.
    if (OnNestSet && ACol == ZXNestCol && ARow >= 1) {
        if (const TZXRowSet *rowSet = GetRowSet(ARow); rowSet != nullptr && rowSet->NestState != 0)
            return;
    }
    if (ARow == 0) {
        // The filter reloads the rows and selects one afresh: as any other selection of
        // a row it first asks a changed screen whether to save.
        if (!OnNestSet && ZXExtractCol && FList != nullptr && FList->Count() >= 2 && !set->IsCheck() &&
            CheckOwnerSave())
            ShowExtractDialog(ACol);
        return;
    }
    // In an editable column the double click belongs to the cell's editor, so it doesn't also
    // start the edit button's action.
    if (ACol < ZXFixedCols || ARow > RowObjectCount() || set->Editable)
        return;
    if (OnZXCellDblClick) {
        bool changed = false;
        // The handler must set changed to let the edit button's action follow; without a handler
        // the action follows directly.
        OnZXCellDblClick(ACol, ARow, GetZXSelClass(0), changed);
        if (!changed)
            return;
    }
    BtnClick(mbUpd);
}

bool TZXMultiGrid::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (FPopupForm && AWatched == FPopupForm.get() && AEvent->type() == QEvent::WindowDeactivate) {
        // The pop-up form closes itself when another window is activated.
        QMetaObject::invokeMethod(
            this, [this] { ClosePopupEditForm(); }, Qt::QueuedConnection);
        return false;
    }
    if (AWatched == FGrid->viewport() &&
        (AEvent->type() == QEvent::MouseButtonPress || AEvent->type() == QEvent::MouseButtonDblClick))
        FPressButton = static_cast<QMouseEvent *>(AEvent)->button();
    if (AWatched == FGrid->horizontalHeader()->viewport() && AEvent->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(AEvent)->button() != Qt::LeftButton) {
        const auto *mouse = static_cast<QMouseEvent *>(AEvent);
        const int col = FGrid->horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
        // A right-click on the elapsed-period total's title switches its base date, nothing else.
        if (mouse->button() == Qt::RightButton && FCalenderSet->IsTotalCol(col) &&
            FCalenderSet->TotalMethod == tmDateRange) {
            FCalenderSet->NextTotalBaseDateType();
            return true;
        }
        if (col >= 0)
            CellMouseDown(col, 0, mouse->button());
    }
    if (AWatched == FGrid->viewport() && AEvent->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(AEvent);
        // Releases below the last row or beyond the last column have no index and are dropped.
        if (const QModelIndex index = FGrid->indexAt(mouse->position().toPoint()); index.isValid())
            CellMouseUp(index.column(), index.row() + 1, mouse->button());
    }
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        if (OnZXKeyDown) {
            // The handler can take the key by setting its code to 0. Any other change of the code
            // has no effect here, as the delete test below reads the event itself.
            int code = key->key();
            OnZXKeyDown(*this, code, key->modifiers());
            if (code == 0)
                return true; // the screen took the key
        }
        // The key works only where the delete button is placed, and takes the same path as a click
        // on it. The grid then gets the focus back for further keys.
        if (key->key() == Qt::Key_Delete && FZXMultiButtons.testFlag(mbDel) && ZXEnabled() &&
            GetRowObject(FGrid->Row()) != nullptr) {
            BtnClick(mbDel);
            FGrid->setFocus();
            return true;
        }
    } else if (AWatched == FGrid && AEvent->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        int code = key->key();
        if (OnZXKeyUp)
            OnZXKeyUp(*this, code, key->modifiers());
        // Done on release, when the grid has already moved to the new row, so a key held down
        // selects and loads once at its end rather than for each row passed. Here the code
        // returned by OnZXKeyUp counts: setting it to 0 suppresses the selection.
        if (ZXSelectRowMode == srmNormal && SelectsRowAfresh(code) && CheckOwnerSave())
            SelectRow(FGrid->Row(), true);
    }
    return TZXCustomEdit::eventFilter(AWatched, AEvent);
}
