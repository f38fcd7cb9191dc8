#include "framework/forms/reports/ZXExcelRep.h"

#include "framework/core/ZXClass.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "platform/os/DocumentOpener.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString unavailable = QStringLiteral("この機能はこのシステムでは使用できません。");
}

TExcelRep::TExcelRep() = default;
TExcelRep::~TExcelRep() = default;

void TExcelRep::WriteData(TObject*) {}

void TExcelRep::TemplateOpen(const QString& ATemplatePath, const QString& AOutputDir, TObject* AData)
{
    ExcelClose();
    const auto prepared = reports::prepareTemplateCopies(ATemplatePath, AOutputDir, QStringLiteral(".xlsx"), Quiet);
    if (!prepared.templateFound)
        return;
    const QString& outputCopy = prepared.outputCopy;
    QString error;
    if (!outputCopy.isEmpty())
        FWorkBook = office::TemplateWorkbook::open(outputCopy, error);
    if (!FWorkBook) {
        ZXR().MError(QStringLiteral("Microsoft Excel が起動できません。"));
        return;
    }
    FOutputPath = outputCopy;
    FWorkSheet = &FWorkBook->activeSheet();
    WriteData(AData);
}

void TExcelRep::ExcelShow()
{
    if (!FWorkBook)
        return;
    if (!FWorkBook->saveAs(FOutputPath)) {
        ZXR().MError(FWorkBook->errorText());
        return;
    }
    if (!os::documentOpener().openDocument(FOutputPath))
        ZXR().MInformation(unavailable);
}

bool TExcelRep::ExcelPrint()
{
    if (!FWorkBook)
        return false;
    ZXR().MInformation(unavailable);
    return false;
}

bool TExcelRep::ExcelSaveAs(const QString& APath)
{
    if (!FWorkBook)
        return false;
    const QString folder = QFileInfo(APath).absolutePath();
    if (!QDir().mkpath(folder) || !FWorkBook->saveAs(APath)) {
        ZXR().MError(QStringLiteral("ファイルを保存できませんでした。\n") + QDir::toNativeSeparators(APath));
        return false;
    }
    return true;
}

void TExcelRep::ExcelClose()
{
    FWorkSheet = nullptr;
    FWorkBook.reset();
}

void TExcelRep::LoadReportEnv(const TZXOpenKey* AOpenKey, const zx::ClassInfo& AClass)
{
    std::unique_ptr<TObject> created = AClass.create(nullptr);
    auto* basic = dynamic_cast<TZXBasic*>(created.get());
    if (!basic)
        return;
    created.release();
    FReportEnv.reset(basic);
    if (AOpenKey && FReportEnv->ZXOpenKey())
        FReportEnv->ZXOpenKey()->Assign(AOpenKey);
    FReportEnv->LoadFromDB();
}
