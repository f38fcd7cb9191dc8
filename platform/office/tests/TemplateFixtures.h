#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Small .xlsx and .docx templates of our own, written part by part, for the
// tests and the benchmark of the template half.

namespace office::testing {

// Writes a zip container of the parts (name -> content).
bool writePackage(const QString& path, const QMap<QString, QByteArray>& parts);

struct TemplateShape {
    enum class Kind { Rectangle, TextBox, Line };
    QString name;
    Kind kind = Kind::Rectangle;
    int row = 0, column = 0;       // upper left cell of the anchor
    int lastRow = 1, lastColumn = 1; // lower right cell
    QString text;                  // of a text box
};

// A two-sheet workbook: "帳票" with a title in the shared strings (A1), a number
// with a number format (D2), fixed column widths, a merge B10:D10, landscape page
// setup with margins and print titles, the given shapes, a bold style and the
// formula =A6*2 (F1); "データ" with a plain value (A1), ='帳票'!A6+1 (A2) and
// ="A6"&LEN(A1) (B2). Defined names: 氏名 ('帳票'!$B$3), 合計 ('帳票'!$D$12:$E$12),
// 備考 ('帳票'!$A$15:$B$15, holding 消す1 and 消す2) and the sheet's print titles
// (column A, rows 1 and 2). extraCells more cells of text on "帳票" from row 21.
void templateWorkbookParts(QMap<QString, QByteArray>& parts, const QList<TemplateShape>& shapes,
                           int extraCells = 0);
bool writeTemplateWorkbook(const QString& path, const QList<TemplateShape>& shapes, int extraCells = 0);
// The shapes of the standard fixture: rectangles "Mark1" and "Mark2", the text
// box "Note" ("元の文") and the line "Line 32".
QList<TemplateShape> standardShapes();

// A document whose body has three paragraphs holding the bookmarks "氏名",
// "住所" and "日付" around the texts "[氏名]", "[住所]" and "[日付]", with the
// fixed text "利用者:" before the first.
bool writeTemplateDocument(const QString& path);

} // namespace office::testing
