#pragma once

// The rules of the per-resident view that do not depend on the widgets: which residents
// the target list shows, which item rows the record list shows, where a category block
// starts and how high a drawn value makes its row.

#include <QString>

class TZXRiyosyaID;

namespace carerecords {

// What decides whether a resident of the target list is shown.
struct TTargetRowFilter {
    // The row stands for the records of no resident (the case-record view's extra row).
    bool NoResident = false;
    bool CaseView = false;
    int SelRoomGroupID = 0;
    int RowRoomGroupID = 0;
    // Opened by another module for one resident: whether the strings name one, and
    // whether it is this row's.
    bool OpenedForOne = false;
    bool OneNamed = false;
    bool IsTheOne = false;
};

bool targetRowShown(const TTargetRowFilter& AFilter);

// What decides whether an item row of the record list is shown.
struct TKomokuRowFilter {
    bool PerResidentView = true;
    int SubjectID = 0;
    bool Hidden = false;
    // A range chosen, and whether the row's group and project are the range's.
    bool HasRange = false;
    bool OfRange = false;
    bool ResidentSelected = false;
    // "記録済のみ表示" applies where the screen was opened for one resident.
    bool OpenedForOne = false;
    bool OnlyRecorded = false;
    // Whether the row has a record, and whether it holds a value or a note.
    bool HasRecord = false;
    bool RecordHasContent = false;
};

bool komokuRowShown(const TKomokuRowFilter& AFilter);

// Whether a row starts a new category block (the green line along its top): the top
// row shown, a row without a previous display row, or one whose previous display row
// (shown or not) is of another category.
bool startsCategory(bool ATopShown, bool AHasPrevious, int APreviousBunruiID, int ABunruiID);

// The height a drawn value asks of its row: the text's height + 8 and, beside a
// picture, the picture's height + 5; never under 24.
int valueRowHeight(int ATextHeight, int APictureHeight);

// "居室" column width, and the name column's width, by the view and the usage kinds.
int targetRoomWidth(bool ACaseView, bool ASeveralKinds);
int targetNameWidth(bool ACaseView, bool ASeveralKinds);

// The resident's name, and the supplementary comment on a second line when there is one.
QString nameWithComment(const TZXRiyosyaID& AResident);

} // namespace carerecords
