#pragma once

// The marks the record grids draw over a cell once it is drawn: a record's warning level
// as a coloured box, and its states as small framed squares holding the first character
// of each state's name, four to a line. A row holding five or more states grows by one
// row height per further line of squares. Beside them, how the record views make their
// grids and lay out the columns they share.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QString>

class QFontMetrics;
class QPainter;
class QWidget;
class TZXList;
class TZXMultiGrid;
class TZXStringDataGrid;
class TZBCareKiroku;
class TZBWarningLevel;
class TZBWarningLevelView;
class TZXColSet;
class TZXStateView;
class TZXUnyoProject;

namespace carerecords {

// The height a row needs for that many state marks; never less than the row height.
int stateRowHeight(int ARowHeight, int AStateCount);

// The frame of a level's box: the colour's luminance lowered by 20 on the 0 to 240 scale.
QColor levelShadowColour(const QColor& AColour);

// The level's colour inside the cell (inset by 2), framed in its shadow.
void drawWarningMark(QPainter& APainter, const QRect& ACell, const TZBWarningLevel& ALevel);

// One framed square per state of the record that the master knows, in the record's order;
// a state the master does not know leaves its place empty.
void drawStateMarks(QPainter& APainter, const QRect& ACell, const TZBCareKiroku& ARecord,
                    const TZXStateView& AStates);
// The same for any record's list of TZXState entries.
void drawStateMarks(QPainter& APainter, const QRect& ACell, const TZXList& AStateList, const TZXStateView& AStates);

// The real-time view's state badges: three to a line below the cell's text (ATextHeight
// pixels under its top), each framed, with the first character of the state's name.
void drawStateBadges(QPainter& APainter, const QRect& ACell, int ATextHeight, const TZBCareKiroku& ARecord,
                     const TZXStateView& AStates);

// A level's colour filling the box, framed in its shadow.
void drawWarningBox(QPainter& APainter, const QRect& ABox, const TZBWarningLevel& ALevel);
// The marks of a record with pictures and of one with a special note, inside AMark.
void drawPictureMark(QPainter& APainter, const QRect& AMark);
void drawNoteMark(QPainter& APainter, const QRect& AMark);
// The size of those marks.
QSize markSize();

// The names of the record's states joined by ",", each as the master names it (the
// record's own name for a state the master does not know).
QString stateNames(const TZBCareKiroku& ARecord, const TZXStateView& AStates);

// A record's special note, word-wrapped inside the cell, and, when the record has
// pictures, the picture mark in the cell's top right corner.
void drawNote(QPainter& APainter, const QRect& ACell, const QString& ANote, bool AHasPictures);
// The height the note and the picture mark need in a cell of that width: the text's
// height + 2 (0 without text), at least the mark's height + 2 with pictures.
int noteHeight(const QFontMetrics& AMetrics, int ACellWidth, const QString& ANote, bool AHasPictures);
// The picture mark's square in the cell.
QRect pictureMarkRect(const QRect& ACell);

// A record grid as the screen's record views use it: no running number, no buttons, its
// popups left open by a click elsewhere, showing the list's objects.
TZXMultiGrid* makeRecordGrid(QWidget* AParent, const QString& AName, int AColCount, int AFixedCols, TZXList* ARows);

// A column of a record grid as the view's table gives it: the title, the width, and
// whether the cells and the title are centred.
struct TRecordColumn {
    const char* Title;
    int Width;
    bool Centred;
};
// The column set of that column.
void setRecordColumn(TZXColSet& ASet, const TRecordColumn& AColumn);
// The warning column shows only where warning levels are set.
int warningColumnWidth(const TZBWarningLevelView& ALevels);
// The recorder column shows only where the project keeps who recorded (recorder kind 1).
int kirokusyaColumnWidth(const TZXUnyoProject* AProject);

// Paints the grid line under a cell over in the cell's background (the selection's where
// it is selected), so that the cell and the one below read as one.
void paintOverBottomLine(const TZXMultiGrid& AMulti, const TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol,
                         int ARow, const QRect& ARect, QStyle::State AState);

// The square of the n-th state mark in the cell.
QRect stateMarkRect(const QRect& ACell, int AIndex);

} // namespace carerecords
