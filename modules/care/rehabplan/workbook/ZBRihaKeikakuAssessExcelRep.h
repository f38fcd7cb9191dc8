#pragma once

// The rehabilitation plan written into the three-sheet workbook of its layout. Each
// writer clears a sheet's listed names and marks, then fills them from the plan; the
// third sheet holds the codes and flags. A name or mark the template lacks ends the
// output with TRihaPlanTemplateError (the caller of TemplateOpen reports it).
//
//   TZBRihaKeikakuAssessExcelRep        the older layout (SyosikiKbn other than "2")
//   TZBRihaKeikakuAssessExcelRep_H3004  the layout of the H30.04 revision ("2")

#include "framework/forms/reports/ZXExcelRep.h"

class TRihaPlanCells;
class TZBRihaKeikakuAssess;

// What both writers share: the run's data is the plan, handed to MakeSheet; anything
// else writes nothing. Each writer clears and fills the three sheets of its layout.
class TRihaPlanExcelRep : public TExcelRep {
public:
    void WriteData(TObject* AData) override;
    virtual void MakeSheet(TZBRihaKeikakuAssess& APlan) = 0;
};

class TZBRihaKeikakuAssessExcelRep : public TRihaPlanExcelRep {
public:
    void MakeSheet(TZBRihaKeikakuAssess& APlan) override;

private:
    static void ClearSheet1(TRihaPlanCells& ACells);
    static void ClearSheet2(TRihaPlanCells& ACells);
    static void ClearSheet3(TRihaPlanCells& ACells);
};

// Loads the plan's previous plan (for the IADL scores of the last time) first.
class TZBRihaKeikakuAssessExcelRep_H3004 : public TRihaPlanExcelRep {
public:
    void MakeSheet(TZBRihaKeikakuAssess& APlan) override;

private:
    static void ClearSheet1(TRihaPlanCells& ACells);
    static void ClearSheet2(TRihaPlanCells& ACells);
    static void ClearSheet3(TRihaPlanCells& ACells);
};
