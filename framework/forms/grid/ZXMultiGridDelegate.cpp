#include "framework/forms/grid/ZXMultiGridDelegate.h"

#include "framework/core/GraphUtil.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "platform/rtl/ShiftJis.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <map>

namespace {

// Set on an editor once the user changed its text.
constexpr const char *kEditedProperty = "zxEdited";

} // namespace

QColor ZXQColor(int AColor)
{
    const quint32 rgb = static_cast<quint32>(GraphUtil::ColorToRGB(AColor));
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

QColor ZXColorOfText(const QString &AText)
{
    static const std::map<QString, int> names{
        {QStringLiteral("clblack"), 0x000000},  {QStringLiteral("clmaroon"), 0x000080},
        {QStringLiteral("clgreen"), 0x008000},  {QStringLiteral("clolive"), 0x008080},
        {QStringLiteral("clnavy"), 0x800000},   {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x808000},   {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0}, {QStringLiteral("clred"), 0x0000FF},
        {QStringLiteral("cllime"), 0x00FF00},   {QStringLiteral("clyellow"), 0x00FFFF},
        {QStringLiteral("clblue"), 0xFF0000},   {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0xFFFF00},   {QStringLiteral("clwhite"), 0xFFFFFF},
    };
    const QString text = AText.trimmed();
    if (const auto found = names.find(text.toLower()); found != names.end())
        return ZXQColor(found->second);
    bool ok = false;
    const qlonglong value = text.startsWith(u'$') ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok);
    return ok ? ZXQColor(int(value)) : ZXQColor(clGray);
}

