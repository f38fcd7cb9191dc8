/*
 * Paints the small marks of the record grids into a cell rectangle the caller passes, and works
 * out the row heights and column widths that go with them. State marks are looked up by state ID
 * in the master view, and their place comes from their position in the record's list. Notes are
 * measured and drawn from the same text rectangle and flags, so a row sized by the measurement
 * fits the wrapped text. The drawing code brackets its pen and brush changes in save and restore,
 * so the grid's painter comes back as it was. Nothing is cached between calls.
 */
#include "modules/care/carerecords/RecordGridMarks.h"

#include "modules/care/carerecords/TimeListColumns.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QFontMetrics>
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
constexpr int kPictureMark = 16;
// Shared by the drawing and the measuring of a note; if the two differed, the text would wrap
// differently from the height reserved for it.
constexpr int kNoteFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Where the note's text goes: 2 inside the top left, 2 short of the right edge, less
// the picture mark where there is one.
QRect noteTextRect(const QRect& ACell, bool AHasPictures)
{
    QRect text(ACell.left() + 2, ACell.top() + 2, ACell.width() - 4, ACell.height() - 2);
    // In a cell 100 wide starting at 0 the text spans 2 to 97. With pictures it ends at 79, and
    // the mark covers 82 to 97, which leaves two free pixels between them.
    if (AHasPictures)
        text.setRight(text.right() - kPictureMark - 2);
    return text;
}

// Linear search that passes over master entries with a null ID. Returns nullptr when no entry
// matches, so callers must test the result; they also test their own ID for null before asking for
// its number.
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
    // Four marks fit on the first line, but 1 + 4 / 4 would already give two heights, so counts
    // below five return early. Five marks give 1 + 5 / 4 = 2 row heights.
    if (AStateCount < 5)
        return ARowHeight;
    return ARowHeight * (1 + AStateCount / kMarksPerLine);
}

QColor carerecords::levelShadowColour(const QColor& AColour)
{
    // Qt keeps lightness on 0 to 255; the shadow is defined on the 0 to 240 scale.
    const QColor hsl = AColour.toHsl();
    // Worked through: lightness 128 becomes 120 on the 240 scale, 100 after the darkening, and 106
    // back on Qt's scale.
    const int lightness240 = static_cast<int>(std::lround(hsl.lightness() * 240.0 / 255.0));
    // Colours darker than 20 stop at black, as a negative lightness is not valid for fromHsl.
    const int shadow240 = std::max(0, lightness240 - 20);
    const int lightness255 = static_cast<int>(std::lround(shadow240 * 255.0 / 240.0));
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness255).toRgb();
}

void carerecords::drawWarningMark(QPainter& APainter, const QRect& ACell, const TZBWarningLevel& ALevel)
{
    drawWarningBox(APainter, ACell.adjusted(2, 2, -2, -2), ALevel);
}

void carerecords::drawWarningBox(QPainter& APainter, const QRect& ABox, const TZBWarningLevel& ALevel)
{
    const QColor colour = windowsColour(ALevel.DispColor()->Color());
    const QRect& box = ABox;
    APainter.save();
    APainter.fillRect(box, colour);
    APainter.setPen(levelShadowColour(colour));
    APainter.setBrush(Qt::NoBrush);
    // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and height,
    // so the size is reduced by one to keep the frame on the edge of the filled box.
    APainter.drawRect(box.adjusted(0, 0, -1, -1));
    APainter.restore();
}

QString carerecords::stateNames(const TZBCareKiroku& ARecord, const TZXStateView& AStates)
{
    QStringList names;
    for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
        const auto* own = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
        // A null ID is treated like one the master lacks: the name stored with the record is used,
        // so the state still appears in the joined text.
        const TZXState* state = own->StateID()->IsNull() ? nullptr : findState(AStates, own->StateID()->Number());
        names << (state != nullptr ? state->StateName()->Text() : own->StateName()->Text());
    }
    return names.join(QLatin1Char(','));
}

QRect carerecords::pictureMarkRect(const QRect& ACell)
{
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a cell ending at 99
    // gets a mark from 82 to 97.
    return QRect(ACell.right() - 2 - kPictureMark + 1, ACell.top() + 2, kPictureMark, kPictureMark);
}

