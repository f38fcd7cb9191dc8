#pragma once

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

// The workbooks composed from a data file rather than filled cell by cell: the
// caller writes the data file into the user's work folder, places the template
// there (CopyTemplate, with the version-up rule of the template reports) and sets
// the members; Execute then has our composer write OutputFileName into the
// output folder (see platform/office/SheetComposer.h for the kinds of input).
class TZXCreateExcel : public TZXBasic {
    ZX_CLASS(TZXCreateExcel)
public:
    explicit TZXCreateExcel(TObject* AOwner = nullptr);

    // Base folder of the work folder; empty selects the user's temporary folder.
    TZXText* MainDir() const { return FMainDir; }
    // The kind of input: "1" a cell file filling the template, "4" a table file.
    TZXText* InputType() const { return FInputType; }
    // File names (without folder) in the work folder.
    TZXText* TemplateFileName() const { return FTemplateFileName; }
    TZXText* OutputFileName() const { return FOutputFileName; }
    TZXText* CSVFileName() const { return FCSVFileName; }

    // The work folder, without a trailing separator: MainDir + "TEMP/" + the login
    // name, or without MainDir the installation home's "TEMP" (never a name of the
    // shared temporary folder, which another user could have taken first); created
    // when missing, readable by its owner only. Empty when it cannot be created or is
    // not the user's own.
    QString GetInputDir() const;
    QString GetOutputDir() const { return GetInputDir(); }

    // Places the template into the work folder under its own file name: copied
    // when missing there; renewed when the template is newer, the old copy then
    // saved as its name + "_" + its date "yyyymmddhhnn" + ".xlsx" and named in the
    // version-up message.
    void CopyTemplate(const QString& ATemplatePath);

    // Composes the workbook and waits for it, the screen staying responsive. True
    // when the output workbook was written; false (nothing reported, LastError
    // says why) otherwise, also for a second Execute while one runs.
    bool Execute();
    const QString& LastError() const { return FLastError; }

private:
    TZXText* FMainDir;
    TZXText* FInputType;
    TZXText* FTemplateFileName;
    TZXText* FOutputFileName;
    TZXText* FCSVFileName;
    QString FLastError;
    bool FRunning = false;
};
