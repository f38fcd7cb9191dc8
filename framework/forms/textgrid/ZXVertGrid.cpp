#include "framework/forms/textgrid/ZXVertGrid.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/textgrid/StringDataGrid.h"
#include "framework/forms/addin/ControlColors.h"

#include "platform/ui/Form.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size a cell panel asks for: its own when it was sized, else its hint.
QSize panelSize(const QWidget* APanel)
{
    return APanel->testAttribute(Qt::WA_Resized) ? APanel->size() : APanel->sizeHint();
}

// Every list edit of the application saves (or reloads) its value: moving a grid to
// another window must not lose or change a chosen entry.
void forEachListEdit(const std::function<void(TZXListEdit*)>& AAction)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<ui::Form*>(top) != nullptr)
            for (TZXListEdit* edit : top->findChildren<TZXListEdit*>())
                AAction(edit);
}

} // namespace

// ---- parts -----------------------------------------------------------------------------------

TContenaPanel::TContenaPanel(TZXVertGrid* AGrid, int ALine, int ACell, QWidget* AParent)
    : QFrame(AParent), Line(ALine), Cell(ACell), FGrid(AGrid)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorOf(16777215));
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

TZXVertCellPanel::TZXVertCellPanel(QWidget* AParent) : TZXPanel(AParent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

TZXVertPageLabel::TZXVertPageLabel(QWidget* AParent) : TZXLabel(AParent)
{
    setFont(QFont(QStringLiteral("HG創英角ﾎﾟｯﾌﾟ体")));
    setAttribute(Qt::WA_TranslucentBackground);
    setText(QStringLiteral("##／##"));
}

// ---- the grid ----------------------------------------------------------------------------------

TZXVertGrid::TZXVertGrid(QWidget* AParent) : TZXCustomEdit(AParent), FGrid(new TStringDataGrid(this))
{
    SetZXCaption(QString());
    resize(500, 250);
    setFrameShape(QFrame::NoFrame);
    FGrid->setFocusPolicy(Qt::ClickFocus);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->SetEditable(false);
    FGrid->SetDrawSelection(false);
    FGrid->setContextMenuPolicy(Qt::NoContextMenu);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    AddInner(FGrid);
    FGridLineWidth = FGrid->showGrid() ? 1 : 0;
    const auto replace = [this] { PlaceContainers(); };
    connect(FGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, replace);
    connect(FGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, replace);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, replace);
    connect(FGrid->verticalHeader(), &QHeaderView::sectionResized, this, replace);
    ClearLines();
}

TZXVertGrid::~TZXVertGrid()
{
    FForms.clear();
}

void TZXVertGrid::SetTitleForm(TFormFactory AFormClass, TZXObject* ATarget)
{
    FTitleFactory = std::move(AFormClass);
    FTitleTarget = ATarget;
}

void TZXVertGrid::SetRecordForm(TFormFactory AFormClass, TZXList* ARecordList)
{
    FRecordFactory = std::move(AFormClass);
    FRecordList = ARecordList;
}

int TZXVertGrid::LineCount() const
{
    return FDirection == vdCol ? FGrid->ColCount() : FGrid->RowCount();
}

int TZXVertGrid::CellsPerLine() const
{
    return FDirection == vdCol ? FGrid->RowCount() : FGrid->ColCount();
}

TfrmZXBase* TZXVertGrid::LineForm(int AIndex) const
{
    return AIndex >= 0 && AIndex < LineFormCount() ? FForms[static_cast<std::size_t>(AIndex)].Form.get() : nullptr;
}

TContenaPanel* TZXVertGrid::Container(int ALine, int ACell) const
{
    if (ALine < 0 || ALine >= LineFormCount())
        return nullptr;
    const std::vector<TContenaPanel*>& cells = FForms[static_cast<std::size_t>(ALine)].Containers;
    return ACell >= 0 && ACell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(ACell)] : nullptr;
}

int TZXVertGrid::RecordIndex(int ALine) const
{
    const TfrmZXBase* form = LineForm(ALine);
    if (FRecordList == nullptr || form == nullptr || (FTitleFactory && ALine == 0))
        return -1;
    return FRecordList->IndexOf(form->ZXTarget);
}

TObject* TZXVertGrid::RecordOfLine(int ALine) const
{
    const int index = RecordIndex(ALine);
    return FRecordList != nullptr && index >= 0 && index < FRecordList->Count() ? FRecordList->Items(index) : nullptr;
}

