/*
 * Decides from plain values which target and item rows appear, and works out row heights, column
 * widths and the name text. The functions keep no state and do not call one another, so their
 * order of use is free.
 */
#include "modules/care/carerecords/ResidentRows.h"

#include "framework/core/ZXIdentifiers.h"

#include <algorithm>

namespace carerecords {

bool targetRowShown(const TTargetRowFilter& AFilter)
{
    // The row of no resident belongs to the case-record view, whatever room group is chosen.
    if (AFilter.NoResident)
        return AFilter.CaseView;
    // A chosen group of 0 means no room-group filter.
    if (AFilter.SelRoomGroupID != 0 && AFilter.RowRoomGroupID != AFilter.SelRoomGroupID)
        return false;
    if (AFilter.OpenedForOne)
        return AFilter.OneNamed && AFilter.IsTheOne;
    return true;
}

bool komokuRowShown(const TKomokuRowFilter& AFilter)
{
    if (AFilter.PerResidentView && AFilter.SubjectID != 1)
        return false;
    if (AFilter.HasRange && !AFilter.OfRange)
        return false;
    if (AFilter.PerResidentView && (!AFilter.ResidentSelected || AFilter.Hidden))
        return false;
    // The range and hidden checks have already passed here, so this can only narrow the list
    // further.
    if (AFilter.PerResidentView && AFilter.OpenedForOne && AFilter.OnlyRecorded)
        return AFilter.HasRecord && AFilter.RecordHasContent;
    return true;
}

bool startsCategory(bool ATopShown, bool AHasPrevious, int APreviousBunruiID, int ABunruiID)
{
    return ATopShown || !AHasPrevious || APreviousBunruiID != ABunruiID;
}

int valueRowHeight(int ATextHeight, int APictureHeight)
{
    // Text of 20 beside a picture of 30 gives max(28, 35, 24) = 35; without a picture it gives 28.
    return std::max({ATextHeight + 8, APictureHeight > 0 ? APictureHeight + 5 : 0, 24});
}

int targetRoomWidth(bool ACaseView, bool ASeveralKinds)
{
    return ACaseView || ASeveralKinds ? 30 : 40;
}

int targetNameWidth(bool ACaseView, bool ASeveralKinds)
{
    if (ACaseView)
        return ASeveralKinds ? 75 : 95;
    return ASeveralKinds ? 100 : 105;
}

QString nameWithComment(const TZXRiyosyaID& AResident)
{
    QString text = AResident.RiyosyaName();
    // Only a longer string that begins with the name adds a line; otherwise the bare name is
    // returned.
    if (const QString comment = AResident.GetRiyosyaNameWithComment();
        comment.startsWith(text) && comment.size() > text.size())
        text += QLatin1Char('\n') + comment.mid(text.size()).trimmed();
    return text;
}

} // namespace carerecords
