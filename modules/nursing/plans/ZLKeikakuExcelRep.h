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

class TZXSyokuinID;

// What the plan and report writers share: the texts the masters give and the cells
// both fill the same way.
class TZLPlanSheetRep : public TExcelRep {
public:
    // What the masters give for the plan, set by the caller before the template opens:
    // the provider and office name (a line break between them), the office's
    // representative, and the physician's institution and full name (a line break
    // between them); each left out of the sheet when empty.
    QString OfficeText;
    QString OfficeDaihyo;
    QString SyujiiText;
    // The recipient's birth date (0: unknown) and address from the recipient master, and
    // the care-level code of the plan's certification as the code master registers it
    // (empty when the certification or the code is not found).
    double BirthDate = 0;
    QString Address;
    QString YokaigoCD;

protected:
    // The care-level shape of a certification: "自立" for ANinteiNo -1, otherwise the
    // level of the registered care-level code ("3"-"7" care, "8"/"9" support); empty
    // for any other code.
    static QString CareLevelShape(int ANinteiNo, const QString& AYokaigoCD);
    // Whole years from the birth date to the date.
    static int AgeOn(double ABirthDate, double AOnDate);
    // The birth date, age on AOnDate and care level in the recipient rows from ARow (4
    // for the plan, 3 for the report), the era as text in AV when AEraAsText, else by
    // the era shapes; the address into AAddressCell.
    void PutRecipientCells(int ARow, bool AEraAsText, double AOnDate, int ANinteiNo, const QString& AAddressCell);
    // Writes the text into the cell of the active sheet (none: nothing).
    void Put(const QString& ACell, const QString& AText);
    // The same only when the template leaves the cell empty: a site fills these cells
    // in its own copy of the template.
    void PutWhenEmpty(const QString& ACell, const QString& AText);
    // The author cells: older layouts name the main author, newer ones only the other
    // persons in charge; the mark cell is emptied when there is nobody to name.
    void PutAuthors(const QString& AMarkCell, const QString& ATextCell, bool AOldLayout, const TZXSyokuinID& AAuthor,
                    const QString& AOther);
    // The qualification marks of the author (3 nurse, 1 public health nurse) and the
    // second author (4 physical, 5 occupational, 6 speech therapist).
    void ShowQualifications(int ASikaku, int ASikaku2);
    // The office, representative and physician cells from the master texts.
    void PutOfficeAndPhysician(const QString& AOfficeCell, const QString& ADaihyoCell, const QString& ASyujiiCell);
};

class TZLKeikakuExcelRep : public TZLPlanSheetRep {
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
    // The era the consent line's date starts with (the user's setting), written only
    // with the consent section.
    QString DouiGengo;
    TZLKeikakuLayoutFlags Flags;

    // The cell of a content in the layout of the flags, e.g. "AI69" for the page
    // number of layout B.
    QString Cell(const char* AContent) const;

private:
    void WriteProblems(const TZLKangoKeikakusyo& APlan);
    void StartContinuationSheet(office::TemplateSheet& ASheet, int ANumber);
};