void TZXVertGrid::SetZXFixedCols(int AValue)
{
    if (AValue >= 0)
        FFixedCols = AValue;
}

void TZXVertGrid::SetZXFixedRows(int AValue)
{
    if (AValue >= 0)
        FFixedRows = AValue;
}

void TZXVertGrid::SetZXFixedLines(int AValue)
{
    if (FDirection == vdRow)
        SetZXFixedRows(AValue);
    else
        SetZXFixedCols(AValue);
}

void TZXVertGrid::SetZXGridLineWidth(int AValue)
{
    if (AValue < 0)
        return;
    FGridLineWidth = AValue;
    FGrid->setShowGrid(AValue > 0);
}

void TZXVertGrid::SetLineCount(int ACount)
{
    if (FDirection == vdCol)
        FGrid->SetColCount(ACount);
    else
        FGrid->SetRowCount(ACount);
}

void TZXVertGrid::SetCellCount(int ACount)
{
    if (FDirection == vdCol)
        FGrid->SetRowCount(ACount);
    else
        FGrid->SetColCount(ACount);
}

int TZXVertGrid::LineSize(int ALine) const
{
    return FDirection == vdCol ? FGrid->columnWidth(ALine) : FGrid->rowHeight(ALine);
}

void TZXVertGrid::SetLineSize(int ALine, int ASize)
{
    if (FDirection == vdCol)
        FGrid->setColumnWidth(ALine, ASize);
    else
        FGrid->setRowHeight(ALine, ASize);
}

bool TZXVertGrid::LineHidden(int ALine) const
{
    return FDirection == vdCol ? FGrid->isColumnHidden(ALine) : FGrid->isRowHidden(ALine);
}

void TZXVertGrid::SetLineHidden(int ALine, bool AHidden)
{
    if (FDirection == vdCol)
        FGrid->setColumnHidden(ALine, AHidden);
    else
        FGrid->setRowHidden(ALine, AHidden);
}

void TZXVertGrid::SetLayout(bool AOn)
{
    FLayout = AOn;
    if (AOn)
        PlaceContainers();
}

void TZXVertGrid::MakeCurrent(int ALine)
{
    if (ALine < 0)
        return;
    if (FDirection == vdCol)
        FGrid->SetCurrentCell(ALine, std::max(FGrid->Row(), 0));
    else
        FGrid->SetCurrentCell(std::max(FGrid->Col(), 0), ALine);
}

// ---- lines -----------------------------------------------------------------------------------

void TZXVertGrid::ClearLines()
{
    for (Line& line : FForms) {
        line.Form.reset();
        line.ShowParam.reset();
        qDeleteAll(line.Containers);
    }
    FForms.clear();
    FDetached.clear();
    FGrid->SetColCount(FFixedCols + 1);
    FGrid->SetRowCount(FFixedRows + 1);
    FGrid->SetFixedCols(FFixedCols);
    FGrid->SetFixedRows(FFixedRows);
    for (int col = 0; col < FGrid->ColCount(); ++col)
        FGrid->setColumnHidden(col, false);
    for (int row = 0; row < FGrid->RowCount(); ++row)
        FGrid->setRowHidden(row, false);
}

