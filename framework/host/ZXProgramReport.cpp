// How the menu object prints or previews a registry report through the report
// module's print entry.

#include "framework/system/TessivaneAppEx.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/system/ZXProgramExports.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/os/SharedLibrary.h"

namespace {

// The key the report is printed for: the form's data object's, else the report's own;
// the operation report's IDs, and what the caller preset on the report.
void fillReportKey(TZXOpenKey& AKey, const TfrmZXBase* AForm, const TZXUnyoReport& AReport)
{
    if (AForm == nullptr)
        AKey.Assign(AReport.ZXOpenKey());
    else if (AForm->IsBasicTarget())
        AKey.Assign(static_cast<const TZXBasic*>(AForm->ZXTarget)->ZXOpenKey());
    AKey.ZXUnyoReportID()->SetNumber(AReport.UnyoReportID()->Number());
    AKey.ZXUnyoGroupID()->SetNumber(AReport.UnyoGroupID());
    AKey.ZXUnyoProjectID()->SetNumber(AReport.UnyoProjectID());
    AKey.ZXUnyoTypeID()->SetNumber(AReport.UnyoTypeID());
    if (!AReport.V_EventDate()->IsNull())
        AKey.ZXEventDate()->Assign(AReport.V_EventDate());
    if (!AReport.V_EventID()->IsNull())
        AKey.ZXEventID()->Assign(AReport.V_EventID());
    if (!AReport.V_RiyosyaID()->IsNull())
        AKey.ZXRiyosyaID()->Assign(AReport.V_RiyosyaID());
    if (!AReport.V_RirekiNO()->IsNull())
        AKey.ZXRirekiNO()->Assign(AReport.V_RirekiNO());
    if (!AReport.V_KikanID()->IsNull())
        AKey.ZXKikanID()->Assign(AReport.V_KikanID());
}

int numberOf(const TZXNumber* ANumber)
{
    return ANumber->IsNull() ? 0 : ANumber->Number();
}

// The printer's flag for printing from a menu lasts for one print.
class MenuPrintFlag {
public:
    explicit MenuPrintFlag(TZXPrinter& APrinter)
        : FPrinter(APrinter)
    {
    }
    ~MenuPrintFlag() { FPrinter.MenuPrint = false; }
    MenuPrintFlag(const MenuPrintFlag&) = delete;
    MenuPrintFlag& operator=(const MenuPrintFlag&) = delete;

private:
    TZXPrinter& FPrinter;
};

} // namespace

void TTessivaneAppEx::PrintReport(bool APreview, TfrmZXBase* AForm, const TZXUnyoReport& AReport)
{
    if (!StartupLoaded())
        return;
    const TZXReport* report = UnyoTypeCtrl()->FindReport(AReport.UnyoTypeID(), AReport.ReportID()->Number());
    if (report == nullptr)
        return;
    const QString path = zx::programstart::joinPath(ModuleRootPath(), report->ModuleFoulderName()->Text(),
                                                    report->ModuleFileName()->Text());
    TZXPrinter& printer = LoaderRuntime().Printer();
    const MenuPrintFlag flag(printer);
    TZXOpenKey key;
    fillReportKey(key, AForm, AReport);
    if (AForm == nullptr)
        printer.MenuPrint = true;
    printer.VertMargin->Assign(AReport.TopMargin());
    printer.HorzMargin->Assign(AReport.LeftMargin());

    TZXObject* target = nullptr;
    if (AForm != nullptr && AForm->ZXFormSet->OnPrintPreviewBefore) {
        AForm->SaveClass();
        AForm->ZXFormSet->OnPrintPreviewBefore(&printer, target);
        if (target == nullptr)
            return;
    }

    os::SharedLibrary module(path);
    if (!module.isLoaded())
        return;
    TFuncParam* context = gFuncParam;
    const int formIndex = numberOf(report->FormID());
    const int paramNO = numberOf(report->ParamNO());
    if (numberOf(report->ProgramType()) == 2) {
        if (context != nullptr && !key.ZXKikanID()->IsNull()) {
            context->inKikanCD = key.ZXKikanID()->KikanID();
            context->inSocialResourceCD = key.ZXKikanID()->SigenCD();
        }
        if (auto* print = module.resolveFunction<zxexports::ZXPrintPreviewOLDFn>(zxexports::kZXPrintPreviewOLD))
            print(context, APreview, formIndex, &key, paramNO);
    } else if (auto* print = module.resolveFunction<zxexports::ZXPrintPreviewFn>(zxexports::kZXPrintPreview)) {
        print(context, &printer, APreview, &key, dynamic_cast<TZXData*>(target), paramNO, formIndex, path);
    }
    module.unload();
    gFuncParam = context;

    if (AForm == nullptr)
        return;
    const TZXFormSet::TPrintPreviewBeforeEvent& after =
        APreview ? AForm->ZXFormSet->OnPreviewAfter : AForm->ZXFormSet->OnPrintAfter;
    if (after)
        after(&printer, target);
}
