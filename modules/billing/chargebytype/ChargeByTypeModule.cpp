// The per-type charge module: the service types of a billing group's month (form 0),
// one charge record (form 1) and the recipients of one office and resource (form 2).
// Started from the menu it first makes sure a billing group exists.

#include "modules/billing/chargebytype/SyuruiSeikyu.h"
#include "modules/billing/chargebytype/SyuruiSeikyuScreens.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"

#define CHARGEBYTYPE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

TZXModuleRuntime zxModuleRuntime{std::vector<TZXFormEntry>{ZXForm<TfrmServiceSyuruiSel, TZUSyuruiSeikyuListView>(),
                                                           ZXForm<TfrmZXMainC, TZUSyuruiSeikyuKanri>(),
                                                           ZXForm<TfrmSyuruiSeikyuRList, TZUSyuruiSeikyuRiyosyaListView>()}};

// Whether a billing group is registered, asked in the module's own context; the
// caller's context is current again afterwards.
bool ExistsSeikyuGroup(TFuncParam* AFuncParam)
{
    TFuncParam* previous = gFuncParam;
    TZXStatementBuilders* builders = ZXSetCurrentStatementBuilders(nullptr);
    TZXModuleObjects* objects = ZXSetCurrentModuleObjects(nullptr);
    zxModuleRuntime.SetFuncParam(AFuncParam);
    zxModuleRuntime.MakeCurrent();
    const bool exists = TZUSeikyuKanriGroupListView().ExistsSeikyuGroup();
    if (!exists)
        ZXR().MInformation(QStringLiteral("請求グループの登録を行って下さい。"));
    gFuncParam = previous;
    ZXSetCurrentStatementBuilders(builders);
    ZXSetCurrentModuleObjects(objects);
    return exists;
}

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return zxModuleRuntime;
}

CHARGEBYTYPE_EXPORT void GetFormClass(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass)
{
    zxModuleRuntime.GetFormClass(AIndex, AFormClass, ADataClass);
}

CHARGEBYTYPE_EXPORT ui::Form* ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass)
{
    return zxModuleRuntime.ZXFormCreate(AFuncParam, AFormClass);
}

CHARGEBYTYPE_EXPORT int ZXFormShow(TZXShowParam* AShowParam)
{
    return zxModuleRuntime.ZXFormShow(AShowParam);
}

CHARGEBYTYPE_EXPORT void ZXFormDestroy(ui::Form* AForm)
{
    zxModuleRuntime.ZXFormDestroy(AForm);
}

CHARGEBYTYPE_EXPORT void ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                                        TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath)
{
    zxModuleRuntime.ZXPrintPreview(AFuncParam, APrinter, APreview, AKey, AData, ACount, AFormIndex, AModulePath);
}

CHARGEBYTYPE_EXPORT bool TessivaneApRun(TFuncParam* AFuncParam)
{
    if (!ExistsSeikyuGroup(AFuncParam))
        return false;
    return zxModuleRuntime.TessivaneApRun(AFuncParam);
}