void carerecords::drawNote(QPainter& APainter, const QRect& ACell, const QString& ANote, bool AHasPictures)
{
    APainter.save();
    if (!ANote.isEmpty())
        APainter.drawText(noteTextRect(ACell, AHasPictures), kNoteFlags, ANote);
    if (AHasPictures)
        drawPictureMark(APainter, pictureMarkRect(ACell));
    APainter.restore();
}

void carerecords::drawPictureMark(QPainter& APainter, const QRect& AMark)
{
    // A small picture frame: a landscape under a sun.
    const QRect& mark = AMark;
    APainter.save();
    APainter.setPen(QColor(0x40, 0x60, 0x90));
    APainter.setBrush(QColor(0xE8, 0xF0, 0xFF));
    // Painted first, because the sun and the hill are laid over it. The inner offsets are fixed
    // pixels that suit the 16-pixel square of markSize().
    APainter.drawRect(mark.adjusted(0, 2, -1, -3));
    APainter.setBrush(QColor(0xF0, 0xA0, 0x30));
    APainter.drawEllipse(QRect(mark.left() + 9, mark.top() + 4, 4, 4));
    APainter.setBrush(QColor(0x50, 0x90, 0x50));
    const QPoint hill[] = {QPoint(mark.left() + 1, mark.bottom() - 3), QPoint(mark.left() + 6, mark.top() + 7),
                           QPoint(mark.right() - 1, mark.bottom() - 3)};
    APainter.drawPolygon(hill, 3);
    APainter.restore();
}

void carerecords::drawNoteMark(QPainter& APainter, const QRect& AMark)
{
    // A memo sheet with a folded corner and two lines of writing.
    const QRect sheet = AMark.adjusted(1, 1, -2, -2);
    APainter.save();
    APainter.setPen(QColor(0x90, 0x70, 0x20));
    APainter.setBrush(QColor(0xFF, 0xF4, 0xB0));
    // The top right corner is cut by four pixels, which gives the outline five points.
    const QPoint outline[] = {sheet.topLeft(), QPoint(sheet.right() - 4, sheet.top()),
                              QPoint(sheet.right(), sheet.top() + 4), sheet.bottomRight(), sheet.bottomLeft()};
    APainter.drawPolygon(outline, 5);
    APainter.drawLine(sheet.left() + 3, sheet.top() + 6, sheet.right() - 3, sheet.top() + 6);
    APainter.drawLine(sheet.left() + 3, sheet.top() + 9, sheet.right() - 3, sheet.top() + 9);
    APainter.restore();
}

QSize carerecords::markSize()
{
    return QSize(kPictureMark, kPictureMark);
}

int carerecords::noteHeight(const QFontMetrics& AMetrics, int ACellWidth, const QString& ANote, bool AHasPictures)
{
    int height = 0;
    if (!ANote.isEmpty()) {
        const QRect text = noteTextRect(QRect(0, 0, ACellWidth, 10000), AHasPictures);
        // The width is kept at 1 or more, since a narrow column can leave nothing after the
        // margins and the picture mark. The 10000 only gives the text room to wrap downwards, and
        // the added 2 is the top margin used when drawing.
        height = AMetrics.boundingRect(QRect(0, 0, std::max(1, text.width()), 10000), kNoteFlags, ANote).height() + 2;
    }
    // A note of height 0 with pictures yields 18, the mark plus its top offset.
    if (AHasPictures && height < kPictureMark)
        height = kPictureMark + 2;
    return height;
}

// AIndex counts from 0. Index 5 is the second mark of the second line, 23 pixels right of and 27
// below the cell's corner.
QRect carerecords::stateMarkRect(const QRect& ACell, int AIndex)
{
    const int left = ACell.left() + 3 + kMarkStepX * (AIndex % kMarksPerLine);
    const int top = ACell.top() + 3 + kMarkStepY * (AIndex / kMarksPerLine);
    return QRect(left, top, kMarkSize, kMarkSize);
}