void TZXVertGrid::AddLine(TObject* ARecord, int AMode)
{
    if (ARecord != nullptr && FRecordList == nullptr)
        return;
    const TFormFactory& factory = ARecord != nullptr ? FRecordFactory : FTitleFactory;
    if (!factory)
        return;
    Line line;
    line.Form = factory();
    line.ShowParam = std::make_unique<TZXShowParam>();
    line.ShowParam->ShowMode = static_cast<quint8>(AMode);
    TfrmZXBase* form = line.Form.get();
    form->ZXShowParam = line.ShowParam.get();
    TZXObject* target = ARecord != nullptr ? dynamic_cast<TZXObject*>(ARecord) : FTitleTarget;
    form->ZXTarget = target;
    if (OnZXVertAddLineBeforeEvent) {
        bool cancel = false;
        OnZXVertAddLineBeforeEvent(this, form, target, line.ShowParam.get(), cancel);
        if (cancel)
            return;
    }

    FForms.push_back(std::move(line));
    const int lineIndex = LineFormCount() - 1;
    if (LineCount() < LineFormCount()) {
        const int lastSize = LineSize(LineCount() - 1);
        SetLineCount(LineFormCount());
        SetLineSize(LineCount() - 2, lastSize);
    }
    SetLineHidden(lineIndex, false);

    const QList<TZXVertCellPanel*> panels = form->findChildren<TZXVertCellPanel*>();
    int cells = CellsPerLine();
    for (const TZXVertCellPanel* panel : panels)
        cells = std::max(cells, panel->ZXRow + 1);
    SetCellCount(cells);

    Line& added = FForms.back();
    for (int cell = 0; cell < cells; ++cell)
        added.Containers.push_back(new TContenaPanel(this, lineIndex, cell, FGrid->viewport()));

    for (int cell = 0; cell < cells; ++cell) {
        const auto found = std::find_if(panels.begin(), panels.end(),
                                        [cell](const TZXVertCellPanel* p) { return p->ZXRow == cell; });
        if (found == panels.end())
            continue;
        TZXVertCellPanel* panel = *found;
        const QSize size = panelSize(panel);
        panel->Grid = this;
        TContenaPanel* container = added.Containers[static_cast<std::size_t>(cell)];
        panel->setParent(container);
        container->layout()->addWidget(panel);
        panel->show();
        form->AddPlacedPart(panel);
        // Cells grow to fit their panels and never shrink for a smaller one.
        if (FDirection == vdCol) {
            FGrid->setRowHeight(cell, std::max(FGrid->rowHeight(cell), size.height()));
            FGrid->setColumnWidth(lineIndex, std::max(lineIndex < FGrid->ColCount() ? FGrid->columnWidth(lineIndex) : 0,
                                                      size.width()));
        } else {
            FGrid->setRowHeight(lineIndex, std::max(FGrid->rowHeight(lineIndex), size.height()));
            FGrid->setColumnWidth(cell, std::max(FGrid->columnWidth(cell), size.width()));
        }
    }
    UpdatePageLabels();
    ZXR().WSetTabOrder(form);
    ZXR().WSetPageControlFirst(form);
    if (form->ZXFormSet != nullptr && form->ZXFormSet->OnInitialize) {
        auto* basic = dynamic_cast<TZXBasic*>(target);
        form->ZXFormSet->OnInitialize(form, basic != nullptr ? basic->ZXOpenKey() : nullptr);
    }
    form->ZXOpen();
    if (FLayout)
        PlaceContainers();
}

void TZXVertGrid::ZXLoadFromClass()
{
    SetLayout(false);
    ClearLines();
    if (FTitleFactory)
        AddLine(nullptr, 2);
    for (int i = 0; FRecordList != nullptr && i < FRecordList->Count(); ++i) {
        TObject* record = FRecordList->Items(i);
        bool visible = true;
        if (OnZXSetVisible)
            OnZXSetVisible(FGrid, record, visible);
        if (visible)
            AddLine(record, 2);
    }
    if (ZXLastColFocus)
        MakeCurrent(LineCount() - 1);
    SetLayout(true);
}

void TZXVertGrid::ZXSaveToClass()
{
    if (FRecordList == nullptr)
        return;
    for (Line& line : FForms)
        line.Form->SaveClass();
}

void TZXVertGrid::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    ClearLines();
}

bool TZXVertGrid::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    if (FRecordList != nullptr && FRecordList->Count() > 0)
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption());
        ZXSetFocus();
    }
    return false;
}

bool TZXVertGrid::ZXAutoCheck()
{
    if (!TZXCustomEdit::ZXAutoCheck())
        return false;
    for (Line& line : FForms)
        if (!line.Form->ZXCheck())
            return false;
    return true;
}

void TZXVertGrid::ZXSetFocus()
{
    if (FGrid->isVisible() && FGrid->isEnabled())
        FGrid->setFocus();
}

void TZXVertGrid::SetEditColor(TColor AColor)
{
    TZXCustomEdit::SetEditColor(AColor);
    QPalette palette = FGrid->palette();
    palette.setColor(QPalette::Base, QColorOf(AColor));
    FGrid->setPalette(palette);
}

void TZXVertGrid::resizeEvent(QResizeEvent* AEvent)
{
    TZXCustomEdit::resizeEvent(AEvent);
    if (FLayout)
        PlaceContainers();
}

void TZXVertGrid::AddRecord()
{
    if (FRecordList == nullptr)
        return;
    SetLayout(false);
    TZXData* record = FRecordList->ZXAdd();
    AddLine(record, 1);
    MakeCurrent(LineCount() - 1);
    SetLayout(true);
}

