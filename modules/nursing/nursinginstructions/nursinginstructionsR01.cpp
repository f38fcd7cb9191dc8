/*
 * Turns an instruction document into a filled workbook and then prints it or leaves it on screen.
 * The kind number drives two parallel switches, one giving the template's file name and one its
 * writer, and the layout code further splits the psychiatric templates. The form's constructor
 * hooks the print setting, where control passes through in order: cancel the framework's print,
 * load the document if asked, pick the writer, open the template, output.
 */
#include "modules/nursing/nursinginstructions/nursinginstructionsR01.h"

#include "modules/nursing/nursinginstructions/ZLHKSijisyoExcelPrint.h"
#include "modules/nursing/nursinginstructions/ZLHKSijisyoRokenExcelPrint.h"
#include "modules/nursing/nursinginstructions/ZLHKSijisyoSeisinExcelPrint.h"
#include "modules/nursing/nursinginstructions/ZLHKTokuSijisyoExcelRep.h"
#include "modules/nursing/nursinginstructions/ZLHKTokuSijisyoSeisinExcelRep.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QDir>

#include <exception>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

int kindOf(const TZLHKSijisyo& ADocument)
{
    // A document without a kind counts as 0, which no case below matches, so it gets neither
    // template nor writer.
    return ADocument.SijisyoKbn->IsNull() ? 0 : ADocument.SijisyoKbn->Number();
}

bool r02(const TZLHKSijisyo& ADocument)
{
    // Any other text, empty included, selects the template without the "_R02" suffix.
    return ADocument.SyosikiKbn->Text() == QLatin1String("2");
}

} // namespace

QString fGetSijisyoTemplateFileName(const TZLHKSijisyo& ADocument)
{
    // Keep these cases in step with fCreateSijisyoRep: the print setting pairs the name from here
    // with the writer from there.
    switch (kindOf(ADocument)) {
    case skHKSijisyo:
        return QStringLiteral("訪問看護指示書.zxt");
    case skHKSijisyoRoken:
        return QStringLiteral("訪問看護指示書（老健）.zxt");
    case skHKTokuSijisyo:
        return QStringLiteral("特別訪問看護指示書.zxt");
    case skHKSijisyoSeisin:
        return r02(ADocument) ? QStringLiteral("精神科訪問看護指示書_R02.zxt") : QStringLiteral("精神科訪問看護指示書.zxt");
    case skHKTokuSijisyoSeisin:
        return r02(ADocument) ? QStringLiteral("精神科特別訪問看護指示書_R02.zxt")
                              : QStringLiteral("精神科特別訪問看護指示書.zxt");
    default:
        return QString();
    }
}

std::unique_ptr<TZLSijisyoSheetRep> fCreateSijisyoRep(const TZLHKSijisyo& ADocument)
{
    switch (kindOf(ADocument)) {
    case skHKSijisyo:
        return std::make_unique<TZLHKSijisyoExcelRep>();
    case skHKSijisyoRoken:
        return std::make_unique<TZLHKSijisyoRokenExcelRep>();
    case skHKTokuSijisyo:
        return std::make_unique<TZLHKTokuSijisyoExcelRep>();
    case skHKSijisyoSeisin:
        return std::make_unique<TZLHKSijisyoSeisinExcelRep>();
    case skHKTokuSijisyoSeisin:
        return std::make_unique<TZLHKTokuSijisyoSeisinExcelRep>();
    default:
        return nullptr;
    }
}

QString fSijisyoTemplateFolder()
{
    // Without a context the folder is relative to the working directory.
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    return QDir(context != nullptr ? context->stProgramDir : QString()).filePath(QStringLiteral("訪問看護"));
}

TfrmSijisyoDammyRep::TfrmSijisyoDammyRep(QObject* AParent)
    : TfrmZXRepBase(AParent)
{
    setObjectName(QStringLiteral("frmSijisyoDammyRep"));
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { ZXReportSetPrintSetting(ACancel); };
}

void TfrmSijisyoDammyRep::ZXReportSetPrintSetting(bool& ACancel)
{
    // The workbook is the print: the report framework never prints this form.
    ACancel = true;
    auto* document = zx::zx_cast<TZLHKSijisyo>(FZXTarget);
    if (document == nullptr)
        return;
    // With a key-only target the kind is known only after loading, so this must precede the choice
    // of the writer. A failed load ends without a message.
    if (ZXModuleRuntime().Printer().IsKeyLoad->Value() && !document->LoadFromDB())
        return;
    std::unique_ptr<TZLSijisyoSheetRep> writer = fCreateSijisyoRep(*document);
    if (!writer)
        return;
    // The writer is closed before the warning, so no half-filled workbook stays open behind the
    // message.
    try {
        writer->TemplateOpen(QDir(fSijisyoTemplateFolder()).filePath(fGetSijisyoTemplateFileName(*document)), QString(),
                             document);
    } catch (const std::exception& AError) {
        // A template that lacks a cell or shape of its form: nothing is shown or printed.
        writer->ExcelClose();
        ZXR().MWarning(QStringLiteral("指示書を作成できませんでした。\n%1").arg(QString::fromStdString(AError.what())));
        return;
    }
    // A printed workbook is closed at once; a shown one is left open for the person.
    if (FOutputMode == omPrint) {
        writer->ExcelPrint();
        writer->ExcelClose();
    } else {
        writer->ExcelShow();
    }
}
