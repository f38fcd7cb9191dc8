#include "modules/care/carerecords/GraphGridRules.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionHeader>

#include <algorithm>

namespace carerecords {

namespace {

constexpr int kBadgeSize = 17;
constexpr int kBadgeInset = 3;
constexpr int kBadgeStep = 20;
constexpr int kBadgeRowStep = 24;

void paintBadges(QPainter& APainter, const QRect& ACell, const QStringList& ANames)
{
    APainter.setPen(QColor(Qt::blue));
    for (int index = 0; index < ANames.size(); ++index) {
        const QRect badge(ACell.left() + kBadgeInset + (index % GraphGridDelegate::BadgesPerRow) * kBadgeStep,
                          ACell.top() + kBadgeInset + (index / GraphGridDelegate::BadgesPerRow) * kBadgeRowStep,
                          kBadgeSize, kBadgeSize);
        APainter.drawRect(badge);
        APainter.drawText(badge, Qt::AlignCenter, ANames.at(index).left(1));
    }
}

constexpr int kTitleInset = 2;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWrapAnywhere;

// The graph mark: a small framed line chart.
void paintGraphMark(QPainter& APainter, const QRect& AMark)
{
    APainter.setPen(QColor(Qt::darkGray));
    APainter.setBrush(QColor(Qt::white));
    APainter.drawRect(AMark.adjusted(0, 0, -1, -1));
    QPainterPath line;
    line.moveTo(AMark.left() + 2, AMark.bottom() - 3);
    line.lineTo(AMark.left() + 6, AMark.top() + 6);
    line.lineTo(AMark.left() + 9, AMark.top() + 9);
    line.lineTo(AMark.right() - 2, AMark.top() + 3);
    APainter.setPen(QPen(QColor(Qt::red), 2));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawPath(line);
}

} // namespace

GraphGridDelegate::GraphGridDelegate(int ABadgeColumn, QObject* AParent)
    : QStyledItemDelegate(AParent), FBadgeColumn(ABadgeColumn)
{
}

void GraphGridDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    APainter->save();
    QStyledItemDelegate::paint(APainter, AOption, AIndex);
    if (AIndex.column() == FBadgeColumn)
        paintBadges(*APainter, AOption.rect, AIndex.data(BadgesRole).toStringList());
    const QRect cell = AOption.rect;
    APainter->setPen(QColor(Qt::lightGray));
    APainter->drawLine(cell.topRight(), cell.bottomRight());
    if (AIndex.column() >= AIndex.data(JoinedRole).toInt())
        APainter->drawLine(cell.bottomLeft(), cell.bottomRight());
    APainter->restore();
}

GraphGridHeader::GraphGridHeader(int AFirstItemColumn, QWidget* AParent)
    : QHeaderView(Qt::Horizontal, AParent), FFirstItemColumn(AFirstItemColumn)
{
    // A column of another width wraps its title anew.
    connect(this, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
}

bool GraphGridHeader::Graphed(int ALogicalIndex) const
{
    return model() != nullptr && model()->headerData(ALogicalIndex, Qt::Horizontal, GraphedRole).toBool();
}

QRect GraphGridHeader::TextRect(int ALogicalIndex, int AWidth) const
{
    const int markRoom = Graphed(ALogicalIndex) ? MarkSize + kTitleInset : 0;
    const int width = std::max(1, AWidth - 2 * kTitleInset - markRoom);
    const QString text = model()->headerData(ALogicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    return fontMetrics().boundingRect(QRect(0, 0, width, 10000), kTextFlags, text);
}

QSize GraphGridHeader::sectionSizeFromContents(int ALogicalIndex) const
{
    const QSize plain = QHeaderView::sectionSizeFromContents(ALogicalIndex);
    if (ALogicalIndex < FFirstItemColumn || model() == nullptr)
        return plain;
    const int textHeight = TextRect(ALogicalIndex, sectionSize(ALogicalIndex)).height() + TextMargin;
    const int markHeight = Graphed(ALogicalIndex) ? MarkSize + 2 * kTitleInset : 0;
    return {plain.width(), std::max({plain.height(), textHeight, markHeight})};
}

QSize GraphGridHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    // The plain hint is kept from before the columns took their widths.
    if (model() != nullptr)
        for (int column = FFirstItemColumn; column < count(); ++column)
            hint.setHeight(std::max(hint.height(), sectionSizeFromContents(column).height()));
    return hint;
}

void GraphGridHeader::paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const
{
    if (ALogicalIndex < FFirstItemColumn) {
        QHeaderView::paintSection(APainter, ARect, ALogicalIndex);
        return;
    }
    APainter->save();
    // The section's frame and background without its text, which is wrapped here.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = ARect;
    option.section = ALogicalIndex;
    style()->drawControl(QStyle::CE_HeaderSection, &option, APainter, this);
    const bool graphed = Graphed(ALogicalIndex);
    const int markRoom = graphed ? MarkSize + kTitleInset : 0;
    const QRect text = ARect.adjusted(kTitleInset, 0, -kTitleInset - markRoom, 0);
    APainter->setPen(palette().color(QPalette::ButtonText));
    APainter->drawText(text, kTextFlags,
                       model()->headerData(ALogicalIndex, Qt::Horizontal, Qt::DisplayRole).toString());
    if (graphed)
        paintGraphMark(*APainter, QRect(ARect.right() - kTitleInset - MarkSize + 1,
                                        ARect.top() + (ARect.height() - MarkSize) / 2, MarkSize, MarkSize));
    APainter->restore();
}

} // namespace carerecords