void TZXVertGrid::DeleteLine(int AIndex)
{
    if (FRecordList == nullptr || AIndex < 0 || AIndex >= LineCount() || AIndex >= LineFormCount())
        return;
    SetLayout(false);
    const int record = RecordIndex(AIndex);
    Line& line = FForms[static_cast<std::size_t>(AIndex)];
    qDeleteAll(line.Containers);
    line.Form.reset();
    line.ShowParam.reset();
    FForms.erase(FForms.begin() + AIndex);
    if (record >= 0 && record < FRecordList->Count())
        FRecordList->Delete(record);
    for (std::size_t later = static_cast<std::size_t>(AIndex); later < FForms.size(); ++later)
        for (TContenaPanel* container : FForms[later].Containers)
            container->Line = static_cast<int>(later);
    if (LineCount() == ZXFixedLines() + 1)
        SetLineHidden(LineCount() - 1, true);
    else
        SetLineCount(LineCount() - 1);
    UpdatePageLabels();
    FGrid->viewport()->update();
    SetLayout(true);
}

void TZXVertGrid::CopyLine(int AFrom, int ATo)
{
    if (FRecordList == nullptr || AFrom == ATo || AFrom < 0 || ATo < 0 || AFrom >= LineCount() ||
        ATo >= LineCount() || AFrom >= LineFormCount() || ATo >= LineFormCount())
        return;
    if (FTitleFactory && (AFrom == 0 || ATo == 0))
        return;
    TfrmZXBase* source = LineForm(AFrom);
    TfrmZXBase* target = LineForm(ATo);
    source->SaveClass();
    auto* to = dynamic_cast<TZXData*>(target->ZXTarget);
    auto* from = dynamic_cast<TZXData*>(source->ZXTarget);
    if (to != nullptr && from != nullptr)
        to->Assign(from);
    target->LoadClass();
}

void TZXVertGrid::ClearLine(int AIndex)
{
    if (FRecordList == nullptr || AIndex < 0 || AIndex >= LineCount() || AIndex >= LineFormCount())
        return;
    TfrmZXBase* form = LineForm(AIndex);
    if (form->ZXTarget != nullptr)
        form->ZXTarget->Clear();
    form->LoadClass();
}

void TZXVertGrid::ExchangeLines(int A, int B)
{
    if (FRecordList == nullptr || A == B || A < 0 || B < 0 || A >= LineCount() || B >= LineCount() ||
        A >= LineFormCount() || B >= LineFormCount())
        return;
    if (FTitleFactory && (A == 0 || B == 0))
        return;
    SetLayout(false);
    const int ra = RecordIndex(A);
    const int rb = RecordIndex(B);
    std::swap(FForms[static_cast<std::size_t>(A)], FForms[static_cast<std::size_t>(B)]);
    for (int index : {A, B})
        for (TContenaPanel* container : FForms[static_cast<std::size_t>(index)].Containers)
            container->Line = index;
    if (ra >= 0 && rb >= 0 && ra < FRecordList->Count() && rb < FRecordList->Count())
        FRecordList->Exchange(ra, rb);
    UpdatePageLabels();
    SetLayout(true);
}

void TZXVertGrid::DetachCommandBox(TZXVertCommandBox* ABox)
{
    ABox->hide();
    ABox->setParent(nullptr);
    FDetached.emplace_back(ABox);
}

void TZXVertGrid::ShowMaximized(QWidget* APressed)
{
    QWidget* oldParent = parentWidget();
    const QRect oldGeometry = geometry();
    ui::Form window;
    window.setWindowTitle(FTitle);
    window.setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(5, 5, 5, 5);
    // A placeholder keeps the grid's place in its own window.
    auto* placeholder = new QWidget(oldParent);
    placeholder->setGeometry(oldGeometry);
    forEachListEdit([](TZXListEdit* edit) { edit->ZXSaveToClass(); });
    setParent(&window);
    layout->addWidget(this);
    show();
    forEachListEdit([](TZXListEdit* edit) { edit->ZXLoadFromClass(); });
    if (QWidget* owner = oldParent != nullptr ? oldParent->window() : nullptr)
        window.resize(owner->size());
    if (APressed != nullptr)
        APressed->setEnabled(false);
    window.setWindowState(Qt::WindowMaximized);
    window.showModal();
    if (APressed != nullptr)
        APressed->setEnabled(true);
    forEachListEdit([](TZXListEdit* edit) { edit->ZXSaveToClass(); });
    layout->removeWidget(this);
    setParent(oldParent);
    setGeometry(placeholder->geometry());
    show();
    forEachListEdit([](TZXListEdit* edit) { edit->ZXLoadFromClass(); });
    delete placeholder;
}

