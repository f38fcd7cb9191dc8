#pragma once

// The writer that fills a visit-nursing plan into its spreadsheet template: the
// recipient, goal, remarks, hygiene materials, authors and creation date in the cells
// of the template's layout, and the problems wrapped into fixed-width lines that
// continue on copies of the first sheet when they do not fit.

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>

class TZLKangoKeikakusyo;

// The four sheet layouts of the plan templates, oldest first.
enum class TZLKeikakuLayout { A, B, C, D };

// The layout switches of a plan, from its layout version, form kind and hygiene flag.
struct TZLKeikakuLayoutFlags {
    bool B = false;
    bool C = false;
    bool D = false;

    static TZLKeikakuLayoutFlags Of(const TZLKangoKeikakusyo& APlan);
    TZLKeikakuLayout Layout() const;
};

// Cuts the next line of at most AWidth bytes (CP932) from AText: up to a line break
// when one comes early enough, never splitting a double-byte character; the rest stays
// in AText. Pieces are trimmed, so empty lines vanish.
void pCutLine(QString& AText, int AWidth, QString& ALine);

class TZLKeikakuExcelRep : public TExcelRep {
public:
    TZLKeikakuExcelRep() = default;

    // Fills the plan (a TZLKangoKeikakusyo) into the active sheet.
    void WriteData(TObject* AData) override;

    // Writes AText into column AColumn line by line from the row after AStartRow - 1 of
    // sheet AStartSheet, going on at row 13 of the next sheet (a copy of the current
    // one, made when there is none) after row 44; raises ALastSheet and ALastRow to
    // the furthest cell written.
    void PutWrappedText(const QString& AColumn, const TZLKangoKeikakusyo& APlan, int& ALastSheet, int& ALastRow,
                        int AWidth, const QString& AText, int AStartSheet, int AStartRow);

    // Printed with the consent section.
    bool Doui = false;
    // What the masters give for the plan, set by the caller before the template opens:
    // the provider and office name (a line break between them), the office's
    // representative, and the physician's institution and full name (a line break
    // between them); each left out of the sheet when empty.
    QString OfficeText;
    QString OfficeDaihyo;
    QString SyujiiText;
    TZLKeikakuLayoutFlags Flags;

    // The cell of a content in the layout of the flags, e.g. "AI69" for the page
    // number of layout B.
    QString Cell(const char* AContent) const;

private:
    void WriteProblems(const TZLKangoKeikakusyo& APlan);
    void StartContinuationSheet(office::TemplateSheet& ASheet, int ANumber);
};
