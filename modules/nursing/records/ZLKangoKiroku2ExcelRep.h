#pragma once

// The writer that fills one nursing record II into the active sheet of its spreadsheet
// template: physician, recipient, visitors, visit date and time, the vital signs of the
// patient state, the face scale (earlier layout), the nursing content lines, the
// remarks, the GAF score, the next visit and the operation project. The cell addresses
// are the contract with the templates (scripts/make-nursing-record-templates.py).

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>
#include <QStringList>

class TZLKangoKiroku2;

// The template file name of a record: the call option 1 gives the care/medical
// ("介医_") names, any other the plain ones; visits from April 2020 of a psychiatric
// care-content kind (11-14, 110) take the "_R02" revision.
QString fKiroku2TemplateName(int ACallOption, const TZLKangoKiroku2& ARecord);
// The same rule on its inputs: the visit date (0 or less: none) and the content kind
// (null: none).
QString fKiroku2TemplateName(int ACallOption, double AHomonDate, bool AKaigoNaiyoNull, int AKaigoNaiyoKbn);
// The template's path: the program folder, "訪問看護" and the name.
QString fKiroku2TemplatePath(const QString& AProgramDir, const QString& AName);
// True for the format kinds a workbook is written for ("1" and "2" read as numbers).
bool fKiroku2HasWorkbook(const TZLKangoKiroku2& ARecord);

class TZLKangoKiroku2ExcelRep : public TExcelRep {
public:
    TZLKangoKiroku2ExcelRep() = default;

    // The layout flag: on for the new layout, which the caller sets exactly when the
    // record's environment has layout kind 2, before the template is opened.
    bool NewLayout = false;

    // Fills the record (a TZLKangoKiroku2) into the active sheet. Records of other
    // format kinds than 1 and 2 are not written.
    void WriteData(TObject* AData) override;

    // The cells of the nursing content lines of a layout, in writing order (15 in the
    // earlier layout, 24 in the new).
    static QStringList NaiyoCells(bool ANewLayout);
    // The name and value cells of the eight further vital-sign slots.
    static const QStringList& VitalSlotNameCells();
    static const QStringList& VitalSlotValueCells();
};