// ---- drawing the lines -----------------------------------------------------------------------------

void TZXVertGrid::PlaceContainers()
{
    if (!FLayout)
        return;
    const QRect view = FGrid->viewport()->rect();
    for (const Line& line : FForms) {
        for (TContenaPanel* container : line.Containers) {
            const int col = FDirection == vdCol ? container->Line : container->Cell;
            const int row = FDirection == vdCol ? container->Cell : container->Line;
            const QRect cell = row < FGrid->RowCount() && col < FGrid->ColCount()
                                   ? FGrid->visualRect(FGrid->model()->index(row, col))
                                   : QRect();
            const bool shown = !cell.isEmpty() && cell.intersects(view) && !LineHidden(container->Line);
            if (shown)
                container->setGeometry(cell);
            container->setVisible(shown);
        }
    }
}

void TZXVertGrid::UpdatePageLabels()
{
    const int forms = LineFormCount();
    for (int n = 0; n < forms; ++n) {
        const Line& line = FForms[static_cast<std::size_t>(n)];
        QList<TZXVertPageLabel*> labels = line.Form->findChildren<TZXVertPageLabel*>();
        for (const TContenaPanel* container : line.Containers)
            labels += container->findChildren<TZXVertPageLabel*>();
        const QString text = FTitleFactory ? QStringLiteral("%1／%2").arg(n).arg(forms - 1)
                                           : QStringLiteral("%1／%2").arg(n + 1).arg(forms);
        for (TZXVertPageLabel* label : labels)
            label->setText(text);
    }
}

// ---- the command box -------------------------------------------------------------------------------

namespace {

struct CommandLook {
    TZXVertCommandType Command;
    const char* Caption[2];  // vdCol, vdRow
    const char* Hint[2];
};

const CommandLook kCommands[] = {
    {vcAdd, {"追加", "追加"}, {"新しい列を最後に追加します", "新しい列を最後に追加します"}},
    {vcCopyLeft, {"複写", "複写"}, {"この列に左の列の内容を複写します", "この列に上の列の内容を複写します"}},
    {vcClear, {"クリア", "クリア"}, {"この列の内容をクリアします", "この列の内容をクリアします"}},
    {vcExchangeLeft, {"左へ", "上へ"}, {"この列を左へ移動します", "この列を上へ移動します"}},
    {vcExchangeRight, {"右へ", "下へ"}, {"この列を右へ移動します", "この列を下へ移動します"}},
    {vcDel, {"削除", "削除"}, {"この列を削除します", "この列を削除します"}},
    {vcMaximize, {"拡大", "拡大"}, {"別の画面に拡大して表示します", "別の画面に拡大して表示します"}},
};

// The record the events of a line's box are given: the record the line shows.
TObject* recordAt(const TZXVertGrid* AGrid, int ALine)
{
    return AGrid != nullptr ? AGrid->RecordOfLine(ALine) : nullptr;
}

} // namespace

TZXVertCommandBox::TZXVertCommandBox(QWidget* AParent) : TZXCustomEdit(AParent), FToolBar(new QToolBar(this))
{
    FToolBar->setIconSize(QSize(25, 25));
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddInner(FToolBar);
    Rebuild();
}

