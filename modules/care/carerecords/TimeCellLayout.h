#pragma once

// Where the parts of a real-time cell's record go: the value text, the warning square,
// the note and picture marks against the right edge, the state badges below the text
// three to a line, and the recorder's name under them; and how high the row must be to
// hold them all. Positions are relative to the cell's top left.

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace carerecords {

struct TTimeCellInput {
    QSize Cell;
    QString Text;
    bool HasWarning = false;
    // The note and picture marks' sizes; an empty size for a record without them.
    QSize NoteMark;
    QSize PictureMark;
    int StateCount = 0;
    // Whether the project keeps a recorder, and the recorder's name (empty: none set).
    bool ShowsRecorder = false;
    QString Recorder;
    // The height a text takes word-wrapped to a width.
    std::function<int(const QString& AText, int AWidth)> TextHeight;
};

struct TTimeCellLayout {
    QRect TextRect;
    // Empty when the part is not drawn.
    QRect WarningRect;
    QRect NoteRect;
    QRect PictureRect;
    std::vector<QRect> Badges;
    QRect RecorderRect;
    // The height the cell needs.
    int Height = 0;
};

TTimeCellLayout layoutTimeCell(const TTimeCellInput& AInput);

} // namespace carerecords