void carerecords::drawStateBadges(QPainter& APainter, const QRect& ACell, int ATextHeight, const TZBCareKiroku& ARecord,
                                  const TZXStateView& AStates)
{
    APainter.save();
    APainter.setPen(kMarkColour);
    APainter.setBrush(Qt::NoBrush);
    const int count = ARecord.StateList()->Count();
    // Frames are relative to the cell's corner and are indexed by the state's position, so the
    // list must hold at least one frame per state.
    const std::vector<QRect> frames = stateBadgeFrames(count, ATextHeight);
    for (int index = 0; index < count; ++index) {
        const auto* own = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
        const TZXState* state = own->StateID()->IsNull() ? nullptr : findState(AStates, own->StateID()->Number());
        // Skipping still advances the index, so the badges after an unknown state keep their
        // places.
        if (state == nullptr)
            continue;
        const QRect square = frames[index].translated(ACell.topLeft());
        APainter.drawRect(square.adjusted(0, 0, -1, -1));
        APainter.drawText(square.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          stateBadgeText(state->StateName()->Text()));
    }
    APainter.restore();
}

void carerecords::drawStateMarks(QPainter& APainter, const QRect& ACell, const TZBCareKiroku& ARecord,
                                 const TZXStateView& AStates)
{
    drawStateMarks(APainter, ACell, *ARecord.StateList(), AStates);
}

// The list's entries are cast without a check, so it must contain TZXState objects only.
void carerecords::drawStateMarks(QPainter& APainter, const QRect& ACell, const TZXList& AStateList,
                                 const TZXStateView& AStates)
{
    APainter.save();
    APainter.setPen(kMarkColour);
    APainter.setBrush(Qt::NoBrush);
    for (int index = 0; index < AStateList.Count(); ++index) {
        const auto* own = static_cast<const TZXState*>(AStateList.Items(index));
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

void carerecords::paintOverBottomLine(const TZXMultiGrid& AMulti, const TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                      int ACol, int ARow, const QRect& ARect, QStyle::State AState)
{
    // The model's rows count one less than the grid's, so grid row 1 reads model row 0. A cell
    // without a background of its own falls back to the palette's base colour.
    QColor background = AGrid.model()->index(ARow - 1, ACol).data(Qt::BackgroundRole).value<QColor>();
    if (!background.isValid())
        background = AGrid.palette().color(QPalette::Base);
    // The selection colour replaces the cell's own, unless the grid is set not to draw its
    // selection; otherwise a strip in the wrong colour would show under a selected cell.
    if (AState.testFlag(QStyle::State_Selected) && !AMulti.ZXUndrawSelect())
        background = AGrid.palette().color(QPalette::Highlight);
    // Covers the bottom pixel row only and stops one pixel short of the right edge, leaving the
    // last pixel column untouched.
    ACanvas.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width() - 1, 1), background);
}

TZXMultiGrid* carerecords::makeRecordGrid(QWidget* AParent, const QString& AName, int AColCount, int AFixedCols,
                                          TZXList* ARows)
{
    auto* grid = new TZXMultiGrid(AParent);
    grid->setObjectName(AName);
    grid->SetZXColCount(AColCount);
    grid->ZXFixedCols = AFixedCols;
    grid->ZXAutoNumber = false;
    grid->ZXNotEditFormClickHide = true;
    grid->SetZXMultiButtons(TZXMultiButtons{});
    grid->LinkList(ARows);
    return grid;
}

void carerecords::setRecordColumn(TZXColSet& ASet, const TRecordColumn& AColumn)
{
    ASet.Title = QString::fromUtf8(AColumn.Title);
    ASet.Width = AColumn.Width;
    // A column that is not centred leaves the set's alignments as they were; nothing is reset
    // here.
    if (AColumn.Centred) {
        ASet.Align = alCenter;
        ASet.TitleAlign = alCenter;
    }
}

int carerecords::warningColumnWidth(const TZBWarningLevelView& ALevels)
{
    // A width of 0 is how a column is hidden, so callers can keep the same column count and
    // indices in both cases.
    return ALevels.WarningLevelList()->Count() > 0 ? 20 : 0;
}

int carerecords::kirokusyaColumnWidth(const TZXUnyoProject* AProject)
{
    const TZXNumber* kind = AProject != nullptr ? AProject->CareKirokuKirokusyaKbn() : nullptr;
    // The whole condition is evaluated before the choice of width: a missing project, a missing or
    // null kind, and kinds other than 1 all give 0.
    return kind != nullptr && !kind->IsNull() && kind->Number() == 1 ? 100 : 0;
}