bool TZXVertCommandBox::ZXShowCaptions() const
{
    return FToolBar->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

void TZXVertCommandBox::SetZXShowCaptions(bool AValue)
{
    FToolBar->setToolButtonStyle(AValue ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    adjustSize();
}

void TZXVertCommandBox::SetZXVertCommandTypes(TZXVertCommandTypes AValue)
{
    if ((AValue & vcAll) == 0) {
        ZXR().MWarning(QStringLiteral("最低１つ以上のコマンドを指定してください"));
        return;
    }
    FTypes = AValue & vcAll;
    Rebuild();
}

void TZXVertCommandBox::SetZXDirection(TZXVertDirection AValue)
{
    FDirection = AValue;
    FToolBar->setOrientation(AValue == vdCol ? Qt::Horizontal : Qt::Vertical);
    Rebuild();
}

void TZXVertCommandBox::Rebuild()
{
    FToolBar->clear();
    const int look = FDirection == vdCol ? 0 : 1;
    const auto has = [this](TZXVertCommandType ACommand) { return (FTypes & vcBit(ACommand)) != 0; };
    const auto separator = [this] {
        // A separator never starts the bar.
        if (!FToolBar->actions().isEmpty())
            FToolBar->addSeparator();
    };
    for (const CommandLook& command : kCommands) {
        if (command.Command == vcExchangeLeft && (has(vcExchangeLeft) || has(vcExchangeRight)))
            separator();
        if ((command.Command == vcDel || command.Command == vcMaximize) && has(command.Command))
            separator();
        if (!has(command.Command))
            continue;
        QAction* action = FToolBar->addAction(QString::fromUtf8(command.Caption[look]));
        action->setToolTip(QString::fromUtf8(command.Hint[look]));
        action->setData(static_cast<int>(command.Command));
        const TZXVertCommandType type = command.Command;
        connect(action, &QAction::triggered, this, [this, type] { ButtonClick(type); });
    }
    adjustSize();
}

QList<QAction*> TZXVertCommandBox::Buttons() const
{
    return FToolBar->actions();
}

QAction* TZXVertCommandBox::Button(TZXVertCommandType ACommand) const
{
    for (QAction* action : FToolBar->actions())
        if (!action->isSeparator() && action->data().toInt() == ACommand)
            return action;
    return nullptr;
}

void TZXVertCommandBox::FindLine(TZXVertGrid*& AGrid, int& ALine) const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* panel = qobject_cast<TZXVertCellPanel*>(w)) {
            auto* container = qobject_cast<TContenaPanel*>(panel->parentWidget());
            AGrid = container != nullptr ? container->Grid() : panel->Grid.data();
            ALine = container != nullptr ? container->Line : ZXCol;
            return;
        }
    }
    AGrid = GridRef.data();
    ALine = ZXCol;
}

bool TZXVertCommandBox::Confirm(TZXVertCommandType ACommand) const
{
    const bool col = FDirection == vdCol;
    switch (ACommand) {
    case vcDel:
        return ZXR().MWarningQuestion(QStringLiteral("この列を削除しますか？"));
    case vcClear:
        return ZXR().MWarningQuestion(QStringLiteral("この列の内容をクリアしますか？"));
    case vcCopyLeft:
        return ZXR().MQuestion(col ? QStringLiteral("この列に左の列の内容を複写しますか？")
                                   : QStringLiteral("この列に上の列の内容を複写しますか？"));
    case vcExchangeLeft:
        return ZXR().MQuestion(col ? QStringLiteral("この列を左へ移動しますか？") : QStringLiteral("この列を上へ移動しますか？"));
    case vcExchangeRight:
        return ZXR().MQuestion(col ? QStringLiteral("この列を右へ移動しますか？") : QStringLiteral("この列を下へ移動しますか？"));
    default:
        return true;
    }
}

void TZXVertCommandBox::ButtonClick(TZXVertCommandType ACommand)
{
    TZXVertGrid* grid = nullptr;
    int line = 0;
    FindLine(grid, line);
    bool dispMsg = true;
    if (OnZXToolBtnClickBefore) {
        bool cancel = false;
        TObject* record = recordAt(grid, line);
        OnZXToolBtnClickBefore(this, grid, ACommand, record, dispMsg, cancel);
        if (cancel)
            return;
    }
    if (grid == nullptr || grid->RecordList() == nullptr)
        return;
    // The box may be freed with its line: what follows the command uses copies.
    const QPointer<TZXVertCommandBox> self(this);
    const TZXToolBtnClickAfterEvent after = OnZXToolBtnClickAfter;
    if (ACommand == vcMaximize) {
        grid->ShowMaximized(this);
    } else {
        setEnabled(false);
        if (dispMsg && !Confirm(ACommand)) {
            setEnabled(true);
            return;
        }
        switch (ACommand) {
        case vcAdd:
            grid->AddRecord();
            break;
        case vcDel:
            grid->DetachCommandBox(this);
            grid->DeleteLine(line);
            break;
        case vcCopyLeft:
            grid->CopyLine(line - 1, line);
            break;
        case vcClear:
            grid->ClearLine(line);
            break;
        case vcExchangeLeft:
            grid->ExchangeLines(line, line - 1);
            break;
        case vcExchangeRight:
            grid->ExchangeLines(line, line + 1);
            break;
        default:
            break;
        }
        if (self != nullptr)
            self->setEnabled(true);
        grid->RefreshFromData();
    }
    if (after)
        after(self.data(), grid, ACommand, ACommand == vcDel ? nullptr : recordAt(grid, line));
}
