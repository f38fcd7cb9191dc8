#pragma once

// The print form the module hands out for an instruction document (form 10): it prints
// nothing itself. Its print setting fills the template of the document's kind and
// layout with the kind's writer and prints the workbook or shows it.

#include "framework/forms/reports/ZXRepBase.h"

#include <QString>

#include <memory>

class TZLHKSijisyo;
class TZLSijisyoSheetRep;

// The template of the document's kind and layout ("訪問看護指示書.zxt" ...); empty for a
// kind outside 1 to 5.
QString fGetSijisyoTemplateFileName(const TZLHKSijisyo& ADocument);
// The writer of the document's kind; none for a kind outside 1 to 5.
std::unique_ptr<TZLSijisyoSheetRep> fCreateSijisyoRep(const TZLHKSijisyo& ADocument);
// The folder of the templates: "訪問看護" below the program folder.
QString fSijisyoTemplateFolder();

class TfrmSijisyoDammyRep : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSijisyoDammyRep(QObject* AParent = nullptr);

    void ZXReportSetPrintSetting(bool& ACancel);
};
