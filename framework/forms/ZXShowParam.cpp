#include "framework/forms/ZXShowParam.h"

#include "framework/core/ZXOpenKey.h"

ZX_REGISTER_CLASS(TZXShowParam, TZXObject)

TZXShowParam::TZXShowParam(TObject*) : FOpenKey(std::make_unique<TZXOpenKey>())
{
    TZXShowParam::Clear();
}

TZXShowParam::~TZXShowParam() = default;

void TZXShowParam::Clear()
{
    ParamValue = 0;
    FuncParam = nullptr;
    FormClass = nullptr;
    DataClass = {};
    ShowMode = smClearLoad;
    ParamObjects.clear();
    ParamStrings.clear();
    ParamObjects2.clear();
    ParamStrings2.clear();
    FOpenKey->Clear();
}

void TZXShowParam::Assign(const TZXObject*) {}
