#pragma once

// What the main screen's document history shows for the recipient grid's column: the
// kind of documents (plans, their evaluations, their reports, letters), the grid's
// caption, buttons and columns, the text of each cell and the document mode handed to
// the entry screen.

#include "modules/nursing/nursingplans/KangoMonitorCells.h"

#include "framework/forms/grid/ZXMultiGrid.h"

#include <QString>

class TObject;

enum class TRirekiKind { None, Keikaku, Hyoka, Hokoku, Jyohoteikyo };

// The kind of the recipient grid's document columns 5 to 8; None for any other column.
TRirekiKind fRirekiKindOfCol(int ACol);
QString fRirekiCaption(TRirekiKind AKind);
TZXMultiButtons fRirekiButtons(TRirekiKind AKind);
// The three columns of the history grid.
TMonitorColumn fRirekiColumn(TRirekiKind AKind, int ACol);
constexpr int kRirekiColCount = 3;
// The text of a history cell for a plan (the three plan kinds) or a letter.
QString fRirekiCellText(TRirekiKind AKind, int ACol, const TObject* AObject);
// The entry screen's document mode: "1" plan, "3" evaluation, "2" report; for a letter
// the chosen layout version.
QString fRirekiDocumentMode(TRirekiKind AKind, const QString& AYosikiKbn);
