#include "modules/care/carerecords/GraphGridRules.h"

#include <QPainter>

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

} // namespace carerecords
