#pragma once

// The entry points every module file exports, as the loader sees them: their names
// and their signatures. The argument order is the contract between the host, the
// modules and the modules that load other modules. A module declares its forms once
// with TESSIVANE_MODULE (ZXModuleEntry.h), which defines all of them.

class QMetaObject;
class QString;
class TFuncParam;
class TZXData;
class TZXDataClass;
class TZXOpenKey;
class TZXPrinter;
class TZXShowParam;

namespace ui {
class Form;
}

namespace zxexports {

// Form number AIndex of the module: its form class and data class, both null for a
// number the module does not know.
using GetFormClassFn = void(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass);
// Optional: the report form class and data class for a report number; may look at
// the data object (or null) and the key to choose.
using GetRepFormClassFn = void(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                               const QMetaObject** ARepFormClass);
// Creates a form for embedding; the caller hands it back to ZXFormDestroy.
using ZXFormCreateFn = ui::Form*(TFuncParam* AFuncParam, const QMetaObject* AFormClass);
// Shows the show parameter's form modally: 1 when a save ran, 2 otherwise or when
// the form's access hook refused.
using ZXFormShowFn = int(TZXShowParam* AShowParam);
using ZXFormDestroyFn = void(ui::Form* AForm);
// Prints (APreview false) or previews report number AFormIndex of the module file
// AModulePath.
using ZXPrintPreviewFn = void(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                              TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath);
// Runs the module's main screen; true.
using TessivaneApRunFn = bool(TFuncParam* AFuncParam);

inline constexpr char kGetFormClass[] = "GetFormClass";
inline constexpr char kGetRepFormClass[] = "GetRepFormClass";
inline constexpr char kZXFormCreate[] = "ZXFormCreate";
inline constexpr char kZXFormShow[] = "ZXFormShow";
inline constexpr char kZXFormDestroy[] = "ZXFormDestroy";
inline constexpr char kZXPrintPreview[] = "ZXPrintPreview";
inline constexpr char kTessivaneApRun[] = "TessivaneApRun";

} // namespace zxexports
