/*
 * Stacks the parts of a record cell from top to bottom while a running height grows with each
 * part. The marks share a right margin that is fixed first, because the text's wrapping width
 * depends on it. Badges and the recorder then start below whichever reaches lower, text or marks.
 */
#include "modules/care/carerecords/TimeCellLayout.h"

#include "modules/care/carerecords/TimeListColumns.h"

#include <algorithm>

namespace carerecords {

TTimeCellLayout layoutTimeCell(const TTimeCellInput& AInput)
{
    TTimeCellLayout layout;
    const int width = AInput.Cell.width();
    // The marks take the right margin: the note's width, at least the warning square's,
    // at least the picture mark's.
    int margin = AInput.NoteMark.isEmpty() ? 0 : AInput.NoteMark.width();
    if (AInput.HasWarning)
        margin = std::max(margin, 15);
    if (!AInput.PictureMark.isEmpty())
        margin = std::max(margin, AInput.PictureMark.width());
    // A cell 100 wide with only a warning leaves 100 - 15 - 4 = 81 for the text.
    const int textWidth = std::max(0, width - margin - 4);
    int height = AInput.Text.isEmpty() || !AInput.TextHeight ? 0 : AInput.TextHeight(AInput.Text, textWidth);
    layout.TextRect = QRect(2, 2, textWidth, height);

    // The next free top in the column of marks: after a warning, a note 12 high sits at 16 and a
    // picture follows at 28.
    int offset = 0;
    if (AInput.HasWarning) {
        layout.WarningRect = QRect(width - 17, 1, 15, 15);
        offset = 16;
        height = std::max(height, 16);
    }
    if (!AInput.NoteMark.isEmpty()) {
        layout.NoteRect = QRect(QPoint(width - 2 - AInput.NoteMark.width(), offset), AInput.NoteMark);
        offset += AInput.NoteMark.height();
        height = std::max(height, offset);
    }
    if (!AInput.PictureMark.isEmpty()) {
        layout.PictureRect = QRect(QPoint(width - 2 - AInput.PictureMark.width(), offset), AInput.PictureMark);
        offset += AInput.PictureMark.height() + 2;
        height = std::max(height, offset);
    }
    if (AInput.StateCount > 0) {
        // The frames need the height before the badges are added to it, so this comes before the
        // next line.
        layout.Badges = stateBadgeFrames(AInput.StateCount, height);
        height += stateBadgeHeight(AInput.StateCount);
    }
    if (AInput.ShowsRecorder) {
        if (AInput.Recorder.isEmpty() || !AInput.TextHeight) {
            // With no name to draw, a strip of 10 is still kept.
            height += 10;
        } else {
            const int used = AInput.TextHeight(AInput.Recorder, std::max(0, width - 4));
            layout.RecorderRect = QRect(2, height + 5, std::max(0, width - 4), used);
            height += used + 10;
        }
    }
    layout.Height = height;
    return layout;
}

} // namespace carerecords
