#include "modules/care/carerecords/RecordGridMarks.h"

#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXState.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMarksPerLine = 4;
constexpr int kMarkSize = 17;
constexpr int kMarkStepX = 20;
constexpr int kMarkStepY = 24;
const QColor kMarkColour(0, 0, 255);

const TZXState* findState(const TZXStateView& AStates, int AStateID)
{
    for (int index = 0; index < AStates.StateList()->Count(); ++index) {
        const TZXState* state = AStates.State(index);
        if (!state->StateID()->IsNull() && state->StateID()->Number() == AStateID)
            return state;
    }
    return nullptr;
}

} // namespace

int carerecords::stateRowHeight(int ARowHeight, int AStateCount)
{
    if (AStateCount < 5)
        return ARowHeight;
    return ARowHeight * (1 + AStateCount / kMarksPerLine);
}

QColor carerecords::levelShadowColour(const QColor& AColour)
{
    // Qt keeps lightness on 0 to 255; the shadow is defined on the 0 to 240 scale.
    const QColor hsl = AColour.toHsl();
    const int lightness240 = static_cast<int>(std::lround(hsl.lightness() * 240.0 / 255.0));
    const int shadow240 = std::max(0, lightness240 - 20);
    const int lightness255 = static_cast<int>(std::lround(shadow240 * 255.0 / 240.0));
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness255).toRgb();
}

void carerecords::drawWarningMark(QPainter& APainter, const QRect& ACell, const TZBWarningLevel& ALevel)
{
    const QColor colour = windowsColour(ALevel.DispColor()->Color());
    const QRect box = ACell.adjusted(2, 2, -2, -2);
    APainter.save();
    APainter.fillRect(box, colour);
    APainter.setPen(levelShadowColour(colour));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(box.adjusted(0, 0, -1, -1));
    APainter.restore();
}

QString carerecords::stateNames(const TZBCareKiroku& ARecord, const TZXStateView& AStates)
{
    QStringList names;
    for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
        const auto* own = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
        const TZXState* state = own->StateID()->IsNull() ? nullptr : findState(AStates, own->StateID()->Number());
        names << (state != nullptr ? state->StateName()->Text() : own->StateName()->Text());
    }
    return names.join(QLatin1Char(','));
}

QRect carerecords::stateMarkRect(const QRect& ACell, int AIndex)
{
    const int left = ACell.left() + 3 + kMarkStepX * (AIndex % kMarksPerLine);
    const int top = ACell.top() + 3 + kMarkStepY * (AIndex / kMarksPerLine);
    return QRect(left, top, kMarkSize, kMarkSize);
}

void carerecords::drawStateMarks(QPainter& APainter, const QRect& ACell, const TZBCareKiroku& ARecord,
                                 const TZXStateView& AStates)
{
    APainter.save();
    APainter.setPen(kMarkColour);
    APainter.setBrush(Qt::NoBrush);
    for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
        const auto* own = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
        const TZXState* state = own->StateID()->IsNull() ? nullptr : findState(AStates, own->StateID()->Number());
        if (state == nullptr)
            continue;
        const QRect square = stateMarkRect(ACell, index);
        APainter.drawRect(square.adjusted(0, 0, -1, -1));
        const QString name = state->StateName()->Text();
        APainter.drawText(square.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, name.left(1));
    }
    APainter.restore();
}