TZXMultiGridDelegate::TZXMultiGridDelegate(TZXMultiGrid &AOwner, QAbstractItemDelegate *AEditing)
    : QStyledItemDelegate(&AOwner), FOwner(AOwner), FEditing(AEditing)
{
    // The editing delegate ends edits through its own signals; the view listens to this one.
    connect(AEditing, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
    connect(AEditing, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
}

bool TZXMultiGridDelegate::IsBlanked(int ACol, int ARow, int ATopRow) const
{
    if (ARow <= 1 || ARow == ATopRow || ACol >= FOwner.ZXBreakCols)
        return false;
    const TZXColSet *own = FOwner.ColSet(ACol);
    if (own == nullptr || own->ColKind == ckNo)
        return false;
    if (!own->ShowText)
        return true;
    const TZXStringDataGrid &grid = FOwner.Grid();
    for (int col = 0; col <= ACol; ++col) {
        const TZXColSet *set = FOwner.ColSet(col);
        if (set == nullptr)
            return false;
        const QString text = grid.Cells(col, ARow);
        if (set->ColKind != ckNo && !text.isEmpty() && text != grid.Cells(col, ARow - 1))
            return false;
    }
    return true;
}

void TZXMultiGridDelegate::paint(QPainter *APainter, const QStyleOptionViewItem &AOption,
                                 const QModelIndex &AIndex) const
{
    if (!FOwner.Loaded() || FOwner.ZXLock())
        return;
    const int col = AIndex.column();
    const int row = AIndex.row() + 1;
    const TZXColSet *set = FOwner.ColSet(col);
    if (set == nullptr) {
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
        return;
    }
    const QString text = FOwner.Grid().Cells(col, row);
    const QRect rect = AOption.rect;
    APainter->save();
    // With ZXUndrawSelect a selected cell keeps its row's colour and its plain text colour.
    const bool selected = AOption.state.testFlag(QStyle::State_Selected) && !FOwner.ZXUndrawSelect();
    QStyleOptionViewItem option = AOption;
    if (!selected)
        option.state &= ~QStyle::State_Selected;
    QColor background = AIndex.data(Qt::BackgroundRole).value<QColor>();
    if (!background.isValid())
        background = AOption.palette.color(QPalette::Base);
    if (selected)
        background = AOption.palette.color(QPalette::Highlight);
    else if (set->Editable && FOwner.ZXEditColor != 0x1FFFFFFF)
        background = ZXQColor(FOwner.ZXEditColor);
    else if (const TColor day = FOwner.ZXCalenderSet().DataColor(col); day != -1)
        background = ZXQColor(day);
    if (InCross(col, row, AOption.state.testFlag(QStyle::State_Selected)))
        background = ZXQColor(FOwner.ZXClossSelColor);
    APainter->fillRect(rect, background);
    if (const TZXDayCellSet *cell = FOwner.ZXCalenderSet().DayCell(col, row); cell && cell->BarMode == 1) {
        // The bar of a period, darker where it starts or ends.
        QColor bar = ZXQColor(cell->BarColor);
        if (FOwner.GetDisplayText(col, row) == QStringLiteral("■"))
            bar = bar.darker(130);
        const int height = FOwner.Grid().DefaultRowHeight() - 4;
        APainter->fillRect(
            QRect(rect.left() - 1, rect.top() + (rect.height() - height) / 2, rect.width() + 1, height), bar);
    }
    switch (set->ColKind) {
    case ckCheck: {
        const QRect box(rect.left() + (rect.width() - 10) / 2, rect.top() + (rect.height() - 10) / 2, 10, 10);
        APainter->setPen(Qt::black);
        APainter->setBrush(Qt::white);
        APainter->drawRect(box.adjusted(0, 0, -1, -1));
        if (!text.isEmpty()) {
            APainter->drawLine(box.left() + 2, box.top() + 5, box.left() + 4, box.bottom() - 2);
            APainter->drawLine(box.left() + 4, box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
        break;
    }
    case ckColor: {
        APainter->setPen(Qt::NoPen);
        APainter->setBrush(ZXColorOfText(text));
        APainter->drawRect(rect.adjusted(4, 4, -4, -4));
        break;
    }
    case ckPercent:
        paintPercent(*APainter, rect, text);
        break;
    case ckCustom:
        if (FOwner.OnZXCustomDraw)
            FOwner.OnZXCustomDraw(FOwner, FOwner.Grid(), *APainter, col, row, rect, FOwner.GetRowObject(row));
        break;
    case ckSelMark:
        if (!text.isEmpty()) {
            const QRect icon(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2, 16,
                             16);
            APainter->setPen(Qt::NoPen);
            APainter->setBrush(text == kEditingMark ? QColor(230, 120, 40) : QColor(60, 120, 220));
            APainter->drawEllipse(icon.adjusted(3, 3, -3, -3));
        }
        break;
    default:
        paintText(*APainter, option, col, row);
        break;
    }
    // Thin grid lines of the grid's own.
    APainter->setPen(QPen(QColor(0xFF, 0xCB, 0xB3), 1, FOwner.ZXGridPenStyle()));
    APainter->setBrush(Qt::NoBrush);
    APainter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    APainter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    APainter->restore();
    if (FOwner.OnZXAfterDraw || FOwner.OnZXAfterDrawEx) {
        TObject *object = FOwner.GetRowObject(row);
        APainter->save();
        if (FOwner.OnZXAfterDraw)
            FOwner.OnZXAfterDraw(FOwner, FOwner.Grid(), *APainter, col, row, rect, object);
        if (FOwner.OnZXAfterDrawEx)
            FOwner.OnZXAfterDrawEx(FOwner, FOwner.Grid(), *APainter, col, row, rect, object, AOption.state);
        APainter->restore();
    }
}

bool TZXMultiGridDelegate::InCross(int ACol, int ARow, bool ASelected) const
{
    if (!FOwner.ZXDispClossSel() || FOwner.RowObjectCount() < 2)
        return false;
    const QModelIndex current = FOwner.Grid().currentIndex();
    if (!current.isValid())
        return false;
    const TZXCalenderSet &calendar = FOwner.ZXCalenderSet();
    if (calendar.Visible && (!calendar.IsCalendarCol(current.column()) || ASelected))
        return false;
    return ARow == current.row() + 1 || ACol == current.column();
}

void TZXMultiGridDelegate::paintText(QPainter &APainter, const QStyleOptionViewItem &AOption, int ACol,
                                     int ARow) const
{
    const TZXColSet &set = *FOwner.ColSet(ACol);
    const TZXStringDataGrid &grid = FOwner.Grid();
    QRect rect = AOption.rect.adjusted(2, 1, 0, 0);
    const int topRow = grid.rowAt(0) + 1;
    const bool blanked = IsBlanked(ACol, ARow, topRow);
    if (FOwner.OnNestSet && ACol == FOwner.ZXNestCol) {
        if (const TZXRowSet *rowSet = FOwner.GetRowSet(ARow)) {
            rect.setLeft(rect.left() + (rowSet->Level - 1) * 11);
            if (rowSet->NestState != 0) {
                const int mid = rect.top() + rect.height() / 2;
                APainter.setPen(Qt::darkGray);
                APainter.drawRect(rect.left(), mid - 4, 8, 8);
                APainter.drawLine(rect.left() + 2, mid, rect.left() + 6, mid);
                if (rowSet->NestState == 1)
                    APainter.drawLine(rect.left() + 4, mid - 2, rect.left() + 4, mid + 2);
            }
            rect.setLeft(rect.left() + 11);
        }
    }
    if (set.ColKind == ckSex) {
        if (!blanked) {
            const QString cell = grid.Cells(ACol, ARow);
            APainter.setPen(cell == QStringLiteral("1") ? QColor(40, 90, 200) : QColor(210, 60, 110));
            APainter.drawText(AOption.rect, Qt::AlignCenter, FOwner.GetDisplayText(ACol, ARow));
        }
        return;
    }
    if (!set.ShowText)
        return;
    QString text = blanked ? QString() : grid.Cells(ACol, ARow);
    if (set.ColKind == ckNo)
        text = FOwner.GetDisplayText(ACol, ARow);
    QColor colour = AOption.state.testFlag(QStyle::State_Selected)
                        ? AOption.palette.color(QPalette::HighlightedText)
                        : AOption.palette.color(QPalette::Text);
    if (!set.ExtractList.isEmpty())
        colour = ZXQColor(0x00FF0000);
    else if (IsNegativeAmount(grid.Cells(ACol, ARow)))
        colour = ZXQColor(0x000000FF);
    if (set.DispLength >= 1 && rtl::byteLength(text) > set.DispLength) {
        text.remove(u'\r');
        text.remove(u'\n');
        text = rtl::leftBytes(text, set.DispLength) + QStringLiteral("...");
    }
    const Qt::Alignment horizontal = set.Align == alRight    ? Qt::AlignRight
                                     : set.Align == alCenter ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    APainter.setPen(colour);
    APainter.drawText(rect, int(horizontal | Qt::AlignTop | Qt::TextWordWrap), text);
}

void TZXMultiGridDelegate::paintPercent(QPainter &APainter, const QRect &ARect, const QString &AText) const
{
    const int rowHeight = FOwner.Grid().DefaultRowHeight();
    const QRect bar(ARect.left() + 2, ARect.top() + (ARect.height() - rowHeight) / 2 + 2, ARect.width() - 4,
                    rowHeight - 4);
    APainter.fillRect(bar, ZXQColor(FOwner.ZXPercentBGColor));
    const TZXPercentCell cell = TZXPercentCell::Parse(AText);
    TColor brush = FOwner.ZXPercentColor;
    int left = bar.left();
    for (double end : cell.SegmentEnds()) {
        brush = GraphUtil::GetHighLightColor(GraphUtil::GetHighLightColor(brush));
        const int right = bar.left() + int(end * bar.width());
        APainter.fillRect(QRect(QPoint(left, bar.top() + 2), QPoint(right - 1, bar.bottom() - 2)),
                          ZXQColor(brush));
        left = right;
    }
    APainter.setPen(ZXQColor(FOwner.ZXPercentFontColor));
    APainter.drawText(bar, Qt::AlignCenter, cell.Label());
}

QWidget *TZXMultiGridDelegate::createEditor(QWidget *AParent, const QStyleOptionViewItem &AOption,
                                            const QModelIndex &AIndex) const
{
    // A grid switched off or suspended edits nothing, as it takes no clicks.
    if (!FOwner.ZXEnabled() || FOwner.ZXLock())
        return nullptr;
    QWidget *editor = FEditing->createEditor(AParent, AOption, AIndex);
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        const int col = AIndex.column();
        const int row = AIndex.row() + 1;
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, edit, col, row](const QString &text) {
            edit->setProperty(kEditedProperty, true);
            const QString kept = FOwner.SetEditText(col, row, text);
            if (kept != edit->text())
                edit->setText(kept);
        });
        // A pick-list cell cannot be typed into: its text changes when an item is taken,
        // which is an edit of the cell as typing is.
        if (auto *list = qobject_cast<TInplaceEditList *>(edit))
            QObject::connect(list, &QLineEdit::textChanged, list, [this, list](const QString &text) {
                if (FLoadingEditor || list->EditStyle() != esPickList ||
                    text == FOwner.Grid().Cells(list->Col(), list->Row()))
                    return;
                list->setProperty(kEditedProperty, true);
                FOwner.SetEditText(list->Col(), list->Row(), text);
            });
    }
    return editor;
}

void TZXMultiGridDelegate::setEditorData(QWidget *AEditor, const QModelIndex &AIndex) const
{
    auto *edit = qobject_cast<TInplaceEditList *>(AEditor);
    // The editor also hears of every change of its own cell; only a new cell is a new edit.
    const bool newCell =
        edit != nullptr && (edit->Col() != AIndex.column() || edit->Row() != AIndex.row() + 1);
    // Filling the editor is no edit.
    const QScopedValueRollback loading(FLoadingEditor, true);
    FEditing->setEditorData(AEditor, AIndex);
    if (newCell) {
        edit->setProperty(kEditedProperty, false);
        const QString offered = FOwner.GetEditText(AIndex.column(), AIndex.row() + 1);
        if (offered != edit->text())
            edit->setText(offered);
    }
}

void TZXMultiGridDelegate::setModelData(QWidget *AEditor, QAbstractItemModel *AModel,
                                        const QModelIndex &AIndex) const
{
    // The end of an edit hands the editor's text to the grid once more, as every change
    // was handed: a text the screen put into the cell in place of what was typed stays.
    auto *edit = qobject_cast<QLineEdit *>(AEditor);
    if (!FOwnerGone && edit != nullptr && edit->property(kEditedProperty).toBool() &&
        edit->text() != FOwner.Grid().Cells(AIndex.column(), AIndex.row() + 1)) {
        FOwner.SetEditText(AIndex.column(), AIndex.row() + 1, edit->text());
        return;
    }
    FEditing->setModelData(AEditor, AModel, AIndex);
}

void TZXMultiGridDelegate::updateEditorGeometry(QWidget *AEditor, const QStyleOptionViewItem &AOption,
                                                const QModelIndex &AIndex) const
{
    FEditing->updateEditorGeometry(AEditor, AOption, AIndex);
}

bool TZXMultiGridDelegate::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        if (auto *edit = qobject_cast<TInplaceEditList *>(AObject)) {
            const auto *key = static_cast<QKeyEvent *>(AEvent);
            const int col = edit->Col();
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                FOwner.ZXNextEdit != neNone) {
                // The edit ends as always; the editor then moves on once it has closed.
                const int row = edit->Row();
                const bool handled = static_cast<QObject *>(FEditing.data())->eventFilter(AObject, AEvent);
                QMetaObject::invokeMethod(
                    &FOwner, [owner = QPointer<TZXMultiGrid>(&FOwner), col, row] {
                        if (owner)
                            owner->EditNextCell(col, row);
                    },
                    Qt::QueuedConnection);
                return handled;
            }
            if (!key->modifiers().testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
                key->text().at(0).isPrint() && !FOwner.AcceptsEditChar(col, key->text().at(0)))
                return true;
        }
    }
    // The text grid's delegate keeps its own rules for the keys its editor handles.
    return static_cast<QObject *>(FEditing.data())->eventFilter(AObject, AEvent);
}
