#pragma once

// What a screen is shown with: which form and data class, by which key, in which
// mode, with which extra objects, strings and value.

#include "framework/core/ZXData.h"
#include "framework/core/ZXObject.h"

#include <QStringList>

#include <memory>
#include <vector>

class QMetaObject;
class TFuncParam;
class TZXOpenKey;

// Show modes: clear the target before loading it; show the caller's target without
// loading it; an existing record (after a save); view only. Other values are the
// caller's and pass through.
constexpr quint8 smClearLoad = 0;
constexpr quint8 smNoLoad = 1;
constexpr quint8 smExisting = 2;
constexpr quint8 smViewOnly = 7;

class TZXShowParam : public TZXObject {
    ZX_CLASS(TZXShowParam)
public:
    // Creates the key and the four lists, then clears.
    explicit TZXShowParam(TObject* AOwner = nullptr);
    ~TZXShowParam() override;

    // Value 0, no context, no classes, mode 0; the lists and the key emptied.
    void Clear() override;
    // A show parameter copies nothing.
    void Assign(const TZXObject* Source) override;

    TZXOpenKey* OpenKey() const { return FOpenKey.get(); }

    TFuncParam* FuncParam = nullptr;
    const QMetaObject* FormClass = nullptr;
    TZXDataClass DataClass;
    quint8 ShowMode = smClearLoad;
    // Set by the caller, who creates, clears and frees it.
    TZXList* RecordList = nullptr;
    // Objects stay their owners'.
    std::vector<TObject*> ParamObjects;
    QStringList ParamStrings;
    std::vector<TObject*> ParamObjects2;
    QStringList ParamStrings2;
    int ParamValue = 0;
    bool StayOnTop = false;

private:
    std::unique_ptr<TZXOpenKey> FOpenKey;
};
