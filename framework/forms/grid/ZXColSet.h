#pragma once

// The per-column and per-row settings of the multi grid, and the rules that
// depend on them alone: which keys a column accepts while a cell is edited, how
// many bytes its editor may hold, and how a percentage cell is labelled.

#include "framework/forms/controls/ZXStringDataGrid.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "framework/forms/ZXRecordEditing.h"

// What a column's data cells hold and how they are drawn.
enum TZXColKind : quint8 {
    ckText = 0,    // the text the screen gives
    ckNo = 1,      // the row number
    ckSex = 2,     // "1" male, "2" female, drawn as a picture
    ckCheck = 3,   // the check mark or empty, drawn as a check box
    ckColor = 4,   // a colour name or number, drawn as a swatch
    ckPercent = 5, // "total,part,part..." drawn as a stacked bar
    ckCustom = 6,  // drawn by the screen
    ckSelMark = 7, // the selection mark of the row
};

// The check mark of a check cell, and the selection marks: one ideographic
// space for the selected row, two while it is being edited.
inline const QString kCheckMark = QStringLiteral("\u3000");
inline const QString kSelectedMark = QStringLiteral("\u3000");
inline const QString kEditingMark = QStringLiteral("\u3000\u3000");

// Characters a cell editor accepts (backspace always).
enum TZXInputType : quint8 {
    itAny = 0,
    itDigits = 1,
    itDigitsMinus = 2,
    itDigitsPoint = 3,
    itDigitsMinusPoint = 4,
};

class TZXColSet
{
public:
    TMyAlign Align = alLeft;
    bool Editable = false;
    TEditStyle EditStyle = esSimple;
    QString Title;
    int Width = 64;
    int MaxLength = 0; // bytes in CP932; 0 no limit
    TMyAlign TitleAlign = alLeft;
    quint8 ImeMode = 6;
    bool AutoRowHeight = true;
    bool AutoColWidth = false;
    bool ShowText = true;
    bool KeepCheck = false;  // kept over loads
    QStringList ExtractList; // the column filter's chosen values; empty: no filter
    quint8 InputType = itAny;
    int DispLength = 0; // kept over loads; bytes shown before "..."
    quint8 ColKind = ckText;
    // The form that pops up next to a clicked data cell of the column; none when empty.
    TZXEditFormClass EditFormClass;

    bool IsCheck() const { return ColKind == ckCheck; }
    void SetIsCheck(bool Value) { ColKind = Value ? ckCheck : ckText; }

    // Back to the values every load starts from; KeepCheck and DispLength stay,
    // and so does the filter (a filter reload keeps the columns).
    void Reset(int ADefaultWidth);

    // Whether a typed character gets into the editor of this column.
    bool AcceptsChar(QChar AChar) const;
    // The editor's text cut to the column's byte limit: MaxLength bytes, one more
    // for a leading minus (types 2 and 4) and one more for a decimal point (types
    // 3 and 4); a double-byte character is never split.
    QString LimitText(const QString &AText) const;
};

// Nesting state of one shown row.
struct TZXRowSet
{
    int Level = 1;        // 1 top level; n + 1 under a level-n row
    quint8 NestState = 0; // 0 no children, 1 children hidden, 2 children shown
};

// A parsed percentage cell ("total,part,...", numbers as currency values).
struct TZXPercentCell
{
    double Total = 0;
    std::vector<double> Parts;

    static TZXPercentCell Parse(const QString &ACellText);
    // The end of every segment as a fraction of the bar (empty when the total is 0).
    std::vector<double> SegmentEnds() const;
    // "0％" for a zero total, the sum itself for a total of 100, else the share
    // rounded up; never "100％" while the sum is below the total.
    QString Label() const;
};

// A trimmed text without commas that reads as a negative whole number.
bool IsNegativeAmount(const QString &AText);
