#pragma once

// The table writer of the performance lists: named columns, then lines of
// values given by column name, written as a CSV file, put on the clipboard as
// delimited text, or written as a new formatted workbook that is then opened
// with the desktop's spreadsheet program.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <QString>
#include <QStringList>

#include <vector>

// One column: its name (the header text and the key of the values), a second
// text the writer does not use, its kind and its number of decimals. The kind
// gives the column's number format in the workbook only.
class TCSVField : public TZXData {
    ZX_CLASS(TCSVField)
public:
    explicit TCSVField(TObject* AOwner = nullptr);

    // Column kinds.
    static constexpr int ckDecimal = 1; // "#.00_ " with the column's decimals, "#_ " without
    static constexpr int ckAmount = 2;  // "#,##0_ "
    static constexpr int ckGeneral = 3; // the general format
    // Any other kind (also an unset one) is text ("@").

    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Text2 = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Kind = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Decimals = MemberInsert(std::make_unique<TZXNumber>());

    // The number format of the column's cells: "@" for text, empty for the
    // general format.
    QString NumberFormat() const;
};

// One value of the line being built.
class TCSVParam : public TZXData {
    ZX_CLASS(TCSVParam)
public:
    explicit TCSVParam(TObject* AOwner = nullptr);

    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Value = MemberInsert(std::make_unique<TZXText>());
    void SetValue(const QString& AText) { Value->SetText(AText); }
};

class TZXCSVCtrl : public TZXBasic {
    ZX_CLASS(TZXCSVCtrl)
public:
    explicit TZXCSVCtrl(TObject* AOwner = nullptr);

    // A header line of the column names first; off after creation.
    TZXBoolean* const IsHeader = MemberInsert(std::make_unique<TZXBoolean>());
    // The CSV file or the workbook.
    TZXText* const FileName = MemberInsert(std::make_unique<TZXText>());
    // Each closed line as one comma text.
    TStringList* const Lines = MemberInsert(std::make_unique<TStringList>());
    // Of TCSVField.
    TZXList* const FieldList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TCSVField>()));
    // Of TCSVParam: the line being built.
    TZXList* const ParamList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TCSVParam>()));

    // A new column at the end.
    TCSVField* AddField(const QString& AName, int AKind = 0, int ADecimals = 0);
    // The value of that name in the line being built; made when missing.
    TCSVParam* GetParam(const QString& AName);
    // Closes the line being built: each column's value (the first of its name,
    // empty when none was given) in column order, as one comma text; the
    // values are then forgotten. True.
    bool AddLine();
    int LineCount() const;

    // The file's bytes: the header line when IsHeader is set, then the lines,
    // each ended by CR LF, in CP932 (a character CP932 cannot hold is "?").
    QByteArray FileBytes() const;
    // Writes FileBytes to FileName in one step, replacing a file of that name.
    // False (after a message naming the file) when it cannot be written.
    bool SaveToFile();

    // The table as delimited text: when IsHeader is set, the column names
    // joined by the separator; then each line's values joined by the separator,
    // every line ended by CR LF. A value with line breaks stands between double
    // quotes, its breaks as LF and its own quotes doubled, so that a paste keeps
    // it in one cell with its lines; a value holding the separator stands
    // between double quotes (its own quotes left as they are).
    QString DelimitedText(QChar ASeparator) const;
    // Puts DelimitedText on the clipboard; the only use of the clipboard here.
    void CopyToClipboard(QChar ASeparator);

    // Writes the table as a new workbook under FileName (replacing a file of
    // that name) and opens it with the desktop's program. The header row and
    // the cells are text, except that a value of a column with a number format
    // that reads as a number is a number; a value keeps its line breaks (as LF,
    // the cell's own line break). AWithFormat adds fitted column widths (at most 50), the filled
    // header row, wrapped text and hairlines on every cell, the frozen header
    // row, and a landscape page with the header row on every page; without it
    // only the number formats are set. False (after a message) when the
    // workbook cannot be written or opened.
    bool OpenInExcel(bool AWithFormat);

    // The closed lines' values.
    std::vector<QStringList> LineValues() const;

private:
    QStringList FieldNames() const;
    TCSVField* Field(int AIndex) const;
};
