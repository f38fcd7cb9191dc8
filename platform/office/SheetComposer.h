#pragma once

#include <QString>

#include <functional>

// Our workbook composer: turns a data file written by a module into a workbook,
// in place of the outside composer program the system once started. It keeps
// that program's arguments: the kind of input, the input folder with the data
// file and the template, the output folder and the output file.
//
// Kind "1": a cell file (CP932, one cell a line: ROW, COL, 内容, 形式, comma
// separated, a field with a blank, comma, quote or line break in double quotes)
// fills the template's active sheet; ROW 0, COL 0 is the cell A1. Every cell is
// written as text.
// Kind "4": a table file (CP932): the table's lines, then a line with the report
// type, then a line with the zero-based numbers of the columns kept as text (so
// that an insurer number "01234567" keeps its leading zero); the table becomes a
// new workbook of one sheet, other fields that are plain numbers written as
// numbers. No template is read.

namespace office {

struct ComposerRun {
    QString inputType;
    QString inputFolder;
    QString dataFileName;
    QString templateFileName;
    QString outputFolder;
    QString outputFileName;
};

// False, with error set, when the kind is unknown, a file cannot be read or the
// workbook cannot be written. `between` is called now and then while the rows are
// written (a screen keeps handling its events there).
bool composeWorkbook(const ComposerRun& run, QString& error, const std::function<void()>& between = {});

} // namespace office
